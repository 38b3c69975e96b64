#include "organizer/list/frmList.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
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
#include "common/cards/frmListSet.h"
#include "common/cards/frmPassword.h"
#include "common/db/OrbBox.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbIcons.h"
#include "organizer/app/frmMain.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/list/frmCardSet.h"
#include "organizer/list/frmCardSet1.h"
#include "organizer/list/frmCardSet2.h"
#include "organizer/list/frmListSearch.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"

namespace organizer {

namespace cc = common::cards;
namespace fg = platform::flexgrid;
namespace ms = common::basModalShow;

namespace {

constexpr int kTw = 15;  // twips per pixel of the window's design
const char* const kMenuNm[3] = {"持ち物リスト", "記録", "ziv"};
const char* const kBoxTitle[3] = {"dez", "記録", "ziv"};
const char* const kTabWord[3] = {"Mochimono", "Kiroku", "Kinkoban"};
const OrbIcons::Kind kBoxPicture[3] = {OrbIcons::Kind::Belongings, OrbIcons::Kind::Records,
                                       OrbIcons::Kind::SafeKeeper};
// The pictures of the tool icons by index (7 and 8 are never shown).
const OrbIcons::Kind kToolPicture[11] = {
    OrbIcons::Kind::Search,   OrbIcons::Kind::Print,   OrbIcons::Kind::Settings,
    OrbIcons::Kind::CardShow, OrbIcons::Kind::Help,    OrbIcons::Kind::Exit,
    OrbIcons::Kind::New,      OrbIcons::Kind::New,     OrbIcons::Kind::New,
    OrbIcons::Kind::Graph,    OrbIcons::Kind::Settings};
const QString kPlaceSection = QStringLiteral("List");
constexpr int kMinWidth = 12000;
constexpr int kMinHeight = 7560;
// Items that hold a secret: kind, item number.
frmMain* mainWindow() { return qobject_cast<frmMain*>(cc::cardForms().MainForm.data()); }
cc::CardState& card() { return cc::cardState(); }

QRect tw(int left, int top, int width, int height)
{
    return QRect(left / kTw, top / kTw, width / kTw, height / kTw);
}

// A width in twips stored as half-width characters: halves go to the even neighbour.
int16_t widthInChars(int twips, double half)
{
    return int16_t(std::nearbyint((twips - 120) / half));
}

}  // namespace

frmList::frmList(QWidget* parent) : ListWindowBase(parent)
{
    setObjectName(QStringLiteral("frmList"));
    setWindowTitle(QStringLiteral("一覧表"));
    setMinimumSize(kMinWidth / kTw, kMinHeight / kTw);
    // A new list starts with its "show passwords" option off, so secrets start masked.
    cc::cards().Columns.ShowSecrets = false;
    buildControls();
    buildMenus();
    common::basFrmDisp::SubScaleListImages(this);
    timAdvice.setObjectName(QStringLiteral("timAdvice"));
    timAdvice.setSingleShot(true);
    timAdvice.setInterval(1000);
    connect(&timAdvice, &QTimer::timeout, this, &frmList::showAdvice);

    m_keyget = objectName();
    cc::CardsState& s = cc::cards();
    s.CardNotifier = std::make_shared<cc::cCard>();
    s.ListNotifier = std::make_shared<cc::cList>();
    s.ListNotifier->Add(this);
    cc::cardForms().Forms.Add(this);
    cc::cardForms().ListForm = this;

    grid->setRowHeight(0, int(std::lround(fontMetrics().height() * kTw * 1.2)));
    m_halfCharWidth = fontMetrics().horizontalAdvance(QStringLiteral("Ｂ")) * kTw / 2.0;
    loadPlace();
    m_toolSlotCount = 5;
}

frmList::~frmList()
{
    cc::cardForms().Forms.Remove(QStringLiteral("frmList"));
    if (cc::cards().ListNotifier) cc::cards().ListNotifier->Remove(QStringLiteral("frmList"));
}

void frmList::buildControls()
{
    picMainTab = new QWidget(this);
    picMainTab->setObjectName(QStringLiteral("picMainTab"));
    picMainTab->setAutoFillBackground(true);
    QPalette pal = picMainTab->palette();
    pal.setColor(QPalette::Window, QColor(0xA8, 0xF2, 0xC6));
    picMainTab->setPalette(pal);
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(picMainTab);
        b->setObjectName(QStringLiteral("ImgMainTabIcon%1").arg(i));
        b->setText(QString::fromUtf8(kMenuNm[i]));
        b->setCheckable(true);
        b->setGeometry(tw(60, 1140 + 960 * i, 1320, 750));
        b->setIcon(OrbIcons::icon(kBoxPicture[i], 36));
        b->setIconSize(QSize(36, 36));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, i] {
            ImgMainTabIcon[size_t(i)]->setChecked(m_mainTab == i);
            SubMainTabClick(int16_t(i));
        });
        ImgMainTabIcon[size_t(i)] = b;
    }

    picTool = new common::PictureBox(this);
    picTool->setObjectName(QStringLiteral("picTool"));
    QPalette white = picTool->palette();
    white.setColor(QPalette::Window, Qt::white);
    const char* const tips[11] = {"検索", "印刷", "設定", "カード表示", "ヘルプ", "終了",
                                  "",     "",     "",     "グラフ表示", "設定"};
    for (int i = 0; i < 11; ++i) {
        if (i == 6) continue;
        auto* b = new QToolButton(picTool);
        b->setObjectName(QStringLiteral("imgToolIcon%1").arg(i));
        b->setText(QString::fromUtf8(tips[i]));
        b->setToolTip(QString::fromUtf8(tips[i]));
        b->setGeometry(tw(480, 120, 840, 720));
        b->setVisible(i != 0 && i != 7 && i != 8 && i != 9 && i != 10);
        OrbIcons::dress(b, kToolPicture[i], 40);
        connect(b, &QToolButton::clicked, this, [this, i] { onToolIcon(i); });
        imgToolIcon[size_t(i)] = b;
    }

    for (int k = 0; k < 7; ++k) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("lblSubTabNm%1").arg(k));
        b->setCheckable(true);
        b->setGeometry(tw(1500 + 1440 * k, 1125, 1440, 630));
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, k] {
            lblSubTabNm[size_t(k)]->setChecked(m_subTab == k);
            SubSubTabClick(int16_t(k));
        });
        lblSubTabNm[size_t(k)] = b;
    }

    grid2 = new fg::FlexGrid(this);
    grid2->setObjectName(QStringLiteral("grid2"));
    grid2->setRows(1);
    grid2->setCols(1);
    // The caption row is fixed, so that its column borders can be dragged.
    grid2->setFixedRows(1);
    grid2->setFixedCols(0);
    grid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(grid2, &fg::FlexGrid::Click, this, &frmList::onHeaderClick);
    connect(grid2, &fg::FlexGrid::BeforeUserResize, this, [this](int row, int, bool&) {
        if (row != -1) return;
        for (int i = 0; i < grid->Cols() && i < 24; ++i)
            m_savedColWidth[size_t(i)] = grid->ColWidth(i);
    });
    connect(grid2, &fg::FlexGrid::AfterUserResize, this, [this](int row, int col) {
        if (row != -1 || col < 0) return;
        SubColWidthChange(col);
        if (col < grid->Cols()) grid->setColWidth(col, grid2->ColWidth(col));
        SubUrlButtonPlace();
    });

    grid = new fg::FlexGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setRows(1);
    grid->setCols(1);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setSelectionMode(fg::flexSelectionListBox);
    grid->setHighLight(fg::flexHighlightNever);
    connect(grid, &fg::FlexGrid::Click, this, &frmList::onRowEntry);
    connect(grid, &fg::FlexGrid::KeyUp, this, [this](int& key, int) {
        if ((key == Qt::Key_Up || key == Qt::Key_Down) && m_highLight == 1) onRowEntry();
    });
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int v) {
        grid2->horizontalScrollBar()->setValue(v);
        SubUrlButtonPlace();
    });
    connect(grid->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { SubUrlButtonPlace(); });

    cmdUrl = new QPushButton(QStringLiteral("開く"), grid->viewport());
    cmdUrl->setObjectName(QStringLiteral("cmdUrl"));
    cmdUrl->resize(735 / kTw, 285 / kTw);
    cmdUrl->hide();
    connect(cmdUrl, &QPushButton::clicked, this, &frmList::openUrl);

    pKekkaBase = new QWidget(this);
    pKekkaBase->setObjectName(QStringLiteral("pKekkaBase"));
    pKekkaBase->setAutoFillBackground(true);
    pKekkaBase->setPalette(white);
    auto* kensu = new QLabel(QStringLiteral("件数"), pKekkaBase);
    kensu->setGeometry(tw(60, 60, 600, 270));
    ken = new QLabel(QStringLiteral("0/0"), pKekkaBase);
    ken->setObjectName(QStringLiteral("ken"));
    ken->setGeometry(tw(660, 60, 1200, 270));
    auto* joken = new QLabel(QStringLiteral("検索条件"), pKekkaBase);
    joken->setGeometry(tw(1950, 60, 1000, 270));
    for (int i = 0; i < 6; ++i) {
        lblSearchKey[size_t(i)] = new QLabel(pKekkaBase);
        lblSearchKey[size_t(i)]->setObjectName(QStringLiteral("lblSearchKey%1").arg(i));
        lblSearchKey[size_t(i)]->setGeometry(tw(3000 + 1170 * i, 60, 1140, 270));
    }
    for (int i = 0; i < 2; ++i) {
        lbl_ken[size_t(i)] = new QLabel(QStringLiteral("0"), this);
        lbl_ken[size_t(i)]->setObjectName(QStringLiteral("lbl_ken%1").arg(i));
        lbl_ken[size_t(i)]->hide();
    }

    PicSubTool = new QWidget(this);
    PicSubTool->setObjectName(QStringLiteral("PicSubTool"));
    PicSubTool->setGeometry(tw(8400, 1800, 3510, 300));
    const char* const opt[2] = {"全件表示", "検索結果"};
    for (int i = 0; i < 2; ++i) {
        imgOpt2[size_t(i)] = new QLabel(QString::fromUtf8(opt[i]), PicSubTool);
        imgOpt2[size_t(i)]->setObjectName(QStringLiteral("imgOpt2%1").arg(i));
        imgOpt2[size_t(i)]->setGeometry(tw(0, 0, 2200, 285));
    }
    auto* cap = new QPushButton(QStringLiteral("全件表示"), PicSubTool);
    cap->setObjectName(QStringLiteral("imgOptCap1"));
    cap->setGeometry(tw(2220, 0, 1275, 285));
    connect(cap, &QPushButton::clicked, this, [this] {
        SubSearchStateDisp(0);
        SubAllDisp();
    });
    PicSubTool->hide();

    imgRowEdit2 = new QPushButton(QStringLiteral("削除"), this);
    imgRowEdit2->setObjectName(QStringLiteral("imgRowEdit20"));
    imgRowEdit2->setToolTip(QStringLiteral("削除"));
    imgRowEdit2->resize(495 / kTw, 330 / kTw);
    OrbIcons::dress(imgRowEdit2, OrbIcons::Kind::RowDelete, 18);
    connect(imgRowEdit2, &QPushButton::clicked, this, &frmList::SubRowDelete);
}

void frmList::buildMenus()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    auto add = [](QMenu* menu, const QString& name, int index, const QString& caption) {
        QAction* a =
            caption == QStringLiteral("-") ? menu->addSeparator() : menu->addAction(caption);
        a->setObjectName(name + QString::number(index));
        return a;
    };
    QMenu* data = menuBar->addMenu(QStringLiteral("一覧表"));
    const char* const dataCaptions[7] = {"検索",       "グラフ表示", "-",   "一覧表印刷",
                                         "はがき印刷", "-",          "終了"};
    for (int i = 0; i < 7; ++i)
        mnuDataItem[size_t(i)] =
            add(data, QStringLiteral("mnuDataItem"), i, QString::fromUtf8(dataCaptions[i]));
    connect(mnuDataItem[0], &QAction::triggered, this, &frmList::SubSearchShow);
    connect(mnuDataItem[1], &QAction::triggered, this, [this] { onToolIcon(9); });
    connect(mnuDataItem[3], &QAction::triggered, this, &frmList::SubListPrint);
    connect(mnuDataItem[6], &QAction::triggered, this, &frmList::SubListClose);
    mnuDataItem[4]->setVisible(false);
    QMenu* tool = menuBar->addMenu(QStringLiteral("設定"));
    mnuToolItem[0] = add(tool, QStringLiteral("mnuToolItem"), 0, QStringLiteral("カード追加/並替"));
    mnuToolItem[1] =
        add(tool, QStringLiteral("mnuToolItem"), 1, QStringLiteral("一覧表の項目並替"));
    connect(mnuToolItem[0], &QAction::triggered, this, &frmList::EvtfrmCardSet_LoadCardSet2);
    connect(mnuToolItem[1], &QAction::triggered, this, &frmList::SubListSetShow);
    QMenu* option = menuBar->addMenu(QStringLiteral("オプション"));
    mnuOptionItem[0] =
        add(option, QStringLiteral("mnuOptionItem"), 0, QStringLiteral("カード表示"));
    mnuOptionItem[1] = add(option, QStringLiteral("mnuOptionItem"), 1, QStringLiteral("住所録へ"));
    mnuOptionItem[1]->setVisible(false);
    mnuOptionItem[2] =
        add(option, QStringLiteral("mnuOptionItem"), 2, QStringLiteral("パスワードを表示"));
    mnuOptionItem[2]->setCheckable(true);
    connect(mnuOptionItem[0], &QAction::triggered, this, &frmList::SubMainShow);
    connect(mnuOptionItem[2], &QAction::toggled, this, [this](bool on) {
        cc::cards().Columns.ShowSecrets = on;
        if (card().CardType == 502 || card().CardType == 405) {
            int16_t code = 1;
            QString none;
            ListNotify(code, none);
        }
    });
    QMenu* help = menuBar->addMenu(QStringLiteral("ヘルプ"));
    mnuHelpItem[0] = add(help, QStringLiteral("mnuHelpItem"), 0, QStringLiteral("ヘルプ"));
    mnuHelpItem[1] =
        add(help, QStringLiteral("mnuHelpItem"), 1, QStringLiteral("ワンポイントアドバイス"));
    connect(mnuHelpItem[0], &QAction::triggered, this, &frmList::SubListHelp);
    connect(mnuHelpItem[1], &QAction::triggered, this, [] {
        QWidget* advice = common::WindowRegistry::Create(QStringLiteral("frmAdvice"), nullptr);
        if (!advice) return;
        advice->setAttribute(Qt::WA_DeleteOnClose);
        advice->setWindowModality(Qt::ApplicationModal);
        advice->show();
    });
}

// ---- placing -------------------------------------------------------------------------------

void frmList::loadPlace()
{
    const QString path = cc::basOrb::FncIniPath(1);
    const QRect screen = QApplication::primaryScreen()
                             ? QApplication::primaryScreen()->availableGeometry()
                             : QRect();
    const int defaultLeft = screen.width() * kTw > 9000 ? 2500 : 0;
    const int top = platform::ini::getInt(path, kPlaceSection, QStringLiteral("Top"), 1400);
    const int left =
        platform::ini::getInt(path, kPlaceSection, QStringLiteral("Left"), defaultLeft);
    int width = platform::ini::getInt(path, kPlaceSection, QStringLiteral("Width"), kMinWidth);
    int height = platform::ini::getInt(path, kPlaceSection, QStringLiteral("Height"), kMinHeight);
    width = std::max(width, kMinWidth);
    height = std::max(height, kMinHeight);
    resize(width / kTw, height / kTw);
    move(std::max(0, left / kTw), std::max(0, top / kTw));
}

void frmList::savePlace()
{
    const QString path = cc::basOrb::FncIniPath(1);
    const std::pair<const char*, int> values[] = {{"Top", y() * kTw},
                                                  {"Left", x() * kTw},
                                                  {"Height", height() * kTw},
                                                  {"Width", width() * kTw}};
    for (const auto& [key, value] : values)
        platform::ini::writeString(path, kPlaceSection, QString::fromLatin1(key),
                                   QString::number(value));
}

void frmList::resizeEvent(QResizeEvent* event)
{
    ListWindowBase::resizeEvent(event);
    layoutGrid();
}

void frmList::layoutGrid()
{
    const int menuH = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width(), menuH);
    picMainTab->setGeometry(0, menuH, 1440 / kTw, height() - menuH);
    picTool->setGeometry(1440 / kTw, menuH, width() - 1440 / kTw, 960 / kTw);
    OrbIcons::paintToolStrip(picTool, m_toolSlotCount);
    for (int16_t k = 0; k < 7; ++k) placeSubTab(k);
    const int kekkaH = 390 / kTw;
    const int gridLeft = 1575 / kTw;
    grid2->setGeometry(gridLeft, menuH + 2340 / kTw, 0, 300 / kTw);
    const int gridTop = menuH + 2640 / kTw;
    const int gridW = width() - gridLeft - 280 / kTw;
    const int gridH = height() - gridTop - kekkaH - 240 / kTw;
    grid->setGeometry(gridLeft, gridTop, gridW, std::max(gridH, 40));
    grid2->resize(gridW, grid2->height());
    pKekkaBase->setGeometry(gridLeft, grid->geometry().bottom() + 4, gridW, kekkaH);
    imgRowEdit2->move(gridLeft + gridW - imgRowEdit2->width(), grid2->y() - imgRowEdit2->height());
    PicSubTool->move(gridLeft, grid2->y() - PicSubTool->height() - 2);
    SubUrlButtonPlace();
}

// ---- start and end -------------------------------------------------------------------------

void frmList::PROSlelctTab(int16_t tab)
{
    if (tab == -1) tab = cc::basIniIO::FncGetCardTab(QStringLiteral("Dozuzaroz"));
    // A stored box outside 0-2 opens the belongings.
    if (tab < 0 || tab > 2) tab = 0;
    m_startBox = tab;
    // A second start while the window is up switches the box as a click does.
    if (m_loaded) SubMainTabClick(tab);
}

void frmList::showEvent(QShowEvent* event)
{
    ListWindowBase::showEvent(event);
    if (m_loaded) {
        m_visibleMode = 1;
        return;
    }
    m_loaded = true;
    layoutGrid();
    const int16_t b = m_startBox;
    m_mainTab = -1;
    m_subTab = -1;
    SubMainTabClick(b);
    m_visibleMode = 1;
}

void frmList::changeEvent(QEvent* event)
{
    ListWindowBase::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible())
        m_visibleMode = 1;
}

void frmList::startAdviceTimer() { timAdvice.start(); }

void frmList::showAdvice()
{
    timAdvice.stop();
    if (cc::basIniIO::FncGetAdviceFlg() != 0) return;
    QWidget* advice = common::WindowRegistry::Create(QStringLiteral("frmAdvice"), this);
    if (!advice) return;
    advice->setAttribute(Qt::WA_DeleteOnClose);
    advice->setWindowModality(Qt::ApplicationModal);
    advice->show();
}

void frmList::FrmUnload(int16_t& cancel)
{
    if (ms::FncGetModalFlg() == 1) {
        cancel = 1;
        return;
    }
    close();
    cancel = 0;
}

void frmList::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    savePlace();
    timAdvice.stop();
    frmMain* main = mainWindow();
    // The list only steps aside for a main window that is on the screen; with no card window
    // shown the list is the last window, and closing it ends the organizer.
    if (main && main->isVisible() && main->VisibleMode() == 1) {
        m_visibleMode = 0;
        hide();
        event->ignore();
        return;
    }
    finalUnload();
    event->accept();
}

void frmList::finalUnload()
{
    m_unloaded = true;
    m_colWidthSum = 0;
    m_savedColWidth = {};
    m_sortCol = 0;
    m_keyget.clear();
    hide();
    m_visibleMode = 0;
    cc::cardForms().Forms.Remove(QStringLiteral("frmList"));
    if (frmMain* main = mainWindow()) main->close();
    Q_EMIT ULoadForm();
}

// ---- boxes and kind tabs -------------------------------------------------------------------

int16_t frmList::kindOfTab(int16_t tab) const
{
    const SeiriState& s = seiri();
    if (tab < 0 || tab >= s.gCardSetCount || m_mainTab < 0) return 0;
    const int16_t code = s.gCardSetTab[size_t(tab)].KoumokuCd;
    const int16_t base = int16_t(301 + 100 * m_mainTab);
    if (code >= 11 && code <= 14) return int16_t((m_mainTab == 2 ? 508 : base + 6) + code - 11);
    return int16_t(base + code - 1);
}

QString frmList::tabTitle(int16_t tab) const
{
    const SeiriState& s = seiri();
    if (tab < 0 || tab >= s.gCardSetCount) return {};
    return s.gCardSetTab[size_t(tab)].TitleNm;
}

bool frmList::FncKinkoPassCheck()
{
    QString stored;
    const uint8_t flag = basMDBSetSeiri::FncPassWordRead(stored);
    if (flag == 0) return true;
    QWidget* owner = mainWindow() ? static_cast<QWidget*>(mainWindow()) : this;
    QPointer<cc::frmPassword> dialog =
        common::WindowRegistry::CreateAs<cc::frmPassword>(QStringLiteral("frmPassword"), owner);
    if (!dialog) return false;
    bool passed = false;
    connect(dialog, &cc::frmPassword::ULoadForm, this,
            [&passed](uint8_t pFlg, const QString&, uint8_t) { passed = pFlg == 1; });
    dialog->ProEditType(0);
    dialog->ProLabelTitle(QStringLiteral("ziv"));
    dialog->ProPassWord(stored);
    dialog->ProPassWordFlg(flag);
    dialog->exec();
    if (dialog) {
        // The box's files open with the key of the password that passed, for this run.
        if (passed) common::OrbBox::SubUnlock(dialog->FncTypedPassword(), stored);
        dialog->disconnect(this);
        delete dialog.data();
    }
    return passed;
}

void frmList::markSubTab(int16_t tab, bool selected)
{
    if (tab < 0 || tab > 6) return;
    lblSubTabNm[size_t(tab)]->setChecked(selected);
    placeSubTab(tab);
}

// The chosen tab stands a little higher than the others, below the menu bar.
void frmList::placeSubTab(int16_t tab)
{
    QPushButton* b = lblSubTabNm[size_t(tab)];
    const float top = common::basFrmDisp::FncTabIconTop(b->isChecked() ? 1 : 0, 1125);
    const QRect place = tw(1500 + 1440 * tab, int(top), 1440, 630);
    b->setGeometry(place.translated(0, menuBar->sizeHint().height()));
}

void frmList::SubMainTabClick(int16_t index)
{
    if (index < 0 || index > 2 || index == m_mainTab) return;
    if (index == 2 && !FncKinkoPassCheck()) return;
    frmMain* main = mainWindow();
    if (m_mainTab >= 0) {
        m_visibleMode = 0;
        cc::basMenu::SubTopMost(this, -1);
        const bool closed = !main || main->FNCFrmUnLoad(1);
        cc::basMenu::SubTopMost(this, 0);
        // The window stays the working window whatever the card window answered.
        m_visibleMode = 1;
        if (!closed) return;
        cc::cardForms().Dialogs.AllClose(QString());
        ImgMainTabIcon[size_t(m_mainTab)]->setChecked(false);
    }
    m_mainTab = index;
    ImgMainTabIcon[size_t(index)]->setChecked(true);
    PicSubTool->hide();
    markSubTab(m_subTab, false);
    m_subTab = cc::basIniIO::FncGetCardTab(QString::fromLatin1(kTabWord[index]));
    const int32_t box = index + 1;
    basMDBSetSeiri::SubCardTabLoad(box);
    basMDBSetSeiri::SubKoumokuNmLoad(box);
    SeiriState& s = seiri();
    for (size_t n = 1; n <= 4; ++n) {
        cc::cards().TuikaTitleNm[n] = s.gTuikaTitle[n];
        for (size_t i = 1; i <= 9; ++i)
            cc::cards().TuikaKoumokuNm[n][i] = s.gTuikaKoumokuNm[n].KoumokuNm[i];
    }
    // A stored tab beyond the kinds shown (or below 0) opens the first.
    if (m_subTab < 0 || s.gCardSetCount < m_subTab + 1) m_subTab = 0;
    markSubTab(m_subTab, true);
    SubSubTabDisp();
    mnuToolItem[0]->setText(QString::fromUtf8(kMenuNm[index]) + QStringLiteral("カード追加/並替"));
    if (main) {
        main->setEnabled(false);
        main->PROSelelct(index);
        main->PROSelelctSub(m_subTab);
        main->setEnabled(true);
    }
    if (cc::cards().ListState.size() < 7) cc::cards().ListState.resize(7, 1);
    card().CardType = kindOfTab(m_subTab);
    SubListDisp();
    grid->setRowHeight(0, 1);
}

void frmList::SubSubTabClick(int16_t index)
{
    if (index == m_subTab || index < 0 || index >= seiri().gCardSetCount) return;
    if (cc::basCard::FncCardSaveCheck() == 9) return;
    frmMain* main = mainWindow();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (main) main->setEnabled(false);
    cc::basCard::SubCardNew();
    if (main) main->setEnabled(true);
    cc::basOrb::SubToolIconState();
    cc::cardForms().Dialogs.AllClose(QStringLiteral("frmListSearch"));
    if (main) {
        main->setEnabled(false);
        main->PROSelelctSub(index);
        main->setEnabled(true);
    }
    markSubTab(m_subTab, false);
    m_subTab = index;
    markSubTab(m_subTab, true);
    card().CardType = kindOfTab(index);
    SubListDisp();
    QApplication::restoreOverrideCursor();
}

void frmList::SubSubTabDisp()
{
    const SeiriState& s = seiri();
    for (int16_t k = 0; k < 7; ++k) {
        QPushButton* b = lblSubTabNm[size_t(k)];
        const bool shown = k < s.gCardSetCount;
        b->setVisible(shown);
        if (!shown) continue;
        b->setText(s.gCardSetTab[size_t(k)].TitleNm);
        b->setIcon(OrbIcons::kindIcon(kindOfTab(k), b->text()));
        b->setIconSize(QSize(24, 24));
    }
}

// ---- tool bar ------------------------------------------------------------------------------

void frmList::SubToolIconPlace()
{
    std::vector<int> order = {0, 1};
    for (int i : {7, 8, 9}) {
        if (imgToolIcon[size_t(i)]->isVisibleTo(picTool)) {
            order.push_back(i);
            break;
        }
    }
    for (int i : {2, 3, 10, 4, 5}) order.push_back(i);
    int16_t n = 0;
    for (int i : order) {
        QToolButton* b = imgToolIcon[size_t(i)];
        if (!b->isVisibleTo(picTool)) continue;
        b->move((480 + 850 * n) / kTw, 120 / kTw);
        ++n;
    }
    m_toolSlotCount = n;
    OrbIcons::paintToolStrip(picTool, m_toolSlotCount);
}

void frmList::onToolIcon(int index)
{
    switch (index) {
        case 0:
            SubSearchShow();
            break;
        case 1:
            SubListPrint();
            break;
        case 2:
        case 10:
            SubCardSetShow();
            break;
        case 3:
            SubMainShow();
            break;
        case 4:
            SubListHelp();
            break;
        case 5:
            SubListClose();
            break;
        case 9: {
            QWidget* graph = common::WindowRegistry::Create(QStringLiteral("frmGolfGraph"), this);
            if (!graph) break;
            graph->setAttribute(Qt::WA_DeleteOnClose);
            graph->setWindowFlag(Qt::Window);
            graph->show();
            break;
        }
        default:
            break;
    }
}

void frmList::SubSearchStateDisp(int mode)
{
    if (mode != 0 && mode != 1) return;
    imgOpt2[0]->setVisible(mode == 0);
    imgOpt2[1]->setVisible(mode == 1);
}

void frmList::SearchNotify()
{
    const auto& state = cc::cards().ListState;
    const bool all =
        m_subTab < 0 || size_t(m_subTab) >= state.size() || state[size_t(m_subTab)] == 1;
    SubSearchStateDisp(all ? 0 : 1);
}

void frmList::SubClearSearchKeys()
{
    for (QLabel* l : lblSearchKey) l->clear();
}

QStringList frmList::FncSearchKeys() const
{
    const auto& states = cc::cards().ListState;
    if (m_subTab < 0 || size_t(m_subTab) >= states.size() || states[size_t(m_subTab)] != 2)
        return {};
    const list::ListSearchJoken& j = m_joken[size_t(m_subTab)];
    QStringList keys;
    for (int i = 1; i <= j.JokenCnt && i <= 5; ++i)
        if (!j.Joken[size_t(i)].DispText.isEmpty()) keys << j.Joken[size_t(i)].DispText;
    keys << j.MojiText;
    return keys;
}

void frmList::SubMainShow()
{
    if (frmMain* main = mainWindow()) {
        main->showNormal();
        main->raise();
    }
}

void frmList::SubListClose() { close(); }

void frmList::SubListHelp() { cc::basStart::SubShowHelp(this); }

void frmList::SetHighLight(int16_t mode)
{
    m_highLight = mode;
    grid->setHighLight(mode == 1 ? fg::flexHighlightAlways : fg::flexHighlightNever);
}

void frmList::SubListPrint()
{
    QWidget* dialog = common::WindowRegistry::Create(QStringLiteral("frmPrintList"), nullptr);
    if (!dialog) return;
    frmMain* main = mainWindow();
    setEnabled(false);
    if (main) main->setEnabled(false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<frmMain> keepMain = main;
    connect(dialog, &QObject::destroyed, this, [this, keepMain] {
        setEnabled(true);
        if (keepMain) keepMain->setEnabled(true);
    });
    dialog->show();
}

// ---- the list ------------------------------------------------------------------------------

void frmList::SubListDisp()
{
    const int16_t kind = card().CardType;
    const int16_t box = m_mainTab;
    setWindowTitle(QString::fromUtf8(kBoxTitle[box < 0 ? 0 : box]) + QStringLiteral("（") +
                   tabTitle(m_subTab) + QStringLiteral("　一覧表）"));
    grid->setRows(1);
    const bool safeKeeper = kind >= 501 && kind <= 511;
    imgToolIcon[0]->setVisible(!safeKeeper);
    imgToolIcon[7]->setVisible(false);
    imgToolIcon[10]->setVisible(false);
    imgToolIcon[9]->setVisible(kind == 401);
    mnuDataItem[0]->setVisible(box != 2);
    mnuDataItem[2]->setVisible(box != 2);
    mnuDataItem[1]->setVisible(kind == 401);
    mnuDataItem[4]->setVisible(false);
    mnuOptionItem[1]->setVisible(false);
    SubToolIconPlace();
    grid2->setRedraw(false);
    card().ListLastRow = -1;
    SubColumnSet();
    PicSubTool->setVisible(box != 2);
    if (m_sortCol >= 0 && m_sortCol < cc::cards().Columns.ListColCount) restoreHeader(m_sortCol);
    cc::basIniIO::SubGetListSort(tabTitle(m_subTab), m_sortCol, m_sortOrder);
    // Stored values outside their range give the defaults.
    if (m_sortCol < 0 || m_sortCol >= cc::cards().Columns.ListColCount) m_sortCol = 0;
    if (m_sortOrder < 0 || m_sortOrder > 2) m_sortOrder = 1;
    SetHighLight(0);
    auto& state = cc::cards().ListState;
    if (m_subTab >= 0 && size_t(m_subTab) < state.size() && state[size_t(m_subTab)] == 0)
        state[size_t(m_subTab)] = 1;
    cc::cards().ListNotifier->Notify(1);
    cmdUrl->hide();
    SearchNotify();
    grid2->setRedraw(true);
}

void frmList::SubColumnSet()
{
    cc::ListColumnState& cols = cc::cards().Columns;
    const std::vector<cc::ListLayout::Item> items = cc::ListLayout::FncLoadItems();
    grid->setRedraw(false);
    cols.ListColIds.assign(1, 0);
    cols.ListColCount = 1;
    grid->setCols(1);
    grid2->setCols(1);
    grid->setColWidth(0, 1);
    grid2->setColWidth(0, 1);
    m_savedColWidth = {};
    m_savedColWidth[0] = grid2->ColWidth(0);
    grid2->setTextMatrix(0, 0, QString());
    m_urlCol = 0;
    for (const cc::ListLayout::Item& item : items) {
        if (item.shown != 1) continue;
        const int16_t j = cols.ListColCount;
        if (j >= 24) break;
        cols.ListColIds.push_back(item.number);
        grid->setCols(j + 1);
        grid2->setCols(j + 1);
        grid->setTextMatrix(0, j, item.caption);
        grid2->setTextMatrix(0, j, item.caption);
        const int w = int(std::lround(std::max<int>(item.width, 1) * m_halfCharWidth + 120));
        grid->setColWidth(j, w);
        grid2->setColWidth(j, w);
        m_savedColWidth[size_t(j)] = grid2->ColWidth(j);
        cols.ListColCount = int16_t(j + 1);
    }
    for (int16_t j = 1; j < cols.ListColCount; ++j) {
        const QString caption = grid2->TextMatrix(0, j).trimmed();
        int align = fg::flexAlignLeftCenter;
        if (caption == QStringLiteral("金額") || caption.isEmpty())
            align = fg::flexAlignRightCenter;
        if (caption == QStringLiteral("ＵＲＬ")) m_urlCol = j;
        grid->setColAlignment(j, align);
        grid2->setColAlignment(j, align);
    }
    grid->horizontalScrollBar()->setValue(0);
    grid2->horizontalScrollBar()->setValue(0);
    grid->setRedraw(true);
}

void frmList::SubGridRead()
{
    grid->setRedraw(false);
    card().ListLastRow = -1;
    grid->setRows(1);
    const int16_t kind = card().CardType;
    const auto& states = cc::cards().ListState;
    const int16_t state =
        m_subTab >= 0 && size_t(m_subTab) < states.size() ? states[size_t(m_subTab)] : 1;
    if (kind != 0) {
        const list::ListSearchJoken none;
        const list::ListSearchJoken& joken = m_subTab >= 0 ? m_joken[size_t(m_subTab)] : none;
        list::SubReadRows(kind, state, joken, [this](int32_t code) { SubAddGridRow(code); });
    }
    SubToolIconPlace();
    card().ListRow = -1;
    SubClearSearchKeys();
    if (state == 2 && m_subTab >= 0) {
        const list::ListSearchJoken& j = m_joken[size_t(m_subTab)];
        size_t next = 0;
        for (int i = 1; i <= j.JokenCnt && i <= 5; ++i)
            if (!j.Joken[size_t(i)].DispText.isEmpty() && next < 6)
                lblSearchKey[next++]->setText(j.Joken[size_t(i)].DispText);
        if (next < 6) lblSearchKey[next]->setText(j.MojiText);
    }
    cc::cards().ListNotifier->Notify(2);
    SetHighLight(0);
    SubGridSort(m_sortCol);
    grid->setRow(0);
    grid->setCol(0);
    grid->setRedraw(true);
}

void frmList::SubAddGridRow(int32_t code)
{
    cc::CardState& c = card();
    c.ListLastRow = int16_t(c.ListLastRow + 1);
    c.ListWriteRow = c.ListLastRow;
    grid->setRows(c.ListLastRow + 2);
    cc::basList::SubSetListRow();
    cc::basList::SubSetRowRecSeqCd(c.ListLastRow, code);
}

void frmList::ListNotify(int16_t& shori, QString& /*no*/)
{
    if (shori == 1) {
        grid->setRedraw(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        SubColumnSet();
        SubGridRead();
        QApplication::restoreOverrideCursor();
        grid->setRedraw(true);
    } else if (shori == 2) {
        lbl_ken[0]->setText(QString::number(card().ListLastRow + 1));
        lbl_ken[1]->setText(QString::number(card().ListRow + 1));
        ken->setText(lbl_ken[1]->text() + QLatin1Char('/') + lbl_ken[0]->text());
        SubUrlButtonPlace();
    }
}

void frmList::ListSelNotify(int16_t flag, int16_t selNo, int32_t gridRow)
{
    if (flag != 1 || selNo != 1) return;
    SetHighLight(1);
    for (int r = 1; r < grid->Rows(); ++r) grid->setIsSelected(r, false);
    if (gridRow < 1 || gridRow >= grid->Rows()) return;
    grid->setRow(gridRow);
    grid->setIsSelected(gridRow, true);
    grid->ShowCell(gridRow, 0);
}

void frmList::restoreHeader(int16_t col)
{
    if (col < 0 || col >= grid2->Cols()) return;
    grid2->setTextMatrix(0, col, grid->TextMatrix(0, col));
    grid2->setCell(fg::flexcpPicture, 0, col, 0, col, QPixmap());
}

void frmList::SubGridSort(int16_t col)
{
    if (col < 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int last = grid->Cols() - 1;
    if (grid->Rows() - 1 >= 2) {
        grid->setRedraw(false);
        if (col > last) col = int16_t(last);
        grid->Sort(col,
                   m_sortOrder == 1 ? fg::flexSortGenericAscending : fg::flexSortGenericDescending);
    } else {
        if (m_sortCol > last) m_sortCol = int16_t(last);
        if (m_sortCol >= 0) restoreHeader(m_sortCol);
        if (col > last) col = int16_t(last);
    }
    if (m_sortCol != col && m_sortCol >= 0) restoreHeader(m_sortCol);
    m_sortCol = col;
    // The mark stands in the two blanks that open the caption.
    grid2->setTextMatrix(0, col, QStringLiteral("  ") + grid->TextMatrix(0, col));
    grid2->setCell(fg::flexcpPicture, 0, col, 0, col, OrbIcons::sortMark(m_sortOrder == 1));
    if (card().RecSeqCd != 0) {
        for (int16_t r = 0; r <= card().ListLastRow; ++r) {
            if (cc::basList::FncGetRowRecSeqCd(r) == card().RecSeqCd) {
                card().ListRow = r;
                grid->setRow(r + 1);
                grid->setIsSelected(r + 1, true);
                break;
            }
        }
    }
    cc::basIniIO::SubSaveListSort(tabTitle(m_subTab), m_sortCol, m_sortOrder);
    grid->setRedraw(true);
    QApplication::restoreOverrideCursor();
}

void frmList::onHeaderClick() { SubHeaderClick(int16_t(grid2->MouseCol())); }

void frmList::SubHeaderClick(int16_t m)
{
    if (m == m_sortCol) {
        m_sortOrder = m_sortOrder == 1 ? 2 : 1;
        SubGridSort(m_sortCol);
    } else if (m_sortOrder == 1 || m_sortOrder == 2) {
        SubGridSort(m);
        if (m >= 0) m_sortCol = m;
    } else {
        m_sortOrder = 1;
        m_sortCol = 0;
        SubGridSort(0);
        if (m >= 0) m_sortCol = m;
    }
}

void frmList::onRowEntry()
{
    cc::CardState& c = card();
    if (grid->Rows() <= 1 || c.ListLastRow < 0) return;
    const int16_t r = int16_t(grid->Row() - 1);
    if (r < 0) return;
    SetHighLight(1);
    const int32_t code = cc::basList::FncGetRowRecSeqCd(r);
    if (c.RecSeqCd == 0 || c.RecSeqCd != code) {
        const int16_t a = cc::basCard::FncCardSaveCheck();
        if (a == 1) {
            cc::basList::SubAddListRow();
        } else if (a == 2) {
            c.ListWriteRow = c.ListRow;
            cc::basList::SubSetListRow();
        } else if (a == 9) {
            for (int row = 1; row < grid->Rows(); ++row) grid->setIsSelected(row, false);
            if (c.ListRow >= 0) {
                grid->setRow(c.ListRow + 1);
                grid->setIsSelected(c.ListRow + 1, true);
            }
            return;
        }
        frmMain* main = mainWindow();
        if (main) main->setEnabled(false);
        cc::basCard::SubCardNew();
        if (main) main->setEnabled(true);
        if (main) main->setEnabled(false);
        cc::basCard::SubCardDisp(code);
        if (main) main->setEnabled(true);
        c.RecSeqCd = code;
    }
    c.ListRow = r;
    cc::cards().ListNotifier->Notify(2);
}

void frmList::SubRowDelete()
{
    cc::CardState& c = card();
    if (c.ListLastRow < 0) return;
    const int16_t k = cc::basOrb::FncSelectedCount(*grid, 1, c.ListLastRow + 1);
    if (k == 0) return;
    if (cc::basOrb::FncConfirmMsg(5) != ms::vbYes) return;
    std::vector<int32_t> codes;
    int16_t d = -1;
    for (int16_t r = 0; r <= c.ListLastRow; ++r) {
        if (!grid->IsSelected(r + 1)) continue;
        codes.push_back(cc::basList::FncGetRowRecSeqCd(r));
        d = int16_t(r - int16_t(codes.size()) + 1);
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int32_t open = c.RecSeqCd;
    if (!list::FncDeleteCards(c.CardType, codes)) {
        c.RecSeqCd = open;
        QApplication::restoreOverrideCursor();
        ms::FncMsgBox(cc::msg::kDeleteFailed, ms::vbExclamation, QString());
        return;
    }
    cc::basCard::SubCardNew();
    cc::basOrb::SubToolIconState();
    SetHighLight(0);
    cc::cards().ListNotifier->Notify(1);
    grid->setRow(0);
    c.ListRow = -1;
    int32_t show = 0;
    if (c.ListLastRow >= 0) {
        if (c.ListLastRow < d) d = c.ListLastRow;
        ListSelNotify(1, 1, d + 1);
        c.ListRow = d;
        show = cc::basList::FncGetRowRecSeqCd(d);
    }
    cc::basCard::SubCardDisp(show);
    c.RecSeqCd = show;
    cc::cards().ListNotifier->Notify(2);
    QApplication::restoreOverrideCursor();
}

void frmList::SubColWidthChange(int col)
{
    int changed = -1;
    for (int i = 0; i < grid2->Cols() && i < 24; ++i) {
        if (grid2->ColWidth(i) != m_savedColWidth[size_t(i)]) {
            changed = i;
            break;
        }
    }
    if (changed < 0) return;
    const int width = grid2->ColWidth(changed);
    if (width > m_savedColWidth[size_t(changed)]) {
        QString refusal;
        if (width > 25000)
            refusal = QStringLiteral("１つの項目の幅が大きすぎます。");
        else if (m_colWidthSum > 50000)
            refusal = QStringLiteral("これ以上、幅を広げることができません。");
        if (!refusal.isEmpty()) {
            ms::FncMsgBox(refusal, ms::vbOKOnly, QString());
            grid2->setColWidth(col, m_savedColWidth[size_t(col)]);
            return;
        }
    }
    int sum = 0;
    for (int i = 0; i < grid2->Cols(); ++i) sum += grid2->ColWidth(i);
    if (sum == m_colWidthSum) return;
    grid->setColWidth(col, grid2->ColWidth(col));
    m_savedColWidth[size_t(col)] = grid->ColWidth(col);
    cc::ListLayout::SubSaveWidth(int16_t(col), grid->TextMatrix(0, col),
                                 widthInChars(grid->ColWidth(col), m_halfCharWidth));
    m_colWidthSum = sum;
}

void frmList::SubListSetShow()
{
    ms::SubSetModalFlg(1);
    {
        cc::frmListSet dialog(this);
        const int16_t tab = m_subTab;
        if (tab >= 0 && tab < 7) dialog.lower();
        dialog.exec();
    }
    ms::SubSetModalFlg(0);
    if (isEnabled()) grid->setFocus();
    grid2->setRedraw(false);
    SubColumnSet();
    int sum = 0;
    for (int i = 0; i < grid->Cols(); ++i) sum += grid->ColWidth(i);
    int16_t one = 1;
    int16_t two = 2;
    QString none;
    ListNotify(one, none);
    ListNotify(two, none);
    m_colWidthSum = sum;
    grid2->setRedraw(true);
}

void frmList::SubSearchShow()
{
    if (m_subTab < 0) return;
    if (!m_search) m_search = new frmListSearch(this);
    m_search->ProActSubTabIdx(m_subTab);
    m_search->show();
    m_search->raise();
    m_search->SubSearch1KeyDisp();
    m_search->SubSearch2KeyDisp();
    m_search->SubSearch1BeforeKeyDisp();
    m_search->SubSearch2BeforeKeyDisp();
}

void frmList::SubCardSetShow()
{
    if (m_mainTab < 0) return;
    frmCardSet menu;
    menu.ProMenuNm(QString::fromUtf8(kMenuNm[m_mainTab]));
    connect(&menu, &frmCardSet::LoadCardSet2, this, &frmList::EvtfrmCardSet_LoadCardSet2);
    connect(&menu, &frmCardSet::LoadCardSet3, this, &frmList::SubListSetShow);
    menu.exec();
}

void frmList::EvtfrmCardSet_LoadCardSet2()
{
    if (m_mainTab < 0) return;
    frmCardSet2 dialog(this);
    dialog.ProMenuFlg(uint8_t(m_mainTab + 1));
    dialog.ProMenuNm(QString::fromUtf8(kMenuNm[m_mainTab]));
    connect(&dialog, &frmCardSet2::CardSettei, this, &frmList::EvtfrmCardSet2_CardSettei);
    connect(&dialog, &frmCardSet2::LoadCardSet1, this, [this, &dialog] {
        frmCardSet1 names(this);
        names.setProMenuFlg(m_mainTab + 1);
        names.setProMenuNm(QString::fromUtf8(kMenuNm[m_mainTab]));
        connect(&names, &frmCardSet1::CardSettei, &dialog, &frmCardSet2::EvtfrmCardSet1_CardSettei);
        connect(&names, &frmCardSet1::CardSettei, this, &frmList::EvtfrmCardSet1_CardSettei);
        names.exec();
    });
    dialog.exec();
}

void frmList::EvtfrmCardSet1_CardSettei(int16_t pKoumokuCd, const QString& pCardNm, uint8_t)
{
    SeiriState& s = seiri();
    for (int16_t k = 0; k < s.gCardSetCount; ++k) {
        if (s.gCardSetTab[size_t(k)].KoumokuCd != pKoumokuCd + 10) continue;
        lblSubTabNm[size_t(k)]->setText(pCardNm);
        lblSubTabNm[size_t(k)]->show();
        s.gCardSetTab[size_t(k)].TitleNm = pCardNm;
        if (k == m_subTab) {
            SubColumnSet();
            if (frmMain* main = mainWindow()) main->PROSelelctSub(99);
        }
        break;
    }
}

void frmList::EvtfrmCardSet2_CardSettei()
{
    basMDBSetSeiri::SubCardTabLoad(m_mainTab + 1);
    SubSubTabDisp();
    cc::basOrb::SubCardGlobalInit();
    if (cc::cards().ListState.size() < 7) cc::cards().ListState.resize(7, 1);
    m_joken = {};
    markSubTab(m_subTab, false);
    m_subTab = -1;
    SubSubTabClick(0);
}

void frmList::SubAllDisp()
{
    auto& state = cc::cards().ListState;
    if (m_subTab < 0 || size_t(m_subTab) >= state.size() || state[size_t(m_subTab)] == 1) return;
    state[size_t(m_subTab)] = 1;
    SubGridRead();
}

void frmList::SubUrlButtonPlace()
{
    const cc::CardState& c = card();
    if (c.ListRow < 0 || c.ListLastRow < 0) {
        cmdUrl->hide();
        return;
    }
    if (m_urlCol == 0) return;
    const int r = c.ListRow + 1;
    if (r >= grid->Rows() || m_urlCol >= grid->Cols()) {
        cmdUrl->hide();
        return;
    }
    const QRect cell = grid->visualRect(grid->model()->index(r, m_urlCol));
    if (!cell.isValid() || !grid->viewport()->rect().contains(cell.topRight() - QPoint(1, 0)) ||
        !grid->viewport()->rect().contains(cell.bottomLeft() + QPoint(0, -1))) {
        cmdUrl->hide();
        return;
    }
    cmdUrl->move(cell.right() + 1 - cmdUrl->width(), cell.top());
    cmdUrl->show();
    cmdUrl->raise();
}

void frmList::openUrl()
{
    if (card().ListRow < 0 || m_urlCol == 0) return;
    const QString text = grid->TextMatrix(card().ListRow + 1, m_urlCol);
    if (text.trimmed().isEmpty()) return;
    cc::basCard::SubCallUrl(text);
}

}  // namespace organizer
