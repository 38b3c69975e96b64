/*
 * Shows five kinds of environmental totals, one view per radio button, in grids filled from the
 * tables of KankyoTotals. Opt_Click switches the view and prepares it on the first visit, noting
 * that in m_syukeiZumi; after that a list click, an option click or the totals button refreshes
 * it. Purchase rows are chosen through the item tree, which answers by TekiyouNotify, and are
 * totalled on request. m_syurui, the kind on screen, steers the graph, CSV and print dialogs.
 * While it is open the window holds the other windows, and closeEvent releases them.
 */
#include "homeledger/ecobook/frmKankyoSyukei.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/ecobook/EcoIcons.h"
#include "homeledger/ecobook/EcoMessages.h"
#include "homeledger/ecobook/KankyoGraphWindow.h"
#include "homeledger/ecobook/frmKankyoSyukeiCsv.h"
#include "homeledger/ecobook/frmPRSELECT2.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger {

using common::ui::twipsRect;
using platform::flexgrid::FlexGrid;

namespace {
// Opt_Click reads the CO2 options under this section and closeEvent writes them back, so both must
// use the same section and key names.
const QString kSection = QStringLiteral("環境集計ｵﾌﾟｼｮﾝ");
const QColor kShade(0xFF, 0xFF, 0xC0);
const QColor kBack(0xB7, 0xF7, 0xD8);
}  // namespace

frmKankyoSyukei::frmKankyoSyukei(QWidget* parent) : KakeiTabWindow(parent)
{
    setObjectName(QStringLiteral("frmKankyoSyukei"));
    setWindowTitle(QStringLiteral("環境の集計"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsRect(0, 0, 10515, 6555).size());
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kBack);
    setPalette(pal);
    m_totals = std::make_unique<eco::KankyoTotals>();
    buildControls();
    // Needs the totals object and the controls made just above. Views 0 to 3 have two grids, view
    // 4 has four, and this same count is repeated wherever the grids are walked.
    for (int v = 0; v < 5; ++v)
        for (int i = 0; i < (v == 4 ? 4 : 2); ++i) showTable(v, i);
    // The lists are filled in table order, because a list row is later used directly as the index
    // into PackTbl() or EcoHmkTbl().
    for (const eco::KankyoMstRec& e : m_totals->PackTbl()) List3->addItem(e.Name);
    for (const eco::KankyoMstRec& e : m_totals->EcoHmkTbl()) List1->addItem(e.Name);
    move(twipsRect(800, 1600, 0, 0).topLeft());
    // setChecked does not emit clicked, the signal Opt_Click is connected to, so the first view
    // has to be opened by a direct call.
    Opt[0]->setChecked(true);
    Opt_Click(0);
    DlgForms().Add(this);
}

// Cleans up when the window is deleted without having been closed. After closeEvent m_unloaded is
// set and just the CHimoku removal is repeated. The other windows are released here only if
// changeEvent had held them.
frmKankyoSyukei::~frmKankyoSyukei()
{
    CHimoku().Remove(Keyget());
    if (!m_unloaded) {
        DlgForms().Remove(objectName());
        TabForms().Remove(objectName());
        if (m_holdsOthers) common::basUniChgAnsi::SubFormEnable(objectName(), true);
    }
}

void frmKankyoSyukei::buildControls()
{
    auto* fra0 = new QGroupBox(QStringLiteral("集計の種類"), this);
    fra0->setObjectName(QStringLiteral("fra_0"));
    fra0->setGeometry(twipsRect(120, 120, 4350, 1095));
    const char* captions[5] = {"購入量の集計", "購入量より環境集計", "生ごみ量の集計",
                               "家庭ごみの集計", "ＣＯ2排出量"};
    const std::array<QPoint, 5> places{QPoint(150, 255), QPoint(150, 510), QPoint(2370, 255),
                                       QPoint(2370, 510), QPoint(150, 750)};
    for (int i = 0; i < 5; ++i) {
        Opt[size_t(i)] = new QRadioButton(QString::fromUtf8(captions[i]), fra0);
        Opt[size_t(i)]->setObjectName(QStringLiteral("Opt_%1").arg(i));
        // The right-hand column ends inside the frame.
        const int width = std::min(2100, 4350 - places[size_t(i)].x() - 60);
        // At x = 150 the full 2100 applies; at x = 2370 the width becomes 4350 - 2370 - 60 = 1920.
        Opt[size_t(i)]->setGeometry(
            twipsRect(places[size_t(i)].x(), places[size_t(i)].y(), width, 240));
        connect(Opt[size_t(i)], &QRadioButton::clicked, this, [this, i] { Opt_Click(i); });
    }
    auto* picSubTool = new QWidget(this);
    picSubTool->setObjectName(QStringLiteral("picSubTool"));
    picSubTool->setGeometry(twipsRect(4545, 60, 5985, 1275));
    lbl = new QLabel(QStringLiteral("選択してください"), picSubTool);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setGeometry(twipsRect(90, 90, 2000, 240));
    const std::array<QPoint, 3> icons{QPoint(150, 420), QPoint(3930, 150), QPoint(4950, 150)};
    const std::array<eco::EcoIcon, 3> pictures{eco::EcoIcon::Totals, eco::EcoIcon::Graph,
                                               eco::EcoIcon::Print};
    const char* tips[3] = {"集計", "グラフ", "印刷"};
    for (size_t i = 0; i < 3; ++i) {
        auto* b = new QToolButton(picSubTool);
        b->setObjectName(QStringLiteral("imgSubToolIcon_%1").arg(i));
        b->setGeometry(twipsRect(icons[i].x(), icons[i].y(), 840, 720));
        b->setIcon(eco::ecoIcon(pictures[i]));
        b->setIconSize(b->size() - QSize(8, 8));
        b->setToolTip(QString::fromUtf8(tips[i]));
        b->setAutoRaise(true);
        imgSubToolIcon[i] = b;
    }
    connect(imgSubToolIcon[0], &QToolButton::clicked, this, &frmKankyoSyukei::SubKounyuSyukei);
    connect(imgSubToolIcon[1], &QToolButton::clicked, this, &frmKankyoSyukei::SubShowGraph);
    connect(imgSubToolIcon[2], &QToolButton::clicked, this, &frmKankyoSyukei::SubPrint);
    // The lists and the options of a kind stand on the tool strip, the lists just under its
    // "選択してください" (places inside the strip, which begins at 4545, 60).
    List1 = new QListWidget(picSubTool);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twipsRect(4620 - 4545, 330, 2130, 840));
    List3 = new QListWidget(picSubTool);
    List3->setObjectName(QStringLiteral("List3"));
    List3->setGeometry(twipsRect(4620 - 4545, 330, 2115, 840));
    connect(List1, &QListWidget::itemClicked, this, [this] { listClicked(1); });
    connect(List3, &QListWidget::itemClicked, this, [this] { listClicked(3); });
    fra1 = new QGroupBox(picSubTool);
    fra1->setObjectName(QStringLiteral("fra_1"));
    fra1->setGeometry(twipsRect(4620 - 4545, 120 - 60, 3330, 1095));
    const char* checks[3] = {"生ごみ", "購入量", "家庭ごみ"};
    // The boxes do not stand in index order: chk[2] is the middle one, at 510, level with the two
    // source options at 530 that it enables and disables.
    const std::array<int, 3> tops{240, 780, 510};
    for (size_t i = 0; i < 3; ++i) {
        chk[i] = new QCheckBox(QString::fromUtf8(checks[i]), fra1);
        chk[i]->setObjectName(QStringLiteral("chk_%1").arg(i));
        chk[i]->setGeometry(twipsRect(150, tops[i], 1100, 240));
        connect(chk[i], &QCheckBox::clicked, this, [this] { optionsClicked(true); });
    }
    const char* sources[2] = {"出納", "ごみ記入"};
    for (size_t i = 0; i < 2; ++i) {
        S4Opt[i] = new QRadioButton(QString::fromUtf8(sources[i]), fra1);
        S4Opt[i]->setObjectName(QStringLiteral("S4Opt_%1").arg(i));
        S4Opt[i]->setGeometry(twipsRect(i == 0 ? 1290 : 2070, 530, 900, 240));
        connect(S4Opt[i], &QRadioButton::clicked, this, [this] { optionsClicked(false); });
    }
    lblPackName = new QLabel(this);
    lblPackName->setObjectName(QStringLiteral("lblPackName"));
    lblPackName->move(twipsRect(150, 1260, 0, 0).topLeft());
    lblTani = new QLabel(this);
    lblTani->setObjectName(QStringLiteral("lblTani"));
    lblTani->move(twipsRect(225, 1260, 0, 0).topLeft());

    const std::array<int, 5> monthHeights{4380, 2490, 2730, 3360, 3735};
    for (int v = 0; v < 5; ++v) {
        // Even indexes are the wide month grids, odd ones the narrow year totals beside them. In
        // view 4, grids 0 and 1 form the upper band at 1500 and grids 2 and 3 the lower band at
        // 5190. In the other views the year grid is 240 shorter than its month grid, so view 1
        // gets 2490 and 2250.
        for (int i = 0; i < (v == 4 ? 4 : 2); ++i) {
            auto* g = new FlexGrid(this);
            g->setObjectName(QStringLiteral("Grid%1_%2").arg(v).arg(i));
            const int top = v == 4 ? (i < 2 ? 1500 : 5190) : 1470;
            const bool month = i % 2 == 0;
            int height = v == 4 ? (i < 2 ? 3735 : (i == 2 ? 765 : 525))
                                : monthHeights[size_t(v)] - (month ? 0 : 240);
            g->setGeometry(twipsRect(month ? 120 : 9030, top,
                                     month ? 8925 : (v == 4 && i == 3 ? 1155 : 1380), height));
            g->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
            Grid[size_t(v)][size_t(i)] = g;
        }
    }
    // The month grid follows its year totals when they scroll (and the grand totals sideways).
    auto follow = [](QScrollBar* from, QScrollBar* to) {
        QObject::connect(from, &QScrollBar::valueChanged, to, &QScrollBar::setValue);
    };
    // View 0 is linked in both directions. This cannot run in circles, because valueChanged is
    // emitted only when the value really changes, so the second bar setting the first to the value
    // it already has ends the exchange.
    follow(Grid[0][1]->verticalScrollBar(), Grid[0][0]->verticalScrollBar());
    follow(Grid[0][0]->verticalScrollBar(), Grid[0][1]->verticalScrollBar());
    follow(Grid[4][1]->verticalScrollBar(), Grid[4][0]->verticalScrollBar());
    follow(Grid[4][2]->horizontalScrollBar(), Grid[4][0]->horizontalScrollBar());
    // Only a click in the name column below the heading row opens the item tree, and only while
    // the purchase view is chosen.
    connect(Grid[0][0], &FlexGrid::Click, this, [this] {
        if (Opt[0]->isChecked() && Grid[0][0]->Col() == 0 && Grid[0][0]->Row() >= 1) openPicker();
    });
    CmdCSV = new QPushButton(QStringLiteral("CSV作成"), this);
    CmdCSV->setObjectName(QStringLiteral("CmdCSV"));
    CmdCSV->setGeometry(twipsRect(7860, 6060, 1200, 375));
    connect(CmdCSV, &QPushButton::clicked, this, &frmKankyoSyukei::CmdCSV_Click);
    CmdClose = new QPushButton(QStringLiteral("閉じる"), this);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdClose->setGeometry(twipsRect(9210, 6060, 1200, 360));
    connect(CmdClose, &QPushButton::clicked, this, &QWidget::close);
}

// Copies one table of m_totals into its grid, sizes and colours included. It overwrites the cells
// but does not touch RowData, so the caller has to renew the row tags of the purchase grid after a
// new calculation.
void frmKankyoSyukei::showTable(int view, int index)
{
    FlexGrid* g = Grid[size_t(view)][size_t(index)];
    const eco::TextTable& t = m_totals->table(view, index);
    const bool month = index % 2 == 0;
    g->setRedraw(false);
    // An empty table still gets one row and one column, since the fixed heading row and the width
    // of column 0 set below need them to exist.
    g->setRows(std::max(t.rows(), 1));
    g->setCols(std::max(t.cols(), 1));
    g->setFixedRows(view == 4 && index >= 2 ? 0 : 1);
    // Month grids keep their name column fixed, except in view 0, where that column is the one the
    // user clicks to choose an item.
    g->setFixedCols(month && !(view == 0) ? 1 : 0);
    if (month) {
        g->setColWidth(0, view == 0 && m_totals->purchaseCount() > 0 ? 3060 : 2950);
        for (int c = 1; c < t.cols(); ++c) g->setColWidth(c, 840);
    } else {
        g->setColWidth(0, 1100);
    }
    for (int r = 0; r < t.rows(); ++r) {
        for (int c = 0; c < t.cols(); ++c) {
            g->setTextMatrix(r, c, t.at(r, c));
            if (r == 0 && c > 0) g->setCellAlignment(r, c, 4);
        }
        // There must be one looks entry per table row. The flags are tested separately and can
        // combine; a row marked both kSpacer and kThin ends with height 10, because the later test
        // wins.
        const uint8_t look = t.looks[size_t(r)];
        if (look & eco::kShaded)
            for (int c = month ? 1 : 0; c < t.cols(); ++c) g->setCellBackColor(r, c, kShade);
        if (look & eco::kBlue) g->setCellForeColor(r, 0, QColor(0, 0, 255));
        if (look & eco::kSpacer) g->setRowHeight(r, 50);
        if (look & eco::kThin) g->setRowHeight(r, 10);
    }
    g->setRedraw(true);
}

// Writes the item name in brackets and its unit beside it. An empty name leaves the label blank
// instead of showing empty brackets. packCaption() hands out this label text, brackets included.
void frmKankyoSyukei::setLabels(const QString& name, const QString& unit, bool visible)
{
    lblPackName->setText(name.isEmpty() && unit.isEmpty() && !visible ? QString()
                                                                      : "【 " + name + " 】");
    if (name.isEmpty()) lblPackName->setText(QString());
    lblTani->setText(unit);
    lblPackName->adjustSize();
    lblTani->adjustSize();
    // The unit starts where the name ends, so both labels must be resized to their new text before
    // this move.
    lblTani->move(lblPackName->x() + lblPackName->width(), lblPackName->y());
    lblPackName->setVisible(visible);
    lblTani->setVisible(visible);
}

// Answers the chosen list row for views 1 and 3. It is -1 for the other views, and also when the
// list has no current row, so callers must test it before using it as an index.
int frmKankyoSyukei::selectedIndex() const
{
    if (m_syurui == 1) return List1->currentRow();
    if (m_syurui == 3) return List3->currentRow();
    return -1;
}

QString frmKankyoSyukei::packCaption() const { return lblPackName->text(); }

QString frmKankyoSyukei::listText() const
{
    const QListWidget* list = m_syurui == 1 ? List1 : m_syurui == 3 ? List3 : nullptr;
    return list && list->currentItem() ? list->currentItem()->text() : QString();
}

// Switches to view index, 0 to 4. Visibility and labels are set on each call, but the calculation
// below runs only on the first visit; later visits show the grids as they were left.
void frmKankyoSyukei::Opt_Click(int index)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (int v = 0; v < 5; ++v)
        for (int i = 0; i < (v == 4 ? 4 : 2); ++i)
            Grid[size_t(v)][size_t(i)]->setVisible(v == index);
    List1->setVisible(index == 1);
    List3->setVisible(index == 3);
    lbl->setVisible(index == 1 || index == 3);
    imgSubToolIcon[0]->setVisible(index == 0);
    fra1->setVisible(index == 4);
    if (index == 1 || index == 3) {
        const QListWidget* list = index == 1 ? List1 : List3;
        const auto& tbl = index == 1 ? m_totals->EcoHmkTbl() : m_totals->PackTbl();
        const int row = list->currentRow();
        // The labels are shared by views 1 and 3, so coming back to one of them has to restore the
        // name and unit of its own selected row.
        setLabels(row >= 0 ? tbl[size_t(row)].Name : QString(),
                  row >= 0 ? tbl[size_t(row)].TaniName : QString(), true);
    } else {
        setLabels(QString(), QString(), false);
    }
    // Must be set before anything asks for the current kind: selectedIndex, listText and the
    // graph, CSV and print handlers all go by it.
    m_syurui = index;
    if (m_syukeiZumi[size_t(index)] != 1) {
        switch (index) {
            case 1:
                if (List1->count() > 0) {
                    // Selecting a row in code does not emit itemClicked, so listClicked is called
                    // by hand to calculate the first entry. With an empty list nothing is
                    // calculated and the labels stay blank.
                    List1->setCurrentRow(0);
                    listClicked(1);
                }
                break;
            case 2:
                m_totals->computeDust();
                showView(2);
                break;
            case 3:
                if (List3->count() > 0) {
                    List3->setCurrentRow(0);
                    listClicked(3);
                }
                break;
            case 4: {
                using common::basApi::FncGetIniStr;
                const QString ini = kakei().SuitouIniPath;
                // optionsClicked returns at once while this flag is up, so restoring the stored
                // options cannot start a redraw of totals not yet calculated.
                m_readingOptions = true;
                chk[0]->setChecked(FncGetIniStr(kSection, "生ごみ", "1", 256, ini) == "1");
                chk[1]->setChecked(FncGetIniStr(kSection, "購入量より", "1", 256, ini) == "1");
                chk[2]->setChecked(FncGetIniStr(kSection, "家庭ごみ", "1", 256, ini) == "1");
                for (QRadioButton* o : S4Opt) o->setEnabled(chk[2]->isChecked());
                // A missing key counts as "0", the cash book source; a stored value other than "0"
                // selects the garbage entries.
                const bool cash = FncGetIniStr(kSection, "家庭ごみｵﾌﾟｼｮﾝ", "0", 256, ini) == "0";
                S4Opt[cash ? 0 : 1]->setChecked(true);
                m_readingOptions = false;
                bool dust = false, items = false, packs = false;
                int basis = 0;
                co2Options(dust, items, packs, basis);
                m_totals->computeCo2(dust, items, packs, basis);
                // The garbage view is redrawn and marked as done together with the CO2 view, so a
                // later first visit to view 2 does not run computeDust again.
                m_syukeiZumi[2] = 1;
                showView(2);
                showView(4);
                break;
            }
            // View 0 calculates nothing by itself: its rows wait until the user has picked items
            // and pressed the totals button.
            default:
                break;
        }
        m_syukeiZumi[size_t(index)] = 1;
    }
    QApplication::restoreOverrideCursor();
}

void frmKankyoSyukei::showView(int view)
{
    for (int i = 0; i < (view == 4 ? 4 : 2); ++i) showTable(view, i);
}

// Calculates and shows the selected row of list 1 or 3. The list number is also the view number,
// which is why it can go straight to showView. Nothing is cached, so clicking the same row again
// calculates it again.
void frmKankyoSyukei::listClicked(int list)
{
    QListWidget* w = list == 1 ? List1 : List3;
    const int row = w->currentRow();
    if (row < 0) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto& tbl = list == 1 ? m_totals->EcoHmkTbl() : m_totals->PackTbl();
    setLabels(tbl[size_t(row)].Name, tbl[size_t(row)].TaniName, true);
    if (list == 1)
        m_totals->computeItem(row);
    else
        m_totals->computePack(row);
    showView(list);
    QApplication::restoreOverrideCursor();
}

// Gathers the CO2 options from the controls: basis is 0 for the cash book and 1 for the garbage
// entries. The answer is always true, so it carries no information about the choice.
bool frmKankyoSyukei::co2Options(bool& dust, bool& items, bool& packs, int& basis) const
{
    dust = chk[0]->isChecked();
    items = chk[1]->isChecked();
    packs = chk[2]->isChecked();
    basis = S4Opt[0]->isChecked() ? 0 : 1;
    return true;
}

void frmKankyoSyukei::optionsClicked(bool fromChk)
{
    // Before the first visit to view 4 has finished there is nothing to redraw. After it, drawCo2
    // is enough for a changed option and computeCo2 is not run again.
    if (m_readingOptions || m_syukeiZumi[4] != 1) return;
    bool dust = false, items = false, packs = false;
    int basis = 0;
    co2Options(dust, items, packs, basis);
    m_totals->drawCo2(dust, items, packs, basis);
    showView(4);
    // The choice of source matters only for household garbage, so both source options follow
    // chk[2].
    if (fromChk)
        for (QRadioButton* o : S4Opt) o->setEnabled(chk[2]->isChecked());
}

// Opens the item tree for the current purchase row. RowData holds the row's slot number counted
// from 1, and 0 means no slot yet: with two slots in use, a new row gets tag 3 and its pick is
// kept in m_slots[2]. A row that already has a slot keeps it.
void frmKankyoSyukei::openPicker()
{
    FlexGrid* g = Grid[0][0];
    const int row = g->Row();
    if (g->RowData(row).toInt() == 0) {
        m_slots.push_back({});
        g->setRowData(row, int(m_slots.size()));
    }
    // Keeps free rows below the picks: with 5 rows and a third slot, 5 - 3 = 2 is less than 3, so
    // a sixth row is added. The year grid grows along with it, because the two scroll together row
    // by row.
    if (g->Rows() - 3 < int(m_slots.size())) {
        g->setRows(g->Rows() + 1);
        Grid[0][1]->setRows(Grid[0][1]->Rows() + 1);
    }
    // The picked item belongs to this window alone: the cash book, had it subscribed, would
    // otherwise write it into its own current cell as well.
    CHimoku().Clear();
    CHimoku().Add(this);
    // The tree is created on first use and reused afterwards; changeEvent and closeEvent merely
    // hide it.
    if (!m_picker) {
        m_picker = common::WindowRegistry::Create(QStringLiteral("frmHimoku"), this);
        if (!m_picker) return;
        m_picker->setWindowFlag(Qt::Window);
    }
    m_picker->setProperty("hensyu", 0);
    for (int i = 0; i < 3; ++i) {
        if (auto* o = m_picker->findChild<QRadioButton*>(QStringLiteral("Opt_%1").arg(i))) {
            // Enabling comes before the click, because click() does nothing on a disabled button.
            // Only Opt_1 stays available, so the tree is fixed to that kind while it serves this
            // window.
            o->setEnabled(i == 1);
            if (i == 1) o->click();
        }
    }
    m_picker->move(0, y());
    m_picker->show();
    // changeEvent measures from here to tell a tree just opened from one left over from earlier.
    m_pickerOpened.start();
}

// Receives the item picked in the tree and puts it in the purchase grid's current row. A nonzero
// pSyori is ignored, and an item without a unit is refused with a message. Picking again for the
// same row replaces its earlier item.
void frmKankyoSyukei::TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t&, int32_t& pCode0,
                                    int32_t&, int32_t&, QString& pTani, int16_t&, int16_t&)
{
    if (pSyori != 0) return;
    if (pTani.trimmed().isEmpty()) {
        homeledger::FncMsgBox(eco::kMsgNoUnit);
        return;
    }
    FlexGrid* g = Grid[0][0];
    const int tag = g->RowData(g->Row()).toInt();
    // A pick for a row that never opened the tree has no slot to go to.
    if (tag < 1 || tag > int(m_slots.size())) return;
    // Name 電気 with unit kWh becomes 電気(kWh). The same text goes into the cell and the slot, while
    // the code is kept in the slot alone.
    const QString label = sMessage.trimmed() + "(" + pTani.trimmed() + ")";
    g->setTextMatrix(g->Row(), 0, label);
    m_slots[size_t(tag - 1)] = {label, pCode0};
}

// Totals the picked purchases. Rows are read from top to bottom, and a row without a valid slot
// tag is left out; the name comes from the cell and the code from the slot.
void frmKankyoSyukei::SubKounyuSyukei()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FlexGrid* g = Grid[0][0];
    std::vector<eco::PurchasePick> picks;
    for (int r = 1; r < g->Rows(); ++r) {
        const int tag = g->RowData(r).toInt();
        if (tag < 1 || tag > int(m_slots.size())) continue;
        picks.push_back({g->TextMatrix(r, 0), m_slots[size_t(tag - 1)].code});
    }
    // The returned list replaces the slots, so the old tags no longer fit. After showView has
    // resized the grid the rows are tagged afresh: with 3 slots, rows 1 to 3 get tags 1 to 3 and
    // the rest get 0.
    m_slots = m_totals->computePurchases(picks);
    showView(0);
    for (int r = 1; r < g->Rows(); ++r) g->setRowData(r, r <= int(m_slots.size()) ? r : 0);
    g->setRow(1);
    g->setCol(0);
    QApplication::restoreOverrideCursor();
}

// Refuses with a message when the purchase view has no calculated items, or when view 1 or 3 has
// no row selected. Views 2 and 4 need no selection.
void frmKankyoSyukei::SubShowGraph()
{
    if (m_syurui == 0 && m_totals->purchaseCount() < 1) {
        homeledger::FncMsgBox(eco::kMsgComputeFirst);
        return;
    }
    if ((m_syurui == 1 && List1->currentRow() < 0) || (m_syurui == 3 && List3->currentRow() < 0)) {
        homeledger::FncMsgBox(
            QStringLiteral("グラフ表示する") +
            (m_syurui == 1 ? QStringLiteral("項目") : QStringLiteral("家庭ごみ")) +
            QStringLiteral("がありません"));
        return;
    }
    QWidget* window = common::WindowRegistry::Create(QStringLiteral("frmKGraph"), this);
    auto* graph = dynamic_cast<KankyoGraphWindow*>(window);
    auto* dialog = qobject_cast<QDialog*>(window);
    // The window must be both a KankyoGraphWindow, to be given this form, and a QDialog, to be run
    // with exec(). If either cast fails it is deleted; deleting a null pointer does nothing.
    if (!graph || !dialog) {
        delete window;
        return;
    }
    graph->SetForm(this);
    dialog->exec();
    delete dialog;
}

void frmKankyoSyukei::CmdCSV_Click()
{
    frmKankyoSyukeiCsv dialog(this);
    dialog.SetForm(this);
    dialog.setSyurui(m_syurui);
    // The count passed is one above the number of purchases, so it is 1 when nothing has been
    // totalled yet.
    dialog.setMCount(m_totals->purchaseCount() + 1);
    dialog.exec();
}

void frmKankyoSyukei::SubPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    // Names what is missing for the current kind and stays empty when printing can go ahead; for
    // views 2 and 4 it is never filled.
    QString what;
    if (m_syurui == 0 && m_totals->purchaseCount() < 1) what = QStringLiteral("費目");
    if (m_syurui == 1 && List1->currentRow() < 0) what = QStringLiteral("項目");
    if (m_syurui == 3 && List3->currentRow() < 0) what = QStringLiteral("家庭ごみ");
    if (!what.isEmpty()) {
        homeledger::FncMsgBox(QStringLiteral("印刷する") + what + QStringLiteral("がありません"));
        return;
    }
    auto* dialog = qobject_cast<frmPRSELECT2*>(m_prSelect2.data());
    if (!dialog) {
        dialog = new frmPRSELECT2(this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        m_prSelect2 = dialog;
        // Connected only when the dialog is created, so using an open dialog again does not add a
        // second handler. The signal gives this window its input back, which the end of SubPrint
        // takes away.
        connect(dialog, &PrintStartDialog::ULoadForm, this, [this] {
            setEnabled(true);
            basKakei::SubMainForeground();
        });
    }
    dialog->setSyurui(m_syurui);
    dialog->SetForm(this);
    dialog->setProPrintMukiFlg(0);
    dialog->setTitleCap(Opt[size_t(m_syurui)]->text() + QStringLiteral("を印刷します。"));
    dialog->show();
    // The dialog is a child of this window and is disabled along with it, so it has to be enabled
    // afterwards; in the reverse order neither would take input.
    setEnabled(false);
    dialog->setEnabled(true);
}

void frmKankyoSyukei::changeEvent(QEvent* event)
{
    KakeiTabWindow::changeEvent(event);
    // While the print window holds it, the window is disabled and stays as it is.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !isEnabled() ||
        m_unloaded)
        return;
    // Coming to the front puts the item tree away and holds the other windows until this one
    // closes. A tree opened by the very click that brought the window forward stays: the
    // window system may tell of that activation only after the click has been handled.
    const bool justOpened = m_pickerOpened.isValid() && m_pickerOpened.elapsed() < 1000;
    // The allowance serves one activation only. A tree opened 200 ms ago survives this one, but
    // the next activation hides it unless it has been opened again.
    m_pickerOpened.invalidate();
    if (m_picker && m_picker->isVisible() && !justOpened) m_picker->hide();
    common::basUniChgAnsi::SubFormEnable(objectName(), false);
    // Tells the destructor that other windows are still held, should this one be deleted without
    // closing.
    m_holdsOthers = true;
    // The tree is this window's own aid: shown, it takes input.
    if (m_picker) m_picker->setEnabled(true);
}

// Closes the window on request and reports through pCancel: 1 when the modal flag is up or the
// close did not go through, 0 once closeEvent has set m_unloaded.
void frmKankyoSyukei::FrmUnLoad(int16_t& pCancel)
{
    if (common::basModalShow::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    pCancel = m_unloaded ? 0 : 1;
}

void frmKankyoSyukei::closeEvent(QCloseEvent* event)
{
    if (m_unloaded) {
        event->accept();
        return;
    }
    // The option controls receive their stored values only on the first visit to view 4. Saving
    // without that visit would overwrite the user's settings with the controls' initial state.
    if (m_syukeiZumi[4] == 1) {
        using common::basApi::SubWriteIni;
        const QString ini = kakei().SuitouIniPath;
        SubWriteIni(kSection, "生ごみ", chk[0]->isChecked() ? "1" : "0", ini);
        SubWriteIni(kSection, "購入量より", chk[1]->isChecked() ? "1" : "0", ini);
        SubWriteIni(kSection, "家庭ごみ", chk[2]->isChecked() ? "1" : "0", ini);
        SubWriteIni(kSection, "家庭ごみｵﾌﾟｼｮﾝ", S4Opt[0]->isChecked() ? "0" : "1", ini);
    }
    event->accept();
    // Set before the windows below are hidden and released, so that an activation caused by this
    // makes changeEvent return instead of holding the others again. It also keeps a second close
    // from repeating the cleanup.
    m_unloaded = true;
    CHimoku().Remove(Keyget());
    if (m_picker) m_picker->hide();
    DlgForms().AllClose(objectName());
    DlgForms().Remove(objectName());
    // Opened as the main window's tab, it stands in the tab-window collection too.
    TabForms().Remove(objectName());
    // The other windows must take input again before the main window is brought to the front.
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    m_holdsOthers = false;
    basKakei::SubMainForeground();
    emit ULoadForm();
}

}  // namespace homeledger
