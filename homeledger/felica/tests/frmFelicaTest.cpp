// The read window as a person uses it, offscreen, with a replayed card.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/basKakei.h"
#include "homeledger/app/basMain.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidWindows.h"
#include "homeledger/entryaids/frmSuitouSet.h"
#include "homeledger/felica/FelicaMessages.h"
#include "homeledger/felica/FelicaProgram.h"
#include "homeledger/felica/frmFelica.h"
#include "homeledger/felica/tests/FelicaFixture.h"
#include "homeledger/passbook/frmSuitouK.h"
#include "homeledger/setup/frmSyokiSet.h"
#include "homeledger/testsupport/CashYear.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using common::basModalShow::MsgBoxRequest;
using felicatest::emoney;
using felicatest::FelicaTest;
using felicatest::rail;
using platform::flexgrid::FlexGrid;

// Message boxes would block a test, so this fixture answers them in code and keeps their texts in
// prompts. Tests then compare the whole list, which catches an unexpected extra box as well as a
// missing one.
class FelicaWindow : public FelicaTest
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the steps added here run while
        // its data exists.
        FelicaTest::SetUp();
        makeFelica();
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(1);
        });
    }
    void TearDown() override
    {
        // The answerer holds a pointer to this fixture. Left in place, it would be called on a
        // destroyed object by the next box shown after the test.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        FelicaTest::TearDown();
    }
    // Opens the window, waits for its first read to end, and returns it.
    std::unique_ptr<frmFelica> openAndRead()
    {
        auto w = std::make_unique<frmFelica>();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        auto* post = w->findChild<QAbstractButton*>("cmdEdit_0");
        // The read starts on the window's timer, shortly after it shows, and keeps the buttons
        // off meanwhile: it has ended once that timer has run and the buttons are on again.
        auto* start = w->findChild<QTimer*>("Timer1", Qt::FindDirectChildrenOnly);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and so
        // cannot be used in a function that returns one. The null check in the wait below turns a
        // missing timer into a failed wait instead of a crash.
        EXPECT_NE(start, nullptr);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return start && !start->isActive() && post->isEnabled(); }, 15000));
        return w;
    }
    // Texts of the boxes shown, in order. gtest builds a new fixture object for each test, so the
    // list starts empty.
    QStringList prompts;
};

TEST_F(FelicaWindow, WithoutAnAccountItAsksForTheSettingFirst)
{
    // One charge that leaves 1000 on the card, entry number 1. The card is readable and has
    // something to list, so the empty grid below comes from the missing account.
    useDump(railDump({rail(2005, 3, 1, 1000, 1, 0, 0)}));
    auto w = openAndRead();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !prompts.isEmpty(); }, 2000));
    EXPECT_EQ(prompts, QStringList{felicamsg::noAccount()});
    EXPECT_TRUE(w->isVisible()) << "the window stays open and empty";
    // The header counts as a row, so 1 means that no entry is listed; n entries give n + 1.
    EXPECT_EQ(w->findChild<FlexGrid*>("grdData")->Rows(), 1);
}

TEST_F(FelicaWindow, AnUnknownEmoneyCardTellsItsNumber)
{
    // The account is registered under a different number from the one the replayed card reports,
    // which is what makes the card unknown.
    addAccount(2, QStringLiteral("エディ"), 3, QStringLiteral("0123456789ABCDEF"), 0);
    useDump(emoneyDump(QStringLiteral("00000000000000AA"), {emoney(0x20, 5, 1900, 200, 3000)}));
    auto w = openAndRead();
    // ASSERT, because prompts[0] is read next and must exist.
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(
        prompts[0],
        QStringLiteral("このカード（おサイフケータイ）の番号は「00000000000000AA」です。\r\n\r\n"
                       "[フェリカ設定]にこの番号のフェリカは登録されていません。\r\n"
                       "[フェリカ設定]を確認してください。"));
    EXPECT_EQ(w->findChild<FlexGrid*>("grdData")->Rows(), 1);
}

TEST_F(FelicaWindow, EntriesMissingBeforeTheFirstOneAreTold)
{
    // This time the account's number equals the card's, so the read goes on to list the entry.
    addAccount(2, QStringLiteral("エディ"), 3, QStringLiteral("0123456789ABCDEF"),
               basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kEdy));
    // The single entry carries 5 as its second value and 3000 as its last; these are the figures
    // expected in columns 6 and 4 of the grid. With 5 as the first number seen, the earlier ones
    // are missing, hence the prompt.
    useDump(emoneyDump(QStringLiteral("0123456789ABCDEF"), {emoney(0x20, 5, 1900, 200, 3000)}));
    auto w = openAndRead();
    EXPECT_EQ(prompts, QStringList{felicamsg::deletedBefore()});
    auto* grid = w->findChild<FlexGrid*>("grdData");
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("Edyで支払い"));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("3000"));
    EXPECT_EQ(grid->TextMatrix(1, 6), QStringLiteral("5"));
}

TEST_F(FelicaWindow, NoCardAnswersWithinTheTimeOutAndPostsNothing)
{
    addAccount(1, QStringLiteral("スイカ"), 1, QString(),
               basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kTransport));
    // A reader whose card answers only after two minutes: each of the window's two reads
    // (e-money, railway) that waited for it would end no earlier than that, however idle or busy
    // the machine is, while one that gives up after its time-out ends long before.
    const qint64 cardAnswersMs = 120000;
    useDump("delay " + QByteArray::number(cardAnswersMs) + "\nsystem 0003 0102030405060708\n");
    // Must be set before the window opens, since the read starts by itself soon after. Two reads
    // of 300 ms come to about 600 ms, well inside the 15 seconds openAndRead() waits.
    kakei().Felica.ReadTimeoutMs = 300;
    QElapsedTimer clock;
    clock.start();
    auto w = openAndRead();
    EXPECT_LT(clock.elapsed(), cardAnswersMs)
        << "both reads were given up before the card answered";
    EXPECT_EQ(w->findChild<FlexGrid*>("grdData")->Rows(), 1);
    EXPECT_TRUE(prompts.isEmpty());
    // Posting with an empty list must be harmless: no ledger row is written, and no box appears
    // that the test would have to account for.
    QTest::mouseClick(w->findChild<QAbstractButton*>("cmdEdit_0"), Qt::LeftButton);
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳"), 0);
    // A read that lists entries plays one sound (see AFailedPostingSaysSoAndKeepsTheWindow); a
    // read that times out plays none.
    EXPECT_TRUE(played.isEmpty());
}

// Run by the next test in a process of its own, whose library path holds broken copies of
// both reader libraries, so that neither can be loaded.
TEST_F(FelicaWindow, DISABLED_ChildWithoutReaderLibraries)
{
    // The variable is set by the parent test. Without it the test skips itself, so a plain run
    // with disabled tests included does not depend on which reader libraries the machine has.
    if (qEnvironmentVariableIsEmpty("FELICA_CHILD_NO_LIBRARY")) GTEST_SKIP();
    addAccount(1, QStringLiteral("スイカ"), 1, QString(),
               basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kTransport));
    addAccount(2, QStringLiteral("エディ"), 3, QStringLiteral("0123456789ABCDEF"), 0);
    // No setting: the reader is looked for through both libraries.
    common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "FelicaReader", "", kakei().KakeiIniPath);
    auto w = openAndRead();
    // Said once, for the first read; the window does not go on to read a railway card.
    ASSERT_EQ(prompts.size(), 1) << prompts.join('|').toStdString();
    // Built with an empty reason, the message is just its fixed opening. The real prompt must
    // begin with it and then go on with the loader's own text, which is checked for both library
    // names.
    EXPECT_TRUE(prompts[0].startsWith(felicamsg::noReaderLibrary(QString())));
    EXPECT_TRUE(prompts[0].contains(QStringLiteral("libnfc.so.6"))) << prompts[0].toStdString();
    EXPECT_TRUE(prompts[0].contains(QStringLiteral("libpcsclite.so.1")));
    EXPECT_EQ(kakei().Felica.FelicaRecCount, -1);
    EXPECT_EQ(w->findChild<FlexGrid*>("grdData")->Rows(), 1);
    EXPECT_TRUE(played.isEmpty());
}

// A child process is needed because the dynamic loader takes LD_LIBRARY_PATH at program start;
// changing it inside the running test would have no effect on later loads.
TEST_F(FelicaWindow, WithoutAReaderLibraryTheLoadersReasonIsShownOnce)
{
    const QString libs = platform::testing::makeTempFolder(QStringLiteral("felica-libs"));
    // The files bear the real library names but hold plain text, so the loader finds them and
    // fails on their content. The folder and name are joined as they are, so libs has to end with
    // a separator.
    for (const char* name : {"libnfc.so.6", "libpcsclite.so.1"}) {
        QFile f(libs + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a library\n");
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QString path = env.value(QStringLiteral("LD_LIBRARY_PATH"));
    // The folder goes in front, so that the broken copies are found before installed ones. The old
    // path is kept behind it for whatever else the test program needs to load.
    env.insert(QStringLiteral("LD_LIBRARY_PATH"), path.isEmpty() ? libs : libs + ":" + path);
    env.insert(QStringLiteral("FELICA_CHILD_NO_LIBRARY"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Error output is merged into standard output, so the failure messages below show what the
    // child printed on both.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // gtest passes over a test with the DISABLED_ prefix unless told otherwise, hence the first
    // argument. The filter names exactly one test, which also keeps the child from running this
    // test and starting a child of its own.
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_also_run_disabled_tests"),
         QStringLiteral("--gtest_filter=FelicaWindow.DISABLED_ChildWithoutReaderLibraries")});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForFinished(120000));
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    // The exit code alone is not enough: it is also 0 when the child's test was skipped or the
    // filter matched nothing, for instance after a rename. In those cases gtest reports 0 tests
    // passed, and this check fails.
    EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
}

TEST_F(FelicaWindow, AFailedPostingSaysSoAndKeepsTheWindow)
{
    addAccount(1, QStringLiteral("スイカ"), 1, QString(),
               basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kTransport));
    // Blocks are given newest first, as a card returns them: number 10 is a charge to 2000, number
    // 11 a fare of 160 that leaves 1840. The grid turns them round, so row 1 is the charge of 1
    // March.
    useDump(railDump({rail(2005, 3, 2, 1840, 11), rail(2005, 3, 1, 2000, 10, 0, 0)}));
    auto w = openAndRead();
    auto* grid = w->findChild<FlexGrid*>("grdData");
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("2005/03/01"));
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("交通費(SUICA/ICOCA)"));
    EXPECT_EQ(w->findChild<QComboBox*>("cboCardNm")->currentText(), QStringLiteral("スイカ"));
    ASSERT_EQ(played.size(), 1);
    // What was recorded is a file path. The file must exist and begin with RIFF, the mark of a WAV
    // file.
    QFile wav(played[0]);
    ASSERT_TRUE(wav.open(QIODevice::ReadOnly));
    EXPECT_TRUE(wav.read(12).startsWith("RIFF"));

    bool tenki = false;
    QObject::connect(w.get(), &frmFelica::TenkiClick, [&] { tenki = true; });
    // The fault hits the second row's insert, when the first has already gone in. Finding both
    // tables empty afterwards therefore shows that the first row was undone; a fault on row 1
    // would leave nothing to undo.
    kakei().Felica.PostFault = 2;
    QTest::mouseClick(w->findChild<QAbstractButton*>("cmdEdit_0"), Qt::LeftButton);
    EXPECT_EQ(prompts, QStringList{felicamsg::postFailed()});
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(tenki);
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳"), 0);
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM フェリカ残高"), 0);
    // PostFault is not reset here, yet this click succeeds: the fault is used up by the one
    // failure. The list kept in the window is posted without a new read.
    QTest::mouseClick(w->findChild<QAbstractButton*>("cmdEdit_0"), Qt::LeftButton);
    EXPECT_TRUE(tenki);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳"), 2);
}

}  // namespace
}  // namespace homeledger

namespace homeledger {
namespace {

// Unlike FelicaWindow, this fixture does not call makeFelica(). Its tests start without the FeliCa
// items and tables, and create them through the program's own jobs where they need them.
class FelicaCashBook : public FelicaTest
{
protected:
    void SetUp() override
    {
        FelicaTest::SetUp();
        cashtest::SetCalendarYear2005();
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(1);
        });
    }
    void TearDown() override
    {
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        // The jobs and the data check are hooks that outlast the fixture, so they are taken out
        // here; otherwise a later test would run with whatever this one had registered.
        SubSetFelicaJobs(nullptr, nullptr);
        basMain::SubSetFelicaDataCheck(nullptr);
        FelicaTest::TearDown();
    }
    // Looks for the text as a part of a cell, in every row and column including the header. Use an
    // exact comparison where the column or the full text matters.
    static bool gridHas(FlexGrid* g, const QString& text)
    {
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                if (g->TextMatrix(r, c).contains(text)) return true;
        return false;
    }
    QStringList prompts;
};

// A new user: the FeliCa function is turned on, the ledger opens (items and tables are made),
// a card account is set up, and the card is read from the cash book's button and posted.
TEST_F(FelicaCashBook, TheButtonReadsTheCardAndTheBookShowsThePostedRows)
{
    // The order matters: registering comes first, the ledger job then makes the items, and only
    // after that can the railway item be looked up for the account.
    felica::SubRegisterFelica();
    SubFelicaLedgerJob();
    const int32_t transport = basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kTransport);
    ASSERT_GT(transport, 0) << "opening the ledger made the FeliCa items";
    addAccount(1, QStringLiteral("スイカ"), 1, QString(), transport);
    int16_t accounts = 0;
    // Called after addAccount(), so that the account list held in memory includes the new card
    // before the cash book opens.
    kakeibo::SubGetKouzaList(kakei().KouzaTbl, accounts, 0);
    // Read from the bottom up: a charge to 2000, a fare of 160 leaving 1840, and a charge of 1000
    // giving 2840. Three entries and the header make the 4 rows waited for below.
    useDump(railDump({rail(2005, 4, 12, 2840, 12, 0, 0), rail(2005, 4, 11, 1840, 11),
                      rail(2005, 4, 10, 2000, 10, 0, 0)}));

    frmSuitouG book;
    book.resize(1000, 600);
    book.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&book));
    auto* button = book.findChild<QAbstractButton*>("cmdFelica");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());

    bool posted = false;
    // Queued before the click because the click opens a modal window and does not return until
    // that closes. The steps run from the window's own event loop. A failed ASSERT leaves just
    // this lambda, so posted tells the outer test whether the end was reached.
    QTimer::singleShot(0, [&] {
        // The read window is up: wait for its list, then post.
        QWidget* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // Looked up again on each try, since there is no modal window at first. The null
                // test must come before the grid is searched for.
                dialog = QApplication::activeModalWidget();
                return dialog && dialog->findChild<FlexGrid*>("grdData")->Rows() == 4;
            },
            15000));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Felica読込み"));
        // The second row's insert is refused: nothing is posted and the list stays.
        kakei().Felica.PostFault = 2;
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("cmdEdit_0"), Qt::LeftButton);
        EXPECT_EQ(prompts, QStringList{felicamsg::postFailed()});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳"), 0);
        EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM フェリカ残高"), 0);
        // Drops the expected failure message, so that the check after the window closes sees only
        // what the second, successful posting said.
        prompts.clear();
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("cmdEdit_0"), Qt::LeftButton);
        posted = true;
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(posted);
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳 WHERE OrgFlg=3"), 3);
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM フェリカ残高"), 3);
    // The charges move cash onto the card, so the cash book shows them.
    EXPECT_TRUE(gridHas(book.grid(), QStringLiteral("SUICA/ICOCA ﾁｬｰｼﾞ")));
    // Their item column names the card kind they filled up.
    const int itemCol = book.FncColOf(SuitouCol::Himoku);
    bool named = false;
    // Stricter than gridHas(): it wants the exact text in the item column and skips the header
    // row.
    for (int r = 1; r < book.grid()->Rows(); ++r)
        named = named || book.grid()->TextMatrix(r, itemCol) == QStringLiteral("SUICA/ICOCA ﾁｬｰｼﾞ");
    EXPECT_TRUE(named);
}

TEST_F(FelicaCashBook, ThePassbookButtonOpensTheReadWindowModally)
{
    felica::SubRegisterFelica();
    SubFelicaLedgerJob();
    addAccount(1, QStringLiteral("スイカ"), 1, QString(),
               basFelicaKakei::FncFelicaHimokuTbl(basFelicaKakei::kTransport));
    int16_t accounts = 0;
    kakeibo::SubGetKouzaList(kakei().KouzaTbl, accounts, 0);
    useDump(railDump({rail(2005, 4, 11, 1840, 11), rail(2005, 4, 10, 2000, 10, 0, 0)}));
    frmSuitouK passbook;
    passbook.resize(1200, 600);
    passbook.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&passbook));
    // Title and row count are copied out while the window is up and checked after the click
    // returns, when the dialog may no longer exist.
    QString title;
    int listed = 0;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                dialog = QApplication::activeModalWidget();
                return dialog && dialog->findChild<FlexGrid*>("grdData")->Rows() == 3;
            },
            15000));
        title = dialog->windowTitle();
        listed = dialog->findChild<FlexGrid*>("grdData")->Rows() - 1;
        // Closing the window by its cancel button is also what lets the click on the passbook's
        // button return.
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("cmdEdit_1"), Qt::LeftButton);
    });
    QTest::mouseClick(passbook.findChild<QAbstractButton*>("cmdFelica"), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Felica読込み"));
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(count(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 出納帳"), 0)
        << "cancelling posts nothing";
}

TEST_F(FelicaCashBook, TheReaderButtonBelongsToTheMonthView)
{
    frmSuitouG book;
    book.resize(1000, 600);
    book.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&book));
    auto* button = book.findChild<QAbstractButton*>("cmdFelica");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    QTest::mouseClick(book.findChild<QAbstractButton*>("optKikan_1"), Qt::LeftButton);
    EXPECT_FALSE(button->isVisible()) << "the day view has no reader button";
    QTest::mouseClick(book.findChild<QAbstractButton*>("optKikan_0"), Qt::LeftButton);
    EXPECT_TRUE(button->isVisible());
}

// The option is turned on in the initial settings opened from the cash book's settings hub:
// when they close, the cash book offers the reader and the ledger has its FeliCa items.
TEST_F(FelicaCashBook, TurningTheOptionOnInTheInitialSettingsShowsTheReaderButton)
{
    felica::SubRegisterFelica();
    // Turned off before the cash book is created, so that the book starts without its reader
    // button and the later change can be seen.
    kakei().FelicaFlg = 0;
    // The factories let the cash book and the hub open these forms by name. They are held in named
    // variables because an unnamed temporary would be destroyed at the end of its own statement,
    // before the clicks.
    const common::WindowRegistry::Scoped hubForm(
        SuitouSetWindow::kFormName,
        [](QWidget* parent) -> QWidget* { return new frmSuitouSet(parent); });
    const common::WindowRegistry::Scoped settingsForm(
        QStringLiteral("frmSyokiSet"),
        [](QWidget* parent) -> QWidget* { return new frmSyokiSet(parent); });
    frmSuitouG book;
    book.resize(1000, 600);
    book.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&book));
    auto* button = book.findChild<QAbstractButton*>("cmdFelica");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isVisible());

    // Finds an open form by object name among the visible top-level windows. The clicks here
    // return while the forms are still open, so the test can go on in line, without the queued
    // steps a modal window needs.
    auto shown = [](const QString& name) -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    };
    QTest::mouseClick(book.findChild<QAbstractButton*>("imgToolIcon_2"), Qt::LeftButton);
    QWidget* hub = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (hub = shown("frmSuitouSet")) != nullptr; }, 5000));
    QTest::mouseClick(hub->findChild<QAbstractButton*>("btn_10"), Qt::LeftButton);
    QWidget* settings = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (settings = shown("frmSyokiSet")) != nullptr; }, 5000));
    auto* option = settings->findChild<QCheckBox*>("chkFelica");
    ASSERT_NE(option, nullptr);
    ASSERT_TRUE(option->isEnabled());
    // On its box, at the left end of the (wider) control.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    // The flag changes with the click on the box itself, before the settings are closed. The
    // reader button is looked for after the close, while the hub is still open.
    EXPECT_EQ(kakei().FelicaFlg, 1);
    QTest::mouseClick(settings->findChild<QAbstractButton*>("Btn_1"), Qt::LeftButton);

    EXPECT_TRUE(QTest::qWaitFor([&] { return button->isVisible(); }, 5000));
    EXPECT_EQ(count(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM フェリカ費目"), 7)
        << "the FeliCa items and their links were made";
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
    hub->close();
}

TEST_F(FelicaCashBook, WithoutTheTemplateTheCheckSaysSo)
{
    felica::SubRegisterFelica();
    // First the case that passes: with the template in place the check succeeds silently, so the
    // failure below can be put down to the removed file.
    EXPECT_TRUE(basMain::FncFelicaDataCheck());
    EXPECT_TRUE(prompts.isEmpty());
    QFile::remove(m_root + KakeiTemplates::kFolder + "Felica.mdb");
    EXPECT_FALSE(basMain::FncFelicaDataCheck());
    EXPECT_EQ(prompts, QStringList{felicamsg::noTemplate()});
    EXPECT_TRUE(prompts[0].startsWith(
        QStringLiteral("フェリカ機能を使用するために必要なデータが見つかりません。")));
}

TEST_F(FelicaCashBook, ANewDataYearGetsItsBalanceTable)
{
    felica::SubRegisterFelica();
    // Asks the database's own catalogue each time it is called, so it sees a table made between
    // two calls.
    auto exists = [&] {
        return count(kakei().DbKakeiData.get(),
                     "SELECT COUNT(*) FROM sqlite_master WHERE name='フェリカ残高'") == 1;
    };
    EXPECT_FALSE(exists());
    // The option is tried off first: once the table exists, a run with the option off could no
    // longer show that it creates nothing.
    kakei().FelicaFlg = 0;
    SubFelicaYearJob();
    EXPECT_FALSE(exists()) << "nothing while the option is off";
    kakei().FelicaFlg = 1;
    SubFelicaYearJob();
    EXPECT_TRUE(exists());
}

}  // namespace
}  // namespace homeledger
