/*
 * Prints a menu table with one column per ticked meal and one block of rows per day. FncPrintKondt
 * checks the request, opens the databases and gathers each day's names, while Pass lays them out
 * and breaks pages. Both printing and page breaks depend on m_p, the row where the next day
 * starts. The header comes before the first day, and close comes last, because vertical rules can
 * be drawn only once the bottom of a page is known.
 */
#include "recipebook/menuprint/KondtPrint.h"

#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/db/clsDBIO.h"
#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"
#include "recipebook/data/bas001.h"

namespace recipebook::menuprint::KondtPrint {

namespace {

// Row r starts at kTop + kRow * r, so row 0 starts at 20 and row 43 covers 192 to 196.
constexpr float kTop = 20;     // T
constexpr float kRow = 4;      // H
constexpr int kLastRow = 43;   // rows 0 to 43 hold item lines
constexpr int kDayLimit = 42;  // a day block ending beyond this row starts a new page
const QString kTable = QStringLiteral("K_献立材料");
// Indexed by meal code. Codes start at 1, so entry 0 is a filler.
const char* const kMealNames[6] = {"", "朝食", "昼食", "夕食", "間食", "弁当"};

struct MenuItem
{
    QString name;
};

// Keeps references to the printer and the request, so both must outlive it.
class Pass
{
public:
    // The column edges are computed from m_meals, since the parameter has been moved from by then.
    // m_meals must therefore stay declared before m_x.
    Pass(common::clsPrint& pr, const Request& req, std::vector<int> meals)
        : m_pr(pr), m_req(req), m_meals(std::move(meals)), m_x(FncColumnEdges(int(m_meals.size())))
    {
    }

    void header()
    {
        using common::basMoji::FncDateFormat;
        m_pr.FontSize(12);
        m_pr.DrawWidth(2);
        m_pr.SubPrStrInrectCenter(0, 5, 278, 10,
                                  FncDateFormat(m_req.startDate, 2) + QStringLiteral("～") +
                                      FncDateFormat(m_req.endDate, 2) + QStringLiteral("の献立表"));
        m_pr.FontSize(10);
        // An invalid req.today falls back to the system date. The date is then packed as a number:
        // 5 March 2024 becomes 20240305.
        const QDate today = m_req.today.isValid() ? m_req.today : QDate::currentDate();
        m_pr.SubPrStrInrectRight(
            278, 5, 10,
            QStringLiteral("出力日：") +
                FncDateFormat(today.year() * 10000 + today.month() * 100 + today.day(), 2));
        m_pr.LineA(m_x[0], kTop - 0.5f, m_x[0] + 270, kTop - 0.5f);
        m_pr.LineA(m_x[0], kTop - 7, m_x[0] + 270, kTop - 7);
        m_pr.FontSize(11);
        // The first column holds the date, so meal i lies between edges i + 1 and i + 2.
        for (size_t i = 0; i < m_meals.size(); ++i)
            m_pr.SubPrStrInrectCenter(m_x[i + 1], kTop - 7, m_x[i + 2], kTop - 0.5f,
                                      QString::fromUtf8(kMealNames[m_meals[i]]));
        m_pr.FontSize(8);
    }

    void verticalRules(float bottom)
    {
        for (float x : m_x) m_pr.LineA(x, kTop - 7, x, bottom);
    }

    // Leaves m_p untouched; the caller restarts its own row count at 0.
    void newPage()
    {
        m_pr.NewPage();
        m_pr.SubPrNew();
        header();
    }

    // One day: the rows of every ticked meal, already named.
    void day(int32_t ymd, const std::vector<std::vector<MenuItem>>& columns, int g)
    {
        // Spare rows for short days: one item plus 2, or two items plus 1, both give three rows,
        // leaving room for the two-line date label.
        const int h = g == 1 ? 2 : g == 2 ? 1 : 0;
        // With m_p at 40, two items and one spare row would end at 43, past 42, so the day moves
        // to a new page. A day too tall for a whole page is not moved; it starts here and is split
        // below.
        if (m_p + g + h > kDayLimit && g + h <= kDayLimit) {
            verticalRules(kTop + kRow * float(m_p) + 0.4f);
            newPage();
            m_p = 0;
        }
        m_pr.FontSize(10);
        const float t = kTop + kRow * float(m_p);
        m_pr.SubPrStrInrectCenter(m_x[0], t + 0.3f, m_x[1], t + kRow + 0.3f,
                                  common::basMoji::FncDateFormat(ymd, 9));
        m_pr.SubPrStrInrectCenter(m_x[0], t + kRow + 0.3f, m_x[1], t + 2 * kRow + 0.3f,
                                  u'(' + common::basMoji::FncDateFormat(ymd, 6) + u')');
        // Position reached in each column, kept across page breaks so that a split day resumes
        // where it stopped.
        std::vector<size_t> next(columns.size(), 0);
        int p0 = m_p;
        int reached = p0;
        // Each turn fills one page. Fifty items starting at row 0 put 44 on the first page and 6
        // on the next, so the following day starts at row 6.
        for (;;) {
            m_pr.FontSize(8);
            bool stopped = false;
            // Reset for each page, so the final value counts rows on the last page only.
            reached = p0;
            for (size_t i = 0; i < columns.size(); ++i) {
                int r = p0;
                while (next[i] < columns[i].size()) {
                    if (r > kLastRow) {
                        stopped = true;
                        break;
                    }
                    const float top = kTop + kRow * float(r);
                    m_pr.SubPrStrInrectLeft(m_x[i + 1], top + 0.1f, top + kRow,
                                            cut(columns[i][next[i]].name));
                    ++r;
                    ++next[i];
                }
                reached = std::max(reached, r);
            }
            // The page stays open without vertical rules here, as further days may still follow on
            // it.
            if (!stopped) break;
            verticalRules(kTop + kRow * (kLastRow + 1) + 0.1f);
            m_pr.LineA(m_x[0], kTop + kRow * (kLastRow + 1) + 0.1f, m_x[0] + 270,
                       kTop + kRow * (kLastRow + 1) + 0.1f);
            newPage();
            p0 = 0;
        }
        // The tallest column sets the height of the block, and the closing line goes under its
        // spare rows.
        const int e = reached + h;
        m_pr.LineA(m_x[0], kTop + kRow * float(e) + 0.2f, m_x[0] + 270,
                   kTop + kRow * float(e) + 0.2f);
        m_p = e;
    }

    void close() { verticalRules(kTop + kRow * float(m_p) + 0.4f); }

private:
    // Four or five meals make narrow columns, 65 or 52 wide, so names are cut at 44 or 34 as
    // measured by FncLenB. A limit of 0 means no cut.
    QString cut(const QString& name) const
    {
        const int limit = m_meals.size() == 4 ? 44 : m_meals.size() == 5 ? 34 : 0;
        if (limit && common::basMoji::FncLenB(name) > limit)
            return common::basMoji::FncLeftB(name, limit);
        return name;
    }

    common::clsPrint& m_pr;
    const Request& m_req;
    std::vector<int> m_meals;
    std::vector<float> m_x;
    int m_p = 0;
};

// Builds the list for an SQL IN clause: meals 1 and 3 give "1,3". The list must not be empty,
// which the NoMeal return ensures.
QString mealList(const std::vector<int>& meals)
{
    QStringList codes;
    for (int m : meals) codes << QString::number(m);
    return codes.join(u',');
}

}  // namespace

// Returns meals + 2 edges, the first pair enclosing the date column. Three meals give a width of
// 86.67 and edges 8, 18, 104.67, 191.34 and 278.01. The clamp also prevents division by zero.
std::vector<float> FncColumnEdges(int meals)
{
    meals = std::clamp(meals, 1, 5);
    const float w = float(std::round(260.0 / meals * 100.0) / 100.0);
    std::vector<float> x{8, 18};
    for (int i = 1; i <= meals; ++i) x.push_back(float(std::round((x.back() + w) * 100.0) / 100.0));
    return x;
}

// failedFile may be null and is written only when FileError is returned. Every file is opened
// before the first print call, so these early returns leave nothing half printed.
Result FncPrintKondt(common::clsPrint& pr, const Request& req, QString* failedFile)
{
    std::vector<int> meals;
    for (int m = 1; m <= 5; ++m)
        if (req.meals[size_t(m)]) meals.push_back(m);
    if (meals.empty()) return Result::NoMeal;
    const auto fail = [failedFile](const char* file) {
        if (failedFile) *failedFile = QString::fromUtf8(file);
        return Result::FileError;
    };
    common::clsDBIO kondt;
    if (!kondt.DbOpenWt(req.folder, QStringLiteral("Kondt.mdb"))) return fail("Kondt.mdb");
    // Only the ticked meals count: rows of other meals alone would print an empty table.
    const int32_t count = kondt.GetRcCount(
        kTable, QStringLiteral("KoGroupCd = 1 AND KoBunruiCd1 = 0 AND KoDate BETWEEN %1 And %2 "
                               "AND KoKubun IN (%3)")
                    .arg(req.startDate)
                    .arg(req.endDate)
                    .arg(mealList(meals)));
    if (count <= 0) return Result::NoRows;
    common::clsDBIO shoku, ryori, shoku2;
    if (!shoku.DbOpen(req.folder, QStringLiteral("Shoku.mdb"))) return fail("Shoku.mdb");
    if (!ryori.DbOpen(req.folder, QStringLiteral("Ryori.mdb"))) return fail("Ryori.mdb");
    if (!shoku2.DbOpen(req.folder, QStringLiteral("Shoku2.mdb"))) return fail("Shoku2.mdb");

    pr.SubPrNew();
    Pass pass(pr, req, meals);
    pass.header();
    // The callback is optional. Once it reports a cancel, the document is discarded, so the caller
    // must return without printing more.
    const auto cancelled = [&pr, &req] {
        if (!req.cancelled || !req.cancelled()) return false;
        pr.KillDoc();
        return true;
    };
    // Splits the packed number: 20240305 gives 2024, 3 and 5. Real dates let addDays step over
    // month ends.
    const QDate first(req.startDate / 10000, req.startDate / 100 % 100, req.startDate % 100);
    const QDate last(req.endDate / 10000, req.endDate / 100 % 100, req.endDate % 100);
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        if (cancelled()) return Result::Cancelled;
        const int32_t ymd = d.year() * 10000 + d.month() * 100 + d.day();
        // Row count of the fullest meal, needed before printing because day decides on the page
        // break first. A day with no rows takes no space.
        int g = 0;
        for (int m : meals)
            g = std::max(
                g, int(kondt.GetRcCount(kTable, QStringLiteral("KoGroupCd = 1 AND KoKubun = %1 AND "
                                                               "KoBunruiCd1 = 0 AND KoDate = %2")
                                                    .arg(m)
                                                    .arg(ymd))));
        if (g > 0) {
            std::vector<std::vector<MenuItem>> columns;
            for (int m : meals) {
                std::vector<MenuItem> items;
                const int16_t h = kondt.RcOpen(
                    QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kTable,
                    QStringLiteral("WHERE KoGroupCd=1 AND KoBunruiCd1 = 0 AND KoDate=%1  And "
                                   "KoKubun = %2 ORDER BY KoSeqNo ASC")
                        .arg(ymd)
                        .arg(m));
                if (h > 0) {
                    do {
                        const auto type =
                            uint8_t(kondt.GetData(h, QStringLiteral("KoZaiType"), 0).toInt());
                        // In a do-while loop, continue still evaluates the condition, so RCNext
                        // moves on to the next record.
                        if (type == 0) continue;
                        const auto kind =
                            uint8_t(kondt.GetData(h, QStringLiteral("KoZaiKubun"), 0).toInt());
                        const int32_t ryCd =
                            kondt.GetData(h, QStringLiteral("KoZaiRyCd"), 0).toInt();
                        const QString shCd =
                            kondt.GetData(h, QStringLiteral("KoZaiShCd"), QString()).toString();
                        const auto sub =
                            int16_t(kondt.GetData(h, QStringLiteral("KoZaiCdSub"), 0).toInt());
                        // The type selects the database for the name lookup: 1 is Shoku, 2 is
                        // Ryori, anything else Shoku2.
                        common::clsDBIO& master = type == 1 ? shoku : type == 2 ? ryori : shoku2;
                        items.push_back(
                            {bas001::FncGetItemName(master, type, kind, ryCd, shCd, sub)});
                    } while (kondt.RCNext(h));
                    kondt.RcClose(h);
                }
                // A meal without records still adds an empty list, which keeps the columns aligned
                // with the headings.
                columns.push_back(std::move(items));
            }
            pass.day(ymd, columns, g);
        }
        // Checked again after the day, so a cancel during the last one is still honoured.
        if (cancelled()) return Result::Cancelled;
    }
    pass.close();
    return Result::Printed;
}

}  // namespace recipebook::menuprint::KondtPrint
