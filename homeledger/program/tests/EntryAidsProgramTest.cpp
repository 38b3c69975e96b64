// The remark phrase editor, the calculator and its settings as the ledger windows open them:
// by form name through the windows the program registers.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "common/text/basApi.h"
#include "common/ui/BaseNotify.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/KakeiCalledWindow.h"
#include "homeledger/app/basNew4.h"
#include "homeledger/app/cKouza.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/data/basKeisan.h"
#include "homeledger/data/kakeibo.h"
#include "homeledger/entryaids/JidouBook.h"
#include "homeledger/entryaids/SuitouSearchOwner.h"
#include "homeledger/entryaids/frmSuitouSearch.h"
#include "homeledger/program/KakeiProgram.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/ui/Twips.h"

namespace homeledger {
namespace {

// Types text key by key, as an input method hands over characters that have no key of their
// own.
void typeText(QWidget* target, const QString& text)
{
    // The characters go one at a time as a press and a release with key code 0, so a receiver can
    // only learn the character from the event's text. sendEvent delivers directly, so the target
    // has finished with one character before the next is sent. The loop runs over UTF-16 units,
    // which is enough for the kana, kanji and full-width signs typed in these tests.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}

// A ledger window that asked for the calculator's result.
class Opener : public QWidget, public common::CalcSubscriber
{
public:
    // The key under which the calculator test takes this subscriber out of BaseNotify again.
    QString Keyget() const override { return QStringLiteral("Opener"); }
    // Messages are appended rather than overwritten, so a result delivered twice would fail the
    // comparison with a one-element list.
    void CalcNotify(QString& sMessage) override { heard << sMessage; }
    QStringList heard;
};

class EntryAidsProgram : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below use m_root and the settings
        // database.
        LedgerTest::SetUp();
        // The settings go to an ini file under m_root. The layout and tax rate tests read it back
        // through this same path, and some write to it before opening a window.
        kakei().SuitouIniPath = m_root + "/suitou.ini";
        // Starts from an empty phrase table, so that stored() returns just what the test itself
        // added.
        exec(kakei().DbKakeiset.get(), "DELETE FROM 備考");
        SubRegisterProgramWindows();
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                // Message boxes are answered with OK at once instead of waiting for a user, and
                // their text is kept in the order of appearance. Tests compare this list to see
                // which refusals were shown, or that none was.
                prompts << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        // The answerer's lambda holds this fixture's pointer, so it is taken out before the
        // fixture goes away. This also clears the Cancel answerer that one of the tests below puts
        // in its place.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    static std::unique_ptr<QWidget> open(const char* form)
    {
        // The caller owns the window, which suits tests that keep it until their end. Windows that
        // delete themselves on closing are held by a QPointer instead, as a second delete would
        // follow otherwise. An unregistered name gives null, which is passed on to the caller.
        std::unique_ptr<QWidget> w(common::WindowRegistry::Create(QString::fromUtf8(form)));
        if (w) {
            w->show();
            QCoreApplication::processEvents();
        }
        return w;
    }
    static void click(QWidget* w, const QString& name)
    {
        // The search is by type as well as name, so lblHimoku2, which is clicked through here, has
        // to be a push button in spite of its prefix. A failed ASSERT leaves only this helper; the
        // calling test goes on. A disabled button ignores the click, which the column test uses.
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void type(QWidget* w, const QString& text)
    {
        auto* box = w->findChild<QLineEdit*>("txtBikou");
        // Selecting the old text makes the first typed character replace it; without this the new
        // phrase would be added to the one already in the box.
        box->selectAll();
        typeText(box, text);
    }
    static void pick(QWidget* w, int row)
    {
        auto* list = w->findChild<QListWidget*>("lstBikou");
        // The row must exist. visualItemRect is given in viewport coordinates, so the click goes
        // to the viewport and not to the list itself. A real click is used instead of
        // setCurrentRow so that the window's own reaction to clicks runs too.
        QListWidgetItem* item = list->item(row);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    static QStringList listed(QWidget* w)
    {
        QStringList texts;
        auto* list = w->findChild<QListWidget*>("lstBikou");
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    QStringList stored()
    {
        QStringList texts;
        // scalar gives back one value, so the rows are counted first and then fetched one by one:
        // with three phrases i runs from 1 to 3 and OFFSET from 0 to 2. BikouCd settles equal
        // DispNo values, which keeps the order the same from one query to the next.
        const QVariant n = scalar(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM 備考");
        for (int i = 1; i <= n.toInt(); ++i)
            texts << scalar(kakei().DbKakeiset.get(),
                            QStringLiteral("SELECT Bikou FROM 備考 ORDER BY DispNo, BikouCd "
                                           "LIMIT 1 OFFSET %1")
                                .arg(i - 1))
                         .toString();
        return texts;
    }
    QStringList prompts;
};

// Follows one editor window through its whole life, each step building on the rows the last one
// left. The first argument of BikouEdit tells the kind of change: 2 after an insert, 3 after a
// replacement, 1 after a deletion and 6 after a stored reordering. The third carries the phrase.
TEST_F(EntryAidsProgram, PhrasesAreAddedReplacedDeletedAndReorderedWithTheirNews)
{
    auto w = open("frmBikouSet");
    ASSERT_NE(w, nullptr);
    // The window is known here only as a QWidget, so the signals are named by their text. The
    // spelling and argument types must match the window's declaration, otherwise the spy connects
    // to nothing and stays empty.
    QSignalSpy edits(w.get(), SIGNAL(BikouEdit(int, int, QString)));
    QSignalSpy unloads(w.get(), SIGNAL(ULoadForm(int, int, QString)));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("備考"));
    // Nothing is selected yet, so there is no phrase to replace; the button comes alive once a row
    // is picked below.
    EXPECT_FALSE(w->findChild<QPushButton*>("update")->isEnabled());

    for (const QString& phrase :
         {QStringLiteral("パン"), QStringLiteral("  米 "), QStringLiteral("牛乳")}) {
        // The second phrase is typed with blanks around it, and both the list and the table are
        // then expected to hold it without them.
        type(w.get(), phrase);
        click(w.get(), "insert");
    }
    EXPECT_EQ(listed(w.get()), (QStringList{"パン", "米", "牛乳"}));
    EXPECT_EQ(stored(), (QStringList{"パン", "米", "牛乳"}));
    ASSERT_EQ(edits.size(), 3);
    // Index 1 is the news of the second insertion; it carries the phrase already stripped of its
    // blanks.
    EXPECT_EQ(edits[1][0].toInt(), 2);
    EXPECT_EQ(edits[1][2].toString(), QStringLiteral("米"));

    // A phrase that is already stored is refused with a prompt that quotes it, and the table keeps
    // its three rows.
    type(w.get(), QStringLiteral("パン"));
    click(w.get(), "insert");
    EXPECT_EQ(prompts, QStringList{QStringLiteral("「パン」は既に登録されています。")});
    EXPECT_EQ(stored().size(), 3);

    // Replacing a phrase with its own text is allowed; with another's text it is refused.
    pick(w.get(), 1);
    // Row 1 holds 米; picking it copies its text into the box and makes it the row that "update"
    // replaces.
    EXPECT_EQ(w->findChild<QLineEdit*>("txtBikou")->text(), QStringLiteral("米"));
    EXPECT_TRUE(w->findChild<QPushButton*>("update")->isEnabled());
    // 牛乳 belongs to row 2, so this replacement of row 1 adds a second prompt.
    type(w.get(), QStringLiteral("牛乳"));
    click(w.get(), "update");
    EXPECT_EQ(prompts.size(), 2);
    // After the refusal row 1 is still the one being edited, so another text can be typed straight
    // away. The new phrase takes the place of 米 and does not move to the end.
    type(w.get(), QStringLiteral("玄米"));
    click(w.get(), "update");
    EXPECT_EQ(stored(), (QStringList{"パン", "玄米", "牛乳"}));
    EXPECT_EQ(edits.last()[0].toInt(), 3);

    // Moving alone stores nothing; "並び替え" stores the list's order.
    pick(w.get(), 2);
    // 牛乳 needs two steps from row 2 to the top. The third click is made at the top on purpose and
    // must leave the order as it is.
    click(w.get(), "cmdSort_2");
    click(w.get(), "cmdSort_2");
    click(w.get(), "cmdSort_2");
    EXPECT_EQ(listed(w.get()), (QStringList{"牛乳", "パン", "玄米"}));
    EXPECT_EQ(stored(), (QStringList{"パン", "玄米", "牛乳"}));
    // Counted just before storing, so the check below proves that the reordering as a whole sends
    // one piece of news and not one for each row.
    const int before = int(edits.size());
    click(w.get(), "cmdSort_0");
    EXPECT_EQ(stored(), (QStringList{"牛乳", "パン", "玄米"}));
    ASSERT_EQ(edits.size(), before + 1);
    EXPECT_EQ(edits.last()[0].toInt(), 6);

    // In the new order row 1 is パン. Its text is still handed out with the news although the row is
    // gone from the table.
    pick(w.get(), 1);
    click(w.get(), "del");
    EXPECT_EQ(stored(), (QStringList{"牛乳", "玄米"}));
    EXPECT_EQ(edits.last()[0].toInt(), 1);
    EXPECT_EQ(edits.last()[2].toString(), QStringLiteral("パン"));

    // With two phrases left, row 1 is 玄米. Closing with a row selected hands back 1, a number above
    // 0 and the phrase; closing without a selection gives 0, 0 and an empty text, as the
    // thirty-character test shows.
    pick(w.get(), 1);
    click(w.get(), "btn2");
    ASSERT_EQ(unloads.size(), 1);
    EXPECT_EQ(unloads[0][0].toInt(), 1);
    EXPECT_EQ(unloads[0][2].toString(), QStringLiteral("玄米"));
    EXPECT_GT(unloads[0][1].toInt(), 0);
}

// 備考設定(&B) of the cash book opens the registered phrase editor modeless; it stores what is
// added there and hands back the change when it closes.
TEST_F(EntryAidsProgram, TheCashBooksMenuOpensThePhraseEditor)
{
    cashtest::SetCalendarYear2005();
    std::unique_ptr<QWidget> book(common::WindowRegistry::Create("frmSuitouG"));
    ASSERT_NE(book, nullptr);
    book->show();
    auto* item = book->findChild<QAction*>("mnuToolItem_4");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("備考設定(&B)"));
    // Triggering a disabled action does nothing, so a disabled item is caught here and not as a
    // missing window further down.
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    QPointer<QWidget> w;
    // The menu item returns no pointer, so the editor is looked up among the top-level windows by
    // its object name. That trigger() comes back while the editor is still open shows that it is
    // modeless.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmBikouSet") && top->isVisible()) w = top;
    ASSERT_FALSE(w.isNull());
    QSignalSpy unloads(w.data(), SIGNAL(ULoadForm(int, int, QString)));
    type(w, QStringLiteral("特売"));
    click(w, "insert");
    click(w, "btn2");
    ASSERT_EQ(unloads.size(), 1);
    EXPECT_EQ(unloads[0][0].toInt(), 1);
    // A window that deletes itself does so through a posted event, which is not handled until it
    // is sent here. The QPointer turning null afterwards proves that the closed editor does not
    // linger.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(stored(), QStringList{QStringLiteral("特売")});
}

TEST_F(EntryAidsProgram, APhraseHoldsThirtyDoubleByteCharacters)
{
    auto w = open("frmBikouSet");
    QSignalSpy unloads(w.get(), SIGNAL(ULoadForm(int, int, QString)));
    // 31 characters of U+3042 are typed, one more than fits: the last one is dropped and the first
    // 30 stay.
    type(w.get(), QString(31, QChar(0x3042)));
    EXPECT_EQ(w->findChild<QLineEdit*>("txtBikou")->text(), QString(30, QChar(0x3042)));
    // The order buttons without a selection do nothing; closing hands back nothing.
    click(w.get(), "cmdSort_0");
    click(w.get(), "btn2");
    ASSERT_EQ(unloads.size(), 1);
    // Typed text that was never inserted does not count as a choice: the closing news is 0, 0 and
    // an empty string.
    EXPECT_EQ(unloads[0][0].toInt(), 0);
    EXPECT_EQ(unloads[0][1].toInt(), 0);
    EXPECT_TRUE(unloads[0][2].toString().isEmpty());
}

TEST_F(EntryAidsProgram, TheCalculatorCalculatesAndHandsTheReadoutToItsOpener)
{
    Opener opener;
    // The opener must be known to the notifier before the calculator hands over its result, since
    // that is the way CalcNotify is reached.
    common::BaseNotify().Add(&opener);
    // Locals are destroyed in reverse order, so the pad goes before the opener that was passed as
    // its parent. A child deleted first leaves its parent's list, so it is not deleted a second
    // time.
    std::unique_ptr<QWidget> pad(common::WindowRegistry::Create("frmNumpad", &opener));
    ASSERT_NE(pad, nullptr);
    // The values are passed as properties, since the test knows the pad only as a QWidget, and
    // before show() so that the pad has them when it appears.
    pad->setProperty("atai", QStringLiteral("0"));
    pad->setProperty("TextLen", 9);
    pad->show();
    QCoreApplication::processEvents();
    auto* readout = pad->findChild<QLabel*>("Readout");
    // The keys are 5, ＋, 3, CancelEntry, 4, ＝. CancelEntry drops the 3 but keeps the pending 5 ＋,
    // so the result is 5 + 4 = 9; had it cleared the whole sum, the readout would be 4. The
    // readout ends in a decimal point even for a whole number.
    for (const char* key :
         {"number_5", "Operator_1", "number_3", "CancelEntry", "number_4", "Operator_4"})
        click(pad.get(), QString::fromLatin1(key));
    EXPECT_EQ(readout->text(), QStringLiteral("9."));

    // Typed keys, full-width ones narrowed first.
    typeText(pad.get(), QStringLiteral("C7／0＝"));
    // C clears the 9 and the full-width signs count as / and =. Dividing 7 by 0 brings up the
    // prompt and leaves the 7 in the readout.
    EXPECT_EQ(readout->text(), QStringLiteral("7."));
    EXPECT_EQ(prompts, QStringList{QStringLiteral("ゼロで割れません。")});

    // No = is typed, so 5+3 stays open. The opener is handed the 3 now in the readout and not the
    // sum 8, and it comes without the trailing point.
    QTest::keyClicks(pad.get(), QStringLiteral("C5+3"));
    click(pad.get(), "button");
    EXPECT_EQ(opener.heard, QStringList{QStringLiteral("3")});
    EXPECT_FALSE(pad->isVisible());
    // The opener lives on this test's stack, so it is taken out of the notifier before it is
    // destroyed; otherwise later news would go to a dead object.
    common::BaseNotify().Remove(opener.Keyget());
}

// The readout and the keys in their bold Gothic sizes: the tax keys smaller, the readout larger.
TEST_F(EntryAidsProgram, TheCalculatorShowsItsKeysAndReadoutInTheirFonts)
{
    std::unique_ptr<QWidget> pad(common::WindowRegistry::Create("frmNumpad"));
    ASSERT_NE(pad, nullptr);
    pad->show();
    QCoreApplication::processEvents();
    // Only the family of this font is compared, so its size of 9 has no bearing on the checks.
    const QFont gothic = platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9);
    const std::vector<std::pair<const char*, double>> sizes{
        {"Readout", 15.75}, {"number_7", 11.25}, {"Operator_4", 11.25}, {"Cancel", 11.25},
        {"button", 11.25},  {"Command1", 9.75},  {"Command3", 9.75}};
    for (const auto& [name, size] : sizes) {
        auto* w = pad->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        EXPECT_EQ(w->font().family(), gothic.family()) << name;
        // The sizes are quarter points, so they are read with pointSizeF; pointSize would give
        // whole numbers. Values such as 15.75 have an exact binary form, which makes the
        // comparison for equality sound.
        EXPECT_DOUBLE_EQ(w->font().pointSizeF(), size) << name;
        EXPECT_TRUE(w->font().bold()) << name;
    }
    // "＋" spans the rows of 0 and +/-, "＝" those of 1, 0 and +/-.
    const auto rect = [&](const char* name) {
        // A key's own geometry is relative to its direct parent. Mapping its corner into the pad
        // gives rectangles that can be compared even when keys sit in different containers.
        const QWidget* key = pad->findChild<QWidget*>(QString::fromLatin1(name));
        return QRect(key->mapTo(pad.get(), QPoint(0, 0)), key->size());
    };
    EXPECT_EQ(rect("Operator_1").top(), rect("number_0").top());
    EXPECT_EQ(rect("Operator_1").bottom(), rect("PlusMinus").bottom());
    EXPECT_EQ(rect("Operator_4").top(), rect("number_1").top());
    EXPECT_EQ(rect("Operator_4").bottom(), rect("PlusMinus").bottom());
}

TEST_F(EntryAidsProgram, TaxKeysUseTheLedgersRate)
{
    // The rate is set before the pad opens. Command2 takes the tax out: 1000 / 1.05 = 952.38,
    // shown as 952. Command1 adds it: 1010 × 1.05 = 1060.5, shown as 1060. The second figure is
    // the telling one, as rounding a half up would give 1061.
    kakei().ZeiRitu = 5;
    auto pad = open("frmNumpad");
    pad->setProperty("TextLen", 9);
    auto* readout = pad->findChild<QLabel*>("Readout");
    QTest::keyClicks(pad.get(), QStringLiteral("1000"));
    click(pad.get(), "Command2");
    EXPECT_EQ(readout->text(), QStringLiteral("952."));
    QTest::keyClicks(pad.get(), QStringLiteral("C1010"));
    click(pad.get(), "Command1");
    EXPECT_EQ(readout->text(), QStringLiteral("1060."));
}

TEST_F(EntryAidsProgram, TheCalculatorSettingsStoreTheUseAndTheRate)
{
    auto set = open("frmNumpadSet");
    ASSERT_NE(set, nullptr);
    auto* rate = set->findChild<QLineEdit*>("txt");
    EXPECT_EQ(rate->text(), QString::number(kakei().ZeiRitu));
    // An empty rate is refused with its own prompt, different from the one for text that is not a
    // number, and the window stays open.
    rate->clear();
    click(set.get(), "btn_0");
    EXPECT_EQ(prompts, QStringList{QStringLiteral("税率を入力してください。")});
    EXPECT_TRUE(set->isVisible());

    // A letter after the rate is told naming the box and stays for correcting; OK refuses it.
    prompts.clear();
    // The prompt is expected after typing alone, before any button is pressed. The prompts are
    // cleared between the steps so that each list shows what that one step caused.
    QTest::keyClicks(rate, QStringLiteral("8x"));
    QApplication::processEvents();
    EXPECT_EQ(rate->text(), QStringLiteral("8x"));
    EXPECT_EQ(prompts, QStringList{QStringLiteral("税率は数値で入力してください。")});
    prompts.clear();
    click(set.get(), "btn_0");
    EXPECT_EQ(prompts, QStringList{QStringLiteral("税率は数値で入力してください。")});
    EXPECT_TRUE(set->isVisible());
    // The refusal selects the text for correcting: a typed figure replaces it.
    QTest::keyClicks(rate, QStringLiteral("8"));
    // Had the text not been selected, the box would now read 8x8.
    EXPECT_EQ(rate->text(), QStringLiteral("8"));
    // The rate is typed before the box is unticked, because unticking disables it. OK still stores
    // the 8 along with the use turned off, so the rate survives for the day the calculator is
    // switched on again.
    set->findChild<QCheckBox*>("chkCalc")->setChecked(false);
    EXPECT_FALSE(rate->isEnabled());
    click(set.get(), "btn_0");
    EXPECT_FALSE(set->isVisible());
    EXPECT_EQ(kakei().ZeiRitu, 8);
    EXPECT_EQ(basNew4::FncGetDentakuUse(), QStringLiteral("0"));
    // The rate is checked in the running state above and in the ini file here, as OK has to update
    // both.
    EXPECT_EQ(common::basApi::FncGetIniStr("ｵﾌﾟｼｮﾝ", "税率", "", 10, kakei().SuitouIniPath),
              QStringLiteral("8"));
}

// The item picker's news of a picked item, as the item tree sends it.
void pickItem(uint8_t type, int32_t code, int32_t level1, int32_t level2 = 0)
{
    // The values are copied into named locals because subscribers receive them by non-const
    // reference and may write to them. The flag carries the item's type, followed by its code and
    // its two level codes. The call goes straight to the subscriber, so no item tree has to be
    // open.
    int16_t syori = 0, flag = type, pack = 0, days = 0;
    QString name = kakeibo::FncGetHimokuNm(type, code);
    QString unit;
    int32_t c0 = code, c1 = level1, c2 = level2;
    CHimoku().Notify(QStringLiteral("frmHimoku"), syori, name, flag, c0, c1, c2, unit, pack, days);
}

class JidouProgram : public EntryAidsProgram
{
protected:
    void SetUp() override
    {
        // The base set-up has already opened the databases and installed the message box answerer
        // when the lines below use them.
        EntryAidsProgram::SetUp();
        // Dates are numbers in the form yyyymmdd. The year runs from 1 April 2005 to 31 March
        // 2006, so a monthly entry that starts in April is booked 12 times; the counts in the
        // tests rest on this.
        kakei().NendoFrDate = 20050401;
        kakei().NendoToDate = 20060331;
        kakei().NendoStartMonth = 4;
        // The entries and the bookings they produce are in two different databases, and both
        // tables are emptied so that the counts start from zero.
        exec(kakei().DbKakeiset.get(), "DELETE FROM 自動記入");
        exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
        // One account with code 1 is left, the one the tests choose in cboKouza.
        kakei().KouzaTbl.clear();
        KouzaListRec bank;
        bank.BankCd = 1;
        bank.BankNm = QStringLiteral("みなと銀行");
        kakei().KouzaTbl.push_back(bank);
        // The lowest first-level item of type 1 is looked up in the item table, so the tests are
        // not tied to a fixed code.
        expense = scalar(kakei().DbKakeiset.get(),
                         "SELECT MIN(HmkSeqCd) FROM 費目 WHERE HmkType=1 AND HmkLevel=1")
                      .toInt();
    }
    static void choose(QWidget* w, const char* combo, int data)
    {
        // Setting the index from code does not emit activated, which Qt sends only when the user
        // chooses, so it is emitted by hand for the window to react. The data must be in the list:
        // findData gives -1 otherwise and the choice would be emptied.
        auto* c = w->findChild<QComboBox*>(combo);
        c->setCurrentIndex(c->findData(data));
        Q_EMIT c->activated(c->currentIndex());
    }
    int32_t expense = 0;
};

TEST_F(JidouProgram, AnEntryPickedTypedAndRegisteredFillsTheMonths)
{
    // The window deletes itself after closing, so it is watched by a QPointer and not owned by the
    // test.
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    ASSERT_NE(w, nullptr);
    QSignalSpy unloads(w.data(), SIGNAL(ULoadForm(int)));
    w->show();
    click(w, "lblHimoku2");  // opens the picker when one is registered
    // This stands for the user's choice in the item tree. It follows the click on lblHimoku2, as
    // in the other tests of this window, so that the window has asked for an item before the news
    // arrives.
    pickItem(1, expense, 1);
    choose(w, "cmb_0", 17);
    choose(w, "cboKouza", 1);
    auto* amount = w->findChild<QLineEdit*>("txtKingaku");
    QTest::keyClicks(amount, "12000");
    click(w, "btn_2");
    // If registering was refused, the text of the prompt is printed and tells which field was at
    // fault.
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(' ').toStdString();
    EXPECT_EQ(w->findChild<QListWidget*>("List1")->count(), 1);
    // One entry in the list stands for twelve bookings, one for each month from April to March.
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                     "SELECT COUNT(*) FROM 出納帳 WHERE TenkiCd=1 AND OrgFlg=1 AND Price=12000")
                  .toInt(),
              12);
    // Sunday 17 July through an account: Monday 18 is a holiday.
    EXPECT_EQ(scalar(kakei().DbKakeiData.get(),
                     "SELECT COUNT(*) FROM 出納帳 WHERE SuitouDate=20050719 AND TenkiCd=1")
                  .toInt(),
              1);
    click(w, "btn_3");
    ASSERT_EQ(unloads.size(), 1);
    // The closing news carries 1 after an entry was registered.
    EXPECT_EQ(unloads[0][0].toInt(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

// An entry changed from June on keeps the April and May it booked; the cash book shows them.
TEST_F(JidouProgram, AnEntryChangedFromJuneKeepsItsAprilAndMay)
{
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    ASSERT_NE(w, nullptr);
    w->show();
    click(w, "lblHimoku2");
    pickItem(1, expense, 1);
    // Day 25 is used and no account is chosen, so the April and May bookings can be looked up
    // below under exactly 20050425 and 20050525.
    choose(w, "cmb_0", 25);
    QTest::keyClicks(w->findChild<QLineEdit*>("txtKingaku"), "65000");
    click(w, "btn_2");
    ASSERT_TRUE(prompts.isEmpty()) << prompts.join(' ').toStdString();

    auto* list = w->findChild<QListWidget*>("List1");
    ASSERT_EQ(list->count(), 1);
    list->setCurrentRow(0);
    // setCurrentRow moves the selection but sends no click, so the signal that loads the entry
    // into the fields is emitted by hand.
    Q_EMIT list->itemClicked(list->item(0));
    // The stored figures come back as they are, a quantity left empty as 0.
    auto* amount = w->findChild<QLineEdit*>("txtKingaku");
    EXPECT_EQ(amount->text(), QStringLiteral("65000"));
    EXPECT_EQ(w->findChild<QLineEdit*>("txtRyo")->text(), QStringLiteral("0"));
    // The first month is set to June before the amount is changed, so the new amount must apply
    // from 1 June on.
    choose(w, "cmb_2", 6);
    amount->selectAll();
    QTest::keyClicks(amount, "70000");
    click(w, "btn_2");
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(' ').toStdString();
    const auto count = [](const char* where) {
        return scalar(kakei().DbKakeiData.get(),
                      QStringLiteral("SELECT COUNT(*) FROM 出納帳 WHERE TenkiCd=1 AND OrgFlg=1 %1")
                          .arg(QString::fromLatin1(where)))
            .toInt();
    };
    // Two bookings keep the old amount for April and May and ten carry the new one for June to
    // March. The last count makes sure that the ten old bookings were replaced: had they stayed
    // beside the new ones, it would be 22.
    EXPECT_EQ(count("AND SuitouDate IN (20050425,20050525) AND Price=65000"), 2);
    EXPECT_EQ(count("AND SuitouDate>=20050601 AND Price=70000"), 10);
    EXPECT_EQ(count(""), 12);
    click(w, "btn_3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A selected transfer names its two accounts as the account list shows them, a closed one
// with its prefix, the source first.
TEST_F(JidouProgram, ASelectedTransferNamesItsAccountsAsTheListShowsThem)
{
    // The second account is marked closed, which is what brings the prefix 解約済： into the expected
    // text.
    KouzaListRec closed;
    closed.BankCd = 2;
    closed.BankNm = QStringLiteral("さくら信金");
    closed.CancelFlg = 1;
    kakei().KouzaTbl.push_back(closed);
    JidouRecord t;
    t.JidouDay = 10;
    t.StartMonth = 4;
    t.HmkType = 2;
    t.HmkSeqCd = 6;
    t.BankCd = 1;
    t.Price = 30000;
    int32_t n = 0;
    // The transfer is registered directly and before the window is created, so the window finds it
    // when it fills its list. The account passed as the second argument, 2, is the one the label
    // names first; the record's BankCd, 1, comes second.
    ASSERT_EQ(JidouBook::FncRegister(t, 2, n), JidouBook::Result::Done);
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    ASSERT_NE(w, nullptr);
    w->show();
    auto* list = w->findChild<QListWidget*>("List1");
    // A single transfer takes up two rows of the list.
    ASSERT_EQ(list->count(), 2);
    // Either of the two rows must give the same text with the same account first, whichever side
    // of the transfer is selected.
    for (int row : {0, 1}) {
        list->setCurrentRow(row);
        Q_EMIT list->itemClicked(list->item(row));
        auto* label = w->findChild<QPushButton*>("lblKouza");
        EXPECT_TRUE(label->isVisible());
        EXPECT_EQ(label->text(), QStringLiteral("解約済：さくら信金\rみなと銀行")) << row;
    }
    click(w, "btn_3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The automatic entries open in the middle of the screen, wherever their opener stands, with
// the entry in its captioned frame.
TEST_F(JidouProgram, TheWindowOpensInTheMiddleOfTheScreenWithItsEntryFrame)
{
    QWidget main;
    // The opener is small and near the top left corner, so a window centred on it instead of on
    // the screen would miss the middle by far.
    main.setGeometry(10, 10, 240, 160);
    main.show();
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou", &main);
    ASSERT_NE(w, nullptr);
    w->show();
    // The entry's fields and its buttons 新規, 登録 and 削除 stand in the captioned frame.
    auto* frame = w->findChild<QGroupBox*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("（入力必須項目：支払日/入金日，費目）"));
    // The frame must be wider than its caption, as the title would be cut off otherwise.
    EXPECT_GT(frame->width(), frame->fontMetrics().horizontalAdvance(frame->title()));
    for (const char* name :
         {"cboJidouType", "cmb_0", "cmb_2", "lblHimoku", "txtKingaku", "cboKouza", "txtRyo",
          "cmbTani", "txtBikou", "btn_0", "btn_1", "btn_2"})
        EXPECT_TRUE(frame->isAncestorOf(w->findChild<QWidget*>(QString::fromLatin1(name)))) << name;
    // The list, the print button and the closing button belong to the window as a whole, so they
    // stand outside the frame.
    for (const char* name : {"List1", "btnPrint", "btn_3"})
        EXPECT_FALSE(frame->isAncestorOf(w->findChild<QWidget*>(QString::fromLatin1(name))))
            << name;
    const QRect screen = w->screen()->geometry();
    // Half of an odd width or height cannot be met exactly, so a difference of two pixels is
    // allowed. The frame geometry is used because it includes the title bar and borders.
    EXPECT_LE(std::abs(w->frameGeometry().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(w->frameGeometry().center().y() - screen.center().y()), 2);
    click(w, "btn_3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The amount and the quantity as the suite tries its number boxes: 登録 fills the months with
// entries of the figure read, or refuses the box naming it and enters nothing.
TEST_F(JidouProgram, TheAmountAndTheQuantityReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    QPointer<QWidget> w;
    // Shared by every case. The window may already be gone or never have opened, so it is checked
    // before the click; the posted delete is then carried out so that the next case starts without
    // the old window.
    const auto closeWindow = [&] {
        if (w) click(w, "btn_3");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    platform::testing::forEachSuiteNumberBox("frmJidou", [&](const SuiteNumberBox& b) {
        // The same code serves both boxes. The names are compared by their characters, as
        // comparing the plain pointers would not tell whether the texts are equal.
        const bool amount = QLatin1String(b.box) == QLatin1String("txtKingaku");
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            // Both tables are emptied for each case, so the figure read back in take can only come
            // from the entry of that case.
            exec(kakei().DbKakeiset.get(), "DELETE FROM 自動記入");
            exec(kakei().DbKakeiData.get(), "DELETE FROM 出納帳");
            w = common::WindowRegistry::Create("frmJidou");
            if (w == nullptr) return nullptr;
            w->show();
            click(w, "lblHimoku2");
            pickItem(1, expense, 1);
            choose(w, "cmb_0", 17);
            choose(w, "cboKouza", 1);
            // While the quantity is tried, the amount is filled with a valid 100, so that a
            // refusal can only concern the quantity. When the amount itself is tried, it is left
            // for the case to fill.
            if (!amount)
                platform::testing::putInto(w->findChild<QLineEdit*>("txtKingaku"),
                                           platform::testing::InputWay::Keys, "100");
            return w;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            click(w, "btn_2");
            const QString column = amount ? "Price" : "HmkBunryo";
            // Each month is booked with the same figure, so MAX gives the figure that was read.
            // Without any booking MAX is NULL, and the test below turns that into "refused".
            const QVariant v = scalar(kakei().DbKakeiData.get(),
                                      "SELECT MAX(" + column + ") FROM 出納帳 WHERE TenkiCd=1");
            if (!v.isValid() || v.isNull()) return std::nullopt;
            return v.toDouble();
        };
        window.close = closeWindow;
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    });
}

// Another window that followed the item news before.
class ItemFollower : public QObject, public HimokuSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    void TekiyouNotify(int16_t&, QString& sMessage, int16_t&, int32_t&, int32_t&, int32_t&,
                       QString&, int16_t&, int16_t&) override
    {
        // The follower notes whatever reaches it; the tests expect this list to stay empty while
        // the window in front is being served.
        heard << sMessage;
    }
    QStringList heard;
};

// The item picked for an automatic entry reaches the automatic-entry window alone.
TEST_F(JidouProgram, TheItemPickReachesTheAutomaticEntriesAlone)
{
    ItemFollower follower;
    // The follower is added before the window opens, so it would hear the pick if the window
    // merely joined the subscribers instead of receiving the news alone.
    CHimoku().Add(&follower);
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    ASSERT_NE(w, nullptr);
    w->show();
    click(w, "lblHimoku2");
    pickItem(1, expense, 1);
    // Blanks around the name do not count here, so both texts are trimmed before they are
    // compared.
    EXPECT_EQ(w->findChild<QLabel*>("lblHimoku")->text().trimmed(),
              kakeibo::FncGetHimokuNm(1, expense).trimmed());
    EXPECT_TRUE(follower.heard.isEmpty());
    // Taken out by its key before the local object is destroyed, so that no later news is sent to
    // it.
    CHimoku().Remove(follower.Keyget());
    click(w, "btn_3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Another window that followed the account news before.
class AccountFollower : public QObject, public KouzaSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("frmFollower"); }
    void KouzaNotify(QString& sMessage, int16_t&, int16_t&, int16_t&) override
    {
        // Collects the account news in the same way as ItemFollower does the item news; here too
        // an empty list is the expected outcome.
        heard << sMessage;
    }
    QStringList heard;
};

// The account editor opened from the account list reports to the automatic-entry window alone.
TEST_F(JidouProgram, TheAccountEditorReportsToTheAutomaticEntriesAlone)
{
    AccountFollower follower;
    cKouza().Add(&follower);
    // A small dialog takes the place of the account editor, so the test decides what is reported
    // and when the editor closes.
    common::WindowRegistry::Scoped editor("frmKouzaSet", [](QWidget* parent) {
        auto* d = new QDialog(parent);
        d->setObjectName(QStringLiteral("frmKouzaSet"));
        // The zero timer fires once the dialog's event loop is running, so the news is sent while
        // the editor is open and accept() then ends it. Without the timer nobody would close the
        // dialog. Passing d as context drops the call should the dialog be destroyed first.
        QTimer::singleShot(0, d, [d] {
            QString name = QStringLiteral("ひかり銀行");
            int16_t code = 7, syori = 2, opt = 0;
            cKouza().Notify(QString(), name, code, syori, opt);
            d->accept();
        });
        return d;
    });
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    ASSERT_NE(w, nullptr);
    w->show();
    auto* accounts = w->findChild<QComboBox*>("cboKouza");
    ASSERT_GT(accounts->count(), 0);
    // The last row of the account list is not an account but the way into the editor. The index is
    // set silently, so activated is emitted to open it.
    accounts->setCurrentIndex(accounts->count() - 1);
    Q_EMIT accounts->activated(accounts->count() - 1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(follower.heard.isEmpty());
    cKouza().Remove(follower.Keyget());
    click(w, "btn_3");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(JidouProgram, TheDayTheFirstMonthAndTheAmountReadOnInTheirUnits)
{
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    ASSERT_NE(w, nullptr);
    w->show();
    // Each row pairs a control with the label that follows it and the unit the label must show.
    const struct
    {
        const char* control;
        const char* label;
        const char* text;
    } cases[] = {
        {"cmb_0", "lblDay", "日"}, {"cmb_2", "lblMonth", "月から"}, {"txtKingaku", "lblYen", "円"}};
    for (const auto& c : cases) {
        auto* control = w->findChild<QWidget*>(c.control);
        auto* label = w->findChild<QLabel*>(c.label);
        ASSERT_NE(control, nullptr) << c.control;
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->text(), QString::fromUtf8(c.text)) << c.label;
        EXPECT_TRUE(label->isVisible()) << c.label;
        // Beside its control, on its line, to the right.
        EXPECT_GE(label->geometry().left(), control->geometry().right()) << c.label;
        // The two need not be aligned to the pixel: the label counts as being on the control's
        // line when their centres are no further apart than half the control's height.
        EXPECT_LE(std::abs(label->geometry().center().y() - control->geometry().center().y()),
                  control->height() / 2)
            << c.label;
    }
    w->close();
}

// The window names no default button: Enter in its boxes, lists and combos registers, deletes,
// prints or opens nothing (the quantity box ignores Enter).
TEST_F(JidouProgram, EnterInABoxOrAListPressesNoButton)
{
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    ASSERT_NE(w, nullptr);
    w->show();
    // Keyboard focus takes effect in the active window, so the window is activated before the
    // boxes are given the focus in turn.
    QApplication::setActiveWindow(w);
    for (const char* name : {"txtKingaku", "txtRyo", "txtBikou", "List1", "cmb_0", "cboKouza"}) {
        SCOPED_TRACE(name);
        auto* box = w->findChild<QWidget*>(name);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // Return and the Enter of the number pad are different keys in Qt, and a dialog's default
        // button would answer to both, so both are tried.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        // Had Enter closed the window, the pointer could be null by now; this is checked before
        // the window is used again.
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join(' ').toStdString();
        QStringList others;
        // Anything else visible at the top level, such as an item tree or an editor, would mean
        // that Enter had pressed a button.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top != w && top->isVisible()) others << top->objectName();
        EXPECT_TRUE(others.isEmpty()) << others.join("|").toStdString();
    }
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM 自動記入").toInt(), 0);
    w->close();
}

TEST_F(JidouProgram, RefusedItemsAndAccounts)
{
    QPointer<QWidget> w = common::WindowRegistry::Create("frmJidou");
    w->show();
    click(w, "lblHimoku2");
    // This item is turned down as soon as it is picked, before anything is registered, and the
    // button is then clicked again for a fresh pick.
    pickItem(2, 70, 7);
    EXPECT_EQ(prompts, QStringList{QStringLiteral("自動記入ではこの項目は使えません")});
    click(w, "lblHimoku2");
    // This item is accepted, but registering it with a day and account 1 is refused, as it also
    // needs an asset account.
    pickItem(2, 3, 3);
    choose(w, "cmb_0", 10);
    choose(w, "cboKouza", 1);
    click(w, "btn_2");
    EXPECT_EQ(prompts.last(), QStringLiteral("資産口座を指定してください"));
    // The account editor's row opens the editor and keeps the chosen account.
    int edited = 0;
    common::WindowRegistry::Scoped editor("frmKouzaSet", [&edited](QWidget* parent) {
        ++edited;
        auto* d = new QDialog(parent);
        QTimer::singleShot(0, d, &QDialog::reject);
        return d;
    });
    auto* accounts = w->findChild<QComboBox*>("cboKouza");
    accounts->setCurrentIndex(accounts->count() - 1);
    Q_EMIT accounts->activated(accounts->count() - 1);
    // The editor opens exactly once, and the combo goes back to account 1 instead of staying on
    // the row that opens the editor.
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(accounts->currentData().toInt(), 1);
    EXPECT_EQ(w->findChild<QListWidget*>("List1")->count(), 0);
    // Unsaved edits: closing asks, Cancel keeps the window.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        prompts << r.prompt;
        // From here on message boxes are answered with Cancel. The entry refused above still
        // stands in the fields, so closing has something unsaved to ask about.
        return int16_t(common::basModalShow::vbCancel);
    });
    click(w, "btn_3");
    EXPECT_EQ(prompts.last(),
              QStringLiteral("登録されていない自動記入データがあります。登録しますか？"));
    EXPECT_TRUE(w->isVisible());
    // Cancel kept the window open, so it has not deleted itself and the test does it.
    delete w.data();
}

// A ledger window that rebuilds its grid when told the layout changed.
class LayoutOwner : public QObject
{
    Q_OBJECT
public:
    // Q_INVOKABLE lets the settings window call this by name although it is handed the owner as a
    // plain QObject. That needs Q_OBJECT and with it the moc file included at the end.
    Q_INVOKABLE void PosNotify() { ++told; }
    int told = 0;
};

TEST_F(EntryAidsProgram, ColumnsAreShownHiddenMovedAndStored)
{
    LayoutOwner owner;
    std::unique_ptr<QWidget> w(common::WindowRegistry::Create("frmListSet"));
    ASSERT_NE(w, nullptr);
    // The owner is wrapped as a QObject* on purpose: a variant made from the derived pointer would
    // hold a different type. It is set before show() so that the window knows its owner from the
    // start.
    w->setProperty("SetForm", QVariant::fromValue<QObject*>(&owner));
    w->show();
    auto* shown = w->findChild<QListWidget*>("List_1");
    auto* hidden = w->findChild<QListWidget*>("List_0");
    // Below, the second row is hidden and rows are moved to the top, so a handful of columns is
    // needed for the steps to mean anything.
    ASSERT_GT(shown->count(), 5);
    EXPECT_EQ(hidden->count(), 0);
    const QString first = shown->item(0)->text();

    // "日付" cannot be hidden.
    const auto dates = shown->findItems(QStringLiteral("日付"), Qt::MatchExactly);
    ASSERT_EQ(dates.size(), 1);
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {},
                      shown->visualItemRect(dates[0]).center());
    // The width box shows 5 for the date column and the button for hiding is off. The click that
    // follows must therefore change nothing.
    EXPECT_EQ(w->findChild<QLineEdit*>("Sizetxt")->text(), QStringLiteral("5"));
    EXPECT_FALSE(w->findChild<QPushButton*>("btn_1")->isEnabled());
    click(w.get(), "btn_1");
    EXPECT_EQ(hidden->count(), 0);

    // The last column: width 0 becomes 1, moved to the top, then hidden and kept.
    QListWidgetItem* last = shown->item(shown->count() - 1);
    // The title is kept as text so that the column can be recognised after it has moved and again
    // in the ini file.
    const QString moved = last->text();
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {}, shown->visualItemRect(last).center());
    auto* width = w->findChild<QLineEdit*>("Sizetxt");
    width->selectAll();
    QTest::keyClicks(width, "0");
    while (shown->currentRow() > 0) click(w.get(), "btn2_0");
    // The typed 0 has turned into the smallest width, 1, by the time the column reaches the top.
    EXPECT_EQ(width->text(), QStringLiteral("1"));
    EXPECT_EQ(shown->item(0)->text(), moved);
    EXPECT_EQ(shown->item(1)->text(), first);
    // The column that used to be first now stands second. It is hidden unless it is 日付 or 月, which
    // cannot be.
    QListWidgetItem* second = shown->item(1);
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {},
                      shown->visualItemRect(second).center());
    if (second->text() != QStringLiteral("日付") && second->text() != QStringLiteral("月"))
        click(w.get(), "btn_1");
    click(w.get(), "btn3_0");
    EXPECT_EQ(owner.told, 1);
    const QString layout = QStringLiteral("出納帳");
    const QString ini = kakei().SuitouIniPath;
    // The layout is read in two steps: 順番1 gives the number of the column in first place, and 項目
    // with that number gives its entry. An entry reads title, width and 1 for a shown column, so
    // the moved column must be stored as its title followed by ",1:1".
    const int c = common::basApi::FncGetIniInt(layout, "順番1", 0, ini);
    EXPECT_EQ(common::basApi::FncGetIniStr(layout, QStringLiteral("項目%1").arg(c), "", 127, ini),
              moved + QStringLiteral(",1:1"));
}

// A title stored in the layout is the one listed and the one stored again.
TEST_F(EntryAidsProgram, TheLayoutsOwnTitleIsListedAndKept)
{
    const QString layout = QStringLiteral("出納帳");
    const QString ini = kakei().SuitouIniPath;
    // Written before the window is created, because the window takes its titles and widths from
    // the layout as it opens.
    common::basApi::SubWriteIni(layout, "項目3", "分類名,12:1", ini);
    LayoutOwner owner;
    std::unique_ptr<QWidget> w(common::WindowRegistry::Create("frmListSet"));
    ASSERT_NE(w, nullptr);
    w->setProperty("SetForm", QVariant::fromValue<QObject*>(&owner));
    w->show();
    auto* shown = w->findChild<QListWidget*>("List_1");
    const auto named = shown->findItems(QStringLiteral("分類名"), Qt::MatchExactly);
    ASSERT_EQ(named.size(), 1);
    // The 12 of the stored entry arrives as the item's data, where the window keeps a column's
    // width.
    EXPECT_EQ(named[0]->data(Qt::UserRole).toInt(), 12);
    EXPECT_TRUE(shown->findItems(QStringLiteral("費目"), Qt::MatchExactly).isEmpty());
    click(w.get(), "btn3_0");
    EXPECT_EQ(owner.told, 1);
    // Storing without any change must give back the same entry and the same third place, and not
    // put the standard title 費目 in again.
    EXPECT_EQ(common::basApi::FncGetIniStr(layout, "項目3", "", 127, ini),
              QStringLiteral("分類名,12:1"));
    EXPECT_EQ(common::basApi::FncGetIniInt(layout, "順番3", 0, ini), 3);
}

// The width box always edits the column the selection stands on: at the opening, and after a
// column was hidden and the selection moved on to the next one.
TEST_F(EntryAidsProgram, TheWidthBoxFollowsTheSelectionAfterHiding)
{
    LayoutOwner owner;
    std::unique_ptr<QWidget> w(common::WindowRegistry::Create("frmListSet"));
    ASSERT_NE(w, nullptr);
    w->setProperty("SetForm", QVariant::fromValue<QObject*>(&owner));
    w->show();
    auto* shown = w->findChild<QListWidget*>("List_1");
    auto* width = w->findChild<QLineEdit*>("Sizetxt");
    ASSERT_GT(shown->count(), 5);
    ASSERT_EQ(shown->currentRow(), 0);
    const QString firstTitle = shown->item(0)->text();
    const bool firstFixed =
        firstTitle == QStringLiteral("日付") || firstTitle == QStringLiteral("月");
    // 日付 and 月 show 5 whatever width they carry; for other columns the box shows the width kept in
    // the item's data.
    EXPECT_EQ(width->text(), firstFixed
                                 ? QStringLiteral("5")
                                 : QString::number(shown->item(0)->data(Qt::UserRole).toInt()));

    // A column that can be hidden, with a different width from the one after it.
    int row = -1;
    // The loop stops one short of the end because each column is looked at together with its
    // neighbour. Both must be hideable, as the box shows 5 for the fixed ones and would hide the
    // difference.
    for (int r = 0; r + 1 < shown->count(); ++r) {
        const QString a = shown->item(r)->text(), b = shown->item(r + 1)->text();
        const auto fixed = [](const QString& t) {
            return t == QStringLiteral("日付") || t == QStringLiteral("月");
        };
        if (fixed(a) || fixed(b)) continue;
        // The widths 7 and 11 are given so that the box itself tells which of the two columns it
        // is editing.
        shown->item(r)->setData(Qt::UserRole, 7);
        shown->item(r + 1)->setData(Qt::UserRole, 11);
        row = r;
        break;
    }
    ASSERT_GE(row, 0);
    // The item is remembered and not its row: once the column before it is hidden, it moves up
    // from row + 1 to row.
    QListWidgetItem* next = shown->item(row + 1);
    QTest::mouseClick(shown->viewport(), Qt::LeftButton, {},
                      shown->visualItemRect(shown->item(row)).center());
    EXPECT_EQ(width->text(), QStringLiteral("7"));
    click(w.get(), "btn_1");
    ASSERT_EQ(shown->currentItem(), next);
    EXPECT_EQ(width->text(), QStringLiteral("11"));
    // Moving the column must leave its 11 alone. A box still holding the 7 of the hidden column
    // would be written to the wrong column at this point.
    click(w.get(), "btn2_1");
    EXPECT_EQ(next->data(Qt::UserRole).toInt(), 11) << "the hidden column's width stays its own";
}

TEST_F(EntryAidsProgram, TheArrowKeysInTheWidthBoxWalkTheShownColumns)
{
    LayoutOwner owner;
    std::unique_ptr<QWidget> w(common::WindowRegistry::Create("frmListSet"));
    ASSERT_NE(w, nullptr);
    w->setProperty("SetForm", QVariant::fromValue<QObject*>(&owner));
    w->show();
    auto* shown = w->findChild<QListWidget*>("List_1");
    auto* width = w->findChild<QLineEdit*>("Sizetxt");
    ASSERT_GT(shown->count(), 5);
    const int last = shown->count() - 1;

    // Nothing chosen: Up takes the last column.
    shown->setCurrentRow(-1);
    QTest::keyClick(width, Qt::Key_Up);
    EXPECT_EQ(shown->currentRow(), last);
    EXPECT_EQ(width->text(), QString::number(shown->item(last)->data(Qt::UserRole).toInt()));
    // At the last column Down stays; a width typed there is kept when Up leaves it.
    QTest::keyClick(width, Qt::Key_Down);
    EXPECT_EQ(shown->currentRow(), last);
    // The 12 is only typed here, and leaving the column with Up is what must save it.
    width->selectAll();
    QTest::keyClicks(width, "12");
    QTest::keyClick(width, Qt::Key_Up);
    EXPECT_EQ(shown->currentRow(), last - 1);
    EXPECT_EQ(shown->item(last)->data(Qt::UserRole).toInt(), 12);
    // Nothing chosen: Down takes the first column; at the first one Up stays.
    shown->setCurrentRow(-1);
    QTest::keyClick(width, Qt::Key_Down);
    EXPECT_EQ(shown->currentRow(), 0);
    // If the first column is one of those with a fixed width, the box is disabled and takes no
    // keys, so Up is tried only when it can be typed in.
    if (width->isEnabled()) {
        QTest::keyClick(width, Qt::Key_Up);
        EXPECT_EQ(shown->currentRow(), 0);
    }
}

// The passbook as the search sees it: it shows a picked hit.
class PassbookOwner : public QWidget, public SuitouSearchOwner
{
public:
    // The owner bears the object name of the passbook form, and searches started for it list the
    // passbook's side.
    PassbookOwner() { setObjectName(QStringLiteral("frmSuitouK")); }
    void SearchResult(int32_t date, uint8_t hmkType, int32_t hmkSeqCd) override
    {
        // A hit is noted as date/type/item code, for example 20050610/1/ followed by the code in
        // expense.
        shown << QStringLiteral("%1/%2/%3").arg(date).arg(hmkType).arg(hmkSeqCd);
    }
    QStringList shown;
};

class SearchProgram : public JidouProgram
{
protected:
    void SetUp() override
    {
        JidouProgram::SetUp();
        kakei().NendoYear = 2005;
        kakei().NendoStartDay = 1;
        // The item and the remark searched last are kept in the shared state and offered again by
        // the next search, so they are emptied for each test.
        kakei().SearchPickSeqCd = 0;
        kakei().SearchPickName.clear();
        kakei().SearchBikouText.clear();
        int seq = 1;
        // Six bookings, entered out of date order so that sorting shows. The last value is the
        // kind: 1 is a cash row, 2 a movement between cash and an account, 3 an account's own row.
        // The passbook finds kinds 2 and 3, the cash book 1 and 2.
        for (const auto& [date, memo, syurui] :
             std::vector<std::tuple<int32_t, QString, uint8_t>>{{20050610, "xaby", 3},
                                                                {20050505, "50%", 3},
                                                                {20050505, "500円", 3},
                                                                {20050801, "ab", 2},
                                                                {20050420, "ab", 1},
                                                                {20060110, "abc", 3}}) {
            SuitouRecord r = row(1, expense, date, 100 * seq, seq);
            r.SMemo = memo;
            r.SyuruiFlg = syurui;
            // A cash row belongs to no account and gets 0; the others are booked on account 1.
            r.KouzaCd = syurui == 1 ? 0 : 1;
            // The insert takes no arguments: it stores the record that stands in the shared state,
            // so each row is put there first.
            kakei().SuitouRec = r;
            EXPECT_TRUE(basIOSuitou::FncSuitouInsert());
            ++seq;
        }
        // The items' codes beside the rows, as the open cash book keeps them.
        basKeisan::SubMakeQuerySuitou();
    }
    QPointer<QWidget> openSearch(QWidget* owner)
    {
        auto* w = common::WindowRegistry::CreateAs<KakeiCalledWindow>("frmSuitouSearch");
        EXPECT_NE(w, nullptr);
        // SubCallStart hands over the owner and also shows the window. The registry returns the
        // called-window interface, so a dynamic_cast is needed to get back to the widget.
        w->SubCallStart(0, owner);
        return QPointer<QWidget>(dynamic_cast<QWidget*>(w));
    }
    static QStringList memos(QWidget* w)
    {
        QStringList out;
        auto* grid = w->findChild<QTableWidget*>("grdList");
        // Column 3 holds the remark, and the rows are read from top to bottom, so the list also
        // shows the order of the hits.
        for (int r = 0; r < grid->rowCount(); ++r) out << grid->item(r, 3)->text();
        return out;
    }
    // Toward the future from the first month of the year.
    static void fromApril(QWidget* w)
    {
        // Index 0 is April, the first month of the year. Activation is emitted by hand as for the
        // other combos, and with the direction set toward the future the search must start on 1
        // April 2005.
        auto* month = w->findChild<QComboBox*>("cmbTuki");
        month->setCurrentIndex(0);
        Q_EMIT month->activated(0);
        w->findChild<QRadioButton*>("optKikan_1")->click();
        EXPECT_EQ(static_cast<frmSuitouSearch*>(w)->StartYmd(), 20050401);
    }
    static void remark(QWidget* w, const QString& text)
    {
        auto* box = w->findChild<QComboBox*>("cboBikou");
        // Selecting first makes the new remark replace the old one, so a test can search several
        // times in the same window.
        box->lineEdit()->selectAll();
        typeText(box->lineEdit(), text);
    }
};

TEST_F(SearchProgram, RemarksMatchLiterallyAndHitsStandOldestFirst)
{
    PassbookOwner owner;
    QPointer<QWidget> w = openSearch(&owner);
    ASSERT_FALSE(w.isNull());
    // The passbook starts from a month alone, so the day box is hidden. isVisibleTo asks about the
    // box itself, apart from whether the window is on screen.
    EXPECT_FALSE(w->findChild<QComboBox*>("cmbHi")->isVisibleTo(w));
    fromApril(w);
    remark(w, "ab");
    // Typing a remark is enough to switch the search from item to remark; the test does not click
    // the option.
    EXPECT_TRUE(w->findChild<QRadioButton*>("optSearch_1")->isChecked());
    click(w, "cmdSearch");
    // The passbook's side only (the cash row of 20 April is not listed).
    EXPECT_EQ(memos(w), (QStringList{"xaby", "ab", "abc"}));
    // Taken as a wildcard, the percent sign would also find "500円".
    remark(w, "50%");
    click(w, "cmdSearch");
    EXPECT_EQ(memos(w), QStringList{"50%"});

    // Toward the past from the end of March: still oldest first.
    auto* month = w->findChild<QComboBox*>("cmbTuki");
    EXPECT_EQ(month->count(), 12);
    EXPECT_EQ(month->itemText(0), QStringLiteral("2005年 4月"));
    month->setCurrentIndex(11);
    Q_EMIT month->activated(11);
    w->findChild<QRadioButton*>("optKikan_0")->click();
    // Toward the past the search starts from the last day of the chosen month, here 31 March 2006.
    EXPECT_EQ(static_cast<frmSuitouSearch*>(w.data())->StartYmd(), 20060331);
    remark(w, "ab");
    click(w, "cmdSearch");
    EXPECT_EQ(memos(w), (QStringList{"xaby", "ab", "abc"}));

    auto* grid = w->findChild<QTableWidget*>("grdList");
    // Row 0 is the oldest hit, "xaby" of 10 June, and the owner is told its date, type and item.
    Q_EMIT grid->cellDoubleClicked(0, 0);
    EXPECT_EQ(owner.shown, QStringList{QStringLiteral("20050610/1/%1").arg(expense)});
    w->close();
}

// A remark is searched as the text it is: an apostrophe, a bracket and Jet's wildcards
// match themselves and never change the statement.
TEST_F(SearchProgram, RemarksWithQuotesAndWildcardsMatchThemselves)
{
    int seq = 20;
    // Some remarks are decoys: as Jet wildcards, a* would also find "aXb", q? would find "qzr" and
    // # would find "91". The bookings are numbered from 20, clear of the six made in SetUp.
    for (const char* memo : {"O'Hara", "a*b", "aXb", "[x]", "q?r", "qzr", "#1", "91", "'--"}) {
        SuitouRecord r = row(1, expense, 20050701, 100, seq++);
        r.SMemo = QString::fromUtf8(memo);
        r.SyuruiFlg = 3;
        r.KouzaCd = 1;
        kakei().SuitouRec = r;
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    }
    PassbookOwner owner;
    QPointer<QWidget> w = openSearch(&owner);
    ASSERT_FALSE(w.isNull());
    fromApril(w);
    const std::vector<std::pair<QString, QStringList>> cases{
        {"'H", {"O'Hara"}}, {"a*", {"a*b"}},  {"[x", {"[x]"}},  {"q?", {"q?r"}},
        {"#", {"#1"}},      {"'--", {"'--"}}, {"' OR ''='", {}}};
    for (const auto& [text, found] : cases) {
        // The last text would make the condition true for each row if it became part of the
        // statement; taken as a remark it finds nothing.
        remark(w, text);
        click(w, "cmdSearch");
        EXPECT_EQ(memos(w), found) << text.toStdString();
    }
    // A broken statement could also show up as a message box, so the absence of prompts is checked
    // as well.
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(' ').toStdString();
    w->close();
}

// The search window the ledger windows open for themselves.
QPointer<QWidget> openedSearch()
{
    // Only a visible window counts, so a search that is closed but not yet deleted is passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmSuitouSearch") && w->isVisible()) return w;
    return nullptr;
}

TEST_F(SearchProgram, TheCashBookSearchesItsSideAndShowsAPickedHitsMonth)
{
    cashtest::SetCalendarYear2005();
    std::unique_ptr<QWidget> book(common::WindowRegistry::Create("frmSuitouG"));
    ASSERT_NE(book, nullptr);
    // This interface is how the search hands a picked hit back, so the cash book itself has to
    // implement it.
    ASSERT_NE(dynamic_cast<SuitouSearchOwner*>(book.get()), nullptr);
    book->resize(1000, 600);
    book->show();
    auto* period = book->findChild<QComboBox*>("cboDate");
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->currentText(), QStringLiteral("2005年 4月"));

    // The menu item and the tool icon both open it.
    for (const char* opener : {"menu", "icon"}) {
        SCOPED_TRACE(opener);
        if (QString::fromLatin1(opener) == QLatin1String("menu")) {
            auto* item = book->findChild<QAction*>("mnuDataItem_0");
            ASSERT_NE(item, nullptr);
            item->trigger();
        } else {
            auto* icon = book->findChild<QToolButton*>("imgToolIcon_0");
            ASSERT_NE(icon, nullptr);
            QTest::mouseClick(icon, Qt::LeftButton);
        }
        QPointer<QWidget> w = openedSearch();
        ASSERT_FALSE(w.isNull());
        // The cash book starts from a month and a day.
        auto* day = w->findChild<QComboBox*>("cmbHi");
        EXPECT_TRUE(day->isVisibleTo(w));
        // The first day is chosen so that, together with April, the start comes out as the 1 April
        // that fromApril checks.
        day->setCurrentIndex(0);
        Q_EMIT day->activated(0);
        fromApril(w);
        remark(w, "ab");
        click(w, "cmdSearch");
        // Cash rows and movements between cash and accounts, not the accounts' own rows.
        EXPECT_EQ(memos(w), (QStringList{"ab", "ab"}));
        auto* grid = w->findChild<QTableWidget*>("grdList");
        // Both hits read "ab", so the month tells them apart: row 1 is the movement of 1 August
        // and row 0 the cash row of 20 April.
        Q_EMIT grid->cellDoubleClicked(1, 0);
        EXPECT_EQ(period->currentText(), QStringLiteral("2005年 8月"));
        // The search stays open for another pick.
        ASSERT_FALSE(w.isNull());
        EXPECT_TRUE(w->isVisible());
        Q_EMIT grid->cellDoubleClicked(0, 0);
        EXPECT_EQ(period->currentText(), QStringLiteral("2005年 4月"));
        w->close();
        // The closed search is really deleted before the second way of opening is tried, so the
        // next lookup cannot find the old window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
    }
}

TEST_F(SearchProgram, ThePassbookSearchesItsAccountsAndShowsAPickedHitsMonth)
{
    cashtest::SetCalendarYear2005();
    KouzaListRec second;
    second.BankCd = 2;
    second.BankNm = QStringLiteral("やまびこ信金");
    kakei().KouzaTbl.push_back(second);
    // A seventh booking on account 2 also contains "ab", which makes the choice of account visible
    // in the hits.
    SuitouRecord other = row(1, expense, 20050615, 700, 7);
    other.SMemo = QStringLiteral("abz");
    other.SyuruiFlg = 3;
    other.KouzaCd = 2;
    kakei().SuitouRec = other;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    basKeisan::SubMakeQuerySuitou();

    std::unique_ptr<QWidget> book(common::WindowRegistry::Create("frmSuitouK"));
    ASSERT_NE(book, nullptr);
    ASSERT_NE(dynamic_cast<SuitouSearchOwner*>(book.get()), nullptr);
    book->resize(1000, 600);
    book->show();
    auto* period = book->findChild<QComboBox*>("cboDate_0");
    auto* account = book->findChild<QComboBox*>("cboKouza");
    auto* item = book->findChild<QAction*>("mnuDataItem_0");
    ASSERT_TRUE(period && account && item);
    // The accounts' rows and movements between cash and accounts, never cash rows; with one
    // account chosen, only its rows.
    const std::vector<std::pair<int, QStringList>> cases = {{1, {"xaby", "ab", "abc"}},
                                                            {0, {"xaby", "abz", "ab", "abc"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // Index 1 is account 1 alone and index 0 covers the accounts together. With index 0, "abz"
        // of 15 June comes in between "xaby" of 10 June and "ab" of 1 August.
        account->setCurrentIndex(c.first);
        item->trigger();
        QPointer<QWidget> w = openedSearch();
        ASSERT_FALSE(w.isNull());
        EXPECT_FALSE(w->findChild<QComboBox*>("cmbHi")->isVisibleTo(w));
        fromApril(w);
        remark(w, "ab");
        click(w, "cmdSearch");
        EXPECT_EQ(memos(w), c.second);
        auto* grid = w->findChild<QTableWidget*>("grdList");
        // indexOf compares whole entries, so "xaby" does not match: the August row is 1 in the
        // first case and 2 in the second.
        const int august = int(c.second.indexOf("ab"));
        Q_EMIT grid->cellDoubleClicked(august, 0);
        EXPECT_EQ(period->currentText(), QStringLiteral("2005年 8月"));
        Q_EMIT grid->cellDoubleClicked(0, 0);
        EXPECT_EQ(period->currentText(), QStringLiteral("2005年 6月"));
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The chosen item shows in a framed label; clicking the label opens the item tree to choose
// from, and the item picked there shows in the label.
TEST_F(SearchProgram, TheItemLabelShowsTheChosenItemAndOpensTheTree)
{
    PassbookOwner owner;
    QPointer<QWidget> w = openSearch(&owner);
    ASSERT_FALSE(w.isNull());
    auto* item = w->findChild<QLabel*>("lblHimokuNm");
    ASSERT_NE(item, nullptr) << "the chosen item is shown in a label";
    EXPECT_TRUE(item->isVisible());
    EXPECT_NE(item->frameShape(), QFrame::NoFrame);
    EXPECT_GT(item->frameWidth(), 0);
    EXPECT_EQ(item->text(), QString());
    // The label has no text yet, but it must already be tall enough for a line.
    EXPECT_GE(item->height(), item->fontMetrics().height());

    // The remark search is chosen first, so the check below shows that clicking the label switches
    // back to the search by item.
    w->findChild<QRadioButton*>("optSearch_1")->click();
    QTest::mouseClick(item, Qt::LeftButton);
    QCoreApplication::processEvents();
    QWidget* tree = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QStringLiteral("frmHimoku") && t->isVisible()) tree = t;
    ASSERT_NE(tree, nullptr) << "the click opens the item tree";
    EXPECT_EQ(tree->property("hensyu").toInt(), 0);
    EXPECT_TRUE(w->findChild<QRadioButton*>("optSearch_0")->isChecked());

    // The item's own first-level code is read from the table, as the tree would send it with the
    // pick.
    pickItem(1, expense,
             scalar(kakei().DbKakeiset.get(),
                    QStringLiteral("SELECT HmkCd1 FROM 費目 WHERE HmkSeqCd=%1").arg(expense))
                 .toInt());
    EXPECT_EQ(item->text(), kakeibo::FncGetHimokuNm(1, expense));
    // The pick was sent without going through the tree, so the tree is still open and is closed
    // here.
    tree->close();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The item chosen in the search's tree reaches the search alone.
TEST_F(SearchProgram, TheItemChosenForTheSearchReachesTheSearchAlone)
{
    ItemFollower follower;
    CHimoku().Add(&follower);
    PassbookOwner owner;
    QPointer<QWidget> w = openSearch(&owner);
    ASSERT_FALSE(w.isNull());
    auto* item = w->findChild<QLabel*>("lblHimokuNm");
    QTest::mouseClick(item, Qt::LeftButton);
    pickItem(1, expense, 1);
    EXPECT_EQ(item->text(), kakeibo::FncGetHimokuNm(1, expense));
    EXPECT_TRUE(follower.heard.isEmpty());
    CHimoku().Remove(follower.Keyget());
    // The click opened a tree that the simulated pick did not close, so it is looked up and closed
    // before the search goes.
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QStringLiteral("frmHimoku")) t->close();
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The remark box opens the input method when it gets the focus, whatever state it was left in.
TEST_F(SearchProgram, TheRemarkBoxOpensTheInputMethod)
{
    PassbookOwner owner;
    QPointer<QWidget> w = openSearch(&owner);
    ASSERT_FALSE(w.isNull());
    // Focus events reach only the active window, so the test waits for the activation before it
    // moves the focus.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.data()));
    auto* box = w->findChild<QComboBox*>("cboBikou");
    // Puts the box into the opposite state first, and the next line confirms it; otherwise the
    // final check could pass without anything having happened.
    common::basApi::SubImeMode(box, 0);
    ASSERT_TRUE(box->lineEdit()->inputMethodHints() & Qt::ImhPreferLatin);
    // The focus is taken elsewhere first, because giving it to a box that already has it sends no
    // focus event.
    w->findChild<QPushButton*>("cmdSearch")->setFocus();
    box->lineEdit()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(box->lineEdit()->inputMethodHints() & Qt::ImhPreferLatin);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SearchProgram, AnItemIsAskedForThenFoundAndOfferedAgain)
{
    PassbookOwner owner;
    QPointer<QWidget> w = openSearch(&owner);
    fromApril(w);
    // SetUp cleared the last item and no remark was typed, so the search has nothing to look for
    // and asks for an item.
    click(w, "cmdSearch");
    EXPECT_EQ(prompts, QStringList{QStringLiteral("検索する費目を指定してください。")});
    pickItem(1, expense,
             scalar(kakei().DbKakeiset.get(),
                    QStringLiteral("SELECT HmkCd1 FROM 費目 WHERE HmkSeqCd=%1").arg(expense))
                 .toInt(),
             scalar(kakei().DbKakeiset.get(),
                    QStringLiteral("SELECT HmkCd2 FROM 費目 WHERE HmkSeqCd=%1").arg(expense))
                 .toInt());
    click(w, "cmdSearch");
    // The six bookings share the item, but the cash row of 20 April is not on the passbook's side,
    // which leaves five.
    EXPECT_EQ(memos(w).size(), 5);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QPointer<QWidget> again = openSearch(&owner);
    // The second window shows the item without a new pick, and the search below runs on it
    // straight away.
    EXPECT_EQ(again->findChild<QLabel*>("lblHimokuNm")->text(),
              kakeibo::FncGetHimokuNm(1, expense));
    fromApril(again);
    click(again, "cmdSearch");
    EXPECT_EQ(memos(again).size(), 5);
    again->close();
}

// The search opens in the middle of the screen, wherever the main window that owns it stands.
TEST_F(SearchProgram, TheSearchOpensInTheMiddleOfTheScreen)
{
    QWidget main;
    main.setGeometry(10, 10, 240, 160);
    main.show();
    PassbookOwner owner;
    // The main window is the parent, while the owner that receives the hits is passed separately
    // below; neither may draw the search away from the middle.
    auto* called = common::WindowRegistry::CreateAs<KakeiCalledWindow>("frmSuitouSearch", &main);
    ASSERT_NE(called, nullptr);
    called->SubCallStart(0, &owner);
    QPointer<QWidget> w = dynamic_cast<QWidget*>(called);
    ASSERT_FALSE(w.isNull());
    ASSERT_TRUE(w->isVisible());
    const QRect screen = w->screen()->geometry();
    EXPECT_LE(std::abs(w->frameGeometry().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(w->frameGeometry().center().y() - screen.center().y()), 2);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(SearchProgram, TheHitListShowsDateItemAndAmountAtTheirWidths)
{
    PassbookOwner owner;
    QPointer<QWidget> w = openSearch(&owner);
    ASSERT_FALSE(w.isNull());
    auto* grid = w->findChild<QTableWidget*>("grdList");
    const double twips = common::ui::twipsPerPixel();
    const std::vector<std::pair<QString, int>> columns{
        {"日付", 2000}, {"費目", 2000}, {"金額", 1000}};
    for (int c = 0; c < int(columns.size()); ++c) {
        EXPECT_EQ(grid->horizontalHeaderItem(c)->text(), columns[size_t(c)].first);
        // The widths are given in twips and cut to whole pixels. At 15 twips to the pixel, 2000
        // becomes 133 and 1000 becomes 66.
        EXPECT_EQ(grid->columnWidth(c), int(columns[size_t(c)].second / twips));
    }
    EXPECT_TRUE(grid->isColumnHidden(4));
    EXPECT_TRUE(grid->isColumnHidden(5));
    // The remark column is in sight without scrolling.
    QCoreApplication::processEvents();
    // The right edge of the remark column, its position plus its width, must lie within the
    // visible area. The events are processed first so that the layout has settled.
    EXPECT_LE(grid->columnViewportPosition(3) + grid->columnWidth(3), grid->viewport()->width());
    w->close();
}

}  // namespace
}  // namespace homeledger

#include "EntryAidsProgramTest.moc"
