/*
 * Carries a ledger over into its next data year. The old year's closing balances and the card dues
 * still to come are gathered in a Carried, the next year's file is made from the template, and the
 * rows are written there in one transaction. In Keep mode the next year's own rows are read
 * beforehand and put back; in Replace mode the budget comes from the old year and the schedule is
 * posted anew. Rows travel through the global record buffers of kakei(), and one yearly database
 * is open at a time, so the order of closing, setting KakeiDataYear and opening matters.
 */
#include "homeledger/setup/basNendoSime.h"

#include <QLoggingCategory>
#include <algorithm>
#include <climits>
#include <functional>
#include <vector>

#include "common/db/clsDBIO.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/KakeiNotices.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBunkatu.h"
#include "homeledger/data/basIOJidou.h"
#include "homeledger/data/basIOKyuyo.h"
#include "homeledger/data/basIORevo.h"
#include "homeledger/data/basIOStart.h"
#include "homeledger/data/basIOSuiRev.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basIOYosan.h"
#include "homeledger/data/basIOZan.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/basRevo.h"
#include "homeledger/data/kakeibo.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/dataroot/OtherNames.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

Q_LOGGING_CATEGORY(lcSime, "suite.homeledger.setup")

namespace homeledger::basNendoSime {
namespace {

namespace vb = platform::vb;

// Goes through a real date so that months and years roll over: 20240401 and -1 give 20240331. An
// invalid date gives 0.
int32_t shiftDays(int32_t ymd, int days)
{
    const QDate d = vb::fromYmd(ymd);
    return d.isValid() ? vb::toYmd(d.addDays(days)) : 0;
}

// Reads every row of the query on the connection through the table module's first/next pair.
bool readRows(common::clsDBIO* db, const QString& table, const QString& where,
              const std::function<void(int16_t)>& first, const std::function<bool(int16_t)>& next,
              const std::function<void()>& keep)
{
    if (!db) return false;
    const int16_t h = db->RcOpen("SELECT *", "FROM " + table, where);
    // A negative handle is a failure; 0 means there are no rows, which counts as success. Neither
    // is closed.
    if (h < 0) return false;
    if (h == 0) return true;
    // first and next load a row into the table's global buffer, so keep has to copy it before next
    // overwrites it.
    first(h);
    do {
        keep();
    } while (next(h));
    db->RcClose(h);
    return true;
}

// Whether a withdrawal date, moved to the next bank business day, falls on or after the start.
bool duesFromStart(int32_t hikiDate, int32_t start)
{
    // FncBankDay gives a day serial, so the start is turned into one as well. With start 20240401,
    // a withdrawal on Sunday 20240331 moves to Monday 1 April and counts for the new year.
    const int32_t serial =
        kakeibo::FncBankDay(basKakeiDate::FncGetYear(hikiDate), basKakeiDate::FncGetMonth(hikiDate),
                            basKakeiDate::FncGetDay(hikiDate), 0);
    return serial >= vb::serialFromDate(vb::fromYmd(start));
}

// What crosses from one file to the other, held in memory while the databases are switched.
// balances matches accounts by index. suitou, suiRev, kyuyoData and kyuyoDate are filled in Keep
// mode only and stay empty in Replace mode.
struct Carried
{
    std::vector<KouzaListRec> accounts;
    std::vector<int32_t> balances;
    std::vector<SuitouRecord> suitou;
    std::vector<SuiRevRecord> suiRev;
    std::vector<BunkatuRecord> bunkatu;
    std::vector<RevoRecord> revo;
    std::vector<YosanRecord> yosan;
    std::vector<KyuyoDataRecord> kyuyoData;
    std::vector<KyuyoDateRecord> kyuyoDate;
};

bool readOldYear(int32_t start, Mode mode, Carried& c)
{
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (!db) return false;
    // The balance at the end of this day becomes the new year's opening balance.
    const int32_t dayBefore = shiftDays(start, -1);
    int16_t count = 0;
    kakeibo::SubGetKouzaList(c.accounts, count, 0);
    int16_t cards = 0;
    kakeibo::SubGetCreditList(kakei().CreditTbl, cards);
    // The three calls work on the same balances one after the other. The last two need the
    // CreditTbl loaded just above, which writeRevoBalances and writeRevoSchedules use again later.
    basKeisan::SubKouzaZandaka(dayBefore, c.accounts, count, c.balances);
    basKeisan::SubCreditHikiZandaka(dayBefore, c.accounts, count, c.balances, kakei().CreditTbl,
                                    cards);
    basKeisan::SubRevoHikiZandaka(kakei().NendoFrDate, dayBefore, c.accounts, count, c.balances,
                                  kakei().CreditTbl, cards);

    // Reaches 31 days back, because a withdrawal dated before the start may still move to a bank
    // day on or after it; duesFromStart then decides row by row. For start 20240401 the query
    // begins at 20240301.
    const QString recent = "WHERE HikiDate>=" + QString::number(shiftDays(start, -31));
    bool ok = readRows(db, basIOBunkatu::kTable, recent, basIOBunkatu::SubBunkatuFirst,
                       basIOBunkatu::FncBunkatuNext, [&] {
                           if (duesFromStart(kakei().BunkatuRec.HikiDate, start))
                               c.bunkatu.push_back(kakei().BunkatuRec);
                       });
    ok = ok && readRows(db, basIORevo::kTable, recent, basIORevo::SubRevoFirst,
                        basIORevo::FncRevoNext, [&] {
                            if (duesFromStart(kakei().RevoRec.HikiDate, start))
                                c.revo.push_back(kakei().RevoRec);
                        });
    // In Keep mode the budget is taken from the next year instead, by readNextYear.
    if (mode == Mode::Replace) {
        ok = ok && readRows(db, basIOYosan::kTable, QString(), basIOYosan::SubYosanFirst,
                            basIOYosan::FncYosanNext, [&] { c.yosan.push_back(kakei().YosanRec); });
    }
    return ok;
}

bool readNextYear(int32_t start, Carried& c)
{
    // KakeiDataYear must already name the next year, and the old year's database must be closed.
    if (!basFileIO::FncOpenKakeiData()) return false;
    common::clsDBIO* db = kakei().DbKakeiData.get();
    const QString from = QString::number(start);
    c.yosan.clear();
    bool ok =
        readRows(db, basIOSuitou::kTable, "WHERE SuitouDate>=" + from, basIOSuitou::SubSuitouFirst,
                 basIOSuitou::FncSuitouNext, [&] { c.suitou.push_back(kakei().SuitouRec); });
    // Rows with SuitouSeqNo -1 are the opening sums that writeRevoBalances makes. They are left
    // out because it writes them afresh; otherwise a repeated carry-over would count them twice.
    ok = ok &&
         readRows(db, basIOSuiRev::kTable, "WHERE SuitouDate>=" + from + " AND SuitouSeqNo<>-1",
                  basIOSuiRev::SubSuiRevFirst, basIOSuiRev::FncSuiRevNext,
                  [&] { c.suiRev.push_back(kakei().SuiRevRec); });
    ok = ok && readRows(db, basIOYosan::kTable, QString(), basIOYosan::SubYosanFirst,
                        basIOYosan::FncYosanNext, [&] { c.yosan.push_back(kakei().YosanRec); });
    ok = ok && readRows(
                   db, basIOKyuyoData::kTable, QString(),
                   [](int16_t h) { basIOKyuyoData::SubKyuyoDataFirst(h); },
                   basIOKyuyoData::FncKyuyoDataNext,
                   [&] { c.kyuyoData.push_back(kakei().KyuyoDataRec); });
    ok = ok && readRows(db, basIOKyuyoDate::kTable, QString(), basIOKyuyoDate::SubKyuyoDateFirst,
                        basIOKyuyoDate::FncKyuyoDateNext,
                        [&] { c.kyuyoDate.push_back(kakei().KyuyoDateRec); });
    // Closed after a failed read too, since the file is copied and replaced next.
    basFileIO::SubCloseKakeiData();
    return ok;
}

// The insert functions take no row but write what stands in the global buffer, so each row is
// copied there first. The first failure ends the loop; undoing the earlier rows is left to the
// caller's transaction.
template <typename Rec, typename Insert>
bool insertAll(const std::vector<Rec>& rows, Rec& buffer, Insert insert)
{
    for (const Rec& r : rows) {
        buffer = r;
        if (!insert()) return false;
    }
    return true;
}

// Writes one opening row for each revolving card, holding the sum of its carried dues with DataFlg
// 0: dues of 10000, 10000 and 5000 give a Price of 25000. A card without such dues gets no row.
bool writeRevoBalances(int32_t start, const Carried& c)
{
    for (const CreditListRec& card : kakei().CreditTbl) {
        if (card.RevoFlg != 1) continue;
        int64_t sum = 0;
        const RevoRecord* firstRow = nullptr;
        for (const RevoRecord& r : c.revo) {
            if (r.CreditCd != card.CreditCd || r.DataFlg != 0) continue;
            if (!firstRow) firstRow = &r;
            sum += r.RevoPrice;
        }
        if (!firstRow) continue;
        CreditRecord credit;
        if (!kakeibo::FncGetCredit(credit, card.CreditCd)) return false;
        int32_t sime =
            basRevo::FncSimeDate(firstRow->HikiDate, credit.HikiMonthType, credit.SimeDay);
        // A closing date after the start is dated just before it, in yyyymmdd arithmetic.
        if (sime > start) sime = start - 1;
        kakei().SuiRevRec = SuiRevRecord{};
        kakei().SuiRevRec.HmkType = 0;
        kakei().SuiRevRec.HmkSeqCd = -1;
        kakei().SuiRevRec.SuitouDate = sime;
        kakei().SuiRevRec.CreditCd = card.CreditCd;
        kakei().SuiRevRec.KouzaCd = 0;
        kakei().SuiRevRec.SuitouSeqNo = -1;
        // The sum is kept in 64 bits and clamped, so that a total beyond the int32_t range is
        // stored as the limit and does not wrap round.
        kakei().SuiRevRec.Price = int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
        if (!basIOSuiRev::FncSuiRevInsert()) return false;
    }
    return true;
}

bool writeRevoSchedules(int32_t start, const Carried& c)
{
    int32_t earliest = 0;
    // The schedules start from the earliest card entry kept from the next year, or from the start
    // date when there is none.
    for (const SuiRevRecord& r : c.suiRev)
        if (earliest == 0 || r.SuitouDate < earliest) earliest = r.SuitouDate;
    if (earliest == 0) earliest = start;
    // NendoFrDate is the new start only while a card's schedule is made. It is put back before
    // every return, because writeJidou afterwards passes it to SubJidouCarryIn as the old year's
    // first day.
    const int32_t savedFrDate = kakei().NendoFrDate;
    int16_t slot = 0;
    bool ok = true;
    for (const CreditListRec& card : kakei().CreditTbl) {
        if (card.RevoFlg != 1) continue;
        // Counts the revolving cards only, from 1, so it is not the card's index in CreditTbl.
        ++slot;
        kakei().NendoFrDate = start;
        int16_t found = 0;
        basRevo::SubLoadCardRevo(slot, card.CreditCd, found);
        if (found == 1) {
            // An entry of price 0 sets off the calculation; it is handed to SubSetSuitouRow and
            // not inserted as a cash book row here.
            SuitouRecord row;
            row.CreditCd = card.CreditCd;
            row.Price = 0;
            row.SuitouDate = earliest;
            basRevo::SubSetSuitouRow(row);
            int16_t result = 0;
            basRevo::SubMakeRevo(result);
            // A result other than 0 means nothing is written for this card and is no failure; only
            // a failed write is.
            if (result == 0 && !basRevo::FncRevoWrite()) ok = false;
        }
        kakei().NendoFrDate = savedFrDate;
        if (!ok) return false;
    }
    return true;
}

bool writeJidou(int32_t start)
{
    if (!kakei().DbKakeiData || !kakei().DbKakeiset) return false;
    // A negative count is a failed query. The delete is called only when there are rows to remove.
    const int32_t posted = kakei().DbKakeiData->GetRcCount(basIOSuitou::kTable, "OrgFlg=1");
    if (posted < 0) return false;
    if (posted > 0 && !kakei().DbKakeiData->DbDelete(basIOSuitou::kTable, "OrgFlg=1")) return false;
    // The whole schedule is read before the loop, because the loop updates the same table and
    // reuses JidouRec, the buffer the reading depends on.
    std::vector<JidouRecord> rows;
    if (!readRows(kakei().DbKakeiset.get(), basIOJidou::kTable, QString(),
                  basIOJidou::SubJidouFirst, basIOJidou::FncJidouNext,
                  [&] { rows.push_back(kakei().JidouRec); }))
        return false;
    for (const JidouRecord& r : rows) {
        // The old year's occurrences moved past its end to a bank day of the new year were
        // waiting for this file.
        kakei().JidouRec = r;
        if (!SubJidouCarryIn(kakei().NendoFrDate, start)) return false;
        // The buffer is filled from the row again after SubJidouCarryIn, so that the update stores
        // the row as it was read, with only StartMonth changed. SubJidouKinyu then posts from that
        // new month.
        kakei().JidouRec = r;
        kakei().JidouRec.StartMonth =
            FncNewStartMonth(r.StartMonth, r.JidouDay, r.JidouType, start);
        if (!basIOJidou::FncJidouUpdate("JidouSeqNo=" + QString::number(r.JidouSeqNo)))
            return false;
        if (!SubJidouKinyu(start)) return false;
    }
    return true;
}

// Works on the old year's database, which is still open at this point. The new StartMonth is set
// in the buffer only; the stored schedule is moved on later, by writeJidou.
bool postCarryBack(int32_t start)
{
    if (!kakei().DbKakeiData || !kakei().DbKakeiset) return false;
    std::vector<JidouRecord> rows;
    if (!readRows(kakei().DbKakeiset.get(), basIOJidou::kTable, QString(),
                  basIOJidou::SubJidouFirst, basIOJidou::FncJidouNext,
                  [&] { rows.push_back(kakei().JidouRec); }))
        return false;
    common::TransactionGuard tx(*kakei().DbKakeiData);
    if (!tx.ok()) return false;
    for (const JidouRecord& r : rows) {
        kakei().JidouRec = r;
        kakei().JidouRec.StartMonth =
            FncNewStartMonth(r.StartMonth, r.JidouDay, r.JidouType, start);
        if (!SubJidouCarryBack(start)) return false;
    }
    return tx.commit();
}

// Expects the new database open and inside the caller's transaction, which is rolled back on
// false, so a failure halfway needs no cleaning up here. The carried rows go in before the
// revolving sums and schedules are worked out.
bool writeNewYear(int32_t start, int32_t cash, Mode mode, const Carried& c, int16_t newYear)
{
    kakei().StartRec = StartRecord{};
    kakei().StartRec.DataYear = newYear;
    kakei().StartRec.StartDate = start;
    if (!basIOStart::FncStartInsert()) return false;
    // Account 0 is the cash; the bank accounts follow under their own codes.
    kakei().ZanRec = ZanRecord{0, cash};
    if (!basIOZan::FncZanInsert()) return false;
    for (size_t i = 0; i < c.accounts.size(); ++i) {
        kakei().ZanRec.KouzaCd = c.accounts[i].BankCd;
        kakei().ZanRec.StartBalance = i < c.balances.size() ? c.balances[i] : 0;
        if (!basIOZan::FncZanInsert()) return false;
    }
    if (!insertAll(c.suitou, kakei().SuitouRec, basIOSuitou::FncSuitouInsert)) return false;
    if (!insertAll(c.suiRev, kakei().SuiRevRec, basIOSuiRev::FncSuiRevInsert)) return false;
    if (!insertAll(c.bunkatu, kakei().BunkatuRec, basIOBunkatu::FncBunkatuInsert)) return false;
    if (!insertAll(c.revo, kakei().RevoRec, basIORevo::FncRevoInsert)) return false;
    if (!insertAll(c.yosan, kakei().YosanRec, basIOYosan::FncYosanInsert)) return false;
    if (!insertAll(c.kyuyoData, kakei().KyuyoDataRec, basIOKyuyoData::FncKyuyoDataInsert))
        return false;
    if (!insertAll(c.kyuyoDate, kakei().KyuyoDateRec, basIOKyuyoDate::FncKyuyoDateInsert))
        return false;
    if (!writeRevoBalances(start, c)) return false;
    if (!writeRevoSchedules(start, c)) return false;
    // Not done in Keep mode: the next year's own entries were put back above, and writeJidou would
    // delete those with OrgFlg 1.
    if (mode == Mode::Replace && !writeJidou(start)) return false;
    return true;
}

QString twoDigits(int16_t year) { return QString::number(year).right(2); }

}  // namespace

QString FncNextYearFile(int16_t oldDataYear)
{
    return kakei().KakeiFolder + basFileIO::FncKakeiDataFileName(oldDataYear + 1);
}

QString FncBackupFile(int16_t oldDataYear)
{
    // Old year 2024 gives BAKkakei25.mdb. The name is joined straight to KakeiFolder, which
    // therefore has to end with its separator.
    return kakei().KakeiFolder + "BAKkakei" + twoDigits(int16_t(oldDataYear + 1)) + ".mdb";
}

int32_t FncYearEndCash()
{
    // A month above 12 rolls into the next year: a start on 1 April 2024 asks for month 16, which
    // is 1 April 2025, and the day before is 31 March 2025.
    const int32_t last = vb::toYmd(
        vb::DateSerial(kakei().NendoYear, kakei().NendoStartMonth + 12, kakei().NendoStartDay)
            .addDays(-1));
    int32_t out = 0, in = 0;
    basKeisan::SubInOutSum(last, out, in);
    // A sum that has reached kSumMax is not used as a figure: the result is then 0, as it is when
    // the cash does not fit int32_t.
    if (out == basKeisan::kSumMax || in == basKeisan::kSumMax) return 0;
    const int64_t cash = int64_t(kakei().CashStartZan) + in - out;
    if (cash > INT32_MAX || cash < INT32_MIN) return 0;
    return int32_t(cash);
}

// Steps through the schedule from startMonth in the year before the start, jidouType + 1 months at
// a time, to the first date on or after the start. With start 20250401, startMonth 11, day 31 and
// jidouType 1 it tries 20250131 and 20250331, then returns 5 for 20250531.
int16_t FncNewStartMonth(int16_t startMonth, int16_t jidouDay, uint8_t jidouType, int32_t start)
{
    int year = basKakeiDate::FncGetYear(start) - 1;
    int month = startMonth;
    const int step = int(jidouType) + 1;
    // Keeps the loop finite. Even at one month a step, 40 steps cover more than three years, past
    // any start in the following year.
    for (int guard = 0; guard < 40; ++guard) {
        month += step;
        while (month > 12) {
            month -= 12;
            ++year;
        }
        // A day the month does not have becomes its last day, such as 31 in April becoming 30.
        const int day = std::min<int>(jidouDay, vb::daysInMonth(year, month));
        if (year * 10000 + month * 100 + day >= start) return int16_t(month);
    }
    return startMonth;
}

bool FncNendoSime(int32_t start, int32_t cash, Mode mode, QString* error)
{
    // Only logs and passes on the reason. It undoes nothing, so once the next year's file may have
    // been changed, restore is used instead.
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        qCWarning(lcSime) << "carry-over failed:" << why;
        return false;
    };
    const int16_t oldYear = kakei().KakeiDataYear();
    const int16_t newYear = int16_t(oldYear + 1);
    const QString newFile = FncNextYearFile(oldYear);
    const QString backup = FncBackupFile(oldYear);
    namespace dr = platform::dataroot;
    // Whatever stands at the next year's name counts: a link or a FIFO there is refused by the
    // copies below (kept, told), never replaced by the template.
    const bool existed = dr::kindOf(newFile) != dr::Kind::Missing;
    // A next year with another name elsewhere is none of the ledger's: it is neither copied
    // aside (its bytes would stand in the household's folder) nor replaced.
    if (existed && dr::hasOtherNames(newFile)) {
        dr::refuse(newFile);
        return fail(QStringLiteral("次年度のデータを控えられません"));
    }
    // Without a next year there is nothing to keep, so the budget and schedule are made as for
    // Replace.
    if (mode == Mode::Keep && !existed) mode = Mode::Replace;

    // Income of the new year's schedule moved back to a bank day before its start belongs to
    // the old year, and to its closing balances.
    if (mode == Mode::Replace && !postCarryBack(start))
        return fail(QStringLiteral("前年度のデータに書き込めません"));
    Carried c;
    if (!readOldYear(start, mode, c)) return fail(QStringLiteral("前年度のデータを読めません"));
    // The old database is closed before the year changes. From here on every way out has to set
    // KakeiDataYear back to oldYear and open the old file again.
    basFileIO::SubCloseKakeiData();
    kakei().KakeiDataYear() = newYear;

    // Closes the database before its file is replaced or removed, then copies the backup back or,
    // if there was no next year before, deletes the file just made. The backup is removed only
    // after it was copied back.
    auto restore = [&](const QString& why) {
        basFileIO::SubCloseKakeiData();
        bool back = true;
        if (existed && dr::kindOf(backup) == dr::Kind::File) {
            back = dr::copyFile(backup, newFile);
            if (back) dr::removeFile(backup);
        } else if (!existed) {
            dr::removeFile(newFile);
        }
        kakei().KakeiDataYear() = oldYear;
        basFileIO::FncOpenKakeiData();
        // A backup that could not be put back stays beside the file for the user.
        return fail(back ? why : why + QStringLiteral("（") + backup + QStringLiteral("）"));
    };

    // A next year that cannot be read is left as it is: it is never replaced by the template.
    if (mode == Mode::Keep && !readNextYear(start, c)) {
        basFileIO::SubCloseKakeiData();
        kakei().KakeiDataYear() = oldYear;
        basFileIO::FncOpenKakeiData();
        return fail(QStringLiteral("次年度のデータを読めません"));
    }
    if (existed) {
        // The next year's file is still untouched if this fails, so reopening the old year is
        // enough.
        if (!dr::copyFile(newFile, backup)) {
            kakei().KakeiDataYear() = oldYear;
            basFileIO::FncOpenKakeiData();
            return fail(QStringLiteral("次年度のデータを控えられません"));
        }
    }
    // The template takes the file's place in Keep mode too; the rows to keep are in c by now, and
    // the backup holds the whole file.
    if (!basFileIO::FncCopyTemplate(basFileIO::kKakeidatFile, newFile, true))
        return restore(QStringLiteral("次年度のデータを作成できません"));
    if (!basFileIO::FncOpenKakeiData())
        return restore(QStringLiteral("次年度のデータを開けません"));
    {
        // The inner block ends the guard's life before the database it refers to is closed below.
        common::TransactionGuard tx(*kakei().DbKakeiData);
        if (!tx.ok()) return restore(QStringLiteral("次年度のデータに書き込めません"));
        if (!writeNewYear(start, cash, mode, c, newYear)) {
            // Rolled back first, because restore closes the database and replaces its file.
            tx.rollback();
            return restore(QStringLiteral("次年度のデータに書き込めません"));
        }
        if (!tx.commit()) return restore(QStringLiteral("次年度のデータに書き込めません"));
    }
    // The next year's database came from its template: it gets the FeliCa balance table.
    SubFelicaYearJob();
    basFileIO::SubCloseKakeiData();
    // The backup goes only now, after the commit, when restore can no longer be called.
    if (existed) dr::removeFile(backup);
    kakei().KakeiDataYear() = oldYear;
    basFileIO::FncOpenKakeiData();
    return true;
}

}  // namespace homeledger::basNendoSime
