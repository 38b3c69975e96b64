#pragma once

// Test support for planted recovery records: a picture of every entry below a folder (files by
// their bytes and rights, links by their target, folders), to show that a refused record left
// every file inside and outside its folder as it was.
#include <sys/stat.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

namespace recoverytest {

using Tree = QMap<QString, QByteArray>;

inline Tree treeOf(const QString& root)
{
    Tree tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        const QString key = path.mid(root.size());
        struct stat st
        {
        };
        ::lstat(QFile::encodeName(path).constData(), &st);
        const QByteArray mode = QByteArray::number(st.st_mode, 8) + ' ';
        if (info.isSymLink()) {
            tree[key] = mode + "link " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            tree[key] = mode + "folder";
        } else {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            tree[key] = mode + f.readAll();
        }
    }
    return tree;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace recoverytest
