#pragma once

// What the road tests look at after a road ran with something planted: whether the planted
// thing is still the one planted, and whether a file outside the data root was copied in.

#include <sys/stat.h>

#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/dataroot/tests/Plants.h"

namespace dataroot_tests {

// The inode at path, not followed (0 when nothing is there).
inline ino_t inodeOf(const QString& path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// Every plain file below root that holds the outside file's bytes but is not the planted hard
// link itself: a copy of a file outside the data root.
inline QStringList copiesOfOutside(const QString& root, const Outside& outside)
{
    QFile source(outside.file());
    if (!source.open(QIODevice::ReadOnly)) return {QStringLiteral("<outside unreadable>")};
    const QByteArray bytes = source.readAll();
    const ino_t own = inodeOf(outside.file());
    QStringList found;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        struct stat st
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_ino == own || st.st_size != bytes.size())
            continue;
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && f.readAll() == bytes) found << path;
    }
    return found;
}

}  // namespace dataroot_tests
