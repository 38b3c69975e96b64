#include "recipebook/search/frmP001.h"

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
#include "recipebook/search/frmP006.h"
#include "recipebook/shell/RyoriMessages.h"

namespace recipebook {

namespace {

using platform::flexgrid::FlexGrid;
using searchui::placeTwips;

const QColor kWindowBack(0xFB, 0xCD, 0xA0);  // &H00A0CDFB&
const QColor kMarked(255, 0, 0);
constexpr int kMinWidth = 7500;
constexpr int kMinHeight = 6045;
const QString kGojuon = QStringLiteral("50音");
const QString kZairyouKara = QStringLiteral("材料から");
const QString kAllCollectionsText = QStringLiteral("全料理集から");

double tpp() { return common::ui::twipsPerPixel(); }
int tw(int pixels) { return int(std::lround(pixels * tpp())); }
// Left, top, width and height of a widget in twips.
QRect twipsOf(const QWidget* w)
{
    return QRect(tw(w->x()), tw(w->y()), tw(w->width()), tw(w->height()));
}

}  // namespace

frmP001::frmP001(QWidget* owner) : RyoriChildWindow(owner)
{
    setObjectName(QStringLiteral("frmP001"));
    setAttribute(Qt::WA_DeleteOnClose, false);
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
    optA[3] = radio(QStringLiteral("optA_3"), QStringLiteral("予算"), 840, 0, 1000);
    optA[2] = radio(QStringLiteral("optA_2"), QStringLiteral("冷蔵庫チェック"), 1900, 0, 2040);
    const int sPlaces[3][2] = {{1230, 0}, {2610, 0}, {1230, 210}};
    for (int i = 0; i < 3; ++i) {
        optS[size_t(i)] =
            radio(QStringLiteral("optS_%1").arg(i), QString(), sPlaces[i][0], sPlaces[i][1]);
        optS[size_t(i)]->hide();
    }
    // The design's places of the recipe options overlap where two would share one; the
    // window lays its seven places out in rows of three below the kana, budget and fridge
    // options instead.
    for (int i = 0; i < 7; ++i) {
        optR[size_t(i)] = radio(QStringLiteral("optR_%1").arg(i), QString(), 60 + (i % 3) * 1290,
                                210 + (i / 3) * 210);
        optR[size_t(i)]->hide();
    }
    for (int i : {0, 2, 3})
        connect(optA[size_t(i)], &QRadioButton::clicked, this, [this, i] { onOptA(i); });
    for (int i = 0; i < 3; ++i)
        connect(optS[size_t(i)], &QRadioButton::clicked, this, [this, i] { onOptS(i); });
    for (int i = 0; i < 7; ++i)
        connect(optR[size_t(i)], &QRadioButton::clicked, this, [this, i] { onOptR(i); });

    auto buttonGrid = [this](const char* name) {
        auto* g = new FlexGrid(picFrame);
        g->setObjectName(QString::fromLatin1(name));
        g->setFixedRows(0);
        g->setFixedCols(0);
        g->setRows(0);
        g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        g->installEventFilter(this);
        return g;
    };
    grdButton2 = buttonGrid("grdButton2");
    placeTwips(grdButton2, 300, 720, 3135, 1695);
    grdButton2->hide();
    grdButton1 = buttonGrid("grdButton1");
    placeTwips(grdButton1, 300, 2550, 3135, 1695);
    connect(grdButton1, &FlexGrid::Click, this, &frmP001::onButton1Click);
    connect(grdButton2, &FlexGrid::Click, this, &frmP001::onButton2Click);

    picYosan = new QWidget(picFrame);
    picYosan->setObjectName(QStringLiteral("picYosan"));
    placeTwips(picYosan, 0, 1350, 3915, 2355);
    txtYosan = new QLineEdit(picYosan);
    txtYosan->setObjectName(QStringLiteral("txtYosan_0"));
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
    connect(cboTime, &QComboBox::activated, this, &frmP001::onTimeChosen);

    picZai = new QWidget(picFrame);
    picZai->setObjectName(QStringLiteral("picZai"));
    placeTwips(picZai, 60, 1770, 3855, 1485);
    QPalette grey = picZai->palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    picZai->setPalette(grey);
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
    red.setColor(QPalette::Text, QColor(0x80, 0, 0));  // &H00000080&
    lstname->setPalette(red);
    lstname->installEventFilter(this);
    connect(lstname, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { selectRecipe(lstname->row(item)); });

    grdList = new FlexGrid(this);
    grdList->setObjectName(QStringLiteral("grdList_0"));
    grdList->setFixedRows(0);
    grdList->setFixedCols(0);
    grdList->setRows(0);
    grdList->setCols(1);
    grdList->setSelectionMode(platform::flexgrid::flexSelectionByRow);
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

    for (QWidget* w : {static_cast<QWidget*>(picFrame), static_cast<QWidget*>(cboRyori),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(lstname),
                       static_cast<QWidget*>(grdList), static_cast<QWidget*>(txtKensu),
                       static_cast<QWidget*>(cmdEdit[0]), static_cast<QWidget*>(cmdEdit[1]),
                       static_cast<QWidget*>(lblList[0]), static_cast<QWidget*>(lblList[1])})
        w->raise();

    connect(cboRyori, &QComboBox::currentIndexChanged, this, [this] {
        if (m_loaded) SubListClearLocal(0);
    });
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmP001::onTabChanged);
    const QSize least = common::ui::twipsRect(0, 0, kMinWidth, kMinHeight).size();
    setMinimumSize(least);
    resize(least);
}

frmP001::~frmP001()
{
    m_unloading = true;
    SubSubFrmUnload();
}

// ---- Loading --------------------------------------------------------------------------------

void frmP001::showEvent(QShowEvent* event)
{
    ensureLoaded();
    // A widget takes its owner's "updates disabled" when it is given a parent, and a window of
    // its own is never given it back: the recipe card opens this window while its frame holds
    // its drawing, and the window would then never draw its controls. It draws by itself.
    if (!updatesEnabled()) setUpdatesEnabled(true);
    RyoriChildWindow::showEvent(event);
}

void frmP001::ensureLoaded()
{
    if (m_loaded) return;
    m_loaded = true;
    const QString folder = RyoriDataFolder();
    auto openDb = [&folder](std::unique_ptr<common::clsDBIO>& db, const char* file) {
        db = std::make_unique<common::clsDBIO>();
        if (db->DbOpen(folder, QString::fromLatin1(file))) return true;
        db.reset();
        return false;
    };
    // Queries run on whatever opened; a failed open ends loading and leaves the window bare.
    auto makeQueries = [this] {
        m_q = std::make_unique<SearchQueries>(m_set.get(), m_shoku.get(), m_ryori.get());
        m_q->DispChk = m_DispChk;
    };
    if (!openDb(m_set, "Set.mdb")) return makeQueries();
    if ((m_KenOpt == 1 || m_KenOpt == 3) && !openDb(m_shoku, "Shoku.mdb")) return makeQueries();
    if ((m_KenOpt == 2 || m_KenOpt == 3 || m_KenOpt == 9) && !openDb(m_ryori, "Ryori.mdb"))
        return makeQueries();
    makeQueries();

    SubSetButtonData();
    SubSetTabVisible();
    txtYosan->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtYosan));
    selectOption(optA[0]);
    if (m_KenOpt == 2) {
        const int saved = common::basApi::FncGetIniInt(QStringLiteral("frmP001"),
                                                       QStringLiteral("CMB"), 0, tessalyIni(false));
        cboRyori->setCurrentIndex(saved >= 0 && saved < cboRyori->count() ? saved : 0);
        const int match = cboRyori->findData(m_RyoNo);
        if (match >= 0) cboRyori->setCurrentIndex(match);
    }
    if (m_KenOpt == 1)
        setWindowTitle(QStringLiteral("食品検索"));
    else if (m_KenOpt == 2 || m_KenOpt == 9)
        setWindowTitle(QStringLiteral("料理検索"));
    else if (m_KenOpt == 3)
        setWindowTitle(msg::kSearchCaption);
    auto mode = [](const char* key) {
        return uint8_t(platform::vb::Val(
            common::basApi::FncGetIniStr(QStringLiteral("SearchType"), QString::fromLatin1(key),
                                         QStringLiteral("0"), 2, ryori().KankyouIni)));
    };
    m_q->DSPMODE1 = mode("DSPMODE1");
    m_q->DSPMODE2 = mode("DSPMODE2");
    if (m_KenOpt == 9) {
        SSTab1->setCurrentIndex(0);
        selectOption(optA[2]);
    }
}

QString frmP001::tessalyIni(bool forWriting) const
{
    // The install folder is not writable: the file is kept in the user's configuration
    // folder and read from the install folder only while the user has none of their own.
    const QString own = platform::registry::configFolder() + QStringLiteral("tessaly.ini");
    if (forWriting || QFileInfo::exists(own)) return own;
    return common::basRegist::FncGetPath() + QStringLiteral("tessaly.ini");
}

void frmP001::SubSetButtonData()
{
    m_data = m_q->FncLoadButtonData(m_KenOpt);
    {
        const QSignalBlocker quiet(cboRyori);
        cboRyori->clear();
    }
    for (int i = 0; i < 3; ++i) optS[size_t(i)]->setText(m_data.shOptions.value(i));
    for (int i = 0; i < m_data.ryOptions.size() && i < 6; ++i)
        optR[size_t(i)]->setText(m_data.ryOptions[i]);
    if (m_data.hasZairyouOption) optR[size_t(m_data.ryOptions.size())]->setText(kZairyouKara);
    if (m_KenOpt == 2 || m_KenOpt == 3 || m_KenOpt == 9) {
        const QSignalBlocker quiet(cboRyori);
        for (const auto& c : m_data.collections) cboRyori->addItem(c.first, c.second);
        if (!m_data.collections.isEmpty()) cboRyori->setCurrentIndex(0);
        cboRyori->addItem(kAllCollectionsText, kAllCollections);
    }
    cboTime->clear();
    for (const TyoriTimeRecord& t : ryori().TyoriTimeTbl) cboTime->addItem(t.StNm, t.StDispNo);
}

void frmP001::SubSetTabVisible()
{
    const QSignalBlocker quiet(SSTab1);
    if (m_KenOpt == 1) {
        SSTab1->setTabVisible(0, false);
        SSTab1->setTabVisible(2, false);
        SSTab1->setCurrentIndex(1);
    } else if (m_KenOpt == 2 || m_KenOpt == 9) {
        SSTab1->setTabVisible(1, false);
        SSTab1->setTabVisible(2, false);
        SSTab1->setCurrentIndex(0);
    } else if (m_KenOpt == 3) {
        SSTab1->setCurrentIndex(2);
    }
    m_curTab = SSTab1->currentIndex();
    SubSetTabCtl(m_curTab);
    SubFormLayout();
}

// ---- Tabs and methods -----------------------------------------------------------------------

int16_t frmP001::currentTab() const { return int16_t(SSTab1->currentIndex()); }

bool frmP001::optionChosen(QRadioButton* option) const
{
    return option && !option->isHidden() && option->isChecked();
}

void frmP001::onTabChanged(int tab)
{
    const int previous = m_curTab;
    m_curTab = tab;
    if (!m_loaded || previous < 0) return;
    int16_t method = 0;
    if (previous == 0) {
        for (int n = 0; n < 7; ++n)
            if (optR[size_t(n)]->isChecked()) method = int16_t(n + 2);
    } else if (previous == 1) {
        for (int n = 0; n < 3; ++n)
            if (optS[size_t(n)]->isChecked()) method = int16_t(n + 2);
    }
    if (optA[0]->isChecked()) method = 0;
    m_TabKenHou[size_t(previous)] = previous == 2 ? int16_t(0) : method;
    SubSetTabCtl(tab);
    SubFormLayout();
}

void frmP001::ProActiveTab(int16_t tab)
{
    ensureLoaded();
    if (tab < 0 || tab > 2) return;
    const int previous = m_curTab;
    {
        const QSignalBlocker quiet(SSTab1);
        SSTab1->setCurrentIndex(tab);
    }
    m_curTab = SSTab1->currentIndex();
    // Runs the tab change also when the tab was current already.
    int16_t method = 0;
    if (previous == 0) {
        for (int n = 0; n < 7; ++n)
            if (optR[size_t(n)]->isChecked()) method = int16_t(n + 2);
    } else if (previous == 1) {
        for (int n = 0; n < 3; ++n)
            if (optS[size_t(n)]->isChecked()) method = int16_t(n + 2);
    }
    if (optA[0]->isChecked()) method = 0;
    if (previous >= 0) m_TabKenHou[size_t(previous)] = previous == 2 ? int16_t(0) : method;
    SubSetTabCtl(m_curTab);
    SubFormLayout();
}

void frmP001::SubSetTabCtl(int tab)
{
    const int ryCount = int(m_data.ryOptions.size()) + (m_data.hasZairyouOption ? 1 : 0);
    const int shCount = int(m_data.shOptions.size());
    for (int i = 0; i < 7; ++i) optR[size_t(i)]->setVisible(tab == 0 && i < ryCount);
    for (int i = 0; i < 3; ++i) optS[size_t(i)]->setVisible(tab == 1 && i < shCount);
    optA[0]->setVisible(true);
    optA[2]->setVisible(tab == 0);
    optA[3]->setVisible(tab == 0);
    cboRyori->setVisible(tab == 0 && m_ryori);
    Label3->setVisible(tab == 0 && m_ryori);
    lstname->setVisible(tab == 0 || tab == 2);
    grdList->setVisible(tab == 1 || tab == 2);
    lblList[0]->setVisible(tab == 2);
    lblList[1]->setVisible(tab == 2);
    cmdEdit[1]->setVisible(tab != 2);
    if (tab == 0) cmdEdit[1]->setText(QStringLiteral("料理一覧印刷"));
    if (tab == 1) cmdEdit[1]->setText(QStringLiteral("食品一覧印刷"));

    QRadioButton* restore = optA[0];
    const int m = m_TabKenHou[size_t(tab)];
    if (tab == 0 && m_KenOpt != 9 && m >= 2 && m - 2 < ryCount) restore = optR[size_t(m - 2)];
    if (tab == 1 && m >= 2 && m - 2 < shCount) restore = optS[size_t(m - 2)];
    selectOption(restore);
    SubListClearLocal(2);
}

void frmP001::selectOption(QRadioButton* option)
{
    option->setChecked(true);
    for (int i : {0, 2, 3})
        if (option == optA[size_t(i)]) return onOptA(i);
    for (int i = 0; i < 3; ++i)
        if (option == optS[size_t(i)]) return onOptS(i);
    for (int i = 0; i < 7; ++i)
        if (option == optR[size_t(i)]) return onOptR(i);
}

void frmP001::onOptA(int index)
{
    SubListClearLocal(uint8_t(currentTab()));
    fraZaiKensaku->hide();
    picYosan->hide();
    lbl3->hide();
    picTime->hide();
    SubSubFrmUnload();
    if (index == 0) {
        SubSetButton(kGojuon, FncGojuonList(), 70);
        picZai->hide();
    } else if (index == 2) {
        SubSetReizoukoMode();
        grdButton1->hide();
        grdButton2->hide();
        picZai->show();
        openFridgeCheck();
    } else if (index == 3) {
        grdButton1->hide();
        grdButton2->hide();
        picZai->hide();
        picYosan->show();
    }
}

void frmP001::onOptS(int index)
{
    SubListClearLocal(1);
    const QString caption = optS[size_t(index)]->text();
    if (caption == QStringLiteral("よく使う食品")) {
        picZai->hide();
        picYosan->hide();
        grdButton1->hide();
        grdButton2->hide();
        m_q->orderByCode = false;
        m_q->FncShokuUse();
        showFoods();
        return;
    }
    SubSetButton(caption, m_data.shButtons.value(index), m_data.shCounts.value(index));
}

void frmP001::onOptR(int index)
{
    SubListClearLocal(0);
    lbl3->hide();
    picTime->hide();
    picZai->hide();
    fraZaiKensaku->hide();
    picYosan->hide();
    SubSubFrmUnload();
    const QString caption = optR[size_t(index)]->text();
    if (caption == kZairyouKara) {
        grdButton1->hide();
        grdButton2->hide();
        picZai->show();
        openCompactSearch();
    } else if (caption == QStringLiteral("調理時間")) {
        grdButton1->hide();
        grdButton2->hide();
        lbl3->show();
        picTime->show();
    } else {
        SubSetButton(caption, m_data.ryButtons.value(index), m_data.ryCounts.value(index));
    }
}

void frmP001::shapeGrid(FlexGrid* grid, const QString& list, int16_t count)
{
    int cols = 1, rows = 0;
    if (count >= 50) {
        cols = 5;
        rows = (count + 4) / 5;
    } else {
        cols = count / 10 + 1;
        rows = (count + cols - 1) / cols;
    }
    grid->setRows(0);
    grid->setCols(cols);
    grid->setRows(rows);
    const QRect place = twipsOf(grid);
    const double lineX = cols * 1 * tpp(), lineY = rows * 1 * tpp();
    for (int c = 0; c < cols; ++c) {
        grid->setColWidth(c, int(platform::vb::Round((place.width() - lineX) / cols)));
        grid->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
    }
    for (int r = 0; r < rows; ++r)
        grid->setRowHeight(r,
                           int(platform::vb::Round((place.height() - lineY) / std::max(rows, 1))));
    const QStringList pieces = list.split(QLatin1Char(','));
    const QColor normal = palette().color(QPalette::WindowText);
    for (int k = 0; k < count && cols > 0; ++k) {
        grid->setTextMatrix(k / cols, k % cols, pieces.value(k));
        grid->setCellForeColor(k / cols, k % cols, normal);
    }
    grid->clearSelection();
}

void frmP001::SubSetButton(const QString& caption, const QString& list, int16_t count)
{
    picZai->hide();
    fraZaiKensaku->hide();
    picYosan->hide();
    grdButton1->show();
    const bool kinds = caption == QStringLiteral("調理区分");
    if (kinds)
        placeTwips(grdButton1, 300, 2500, 3135, 1700);
    else if (caption == kGojuon)
        placeTwips(grdButton1, 300, 750, 3135, 3580);
    else
        placeTwips(grdButton1, 300, 750, 3135, 3580);
    grdButton2->setVisible(kinds);
    shapeGrid(grdButton1, list, count);
    m_grid1Current = false;
    if (kinds) {
        grdButton2->setRows(0);
        shapeGrid(grdButton2, m_data.zaiKubunList, m_data.zaiKubunCount);
    }
}

QString frmP001::SubGetKenHouhou() const
{
    QString method;
    if (optionChosen(optA[0])) method = optA[0]->text();
    const int tab = currentTab();
    if (tab == 1) {
        for (int i = 0; i < int(m_data.shOptions.size()) && i < 3; ++i)
            if (optionChosen(optS[size_t(i)])) return optS[size_t(i)]->text();
    } else if (tab == 0) {
        for (int i = 0; i < 7; ++i)
            if (optionChosen(optR[size_t(i)])) return optR[size_t(i)]->text();
    } else if (optA[0]->isChecked()) {
        return optA[0]->text();
    }
    return method;
}

// ---- Button clicks --------------------------------------------------------------------------

int frmP001::markedCell(FlexGrid* grid) const
{
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c)
            if (grid->CellForeColor(r, c) == kMarked) return r * grid->Cols() + c;
    return -1;
}

QList<int32_t> frmP001::collections() const
{
    QList<int32_t> list;
    const int chosen = cboRyori->currentIndex();
    if (chosen < 0) return list;
    if (cboRyori->itemData(chosen).toInt() == kAllCollections) {
        for (int i = 0; i < cboRyori->count(); ++i) list << cboRyori->itemData(i).toInt();
    } else {
        list << cboRyori->itemData(chosen).toInt();
    }
    return list;
}

void frmP001::ProDispKekkaA()
{
    ensureLoaded();
    if (grdButton1->Rows() == 0) return;
    grdButton1->Select(0, 0);
    m_grid1Current = true;
    onButton1Click();
}

void frmP001::onButton1Click()
{
    if (!m_q) return;
    if (grdButton1->Rows() == 0) return;
    const int r = grdButton1->Row(), c = grdButton1->Col();
    if (r < 0 || c < 0) return;
    const QString clicked = grdButton1->TextMatrix(r, c);
    const QString key = platform::vb::Trim(clicked);
    if (key.isEmpty()) return;
    const QColor normal = palette().color(QPalette::WindowText);
    const int old = markedCell(grdButton1);
    if (old >= 0)
        grdButton1->setCellForeColor(old / grdButton1->Cols(), old % grdButton1->Cols(), normal);
    grdButton1->setCellForeColor(r, c, kMarked);
    const QString method = SubGetKenHouhou();

    if (!grdButton2->isHidden()) {
        const int zai = markedCell(grdButton2);
        if (zai < 0) return;
        const QString kind =
            grdButton2->TextMatrix(zai / grdButton2->Cols(), zai % grdButton2->Cols());
        QString c1, c2;
        m_q->SubMakeRyoriJoken(method, clicked, c1);
        if (kind != QStringLiteral("指定なし"))
            m_q->SubMakeRyoriJoken(QStringLiteral("材料区分"), kind, c2);
        m_q->SubDispRyoriList(c1, c2, collections());
        showRecipes();
        return;
    }
    m_q->SubListClearLocal(1);
    const int tab = currentTab();
    if (tab == 1 || tab == 2) {
        m_q->orderByCode = optionChosen(optS[0]);
        if (method == kGojuon || method == QStringLiteral("食品群"))
            m_q->FncShokuSearch(method, key);
        else if (method == QStringLiteral("栄養素"))
            m_q->FncShokuKeySearch(method, key);
        grdList->clearSelection();
    }
    if (tab == 0 || tab == 2) {
        if (method == QStringLiteral("調理区分") || method == QStringLiteral("季節区分") ||
            method == kGojuon || method == QStringLiteral("材料区分")) {
            QString c1;
            m_q->SubMakeRyoriJoken(method, key, c1);
            m_q->SubDispRyoriList(c1, QString(), collections());
        } else {
            QString c1;
            m_q->SubMakeRyoriKeyJoken(method, key, c1);
            m_q->SubDispRyoriKeyList(c1, collections());
        }
    }
    showFoods();
    showRecipes();
}

void frmP001::onButton2Click()
{
    if (!m_q || grdButton2->Rows() == 0) return;
    const int r = grdButton2->Row(), c = grdButton2->Col();
    if (r < 0 || c < 0) return;
    const QColor normal = palette().color(QPalette::WindowText);
    const int old = markedCell(grdButton2);
    if (old >= 0)
        grdButton2->setCellForeColor(old / grdButton2->Cols(), old % grdButton2->Cols(), normal);
    grdButton2->setCellForeColor(r, c, kMarked);
    QString c2;
    m_q->SubMakeRyoriJoken(QStringLiteral("材料区分"), grdButton2->TextMatrix(r, c), c2);
    const int kind = markedCell(grdButton1);
    if (kind < 0) return;
    const QString kindText =
        grdButton1->TextMatrix(kind / grdButton1->Cols(), kind % grdButton1->Cols());
    QString c1;
    if (kindText != QStringLiteral("指定なし"))
        m_q->SubMakeRyoriJoken(SubGetKenHouhou(), kindText, c1);
    m_q->SubDispRyoriList(c1, c2, collections());
    showRecipes();
}

void frmP001::onTimeChosen(int index)
{
    if (!m_q || index < 0) return;
    m_q->SubDispRyoriTime(uint8_t(cboTime->itemData(index).toInt()), collections());
    showRecipes();
}

void frmP001::onYosanSearch()
{
    if (!m_q) return;
    if (txtYosan->text().isEmpty()) txtYosan->setText(QStringLiteral("0"));
    m_q->SubDispRyoriYosan(txtYosan->text(), collections());
    showRecipes();
}

// ---- Result lists ---------------------------------------------------------------------------

void frmP001::showFoods()
{
    grdList->setRows(0);
    for (const FoodRow& row : m_q->Shoku) {
        grdList->AddItem(row.text);
        if (row.color.isValid()) grdList->setCellForeColor(grdList->Rows() - 1, 0, row.color);
    }
    grdList->setColWidth(0, twipsOf(grdList).width());
    grdList->clearSelection();
    txtKensu->setText(m_q->countText);
}

void frmP001::showRecipes()
{
    lstname->clear();
    for (const RecipeLine& line : m_q->Ryori) lstname->addItem(line.name);
    // A recipe list of its own empties the ingredients with it.
    if (m_q->zairyouCount() == 0) lstZairyou->clear();
    txtKensu->setText(m_q->countText);
}

void frmP001::onFoodClick()
{
    const int row = grdList->MouseRow();
    if (!m_q || row < 0 || row >= int(m_q->Shoku.size())) return;
    grdList->Select(row, 0);
    KekkaShokuRec key = m_q->Shoku[size_t(row)].key;
    emit SListClick(key.ShKubun, key.ShCd, key.ShKeijyoCd);
}

void frmP001::selectRecipe(int line)
{
    if (!m_q || line < 0 || line >= int(m_q->Ryori.size())) return;
    lstname->setCurrentRow(line);
    if (EvtZaikensaku) EvtZaikensaku->SubFrmUnload();
    KekkaRyoriRec key = m_q->Ryori[size_t(line)].key;
    emit RListClick(key.RyKubun, key.RyCd, key.RyCdSub);
}

bool frmP001::NextCode(int16_t step)
{
    ensureLoaded();
    const int tab = currentTab();
    if (tab == 1) {
        const int rows = grdList->Rows();
        if (rows == 0 || !m_q) return false;
        int r = grdList->Row() + step;
        if (r > rows - 1)
            r = 0;
        else if (r < 0)
            r = rows - 1;
        grdList->Select(r, 0);
        KekkaShokuRec key = m_q->Shoku[size_t(r)].key;
        emit SListClick(key.ShKubun, key.ShCd, key.ShKeijyoCd);
        return true;
    }
    if (tab == 0) {
        const int lines = lstname->count();
        if (lines == 0) return false;
        const int selected = lstname->currentRow();
        int i = 0;
        if (selected >= 0) {
            i = selected + step;
            if (i > lines - 1)
                i = 0;
            else if (i < 0)
                i = lines - 1;
        }
        selectRecipe(i);
        return true;
    }
    return true;
}

void frmP001::SubListClearLocal(uint8_t kind)
{
    if (kind == 1 || kind == 2) {
        grdList->setRows(0);
        if (m_q) m_q->SubListClearLocal(1);
    }
    if (kind == 0 || kind == 2) {
        lstname->clear();
        lstZairyou->clear();
        if (m_q) m_q->SubListClearLocal(0);
    }
    if (m_q) m_q->countText.clear();
    txtKensu->clear();
}

// ---- Ingredients ----------------------------------------------------------------------------

void frmP001::addIngredient(uint8_t kubun, const QString& cd, int16_t keijyo, const QString& name)
{
    m_lastAddedSlot = -1;
    if (!m_q || lstZairyou->count() > 2) return;
    if (!m_q->FncAddZairyou(kubun, cd, keijyo)) return;
    lstZairyou->addItem(name);
    m_lastAddedSlot = lstZairyou->count() - 1;
}

void frmP001::SubCmdClearClick(int16_t index)
{
    if (index < 0 || index >= lstZairyou->count()) return;
    delete lstZairyou->takeItem(index);
    if (m_q) m_q->SubRemoveZairyou(index);
}

void frmP001::SubCmdSearchClearClick()
{
    lstZairyou->clear();
    if (m_q) m_q->ZaikenJoken = {};
}

void frmP001::setOptAndOr(int16_t index)
{
    if (index == 0 || index == 1) optAndOrBtn[size_t(index)]->setChecked(true);
}

bool frmP001::optAndOr(int16_t index) const
{
    return (index == 0 || index == 1) && optAndOrBtn[size_t(index)]->isChecked();
}

void frmP001::SubSetReizoukoMode()
{
    if (cboRyori->count() > 0) cboRyori->setCurrentIndex(cboRyori->count() - 1);
}

int16_t frmP001::ProKekkaNum() const { return m_q ? m_q->ProKekkaNum : int16_t(0); }

void frmP001::SubCmdSearchStartClick()
{
    if (!m_q || currentTab() != 0) return;
    const int zaiIndex = int(m_data.ryOptions.size());
    const bool fromIngredients = m_data.hasZairyouOption && optR[size_t(zaiIndex)]->isChecked();
    if (!fromIngredients && !optA[2]->isChecked() && m_KenOpt != 9) return;
    const int16_t n = m_q->FncZaiKensaku(optAndOrBtn[0]->isChecked(), collections());
    showRecipes();
    if (n > 0) {
        if (m_KenOpt != 9) SubSubFrmUnload();
        if (EvtReizouko) EvtReizouko->hide();
        show();
        return;
    }
    common::basModalShow::FncMsgBox(msg::kNoRecipeFound, common::basModalShow::vbOKOnly, QString());
}

// ---- Sub-windows ----------------------------------------------------------------------------

void frmP001::openFridgeCheck()
{
    auto* fridge =
        common::WindowRegistry::CreateAs<FridgeCheckWindow>(QStringLiteral("frmReizouko"), this);
    if (!fridge) {
        common::basModalShow::FncMsgBox(msg::kNotReady, common::basModalShow::vbOKOnly, QString());
        return;
    }
    fridge->setAttribute(Qt::WA_DeleteOnClose);
    fridge->setWindowFlag(Qt::Window);
    EvtReizouko = fridge;
    fridge->SubSetP001(this);
    connect(fridge, &FridgeCheckWindow::SListClick, this,
            [this](uint8_t datano, const QString& code, int16_t keijyo, const QString& name) {
                addIngredient(datano, code, keijyo, name);
            });
    connect(fridge, &FridgeCheckWindow::SendSearchCode, this,
            [this](uint8_t d1, const QString& c1, int16_t k1, uint8_t d2, const QString& c2,
                   int16_t k2) {
                if (m_lastAddedSlot >= 0 && m_q)
                    m_q->SubSetZairyouRange(m_lastAddedSlot, d1, c1, k1, d2, c2, k2);
                m_lastAddedSlot = -1;
            });
    connect(fridge, &FridgeCheckWindow::ULoadForm, this, [this] {
        EvtReizouko = nullptr;
        if (m_unloading) return;
        if (m_DispMode != 0)
            selectOption(optA[0]);
        else
            show();
    });
    if (QWidget* main = ryori().MainForm) {
        move(main->x() + main->width() - width(), y());
        fridge->move(main->pos());
    }
    fridge->show();
    hide();
}

void frmP001::openCompactSearch()
{
    const bool fresh = !EvtZaikensaku;
    if (fresh) {
        auto* pick = new frmP006(ryori().MainForm);
        pick->setAttribute(Qt::WA_DeleteOnClose);
        EvtZaikensaku = pick;
        pick->ProKenOpt(1);
        pick->ProKenType(1);
        pick->ProKenRyNm(cboRyori->currentText());
        pick->SubSetP001(this);
        pick->move(x() + tw(0) + int(1000 / tpp()), pick->y());
        connect(pick, &frmP006::SListClick, this,
                [this](uint8_t datano, const QString& code, int16_t keijyo, const QString& name) {
                    addIngredient(datano, code, keijyo, name);
                });
        connect(pick, &frmP006::ULoadForm, this, [this] {
            EvtZaikensaku = nullptr;
            if (!m_unloading) show();
        });
    }
    EvtZaikensaku->show();
    if (fresh) EvtZaikensaku->ProDispKekkaA();
    hide();
}

void frmP001::SubSubFrmUnload()
{
    if (EvtReizouko) EvtReizouko->SubFrmUnload();
    if (EvtZaikensaku) EvtZaikensaku->SubFrmUnload();
    if (EvtPrint) EvtPrint->SubFrmUnload();
}

// ---- Printing -------------------------------------------------------------------------------

void frmP001::onPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    const int tab = currentTab();
    bool empty = false;
    if (tab == 0) {
        m_PrKind = 1;
        empty = lstname->count() == 0;
    } else if (tab == 1) {
        m_PrKind = 0;
        empty = grdList->Rows() == 0;
    }
    if (empty) {
        common::basModalShow::FncMsgBox(msg::kNothingToPrint, common::basModalShow::vbOKOnly,
                                        QString());
        return;
    }
    SubSubFrmUnload();
    auto* dialog = common::WindowRegistry::CreateAs<PrintDialogWindow>(QStringLiteral("frmPr001"),
                                                                       ryori().MainForm);
    if (!dialog) {
        common::basModalShow::FncMsgBox(msg::kNotReady, common::basModalShow::vbOKOnly, QString());
        return;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlag(Qt::Window);
    EvtPrint = dialog;
    dialog->ProTitleCap(QStringLiteral("表示中の一覧表を印刷します"));
    dialog->ProPRCap(QStringLiteral("[用紙サイズ：Ａ４][印刷方向：縦向き]に設定してください。"));
    connect(dialog, &PrintDialogWindow::GoPrint, this, &frmP001::onGoPrint);
    connect(dialog, &PrintDialogWindow::ULoadForm, this, [this] { EvtPrint = nullptr; });
    dialog->show();
    dialog->ProPrMode(tab == 0 ? 21 : 22);
}

void frmP001::onGoPrint()
{
    if (!EvtPrint || !m_q) return;
    if (m_PrKind == 1) {
        QStringList names;
        for (int i = 0; i < lstname->count(); ++i) names << lstname->item(i)->text();
        EvtPrint->basPrRyM(QString(), names);
        return;
    }
    const int16_t last = int16_t(m_q->Shoku.size()) - 1;
    if (!EvtPrint->basPrShStart(QString(), last)) return;
    for (int16_t i = 0; i <= last; ++i) {
        const KekkaShokuRec& k = m_q->Shoku[size_t(i)].key;
        if (!EvtPrint || !EvtPrint->basPrShLine(i, k.ShKubun, k.ShCd, k.ShKeijyoCd)) break;
    }
}

// ---- Layout and closing ---------------------------------------------------------------------

void frmP001::resizeEvent(QResizeEvent* event)
{
    RyoriChildWindow::resizeEvent(event);
    if (isMinimized() || m_layingOut) return;
    // The least size is the window's minimum size (set at construction), so the window system
    // never gives a smaller one: every size that arrives is laid out at once, instead of being
    // sent back as a new request that a window manager may answer with the same size again,
    // leaving the controls where no layout put them.
    SubFormLayout();
}

void frmP001::SubFormLayout()
{
    m_layingOut = true;
    const int W = tw(width()), H = tw(height());
    placeTwips(SSTab1, 150, 90, std::max(W - 300, 1), std::max(H - 180, 1));
    const QRect tab = twipsOf(SSTab1);
    const QRect frame = twipsOf(picFrame);
    const int frameLeft = tab.x() + tab.width() - frame.width() - 100;
    placeTwips(picFrame, frameLeft, 570, frame.width(), frame.height());
    const int listLeft = tab.x() + 80;
    const int listWidth = std::max(frameLeft - listLeft, 1);
    const int kensuH = tw(txtKensu->height());
    const int current = currentTab();
    if (current == 0) {
        const int top = tab.y() + 900;
        // The lists end above the count box below them.
        placeTwips(lstname, listLeft, top, listWidth, std::max(H - top - (kensuH + 240), 1));
    } else if (current == 1) {
        const int top = tab.y() + 420;
        placeTwips(grdList, listLeft, top, listWidth, std::max(H - top - (kensuH + 240), 1));
    } else {
        const int lblH = tw(lblList[0]->height());
        const int top = tab.y() + 600;
        placeTwips(lblList[0], 180, top - lblH - 20, 1000, lblH);
        placeTwips(lstname, listLeft, top, listWidth,
                   std::max(H - top - (tab.height() / 2 + lblH), 1));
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
    const int closeLeft = tab.x() + tab.width() - close.width() - 100;
    placeTwips(cmdEdit[0], closeLeft, keyTop, close.width(), close.height());
    const QRect print = twipsOf(cmdEdit[1]);
    placeTwips(cmdEdit[1], closeLeft - print.width() - 100, keyTop, print.width(), print.height());
    m_layingOut = false;
}

void frmP001::FrmUnload() { close(); }

void frmP001::closeEvent(QCloseEvent* event)
{
    if (m_loaded && (m_KenOpt == 2 || m_KenOpt == 3 || m_KenOpt == 9))
        common::basApi::SubWriteIni(QStringLiteral("frmP001"), QStringLiteral("CMB"),
                                    QString::number(cboRyori->currentIndex()), tessalyIni(true));
    // The sub-windows closed below must not show this window again.
    m_unloading = true;
    for (auto* db : {&m_set, &m_shoku, &m_ryori}) {
        if (*db) (*db)->DbClose();
        db->reset();
    }
    if (m_q) m_q = std::make_unique<SearchQueries>(nullptr, nullptr, nullptr);
    SubSubFrmUnload();
    m_unloading = false;
    // Shown again, the window loads afresh, as a new one would.
    m_loaded = false;
    RyoriChildWindow::closeEvent(event);
}

bool frmP001::eventFilter(QObject* watched, QEvent* event)
{
    // Keys never move the button grids or the result lists.
    if (event->type() == QEvent::KeyPress && (watched == grdButton1 || watched == grdButton2 ||
                                              watched == grdList || watched == lstname))
        return true;
    return RyoriChildWindow::eventFilter(watched, event);
}

void frmP001::ProDispChk(int16_t value)
{
    m_DispChk = value;
    if (m_q) m_q->DispChk = value;
}

void frmP001::ProRyoNo(int16_t collection)
{
    ensureLoaded();
    m_RyoNo = collection;
    if (m_KenOpt == 2 || m_KenOpt == 3 || m_KenOpt == 9) {
        const int match = cboRyori->findData(int32_t(collection));
        if (match >= 0) cboRyori->setCurrentIndex(match);
    }
}

}  // namespace recipebook
