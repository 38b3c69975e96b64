#include "dailylog/data/basMDBIoOrb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "dailylog/data/NikkaState.h"
#include "platform/paths/Paths.h"

namespace dailylog::basMDBIoOrb {
namespace {

using Conn = std::unique_ptr<common::clsDBIO>;

void openWritable(Conn& conn, const QString& folder, const QString& file)
{
    if (conn) return;
    auto db = std::make_unique<common::clsDBIO>();
    if (db->DbOpenWt(folder, file)) conn = std::move(db);
}

void close(Conn& conn)
{
    if (!conn) return;
    conn->DbClose();
    conn.reset();
}

void openKinen()
{
    NikkaState& s = nikka();
    if (s.DbKinen) return;
    if (FncDBFileCheck(216, QString(), QString(), QStringLiteral("Kinen.mdb")))
        openWritable(s.DbKinen, s.DataFolder(), QStringLiteral("Kinen.mdb"));
}

void openDiaryYear()
{
    NikkaState& s = nikka();
    s.NikkiFileName =
        QStringLiteral("Nikki") + QString::number(s.NikkiYear).right(2) + QStringLiteral(".mdb");
    const QString folder = s.DataFolder() + s.NikkiFolder;
    if (FncDBFileCheck(204, s.ComTemplateFolder(), folder, s.NikkiFileName) && !s.DbNikki) {
        openWritable(s.DbNikki, folder, s.NikkiFileName);
        if (s.DbNikki) s.OpenNikkiYear = s.NikkiYear;
    }
}

bool removeFileAndMarker(const QString& path)
{
    const QString found = platform::paths::resolve(path);
    if (QFileInfo(found).isFile() && !QFile::remove(found)) return false;
    const QString marker = platform::paths::resolve(markerOf(path));
    if (QFileInfo(marker).isFile() && !QFile::remove(marker)) return false;
    return true;
}

}  // namespace

QString markerOf(const QString& path)
{
    const QFileInfo info(path);
    return platform::paths::withSlash(info.path()) + info.completeBaseName() +
           QStringLiteral(".pre");
}

bool FncDBFileCheck(int16_t kind, const QString& templateFolder, const QString& folder,
                    const QString& fileName)
{
    const NikkaState& s = nikka();
    const QString tpl = templateFolder.isEmpty() ? s.TemplateFolder() : templateFolder;
    const QString dir = folder.isEmpty() ? s.DataFolder() : platform::paths::withSlash(folder);
    if (platform::paths::fileExists(dir + fileName)) return true;
    if (!platform::paths::makePath(dir)) return false;
    QString source = fileName;
    if (kind == 101) source = QStringLiteral("Address.mdb");
    if (kind == 204) source = QStringLiteral("Nikki.mdb");
    if (kind == 208) source = QStringLiteral("Kenkou.mdb");
    const QString from = platform::paths::resolve(tpl + source);
    if (!QFileInfo(from).isFile()) return false;
    return QFile::copy(from, platform::paths::resolve(dir) + fileName);
}

bool FncDBFileKill(uint8_t flag, int16_t mode, const QString& folder, const QString& name)
{
    if (flag != 1) return true;
    const QString dir = platform::paths::withSlash(folder);
    if (mode == 0) return removeFileAndMarker(dir + name);
    if (mode == 16) {
        const QDir d(platform::paths::resolve(dir));
        if (!d.exists()) return true;
        const QString prefix = name.toUpper();
        for (const QString& sub : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (!sub.toUpper().startsWith(prefix)) continue;
            if (!QDir(d.filePath(sub)).removeRecursively()) return false;
        }
        return true;
    }
    return true;
}

int32_t FncNextCode(common::clsDBIO& db, const QString& table, const QString& condition,
                    const QString& column)
{
    const QString col = column.isEmpty() ? QStringLiteral("RecSeqCd") : column;
    const int16_t h =
        db.RcOpen(QStringLiteral("SELECT MAX(") + col + QStringLiteral(") AS MAXCODE"),
                  QStringLiteral("FROM ") + table, condition);
    int32_t next = 1;
    if (h > 0) {
        next = db.GetData(h, QStringLiteral("MAXCODE"), 0).toInt() + 1;
        db.RcClose(h);
    }
    return next;
}

bool FncRecExist(common::clsDBIO& db, const QString& table, const QString& condition)
{
    QString where = condition.trimmed();
    if (where.startsWith(QStringLiteral("WHERE "), Qt::CaseInsensitive)) where = where.mid(6);
    return db.GetRcCount(table, where) >= 1;
}

void SubDBOpen(int16_t kind)
{
    NikkaState& s = nikka();
    switch (kind) {
        case 101: {
            if (s.AddressNo < 1) return;
            const QString folder =
                s.DataFolder() + QStringLiteral("Address") + QString::number(s.AddressNo) + "/";
            if (FncDBFileCheck(101, s.ComTemplateFolder(), folder, QStringLiteral("Address.mdb")))
                openWritable(s.DbAddress, folder, QStringLiteral("Address.mdb"));
            return;
        }
        case 104:
            if (!s.DbSetAdd &&
                FncDBFileCheck(104, QString(), QString(), QStringLiteral("SetAdd.mdb")))
                openWritable(s.DbSetAdd, s.DataFolder(), QStringLiteral("SetAdd.mdb"));
            return;
        case 201:
            if (!s.DbCalender) {
                if (!FncDBFileCheck(201, QString(), QString(), QStringLiteral("Calender.mdb")))
                    return;
                openWritable(s.DbCalender, s.DataFolder(), QStringLiteral("Calender.mdb"));
            }
            openKinen();
            return;
        case 204:
            if (!s.DbSetNikki) {
                if (!FncDBFileCheck(205, QString(), QString(), QStringLiteral("SetNikki.mdb")))
                    return;
                openWritable(s.DbSetNikki, s.DataFolder(), QStringLiteral("SetNikki.mdb"));
            }
            openDiaryYear();
            return;
        case 205:
            if (!s.DbSetNikki &&
                FncDBFileCheck(205, QString(), QString(), QStringLiteral("SetNikki.mdb")))
                openWritable(s.DbSetNikki, s.DataFolder(), QStringLiteral("SetNikki.mdb"));
            return;
        case 206:
            openDiaryYear();
            return;
        case 207:
            if (!s.DbEcoCheck) {
                if (!FncDBFileCheck(207, QString(), QString(), QStringLiteral("EcoCheck.mdb")))
                    return;
                openWritable(s.DbEcoCheck, s.DataFolder(), QStringLiteral("EcoCheck.mdb"));
            }
            openKinen();
            return;
        case 208:
        case 209:
        case 210:
        case 211:
        case 212: {
            const QString folder = s.DataFolder() + s.KenkouFolder;
            if (!FncDBFileCheck(208, s.ComTemplateFolder(), folder, QStringLiteral("Kenkou.mdb")))
                return;
            openWritable(s.DbKenkou, folder, QStringLiteral("Kenkou.mdb"));
            if (!s.DbDnavi) {
                // No file check: a missing file leaves a connection without a database.
                s.DbDnavi = std::make_unique<common::clsDBIO>();
                s.DbDnavi->DbOpen(s.DataFolder(), QStringLiteral("Dnavi.mdb"));
            }
            return;
        }
        case 213:
            if (!s.DbSetKenko &&
                FncDBFileCheck(213, QString(), QString(), QStringLiteral("SetKenko.mdb")))
                openWritable(s.DbSetKenko, s.DataFolder(), QStringLiteral("SetKenko.mdb"));
            return;
        default:
            return;
    }
}

void FncDBClose(int16_t kind)
{
    NikkaState& s = nikka();
    switch (kind) {
        case 101:
            close(s.DbAddress);
            return;
        case 104:
            close(s.DbSetAdd);
            return;
        case 201:
            close(s.DbCalender);
            close(s.DbKinen);
            return;
        case 204:
            close(s.DbSetNikki);
            close(s.DbNikki);
            s.OpenNikkiYear = 0;
            return;
        case 205:
            close(s.DbSetNikki);
            return;
        case 206:
            close(s.DbNikki);
            s.OpenNikkiYear = 0;
            return;
        case 207:
            close(s.DbEcoCheck);
            close(s.DbKinen);
            return;
        case 208:
        case 209:
        case 210:
        case 211:
        case 212:
            close(s.DbKenkou);
            return;
        case 213:
            close(s.DbSetKenko);
            close(s.DbDnavi);
            return;
        default:
            return;
    }
}

bool FncClearData(uint8_t flag, int16_t kind, const QString& condition)
{
    Q_UNUSED(condition);
    if (flag != 1) return true;
    const QString folder = nikka().DataFolder();
    switch (kind) {
        case 201:
            return FncDBFileKill(1, 0, folder, QStringLiteral("Calender.mdb"));
        case 204:
            return FncDBFileKill(1, 16, folder, QStringLiteral("Nikk"));
        case 205:
            return FncDBFileKill(1, 0, folder, QStringLiteral("SetNikki.mdb"));
        case 207:
            return FncDBFileKill(1, 0, folder, QStringLiteral("EcoCheck.mdb"));
        case 208:
        case 209:
        case 210:
        case 211:
        case 212:
            return FncDBFileKill(1, 16, folder, QStringLiteral("Kenk"));
        case 213:
            return FncDBFileKill(1, 0, folder, QStringLiteral("SetKenko.mdb"));
        case 216:
            return FncDBFileKill(1, 0, folder, QStringLiteral("Kinen.mdb"));
        default:
            return true;
    }
}

}  // namespace dailylog::basMDBIoOrb
