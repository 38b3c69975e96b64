// The card register as a person uses it, opened through the program's own registrations.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/print/PrintState.h"
#include "common/ui/Drafts.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/credit/CreditListPrint.h"
#include "homeledger/credit/CreditMessages.h"
#include "homeledger/credit/frmCreditSet.h"
#include "homeledger/credit/tests/CreditTestSupport.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/LedgerDrafts.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using common::basModalShow::MsgBoxRequest;
using credittest::click;
using credittest::whenModal;

// The register's tests share two open accounts, no card, a listener for the card news and a
// message box that answers by itself. Cards are added with card() before the window opens, as if
// registered earlier. Since the window, the listener and the print target outlive single steps of
// a test, TearDown has to undo each of them.
class CreditRegister : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        SubRegisterProgramWindows();
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        // The ledger's name appears in the text by which a draft is offered.
        kakei().KakeiNm = QStringLiteral("わが家");
        exec(kakei().DbKakeiset.get(), "DELETE FROM 口座");
        exec(kakei().DbKakeiset.get(), "DELETE FROM クレジットカード");
        // Payment items of cards take codes above 10. Removing them leaves 11 free, the code the
        // first registered card is expected to get.
        exec(kakei().DbKakeiset.get(), "DELETE FROM 費目 WHERE HmkType=2 AND HmkSeqCd>10");
        account(1, "みらい銀行");
        account(2, "さくら信金");
        // answer is read when the box comes up, not now, so a test can change it between two
        // button presses.
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(answer);
        });
        CCREDIT().Add(&listener);
    }
    void TearDown() override
    {
        // The news keeps a pointer to a member of this fixture, so the listener has to be taken
        // out before the fixture is destroyed.
        CCREDIT().Remove(listener.Keyget());
        if (w) delete w.data();
        // Print tests point this at a printer local to the test, which no longer exists here;
        // leaving it set would hand the next test a dangling pointer.
        common::PrnTarget = nullptr;
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    // Stores an account and reads the account list again, so call it before the window opens. A
    // cancel of 1 makes it a cancelled account.
    static void account(int code, const QString& name, int cancel = 0)
    {
        exec(kakei().DbKakeiset.get(),
             QString("INSERT INTO 口座 VALUES(%1,0,'%2','','','',0,'',%3,0)")
                 .arg(code)
                 .arg(name)
                 .arg(cancel));
        int16_t n = 0;
        kakeibo::SubGetKouzaList(kakei().KouzaTbl, n);
    }
    // A stored card with its payment item, as an earlier registration left it.
    static void card(int code, const QString& name, int bank = 1, int cancel = 0)
    {
        // Closing day 15, withdrawal on day 10 of month type 2, no revolving credit, bonus months
        // 8 and 12. Tests that change a single field compare with these values.
        exec(kakei().DbKakeiset.get(),
             QString("INSERT INTO クレジットカード VALUES(%1,'%2',%3,15,2,10,0,0,0,0,0,0,"
                     "0,0,0,0,0,0,0,0,0,0,0,8,12,%4,0)")
                 .arg(code)
                 .arg(name)
                 .arg(bank)
                 .arg(cancel));
        // The payment item's code is 10 plus the card's code and its name is the card's name
        // followed by 支払, so card 1 has item 11. Both places of %1 receive the same number.
        exec(kakei().DbKakeiset.get(),
             QString("INSERT INTO 費目 VALUES(2,%1,7,%1,1,'%2支払','','',0,0,0,0,0)")
                 .arg(10 + code)
                 .arg(name));
        // The list's records also carry the payment item's code and name, so they are read only
        // after both rows are in.
        int16_t n = 0;
        kakeibo::SubGetCreditList(kakei().CreditTbl, n);
    }
    // hensyu chooses the mode: 0 picks a card, 1 edits, 2 edits starting from a given text. It has
    // to be set before show(), when the window fills itself for that mode.
    frmCreditSet* open(int hensyu = 1)
    {
        QWidget* made = common::WindowRegistry::Create(QStringLiteral("frmCreditSet"));
        w = qobject_cast<frmCreditSet*>(made);
        EXPECT_NE(w, nullptr);
        w->setProperty("hensyu", hensyu);
        w->show();
        return w;
    }
    QLineEdit* name() const { return w->findChild<QLineEdit*>("txt"); }
    QComboBox* combo(const char* n) const { return w->findChild<QComboBox*>(n); }
    QListWidget* list() const { return w->findChild<QListWidget*>("List"); }
    // Days and months are given as a person says them and the lists count from 0, so day 15 is
    // entry 14. kouzaIndex is already a position in the list, not an account code.
    void fill(const QString& cardName, int kouzaIndex = 0, int sime = 15, int month = 2,
              int hiki = 10)
    {
        name()->setText(cardName);
        combo("cboKouza")->setCurrentIndex(kouzaIndex);
        combo("cmb2_0")->setCurrentIndex(sime - 1);
        combo("cmb2_1")->setCurrentIndex(month - 1);
        combo("cmb2_2")->setCurrentIndex(hiki - 1);
    }
    // Moving the current row alone sends no itemClicked, so the signal is sent by hand to stand
    // for the user's click.
    void choose(int row)
    {
        list()->setCurrentRow(row);
        emit list()->itemClicked(list()->item(row));
    }
    void press(const char* n) { w->findChild<QPushButton*>(n)->click(); }
    static QVariant value(const QString& sql) { return scalar(kakei().DbKakeiset.get(), sql); }

    QPointer<frmCreditSet> w;
    // news keeps pairs of action and card code: 0 picked, 1 cancelled, 2 added, 3 changed, and 4
    // when the register closes. names keeps the card name sent along.
    credittest::CreditListener listener;
    QStringList prompts;
    // The button that message boxes report, OK unless a test sets another.
    int answer = common::basModalShow::vbOK;
};

TEST_F(CreditRegister, TheFirstCardGetsCodeOneItsPaymentItemAndTheDetailsDefaults)
{
    open();
    // The blanks around the name must not be stored; the queries below look for it without them.
    fill(" VISA ");
    press("btn_2");
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
    EXPECT_EQ(value("SELECT CreditCd FROM クレジットカード WHERE CreditNm='VISA'").toInt(), 1);
    EXPECT_EQ(value("SELECT BankCd FROM クレジットカード").toInt(), 1);
    EXPECT_EQ(value("SELECT HikiMonthType FROM クレジットカード").toInt(), 2);
    // A card saved without opening its details stores the details' own defaults.
    EXPECT_EQ(value("SELECT Bonus1 FROM クレジットカード").toInt(), 8);
    EXPECT_EQ(value("SELECT Bonus2 FROM クレジットカード").toInt(), 12);
    EXPECT_EQ(value("SELECT HmkSeqCd FROM 費目 WHERE HmkNm='VISA支払'").toInt(), 11);
    EXPECT_EQ(value("SELECT HmkCd1 FROM 費目 WHERE HmkNm='VISA支払'").toInt(), 7);
    EXPECT_EQ(value("SELECT HmkLevel FROM 費目 WHERE HmkNm='VISA支払'").toInt(), 1);
    // The list in memory is checked as well as the tables, because other windows read cards from
    // it.
    ASSERT_EQ(kakei().CreditTbl.size(), 1u);
    EXPECT_EQ(kakei().CreditTbl[0].CreditCd, 1);
    EXPECT_EQ(kakei().CreditTbl[0].PayHmkSeqCd, 11);
    EXPECT_EQ(kakei().CreditTbl[0].PayHmkNm, "VISA支払");
    ASSERT_EQ(listener.news.size(), 1u);
    EXPECT_EQ(listener.news.back(), (std::pair<int, int>{2, 1}));
    EXPECT_EQ(list()->count(), 1);
    EXPECT_EQ(list()->item(0)->text(), "VISA");
    // A successful save empties the name box and leaves nothing to ask about on closing.
    EXPECT_TRUE(name()->text().isEmpty());
    EXPECT_FALSE(w->changed());
}

// One name and the message that refuses it. An empty message means the name is accepted.
struct NameCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* label;
    QString name;
    QString message;
};

class CreditRegisterNames : public CreditRegister, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(CreditRegisterNames, AreCheckedBeforeAnythingIsWritten)
{
    // One card is there beforehand, for the case of the repeated name; so the count is 2 after an
    // accepted name and 1 after a refused one.
    card(1, "JCB");
    open();
    fill(GetParam().name);
    press("btn_2");
    if (GetParam().message.isEmpty()) {
        EXPECT_TRUE(prompts.isEmpty());
        EXPECT_EQ(value("SELECT COUNT(*) FROM クレジットカード").toInt(), 2);
        return;
    }
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_EQ(prompts.last(), GetParam().message);
    EXPECT_EQ(value("SELECT COUNT(*) FROM クレジットカード").toInt(), 1);
    // A refused name stays exactly as typed, blanks included, so the user can correct it.
    EXPECT_EQ(name()->text(), GetParam().name);
    EXPECT_TRUE(listener.news.empty());
}

// 現金 is refused even with blanks around it, but allowed as part of a longer name. The length limit
// is 20 bytes with a full-width character counting two: twenty letters just fit, ten full-width
// letters and one digit make 21.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreditRegisterNames,
    ::testing::Values(NameCase{"Genkin", " 現金 ", CreditMsg::kGenkin},
                      NameCase{"GenkinInside", "現金カード", QString()},
                      NameCase{"TwentyBytes", "ABCDEFGHIJKLMNOPQRST", QString()},
                      NameCase{"TwentyOneBytes", "ＡＢＣＤＥＦＧＨＩＪ1", CreditMsg::kNameTooLong},
                      NameCase{"Empty", "  ", CreditMsg::kAllFields},
                      NameCase{"SameName", "JCB", CreditMsg::kSameName}),
    [](const auto& info) { return std::string(info.param.label); });

// Another window that followed the account news before.
class AccountFollower : public QObject, public KouzaSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    // Keeps only the text; the test asks whether anything was heard at all.
    void KouzaNotify(QString& sMessage, int16_t&, int16_t&, int16_t&) override
    {
        heard << sMessage;
    }
    QStringList heard;
};

// The account editor opened from "<<編集>>" reports to the register alone.
TEST_F(CreditRegister, TheAccountEditorReportsToTheRegisterAlone)
{
    AccountFollower follower;
    cKouza().Add(&follower);
    // For as long as this object is in scope, the account editor is a bare dialog whose news the
    // test sends itself.
    common::WindowRegistry::Scoped editor("frmKouzaSet", [](QWidget* parent) {
        auto* d = new QDialog(parent);
        d->setObjectName(QStringLiteral("frmKouzaSet"));
        return d;
    });
    open();
    // Prepared before the editor is opened, because a modal dialog holds up the caller until it
    // closes: the steps have to be waiting to run inside it.
    credittest::whenModal(
        [](QWidget* d) {
            QString name = QStringLiteral("ひかり銀行");
            // syori 2 reports an added account and 4 the editor's closing, in the order the
            // register would hear them from the editor.
            int16_t code = 3, syori = 2, opt = 0;
            cKouza().Notify(QString(), name, code, syori, opt);
            syori = 4;
            cKouza().Notify(QString(), name, code, syori, opt);
            // Without this the dialog would stay open and the activation below would never return.
            static_cast<QDialog*>(d)->accept();
        },
        w, QStringLiteral("frmKouzaSet"));
    QComboBox* kouza = combo("cboKouza");
    ASSERT_GT(kouza->count(), 0);
    // "<<編集>>" is the last entry. setCurrentIndex does not send activated, which stands for a
    // choice made by the user, so it is sent separately.
    kouza->setCurrentIndex(kouza->count() - 1);
    Q_EMIT kouza->activated(kouza->count() - 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(follower.heard.isEmpty());
    // The follower is a local object and has to be unsubscribed before it goes out of scope.
    cKouza().Remove(follower.Keyget());
}

// The register has no default button: Enter in the list, the name box or a combo saves,
// cancels, prints (no preview opens) or closes nothing.
TEST_F(CreditRegister, EnterInABoxOrTheListPressesNoButton)
{
    card(1, "JCB");
    open();
    // Keyboard focus needs an active window, and each box below is given the focus before its
    // keys.
    QApplication::setActiveWindow(w);
    // With a card chosen, the save and cancel buttons would have something to act on, so a key
    // that reached one of them would leave a trace.
    choose(0);
    for (const char* box : {"List", "txt", "cboKouza", "cmb2_0", "cmb2_1", "cmb2_2"}) {
        SCOPED_TRACE(box);
        auto* widget = w->findChild<QWidget*>(box);
        ASSERT_NE(widget, nullptr);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        // The Enter key of the number pad is a different key from Return and has to be tried on
        // its own.
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
        EXPECT_TRUE(listener.news.empty());
        // A save would have emptied the box, so the name still standing there shows that none took
        // place.
        EXPECT_EQ(name()->text(), "JCB");
        EXPECT_EQ(value("SELECT CancelFlg FROM クレジットカード").toInt(), 0);
        QStringList others;
        // A print preview or dialog would be another visible top-level window; its name goes into
        // the failure message.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w && top->isVisible()) others << top->objectName();
        EXPECT_TRUE(others.isEmpty()) << others.join("|").toStdString();
    }
}

TEST_F(CreditRegister, AnAccountOrDayLeftOpenIsRefused)
{
    open();
    fill("VISA");
    // Everything else is filled in, so the missing withdrawal day alone is what gets refused.
    combo("cmb2_2")->setCurrentIndex(-1);
    press("btn_2");
    EXPECT_EQ(prompts.last(), CreditMsg::kAllFields);
    EXPECT_EQ(value("SELECT COUNT(*) FROM クレジットカード").toInt(), 0);
}

TEST_F(CreditRegister, ARenameRenamesThePaymentItemAndSendsTheOldName)
{
    card(1, "JCB");
    open();
    choose(0);
    EXPECT_EQ(name()->text(), "JCB");
    EXPECT_EQ(combo("cboKouza")->currentText(), "みらい銀行");
    EXPECT_FALSE(w->changed());
    name()->setText("JCBゴールド");
    press("btn_2");
    // A new name is saved without a question; changing a day brings the warning tested below.
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_EQ(value("SELECT CreditNm FROM クレジットカード WHERE CreditCd=1").toString(),
              "JCBゴールド");
    EXPECT_EQ(value("SELECT HmkNm FROM 費目 WHERE HmkType=2 AND HmkSeqCd=11").toString(),
              "JCBゴールド支払");
    // Still one payment item: the old one was renamed under its code, 11, and no second one was
    // added.
    EXPECT_EQ(value("SELECT COUNT(*) FROM 費目 WHERE HmkType=2 AND HmkSeqCd>10").toInt(), 1);
    ASSERT_EQ(listener.news.size(), 1u);
    EXPECT_EQ(listener.news.back(), (std::pair<int, int>{3, 1}));
    // The news carries the name from before the change, by which followers can find entries still
    // under it; the new name is in the list already.
    EXPECT_EQ(listener.names.back(), "JCB");
    EXPECT_EQ(kakei().CreditTbl[0].CreditNm, "JCBゴールド");
    EXPECT_EQ(kakei().CreditTbl[0].PayHmkNm, "JCBゴールド支払");
    EXPECT_EQ(list()->item(0)->text(), "JCBゴールド");
}

TEST_F(CreditRegister, CancelOnTheChangedDayWarningChangesNothingAndKeepsTheInput)
{
    card(1, "JCB");
    open();
    choose(0);
    // Entry 26 is day 27; the stored day is 10.
    combo("cmb2_2")->setCurrentIndex(26);
    answer = common::basModalShow::vbCancel;
    press("btn_2");
    EXPECT_EQ(prompts.last(), CreditMsg::kChangeWarning);
    EXPECT_EQ(value("SELECT HikiDay FROM クレジットカード WHERE CreditCd=1").toInt(), 10);
    // The list in memory must not run ahead of the table when the user backs out.
    EXPECT_EQ(kakei().CreditTbl[0].HikiDay, 10);
    EXPECT_TRUE(listener.news.empty());
    EXPECT_EQ(combo("cmb2_2")->currentIndex(), 26);
    answer = common::basModalShow::vbOK;
    // The same input is saved without being typed again, which shows that the cancel left the form
    // usable.
    press("btn_2");
    EXPECT_EQ(value("SELECT HikiDay FROM クレジットカード WHERE CreditCd=1").toInt(), 27);
    EXPECT_EQ(kakei().CreditTbl[0].HikiDay, 27);
}

TEST_F(CreditRegister, AFailedSaveWritesNothingChangesNoListAndKeepsTheInput)
{
    card(1, "JCB");
    open();
    // The payment item cannot be written: the card row written before it goes back too.
    exec(kakei().DbKakeiset.get(), "DROP TABLE 費目");
    fill("VISA");
    press("btn_2");
    EXPECT_EQ(prompts.last(), CreditMsg::kSaveFailed);
    // Only the card stored beforehand is left, so the card row and its payment item are written
    // together or not at all.
    EXPECT_EQ(value("SELECT COUNT(*) FROM クレジットカード").toInt(), 1);
    EXPECT_EQ(kakei().CreditTbl.size(), 1u);
    EXPECT_EQ(list()->count(), 1);
    EXPECT_TRUE(listener.news.empty());
    EXPECT_EQ(name()->text(), "VISA");
    EXPECT_TRUE(w->changed());
}

TEST_F(CreditRegister, AnUpdateOfAVanishedCardSaysSoInsteadOfSuccess)
{
    card(1, "JCB");
    open();
    choose(0);
    name()->setText("JCB2");
    // Removes the row behind the window's back. The update then matches no row, which SQL does not
    // report as an error, so the register has to notice it by itself.
    exec(kakei().DbKakeiset.get(), "DELETE FROM クレジットカード");
    press("btn_2");
    EXPECT_EQ(prompts.last(), CreditMsg::kReadFailed);
    EXPECT_TRUE(listener.news.empty());
    EXPECT_EQ(name()->text(), "JCB2");
}

TEST_F(CreditRegister, ACancelledCardMovesToTheEndAndCannotBeChangedOrCancelledAgain)
{
    card(1, "JCB");
    card(2, "VISA");
    open();
    choose(0);
    press("btn_0");
    EXPECT_EQ(prompts.last(), CreditMsg::kCancelAsk);
    EXPECT_EQ(value("SELECT CancelFlg FROM クレジットカード WHERE CreditCd=1").toInt(), 1);
    ASSERT_EQ(list()->count(), 2);
    // The mark in front of the name belongs to the list entry and is put on a cancelled card only;
    // the list in memory moves the card to its end too.
    EXPECT_EQ(list()->item(1)->text(), "解約済：JCB");
    EXPECT_EQ(kakei().CreditTbl.back().CreditCd, 1);
    EXPECT_EQ(kakei().CreditTbl.back().CancelFlg, 1);
    EXPECT_EQ(listener.news.back(), (std::pair<int, int>{1, 1}));
    // Row 1 is now the cancelled card, since it changed places with the other one.
    choose(1);
    press("btn_2");
    EXPECT_EQ(prompts.last(), CreditMsg::kIsCancelled);
    press("btn_0");
    EXPECT_EQ(prompts.last(), CreditMsg::kAlreadyCancelled);
}

TEST_F(CreditRegister, PaymentDetailsAreCheckedAndStoredWithTheCard)
{
    open();
    fill("VISA");
    QStringList shown;
    // Set up before the button is pressed, because press("cmdRevo") returns only once the details
    // dialog has closed.
    whenModal(
        [&](QWidget* d) {
            d->findChild<QCheckBox*>("chkRevo")->setChecked(true);
            d->findChild<QLineEdit*>("txtLimit")->setText("300000");
            auto* rate = d->findChild<QLineEdit*>("txtRate");
            rate->clear();
            // 100 is the highest rate taken. 100.5 brings up the message and empties the box, so
            // the 15 typed after it stands alone.
            QTest::keyClicks(rate, "100");
            shown << rate->text();
            rate->clear();
            QTest::keyClicks(rate, "100.5");
            shown << rate->text();
            QTest::keyClicks(rate, "15");
            d->findChild<QRadioButton*>("optPayment_1")->click();
            d->findChild<QLineEdit*>("txtTeiritu")->setText("2.5");
            d->findChild<QLineEdit*>("txtMinimum")->setText("3000");
            d->findChild<QComboBox*>("cboTuki_0")->setCurrentIndex(1);
            click(d, "cmdClose");
        },
        w);
    press("cmdRevo");
    // Also proves that the steps inside the dialog ran; otherwise nothing would have been
    // collected.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], "100");
    EXPECT_EQ(shown[1], "");
    EXPECT_TRUE(prompts.contains(CreditMsg::kRateOver));
    EXPECT_TRUE(w->changed());
    press("btn_2");
    EXPECT_EQ(value("SELECT RevoFlg FROM クレジットカード").toInt(), 1);
    EXPECT_EQ(value("SELECT RevoPaymentFlg FROM クレジットカード").toInt(), 1);
    // Rates are stored in hundredths of a percent: 2.5 becomes 250 and 15 becomes 1500.
    EXPECT_EQ(value("SELECT RevoPayRate FROM クレジットカード").toInt(), 250);
    EXPECT_EQ(value("SELECT RevoPayFrom1 FROM クレジットカード").toInt(), 3000);
    EXPECT_EQ(value("SELECT RevoChargRate FROM クレジットカード").toInt(), 1500);
    EXPECT_EQ(value("SELECT RevoLimitPrice FROM クレジットカード").toInt(), 300000);
    // The first bonus month was changed in the dialog and the second left alone, so 7 replaces the
    // default 8 while 12 stays.
    EXPECT_EQ(value("SELECT Bonus1 FROM クレジットカード").toInt(), 7);
    EXPECT_EQ(value("SELECT Bonus2 FROM クレジットカード").toInt(), 12);
}

TEST_F(CreditRegister, ClosingWithUnsavedInputAsksAndCancelKeepsTheWindow)
{
    open();
    name()->setText("未登録");
    answer = common::basModalShow::vbCancel;
    // close() returns false when the window refuses to go. Cancel keeps it open, and No lets it
    // close without saving.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(prompts.last(), CreditMsg::kUnsaved);
    EXPECT_TRUE(w->isVisible());
    answer = common::basModalShow::vbNo;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(value("SELECT COUNT(*) FROM クレジットカード").toInt(), 0);
    // The closing itself is reported, even though nothing was saved.
    EXPECT_EQ(listener.news.back().first, 4);
}

// The card's name is typed in Japanese: the input method opens in the name box and closes
// when the user moves on to the account.
TEST_F(CreditRegister, TheNameBoxOpensTheInputMethodAndLeavingItClosesIt)
{
    open();
    QApplication::setActiveWindow(w);
    // Focus changes reach the boxes only while the window is active, and activation may take a
    // moment, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    name()->setFocus();
    // The hint for Latin input stands for a closed input method: absent in the name box, present
    // once the focus has moved on.
    EXPECT_FALSE(name()->inputMethodHints().testFlag(Qt::ImhPreferLatin));
    combo("cboKouza")->setFocus();
    EXPECT_TRUE(name()->inputMethodHints().testFlag(Qt::ImhPreferLatin));
}

TEST_F(CreditRegister, ThePickerListsOpenCardsAfterABlankAndReportsTheChoice)
{
    card(1, "JCB");
    card(2, "古いカード", 1, 1);
    open(0);
    ASSERT_EQ(list()->count(), 2);
    // The blank entry comes first, so the only open card is row 1. The cancelled card is not
    // offered.
    EXPECT_TRUE(list()->item(0)->text().trimmed().isEmpty());
    EXPECT_EQ(list()->item(1)->text(), "JCB");
    choose(1);
    // Action 0 with the card's code is the pick, and the picker closes on it.
    EXPECT_EQ(listener.news.back(), (std::pair<int, int>{0, 1}));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(CreditRegister, AnEditTextOfAStoredCardShowsItUnchanged)
{
    card(1, "JCB");
    w = qobject_cast<frmCreditSet*>(common::WindowRegistry::Create(QStringLiteral("frmCreditSet")));
    // open() is not used here because ProEditText, like hensyu, has to be in place before the
    // window shows.
    w->setProperty("hensyu", 2);
    w->setProperty("ProEditText", QStringLiteral("JCB"));
    w->show();
    EXPECT_EQ(name()->text(), "JCB");
    EXPECT_EQ(combo("cmb2_0")->currentIndex(), 14);
    // Filling the form from a stored card is not an edit; otherwise closing at once would ask
    // about unsaved input.
    EXPECT_FALSE(w->changed());
}

struct KinkoCase
{
    const char* label;
    int16_t sime;
    const char* month;
    const char* bank;
    // The positions expected in the three lists, where -1 means nothing chosen.
    int kouza, simeIndex, monthIndex;
};

class CreditRegisterKinko : public CreditRegister, public ::testing::WithParamInterface<KinkoCase>
{
};

// A card picked in the safe keeper fills what matches and leaves the rest unchosen.
TEST_P(CreditRegisterKinko, FillsTheFieldsThatMatch)
{
    open();
    const KinkoCase& c = GetParam();
    // CardNotify is handed named variables, not literals. The blanks around the card name must be
    // gone in the box.
    QString card = QStringLiteral(" 楽天カード "), bank = QString::fromUtf8(c.bank),
            month = QString::fromUtf8(c.month);
    int16_t sime = c.sime, hiki = 27;
    w->CardNotify(card, bank, sime, month, hiki);
    EXPECT_EQ(name()->text(), "楽天カード");
    EXPECT_EQ(combo("cboKouza")->currentIndex(), c.kouza);
    EXPECT_EQ(combo("cmb2_0")->currentIndex(), c.simeIndex);
    EXPECT_EQ(combo("cmb2_1")->currentIndex(), c.monthIndex);
    EXPECT_EQ(combo("cmb2_2")->currentIndex(), 26);
    // The values came from outside and are not registered yet, so they count as unsaved input.
    EXPECT_TRUE(w->changed());
}

// Closing day 32 has no entry and stays unchosen. Month texts must match exactly: 翌々月 is found at
// position 2, the spelling 翌翌月 is not found. In each case the other fields are still filled.
INSTANTIATE_TEST_SUITE_P(
    Cases, CreditRegisterKinko,
    ::testing::Values(KinkoCase{"AllMatch", 10, "翌月", "さくら信金", 1, 9, 1},
                      KinkoCase{"DayThirtyTwo", 32, "当月", "みらい銀行", 0, -1, 0},
                      KinkoCase{"OtherMonthText", 5, "翌翌月", "みらい銀行", 0, 4, -1},
                      KinkoCase{"UnknownBank", 5, "翌々月", "ゆうちょ", -1, 4, 2}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CreditRegister, TheCardListPrintsFortySevenCardsAPage)
{
    // One card more than a page holds, with two-digit numbers so that no name is the beginning of
    // another.
    for (int code = 1; code <= 48; ++code)
        card(code, QString("カード%1").arg(code, 2, 10, QChar('0')), 1, code == 3 ? 1 : 0);
    open();
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "credit-list.pdf";
    // A file left from an earlier run would let the test pass without printing.
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    // The list prints to this printer instead of the usual one; TearDown clears the pointer after
    // the local object is gone.
    common::PrnTarget = &printer;
    EXPECT_EQ(w->PRStart(0), 0);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.find("カード47")->page, 0);
    ASSERT_NE(doc.find("カード48"), nullptr);
    EXPECT_EQ(doc.find("カード48")->page, 1);
    EXPECT_NE(doc.find("カード03", 0), nullptr);
    // The printed list gives a cancelled card its plain name, unlike the list on screen. It keeps
    // its place too: moved to the end, it would pull card 48 onto the first page.
    EXPECT_EQ(doc.find("解約済：カード03"), nullptr);
    EXPECT_NE(doc.find("クレジット一覧", 1), nullptr);
    const pdftext::Word* page = doc.find("Page", 1);
    const pdftext::Word* two = doc.find("2", 1);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(two, nullptr);
    // The page number is a word of its own; its place to the right of "Page" tells it from any
    // other 2 on the sheet.
    EXPECT_GT(two->xMin, page->xMax);
    EXPECT_NE(doc.find("みらい銀行", 0), nullptr);
    EXPECT_NE(doc.find("翌", 0), nullptr);
}

TEST_F(CreditRegister, PrintingGoesThroughTheSharedPrintDialog)
{
    card(1, "JCB");
    open();
    const QString pdf = platform::testing::artifactFolder() + "credit-list-dialog.pdf";
    QFile::remove(pdf);
    // Printing through the dialog uses the system printer, so that one is sent to a file here, not
    // PrnTarget.
    platform::printer::systemPrinter().setOutputPdf(pdf);
    press("btnPrint");
    // The dialog does not hold up press(), so it is looked for afterwards among the open windows.
    QWidget* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmPRSELECT" && top->isVisible()) dialog = top;
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    // The file can exist before anything is in it, so the wait is for a size above 0, at most five
    // seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdf) && QFile(pdf).size() > 0; }, 5000));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find("JCB"), nullptr);
    EXPECT_NE(doc.find("クレジット一覧"), nullptr);
    dialog->close();
}

TEST_F(CreditRegister, NoCardPrintsNoDocument)
{
    open();
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "credit-list-empty.pdf";
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    common::PrnTarget = &printer;
    // 1 means that nothing was printed, 0 that the list went out. The check comes before the
    // printer starts a document, so no empty file appears.
    EXPECT_EQ(w->PRStart(0), 1);
    EXPECT_EQ(prompts.last(), CreditMsg::kNoData);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// A card typed and not registered is kept as a draft at the session's end; the next start
// offers it, and taken, the register shows it again on its card, changed; declined, it goes.
class CreditDraft : public CreditRegister, public ::testing::WithParamInterface<bool>
{
protected:
    void SetUp() override
    {
        CreditRegister::SetUp();
        homeledger::drafttest::useOwnDraftsFolder();
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            // The question about a draft is told from the others by the word 下書き in its text, so a
            // test can answer the offer and the unsaved-input question differently.
            return int16_t(r.prompt.contains(QStringLiteral("下書き")) ? offer : answer);
        });
        // Tells the drafts how to open one of this kind: a new register is shown and given the
        // draft, and its result is passed on.
        common::drafts::openWith(QStringLiteral("cards"), [this](const common::drafts::Draft& d) {
            ++opened;
            return open()->SubOpenDraft(d);
        });
    }
    void TearDown() override
    {
        // The opener registered above holds this fixture, so it is removed before the fixture's
        // window and databases go.
        common::drafts::resetForTests();
        CreditRegister::TearDown();
    }
    int offer = common::basModalShow::vbYes;
    // Counts how often a draft was really opened, which a declined offer must not do.
    int opened = 0;
};

TEST_P(CreditDraft, ACardTypedIsKeptOfferedAndShownAgainOnItsCard)
{
    const bool take = GetParam();
    card(1, QStringLiteral("ひかりカード"));
    card(2, QStringLiteral("そらカード"));
    open();
    // Row 1 is the card with code 2. The three edits below (name, closing day 25, second account)
    // are what the draft has to bring back.
    choose(1);
    name()->setText(QStringLiteral("そらゴールド"));
    combo("cmb2_0")->setCurrentIndex(24);
    combo("cboKouza")->setCurrentIndex(1);
    // The result is the number of drafts kept; the register is the only window with something
    // unsaved.
    ASSERT_EQ(common::drafts::keepAll(), 1);
    const std::vector<common::drafts::Draft> left = common::drafts::leftDrafts();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].what,
              QStringLiteral("「わが家」のクレジットカード設定（「そらゴールド」）の入力"));
    // The session ended: the window goes without registering.
    answer = common::basModalShow::vbNo;
    w->close();
    // Deleting is harmless if closing has already done it, since w is null then. It makes sure
    // that a window seen later was opened by the draft.
    delete w.data();
    prompts.clear();

    offer = take ? common::basModalShow::vbYes : common::basModalShow::vbNo;
    // Counts the drafts taken, so a declined one gives 0.
    EXPECT_EQ(common::drafts::offerNow(), take ? 1 : 0);
    EXPECT_EQ(prompts.filter(QStringLiteral("そらゴールド")).size(), 1)
        << prompts.join('\n').toStdString();
    // Taken or declined, a draft is offered once and then gone.
    EXPECT_TRUE(common::drafts::leftDrafts().empty());
    EXPECT_EQ(opened, take ? 1 : 0);
    if (!take) return;
    ASSERT_TRUE(w);
    EXPECT_EQ(name()->text(), QStringLiteral("そらゴールド"));
    EXPECT_EQ(combo("cmb2_0")->currentIndex(), 24);
    EXPECT_EQ(combo("cboKouza")->currentIndex(), 1);
    ASSERT_NE(list()->currentItem(), nullptr);
    // The entry carries the card's code. Code 2 shows that the draft came back onto the stored
    // card, so saving would change that card and not add a new one.
    EXPECT_EQ(list()->currentItem()->data(Qt::UserRole).toInt(), 2);
    // Its close asks to register it again.
    EXPECT_TRUE(w->changed());
    prompts.clear();
    answer = common::basModalShow::vbCancel;
    w->close();
    EXPECT_TRUE(prompts.contains(CreditMsg::kUnsaved)) << prompts.join('\n').toStdString();
    EXPECT_TRUE(w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Offer, CreditDraft, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Taken" : "Declined"; });

TEST_F(CreditRegister, ACardShownAndNotTypedOnLeavesNoDraft)
{
    // This test does not use the CreditDraft fixture, so it gives the drafts an empty folder of
    // its own and resets them again at its end.
    common::drafts::resetForTests();
    common::drafts::setRootForTests(platform::testing::makeTempFolder("drafts"));
    card(1, QStringLiteral("ひかりカード"));
    open();
    choose(0);
    // Choosing a card fills the form without changing it, so there is nothing to keep.
    EXPECT_EQ(common::drafts::keepAll(), 0);
    common::drafts::resetForTests();
}

}  // namespace
}  // namespace homeledger

namespace homeledger {
namespace {
struct OpeningCase
{
    const char* label;
    int hensyu;
    const char* caption;
    // editMode expects the input frame to be visible, blankFirst an empty entry at the top,
    // cancelledListed the cancelled card at the end.
    bool btn2Enabled, editMode, blankFirst, cancelledListed;
};

class CreditRegisterOpening : public CreditRegister,
                              public ::testing::WithParamInterface<OpeningCase>
{
};

// The opening mode decides the caption, the switch button, the size and which entries the list
// holds.
TEST_P(CreditRegisterOpening, ShowsTheModesEntries)
{
    const OpeningCase& c = GetParam();
    card(1, "JCB");
    card(2, "古いカード", 1, 1);
    open(c.hensyu);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
    QPushButton* btn2 = w->findChild<QPushButton*>("btn2");
    EXPECT_EQ(btn2->isEnabled(), c.btn2Enabled);
    EXPECT_EQ(btn2->text(),
              c.editMode ? QStringLiteral("選択ﾓｰﾄﾞへ") : QStringLiteral("編集ﾓｰﾄﾞへ"));
    EXPECT_EQ(w->findChild<QWidget*>("Frame1")->isVisible(), c.editMode);
    QStringList texts;
    for (int i = 0; i < list()->count(); ++i) texts << list()->item(i)->text();
    QStringList expected;
    // The blank entry is twenty spaces, not an empty text.
    if (c.blankFirst) expected << QString(20, QLatin1Char(' '));
    expected << QStringLiteral("JCB");
    if (c.cancelledListed) expected << QStringLiteral("解約済：古いカード");
    EXPECT_EQ(texts, expected);
    if (!c.editMode) {
        // Taken before the switch, because the window has to grow to make room for the input
        // frame.
        const int smallHeight = w->height();
        press("btn2");
        EXPECT_TRUE(w->findChild<QWidget*>("Frame1")->isVisible());
        EXPECT_EQ(btn2->text(), QStringLiteral("選択ﾓｰﾄﾞへ"));
        EXPECT_GT(w->height(), smallHeight);
    }
}

// Modes 1 and 2 open alike and cannot be switched. A mode outside 0 to 2 also opens for editing,
// but with the switch enabled and without cancelled cards.
INSTANTIATE_TEST_SUITE_P(
    Modes, CreditRegisterOpening,
    ::testing::Values(OpeningCase{"Picker", 0, "クレジットカード", true, false, true, false},
                      OpeningCase{"Editor", 1, "クレジットカード設定", false, true, false, true},
                      OpeningCase{"EditorWithText", 2, "クレジットカード設定", false, true, false,
                                  true},
                      OpeningCase{"Other", 3, "クレジットカード設定", true, true, false, false}),
    [](const auto& info) { return std::string(info.param.label); });

// A card whose account is cancelled or gone shows no account and says which it is.
TEST_F(CreditRegister, ACardOnACancelledOrMissingAccountSaysSo)
{
    account(3, "閉じた銀行", 1);
    card(1, "JCB", 3);
    // No account has code 9, so this card stands for one whose account is gone; the first card's
    // account exists but is cancelled.
    card(2, "UC", 9);
    open();
    choose(0);
    EXPECT_EQ(combo("cboKouza")->currentIndex(), -1);
    EXPECT_EQ(w->findChild<QLabel*>("lblKouza")->text(),
              QStringLiteral("(引落口座は解約口座｢閉じた銀行｣です)"));
    // The account shows as unchosen although the card has one stored; that alone must not count as
    // a change.
    EXPECT_FALSE(w->changed());
    choose(1);
    EXPECT_EQ(combo("cboKouza")->currentIndex(), -1);
    EXPECT_EQ(w->findChild<QLabel*>("lblKouza")->text(),
              QStringLiteral("引落口座が見つかりません"));
    choose(0);
    combo("cboKouza")->setCurrentIndex(1);
    // The message goes and the change counts once the user chooses an account, for which the
    // signal stands.
    Q_EMIT combo("cboKouza")->activated(1);
    EXPECT_TRUE(w->findChild<QLabel*>("lblKouza")->text().isEmpty());
    EXPECT_TRUE(w->changed());
}

// "<<編集>>" with nothing changed in the account editor keeps the account chosen before, yet
// counts as a change; after accounts were added only ordinary open accounts are offered.
TEST_F(CreditRegister, TheAccountEditorKeepsTheChoiceAndRefillsWithOrdinaryAccounts)
{
    // The 1 in the second place makes this an account of another kind. account() always writes 0
    // there, so the row is inserted directly and the list read again.
    exec(kakei().DbKakeiset.get(), "INSERT INTO 口座 VALUES(4,1,'株口座','','','',0,'',0,0)");
    int16_t n = 0;
    kakeibo::SubGetKouzaList(kakei().KouzaTbl, n);
    card(1, "JCB", 2);
    common::WindowRegistry::Scoped editor("frmKouzaSet", [](QWidget* parent) {
        auto* d = new QDialog(parent);
        d->setObjectName(QStringLiteral("frmKouzaSet"));
        return d;
    });
    open();
    choose(0);
    QComboBox* kouza = combo("cboKouza");
    const int chosen = kouza->currentIndex();
    ASSERT_GE(chosen, 0);
    EXPECT_GE(kouza->findText(QStringLiteral("株口座")), 0);
    credittest::whenModal(
        [](QWidget* d) {
            QString name = QStringLiteral("さくら信金");
            // Only the closing (4) is reported, as when the user leaves the editor without
            // touching anything.
            int16_t code = 2, syori = 4, opt = 0;
            cKouza().Notify(QString(), name, code, syori, opt);
            static_cast<QDialog*>(d)->accept();
        },
        w, QStringLiteral("frmKouzaSet"));
    kouza->setCurrentIndex(kouza->count() - 1);
    Q_EMIT kouza->activated(kouza->count() - 1);
    QCoreApplication::processEvents();
    // "<<編集>>" was the current entry for the moment; the register puts back the account chosen
    // before it.
    EXPECT_EQ(kouza->currentIndex(), chosen);
    EXPECT_TRUE(w->changed());
    EXPECT_GE(kouza->findText(QStringLiteral("株口座")), 0);

    credittest::whenModal(
        [](QWidget* d) {
            QString name = QStringLiteral("ひかり銀行");
            // This time an added account (2) comes before the closing, which makes the register
            // fill its list anew.
            int16_t code = 5, syori = 2, opt = 0;
            cKouza().Notify(QString(), name, code, syori, opt);
            syori = 4;
            cKouza().Notify(QString(), name, code, syori, opt);
            static_cast<QDialog*>(d)->accept();
        },
        w, QStringLiteral("frmKouzaSet"));
    kouza->setCurrentIndex(kouza->count() - 1);
    Q_EMIT kouza->activated(kouza->count() - 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(kouza->findText(QStringLiteral("株口座")), -1);
    // Compared by name, because the position can shift when the list is filled again.
    EXPECT_EQ(kouza->itemText(kouza->currentIndex()), QStringLiteral("さくら信金"));
    EXPECT_EQ(kouza->itemText(kouza->count() - 1), QStringLiteral("<<編集>>"));
}

// A cancelled account prints its plain name, a vanished one nothing; a month type outside the
// three prints nothing and a closing day 0 prints "0日".
TEST_F(CreditRegister, TheCardListPrintsWhatTheCardsAccountAndDaysHold)
{
    account(3, "閉じた銀行", 1);
    card(1, "JCB", 3);
    card(2, "UC", 9);
    exec(kakei().DbKakeiset.get(),
         "UPDATE クレジットカード SET HikiMonthType=4, SimeDay=0 WHERE CreditCd=2");
    open();
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "credit-list-accounts.pdf";
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    common::PrnTarget = &printer;
    EXPECT_EQ(w->PRStart(0), 0);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    const pdftext::Word* closed = doc.find("閉じた銀行");
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(doc.find("解約済：閉じた銀行"), nullptr);
    EXPECT_NE(doc.find("0日"), nullptr);

    // Finding a text in the document does not say which card it belongs to, so the row's texts are
    // also checked field by field on a record built here. SimeDay is left at its default and gives
    // "0日".
    CreditRecord uc;
    uc.CreditNm = QStringLiteral(" UC ");
    uc.BankCd = 9;
    uc.HikiMonthType = 4;
    uc.HikiDay = 27;
    const CreditListPrint::RowTexts t = CreditListPrint::FncRowTexts(uc);
    EXPECT_EQ(t.name, "UC");
    EXPECT_TRUE(t.account.isEmpty());
    EXPECT_EQ(t.simeDay, "0日");
    EXPECT_TRUE(t.month.isEmpty());
    EXPECT_EQ(t.hikiDay, "27日");
}

// The name box counts bytes as typed: twenty half-width characters, or ten full-width ones.
TEST_F(CreditRegister, TheNameBoxTakesTwentyBytesAsTyped)
{
    open();
    name()->setFocus();
    // Twenty-one letters are typed; the last one, U, finds no room.
    QTest::keyClicks(name(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTU"));
    EXPECT_EQ(name()->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    name()->clear();
    // Full-width characters arrive from the input method, one committed at a time.
    for (QChar c : QStringLiteral("ＡＢＣＤＥＦＧＨＩＪＫ")) {
        // Each full-width character takes two bytes, so ten fill the box and the eleventh is not
        // taken.
        QInputMethodEvent commit;
        commit.setCommitString(QString(c));
        QApplication::sendEvent(name(), &commit);
    }
    EXPECT_EQ(name()->text(), QStringLiteral("ＡＢＣＤＥＦＧＨＩＪ"));
}

// The name box takes twenty bytes as typed, but a name the safe keeper hands over longer than
// that is refused whole, never cut silently to what fits.
TEST_F(CreditRegister, ASafeKeeperNameLongerThanTwentyBytesIsRefused)
{
    open();
    QString card = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"), bank = QStringLiteral("みらい銀行"),
            month = QStringLiteral("翌月");
    int16_t sime = 15, hiki = 10;
    w->CardNotify(card, bank, sime, month, hiki);
    // All 25 letters are in the box: the limit works on typing, not on a name set by the program,
    // so the save has to check the length again.
    EXPECT_EQ(name()->text(), card);
    press("btn_2");
    // The whole list is compared, so exactly one message came up.
    EXPECT_EQ(prompts, QStringList{CreditMsg::kNameTooLong});
    EXPECT_EQ(value("SELECT COUNT(*) FROM クレジットカード").toInt(), 0);
    EXPECT_TRUE(w->changed());
}
}  // namespace
}  // namespace homeledger
