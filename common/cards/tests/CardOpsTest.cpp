// The operations on the card in view, driven as the card and list windows drive them, with the
// questions answered as a person would.
#include <gtest/gtest.h>

#include <QDir>
#include <deque>
#include <memory>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/tests/CardTestWindows.h"
#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

namespace common::cards {
namespace {

namespace ms = common::basModalShow;
using cardtest::TestCardWindow;
using cardtest::TestListWindow;

// Sets up the card services with test windows, a stubbed card reader and scripted answers to
// message boxes. Both resets must come before the windows are made, because the window
// constructors register themselves in that shared state. Tests queue their replies in answers and
// read the questions back from asked.
class CardOps : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCards();
        resetCardForms();
        cardState().CardType = 301;
        card = std::make_unique<TestCardWindow>();
        list = std::make_unique<TestListWindow>();
        // Any code above 0 counts as a readable card, so paging and display work without a
        // database.
        cards().Data.ReadCard = [](int16_t, int32_t code) { return code > 0; };
        ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
            asked.push_back(r.prompt);
            // An empty queue answers OK, which is enough for plain notices; a test queues only the
            // replies that matter to it.
            if (answers.empty()) return int16_t(ms::vbOK);
            const int16_t a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    void TearDown() override
    {
        // The answerer holds a pointer to this fixture, so it has to go before the fixture does.
        ms::SetMsgBoxAnswerer(nullptr);
        card.reset();
        list.reset();
    }

    std::unique_ptr<TestCardWindow> card;
    std::unique_ptr<TestListWindow> list;
    std::vector<QString> asked;
    std::deque<int16_t> answers;
};

// One state of the card before the check, the reply given, and what must come back. The results
// are 0 when there is nothing to save or the reply was No, 1 for saving as a new card, 2 for
// overwriting a stored one and 9 for staying on the card.
struct QuestionCase
{
    const char* name;
    int16_t stored;
    int16_t chgFlg;
    int16_t answer;  // 0: nothing asked
    const char* question;
    int16_t result;
    int16_t chgFlgAfter;
};

class SaveQuestion : public CardOps, public ::testing::WithParamInterface<QuestionCase>
{
};

// Yes only returns the kind of save and leaves ChgFlg as it was, because the caller still has to
// write the card; No drops the changes by setting ChgFlg to 0.
TEST_P(SaveQuestion, AsksOnlyForChangesAndActsOnTheAnswer)
{
    const QuestionCase& c = GetParam();
    cardState().StoredFlg = c.stored;
    cardState().ChgFlg = c.chgFlg;
    // Nothing is queued where no question is expected; a stray question would still be answered
    // OK, but it would show up in asked.
    if (c.answer) answers.push_back(c.answer);
    EXPECT_EQ(basCard::FncCardSaveCheck(), c.result);
    if (c.question)
        EXPECT_EQ(asked, std::vector<QString>{QString::fromUtf8(c.question)});
    else
        EXPECT_TRUE(asked.empty());
    EXPECT_EQ(cardState().ChgFlg, c.chgFlgAfter);
}

// The flag 999 marks boxes being filled by the program, so that case asks nothing although the
// value is not 0. Whether the question speaks of a new card or of overwriting depends on the
// stored flag, not on which digit of ChgFlg is set.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveQuestion,
    ::testing::Values(
        QuestionCase{"Unchanged", 0, 0, 0, nullptr, 0, 0},
        QuestionCase{"NewCardBeingFilled", 0, 999, 0, nullptr, 0, 999},
        QuestionCase{"NewCardNo", 0, 11, ms::vbNo, "作成中のカードを保存しますか？", 0, 0},
        QuestionCase{"NewCardCancel", 0, 11, ms::vbCancel, "作成中のカードを保存しますか？", 9, 11},
        QuestionCase{"NewCardYes", 0, 1, ms::vbYes, "作成中のカードを保存しますか？", 1, 1},
        QuestionCase{"StoredYes", 1, 100, ms::vbYes, "変更を上書きしますか？", 2, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// Two codes make three grid rows with the heading, and ListLastRow counts from 0 without it, so it
// starts at 1. The save appends grid row 3 and moves ListLastRow to 2; closing then leaves no row
// selected and no card in view.
TEST_F(CardOps, ClosingAfterSaveAsNewAppendsTheRow)
{
    list->fill({7, 8});
    cardState().ChgFlg = 1;
    answers.push_back(ms::vbYes);
    EXPECT_EQ(basCard::FncCardClose(), 0);
    EXPECT_EQ(cardState().ListLastRow, 2);
    // The test window numbers new cards from 101, and the appended row must carry that code.
    EXPECT_EQ(list->grid->RowData(3).toInt(), 101);
    EXPECT_EQ(cardState().ListRow, -1);
    EXPECT_EQ(cardState().RecSeqCd, 0);
    EXPECT_EQ(cardState().ChgFlg, 0);
}

// An application's own question before the save (the social book's name already in the book)
// can stop it: nothing is written and the card keeps its changes.
TEST_F(CardOps, TheApplicationsQuestionCanStopTheSave)
{
    std::vector<std::pair<int16_t, bool>> confirmed;
    int writes = 0;
    card->onWrite = [&writes](int16_t) {
        ++writes;
        return true;
    };
    cards().Data.SaveConfirm = [&confirmed](int16_t kind, bool stored) {
        confirmed.emplace_back(kind, stored);
        return false;
    };
    // Both kinds of save have to pass the hook, which is told by its second argument whether the
    // card is already stored.
    for (const int16_t stored : {int16_t(0), int16_t(1)}) {
        cardState().StoredFlg = stored;
        cardState().ChgFlg = 1;
        answers.push_back(ms::vbYes);
        // A refusal gives the same 9 as Cancel, so callers stop in the same way for both.
        EXPECT_EQ(basCard::FncCardSaveCheck(), 9);
        EXPECT_EQ(cardState().ChgFlg, 1);
    }
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(confirmed, (std::vector<std::pair<int16_t, bool>>{{301, false}, {301, true}}));
}

TEST_F(CardOps, AFailingStoreKeepsCardChangeStateAndList)
{
    list->fill({7, 8});
    card->onWrite = [](int16_t) { return false; };
    cardState().ChgFlg = 11;
    answers.push_back(ms::vbYes);
    EXPECT_EQ(basCard::FncCardClose(), 9);
    EXPECT_EQ(asked.back(),
              QStringLiteral("カードを保存できませんでした。入力した内容は画面に残っています。"));
    EXPECT_EQ(cardState().ChgFlg, 11);
    // The test window had already set RecSeqCd to 101 before its write failed, so 0 here shows
    // that the new number was taken back.
    EXPECT_EQ(cardState().RecSeqCd, 0);
    EXPECT_EQ(cardState().ListLastRow, 1);
    EXPECT_EQ(list->grid->Rows(), 3);
}

// Uses a real database, because only there can be seen whether a row written before the failure is
// gone again.
TEST_F(CardOps, AFailingWriteIsRolledBackInTheDatabase)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("cards"));
    platform::jet::Error error;
    ASSERT_TRUE(platform::jet::Database::create(folder + QStringLiteral("Book.mdb"), &error));
    clsDBIO db;
    ASSERT_TRUE(db.DbOpenWt(folder, QStringLiteral("Book.mdb")));
    ASSERT_TRUE(
        db.DbExecute(QStringLiteral("CREATE TABLE 書籍メイン (RecSeqCd LONG, BookNm TEXT(80))")));
    // The service gets the same connection the window writes through; without that it could not
    // undo the window's insert.
    cards().Data.Connection = [&db](int16_t) { return &db; };
    // The window inserts its main row, then its memo row fails.
    card->onWrite = [&db](int16_t) {
        db.DbExecute(QStringLiteral("INSERT INTO 書籍メイン VALUES(1,'本')"));
        return false;
    };
    cardState().ChgFlg = 1;
    basCard::SubCardAddSave();
    // The insert itself succeeded and only the window's answer was false, so finding no row proves
    // the rollback. RcOpen gives 0 for an empty result and a handle above 0 when there are rows,
    // which then has to be closed.
    EXPECT_EQ(db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 書籍メイン"), QString()),
              0);
    EXPECT_EQ(cardState().ChgFlg, 1);
    EXPECT_EQ(cardState().ListLastRow, -1);

    // A second save on the same connection must go through, so the failed one may not leave a
    // transaction open.
    card->onWrite = [&db](int16_t) {
        return db.DbExecute(QStringLiteral("INSERT INTO 書籍メイン VALUES(2,'本')"));
    };
    basCard::SubCardAddSave();
    const int16_t handle =
        db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 書籍メイン"), QString());
    EXPECT_GT(handle, 0);
    db.RcClose(handle);
    // The list was empty with ListLastRow at -1, so the first stored card becomes row 0.
    EXPECT_EQ(cardState().ListLastRow, 0);
    EXPECT_EQ(cardState().ChgFlg, 0);
    db.DbClose();
}

TEST_F(CardOps, PagingWrapsAroundTheList)
{
    list->fill({7, 8, 9});
    cardState().ListRow = 2;
    // The argument 1 pages forward and 0 pages back: from row 2, the last of three, forward leads
    // to row 0, and back from there leads to row 2 again.
    EXPECT_TRUE(basCard::FncCardPageMove(1));
    EXPECT_EQ(cardState().ListRow, 0);
    EXPECT_EQ(cardState().RecSeqCd, 7);
    // The selection is told in grid rows, where row 0 is the heading, so list row 0 is grid row 1.
    EXPECT_EQ(list->selected, 1);
    EXPECT_TRUE(basCard::FncCardPageMove(0));
    EXPECT_EQ(cardState().ListRow, 2);
    EXPECT_EQ(cardState().RecSeqCd, 9);
    EXPECT_EQ(cardState().StoredFlg, 1);
}

// After the reset ListLastRow is -1, and paging has to give up before any question is asked.
TEST_F(CardOps, PagingAnEmptyListDoesNothing)
{
    EXPECT_FALSE(basCard::FncCardPageMove(1));
    EXPECT_TRUE(asked.empty());
}

// Row 2 was the last of the rows 0 to 2. Once it is gone the card in view must move to row 1, code
// 8, since staying at 2 would point past the end of the list.
TEST_F(CardOps, DeletingTheLastRowShowsTheNewLastRow)
{
    list->fill({7, 8, 9});
    basCard::SubCardDisp(9);
    cardState().ListRow = 2;
    answers.push_back(ms::vbYes);
    basCard::SubCardDeleteMenu();
    EXPECT_EQ(asked.front(), QStringLiteral("削除します。よろしいですか？"));
    EXPECT_EQ(cardState().ListLastRow, 1);
    EXPECT_EQ(cardState().ListRow, 1);
    EXPECT_EQ(cardState().RecSeqCd, 8);
    EXPECT_EQ(list->grid->Rows(), 3);
}

// The window's refusal has to be noticed before the list is touched, or the row would vanish while
// its card is still stored. The notice that follows finds the queue empty and is answered OK.
TEST_F(CardOps, AFailedDeleteKeepsTheRow)
{
    list->fill({7});
    basCard::SubCardDisp(7);
    cardState().ListRow = 0;
    card->onWrite = [](int16_t) { return false; };
    answers = {ms::vbYes};
    basCard::SubCardDeleteMenu();
    EXPECT_EQ(asked.back(), QStringLiteral("カードを削除できませんでした。"));
    EXPECT_EQ(cardState().ListLastRow, 0);
    EXPECT_EQ(cardState().RecSeqCd, 7);
}

TEST_F(CardOps, TheBalloonShowsThreeLinesOfTenBytes)
{
    cardState().MemoText = QStringLiteral("あいうえおかきくけこさしすせそたちつてとなにぬねの");
    basCard::SubSetHukidasi(cardState().MemoText, card.get());
    // A kana counts as two bytes, so ten bytes hold five of them. Three lines take fifteen
    // characters and the rest is dropped; each line, the last one too, ends with CR and LF.
    EXPECT_EQ(card->balloon->text(), QStringLiteral("あいうえお\r\nかきくけこ\r\nさしすせそ\r\n"));
    // A full stop or a small kana never begins a line: the character before it goes down too.
    basCard::SubSetHukidasi(QStringLiteral("祖父の形見。カバーが少しやぶれている"), card.get());
    // Five characters would fill the first line up to 見 and leave the full stop to start the
    // second, so the line ends after four and 見 moves down with the stop.
    EXPECT_EQ(card->balloon->text(), QStringLiteral("祖父の形\r\n見。カバー\r\nが少しやぶ\r\n"));
    // The memo box breaks its lines with a single LF: the balloon runs them together too.
    basCard::SubSetHukidasi(QStringLiteral("あいう\nえおか\nきくけこさ"), card.get());
    EXPECT_EQ(card->balloon->text(), QStringLiteral("あいうえお\r\nかきくけこ\r\nさ\r\n"));
    basCard::SubSetHukidasi(QStringLiteral("   "), card.get());
    // A text of nothing but blanks hides the balloon instead of showing an empty one.
    EXPECT_TRUE(card->balloon->isHidden());
}

// A window drawing a balloon picture under the label shows the picture exactly while the label
// has something to say.
TEST_F(CardOps, TheBalloonPictureFollowsItsLabel)
{
    QWidget form;
    auto* picture = new QLabel(&form);
    // The form is a bare QWidget without members for these two, so the object names mark which
    // label is the picture and which holds the text.
    picture->setObjectName(QStringLiteral("imgHukidasi"));
    auto* label = new QLabel(picture);
    label->setObjectName(QStringLiteral("lblHukidasi"));
    picture->hide();
    // Qt reports a child as visible only while its window is shown, so without this every
    // isVisible below would be false.
    form.show();
    const struct
    {
        const char* memo;
        bool shown;
    } cases[] = {{"あした電話", true}, {"   ", false}, {"x", true}, {"　", false}, {"", false}};
    // One form serves all the cases in turn, so the picture has to go away and come back. The
    // fourth memo is a single full-width space, which counts as blank like the ordinary ones.
    for (const auto& c : cases) {
        basCard::SubSetHukidasi(QString::fromUtf8(c.memo), &form);
        EXPECT_EQ(picture->isVisible(), c.shown) << c.memo;
    }
}

TEST_F(CardOps, OnlyWebAndMailAddressesAreOpened)
{
    std::vector<QUrl> opened;
    cardForms().OpenUrl = [&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    EXPECT_TRUE(basCard::SubCallUrl(QStringLiteral("https://example.org/a")));
    EXPECT_TRUE(basCard::SubCallUrl(QStringLiteral("mailto:a@example.org")));
    EXPECT_TRUE(basCard::SubCallUrl(QStringLiteral("www.example.org")));
    EXPECT_FALSE(basCard::SubCallUrl(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(basCard::SubCallUrl(QStringLiteral("javascript:alert(1)")));
    EXPECT_FALSE(basCard::SubCallUrl(QStringLiteral("  ")));
    // The three refused addresses must not reach the opener at all, so only the accepted ones are
    // counted.
    ASSERT_EQ(opened.size(), 3U);
    // An address beginning with www has no scheme of its own and is opened as http.
    EXPECT_EQ(opened[2].scheme(), QStringLiteral("http"));
}

}  // namespace
}  // namespace common::cards
