/*
 * Runs the list window: a column of three main tabs, a tool strip, twelve kana tabs, a caption
 * grid over a data grid, and a result line. The constructor builds the controls; the first show
 * loads the window, registers it, restores its place and opens the address book. A change of main
 * tab first asks the card window to give up its card, then sets the shared card type and columns
 * and shows the list. Positions are kept in twips and divided by 15 for pixels. Closing and tab
 * changes can both be refused by the card window, so their order of steps matters.
 */
#include "socialbook/list/frmList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>

#include "common/cards/CardForms.h"
#include "common/cards/CardMessages.h"
#include "common/cards/CardsState.h"
#include "common/cards/ListLayout.h"
#include "common/cards/basCard.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basList.h"
#include "common/cards/basMenu.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/basStart.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basLoadPic.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/ui/WindowPlace.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/cards/OtukiaiSkin.h"
#include "socialbook/data/OtukiaiMessages.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basIniIO.h"
#include "socialbook/list/ListPictures.h"
#include "socialbook/list/basListRead.h"
#include "socialbook/list/frmListParts.h"

namespace socialbook {

namespace cc = common::cards;
namespace fg = platform::flexgrid;
namespace ms = common::basModalShow;
using namespace frmList_parts;

namespace {

constexpr int kTw = 15;  // twips per pixel of the window's design
constexpr int kStdWidth = 12000;
constexpr int kStdHeight = 7560;
// The tabs do not follow the numbers of the kinds: tab 1 is 103 and tab 2 is 102.
const int16_t kKindOfTab[3] = {101, 103, 102};
const char* const kKanaCaption[12] = {"全", "あ", "か", "さ", "た", "な",
                                      "は", "ま", "や", "ら", "わ", "他"};
const QString kPlaceSection = QStringLiteral("ListOtukiai");

// Whole-number division drops any remainder. The topic picture's 90, 0, 1260, 960 becomes 6, 0,
// 84, 64, the pixel size its pixmap is made in.
QRect tw(int left, int top, int width, int height)
{
    return QRect(left / kTw, top / kTw, width / kTw, height / kTw);
}

// Holds both the window's place and the last kana tab.
QString orbwideIni() { return otukiai().DataFolder() + QStringLiteral("Orbwide6.ini"); }

// The standard window size is the whole window's, frame and caption included: the client area is
// that less the decorations as the suite's sizing helpers count them, so that the framed window
// fits the smallest screen.
QSize leastClientSize() { return common::basFormResize::ClientSize(kStdWidth, kStdHeight); }

}  // namespace

frmList::frmList(QWidget* parent) : OtukiaiListWindow(parent)
{
    setObjectName(QStringLiteral("frmList"));
    setWindowFlag(Qt::Window, true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    setPalette(pal);
    // The controls come before any resizing, because layoutControls uses them without a null test.
    buildControls();
    buildMenus();
    setMinimumSize(leastClientSize());
    resize(leastClientSize());
}

frmList::~frmList()
{
    // A list window deleted late must not unsubscribe a newer one registered under the same name.
    if (cc::cardForms().ListForm && cc::cardForms().ListForm != this) return;
    // Reached when this window is the registered one or none is. After finalUnload the removal has
    // already been done once.
    if (cc::cards().ListNotifier) cc::cards().ListNotifier->Remove(QStringLiteral("frmList"));
    cc::cardForms().Forms.Remove(QStringLiteral("frmList"));
}

// Creates every control once under a Qt parent, which frees it. Many positions given here are
// provisional, since layoutControls and SubToolIconArrange set them again. Several labels stay
// hidden for good: they merely hold a skin picture that the painting methods draw from.
void frmList::buildControls()
{
    // The main-tab column: its colour, the topic picture, and the skin's pictures of the
    // highlighted tab, the filler and the foot, painted by the column's drawing.
    auto* column = new common::PictureBox(this);
    column->setBackColor(QColor(0xA8, 0xF2, 0xC6));
    picMainTab = column;
    picMainTab->setObjectName(QStringLiteral("picMainTab"));
    // Lets eventFilter see the column's resize events and repaint it.
    picMainTab->installEventFilter(this);
    imgTopic = new QLabel(picMainTab);
    imgTopic->setObjectName(QStringLiteral("imgTopic"));
    imgTopic->setGeometry(tw(90, 0, 1260, 960));
    imgTopic->setPixmap(ListPictures::topic(QSize(84, 64)));
    imgTopicSub1 = new QLabel(imgTopic);
    imgTopicSub1->setObjectName(QStringLiteral("imgTopicSub1"));
    // A strip 13 pixels high that ends one pixel above the foot of the topic picture: with a
    // height of 64 it starts at 50.
    imgTopicSub1->setGeometry(0, imgTopic->height() - 14, imgTopic->width(), 13);
    imgTopicSub1->setPixmap(OtukiaiSkin::topicSub(imgTopicSub1->size()));
    imgTopicSub1->hide();
    for (int i = 0; i < 3; ++i) {
        auto* pic = new QLabel(this);
        pic->setObjectName(QStringLiteral("imgMainTab1%1").arg(i));
        // Each picture is 96 by 381 pixels. SubPaintMainTab draws the one of the shown tab into
        // the column.
        pic->setPixmap(OtukiaiSkin::tabHighlight(i, QSize(1440 / kTw, 5715 / kTw)));
        pic->resize(pic->pixmap().size());
        pic->hide();
        imgMainTab1[size_t(i)] = pic;
    }
    imgMainTab2[0] = new QLabel(this);
    imgMainTab2[0]->setObjectName(QStringLiteral("imgMainTab20"));
    imgMainTab2[0]->setPixmap(OtukiaiSkin::tabFiller(1440 / kTw));
    imgMainTab2[0]->resize(imgMainTab2[0]->pixmap().size());
    imgMainTab2[0]->hide();
    imgMainTab2[1] = new QLabel(picMainTab);
    imgMainTab2[1]->setObjectName(QStringLiteral("imgMainTab21"));
    imgMainTab2[1]->setPixmap(OtukiaiSkin::tabFoot(1440 / kTw));
    imgMainTab2[1]->resize(imgMainTab2[1]->pixmap().size());
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(picMainTab);
        b->setObjectName(QStringLiteral("ImgMainTabIcon%1").arg(i));
        b->setText(QString::fromUtf8(kTabTitle[i]));
        b->setCheckable(true);
        // The icons start at 76, 140 and 204 pixels, 64 apart.
        b->setGeometry(tw(60, 1140 + 960 * i, 1320, 750));
        b->setIcon(ListPictures::mainTab(i));
        b->setIconSize(QSize(30, 30));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, i] {
            // A checkable button has already toggled itself when the click arrives. The check is
            // put back to the tab really shown, because the switch may be refused or the tab may
            // be the current one.
            ImgMainTabIcon[size_t(i)]->setChecked(m_mainTab == i);
            SubMainTabClick(int16_t(i));
        });
        ImgMainTabIcon[size_t(i)] = b;
    }

    // The tool-bar strip, painted from its five skin pieces; the window's background below it is
    // tiled from six more.
    picTool = new common::PictureBox(this);
    picTool->setObjectName(QStringLiteral("picTool"));
    for (int i = 0; i < 5; ++i) {
        auto* piece = new QLabel(this);
        piece->setObjectName(QStringLiteral("imgToolBase1%1").arg(i));
        piece->setPixmap(OtukiaiSkin::toolPiece(i, 960 / kTw));
        piece->resize(piece->pixmap().size());
        piece->hide();
        imgToolBase1[size_t(i)] = piece;
    }
    // The shade where the strip meets the column.
    imgToolLeft1 = new QLabel(picTool);
    imgToolLeft1->setObjectName(QStringLiteral("imgToolLeft1"));
    imgToolLeft1->setGeometry(0, 0, 8, 960 / kTw);
    imgToolLeft1->setPixmap(OtukiaiSkin::toolLeft(imgToolLeft1->size()));
    imgToolLeft1->hide();
    for (int i = 0; i < 6; ++i) {
        auto* piece = new QLabel(this);
        piece->setObjectName(QStringLiteral("imgMainTabBase1%1").arg(i));
        piece->setPixmap(OtukiaiSkin::backPiece(i));
        piece->resize(piece->pixmap().size());
        piece->hide();
        imgMainTabBase1[size_t(i)] = piece;
    }
    const char* const tips[11] = {"検索", "一覧表印刷", "一覧表の項目並替", "カード表示", "ヘルプ",
                                  "終了", "",           "はがき印刷",       "住所録へ",   "",
                                  ""};
    for (int i = 0; i < 11; ++i) {
        // Number 6 has no button, so a walk over the whole array has to test for null.
        if (i == 6) continue;
        // Picture buttons: a raised frame under the pointer, sunken while held.
        auto* b = OtukiaiSkin::newSkinIcon(picTool);
        b->setObjectName(QStringLiteral("imgToolIcon%1").arg(i));
        b->setToolTip(QString::fromUtf8(tips[i]));
        b->setText(QString::fromUtf8(tips[i]));
        b->setIcon(ListPictures::tool(i));
        b->setIconSize(QSize(32, 32));
        // All buttons start in one place; SubToolIconArrange spreads out those not hidden.
        b->setGeometry(tw(480, 120, 840, 720));
        // Numbers 9 and 10 exist but stay hidden, and onToolIcon gives them no action.
        b->setVisible(i != 9 && i != 10);
        connect(b, &QToolButton::clicked, this, [this, i] { onToolIcon(i); });
        imgToolIcon[size_t(i)] = b;
    }

    std::vector<QWidget*> toolButtons;
    for (QToolButton* b : imgToolIcon)
        if (b) toolButtons.push_back(b);
    // The function fetches the strip's middle piece when it is asked, so a picture exchanged or
    // scaled later is picked up.
    m_toolHover = new OtukiaiSkin::StripHover(
        picTool, [this] { return imgToolBase1[1]->pixmap(); }, this);
    m_toolHover->setButtons(toolButtons);

    // The strip tells which rows are shown; its right part (the button) shows every row.
    for (int i = 0; i < 2; ++i) {
        imgOpt1[size_t(i)] = new QLabel(this);
        imgOpt1[size_t(i)]->setObjectName(QStringLiteral("imgOpt1%1").arg(i));
        imgOpt1[size_t(i)]->setPixmap(ListPictures::optionStrip(i == 1));
        imgOpt1[size_t(i)]->setGeometry(tw(7080, 1230, 2250, 300));
    }
    imgOpt1[1]->hide();
    imgOptCap = new QPushButton(QStringLiteral("全件表示"), this);
    imgOptCap->setObjectName(QStringLiteral("imgOptCap0"));
    imgOptCap->setFlat(true);
    imgOptCap->setGeometry(tw(9330, 1230, 1275, 285));
    connect(imgOptCap, &QPushButton::clicked, this, [this] { SubAllDataDisp(); });

    cboAddressNm = new QComboBox(this);
    cboAddressNm->setObjectName(QStringLiteral("cboAddressNm"));
    cboAddressNm->setGeometry(tw(1500, 1170, 2700, 360));
    // This signal comes from a choice by the user and not from setCurrentIndex. Code that sets the
    // book itself must call cboAddressNmClick, as SubMainTabClick does.
    connect(cboAddressNm, qOverload<int>(&QComboBox::activated), this,
            [this](int) { cboAddressNmClick(); });
    cmdAddressNm = new QPushButton(QStringLiteral("住所録名変更"), this);
    cmdAddressNm->setObjectName(QStringLiteral("cmdAddressNm"));
    cmdAddressNm->setGeometry(tw(4300, 1170, 1800, 360));
    connect(cmdAddressNm, &QPushButton::clicked, this, [this] { cmdAddressNmClick(); });

    // The tabs belong to no button group, so Qt does not uncheck the others; SubKanaTabDraw sets
    // all the checks.
    auto makeTab = [this](const QString& name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setCheckable(true);
        return b;
    };
    for (int i = 0; i < 12; ++i) {
        picTab[size_t(i)] =
            makeTab(QStringLiteral("picTab%1").arg(i), QString::fromUtf8(kKanaCaption[i]));
        connect(picTab[size_t(i)], &QPushButton::clicked, this,
                [this, i] { SubKanaTabClick(int16_t(i)); });
    }
    // This pair takes the place of the twelve kana tabs while the list shows the persons of a gift
    // search.
    picTab98 = makeTab(QStringLiteral("picTab98"), QStringLiteral(" 住所録へ戻る"));
    picTab99 = makeTab(QStringLiteral("picTab99"), QStringLiteral("   贈答一覧"));
    connect(picTab98, &QPushButton::clicked, this, [this] { SubKanaTabClick(98); });
    connect(picTab99, &QPushButton::clicked, this, [this] { SubKanaTabClick(99); });
    picTab98->hide();
    picTab99->hide();
    TabLine = new QWidget(this);
    TabLine->setObjectName(QStringLiteral("TabLine"));
    TabLine->setAutoFillBackground(true);
    QPalette linePal = TabLine->palette();
    linePal.setColor(QPalette::Window, Qt::black);
    TabLine->setPalette(linePal);

    grid2 = new fg::FlexGrid(this);
    grid2->setObjectName(QStringLiteral("grid2"));
    grid2->setRows(1);
    grid2->setFixedRows(0);
    grid2->setCols(1);
    grid2->setFixedCols(0);
    grid2->setHighLight(fg::flexHighlightNever);
    // The caption grid never scrolls by hand; the data grid's scroll bar moves it along.
    grid2->horizontalScrollBar()->setEnabled(false);
    grid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(grid2, &fg::FlexGrid::Click, this,
            [this] { SubHeaderClick(int16_t(grid2->MouseCol())); });
    // The widths before the drag are kept for up to 24 columns, slot 0 and the 23 values of an
    // address row.
    connect(grid2, &fg::FlexGrid::BeforeUserResize, this, [this](int, int, bool&) {
        for (int i = 0; i < grid->Cols() && i < 24; ++i)
            m_colWidthSave[size_t(i)] = grid->ColWidth(i);
    });
    connect(grid2, &fg::FlexGrid::AfterUserResize, this, [this](int, int col) {
        // Runs before the width is copied, so that a correction it makes to the caption grid
        // reaches the data grid too.
        SubColWidthChange(col);
        grid->setColWidth(col, grid2->ColWidth(col));
        SubUrlButtonPos();
    });

    // Row 0 is a hidden caption row, so data row r stands in grid row r + 1. Code that goes from
    // ListRow to the grid has to add the one.
    grid = new fg::FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setRows(1);
    grid->setFixedRows(1);
    grid->setCols(1);
    grid->setFixedCols(0);
    grid->setSelectionMode(fg::flexSelectionListBox);
    grid->setHighLight(fg::flexHighlightNever);
    // Row 0 holds the captions for the column work; the caption grid shows them.
    grid->setRowHeight(0, 1);
    grid->setRowHidden(0, true);
    connect(grid, &fg::FlexGrid::Click, this, [this] { onRowEntry(); });
    connect(grid, &fg::FlexGrid::KeyUp, this, [this](int& key, int) {
        // The arrow keys choose a row only while one is highlighted, and on release, when the grid
        // has already moved.
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_highLight == 1) onRowEntry();
    });
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        // Keeps each caption over its column, and the open button on its cell.
        grid2->horizontalScrollBar()->setValue(v);
        SubUrlButtonPos();
    });

    // A child of the viewport, so it is placed in the coordinates of the cells and cut off at the
    // grid's edge.
    cmdUrl = new QPushButton(QStringLiteral("開く"), grid->viewport());
    cmdUrl->setObjectName(QStringLiteral("cmdUrl"));
    cmdUrl->resize(40, 18);
    cmdUrl->hide();
    connect(cmdUrl, &QPushButton::clicked, this, [this] { openUrl(); });

    pKekkaBase = new QWidget(this);
    pKekkaBase->setObjectName(QStringLiteral("pKekkaBase"));
    pKekkaBase->setAutoFillBackground(true);
    QPalette white = pKekkaBase->palette();
    white.setColor(QPalette::Window, Qt::white);
    pKekkaBase->setPalette(white);
    auto* kekka = new QHBoxLayout(pKekkaBase);
    kekka->setContentsMargins(4, 2, 4, 2);
    ken = new QLabel(QStringLiteral("0/0"), pKekkaBase);
    ken->setObjectName(QStringLiteral("ken"));
    ken->setMinimumWidth(80);
    kekka->addWidget(ken);
    for (int i = 0; i < 2; ++i) {
        // These two labels are hidden and not put into the layout; they take no room on the result
        // line.
        lbl_ken[size_t(i)] = new QLabel(QStringLiteral("0"), pKekkaBase);
        lbl_ken[size_t(i)]->setObjectName(QStringLiteral("lbl_ken%1").arg(i));
        lbl_ken[size_t(i)]->hide();
    }
    // Six labels match the longest result of FncSearchKeyTexts: five conditions and the text
    // sought.
    for (int i = 0; i < 6; ++i) {
        lblSearchKey[size_t(i)] = new QLabel(pKekkaBase);
        lblSearchKey[size_t(i)]->setObjectName(QStringLiteral("lblSearchKey%1").arg(i));
        kekka->addWidget(lblSearchKey[size_t(i)]);
    }
    kekka->addStretch();

    // The delete icon stands on its own base, whose piece erases the icon's frame.
    picCmdBaseBeta1 = new QLabel(this);
    picCmdBaseBeta1->setObjectName(QStringLiteral("picCmdBaseBeta1"));
    picCmdBaseBeta1->setPixmap(OtukiaiSkin::cmdBase(QSize(480 / kTw, 480 / kTw)));
    picCmdBaseBeta1->hide();
    picCmdBase1 = new common::PictureBox(this);
    picCmdBase1->setObjectName(QStringLiteral("picCmdBase1"));
    picCmdBase1->resize(495 / kTw, 465 / kTw);
    // The base starts with the same picture the hover drawing uses to wipe out the icon's frame.
    picCmdBase1->setPicture(picCmdBaseBeta1->pixmap());
    imgRowEdit1 = OtukiaiSkin::newSkinIcon(picCmdBase1);
    imgRowEdit1->setObjectName(QStringLiteral("imgRowEdit10"));
    imgRowEdit1->setToolTip(QStringLiteral("削除"));
    imgRowEdit1->setIcon(ListPictures::deleteIcon());
    imgRowEdit1->setIconSize(QSize(24, 24));
    imgRowEdit1->setGeometry(tw(45, 30, 390, 390));
    m_rowHover = new OtukiaiSkin::StripHover(
        picCmdBase1, [this] { return picCmdBaseBeta1->pixmap(); }, this);
    m_rowHover->setButtons({imgRowEdit1});
    connect(imgRowEdit1, &QToolButton::clicked, this, [this] { SubListDelete(); });
}

void frmList::buildMenus()
{
    // No layout manages the bar, so layoutControls sets its width and takes its height into
    // account.
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // Writes one action for each entry into `out`, so the array must be at least as long as the
    // list. Separators use up a number too: in the first menu "一覧表印刷" is 3 and "終了" is 6.
    auto addMenu = [this](const QString& name, const QString& caption,
                          const std::vector<const char*>& entries, QAction** out) {
        QMenu* menu = menuBar->addMenu(caption);
        menu->setObjectName(name);
        for (size_t i = 0; i < entries.size(); ++i) {
            const QString text = QString::fromUtf8(entries[i]);
            QAction* a = text == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(text);
            a->setObjectName(name + QStringLiteral("Item") + QString::number(i));
            out[i] = a;
        }
    };
    addMenu(QStringLiteral("mnuData"), QStringLiteral("一覧表"),
            {"検索", "グラフ表示", "-", "一覧表印刷", "はがき印刷", "-", "終了"},
            mnuDataItem.data());
    addMenu(QStringLiteral("mnuTool"), QStringLiteral("設定"),
            {"○○カード追加/並替", "一覧表の項目並替"}, mnuToolItem.data());
    addMenu(QStringLiteral("mnuOption"), QStringLiteral("オプション"), {"カード表示", "住所録へ"},
            mnuOptionItem.data());
    addMenu(QStringLiteral("mnuHelp"), QStringLiteral("ヘルプ"),
            {"ヘルプ", "ワンポイントアドバイス"}, mnuHelpItem.data());
    // The three entries hidden here have no action connected.
    mnuDataItem[1]->setVisible(false);
    mnuToolItem[0]->setVisible(false);
    mnuHelpItem[1]->setVisible(false);
    // The menu calls the same methods as the tool buttons, so both ways behave alike.
    connect(mnuDataItem[0], &QAction::triggered, this, [this] { SubListSearch(); });
    connect(mnuDataItem[3], &QAction::triggered, this, [this] { SubListPrint(); });
    connect(mnuDataItem[4], &QAction::triggered, this, [this] { SubHagakiPrint(); });
    connect(mnuDataItem[6], &QAction::triggered, this, [this] { SubListClose(); });
    connect(mnuToolItem[1], &QAction::triggered, this, [this] { SubColumnOrder(); });
    connect(mnuOptionItem[0], &QAction::triggered, this, [this] { SubCardShow(); });
    connect(mnuOptionItem[1], &QAction::triggered, this, [this] { SubOtuAddStart(); });
    connect(mnuHelpItem[0], &QAction::triggered, this, [this] { SubListHelp(); });
}

// The numbers are those of the tips in buildControls, not places on the strip, which
// SubToolIconArrange decides.
void frmList::onToolIcon(int index)
{
    switch (index) {
        case 0:
            SubListSearch();
            break;
        case 1:
            SubListPrint();
            break;
        case 7:
            SubHagakiPrint();
            break;
        case 8:
            SubOtuAddStart();
            break;
        case 2:
            SubColumnOrder();
            break;
        case 3:
            SubCardShow();
            break;
        case 4:
            SubListHelp();
            break;
        case 5:
            SubListClose();
            break;
        default:
            break;
    }
}

// ---- load, show, close ------------------------------------------------------------------------

void frmList::ShowList()
{
    // The window is loaded before it is shown, so the place of the last run is set before anything
    // appears.
    if (!m_loaded) loadWindow();
    if (isMinimized()) showNormal();
    show();
    raise();
    m_visibleMode = 1;
}

void frmList::loadWindow()
{
    // Set before anything else, so that a show event in the middle of the loading does not start
    // it a second time.
    m_loaded = true;
    markLoaded();
    m_keyget = objectName();
    cc::cardForms().Forms.Add(this);
    cc::cardForms().ListForm = this;
    setWindowTitle(msg::kAppTitle);
    setWindowIcon(ListPictures::mainTab(0));
    imgToolLeft1->show();
    imgTopicSub1->show();
    // The warm skin of the panel brings its own topic picture.
    common::basLoadPic::SubLoadSkinBack(imgTopic);
    // With large fonts the pictures grow with the text.
    common::basFrmDisp::SubScaleListImages(this);
    common::basFrmDisp::SubImageScaleOne(imgOpt1[1]);
    common::basFrmDisp::SubImageScaleOne(imgOpt1[0]);
    // ListTab mirrors the kana tab for the card window, so the two are set together here and in
    // SubKanaTabClick.
    m_kanaTab = basIniIO::FncGetListTab();
    otukiai().ListTab = m_kanaTab;
    SubKanaTabDraw(m_kanaTab);
    // Must come before the first SubMainTabClick, because SubListShow calls the notifier without a
    // null test. The new object starts with this window as its subscriber.
    cc::cards().ListNotifier = std::make_shared<cc::cList>();
    cc::cards().ListNotifier->Add(this);
    // Half the width of a wide letter, in twips: a letter of 16 pixels gives 16 * 15 / 2 = 120.
    m_charWidth = QFontMetricsF(font()).horizontalAdvance(QStringLiteral("Ｂ")) * kTw / 2.0;
    // Place and size of the last run, kept inside the screen.
    const QString ini = orbwideIni();
    // The file holds twips. The default place 2500, 1400 becomes 166, 93 in pixels.
    const int top = platform::ini::getInt(ini, kPlaceSection, QStringLiteral("Top"), 1400);
    const int left = platform::ini::getInt(ini, kPlaceSection, QStringLiteral("Left"), 2500);
    const QSize least = leastClientSize();
    const int height =
        platform::ini::getInt(ini, kPlaceSection, QStringLiteral("Height"), least.height() * kTw);
    const int width =
        platform::ini::getInt(ini, kPlaceSection, QStringLiteral("Width"), least.width() * kTw);
    // A stored size below the least one is raised to it, so a damaged or older entry cannot make
    // the window too small.
    QRect place(left / kTw, top / kTw, std::max(width / kTw, least.width()),
                std::max(height / kTw, least.height()));
    // With the title bar off the screen, say after a monitor was removed, the user could not drag
    // the window back.
    if (!platform::ui::titleBarOnScreen(place.topLeft(), place.width())) {
        if (QScreen* screen = QGuiApplication::primaryScreen())
            place.moveTopLeft(screen->availableGeometry().topLeft());
    }
    setGeometry(place);
    // The default left suits wider screens; on the smallest the window comes inside.
    platform::ui::keepInWorkArea(this);
    // A new window always opens on the address book, and its first switch runs in full: it
    // brings the card window to the address book too, whatever kind the card window chose.
    m_mainTab = -1;
    SubMainTabClick(0);
    m_visibleMode = 1;
}

// A pCancel of 1 means that a modal box is up and nothing was done. With 0 the close was
// requested, but closeEvent may still keep the window.
void frmList::FrmUnload(int16_t& pCancel)
{
    if (ms::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    pCancel = 0;
    close();
}

void frmList::showEvent(QShowEvent* event)
{
    // The first show loads the window, whoever shows it.
    if (!m_loaded) loadWindow();
    OtukiaiListWindow::showEvent(event);
    // Laid out again now that the window has its real size and the icons shown are known.
    layoutControls();
}

void frmList::changeEvent(QEvent* event)
{
    // Coming to the front marks the list as shown again, for instance after a refused tab change
    // left the mode at 0.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        m_visibleMode = 1;
    OtukiaiListWindow::changeEvent(event);
}

// The tests run from the cheapest refusal to the final one: a modal box, a window already
// unloaded, a visible card window, the card's save question. Only when all are passed does the
// window really unload.
void frmList::closeEvent(QCloseEvent* event)
{
    if (ms::FncGetModalFlg() == 1) {
        event->ignore();
        return;
    }
    // finalUnload closes the card window, which may lead back here. The second pass is accepted at
    // once and writes no place.
    if (m_unloaded || !m_loaded) {
        event->accept();
        return;
    }
    // Place and size for the next run.
    const QRect g = normalGeometry();
    const QString ini = orbwideIni();
    platform::ini::writeString(ini, kPlaceSection, QStringLiteral("Top"),
                               QString::number(g.top() * kTw));
    platform::ini::writeString(ini, kPlaceSection, QStringLiteral("Left"),
                               QString::number(g.left() * kTw));
    platform::ini::writeString(ini, kPlaceSection, QStringLiteral("Height"),
                               QString::number(g.height() * kTw));
    platform::ini::writeString(ini, kPlaceSection, QStringLiteral("Width"),
                               QString::number(g.width() * kTw));
    // Beside a card window on the screen the list only steps aside; the last of the two
    // windows shown really closes.
    frmOtukiai* main = cardWindow();
    if (main && main->isVisible() && main->VisibleMode() == 1) {
        // The close is ignored after hiding, so the list stays loaded and ShowList brings it back
        // without reading the place again.
        hide();
        m_visibleMode = 0;
        event->ignore();
        return;
    }
    // The card goes with the list: a cancelled save question keeps both windows.
    if (main && main->isLoaded() && main->FncFrmUnLoad(0) == 0) {
        event->ignore();
        return;
    }
    event->accept();
    finalUnload();
    OtukiaiListWindow::closeEvent(event);
}

void frmList::finalUnload()
{
    // Set first, because closing the card window below can call closeEvent again.
    m_unloaded = true;
    m_colWidthSum = 0;
    m_sortCol = 0;
    m_keyget.clear();
    hide();
    m_visibleMode = 0;
    // The removals mirror the registrations of loadWindow. From here on the window gets no list
    // notices.
    cc::cardForms().Forms.Remove(QStringLiteral("frmList"));
    if (cc::cards().ListNotifier) cc::cards().ListNotifier->Remove(QStringLiteral("frmList"));
    if (m_search) m_search->close();
    if (frmOtukiai* main = cardWindow()) {
        main->setVisibleMode(0);
        main->close();
    }
}

void frmList::resizeEvent(QResizeEvent* event)
{
    OtukiaiListWindow::resizeEvent(event);
    layoutControls();
}

// Places every control from its design position in twips, shifted down by the height of the menu
// bar. It runs on each resize and show, so it must give the same result when repeated. Painting
// comes last because it depends on the sizes set before.
void frmList::layoutControls()
{
    const int menuH = menuBar ? menuBar->sizeHint().height() : 0;
    if (menuBar) menuBar->setGeometry(0, 0, width(), menuH);
    const int w = width();
    const int h = height();
    picMainTab->setGeometry(0, menuH, 1440 / kTw, h - menuH);
    picTool->move(1440 / kTw, menuH);
    picTool->resize(picTool->width(), 960 / kTw);
    // The strip reaches the window's right edge, unless that leaves it no width.
    common::basFrmDisp::SubFitControl(1, 1, this, picTool, 1440, 0, 0);
    const int top = menuH;
    for (int i = 0; i < 2; ++i) imgOpt1[size_t(i)]->move(7080 / kTw, top + 1230 / kTw);
    imgOptCap->resize(1275 / kTw, imgOpt1[0]->height());
    imgOptCap->move(9330 / kTw, top + 1230 / kTw);
    cboAddressNm->move(1500 / kTw, top + 1170 / kTw);
    cmdAddressNm->move(4300 / kTw, top + 1170 / kTw);
    const int gridTop = top + 2430 / kTw;
    const int gridLeft = 1455 / kTw;
    // The kana tabs stand on the line over the caption row.
    const int captionTop = top + 2115 / kTw;
    const int tabH = 420 / kTw;
    // With 15 twips to the pixel the caption row starts 141 pixels under the menu and the tabs are
    // 28 high, so they start at 111 and leave two pixels for the line.
    const int tabTop = captionTop - 2 - tabH;
    // Each tab is 28 pixels wide, so the twelve take 336 pixels from the grid's left edge.
    for (int i = 0; i < 12; ++i)
        picTab[size_t(i)]->setGeometry(gridLeft + (420 * i) / kTw, tabTop, 420 / kTw, tabH);
    picTab98->setGeometry(gridLeft, tabTop, 1500 / kTw, tabH);
    picTab99->setGeometry(gridLeft + 1500 / kTw, tabTop, 1500 / kTw, tabH);
    // The left edge is 97 and the right margin 10, so a window 800 wide gives the grid 693. The
    // lower limit keeps the width from going negative.
    const int gridW = std::max(10, w - gridLeft - 160 / kTw);
    TabLine->setGeometry(gridLeft, captionTop - 1, gridW, 1);
    const int kekkaH = 390 / kTw;
    // Leaves 26 pixels for the result line and 10 below it, but never makes the grid lower than
    // 40.
    const int gridH = std::max(40, h - gridTop - kekkaH - 150 / kTw);
    grid2->setGeometry(gridLeft, captionTop, gridW, gridTop - captionTop);
    grid->setGeometry(gridLeft, gridTop, gridW, gridH);
    pKekkaBase->setGeometry(gridLeft, gridTop + gridH, gridW, kekkaH);
    picCmdBase1->move(gridLeft + gridW - picCmdBase1->width(), top + 1620 / kTw);
    SubListColumnShare();
    // Sharing out the columns can change the scroll range, so the caption grid is lined up again
    // afterwards.
    grid2->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->value());
    SubPaintWindow();
}

// The strip is drawn for m_toolSlotCount buttons, so SubToolIconArrange must have counted them
// first. The hover state is reset because the redraw wipes out any frame it had drawn.
void frmList::SubPaintToolBar()
{
    common::basFrmDisp::SubDrawToolBar(picTool, imgToolBase1[0], imgToolBase1[1], imgToolBase1[2],
                                       imgToolBase1[3], imgToolBase1[4], m_toolSlotCount);
    m_toolHover->reset();
    picTool->update();
}

void frmList::SubPaintWindow()
{
    SubPaintToolBar();
    const int menuH = menuBar ? menuBar->sizeHint().height() : 0;
    // The tiles begin under the menu and the tool strip: a menu of 24 pixels gives 24 * 15 + 960 =
    // 1320 twips.
    common::basFrmDisp::SubTileBackground(
        this, int16_t((menuH * kTw) + 960), imgMainTabBase1[0], imgMainTabBase1[1],
        imgMainTabBase1[2], imgMainTabBase1[3], imgMainTabBase1[4], imgMainTabBase1[5], 69, 70, 1);
    // The offset is the topic's height plus the 5715 twips of a highlight picture: with a topic of
    // 64 pixels, 960 + 5715 = 6675.
    SubPaintMainTab(int16_t(imgTopic->height() * kTw + 5715));
    update();
}

void frmList::SubPaintMainTab(int16_t offset)
{
    // Without the filler picture there is nothing to tile with, and the column keeps its plain
    // colour.
    if (imgMainTab2[0]->pixmap().isNull()) return;
    common::basFrmDisp::SubDrawMainTabBase(picMainTab, offset, imgMainTab2[0], imgMainTab2[1]);
    // The filler's own place lies right under the offset; the shown tab's picture under the
    // topic.
    common::SkinCanvas::paintPicture(picMainTab, imgMainTab2[0]->pixmap(), 0, offset);
    // Drawn after the base, which would cover it otherwise. Before the first switch m_mainTab is
    // -1 and no tab is highlighted.
    if (m_mainTab >= 0 && m_mainTab < 3)
        common::SkinCanvas::paintPicture(picMainTab, imgMainTab1[size_t(m_mainTab)]->pixmap(), 0,
                                         960);
    picMainTab->update();
}

bool frmList::eventFilter(QObject* watched, QEvent* event)
{
    // A new height of the column paints it again below the highlighted tab's picture.
    if (watched == picMainTab && event->type() == QEvent::Resize && m_loaded)
        SubPaintMainTab(int16_t(imgMainTab1[0]->height() * kTw));
    // The event is passed on, so the column still handles its own resize.
    return OtukiaiListWindow::eventFilter(watched, event);
}

// ---- tabs ---------------------------------------------------------------------------------------

int16_t frmList::kindOfTab(int16_t tab) const
{
    // 0 stands for no kind when the tab is out of range, as it is before the first switch.
    return tab >= 0 && tab < 3 ? kKindOfTab[tab] : int16_t(0);
}

QString frmList::tabTitle(int16_t tab) const
{
    return tab >= 0 && tab < 3 ? QString::fromUtf8(kTabTitle[tab]) : QString();
}

// Switches the main tab. The steps that can fail, the card window's save question above all, come
// before m_mainTab changes, so a refusal leaves the tab, the card type and the list as they were.
// After that the card window, the shared card state and the columns are set before any rows are
// read.
void frmList::SubMainTabClick(int16_t index)
{
    if (index < 0 || index > 2 || index == m_mainTab) return;
    frmOtukiai* main = cardWindow();
    if (m_mainTab >= 0) {
        m_visibleMode = 0;
        // Kept in front of every other window while the card window gives up its card, so that
        // its save question is answered with the list in sight; the normal order afterwards.
        cc::basMenu::SubTopMost(this, -1);
        // Without a card window the answer is -1, which counts as consent, since 0 alone means
        // refusal.
        const int16_t answer = main ? main->FncFrmUnLoad(0) : int16_t(-1);
        cc::basMenu::SubTopMost(this, 0);
        if (answer == 0) {
            // Puts the checks back to the tab that stays.
            for (int i = 0; i < 3; ++i) ImgMainTabIcon[size_t(i)]->setChecked(m_mainTab == i);
            // The card the user kept is the one to go on with. While a modal box is up, the
            // box keeps the front.
            if (main && main->isVisible() && ms::FncGetModalFlg() != 1) {
                main->raise();
                main->activateWindow();
            }
            return;
        }
        m_visibleMode = 1;
        // Dialogs opened for the old kind are closed before the kind changes under them.
        cc::cardForms().Dialogs.AllClose(QString());
    }
    m_mainTab = index;
    for (int i = 0; i < 3; ++i) {
        ImgMainTabIcon[size_t(i)]->setChecked(i == index);
        // The shown tab's icon stands two pixels further left than the others.
        QToolButton* icon = ImgMainTabIcon[size_t(i)];
        // Set from the fixed value 60 / 15 = 4 and not from the present place, so repeated
        // switches do not drift: 2 for the shown tab, 4 for the others.
        icon->move(60 / kTw - (i == index ? 2 : 0), icon->y());
    }
    if (m_loaded) SubPaintMainTab(int16_t(imgTopic->height() * kTw + 5715));
    cboAddressNm->setVisible(index == 0);
    cmdAddressNm->setVisible(index == 0);
    // The box must be filled before the position of the active book is set in it below.
    if (index == 0 && m_kanaTab != 99) SubAddressComboLoad();
    if (main) main->PROSelelct(index);
    card().CardType = kindOfTab(index);
    // Number 0 means that no card is chosen; the old number belongs to another kind and could
    // match a wrong row.
    card().RecSeqCd = 0;
    SubListColumnSet();
    if (card().CardType == 101 && m_kanaTab != 99) {
        const OtukiaiState& s = otukiai();
        // The first book is the fallback when the active one is not in the list.
        int pos = 0;
        for (int i = 0; i < s.AddressBookList.size(); ++i)
            if (s.AddressBookList[i].AddressCd == s.ActiveAddressCd) pos = i;
        cboAddressNm->setCurrentIndex(pos);
        // Called by hand because setting the index raises no signal. On this path it stands in for
        // SubListShow.
        cboAddressNmClick();
    } else {
        SubListShow();
    }
    SetHighLight(0);
}

// Sets the window up for the present card type: title, tabs, icons and menu entries first, then
// columns and sorting, and last the notice to the list's subscribers. The caption grid is not
// redrawn in between, which avoids flicker.
void frmList::SubListShow()
{
    setWindowTitle(msg::kAppTitle + QStringLiteral("（") + tabTitle(m_mainTab) +
                   QStringLiteral("　一覧表）"));
    // Leaves nothing but the hidden caption row.
    grid->setRows(1);
    const int16_t kind = card().CardType;
    const bool address = kind == 101;
    for (auto* t : picTab) t->setVisible(address && m_kanaTab != 99);
    picTab98->setVisible(address && m_kanaTab == 99);
    picTab99->setVisible(address && m_kanaTab == 99);
    TabLine->setVisible(address);
    // Of buttons 7 and 8 one is shown at a time, postcard printing for addresses and the way back
    // to the address book for gifts. SubToolIconArrange has to follow, as it goes by what is
    // hidden.
    imgToolIcon[7]->setVisible(address);
    imgToolIcon[8]->setVisible(!address);
    mnuDataItem[4]->setVisible(address);
    mnuOptionItem[1]->setVisible(!address);
    SubToolIconArrange();
    grid2->setRedraw(false);
    // -1 says that the list has no rows, so a loop from 0 to ListLastRow does nothing.
    card().ListLastRow = -1;
    SubListColumnSet();
    if (m_sortCol >= 0 && m_sortCol < cc::cards().Columns.ListColCount) {
        // Takes the sort mark off the old column's caption before the stored sorting of this tab
        // replaces m_sortCol.
        restoreHeader(m_sortCol);
        m_sortOrder = 0;
    }
    cc::basIniIO::SubGetListSort(tabTitle(m_mainTab), m_sortCol, m_sortOrder);
    // Stored values out of range fall back to column 0 and order 1; an order of 3, for example,
    // becomes 1.
    if (m_sortCol < 0) m_sortCol = 0;
    if (m_sortOrder < 0 || m_sortOrder > 2) m_sortOrder = 1;
    SetHighLight(0);
    cc::cards().ListNotifier->Notify(1);
    cmdUrl->hide();
    SearchNotify();
    grid2->setRedraw(true);
}

void frmList::SubKanaTabDraw(int16_t selected)
{
    // With 99 selected none of the twelve matches and all are unchecked. picTab99 stays checked,
    // since it is visible only while its list is shown.
    for (int i = 0; i < 12; ++i) picTab[size_t(i)]->setChecked(i == selected);
    picTab98->setChecked(false);
    picTab99->setChecked(true);
}

// 98 is a command and not a tab: it brings back the kana tabs and goes on with the stored one. 99
// shows the persons of the gift search.
void frmList::SubKanaTabClick(int16_t index)
{
    if (index == 98) {
        picTab98->hide();
        picTab99->hide();
        for (auto* t : picTab) t->show();
        index = basIniIO::FncGetListTab();
    }
    // Undoes the button's own toggling before the early return, or a click on the current tab
    // would leave it unchecked.
    SubKanaTabDraw(m_kanaTab);
    if (index == m_kanaTab) return;
    // Set after the last early return, because each override must be matched by a restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    grid2->setRedraw(false);
    m_kanaTab = index;
    // The card window reads the tab in view when it moves a saved card to its own tab.
    otukiai().ListTab = index;
    SubKanaTabDraw(index);
    SubListFill();
    SetHighLight(0);
    cc::CardState& c = card();
    // The chosen card stays chosen if it is also in the new tab. Its row is looked up by number,
    // as its position differs from tab to tab.
    if (c.RecSeqCd != 0) {
        for (int16_t r = 0; r <= c.ListLastRow; ++r) {
            if (cc::basList::FncGetRowRecSeqCd(r) != c.RecSeqCd) continue;
            c.ListRow = r;
            // Data row 0 is grid row 1, after the hidden caption row.
            grid->setRow(r + 1);
            grid->setIsSelected(r + 1, true);
            SetHighLight(1);
            break;
        }
    }
    // 99 is not stored, being a passing result and not a tab to start with.
    if (index >= 0 && index < 12)
        platform::ini::writeString(orbwideIni(), QStringLiteral("住所一覧"), QStringLiteral("タブ"),
                                   QString::number(index));
    grid2->setRedraw(true);
    QApplication::restoreOverrideCursor();
}

void frmList::SearchNotify()
{
    const auto& st = list::searchState().SearchState;
    // Before the first switch there is no tab to ask, so the strip shows "all rows".
    const int16_t state = m_mainTab >= 0 && m_mainTab < 3 ? st[size_t(m_mainTab)] : 1;
    SubSearchModePicture(state == 1 ? 0 : 1);
}

void frmList::SubSearchModePicture(uint8_t mode)
{
    if (mode > 1) return;
    imgOpt1[0]->setVisible(mode == 0);
    imgOpt1[1]->setVisible(mode == 1);
}

void frmList::SubAllDataDisp()
{
    imgOpt1[0]->show();
    imgOpt1[1]->hide();
    if (m_mainTab < 0) return;
    // A reference into the shared state, so the change below reaches the readers. The search keys
    // stay, and only their use is switched off.
    auto& st = list::searchState().SearchState[size_t(m_mainTab)];
    // The list already shows every row, so it is not read again.
    if (st == 1) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    st = 1;
    SubListFill();
    QApplication::restoreOverrideCursor();
}

void frmList::SubToolIconArrange()
{
    // Search and print come first, then the first button of 7, 8 and 9 that is not hidden, then
    // the rest in a fixed order.
    std::vector<int> order = {0, 1};
    for (int i : {7, 8, 9})
        if (imgToolIcon[size_t(i)] && !imgToolIcon[size_t(i)]->isHidden()) {
            order.push_back(i);
            break;
        }
    for (int i : {2, 3, 10, 4, 5}) order.push_back(i);
    int16_t s = 0;
    for (int i : order) {
        QToolButton* b = imgToolIcon[size_t(i)];
        // isHidden is asked and not isVisible, which is false for every button while the window
        // itself is not on the screen.
        if (!b || b->isHidden()) continue;
        // The places are 850 twips apart: slot 0 is at 32 pixels, slot 1 at 88 and slot 2 at 145.
        // A hidden button takes up no slot, so no gap is left.
        b->move((480 + 850 * s) / kTw, 120 / kTw);
        ++s;
    }
    // SubPaintToolBar draws by this count, so it is stored before the repaint.
    m_toolSlotCount = s;
    SubPaintToolBar();
}

}  // namespace socialbook
