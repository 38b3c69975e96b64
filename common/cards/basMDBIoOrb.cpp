/*
 * Helpers around the database files and their connections: they test for rows, work out the next
 * code, create a missing database from its template, delete databases or whole sub folders, and
 * keep a writable connection in a unique_ptr. File work goes through platform::dataroot, which
 * tells plain files from folders, missing entries and other kinds, so that just plain files are
 * copied or removed. Failures come back as false or as an empty pointer.
 */
#include "common/cards/basMDBIoOrb.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/db/DbMessage.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"

namespace common::cards::basMDBIoOrb {

// The table and condition go into the SQL as given, so the caller does the quoting. False also
// covers a query that failed, so it does not prove that the row is absent.
bool FncRecExist(clsDBIO& db, const QString& table, const QString& condition)
{
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT Count(*) as RCCOUNT"), QStringLiteral("FROM ") + table,
                  condition.isEmpty() ? QString() : QStringLiteral("WHERE ") + condition);
    if (h <= 0) return false;
    const int64_t n = db.GetData(h, QStringLiteral("RCCOUNT"), 0).toLongLong();
    db.RcClose(h);
    return n > 0;
}

// whereText must bring its own WHERE, unlike the condition of FncRecExist. A largest code of 41
// gives 42; an empty table, or a query that does not open, gives 1.
int32_t FncNextCode(clsDBIO& db, const QString& table, const QString& whereText,
                    const QString& field)
{
    const QString select =
        field.isEmpty() ? QStringLiteral("SELECT MAX(RecSeqCd) AS MAXCODE")
                        : QStringLiteral("SELECT MAX(") + field + QStringLiteral(") AS MAXCODE");
    const int16_t h = db.RcOpen(select, QStringLiteral("FROM ") + table, whereText);
    int64_t max = 0;
    if (h > 0) {
        max = db.GetData(h, QStringLiteral("MAXCODE"), 0).toLongLong();
        db.RcClose(h);
    }
    return int32_t(max + 1);
}

QString FncPreName(const QString& path)
{
    const QString p = platform::paths::fromWindows(path);
    const qsizetype slash = p.lastIndexOf(u'/');
    // Searching after the last slash keeps dots in folder names out of it: "data.old/Address.mdb"
    // becomes "data.old/Address.pre". The first dot counts, so "a.b.mdb" becomes "a.pre".
    const qsizetype dot = p.indexOf(u'.', slash + 1);
    return (dot < 0 ? p : p.left(dot)) + QStringLiteral(".pre");
}

bool FncDBFileCheck(int16_t kind, const QString& templateFolder, const QString& dataFolder,
                    const QString& fileName)
{
    namespace dr = platform::dataroot;
    const QString tf = platform::paths::withSlash(platform::paths::fromWindows(
        templateFolder.isEmpty() ? cards::templateFolder() : templateFolder));
    const QString df = platform::paths::withSlash(
        platform::paths::fromWindows(dataFolder.isEmpty() ? orbFolder() : dataFolder));
    if (tf.isEmpty() || df.isEmpty() || fileName.isEmpty()) return false;
    // Through the layer: a link, a FIFO or a device where the database or its folder belongs
    // is kept and told, and nothing is copied past it.
    const QString there = platform::paths::resolve(df + fileName);
    const dr::Kind kind0 = dr::kindOf(there);
    // A database already in place is accepted as it stands and never overwritten.
    if (kind0 == dr::Kind::File) return true;
    if (kind0 != dr::Kind::Missing) {
        dr::refuse(there);
        return false;
    }
    if (!dr::makeFolder(df)) return false;
    // These kinds copy a fixed template whatever the target is called: kind 204 with "X.mdb"
    // copies Nikki.mdb to X.mdb.
    QString source = fileName;
    if (kind == 101) source = QStringLiteral("Address.mdb");
    if (kind == 204) source = QStringLiteral("Nikki.mdb");
    if (kind == 208) source = QStringLiteral("Kenkou.mdb");
    const QString from = platform::paths::resolve(tf + source);
    if (dr::kindOf(from) != dr::Kind::File) return false;
    // Written under a name of its own and renamed, so a broken copy never stands as the
    // database; the user's alone, or the household's where the folder is shared.
    const QString to = platform::paths::resolve(df) + fileName;
    // A failed copy still counts as success if a plain file now stands at the target, for instance
    // because another process created it first.
    return dr::copyFile(from, to, false) || dr::kindOf(to) == dr::Kind::File;
}

bool FncDBFileKill(int16_t mode, int16_t target, const QString& folder, const QString& name)
{
    namespace dr = platform::dataroot;
    // Any other mode reports success without deleting anything.
    if (mode != 1) return true;
    const QString f = platform::paths::withSlash(platform::paths::fromWindows(folder));
    // Through the layer: plain files are removed, a link, a FIFO or a device is kept and told.
    if (target == 0) {
        const QString path = platform::paths::resolve(f + name);
        if (!dr::removeFile(path)) return false;
        // The companions go only once the database itself is gone; the outcome of this removal is
        // ignored, while that of the ".pre" file decides the result.
        dr::removeFile(path + QStringLiteral("-journal"));
        return dr::removeFile(platform::paths::resolve(FncPreName(f + name)));
    }
    if (target == 16) {
        const QString parent = platform::paths::withSlash(platform::paths::resolve(f));
        for (const QString& sub : dr::names(parent, dr::Kind::Folder)) {
            // The match is a prefix without regard to case: "Box1" also takes "box10", and an
            // empty name would take every sub folder.
            if (!sub.startsWith(name, Qt::CaseInsensitive)) continue;
            const QString victim = parent + sub + u'/';
            if (!(QFileInfo(victim).permissions() & QFile::WriteOwner)) continue;  // not plain
            // Files go one by one, so a stop midway leaves the earlier ones deleted. A nested
            // folder ends the work without a message.
            for (const dr::Item& file : dr::list(victim)) {
                const QString path = victim + file.name;
                if (file.kind != dr::Kind::File) {
                    if (file.kind == dr::Kind::Other) dr::refuse(path);
                    return false;
                }
                if (!(QFileInfo(path).permissions() & QFile::WriteOwner)) {  // read-only
                    showDbMessage(QString(),
                                  path + QStringLiteral("\n\nの属性が「読み取り専用」です。"),
                                  DbMessageIcon::None);
                    return false;
                }
                if (!dr::removeFile(path)) return false;
            }
            if (!dr::removeEmptyFolder(parent + sub)) return false;
        }
        // Also reached when no sub folder matched.
        return true;
    }
    return false;
}

void SubConnOpenWt(std::unique_ptr<clsDBIO>& conn, const QString& folder, const QString& file)
{
    // An open connection is kept even if folder or file differ, so close it before switching
    // databases. After a failed open conn stays empty, which is how the caller can tell.
    if (conn) return;
    auto db = std::make_unique<clsDBIO>();
    if (db->DbOpenWt(folder, file)) conn = std::move(db);
}

void SubConnClose(std::unique_ptr<clsDBIO>& conn)
{
    if (!conn) return;
    conn->DbClose();
    conn.reset();
}

}  // namespace common::cards::basMDBIoOrb
