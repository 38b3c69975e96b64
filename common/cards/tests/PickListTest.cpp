/*
 * Drives the entry editor through its own widgets and compares what it leaves in its list, in the
 * database table, in the caller's combo and in the arguments of its ULoadForm signal. The fixture
 * gives each test a new database, opened before the editor is built on it, and collects message
 * prompts instead of showing them. Adding, replacing and deleting go through the buttons, whose
 * enabled state depends on the last click or key, so the helpers repeat those events. Closing the
 * editor sends the signal and refills the combo, so a spy has to be attached before it. The last
 * test needs no database and fills combos from the shared card state alone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <deque>

#include "CardsTestSupport.h"
#include "common/cards/CardForms.h"
#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/frmSyurui.h"
#include "common/ui/basModalShow.h"
#include "platform/testing/TestSupport.h"

using namespace common::cards;
namespace ms = common::basModalShow;

namespace {

// The editor is handed pointers to db and combo, so TearDown deletes it first, then the combo, and
// closes the database last.
class PickList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCardsData();
        resetCards();
        resetCardForms();
        folder = platform::testing::makeTempFolder();
        cards().DataPath = folder;
        // One row has code 1 and the other code 2. The editor is opened for 1, so the second row
        // must stay out of its list and survive every edit.
        cardstest::makeDb(folder + "Book.mdb",
                          cardstest::kCardTables +
                              QStringList{"INSERT INTO 選択入力項目 VALUES (1, '既存')",
                                          "INSERT INTO 選択入力項目 VALUES (2, '別の一覧')"});
        ASSERT_TRUE(db.DbOpenWt(folder, "Book.mdb"));
        // Answers each message with OK at once, since a real modal box would stop the test. The
        // lambda captures this fixture, which is why TearDown has to take it out again.
        ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
            asked.push_back(r.prompt);
            return int16_t(ms::vbOK);
        });
        combo = new QComboBox();
        editor = new frmSyurui();
        editor->SubDispWindow(&db, 1, 0, QStringLiteral("書籍：著者"), combo, nullptr, nullptr);
        editor->show();
    }
    void TearDown() override
    {
        delete editor;
        delete combo;
        ms::SetMsgBoxAnswerer(nullptr);
        db.DbClose();
    }
    void add(const QString& text)
    {
        auto* box = editor->findChild<QLineEdit*>(QStringLiteral("txt"));
        box->setText(text);
        // setText sends no key event, and after a pick the add button is off, so a click on it
        // would do nothing. The End key switches it on without altering the text.
        QTest::keyClick(box, Qt::Key_End);  // a key let go: "追加" is enabled again
        QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdAdd")),
                          Qt::LeftButton);
    }
    // A failed ASSERT in here leaves only this helper; the calling test runs on with the old
    // selection.
    void pick(const QString& text)
    {
        auto* list = editor->findChild<QListWidget*>(QStringLiteral("List"));
        const auto found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        list->setCurrentItem(found.first());
        // Selecting an item from code does not emit itemClicked, so the signal a user's click
        // would cause is sent by hand.
        Q_EMIT list->itemClicked(found.first());
    }
    QStringList entries()
    {
        QStringList out;
        auto* list = editor->findChild<QListWidget*>(QStringLiteral("List"));
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }

    QString folder;
    common::clsDBIO db;
    std::vector<QString> asked;
    QComboBox* combo = nullptr;
    frmSyurui* editor = nullptr;
};

// Any key let go in the entry box, an arrow or Shift too, turns a clicked entry back into a
// new one: 追加 on, 削除 off, 置換 as it was.
TEST_F(PickList, AnyKeyLetGoInTheBoxOffersAddingAgain)
{
    auto* box = editor->findChild<QLineEdit*>(QStringLiteral("txt"));
    auto* addButton = editor->findChild<QPushButton*>(QStringLiteral("cmdAdd"));
    auto* del = editor->findChild<QPushButton*>(QStringLiteral("cmdDel"));
    auto* upd = editor->findChild<QPushButton*>(QStringLiteral("cmdUpd"));
    // Left and Shift put no character in the box, so a check on changed text alone would miss
    // them. Each round picks the entry again because the previous key has already switched the
    // buttons.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Shift, Qt::Key_A}) {
        SCOPED_TRACE(int(key));
        pick(QStringLiteral("既存"));
        ASSERT_FALSE(addButton->isEnabled());
        ASSERT_TRUE(del->isEnabled());
        QTest::keyClick(box, key);
        EXPECT_TRUE(addButton->isEnabled());
        EXPECT_FALSE(del->isEnabled());
        EXPECT_TRUE(upd->isEnabled());
    }
}

TEST_F(PickList, AddReplaceAndDeleteKeepTheFirstEditedName)
{
    EXPECT_EQ(entries(), QStringList{QStringLiteral("既存")});
    QSignalSpy closed(editor, &frmSyurui::ULoadForm);
    add(QStringLiteral("A"));
    add(QStringLiteral("B"));
    pick(QStringLiteral("A"));
    // A, the first entry added, is renamed to C while B was added later. C must take A's place in
    // the list, and the signal must report C: the first-edited name follows its entry through a
    // rename.
    editor->findChild<QLineEdit*>(QStringLiteral("txt"))->setText(QStringLiteral("C"));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdUpd")), Qt::LeftButton);
    EXPECT_EQ(entries(),
              (QStringList{QStringLiteral("既存"), QStringLiteral("C"), QStringLiteral("B")}));
    // A duplicate is refused with its message and stays in the box.
    add(QStringLiteral("B"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("同じものが登録されています。"));
    EXPECT_EQ(editor->findChild<QLineEdit*>(QStringLiteral("txt"))->text(), QStringLiteral("B"));
    editor->close();
    ASSERT_EQ(closed.count(), 1);
    // The second argument is 1 after edits; a close without any change gives 0.
    EXPECT_EQ(closed.at(0).at(1).toInt(), 1);
    EXPECT_EQ(closed.at(0).at(2).toString(), QStringLiteral("C"));
    // The caller's combo: a blank, the list and "<<編集>>", showing the first-edited name.
    EXPECT_EQ(combo->count(), 5);
    // The five items are the blank, 既存, C, B and the edit entry, which therefore sits at index 4.
    EXPECT_EQ(combo->itemText(4), QStringLiteral("<<編集>>"));
    // Three rows are 既存, C and B: the replacement changed a row instead of adding one, and the
    // refused second B wrote nothing.
    EXPECT_EQ(db.GetRcCount(QStringLiteral("選択入力項目"), QStringLiteral("KubunCd=1")), 3);
}

TEST_F(PickList, DeletingTheFirstEditedNameReportsNoneAndQuotesWork)
{
    QSignalSpy closed(editor, &frmSyurui::ULoadForm);
    // An apostrophe ends a quoted SQL literal, so this name breaks any statement that pastes it in
    // unescaped. It has to pass both the insert and the delete.
    add(QStringLiteral("O'Neil"));
    // A text of blanks alone adds no entry, so the count stays at 既存 plus O'Neil.
    add(QStringLiteral("   "));
    EXPECT_EQ(entries().size(), 2);
    pick(QStringLiteral("O'Neil"));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdDel")), Qt::LeftButton);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("既存")});
    editor->close();
    ASSERT_EQ(closed.count(), 1);
    // The first-edited entry no longer exists, so the name comes back empty rather than as a
    // deleted one.
    EXPECT_EQ(closed.at(0).at(2).toString(), QString());
    // An empty condition counts the whole table: the two rows from SetUp, with the one of code 2
    // untouched.
    EXPECT_EQ(db.GetRcCount(QStringLiteral("選択入力項目"), QString()), 2);
}

// Closing without a change still refills the caller's combo, which then shows no text.
TEST_F(PickList, ClosingWithoutAChangeRefillsTheComboEmpty)
{
    QSignalSpy closed(editor, &frmSyurui::ULoadForm);
    // An editable combo can hold text that matches no item. The old text is planted so that the
    // final checks show it was really cleared.
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("前の名前"));
    editor->close();
    ASSERT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(closed.at(0).at(1).toInt(), 0);
    EXPECT_EQ(closed.at(0).at(2).toString(), QString());
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), QString());
    EXPECT_EQ(combo->itemText(1), QStringLiteral("既存"));
    EXPECT_EQ(combo->itemText(2), QStringLiteral("<<編集>>"));
    // Qt makes the first item current when an empty combo is filled, so -1 has to be set after the
    // items are in.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), QString());
}

// A forbidden entry is refused when added with its message; blanks replace nothing.
TEST_F(PickList, AForbiddenEntryIsRefusedAndBlanksReplaceNothing)
{
    editor->SubSetUseless(1, {QStringLiteral("なし"), QStringLiteral("未定")});
    add(QStringLiteral("なし"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("「なし」は登録できない項目です。"));
    EXPECT_EQ(editor->findChild<QLineEdit*>(QStringLiteral("txt"))->text(), QStringLiteral("なし"));
    // Only the first entry counts as forbidden.
    add(QStringLiteral("未定"));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("既存"), QStringLiteral("未定")}));
    pick(QStringLiteral("既存"));
    editor->findChild<QLineEdit*>(QStringLiteral("txt"))->setText(QStringLiteral("   "));
    QTest::mouseClick(editor->findChild<QPushButton*>(QStringLiteral("cmdUpd")), Qt::LeftButton);
    // 既存 was picked and then replaced by blanks: the entry keeps its name. The message count below
    // stays at one, so this happens without a prompt, unlike the forbidden name.
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("既存"), QStringLiteral("未定")}));
    EXPECT_EQ(db.GetRcCount(QStringLiteral("選択入力項目"), QStringLiteral("Name='なし'")), 0);
    EXPECT_EQ(asked.size(), 1u);
}

// An entry holds 20 bytes when the caller gives no limit, and the caller's limit otherwise.
TEST_F(PickList, AnEntryHoldsTheCallersByteLimit)
{
    auto* box = editor->findChild<QLineEdit*>(QStringLiteral("txt"));
    // あ is two bytes in CP932, so ten of them fill 20 bytes and the eleventh is dropped. Inserting
    // one at a time reaches the limit as typing would.
    for (int i = 0; i < 11; ++i) box->insert(QString(QChar(0x3042)));
    EXPECT_EQ(box->text(), QString(10, QChar(0x3042)));
    editor->close();
    auto* sixteen = new frmSyurui();
    sixteen->SubDispWindow(&db, 4, 16, QStringLiteral("成績：科目"), nullptr, nullptr, nullptr);
    sixteen->show();
    auto* subject = sixteen->findChild<QLineEdit*>(QStringLiteral("txt"));
    // With a limit of 16 bytes, 16 / 2 = 8 characters fit and the ninth is dropped.
    for (int i = 0; i < 9; ++i) subject->insert(QString(QChar(0x3042)));
    EXPECT_EQ(subject->text(), QString(8, QChar(0x3042)));
    delete sixteen;
}

}  // namespace

namespace {

// The entry box left for the list shows the beginning of its text again.
TEST_F(PickList, LeavingTheEntryBoxShowsItsBeginning)
{
    editor->activateWindow();
    // The cursor moves on a focus change, and Qt delivers focus events only within the active
    // window, so the editor has to be made active before setFocus.
    QApplication::setActiveWindow(editor);
    auto* box = editor->findChild<QLineEdit*>(QStringLiteral("txt"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("abcdefghij"));
    EXPECT_EQ(box->cursorPosition(), 10);
    editor->findChild<QListWidget*>(QStringLiteral("List"))->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(box->cursorPosition(), 0);
    EXPECT_EQ(box->text(), QStringLiteral("abcdefghij"));
}

TEST(KubunCombo, TheSocialBookAddsItsOwnEntries)
{
    resetCards();
    resetCardsData();
    CardsData& data = cardsData();
    data.gKazoku.resize(2);
    data.gKazoku[0].KazokuNm = QStringLiteral("父");
    data.gKazoku[1].KazokuNm = QStringLiteral("母");
    // The count is kept apart from the size of the vector, so both must be set to agree.
    data.gKazokuCount = 2;
    struct Case
    {
        int16_t kind;
        uint8_t category;
        uint8_t withEdit;
        QStringList items;
    };
    const QString edit = QStringLiteral("<<編集>>");
    // The added entries depend on card type and category together: 5 brings two fixed names for
    // 101 but none for 301, and the family names appear for 102 with 2 and for 103 with 3, but not
    // for 103 with 1. With withEdit 0 even the leading blank is left out.
    const Case cases[] = {
        {101, 5, 1, {QString(), QStringLiteral("誕生日"), QStringLiteral("法事"), edit}},
        {101, 4, 1, {QString(), edit}},
        {102,
         2,
         1,
         {QString(), QStringLiteral("父"), QStringLiteral("母"), edit,
          QStringLiteral("<<住所録の名前>>")}},
        {103,
         3,
         1,
         {QString(), QStringLiteral("父"), QStringLiteral("母"), edit,
          QStringLiteral("<<住所録の名前>>")}},
        {103, 1, 1, {QString(), edit}},
        {301, 5, 1, {QString(), edit}},
        {101, 5, 0, {}},
    };
    for (const Case& c : cases) {
        cardState().CardType = c.kind;
        QComboBox combo;
        // No database is passed, so the items can come only from the card state and from the
        // function itself.
        basOrb::SubSetKubunCombo(nullptr, c.category, &combo, c.withEdit, 0);
        QStringList items;
        for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
        EXPECT_EQ(items, c.items) << c.kind << " " << int(c.category);
        EXPECT_EQ(combo.currentIndex(), -1);
    }
    resetCardsData();
    resetCards();
}

}  // namespace
