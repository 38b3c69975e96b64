#include "common/cards/basMDBIoOrb.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/db/DbMessage.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"

namespace common::cards::basMDBIoOrb {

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
    const qsizetype dot = p.indexOf(u'.', slash + 1);
    return (dot < 0 ? p : p.left(dot)) + QStringLiteral(".pre");
}

bool FncDBFileCheck(int16_t kind, const QString& templateFolder, const QString& dataFolder,
                    const QString& fileName)
{
    const QString tf = platform::paths::withSlash(platform::paths::fromWindows(
        templateFolder.isEmpty() ? cards::templateFolder() : templateFolder));
    const QString df = platform::paths::withSlash(
        platform::paths::fromWindows(dataFolder.isEmpty() ? orbFolder() : dataFolder));
    if (df.isEmpty() || fileName.isEmpty()) return false;
    if (platform::paths::fileExists(df + fileName)) return true;
    if (!platform::paths::makePath(df)) return false;
    QString source = fileName;
    if (kind == 101) source = QStringLiteral("Address.mdb");
    if (kind == 204) source = QStringLiteral("Nikki.mdb");
    if (kind == 208) source = QStringLiteral("Kenkou.mdb");
    const QString from = platform::paths::resolve(tf + source);
    if (!QFileInfo(from).isFile()) return false;
    // Copied under a work name and renamed, so a broken copy never stands as the database.
    const QString to = platform::paths::resolve(df) + fileName;
    const QString work = to + QStringLiteral(".copying");
    QFile::remove(work);
    if (!platform::paths::copyFile(from, work)) {
        QFile::remove(work);
        return false;
    }
    // The user's alone, or the household's where the folder is shared.
    ::chmod(QFile::encodeName(work).constData(),
            platform::recovery::fileModeFor(platform::paths::resolve(df)));
    if (!QFile::rename(work, to)) {
        QFile::remove(work);
        return false;
    }
    return true;
}

bool FncDBFileKill(int16_t mode, int16_t target, const QString& folder, const QString& name)
{
    if (mode != 1) return true;
    const QString f = platform::paths::withSlash(platform::paths::fromWindows(folder));
    if (target == 0) {
        const QString path = platform::paths::resolve(f + name);
        if (QFileInfo(path).isFile() && !QFile::remove(path)) return false;
        QFile::remove(path + QStringLiteral("-journal"));
        const QString marker = platform::paths::resolve(FncPreName(f + name));
        if (QFileInfo(marker).isFile() && !QFile::remove(marker)) return false;
        return true;
    }
    if (target == 16) {
        QDir dir(platform::paths::resolve(f));
        const QStringList subs = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& sub : subs) {
            if (!sub.startsWith(name, Qt::CaseInsensitive)) continue;
            const QFileInfo info(dir.filePath(sub));
            if (info.isSymLink() || !(info.permissions() & QFile::WriteOwner))
                continue;  // not plain
            QDir victim(info.filePath());
            const QFileInfoList files =
                victim.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
            for (const QFileInfo& file : files) {
                if (!(file.permissions() & QFile::WriteOwner)) {  // the read-only attribute
                    showDbMessage(
                        QString(),
                        file.filePath() + QStringLiteral("\n\nの属性が「読み取り専用」です。"),
                        DbMessageIcon::None);
                    return false;
                }
                if (!QFile::remove(file.filePath())) return false;
            }
            if (!dir.rmdir(sub)) return false;
        }
        return true;
    }
    return false;
}

void SubConnOpenWt(std::unique_ptr<clsDBIO>& conn, const QString& folder, const QString& file)
{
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
