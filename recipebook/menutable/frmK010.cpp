#include "recipebook/menutable/frmK010.h"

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

#include "common/cards/basMDBFamily.h"
#include "common/cards/CardsData.h"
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
#include "recipebook/cards/frmC010.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/foodcard/frmF010.h"
#include "recipebook/menutable/MenuMessages.h"
#include "recipebook/menutable/MenuReads.h"
#include "recipebook/menutable/frmK014.h"
#include "recipebook/menutable/frmS002.h"
#include "recipebook/menutable/frmS004.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/nutrition/frmKOSeibun.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP002.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/search/frmP006.h"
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

namespace {

std::function<QDate()>& todayProvider()
{
    static std::function<QDate()> provider;
    return provider;
}

QDate today()
{
    const QDate d = todayProvider() ? todayProvider()() : QDate();
    return d.isValid() ? d : QDate::currentDate();
}

int px(double twips) { return int(std::lround(twips / common::ui::twipsPerPixel())); }

const QColor kToolColour(251, 205, 160);
const QColor kServingsColour(255, 211, 193);
const QColor kPageColour(244, 238, 168);
const QColor kColumnColour(236, 233, 216);
const QColor kLightBlue(176, 206, 255);

const char* const kMealNames1[5] = {"朝食", "昼食", "夕食", "間食・その他", "弁当"};
const char* const kMealNames2[6] = {"朝食", "昼食", "夕食", "間食･その他", "弁当", "外食した内容"};
const char* const kDetailMeals[6] = {"朝食", "昼食", "夕食", "間食", "弁当", "外食"};
const char* const kToolCaptions[7] = {"印刷",   "冷蔵庫", "献立集", "基本設定",
                                      "ヘルプ", "終了",   "ﾃｰﾌﾞﾙ"};
const char* const kRowEditCaptions[4] = {"行コピー", "行貼付け", "行挿入", "行削除"};

// The pictures of the tool bar, drawn here: a rounded tile with a symbol and its caption.
QPixmap toolPicture(int index)
{
    QPixmap pm(px(840), px(720));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tiles[7] = {QColor(120, 160, 220), QColor(90, 170, 200),  QColor(230, 140, 70),
                             QColor(140, 140, 140), QColor(110, 180, 110), QColor(200, 90, 90),
                             QColor(190, 120, 190)};
    const QRectF tile(pm.width() * 0.2, 2, pm.width() * 0.6, pm.height() * 0.55);
    p.setBrush(tiles[index]);
    p.setPen(tiles[index].darker(140));
    p.drawRoundedRect(tile, 6, 6);
    p.setPen(Qt::white);
    p.setBrush(Qt::NoBrush);
    QPen pen(Qt::white, 2);
    p.setPen(pen);
    const QPointF c = tile.center();
    const double s = tile.height() * 0.3;
    switch (index) {
        case 0:  // a sheet coming out of a printer
            p.drawRect(QRectF(c.x() - s, c.y() - s * 0.2, s * 2, s));
            p.drawRect(QRectF(c.x() - s * 0.6, c.y() - s, s * 1.2, s * 0.8));
            break;
        case 1:  // a refrigerator
            p.drawRect(QRectF(c.x() - s * 0.6, c.y() - s, s * 1.2, s * 2));
            p.drawLine(QPointF(c.x() - s * 0.6, c.y() - s * 0.2),
                       QPointF(c.x() + s * 0.6, c.y() - s * 0.2));
            break;
        case 2:  // a book
            p.drawRect(QRectF(c.x() - s, c.y() - s * 0.8, s * 2, s * 1.6));
            p.drawLine(QPointF(c.x(), c.y() - s * 0.8), QPointF(c.x(), c.y() + s * 0.8));
            break;
        case 3:  // a gear
            p.drawEllipse(c, s * 0.8, s * 0.8);
            p.drawEllipse(c, s * 0.3, s * 0.3);
            break;
        case 4:  // a question mark
            p.drawText(tile, Qt::AlignCenter, QStringLiteral("?"));
            break;
        case 5:  // a door
            p.drawRect(QRectF(c.x() - s * 0.6, c.y() - s, s * 1.2, s * 2));
            p.drawEllipse(QPointF(c.x() + s * 0.3, c.y()), 1.5, 1.5);
            break;
        default:  // a plate with a fork and a knife
            p.drawEllipse(c, s * 0.8, s * 0.8);
            p.drawLine(QPointF(c.x() - s * 1.2, c.y() - s), QPointF(c.x() - s * 1.2, c.y() + s));
            p.drawLine(QPointF(c.x() + s * 1.2, c.y() - s), QPointF(c.x() + s * 1.2, c.y() + s));
            break;
    }
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPointSizeF(8);
    p.setFont(f);
    p.drawText(QRectF(0, pm.height() * 0.6, pm.width(), pm.height() * 0.4), Qt::AlignCenter,
               QString::fromUtf8(kToolCaptions[index]));
    return pm;
}

// The small row icons: two sheets (copy), a sheet onto a board (paste), an arrow between
// lines (insert) and a crossed line (delete).
QPixmap rowEditPicture(int index)
{
    QPixmap pm(px(390), px(390));
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 120), 1.5));
    const double w = pm.width(), h = pm.height();
    switch (index) {
        case 0:
            p.drawRect(QRectF(w * 0.15, h * 0.15, w * 0.45, h * 0.5));
            p.drawRect(QRectF(w * 0.4, h * 0.35, w * 0.45, h * 0.5));
            break;
        case 1:
            p.drawRect(QRectF(w * 0.15, h * 0.25, w * 0.7, h * 0.6));
            p.drawLine(QPointF(w * 0.5, h * 0.05), QPointF(w * 0.5, h * 0.5));
            break;
        case 2:
            p.drawLine(QPointF(w * 0.1, h * 0.3), QPointF(w * 0.9, h * 0.3));
            p.drawLine(QPointF(w * 0.1, h * 0.7), QPointF(w * 0.9, h * 0.7));
            p.drawLine(QPointF(w * 0.5, h * 0.35), QPointF(w * 0.5, h * 0.65));
            p.drawLine(QPointF(w * 0.35, h * 0.5), QPointF(w * 0.65, h * 0.5));
            break;
        default:
            p.drawLine(QPointF(w * 0.1, h * 0.5), QPointF(w * 0.9, h * 0.5));
            p.drawLine(QPointF(w * 0.3, h * 0.3), QPointF(w * 0.7, h * 0.7));
            p.drawLine(QPointF(w * 0.7, h * 0.3), QPointF(w * 0.3, h * 0.7));
            break;
    }
    return pm;
}

// The meal pictures above the servings: a sun rising, a high sun, a moon, a cup, a box.
QPixmap mealPicture(int meal)
{
    QPixmap pm(px(390), px(255));
    pm.fill(kServingsColour);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(pm.width() / 2.0, pm.height() / 2.0);
    const double r = pm.height() * 0.35;
    switch (meal) {
        case 1:
            p.setBrush(QColor(255, 170, 60));
            p.drawPie(QRectF(c.x() - r, c.y() - r / 2, r * 2, r * 2), 0, 180 * 16);
            break;
        case 2:
            p.setBrush(QColor(255, 120, 40));
            p.drawEllipse(c, r, r);
            break;
        case 3:
            p.setBrush(QColor(240, 220, 90));
            p.drawEllipse(c, r, r);
            p.setBrush(kServingsColour);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(c.x() + r * 0.5, c.y() - r * 0.3), r, r);
            break;
        case 4:
            p.setBrush(QColor(200, 140, 90));
            p.drawRect(QRectF(c.x() - r * 0.6, c.y() - r * 0.5, r * 1.2, r * 1.2));
            break;
        default:
            p.setBrush(QColor(150, 90, 60));
            p.drawRect(QRectF(c.x() - r * 1.2, c.y() - r * 0.6, r * 2.4, r * 1.2));
            break;
    }
    return pm;
}

QString dayText(int32_t ymd) { return QString::number(ymd); }

}  // namespace

// The balance chart of the shown member's day against the chosen standards.
class BalanceChart : public QWidget
{
public:
    explicit BalanceChart(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("picChart_0"));
        setFixedSize(px(2790), px(1830));
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
    }
    bs::SeibunArray ratios{};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const double tpp = common::ui::twipsPerPixel();
        p.scale(1.0 / tpp, 1.0 / tpp);
        bs::SubDrawBalanceChart(ratios, ryori().SeibunDispKo, p, width() * tpp, height() * tpp);
    }
};

// ---- Opening ---------------------------------------------------------------------------------

void frmK010::SetTodayProvider(std::function<QDate()> provider)
{
    todayProvider() = std::move(provider);
}

frmK010::frmK010(QWidget* parent) : RyoriTabWindow(parent)
{
    setObjectName(QStringLiteral("frmK010"));
    setWindowTitle(msg::kCaption);
    buildControls();
    if (QWidget* main = ryori().MainForm)
        main->setWindowTitle(QStringLiteral("料理") + QStringLiteral("（") + msg::kCaption +
                             QStringLiteral("）"));
    openDatabases();
    basKazoku::FncFamilyRead();
    SubSetFamilyTabs(0, true);
    nutrition::bas000::SubKijunAutoEntry([](const QString& title, const QString& text) {
        mb::FncMsgBox(text, mb::vbOKOnly, title);
    });
    SubInitView();
    ryori().MenuTable = this;
    mergeMenus();
}

void frmK010::mergeMenus()
{
    // Inside the recipe book's frame the menus join the frame's menu bar, as every tab's do.
    auto* main = qobject_cast<QMainWindow*>(ryori().MainForm.data());
    if (!main) return;
    for (QMenu* menu : m_menus)
        if (menu) main->menuBar()->addMenu(menu);
    m_menuBar->hide();
}

void frmK010::removeMenus()
{
    auto* main = qobject_cast<QMainWindow*>(ryori().MainForm.data());
    for (QPointer<QMenu>& menu : m_menus) {
        if (!menu) continue;
        if (main) main->menuBar()->removeAction(menu->menuAction());
        // Gone from the frame at once, even while one of its own items runs.
        menu->setObjectName(QString());
        for (QAction* a : menu->actions()) a->setObjectName(QString());
        menu->deleteLater();
        menu = nullptr;
    }
}

frmK010::~frmK010()
{
    // The windows this one owns go first, while the members their handlers touch still exist.
    m_unloading = true;
    removeMenus();
    const auto owned = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : owned)
        if (child->isWindow()) delete child;
    if (ryori().MenuTable == this) ryori().MenuTable = nullptr;
    if (ryori().Bas000Owner == this) nutrition::bas000::SubClearDbRefs();
}

void frmK010::openDatabases()
{
    const QString folder = RyoriDataFolder();
    auto open = [&folder](std::unique_ptr<common::clsDBIO>& db, const char* file, bool writable) {
        db = std::make_unique<common::clsDBIO>();
        const QString name = QString::fromLatin1(file);
        const bool ok = writable ? db->DbOpenWt(folder, name) : db->DbOpen(folder, name);
        if (!ok) {
            db.reset();
            basMsg::SubFileErrMsg(msg::kCaption, name);
        }
    };
    open(DbShoku, "Shoku.mdb", false);
    open(DbRyori, "Ryori.mdb", false);
    open(DbKondt, "Kondt.mdb", true);
    open(DbKjnKo, "KJNKo.mdb", true);
    open(DbShoku2, "Shoku2.mdb", true);
}

void frmK010::SubInitView()
{
    const QDate d = today();
    m_day.SetDate(int16_t(d.year()), int16_t(d.month()), int16_t(d.day()));
    SubLoadServings();
    FncLoadShownDay();
    CurPerson = 0;
    SubDispKondt(0);
    SubSelectTab(0);
    m_CurGrid = 0;
    m_CurMeal = 1;
}

void frmK010::showEvent(QShowEvent* event)
{
    RyoriTabWindow::showEvent(event);
    FormActivate();
    m_shown = true;
}

void frmK010::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    RyoriTabWindow::changeEvent(event);
}

void frmK010::FormActivate()
{
    Activated = 1;
    nutrition::bas000::SubSetDbRefs(this, DbShoku.get(), DbRyori.get(), DbRyori.get());
}

void frmK010::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    if (!FncSaveKondt()) {
        event->ignore();
        return;
    }
    m_unloading = true;
    SubCloseSubForms(0);
    m_day.SubInitRows();
    if (Activated == 1) {
        for (auto* db : {&DbShoku, &DbRyori, &DbKondt, &DbKjnKo, &DbShoku2})
            if (*db) (*db)->DbClose();
        nutrition::bas000::SubClearDbRefs();
    }
    if (ryori().MenuTable == this) ryori().MenuTable = nullptr;
    removeMenus();
    m_unloaded = true;
    RyoriTabWindow::closeEvent(event);
}

void frmK010::FrmUnload(int16_t& cancel)
{
    if (!isEnabled()) {
        cancel = 1;
        return;
    }
    cancel = close() ? 0 : 1;
}

void frmK010::showMessage(const QString& text, int32_t buttons, const QString& title)
{
    mb::FncMsgBox(text, buttons, title);
}

// ---- Controls --------------------------------------------------------------------------------

void frmK010::buildControls()
{
    setFont(common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Menus.
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    auto* mnuData = m_menuBar->addMenu(QStringLiteral("献立表"));
    mnuData->setObjectName(QStringLiteral("mnuData"));
    const std::pair<const char*, int> dataItems[7] = {
        {"冷蔵庫チェック", 1}, {"献立集", 2}, {"ﾃｰﾌﾞﾙｺｰﾃﾞｨﾈｲﾄ", 6}, {"-", -1},
        {"印刷", 0},           {"-", -1},     {"終了", 5}};
    for (int i = 0; i < 7; ++i) {
        if (dataItems[i].second < 0) {
            mnuData->addSeparator();
            continue;
        }
        QAction* a = mnuData->addAction(QString::fromUtf8(dataItems[i].first));
        a->setObjectName(QStringLiteral("mnuDataItem_%1").arg(i));
        const int16_t command = int16_t(dataItems[i].second);
        connect(a, &QAction::triggered, this, [this, command] { SubToolCommand(command); });
    }
    auto* mnuTool = m_menuBar->addMenu(QStringLiteral("設定"));
    mnuTool->setObjectName(QStringLiteral("mnuTool"));
    const char* toolItems[3] = {"食品検索設定", "献立人数設定", "基準値設定"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = mnuTool->addAction(QString::fromUtf8(toolItems[i]));
        a->setObjectName(QStringLiteral("mnuToolItem_%1").arg(i));
        connect(a, &QAction::triggered, this, [this, i] { SubSettingsMenu(int16_t(i)); });
    }
    auto* mnuHelp = m_menuBar->addMenu(QStringLiteral("ヘルプ"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    m_menus = {mnuData, mnuTool, mnuHelp};
    QAction* help = mnuHelp->addAction(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelpItem_0"));
    connect(help, &QAction::triggered, this, [this] { SubToolCommand(4); });
    // Opening the menu opens the help at once, without closing the tool windows.
    connect(mnuHelp, &QMenu::aboutToShow, this, [this] { common::basApiOld::SubShowHelp(this); });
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
    picTool->setAutoFillBackground(true);
    QPalette toolPal = picTool->palette();
    toolPal.setColor(QPalette::Window, kToolColour);
    picTool->setPalette(toolPal);
    picTool->setFixedHeight(px(960));
    auto* toolRow = new QHBoxLayout(picTool);
    toolRow->setContentsMargins(px(510), px(120), 0, px(120));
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
        imgToolIcon[size_t(i)] = b;
        toolRow->addWidget(b);
    }
    toolRow->addStretch(1);
    root->addWidget(picTool);

    // Date row and servings.
    auto* dateRow = new QHBoxLayout;
    dateRow->setContentsMargins(px(90), px(60), px(90), px(60));
    auto arrow = [this](std::array<QPushButton*, 2>& pair, const char* name, int index) {
        auto* b = new QPushButton(index == 0 ? QStringLiteral("<") : QStringLiteral(">"), this);
        b->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(index));
        b->setFixedSize(px(300), px(270));
        pair[size_t(index)] = b;
        return b;
    };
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
        l->installEventFilter(this);
        lblKonTab[size_t(t)] = l;
        if (t > 0) {
            // The member's seal sits at the tab's left; the caption keeps clear of it.
            auto* icon = new QLabel(l);
            icon->setObjectName(QStringLiteral("imgFamily_%1").arg(t));
            icon->setGeometry(px(60), px(80), px(315), px(315));
            icon->setFrameShape(QFrame::Box);
            icon->setScaledContents(true);
            icon->setAttribute(Qt::WA_TransparentForMouseEvents);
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
    picCmdBase3 = new QWidget(this);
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
    tabRow->addWidget(picCmdBase3);
    picCmdBase = new QWidget(this);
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
    tabRow->addWidget(picCmdBase);
    root->addLayout(tabRow);

    // The page frame with the guide line and the two pages.
    auto* picSubTabBase = new QWidget(this);
    picSubTabBase->setObjectName(QStringLiteral("picSubTabBase"));
    picSubTabBase->setAutoFillBackground(true);
    auto* base = new QVBoxLayout(picSubTabBase);
    base->setContentsMargins(px(120), px(120), px(130), px(150));
    lblGuide = new QLabel(QStringLiteral("献立の予定をたてます"), picSubTabBase);
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    QFont bold = lblGuide->font();
    bold.setBold(true);
    lblGuide->setFont(bold);
    base->addWidget(lblGuide);
    auto* pages = new QStackedWidget(picSubTabBase);
    picKondt[0] = buildMealPage(true);
    picKondt[1] = buildMealPage(false);
    pages->addWidget(picKondt[0]);
    pages->addWidget(picKondt[1]);
    base->addWidget(pages, 1);
    root->addWidget(picSubTabBase, 1);
}

void frmK010::setUpGrid(FlexGrid* grid, bool plan)
{
    const int widthsPlan[4] = {500, 2700, 800, 525};
    const int alignPlan[4] = {
        platform::flexgrid::flexAlignCenterCenter, platform::flexgrid::flexAlignLeftCenter,
        platform::flexgrid::flexAlignCenterCenter, platform::flexgrid::flexAlignLeftCenter};
    const int widthsCheck[6] = {400, 2100, 645, 525, 600, 270};
    const int alignCheck[6] = {
        platform::flexgrid::flexAlignCenterCenter, platform::flexgrid::flexAlignLeftCenter,
        platform::flexgrid::flexAlignCenterCenter, platform::flexgrid::flexAlignLeftCenter,
        platform::flexgrid::flexAlignRightCenter,  platform::flexgrid::flexAlignCenterCenter};
    const int cols = plan ? 4 : 6;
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
    const int number = plan ? 1 : 2;
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("picKondt_%1").arg(plan ? 0 : 1));
    page->setAutoFillBackground(true);
    QPalette pal = page->palette();
    pal.setColor(QPalette::Window, kPageColour);
    page->setPalette(pal);
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(px(10), 0, px(10), 0);
    columns->setSpacing(px(120));
    const char* const titlesPlan[4] = {"選択", "材料名", "作る量", "単位"};
    const char* const titlesCheck[6] = {"選択", "材料名", "食べた量", "単位", "ｶﾛﾘｰ", "ﾁｪｯｸ"};
    const int stretchPlan[5] = {40, 40, 28, 24, 24};
    const int stretchCheck[6] = {16, 16, 25, 16, 16, 21};
    const char* const* titles = plan ? titlesPlan : titlesCheck;
    const int* stretch = plan ? stretchPlan : stretchCheck;
    const char* const* mealNames = plan ? kMealNames1 : kMealNames2;
    const int cols = plan ? 4 : 6, meals = plan ? 5 : 6, firstOnRight = plan ? 2 : 4;
    auto& titleGrids = plan ? grdTitle1 : grdTitle2;
    FlexGrid** mealGrids = plan ? grdKondate1.data() : grdKondate2.data();
    const QString toolTip =
        plan ? QStringLiteral("献立表をクリックして材料を入力してください。")
             : QStringLiteral("食べた料理のチェック欄をクリックして栄養計算してください。");
    for (int side = 0; side < 2; ++side) {
        auto* col = new QVBoxLayout;
        col->setSpacing(0);
        auto* title = new FlexGrid(page);
        title->setObjectName(QStringLiteral("grdTitle%1_%2").arg(number).arg(side));
        setUpGrid(title, plan);
        title->setRows(1);
        title->setFixedRows(1);
        for (int c = 0; c < cols; ++c) title->setTextMatrix(0, c, QString::fromUtf8(titles[c]));
        title->setFixedHeight(px(300));
        title->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        connect(title, &FlexGrid::AfterUserResize, this, [this, plan, title](int row, int c) {
            if (row < 0) onTitleResized(plan, title, c);
        });
        titleGrids[size_t(side)] = title;
        col->addWidget(title);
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
            g->setSelectionMode(platform::flexgrid::flexSelectionListBox);
            g->setToolTip(toolTip);
            connect(g, &FlexGrid::MouseDown, this,
                    [this, plan, i](int button, int, double, double) {
                        if (plan)
                            onPlanMouseDown(i, button);
                        else
                            onCheckMouseDown(i, button);
                    });
            connect(g, &FlexGrid::MouseUp, this, [this, plan, i, g](int, int, double, double) {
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
        if (side == 1 && !plan) col->addLayout(buildKijunPanel(page));
        columns->addLayout(col, 1);
    }
    return page;
}

QLayout* frmK010::buildKijunPanel(QWidget* page)
{
    auto* bottom = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    cboKijun = new QComboBox(page);
    cboKijun->setObjectName(QStringLiteral("cboKijun_0"));
    cboKijun->setFixedWidth(px(2055));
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

FlexGrid* frmK010::planGrid(int index) const
{
    return index >= 0 && index < 5 ? grdKondate1[size_t(index)] : nullptr;
}

FlexGrid* frmK010::checkGrid(int index) const
{
    return index >= 0 && index < 6 ? grdKondate2[size_t(index)] : nullptr;
}

frmP001* frmK010::searchWindow() const { return EvttKensaku.data(); }
frmP002* frmK010::numberPad() const { return EvtNumpad.data(); }
frmP003* frmK010::unitList() const { return EvtTani.data(); }
frmCal* frmK010::calendar() const { return EvtCalender.data(); }
frmKOSeibun* frmK010::detailWindow() const { return EvtSeibun.data(); }

QWidget* frmK010::subWindow(const QString& formName) const
{
    const QPointer<QWidget>* refs[] = {&EvtKondtSyu,     &EvtKikanSet, &EvtTblAdvice, &EvtSettei,
                                       &EvtGaisyokuList, &EvtSetNin,   &EvtSetKijun,  &EvtSetShoku,
                                       &EvtRycard,       &EvtShokuCard};
    for (const auto* r : refs)
        if (*r && (*r)->objectName().compare(formName, Qt::CaseInsensitive) == 0) return *r;
    return nullptr;
}

// ---- The day ---------------------------------------------------------------------------------

bool frmK010::FncLoadShownDay()
{
    if (!DbKondt) {
        m_day.SubInitRows();
        m_day.SetUnreadable();
        return false;
    }
    if (!m_day.FncLoadDayRows(*DbKondt)) {
        showMessage(msg::kLoadFailed, mb::vbOKOnly | mb::vbExclamation, msg::kCaption);
        return false;
    }
    return true;
}

void frmK010::SubLoadServings()
{
    if (DbKondt) m_day.SubLoadServings(*DbKondt);
    for (int m = 1; m <= 5; ++m)
        lblNIN[size_t(m)]->setText(QString::number(m_day.servings(m)) + msg::kServingsUnit);
}

bool frmK010::FncSaveKondt()
{
    if (!DbKondt) {
        m_day.Modified = false;
        return true;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const SaveOutcome out = m_day.FncSaveKondt(*DbKondt, msg::kCaption);
    QApplication::restoreOverrideCursor();
    if (!out.ok) showMessage(out.message, mb::vbOKOnly, msg::kCaption);
    return out.ok;
}

bool frmK010::FncSetDate(int16_t year, int16_t month, int16_t day)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_day.SetDate(year, month, day);
    MovedDate = m_day.dayKey();
    SubLoadServings();
    FncLoadShownDay();
    SubDispKondt(CurPerson > 0 ? m_day.memberCode(CurPerson) : 0);
    QApplication::restoreOverrideCursor();
    return true;
}

bool frmK010::saveBeforeLeaving()
{
    SubCloseSubForms(0);
    return FncSaveKondt();
}

bool frmK010::moveTo(const QDate& date)
{
    if (!saveBeforeLeaving()) return false;
    return FncSetDate(int16_t(date.year()), int16_t(date.month()), int16_t(date.day()));
}

void frmK010::btnDay_Click(int index)
{
    const QDate d(m_day.year(), m_day.month(), m_day.day());
    moveTo(d.addDays(index == 0 ? -1 : 1));
}

void frmK010::btnMonth_Click(int index)
{
    int y = m_day.year(), m = m_day.month() + (index == 0 ? -1 : 1);
    if (m == 0) {
        m = 12;
        --y;
    } else if (m == 13) {
        m = 1;
        ++y;
    }
    const int d = common::basUniChgAnsi::FncDayLimit(int16_t(y), int16_t(m), m_day.day());
    moveTo(QDate(y, m, d));
}

void frmK010::btnYear_Click(int index)
{
    moveTo(
        platform::vb::DateSerial(m_day.year() + (index == 0 ? -1 : 1), m_day.month(), m_day.day()));
}

void frmK010::btnToday_Click() { moveTo(today()); }

void frmK010::btnJUMP_Click()
{
    if (!saveBeforeLeaving()) return;
    if (EvtCalender) {
        EvtCalender->FrmUnload();
        EvtCalender = nullptr;
    }
    QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
    auto* cal = new frmCal(owner);
    cal->setAttribute(Qt::WA_DeleteOnClose);
    EvtCalender = cal;
    cal->ProDate(dayText(m_day.dayKey()));
    if (auto* close = cal->findChild<QPushButton*>(QStringLiteral("btnClose")))
        close->setVisible(true);
    connect(cal, &frmCal::CalDate, this, [this](int16_t y, int16_t m, int16_t d) {
        // Edits made while the picker was open are saved before the picked day is shown; a
        // failed save keeps them and the day.
        if (!FncSaveKondt()) return;
        FncSetDate(y, m, d);
        if (EvtCalender) EvtCalender->FrmUnload();
    });
    connect(cal, &frmCal::ULoadForm, this, [this] { EvtCalender = nullptr; });
    const int32_t top = basFrPos::FormTop(owner);
    const int32_t left = basFrPos::FormLeft(owner) +
                         int32_t(owner->width() * common::ui::twipsPerPixel()) -
                         int32_t(cal->width() * common::ui::twipsPerPixel());
    basFrPos::MoveForm(cal, top, left);
    cal->show();
}

void frmK010::SubDispDate()
{
    const QDate d(m_day.year(), m_day.month(), m_day.day());
    lblDate[0]->setText(QString::number(m_day.year()) + QStringLiteral("年"));
    lblDate[1]->setText(QString::number(m_day.month()) + QStringLiteral("月"));
    lblDate[2]->setText(QString::number(m_day.day()) + QStringLiteral("日"));
    lblDate[3]->setText(platform::vb::Format(d, QStringLiteral("aaa")));
}

QString frmK010::itemName(const MenuRow& r) const
{
    common::clsDBIO* db = r.KoZaiType == 1   ? DbShoku.get()
                          : r.KoZaiType == 2 ? DbRyori.get()
                                             : DbShoku2.get();
    if (!db) return QString();
    return bas001::FncGetItemName(*db, r.KoZaiType, r.KoZaiKubun, r.KoZaiRyCd, r.KoZaiShCd,
                                  r.KoZaiCdSub);
}

void frmK010::SubDispQuantity(float quantity, int16_t unit, uint8_t dispType, FlexGrid* grid,
                              int16_t row)
{
    QString text, unitName;
    bs::SubFormatQuantity(quantity, unit, dispType, text, unitName);
    grid->setTextMatrix(row, 2, text);
    grid->setTextMatrix(row, 3, unitName);
}

void frmK010::calcRow(int person, int meal, int16_t r)
{
    if (person <= 0 || r < 0 || r > m_day.lastRow(person)) return;
    MenuRow& row = m_day.row(person, meal, r);
    if (meal == 6) {
        m_day.SubClearRowNutrients(6, r);
        m_day.SubCalcGaisyokuRow(DbShoku2.get(), person, r);
    } else {
        bs::SeibunList all{0};
        for (int16_t n = 1; n <= 46; ++n) all.push_back(n);
        nutrition::bas000::SubCalcKondtRow(m_day.nutrients(meal, r), row, all);
    }
    row.NutrientsSet = 1;
}

void frmK010::SubClearGrids()
{
    for (int i = 0; i < 6; ++i) {
        for (FlexGrid* g : {planGrid(i), checkGrid(i)}) {
            if (!g) continue;
            g->setRedraw(false);
            g->setRows(0);
            g->setRows(11);
            g->setTopRow(0);
            g->setRow(-1);
            g->setRedraw(true);
        }
    }
}

void frmK010::SubEnsureGridRows(int16_t index, int16_t row, int16_t force)
{
    FlexGrid* check = index == 5 ? checkGrid(5) : planGrid(index);
    if (!check) return;
    if (check->Rows() > row + 1 && force != 1) return;
    // A grid never has fewer than the 11 rows a cleared grid shows.
    const int rows = std::max(row + 2, 11);
    if (index != 5) planGrid(index)->setRows(rows);
    checkGrid(index)->setRows(rows);
}

void frmK010::SubDispKondt(int32_t kazokuCd)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SubClearGrids();
    SubDispDate();
    int person = 0;
    if (kazokuCd != 0) {
        const auto it = std::find(m_familyCodes.begin(), m_familyCodes.end(), kazokuCd);
        person = it == m_familyCodes.end() ? 0 : int(it - m_familyCodes.begin()) + 1;
    }
    const int16_t last = m_day.lastRow(person);
    const int meals = person > 0 ? 6 : 5;
    for (int m = 1; m <= meals; ++m) {
        FlexGrid* g = person > 0 ? checkGrid(m - 1) : planGrid(m - 1);
        g->setRedraw(false);
        if (last > 5) SubEnsureGridRows(int16_t(m - 1), last, 1);
        for (int16_t r = 0; r <= last; ++r) {
            const MenuRow& row = m_day.row(person, m, r);
            if (row.KoZaiType == 0) continue;
            g->setTextMatrix(r, 1, itemName(row));
            SubDispQuantity(row.KoBunryou, row.KoZaiTaniCd, row.KoDispType, g, r);
            if (row.KoZaiType != 1) g->setTextMatrix(r, 3, msg::kServingsUnit);
            if (person > 0 && row.KoEiFlg == 1) {
                g->setTextMatrix(r, 5, QStringLiteral("◎"));
                m_day.row(person, m, r).NutrientsSet = 0;
                calcRow(person, m, r);
                g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(m, r)[1], 1, 0));
            }
        }
        g->setTopRow(0);
        g->setRedraw(true);
    }
    if (person > 0) {
        SubDispTotal();
        for (int i = 0; i < 5; ++i) {
            FlexGrid* g = checkGrid(i);
            g->setRedraw(false);
            for (int r = 0; r < g->Rows(); ++r)
                for (int c : {1, 4}) g->setCellBackColor(r, c, kLightBlue);
            g->setRow(-1);
            g->setTopRow(0);
            g->setRedraw(true);
            SubClearSelection(g);
        }
    }
    // The shown page starts on its first meal.
    m_CurGrid = -1;
    SubResetOtherGrids(0, person > 0 ? 2 : 1);
    m_CurGrid = 0;
    m_CurMeal = 1;
    FlexGrid* first = person > 0 ? checkGrid(0) : planGrid(0);
    first->Select(0, 0);
    SubMarkSelected(first);
    QApplication::restoreOverrideCursor();
}

void frmK010::SubDispTotal()
{
    if (CurPerson <= 0) return;
    auto& s = ryori();
    s.SeibunSumTbl.fill(0);
    const int16_t last = m_day.lastRow(CurPerson);
    for (int m = 1; m <= 6; ++m)
        for (int16_t r = 0; r <= last; ++r) {
            if (m_day.row(CurPerson, m, r).KoEiFlg != 1) continue;
            const SeibunArray& v = m_day.nutrients(m, r);
            for (int n = 1; n <= 46; ++n) s.SeibunSumTbl[size_t(n)] += v[size_t(n)];
        }
    bs::SubCalcJyusokuRitsu(s.SeibunSumTbl, s.JyusokuRitsuTbl);
    picChart->ratios = s.JyusokuRitsuTbl;
    picChart->update();
    lblTotal->setText(QStringLiteral("合計：") + bs::FncFormatSeibun(s.SeibunSumTbl[1], 1, 0) +
                      QStringLiteral("Kcal"));
}

// ---- Tabs ------------------------------------------------------------------------------------

void frmK010::SubSetFamilyTabs(int16_t first, bool reset)
{
    basKazoku::FncFamilyRead();
    const auto& family = common::cards::cardsData();
    const int read =
        std::max<int>(0, std::min<int>(family.gKazokuCount, int(family.gKazoku.size())));
    std::vector<int32_t> codes;
    std::vector<QString> names;
    std::vector<int16_t> seals;
    for (int i = 0; i < read; ++i) {
        codes.push_back(family.gKazoku[size_t(i)].KazokuCd);
        names.push_back(family.gKazoku[size_t(i)].KazokuNm.trimmed());
        seals.push_back(family.gKazoku[size_t(i)].IconCd);
    }
    // The tabs always stand for the members the day in memory was laid out for: a family
    // that changed meanwhile takes its place only when the day is laid out again.
    if (reset || codes == m_familyCodes) {
        m_familyCodes = codes;
        m_familyNames = names;
        m_familySeals = seals;
    }
    const int count = int(m_familyCodes.size());
    if (first > std::max(0, count - 3)) first = int16_t(std::max(0, count - 3));
    TabTop = first;
    for (int t = 1; t <= 3; ++t) lblKonTab[size_t(t)]->hide();
    for (int t = 1; t <= 3; ++t) {
        const int i = first + t - 1;
        if (i >= count) break;
        QLabel* l = lblKonTab[size_t(t)];
        const QString name = m_familyNames[size_t(i)];
        if (common::basMoji::FncLenB(name) > 12) {
            const QString head = common::basMoji::FncCutByte(name, 10);
            l->setText(head + QStringLiteral("\n") + name.mid(head.size()));
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            l->setText(name);
            l->setAlignment(Qt::AlignCenter);
        }
        const QString seal = common::cards::basMDBFamily::FncSealPicturePath(
            ryori().DataRoot + ryori().ComFolder, m_familySeals[size_t(i)]);
        imgFamily[size_t(t)]->setPixmap(seal.isEmpty() ? QPixmap() : QPixmap(seal));
        l->show();
    }
    for (auto* b : cmdPage) b->setVisible(count > 3);
    if (reset) {
        const std::vector<int32_t> members = m_familyCodes;
        m_day.SetMembers(members);
    }
}

void frmK010::SubSelectTab(int16_t tab)
{
    for (int t = 0; t < 4; ++t) {
        QLabel* l = lblKonTab[size_t(t)];
        QPalette pal = l->palette();
        const bool on = t == tab;
        pal.setColor(QPalette::WindowText, on ? Qt::red : Qt::black);
        pal.setColor(QPalette::Window, on ? QColor(255, 255, 255) : QColor(220, 220, 220));
        l->setPalette(pal);
    }
}

void frmK010::storeKijunChoice()
{
    if (CurPerson <= 0 || cboKijun->currentIndex() < 0) return;
    basFrPos::SubPutEnvInt(QStringLiteral("KJN") + QString::number(m_day.memberCode(CurPerson)),
                           QStringLiteral("Idno3"), int16_t(cboKijun->currentData().toInt()));
}

void frmK010::lblKonTab_Click(int16_t tab)
{
    const int target = tab == 0 ? 0 : tab + TabTop;
    if (target == CurPerson) return;
    if (target > int(m_familyCodes.size())) return;
    storeKijunChoice();
    SubResetOtherGrids(0, CurPerson == 0 ? 1 : 2);
    SubCloseSubForms(0);
    SubSelectTab(tab);
    auto* pages = qobject_cast<QStackedWidget*>(picKondt[0]->parentWidget());
    if (tab > 0) {
        CurPerson = int16_t(tab + TabTop);
        pages->setCurrentIndex(1);
        lblGuide->setText(QStringLiteral("食べた量（予定）を確認して、成分値をチェックします。"));
        picCmdBase3->hide();
        picCmdBase->hide();
        SubSetKijunCombo();
        SubDispKondt(m_day.memberCode(CurPerson));
    } else {
        CurPerson = 0;
        pages->setCurrentIndex(0);
        lblGuide->setText(QStringLiteral("献立の予定をたてます。"));
        picCmdBase3->show();
        picCmdBase->show();
        SubDispKondt(0);
    }
    CurTab = tab;
}

void frmK010::SubSetKijunCombo()
{
    cboKijun->clear();
    const int32_t code = m_day.memberCode(CurPerson);
    const std::vector<KijunSet> sets =
        DbKjnKo ? FncReadKijunSets(*DbKjnKo, code) : std::vector<KijunSet>{};
    const QString own = CurPerson > 0 ? m_familyNames[size_t(CurPerson - 1)] : QString();
    for (const KijunSet& s : sets) cboKijun->addItem(s.idNo3 < 1 ? own : s.name, int(s.idNo3));
    cboKijun->setVisible(sets.size() >= 2);
    if (cboKijun->count() == 0) return;
    int index = 0;
    if (cboKijun->count() > 1) {
        const int16_t stored = basFrPos::FncGetEnvInt(QStringLiteral("KJN") + QString::number(code),
                                                      QStringLiteral("Idno3"), 0);
        const int found = cboKijun->findData(int(stored));
        index = found >= 0 ? found : 0;
    }
    cboKijun->setCurrentIndex(index);
    cboKijun_Click();
}

void frmK010::cboKijun_Click()
{
    if (CurPerson <= 0 || cboKijun->currentIndex() < 0 || !DbKjnKo) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bs::SubGetKojinKijun(*DbKjnKo, 1, m_day.memberCode(CurPerson),
                         int16_t(cboKijun->currentData().toInt()), 0);
    SubDispTotal();
    QApplication::restoreOverrideCursor();
}

void frmK010::cmdPage_Click(int16_t index)
{
    const int count = int(m_familyCodes.size());
    if (index == 0) {
        if (TabTop == 0) return;
        --TabTop;
    } else {
        if (TabTop + 3 >= count) return;
        ++TabTop;
    }
    SubSetFamilyTabs(TabTop, false);
    if (CurPerson == 0) return;
    const int shown = CurPerson;
    int16_t tab;
    if (shown < TabTop + 1 || shown > TabTop + 3)
        tab = index == 1 ? 1 : 3;
    else
        tab = int16_t(CurTab + (index == 0 ? 1 : -1));
    CurPerson = 0;
    lblKonTab_Click(tab);
}

// ---- Grids -----------------------------------------------------------------------------------

void frmK010::SubClearSelection(FlexGrid* grid)
{
    grid->setRedraw(false);
    for (int r = grid->FixedRows(); r < grid->Rows(); ++r) grid->setIsSelected(r, false);
    grid->setRedraw(true);
}

void frmK010::SubMarkSelected(FlexGrid* grid)
{
    grid->setRedraw(false);
    for (int r = 0; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, 0, grid->IsSelected(r) ? QStringLiteral("●") : QString());
    grid->setRedraw(true);
}

void frmK010::SubResetOtherGrids(int16_t index, int page)
{
    if (m_CurGrid == index) return;
    const int count = page == 1 ? 5 : 6;
    for (int i = 0; i < count; ++i) {
        if (i == index) continue;
        FlexGrid* g = page == 1 ? planGrid(i) : checkGrid(i);
        g->setRedraw(false);
        for (int r = 0; r < g->Rows(); ++r) g->setTextMatrix(r, 0, QString());
        g->setRedraw(true);
        SubClearSelection(g);
        g->setRow(-1);
    }
}

FlexGrid* frmK010::viewGrid() const
{
    const int g = std::max<int>(0, m_CurGrid);
    return CurPerson > 0 ? checkGrid(g) : planGrid(std::min(g, 4));
}

void frmK010::onPlanMouseDown(int index, int button)
{
    SubResetOtherGrids(int16_t(index), 1);
    m_CurGrid = int16_t(index);
    m_CurMeal = uint8_t(index + 1);
    if (button == 2) mnuEdit->popup(QCursor::pos());
}

void frmK010::onCheckMouseDown(int index, int button)
{
    SubResetOtherGrids(int16_t(index), 2);
    m_CurGrid = int16_t(index);
    m_CurMeal = uint8_t(index + 1);
    if (button == 2 && index == 5) mnuEdit->popup(QCursor::pos());
}

// A click on either page makes its grid and meal current; a click that lands on no cell takes
// the first item cell. Gives the cell as (column, row).
QPoint frmK010::takeClick(FlexGrid* grid, int index)
{
    m_CurGrid = int16_t(index);
    m_CurMeal = uint8_t(index + 1);
    if (grid->Row() < 0 || grid->Col() < 0) grid->Select(1, 1);
    return QPoint(grid->Col(), grid->Row());
}

void frmK010::markOnly(FlexGrid* grid, int row)
{
    SubClearSelection(grid);
    grid->setIsSelected(row, true);
    SubMarkSelected(grid);
}

void frmK010::onPlanClick(int index)
{
    FlexGrid* g = planGrid(index);
    const QPoint cell = takeClick(g, index);
    const int r = cell.y(), c = cell.x();
    if (c >= 2) {
        if (r > m_day.lastRow(CurPerson) || m_day.row(CurPerson, m_CurMeal, r).KoZaiType == 0)
            return;
    }
    if (c != 0) markOnly(g, r);
    SubCloseSubForms(2);
    if (c == 1) {
        SubShowSearch();
    } else if (c == 2) {
        SubShowNumpad();
    } else if (c == 3) {
        if (m_day.row(CurPerson, m_CurMeal, r).KoZaiType == 1) SubShowTaniList();
    }
}

void frmK010::onCheckClick(int index)
{
    FlexGrid* g = checkGrid(index);
    const QPoint cell = takeClick(g, index);
    const int r = cell.y(), c = cell.x();
    // Unlike the plan page, the check page closes the sub-windows before it looks at the row.
    SubCloseSubForms(index == 5 ? 1 : 2);
    if (c >= 2 &&
        (r > m_day.lastRow(CurPerson) || m_day.row(CurPerson, m_CurMeal, r).KoZaiType == 0))
        return;
    if (c != 0) markOnly(g, r);
    picCmdBase->setVisible(index == 5);
    switch (c) {
        case 1:
            if (index == 5) {
                if (!EvtGaisyokuList) {
                    QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
                    auto* list = new frmS004(owner);
                    list->setAttribute(Qt::WA_DeleteOnClose);
                    EvtGaisyokuList = list;
                    connect(list, &frmS004::ListClick, this,
                            [this](uint8_t k, int32_t n, const QString& name) {
                                EvtGaisyokuList_ListClick(k, n, name);
                            });
                    connect(list, &RyoriChildWindow::ULoadForm, this, [this] {
                        EvtGaisyokuList = nullptr;
                        FormActivate();
                    });
                }
                EvtGaisyokuList->show();
                EvtGaisyokuList->raise();
            }
            break;
        case 2:
            SubShowNumpad();
            break;
        case 3:
            if (index < 5 && m_day.row(CurPerson, m_CurMeal, r).KoZaiType == 1) SubShowTaniList();
            break;
        case 5:
            toggleEaten(index, int16_t(r));
            break;
        default:
            break;
    }
}

void frmK010::toggleEaten(int index, int16_t r)
{
    FlexGrid* g = checkGrid(index);
    MenuRow& row = m_day.row(CurPerson, index + 1, r);
    m_day.Modified = true;
    if (row.KoEiFlg == 1) {
        g->setTextMatrix(r, 5, QString());
        g->setTextMatrix(r, 4, QString());
        row.KoEiFlg = 0;
    } else {
        g->setTextMatrix(r, 5, QStringLiteral("◎"));
        row.KoEiFlg = 1;
        if (row.NutrientsSet == 0) calcRow(CurPerson, index + 1, r);
        g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(index + 1, r)[1], 1, 0));
    }
    SubDispTotal();
}

void frmK010::SubShowGridRow(int16_t row)
{
    FlexGrid* g = planGrid(std::min<int>(std::max<int>(0, m_CurGrid), 4));
    if (row < g->TopRow()) {
        g->setTopRow(row);
    } else if (row + 1 > g->BottomRow()) {
        g->setTopRow(row > 7 ? row - 7 : row);
    }
}

// ---- Picking ---------------------------------------------------------------------------------

void frmK010::SubSetRowItem(uint8_t kind, uint8_t kubun, int32_t recipeCd, const QString& foodCd,
                            int16_t sub, int16_t r)
{
    m_day.SubExtendRows(r, 0, -1);
    SubEnsureGridRows(m_CurGrid, r, 0);
    MenuRow& row = m_day.row(CurPerson, m_CurMeal, r);
    row.KoZaiType = kind;
    row.KoZaiKubun = kubun;
    row.KoZaiShCd = foodCd;
    row.KoZaiRyCd = recipeCd;
    row.KoZaiCdSub = sub;
    const QString name = itemName(row);
    planGrid(m_CurGrid)->setTextMatrix(r, 1, name);
    checkGrid(m_CurGrid)->setTextMatrix(r, 1, name);
    planGrid(m_CurGrid)->Select(r, 2);
}

void frmK010::SubPutPickedItem(uint8_t kind, uint8_t kubun, int32_t recipeCd, const QString& foodCd,
                               int16_t sub)
{
    if (m_CurGrid < 0 || m_CurGrid > 4) return;
    FlexGrid* plan = planGrid(m_CurGrid);
    const int16_t r = int16_t(std::max(0, plan->Row()));
    const int meal = m_CurMeal;
    bool wasEmpty = true;
    if (r <= m_day.lastRow(CurPerson) && m_day.row(CurPerson, meal, r).KoZaiType != 0) {
        const MenuRow& old = m_day.row(CurPerson, meal, r);
        if (old.KoZaiType == kind && old.KoZaiKubun == kubun && old.KoZaiRyCd == recipeCd &&
            old.KoZaiShCd == foodCd && old.KoZaiCdSub == sub)
            return;
        const QString word = kind == 1 ? QStringLiteral("食品") : QStringLiteral("料理");
        // On a member's page the row's name stands in that member's grid, not in the plan.
        const QString question =
            viewGrid()->TextMatrix(r, 1).trimmed() + msg::kReplaceHead + word + msg::kReplaceTail;
        if (mb::FncMsgBox(question, mb::vbYesNo | mb::vbQuestion, msg::kCaption) != mb::vbYes)
            return;
        if (EvtNumpad) EvtNumpad->hide();
        if (EvtTani) EvtTani->hide();
        // The replaced item leaves nothing behind, in the family's row or in any member's.
        for (int p = 0; p <= m_day.memberCount(); ++p)
            if (CurPerson == 0 || p == CurPerson) KondtDay::SubClearRow(m_day.row(p, meal, r));
        clearGridRow(plan, r);
        clearGridRow(checkGrid(m_CurGrid), r);
        if (CurPerson > 0) {
            m_day.SubClearRowNutrients(meal, r);
            SubDispTotal();
        }
        wasEmpty = false;
    }
    SubSetRowItem(kind, kubun, recipeCd, foodCd, sub, r);
    MenuRow& shown = m_day.row(CurPerson, meal, r);
    if (CurPerson == 0) {
        for (int p = 1; p <= m_day.memberCount(); ++p) {
            MenuRow& m = m_day.row(p, meal, r);
            m.KoZaiNo = shown.KoZaiNo;
            m.KoZaiType = shown.KoZaiType;
            m.KoZaiKubun = shown.KoZaiKubun;
            m.KoZaiRyCd = shown.KoZaiRyCd;
            m.KoZaiShCd = shown.KoZaiShCd;
            m.KoZaiCdSub = shown.KoZaiCdSub;
            m.KoDispType = shown.KoDispType;
        }
        shown.KoEiFlg = 1;
    }
    if (wasEmpty) {
        for (int p = 0; p <= m_day.memberCount(); ++p) {
            if (CurPerson != 0 && p != CurPerson) continue;
            MenuRow& m = m_day.row(p, meal, r);
            m.KoKubun = uint8_t(meal);
            m.KoBunruiCd1 = 0;
            m.KoBunruiCd2 = 0;
            m.KoBunruiCd3 = 0;
        }
    }
    SubEnsureGridRows(m_CurGrid, int16_t(m_day.lastRow(CurPerson) + 5), 0);
    m_day.Modified = true;
    auto markEaters = [this, meal, r] {
        for (int p = 1; p <= m_day.memberCount(); ++p)
            if (m_day.eats(p - 1, meal)) {
                m_day.row(p, meal, r).KoEiFlg = 1;
                m_day.row(p, meal, r).NutrientsSet = 0;
            }
    };
    if (kind == 1) {
        if (shown.KoBunryou == 0) {
            SubShowNumpad();
        } else if (CurPerson > 0) {
            SubDispTotal();
        }
        markEaters();
        return;
    }
    const int32_t servings = m_day.servings(meal);
    plan->setTextMatrix(r, 2, QString::number(servings));
    plan->setTextMatrix(r, 3, msg::kServingsUnit);
    shown.KoBunryou = float(servings);
    shown.KoZaiTaniCd = 0;
    checkGrid(m_CurGrid)->setTextMatrix(r, 2, QStringLiteral("1"));
    checkGrid(m_CurGrid)->setTextMatrix(r, 3, msg::kServingsUnit);
    for (int p = 1; p <= m_day.memberCount(); ++p) {
        MenuRow& m = m_day.row(p, meal, r);
        m.KoBunryou = 1;
        m.KoZaiTaniCd = 0;
    }
    markEaters();
    plan->Select(r + 1, 1);
    SubShowGridRow(int16_t(r + 1));
    SubShowSearch();
    if (CurPerson > 0) {
        if (shown.NutrientsSet == 0) calcRow(CurPerson, meal, r);
        SubDispTotal();
    }
}

void frmK010::EvtNumpad_CmdClick(const QString& text, float value, int16_t fraction)
{
    FlexGrid* g = viewGrid();
    const int16_t r = int16_t(g->Row());
    if (r < 0 || g->TextMatrix(r, 1).isEmpty() || r > m_day.lastRow(CurPerson)) return;
    const int meal = m_CurMeal;
    MenuRow& row = m_day.row(CurPerson, meal, r);
    if (row.KoZaiType == 2 && value >= 1000) {
        showMessage(msg::kRecipeLimit, mb::vbOKOnly | mb::vbExclamation, msg::kCaption);
        return;
    }
    if (row.KoZaiType == 1 && value > 9999) {
        showMessage(msg::kFoodLimit, mb::vbOKOnly | mb::vbExclamation, msg::kErrorTitle);
        return;
    }
    g->setTextMatrix(r, 2, text);
    row.KoBunryou = value;
    int16_t f = fraction;
    if (f != 0) {
        const QString reduced = bs::FncFractionText(value, 10, 1);
        const QString typed = text.trimmed();
        if (typed != reduced) {
            const int gden = reduced.mid(reduced.indexOf(u'/') + 1).toInt();
            const int dden = typed.mid(typed.indexOf(u'/') + 1).toInt();
            if (reduced.contains(u'/') && typed.contains(u'/') && gden > 0 && dden > 0)
                f = int16_t(platform::vb::Round(double(dden) / double(gden)));
        }
    }
    row.KoDispType = uint8_t(f);
    if (row.KoZaiType == 1 && CurPerson == 0) {
        // The family's amount is what is made: those who eat the meal share it, as they share
        // the servings of a recipe, so each member's row holds one share.
        const int32_t share = std::max<int32_t>(1, m_day.servings(meal));
        for (int p = 1; p <= m_day.memberCount(); ++p) {
            MenuRow& m = m_day.row(p, meal, r);
            m.KoBunryou = value / float(share);
            m.KoDispType = share == 1 ? uint8_t(f) : uint8_t(0);
            m.NutrientsSet = 0;
        }
    }
    if (row.KoZaiType == 1) {
        if (row.KoZaiTaniCd == 0) {
            SubShowTaniList();
        } else if (row.KoZaiTaniCd == 10 || row.KoZaiTaniCd == 20) {
            row.KoZaiTaniCd = 0;
            g->setTextMatrix(r, 3, QString());
            SubShowTaniList();
        }
    }
    row.NutrientsSet = 0;
    if (CurPerson > 0) {
        calcRow(CurPerson, meal, r);
        g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(meal, r)[1], 1, 0));
        SubDispTotal();
    }
    if (EvtNumpad) EvtNumpad->hide();
    m_day.Modified = true;
}

void frmK010::EvtTani_ListClick(const QString& name, int16_t unit)
{
    FlexGrid* g = viewGrid();
    const int16_t r = int16_t(g->Row());
    if (r < 0 || g->TextMatrix(r, 1).isEmpty() || r > m_day.lastRow(CurPerson)) return;
    const int meal = m_CurMeal;
    MenuRow& row = m_day.row(CurPerson, meal, r);
    g->setTextMatrix(r, 3, name);
    const bool noQuantity = unit == 10 || unit == 20;
    if (noQuantity) {
        g->setTextMatrix(r, 2, QString());
        row.KoBunryou = 0;
        row.KoDispType = 0;
    }
    row.KoZaiTaniCd = unit;
    if (CurPerson == 0) {
        for (int p = 1; p <= m_day.memberCount(); ++p) {
            m_day.row(p, meal, r).KoZaiTaniCd = unit;
            m_day.row(p, meal, r).NutrientsSet = 0;
        }
    }
    if (EvtTani) EvtTani->hide();
    if (!noQuantity) {
        if (row.KoBunryou == 0) {
            if (!EvtNumpad) {
                SubShowNumpad();
                m_day.Modified = true;
                return;
            }
            EvtNumpad->SubRequestInput();
        } else if (EvtNumpad && !EvtNumpad->display().trimmed().isEmpty()) {
            EvtNumpad->SubRequestInput();
        }
    } else if (EvtNumpad) {
        EvtNumpad->hide();
    }
    m_day.Modified = true;
    g->Select(r + 1, 1);
    SubShowGridRow(int16_t(r + 1));
    m_day.row(CurPerson, meal, r).NutrientsSet = 0;
    if (CurPerson > 0) {
        calcRow(CurPerson, meal, r);
        g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(meal, r)[1], 1, 0));
        SubDispTotal();
    } else {
        SubShowSearch();
    }
}

void frmK010::EvtGaisyokuList_ListClick(uint8_t kind, int32_t number, const QString& name)
{
    if (number == 0 || CurPerson <= 0) return;
    m_day.Modified = true;
    FlexGrid* g = checkGrid(5);
    const int16_t r = int16_t(std::max(0, g->Row()));
    m_day.SubExtendRows(r, CurPerson, 0);
    MenuRow& row = m_day.row(CurPerson, 6, r);
    row.KoZaiNo = r;
    row.KoZaiType = 3;
    row.KoZaiKubun = kind;
    row.KoZaiRyCd = number;
    row.KoDispType = 0;
    row.KoBunryou = 1;
    row.KoZaiTaniCd = 0;
    row.KoEiFlg = 1;
    row.KoKubun = 6;
    g->setTextMatrix(r, 1, name);
    g->setTextMatrix(r, 2, QStringLiteral("1"));
    g->setTextMatrix(r, 3, msg::kServingsUnit);
    calcRow(CurPerson, 6, r);
    g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(6, r)[1], 1, 0));
    g->setTextMatrix(r, 5, QStringLiteral("◎"));
    SubDispTotal();
    if (r + 1 >= g->Rows()) g->setRows(g->Rows() + 1);
    g->Select(r + 1, 1);
    if (!(r >= g->TopRow() && r + 1 <= g->BottomRow())) g->setTopRow(r);
}

void frmK010::acceptRow(const MenuRowHandOver& in)
{
    if (CurPerson != 0 || in.meal < 1 || in.meal > 5) return;
    const int meal = in.meal;
    int16_t p = 0;
    const int16_t last = m_day.lastRow(0);
    while (p <= last && m_day.row(0, meal, p).KoZaiType != 0) ++p;
    m_day.SubExtendRows(p, 0, -1);
    SubEnsureGridRows(int16_t(meal - 1), int16_t(m_day.lastRow(0) + 5), 0);
    const int32_t servings = m_day.servings(meal);
    for (int person = 0; person <= m_day.memberCount(); ++person) {
        MenuRow& row = m_day.row(person, meal, p);
        row.KoGroupCd = 1;
        row.KoKubun = uint8_t(meal);
        row.KoZaiType = uint8_t(in.itemType);
        row.KoZaiKubun = uint8_t(in.itemKind);
        row.KoZaiRyCd = in.recipeCode;
        row.KoZaiShCd = in.foodCode;
        row.KoZaiCdSub = int16_t(in.subCode);
        row.KoDispType = uint8_t(in.displayType);
        row.KoZaiTaniCd = int16_t(in.unitCode);
        row.NutrientsSet = 0;
        if (person == 0) {
            row.KoBunryou = float(in.quantity * servings);
            row.KoEiFlg = 1;
        } else {
            row.KoBunryou = float(in.quantity);
            if (in.itemType == 2) row.KoZaiTaniCd = 0;
            row.KoEiFlg = m_day.eats(person - 1, meal) ? 1 : 0;
        }
    }
    const MenuRow& family = m_day.row(0, meal, p);
    const QString name = itemName(family);
    FlexGrid* plan = planGrid(meal - 1);
    FlexGrid* check = checkGrid(meal - 1);
    plan->setTextMatrix(p, 1, name);
    check->setTextMatrix(p, 1, name);
    SubDispQuantity(family.KoBunryou, family.KoZaiTaniCd, family.KoDispType, plan, p);
    if (family.KoZaiType != 1) plan->setTextMatrix(p, 3, msg::kServingsUnit);
    m_day.Modified = true;
    SubMarkSelected(plan);
}

// ---- Borrowed windows ------------------------------------------------------------------------

void frmK010::SubShowSearch()
{
    const bool created = !EvttKensaku;
    if (created) {
        auto* w = new frmP001(this);
        EvttKensaku = w;
        w->ProDispChk(1);
        w->ProKenOpt(3);
        w->ProDispMode(0);
        connect(w, &frmP001::SListClick, this,
                [this](uint8_t& k, QString& c, int16_t& s) { SubPutPickedItem(1, k, 0, c, s); });
        connect(w, &frmP001::RListClick, this, [this](uint8_t& k, int32_t& c, int16_t& s) {
            SubPutPickedItem(2, k, c, QString(), s);
        });
        connect(w, &RyoriChildWindow::ULoadForm, this, [this, w] {
            basFrPos::SubSaveFormPos(this, w, QStringLiteral("SEARCH1"));
            basFrPos::SubPutFormInt(this, QStringLiteral("TKENSAKUTAB"), w->currentTab());
            w->deleteLater();
            EvttKensaku = nullptr;
        });
        const int32_t left = basFrPos::FormLeft(this) +
                             int32_t(width() * common::ui::twipsPerPixel()) -
                             int32_t(w->width() * common::ui::twipsPerPixel());
        basFrPos::SubLoadFormPos(this, w, QStringLiteral("SEARCH1"), basFrPos::FormTop(this), left);
        w->ProActiveTab(basFrPos::FncGetFormInt(this, QStringLiteral("TKENSAKUTAB"), 2));
    }
    EvttKensaku->show();
    if (created) EvttKensaku->ProDispKekkaA();
}

void frmK010::SubShowNumpad()
{
    const bool created = !EvtNumpad;
    if (created) {
        auto* pad = new frmP002(this);
        EvtNumpad = pad;
        pad->ProOpt(2);
        connect(pad, &frmP002::CmdClick, this,
                [this](int16_t&, QString& text, float& value, int16_t& fraction) {
                    EvtNumpad_CmdClick(text, value, fraction);
                });
        connect(pad, &RyoriChildWindow::ULoadForm, this, [this, pad] {
            basFrPos::SubSaveFormPos(this, pad, QStringLiteral("NUM1"));
            pad->deleteLater();
            EvtNumpad = nullptr;
        });
        const int32_t left = basFrPos::FormLeft(this) +
                             int32_t(width() * common::ui::twipsPerPixel()) -
                             int32_t(pad->width() * common::ui::twipsPerPixel());
        basFrPos::SubLoadFormPos(this, pad, QStringLiteral("NUM1"), basFrPos::FormTop(this), left);
    }
    EvtNumpad->show();
    FlexGrid* g = viewGrid();
    const int r = g->Row();
    if (r >= 0 && r <= m_day.lastRow(CurPerson)) {
        const MenuRow& row = m_day.row(CurPerson, m_CurMeal, r);
        if (row.KoZaiType == 1 && row.KoZaiTaniCd == 0) SubShowTaniList();
    }
    if (EvtNumpad) EvtNumpad->raise();
}

void frmK010::SubShowTaniList()
{
    if (!EvtTani) {
        auto* list = new frmP003(this);
        EvtTani = list;
        connect(list, &frmP003::ListClick, this,
                [this](const QString& text, int16_t number) { EvtTani_ListClick(text, number); });
        connect(list, &RyoriChildWindow::ULoadForm, this, [this, list] {
            basFrPos::SubSaveFormPos(this, list, QStringLiteral("TANI"));
            list->deleteLater();
            EvtTani = nullptr;
        });
        const int32_t left = basFrPos::FormLeft(this) +
                             int32_t(width() * common::ui::twipsPerPixel()) -
                             int32_t(list->width() * common::ui::twipsPerPixel());
        basFrPos::SubLoadFormPos(this, list, QStringLiteral("TANI"), basFrPos::FormTop(this) + 2600,
                                 left);
    }
    FlexGrid* g = viewGrid();
    const int r = g->Row();
    if (!DbShoku || r < 0 || r > m_day.lastRow(CurPerson)) return;
    const MenuRow& row = m_day.row(CurPerson, m_CurMeal, r);
    bas002E::SubSetTaniList(*DbShoku, *EvtTani, row.KoZaiKubun, row.KoZaiShCd, row.KoZaiCdSub);
}

QWidget* frmK010::openByName(const QString& formName, const QString& caption)
{
    QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
    QWidget* w = common::WindowRegistry::Create(formName, owner);
    if (!w) w = new frmStandIn(formName, caption, owner);
    w->setObjectName(formName);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlag(Qt::Window);
    return w;
}

void frmK010::closeNamed(QPointer<QWidget>& ref)
{
    if (!ref) return;
    QWidget* w = ref;
    ref = nullptr;
    w->close();
}

void frmK010::SubCloseSubForms(uint8_t mode)
{
    if (EvttKensaku) {
        frmP001* w = EvttKensaku;
        w->FrmUnload();
        EvttKensaku = nullptr;
    }
    if (EvtNumpad) {
        frmP002* w = EvtNumpad;
        w->SubFrmUnload();
        EvtNumpad = nullptr;
    }
    if (EvtTani) {
        frmP003* w = EvtTani;
        w->SubFrmUnload();
        EvtTani = nullptr;
    }
    closeNamed(EvtKondtSyu);
    if (EvtSeibun) {
        frmKOSeibun* w = EvtSeibun;
        w->SubFrmUnload();
        EvtSeibun = nullptr;
    }
    if (EvtCalender) {
        frmCal* w = EvtCalender;
        w->FrmUnload();
        EvtCalender = nullptr;
    }
    if (auto* print = qobject_cast<PeriodPrintDialog*>(EvtKikanSet.data())) {
        EvtKikanSet = nullptr;
        print->FrmUnload();
    }
    closeNamed(EvtKikanSet);
    closeNamed(EvtTblAdvice);
    if (mode == 0) closeNamed(EvtSettei);
    if (mode != 1) {
        // The eating-out list refuses its own close while it edits; its owner's close works.
        if (auto* list = qobject_cast<frmS004*>(EvtGaisyokuList.data())) {
            EvtGaisyokuList = nullptr;
            list->SubFrmUnload();
        }
        closeNamed(EvtGaisyokuList);
    }
    update();
}

// ---- Tools and menus -------------------------------------------------------------------------

void frmK010::SubToolCommand(int16_t index)
{
    SubCloseSubForms(0);
    switch (index) {
        case 0: {
            if (!FncSaveKondt()) return;
            // The check names the missing printer itself; the period dialog would only fail later.
            if (!common::basPrint3::FncPrinterCheck(false)) return;
            QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
            QWidget* w = nullptr;
            if (auto* dialog = common::WindowRegistry::CreateAs<PeriodPrintDialog>(
                    QStringLiteral("frmKikanset2"), owner)) {
                dialog->setObjectName(QStringLiteral("frmKikanset2"));
                dialog->setAttribute(Qt::WA_DeleteOnClose);
                dialog->setWindowFlag(Qt::Window);
                dialog->ProTitleCap(
                    QStringLiteral("献立表を印刷する期間をｶﾚﾝﾀﾞｰから選択してください"));
                dialog->ProPRCap(
                    QStringLiteral("[用紙サイズ：Ａ４][印刷方向：横向き]に設定してください。"));
                w = dialog;
            } else {
                w = openByName(QStringLiteral("frmKikanset2"), QStringLiteral("印刷"));
            }
            EvtKikanSet = w;
            connect(w, &QObject::destroyed, this, [this] { EvtKikanSet = nullptr; });
            if (QWidget* main = ryori().MainForm)
                basFrPos::MoveForm(w, basFrPos::FormTop(main), basFrPos::FormLeft(main) + 1440);
            w->show();
            break;
        }
        case 1: {
            auto* w = new frmP001(this);
            EvttKensaku = w;
            w->ProDispChk(1);
            w->ProKenOpt(9);
            w->ProDispMode(1);
            connect(w, &frmP001::SListClick, this, [this](uint8_t& k, QString& c, int16_t& s) {
                SubPutPickedItem(1, k, 0, c, s);
            });
            connect(w, &frmP001::RListClick, this, [this](uint8_t& k, int32_t& c, int16_t& s) {
                SubPutPickedItem(2, k, c, QString(), s);
            });
            connect(w, &RyoriChildWindow::ULoadForm, this, [this, w] {
                w->deleteLater();
                EvttKensaku = nullptr;
            });
            w->show();
            w->hide();
            break;
        }
        case 2:
            SubOpenCollections(false);
            break;
        case 3: {
            if (!FncSaveKondt()) return;
            QWidget* w = openByName(QStringLiteral("frmSub1"), QStringLiteral("基本設定"));
            EvtSettei = w;
            if (auto* child = qobject_cast<RyoriChildWindow*>(w)) child->ProDate(m_day.dayKey());
            connect(w, &QObject::destroyed, this, [this] { EvtSettei = nullptr; });
            // What the basic settings changed (servings, standards) shows on the same day.
            if (auto* settings = qobject_cast<frmSub1*>(w)) {
                const auto afterSettings = [this] {
                    nutrition::bas000::SubKijunAutoEntry(
                        [](const QString& title, const QString& text) {
                            mb::FncMsgBox(text, mb::vbOKOnly, title);
                        });
                    reloadAfterSettings();
                };
                connect(settings, &frmSub1::SetNinUnload, this, afterSettings);
                connect(settings, &frmSub1::SetKijunUnload, this, afterSettings);
            }
            w->show();
            break;
        }
        case 4:
            common::basApiOld::SubShowHelp(this);
            break;
        case 5: {
            if (!FncSaveKondt()) return;
            QWidget* main = ryori().MainForm;
            close();
            if (main) {
                bool others = false;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top != main && top->isVisible() && top->isWindow() &&
                        top->windowType() != Qt::ToolTip && top->windowType() != Qt::Popup)
                        others = true;
                if (!others) main->close();
            }
            break;
        }
        case 6: {
            QWidget* w = openByName(QStringLiteral("frmAdvice"),
                                    QStringLiteral("楽しくテーブルセッティング"));
            EvtTblAdvice = w;
            connect(w, &QObject::destroyed, this, [this] { EvtTblAdvice = nullptr; });
            w->show();
            break;
        }
        default:
            break;
    }
}

void frmK010::SubOpenCollections(bool withSelection)
{
    SubCloseSubForms(0);
    QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
    auto* collections = common::WindowRegistry::CreateAs<MenuCollectionWindow>(
        QStringLiteral("frmKondtsyu"), owner);
    if (!collections) {
        // Until the menu collections are there, their place says so.
        QWidget* w = openByName(QStringLiteral("frmKondtsyu"), QStringLiteral("献立集"));
        EvtKondtSyu = w;
        connect(w, &QObject::destroyed, this, [this] { EvtKondtSyu = nullptr; });
        w->show();
        return;
    }
    collections->setObjectName(QStringLiteral("frmKondtsyu"));
    collections->setAttribute(Qt::WA_DeleteOnClose);
    collections->setWindowFlag(Qt::Window);
    EvtKondtSyu = collections;
    connect(collections, &RyoriChildWindow::ULoadForm, this, [this] {
        EvtKondtSyu = nullptr;
        if (!m_unloading) FormActivate();
    });
    collections->ProDispTYpe(withSelection ? 1 : 0);
    collections->ProDispKonTab(uint8_t(CurTab));
    collections->ProDateY(m_day.year());
    collections->ProDateM(m_day.month());
    collections->ProDateD(m_day.day());
    collections->show();
    if (!withSelection || m_CurGrid < 0 || m_CurGrid > 4) return;
    FlexGrid* plan = planGrid(m_CurGrid);
    int16_t seq = 0;
    for (int i = 0; i < plan->Rows(); ++i) {
        if (i > m_day.lastRow(0) || !plan->IsSelected(i)) continue;
        const MenuRow& r = m_day.row(0, m_CurMeal, i);
        // A recipe goes over as one serving: the collections keep one person's amounts.
        const float quantity = r.KoZaiRyCd > 0 && r.KoBunryou > 1 ? 1.f : r.KoBunryou;
        collections->SubGetKondtData(seq++, r.KoZaiType, r.KoZaiKubun, r.KoZaiRyCd, r.KoZaiShCd,
                                     r.KoZaiCdSub, r.KoDispType, quantity, r.KoZaiTaniCd);
    }
    collections->SubDispFromKondt();
}

void frmK010::reloadAfterSettings()
{
    // The day is saved before it is read again, so what the user planned is not dropped; a
    // failed save keeps the edits on screen and shows the day as it was.
    if (!FncSaveKondt()) return;
    // The day is read again below, so the family as it is now lays it out; a member shown
    // before stays shown while still in the family.
    const int32_t shown = CurPerson > 0 ? m_day.memberCode(CurPerson) : 0;
    SubSetFamilyTabs(TabTop, true);
    const auto it = std::find(m_familyCodes.begin(), m_familyCodes.end(), shown);
    CurPerson = shown != 0 && it != m_familyCodes.end() ? int16_t(it - m_familyCodes.begin() + 1)
                                                        : int16_t(0);
    if (CurPerson > TabTop + 3 || (CurPerson > 0 && CurPerson <= TabTop)) CurPerson = 0;
    if (CurPerson > 0) {
        CurTab = int16_t(CurPerson - TabTop);
        SubSelectTab(CurTab);
    } else {
        auto* pages = qobject_cast<QStackedWidget*>(picKondt[0]->parentWidget());
        pages->setCurrentIndex(0);
        CurTab = 0;
        SubSelectTab(0);
        lblGuide->setText(QStringLiteral("献立の予定をたてます。"));
        picCmdBase3->show();
        picCmdBase->show();
    }
    if (CurPerson > 0) SubSetKijunCombo();
    FncSetDate(m_day.year(), m_day.month(), m_day.day());
}

void frmK010::SubSettingsMenu(int16_t index)
{
    switch (index) {
        case 0: {
            closeNamed(EvtSetShoku);
            QWidget* w =
                openByName(QStringLiteral("frmS003"), QStringLiteral("食品検索結果ﾓｰﾄﾞの設定"));
            EvtSetShoku = w;
            connect(w, &QObject::destroyed, this, [this] {
                EvtSetShoku = nullptr;
                if (m_unloading) return;
                SubDispTotal();
                if (auto* main = qobject_cast<frmMain*>(ryori().MainForm.data()))
                    main->SubSansyoMode(2, 0);
            });
            w->show();
            break;
        }
        case 1: {
            if (EvtSetNin) closeNamed(EvtSetNin);
            QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
            auto* w = new frmS002(owner);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->ProDate(m_day.dayKey());
            EvtSetNin = w;
            connect(w, &RyoriChildWindow::ULoadForm, this, [this] {
                EvtSetNin = nullptr;
                if (!m_unloading) reloadAfterSettings();
            });
            w->show();
            break;
        }
        case 2: {
            closeNamed(EvtSetKijun);
            QWidget* w = openByName(QStringLiteral("frmS010"), QStringLiteral("基準値"));
            EvtSetKijun = w;
            connect(w, &QObject::destroyed, this, [this] {
                EvtSetKijun = nullptr;
                if (!m_unloading) reloadAfterSettings();
            });
            w->show();
            break;
        }
        default:
            break;
    }
}

void frmK010::cmdSyosai_Click()
{
    if (CurPerson <= 0) return;
    if (!EvtSeibun) {
        QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
        auto* w = new frmKOSeibun(owner);
        w->setAttribute(Qt::WA_DeleteOnClose);
        EvtSeibun = w;
        connect(w, &RyoriChildWindow::ULoadForm, this, [this] { EvtSeibun = nullptr; });
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int16_t last = m_day.lastRow(CurPerson);
    for (int m = 1; m <= 6; ++m) {
        FlexGrid* g = checkGrid(m - 1);
        for (int16_t r = 0; r <= last; ++r) {
            MenuRow& row = m_day.row(CurPerson, m, r);
            if (row.KoEiFlg != 1) continue;
            row.NutrientsSet = 0;
            calcRow(CurPerson, m, r);
            if (r < g->Rows() && !g->TextMatrix(r, 5).isEmpty() && !g->TextMatrix(r, 1).isEmpty()) {
                EvtSeibun->ProToki(QString::fromUtf8(kDetailMeals[m - 1]));
                EvtSeibun->ProRSName(g->TextMatrix(r, 1));
            }
        }
    }
    EvtSeibun->ProKname(m_familyNames[size_t(CurPerson - 1)]);
    EvtSeibun->ProDispTYpe(0);
    EvtSeibun->ProDateY(m_day.year());
    EvtSeibun->ProDateM(m_day.month());
    EvtSeibun->ProDateD(m_day.day());
    QApplication::restoreOverrideCursor();
    EvtSeibun->show();
}

// ---- Reference cards -------------------------------------------------------------------------

void frmK010::SubOpenReference()
{
    SubCloseSubForms(0);
    // The cards open for reference through the choice dialog; the cards themselves are
    // reached by form name.
    if (m_CurGrid < 0 || m_CurGrid > 4) return;
    FlexGrid* plan = planGrid(m_CurGrid);
    const int r = std::max(0, plan->Row());
    bool hasFood = false, hasRecipe = false;
    int firstFood = -1, firstRecipe = -1;
    // A cursor below the day's rows asks which kind to pick, whatever else is selected.
    const bool withinDay = r <= m_day.lastRow(0);
    for (int i = 0; withinDay && i < plan->Rows() && i <= m_day.lastRow(0); ++i) {
        if (!plan->IsSelected(i)) continue;
        const uint8_t t = m_day.row(0, m_CurMeal, i).KoZaiType;
        if (t == 1 && !hasFood) {
            hasFood = true;
            firstFood = i;
        }
        if (t == 2 && !hasRecipe) {
            hasRecipe = true;
            firstRecipe = i;
        }
    }
    RefChoice = 0;
    if (hasFood && hasRecipe) {
        frmK014 dialog(this);
        dialog.ProDispTYpe(2);
        connect(&dialog, &frmK014::CmdClick, this, [this](uint8_t choice) { RefChoice = choice; });
        dialog.exec();
        RefRow = int16_t(RefChoice == 1 ? firstFood : RefChoice == 2 ? firstRecipe : -1);
    } else if (hasFood || hasRecipe) {
        RefChoice = hasFood ? 1 : 2;
        RefRow = int16_t(hasFood ? firstFood : firstRecipe);
    } else {
        frmK014 dialog(this);
        dialog.ProDispTYpe(1);
        connect(&dialog, &frmK014::CmdClick, this, [this](uint8_t choice) { RefChoice = choice; });
        dialog.exec();
        if (RefChoice == 0) return;
        m_day.SubExtendRows(int16_t(r), 0, -1);
        RefRow = int16_t(r);
    }
    if (RefChoice == 0) return;
    const bool isFood = RefChoice == 1;
    QWidget* owner = ryori().MainForm ? ryori().MainForm.data() : this;
    QWidget* card = nullptr;
    const MenuRow shown =
        RefRow >= 0 && RefRow <= m_day.lastRow(0) ? m_day.row(0, m_CurMeal, RefRow) : MenuRow{};
    if (isFood) {
        auto* food = new frmF010(owner);
        food->setProSansyo(1);
        connect(food, &frmF010::CmdClick, this,
                [this](int cmd, int kubun, const QString& code, int shape, const QString& name) {
                    EvtShokuCard_CmdClick(int16_t(cmd), uint8_t(kubun), code, int16_t(shape), name);
                });
        connect(food, &frmF010::NextPage, this, [this] { pageCard(false, 1); });
        connect(food, &frmF010::PrePage, this, [this] { pageCard(false, -1); });
        if (shown.KoZaiType == 1)
            food->SubSetShCd(shown.KoZaiKubun, shown.KoZaiShCd, shown.KoZaiCdSub);
        card = food;
    } else {
        auto* recipe = new cards::frmC010(owner);
        recipe->ProSansyo(1);
        // The card keeps the menu's standards instead of choosing its own.
        recipe->setProperty("Tag", QStringLiteral("frmK010"));
        connect(recipe, &cards::frmC010::SubRetRYData, this,
                [this](int16_t& cmd, uint8_t& kubun, int32_t& cd, int16_t& sub, QString& name) {
                    EvtRycard_SubRetRYData(cmd, kubun, cd, sub, name);
                });
        connect(recipe, &cards::frmC010::NextPage, this, [this] { pageCard(true, 1); });
        connect(recipe, &cards::frmC010::PrePage, this, [this] { pageCard(true, -1); });
        if (shown.KoZaiType == 2) {
            recipe->SubNaiyouRyCd(shown.KoZaiKubun, shown.KoZaiRyCd, shown.KoZaiCdSub);
            recipe->ProDispRyNum(shown.KoBunryou);
            // The card shows the quantities for the servings planned, not the recipe's own.
            if (DbRyori) {
                const std::optional<float> keisu = FncCardKeisu(
                    *DbRyori, shown.KoZaiKubun, shown.KoZaiRyCd, shown.KoZaiCdSub, shown.KoBunryou);
                if (keisu) recipe->ProKeisu(*keisu);
            }
        }
        recipe->SubGetKoKijunData(ryori().KijunSeibunLTbl, ryori().KijunSeibunUTbl);
        card = recipe;
    }
    card->setObjectName(isFood ? QStringLiteral("frmF010") : QStringLiteral("frmC010"));
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->setWindowFlag(Qt::Window);
    QPointer<QWidget>& ref = isFood ? EvtShokuCard : EvtRycard;
    ref = card;
    connect(card, &QObject::destroyed, this, [this, isFood] {
        (isFood ? EvtShokuCard : EvtRycard) = nullptr;
        if (m_unloading) return;
        if (!isFood) SubDispTotal();
        if (auto* main = qobject_cast<frmMain*>(ryori().MainForm.data()))
            main->SubSansyoMode(isFood ? 2 : 1, 0);
        FormActivate();
    });
    card->resize(size());
    card->show();
    if (auto* main = qobject_cast<frmMain*>(ryori().MainForm.data()))
        main->SubSansyoMode(isFood ? 2 : 1, 1);
}

void frmK010::refreshConnection(bool recipe)
{
    std::unique_ptr<common::clsDBIO>& db = recipe ? DbRyori : DbShoku;
    const QString file = recipe ? QStringLiteral("Ryori.mdb") : QStringLiteral("Shoku.mdb");
    if (db) db->DbClose();
    db = std::make_unique<common::clsDBIO>();
    if (!db->DbOpen(RyoriDataFolder(), file)) {
        db.reset();
        basMsg::SubFileErrMsg(msg::kCaption, file);
    }
    nutrition::bas000::SubSetDbRefs(this, DbShoku.get(), DbRyori.get(), DbRyori.get());
}

void frmK010::EvtRycard_SubRetRYData(int16_t cmd, uint8_t kubun, int32_t cd, int16_t sub,
                                     const QString& name)
{
    if (CurPerson > 0) refreshConnection(true);
    if (cmd == 2 || m_CurGrid < 0 || m_CurGrid > 4) return;
    FlexGrid* plan = planGrid(m_CurGrid);
    const int r = plan->Row();
    if (cmd == 7) {
        if (cd == 0) return;
        const MenuRow empty;
        const MenuRow& R =
            r >= 0 && r <= m_day.lastRow(CurPerson) ? m_day.row(CurPerson, m_CurMeal, r) : empty;
        const bool differs = R.KoZaiKubun != kubun || R.KoZaiRyCd != cd || R.KoZaiCdSub != sub;
        if ((R.KoZaiKubun != 0 && differs) || (R.KoZaiKubun == 0 && kubun != 0))
            SubPutPickedItem(2, kubun, cd, QString(), sub);
        return;
    }
    for (int16_t i = 0; i <= m_day.lastRow(CurPerson); ++i) {
        MenuRow& row = m_day.row(CurPerson, m_CurMeal, i);
        if (row.KoZaiKubun != kubun || row.KoZaiRyCd != cd || row.KoZaiCdSub != sub) continue;
        if (cmd == 4) {
            KondtDay::SubClearRow(row);
            clearGridRow(plan, i);
            plan->setTextMatrix(i, 1, QStringLiteral("該当料理がありません"));
        } else {
            plan->setTextMatrix(i, 1, name);
            row.NutrientsSet = 0;
        }
    }
    SubDispTotal();
}

void frmK010::EvtShokuCard_CmdClick(int16_t cmd, uint8_t kubun, const QString& code, int16_t shape,
                                    const QString& name)
{
    refreshConnection(false);
    if (cmd == 2 || m_CurGrid < 0 || m_CurGrid > 4) return;
    const QString trimmed = code.trimmed();
    FlexGrid* plan = planGrid(m_CurGrid);
    const int r = plan->Row();
    if (cmd == 7) {
        if (trimmed.isEmpty()) return;
        const MenuRow empty;
        const MenuRow& R =
            r >= 0 && r <= m_day.lastRow(CurPerson) ? m_day.row(CurPerson, m_CurMeal, r) : empty;
        const bool differs =
            R.KoZaiCdSub != shape || R.KoZaiShCd.trimmed() != trimmed || R.KoZaiKubun != kubun;
        if ((R.KoZaiKubun != 0 && differs) || (R.KoZaiKubun == 0 && kubun != 0))
            SubPutPickedItem(1, kubun, 0, trimmed, shape);
        return;
    }
    for (int16_t i = 0; i <= m_day.lastRow(CurPerson); ++i) {
        MenuRow& row = m_day.row(CurPerson, m_CurMeal, i);
        if (row.KoZaiCdSub != shape || row.KoZaiShCd.trimmed() != trimmed ||
            row.KoZaiKubun != kubun)
            continue;
        if (cmd == 4) {
            if (CurPerson > 0) m_day.SubClearRowNutrients(m_CurMeal, i);
            plan->setTextMatrix(i, 1, QStringLiteral("該当食品がありません"));
        } else {
            plan->setTextMatrix(i, 1, name);
            row.NutrientsSet = 0;
            if (CurPerson > 0) calcRow(CurPerson, m_CurMeal, i);
        }
    }
    SubDispTotal();
}

void frmK010::pageCard(bool recipe, int step)
{
    if (m_CurGrid < 0 || m_CurGrid > 4 || RefRow < 0) return;
    FlexGrid* plan = planGrid(m_CurGrid);
    if (step < 0 && RefRow == 0) return;
    const uint8_t kind = recipe ? 2 : 1;
    for (int i = RefRow + step; i >= 0 && i < plan->Rows(); i += step) {
        if (i > m_day.lastRow(0) || !plan->IsSelected(i)) continue;
        const MenuRow& row = m_day.row(0, m_CurMeal, i);
        if (row.KoZaiType != kind) continue;
        RefRow = int16_t(i);
        if (recipe) {
            if (auto* card = qobject_cast<cards::frmC010*>(EvtRycard.data())) {
                card->SubNaiyouRyCd(row.KoZaiKubun, row.KoZaiRyCd, row.KoZaiCdSub);
                card->ProDispRyNum(row.KoBunryou);
            }
        } else if (auto* card = qobject_cast<frmF010*>(EvtShokuCard.data())) {
            card->SubSetShCd(row.KoZaiKubun, row.KoZaiShCd, row.KoZaiCdSub);
        }
        return;
    }
}

bool frmK010::FncSansyoUnload(int16_t& flag)
{
    QPointer<QWidget> card;
    if (flag == 1)
        card = EvtRycard;
    else if (flag == 2)
        card = EvtShokuCard;
    else
        card = RefChoice == 2 ? EvtRycard : RefChoice == 1 ? EvtShokuCard : QPointer<QWidget>();
    if (!card) return true;
    if (auto* tab = qobject_cast<RyoriTabWindow*>(card.data())) {
        int16_t cancel = 0;
        tab->FrmUnload(cancel);
        return cancel == 0;
    }
    return card->close();
}

void frmK010::SubSansyoRSClose()
{
    if (auto* tab = qobject_cast<RyoriTabWindow*>(EvtRycard.data())) {
        int16_t flag = 0;
        tab->FncSansyoUnload(flag);
    }
}

// ---- Row operations --------------------------------------------------------------------------

void frmK010::clearGridRow(FlexGrid* grid, int16_t row)
{
    if (row < 0 || row >= grid->Rows()) return;
    for (int c = 1; c < grid->Cols(); ++c) {
        grid->setTextMatrix(row, c, QString());
        grid->setCellBackColor(row, c, palette().color(QPalette::Base));
        grid->setCellForeColor(row, c, palette().color(QPalette::Text));
    }
}

void frmK010::SubRowEdit(int16_t operation)
{
    FlexGrid* g = m_CurGrid > 4 ? checkGrid(5) : planGrid(std::max<int>(0, m_CurGrid));
    const int row = g->Row();
    if (row < 0) return;
    const int meal = m_CurMeal;
    switch (operation) {
        case 0: {
            CopyText.clear();
            const int sel = g->RowSel() < 0 ? row : g->RowSel();
            CopyTop = int16_t(std::min(row, sel));
            CopyBottom = int16_t(std::max(row, sel));
            // In list-box selection the selected rows stand for the range.
            if (g->SelectedRows() > 1) {
                CopyTop = int16_t(g->SelectedRow(0));
                CopyBottom = int16_t(g->SelectedRow(g->SelectedRows() - 1));
            }
            CopyLast = int16_t(CopyBottom - CopyTop);
            CopyRows.assign(size_t(CopyLast) + 1, MenuRow{});
            for (int i = 0; i <= CopyLast; ++i) {
                m_day.SubExtendRows(int16_t(CopyTop + i), CurPerson, 0);
                CopyRows[size_t(i)] = m_day.row(CurPerson, meal, CopyTop + i);
                if (i > 0) CopyText += QChar(13);
                for (int c = 1; c < g->Cols(); ++c) {
                    CopyText += g->TextMatrix(CopyTop + i, c);
                    if (c < g->Cols() - 1) CopyText += QChar(9);
                }
            }
            break;
        }
        case 1: {
            if (CopyRows.empty()) return;
            CopyLast = int16_t(CopyRows.size() - 1);
            g->setRedraw(false);
            const int lastTarget = row + CopyLast;
            if (g->Rows() <= lastTarget + 2)
                SubEnsureGridRows(int16_t(meal - 1), int16_t(lastTarget + 1), 0);
            const QStringList lines = CopyText.split(QChar(13));
            for (int i = 0; i <= CopyLast; ++i) {
                const MenuRow& src = CopyRows[size_t(i)];
                // An empty copied row leaves its target as it is, in the tables and on screen.
                if (src.KoZaiType == 0) continue;
                const int16_t r = int16_t(row + i);
                m_day.SubExtendRows(r, 0, -1);
                m_day.row(CurPerson, meal, r) = src;
                if (CurPerson == 0) {
                    for (int p = 1; p <= m_day.memberCount(); ++p) {
                        MenuRow m = src;
                        if (m.KoZaiType == 2) m.KoBunryou = 1;
                        m.KoEiFlg = m_day.eats(p - 1, meal) ? 1 : 0;
                        m.NutrientsSet = 0;
                        m_day.row(p, meal, r) = m;
                    }
                }
                MenuRow& shown = m_day.row(CurPerson, meal, r);
                shown.KoEiFlg = 1;
                shown.NutrientsSet = 0;
                const QStringList cells =
                    i < lines.size() ? lines[i].split(QChar(9)) : QStringList();
                for (int c = 1; c < g->Cols() && c - 1 < cells.size(); ++c)
                    g->setTextMatrix(r, c, cells[c - 1]);
                if (CurPerson > 0 && meal == 6) {
                    calcRow(CurPerson, 6, r);
                    g->setTextMatrix(r, 4, bs::FncFormatSeibun(m_day.nutrients(6, r)[1], 1, 0));
                    g->setTextMatrix(r, 5, QStringLiteral("◎"));
                }
                if (CurPerson == 0) checkGrid(meal - 1)->setTextMatrix(r, 1, g->TextMatrix(r, 1));
            }
            g->setRedraw(true);
            m_day.Modified = true;
            if (CurPerson > 0) SubDispTotal();
            break;
        }
        case 2:
            SubRowInsert(g, int16_t(row));
            m_day.Modified = true;
            if (row + 1 < g->Rows()) g->Select(row + 1, 0);
            break;
        case 3:
            if (g->Rows() > 2) {
                SubClearSelRows(g);
                m_day.Modified = true;
            }
            break;
        default:
            break;
    }
}

void frmK010::SubRowInsert(FlexGrid* grid, int16_t q)
{
    const int16_t d = m_day.lastRow(CurPerson);
    if (q > d) return;
    m_day.SubExtendRows(int16_t(d + 1), 0, -1);
    const int meal = m_CurMeal;
    grid->setRows(grid->Rows() + 1);
    for (int r = grid->Rows() - 1; r > q; --r)
        for (int c = 0; c < grid->Cols(); ++c)
            grid->setTextMatrix(r, c, grid->TextMatrix(r - 1, c));
    FlexGrid* memberGrid = CurPerson == 0 && meal <= 5 ? checkGrid(meal - 1) : nullptr;
    if (memberGrid) {
        memberGrid->setRows(std::max(memberGrid->Rows(), grid->Rows()));
        for (int r = memberGrid->Rows() - 1; r > q; --r)
            for (int c = 0; c < memberGrid->Cols(); ++c)
                memberGrid->setTextMatrix(r, c, memberGrid->TextMatrix(r - 1, c));
    }
    for (int p = 0; p <= m_day.memberCount(); ++p) {
        if (CurPerson != 0 && p != CurPerson) continue;
        for (int k = d; k >= q; --k) m_day.row(p, meal, k + 1) = m_day.row(p, meal, k);
        KondtDay::SubClearRow(m_day.row(p, meal, q));
    }
    // The amounts move with their rows, so the totals and calories stay with what they count.
    for (int k = d; k >= q; --k) m_day.nutrients(meal, k + 1) = m_day.nutrients(meal, k);
    m_day.SubClearRowNutrients(meal, q);
    clearGridRow(grid, q);
    grid->setTextMatrix(q, 0, QString());
    if (memberGrid) clearGridRow(memberGrid, q);
}

void frmK010::SubClearSelRows(FlexGrid* grid)
{
    std::vector<int> rows;
    if (grid->SelectedRows() > 0) {
        for (int i = 0; i < grid->SelectedRows(); ++i) rows.push_back(grid->SelectedRow(i));
    } else {
        const int a = std::min(grid->Row(), grid->RowSel()),
                  b = std::max(grid->Row(), grid->RowSel());
        for (int d = a; d <= b; ++d) rows.push_back(d);
    }
    grid->setRedraw(false);
    const int meal = m_CurMeal;
    for (int d : rows) {
        if (grid->TextMatrix(d, 1).isEmpty()) continue;
        if (d > m_day.lastRow(CurPerson)) break;
        KondtDay::SubClearRow(m_day.row(CurPerson, meal, d));
        clearGridRow(grid, int16_t(d));
        if (CurPerson > 0) m_day.SubClearRowNutrients(meal, int16_t(d));
        if (meal != 6) {
            for (int p = 1; p <= m_day.memberCount(); ++p)
                KondtDay::SubClearRow(m_day.row(p, meal, d));
            clearGridRow(checkGrid(meal - 1), int16_t(d));
        }
    }
    if (CurPerson > 0) SubDispTotal();
    grid->setRedraw(true);
}

}  // namespace recipebook::menutable
