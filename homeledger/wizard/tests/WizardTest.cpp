/*
 * Drives the new-ledger wizard through its own windows and checks what it leaves behind in
 * folders, databases, ini files and application state. A test fetches the visible page by object
 * name, fills its fields and presses cmdNavi_0 for back, cmdNavi_1 for next or finish, or
 * cmdNavi_2 for cancel. The fixture collects the questions and errors shown to the user in prompts
 * and the wizard's reports to the ledger list in recorder.news. Dialogs opened from inside a click
 * need their whenShown handler registered before that click, and what follows the closing of the
 * wizard is mostly checked after settle().
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "common/text/basApi.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/PasswordHash.h"
#include "homeledger/app/clsKakeibo.h"
#include "homeledger/app/frmKakeiSel.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/testsupport/WizardFixture.h"
#include "homeledger/wizard/WizardMessages.h"
#include "homeledger/wizard/frmKakeiboNavi.h"
#include "homeledger/wizard/frmKakeiboNaviSub4.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger::wizardtest {
namespace {

// A file that cannot be opened gives an empty array, not a test failure. Two missing files would
// therefore compare equal, so the caller also checks that the file exists.
QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// Lists names relative to the folder, each subfolder followed by its contents: a folder "a"
// holding "b" gives "a", "a/b". Sorting by name makes two listings comparable as a whole. Only
// names are compared, so a changed file content goes unnoticed here.
QStringList tree(const QString& folder)
{
    QStringList out;
    QDir dir(folder);
    // Without NoDotAndDotDot the recursion would enter "." and ".." and never end. Hidden entries
    // are included so that a hidden leftover also shows as a difference.
    for (const QFileInfo& fi :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)) {
        out << fi.fileName();
        if (fi.isDir()) {
            for (const QString& inner : tree(fi.filePath() + "/"))
                out << fi.fileName() + "/" + inner;
        }
    }
    return out;
}

QString ini(const QString& file, const QString& section, const QString& key)
{
    return common::basApi::FncGetIniStr(section, key, "<none>", 256, file);
}

// The whole run as a person makes it, from the start of the application with an empty ledger
// list to the new ledger open in the main window.
TEST_F(WizardTest, StartToFinishMakesTheLedgerAndOpensIt)
{
    // Both settings are stored before the application object starts, so they are in place for its
    // start-up.
    common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "FelicaAsk", "1", kakei().KakeiIniPath);
    common::basApi::SubWriteIni("起動時", "家計簿選択画面", "0", kakei().KakeiIniPath);
    auto cls = std::make_unique<clsKakeibo>();
    cls->MainShow();

    // Page 1: name and password.
    QWidget* p1 = shown("frmKakeiboNavi1");
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(child<QLabel>(p1, "lblPage")->text(), "1/5");
    EXPECT_FALSE(child<QWidget>(p1, "cmdNavi_0")->isVisible());
    EXPECT_FALSE(child<QLineEdit>(p1, "txtPassword")->isEnabled());
    // The spaces around the name are deliberate: the ledger list and the open ledger are later
    // expected to hold it without them.
    typeInto(p1, "txtKakeiNm", "  わが家  ");
    // The password field has just been seen disabled, so the box is ticked before anything is
    // typed into it.
    child<QCheckBox>(p1, "chkPassword")->click();
    typeInto(p1, "txtPassword", "ab12");
    click(p1, "cmdNavi_1");
    EXPECT_FALSE(p1->isVisible());
    // Leaving page 1 already creates the folder and its set database. That is why a cancel on a
    // later page has something to remove.
    EXPECT_TRUE(QFile::exists(ledgerFolder(1) + "kakeiset.mdb"));

    // Page 2: the year from 1 April 2005, data year 2005, 12,345 yen in the wallet.
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    EXPECT_EQ(child<QLineEdit>(p2, "txtNen")->text(), "2005");
    // The list of months counts from 0, so index 3 is April. A year from 1 April 2005 ends on 31
    // March 2006, which the three labels must show without further input.
    child<QComboBox>(p2, "cboDate_0")->setCurrentIndex(3);
    EXPECT_EQ(child<QLabel>(p2, "lblNen")->text(), "2006");
    EXPECT_EQ(child<QLabel>(p2, "lblTuki")->text(), "3");
    EXPECT_EQ(child<QLabel>(p2, "lblHi")->text(), "31");
    typeInto(p2, "txtZandaka", "12345");
    click(p2, "cmdNavi_1");

    // Page 3: the first set with the environmental data.
    QWidget* p3 = shown("frmKakeiboNavi3");
    ASSERT_NE(p3, nullptr);
    EXPECT_TRUE(child<QCheckBox>(p3, "chkKankyou")->isEnabled());
    click(p3, "cmdNavi_1");

    // Page 4: a budget of 3000 yen for the first item.
    QWidget* p4 = shown("frmKakeiboNavi4");
    ASSERT_NE(p4, nullptr);
    // Registered before the click on cmdHimoku that opens the dialog. A failed ASSERT inside the
    // handler leaves only the handler; the test itself goes on.
    whenShown("frmKakeiboNaviSub4", [](QWidget* d) {
        auto* grid = child<platform::flexgrid::FlexGrid>(d, "grdYosan");
        ASSERT_NE(grid, nullptr);
        ASSERT_GT(grid->Rows(), 2);
        EXPECT_EQ(grid->TextMatrix(0, 0), "費目");
        EXPECT_EQ(grid->TextMatrix(1, 1), "0");
        // Row 0 holds the headings, so row 1 is the first item. The 3000 entered here is looked
        // for again in the year's database at the end.
        grid->setTextMatrix(1, 1, "3000");
        click(d, "cmdEdit_0");
    });
    click(p4, "cmdHimoku");
    click(p4, "cmdNavi_1");

    // Page 5: finish; the ledger opens after its password.
    QWidget* p5 = shown("frmKakeiboNavi5");
    ASSERT_NE(p5, nullptr);
    // The ledger was given a password on page 1, so finishing leads to this prompt. The handler
    // has to be in place before the last press of cmdNavi_1.
    whenShown("frmPassword", [](QWidget* d) {
        auto* edit = child<QLineEdit>(d, "txtPassword");
        QTest::keyClicks(edit, "ab12");
        click(d, "cmdEdit_0");
    });
    click(p5, "cmdNavi_1");
    settle();

    EXPECT_EQ(frmKakeiboNavi::Running(), nullptr);
    ASSERT_TRUE(cls->mainWindow());
    EXPECT_TRUE(cls->mainWindow()->isVisible());
    EXPECT_TRUE(cls->mainWindow()->isEnabled());
    EXPECT_EQ(kakei().KakeiCd, 1);
    EXPECT_EQ(kakei().KakeiNm, "わが家");
    EXPECT_EQ(kakei().KakeiDataYear(), 2005);

    // The row of the ledger list, its password only as a hash.
    const QString list = kakeiboFile();
    EXPECT_EQ(count(list, "家計簿設定"), 1);
    EXPECT_EQ(scalar(list, "SELECT KakeiNm FROM 家計簿設定 WHERE KakeiCd=1").toString(), "わが家");
    EXPECT_EQ(scalar(list, "SELECT PasswordFlg FROM 家計簿設定 WHERE KakeiCd=1").toInt(), 1);
    const QString stored =
        scalar(list, "SELECT KakeiPass FROM 家計簿設定 WHERE KakeiCd=1").toString();
    EXPECT_TRUE(PasswordHash::FncIsHashed(stored));
    EXPECT_FALSE(stored.contains("ab12"));
    EXPECT_TRUE(PasswordHash::FncVerifyPassword("ab12", stored));

    // The item set, the periods, the cash and the budget in the ledger's own files.
    const QString folder = ledgerFolder(1);
    const QString himokdef = folder + basFileIO::kHimokdefFile;
    const QString set = folder + "kakeiset.mdb";
    // The file name carries the last two digits of the data year: 2005 gives kakei05.mdb.
    const QString year = folder + "kakei05.mdb";
    EXPECT_GT(count(set, "費目"), 0);
    // The item tables ending in 1 belong to the first set, the one page 3 left chosen. Equal row
    // counts show that nothing was dropped or doubled on the way into the ledger.
    EXPECT_EQ(count(set, "費目"), count(himokdef, "費目1"));
    EXPECT_EQ(count(set, "環境費目"), count(himokdef, "環境費目1"));
    EXPECT_EQ(count(set, "容器包装"), count(himokdef, "容器包装"));
    EXPECT_EQ(count(set, "単位"), count(himokdef, "単位"));
    // Equal counts would also hold for two empty tables, so at least one row is required as well.
    EXPECT_GT(count(set, "容器包装"), 0);
    // Dates are stored as whole numbers in the form yyyymmdd, so 1 April 2005 is 20050401. The
    // twelfth period starts eleven months later, on 1 March 2006, which is 20060301.
    EXPECT_EQ(scalar(year, "SELECT StartDate FROM 開始情報 WHERE DataYear=2005").toInt(), 20050401);
    EXPECT_EQ(scalar(year, "SELECT KikanStartMonth FROM 開始情報").toInt(), 4);
    EXPECT_EQ(scalar(year, "SELECT KikanStartDate12 FROM 開始情報").toInt(), 20060301);
    // The amount typed on page 2 becomes the opening balance of KouzaCd 0. The opened ledger must
    // have loaded the same figure into CashStartZan.
    EXPECT_EQ(scalar(year, "SELECT StartBalance FROM 残高 WHERE KouzaCd=0").toInt(), 12345);
    EXPECT_EQ(kakei().CashStartZan, 12345);
    // The periods count from 1 here: entry 1 is the one that starts on the first day of the year.
    EXPECT_EQ(kakei().KikanTbl[1].KikanStartDate, 20050401);
    // One budget figure is spread over the year as twelve rows of 3000, one for each period. The
    // total number of rows must therefore divide by 12 whatever the number of items.
    EXPECT_EQ(count(year, "予算", "YosanPrice=3000"), 12);
    EXPECT_EQ(count(year, "予算") % 12, 0);
    EXPECT_EQ(ini(folder + "nendo.ini", "年度", "年度"), "2005");
    EXPECT_EQ(ini(folder + "suitou.ini", "ｵﾌﾟｼｮﾝ", "期間月"), "0");
    EXPECT_EQ(ini(folder + "suitou.ini", "ｵﾌﾟｼｮﾝ", "期間日"), "1");
    EXPECT_EQ(ini(folder + "suitou.ini", "出納帳", "月計表示"), "1");

    // The ledger list heard of the new ledger, then of the end of the wizard.
    ASSERT_GE(recorder.news.size(), 2u);
    EXPECT_EQ(recorder.news[0].syorino, 2);
    EXPECT_EQ(recorder.news[0].code, 1);
    EXPECT_EQ(recorder.news[0].message, "わが家");
    EXPECT_EQ(recorder.news[1].syorino, 4);
    EXPECT_EQ(recorder.news[1].code, 1);
    // The window is reached through cls, so it is closed before reset() destroys the object.
    cls->mainWindow()->close();
    cls.reset();
    settle();
}

// From the ledger selection's "新規作成": the dialog waits disabled and lists the new ledger
// selected when the wizard is done.
TEST_F(WizardTest, TheSelectionDialogListsTheNewLedger)
{
    ASSERT_TRUE(basFileIO::FncOpenKakeibo());
    // The values follow the column order ActiveFlg, KakeiCd, KakeiNm, PasswordFlg, KakeiPass.
    // Ledger 1 therefore exists already, and the wizard has to give the new one code 2.
    ASSERT_TRUE(
        kakei().DbKakeibo->DbExecute("INSERT INTO 家計簿設定 VALUES(1, 1, 'ある家計簿', 0, '')"));
    ASSERT_TRUE(QDir().mkpath(ledgerFolder(1)));
    frmKakeiSel sel;
    sel.SubShow();
    click(&sel, "btn_2");
    EXPECT_FALSE(sel.isEnabled());
    startAndNameOnShownPage("二つ目");
    // The data year 2006 is why kakei06.mdb is expected further down.
    fillYear(2006, 1, 1, 0, "");
    next("frmKakeiboNavi3");
    next("frmKakeiboNavi4");
    next("frmKakeiboNavi5");
    // The wizard's windows are gone at once: the selection may close again.
    int16_t refused = 0;
    // FrmUnLoad reports a refusal through its argument. It is called before settle() on purpose,
    // so the dialog must be free to close without waiting for pending events.
    sel.FrmUnLoad(refused);
    EXPECT_EQ(refused, 0);
    settle();
    EXPECT_TRUE(sel.isVisible());
    EXPECT_TRUE(sel.isEnabled());
    auto* list = child<QListWidget>(&sel, "lstKName");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->currentItem(), nullptr);
    EXPECT_EQ(list->currentItem()->text(), "二つ目");
    // The item carries the ledger code as user data, so the selection can be checked by code as
    // well as by name.
    EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toInt(), 2);
    EXPECT_TRUE(QFile::exists(ledgerFolder(2) + "kakei06.mdb"));
    // The ledger folder before the wizard is untouched.
    EXPECT_TRUE(QDir(ledgerFolder(1)).exists());
    sel.Unload();
}

// Nothing may be written before the first "next". The listing taken before the start must
// therefore match the one after the cancel, name for name.
TEST_F(WizardTest, CancelOnPageOneBeforeNextLeavesNothing)
{
    const QStringList before = tree(m_root);
    frmKakeiboNavi::FncStart(nullptr);
    QWidget* p1 = shown("frmKakeiboNavi1");
    ASSERT_NE(p1, nullptr);
    typeInto(p1, "txtKakeiNm", "やめる");

    answer = common::basModalShow::vbCancel;  // "Cancel" keeps the page
    click(p1, "cmdNavi_2");
    EXPECT_EQ(prompts.back(), navimsg::kCancelQuestion);
    EXPECT_TRUE(p1->isVisible());
    // A cancel that the user takes back must not be reported as the end of the wizard.
    EXPECT_TRUE(recorder.news.empty());

    answer = common::basModalShow::vbOK;
    click(p1, "cmdNavi_2");
    settle();
    EXPECT_EQ(frmKakeiboNavi::Running(), nullptr);
    EXPECT_EQ(shown("frmKakeiboNavi1"), nullptr);
    EXPECT_EQ(tree(m_root), before);
    ASSERT_EQ(recorder.news.size(), 1u);
    // An abandoned run also ends with syorino 4, but with code 0, where a finished run sends the
    // new ledger's code.
    EXPECT_EQ(recorder.news[0].syorino, 4);
    EXPECT_EQ(recorder.news[0].code, 0);
    EXPECT_EQ(recorder.news[0].message, QString());
}

TEST_F(WizardTest, CancelOnALaterPageRemovesOnlyTheNewFolder)
{
    const QByteArray listBefore = fileHash(kakeiboFile());
    // Another folder in the ledger area, which the cancel must not touch.
    ASSERT_TRUE(QDir().mkpath(m_root + "kakeibo/other"));
    startAndName("やめる");
    fillYear(2005, 4, 1, 0, "100");
    // Makes sure there is a year database to remove; otherwise the check for the missing folder
    // would prove little.
    ASSERT_TRUE(QFile::exists(ledgerFolder(1) + "kakei05.mdb"));
    QWidget* p3 = shown("frmKakeiboNavi3");
    ASSERT_NE(p3, nullptr);
    click(p3, "cmdNavi_2");
    settle();
    EXPECT_FALSE(QDir(ledgerFolder(1)).exists());
    EXPECT_TRUE(QDir(m_root + "kakeibo/other").exists());
    EXPECT_TRUE(QFile::exists(kakeiboFile()));
    // The list is closed before it is hashed, so the bytes are compared with no connection of the
    // application open on it.
    basFileIO::SubCloseKakeibo();
    EXPECT_EQ(fileHash(kakeiboFile()), listBefore);
    ASSERT_FALSE(recorder.news.empty());
    EXPECT_EQ(recorder.news.back().syorino, 4);
    EXPECT_EQ(recorder.news.back().code, 0);
}

// The counterpart of the test above: a folder that existed before the wizard started is not the
// wizard's to delete, even though it lies under the code being used.
TEST_F(WizardTest, CancelLeavesAFolderItFoundUnderTheCode)
{
    // A folder left by an earlier run that the application closed in the middle.
    ASSERT_TRUE(QDir().mkpath(ledgerFolder(1)));
    QFile keep(ledgerFolder(1) + "memo.txt");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("kept");
    keep.close();
    startAndName("再利用");
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    // The existing folder is used as it is, and the set database is copied in beside the user's
    // file.
    EXPECT_TRUE(QFile::exists(ledgerFolder(1) + "kakeiset.mdb"));
    click(p2, "cmdNavi_2");
    settle();
    EXPECT_TRUE(QFile::exists(ledgerFolder(1) + "memo.txt"));
}

TEST_F(WizardTest, BackToPageOneAndRenameKeepsTheCodeAndFolder)
{
    startAndName("最初の名前");
    QWidget* p2 = shown("frmKakeiboNavi2");
    ASSERT_NE(p2, nullptr);
    click(p2, "cmdNavi_0");
    QWidget* p1 = shown("frmKakeiboNavi1");
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(child<QLineEdit>(p1, "txtKakeiNm")->text(), "最初の名前");
    typeInto(p1, "txtKakeiNm", "新しい名前");
    click(p1, "cmdNavi_1");
    ASSERT_NE(shown("frmKakeiboNavi2"), nullptr);
    // Pressing "next" a second time must reuse the reserved code. Reserving again would give code
    // 2 and leave a second folder behind.
    EXPECT_EQ(frmKakeiboNavi::Running()->ProKakeiCd(), 1);
    EXPECT_TRUE(QDir(ledgerFolder(1)).exists());
    EXPECT_FALSE(QDir(ledgerFolder(2)).exists());

    fillYear(2005, 1, 1, 0, "");
    next("frmKakeiboNavi3");
    next("frmKakeiboNavi4");
    next("frmKakeiboNavi5");
    settle();
    EXPECT_EQ(scalar(kakeiboFile(), "SELECT KakeiNm FROM 家計簿設定 WHERE KakeiCd=1").toString(),
              "新しい名前");
    EXPECT_EQ(scalar(kakeiboFile(), "SELECT ActiveFlg FROM 家計簿設定 WHERE KakeiCd=1").toInt(), 0);
    EXPECT_EQ(scalar(kakeiboFile(), "SELECT PasswordFlg FROM 家計簿設定 WHERE KakeiCd=1").toInt(),
              0);
    EXPECT_EQ(scalar(kakeiboFile(), "SELECT KakeiPass FROM 家計簿設定 WHERE KakeiCd=1").toString(),
              "");
    EXPECT_EQ(
        scalar(ledgerFolder(1) + "kakei05.mdb", "SELECT StartBalance FROM 残高 WHERE KouzaCd=0")
            .toInt(),
        0);
}

TEST_F(WizardTest, AFailedFinishIsReportedAndKeepsPageFive)
{
    startAndName("失敗");
    fillYear(2005, 1, 1, 0, "500");
    next("frmKakeiboNavi3");
    next("frmKakeiboNavi4");
    QWidget* p5 = shown("frmKakeiboNavi5");
    ASSERT_NE(p5, nullptr);
    // The ledger list cannot take the row.
    ASSERT_TRUE(basFileIO::FncOpenKakeibo());
    ASSERT_TRUE(kakei().DbKakeibo->DbExecute("DROP TABLE 家計簿設定"));
    click(p5, "cmdNavi_1");
    settle();
    EXPECT_EQ(prompts.back(), navimsg::kFinishWriteFailed);
    EXPECT_TRUE(p5->isVisible());
    ASSERT_NE(frmKakeiboNavi::Running(), nullptr);
    // The row was not written, so the list must not hear of a new ledger, nor of an end of the
    // wizard.
    EXPECT_TRUE(recorder.news.empty());
    // The folder has to survive the failure, because the second press completes the ledger inside
    // it.
    EXPECT_TRUE(QDir(ledgerFolder(1)).exists());

    // Mended, the second press finishes with what was entered.
    ASSERT_TRUE(kakei().DbKakeibo->DbExecute(
        "CREATE TABLE 家計簿設定 (ActiveFlg BYTE, KakeiCd SHORT, KakeiNm TEXT(50), "
        "PasswordFlg BYTE, KakeiPass TEXT(255))"));
    click(p5, "cmdNavi_1");
    settle();
    EXPECT_EQ(frmKakeiboNavi::Running(), nullptr);
    EXPECT_EQ(scalar(kakeiboFile(), "SELECT KakeiNm FROM 家計簿設定 WHERE KakeiCd=1").toString(),
              "失敗");
    // The 500 was entered on page 2 before the failure, so finding it shows that the entries
    // outlived the failed attempt.
    EXPECT_EQ(scalar(ledgerFolder(1) + "kakei05.mdb", "SELECT StartBalance FROM 残高").toInt(),
              500);
    // Exactly two reports, the new ledger and the end: the failed attempt must not have added one
    // of its own.
    ASSERT_EQ(recorder.news.size(), 2u);
    EXPECT_EQ(recorder.news[1].syorino, 4);
}

TEST_F(WizardTest, AMissingTemplateIsReportedAndPageOneStays)
{
    ASSERT_TRUE(
        QFile::rename(m_root + "def/kakdef/kakeiset.mdb", m_root + "def/kakdef/kakeiset.old"));
    // This already presses "next" on page 1, which fails because the template was renamed.
    startAndName("ひな型なし");
    QWidget* p1 = shown("frmKakeiboNavi1");
    ASSERT_NE(p1, nullptr);
    ASSERT_FALSE(prompts.empty());
    // Only the start is compared, as the prompt may go on after the fixed text.
    EXPECT_TRUE(prompts.back().startsWith(navimsg::kTemplateCopyFailed));
    // Put back, the next press goes on with the code already reserved.
    ASSERT_TRUE(
        QFile::rename(m_root + "def/kakdef/kakeiset.old", m_root + "def/kakdef/kakeiset.mdb"));
    click(p1, "cmdNavi_1");
    ASSERT_NE(shown("frmKakeiboNavi2"), nullptr);
    EXPECT_EQ(frmKakeiboNavi::Running()->ProKakeiCd(), 1);
    EXPECT_TRUE(QFile::exists(ledgerFolder(1) + "kakeiset.mdb"));
    click(shown("frmKakeiboNavi2"), "cmdNavi_2");
    settle();
    // Even after the failed first press the folder counts as the wizard's own and goes with the
    // cancel, unlike a folder that was there before the start.
    EXPECT_FALSE(QDir(ledgerFolder(1)).exists());
}

// The only ledger has code 3, so the next is 4; the unused codes 1 and 2 are not filled in.
TEST_F(WizardTest, NextCodeFollowsTheLargestOfTheList)
{
    ASSERT_TRUE(basFileIO::FncOpenKakeibo());
    ASSERT_TRUE(
        kakei().DbKakeibo->DbExecute("INSERT INTO 家計簿設定 VALUES(1, 3, 'ある家計簿', 0, '')"));
    startAndName("四つ目");
    ASSERT_NE(shown("frmKakeiboNavi2"), nullptr);
    EXPECT_EQ(frmKakeiboNavi::Running()->ProKakeiCd(), 4);
    // The application's current folder already points to the new ledger while the wizard is still
    // running.
    EXPECT_EQ(kakei().KakeiFolder, ledgerFolder(4));
}

}  // namespace
}  // namespace homeledger::wizardtest
