/*
 * Drives the unit dialog as a person would, with real mouse and key events, and checks four
 * results: the rows in table 単位, the list shown, the message boxes raised and the news sent to
 * subscribers. The fixture empties the table, registers a listener with cTani and answers message
 * boxes itself, so each test starts without units and never waits for a person. A test seeds its
 * rows before opening the dialog, then picks, types and clicks through the helpers. The listener
 * and the message box answerer are reached from outside the fixture, so both are taken away before
 * it is destroyed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/cTani.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/entryaids/frmTaniSet.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger {
namespace {

using common::basModalShow::MsgBoxRequest;
using ledgertest::LedgerTest;

struct News
{
    QString name;
    int16_t code;
    // What happened to the unit: 0 picked in select mode, 1 deleted, 2 added, 3 renamed, 4 dialog
    // closed.
    int16_t syorino;
    bool operator==(const News&) const = default;
};

// A window that follows the unit news, as the entry dialog or the cash book does.
class Listener : public QObject, public TaniSubscriber
{
public:
    QString Keyget() const override { return QStringLiteral("Listener"); }
    void TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino) override
    {
        // Name and code arrive by reference, so their values are copied here and later changes by
        // the sender cannot alter what was heard.
        heard.push_back(News{sMessage, Code, syorino});
    }
    std::vector<News> heard;
};

class TaniSet : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        exec(kakei().DbKakeiset.get(), "DELETE FROM 単位");
        kakei().SuitouIniPath = m_root + "/suitou.ini";
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            // Recording the prompt and answering OK at once keeps a refusal from blocking the test
            // in a modal box.
            prompts << r.prompt;
            return int16_t(common::basModalShow::vbOK);
        });
        cTani().Add(&listener);
    }
    void TearDown() override
    {
        // Removal goes by the key that Keyget returns, not by pointer, so the two must agree or
        // cTani would keep a listener that is about to be destroyed.
        cTani().Remove(listener.Keyget());
        // The answerer captures this fixture and must not outlive it.
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    std::unique_ptr<frmTaniSet> open(int16_t hensyu = 1)
    {
        auto w = std::make_unique<frmTaniSet>();
        // The mode is set before show: 1 opens for editing, 0 for selecting.
        w->hensyu = hensyu;
        w->show();
        QCoreApplication::processEvents();
        return w;
    }
    static void click(QWidget* w, const char* name)
    {
        auto* b = w->findChild<QPushButton*>(name);
        // A failed ASSERT leaves only this helper; the calling test goes on and is still marked
        // failed.
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void type(QWidget* w, const QString& text)
    {
        auto* t = w->findChild<QLineEdit*>("Text1");
        t->setFocus();
        t->selectAll();
        // The old text is deleted first, so the typed text replaces it; an empty text just clears
        // the box.
        QTest::keyClick(t, Qt::Key_Delete);
        // Typed one key at a time, each key carrying its character (as an input method
        // commits Japanese text).
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, t, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
    static void pick(QWidget* w, const QString& name)
    {
        auto* list = w->findChild<QListWidget*>("List1");
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        // A row scrolled out of view has its rectangle outside the viewport, and the click would
        // miss it.
        list->scrollToItem(found[0]);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(found[0]).center());
    }
    static QStringList entries(QWidget* w)
    {
        QStringList out;
        auto* list = w->findChild<QListWidget*>("List1");
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    QVariant unit(const QString& where, const char* column = "TaniNm")
    {
        // The condition goes into the SQL as it stands, so a caller must quote text itself, as in
        // TaniNm='枚'.
        return scalar(kakei().DbKakeiset.get(),
                      QString("SELECT %1 FROM 単位 WHERE %2").arg(column, where));
    }

    Listener listener;
    QStringList prompts;
};

TEST_F(TaniSet, AddingStartsAtOneTellsSubscribersAndRefusesADuplicate)
{
    auto w = open();
    // The blanks around the name are dropped before storing, which is why kg is looked for below.
    type(w.get(), "  kg ");
    click(w.get(), "cmdInsert");
    EXPECT_EQ(unit("TaniCd=1").toString(), "kg");
    EXPECT_EQ(unit("TaniCd=1", "DispNo").toInt(), 1);
    EXPECT_EQ(entries(w.get()), QStringList{"kg"});
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0], (News{"kg", 1, 2}));
    EXPECT_TRUE(w->findChild<QLineEdit*>("Text1")->text().isEmpty());

    type(w.get(), "kg");
    click(w.get(), "cmdInsert");
    EXPECT_EQ(prompts, QStringList{"「kg」は既に登録されています。"});
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("単位", ""), 1);
    EXPECT_EQ(listener.heard.size(), 1u);
    w->close();
}

TEST_F(TaniSet, TheLargestCodeIsReusedAfterItsUnitIsDeleted)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO 単位 VALUES(1,'個',1)");
    exec(kakei().DbKakeiset.get(), "INSERT INTO 単位 VALUES(2,'本',2)");
    auto w = open();
    pick(w.get(), "本");
    click(w.get(), "cmdDel");
    EXPECT_EQ(entries(w.get()), QStringList{"個"});
    EXPECT_EQ(listener.heard.back(), (News{"本", 2, 1}));
    type(w.get(), "枚");
    click(w.get(), "cmdInsert");
    // With 本 gone the largest code left is 1, so 枚 gets 2. A code can thus come back under another
    // name, and subscribers learn of the change only from the news.
    EXPECT_EQ(unit("TaniNm='枚'", "TaniCd").toInt(), 2);
    w->close();
}

TEST_F(TaniSet, RenamingKeepsCodeAndAcceptsItsOwnNameAndApostrophes)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO 単位 VALUES(3,'個',5)");
    exec(kakei().DbKakeiset.get(), "INSERT INTO 単位 VALUES(4,'袋',6)");
    auto w = open();
    pick(w.get(), "個");
    EXPECT_EQ(w->findChild<QLineEdit*>("Text1")->text(), "個");
    EXPECT_TRUE(w->findChild<QPushButton*>("cmdUpdate")->isEnabled());
    click(w.get(), "cmdUpdate");  // its own name
    EXPECT_TRUE(prompts.isEmpty());
    pick(w.get(), "個");
    type(w.get(), "袋");
    click(w.get(), "cmdUpdate");
    EXPECT_EQ(prompts, QStringList{"「袋」は既に登録されています。"});
    EXPECT_EQ(w->findChild<QLineEdit*>("Text1")->text(), "袋");  // kept for correcting
    // The refused rename left 個 selected, so this text still goes to code 3 without picking again.
    // The apostrophe would end an SQL text literal if it were not escaped.
    type(w.get(), "o'z");
    click(w.get(), "cmdUpdate");
    EXPECT_EQ(unit("TaniCd=3").toString(), "o'z");
    EXPECT_EQ(unit("TaniCd=3", "DispNo").toInt(), 5);
    EXPECT_EQ(listener.heard.back(), (News{"o'z", 3, 3}));
    pick(w.get(), "o'z");
    click(w.get(), "cmdDel");
    EXPECT_EQ(kakei().DbKakeiset->GetRcCount("単位", "TaniCd=3"), 0);
    w->close();
}

TEST_F(TaniSet, NamesAreLimitedToTenBytes)
{
    auto w = open();
    type(w.get(), "abcdefghijk");
    EXPECT_EQ(w->findChild<QLineEdit*>("Text1")->text(), "abcdefghij");
    type(w.get(), "あいうえおか");
    // Kana count two bytes each: five make 10, and the sixth would make 12 and is not taken.
    EXPECT_EQ(w->findChild<QLineEdit*>("Text1")->text(), "あいうえお");
    w->close();
}

TEST_F(TaniSet, AFailedWriteIsReportedAndTheNameStays)
{
    auto w = open();
    // A table the insert no longer fits.
    exec(kakei().DbKakeiset.get(), "DROP TABLE 単位");
    // The three known columns keep their names, but a row of three values does not fit four
    // columns, so the insert itself fails.
    exec(kakei().DbKakeiset.get(),
         "CREATE TABLE 単位 (TaniCd SHORT, TaniNm TEXT(20), DispNo SHORT, Extra SHORT)");
    type(w.get(), "箱");
    click(w.get(), "cmdInsert");
    EXPECT_EQ(prompts,
              QStringList{"単位を保存できませんでした。入力した内容は画面に残っています。"});
    EXPECT_EQ(w->findChild<QLineEdit*>("Text1")->text(), "箱");
    EXPECT_TRUE(entries(w.get()).isEmpty());
    EXPECT_TRUE(listener.heard.empty());
    w->close();
}

TEST_F(TaniSet, SelectModePicksHidesAndClosingTellsTheSelection)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO 単位 VALUES(1,'個',1)");
    auto w = open(0);
    // Select mode puts an entry of ten blanks ahead of the units; edit mode lists the units alone.
    EXPECT_EQ(entries(w.get()), (QStringList{QString(10, ' '), "個"}));
    EXPECT_FALSE(w->findChild<QLineEdit*>("Text1")->isVisible());
    EXPECT_EQ(w->findChild<QPushButton*>("btn1")->text(), "編集ﾓｰﾄﾞへ");
    pick(w.get(), "個");
    EXPECT_EQ(listener.heard.back(), (News{"個", 1, 0}));
    EXPECT_FALSE(w->isVisible());
    w->close();
    // Picking only hid the window and kept the selection, so closing it afterwards sends the same
    // unit again, now with 4.
    EXPECT_EQ(listener.heard.back(), (News{"個", 1, 4}));
}

// Enter in the entry box is swallowed, and Enter in the list presses no button either: nothing
// is added, renamed or deleted, the mode stays and the window stays open.
TEST_F(TaniSet, EnterInTheEntryBoxOrTheListPressesNoButton)
{
    exec(kakei().DbKakeiset.get(), "INSERT INTO 単位 VALUES(1,'個',1)");
    auto w = open();
    QApplication::setActiveWindow(w.get());
    pick(w.get(), "個");
    // With 個 picked and 本 in the box, adding, renaming and deleting would each leave a visible
    // trace if Enter pressed a button.
    type(w.get(), "本");
    for (const char* box : {"Text1", "List1"}) {
        SCOPED_TRACE(box);
        auto* widget = w->findChild<QWidget*>(box);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Return);
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(entries(w.get()), QStringList{"個"});
        EXPECT_EQ(w->findChild<QLineEdit*>("Text1")->text(), "本");
        EXPECT_EQ(w->findChild<QPushButton*>("btn1")->text(), "選択ﾓｰﾄﾞへ");
        // Picking in edit mode sends no news, unlike in select mode, so even the pick above left
        // this empty.
        EXPECT_TRUE(listener.heard.empty());
    }
    EXPECT_EQ(unit("TaniCd=1").toString(), "個");
    w->close();
}

TEST_F(TaniSet, ClosingWithNothingSelectedSendsAnEmptyNameAndSavesThePlace)
{
    auto w = open();
    EXPECT_EQ(DlgForms().Item("frmTaniSet"), w.get());
    w->findChild<QPushButton*>("btn2")->click();
    // Without a selection the closing news still goes out, with an empty name and code 0, so
    // subscribers must not take 4 as proof that a unit was chosen.
    EXPECT_EQ(listener.heard.back(), (News{"", 0, 4}));
    EXPECT_EQ(DlgForms().Item("frmTaniSet"), nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(QFile::exists(kakei().SuitouIniPath));
}

}  // namespace
}  // namespace homeledger
