#include "suiteutil/backup/SafeRestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/db/clsDBIO.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/data/basFileControl.h"

namespace suiteutil::backup {
namespace {

const QString kNew = QStringLiteral(".restore-new");
const QString kOld = QStringLiteral(".restore-old");

}  // namespace

QStringList FncExpandFileList(const QString& folder, const QStringList& entries)
{
    const QString base = platform::paths::withSlash(folder);
    QStringList out;
    for (const QString& entry : entries) {
        if (!entry.startsWith(u'\\')) {
            if (QFileInfo(base + entry).isFile()) out << entry;
            continue;
        }
        const QString sub = entry.mid(1);
        const QDir dir(base + sub);
        for (const QFileInfo& fi :
             dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)) {
            if (!fi.isSymLink()) out << sub + u'/' + fi.fileName();
        }
    }
    return out;
}

bool FncCheckDatabases(const QString& folder, const QStringList& files, QString* failed)
{
    const QString base = platform::paths::withSlash(folder);
    for (const QString& name : files) {
        if (!FncIsDatabaseName(name)) continue;
        const QString path = base + name;
        bool ok = QFileInfo(path).isFile();
        if (ok) {
            common::clsDBIO db;
            ok = db.DbOpenWt(QFileInfo(path).path() + u'/', QFileInfo(path).fileName());
            db.DbClose();
        }
        platform::jet::Error error;
        ok = ok && platform::jet::integrityCheck(path, &error);
        if (!ok) {
            if (failed) *failed = name;
            return false;
        }
    }
    return true;
}

bool FncReplaceFiles(const QString& source, const QString& target, const QStringList& names,
                     QString* error)
{
    const QString src = platform::paths::withSlash(source);
    const QString given = platform::paths::withSlash(target);
    // Every place is found as the rest of the suite finds it, whatever its letter case: a
    // ledger folder spelled "Kakeibo1" on the disk takes the files meant for "kakeibo1/".
    QStringList places;
    for (const QString& name : names) {
        if (!platform::paths::makePath(QFileInfo(given + name).path() + u'/')) {
            if (error) *error = QStringLiteral("フォルダを作成できません: ") + given + name;
            return false;
        }
        places << platform::paths::resolve(given + name);
    }
    QStringList staged;    // new copies beside their places
    QStringList setAside;  // old files renamed away
    QStringList placed;    // new files renamed into place
    const auto undo = [&] {
        for (const QString& place : placed) QFile::remove(place);
        for (const QString& place : setAside) QFile::rename(place + kOld, place);
        for (const QString& place : staged) QFile::remove(place + kNew);
    };
    const auto fail = [&](const QString& text) {
        undo();
        if (error) *error = text;
        return false;
    };
    for (int i = 0; i < names.size(); ++i) {
        const QString& place = places.at(i);
        QFile::remove(place + kNew);
        if (basFileControl::FncFileCopy(src + names.at(i), place + kNew) != 0)
            return fail(QStringLiteral("ファイルをコピーできません: ") + place);
        staged << place;
    }
    for (const QString& place : places) {
        if (QFileInfo::exists(place)) {
            QFile::remove(place + kOld);
            if (!QFile::rename(place, place + kOld))
                return fail(QStringLiteral("ファイルを置き換えられません: ") + place);
            setAside << place;
        }
        if (!QFile::rename(place + kNew, place))
            return fail(QStringLiteral("ファイルを置き換えられません: ") + place);
        staged.removeOne(place);
        placed << place;
    }
    for (const QString& place : setAside) QFile::remove(place + kOld);
    return true;
}

}  // namespace suiteutil::backup
