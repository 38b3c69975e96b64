#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

#include "common/db/clsDBIO.h"
#include "platform/jet/Jet.h"

namespace cardstest {

// A small database made by the test: the statements are run once, the file closed.
inline void makeDb(const QString& path, const QStringList& statements)
{
    platform::jet::Error e;
    auto db = platform::jet::Database::create(path, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    for (const QString& s : statements)
        ASSERT_TRUE(db->execute(s, &e)) << s.toStdString() << ": " << e.text.toStdString();
}

inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first column of the first row, or an invalid value.
inline QVariant scalar(const QString& folder, const QString& file, const QString& select,
                       const QString& from, const QString& where = QString())
{
    common::clsDBIO db;
    if (!db.DbOpen(folder, file)) return {};
    const int16_t h = db.RcOpen(select + " AS V", from, where);
    QVariant v;
    if (h > 0) {
        v = db.GetData(h, "V", QVariant());
        db.RcClose(h);
    }
    db.DbClose();
    return v;
}

inline const QStringList kCardTables = {
    "CREATE TABLE メモ (RecSeqCd LONG, CardMemo MEMO)",
    "CREATE TABLE 画像 (RecSeqCd LONG, PhotoName TEXT(255))",
    "CREATE TABLE 選択入力項目 (KubunCd SHORT, Name TEXT(40))",
};

}  // namespace cardstest
