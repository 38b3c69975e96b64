/*
 * Tests the use-by check from the search to the screen: which foods fall into the period, what
 * PullDate.txt contains, how its copy in the Panel folder follows, and how the list window and its
 * settings behave. The fixture fixes today at 30 December 2005, so the default period of eight
 * days runs over New Year into a second year file. Two further groups need no foods: one reads the
 * period from suitou.ini, the other takes the year from a file name.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "common/ui/WindowRegistry.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/basPullDateChk.h"
#include "homeledger/entryaids/frmPullDateChk.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/jet/Jet.h"

namespace homeledger {
namespace {

using ledgertest::LedgerTest;
namespace pd = basPullDateChk;

// Reads a file as another program of the suite does: Python's configparser over CP932.
QJsonObject readAsIni(const QString& path)
{
    // configparser lowers the case of keys unless optionxform is replaced, and Name1 or NameNum
    // would not be found. By default it also rejects a repeated section or key, so a successful
    // read shows that the file has none.
    const char* script = R"(
import configparser, json, sys
p = configparser.ConfigParser()
p.optionxform = str
with open(sys.argv[1], encoding='cp932') as f:
    p.read_file(f)
print(json.dumps({s: dict(p[s]) for s in p.sections()}, ensure_ascii=False))
)";
    QProcess py;
    py.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), path});
    // A missing python3, a run over 20 seconds and a script error all give an empty object, so a
    // caller that finds no sections cannot tell these apart.
    if (!py.waitForFinished(20000) || py.exitCode() != 0) return {};
    return QJsonDocument::fromJson(py.readAllStandardOutput()).object();
}

class PullDate : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().KakeiNm = "わが家";
        // A fixed day makes the periods exact: eight days counted from 30 December 2005 end on 6
        // January 2006.
        kakeibo::SubSetClock([] { return QDate(2005, 12, 30); });
        auto* set = kakei().DbKakeiset.get();
        exec(set, "DELETE FROM 費目");
        exec(set, "INSERT INTO 費目 VALUES(1,21,20,21,1,'パン','','',0,3,0,1,0)");
        exec(set, "INSERT INTO 費目 VALUES(1,22,20,22,1,'牛乳','','',0,7,0,2,0)");
        exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
    }
    void TearDown() override
    {
        // The clock is set outside the fixture object, so it is taken back out for the tests that
        // follow.
        kakeibo::SubSetClock(nullptr);
        LedgerTest::TearDown();
    }
    // Builds one cash book row: seq chooses the item (21 パン, 22 牛乳), date is the day it was
    // booked, pull the use-by date, and chk -1 marks it checked off. Each arg() fills the lowest
    // placeholder left, so the calls must keep the order of the numbers; no fills both places
    // marked %3.
    static QString insert(int seq, int date, int pull, int chk = 0, int no = 1)
    {
        return QString("INSERT INTO 出納帳 VALUES(1,%1,%2,0,0,%3,0,'',100,0,0,0,%4,%5,'',1,0,0,%3)")
            .arg(seq)
            .arg(date)
            .arg(no)
            .arg(pull)
            .arg(chk);
    }
    // A second year file of the ledger, named in other letter case.
    void year2006(const QStringList& rows)
    {
        // The capital K checks that year files are found whatever their letter case.
        const QString path = kakei().KakeiFolder + "Kakei06.mdb";
        ASSERT_TRUE(QFile::copy(templateRoot() + KakeiTemplates::kFolder + "kakeidat.mdb", path));
        platform::jet::Error error;
        auto db = platform::jet::Database::open(path, false, &error);
        ASSERT_TRUE(db);
        for (const QString& r : rows) ASSERT_TRUE(db->execute(r, &error)) << r.toStdString();
    }
};

TEST_F(PullDate, AWindowOverNewYearReadsBothYearsAndLeavesTheOpenYearOpen)
{
    exec(kakei().DbKakeiData.get(), insert(22, 20051229, 20060105, 0, 1));
    exec(kakei().DbKakeiData.get(), insert(21, 20051230, 20060102, 0, 2));
    exec(kakei().DbKakeiData.get(), insert(21, 20051230, 20060102, 0, 3));
    exec(kakei().DbKakeiData.get(), insert(21, 20051230, 20060103, -1, 4));  // checked off
    exec(kakei().DbKakeiData.get(), insert(21, 20051201, 20051229, 0, 5));   // before the window
    // Item 99 is not in 費目, so its row must be listed under kNoItemName instead of being dropped.
    year2006({insert(99, 20060101, 20060101, 0, 1)});

    std::vector<pd::PullDateRecord> list;
    int32_t from = 0, to = 0;
    const common::clsDBIO* open = kakei().DbKakeiData.get();
    // Six rows are booked and four remain: one is checked off, and one ends on 29 December, a day
    // before the period. The result runs by use-by date, so the row from the 2006 file comes
    // first.
    ASSERT_EQ(pd::FncPullDateCheck(list, 1, from, to), 4);
    EXPECT_EQ(from, 20051230);
    EXPECT_EQ(to, 20060106);
    EXPECT_EQ(list[0].PullDate, 20060101);
    EXPECT_EQ(list[0].Name, pd::kNoItemName);
    EXPECT_EQ(list[1].Name, "パン");
    EXPECT_EQ(list[2].Name, "パン");
    EXPECT_EQ(list[3].Name, "牛乳");
    EXPECT_EQ(list[3].SuitouDate, 20051229);
    // The year the ledger had open is still open and current.
    EXPECT_EQ(kakei().DbKakeiData.get(), open);
    EXPECT_EQ(kakei().CurDataYear, 2005);
    // The five rows booked above are in the 2005 book, so this also shows that the open book can
    // still be read.
    EXPECT_GE(kakei().DbKakeiData->GetRcCount("出納帳", ""), 5);

    const QJsonObject ini = readAsIni(kakei().KakeiFolder + "PullDate.txt");
    ASSERT_FALSE(ini.isEmpty()) << "python3 could not read the file as CP932 INI";
    // QJsonObject returns its keys sorted, so this shows which sections exist but not their order
    // in the file; the byte positions below show that.
    EXPECT_EQ(ini.keys(), (QStringList{"20060101", "20060102", "20060105", "家計簿名", "期間"}));
    EXPECT_EQ(ini["家計簿名"].toObject()["家計簿名"].toString(), "わが家");
    EXPECT_EQ(ini["期間"].toObject()["開始"].toString(), "20051230");
    EXPECT_EQ(ini["期間"].toObject()["終了"].toString(), "20060106");
    // Two foods share 2 January, so the section numbers them Name1 and Name2 and NameNum counts 2.
    const QJsonObject twice = ini["20060102"].toObject();
    EXPECT_EQ(twice["Name1"].toString(), "パン");
    EXPECT_EQ(twice["Name2"].toString(), "パン");
    EXPECT_EQ(twice["NameNum"].toString(), "2");
    EXPECT_EQ(ini["20060105"].toObject()["NameNum"].toString(), "1");
    // The dates follow in ascending order in the file itself.
    QFile f(kakei().KakeiFolder + "PullDate.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_LT(bytes.indexOf("[20060101]"), bytes.indexOf("[20060102]"));
    EXPECT_LT(bytes.indexOf("[20060102]"), bytes.indexOf("[20060105]"));
}

TEST_F(PullDate, NothingFoundStillWritesLedgerAndPeriodAndThePanelCopyFollows)
{
    // The tables hold no cash book rows, so the count is 0, yet the file is written with its two
    // fixed sections.
    std::vector<pd::PullDateRecord> list;
    int32_t from = 0, to = 0;
    EXPECT_EQ(pd::FncPullDateCheck(list, 1, from, to), 0);
    const QJsonObject ini = readAsIni(kakei().KakeiFolder + "PullDate.txt");
    EXPECT_EQ(ini.keys(), (QStringList{"家計簿名", "期間"}));

    ASSERT_TRUE(pd::SubPullDatePanel());
    const QString panel = m_root + "Panel/PullDate.txt";
    EXPECT_TRUE(QFile::exists(panel));
    // Without a file of the ledger, an outdated published copy is removed.
    QFile::remove(kakei().KakeiFolder + "PullDate.txt");
    // Having nothing to publish still counts as success; the result is true and the old copy is
    // gone.
    ASSERT_TRUE(pd::SubPullDatePanel());
    EXPECT_FALSE(QFile::exists(panel));
    // Links planted in the shared data root: the ledger's file that leads to another one is not
    // published, and a link at the published name is replaced, never written through.
    QFile victim(m_root + "victim.txt");
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("private");
    victim.close();
    ASSERT_TRUE(QFile::link(m_root + "victim.txt", kakei().KakeiFolder + "PullDate.txt"));
    ASSERT_TRUE(pd::SubPullDatePanel());
    EXPECT_FALSE(QFile::exists(panel));
    // Removing a link leaves its target alone, so victim.txt stays for the next step. The check
    // that follows writes a regular file in its place, which gives the panel something to publish.
    QFile::remove(kakei().KakeiFolder + "PullDate.txt");
    EXPECT_EQ(pd::FncPullDateCheck(list, 1, from, to), 0);
    // QFile::link fails if the name is taken, so this step relies on the published copy having
    // been removed above.
    ASSERT_TRUE(QFile::link(m_root + "victim.txt", panel));
    ASSERT_TRUE(pd::SubPullDatePanel());
    EXPECT_FALSE(QFileInfo(panel).isSymLink());
    ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
    // The unchanged text shows that the copy replaced the link and did not go through it to its
    // target.
    EXPECT_EQ(victim.readAll(), QByteArray("private"));
}

TEST_F(PullDate, TheListShowsTheFoodsAndItsSettingsApplyAtOnce)
{
    kakei().SuitouIniPath = m_root + "suitou.ini";
    exec(kakei().DbKakeiData.get(), insert(21, 20051230, 20060102, 0, 1));
    // This use-by date is one day before the default period, so the milk is missing at first and
    // appears once the period reaches two days back.
    exec(kakei().DbKakeiData.get(), insert(22, 20051228, 20051229, 0, 2));
    // While this object lives, the form name opens the window made here, so the test can work the
    // settings that the list opens for itself.
    common::WindowRegistry::Scoped settings(frmPullDateChkSet::kFormName, [](QWidget* parent) {
        auto* d = new frmPullDateChkSet(parent);
        // The user asks for two days back and the next eight, and sets it.
        QTimer::singleShot(0, d, [d] {
            d->findChild<QComboBox*>("cboKikan_1")->setCurrentIndex(1);
            d->findChild<QRadioButton*>("optKikan_1")->setChecked(true);
            d->findChild<QPushButton*>("cmdEdit_0")->click();
            d->findChild<QPushButton*>("cmdEdit_1")->click();
        });
        return d;
    });
    frmPullDateChk w;
    auto* g = w.findChild<platform::flexgrid::FlexGrid*>("grdPullDate");
    // Row 0 holds the headings, so two rows mean one food.
    ASSERT_EQ(g->Rows(), 2);
    EXPECT_EQ(g->TextMatrix(0, 1), "食品");
    EXPECT_EQ(g->TextMatrix(1, 0), "2006/01/02");
    EXPECT_EQ(g->TextMatrix(1, 1), "パン");
    EXPECT_EQ(g->TextMatrix(1, 2), "2005/12/30");
    EXPECT_EQ(w.findChild<QLabel*>("lblKikan_0")->text(), "消費・賞味期限が2005/12/30～2006/01/06");
    EXPECT_EQ(w.findChild<QLabel*>("lblKakeiName")->text(), "わが家");

    w.findChild<QPushButton*>("cmdSettei")->click();
    // Two days back from 30 December is the 28th, while the eight days ahead count today and still
    // end on 6 January.
    EXPECT_EQ(w.findChild<QLabel*>("lblKikan_0")->text(), "消費・賞味期限が2005/12/28～2006/01/06");
    EXPECT_EQ(g->Rows(), 3);
    // The milk's date, 29 December, is the earlier one, so it moves in above the bread.
    EXPECT_EQ(g->TextMatrix(1, 1), "牛乳");
}

// Neither the list nor its settings have a default button: Enter in the grid opens no settings,
// and Enter in a choice of the settings stores nothing and closes nothing.
TEST_F(PullDate, EnterInTheListOrItsSettingsPressesNoButton)
{
    kakei().SuitouIniPath = m_root + "suitou.ini";
    // Declared before the registration, because the function registered below refers to it and
    // must not outlive it.
    int opened = 0;
    common::WindowRegistry::Scoped settings(frmPullDateChkSet::kFormName, [&](QWidget* parent) {
        ++opened;
        auto* d = new frmPullDateChkSet(parent);
        // If Enter did open the settings, the dialog would close itself at once, and the test
        // would fail on the count instead of waiting for a user.
        QTimer::singleShot(0, d, [d] { d->reject(); });
        return d;
    });
    frmPullDateChk w;
    w.show();
    QApplication::setActiveWindow(&w);
    auto* g = w.findChild<platform::flexgrid::FlexGrid*>("grdPullDate");
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Return);
    // The main Enter key and the one on the keypad are different keys in Qt, so both are pressed.
    QTest::keyClick(g, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(w.isVisible());

    frmPullDateChkSet set;
    set.show();
    QApplication::setActiveWindow(&set);
    for (const char* box : {"cboKikan_0", "cboKikan_1", "cboKikan_2", "optKikan_0", "optKikan_1"}) {
        // Names the control in a failure message, since the loop repeats the same checks for each.
        SCOPED_TRACE(box);
        auto* widget = set.findChild<QWidget*>(box);
        ASSERT_NE(widget, nullptr);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(set.isVisible());
        // The settings file does not exist beforehand, so its absence shows that the key press
        // stored nothing.
        EXPECT_FALSE(QFile::exists(kakei().SuitouIniPath));
    }
}

struct WindowCase
{
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores and needs each name to be unique.
    const char* name;
    const char* ini;  // suitou.ini text
    // First and last day as yyyymmdd numbers, both within the period; a single day has the same
    // number twice.
    int32_t from;
    int32_t to;
};

class SearchWindow : public LedgerTest, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(SearchWindow, ComesFromTheLedgersSettings)
{
    kakei().SuitouIniPath = m_root + "suitou.ini";
    QFile f(kakei().SuitouIniPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(GetParam().ini));
    f.close();
    // The start values differ from every expected one, so the zeros of the unknown type must have
    // been written by the call.
    int32_t from = -1, to = -1;
    pd::SubPullDateKikan(QDate(2005, 5, 10), from, to);
    EXPECT_EQ(from, GetParam().from);
    EXPECT_EQ(to, GetParam().to);
}

// Days ahead count today and days back do not. From 10 May, eight ahead end on the 17th, one ahead
// ends on the 10th itself, and eight back begin on the 2nd, which makes sixteen days with the
// eight ahead. An unknown type gives 0 for both ends.
INSTANTIATE_TEST_SUITE_P(
    Settings, SearchWindow,
    ::testing::Values(WindowCase{"Defaults", "", 20050510, 20050517},
                      WindowCase{"TodayOnly", "[賞味期限]\n検索日数１=1\n", 20050510, 20050510},
                      WindowCase{"SixteenDays",
                                 "[賞味期限]\n検索タイプ=2\n検索日数２=8\n検索日数３=8\n", 20050502,
                                 20050517},
                      WindowCase{"UnknownType", "[賞味期限]\n検索タイプ=3\n", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PullDateYears, YearFilesFollowOneRule)
{
    EXPECT_EQ(pd::FncYearOfFile("kakei05.mdb"), 2005);
    // Two digits stand for the year: 89 still belongs to the 2000s and 90 is the first of the
    // 1900s. Letter case does not matter.
    EXPECT_EQ(pd::FncYearOfFile("KAKEI89.MDB"), 2089);
    EXPECT_EQ(pd::FncYearOfFile("Kakei90.mdb"), 1990);
    // Without two digits after the prefix there is no year, and 0 says so; this also keeps the
    // settings book, kakeiset.mdb, from counting as a year file.
    EXPECT_EQ(pd::FncYearOfFile("kakeiab.mdb"), 0);
    EXPECT_EQ(pd::FncYearOfFile("kakeiset.mdb"), 0);
}

}  // namespace
}  // namespace homeledger
