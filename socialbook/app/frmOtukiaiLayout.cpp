// The controls of the card window: tool bar, menus, the card sheet with the address card's and
// the gift card's entry fields, and what each field does while the user types.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <utility>

#include "common/cards/basLeadControl.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basLoadPic.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/cards/OtukiaiIcons.h"
#include "socialbook/cards/OtukiaiSkin.h"
#include "socialbook/cards/PicturesAhead.h"

namespace socialbook {

namespace {

// The strip's measures: its height in twips, so that it grows in pixels with large system fonts
// as the pictures beside it do; the pictures' own sizes and the skin pieces' height in pixels.
// The slots are placed as the strip's painting places them (a left end of 34 pixels, then slots
// of 56 pixels times the pixel scale), the icons standing in the middle of their slots.
constexpr double kStripTwips = 840;
constexpr int kPieceHeight = 56;
constexpr int kTopicWidth = 80;
constexpr int kToolLeftWidth = 8;
constexpr double kSlotLeft = 34;
constexpr double kSlotWidth = 56;
constexpr int kIconSize = 48;
// The memo balloon's picture: as wide as the photo, tall enough for its label's three lines and
// the line break ending the last.
constexpr int kBalloonLines = 4;
constexpr int kBalloonBorder = 1;
constexpr int kToolSlots = 10;
constexpr int kSubIconWidth = 30;
constexpr int kSubIconHeight = 26;
constexpr int kPhotoWidth = 124;

QString nm(const char* base, int index)
{
    return QString::fromLatin1(base) + QLatin1Char('_') + QString::number(index);
}

// The left of a slot of the tool strip in pixels, with the strip painting's own whole-twip
// rounding, so that every icon stands in the slot painted for it at any pixel scale.
int slotLeft(int slot)
{
    namespace disp = common::basFrmDisp;
    const double p = disp::TwipsPerPixelX();
    const double s = disp::PixelScale;
    double x = platform::vb::Round(kSlotLeft * p);
    for (int i = 0; i < slot; ++i) x = platform::vb::Round(x + kSlotWidth * p * s);
    return int(std::lround(x / p));
}

QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("lbl_") + text);
    return l;
}

QLineEdit* lineEdit(const QString& name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return e;
}

QComboBox* combo(const QString& name, bool editable, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumContentsLength(10);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

// The card's number boxes take no Tab key; what else they are given their number box converts
// and refuses itself, naming itself.
class NumberKeys : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        return key == Qt::Key_Tab || key == Qt::Key_Backtab;
    }
};

// The card sheet's picture, from the install's own tree: the household cannot write it, so the
// sheet is never something a member put in the data root's shared "Def/".
QString sheetPath()
{
    const QString def = platform::paths::installTemplates();
    return def.isEmpty() ? QString() : def + QStringLiteral("Picture/Card/CardOtuk.bmp");
}

}  // namespace

void frmOtukiai::SubDrawAhead()
{
    OtukiaiIcons::SubDrawAhead();
    PicturesAhead::SubReadAhead(sheetPath());
}

void frmOtukiai::buildWindow()
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    m_menu = new QMenuBar(this);
    m_menu->setObjectName(QStringLiteral("mnuBar"));
    root->setMenuBar(m_menu);
    struct Item
    {
        const char* text;
        int tool;
    };
    auto addMenu = [this](const QString& title, std::initializer_list<Item> items) {
        QMenu* menu = m_menu->addMenu(title);
        for (const Item& it : items) {
            if (!it.text) {
                menu->addSeparator();
                continue;
            }
            QAction* a = menu->addAction(QString::fromUtf8(it.text));
            a->setObjectName(QStringLiteral("mnu_") + QString::fromUtf8(it.text));
            const int tool = it.tool;
            connect(a, &QAction::triggered, this, [this, tool] {
                // The menu runs 上書保存 and 削除 for a new card too.
                if (tool == 2)
                    SubSaveCard(1);
                else if (tool == 3)
                    SubDeleteCard();
                else
                    runTool(tool);
            });
        }
    };
    addMenu(QStringLiteral("カード"), {{"新規", 0},
                                       {"追加保存", 1},
                                       {"上書保存", 2},
                                       {"削除", 3},
                                       {nullptr, 0},
                                       {"印刷", 4},
                                       {nullptr, 0},
                                       {"閉じる", 7}});
    addMenu(QStringLiteral("ページ送り"), {{"前データ表示", 11}, {"次データ表示", 12}});
    addMenu(QStringLiteral("オプション"), {{"一覧表表示", 13}, {"rorovのお知らせ表示", 10}});
    addMenu(QStringLiteral("ヘルプ"), {{"ヘルプ", 6}});

    // The standard child-window size of the suite, under the menu bar; the border is fixed.
    namespace disp = common::basFrmDisp;
    if (disp::StdWinWidth2 == 0) disp::SubSetWindowSizes();
    const disp::ScreenMetrics metrics = disp::Metrics();
    m_clientWidth =
        int(std::lround((disp::StdWinWidth2 - metrics.frameWidth) / metrics.twipsPerPixelX));
    const int clientHeight =
        int(std::lround((disp::StdWinHeight2 - metrics.frameHeight - metrics.captionMenuHeight) /
                        metrics.twipsPerPixelY));
    setFixedSize(m_clientWidth, m_menu->sizeHint().height() + clientHeight);

    // The top strip: the topic picture, the strip's left shade and the tool bar of ten slots
    // painted from the skin pieces, each picture button standing in its slot.
    m_stripHeight = int(std::lround(kStripTwips / metrics.twipsPerPixelY));
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("fraTop"));
    top->setFixedHeight(m_stripHeight);
    root->addWidget(top);
    m_top = top;
    imgTopic = new QLabel(top);
    imgTopic->setObjectName(QStringLiteral("imgTopic"));
    imgTopic->setGeometry(0, 0, kTopicWidth, kPieceHeight);
    imgTopic->setPixmap(OtukiaiSkin::topic(imgTopic->size()));
    imgTopic->setScaledContents(true);
    // The warm skin of the panel brings its own topic picture.
    common::basLoadPic::SubLoadSkinBack(imgTopic);
    imgTopicSub = new QLabel(imgTopic);
    imgTopicSub->setObjectName(QStringLiteral("imgTopicSub"));
    imgToolLeft = new QLabel(top);
    imgToolLeft->setObjectName(QStringLiteral("imgToolLeft"));
    imgToolLeft->setGeometry(kTopicWidth, 0, kToolLeftWidth, kPieceHeight);
    imgToolLeft->setPixmap(OtukiaiSkin::toolLeft(imgToolLeft->size()));
    picTool = new common::PictureBox(top);
    picTool->setObjectName(QStringLiteral("picTool"));
    placeStrip();
    for (int i = 0; i < 5; ++i) {
        auto* piece = new QLabel(this);
        piece->setObjectName(nm("imgToolBase", i));
        piece->setPixmap(OtukiaiSkin::toolPiece(i, kPieceHeight));
        piece->resize(piece->pixmap().size());
        piece->hide();
        imgToolBase[size_t(i)] = piece;
    }
    struct Tool
    {
        int index;
        const char* text;
    };
    const Tool toolList[] = {{0, "新規"},   {1, "追加保存"}, {2, "上書保存"}, {3, "削除"},
                             {4, "印刷"},   {5, "前 / 次"},  {13, "一覧表"},  {10, "お知らせ"},
                             {6, "ヘルプ"}, {7, "閉じる"}};
    std::vector<QWidget*> stripButtons;
    int slot = 0;
    for (const Tool& t : toolList) {
        const int left = slotLeft(slot);
        const QRect place(left + (slotLeft(slot + 1) - left - kIconSize) / 2,
                          (m_stripHeight - kIconSize) / 2, kIconSize, kIconSize);
        ++slot;
        auto* b = OtukiaiSkin::newSkinIcon(picTool);
        b->setObjectName(nm("imgToolIcon", t.index));
        b->setText(QString::fromUtf8(t.text));
        b->setToolTip(QString::fromUtf8(t.text));
        b->setAccessibleName(QString::fromUtf8(t.text));
        b->setIcon(OtukiaiIcons::toolIcon(t.index));
        b->setIconSize(QSize(32, 32));
        b->setGeometry(place);
        stripButtons.push_back(b);
        // The page button follows the pointer over every icon: its halves light under the
        // pointer and it goes back to its own picture when another icon is reached.
        b->installEventFilter(this);
        if (t.index == 5) {
            // The page button: its left half goes back, its right half on.
            b->setToolTip(QStringLiteral("前データ表示 / 次データ表示"));
            m_pageIcon = b;
            connect(b, &QToolButton::clicked, this, [this] { runTool(m_pageHalf); });
        } else {
            const int index = t.index;
            connect(b, &QToolButton::clicked, this, [this, index] { runTool(index); });
        }
        if (t.index == 2 || t.index == 3) {
            // The greyed twin stands in its slot while the card is new and runs nothing.
            auto* f = OtukiaiSkin::newSkinIcon(picTool);
            f->setObjectName(nm("imgToolIconF", t.index));
            f->setText(QString::fromUtf8(t.text));
            f->setToolTip(QString::fromUtf8(t.text));
            f->setIcon(OtukiaiIcons::toolIcon(t.index, true));
            f->setIconSize(QSize(32, 32));
            f->setGeometry(place);
            f->setEnabled(false);
        }
    }
    m_toolHover = new OtukiaiSkin::StripHover(
        picTool, [this] { return imgToolBase[1]->pixmap(); }, this);
    m_toolHover->setButtons(stripButtons);
    SubPaintToolBar();

    // The card sheet: its picture is the card background, drawn at its natural size.
    picNote = new common::PictureBox(this);
    picNote->setObjectName(QStringLiteral("picNote"));
    picNote->setBackColor(Qt::white);
    auto* note = new QGridLayout(picNote);
    note->setContentsMargins(14, 8, 14, 10);
    note->setHorizontalSpacing(10);
    note->setVerticalSpacing(4);

    auto* head = new QHBoxLayout;
    ImgSubTabIcon = new QLabel(picNote);
    ImgSubTabIcon->setObjectName(QStringLiteral("ImgSubTabIcon_0"));
    head->addWidget(ImgSubTabIcon);
    lblSubTabNm = new QLabel(picNote);
    lblSubTabNm->setObjectName(QStringLiteral("lblSubTabNm_0"));
    QFont big = lblSubTabNm->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    big.setBold(true);
    lblSubTabNm->setFont(big);
    head->addWidget(lblSubTabNm);
    // The sub-tool bar stands on the sheet's paper, its own erase piece.
    imgNoteBase = new QLabel(this);
    imgNoteBase->setObjectName(QStringLiteral("imgNoteBase_2"));
    imgNoteBase->setPixmap(OtukiaiSkin::noteBase(QSize(kSubIconWidth * 2, kSubIconHeight + 4)));
    imgNoteBase->hide();
    picSubTool = new common::PictureBox(picNote);
    picSubTool->setObjectName(QStringLiteral("picSubTool"));
    picSubTool->setFixedSize(kSubIconWidth * 2 + 4, kSubIconHeight + 4);
    picSubTool->setBackColor(OtukiaiSkin::noteBase(QSize(1, 1)).toImage().pixelColor(0, 0));
    auto* memoIcon = OtukiaiSkin::newSkinIcon(picSubTool);
    memoIcon->setObjectName(QStringLiteral("imgSubToolIcon_0"));
    memoIcon->setText(QStringLiteral("メモ"));
    memoIcon->setToolTip(QStringLiteral("メモ"));
    memoIcon->setIcon(OtukiaiIcons::toolIcon(20));
    memoIcon->setIconSize(QSize(22, 22));
    memoIcon->setGeometry(2, 2, kSubIconWidth, kSubIconHeight);
    connect(memoIcon, &QToolButton::clicked, this, &frmOtukiai::SubShowMemo);
    m_familyIcon = OtukiaiSkin::newSkinIcon(picSubTool);
    m_familyIcon->setObjectName(QStringLiteral("imgSubToolIcon_1"));
    m_familyIcon->setText(QStringLiteral("家族"));
    m_familyIcon->setToolTip(QStringLiteral("家族"));
    m_familyIcon->setIcon(OtukiaiIcons::toolIcon(21));
    m_familyIcon->setIconSize(QSize(22, 22));
    m_familyIcon->setGeometry(2 + kSubIconWidth, 2, kSubIconWidth, kSubIconHeight);
    connect(m_familyIcon, &QToolButton::clicked, this, &frmOtukiai::SubShowFamily);
    m_subHover = new OtukiaiSkin::StripHover(
        picSubTool, [this] { return imgNoteBase->pixmap(); }, this);
    m_subHover->setButtons({memoIcon, m_familyIcon});
    head->addWidget(picSubTool);
    head->addStretch();
    note->addLayout(head, 0, 0, 1, 2);

    m_address = buildAddressPanel(picNote);
    m_gift = buildGiftPanel(picNote);
    m_address->hide();
    m_gift->hide();
    note->addWidget(m_address, 1, 0);
    note->addWidget(m_gift, 2, 0);

    auto* side = new QVBoxLayout;
    imgHukidasi = new QLabel(picNote);
    imgHukidasi->setObjectName(QStringLiteral("imgHukidasi"));
    // The balloon of the memo's first lines: a rounded pale-yellow bubble of a fixed size, as
    // a picture is, that grows with large system fonts.
    imgHukidasi->setStyleSheet(
        QStringLiteral("QLabel#imgHukidasi { background: #fffac8; border: %1px solid #b4963c; "
                       "border-radius: 8px; }")
            .arg(kBalloonBorder));
    auto* balloon = new QVBoxLayout(imgHukidasi);
    lblHukidasi = new QLabel(imgHukidasi);
    lblHukidasi->setObjectName(QStringLiteral("lblHukidasi"));
    lblHukidasi->setWordWrap(true);
    lblHukidasi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    balloon->addWidget(lblHukidasi);
    imgHukidasi->hide();
    const QMargins around = balloon->contentsMargins();
    imgHukidasi->setFixedSize(
        kPhotoWidth, lblHukidasi->fontMetrics().lineSpacing() * kBalloonLines + around.top() +
                         around.bottom() + 2 * kBalloonBorder);
    side->addWidget(imgHukidasi);
    ImgPhoto = new common::cards::LeadImage(picNote);
    ImgPhoto->setObjectName(QStringLiteral("ImgPhoto"));
    ImgPhoto->setFrameShape(QFrame::Box);
    ImgPhoto->setFixedSize(kPhotoWidth, kPhotoWidth * 3 / 4);
    side->addWidget(ImgPhoto);
    btnGazou = new QPushButton(QStringLiteral("画像取込"), picNote);
    btnGazou->setObjectName(QStringLiteral("btnGazou_1"));
    btnGazou->setFixedWidth(kPhotoWidth);
    connect(btnGazou, &QPushButton::clicked, this, &frmOtukiai::SubShowPhoto);
    side->addWidget(btnGazou);
    side->addStretch();
    note->addLayout(side, 1, 1, 2, 1);
    note->setColumnStretch(0, 1);
    note->setRowStretch(3, 1);
    root->addWidget(picNote, 1);

    // Byte limits of the boxes and the choice lists' edit fields.
    const std::pair<int, int> limits[] = {{0, 40}, {1, 60}, {2, 18}, {4, 34},  {5, 34},
                                          {6, 60}, {7, 60}, {9, 34}, {10, 34}, {11, 120}};
    for (const auto& [i, bytes] : limits) common::basApi::SubLimitText(AddTxt[size_t(i)], bytes);
    common::basApi::SubLimitText(AddTxt3, 120);
    for (QComboBox* c : {cboBunruiNm[1], cboBunruiNm[2], cboBunruiNm[3], cboPostNm})
        common::basApi::SubLimitText(c, 20);
    common::basApi::SubLimitText(OtuTxt[0], 40);
    common::basApi::SubLimitText(OtuTxt[2], 40);
    OtuTxt[1]->setMaxLength(9);
    OtuTxt[3]->setMaxLength(9);
    // The gift amounts read through the suite's number reader: full-width digits and thousands
    // separators are taken, anything else is refused naming the box.
    common::numberbox::SubNumberBox(OtuTxt[1], QStringLiteral("金額"),
                                    common::numberbox::NumberKind::Whole);
    common::numberbox::SubNumberBox(OtuTxt[3], QStringLiteral("お返しの金額"),
                                    common::numberbox::NumberKind::Whole);

    // The card sheet's picture last: one read ahead has had the building's time.
    QImage sheet = PicturesAhead::FncTakeRead(sheetPath());
    if (!sheet.isNull())
        picNote->setPicture(QPixmap::fromImage(std::move(sheet)));
    else if (QPixmap page; !sheetPath().isEmpty() && page.load(sheetPath()))
        picNote->setPicture(page);
}

void frmOtukiai::SubScaleImages()
{
    namespace disp = common::basFrmDisp;
    disp::SubImageScaleOne(imgTopic);
    disp::SubImageScaleOne(imgToolLeft);
    // The balloon's fixed size is let go while it grows; the sheet's layout then keeps it at its
    // grown size.
    const QSize balloon = imgHukidasi->size();
    imgHukidasi->setMinimumSize(0, 0);
    imgHukidasi->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    imgHukidasi->resize(balloon);
    disp::SubImageScaleOne(imgHukidasi);
    imgHukidasi->setFixedSize(imgHukidasi->size());
    placeStrip();
    SubPaintToolBar();
}

void frmOtukiai::placeStrip()
{
    // The shade stands right of the topic picture and the tool bar right of the shade, to the
    // window's edge; the strip is as tall as the tallest of them.
    const QRect topic = imgTopic->geometry();
    imgToolLeft->move(topic.right() + 1, 0);
    const int toolLeft = imgToolLeft->geometry().right() + 1;
    picTool->setGeometry(toolLeft, 0, std::max(0, m_clientWidth - toolLeft), m_stripHeight);
    m_top->setFixedHeight(std::max({m_stripHeight, topic.height(), imgToolLeft->height()}));
    imgTopicSub->setGeometry(0, topic.height() - 14, topic.width(), 13);
    imgTopicSub->setPixmap(OtukiaiSkin::topicSub(imgTopicSub->size()));
}

void frmOtukiai::SubPaintToolBar()
{
    common::basFrmDisp::SubDrawToolBar(picTool, imgToolBase[0], imgToolBase[1], imgToolBase[2],
                                       imgToolBase[3], imgToolBase[4], kToolSlots);
    m_toolHover->reset();
    picTool->update();
}

QFrame* frmOtukiai::buildDateBox(int index, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(nm("picDate", index));
    frame->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(frame);
    h->setContentsMargins(2, 0, 2, 0);
    auto* keys = new NumberKeys(frame);
    auto make = [&](const char* base, const char* unit, int chars) {
        auto* e = lineEdit(nm(base, index), frame);
        e->setFrame(false);
        e->setAlignment(Qt::AlignRight);
        e->setMaxLength(chars);
        // The date reads through the suite's number reader, as the amounts do.
        common::numberbox::SubNumberBox(e, QString::fromUtf8(unit),
                                        common::numberbox::NumberKind::Whole);
        // A year below zero would be stored as no year without a word.
        common::numberbox::SubNumberBoxNoMinus(e);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(chars + 1, QLatin1Char('0'))) +
                         6);
        e->setProperty("imeOpen", 0);
        e->installEventFilter(keys);
        e->installEventFilter(this);
        h->addWidget(e);
        h->addWidget(new QLabel(QString::fromUtf8(unit), frame));
        connect(e, &QLineEdit::textChanged, this, [this, e] { onNumberChanged(e); });
        return e;
    };
    txtNen[size_t(index)] = make("txtNen", "年", 4);
    txtTuki[size_t(index)] = make("txtTuki", "月", 2);
    txtHi[size_t(index)] = make("txtHi", "日", 2);
    picDate[size_t(index)] = frame;
    auto* era = combo(nm("cboReki", index), false, parent);
    era->setMinimumContentsLength(4);
    cboReki[size_t(index)] = era;
    connect(era, &QComboBox::activated, this, [this, index] { onEraClicked(index); });
    return frame;
}

void frmOtukiai::connectEntry(QWidget* control)
{
    control->installEventFilter(this);
    if (auto* e = qobject_cast<QLineEdit*>(control))
        connect(e, &QLineEdit::textChanged, this, &frmOtukiai::markChanged);
    else if (auto* c = qobject_cast<QComboBox*>(control)) {
        control->setProperty("imeOpen", 1);
        connect(c, &QComboBox::editTextChanged, this, &frmOtukiai::markChanged);
        connect(c, &QComboBox::activated, this, [this, c] { onChoiceClicked(c); });
    }
}

QWidget* frmOtukiai::buildAddressPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("fraAddress"));
    auto* g = new QGridLayout(panel);
    for (int i : {0, 1, 2, 4, 5, 6, 7, 9, 10, 11})
        AddTxt[size_t(i)] = lineEdit(nm("AddTxt", i), panel);
    AddTxt3 = new QPlainTextEdit(panel);
    AddTxt3->setObjectName(QStringLiteral("AddTxt_3"));
    AddTxt3->setTabChangesFocus(true);
    AddTxt3->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    AddTxt3->setFixedHeight(AddTxt3->fontMetrics().lineSpacing() * 3 + 12);
    AddTxt3->setProperty("imeOpen", 1);
    AddTxt3->installEventFilter(this);
    connect(AddTxt3, &QPlainTextEdit::textChanged, this, &frmOtukiai::markChanged);
    for (int i : {0, 1, 6, 7}) AddTxt[size_t(i)]->setProperty("imeOpen", 1);
    for (int i : {2, 4, 5, 9, 10, 11}) AddTxt[size_t(i)]->setProperty("imeOpen", 0);
    for (int i : {1, 2, 4, 5, 6, 7, 9, 10, 11}) connectEntry(AddTxt[size_t(i)]);
    AddTxt[0]->installEventFilter(this);
    connect(AddTxt[0], &QLineEdit::textChanged, this, &frmOtukiai::onNameChanged);

    for (int i = 1; i <= 3; ++i) {
        cboBunruiNm[size_t(i)] = combo(nm("cboBunruiNm", i), true, panel);
        connectEntry(cboBunruiNm[size_t(i)]);
    }
    cboPostNm = combo(QStringLiteral("cboPostNm"), true, panel);
    connectEntry(cboPostNm);
    QFrame* date = buildDateBox(0, panel);

    // The person on the left, the home and work pages on the right.
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    int row = 0;
    auto field = [&](const QString& caption, QWidget* control) {
        g->addWidget(label(caption, panel), row, 0);
        g->addWidget(control, row, 1);
        ++row;
    };
    field(QStringLiteral("名前"), AddTxt[0]);
    field(QStringLiteral("よみ"), AddTxt[1]);
    g->addWidget(label(QStringLiteral("誕生日"), panel), row, 0);
    auto* birth = new QHBoxLayout;
    birth->setSpacing(4);
    birth->addWidget(cboReki[0]);
    birth->addWidget(date);
    birth->addStretch();
    g->addLayout(birth, row, 1);
    ++row;
    field(QStringLiteral("勤務先名"), AddTxt[6]);
    field(QStringLiteral("部署"), AddTxt[7]);
    field(QStringLiteral("役職"), cboPostNm);
    for (int i = 1; i <= 3; ++i)
        field(QStringLiteral("分類") + QString(QChar(u'０' + i)), cboBunruiNm[size_t(i)]);
    g->setRowStretch(row, 1);

    auto* pages = new QVBoxLayout;
    pages->setSpacing(0);
    SSTab1 = new QTabBar(panel);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(QStringLiteral("自宅"));
    SSTab1->addTab(QStringLiteral("勤務先"));
    SSTab1->setExpanding(true);
    connect(SSTab1, &QTabBar::tabBarClicked, this, [this](int page) {
        if (page >= 0) onPageClicked(page);
    });
    connect(SSTab1, &QTabBar::currentChanged, this, [this](int page) {
        if (page >= 0) onPageClicked(page);
    });
    pages->addWidget(SSTab1);
    auto* page = new QFrame(panel);
    page->setObjectName(QStringLiteral("Picture3"));
    page->setFrameShape(QFrame::StyledPanel);
    auto* pg = new QGridLayout(page);
    pg->setContentsMargins(6, 6, 6, 6);
    pg->setHorizontalSpacing(6);
    pg->setVerticalSpacing(4);
    btnZip[0] = new QPushButton(QStringLiteral("〒"), page);
    btnZip[0]->setObjectName(QStringLiteral("btnZip_0"));
    btnZip[1] = new QPushButton(QStringLiteral("住所"), page);
    btnZip[1]->setObjectName(QStringLiteral("btnZip_1"));
    connect(btnZip[0], &QPushButton::clicked, this, [this] { SubShowPostdict(0); });
    connect(btnZip[1], &QPushButton::clicked, this, [this] { SubShowPostdict(1); });
    pg->addWidget(btnZip[0], 0, 0);
    pg->addWidget(AddTxt[2], 0, 1);
    pg->addWidget(btnZip[1], 1, 0, Qt::AlignTop);
    pg->addWidget(AddTxt3, 1, 1);
    int line = 2;
    for (const auto& [caption, index] :
         {std::pair{"TEL", 4}, std::pair{"FAX", 5}, std::pair{"携帯TEL", 9},
          std::pair{"ﾎﾟｹﾍﾞﾙ", 10}, std::pair{"E-Mail", 11}}) {
        pg->addWidget(label(QString::fromUtf8(caption), page), line, 0);
        pg->addWidget(AddTxt[size_t(index)], line, 1);
        ++line;
    }
    pg->setRowStretch(line, 1);
    pages->addWidget(page, 1);
    g->addLayout(pages, 0, 2, row + 1, 1);
    g->setColumnStretch(1, 10);
    g->setColumnStretch(2, 9);
    return panel;
}

void frmOtukiai::SubGiftChoicesReady()
{
    if (std::exchange(m_giftChoicesReady, true)) return;
    for (QComboBox* c : {cboBunruiNmO, cboFromPersonNm, cboToPersonNm}) {
        c->setEditable(true);
        common::basApi::SubLimitText(c, 20);
    }
}

QWidget* frmOtukiai::buildGiftPanel(QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("fraGift"));
    auto* g = new QGridLayout(panel);
    // Editable once the gift card is first chosen (SubGiftChoicesReady).
    cboBunruiNmO = combo(QStringLiteral("cboBunruiNmO"), false, panel);
    cboFromPersonNm = combo(QStringLiteral("cboFromPersonNm"), false, panel);
    cboToPersonNm = combo(QStringLiteral("cboToPersonNm"), false, panel);
    for (QComboBox* c : {cboBunruiNmO, cboFromPersonNm, cboToPersonNm}) connectEntry(c);
    auto* keys = new NumberKeys(panel);
    for (int i = 0; i < 4; ++i) {
        OtuTxt[size_t(i)] = lineEdit(nm("OtuTxt", i), panel);
        const bool amount = i == 1 || i == 3;
        OtuTxt[size_t(i)]->setProperty("imeOpen", amount ? 0 : 1);
        OtuTxt[size_t(i)]->installEventFilter(this);
        if (amount) {
            QLineEdit* e = OtuTxt[size_t(i)];
            e->setAlignment(Qt::AlignRight);
            e->installEventFilter(keys);
            connect(e, &QLineEdit::textChanged, this, [this, e] { onNumberChanged(e); });
        } else {
            connect(OtuTxt[size_t(i)], &QLineEdit::textChanged, this, &frmOtukiai::markChanged);
        }
    }
    QFrame* date = buildDateBox(1, panel);
    int row = 0;
    g->addWidget(label(QStringLiteral("分類"), panel), row, 0);
    g->addWidget(cboBunruiNmO, row, 1, 1, 2);
    ++row;
    g->addWidget(label(QStringLiteral("日付"), panel), row, 0);
    auto* when = new QHBoxLayout;
    when->addWidget(cboReki[1]);
    when->addWidget(date);
    when->addStretch();
    g->addLayout(when, row, 1, 1, 2);
    ++row;
    g->addWidget(label(QStringLiteral("誰から"), panel), row, 0);
    g->addWidget(cboFromPersonNm, row, 1, 1, 2);
    ++row;
    g->addWidget(label(QStringLiteral("誰に"), panel), row, 0);
    g->addWidget(cboToPersonNm, row, 1, 1, 2);
    ++row;
    g->addWidget(label(QStringLiteral("品物"), panel), row, 0);
    g->addWidget(OtuTxt[0], row, 1, 1, 2);
    ++row;
    g->addWidget(label(QStringLiteral("金額"), panel), row, 0);
    g->addWidget(OtuTxt[1], row, 1);
    g->addWidget(new QLabel(QStringLiteral("円"), panel), row, 2);
    ++row;
    g->addWidget(label(QStringLiteral("お返し"), panel), row, 0);
    g->addWidget(OtuTxt[2], row, 1, 1, 2);
    ++row;
    auto* amount2 = new QLabel(QStringLiteral("金額"), panel);
    amount2->setObjectName(QStringLiteral("lbl_金額2"));
    g->addWidget(amount2, row, 0);
    g->addWidget(OtuTxt[3], row, 1);
    g->addWidget(new QLabel(QStringLiteral("円"), panel), row, 2);
    g->setRowStretch(row + 1, 1);
    g->setColumnStretch(1, 1);
    return panel;
}

}  // namespace socialbook
