/*
 * Opens, closes and deletes the daily log's database files by kind code. Opening first lets the
 * shared file check provide the file and only then connects, storing the connection in the shared
 * state, where the table modules pick it up. Some kinds cover two files and some files serve
 * several kinds, so opening or closing one kind can affect another. The folder, diary year and
 * address number in the state must be set before the kinds that use them are opened.
 */
#include "dailylog/data/basMDBIoOrb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/cards/basMDBIoOrb.h"
#include "dailylog/data/NikkaState.h"
#include "platform/paths/Paths.h"

namespace dailylog::basMDBIoOrb {
namespace {

using common::cards::basMDBIoOrb::SubConnClose;
using common::cards::basMDBIoOrb::SubConnOpenWt;

// The template folder and data folder are always given, so the fresh copy of a take-over is
// never mistaken for the organizer's data folder.
bool fileCheck(int16_t kind, const QString& templateFolder, const QString& folder,
               const QString& fileName)
{
    // An empty folder argument stands for the state's own folder; per-person files pass both
    // folders explicitly.
    const NikkaState& s = nikka();
    return common::cards::basMDBIoOrb::FncDBFileCheck(
        kind, templateFolder.isEmpty() ? s.TemplateFolder() : templateFolder,
        folder.isEmpty() ? s.DataFolder() : folder, fileName);
}

// Kinds 201 and 207 share this connection, so the second of them to open finds it in place and
// leaves it alone.
void openKinen()
{
    NikkaState& s = nikka();
    if (s.DbKinen) return;
    if (fileCheck(216, QString(), QString(), QStringLiteral("Kinen.mdb")))
        SubConnOpenWt(s.DbKinen, s.DataFolder(), QStringLiteral("Kinen.mdb"));
}

void openDiaryYear()
{
    NikkaState& s = nikka();
    // Only the last two digits of the year are used: 2005 gives Nikki05.mdb. The name is set on
    // each call, even when a diary is already open.
    s.NikkiFileName =
        QStringLiteral("Nikki") + QString::number(s.NikkiYear).right(2) + QStringLiteral(".mdb");
    const QString folder = s.DataFolder() + s.NikkiFolder;
    // The file check runs first, so the year's file is provided even while a diary is open. An
    // open connection is kept when NikkiYear has changed; OpenNikkiYear tells which year it
    // belongs to, and kind 204 or 206 has to be closed before another year can be opened.
    if (fileCheck(204, s.ComTemplateFolder(), folder, s.NikkiFileName) && !s.DbNikki) {
        SubConnOpenWt(s.DbNikki, folder, s.NikkiFileName);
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
    // Callers may pass the condition with or without the keyword: "where CalCd=1" becomes
    // "CalCd=1". Trimming comes first, so leading blanks do not hide the keyword.
    if (where.startsWith(QStringLiteral("WHERE "), Qt::CaseInsensitive)) where = where.mid(6);
    return common::cards::basMDBIoOrb::FncRecExist(db, table, where);
}

void SubDBOpen(int16_t kind)
{
    NikkaState& s = nikka();
    switch (kind) {
        case 101: {
            // Address folders are numbered from 1 (number 2 is Address2/), so a lower number means
            // there is nothing to open.
            if (s.AddressNo < 1) return;
            const QString folder =
                s.DataFolder() + QStringLiteral("Address") + QString::number(s.AddressNo) + "/";
            if (fileCheck(101, s.ComTemplateFolder(), folder, QStringLiteral("Address.mdb")))
                SubConnOpenWt(s.DbAddress, folder, QStringLiteral("Address.mdb"));
            return;
        }
        case 104:
            if (!s.DbSetAdd && fileCheck(104, QString(), QString(), QStringLiteral("SetAdd.mdb")))
                SubConnOpenWt(s.DbSetAdd, s.DataFolder(), QStringLiteral("SetAdd.mdb"));
            return;
        case 201:
            if (!s.DbCalender) {
                if (!fileCheck(201, QString(), QString(), QStringLiteral("Calender.mdb"))) return;
                SubConnOpenWt(s.DbCalender, s.DataFolder(), QStringLiteral("Calender.mdb"));
            }
            openKinen();
            return;
        case 204:
            if (!s.DbSetNikki) {
                // The settings file has its own kind, 205, for the file check. If it cannot be
                // provided, the diary of the year is not opened either; kind 206 opens the diary
                // without the settings.
                if (!fileCheck(205, QString(), QString(), QStringLiteral("SetNikki.mdb"))) return;
                SubConnOpenWt(s.DbSetNikki, s.DataFolder(), QStringLiteral("SetNikki.mdb"));
            }
            openDiaryYear();
            return;
        case 205:
            if (!s.DbSetNikki &&
                fileCheck(205, QString(), QString(), QStringLiteral("SetNikki.mdb")))
                SubConnOpenWt(s.DbSetNikki, s.DataFolder(), QStringLiteral("SetNikki.mdb"));
            return;
        case 206:
            openDiaryYear();
            return;
        case 207:
            if (!s.DbEcoCheck) {
                if (!fileCheck(207, QString(), QString(), QStringLiteral("EcoCheck.mdb"))) return;
                SubConnOpenWt(s.DbEcoCheck, s.DataFolder(), QStringLiteral("EcoCheck.mdb"));
            }
            openKinen();
            return;
        case 208:
        case 209:
        case 210:
        case 211:
        case 212: {
            const QString folder = s.DataFolder() + s.KenkouFolder;
            // The five health kinds share one Kenkou.mdb in the person's folder, and the check
            // knows it by kind 208 whichever of them was asked for.
            if (!fileCheck(208, s.ComTemplateFolder(), folder, QStringLiteral("Kenkou.mdb")))
                return;
            SubConnOpenWt(s.DbKenkou, folder, QStringLiteral("Kenkou.mdb"));
            if (!s.DbDnavi) {
                // The exercise table comes with the templates; a file that can be neither
                // found nor copied leaves a connection without a database.
                fileCheck(213, QString(), QString(), QStringLiteral("Dnavi.mdb"));
                // A non-null DbDnavi therefore does not prove that its table can be read, and
                // later opens of these kinds do not try again while it is set.
                s.DbDnavi = std::make_unique<common::clsDBIO>();
                s.DbDnavi->DbOpen(s.DataFolder(), QStringLiteral("Dnavi.mdb"));
            }
            return;
        }
        case 213:
            if (!s.DbSetKenko &&
                fileCheck(213, QString(), QString(), QStringLiteral("SetKenko.mdb")))
                SubConnOpenWt(s.DbSetKenko, s.DataFolder(), QStringLiteral("SetKenko.mdb"));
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
            SubConnClose(s.DbAddress);
            return;
        case 104:
            SubConnClose(s.DbSetAdd);
            return;
        case 201:
            SubConnClose(s.DbCalender);
            // Kinen is shared with kind 207, so closing either kind takes it from the other as
            // well.
            SubConnClose(s.DbKinen);
            return;
        case 204:
            SubConnClose(s.DbSetNikki);
            SubConnClose(s.DbNikki);
            // Zero marks that no diary year is open; it must be reset together with the
            // connection.
            s.OpenNikkiYear = 0;
            return;
        case 205:
            SubConnClose(s.DbSetNikki);
            return;
        case 206:
            SubConnClose(s.DbNikki);
            s.OpenNikkiYear = 0;
            return;
        case 207:
            SubConnClose(s.DbEcoCheck);
            SubConnClose(s.DbKinen);
            return;
        case 208:
        case 209:
        case 210:
        case 211:
        case 212:
            SubConnClose(s.DbKenkou);
            return;
        case 213:
            SubConnClose(s.DbSetKenko);
            // Dnavi is opened by kinds 208 to 212 but closed here, so it outlasts the closing of a
            // person's health file.
            SubConnClose(s.DbDnavi);
            return;
        default:
            return;
    }
}

bool FncClearData(uint8_t flag, int16_t kind, const QString& condition)
{
    Q_UNUSED(condition);
    // Other flags delete nothing and still count as success, as do kinds without a case below,
    // such as 101, 104 and 206.
    if (flag != 1) return true;
    const QString folder = nikka().DataFolder();
    switch (kind) {
        case 201:
            return common::cards::basMDBIoOrb::FncDBFileKill(1, 0, folder,
                                                             QStringLiteral("Calender.mdb"));
        case 204:
            // Passes the start of the folder names rather than the current person's folder, so the
            // diaries of every person are meant. The health kinds do the same with "Kenk".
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
        // Kinen.mdb is deleted only under its own kind, not along with 201 or 207, which open it.
        case 216:
            return common::cards::basMDBIoOrb::FncDBFileKill(1, 0, folder,
                                                             QStringLiteral("Kinen.mdb"));
        default:
            return true;
    }
}

}  // namespace dailylog::basMDBIoOrb
