// The tab of older versions' files as a person uses it: older backups of the areas handed to
// the take-over driver and on to the applications, the older family file, older health CSV
// files with the person picked in their own dialog, and the older ledger archives collected
// through the file dialog. The applications are stand-ins on the tests' private bus.
#include <sys/stat.h>
#include <zip.h>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <memory>
#include <vector>

#include "common/db/clsDBIO.h"
#include "suiteutil/backup/tests/AppStandIn.h"
#include "suiteutil/backup/tests/BackupWindowFixture.h"
#include "suiteutil/data/tests/OldFixtures.h"

using namespace suiteutil::backup;
using namespace suiteutil::backup::testing;
using suiteutil::utility;
namespace fx = suiteutil::oldfixtures;

namespace {

// A ZIP archive as the older versions wrote them: name → contents, "/" keeps a folder.
void writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& members)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    // libzip reads the buffers only when the archive is closed.
    std::vector<std::unique_ptr<QByteArray>> keep;
    // The vector holds pointers, so its growth does not move the QByteArray objects whose data
    // libzip has been given.
    for (const auto& [name, bytes] : members) {
        keep.push_back(std::make_unique<QByteArray>(bytes));
        // The final 0 leaves the buffer with the caller, so libzip does not free memory that
        // belongs to keep.
        zip_source_t* src =
            zip_source_buffer(z, keep.back()->constData(), zip_uint64_t(keep.back()->size()), 0);
        ASSERT_NE(src, nullptr);
        ASSERT_GE(zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8), 0);
    }
    // Has to run while keep is still in scope, since the members' contents are read here.
    ASSERT_EQ(zip_close(z), 0);
}

class OlderFilesWindow : public BackupWindow
{
protected:
    void SetUp() override
    {
        BackupWindow::SetUp();
        // The applications answer on their own connection, as other processes would.
        m_bus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, "older-standins"));
        ASSERT_TRUE(m_bus->isConnected());
        // The first name completes the bus name after the test's prefix, the second is the class
        // served there and also the key in m_apps.
        const std::pair<const char*, const char*> apps[] = {{"socialbook", "clsOtukiai"},
                                                            {"dailylog", "clsNikka"},
                                                            {"organizer", "clsSeiri"},
                                                            {"recipebook", "clsRyori"},
                                                            {"lifeplanner", "clsLife"}};
        for (const auto& [deliverable, cls] : apps) {
            auto app = std::make_unique<AppStandIn>(QString::fromLatin1(cls), &calls);
            auto server = std::make_unique<platform::automation::ClassServer>(
                app.get(), utility().AppBusPrefix + QString::fromLatin1(deliverable),
                QString::fromLatin1(cls));
            server->setReportUnused(false);
            // Serving is required before a window opens; otherwise a later failure would look like
            // a fault of the take-over.
            ASSERT_EQ(server->start(*m_bus),
                      platform::automation::ClassServer::StartResult::Serving);
            m_apps[QString::fromLatin1(cls)] = std::move(app);
            m_servers.push_back(std::move(server));
        }
    }
    void TearDown() override
    {
        for (auto& s : m_servers) s->stop();
        m_servers.clear();
        m_apps.clear();
        m_bus.reset();
        QDBusConnection::disconnectFromBus("older-standins");
        BackupWindow::TearDown();
    }

    // The person picks an older ledger archive in the open dialog by typing its path.
    void chooseOlderLedger(QWidget* w, const QString& path)
    {
        // The handler is registered before the click because the click opens a modal dialog and
        // does not return until that is closed.
        whenModal(QStringLiteral("CMDialogOpen"), [this, path](QWidget* dialog) {
            screenshot(dialog, "13-open-dialog");
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->clear();
            name->setFocus();
            // Japanese text arrives as the input method commits it.
            QInputMethodEvent typed;
            typed.setCommitString(path);
            QApplication::sendEvent(name, &typed);
            // Return accepts the dialog with the typed path, as a person would do without touching
            // the file list.
            QTest::keyClick(name, Qt::Key_Return);
        });
        click(w, "cmdOldRecKakei_1");
    }

    // Reads the family registry straight from Family.mdb, past the window, as "number:name" in the
    // order of the numbers, for example "1:太郎". A handle that is not above 0 gives an empty list.
    QStringList members() const
    {
        QStringList out;
        common::clsDBIO db;
        EXPECT_TRUE(db.DbOpen(utility().ComFolder(), "Family.mdb"));
        const int16_t h = db.RcOpen("SELECT *", "FROM 家族メンバー", "ORDER BY KazokuCd");
        for (bool more = h > 0; more; more = db.RCNext(h))
            out << QStringLiteral("%1:%2")
                       .arg(db.GetData(h, "KazokuCd", 0).toInt())
                       .arg(db.GetData(h, "KazokuNm", "").toString());
        // Closed before returning, so the check does not hold the database while the window works
        // on it again.
        db.DbClose();
        return out;
    }

    QStringList calls;
    // Keyed by class name, such as clsSeiri, so a test can reach one application and make it fail.
    std::map<QString, std::unique_ptr<AppStandIn>> m_apps;
    // Declared after m_apps, so even without TearDown the servers would be destroyed before the
    // objects they serve.
    std::vector<std::unique_ptr<platform::automation::ClassServer>> m_servers;
    std::unique_ptr<QDBusConnection> m_bus;
};

// One older backup and the call expected for it. The archive is written in upper case into the
// documents folder, while the call has the name in lower case.
struct RoadCase
{
    const char* label;
    // Also the number at the end of the radio button's name, optKinou_0 to optKinou_6.
    int16_t area;
    const char* archive;                                     // in the documents folder
    std::vector<std::pair<const char*, const char*>> files;  // its members
    bool newBook;                                            // area 0: into a new address book
    const char* call;      // the call after "<class>:backup:<work folder>"
    const char* unpacked;  // a file the application finds in the work folder
};

// The window fixture is already a gtest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class TakeOverRoad : public OlderFilesWindow, public ::testing::WithParamInterface<RoadCase>
{
};

TEST_P(TakeOverRoad, AnOlderBackupIsUnpackedAndHandedToItsApplication)
{
    const RoadCase& c = GetParam();
    std::vector<std::pair<QString, QByteArray>> files;
    for (const auto& [name, text] : c.files)
        files.emplace_back(QString::fromUtf8(name), QByteArray(text));
    writeZip(m_docs + QString::fromUtf8(c.archive), files);
    QString work;
    bool found = false;
    for (auto& [cls, app] : m_apps)
        app->onCall = [&](const QString& command) {
            work = command.section(u',', 0, 0);
            found = QFileInfo::exists(work + QString::fromUtf8(c.unpacked));
        };

    auto w = open();
    clickTab(w.get(), 2);
    // Area 11 belongs to the backup tab and is hidden on this one.
    EXPECT_FALSE(child<QWidget>(w.get(), "optKinou_11")->isVisible());
    click(w.get(), QStringLiteral("optKinou_%1").arg(c.area));
    // The choice between archives and CSV files is shown for areas 0 to 4; recipes and life plan,
    // 5 and 6, have no such choice.
    EXPECT_TRUE(child<QWidget>(w.get(), "lblOptArea_0")->isVisible() == (c.area <= 4));
    auto* list = child<QListWidget>(w.get(), "lstFileNm");
    ASSERT_EQ(list->count(), 1);
    // The file found is already selected, so the OK button can be pressed without a click in the
    // list.
    EXPECT_EQ(list->currentItem()->text(), QString::fromUtf8(c.archive));
    // The version shown to the person is the same 5 that is handed over as the second field of the
    // command.
    EXPECT_TRUE(child<QLabel>(w.get(), "lblFileInfo_2")->text().endsWith("Ver.5"));
    if (c.newBook) click(w.get(), "optRec_1");
    screenshot(w.get(), QStringLiteral("10-older-%1").arg(c.label));
    // Drops messages from opening the window and choosing the area, so the comparison below covers
    // just the job.
    boxes.clear();
    click(w.get(), "CmdOk");

    // The older social book's file asks nothing of the new book: only the completion shows.
    EXPECT_EQ(boxes, QStringList{msg::kOldRecoverDone});
    ASSERT_EQ(calls.size(), 1);
    // The %1 in the expected text stands for the work folder, whose name is known only after the
    // call. For the daily log this gives "clsNikka:backup:<work folder>,5,nikka.zip,0".
    EXPECT_EQ(calls[0], QString::fromUtf8(c.call).arg(work)) << calls[0].toStdString();
    EXPECT_TRUE(work.startsWith(utility().DataRoot + "Tmp/")) << work.toStdString();
    EXPECT_TRUE(found) << c.unpacked;
    // The archive itself is not left beside the unpacked files.
    EXPECT_FALSE(QFileInfo::exists(work + QString::fromUtf8(c.archive).toLower()));
    // The refilled address books choose their first one: the existing book is the target again.
    if (c.newBook) {
        EXPECT_TRUE(child<QRadioButton>(w.get(), "optRec_0")->isChecked());
        EXPECT_TRUE(child<QComboBox>(w.get(), "cboAddressNm")->isEnabled());
    }
}

// The two gift rows use the same archive and differ only in the target: the last field is 1 for
// the existing book and 2 for a new one. Areas 2, 3 and 4 all go to clsSeiri and are told apart by
// the file name alone. The recipes row looks for rycom.dat directly in the work folder, although
// it is unpacked with the rest and lifted out afterwards.
INSTANTIATE_TEST_SUITE_P(Areas, TakeOverRoad,
                         ::testing::Values(RoadCase{"gifts_existing_book",
                                                    0,
                                                    "OTU.ZIP",
                                                    {{"Otu.dat", "gifts"}},
                                                    false,
                                                    "clsOtukiai:backup:%1,5,otu.zip,1",
                                                    "Otu.dat"},
                                           RoadCase{"gifts_new_book",
                                                    0,
                                                    "OTU.ZIP",
                                                    {{"Otu.dat", "gifts"}},
                                                    true,
                                                    "clsOtukiai:backup:%1,5,otu.zip,2",
                                                    "Otu.dat"},
                                           RoadCase{"daily",
                                                    1,
                                                    "NIKKA.ZIP",
                                                    {{"Nikka.dat", "days"}},
                                                    false,
                                                    "clsNikka:backup:%1,5,nikka.zip,0",
                                                    "Nikka.dat"},
                                           RoadCase{"belongings",
                                                    2,
                                                    "MOCHI.ZIP",
                                                    {{"Mochi.dat", "things"}},
                                                    false,
                                                    "clsSeiri:backup:%1,5,mochi.zip",
                                                    "Mochi.dat"},
                                           RoadCase{"records",
                                                    3,
                                                    "KIROKU.ZIP",
                                                    {{"Kiroku.dat", "records"}},
                                                    false,
                                                    "clsSeiri:backup:%1,5,kiroku.zip",
                                                    "Kiroku.dat"},
                                           RoadCase{"safe_keeper",
                                                    4,
                                                    "ZIV.ZIP",
                                                    {{"Ziv.dat", "box"}},
                                                    false,
                                                    "clsSeiri:backup:%1,5,ziv.zip",
                                                    "Ziv.dat"},
                                           RoadCase{
                                               "recipes",
                                               5,
                                               "RY03.ZIP",
                                               {{"rycom.dat", "common"}, {"ryori.dat", "dishes"}},
                                               false,
                                               "clsRyori:backup:%1,5,ry03.zip",
                                               "rycom.dat"},
                                           RoadCase{"life_plan",
                                                    6,
                                                    "LIFE.ZIP",
                                                    {{"Life5.dat", "plan"}},
                                                    false,
                                                    "clsLife:backup:%1,5,life.zip",
                                                    "Life5.dat"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(OlderFilesWindow, AFailedTakeOverShowsNoCompletion)
{
    writeZip(m_docs + "MOCHI.ZIP", {{"Mochi.dat", "things"}});
    m_apps["clsSeiri"]->succeed = false;
    auto w = open();
    clickTab(w.get(), 2);
    click(w.get(), "optKinou_2");
    boxes.clear();
    click(w.get(), "CmdOk");
    EXPECT_EQ(calls.size(), 1);
    EXPECT_FALSE(boxes.contains(msg::kOldRecoverDone)) << boxes.join("|").toStdString();
    // The button must be usable again after a failure, or the person could not retry without
    // reopening the window.
    EXPECT_TRUE(child<QPushButton>(w.get(), "CmdOk")->isEnabled());
}

// A FIFO under an older backup's name is no backup: it is not offered, and 実行 asks for one
// from the list at once, never opening it (that would wait for a writer for good).
TEST_F(OlderFilesWindow, AFifoUnderAnOlderBackupsNameIsNotOfferedNorOpened)
{
    const QString fifo = m_docs + "MOCHI.ZIP";
    // The mode 0600 gives the test's own user full access, so the file is left out for its kind
    // and not for lack of permission.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    auto w = open();
    clickTab(w.get(), 2);
    click(w.get(), "optKinou_2");
    EXPECT_EQ(child<QListWidget>(w.get(), "lstFileNm")->count(), 0);
    boxes.clear();
    click(w.get(), "CmdOk");
    // No application was called, and the one message asks for a choice, the same as for an empty
    // list.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(boxes, QStringList{QStringLiteral(
                         "リカバリするバックアップファイルをリストから選んでください。")});
}

TEST_F(OlderFilesWindow, AnOlderFamilyFileAddsItsPersonsToTheRegistryAndTheLists)
{
    const QString src = m_root + "kojin/";
    // The file gets two persons, 父 and 母. It is written as a plain file first because the ZIP
    // helper takes contents, not paths.
    fx::writeOld(
        src + "Kojin.dat", 63, 0, 6,
        {fx::kojin("000001", "父", '2', 1960, 5, 5), fx::kojin("000002", "母", '1', 1965, 3, 10)});
    writeZip(m_docs + "KOJIN.ZIP", {{"Kojin.dat", bytesOf(src + "Kojin.dat")}});

    auto w = open();
    clickTab(w.get(), 2);
    click(w.get(), "optKinou_7");
    // The family file has no CSV kind, so the choice between the two kinds is hidden.
    EXPECT_FALSE(child<QWidget>(w.get(), "lblOptArea_0")->isVisible());
    ASSERT_EQ(child<QListWidget>(w.get(), "lstFileNm")->count(), 1);
    boxes.clear();
    click(w.get(), "CmdOk");
    EXPECT_EQ(boxes, QStringList{msg::kOldRecoverDone});
    // 太郎 is in the registry from the start with number 1; the persons from the file follow with
    // the next numbers, 2 and 3, in the file's order.
    EXPECT_EQ(members(), (QStringList{"1:太郎", "2:父", "3:母"}));

    // Once more: the file's persons are added again, as new members.
    boxes.clear();
    click(w.get(), "CmdOk");
    EXPECT_EQ(boxes, QStringList{msg::kOldRecoverDone});
    EXPECT_EQ(members(), (QStringList{"1:太郎", "2:父", "3:母", "4:父", "5:母"}));

    // The health list of the backup tab shows the new members.
    clickTab(w.get(), 0);
    click(w.get(), "optKinou_13");
    auto* health = child<QComboBox>(w.get(), "cboKenkouNm");
    // The combo box follows the registry's order, so the index is the number less one: 母 with the
    // numbers 3 and 5 stands at 2 and 4.
    ASSERT_EQ(health->count(), 5);
    EXPECT_EQ(health->itemText(2), QStringLiteral("母"));
    EXPECT_EQ(health->itemText(4), QStringLiteral("母"));
}

TEST_F(OlderFilesWindow, AnOlderHealthCsvIsReadForThePersonPickedFromTheFile)
{
    // Three rows for two persons, with 父 on both sides of 祖母. This shows that the dialog offers a
    // name once, in the order of first appearance. The text is in CP932, the encoding these older
    // files use.
    putBytes(m_docs + "KENKOU.CSV",
             platform::text::toCp932(QStringLiteral("\"名前\",\"日付\",\"体重\"\r\n"
                                                    "\"父\",\"2003/01/01\",60.2\r\n"
                                                    "\"祖母\",\"2003/01/01\",48.0\r\n"
                                                    "\"父\",\"2003/01/02\",60.1\r\n")));
    auto w = open();
    clickTab(w.get(), 2);
    click(w.get(), "optKinou_1");
    // Switches from the archives to the CSV kind, which disables the areas that have no older CSV
    // files.
    click(w.get(), "lblOptArea_1");
    for (const char* area : {"optKinou_5", "optKinou_6", "optKinou_7", "optKinou_14"})
        EXPECT_FALSE(child<QWidget>(w.get(), area)->isEnabled()) << area;
    auto* list = child<QListWidget>(w.get(), "lstFileNm");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("KENKOU.CSV"));
    // The family's health record chosen in the list is the one the rows go to.
    EXPECT_EQ(child<QComboBox>(w.get(), "cboKenkouNm")->currentText(), QStringLiteral("太郎"));
    screenshot(w.get(), "11-older-health-csv");

    // The person wants 祖母's rows and picks her.
    QStringList offered;
    // The names are copied inside the handler because the dialog's widgets should not be relied on
    // once it has closed. Row 1 is 祖母, the second name, so a job that ignored the selection and
    // took the first would be noticed.
    whenModal(QStringLiteral("frmSelKenkouCsvPerson"), [&](QWidget* dialog) {
        screenshot(dialog, "12-health-csv-person");
        auto* names = dialog->findChild<QListWidget*>("lstPersonNm");
        for (int i = 0; i < names->count(); ++i) offered << names->item(i)->text();
        names->setCurrentRow(1);
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
    });
    boxes.clear();
    click(w.get(), "CmdOk");
    EXPECT_EQ(offered, (QStringList{"父", "祖母"}));
    ASSERT_EQ(calls.size(), 1);
    // The fields are folder, file, version, the number of the chosen health record and the name
    // picked from the file. The 1 matches 太郎, who receives the rows, while 祖母 says whose rows to
    // read; she need not be in the registry.
    EXPECT_EQ(calls[0], "clsNikka:csv:" + m_docs + ",KENKOU.CSV,5,1,祖母");
    EXPECT_EQ(boxes, QStringList{msg::kCsvRead});
    // The crash-restore copies follow the read data.
    EXPECT_TRUE(QFileInfo(utility().DataRoot + "backup/orb").isDir());

    // ｷｬﾝｾﾙ ends the job without starting the daily log.
    whenModal(QStringLiteral("frmSelKenkouCsvPerson"), [](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    });
    boxes.clear();
    click(w.get(), "CmdOk");
    // Still the one call from the first run. No message appears either, as the person ended the
    // job themselves.
    EXPECT_EQ(calls.size(), 1);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
}

TEST_F(OlderFilesWindow, AnOlderGiftsCsvGoesToTheChosenBookOrToTheNextFreeNumber)
{
    putBytes(m_docs + "OTU.CSV", "\"name\",\"date\"\r\n");
    auto w = open();
    clickTab(w.get(), 2);
    click(w.get(), "optKinou_0");
    click(w.get(), "lblOptArea_1");
    auto* list = child<QListWidget>(w.get(), "lstFileNm");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("OTU.CSV"));
    // The existing book 家族 has the number 1; a new book gets the next free one.
    boxes.clear();
    click(w.get(), "CmdOk");
    click(w.get(), "optRec_1");
    click(w.get(), "CmdOk");
    // A CSV file is handed over from where it lies, with the documents folder and its own
    // upper-case name. An archive, in contrast, goes through a work folder under a lower-case
    // name.
    EXPECT_EQ(calls, (QStringList{"clsOtukiai:csv:" + m_docs + ",OTU.CSV,5,1",
                                  "clsOtukiai:csv:" + m_docs + ",OTU.CSV,5,2"}));
    EXPECT_EQ(boxes, (QStringList{msg::kCsvRead, msg::kCsvRead}));
}

// The file has a heading line but no rows, so there is no person to offer. No handler is
// registered for the person dialog, since the job has to end before it.
TEST_F(OlderFilesWindow, AHealthCsvWithoutDataStopsBeforeTheDailyLogStarts)
{
    putBytes(m_docs + "KENKOU.CSV", platform::text::toCp932(QStringLiteral("\"名前\"\r\n")));
    auto w = open();
    clickTab(w.get(), 2);
    click(w.get(), "optKinou_1");
    click(w.get(), "lblOptArea_1");
    boxes.clear();
    click(w.get(), "CmdOk");
    EXPECT_EQ(boxes, QStringList{msg::kNoCsvData});
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(OlderFilesWindow, AnOlderDiaryCsvHandsOverNoPerson)
{
    putBytes(m_docs + "NIKKI.CSV", "\"date\",\"text\"\r\n");
    auto w = open();
    clickTab(w.get(), 2);
    click(w.get(), "optKinou_1");
    click(w.get(), "lblOptArea_1");
    auto* list = child<QListWidget>(w.get(), "lstFileNm");
    ASSERT_EQ(list->count(), 1);
    boxes.clear();
    click(w.get(), "CmdOk");
    // The diary has no health record and no person: the number is 0 and the last field empty. Its
    // comma stays, so the command has as many fields as the one for health data.
    EXPECT_EQ(calls, QStringList{"clsNikka:csv:" + m_docs + ",NIKKI.CSV,5,0,"});
    EXPECT_EQ(boxes, QStringList{msg::kCsvRead});
}

// Puts a health CSV, a diary CSV and a gift archive side by side and switches between them, to
// show that the health record list follows the selected file and not just the area.
TEST_F(OlderFilesWindow, TheHealthRecordsAreOfferedWithAnOlderHealthCsvAndWithNothingElse)
{
    putBytes(m_docs + "KENKOU.CSV",
             platform::text::toCp932(QStringLiteral("\"名前\"\r\n\"父\",\"2003/01/01\"\r\n")));
    putBytes(m_docs + "NIKKI.CSV", "\"date\",\"text\"\r\n");
    // Needed at the end, when the window goes back to archives and the gifts area must have a file
    // to describe.
    writeZip(m_docs + "OTU.ZIP", {{"Otu.dat", "gifts"}});
    auto w = open();
    clickTab(w.get(), 2);
    click(w.get(), "optKinou_1");
    auto* health = child<QComboBox>(w.get(), "cboKenkouNm");
    auto* title = child<QLabel>(w.get(), "lbl_0");
    EXPECT_FALSE(health->isVisible());
    click(w.get(), "lblOptArea_1");
    auto* list = child<QListWidget>(w.get(), "lstFileNm");
    ASSERT_EQ(list->count(), 2);
    // Selects by a real mouse click on the row's rectangle, so the window reacts through the same
    // signals as for a person; setting the row from code would skip the click. The name must match
    // exactly one entry.
    const auto pick = [&](const QString& name) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found[0]).center());
        ASSERT_EQ(list->currentItem(), found[0]);
    };
    pick("KENKOU.CSV");
    EXPECT_TRUE(health->isVisible());
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->text(), QStringLiteral("◎ 健康選択"));
    EXPECT_EQ(health->currentText(), QStringLiteral("太郎"));
    // A short description keeps the labels' 9 points.
    EXPECT_EQ(child<QLabel>(w.get(), "lblFileInfo_1")->font().pointSize(), 9);
    screenshot(w.get(), "16-older-health-csv-record");

    pick("NIKKI.CSV");
    EXPECT_FALSE(health->isVisible());
    EXPECT_FALSE(title->isVisible());
    // Back to the health file after the diary: the list has to reappear and not stay hidden after
    // the first change.
    pick("KENKOU.CSV");
    EXPECT_TRUE(health->isVisible());
    // The archives' kind has no health record to choose.
    click(w.get(), "lblOptArea_0");
    EXPECT_FALSE(health->isVisible());
    EXPECT_FALSE(child<QWidget>(w.get(), "picBackupSubMenu_1")->isVisible());

    // A description over 16 bytes is set a point smaller.
    click(w.get(), "optKinou_0");
    ASSERT_EQ(list->count(), 1);
    // おつきあい帳データ is nine double-byte characters, 18 bytes in CP932, so it is over the limit. The
    // version label below it shrinks as well, though its own text is short.
    EXPECT_EQ(child<QLabel>(w.get(), "lblFileInfo_1")->text(),
              QStringLiteral("  内容　　：おつきあい帳データ"));
    EXPECT_EQ(child<QLabel>(w.get(), "lblFileInfo_1")->font().pointSize(), 8);
    EXPECT_EQ(child<QLabel>(w.get(), "lblFileInfo_2")->font().pointSize(), 8);
}

// Goes through the life of one collected archive, from the open dialog to its removal, with the
// refusals in between. After each refusal the count is still 1, which shows that the earlier entry
// is untouched.
TEST_F(OlderFilesWindow, OlderLedgerArchivesAreCollectedThroughTheFileDialog)
{
    const QString older = m_home + "older/";
    // The two names differ in one character besides year and ledger: 家計2003 marks an older
    // version's archive, 家計簿2008 one of this version.
    putBytes(older + QStringLiteral("家計2003(旅行).lzh"), "older archive");
    putBytes(older + QStringLiteral("家計簿2008(生活費).lzh"), "current archive");
    auto w = open();
    clickTab(w.get(), 2);
    click(w.get(), "optKinou_14");
    auto* list = child<QListWidget>(w.get(), "lstOldRecKakei");
    EXPECT_EQ(list->count(), 0);

    const auto choose = [&](const QString& path) { chooseOlderLedger(w.get(), path); };
    boxes.clear();
    choose(older + QStringLiteral("家計2003(旅行).lzh"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join("|").toStdString();
    ASSERT_EQ(list->count(), 1);
    // The extension is put into upper case when the file is collected, in the list as well as in
    // the folder; the source keeps its lower-case .lzh.
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("家計2003(旅行).LZH"));
    EXPECT_EQ(bytesOf(FncOldCollectionFolder() + QStringLiteral("家計2003(旅行).LZH")),
              QByteArray("older archive"));
    screenshot(w.get(), "14-older-ledger-collected");

    // This version's ledger backup is refused with its reason.
    choose(older + QStringLiteral("家計簿2008(生活費).lzh"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("「Lumora６」のバックアップファイルです。")));
    EXPECT_EQ(list->count(), 1);

    // A FIFO under an older archive's name is refused at once, never opened.
    const QString fifo = older + QStringLiteral("家計2004(旅行).lzh");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    boxes.clear();
    choose(fifo);
    EXPECT_EQ(boxes, QStringList{fifo + QStringLiteral(" はファイルではないため、開けません。")});
    EXPECT_EQ(list->count(), 1);

    // Cancel in the dialog changes nothing.
    boxes.clear();
    // No path is typed; the dialog is rejected the way its Cancel button would do it. The cast is
    // needed because the handler gets a plain QWidget.
    whenModal(QStringLiteral("CMDialogOpen"),
              [](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    click(w.get(), "cmdOldRecKakei_1");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(list->count(), 1);

    // Clear without a choice asks for one; with the entry chosen it goes.
    list->setCurrentRow(-1);
    click(w.get(), "cmdOldRecKakei_0");
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral("クリアするバックアップファイルを選択してください")});
    list->setCurrentRow(0);
    click(w.get(), "cmdOldRecKakei_0");
    EXPECT_EQ(list->count(), 0);
    // Clearing an entry deletes the collected copy too. If the file stayed, the next recovery
    // would still find it, since it works from the folder.
    EXPECT_FALSE(
        QFileInfo::exists(FncOldCollectionFolder() + QStringLiteral("家計2003(旅行).LZH")));
}

TEST_F(OlderFilesWindow, AnArchiveCollectedAgainIsReplacedAfterTheQuestionAndClearAllEmptiesTheList)
{
    const QString older = m_home + "older/";
    const QString archive = older + QStringLiteral("家計2003(旅行).lzh");
    const QString kept = FncOldCollectionFolder() + QStringLiteral("家計2003(旅行).LZH");
    // The contents serve as a marker: the test rewrites the source later and tells from the
    // collected copy which text won.
    putBytes(archive, "first");
    putBytes(older + QStringLiteral("家計.txt"), "no archive");
    auto w = open();
    clickTab(w.get(), 2);
    click(w.get(), "optKinou_14");
    auto* list = child<QListWidget>(w.get(), "lstOldRecKakei");
    chooseOlderLedger(w.get(), archive);
    ASSERT_EQ(list->count(), 1);

    const QString replace = QStringLiteral(
        "リカバリするバックアップファイル一覧に、既に同名のファイルがあります。置換えますか？");
    bool ok = false;
    // Installed after the first collection, which asks nothing. The answer is read through a
    // reference at each question, so the loops below change it by setting ok: 1 is OK and 2 is
    // Cancel.
    common::basModalShow::SetMsgBoxAnswerer([&](const auto& r) {
        boxes << r.prompt;
        return int16_t(ok ? 1 : 2);
    });
    // One attempt: the answer given, the new text of the source file and the text expected in the
    // collection afterwards.
    struct Case
    {
        bool ok;
        const char* bytes;
        const char* kept;
    };
    // The refused attempt comes first and must keep "first" although the source now reads
    // "second"; the accepted one then brings in "third". In both cases the list stays at one
    // entry, so replacing does not add a duplicate.
    for (const Case& c : {Case{false, "second", "first"}, Case{true, "third", "third"}}) {
        putBytes(archive, c.bytes);
        ok = c.ok;
        boxes.clear();
        chooseOlderLedger(w.get(), archive);
        EXPECT_EQ(boxes, QStringList{replace});
        EXPECT_EQ(bytesOf(kept), QByteArray(c.kept));
        ASSERT_EQ(list->count(), 1);
        EXPECT_EQ(list->item(0)->text(), QStringLiteral("家計2003(旅行).LZH"));
    }

    // A file that is no ledger archive is told so, naming it, and nothing is collected.
    boxes.clear();
    // The name begins with 家計 like a real archive, so it is the rest of the name that rules it
    // out.
    chooseOlderLedger(w.get(), older + QStringLiteral("家計.txt"));
    EXPECT_EQ(boxes,
              QStringList{QStringLiteral(
                              "指定のファイルは旧バージョンの家計簿のバックアップではありません。"
                              "\r\n\r\n") +
                          older + QStringLiteral("家計.txt")});
    EXPECT_EQ(list->count(), 1);

    // Clear all asks first: Cancel keeps the collection, OK removes it with its folder.
    for (const bool answer : {false, true}) {
        ok = answer;
        boxes.clear();
        click(w.get(), "cmdOldRecKakei_2");
        EXPECT_EQ(boxes, QStringList{QStringLiteral("リストの情報をすべてクリアします")});
        EXPECT_EQ(list->count(), answer ? 0 : 1);
        EXPECT_EQ(QFileInfo::exists(FncOldCollectionFolder()), !answer);
    }
}

}  // namespace

namespace {

TEST_F(BackupWindow, TheTabsKeepTheAreaAndTheOlderFilesTabMapsTheBooksToTheirPrograms)
{
    auto w = open();
    auto* bar = child<QTabBar>(w.get(), "imgTab");
    // Index 0 is the backup tab and index 2 the one for older files; the clicks below use these
    // numbers.
    ASSERT_EQ(bar->count(), 3);
    EXPECT_EQ(bar->tabText(2), QStringLiteral("旧バージョンファイルをリカバリ"));
    EXPECT_TRUE(child<QWidget>(w.get(), "imgYajirusi_0")->isVisible());
    EXPECT_TRUE(child<QWidget>(w.get(), "picOptHide")->isVisible());

    // Clicking the tab that is shown changes nothing.
    click(w.get(), "optKinou_12");
    clickTab(w.get(), 0);
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optKinou_12")->isChecked());
    EXPECT_TRUE(child<QWidget>(w.get(), "picBackupSubMenu_1")->isVisible());

    // Pairs an area of the backup tab with the one that takes its place on the older-files tab,
    // where areas 11 to 13 do not exist.
    struct Step
    {
        const char* area;
        const char* older;  // the area chosen on the older-files tab
    };
    // Area 11 maps to 0, while 12 and 13 both map to 1, as these two books belong to the same
    // program there.
    for (const Step& step : {Step{"optKinou_11", "optKinou_0"}, Step{"optKinou_12", "optKinou_1"},
                             Step{"optKinou_13", "optKinou_1"}}) {
        // Each step returns to the backup tab first, because its area button is hidden on the
        // other tab and could not be clicked.
        clickTab(w.get(), 0);
        click(w.get(), step.area);
        clickTab(w.get(), 2);
        EXPECT_TRUE(child<QRadioButton>(w.get(), step.older)->isChecked()) << step.area;
        EXPECT_FALSE(child<QWidget>(w.get(), step.area)->isVisible());
        EXPECT_TRUE(child<QWidget>(w.get(), "imgYajirusi_1")->isVisible());
        EXPECT_TRUE(child<QWidget>(w.get(), "lbl_8")->isVisible());
        // Back on the backup tab the mapped area stays.
        clickTab(w.get(), 0);
        EXPECT_TRUE(child<QRadioButton>(w.get(), step.older)->isChecked()) << step.area;
        EXPECT_FALSE(child<QWidget>(w.get(), "lbl_8")->isVisible());
    }
    clickTab(w.get(), 2);
    EXPECT_EQ(child<QRadioButton>(w.get(), "optKinou_0")->text(), QStringLiteral("rorov"));

    // The CSV kind disables the areas without older CSV files; the chosen one stays chosen.
    click(w.get(), "optKinou_5");
    EXPECT_TRUE(child<QWidget>(w.get(), "picOptHide")->isVisible());
    EXPECT_TRUE(child<QWidget>(w.get(), "lblRyoriAdvice_0")->isVisible());
    click(w.get(), "optKinou_2");
    EXPECT_TRUE(child<QWidget>(w.get(), "lblOptArea_1")->isVisible());
    // The chosen kind is shown by a picture in its mark: a null pixmap means not chosen. The two
    // marks act as a pair, so setting one clears the other.
    auto* csvMark = child<QLabel>(w.get(), "imgOpt_1");
    EXPECT_TRUE(csvMark->pixmap().isNull());
    click(w.get(), "lblOptArea_1");
    EXPECT_FALSE(csvMark->pixmap().isNull());
    EXPECT_TRUE(child<QLabel>(w.get(), "imgOpt_0")->pixmap().isNull());
    for (const char* area : {"optKinou_5", "optKinou_6", "optKinou_7", "optKinou_14"})
        EXPECT_FALSE(child<QWidget>(w.get(), area)->isEnabled()) << area;
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optKinou_2")->isChecked());
    screenshot(w.get(), "15-older-csv-kind");
    // The kind stays for the life of the window; the other tabs enable every area.
    clickTab(w.get(), 1);
    EXPECT_TRUE(child<QWidget>(w.get(), "optKinou_14")->isEnabled());
    clickTab(w.get(), 2);
    EXPECT_FALSE(child<QLabel>(w.get(), "imgOpt_1")->pixmap().isNull());
    EXPECT_FALSE(child<QWidget>(w.get(), "optKinou_14")->isEnabled());
    // The mark itself can be clicked like the label beside it. Going back to the archives enables
    // the areas that the CSV kind had disabled.
    QTest::mouseClick(child<QLabel>(w.get(), "imgOpt_0"), Qt::LeftButton);
    EXPECT_TRUE(child<QWidget>(w.get(), "optKinou_14")->isEnabled());
}

TEST_F(BackupWindow, ADriveThatIsNotThereKeepsTheFolderAndSaysSo)
{
    auto w = open();
    auto* drives = child<QComboBox>(w.get(), "Drive1");
    ASSERT_GE(drives->count(), 1);
    EXPECT_GE(drives->findData(QStringLiteral("/")), 0);
    const QString folder = child<QLabel>(w.get(), "lblDirNm")->text();

    // A medium taken out after the list was read.
    const QString gone = m_root + "removed-medium";
    // The path is never created, so the entry behaves like a drive that was listed and then taken
    // away. The same text serves as caption and as data.
    drives->addItem(gone, gone);
    boxes.clear();
    QString title;
    // Replaces the fixture's answerer to catch the title as well as the text; 1 answers OK.
    common::basModalShow::SetMsgBoxAnswerer([&](const common::basModalShow::MsgBoxRequest& r) {
        boxes << r.prompt;
        title = r.title;
        return int16_t(1);
    });
    drives->setFocus();
    // End jumps to the last entry, which is the one just added, and so selects it by keyboard as a
    // person would.
    QTest::keyClick(drives, Qt::Key_End);
    EXPECT_EQ(boxes, QStringList{QStringLiteral("デバイスが用意されていません。")});
    EXPECT_EQ(title, QStringLiteral("ファイルを開く"));
    EXPECT_EQ(child<QLabel>(w.get(), "lblDirNm")->text(), folder);
    // The combo box must leave the missing drive too, or it would show a drive that does not match
    // the folder still displayed.
    EXPECT_NE(drives->currentData().toString(), gone);

    // The root drive lists its own folders and files.
    boxes.clear();
    drives->showPopup();
    QAbstractItemView* popup = drives->view();
    const QModelIndex root = popup->model()->index(drives->findData(QStringLiteral("/")), 0);
    // With many drives the row may lie outside the visible part of the popup, and a click at its
    // rectangle would miss it.
    popup->scrollTo(root);
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(root).center());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(child<QLabel>(w.get(), "lblDirNm")->text(), QStringLiteral("/"));
}

TEST_F(BackupWindow, FiveLedgersRefuseANewLedgerFromAnOlderBackup)
{
    // The numbers 1 to 5 are all taken before the window opens, so there is no free one for a
    // recovered ledger.
    makeLedgerList({{1, QStringLiteral("生活費"), QString()},
                    {2, QStringLiteral("旅行"), QString()},
                    {3, QStringLiteral("車"), QString()},
                    {4, QStringLiteral("子供"), QString()},
                    {5, QStringLiteral("趣味"), QString()}});
    auto w = open();
    clickTab(w.get(), 2);
    // Cleared right before the area is chosen: the refusal has to come from that click alone,
    // without pressing the OK button.
    boxes.clear();
    click(w.get(), "optKinou_14");
    EXPECT_EQ(boxes, QStringList{msg::kFiveLedgers});
    // After the message the target falls back to the existing ledger, so the choice of a new one
    // does not stay set.
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optRec_0")->isChecked());
}

}  // namespace
