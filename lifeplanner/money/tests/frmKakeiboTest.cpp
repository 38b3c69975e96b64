/*
 * Drives the household ledger windows the way a person would, and checks what they read from a
 * ledger and what reaches the life plan. The fixture builds a temporary data folder with Life.mdb,
 * a list of ledgers and one year file, and fills the shared life() state that leads the windows to
 * them, so that state must be set before a window is created. The money sheet, the rate dialog and
 * the savings list each open a ledger window of their own; there a ledger is chosen and its
 * password typed, and the amounts then clicked or copied go back to the opener. While a ledger
 * window is open its opener is disabled. Message boxes are answered by a hook that records their
 * prompts, and the tests take the prompts out as they check them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "common/db/PasswordHash.h"
#include "common/db/clsDBIO.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/data/KakeiTemplates.h"
#include "lifeplanner/data/LifeState.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/money/MoneyWindows.h"
#include "lifeplanner/money/basMoneyLedger.h"
#include "lifeplanner/money/frmCyochiku.h"
#include "lifeplanner/money/frmKakeibo.h"
#include "lifeplanner/money/frmKeisan.h"
#include "lifeplanner/money/frmMoney.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

using platform::flexgrid::FlexGrid;
namespace box = common::basModalShow;

// Two ledgers made from the household ledger's own templates: ledger 1 "我が家" with a password
// and its year 2009 totalled (3 income items, 25 expense items, 3 accounts), ledger 2 without a
// password and without totals.
class frmKakeiboTest : public ::testing::Test
{
protected:
    // The steps depend on each other: the paths in life() come first because the folders below are
    // taken from them, then Life.mdb, then the ledger files, and last the window registration and
    // the message box hook. A failed ASSERT ends SetUp, and gtest then skips the test body, so a
    // test can count on all of this being in place.
    void SetUp() override
    {
        resetLife();
        LifeState& s = life();
        s.DataRoot = platform::testing::makeTempFolder(QStringLiteral("moneyledger"));
        s.AppPath = s.DataRoot + QStringLiteral("app/");
        s.LifePath = QStringLiteral("life/");
        s.ComPath = QStringLiteral("com/");
        // This differs from the ledger's year 2009 on purpose of the lookups below: totals are
        // found only if the year comes from the ledger's own setting, because there is no year
        // file for 2026.
        s.ThisYear = 2026;
        // The temporary folder starts empty, so this must come before DbOpenWt: it is what puts
        // Life.mdb into the life folder.
        ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(s.DataRoot, s.LifeFolder()));
        s.Db = std::make_unique<common::clsDBIO>();
        ASSERT_TRUE(s.Db->DbOpenWt(s.LifeFolder(), QStringLiteral("Life.mdb")));
        ASSERT_TRUE(
            s.Db->DbInsert(QStringLiteral("L_家族"),
                           QStringLiteral("1, 1, '山田一郎', 1, 19700101, '本人', 2000, 0, 0")));

        QString error;
        const QString templates = platform::testing::makeTempFolder(QStringLiteral("ledgerdef"));
        ASSERT_TRUE(homeledger::KakeiTemplates::buildLedgerTemplates(templates, &error))
            << error.toStdString();
        // The templates are built in a folder of their own and copied from there, so the ledger
        // root holds just the files that the test puts in.
        const QString tmpl = templates + homeledger::KakeiTemplates::kFolder;
        root = s.DataRoot + QStringLiteral("kakeibo/");
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("Kakeibo1")));
        ASSERT_TRUE(
            QFile::copy(tmpl + QStringLiteral("Kakeibo.mdb"), root + QStringLiteral("Kakeibo.mdb")))
            << QDir(tmpl).entryList().join(QLatin1Char(' ')).toStdString() << " / "
            << QDir(root).entryList().join(QLatin1Char(' ')).toStdString();
        // The folder carries the ledger number and the file name the last two digits of the year,
        // so this becomes ledger 1, year 2009.
        ASSERT_TRUE(QFile::copy(tmpl + QStringLiteral("kakeidat.mdb"),
                                root + QStringLiteral("Kakeibo1/Kakei09.mdb")));
        // Names 2009 as the year in which ledger 1 has its data. Without this entry the lookup
        // falls back to the year the caller passes, and Kakei09.mdb would not be found.
        ASSERT_TRUE(platform::ini::writeString(root + QStringLiteral("Kakeibo1/Nendo.ini"),
                                               QStringLiteral("年度"), QStringLiteral("年度"),
                                               QStringLiteral("2009")));
        common::clsDBIO list;
        ASSERT_TRUE(list.DbOpenWt(root, QStringLiteral("Kakeibo.mdb")));
        // The template's own rows go first, so that the list holds exactly the two ledgers
        // inserted below.
        list.DbDelete(QStringLiteral("家計簿設定"), QString());
        ASSERT_TRUE(
            list.DbInsert(QStringLiteral("家計簿設定"),
                          QStringLiteral("1,1,'我が家',1,'%1'")
                              .arg(common::PasswordHash::FncHashPassword(QStringLiteral("ab12")))));
        ASSERT_TRUE(list.DbInsert(QStringLiteral("家計簿設定"), QStringLiteral("0,2,'実家',0,''")));
        // The file is closed before a window under test opens it for itself.
        list.DbClose();
        common::clsDBIO year;
        ASSERT_TRUE(
            year.DbOpenWt(root + QStringLiteral("Kakeibo1/"), QStringLiteral("Kakei09.mdb")));
        year.DbDelete(QStringLiteral("集計"), QString());
        // In these rows the second value picks the list (0 income, 1 expenses, 2 accounts) and the
        // third is the item number. Number 0 is a total and no item: if it were listed, its
        // 9999999 yen would turn up as the first income row, where the tests expect the 121000 of
        // item 1.
        ASSERT_TRUE(
            year.DbInsert(QStringLiteral("集計"), QStringLiteral("14,0,0,'合計',9999999,0,''")));
        // Yen amounts chosen for their conversion to the plan's unit of 10,000 yen: 121000 becomes
        // 13, 999 becomes 0, and an item of 0 yen is not copied at all. The second amount,
        // 1230500, becomes 123, so its last 500 yen do not raise the figure, while the odd 1000 in
        // 121000 does.
        const int income[] = {121000, 999, 0};
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(
                year.DbInsert(QStringLiteral("集計"), QStringLiteral("14,0,%1,'収入%1',%2,%3,''")
                                                          .arg(i + 1)
                                                          .arg(income[i])
                                                          .arg(1230500)));
        // arg() replaces both %1 with the same number, so item number and name agree. Item 25 is
        // 支出25 with 25 * 10000 = 250000 yen, which the plan shows as 25.
        for (int i = 1; i <= 25; ++i)
            ASSERT_TRUE(year.DbInsert(
                QStringLiteral("集計"),
                QStringLiteral("14,1,%1,'支出%1',%2,%3,''").arg(i).arg(i * 10000).arg(1234567)));
        // The account in the middle is empty, so a copy has to close the gap: 口座3 must land
        // directly below 口座1.
        const int balances[] = {1234567, 0, 5000};
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(year.DbInsert(
                QStringLiteral("集計"),
                QStringLiteral("14,2,%1,'口座%1',%2,0,'名義%1'").arg(i + 1).arg(balances[i])));
        year.DbClose();

        SubRegisterMoneyWindows();
        // The prompts are kept in boxes and each box gets the current value of answer. The lambda
        // holds this, so it must be removed before the fixture is gone.
        box::SetMsgBoxAnswerer([this](const box::MsgBoxRequest& r) {
            boxes.append(r.prompt);
            return answer;
        });
    }
    void TearDown() override
    {
        // The sheet goes first, while the answerer and life() are still there for anything its
        // destruction does. Deleting a null pointer is harmless, so tests without a sheet need no
        // check.
        delete sheet;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w)) w->close();
        // Closing a delete-on-close dialog merely posts its deletion, and processEvents() outside
        // a running event loop does not carry that out. Sending the deferred deletions here keeps
        // a dialog from living on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        box::SetMsgBoxAnswerer(nullptr);
        resetLife();
    }
    // Finds an open window by its class among the top-level widgets. Hidden ones are passed over,
    // so a null result also serves the tests as the sign that a dialog has closed.
    template <typename T>
    static T* shown()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    static void click(QWidget* window, const char* name)
    {
        // The ASSERT below leaves this helper and not the test that called it, so the failure is
        // recorded while the test itself goes on.
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Chooses the ledger, types the password and presses 表示.
    static void display(QWidget* window, const QString& ledger, const QString& password)
    {
        auto* combo = window->findChild<QComboBox*>(QStringLiteral("cboKakeiNm"));
        // findText gives -1 for an unknown name, which would leave the combo box without a
        // selection and the ledger window asking for a ledger.
        combo->setCurrentIndex(combo->findText(ledger));
        auto* pass = window->findChild<QLineEdit*>(QStringLiteral("txtPass"));
        // A test may call this several times on one window, so the former password is cleared;
        // otherwise the new keys would be added to it.
        pass->clear();
        QTest::keyClicks(pass, password);
        click(window, "cmdDspData");
    }
    static void clickRow(FlexGrid* grid, int row)
    {
        // Row 0 is the heading, so the first item is row 1. The rectangle is in viewport
        // coordinates, which is why the click goes to the viewport and not to the grid.
        const QRect rect = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
        QApplication::processEvents();
    }

    QString root;
    frmMoney* sheet = nullptr;
    QStringList boxes;
    int16_t answer = box::vbOK;
};

TEST_F(frmKakeiboTest, TheLedgerFilesAreFoundAsTheLedgerKeepsThem)
{
    // Without a folder setting the ledgers are looked for in kakeibo/ below the data root.
    EXPECT_EQ(basMoneyLedger::FncLedgerRoot(life().AppPath, life().DataRoot), root);
    EXPECT_EQ(basMoneyLedger::FncYearFileName(2009), QStringLiteral("Kakei09.mdb"));
    EXPECT_EQ(basMoneyLedger::FncYearFileName(2010), QStringLiteral("Kakei10.mdb"));
    EXPECT_EQ(basMoneyLedger::FncDataYear(root + QStringLiteral("Kakeibo1/"), 2026), 2009);
    // There is no Kakeibo2 folder and so no year setting, and the year passed in comes back.
    EXPECT_EQ(basMoneyLedger::FncDataYear(root + QStringLiteral("Kakeibo2/"), 2026), 2026);
    const auto list = basMoneyLedger::FncKakeiboList(root);
    ASSERT_EQ(list.size(), 2u);
    // A blank after the password does no harm, but the same letters in capitals are refused. A
    // ledger stored without a password opens whatever is typed.
    EXPECT_EQ(basMoneyLedger::FncAccess(&list[0], QStringLiteral("ab12 ")),
              basMoneyLedger::Access::Open);
    EXPECT_EQ(basMoneyLedger::FncAccess(&list[0], QStringLiteral("AB12")),
              basMoneyLedger::Access::WrongPassword);
    EXPECT_EQ(basMoneyLedger::FncAccess(&list[1], QStringLiteral("xx")),
              basMoneyLedger::Access::Open);
    // The year passed is 2026, yet all 25 expense items come back: the year setting of the ledger
    // wins and Kakei09.mdb is read.
    EXPECT_EQ(basMoneyLedger::FncYearTotals(root, 1, 2026, 1).size(), 25u);
    // A folder setting of the household ledger moves the ledgers.
    ASSERT_TRUE(platform::ini::writeString(life().AppPath + QStringLiteral("DirName.ini"),
                                           QStringLiteral("DirName"), QStringLiteral("kakeiPath"),
                                           QStringLiteral("kake")));
    EXPECT_EQ(basMoneyLedger::FncLedgerRoot(life().AppPath, life().DataRoot),
              life().DataRoot + QStringLiteral("kake/"));
    // One that leads out of the data root is not taken.
    ASSERT_TRUE(platform::ini::writeString(life().AppPath + QStringLiteral("DirName.ini"),
                                           QStringLiteral("DirName"), QStringLiteral("kakeiPath"),
                                           QStringLiteral("..\\..\\victim")));
    EXPECT_EQ(basMoneyLedger::FncLedgerRoot(life().AppPath, life().DataRoot), root);
}

TEST_F(frmKakeiboTest, AWrongPasswordShowsNothingAndTheCopyStaysOff)
{
    sheet = common::WindowRegistry::CreateAs<frmMoney>(frmMoney::kFormName);
    ASSERT_NE(sheet, nullptr);
    sheet->show();
    QTest::mouseClick(sheet->findChild<QToolButton*>(QStringLiteral("imgKakeibo")), Qt::LeftButton);
    auto* ledger = shown<frmKakeibo2>();
    ASSERT_NE(ledger, nullptr);
    EXPECT_FALSE(sheet->isEnabled());
    auto* copy = ledger->findChild<QPushButton*>(QStringLiteral("cmdCopy"));
    click(ledger, "cmdDspData");
    // takeLast() removes the prompt it checks. That is what makes the isEmpty() check near the end
    // of this test mean that no further message came up.
    EXPECT_EQ(boxes.takeLast(), basMoneyLedger::kChooseLedger);
    display(ledger, QStringLiteral("我が家"), QStringLiteral("ab13"));
    EXPECT_EQ(boxes.takeLast(), basMoneyLedger::kWrongPassword);
    EXPECT_FALSE(copy->isEnabled());
    display(ledger, QStringLiteral("我が家"), QStringLiteral("ab12"));
    EXPECT_TRUE(copy->isEnabled());
    // A refused display empties the lists and leaves nothing to copy.
    display(ledger, QStringLiteral("我が家"), QStringLiteral("zz99"));
    EXPECT_EQ(boxes.takeLast(), basMoneyLedger::kWrongPassword);
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_EQ(ledger->findChild<FlexGrid*>(QStringLiteral("grdKakeibo1"))->TextMatrix(1, 0),
              QString());
    // A ledger without totals shows nothing and copies nothing.
    display(ledger, QStringLiteral("実家"), QString());
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('|')).toStdString();
    click(ledger, "cmdClose");
    EXPECT_TRUE(sheet->isEnabled());
}

TEST_F(frmKakeiboTest, TwentyFiveItemsAreListedAndCopiedIntoThePlan)
{
    sheet = common::WindowRegistry::CreateAs<frmMoney>(frmMoney::kFormName);
    ASSERT_NE(sheet, nullptr);
    sheet->show();
    QTest::mouseClick(sheet->findChild<QToolButton*>(QStringLiteral("imgKakeibo")), Qt::LeftButton);
    auto* ledger = shown<frmKakeibo2>();
    ASSERT_NE(ledger, nullptr);
    QFile yearFile(root + QStringLiteral("Kakeibo1/Kakei09.mdb"));
    ASSERT_TRUE(yearFile.open(QIODevice::ReadOnly));
    // The bytes are taken before the ledger is displayed, so the comparison at the end covers the
    // reading of the totals as well as the copy.
    const QByteArray before = yearFile.readAll();
    yearFile.close();
    display(ledger, QStringLiteral("我が家"), QStringLiteral("ab12"));
    auto* expenses = ledger->findChild<FlexGrid*>(QStringLiteral("grdKakeibo1"));
    EXPECT_EQ(expenses->TextMatrix(25, 0), QStringLiteral("支出25"));
    EXPECT_EQ(expenses->TextMatrix(1, 2), QStringLiteral("1,234,567"));
    // The actual amounts: the income item of 0 yen is not copied.
    ledger->findChild<QRadioButton*>(QStringLiteral("optKind1"))->click();
    click(ledger, "cmdCopy");
    EXPECT_EQ(boxes.takeLast(), QStringLiteral("全てのデータを置き換えます。よろしいですか？"));
    const basMoney::MoneyPlan& plan = sheet->plan();
    // 121000 yen becomes 13 in the first year. The second item's 999 yen becomes 0 but is still
    // copied, up to the last of the 80 years (index 79), because only an amount of exactly 0 yen
    // is left out.
    EXPECT_EQ(plan.block(1).rows[0].amounts[0], QStringLiteral("13"));
    EXPECT_EQ(plan.block(1).rows[1].amounts[79], QStringLiteral("0"));
    EXPECT_TRUE(plan.block(1).rows[2].name.isEmpty());
    // The first six expense rows of the plan are fixed, so copied items start at index 6 and the
    // 25th lands at 6 + 24 = 30.
    EXPECT_EQ(plan.block(3).rows[6 + 24].name, QStringLiteral("支出25"));
    EXPECT_EQ(plan.block(3).rows[6 + 24].amounts[0], QStringLiteral("25"));
    // The copy is already in the database at this point, without the sheet being closed: 25
    // expense items and the two income items that are not 0 yen.
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_マネー"), QStringLiteral("KoumokuKubun = 3")),
              25);
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_マネー"), QStringLiteral("KoumokuKubun = 1")),
              2);
    // Nothing was written to the ledger.
    ASSERT_TRUE(yearFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(yearFile.readAll(), before);
}

TEST_F(frmKakeiboTest, AnItemClickedSendsItsAmountToTheRateDialog)
{
    auto* keisan = common::WindowRegistry::CreateAs<frmKeisan>(frmKeisan::kFormName);
    ASSERT_NE(keisan, nullptr);
    // This dialog is not held in sheet, so TearDown does not delete it by name; it has to free
    // itself when it is closed.
    keisan->setAttribute(Qt::WA_DeleteOnClose);
    // Block 1 is income. The ledger window opened from here therefore leaves its expense grid
    // disabled.
    keisan->setCurGrid(1);
    keisan->setPlanStartYear(2000);
    keisan->show();
    click(keisan, "cmdKakeibo");
    auto* ledger = shown<frmKakeibo1>();
    ASSERT_NE(ledger, nullptr);
    EXPECT_FALSE(keisan->isEnabled());
    display(ledger, QStringLiteral("我が家"), QStringLiteral("ab12"));
    auto* income = ledger->findChild<FlexGrid*>(QStringLiteral("grdKakeibo0"));
    EXPECT_FALSE(ledger->findChild<FlexGrid*>(QStringLiteral("grdKakeibo1"))->isEnabled());
    auto* base = keisan->findChild<QLineEdit*>(QStringLiteral("txtKingaku"));
    // Kind 1 takes the first stored amount and kind 0 the second: row 1 gives 13 from 121000 and
    // then 123 from 1230500, and row 2 gives 0 from 999.
    const struct
    {
        int row;
        int kind;
        const char* amount;
    } cases[] = {{1, 1, "13"}, {2, 1, "0"}, {1, 0, "123"}};
    for (const auto& c : cases) {
        ledger->findChild<QRadioButton*>(QStringLiteral("optKind%1").arg(c.kind))->click();
        clickRow(income, c.row);
        EXPECT_EQ(base->text(), QString::fromLatin1(c.amount)) << c.row << "," << c.kind;
    }
    click(ledger, "cmdClose");
    EXPECT_TRUE(keisan->isEnabled());
    keisan->close();
}

// While the ledger data is open the rate dialog cannot be closed by its close box; once the
// ledger is closed it can, and the amount has the focus again.
TEST_F(frmKakeiboTest, TheRateDialogKeepsOpenWhileItsLedgerDataIsOpen)
{
    // The row must be stored before the sheet is opened. As it already has a name, a click on it
    // leads straight to the rate dialog and not to the list of item names.
    ASSERT_TRUE(life().Db->DbInsert(QStringLiteral("L_マネー"), QStringLiteral("1,1,1,'給与',0")));
    sheet = common::WindowRegistry::CreateAs<frmMoney>(frmMoney::kFormName);
    ASSERT_NE(sheet, nullptr);
    sheet->resize(1100, 750);
    sheet->show();
    QApplication::processEvents();
    // A click on the name of the named income row opens the rate dialog for it.
    auto* income = sheet->findChild<FlexGrid*>(QStringLiteral("grdMoney1"));
    ASSERT_NE(income, nullptr);
    const auto clickName = [income] {
        income->setFocus();
        income->ShowCell(0, 0);
        QApplication::processEvents();
        QTest::mouseClick(income->viewport(), Qt::LeftButton, {},
                          income->visualRect(income->model()->index(0, 0)).center());
        QApplication::processEvents();
    };
    clickName();
    auto* keisan = shown<frmKeisan>();
    ASSERT_NE(keisan, nullptr);
    // A window that is not yet on the screen cannot take the focus, and the focus is checked
    // further down.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(keisan));
    click(keisan, "cmdKakeibo");
    auto* ledger = shown<frmKakeibo1>();
    ASSERT_NE(ledger, nullptr);
    // The signal tells a close that was carried out from one that was refused: it stays at 0 after
    // the first close() and is 1 after the second.
    QSignalSpy unloaded(keisan, &frmKeisan::ULoadForm);
    keisan->close();
    QApplication::processEvents();
    EXPECT_TRUE(keisan->isVisible());
    EXPECT_EQ(unloaded.count(), 0);
    EXPECT_EQ(shown<frmKakeibo1>(), ledger);
    click(ledger, "cmdClose");
    ASSERT_TRUE(keisan->isEnabled());
    // Back from the ledger data the family types on in the amount.
    auto* amount = keisan->findChild<QLineEdit*>(QStringLiteral("txtKingaku"));
    // Focus changes arrive by events, so the check waits up to two seconds and does not ask just
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return amount->hasFocus(); }, 2000));
    keisan->close();
    QApplication::processEvents();
    EXPECT_EQ(unloaded.count(), 1);
    EXPECT_EQ(shown<frmKeisan>(), nullptr);
    EXPECT_TRUE(sheet->isEnabled());

    // The money sheet closing takes both with it.
    clickName();
    // The first dialog has closed, so its pointer must not be used again and the new one is looked
    // up.
    keisan = shown<frmKeisan>();
    ASSERT_NE(keisan, nullptr);
    click(keisan, "cmdKakeibo");
    ASSERT_NE(shown<frmKakeibo1>(), nullptr);
    sheet->close();
    QApplication::processEvents();
    EXPECT_EQ(shown<frmKeisan>(), nullptr);
    EXPECT_EQ(shown<frmKakeibo1>(), nullptr);
}

TEST_F(frmKakeiboTest, TheLedgersAccountsFillTheSavingsList)
{
    auto* list = common::WindowRegistry::CreateAs<frmCyochiku>(frmCyochiku::kFormName);
    ASSERT_NE(list, nullptr);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setKojinCd(1);
    list->show();
    click(list, "cmdKakeibo");
    auto* ledger = shown<frmKakeibo3>();
    ASSERT_NE(ledger, nullptr);
    auto* accounts = ledger->findChild<FlexGrid*>(QStringLiteral("grdKakeibo"));
    // Thirteen rows are the heading and twelve lines. Three accounts do not change that, as the
    // second check after the display shows.
    EXPECT_EQ(accounts->Rows(), 13);
    EXPECT_EQ(accounts->Cols(), 3);
    const int widths[3] = {1700, 1700, 1100};
    for (int c = 0; c < 3; ++c) EXPECT_EQ(accounts->ColWidth(c), widths[c]) << c;
    display(ledger, QStringLiteral("我が家"), QStringLiteral("ab12"));
    EXPECT_EQ(accounts->Rows(), 13);
    click(ledger, "cmdCopy");
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdFirstSave"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("口座1"));
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("名義1"));
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("口座3"));
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("5,000"));
    // 1234567 + 5000 = 1239567 yen. This total stays in yen, unlike the amounts that go into the
    // plan.
    EXPECT_EQ(list->FirstSaveTotal(), 1239567);
    click(ledger, "cmdClose");
    click(list, "cmdClose");
    // Closing the savings list is what stores its lines: two, since the account with 0 yen was
    // never copied.
    EXPECT_EQ(life().Db->GetRcCount(QStringLiteral("L_貯蓄"), QStringLiteral("KojinCd = 1")), 2);
}

TEST_F(frmKakeiboTest, AccountsBeyondTheTwelveRowsGrowTheListAndAreAllCopied)
{
    common::clsDBIO year;
    ASSERT_TRUE(year.DbOpenWt(root + QStringLiteral("Kakeibo1/"), QStringLiteral("Kakei09.mdb")));
    // With the three accounts of the fixture this makes fifteen, so the ledger window needs 15 + 1
    // = 16 rows with its heading. The rows are written before any window opens the year file.
    for (int i = 4; i <= 15; ++i)
        ASSERT_TRUE(
            year.DbInsert(QStringLiteral("集計"),
                          QStringLiteral("14,2,%1,'口座%1',%2,0,'名義%1'").arg(i).arg(i * 1000)));
    year.DbClose();
    auto* list = common::WindowRegistry::CreateAs<frmCyochiku>(frmCyochiku::kFormName);
    ASSERT_NE(list, nullptr);
    list->setAttribute(Qt::WA_DeleteOnClose);
    list->setKojinCd(1);
    list->show();
    click(list, "cmdKakeibo");
    auto* ledger = shown<frmKakeibo3>();
    ASSERT_NE(ledger, nullptr);
    display(ledger, QStringLiteral("我が家"), QStringLiteral("ab12"));
    auto* accounts = ledger->findChild<FlexGrid*>(QStringLiteral("grdKakeibo"));
    EXPECT_EQ(accounts->Rows(), 16);
    EXPECT_EQ(accounts->TextMatrix(15, 0), QStringLiteral("口座15"));
    EXPECT_EQ(accounts->TextMatrix(15, 2), QStringLiteral("15,000"));
    click(ledger, "cmdCopy");
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grdFirstSave"));
    // The account of 0 yen is left out: fourteen rows, the last one the fifteenth account.
    EXPECT_EQ(grid->TextMatrix(14, 1), QStringLiteral("口座15"));
    EXPECT_EQ(grid->TextMatrix(14, 0), QStringLiteral("名義15"));
    EXPECT_EQ(grid->TextMatrix(15, 1), QString());
    click(ledger, "cmdClose");
    list->close();
}

}  // namespace
}  // namespace lifeplanner
