/*
 * Prints the cash book's period or day as a ledger and, on request, a one-page list of expenses
 * against budget. PRStart opens the print job, runs the two parts and closes it; the cancel flag
 * of frmPrCancel ties the steps together, since a part that sets or sees it stops what follows.
 * The ledger walks the book's rows in order, turning each into texts and then drawing them on a
 * 5-unit line grid, and closes a day with its sums. The cash balance runs on from one day total to
 * the next, so days must be printed in date order. Sums too large for a Long turn into a marker
 * that prints as number signs.
 */
#include "homeledger/cashbook/SuitouPrint.h"

#include <QApplication>
#include <QCoreApplication>
#include <limits>

#include "common/print/PrintState.h"
#include "common/print/basPrint3.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basMoji.h"
#include "common/text/basMojiOld.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/cashbook/SuitouBook.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basHimoku.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/suitou/SuitouCells.h"
#include "homeledger/suitou/SuitouPrintColumns.h"
#include "platform/printer/TargetError.h"
#include "platform/text/Cp932.h"

namespace homeledger {

namespace {

using SuitouPrintColumns::kGothic;
using SuitouPrintColumns::kMincho;
using SuitouPrintColumns::kNoRows;
using SuitouPrintColumns::PrColumn;

// Columns 1 and 2 (month and day) have no grid column behind them.
const PrColumn kColumns[12] = {
    {"", SuitouCol::None},
    {"月", SuitouCol::None},
    {"日", SuitouCol::None},
    {"費目", SuitouCol::Himoku},
    {"購入量", SuitouCol::Bunryo},
    {"単位", SuitouCol::Tani},
    {"収入", SuitouCol::In},
    {"支出", SuitouCol::Out},
    {"口座/ｸﾚｼﾞｯﾄ", SuitouCol::Kouza},
    {"容器包装", SuitouCol::Pack},
    {"数量", SuitouCol::PackBunryo},
    {"備考", SuitouCol::Bikou},
};

// Commas are inserted from the right, so the positions still to come are not shifted: 1234567
// becomes 1234,567 and then 1,234,567. The sign is put on last and so never gets a comma after it.
QString grouped(int64_t value)
{
    QString digits = QString::number(value < 0 ? -value : value);
    for (int i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

// Adds to a day sum or balance; a result past the Long range becomes the marker.
void addMarked(int32_t& sum, int64_t amount)
{
    // The sum is formed in 64 bits, so the range test sees the true result before it is narrowed.
    const int64_t v = int64_t(sum) + amount;
    sum = outOfLong(v) ? kOverflowMark : int32_t(v);
}

// A difference of the list of expenses: the marker when an operand is the marker or the
// result is no Long.
int64_t listDifference(int64_t a, int64_t b)
{
    // The marker stands for an unknown large amount, so subtracting from it would give a figure
    // that looks real. A true result that happens to equal the marker is treated as the marker
    // too.
    if (a == kOverflowMark || b == kOverflowMark) return kOverflowMark;
    const int64_t d = a - b;
    return outOfLong(d) || d == kOverflowMark ? kOverflowMark : d;
}

// Splits a yyyymmdd number by division and does not pad: 20240305 gives 2024/3/5, the month from
// 202403 % 100.
QString slashDate(int32_t ymd)
{
    return QStringLiteral("%1/%2/%3").arg(ymd / 10000).arg(ymd / 100 % 100).arg(ymd % 100);
}

}  // namespace

// Supplies the ledger name printed at the top left of the pages. It can be replaced; both places
// that print it test for an empty function first and then print no name.
std::function<QString()> SuitouPrint::OpenKakeiNm = [] { return kakei().KakeiNm; };

// Only the upper end is tested here. Negative values go through with their sign, which is why
// dayTotal handles a balance far below zero itself.
QString FncPrAmountText(int64_t value)
{
    if (value >= kOverflowMark) return QStringLiteral("#########");
    return grouped(value);
}

SuitouPrint::SuitouPrint(const SuitouBook& book, const std::vector<SuitouColumn>& columns,
                         const SuitouPrintSums& sums, int16_t chosenPeriod)
    : m_book(book), m_cols(columns), m_sums(sums), m_period(chosenPeriod)
{
}

SuitouPrint::~SuitouPrint() = default;

// shorino picks the content: 2 and 3 print the whole period and add the list of expenses, 1 and 3
// leave out columns hidden in the grid, and any other value prints the book as displayed. The
// result is what closing the print job returns.
int16_t SuitouPrint::PRStart(int16_t shorino)
{
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    // The list of expenses covers a period, so asking for it forces the ledger to period mode even
    // while the window shows a single day.
    PrMode = (shorino == 2 || shorino == 3) ? 0 : m_book.DispMode;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    PrDispColOnly = shorino == 1 || shorino == 3;
    m_print = SuitouPrintColumns::FncOpenPrint();
    PrLeft = 10;
    PrTop = 10;

    SubPrintSuitou(PrMode);
    // The flag is read again here because SubPrintSuitou may have been cancelled or may have set
    // it for an empty book; the list is then left out.
    if ((shorino == 2 || shorino == 3) && cancel->ProFlgCancel() != -1) SubPrintSisyutuList();

    // The job is closed on a cancelled run as well, with the cancel state passed along, so no path
    // through this method leaves it open.
    const int16_t previewCancel =
        SuitouPrintColumns::FncClosePrint(*m_print, cancel->ProFlgCancel() == -1);
    PrRowText = {};
    PrColBase = {};
    QApplication::restoreOverrideCursor();
    return previewCancel;
}

// Works from PrColBase, so that must be filled first. A column whose grid width is 0 counts as
// hidden; kColumns links the printed column number to its grid column.
void SuitouPrint::SubPrintColumns()
{
    SuitouPrintColumns::SubFitColumns(
        PrColBase, PrColPos, PrColWidth, 11, PrDispColOnly, 3,
        [this](int k) { return suitou::FncColWidth(m_cols, kColumns[k].kind) != 0; });
}

void SuitouPrint::SubPrintHead(int16_t line, int32_t firstDate, int32_t lastDate)
{
    common::clsPrint& p = *m_print;
    const float L = PrLeft, T = PrTop;
    p.FontName(kGothic);
    p.FontSize(12);
    if (PrMode == 0) {
        p.SubPrStrInrectCenter(
            L, T, L + 180, T + 15,
            QStringLiteral("出納帳（%1年%2月分）").arg(kakei().WorkYear).arg(kakei().WorkMonth));
        p.FontSize(9);
        p.SubPrStrInrectCenter(L, T + 10, L + 180, T + 14,
                               slashDate(firstDate) + QStringLiteral("～") + slashDate(lastDate));
    } else {
        p.SubPrStrInrectCenter(L, T, L + 180, T + 15,
                               QStringLiteral("出納帳（%1年%2月%3日)")
                                   .arg(kakei().WorkYear)
                                   .arg(kakei().WorkMonth)
                                   .arg(kakei().WorkDay));
    }
    p.FontName(kGothic);
    p.FontSize(8);
    p.SubPrStrInrectRight(L + 180, T, T + 15,
                          QStringLiteral("Page : ") + QString::number(p.PageNum()));

    p.FontName(kMincho);
    p.FontSize(9);
    const float y0 = T + 15 + line * 5;
    const float y1 = y0 + 10;
    // Column k lies between edges k - 1 and k of PrColPos. Month and day are printed whatever the
    // grid shows.
    for (int k = 1; k <= 11; ++k) {
        if (k > 2 && !FncColPrinted(k)) continue;
        p.SubPrStrInrectCenter(L + PrColPos[size_t(k - 1)], y0, L + PrColPos[size_t(k)], y1,
                               QString::fromUtf8(kColumns[k].heading));
    }
    p.DrawStyle(0);
    p.LineA(L, y0, L + 180, y0);
    p.LineA(L, y1, L + 180, y1);
    auto rule = [&](int k) {
        p.LineA(L + PrColPos[size_t(k)], y0, L + PrColPos[size_t(k)], T + 260);
    };
    rule(2);
    for (int k : {3, 5, 7, 8, 10})
        if (FncColPrinted(k)) rule(k);
    // The second line style marks edges inside a related pair: quantity and unit, income and
    // expense, container and number of containers.
    p.DrawStyle(2);
    for (int k : {4, 6, 9})
        if (FncColPrinted(k)) rule(k);
    p.DrawStyle(0);
    p.FontName(kGothic);
    p.FontSize(8);
    p.SubPrStrInrectLeft(L, T, T + 6, OpenKakeiNm ? OpenKakeiNm().trimmed() : QString());
}

// Draws the texts left in PrRowText by SubPrRowText, which must run first. The text of column k is
// at index k - 1, except that index 0 holds month and day together, set right-aligned across
// columns 1 and 2.
void SuitouPrint::SubPrintRow(int16_t line, int16_t height)
{
    common::clsPrint& p = *m_print;
    const float L = PrLeft;
    const float top = PrTop + 15 + line * height;
    const float bottom = top + height;
    const auto pos = [&](int k) { return L + PrColPos[size_t(k)]; };
    p.FontName(kMincho);
    p.FontSize(7);
    p.SubPrStrInrectRight(pos(2), top, bottom, PrRowText[0]);
    if (FncColPrinted(3)) p.SubPrStrInrectLeft(pos(2) - 0.5f, top, bottom, PrRowText[2]);
    if (FncColPrinted(4)) p.SubPrStrInrectRight(pos(4) + 0.5f, top, bottom, PrRowText[3]);
    if (FncColPrinted(5)) {
        // A long unit name gets a smaller font to fit its narrow column. The size goes back to 7
        // afterwards, or the columns to the right would shrink as well.
        if (platform::text::cp932Length(PrRowText[4]) > 9) p.FontSize(6.3f);
        p.SubPrStrInrectLeft(pos(4) - 0.5f, top, bottom, PrRowText[4]);
        p.FontSize(7);
    }
    if (FncColPrinted(6)) p.SubPrStrInrectRight(pos(6) + 0.5f, top, bottom, PrRowText[5]);
    if (FncColPrinted(7)) p.SubPrStrInrectRight(pos(7) + 0.5f, top, bottom, PrRowText[6]);
    if (FncColPrinted(8)) p.SubPrStrInrectLeft(pos(7) - 0.5f, top, bottom, PrRowText[7]);
    if (FncColPrinted(9)) {
        p.FontSize(5.2f);
        p.SubPrStrInrectLeft(pos(8) - 0.5f, top, bottom, PrRowText[8]);
        p.FontSize(7);
    }
    if (FncColPrinted(10)) p.SubPrStrInrectRight(pos(10) + 0.5f, top, bottom, PrRowText[9]);
    if (FncColPrinted(11)) {
        if (platform::text::cp932Length(PrRowText[10]) > 20) p.FontSize(5.2f);
        p.SubPrStrInrectLeft(pos(10), top, bottom, PrRowText[10]);
        p.FontSize(7);
    }
    p.DrawStyle(2);
    // The line starts after the date columns, so the rows of one day stay joined under their
    // single date.
    p.LineA(pos(2), bottom, L + 180, bottom);
}

// Fills PrRowText for one record and adds its amount to the day's cash sums. It must be called
// once per printed row, since a second call would count the amount twice.
void SuitouPrint::SubPrRowText(const SuitouRecord& r, bool firstOfDay, int32_t& dayIn,
                               int32_t& dayOut)
{
    PrRowText = {};
    if (firstOfDay) {
        PrRowText[0] = QStringLiteral("%1/%2")
                           .arg(basKakeiDate::FncGetMonth(r.SuitouDate), 2)
                           .arg(basKakeiDate::FncGetDay(r.SuitouDate), 2);
    }
    PrRowText[2] = kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd).trimmed();
    if (r.HmkBunryo != 0) PrRowText[3] = grouped(r.HmkBunryo);
    PrRowText[4] = common::basMojiOld::FncCutNullB(r.HmkTaniNm.trimmed());

    // Which column shows the amount, and which cash sum of the day it moves.
    enum Side { None, In, Out };
    // The two are kept apart because an amount can be shown without moving cash. A card purchase
    // of 3000 with HmkType 1 prints 3,000 under expense but leaves dayOut as it was.
    Side text = None, sum = None;
    if (r.CreditCd != 0) {
        // Of the card records with HmkType 2, only item 10 shows an amount, and it counts as cash
        // income. The others print with both amount columns empty.
        if (r.HmkType == 2) {
            if (r.HmkSeqCd == 10) text = sum = In;
        } else {
            text = Out;
        }
    } else if (r.HmkType == 0) {
        text = sum = In;
    } else if (r.HmkType == 1) {
        text = sum = Out;
    } else {
        // For the remaining types the item decides the side: 2, 4, 8 and 10 bring cash in, and
        // every other item takes it out.
        switch (r.HmkSeqCd) {
            case 2:
            case 4:
            case 8:
            case 10:
                text = sum = In;
                break;
            default:
                text = sum = Out;
                break;
        }
    }
    if (text == In) PrRowText[5] = FncPrAmountText(r.Price);
    if (text == Out) PrRowText[6] = FncPrAmountText(r.Price);
    if (sum == In) addMarked(dayIn, r.Price);
    if (sum == Out) addMarked(dayOut, r.Price);

    // Account and card share one column; the account wins when both are set. The placeholder for
    // an unknown account is printed as blank.
    if (r.KouzaCd != 0) {
        const QString name = kakeibo::FncGetKouzaNm(r.KouzaCd, 0);
        PrRowText[7] = name == kakeibo::kNoName ? QString() : name.trimmed();
    } else if (r.CreditCd != 0) {
        PrRowText[7] = kakeibo::FncGetCreditNm(r.CreditCd).trimmed();
    }
    PrRowText[8] = r.DispPackNm.trimmed();
    if (r.PackBunryo != 0) PrRowText[9] = grouped(r.PackBunryo);
    PrRowText[10] = common::basMojiOld::FncCutNullB(r.SMemo.trimmed());
}

// Prints a total two lines high, so the caller must move on by 2 before printing another row. It
// also moves the running balance, so it must run once per day.
void SuitouPrint::dayTotal(int16_t line, int32_t dayIn, int32_t dayOut, bool last)
{
    common::clsPrint& p = *m_print;
    const float L = PrLeft;
    const float top = PrTop + 15 + 5 * line;
    const float bottom = top + 10;
    const auto pos = [&](int k) { return L + PrColPos[size_t(k)]; };
    if (last) {
        p.DrawStyle(2);
        p.LineA(L + 8, top, L + 180, top);
    }
    p.FontName(kMincho);
    p.FontSize(7.5f);
    if (FncColPrinted(6) || FncColPrinted(7)) {
        p.SubPrStrInrectCenter(pos(2), top, pos(3), bottom,
                               last ? QStringLiteral("合 計 ") : QStringLiteral("合　計 "));
        if (FncColPrinted(6))
            p.SubPrStrInrectRight(pos(6) + 0.5f, top, bottom, FncPrAmountText(dayIn));
        if (FncColPrinted(7))
            p.SubPrStrInrectRight(pos(7) + 0.5f, top, bottom, FncPrAmountText(dayOut));
    }
    // The balance needs both columns, one for its caption and one for its figure. It is carried on
    // only when printed: from 10,000 with 3,000 spent it becomes 7,000, the start for the next
    // day.
    if (FncColPrinted(8) && FncColPrinted(9)) {
        p.SubPrStrInrectCenter(pos(7), top, pos(8), bottom, QStringLiteral("残 　高 :"));
        // Once the balance is the marker it stays so for the rest of the run, because later days
        // cannot bring back the lost amount.
        if (m_balance != kOverflowMark) {
            const int64_t b = int64_t(m_balance) + dayIn - dayOut;
            m_balance = outOfLong(b) ? kOverflowMark : int32_t(b);
        }
        QString text;
        if (m_balance == kOverflowMark)
            text = QStringLiteral("#########");
        else if (m_balance <= -kOverflowMark)
            text = QStringLiteral("-#########");
        else
            text = grouped(m_balance);
        p.SubPrStrInrectRight(pos(9) + 0.5f, top, bottom, text);
    }
    p.DrawStyle(0);
    p.LineA(L, bottom, L + 180, bottom);
}

// Chooses the dates, works out the cash carried in, then prints the rows with a total after each
// day. It leaves early, without a final total, when the book is empty or the user cancels.
void SuitouPrint::SubPrintSuitou(int16_t mode)
{
    common::frmPrCancel* cancel = common::frmPrCancel::Instance();
    if (mode == 0 && m_period >= 1 && m_period <= 12) {
        m_firstDate = kakei().KikanTbl[size_t(m_period)].KikanStartDate;
        m_lastDate = kakei().KikanTbl[size_t(m_period)].KikanEndDate;
    } else if (mode == 0) {
        m_firstDate = m_book.KikanFrDate;
        m_lastDate = m_book.KikanToDate;
    } else {
        m_firstDate = m_lastDate = kakei().WorkDate;
    }
    // Edges of the 12 column positions across a width of 180. The list of expenses overwrites the
    // first five, so they are set anew on each run.
    PrColBase = {0, 4, 8, 35, 45, 57, 74, 92, 118, 140, 150, 180};
    SubPrintColumns();

    // The cash carried into the period: the opening balance and the year's cash movements
    // before its first day.
    int32_t in = 0, out = 0;
    if (m_firstDate != kakei().NendoFrDate) {
        // Going through a date value makes the step back cross month ends: 20240401 gives
        // 20240331. On the first day of the year nothing precedes the period, and the opening
        // balance stands alone.
        const int32_t before =
            basKakeiDate::FncYmdFromDate(basKakeiDate::FncYmdToDate(m_firstDate) - 1);
        basKeisan::SubInOutSum(before, out, in);
    }
    m_balance = kakei().CashStartZan;
    addMarked(m_balance, in);
    if (m_balance != kOverflowMark) addMarked(m_balance, -int64_t(out));

    if (m_book.SuitouCnt == 0) {
        common::basModalShow::FncMsgBox(kNoRows, common::basModalShow::vbOKOnly);
        // Setting the flag makes PRStart skip the list of expenses and close the job as cancelled.
        cancel->setProFlgCancel(-1);
        return;
    }
    SubPrintHead(0, m_firstDate, m_lastDate);
    int16_t line = 2;
    int32_t previous = m_book.SuitouTbl[1].SuitouDate;
    bool first = true;
    int32_t dayIn = 0, dayOut = 0;
    auto closeDay = [&](int32_t next) {
        dayTotal(line, dayIn, dayOut, false);
        line += 2;
        previous = next;
        first = true;
        dayIn = dayOut = 0;
    };
    for (int16_t i = 1; i <= m_book.SuitouCnt; ++i) {
        const SuitouRecord& r = m_book.SuitouTbl[size_t(i)];
        if (r.EditFlg == 3) continue;  // a deleted row is not part of the period
        // The first row without a date or an item ends the listing, unlike a deleted row, which is
        // only passed over. The total below still covers the rows printed so far.
        if (r.SuitouDate == 0 || r.HmkSeqCd == 0) break;
        // Lets the cancel window receive its click during the loop; without it the flag tested
        // next could not change through the user.
        QCoreApplication::processEvents();
        if (cancel->ProFlgCancel() == -1) return;
        if (r.SuitouDate != previous) {
            if (line + 3 > 48)
                line += 3;  // the day's total goes to the top of the next page
            else
                closeDay(r.SuitouDate);
        }
        if (line > 48) {
            m_print->NewPage();
            SubPrintHead(0, m_firstDate, m_lastDate);
            line = 2;
            // A day that runs over the page break gets its date printed again on the new page.
            first = true;
        }
        if (previous != r.SuitouDate) closeDay(r.SuitouDate);
        SubPrRowText(r, first, dayIn, dayOut);
        SubPrintRow(line, 5);
        previous = r.SuitouDate;
        first = false;
        ++line;
    }
    dayTotal(line, dayIn, dayOut, true);
}

// Prints a fixed table of 34 rows, 7 high: headings in row 0, income in 1, items in 2 to 31, total
// expense in 32 and the difference in 33. The figures come ready-made in m_sums and are not added
// up from the book's rows.
void SuitouPrint::SubPrintSisyutuList()
{
    common::clsPrint& p = *m_print;
    const float L = PrLeft, T = PrTop;
    int32_t from = m_book.KikanFrDate, to = m_book.KikanToDate;
    if (m_period >= 1 && m_period <= 12) {
        from = kakei().KikanTbl[size_t(m_period)].KikanStartDate;
        to = kakei().KikanTbl[size_t(m_period)].KikanEndDate;
    }
    p.NewPage();
    p.FontName(kMincho);
    p.FontSize(13);
    p.SubPrStrInrectCenter(L, T, L + 180, T + 12, QStringLiteral("支出一覧"));
    p.FontSize(8);
    p.SubPrStrInrectCenter(L, T + 10, L + 180, T + 15,
                           QStringLiteral("(") + common::basMoji::FncDateFormat(from, 2) +
                               QStringLiteral("から") + common::basMoji::FncDateFormat(to, 2) +
                               QStringLiteral("まで)"));
    p.SubPrStrInrectLeft(L, T, T + 6, OpenKakeiNm ? OpenKakeiNm().trimmed() : QString());

    PrColBase[0] = 0;
    PrColBase[1] = 50;
    PrColBase[2] = 90;
    PrColBase[3] = 130;
    PrColBase[4] = 170;
    const auto c = [&](int n) { return L + PrColBase[size_t(n)]; };
    const float y1 = T + 15;
    const float y2 = y1 + 238;
    p.DrawStyle(0);
    p.DrawWidth(4);
    p.LineA(c(0), y1, c(0), y2);
    p.LineA(c(4), y1, c(4), y2);
    // The thick lines frame the headings, the income row and the two closing rows; the thin ones
    // at 3 to 31 then divide the items.
    for (float y : {y1, y1 + 7, y1 + 14, y2 - 14, y2 - 7, y2}) p.LineA(c(0), y, c(4), y);
    p.DrawWidth(1);
    for (int n : {1, 2, 3}) p.LineA(c(n), y1, c(n), y2);
    for (int k = 3; k <= 31; ++k) p.LineA(c(0), y1 + 7 * k, c(4), y1 + 7 * k);

    const auto top = [&](int row) { return y1 + 7 * row; };
    p.FontSize(11);
    const QString headings[4] = {QStringLiteral("費　目"), QStringLiteral("合計金額"),
                                 QStringLiteral("予算金額"), QStringLiteral("予算比較")};
    for (int n = 0; n < 4; ++n) p.SubPrStrInrectCenter(c(n), top(0), c(n + 1), top(1), headings[n]);

    auto row = [&](int r, const QString& name, int64_t total, int64_t budget, bool withDiff) {
        p.SubPrStrInrectLeft(c(0), top(r), top(r + 1), name);
        p.SubPrStrInrectRight(c(2), top(r), top(r + 1), FncPrAmountText(total));
        p.SubPrStrInrectRight(c(3), top(r), top(r + 1), FncPrAmountText(budget));
        // Budget minus actual: a budget of 30,000 with 35,000 spent prints -5,000.
        if (withDiff)
            p.SubPrStrInrectRight(c(4), top(r), top(r + 1),
                                  FncPrAmountText(listDifference(budget, total)));
    };
    p.FontSize(10);
    p.FontBold(true);
    row(1, QStringLiteral("収入合計"), m_sums.InSum, m_sums.InYosan, true);
    p.FontBold(false);
    // Rows 2 to 31 hold 30 items; a larger count would run into the total in row 32.
    const int items = std::min<int>(30, tblCount(kakei().HimokuOutTbl));
    const auto value = [](const basKeisan::Totals& t, int i) {
        // An item with no entry in the totals counts as 0, so the item list may be longer than
        // either table.
        return i < int(t.size()) ? int64_t(t[size_t(i)]) : 0;
    };
    for (int i = 1; i <= items; ++i)
        row(1 + i, kakei().HimokuOutTbl[size_t(i)].HmkNm.trimmed(), value(m_sums.OutTbl, i),
            value(m_sums.YosanOutTbl, i), true);
    p.FontBold(true);
    row(32, QStringLiteral("支出合計"), m_sums.OutSum, m_sums.OutYosan, true);
    p.SubPrStrInrectLeft(c(0), top(33), top(34), QStringLiteral("収支差額"));
    p.SubPrStrInrectRight(c(2), top(33), top(34),
                          FncPrAmountText(listDifference(m_sums.InSum, m_sums.OutSum)));
    p.SubPrStrInrectRight(c(3), top(33), top(34),
                          FncPrAmountText(listDifference(m_sums.InYosan, m_sums.OutYosan)));
    p.FontBold(false);
}

}  // namespace homeledger
