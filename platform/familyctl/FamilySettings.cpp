/*
 * Gives a new family member its default settings rows and works out where the organizer folder
 * lies. Both settings methods hand addDefaults a database, a table and a function that builds the
 * row; it reads the highest sequence number, inserts the row under the next one and then creates
 * the member's folder. A database step that fails ends the work silently. The two folder methods
 * derive a path from the common folder, one of them with the install folder's ini file.
 */
#include "platform/familyctl/FamilySettings.h"

#include <QDir>
#include <QVariantList>

#include "platform/familyctl/FamilyRegistry.h"
#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"
#include "platform/vb/Vb.h"

namespace platform::familyctl {
namespace {

// Inserts the row built from the next sequence number into table of orbFolder + file, then
// makes the member's folder.
void addDefaults(const QString& orbFolder, const QString& file, const QString& table,
                 const QString& seqColumn, const QString& folderPrefix, int32_t kazokuCd,
                 const std::function<QVariantList(qlonglong)>& row)
{
    const QString folder = paths::withSlash(paths::fromWindows(orbFolder));
    jet::Error err;
    auto db = jet::Database::open(paths::resolve(folder + file), false, &err);
    if (!db) return;
    auto rs = db->openRecordset(
        QStringLiteral("SELECT MAX(") + seqColumn + QStringLiteral(") AS M FROM ") + table, &err);
    if (!rs) return;
    qlonglong next = 1;
    // MAX over an empty table gives Null, so the first row gets 1; with 7 as the highest number
    // the next row gets 8.
    if (!rs->eof() && rs->value(0).isValid() && !rs->value(0).isNull())
        next = rs->value(0).toLongLong() + 1;
    rs.reset();
    const QVariantList values = row(next);
    QStringList marks;
    for (int i = 0; i < values.size(); ++i) marks << QStringLiteral("?");
    // The INSERT names no columns, so the values built by row must match the table's columns in
    // number and order.
    if (!db->executeBound(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES(") +
                              marks.join(QStringLiteral(", ")) + u')',
                          values, &err))
        return;
    db.reset();
    // The code is padded to at least three digits: code 7 gives "Nikk1007" or "Kenk1007".
    QDir().mkpath(paths::resolve(folder) + folderPrefix + u'1' +
                  QStringLiteral("%1").arg(kazokuCd, 3, 10, QLatin1Char('0')));
}

}  // namespace

int16_t FncAddNikkiSet(const QString& orbFolder, int32_t kazokuCd)
{
    addDefaults(orbFolder, QStringLiteral("SetNikki.mdb"), QStringLiteral("日記設定"),
                QStringLiteral("NikkiSeqCd"), QStringLiteral("Nikk"), kazokuCd,
                [kazokuCd](qlonglong next) {
                    return QVariantList{0,         next,      1, kazokuCd, QString(), 0,
                                        QString(), QString(), 0, 0,        0,         0};
                });
    return 0;
}

int16_t FncAddKenkouSet(const QString& orbFolder, int32_t kazokuCd)
{
    addDefaults(orbFolder, QStringLiteral("SetKenko.mdb"), QStringLiteral("健康設定"),
                QStringLiteral("KenkouSeqCd"), QStringLiteral("Kenk"), kazokuCd,
                [kazokuCd](qlonglong next) {
                    return QVariantList{0, next, 1, kazokuCd, QString(), 0,  0, 0,
                                        0, 0,    0, 0,        0,         55, 1};
                });
    return 0;
}

QString FncOrbFolderBeside(const QString& comFolder)
{
    // Trailing slashes go first, or the last slash found would be the one at the end: "data/com/"
    // gives "data/orb/". A bare "com" has no parent part and gives "orb/".
    QString com = paths::fromWindows(comFolder);
    while (com.endsWith(u'/')) com.chop(1);
    const int cut = com.lastIndexOf(u'/');
    return (cut < 0 ? QString() : com.left(cut + 1)) + QStringLiteral("orb/");
}

QString FncOrbFolderOf(const QString& comFolder)
{
    const QString beside = FncOrbFolderBeside(comFolder);
    const QString root = beside.left(beside.size() - int(QStringLiteral("orb/").size()));
    const QString install = FncInstallFolder();
    if (install.isEmpty()) return beside;
    QString name = paths::fromWindows(
        vb::Trim(ini::getString(install + QStringLiteral("DirName.ini"), QStringLiteral("DirName"),
                                QStringLiteral("orbPath"), QStringLiteral("orb"), 256)));
    // A blank entry would name the data root itself, so it falls back to "orb/".
    if (name.isEmpty()) return beside;
    if (!name.endsWith(u'/')) name += u'/';
    return root + name;
}

}  // namespace platform::familyctl
