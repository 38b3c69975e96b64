#include "suiteutil/backup/SafeRestore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <vector>

#include "common/db/clsDBIO.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"
#include "platform/recovery/RestoreJournal.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/data/JobJournal.h"
#include "suiteutil/data/basFileControl.h"

namespace suiteutil::backup {
QStringList FncExpandFileList(const QString& folder, const QStringList& entries)
{
    const QString base = platform::paths::withSlash(folder);
    QStringList out;
    for (const QString& entry : entries) {
        // Plain files only: a link or anything else unpacked or planted there is not restored.
        if (!entry.startsWith(u'\\')) {
            if (platform::dataroot::kindOf(base + entry) == platform::dataroot::Kind::File)
                out << entry;
            continue;
        }
        const QString sub = entry.mid(1);
        for (const QString& name :
             platform::dataroot::names(base + sub + u'/', platform::dataroot::Kind::File))
            out << sub + u'/' + name;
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
                     const platform::recovery::restore::Item& item, QString* error)
{
    // The folders the item serves are found below the data root, which is resolved once.
    basFileControl::FncUseDataRoot();
    const QString src = platform::paths::withSlash(source);
    const QString given = platform::paths::withSlash(target);
    // The names by the folder they lie in; each folder is replaced whole under its journal.
    // Every place is found as the rest of the suite finds it, whatever its letter case: a
    // ledger folder spelled "Kakeibo1" on the disk takes the files meant for "kakeibo1/", and
    // a file there keeps its spelling.
    struct Group
    {
        QString folder;
        QStringList sources, names;
    };
    QList<Group> groups;
    for (const QString& name : names) {
        const qsizetype slash = name.lastIndexOf(u'/');
        const QString sub = slash < 0 ? QString() : name.left(slash + 1);
        if (!platform::dataroot::makeFolder(given + sub)) {
            if (error) *error = QStringLiteral("フォルダを作成できません: ") + given + sub;
            return false;
        }
        const QString folder = platform::paths::withSlash(platform::paths::resolve(given + sub));
        const QString place = platform::paths::resolve(given + name);
        const QString onDisk =
            place.startsWith(folder) ? place.mid(folder.size()) : name.mid(sub.size());
        auto it = std::find_if(groups.begin(), groups.end(),
                               [&](const Group& g) { return g.folder == folder; });
        if (it == groups.end()) it = groups.insert(groups.end(), Group{folder, {}, {}});
        it->sources << src + name;
        it->names << onDisk;
    }
    // No file is replaced that a program holds open (its later writes would go to the replaced
    // file and be lost): each database's lock is taken exclusively, without waiting, and kept
    // until every folder is replaced.
    std::vector<std::unique_ptr<platform::jet::ExclusiveUse>> held;
    for (const Group& g : groups) {
        for (const QString& name : g.names) {
            const QString place = g.folder + name;
            if (!name.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) ||
                platform::dataroot::kindOf(place) != platform::dataroot::Kind::File)
                continue;
            held.push_back(std::make_unique<platform::jet::ExclusiveUse>(place));
            if (!held.back()->acquired()) {
                if (error) *error = kHeldOpen + QDir::toNativeSeparators(place);
                return false;
            }
        }
    }
    for (const Group& g : groups) {
        if (!JobJournal::FncReplaceInFolder(g.sources, g.folder, g.names, item, error))
            return false;
    }
    return true;
}

QString FncReplaceFailureText(const QString& error, const QString& otherwise)
{
    if (error.startsWith(kHeldOpen)) return error;
    if (!error.startsWith(platform::recovery::restore::kUnfinishedEarlier)) return otherwise;
    const QString refused = platform::recovery::takeRefusedNotice();
    return refused.isEmpty() ? error : refused + QStringLiteral("\n\n") + error;
}

}  // namespace suiteutil::backup
