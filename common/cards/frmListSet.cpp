#include "common/cards/frmListSet.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/ListLayout.h"
#include "common/cards/basList.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/DefaultSkin.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/basModalShow.h"

namespace common::cards {

namespace {
constexpr int kNumberRole = Qt::UserRole;
constexpr int kWidthRole = Qt::UserRole + 1;
const QString kWidthName = QStringLiteral("表示幅");
// The design's places start 1800 twips down, below a header this window does not have: every
// control is raised by that, and the window is that much lower, so no empty band heads it.
constexpr int kRaise = 1800;
QRect tw(int left, int top, int width, int height)
{
    return QRect(left / 15, (top - kRaise) / 15, width / 15, height / 15);
}
// The skin's six background pieces tiled over size: the top and bottom pieces along those
// edges, the right-hand pieces along the right edge, the body in between.
QPixmap backgroundPicture(const QSize& size)
{
    using Piece = DefaultSkin::Piece;
    const QPixmap body = DefaultSkin::piece(Piece::BackBody);
    const int tw = std::max(1, body.width()), th = std::max(1, body.height());
    QPixmap out(size);
    out.fill(Qt::white);
    QPainter p(&out);
    for (int y = 0; y < size.height(); y += th) {
        const bool top = y == 0, bottom = y + th >= size.height();
        for (int x = 0; x < size.width(); x += tw) {
            const bool right = x + tw >= size.width();
            Piece piece = right ? Piece::BackRight : Piece::BackBody;
            if (top) piece = right ? Piece::BackTopRight : Piece::BackTop;
            if (bottom && !top) piece = right ? Piece::BackBottomRight : Piece::BackBottom;
            // The edge pieces end on the dialog's edges.
            const int px = right ? size.width() - tw : x;
            const int py = bottom && !top ? size.height() - th : y;
            p.drawPixmap(px, py, DefaultSkin::piece(piece));
        }
    }
    return out;
}
}  // namespace

frmListSet::frmListSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListSet"));
    setWindowTitle(QStringLiteral("項目の並び替え"));
    setFixedSize(7620 / 15, (5865 - kRaise) / 15);
    setModal(true);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    // The background picture covers the whole dialog: the skin's background pieces, tiled with
    // their edges along the dialog's edges.
    setAutoFillBackground(true);
    QPalette back = palette();
    back.setBrush(QPalette::Window, QBrush(backgroundPicture(size())));
    setPalette(back);

    imgCard = new QLabel(this);
    imgCard->setObjectName(QStringLiteral("imgCard"));
    // The kind's icon stands left of the kind's name, as wide as the icon.
    imgCard->setGeometry(tw(1140, 2160, 390, 360));
    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(tw(1560, 2241, 1500, 330));
    lblTitle->setText(basMenu::FncKindName(cardState().CardType));
    lblTitle->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ Ｐゴシック"), 8.25));

    // Each list is headed by what it holds (the design's background picture carried these
    // captions over the lists; the skin tiled here carries none).
    const char* listCaptions[2] = {"表示しない項目", "表示する項目"};
    for (int i = 0; i < 2; ++i) {
        List[i] = new QListWidget(this);
        List[i]->setObjectName(QStringLiteral("List%1").arg(i));
        List[i]->setGeometry(tw(i == 0 ? 1110 : 3570, 3150, 1950, 1230));
        auto* caption = new QLabel(QString::fromUtf8(listCaptions[i]), this);
        caption->setObjectName(QStringLiteral("lblList%1").arg(i));
        caption->setGeometry(tw(i == 0 ? 1110 : 3570, 2880, 1950, 255));
        caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        caption->setBuddy(List[i]);
        List[i]->setAccessibleName(caption->text());
    }
    connect(List[1], &QListWidget::currentRowChanged, this, [this](int row) { selectShown(row); });

    const char* dispCaptions[2] = {"表示する→", "←表示しない"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(dispCaptions[i]), this);
        b->setObjectName(QStringLiteral("cmdDisp%1").arg(i));
        b->setGeometry(tw(i == 0 ? 1470 : 3570, 4605, 1600, 370));
        if (i == 0) b->setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
        connect(b, &QPushButton::clicked, this, [this, i] { showOrHide(i); });
    }
    const char* moveCaptions[2] = {"前へ", "後ろへ"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(moveCaptions[i]), this);
        b->setObjectName(QStringLiteral("cmdUpDown%1").arg(i));
        b->setGeometry(tw(5640, i == 0 ? 3120 : 3570, 915, 370));
        connect(b, &QPushButton::clicked, this, [this, i] { moveRow(i == 0 ? -1 : 1); });
    }
    const QString tip = QStringLiteral("表示幅は半角の文字数で指定");
    auto* l0 = new QLabel(QStringLiteral("表示幅"), this);
    l0->setObjectName(QStringLiteral("lbl0"));
    // Right of "←表示しない", left of the width's box.
    l0->setGeometry(tw(5250, 4710, 640, 300));
    l0->setToolTip(tip);
    txtSize = new QLineEdit(this);
    txtSize->setObjectName(QStringLiteral("txtSize"));
    txtSize->setGeometry(tw(5910, 4620, 420, 315));
    txtSize->setAlignment(Qt::AlignRight);
    // The width reads through the suite's number reader, however it comes (full-width digits
    // committed by an input method are its figure); two places, and what is no number is told
    // naming the box and kept for correcting.
    txtSize->setMaxLength(2);
    common::numberbox::SubNumberBox(txtSize, kWidthName, common::numberbox::NumberKind::Whole);
    txtSize->setToolTip(tip);
    txtSize->installEventFilter(this);
    // A width is digits: no input method.
    basApi::SubImeMode(txtSize, 0);
    connect(txtSize, &QLineEdit::editingFinished, this, [this] { storeWidth(); });
    auto* l1 = new QLabel(QStringLiteral("文字"), this);
    l1->setObjectName(QStringLiteral("lbl1"));
    l1->setGeometry(tw(6380, 4710, 600, 300));
    l1->setToolTip(tip);

    const char* okCaptions[2] = {"OK", "ｷｬﾝｾﾙ"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(okCaptions[i]), this);
        b->setObjectName(QStringLiteral("cmdOkCancel%1").arg(i));
        b->setGeometry(tw(i == 0 ? 5025 : 6330, 5460 - 120, 1095, 370));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] {
            if (i == 0) {
                if (!storeWidth()) return;
                SubListSave();
                accept();
            } else {
                reject();
            }
        });
    }

    SubListLoad();
    cardForms().Dialogs.Add(this);
}

frmListSet::~frmListSet() { cardForms().Dialogs.Remove(objectName()); }

// Up and Down in the width box step through the shown items; an unconfirmed width is dropped.
bool frmListSet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSize && event->type() == QEvent::KeyPress && List[1]->count() > 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            const int r = List[1]->currentRow();
            int target = r;
            if (r < 0)
                target = key == Qt::Key_Up ? List[1]->count() - 1 : 0;
            else if (key == Qt::Key_Up && r > 0)
                target = r - 1;
            else if (key == Qt::Key_Down && r < List[1]->count() - 1)
                target = r + 1;
            if (target != r) selectShown(target);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmListSet::ProCardIcon(const QPixmap& icon) { imgCard->setPixmap(icon); }

void frmListSet::SubListLoad()
{
    List[0]->clear();
    List[1]->clear();
    for (const ListLayout::Item& item : ListLayout::FncLoadItems()) {
        auto* row = new QListWidgetItem(item.caption);
        row->setData(kNumberRole, int(item.number));
        row->setData(kWidthRole, int(item.width));
        List[item.shown == 1 ? 1 : 0]->addItem(row);
    }
    if (List[0]->count() > 0) List[0]->setCurrentRow(0);
    if (List[1]->count() > 0) selectShown(0);
}

void frmListSet::SubListSave()
{
    std::vector<ListLayout::Item> lists[2];
    for (int i = 0; i < 2; ++i) {
        for (int r = 0; r < List[i]->count(); ++r) {
            const QListWidgetItem* row = List[i]->item(r);
            ListLayout::Item item;
            item.number = int16_t(row->data(kNumberRole).toInt());
            item.caption = row->text();
            item.width = int16_t(row->data(kWidthRole).toInt());
            item.shown = int16_t(i);
            lists[i].push_back(item);
        }
    }
    ListLayout::SubSaveItems(lists[1], lists[0]);
}

void frmListSet::selectShown(int row)
{
    if (row < 0 || row >= List[1]->count()) return;
    List[1]->setCurrentRow(row);
    m_editRow = row;
    txtSize->setText(QString::number(List[1]->item(row)->data(kWidthRole).toInt()));
    txtSize->setFocus();
    txtSize->selectAll();
}

void frmListSet::showOrHide(int index)
{
    QListWidget* from = List[index];
    QListWidget* to = List[1 - index];
    const int r = from->currentRow();
    if (r < 0) return;
    if (index == 1 && from->count() <= 1) return;
    if (index == 1 && !storeWidth()) return;
    QListWidgetItem* row = from->takeItem(r);
    if (index == 0) {
        const int at = to->currentRow();
        to->insertItem(at >= 0 ? at : to->count(), row);
        // The row above which it landed stays the selected one.
        if (at >= 0) to->setCurrentRow(at + 1);
    } else {
        to->addItem(row);
    }
    if (from->count() > 0) {
        from->setCurrentRow(std::min(r, from->count() - 1));
    } else {
        from->setCurrentRow(-1);
    }
    if (index == 1) {
        m_editRow = from->currentRow();
        if (m_editRow >= 0)
            txtSize->setText(QString::number(from->item(m_editRow)->data(kWidthRole).toInt()));
    } else if (index == 0 && to->currentRow() >= 0) {
        m_editRow = to->currentRow();
    }
    if (List[1]->currentRow() < 0) txtSize->clear();
}

void frmListSet::moveRow(int direction)
{
    const int r = List[1]->currentRow();
    if (r < 0) return;
    const int target = r + direction;
    if (target < 0 || target >= List[1]->count()) return;
    if (!storeWidth()) return;
    QListWidgetItem* row = List[1]->takeItem(r);
    List[1]->insertItem(target, row);
    selectShown(target);
}

// The width box's text is stored for the edited row: 0 or less as 1. An empty box is refused
// with the message and the stored width comes back; a text that is no number is refused naming
// the box and stays in it for correcting. False when refused: nothing is stored over it.
bool frmListSet::storeWidth()
{
    if (m_editRow < 0 || m_editRow >= List[1]->count()) return true;
    double value = 0;
    const common::numberbox::Read read = common::numberbox::FncReadBox(txtSize, value);
    QListWidgetItem* row = List[1]->item(m_editRow);
    if (read == common::numberbox::Read::Empty) {
        common::basModalShow::FncMsgBox(QStringLiteral("正しい数字を入力してください。"),
                                        common::basModalShow::vbOKOnly, QString());
        selectShown(m_editRow);
        return false;
    }
    if (read == common::numberbox::Read::Refused) {
        txtSize->setFocus();
        return false;
    }
    int width = int(value);
    if (width <= 0) {
        width = 1;
        txtSize->setText(QStringLiteral("1"));
    }
    row->setData(kWidthRole, width);
    return true;
}

}  // namespace common::cards
