#include "common/db/basDBPack.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <cstdio>

#include "common/db/DbMessage.h"
#include "platform/jet/Jet.h"
#include "platform/paths/Paths.h"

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

// Makes a rename durable: the folder entry is written to disk too.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool replaceFile(const QString& from, const QString& to)
{
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0)
        return false;
    syncFolder(QFileInfo(to).absolutePath());
    return true;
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
        QFile::remove(tmp);
        QFile::remove(tmp + QStringLiteral("-journal"));
        showDbMessage(QString(), mdbPathIn + QStringLiteral("の最適化に失敗しました"),
                      DbMessageIcon::None);
        return false;
    };
    if (password != platform::jet::databasePassword()) return fail(QStringLiteral("password"));
    // Held until the rename is done: no other process has the file open meanwhile.
    const platform::jet::ExclusiveUse use(mdbPath);
    if (!use.acquired()) return fail(QStringLiteral("in use by another process"));
    if (QFileInfo::exists(tmp) && !QFile::remove(tmp)) return fail(QStringLiteral("old tmp file"));
    QFile::remove(tmp + QStringLiteral("-journal"));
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
