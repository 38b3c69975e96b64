/*
 * Draws the printed totals lists onto the print object it is handed, placing text and rules at
 * positions computed from X0 and Y0. The account and card lists share one two-column pager, the
 * free totals page themselves, and the totals by item run through one routine with or without a
 * budget. That routine fetches its own sums and reads sub-item tables from the shared ledger
 * state, so its load, sum and print steps depend on their order. A running row r and column c
 * decide when a column or page is full, and a cancel request stops the run before the next row.
 */
#include "homeledger/graphs/SyukeiListPrint.h"

#include <algorithm>
#include <climits>

#include "common/print/clsPrint.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
const QString kMincho = QStringLiteral("ＭＳ 明朝");
// Stands for an amount too large to show. It is held in 64 bits so that -kMarker - 1 and
// comparisons with wider sums are worked out without wrapping.
constexpr int64_t kMarker = 2147483647;
}  // namespace

// The print object is kept by reference and must outlive this object. An empty cancelled is
// allowed: the loops test it before calling it, and the run then goes to its end.
SyukeiListPrint::SyukeiListPrint(common::clsPrint& print, std::function<bool()> cancelled)
    : m_print(print), m_cancelled(std::move(cancelled))
{
}

// The match is exact: 2147483646 prints as 2,147,483,646, one more prints as the hashes. The
// parameter is 64 bits wide because differences can leave the 32-bit range, and those print in
// full.
QString SyukeiListPrint::FncAmountText(int64_t amount)
{
    if (amount == kMarker) return QStringLiteral("#########");
    return platform::vb::Format(double(amount), QStringLiteral("#,##0"));
}

// Draws on the current page, so it has to run after NewPage and before the page's rows.
void SyukeiListPrint::PR_Midasi(const QString& title)
{
    common::clsPrint& p = m_print;
    p.FontName(kMincho);
    p.FontSize(12);
    p.SubPrStrInrectCenter(X0, Y0, X0 + 180, Y0 + 8, title);
    p.FontSize(9);
    p.SubPrStrInrectCenter(X0, Y0 + 6, X0 + 180, Y0 + 11, Period);
    p.FontSize(8);
    p.SubPrStrInrectRight(X0 + 180, Y0, Y0 + 15,
                          QStringLiteral("Page : ") + QString::number(p.PageNum()));
    // With Y0 = 10 the rule between the columns runs from 25 to 270 mm. That spans 30 rows of 8
    // mm, or 48 rows of 5 mm with one total row below them.
    p.LineA(X0 + 90, Y0 + 15, X0 + 90, Y0 + 260);
    p.FontSize(8);
    p.SubPrStrInrectLeft(X0, Y0 + 3, Y0 + 3, kakei().KakeiNm.trimmed());
}

// With the default margins r = 2, c = 1 gives top 41, bottom 49 and left 100. Bold stays on after
// the call; listPages turns it off once the list is done.
void SyukeiListPrint::PR_ListLine(int r, int c, const QString& name, int64_t amount)
{
    common::clsPrint& p = m_print;
    const float top = Y0 + 15 + 8.0f * float(r);
    const float bottom = top + 8;
    const float left = X0 + 90.0f * float(c);
    p.FontName(kMincho);
    p.FontSize(10);
    p.FontBold(true);
    p.DrawStyle(2);
    p.LineA(left + 1, bottom, left + 86, bottom);
    p.DrawStyle(0);
    p.SubPrStrInrectLeft(left + 2, top, bottom, name);
    p.SubPrStrInrectRight(left + 86, top, bottom, FncAmountText(amount));
}

// Fills the left column, then the right, then a new page. names and amounts must have the same
// length, since amounts is indexed by the position in names without a check. With no names the
// page gets its heading alone and the result is Done.
SyukeiListPrint::Result SyukeiListPrint::listPages(const QString& title,
                                                   const std::vector<QString>& names,
                                                   const std::vector<int64_t>& amounts)
{
    PR_Midasi(title);
    int r = 0, c = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (m_cancelled && m_cancelled()) return Result::Cancelled;
        // The position is settled before the row is drawn, so a list that exactly fills a page
        // starts no further one. Counted from 0, item 30 goes to the top of the right column; item
        // 60 makes c = 2 and goes to the top left of a new page.
        if (r == 30) {
            ++c;
            r = 0;
        }
        if (c > 1) {
            m_print.NewPage();
            PR_Midasi(title);
            c = 0;
        }
        PR_ListLine(r, c, names[i], amounts[i]);
        ++r;
    }
    m_print.FontBold(false);
    return Result::Done;
}

// Answers Empty when the ledger has no accounts. If there are accounts but the loop skips them
// all, a page with just the heading is printed.
SyukeiListPrint::Result SyukeiListPrint::PR_KouzaZandaka()
{
    const std::vector<KouzaListRec>& accounts = kakei().KouzaTbl;
    if (accounts.empty()) return Result::Empty;
    std::vector<QString> names;
    std::vector<int64_t> amounts;
    for (size_t i = 0; i < accounts.size(); ++i) {
        if (accounts[i].BankType == 2) continue;  // FeliCa cards are not accounts on paper
        names.push_back(accounts[i].BankNm.trimmed());
        // Amounts follows the positions in KouzaTbl, skipped entries included, so i picks the
        // amount and not the number of rows so far. If account 1 is skipped, account 2 still takes
        // Amounts[2]. A missing amount counts as 0.
        amounts.push_back(i < Amounts.size() ? Amounts[i] : 0);
    }
    return listPages(QStringLiteral("口座残高照会"), names, amounts);
}

// The code chooses the title and nothing else, and a value other than 2 gives the withdrawal
// title. Amounts must therefore already hold the figures of the kind asked for.
SyukeiListPrint::Result SyukeiListPrint::PR_CreditList(int16_t code)
{
    const std::vector<CreditListRec>& cards = kakei().CreditTbl;
    if (cards.empty()) return Result::Empty;
    std::vector<QString> names;
    std::vector<int64_t> amounts;
    for (size_t i = 0; i < cards.size(); ++i) {
        names.push_back(cards[i].CreditNm.trimmed());
        amounts.push_back(i < Amounts.size() ? Amounts[i] : 0);
    }
    return listPages(
        code == 2 ? QStringLiteral("クレジット使用一覧") : QStringLiteral("クレジット引落一覧"),
        names, amounts);
}

SyukeiListPrint::Result SyukeiListPrint::PR_Jiyu()
{
    // Slot 0 is not printed, so the last index is also the number of rows. The size is turned into
    // an int first, which makes an empty vector give -1 instead of a huge unsigned number.
    const int upper = int(Amounts.size()) - 1;
    if (upper < 1) return Result::Empty;
    common::clsPrint& p = m_print;
    const HimokuTbl& names = kakei().JiyuTbl;
    PR_Midasi(QStringLiteral("自由集計"));
    auto row = [&](int r, int c, const QString& name, int64_t amount) {
        const float top = Y0 + 15 + 5.0f * float(r);
        const float bottom = top + 5;
        const float left = X0 + 90.0f * float(c);
        p.FontName(kMincho);
        p.FontSize(10);
        p.DrawStyle(0);
        p.LineA(left + 1, bottom, left + 86, bottom);
        p.SubPrStrInrectLeft(left + 2, top, bottom, name);
        p.SubPrStrInrectRight(left + 86, top, bottom, FncAmountText(amount));
    };
    p.FontBold(false);
    // The first column of page one starts two rows down and holds 46 amounts; later columns start
    // at row 0 and hold 48. The 95th amount therefore opens page two.
    int r = 2, c = 0;
    int32_t total = 0;
    for (int i = 1; i <= upper; ++i) {
        if (m_cancelled && m_cancelled()) return Result::Cancelled;
        if (r == 48) {
            ++c;
            r = 0;
        }
        if (c > 1) {
            p.NewPage();
            PR_Midasi(QStringLiteral("自由集計"));
            c = 0;
        }
        // An amount beyond the end of the name table still gets its row, with a blank name, and
        // still counts in the total.
        const QString name = i <= tblCount(names) ? names[size_t(i)].HmkNm.trimmed() : QString();
        row(r, c, name, Amounts[size_t(i)]);
        // A sum that overflows holds the marker and the adding goes on.
        const int64_t sum = int64_t(total) + Amounts[size_t(i)];
        // The addition is done in 64 bits: 2,000,000,000 + 500,000,000 is seen as 2,500,000,000
        // and stored as the marker, where a 32-bit addition would overflow.
        total = sum > kMarker || sum < -kMarker - 1 ? int32_t(kMarker) : int32_t(sum);
        ++r;
    }
    p.FontBold(true);
    // The total takes the next row without a column check. After a full column r is 48, which with
    // the default margins is the strip from 265 to 270 mm, level with the foot of the centre rule.
    row(r, c, QStringLiteral("合　計"), total);
    p.FontBold(false);
    return Result::Done;
}

// --- Totals by item --------------------------------------------------------------------------

SyukeiListPrint::Result SyukeiListPrint::PR_Syuusi() { return syuusi(false); }
// Both entry points share syuusi. With true it reads YosanIn and YosanOut, which have to be set
// before the call.
SyukeiListPrint::Result SyukeiListPrint::PR_SyuusiYosan() { return syuusi(true); }

void SyukeiListPrint::PR_SyuusiMidasi(bool budget)
{
    common::clsPrint& p = m_print;
    static const char16_t* levels[3] = {u"別の集計(費目)", u"別の集計(費目＋内訳)",
                                        u"別の集計(費目＋内訳＋内訳２)"};
    p.FontName(kMincho);
    p.FontSize(12);
    // Level is clamped before it indexes the titles, so 0 takes the first and 7 the third instead
    // of reading outside the array.
    p.SubPrStrInrectCenter(
        X0, Y0, X0 + 180, Y0 + 8,
        QStringLiteral("費目") + QString::fromUtf16(levels[std::clamp<int>(Level, 1, 3) - 1]));
    p.FontSize(9);
    p.SubPrStrInrectCenter(X0, Y0 + 6, X0 + 180, Y0 + 11, Period);
    p.FontSize(8);
    p.SubPrStrInrectRight(X0 + 180, Y0, Y0 + 15,
                          QStringLiteral("Page : ") + QString::number(p.PageNum()));
    // With a budget the rows use the whole width for their amounts, so the page is not divided.
    if (!budget) p.LineA(X0 + 90, Y0 + 15, X0 + 90, Y0 + 260);
    p.FontSize(8);
    p.SubPrStrInrectLeft(X0, Y0 + 3, Y0 + 3, kakei().KakeiNm.trimmed());
}

// Called before an item or sub-item row; it may move r and c and start a page with its heading.
// Without a budget, r = 48 in the left column becomes the top of the right one, and r = 48 in the
// right column a new page. With a budget c is left alone, so it stays 0. The tests cover values
// above 48 because a section band adds two rows at once.
void SyukeiListPrint::SubPageCheck(int& r, int& c, bool budget)
{
    if (!budget) {
        if (r > 47) {
            ++c;
            r = 0;
        }
        if (c > 1) {
            m_print.NewPage();
            c = 0;
            r = 0;
            PR_SyuusiMidasi(budget);
        }
    } else if (r >= 48) {
        r = 0;
        m_print.NewPage();
        PR_SyuusiMidasi(budget);
    }
}

// level runs from 0 to 2 and serves as index for the indents and as line style, so another value
// would read outside the arrays. withBudget is separate from budget because sub-item rows in the
// budget layout have no plan to show.
void SyukeiListPrint::PR_SyuusiLine(int r, int c, int level, bool budget, const QString& name,
                                    int64_t amount, int64_t yosan, int64_t diff, bool withBudget)
{
    common::clsPrint& p = m_print;
    const float top = Y0 + 15 + 5.0f * float(r);
    const float bottom = top + 5;
    const float left = X0 + 90.0f * float(c);
    p.FontName(kMincho);
    p.FontSize(10);
    static const float lineFrom[3] = {1, 6, 9};
    static const float nameFrom[3] = {2, 7, 12};
    p.DrawStyle(float(level));
    // In the budget layout an item's rule runs on under the budget and comparison amounts;
    // sub-item rules end below their own amount.
    const float lineTo = level == 0 && budget ? X0 + 180 : left + 86;
    p.LineA(left + lineFrom[level], bottom, lineTo, bottom);
    p.DrawStyle(0);
    p.SubPrStrInrectLeft(left + nameFrom[level], top, bottom, name);
    p.SubPrStrInrectRight(left + 86, top, bottom, FncAmountText(amount));
    if (withBudget) {
        p.SubPrStrInrectRight(X0 + 126, top, bottom, FncAmountText(yosan));
        p.SubPrStrInrectRight(X0 + 166, top, bottom, FncAmountText(diff));
    }
}

// Prints income, then expense, as a band, the items with their sub-items, and a total. Both
// sections share r and c, so expense carries on where income ended. The result is Empty only if
// both item tables are empty; one empty table still gets its band and total.
SyukeiListPrint::Result SyukeiListPrint::syuusi(bool budget)
{
    common::clsPrint& p = m_print;
    KakeiState& k = kakei();
    p.FontBold(false);
    if (tblCount(k.HimokuInTbl) == 0 && tblCount(k.HimokuOutTbl) == 0) return Result::Empty;
    PR_SyuusiMidasi(budget);
    int32_t from = 0, to = 0;
    kakeibo::SubGetKikanDate(from, to);
    basKeisan::Totals outTotals, inTotals;
    int32_t outTotal = 0, inTotal = 0;
    // One call brings the sums of both sections. The expense arguments come before the income
    // ones, the reverse of the printing order.
    basKeisan::SubSyukeiHimoku(from, to, outTotals, inTotals, outTotal, inTotal);

    int r = 0, c = 0;
    for (int section = 1; section <= 2; ++section) {
        const bool income = section == 1;
        const int16_t type = income ? 0 : 1;
        const HimokuTbl& items = income ? k.HimokuInTbl : k.HimokuOutTbl;
        const basKeisan::Totals& totals = income ? inTotals : outTotals;
        const std::vector<int32_t>& yosan = income ? YosanIn : YosanOut;

        // The band takes two rows. At r = 0 with the default margins it spans 25 to 35 mm, and the
        // box in it 28 to 34.
        const float left = X0 + 90.0f * float(c);
        const float bandTop = Y0 + 15 + 5.0f * float(r);
        const float bandBottom = Y0 + 15 + 5.0f * float(r + 2);
        p.DrawStyle(0);
        p.LineB(left + 2, bandTop + 3, left + 27, bandBottom - 1);
        p.FontName(kMincho);
        p.FontSize(11);
        p.SubPrStrInrectCenter(left + 2, bandTop + 3, left + 27, bandBottom - 1,
                               income ? QStringLiteral(" 収　入 ") : QStringLiteral(" 支　出 "));
        if (budget) {
            p.SubPrStrInrectCenter(X0 + 70, bandTop, X0 + 90, bandBottom,
                                   QStringLiteral(" 収入金額 "));
            p.SubPrStrInrectCenter(X0 + 110, bandTop, X0 + 130, bandBottom,
                                   QStringLiteral(" 予算金額 "));
            p.SubPrStrInrectCenter(X0 + 150, bandTop, X0 + 170, bandBottom,
                                   QStringLiteral(" 予算との比較 "));
        }
        r += 2;

        int64_t yosanSum = 0;
        for (int item = 1; item <= tblCount(items); ++item) {
            if (m_cancelled && m_cancelled()) return Result::Cancelled;
            SubPageCheck(r, c, budget);
            const int64_t amount = size_t(item) < totals.size() ? totals[size_t(item)] : 0;
            const int64_t plan = size_t(item) < yosan.size() ? yosan[size_t(item)] : 0;
            // The sign is chosen so that a positive comparison is the favourable one. With a plan
            // of 250 and an amount of 300, income gives 50 and expense gives -50.
            const int64_t diff = income ? amount - plan : plan - amount;
            PR_SyuusiLine(r, c, 0, budget, items[size_t(item)].HmkNm.trimmed(), amount, plan, diff,
                          budget);
            ++r;
            // The sum is held at the ends of the 32-bit range. At the upper end it equals the
            // marker, so the total row prints hashes for the budget.
            if (budget)
                yosanSum = int32_t(std::clamp<int64_t>(yosanSum + plan, INT32_MIN, INT32_MAX));
            if (Level < 2) continue;

            // The sub-item table is read from the ledger state after this load, and its count is
            // passed on to the summing call, so these steps must keep their order.
            basKeisan::SubLoadUtiwakeTbl(int16_t(item), type);
            const HimokuTbl& subs = income ? k.UtiwakeInTbl : k.UtiwakeOutTbl;
            const int subCount = tblCount(subs);
            basKeisan::Totals subTotals;
            int32_t subTotal = 0;
            basKeisan::SubSyukeiUtiwake(items[size_t(item)].HmkSeqCd, int16_t(subCount), from, to,
                                        subTotals, subTotal, type);
            // A lone sub-item gets no row of its own. This also skips the second level below it,
            // even at Level 3.
            if (subCount <= 1) continue;
            for (int m = 1; m <= subCount; ++m) {
                if (m_cancelled && m_cancelled()) return Result::Cancelled;
                SubPageCheck(r, c, budget);
                const HimokuTbl& subsNow = income ? k.UtiwakeInTbl : k.UtiwakeOutTbl;
                PR_SyuusiLine(r, c, 1, budget, subsNow[size_t(m)].HmkNm.trimmed(),
                              size_t(m) < subTotals.size() ? subTotals[size_t(m)] : 0, 0, 0, false);
                ++r;
                if (Level < 3) continue;
                // The code is copied out of the sub-item table before the second-level load, and
                // the sum below needs it together with the item's code.
                const int32_t subCode = subsNow[size_t(m)].HmkSeqCd;
                basKeisan::SubLoadUtiwake2Tbl(int16_t(item), int16_t(m), type);
                const HimokuTbl& subs2 = income ? k.Utiwake2InTbl : k.Utiwake2OutTbl;
                const int count2 = tblCount(subs2);
                basKeisan::Totals totals2;
                int32_t total2 = 0;
                basKeisan::SubSyukeiUtiwake2(items[size_t(item)].HmkSeqCd, subCode, int16_t(count2),
                                             from, to, totals2, total2, type);
                // The same rule as one level up: second-level rows appear from two entries on.
                if (count2 <= 1) continue;
                for (int n = 1; n <= count2; ++n) {
                    if (m_cancelled && m_cancelled()) return Result::Cancelled;
                    SubPageCheck(r, c, budget);
                    PR_SyuusiLine(r, c, 2, budget, subs2[size_t(n)].HmkNm.trimmed(),
                                  size_t(n) < totals2.size() ? totals2[size_t(n)] : 0, 0, 0, false);
                    ++r;
                }
            }
        }
        p.FontBold(true);
        // The section's total comes from the summing call, not from adding up the printed rows.
        const int64_t sectionTotal = income ? inTotal : outTotal;
        const int64_t diff = income ? sectionTotal - yosanSum : yosanSum - sectionTotal;
        PR_SyuusiLine(r, c, 0, budget, QStringLiteral("合　計"), sectionTotal, yosanSum, diff,
                      budget);
        ++r;
        p.FontBold(false);
    }
    return Result::Done;
}

}  // namespace homeledger
