/*
 * Drives the ledger settings dialog through its own widgets, then checks what it left in the
 * databases, the ini files and the shared state behind kakei(). The main fixture builds one ledger
 * with a 2004 data year, closes that year's database and shows the dialog on it, so a test can
 * open the same files itself. A test types or picks values, presses Btn_0 to save or Btn_1 to
 * leave, and reads stored values back over a fresh connection, so a value held just in memory does
 * not pass. Refusals leave the dialog visible and are read from the recorded messages. The last
 * tests reach the dialog through the window registry instead of constructing it directly.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "common/ui/WindowRegistry.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/PasswordHash.h"
#include "homeledger/app/basKikan.h"
#include "homeledger/app/basMain.h"
#include "homeledger/app/cKakeiboMei.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmSuitouKikanSet.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/setup/SetupOpener.h"
#include "homeledger/setup/frmSyokiSet.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/ini/Profile.h"
#include "platform/jet/Jet.h"
#include "platform/testing/SuiteNumberBoxes.h"

namespace homeledger::apptest {
namespace {

// Counts the calls the dialog makes back to its opener, so a test can tell a completed save (1)
// from a failed one (0).
class Opener : public QWidget, public SetupOpener
{
public:
    void ChangeNendo() override { ++calls; }
    int calls = 0;
};

// Records each notification as "syorino:Code:message", for example "3:1:新しい家", so one list
// comparison checks number, content and order together.
class Listener : public QWidget, public KakeiboMeiSubscriber
{
public:
    // The object name doubles as the subscriber key. Tests unsubscribe with Remove("listener"), so
    // the two strings must stay the same.
    Listener() { setObjectName("listener"); }
    QString Keyget() const override { return objectName(); }
    void KakeiboMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override
    {
        log << QString::number(syorino) + ":" + QString::number(Code) + ":" + sMessage;
    }
    QStringList log;
};

class SyokiSetTest : public AppTest
{
protected:
    // The order matters: the ledger is opened before its folder and connection are used, and the
    // start and cash rows go in before the dialog is shown, because the dialog displays them.
    void SetUp() override
    {
        AppTest::SetUp();
        addLedger(1, "わが家", 1, {}, 2004);
        openLedger(1, 2004);
        folder = kakei().KakeiFolder;
        // Dates are stored as year, month and day in one integer, so 20040101 is 1 January 2004.
        // ShowsTheLedger expects this row back as year 2004, month 1 and day 1.
        exec(kakei().DbKakeiData.get(),
             "INSERT INTO 開始情報 (DataYear, StartDate, KikanStartMonth, KikanStartDate1) "
             "VALUES (2004, 20040101, 1, 20040101)");
        // Account code 0 is the cash in hand: these 3000 appear in txtZandaka, and the save test
        // reads the new balance WHERE KouzaCd=0.
        exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES (0, 3000)");
        basFileIO::SubCloseKakeiData();
        dlg = std::make_unique<frmSyokiSet>();
        dlg->setProKakeiCd(1);
        dlg->SetForm(&opener);
        dlg->show();
    }
    void TearDown() override
    {
        // The dialog goes first, while the base fixture it was built on still stands.
        dlg.reset();
        AppTest::TearDown();
    }
    template <typename T>
    T* child(const QString& name)
    {
        // Gives null when no child has both this name and this type. Most callers use the result
        // unchecked, so renaming a widget in the dialog shows up here as a crash rather than a
        // failed expectation.
        return dlg->findChild<T*>(name);
    }
    QLineEdit* box(const QString& name) { return child<QLineEdit>(name); }
    QComboBox* combo(const QString& name) { return child<QComboBox>(name); }
    void click(const QString& name) { QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton); }
    void retype(QLineEdit* b, const QString& text)
    {
        // Neither route below makes the box emit editingFinished, so tests that change the year
        // emit it themselves afterwards. An empty text counts as ASCII and simply leaves the box
        // cleared.
        b->clear();
        // Japanese arrives committed by the input method; the test types only what keys can.
        bool ascii = true;
        for (QChar ch : text) ascii = ascii && ch.unicode() < 0x80;
        if (ascii)
            QTest::keyClicks(b, text);
        else
            b->insert(text);
    }
    QString lastDay()
    {
        // The parts are joined without padding, so expected values read "2005/4/24", not
        // "2005/04/24".
        return box("txtLimit_0")->text() + "/" + box("txtLimit_1")->text() + "/" +
               box("txtLimit_2")->text();
    }
    static QVariant scalarIn(const QString& path, const QString& sql)
    {
        // Returns the first field of the first row. A database that does not open gives a text and
        // an empty result gives an invalid QVariant; toInt() turns both into 0, so callers compare
        // with non-zero values to keep such a failure visible.
        platform::jet::Error error;
        auto db = platform::jet::Database::open(path, true, &error);
        if (!db) return QStringLiteral("<no database>");
        auto rs = db->openRecordset(sql, &error);
        if (!rs || rs->eof()) return {};
        return rs->value(0);
    }

    // Declared before dlg and so destroyed after it, since the dialog is handed this object's
    // address in SetUp.
    Opener opener;
    std::unique_ptr<frmSyokiSet> dlg;
    QString folder;
};

TEST_F(SyokiSetTest, ShowsTheLedger)
{
    EXPECT_EQ(child<QLabel>("lblTitle")->text(), "家計簿 <わが家> の設定をしてください");
    EXPECT_EQ(box("txtKakeiNm")->text(), "わが家");
    EXPECT_FALSE(child<QCheckBox>("chkPassword")->isChecked());
    // The password box stays disabled while its check box is clear; tests that type a password
    // tick the box first.
    EXPECT_FALSE(box("txtPassword")->isEnabled());
    EXPECT_EQ(box("txtNen")->text(), "2004");
    EXPECT_EQ(combo("cboDate_0")->currentText(), "1");
    EXPECT_EQ(combo("cboDate_1")->currentText(), "1");
    EXPECT_EQ(box("txtZandaka")->text(), "3000");
    EXPECT_EQ(combo("cboNendo")->currentText(), "2004");
    // The data year can be the year of the first day or the one after it.
    EXPECT_EQ(combo("cboNendo")->itemText(1), "2005");
    // The ledger year runs up to the day before its first day comes round again: 2004/1/1 gives
    // 2004/12/31.
    EXPECT_EQ(lastDay(), "2004/12/31");
}

// The settings name no default button: Enter in a box or a combo saves, closes and opens
// nothing (a window it opened would be shut at once and named here).
TEST_F(SyokiSetTest, EnterInABoxOrAComboPressesNoButton)
{
    // A widget receives keyboard focus only in the active window, so setFocus below depends on
    // this.
    QApplication::setActiveWindow(dlg.get());
    QStringList opened;
    QStringList names{"txtKakeiNm", "txtPassword", "txtNen", "txtZandaka"};
    for (QComboBox* c : dlg->findChildren<QComboBox*>())
        if (c->isVisible() && c->isEnabled()) names << c->objectName();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        auto* widget = child<QWidget>(name);
        ASSERT_NE(widget, nullptr);
        widget->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            // Queued before the key is sent. If the key opens a modal window, that window's own
            // event loop runs this, notes the name and closes it; otherwise the test would hang
            // there.
            QTimer::singleShot(0, [&opened, this] {
                QWidget* modal = QApplication::activeModalWidget();
                if (modal && modal != dlg.get()) {
                    opened << modal->objectName();
                    modal->close();
                }
            });
            QTest::keyClick(widget, key,
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // Runs the timer when no modal loop has done so, so that it cannot fire during a later
            // key.
            QCoreApplication::processEvents();
        }
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(opened.isEmpty()) << opened.join("|").toStdString();
    }
}

TEST_F(SyokiSetTest, LastDayFollowsTheFirstDay)
{
    struct Case
    {
        // The start year is 2004, so 4/25 ends on 2005/4/24. A start on 2/29 ends on 2005/2/28, as
        // 2005 has no 29 February.
        QString month, day, last;
    } cases[] = {{"4", "25", "2005/4/24"}, {"2", "29", "2005/2/28"}, {"1", "1", "2004/12/31"}};
    for (const Case& c : cases) {
        combo("cboDate_0")->setCurrentText(c.month);
        combo("cboDate_1")->setCurrentText(c.day);
        EXPECT_EQ(lastDay(), c.last) << c.month.toStdString() << "/" << c.day.toStdString();
    }
    // Day 31 and then February: the day is clamped by the typed year.
    combo("cboDate_1")->setCurrentText("31");
    // Cleared so that the message checked below must come from the month change, not from the
    // earlier ones.
    shownMessages.clear();
    combo("cboDate_0")->setCurrentText("2");
    // 2004 is a leap year, so 31 becomes 29 and not 28.
    EXPECT_EQ(combo("cboDate_1")->currentText(), "29");
    EXPECT_EQ(lastDay(), "2005/2/28");
    ASSERT_FALSE(shownMessages.empty());
    EXPECT_EQ(shownMessages.back(),
              "記入開始日が変更になりました。「月ごとの区切り設定」をご確認ください。");
}

// The year and the cash in hand as the suite tries its number boxes: 設定 stores the ledger's
// start with the figure read, or refuses the box naming it and the window stays.
TEST_F(SyokiSetTest, TheYearAndTheCashReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    QStringList messages;
    // Sends every prompt to messages and answers OK. It is installed again after each fixture
    // rebuild, so prompts keep arriving here whatever the rebuild sets up.
    const auto answer = [&] {
        common::basModalShow::SetMsgBoxAnswerer([&](const common::basModalShow::MsgBoxRequest& r) {
            messages << r.prompt;
            return int16_t(common::basModalShow::vbOK);
        });
    };
    answer();
    platform::testing::forEachSuiteNumberBox("frmSyokiSet", [&](const SuiteNumberBox& b) {
        const bool year = QLatin1String(b.box) == QLatin1String("txtNen");
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            // A start stored makes a new installation for the next case.
            if (!dlg->isVisible()) {
                // Calling the pair by hand keeps set-ups and tear-downs balanced: the framework's
                // own TearDown then ends the last installation built here.
                TearDown();
                SetUp();
                answer();
            }
            return dlg.get();
        };
        // Reports the number as the save understood it, or nothing when the dialog refused it and
        // stayed visible.
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            if (year) emit box("txtNen")->editingFinished();
            click("Btn_0");
            if (dlg->isVisible()) return std::nullopt;
            // Dropping the last four digits leaves the year: 20040101 / 10000 is 2004.
            if (year) return kakei().NendoFrDate / 10000;
            return kakei().CashStartZan;
        };
        platform::testing::expectSuiteNumberCases(b, window, messages);
    });
}

TEST_F(SyokiSetTest, ChecksWhatWasTyped)
{
    struct Case
    {
        // Years 1990 to 2089 are accepted, so 1989 and 2090 are the nearest values refused on each
        // side. An empty year has a message of its own.
        QString year, dataYearIndex, message;
    } cases[] = {{"1989", "0", "家計簿のデータ年度は1990年以降です"},
                 {"2090", "0", "家計簿のデータ年度は2089年以前です"},
                 {"", "0", "年を指定してください"}};
    for (const Case& c : cases) {
        retype(box("txtNen"), c.year);
        // Typing alone does not finish the edit, so the signal is sent by hand before the save is
        // pressed.
        box("txtNen")->editingFinished();
        click("Btn_0");
        ASSERT_FALSE(shownMessages.empty());
        EXPECT_EQ(shownMessages.back(), c.message);
        EXPECT_TRUE(dlg->isVisible());
    }
    retype(box("txtNen"), "1990");
    box("txtNen")->editingFinished();
    // The list offers just the start year and the next one, so an item is overwritten to get a
    // year outside that range to the save: with a 1990 start, 1995 is refused.
    combo("cboNendo")->setItemText(1, "1995");
    combo("cboNendo")->setCurrentIndex(1);
    click("Btn_0");
    EXPECT_EQ(shownMessages.back(), "データ年度は1990年か1991年です");

    // A valid year again, so that the save gets past the year checks and reaches the password,
    // which is one character short of four.
    retype(box("txtNen"), "2004");
    box("txtNen")->editingFinished();
    child<QCheckBox>("chkPassword")->setChecked(true);
    QTest::keyClicks(box("txtPassword"), "abc");
    click("Btn_0");
    EXPECT_EQ(shownMessages.back(), "パスワードは４桁を指定してください｡ ");
    // Spaces alone count as no name. The short password is still in its box, yet the name's
    // message is the last one shown.
    retype(box("txtKakeiNm"), "   ");
    click("Btn_0");
    EXPECT_EQ(shownMessages.back(), "家計簿の名前を入力してください。");
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(SyokiSetTest, SavesIntoANewDataYear)
{
    retype(box("txtKakeiNm"), "新しい家");
    child<QCheckBox>("chkPassword")->setChecked(true);
    QTest::keyClicks(box("txtPassword"), "ab12");
    combo("cboDate_0")->setCurrentText("4");
    combo("cboDate_1")->setCurrentText("25");
    combo("cboNendo")->setCurrentIndex(1);  // filed as 2005
    retype(box("txtZandaka"), "12000");
    click("Btn_0");
    EXPECT_FALSE(dlg->isVisible());
    // The opener is told exactly once for a completed save.
    EXPECT_EQ(opener.calls, 1);

    const QString kakeibo = m_root + "kakeibo/Kakeibo.mdb";
    EXPECT_EQ(scalarIn(kakeibo, "SELECT KakeiNm FROM 家計簿設定 WHERE KakeiCd=1").toString(),
              "新しい家");
    EXPECT_EQ(scalarIn(kakeibo, "SELECT PasswordFlg FROM 家計簿設定 WHERE KakeiCd=1").toInt(), 1);
    const QString stored =
        scalarIn(kakeibo, "SELECT KakeiPass FROM 家計簿設定 WHERE KakeiCd=1").toString();
    // What is stored verifies against the typed password but is not the password itself.
    EXPECT_TRUE(PasswordHash::FncVerifyPassword("ab12", stored));
    EXPECT_NE(stored, "ab12");

    // A year's file carries the last two digits of its data year, so 2005 goes to kakei05.mdb
    // beside the 2004 file.
    const QString year = folder + "kakei05.mdb";
    ASSERT_TRUE(QFile::exists(year));
    // The data year is a label apart from the dates: a year filed as 2005 can begin on 25 April
    // 2004. Its second period then starts a month later, on 20040525.
    EXPECT_EQ(scalarIn(year, "SELECT StartDate FROM 開始情報 WHERE DataYear=2005").toInt(),
              20040425);
    EXPECT_EQ(scalarIn(year, "SELECT KikanStartMonth FROM 開始情報").toInt(), 4);
    EXPECT_EQ(scalarIn(year, "SELECT KikanStartDate2 FROM 開始情報").toInt(), 20040525);
    EXPECT_EQ(scalarIn(year, "SELECT StartBalance FROM 残高 WHERE KouzaCd=0").toInt(), 12000);
    // The save also writes the chosen year and the first day to the ini files, where a default of
    // 0 would reveal a missing key.
    EXPECT_EQ(platform::ini::getInt(folder + "nendo.ini", "年度", "年度", 0), 2005);
    EXPECT_EQ(platform::ini::getInt(folder + "suitou.ini", "ｵﾌﾟｼｮﾝ", "期間日", 0), 25);
    EXPECT_EQ(kakei().KakeiDataYear(), 2005);
    EXPECT_EQ(kakei().NendoFrDate, 20040425);
    EXPECT_EQ(kakei().NendoToDate, 20050424);
    // The twelfth period must end on the same day as the whole year.
    EXPECT_EQ(kakei().KikanTbl[12].KikanEndDate, 20050424);
    EXPECT_EQ(kakei().CashStartZan, 12000);
    // The default of -1 stands for a missing key, so 0 proves that the save wrote the setting
    // although the box was not touched.
    EXPECT_EQ(platform::ini::getInt(kakeiIni(), "ｵﾌﾟｼｮﾝ", "Felica", -1), 0);
}

TEST_F(SyokiSetTest, UpdatesTheOpenYearAndKeepsAStoredPassword)
{
    click("Btn_0");
    // Saving into the open year replaces its start row; a second row would make the count 2.
    EXPECT_EQ(scalarIn(folder + "kakei04.mdb", "SELECT COUNT(*) FROM 開始情報").toInt(), 1);
    // Reopen with a password set: the box stays empty and an empty box keeps it.
    const QString hash = PasswordHash::FncHashPassword("a b1");
    {
        // The inner block ends this connection before the dialog below reads the same database.
        platform::jet::Error error;
        auto db = platform::jet::Database::open(m_root + "kakeibo/Kakeibo.mdb", false, &error);
        ASSERT_TRUE(
            db->execute("UPDATE 家計簿設定 SET PasswordFlg=1, KakeiPass='" + hash + "'", &error));
    }
    frmSyokiSet again;
    again.setProKakeiCd(1);
    again.show();
    EXPECT_TRUE(again.findChild<QCheckBox*>("chkPassword")->isChecked());
    // A hash cannot be turned back into the password, so the ticked check box is the visible sign
    // that one is set.
    EXPECT_EQ(again.findChild<QLineEdit*>("txtPassword")->text(), "");
    QTest::mouseClick(again.findChild<QPushButton*>("Btn_0"), Qt::LeftButton);
    EXPECT_FALSE(again.isVisible());
    // Compared as stored text: hashing the empty box, or clearing the field, would change it.
    EXPECT_EQ(
        scalarIn(m_root + "kakeibo/Kakeibo.mdb", "SELECT KakeiPass FROM 家計簿設定").toString(),
        hash);
}

TEST_F(SyokiSetTest, FailedSaveIsReportedAndKeepsWhatWasTyped)
{
    {
        // The dialog has already loaded its values, so losing the cash table breaks the save
        // rather than the display.
        platform::jet::Error error;
        auto db = platform::jet::Database::open(folder + "kakei04.mdb", false, &error);
        ASSERT_TRUE(db->execute("DROP TABLE 残高", &error));
    }
    retype(box("txtKakeiNm"), "別の名前");
    combo("cboDate_0")->setCurrentText("4");
    click("Btn_0");
    ASSERT_FALSE(shownMessages.empty());
    EXPECT_TRUE(shownMessages.back().startsWith("設定を保存できませんでした。"));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(box("txtKakeiNm")->text(), "別の名前");
    EXPECT_EQ(combo("cboDate_0")->currentText(), "4");
    EXPECT_EQ(opener.calls, 0);
    // Nothing of the save stayed: neither the ledger's name nor the start.
    EXPECT_EQ(scalarIn(m_root + "kakeibo/Kakeibo.mdb", "SELECT KakeiNm FROM 家計簿設定").toString(),
              "わが家");
    EXPECT_EQ(scalarIn(folder + "kakei04.mdb", "SELECT StartDate FROM 開始情報").toInt(), 20040101);
    // The state in memory must keep the old start and name as well, or it would disagree with the
    // files.
    EXPECT_EQ(kakei().NendoFrDate, 20040101);
    EXPECT_EQ(kakei().KakeiNm, "わが家");
}

// Every file of the ledger and the ledger list, by name, with its bytes.
QMap<QString, QByteArray> filesOf(const QStringList& folders)
{
    // Folder names must end in a slash, because they are joined directly to the file names.
    // Subfolders are not entered, and a file that cannot be opened is left out, which the caller
    // sees as a missing key.
    QMap<QString, QByteArray> files;
    for (const QString& f : folders) {
        for (const QString& name : QDir(f).entryList(QDir::Files)) {
            QFile file(f + name);
            if (file.open(QIODevice::ReadOnly)) files.insert(f + name, file.readAll());
        }
    }
    return files;
}

// A save that fails at any point leaves the settings files and every database as they were,
// whether it went to the open year or to a year it had to create.
TEST_F(SyokiSetTest, FailedSaveLeavesEveryFileAsItWas)
{
    struct Case
    {
        const char* brokenFile;  // the database whose cash table is gone
        int yearIndex;           // the data year chosen: 0 the open 2004, 1 a new 2005
    };
    // The first case breaks the open year's own database. The second breaks the file that creating
    // a new year depends on, so the failure comes while 2005 is being made.
    const Case cases[] = {{"kakeibo/kakeibo1/kakei04.mdb", 0}, {"def/kakdef/kakeidat.mdb", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brokenFile);
        {
            platform::jet::Error error;
            auto db = platform::jet::Database::open(m_root + c.brokenFile, false, &error);
            ASSERT_TRUE(db);
            ASSERT_TRUE(db->execute("DROP TABLE 残高", &error));
        }
        // Both ini files get known values that differ from what this save would write (day 20, and
        // in the second case year 2005), so a write left behind changes their bytes.
        ASSERT_TRUE(platform::ini::writeString(folder + "suitou.ini", "ｵﾌﾟｼｮﾝ", "期間日", "1"));
        ASSERT_TRUE(platform::ini::writeString(folder + "nendo.ini", "年度", "年度", "2004"));
        const QStringList folders{folder, m_root + "kakeibo/"};
        // Taken after the table is dropped and the ini files are written, so those changes belong
        // to the starting state.
        const auto before = filesOf(folders);
        shownMessages.clear();
        retype(box("txtKakeiNm"), "別の名前");
        combo("cboDate_1")->setCurrentText("20");
        combo("cboNendo")->setCurrentIndex(c.yearIndex);
        click("Btn_0");
        ASSERT_FALSE(shownMessages.empty());
        EXPECT_TRUE(shownMessages.back().startsWith("設定を保存できませんでした。"));
        EXPECT_TRUE(dlg->isVisible());
        // Closes the databases before the second reading, so that the bytes compared are those of
        // files no longer in use by the application.
        basFileIO::SubDbCloseAll();
        const auto after = filesOf(folders);
        // Comparing names first catches a file left behind, such as a half-made kakei05.mdb, which
        // the loop below would miss because it walks the earlier names.
        EXPECT_EQ(after.keys(), before.keys())
            << QStringList(after.keys()).join(' ').toStdString() << "\n vs \n"
            << QStringList(before.keys()).join(' ').toStdString();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString();
        EXPECT_EQ(kakei().KakeiDataYear(), 2004);
    }
}

TEST_F(SyokiSetTest, TellsTheLedgerWindows)
{
    Listener listener;
    cKakeiboMei().Add(&listener);
    retype(box("txtKakeiNm"), "新しい家");
    click("Btn_0");
    // A save sends 3 and then 4, both with code 1 and the new name.
    EXPECT_EQ(listener.log, QStringList({"3:1:新しい家", "4:1:新しい家"}));
    // The listener is a local object, so it has to be unsubscribed before it goes out of scope.
    cKakeiboMei().Remove("listener");
}

TEST_F(SyokiSetTest, CloseBoxSelectsNothingAndWritesNothing)
{
    Listener listener;
    cKakeiboMei().Add(&listener);
    // The check is replaced just while the box is ticked, since that is when it runs; nullptr ends
    // the replacement.
    basMain::SubSetFelicaDataCheck([] { return true; });
    child<QCheckBox>("chkFelica")->setChecked(true);
    basMain::SubSetFelicaDataCheck(nullptr);
    dlg->close();
    // Closing by the window frame sends no 3, and its 4 carries code 0 and an empty name.
    EXPECT_EQ(listener.log, QStringList({"4:0:"}));
    // Ticking the box changes the flag in memory at once, but the ini key is still absent, as the
    // default of -1 shows.
    EXPECT_EQ(kakei().FelicaFlg, 1);
    EXPECT_EQ(platform::ini::getInt(kakeiIni(), "ｵﾌﾟｼｮﾝ", "Felica", -1), -1);
    cKakeiboMei().Remove("listener");
    // The flag is shared state, so it is put back for whatever runs next.
    kakei().FelicaFlg = 0;
}

TEST_F(SyokiSetTest, CancelKeepsTheFelicaChoice)
{
    basMain::SubSetFelicaDataCheck([] { return true; });
    child<QCheckBox>("chkFelica")->setChecked(true);
    basMain::SubSetFelicaDataCheck(nullptr);
    EXPECT_EQ(kakei().FelicaFlg, 1);
    click("Btn_1");
    EXPECT_FALSE(dlg->isVisible());
    // Unlike closing the window, Btn_1 writes the Felica choice, while the ledger's start stays as
    // it was.
    EXPECT_EQ(platform::ini::getInt(kakeiIni(), "ｵﾌﾟｼｮﾝ", "Felica", -1), 1);
    EXPECT_EQ(scalarIn(folder + "kakei04.mdb", "SELECT StartDate FROM 開始情報").toInt(), 20040101);
    kakei().FelicaFlg = 0;
}

TEST_F(SyokiSetTest, FelicaStaysOffWhenItsDataAreMissing)
{
    int checks = 0;
    // The replacement holds a reference to checks, so it must be taken out before this test
    // returns.
    basMain::SubSetFelicaDataCheck([&] {
        ++checks;
        return false;
    });
    child<QCheckBox>("chkFelica")->setChecked(true);
    basMain::SubSetFelicaDataCheck(nullptr);
    // Ticking asks once; the dialog's clearing of the box afterwards does not ask again.
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(child<QCheckBox>("chkFelica")->isChecked());
    EXPECT_EQ(kakei().FelicaFlg, 0);
    click("Btn_1");
    EXPECT_EQ(platform::ini::getInt(kakeiIni(), "ｵﾌﾟｼｮﾝ", "Felica", -1), 0);
}

TEST_F(SyokiSetTest, MonthBoundariesComeFromTheirDialog)
{
    bool seen = false;
    // The boundary dialog is modal, so the click on cmdKikanSet does not return until it closes.
    // The work inside it is therefore queued beforehand.
    QTimer::singleShot(0, [&] {
        auto* kikan = qobject_cast<frmSuitouKikanSet*>(QApplication::activeModalWidget());
        // A failed assertion leaves just this lambda, not the test; seen then stays false and is
        // checked after the click.
        ASSERT_NE(kikan, nullptr);
        seen = true;
        auto* c = kikan->findChild<QComboBox*>("cboMonth_0");
        // Each combo holds the last day of a period, so the next one starts a day later: 20
        // January in cboMonth_0 gives KikanStartDate2 = 20040121, and 29 November in cboMonth_10
        // gives KikanStartDate12 = 20041130. findText matches the whole label, including the
        // spaces that pad it.
        c->setCurrentIndex(c->findText(" 2004年 1月20日"));
        auto* c10 = kikan->findChild<QComboBox*>("cboMonth_10");
        c10->setCurrentIndex(c10->findText(" 2004年11月29日"));
        QTest::mouseClick(kikan->findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
    });
    click("cmdKikanSet");
    EXPECT_TRUE(seen);
    click("Btn_0");
    EXPECT_EQ(scalarIn(folder + "kakei04.mdb", "SELECT KikanStartDate2 FROM 開始情報").toInt(),
              20040121);
    EXPECT_EQ(scalarIn(folder + "kakei04.mdb", "SELECT KikanStartDate12 FROM 開始情報").toInt(),
              20041130);
}

// Has no dialog of its own, because these tests check how one gets opened.
class SyokiSetFromSelection : public AppTest
{
};

TEST_F(SyokiSetFromSelection, TheSelectionsButtonOpensIt)
{
    addLedger(1, "わが家", 1, {}, 2004);
    addLedger(2, "実家", 0, {}, 2004);
    ASSERT_TRUE(basFileIO::FncOpenKakeibo());
    // The registration lasts as long as this object, so it must outlive the opening below.
    const common::WindowRegistry::Scoped syokiSet(
        QStringLiteral("frmSyokiSet"), [](QWidget* parent) { return new frmSyokiSet(parent); });
    frmKakeiSel sel;
    sel.SubShow();
    auto* list = sel.findChild<QListWidget*>("lstKName");
    ASSERT_NE(list, nullptr);
    // The row is looked up by its text, so the test does not depend on the list's order.
    int row = -1;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == "実家") row = i;
    ASSERT_GE(row, 0);
    list->setCurrentRow(row);
    QTest::mouseClick(sel.findChild<QPushButton*>("btn_1"), Qt::LeftButton);
    frmSyokiSet* form = nullptr;
    // The registry's factory created the form, so the test has no pointer to it and searches the
    // visible top-level windows.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<frmSyokiSet*>(w); f && f->isVisible()) form = f;
    ASSERT_NE(form, nullptr);
    // Choosing the second ledger shows that the selected row decides which ledger is loaded.
    EXPECT_EQ(form->findChild<QLineEdit*>("txtKakeiNm")->text(), "実家");
    QTest::mouseClick(form->findChild<QPushButton*>("Btn_1"), Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    // No event loop is running here, so pending deleteLater requests are carried out explicitly
    // before the selection window is unloaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    sel.Unload();
}

TEST_F(SyokiSetFromSelection, OneIsUpAtATimeAndASecondOpeningBringsItForward)
{
    addLedger(1, "わが家", 1, {}, 2004);
    addLedger(2, "実家", 0, {}, 2004);
    ASSERT_TRUE(basFileIO::FncOpenKakeibo());
    const common::WindowRegistry::Scoped syokiSet(
        QStringLiteral("frmSyokiSet"), [](QWidget* parent) { return new frmSyokiSet(parent); });
    // Searches afresh on each call and counts visible forms alone, so a hidden form still waiting
    // for deletion is ignored.
    const auto shownForms = [] {
        std::vector<frmSyokiSet*> forms;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<frmSyokiSet*>(w); f && f->isVisible()) forms.push_back(f);
        return forms;
    };
    ASSERT_TRUE(FncOpenCalledWindow(QStringLiteral("frmSyokiSet"), 2, nullptr));
    ASSERT_EQ(shownForms().size(), 1u);
    frmSyokiSet* first = shownForms().front();
    EXPECT_EQ(first->findChild<QLineEdit*>("txtKakeiNm")->text(), "実家");

    // Asks for ledger 1 while ledger 2 is up. The call succeeds, but the same form stays and still
    // shows ledger 2: a second opening does not reload it.
    EXPECT_TRUE(FncOpenCalledWindow(QStringLiteral("frmSyokiSet"), 1, nullptr));
    ASSERT_EQ(shownForms().size(), 1u);
    EXPECT_EQ(shownForms().front(), first);
    EXPECT_EQ(first->findChild<QLineEdit*>("txtKakeiNm")->text(), "実家");

    QTest::mouseClick(first->findChild<QPushButton*>("Btn_1"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shownForms().empty());
    // A name with no registered window is reported as false.
    EXPECT_FALSE(FncOpenCalledWindow(QStringLiteral("frmNobody"), 1, nullptr));
}

}  // namespace
}  // namespace homeledger::apptest
