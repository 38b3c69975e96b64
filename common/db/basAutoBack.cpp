#include "common/db/basAutoBack.h"

#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <cstdio>

#include "common/db/DbMessage.h"
#include "common/db/basDBPack.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"

Q_DECLARE_LOGGING_CATEGORY(lcDbio)

namespace common::basAutoBack {

namespace {

const QString kMarker = QStringLiteral(".pre");

QString norm(const QString& s) { return platform::paths::fromWindows(s); }

QString dataFolder(const QString& dataRoot, const QString& area, const QString& subFolder)
{
    return platform::paths::resolve(norm(dataRoot) + norm(area) + norm(subFolder));
}

QString backupFolder(const QString& dataRoot, const QString& area, const QString& subFolder)
{
    return norm(dataRoot) + QStringLiteral("backup/") + norm(area) + norm(subFolder);
}

namespace dr = platform::dataroot;

// The names of a folder that are no folder, read without following a link: plain files, and
// whatever else a member of the household may have left there (kept, never opened).
QStringList listFiles(const QString& folder)
{
    QStringList result;
    for (const dr::Item& item : dr::list(folder))
        if (item.kind != dr::Kind::Folder) result << item.name;
    return result;
}

// The change markers are plain files the programs made; anything else by such a name is no
// marker of theirs: it is noted and left as it is.
QStringList markers(const QString& folder)
{
    QStringList result;
    for (const dr::Item& item : dr::list(folder)) {
        if (!item.name.contains(kMarker) || item.kind == dr::Kind::Folder) continue;
        if (item.kind == dr::Kind::File)
            result << item.name;
        else
            dr::refuse(folder + item.name);
    }
    return result;
}

// A damaged data file put aside by a restore: its name, this text and the time.
const QString kAside = QStringLiteral(".damaged-");

// Renames within the data root without following a link at either name (a link, FIFO or
// device at the target is kept and told).
bool renameFile(const QString& from, const QString& to) { return dr::rename(from, to); }

// Copies a plain file completely (and to disk) under a working name beside its destination;
// the working name, or "" when the copy cannot be made (a source, a working name or a folder on
// the way that is no plain file or real folder is refused and told).
QString copyBeside(const QString& source, const QString& target)
{
    const QString work = target + QStringLiteral(".copying");
    if (!dr::removeFile(work) || !dr::copyFile(source, work)) {
        dr::removeFile(work);
        return QString();
    }
    return work;
}

// Copies a file next to its destination and renames it into place.
bool copyInto(const QString& source, const QString& target)
{
    const QString work = copyBeside(source, target);
    if (work.isEmpty()) return false;
    // The copy takes the rights of the file it replaces, never wider ones, before it is in
    // place; a first copy has those of a new file of its folder (0600, or 0660 where the
    // household shares it), whatever the original's.
    if (!platform::recovery::giveRightsOf(
            work, dr::kindOf(target) == dr::Kind::File ? target : QString())) {
        dr::removeFile(work);
        return false;
    }
    // A journal beside the target belongs to the file being replaced; played into the copy
    // it would damage it. Anything but a plain file there is kept, and the copy is not put in
    // place beside it (the database engine would read it as the copy's journal).
    if (!dr::removeFile(target + QStringLiteral("-journal")) || !renameFile(work, target)) {
        dr::removeFile(work);
        return false;
    }
    return true;
}

// A free name beside a damaged data file to keep it under.
QString asideName(const QString& data)
{
    const QString stem =
        data + kAside + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = stem;
    for (int n = 2; dr::kindOf(name) != dr::Kind::Missing ||
                    dr::kindOf(name + QStringLiteral("-journal")) != dr::Kind::Missing;
         ++n)
        name = stem + u'-' + QString::number(n);
    return name;
}

// What the repair finds of a data file whose compaction or backup failed.
enum class LiveState {
    Sound,    // opens with the key and passes the integrity check
    Damaged,  // not a database, the wrong key, or the check finds faults
    Missing,  // not there at all
    Unknown,  // could not be read (rights, I/O, a lock): nothing can be said
    Locked,   // a file of its own key that this process was not given: left for a later run
};

LiveState liveState(const QString& path)
{
    platform::jet::Error e;
    if (platform::jet::integrityCheck(path, &e)) return LiveState::Sound;
    qCWarning(lcDbio) << "integrity check:" << path << e.text;
    if (e.number == platform::jet::kErrKeyNeeded) return LiveState::Locked;
    if (e.number == platform::jet::kErrNotADatabase) return LiveState::Damaged;
    if (e.number == platform::jet::kErrFileNotFound && dr::kindOf(path) == dr::Kind::Missing)
        return LiveState::Missing;
    return LiveState::Unknown;
}

}  // namespace

QString databaseOfMarker(const QString& folder, const QString& markerName)
{
    const QString stem = markerName.left(markerName.indexOf(kMarker));
    const QString mdb = stem + QStringLiteral(".mdb");
    QString other;
    for (const QString& name : listFiles(folder)) {
        if (name.compare(mdb, Qt::CaseInsensitive) == 0) return name;
        const qsizetype dot = name.indexOf(u'.');
        if (other.isEmpty() && dot > 0 && name.left(dot).compare(stem, Qt::CaseInsensitive) == 0 &&
            !name.contains(kMarker) && !name.endsWith(QStringLiteral("-journal")) &&
            !name.endsWith(QStringLiteral(".copying")) && !name.contains(kAside))
            other = name;
    }
    return other;
}

bool SubAutoBackCopy(const QString& mdbName, const QString& dataRoot, const QString& area,
                     const QString& subFolder)
{
    const QString target = backupFolder(dataRoot, area, subFolder);
    if (!dr::makeFolder(target)) return false;
    const QString source = dataFolder(dataRoot, area, subFolder) + mdbName;
    return copyInto(source, platform::paths::resolve(target) + mdbName);
}

bool FncPreBackup(const QString& dataRoot, const QString& area, const QString& subFolder,
                  uint8_t mode)
{
    const QString folder = dataFolder(dataRoot, area, subFolder);
    bool result = true;
    QSet<QString> stuck;  // markers that could not be deleted: not tried again in this pass
    bool restart = true;
    while (restart) {
        restart = false;
        for (const QString& marker : markers(folder)) {
            if (stuck.contains(marker)) continue;
            const QString db = databaseOfMarker(folder, marker);
            if (mode == 1 && db.isEmpty()) {
                if (!dr::removeFile(folder + marker)) {
                    stuck.insert(marker);
                    result = false;
                    continue;
                }
                restart = true;
                break;
            }
            const QString dbName =
                db.isEmpty() ? marker.left(marker.indexOf(kMarker)) + QStringLiteral(".mdb") : db;
            if (!db.isEmpty() && dr::kindOf(folder + dbName) != dr::Kind::File) {
                // A link, FIFO or device planted in the shared folder: what it leads to is
                // neither compacted nor copied into the backup, where the household would read
                // it; it is kept and told.
                qCWarning(lcDbio) << "not a file of the folder, left alone:" << folder + dbName;
                dr::refuse(folder + dbName);
                stuck.insert(marker);
                result = false;
                continue;
            }
            if (!db.isEmpty() && !platform::jet::ExclusiveUse(folder + dbName).acquired()) {
                // Another program of the suite has it open: compacting or restoring would put a
                // new file under it. The marker stays for a later pass; the pass is not failed.
                qCInfo(lcDbio) << "skipped, in use by another process:" << folder + dbName;
                stuck.insert(marker);
                continue;
            }
            if (!db.isEmpty() && platform::jet::ownkey::covers(folder + dbName) &&
                !platform::jet::ownkey::hasKey()) {
                // A file of its own key (the safe keeper's box with a password) is compacted
                // and backed up by a run that was given the key; its marker waits for it.
                platform::jet::Error e;
                if (!platform::jet::integrityCheck(folder + dbName, &e) &&
                    e.number == platform::jet::kErrKeyNeeded) {
                    stuck.insert(marker);
                    continue;
                }
            }
            if (!basDBPack::FncDbPack(folder + dbName, platform::jet::databasePassword())) {
                result = false;
                continue;
            }
            bool copied = false;
            {
                const platform::jet::ExclusiveUse use(folder + dbName);
                copied = use.acquired() && SubAutoBackCopy(dbName, dataRoot, area, subFolder);
            }
            if (!copied) {
                qCWarning(lcDbio) << "backup copy failed:" << folder + dbName;
                stuck.insert(marker);
                result = false;
                continue;
            }
            if (!dr::removeFile(folder + marker)) {
                stuck.insert(marker);
                result = false;
                continue;
            }
            // Start the listing again: a marker that failed before is tried once more.
            restart = true;
            break;
        }
    }
    return result;
}

bool FncRepairFolder(const QString& dataRoot, const QString& area, const QString& subFolder,
                     uint8_t mode)
{
    if (FncPreBackup(dataRoot, area, subFolder, mode)) return true;
    const QString folder = dataFolder(dataRoot, area, subFolder);
    bool result = true;
    for (const QString& marker : markers(folder)) {
        QString db = databaseOfMarker(folder, marker);
        if (db.isEmpty()) db = marker.left(marker.indexOf(kMarker)) + QStringLiteral(".mdb");
        // A compaction or copy fails for many reasons besides damage (a full disk, rights, a
        // lock). Only a file that is really damaged, or gone, is replaced by its older backup
        // copy; a sound one keeps every row saved since, and its marker, for the next pass.
        switch (liveState(folder + db)) {
            case LiveState::Sound:
                qCWarning(lcDbio) << "not compacted or backed up, but sound; left as it is:"
                                  << folder + db;
                break;
            case LiveState::Locked:
                qCInfo(lcDbio) << "needs its own key; left for a run that has it:" << folder + db;
                break;
            case LiveState::Unknown:
                // Neither replaced nor trusted: the start stops and the next one tries again.
                qCWarning(lcDbio) << "cannot be checked; left as it is:" << folder + db;
                result = false;
                break;
            case LiveState::Damaged:
            case LiveState::Missing:
                if (!FncRestoreMdb(db, dataRoot, area, subFolder)) result = false;
                break;
        }
    }
    return result;
}

bool FncRestoreMdb(const QString& mdbName, const QString& dataRoot, const QString& area,
                   const QString& subFolder)
{
    const QString backup =
        platform::paths::resolve(backupFolder(dataRoot, area, subFolder) + mdbName);
    const QString data = dataFolder(dataRoot, area, subFolder) + mdbName;
    // The copy is checked before the data file is removed: a damaged copy restores nothing.
    platform::jet::Error e;
    if (dr::kindOf(backup) != dr::Kind::File || !platform::jet::integrityCheck(backup, &e)) {
        showDbMessage(QStringLiteral("ﾃﾞｰﾀの破損"),
                      QStringLiteral("データが破損しています。以下の内容をご確認いただきサポートセ"
                                     "ンターへ連絡してください。") +
                          QChar(10) + QStringLiteral("データ名：") + data,
                      DbMessageIcon::Information);
        return false;
    }
    // Never put a file in place of one that another program of the suite has open.
    const platform::jet::ExclusiveUse use(data);
    if (!use.acquired()) {
        qCInfo(lcDbio) << "restore skipped, in use by another process:" << data;
        return false;
    }
    showDbMessage(QStringLiteral("ﾃﾞｰﾀの修復"),
                  QStringLiteral("データが破損しています。修復します。") + QChar(10) +
                      QStringLiteral("データ名：") + data,
                  DbMessageIcon::Information);
    // The data file is put aside under a new name beside it, never deleted: what it still
    // holds can be recovered from it. The backup copy is complete beside it before that.
    const QString work = copyBeside(backup, data);
    if (work.isEmpty()) {
        qCWarning(lcDbio) << "restore failed, backup copy not copied:" << data;
        return false;
    }
    const QString journal = data + QStringLiteral("-journal");
    // Only plain files are put aside; anything else at either name is kept, told, and the
    // restore does not go on beside it.
    const dr::Kind dataKind = dr::kindOf(data);
    const dr::Kind journalKind = dr::kindOf(journal);
    for (const auto& [path, kind] : {std::pair{data, dataKind}, std::pair{journal, journalKind}}) {
        if (kind == dr::Kind::File || kind == dr::Kind::Missing) continue;
        dr::refuse(path);
        qCWarning(lcDbio) << "restore refused, no plain file:" << path;
        dr::removeFile(work);
        return false;
    }
    const bool hadFile = dataKind == dr::Kind::File;
    const bool hadJournal = journalKind == dr::Kind::File;
    const QString aside = (hadFile || hadJournal) ? asideName(data) : QString();
    if (hadFile && !renameFile(data, aside)) {
        qCWarning(lcDbio) << "restore failed, damaged file cannot be put aside:" << data;
        dr::removeFile(work);
        return false;
    }
    // Its journal belongs to it (played into the restored copy it would damage that).
    if (hadJournal && !renameFile(journal, aside + QStringLiteral("-journal"))) {
        qCWarning(lcDbio) << "restore failed, journal cannot be put aside:" << journal;
        if (hadFile) renameFile(aside, data);
        dr::removeFile(work);
        return false;
    }
    if (!renameFile(work, data)) {
        qCWarning(lcDbio) << "restore failed:" << data;
        if (hadJournal) renameFile(aside + QStringLiteral("-journal"), journal);
        if (hadFile) renameFile(aside, data);
        dr::removeFile(work);
        return false;
    }
    if (!aside.isEmpty()) qCWarning(lcDbio) << "damaged file kept as" << aside;
    return true;
}

}  // namespace common::basAutoBack
