/*
 * Prints the year's month-by-month table of income, expense and account balances, with a year
 * column and a comparison. Callers first store the tables, month keys, mode and print object in
 * the shared ledger state; SubPrintSuii then runs a printer over that state. The run completes the
 * year totals, walks the three sections with one running row, and draws a page's title, frame and
 * top headings when the page is closed, because the frame's height depends on the rows used.
 */
#include "homeledger/graphs/basPrSyukeiSuii.h"

#include <algorithm>

#include "common/print/clsPrint.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/kakeibo.h"
#include "platform/printer/Color.h"
#include "platform/vb/Vb.h"

namespace homeledger::basPrSyukeiSuii {

namespace {

constexpr int32_t kMarker = 2147483647;
// Left edges of the columns, except kRight, the table's right edge. Twelve months of 15.7 from 44
// end at 232.4, just short of the year column at 232.5.
constexpr float kLeft = 15, kMonths = 44, kYear = 232.5f, kComp1 = 247.5f, kComp2 = 262.5f,
                kRight = 277.5f, kMonthWidth = 15.7f;
constexpr int kThick = 4, kThin = 1;

enum class Section { In, Out, Zan };

// Row 0 is the heading row at the top of a page; row 32 runs from 180 to 185.
float rowTop(int r) { return 20 + 5.0f * float(r); }

// An amount that is not in the table prints as 0, so short tables need no padding.
int32_t valueAt(const std::vector<int32_t>& values, int index)
{
    return index >= 0 && size_t(index) < values.size() ? values[size_t(index)] : 0;
}

const SuiiRec& recordOf(const std::vector<SuiiRec>& table, int j)
{
    static const SuiiRec none;
    return j >= 0 && size_t(j) < table.size() ? table[size_t(j)] : none;
}

// One run over the three sections, with the running row and the page counter.
class SuiiPrinter
{
public:
    // Keeps references to the print object, the callback and the shared print state, so it must
    // not outlive them.
    SuiiPrinter(common::clsPrint& p, const std::function<bool()>& cancelled)
        : m_p(p), m_cancelled(cancelled), m_s(kakei().SuiiPrint)
    {
    }
    bool run();

private:
    bool poll() { return m_cancelled && m_cancelled(); }
    void amountCell(float right, int r, int64_t amount);
    void comparisonCells(int r, Section section, int32_t actualYear,
                         const std::function<int32_t(const SuiiRec&)>& yearOf);
    void headings(int r, bool accounts);
    void closePage(int mode, int rowCount, bool accounts);
    void itemRow(int r, const QString& label, bool thickTop, Section section, int index);
    void totalRow(int r, const QString& label, Section section);
    const std::vector<SuiiRec>* comparisonTable() const;

    common::clsPrint& m_p;
    const std::function<bool()>& m_cancelled;
    SuiiPrintState& m_s;
    int m_page = 0;
    // Tells whether the section at the top of the current page is the accounts, since closePage
    // draws those headings after later sections may have begun.
    bool m_pageAccounts = false;
};

// Mode 1 compares with the budget and mode 0 with the previous year. Any other mode has no
// comparison, and the cells then show a dash.
const std::vector<SuiiRec>* SuiiPrinter::comparisonTable() const
{
    if (m_s.Mode == 1) return &m_s.Budget;
    if (m_s.Mode == 0) return &m_s.Previous;
    return nullptr;
}

// right is the cell's right edge. The amount is 64 bits wide because a difference can exceed 32
// bits: 2,000,000,000 less -1,000,000,000 is caught here and printed as hashes. The font size is
// set anew for a printed number, 7 for 999,999 and 6 from 1,000,000.
void SuiiPrinter::amountCell(float right, int r, int64_t amount)
{
    QString text;
    if (amount >= kMarker || amount < -int64_t(kMarker) - 1) {
        text = QStringLiteral("######");
    } else {
        m_p.FontSize(amount >= 1000000 ? 6 : 7);
        text = platform::vb::Format(double(amount), QStringLiteral("###,###,##0"));
    }
    m_p.SubPrStrInrectRight(right, rowTop(r), rowTop(r) + 5, text);
}

// yearOf picks the same figure from the comparison table's year record as the caller took from the
// actual one, which lets item and total rows share this code.
void SuiiPrinter::comparisonCells(int r, Section section, int32_t actualYear,
                                  const std::function<int32_t(const SuiiRec&)>& yearOf)
{
    const std::vector<SuiiRec>* comp = comparisonTable();
    if (!comp) {
        m_p.SubPrStrInrectCenter(kComp1, rowTop(r), kComp2, rowTop(r) + 5, QStringLiteral("-"));
        m_p.SubPrStrInrectCenter(kComp2, rowTop(r), kRight, rowTop(r) + 5, QStringLiteral("-"));
        return;
    }
    const int32_t other = yearOf(recordOf(*comp, 13));
    amountCell(kComp2, r, other);
    // Positive means favourable. Against a budget of 50,000, spending 42,000 gives 8,000, while
    // income of 42,000 gives -8,000.
    const int64_t diff =
        section == Section::Out ? int64_t(other) - actualYear : int64_t(actualYear) - other;
    amountCell(kRight, r, diff);
}

void SuiiPrinter::headings(int r, bool accounts)
{
    m_p.FontSize(8);
    const float top = rowTop(r), bottom = top + 5;
    for (int k = 1; k <= 12; ++k) {
        // Month keys start at slot 1. A key that is missing or yields no valid date leaves its
        // heading blank.
        const int32_t key = valueAt(m_s.Months, k);
        const int32_t serial = basKakeiDate::FncYmdToDate(key);
        const QDate date = serial != 0 ? platform::vb::dateFromSerial(serial) : QDate();
        const QString text = date.isValid() ? QStringLiteral("%1年%2月")
                                                  .arg(date.year(), 4, 10, QLatin1Char('0'))
                                                  .arg(date.month(), 2, 10, QLatin1Char('0'))
                                            : QString();
        m_p.SubPrStrInrectCenter(kMonths + float(k - 1) * kMonthWidth, top,
                                 kMonths + float(k) * kMonthWidth, bottom, text);
    }
    const QString blank = QStringLiteral("　　　");
    m_p.SubPrStrInrectCenter(kYear, top, kComp1, bottom,
                             accounts ? QStringLiteral("残　高") : QStringLiteral("合　計"));
    QString comp1 = blank, comp2 = blank;
    if (m_s.Mode == 1) comp1 = accounts ? QStringLiteral("目標残高") : QStringLiteral("予　算");
    if (m_s.Mode == 0) comp1 = QStringLiteral("前　年");
    if (m_s.Mode == 0 || m_s.Mode == 1) comp2 = QStringLiteral("比　較");
    m_p.SubPrStrInrectCenter(kComp1, top, kComp2, bottom, comp1);
    m_p.SubPrStrInrectCenter(kComp2, top, kRight, bottom, comp2);
    m_p.FontSize(7);
}

// Finishes the page once its rows are drawn; rowCount includes row 0. Mode 2 goes on to a new
// page, while the last page is closed with 1 so that no blank page follows.
void SuiiPrinter::closePage(int mode, int rowCount, bool accounts)
{
    const float bottom = 20 + 5.0f * float(rowCount);
    m_p.DrawStyle(0);
    m_p.FontSize(15);
    m_p.SubPrStrInrectCenter(kLeft, 12, kRight, 12,
                             QStringLiteral("年　間　推　移") + QStringLiteral(" (") +
                                 QString::number(kakei().CurDataYear) + QStringLiteral("年度)"));
    m_p.FontSize(10);
    m_p.SubPrStrInrectLeft(kLeft, 17, 17, kakei().KakeiNm);
    m_p.SubPrStrInrectRight(kRight, 17, 17,
                            QStringLiteral("出力日：") +
                                kakeibo::FncToday().toString(QStringLiteral("yyyy年MM月dd日")));
    ++m_page;
    // A frame of 35 rows ends at 195, so the page number moves down with it. That happens when a
    // heading falls on row 32, its single item on 33 and the total on 34.
    const float pageTop = rowCount == 35 ? 195 : 190;
    m_p.SubPrStrInrectRight(kRight, pageTop, pageTop + 5,
                            QStringLiteral("page : ") + QString::number(m_page));
    m_p.DrawWidth(kThick);
    m_p.LineA(kLeft, 20, kRight, 20);
    m_p.LineA(kLeft, 25, kRight, 25);
    for (float x : {kLeft, kMonths, kYear + 0.5f, kComp1, kComp2, kRight})
        m_p.LineA(x, 20, x, bottom);
    headings(0, accounts);
    m_p.DrawWidth(kThick);
    for (int k = 1; k <= 12; ++k)
        m_p.LineA(kMonths + float(k) * kMonthWidth, 20, kMonths + float(k) * kMonthWidth, bottom);
    m_p.LineA(kLeft, bottom, kRight, bottom);
    if (mode == 2) m_p.NewPage();
}

// index counts from 1 for income and expense items and from 0 for accounts, matching their tables.
// The year figure is read from record 13 as supplied; it is not added up from the months.
void SuiiPrinter::itemRow(int r, const QString& label, bool thickTop, Section section, int index)
{
    m_p.FontSize(7);
    m_p.SubPrStrInrectLeft(kLeft, rowTop(r), rowTop(r) + 5, QStringLiteral("　") + label);
    if (thickTop) {
        m_p.DrawWidth(kThick);
        m_p.DrawStyle(0);
    } else {
        m_p.DrawWidth(kThin);
        m_p.DrawStyle(2);
    }
    m_p.LineA(kLeft, rowTop(r), kRight, rowTop(r));
    m_p.DrawStyle(0);
    m_p.DrawWidth(kThin);
    auto value = [section, index](const SuiiRec& rec) {
        if (section == Section::In) return valueAt(rec.InTbl, index);
        if (section == Section::Out) return valueAt(rec.OutTbl, index);
        return valueAt(rec.ZanTbl, index);
    };
    for (int k = 1; k <= 12; ++k)
        amountCell(kMonths + float(k) * kMonthWidth, r, value(recordOf(m_s.Actual, k)));
    const int32_t year = value(recordOf(m_s.Actual, 13));
    // The cell is named by its right edge, so kComp1 here fills the year column.
    amountCell(kComp1, r, year);
    comparisonCells(r, section, year, value);
}

void SuiiPrinter::totalRow(int r, const QString& label, Section section)
{
    const float top = rowTop(r), bottom = top + 5;
    // Total rows are shaded light grey under their outline.
    m_p.DrawWidth(kThin);
    // The fill comes before the outline and the text, which it would otherwise cover.
    m_p.LineBF(kLeft, top, kRight, bottom, platform::printer::rgbValue(200, 200, 200));
    m_p.DrawWidth(kThick);
    m_p.DrawStyle(0);
    m_p.LineB(kLeft, top, kRight, bottom);
    m_p.LineA(kLeft, top, kRight, top);
    m_p.FontSize(7);
    m_p.SubPrStrInrectLeft(kLeft, top, bottom, label);
    auto value = [section](const SuiiRec& rec) {
        if (section == Section::In) return rec.InSum;
        if (section == Section::Out) return rec.OutSum;
        return rec.ZanSum;
    };
    // The sums of months 1 to 12 must already be in the records; SubCalcYearTotal works out those
    // of record 13 alone.
    for (int k = 1; k <= 12; ++k)
        amountCell(kMonths + float(k) * kMonthWidth, r, value(recordOf(m_s.Actual, k)));
    const int32_t year = value(recordOf(m_s.Actual, 13));
    amountCell(kComp1, r, year);
    comparisonCells(r, section, year, value);
}

bool SuiiPrinter::run()
{
    const KakeiState& k = kakei();
    m_p.ScaleMode(6);
    m_p.FontSize(7);
    // This writes into the shared tables and must come before any total row. The comparison table
    // is completed just in the mode that uses it.
    SubCalcYearTotal(m_s.Actual);
    if (m_s.Mode == 1) SubCalcYearTotal(m_s.Budget);
    if (m_s.Mode == 0) SubCalcYearTotal(m_s.Previous);

    struct SectionDesign
    {
        Section section;
        QString heading, total;
        int count;
    };
    const SectionDesign sections[3] = {
        {Section::In, QStringLiteral("収入"), QStringLiteral("収入合計"), tblCount(k.HimokuInTbl)},
        {Section::Out, QStringLiteral("支出"), QStringLiteral("支出合計"),
         tblCount(k.HimokuOutTbl)},
        {Section::Zan, QStringLiteral("口座残高"), QStringLiteral("口座残高合計"),
         int(k.KouzaTbl.size())}};

    // Starting at -1 lets the increment at the top of a section land on row 0.
    int r = -1;
    m_pageAccounts = false;
    for (const SectionDesign& s : sections) {
        const bool accounts = s.section == Section::Zan;
        ++r;
        if (r == 0) m_pageAccounts = accounts;
        m_p.FontSize(7);
        m_p.SubPrStrInrectLeft(kLeft, rowTop(r), rowTop(r) + 5, s.heading);
        // A section that begins lower on the page draws its own column headings. Those of row 0
        // are left to closePage.
        if (r != 0) headings(r, accounts);
        if (r != 0) {
            m_p.DrawWidth(kThick);
            m_p.DrawStyle(0);
            m_p.LineA(kLeft, rowTop(r), kRight, rowTop(r));
        }
        m_p.DrawWidth(kThin);
        // Cancelling is checked at the start of a section and before the last page is closed, not
        // per row. The page in progress is then left without frame and title.
        if (poll()) return false;
        for (int j = 0; j < s.count; ++j) {
            ++r;
            QString label;
            int index = j + 1;
            if (s.section == Section::In) label = k.HimokuInTbl[size_t(j + 1)].HmkNm.trimmed();
            if (s.section == Section::Out) label = k.HimokuOutTbl[size_t(j + 1)].HmkNm.trimmed();
            if (accounts) {
                label = k.KouzaTbl[size_t(j)].BankNm;
                index = j;
            }
            itemRow(r, label, s.section != Section::In && j == 0, s.section, index);
            // The break is skipped for a section's last item, so the total stays on the same page
            // as that item. With 40 income items, rows 1 to 32 take the first 32, and item 33 goes
            // to row 1 of the next page, below the headings.
            if (r >= 32 && j != s.count - 1) {
                closePage(2, r + 1, m_pageAccounts);
                m_pageAccounts = accounts;
                m_p.DrawWidth(kThin);
                r = 0;
            }
        }
        ++r;
        totalRow(r, s.total, s.section);
        // A full page after a total is closed here so that the next section starts at row 0. The
        // accounts are left out because the closing call after the loop finishes their page.
        if (!accounts && r >= 32) {
            closePage(2, r + 1, m_pageAccounts);
            r = -1;
        }
    }
    if (poll()) return false;
    closePage(1, r + 1, m_pageAccounts);
    return true;
}

}  // namespace

// Kind 0 is the actual year, 1 the previous year and 2 the budget; another kind changes nothing.
// The table is copied, so later changes by the caller do not reach the print.
void SubSetPrintTbl(const std::vector<SuiiRec>& table, int16_t kind)
{
    SuiiPrintState& s = kakei().SuiiPrint;
    if (kind == 0) s.Actual = table;
    if (kind == 1) s.Previous = table;
    if (kind == 2) s.Budget = table;
}

void SubSetPrintTbl2(const std::vector<int32_t>& months, int16_t count)
{
    kakei().SuiiPrint.Months = months;
    kakei().SuiiPrint.MonthCount = count;
}

void SubSetPrintMode(int16_t mode) { kakei().SuiiPrint.Mode = mode; }

// Just the pointer is stored, so the print object has to stay alive until SubPrintSuii has
// returned.
void SubSetPrintObj(common::clsPrint* print) { kakei().SuiiPrint.PrintObj = print; }

// Fills the three sums of record 13, growing the table to 14 records if it is shorter. The
// reference to that record is taken after the resize, which may move the elements.
void SubCalcYearTotal(std::vector<SuiiRec>& table)
{
    if (table.size() < 14) table.resize(14);
    const KakeiState& k = kakei();
    SuiiRec& year = table[13];
    // An amount missing from the list, or a running total outside 32 bits, gives the marker, which
    // prints as hashes. An empty range gives 0.
    auto sum = [](const std::vector<int32_t>& values, int from, int to) {
        int64_t total = 0;
        for (int i = from; i <= to; ++i) {
            if (i < 0 || size_t(i) >= values.size()) return kMarker;  // an amount not there
            total += values[size_t(i)];
            if (total > kMarker || total < -int64_t(kMarker) - 1) return kMarker;
        }
        return int32_t(total);
    };
    year.InSum = sum(year.InTbl, 1, tblCount(k.HimokuInTbl));
    year.OutSum = sum(year.OutTbl, 1, tblCount(k.HimokuOutTbl));
    // Accounts count from 0, unlike the items above, so the last index is one less than their
    // number.
    year.ZanSum = sum(year.ZanTbl, 0, int(k.KouzaTbl.size()) - 1);
}

// False means either that no print object was set or that the run was cancelled; the caller cannot
// tell which from the result.
bool SubPrintSuii(const std::function<bool()>& cancelled)
{
    common::clsPrint* print = kakei().SuiiPrint.PrintObj;
    if (!print) return false;
    SuiiPrinter printer(*print, cancelled);
    return printer.run();
}

}  // namespace homeledger::basPrSyukeiSuii
