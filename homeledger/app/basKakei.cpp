#include "homeledger/app/basKakei.h"

#include <QDate>
#include <QFile>

#include "common/db/clsDBIO.h"
#include "common/text/basApi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basBackup.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/app/basNarab.h"
#include "homeledger/app/frmMain.h"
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
    if (!DbKakeibo) return false;
    const int16_t h =
        DbKakeibo->RcOpen("SELECT *", "FROM " + basIOKankyou::kTable, "WHERE " + condition);
    if (h <= 0) return false;
    basIOKankyou::SubKankyouFirst(h);
    DbKakeibo->RcClose(h);
    return true;
}
}  // namespace

int32_t FncKakeiboCount()
{
    return DbKakeibo ? DbKakeibo->GetRcCount(basIOKankyou::kTable, QString()) : -1;
}

void SubClearActive()
{
    if (!DbKakeibo) return;
    if (DbKakeibo->GetRcCount(basIOKankyou::kTable, "ActiveFlg=1") <= 0) return;
    KankyouRec.ActiveFlg = 0;
    basIOKankyou::FncKankyouUpdate("ActiveFlg=1", 2);
}

void SubSetActive(int16_t kakeiCd)
{
    if (!DbKakeibo) return;
    const QString where = "KakeiCd=" + QString::number(kakeiCd);
    if (DbKakeibo->GetRcCount(basIOKankyou::kTable, where) <= 0) return;
    KankyouRec.ActiveFlg = 1;
    basIOKankyou::FncKankyouUpdate(where, 2);
}

bool FncReadKakeiboSet(int16_t kakeiCd)
{
    JokenOpe = "=";
    KankyouRec.KakeiCd = kakeiCd;
    if (!readLedger(basIOKankyou::FncKankyouWhere(1))) return false;
    KakeiCd = KankyouRec.KakeiCd;
    KakeiNm = KankyouRec.KakeiNm;
    KakeiPassFlg = KankyouRec.PasswordFlg;
    KakeiFolder =
        platform::paths::withSlash(DataRootPath + KakeiPath + "kakeibo" + QString::number(kakeiCd));
    return true;
}

void SubOpenKakeibo(int16_t& kakeiCd)
{
    if (kakeiCd < 0) {
        JokenOpe = "=";
        KankyouRec.ActiveFlg = 1;
        if (readLedger(basIOKankyou::FncKankyouWhere(0))) {
            kakeiCd = KankyouRec.KakeiCd;
        } else {
            kakeiCd = int16_t(basFileIO::FncMinKakeiCd());
        }
    } else {
        SubClearActive();
        SubSetActive(kakeiCd);
    }
    FncReadKakeiboSet(kakeiCd);

    SuitouIniPath = KakeiFolder.trimmed() + "suitou.ini";
    KakeiDataYear = int16_t(kakeibo::FncGetNendo().toInt());

    const QString yearFile = KakeiFolder + basFileIO::FncKakeiDataFileName(KakeiDataYear);
    basFileIO::FncCopyTemplate(basFileIO::kKakeidatFile, yearFile, false);

    basFileIO::FncOpenKakeiset();
    basFileIO::FncOpenKakeiData();

    kakeibo::SubLoadStartInfo();
    kakeibo::SubLoadCashZan();
    // The accounting months of the year: every window that files rows by month uses them.
    basKikan::SubKikanFromStart(KikanTbl);
    basKikan::SubMakeKikan(NendoFrDate, KikanTbl);
    SubReadOption();
    int16_t count = 0;
    kakeibo::SubGetCreditList(CreditTbl, count);
    kakeibo::SubGetKouzaList(KouzaTbl, count, 0);

    basNarab::SubInitColumnDefs();
    basNarab::SubReadColumnOrder(1);
    basNarab::SubReadColumnOrder(2);
}

void SubMainForeground()
{
    if (MainForm) MainForm->SubSetForegroundWindow();
}

}  // namespace basKakei

void SubReadOption()
{
    using common::basApi::FncGetIniInt;
    DentakuOpt = FncGetIniInt("ｵﾌﾟｼｮﾝ", "電卓", 1, SuitouIniPath);
    ZeiRitu = FncGetIniInt("ｵﾌﾟｼｮﾝ", "税率", 5, SuitouIniPath);
    HozonMode = FncGetIniInt("出納帳の保存", "モード", 0, SuitouIniPath);
    KikanMonthOpt = FncGetIniInt("ｵﾌﾟｼｮﾝ", "期間月", 0, SuitouIniPath);
    if (KikanMonthOpt < -1) KikanMonthOpt = 0;
    KikanDayOpt = FncGetIniInt("ｵﾌﾟｼｮﾝ", "期間日", 1, SuitouIniPath);
    SyukeiOpt = FncGetIniInt("ｵﾌﾟｼｮﾝ", "集計", 0, SuitouIniPath);
}

int16_t FncNendoChange(int16_t year)
{
    const int16_t previous = KakeiDataYear;
    basFileIO::SubCloseKakeiData();
    KakeiDataYear = year;
    common::basApi::SubWriteIni("年度", "年度", QString::number(year), NendoIniPath());
    if (basFileIO::FncOpenKakeiData()) {
        kakeibo::SubLoadStartInfo();
        kakeibo::SubLoadCashZan();
        int16_t count = 0;
        kakeibo::SubGetKouzaList(KouzaTbl, count, 0);
        kakeibo::SubSetKikanFrYear(NendoYear);
        kakeibo::SubSetKikanFrMonth(WorkMonth);
        kakeibo::SubSetKikanFrDay(WorkDay);
    } else {
        // The next start must open the year that is open now, not the one that failed.
        KakeiDataYear = previous;
        common::basApi::SubWriteIni("年度", "年度", QString::number(previous), NendoIniPath());
        basFileIO::FncOpenKakeiData();
    }
    return 0;
}

void SubJidouToSuitou(SuitouRecord& row)
{
    row = SuitouRecord{};
    row.HmkType = JidouRec.HmkType;
    row.HmkSeqCd = JidouRec.HmkSeqCd;
    row.KouzaCd = JidouRec.BankCd;
    row.HmkBunryo = JidouRec.HmkBunryo;
    row.HmkTaniNm = JidouRec.HmkTaniNm;
    row.Price = JidouRec.Price;
    row.SMemo = JidouRec.JMemo;
    row.OrgFlg = 1;
    row.TenkiCd = int16_t(JidouRec.JidouSeqNo);
}

bool SubJidouKinyu(int32_t fromDate)
{
    using platform::vb::DateSerial;
    const QDate from = platform::vb::fromYmd(fromDate);
    if (!from.isValid()) return false;
    const QDate end = from.addYears(1).addDays(-1);
    int y = from.year();
    int m = JidouRec.StartMonth;
    const int step = int(JidouRec.JidouType) + 1;
    auto dayOf = [](int year, int month) {
        const int last = platform::vb::daysInMonth(year, month);
        return JidouRec.JidouDay > last ? last : int(JidouRec.JidouDay);
    };
    if (m < 1 || m > 12) return false;
    const int d = dayOf(y, m);
    QDate date = DateSerial(y, m, d);
    if (date < from) {
        if (m == from.month())
            ++m;
        else
            ++y;
        date = DateSerial(y, m, d);
        if (m > 12) {
            m -= 12;
            ++y;
        }
    }
    // The rows of one entry go in together or not at all: a half-posted entry would be
    // posted again in full by the next try.
    if (!DbKakeiData) return false;
    common::TransactionGuard tx(*DbKakeiData);
    if (!tx.ok()) return false;
    while (date.isValid() && date <= end) {
        int32_t posted = platform::vb::toYmd(date);
        uint8_t syurui = 1;
        if (JidouRec.HmkType == 2) {
            posted = platform::vb::toYmd(platform::vb::dateFromSerial(kakeibo::FncBankDay(
                int16_t(date.year()), int16_t(date.month()), int16_t(date.day()), 0)));
            syurui = (JidouRec.HmkSeqCd == 5 || JidouRec.HmkSeqCd == 6) ? 3 : 2;
        } else if (JidouRec.BankCd != 0) {
            const int16_t direction = JidouRec.HmkType == 1 ? 0 : 1;
            posted = platform::vb::toYmd(platform::vb::dateFromSerial(kakeibo::FncBankDay(
                int16_t(date.year()), int16_t(date.month()), int16_t(date.day()), direction)));
            syurui = 3;
        }
        SuitouRecord row;
        SubJidouToSuitou(row);
        row.SuitouDate = posted;
        row.SyuruiFlg = syurui;
        row.SuitouSeqNo = kakeibo::FncGetMaxSeqNo(posted) + 1;
        const int32_t dispNo = basIOSuitou::FncSuitouNextDispNo(posted);
        if (dispNo < 0) return false;
        row.DispNo = dispNo;
        SuitouRec = row;
        if (!basIOSuitou::FncSuitouInsert()) return false;

        m += step;
        while (m > 12) {
            m -= 12;
            ++y;
        }
        date = DateSerial(y, m, dayOf(y, m));
    }
    return tx.commit();
}

bool SubMainEnd(frmMain* mainForm)
{
    Q_UNUSED(mainForm);
    if (TabForms().COUNT() > 0) return false;
    DlgForms().AllClose(QString());
    TabForms().setCancelflag(0);
    TabForms().AllClose(QString());
    if (TabForms().cancelflag() == -1) return false;
    basFileIO::SubDbCloseAll();
    basFileIO::SubCloseHimokdef();
    basBackup::SubBackupEnd();
    return true;
}

}  // namespace homeledger
