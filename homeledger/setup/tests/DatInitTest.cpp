/*
 * Drives the data reset dialog through its real widgets and then reads the ledger's .mdb files
 * from disk to see what was emptied, deleted or kept. The fixture seeds ledger 1, year 2005, with
 * recognisable rows and shows the dialog, which keeps both ledger databases closed while it is up,
 * so the checks open the files themselves. Prompts collect in shownMessages, and unless a test
 * sets its own answerer the question is answered so that the reset goes ahead. The refusal and
 * failure tests check that files, rows or bytes are still as they were.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/setup/SetupOpener.h"
#include "homeledger/setup/frmDatInit.h"
#include "homeledger/testsupport/AppFixture.h"
#include "platform/jet/Jet.h"

namespace homeledger::apptest {
namespace {

// Records what the dialog tells the window behind it: the mode of each ledger redraw in order, and
// how often the packaging list was redrawn. ChangeNendo does nothing because no test here looks at
// it.
class Opener : public QWidget, public SetupOpener
{
public:
    void ChangeNendo() override {}
    void SubSuitouRedraw(uint8_t mode) override { redraws.push_back(mode); }
    void SubGetPackRedraw() override { ++packs; }
    std::vector<int> redraws;
    int packs = 0;
};

// Gives an empty array for a file that cannot be opened, so a file that has vanished differs from
// any snapshot with content.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class DatInitTest : public AppTest
{
protected:
    // The seeding has to come before the dialog is shown: once it is up, DbKakeiData and
    // DbKakeiset are null and there is no connection left to insert through.
    void SetUp() override
    {
        AppTest::SetUp();
        addLedger(1, "わが家", 1, {}, 2005);
        openLedger(1, 2005);
        kakei().KakeiNm = "わが家";
        folder = kakei().KakeiFolder;
        // The start date and first accounting month are the values a reset of the open year has to
        // carry over into the emptied file.
        exec(kakei().DbKakeiData.get(),
             "INSERT INTO 開始情報 (DataYear, StartDate, KikanStartMonth, KikanStartDate1) "
             "VALUES (2005, 20050401, 4, 20050401)");
        // Cash (account 0) and account 3 get different opening balances, so a test can tell that a
        // one-year reset keeps the first row and drops the second.
        exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES (0, 800)");
        exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES (3, 900)");
        exec(kakei().DbKakeiData.get(),
             "INSERT INTO 出納帳 (SuitouDate, DispNo, SuitouSeqNo, Price) VALUES (20050501, 1, 1, "
             "10)");
        // A unit inserted by hand marks the settings database: while it is found, the settings
        // have not been replaced.
        exec(kakei().DbKakeiset.get(), "INSERT INTO 単位 (TaniNm) VALUES ('たる')");
        // The in-memory opening cash is set to the same 800 as the row, so that a full reset can
        // be seen to bring it to 0.
        kakei().CashStartZan = 800;
        // kakei85.mdb is a second data year. BAKkakei05.mdb only resembles a year file and must be
        // neither listed nor deleted.
        for (const char* name : {"kakei85.mdb", "BAKkakei05.mdb"})
            ASSERT_TRUE(QFile::copy(m_root + "def/kakdef/kakeidat.mdb", folder + name));
        dlg = std::make_unique<frmDatInit>();
        dlg->SetForm(&opener);
        dlg->show();
    }
    // The dialog goes first, because destroying it reopens the ledger and that needs the fixture's
    // state still in place.
    void TearDown() override
    {
        dlg.reset();
        AppTest::TearDown();
    }
    template <typename T>
    T* child(const QString& name)
    {
        return dlg->findChild<T*>(name);
    }
    void click(const QString& name)
    {
        QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
    }
    // Opens a connection of its own, since the ledger's are closed while the dialog is up. It
    // returns the first column of the first row, an invalid QVariant when there is no row, and a
    // text instead of a number when the file does not open.
    static QVariant scalarIn(const QString& path, const QString& sql)
    {
        platform::jet::Error error;
        auto db = platform::jet::Database::open(path, true, &error);
        if (!db) return QStringLiteral("<no database>");
        auto rs = db->openRecordset(sql, &error);
        if (!rs || rs->eof()) return {};
        return rs->value(0);
    }
    // Lists the entries in the order the combo box shows them, so comparisons check the sorting as
    // well as the contents.
    QStringList years()
    {
        QStringList out;
        auto* c = child<QComboBox>("cmbNen");
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        return out;
    }

    Opener opener;
    std::unique_ptr<frmDatInit> dlg;
    QString folder;
};

// The two modes exclude each other's choices: the item set is disabled while one year is selected,
// and the year list is disabled once everything is selected. Picking the second item set also
// unticks and disables chkKankyou.
TEST_F(DatInitTest, OpensWithTheYearsAndTheDatabasesClosed)
{
    EXPECT_EQ(child<QLabel>("lbl_0")->text(), "出納帳の名前＝わが家");
    EXPECT_EQ(years(), QStringList({"2005", "2085"}));  // kakei85.mdb is 2085
    EXPECT_TRUE(child<QRadioButton>("Opt_0")->isChecked());
    EXPECT_TRUE(child<QLabel>("P")->text().startsWith("【出納帳データ】\n 出納帳"));
    EXPECT_FALSE(child<QRadioButton>("optHimoku_0")->isEnabled());
    EXPECT_FALSE(kakei().DbKakeiData);
    EXPECT_FALSE(kakei().DbKakeiset);
    click("Opt_1");
    EXPECT_TRUE(child<QLabel>("P")->text().contains("【 設定データ 】"));
    EXPECT_FALSE(child<QComboBox>("cmbNen")->isEnabled());
    click("optHimoku_1");
    EXPECT_FALSE(child<QCheckBox>("chkKankyou")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>("chkKankyou")->isChecked());
}

// Resetting the year that is open empties it but keeps its start information and opening cash,
// leaves the settings database alone and tells the opener with mode 0. The dialog stays up
// afterwards.
TEST_F(DatInitTest, OneYearTheOpenYear)
{
    click("cmdDataInit");
    ASSERT_EQ(shownMessages.size(), 2u);
    EXPECT_EQ(shownMessages[0], "2005年度の出納帳データを初期化します。よろしいですか？");
    EXPECT_EQ(shownMessages[1], "データの初期化が終了しました。");
    const QString year = folder + "kakei05.mdb";
    EXPECT_EQ(scalarIn(year, "SELECT COUNT(*) FROM 出納帳").toInt(), 0);
    EXPECT_EQ(scalarIn(year, "SELECT StartDate FROM 開始情報 WHERE DataYear=2005").toInt(),
              20050401);
    EXPECT_EQ(scalarIn(year, "SELECT KikanStartMonth FROM 開始情報").toInt(), 4);
    EXPECT_EQ(scalarIn(year, "SELECT StartBalance FROM 残高 WHERE KouzaCd=0").toInt(), 800);
    // Two balances were seeded; the one left is the cash row of 800 checked above, so account 3's
    // 900 is gone.
    EXPECT_EQ(scalarIn(year, "SELECT COUNT(*) FROM 残高").toInt(), 1);
    EXPECT_EQ(
        scalarIn(folder + "kakeiset.mdb", "SELECT COUNT(*) FROM 単位 WHERE TaniNm='たる'").toInt(),
        1);
    EXPECT_EQ(opener.redraws, std::vector<int>{0});
    EXPECT_TRUE(dlg->isVisible());
}

// A year that is not open is deleted as a file instead of being emptied, and it leaves the list at
// once. The opener gets no redraw, because the year it shows still has its one entry.
TEST_F(DatInitTest, OneYearAnotherYear)
{
    auto* c = child<QComboBox>("cmbNen");
    c->setCurrentIndex(c->findText("2085"));
    click("cmdDataInit");
    EXPECT_FALSE(QFile::exists(folder + "kakei85.mdb"));
    EXPECT_EQ(years(), QStringList({"2005"}));
    EXPECT_EQ(scalarIn(folder + "kakei05.mdb", "SELECT COUNT(*) FROM 出納帳").toInt(), 1);
    EXPECT_TRUE(opener.redraws.empty());
}

// The dialog names no default button: Enter in its choices initialises, replaces or closes
// nothing and asks nothing.
TEST_F(DatInitTest, EnterInAChoicePressesNoButton)
{
    QStringList prompts;
    // This answerer takes over from the default one, so any question lands in prompts, and
    // cancelling it keeps the files intact for the next round of the loop.
    common::basModalShow::SetMsgBoxAnswerer(
        [&prompts](const common::basModalShow::MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(common::basModalShow::vbCancel);
        });
    // In Qt a widget gets the keyboard focus only while its window is the active one, so setFocus
    // below depends on this.
    QApplication::setActiveWindow(dlg.get());
    for (const char* name :
         {"cmbNen", "Opt_0", "Opt_1", "optHimoku_0", "optHimoku_1", "chkKankyou"}) {
        SCOPED_TRACE(name);
        auto* box = child<QWidget>(name);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // Return and the keypad's Enter are different keys in Qt, and QDialog lets both press a
        // default button, so both are tried.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
    }
    EXPECT_TRUE(QFile::exists(folder + "kakei85.mdb"));
    EXPECT_EQ(scalarIn(folder + "kakei05.mdb", "SELECT COUNT(*) FROM 出納帳").toInt(), 1);
    // The lambda refers to the local prompts, so it has to be removed before that list goes out of
    // scope.
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
}

// Even with the full reset chosen, cancelling the question leaves the other year's file and the
// open year's entry in place.
TEST_F(DatInitTest, CancelChangesNothing)
{
    common::basModalShow::SetMsgBoxAnswerer([](const common::basModalShow::MsgBoxRequest&) {
        return int16_t(common::basModalShow::vbCancel);
    });
    click("Opt_1");
    click("cmdDataInit");
    EXPECT_TRUE(QFile::exists(folder + "kakei85.mdb"));
    EXPECT_EQ(scalarIn(folder + "kakei05.mdb", "SELECT COUNT(*) FROM 出納帳").toInt(), 1);
}

// The full reset replaces the settings database, deletes the other years and starts the open year
// with no cash, though its start date of 20050401 survives. The opener is told with mode 1 where a
// one-year reset sends 0.
TEST_F(DatInitTest, EverythingWithAnItemSet)
{
    click("Opt_1");
    click("optHimoku_1");  // おこづかい: items of table 2 only
    click("cmdDataInit");
    ASSERT_FALSE(shownMessages.empty());
    EXPECT_EQ(shownMessages.front(),
              "すべての年度の出納帳データと設定データを削除します。よろしいですか？");
    EXPECT_EQ(shownMessages.back(), "データの初期化が終了しました。");
    const QString tmpl = m_root + "def/kakdef/himokdef.mdb";
    const QString set = folder + "kakeiset.mdb";
    // The second item set fills 費目 from the template's table 費目2, so the row counts of the two
    // must agree.
    EXPECT_EQ(scalarIn(set, "SELECT COUNT(*) FROM 費目").toInt(),
              scalarIn(tmpl, "SELECT COUNT(*) FROM 費目2").toInt());
    EXPECT_EQ(scalarIn(set, "SELECT COUNT(*) FROM 単位 WHERE TaniNm='たる'").toInt(), 0);
    EXPECT_FALSE(QFile::exists(folder + "kakei85.mdb"));
    // The backup copy is not a year file, so deleting all the years passes it by.
    EXPECT_TRUE(QFile::exists(folder + "BAKkakei05.mdb"));
    EXPECT_EQ(
        scalarIn(folder + "kakei05.mdb", "SELECT StartBalance FROM 残高 WHERE KouzaCd=0").toInt(),
        0);
    EXPECT_EQ(scalarIn(folder + "kakei05.mdb", "SELECT StartDate FROM 開始情報").toInt(), 20050401);
    // The figure held in memory has to follow the file, otherwise the ledger would go on with the
    // old 800.
    EXPECT_EQ(kakei().CashStartZan, 0);
    EXPECT_EQ(opener.redraws, std::vector<int>{1});
}

// The upkeep job needs both databases although the dialog keeps them closed. The reset therefore
// has to open the fresh files around the job and close them again, and the job must run exactly
// once.
TEST_F(DatInitTest, TheFelicaUpkeepRunsOnTheFreshDatabases)
{
    int runs = 0;
    bool open = false;
    SubSetFelicaJobs(
        [&] {
            ++runs;
            open = kakei().DbKakeiset && kakei().DbKakeiData;
        },
        nullptr);
    kakei().FelicaFlg = 1;
    click("Opt_1");
    click("cmdDataInit");
    kakei().FelicaFlg = 0;
    // Both the flag and the job are shared state, and the job captures local variables by
    // reference, so they are cleared before the test returns.
    SubSetFelicaJobs(nullptr, nullptr);
    EXPECT_EQ(shownMessages.back(), "データの初期化が終了しました。");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(open);
    EXPECT_FALSE(kakei().DbKakeiset) << "closed again, as the reset leaves them";
}

// The file loses its write permission, and the reset must notice that after the question but
// before it deletes kakei85.mdb. The second message names the file that got in the way.
TEST_F(DatInitTest, ReadOnlyFileRefusesBeforeAnythingIsDeleted)
{
    const QString year = folder + "kakei05.mdb";
    QFile::setPermissions(year, QFileDevice::ReadOwner);
    click("Opt_1");
    click("cmdDataInit");
    ASSERT_EQ(shownMessages.size(), 2u);
    EXPECT_EQ(
        shownMessages[1],
        year + "\r\n\r\nの属性が「読み取り専用」になっているため、初期化が行えませんでした。");
    EXPECT_TRUE(QFile::exists(folder + "kakei85.mdb"));
    // Write permission comes back once the refusal has been checked, so the file is an ordinary
    // one again for whatever follows.
    QFile::setPermissions(year, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(scalarIn(year, "SELECT COUNT(*) FROM 出納帳").toInt(), 1);
}

// Dropping 費目2 from the template makes the second item set impossible to load, so the reset fails
// on the way and has to restore the folder byte for byte. The inner block closes the template
// again before the dialog needs it.
TEST_F(DatInitTest, FailureMidwayPutsEveryFileBack)
{
    {
        auto db = platform::jet::Database::open(m_root + "def/kakdef/himokdef.mdb", false, nullptr);
        ASSERT_TRUE(db);
        platform::jet::Error error;
        ASSERT_TRUE(db->execute("DROP TABLE 費目2", &error));
    }
    std::map<QString, QByteArray> before;
    for (const QString& f : QDir(folder).entryList({"*.mdb"}, QDir::Files))
        before[f] = bytesOf(folder + f);
    click("Opt_1");
    click("optHimoku_1");
    click("cmdDataInit");
    ASSERT_FALSE(shownMessages.empty());
    EXPECT_TRUE(shownMessages.back().startsWith("データの初期化ができませんでした。"))
        << shownMessages.back().toStdString();
    std::map<QString, QByteArray> after;
    for (const QString& f : QDir(folder).entryList({"*.mdb"}, QDir::Files))
        after[f] = bytesOf(folder + f);
    // The loop below visits the earlier names only, so the count is what would reveal an
    // additional file.
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [name, bytes] : before)
        EXPECT_TRUE(after[name] == bytes) << name.toStdString();
    // No working folder may remain. QDir::Hidden is needed because names starting with a dot are
    // hidden on Unix systems and would not be listed otherwise.
    EXPECT_TRUE(QDir(folder).entryList({".datinit-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
}

// The one-year reset builds on kakeidat.mdb, so without it the answer to the question is followed
// by a refusal and the entry is still there.
TEST_F(DatInitTest, MissingTemplateRefusesBeforeAnythingIsDeleted)
{
    ASSERT_TRUE(QFile::remove(m_root + "def/kakdef/kakeidat.mdb"));
    click("cmdDataInit");
    ASSERT_EQ(shownMessages.size(), 2u);
    EXPECT_TRUE(shownMessages[1].startsWith("初期化に必要なひな形のデータが見つかりません。"));
    EXPECT_EQ(scalarIn(folder + "kakei05.mdb", "SELECT COUNT(*) FROM 出納帳").toInt(), 1);
}

// The packaging table is replaced, not merged: the home-made kind 999 disappears and the row count
// equals the template's. The inner block closes its connection before the button is pressed.
TEST_F(DatInitTest, PackagingKindsComeFromTheTemplate)
{
    {
        auto db = platform::jet::Database::open(folder + "kakeiset.mdb", false, nullptr);
        platform::jet::Error error;
        ASSERT_TRUE(
            db->execute("INSERT INTO 容器包装 (PackCd, PackNm) VALUES (999, '自作')", &error));
    }
    click("cmdUseEcoData");
    ASSERT_FALSE(shownMessages.empty());
    EXPECT_EQ(shownMessages.back(), "容器包装データを追加しました。");
    EXPECT_EQ(
        scalarIn(folder + "kakeiset.mdb", "SELECT COUNT(*) FROM 容器包装 WHERE PackCd=999").toInt(),
        0);
    EXPECT_EQ(
        scalarIn(folder + "kakeiset.mdb", "SELECT COUNT(*) FROM 容器包装").toInt(),
        scalarIn(m_root + "def/kakdef/himokdef.mdb", "SELECT COUNT(*) FROM 容器包装").toInt());
    EXPECT_EQ(opener.packs, 1);
}

// Closing the dialog has to undo the state it works in and hand both databases back open.
TEST_F(DatInitTest, ClosingReopensTheLedger)
{
    click("cmdClose");
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_TRUE(kakei().DbKakeiData);
    EXPECT_TRUE(kakei().DbKakeiset);
}

// Hidden and thrown away without being closed (its owner went first): the windows behind still
// find the ledger open.
TEST_F(DatInitTest, ThrownAwayUnclosedReopensTheLedger)
{
    dlg->hide();
    dlg.reset();
    EXPECT_TRUE(kakei().DbKakeiData);
    EXPECT_TRUE(kakei().DbKakeiset);
}

// An empty, blank or relative folder is refused without even asking, hence a single message where
// the other refusals give two. The checks at the end use the fixture's own copy of the path, since
// KakeiFolder is changed meanwhile.
TEST_F(DatInitTest, EmptyOrRelativeFolderRefusesBeforeAnythingIsDeleted)
{
    const QString live = kakei().KakeiFolder;
    for (const QString& bad :
         {QString(), QStringLiteral("  "), QStringLiteral("kakei/"), QStringLiteral("./")}) {
        SCOPED_TRACE("folder \"" + bad.toStdString() + "\"");
        shownMessages.clear();
        kakei().KakeiFolder = bad;
        click("Opt_1");
        click("cmdDataInit");
        ASSERT_EQ(shownMessages.size(), 1u) << bad.toStdString();
        EXPECT_TRUE(shownMessages[0].startsWith("データの初期化ができませんでした。"));
    }
    // The real folder goes back before the fixture destroys the dialog, because that reopens the
    // ledger.
    kakei().KakeiFolder = live;
    EXPECT_TRUE(QFile::exists(folder + "kakei85.mdb"));
    EXPECT_EQ(scalarIn(folder + "kakei05.mdb", "SELECT COUNT(*) FROM 出納帳").toInt(), 1);
    EXPECT_EQ(
        scalarIn(folder + "kakeiset.mdb", "SELECT COUNT(*) FROM 単位 WHERE TaniNm='たる'").toInt(),
        1);
}

}  // namespace
}  // namespace homeledger::apptest
