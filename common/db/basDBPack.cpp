#include "common/db/basDBPack.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <cstdio>

#include "common/db/DbMessage.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"
#include "platform/recovery/RecoveryRecord.h"

Q_DECLARE_LOGGING_CATEGORY(lcDbio)

namespace common::basDBPack {

namespace {

bool isSeparator(QChar c) { return c == u'/' || c == u'\\'; }

qsizetype lastSeparator(const QString& s)
{
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        if (isSeparator(s[i])) return i;
    return -1;
}

void cutName(const QString& name, QString& baseName, QString& extension)
{
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0) {
        baseName = name;
    } else {
        baseName = name.left(dot);
        extension = name.mid(dot);
    }
}

// Puts the compacted copy in place of the original in one rename, durable (the folder entry is
// written to disk too), with the original's rights (never more than the owner's and the
// group's), whatever the umask the database engine made the copy with. Neither name is looked
// through: a link, FIFO or device at either is kept and told.
bool replaceFile(const QString& from, const QString& to)
{
    return platform::recovery::giveRightsOf(from, to) && platform::dataroot::rename(from, to);
}

}  // namespace

void SubSplitPath(const QString& path, QString& drive, QString& folder, QString& baseName,
                  QString& extension)
{
    drive.clear();
    folder.clear();
    baseName.clear();
    extension.clear();
    static const QRegularExpression driveRe(QStringLiteral("^[A-Za-z]:"));
    const bool hasDrive = driveRe.match(path).hasMatch();
    const qsizetype last = lastSeparator(path);
    if (last >= 0) {
        if (hasDrive) drive = path.left(2);
        qsizetype first = 0;
        while (!isSeparator(path[first])) ++first;
        folder = path.mid(first, last - first + 1);
        cutName(path.mid(last + 1), baseName, extension);
    } else if (hasDrive) {
        drive = path.left(2);
        cutName(path.mid(2), baseName, extension);
    } else {
        cutName(path, baseName, extension);
    }
}

bool FncDbPack(const QString& mdbPathIn, const QString& password)
{
    const QString mdbPath = platform::paths::resolve(platform::paths::fromWindows(mdbPathIn));
    QString drive, folder, baseName, extension;
    SubSplitPath(mdbPath, drive, folder, baseName, extension);
    const QString tmp = drive + folder + QStringLiteral("tmp") + baseName + extension;
    const auto fail = [&](const QString& why) {
        qCWarning(lcDbio) << "compaction failed:" << mdbPath << why;
        platform::dataroot::removeFile(tmp);
        platform::dataroot::removeFile(tmp + QStringLiteral("-journal"));
        showDbMessage(QString(), mdbPathIn + QStringLiteral("の最適化に失敗しました"),
                      DbMessageIcon::None);
        return false;
    };
    if (password != platform::jet::databasePassword()) return fail(QStringLiteral("password"));
    // Held until the rename is done: no other process has the file open meanwhile.
    const platform::jet::ExclusiveUse use(mdbPath);
    if (!use.acquired()) return fail(QStringLiteral("in use by another process"));
    // What a killed compaction left goes; anything but a plain file at those names (a link, a
    // FIFO) is kept and told, and nothing is compacted beside it.
    if (!platform::dataroot::removeFile(tmp) ||
        !platform::dataroot::removeFile(tmp + QStringLiteral("-journal")))
        return fail(QStringLiteral("old tmp file"));
    platform::jet::Error e;
    if (!platform::jet::compactInto(mdbPath, tmp, &e)) return fail(e.text);
    // The original is replaced only by a complete, checked copy, in one rename.
    if (!replaceFile(tmp, mdbPath)) return fail(QStringLiteral("rename"));
    return true;
}

bool FncDbPassword(int16_t mode, const QString& mdbPath)
{
    if (mode != 1 && mode != 2) return false;
    platform::jet::Error e;
    const QString path = platform::paths::resolve(platform::paths::fromWindows(mdbPath));
    return platform::jet::Database::open(path, true, &e) != nullptr;
}

}  // namespace common::basDBPack
