// The automatic entries, the calculator settings and the column order as the cash book and
// its settings window open them, and the printed list of automatic entries.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <memory>
#include <tuple>

#include "common/print/PrintState.h"
#include "common/ui/Drafts.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/cTani.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/EntryAidsMessages.h"
#include "homeledger/entryaids/JidouDrafts.h"
#include "homeledger/entryaids/frmJidou.h"
#include "homeledger/entryaids/frmSuitouSet.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/LedgerDrafts.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

// Looks only at visible top-level windows, so one that is loaded but hidden counts as not shown.
// The QPointer turns null when the window is deleted, which lets a test check later that a close
// really destroyed it.
QPointer<QWidget> shown(const char* form)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(form) && w->isVisible()) return w;
    return nullptr;
}

// A missing button ends only this helper: the fatal failure is recorded, but the calling test runs
// on. The press is a real mouse event, so a disabled button does not react to it.
void click(QWidget* w, const char* name)
{
    auto* b = w->findChild<QPushButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Chooses by the item's data, not its row. Setting the index in code does not emit activated,
// which Qt keeps for choices made by the user, so the signal is emitted by hand to run the
// window's handler.
void choose(QWidget* w, const char* combo, int data)
{
    auto* c = w->findChild<QComboBox*>(combo);
    c->setCurrentIndex(c->findData(data));
    Q_EMIT c->activated(c->currentIndex());
}

// Plays the item picker's part: sends the notice that a choice in frmHimoku would send, with the
// type in the flag and the item's code and first level, so a test needs no clicks in the picker
// itself.
void pickItem(uint8_t type, int32_t code, int32_t level1)
{
    int16_t syori = 0, flag = type, pack = 0, days = 0;
    QString name = kakeibo::FncGetHimokuNm(type, code);
    QString unit;
    int32_t c0 = code, c1 = level1, c2 = 0;
    CHimoku().Notify(QStringLiteral("frmHimoku"), syori, name, flag, c0, c1, c2, unit, pack, days);
}

// Gives each test a ledger with no automatic entries and no cash book rows. Message boxes never
// wait for a user: their texts collect in prompts, where a test can check which ones came or that
// none did.
class AidsOpeners : public ledgertest::LedgerTest
{
protected:
    // The base set-up comes first because the lines after it use the databases and the folder it
    // prepares. The item code is looked up instead of fixed: the lowest first-level code of type 1
    // in the ledger's own table.
    void SetUp() override
    {
        LedgerTest::SetUp();
        cashtest::SetCalendarYear2005();
        kakei().SuitouIniPath = m_root + "/suitou.ini";
        SubRegisterProgramWindows();
        // Every message box is answered with OK at once. Without an answerer a box could hold the
        // test in its own event loop.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
        exec(kakei().DbKakeiset.get(), "DELETE FROM 自動記入");
        exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
        expense = scalar(kakei().DbKakeiset.get(),
                         "SELECT MIN(HmkSeqCd) FROM 費目 WHERE HmkType=1 AND HmkLevel=1")
                      .toInt();
    }
    // The print target may still point at a Printer local to the test body, which is gone by now,
    // and the answerer holds this fixture's address. Both are cleared before the base tears down.
    void TearDown() override
    {
        common::PrnTarget = nullptr;
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    // Stores one automatic entry under number n. The third value runs from 1 to 28 and starts
    // again: n = 1 gives 2, n = 28 gives 1, n = 48 gives 21. Bank 0 is cash.
    void entry(int n, int32_t price, int16_t bank = 0)
    {
        exec(kakei().DbKakeiset.get(),
             QStringLiteral("INSERT INTO 自動記入 VALUES(%1,0,%2,4,0,1,%3,%4,0,2,'kg',%5,0,'')")
                 .arg(n)
                 .arg(n % 28 + 1)
                 .arg(expense)
                 .arg(bank)
                 .arg(price));
    }
    // Trimmed because the name is compared with printed words and draft titles, where padding
    // would not match.
    QString itemName() const { return kakeibo::FncGetHimokuNm(1, expense).trimmed(); }
    QStringList prompts;
    int32_t expense = 0;
};

TEST_F(AidsOpeners, TheEntryListPrintsFortySevenAPage)
{
    // Account 41 exists so that entry 3 has a name to print in the account column.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 口座 (BankCd, BankNm, BankType) VALUES(41,"
         "'みなと銀行',0)");
    // One entry more than a page holds. Amounts are n times 1,000, so 47,000 marks the last row of
    // page one and 48,000 the first of page two. Entry 2 has a zero amount and entry 3 a bank
    // account, for the checks further down.
    for (int n = 1; n <= 48; ++n) entry(n, n == 2 ? 0 : n * 1000, n == 3 ? 41 : 0);
    kakei().KakeiNm = QStringLiteral("わが家の家計簿");
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    ASSERT_NE(w, nullptr);
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "jidou-list.pdf";
    // A file left by an earlier run would otherwise be read as this run's output.
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    common::PrnTarget = &printer;
    // Starts at -1, so a call that never reaches PRStart cannot pass for the 0 that means printed.
    int printed = -1;
    // PRStart is called by name because the registry hands back a plain QWidget. It returns 0
    // after printing and 1 when there is nothing to print.
    QMetaObject::invokeMethod(w, "PRStart", Q_RETURN_ARG(int, printed), Q_ARG(int, 0));
    EXPECT_EQ(printed, 0);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_NE(doc.find("自動記入一覧", 0), nullptr);
    EXPECT_NE(doc.find("自動記入一覧", 1), nullptr);
    // Every page names the ledger at its top left, above the table.
    for (int p : {0, 1}) {
        const pdftext::Word* name = doc.find("わが家の家計簿", p);
        const pdftext::Word* head = doc.find("口座名", p);
        ASSERT_NE(name, nullptr) << p;
        ASSERT_NE(head, nullptr) << p;
        // Positions grow downwards and to the right, so a smaller y is higher on the page and a
        // smaller x further left.
        EXPECT_LT(name->yMax, head->yMin) << p;
        EXPECT_LT(name->xMin, doc.find("自動記入一覧", p)->xMin) << p;
    }
    EXPECT_NE(doc.find("47,000円", 0), nullptr);
    EXPECT_EQ(doc.find("48,000円", 0), nullptr);
    ASSERT_NE(doc.find("48,000円", 1), nullptr);
    const pdftext::Word* page = doc.find("Page", 1);
    ASSERT_NE(page, nullptr);
    // The page number follows "Page :" on its line.
    QString after;
    // Words within one unit of the height of "Page" and to its right belong to its line. They are
    // joined because the colon and the number may be separate words in the PDF. Page index 1 is
    // the second page, hence ":2".
    for (const pdftext::Word& word : doc.words)
        if (word.page == 1 && std::abs(word.yMin - page->yMin) < 1 && word.xMin > page->xMax)
            after += word.text;
    EXPECT_EQ(after, QStringLiteral(":2"));
    // A zero amount prints the yen sign alone; the account column names the account.
    EXPECT_NE(doc.find("円", 0), nullptr);
    EXPECT_NE(doc.find("みなと銀行", 0), nullptr);
    EXPECT_NE(doc.find("kg", 0), nullptr);
    // The QPointer only watches the window and does not own it, so the test deletes it.
    delete w.data();
}

// The fixture has already emptied the entry table, so the window opens with no rows. PRStart then
// returns 1, shows exactly one message and creates no file.
TEST_F(AidsOpeners, PrintingWithoutEntriesSaysSoAndPrintsNothing)
{
    std::unique_ptr<QWidget> w(common::WindowRegistry::Create("frmJidou"));
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "jidou-list-empty.pdf";
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    common::PrnTarget = &printer;
    int printed = -1;
    QMetaObject::invokeMethod(w.get(), "PRStart", Q_RETURN_ARG(int, printed), Q_ARG(int, 0));
    EXPECT_EQ(printed, 1);
    EXPECT_EQ(prompts, QStringList{entrymsg::kJidouNoPrintData});
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(AidsOpeners, ThePrintButtonPrintsThroughTheSharedDialog)
{
    // The single entry has a zero amount, so the yen sign looked for in the PDF comes from its
    // row.
    entry(1, 0);
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    w->show();
    const QString pdf = platform::testing::artifactFolder() + "jidou-list-dialog.pdf";
    QFile::remove(pdf);
    // The dialog prints on the system printer, not on the print target that the direct PRStart
    // tests set, so the output file is set there.
    platform::printer::systemPrinter().setOutputPdf(pdf);
    click(w, "btnPrint");
    QPointer<QWidget> dialog = shown("frmPRSELECT");
    ASSERT_FALSE(dialog.isNull());
    // The dialog is modeless: the click returns while it is open, and the window beneath is held
    // back by being disabled.
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    // Waits for content as well as existence, because the file can appear before anything has been
    // written to it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdf) && QFile(pdf).size() > 0; }, 5000));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find("自動記入一覧"), nullptr);
    EXPECT_NE(doc.find("円"), nullptr);
    // The dialog may have gone by itself after printing; the QPointer is then null and there is
    // nothing to close.
    if (dialog) dialog->close();
    // Windows deleted through deleteLater go only when an event loop handles the request. The test
    // body runs outside one, so it delivers those events itself before checking what the deletion
    // brings about.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w->isEnabled());
    delete w.data();
}

// 自動記入設定(&J): modeless over the disabled main window; an entry registered there shows
// in the cash book when the window closes.
TEST_F(AidsOpeners, TheCashBooksMenuOpensTheAutomaticEntries)
{
    frmMain main;
    // Other code finds the main window through this global. It is set back to null at the end of
    // the test, before the local main window is destroyed.
    MainForm() = &main;
    main.show();
    main.BtnMenuClick(0);
    QWidget* book = main.tabWindow(0);
    ASSERT_NE(book, nullptr);
    ASSERT_EQ(book->objectName(), QStringLiteral("frmSuitouG"));
    auto* item = book->findChild<QAction*>("mnuToolItem_3");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("自動記入設定(&J)"));
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QPointer<QWidget> w = shown("frmJidou");
    ASSERT_FALSE(w.isNull());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(w->isEnabled());
    // The click starts the item choice in the window, and pickItem then answers as the picker
    // would.
    click(w, "lblHimoku2");
    pickItem(1, expense, 1);
    choose(w, "cmb_0", 20);
    QTest::keyClicks(w->findChild<QLineEdit*>("txtKingaku"), "4321");
    // btn_2 registers the entry and btn_3 closes the window. The check between them catches a
    // registration turned down with a message, which would otherwise show only as a missing row.
    click(w, "btn_2");
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(' ').toStdString();
    click(w, "btn_3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(main.isEnabled());
    auto* cash = static_cast<frmSuitouG*>(book);
    bool found = false;
    // Rows are counted from 1 up to and including SuitouCnt.
    for (int16_t i = 1; i <= cash->book().SuitouCnt; ++i) {
        const SuitouRecord& r = cash->book().SuitouTbl[size_t(i)];
        // The amount and the date must match in the same row: 4321 as typed, and 20 April 2005,
        // whose day is the 20 chosen in cmb_0.
        if (r.Price == 4321 && r.SuitouDate == 20050420) found = true;
    }
    EXPECT_TRUE(found);
    int16_t cancel = 0;
    main.FrmUnLoad(cancel);
    MainForm() = nullptr;
}

// 電卓設定(&C) and 項目並替設定(&N) open their windows modally, given the cash book.
TEST_F(AidsOpeners, TheCashBooksMenuOpensCalculatorSettingsAndColumnOrder)
{
    std::unique_ptr<QWidget> book(common::WindowRegistry::Create("frmSuitouG"));
    book->show();
    for (auto [action, form, caption] :
         {std::tuple{"mnuToolItem_7", "frmNumpadSet", "電卓設定(&C)"},
          std::tuple{"mnuToolItem_10", "frmListSet", "項目並替設定(&N)"}}) {
        auto* item = book->findChild<QAction*>(action);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(caption));
        ASSERT_TRUE(item->isEnabled());
        QObject* given = nullptr;
        bool modal = false;
        // Triggering the action blocks in the dialog's own event loop until it closes, so the
        // inspection is queued first and runs inside that loop. The form name is copied into the
        // lambda because C++17 does not let a structured binding be captured directly.
        QTimer::singleShot(0, [&given, &modal, f = form] {
            QPointer<QWidget> d = shown(f);
            // With no dialog found, modal stays false and given stays null, so the checks after
            // the trigger fail.
            if (!d) return;
            modal = QApplication::activeModalWidget() == d;
            // Read before closing, while the dialog still exists. It must be the very cash book
            // whose menu was used.
            given = d->property("SetForm").value<QObject*>();
            d->close();
        });
        item->trigger();
        EXPECT_TRUE(modal) << form;
        EXPECT_EQ(given, book.get()) << form;
    }
}

// 保存モード設定(&S) and 消費期限設定(&P) open the save-mode and use-by-file dialogs modally over
// the cash book, as the installed ledger registers them.
TEST_F(AidsOpeners, TheCashBooksMenuOpensSaveModeAndUseBySettings)
{
    std::unique_ptr<QWidget> book(common::WindowRegistry::Create("frmSuitouG"));
    book->show();
    for (auto [action, form, caption] :
         {std::tuple{"mnuToolItem_8", "frmHozonMode", "保存モード設定(&S)"},
          std::tuple{"mnuToolItem_11", "frmPullDateSet", "消費期限設定(&P)"}}) {
        auto* item = book->findChild<QAction*>(action);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QString::fromUtf8(caption));
        ASSERT_TRUE(item->isEnabled());
        // Kept apart from modal, so a failure tells a dialog that never opened from one that
        // opened without being modal.
        bool opened = false;
        bool modal = false;
        QTimer::singleShot(0, [&opened, &modal, f = form] {
            QPointer<QWidget> d = shown(f);
            if (!d) return;
            opened = true;
            modal = QApplication::activeModalWidget() == d;
            d->close();
        });
        item->trigger();
        EXPECT_TRUE(opened) << form;
        EXPECT_TRUE(modal) << form;
    }
}

// The settings window's 自動記入 hands the window to the cash book, which reads its rows
// again when an entry was stored.
TEST_F(AidsOpeners, TheSettingsWindowHandsTheAutomaticEntriesToTheCashBook)
{
    std::unique_ptr<QWidget> book(common::WindowRegistry::Create("frmSuitouG"));
    book->show();
    QPointer<QWidget> hub = common::WindowRegistry::Create("frmSuitouSet", book.get());
    ASSERT_FALSE(hub.isNull());
    // The settings window learns its cash book through SetForm. Without it there would be no book
    // to pass the entry window on to.
    static_cast<frmSuitouSet*>(hub.data())->SetForm(book.get());
    hub->show();
    click(hub, "btn_3");
    QPointer<QWidget> w = hub->findChild<QWidget*>("frmJidou");
    ASSERT_FALSE(w.isNull());
    // The entry window is a child of the settings window, but the cash book holds it in its
    // jidouForm property. That link is what lets the book read its rows again when the window
    // goes.
    EXPECT_EQ(book->property("jidouForm").value<QObject*>(), w.data());
    EXPECT_FALSE(hub->isEnabled());
    click(w, "lblHimoku2");
    pickItem(1, expense, 1);
    choose(w, "cmb_0", 20);
    QTest::keyClicks(w->findChild<QLineEdit*>("txtKingaku"), "777");
    click(w, "btn_2");
    click(w, "btn_3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(hub->isEnabled());
    bool found = false;
    // Looked up only after the entry window is gone, since the book reads its rows again on that
    // close.
    SuitouBook& rows = static_cast<frmSuitouG*>(book.get())->book();
    for (int16_t i = 1; i <= rows.SuitouCnt; ++i)
        if (rows.SuitouTbl[size_t(i)].Price == 777) found = true;
    EXPECT_TRUE(found);
    // The phrase editor is handed over the same way.
    click(hub, "btn_4");
    QPointer<QWidget> phrases = hub->findChild<QWidget*>("frmBikouSet");
    ASSERT_FALSE(phrases.isNull());
    EXPECT_EQ(book->property("bikouSetForm").value<QObject*>(), phrases.data());
    phrases->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    hub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The unit and account editors' news reach the open window's lists.
TEST_F(AidsOpeners, UnitAndAccountNewsReachTheLists)
{
    // Made directly, not through the registry, because the test calls the notify methods of
    // frmJidou itself.
    std::unique_ptr<frmJidou> w(new frmJidou);
    auto* units = w->findChild<QComboBox*>("cmbTani");
    const int before = units->count();
    QString name = QStringLiteral("ダース");
    // The last argument says what happened to the unit: 2 added, 0 chosen, 3 renamed, 1 removed.
    // The test goes through them in that order with the same code, 77.
    int16_t code = 77, syori = 2;
    w->TaniNotify(name, code, syori);
    ASSERT_EQ(units->count(), before + 1);
    // The new unit goes in just before the edit row, which stays last. With 5 rows before, the
    // unit lands at index 4 and "<<編集>>" moves to 5.
    EXPECT_EQ(units->itemText(before - 1), name);
    EXPECT_EQ(units->itemData(before - 1).toInt(), 77);
    EXPECT_EQ(units->itemText(before), QStringLiteral("<<編集>>"));
    syori = 0;
    w->TaniNotify(name, code, syori);
    EXPECT_EQ(units->currentText(), name);
    // The blanks around the new name check that the list shows it trimmed. The row is found by its
    // code, since the name has changed.
    name = QStringLiteral(" 打 ");
    syori = 3;
    w->TaniNotify(name, code, syori);
    EXPECT_EQ(units->itemText(before - 1), QStringLiteral("打"));
    syori = 1;
    w->TaniNotify(name, code, syori);
    EXPECT_EQ(units->count(), before);

    auto* accounts = w->findChild<QComboBox*>("cboKouza");
    const int listed = accounts->count();
    KouzaListRec bank;
    bank.BankCd = 9;
    bank.BankNm = QStringLiteral("やまびこ銀行");
    // The account is put into the shared table first, as the window fills its list from there.
    // Notice 2 alone leaves the list as it was; notice 4, sent when the editor closes, brings the
    // new account in.
    kakei().KouzaTbl.push_back(bank);
    QString message;
    int16_t kcode = 9, opt = 0;
    syori = 2;
    w->KouzaNotify(message, kcode, syori, opt);
    EXPECT_EQ(accounts->count(), listed);  // nothing until the editor closes
    syori = 4;
    w->KouzaNotify(message, kcode, syori, opt);
    EXPECT_EQ(accounts->count(), listed + 1);
    EXPECT_NE(accounts->findData(9), -1);
    EXPECT_EQ(accounts->currentIndex(), 0);  // cash stays chosen
}

// A transfer's accounts come from the transfer window; both legs are registered.
TEST_F(AidsOpeners, ATransferTakesItsAccountsFromTheTransferWindow)
{
    auto* set = kakei().DbKakeiset.get();
    exec(set, "DELETE FROM 口座");
    exec(set, "INSERT INTO 口座 VALUES(1,0,'普通預金','','','',0,'',0,1)");
    exec(set, "INSERT INTO 口座 VALUES(2,0,'貯蓄預金','','','',0,'',0,2)");
    // The accounts stand both in the database and in the shared list in memory, so the two are set
    // to the same pair, codes 1 and 2.
    kakei().KouzaTbl = {KouzaListRec{0, "普通預金", 1, 0, 0, ""},
                        KouzaListRec{0, "貯蓄預金", 2, 0, 0, ""}};
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    w->show();
    click(w, "lblHimoku2");
    // Type 2 with code 5 is a transfer item, so lblKouza appears for choosing the two accounts.
    pickItem(2, 5, 5);
    auto* label = w->findChild<QPushButton*>("lblKouza");
    ASSERT_TRUE(label->isVisibleTo(w));
    // Queued before the click because the transfer window is modal: the lambda chooses account 1
    // in the first list and 2 in the second, then confirms, and only then does the click return.
    QTimer::singleShot(0, [] {
        QWidget* d = QApplication::activeModalWidget();
        if (!d || d->objectName() != QLatin1String("frmKouzaHurikae")) return;
        for (auto [name, bank] : {std::pair{"cmb_0", 1}, std::pair{"cmb_1", 2}}) {
            auto* c = d->findChild<QComboBox*>(name);
            c->setCurrentIndex(c->findData(bank));
        }
        d->findChild<QPushButton*>("btn_0")->click();
    });
    QTest::mouseClick(label, Qt::LeftButton);
    // The label shows both accounts, the first chosen above the second, parted by a carriage
    // return.
    EXPECT_EQ(label->text(), QStringLiteral("普通預金\r貯蓄預金"));
    choose(w, "cmb_0", 25);
    QTest::keyClicks(w->findChild<QLineEdit*>("txtKingaku"), "30000");
    click(w, "btn_2");
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(' ').toStdString();
    // One registration writes two rows that mirror each other: item 5 on account 1 with 2 as its
    // counterpart, and item 6 on account 2 with 1 as its counterpart.
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(),
                     "SELECT BankCd FROM 自動記入 WHERE HmkSeqCd=5 AND KouzaHurikaeCd=2")
                  .toInt(),
              1);
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(),
                     "SELECT BankCd FROM 自動記入 WHERE HmkSeqCd=6 AND KouzaHurikaeCd=1")
                  .toInt(),
              2);
    delete w.data();
}

// 費目一覧印刷 of the card prints the item list through the shared print dialog.
TEST_F(AidsOpeners, TheCardPrintsTheItemListThroughThePrintDialog)
{
    QPointer<QWidget> card = common::WindowRegistry::Create("frmSuitouDialog");
    ASSERT_FALSE(card.isNull());
    card->show();
    const QString pdf = platform::testing::artifactFolder() + "card-items-dialog.pdf";
    QFile::remove(pdf);
    platform::printer::systemPrinter().setOutputPdf(pdf);
    click(card, "btnPrint");
    // Looked up among the card's children, so this also checks that the dialog belongs to the
    // card.
    QPointer<QWidget> dialog = card->findChild<QWidget*>("frmPRSELECT");
    ASSERT_FALSE(dialog.isNull());
    EXPECT_FALSE(card->isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdf) && QFile(pdf).size() > 0; }, 5000));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find(itemName()), nullptr);
    if (dialog) dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(card->isEnabled());
    delete card.data();
}

// The calculator settings' check box switches the cash book's number pad when stored.
TEST_F(AidsOpeners, TheCalculatorSettingsSwitchTheCashBooksNumberPad)
{
    std::unique_ptr<QWidget> book(common::WindowRegistry::Create("frmSuitouG"));
    book->show();
    auto* cash = static_cast<frmSuitouG*>(book.get());
    // On first, then off, so the second pass proves that the setting can be taken back and not
    // only set.
    for (bool use : {true, false}) {
        QTimer::singleShot(0, [use] {
            QPointer<QWidget> d = shown("frmNumpadSet");
            if (!d) return;
            auto* check = d->findChild<QCheckBox*>("chkCalc");
            // A click toggles the box, so it is clicked only when its state differs from the one
            // wanted.
            if (check->isChecked() != use) check->click();
            d->findChild<QLineEdit*>("txt")->setText("8");
            click(d, "btn_0");
        });
        book->findChild<QAction*>("mnuToolItem_7")->trigger();
        EXPECT_EQ(cash->DentakuFlg, use ? 1 : 0);
        // Asks whether the pad's button would show within the book, whatever the state of the
        // book's own window.
        EXPECT_EQ(book->findChild<QWidget*>("imgEditT_0")->isVisibleTo(book.get()), use);
    }
}

// The item picker opened from the automatic entries goes away when the user comes back.
TEST_F(AidsOpeners, ComingBackToTheAutomaticEntriesPutsThePickerAway)
{
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    w->show();
    click(w, "lblHimoku2");
    QPointer<QWidget> picker = w->findChild<QWidget*>("frmHimoku");
    ASSERT_FALSE(picker.isNull());
    EXPECT_TRUE(picker->isVisible());
    picker->activateWindow();
    // The picker must really have been active first; otherwise activating the entry window would
    // bring no change of active window for it to react to. Activation goes through the window
    // system, hence the waits.
    ASSERT_TRUE(QTest::qWaitFor([&] { return picker->isActiveWindow(); }, 5000));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->isActiveWindow(); }, 5000));
    // The picker is hidden, not destroyed, so the same pointer can be checked again after the next
    // click.
    EXPECT_FALSE(picker->isVisible());
    // Asked again, the same picker comes back.
    click(w, "lblHimoku2");
    EXPECT_TRUE(picker->isVisible());
    delete w.data();
}

// The remark takes Japanese input; the amount and the quantity half-width digits.
TEST_F(AidsOpeners, TheInputMethodOpensForTheRemarkOnly)
{
    std::unique_ptr<QWidget> w(common::WindowRegistry::Create("frmJidou"));
    w->show();
    w->activateWindow();
    // Focus changes take effect only in an active window, and the hints checked below follow the
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto latin = [&w](const char* name) {
        return (w->findChild<QLineEdit*>(name)->inputMethodHints() & Qt::ImhPreferLatin) != 0;
    };
    w->findChild<QLineEdit*>("txtBikou")->setFocus();
    EXPECT_FALSE(latin("txtBikou"));
    w->findChild<QLineEdit*>("txtKingaku")->setFocus();
    // The hint moves with the focus and is not fixed for each field: the remark had no Latin
    // preference while it held the focus, and gets one as soon as the amount takes over.
    EXPECT_TRUE(latin("txtBikou"));
    EXPECT_TRUE(latin("txtKingaku"));
    w->findChild<QLineEdit*>("txtRyo")->setFocus();
    EXPECT_TRUE(latin("txtRyo"));
}

// The account editor opened from the automatic entries is for editing: its print button is
// put away, and coming back the first row stands chosen.
TEST_F(AidsOpeners, TheAutomaticEntriesOpenTheAccountEditorWithoutItsPrintButton)
{
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    w->show();
    // printShown starts as true, so an editor that never opens cannot pass for one with its button
    // hidden.
    bool seen = false, printShown = true;
    QTimer::singleShot(0, [&seen, &printShown] {
        QPointer<QWidget> d = shown("frmKouzaSet");
        if (!d) return;
        seen = true;
        printShown = d->findChild<QWidget*>("btnPrint")->isVisible();
        d->close();
    });
    auto* accounts = w->findChild<QComboBox*>("cboKouza");
    // The last row of the account list opens the editor. The emit returns only after the queued
    // lambda has closed it.
    accounts->setCurrentIndex(accounts->count() - 1);
    Q_EMIT accounts->activated(accounts->count() - 1);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(printShown);
    EXPECT_EQ(accounts->currentIndex(), 0);
    delete w.data();
}

// A ledger window that follows unit news, as the settings window's owner.
class UnitOwner : public QWidget, public TaniSubscriber
{
public:
    UnitOwner() { setObjectName(QStringLiteral("frmUnitOwner")); }
    QString Keyget() const override { return objectName(); }
    // Keeps each notice as "number:text", so an added unit ダース is recorded as "2:ダース".
    void TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override
    {
        Q_UNUSED(Code);
        news << QStringLiteral("%1:%2").arg(syorino).arg(sMessage);
    }
    QStringList news;
};

// In the item window's unit list the user chooses "<<編集>>" and adds a unit in the unit
// editor that opens.
void addUnitThroughItemWindow(QWidget* items, const QString& unit)
{
    QTimer::singleShot(0, [unit] {
        QPointer<QWidget> d = shown("frmTaniSet");
        if (!d) return;
        // Typed through the input method: the composed text arrives whole.
        d->findChild<QLineEdit*>("Text1")->insert(unit);
        click(d, "cmdInsert");
        click(d, "btn2");
    });
    auto* c = items->findChild<QComboBox*>("cboTani");
    ASSERT_NE(c, nullptr);
    c->setCurrentIndex(c->count() - 1);
    Q_EMIT c->activated(c->count() - 1);
}

// "費　目" of the settings window puts away an item window still loaded and opens a fresh
// editor over the waiting settings window; units added from it reach the ledger window.
TEST_F(AidsOpeners, TheSettingsWindowsItemButtonOpensAFreshItemEditor)
{
    QPointer<QWidget> picker = common::WindowRegistry::Create("frmHimoku");
    ASSERT_FALSE(picker.isNull());
    picker->show();
    // The registry of open dialogs must hold the old picker under its name; that is how the
    // settings window finds it and puts it away.
    ASSERT_EQ(DlgForms().Item("frmHimoku"), picker.data());
    UnitOwner owner;
    QPointer<QWidget> hub = common::WindowRegistry::Create("frmSuitouSet");
    static_cast<frmSuitouSet*>(hub.data())->SetForm(&owner);
    hub->show();
    click(hub, "btn_0");
    // The old picker is deleted later, not at once, so its pointer turns null only after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull());
    QPointer<QWidget> items = hub->findChild<QWidget*>("frmHimoku");
    ASSERT_FALSE(items.isNull());
    EXPECT_TRUE(items->isVisible());
    // The name must now lead to the new window, not to the one just deleted.
    EXPECT_EQ(DlgForms().Item("frmHimoku"), items.data());
    // Opened for editing, not for a pick: hensyu is 1 and Btn_0 is disabled.
    EXPECT_EQ(items->property("hensyu").toInt(), 1);
    EXPECT_FALSE(items->findChild<QWidget*>("Btn_0")->isEnabled());
    EXPECT_FALSE(hub->isEnabled());
    addUnitThroughItemWindow(items, QStringLiteral("ダース"));
    EXPECT_TRUE(owner.news.contains(QStringLiteral("2:ダース")))
        << owner.news.join(' ').toStdString();
    // Closed, the item window gives the settings window back.
    items->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(items.isNull());
    EXPECT_TRUE(hub->isEnabled());
    hub->close();
    // The settings window holds a pointer to the local owner, so it is deleted here, before the
    // owner goes out of scope.
    delete hub.data();
}

// 費目編集 on the card: a unit added through the item editor's unit list reaches the card's
// list at once, and the card waits until the item editor closes.
TEST_F(AidsOpeners, UnitsAddedInTheCardsItemEditorReachTheCard)
{
    QPointer<QWidget> card = common::WindowRegistry::Create("frmSuitouDialog");
    ASSERT_FALSE(card.isNull());
    card->show();
    click(card, "btnHensyu");
    QPointer<QWidget> items = shown("frmHimoku");
    ASSERT_FALSE(items.isNull());
    addUnitThroughItemWindow(items, QStringLiteral("ダース"));
    auto* units = card->findChild<QComboBox*>("cboTani");
    // Checked while the item editor is still open: the notice has reached the card without waiting
    // for a close.
    EXPECT_GE(units->findText(QStringLiteral("ダース")), 0);
    EXPECT_EQ(units->itemText(units->count() - 1), QStringLiteral("<<編集>>"));
    // A unit added from elsewhere joins the list but is not chosen for the entry on the card.
    EXPECT_EQ(units->currentIndex(), -1);
    EXPECT_FALSE(card->isEnabled());
    items->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(card->isEnabled());
    delete card.data();
}

// 家計簿選択 of the settings window opens the start-up choice over it.
TEST_F(AidsOpeners, TheSettingsWindowOpensTheStartUpChoice)
{
    std::unique_ptr<QWidget> book(common::WindowRegistry::Create("frmSuitouG"));
    book->show();
    QPointer<QWidget> hub = common::WindowRegistry::Create("frmSuitouSet", book.get());
    static_cast<frmSuitouSet*>(hub.data())->SetForm(book.get());
    hub->show();
    bool modal = false;
    // The start-up choice is modal and holds up the click on btn_9, so the lambda that checks and
    // closes it is queued first.
    QTimer::singleShot(0, [&modal] {
        QPointer<QWidget> d = shown("frmKidouSet");
        if (!d) return;
        modal = QApplication::activeModalWidget() == d;
        d->close();
    });
    click(hub, "btn_9");
    EXPECT_TRUE(modal);
    hub->close();
    delete hub.data();
}

// 単位設定(&T) of the cash book puts away a unit list still loaded from a pick, then opens the
// editor modally in edit mode.
TEST_F(AidsOpeners, TheCashBooksUnitMenuPutsAwayALoadedUnitList)
{
    std::unique_ptr<QWidget> book(common::WindowRegistry::Create("frmSuitouG"));
    book->show();
    QPointer<QWidget> picker = common::WindowRegistry::Create("frmTaniSet");
    ASSERT_FALSE(picker.isNull());
    picker->show();
    // Hidden but not closed, the unit list stays loaded and registered, which is the state the
    // menu has to deal with.
    picker->hide();
    ASSERT_EQ(DlgForms().Item("frmTaniSet"), picker.data());
    bool modal = false, editOnly = false;
    QTimer::singleShot(0, [&modal, &editOnly] {
        QPointer<QWidget> d = shown("frmTaniSet");
        if (!d) return;
        modal = QApplication::activeModalWidget() == d;
        // In edit mode btn1 is disabled, as there is no pick to hand back.
        editOnly = !d->findChild<QWidget*>("btn1")->isEnabled();
        d->close();
    });
    book->findChild<QAction*>("mnuToolItem_5")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull());
    EXPECT_TRUE(modal);
    EXPECT_TRUE(editOnly);
}

// An automatic entry typed and not registered is kept as a draft at the session's end; the
// next start offers it, and taken, the window opened from the cash book's menu shows it again
// on its entry, changed; declined, it goes.
class JidouDraft : public AidsOpeners, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        AidsOpeners::SetUp();
        kakei().KakeiNm = QStringLiteral("わが家");
        homeledger::drafttest::useOwnDraftsFolder();
        // Replaces the answerer set by the base set-up, so it must come after it. Questions that
        // mention 下書き get offer and all others get answer. Both are read when the question comes,
        // so a test can change them between steps.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                prompts << r.prompt;
                return int16_t(r.prompt.contains(QStringLiteral("下書き")) ? offer : answer);
            });
        SubRegisterJidouDrafts();
    }
    void TearDown() override
    {
        // The draft state is reset before the base takes the ledger away.
        common::drafts::resetForTests();
        AidsOpeners::TearDown();
    }
    int offer = common::basModalShow::vbYes;
    int answer = common::basModalShow::vbNo;
};

TEST_P(JidouDraft, AnEntryTypedIsKeptOfferedAndShownAgainOnItsEntry)
{
    const bool take = GetParam();
    entry(1, 3000);
    // The draft belongs to the second entry, so a window that merely came back on its first row
    // would be caught.
    entry(2, 8000);
    frmMain main;
    MainForm() = &main;
    main.show();
    main.BtnMenuClick(0);
    QWidget* book = main.tabWindow(0);
    ASSERT_NE(book, nullptr);
    book->findChild<QAction*>("mnuToolItem_3")->trigger();
    QPointer<QWidget> w = shown("frmJidou");
    ASSERT_FALSE(w.isNull());
    auto* list = w->findChild<QListWidget*>("List1");
    ASSERT_EQ(list->count(), 2);
    list->setCurrentRow(1);
    // Setting the row in code does not emit itemClicked, so it is emitted by hand to load the
    // entry into the fields.
    Q_EMIT list->itemClicked(list->currentItem());
    auto* amount = w->findChild<QLineEdit*>("txtKingaku");
    ASSERT_EQ(amount->text(), "8000");
    // Without the selection the typed digits would join the 8000 already there instead of
    // replacing it.
    amount->selectAll();
    QTest::keyClicks(amount, "9500");
    choose(w, "cmb_0", 25);
    ASSERT_EQ(common::drafts::keepAll(), 1);
    const std::vector<common::drafts::Draft> left = common::drafts::leftDrafts();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].what,
              QStringLiteral("「わが家」の自動記入設定（「%1」）の入力").arg(itemName()));
    // The session ended: the window goes without registering.
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(w.isNull());
    prompts.clear();

    offer = take ? common::basModalShow::vbYes : common::basModalShow::vbNo;
    // Returns how many drafts were taken up: 1 after Yes, 0 after No. Either way the question is
    // asked once and no draft is left behind.
    EXPECT_EQ(common::drafts::offerNow(), take ? 1 : 0);
    EXPECT_EQ(prompts.filter(QStringLiteral("自動記入設定")).size(), 1)
        << prompts.join('\n').toStdString();
    EXPECT_TRUE(common::drafts::leftDrafts().empty());
    w = shown("frmJidou");
    if (!take) {
        EXPECT_TRUE(w.isNull());
        // The table still holds 8000: neither keeping the draft nor declining it wrote the typed
        // 9500.
        EXPECT_EQ(scalar(kakei().DbKakeiset.get(), "SELECT Price FROM 自動記入 WHERE JidouSeqNo=2")
                      .toInt(),
                  8000);
        return;
    }
    ASSERT_FALSE(w.isNull());
    list = w->findChild<QListWidget*>("List1");
    ASSERT_NE(list->currentItem(), nullptr);
    // The row's user data is the entry's number, so this shows the draft came back on entry 2 and
    // not on a new one.
    EXPECT_EQ(list->currentItem()->data(Qt::UserRole).toInt(), 2);
    EXPECT_EQ(w->findChild<QLineEdit*>("txtKingaku")->text(), "9500");
    EXPECT_EQ(w->findChild<QComboBox*>("cmb_0")->currentData().toInt(), 25);
    // Its close asks to register it again.
    prompts.clear();
    // Cancel keeps the window open with its change; No, given next, lets it close without
    // registering.
    answer = common::basModalShow::vbCancel;
    w->close();
    EXPECT_TRUE(prompts.contains(entrymsg::kJidouUnsaved)) << prompts.join('\n').toStdString();
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    answer = common::basModalShow::vbNo;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Names the two runs Taken and Declined in place of the default parameter text.
INSTANTIATE_TEST_SUITE_P(Offer, JidouDraft, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Taken" : "Declined"; });

TEST_F(AidsOpeners, AnEntryShownAndNotTypedOnLeavesNoDraft)
{
    common::drafts::resetForTests();
    // A fresh folder, so that drafts from elsewhere cannot count.
    common::drafts::setRootForTests(platform::testing::makeTempFolder("drafts"));
    entry(1, 3000);
    std::unique_ptr<frmJidou> w(new frmJidou);
    w->show();
    auto* list = w->findChild<QListWidget*>("List1");
    list->setCurrentRow(0);
    Q_EMIT list->itemClicked(list->currentItem());
    // Showing an entry fills the same fields as typing does, but the filling alone must not count
    // as a change worth keeping.
    EXPECT_EQ(common::drafts::keepAll(), 0);
    common::drafts::resetForTests();
}

}  // namespace
}  // namespace homeledger
