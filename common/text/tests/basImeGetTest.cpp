#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "common/text/basImeGet.h"

namespace {

using namespace common;

void sendComposition(QWidget* target, const QString& preedit, const QString& commit = QString())
{
    QInputMethodEvent event(preedit, {});
    if (!commit.isNull()) event.setCommitString(commit);
    QApplication::sendEvent(target, &event);
}

// The cash-book's item entry: an editable combo box and its hidden item text box.
class ItemComboHook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_combo = new QComboBox(&m_window);
        m_combo->setObjectName(QStringLiteral("cboHimoku"));
        m_combo->setEditable(true);
        m_combo->addItems(
            {QStringLiteral("食費"), QStringLiteral("光熱費"), QStringLiteral("交通費")});
        m_textBox = new QLineEdit(&m_window);
        m_textBox->setObjectName(QStringLiteral("txtHimoku"));
        m_textBox->hide();
        auto* layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_combo);
        layout->addWidget(m_textBox);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        basImeGet::SubImeHook(m_combo, m_textBox);
    }

    void TearDown() override
    {
        basImeGet::SubImeUnhook();
        m_combo->hidePopup();
    }

    bool listOpen() const { return m_combo->view()->isVisible(); }

    QWidget m_window;
    QComboBox* m_combo = nullptr;
    QLineEdit* m_textBox = nullptr;
};

TEST_F(ItemComboHook, EachCompositionKeystrokeFillsTheTextBoxWithTheReadingInHiragana)
{
    const struct
    {
        const char* preedit;
        const char* reading;
    } steps[] = {{"ｼ", "し"},
                 {"しょ", "しょ"},
                 {"ショク", "しょく"},
                 {"しょくひ", "しょくひ"},
                 {"食費", "しょくひ"}};
    for (const auto& step : steps) {
        sendComposition(m_combo->lineEdit(), QString::fromUtf8(step.preedit));
        EXPECT_EQ(m_textBox->text(), QString::fromUtf8(step.reading)) << step.preedit;
    }
}

TEST_F(ItemComboHook, TheListIsOpenAfterTheLastKeystroke)
{
    // Timed from the keystroke itself: on a busy machine the steps after it take their time.
    QElapsedTimer sinceKeystroke;
    sinceKeystroke.start();
    sendComposition(m_combo->lineEdit(), QStringLiteral("こう"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listOpen(); }, 1000));
    // Something closes the list while the input method finishes: 300 ms after the last
    // keystroke it is opened again (a coarse timer may fire up to 5 % early, and the clocks
    // count whole milliseconds).
    m_combo->hidePopup();
    ASSERT_FALSE(listOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listOpen(); }, 2000));
    EXPECT_GE(sinceKeystroke.elapsed(), 300 * 95 / 100 - 1);
}

TEST_F(ItemComboHook, ACancelledCompositionEmptiesTheTextBox)
{
    sendComposition(m_combo->lineEdit(), QStringLiteral("こう"));
    ASSERT_EQ(m_textBox->text(), QStringLiteral("こう"));
    sendComposition(m_combo->lineEdit(), QString());
    EXPECT_EQ(m_textBox->text(), QString());
}

TEST_F(ItemComboHook, ACommitKeepsTheReadingOfTheComposition)
{
    // The input method talks to the focused combo box itself, which hands on to its field.
    m_combo->clearEditText();
    sendComposition(m_combo, QStringLiteral("こうつうひ"));
    sendComposition(m_combo, QStringLiteral("交通費"));
    sendComposition(m_combo, QString(), QStringLiteral("交通費"));
    sendComposition(m_combo, QString());  // the input method closes its composition
    EXPECT_EQ(m_textBox->text(), QStringLiteral("こうつうひ"));
    EXPECT_EQ(m_combo->currentText(), QStringLiteral("交通費"));
}

TEST_F(ItemComboHook, TypingGoesOnIntoTheFieldWhileTheListIsOpen)
{
    m_combo->clearEditText();
    sendComposition(m_combo, QStringLiteral("こう"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return listOpen(); }, 1000));
    // The open list has the keyboard now: the input method talks to it.
    QWidget* list = m_combo->view();
    sendComposition(list, QStringLiteral("こうつうひ"));
    EXPECT_EQ(m_textBox->text(), QStringLiteral("こうつうひ"));
    sendComposition(list, QStringLiteral("交通費"));
    sendComposition(list, QString(), QStringLiteral("交通費"));
    EXPECT_EQ(m_combo->currentText(), QStringLiteral("交通費"));
    QTest::keyClick(list, 'x');
    EXPECT_EQ(m_combo->currentText(), QStringLiteral("交通費x"));
    QTest::keyClick(list, Qt::Key_Backspace);
    EXPECT_EQ(m_combo->currentText(), QStringLiteral("交通費"));
    EXPECT_TRUE(listOpen());
}

TEST_F(ItemComboHook, NothingIsCapturedWhileTheComboIsHidden)
{
    m_combo->hide();
    sendComposition(m_combo->lineEdit(), QStringLiteral("しょくひ"));
    QTest::qWait(50);
    EXPECT_EQ(m_textBox->text(), QString());
    EXPECT_FALSE(listOpen());
}

TEST_F(ItemComboHook, NothingIsCapturedAfterTheUnhook)
{
    basImeGet::SubImeUnhook();
    sendComposition(m_combo->lineEdit(), QStringLiteral("しょくひ"));
    EXPECT_EQ(m_textBox->text(), QString());
}

// Two books share the one hook: each unhooks only its own combo box.
TEST_F(ItemComboHook, AnotherComboTakesTheHookAndOnlyItsOwnUnhookReleasesIt)
{
    EXPECT_TRUE(basImeGet::FncImeHooked(m_combo));
    QComboBox other(&m_window);
    other.setEditable(true);
    other.show();
    QLineEdit otherBox(&m_window);
    basImeGet::SubImeHook(&other, &otherBox);
    EXPECT_FALSE(basImeGet::FncImeHooked(m_combo));
    EXPECT_TRUE(basImeGet::FncImeHooked(&other));

    basImeGet::SubImeUnhook(m_combo);  // not hooked: the other keeps the hook
    sendComposition(other.lineEdit(), QStringLiteral("めも"));
    EXPECT_EQ(otherBox.text(), QStringLiteral("めも"));
    EXPECT_EQ(m_textBox->text(), QString());

    basImeGet::SubImeUnhook(&other);
    EXPECT_FALSE(basImeGet::FncImeHooked(&other));
    sendComposition(other.lineEdit(), QStringLiteral("めもちょう"));
    EXPECT_EQ(otherBox.text(), QStringLiteral("めも"));
    EXPECT_FALSE(basImeGet::FncImeHooked(nullptr));
}

TEST_F(ItemComboHook, OtherFieldsAreNotCaptured)
{
    QLineEdit other(&m_window);
    other.show();
    sendComposition(&other, QStringLiteral("めも"));
    EXPECT_EQ(m_textBox->text(), QString());
}

// The expense-item tree: the reading of a renamed item is collected from its label editor.
class ItemTreeYomi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_tree.setObjectName(QStringLiteral("tvwHimoku"));
        m_item = new QTreeWidgetItem(&m_tree, {QStringLiteral("新しい費目")});
        m_item->setFlags(m_item->flags() | Qt::ItemIsEditable);
        m_tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_tree));
    }

    QLineEdit* beginLabelEdit()
    {
        m_tree.editItem(m_item, 0);
        basImeGet::SubYomiHook(&m_tree);
        return m_tree.findChild<QLineEdit*>();
    }

    QTreeWidget m_tree;
    QTreeWidgetItem* m_item = nullptr;
};

TEST_F(ItemTreeYomi, TwoConversionsCollectBothReadingsJoinedInHiragana)
{
    QLineEdit* editor = beginLabelEdit();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    sendComposition(editor, QStringLiteral("がいしょく"));
    sendComposition(editor, QStringLiteral("外食"));
    sendComposition(editor, QString(), QStringLiteral("外食"));
    sendComposition(editor, QStringLiteral("ﾋ"));
    sendComposition(editor, QStringLiteral("ヒ"));
    sendComposition(editor, QStringLiteral("費"));
    sendComposition(editor, QString(), QStringLiteral("費"));
    EXPECT_EQ(editor->text(), QStringLiteral("外食費"));
    basImeGet::SubYomiUnhook(&m_tree);
    EXPECT_EQ(basImeGet::FncGetYomi(), QStringLiteral("がいしょくひ"));

    sendComposition(editor, QStringLiteral("だい"));
    sendComposition(editor, QString(), QStringLiteral("代"));
    EXPECT_EQ(basImeGet::FncGetYomi(), QStringLiteral("がいしょくひ"))
        << "after the unhook nothing more is collected, and the reading stays readable";
}

TEST_F(ItemTreeYomi, ANewHookStartsAnEmptyReadingAndUncommittedTextAddsNothing)
{
    QLineEdit* editor = beginLabelEdit();
    ASSERT_NE(editor, nullptr);
    sendComposition(editor, QStringLiteral("かし"));
    sendComposition(editor, QString());  // cancelled
    basImeGet::SubYomiUnhook(&m_tree);
    EXPECT_EQ(basImeGet::FncGetYomi(), QString());

    editor = beginLabelEdit();
    sendComposition(editor, QString(), QStringLiteral("ab"));
    basImeGet::SubYomiUnhook(&m_tree);
    EXPECT_EQ(basImeGet::FncGetYomi(), QStringLiteral("ａｂ"))
        << "a text committed without conversion is its own reading, in full width";
}

}  // namespace
