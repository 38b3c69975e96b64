/*
 * Loads, saves, deletes and steps through foods whose data is spread over seven tables, tied
 * together by kind, code and shape. FncLoad gathers the rows into one FoodData; FncSave and
 * FncDelete work on the same tables inside one transaction and roll it back at the first failure,
 * so no food is left half written. The key helpers give every table the same stored form of the
 * code. The free functions read their lists from Set.mdb over connections of their own, while the
 * store works on the connection passed to its constructor.
 */
#include "recipebook/foodcard/FoodCardStore.h"

#include <QDate>
#include <QList>
#include <QVariant>
#include <QVariantList>
#include <algorithm>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "common/text/basMoji.h"

namespace recipebook::foodcard {

namespace {

// The tables that hold parts of a food. tables() lists them in this order, and FncDelete goes
// through them in it.
const QString kMaster = QStringLiteral("S_食品マスタ");
const QString kSub = QStringLiteral("S_食品サブマスタ");
const QString kValues = QStringLiteral("S_栄養成分値");
const QString kBunrui = QStringLiteral("S_食品分類");
const QString kKanzan = QStringLiteral("S_換算値");
const QString kKensaku = QStringLiteral("S_食品検索");
const QString kKousei = QStringLiteral("S_食品成分構成");

// Condition that picks a food's rows in any of its tables. Kind 1, code "06153  " and shape 2 give
// ShKubun=1 AND ShCd='06153' AND ShKeijyoCd=2. The code becomes part of the SQL text, so it has to
// be quoted here.
QString keyWhere(const FoodKey& k)
{
    return QStringLiteral("ShKubun=%1 AND ShCd='%2' AND ShKeijyoCd=%3")
        .arg(k.kubun)
        .arg(common::FncSqlQuote(FncStoredCode(k.cd)))
        .arg(k.keijyo);
}

// The same key as the first three values of an insert. The inserts name no columns, so the values
// must follow the table's column order. They are bound and not pasted into the SQL, so the code
// must not be quoted here.
QVariantList keyValues(const FoodKey& k)
{
    return {int(k.kubun), FncStoredCode(k.cd), int(k.keijyo)};
}

// Fills the failure record if the caller wants one, and returns false so that a method can report
// and leave in one statement. The operations used here are 0 for an insert, 1 for an update and 3
// for a delete.
bool fail(FoodFailure* f, const QString& table, uint8_t op)
{
    if (f) {
        f->table = table;
        f->operation = op;
    }
    return false;
}

}  // namespace

// Builds the card's form of a code: group "1", number "88" and sub "a" give "01088a" and one
// blank. An empty group or number adds nothing, not zeros, so the result can be shorter. The
// widths are minimums: a longer number is not cut.
QString FncMakeCode(const QString& group, const QString& number, const QString& sub)
{
    const auto fmt = [](const QString& t, int width) {
        if (t.trimmed().isEmpty()) return QString();
        return QStringLiteral("%1").arg(t.trimmed().toInt(), width, 10, QLatin1Char('0'));
    };
    const QString s = sub.trimmed();
    // The padding is measured with FncLenB and not by characters. For a sub part longer than 2 the
    // difference is negative, and no blank is added.
    const int pad = 2 - common::basMoji::FncLenB(s);
    return fmt(group, 2) + fmt(number, 3) + s + QString(pad > 0 ? pad : 0, QLatin1Char(' '));
}

// Drops blanks at the end only. The card pads its codes and the tables are searched without that
// padding, so a code has to pass through here before it is compared or stored.
QString FncStoredCode(const QString& cardCode)
{
    QString c = cardCode;
    while (c.endsWith(QLatin1Char(' '))) c.chop(1);
    return c;
}

// The third field of an entry is true unless the memo is exactly "NO", which is also the default
// for a missing memo. An empty list can mean that Set.mdb did not open as well as that it has no
// such rows.
std::vector<Collection> FncCollections(const QString& folder)
{
    std::vector<Collection> list;
    common::clsDBIO set;
    if (!set.DbOpen(folder, QStringLiteral("Set.mdb"))) return list;
    const int16_t h =
        set.RcOpen(QStringLiteral("SELECT StNm, StDispNo, StMemo"), QStringLiteral("FROM 項目設定"),
                   QStringLiteral("WHERE Stkubun=1 AND StTitleNm='食品集' ORDER BY StDispNo"));
    // A handle of 1 or more already stands on the first row, so the loop reads before it moves on.
    // Only such a handle is closed.
    if (h >= 1) {
        do {
            list.push_back(
                {set.GetData(h, QStringLiteral("StNm"), QString()).toString(),
                 set.GetData(h, QStringLiteral("StDispNo"), 0).toInt(),
                 set.GetData(h, QStringLiteral("StMemo"), QStringLiteral("NO")).toString() !=
                     QStringLiteral("NO")});
        } while (set.RCNext(h));
        set.RcClose(h);
    }
    set.DbClose();
    return list;
}

// Pairs of group number and name in display order. The number is the one FncGroupName takes to
// find a single name again.
std::vector<std::pair<int, QString>> FncGroups(const QString& folder)
{
    std::vector<std::pair<int, QString>> list;
    common::clsDBIO set;
    if (!set.DbOpen(folder, QStringLiteral("Set.mdb"))) return list;
    const int16_t h =
        set.RcOpen(QStringLiteral("SELECT StNm, StDispNo"), QStringLiteral("FROM 項目設定"),
                   QStringLiteral("WHERE Stkubun=1 AND StTitleNm='食品群' ORDER BY StDispNo"));
    if (h >= 1) {
        do {
            list.emplace_back(set.GetData(h, QStringLiteral("StDispNo"), 0).toInt(),
                              set.GetData(h, QStringLiteral("StNm"), QString()).toString());
        } while (set.RCNext(h));
        set.RcClose(h);
    }
    set.DbClose();
    return list;
}

// A group below 1 returns before Set.mdb is opened. An unknown group and a database that does not
// open give an empty name too.
QString FncGroupName(const QString& folder, int group)
{
    QString name;
    common::clsDBIO set;
    if (group < 1 || !set.DbOpen(folder, QStringLiteral("Set.mdb"))) return name;
    const int16_t h = set.RcOpen(
        QStringLiteral("SELECT StNm"), QStringLiteral("FROM 項目設定"),
        QStringLiteral("WHERE Stkubun=1 AND StTitleNm='食品群' AND StDispNo=%1").arg(group));
    if (h >= 1) {
        name = set.GetData(h, QStringLiteral("StNm"), QString()).toString();
        set.RcClose(h);
    }
    set.DbClose();
    return name;
}

// The order matters to FncDelete, which also names the first entry as the table when its commit
// fails.
const std::array<QString, 7>& FoodCardStore::tables()
{
    static const std::array<QString, 7> t{kMaster, kSub,     kValues, kBunrui,
                                          kKanzan, kKensaku, kKousei};
    return t;
}

FoodCardStore::FoodCardStore(common::clsDBIO& shoku) : m_db(shoku) {}

// Writes storedNm1 only when a row is found, so the caller's text survives a miss. A failed read
// looks the same as a missing food.
bool FoodCardStore::FncMasterExists(const FoodKey& key, QString* storedNm1) const
{
    const int16_t h = m_db.RcOpen(QStringLiteral("SELECT ShNm1"), QStringLiteral("FROM ") + kMaster,
                                  QStringLiteral("WHERE ") + keyWhere(key));
    if (h < 1) return false;
    if (storedNm1) *storedNm1 = m_db.GetData(h, QStringLiteral("ShNm1"), QString()).toString();
    m_db.RcClose(h);
    return true;
}

// True when the same kind and code is stored with a lower shape code: shape 2 of a food is a
// further shape once its shape 0 exists. Shape 0 itself has no lower one unless negative codes are
// stored.
bool FoodCardStore::FncIsFurtherShape(const FoodKey& key) const
{
    const QString condition = QStringLiteral("ShKubun=%1 AND ShCd='%2' AND ShKeijyoCd<%3")
                                  .arg(key.kubun)
                                  .arg(common::FncSqlQuote(FncStoredCode(key.cd)))
                                  .arg(key.keijyo);
    return m_db.GetRcCount(kMaster, condition) > 0;
}

// An empty result means no master row or a failed read, and readFailed tells the two apart. Once
// the master is found, a failed read of another table does not stop the load: its fields keep
// their defaults and readFailed is set. A caller must look at it before saving such data back, or
// the gaps would replace what is stored.
std::optional<FoodData> FoodCardStore::FncLoad(const FoodKey& key, bool* readFailed) const
{
    bool failed = false;
    const QString where = QStringLiteral("WHERE ") + keyWhere(key);
    FoodData d;
    int16_t h = m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kMaster, where);
    // 0 means that no row matched, a negative handle that the read failed.
    if (h < 1) {
        if (readFailed) *readFailed = h < 0;
        return std::nullopt;
    }
    // Refers to h itself and not to a copy, so it reads the master row only until h is reused for
    // the next table.
    const auto text = [&](const char* col) {
        return m_db.GetData(h, QString::fromLatin1(col), QString()).toString();
    };
    d.nm1 = text("ShNm1");
    d.nm2 = text("ShNm2");
    d.yomi1 = text("ShYomi1");
    d.yomi2 = text("ShYomi2");
    d.snm = text("ShSnm");
    d.snmSub = text("ShSnmSub");
    d.bnm = text("ShBnm");
    d.year = int16_t(m_db.GetData(h, QStringLiteral("ShYear"), 0).toInt());
    d.update = m_db.GetData(h, QStringLiteral("ShUpdate"), 0).toInt();
    d.dispFlg = uint8_t(m_db.GetData(h, QStringLiteral("ShDispFlg"), 0).toInt());
    d.useFlg = uint8_t(m_db.GetData(h, QStringLiteral("ShUseFlg"), 0).toInt());
    m_db.RcClose(h);

    h = m_db.RcOpen(QStringLiteral("SELECT ShSrchFlg"), QStringLiteral("FROM ") + kSub, where);
    failed |= h < 0;
    if (h >= 1) {
        // A stored 2 is kept; any other number, and a missing value, becomes 1.
        d.srchFlg = uint8_t(m_db.GetData(h, QStringLiteral("ShSrchFlg"), 1).toInt()) == 2 ? 2 : 1;
        m_db.RcClose(h);
    }
    h = m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kValues, where);
    failed |= h < 0;
    if (h >= 1) {
        do {
            const int item = m_db.GetData(h, QStringLiteral("ShItemCd"), 0).toInt();
            // A row number outside 1 to 5 would give an index outside the card's 50 values. In a
            // do-while loop continue goes to the condition, so RCNext still moves on to the next
            // row.
            if (item < 1 || item > 5) continue;
            d.hasValueRows = true;
            // Five rows of ten columns become one list counted from 1: row 3, column 4 is element
            // 24, and row 5, column 10 is element 50.
            for (int i = 1; i <= 10; ++i)
                d.values[size_t(10 * (item - 1) + i)] =
                    m_db.GetData(h, QStringLiteral("ShSeibun(%1)").arg(i), 0).toFloat();
        } while (m_db.RCNext(h));
        m_db.RcClose(h);
    }
    // Takes only the rows marked 3, the mark FncSave writes, in the order of the running number it
    // gives them.
    h = m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kBunrui,
                    where + QStringLiteral(" AND ShGunKubun=3 ORDER BY ShGroupNo"));
    failed |= h < 0;
    if (h >= 1) {
        do {
            BunruiRow r;
            r.cd1 = uint8_t(m_db.GetData(h, QStringLiteral("ShGunBunruiCd1"), 0).toInt());
            r.cd2 = uint8_t(m_db.GetData(h, QStringLiteral("ShGunBunruiCd2"), 0).toInt());
            r.rate = m_db.GetData(h, QStringLiteral("ShRate"), 0).toFloat();
            r.kanzanRate = m_db.GetData(h, QStringLiteral("ShKanzanRate"), 0).toFloat();
            d.bunrui.push_back(r);
        } while (m_db.RCNext(h));
        m_db.RcClose(h);
    }
    h = m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kKanzan,
                    where + QStringLiteral(" ORDER BY ShKanzanNo"));
    failed |= h < 0;
    if (h >= 1) {
        do {
            KanzanRow r;
            // A row without its unit names no conversion: it is left out.
            r.taniCd = int16_t(m_db.GetData(h, QStringLiteral("ShTaniCd"), -1).toInt());
            r.gram = m_db.GetData(h, QStringLiteral("ShKanzanGram"), 0).toFloat();
            if (r.taniCd != -1) d.kanzan.push_back(r);
        } while (m_db.RCNext(h));
        m_db.RcClose(h);
    }
    h = m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kKensaku,
                    where + QStringLiteral(" AND ShKeyType=1"));
    failed |= h < 0;
    if (h >= 1) {
        d.hasKeyRow = true;
        // The columns count from 1 and the array from 0, so ShKeyFlg(1) goes to element 0.
        // Anything but 1 is read as not set.
        for (int i = 1; i <= 10; ++i)
            d.keyFlg[size_t(i - 1)] =
                m_db.GetData(h, QStringLiteral("ShKeyFlg(%1)").arg(i), 0).toInt() == 1 ? 1 : 0;
        m_db.RcClose(h);
    }
    // A food without a row here keeps the default ratios. FncSave removes the row when all three
    // are 0, so a missing row is a normal state and not a failure.
    h = m_db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kKousei, where);
    failed |= h < 0;
    if (h >= 1) {
        d.ratios = {m_db.GetData(h, QStringLiteral("ShAniProtein"), 0).toFloat(),
                    m_db.GetData(h, QStringLiteral("ShAniFat"), 0).toFloat(),
                    m_db.GetData(h, QStringLiteral("ShGreen"), 0).toFloat()};
        m_db.RcClose(h);
    }
    if (readFailed) *readFailed = failed;
    return d;
}

// Mode 0 saves a new food: a row already stored under the key in steps 1 to 6 ends the save as a
// duplicate. Any other mode overwrites. writeMaster matters only when there is no master row: if
// it is false, the other tables are written without one. An existing master row is updated
// whatever its value.
bool FoodCardStore::FncSave(int mode, const FoodKey& key, const FoodData& d, bool writeMaster,
                            FoodFailure* failure)
{
    const QString where = keyWhere(key);
    const QVariantList kv = keyValues(key);
    const bool asNew = mode == 0;
    m_db.DBBeginTrans();
    // Every way out after DBBeginTrans, other than success, goes through stop or dup. A plain
    // return would leave the transaction open, and later statements would become part of it.
    const auto stop = [&](const QString& table, uint8_t op) {
        m_db.DBRollbackTrans();
        return fail(failure, table, op);
    };
    // masterDup tells the caller whether the food itself exists or only rows in another table
    // under the same key. No operation is set, since nothing was tried on the table.
    const auto dup = [&](const QString& table, bool master) {
        m_db.DBRollbackTrans();
        if (failure) {
            failure->table = table;
            failure->duplicate = true;
            failure->masterDup = master;
        }
        return false;
    };
    const auto count = [&](const QString& table, const QString& w) {
        return m_db.GetRcCount(table, w) > 0;
    };
    // Stored as one number, year times 10000 plus month times 100 plus day, so a later day is a
    // larger number.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
    const int32_t update = today.toInt();

    // 1. Master.
    if (count(kMaster, where)) {
        if (asNew) return dup(kMaster, true);
        // Kept apart from the other columns because the shapes get exactly these when the food
        // itself is saved.
        const QList<common::SqlAssignment> names{
            {QStringLiteral("ShNm1"), d.nm1},     {QStringLiteral("ShNm2"), d.nm2},
            {QStringLiteral("ShYomi1"), d.yomi1}, {QStringLiteral("ShYomi2"), d.yomi2},
            {QStringLiteral("ShSnm"), d.snm},     {QStringLiteral("ShSnmSub"), d.snmSub}};
        QList<common::SqlAssignment> all = names;
        all << common::SqlAssignment{QStringLiteral("ShBnm"), d.bnm}
            << common::SqlAssignment{QStringLiteral("ShYear"), int(d.year)}
            << common::SqlAssignment{QStringLiteral("ShUpdate"), update}
            << common::SqlAssignment{QStringLiteral("ShDispFlg"), int(d.dispFlg)}
            << common::SqlAssignment{QStringLiteral("ShUseFlg"), int(d.useFlg)};
        if (!m_db.FncUpdateBound(kMaster, all, where)) return stop(kMaster, 1);
        // Works in one direction: saving shape 0 renames all shapes of the food, while saving
        // shape 2 changes neither shape 0 nor its siblings.
        if (key.keijyo == 0) {
            // The shapes of a food follow its names; their brand, year and flags stay.
            QList<common::SqlAssignment> shapes = names;
            shapes << common::SqlAssignment{QStringLiteral("ShUpdate"), update};
            if (!m_db.FncUpdateBound(kMaster, shapes,
                                     QStringLiteral("ShKubun=? AND ShCd=? AND ShKeijyoCd<>0"),
                                     {int(key.kubun), FncStoredCode(key.cd)}))
                return stop(kMaster, 1);
        }
    } else if (writeMaster) {
        QVariantList v = kv;
        // The values stand in the table's column order behind the key. The literal zeros hold the
        // places of columns for which the card has no value, so none may be dropped or moved.
        v << d.nm1 << d.nm2 << d.yomi1 << d.yomi2 << d.snm << d.snmSub << d.bnm << int(d.year)
          << update << int(d.dispFlg) << 0 << 0 << int(d.useFlg) << 0;
        if (!m_db.FncInsertBound(kMaster, {}, v)) return stop(kMaster, 0);
    }
    // 2. Sub-master.
    if (count(kSub, where)) {
        if (asNew) return dup(kSub, false);
        if (!m_db.FncUpdateBound(kSub, {{QStringLiteral("ShSrchFlg"), int(d.srchFlg)}}, where))
            return stop(kSub, 1);
    } else {
        QVariantList v = kv;
        v << 0 << int(d.srchFlg) << 0 << 0 << 0;
        if (!m_db.FncInsertBound(kSub, {}, v)) return stop(kSub, 0);
    }
    // 3. Values: an overwrite changes only the values the card shows and adds a missing row
    // with the shown values (others 0), so stored values the card never showed are kept.
    const bool anyValueRow = count(kValues, where);
    if (anyValueRow && asNew) return dup(kValues, false);
    for (int item = 1; item <= 5; ++item) {
        const QString rowWhere = where + QStringLiteral(" AND ShItemCd=%1").arg(item);
        if (anyValueRow && count(kValues, rowWhere)) {
            QList<common::SqlAssignment> set;
            for (int i = 1; i <= 10; ++i) {
                const size_t idx = size_t(10 * (item - 1) + i);
                // Row 2, column 3 is element 13 of the card. The column name contains parentheses,
                // hence the square brackets around it in the update.
                if (d.shown[idx])
                    set << common::SqlAssignment{QStringLiteral("[ShSeibun(%1)]").arg(i),
                                                 double(d.values[idx])};
            }
            // A row of which the card showed nothing has an empty list and is left as it is, since
            // an update needs at least one column.
            if (!set.isEmpty() && !m_db.FncUpdateBound(kValues, set, rowWhere))
                return stop(kValues, 1);
        } else {
            QVariantList v = kv;
            v << item;
            for (int i = 1; i <= 10; ++i) v << double(d.values[size_t(10 * (item - 1) + i)]);
            if (!m_db.FncInsertBound(kValues, {}, v)) return stop(kValues, 0);
        }
    }
    // 4. Group shares and 5. conversions: replaced as a whole.
    if (count(kBunrui, where)) {
        if (asNew) return dup(kBunrui, false);
        if (!m_db.DbDelete(kBunrui, where)) return stop(kBunrui, 3);
    }
    int no = 0;
    for (const BunruiRow& r : d.bunrui) {
        // Skipped before the number is raised, so the running numbers have no gap: first codes 3,
        // 0 and 5 are stored as rows 1 and 2.
        if (r.cd1 == 0) continue;
        QVariantList v = kv;
        // The fixed 3 is the mark FncLoad filters by; with another value the rows would not be
        // read back.
        v << ++no << 3 << int(r.cd1) << int(r.cd2) << double(r.rate) << double(r.kanzanRate);
        if (!m_db.FncInsertBound(kBunrui, {}, v)) return stop(kBunrui, 0);
    }
    if (count(kKanzan, where)) {
        if (asNew) return dup(kKanzan, false);
        if (!m_db.DbDelete(kKanzan, where)) return stop(kKanzan, 3);
    }
    // Conversions have their own numbering, which starts at 1 again.
    no = 0;
    for (const KanzanRow& r : d.kanzan) {
        // Unit 0 counts as an unused line of the card and takes no number.
        if (r.taniCd == 0) continue;
        QVariantList v = kv;
        v << ++no << int(r.taniCd) << double(r.gram);
        if (!m_db.FncInsertBound(kKanzan, {}, v)) return stop(kKanzan, 0);
    }
    // 6. Search flags.
    bool anyFlag = false;
    // A row is kept only while at least one flag is set. An existing row is updated, or deleted
    // when no flag is left; a missing one is inserted only if there is a flag to store.
    for (uint8_t f : d.keyFlg) anyFlag |= f == 1;
    const QString keyWhere1 = where + QStringLiteral(" AND ShKeyType=1");
    if (count(kKensaku, keyWhere1)) {
        if (asNew) return dup(kKensaku, false);
        if (anyFlag) {
            QList<common::SqlAssignment> set;
            for (int i = 1; i <= 10; ++i)
                set << common::SqlAssignment{QStringLiteral("[ShKeyFlg(%1)]").arg(i),
                                             int(d.keyFlg[size_t(i - 1)])};
            if (!m_db.FncUpdateBound(kKensaku, set, keyWhere1)) return stop(kKensaku, 1);
        } else if (!m_db.DbDelete(kKensaku, where)) {
            return stop(kKensaku, 3);
        }
    } else if (anyFlag) {
        QVariantList v = kv;
        // The key type 1, which FncLoad and the count above ask for.
        v << 1;
        for (uint8_t f : d.keyFlg) v << int(f);
        if (!m_db.FncInsertBound(kKensaku, {}, v)) return stop(kKensaku, 0);
    }
    // 7. Composition ratios.
    const bool allZero = d.ratios[0] == 0 && d.ratios[1] == 0 && d.ratios[2] == 0;
    if (count(kKousei, where)) {
        if (allZero) {
            if (!m_db.DbDelete(kKousei, where)) return stop(kKousei, 3);
        } else if (!m_db.FncUpdateBound(kKousei,
                                        {{QStringLiteral("ShAniProtein"), double(d.ratios[0])},
                                         {QStringLiteral("ShAniFat"), double(d.ratios[1])},
                                         {QStringLiteral("ShGreen"), double(d.ratios[2])}},
                                        where)) {
            return stop(kKousei, 1);
        }
    } else if (!allZero) {
        QVariantList v = kv;
        v << double(d.ratios[0]) << double(d.ratios[1]) << double(d.ratios[2]);
        if (!m_db.FncInsertBound(kKousei, {}, v)) return stop(kKousei, 0);
    }
    // A refused commit leaves nothing written: the transaction is rolled back here, so the
    // next save does not carry this one's statements into its own commit.
    if (!m_db.DBCommitTrans()) {
        if (failure) failure->commitFailed = true;
        // A commit belongs to no single table, so the master is named together with the operation
        // that fits the mode. commitFailed is what tells this case from a failed statement on the
        // master.
        return stop(kMaster, asNew ? 0 : 1);
    }
    return true;
}

// Deletes the food's rows table by table, passing over tables that have none. failAt forces a
// failure: at that table the delete goes to its name with "_" added, which makes it possible to
// see that the tables before it are rolled back. A name that is not in tables() has no effect.
bool FoodCardStore::FncDelete(const FoodKey& key, FoodFailure* failure, const QString& failAt)
{
    const QString where = keyWhere(key);
    m_db.DBBeginTrans();
    for (const QString& t : tables()) {
        if (m_db.GetRcCount(t, where) < 1) continue;
        const bool ok =
            t == failAt ? m_db.DbDelete(t + QStringLiteral("_"), where) : m_db.DbDelete(t, where);
        if (!ok) {
            m_db.DBRollbackTrans();
            return fail(failure, t, 3);
        }
    }
    if (!m_db.DBCommitTrans()) {
        m_db.DBRollbackTrans();
        if (failure) failure->commitFailed = true;
        return fail(failure, tables().front(), 3);
    }
    return true;
}

// The result says whether both databases could be read, not whether the food is used; that is in
// usage. An empty usage proves the food unused only together with true. On false, usage may still
// name the place that could be read.
bool FoodCardStore::FncUseCheck(const QString& folder, const FoodKey& key, QString* usage)
{
    QString u;
    const QString cd = common::FncSqlQuote(FncStoredCode(key.cd));
    bool readable = true;
    {
        common::clsDBIO db;
        if (db.DbOpen(folder, QStringLiteral("Ryori.mdb"))) {
            const int n =
                db.GetRcCount(QStringLiteral("R_料理材料"),
                              QStringLiteral("RyZaiKubun=%1 AND RyZaiCd='%2' AND RyZaiKeijyoCd=%3")
                                  .arg(key.kubun)
                                  .arg(cd)
                                  .arg(key.keijyo));
            // A negative count is a failed query and must not pass for "not used".
            if (n < 0) readable = false;
            if (n > 0) u = QStringLiteral("料理");
            db.DbClose();
        } else {
            readable = false;
        }
    }
    {
        common::clsDBIO db;
        if (db.DbOpen(folder, QStringLiteral("Kondt.mdb"))) {
            const int n =
                db.GetRcCount(QStringLiteral("K_献立材料"),
                              QStringLiteral("KoZaiType=1 AND KoZaiKubun=%1 AND KoZaiShCd='%2' AND "
                                             "KoZaiCdSub=%3")
                                  .arg(key.kubun)
                                  .arg(cd)
                                  .arg(key.keijyo));
            if (n < 0) readable = false;
            // Recipes are checked first, so a food used in both places gives 料理と献立, and one used
            // only in menus gives 献立.
            if (n > 0) u += u.isEmpty() ? QStringLiteral("献立") : QStringLiteral("と献立");
            db.DbClose();
        } else {
            readable = false;
        }
    }
    if (usage) *usage = u;
    return readable;
}

// Suggests the number after the highest one in the group. For group 6 the codes between 05999 and
// 06999 are sorted downwards as text, so 06153 on top gives 154. A group without codes gives 1.
int FoodCardStore::FncNextNumber(uint8_t kubun, int group) const
{
    const QString g = QStringLiteral("%1").arg(group, 2, 10, QLatin1Char('0'));
    const QString p = QStringLiteral("%1").arg(group - 1, 2, 10, QLatin1Char('0'));
    // Codes numbered 999 sort at or above G999 and never count as the highest.
    const int16_t h = m_db.RcOpen(QStringLiteral("SELECT ShCd"), QStringLiteral("FROM ") + kMaster,
                                  QStringLiteral("WHERE ShKubun=%1 AND ShCd<'").arg(int(kubun)) +
                                      g + QStringLiteral("999' AND ShCd>'") + p +
                                      QStringLiteral("999' ORDER BY ShCd DESC"));
    int next = 1;
    if (h >= 1) {
        const QString m = m_db.GetData(h, QStringLiteral("ShCd"), QString()).toString();
        m_db.RcClose(h);
        // The number is characters 3 to 5 of the code. A shorter code has no full number and
        // leaves the suggestion at 1.
        if (m.size() >= 5) next = m.mid(2, 3).toInt() + 1;
    }
    // Looks for the lowest number that is free. The pattern 06001* also matches codes with a sub
    // part, so a number counts as taken when any variant uses it. 0 means that none of the 999 is
    // free.
    if (next > 999) {
        next = 0;
        for (int i = 1; i <= 999 && next == 0; ++i) {
            const QString like = g + QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
            if (m_db.GetRcCount(
                    kMaster,
                    QStringLiteral("ShKubun=%1 AND ShCd LIKE '%2*'").arg(kubun).arg(like)) == 0)
                next = i;
        }
    }
    return next;
}

// Steps to the next food for dir 1 and to the previous one for any other value, in the order of
// code, shape and kind. An empty code starts from the first or the last food. No result can mean
// the end of the list or a failed read.
std::optional<FoodKey> FoodCardStore::FncNeighbour(const FoodKey& from, int dir) const
{
    const QString cd = common::FncSqlQuote(FncStoredCode(from.cd));
    const bool next = dir == 1;
    const QString cmp = next ? QStringLiteral(">") : QStringLiteral("<");
    const QString ord = next ? QStringLiteral("ASC") : QStringLiteral("DESC");
    // From code 06153, shape 2, kind 1 going forward this allows the same code with a higher
    // shape, the same shape with a higher kind, or a higher code. The sort below must use the same
    // three columns in the same order, so that the first row is the nearest one.
    const QString where = cd.isEmpty()
                              ? QStringLiteral("WHERE 1=1")
                              : QStringLiteral(
                                    "WHERE (ShCd='%1' AND (ShKeijyoCd %2 %3 OR (ShKeijyoCd=%3 AND "
                                    "ShKubun %2 %4))) OR ShCd %2 '%1'")
                                    .arg(cd, cmp)
                                    .arg(from.keijyo)
                                    .arg(from.kubun);
    const int16_t h = m_db.RcOpen(
        QStringLiteral("SELECT ShKubun, ShCd, ShKeijyoCd"), QStringLiteral("FROM ") + kMaster,
        where + QStringLiteral(" ORDER BY ShCd %1, ShKeijyoCd %1, ShKubun %1").arg(ord));
    if (h < 1) return std::nullopt;
    FoodKey k;
    k.kubun = uint8_t(m_db.GetData(h, QStringLiteral("ShKubun"), 0).toInt());
    k.cd = m_db.GetData(h, QStringLiteral("ShCd"), QString()).toString();
    k.keijyo = int16_t(m_db.GetData(h, QStringLiteral("ShKeijyoCd"), 0).toInt());
    m_db.RcClose(h);
    return k;
}

// Returns the code of the new shape, 0 when the name already exists, -1 when the insert fails and
// -2 when the codes are used up. Codes given here start at 1001: with 8 as the highest stored code
// the result is 1001, with 1005 it is 1006.
int16_t FoodCardStore::FncAddShape(const QString& name)
{
    const QString shapes = QStringLiteral("S_形状");
    if (m_db.GetRcCount(shapes, QStringLiteral("ShKeijyoNm='%1'").arg(common::FncSqlQuote(name))) >
        0)
        return 0;
    int m = 1000;
    const int16_t h =
        m_db.RcOpen(QStringLiteral("SELECT ShKeijyoCd"), QStringLiteral("FROM ") + shapes,
                    QStringLiteral("ORDER BY ShKeijyoCd DESC"));
    if (h >= 1) {
        m = std::max(m, m_db.GetData(h, QStringLiteral("ShKeijyoCd"), 0).toInt());
        m_db.RcClose(h);
    }
    // 32767 is the largest 16-bit code, so there is no room for one more.
    if (m >= 32767) return -2;
    if (!m_db.FncInsertBound(shapes, {}, {m + 1, name})) return -1;
    return int16_t(m + 1);
}

// Foods refer to a shape by its code, so their rows need no change when the name does.
bool FoodCardStore::FncRenameShape(int16_t code, const QString& name)
{
    return m_db.FncUpdateBound(QStringLiteral("S_形状"), {{QStringLiteral("ShKeijyoNm"), name}},
                               QStringLiteral("ShKeijyoCd=%1").arg(code));
}

// Sets inUse in every case, so the pointer must not be null. A failed count is not 0 either and
// counts as in use, which keeps the shape when its use cannot be checked. False with inUse false
// means that the delete itself failed.
bool FoodCardStore::FncDeleteShape(int16_t code, bool* inUse)
{
    *inUse = m_db.GetRcCount(kMaster, QStringLiteral("ShKeijyoCd=%1").arg(code)) != 0;
    if (*inUse) return false;
    return m_db.DbDelete(QStringLiteral("S_形状"), QStringLiteral("ShKeijyoCd=%1").arg(code));
}

}  // namespace recipebook::foodcard
