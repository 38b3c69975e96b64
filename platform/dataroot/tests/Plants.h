#pragma once

// Things a member of the household may leave where a file or a folder of the suite belongs: a
// link to a folder or a file outside the data root, a FIFO, a hard link to a file outside, a
// device. The road tests plant each at every name a job touches and compare the outside
// before and after.

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <future>

namespace dataroot_tests {

enum class Plant { Link, Fifo, HardLink, Device };

inline const char* nameOf(Plant p)
{
    switch (p) {
        case Plant::Link:
            return "link";
        case Plant::Fifo:
            return "FIFO";
        case Plant::HardLink:
            return "hard link";
        case Plant::Device:
            return "device";
    }
    return "?";
}

inline constexpr Plant kPlants[] = {Plant::Link, Plant::Fifo, Plant::HardLink, Plant::Device};

// A file with bytes at path, its folders made; false when it cannot be written.
inline bool putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A folder outside the data root with the family's other papers in it.
class Outside
{
public:
    Outside()
    {
        write(QStringLiteral("docs/手紙.txt"), "dear");
        write(QStringLiteral("docs/写真/a.jpg"), "jpeg");
        write(QStringLiteral("税金.csv"), "tax,1\n");
    }
    QString folder() const { return m_dir.path() + QStringLiteral("/docs"); }
    QString file() const { return m_dir.path() + QStringLiteral("/税金.csv"); }

    // Every entry below the folder: its bytes and mode (folders: their mode).
    QMap<QString, QString> snapshot() const
    {
        QMap<QString, QString> out;
        QDirIterator it(m_dir.path(),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat st
            {
            };
            ::lstat(QFile::encodeName(path).constData(), &st);
            QString value = QString::number(st.st_mode, 8);
            if (S_ISREG(st.st_mode)) {
                QFile f(path);
                if (f.open(QIODevice::ReadOnly))
                    value += u' ' + QString::fromLatin1(f.readAll().toHex());
            }
            out.insert(path.mid(m_dir.path().size()), value);
        }
        return out;
    }

private:
    void write(const QString& rel, const QByteArray& bytes)
    {
        const QString path = m_dir.path() + u'/' + rel;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        f.close();
        ::chmod(QFile::encodeName(path).constData(), 0640);
    }
    QTemporaryDir m_dir;
};

// Plants p at path (whatever stood there goes first); a folder name gets a link to the outside
// folder, a file name a link to the outside file. False with *skip set when it cannot be
// planted here (a device needs root).
inline bool plant(Plant p, const QString& path, const Outside& outside, bool folderName,
                  QString* skip)
{
    const QByteArray at = QFile::encodeName(path);
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        ::unlink(at.constData());
    QDir().mkpath(QFileInfo(path).path());
    switch (p) {
        case Plant::Link:
            return ::symlink(QFile::encodeName(folderName ? outside.folder() : outside.file())
                                 .constData(),
                             at.constData()) == 0;
        case Plant::Fifo:
            return ::mkfifo(at.constData(), 0600) == 0;
        case Plant::HardLink:
            return ::link(QFile::encodeName(outside.file()).constData(), at.constData()) == 0;
        case Plant::Device:
            if (::geteuid() != 0) {
                *skip = QStringLiteral("a device can be planted only as root (mknod)");
                return false;
            }
            return ::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    }
    return false;
}

// plant() for a table of cases: false, with a line that says why, when p cannot be planted
// here (the case is then skipped).
inline bool plantOrSkip(Plant p, const QString& path, const Outside& outside, bool folderName)
{
    QString skip;
    if (plant(p, path, outside, folderName, &skip)) return true;
    std::printf("skipped: %s\n", qPrintable(skip));
    return false;
}

// Runs job on a thread of its own and answers whether it ended within seconds (a job that
// blocks on a FIFO or a device never does).
template <typename Job>
bool endsWithin(int seconds, Job job)
{
    auto* task = new std::packaged_task<void()>(std::move(job));
    std::future<void> done = task->get_future();
    std::thread([task] {
        (*task)();
        delete task;
    }).detach();
    return done.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready;
}

}  // namespace dataroot_tests
