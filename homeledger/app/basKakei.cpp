#include "homeledger/app/basKakei.h"

#include <QDate>
#include <QFile>
#include <functional>
#include <memory>
#include <vector>

#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basBackup.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/JidouSchedule.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOJidou.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/kakeibo.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace basKakei {

namespace {
bool readLedger(const QString& condition)
{
    if (!kakei().DbKakeibo) return false;
    const int16_t h =
        kakei().DbKakeibo->RcOpen("SELECT *", "FROM " + basIOKankyou::kTable, "WHERE " + condition);
    if (h <= 0) return false;
    basIOKankyou::SubKankyouFirst(h);
    kakei().DbKakeibo->RcClose(h);
    return true;
}
}  // namespace

int32_t FncKakeiboCount()
{
    return kakei().DbKakeibo ? kakei().DbKakeibo->GetRcCount(basIOKankyou::kTable, QString()) : -1;
}

void SubClearActive()
{
    if (!kakei().DbKakeibo) return;
    if (kakei().DbKakeibo->GetRcCount(basIOKankyou::kTable, "ActiveFlg=1") <= 0) return;
    kakei().KankyouRec.ActiveFlg = 0;
    basIOKankyou::FncKankyouUpdate("ActiveFlg=1", 2);
}

void SubSetActive(int16_t kakeiCd)
{
    if (!kakei().DbKakeibo) return;
    const QString where = "KakeiCd=" + QString::number(kakeiCd);
    if (kakei().DbKakeibo->GetRcCount(basIOKankyou::kTable, where) <= 0) return;
    kakei().KankyouRec.ActiveFlg = 1;
    basIOKankyou::FncKankyouUpdate(where, 2);
}

bool FncReadKakeiboSet(int16_t kakeiCd)
{
    kakei().JokenOpe = "=";
    kakei().KankyouRec.KakeiCd = kakeiCd;
    if (!readLedger(basIOKankyou::FncKankyouWhere(1))) return false;
    kakei().KakeiCd = kakei().KankyouRec.KakeiCd;
    kakei().KakeiNm = kakei().KankyouRec.KakeiNm;
    kakei().KakeiPassFlg = kakei().KankyouRec.PasswordFlg;
    kakei().KakeiFolder = platform::paths::withSlash(kakei().DataRootPath + kakei().KakeiPath +
                                                     "kakeibo" + QString::number(kakeiCd));
    return true;
}

void SubOpenKakeibo(int16_t& kakeiCd)
{
    if (kakeiCd < 0) {
        kakei().JokenOpe = "=";
        kakei().KankyouRec.ActiveFlg = 1;
        if (readLedger(basIOKankyou::FncKankyouWhere(0))) {
            kakeiCd = kakei().KankyouRec.KakeiCd;
        } else {
            kakeiCd = int16_t(basFileIO::FncMinKakeiCd());
        }
    } else {
        SubClearActive();
        SubSetActive(kakeiCd);
    }
    FncReadKakeiboSet(kakeiCd);

    kakei().SuitouIniPath = kakei().KakeiFolder.trimmed() + "suitou.ini";
    kakei().KakeiDataYear() = int16_t(kakeibo::FncGetNendo().toInt());

    const QString yearFile =
        kakei().KakeiFolder + basFileIO::FncKakeiDataFileName(kakei().KakeiDataYear());
    basFileIO::FncCopyTemplate(basFileIO::kKakeidatFile, yearFile, false);

    basFileIO::FncOpenKakeiset();
    basFileIO::FncOpenKakeiData();

    kakeibo::SubLoadStartInfo();
    kakeibo::SubLoadCashZan();
    // The accounting months of the year: every window that files rows by month uses them.
    basKikan::SubKikanFromStart(kakei().KikanTbl);
    basKikan::SubMakeKikan(kakei().NendoFrDate, kakei().KikanTbl);
    SubReadOption();
    int16_t count = 0;
    kakeibo::SubGetCreditList(kakei().CreditTbl, count);
    kakeibo::SubGetKouzaList(kakei().KouzaTbl, count, 0);

    basNarab::SubInitColumnDefs();
    basNarab::SubReadColumnOrder(1);
    basNarab::SubReadColumnOrder(2);
    SubFelicaLedgerJob();
}

void SubMainForeground()
{
    if (MainForm()) MainForm()->SubSetForegroundWindow();
}

}  // namespace basKakei

void SubReadOption()
{
    using common::basApi::FncGetIniInt;
    kakei().DentakuOpt = FncGetIniInt("ｵﾌﾟｼｮﾝ", "電卓", 1, kakei().SuitouIniPath);
    kakei().ZeiRitu = FncGetIniInt("ｵﾌﾟｼｮﾝ", "税率", 5, kakei().SuitouIniPath);
    kakei().HozonMode = FncGetIniInt("出納帳の保存", "モード", 0, kakei().SuitouIniPath);
    kakei().KikanMonthOpt = FncGetIniInt("ｵﾌﾟｼｮﾝ", "期間月", 0, kakei().SuitouIniPath);
    if (kakei().KikanMonthOpt < -1) kakei().KikanMonthOpt = 0;
    kakei().KikanDayOpt = FncGetIniInt("ｵﾌﾟｼｮﾝ", "期間日", 1, kakei().SuitouIniPath);
    kakei().SyukeiOpt = FncGetIniInt("ｵﾌﾟｼｮﾝ", "集計", 0, kakei().SuitouIniPath);
}

int16_t FncNendoChange(int16_t year)
{
    const int16_t previous = kakei().KakeiDataYear();
    basFileIO::SubCloseKakeiData();
    kakei().KakeiDataYear() = year;
    common::basApi::SubWriteIni("年度", "年度", QString::number(year), NendoIniPath());
    if (basFileIO::FncOpenKakeiData()) {
        kakeibo::SubLoadStartInfo();
        kakeibo::SubLoadCashZan();
        int16_t count = 0;
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, count, 0);
        kakeibo::SubSetKikanFrYear(kakei().NendoYear);
        kakeibo::SubSetKikanFrMonth(kakei().WorkMonth);
        kakeibo::SubSetKikanFrDay(kakei().WorkDay);
        SubFelicaYearJob();
    } else {
        // The next start must open the year that is open now, not the one that failed.
        kakei().KakeiDataYear() = previous;
        common::basApi::SubWriteIni("年度", "年度", QString::number(previous), NendoIniPath());
        basFileIO::FncOpenKakeiData();
    }
    return 0;
}

void SubJidouToSuitou(SuitouRecord& row)
{
    row = SuitouRecord{};
    row.HmkType = kakei().JidouRec.HmkType;
    row.HmkSeqCd = kakei().JidouRec.HmkSeqCd;
    row.KouzaCd = kakei().JidouRec.BankCd;
    row.HmkBunryo = kakei().JidouRec.HmkBunryo;
    row.HmkTaniNm = kakei().JidouRec.HmkTaniNm;
    row.Price = kakei().JidouRec.Price;
    row.SMemo = kakei().JidouRec.JMemo;
    row.OrgFlg = 1;
    row.TenkiCd = int16_t(kakei().JidouRec.JidouSeqNo);
}

namespace {
// Runs the work with the year database of the given data year as DbKakeiData and puts the
// open one back afterwards. 1 when the work succeeded, 0 when it failed or the file did not
// open, -1 when that year has no file (nothing runs). The workspace transaction of the caller
// covers the other file too.
int withYearFile(int year, const std::function<bool()>& work)
{
    const QString file = basFileIO::FncKakeiDataFileName(year);
    if (!platform::paths::fileExists(kakei().KakeiFolder + file)) return -1;
    auto other = std::make_unique<common::clsDBIO>();
    if (!other->DbOpenWt(kakei().KakeiFolder, file)) return 0;
    std::swap(kakei().DbKakeiData, other);
    const bool ok = work();
    std::swap(kakei().DbKakeiData, other);
    other->DbClose();
    return ok ? 1 : 0;
}

// The rows of one entry on one day in the open year database: a posting into another year's
// file replaces them, so posting twice never doubles a row.
bool deleteEntryDay(int32_t seqNo, int32_t ymd)
{
    const QString where = "OrgFlg=1 AND TenkiCd=" + QString::number(int16_t(seqNo)) +
                          " AND SuitouDate=" + QString::number(ymd);
    const int32_t n = kakei().DbKakeiData->GetRcCount(basIOSuitou::kTable, where);
    if (n < 0) return false;
    return n == 0 || kakei().DbKakeiData->DbDelete(basIOSuitou::kTable, where);
}

bool insertOccurrence(const JidouSchedule::Occurrence& o)
{
    SuitouRecord row;
    SubJidouToSuitou(row);
    row.SuitouDate = o.posted;
    row.SyuruiFlg = o.SyuruiFlg;
    row.SuitouSeqNo = kakeibo::FncGetMaxSeqNo(o.posted) + 1;
    const int32_t dispNo = basIOSuitou::FncSuitouNextDispNo(o.posted);
    if (dispNo < 0) return false;
    row.DispNo = dispNo;
    kakei().SuitouRec = row;
    return basIOSuitou::FncSuitouInsert();
}

int32_t yearEnd(int32_t yearStart)
{
    return platform::vb::toYmd(platform::vb::fromYmd(yearStart).addYears(1).addDays(-1));
}

// Posts occurrences whose bank day lies in the neighbouring data year into that year's file,
// when it exists; a year without a file gets them from the carry-over that makes it.
bool postIntoYear(int year, const std::vector<JidouSchedule::Occurrence>& rows)
{
    if (rows.empty()) return true;
    const JidouRecord entry = kakei().JidouRec;
    return withYearFile(year, [&] {
               for (const JidouSchedule::Occurrence& o : rows) {
                   kakei().JidouRec = entry;
                   if (!deleteEntryDay(entry.JidouSeqNo, o.posted) || !insertOccurrence(o))
                       return false;
               }
               return true;
           }) != 0;
}
}  // namespace

bool SubJidouKinyu(int32_t fromDate)
{
    const std::vector<JidouSchedule::Occurrence> dates =
        JidouSchedule::FncOccurrences(kakei().JidouRec, fromDate);
    if (dates.empty()) return platform::vb::fromYmd(fromDate).isValid();
    // The rows of one entry go in together or not at all: a half-posted entry would be
    // posted again in full by the next try.
    if (!kakei().DbKakeiData) return false;
    common::TransactionGuard tx(*kakei().DbKakeiData);
    if (!tx.ok()) return false;
    // A row belongs to the year that holds its bank day: a payment due on the year's last day
    // and moved past it counts in the next year, an income moved before the year's first day
    // in the previous one, so each year's balances hold exactly the money of its days.
    const int32_t last = yearEnd(fromDate);
    std::vector<JidouSchedule::Occurrence> before, after;
    const JidouRecord entry = kakei().JidouRec;
    for (const JidouSchedule::Occurrence& o : dates) {
        if (o.posted < fromDate) {
            before.push_back(o);
        } else if (o.posted > last) {
            after.push_back(o);
        } else {
            kakei().JidouRec = entry;
            if (!insertOccurrence(o)) return false;
        }
    }
    const int year = kakei().KakeiDataYear();
    kakei().JidouRec = entry;
    if (!postIntoYear(year - 1, before)) return false;
    kakei().JidouRec = entry;
    if (!postIntoYear(year + 1, after)) return false;
    kakei().JidouRec = entry;
    return tx.commit();
}

bool SubJidouCarryIn(int32_t oldYearStart, int32_t newYearStart)
{
    if (!kakei().DbKakeiData) return false;
    const JidouRecord entry = kakei().JidouRec;
    for (const JidouSchedule::Occurrence& o : JidouSchedule::FncOccurrences(entry, oldYearStart)) {
        if (o.posted < newYearStart || o.posted > yearEnd(newYearStart)) continue;
        kakei().JidouRec = entry;
        if (!deleteEntryDay(entry.JidouSeqNo, o.posted) || !insertOccurrence(o)) return false;
    }
    kakei().JidouRec = entry;
    return true;
}

bool SubJidouCarryBack(int32_t newYearStart)
{
    if (!kakei().DbKakeiData) return false;
    const JidouRecord entry = kakei().JidouRec;
    for (const JidouSchedule::Occurrence& o : JidouSchedule::FncOccurrences(entry, newYearStart)) {
        if (o.posted >= newYearStart) continue;
        kakei().JidouRec = entry;
        if (!deleteEntryDay(entry.JidouSeqNo, o.posted) || !insertOccurrence(o)) return false;
    }
    kakei().JidouRec = entry;
    return true;
}

bool SubJidouSpillDelete(const JidouRecord& entry, uint8_t hmkType, int16_t bankCd,
                         int32_t yearStart, int32_t fromDate)
{
    JidouRecord stored = entry;
    stored.HmkType = hmkType;
    stored.BankCd = bankCd;
    const int32_t last = yearEnd(yearStart);
    std::vector<int32_t> before, after;
    for (const JidouSchedule::Occurrence& o : JidouSchedule::FncOccurrences(stored, yearStart)) {
        if (o.posted < fromDate) continue;
        if (o.posted < yearStart) before.push_back(o.posted);
        if (o.posted > last) after.push_back(o.posted);
    }
    const auto drop = [&](int year, const std::vector<int32_t>& days) {
        if (days.empty()) return true;
        return withYearFile(year, [&] {
                   for (int32_t d : days)
                       if (!deleteEntryDay(entry.JidouSeqNo, d)) return false;
                   return true;
               }) != 0;
    };
    const int year = kakei().KakeiDataYear();
    return drop(year - 1, before) && drop(year + 1, after);
}

namespace {
// Set once by the program at start, like the take-over job of basMain.
std::function<void()>& endJob()
{
    static std::function<void()> job;
    return job;
}
}  // namespace

void SubSetEndJob(std::function<void()> job) { endJob() = std::move(job); }

namespace {
std::pair<std::function<void()>, std::function<void()>>& felicaJobs()
{
    static std::pair<std::function<void()>, std::function<void()>> jobs;
    return jobs;
}
}  // namespace

void SubSetFelicaJobs(std::function<void()> ledgerOpened, std::function<void()> yearOpened)
{
    felicaJobs() = {std::move(ledgerOpened), std::move(yearOpened)};
}

void SubFelicaLedgerJob()
{
    if (kakei().FelicaFlg != 0 && felicaJobs().first) felicaJobs().first();
}

void SubFelicaYearJob()
{
    if (kakei().FelicaFlg != 0 && felicaJobs().second) felicaJobs().second();
}

bool SubMainEnd(frmMain* mainForm)
{
    Q_UNUSED(mainForm);
    if (TabForms().COUNT() > 0) return false;
    DlgForms().AllClose(QString());
    TabForms().setCancelflag(0);
    TabForms().AllClose(QString());
    if (TabForms().cancelflag() == -1) return false;
    if (endJob() && !kakei().KakeiFolder.isEmpty()) endJob()();
    basFileIO::SubDbCloseAll();
    basFileIO::SubCloseHimokdef();
    basBackup::SubBackupEnd();
    return true;
}

}  // namespace homeledger
