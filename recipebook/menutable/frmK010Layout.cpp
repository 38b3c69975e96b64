/*
 * Builds the whole widget tree of the menu-table window and wires each control to a handler.
 * buildControls stacks the menu bar, tool bar, date row, tab row and page frame from top to
 * bottom, then calls buildMealPage once for the plan page and once for the check page. Title grids
 * and meal grids get their columns from the same setUpGrid, so they line up, and onTitleResized
 * keeps them so when the user drags a column. Widgets are stored in member arrays by index, and
 * the same index travels in the signal lambdas, the object names and the lookups at the end. Those
 * lookups return useful pointers only after buildControls has run.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/basApiOld.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/menutable/MenuMessages.h"
#include "recipebook/menutable/MenuReads.h"
#include "recipebook/menutable/frmK010.h"
#include "recipebook/menutable/frmK010Parts.h"
#include "recipebook/menutable/frmK014.h"
#include "recipebook/menutable/frmS002.h"
#include "recipebook/menutable/frmS004.h"
#include "recipebook/nutrition/SeibunDetailWindow.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/search/SearchWindows.h"
#include "recipebook/shell/MenuCollectionWindow.h"
#include "recipebook/shell/PeriodPrintDialog.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shell/frmMain.h"
#include "recipebook/shell/frmSub1.h"

namespace recipebook::menutable {

namespace mb = common::basModalShow;
namespace bs = nutrition::basSeibun;
using platform::flexgrid::FlexGrid;

using namespace frmK010_parts;

// Runs once for each window: a second call would make new widgets and overwrite the member
// pointers, while Qt keeps the first root layout. The controls get a parent directly or through
// their layout, so the window deletes them and the members are only references.
void frmK010::buildControls()
{
    // Set first so that the children inherit it; the bold and smaller variants made further down
    // copy a child's font() and change only weight or size.
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Menus.
    m_menuBar = new QMenuBar(this);
    // Keeps the bar inside the window even on platforms that would move it to a system-wide bar;
    // the root layout counts on it as its top row.
    m_menuBar->setNativeMenuBar(false);
    auto* mnuData = m_menuBar->addMenu(QStringLiteral("献立表"));
    mnuData->setObjectName(QStringLiteral("mnuData"));
    // Each pair is a caption and the number handed to SubToolCommand; a negative number marks a
    // separator. The numbers are the indexes of kToolCaptions, not menu positions, so the third
    // entry carries 6 and the last one 5.
    const std::pair<const char*, int> dataItems[7] = {
        {"冷蔵庫チェック", 1}, {"献立集", 2}, {"ﾃｰﾌﾞﾙｺｰﾃﾞｨﾈｲﾄ", 6}, {"-", -1},
        {"印刷", 0},           {"-", -1},     {"終了", 5}};
    for (int i = 0; i < 7; ++i) {
        if (dataItems[i].second < 0) {
            mnuData->addSeparator();
            continue;
        }
        QAction* a = mnuData->addAction(QString::fromUtf8(dataItems[i].first));
        // The suffix is the position in the table with separators counted, so the entries are
        // named 0, 1, 2, 4 and 6. Moving a separator renames the entries after it.
        a->setObjectName(QStringLiteral("mnuDataItem_%1").arg(i));
        // A copy made for each pass, which the lambda captures by value; the loop's own variables
        // are gone by the time the entry is triggered.
        const int16_t command = int16_t(dataItems[i].second);
        connect(a, &QAction::triggered, this, [this, command] { SubToolCommand(command); });
    }
    auto* mnuTool = m_menuBar->addMenu(QStringLiteral("設定"));
    mnuTool->setObjectName(QStringLiteral("mnuTool"));
    const char* toolItems[3] = {"食品検索設定", "献立人数設定", "基準値設定"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = mnuTool->addAction(QString::fromUtf8(toolItems[i]));
        a->setObjectName(QStringLiteral("mnuToolItem_%1").arg(i));
        // Here the position itself is the number SubSettingsMenu receives, so reordering the
        // captions changes what each entry does.
        connect(a, &QAction::triggered, this, [this, i] { SubSettingsMenu(int16_t(i)); });
    }
    auto* mnuHelp = m_menuBar->addMenu(QStringLiteral("ヘルプ"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    m_menus = {mnuData, mnuTool, mnuHelp};
    QAction* help = mnuHelp->addAction(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelpItem_0"));
    // 4 is the help entry of kToolCaptions, so this entry and the help icon on the tool bar take
    // the same path through SubToolCommand.
    connect(help, &QAction::triggered, this, [this] { SubToolCommand(4); });
    // Opening the menu opens the help at once, without closing the tool windows.
    connect(mnuHelp, &QMenu::aboutToShow, this, [this] { common::basApiOld::SubShowHelp(this); });
    // This menu is not added to the menu bar; it belongs to the window and is there to be popped
    // up. Its entries send SubRowEdit the same numbers 0 to 3 as the row icons built below, so
    // both lists have to keep one order.
    mnuEdit = new QMenu(QStringLiteral("行操作"), this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    for (int i = 0; i < 4; ++i) {
        QAction* a = mnuEdit->addAction(QString::fromUtf8(kRowEditCaptions[i]));
        a->setObjectName(QStringLiteral("mnuEditItem_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { SubRowEdit(int16_t(i)); });
    }
    root->addWidget(m_menuBar);

    // Tool bar.
    auto* picTool = new QWidget(this);
    picTool->setObjectName(QStringLiteral("picTool"));
    // A plain child widget does not paint its palette's window colour by itself; without this line
    // the colour set below would not show.
    picTool->setAutoFillBackground(true);
    QPalette toolPal = picTool->palette();
    toolPal.setColor(QPalette::Window, kToolColour);
    picTool->setPalette(toolPal);
    // Measures here are in twips and go through px(): at 15 twips to the pixel, 960 gives a bar 64
    // pixels high.
    picTool->setFixedHeight(px(960));
    auto* toolRow = new QHBoxLayout(picTool);
    toolRow->setContentsMargins(px(510), px(120), 0, px(120));
    // Screen order of the icons, as command numbers. The fourth place (k = 3) holds command 6, and
    // commands 3, 4 and 5 follow it.
    const int order[7] = {0, 1, 2, 6, 3, 4, 5};
    for (int k = 0; k < 7; ++k) {
        const int i = order[k];
        auto* b = new QToolButton(picTool);
        b->setObjectName(QStringLiteral("imgToolIcon_%1").arg(i));
        b->setIcon(QIcon(toolPicture(i)));
        b->setIconSize(QSize(px(840), px(720)));
        b->setAutoRaise(true);
        b->setToolTip(QString::fromUtf8(kToolCaptions[i]));
        connect(b, &QToolButton::clicked, this, [this, i] { SubToolCommand(int16_t(i)); });
        // Filed under the command number, not the place on the bar, so imgToolIcon[6] is the
        // fourth icon from the left.
        imgToolIcon[size_t(i)] = b;
        toolRow->addWidget(b);
    }
    toolRow->addStretch(1);
    root->addWidget(picTool);

    // Date row and servings.
    auto* dateRow = new QHBoxLayout;
    dateRow->setContentsMargins(px(90), px(60), px(90), px(60));
    // Makes one arrow of a pair, files it in the given member array and returns it so that it can
    // go straight into the row. Index 0 is the "<" button and 1 the ">" button; the click handlers
    // get that same index as the direction.
    auto arrow = [this](std::array<QPushButton*, 2>& pair, const char* name, int index) {
        auto* b = new QPushButton(index == 0 ? QStringLiteral("<") : QStringLiteral(">"), this);
        b->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(index));
        b->setFixedSize(px(300), px(270));
        pair[size_t(index)] = b;
        return b;
    };
    // Labels 0, 1 and 2 each stand between a pair of arrows for year, month and day. Label 3
    // follows the day's right arrow and has no arrows of its own.
    for (int i = 0; i < 4; ++i) {
        lblDate[size_t(i)] = new QLabel(this);
        lblDate[size_t(i)]->setObjectName(QStringLiteral("lblDate_%1").arg(i));
    }
    dateRow->addWidget(arrow(btnYear, "btnYear", 0));
    dateRow->addWidget(lblDate[0]);
    dateRow->addWidget(arrow(btnYear, "btnYear", 1));
    dateRow->addWidget(arrow(btnMonth, "btnMonth", 0));
    dateRow->addWidget(lblDate[1]);
    dateRow->addWidget(arrow(btnMonth, "btnMonth", 1));
    dateRow->addWidget(arrow(btnDay, "btnDay", 0));
    dateRow->addWidget(lblDate[2]);
    dateRow->addWidget(arrow(btnDay, "btnDay", 1));
    dateRow->addWidget(lblDate[3]);
    btnJUMP = new QPushButton(QStringLiteral("JUMP"), this);
    btnJUMP->setObjectName(QStringLiteral("btnJUMP"));
    btnToday = new QPushButton(QStringLiteral("今日"), this);
    btnToday->setObjectName(QStringLiteral("btnToday"));
    dateRow->addWidget(btnJUMP);
    dateRow->addWidget(btnToday);
    // The six arrows are connected only here, once the calls above have filled all three arrays;
    // connecting earlier would hand connect a pointer that is not set yet.
    for (int i = 0; i < 2; ++i) {
        connect(btnYear[size_t(i)], &QPushButton::clicked, this, [this, i] { btnYear_Click(i); });
        connect(btnMonth[size_t(i)], &QPushButton::clicked, this, [this, i] { btnMonth_Click(i); });
        connect(btnDay[size_t(i)], &QPushButton::clicked, this, [this, i] { btnDay_Click(i); });
    }
    connect(btnJUMP, &QPushButton::clicked, this, &frmK010::btnJUMP_Click);
    connect(btnToday, &QPushButton::clicked, this, &frmK010::btnToday_Click);
    dateRow->addStretch(1);
    auto* picCmdBase2 = new QWidget(this);
    picCmdBase2->setObjectName(QStringLiteral("picCmdBase2"));
    picCmdBase2->setAutoFillBackground(true);
    QPalette servPal = picCmdBase2->palette();
    servPal.setColor(QPalette::Window, kServingsColour);
    picCmdBase2->setPalette(servPal);
    auto* servings = new QHBoxLayout(picCmdBase2);
    servings->setContentsMargins(px(60), 0, px(60), 0);
    // Counts meals from 1 because mealPicture, lblNIN and the object names do, while kMealNames1
    // counts from 0, hence the m - 1 below. Meal 1 takes name 0, 朝食. Slot 0 of lblNIN is not
    // filled here.
    for (int m = 1; m <= 5; ++m) {
        auto* cell = new QVBoxLayout;
        cell->setSpacing(0);
        auto* pic = new QLabel(picCmdBase2);
        pic->setObjectName(QStringLiteral("imgToki_%1").arg(m));
        pic->setPixmap(mealPicture(m));
        pic->setToolTip(QString::fromUtf8(kMealNames1[m - 1]));
        auto* lbl = new QLabel(QStringLiteral("0人分"), picCmdBase2);
        lbl->setObjectName(QStringLiteral("lblNIN_%1").arg(m));
        QFont small = lbl->font();
        small.setPointSizeF(8.25);
        lbl->setFont(small);
        lbl->setAlignment(Qt::AlignCenter);
        lblNIN[size_t(m)] = lbl;
        cell->addWidget(pic, 0, Qt::AlignCenter);
        cell->addWidget(lbl);
        servings->addLayout(cell);
    }
    dateRow->addWidget(picCmdBase2);
    root->addLayout(dateRow);

    // Tab row, data buttons and row icons.
    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(px(90), 0, px(90), 0);
    tabRow->setSpacing(0);
    // Tab 0 is the fixed one for the whole family. Tabs 1 to 3 start without a caption and carry a
    // picture label, so imgFamily is filled from index 1 on and its slot 0 is left alone here.
    for (int t = 0; t < 4; ++t) {
        auto* l = new QLabel(t == 0 ? QStringLiteral("全体") : QString(), this);
        l->setObjectName(QStringLiteral("lblKonTab_%1").arg(t));
        l->setFixedSize(px(1800), px(480));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setAutoFillBackground(true);
        if (t == 0) {
            QFont b = l->font();
            b.setBold(true);
            b.setPointSizeF(9.75);
            l->setFont(b);
        }
        // A QLabel has no clicked signal; eventFilter turns a mouse release on one of these labels
        // into lblKonTab_Click.
        l->installEventFilter(this);
        lblKonTab[size_t(t)] = l;
        if (t > 0) {
            // The member's seal sits at the tab's left; the caption keeps clear of it.
            auto* icon = new QLabel(l);
            icon->setObjectName(QStringLiteral("imgFamily_%1").arg(t));
            icon->setGeometry(px(60), px(80), px(315), px(315));
            icon->setFrameShape(QFrame::Box);
            icon->setScaledContents(true);
            // Lets the mouse through to the tab label underneath, so a click on the picture counts
            // as a click on the tab.
            icon->setAttribute(Qt::WA_TransparentForMouseEvents);
            // The picture ends at 60 + 315 = 375 twips, so a margin of 420 leaves 45 twips before
            // the caption.
            l->setContentsMargins(px(420), 0, 0, 0);
            imgFamily[size_t(t)] = icon;
        }
        tabRow->addWidget(l);
    }
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(i == 0 ? QStringLiteral("←") : QStringLiteral("→"), this);
        b->setObjectName(QStringLiteral("cmdPage_%1").arg(i));
        b->setFixedSize(px(375), px(465));
        QFont f = b->font();
        f.setBold(true);
        b->setFont(f);
        connect(b, &QPushButton::clicked, this, [this, i] { cmdPage_Click(int16_t(i)); });
        cmdPage[size_t(i)] = b;
        tabRow->addWidget(b);
    }
    tabRow->addStretch(1);
    root->addLayout(tabRow);

    // The page frame with the guide line and the two pages. The plan page's data buttons and
    // the row icons stand on the guide line, right of its text.
    auto* picSubTabBase = new QWidget(this);
    picSubTabBase->setObjectName(QStringLiteral("picSubTabBase"));
    picSubTabBase->setAutoFillBackground(true);
    picCmdBase3 = new QWidget(picSubTabBase);
    picCmdBase3->setObjectName(QStringLiteral("picCmdBase3"));
    auto* datRow = new QHBoxLayout(picCmdBase3);
    datRow->setContentsMargins(px(90), 0, px(90), 0);
    const char* datCaptions[2] = {"内容参照", "献立集へ"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(picCmdBase3);
        b->setObjectName(QStringLiteral("imgDatButton_%1").arg(i));
        b->setText(QString::fromUtf8(datCaptions[i]));
        b->setFixedSize(px(1035), px(285));
        connect(b, &QToolButton::clicked, this, [this, i] {
            if (i == 0)
                SubOpenReference();
            else
                SubOpenCollections(true);
        });
        imgDatButton[size_t(i)] = b;
        datRow->addWidget(b);
    }
    // Kept as a member because its visibility changes later: on the check page, the mouse-up
    // handler in buildMealPage shows it for one grid and hides it for the others.
    picCmdBase = new QWidget(picSubTabBase);
    picCmdBase->setObjectName(QStringLiteral("picCmdBase"));
    auto* rowIcons = new QHBoxLayout(picCmdBase);
    rowIcons->setContentsMargins(px(60), 0, px(60), 0);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(picCmdBase);
        b->setObjectName(QStringLiteral("imgRowEdit_%1").arg(i));
        b->setIcon(QIcon(rowEditPicture(i)));
        b->setIconSize(QSize(px(390), px(390)));
        b->setToolTip(QString::fromUtf8(kRowEditCaptions[i]));
        connect(b, &QToolButton::clicked, this, [this, i] { SubRowEdit(int16_t(i)); });
        imgRowEdit[size_t(i)] = b;
        rowIcons->addWidget(b);
    }
    auto* base = new QVBoxLayout(picSubTabBase);
    base->setContentsMargins(px(120), px(120), px(130), px(150));
    lblGuide = new QLabel(QStringLiteral("献立の予定をたてます"), picSubTabBase);
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    QFont bold = lblGuide->font();
    bold.setBold(true);
    lblGuide->setFont(bold);
    // The data buttons begin where the plan page's short guide has ended (2796 twips); the
    // check page's longer guide hides them and pushes nothing.
    lblGuide->setMinimumWidth(px(2796 - 120));
    auto* guideRow = new QHBoxLayout;
    guideRow->setContentsMargins(0, 0, 0, 0);
    guideRow->addWidget(lblGuide);
    guideRow->addWidget(picCmdBase3);
    // The stretch takes the spare width, which holds the data buttons next to the guide text and
    // pushes the row icons to the right edge.
    guideRow->addStretch(1);
    guideRow->addWidget(picCmdBase);
    base->addLayout(guideRow);
    auto* pages = new QStackedWidget(picSubTabBase);
    // Both pages are made without a parent; adding them to the stack gives them one. The stack's
    // indexes match picKondt, 0 for the plan and 1 for the check page, and the page added first is
    // the one shown at the start.
    picKondt[0] = buildMealPage(true);
    picKondt[1] = buildMealPage(false);
    pages->addWidget(picKondt[0]);
    pages->addWidget(picKondt[1]);
    // With the stretch here and on the frame below, all spare window height goes to the pages; the
    // rows above keep their own height.
    base->addWidget(pages, 1);
    root->addWidget(picSubTabBase, 1);
}

// Gives a grid the columns of one page kind. Title and meal grids both pass through here, which is
// why a heading stands exactly over its column at the start. The number of rows is left to the
// caller.
void frmK010::setUpGrid(FlexGrid* grid, bool plan)
{
    const int widthsPlan[4] = {500, 2700, 800, 525};
    const int alignPlan[4] = {
        platform::flexgrid::flexAlignCenterCenter, platform::flexgrid::flexAlignLeftCenter,
        platform::flexgrid::flexAlignCenterCenter, platform::flexgrid::flexAlignLeftCenter};
    const int widthsCheck[6] = {400, 2100, 645, 525, 600, 420};
    const int alignCheck[6] = {
        platform::flexgrid::flexAlignCenterCenter, platform::flexgrid::flexAlignLeftCenter,
        platform::flexgrid::flexAlignCenterCenter, platform::flexgrid::flexAlignLeftCenter,
        platform::flexgrid::flexAlignRightCenter,  platform::flexgrid::flexAlignCenterCenter};
    // Has to agree with the lengths of the width and alignment tables above and of the title
    // tables in buildMealPage, since each is read up to this count without a further check.
    const int cols = plan ? 4 : 6;
    // Fixed rows and columns are cleared for both kinds of grid; a title grid gets its one fixed
    // row back from the caller afterwards.
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setCols(cols);
    for (int c = 0; c < cols; ++c) {
        grid->setColWidth(c, plan ? widthsPlan[c] : widthsCheck[c]);
        grid->setColAlignment(c, plan ? alignPlan[c] : alignCheck[c]);
    }
}

// The plan page (five meals, what is to be made) and the check page (six meals with eating out,
// what was eaten) are laid out alike: two columns, each under its own title grid, holding one
// labelled grid a meal. They differ in their columns, their names and what a click does.
QWidget* frmK010::buildMealPage(bool plan)
{
    // Goes into the names of titles, labels and grids, which count the pages from 1, while
    // picKondt_ counts them from 0: the check page is picKondt_1 but its grids are grdKondate2_0
    // to grdKondate2_5.
    const int number = plan ? 1 : 2;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picKondt_%1").arg(plan ? 0 : 1));
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, kPageColour);
    page->setPalette(pal);
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, px(10), 0);
    columns->setSpacing(px(90));
    const char* const titlesPlan[4] = {"選択", "材料名", "作る量", "単位"};
    const char* const titlesCheck[6] = {"選択", "材料名", "食べた量", "単位", "ｶﾛﾘｰ", "ﾁｪｯｸ"};
    // Share of the column's height for each meal, compared only within one side. On the plan page
    // meals 0 and 1 split the left side evenly, and meals 2 to 4 share the right side as 28 : 24 :
    // 24.
    const int stretchPlan[5] = {40, 40, 28, 24, 24};
    const int stretchCheck[6] = {16, 16, 25, 16, 16, 21};
    const char* const* titles = plan ? titlesPlan : titlesCheck;
    const int* stretch = plan ? stretchPlan : stretchCheck;
    const char* const* mealNames = plan ? kMealNames1 : kMealNames2;
    const int cols = plan ? 4 : 6, meals = plan ? 5 : 6, firstOnRight = plan ? 2 : 4;
    auto& titleGrids = plan ? grdTitle1 : grdTitle2;
    // A plain pointer lets one loop fill either array, five grids for the plan or six for the
    // check page. Nothing checks the bound, so meals must not exceed the length of the array
    // chosen here.
    FlexGrid** mealGrids = plan ? grdKondate1.data() : grdKondate2.data();
    const QString toolTip =
        plan ? QStringLiteral("献立表をクリックして材料を入力してください。")
             : QStringLiteral("食べた料理のチェック欄をクリックして栄養計算してください。");
    for (int side = 0; side < 2; ++side) {
        // Each column stands on its own filled rectangle, a little wider than its grids.
        auto* back = new QFrame(page);
        back->setObjectName(
            QStringLiteral("shpBack%1_%2").arg(plan ? QString() : QStringLiteral("2")).arg(side));
        back->setFrameShape(QFrame::Box);
        back->setLineWidth(1);
        back->setAutoFillBackground(true);
        QPalette backPal = back->palette();
        backPal.setColor(QPalette::Window, kColumnColour);
        // A plain box frame is drawn in the WindowText colour, so this sets the colour of the
        // column's border, not of a text.
        backPal.setColor(QPalette::WindowText,
                         QApplication::palette().color(QPalette::Inactive, QPalette::Highlight));
        back->setPalette(backPal);
        auto* col = new QVBoxLayout(back);
        col->setContentsMargins(px(10), 0, px(20), 0);
        col->setSpacing(0);
        // The page is only the first parent; adding the grid to the column's layout moves it into
        // the filled rectangle. The same holds for the labels and meal grids below.
        auto* title = new FlexGrid(page);
        title->setObjectName(QStringLiteral("grdTitle%1_%2").arg(number).arg(side));
        setUpGrid(title, plan);
        title->setRows(1);
        // Must come after setUpGrid, which sets the fixed rows to 0; the single row then acts as a
        // heading.
        title->setFixedRows(1);
        for (int c = 0; c < cols; ++c) title->setTextMatrix(0, c, QString::fromUtf8(titles[c]));
        title->setFixedHeight(px(300));
        title->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Only a resize reported with a negative row is a column drag and is passed on; a change
        // of row height is left alone.
        connect(title, &FlexGrid::AfterUserResize, this, [this, plan, title](int row, int c) {
            if (row < 0) onTitleResized(plan, title, c);
        });
        titleGrids[size_t(side)] = title;
        col->addWidget(title);
        // Half-open range of meals for this side. The check page, with firstOnRight 4 and six
        // meals, puts 0 to 3 on the left and 4 and 5 on the right.
        const int from = side == 0 ? 0 : firstOnRight, to = side == 0 ? firstOnRight : meals;
        for (int i = from; i < to; ++i) {
            auto* lbl = new QLabel(QString::fromUtf8(mealNames[i]), page);
            lbl->setObjectName(QStringLiteral("lblToki%1_%2").arg(number).arg(i));
            QFont b = lbl->font();
            b.setBold(true);
            lbl->setFont(b);
            col->addWidget(lbl);
            auto* g = new FlexGrid(page);
            g->setObjectName(QStringLiteral("grdKondate%1_%2").arg(number).arg(i));
            setUpGrid(g, plan);
            g->setRows(11);
            // A meal's grid may shrink to two lines (it scrolls the rest): the check page's
            // four meals on one side at a grid's usual least height made the table taller
            // than the main window's document area on the smallest screen.
            g->setMinimumHeight(px(600));
            g->setSelectionMode(platform::flexgrid::flexSelectionListBox);
            g->setToolTip(toolTip);
            // Page kind and meal index are captured by value, so one set of connections serves
            // both pages. Of the mouse data only the button is handed on.
            connect(g, &FlexGrid::MouseDown, this,
                    [this, plan, i](int button, int, double, double) {
                        if (plan)
                            onPlanMouseDown(i, button);
                        else
                            onCheckMouseDown(i, button);
                    });
            connect(g, &FlexGrid::MouseUp, this, [this, plan, i, g](int, int, double, double) {
                // Holds the meal index within whichever page was used. Index 2 can mean a plan
                // grid or a check grid, so the page must be known from elsewhere.
                m_CurGrid = int16_t(i);
                SubMarkSelected(g);
                // The eating-out grid alone carries the command strip.
                if (!plan) picCmdBase->setVisible(i == 5);
            });
            connect(g, &FlexGrid::Click, this, [this, plan, i] {
                if (plan)
                    onPlanClick(i);
                else
                    onCheckClick(i);
            });
            mealGrids[i] = g;
            col->addWidget(g, stretch[i]);
        }
        // Only the check page gets this panel, under its right-hand grids. It is added without a
        // stretch, so the grids above take the spare height. The members it sets are therefore
        // unset until buildMealPage(false) has run.
        if (side == 1 && !plan) col->addLayout(buildKijunPanel(back));
        columns->addWidget(back, 1);
    }
    return page;
}

// Builds the standards box, details button and total on the left and the balance chart on the
// right. The widgets belong to the given page, but the returned layout has no owner until the
// caller adds it to another one.
QLayout* frmK010::buildKijunPanel(QWidget* page)
{
    auto* bottom = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    cboKijun = new QComboBox(page);
    cboKijun->setObjectName(QStringLiteral("cboKijun_0"));
    cboKijun->setFixedWidth(px(2055));
    // activated fires only when the user picks an entry, so filling the box or setting its index
    // from code does not run cboKijun_Click.
    connect(cboKijun, qOverload<int>(&QComboBox::activated), this,
            [this](int) { cboKijun_Click(); });
    cmdSyosai = new QPushButton(QStringLiteral("詳細"), page);
    cmdSyosai->setObjectName(QStringLiteral("cmdSyosai_0"));
    cmdSyosai->setFixedSize(px(975), px(345));
    connect(cmdSyosai, &QPushButton::clicked, this, &frmK010::cmdSyosai_Click);
    lblTotal = new QLabel(QStringLiteral("合計：０Kcal"), page);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setAlignment(Qt::AlignCenter);
    QFont t = lblTotal->font();
    t.setBold(true);
    t.setPointSizeF(9.75);
    lblTotal->setFont(t);
    left->addWidget(cboKijun);
    left->addWidget(cmdSyosai, 0, Qt::AlignHCenter);
    left->addWidget(lblTotal);
    left->addStretch(1);
    bottom->addLayout(left);
    picChart = new BalanceChart(page);
    bottom->addWidget(picChart);
    return bottom;
}

// Copies the dragged column's new width to both titles and every meal grid of the same page, so
// the two sides stay alike. Dragging column 1 over the right side of the plan page also changes
// column 1 on the left; the check page keeps its own widths.
void frmK010::onTitleResized(bool plan, FlexGrid* title, int col)
{
    const int width = title->ColWidth(col);
    if (plan) {
        for (auto* g : grdTitle1) g->setColWidth(col, width);
        for (auto* g : grdKondate1) g->setColWidth(col, width);
    } else {
        for (auto* g : grdTitle2) g->setColWidth(col, width);
        for (auto* g : grdKondate2) g->setColWidth(col, width);
    }
}

// Catches the mouse release on the four tab labels and reports it as handled, so the label does
// not see it. Everything else, including the press on a tab, goes on to the base class.
bool frmK010::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int t = 0; t < 4; ++t)
            if (watched == lblKonTab[size_t(t)]) {
                lblKonTab_Click(int16_t(t));
                return true;
            }
    }
    return RyoriTabWindow::eventFilter(watched, event);
}

// Takes 0 to 4 and gives null for any other index, so callers have to test the result.
FlexGrid* frmK010::planGrid(int index) const
{
    return index >= 0 && index < 5 ? grdKondate1[size_t(index)] : nullptr;
}

// Takes 0 to 5, one more than planGrid, because the check page has the eating-out grid at index 5;
// any other index gives null.
FlexGrid* frmK010::checkGrid(int index) const
{
    return index >= 0 && index < 6 ? grdKondate2[size_t(index)] : nullptr;
}

frmCal* frmK010::calendar() const { return EvtCalender.data(); }

// Finds an open sub-window by its object name, ignoring case, and gives null if none matches. The
// calendar is not in this list; calendar() returns it.
QWidget* frmK010::subWindow(const QString& formName) const
{
    // Holds the addresses of the members, so each call sees what they point to now. A new kind of
    // sub-window can be found by name only once it is added here.
    const QPointer<QWidget>* refs[] = {&EvtKondtSyu,     &EvtKikanSet, &EvtTblAdvice, &EvtSettei,
                                       &EvtGaisyokuList, &EvtSetNin,   &EvtSetKijun,  &EvtSetShoku,
                                       &EvtRycard,       &EvtShokuCard};
    // A QPointer turns null when its window is destroyed, so the null test must come before the
    // name is read.
    for (const auto* r : refs)
        if (*r && (*r)->objectName().compare(formName, Qt::CaseInsensitive) == 0) return *r;
    return nullptr;
}

}  // namespace recipebook::menutable
