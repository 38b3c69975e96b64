/*
 * Shows a list of texts with a number attached to each row, reports the row clicked and, in the
 * editing modes, offers a name box with keys to add, overwrite or delete. The edit keys do not
 * touch the list: onEditKey() emits CmdClick, and rows change when SubSetListData() or
 * SubDataUpdate() is called. Mode and width have to be set before the window loads, because
 * SubFormLayout() runs once and derives sizes and visible controls from them. m_current links a
 * click on a row with the edit key that follows.
 */
#include "recipebook/search/frmP003.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QtGlobal>
#include <cmath>

#include "common/text/basMoji.h"
#include "common/ui/UiMetrics.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "recipebook/search/SearchLayout.h"

namespace recipebook {

namespace {

using platform::flexgrid::FlexGrid;

// Design places in twips.
constexpr int kEditTop = 2760;
constexpr int kKeyHeight = 375;
constexpr int kEditLeft = 60;
constexpr int kAddTop = 3720;
// The inside width: the list and its margins of 45 either side, as the wide layouts keep them.
constexpr int kDesignWidth = 2580 + 90;
constexpr int kFrame = 45;  // the dialog frame's allowance between keys

// Indexes into cmdEdit. Slot 2 gets no button, so a loop over the whole array must test each
// pointer, as the one in SubFormLayout() does.
enum Key { kAdd = 0, kOverwrite = 1, kDelete = 3, kClose = 4, kEdit = 5 };

}  // namespace

frmP003::frmP003(QWidget* owner) : PickListWindow(owner)
{
    setObjectName(QStringLiteral("frmP003"));
    // close() then only hides the window; its rows, mode and loaded state are there at the next
    // showing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));

    grdList = new FlexGrid(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setFixedRows(0);
    grdList->setFixedCols(0);
    grdList->setRows(0);
    grdList->setCols(1);
    grdList->setSelectionMode(platform::flexgrid::flexSelectionByRow);
    grdList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the list for the next control instead of stepping through its rows.
    grdList->setTabKeyNavigation(false);
    searchui::placeTwips(grdList, 45, 90, 2580, 2580);

    static const char* const captions[] = {"登録", "上書き", "", "削除", "閉じる", "編集"};
    for (size_t i = 0; i < cmdEdit.size(); ++i) {
        if (i == 2) continue;
        auto* b = new QPushButton(QString::fromUtf8(captions[i]), this);
        b->setObjectName(QStringLiteral("cmdEdit_%1").arg(i));
        b->setAutoDefault(false);
        cmdEdit[i] = b;
    }
    searchui::placeTwips(cmdEdit[kEdit], kEditLeft, kEditTop, 1215, kKeyHeight);
    searchui::placeTwips(cmdEdit[kClose], 1380, kEditTop, 1215, kKeyHeight);
    // The three keys span the name box above them, so the last keeps the left margin on the right
    // too instead of ending on the window's edge.
    searchui::placeTwips(cmdEdit[kAdd], 60, kAddTop, 835, kKeyHeight);
    // The keys step by 850 twips, 835 of key and 15 of gap. The last ends at 1760 + 835 = 2595,
    // just where the name box ends at 60 + 2535.
    searchui::placeTwips(cmdEdit[kOverwrite], 910, kAddTop, 835, kKeyHeight);
    searchui::placeTwips(cmdEdit[kDelete], 1760, kAddTop, 835, kKeyHeight);

    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    searchui::placeTwips(txtName, 60, 3240, 2535, kKeyHeight);

    connect(grdList, &FlexGrid::Click, this, &frmP003::onListClick);
    connect(cmdEdit[kEdit], &QPushButton::clicked, this, [this] { setEditMode(!m_editMode); });
    connect(cmdEdit[kClose], &QPushButton::clicked, this, &frmP003::SubFrmUnload);
    // The argument is the command that CmdClick carries and SubDataUpdate() understands: 2 adds, 3
    // overwrites, 4 deletes. These are not the indexes of enum Key.
    connect(cmdEdit[kAdd], &QPushButton::clicked, this, [this] { onEditKey(2); });
    connect(cmdEdit[kOverwrite], &QPushButton::clicked, this, [this] { onEditKey(3); });
    connect(cmdEdit[kDelete], &QPushButton::clicked, this, [this] { onEditKey(4); });
    connect(txtName, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The mode is tested at each change, not when connecting, because ProOpt() is called after
        // construction.
        if (m_mode == 2) emit TextChange(text);
    });
    // Emitted in every mode and for a blank text too, unlike the edit keys, which onEditKey()
    // stops when the text is blank.
    connect(txtName, &QLineEdit::returnPressed, this, [this] { emit TextEnter(txtName->text()); });
    txtName->installEventFilter(this);
    grdList->installEventFilter(this);
}

frmP003::~frmP003() = default;

// Has no effect once the window has loaded. Modes 0 and 3 only pick, 3 with two columns; mode 1
// has a key that switches editing on and off; mode 2 is always editable.
void frmP003::ProOpt(int16_t mode)
{
    if (!m_loaded) m_mode = mode;
}

// Counted in columns of one byte. It sizes the list and is also the length limit for typing into
// the name box, even where the layout keeps its design width.
void frmP003::ProFrmX(int16_t width)
{
    if (!m_loaded) m_width = width;
}

// In the edit state of mode 1, rows numbered up to and including the limit cannot be overwritten
// or deleted: with a limit of 5, row number 5 is locked and 6 is open. It may be set at any time
// and counts from the next click.
void frmP003::ProLimitNo(int16_t limit) { m_limit = limit; }

void frmP003::SetCaption(const QString& caption)
{
    // This loads the window, so ProOpt() and ProFrmX() have to come before it.
    ensureLoaded();
    setWindowTitle(caption);
}

void frmP003::ShowPicker() { show(); }

void frmP003::SubFrmUnload() { close(); }

void frmP003::showEvent(QShowEvent* event)
{
    ensureLoaded();
    RyoriChildWindow::showEvent(event);
}

void frmP003::ensureLoaded()
{
    if (m_loaded) return;
    m_loaded = true;
    SubFormLayout();
}

// Cuts the window off 60 twips below the given edge and derives visibility from position: a
// control that ends inside the window is shown, one that does not is hidden. The controls must
// therefore be in their final places first. The key 編集 is an exception in mode 2, where it stays
// hidden.
void frmP003::setHeightTo(int bottomTwips)
{
    setFixedSize(common::ui::twipsRect(0, 0, m_clientWidth, bottomTwips + 60).size());
    // What the shortened window leaves below its edge is not in use in this mode: hidden, so
    // that neither a person nor the keyboard reaches it.
    const int shown = height();
    for (QWidget* w :
         std::initializer_list<QWidget*>{txtName, cmdEdit[kAdd], cmdEdit[kOverwrite],
                                         cmdEdit[kDelete], cmdEdit[kClose], cmdEdit[kEdit]})
        w->setVisible(w->geometry().bottom() < shown && !(w == cmdEdit[kEdit] && m_mode == 2));
}

void frmP003::SubFormLayout()
{
    m_clientWidth = kDesignWidth;
    const bool editing = m_mode == 1 || m_mode == 2;
    // A width of 28 or less leaves an editing mode at its design places; a picking list follows
    // any width above 0.
    const bool wide = (m_mode == 0 || m_mode == 3) ? m_width > 0 : (editing && m_width > 28);
    if (wide) {
        const QFontMetrics fm(font());
        // A column is one byte of a text: half a full-width character, which the fonts the
        // suite maps to may draw wider than a Latin letter.
        const int column = std::max(fm.horizontalAdvance(QLatin1Char('A')),
                                    (fm.horizontalAdvance(QChar(0x3042)) + 1) / 2);
        const double c = std::round(column * common::ui::twipsPerPixel());
        // With 90 twips to a column and a width of 30 this is (30 + 1) * 90 = 2790 twips plus the
        // scroll bar; one column is spare room.
        const int listWidth = int(common::basMoji::FncVScrollWidth() + (m_width + 1) * c);
        m_clientWidth = listWidth + 90;
        searchui::placeTwips(grdList, 45, 90, listWidth, 2580);
        if (editing) {
            // Keeps the margin on the right equal to the one left of 編集, so the added width falls
            // between the two keys.
            searchui::placeTwips(cmdEdit[kClose], m_clientWidth - kEditLeft - 1215, kEditTop, 1215,
                                 kKeyHeight);
            const int boxWidth = m_clientWidth - 2 * kEditLeft;
            searchui::placeTwips(txtName, kEditLeft, 3240, boxWidth, kKeyHeight);
            const int t = int(boxWidth * 0.333);
            searchui::placeTwips(cmdEdit[kAdd], kEditLeft, kAddTop, t - kFrame, kKeyHeight);
            searchui::placeTwips(cmdEdit[kOverwrite], kEditLeft + t - kFrame, kAddTop, t - kFrame,
                                 kKeyHeight);
            searchui::placeTwips(cmdEdit[kDelete], kEditLeft + 2 * t, kAddTop, t - kFrame,
                                 kKeyHeight);
        }
    }
    // In mode 3 the width set below for the first column holds only until SubSetListData() fits
    // that column to its contents.
    grdList->setCols(m_mode == 3 ? 2 : 1);
    // The list's one column fills the grid beside its scroll bar (the viewport takes its size
    // only once the window is shown, so it is reckoned from the grid's own width).
    grdList->setColWidth(
        0, int(common::ui::twipsPerPixel() * (grdList->width() - 2 * grdList->frameWidth())) -
               int(common::basMoji::FncVScrollWidth()));
    switch (m_mode) {
        case 0:
        case 3:
            // 2700 + 60 = 2760 twips, just where the row with 編集 and 閉じる begins, so that row and
            // everything under it is hidden.
            setHeightTo(kEditTop - 60);
            break;
        case 1:
            // 2760 + 375 + 60 = 3195 twips takes in the row with 編集 and 閉じる but ends above the
            // name box at 3240.
            setHeightTo(kEditTop + kKeyHeight);
            break;
        case 2:
            cmdEdit[kEdit]->hide();
            setHeightTo(kAddTop + kKeyHeight);
            break;
        default:
            setHeightTo(kAddTop + kKeyHeight);
            break;
    }
    // The Tab key reaches the edit keys and the text box only in edit mode; the always-editable
    // list puts the focus into its text box by itself.
    for (int k : {kAdd, kOverwrite, kDelete}) cmdEdit[size_t(k)]->setFocusPolicy(Qt::ClickFocus);
    txtName->setFocusPolicy(Qt::ClickFocus);
    // Comes last because it overrides the click focus just given: in a picking list the keys take
    // no focus at all.
    if (m_mode == 0 || m_mode == 3)
        for (QPushButton* b : cmdEdit)
            if (b) b->setFocusPolicy(Qt::NoFocus);
}

void frmP003::setEditMode(bool on)
{
    m_editMode = on;
    cmdEdit[kEdit]->setText(on ? QStringLiteral("戻る") : QStringLiteral("編集"));
    // Has to run before the setFocus() below, because it is what makes the name box visible; a
    // hidden box would not take the focus yet.
    setHeightTo(on ? kAddTop + kKeyHeight : kEditTop + kKeyHeight);
    for (int k : {kAdd, kOverwrite, kDelete})
        cmdEdit[size_t(k)]->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    txtName->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    if (on) txtName->setFocus();
}

// Both lists are read from index 1 to count, so three rows need lists of four with the first
// element unused. Where a list is shorter, value() supplies an empty text or 0, and the number of
// rows is still count.
void frmP003::SubSetListData(int16_t count, const QList<QString>& texts,
                             const QList<int32_t>& numbers)
{
    ensureLoaded();
    grdList->setRows(0);
    for (int i = 1; i <= count; ++i) {
        grdList->AddItem(texts.value(i));
        grdList->setRowData(grdList->Rows() - 1, numbers.value(i));
    }
    if (grdList->Cols() > 1) grdList->resizeColumnToContents(0);
    // The old row index means nothing after a refill. Until the next click, onEditKey() sends
    // number 0.
    m_current = -1;
    grdList->clearSelection();
}

int frmP003::rowCount() const { return grdList->Rows(); }

QString frmP003::rowText(int row) const
{
    // Two columns come back as one text joined by a tab, so ListClick carries both.
    if (grdList->Cols() > 1)
        return grdList->TextMatrix(row, 0) + QLatin1Char('\t') + grdList->TextMatrix(row, 1);
    return grdList->TextMatrix(row, 0);
}

int32_t frmP003::rowNumber(int row) const { return grdList->RowData(row).toInt(); }

void frmP003::onListClick()
{
    const int row = grdList->MouseRow();
    if (row < 0 || row >= grdList->Rows()) return;
    m_current = row;
    const QString text = rowText(row);
    const int16_t number = int16_t(rowNumber(row));
    // While editing, a click only loads the row into the name box; no ListClick goes out, so the
    // owner does not take it for a choice.
    if (m_mode == 1 && m_editMode) {
        const bool editable = number > m_limit;
        cmdEdit[kOverwrite]->setEnabled(editable);
        cmdEdit[kDelete]->setEnabled(editable);
        txtName->setText(text);
        txtName->setFocus();
        return;
    }
    // Goes out before the name box is filled, so in mode 2 the owner learns of the row first and
    // then gets TextChange if the text differs.
    emit ListClick(text, number);
    if (m_mode == 2) {
        txtName->setText(text);
        txtName->setFocus();
    }
}

void frmP003::onEditKey(int16_t command)
{
    const QString text = txtName->text();
    // Deleting needs a text as well, so a blank name box stops all three commands.
    if (platform::vb::Trim(text).isEmpty()) return;
    const int16_t number = m_current >= 0 ? int16_t(rowNumber(m_current)) : int16_t(0);
    emit CmdClick(command, text, number);
}

// Brings the list into line with a command the owner has carried out. Rows are found by their
// number, not by position or text.
void frmP003::SubDataUpdate(int16_t command, const QString& text, int16_t number)
{
    switch (command) {
        case 2: {
            // A number already present adds no second row, and this return also leaves the current
            // row and the selection as they are.
            for (int r = 0; r < grdList->Rows(); ++r)
                if (rowNumber(r) == number) return;
            grdList->AddItem(text);
            grdList->setRowData(grdList->Rows() - 1, int32_t(number));
            break;
        }
        case 3:
            // The loop runs to the end, so every row with this number gets the new text.
            for (int r = 0; r < grdList->Rows(); ++r)
                if (rowNumber(r) == number) grdList->setTextMatrix(r, 0, text);
            break;
        case 4:
            for (int r = 0; r < grdList->Rows(); ++r)
                if (rowNumber(r) == number) {
                    // The loop must stop after this, because the rows behind have moved up by one.
                    grdList->RemoveItem(r);
                    break;
                }
            // In mode 2 this also emits TextChange with an empty text if the box held something.
            txtName->clear();
            break;
        default:
            break;
    }
    m_current = -1;
    grdList->clearSelection();
}

void frmP003::changeEvent(QEvent* event)
{
    RyoriChildWindow::changeEvent(event);
    // The event comes for gaining and for losing activation; isActiveWindow() picks out the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_mode == 2)
        txtName->setFocus();
}

bool frmP003::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Keys never move the list; Tab still moves the focus on, as in every window.
        if (watched == grdList) return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab;
        // Only keys that carry a character from the blank upwards are measured; Enter, Backspace
        // and control characters go straight to the box.
        if (watched == txtName && !key->text().isEmpty() && key->key() != Qt::Key_Backspace &&
            key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter &&
            key->text()[0] >= QLatin1Char(' ')) {
            QString kept = txtName->text();
            // The typed character will replace the selection, so that part is taken off first:
            // with 10 characters, 3 of them selected, the limit is checked against 7.
            if (txtName->hasSelectedText())
                kept.remove(txtName->selectionStart(), txtName->selectedText().size());
            int16_t code = int16_t(key->text()[0].unicode());
            common::basMoji::SubKeyLenLimit(kept, code, m_width);
            // A code of 0 after the call means the character is refused, and the key is swallowed.
            if (code == 0) return true;
        }
    }
    return RyoriChildWindow::eventFilter(watched, event);
}

}  // namespace recipebook
