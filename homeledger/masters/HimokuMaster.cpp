/*
 * Reads and changes the item rows of the settings database, a tree of levels 0 to 2 kept in one
 * table. HmkCd1 and HmkCd2 hold a row's ancestors, and a level 0 or 1 row also holds its own code
 * in the field of its level, so one condition can pick a whole branch. In a Codes value, entry 0
 * is the item's own code and entries 1 and 2 mirror HmkCd1 and HmkCd2. Row lookups go through
 * readRows, field changes through update, and moving, hiding and reordering run in a transaction.
 */
#include "homeledger/masters/HimokuMaster.h"

#include <QStringList>
#include <algorithm>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"
#include "platform/dataroot/DataRoot.h"

namespace homeledger::HimokuMaster {

namespace {
using namespace ledgersql;

common::clsDBIO* setDb() { return kakei().DbKakeiset.get(); }

QString typeIs(uint8_t type) { return "HmkType=" + num(type); }

// Reads every row of the condition (without "WHERE") in table order. The shared record buffer
// is left as it was.
std::vector<HimokuRecord> readRows(const QString& condition, bool* failed = nullptr)
{
    std::vector<HimokuRecord> rows;
    if (failed) *failed = false;
    common::clsDBIO* db = setDb();
    if (!db) {
        if (failed) *failed = true;
        return rows;
    }
    const HimokuRecord saved = kakei().HimokuRec;
    // A negative handle counts as a failure, while 0 gives an empty list without setting failed.
    const int16_t h =
        db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOHimoku::kTable, "WHERE " + condition);
    if (h < 0 && failed) *failed = true;
    if (h > 0) {
        basIOHimoku::SubHimokuFirst(h, 0);
        do {
            rows.push_back(kakei().HimokuRec);
        } while (basIOHimoku::FncHimokuNext(h, 0));
        db->RcClose(h);
    }
    kakei().HimokuRec = saved;
    return rows;
}

// The condition of an item's subtree (the item included) by its level.
QString subtreeCondition(uint8_t type, int16_t level, const Codes& codes)
{
    if (level == 0) return typeIs(type) + " AND HmkCd1=" + num(codes[1]);
    if (level == 1) {
        // For item 5 under top item 2 this asks for HmkCd1=2 and HmkCd2=5, which the item and its
        // level 2 rows share.
        return typeIs(type) + " AND HmkLevel>=1 AND HmkCd1=" + num(codes[1]) +
               " AND HmkCd2=" + num(codes[2]);
    }
    return typeIs(type) + " AND HmkLevel=2 AND HmkSeqCd=" + num(codes[0]);
}

// Selects direct children, a negative level standing for the root above the top items. Unlike
// subtreeCondition, it takes the parent's own code from codes[0]. Level 2 items have no children
// and give an empty string, which callers must test before building a WHERE.
QString childCondition(uint8_t type, int16_t level, const Codes& codes)
{
    if (level < 0) return typeIs(type) + " AND HmkLevel=0";
    if (level == 0) return typeIs(type) + " AND HmkLevel=1 AND HmkCd1=" + num(codes[0]);
    if (level == 1) {
        return typeIs(type) + " AND HmkLevel=2 AND HmkCd1=" + num(codes[1]) +
               " AND HmkCd2=" + num(codes[0]);
    }
    return QString();
}

bool update(const QList<common::SqlAssignment>& set, const QString& condition)
{
    // Counts down to one forced failure: at 2, the first update goes through and leaves 1, the
    // second returns false without writing and leaves 0, which turns it off.
    int16_t& fault = kakei().HimokuWriteFault;
    if (fault > 0 && --fault == 0) return false;
    return setDb() && setDb()->FncUpdateBound(basIOHimoku::kTable, set, condition);
}

int32_t count(common::clsDBIO* db, const QString& table, const QString& condition)
{
    // -1 stands for no database, so that a caller can tell it from 0 matching rows.
    return db ? db->GetRcCount(table, condition) : -1;
}

}  // namespace

std::vector<HimokuRecord> FncLevelRows(uint8_t type, int16_t level, int32_t cd1, int32_t cd2,
                                       bool withHidden)
{
    QString condition = typeIs(type) + " AND HmkLevel=" + num(level);
    if (level >= 1) condition += " AND HmkCd1=" + num(cd1);
    if (level == 2) condition += " AND HmkCd2=" + num(cd2);
    if (!withHidden) condition += QStringLiteral(" AND HideFlg=0");
    if (kakei().FelicaFlg == 0 && type <= 1) condition += QStringLiteral(" AND NoDelFlg=0");
    std::vector<HimokuRecord> rows = readRows(condition);
    // A DispNo of 0 means no order was given, so the row's 1-based place in the table stands in.
    // Rows with DispNo 0, 1 and 0 get keys 1, 1 and 3, and the stable sort keeps the first two in
    // table order.
    std::vector<std::pair<int32_t, size_t>> keys;
    for (size_t i = 0; i < rows.size(); ++i)
        keys.emplace_back(rows[i].DispNo != 0 ? rows[i].DispNo : int32_t(i + 1), i);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<HimokuRecord> sorted;
    sorted.reserve(rows.size());
    for (const auto& k : keys) sorted.push_back(rows[k.second]);
    return sorted;
}

// Type 1 item 5 gives a15, its child 12 gives a15b12 and that one's child 30 gives a15b12c30.
QString FncNodeKey(const QString& parentKey, const HimokuRecord& row)
{
    if (row.HmkLevel == 0)
        return "a" + QString::number(row.HmkType) + QString::number(row.HmkSeqCd);
    return parentKey + (row.HmkLevel == 1 ? "b" : "c") + QString::number(row.HmkSeqCd);
}

bool FncGet(uint8_t type, int32_t seq, HimokuRecord& row)
{
    const std::vector<HimokuRecord> rows = readRows(typeIs(type) + " AND HmkSeqCd=" + num(seq));
    if (rows.empty()) return false;
    row = rows.front();
    return true;
}

// Names are compared across types. A row is passed over as the item's own when both type and code
// match; with ownSeq 0 any match counts.
bool FncSameName(const QString& name, uint8_t type, int32_t ownSeq)
{
    for (const HimokuRecord& r : readRows("HmkNm=" + text(name))) {
        if (ownSeq == 0 || r.HmkType != type || r.HmkSeqCd != ownSeq) return true;
    }
    return false;
}

bool FncCodeTaken(uint8_t type, int32_t seq)
{
    return count(setDb(), basIOHimoku::kTable, typeIs(type) + " AND HmkSeqCd=" + num(seq)) > 0;
}

int32_t FncNewSeq(uint8_t type) { return basIOHimoku::FncNewHmkSeqCd(type); }

int32_t FncNextDispNo(uint8_t type, int16_t parentLevel, const Codes& parentCodes)
{
    const QString condition = childCondition(type, parentLevel, parentCodes);
    if (condition.isEmpty()) return 1;
    const int32_t next =
        basFileIO::FncNewCode("DispNo", basIOHimoku::kTable, " WHERE " + condition);
    return next <= 0 ? 1 : next;
}

bool FncHasChildren(uint8_t type, int16_t level, const Codes& codes)
{
    const QString condition = childCondition(type, level, codes);
    return !condition.isEmpty() && count(setDb(), basIOHimoku::kTable, condition) > 0;
}

// Level 2 rows carry the top item's code in HmkCd1, so one count reaches them past the middle
// level.
bool FncHasGrandChildren(uint8_t type, int16_t level, const Codes& codes)
{
    if (level != 0) return false;
    return count(setDb(), basIOHimoku::kTable,
                 typeIs(type) + " AND HmkLevel=2 AND HmkCd1=" + num(codes[0])) > 0;
}

// FncHimokuInsert takes its values from the shared record, so row is lent to it for the call and
// the old contents are put back either way.
bool FncInsert(const HimokuRecord& row)
{
    const HimokuRecord saved = kakei().HimokuRec;
    kakei().HimokuRec = row;
    const bool ok = basIOHimoku::FncHimokuInsert();
    kakei().HimokuRec = saved;
    return ok;
}

bool FncReplace(uint8_t type, int32_t seq, const QString& name, const QString& yomi,
                const QString& tani, int16_t packCd, int16_t pullDays)
{
    return update({assign("HmkNm", btext(name)), assign("HmkYomi", btext(yomi)),
                   assign("HmkTaniNm", btext(tani)), assign("PackCd", bnum(packCd)),
                   assign("PullDays", bnum(pullDays))},
                  typeIs(type) + " AND HmkSeqCd=" + num(seq));
}

bool FncRename(uint8_t type, int32_t seq, int16_t level, const QString& name, const QString& yomi)
{
    return update({assign("HmkNm", btext(name)), assign("HmkYomi", btext(yomi))},
                  typeIs(type) + " AND HmkSeqCd=" + num(seq) + " AND HmkLevel=" + num(level));
}

// Item 7 moved under top item 3 gets level 1, HmkCd1 3 and HmkCd2 7, and its child 9 gets level 2
// with the same two codes. Direct children follow but rows below them do not, so
// FncHasGrandChildren has to be asked beforehand.
bool FncMove(uint8_t type, int16_t targetLevel, const Codes& target, int16_t movedLevel,
             const Codes& moved, int32_t dispNo)
{
    if (!setDb()) return false;
    common::TransactionGuard tx(*setDb());
    if (!tx.ok()) return false;
    std::vector<int32_t> children;
    if (movedLevel == 0 || movedLevel == 1) {
        QString condition =
            typeIs(type) + " AND HmkLevel=" + num(movedLevel + 1) + " AND HmkCd1=" + num(moved[1]);
        if (movedLevel == 1) condition += " AND HmkCd2=" + num(moved[2]);
        bool failed = false;
        for (const HimokuRecord& r : readRows(condition, &failed)) children.push_back(r.HmkSeqCd);
        // A failed read would look like an item without children and leave them at the old place,
        // so the move stops before its first write.
        if (failed) return false;
    }
    // A targetLevel of -1 is the root and makes the item a top item, with its own code in HmkCd1.
    const int16_t level = int16_t(targetLevel + 1);
    int32_t cd1 = 0;
    int32_t cd2 = 0;
    if (level == 0) {
        cd1 = moved[0];
    } else if (level == 1) {
        cd1 = target[0];
        cd2 = moved[0];
    } else {
        cd1 = target[1];
        cd2 = target[0];
    }
    if (!update({assign("HmkLevel", bnum(level)), assign("HmkCd1", bnum(cd1)),
                 assign("HmkCd2", bnum(cd2)), assign("DispNo", bnum(dispNo))},
                typeIs(type) + " AND HmkSeqCd=" + num(moved[0]))) {
        return false;
    }
    // Under a new top item the children become level 1 and hold their own code in HmkCd2: child 9
    // of item 7 gets 7 and 9.
    const int16_t childLevel = int16_t(targetLevel + 2);
    for (int32_t c : children) {
        if (!update({assign("HmkLevel", bnum(childLevel)), assign("HmkCd1", bnum(cd1)),
                     assign("HmkCd2", bnum(childLevel == 1 ? c : cd2))},
                    typeIs(type) + " AND HmkSeqCd=" + num(c))) {
            return false;
        }
    }
    return tx.commit();
}

// The flag goes to the whole branch, so showing a parent again also shows children that were
// hidden on their own.
bool FncSetHidden(uint8_t type, int16_t level, const Codes& codes, bool hidden)
{
    if (!setDb()) return false;
    common::TransactionGuard tx(*setDb());
    if (!tx.ok()) return false;
    if (!update({assign("HideFlg", bnum(hidden ? 1 : 0))}, subtreeCondition(type, level, codes)))
        return false;
    return tx.commit();
}

bool FncSaveOrder(uint8_t type, const std::vector<int32_t>& seqs)
{
    if (!setDb()) return false;
    common::TransactionGuard tx(*setDb());
    if (!tx.ok()) return false;
    // Numbering starts at 1 because FncLevelRows reads 0 as no order: codes 8, 3 and 5 get 1, 2
    // and 3.
    int32_t dispNo = 0;
    for (int32_t seq : seqs) {
        ++dispNo;
        if (!update({assign("DispNo", bnum(dispNo))}, typeIs(type) + " AND HmkSeqCd=" + num(seq)))
            return false;
    }
    return tx.commit();
}

bool FncDelete(uint8_t type, int16_t level, const Codes& codes)
{
    return setDb() && setDb()->DbDelete(basIOHimoku::kTable, subtreeCondition(type, level, codes));
}

std::vector<int32_t> FncSubtreeCodes(uint8_t type, int16_t level, const Codes& codes)
{
    // The item's own code leads and is skipped among the rows read, so the list is not empty and
    // holds it once.
    std::vector<int32_t> seqs{codes[0]};
    if (level == 2) return seqs;
    for (const HimokuRecord& r : readRows(subtreeCondition(type, level, codes))) {
        if (r.HmkSeqCd != codes[0]) seqs.push_back(r.HmkSeqCd);
    }
    return seqs;
}

std::vector<int> FncKakeiFileYears()
{
    const std::vector<int16_t> found = basFileIO::FncKakeiFileYears(kakei().KakeiFolder);
    return std::vector<int>(found.begin(), found.end());
}

// Goes through the year files until one uses the item or something below it, or cannot be counted.
// Unused needs a count of 0 from each of them.
UseResult FncHimokuUseCheck(uint8_t type, int16_t level, const Codes& codes, QString* unreadable)
{
    const std::vector<int32_t> seqs = FncSubtreeCodes(type, level, codes);
    QStringList list;
    for (int32_t s : seqs) list << num(s);
    const QString condition =
        typeIs(type) + " AND HmkSeqCd IN (" + list.join(QLatin1Char(',')) + ")";
    const QStringList files =
        platform::dataroot::names(kakei().KakeiFolder, platform::dataroot::Kind::File);
    for (int year : FncKakeiFileYears()) {
        const QString wanted = basFileIO::FncKakeiDataFileName(year);
        // The folder's own spelling is opened, since its case may differ from the built name.
        QString file = wanted;
        for (const QString& n : files)
            if (n.compare(wanted, Qt::CaseInsensitive) == 0) file = n;
        // Stays -1 when the file cannot be opened, which is then handled like a failed count.
        int32_t n = -1;
        if (year == kakei().CurDataYear && kakei().DbKakeiData) {
            n = count(kakei().DbKakeiData.get(), QStringLiteral("出納帳"), condition);
        } else {
            common::clsDBIO db;
            if (db.DbOpen(kakei().KakeiFolder, file)) {
                n = count(&db, QStringLiteral("出納帳"), condition);
                db.DbClose();
            }
        }
        if (n < 0) {
            if (unreadable) *unreadable = file;
            return UseResult::Unreadable;
        }
        if (n > 0) return UseResult::Used;
    }
    return UseResult::Unused;
}

bool FncCreditExists(const QString& cardName)
{
    return count(setDb(), QStringLiteral("クレジットカード"), "CreditNm=" + text(cardName)) > 0;
}

}  // namespace homeledger::HimokuMaster
