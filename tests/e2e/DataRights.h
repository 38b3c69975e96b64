#pragma once
// What another account of the machine can get of the family's data after the installed suite
// worked on it: the entries `find` lists as giving others anything, and the files the stock
// sqlcipher shell or lhasa read as the account "nobody".
#include <sys/stat.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include "platform/jet/Jet.h"

namespace e2e::rights {

// A process umask for a test's scope (the installed programs it starts inherit it).
class Umask
{
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};

// `find ROOTS -perm /o=rwx`: every entry that gives other accounts any right.
inline QStringList openToOthers(const QStringList& roots)
{
    QProcess p;
    p.start(QStringLiteral("find"), roots + QStringList{"-perm", "/o=rwx"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// A stock reader run on one file, as the account nobody when asOther.
inline QString readWith(const QString& file, bool asOther, int* exitCode = nullptr)
{
    const bool archive = file.endsWith(QLatin1String(".lzh"), Qt::CaseInsensitive);
    QStringList command =
        archive ? QStringList{"lhasa", "-l", file} : QStringList{"sqlcipher", file};
    if (asOther)
        command =
            QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"} + command;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(command.takeFirst(), command);
    if (!p.waitForStarted()) return QStringLiteral("(not started)");
    if (!archive)
        p.write(("PRAGMA key='" + platform::jet::databasePassword() +
                 "';\nSELECT 'LEAK:' || count(*) FROM sqlite_master;\n")
                    .toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (exitCode) *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAll());
}

// Whether a reader's output read the file: the database's tables were counted, the archive's
// members listed.
inline bool wasRead(const QString& file, const QString& output, int exitCode)
{
    if (file.endsWith(QLatin1String(".lzh"), Qt::CaseInsensitive)) return exitCode == 0;
    return output.contains(QLatin1String("LEAK:"));
}

// The files below roots that nobody read with the stock sqlcipher shell or lhasa. Every folder
// above the roots is opened to be passed (the test's own temporary folders), so only the data's
// own rights keep the other account out. Empty when the test cannot change its account.
inline QStringList readByOther(const QString& above, const QStringList& roots)
{
    if (::geteuid() != 0) return {};
    for (QString f = QFileInfo(above).absoluteFilePath(); f.size() > 1;
         f = QFileInfo(f).absolutePath()) {
        struct stat st
        {
        };
        if (::stat(QFile::encodeName(f).constData(), &st) != 0) break;
        if (f == QLatin1String("/tmp") || st.st_uid != ::geteuid()) break;
        ::chmod(QFile::encodeName(f).constData(), (st.st_mode & 07777) | 0001);
    }
    QStringList read;
    for (const QString& root : roots) {
        QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            if (it.fileInfo().isSymLink()) continue;
            int code = -1;
            const QString out = readWith(file, true, &code);
            if (wasRead(file, out, code)) read << file + QStringLiteral(": ") + out.left(200);
        }
    }
    return read;
}

}  // namespace e2e::rights
