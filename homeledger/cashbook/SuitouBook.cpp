/*
 * Keeps the cash book rows of one period in memory: it loads them with the card plans that belong
 * to them, takes typed values, works out the cash balance and writes the period back. Rows and
 * instalment plans are held in tables counted from 1, and a row's BunkatuNo is the index of its
 * plan. Database calls pass their conditions and records through the shared kakei() state, so
 * those fields must be set just before each call. SubKikanLoad comes first; after a failed load
 * SubSuitouWrite refuses to save. Revolving purchases have no plan here and are handed to basRevo,
 * which needs its rows refreshed after a change.
 */
#include "homeledger/cashbook/SuitouBook.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "common/db/DataMessage.h"
#include "common/db/clsDBIO.h"
#include "common/text/basUniChgAnsi.h"
#include "homeledger/app/KakeiNotices.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOCredit.h"
#include "homeledger/data/basIOSuiRev.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/basSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/suitou/SuitouInput.h"
#include "homeledger/suitou/SuitouSave.h"
#include "platform/vb/Vb.h"

namespace homeledger {

using common::basModalShow::vbOKOnly;

namespace {

// Codes and dates go into the SQL conditions as plain decimal text.
QString num(int64_t v) { return QString::number(v); }

// Dates are kept as one number: 2005, 4, 10 becomes 20050410, so comparing numbers compares dates.
int32_t ymdOf(int y, int m, int d) { return y * 10000 + m * 100 + d; }

}  // namespace

// --- State --------------------------------------------------------------------------------

SuitouBook::SuitouBook()
{
    // The default for the display number: the position among the live rows. If row 2 of 3 is not
    // live, index 3 gives 2. An index that is not live or out of range gives 0.
    GridRowOf = [this](int16_t index) {
        int32_t row = 0;
        for (int16_t i = 1; i <= SuitouCnt; ++i) {
            if (!isLive(SuitouTbl[size_t(i)])) continue;
            ++row;
            if (i == index) return row;
        }
        return int32_t(0);
    };
}

// Goes to the ShowMessage callback when one is set, otherwise to the ordinary message box with an
// OK button.
void SuitouBook::message(const QString& text) const
{
    if (ShowMessage) {
        ShowMessage(text);
        return;
    }
    common::FncDataMessage(text, vbOKOnly);
}

// Sets the book's own mark and the shared one together. SharedChgFlg is followed without a test,
// so it must point to a valid flag before any edit.
void SuitouBook::SetChanged()
{
    ChgFlg = 1;
    *SharedChgFlg = 1;
}

void SuitouBook::ClearChanged()
{
    ChgFlg = 0;
    *SharedChgFlg = 0;
}

// Starts a period afresh: all rows, plans and change marks of the former one are dropped before
// anything is read. The return value tells whether the rows could be read; the dates are set
// either way.
bool SuitouBook::SubKikanLoad(int32_t from, int32_t to)
{
    ClearChanged();
    // Slot 0 is a filler, so that row numbers run from 1 to SuitouCnt and 0 can mean no row. The
    // plan table works the same way.
    SuitouTbl.assign(1, SuitouRecord{});
    BunkatuTbl.assign(1, BunkatuPlan{});
    BunkatuCnt = 0;
    BunkatuNow = 0;
    basRevo::SubClearPurchase();

    // The day before the period, found through a real date because 20050401 minus 1 as a number
    // would not be 20050331. The sums up to that day are carried into the balance.
    const int32_t before = basKakeiDate::FncYmdFromDate(basKakeiDate::FncYmdToDate(from) - 1);
    basKeisan::SubInOutSum(before, ZenOutSum, ZenInSum);

    KikanFrDate = from;
    KikanToDate = to;
    SuitouCnt = 0;
    const bool ok = SubSuitouLoad(from, to);
    // Remembered for SubSuitouWrite: saving replaces the stored rows of the period, so an
    // incomplete table would wipe out good data.
    LoadFailed = !ok;
    SubRevoLoad(KikanFrDate, KikanToDate);
    // Reads the rows just loaded, so it has to follow SubSuitouLoad.
    SubRevoFrDateSet();
    if (!ok) message(SuitouMsg::kLoadFailed);
    return ok;
}

// Appends to SuitouTbl and counts on in SuitouCnt, so the caller must reset both first, as
// SubKikanLoad does. The plans are reset here. A period without rows is a success; only a missing
// database or a failed query gives false.
bool SuitouBook::SubSuitouLoad(int32_t from, int32_t to)
{
    BunkatuCnt = 0;
    BunkatuTbl.assign(1, BunkatuPlan{});
    if (!kakei().DbKakeiData) return false;

    // FncSuitouWhere builds its condition from these shared fields: the operator <==> makes it a
    // range from SuitouDate to JokenToDate.
    kakei().SuitouRec.SyuruiFlg = 2;
    kakei().SuitouRec.SuitouDate = from;
    kakei().JokenOpe = QStringLiteral("<==>");
    kakei().JokenToDate = to;
    const QString where = basIOSuitou::FncSuitouWhere(7);
    // Put back at once, because other conditions are built from the same operator field.
    kakei().JokenOpe = QStringLiteral("=");
    const int16_t h =
        kakei().DbKakeiData->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOSuitou::kTable,
                                    "WHERE " + where + " ORDER BY SuitouDate, DispNo");
    if (h < 0) return false;
    if (h == 0) return true;

    basIOSuitou::SubSuitouFirst(h);
    do {
        SuitouRecord rec;
        SubRowInit(rec);
        // The record is copied because FncSuitouNext fills the shared one again with the next row.
        rec = kakei().SuitouRec;
        rec.EditFlg = 0;
        SuitouTbl.push_back(rec);
        ++SuitouCnt;
        // Stays valid for the rest of this pass, since nothing below adds to SuitouTbl before the
        // next row.
        SuitouRecord& r = SuitouTbl.back();
        // A FeliCa charge shows the card kind it filled up.
        const QString charge = basSuitou::FncFelicaChargeName(r.HmkSeqCd, r.KouzaCd);
        r.DispHmkNm = charge.isEmpty() ? kakeibo::FncGetHimokuNm(r.HmkType, r.HmkSeqCd) : charge;
        r.DispKouzaNm.clear();
        // An account takes precedence over a card: the card name and the plan are looked up only
        // when the row has no account.
        if (r.KouzaCd != 0) {
            r.DispKouzaNm = kakeibo::FncGetKouzaNm(r.KouzaCd, 0);
        } else if (r.CreditCd != 0) {
            r.DispKouzaNm = kakeibo::FncGetCreditNm(r.CreditCd);
            // A revolving purchase has no instalment plan. For the others Bunkatu_Read stores the
            // plan and sets BunkatuNo through the row's index.
            if (r.RevoFlg == 0) {
                r.BunkatuNo = 0;
                Bunkatu_Read(r.SuitouDate, SuitouCnt);
            }
        }
        SuitouTbl[size_t(SuitouCnt)].DispPackNm =
            r.PackCd != 0 ? kakeibo::FncGetPackNm(r.PackCd) : QString();
    } while (basIOSuitou::FncSuitouNext(h));
    kakei().DbKakeiData->RcClose(h);
    return true;
}

// Appends a plan for the purchase in the given row and links the row to it. An index outside the
// table does nothing. It runs while the row query is still open, so it uses the shared instalment
// record and leaves the shared cash book record alone.
void SuitouBook::Bunkatu_Read(int32_t purchaseDate, int16_t index)
{
    if (!kakei().DbKakeiData || index < 1 || index > SuitouCnt) return;
    SuitouRecord& rec = SuitouTbl[size_t(index)];
    kakei().JokenOpe = QStringLiteral("=");
    kakei().BunkatuRec.SuitouSeqNo = rec.SuitouSeqNo;
    kakei().BunkatuRec.SuitouDate = purchaseDate;
    const int16_t h = kakei().DbKakeiData->RcOpen(
        QStringLiteral("SELECT *"), "FROM " + basIOBunkatu::kTable,
        "WHERE " + basIOBunkatu::FncBunkatuWhere(6) + " ORDER BY BunkatuSeqNo");
    BunkatuPlan plan;
    if (h > 0) {
        basIOBunkatu::SubBunkatuFirst(h);
        do {
            // Prices and dates grow together, so entry i of both describes the same instalment.
            plan.Prices.push_back(kakei().BunkatuRec.BunkatuPrice);
            plan.Dates.push_back(kakei().BunkatuRec.HikiDate);
        } while (basIOBunkatu::FncBunkatuNext(h));
        kakei().DbKakeiData->RcClose(h);
        plan.Count = int16_t(plan.Prices.size());
    } else {
        // Stored without instalments: one withdrawal of the whole amount on the card's next
        // withdrawal day after its closing. An unknown card gives no withdrawal date.
        plan.Count = 1;
        plan.Prices = {rec.Price};
        int32_t hiki = 0;
        // Fills the shared CreditRec, from which the closing day, withdrawal month and withdrawal
        // day are taken below.
        if (FncCreditRead(rec.CreditCd)) {
            // Example: bought 20051220, SimeDay 15, HikiMonthType 2, HikiDay 10, year 2005
            // starting in April. Then m is 12 + 2 - 1 = 13, and 14 because the closing of 20051215
            // has passed. That gives year 2005 + 13 / 12 = 2006 and month 13 % 12 + 1 = 2, so
            // 20060210.
            const int m0 = basKakeiDate::FncGetMonth(purchaseDate);
            int m = m0 + kakei().CreditRec.HikiMonthType - 1;
            // Months before the start month belong to the next calendar year: with a start in
            // April 2005, February lies in 2006.
            const int y = m0 >= kakei().NendoStartMonth ? kakei().NendoYear : kakei().NendoYear + 1;
            // Days are added to the first of the month because a closing day of 31 does not exist
            // in every month. In April it becomes 1 May, so a purchase on 30 April still falls
            // before the closing.
            const QDate closing = QDate(y, m0, 1).addDays(kakei().CreditRec.SimeDay - 1);
            // A purchase on the closing day itself still belongs to this closing; only a later one
            // moves to the next month.
            if (platform::vb::toYmd(closing) < purchaseDate) ++m;
            const int y2 = y + (m - 1) / 12;
            const int m2 = (m - 1) % 12 + 1;
            const int d = common::basUniChgAnsi::FncDayLimit(int16_t(y2), int16_t(m2),
                                                             kakei().CreditRec.HikiDay);
            hiki = ymdOf(y2, m2, d);
        }
        plan.Dates = {hiki};
    }
    BunkatuTbl.push_back(plan);
    ++BunkatuCnt;
    BunkatuNow = BunkatuCnt;
    rec.BunkatuNo = BunkatuNow;
}

// Looks the card up and leaves it in the shared CreditRec. On false that record is not filled, so
// callers must test the result before using it.
bool SuitouBook::FncCreditRead(int16_t creditCd)
{
    if (!kakei().DbKakeiset) return false;
    const int16_t h =
        kakei().DbKakeiset->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOCredit::kTable,
                                   "WHERE CreditCd=" + num(creditCd));
    if (h <= 0) return false;
    basIOCredit::SubCreditFirst(h);
    kakei().DbKakeiset->RcClose(h);
    return true;
}

// Writes the rows of the period back through FncPeriodWrite, which is given three callbacks: clear
// linked rows, number each row, and store what hangs on each inserted row. Any callback that
// returns false makes the save fail. The change marks are not touched here.
bool SuitouBook::SubSuitouWrite(int32_t from, int32_t to)
{
    // The table does not hold the whole period after a failed load, and saving would replace the
    // stored rows with it.
    if (LoadFailed) {
        message(SuitouMsg::kLoadFailed);
        return false;
    }
    if (!kakei().DbKakeiData) {
        message(SuitouMsg::kSaveFailed);
        return false;
    }
    suitou::PeriodSave how;
    // The same selector as in the load, so the rows replaced are the same set that was read.
    how.Selector = 7;
    how.OwnFlg = 1;
    how.From = from;
    how.To = to;
    // Rows linked to the stored rows of the period: instalments and revolving mirrors.
    how.BeforeDelete = [&] {
        kakei().SuitouRec.SyuruiFlg = 2;
        kakei().SuitouRec.SuitouDate = from;
        kakei().JokenOpe = QStringLiteral("<==>");
        kakei().JokenToDate = to;
        const QString period = basIOSuitou::FncSuitouWhere(7);
        kakei().JokenOpe = QStringLiteral("=");
        std::vector<std::pair<QString, QString>> linked;
        const int16_t h = kakei().DbKakeiData->RcOpen(
            QStringLiteral("SELECT *"), "FROM " + basIOSuitou::kTable, "WHERE " + period);
        if (h < 0) return false;
        if (h > 0) {
            basIOSuitou::SubSuitouFirst(h);
            do {
                const SuitouRecord& s = kakei().SuitouRec;
                // In a do-while loop this continue goes to the condition, so the next row is still
                // fetched.
                if (s.CreditCd == 0) continue;
                if (s.RevoFlg == 1) {
                    linked.push_back({basIOSuiRev::kTable,
                                      "SuitouSeqNo=" + num(s.SuitouSeqNo) + " AND SuitouDate=" +
                                          num(s.SuitouDate) + " AND CreditCd=" + num(s.CreditCd)});
                } else {
                    linked.push_back(
                        {basIOBunkatu::kTable, "SuitouSeqNo=" + num(s.SuitouSeqNo) +
                                                   " AND SuitouDate=" + num(s.SuitouDate)});
                }
            } while (basIOSuitou::FncSuitouNext(h));
            kakei().DbKakeiData->RcClose(h);
        }
        for (const auto& link : linked) {
            // A purchase may have no linked rows, so the delete runs only when the count is above
            // 0. A negative count is a failed query and stops the save.
            const int32_t n = kakei().DbKakeiData->GetRcCount(link.first, link.second);
            if (n < 0) return false;
            if (n > 0 && !kakei().DbKakeiData->DbDelete(link.first, link.second)) return false;
        }
        return true;
    };
    // The order on screen becomes the stored display order, which the next load sorts by within a
    // day.
    how.DispNoOf = [this](int16_t i, const SuitouRecord&) { return GridRowOf ? GridRowOf(i) : 0; };
    // Runs for each row after its insert. A revolving card purchase is mirrored in the revolving
    // table under the same sequence number and date, which is how it is found again on the next
    // save.
    how.AfterInsert = [this](const SuitouRecord& r) {
        if (r.RevoFlg == 1 && r.CreditCd != 0) {
            basRevo::SubSetCardInfo(r);
            kakei().SuiRevRec = SuiRevRecord{};
            kakei().SuiRevRec.HmkType = r.HmkType;
            kakei().SuiRevRec.HmkSeqCd = r.HmkSeqCd;
            kakei().SuiRevRec.SuitouDate = r.SuitouDate;
            kakei().SuiRevRec.CreditCd = r.CreditCd;
            kakei().SuiRevRec.KouzaCd = r.KouzaCd;
            kakei().SuiRevRec.SuitouSeqNo = r.SuitouSeqNo;
            kakei().SuiRevRec.Price = r.Price;
            if (!basIOSuiRev::FncSuiRevInsert()) return false;
        }
        // A row without a plan is already complete; for the others the result of writing the plan
        // decides.
        return r.BunkatuNo <= 0 || FncBunkatuWrite(r);
    };
    // The rollback comes before the message, so no lock is held while the user reads it.
    if (!suitou::FncPeriodWrite(SuitouTbl, SuitouCnt, how)) {
        message(SuitouMsg::kSaveFailed);
        return false;
    }
    return true;
}

// Replaces the stored plan of one purchase: whatever exists under its sequence number and date is
// deleted, then one row is inserted for each instalment.
bool SuitouBook::FncBunkatuWrite(const SuitouRecord& record)
{
    const QString condition =
        "SuitouSeqNo=" + num(record.SuitouSeqNo) + " AND SuitouDate=" + num(record.SuitouDate);
    const int32_t n = kakei().DbKakeiData->GetRcCount(basIOBunkatu::kTable, condition);
    if (n < 0) return false;
    if (n > 0 && !kakei().DbKakeiData->DbDelete(basIOBunkatu::kTable, condition)) return false;
    // A plan number beyond the table means the row and the plans no longer fit together, and the
    // save fails instead of storing a purchase without its plan.
    if (record.BunkatuNo <= 0 || record.BunkatuNo > BunkatuCnt) return false;
    const BunkatuPlan& plan = BunkatuTbl[size_t(record.BunkatuNo)];
    for (int16_t i = 0; i < plan.Count; ++i) {
        kakei().BunkatuRec = BunkatuRecord{};
        kakei().BunkatuRec.HmkType = record.HmkType;
        kakei().BunkatuRec.HmkSeqCd = record.HmkSeqCd;
        kakei().BunkatuRec.SuitouDate = record.SuitouDate;
        kakei().BunkatuRec.SuitouSeqNo = record.SuitouSeqNo;
        kakei().BunkatuRec.CreditCd = record.CreditCd;
        // Numbered from 1; Bunkatu_Read sorts by this number to get the instalments back in order.
        kakei().BunkatuRec.BunkatuSeqNo = int16_t(i + 1);
        // A plan whose lists are shorter than its count is filled up with 0. With a count of 3 and
        // two dates, the third instalment is stored with date 0.
        kakei().BunkatuRec.HikiDate = size_t(i) < plan.Dates.size() ? plan.Dates[size_t(i)] : 0;
        kakei().BunkatuRec.BunkatuPrice =
            size_t(i) < plan.Prices.size() ? plan.Prices[size_t(i)] : 0;
        kakei().BunkatuRec.TotalNum = plan.Count;
        if (!basIOBunkatu::FncBunkatuInsert()) return false;
    }
    return true;
}

// Gives basRevo the stored revolving rows of the period, card by card. The number k counts only
// revolving cards, so if the first and third cards are revolving they get 1 and 2.
void SuitouBook::SubRevoLoad(int32_t from, int32_t to)
{
    basRevo::SubClearRows();
    int16_t k = 0;
    for (const CreditListRec& card : kakei().CreditTbl) {
        if (card.RevoFlg != 1) continue;
        ++k;
        basRevo::SubLoadCardRevoRange(from, to, k, card.CreditCd);
    }
}

// Gives basRevo the revolving rows from memory, numbered without gaps. The row being edited is
// left out because it is handed over separately; counting it here as well would charge it twice.
// Index 0 leaves out none.
void SuitouBook::SubRevoSetRows(int16_t currentIndex)
{
    basRevo::SubClearRows();
    int16_t k = 0;
    for (int16_t i = 1; i <= SuitouCnt; ++i) {
        const SuitouRecord& r = SuitouTbl[size_t(i)];
        if (r.RevoFlg != 1 || i == currentIndex) continue;
        basRevo::SubSetRow(r, ++k);
    }
}

// Brings basRevo up to date and rewrites the schedules that edits have made stale. A current row
// that is not revolving clears the purchase flag; an index out of range leaves the purchase as it
// was.
void SuitouBook::SubRevoRecalc(int16_t currentIndex)
{
    SubRevoSetRows(currentIndex);
    if (currentIndex > 0 && currentIndex <= SuitouCnt) {
        const SuitouRecord& r = SuitouTbl[size_t(currentIndex)];
        if (r.RevoFlg == 1)
            basRevo::SubSetSuitouRow(r);
        else
            basRevo::SubClearFlag();
    }
    for (const CreditListRec& card : kakei().CreditTbl) {
        // ChangeFlg is set by rebuildCardPurchase when a revolving purchase changes, so untouched
        // cards keep their schedule.
        if (card.ChangeFlg != 1 || card.RevoFlg != 1) continue;
        basRevo::RevoTbl t0, t1;
        int16_t c0 = 0, c1 = 0;
        basRevo::SubGetRevoTbl(t0, t1, c0, c1);
        basRevo::SubRevoRewrite();
    }
}

void SuitouBook::SubRevoFrDateSet()
{
    // Each card's first revolving purchase in the order the rows are shown, for the
    // schedule builder; cards without one keep 0.
    kakei().RevoFirstDate.assign(kakei().CreditTbl.size(), 0);
    // The outcome depends on the table order, not on the smallest date: the first live purchase of
    // a card fills its slot and later ones find it taken.
    for (int16_t i = 1; i <= SuitouCnt; ++i) {
        const SuitouRecord& r = SuitouTbl[size_t(i)];
        if (r.RevoFlg != 1 || !isLive(r)) continue;
        for (size_t c = 0; c < kakei().CreditTbl.size(); ++c) {
            if (kakei().CreditTbl[c].CreditCd == r.CreditCd && kakei().RevoFirstDate[c] == 0)
                kakei().RevoFirstDate[c] = r.SuitouDate;
        }
    }
}

// Resets the item, account, card and texts only. Price, date and plan number keep what the record
// already had.
void SuitouBook::SubRowInit(SuitouRecord& record)
{
    record.HmkType = 0;
    record.HmkSeqCd = 0;
    record.KouzaCd = 0;
    record.CreditCd = 0;
    record.SyuruiFlg = 0;
    record.OrgFlg = 0;
    record.DispHmkNm.clear();
    record.DispKouzaNm.clear();
    record.SMemo.clear();
    record.HmkTaniNm.clear();
}

// Appends a new row and returns its index. Adding may move the table in memory, so references to
// rows taken earlier must not be used afterwards.
int16_t SuitouBook::SubRowAdd(int32_t workDate)
{
    SuitouRecord r;
    SubRowInit(r);
    r.EditFlg = 2;
    // In DispMode 1 the row gets the work date at once. In other modes a date of 0 is caught by
    // FncDateCheck.
    if (DispMode == 1) r.SuitouDate = workDate;
    SuitouTbl.push_back(r);
    ++SuitouCnt;
    return SuitouCnt;
}

// Copied rows must not share a sequence number or plan with their source, or saving would
// overwrite the source's instalments. The card goes too, which leaves the copy as a plain row;
// item, price, account and date are kept.
void SuitouBook::SubCopyRowsUnlink(std::vector<SuitouRecord>& copies) const
{
    for (SuitouRecord& r : copies) {
        r.CreditCd = 0;
        r.SuitouSeqNo = 0;
        r.BunkatuNo = 0;
        r.TenkiCd = 0;
        r.EditFlg = 0;
        r.RevoFlg = 0;
        r.RevoRowNo = 0;
    }
}

// Appends a plan of one payment over the whole price. Because slot 0 is a filler, a count of 2
// becomes 3 and the table gets 4 slots. Date 0 means that no withdrawal day is known yet.
void SuitouBook::SubBunkatuAddOne(const SuitouRecord& record, int16_t& count)
{
    ++count;
    BunkatuTbl.resize(size_t(count) + 1);
    BunkatuPlan& p = BunkatuTbl[size_t(count)];
    p.Count = 1;
    p.Prices = {record.Price};
    p.Dates = {0};
}

// False as soon as one live row has no date; rows that are not live do not matter, and an empty
// book passes.
bool SuitouBook::FncDateCheck() const
{
    for (int16_t i = 1; i <= SuitouCnt; ++i) {
        const SuitouRecord& r = SuitouTbl[size_t(i)];
        if (isLive(r) && r.SuitouDate == 0) return false;
    }
    return true;
}

// --- Balances -----------------------------------------------------------------------------

int16_t SuitouBook::FncCashSide(const SuitouRecord& r)
{
    // The result is 1 for cash coming in, 2 for cash going out and 0 for no effect on cash. Rows
    // with EditFlg 3 are left out of the sums first, whatever they hold.
    if (r.EditFlg == 3) return 0;
    // Paying by card moves no cash, so such a row counts for nothing, except type 2 with code 10,
    // which brings cash in.
    if (r.CreditCd != 0) return (r.HmkType == 2 && r.HmkSeqCd == 10) ? 1 : 0;
    switch (r.HmkType) {
        case 0:
            return 1;
        case 1:
            return 2;
        case 2:
            switch (r.HmkSeqCd) {
                case 1:
                case 3:
                case 9:
                    return 2;
                case 2:
                case 4:
                case 8:
                case 10:
                    return 1;
                default:
                    return 0;
            }
        default:
            return 0;
    }
}

// Gives 0 for the items that FncCashSide can count as incoming and 1 for all the rest. Unlike
// there, the row's state and card play no part and there is no third answer: type 2 with code 5
// has no cash effect but still gives 1.
int16_t SuitouBook::FncPriceSide(const SuitouRecord& r)
{
    if (r.HmkType == 0) return 0;
    if (r.HmkType == 2) {
        switch (r.HmkSeqCd) {
            case 2:
            case 4:
            case 8:
            case 10:
                return 0;
            default:
                return 1;
        }
    }
    return 1;
}

// Adds up the cash in and out of the period. ZanOverFlg[0] and [1] report a sum that does not fit;
// SubZandakaDisp reads them, so it has to be called after this.
void SuitouBook::Zandaka_Kei(int32_t& w_insum, int32_t& w_outsum)
{
    ZanOverFlg = {0, 0, 0};
    int64_t in = 0, out = 0;
    for (int16_t i = 1; i <= SuitouCnt; ++i) {
        const SuitouRecord& r = SuitouTbl[size_t(i)];
        const int16_t side = FncCashSide(r);
        // Side 0 would bind to the outgoing sum, but the next line leaves before it is used.
        int64_t& sum = side == 1 ? in : out;
        if (side == 0) continue;
        // Added in 64 bits so the limit can be tested. From 2147483000, adding 1000 gives
        // 2147484000, above 2147483647: the flag is set and the row is left out, while later rows
        // are still tried.
        const int64_t next = sum + r.Price;
        if (next > std::numeric_limits<int32_t>::max() ||
            next < std::numeric_limits<int32_t>::min()) {
            ZanOverFlg[side == 1 ? 0 : 1] = 1;
            continue;
        }
        sum = next;
    }
    w_insum = int32_t(in);
    w_outsum = int32_t(out);
}

// Builds the three texts under the book. The balance is the opening cash plus everything before
// the period plus the sums of the period.
SuitouBook::ZandakaTexts SuitouBook::SubZandakaDisp(int32_t w_insum, int32_t w_outsum)
{
    const auto inRange = [](int64_t v) {
        return v <= std::numeric_limits<int32_t>::max() && v >= std::numeric_limits<int32_t>::min();
    };
    int64_t z = kakei().CashStartZan;
    bool over = false;
    for (const int64_t step :
         {int64_t(ZenInSum), -int64_t(ZenOutSum), int64_t(w_insum), -int64_t(w_outsum)}) {
        z += step;
        // Every step must fit, not just the end result: 2147483000 plus 1000 is too large, even if
        // the 5000 subtracted next would bring it back into range.
        if (!inRange(z)) over = true;
    }
    ZanOverFlg[2] = (over || w_outsum == kOverflowMark) ? 1 : 0;
    const QString yen = QStringLiteral("円");
    const QString mark = QStringLiteral("#########") + yen;
    ZandakaTexts t;
    t.InSum = ZanOverFlg[0] ? mark : FncSumText(w_insum) + yen;
    t.OutSum = ZanOverFlg[1] ? mark : FncSumText(w_outsum) + yen;
    // A sum that overflowed is incomplete, so a balance built on it would be wrong and is replaced
    // by the mark as well.
    if (ZanOverFlg[0] || ZanOverFlg[1] || ZanOverFlg[2]) {
        ZanOverFlg[2] = 1;
        t.Zandaka = mark;
    } else {
        t.Zandaka = FncSumText(int32_t(z)) + yen;
    }
    return t;
}

// --- Typed values -------------------------------------------------------------------------

int32_t SuitouBook::FncAddTax(int32_t amount)
{
    double a = amount;
    // FncZeikomi changes its argument in place and works on a double; the cast afterwards drops
    // any fraction that is left.
    basKeisan::FncZeikomi(a);
    return int32_t(a);
}

// Takes what was typed in one cell into the row. The text is passed by reference and comes back in
// the form the cell should show; a refused entry is emptied and gives an empty result, with the
// row unchanged. An index outside the table returns the text untouched.
QString SuitouBook::FncInputCheck(SuitouCol col, int16_t index, QString& text, QString& monthCell,
                                  const QString& dayCell, int16_t period, const QString& periodText)
{
    if (index < 1 || index > SuitouCnt) return text;
    SuitouRecord& r = SuitouTbl[size_t(index)];
    const bool empty = text.trimmed().isEmpty();
    int32_t v = 0;
    auto refuse = [&](const QString& msg) {
        if (!msg.isEmpty()) message(msg);
        text.clear();
        return QString();
    };
    // A count below what its column takes is refused naming the column; the row keeps its
    // count and the cell shows it again, so that what the cell shows is what is stored.
    auto keepCount = [&](int32_t count, const QString& msg) {
        message(msg);
        text = FncCountText(count);
        return text;
    };
    // Text that is not a whole number only arrives by pasting: refused with a message.
    auto parse = [&]() {
        // A blank cell counts as 0 and is no error, which is why the limits below test for blank
        // separately.
        if (empty) {
            v = 0;
            return true;
        }
        return suitou::FncWholeNumber(text, v);
    };

    switch (col) {
        case SuitouCol::Bunryo:
            if (!parse()) return refuse(SuitouMsg::kNotNumber);
            if (!empty && v < 0) return keepCount(r.HmkBunryo, SuitouCountMsg::kBunryoBelow);
            r.HmkBunryo = v;
            SetChanged();
            text = FncCountText(v);
            return text;
        case SuitouCol::PackBunryo:
            if (!parse()) return refuse(SuitouMsg::kNotNumber);
            // A typed 0 is refused here, but a blank cell is accepted and stores 0.
            if (!empty && v < 1) return keepCount(r.PackBunryo, SuitouCountMsg::kPackBunryoBelow);
            r.PackBunryo = v;
            SetChanged();
            text = FncCountText(v);
            return text;
        case SuitouCol::In:
        case SuitouCol::Out: {
            if (!parse()) return refuse(SuitouMsg::kNotNumber);
            const int32_t old = r.Price;
            // Only card purchases refuse a negative amount; rows without a card may have one.
            if (!empty && v < 0 && r.CreditCd != 0) return refuse(SuitouMsg::kCreditMinus);
            r.Price = v;
            SetChanged();
            text = FncPriceText(v);
            // The plan is rebuilt only for a real change to an amount other than 0, since
            // rebuilding replaces the instalments the user has chosen.
            if (r.Price != 0 && r.CreditCd != 0 && r.Price != old && FncCreditRead(r.CreditCd))
                rebuildCardPurchase(index, false);
            return text;
        }
        case SuitouCol::Month:
        case SuitouCol::Day: {
            int32_t date = 0;
            int16_t shown = 0;
            QString refusal;
            const suitou::DateCell cell = suitou::FncDateCell(
                {col, text, monthCell, dayCell, period, periodText, 0}, date, shown, refusal);
            if (cell == suitou::DateCell::Refused) return refuse(refusal);
            // The date is not complete yet, so the text stays as typed and the row keeps its
            // former date.
            if (cell == suitou::DateCell::Incomplete) return text;
            // The new date must be stored before the rebuild, which may take the purchase date
            // from the row.
            r.SuitouDate = date;
            if (r.CreditCd != 0) rebuildCardPurchase(index, true);
            // Cleared only after the rebuild, which uses the number to tell a stored purchase from
            // a new one. With 0 the row no longer refers to the stored one under the old date.
            r.SuitouSeqNo = 0;
            r.EditFlg = 1;
            SetChanged();
            text = QString::number(shown);
            return text;
        }
        default:
            return text;
    }
}

// Called after the price or date of a card purchase has changed. An instalment plan falls back to
// one payment of the new price; a revolving purchase only marks its card for SubRevoRecalc. Both
// then hand the purchase and the other revolving rows to basRevo.
void SuitouBook::rebuildCardPurchase(int16_t index, bool dateChanged)
{
    SuitouRecord& r = SuitouTbl[size_t(index)];
    if (r.RevoFlg == 1) {
        for (CreditListRec& card : kakei().CreditTbl)
            if (card.CreditCd == r.CreditCd) card.ChangeFlg = 1;
    } else {
        CreditRecord card;
        const bool haveCard = kakeibo::FncGetCredit(card, r.CreditCd);
        const int32_t purchase = DispMode == 0 ? r.SuitouDate : kakei().WorkDate;
        // The withdrawal date for the new purchase date, or 0 when the card cannot be found.
        auto hiki = [&] {
            return haveCard ? basRevo::FncHikiDate(purchase, card.HikiMonthType, card.HikiDay,
                                                   card.SimeDay)
                            : 0;
        };
        // The row's existing plan is reused in place. Three payments of 4000 with the price raised
        // to 15000 become one of 15000 on the first payment's date; that date is worked out again
        // only if the purchase date changed.
        if (r.BunkatuNo != 0 && r.BunkatuNo <= BunkatuCnt) {
            BunkatuNow = r.BunkatuNo;
            BunkatuPlan& p = BunkatuTbl[size_t(BunkatuNow)];
            const int32_t first = p.Dates.empty() ? 0 : p.Dates[0];
            p.Count = 1;
            p.Prices = {r.Price};
            p.Dates = {dateChanged ? hiki() : first};
        } else if (r.SuitouSeqNo < 1) {
            // A purchase that was never stored gets a plan with date 0, while a stored one without
            // a plan gets its withdrawal date worked out below.
            SubBunkatuAddOne(r, BunkatuCnt);
            r.BunkatuNo = BunkatuNow = BunkatuCnt;
        } else {
            SubBunkatuAddOne(r, BunkatuCnt);
            r.BunkatuNo = BunkatuNow = BunkatuCnt;
            BunkatuTbl[size_t(BunkatuNow)].Dates = {hiki()};
        }
        basRevo::SubSetBunkatu(BunkatuTbl[size_t(BunkatuNow)]);
    }
    basRevo::SubSetSuitouRow(r);
    // Leaves this row out, as it was just handed over as the purchase itself.
    SubRevoSetRows(index);
    CreditSkipFlg = 1;
}

}  // namespace homeledger
