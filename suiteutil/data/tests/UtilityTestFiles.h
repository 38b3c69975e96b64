#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include "platform/jet/Jet.h"

// Files the utility's tests lay out and read back.
namespace suiteutil::testfiles {

inline void write(const QString& path, const QByteArray& content = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Every file and folder under root, relative, with the content of each file.
inline QStringList tree(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = path.mid(root.size());
        if (QFileInfo(path).isDir()) {
            out << rel + "/";
        } else {
            QFile f(path);
            f.open(QIODevice::ReadOnly);
            out << rel + "=" + QString::fromUtf8(f.readAll());
        }
    }
    out.sort();
    return out;
}

// A new database at path with the statements run in order.
inline void makeDb(const QString& path, const QStringList& statements)
{
    QDir().mkpath(QFileInfo(path).path());
    platform::jet::Error e;
    auto db = platform::jet::Database::create(path, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    for (const QString& s : statements)
        ASSERT_TRUE(db->execute(s, &e)) << s.toStdString() << ": " << e.text.toStdString();
}

}  // namespace suiteutil::testfiles
