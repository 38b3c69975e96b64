/*
 * Writes small ini files and checks the texts that InfoNotices builds from them, first the notices
 * of the coming week and then the state of the household budget. Each test then shows the same
 * data through its panel part, created alone without a running panel. Both read Osirase.ini in the
 * panel folder, so the fixture removes it before each test and the budget test does so again
 * before each case.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

#include "infopanel/data/modConfig.h"
#include "infopanel/parts/InfoNotices.h"
#include "infopanel/parts/InfoPlugin.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/ini/Profile.h"

using namespace infopanel;

namespace {

class Notices : public ::testing::Test
{
protected:
    // No panel runs here, so the folder is made by hand. Both files are removed so that no item of
    // an earlier test is counted.
    void SetUp() override
    {
        paneltest::setUpSuite();
        folder = modConfig::paths().panelFolder;
        QDir().mkpath(folder);
        osirase = folder + QStringLiteral("Osirase.ini");
        QFile::remove(osirase);
        QFile::remove(folder + QStringLiteral("PullDate.txt"));
    }
    // Sets one key and leaves the others, so a test builds a day's section call by call.
    void put(const QString& file, const QString& section, const QString& key, const QString& v)
    {
        ASSERT_TRUE(platform::ini::writeString(folder + file, section, key, v));
    }
    QString folder, osirase;
    // A fixed day keeps the section names and the expected headings independent of the clock.
    const QDate today{2026, 12, 5};
};

}  // namespace

TEST_F(Notices, EachDayOfTheWeekHasItsHeadingAndItsItemsInOrder)
{
    // With neither file there, the text is a single line saying that there are no notices.
    EXPECT_EQ(InfoNotices::notices_text(folder, today),
              QString::fromUtf8("　お知らせはありません\r\n"));
    const QString o = QStringLiteral("Osirase.ini");
    // Today: twelve birthdays (ten shown), a credit with an empty first item, a food.
    put(o, QStringLiteral("20261205"), QStringLiteral("BirthdayNum"), QStringLiteral("12"));
    for (int j = 1; j <= 12; ++j)
        put(o, QStringLiteral("20261205"), QStringLiteral("Birthday%1").arg(j),
            QStringLiteral("P%1").arg(j));
    // Only Credit2 is written although the count is 2, so the reader has to pass over the empty
    // first item, not stop at it.
    put(o, QStringLiteral("20261205"), QStringLiteral("CreditNum"), QStringLiteral("2"));
    put(o, QStringLiteral("20261205"), QStringLiteral("Credit2"), QString::fromUtf8("青カード"));
    // Food dates come from a second file, with the same year-month-day section names.
    put(QStringLiteral("PullDate.txt"), QStringLiteral("20261205"), QStringLiteral("NameNum"),
        QStringLiteral("1"));
    put(QStringLiteral("PullDate.txt"), QStringLiteral("20261205"), QStringLiteral("Name1"),
        QString::fromUtf8("牛乳"));
    // Tomorrow a refuse day; the 12th is today + 7, the 13th never shows.
    put(o, QStringLiteral("20261206"), QStringLiteral("DustNum"), QStringLiteral("1"));
    put(o, QStringLiteral("20261206"), QStringLiteral("Dust1"), QString::fromUtf8("燃えるごみ"));
    // The 5th plus 7 is the 12th, the last day shown; the 13th is one day too far.
    put(o, QStringLiteral("20261212"), QStringLiteral("BirthdayNum"), QStringLiteral("1"));
    put(o, QStringLiteral("20261212"), QStringLiteral("Birthday1"), QString::fromUtf8("花子"));
    put(o, QStringLiteral("20261213"), QStringLiteral("BirthdayNum"), QStringLiteral("1"));
    put(o, QStringLiteral("20261213"), QStringLiteral("Birthday1"), QString::fromUtf8("次郎"));

    const QString text = InfoNotices::notices_text(folder, today);
    QString expected = QString::fromUtf8("今日１２月５日は．．．\r\n");
    // Twelve birthdays are stored, but the list stops at ten.
    for (int j = 1; j <= 10; ++j) expected += QString::fromUtf8("・P%1のお誕生日です\r\n").arg(j);
    // An empty line stands before each later day, and days without items, the 7th to the 11th, get
    // no heading.
    expected += QString::fromUtf8(
        "・青カードの引き落とし日です\r\n"
        "<次の食材の消費(賞味)期限です>\r\n"
        "　牛乳\r\n"
        "\r\n明日１２月６日は．．．\r\n"
        "・燃えるごみの収集日です\r\n"
        "\r\n１２月１２日は．．．\r\n"
        "・花子のお誕生日です\r\n");
    EXPECT_EQ(text, expected);

    // Only tomorrow: the text starts with an empty line.
    const QString onlyTomorrow = InfoNotices::notices_text(folder, QDate(2026, 12, 5).addDays(6));
    // Seen from the 11th, the 12th is tomorrow and the 13th is in reach as well, so only the start
    // of the text is compared.
    EXPECT_TRUE(onlyTomorrow.startsWith(QString::fromUtf8("\r\n明日１２月１２日は．．．")))
        << onlyTomorrow.toStdString();

    // The part shows it in its read-only text.
    InfoPlugin part;
    // Set before the data is loaded, so the part picks the test's day and not the current one.
    part.setToday(today);
    part.PLUGIN_initialize(folder);
    part.PLUGIN_load_all_data();
    EXPECT_TRUE(part.text()->isReadOnly());
    EXPECT_TRUE(part.text()->toPlainText().contains(QString::fromUtf8("・燃えるごみの収集日です")));
}

TEST_F(Notices, TheBudgetPartShowsWhatTheLedgerLastWrote)
{
    struct Case
    {
        const char* status;
        const char* yosan;
        const char* shown;
    };
    // Status 0 gives the amounts, and a remainder of -5000 leaves 0 per day, not a negative sum.
    // Status 1 reads like a missing file.
    const Case cases[] = {
        {nullptr, nullptr, "家計簿が作成されていません\r\n"},
        {"0", "-5000",
         "今月の予算額\r\n　　¥120,000\r\n残り使用可能金額\r\n　　-¥5,000\r\n"
         "１日あたりの金額\r\n　　¥0\r\n"},
        {"1", "100", "家計簿が作成されていません\r\n"},
        {"2", "100", "今月の予算が設定されていません\r\n"},
        {"3", "100", "パスワードが設定されています\r\n"},
    };
    for (const Case& c : cases) {
        // Removes the keys of the case before; a case with a null status then runs with no file at
        // all.
        QFile::remove(osirase);
        if (c.status) {
            put(QStringLiteral("Osirase.ini"), QStringLiteral("RedidaveDero"),
                QStringLiteral("Status"), QLatin1String(c.status));
            put(QStringLiteral("Osirase.ini"), QStringLiteral("RedidaveDero"),
                QStringLiteral("TotalYosan"), QStringLiteral("120000"));
            put(QStringLiteral("Osirase.ini"), QStringLiteral("RedidaveDero"),
                QStringLiteral("Yosan"), QLatin1String(c.yosan));
        }
        EXPECT_EQ(InfoNotices::budget_status_text(osirase), QString::fromUtf8(c.shown))
            << (c.status ? c.status : "none");
    }

    // The file of the last case, status 3, is still in place, so that is the text the part has to
    // show.
    RedidaveDeroPlugin part;
    part.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&part));
    part.repaint();
    // The label drops the line break that ends the text from InfoNotices.
    EXPECT_EQ(part.label()->text(), QString::fromUtf8("パスワードが設定されています"));
    EXPECT_EQ(part.PLUGIN_enum_functions_v2(), 3);
    int doubleClicks = 0;
    QObject::connect(&part, &PanelPart::partEvent, [&](const QString& name, const QVariantList&) {
        if (name == QStringLiteral("DblClick")) ++doubleClicks;
    });
    QTest::mouseDClick(part.label(), Qt::LeftButton);
    // A double-click on the part beside its label must be reported just like one on the label,
    // hence the count of 2.
    QTest::mouseDClick(&part, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(doubleClicks, 2);
}
