/*
 * Tests the fridge list at two levels: the reader that turns a published PullDate.txt into dated
 * foods, and the window that shows them and passes picks on. The fixture writes the text file and
 * copies KR.ORB into the test's own folders, where the reader looks for both. The window tests
 * register a factory for the ingredient window, show the real window and click through its grid,
 * then compare the emitted signals with the contents of the neighbouring windows. The last test
 * starts from the recipe search itself, so the whole path from opening to cancelling is run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "CollectionFixture.h"
#include "common/ui/WindowRegistry.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "recipebook/cards/frmP009.h"
#include "recipebook/collections/FridgeList.h"
#include "recipebook/collections/frmReizouko.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP006.h"

namespace recipebook::collectiontest {
namespace {

using collections::FridgeItem;

// The search window as the fridge check's neighbours drive it.
struct TestHost : IngredientSearchHost
{
    // The window needs a host to hand on, but these tests do not look at what it is told, so the
    // commands do nothing and the result count is zero.
    void SubCmdClearClick(int16_t) override {}
    void SubCmdSearchClearClick() override {}
    void setOptAndOr(int16_t) override {}
    void SubSetReizoukoMode() override {}
    void SubCmdSearchStartClick() override {}
    int16_t ProKekkaNum() const override { return 0; }
};

class Fridge : public CollectionTest
{
protected:
    void SetUp() override
    {
        CollectionTest::SetUp();
        // The window under test creates its neighbours by name through the registry, so the names
        // have to be registered before it is shown.
        SubRegisterSharedWindows();
        // QFile::copy does not overwrite, so this also requires that the test folder has no KR.ORB
        // yet.
        ASSERT_TRUE(QFile::copy(QStringLiteral(KR_ORB_SOURCE),
                                m_root + QStringLiteral("Def/Ryodef/KR.ORB")));
    }
    // "PullDate.txt" as the household accounts publish it (CP932).
    void publish(const QString& text)
    {
        ASSERT_TRUE(QDir().mkpath(m_root + QStringLiteral("Panel")));
        QFile f(m_root + QStringLiteral("Panel/PullDate.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The test texts use plain line feeds; the file gets CR LF line ends and CP932 bytes.
        f.write(platform::text::toCp932(QString(text).replace(u'\n', QStringLiteral("\r\n"))));
    }
    std::vector<FridgeItem> read()
    {
        common::clsDBIO shoku;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(shoku.DbOpen(ryoriFolder(), QStringLiteral("Shoku.mdb")));
        return collections::FncReadFridgeList(collections::FncPullDateFile(),
                                              collections::FncKrOrbFile(), shoku);
    }
    void publishFourDays()
    {
        // Two entries are meant to be missing from the list: 豆腐 on the 31st, whose Name3 follows a
        // missing Name2, and ドリアン on the 1st. The 豆腐 after ドリアン is still expected, so a food that
        // is not taken does not end its day.
        publish(
            QStringLiteral("[期間]\n開始=20050130\n終了=20050202\n"
                           "[20050130]\nName1=牛乳\nNameNum=1\n"
                           "[20050131]\nName1=卵\nName3=豆腐\n"
                           "[20050201]\nName1=ドリアン\nName2=豆腐\n"
                           "[20050202]\nName1=牛乳\n"));
    }
};

TEST_F(Fridge, TheListWalksTheDaysOfThePeriod)
{
    publishFourDays();
    const auto items = read();
    ASSERT_EQ(items.size(), 4u);
    const struct
    {
        const char* name;
        int date;
        const char* code;
    } expected[] = {{"普通牛乳", 20050130, "13003"},
                    {"鶏卵 全卵 生", 20050131, "12004"},
                    {"木綿豆腐", 20050201, "04032"},
                    {"普通牛乳", 20050202, "13003"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(items[i].name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(items[i].date, expected[i].date);
        EXPECT_EQ(items[i].main.kind, 1);
        EXPECT_EQ(items[i].main.code, QString::fromLatin1(expected[i].code));
        EXPECT_EQ(items[i].main.shape, 0);
    }
    // Tofu stands for the range from firm to silken.
    EXPECT_EQ(items[2].alt1.code, QStringLiteral("04032"));
    // The two alternates are the ends of a code range, here 04032 to 04033, while the main key
    // stays 04032.
    EXPECT_EQ(items[2].alt2.code, QStringLiteral("04033"));
}

TEST_F(Fridge, AYearEndPeriodListsItsDaysOnly)
{
    // 20041232 lies between the two limits as a number but is no calendar day, and 20050103 is
    // past the end. Walking real dates leaves the 31st and the 2nd.
    publish(
        QStringLiteral("[期間]\n開始=20041230\n終了=20050102\n"
                       "[20041231]\nName1=卵\n[20041232]\nName1=牛乳\n"
                       "[20050102]\nName1=豆腐\n[20050103]\nName1=牛乳\n"));
    const auto items = read();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].date, 20041231);
    EXPECT_EQ(items[1].date, 20050102);
}

TEST_F(Fridge, PeriodsThatAreNoPairOfDatesListNothing)
{
    // Covers a missing period, an end before its start, a start on 30 February and a zero start.
    // In the last two, the appended day 20050301 lies below the end date, so a reader that let the
    // bad start through could list it.
    const char* periods[] = {"",  // no file content
                             "[期間]\n開始=20050202\n終了=20050130\n",
                             "[期間]\n開始=20050230\n終了=20050302\n",
                             "[期間]\n開始=0\n終了=20050302\n"};
    for (const char* p : periods) {
        publish(QString::fromUtf8(p) + QStringLiteral("[20050301]\nName1=牛乳\n"));
        EXPECT_TRUE(read().empty()) << p;
    }
}

TEST_F(Fridge, KeysSplitByBytes)
{
    // The first character is the kind, the code comes back without its padding blanks, and the
    // final 03 becomes shape 3. An empty key must give an empty code.
    const auto k = collections::FncSplitKey(QStringLiteral("104032  03"));
    EXPECT_EQ(k.kind, 1);
    EXPECT_EQ(k.code, QStringLiteral("04032"));
    EXPECT_EQ(k.shape, 3);
    EXPECT_EQ(collections::FncSplitKey(QString()).code, QString());
}

TEST_F(Fridge, APickedRowGoesToTheSearchAndTheIngredientWindow)
{
    publishFourDays();
    common::WindowRegistry::Scoped ingredients("frmP009",
                                               [](QWidget* p) { return new cards::frmP009(p); });
    // Declared before the window so that it is destroyed after it; the window keeps a plain
    // pointer to the host.
    TestHost host;
    auto w = std::make_unique<collections::frmReizouko>();
    w->SubSetP001(&host);
    QSignalSpy picked(w.get(), &FridgeCheckWindow::SListClick);
    QSignalSpy codes(w.get(), &FridgeCheckWindow::SendSearchCode);
    w->show();
    auto* grid = w->findChild<platform::flexgrid::FlexGrid*>("grdList_0");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("消費・賞味期限"));
    EXPECT_EQ(grid->TextMatrix(3, 0), QStringLiteral("木綿豆腐"));
    EXPECT_EQ(grid->TextMatrix(3, 1), QStringLiteral("2005/02/01"));
    auto* dialog = w->ingredientWindow();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("複数の材料から検索：全料理集から"));
    // Sends a real mouse click to the middle of the row's first cell, so the grid's own Click
    // signal and the guard behind it are tested too, not just SubPickRow.
    const auto clickRow = [grid](int row) {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 0)).center());
    };
    // Row 3 is the third item, the tofu of 1 February.
    clickRow(3);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked[0][1].toString(), QStringLiteral("04032"));
    EXPECT_EQ(picked[0][3].toString(), QStringLiteral("木綿豆腐"));
    ASSERT_EQ(codes.count(), 1);
    // SendSearchCode carries kind, code and shape for each alternate in turn, so argument 4 is the
    // second alternate's code.
    EXPECT_EQ(codes[0][4].toString(), QStringLiteral("04033"));
    // A spare row below the list does nothing.
    clickRow(6);
    EXPECT_EQ(picked.count(), 1);
    // Four picks: the ingredient window keeps three.
    for (int r : {1, 2, 4}) clickRow(r);
    // Rows 1 and 4 both name 普通牛乳, so the four picks hold three different names.
    auto* names = dialog->findChild<QListWidget*>("lstZairyou");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->count(), 3);
    w->SubFrmUnload();
}

TEST_F(Fridge, OtherFoodsComeFromTheCompactSearchWithTheirMainKeyOnly)
{
    publishFourDays();
    common::WindowRegistry::Scoped ingredients("frmP009",
                                               [](QWidget* p) { return new cards::frmP009(p); });
    TestHost host;
    auto w = std::make_unique<collections::frmReizouko>();
    w->SubSetP001(&host);
    QSignalSpy picked(w.get(), &FridgeCheckWindow::SListClick);
    QSignalSpy codes(w.get(), &FridgeCheckWindow::SendSearchCode);
    w->show();
    auto* other = w->findChild<QPushButton*>("cmdEdit");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->text(), QStringLiteral("他の材料"));
    QTest::mouseClick(other, Qt::LeftButton);
    // The search is created with the check as its parent, which is why it can be found among the
    // check's children.
    auto* search = w->findChild<frmP006*>();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isVisible());
    // Beside the check on a wide screen, level with its top.
    EXPECT_EQ(search->pos().y(), w->frameGeometry().top());
    // This position holds only where the primary screen is wider than 9000 twips; otherwise the
    // window uses its fixed left edge.
    EXPECT_EQ(search->pos().x(), w->frameGeometry().left() + w->frameGeometry().width());
    // A second click shows the same search again.
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(w->findChildren<frmP006*>().size(), 1);
    // Emitting the signal directly stands in for a pick in the search. The check must pass on the
    // main key and name, but no SendSearchCode, since such a pick brings no alternate keys.
    Q_EMIT search->SListClick(1, QStringLiteral("06182"), 0, QStringLiteral("トマト"));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked[0][1].toString(), QStringLiteral("06182"));
    EXPECT_EQ(picked[0][3].toString(), QStringLiteral("トマト"));
    EXPECT_EQ(codes.count(), 0);
    auto* names = w->ingredientWindow()->findChild<QListWidget*>("lstZairyou");
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->count(), 1);
    EXPECT_EQ(names->item(0)->text(), QStringLiteral("トマト"));
    w->SubFrmUnload();
}

TEST_F(Fridge, TheSearchsFridgeModeOpensTheCheckAndTakesItsFoods)
{
    publishFourDays();
    common::WindowRegistry::Scoped ingredients("frmP009",
                                               [](QWidget* p) { return new cards::frmP009(p); });
    common::WindowRegistry::Scoped fridge(
        "frmReizouko", [](QWidget* p) { return new collections::frmReizouko(p); });
    auto search = std::make_unique<frmP001>();
    // These settings come before show(), because showing the search in this state opens the check
    // and hides the search.
    search->ProDispChk(1);
    search->ProKenOpt(9);
    search->ProDispMode(1);
    search->show();
    auto* check = qobject_cast<collections::frmReizouko*>(search->fridgeCheck());
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    EXPECT_FALSE(search->isVisible());
    auto* grid = check->findChild<platform::flexgrid::FlexGrid*>("grdList_0");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(1, 0)).center());
    // This list belongs to the search, so the click in the check's grid has travelled through
    // SListClick to the window that opened it.
    auto* list = search->findChild<QListWidget*>("lstZairyou");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("普通牛乳"));
    // "キャンセル" of the ingredient window closes the check; the search shows again.
    QTest::mouseClick(check->ingredientWindow()->findChild<QPushButton*>("cmdEdit_0"),
                      Qt::LeftButton);
    // No event loop runs in the test, so a deferred deletion stays pending until it is sent by
    // hand. Without this the check could still exist when the next line asks for it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(search->fridgeCheck(), nullptr);
    search->FrmUnload();
}

}  // namespace
}  // namespace recipebook::collectiontest
