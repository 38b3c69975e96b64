/*
 * Tests the small windows that open around the recipe card: the dialog that multiplies the
 * quantities by a factor, the window that searches by several ingredients, and the one that
 * renames collections. The factor and rename windows are reached through a real card window by
 * clicking its buttons, and controls are found by object name. Messages are read from
 * shownMessages. The ingredient window gets a fake search host that logs the calls it receives.
 * Tests that open a card end with SubToolCommand(1), which drops the edits so that closing the
 * card asks nothing.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <optional>
#include <vector>

#include "CardFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "recipebook/cards/CardMessages.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/cards/frmC015.h"
#include "recipebook/cards/frmP009.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP006.h"

namespace recipebook::cardtest {
namespace {

using cards::frmC010;
using cards::frmC015;
using cards::frmP009;

// Three outcomes are covered: accepted, a number outside the range, and text that is no number.
// The flag number matters only when accepted is false.
struct ScaleCase
{
    const char* name;
    QString factor;
    bool accepted;
    bool number = true;  // false: no number, refused naming the factor and kept for correcting
};

class Scaling : public CardTest, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(Scaling, TheFactorIsCheckedAndEveryQuantityScaled)
{
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"), 4);
    addRow(101, 1, 0, 1, "06061", 3, 50);
    addRow(101, 1, 0, 2, "11220", 0.3f, 180);
    frmC010 w;
    w.show();
    w.SubDispRyCard(101, 1, 0);
    QTest::mouseClick(w.findChild<QToolButton*>("imgDatButton_1"), Qt::LeftButton);
    // A QPointer turns null when the dialog is deleted, so it can still be tested after the button
    // that may close it.
    QPointer<frmC015> dialog = w.kanzanDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>("txtKeisu")->setText(GetParam().factor);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdEdit_10"), Qt::LeftButton);
    if (GetParam().accepted) {
        EXPECT_TRUE(shownMessages.isEmpty());
        EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
        const float f = GetParam().factor.toFloat();
        EXPECT_FLOAT_EQ(w.ZaiRows()[1].RyBunryo, 3.0f * f);
        EXPECT_FLOAT_EQ(w.ZaiRows()[2].RyBunryo, 0.3f * f);
        // A scaled card counts as edited, which the flag shows as -1.
        EXPECT_EQ(w.RyChgFlg(), -1);
    } else if (!GetParam().number) {
        EXPECT_EQ(shownMessages, QStringList{QStringLiteral("係数は数値で入力してください。")});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->findChild<QLineEdit*>("txtKeisu")->text(), GetParam().factor);
        EXPECT_FLOAT_EQ(w.ZaiRows()[1].RyBunryo, 3.0f);
        dialog->findChild<QPushButton*>("cmdEdit_4")->click();
    } else {
        EXPECT_EQ(shownMessages,
                  QStringList{QStringLiteral("係数には １０以下で０より大きい値を入力して下さい")});
        EXPECT_TRUE(dialog->isVisible());
        // A figure out of range is cleared from the box, while text that is no number stays there
        // to be corrected. In both cases the quantities keep their old values.
        EXPECT_TRUE(dialog->findChild<QLineEdit*>("txtKeisu")->text().isEmpty());
        EXPECT_FLOAT_EQ(w.ZaiRows()[1].RyBunryo, 3.0f);
        dialog->findChild<QPushButton*>("cmdEdit_4")->click();
    }
    w.SubToolCommand(1);
}

// 10 is the largest factor taken and 10.1 just misses it; 0 is refused because the factor must be
// above it.
INSTANTIATE_TEST_SUITE_P(Factors, Scaling,
                         ::testing::Values(ScaleCase{"OneAndAHalf", "1.5", true},
                                           ScaleCase{"Ten", "10", true},
                                           ScaleCase{"TenPointOne", "10.1", false},
                                           ScaleCase{"Zero", "0", false},
                                           ScaleCase{"TwoPoints", "1.2.3", false, false},
                                           ScaleCase{"ALetterAmongTheDigits", "1x5", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The factor as the suite tries every number box: the dialog hands over the figure read, or it
// stays naming the factor and hands over nothing.
TEST_F(CardTest, TheFactorReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"), 4);
    addRow(101, 1, 0, 1, "06061", 3, 50);
    frmC010 w;
    w.show();
    w.SubDispRyCard(101, 1, 0);
    // Shared by the callbacks below: open empties it, the signal fills it, and take returns it, so
    // an empty value means that the dialog handed nothing over.
    std::optional<double> handed;
    platform::testing::forEachSuiteNumberBox("frmC015", [&](const SuiteNumberBox& b) {
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            QTest::mouseClick(w.findChild<QToolButton*>("imgDatButton_1"), Qt::LeftButton);
            frmC015* dialog = w.kanzanDialog();
            if (dialog == nullptr) return nullptr;
            handed.reset();
            QObject::connect(dialog, &frmC015::KanzanClick, dialog,
                             [&handed](float& keisu) { handed = double(keisu); });
            return dialog;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::mouseClick(w.kanzanDialog()->findChild<QPushButton*>("cmdEdit_10"),
                              Qt::LeftButton);
            return handed;
        };
        window.close = [&] {
            if (frmC015* dialog = w.kanzanDialog(); dialog != nullptr && dialog->isVisible())
                dialog->findChild<QPushButton*>("cmdEdit_4")->click();
            // Runs the deferred deletion of the closed dialog now, so that the next round does not
            // meet the old one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
        platform::testing::expectSuiteNumberCases(b, window, shownMessages);
    });
    w.SubToolCommand(1);
}

// The grid must show rounded figures: in float arithmetic 0.3 * 1.5 misses the float nearest to
// 0.45 by one step and would print as 0.45000002 at full precision.
TEST_F(CardTest, OneAndAHalfMakesThreeFourPointFiveAndPointThreePointFourFive)
{
    addCard(101, 1, 0, QStringLiteral("鍋"), QStringLiteral("なべ"), 4);
    addRow(101, 1, 0, 1, "06061", 3, 50);
    addRow(101, 1, 0, 2, "11220", 0.3f, 180);
    frmC010 w;
    w.show();
    w.SubDispRyCard(101, 1, 0);
    QTest::mouseClick(w.findChild<QToolButton*>("imgDatButton_1"), Qt::LeftButton);
    w.kanzanDialog()->findChild<QLineEdit*>("txtKeisu")->setText(QStringLiteral("1.5"));
    QTest::mouseClick(w.kanzanDialog()->findChild<QPushButton*>("cmdEdit_10"), Qt::LeftButton);
    auto* grid = w.findChild<platform::flexgrid::FlexGrid*>("grdRY");
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("4.5"));
    EXPECT_EQ(grid->TextMatrix(2, 4), QStringLiteral("0.45"));
    w.SubToolCommand(1);
}

// The search window as the ingredient window sees it.
struct FakeHost : IngredientSearchHost
{
    std::vector<QString> calls;
    // The number of hits the window is told; it stays open at 0 and hides itself when there are
    // some.
    int16_t found = 0;
    void SubCmdClearClick(int16_t index) override
    {
        calls.push_back(QStringLiteral("clear%1").arg(index));
    }
    void SubCmdSearchClearClick() override { calls.push_back(QStringLiteral("clearAll")); }
    void setOptAndOr(int16_t index) override
    {
        calls.push_back(QStringLiteral("opt%1").arg(index));
    }
    void SubSetReizoukoMode() override { calls.push_back(QStringLiteral("all")); }
    void SubCmdSearchStartClick() override { calls.push_back(QStringLiteral("start")); }
    int16_t ProKekkaNum() const override { return found; }
};

// Four names are offered and the list keeps the first three. Clearing row 1 takes out 鶏肉 and moves
// 玉ねぎ up into its place. Adding names calls nothing on the host; each start sends the option, the
// mode and then the start, in that order.
TEST(IngredientWindow, KeepsThreeNamesAndDrivesTheSearch)
{
    FakeHost host;
    frmP009 w;
    w.SubSetP001(&host);
    w.ProKenType(2);
    w.ProKenRyNm(QStringLiteral("全料理集から"));
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("複数の材料から検索：全料理集から"));
    for (const char* n : {"トマト", "鶏肉", "玉ねぎ", "にんじん"})
        w.SubSlistClick(QString::fromUtf8(n));
    auto* list = w.findChild<QListWidget*>("lstZairyou");
    ASSERT_EQ(list->count(), 3);
    list->setCurrentRow(1);
    w.findChild<QPushButton*>("cmdClear")->click();
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("玉ねぎ"));
    w.findChild<QRadioButton*>("optAndOr_0")->setChecked(true);
    w.findChild<QPushButton*>("cmdSearchStart")->click();
    EXPECT_TRUE(w.isVisible());  // nothing found: the window stays
    host.found = 2;
    w.findChild<QPushButton*>("cmdSearchStart")->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(host.calls,
              (std::vector<QString>{"clear1", "opt0", "all", "start", "opt0", "all", "start"}));
}

}  // namespace
}  // namespace recipebook::cardtest

#include "recipebook/cards/frmS001.h"

namespace recipebook::cardtest {
namespace {

using cards::frmS001;

// Goes through a name that is too long, a blank one, closing with unsaved names, and a good one
// with an apostrophe, all on the same window. The card's own list must show the saved name at the
// end.
TEST_F(CardTest, RenamingChecksTheNamesAndTheCardShowsThemAfterwards)
{
    frmC010 w;
    w.show();
    QTest::mouseClick(w.findChild<QPushButton*>("cmdRYNm"), Qt::LeftButton);
    QPointer<frmS001> rename = w.renameWindow();
    ASSERT_NE(rename, nullptr);
    auto* grid = rename->findChild<platform::flexgrid::FlexGrid*>("grdRyNm");
    ASSERT_EQ(grid->Rows(), 2);  // only the user's own collection
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("わが家の料理集"));
    // 11 hiragana are 22 bytes, over the limit of 20 half-width characters.
    grid->setTextMatrix(1, 0, QString(11, QChar(0x3042)));
    // Setting the text from code is no user edit, so the test sends the signal itself.
    emit grid->AfterEdit(1, 0);
    rename->cmdEditClick(0);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_TRUE(shownMessages[0].endsWith(QStringLiteral("半角20文字までに設定してください。")));
    grid->setTextMatrix(1, 0, QStringLiteral("   "));
    rename->cmdEditClick(0);
    EXPECT_TRUE(
        shownMessages.last().endsWith(QStringLiteral("料理集の名称を正しく設定してください。")));
    // Closing with unsaved names asks; the answer (not Yes) keeps the window.
    rename->cmdEditClick(4);
    EXPECT_EQ(shownMessages.last(), cards::msg::kQClose);
    EXPECT_TRUE(rename->isVisible());
    grid->setTextMatrix(1, 0, QStringLiteral("母's料理"));
    rename->cmdEditClick(0);
    EXPECT_FALSE(rename->changed());
    rename->cmdEditClick(4);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* box = w.findChild<QComboBox*>("cboRyKubun");
    // Looked up by the collection number, as the text is what has changed.
    EXPECT_EQ(box->itemText(box->findData(101)), QStringLiteral("母's料理"));
    w.SubToolCommand(1);
}

}  // namespace
}  // namespace recipebook::cardtest
