// The take-over as a new user meets it: the first start of the suite over a data root finds a
// version-5 installation in the home folder, and the user goes through every step. The
// applications' classes are stand-ins on the tests' private bus that record what they are
// asked to take over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDBusConnection>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

#include "common/cards/CardsData.h"
#include "common/db/TemplateCatalog.h"
#include "common/db/clsDBIO.h"
#include "common/family/FamilyTemplate.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/addrconv5/AddrConv5.h"
#include "platform/automation/ClassServer.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "suiteutil/app/TakeOverDriver.h"
#include "suiteutil/app/clsUtility.h"
#include "suiteutil/app/frmCvtQuill.h"
#include "suiteutil/app/tests/StandInApps.h"
#include "suiteutil/data/UtilityMessages.h"
#include "suiteutil/data/UtilityState.h"
#include "suiteutil/data/basDefDatCopy.h"
#include "suiteutil/data/tests/OldFixtures.h"
#include "suiteutil/data/tests/UtilityTestFiles.h"
#include "suiteutil/program/UtilityProgram.h"

namespace suiteutil {
namespace {

using platform::flexgrid::FlexGrid;
namespace fx = oldfixtures;

const char* const kPrefix = "suiteutiltest_";

// Plays the user: whenever a new modal window comes up it takes its picture and acts on it
// with the hand given for its name.
class User : public QObject
{
public:
    // A modal step blocks the test inside its own event loop, and the timer goes on firing there.
    // That is how the hands act while the call under test has not yet returned, so a User must
    // exist before the run starts. The folder must end in a separator, because file names are
    // appended to it directly.
    explicit User(QString pictures) : m_pictures(std::move(pictures))
    {
        QDir().mkpath(m_pictures);
        connect(&m_timer, &QTimer::timeout, this, &User::tick);
        m_timer.start(20);
    }
    // Keyed by the window's objectName. A window without a hand is still recorded and pictured,
    // but nothing acts on it, so it stays until the ten-second limit in tick closes it and fails
    // the test.
    std::map<QString, std::function<void(QWidget*)>> hands;
    // Window names in the order they came up, one entry for each appearance. The tests compare it
    // to prove which steps were shown and which were skipped.
    QStringList seen;

private:
    void tick()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            // Forgetting the window when no modal one is up makes a later showing of the same
            // window count as new, so its hand runs again.
            m_last = nullptr;
            return;
        }
        if (w == m_last) {
            // A hand that could not finish its step would leave the run waiting for ever: the
            // step is closed as a cancel and the test's checks tell what went wrong.
            if (m_since.elapsed() > 10000) {
                ADD_FAILURE() << "still waiting in " << w->objectName().toStdString();
                // Rejecting ends the dialog's event loop, so the blocked call under test returns
                // and its checks still run. ADD_FAILURE does not leave the function, which is why
                // the reject is reached.
                if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
            }
            return;
        }
        // Remembered before the hand acts, so that later ticks see the same window as already
        // handled and a hand runs once for one appearance.
        m_last = w;
        m_since.start();
        seen << w->objectName();
        // Taken before the hand runs, so the picture shows the step as the user first meets it.
        // The number is the size of seen after the append, padded to two digits: the first window
        // gives 01-frmDataConv22.png.
        w->grab().save(m_pictures + QStringLiteral("%1-%2.png")
                                        .arg(seen.size(), 2, 10, QLatin1Char('0'))
                                        .arg(w->objectName()));
        const auto hand = hands.find(w->objectName());
        if (hand != hands.end()) hand->second(w);
    }
    QString m_pictures;
    QTimer m_timer;
    // Only compared and never dereferenced, so it may keep the address of a window that is already
    // gone.
    QWidget* m_last = nullptr;
    QElapsedTimer m_since;
};

// The ASSERT leaves only this helper, not its caller. A hand whose button is missing therefore
// carries on, and the step then runs into the time limit in User::tick.
void click(QWidget* w, const char* name)
{
    auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks a grid cell, types the text into the editor that opens and presses Enter.
void typeCell(FlexGrid* g, int row, int col, const QString& text)
{
    g->setRow(row);
    g->setCol(col);
    // Setting row and column only moves the current cell; the signal is raised here in place of
    // the mouse click, and the grid is expected to open its editor in answer.
    emit g->Click();
    QCoreApplication::processEvents();
    QLineEdit* e = nullptr;
    // The grid may hold more than one editor, hidden ones included, so only a visible one is
    // taken. If several are visible the last one found wins.
    for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
        if (x->isVisible()) e = x;
    ASSERT_NE(e, nullptr);
    // Selecting the old content first makes the typed text replace it instead of being added to
    // it.
    e->selectAll();
    QTest::keyClicks(e, text);
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// The details step as the user passes it: the grandfather's birth date, never known to the
// older version, is typed.
void typeGrandfathersBirth(QWidget* w)
{
    // Row 0 is passed over as the heading. Columns 2, 3 and 4 take year, month and day, so 1935, 4
    // and 1 end up in the family file as 19350401.
    auto* g = w->findChild<FlexGrid*>("grdFamilyNm");
    for (int r = 1; r < g->Rows(); ++r) {
        if (g->TextMatrix(r, 1) != "祖父") continue;
        typeCell(g, r, 2, "1935");
        typeCell(g, r, 3, "4");
        typeCell(g, r, 4, "1");
    }
    click(w, "cmdNavi_1");
}

class TakeOverRun : public ::testing::Test
{
protected:
    // An ASSERT that fails here skips the test body, but TearDown still runs, so TearDown has to
    // cope with members that were never filled.
    void SetUp() override
    {
        resetUtility();
        common::cards::resetCardsData();
        SubRegisterProgramWindows();
        // Both folder names are used with a closing separator: paths are made by plain joining, as
        // in m_root + "com/".
        m_root = platform::testing::makeTempFolder("takeover-root");
        m_home = platform::testing::makeTempFolder("takeover-home");
        // Read before HOME is replaced so that TearDown can put it back. The home folder is where
        // the older installation is looked for, and pointing it at a temporary folder keeps the
        // real one out of the run.
        m_savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(m_home));
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath",
                                                  m_root));
        // These files hold the plain word "template" and are no real databases, so a test may
        // count on their presence but not on opening them. The family template is different: the
        // catalog below builds it.
        for (const char* t :
             {"Def/Orbdef/SetNikki.mdb", "Def/Orbdef/CalBmp/OrbCal.ini", "Def/Ryodef/Ryori.mdb",
              "Def/Lifedef/Life.mdb", "Def/Lifedef/Lifebmp/1.bmp", "Def/Panel/PanelDat.mdb",
              "Def/kakdef/Kakeibo.mdb"})
            testfiles::write(m_root + t, "template");
        QDir().mkpath(m_root + "Def/Comdef/FamBmp");
        common::TemplateCatalog catalog;
        common::family::addFamilyTemplate(catalog);
        QString error;
        ASSERT_TRUE(catalog.buildAll(m_root, &error)) << error.toStdString();
        // Message boxes are answered here without a window coming up, so User never sees them and
        // they are found in boxes instead. The lambda holds the fixture's address, which is why
        // TearDown has to take it out again.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                boxes << r.prompt;
                return int16_t(boxAnswer);
            });
        // The stand-ins answer on a connection of their own, as other processes would.
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, "takeover-standins"));
        ASSERT_TRUE(m_bus->isConnected());
        // The order fixes the indexes the tests use on m_apps: 0 is the social book, 1 the daily
        // log, 3 the ledger. A new entry belongs at the end, or those tests would switch the wrong
        // application to failing.
        const std::pair<const char*, const char*> apps[] = {
            {"socialbook", "clsOtukiai"}, {"dailylog", "clsNikka"},   {"organizer", "clsSeiri"},
            {"homeledger", "clsKakeibo"}, {"recipebook", "clsRyori"}, {"lifeplanner", "clsLife"}};
        for (const auto& [deliverable, cls] : apps) {
            auto* app = new StandInApp(QString::fromLatin1(cls), &calls);
            m_apps.emplace_back(app);
            auto* server = new platform::automation::ClassServer(
                app, QString::fromLatin1(kPrefix) + QString::fromLatin1(deliverable),
                QString::fromLatin1(cls));
            server->setReportUnused(false);
            m_servers.emplace_back(server);
            ASSERT_EQ(server->start(*m_bus),
                      platform::automation::ClassServer::StartResult::Serving);
        }
        writeInstallation();
    }
    void TearDown() override
    {
        for (auto& s : m_servers) s->stop();
        m_servers.clear();
        m_apps.clear();
        m_bus.reset();
        // Dropping the QDBusConnection object does not close a named connection. Without this call
        // the next test's connectToBus would get the old one back under the same name instead of a
        // new one.
        QDBusConnection::disconnectFromBus("takeover-standins");
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        qputenv("HOME", m_savedHome);
    }

    // A version-5 installation as the older suite left it in the home folder.
    void writeInstallation()
    {
        m_old = m_home + "orbdata5/";
        fx::writeVersionFive(m_old);
        // The stand-ins take anything over; these files tell the utility that each
        // application has data of its own in the older folder.
        for (const char* own : kOwnFiles) testfiles::write(m_old + own, "own data");
    }
    // Removing these four leaves only clsNikka and clsKakeibo to be called; the social book,
    // organizer, recipe book and life planner are then passed over. The test of that rule relies
    // on this list being complete.
    static constexpr const char* kOwnFiles[] = {"orb/addmain.dat", "orb/book.dat",
                                                "ryori/Shokum5.dat", "life/life2.dat"};

    // Turns the family file into one line per member: code, display order, name, sex, birth date,
    // OLDKenkouNm and OLDRKijyunNm. The father reads 1:1:父:2:19600505:父:父, where 2 is male and the
    // date is year, month and day in one number. A missing value reads as 0 or as empty text.
    QStringList members() const
    {
        QStringList out;
        common::clsDBIO db;
        db.DbOpen(m_root + "com/", "Family.mdb");
        const int16_t h = db.RcOpen("SELECT *", "FROM 家族メンバー", "ORDER BY DispNo");
        // The first record is read before RCNext moves on. When the query gives no handle above
        // zero the loop is not entered, and the result is an empty list, which is what the cancel
        // test expects.
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << QString("%1:%2:%3:%4:%5:%6:%7")
                       .arg(db.GetData(h, "KazokuCd", 0).toInt())
                       .arg(db.GetData(h, "DispNo", 0).toInt())
                       .arg(db.GetData(h, "KazokuNm", "").toString())
                       .arg(db.GetData(h, "SexFlg", 0).toInt())
                       .arg(db.GetData(h, "BirthDate", 0).toInt())
                       .arg(db.GetData(h, "OLDKenkouNm", "").toString())
                       .arg(db.GetData(h, "OLDRKijyunNm", "").toString());
        db.DbClose();
        return out;
    }

    // ConvertStart comes back only when the run is over, steps and application calls included, so
    // the list is complete on return. The number of end events is not fixed by the tests: they
    // look at the last one and at whether a wrong one occurred.
    QList<bool> convertStart(clsUtility& cls, const QString& flag)
    {
        QList<bool> ends;
        QObject::connect(&cls, &clsUtility::ConvertEnd, [&ends](bool ok) { ends << ok; });
        // Must be set before the start, since the calls to the applications are made while
        // ConvertStart is still running.
        utility().AppBusPrefix = QString::fromLatin1(kPrefix);
        cls.ConvertStart(flag);
        return ends;
    }

    QString m_root, m_home, m_old;
    QByteArray m_savedHome;
    std::unique_ptr<QDBusConnection> m_bus;
    std::vector<std::unique_ptr<StandInApp>> m_apps;
    std::vector<std::unique_ptr<platform::automation::ClassServer>> m_servers;
    QStringList calls;
    QStringList boxes;
    // Read at the moment a box is answered, so a test may change it between two boxes.
    int boxAnswer = common::basModalShow::vbOK;
};

TEST_F(TakeOverRun, FirstStartTakesAVersionFiveInstallationThroughEveryStep)
{
    User user(platform::testing::artifactFolder() + "suiteutil-takeover/");
    QString listed;
    user.hands["frmDataConv22"] = [&listed](QWidget* w) {
        auto* list = w->findChild<QListWidget*>("lstPathNm");
        // Copied while the window is still there; the text is that of the entry the window itself
        // selected, as the hand chooses nothing.
        if (list && list->currentItem()) listed = list->currentItem()->text();
        click(w, "cmdNavi_1");
    };
    QStringList offered;
    user.hands["frmDataConv5"] = [&offered](QWidget* w) {
        auto* list = w->findChild<QListWidget*>("lstName");
        // The names offered are the older ones that found no member by themselves. Here that is
        // one name, and linking it to the last grid row makes it the fourth member.
        for (int i = 0; i < list->count(); ++i) offered << list->item(i)->text();
        // The new member's row at the end, tied to the set nobody has.
        auto* g = w->findChild<FlexGrid*>("grdFamilyNm");
        g->setRow(g->Rows() - 1);
        list->setCurrentRow(0);
        click(w, "cmdMove_0");
        w->grab().save(platform::testing::artifactFolder() +
                       "suiteutil-takeover/linked-frmDataConv5.png");
        click(w, "cmdNavi_1");
    };
    QStringList detailRows;
    user.hands["frmDataConv6"] = [&detailRows](QWidget* w) {
        auto* g = w->findChild<FlexGrid*>("grdFamilyNm");
        // Collected before anything is typed, which is why the grandfather is expected with an
        // empty year, as 祖父//男性. Hidden rows are left out because the user would not see them.
        for (int r = 1; r < g->Rows(); ++r)
            if (!g->RowHidden(r))
                detailRows << g->TextMatrix(r, 1) + "/" + g->TextMatrix(r, 2) + "/" +
                                  g->TextMatrix(r, 5);
        // The grandfather's birth date was never known: the user types it.
        for (int r = 1; r < g->Rows(); ++r) {
            if (g->TextMatrix(r, 1) != "祖父") continue;
            typeCell(g, r, 2, "1935");
            typeCell(g, r, 3, "4");
            typeCell(g, r, 4, "1");
        }
        w->grab().save(platform::testing::artifactFolder() +
                       "suiteutil-takeover/typed-frmDataConv6.png");
        click(w, "cmdNavi_1");
    };

    clsUtility cls;
    const QList<bool> ends = convertStart(cls, "1");

    EXPECT_TRUE(listed.startsWith(m_old)) << listed.toStdString();
    EXPECT_TRUE(listed.endsWith("Lumora５ またはHearthly")) << listed.toStdString();
    EXPECT_EQ(user.seen, QStringList({"frmDataConv22", "frmDataConv5", "frmDataConv6"}));
    EXPECT_EQ(offered, QStringList({"花子"}));
    EXPECT_EQ(detailRows,
              QStringList({"父/1960/男性", "母/1965/女性", "祖父//男性", "花子/1990/女性"}));
    EXPECT_EQ(boxes, QStringList({"旧バージョンのデータ読み込みを開始します。"}));
    // The texts must match to the character, blanks included, since the applications receive them
    // as they stand. The order is that of the table in SetUp. The social book's last field is 0
    // here and 1 when the take-over is started from the menu.
    EXPECT_EQ(
        calls,
        QStringList({"clsOtukiai:" + m_old + "orb/ , 5 , , ,0", "clsNikka:" + m_old + "orb/ , 5,0",
                     "clsSeiri:" + m_old + "orb/ , 5", "clsKakeibo:" + m_old + "kakeibo/ , 5, 1",
                     "clsRyori:" + m_old + "ryori/ , 5", "clsLife:" + m_old + "life/ , 5,0"}));
    ASSERT_FALSE(ends.isEmpty());
    EXPECT_TRUE(ends.last());
    // The last event gives the result of the whole run; this line also rules out a false raised
    // earlier on the way.
    EXPECT_FALSE(ends.contains(false));
    // The last two fields show where a member was known: the father under both older names, the
    // mother and grandfather only under OLDKenkouNm, the new member only under OLDRKijyunNm.
    EXPECT_EQ(members(), QStringList({"1:1:父:2:19600505:父:父", "2:2:母:1:19650310:母:",
                                      "3:3:祖父:2:19350401:祖父:", "4:4:花子:1:19900102::花子"}));
    EXPECT_EQ(platform::ini::getString(m_root + "Panel/PullDate.txt", "家計簿名", "家計簿名"),
              "わが家");
    EXPECT_EQ(platform::ini::getString(m_root + "Panel/PullDate.txt", "20240101", "Name1"), "牛乳");
    EXPECT_TRUE(QFileInfo::exists(m_root + "backup/com/Family.mdb"));
}

TEST_F(TakeOverRun, CancelInTheVersionStepCallsNoApplication)
{
    User user(platform::testing::artifactFolder() + "suiteutil-takeover-cancel/");
    // Button 2 cancels a step, button 1 goes on and button 0 goes back. No hand is given for the
    // later steps, so a run that went on after the cancel would be caught by the time limit.
    user.hands["frmDataConv22"] = [](QWidget* w) { click(w, "cmdNavi_2"); };
    clsUtility cls;
    const QList<bool> ends = convertStart(cls, "1");
    EXPECT_TRUE(calls.isEmpty());
    ASSERT_FALSE(ends.isEmpty());
    EXPECT_FALSE(ends.contains(true));
    // Nothing may be written to the family before the version step has been passed.
    EXPECT_TRUE(members().isEmpty());
}

TEST_F(TakeOverRun, AFailingApplicationMakesTheResultFalseAndTheOthersAreStillCalled)
{
    m_apps[1]->succeed = false;  // the daily log
    User user(platform::testing::artifactFolder() + "suiteutil-takeover-fail/");
    user.hands["frmDataConv22"] = [](QWidget* w) { click(w, "cmdNavi_1"); };
    user.hands["frmDataConv5"] = [](QWidget* w) { click(w, "cmdNavi_1"); };
    user.hands["frmDataConv6"] = typeGrandfathersBirth;
    clsUtility cls;
    const QList<bool> ends = convertStart(cls, "1");
    // All six are asked although the second one fails, so a failure does not stop the round.
    EXPECT_EQ(calls.size(), 6);
    ASSERT_FALSE(ends.isEmpty());
    EXPECT_FALSE(ends.last());
    // No mirror of a failed take-over.
    EXPECT_FALSE(QFileInfo::exists(m_root + "backup/ryori"));
}

// Only the applications with older files of their own are asked; one that fails is named in a
// message, and the family stays registered.
TEST_F(TakeOverRun, OnlyApplicationsWithTheirOwnFilesAreAskedAndAFailingOneIsNamed)
{
    // SetUp has already written the installation, so taking these files away here leaves the
    // record files of version 5 in place. The family can still be read from them.
    for (const char* f : kOwnFiles) QFile::remove(m_old + f);
    m_apps[3]->succeed = false;  // the ledger
    User user(platform::testing::artifactFolder() + "suiteutil-takeover-own/");
    user.hands["frmDataConv22"] = [](QWidget* w) { click(w, "cmdNavi_1"); };
    user.hands["frmDataConv5"] = [](QWidget* w) { click(w, "cmdNavi_1"); };
    user.hands["frmDataConv6"] = typeGrandfathersBirth;
    clsUtility cls;
    const QList<bool> ends = convertStart(cls, "1");
    EXPECT_EQ(calls, QStringList({"clsNikka:" + m_old + "orb/ , 5,0",
                                  "clsKakeibo:" + m_old + "kakeibo/ , 5, 1"}));
    ASSERT_FALSE(boxes.isEmpty());
    // The message carries the application's display name, 家計簿 for the ledger, not its class name.
    // It has to be the last box of the run.
    EXPECT_EQ(boxes.last(), msg::FncTakeOverFailed({QStringLiteral("家計簿")}));
    ASSERT_FALSE(ends.isEmpty());
    EXPECT_FALSE(ends.last());
    EXPECT_EQ(members().size(), 3);  // 父, 母 and 祖父; 花子 was left unlinked
}

TEST_F(TakeOverRun, AnOlderFolderWithoutRecordFilesIsNotTakenOver)
{
    // The folder itself stays, so the version step still offers it. Only after the user goes on
    // does the lack of data show, and the run ends with a message before the family steps.
    for (const char* f : {"orb/SyuruiNa.dat", "orb/Nikki.dat", "ryori/Kijun5.dat",
                          "kakeibo/Kankyou.dat", "life/Life5.dat"})
        QFile::remove(m_old + f);
    for (const char* f : kOwnFiles) QFile::remove(m_old + f);
    User user(platform::testing::artifactFolder() + "suiteutil-takeover-nodata/");
    user.hands["frmDataConv22"] = [](QWidget* w) { click(w, "cmdNavi_1"); };
    clsUtility cls;
    const QList<bool> ends = convertStart(cls, "1");
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_EQ(boxes.last(),
              "データが見つかりませんでしたので、旧データ引き継ぎをおこないませんでした。\n\n"
              "「Lumora６」の起動をやりなおしてください。");
    ASSERT_FALSE(ends.isEmpty());
    EXPECT_FALSE(ends.last());
}

TEST_F(TakeOverRun, FromTheMenuOneApplicationIsTakenOverUnderTheNextAddressBook)
{
    User user(platform::testing::artifactFolder() + "suiteutil-takeover-menu/");
    user.hands["frmDataConv22"] = [](QWidget* w) { click(w, "cmdNavi_1"); };
    QStringList enabled;
    int applicationSteps = 0;
    user.hands["frmDataConv3"] = [&](QWidget* w) {
        // The counter keeps the click without a choice to the first appearance. That click only
        // brings up a message and leaves the window open, so the same turn of the hand goes on to
        // choose the social book. This is why frmDataConv3 is listed once in seen.
        ++applicationSteps;
        for (int i = 0; i < 6; ++i) {
            auto* o = w->findChild<QRadioButton*>(QStringLiteral("optKoumoku_%1").arg(i));
            if (o->isEnabled()) enabled << o->text();
        }
        // First without a choice, then the social book.
        if (applicationSteps == 1) click(w, "cmdNavi_1");
        // On the round mark, as a person clicks an option.
        auto* social = w->findChild<QRadioButton*>("optKoumoku_0");
        // The click helper aims at the middle of the widget. A radio button reacts only on its
        // mark and label, and the middle of a wide one can lie beyond both, so a point near the
        // left edge is used.
        QTest::mouseClick(social, Qt::LeftButton, {}, QPoint(6, social->height() / 2));
        click(w, "cmdNavi_1");
    };
    // This run does not go through convertStart, so the prefix has to be set here.
    utility().AppBusPrefix = QString::fromLatin1(kPrefix);
    clsUtility cls;
    cls.MainShow();
    ASSERT_NE(cls.menuWindow(), nullptr);
    click(cls.menuWindow(), "cmdSyori_2");
    QCoreApplication::processEvents();

    EXPECT_EQ(user.seen, QStringList({"frmDataConv22", "frmDataConv3"}));
    EXPECT_EQ(enabled.size(), 6);
    EXPECT_EQ(calls, QStringList({"clsOtukiai:" + m_old + "orb/ , 5 , , ,1"}));
    // The first box answers the click without a choice. The closing message belongs to the menu's
    // road; the first start of the suite ends without it.
    EXPECT_EQ(boxes, QStringList({"データを引き継ぐ機能を指定してください。",
                                  "旧バージョンのデータ読み込みを開始します。",
                                  "旧データ引き継ぎ処理が終了しました。"}));
    EXPECT_TRUE(QFileInfo::exists(m_root + "backup/com/Family.mdb"));
    // Only the chosen application's road is mirrored, so the ledger's folder must not appear.
    EXPECT_FALSE(QFileInfo::exists(m_root + "backup/kakeibo"));
    // The menu may start another take-over.
    EXPECT_FALSE(cls.menuWindow()->takeOverHeld());
    cls.menuWindow()->close();
}

// The restore of an older version's backup: the backup window unpacks a backup into one folder
// and hands it to the driver it creates by form name; every application's files lie side by
// side there, and the chosen application is asked to restore through BackUpShow.
class BackupRoad : public TakeOverRun
{
protected:
    void SetUp() override
    {
        TakeOverRun::SetUp();
        // An ASSERT in the base SetUp returns only from that function, so the failure has to be
        // asked for here before building on a half-made fixture.
        if (HasFatalFailure()) return;
        utility().AppBusPrefix = QString::fromLatin1(kPrefix);
        m_cls = std::make_unique<clsUtility>();
        m_cls->MainShow();
        ASSERT_NE(m_cls->menuWindow(), nullptr);
        QString failed;
        // Comes before the family file is made by hand below, so that the file with the two known
        // members is the one the tests find.
        ASSERT_TRUE(basDefDatCopy::FncDefDatCopy(&failed)) << failed.toStdString();
        // The family as the current suite knows it: the father and the mother.
        QFile::remove(m_root + "com/Family.mdb");
        // The older names start empty and their codes at 0, so whatever members() later shows in
        // the last two fields was filled in by the restore.
        testfiles::makeDb(
            m_root + "com/Family.mdb",
            {"CREATE TABLE 家族名 (FamilyNm TEXT(40))",
             "CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), BirthRekiFlg BYTE, "
             "BirthDate LONG, SexFlg BYTE, IconCd SHORT, DispNo LONG, OLDKenkouCd LONG, "
             "OLDKenkouNm TEXT(20), OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
             "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))",
             "CREATE TABLE 家族シール (SealCd SHORT, SealNm TEXT(64))",
             "INSERT INTO 家族メンバー VALUES(1, '父', 0, 19600505, 2, 0, 1, 0, '', 0, '', 0, '', "
             "0, '')",
             "INSERT INTO 家族メンバー VALUES(2, '母', 0, 19650310, 1, 0, 2, 0, '', 0, '', 0, '', "
             "0, '')"});
        // The unpacked backup: one folder, no closing separator as the window hands it.
        m_backup = m_home + "unpacked";
        ASSERT_TRUE(QDir().mkpath(m_backup));
        // Only the bare file name is kept, so orb/Nikki.dat lands as Nikki.dat beside the others.
        // Two files of the same name from different folders would clash here, as QFile::copy does
        // not overwrite.
        for (const char* f : {"orb/SyuruiNa.dat", "orb/Nikki.dat", "com/Kojin.dat",
                              "ryori/Kijun5.dat", "kakeibo/Kankyou.dat", "PullDate.txt"})
            ASSERT_TRUE(
                QFile::copy(m_old + f, m_backup + "/" + QFileInfo(QString::fromUtf8(f)).fileName()))
                << f;
        // Whatever was said while the fixture was built is dropped, so a test can demand that the
        // restore itself shows no box.
        boxes.clear();
    }
    void TearDown() override
    {
        // After a failed SetUp there may be no utility or no menu, hence both checks. The utility
        // goes before the base TearDown, while the bus and the message box answerer are still in
        // place.
        if (m_cls && m_cls->menuWindow()) m_cls->menuWindow()->close();
        m_cls.reset();
        TakeOverRun::TearDown();
    }
    // Starts the road as the backup window does and answers every ConvertEnd it heard.
    QList<bool> restore(const QString& version, uint8_t kinou, const QString& command)
    {
        QList<bool> ends;
        TakeOverDriver* driver =
            common::WindowRegistry::CreateAs<TakeOverDriver>(QStringLiteral("frmDataConv0"));
        // EXPECT with an early return, because an ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_NE(driver, nullptr);
        if (!driver) return ends;
        // The driver may already have been deleted when the run ends. The QPointer then turns
        // null, and the delete below does nothing instead of freeing it a second time.
        QPointer<TakeOverDriver> held = driver;
        bool unloaded = false;
        QObject::connect(driver, &TakeOverDriver::ConvertEnd, [&ends](bool ok) { ends << ok; });
        QObject::connect(driver, &TakeOverDriver::UnloadForm, [&unloaded] { unloaded = true; });
        driver->SubCvtStartBK(m_backup, version, kinou, command);
        // UnloadForm has to be raised before SubCvtStartBK returns; the caller takes it as the
        // sign that the driver is finished.
        EXPECT_TRUE(unloaded);
        delete held.data();
        return ends;
    }
    // Types the grandfather's birth date, which no older file knew, and goes on.
    static void completeDetails(QWidget* w)
    {
        auto* g = w->findChild<FlexGrid*>("grdFamilyNm");
        for (int r = 1; r < g->Rows(); ++r) {
            // Unlike typeGrandfathersBirth, this leaves a row alone once a year is there, so a
            // known date is not typed over.
            if (g->TextMatrix(r, 1) != "祖父" || !g->TextMatrix(r, 2).isEmpty()) continue;
            typeCell(g, r, 2, "1935");
            typeCell(g, r, 3, "4");
            typeCell(g, r, 4, "1");
        }
        click(w, "cmdNavi_1");
    }
    std::unique_ptr<clsUtility> m_cls;
    QString m_backup;
};

TEST_F(BackupRoad, TheDailyLogIsRestoredAfterTheDetailsStepWithoutAStartQuestion)
{
    User user(platform::testing::artifactFolder() + "suiteutil-backup-nikka/");
    // Starts as true so that the check fails as well when the hand was never called.
    bool backShown = true;
    QStringList detailRows;
    user.hands["frmDataConv6"] = [&](QWidget* w) {
        // Here the details step is the first one the user sees, so there is nothing to go back to.
        backShown = w->findChild<QAbstractButton*>("cmdNavi_0")->isVisible();
        auto* g = w->findChild<FlexGrid*>("grdFamilyNm");
        for (int r = 1; r < g->Rows(); ++r)
            if (!g->RowHidden(r)) detailRows << g->TextMatrix(r, 1);
        completeDetails(w);
    };
    const QString command = m_backup + ",5,nikka5.lzh";
    const QList<bool> ends = restore("5", 1, command);

    EXPECT_EQ(user.seen, QStringList({"frmDataConv6"}));
    EXPECT_FALSE(backShown);
    // The members of the registry come first; the older kinds nobody has are added.
    EXPECT_EQ(detailRows, QStringList({"父", "母", "祖父"}));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(calls, QStringList({"clsNikka:backup:" + command}));
    ASSERT_FALSE(ends.isEmpty());
    EXPECT_FALSE(ends.contains(false));
    // Only OLDKenkouNm is filled, because the daily log's road links that older name and no other.
    // The grandfather is new and takes the next code, 3.
    EXPECT_EQ(members(), QStringList({"1:1:父:2:19600505:父:", "2:2:母:1:19650310:母:",
                                      "3:3:祖父:2:19350401:祖父:"}));
    // Only the common folder is mirrored for the daily log.
    EXPECT_TRUE(QFileInfo::exists(m_root + "backup/com/Family.mdb"));
    EXPECT_FALSE(QFileInfo::exists(m_root + "backup/orb"));
}

TEST_F(BackupRoad, TheRecipeBookOfTheSixthVersionGoesThroughTheMatchingStep)
{
    User user(platform::testing::artifactFolder() + "suiteutil-backup-ryori/");
    QStringList offered;
    bool backShown = true;
    // Nobody is linked here: the hand only notes what is offered and goes on, so the run must also
    // succeed with a name left over.
    user.hands["frmDataConv5"] = [&](QWidget* w) {
        backShown = w->findChild<QAbstractButton*>("cmdNavi_0")->isVisible();
        auto* list = w->findChild<QListWidget*>("lstName");
        for (int i = 0; i < list->count(); ++i) offered << list->item(i)->text();
        click(w, "cmdNavi_1");
    };
    user.hands["frmDataConv6"] = [](QWidget* w) { completeDetails(w); };
    const QString command = m_backup + ",6,ryori.lzh";
    const QList<bool> ends = restore("6", 4, command);

    EXPECT_EQ(user.seen, QStringList({"frmDataConv5", "frmDataConv6"}));
    EXPECT_FALSE(backShown);
    EXPECT_EQ(offered, QStringList({"花子"}));
    EXPECT_EQ(calls, QStringList({"clsRyori:backup:" + command}));
    ASSERT_FALSE(ends.isEmpty());
    EXPECT_FALSE(ends.contains(false));
    // The recipe book's own folder is mirrored along with the common one, where the daily log's
    // road mirrors the common folder alone.
    EXPECT_TRUE(QFileInfo::exists(m_root + "backup/ryori"));
    EXPECT_TRUE(QFileInfo::exists(m_root + "backup/com/Family.mdb"));
    // A restore of the recipe book leaves the panel's use-by list alone.
    EXPECT_FALSE(QFileInfo::exists(m_root + "Panel/PullDate.txt"));
}

struct LedgerRestoreCase
{
    // Serves as the ending of the test's name and as part of the picture folder, so it must be
    // unique and made of letters and digits only.
    const char* name;
    const char* version;
    bool succeed;
    // Does not follow from succeed: the failed case of version 5 still rewrites the list, while
    // version 4 succeeds and leaves it alone.
    bool pullDateRewritten;
};

class BackupRoadLedger : public BackupRoad, public ::testing::WithParamInterface<LedgerRestoreCase>
{
};

TEST_P(BackupRoadLedger, TheLedgerIsRestoredWithoutAStepAndTheResultDecidesTheMirror)
{
    const LedgerRestoreCase& c = GetParam();
    m_apps[3]->succeed = c.succeed;  // the ledger
    // No hands are given because no window is expected. If one came up it would be recorded in
    // seen and closed by the time limit.
    User user(platform::testing::artifactFolder() + "suiteutil-backup-ledger-" + c.name + "/");
    const QString command = m_backup + "," + c.version + ",kakei.lzh";
    const QList<bool> ends = restore(QString::fromLatin1(c.version), 3, command);

    EXPECT_TRUE(user.seen.isEmpty()) << user.seen.join('|').toStdString();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(calls, QStringList({"clsKakeibo:backup:" + command}));
    ASSERT_FALSE(ends.isEmpty());
    EXPECT_EQ(ends.last(), c.succeed);
    // No event may tell the opposite of the result, so with succeed true a single false fails the
    // test, and the other way round.
    EXPECT_EQ(ends.contains(!c.succeed), false);
    EXPECT_EQ(QFileInfo::exists(m_root + "backup/kakeibo"), c.succeed);
    EXPECT_EQ(platform::ini::getString(m_root + "Panel/PullDate.txt", "家計簿名", "家計簿名"),
              c.pullDateRewritten ? "わが家" : "");
    // The registry keeps its members whatever the ledger answered.
    EXPECT_EQ(members().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Versions, BackupRoadLedger,
                         ::testing::Values(LedgerRestoreCase{"sixth", "6", true, true},
                                           LedgerRestoreCase{"fourth", "4", true, false},
                                           LedgerRestoreCase{"failed", "5", false, true}),
                         [](const ::testing::TestParamInfo<LedgerRestoreCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(BackupRoad, CancelInTheDetailsStepRestoresNothing)
{
    User user(platform::testing::artifactFolder() + "suiteutil-backup-cancel/");
    // The details step is the first to come up on this road, so the cancel falls before any
    // application has been asked.
    user.hands["frmDataConv6"] = [](QWidget* w) { click(w, "cmdNavi_2"); };
    const QList<bool> ends = restore("5", 1, m_backup + ",5,nikka5.lzh");
    EXPECT_TRUE(calls.isEmpty());
    ASSERT_FALSE(ends.isEmpty());
    EXPECT_FALSE(ends.contains(true));
    // The grandfather was already shown in the step as an addition, but he is not to be stored
    // unless the user goes on.
    EXPECT_EQ(members().size(), 2);
    EXPECT_FALSE(QFileInfo::exists(m_root + "backup/com"));
}

// The import of the postcard product's address files, through the same stand-in of the social
// book.
class QuillImport : public TakeOverRun
{
protected:
    // Called by the tests instead of SetUp so that they can prepare their folders first. Its
    // ASSERT leaves only this function, so a test has to wrap the call in ASSERT_NO_FATAL_FAILURE.
    void open()
    {
        utility().AppBusPrefix = QString::fromLatin1(kPrefix);
        m_cls = std::make_unique<clsUtility>();
        m_cls->MainShow();
        m_window.reset(common::WindowRegistry::Create("frmCvtQuill", m_cls->menuWindow()));
        ASSERT_NE(m_window, nullptr);
        m_window->show();
    }
    void TearDown() override
    {
        // The import window was created under the menu window. It has to go first, or the menu
        // would delete it as its child and m_window would then free it again.
        m_window.reset();
        if (m_cls && m_cls->menuWindow()) m_cls->menuWindow()->close();
        m_cls.reset();
        TakeOverRun::TearDown();
    }
    // The registry hands out a plain QWidget, so the cast relies on open() having created exactly
    // this form. Before open() it gives null.
    auto* quill() { return static_cast<frmCvtQuill*>(m_window.get()); }
    QStringList files() const
    {
        QStringList out;
        auto* list = m_window->findChild<QListWidget*>("lstFileNm");
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    std::unique_ptr<clsUtility> m_cls;
    std::unique_ptr<QWidget> m_window;
};

TEST_F(QuillImport, ASixthVersionFileIsReadThroughAWorkCopyThatDoesNotRemain)
{
    const QString docs = platform::testing::makeTempFolder("quill-docs");
    testfiles::makeDb(docs + "Nenga.ADB", {"CREATE TABLE Quillane6 (Name TEXT(40))",
                                           "INSERT INTO Quillane6 VALUES('山田')"});
    testfiles::write(docs + "readme.txt", "not listed");
    ASSERT_NO_FATAL_FAILURE(open());
    bool copyThere = false;
    // The work copy exists only while the social book is being called, so this is the one moment
    // to see it. The path is what stands before the first " , ", which cuts ".../Nenga.ADB ,
    // QUILL" down to the file.
    m_apps[0]->onCall = [&copyThere](const QString& text) {
        copyThere = QFileInfo::exists(text.section(" , ", 0, 0));
    };
    quill()->setFolder(docs);
    // The ending is matched whatever its case: the capital ADB is listed here and the small adb in
    // other tests, while the text file is left out.
    EXPECT_EQ(files(), QStringList({"Nenga.ADB"}));
    click(m_window.get(), "cmdEdit_0");
    EXPECT_EQ(calls, QStringList({"clsOtukiai:" + m_root + "Tmp/Quill/Nenga.ADB , QUILL"}));
    EXPECT_TRUE(copyThere);
    EXPECT_FALSE(QFileInfo::exists(m_root + "Tmp/Quill"));
    EXPECT_EQ(boxes, QStringList({"Quillaneデータの読込が終了しました"}));
    EXPECT_TRUE(QFileInfo::exists(docs + "Nenga.ADB"));
    m_window->grab().save(platform::testing::artifactFolder() + "suiteutil-frmCvtQuill.png");
}

TEST_F(QuillImport, AFifthVersionFileIsConvertedIntoTheWorkFolderAndHandedOver)
{
    const QString docs = platform::testing::makeTempFolder("quill-five");
    // The second table's ID 1 matches ID1 of the first record, so its name belongs to that person
    // as a joint name. After the conversion both stand in one record, read below as ContactName
    // and Renmei1.
    testfiles::makeDb(
        docs + "Nenga5.adb",
        {"CREATE TABLE Quillane5 (ContactName TEXT(255), BunruiFlag LONG, ID1 LONG, ID2 LONG)",
         "CREATE TABLE Lumora (Name TEXT(255), Keisyou TEXT(255), Print_Flag BYTE, ID LONG)",
         "INSERT INTO Quillane5 VALUES('山田太郎', 0, 1, 0)",
         "INSERT INTO Lumora VALUES('花子', '様', 2, 1)"});
    ASSERT_NO_FATAL_FAILURE(open());
    QStringList handed;
    m_apps[0]->onCall = [&handed](const QString& text) {
        // What the social book is given: a sixth-version book with the converted record.
        const QString copy = text.section(" , ", 0, 0);
        handed << QString::number(platform::addrconv5::VerifyADB(copy));
        platform::jet::Error e;
        auto db = platform::jet::Database::open(copy, true, &e);
        auto rs =
            db ? db->openRecordset("SELECT ContactName, Renmei1 FROM Quillane6", &e) : nullptr;
        // When the book or the query cannot be opened, rs is null and no record is added, so the
        // comparison of handed fails instead of the test crashing.
        for (; rs && !rs->eof(); rs->moveNext())
            handed << rs->value(0).toString() + "/" + rs->value(1).toString();
    };
    quill()->setFolder(docs);
    click(m_window.get(), "cmdEdit_0");
    EXPECT_EQ(calls, QStringList({"clsOtukiai:" + m_root + "Tmp/Quill/Nenga5.adb , QUILL"}));
    EXPECT_EQ(handed, QStringList({"6", "山田太郎/花子"}));
    EXPECT_FALSE(QFileInfo::exists(m_root + "Tmp/Quill"));
    EXPECT_EQ(boxes, QStringList({"Quillaneデータの読込が終了しました"}));
    // The family's own file is only read.
    EXPECT_EQ(platform::addrconv5::VerifyADB(docs + "Nenga5.adb"), 5);
}

TEST_F(QuillImport, RefusalsLeaveTheSocialBookUntouched)
{
    const QString empty = platform::testing::makeTempFolder("quill-empty");
    const QString foreign = platform::testing::makeTempFolder("quill-foreign");
    // The name has the right ending but the content is no database, so the file passes the list
    // and is refused only when the import looks inside.
    testfiles::write(foreign + "other.adb", "some other program's file");
    ASSERT_NO_FATAL_FAILURE(open());
    quill()->setFolder(empty);
    EXPECT_TRUE(files().isEmpty());
    click(m_window.get(), "cmdEdit_0");
    quill()->setFolder(foreign);
    click(m_window.get(), "cmdEdit_0");
    // The two boxes come from two different checks: the empty folder leaves nothing to choose, the
    // foreign file is chosen and then rejected. The window stays open after both, so the user can
    // pick another folder.
    EXPECT_EQ(boxes, QStringList({"Quillane５、Quillane６の住所録ファイルを指定してください",
                                  "このファイルはQuillane５、Quillane６の住所録ファイルではありま"
                                  "せん。"}));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(m_window->isVisible());
}

TEST_F(QuillImport, AnImportTheSocialBookReportsFailedIsNotCalledFinished)
{
    const QString docs = platform::testing::makeTempFolder("quill-fail");
    testfiles::makeDb(docs + "book.adb", {"CREATE TABLE Quillane6 (Name TEXT(40))"});
    ASSERT_NO_FATAL_FAILURE(open());
    m_apps[0]->succeed = false;
    quill()->setFolder(docs);
    click(m_window.get(), "cmdEdit_0");
    EXPECT_EQ(calls.size(), 1);
    EXPECT_EQ(boxes, QStringList({"Quillaneデータの読込に失敗しました。住所録は読み込まれていま"
                                  "せん。"}));
    // The work folder has to be cleared after a failure just as after a success.
    EXPECT_FALSE(QFileInfo::exists(m_root + "Tmp/Quill"));
}

}  // namespace
}  // namespace suiteutil
