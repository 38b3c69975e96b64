/*
 * Moves memos between the slots in memory and the rows of t_memo, matching them by position when
 * reading and by id when writing. Loading also adds the rows that are missing, so later saves
 * normally find one for each slot. Saving runs under a transaction guard, and save_memos wraps two
 * saves in an outer one. Slots take over new ids only from writes that succeeded.
 */
#include "infopanel/parts/MemoStore.h"

#include <QDateTime>

#include "common/db/clsDBIO.h"
#include "infopanel/data/modCommon.h"

namespace infopanel::MemoStore {

namespace {

const QString kTable = QStringLiteral("t_memo");

// Adds a row for slot i and returns its id (0 on failure).
int32_t addRow(common::clsDBIO& db, int i)
{
    if (!db.FncInsertBound(kTable,
                           {QStringLiteral("disporder"), QStringLiteral("hasdate"),
                            QStringLiteral("color"), QStringLiteral("updated")},
                           {i, false, 0, QDateTime::currentDateTime()}))
        return 0;
    // Takes the highest id as that of the row just added, which relies on new ids being larger
    // than the existing ones.
    return int32_t(db.GetRcMax(kTable, QStringLiteral("id"), QString()).toLongLong());
}

}  // namespace

bool load_all_memos(common::clsDBIO& db, std::vector<MemoRecord>& slots)
{
    const int16_t handle = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM t_memo"),
                                     QStringLiteral("ORDER BY disporder, id;"));
    // A negative handle is a failed query, 0 means there are no rows, and a positive one is open
    // on the first row and must be closed.
    if (handle < 0) return false;
    bool ok = true;
    bool more = handle > 0;
    size_t i = 0;
    for (; i < slots.size() && more; ++i) {
        MemoRecord& m = slots[i];
        m.id = db.GetData(handle, QStringLiteral("id"), 0).toInt();
        const QVariant date = db.GetData(handle, QStringLiteral("date"), QVariant());
        if (date.isValid() && !date.isNull()) m.date = date.toDate();
        m.text = db.GetData(handle, QStringLiteral("text"), QString()).toString();
        m.hasdate = db.GetData(handle, QStringLiteral("hasdate"), false).toBool();
        m.color = db.GetData(handle, QStringLiteral("color"), 0).toInt();
        m.disporder = db.GetData(handle, QStringLiteral("disporder"), 0).toInt();
        more = db.RCNext(handle);
    }
    if (handle > 0) db.RcClose(handle);
    // The table grows to one row per slot, in slot order.
    if (i < slots.size()) {
        // The missing rows are added together: if one insert fails, all are rolled back and the
        // load reports false.
        db.DBBeginTrans();
        for (; i < slots.size(); ++i) {
            MemoRecord& m = slots[i];
            m = MemoRecord();
            m.disporder = int32_t(i);
            m.id = addRow(db, int(i));
            if (m.id <= 0) ok = false;
        }
        if (ok) {
            ok = db.DBCommitTrans();
        } else {
            db.DBRollbackTrans();
        }
    }
    return ok;
}

bool save_memo(common::clsDBIO& db, std::vector<MemoRecord>& slots, int i)
{
    if (i < 0 || size_t(i) >= slots.size()) return false;
    MemoRecord& m = slots[size_t(i)];
    // Joins the transaction of a caller that writes several memos as one change.
    common::TransactionGuard tx(db);
    if (!tx.ok()) return false;
    const int32_t count = db.GetRcCount(kTable, QStringLiteral("id=%1").arg(m.id));
    // A failed count must not pass for 0, which means the row is gone and a new one is added.
    if (count < 0) return false;
    int32_t id = m.id;
    if (count == 0) id = addRow(db, i);
    QList<common::SqlAssignment> set;
    // Without a date the column is left out of the update, so the row keeps its earlier date and
    // only hasdate turns false.
    if (m.hasdate) set << common::SqlAssignment{QStringLiteral("[date]"), m.date.startOfDay()};
    set << common::SqlAssignment{QStringLiteral("[text]"), modCommon::fit_trimmed(m.text, 200)}
        << common::SqlAssignment{QStringLiteral("hasdate"), m.hasdate}
        << common::SqlAssignment{QStringLiteral("color"), m.color}
        << common::SqlAssignment{QStringLiteral("disporder"), i}
        << common::SqlAssignment{QStringLiteral("updated"), QDateTime::currentDateTime()};
    if (id <= 0 || !db.FncUpdateBound(kTable, set, QStringLiteral("id=?"), {id})) return false;
    if (!tx.commit()) return false;
    // Set only after the commit, so a failed save leaves the slot as it was.
    m.id = id;
    m.disporder = i;
    return true;
}

bool save_memos(common::clsDBIO& db, std::vector<MemoRecord>& slots, int first, int second)
{
    // The first save already changes its slot in memory, so the copy is needed to undo that when
    // the second save or the outer commit fails.
    const std::vector<MemoRecord> before = slots;
    common::TransactionGuard tx(db);
    if (tx.ok() && save_memo(db, slots, first) && save_memo(db, slots, second) && tx.commit())
        return true;
    // Nothing was stored, so neither are the new rows' ids.
    tx.rollback();
    slots = before;
    return false;
}

}  // namespace infopanel::MemoStore
