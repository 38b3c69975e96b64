/*
 * Shows and stores one day of a household's garbage: counts per packaging kind, bag counts by size
 * and ten rows of other garbage, with m_startDate (yyyymmdd) naming the day. The constructor
 * builds and wires the controls; the first show fills the lists through load and brings up the day
 * through showDate. m_changed marks unsaved edits, and moving to another day, opening the totals,
 * printing and closing pass through SubDaySave first and stop when it refuses. m_codes holds the
 * packaging codes in grid row order, which PackNotify keeps true when kinds change.
 */
#include "homeledger/ecobook/frmKankyo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariant>

#include "common/print/basPrint3.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/ecobook/EcoIcons.h"
#include "homeledger/ecobook/EcoMessages.h"
#include "homeledger/ecobook/GarbagePrint.h"
#include "homeledger/ecobook/KankyoDay.h"
#include "homeledger/graphs/PrintStartDialog.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using platform::flexgrid::FlexGrid;
namespace vb = platform::vb;

namespace {
const QColor kTint(0xE8, 0xF1, 0xFF);  // &HFFF1E8

QString dateText(int32_t date) { return common::basMoji::FncDateFormat(date, 8); }

// The month list is filled with this text and showLists searches it by the same text, so the
// padding has to match: month 4 of 2024 gives "2024年 4月".
QString monthText(int year, int month)
{
    return QString::number(year) + QStringLiteral("年") +
           QString::number(month).rightJustified(2, ' ') + QStringLiteral("月");
}
}  // namespace

frmKankyo::frmKankyo(QWidget* parent) : KakeiTabWindow(parent)
{
    setObjectName(QStringLiteral("frmKankyo"));
    setWindowTitle(QStringLiteral("環境家計簿"));
    buildControls();
}

// load adds the tab entry and closeEvent removes it, so an entry is left over when the window was
// loaded but never accepted a close.
frmKankyo::~frmKankyo()
{
    // A window deleted without closing leaves no stale entry in the tab collection.
    if (!m_unloaded && m_loaded) TabForms().Remove(objectName());
}

// Runs before the ledger's data is read: the packaging grid has just its heading here and gets its
// rows in load. A menu item and a tool icon for the same job share one handler.
void frmKankyo::buildControls()
{
    auto* top = new QVBoxLayout(this);
    m_menu = new QMenuBar(this);
    m_menu->setObjectName(QStringLiteral("mnuBar"));
    top->setMenuBar(m_menu);
    auto action = [](QMenu* menu, const QString& name, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        return a;
    };
    QMenu* data = m_menu->addMenu(QStringLiteral("集計"));
    data->setObjectName(QStringLiteral("mnuData"));
    QAction* totals = action(data, "mnuDataItem_0", "集計実行");
    data->addSeparator();
    QAction* print = action(data, "mnuDataItem_2", "印刷");
    data->addSeparator();
    QAction* quit = action(data, "mnuDataItem_4", "終了");
    QMenu* tool = m_menu->addMenu(QStringLiteral("設定"));
    tool->setObjectName(QStringLiteral("mnuTool"));
    QAction* packs = action(tool, "mnuToolItem_0", "容器包装設定");
    QAction* recycle = action(tool, "mnuToolItem_1", "ﾘｻｲｸﾙ種類設定");
    QAction* settings = action(tool, "mnuToolItem_2", "環境集計設定");
    QMenu* help = m_menu->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* helpItem = action(help, "mnuHelpItem_0", "ヘルプ");

    auto* strip = new QHBoxLayout;
    // The order fixes the indexes used by the connections below: 0 totals, 1 print, 2 settings, 3
    // help, 4 exit.
    const std::array<std::pair<eco::EcoIcon, const char*>, 5> icons{
        {{eco::EcoIcon::Totals, "集計実行"},
         {eco::EcoIcon::Print, "印刷"},
         {eco::EcoIcon::Settings, "設定"},
         {eco::EcoIcon::Help, "ヘルプ"},
         {eco::EcoIcon::Exit, "終了"}}};
    for (size_t i = 0; i < icons.size(); ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("imgToolIcon_%1").arg(i));
        b->setIcon(eco::ecoIcon(icons[i].first));
        b->setIconSize(QSize(40, 40));
        b->setText(QString::fromUtf8(icons[i].second));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        imgToolIcon[i] = b;
        strip->addWidget(b);
    }
    strip->addStretch();
    top->addLayout(strip);

    lblKName = new QLabel(this);
    lblKName->setObjectName(QStringLiteral("lblKName"));
    QFont bold = lblKName->font();
    bold.setBold(true);
    lblKName->setFont(bold);
    lblKName->setStyleSheet(QStringLiteral("color: #000080"));
    top->addWidget(lblKName);

    auto* dates = new QHBoxLayout;
    auto button = [this](const QString& name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setFixedWidth(28);
        return b;
    };
    ssBtnMonth[0] = button("ssBtnMonth_0", "<");
    cmbTuki = new QComboBox(this);
    cmbTuki->setObjectName(QStringLiteral("cmbTuki"));
    cmbTuki->setFont(bold);
    ssBtnMonth[1] = button("ssBtnMonth_1", ">");
    ssBtnDay[0] = button("ssBtnDay_0", "<");
    cmbHi = new QComboBox(this);
    cmbHi->setObjectName(QStringLiteral("cmbHi"));
    cmbHi->setFont(bold);
    ssBtnDay[1] = button("ssBtnDay_1", ">");
    lblYoubi = new QLabel(this);
    lblYoubi->setObjectName(QStringLiteral("lblYoubi"));
    lblYoubi->setFrameShape(QFrame::Box);
    lblYoubi->setAlignment(Qt::AlignCenter);
    lblYoubi->setMinimumWidth(32);
    for (QWidget* w : std::initializer_list<QWidget*>{ssBtnMonth[0], cmbTuki, ssBtnMonth[1],
                                                      ssBtnDay[0], cmbHi, ssBtnDay[1], lblYoubi})
        dates->addWidget(w);
    dates->addStretch();
    top->addLayout(dates);

    auto* body = new QHBoxLayout;
    vsGrid[0] = new FlexGrid(this);
    vsGrid[0]->setObjectName(QStringLiteral("vsGrid_0"));
    vsGrid[0]->setCols(4);
    vsGrid[0]->setRows(1);
    vsGrid[0]->setFixedRows(1);
    vsGrid[0]->setFixedCols(0);
    // The four columns fit the grid's half of a page 696 px wide without a sideways bar: the
    // longest garbage name (プラスチック容器) needs less than the first column's 130 px.
    const std::array<int, 4> widths{1950, 1000, 1000, 1000};
    const char* heads[4] = {"家庭ごみ", "未処分量", "ﾘｻｲｸﾙ数量", "捨てた数量"};
    for (int c = 0; c < 4; ++c) {
        vsGrid[0]->setColWidth(c, widths[size_t(c)]);
        vsGrid[0]->setTextMatrix(0, c, QString::fromUtf8(heads[c]));
    }
    vsGrid[0]->setEditable(platform::flexgrid::flexEDKbdMouse);
    body->addWidget(vsGrid[0], 3);

    auto* right = new QVBoxLayout;
    auto* frame = new QGroupBox(QStringLiteral("生ごみ個数"), this);
    frame->setObjectName(QStringLiteral("fraDust"));
    auto* bags = new QHBoxLayout(frame);
    const char* sizes[3] = {"小 ", "中 ", "大 "};
    // Index 0 is the small bag and 2 the big one; counting down puts the big one leftmost.
    // showDate and SubDaySave rely on these indexes.
    for (int i = 2; i >= 0; --i) {
        bags->addWidget(new QLabel(QString::fromUtf8(sizes[i]), frame));
        txtDustNum[size_t(i)] = new QLineEdit(frame);
        txtDustNum[size_t(i)]->setObjectName(QStringLiteral("txtDustNum_%1").arg(i));
        txtDustNum[size_t(i)]->setAlignment(Qt::AlignRight);
        txtDustNum[size_t(i)]->setFixedWidth(40);
        bags->addWidget(txtDustNum[size_t(i)]);
        bags->addWidget(new QLabel(QStringLiteral("個"), frame));
    }
    right->addWidget(frame);
    vsGrid[1] = new FlexGrid(this);
    vsGrid[1]->setObjectName(QStringLiteral("vsGrid_1"));
    vsGrid[1]->setCols(2);
    vsGrid[1]->setRows(11);
    vsGrid[1]->setFixedRows(1);
    vsGrid[1]->setFixedCols(0);
    vsGrid[1]->setColWidth(0, 2800);
    vsGrid[1]->setColWidth(1, 2000);
    vsGrid[1]->setTextMatrix(0, 0, QStringLiteral("その他ごみ(粗大ごみ等)"));
    vsGrid[1]->setTextMatrix(0, 1, QStringLiteral("備考"));
    vsGrid[1]->setEditable(platform::flexgrid::flexEDKbdMouse);
    // Name and remark both show whole: the day's other garbage is read across one row.
    vsGrid[1]->setMinimumWidth(vsGrid[1]->WidthForColumns());
    right->addWidget(vsGrid[1], 1);
    body->addLayout(right, 2);
    top->addLayout(body, 1);

    // Bag boxes: two bytes, input method off; what reaches them (a key, a paste) is read by the
    // suite's number reader, which refuses what is no number naming the box.
    const char* bagNames[3] = {"生ごみ個数（小）", "生ごみ個数（中）", "生ごみ個数（大）"};
    for (size_t i = 0; i < txtDustNum.size(); ++i) {
        QLineEdit* box = txtDustNum[i];
        common::basApi::SubLimitNumber(box, 2);
        common::numberbox::SubNumberBox(box, QString::fromUtf8(bagNames[i]),
                                        common::numberbox::NumberKind::Whole);
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        // textEdited comes from typing and pasting but not from setText or clear, so showDate can
        // fill the boxes without marking the day as changed.
        connect(box, &QLineEdit::textEdited, this, [this] { markChanged(); });
    }

    FlexGrid* house = vsGrid[0];
    connect(house, &FlexGrid::Click, this, [house] {
        if (house->Col() >= 2 && house->Row() >= 1) house->EditCell();
    });
    connect(house, &FlexGrid::BeforeEdit, this,
            [](int, int col, bool& cancel) { cancel = col < 2; });
    // The names and the undisposed amounts take no keys; the counts' editor is a number box.
    connect(house, &FlexGrid::KeyPressEdit, this, [](int, int col, int& key) {
        if (key != '\r' && key != 27 && col < 2) key = 0;
    });
    // The counts read through the suite's number reader, named by their column: what is no
    // number is told and kept in the editor whole for correcting, the cell keeps its count. The
    // three places are the box's, counted on the figure: a typed digit past them is not taken,
    // a paste or a commit past them goes in not at all (never cut to 123), and a text that is
    // already no number ("１　２０" committed) stays as it was put.
    connect(house, &FlexGrid::StartEdit, this, [house](int, int col) {
        common::numberbox::SubNumberEditor(house->EditWindow(), house->TextMatrix(0, col).trimmed(),
                                           common::numberbox::NumberKind::Whole);
        common::numberbox::SubNumberBoxLength(qobject_cast<QLineEdit*>(house->EditWindow()), 3);
    });
    connect(house, &FlexGrid::ValidateEdit, this, [house](int, int, bool& cancel) {
        if (common::numberbox::FncEditorRefused(house->EditWindow())) cancel = true;
    });
    connect(house, &FlexGrid::AfterEdit, this, [this](int, int) { markChanged(); });
    FlexGrid* other = vsGrid[1];
    connect(other, &FlexGrid::Click, this, [other] {
        if (other->Row() >= 1) other->EditCell();
    });
    // Enter and Esc pass untouched so that they can end the edit. Other keys go through the length
    // limit, 30 for the name and 40 for the remark, and key takes back what that leaves in k.
    connect(other, &FlexGrid::KeyPressEdit, this, [other](int, int col, int& key) {
        if (key == '\r' || key == 27) return;
        auto k = int16_t(key);
        common::basMoji::SubKeyLenLimit(other->EditText(), k, col == 0 ? 30 : 40);
        key = k;
    });
    connect(other, &FlexGrid::AfterEdit, this, [this](int, int) { markChanged(); });
    connect(house, &FlexGrid::RowColChange, this,
            [house] { common::basApi::SubImeMode(house, 0); });
    connect(other, &FlexGrid::RowColChange, this,
            [other] { common::basApi::SubImeMode(other, 1); });

    connect(ssBtnDay[0], &QPushButton::clicked, this, [this] { moveDay(-1); });
    connect(ssBtnDay[1], &QPushButton::clicked, this, [this] { moveDay(1); });
    connect(ssBtnMonth[0], &QPushButton::clicked, this, [this] { moveMonth(-1); });
    connect(ssBtnMonth[1], &QPushButton::clicked, this, [this] { moveMonth(1); });
    // activated comes from the user's choice and not from setCurrentIndex, so showLists can set
    // the lists without starting a move.
    connect(cmbTuki, &QComboBox::activated, this, [this] { monthChosen(); });
    connect(cmbHi, &QComboBox::activated, this, [this] { dayChosen(); });

    connect(totals, &QAction::triggered, this, &frmKankyo::openTotals);
    connect(imgToolIcon[0], &QToolButton::clicked, this, &frmKankyo::openTotals);
    connect(print, &QAction::triggered, this, &frmKankyo::openPrint);
    connect(imgToolIcon[1], &QToolButton::clicked, this, &frmKankyo::openPrint);
    // close() runs closeEvent, which sets the cancel flag to -1 when the day could not be saved
    // and to 0 when the book went. The flag must therefore be read after close(), and the main
    // window stays open on a refusal.
    auto quitAll = [this] {
        close();
        if (TabForms().cancelflag() != -1 && MainForm()) MainForm()->close();
    };
    connect(quit, &QAction::triggered, this, quitAll);
    connect(imgToolIcon[4], &QToolButton::clicked, this, quitAll);
    // The packaging editor gets the book as SetForm, the way its changes come back to PackNotify.
    // It blocks the application by its modality, so unlike openModeless nothing has to be disabled
    // by hand.
    connect(packs, &QAction::triggered, this, [this] {
        QWidget* editor = common::WindowRegistry::Create(QStringLiteral("frmPackSet"), this);
        if (!editor) return;
        editor->setAttribute(Qt::WA_DeleteOnClose);
        editor->setProperty("hensyu", 1);
        editor->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
        editor->setWindowModality(Qt::ApplicationModal);
        editor->show();
    });
    connect(recycle, &QAction::triggered, this,
            [this] { openModeless(QStringLiteral("frmRecycleSet")); });
    connect(settings, &QAction::triggered, this,
            [this] { openModeless(QStringLiteral("frmKankyoSyukeiSet")); });
    connect(imgToolIcon[2], &QToolButton::clicked, this, [this] {
        if (QWidget* hub = common::WindowRegistry::Create(QStringLiteral("frmKankyoSet"), this)) {
            hub->setAttribute(Qt::WA_DeleteOnClose);
            hub->setWindowFlag(Qt::Window);
            hub->show();
        }
    });
    auto showHelp = [this] { common::basApiOld::SubShowHelp(this); };
    connect(helpItem, &QAction::triggered, this, showHelp);
    connect(imgToolIcon[3], &QToolButton::clicked, this, showHelp);
}

// Opens an editor as a window of its own and gives the book and the main window back when it is
// destroyed. WA_DeleteOnClose matters here: without it closing would just hide the editor, and
// both windows would stay disabled.
void frmKankyo::openModeless(const QString& form)
{
    QWidget* w = common::WindowRegistry::Create(form, this);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowFlag(Qt::Window);
    w->setProperty("hensyu", 1);
    // The book and the main window wait until the editor is gone.
    QPointer<QWidget> main = MainForm().data();
    connect(w, &QObject::destroyed, this, [this, main] {
        setEnabled(true);
        if (main) main->setEnabled(true);
    });
    w->show();
    setEnabled(false);
    if (main) main->setEnabled(false);
    // The editor is a child of the book, and disabling a parent disables its children as well. A
    // window may be enabled on its own afterwards, so this has to come last.
    w->setEnabled(true);
}

void frmKankyo::showEvent(QShowEvent* event)
{
    KakeiTabWindow::showEvent(event);
    if (!m_loaded) load();
}

// Fills the window from the ledger's settings and shows the first day. A start date set before the
// first show is kept; 0 means none and takes the ledger's work date. m_changed is cleared last, so
// filling the window does not count as an edit.
void frmKankyo::load()
{
    m_loaded = true;
    if (m_startDate == 0) m_startDate = kakei().WorkDate;
    if (MainForm()) {
        MainForm()->setWindowTitle(QStringLiteral("家計簿 Version%1.%2.%3（%4）")
                                       .arg(KAKEI_VERSION_MAJOR)
                                       .arg(KAKEI_VERSION_MINOR)
                                       .arg(KAKEI_VERSION_PATCH)
                                       .arg(windowTitle()));
    }
    lblKName->setText(kakei().KakeiNm);
    // A ledger year that starts on the 1st spans 12 calendar months; any other start day cuts into
    // a thirteenth. Starting on 21 April 2024 it ends in April 2025, and the list runs from 2024年
    // 4月 to 2025年 4月.
    const int count = kakei().NendoStartDay == 1 ? 12 : 13;
    cmbTuki->clear();
    for (int i = 0; i < count; ++i) {
        // The item data keeps counting past December: January of the next year is 13, April 16.
        // monthChosen passes it on together with NendoYear.
        const int m = kakei().NendoStartMonth + i;
        cmbTuki->addItem(
            m <= 12 ? monthText(kakei().NendoYear, m) : monthText(kakei().NendoYear + 1, m - 12),
            m);
    }
    cmbHi->clear();
    for (int d = 1; d <= 31; ++d)
        cmbHi->addItem(QString::number(d).rightJustified(2, ' ') + QStringLiteral("日"), d);
    FlexGrid* g = vsGrid[0];
    const std::vector<eco::PackKind> kinds = eco::KankyoDay::packKinds();
    g->setRows(int(kinds.size()) + 1);
    // Entry i belongs to grid row i + 1. showDate places the undisposed amounts by this position,
    // so rows and codes have to stay in step.
    m_codes.clear();
    for (size_t i = 0; i < kinds.size(); ++i) {
        g->setTextMatrix(int(i) + 1, 0, kinds[i].name);
        g->setRowData(int(i) + 1, int(kinds[i].code));
        g->setCellBackColor(int(i) + 1, 1, kTint);
        m_codes.push_back(kinds[i].code);
    }
    TabForms().Add(this);
    showDate();
    m_changed = false;
}

// Splits the date by its digits: 20240405 gives 2024, 4 and 5. A month outside the list is not
// found and leaves the month list at -1, where monthChosen and dayChosen do nothing. m_guard makes
// both return early while the lists are being set.
void frmKankyo::showLists()
{
    const int y = m_startDate / 10000, m = m_startDate / 100 % 100, d = m_startDate % 100;
    m_guard = true;
    cmbTuki->setCurrentIndex(cmbTuki->findText(monthText(y, m)));
    cmbHi->setCurrentIndex(d - 1);
    m_guard = false;
}

// Replaces what is on the screen with the stored day, so tryMove saves before calling it. The
// boxes and cells are emptied beforehand because zero counts and kinds without an entry are
// skipped below and would otherwise keep the figures of the day shown before.
void frmKankyo::showDate()
{
    showLists();
    lblYoubi->setText(vb::Format(vb::fromYmd(m_startDate), QStringLiteral("aaa")));
    for (QLineEdit* box : txtDustNum) box->clear();
    FlexGrid* g = vsGrid[0];
    for (int r = 1; r < g->Rows(); ++r)
        for (int c = 1; c < 4; ++c) g->setTextMatrix(r, c, QString());
    for (int r = 1; r < vsGrid[1]->Rows(); ++r)
        for (int c = 0; c < 2; ++c) vsGrid[1]->setTextMatrix(r, c, QString());
    const eco::DayValues v = eco::KankyoDay::load(m_startDate, m_codes);
    auto put = [](QLineEdit* box, int16_t n) {
        if (n > 0) box->setText(QString::number(n));
    };
    put(txtDustNum[2], v.big);
    put(txtDustNum[1], v.mdl);
    put(txtDustNum[0], v.sml);
    for (int r = 0; r < 10; ++r) {
        vsGrid[1]->setTextMatrix(r + 1, 0, v.others[size_t(r)].name);
        vsGrid[1]->setTextMatrix(r + 1, 1, v.others[size_t(r)].remark);
    }
    for (int r = 1; r < g->Rows(); ++r) {
        const auto it = v.packs.find(int16_t(g->RowData(r).toInt()));
        if (it == v.packs.end()) continue;
        if (it->second.first > 0) g->setTextMatrix(r, 2, QString::number(it->second.first));
        if (it->second.second > 0) g->setTextMatrix(r, 3, QString::number(it->second.second));
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The amounts are placed by the order of m_codes, entry i in row i + 1. Unlike the counts, a 0
    // is written here; 1234 shows as 1,234.
    const std::vector<int64_t> left = eco::KankyoDay::undisposed(m_startDate, m_codes);
    for (size_t i = 0; i < left.size(); ++i)
        g->setTextMatrix(int(i) + 1, 1, vb::Format(double(left[i]), QStringLiteral("#,##0")));
    QApplication::restoreOverrideCursor();
}

// Returns true when the day is stored or there was nothing to store, false when the caller has to
// stay on it. Number boxes are checked before their values are read, and an open cell edit is
// ended so that its text is in the grid by the time it is collected.
bool frmKankyo::SubDaySave()
{
    if (!m_changed || !m_loaded) return true;
    // A count the family has not corrected is told, never saved as 0.
    if (!common::numberbox::FncCheckNumberBoxes(this)) return false;
    for (FlexGrid* g : vsGrid)
        if (g->isEditing()) g->setFocus();  // ends the cell edit, storing its text
    eco::DayValues v;
    auto bag = [](QLineEdit* box) { return vb::CInt(common::numberbox::FncBoxNumber(box)); };
    v.big = bag(txtDustNum[2]);
    v.mdl = bag(txtDustNum[1]);
    v.sml = bag(txtDustNum[0]);
    for (int r = 0; r < 10; ++r)
        v.others[size_t(r)] = {vsGrid[1]->TextMatrix(r + 1, 0), vsGrid[1]->TextMatrix(r + 1, 1)};
    FlexGrid* g = vsGrid[0];
    // The codes come from the rows themselves, so a count is stored under the kind it stands
    // beside. An empty cell reads as 0, just as showDate leaves a 0 empty.
    std::vector<int16_t> codes;
    for (int r = 1; r < g->Rows(); ++r) {
        const auto code = int16_t(g->RowData(r).toInt());
        codes.push_back(code);
        v.packs[code] = {vb::CLng(vb::Val(g->TextMatrix(r, 2))),
                         vb::CLng(vb::Val(g->TextMatrix(r, 3)))};
    }
    // On failure m_changed stays set, so the next move, print or close tries to save again.
    if (!eco::KankyoDay::save(m_startDate, v, codes)) {
        homeledger::FncMsgBox(eco::kMsgDaySaveFailed);
        return false;
    }
    m_changed = false;
    return true;
}

// The current day is saved before the refusal is looked at, so a refused target still stores the
// input. An empty refusal means the target is allowed. showBack is for the lists, which already
// show the rejected choice; the arrow buttons have not touched them and pass false.
bool frmKankyo::tryMove(int32_t date, const QString& refusal, bool showBack)
{
    // An unsaved day stays on the screen as typed: only the lists go back to it.
    if (!SubDaySave()) {
        if (showBack) showLists();
        return false;
    }
    if (!refusal.isEmpty()) {
        homeledger::FncMsgBox(refusal);
        if (showBack) showDate();
        return false;
    }
    m_startDate = date;
    showDate();
    return true;
}

// Tests the day on the screen, not the target: on the first day of the ledger year a step back is
// refused, and the message names the day before it.
void frmKankyo::moveDay(int step)
{
    const int32_t date = vb::toYmd(vb::fromYmd(m_startDate).addDays(step));
    QString refusal;
    if (step < 0 && m_startDate <= kakei().NendoFrDate)
        refusal = eco::beforeStart(dateText(date), true, false);
    if (step > 0 && m_startDate >= kakei().NendoToDate)
        refusal = eco::afterEnd(dateText(date), false);
    tryMove(date, refusal, false);
}

// Unlike moveDay this tests the target, as a month's step can leave the ledger year from a day
// well inside it. The month goes to formDate uncarried: from 20240115 a step back asks for month 0
// of 2024.
void frmKankyo::moveMonth(int step)
{
    const int32_t date = eco::KankyoDay::formDate(
        m_startDate / 10000, m_startDate / 100 % 100 + step, m_startDate % 100);
    QString refusal;
    if (step < 0 && date < kakei().NendoFrDate)
        refusal = eco::beforeStart(dateText(date), false, true);
    if (step > 0 && date > kakei().NendoToDate) refusal = eco::afterEnd(dateText(date), true);
    tryMove(date, refusal, false);
}

// The list month counts from NendoYear, so for a ledger of 2024 the item 2025年 4月 asks formDate
// for month 16 of 2024. The day number on the screen is passed along. Choosing the month already
// shown ends here without saving.
void frmKankyo::monthChosen()
{
    if (m_guard || cmbTuki->currentIndex() < 0 || cmbHi->currentIndex() < 0) return;
    const int32_t date = eco::KankyoDay::formDate(kakei().NendoYear, cmbTuki->currentData().toInt(),
                                                  m_startDate % 100);
    if (date == m_startDate) return;
    QString refusal;
    if (date < kakei().NendoFrDate) refusal = eco::beforeStart(dateText(date), true, false);
    if (date > kakei().NendoToDate) refusal = eco::afterEnd(dateText(date), false);
    tryMove(date, refusal, true);
}

void frmKankyo::dayChosen()
{
    if (m_guard || cmbTuki->currentIndex() < 0 || cmbHi->currentIndex() < 0) return;
    const int day = cmbHi->currentData().toInt();
    if (day == m_startDate % 100) return;
    const int32_t date =
        eco::KankyoDay::formDate(m_startDate / 10000, m_startDate / 100 % 100, day);
    QString refusal;
    if (date < kakei().NendoFrDate) refusal = eco::beforeStart(dateText(date), false, false);
    if (date > kakei().NendoToDate) refusal = eco::afterEnd(dateText(date), false);
    if (tryMove(date, refusal, true)) m_changed = false;
}

// Brings the grid in line with an edited packaging kind without reloading the day, so counts typed
// in the other rows stay. 1 removes the kind's row, 2 appends one, 3 renames it; other codes leave
// the rows alone. The grid has no place for the unit and CO2 figure, so both go unused.
void frmKankyo::PackNotify(const QString& pMessage, int16_t pPackCode, int16_t pShoriNo,
                           const QString&, float)
{
    FlexGrid* g = vsGrid[0];
    auto rowOf = [g](int16_t code) {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->RowData(r).toInt() == code) return r;
        return -1;
    };
    switch (pShoriNo) {
        case 1: {
            const int r = rowOf(pPackCode);
            if (r > 0) g->RemoveItem(r);
            break;
        }
        case 2: {
            const int r = g->Rows();
            g->setRows(r + 1);
            g->setTextMatrix(r, 0, pMessage);
            g->setTextMatrix(r, 1, QStringLiteral("0"));
            g->setRowData(r, int(pPackCode));
            g->setCellBackColor(r, 1, kTint);
            g->setRow(r);
            g->setCol(1);
            break;
        }
        case 3: {
            const int r = rowOf(pPackCode);
            if (r > 0) g->setTextMatrix(r, 0, pMessage);
            break;
        }
        default:
            break;
    }
    // Rebuilt from the rows after each notice, as a removed row shifts the positions that showDate
    // counts on.
    m_codes.clear();
    for (int r = 1; r < g->Rows(); ++r) m_codes.push_back(int16_t(g->RowData(r).toInt()));
}

// Saves first so that the totals can include the day on the screen, and opens nothing when that
// fails. The window's parent is the main window and not the book, so it does not go when the book
// is deleted.
void frmKankyo::openTotals()
{
    if (!SubDaySave()) return;
    if (!m_totals) {
        m_totals = common::WindowRegistry::Create(QStringLiteral("frmKankyoSyukei"),
                                                  MainForm() ? MainForm().data() : nullptr);
        if (!m_totals) return;
        m_totals->setAttribute(Qt::WA_DeleteOnClose);
        m_totals->setWindowFlag(Qt::Window);
    }
    m_totals->show();
    m_totals->raise();
}

// Checks the printer before anything else, then moves the focus to the month list so that an open
// edit loses it, then saves, since PRStart hands on the date and not the figures on the screen.
void frmKankyo::openPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    cmbTuki->setFocus();
    if (!SubDaySave()) return;
    if (!m_prSelect) {
        m_prSelect = common::WindowRegistry::Create(QStringLiteral("frmPRSELECT"), this);
        if (!m_prSelect) return;
        m_prSelect->setAttribute(Qt::WA_DeleteOnClose);
        m_prSelect->setProperty("TitleCap", QStringLiteral("ごみの記録を印刷します。"));
        m_prSelect->setProperty("ProPrintMukiFlg", 0);
        m_prSelect->setProperty("SetForm", QVariant::fromValue<QObject*>(this));
        QPointer<QWidget> main = MainForm().data();
        connect(m_prSelect, &QObject::destroyed, this, [this, main] {
            setEnabled(true);
            if (main) main->setEnabled(true);
            if (main) MainForm()->SubSetForegroundWindow();
        });
        // The main window comes back even when the book goes before its dialog.
        if (main)
            connect(m_prSelect, &QObject::destroyed, main.data(), [main] {
                if (main) main->setEnabled(true);
            });
    }
    m_prSelect->show();
    // The book and the main window wait until the print dialog is gone.
    setEnabled(false);
    if (QWidget* main = MainForm().data()) main->setEnabled(false);
    m_prSelect->setEnabled(true);
}

int frmKankyo::PRStart(int) { return eco::FncPrintGarbageRecord(m_startDate) ? 0 : 1; }

// Tells by pCancel whether the book stayed open. With the modal flag at 1 no close is tried.
// Otherwise close() runs closeEvent, and m_unloaded shows afterwards whether the day could be
// saved and the close went through.
void frmKankyo::FrmUnLoad(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    pCancel = m_unloaded ? 0 : 1;
}

// A second close after a successful one is accepted without saving again. The window position is
// stored before the day, so it is kept even when the close is refused.
void frmKankyo::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    common::basUniChgAnsi::SubSaveFormPos(this, QStringLiteral("ごみ記入"), kakei().SuitouIniPath);
    if (!SubDaySave()) {
        TabForms().setCancelflag(-1);
        event->ignore();
        return;
    }
    event->accept();
    // Set before the tab entry goes, so the destructor does not remove it a second time. ULoadForm
    // comes last, when the book is already off the tab list.
    m_unloaded = true;
    TabForms().setCancelflag(0);
    TabForms().Remove(objectName());
    emit ULoadForm();
}

}  // namespace homeledger
