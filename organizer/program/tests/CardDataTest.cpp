// The card services on the organizer's own databases: a stored book shown from its file, its
// list row written from its record, and a new book stored by the card commands.
#include <gtest/gtest.h>

#include <memory>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basList.h"
#include "common/cards/basOrb.h"
#include "common/cards/tests/CardTestWindows.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/program/SeiriCardData.h"
#include "organizer/testsupport/OrbDataFixture.h"

namespace organizer {
namespace {

namespace cc = common::cards;

// Fixture that opens database 301 on top of the base fixture, connects the card services and gives
// them a card window and a list window to show into. TearDown destroys the windows before the
// database closes, and the base TearDown runs last.
class BookCards : public orbtest::OrbDataTest
{
protected:
    void SetUp() override
    {
        OrbDataTest::SetUp();
        cc::resetCardForms();
        cc::cardState().CardType = 301;
        SubConnectCardData();
        basMDBIoOrb::SubDBOpen(301);
        // A failure here ends SetUp and skips the test body, but TearDown still runs. The window
        // pointers are then null, which reset() accepts.
        ASSERT_TRUE(basMDBIoOrb::FncGetDBIO(301));
        card = std::make_unique<cardtest::TestCardWindow>();
        list = std::make_unique<cardtest::TestListWindow>();
    }
    void TearDown() override
    {
        card.reset();
        list.reset();
        basMDBIoOrb::FncDBClose(301);
        OrbDataTest::TearDown();
    }
    void storeBook(int32_t code, const QString& name, int32_t price)
    {
        BookRecord& r = seiri().BookRec;
        // Starts from an empty record, so no field left in the shared BookRec is stored with this
        // book.
        r = BookRecord{};
        r.RecSeqCd = code;
        r.BookNm = name;
        r.Price = price;
        r.BuyYear = 2003;
        r.BuyMonth = 5;
        r.BuyDay = 3;
        ASSERT_TRUE(basMDBBook::FncBookInsert());
    }
    std::unique_ptr<cardtest::TestCardWindow> card;
    std::unique_ptr<cardtest::TestListWindow> list;
};

TEST_F(BookCards, AStoredCardIsReadShownAndListed)
{
    storeBook(3, QStringLiteral("O'Neil の本"), 1500);
    // Wipes the shared record, so the name checked below can only have come from the stored row.
    seiri().BookRec = BookRecord{};
    cc::basCard::SubCardDisp(3);
    EXPECT_EQ(cc::cardState().StoredFlg, 1);
    EXPECT_EQ(cc::cardState().RecSeqCd, 3);
    EXPECT_EQ(seiri().BookRec.BookNm, QStringLiteral("O'Neil の本"));
    EXPECT_EQ(card->codes.back(), 2);

    // The checks below show id 1 as the name, 7 as the date and 9 as the price. The year 2003 is
    // Heisei 15, as 2003 - 1988 = 15.
    cc::cards().Columns.ListColIds = {0, 1, 7, 9};
    cc::cards().Columns.ListColCount = 4;
    list->grid->setCols(4);
    cc::basList::SubAddListRow();
    EXPECT_EQ(list->grid->TextMatrix(1, 1), QStringLiteral("O'Neil の本"));
    EXPECT_EQ(list->grid->TextMatrix(1, 2), QStringLiteral("2003.05.03(平15)"));
    EXPECT_EQ(list->grid->TextMatrix(1, 3), QStringLiteral("1,500"));
}

TEST_F(BookCards, AMissingCardIsNotShown)
{
    cc::basCard::SubCardDisp(42);
    EXPECT_EQ(cc::cardState().StoredFlg, 0);
    EXPECT_TRUE(card->codes.empty());
}

}  // namespace
}  // namespace organizer
