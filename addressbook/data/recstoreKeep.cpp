// The book's part of the working copy: what a book holds beside its records (the item and
// classification names, the stored extraction conditions, its file and kind) is written into
// the working copy with them, so that the copy a killed run leaves brings the book back as it
// was, and a later save goes to its own file.
#include <QDir>

#include "addressbook/data/recstore.h"
#include "addressbook/data/recstoreParts.h"
#include "platform/jet/Jet.h"

namespace addressbook {

using platform::jet::Database;
using platform::jet::Error;
using recparts::intOf;
using recparts::textOf;

namespace {

bool sameConditions(const std::vector<classdata_c>& a, const std::vector<classdata_c>& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].mask != b[i].mask || a[i].classBits != b[i].classBits ||
            a[i].allMatch != b[i].allMatch || a[i].notStored != b[i].notStored)
            return false;
    return true;
}

}  // namespace

bool CreateBookPartTables(Database& db, Error* err)
{
    return db.execute(QStringLiteral("CREATE TABLE Lane6Title (Name MEMO)"), err) &&
           db.execute(QStringLiteral("CREATE TABLE Lane6Class (Name MEMO)"), err) &&
           db.execute(QStringLiteral("CREATE TABLE Lane6ClassData (Name MEMO, Mask LONG, "
                                     "Class LONG, [And] BYTE)"),
                      err) &&
           db.execute(QStringLiteral("CREATE TABLE Lane6Book (Path MEMO, Kind LONG, Older LONG, "
                                     "IsNew BYTE)"),
                      err);
}

bool recstore_c::bookPartDiffers() const
{
    if (!m_partKept) return true;
    const KeptPart& k = m_keptPart;
    return k.path != m_path || k.kind != m_kind || k.fromOlder != m_fromOlder ||
           k.isNew != m_isNew || k.itemNames != m_itemNames || k.classNames != m_classNames ||
           !sameConditions(k.classData, m_classData);
}

void recstore_c::KeepBookPart()
{
    if (!m_output || m_workPath.isEmpty() || !bookPartDiffers()) return;
    Database& db = *m_output;
    Error err;
    bool ok = db.execute(QStringLiteral("DELETE FROM Lane6Title"), &err) &&
              db.execute(QStringLiteral("DELETE FROM Lane6Class"), &err) &&
              db.execute(QStringLiteral("DELETE FROM Lane6ClassData"), &err) &&
              db.execute(QStringLiteral("DELETE FROM Lane6Book"), &err);
    for (const QString& n : m_itemNames)
        ok = ok && db.executeBound(QStringLiteral("INSERT INTO Lane6Title VALUES (?)"), {n}, &err);
    for (const QString& n : m_classNames)
        ok = ok && db.executeBound(QStringLiteral("INSERT INTO Lane6Class VALUES (?)"), {n}, &err);
    // Only what a save writes: a condition made for the time the book is open goes with it.
    for (const classdata_c& c : m_classData)
        ok = ok && (c.notStored ||
                    db.executeBound(QStringLiteral("INSERT INTO Lane6ClassData VALUES (?,?,?,?)"),
                                    {c.name, qlonglong(std::int32_t(c.mask)),
                                     qlonglong(std::int32_t(c.classBits)), int(c.allMatch)},
                                    &err));
    ok = ok && db.executeBound(QStringLiteral("INSERT INTO Lane6Book VALUES (?,?,?,?)"),
                               {m_path, m_kind, m_fromOlder, int(m_isNew)}, &err);
    if (!ok) return;  // tried again at the next write
    m_keptPart =
        KeptPart{m_itemNames, m_classNames, m_classData, m_path, m_kind, m_fromOlder, int(m_isNew)};
    m_partKept = true;
}

void recstore_c::BookPartChanged()
{
    m_modified = 1;
    KeepAsSaved(false);
}

void recstore_c::takeBackBookPart(Database& db)
{
    // A copy left by a run from before the book's part was kept has none of these tables: the
    // book comes back with its records only, as a new book.
    Error err;
    if (auto rs = db.openRecordset(QStringLiteral("SELECT Name FROM Lane6Title"), &err))
        for (size_t i = 0; !rs->eof() && i < m_itemNames.size(); rs->moveNext(), ++i)
            m_itemNames[i] = textOf(rs->value(0));
    if (auto rs = db.openRecordset(QStringLiteral("SELECT Name FROM Lane6Class"), &err))
        for (size_t i = 0; !rs->eof() && i < m_classNames.size(); rs->moveNext(), ++i)
            m_classNames[i] = textOf(rs->value(0));
    if (auto rs = db.openRecordset(
            QStringLiteral("SELECT Name, Mask, Class, [And] FROM Lane6ClassData"), &err)) {
        for (; !rs->eof(); rs->moveNext()) {
            classdata_c c;
            c.name = textOf(rs->value(0));
            c.mask = std::uint32_t(intOf(rs->value(1)));
            c.classBits = std::uint32_t(intOf(rs->value(2)));
            c.allMatch = intOf(rs->value(3)) != 0 ? 1 : 0;
            c.notStored = 0;
            m_classData.push_back(c);
        }
    }
    auto rs =
        db.openRecordset(QStringLiteral("SELECT Path, Kind, Older, IsNew FROM Lane6Book"), &err);
    if (!rs || rs->eof()) return;
    const QString path = textOf(rs->value(0));
    // Only a full path is a book's own file; anything else leaves the book without one, and
    // its save asks where to go.
    if (path.isEmpty() || !QDir::isAbsolutePath(path) || path.contains(QChar(0))) return;
    m_path = QDir::cleanPath(path);
    m_kind = int(intOf(rs->value(1)));
    m_fromOlder = intOf(rs->value(2)) != 0 ? 1 : 0;
    m_isNew = intOf(rs->value(3)) != 0 ? 1 : 0;
}

}  // namespace addressbook
