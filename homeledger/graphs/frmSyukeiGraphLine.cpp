/*
 * Draws a line chart of monthly amounts, one line for each ticked income item, expense item or
 * account balance. Showing the window fills the tick list for the current kind and restores the
 * ticks stored in Suii.dat; switching kind does the same again. The draw button scales the axes,
 * builds the lines from the ticks and stores the ticks. The amounts come from the shared
 * kakei().SuiiTbl, which has to be filled, and the month count set through SetKikanGrh, before a
 * draw; closing the window empties that table.
 */
#include "homeledger/graphs/frmSyukeiGraphLine.h"

#include <QAbstractAxis>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QValueAxis>

#include "common/text/basApi.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiMessages.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/graphs/GraphPalette.h"
#include "homeledger/graphs/basComGraph.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/probehook/PictureDrawing.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
// Ini section of the window position; load and unload must use the same one, or the saved position
// is not found again.
const QString kLineSection = QStringLiteral("折れ線グラフ");
}  // namespace

frmSyukeiGraphLine::frmSyukeiGraphLine(QWidget* parent) : QDialog(parent)
{
    using common::ui::twipsRect;
    // unload passes this name to DlgForms().Remove and SubFormEnable, so it has to stay unchanged
    // while the window lives.
    setObjectName(QStringLiteral("frmSyukeiGraphLine"));
    setWindowTitle(QStringLiteral("年間推移グラフ"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    setFixedSize(twipsRect(0, 0, 10845, 7050).size());

    fraSyukeiKind = new QGroupBox(QStringLiteral("集計種類"), this);
    fraSyukeiKind->setObjectName(QStringLiteral("fraSyukeiKind"));
    fraSyukeiKind->setGeometry(twipsRect(90, 90, 4365, 465));
    const char16_t* kinds[3] = {u"収入", u"支出", u"口座残高"};
    const int lefts[3] = {240, 1620, 3060};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QString::fromUtf16(kinds[i]), fraSyukeiKind);
        option->setObjectName(QStringLiteral("optSyukeiKind_%1").arg(i));
        option->setGeometry(twipsRect(lefts[i], 180, 1155, 225));
        optSyukeiKind[size_t(i)] = option;
    }
    optSyukeiKind[0]->setChecked(true);

    lblTani = new QLabel(QStringLiteral("単位："), this);
    lblTani->setObjectName(QStringLiteral("lblTani"));
    lblTani->setGeometry(twipsRect(60, 660, 600, 195));
    lbl = new QLabel(QStringLiteral("（円）"), this);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setGeometry(twipsRect(675, 660, 885, 195));
    Label1 =
        new QLabel(QStringLiteral("表示する費目をチェックして描画ボタンを押してください"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Inside the window's right edge.
    Label1->setGeometry(twipsRect(5400, 660, 5385, 255));

    ch2DSyukei = new QChartView(this);
    ch2DSyukei->setObjectName(QStringLiteral("ch2DSyukei"));
    ch2DSyukei->setGeometry(twipsRect(120, 1080, 8175, 5415));
    ch2DSyukei->setRenderHint(QPainter::Antialiasing);
    platform::probehook::keepViewDrawing(ch2DSyukei);
    ch2DSyukei->chart()->legend()->hide();

    grdHimokuList = new platform::flexgrid::FlexGrid(this);
    grdHimokuList->setObjectName(QStringLiteral("grdHimokuList"));
    grdHimokuList->setGeometry(twipsRect(8280, 1080, 2565, 5415));
    grdHimokuList->setFixedRows(0);
    grdHimokuList->setFixedCols(0);
    grdHimokuList->setCols(2);
    grdHimokuList->setRows(0);
    // Only the boxes of column 1 take the user's changes.
    grdHimokuList->setEditable(platform::flexgrid::flexEDKbd);
    connect(grdHimokuList, &platform::flexgrid::FlexGrid::BeforeEdit, this,
            [this](int row, int col, bool& cancel) {
                cancel = col != 1 ||
                         grdHimokuList->CellChecked(row, col) == platform::flexgrid::flexNoCheckbox;
            });
    cmdGraphDraw = new QPushButton(QStringLiteral("描画"), this);
    cmdGraphDraw->setObjectName(QStringLiteral("cmdGraphDraw"));
    cmdGraphDraw->setGeometry(twipsRect(8250, 6600, 1230, 375));
    btnClose = new QPushButton(QStringLiteral("閉じる"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setGeometry(twipsRect(9480, 6600, 1230, 375));

    // toggled fires for the button going off as well as the one coming on; the test of on lets a
    // switch through once. Before load has run nothing is refilled, because load makes the first
    // fill itself.
    for (int i = 0; i < 3; ++i)
        connect(optSyukeiKind[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && m_loaded) onKind(i);
        });
    // Copies the box into m_drawFlags, which the drawing reads. A tick changes nothing on the
    // chart until the draw button is pressed.
    connect(grdHimokuList, &platform::flexgrid::FlexGrid::AfterEdit, this,
            [this](int row, int col) {
                if (col != 1 || row < 0 || size_t(row) >= m_drawFlags.size()) return;
                m_drawFlags[size_t(row)] =
                    grdHimokuList->CellChecked(row, 1) == platform::flexgrid::flexChecked ? 1 : 0;
            });
    connect(cmdGraphDraw, &QPushButton::clicked, this, &frmSyukeiGraphLine::onDraw);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
}

// Covers a window destroyed without being closed; after a normal close, or if it was never shown,
// unload returns at once.
frmSyukeiGraphLine::~frmSyukeiGraphLine() { unload(); }

QChart* frmSyukeiGraphLine::chart() const { return ch2DSyukei->chart(); }

QString frmSyukeiGraphLine::FncSuiiPath()
{
    // The folder is joined as it stands, so KakeiFolder must end with a separator.
    return kakei().KakeiFolder + QStringLiteral("Suii.dat");
}

// The count bounds the month loops of the scaling and the drawing, which run from 1 to count.
void frmSyukeiGraphLine::SetKikanGrh(const std::vector<int32_t>& kikan, int16_t count)
{
    m_kikan = kikan;
    m_months = count;
}

QString frmSyukeiGraphLine::section() const
{
    if (m_kind == 0) return QStringLiteral("収入摘要");
    if (m_kind == 1) return QStringLiteral("支出摘要");
    return QStringLiteral("口座摘要");
}

// Rows are counted from 0 for each kind, but the item tables are read from element 1 and the
// account table from element 0. Row 0 is therefore HimokuInTbl[1] or KouzaTbl[0], and code turning
// a row into a table index must keep this shift.
int frmSyukeiGraphLine::rowCount() const
{
    const KakeiState& k = kakei();
    if (m_kind == 0) return tblCount(k.HimokuInTbl);
    if (m_kind == 1) return tblCount(k.HimokuOutTbl);
    return int(k.KouzaTbl.size());
}

QString frmSyukeiGraphLine::rowName(int row) const
{
    const KakeiState& k = kakei();
    if (m_kind == 0) return k.HimokuInTbl[size_t(row + 1)].HmkNm;
    if (m_kind == 1) return k.HimokuOutTbl[size_t(row + 1)].HmkNm;
    return k.KouzaTbl[size_t(row)].BankNm;
}

// Months index SuiiTbl directly, and the callers pass 1 upwards. A month or item beyond its table
// counts as 0, so a short table gives a flat line rather than a bad read.
int32_t frmSyukeiGraphLine::amountOf(int row, int month) const
{
    const std::vector<SuiiRec>& table = kakei().SuiiTbl;
    if (month < 0 || size_t(month) >= table.size()) return 0;
    const SuiiRec& rec = table[size_t(month)];
    const std::vector<int32_t>& values =
        m_kind == 0 ? rec.InTbl : (m_kind == 1 ? rec.OutTbl : rec.ZanTbl);
    // Row 4 reads element 5 of InTbl or OutTbl, but element 4 of ZanTbl.
    const int index = m_kind == 2 ? row : row + 1;
    return index >= 0 && size_t(index) < values.size() ? values[size_t(index)] : 0;
}

void frmSyukeiGraphLine::showEvent(QShowEvent* event)
{
    if (!m_loaded) load();
    QDialog::showEvent(event);
}

void frmSyukeiGraphLine::load()
{
    // Set first, so that a later show event, such as after a restore, does not fill the list again
    // and lose unsaved ticks.
    m_loaded = true;
    common::basUniChgAnsi::SubLoadFormPos(this, kLineSection, 1400, 100, 7050, 10845,
                                          kakei().SuitouIniPath);
    m_labelsSet = false;
    m_kind = 0;
    // The list has to be built before the stored ticks are applied, since building it clears the
    // boxes and flags.
    SubSetHimokuGrid();
    SubLoadSuiiSel();
    DlgForms().Add(this);
}

void frmSyukeiGraphLine::SubSetHimokuGrid()
{
    grdHimokuList->Clear();
    const int rows = rowCount();
    grdHimokuList->setRows(rows);
    for (int r = 0; r < rows; ++r) {
        grdHimokuList->setTextMatrix(r, 1, rowName(r));
        // Holds the same index that amountOf uses for this row.
        grdHimokuList->setRowData(r, m_kind == 2 ? r : r + 1);
        grdHimokuList->setCellBackColor(r, 0, QColor());
    }
    grdHimokuList->setColWidth(0, 200);
    grdHimokuList->setColWidth(1, 2000);
    m_drawFlags.assign(size_t(rows + 1), 0);
    // Giving each cell a box state also makes it editable: the BeforeEdit handler refuses cells
    // that have no check box.
    for (int r = 0; r < rows; ++r)
        grdHimokuList->setCellChecked(r, 1, platform::flexgrid::flexUnchecked);
}

// Ticks the rows whose code matches a stored entry. Entries are matched by code rather than by
// row, so a selection survives a reordered list, and a code no longer in the list is passed over.
void frmSyukeiGraphLine::SubLoadSuiiSel()
{
    const QString path = FncSuiiPath();
    const int n = common::basApi::FncGetIniInt(section(), QStringLiteral("摘要数"), 0, path);
    const KakeiState& k = kakei();
    for (int i = 1; i <= n; ++i) {
        const QString value = common::basApi::FncGetIniStr(
            section(), QStringLiteral("摘要") + QString::number(i), QString(), 256, path);
        // The code is the second field, as SubSaveSuiiSel writes it: "1,205,205,0" gives 205. A
        // missing entry splits into a single empty field and is skipped.
        const QStringList fields = value.split(QLatin1Char(','));
        if (fields.size() < 2) continue;
        const int32_t code = int32_t(platform::vb::Val(fields[1]));
        for (int r = 0; r < rowCount(); ++r) {
            const int32_t own = m_kind == 0   ? k.HimokuInTbl[size_t(r + 1)].HmkSeqCd
                                : m_kind == 1 ? k.HimokuOutTbl[size_t(r + 1)].HmkSeqCd
                                              : k.KouzaTbl[size_t(r)].BankCd;
            if (own != code) continue;
            grdHimokuList->setCellChecked(r, 1, platform::flexgrid::flexChecked);
            // Box and flag are set together because the drawing reads the flag while
            // SubSaveSuiiSel reads the box.
            m_drawFlags[size_t(r)] = 1;
        }
    }
}

void frmSyukeiGraphLine::onKind(int index)
{
    m_kind = int16_t(index);
    SubSetHimokuGrid();
    SubLoadSuiiSel();
}

// The bounds come first because the drawing takes its unit and axis range from them. The selection
// is stored even when the drawing stops for want of a tick, which records a count of 0.
void frmSyukeiGraphLine::onDraw()
{
    SubSetAxisBounds();
    SubGraphDrawLine();
    SubSaveSuiiSel();
}

void frmSyukeiGraphLine::SubSetAxisBounds()
{
    // Starting both at 0 keeps the zero line within the values to be scaled. Unticked rows count
    // too, so the scale of a kind stays the same whichever items are drawn.
    int32_t largest = 0, smallest = 0;
    for (int j = 1; j <= m_months; ++j)
        for (int r = 0; r < rowCount(); ++r) {
            largest = std::max(largest, amountOf(r, j));
            smallest = std::min(smallest, amountOf(r, j));
        }
    float step = 0;
    basComGraph::SubAxisScaleL(largest, smallest, step, m_upper, m_lower);
}

void frmSyukeiGraphLine::SubGraphDrawLine()
{
    // From 1,000,000 up the chart is shown in units of 10,000 yen: an upper bound of 1,200,000
    // becomes 120 under （万円）, while 900,000 stays as it is under （円）. The same factor must be
    // applied to the bounds and to the points.
    const double factor = m_upper < 1000000 ? 1.0 : 0.0001;
    lbl->setText(factor < 1 ? QStringLiteral("（万円）") : QStringLiteral("（円）"));
    const int rows = rowCount();
    int ticked = 0;
    for (int r = 0; r < rows; ++r) ticked += m_drawFlags[size_t(r)] == 1 ? 1 : 0;
    if (ticked == 0) {
        FncMsgBox(QStringLiteral("表示する費目を選んでください。"));
        return;
    }
    ch2DSyukei->setUpdatesEnabled(false);
    QChart* c = ch2DSyukei->chart();
    c->removeAllSeries();
    // removeAxis hands ownership back to the caller, so each old axis is deleted here; otherwise
    // every redraw would leave three behind.
    for (QAbstractAxis* axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    // The month labels of the first drawing stay for the life of the window.
    if (!m_labelsSet) {
        m_monthLabels.clear();
        for (int j = 1; j <= m_months; ++j) {
            const int month =
                j < int(kakei().KikanTbl.size()) ? kakei().KikanTbl[size_t(j)].KikanMonth : 0;
            m_monthLabels << QString::number(month) + QStringLiteral("月");
        }
        m_labelsSet = true;
    }
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int j = 1; j <= m_monthLabels.size(); ++j) x->append(m_monthLabels[j - 1], j);
    // At least 2, so that a single month still gives the axis a range of some width.
    x->setRange(1, std::max<int>(m_months, 2));
    auto* y = new QValueAxis;
    auto* y2 = new QValueAxis;
    x->setLabelsFont(font());
    // y2 repeats the scale at the right edge while the lines attach to y, so both need the same
    // format and range. With an upper bound of 0 the top is set to 10, which keeps the range from
    // collapsing when all amounts are 0.
    for (QValueAxis* axis : {y, y2}) {
        axis->setLabelsFont(font());
        axis->setLabelFormat(factor < 1 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
        axis->setRange(factor * m_lower, m_upper == 0 ? 10.0 : factor * m_upper);
    }
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    c->addAxis(y2, Qt::AlignRight);
    for (int r = 0; r < rows; ++r) {
        if (m_drawFlags[size_t(r)] != 1) {
            // Takes away the colour a previous drawing may have left beside an item that is no
            // longer ticked.
            grdHimokuList->setCellBackColor(r, 0, palette().color(QPalette::HighlightedText));
            continue;
        }
        auto* line = new QLineSeries;
        line->setName(rowName(r).trimmed());
        // The colour follows the row, not the order of ticking, so an item keeps it from draw to
        // draw. After 20 rows the colours repeat: row 23 has the colour of row 3.
        const QColor color = graphcolors::toQColor(graphcolors::kLines[size_t(r) % 20]);
        QPen pen(color);
        pen.setWidth(2);
        line->setPen(pen);
        for (int j = 1; j <= m_months; ++j) line->append(j, factor * amountOf(r, j));
        // A series can be attached only to axes of its own chart, so the axes and then the series
        // are added before attachAxis.
        c->addSeries(line);
        line->attachAxis(x);
        line->attachAxis(y);
        grdHimokuList->setCellBackColor(r, 0, line->color());
    }
    ch2DSyukei->setUpdatesEnabled(true);
}

// Writes the ticked rows of the current kind as entries numbered from 1 without gaps, whatever
// their row numbers.
void frmSyukeiGraphLine::SubSaveSuiiSel()
{
    const QString path = FncSuiiPath();
    const KakeiState& k = kakei();
    int i = 0;
    for (int r = 0; r < rowCount(); ++r) {
        if (grdHimokuList->CellChecked(r, 1) != platform::flexgrid::flexChecked) continue;
        ++i;
        QString fields;
        if (m_kind == 2) {
            const KouzaListRec& a = k.KouzaTbl[size_t(r)];
            // Each arg call replaces every occurrence of the lowest marker left, so type 2 and
            // code 7 give "2,7,7,7".
            fields = QStringLiteral("%1,%2,%2,%2").arg(a.BankType).arg(a.BankCd);
        } else {
            const HimokuTblRec& h = (m_kind == 0 ? k.HimokuInTbl : k.HimokuOutTbl)[size_t(r + 1)];
            fields = QStringLiteral("%1,%2,%2,0").arg(h.HmkType).arg(h.HmkSeqCd);
        }
        common::basApi::SubWriteIni(section(), QStringLiteral("摘要") + QString::number(i), fields,
                                    path);
    }
    // The count is what ends the selection. Going from five ticks to three leaves entries 4 and 5
    // in the file, but loading stops at 3.
    common::basApi::SubWriteIni(section(), QStringLiteral("摘要数"), QString::number(i), path);
}

void frmSyukeiGraphLine::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes on losing activation as well, hence the second test. unload makes the
    // opposite call with true.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        common::basUniChgAnsi::SubFormEnable(objectName(), false);
}

// Escape arrives here without a close event, so the clean-up is needed in this path too.
void frmSyukeiGraphLine::reject()
{
    QDialog::reject();
    unload();
}

void frmSyukeiGraphLine::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    // QDialog::closeEvent itself calls reject on a visible dialog, so unload has often run by now;
    // its own guard makes this second call harmless.
    if (event->isAccepted()) unload();
}

void frmSyukeiGraphLine::unload()
{
    // The two flags let the clean-up run once, and only for a window that was loaded, although
    // reject, closeEvent and the destructor all lead here.
    if (!m_loaded || m_unloaded) return;
    m_unloaded = true;
    common::basUniChgAnsi::SubSaveFormPos(this, kLineSection, kakei().SuitouIniPath);
    kakei().SuiiTbl.clear();
    DlgForms().Remove(objectName());
    common::basUniChgAnsi::SubFormEnable(objectName(), true);
    basKakei::SubMainForeground();
    // Emitted last, so receivers find the shared table emptied and the window already off the
    // DlgForms list.
    Q_EMIT ULoadForm();
}

}  // namespace homeledger
