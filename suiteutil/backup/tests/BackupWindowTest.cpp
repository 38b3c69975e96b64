#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDate>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/automation/BusNames.h"
#include "platform/automation/ClassServer.h"
#include "suiteutil/backup/BackupFiles.h"
#include "suiteutil/backup/BackupMessages.h"
#include "suiteutil/backup/KakeiOld.h"
#include "suiteutil/backup/frmBackup.h"
#include "suiteutil/backup/frmRecovKakeiName.h"
#include "suiteutil/backup/tests/BackupFixture.h"
#include "suiteutil/backup/tests/BackupWindowFixture.h"
#include "suiteutil/backup/tests/LedgerStandIn.h"
#include "suiteutil/program/UtilityProgram.h"

using namespace suiteutil::backup;
using namespace suiteutil::backup::testing;
using suiteutil::utility;

// One window goes through the whole round: three backups, damage to the three databases, three
// restores. The steps build on one another, since a restore finds nothing to list unless the
// backup before it wrote its archive.
TEST_F(BackupWindow, ANewUserBacksUpDamagesAndRestoresAnAddressBookADiaryAndALedgerYear)
{
    const QString orb = utility().DataRoot + "orb/";
    const QString addressDb = orb + "Address1/address.mdb";
    const QString diaryDb = orb + "Nikk1001/nikki08.mdb";
    const QString yearDb = ledgerRoot() + "kakeibo1/kakei08.mdb";
    // The contents are taken before the window opens. They are what the restored files must equal
    // byte for byte, so they have to be read before the damage further down.
    const QByteArray addressBytes = bytesOf(addressDb);
    const QByteArray diaryBytes = bytesOf(diaryDb);
    const QByteArray yearBytes = bytesOf(yearDb);

    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("バックアップ／リカバリ"));
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optKinou_11")->isChecked());
    EXPECT_EQ(child<QComboBox>(w.get(), "cboAddressNm")->currentText(), QStringLiteral("家族"));
    // The backup folder in the documents folder, shortened to its first characters and its
    // last levels.
    const QString shown = child<QLabel>(w.get(), "lblDirNm")->text();
    EXPECT_TRUE(shown.endsWith("/Documents/lumora6-backup")) << shown.toStdString();
    EXPECT_LE(shown.size(), 54);
    screenshot(w.get(), "01-backup-address");

    // The address book.
    click(w.get(), "CmdOk");
    // m_docs ends with its separator, since file names are appended to it directly; the question
    // shows the folder without it, hence chopped(1). value() gives an empty string for a message
    // that was not put, so a missing box fails the comparison instead of stopping the run.
    EXPECT_EQ(boxes.value(0), msg::FncCreateQuestion(m_docs.chopped(1), QStringLiteral("住所録")));
    EXPECT_EQ(boxes.value(1), msg::kBackupDone);
    EXPECT_TRUE(QFileInfo::exists(m_docs + QStringLiteral("住所録(家族).lzh")));

    // The diary year, behind its password.
    boxes.clear();
    click(w.get(), "optKinou_12");
    EXPECT_EQ(child<QComboBox>(w.get(), "cboNikkiNm")->currentText(), QStringLiteral("太郎"));
    EXPECT_EQ(child<QComboBox>(w.get(), "cboNikkiNendo")->currentText(), "2008");
    // The password is lined up before CmdOk is pressed, because the prompt comes up while that
    // press is being handled.
    typePassword("1234");
    click(w.get(), "CmdOk");
    // The count runs on through the test and is not reset with boxes: 1 after this backup, 2 after
    // the diary's restore.
    EXPECT_EQ(m_passwordAsked, 1);
    EXPECT_EQ(boxes.value(1), msg::kBackupDone) << boxes.join("|").toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_docs + QStringLiteral("日記2008(太郎).lzh")));

    // The ledger year.
    boxes.clear();
    click(w.get(), "optKinou_14");
    EXPECT_EQ(child<QComboBox>(w.get(), "cboKakeiNm")->currentText(), QStringLiteral("生活費"));
    EXPECT_EQ(child<QComboBox>(w.get(), "cboKakeiNendo")->currentText(), "2008");
    screenshot(w.get(), "02-backup-ledger");
    click(w.get(), "CmdOk");
    EXPECT_EQ(boxes.value(1), msg::kBackupDone) << boxes.join("|").toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_docs + QStringLiteral("家計簿2008(生活費).lzh")));

    // A broken disk: the three databases are damaged.
    for (const QString& db : {addressDb, diaryDb, yearDb})
        putBytes(db, QByteArray("SQLite format 3") + QByteArray(3000, '\0'));

    clickTab(w.get(), 1);
    click(w.get(), "optKinou_11");
    auto* list = child<QListWidget>(w.get(), "lstFileNm");
    // By now three archives lie in the backup folder, but the list holds one. It is narrowed to
    // the chosen item, and the single match is already current, so CmdOk can follow without a
    // choice in the list.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("住所録(家族).lzh"));
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optRec_0")->isChecked());
    EXPECT_TRUE(child<QComboBox>(w.get(), "cboAddressNm")->isVisible());
    EXPECT_FALSE(child<QWidget>(w.get(), "picBackupSubMenu_1")->isVisible());
    screenshot(w.get(), "03-restore-address");
    boxes.clear();
    click(w.get(), "CmdOk");
    // The whole list is compared, not one entry: restoring over the existing address book puts the
    // closing message and no question before it. The ledger below differs, as it asks before it
    // replaces.
    EXPECT_EQ(boxes, QStringList{msg::kRecoverDone});
    EXPECT_EQ(bytesOf(addressDb), addressBytes);

    click(w.get(), "optKinou_12");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("日記2008(太郎).lzh"));
    boxes.clear();
    typePassword("1234");
    click(w.get(), "CmdOk");
    EXPECT_EQ(m_passwordAsked, 2);
    EXPECT_EQ(boxes, QStringList{msg::kRecoverDone});
    EXPECT_EQ(bytesOf(diaryDb), diaryBytes);

    click(w.get(), "optKinou_14");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->currentItem()->text(), QStringLiteral("家計簿2008(生活費).lzh"));
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optRec_0")->isChecked());
    boxes.clear();
    QString shownStart;
    // The handler must be in place before CmdOk is pressed, since that press does not return until
    // the dialog is closed. It notes the dates first and presses Btn_0 last, because the button
    // ends the dialog.
    whenModal(QStringLiteral("frmRecovKakeiName"), [&](QWidget* dialog) {
        screenshot(dialog, "04-restore-ledger-start");
        shownStart = dialog->findChild<QComboBox*>("CmbNen")->currentText() + "/" +
                     dialog->findChild<QComboBox*>("cmbDate_0")->currentText() + "/" +
                     dialog->findChild<QComboBox*>("cmbDate_1")->currentText() + "-" +
                     dialog->findChild<QLineEdit*>("txtLimit_0")->text() + "/" +
                     dialog->findChild<QLineEdit*>("txtLimit_1")->text() + "/" +
                     dialog->findChild<QLineEdit*>("txtLimit_2")->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>("Btn_0"), Qt::LeftButton);
    });
    click(w.get(), "CmdOk");
    // The limit is the day before the same date a year later: a start of 2008/4/1 gives 2009/3/31.
    EXPECT_EQ(shownStart, "2008/4/1-2009/3/31");
    // The order counts: the question whether to replace the ledger comes first, the closing
    // message second.
    EXPECT_EQ(boxes.value(0), msg::FncReplaceLedgerQuestion(QStringLiteral("生活費")));
    EXPECT_EQ(boxes.value(1), msg::kRecoverDone);
    EXPECT_EQ(bytesOf(yearDb), yearBytes);
    screenshot(w.get(), "05-restored");
}

// The same restore is tried twice against one archive, first with the owning program present and
// then with it gone, so the presence of that program is what makes the difference.
TEST_F(BackupWindow, ARestoreIsRefusedWhileTheProgramOwningTheDataRuns)
{
    auto w = open();
    click(w.get(), "optKinou_14");
    click(w.get(), "CmdOk");
    ASSERT_TRUE(QFileInfo::exists(m_docs + QStringLiteral("家計簿2008(生活費).lzh")));
    const QString yearDb = ledgerRoot() + "kakeibo1/kakei08.mdb";
    // The word serves as a marker. If it is still there after the refusal, nothing was written;
    // once it is gone, the restore has really replaced the file.
    putBytes(yearDb, "damaged");

    // The ledger program runs (in a process of its own; the data root's presence tells).
    QProcess ledger;
    // PRESENCE_TOOL is the path of a helper program, set by the build. It is given the data root
    // and the program's name and holds that presence until it ends.
    ledger.start(QStringLiteral(PRESENCE_TOOL),
                 {QStringLiteral("hold"), utility().DataRoot, QStringLiteral("homeledger")});
    // The helper prints "held" when it has the presence. Without waiting for that line the restore
    // could start too early and go through, and the test would fail now and then.
    ASSERT_TRUE(ledger.waitForReadyRead(30000));
    ASSERT_EQ(ledger.readLine().trimmed(), "held");
    clickTab(w.get(), 1);
    boxes.clear();
    // No handler for the name dialog is set here. The refusal comes as the second message, before
    // the dialog would open; a dialog left without an answer would block this press.
    click(w.get(), "CmdOk");
    EXPECT_EQ(
        boxes.value(1),
        QStringLiteral("「家計簿」が起動しています。\r\n「家計簿」を終了してから、もう一度リカバリ"
                       "をおこなってください。"))
        << boxes.join("|").toStdString();
    EXPECT_FALSE(boxes.contains(msg::kRecoverDone));
    EXPECT_EQ(bytesOf(yearDb), QByteArray("damaged"));
    screenshot(w.get(), "06-owner-running");

    // Once it has ended (killed: the kernel lets go of its run), the same restore goes through.
    ledger.kill();
    // kill() merely sends the request. The presence is sure to be gone when the process has ended,
    // so the second try has to wait for that.
    ledger.waitForFinished();
    boxes.clear();
    whenModal(QStringLiteral("frmRecovKakeiName"), [](QWidget* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("Btn_0"), Qt::LeftButton);
    });
    click(w.get(), "CmdOk");
    EXPECT_TRUE(boxes.contains(msg::kRecoverDone)) << boxes.join("|").toStdString();
    EXPECT_NE(bytesOf(yearDb), QByteArray("damaged"));
}

// An archive of the older kind cannot be unpacked over a present ledger; the window hands it to
// the ledger program, which makes a new one. The test plays both sides and checks the command
// sent, the waiting display and the ledger list afterwards.
TEST_F(BackupWindow, AnOlderVersionsLedgerBackupBecomesANewLedgerThroughTheLedgerProgram)
{
    // The older archive of 2003, collected earlier with the select button.
    const QString src = m_root + "old2003/";
    putBytes(src + "KAKEI.DAT", "older ledger data");
    // The record beside the data is text in code page 932 with a CRLF at its end, so the Japanese
    // name has to be converted before it is written.
    putBytes(src + "2003.tmp",
             platform::text::toCp932(QStringLiteral("旅行,2003,4,1,2003")) + "\r\n");
    ASSERT_TRUE(FncLzhPack(src, "old.lzh"));
    QDir().mkpath(FncOldCollectionFolder());
    // The archive is packed under a plain name and copied into the collection folder under its
    // Japanese one. That second name is what the list shows and what the command to the ledger
    // program carries.
    ASSERT_TRUE(QFile::copy(src + "old.lzh",
                            FncOldCollectionFolder() + QStringLiteral("家計2003(旅行).LZH")));

    // The ledger program answers on its own connection, as another process would.
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, "ledger-standin");
    ASSERT_TRUE(bus.isConnected());
    LedgerStandIn ledger;
    QStringList busyTexts;
    bool hourglass = false;
    // This runs while the window is waiting for the ledger program's answer, which is the one
    // moment the waiting display can be seen. It writes to busyTexts and hourglass by reference,
    // so both must outlive the server.
    ledger.conversion = [&, this](const QString& command) {
        // While the ledger program converts, the utility shows that it waits for it.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QStringLiteral("frmMsg") || !top->isVisible()) continue;
            busyTexts << top->windowTitle() << top->findChild<QLabel*>("lbl1")->text()
                      << top->findChild<QLabel*>("lbl2")->text();
        }
        // overrideCursor() is null when no override is set, so it is tested before its shape is
        // read.
        hourglass = QApplication::overrideCursor() &&
                    QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // Counted from zero, field 3 to the end of the command is the new ledger's number. A
        // command ending in ",5,家計2003(旅行).LZH,2" gives "2" and so the folder kakeibo2/.
        const QString folder = ledgerRoot() + "kakeibo" + command.section(u',', 3) + "/";
        // These two databases stand for what a conversion leaves behind: the settings and the year
        // 2003. The list read after the restore counts the ledger in this folder as the second
        // one.
        makeDb(folder + "kakeiset.mdb", {QStringLiteral("CREATE TABLE 費目 (HmkCd LONG)")});
        makeDb(folder + "kakei03.mdb", {kStartTable});
        return true;
    };
    platform::automation::ClassServer server(&ledger, utility().AppBusPrefix + "homeledger",
                                             QStringLiteral("clsKakeibo"));
    server.setReportUnused(false);
    // The name has to be on the bus before the window looks for the ledger program, so the test
    // stops here if it could not be taken.
    ASSERT_EQ(server.start(bus), platform::automation::ClassServer::StartResult::Serving);

    auto w = open();
    clickTab(w.get(), 2);
    click(w.get(), "optKinou_14");
    EXPECT_TRUE(child<QWidget>(w.get(), "picAreaKakeiOldRec")->isVisible());
    EXPECT_FALSE(child<QWidget>(w.get(), "picDirName")->isVisible());
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optRec_1")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(w.get(), "optRec_0")->isEnabled());
    auto* list = child<QListWidget>(w.get(), "lstOldRecKakei");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("家計2003(旅行).LZH"));
    screenshot(w.get(), "07-older-ledger");
    boxes.clear();
    QString askedName;
    whenModal(QStringLiteral("frmRecovKakeiName"), [&](QWidget* dialog) {
        askedName = dialog->findChild<QLineEdit*>("txtKakeiName")->text();
        QTest::mouseClick(dialog->findChild<QPushButton*>("Btn_0"), Qt::LeftButton);
    });
    click(w.get(), "CmdOk");
    // One message in all: this way of restoring asks nothing through a message box, as the name
    // dialog has already taken the user's answer.
    EXPECT_EQ(boxes, QStringList{msg::kOldRecoverDone});
    ASSERT_EQ(ledger.commands.size(), 1);
    EXPECT_TRUE(ledger.commands[0].endsWith(QStringLiteral(",5,家計2003(旅行).LZH,2")));
    // The dialog opened with the older ledger's name filled in, so a plain OK keeps it.
    EXPECT_EQ(askedName, QStringLiteral("旅行"));
    EXPECT_EQ(busyTexts,
              (QStringList{QStringLiteral("旧データの読込中"),
                           QStringLiteral("旧バージョンデータの読み込み中"),
                           QStringLiteral("データ量によって時間がかかりますので、しばらくお待ち"
                                          "ください。")}));
    EXPECT_TRUE(hourglass);
    // Both signs of waiting must be taken back: the override cursor is popped, and no visible
    // frmMsg is left among the top-level windows.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->objectName() == QStringLiteral("frmMsg") && top->isVisible());
    // The list is read afresh from the data, not from the window, so the new ledger is shown to be
    // on disk. The next check, on the combo box, shows that the open window took it in as well.
    const QList<LedgerRow> rows = FncReadLedgers();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].KakeiNm, QStringLiteral("旅行"));
    EXPECT_EQ(child<QComboBox>(w.get(), "cboKakeiNm")->count(), 2);
    // The older files' tab still offers the new ledger alone.
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optRec_1")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(w.get(), "optRec_0")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(w.get(), "cboKakeiNm")->isEnabled());
    server.stop();
    QDBusConnection::disconnectFromBus("ledger-standin");
}

TEST_F(BackupWindow, ALedgerYearIsWrittenAsCsvByTheLedgerProgramAndAFailureIsNoSuccess)
{
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "csv-standin");
    ASSERT_TRUE(bus.isConnected());
    LedgerStandIn ledger;
    platform::automation::ClassServer server(&ledger, utility().AppBusPrefix + "homeledger",
                                             QStringLiteral("clsKakeibo"));
    server.setReportUnused(false);
    ASSERT_EQ(server.start(bus), platform::automation::ClassServer::StartResult::Serving);

    auto w = open();
    click(w.get(), "optKinou_14");
    auto* name = child<QLineEdit>(w.get(), "txtKakeiCsvNm");
    EXPECT_FALSE(name->isEnabled());
    click(w.get(), "optFileType_1");
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(name->text(), QStringLiteral("出納帳.csv"));
    // A file name is typed with the input method off.
    EXPECT_TRUE(name->inputMethodHints() & Qt::ImhPreferLatin);
    boxes.clear();
    click(w.get(), "CmdOk");
    ASSERT_EQ(ledger.commands.size(), 1);
    // The command carries the ledger's number, the year, the folder with its closing separator and
    // the file name, parted by commas. Both sides are turned into std::string so that a mismatch
    // is printed as readable text.
    EXPECT_EQ(
        ledger.commands[0].toStdString(),
        (QStringLiteral("csv:1,2008,") + m_docs + QStringLiteral(",出納帳.csv")).toStdString());
    EXPECT_EQ(boxes.value(1), msg::kCsvMade) << boxes.join("|").toStdString();
    // The hourglass while the ledger program writes, the arrow again afterwards.
    EXPECT_EQ(ledger.csvCursor, Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    ledger.csvSucceeds = false;
    boxes.clear();
    click(w.get(), "CmdOk");
    EXPECT_EQ(ledger.commands.size(), 2);
    EXPECT_FALSE(boxes.contains(msg::kCsvMade)) << boxes.join("|").toStdString();

    // A file of that name in the folder: No to the question writes nothing and tells no end.
    ledger.csvSucceeds = true;
    putBytes(m_docs + QStringLiteral("出納帳.csv"), "kept");
    // This replaces the answerer in use so far. It goes on recording prompts in boxes, but says No
    // to the question about a file of the same name and Yes to the rest, so the first question is
    // still passed.
    common::basModalShow::SetMsgBoxAnswerer([this](const auto& r) {
        boxes << r.prompt;
        return int16_t(r.prompt.contains(QStringLiteral("同名のファイル"))
                           ? common::basModalShow::vbNo
                           : common::basModalShow::vbYes);
    });
    boxes.clear();
    click(w.get(), "CmdOk");
    EXPECT_EQ(ledger.commands.size(), 2);
    // Exactly two messages, the opening question and the one about the file: after No there is
    // neither a success nor a failure message.
    ASSERT_EQ(boxes.size(), 2) << boxes.join("|").toStdString();
    EXPECT_EQ(boxes[1],
              m_docs +
                  QStringLiteral(" に同名のファイルがあります。\r\n上書きしてよろしいですか？"
                                 "\n\nﾌｧｲﾙ名：") +
                  m_docs + QStringLiteral("出納帳.csv"));
    EXPECT_EQ(bytesOf(m_docs + QStringLiteral("出納帳.csv")), QByteArray("kept"));

    // A name of blanks asks for a name after the question, and nothing is written.
    name->setText(QStringLiteral("   "));
    boxes.clear();
    click(w.get(), "CmdOk");
    EXPECT_EQ(ledger.commands.size(), 2);
    EXPECT_EQ(boxes.value(1), msg::kNameTheCsv) << boxes.join("|").toStdString();
    server.stop();
    QDBusConnection::disconnectFromBus("csv-standin");
}

// One case for the start dialog: the date handed in, the choices made afterwards and the two dates
// then shown. The choices count from 1 as on the screen, and the expected dates carry no leading
// zeros, as the lists show them.
struct StartDialogCase
{
    // It becomes the end of the test's name, where GoogleTest takes letters, digits and
    // underscores, so it must have no blanks and differ from case to case.
    const char* label;
    // The date as one number, year, month and day in turn: 20080401 is 1 April 2008. 0 means that
    // no start is known.
    int32_t sdate;
    int month;  // chosen by the user afterwards, 0: none
    int day;    // the same
    const char* start;
    const char* end;
    int year = 0;  // chosen by the user last, 0: none
};

// Empty on purpose: the dialog needs neither the window nor a data root, so these cases do without
// the BackupWindow fixture.
class StartDialog : public ::testing::TestWithParam<StartDialogCase>
{
};

TEST_P(StartDialog, ShowsTheStartAndTheLastDayOfTheFiscalYear)
{
    const StartDialogCase& c = GetParam();
    frmRecovKakeiName dialog;
    dialog.setPNendo(2008);
    dialog.setPKname(QStringLiteral("生活費"));
    dialog.setPKNameEdit(0);
    dialog.setPKDateEdit(1);
    dialog.setPSdate(c.sdate);
    dialog.show();
    auto* year = dialog.findChild<QComboBox*>("CmbNen");
    auto* month = dialog.findChild<QComboBox*>("cmbDate_0");
    auto* day = dialog.findChild<QComboBox*>("cmbDate_1");
    ASSERT_TRUE(year && month && day);
    // Two years are offered, the fiscal year handed in and the one before it, since a fiscal year
    // may begin in the calendar year before.
    EXPECT_EQ(year->count(), 2);
    EXPECT_EQ(year->itemText(0), "2007");
    // The day is chosen before the month and the year last, because the cases are about a day that
    // no longer fits. Day 31 of January is index 30; changing to February 2008 then cuts it to 29.
    // With February chosen first, the list would have no day 31 to pick.
    if (c.day) day->setCurrentIndex(c.day - 1);
    if (c.month) month->setCurrentIndex(c.month - 1);
    if (c.year) year->setCurrentIndex(year->findText(QString::number(c.year)));
    const QString start =
        year->currentText() + "/" + month->currentText() + "/" + day->currentText();
    const QString end = dialog.findChild<QLineEdit*>("txtLimit_0")->text() + "/" +
                        dialog.findChild<QLineEdit*>("txtLimit_1")->text() + "/" +
                        dialog.findChild<QLineEdit*>("txtLimit_2")->text();
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
    dialog.done(QDialog::Accepted);
    // The shown start is turned back into the number form for comparison, so "2008/2/29" must come
    // out as 20080229. This ties what the user saw to what the caller receives.
    EXPECT_EQ(dialog.pSdate(), QDate::fromString(c.start, "yyyy/M/d").toString("yyyyMMdd").toInt());
}

// With no start known, the year begins on 1 January. A start on 29 February 2008 ends on 28
// February 2009, since 2009 has no 29th; moved to 2007 it becomes 28 February and ends on 27
// February 2008. A start in April 2007 is kept although the fiscal year handed in is 2008.
INSTANTIATE_TEST_SUITE_P(
    Starts, StartDialog,
    ::testing::Values(StartDialogCase{"april", 20080401, 0, 0, "2008/4/1", "2009/3/31"},
                      StartDialogCase{"january", 20080101, 0, 0, "2008/1/1", "2008/12/31"},
                      StartDialogCase{"none", 0, 0, 0, "2008/1/1", "2008/12/31"},
                      StartDialogCase{"day_31_then_february", 20080101, 2, 31, "2008/2/29",
                                      "2009/2/28"},
                      StartDialogCase{"previous_year", 20070401, 0, 0, "2007/4/1", "2008/3/31"},
                      StartDialogCase{"leap_day_then_previous_year", 20080229, 0, 0, "2007/2/28",
                                      "2008/2/27", 2007}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(BackupWindow, TheWindowKeepsItsSizeInEveryTabAndForEveryItem)
{
    auto w = open();
    const QSize size = w->size();
    EXPECT_EQ(size, QSize(792, 480));
    for (int tab = 0; tab < 3; ++tab) {
        clickTab(w.get(), tab);
        for (QAbstractButton* item : w->findChildren<QAbstractButton*>()) {
            if (!item->objectName().startsWith(QStringLiteral("optKinou_")) || !item->isVisible())
                continue;
            // The click goes near the left edge, on the round mark. A radio button reacts on its
            // mark and text alone, so the middle of a wide one with a short label could miss.
            QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
            // Showing and hiding the item's parts posts layout events; they have to be worked off
            // before the size is measured.
            QApplication::processEvents();
            const std::string where =
                "tab " + std::to_string(tab + 1) + " " + item->objectName().toStdString();
            EXPECT_EQ(w->size(), size) << where;
            // What the tab and item show fits in it.
            const QSize least = w->layout()->totalMinimumSize();
            EXPECT_LE(least.width(), size.width()) << where;
            EXPECT_LE(least.height(), size.height()) << where;
        }
    }
}

TEST_F(BackupWindow, AnAddressBookRestoredIntoANewBookIsAskedForAndListedUnderItsName)
{
    auto w = open();
    click(w.get(), "CmdOk");
    ASSERT_TRUE(QFileInfo::exists(m_docs + QStringLiteral("住所録(家族).lzh")));
    clickTab(w.get(), 1);
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optKinou_11")->isChecked());
    click(w.get(), "optRec_1");
    EXPECT_FALSE(child<QComboBox>(w.get(), "cboAddressNm")->isEnabled());
    boxes.clear();
    click(w.get(), "CmdOk");
    // A new book is asked for first and the closing message follows; into an existing book there
    // is no such question.
    EXPECT_EQ(boxes, (QStringList{msg::kNewAddress, msg::kRecoverDone}));
    auto* books = child<QComboBox>(w.get(), "cboAddressNm");
    ASSERT_EQ(books->count(), 2);
    // Both books now bear the same name, so the text cannot tell them apart. The item's data, the
    // book's number 2, does.
    EXPECT_EQ(books->itemText(1), QStringLiteral("家族"));
    EXPECT_EQ(books->itemData(1).toInt(), 2);
    // Either spelling of the folder is accepted, which matters where file names are
    // case-sensitive.
    EXPECT_TRUE(QFileInfo::exists(utility().DataRoot + "orb/Address2/address.mdb") ||
                QFileInfo::exists(utility().DataRoot + "orb/address2/address.mdb"));
}

TEST_F(BackupWindow, ARestoreTargetChosenByTheWindowEnablesOrDisablesTheBooksListAsAClickDoes)
{
    auto w = open();
    clickTab(w.get(), 1);
    auto* books = child<QComboBox>(w.get(), "cboAddressNm");
    // The list is shut by a real click first, so that finding it open later shows the window did
    // it. Were it still open here, the later checks would prove nothing, hence the ASSERT.
    click(w.get(), "optRec_1");
    ASSERT_FALSE(books->isEnabled());
    // Back on the address books the window chooses the existing book again, and its list with it.
    click(w.get(), "optKinou_13");
    click(w.get(), "optKinou_11");
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optRec_0")->isChecked());
    EXPECT_TRUE(books->isEnabled());
    // The older files' tab offers the same book for the social book's gifts.
    click(w.get(), "optRec_1");
    ASSERT_FALSE(books->isEnabled());
    clickTab(w.get(), 2);
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optKinou_0")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w.get(), "optRec_0")->isChecked());
    EXPECT_TRUE(books->isEnabled());
}

TEST_F(BackupWindow, TheItemBoxesShowTheAreasItemsAllTickedAndASingleItemUnseenButTaken)
{
    auto w = open();
    // The boxes are numbered 0 to 11 and shared by the areas; which of them are shown and ticked
    // depends on the area chosen.
    const auto box = [&](int i) {
        return child<QCheckBox>(w.get(), QStringLiteral("chkMenuSub_%1").arg(i));
    };
    click(w.get(), "optKinou_2");
    EXPECT_TRUE(child<QWidget>(w.get(), "lbl_19")->isVisible());
    // This area has five items, so boxes 0 to 4 are shown and ticked and 5 to 11 are neither. An
    // unused box left ticked would be a leftover from another area.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(box(i)->isVisible(), i < 5) << i;
        EXPECT_EQ(box(i)->isChecked(), i < 5) << i;
    }
    click(w.get(), box(1)->objectName());
    ASSERT_FALSE(box(1)->isChecked());
    // Every switch of the area ticks its items again.
    click(w.get(), "optKinou_3");
    click(w.get(), "optKinou_2");
    EXPECT_TRUE(box(1)->isChecked());
    // One item is always part of the backup: its box is ticked and not shown.
    click(w.get(), "optKinou_6");
    EXPECT_TRUE(child<QWidget>(w.get(), "picBackupSubMenu_0")->isVisible());
    EXPECT_FALSE(child<QWidget>(w.get(), "lbl_19")->isVisible());
    EXPECT_FALSE(box(0)->isVisible());
    EXPECT_TRUE(box(0)->isChecked());
    // Coming from an area with five ticked boxes, the others must be cleared, or items of the
    // former area would still count as chosen.
    for (int i = 1; i < 12; ++i) EXPECT_FALSE(box(i)->isChecked()) << i;
}

TEST_F(BackupWindow, ADiaryPasswordSetWhileTheWindowStandsOpenIsAskedForBeforeItsBackup)
{
    // The settings database is written anew as a whole. The flag says whether the diary has a
    // password; the hash of 1234 is stored in both cases, so the flag alone decides whether it is
    // asked for.
    const auto diarySettings = [&](int flag) {
        makeDb(utility().DataRoot + "orb/SetNikki.mdb",
               {QStringLiteral("CREATE TABLE 日記設定 (UseFlg BYTE, NikkiSeqCd LONG, KazokuFlg "
                               "BYTE, NikkiCd LONG, NikkiNm TEXT(50), NikkiPassWordFlg BYTE, "
                               "NikkiPassWord TEXT(255), FontNm TEXT(100), FontSize SHORT, "
                               "FontBold SHORT, FontItalic SHORT, BackColor LONG)"),
                QStringLiteral("INSERT INTO 日記設定 VALUES (1, 1, 1, 1, '太郎', %1, '%2', '', 9, "
                               "0, 0, 0)")
                    .arg(flag)
                    .arg(common::PasswordHash::FncHashPassword("1234"))});
    };
    // Written before the window opens, so the window starts out with a diary that has no password.
    // Nothing is chosen again after the change below, so the prompt depends on the flag being read
    // when CmdOk is pressed.
    diarySettings(0);
    auto w = open();
    click(w.get(), "optKinou_12");
    // The family member sets the diary's password in the daily log meanwhile.
    diarySettings(1);
    typePassword("1234");
    click(w.get(), "CmdOk");
    EXPECT_EQ(m_passwordAsked, 1);
    EXPECT_TRUE(boxes.contains(msg::kBackupDone)) << boxes.join("|").toStdString();
}

TEST_F(BackupWindow, TheCsvNameIsGreyAndClosedForTheCompressedFileAndWhiteAndOpenForACsvFile)
{
    auto w = open();
    click(w.get(), "optKinou_14");
    auto* name = child<QLineEdit>(w.get(), "txtKakeiCsvNm");
    EXPECT_EQ(name->text(), QStringLiteral("出納帳.csv"));
    // The box's ground, right of its text.
    const auto ground = [name] {
        // A change of state is painted later, through posted events; without this the picture
        // could still show the former colour.
        QCoreApplication::processEvents();
        // The point lies 6 pixels inside the right edge at half height, clear of the border and of
        // the short file name, so it gives the plain background.
        return name->grab().toImage().pixelColor(name->width() - 6, name->height() / 2);
    };
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(ground(), QColor(0xC0, 0xC0, 0xC0));
    click(w.get(), "optFileType_1");
    EXPECT_TRUE(name->isEnabled());
    EXPECT_EQ(ground(), QColor(Qt::white));
    click(w.get(), "optFileType_0");
    EXPECT_EQ(ground(), QColor(0xC0, 0xC0, 0xC0));
}

TEST_F(BackupWindow, TheWindowIsUnloadedOnceWhetherClosedOrLeftWithEsc)
{
    for (const bool esc : {false, true}) {
        auto w = open();
        // The signal belongs to frmBackup, while the window is handled as a plain widget; the cast
        // is needed to connect to it.
        auto* backup = qobject_cast<frmBackup*>(w.get());
        ASSERT_NE(backup, nullptr);
        int unloaded = 0;
        QObject::connect(backup, &frmBackup::UloadForm, [&unloaded] { ++unloaded; });
        if (esc)
            QTest::keyClick(w.get(), Qt::Key_Escape);
        else
            click(w.get(), "cmdCancel");
        // Posted events are worked off before counting, so a second unload arriving late would be
        // caught and make the count 2.
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(unloaded, 1) << (esc ? "Esc" : "閉じる");
    }
}

TEST_F(BackupWindow, ALedgerPasswordSetWhileTheWindowStandsOpenIsAskedForBeforeItsBackup)
{
    auto w = open();
    click(w.get(), "optKinou_14");
    // The family sets the ledger's password in the ledger program meanwhile.
    makeLedgerList({{1, QStringLiteral("生活費"), QStringLiteral("abcd")}});
    typePassword("abcd");
    click(w.get(), "CmdOk");
    EXPECT_EQ(m_passwordAsked, 1);
    EXPECT_TRUE(boxes.contains(msg::kBackupDone)) << boxes.join("|").toStdString();
    EXPECT_TRUE(QFileInfo::exists(m_docs + QStringLiteral("家計簿2008(生活費).lzh")));
}

TEST_F(BackupWindow, NoActiveLedgerChoosesNoneAndAnEmptyCsvNameIsToldAfterTheQuestion)
{
    // The last argument, 0, marks no ledger as the active one, and the combo box then starts with
    // no choice, index -1.
    makeLedgerList({{1, QStringLiteral("生活費"), QString()}}, 0);
    auto w = open();
    click(w.get(), "optKinou_14");
    auto* ledgers = child<QComboBox>(w.get(), "cboKakeiNm");
    EXPECT_EQ(ledgers->currentIndex(), -1);
    boxes.clear();
    click(w.get(), "CmdOk");
    // The missing ledger is told at once, with no question before it, whereas an empty CSV name
    // further down is told after the question.
    EXPECT_EQ(boxes, QStringList{msg::kChooseLedgerName});

    ledgers->setFocus();
    // With nothing chosen, the down key takes the first entry. The key is used instead of
    // setCurrentIndex so that the choice is made as a user makes it, and the list of years must
    // follow.
    QTest::keyClick(ledgers, Qt::Key_Down);
    ASSERT_EQ(ledgers->currentText(), QStringLiteral("生活費"));
    EXPECT_EQ(child<QComboBox>(w.get(), "cboKakeiNendo")->currentText(), "2008");
    click(w.get(), "optFileType_1");
    auto* name = child<QLineEdit>(w.get(), "txtKakeiCsvNm");
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    boxes.clear();
    click(w.get(), "CmdOk");
    EXPECT_EQ(boxes,
              (QStringList{m_docs.chopped(1) +
                               QStringLiteral(" に選択した年度の\r\nＣＳＶファイルを作成します。"),
                           msg::kNameTheCsv}));
}

TEST_F(BackupWindow, TheAreasAskBeforeTheirBackupExceptTheGiftsAndAFamilyRestoreRefillsTheLists)
{
    const QString com = utility().DataRoot + "com/";
    // Writes Family.mdb anew with one family and a member for each name, numbered from 1. %1
    // stands twice in the row and arg() fills both places, so a member's code and its place in the
    // order are the same number.
    const auto family = [&](const QStringList& names) {
        QStringList s{
            QStringLiteral("CREATE TABLE 家族名 (FamilyNm TEXT(40))"),
            QStringLiteral("INSERT INTO 家族名 VALUES ('山田')"),
            QStringLiteral("CREATE TABLE 家族メンバー (KazokuCd LONG, KazokuNm TEXT(20), "
                           "BirthRekiFlg BYTE, BirthDate LONG, SexFlg BYTE, IconCd SHORT, "
                           "DispNo LONG, OLDKenkouCd LONG, OLDKenkouNm TEXT(20), "
                           "OLDNikkiCd LONG, OLDNikkiNm TEXT(20), OLDRKijyunCd LONG, "
                           "OLDRKijyunNm TEXT(20), OLDKojinCd LONG, OLDKojinNm TEXT(20))")};
        for (int i = 0; i < names.size(); ++i)
            s << QStringLiteral(
                     "INSERT INTO 家族メンバー VALUES (%1, '%2', 0, 19800101, 0, 0, %1, "
                     "0, '', 0, '', 0, '', 0, '')")
                     .arg(i + 1)
                     .arg(names[i]);
        makeDb(com + "Family.mdb", s);
    };
    // Two members go into the backup. Later the database is rewritten with one, so a second name
    // in the lists can have come from the archive alone.
    family({QStringLiteral("太郎"), QStringLiteral("花子")});
    const QString orb = utility().DataRoot + "orb/";
    makeDb(orb + "Itadakim.mdb", {QStringLiteral("CREATE TABLE いただき物 (Cd LONG)")});
    makeDb(orb + "Okurimon.mdb", {QStringLiteral("CREATE TABLE おくり物 (Cd LONG)")});
    {
        auto w = open();
        // The gifts are backed up without a question.
        click(w.get(), "optKinou_0");
        boxes.clear();
        click(w.get(), "CmdOk");
        EXPECT_EQ(boxes, QStringList{msg::kBackupDone});
        click(w.get(), "optKinou_7");
        boxes.clear();
        click(w.get(), "CmdOk");
        EXPECT_EQ(boxes,
                  (QStringList{
                      m_docs.chopped(1) +
                          QStringLiteral(" に選択した機能の\r\nバックアップファイルを作成します。"),
                      msg::kBackupDone}));
        ASSERT_TRUE(QFileInfo::exists(m_docs + QStringLiteral("家族登録.lzh")));
    }
    family({QStringLiteral("太郎")});
    auto w = open();
    auto* health = child<QComboBox>(w.get(), "cboKenkouNm");
    // The new window must start with one member, or the count of 2 after the restore would say
    // nothing.
    ASSERT_EQ(health->count(), 1);
    clickTab(w.get(), 1);
    click(w.get(), "optKinou_7");
    boxes.clear();
    click(w.get(), "CmdOk");
    EXPECT_EQ(boxes, QStringList{msg::kRecoverDone});
    // The lists show the family as restored.
    EXPECT_EQ(health->count(), 2);
    EXPECT_EQ(health->itemText(1), QStringLiteral("花子"));
    EXPECT_EQ(child<QComboBox>(w.get(), "cboNikkiNm")->count(), 2);
}

TEST_F(BackupWindow, TheWindowAndTheLedgerNameDialogOpenInTheMiddleOfTheScreen)
{
    QWidget owner;
    // The owner is small and sits in the corner, its middle near (100, 60). A window centred on
    // its owner would land there and not in the middle of the screen.
    owner.setGeometry(0, 0, 200, 120);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    const auto centred = [&](QWidget* w) {
        const QPoint at = w->geometry().center();
        // Two pixels of play allow for halves lost in rounding when a size is odd.
        return std::abs(at.x() - middle.x()) <= 2 && std::abs(at.y() - middle.y()) <= 2;
    };
    // Created through the registry because an owner has to be passed. Both the pointer and the
    // owner would delete the window; as the pointer is declared later it goes first, and the
    // window then leaves its owner's children.
    std::unique_ptr<QWidget> w(common::WindowRegistry::Create(QStringLiteral("frmBackup"), &owner));
    // A widget with a parent is otherwise drawn inside it; this flag makes it a window of its own
    // that has a place on the screen.
    w->setWindowFlag(Qt::Window);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    EXPECT_TRUE(centred(w.get())) << w->geometry().x() << "," << w->geometry().y();
    frmRecovKakeiName dialog(&owner);
    dialog.setPNendo(2008);
    dialog.setPKname(QStringLiteral("生活費"));
    dialog.setPSdate(20080401);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_TRUE(centred(&dialog)) << dialog.geometry().x() << "," << dialog.geometry().y();
}

TEST_F(BackupWindow, TheFourChoiceListsAreInTheGothicOfNinePoints)
{
    auto w = open();
    // The expected font comes from the same helper the suite uses, so the comparison holds
    // whatever family that helper settles on for this name.
    const QFont gothic = common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9);
    for (const char* name : {"cboAddressNm", "cboNikkiNm", "cboKenkouNm", "cboKakeiNm"}) {
        const QFont f = child<QComboBox>(w.get(), name)->font();
        EXPECT_EQ(f.family(), gothic.family()) << name;
        EXPECT_EQ(f.pointSizeF(), gothic.pointSizeF()) << name;
    }
}

TEST(RecoveredLedgerName, ANewLedgersNameIsTypedWithTheInputMethodOnAndRefusedWhenBlank)
{
    frmRecovKakeiName dialog;
    dialog.setPNendo(2008);
    dialog.setPKname(QString());
    dialog.setPKNameEdit(1);
    // 2 leaves out the fiscal year and asks for the name alone; 1 shows both.
    dialog.setPKDateEdit(2);
    dialog.setPSdate(0);
    dialog.show();
    auto* name = dialog.findChild<QLineEdit*>("txtKakeiName");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isEnabled());
    // Neither hint that leans towards Latin letters may be set, since the name is normally
    // Japanese. The box for the CSV file name is the opposite and does carry one.
    EXPECT_FALSE(name->inputMethodHints() & (Qt::ImhPreferLatin | Qt::ImhLatinOnly));
    QStringList shown;
    // The lambda refers to the local list shown, so it has to be taken out again before the test
    // ends; the last line does that.
    common::basModalShow::SetMsgBoxAnswerer([&](const auto& r) {
        shown << r.prompt;
        return int16_t(1);
    });
    QTest::mouseClick(dialog.findChild<QPushButton*>("Btn_0"), Qt::LeftButton);
    EXPECT_EQ(shown, QStringList{msg::kNameRequired});
    // After the refusal the dialog stays open, so the user can go on and type the name; the second
    // press then closes it.
    EXPECT_TRUE(dialog.isVisible());
    // Typed through the input method, as a person types Japanese.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("旅行"));
    QApplication::sendEvent(name, &commit);
    QTest::mouseClick(dialog.findChild<QPushButton*>("Btn_0"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.pKname(), QStringLiteral("旅行"));
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
}

TEST(RecoveredLedgerName, TheNameAloneIsAskedInADialogShorterByTheFiscalYear)
{
    // Hands back the dialog still open, so that two can stand side by side and be compared. The
    // check inside is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    const auto shown = [](int16_t dateEdit) {
        auto dialog = std::make_unique<frmRecovKakeiName>();
        dialog->setPNendo(2008);
        dialog->setPKname(QStringLiteral("生活費"));
        dialog->setPKNameEdit(1);
        dialog->setPKDateEdit(dateEdit);
        dialog->setPSdate(20080401);
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    };
    const auto full = shown(1);
    const auto nameOnly = shown(2);
    EXPECT_EQ(nameOnly->findChild<QLabel*>("lblTitle")->text(),
              QStringLiteral("リカバリした家計簿の名前を指定してください"));
    EXPECT_FALSE(nameOnly->findChild<QWidget*>("fra_1")->isVisible());
    EXPECT_TRUE(nameOnly->findChild<QWidget*>("lbl_8")->isVisible());
    EXPECT_TRUE(nameOnly->findChild<QWidget*>("Btn_0")->isVisible());
    // The place of the fiscal year is taken away, not left empty.
    const int frame = full->findChild<QWidget*>("fra_1")->height();
    // The dialog without the fiscal year must be shorter by at least the height of the frame it
    // lacks.
    EXPECT_LE(nameOnly->height(), full->height() - frame)
        << nameOnly->height() << " " << full->height();
}

TEST(RecoveredLedgerName, TheCloseBoxAnswersLikeOkAndTheNameKeepsToTwentyBytes)
{
    QStringList shown;
    common::basModalShow::SetMsgBoxAnswerer([&](const auto& r) {
        shown << r.prompt;
        return int16_t(1);
    });
    frmRecovKakeiName dialog;
    dialog.setPNendo(2008);
    dialog.setPKname(QString());
    dialog.setPKNameEdit(1);
    dialog.setPKDateEdit(1);
    dialog.setPSdate(20080401);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Closing the window is treated as OK and not as a cancel: with a blank name it is refused
    // with the same message and the dialog stays.
    dialog.close();
    EXPECT_EQ(shown, QStringList{msg::kNameRequired});
    EXPECT_TRUE(dialog.isVisible());
    auto* name = dialog.findChild<QLineEdit*>("txtKakeiName");
    QInputMethodEvent commit;
    // Twelve characters of two bytes each in code page 932 make 24 bytes. The limit of 20 bytes
    // keeps the first ten and drops the last two.
    commit.setCommitString(QStringLiteral("一二三四五六七八九十十一"));
    QApplication::sendEvent(name, &commit);
    EXPECT_EQ(name->text(), QStringLiteral("一二三四五六七八九十"));
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.pKname(), QStringLiteral("一二三四五六七八九十"));
    // The start date was not touched, so it comes back as it was handed in.
    EXPECT_EQ(dialog.pSdate(), 20080401);
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
}

TEST(RecoveredLedgerName, TheDialogIsInTheGothicOfNineSeventyFiveAndItsNoteOfNine)
{
    frmRecovKakeiName dialog;
    dialog.setPNendo(2008);
    dialog.show();
    const QFont body = common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75);
    for (const char* name : {"lblTitle", "txtKakeiName", "CmbNen", "cmbDate_1", "txtLimit_0"}) {
        const QFont f = dialog.findChild<QWidget*>(name)->font();
        EXPECT_EQ(f.family(), body.family()) << name;
        // pointSizeF is compared because the whole-number pointSize could not tell 9.75 from its
        // rounded value.
        EXPECT_EQ(f.pointSizeF(), body.pointSizeF()) << name;
    }
    EXPECT_EQ(dialog.findChild<QWidget*>("lbl_8")->font().pointSizeF(),
              common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9).pointSizeF());
}
