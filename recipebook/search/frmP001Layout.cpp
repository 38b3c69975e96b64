/*
 * Builds the search window's controls and arranges them again to fit the window's size and current
 * tab. The constructor creates each control, gives most of them a first place in twips and
 * connects their signals to the handlers that search, select, print or close. SubFormLayout later
 * stretches the tab control and the lists, but reads the sizes of the option frame, count box and
 * buttons back from the widgets, so the numbers in the constructor still decide those. The two
 * lists get no place until SubFormLayout runs.
 */
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QTabWidget>
#include <cmath>

#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basRegist.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/registry/Registry.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/search/SearchLayout.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP001Parts.h"
#include "recipebook/search/frmP006.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook {

using namespace frmP001_parts;

frmP001::frmP001(QWidget* owner) : FoodSearchWindow(owner)
{
    setObjectName(QStringLiteral("frmP001"));
    // Closing leaves the object alive, so the opener's pointer stays valid and the window can be
    // shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // CustomizeWindowHint drops the default title bar buttons; with the title and close hints
    // alone the window has no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(msg::kSearchCaption);
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowBack);
    setPalette(pal);
    setAutoFillBackground(true);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The order fixes the tab indexes that SubFormLayout tests: 0, 1 and 2. The pages stay empty,
    // because the controls are children of the window or of picFrame.
    for (const char* caption : {"料理を検索", "食品を検索", "料理食品を検索"})
        SSTab1->addTab(new QWidget, QString::fromUtf8(caption));
    placeTwips(SSTab1, 120, 90, 7185, 5295);

    // Controls placed on the tab control are the window's own children drawn above it; the
    // tab change decides which of them show, as the tab pages of the design did.
    Label3 = new QLabel(QStringLiteral("料理集"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    placeTwips(Label3, 240, 630, 700, 240);
    cboRyori = new QComboBox(this);
    cboRyori->setObjectName(QStringLiteral("cboRyori"));
    placeTwips(cboRyori, 1080, 570, 1935, 300);

    picFrame = new QWidget(this);
    picFrame->setObjectName(QStringLiteral("picFrame"));
    placeTwips(picFrame, 3240, 570, 3975, 4335);

    // One exclusive group holds the thirteen options of optA, optS and optR, so checking one
    // unchecks whichever was checked before, even across the three arrays.
    auto* group = new QButtonGroup(this);
    auto radio = [this, group](const QString& name, const QString& caption, int left, int top,
                               int width = 1170) {
        auto* r = new QRadioButton(caption, picFrame);
        r->setObjectName(name);
        placeTwips(r, left, top, width, 210);
        group->addButton(r);
        return r;
    };
    // The fridge option's caption is the longest: it takes the rest of the first row.
    optA[0] = radio(QStringLiteral("optA_0"), kGojuon, 60, 0, 780);
    // Slot 1 of optA is never filled and stays null, so code that walks the array must name 0, 2
    // and 3 or test the pointer. The row just fits: this option ends at 840 + 1000 = 1840, the
    // next starts at 1900 and ends at 3940, inside the frame's 3975.
    optA[3] = radio(QStringLiteral("optA_3"), QStringLiteral("予算"), 840, 0, 1000);
    optA[2] = radio(QStringLiteral("optA_2"), QStringLiteral("冷蔵庫チェック"), 1900, 0, 2040);
    // Each food option reaches to the next one or the frame's edge: the design's 1170 twips
    // leave "よく使う食品" without its end in the suite's fonts.
    const int sPlaces[3][3] = {{1230, 0, 1350}, {2610, 0, 1350}, {1230, 210, 2700}};
    // These places overlap the budget and fridge options in the first row and the recipe options
    // in the second, so the food options must not be visible together with those. They start
    // hidden and without captions.
    for (int i = 0; i < 3; ++i) {
        optS[size_t(i)] = radio(QStringLiteral("optS_%1").arg(i), QString(), sPlaces[i][0],
                                sPlaces[i][1], sPlaces[i][2]);
        optS[size_t(i)]->hide();
    }
    // The design's places of the recipe options overlap where two would share one; the
    // window lays its seven places out in rows of three below the kana, budget and fridge
    // options instead.
    for (int i = 0; i < 7; ++i) {
        // Index 5, for example, falls in column 2 of row 1: left 60 + 2 * 1290 = 2640, top 210 +
        // 210 = 420. It ends at 3900, still inside the frame.
        optR[size_t(i)] = radio(QStringLiteral("optR_%1").arg(i), QString(), 60 + (i % 3) * 1290,
                                210 + (i / 3) * 210, 1260);
        optR[size_t(i)]->hide();
    }
    // clicked fires for a user's click but not for setChecked, so code that checks an option must
    // call the handler itself if it wants its effect.
    for (int i : {0, 2, 3})
        connect(optA[size_t(i)], &QRadioButton::clicked, this, [this, i] { onOptA(i); });
    for (int i = 0; i < 3; ++i)
        connect(optS[size_t(i)], &QRadioButton::clicked, this, [this, i] { onOptS(i); });
    for (int i = 0; i < 7; ++i)
        connect(optR[size_t(i)], &QRadioButton::clicked, this, [this, i] { onOptR(i); });

    // A button grid starts without rows and has no headers. With both scroll bars off, its cells
    // must be sized to fit the grid. Tab moves on to the next control instead of from cell to
    // cell, and the grid's events pass through this window's eventFilter first.
    auto buttonGrid = [this](const char* name) {
        auto* g = new FlexGrid(picFrame);
        g->setObjectName(QString::fromLatin1(name));
        g->setFixedRows(0);
        g->setFixedCols(0);
        g->setRows(0);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setTabKeyNavigation(false);
        g->installEventFilter(this);
        return g;
    };
    grdButton2 = buttonGrid("grdButton2");
    // The second grid lies above the first: it ends at 720 + 1695 = 2415, and grdButton1 starts at
    // 2550.
    placeTwips(grdButton2, 300, 720, 3135, 1695);
    grdButton2->hide();
    grdButton1 = buttonGrid("grdButton1");
    placeTwips(grdButton1, 300, 2550, 3135, 1695);
    connect(grdButton1, &FlexGrid::Click, this, &frmP001::onButton1Click);
    connect(grdButton2, &FlexGrid::Click, this, &frmP001::onButton2Click);

    // picYosan, picTime and picZai cover overlapping parts of picFrame. Each starts hidden, and
    // showing one means hiding the others.
    picYosan = new QWidget(picFrame);
    picYosan->setObjectName(QStringLiteral("picYosan"));
    placeTwips(picYosan, 0, 1350, 3915, 2355);
    txtYosan = new QLineEdit(picYosan);
    txtYosan->setObjectName(QStringLiteral("txtYosan_0"));
    // Six characters limit the budget to 999999 yen.
    txtYosan->setMaxLength(6);
    placeTwips(txtYosan, 60, 150, 1035, 345);
    auto* lbl0 = new QLabel(QStringLiteral(" 円までの予算でつくれる料理を"), picYosan);
    lbl0->setObjectName(QStringLiteral("lbl_0"));
    placeTwips(lbl0, 1140, 210, 2700, 240);
    cmdSearchYosan = new QPushButton(QStringLiteral("検索開始"), picYosan);
    cmdSearchYosan->setObjectName(QStringLiteral("cmdSearchYosan"));
    placeTwips(cmdSearchYosan, 1560, 660, 1125, 375);
    const char* notes[][2] = {{"lbl_1", "注意！"},
                              {"lbl_4", "検索結果は、料理カードで登録されている"},
                              {"lbl_2", "人数分での予算と調理時間になります。"}};
    // The rows follow the order of the array, not the numbers in the object names: tops 1260, 1560
    // and 1860.
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(QString::fromUtf8(notes[i][1]), picYosan);
        l->setObjectName(QString::fromLatin1(notes[i][0]));
        placeTwips(l, 60, 1260 + i * 300, 3800, 240);
    }
    picYosan->hide();
    connect(cmdSearchYosan, &QPushButton::clicked, this, &frmP001::onYosanSearch);

    picTime = new QWidget(picFrame);
    picTime->setObjectName(QStringLiteral("picTime"));
    placeTwips(picTime, 750, 1500, 2145, 885);
    lbl3 = new QLabel(QStringLiteral("調理時間"), picTime);
    lbl3->setObjectName(QStringLiteral("lbl_3"));
    placeTwips(lbl3, 240, 0, 1635, 240);
    cboTime = new QComboBox(picTime);
    cboTime->setObjectName(QStringLiteral("cboTime"));
    placeTwips(cboTime, 240, 300, 1635, 300);
    picTime->hide();
    // activated reports a choice made by the user, even of the entry already current, and stays
    // silent while code fills the box or sets its index.
    connect(cboTime, &QComboBox::activated, this, &frmP001::onTimeChosen);

    picZai = new QWidget(picFrame);
    picZai->setObjectName(QStringLiteral("picZai"));
    placeTwips(picZai, 60, 1770, 3855, 1485);
    QPalette grey = picZai->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    picZai->setPalette(grey);
    // A child widget does not paint its palette's window colour by itself; without this the grey
    // would not show.
    picZai->setAutoFillBackground(true);
    auto* lbl5 = new QLabel(QStringLiteral("以下の材料での検索結果"), picZai);
    lbl5->setObjectName(QStringLiteral("lbl_5"));
    placeTwips(lbl5, 60, 120, 3700, 240);
    lstZairyou = new QListWidget(picZai);
    lstZairyou->setObjectName(QStringLiteral("lstZairyou"));
    placeTwips(lstZairyou, 60, 480, 3705, 780);
    picZai->hide();

    fraZaiKensaku = new QGroupBox(QStringLiteral("検索方法"), picFrame);
    fraZaiKensaku->setObjectName(QStringLiteral("fraZaiKensaku"));
    // With fraZaiKensaku as their parent, these two exclude each other without touching the search
    // options in picFrame. OR is checked at the start.
    optAndOrBtn[0] =
        new QRadioButton(QStringLiteral("AND検索(全ての検索食品を含む料理)"), fraZaiKensaku);
    optAndOrBtn[1] =
        new QRadioButton(QStringLiteral("OR検索(いずれかの食品を含む料理)"), fraZaiKensaku);
    optAndOrBtn[0]->setObjectName(QStringLiteral("optAndOr_0"));
    optAndOrBtn[1]->setObjectName(QStringLiteral("optAndOr_1"));
    optAndOrBtn[1]->setChecked(true);
    fraZaiKensaku->hide();

    lstname = new QListWidget(this);
    lstname->setObjectName(QStringLiteral("lstname_2"));
    QPalette red = lstname->palette();
    // The colour constant noted here keeps red in its lowest byte, so 80 is the red part and the
    // text is dark red, not blue.
    red.setColor(QPalette::Text, QColor(0x80, 0, 0));  // &H00000080&
    lstname->setPalette(red);
    lstname->installEventFilter(this);
    // itemClicked answers the mouse; moving through the list with the arrow keys does not reach
    // selectRecipe by this connection.
    connect(lstname, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { selectRecipe(lstname->row(item)); });

    grdList = new FlexGrid(this);
    grdList->setObjectName(QStringLiteral("grdList_0"));
    grdList->setFixedRows(0);
    grdList->setFixedCols(0);
    grdList->setRows(0);
    grdList->setCols(1);
    grdList->setSelectionMode(platform::flexgrid::flexSelectionByRow);
    // Tab leaves the list for the next control instead of stepping through its rows.
    grdList->setTabKeyNavigation(false);
    // Navy, so that the foods of the user's own collections stand out in black.
    QPalette navy = grdList->palette();
    navy.setColor(QPalette::Text, QColor(0, 0, 0x80));
    grdList->setPalette(navy);
    grdList->installEventFilter(this);
    connect(grdList, &FlexGrid::Click, this, &frmP001::onFoodClick);

    for (int i = 0; i < 2; ++i) {
        lblList[size_t(i)] =
            new QLabel(i == 0 ? QStringLiteral("料理") : QStringLiteral("食品"), this);
        lblList[size_t(i)]->setObjectName(QStringLiteral("lblList_%1").arg(i));
        // Both labels get the same place for now; SubFormLayout sets them apart on the tab with
        // two lists.
        placeTwips(lblList[size_t(i)], 180, 600, 1000, 240);
        lblList[size_t(i)]->hide();
    }

    txtKensu = new QLineEdit(this);
    txtKensu->setObjectName(QStringLiteral("txtKensu"));
    txtKensu->setEnabled(false);
    txtKensu->setReadOnly(true);
    txtKensu->setFrame(false);
    placeTwips(txtKensu, 330, 5040, 825, 270);

    cmdEdit[1] = new QPushButton(QStringLiteral("料理一覧印刷"), this);
    cmdEdit[1]->setObjectName(QStringLiteral("cmdEdit_1"));
    placeTwips(cmdEdit[1], 4500, 4920, 1485, 345);
    cmdEdit[0] = new QPushButton(QStringLiteral("閉じる"), this);
    cmdEdit[0]->setObjectName(QStringLiteral("cmdEdit_0"));
    placeTwips(cmdEdit[0], 6030, 4920, 1185, 345);
    connect(cmdEdit[0], &QPushButton::clicked, this, &frmP001::FrmUnload);
    connect(cmdEdit[1], &QPushButton::clicked, this, &frmP001::onPrint);

    // Each raise puts its widget on top of its siblings, so the order counts: the list labels come
    // last and lie above the lists wherever they meet.
    for (QWidget* w : {static_cast<QWidget*>(picFrame), static_cast<QWidget*>(cboRyori),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(lstname),
                       static_cast<QWidget*>(grdList), static_cast<QWidget*>(txtKensu),
                       static_cast<QWidget*>(cmdEdit[0]), static_cast<QWidget*>(cmdEdit[1]),
                       static_cast<QWidget*>(lblList[0]), static_cast<QWidget*>(lblList[1])})
        w->raise();

    // Filling the box while the window loads also changes its index; m_loaded keeps that from
    // clearing the lists.
    connect(cboRyori, &QComboBox::currentIndexChanged, this, [this] {
        if (m_loaded) SubListClearLocal(0);
    });
    // Connected after the tabs are added and the controls exist: adding the first tab already
    // changes the current index, and onTabChanged would otherwise run while the pointers are still
    // null.
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmP001::onTabChanged);
    const QSize least = common::ui::twipsRect(0, 0, kMinWidth, kMinHeight).size();
    setMinimumSize(least);
    resize(least);
}

// Works from the outside in, in twips: first the tab control, then picFrame against its right
// edge, then the lists in the width left over, and last the count box and buttons along the
// bottom. Later steps measure what earlier ones placed, so the order must stay. Sizes are kept at
// 1 or more, so a very small window cannot produce a negative one.
void frmP001::SubFormLayout()
{
    // Stays set until the last line; an early return added in between would leave it set.
    m_layingOut = true;
    const int W = tw(width()), H = tw(height());
    placeTwips(SSTab1, 150, 90, std::max(W - 300, 1), std::max(H - 180, 1));
    // Read back after placing, so what follows uses the rectangle the tab control really has after
    // conversion to pixels.
    const QRect tab = twipsOf(SSTab1);
    const QRect frame = twipsOf(picFrame);
    // With a window width of 7500 the tab control is 7200 wide and the frame starts at 150 + 7200
    // - 3975 - 100 = 3275. The list then runs from 230 and is 3045 wide.
    const int frameLeft = tab.x() + tab.width() - frame.width() - 100;
    placeTwips(picFrame, frameLeft, 570, frame.width(), frame.height());
    const int listLeft = tab.x() + 80;
    const int listWidth = std::max(frameLeft - listLeft, 1);
    const int kensuH = tw(txtKensu->height());
    const int current = currentTab();
    if (current == 0) {
        // The list starts at 990, below cboRyori, which ends at 870. It ends at H - (kensuH + 240)
        // and the count box starts at H - 90 - kensuH - 90, which leaves a gap of 60 at any
        // height.
        const int top = tab.y() + 900;
        // The lists end above the count box below them.
        placeTwips(lstname, listLeft, top, listWidth, std::max(H - top - (kensuH + 240), 1));
    } else if (current == 1) {
        // Starts at 510, across the row of cboRyori, so the grid gains that height when the box is
        // hidden.
        const int top = tab.y() + 420;
        placeTwips(grdList, listLeft, top, listWidth, std::max(H - top - (kensuH + 240), 1));
    } else {
        // Any tab value other than 0 and 1 comes here, where the recipes stand above the foods.
        // With H = 5500 and labels 240 high, the recipe list starts at 690 and is 5500 - 690 -
        // (2660 + 240) = 1910 high; the food label follows at 2610 and the grid at 2950.
        const int lblH = tw(lblList[0]->height());
        const int top = tab.y() + 600;
        placeTwips(lblList[0], 180, top - lblH - 20, 1000, lblH);
        placeTwips(lstname, listLeft, top, listWidth,
                   std::max(H - top - (tab.height() / 2 + lblH), 1));
        // Measured again because the list may have been held to its smallest height; the label and
        // grid below must follow its real lower edge.
        const QRect lst = twipsOf(lstname);
        placeTwips(lblList[1], 180, lst.y() + lst.height() + 10, 1000, lblH);
        const int gridTop = lst.y() + lst.height() + 10 + lblH + 100;
        placeTwips(grdList, listLeft, gridTop, listWidth,
                   std::max(tab.height() / 2 - common::basApi::FncFrameHeight() - 150, 1));
    }
    txtKensu->setVisible(current != 2);
    placeTwips(txtKensu, tab.x() + 80, tab.y() + tab.height() - kensuH - 90, 825, kensuH);
    const QRect close = twipsOf(cmdEdit[0]);
    const int keyTop = tab.y() + tab.height() - close.height() - 100;
    // The close button is set from the right edge and the print button from the close button: at a
    // width of 7500 they start at 6065 and 4480.
    const int closeLeft = tab.x() + tab.width() - close.width() - 100;
    placeTwips(cmdEdit[0], closeLeft, keyTop, close.width(), close.height());
    const QRect print = twipsOf(cmdEdit[1]);
    placeTwips(cmdEdit[1], closeLeft - print.width() - 100, keyTop, print.width(), print.height());
    m_layingOut = false;
}

}  // namespace recipebook
