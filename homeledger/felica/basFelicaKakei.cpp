/*
 * Keeps the seven FeliCa items of the ledger, their link rows and the two FeliCa tables in place.
 * The opening hook first makes the tables from the template and then calls FncFelicaHimokuMake,
 * which needs the link table. That method adds missing links and items in one transaction,
 * restores changed names, and after the commit publishes the codes in kakei().FelicaHmkSeqCd.
 * FncFelicaHimokuTbl answers from this array, which SubLoadFelicaHmkCd can also fill from the
 * links already stored.
 */
#include "homeledger/felica/basFelicaKakei.h"

#include <QFileInfo>
#include <array>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/felica/basDBCreate.h"

namespace homeledger::basFelicaKakei {

namespace {

// The position here is the slot in kakei().FelicaHmkSeqCd, so 10003 is slot 2. The items array in
// FncFelicaHimokuMake must keep the same order.
constexpr std::array<int32_t, 7> kCodes = {kGroup, kTransport, kEdy,  kMobile,
                                           kGift,  kAdjust,    kGoods};

int slotOf(int32_t code)
{
    for (size_t i = 0; i < kCodes.size(); ++i)
        if (kCodes[i] == code) return int(i);
    return -1;
}

QString num(int64_t v) { return QString::number(v); }

// cd1 and cd2 become HmkCd1 and HmkCd2. An item's own code sits in cd1 at level 0 and in cd2 at
// level 1, which the relinking step relies on.
struct Item
{
    int32_t code;
    const char* name;
    const char* yomi;
    uint8_t type;
    int32_t seq = 0;
    int32_t cd1 = 0;
    int32_t cd2 = 0;
    uint8_t level = 0;
    int16_t disp = 0;
    bool inGroup = false;  // HmkCd1 is the group's code
};

// First row of a query on kakeiset.mdb: the handle is closed again before returning.
bool firstRow(const QString& select, const QString& from, const QString& where,
              std::vector<QVariant>& values, const QStringList& columns, bool* failed)
{
    // DbKakeiset is used without a test, so callers check it first.
    common::clsDBIO& db = *kakei().DbKakeiset;
    const int16_t h = db.RcOpen(select, from, where);
    *failed = h < 0;
    // A negative handle is an error and 0 is taken as no matching row; in both cases values stays
    // untouched.
    if (h <= 0) return false;
    values.clear();
    for (const QString& c : columns) values.push_back(db.GetData(h, c, QVariant()));
    db.RcClose(h);
    return true;
}

}  // namespace

bool FncFelicaTemplateExists()
{
    return QFileInfo::exists(basFileIO::FncTemplatePath(QString::fromLatin1(kTemplateFile)));
}

QString FncFelicaKindName(int kind)
{
    switch (kind) {
        case 1:
            return QStringLiteral("SUICA/ICOCA");
        case 3:
            return QStringLiteral("Edy");
        case 4:
            return QStringLiteral("おサイフケータイ");
        default:
            return QString();
    }
}

int32_t FncFelicaHimokuTbl(int32_t felicaHmkCd)
{
    const int slot = slotOf(felicaHmkCd);
    // A code outside kCodes, such as 10002, has slot -1 and gives 0, the same answer as an item
    // not yet linked.
    return slot < 0 ? 0 : kakei().FelicaHmkSeqCd[size_t(slot)].second;
}

bool FncFelicaHimokuInsert(int32_t felicaHmkCd, uint8_t hmkType, int32_t hmkSeqCd)
{
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->DbInsert(
               kHimokuTable, num(felicaHmkCd) + "," + num(hmkType) + "," + num(hmkSeqCd));
}

bool FncZandakaInsert(int16_t kouzaCd, int32_t serialNo, int32_t zandaka)
{
    return kakei().DbKakeiData &&
           kakei().DbKakeiData->DbInsert(kZandakaTable,
                                         num(kouzaCd) + "," + num(serialNo) + "," + num(zandaka));
}

void SubLoadFelicaHmkCd()
{
    if (!kakei().DbKakeiset) return;
    for (size_t i = 0; i < kCodes.size(); ++i) {
        std::vector<QVariant> v;
        bool failed = false;
        if (firstRow("SELECT *", "FROM " + kHimokuTable, "WHERE FelicaHmkCd=" + num(kCodes[i]), v,
                     {QStringLiteral("HmkType"), QStringLiteral("HmkSeqCd")}, &failed))
            kakei().FelicaHmkSeqCd[i] = {uint8_t(v[0].toInt()), v[1].toInt()};
    }
}

QVariant FncFelicaHimokuMake()
{
    if (kakei().FelicaFlg == 0) return QVariant();
    if (!kakei().DbKakeiset) return false;
    common::clsDBIO& db = *kakei().DbKakeiset;

    // Every code is computed once, before anything is written.
    bool failed = false;
    std::vector<QVariant> densha;
    const bool hasDensha =
        firstRow("SELECT HmkSeqCd,HmkCd1", "FROM " + basIOHimoku::kTable,
                 "WHERE HmkType=1 AND HmkNm='電車代'", densha,
                 {QStringLiteral("HmkSeqCd"), QStringLiteral("HmkCd1")}, &failed) &&
        densha[0].toInt() != 0;
    // A missing 電車代 is normal and only leaves hasDensha false; a failed query ends the call before
    // anything is written.
    if (failed) return false;
    // New expense codes are laid out downwards from e + 99: were e 200, the group would get 299,
    // the transport item 298 and the goods item 294.
    const int32_t e = basIOHimoku::FncNewHmkSeqCd(1);
    const int32_t in = basIOHimoku::FncNewHmkSeqCd(0);
    if (e == basFileIO::kNewCodeFailed || in == basFileIO::kNewCodeFailed) return false;

    std::array<Item, 7> items = {{
        {kGroup, "フェリカ", "ふぇりか", 1, e + 99, e + 99, 0, 0, 100, false},
        {kTransport, "交通費(SUICA/ICOCA)", "こうつうひすいかいこ", 1, e + 98, e + 99, e + 98, 1,
         101, true},
        {kEdy, "Edyで支払い", "えでぃ", 1, e + 97, e + 99, e + 97, 1, 102, true},
        {kMobile, "おサイフケータイで支払い", "おさいふけいたい", 1, e + 96, e + 99, e + 96, 1, 103,
         true},
        {kGift, "ギフトポイント", "ぎふと", 0, in, in, 0, 0, 104, false},
        {kAdjust, "未転記ﾃﾞｰﾀ調整", "みてんきでーたちょう", 1, e + 95, e + 99, e + 95, 1, 105,
         true},
        {kGoods, "SUICA/ICOCAで物品購入", "ぶっぴんこうにゅう", 1, e + 94, e + 99, e + 94, 1, 106,
         true},
    }};
    // With an 電車代 item, the transport item goes below it: cd1 takes that item's HmkCd1 and cd2 its
    // own code. inGroup is cleared so that a relinked group does not overwrite cd1.
    if (hasDensha) {
        Item& t = items[1];
        t.level = 2;
        t.cd1 = densha[1].toInt();
        t.cd2 = densha[0].toInt();
        t.inGroup = false;
    }

    common::TransactionGuard tx(db);
    if (!tx.ok()) return false;
    for (Item& item : items) {
        std::vector<QVariant> link;
        if (!firstRow("SELECT *", "FROM " + kHimokuTable, "WHERE FelicaHmkCd=" + num(item.code),
                      link, {QStringLiteral("HmkSeqCd")}, &failed)) {
            if (failed || !FncFelicaHimokuInsert(item.code, item.type, item.seq)) return false;
        } else {
            // The linked item keeps its code; its own-code column follows it.
            item.seq = link[0].toInt();
            if (item.level == 0) item.cd1 = item.seq;
            if (item.level == 1) item.cd2 = item.seq;
            // The group is the first entry, so its linked code reaches the others before they are
            // written: planned as 299 but linked to 150, it makes them go in under 150.
            if (item.code == kGroup)
                for (Item& other : items)
                    if (other.inGroup) other.cd1 = item.seq;
        }
        std::vector<QVariant> name;
        const QString where = "WHERE HmkType=" + num(item.type) + " AND HmkSeqCd=" + num(item.seq);
        const QString defined = QString::fromUtf8(item.name);
        if (!firstRow("SELECT HmkNm", "FROM " + basIOHimoku::kTable, where, name,
                      {QStringLiteral("HmkNm")}, &failed)) {
            if (failed) return false;
            // FncHimokuInsert takes no arguments; the row is set up in the shared HimokuRec, which
            // is reset first so that no field of an earlier record remains.
            HimokuRecord& r = kakei().HimokuRec;
            r = HimokuRecord{};
            r.HmkType = item.type;
            r.HmkSeqCd = item.seq;
            r.HmkCd1 = item.cd1;
            r.HmkCd2 = item.cd2;
            r.HmkLevel = item.level;
            r.HmkNm = defined;
            r.HmkYomi = QString::fromUtf8(item.yomi);
            r.NoDelFlg = 1;
            r.DispNo = item.disp;
            if (!basIOHimoku::FncHimokuInsert()) return false;
        } else if (name[0].toString() != defined) {
            kakei().HimokuRec.HmkNm = defined;
            // mid(6) drops the six characters of "WHERE " and passes the bare condition.
            if (!basIOHimoku::FncHimokuUpdate(where.mid(6), 5)) return false;
        }
    }
    if (!tx.commit()) return false;
    // Filled only after the commit, so the shared codes do not name rows that were rolled back.
    for (size_t i = 0; i < items.size(); ++i)
        kakei().FelicaHmkSeqCd[i] = {items[i].type, items[i].seq};
    return true;
}

QVariant FncFelicaTableMake(uint8_t kind)
{
    if (kind > 2) return QVariant();
    const QFileInfo templ(basFileIO::FncTemplatePath(QString::fromLatin1(kTemplateFile)));
    // absolutePath() ends without a slash, but FncTableCreate expects folders that end in one.
    const QString templateFolder = templ.absolutePath() + u'/';
    const QString table = kind == 2 ? kZandakaTable : kHimokuTable;
    const QString file = kind == 2 ? basFileIO::FncKakeiDataFileName(kakei().KakeiDataYear())
                                   : basFileIO::kKakeisetFile;
    return basDBCreate::FncTableCreate(kakei().KakeiFolder, file, table, templateFolder,
                                       templ.fileName(), table);
}

void SubFelicaLedgerOpened()
{
    if (kakei().FelicaFlg == 0) return;
    FncFelicaTableMake(1);
    FncFelicaTableMake(2);
    FncFelicaHimokuMake();
}

void SubFelicaYearOpened()
{
    if (kakei().FelicaFlg == 0) return;
    // Each data year has its own database file, while kakeiset.mdb with the items and links serves
    // them all, so only the balance table is made here.
    FncFelicaTableMake(2);
}

}  // namespace homeledger::basFelicaKakei
