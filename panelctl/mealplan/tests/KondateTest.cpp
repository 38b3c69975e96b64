/*
 * Tests the menu reading and its window on small databases built afresh for each test. SetUp()
 * writes the menu rows and the dishes they refer to and sets the window's clock to 18 December
 * 2024. One test calls FncReadDay() directly, the other goes through frmKondate, its labels and
 * its double-click signal.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "panelctl/mealplan/TodayMenu.h"
#include "panelctl/mealplan/frmKondate.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

namespace panelctl::mealplan {
namespace {

// A recipe book folder with the menu table and the recipe table, as the recipe book keeps them.
class KondateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder ends in a slash because file names are appended to it directly, here and in
        // FncReadDay().
        m_folder = platform::testing::makeTempFolder("kondate") + "ryori/";
        ASSERT_TRUE(QDir().mkpath(m_folder));
        platform::jet::Error err;
        auto kondt = platform::jet::Database::create(m_folder + "Kondt.mdb", &err);
        ASSERT_TRUE(kondt) << err.text.toStdString();
        ASSERT_TRUE(kondt->execute(
            "CREATE TABLE K_献立材料 (KoGroupCd SHORT, KoKubun BYTE, KoBunruiCd1 SHORT, "
            "KoBunruiCd2 LONG, KoBunruiCd3 SHORT, KoDate LONG, KoSeqNo SHORT, KoZaiNo SHORT, "
            "KoZaiType BYTE, KoZaiKubun BYTE, KoZaiRyCd LONG, KoZaiShCd TEXT(10), "
            "KoZaiCdSub SHORT, KoDispType BYTE, KoBunryou SINGLE, KoZaiTaniCd SHORT, "
            "KoEiFlg BYTE)",
            &err));
        // The fixed values matter to the reader: group 1 passes its WHERE clause, and KoZaiType 2
        // sends the name lookup to Ryori.mdb. A failing ASSERT inside the lambda leaves only the
        // lambda, not SetUp().
        const auto row = [&](int meal, int date, int seq, int recipe) {
            ASSERT_TRUE(kondt->execute(QStringLiteral("INSERT INTO K_献立材料 VALUES(1,%1,0,0,0,%2,"
                                                      "%3,1,2,1,%4,'',0,0,1,0,0)")
                                           .arg(meal)
                                           .arg(date)
                                           .arg(seq)
                                           .arg(recipe),
                                       &err));
        };
        row(1, 20241218, 1, 10);
        row(1, 20241218, 2, 11);
        row(3, 20241218, 1, 12);
        // Differs from the row above only in its sequence number, so without the duplicate check
        // dinner would list 肉じゃが twice.
        row(3, 20241218, 2, 12);  // the same dish twice shows once
        // Lunch has its only row on the 19th, so lunch on the 18th stays empty unless the date
        // filter fails.
        row(2, 20241219, 1, 10);  // another day
        // Shoku.mdb and Shoku2.mdb are not created, so every test also runs with two of the name
        // databases absent.
        auto ryori = platform::jet::Database::create(m_folder + "Ryori.mdb", &err);
        ASSERT_TRUE(ryori);
        ASSERT_TRUE(ryori->execute(
            "CREATE TABLE R_料理マスタ (RyKubun BYTE, RyCd LONG, RyCdSub SHORT, RyNm TEXT(60), "
            "RyYomi TEXT(20), RyNmSub TEXT(100), RyNum SHORT, RyTaniCd BYTE, RySpFlg BYTE, "
            "RyTyoriKubun BYTE, RyZaiKubun BYTE, RyKisetuKubun BYTE, RyDispFlg BYTE, "
            "RyPrice LONG, RyTime BYTE, RyUpdate LONG)",
            &err));
        // The codes 10, 11 and 12 are the ones the menu rows carry in KoZaiRyCd; a code without a
        // dish here would have no name to show.
        for (const auto& [cd, name] :
             {std::pair{10, "ごはん"}, std::pair{11, "みそ汁"}, std::pair{12, "肉じゃが"}})
            ASSERT_TRUE(ryori->execute(QStringLiteral("INSERT INTO R_料理マスタ VALUES(1,%1,0,'%2',"
                                                      "'','',1,0,0,0,0,0,1,0,0,0)")
                                           .arg(cd)
                                           .arg(QString::fromUtf8(name)),
                                       &err));
        frmKondate::setClock([] { return QDate(2024, 12, 18); });
    }
    // The clock outlives the window and the test, so it is emptied to keep the fixed date out of
    // later tests.
    void TearDown() override { frmKondate::setClock(nullptr); }
    QString m_folder;
};

TEST_F(KondateTest, TodaysMealsComeFromTheMenuTable)
{
    const DayMenu menu = FncReadDay(m_folder, QDate(2024, 12, 18));
    EXPECT_EQ(menu.meals[1], QStringList({"ごはん", "みそ汁"}));
    EXPECT_TRUE(menu.meals[2].isEmpty());
    EXPECT_EQ(menu.meals[3], QStringList({"肉じゃが"}));
    // A folder that does not exist has to give an empty day, not a failure.
    EXPECT_TRUE(FncReadDay(m_folder + "none/", QDate(2024, 12, 18)).empty());
}

TEST_F(KondateTest, TheWindowShowsTheDayAndADoubleClickCarriesTheDish)
{
    frmKondate w(m_folder);
    w.show();
    // The labels are filled by the show event, so their texts are read only after the window is
    // exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.size(), QSize(190, 118));
    EXPECT_EQ(w.findChild<QLabel*>("lblDate")->text(), QStringLiteral("12月18日(水)"));
    auto* breakfast = w.findChild<QLabel*>("lblMeal1");
    EXPECT_EQ(breakfast->text(), QStringLiteral("朝：ごはん・みそ汁"));
    EXPECT_EQ(w.findChild<QLabel*>("lblMeal2")->text(), QStringLiteral("昼：－"));
    QSignalSpy spy(&w, &PanelControl::DblClickWith);
    QTest::mouseDClick(breakfast, Qt::LeftButton);
    // Exactly one signal: the label's filter has to consume the double-click before the window's
    // own handler can add an empty one.
    ASSERT_EQ(spy.count(), 1);
    // The signal's single argument is itself a list, so the first index picks the emission, the
    // second the argument, and value(0) the dish.
    EXPECT_EQ(spy[0][0].toList().value(0).toString(), QStringLiteral("ごはん"));
    // The print takes the picture in four pieces from these places.
    const QImage shot = w.PLUGIN_capture().toImage();
    EXPECT_EQ(shot.size(), QSize(190, 118));
}

}  // namespace
}  // namespace panelctl::mealplan
