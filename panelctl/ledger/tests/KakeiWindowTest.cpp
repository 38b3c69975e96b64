/*
 * Shows the ledger control in a window over temporary databases and checks its picture, text,
 * tooltip, size, capture and double-click signal. The diagnosis runs inside the show event, so
 * each test sets the clock and any ledger data before calling show(). Results without a grade
 * share one parameterised test, which also reads back the status written for the panel.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "panelctl/ledger/KakeiPictures.h"
#include "panelctl/ledger/LedgerMessages.h"
#include "panelctl/ledger/frmKakei.h"
#include "panelctl/ledger/tests/LedgerFixture.h"

namespace panelctl::ledger::test {
namespace {

class KakeiWindowTest : public LedgerCtlTest
{
protected:
    // Both lookups go by the object names set in the control's constructor; a name changed there
    // makes them return null.
    QLabel* label(frmKakei& w) { return w.findChild<QLabel*>(QStringLiteral("lblKekka")); }
    QLabel* picture(frmKakei& w) { return w.findChild<QLabel*>(QStringLiteral("imgKekka")); }
};

TEST_F(KakeiWindowTest, AGradedMonthShowsItsPictureAndNoText)
{
    addLedger(1, 1);
    const QString year = addYear(2008, 20080401);
    addItem(year, 1);
    addBudget(year, 4, 1, 100000);
    addExpense(year, 1, 20080405, 30000);
    setToday(QDate(2008, 4, 10));
    frmKakei w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.sindanNo(), 4);
    // Grade 4 selects picture 7 - 4 = 3.
    EXPECT_EQ(w.pictureIndex(), 3);
    EXPECT_FALSE(label(w)->isVisible());
    EXPECT_EQ(picture(w)->toolTip(), msg::kGradedTip);
    EXPECT_EQ(picture(w)->pixmap().toImage(), KakeiPictures::picture(3).toImage());
    // The yearly database is closed again while the control is still on screen.
    EXPECT_EQ(homeledger::kakei().DbKakeiData, nullptr);
}

struct TextCase
{
    const char* name;
    int ledgers;  // 0 none, 1 a ledger without budget, 2 a ledger with a password
    QString text;
    const char* status;
};

class KakeiTextTest : public KakeiWindowTest, public ::testing::WithParamInterface<TextCase>
{
};

TEST_P(KakeiTextTest, UngradedMonthsShowTheirText)
{
    const TextCase& c = GetParam();
    if (c.ledgers > 0) {
        // Only case 2 stores a password value of 1; case 0 skips this block and leaves the ledger
        // list empty.
        addLedger(1, 1, c.ledgers == 2 ? 1 : 0);
        addYear(2008, 20080401);
    }
    setToday(QDate(2008, 4, 10));
    frmKakei w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_TRUE(label(w)->isVisible());
    EXPECT_EQ(label(w)->text(), c.text);
    EXPECT_EQ(w.pictureIndex(), 1);
    EXPECT_EQ(picture(w)->toolTip(), msg::kLongTip);
    EXPECT_EQ(osirase("Status"), c.status);
}

INSTANTIATE_TEST_SUITE_P(Texts, KakeiTextTest,
                         ::testing::Values(TextCase{"no_ledger", 0, msg::kInvite, "1"},
                                           TextCase{"no_budget", 1, msg::kNoBudget, "2"},
                                           TextCase{"password", 2, msg::kLocked, "3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(KakeiWindowTest, ADoubleClickOnTheLabelRaisesOneEvent)
{
    setToday(QDate(2008, 4, 10));
    frmKakei w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.PLUGIN_enum_functions_v2(), 3);
    EXPECT_EQ(w.PLUGIN_enum_functions_v2(), 3);
    QSignalSpy spy(&w, &PanelControl::DblClick);
    // Goes to the label and so through the event filter; a count of 2 would mean the control's own
    // handler had raised the signal as well.
    QTest::mouseDClick(label(w), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    // Sent to the control directly, which bypasses the filter and exercises mouseDoubleClickEvent.
    QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(KakeiWindowTest, SizeAndCaptureFollowTheDesign)
{
    setToday(QDate(2008, 4, 10));
    frmKakei w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_DOUBLE_EQ(w.scale(), 1.0);
    EXPECT_EQ(w.size(), QSize(119, 113));  // 1785 x 1695 twips at 15 twips a pixel
    // Design twips over 15: 60, 300, 1665 and 1185 give 4, 20, 111 and 79, so the display must
    // have 15 twips a pixel.
    EXPECT_EQ(label(w)->geometry(), QRect(4, 20, 111, 79));
    const QPixmap shot = w.PLUGIN_capture();
    EXPECT_EQ(shot.size(), w.size());
    // Showing again repeats the scaling, which must start from the design values and not from the
    // current geometry.
    w.hide();
    w.show();
    EXPECT_EQ(label(w)->geometry(), QRect(4, 20, 111, 79));
}

}  // namespace
}  // namespace panelctl::ledger::test
