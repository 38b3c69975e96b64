/*
 * Shows the memo slots as a column of pictures with labels on top, and handles their menu, mouse
 * and edit dialog. PLUGIN_initialize has to supply the database before PLUGIN_set_skin, which
 * sizes the slots, loads pictures and rows and draws everything. Drawing goes into m_surface, and
 * paintEvent only copies that pixmap. A press records m_lngPressed; the menu or a double-click
 * turns it into m_lngSelected, the slot that menuCommand and both dialog steps work on. Changes go
 * to the slot first, then through MemoStore, and are drawn afterwards.
 */
#include "infopanel/parts/MemoPlugin.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "infopanel/data/modCommon.h"
#include "infopanel/parts/frmMemo.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace infopanel {

using namespace common::basModalShow;

namespace {

}  // namespace

MemoPlugin::MemoPlugin(QWidget* parent) : PanelPart(parent)
{
    setObjectName(QStringLiteral("ctlMemo"));
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("mnuMemo"));
    // The lambda keeps the command as a bare pointer until the action fires, so callers have to
    // pass string literals.
    const auto item = [this](const char* name, const char* caption, const char* command) {
        QAction* a = m_menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this,
                [this, command] { menuCommand(QLatin1String(command)); });
    };
    item("mnuMemo_edit", "編集", "edit");
    item("mnuMemo_delete", "削除", "delete");
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuMenu_line0"));
    item("mnuMemo_moveup", "↑一つ上へ", "up");
    item("mnuMemo_movedown", "↓一つ下へ", "down");
    m_menu->addSeparator()->setObjectName(QStringLiteral("mnuMemo_line"));
    item("mnuMemo_color1", "色１", "color1");
    item("mnuMemo_color2", "色２", "color2");
    item("mnuMemo_color3", "色３", "color3");
}

MemoPlugin::~MemoPlugin() = default;

void MemoPlugin::PLUGIN_initialize(common::clsDBIO* database, const QString&)
{
    // A null database leaves the one set earlier in place.
    if (database) m_db = database;
}

bool MemoPlugin::PLUGIN_set_skin(const PanelSkinType& skin)
{
    if (!m_db) return false;
    m_skinFolder = skin.strDir;
    m_size = skin.lngSize;
    const int n = skin.memo_lngMax_memos;
    // A skin without a slot or with memos stacked on one another has no memo column.
    if (n < 1 || skin.memo_lngInterval < 1) return false;
    // Empties every slot; load_all_memos further down fills them from the table again.
    m_slots.assign(size_t(n), MemoRecord());
    m_pictures.assign(size_t(n), 0);
    m_width = skin.memo_lngWidth;
    m_height = skin.memo_lngHeight;
    m_interval = skin.memo_lngInterval;
    // The last memo adds its height but no gap: three memos 40 high at interval 50 need 40 + 50 *
    // 2 = 140 pixels.
    resize(m_width, m_height + m_interval * (n - 1));
    m_background = QPixmap(size());
    m_background.fill(Qt::transparent);
    // Copies the piece of the panel behind this part, so it shows in the gaps between memos.
    // geometry() has to be final here, hence the resize first.
    if (QWidget* panel = parentWidget()) {
        QPainter p(&m_background);
        panel->render(&p, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    }
    // The permitted length is split over two lines: 40 gives 20 for each.
    m_lineLength = skin.memo_lngMax_length / 2;
    m_maxColors = skin.memo_lngMax_colors;
    if (!load_pictures()) return false;
    for (int i = 0; i < n; ++i) {
        // Labels from an earlier skin are reused, and new ones are made only when this skin has
        // more slots.
        if (size_t(i) >= m_labels.size()) {
            auto* l = new QLabel(this);
            l->setObjectName(QStringLiteral("lblMemo_%1").arg(i));
            l->setAttribute(Qt::WA_TranslucentBackground);
            l->installEventFilter(this);
            m_labels.push_back(l);
        }
        QLabel* l = m_labels[size_t(i)];
        l->setFont(platform::ui::makeFont(QString::fromUtf8("ＭＳ ゴシック"),
                                          std::max(1, skin.memo_lngText_font_size)));
        l->setGeometry(skin.memo_lngText_left, i * m_interval + skin.memo_lngText_top,
                       skin.memo_lngText_width, skin.memo_lngText_height);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->show();
    }
    // Surplus labels are hidden, not deleted, so m_labels can be longer than m_slots.
    for (size_t i = size_t(n); i < m_labels.size(); ++i) m_labels[i]->hide();
    if (!load_all_memos()) return false;
    draw_all();
    return true;
}

bool MemoPlugin::load_pictures()
{
    // The size picks the file: size 2 loads memo2.bmp. A failed load leaves the previous strip in
    // place.
    QPixmap strip(m_skinFolder + QStringLiteral("memo%1.bmp").arg(m_size));
    if (strip.isNull()) return false;
    m_strip = strip;
    return true;
}

bool MemoPlugin::load_all_memos() { return m_db && MemoStore::load_all_memos(*m_db, m_slots); }

bool MemoPlugin::save_memo(int i) { return m_db && MemoStore::save_memo(*m_db, m_slots, i); }

void MemoPlugin::draw_memo(int i)
{
    MemoRecord& m = m_slots[size_t(i)];
    // A colour the skin lacks falls back to 0. This changes the slot only; the row keeps its value
    // until the memo is next saved.
    if (m.color < 0 || m.color >= m_maxColors) m.color = 0;
    QString text;
    int picture = m.color;
    m.tooltip.clear();
    if (m.hasdate) {
        text = QStringLiteral("%1/%2 ").arg(m.date.month()).arg(m.date.day()) + m.text;
        // Positive for days to come: on 10 May a memo for 12 May gives 2, and one for 8 May gives
        // -2, shown as 2 days past.
        const qint64 d = today().daysTo(m.date);
        if (d == 0) {
            // The last picture of the strip is kept for today's memos: with five colours it is
            // number 4. m.color stays as chosen and applies again on other days.
            picture = m_maxColors - 1;
            m.tooltip = QString::fromUtf8("本日です");
        } else if (d > 0) {
            m.tooltip = QString::fromUtf8("あと%1日です").arg(d);
        } else {
            m.tooltip = QString::fromUtf8("%1日たちました").arg(-d);
        }
    } else {
        text = m.text;
    }
    text.remove(QStringLiteral("\r\n"));
    QString line1, line2;
    if (m_lineLength > 0) {
        line1 = modCommon::fit_trimmed(text, m_lineLength);
        // The second line starts after as many characters as the first one took. Whatever does not
        // fit there either is not shown.
        const QString rest = platform::vb::Trim(text.mid(line1.size()));
        line2 = modCommon::fit_trimmed(rest, m_lineLength);
    }
    m_pictures[size_t(i)] = picture;
    {
        // The strip holds the pictures one below the other: with a height of 40, picture 2 is cut
        // out from y = 80.
        QPainter p(&m_surface);
        p.drawPixmap(QRect(0, i * m_interval, m_width, m_height), m_strip,
                     QRect(0, picture * m_height, m_width, m_height));
    }
    QLabel* l = m_labels[size_t(i)];
    l->setText(line1 + u'\n' + line2);
    l->setToolTip(m.tooltip);
}

void MemoPlugin::draw_all()
{
    if (m_slots.empty()) return;
    // Starts from an empty pixmap of the current size, so nothing of a previous skin or memo order
    // remains. The background goes in first because the memo pictures are drawn over it.
    m_surface = QPixmap(size());
    m_surface.fill(Qt::transparent);
    {
        QPainter p(&m_surface);
        p.drawPixmap(0, 0, m_background);
    }
    for (int i = 0; i < int(m_slots.size()); ++i) draw_memo(i);
    update();
}

void MemoPlugin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!m_surface.isNull()) p.drawPixmap(0, 0, m_surface);
}

// Returns the slot under a point of this part, or -1 outside the memos. The gap below a memo
// counts as outside: with height 40 and interval 50, y = 95 leaves 45 and gives -1, while y = 120
// leaves 20 and gives slot 2.
int MemoPlugin::memo_index_at(const QPoint& pt) const
{
    if (pt.x() < 0 || pt.x() >= m_width || pt.y() < 0 || m_interval < 1) return -1;
    if (pt.y() % m_interval >= m_height) return -1;
    const int i = pt.y() / m_interval;
    return i >= 0 && i < int(m_slots.size()) ? i : -1;
}

void MemoPlugin::popupMenu(int slot, const QPoint& global)
{
    // The menu opens only when the button is released over the memo it was pressed on; dragging to
    // another memo or into a gap does nothing.
    if (slot < 0 || slot != m_lngPressed) return;
    // Has to be set before the menu shows, because menuCommand acts on m_lngSelected.
    m_lngSelected = slot;
    m_lngPressed = -1;
    m_menu->popup(global);
}

void MemoPlugin::mousePressEvent(QMouseEvent* event)
{
    m_lngPressed = memo_index_at(event->position().toPoint());
}

void MemoPlugin::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        popupMenu(memo_index_at(event->position().toPoint()), event->globalPosition().toPoint());
}

void MemoPlugin::mouseDoubleClickEvent(QMouseEvent*)
{
    if (m_lngPressed < 0 || m_lngPressed >= int(m_slots.size())) return;
    m_lngSelected = m_lngPressed;
    openEditDialog();
}

bool MemoPlugin::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < int(m_labels.size()); ++i) {
        QLabel* l = m_labels[size_t(i)];
        if (watched != l) continue;
        // Used only under the mouse cases below, where the event really is a QMouseEvent.
        auto* me = static_cast<QMouseEvent*>(event);
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (me->button() == Qt::RightButton) {
                    // The position is relative to the label, but memo_index_at expects coordinates
                    // of this part.
                    const int at = memo_index_at(l->mapToParent(me->position().toPoint()));
                    if (at >= 0) m_lngPressed = at;
                }
                return true;
            case QEvent::MouseButtonRelease:
                if (me->button() == Qt::RightButton)
                    popupMenu(memo_index_at(l->mapToParent(me->position().toPoint())),
                              me->globalPosition().toPoint());
                return true;
            case QEvent::MouseButtonDblClick:
                // The label's index is its slot, so no earlier press is needed here.
                m_lngSelected = i;
                openEditDialog();
                return true;
            default:
                return false;
        }
    }
    return PanelPart::eventFilter(watched, event);
}

void MemoPlugin::openEditDialog()
{
    if (m_lngSelected < 0 || m_lngSelected >= int(m_slots.size())) return;
    auto* dialog = common::WindowRegistry::CreateAs<frmMemo>(QStringLiteral("frmMemo"), this);
    if (!dialog) return;
    // The dialog deletes itself when closed; m_dialog is a QPointer and turns null then, which the
    // dialog steps check.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Has to come before load(), since memo_edit_dialog_load fills the dialog through this pointer
    // and fails while it is null.
    m_dialog = dialog;
    dialog->load();
    modCommon::SubPlaceFormAtCursor(dialog, QCursor::pos());
    dialog->exec();
}

void MemoPlugin::menuCommand(const QString& command)
{
    const int i = m_lngSelected;
    if (i < 0 || i >= int(m_slots.size())) return;
    MemoRecord& m = m_slots[size_t(i)];
    if (command == QStringLiteral("edit")) {
        openEditDialog();
    } else if (command == QStringLiteral("delete")) {
        if (FncMsgBox(QString::fromUtf8("このメモを削除します"), vbYesNo) != vbYes) return;
        // Kept so the slot can be put back when the database refuses the change.
        const MemoRecord before = m;
        m.hasdate = false;
        m.text.clear();
        m.color = 0;
        if (save_memo(i)) {
            draw_all();
        } else {
            m = before;
            FncMsgBox(QString::fromUtf8("メモを削除できませんでした。"));
        }
    } else if (command == QStringLiteral("up")) {
        if (i >= 1) move_memo(i, i - 1);
    } else if (command == QStringLiteral("down")) {
        if (i + 1 < int(m_slots.size())) move_memo(i, i + 1);
    } else if (command.startsWith(QStringLiteral("color"))) {
        // Menu colours count from 1 and stored ones from 0: "color2" gives 1.
        m.color = command.mid(5).toInt() - 1;
        if (m.hasdate && m.date == today())
            FncMsgBox(
                QString::fromUtf8("本日の予定はこの設定に関係なく、常に同じ色で表示されます"));
        if (!save_memo(i)) FncMsgBox(QString::fromUtf8("メモを保存できませんでした。"));
        // draw_memo paints into m_surface, and a painter cannot work on a null pixmap.
        m_surface = m_surface.isNull() ? QPixmap(size()) : m_surface;
        draw_memo(i);
        update();
    }
}

void MemoPlugin::move_memo(int from, int to)
{
    // Swaps the whole records, ids included. Saving then writes each slot's index as display
    // order, so the two rows trade places while keeping their ids.
    std::swap(m_slots[size_t(from)], m_slots[size_t(to)]);
    const int first = std::min(from, to);
    const int second = std::max(from, to);
    // The upper slot first, then the lower, as one change: a failure stores neither, and the
    // reload below shows both as they were.
    if (!m_db || !MemoStore::save_memos(*m_db, m_slots, first, second)) {
        FncMsgBox(QString::fromUtf8("メモを移動できませんでした。"));
    }
    load_all_memos();
    draw_all();
}

bool MemoPlugin::memo_edit_dialog_load()
{
    frmMemo* d = m_dialog;
    if (!d || m_lngSelected < 0 || m_lngSelected >= int(m_slots.size())) return false;
    const MemoRecord& m = m_slots[size_t(m_lngSelected)];
    d->chkHas_date->setChecked(m.hasdate);
    for (QComboBox* c : {d->cboYear, d->cboMonth, d->cboDay}) c->setEnabled(m.hasdate);
    // An undated memo offers today's date as the starting point if the user ticks the date box.
    const QDate working = m.hasdate && m.date.isValid() ? m.date : today();
    d->cboYear->clear();
    for (int y = 1900; y <= 2300; ++y) d->cboYear->addItem(QString::number(y));
    const int yearAt = d->cboYear->findText(QString::number(working.year()));
    // A year outside 1900 to 2300 is not in the list and falls back to the first entry.
    d->cboYear->setCurrentIndex(yearAt >= 0 ? yearAt : 0);
    d->cboMonth->clear();
    for (int mo = 1; mo <= 12; ++mo) d->cboMonth->addItem(QString::number(mo));
    d->cboMonth->setCurrentIndex(working.month() - 1);
    d->update_day_combo(working.day());
    d->imgcboColors->clear();
    // Offers one colour fewer than the strip has pictures, because the last is today's: with five,
    // color0.bmp to color3.bmp are read.
    for (int k = 0; k <= m_maxColors - 2; ++k) {
        const QString file = m_skinFolder + QStringLiteral("color%1.bmp").arg(k);
        QPixmap sample(file);
        if (sample.isNull()) {
            d->imgcboColors->clear();
            FncMsgBox(QString::fromUtf8("画像ファイル「") + file +
                      QString::fromUtf8("」が読み込めません"));
            return false;
        }
        d->imgcboColors->addItem(
            QIcon(sample),
            QString::fromUtf8("色") + modCommon::full_width_digits(QString::number(k + 1)));
    }
    // A stored colour outside the list selects the first entry.
    d->imgcboColors->setCurrentIndex(m.color >= 0 && m.color < d->imgcboColors->count() ? m.color
                                                                                        : 0);
    d->txtMemo->setPlainText(m.text);
    return true;
}

// Commands 0, 2 and 3 copy the dialog's fields into the selected slot and store it; 1 stores
// nothing. When the write fails, lngCommand comes back as -1 and the selection stays, so the user
// can try again.
void MemoPlugin::memo_edit_dialog_action(int32_t& lngCommand, bool&)
{
    frmMemo* d = m_dialog;
    const int i = m_lngSelected;
    if (!d || i < 0 || i >= int(m_slots.size())) return;
    if (lngCommand == 0 || lngCommand == 2 || lngCommand == 3) {
        MemoRecord& m = m_slots[size_t(i)];
        const MemoRecord before = m;
        m.hasdate = d->chkHas_date->isChecked();
        if (m.hasdate)
            m.date = QDate(d->cboYear->currentText().toInt(), d->cboMonth->currentText().toInt(),
                           d->cboDay->currentText().toInt());
        QString text = d->txtMemo->toPlainText();
        text.remove(QStringLiteral("\r\n"));
        // A memo is kept as one run of text: lines "a" and "b" become "ab".
        text.remove(u'\n');
        while (text.endsWith(u' ')) text.chop(1);
        m.text = text;
        m.color = d->imgcboColors->currentIndex();
        if (!save_memo(i)) {
            // Nothing stored: the memo stays as it was and the dialog keeps what was typed.
            m = before;
            lngCommand = -1;
            return;
        }
        draw_all();
    }
    // Apply (2) keeps the selection, because the dialog stays on the same memo and may send more
    // commands.
    if (lngCommand == 0 || lngCommand == 1 || lngCommand == 3) m_lngSelected = -1;
}

}  // namespace infopanel
