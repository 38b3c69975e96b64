/*
 * Reads salary slips and their definitions, and writes slips and their cash-book postings.
 * Definitions, kind names and the posting item come from the settings database DbKakeiset; pay
 * dates and postings are looked up in the data-year database DbKakeiData. Registering, deleting
 * and posting follow one pattern: check the input, open a TransactionGuard, run the steps, and
 * commit only when none has failed. Records pass through the shared kakei() state, so the row
 * helpers overwrite KyuyoRec and SuitouRec as they go.
 */
#include "homeledger/salary/KyuyoSlip.h"

#include <QDate>
#include <algorithm>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/kakeibo.h"

namespace homeledger::salary {
namespace {

using ledgersql::bnum;
using ledgersql::num;

// Largest amount, in either direction, that post writes for the net pay.
constexpr int32_t kPriceLimit = 999999999;

// Condition that identifies one slip. The date table and the amount table both carry these three
// columns, so the same text serves for counting, updating and deleting in either.
QString slipKey(uint8_t type, int16_t kyuyoCd, int32_t date)
{
    return "KyuyoType=" + num(type) + " AND KyuyoCd=" + num(kyuyoCd) +
           " AND KyuyoDate=" + num(date);
}

int32_t field(common::clsDBIO* db, int16_t h, const char* name)
{
    return int32_t(ledgersql::toInteger(db->GetData(h, QString::fromLatin1(name), 0)));
}

// HmkSeqCd of the level-1 income item the slip is posted under; 0 when it is missing, -1 when
// the lookup fails.
int32_t postingItem(uint8_t type, const QString& kyuyoNm)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    // The item is found by its full name: a definition "A " gives "A給与" for type 0 and "A賞与" for
    // another type. The caller must have checked that DbKakeiset is open.
    const QString name =
        kyuyoNm.trimmed() + (type == 0 ? QStringLiteral("給与") : QStringLiteral("賞与"));
    const int16_t h =
        db->RcOpen("SELECT HmkSeqCd", "FROM " + basIOHimoku::kTable,
                   "WHERE HmkType=0 AND HmkLevel=1 AND HmkNm=" + ledgersql::text(name));
    if (h <= 0) return h;
    const int32_t code = field(db, h, "HmkSeqCd");
    db->RcClose(h);
    return code;
}

bool insertRow(uint8_t syurui, int32_t item, int32_t date, int16_t kouza, int32_t seq,
               int32_t price, int16_t kyuyoCd)
{
    const int32_t disp = basIOSuitou::FncSuitouNextDispNo(date);
    // FncSuitouInsert takes no arguments; the row travels in the shared SuitouRec. It is reset
    // first so that no field of the previous row carries over.
    SuitouRecord& r = kakei().SuitouRec;
    r = SuitouRecord{};
    r.HmkType = 0;
    r.HmkSeqCd = item;
    r.SuitouDate = date;
    r.KouzaCd = kouza;
    r.SuitouSeqNo = seq;
    r.Price = price;
    r.SyuruiFlg = syurui;
    // OrgFlg 2 together with the definition's code in TenkiCd marks the row as a posting; post
    // searches for this pair when it looks for an earlier one, so both places must agree.
    r.OrgFlg = 2;
    r.TenkiCd = kyuyoCd;
    // A failed display number does not stop the posting; the row is stored with DispNo 0.
    r.DispNo = disp == basFileIO::kNewCodeFailed ? 0 : disp;
    int16_t& fault = kakei().KyuyoPostFault;
    // A positive KyuyoPostFault makes a chosen row fail: with 2 the first row is inserted and the
    // second returns false, which leaves the counter at 0 and later rows unaffected.
    if (fault > 0 && --fault == 0) return false;
    return basIOSuitou::FncSuitouInsert();
}

}  // namespace

std::vector<KyuyoRecord> KyuyoSlip::definitions()
{
    std::vector<KyuyoRecord> list;
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (db == nullptr) return list;
    // The table keeps no order of its own: by code, the slip window's combo and the definitions
    // list show the same definition at the same place.
    const int16_t h =
        db->RcOpen("SELECT *", "FROM " + basIOKyuyo::kTable, QStringLiteral("ORDER BY KyuyoCd"));
    if (h <= 0) return list;
    basIOKyuyo::SubKyuyoFirst(h);
    do {
        // SubKyuyoFirst and FncKyuyoNext leave the current row in the shared KyuyoRec, so it is
        // copied before the next step replaces it.
        list.push_back(kakei().KyuyoRec);
    } while (basIOKyuyo::FncKyuyoNext(h));
    db->RcClose(h);
    return list;
}

QString KyuyoSlip::kindName(int16_t kyuyoCd, int16_t kind)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (db != nullptr) {
        const int16_t h =
            db->RcOpen("SELECT KyuyoNmSub", "FROM " + basIOKyuyoSyurui::kTable,
                       "WHERE KyuyoCd=" + num(kyuyoCd) + " AND KyuyoCdSub=" + num(kind));
        if (h > 0) {
            const QString name = db->GetData(h, QStringLiteral("KyuyoNmSub"), QString()).toString();
            db->RcClose(h);
            return name;
        }
    }
    // Reached when the database is not open, the query fails or the kind has no row. U+FF10 is the
    // full-width zero, so kind 3 becomes U+FF13 and the name "その３"; the sum yields a digit for 0
    // to 9.
    return QStringLiteral("その") + QChar(0xFF10 + kind);
}

QString KyuyoSlip::paymentText(int16_t kyuyoCd, int16_t& bankCd)
{
    bankCd = 0;
    for (const KyuyoRecord& r : definitions())
        if (r.KyuyoCd == kyuyoCd) bankCd = r.BankCd;
    // An unknown definition also leaves bankCd at 0 and therefore reads as paid in cash.
    if (bankCd == 0) return QStringLiteral("現金支給");
    return kakeibo::FncGetKouzaNm(bankCd, 0).trimmed() + QStringLiteral(" 振込み");
}

std::vector<SlipDate> KyuyoSlip::payDates(uint8_t type, int16_t kyuyoCd, int year, int month)
{
    std::vector<SlipDate> list;
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (db == nullptr) return list;
    // Dates compare as plain numbers, so April 2025 is searched from 20250401 to 20250431. The
    // upper end need not be a real date; it covers months of every length.
    const int32_t from = year * 10000 + month * 100 + 1;
    const int16_t h = db->RcOpen("SELECT KyuyoDate", "FROM " + basIOKyuyoDate::kTable,
                                 "WHERE KyuyoType=" + num(type) + " AND KyuyoCd=" + num(kyuyoCd) +
                                     " AND KyuyoDate>=" + num(from) +
                                     " AND KyuyoDate<=" + num(from + 30) + " ORDER BY KyuyoDate");
    if (h <= 0) return list;
    do {
        list.push_back(SlipDate{field(db, h, "KyuyoDate"), false});
    } while (db->RCNext(h));
    db->RcClose(h);
    // The posted flags are looked up after the record set is closed, so no query runs while it is
    // still being stepped through.
    for (SlipDate& d : list) d.posted = basKyuyo::FncTenkiCheck(type, kyuyoCd, d.date);
    return list;
}

std::vector<KyuyoItemRec> KyuyoSlip::items(int16_t kyuyoCd, int16_t kind)
{
    std::vector<KyuyoItemRec> list;
    int16_t count = 0;
    basKyuyo::FncGetKyuyoHimoku(kyuyoCd, kind, list, count);
    return list;
}

void KyuyoSlip::readAmounts(uint8_t type, int16_t kyuyoCd, int32_t date,
                            std::vector<KyuyoItemRec>& items)
{
    basKyuyo::FncGetKyuyoPrice(date, type, kyuyoCd, items, int16_t(items.size()));
}

int32_t KyuyoSlip::clampedDate(int year, int month, int day)
{
    // The first of the month tests year and month without the day: month 13 gives 0, while 2025,
    // 2, 31 gives 20250228 and a day of 0 becomes 1.
    const QDate first(year, month, 1);
    if (!first.isValid()) return 0;
    day = std::clamp(day, 1, first.daysInMonth());
    return year * 10000 + month * 100 + day;
}

bool KyuyoSlip::inPeriod(int32_t date)
{
    // Both ends belong to the period; yyyymmdd numbers sort in date order.
    return date >= kakei().NendoFrDate && date <= kakei().NendoToDate;
}

QString KyuyoSlip::outOfPeriodMessage()
{
    return QStringLiteral("支給日が") + QString::number(kakei().NendoYear) +
           QStringLiteral("年度データの記入期間外です。指定しなおして下さい。");
}

QString KyuyoSlip::dateText(int32_t date, bool posted)
{
    // 20050425 splits into 2005, 4 and 25. Month and day are padded with a space to two places,
    // and the full-width space stays at the end even when the slip is not posted.
    const int year = date / 10000, month = date / 100 % 100, day = date % 100;
    return QString::number(year) + QStringLiteral("年") + QStringLiteral("%1").arg(month, 2) +
           QStringLiteral("月") + QStringLiteral("%1").arg(day, 2) + QStringLiteral("日") +
           QChar(0x3000) + (posted ? QStringLiteral("転記済み") : QString());
}

SlipResult KyuyoSlip::registerSlip(uint8_t type, int16_t kyuyoCd, int16_t kind, int32_t date,
                                   const std::vector<KyuyoItemRec>& items)
{
    if (items.empty()) return SlipResult::NoItems;
    if (!inPeriod(date)) return SlipResult::OutOfPeriod;
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (db == nullptr) return SlipResult::Failed;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return SlipResult::Failed;
    const QString key = slipKey(type, kyuyoCd, date);
    const int32_t existing = db->GetRcCount(basIOKyuyoDate::kTable, key);
    if (existing < 0) return SlipResult::Failed;
    // A slip already registered on this date keeps its date row and just takes over the kind, so
    // registering again does not add a second row.
    if (existing > 0) {
        if (!db->FncUpdateBound(basIOKyuyoDate::kTable,
                                {ledgersql::assign(QStringLiteral("KyuyoCdSub"), bnum(kind))}, key))
            return SlipResult::Failed;
    } else if (!db->FncInsertBound(basIOKyuyoDate::kTable, {},
                                   {bnum(type), bnum(kyuyoCd), bnum(kind), bnum(date)})) {
        return SlipResult::Failed;
    }
    // The old amounts go first: after a change of kind, amounts of items that are no longer on the
    // slip would otherwise remain. Items with amount 0 get a row too.
    if (!db->DbDelete(basIOKyuyoData::kTable, key)) return SlipResult::Failed;
    for (const KyuyoItemRec& item : items)
        if (!db->FncInsertBound(basIOKyuyoData::kTable, {},
                                {bnum(type), bnum(kyuyoCd), bnum(date), bnum(item.KyuyoHmkSeqNo),
                                 bnum(item.Price)}))
            return SlipResult::Failed;
    return tx.commit() ? SlipResult::Ok : SlipResult::Failed;
}

SlipResult KyuyoSlip::deleteSlip(uint8_t type, int16_t kyuyoCd, int32_t date)
{
    if (basKyuyo::FncTenkiCheck(type, kyuyoCd, date)) return SlipResult::Posted;
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (db == nullptr) return SlipResult::Failed;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return SlipResult::Failed;
    const QString key = slipKey(type, kyuyoCd, date);
    if (!db->DbDelete(basIOKyuyoDate::kTable, key)) return SlipResult::Failed;
    if (!db->DbDelete(basIOKyuyoData::kTable, key)) return SlipResult::Failed;
    return tx.commit() ? SlipResult::Ok : SlipResult::Failed;
}

SlipResult KyuyoSlip::post(uint8_t type, int16_t kyuyoCd, const QString& kyuyoNm, int16_t bankCd,
                           int32_t date, const std::vector<KyuyoItemRec>& items,
                           const std::function<bool()>& confirmOverwrite)
{
    if (!inPeriod(date)) return SlipResult::OutOfPeriod;
    common::clsDBIO* db = kakei().DbKakeiData.get();
    if (db == nullptr || !kakei().DbKakeiset) return SlipResult::Failed;
    int32_t net = 0, income = 0, expense = 0, deposits = 0;
    basKyuyo::SubKyuyoSum(net, income, expense, deposits, items, int16_t(items.size()));
    net = std::clamp(net, -kPriceLimit, kPriceLimit);
    const uint8_t syurui = bankCd != 0 ? 3 : 1;
    // Looked up before the transaction starts, so a missing item ends the posting before anything
    // is written.
    const int32_t item = postingItem(type, kyuyoNm);
    if (item < 0) return SlipResult::Failed;
    if (item == 0) return SlipResult::MissingItem;

    common::TransactionGuard tx(*db);
    if (!tx.ok()) return SlipResult::Failed;
    // The net row and the deposit rows are all written with this item, date, OrgFlg and TenkiCd,
    // so one condition finds a whole earlier posting. Rows with another OrgFlg or TenkiCd are left
    // alone.
    const QString earlier = "HmkType=0 AND HmkSeqCd=" + num(item) + " AND SuitouDate=" + num(date) +
                            " AND OrgFlg=2 AND TenkiCd=" + num(kyuyoCd);
    const int32_t found = db->GetRcCount(basIOSuitou::kTable, earlier);
    if (found < 0) return SlipResult::Failed;
    if (found > 0) {
        // The question is asked while the transaction is open; an empty function counts as a no.
        if (!confirmOverwrite || !confirmOverwrite()) return SlipResult::Declined;
        if (!db->DbDelete(basIOSuitou::kTable, earlier)) return SlipResult::Failed;
    }
    if (!insertRow(syurui, item, date, bankCd, kakeibo::FncGetMaxSeqNo(date) + 1, net, kyuyoCd))
        return SlipResult::Failed;
    // Read again because the net row has just taken a number. The number advances for each deposit
    // item, even one with amount 0 that gets no row: if the net row has 5, deposits of 0 and 3000
    // leave 6 unused and store the second as 7.
    int32_t seq = kakeibo::FncGetMaxSeqNo(date);
    for (const KyuyoItemRec& it : items) {
        if (it.Section != 2) continue;
        ++seq;
        if (it.Price == 0) continue;
        if (!insertRow(3, item, date, it.BankCd, seq, it.Price, kyuyoCd)) return SlipResult::Failed;
    }
    return tx.commit() ? SlipResult::Ok : SlipResult::Failed;
}

}  // namespace homeledger::salary
