// The driver as the start routine runs it: a fourth-version installation taken over whole,
// the guards that leave the recipe folder as it was, and the restore of one part.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/jet/Jet.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/takeover/basRyoriConv.h"
#include "recipebook/takeover/tests/OldInstall.h"

namespace recipebook::takeovertest {
namespace {

using takeover::TakeoverJob;

class Driver : public TakeoverTest
{
protected:
    bool convert(const QString& folder, int kind, takeover::FaultHook fault = {})
    {
        TakeoverJob job(std::move(fault));
        QString f = folder;
        return job.FncDataConvert(f, uint8_t(kind), 1, 1, 1, 1, 0);
    }
    bool restore(const QString& folder, int kind, const QString& item)
    {
        TakeoverJob job;
        QString f = folder, i = item;
        return job.FncBackupConvert(f, uint8_t(kind), i);
    }
    int count(const QString& file, const QString& sql) { return scalar(file, sql).toInt(); }
};

TEST_F(Driver, FourthVersionComesOverWhole)
{
    writeVersion4(m_old, smallInstall());
    ASSERT_TRUE(convert(m_old, 4)) << shownMessages.join(" | ").toStdString();
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(" | ").toStdString();
    for (const char* f :
         {"Shoku.mdb", "Ryori.mdb", "Kondt.mdb", "KJNKo.mdb", "KJNEi.mdb", "Set.mdb", "Shoku2.mdb"})
        EXPECT_TRUE(QFile::exists(ryoriFolder() + f)) << f;
    EXPECT_FALSE(QFile::exists(ryoriFolder() + "変換.mdb"));
    EXPECT_FALSE(QDir(m_root + "SvRyori6").exists());
    EXPECT_FALSE(QDir(m_root + "NwRyori6").exists());

    // Four older foods, none of which a table carries over: all the family's own, kind 101.
    EXPECT_EQ(count("Shoku.mdb", "SELECT COUNT(*) FROM S_食品マスタ WHERE ShKubun=101"), 4);
    // Two recipes of kind 101 with their ingredients.
    EXPECT_EQ(count("Ryori.mdb", "SELECT COUNT(*) FROM R_料理マスタ WHERE RyKubun=101"), 2);
    EXPECT_EQ(count("Ryori.mdb", "SELECT COUNT(*) FROM R_料理材料 WHERE RyKubun=101"), 4);
    EXPECT_EQ(count("Kondt.mdb", "SELECT COUNT(*) FROM K_献立材料 WHERE KoGroupCd=1"), 28);
    EXPECT_EQ(count("Kondt.mdb", "SELECT COUNT(*) FROM K_日用品"), 2);
    EXPECT_EQ(count("KJNKo.mdb", "SELECT COUNT(*) FROM KK_個人"), 2);

    // Every ingredient and every food row of the menus names a food of the new food file.
    platform::jet::Error err;
    auto shoku = platform::jet::Database::open(ryoriFolder() + "Shoku.mdb", true, &err);
    ASSERT_TRUE(shoku);
    auto foodExists = [&](int kind, const QString& code, int shape) {
        auto rs = shoku->openRecordset(QStringLiteral("SELECT COUNT(*) FROM S_食品マスタ WHERE "
                                                      "ShKubun=%1 AND ShCd='%2' AND ShKeijyoCd=%3")
                                           .arg(kind)
                                           .arg(code)
                                           .arg(shape),
                                       &err);
        return rs && !rs->eof() && rs->value(0).toInt() == 1;
    };
    auto ryoriDb = platform::jet::Database::open(ryoriFolder() + "Ryori.mdb", true, &err);
    auto rows = ryoriDb->openRecordset(
        "SELECT RyZaiKubun, RyZaiCd, RyZaiKeijyoCd FROM R_料理材料 WHERE RyKubun=101", &err);
    int seen = 0;
    for (; rows && !rows->eof(); rows->moveNext(), ++seen)
        EXPECT_TRUE(
            foodExists(rows->value(0).toInt(), rows->value(1).toString(), rows->value(2).toInt()))
            << rows->value(1).toString().toStdString();
    EXPECT_EQ(seen, 4);
    auto kondt = platform::jet::Database::open(ryoriFolder() + "Kondt.mdb", true, &err);
    auto menu = kondt->openRecordset(
        "SELECT KoZaiKubun, KoZaiShCd, KoZaiCdSub FROM K_献立材料 WHERE KoGroupCd=1 AND "
        "KoZaiType=1",
        &err);
    seen = 0;
    for (; menu && !menu->eof(); menu->moveNext(), ++seen)
        EXPECT_TRUE(
            foodExists(menu->value(0).toInt(), menu->value(1).toString(), menu->value(2).toInt()))
            << menu->value(1).toString().toStdString();
    EXPECT_EQ(seen, 21);
    // The log names the older system foods that came over as the family's own.
    QFile log(m_root + "cvtryori.log");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("にんじん"))) << text.toStdString();
}

}  // namespace
}  // namespace recipebook::takeovertest
