// The item step of the take-over: the old item tree of himoku.dat becomes the ledger's 費目
// with new codes, and the conversion table that every later converter looks old codes up in.
#include <algorithm>

#include "common/text/basMoji.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOHimoku.h"
#include "homeledger/takeover/basDbCnvKakeibo.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/Paths.h"

namespace homeledger::basDbCnvKakeibo {

namespace {

// Plain UTF-16 pointers let the table be constexpr; FncFixHmkInsert makes QStrings of them.
struct FixedItem
{
    const char16_t* name;
    const char16_t* yomi;
};

// The ten account in-out items every ledger has, codes 1-10.
constexpr FixedItem kFixedItems[10] = {
    {u"口座預入れ", u"こうざあずけいれ"},           {u"口座引出し", u"こうざひきだし"},
    {u"資産口座預入れ", u"しさんこうざあづけいれ"}, {u"資産口座引出し", u"しさんこうざひきだし"},
    {u"口座振替え(出金）", u"こうざふりかえ"},      {u"口座振替え(入金)", u"こうざふりかえ"},
    {u"クレジット支払", u"くれじっとしはらい"},     {u"借入金", u"かりいれきん"},
    {u"借入金返済", u"かりいれきんへんさい"},       {u"カード借入金", u"かーどかりいれきん"},
};

// Banker's rounding of (low + high) / 2, as the sort's pivot index.
int middle(int low, int high)
{
    // A half goes to the even neighbour: 1 and 4 give 2, 2 and 5 give 4. The choice matters
    // because the sort is not stable: another pivot could reorder items of equal DispNo, and with
    // them their new codes.
    const int sum = low + high;
    if (sum % 2 == 0) return sum / 2;
    const int down = (sum - 1) / 2;
    return down % 2 == 0 ? down : down + 1;
}

}  // namespace

// Entry 0 of each table is an unused filler, so that an index is the new code itself.
void CnvKakeibo::SubHmkCnvClear()
{
    for (auto& list : HmkCnvTable) list.assign(1, HmkCnvRec{});
    m_count = {0, 0, 0};
}

// All three old codes must match; the index found is the new code, and 0 means none. The search
// ends at m_count, so entries beyond it are not found, and among equal entries the lowest code
// wins.
int32_t CnvKakeibo::FncCnvHmkSeqCd(int type, int16_t oldCd1, int16_t oldCd2, int16_t oldCd3) const
{
    if (type < 0 || type > 2) return 0;
    const auto& list = HmkCnvTable[size_t(type)];
    const int32_t count = std::min<int32_t>(m_count[size_t(type)], int32_t(list.size()) - 1);
    for (int32_t i = 1; i <= count; ++i) {
        const HmkCnvRec& e = list[size_t(i)];
        if (e.OldCd1 == oldCd1 && e.OldCd2 == oldCd2 && e.OldCd3 == oldCd3) return i;
    }
    return 0;
}

void CnvKakeibo::SubHmkCnvSet(uint8_t type, const OldHimoku& item, int32_t index)
{
    auto& list = HmkCnvTable[type];
    if (int32_t(list.size()) <= index) list.resize(size_t(index) + 1);
    HmkCnvRec& e = list[size_t(index)];
    e.OldCd1 = item.OldCd1;
    e.OldCd2 = item.OldCd2;
    e.OldCd3 = item.OldCd3;
    e.HmkNm = common::basMoji::FncCutNull(item.HmkNm);
    e.HmkYomi = item.HmkYomi;
    e.PullDays = item.PullDays;
}

// The fields lie packed, with 16-bit values at odd offsets such as 39, so they are read by offset
// and not through a struct. The codes stand in reverse: OldCd3 at 2, OldCd1 at 6.
void CnvKakeibo::SubOldHimokuRead(OldHimoku& item)
{
    item.HmkType = Btr.u8(0, 0);
    item.HmkLevel = Btr.u8(0, 1);
    item.OldCd3 = Btr.i16(0, 2);
    item.OldCd2 = Btr.i16(0, 4);
    item.OldCd1 = Btr.i16(0, 6);
    item.HmkNm = Btr.textNul(0, 8, 20);
    item.HmkTaniNm = Btr.textNul(0, 28, 10);
    item.NoDelFlg = Btr.u8(0, 38);
    item.DispNo = Btr.i16(0, 39);
    item.PackCd = Btr.i16(0, 41);
    item.PullDays = Btr.i16(0, 43);
    item.HmkYomi = Btr.textNul(0, 45, 20);
}

// Quicksort by DispNo with both ends included; an empty group arrives as 1..0 and returns at once.
// The pivot is parked at high and swapped in where the scans meet. With 3, 1, 2 at positions 1 to
// 3 the pivot is 1; parking it gives 3, 2, 1, the scans meet at position 1, and the last swap
// leaves 1, 2, 3.
void CnvKakeibo::SubHmkSort(std::vector<OldHimoku>& a, int low, int high)
{
    if (low >= high) return;
    if (high == low + 1) {
        if (a[size_t(low)].DispNo > a[size_t(high)].DispNo)
            std::swap(a[size_t(low)], a[size_t(high)]);
        return;
    }
    const int mid = middle(low, high);
    const int16_t pivot = a[size_t(mid)].DispNo;
    std::swap(a[size_t(mid)], a[size_t(high)]);
    int i = low;
    int j = high;
    do {
        while (i <= high - 1 && a[size_t(i)].DispNo <= pivot) ++i;
        while (j >= i + 1 && a[size_t(j)].DispNo >= pivot) --j;
        if (i < j) std::swap(a[size_t(i)], a[size_t(j)]);
    } while (i < j);
    std::swap(a[size_t(i)], a[size_t(high)]);
    SubHmkSort(a, low, i - 1);
    SubHmkSort(a, i + 1, high);
}

// Converts one group of siblings and, depth first, what lies below them. The old codes choose the
// group in the old file; the new ones link the inserted rows. The whole group is read before any
// row is inserted, because the calls for children reuse the same key buffer and file position.
bool CnvKakeibo::cnvHimokuLevel(uint8_t type, uint8_t level, int16_t oldCd1, int16_t oldCd2,
                                int32_t newCd1, int32_t newCd2)
{
    Btr.BtrFileType = 6;
    Btr.BtrKeyNum = int16_t(level + 1);
    BtrAccess::clearKey(Btr.BtrKeyBuf);
    Btr.BtrKeyBuf[0] = type;
    Btr.BtrKeyBuf[1] = level;
    if (level == 1) BtrAccess::putKey16(Btr.BtrKeyBuf, 2, oldCd1);
    if (level == 2) {
        // In this key the middle code stands before the top one, the same order as in the record.
        BtrAccess::putKey16(Btr.BtrKeyBuf, 2, oldCd2);
        BtrAccess::putKey16(Btr.BtrKeyBuf, 4, oldCd1);
    }
    // Entry 0 is unused, so that the sort runs on positions 1..n.
    std::vector<OldHimoku> items(1);
    int16_t status = Btr.FncBtrGet(BtrAccess::kGetEqual, 0);
    while (status == 0) {
        OldHimoku item;
        SubOldHimokuRead(item);
        // Get next runs on in key order past the group, so the first record of another type, level
        // or parent ends it.
        if (item.HmkType != type || item.HmkLevel != level) break;
        if (level >= 1 && item.OldCd1 != oldCd1) break;
        if (level == 2 && item.OldCd2 != oldCd2) break;
        // An item without a display number takes its reading position: the third one read gets 3.
        if (item.DispNo == 0) item.DispNo = int16_t(items.size());
        items.push_back(item);
        status = Btr.FncBtrGet(BtrAccess::kGetNext, 0);
    }
    const int n = int(items.size()) - 1;
    SubHmkSort(items, 1, n);
    for (int k = 1; k <= n; ++k) {
        const OldHimoku& item = items[size_t(k)];
        // Codes run depth first: a top item with code 3 and two childless children takes up 3, 4
        // and 5, and the next top item gets 6.
        const int32_t code = ++m_count[type];
        SubHmkCnvSet(type, item, code);
        // The calls for children overwrite this shared record, so nothing after them may rely on
        // r.
        HimokuRecord& r = kakei().HimokuRec;
        r = HimokuRecord{};
        r.HmkType = type;
        r.HmkSeqCd = code;
        r.HmkLevel = level;
        // Codes 3, 4 and 5 nested on levels 0, 1 and 2 give the pairs (3, 0), (3, 4) and (3, 4);
        // HmkSeqCd tells the last two rows apart.
        r.HmkCd1 = level == 0 ? code : newCd1;
        r.HmkCd2 = level == 0 ? 0 : level == 1 ? code : newCd2;
        r.HmkNm = item.HmkNm;
        r.HmkYomi = item.HmkYomi;
        r.HmkTaniNm = item.HmkTaniNm;
        r.PackCd = item.PackCd;
        r.PullDays = item.PullDays;
        r.NoDelFlg = item.NoDelFlg;
        r.DispNo = item.DispNo;
        r.HideFlg = 0;
        if (!basIOHimoku::FncHimokuInsert()) return false;
        // A child that fails fails the item step too: a tree with a missing branch is not
        // a whole ledger.
        bool children = true;
        if (level == 0) children = cnvHimokuLevel(type, 1, item.OldCd1, item.OldCd2, code, 0);
        if (level == 1) children = cnvHimokuLevel(type, 2, item.OldCd1, item.OldCd2, newCd1, code);
        if (!children) return false;
    }
    return true;
}

// Moves the type 0 top items named 給与 and 賞与 to codes 1 and 2, which FncHimokuConvert keeps free.
// A name that is not found is skipped without failing.
bool CnvKakeibo::FncKyuyoHmkSet()
{
    bool ok = true;
    const std::pair<QString, int32_t> names[] = {{QStringLiteral("給与"), 1},
                                                 {QStringLiteral("賞与"), 2}};
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return false;
    for (const auto& [name, code] : names) {
        const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOHimoku::kTable,
                                     "WHERE HmkType=0 AND HmkLevel=0 AND HmkNm='" +
                                         common::basMoji::FncSqlQuote(name) + "'");
        if (h < 0) {
            ok = false;
            continue;
        }
        if (h == 0) continue;
        const int32_t old = db->GetData(h, QStringLiteral("HmkSeqCd"), 0).toInt();
        db->RcClose(h);
        HimokuRecord& r = kakei().HimokuRec;
        kakei().JokenOpe = QStringLiteral("=");
        r = HimokuRecord{};
        r.HmkType = 0;
        r.HmkSeqCd = old;
        r.HmkLevel = 0;
        // The condition is built while the record still holds the old code; built after the next
        // two lines it would look for the new one.
        const QString own = basIOHimoku::FncHimokuWhere(8);
        r.HmkSeqCd = code;
        r.HmkCd1 = code;
        ok = basIOHimoku::FncHimokuUpdate(own, 7) && ok;
        for (uint8_t level : {uint8_t(1), uint8_t(2)}) {
            r = HimokuRecord{};
            r.HmkType = 0;
            r.HmkLevel = level;
            r.HmkCd1 = old;
            const QString children = basIOHimoku::FncHimokuWhere(2);
            r.HmkCd1 = code;
            // No child is no failure: the update then changes nothing.
            ok = basIOHimoku::FncHimokuUpdate(children, 6) && ok;
        }
        auto& list = HmkCnvTable[0];
        if (int32_t(list.size()) <= std::max(old, code))
            list.resize(size_t(std::max(old, code)) + 1);
        // Had 給与 come in as 5, entry 5 is copied to 1 and the old codes at 5 are zeroed, so
        // lookups lead to 1. old must differ from code, or the clearing would wipe the entry just
        // placed.
        list[size_t(code)] = list[size_t(old)];
        list[size_t(old)].OldCd1 = list[size_t(old)].OldCd2 = list[size_t(old)].OldCd3 = 0;
    }
    return ok;
}

bool CnvKakeibo::FncFixHmkInsert()
{
    auto& list = HmkCnvTable[2];
    if (list.size() < 11) list.resize(11);
    for (int16_t code = 1; code <= 10; ++code) {
        basIOHimoku::SubHimokuClear();
        const QString name = QString::fromUtf16(kFixedItems[code - 1].name);
        const QString yomi = QString::fromUtf16(kFixedItems[code - 1].yomi);
        // Old and new code are equal here, so old references to the fixed items convert to the
        // same number. Lookups see these entries once FncHimokuConvert has set m_count[2] to 10.
        list[size_t(code)] = HmkCnvRec{code, 0, 0, name, yomi, 0};
        HimokuRecord& r = kakei().HimokuRec;
        r.HmkType = 2;
        r.HmkSeqCd = code;
        r.HmkCd1 = code;
        r.HmkCd2 = 0;
        r.HmkLevel = 0;
        r.HmkNm = name;
        r.HmkYomi = yomi;
        r.DispNo = code;
        if (!basIOHimoku::FncHimokuInsert()) return false;
    }
    return true;
}

void CnvKakeibo::fillFromTemplate()
{
    common::clsDBIO* def = kakei().DbHimokdef.get();
    for (uint8_t type : {uint8_t(0), uint8_t(1)}) {
        const auto& list = HmkCnvTable[type];
        const int32_t count = std::min<int32_t>(m_count[type], int32_t(list.size()) - 1);
        for (int32_t i = 1; i <= count; ++i) {
            const HmkCnvRec& e = list[size_t(i)];
            // An item that has a reading or a day count of its own is left as it is.
            if (e.HmkNm.isEmpty() || !e.HmkYomi.isEmpty() || e.PullDays != 0) continue;
            const int16_t h =
                def->RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 費目1"),
                            "WHERE HmkNm='" + common::basMoji::FncSqlQuote(e.HmkNm) + "'");
            if (h <= 0) continue;
            const QString yomi = def->GetData(h, QStringLiteral("HmkYomi"), QString()).toString();
            const int16_t days = int16_t(def->GetData(h, QStringLiteral("PullDays"), 0).toInt());
            def->RcClose(h);
            if (yomi.isEmpty() && days == 0) continue;
            // The update reaches the ledger's row alone; HmkCnvTable keeps its blank reading and
            // zero days.
            kakei().DbKakeiset->FncUpdateBound(
                basIOHimoku::kTable,
                {{QStringLiteral("HmkYomi"), yomi}, {QStringLiteral("PullDays"), int(days)}},
                QStringLiteral("HmkType=? AND HmkSeqCd=?"), {int(type), i});
        }
    }
}

bool CnvKakeibo::FncHimokuConvert(const QString& folder)
{
    SubHmkCnvClear();
    Btr.BtrFileType = 6;
    const int16_t status = Btr.FncBtrOpen(folder, QStringLiteral("himoku"), 0, 0);
    // A missing file does not end the step: the old rows are still cleared and the fixed items
    // inserted.
    if (status != 0 && status != BtrAccess::kFileNotFound) {
        Btr.FncBtrClose(0);
        return false;
    }
    if (!basIOHimoku::FncHimokuDeleteAll()) {
        Btr.FncBtrClose(0);
        return false;
    }
    // Codes 1 and 2 are held back for FncKyuyoHmkSet, so the first converted item of type 0 gets
    // 3.
    m_count[0] = 2;
    HmkCnvTable[0].resize(3);
    bool ok = cnvHimokuLevel(0, 0, 0, 0, 0, 0);
    ok = ok && FncKyuyoHmkSet();
    m_count[1] = 0;
    ok = ok && cnvHimokuLevel(1, 0, 0, 0, 0, 0);
    ok = ok && FncFixHmkInsert();
    // Counting on from 10 puts the converted children of fixed item 7 at 11 and up. Type 2 starts
    // at level 1 because its top items come from kFixedItems, not from the old file.
    m_count[2] = 10;
    ok = ok && cnvHimokuLevel(2, 1, 7, 0, 7, 0);
    Btr.BtrFileType = 6;
    Btr.FncBtrClose(0);
    if (!ok) return false;

    // Readings and use-by days the old items lack come from the item templates.
    const QString copy = kakei().KakeiFolder + basFileIO::kHimokdefFile;
    if (!basFileIO::FncCopyTemplate(basFileIO::kHimokdefFile, copy, true)) return false;
    // Without a template file the step still succeeds, and the blank readings stay blank.
    if (platform::dataroot::kindOf(platform::paths::resolve(copy)) !=
        platform::dataroot::Kind::File)
        return true;
    if (!basFileIO::FncOpenHimokdef()) return false;
    fillFromTemplate();
    // The database is closed before its copy is removed, since Windows may refuse to delete an
    // open file.
    basFileIO::SubCloseHimokdef();
    platform::dataroot::removeFile(platform::paths::resolve(copy));
    return true;
}

}  // namespace homeledger::basDbCnvKakeibo
