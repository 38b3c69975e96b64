/*
 * Runs the account settings window against a temporary ledger and checks what it stores, refuses,
 * prints, announces and keeps as a draft. The base fixture empties the account and balance tables,
 * answers message boxes from a variable while recording their prompts, and subscribes a listener
 * to account news. Tests insert accounts first, then open the window, type into its boxes, press
 * its buttons by object name and query the two databases. Deposits picked from the safe keeper
 * come through a second window, which a polling helper operates while the button press is still
 * running. The draft fixture adds its own drafts folder and a separate answer for draft offers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <climits>

#include "common/db/DbMessage.h"
#include "common/db/OrbBox.h"
#include "common/db/PasswordHash.h"
#include "common/db/basOrb.h"
#include "common/print/PrintState.h"
#include "common/text/NumberBox.h"
#include "common/ui/Drafts.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/app/frmKinkobanList.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/masters/KouzaMaster.h"
#include "homeledger/masters/MastersMessages.h"
#include "homeledger/masters/MastersWindows.h"
#include "homeledger/masters/frmKouzaSet.h"
#include "homeledger/testsupport/LedgerDrafts.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/jet/Jet.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using common::basModalShow::MsgBoxRequest;

// Records the account news sent through cKouza. Its key is what TearDown uses to unsubscribe it.
class KouzaListener : public QObject, public KouzaSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmKouzaListener"); }
    void KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t&) override
    {
        // The process number goes first and the account code second, the reverse of the parameter
        // order. {2, 5} thus reads as process 2 on account 5.
        news.push_back({syorino, Code});
        names << sMessage;
    }
    std::vector<std::pair<int, int>> news;
    QStringList names;
};

class KouzaWindow : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        kakei().KakeiNm = QStringLiteral("わが家");
        exec(kakei().DbKakeiset.get(), "DELETE FROM 口座");
        exec(kakei().DbKakeiData.get(), "DELETE FROM 残高");
        // Stands in for the modal box, which would otherwise wait for a person. answer is read at
        // the time of the prompt, so a test can change it between two steps.
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(answer);
        });
        cKouza().Add(&listener);
    }
    void TearDown() override
    {
        // The listener is a member of the fixture and dies with it, so it has to leave cKouza
        // here.
        cKouza().Remove(listener.Keyget());
        // w is a QPointer and turns null when a test has deleted the window itself, which keeps
        // this from deleting it twice. The window goes while the answerer is still installed.
        if (w) {
            delete w.data();
        }
        // The printing tests point this at a printer local to their own body, so it must not carry
        // over into the next test.
        common::PrnTarget = nullptr;
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    // Edit mode and card type are set before the window is shown. The new window replaces w
    // without deleting an earlier one, so a test that opens a second window first deletes the old
    // one, as the draft test does.
    frmKouzaSet* open(int cardType = 0)
    {
        w = new frmKouzaSet;
        w->setHensyu(1);
        w->setCardType(cardType);
        w->show();
        return w;
    }
    // Reaches the single-line boxes only: 0 is the name, 1 the branch or, in the card editor, the
    // card number, 2 the holder, 3 the account number and 4 the starting balance. The memo, Txt_5,
    // is a QPlainTextEdit and has to be looked up separately.
    QLineEdit* txt(int i) const { return w->findChild<QLineEdit*>(QString("Txt_%1").arg(i)); }
    void press(const char* name) { w->findChild<QPushButton*>(name)->click(); }
    // Writes the row directly, so no news is sent; the tests call it before open() so that the
    // window's list includes the account. The name goes into the SQL as it is and must not contain
    // a single quote.
    static void account(int code, int type, const QString& name, int cancel = 0)
    {
        exec(kakei().DbKakeiset.get(),
             QString("INSERT INTO 口座 VALUES(%1,%2,'%3','','','',0,'',%4,0)")
                 .arg(code)
                 .arg(type)
                 .arg(name)
                 .arg(cancel));
    }
    // Gives an invalid QVariant when no row matches. Its toInt() is then 0, which the tests below
    // use as the sign that no account was stored.
    static QVariant value(const QString& sql) { return scalar(kakei().DbKakeiset.get(), sql); }

    QPointer<frmKouzaSet> w;
    KouzaListener listener;
    QStringList prompts;
    int answer = common::basModalShow::vbYes;
};

TEST_F(KouzaWindow, ANewAccountGetsTheNextCodeAndADeletedCodeIsNeverGivenAgain)
{
    // Code 3 is left free on purpose: the new account has to get 5, one past the highest, and not
    // fill the gap.
    for (int code : {1, 2, 4}) account(code, 0, QString("口座%1").arg(code));
    open();
    txt(0)->setText("新口座");
    txt(4)->setText("12000");
    press("btn_3");
    EXPECT_EQ(value("SELECT BankCd FROM 口座 WHERE BankNm='新口座'").toInt(), 5);
    EXPECT_EQ(
        scalar(kakei().DbKakeiData.get(), "SELECT StartBalance FROM 残高 WHERE KouzaCd=5").toInt(),
        12000);
    ASSERT_FALSE(listener.news.empty());
    EXPECT_EQ(listener.news.back(), (std::pair<int, int>{2, 5}));

    auto* list = w->findChild<QListWidget*>("List");
    list->setCurrentRow(list->count() - 1);
    // setCurrentRow() only moves the selection and does not emit itemClicked, so the click that
    // loads the account into the boxes is emitted by hand.
    emit list->itemClicked(list->currentItem());
    press("btn_5");
    EXPECT_FALSE(value("SELECT BankCd FROM 口座 WHERE BankCd=5").isValid());
    EXPECT_EQ(
        scalar(kakei().DbKakeiData.get(), "SELECT COUNT(*) FROM 残高 WHERE KouzaCd=5").toInt(), 0);
    EXPECT_EQ(listener.news.back(), (std::pair<int, int>{1, 5}));

    txt(0)->setText("次の口座");
    press("btn_3");
    // With 5 deleted, the highest code left in the table is 4, and counting from the table alone
    // would give 5 again. Getting 6 shows that the code given before is remembered.
    EXPECT_EQ(value("SELECT BankCd FROM 口座 WHERE BankNm='次の口座'").toInt(), 6);
}

// The balance as a person puts it in, by key, by the input method and by a paste: the account
// starts from the figure the box shows, or the box refuses the input at once naming itself.
TEST_F(KouzaWindow, TheBalanceReadsEveryWayANumberComesIn)
{
    using platform::testing::InputWay;
    open();
    const struct
    {
        const char* text;
        int stored;  // INT_MIN: refused
    } cases[] = {
        {"１２０００", 12000}, {"12,000", 12000}, {"１２，０００", 12000},
        {"－５００", -500},    {"٣٠٠٠", 3000},    {"１２　０００", INT_MIN},
        {"1e3", INT_MIN},      {"12.5", INT_MIN}, {"￥100", INT_MIN},
    };
    int n = 0;
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(platform::testing::inputWayName(way)) + " " + c.text);
            // Three ways of input times nine texts give the names 口座1 to 口座27. A name is not used
            // twice, so the queries by name find the account of this round alone.
            const QString name = QString("口座%1").arg(++n);
            press("btn_2");  // 新規
            txt(0)->setText(name);
            // Cleared after 新規 and the name, so that only prompts raised by putting in the balance
            // are judged.
            prompts.clear();
            platform::testing::putInto(txt(4), way, QString::fromUtf8(c.text));
            const QString message = common::numberbox::FncNotANumberMessage("残高");
            if (c.stored == INT_MIN) {
                EXPECT_TRUE(prompts.contains(message)) << prompts.join("|").toStdString();
                // Kept as put for correcting; 登録 refuses it naming the box, storing nothing.
                EXPECT_EQ(txt(4)->text(),
                          platform::testing::keptAsPut(QString::fromUtf8(c.text),
                                                       platform::text::NumberKind::Whole));
                // The refusal at input has been checked, so the list is emptied to prove that 登録
                // raises the message a second time by itself.
                prompts.clear();
                press("btn_3");  // 登録
                EXPECT_TRUE(prompts.contains(message)) << prompts.join("|").toStdString();
                EXPECT_EQ(
                    value(QString("SELECT COUNT(*) FROM 口座 WHERE BankNm='%1'").arg(name)).toInt(),
                    0);
                continue;
            }
            EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
            press("btn_3");  // 登録
            const int code =
                value(QString("SELECT BankCd FROM 口座 WHERE BankNm='%1'").arg(name)).toInt();
            // A code of 0 means no account was stored, and the balance query below would then have
            // nothing to look up.
            ASSERT_GT(code, 0);
            EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                             QString("SELECT StartBalance FROM 残高 WHERE KouzaCd=%1").arg(code))
                          .toInt(),
                      c.stored);
        }
    }
}

// The balance as the suite tries its number boxes: 登録 stores an account starting from the
// figure read, or refuses the box naming it and stores no account.
TEST_F(KouzaWindow, TheBalanceReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    open();
    int n = 0;
    // Shared by the two callbacks: open picks a fresh name, and take later finds the account by
    // it. The counter also lives outside the loop over the boxes, so names do not repeat from one
    // box to the next.
    QString name;
    platform::testing::forEachSuiteNumberBox("frmKouzaSet", [&](const SuiteNumberBox& b) {
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            name = QString("口座%1").arg(++n);
            press("btn_2");  // 新規
            txt(0)->setText(name);
            return w;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            press("btn_3");  // 登録
            const int code =
                value(QString("SELECT BankCd FROM 口座 WHERE BankNm='%1'").arg(name)).toInt();
            // No row under the name means that 登録 refused the balance, which is reported as no
            // value and so stays distinct from a stored 0.
            if (code <= 0) return std::nullopt;
            return scalar(kakei().DbKakeiData.get(),
                          QString("SELECT StartBalance FROM 残高 WHERE KouzaCd=%1").arg(code))
                .toDouble();
        };
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    });
}

TEST_F(KouzaWindow, AFailedBalanceWriteLeavesNoAccountAndKeepsWhatWasTyped)
{
    // Account and balance live in separate databases. With the balance table gone its write fails,
    // and the account row must not remain without its balance.
    exec(kakei().DbKakeiData.get(), "DROP TABLE 残高");
    open();
    txt(0)->setText("新口座");
    press("btn_3");
    EXPECT_EQ(value("SELECT COUNT(*) FROM 口座").toInt(), 0);
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_EQ(prompts.last(), MastersMsg::kKouzaSaveFailed);
    EXPECT_EQ(txt(0)->text(), "新口座");
}

TEST_F(KouzaWindow, TheMemoTakesEightHundredBytes)
{
    open();
    txt(0)->setText("新口座");
    auto* memo = w->findChild<QPlainTextEdit*>("Txt_5");
    ASSERT_NE(memo, nullptr);
    memo->setFocus();
    // An input method commit delivers the whole text at once, so the limit has to cut within a
    // single insertion and not just stop further keys.
    QInputMethodEvent typed;
    typed.setCommitString(QString(401, QChar(u'あ')));  // 802 bytes
    QApplication::sendEvent(memo, &typed);
    // Each あ counts as two bytes, so 401 of them make 802 bytes and the last one is dropped,
    // leaving 400 characters or 800 bytes.
    EXPECT_EQ(memo->toPlainText(), QString(400, QChar(u'あ')));
    QInputMethodEvent more;
    // The memo is exactly full now, so even a single one-byte letter has to be turned away.
    more.setCommitString(QStringLiteral("a"));
    QApplication::sendEvent(memo, &more);
    EXPECT_EQ(memo->toPlainText().size(), 400);
    press("btn_3");
    EXPECT_EQ(value("SELECT KMemo FROM 口座 WHERE BankNm='新口座'").toString(),
              QString(400, QChar(u'あ')));
}

struct CardCase
{
    const char* name;
    const char* typed;
    const char* stored;  // empty: refused
};

class CardNumber : public KouzaWindow, public ::testing::WithParamInterface<CardCase>
{
};

TEST_P(CardNumber, IsStoredAsItsDigitsOrRefused)
{
    const CardCase& c = GetParam();
    open(1);
    txt(0)->setText("カード");
    auto* kind = w->findChild<QComboBox*>("cboSyurui");
    // A card kind is chosen so that the outcome depends on the number alone.
    kind->setCurrentIndex(0);
    txt(1)->setText(QString::fromUtf8(c.typed));
    press("btn_3");
    // Cards are stored with BankType 2. The table starts empty, so the row found can only be the
    // one just registered.
    const QVariant stored = value("SELECT BankNo FROM 口座 WHERE BankType=2");
    if (QString::fromUtf8(c.stored).isEmpty()) {
        EXPECT_FALSE(stored.isValid());
        ASSERT_FALSE(prompts.isEmpty());
        EXPECT_EQ(prompts.last(), MastersMsg::kCardNumber);
        // The refused number stays in the box for correcting, but already without its hyphen:
        // 1234-5678 shows as 12345678.
        EXPECT_EQ(txt(1)->text(), "12345678");
    } else {
        // The sample mixes a plain blank, a hyphen and a full-width blank between its groups, and
        // only the sixteen digits remain.
        EXPECT_EQ(stored.toString(), QString::fromUtf8(c.stored));
    }
}

INSTANTIATE_TEST_SUITE_P(Typed, CardNumber,
                         ::testing::Values(CardCase{"GroupsWithBlanksAndHyphens",
                                                    "1234 5678-9012　3456", "1234567890123456"},
                                           CardCase{"EightDigitsAreRefused", "1234-5678", ""}),
                         [](const ::testing::TestParamInfo<CardCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(KouzaWindow, EnterInAnyBoxRegistersNothingAndTheBalanceKeepsWhatIsTypedForCorrecting)
{
    open();
    w->activateWindow();
    // Focus and key events only behave as they do for a person once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // With a name filled in, an accidental 登録 would store a row, so the count of 0 below really
    // proves that no button was pressed.
    txt(0)->setText("新口座");
    auto* memo = w->findChild<QPlainTextEdit*>("Txt_5");
    for (QWidget* box : {static_cast<QWidget*>(txt(0)), static_cast<QWidget*>(txt(1)),
                         static_cast<QWidget*>(txt(2)), static_cast<QWidget*>(txt(3)),
                         static_cast<QWidget*>(txt(4)), static_cast<QWidget*>(memo)}) {
        box->setFocus();
        // Return on the main keys and Enter on the number pad are different key codes in Qt, so
        // both are tried.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        // Lets anything the keys have queued run before the checks, since a late reaction would
        // otherwise go unnoticed.
        QApplication::processEvents();
        EXPECT_EQ(value("SELECT COUNT(*) FROM 口座").toInt(), 0) << box->objectName().toStdString();
        EXPECT_TRUE(prompts.isEmpty()) << box->objectName().toStdString();
        EXPECT_EQ(txt(0)->text(), "新口座") << box->objectName().toStdString();
    }
    EXPECT_FALSE(memo->toPlainText().contains('\n'));
    EXPECT_TRUE(w->isVisible());
    // Nor does Enter in the list.
    auto* list = w->findChild<QListWidget*>("List");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(value("SELECT COUNT(*) FROM 口座").toInt(), 0);
    EXPECT_TRUE(prompts.isEmpty());
    EXPECT_TRUE(w->isVisible());

    const struct
    {
        const char* typed;
        const char* shown;
    } cases[] = {{"12a3", "12a3"},
                 {"-4,5", "-4,5"},
                 {"-4,500", "-4500"},
                 {"-", "-"},
                 {"7.5", "7.5"}};  // "-4,5" may still become "-4,500": kept as typed
    // The text arrives one key at a time, so the box judges every unfinished stage as well.
    // \"-4,500\" loses its comma once the group is complete, while \"7.5\" is left standing
    // although it is no whole number.
    for (const auto& c : cases) {
        txt(4)->clear();
        txt(4)->setFocus();
        QTest::keyClicks(txt(4), c.typed);
        EXPECT_EQ(txt(4)->text(), c.shown) << c.typed;
    }
}

TEST_F(KouzaWindow, TheCardEditorsLabelsStandBesideTheirBoxesAndTheBalanceIsGone)
{
    open(1);
    auto* frame = w->findChild<QWidget*>("Frame1");
    // Measures the middle of a widget in the coordinates of Frame1, so that widgets with different
    // parents can still be compared.
    auto rowOf = [frame](QWidget* widget) {
        return widget->mapTo(frame, widget->rect().center()).y();
    };
    auto label = [frame](const char* name) { return frame->findChild<QLabel*>(name); };
    auto* kind = w->findChild<QComboBox*>("cboSyurui");
    auto* item = w->findChild<QLabel*>("lblHimokuNm");
    const struct
    {
        const char* label;
        const char* text;
        QWidget* box;
    } rows[] = {{"lbl_1", "ｶｰﾄﾞ名", txt(0)},
                {"lbl_2", "ｶｰﾄﾞ種類", kind},
                {"lbl_3", "ｶｰﾄﾞ番号", txt(1)},
                {"lbl_4", "既定費目", item}};
    for (const auto& r : rows) {
        ASSERT_NE(label(r.label), nullptr) << r.label;
        EXPECT_EQ(label(r.label)->text(), QString::fromUtf8(r.text));
        EXPECT_TRUE(r.box->isVisible()) << r.text;
        // Caption and box may differ by up to half the height of the box: for a box 20 pixels
        // high, centres up to 10 apart count as the same row.
        EXPECT_NEAR(rowOf(label(r.label)), rowOf(r.box), r.box->height() / 2) << r.text;
    }
    // The balance consists of a caption, a yen sign and a box, and all three have to disappear in
    // the card editor.
    EXPECT_FALSE(label("lbl_5")->isVisible());
    EXPECT_FALSE(label("lblYen")->isVisible());
    EXPECT_FALSE(txt(4)->isVisible());
}

TEST_F(KouzaWindow, ACancelledAccountLeavesThePickerAndCannotBeChanged)
{
    account(1, 0, "普通預金");
    account(2, 0, "旧口座", 1);
    open();
    auto* list = w->findChild<QListWidget*>("List");
    ASSERT_EQ(list->count(), 2);
    // In edit mode a cancelled account stays in the list, marked by a prefix, so that it can still
    // be looked at.
    EXPECT_EQ(list->item(1)->text(), "解約済：旧口座");
    list->setCurrentRow(1);
    emit list->itemClicked(list->currentItem());
    press("btn_3");
    EXPECT_EQ(prompts.last(), "この口座は解約されています");
    w->setHensyu(0);
    // click() does nothing on a disabled button, so btn2 is enabled by hand. Pressing it with edit
    // mode off fills the list again, now without the cancelled account: two rows become one.
    w->findChild<QPushButton*>("btn2")->setEnabled(true);
    press("btn2");
    EXPECT_EQ(list->count(), 1);
}

TEST_F(KouzaWindow, ClosingWithATypedNameAsksAndCancelKeepsTheWindow)
{
    open();
    txt(0)->setText("未登録");
    // Cancel has to stop the close itself, so close() returns false and the typed name is not
    // lost. Yes, given further down, registers the account and then lets the window go.
    answer = common::basModalShow::vbCancel;
    EXPECT_FALSE(w->close());
    EXPECT_EQ(prompts.last(), "登録されていない口座データがあります。登録しますか？");
    EXPECT_TRUE(w->isVisible());
    answer = common::basModalShow::vbYes;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(value("SELECT COUNT(*) FROM 口座 WHERE BankNm='未登録'").toInt(), 1);
    // The last news is the one sent on closing, process 4, and not the 2 that registering a new
    // account sends.
    EXPECT_EQ(listener.news.back().first, 4);
}

TEST_F(KouzaWindow, TheListOfFortyEightAccountsPrintsTheLastOnPageTwo)
{
    // The code modulo 2 gives the type, so ordinary and asset accounts alternate, 24 of each.
    // Numbers are padded to two digits, which makes the first name 口座01.
    for (int code = 1; code <= 48; ++code)
        account(code, code % 2, QString("口座%1").arg(code, 2, 10, QChar('0')));
    // Only account 1 gets a balance. It is negative and above a thousand, so the print has to show
    // both the sign and the comma.
    exec(kakei().DbKakeiData.get(), "INSERT INTO 残高 VALUES(1,-5000)");
    open();
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "kouza-list.pdf";
    // Removes the result of an earlier run; otherwise a print that writes nothing could pass on
    // the old file.
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    common::PrnTarget = &printer;
    EXPECT_EQ(w->PRStart(0), 0);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    const pdftext::Word* first = doc.find("口座01");
    const pdftext::Word* last = doc.find("口座48");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->page, 0);
    // Pages are counted from 0 here, so 1 is the second sheet.
    EXPECT_EQ(last->page, 1);
    EXPECT_NE(doc.find("口座一覧", 1), nullptr);
    const pdftext::Word* two = doc.find("2", 1);
    ASSERT_NE(two, nullptr);
    const pdftext::Word* page = doc.find("Page", 1);
    ASSERT_NE(page, nullptr);
    // A \"2\" alone could come from elsewhere on the sheet, so it also has to stand to the right
    // of the word Page.
    EXPECT_GT(two->xMin, page->xMax);
    EXPECT_NE(doc.find("-5,000円", 0), nullptr);
}

TEST_F(KouzaWindow, ThePrintedListMasksTheAccountNumberAndKeepsItStored)
{
    // The four texts are the bank, the branch, the holder and the account number. The holder's
    // name serves below to find the printed row.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 口座 VALUES(1,0,'みどり銀行','駅前支店','家計花子','7654321',0,'',0,0)");
    account(2, 0, "財布");
    open();
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "kouza-list-masked.pdf";
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    common::PrnTarget = &printer;
    EXPECT_EQ(w->PRStart(0), 0);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    const pdftext::Word* name = doc.find("家計花子");
    const pdftext::Word* mask = doc.find("****");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(mask, nullptr);
    // The mask has to stand in the row of its own account: the tops of both words may differ by at
    // most 1.
    EXPECT_NEAR(mask->yMin, name->yMin, 1.0);
    EXPECT_EQ(doc.find("7654321"), nullptr);
    // The account without a number prints nothing in its place, not a mask.
    int masks = 0;
    for (const pdftext::Word& word : doc.words) masks += word.text == "****" ? 1 : 0;
    EXPECT_EQ(masks, 1);
    // Masking concerns the paper only; the full number has to be unchanged in the database
    // afterwards.
    EXPECT_EQ(value("SELECT BankNo FROM 口座 WHERE BankCd=1").toString(), "7654321");
}

// A deposit in the safe keeper's register, as the organizer keeps it.
void makeDeposit(const QString& orb)
{
    platform::jet::Error e;
    auto db = platform::jet::Database::create(orb + "Yokin.mdb", &e);
    // A failed ASSERT in a helper leaves the helper only, not the calling test, which then goes on
    // without the register.
    ASSERT_TRUE(db) << e.text.toStdString();
    ASSERT_TRUE(db->execute(
        "CREATE TABLE 預金メイン (RecSeqCd LONG, BunruiNm TEXT(20), StartRekiFlg BYTE, "
        "StartDate LONG, Span TEXT(20), Balance LONG, BalanceTani BYTE, PersonNm TEXT(30), "
        "BankNm TEXT(30), SitenNm TEXT(30), SitenTel TEXT(20), KouzaNo TEXT(20), "
        "Rate TEXT(10), UseMemo MEMO, PlaceNm TEXT(30), HPaddress TEXT(100))",
        &e))
        << e.text.toStdString();
    ASSERT_TRUE(
        db->execute("INSERT INTO 預金メイン VALUES(7,'普通預金',0,20050401,'',"
                    "123,2,'家計 花子','みどり銀行','駅前支店','',"
                    "'1234567','','給与口座','','')",
                    &e))
        << e.text.toStdString();
}

// Clicks the first deposit of the pick list when it shows; typed answers the password
// prompt when one shows first (empty: cancels it).
struct PickListDriver
{
    QStringList listed;
    bool prompted = false;
    QString typed;
    QTimer poll;
    PickListDriver()
    {
        // The windows appear while press(\"btn_4\") is still running, so the test body cannot
        // operate them itself. The timer looks for them every 10 ms from inside their event loop,
        // which is why the driver has to exist before the press.
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->objectName() != "frmPassword" || !top->isVisible()) continue;
                prompted = true;
                // The timer keeps running after either button: after a cancel until the driver is
                // destroyed, after a password until the list appears.
                if (typed.isEmpty()) {
                    top->findChild<QPushButton*>("cmdEdit_1")->click();
                    return;
                }
                top->findChild<QLineEdit*>("txtPassword")->setText(typed);
                top->findChild<QPushButton*>("cmdEdit_0")->click();
                return;
            }
            QListWidget* rows = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == "frmKinkobanList" && top->isVisible())
                    rows = top->findChild<QListWidget*>("List");
            if (!rows) return;
            // Stopped before the click, so that no later tick can pick a second time.
            poll.stop();
            // The texts are copied first, because the click below closes the list.
            for (int i = 0; i < rows->count(); ++i) listed << rows->item(i)->text();
            // With nothing to click, the list is closed here; left open, it would keep the button
            // press from returning.
            if (rows->count() == 0) {
                rows->window()->close();
                return;
            }
            rows->setCurrentRow(0);
            Q_EMIT rows->itemClicked(rows->item(0));
        });
        poll.start();
    }
};

// "zivから呼び出す" lists the safe keeper's deposits; the one clicked fills the inputs, its
// balance in yen from the stored unit (2: ten thousands).
TEST_F(KouzaWindow, ADepositPickedFromTheSafeKeeperFillsTheInputs)
{
    const QString orb = m_root + "orb/";
    QDir().mkpath(orb);
    common::basOrb::SubSetOrbFolder(orb);
    makeDeposit(orb);
    SubRegisterMastersWindows();
    open();
    PickListDriver driver;
    press("btn_4");
    ASSERT_EQ(driver.listed.size(), 1);
    EXPECT_TRUE(driver.listed.front().contains("みどり銀行"))
        << driver.listed.front().toStdString();
    EXPECT_EQ(txt(0)->text(), "みどり銀行");
    EXPECT_EQ(txt(1)->text(), "駅前支店");
    EXPECT_EQ(txt(2)->text(), "家計 花子");
    EXPECT_EQ(txt(3)->text(), "1234567");
    // The register holds 123 with unit 2, so the box shows 123 times 10,000, which is 1,230,000
    // yen.
    EXPECT_EQ(txt(4)->text(), "1230000");
    // The editor has to be usable again once the list is gone.
    EXPECT_TRUE(w->isEnabled());
    // Closes databases 1 to 4 of the safe keeper, so that no open handle into this test's folder
    // reaches the next one.
    for (int k = 1; k <= 4; ++k) common::basOrb::FncOrbDbClose(int16_t(k));
}

// With a box password the register's files carry the box's own key: the ledger says the box
// has a password, asks for it, and reads the deposit only with the key of what was typed.
TEST_F(KouzaWindow, ALockedSafeKeeperIsReadOnlyAfterItsPassword)
{
    const QString orb = m_root + "orb/";
    QDir().mkpath(orb);
    common::basOrb::SubSetOrbFolder(orb);
    makeDeposit(orb);
    // The key is derived from the password together with this stored hash, so the same value has
    // to go into the password table and into FncDeriveKey below.
    const QString stored = common::PasswordHash::FncHashPassword("ab12");
    {
        platform::jet::Error e;
        auto db = platform::jet::Database::create(orb + "ZozUravi.dir", &e);
        ASSERT_TRUE(db) << e.text.toStdString();
        ASSERT_TRUE(
            db->execute("CREATE TABLE パスワード (KinkoPassWord TEXT(100), "
                        "KinkoPassWordFlg BYTE)",
                        &e));
        ASSERT_TRUE(db->execute("INSERT INTO パスワード VALUES('" + stored + "', 1)", &e));
    }
    platform::jet::ownkey::setKey(common::OrbBox::FncDeriveKey("ab12", stored));
    platform::jet::Error e;
    ASSERT_TRUE(platform::jet::ownkey::applyTo(orb + "Yokin.mdb", &e)) << e.text.toStdString();
    // The key was needed only to lock the file. It is dropped so that the window has to derive it
    // again from what is typed.
    platform::jet::ownkey::forgetKey();
    // Makes sure the register really is locked; without this the test could pass on a file that
    // anyone can open.
    ASSERT_FALSE(platform::jet::Database::open(orb + "Yokin.mdb", true, &e));
    EXPECT_EQ(e.number, platform::jet::kErrKeyNeeded);

    QStringList said;
    // The handler writes into a local list, so it has to be taken out again before the test
    // returns.
    common::setDbMessageHandler(
        [&said](const QString&, const QString& text, common::DbMessageIcon) { said << text; });
    SubRegisterMastersWindows();
    open();
    {
        // Cancelled: no list, nothing filled.
        PickListDriver driver;
        press("btn_4");
        EXPECT_TRUE(driver.prompted);
        EXPECT_TRUE(driver.listed.isEmpty());
        EXPECT_TRUE(txt(0)->text().isEmpty());
    }
    {
        PickListDriver driver;
        driver.typed = "ab12";
        press("btn_4");
        EXPECT_TRUE(driver.prompted);
        ASSERT_EQ(driver.listed.size(), 1);
    }
    // The notice comes once per press: for the cancelled attempt and again for the one with the
    // password.
    EXPECT_EQ(said.count("zivにパスワードが設定されています。"), 2);
    EXPECT_EQ(txt(0)->text(), "みどり銀行");
    EXPECT_EQ(txt(3)->text(), "1234567");
    common::setDbMessageHandler({});
    for (int k = 1; k <= 4; ++k) common::basOrb::FncOrbDbClose(int16_t(k));
    // Leaves no key in place for the tests that follow, whose registers are not locked.
    platform::jet::ownkey::forgetKey();
}

// A pick ends the list in every case; the deposit reaches the editor only when one takes it
// and the record is still in the register.
TEST_F(KouzaWindow, APickClosesTheSafeKeepersListAlsoWhenNothingIsHandedOver)
{
    const QString orb = m_root + "orb/";
    QDir().mkpath(orb);
    common::basOrb::SubSetOrbFolder(orb);
    makeDeposit(orb);
    struct Receiver : KinkobanReceiver
    {
        QStringList banks;
        void YokinNotify(QString& bankNm, QString&, QString&, QString&, QString&, int32_t&) override
        {
            banks << bankNm;
        }
        // Has to be defined to make the receiver complete, but stays empty because the list is
        // opened for deposits.
        void CardNotify(QString&, QString&, int16_t&, QString&, int16_t&) override {}
    };
    const struct
    {
        bool receiver;
        bool goneFirst;
        // One deposit is handed over only if there is a receiver and the record still exists;
        // lacking either gives 0.
        int handed;
    } cases[] = {{true, false, 1}, {false, false, 0}, {true, true, 0}};
    // The case that deletes the record has to come last. The deposit is not put back, so a round
    // after it would find an empty list and fail on the row count.
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.receiver << c.goneFirst);
        // Declared before the list and so destroyed after it, which keeps the pointer given to
        // SetForm valid as long as the list lives.
        Receiver receiver;
        frmKinkobanList list;
        list.ProSyurui(0);
        if (c.receiver) list.SetForm(&receiver);
        list.show();
        auto* rows = list.findChild<QListWidget*>("List");
        ASSERT_EQ(rows->count(), 1);
        EXPECT_EQ(rows->font().family(), QStringLiteral("ＭＳ ゴシック"));
        // Deleted only after the list has been filled: the row can still be clicked, but its
        // record is gone by then.
        if (c.goneFirst) {
            platform::jet::Error e;
            auto db = platform::jet::Database::open(orb + "Yokin.mdb", false, &e);
            ASSERT_TRUE(db) << e.text.toStdString();
            ASSERT_TRUE(db->execute("DELETE FROM 預金メイン", &e)) << e.text.toStdString();
        }
        rows->setCurrentRow(0);
        Q_EMIT rows->itemClicked(rows->item(0));
        EXPECT_FALSE(list.isVisible());
        EXPECT_EQ(receiver.banks.size(), c.handed);
    }
    for (int k = 1; k <= 4; ++k) common::basOrb::FncOrbDbClose(int16_t(k));
}

// The card editor names each of its fields: the kind list, the card number and the default
// item stand beside their captions, and no balance is offered.
TEST_F(KouzaWindow, TheCardEditorShowsEachFieldBesideItsCaption)
{
    open(1);
    // Lets pending layout work finish before positions are read.
    QCoreApplication::processEvents();
    const auto caption = [&](const char* name) {
        return w->findChild<QLabel*>(QString::fromUtf8(name));
    };
    const std::vector<std::pair<const char*, QWidget*>> rows{
        {"lbl_1", txt(0)},
        {"lbl_2", w->findChild<QComboBox*>("cboSyurui")},
        {"lbl_3", txt(1)},
        {"lbl_4", w->findChild<QLabel*>("lblHimokuNm")}};
    for (const auto& [name, field] : rows) {
        QLabel* label = caption(name);
        ASSERT_NE(label, nullptr) << name;
        ASSERT_NE(field, nullptr) << name;
        EXPECT_TRUE(label->isVisible()) << name;
        EXPECT_TRUE(field->isVisible()) << name;
        const int lc = label->geometry().center().y();
        // The middle of the caption has to lie within the height of the field: a field at 40 with
        // height 20 takes 40 to 59. geometry() is relative to the parent, so this relies on
        // caption and field having the same one.
        EXPECT_TRUE(field->geometry().top() <= lc && lc <= field->geometry().bottom())
            << name << " " << label->text().toStdString();
    }
    EXPECT_EQ(caption("lbl_2")->text(), QStringLiteral("ｶｰﾄﾞ種類"));
    EXPECT_EQ(caption("lbl_3")->text(), QStringLiteral("ｶｰﾄﾞ番号"));
    EXPECT_FALSE(caption("lbl_5")->isVisible());
    EXPECT_FALSE(caption("lblYen")->isVisible());
}

// Enter in an input presses no button: what was typed waits for 登録.
TEST_F(KouzaWindow, EnterInAnInputPressesNoButton)
{
    account(1, 0, "普通預金");
    open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.data()));
    auto* list = w->findChild<QListWidget*>("List");
    list->setCurrentRow(0);
    // Loads a stored account into the boxes, so that a button pressed by mistake would have
    // something to change, cancel or delete.
    emit list->itemClicked(list->currentItem());
    for (int i : {0, 1, 2, 3, 4}) {
        QLineEdit* box = txt(i);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(' ').toStdString();
    EXPECT_TRUE(w->isVisible());
    // One row means that nothing was added or deleted, and the flag below that the account was not
    // cancelled either.
    EXPECT_EQ(value("SELECT COUNT(*) FROM 口座").toInt(), 1);
    EXPECT_EQ(value("SELECT CancelFlg FROM 口座 WHERE BankCd=1").toInt(), 0);
}

// An account typed and not registered is kept as a draft at the session's end; the next start
// offers it, and taken, the account settings show it again on its account, changed; declined,
// it goes.
struct KouzaDraftCase
{
    const char* name;
    int kind;  // 0 ordinary, 1 asset
    bool take;
};

// Adds a drafts folder of its own and the handler that reopens a draft, so keeping and offering
// can run within one test.
class KouzaSetDraft : public KouzaWindow, public ::testing::WithParamInterface<KouzaDraftCase>
{
protected:
    void SetUp() override
    {
        KouzaWindow::SetUp();
        homeledger::drafttest::useOwnDraftsFolder();
        // Has to follow the base SetUp, which installs its own answerer and would replace this
        // one. Prompts that mention 下書き get offer and the others get answer, so a test can take a
        // draft while declining to register.
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(r.prompt.contains(QStringLiteral("下書き")) ? offer : answer);
        });
        // Called when a draft of this kind is taken. It opens a new window through open(), so w
        // points to that window afterwards, and passes on whether the draft could be shown.
        common::drafts::openWith(QStringLiteral("accounts"),
                                 [this](const common::drafts::Draft& d) {
                                     ++opened;
                                     return open()->SubOpenDraft(d);
                                 });
    }
    void TearDown() override
    {
        // The handler registered above refers to this fixture, so it is removed before the fixture
        // is taken down.
        common::drafts::resetForTests();
        KouzaWindow::TearDown();
    }
    QListWidget* list() const { return w->findChild<QListWidget*>("List"); }
    int offer = common::basModalShow::vbYes;
    int opened = 0;
};

TEST_P(KouzaSetDraft, AnAccountTypedIsKeptOfferedAndShownAgainOnItsAccount)
{
    const KouzaDraftCase& c = GetParam();
    account(1, 0, "みどり銀行");
    account(2, 1, "つみたて");
    // Account 3 has the kind under test and joins account 1 (ordinary) or account 2 (asset). The
    // list thus has two rows in either case, with account 3 in the second.
    account(3, c.kind, "ひまわり銀行");
    open();
    // Switches the list to the asset accounts, since the window opens on the ordinary ones.
    if (c.kind == 1) w->findChild<QRadioButton*>("opt_1")->click();
    ASSERT_EQ(list()->count(), 2);
    list()->setCurrentRow(1);
    emit list()->itemClicked(list()->currentItem());
    ASSERT_EQ(txt(0)->text(), "ひまわり銀行");
    txt(1)->setText("駅前支店");
    txt(4)->setText("5000");
    w->findChild<QPlainTextEdit*>("Txt_5")->setPlainText("給与の受取");
    ASSERT_EQ(common::drafts::keepAll(), 1);
    const std::vector<common::drafts::Draft> left = common::drafts::leftDrafts();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].what, QStringLiteral("「わが家」の%1設定（「ひまわり銀行」）の入力")
                                .arg(c.kind == 1 ? "資産口座" : "口座"));
    // The session ended: the window goes without registering.
    answer = common::basModalShow::vbNo;
    w->close();
    // Turns w null, so a window found in it later can only be one the draft handler opened.
    delete w.data();
    // Drops the question asked on closing, so that just the prompts of the offer are counted
    // below.
    prompts.clear();

    offer = c.take ? common::basModalShow::vbYes : common::basModalShow::vbNo;
    // Counts the drafts opened again: 1 when taken, 0 when declined.
    EXPECT_EQ(common::drafts::offerNow(), c.take ? 1 : 0);
    EXPECT_EQ(prompts.filter(QStringLiteral("ひまわり銀行")).size(), 1)
        << prompts.join('\n').toStdString();
    // The draft is used up by either answer, so it is not offered a second time.
    EXPECT_TRUE(common::drafts::leftDrafts().empty());
    EXPECT_EQ(opened, c.take ? 1 : 0);
    if (!c.take) {
        // Declining must not write anything: the branch typed before has not reached the account.
        EXPECT_EQ(value("SELECT BranchNm FROM 口座 WHERE BankCd=3").toString(), "");
        return;
    }
    ASSERT_TRUE(w);
    // The new window starts on the ordinary accounts, so for an asset account the draft itself has
    // to switch the kind before its account can be selected.
    EXPECT_TRUE(w->findChild<QRadioButton*>(QString("opt_%1").arg(c.kind))->isChecked());
    ASSERT_NE(list()->currentItem(), nullptr);
    EXPECT_EQ(list()->currentItem()->data(Qt::UserRole).toInt(), 3);
    EXPECT_EQ(txt(0)->text(), "ひまわり銀行");
    EXPECT_EQ(txt(1)->text(), "駅前支店");
    EXPECT_EQ(txt(4)->text(), "5000");
    EXPECT_EQ(w->findChild<QPlainTextEdit*>("Txt_5")->toPlainText(), "給与の受取");
    // Its close asks to register it again.
    prompts.clear();
    // Cancel keeps the window open. The question being asked at all shows that the restored input
    // counts as changed, and not as a freshly loaded account.
    answer = common::basModalShow::vbCancel;
    w->close();
    EXPECT_EQ(prompts.filter(QStringLiteral("登録されていない")).size(), 1)
        << prompts.join('\n').toStdString();
    EXPECT_TRUE(w->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Offer, KouzaSetDraft,
                         ::testing::Values(KouzaDraftCase{"Ordinary", 0, true},
                                           KouzaDraftCase{"Ordinary", 0, false},
                                           KouzaDraftCase{"Asset", 1, true}),
                         [](const auto& info) {
                             // Ordinary occurs twice, and googletest needs distinct names within a
                             // suite, so the answer is added: OrdinaryTaken and OrdinaryDeclined.
                             return std::string(info.param.name) +
                                    (info.param.take ? "Taken" : "Declined");
                         });

TEST_F(KouzaWindow, AnAccountShownAndNotTypedOnLeavesNoDraft)
{
    common::drafts::resetForTests();
    // This test runs on the plain fixture, which does not set up drafts, so it points them at a
    // temporary folder itself and resets them at the end.
    common::drafts::setRootForTests(platform::testing::makeTempFolder("drafts"));
    account(1, 0, "みどり銀行");
    open();
    auto* list = w->findChild<QListWidget*>("List");
    list->setCurrentRow(0);
    emit list->itemClicked(list->currentItem());
    // The boxes are filled from the stored account, but filling them is no change by the user, so
    // there is nothing to keep.
    EXPECT_EQ(common::drafts::keepAll(), 0);
    common::drafts::resetForTests();
}

}  // namespace
}  // namespace homeledger
