#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "FoodCardFixture.h"
#include "common/ui/WindowRegistry.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/foodcard/frmF010.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/shell/clsRyori.h"
#include "recipebook/shell/frmMain.h"

namespace recipebook::foodtest {
namespace {

class FoodCardWindowTest : public FoodCardTest
{
protected:
    void SetUp() override
    {
        FoodCardTest::SetUp();
        SubRegisterProgramWindows();
        card = common::WindowRegistry::Create(QStringLiteral("frmF010"), nullptr);
        ASSERT_NE(card, nullptr);
        card->show();
    }
    void TearDown() override
    {
        if (card) {
            answers = {6};
            card->close();
            delete card;
        }
        FoodCardTest::TearDown();
    }
    template <typename T = QLineEdit>
    T* find(const char* name)
    {
        auto* w = card->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void type(const char* name, const QString& text)
    {
        QLineEdit* e = find(name);
        e->setFocus();
        e->selectAll();
        // Kana and kanji arrive from the input method as committed text; digits are keys.
        bool ascii = true;
        for (QChar c : text) ascii &= c.unicode() < 128;
        if (ascii) {
            e->del();
            QTest::keyClicks(e, text);
        } else {
            e->insert(text);
        }
    }
    void tool(int icon)
    {
        find<QToolButton>(QStringLiteral("imgToolIcon_%1").arg(icon).toLatin1())->click();
    }
    // Types a value into the nutrient grid row of the nutrient's name.
    void nutrient(const QString& rowName, const QString& text)
    {
        auto* g = find<QTableWidget>("grdEiyou");
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == rowName) {
                g->item(r, 1)->setText(text);
                return;
            }
        ADD_FAILURE() << rowName.toStdString();
    }
    QString cell(const QString& rowName)
    {
        auto* g = find<QTableWidget>("grdEiyou");
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == rowName) return g->item(r, 1)->text();
        return QStringLiteral("<no row>");
    }
    QPointer<QWidget> card;
};

TEST_F(FoodCardWindowTest, NewFoodSavedOverwrittenAndReopened)
{
    type("txtShCd1", QStringLiteral("7"));
    type("txtShCd2", QStringLiteral("12"));
    type("txtShNm_0", QStringLiteral("母のジャム"));
    type("txtShYomi_0", QStringLiteral("ははのじゃむ"));
    nutrient(QStringLiteral("エネルギー"), QStringLiteral("100"));
    EXPECT_EQ(cell(QStringLiteral("エネルギー")), QStringLiteral("100"));
    auto* unit = find<QComboBox>("cboTani_0");
    ASSERT_GT(unit->count(), 1);
    unit->setCurrentIndex(1);
    find<QTableWidget>("grdKanzan")->item(0, 1)->setText(QStringLiteral("15"));
    tool(2);
    EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShKubun=3 AND ShCd='07012'"),
              QStringLiteral("母のジャム"));
    EXPECT_EQ(value("Shoku.mdb", "ShKanzanGram", "S_換算値", "ShKubun=3 AND ShCd='07012'"),
              QStringLiteral("15"));
    // Saved again as new: the code exists, nothing more is written.
    shownMessages.clear();
    tool(2);
    EXPECT_TRUE(shownMessages.contains(
        QStringLiteral("同じコードのデータがあります。保存処理を中止します。")));

    type("txtShNm_0", QStringLiteral("母のいちごジャム"));
    answers = {6};  // "「母のジャム」を上書きしてもよろしいですか。"
    tool(3);
    EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShKubun=3 AND ShCd='07012'"),
              QStringLiteral("母のいちごジャム"));

    // Unsaved changes are asked about before the card closes.
    type("txtShBnm", QStringLiteral("手作り"));
    shownMessages.clear();
    answers = {7};
    card->close();
    ASSERT_TRUE(card->isVisible());
    EXPECT_TRUE(shownMessages.first().startsWith(QStringLiteral("内容が変更されています。")));
    answers = {6};
    card->close();
    delete card;

    card = common::WindowRegistry::Create(QStringLiteral("frmF010"), nullptr);
    card->show();
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("母のいちごジャム"));
    EXPECT_EQ(find("txtShCd1")->text(), QStringLiteral("07"));
    EXPECT_EQ(find<QComboBox>("cboTani_0")->currentIndex(), 1);
}

TEST_F(FoodCardWindowTest, NutrientsOnThePadDeriveKjAndSalt)
{
    auto* g = find<QTableWidget>("grdEiyou");
    int kcal = -1;
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0)->text() == QStringLiteral("エネルギー")) kcal = r;
    ASSERT_GE(kcal, 0);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(kcal, 1)).center());
    QWidget* pad = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("frmP002") && w->isVisible()) pad = w;
    ASSERT_NE(pad, nullptr);
    QTest::keyClicks(pad->findChild<QLabel*>("lblNumber"), QStringLiteral("100\r"));
    EXPECT_EQ(g->item(kcal, 1)->text(), QStringLiteral("100"));
    QString kj;
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 2)->text() == QStringLiteral("kJ")) kj = g->item(r, 1)->text();
    EXPECT_EQ(kj, QStringLiteral("418"));
    EXPECT_EQ(g->currentRow(), kcal + 1);
    EXPECT_TRUE(qobject_cast<recipebook::frmF010*>(card.data())->modified());
}

TEST_F(FoodCardWindowTest, AShapePickedIsSavedAsAnotherFood)
{
    addFood(3, "07012", 0, "梅");
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    QTest::mouseClick(find("txtForm"), Qt::LeftButton);
    auto* picker = qobject_cast<frmP003*>(card->findChild<QWidget*>(QStringLiteral("frmP003")));
    ASSERT_NE(picker, nullptr);
    emit picker->CmdClick(2, QStringLiteral("わが家の刻み"), 0);
    EXPECT_EQ(value("Shoku.mdb", "ShKeijyoCd", "S_形状", "ShKeijyoNm='わが家の刻み'"),
              QStringLiteral("1001"));
    emit picker->ListClick(QStringLiteral("わが家の刻み"), 1001);
    EXPECT_EQ(find("txtForm")->text(), QStringLiteral("わが家の刻み"));
    EXPECT_FALSE(find("txtShNm_0")->isEnabled());
    tool(2);
    EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShKubun=3 AND ShKeijyoCd=1001"),
              QStringLiteral("梅"));
}

TEST_F(FoodCardWindowTest, AutomaticNumberAfter998MeetsTheExisting999)
{
    addFood(3, "07998", 0, "a");
    addFood(3, "07999", 0, "b");
    find<QToolButton>("cmdAutoNumber")->click();
    auto* groups = card->findChild<frmP003*>(QStringLiteral("mGunbetu"));
    ASSERT_NE(groups, nullptr);
    emit groups->ListClick(QStringLiteral("０７\t果実類"), 7);
    EXPECT_EQ(find("txtShCd1")->text(), QStringLiteral("07"));
    EXPECT_EQ(find("txtShCd2")->text(), QStringLiteral("999"));
    EXPECT_EQ(find<QLabel>("lblGun")->text(), QStringLiteral("果実類"));
    type("txtShNm_0", QStringLiteral("新しい果物"));
    shownMessages.clear();
    tool(2);
    EXPECT_EQ(shownMessages,
              QStringList{QStringLiteral("同じコードのデータがあります。保存処理を中止します。")});
    EXPECT_EQ(count(QStringLiteral("S_食品サブマスタ"), QStringLiteral("ShKubun=3")), 0);
}

TEST_F(FoodCardWindowTest, FoodInUseIsNotDeleted)
{
    addFood(3, "07012", 0, "梅干し");
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral(
             "INSERT INTO R_料理材料 VALUES(1,1,0,1,3,'07012',0,100,0,10,100,0,'','',0)"));
    exec(ryoriFolder(), "Kondt.mdb",
         QStringLiteral("INSERT INTO K_献立材料 (KoZaiType, KoZaiKubun, KoZaiShCd, KoZaiCdSub) "
                        "VALUES(1,3,'07012',0)"));
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    tool(4);
    EXPECT_TRUE(shownMessages.contains(
        QStringLiteral("この食品は料理と献立に使われています。削除できません。")));
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShKubun=3")), 1);
}

TEST_F(FoodCardWindowTest, DeliveredFoodIsNotOverwrittenFromAnotherCollection)
{
    addFood(1, "07012", 0, "うめ");
    addFood(3, "07013", 0, "梅酒");
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07013")), Q_ARG(int, 0));
    find<QComboBox>("cboShokuhin")->setCurrentIndex(0);  // the delivered collection 1
    type("txtShCd2", QStringLiteral("12"));
    tool(3);
    EXPECT_TRUE(shownMessages.contains(
        QStringLiteral("元のデータが五訂食品ではありません。上書きできません。")));
    EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShKubun=1"), QStringLiteral("うめ"));
}

TEST_F(FoodCardWindowTest, TheRecipeCardShowsItsRowsFoodOnTheFoodCard)
{
    addFood(3, "07012", 0, "梅干し");
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral(
             "INSERT INTO R_料理マスタ VALUES(101,1,0,'おにぎり','おにぎり','',1,0,0,1,1,1,"
             "0,800,0,20240101)"));
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral(
             "INSERT INTO R_料理材料 VALUES(101,1,0,1,3,'07012',0,10,0,10,100,0,'','',0)"));
    std::unique_ptr<cards::frmC010> recipe(qobject_cast<cards::frmC010*>(
        common::WindowRegistry::Create(QStringLiteral("frmC010"), nullptr)));
    ASSERT_NE(recipe, nullptr);
    recipe->show();
    recipe->SubDispRyCard(101, 1, 0);
    recipe->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdRY"))->setRow(1);
    recipe->findChild<QToolButton*>(QStringLiteral("imgDatButton_0"))->click();
    auto* food = recipe->findChild<frmF010*>(QStringLiteral("frmF010"));
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->proSansyo(), 1);
    EXPECT_TRUE(food->findChild<QToolButton*>(QStringLiteral("imgToolIcon_11"))->isVisible());
    EXPECT_FALSE(food->findChild<QToolButton*>(QStringLiteral("imgToolIcon_7"))->isVisible());
    EXPECT_EQ(food->findChild<QLineEdit*>(QStringLiteral("txtShNm_0"))->text(),
              QStringLiteral("梅干し"));
    food->close();
}

}  // namespace
}  // namespace recipebook::foodtest

namespace recipebook::foodtest {
namespace {

TEST_F(FoodCardTest, TheShellsFoodTabIsTheFoodCardAndAsksBeforeItGoes)
{
    SubRegisterProgramWindows();
    clsRyori cls;
    cls.MainShow(QString());
    frmMain* w = cls.mainWindow();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon_2")),
                      Qt::LeftButton);
    auto* food = qobject_cast<frmF010*>(w->tabWindow(2));
    ASSERT_NE(food, nullptr);
    food->findChild<QLineEdit*>(QStringLiteral("txtShBnm"))->insert(QStringLiteral("手作り"));
    answers = {7};
    shownMessages.clear();
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon_0")),
                      Qt::LeftButton);
    EXPECT_EQ(w->NowTab(), 2);
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_TRUE(shownMessages.first().startsWith(QStringLiteral("内容が変更されています。")));
    answers = {6};
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon_0")),
                      Qt::LeftButton);
    EXPECT_EQ(w->NowTab(), 0);
    w->SubFrmUnload(1);
}

}  // namespace
}  // namespace recipebook::foodtest
