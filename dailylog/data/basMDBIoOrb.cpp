#include "dailylog/data/basMDBIoOrb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/cards/basMDBIoOrb.h"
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

// The template folder and data folder are always given, so the fresh copy of a take-over is
// never mistaken for the organizer's data folder.
bool fileCheck(int16_t kind, const QString& templateFolder, const QString& folder,
               const QString& fileName)
{
    const NikkaState& s = nikka();
    return common::cards::basMDBIoOrb::FncDBFileCheck(
        kind, templateFolder.isEmpty() ? s.TemplateFolder() : templateFolder,
        folder.isEmpty() ? s.DataFolder() : folder, fileName);
}

void openKinen()
{
    NikkaState& s = nikka();
    if (s.DbKinen) return;
    if (fileCheck(216, QString(), QString(), QStringLiteral("Kinen.mdb")))
        openWritable(s.DbKinen, s.DataFolder(), QStringLiteral("Kinen.mdb"));
}

void openDiaryYear()
{
    NikkaState& s = nikka();
    s.NikkiFileName =
        QStringLiteral("Nikki") + QString::number(s.NikkiYear).right(2) + QStringLiteral(".mdb");
    const QString folder = s.DataFolder() + s.NikkiFolder;
    if (fileCheck(204, s.ComTemplateFolder(), folder, s.NikkiFileName) && !s.DbNikki) {
        openWritable(s.DbNikki, folder, s.NikkiFileName);
        if (s.DbNikki) s.OpenNikkiYear = s.NikkiYear;
    }
}

}  // namespace

QString markerOf(const QString& path) { return common::cards::basMDBIoOrb::FncPreName(path); }

int32_t FncNextCode(common::clsDBIO& db, const QString& table, const QString& condition,
                    const QString& column)
{
    return common::cards::basMDBIoOrb::FncNextCode(db, table, condition, column);
}

bool FncRecExist(common::clsDBIO& db, const QString& table, const QString& condition)
{
    QString where = condition.trimmed();
    if (where.startsWith(QStringLiteral("WHERE "), Qt::CaseInsensitive)) where = where.mid(6);
    return common::cards::basMDBIoOrb::FncRecExist(db, table, where);
}

void SubDBOpen(int16_t kind)
{
    NikkaState& s = nikka();
    switch (kind) {
        case 101: {
            if (s.AddressNo < 1) return;
            const QString folder =
                s.DataFolder() + QStringLiteral("Address") + QString::number(s.AddressNo) + "/";
            if (fileCheck(101, s.ComTemplateFolder(), folder, QStringLiteral("Address.mdb")))
                openWritable(s.DbAddress, folder, QStringLiteral("Address.mdb"));
            return;
        }
        case 104:
            if (!s.DbSetAdd && fileCheck(104, QString(), QString(), QStringLiteral("SetAdd.mdb")))
                openWritable(s.DbSetAdd, s.DataFolder(), QStringLiteral("SetAdd.mdb"));
            return;
        case 201:
            if (!s.DbCalender) {
                if (!fileCheck(201, QString(), QString(), QStringLiteral("Calender.mdb"))) return;
                openWritable(s.DbCalender, s.DataFolder(), QStringLiteral("Calender.mdb"));
            }
            openKinen();
            return;
        case 204:
            if (!s.DbSetNikki) {
                if (!fileCheck(205, QString(), QString(), QStringLiteral("SetNikki.mdb"))) return;
                openWritable(s.DbSetNikki, s.DataFolder(), QStringLiteral("SetNikki.mdb"));
            }
            openDiaryYear();
            return;
        case 205:
            if (!s.DbSetNikki &&
                fileCheck(205, QString(), QString(), QStringLiteral("SetNikki.mdb")))
                openWritable(s.DbSetNikki, s.DataFolder(), QStringLiteral("SetNikki.mdb"));
            return;
        case 206:
            openDiaryYear();
            return;
        case 207:
            if (!s.DbEcoCheck) {
                if (!fileCheck(207, QString(), QString(), QStringLiteral("EcoCheck.mdb"))) return;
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
            if (!fileCheck(208, s.ComTemplateFolder(), folder, QStringLiteral("Kenkou.mdb")))
                return;
            openWritable(s.DbKenkou, folder, QStringLiteral("Kenkou.mdb"));
            if (!s.DbDnavi) {
                // The exercise table comes with the templates; a file that can be neither
                // found nor copied leaves a connection without a database.
                fileCheck(213, QString(), QString(), QStringLiteral("Dnavi.mdb"));
                s.DbDnavi = std::make_unique<common::clsDBIO>();
                s.DbDnavi->DbOpen(s.DataFolder(), QStringLiteral("Dnavi.mdb"));
            }
            return;
        }
        case 213:
            if (!s.DbSetKenko &&
                fileCheck(213, QString(), QString(), QStringLiteral("SetKenko.mdb")))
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
            return common::cards::basMDBIoOrb::FncDBFileKill(1, 0, folder,
                                                             QStringLiteral("Calender.mdb"));
        case 204:
            return common::cards::basMDBIoOrb::FncDBFileKill(1, 16, folder, QStringLiteral("Nikk"));
        case 205:
            return common::cards::basMDBIoOrb::FncDBFileKill(1, 0, folder,
                                                             QStringLiteral("SetNikki.mdb"));
        case 207:
            return common::cards::basMDBIoOrb::FncDBFileKill(1, 0, folder,
                                                             QStringLiteral("EcoCheck.mdb"));
        case 208:
        case 209:
        case 210:
        case 211:
        case 212:
            return common::cards::basMDBIoOrb::FncDBFileKill(1, 16, folder, QStringLiteral("Kenk"));
        case 213:
            return common::cards::basMDBIoOrb::FncDBFileKill(1, 0, folder,
                                                             QStringLiteral("SetKenko.mdb"));
        case 216:
            return common::cards::basMDBIoOrb::FncDBFileKill(1, 0, folder,
                                                             QStringLiteral("Kinen.mdb"));
        default:
            return true;
    }
}

}  // namespace dailylog::basMDBIoOrb
