// What is typed into the card is dropped only with the user's answer: 閉じる, Esc and the close
// box ask about a changed card, 前へ and 次へ ask whether to store it, and Cancel stays.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <deque>

#include "DialogTestSupport.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/app/CPropAddressbookCard.h"
#include "platform/ini/Profile.h"

namespace addressbook {
namespace {

using test::click;
namespace ms = common::basModalShow;

const QString kDropQuestion = QStringLiteral("データの編集を取り消し終了します。");
const QString kSaveQuestion = QStringLiteral("データが変更されています。保存しますか？");

// Runs the card inside a real frame while message boxes are answered from a queue. A test fills
// answers before the step that asks, then compares asked with the questions it expects.
class CardCloseTest : public ::testing::Test, public test::FrameFixture
{
protected:
    void SetUp() override
    {
        ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
            asked << r.prompt;
            titles << r.title;
            // A question nobody planned for gets OK and does not block the run; it still shows up
            // in asked.
            if (answers.empty()) return int16_t(ms::vbOK);
            const int16_t a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    // Triggers a frame action by its object name and returns the card it opened, or null when
    // there is none. The action itself must exist, as it is used unchecked.
    CPropAddressbookCard* open(const char* command)
    {
        frame->findChild<QAction*>(QLatin1String(command))->trigger();
        auto* card =
            frame->findChild<CPropAddressbookCard*>(QStringLiteral("CPropAddressbookCard"));
        // Keys and clicks that follow need a card that is already on the screen.
        if (card) QTest::qWaitForWindowExposed(card);
        return card;
    }
    // Takes the first child with this object name, which the tests use as the person's name field.
    QLineEdit* name(CPropAddressbookCard* card)
    {
        return card->findChild<QLineEdit*>(QStringLiteral("CImeEdit"));
    }
    // The three roads out of the card.
    static void leave(CPropAddressbookCard* card, int road)
    {
        if (road == 0) click(card, "btnClose");
        if (road == 1) QTest::keyClick(card, Qt::Key_Escape);
        if (road == 2) card->close();  // the close box
    }
    QStringList asked, titles;
    std::deque<int16_t> answers;
};

TEST_F(CardCloseTest, ATypedNewPersonIsDroppedOnlyWithYes)
{
    // Every way out goes through the same three steps: an unchanged card, No, then Yes. The trace
    // tells which road failed.
    for (int road = 0; road < 3; ++road) {
        SCOPED_TRACE(road);
        CPropAddressbookCard* card = open("cmdNewRecord");
        ASSERT_TRUE(card);
        // Unchanged: the card closes without a word.
        asked.clear();
        titles.clear();
        leave(card, road);
        // Gives the event loop time to finish the closing before the frame is searched for a
        // remaining card.
        QTest::qWait(20);
        EXPECT_TRUE(asked.isEmpty());
        EXPECT_FALSE(frame->findChild<CPropAddressbookCard*>());
        card = open("cmdNewRecord");
        ASSERT_TRUE(card);
        QTest::keyClicks(name(card), QStringLiteral("Tanaka"));
        answers = {ms::vbNo};
        leave(card, road);
        QTest::qWait(20);
        // Comparing the whole list also proves that the question came once and not twice.
        EXPECT_EQ(asked, QStringList{kDropQuestion});
        EXPECT_EQ(titles, QStringList{QStringLiteral("編集終了の確認")});
        ASSERT_TRUE(card->isVisible());
        EXPECT_EQ(name(card)->text(), "Tanaka");
        asked.clear();
        titles.clear();
        answers = {ms::vbYes};
        leave(card, road);
        QTest::qWait(20);
        EXPECT_EQ(asked, QStringList{kDropQuestion});
        EXPECT_FALSE(frame->findChild<CPropAddressbookCard*>());
        // The dropped person never reached the store, so the next road starts from the same empty
        // book.
        EXPECT_EQ(abk().store.RecordCount(), 0);
    }
}

TEST_F(CardCloseTest, AChangedStoredPersonIsDroppedOnlyWithYes)
{
    add(QStringLiteral("やまだ"), QStringLiteral("山田"));
    for (int road = 0; road < 3; ++road) {
        SCOPED_TRACE(road);
        // The edit command works on the selected record, so the row is selected anew for each
        // road.
        frame->list()->SelectRow(1);
        CPropAddressbookCard* card = open("cmdEditRecord");
        ASSERT_TRUE(card);
        name(card)->setText(QStringLiteral("山田 花子"));
        asked.clear();
        answers = {ms::vbNo};
        leave(card, road);
        QTest::qWait(20);
        EXPECT_EQ(asked, QStringList{kDropQuestion});
        ASSERT_TRUE(card->isVisible());
        // The refused closing left the changed card open, so the same card can be left again, this
        // time with Yes.
        answers = {ms::vbYes};
        leave(card, road);
        QTest::qWait(20);
        EXPECT_FALSE(frame->findChild<CPropAddressbookCard*>());
        // The stored name is untouched, which also gives the next road the same starting point.
        EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemName], "山田");
    }
}

TEST_F(CardCloseTest, PreviousAsksToStoreAndCancelStaysOnTheCard)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"));
    // Starts on the second of two records, so that there is a previous one to go to.
    frame->list()->SelectRow(2);
    CPropAddressbookCard* card = open("cmdEditRecord");
    ASSERT_TRUE(card);
    ASSERT_EQ(card->position(), 2);
    name(card)->setText(QStringLiteral("伊藤 一"));
    // Cancel: the card, its place and the book stay.
    answers = {ms::vbCancel};
    click(card, "btnPrev");
    EXPECT_EQ(asked, QStringList{kSaveQuestion});
    EXPECT_EQ(card->position(), 2);
    EXPECT_EQ(name(card)->text(), "伊藤 一");
    EXPECT_EQ(abk().store.GetRecord(2)->m_items[kItemName], "伊藤");
    // No: the change is dropped and the card moves.
    asked.clear();
    answers = {ms::vbNo};
    click(card, "btnPrev");
    EXPECT_EQ(asked, QStringList{kSaveQuestion});
    EXPECT_EQ(card->position(), 1);
    // The card has moved to record 1, and record 2 still has its old name in the book.
    EXPECT_EQ(abk().store.GetRecord(2)->m_items[kItemName], "伊藤");
    // Yes: stored, then the next record.
    name(card)->setText(QStringLiteral("阿部 一"));
    asked.clear();
    answers = {ms::vbYes};
    click(card, "btnNext");
    EXPECT_EQ(asked, QStringList{kSaveQuestion});
    // Stored under record 1, the one being left, and not under the record the card moves to.
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemName], "阿部 一");
    EXPECT_EQ(card->position(), 2);
    EXPECT_EQ(name(card)->text(), "伊藤");
    // An unchanged card moves without a question.
    asked.clear();
    click(card, "btnPrev");
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(card->position(), 1);
    card->close();
}

TEST_F(CardCloseTest, WhileACardIsOpenTheListTakesNoClicks)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"));
    frame->list()->SelectRow(2);
    // The card is deleted some time after it closes. The guarded pointer turns null then, which is
    // what the test waits for below.
    QPointer<CPropAddressbookCard> card = open("cmdEditRecord");
    ASSERT_TRUE(card);
    // A click on the first row, as a person makes it on the main window behind the card.
    auto* list = frame->list();
    const QPoint row1 =
        list->viewport()->mapTo(frame, list->visualRect(list->model()->index(0, 1)).center());
    // The click goes to the frame's window and not straight to the list widget, so it takes the
    // route of a real click and an open card can block it. That is why the point was mapped to
    // frame coordinates.
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, row1);
    QTest::qWait(50);
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{2});
    click(card, "btnClose");
    ASSERT_TRUE(QTest::qWaitFor([&] { return card.isNull(); }));
    QTest::mouseClick(frame->windowHandle(), Qt::LeftButton, {}, row1);
    // The same click at the same point now selects row 1, which shows that the earlier one was
    // held back by the card and had not simply missed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return list->SelectedRows() == std::vector<int>{1}; }));
}

TEST_F(CardCloseTest, CopyTheAddressIsTheSameInTheNextCard)
{
    // The order of the values matters: the first round expects an unticked box and leaves it
    // ticked, and the second round starts from that.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        QPointer<CPropAddressbookCard> card = open("cmdNewRecord");
        ASSERT_TRUE(card);
        auto* box = card->findChild<QCheckBox*>(QStringLiteral("chkCopyAddress"));
        EXPECT_EQ(box->isChecked(), !on);
        // Clicks near the left edge at half height, where the tick box itself is; the middle of a
        // wide widget may lie outside the part that reacts.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        EXPECT_EQ(box->isChecked(), on);
        click(card, "btnClose");
        ASSERT_TRUE(QTest::qWaitFor([&] { return card.isNull(); }));
        // The default of -1 tells a missing entry from a stored 0.
        EXPECT_EQ(platform::ini::getInt(ProfilePath(), QStringLiteral("DIZUDI"),
                                        QStringLiteral("CopyCheck"), -1),
                  on ? 1 : 0);
        // A second card in the same round must start with the stored state, not with the state the
        // first card started with.
        card = open("cmdNewRecord");
        ASSERT_TRUE(card);
        EXPECT_EQ(card->findChild<QCheckBox*>(QStringLiteral("chkCopyAddress"))->isChecked(), on);
        click(card, "btnClose");
        ASSERT_TRUE(QTest::qWaitFor([&] { return card.isNull(); }));
    }
}

TEST_F(CardCloseTest, TheCardIsCaptionedForItsJobAndOffersOnlyTheStepsThatLeadSomewhere)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"));
    auto button = [](QWidget* card, const char* name) {
        return card->findChild<QPushButton*>(QString::fromLatin1(name));
    };
    CPropAddressbookCard* card = open("cmdNewRecord");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->windowTitle(), QStringLiteral("住所録の追加"));
    EXPECT_EQ(button(card, "btnAdd")->text(), QStringLiteral("追加(&A)"));
    EXPECT_EQ(button(card, "btnClear")->text(), QStringLiteral("クリア(&B)"));
    // A new person has no place in the list yet, so neither step leads anywhere even though the
    // book has two records.
    EXPECT_FALSE(button(card, "btnPrev")->isEnabled());
    EXPECT_FALSE(button(card, "btnNext")->isEnabled());
    EXPECT_TRUE(card->findChild<QWidget*>(QStringLiteral("chkCopyAddress"))->isEnabled());
    card->close();
    QTest::qWait(20);

    const struct
    {
        int row;
        // With two records the first has only a next one and the last only a previous one.
        bool prev, next;
    } rows[] = {{1, false, true}, {2, true, false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        frame->list()->SelectRow(r.row);
        card = open("cmdEditRecord");
        ASSERT_TRUE(card);
        EXPECT_EQ(card->windowTitle(), QStringLiteral("住所録の編集"));
        EXPECT_EQ(button(card, "btnPrev")->text(), QStringLiteral("前へ(&P)"));
        EXPECT_EQ(button(card, "btnPrev")->isEnabled(), r.prev);
        EXPECT_EQ(button(card, "btnNext")->isEnabled(), r.next);
        // Copying the address is offered for a new person only.
        EXPECT_FALSE(card->findChild<QWidget*>(QStringLiteral("chkCopyAddress"))->isEnabled());
        // クリア empties the card, not the book; the emptied card counts as changed.
        click(card, "btnClear");
        EXPECT_TRUE(name(card)->text().isEmpty());
        EXPECT_FALSE(abk().store.GetRecord(r.row)->m_items[kItemName].isEmpty());
        asked.clear();
        // Yes drops the emptied card, so the record is still complete when the next row is tried.
        answers = {ms::vbYes};
        click(card, "btnClose");
        EXPECT_EQ(asked, QStringList{kDropQuestion});
        QTest::qWait(20);
        EXPECT_FALSE(frame->findChild<CPropAddressbookCard*>());
    }
    EXPECT_EQ(abk().store.GetRecord(1)->m_items[kItemName], QStringLiteral("阿部"));
}

TEST_F(CardCloseTest, TheClassificationPageNamesThePersonItIsOf)
{
    // The last argument holds one bit for each classification: bit 0 and bit 31 are set, the first
    // and the last of 32.
    add(QStringLiteral("あべ"), QStringLiteral("阿部"), 1u | 1u << 31);
    frame->list()->SelectRow(1);
    CPropAddressbookCard* card = open("cmdEditRecord");
    ASSERT_TRUE(card);
    auto* pages = card->findChild<QTabWidget*>();
    ASSERT_TRUE(pages);
    auto* page = card->findChild<QWidget*>(QStringLiteral("CBunruiPage"));
    auto* shown = card->findChild<QLineEdit*>(QStringLiteral("edtBunruiName"));
    ASSERT_TRUE(page && shown);
    EXPECT_EQ(shown->text(), QStringLiteral("阿部"));
    EXPECT_TRUE(shown->isReadOnly());

    // The first and the last classification are ticked, in three columns of 11, 11 and 10.
    pages->setCurrentWidget(page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->isVisible(); }));
    // The boxes' positions are compared below, so the layout has to be worked out first.
    page->layout()->activate();
    auto box = [&](int i) {
        return page->findChild<QCheckBox*>(QStringLiteral("chkBunrui%1").arg(i));
    };
    for (int i = 0; i < 32; ++i) EXPECT_EQ(box(i)->isChecked(), i == 0 || i == 31) << i;
    // Boxes 0, 11 and 22 head the three columns and must stand at the same height.
    for (const int top : {0, 11, 22}) EXPECT_EQ(box(top)->y(), box(0)->y()) << top;
    EXPECT_EQ(box(10)->x(), box(0)->x());
    EXPECT_LT(box(10)->x(), box(11)->x());
    EXPECT_LT(box(21)->x(), box(22)->x());
    EXPECT_EQ(box(31)->x(), box(22)->x());
    // Box 31 is the tenth of the third column, as 31 - 22 = 9, so it stands level with box 9 of
    // the first.
    EXPECT_EQ(box(31)->y(), box(9)->y());
    pages->setCurrentIndex(0);
    // A name changed on the addressee page is the one the classification page shows.
    name(card)->setFocus();
    // Puts the cursor behind the existing text, so the committed part is appended and the name
    // becomes "阿部 花子".
    QTest::keyClick(name(card), Qt::Key_End);
    QInputMethodEvent commit;  // Japanese text arrives as the input method commits it
    commit.setCommitString(QStringLiteral(" 花子"));
    QApplication::sendEvent(name(card), &commit);
    pages->setCurrentWidget(page);
    EXPECT_EQ(shown->text(), QStringLiteral("阿部 花子"));
    // The changed name makes the card ask on closing, and Yes lets it go without storing.
    answers = {ms::vbYes};
    click(card, "btnClose");
}

}  // namespace
}  // namespace addressbook
