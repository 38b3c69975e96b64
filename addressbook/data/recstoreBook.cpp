/*
 * Fills, replaces and clears the open book, whose rows live in the working database and whose
 * order lives in m_recIndex. A load opens the file as m_source, picks a reader by m_kind, turns
 * each row into an addressbookrec_c and hands it to AddRecord. Adding many records runs inside one
 * workspace transaction with m_bulk raised, and finishBulk puts the index in order once at the
 * end. The working database must exist before the first record is added, and the previous book is
 * closed before it is created.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <set>

#include "addressbook/data/AddressbookMessages.h"
#include "addressbook/data/BlobList.h"
#include "addressbook/data/recstore.h"
#include "addressbook/data/recstoreLeftovers.h"
#include "addressbook/data/recstoreParts.h"
#include "addressbook/data/recstoreSource.h"
#include "platform/jet/Jet.h"
#include "platform/paths/ByteNames.h"
#include "platform/text/Cp932.h"

// A book's life: a new or loaded book, bulk adds, and reading the current and previous file
// kinds into the working set.

namespace addressbook {

using platform::jet::Database;
using platform::jet::Error;
using platform::jet::Recordset;
using platform::jet::Workspace;
using recparts::columnValue;
using recparts::intOf;
using recparts::textOf;

// Starts an empty book that counts as changed from the outset. The earlier book is closed first,
// so after a -1 it is gone as well.
int recstore_c::NewBook()
{
    CloseBook();
    if (CreateWorkingDatabase() != 0) return -1;
    m_recIndex.Init(500, 0);
    m_isNew = 1;
    m_modified = 1;
    return 0;
}

// Returns the store to the state without a book. The loaders append to m_classData and write only
// the names their file holds, so leftovers not cleared here would show up in the next book.
void recstore_c::CloseBook()
{
    CloseRecordStore();
    m_recIndex.Reset();
    m_isNew = 0;
    m_modified = 0;
    m_fromOlder = 0;
    for (auto& n : m_itemNames) n.clear();
    for (auto& n : m_classNames) n.clear();
    m_classData.clear();
    m_current.Clear();
    m_insertAt = 0;
}

// Ends bulk mode and restores the order in force. A custom order wins over a sort item; m_sortItem
// holds the item number plus one, so 4 sorts by item 3 and 0 means no sort.
void recstore_c::finishBulk()
{
    m_bulk = false;
    m_recIndex.FinishBulk();
    if (m_recIndex.m_customOrder)
        UseCustomOrder();
    else if (m_recIndex.m_sortItem != 0)
        SortByItem(m_recIndex.m_sortItem - 1);
}

// Must be paired with EndBulkAdd, which closes the transaction and lowers m_bulk.
void recstore_c::BeginBulkAdd()
{
    Error err;
    Workspace::instance().beginTrans(&err);
    m_bulk = true;
}

int recstore_c::EndBulkAdd()
{
    Error err;
    int result = 0;
    if (!Workspace::instance().commitTrans(&err)) {
        setError(err.text);
        Workspace::instance().rollback(&err);
        result = -1;
    }
    // Runs after a failed commit too, so that the store never stays in bulk mode.
    finishBulk();
    return result;
}

// Returns 0 when loaded, -1 on failure, -2 when the file is no address file, and kHeldElsewhere
// when another program has it open. With append the open book is kept and receives the records;
// otherwise it is replaced.
int recstore_c::LoadFile(const QString& path, bool append)
{
    // A save of this book that a killed run left half-written goes first.
    RemoveLeftoverSaves(path);
    // A book another program holds open is not read: both would change it, and one's work
    // would be lost at the other's save.
    if (!append && HeldElsewhere(path)) {
        setError(msg::kOpenElsewhere);
        return kHeldElsewhere;
    }
    // A book copied from an older Windows machine may keep its name in CP932 bytes, which the
    // engine cannot name: it is read from a private copy and stays the book of its own file.
    const bool bytesNamed = platform::paths::onlyItsBytesName(path);
    // Lives until the function returns, because the rows are read from it long after the file is
    // opened.
    const platform::paths::ReadableCopy copy(bytesNamed ? path : QString());
    if (bytesNamed && copy.path().isEmpty()) {
        setError(msg::kOpenFailed);
        return -1;
    }
    const QString source = bytesNamed ? copy.path() : path;
    // Comes after the checks above, so a book that is refused there leaves the present one open.
    if (!append) CloseBook();
    if (OpenAddressFile(source, append) != 0) {
        // The kind is noted before the book is closed, since it decides between -2 and -1.
        const bool notAddress = m_kind < 0;
        m_source.reset();
        if (!append) CloseBook();
        return notAddress ? -2 : -1;
    }
    // The book goes by its real file from here on, so that a later save does not go to the private
    // copy.
    if (bytesNamed && m_path == source) m_path = path;
    if (!append) m_recIndex.Init(500, m_sourceRows);
    // Appending with no book open still needs a working database to receive the rows.
    if (!append || !m_output) {
        if (CreateWorkingDatabase() != 0) {
            m_source.reset();
            CloseBook();
            return -1;
        }
    }
    int result;
    Error err;
    Workspace::instance().beginTrans(&err);
    m_bulk = true;
    switch (m_kind) {
        case kKindCurrent:
            result = loadCurrent(append);
            break;
        case kKindPrevious:
            result = loadPrevious(append);
            break;
        case kKindFourth:
            result = loadFourth(append);
            break;
        default:
            // A file without readable records opens no book.
            setError(msg::kOpenFailed);
            result = -1;
            break;
    }
    // The rows written so far are rolled back before the source and the book are let go.
    if (result != 0) {
        m_bulk = false;
        Workspace::instance().rollback(&err);
        m_source.reset();
        if (!append) CloseBook();
        return result;
    }
    if (!Workspace::instance().commitTrans(&err)) {
        setError(err.text);
        Workspace::instance().rollback(&err);
        m_bulk = false;
        m_source.reset();
        if (!append) CloseBook();
        return -1;
    }
    finishBulk();
    CloseAddressFile();
    // Held from now on (the engine has let go of the file); one that another program took
    // meanwhile is given up.
    if (!append && !takeBookLock(path) && HeldElsewhere(path)) {
        // Reached only when the lock was not obtained and another program holds the file; a lock
        // that fails for some other reason leaves the book open.
        CloseBook();
        setError(msg::kOpenElsewhere);
        return kHeldElsewhere;
    }
    // Appended records are not in the book's own file yet, so the book counts as changed; a
    // freshly read one does not.
    m_modified = append ? 1 : 0;
    KeepAsSaved(!append);
    progress(100);
    return 0;
}

// Rows listed in Lane6Gone are skipped and not counted: rowids 1 to 5 with 2 and 4 gone give 3.
// Both queries run before NewBook, so an unreadable copy leaves the present book alone.
int recstore_c::TakeBackLeftover(const WorkLeftover& leftover)
{
    Error err;
    auto db = Database::open(leftover.database, false, &err);
    if (!db) {
        setError(err.text);
        return -1;
    }
    std::set<qint64> gone;
    if (auto rs = db->openRecordset(QStringLiteral("SELECT Rec FROM Lane6Gone"), &err))
        for (; !rs->eof(); rs->moveNext()) gone.insert(rs->value(0).toLongLong());
    auto rs = db->openRecordset(QStringLiteral("SELECT rowid, * FROM Quillane6"), &err);
    if (!rs) {
        setError(err.text);
        return -1;
    }
    if (NewBook() != 0) return -1;
    takeBackBookPart(*db);
    BeginBulkAdd();
    int taken = 0;
    for (; !rs->eof() && taken < kMaxRecords; rs->moveNext()) {
        if (gone.count(rs->value(0).toLongLong())) continue;
        std::vector<QVariant> row;
        // Column 0 is the rowid put in front by the query; the record's own columns start at 1.
        for (int i = 1; i < rs->fieldCount(); ++i) row.push_back(rs->value(i));
        addressbookrec_c r;
        FillRecordFromCurrentRow(r, row);
        if (AddRecord(r, false) == 0) ++taken;
    }
    // The recordset is released before the database it reads from.
    rs.reset();
    db.reset();
    if (EndBulkAdd() != 0) return -1;
    // The book as it was, with its changes not yet saved (a new one when it had no file).
    if (m_path.isEmpty()) m_isNew = 1;
    m_modified = 1;
    KeepAsSaved(false);
    return taken;
}

int recstore_c::loadCurrent(bool /*append*/)
{
    Error err;
    QStringList cols;
    std::vector<std::vector<QVariant>> rows;
    const QString name = QStringLiteral("Name");
    if (m_source->readAll(QStringLiteral("Quillane6Title"), &cols, &rows)) {
        // Names go by row position: the first row names item 0, and rows beyond the array are
        // ignored.
        for (size_t i = 0; i < rows.size() && i < size_t(kItemCount); ++i)
            m_itemNames[i] = textOf(columnValue(cols, rows[i], name));
    }
    if (m_source->readAll(QStringLiteral("Quillane6Class"), &cols, &rows)) {
        for (size_t i = 0; i < rows.size() && i < 32; ++i)
            m_classNames[i] = textOf(columnValue(cols, rows[i], name));
    }
    if (m_source->readAll(QStringLiteral("Quillane6ClassData"), &cols, &rows)) {
        for (const auto& r : rows) {
            classdata_c c;
            c.name = textOf(columnValue(cols, r, name));
            c.mask = std::uint32_t(intOf(columnValue(cols, r, QStringLiteral("Mask"))));
            c.classBits = std::uint32_t(intOf(columnValue(cols, r, QStringLiteral("Class"))));
            c.allMatch = std::uint8_t(intOf(columnValue(cols, r, QStringLiteral("And"))));
            c.notStored = 0;
            // Added directly, not through AddClassData, which would report the book as changed
            // while it is only being read.
            m_classData.push_back(c);
        }
    }
    progress(10);
    // Columns found by name, so a file whose columns were made in another order reads alike.
    std::vector<int> map;
    for (const QString& c : MainColumns()) {
        int at = -1;
        for (int i = 0; i < m_source->names.size(); ++i)
            if (m_source->names[i].compare(c, Qt::CaseInsensitive) == 0) at = i;
        // Holds the file's column for each main column, or -1 when absent. With main columns A, B,
        // C and a file holding C, A the map is 1, -1, 0, and B is read as an empty value.
        map.push_back(at);
    }
    int done = 0;
    // At least 1, as it is the divisor of the progress: row 50 of 200 gives 10 + 4500 / 200 = 32.
    const int total = std::max(1, m_sourceRows);
    bool failed = false;
    const bool read = m_source->forEachRow(
        [&](const std::vector<QVariant>& row) {
            std::vector<QVariant> values;
            values.reserve(map.size());
            for (int idx : map)
                values.push_back(idx >= 0 && size_t(idx) < row.size() ? row[size_t(idx)]
                                                                      : QVariant());
            addressbookrec_c r;
            FillRecordFromCurrentRow(r, values);
            if (AddRecord(r, true) != 0) {
                // A refused record stops the reading, but counts as a failure only below
                // kMaxRecords; a full book keeps what it has.
                failed = m_recIndex.Count() < kMaxRecords;
                return false;
            }
            progress(10 + 90 * ++done / total);
            return true;
        },
        &err);
    if (!read) setError(err.text);
    return (read && !failed) ? 0 : -1;
}

// Joins each record with its rows in Lumora by link number. That table is read whole beforehand
// and scanned for every record.
int recstore_c::loadPrevious(bool append)
{
    Error err;
    struct Joint
    {
        qint64 id;
        QString name, honorific;
        int print;
    };
    std::vector<Joint> joints;
    QStringList cols;
    std::vector<std::vector<QVariant>> rows;
    if (m_source->readAll(QStringLiteral("Lumora"), &cols, &rows)) {
        for (const auto& r : rows)
            joints.push_back({intOf(columnValue(cols, r, QStringLiteral("ID"))),
                              textOf(columnValue(cols, r, QStringLiteral("Name"))),
                              textOf(columnValue(cols, r, QStringLiteral("Keisyou"))),
                              int(intOf(columnValue(cols, r, QStringLiteral("Print_Flag")))) - 1});
    }
    progress(10);
    int done = 0;
    const int total = std::max(1, m_sourceRows);
    bool failed = false;
    const bool read = m_source->forEachRow(
        [&](const std::vector<QVariant>& values) {
            addressbookrec_c r;
            FillRecordFromPreviousRow(r, m_source->names, values);
            // Each side takes its first five matches in table order, and further ones are dropped.
            // The third home match (home = 2) fills items 49 and 54; the third company match fills
            // 59 and 64. One joint row can serve both sides when both links carry its number.
            int home = 0, company = 0;
            for (const Joint& j : joints) {
                if (home >= 5 && company >= 5) break;
                const QString hon = j.honorific.isEmpty() ? msg::kDefaultHonorific : j.honorific;
                if (j.id == r.m_homeLink && home < 5) {
                    r.m_items[size_t(47 + home)] = j.name;
                    r.m_items[size_t(52 + home)] = hon;
                    r.m_homeJointPrint[size_t(home)] = j.print;
                    ++home;
                }
                if (j.id == r.m_companyLink && company < 5) {
                    r.m_items[size_t(57 + company)] = j.name;
                    r.m_items[size_t(62 + company)] = hon;
                    r.m_companyJointPrint[size_t(company)] = j.print;
                    ++company;
                }
            }
            // Runs once the joint names are in place and before the record is stored.
            r.SetDerivedItems();
            if (AddRecord(r, true) != 0) {
                failed = m_recIndex.Count() < kMaxRecords;
                return false;
            }
            progress(10 + 90 * ++done / total);
            return true;
        },
        &err);
    if (!read || failed) return -1;
    // Set only after every row was read, and not when appending, where the open book keeps its own
    // origin.
    if (!append) m_fromOlder = 1;
    return 0;
}

}  // namespace addressbook
