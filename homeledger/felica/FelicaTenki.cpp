/*
 * Turns a card read into cash book rows. SubSetKouzaTbl loads the card accounts, FncCardRead reads
 * a card and picks the account, FncKeepRecordsFor drops the read when another chosen account does
 * not fit it, FncFillRows builds the list and the prepared rows, and FncFelicaTenki posts the
 * unmarked ones in one transaction. The steps depend on each other in that order, because an
 * account index points into FelicaKouzaTbl and a grid row's Index into the prepared rows. Those
 * rows live in the shared kakei().Felica, so a new read or refill makes older grid rows stale.
 */
#include "homeledger/felica/FelicaTenki.h"

#include <algorithm>
#include <optional>
#include <set>

#include "common/db/clsDBIO.h"
#include "common/text/basMoji.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOKouza.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basIOZan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/felica/FelicaPosting.h"
#include "homeledger/felica/basFelicaKakei.h"
#include "homeledger/felica/basFelicaRead.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {

QString num(int64_t v) { return QString::number(v); }

using felicaposting::stepsBack;
using felicaposting::storedNo;

// What the year database keeps of the account's posted rows, card balances and start balance.
felicaposting::Kept keptOf(int16_t bankCd)
{
    // Without an open year database the result stays empty with a start balance of 0, so no entry
    // counts as posted.
    felicaposting::Kept kept;
    if (!kakei().DbKakeiData) return kept;
    common::clsDBIO& db = *kakei().DbKakeiData;
    const QString account = QString::number(bankCd);
    const int16_t h = db.RcOpen("SELECT TenkiCd", "FROM " + basIOSuitou::kTable,
                                "WHERE KouzaCd=" + account + " AND OrgFlg=3");
    if (h > 0) {
        // A positive handle already stands on the first row, hence the read before the first
        // RCNext.
        do {
            kept.posted.push_back(int16_t(db.GetData(h, QStringLiteral("TenkiCd"), 0).toInt()));
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    const int16_t z =
        db.RcOpen("SELECT *", "FROM " + basFelicaKakei::kZandakaTable, "WHERE KouzaCd=" + account);
    if (z > 0) {
        do {
            kept.balances.emplace_back(
                int16_t(db.GetData(z, QStringLiteral("SerialNo"), 0).toInt()),
                db.GetData(z, QStringLiteral("Zandaka"), 0).toInt());
        } while (db.RCNext(z));
        db.RcClose(z);
    }
    const int16_t start =
        db.RcOpen("SELECT StartBalance", "FROM " + basIOZan::kTable, "WHERE KouzaCd=" + account);
    if (start > 0) {
        kept.start = db.GetData(start, QStringLiteral("StartBalance"), 0).toInt();
        db.RcClose(start);
    }
    return kept;
}

void dropRecords()
{
    kakei().Felica.FelicaRecTbl.clear();
    kakei().Felica.FelicaRecCount = 0;
}

// The test hook: the n-th posted row from now is refused.
bool insertRow(const SuitouRecord& row)
{
    // With PostFault 2 the first row goes in and the second is refused; the count then rests at 0
    // and later rows pass. Adjustment rows count as well as entries.
    int16_t& fault = kakei().Felica.PostFault;
    if (fault > 0 && --fault == 0) return false;
    kakei().SuitouRec = row;
    return basIOSuitou::FncSuitouInsert();
}

}  // namespace

// Brings the text to 27 bytes, so that the balance FncFillRows appends starts at the same column
// in each memo. A cut before a double-byte character can leave 26 bytes, which the padding fills
// up; a text of blanks alone, full-width ones included, becomes 27 plain blanks.
QString FelicaTenki::FncMemoText(const QString& text)
{
    // Whole characters only: a cut inside a double-byte character would leave a stray byte.
    QString memo = common::basMoji::FncCutByte(text, 27);
    if (memo.trimmed().isEmpty()) memo.clear();
    while (common::basMoji::FncLenB(memo) < 27) memo += u' ';
    return memo;
}

void FelicaTenki::SubSetKouzaTbl()
{
    FelicaKouzaTbl.clear();
    if (!kakei().DbKakeiset) return;
    common::clsDBIO& db = *kakei().DbKakeiset;
    const int16_t h =
        db.RcOpen("SELECT *", "FROM " + basIOKouza::kTable, "WHERE BankType=2 AND CancelFlg=0");
    if (h <= 0) return;
    basIOKouza::SubKouzaFirst(h);
    do {
        // k refers to the one shared account record, so its values are copied into the table
        // before the next row is fetched.
        const KouzaRecord& k = kakei().KouzaRec;
        FelicaKouzaRec a;
        a.BankCd = k.BankCd;
        a.BankNm = k.BankNm;
        // A card account keeps its settings in the bank fields as text: the kind in the branch
        // name, the card number in the bank number and the expense item in the account name. Val
        // gives 0 for text that does not start with a number.
        a.Kind = uint8_t(platform::vb::Val(k.BranchNm));
        a.CardNo = k.BankNo.trimmed();
        a.HmkSeqCd = int32_t(platform::vb::Val(k.AccountNm));
        FelicaKouzaTbl.push_back(a);
    } while (basIOKouza::FncKouzaNext(h));
    db.RcClose(h);
    for (FelicaKouzaRec& a : FelicaKouzaTbl) a.HmkNm = kakeibo::FncGetHimokuNm(1, a.HmkSeqCd);
}

// Kind 0 tries the Edy read first and the railway read only when that found no records. An Edy
// card must match an account by its card number; a railway read carries no such check and takes
// the first account of kind 1. The outputs are set only on their own outcome: selected on Matched,
// cardNo on UnknownCard.
FelicaTenki::ReadOutcome FelicaTenki::FncCardRead(uint8_t kind, int& selected, QString& cardNo)
{
    FelicaState& st = kakei().Felica;
    dropRecords();
    st.FelicaSuitouTbl.clear();
    st.FelicaSuitouZandaka.clear();
    if (kind == 0 || kind == 3 || kind == 4) {
        basFelicaRead::SubFelicaRead(basFelicaRead::kEdy);
        // Without a reader library the railway read would only fail (and say so) again.
        if (st.FelicaRecCount < 0) return ReadOutcome::Nothing;
        if (st.FelicaRecCount > 0) {
            for (size_t i = 0; i < FelicaKouzaTbl.size(); ++i) {
                if (FelicaKouzaTbl[i].CardNo == st.FelicaCardNo) {
                    ReadCardKind = 3;
                    selected = int(i);
                    return ReadOutcome::Matched;
                }
            }
            // The records belong to no account, so they go before anything can list them; the card
            // number stays for the message.
            dropRecords();
            cardNo = st.FelicaCardNo;
            return ReadOutcome::UnknownCard;
        }
    }
    if ((kind == 0 || kind == 1) && st.FelicaRecCount <= 0) {
        basFelicaRead::SubFelicaRead(basFelicaRead::kRailway);
        if (st.FelicaRecCount > 0) {
            for (size_t i = 0; i < FelicaKouzaTbl.size(); ++i) {
                if (FelicaKouzaTbl[i].Kind == 1) {
                    ReadCardKind = 1;
                    selected = int(i);
                    return ReadOutcome::Matched;
                }
            }
        }
    }
    return ReadOutcome::Nothing;
}

bool FelicaTenki::FncKeepRecordsFor(int index)
{
    if (index < 0 || index >= int(FelicaKouzaTbl.size())) return false;
    const FelicaKouzaRec& a = FelicaKouzaTbl[size_t(index)];
    // Kinds 1 and 2 share the railway decoding, so a read may move between such accounts. Any
    // other read stays only with the account that has its card number. Dropped records do not come
    // back when the first account is chosen again; the card must be read anew.
    if (ReadCardKind == 1 || ReadCardKind == 2) {
        if (a.Kind != 1 && a.Kind != 2) dropRecords();
    } else if (kakei().Felica.FelicaCardNo != a.CardNo) {
        dropRecords();
    }
    ReadCardKind = a.Kind;
    return kakei().Felica.FelicaRecCount > 0;
}

// Each listed record adds one entry to FelicaSuitouTbl and FelicaSuitouZandaka, kept in step, and
// one grid row whose Index points to them. Sorting the grid rows later leaves that link intact.
std::vector<FelicaGridRow> FelicaTenki::FncFillRows(int index, bool* gap)
{
    if (gap) *gap = false;
    FelicaState& st = kakei().Felica;
    st.FelicaSuitouTbl.clear();
    st.FelicaSuitouZandaka.clear();
    std::vector<FelicaGridRow> rows;
    if (index < 0 || index >= int(FelicaKouzaTbl.size())) return rows;
    const FelicaKouzaRec& a = FelicaKouzaTbl[size_t(index)];
    const QString kindName = basFelicaKakei::FncFelicaKindName(a.Kind);
    const std::vector<FelicaRec>& recs = st.FelicaRecTbl;
    // A history number stands for one entry: a read that returns it twice lists and posts it
    // once (the newest block, read first).
    std::set<int32_t> listed;
    const felicaposting::Kept kept = keptOf(a.BankCd);
    const bool railway = a.Kind == 1 || a.Kind == 2;
    for (size_t i = 0; i < recs.size(); ++i) {
        const FelicaRec& r = recs[i];
        const bool unknown = railway && r.Kind == basFelicaRead::kUnexplained;
        if (!felicaposting::listed(r, railway)) continue;
        // Compared as stored, in 16 bits: 5 and 65541 would share one TenkiCd in the cash book, so
        // only the first of them is listed.
        if (!listed.insert(storedNo(r.HistoryNo)).second) continue;
        SuitouRecord p;
        QString text, amount;
        switch (r.Kind) {
            case 1:
                text = kindName + QStringLiteral(" ﾁｬｰｼﾞ");
                // The type decides the direction of the money: type 1 takes the price from the
                // balance, the others add it. adjustmentFor relies on this to work back to the
                // balance before the entry: 3000 after a charge of 1000 gives 2000.
                p.HmkType = 2;
                p.HmkSeqCd = 1;
                p.Price = r.Amount;
                amount = "+" + num(r.Amount);
                break;
            case 2:
                text = a.HmkNm;
                p.HmkType = 1;
                p.HmkSeqCd = a.HmkSeqCd;
                p.Price = r.Amount;
                amount = num(r.Amount);
                break;
            case 3:
                text = QStringLiteral("ｷﾞﾌﾄﾎﾟｲﾝﾄ");
                p.HmkType = 0;
                p.HmkSeqCd = basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kGift);
                p.Price = r.Amount;
                amount = "+" + num(r.Amount);
                break;
            case 5:
                text = kindName + QStringLiteral(" 物品購入");
                p.HmkType = 1;
                p.HmkSeqCd = basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kGoods);
                p.Price = r.Amount;
                amount = num(r.Amount);
                break;
            default: {
                // Type 08 and types this ledger does not know: the balance change they made,
                // as an adjustment (nothing when the read holds no older entry to compare).
                text = QStringLiteral("未転記ﾃﾞｰﾀ調整");
                p.HmkType = 1;
                p.HmkSeqCd = basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kAdjust);
                if (unknown) {
                    // What the read cannot tell: the balance the ledger kept after the entry
                    // before this one (the year's start balance when it kept none) less the
                    // balance this one shows.
                    p.Price = kept.balanceBefore(r.HistoryNo) - r.Balance;
                } else {
                    // Records run newest first, so i + 1 is the older neighbour: 1200 there and
                    // 900 here give 300 out, while a rise gives a negative price.
                    p.Price = i + 1 < recs.size() ? recs[i + 1].Balance - r.Balance : 0;
                }
                amount = num(p.Price);
                break;
            }
        }
        p.SuitouDate = r.Date;
        p.KouzaCd = a.BankCd;
        p.SMemo = FncMemoText(text) + QStringLiteral("残\\") + num(r.Balance);
        p.SyuruiFlg = p.HmkType == 2 ? 2 : 3;
        p.OrgFlg = 3;
        p.TenkiCd = storedNo(r.HistoryNo);
        st.FelicaSuitouTbl.push_back(p);
        st.FelicaSuitouZandaka.push_back(r.Balance);

        FelicaGridRow g;
        g.Date = QStringLiteral("%1/%2/%3")
                     .arg(r.Date / 10000, 4, 10, QChar(u'0'))
                     .arg(r.Date / 100 % 100, 2, 10, QChar(u'0'))
                     .arg(r.Date % 100, 2, 10, QChar(u'0'));
        g.Item = text;
        g.Amount = amount;
        g.Balance = num(r.Balance);
        g.Memo = p.SMemo;
        g.HistoryNo = r.HistoryNo;
        g.Index = int32_t(st.FelicaSuitouTbl.size() - 1);
        // Any mark keeps the row in the list but out of the posting. The year is tested first, so
        // a posted entry dated outside the year shows the year mark.
        if (r.Date < kakei().NendoFrDate || r.Date > kakei().NendoToDate) {
            g.Mark = QStringLiteral("<他年度>");
        } else if (kept.covered(r.HistoryNo)) {
            g.Mark = QStringLiteral("済");
        }
        rows.push_back(g);
    }
    // Oldest first as the card counts: by the steps behind the newest entry, most first.
    const int32_t newest = recs.empty() ? 0 : recs.front().HistoryNo;
    // Plain numbers would fail at the wrap. With the newest entry 3, number 65534 lies 5 steps
    // behind and 3 lies 0 behind, so 65534 comes first.
    std::stable_sort(rows.begin(), rows.end(),
                     [newest](const FelicaGridRow& x, const FelicaGridRow& y) {
                         return stepsBack(newest, x.HistoryNo) > stepsBack(newest, y.HistoryNo);
                     });
    // Tells the caller that entries went unread before the oldest new one. With 10 posted last, an
    // oldest row of 11 follows on, while 12 means that 11 is missing. With nothing posted before
    // it, a number of 2 or more counts as a gap. Railway reads leave gap false.
    if (gap && (a.Kind == 3 || a.Kind == 4) && !rows.empty() && rows[0].Mark.isEmpty()) {
        const int32_t h = rows[0].HistoryNo;
        const std::optional<int16_t> c = kept.prev(h);
        *gap = c ? stepsBack(h, *c) >= 2 : h >= 2;
    }
    return rows;
}

int32_t FelicaTenki::FncPrevTenkiCd(int16_t bankCd, int32_t number)
{
    if (!kakei().DbKakeiData) return 0;
    common::clsDBIO& db = *kakei().DbKakeiData;
    const int16_t h = db.RcOpen(
        "SELECT *", "FROM " + basIOSuitou::kTable,
        "WHERE KouzaCd=" + num(bankCd) + " AND TenkiCd<" + num(number) + " ORDER BY TenkiCd DESC");
    if (h <= 0) return 0;
    const int32_t tenki = db.GetData(h, QStringLiteral("TenkiCd"), 0).toInt();
    db.RcClose(h);
    return tenki;
}

// Works in two passes: first the entries and their card balances, then the adjustments, which need
// the ledger with all new entries in it. Returns true without posting when no account is chosen; a
// failure at any row returns before the commit.
bool FelicaTenki::FncFelicaTenki(int index, const std::vector<FelicaGridRow>& rows)
{
    if (index < 0 || index >= int(FelicaKouzaTbl.size())) return true;  // nothing chosen
    if (!kakei().DbKakeiData) return false;
    common::clsDBIO& db = *kakei().DbKakeiData;
    const int16_t bankCd = FelicaKouzaTbl[size_t(index)].BankCd;
    const FelicaState& st = kakei().Felica;

    // Entries and the adjustments before them go in together or not at all: a half-posted
    // read would leave balances that the next read's adjustment counts twice.
    common::TransactionGuard tx(db);
    if (!tx.ok()) return false;
    // Not felicaposting::Kept: this one holds an entry just inserted, with the display number it
    // received, for the second pass.
    struct Kept
    {
        SuitouRecord row;
        int32_t history;
        int32_t balance;
    };
    std::vector<Kept> kept;
    for (const FelicaGridRow& g : rows) {
        if (!g.Mark.isEmpty()) continue;
        if (g.Index < 0 || g.Index >= int32_t(st.FelicaSuitouTbl.size())) return false;
        SuitouRecord row = st.FelicaSuitouTbl[size_t(g.Index)];
        const int32_t balance = st.FelicaSuitouZandaka[size_t(g.Index)];
        row.CreditCd = 0;
        row.KouzaCd = bankCd;
        // Asked again for each row, because the row inserted just before may have the same date
        // and have taken the last number.
        row.SuitouSeqNo = kakeibo::FncGetMaxSeqNo(row.SuitouDate) + 1;
        row.OrgFlg = 3;
        const int32_t dispNo = basIOSuitou::FncSuitouNextDispNo(row.SuitouDate);
        if (dispNo < 0) return false;
        row.DispNo = dispNo;
        if (!insertRow(row)) return false;
        const int16_t serial = storedNo(g.HistoryNo);
        const QString where = "KouzaCd=" + num(bankCd) + " AND SerialNo=" + num(serial);
        // A number can come round again after the card's count wraps. Kept::balance takes the
        // first row it finds for a number, so an old balance left here could hide the new one.
        if (db.GetRcCount(basFelicaKakei::kZandakaTable, where) > 0 &&
            !db.DbDelete(basFelicaKakei::kZandakaTable, where))
            return false;
        if (!basFelicaKakei::FncZandakaInsert(bankCd, serial, balance)) return false;
        kept.push_back({row, g.HistoryNo, balance});
    }
    felicaposting::Kept ledger = keptOf(bankCd);
    for (const Kept& k : kept) {
        // If 1000 was kept after entry 10 and entry 13 is a fare of 200 leaving 500, the card held
        // 700 before it. The adjustment is then 300 under number 12, and 700 is kept there.
        const std::optional<felicaposting::Adjustment> a =
            felicaposting::adjustmentFor(ledger, k.history, k.row.HmkType, k.row.Price, k.balance);
        if (!a) continue;
        SuitouRecord adj;
        adj.HmkType = 1;
        adj.HmkSeqCd = basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kAdjust);
        adj.SuitouDate = k.row.SuitouDate;
        adj.KouzaCd = bankCd;
        adj.SuitouSeqNo = kakeibo::FncGetMaxSeqNo(adj.SuitouDate) + 1;
        adj.Price = a->price;
        adj.SyuruiFlg = 3;
        adj.OrgFlg = 3;
        adj.TenkiCd = a->tenki;
        adj.DispNo = k.row.DispNo - 1;
        if (!insertRow(adj)) return false;
        // The copy in memory follows the database, so the entries still to come are compared with
        // this adjustment included.
        ledger.posted.push_back(a->tenki);
        if (a->keepBalance) {
            if (!basFelicaKakei::FncZandakaInsert(bankCd, a->tenki, a->balance)) return false;
            ledger.balances.emplace_back(a->tenki, a->balance);
        }
    }
    return tx.commit();
}

}  // namespace homeledger
