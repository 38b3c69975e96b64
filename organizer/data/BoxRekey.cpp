/*
 * Changes the password of the box databases by building re-keyed copies in a stage folder,
 * swapping them for the live files and then saving the new stored password. Connections to the
 * boxes are closed before any file is touched, and the process-wide Jet key is set to match the
 * outcome before the box in view is opened again. A mark file in the stage folder holds the new
 * stored password, so a later check can compare it with the saved one and tell whether the change
 * went through. The remaining functions give a newly made box file the current key and report a
 * password-protected box for which no key is set.
 */
#include "organizer/data/BoxRekey.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include "common/cards/CardsState.h"
#include "common/cards/StagedSwap.h"
#include "common/db/OrbBox.h"
#include "common/db/PasswordHash.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"

Q_LOGGING_CATEGORY(lcBoxRekey, "suite.organizer.boxkey")

namespace organizer::BoxRekey {

namespace {

// Written into the stage folder before the swap: the stored form of the new password.
const char kRekeyMark[] = "rekey.hash";

QString dataFolder()
{
    return platform::paths::withSlash(platform::paths::resolve(common::cards::orbFolder()));
}

bool isBoxKind(int16_t kind) { return (kind >= 501 && kind <= 511); }

// Closes every box connection of this program; answers the kind to open again.
int16_t closeBox()
{
    SeiriState& s = seiri();
    int16_t reopen = 0;
    const int16_t inView = common::cards::cardState().CardType;
    for (int16_t kind = 501; kind <= 507; ++kind) {
        if (basMDBIoOrb::FncGetDBIO(kind)) {
            if (kind == inView) reopen = kind;
            basMDBIoOrb::FncDBClose(kind, true);
        }
    }
    // The loop above ends at 507, so a connection held here for kind 509, for example, is closed
    // only by this branch.
    if (s.TuikaDb && isBoxKind(s.TuikaKind)) {
        if (s.TuikaKind == inView) reopen = s.TuikaKind;
        basMDBIoOrb::FncDBClose(s.TuikaKind, true);
    }
    return reopen;
}

// True only when all bytes were written and synced. The flush comes first because fsync sees only
// what has left QFile's own buffer.
bool writeDurable(const QString& path, const QByteArray& bytes)
{
    QFile f;
    if (!platform::dataroot::openFile(f, path, QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size() && f.flush() && ::fsync(f.handle()) == 0;
}

void restoreKey(const QByteArray& key)
{
    if (key.isEmpty())
        platform::jet::ownkey::forgetKey();
    else
        platform::jet::ownkey::setKey(key);
}

}  // namespace

bool FncChangeBoxPassword(const QString& currentTyped, const QString& newPassword, uint8_t flag)
{
    QString stored;
    basMDBSetSeiri::FncPassWordRead(stored);
    const QByteArray oldKey = common::OrbBox::FncDeriveKey(currentTyped, stored);
    const QString newStored = common::PasswordHash::FncHashPassword(newPassword);
    // A non-blank password with an empty hash means hashing failed. Leaving here keeps
    // connections, files and key as they were, and stops the failure from passing for a password
    // removal.
    if (!newPassword.trimmed().isEmpty() && newStored.isEmpty()) return false;
    const QByteArray newKey =
        newStored.isEmpty() ? QByteArray() : common::OrbBox::FncDeriveKey(newPassword, newStored);
    const uint8_t newFlag = newStored.isEmpty() ? 0 : flag;

    const int16_t reopen = closeBox();
    const QString folder = dataFolder();
    QStringList files;
    for (const QString& name : common::OrbBox::FncBoxFileNames()) {
        // Box files that do not exist are skipped; if none exist, only the stored password
        // changes.
        const QString live = platform::paths::resolve(folder + name);
        if (QFileInfo(live).isFile()) files << live;
    }

    bool ok = false;
    const QByteArray keyBefore = oldKey;
    if (files.isEmpty()) {
        ok = basMDBSetSeiri::SubPassWordSaveStored(newStored, newFlag);
    } else {
        QTemporaryDir dir(folder + QStringLiteral(".stage-XXXXXX"));
        dir.setAutoRemove(false);
        if (dir.isValid()) {
            const QString stage = platform::paths::withSlash(dir.path());
            common::cards::StagedSwap swap(stage);
            // The files open with the key of the password typed now (or the suite's).
            restoreKey(oldKey);
            ok = true;
            // Each copy is built in the stage folder, so a failure at the second of three files
            // ends the loop before any live file has been swapped.
            for (const QString& live : files) {
                const QString built = stage + QFileInfo(live).fileName();
                platform::jet::Error e;
                if (!platform::jet::rekeyInto(live, built, newKey, &e)) {
                    qCWarning(lcBoxRekey)
                        << "cannot re-key" << QFileInfo(live).fileName() << e.number;
                    ok = false;
                    break;
                }
                swap.add(built, live);
            }
            // The mark must be on disk before the swap starts, since FncRekeyStands relies on it.
            // After an earlier failure, neither the mark nor the swap is attempted.
            ok = ok && writeDurable(stage + QLatin1String(kRekeyMark), newStored.toUtf8());
            ok = ok && swap.swapIn();
            // The password is saved last. If that fails, the swap is undone so that files and
            // stored password still belong together.
            if (ok && !basMDBSetSeiri::SubPassWordSaveStored(newStored, newFlag)) {
                swap.undo();
                ok = false;
            }
            if (ok) swap.finish();
        }
    }
    // Success and failure both pass here, and the key has to be set before the reopen below uses
    // it.
    restoreKey(ok ? newKey : keyBefore);
    if (reopen != 0) basMDBIoOrb::SubDBOpen(reopen);
    return ok;
}

// True also covers files that need no key. If applying the key fails, the new file is removed, so
// none stays behind without it.
bool FncKeyNewBoxFile(const QString& path)
{
    if (!common::OrbBox::FncIsBoxFile(QFileInfo(path).fileName())) return true;
    if (!platform::jet::ownkey::hasKey() || !platform::jet::ownkey::covers(path)) return true;
    platform::jet::Error e;
    if (platform::jet::ownkey::applyTo(path, &e)) return true;
    qCWarning(lcBoxRekey) << "a new box file cannot get the box key:" << e.number;
    platform::dataroot::removeFile(path);
    return false;
}

// The stored password equals the mark only once the save after the swap has happened. An
// unreadable mark counts as not standing.
bool FncRekeyStands(const QString& stageFolder)
{
    QByteArray bytes;
    if (!platform::dataroot::readFile(
            platform::paths::withSlash(stageFolder) + QLatin1String(kRekeyMark), &bytes, 4096))
        return false;
    const QString planned = QString::fromUtf8(bytes);
    QString stored;
    basMDBSetSeiri::FncPassWordRead(stored);
    return stored == planned;
}

bool FncBoxLockedWithoutKey()
{
    // No settings database: no password (and none is made just to ask).
    const QString settings =
        platform::paths::resolve(dataFolder() + basMDBIoOrb::FncDBFileName(600));
    if (!QFileInfo(settings).isFile()) return false;
    QString stored;
    return basMDBSetSeiri::FncPassWordRead(stored) == 1 &&
           common::PasswordHash::FncIsHashed(stored) && !platform::jet::ownkey::hasKey();
}

}  // namespace organizer::BoxRekey
