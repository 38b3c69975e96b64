#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariant>
#include <functional>
#include <vector>

#include "common/db/clsDBIO.h"
#include "dailylog/data/NikkaRecords.h"

// A fresh installation of the daily log for every test: a data root named in the registry
// store with the templates under "Def/Orbdef/" and "Def/Comdef/", the data folder "orb/", the
// common folder "com/", a family registry given by the test, every message box answered OK and
// kept, and the run flag read back from "Operate.log".
namespace dailylog::test {

// Lets the program's events run until `done` holds, for `ms` at the most; false when it did not.
inline bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    for (int waited = 0; !done(); waited += 10) {
        if (waited >= ms) return false;
        QTest::qWait(10);
    }
    return true;
}

class NikkaTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The family registry the take-over and the start read (display order).
    void setFamily(const QList<KazokuMember>& members);
    QString dataFolder() const { return m_root + QStringLiteral("orb/"); }
    // The run flag "Orb" of "Operate.log".
    int orbFlag() const;
    // One value of a query on a database of the data folder ("" relative path: data folder).
    static QVariant scalar(const QString& dbPath, const QString& sql);
    static QList<QVariantList> rows(const QString& dbPath, const QString& sql);
    static void exec(const QString& dbPath, const QString& sql);
    // The calendar's standard pictures in "CalBmp/", each a 19x19 bitmap of one colour: the
    // seals "SEAL01.BMP"… and the weather marks "TENKI01.BMP"….
    void calendarPictures(const QColor& colour, int seals = 36, int weather = 6) const
    {
        const QString folder = dataFolder() + QStringLiteral("CalBmp/");
        QDir().mkpath(folder);
        QImage img(19, 19, QImage::Format_RGB32);
        img.fill(colour);
        for (int n = 1; n <= seals; ++n)
            ASSERT_TRUE(
                img.save(folder + QStringLiteral("SEAL%1.BMP").arg(n, 2, 10, QChar('0')), "BMP"));
        for (int n = 1; n <= weather; ++n)
            ASSERT_TRUE(
                img.save(folder + QStringLiteral("TENKI%1.BMP").arg(n, 2, 10, QChar('0')), "BMP"));
    }
    // The bytes of every file under a folder, by relative path: to show nothing changed.
    static QMap<QString, QByteArray> snapshot(const QString& folder);

    QString m_root;
    QStringList shownMessages;
    QList<KazokuMember> m_family;
};

}  // namespace dailylog::test
