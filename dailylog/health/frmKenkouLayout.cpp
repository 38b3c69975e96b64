/*
 * Sets up the widgets of the health view and ties their signals to the methods that do the work.
 * The constructor makes menus and tool strip first, then the person's combo, the tab bar and a
 * stack of five pages in the order of the tabs; person and tab are connected at the end. Menu
 * entries and tool icons lead to the same card commands, the icons, help and end aside, behind a
 * check that a person is chosen. On the card pages m_filling keeps fills made by code apart from
 * the user's moves. DnaviBar paints the navigator's gauge from one number.
 */
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QEnterEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basFixed.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/frmCardMemo.h"
#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/ui/BevelToolButton.h"
#include "common/ui/SkinToolStrip.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/app/NikkaToolStrip.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/app/frmDateJump.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "dailylog/health/KenkouMessages.h"
#include "dailylog/health/KenkouValueTaker.h"
#include "dailylog/health/basKenkouCards.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/health/frmKenkouDialogs.h"
#include "dailylog/health/frmKenkouParts.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace dailylog::health {

using namespace frmKenkou_parts;

// ---- the navigator's bar ---------------------------------------------------------------------

DnaviBar::DnaviBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picG"));
    setMinimumSize(185, 21);
}

// Takes the bar's length in units, of which the widget is 29 wide; a negative number leaves only
// the scale. update() merely asks for a repaint, so several calls in a row can end in one
// painting.
void DnaviBar::setBar(int units)
{
    m_bar = units;
    update();
}

void DnaviBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const double unit = width() / 29.0;
    // Boxes are painted from the left edge, widest first, so each narrower one covers the start of
    // the one before. At 20 the turquoise runs to 20 and yellow covers it up to 17, leaving
    // turquoise from 17 to 20. At 29 four colours show, with steps at 17, 21 and 25.
    auto box = [&](int to, const QColor& c) { p.fillRect(QRectF(0, 0, to * unit, height()), c); };
    const int b = m_bar;
    // Red needs exactly 29; from 25 to 28 the bar ends at 25.
    if (b == 29) box(29, QColor(255, 0, 0));
    if (b >= 22) box(std::min(b, 25), QColor(255, 128, 0));
    if (b >= 18) box(std::min(b, 21), QColor(0, 192, 192));
    if (b >= 0) box(std::min(b, 17), QColor(255, 255, 0));
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // One dotted line per unit, drawn over the bar so the divisions stay visible in the coloured
    // part.
    for (int i = 1; i <= 29; ++i) p.drawLine(QPointF(i * unit, 0), QPointF(i * unit, height()));
    p.setPen(QPen(Qt::black, 3));
    // The thick mark stands fixed at ten units, whatever the bar's length.
    p.drawLine(QPointF(10 * unit, 0), QPointF(10 * unit, height()));
}

// ---- construction ----------------------------------------------------------------------------

frmKenkou::frmKenkou(QWidget* parent) : NikkaTabWindow(parent)
{
    setObjectName(QStringLiteral("frmKenkou"));
    setWindowTitle(QStringLiteral("日課（健康）"));
    // The tool strip spans the view from its left edge; the rest keeps the usual margins.
    auto* outer = new QVBoxLayout(this);
    const QMargins usual = outer->contentsMargins();
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Menus and tool strip are built before they are placed, because the two builders create
    // m_menuBar and picTool. The icons' handlers read cboKenkou at the time of a click, so it does
    // not matter that the combo is made further down.
    buildMenus();
    outer->setMenuBar(m_menuBar);
    buildToolBar();
    outer->addWidget(picTool);
    new common::ui::SkinBackTiles(this, picTool);
    auto* root = new QVBoxLayout;
    root->setContentsMargins(usual);
    outer->addLayout(root, 1);

    auto* head = new QHBoxLayout;
    imgFamily = label(this, QStringLiteral("imgFamily"));
    imgFamily->setFixedSize(21, 21);
    imgFamily->setFrameShape(QFrame::Box);
    head->addWidget(imgFamily);
    cboKenkou = new QComboBox(this);
    cboKenkou->setObjectName(QStringLiteral("cboKenkou"));
    cboKenkou->setMinimumWidth(160);
    head->addWidget(cboKenkou);
    head->addWidget(label(this, QStringLiteral("lbl_0"), QStringLiteral("さんの健康データ")));
    head->addWidget(
        label(this, QStringLiteral("lbl_1"), QStringLiteral("(名前を選択しないと入力できません)")));
    head->addStretch();
    cmdDateJump = button(this, QStringLiteral("cmdDateJump"), QStringLiteral("JUMP"));
    cmdToday = button(this, QStringLiteral("cmdToday"), QStringLiteral("今月"));
    head->addWidget(cmdDateJump);
    head->addWidget(cmdToday);
    cmdDateJump->hide();
    cmdToday->hide();
    root->addLayout(head);

    tabKenkou = new QTabBar(this);
    tabKenkou->setObjectName(QStringLiteral("tabKenkou"));
    for (const char* c : kTabCaptions) tabKenkou->addTab(QString::fromUtf8(c));
    root->addWidget(tabKenkou);
    // The pages go in in the order of the tabs, so a tab's index is also its page's index. The
    // drafts count on it: card type 211 less 208 is page 3, the history, and 212 gives page 4, the
    // check.
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(buildDayPage());
    m_pages->addWidget(buildMonthPage());
    m_pages->addWidget(buildYearPage());
    m_pages->addWidget(buildKirokuPage());
    m_pages->addWidget(buildSindanPage());
    root->addWidget(m_pages, 1);
    // Pages 1 to 4 are told to ignore their own size hints, so the day page alone decides the
    // least size of the stack. Otherwise the largest page would press its size on the window even
    // while hidden.
    for (int i = 1; i < m_pages->count(); ++i)
        m_pages->widget(i)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    ComFamily = new platform::familyctl::ComFamily(this);
    timDiet = new QTimer(this);
    timDiet->setObjectName(QStringLiteral("timDiet"));
    timDiet->setInterval(700);
    connect(timDiet, &QTimer::timeout, this, &frmKenkou::timDiet_Timer);

    // activated answers only the user's choice, so code that sets the combo must call
    // onPersonChosen itself, as SubOpenDraft does. currentChanged of the tab bar also answers
    // setCurrentIndex. It is connected this late because the first addTab already emits it, at a
    // time when the pages do not exist yet.
    connect(cboKenkou, QOverload<int>::of(&QComboBox::activated), this, &frmKenkou::onPersonChosen);
    connect(tabKenkou, &QTabBar::currentChanged, this, &frmKenkou::onTabChanged);
    connect(cmdDateJump, &QPushButton::clicked, this, &frmKenkou::cmdDateJump_Click);
    connect(cmdToday, &QPushButton::clicked, this, &frmKenkou::cmdToday_Click);
}

frmKenkou::~frmKenkou() = default;

namespace {

// The picture of tool icon index (40 x 36): the daily log's own where its views share the
// command, drawn here for the card commands, the graph and the page pair.
QPixmap FncHealthToolPicture(int index)
{
    // Shared commands return at once; the others go on to the drawing below. An index without a
    // case yields the empty transparent picture.
    switch (index) {
        case 5:
            return NikkaToolStrip::FncToolPicture(ToolPicture::Print);
        case 6:
            return NikkaToolStrip::FncToolPicture(ToolPicture::Settings);
        case 7:
            return NikkaToolStrip::FncToolPicture(ToolPicture::Help);
        case 8:
            return NikkaToolStrip::FncToolPicture(ToolPicture::End);
        case 9:
            return NikkaToolStrip::FncToolPicture(ToolPicture::Search);
        default:
            break;
    }
    QPixmap pm(40, 36);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(40, 60, 110);
    p.setPen(QPen(ink, 2));
    // Draws the sheet shared by the card icons: ground colour, frame and three thin lines at
    // heights 11, 15 and 19. It puts the 2-pixel pen back at the end so the thin one does not
    // carry over.
    const auto card = [&](const QColor& ground) {
        p.setBrush(ground);
        p.drawRoundedRect(QRectF(6, 4, 24, 28), 2, 2);
        p.setPen(QPen(ink, 1));
        for (int y = 11; y <= 19; y += 4) p.drawLine(10, y, 26, y);
        p.setPen(QPen(ink, 2));
    };
    switch (index) {
        case 0:  // a new card: a blank card with a plus
            card(Qt::white);
            p.setPen(QPen(QColor(30, 140, 60), 3));
            p.drawLine(28, 22, 28, 34);
            p.drawLine(22, 28, 34, 28);
            break;
        case 1:  // add-save: a card with an arrow into it
            card(QColor(235, 245, 255));
            p.setPen(QPen(QColor(30, 110, 210), 3));
            p.drawLine(29, 16, 29, 32);
            p.drawLine(24, 27, 29, 32);
            p.drawLine(34, 27, 29, 32);
            break;
        case 2:  // overwrite-save: a card and a pencil over it
            card(QColor(255, 250, 225));
            p.setPen(QPen(QColor(200, 120, 30), 4));
            p.drawLine(20, 32, 34, 18);
            break;
        case 3:  // delete: a card crossed out
            card(Qt::white);
            p.setPen(QPen(QColor(200, 40, 40), 3));
            p.drawLine(22, 22, 34, 34);
            p.drawLine(34, 22, 22, 34);
            break;
        case 4:  // the graph: axes and a rising line
            p.drawLine(6, 4, 6, 31);
            p.drawLine(6, 31, 35, 31);
            p.setPen(QPen(QColor(200, 60, 60), 2));
            p.drawPolyline(
                QPolygonF({QPointF(9, 26), QPointF(16, 18), QPointF(23, 22), QPointF(32, 8)}));
            break;
        case 10:  // the page pair: two pages side by side
        case 11:  // its left half: the previous check
        case 12:  // its right half: the next check
            // The three pictures share their geometry and differ only in the ground of one half,
            // so exchanging the icons under the pointer looks like a half lighting up. Index 11
            // lights the left, 12 the right, 10 neither.
            for (int half = 0; half < 2; ++half) {
                const bool lit = (index == 11 && half == 0) || (index == 12 && half == 1);
                p.setBrush(lit ? QColor(255, 230, 150) : QColor(Qt::white));
                p.drawRect(QRectF(3 + half * 18, 6, 16, 24));
                p.setPen(QPen(ink, 2));
            }
            p.setBrush(ink);
            p.drawPolygon(QPolygonF({QPointF(13, 13), QPointF(7, 18), QPointF(13, 23)}));
            p.drawPolygon(QPolygonF({QPointF(27, 13), QPointF(33, 18), QPointF(27, 23)}));
            break;
        default:
            break;
    }
    return pm;
}

}  // namespace

void frmKenkou::buildToolBar()
{
    // Thirteen icons and the faded twins of overwrite and delete, all on the skin's strip; the
    // tab decides which stand in its slots (SubSetToolIcons); until then they stand at its left.
    picTool = new common::ui::SkinToolStrip(std::vector<int>(15, 0),
                                            QStringLiteral("imgToolIcon_%1"), this);
    for (size_t i = 0; i < imgToolIcon.size(); ++i) {
        picTool->setIconPicture(int(i), FncHealthToolPicture(int(i)),
                                QString::fromUtf8(kToolCaptions[i]));
        imgToolIcon[i] = picTool->icon(int(i));
    }
    for (size_t i : {size_t(2), size_t(3)}) {
        // The twin of overwrite (2) sits at strip index 13, that of delete (3) at 14, behind the
        // thirteen real icons.
        const int index = i == 2 ? 13 : 14;
        // The faded picture, standing in for a command that cannot run yet; it reacts to nothing.
        picTool->setIconPicture(index,
                                QIcon(FncHealthToolPicture(int(i))).pixmap(40, 36, QIcon::Disabled),
                                QString::fromUtf8(kToolCaptions[i]));
        common::ui::BevelToolButton* twin = picTool->icon(index);
        // Replaces the running name the strip gave it, so the twin carries the number of the icon
        // it stands for: imgToolIconF_2 and imgToolIconF_3.
        twin->setObjectName(QStringLiteral("imgToolIconF_%1").arg(i));
        twin->setAttribute(Qt::WA_TransparentForMouseEvents);
        imgToolIconF[i] = twin;
    }
    // The page pair's neutral picture and its two lit halves stand in one slot; the pointer
    // over a half shows that half lit (eventFilter), another icon or the bare strip the neutral.
    picTool->setMouseTracking(true);
    // The strip is watched as well as its icons; otherwise moving from the pair onto bare ground
    // would leave a half lit.
    picTool->installEventFilter(this);
    for (size_t i = 0; i < imgToolIcon.size(); ++i) {
        imgToolIcon[i]->installEventFilter(this);
        // Without tracking, moves arrive only while a button is held. The pair needs them to
        // follow the pointer from one half to the other; for the other icons entering is enough.
        if (i >= 10) imgToolIcon[i]->setMouseTracking(true);
    }
    // Wraps a command so that it does nothing while no person is chosen: an empty name or an entry
    // with the data -1. The combo is read at the click, not when the connection is made, and the
    // command is copied into the wrapper.
    auto guarded = [this](auto fn) {
        return [this, fn] {
            if (platform::vb::Trim(cboKenkou->currentText()).isEmpty()) return;
            if (cboKenkou->currentData().toInt() == -1) return;
            fn();
        };
    };
    connect(imgToolIcon[0], &QAbstractButton::clicked, this, guarded([this] { SubNewCard(); }));
    connect(imgToolIcon[1], &QAbstractButton::clicked, this, guarded([this] { SubSaveCard(0); }));
    connect(imgToolIcon[2], &QAbstractButton::clicked, this, guarded([this] { SubSaveCard(1); }));
    connect(imgToolIcon[3], &QAbstractButton::clicked, this, guarded([this] { SubDeleteCard(); }));
    connect(imgToolIcon[4], &QAbstractButton::clicked, this, guarded([this] { SubShowGraph(); }));
    connect(imgToolIcon[5], &QAbstractButton::clicked, this, guarded([this] { SubShowPrint(); }));
    connect(imgToolIcon[6], &QAbstractButton::clicked, this, guarded([this] { SubShowKset(); }));
    // Help and, next, ending the daily log need no person, so they are connected without the
    // wrapper.
    connect(imgToolIcon[7], &QAbstractButton::clicked, this,
            [this] { common::basApiOld::SubShowHelp(this); });
    connect(imgToolIcon[8], &QAbstractButton::clicked, this, &frmKenkou::SubEndNikka);
    connect(imgToolIcon[9], &QAbstractButton::clicked, this,
            guarded([this] { SubShowSindanList(); }));
    // Icon 10, the neutral picture, gets no click of its own: pointing at it already exchanges it
    // for one of the halves, and that half takes the click.
    connect(imgToolIcon[11], &QAbstractButton::clicked, this,
            guarded([this] { SubSindanPage(0); }));
    connect(imgToolIcon[12], &QAbstractButton::clicked, this,
            guarded([this] { SubSindanPage(1); }));
}

bool frmKenkou::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Everything but entering and moving goes straight on, as does what arises while the pair is
    // being exchanged: hiding and showing icons under the pointer can raise new enter events,
    // which would start the exchange anew.
    if ((type != QEvent::Enter && type != QEvent::MouseMove) || m_pairSwitching)
        return NikkaTabWindow::eventFilter(watched, event);
    QPointF at;
    if (type == QEvent::Enter) {
        at = static_cast<QEnterEvent*>(event)->position();
    } else {
        const auto* move = static_cast<QMouseEvent*>(event);
        // A held button keeps the icon it went down on.
        if (move->buttons() != Qt::NoButton) return NikkaTabWindow::eventFilter(watched, event);
        at = move->position();
    }
    // The strip's own ground: a move an icon passes on to the strip is the icon's.
    if (watched == picTool && !picTool->childAt(at.toPoint())) {
        // mToolIdx tells where the pointer was last: 10 for the pair with a half lit, another
        // number for that icon, -1 for bare ground. Only a move away from 10 has anything to put
        // back.
        if (mToolIdx == 10) SubPagePairNeutral();
        mToolIdx = -1;
    }
    for (size_t i = 0; i < imgToolIcon.size(); ++i) {
        // Hidden icons are passed over, among them the parts of the pair not in use. The icons of
        // the pair report to SubPagePairHover with the pointer's x; another icon ends the lighting
        // and becomes the current one.
        if (watched != imgToolIcon[i] || imgToolIcon[i]->isHidden()) continue;
        if (i >= 10) {
            SubPagePairHover(i, at.x());
        } else {
            if (mToolIdx == 10) SubPagePairNeutral();
            mToolIdx = int(i);
        }
    }
    return NikkaTabWindow::eventFilter(watched, event);
}

void frmKenkou::SubPagePairHover(size_t index, qreal x)
{
    // The left half runs to the middle of the icon, inclusive.
    const bool left = x <= imgToolIcon[index]->width() / 2.0;
    // The half in question is lit already. Without this return each move would hide and show the
    // icons again.
    if ((index == 11 && left) || (index == 12 && !left)) return;
    // With an icon 40 wide, x = 20 lights the left half (11) and x = 21 the right (12), whichever
    // of the three icons reported the move.
    QAbstractButton* lit = imgToolIcon[left ? 11 : 12];
    // Makes eventFilter pass over events caused by the exchange; the old value comes back by
    // itself when the function ends.
    const QScopedValueRollback switching(m_pairSwitching, true);
    imgToolIcon[left ? 12 : 11]->hide();
    imgToolIcon[10]->hide();
    lit->show();
    lit->raise();
    mToolIdx = 10;
}

// Puts the unlit picture back. The early return matters on tabs without the pair, where showing
// icon 10 would add it to the strip. mToolIdx is left alone; the caller sets it.
void frmKenkou::SubPagePairNeutral()
{
    // Only while the pair is on the strip (the health check tab).
    if (imgToolIcon[11]->isHidden() && imgToolIcon[12]->isHidden()) return;
    const QScopedValueRollback switching(m_pairSwitching, true);
    imgToolIcon[11]->hide();
    imgToolIcon[12]->hide();
    imgToolIcon[10]->show();
}

void frmKenkou::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu* data = m_menuBar->addMenu(QStringLiteral("健康"));
    data->setObjectName(QStringLiteral("mnuData"));
    // Separators count as entries, so the numbers used in the connections below are positions in
    // this list: 0 is the graph, 4 the new card, 11 the end. An entry put in between shifts those
    // that follow.
    const std::array<const char*, 12> items = {
        "グラフ表示", "-", "健康診断の検索", "-", "新規", "追加保存", "上書保存",
        "削除",       "-", "印刷",           "-", "終了"};
    for (size_t i = 0; i < items.size(); ++i) {
        const QString t = QString::fromUtf8(items[i]);
        mnuData[i] = t == QLatin1String("-") ? data->addSeparator() : data->addAction(t);
        mnuData[i]->setObjectName(QStringLiteral("mnuData_%1").arg(i));
    }
    connect(mnuData[0], &QAction::triggered, this, &frmKenkou::SubShowGraph);
    connect(mnuData[2], &QAction::triggered, this, &frmKenkou::SubShowSindanList);
    connect(mnuData[4], &QAction::triggered, this, &frmKenkou::SubNewCard);
    // triggered passes on a bool; the lambda drops it and hands over the wanted mode, 0 to add and
    // 1 to overwrite.
    connect(mnuData[5], &QAction::triggered, this, [this] { SubSaveCard(0); });
    connect(mnuData[6], &QAction::triggered, this, [this] { SubSaveCard(1); });
    connect(mnuData[7], &QAction::triggered, this, &frmKenkou::SubDeleteCard);
    connect(mnuData[9], &QAction::triggered, this, &frmKenkou::SubShowPrint);
    connect(mnuData[11], &QAction::triggered, this, &frmKenkou::SubEndNikka);
    // Kept as a member, unlike the other menus, so it can be reached after construction.
    mnuPageMenu = m_menuBar->addMenu(QStringLiteral("ページ送り"));
    mnuPageMenu->setObjectName(QStringLiteral("mnuPage"));
    QAction* prev = mnuPageMenu->addAction(QStringLiteral("前データ表示"));
    prev->setObjectName(QStringLiteral("mnuPage_0"));
    QAction* next = mnuPageMenu->addAction(QStringLiteral("次データ表示"));
    next->setObjectName(QStringLiteral("mnuPage_1"));
    // 0 goes to the previous check, 1 to the next, as with the halves of the page pair.
    connect(prev, &QAction::triggered, this, [this] { SubSindanPage(0); });
    connect(next, &QAction::triggered, this, [this] { SubSindanPage(1); });
    QMenu* tool = m_menuBar->addMenu(QStringLiteral("設定"));
    tool->setObjectName(QStringLiteral("mnuTool"));
    QAction* meyas = tool->addAction(QStringLiteral("めやす設定"));
    meyas->setObjectName(QStringLiteral("mnuTool_0"));
    QAction* diet = tool->addAction(QStringLiteral("ダイエットナビ設定"));
    diet->setObjectName(QStringLiteral("mnuTool_1"));
    connect(meyas, &QAction::triggered, this, &frmKenkou::SubShowMeyas);
    connect(diet, &QAction::triggered, this, &frmKenkou::SubShowSetDiet);
    QMenu* help = m_menuBar->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* h = help->addAction(QStringLiteral("ヘルプ"));
    h->setObjectName(QStringLiteral("mnuHelp_0"));
    connect(h, &QAction::triggered, this, [this] { common::basApiOld::SubShowHelp(this); });
}

// ---- pages -----------------------------------------------------------------------------------

QWidget* frmKenkou::buildDayPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QGridLayout(page);
    // Narrow side margins: the grid's nine columns and the navigator beside it take the page's
    // width at the main window's standard size.
    const QMargins margins = lay->contentsMargins();
    lay->setContentsMargins(4, margins.top(), 4, margins.bottom());
    auto* nav = new QHBoxLayout;
    lblDate1[0] = label(page, QStringLiteral("lblDate1_0"));
    lblDate1[1] = label(page, QStringLiteral("lblDate1_1"));
    btnYear1[0] = button(page, QStringLiteral("btnYear1_0"), QStringLiteral("<"));
    btnYear1[1] = button(page, QStringLiteral("btnYear1_1"), QStringLiteral(">"));
    btnMonth1[0] = button(page, QStringLiteral("btnMonth1_0"), QStringLiteral("<"));
    btnMonth1[1] = button(page, QStringLiteral("btnMonth1_1"), QStringLiteral(">"));
    lblDHi = label(page, QStringLiteral("lblDHi"));
    // Arrows as narrow as their sign: at the usual button width the page would not fit the main
    // window's default width.
    for (QPushButton* arrow : {btnYear1[0], btnYear1[1], btnMonth1[0], btnMonth1[1]})
        arrow->setMaximumWidth(32);
    nav->addWidget(btnYear1[0]);
    nav->addWidget(lblDate1[0]);
    nav->addWidget(btnYear1[1]);
    nav->addWidget(btnMonth1[0]);
    nav->addWidget(lblDate1[1]);
    nav->addWidget(btnMonth1[1]);
    nav->addWidget(lblDHi);
    nav->addStretch();
    cmdCalcKcal =
        button(page, QStringLiteral("cmdCalcKcal"), QStringLiteral("料理献立のｶﾛﾘｰを読込"));
    nav->addWidget(cmdCalcKcal);
    lay->addLayout(nav, 0, 0);
    grdDay = new FlexGrid(page);
    grdDay->setObjectName(QStringLiteral("grdDay"));
    lay->addWidget(grdDay, 1, 0);
    // pageDay takes a step in years and a step in months; each arrow moves just one of them by
    // one.
    connect(btnYear1[0], &QPushButton::clicked, this, [this] { pageDay(-1, 0); });
    connect(btnYear1[1], &QPushButton::clicked, this, [this] { pageDay(1, 0); });
    connect(btnMonth1[0], &QPushButton::clicked, this, [this] { pageDay(0, -1); });
    connect(btnMonth1[1], &QPushButton::clicked, this, [this] { pageDay(0, 1); });

    auto* side = new QVBoxLayout;
    lblDietChk = button(page, QStringLiteral("lblDietChk"), QStringLiteral("ダイエットナビ"));
    // Checkable, so the button holds the navigator's on or off state by itself. clicked comes
    // after the toggle, and setChecked in code does not emit it, so code that switches the
    // navigator has to call onDietCheck itself if it wants its effect.
    lblDietChk->setCheckable(true);
    side->addWidget(lblDietChk);
    lblDiet = label(page, QStringLiteral("lblDiet"));
    side->addWidget(lblDiet);
    // The labels are made in one loop but placed apart: 1 and 2 go above the bar, while 0, the
    // heading of the advice, goes below its scale.
    for (size_t i = 0; i < lblDnavi.size(); ++i)
        lblDnavi[i] = label(page, QStringLiteral("lblDnavi_%1").arg(i));
    lblDnavi[0]->setText(QStringLiteral("今日のおすすめカロリー消費法"));
    side->addWidget(lblDnavi[1]);
    side->addWidget(lblDnavi[2]);
    picG = new DnaviBar(page);
    side->addWidget(picG);
    auto* scale = new QHBoxLayout;
    scale->addWidget(label(page, QStringLiteral("lblD_0"), QStringLiteral("50%")));
    scale->addWidget(label(page, QStringLiteral("lblD_1"), QStringLiteral("標準100％")));
    scale->addWidget(label(page, QStringLiteral("lblD_2"), QStringLiteral("150%")));
    side->addLayout(scale);
    side->addWidget(lblDnavi[0]);
    auto* advice = new QHBoxLayout;
    picDnavi = label(page, QStringLiteral("picDnavi_0"));
    picDnavi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Its text takes four lines; a taller box would make the page taller than the main window.
    picDnavi->setMinimumSize(120, 72);
    picDnavi->setStyleSheet(QStringLiteral("background-color: white;"));
    imgDiet = label(page, QStringLiteral("imgDiet"));
    imgDiet->setFixedSize(61, 63);
    advice->addWidget(picDnavi, 1);
    advice->addWidget(imgDiet);
    side->addLayout(advice);
    cmdKcalList = button(page, QStringLiteral("cmdKcalList"), QStringLiteral("カロリー消費一覧"));
    side->addWidget(cmdKcalList);
    side->addStretch();
    lay->addLayout(side, 1, 1);
    connect(lblDietChk, &QPushButton::clicked, this, &frmKenkou::onDietCheck);
    connect(cmdKcalList, &QPushButton::clicked, this, &frmKenkou::cmdKcalList_Click);
    connect(cmdCalcKcal, &QPushButton::clicked, this, &frmKenkou::cmdCalcKcal_Click);

    // The column count comes before SubDayGridWidth, which sets widths and headings up to column
    // 8.
    grdDay->setCols(9);
    grdDay->setFixedRows(1);
    grdDay->setFixedCols(1);
    grdDay->setEditable(platform::flexgrid::flexEDKbdMouse);
    SubDayGridWidth();
    numberCells(grdDay);
    // Setting cancel keeps the editor shut: column 0 and 選択 in column 8 cannot be typed into,
    // columns 1 to 7 can.
    connect(grdDay, &FlexGrid::BeforeEdit, this,
            [](int, int col, bool& cancel) { cancel = col == 8 || col < 1; });
    connect(grdDay, &FlexGrid::AfterEdit, this, &frmKenkou::onDayEdit);
    connect(grdDay, &FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) { onDayCellMoved(oldRow, newRow); });
    connect(grdDay, &FlexGrid::Click, this, [this] { openCellEditor(grdDay, grdDay->Col()); });
    return page;
}

void frmKenkou::SubDayGridWidth()
{
    grdDay->setRowHeightMin(280);
    grdDay->setColWidth(0, 700);
    for (int c = 1; c <= 7; ++c) grdDay->setColWidth(c, 800);
    grdDay->setColWidth(8, 500);
    // The grid keeps the width of its nine columns and its upright scroll bar; the diet
    // navigator beside it takes what is left of the page.
    int columns = 0;
    // Read back with columnWidth, because the least width below is in pixels while setColWidth
    // takes the grid's own unit. The frame counts twice, once for each side.
    for (int c = 0; c < 9; ++c) columns += grdDay->columnWidth(c);
    grdDay->setMinimumWidth(columns + 2 * grdDay->frameWidth() +
                            grdDay->verticalScrollBar()->sizeHint().width());
    const std::array<const char*, 9> heads = {
        "", "体重", "体温", "最高血圧", "最低血圧", "体脂肪率", "脈拍", "カロリー", "選択"};
    for (int c = 0; c < 9; ++c) {
        grdDay->setTextMatrix(0, c, QString::fromUtf8(heads[size_t(c)]));
        // Column 0 is left out here and set to the left after the loop.
        if (c > 0) grdDay->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
    }
    grdDay->setColAlignment(0, platform::flexgrid::flexAlignLeftCenter);
}

QWidget* frmKenkou::buildMonthPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    auto* nav = new QHBoxLayout;
    btnYear[0] = button(page, QStringLiteral("btnYear_0"), QStringLiteral("<"));
    lblDate2 = label(page, QStringLiteral("lblDate2_0"));
    btnYear[1] = button(page, QStringLiteral("btnYear_1"), QStringLiteral(">"));
    lblMTuki = label(page, QStringLiteral("lblMTuki"));
    nav->addWidget(btnYear[0]);
    nav->addWidget(lblDate2);
    nav->addWidget(btnYear[1]);
    nav->addWidget(lblMTuki);
    nav->addStretch();
    lay->addLayout(nav);
    grdMonth = new FlexGrid(page);
    grdMonth->setObjectName(QStringLiteral("grdMonth"));
    // Thirteen rows: the heading and the twelve months, so a row's number is the month's number.
    setupMeasureGrid(grdMonth, 13);
    // The number is padded to two places, so 1月 to 9月 line up with 10月.
    for (int m = 1; m <= 12; ++m) grdMonth->setTextMatrix(m, 0, QStringLiteral("%1月").arg(m, 2));
    lay->addWidget(grdMonth, 1);
    connect(btnYear[0], &QPushButton::clicked, this, [this] { pageMonthYear(-1); });
    connect(btnYear[1], &QPushButton::clicked, this, [this] { pageMonthYear(1); });
    connect(grdMonth, &FlexGrid::AfterEdit, this, &frmKenkou::onMonthEdit);
    connect(grdMonth, &FlexGrid::AfterRowColChange, this, [this](int, int, int row, int col) {
        lblMTuki->setText(QString::number(row) + QStringLiteral("月"));
        openCellEditor(grdMonth, col);
    });
    // A click on the cell that is already current changes neither row nor column, so the handler
    // above stays silent and the editor is opened here.
    connect(grdMonth, &FlexGrid::Click, this,
            [this] { openCellEditor(grdMonth, grdMonth->Col()); });
    return page;
}

QWidget* frmKenkou::buildYearPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QVBoxLayout(page);
    auto* nav = new QHBoxLayout;
    nav->addWidget(label(page, QStringLiteral("lblN_0"), QStringLiteral("入力開始年度：")));
    lblYStartYear = label(page, QStringLiteral("lblYStartYear"));
    nav->addWidget(lblYStartYear);
    nav->addWidget(label(page, QStringLiteral("lbl_2"), QStringLiteral("年")));
    nav->addStretch();
    lay->addLayout(nav);
    grdYear = new FlexGrid(page);
    grdYear->setObjectName(QStringLiteral("grdYear"));
    // 101 rows give the heading and room for a hundred years.
    setupMeasureGrid(grdYear, 101);
    lay->addWidget(grdYear, 1);
    connect(grdYear, &FlexGrid::AfterEdit, this, &frmKenkou::onYearEdit);
    connect(grdYear, &FlexGrid::AfterRowColChange, this,
            [this](int, int, int, int col) { openCellEditor(grdYear, col); });
    connect(grdYear, &FlexGrid::Click, this, [this] { openCellEditor(grdYear, grdYear->Col()); });
    return page;
}

QWidget* frmKenkou::buildKirokuPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QGridLayout(page);
    cboKReki = new QComboBox(page);
    cboKReki->setObjectName(QStringLiteral("cboKReki"));
    common::cards::basOrb::SubSetGengoCombo(cboKReki);
    txtKNen = numberBox(page, "txtKNen", 4, false);
    txtKTuki = numberBox(page, "txtKTuki", 2, false);
    txtKHi = numberBox(page, "txtKHi", 2, false);
    txtKAge = numberBox(page, "txtKAge", 3, false);
    txtKMemo = new QPlainTextEdit(page);
    txtKMemo->setObjectName(QStringLiteral("txtKMemo"));
    // 800 fits the caption's 400 full-width characters at two units each.
    common::basApi::SubLimitText(txtKMemo, 800);
    auto* date = new QHBoxLayout;
    date->addWidget(label(page, QStringLiteral("lblK_0"), QStringLiteral("年月日")));
    date->addWidget(cboKReki);
    date->addWidget(txtKNen);
    date->addWidget(label(page, QString(), QStringLiteral("年")));
    date->addWidget(txtKTuki);
    date->addWidget(label(page, QString(), QStringLiteral("月")));
    date->addWidget(txtKHi);
    date->addWidget(label(page, QString(), QStringLiteral("日")));
    date->addWidget(label(page, QStringLiteral("lblK_1"), QStringLiteral("年齢")));
    date->addWidget(txtKAge);
    date->addWidget(label(page, QStringLiteral("lblK_2"), QStringLiteral("歳")));
    date->addStretch();
    // The card's fields stand in one frame above the list.
    auto* card = new QGroupBox(QStringLiteral("記入内容"), page);
    card->setObjectName(QStringLiteral("fraK_0"));
    auto* cardLay = new QGridLayout(card);
    cardLay->addLayout(date, 0, 0, 1, 2);
    auto* memoHead = new QHBoxLayout;
    memoHead->addWidget(label(page, QStringLiteral("lblK_3"), QStringLiteral("メ　モ")));
    memoHead->addWidget(label(page, QStringLiteral("lblK_4"), QStringLiteral("(全角400文字)")));
    memoHead->addStretch();
    cardLay->addLayout(memoHead, 1, 0, 1, 2);
    cardLay->addWidget(txtKMemo, 2, 0, 1, 2);
    lay->addWidget(card, 0, 0, 3, 1);
    grdKiroku = new FlexGrid(page);
    grdKiroku->setObjectName(QStringLiteral("grdKiroku"));
    grdKiroku->setCols(3);
    grdKiroku->setRows(20);
    grdKiroku->setFixedRows(1);
    grdKiroku->setFixedCols(0);
    // The list only shows: changes are made in the card above, and a selection covers the whole
    // row.
    grdKiroku->setEditable(platform::flexgrid::flexEDNone);
    grdKiroku->setSelectionMode(platform::flexgrid::flexSelectionByRow);
    grdKiroku->setColWidth(0, 2200);
    grdKiroku->setColWidth(1, 600);
    grdKiroku->setColWidth(2, 9000);
    grdKiroku->setTextMatrix(0, 0, QStringLiteral("年月日"));
    grdKiroku->setTextMatrix(0, 1, QStringLiteral("年齢"));
    grdKiroku->setTextMatrix(0, 2, QStringLiteral("メ モ"));
    lay->addWidget(grdKiroku, 3, 0);

    // textChanged fires for setText too, so filling the card by code also reaches markChanged,
    // unlike the textEdited connections further down.
    for (QLineEdit* e : {txtKNen, txtKTuki, txtKHi, txtKAge})
        connect(e, &QLineEdit::textChanged, this, &frmKenkou::markChanged);
    connect(txtKMemo, &QPlainTextEdit::textChanged, this, &frmKenkou::markChanged);
    // Captures this and reads the boxes' present contents when it runs. It is handed by value to
    // the handlers below, since this local is gone by the time they are called.
    auto age = [this] { refreshAge(txtKAge, cboKReki, txtKNen, txtKTuki, txtKHi); };
    // A year beyond its era (昭和 70) stays whole however it came, for storing to refuse naming
    // the date: cut to its first digit it would be another year, stored without a word.
    connect(txtKNen, &QLineEdit::textEdited, this, [this] {
        // Moves on once the box holds a number of its full length: with a length of 4, 202 stays
        // and 2024 goes on to the month. textEdited comes only from the user, so filling by code
        // does not move the focus.
        if (holdsNumber(txtKNen) &&
            txtKNen->text().size() >= common::numberbox::FncNumberBoxLength(txtKNen))
            txtKTuki->setFocus();
    });
    // A month or a day above what can be is cut back to its first digit as it is typed; put in
    // at once (a paste, a commit) it is left whole for storing to refuse naming the date: its
    // first digit would be another date.
    common::cards::basOrb::SubOnTypedKey(txtKTuki, [this](const QString&) {
        // Checked first, then measured. 13 is cut to 1, which is shorter than the box's two
        // places, so the focus stays for a second digit; 12 passes and leads on to the day.
        common::cards::basOrb::SubChkMonthInput(txtKTuki);
        if (holdsNumber(txtKTuki) &&
            txtKTuki->text().size() >= common::numberbox::FncNumberBoxLength(txtKTuki))
            txtKHi->setFocus();
    });
    common::cards::basOrb::SubOnTypedKey(txtKHi, [this](const QString&) {
        // The last possible day hangs on the month and the leap year, so era, year and month go in
        // with the day.
        common::cards::basOrb::SubChkDayInput(cboKReki->currentIndex(), txtKNen->text(),
                                              txtKTuki->text(), txtKHi);
    });
    // A connection of its own beside the key check above, so that a pasted or committed day brings
    // the age up to date too.
    connect(txtKHi, &QLineEdit::textEdited, this, age);
    for (QLineEdit* e : {txtKNen, txtKTuki, txtKHi})
        connect(e, &QLineEdit::editingFinished, this, [e, age] {
            if (holdsNoNumber(e)) return;  // kept for correcting, never emptied as 0
            // Reading and writing back the number drops leading zeros, 07 becomes 7, and a 0
            // becomes an empty box. The age follows, as the date may have changed.
            const int v = int(boxNumber(e));
            e->setText(v != 0 ? QString::number(v) : QString());
            age();
        });
    // activated answers the user's choice only, so setting the era by code does not run
    // onEraChanged.
    connect(cboKReki, QOverload<int>::of(&QComboBox::activated), this,
            [this] { onEraChanged(cboKReki, txtKNen, txtKTuki, txtKHi); });
    connect(grdKiroku, &FlexGrid::BeforeRowColChange, this,
            [this](int oldRow, int, int newRow, int, bool& cancel) {
                // Moves along a row keep the card, and rows changed while the list is being filled
                // are no choice of the user.
                if (m_filling || oldRow == newRow) return;
                // A result of 9 calls the move off, so the list stays on the row whose card is in
                // view. The check has to happen before the move, because the handler after it
                // brings in the new row's card.
                if (FncCardCheck() == 9) cancel = true;
            });
    connect(grdKiroku, &FlexGrid::AfterRowColChange, this,
            [this](int oldRow, int, int newRow, int) {
                if (!m_filling && oldRow != newRow) onKirokuRowChanged(newRow);
            });
    return page;
}

QWidget* frmKenkou::buildSindanPage()
{
    auto* page = new QWidget(this);
    auto* lay = new QGridLayout(page);
    auto text = [](QWidget* parent, const char* caption) {
        return label(parent, QString(), QString::fromUtf8(caption));
    };
    // The measurements stand in framed groups, each box followed by its unit.
    auto frame = [page](const char* caption) {
        auto* f = new QGroupBox(QString::fromUtf8(caption), page);
        auto* g = new QGridLayout(f);
        // Tight rows, so that all frames fit on the page at the window's size.
        g->setContentsMargins(6, 2, 6, 2);
        g->setVerticalSpacing(1);
        return f;
    };
    // The cast holds because frame gives its boxes a QGridLayout; it must not be used on a group
    // box made elsewhere.
    auto grid = [](QGroupBox* f) { return static_cast<QGridLayout*>(f->layout()); };
    cboSReki = new QComboBox(page);
    cboSReki->setObjectName(QStringLiteral("cboSReki"));
    common::cards::basOrb::SubSetGengoCombo(cboSReki);
    txtSNen = numberBox(page, "txtSNen", 4, false);
    txtSTuki = numberBox(page, "txtSTuki", 2, false);
    txtSHi = numberBox(page, "txtSHi", 2, false);
    QPushButton* memo = button(page, QStringLiteral("imgSubToolIcon_0"), QStringLiteral("メモ"));
    auto* left = new QVBoxLayout;
    left->setSpacing(2);
    auto* dateRow = new QHBoxLayout;
    // The list's type is written out because labels, combo, boxes and button are different pointer
    // types that would not deduce to one. Its elements are evaluated from left to right, so the
    // labels are also made in reading order.
    for (QWidget* w : std::initializer_list<QWidget*>{text(page, "診断日"), cboSReki, txtSNen,
                                                      text(page, "年"), txtSTuki, text(page, "月"),
                                                      txtSHi, text(page, "日"), memo})
        dateRow->addWidget(w);
    dateRow->addStretch();
    left->addLayout(dateRow);
    txtSAge = numberBox(page, "txtSAge", 3, false);
    txtSSintyo = numberBox(page, "txtSSintyo", 5, true);
    txtSTaijyu = numberBox(page, "txtSTaijyu", 5, true);
    auto* bodyRow = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{
             text(page, "年齢"), txtSAge, text(page, "歳"), text(page, "身長"), txtSSintyo,
             text(page, "cm"), text(page, "体重"), txtSTaijyu, text(page, "Kg")})
        bodyRow->addWidget(w);
    bodyRow->addStretch();
    left->addLayout(bodyRow);

    QGroupBox* eye = frame("視力");
    grid(eye)->addWidget(text(eye, "裸眼"), 0, 0, 1, 4, Qt::AlignHCenter);
    grid(eye)->addWidget(text(eye, "補正"), 0, 4, 1, 4, Qt::AlignHCenter);
    // Each box takes two columns, caption and field: box 0 stands in columns 0 and 1, box 3 in 6
    // and 7. So boxes 0 and 1 fall under 裸眼, 2 and 3 under 補正, with even ones right and odd ones
    // left.
    for (size_t i = 0; i < txtSEye.size(); ++i) {
        txtSEye[i] = numberBox(eye, "", 3, true);
        txtSEye[i]->setObjectName(QStringLiteral("txtSEye_%1").arg(i));
        txtSEye[i]->setAlignment(Qt::AlignLeft);
        grid(eye)->addWidget(text(eye, i % 2 == 0 ? "右" : "左"), 1, int(i) * 2);
        grid(eye)->addWidget(txtSEye[i], 1, int(i) * 2 + 1);
    }
    left->addWidget(eye);

    QGroupBox* urine = frame("尿");
    const std::array<const char*, 4> pee = {"optSPeePh", "optSPeeSg", "optSPeePr", "optSPeeOc"};
    const std::array<const char*, 4> peeCap = {"Ｐｈ", "糖", "蛋白", "潜血"};
    const std::array<const char*, 4> opts = {"－", "±", "＋", "無"};
    for (size_t g = 0; g < pee.size(); ++g) {
        // Each row of the frame has a group of its own, so a choice for 糖 does not undo the one
        // for 蛋白.
        optSPee[g] = new QButtonGroup(page);
        auto* box = new QWidget(urine);
        auto* h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 4; ++i) {
            auto* o = new QRadioButton(QString::fromUtf8(opts[size_t(i)]), box);
            o->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(pee[g])).arg(i));
            // The id is the position in opts, so checkedId gives 0 to 3 in the order －, ±, ＋, 無.
            optSPee[g]->addButton(o, i);
            h->addWidget(o);
        }
        // 無 is the starting choice. idClicked answers clicks, not setChecked, so choosing it here
        // counts as no change.
        optSPee[g]->button(3)->setChecked(true);
        connect(optSPee[g], &QButtonGroup::idClicked, this, &frmKenkou::markChanged);
        grid(urine)->addWidget(text(urine, peeCap[g]), int(g), 0);
        grid(urine)->addWidget(box, int(g), 1);
    }
    left->addWidget(urine);

    // Caption, box and unit of one measurement, side by side in a row of its frame.
    auto measure = [&](QGroupBox* f, int r, int c, const char* caption, QLineEdit* box,
                       const char* unit) {
        grid(f)->addWidget(text(f, caption), r, c);
        // The box was made as a child of the page and moves into the frame here; it stays below
        // the page, so the search for boxes at the end still finds it.
        box->setParent(f);
        grid(f)->addWidget(box, r, c + 1);
        grid(f)->addWidget(text(f, unit), r, c + 2);
    };
    QGroupBox* liver = frame("肝機能");
    txtSGot = numberBox(page, "txtSGot", 3, false);
    txtSGpt = numberBox(page, "txtSGpt", 3, false);
    measure(liver, 0, 0, "ＧＯＴ", txtSGot, "lU/l");
    measure(liver, 0, 3, "ＧＰＴ", txtSGpt, "lU/l");
    left->addWidget(liver);
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    QGroupBox* blood = frame("血液");
    txtSRbc = numberBox(page, "txtSRbc", 3, false);
    txtSWbc = numberBox(page, "txtSWbc", 5, false);
    txtSAllcl = numberBox(page, "txtSAllcl", 3, false);
    txtSHdlcl = numberBox(page, "txtSHdlcl", 3, false);
    txtSBp = numberBox(page, "txtSBp", 4, true);
    txtSBs = numberBox(page, "txtSBs", 4, true);
    txtSNf = numberBox(page, "txtSNf", 4, true);
    txtSUa = numberBox(page, "txtSUa", 4, true);
    measure(blood, 0, 0, "赤血球", txtSRbc, "万/μｌ");
    measure(blood, 1, 0, "白血球", txtSWbc, "μｌ");
    measure(blood, 2, 0, "総ｺﾚｽﾃﾛｰﾙ", txtSAllcl, "ｍｇ/ｄｌ");
    measure(blood, 3, 0, "HDLｺﾚｽﾃﾛｰﾙ", txtSHdlcl, "ｍｇ/ｄｌ");
    measure(blood, 4, 0, "血色素量", txtSBp, "ｇ/ｄｌ");
    measure(blood, 5, 0, "血糖", txtSBs, "ｍｇ/ｄｌ");
    measure(blood, 6, 0, "尿酸", txtSNf, "ｍｇ/ｄｌ");
    measure(blood, 7, 0, "中性脂肪", txtSUa, "ｍｇ/ｄｌ");
    right->addWidget(blood);
    QGroupBox* pressure = frame("血圧");
    txtSKetuatuH = numberBox(page, "txtSKetuatuH", 3, false);
    txtSKetuatuL = numberBox(page, "txtSKetuatuL", 3, false);
    measure(pressure, 0, 0, "最高", txtSKetuatuH, "mmHg");
    measure(pressure, 0, 3, "最低", txtSKetuatuL, "mmHg");
    right->addWidget(pressure);
    right->addStretch();
    lay->addLayout(left, 0, 0);
    lay->addLayout(right, 0, 1);
    const int row = 1;
    // The empty row under both halves takes the spare height, so the frames stay together at the
    // top.
    lay->setRowStretch(row, 1);

    // findChildren also looks inside the frames, so one loop reaches the boxes wherever they
    // stand. It has to come after the last box is made; one added later would change without
    // markChanged.
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textChanged, this, [this, e] {
            // A lone point is no number.
            if (!m_filling && e->text() == QLatin1String(".")) e->clear();
            markChanged();
        });
    connect(txtSWbc, &QLineEdit::textEdited, this, [this] {
        // Five places would take up to 99999, more than a signed 16-bit number holds. 32767 stays;
        // at 32768 the last digit goes again and 3276 is left.
        if (boxNumber(txtSWbc) > 32767) txtSWbc->setText(txtSWbc->text().chopped(1));
    });
    connect(txtSTaijyu, &QLineEdit::returnPressed, this, [this] { txtSEye[0]->setFocus(); });
    auto age = [this] { refreshAge(txtSAge, cboSReki, txtSNen, txtSTuki, txtSHi); };
    // A year beyond its era (昭和 70) stays whole however it came, for storing to refuse naming
    // the date: cut to its first digit it would be another year, stored without a word.
    connect(txtSNen, &QLineEdit::textEdited, this, [this] {
        if (holdsNumber(txtSNen) &&
            txtSNen->text().size() >= common::numberbox::FncNumberBoxLength(txtSNen))
            txtSTuki->setFocus();
    });
    // A month or a day above what can be is cut back to its first digit as it is typed; put in
    // at once (a paste, a commit) it is left whole for storing to refuse naming the date: its
    // first digit would be another date.
    common::cards::basOrb::SubOnTypedKey(txtSTuki, [this](const QString&) {
        common::cards::basOrb::SubChkMonthInput(txtSTuki);
        if (holdsNumber(txtSTuki) &&
            txtSTuki->text().size() >= common::numberbox::FncNumberBoxLength(txtSTuki))
            txtSHi->setFocus();
    });
    common::cards::basOrb::SubOnTypedKey(txtSHi, [this](const QString&) {
        common::cards::basOrb::SubChkDayInput(cboSReki->currentIndex(), txtSNen->text(),
                                              txtSTuki->text(), txtSHi);
    });
    connect(txtSHi, &QLineEdit::textEdited, this, age);
    for (QLineEdit* e : {txtSNen, txtSTuki, txtSHi})
        connect(e, &QLineEdit::editingFinished, this, [e, age] {
            if (holdsNoNumber(e)) return;  // kept for correcting, never emptied as 0
            const int v = int(boxNumber(e));
            e->setText(v != 0 ? QString::number(v) : QString());
            age();
        });
    connect(cboSReki, QOverload<int>::of(&QComboBox::activated), this,
            [this] { onEraChanged(cboSReki, txtSNen, txtSTuki, txtSHi); });
    connect(memo, &QPushButton::clicked, this, [this] {
        // One memo window at a time: a second press only raises the one that is open.
        if (m_memo) {
            m_memo->raise();
            return;
        }
        auto* m = new common::cards::frmCardMemo(window());
        // Closing deletes the window, so m_memo has to read null from then on for the next press
        // to make a new one.
        m->setAttribute(Qt::WA_DeleteOnClose);
        m_memo = m;
        m->show();
    });
    return page;
}

}  // namespace dailylog::health
