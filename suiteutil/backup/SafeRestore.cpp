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
    const QString dst = platform::paths::withSlash(target);
    QStringList staged;    // new copies beside their places
    QStringList setAside;  // old files renamed away
    QStringList placed;    // new files renamed into place
    const auto undo = [&] {
        for (const QString& name : placed) QFile::remove(dst + name);
        for (const QString& name : setAside) QFile::rename(dst + name + kOld, dst + name);
        for (const QString& name : staged) QFile::remove(dst + name + kNew);
    };
    const auto fail = [&](const QString& text) {
        undo();
        if (error) *error = text;
        return false;
    };
    for (const QString& name : names) {
        if (!platform::paths::makePath(QFileInfo(dst + name).path() + u'/'))
            return fail(QStringLiteral("フォルダを作成できません: ") + dst + name);
        QFile::remove(dst + name + kNew);
        if (basFileControl::FncFileCopy(src + name, dst + name + kNew) != 0)
            return fail(QStringLiteral("ファイルをコピーできません: ") + dst + name);
        staged << name;
    }
    for (const QString& name : names) {
        if (QFileInfo::exists(dst + name)) {
            QFile::remove(dst + name + kOld);
            if (!QFile::rename(dst + name, dst + name + kOld))
                return fail(QStringLiteral("ファイルを置き換えられません: ") + dst + name);
            setAside << name;
        }
        if (!QFile::rename(dst + name + kNew, dst + name))
            return fail(QStringLiteral("ファイルを置き換えられません: ") + dst + name);
        staged.removeOne(name);
        placed << name;
    }
    for (const QString& name : setAside) QFile::remove(dst + name + kOld);
    return true;
}

}  // namespace suiteutil::backup
