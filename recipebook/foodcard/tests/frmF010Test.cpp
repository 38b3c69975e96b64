/*
 * Drives the food card window through its own widgets and checks what it shows, asks and stores. A
 * fixture creates the card by its registered name over prepared databases; the tests type into
 * fields, click grids, number pads and commands, then look at the card, the collected messages and
 * the tables. Questions are answered from a list in which 6 is Yes and 7 is No, so it has to be
 * filled before the command that asks. Further tests run the card over the delivered foods, from
 * the recipe card and in the main window's tabs.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QString>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "FoodCardFixture.h"
#include "common/db/TemplateCatalog.h"
#include "common/text/basApi.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/WindowRegistry.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/data/basSetTbl.h"
#include "recipebook/foodcard/frmF010.h"
#include "recipebook/nutrition/FoodTables.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP001.h"
#include "recipebook/search/frmP002.h"
#include "recipebook/search/frmP003.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/clsRyori.h"
#include "recipebook/shell/frmMain.h"

namespace recipebook::foodtest {
namespace {

using platform::flexgrid::FlexGrid;

// Value indices of the nutrient grid's rows: the waste rate, then nutrient number + 1.
constexpr int kWasteRow = 1;
constexpr int kKcal = 2;
constexpr int kKj = 3;

// Opens an empty food card for each test. The card is held in a QPointer, which turns null when
// the window is deleted, so a test may delete it, or let its owner do so, without a second delete
// in TearDown.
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
            // Yes to the question about unsaved changes, so the card closes whatever the test has
            // left typed in it.
            answers = {6};
            card->close();
            delete card;
        }
        FoodCardTest::TearDown();
    }
    template <typename T = QLineEdit>
    T* find(const char* name)
    {
        // Widgets are found by object name, so renaming one in the card breaks the tests that use
        // it.
        auto* w = card->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void type(const char* name, const QString& text)
    {
        // Replaces the whole text of a field. ASCII text goes in as key presses, so that the
        // field's key handling runs, after the selected text is deleted; other text is inserted
        // over the selection. An empty text counts as ASCII and just clears the field.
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
    // Runs a command by the number of its tool button: 0 opens the search, 1 starts a new card, 2
    // saves as new, 3 overwrites, 4 deletes, 9 and 10 go to the next and previous food. click()
    // also works on a hidden button but does nothing on a disabled one, and the tests make use of
    // both.
    void tool(int icon)
    {
        find<QToolButton>(QStringLiteral("imgToolIcon_%1").arg(icon).toLatin1())->click();
    }
    FlexGrid* eiyou() { return find<FlexGrid>("grdEiyou"); }
    FlexGrid* kanzan() { return find<FlexGrid>("grdKanzan"); }
    // The nutrient grid's row of a value index (its row data).
    int rowOf(int valueIndex)
    {
        // Which nutrients have a row depends on the program's display list, so the row is looked
        // up by its data instead of being computed. A value that is not on display gives -1.
        for (int r = 0; r < eiyou()->Rows(); ++r)
            if (eiyou()->RowData(r).toInt() == valueIndex) return r;
        return -1;
    }
    static void clickCell(FlexGrid* g, int row, int col)
    {
        // The click is sent to a point of the viewport, so the cell has to be scrolled into view
        // before its rectangle is asked for.
        g->ShowCell(row, col);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(row, col)).center());
    }
    // A food of the family's own, its reading as the search's kana buttons list it.
    void addReadFood(const char* cd, const char* name, const char* yomi)
    {
        // Differs from addFood in the reading, which is the same for each food there. The search
        // lists foods by the first kana of the reading, so tests that go through it need this one.
        shoku(QStringLiteral("INSERT INTO S_食品マスタ VALUES(3,'%1',0,'%2','','%3','','','','',"
                             "2000,0,0,0,0,0,0)")
                  .arg(QString::fromUtf8(cd), QString::fromUtf8(name), QString::fromUtf8(yomi)));
    }
    // The first food search standing on its own beside the card, or nullptr.
    static frmP001* searchOnItsOwn()
    {
        frmP001* search = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!search) search = qobject_cast<frmP001*>(top);
        return search;
    }
    // The food search's kana buttons and its list of the kana chosen.
    struct SearchGrids
    {
        FlexGrid* buttons;
        FlexGrid* list;
    };
    static SearchGrids gridsOf(QWidget* search)
    {
        return {search->findChild<FlexGrid*>(QStringLiteral("grdButton1")),
                search->findChild<FlexGrid*>(QStringLiteral("grdList_0"))};
    }
    // A click on each kana button that reads `kana`.
    static void clickKana(FlexGrid* buttons, const QString& kana)
    {
        for (int r = 0; r < buttons->Rows(); ++r)
            for (int c = 0; c < buttons->Cols(); ++c)
                if (buttons->TextMatrix(r, c) == kana) clickCell(buttons, r, c);
    }
    frmP002* pad(const char* name) { return card->findChild<frmP002*>(QString::fromLatin1(name)); }
    // Keys a number on a pad and presses 入力.
    static void padKeys(frmP002* p, const QString& digits)
    {
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->isVisible());
        // The pad takes one key at a time by its caption: "1.5" goes in as 1, the point, 5 and
        // then 入力, which enters the number.
        for (QChar c : digits) p->SubKeyInput(QString(c));
        p->SubKeyInput(QStringLiteral("入力"));
    }
    // Clicks the value cell of the value index and keys the number on the nutrient pad.
    void nutrient(int valueIndex, const QString& text)
    {
        const int r = rowOf(valueIndex);
        // Stops before a click on row -1 when the value has no row on the card.
        ASSERT_GE(r, 0) << valueIndex;
        clickCell(eiyou(), r, 2);
        padKeys(pad("sNumpadEiyou"), text);
    }
    QString cell(int valueIndex) { return eiyou()->TextMatrix(rowOf(valueIndex), 2); }
    // Clicks a conversion row's unit cell and picks the unit on the unit list.
    void pickUnit(int row, const QString& unit)
    {
        // Column 0 holds the unit and opens the unit list, which is searched by the caption shown.
        // Only the pick is made here, so tests of a refused unit can use it without a gram pad.
        clickCell(kanzan(), row, 0);
        auto* units = card->findChild<frmP003*>(QStringLiteral("mTanifrm"));
        ASSERT_NE(units, nullptr);
        auto* list = units->findChild<FlexGrid*>(QStringLiteral("grdList"));
        bool found = false;
        for (int r = 0; r < list->Rows() && !found; ++r)
            if (list->TextMatrix(r, 0) == unit) {
                clickCell(list, r, 0);
                found = true;
            }
        ASSERT_TRUE(found) << unit.toStdString();
    }
    // ... and keys its grams on the gram pad that opens.
    void conversion(int row, const QString& unit, const QString& grams)
    {
        pickUnit(row, unit);
        padKeys(pad("sNumpadGram"), grams);
    }
    QPointer<QWidget> card;
};

TEST_F(FoodCardWindowTest, NewFoodSavedOverwrittenAndReopened)
{
    // The group and number are typed without leading zeros; the card stores them as 07012, which
    // the queries below look for.
    type("txtShCd1", QStringLiteral("7"));
    type("txtShCd2", QStringLiteral("12"));
    type("txtShNm_0", QStringLiteral("母のジャム"));
    type("txtShYomi_0", QStringLiteral("ははのじゃむ"));
    nutrient(kKcal, QStringLiteral("100"));
    EXPECT_EQ(cell(kKcal), QStringLiteral("100"));
    conversion(1, QStringLiteral("大さじ"), QStringLiteral("15"));
    EXPECT_EQ(kanzan()->TextMatrix(1, 0), QStringLiteral("大さじ"));
    EXPECT_EQ(kanzan()->TextMatrix(1, 1), QStringLiteral("15"));
    tool(2);
    EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShKubun=3 AND ShCd='07012'"),
              QStringLiteral("母のジャム"));
    EXPECT_EQ(value("Shoku.mdb", "ShKanzanGram", "S_換算値", "ShKubun=3 AND ShCd='07012'"),
              QStringLiteral("15"));
    // 180 is the code of 大さじ. The table stores the code, while the grid shows the name and keeps
    // the code as the row's data.
    EXPECT_EQ(value("Shoku.mdb", "ShTaniCd", "S_換算値", "ShKubun=3 AND ShCd='07012'"),
              QStringLiteral("180"));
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
    // Closing stores that the number pads are in use.
    EXPECT_EQ(common::basApi::FncGetIniStr(QStringLiteral("frmF010"), QStringLiteral("Numpad"),
                                           QStringLiteral("none"), 32, ryori().KankyouIni),
              QStringLiteral("0"));

    // A second card starts with nothing of the first, so what it shows after loading can only come
    // from the database.
    card = common::WindowRegistry::Create(QStringLiteral("frmF010"), nullptr);
    card->show();
    // The card is held as a plain QWidget, so the method is called by name through Qt's
    // meta-object system.
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("母のいちごジャム"));
    // Typed as 7, the group comes back in its stored form of two digits.
    EXPECT_EQ(find("txtShCd1")->text(), QStringLiteral("07"));
    EXPECT_EQ(kanzan()->TextMatrix(1, 0), QStringLiteral("大さじ"));
    EXPECT_EQ(kanzan()->RowData(1).toInt(), 180);
}

TEST_F(FoodCardWindowTest, AnOverwriteAsksOnlyWhenTheNameDiffersBeyondItsBlanks)
{
    struct Case
    {
        const char* typed;
        bool asked;
    };
    // Only ASCII blanks are trimmed; a full-width space makes another name.
    const Case cases[] = {{"柚子 ", false}, {" 柚子", false}, {"柚子　", true}, {"ゆず", true}};
    addFood(3, "07010", 0, "柚子");
    auto* w = qobject_cast<frmF010*>(card.data());
    for (const Case& c : cases) {
        // Loading the food again for each case makes the stored 柚子 the name that the typed one is
        // compared with.
        w->SubSetShCd(3, QStringLiteral("07010"), 0);
        find("txtShNm_0")->setText(QString::fromUtf8(c.typed));
        shownMessages.clear();
        // No is set for the question if it comes. In the cases without a question it stays unused,
        // and the next round sets the list afresh.
        answers = {7};
        tool(3);
        const QString question = QStringLiteral("「柚子」を上書きしてもよろしいですか。");
        EXPECT_EQ(shownMessages.contains(question), c.asked) << c.typed;
        // No keeps the stored name; without a question the name is stored as typed.
        EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShCd='07010'"),
                  c.asked ? QStringLiteral("柚子") : QString::fromUtf8(c.typed))
            << c.typed;
        // Puts the stored name back, as the cases without a question have replaced it by what was
        // typed.
        shoku(QStringLiteral("UPDATE S_食品マスタ SET ShNm1='柚子' WHERE ShCd='07010'"));
    }
}

// The card over the delivered food tables.
class DeliveredFoodCardTest : public FoodCardWindowTest
{
protected:
    // Builds the delivered food database once and hands out its path; the static string keeps it
    // for the tests that follow. When building fails the path stays empty, so SetUp stops on it
    // and a later call tries again.
    static QString deliveredShoku()
    {
        static QString path;
        if (path.isEmpty()) {
            const QString root = platform::testing::makeTempFolder("ryori-delivered");
            common::TemplateCatalog catalog;
            RyoriTemplates::addRecipeTemplates(catalog);
            QString error;
            // The chain stops at the first failure, so the database is built only after the food
            // rows have been added to the catalog.
            if (!nutrition::FoodTables::addFoodRows(
                    catalog, nutrition::FoodTables::referenceFolder(), &error) ||
                !catalog.find(RyoriTemplates::kFolder, QStringLiteral("Shoku.mdb"))
                     ->build(root, &error))
                ADD_FAILURE() << "delivered foods: " << error.toStdString();
            else
                path = root + RyoriTemplates::kFolder + QStringLiteral("Shoku.mdb");
        }
        return path;
    }
    void SetUp() override
    {
        // Calls the grandparent's SetUp on purpose: the direct base class would open the card
        // before the database is exchanged below.
        FoodCardTest::SetUp();
        ASSERT_FALSE(deliveredShoku().isEmpty());
        // The fixture's connection has to be closed before its file is replaced, and is opened
        // again on the copy.
        db.DbClose();
        const QString target = ryoriFolder() + QStringLiteral("Shoku.mdb");
        QFile::remove(target);
        ASSERT_TRUE(QFile::copy(deliveredShoku(), target));
        // The copy may take over the access rights of its source, so writing is allowed explicitly
        // before it is opened for writing.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(db.DbOpenWt(ryoriFolder(), QStringLiteral("Shoku.mdb")));
        SubRegisterProgramWindows();
        card = common::WindowRegistry::Create(QStringLiteral("frmF010"), nullptr);
        ASSERT_NE(card, nullptr);
        card->show();
    }
    // The 50 stored cells of a food's values, row by row.
    std::vector<QString> cells(int kubun, const char* cd)
    {
        std::vector<QString> out;
        common::clsDBIO d;
        EXPECT_TRUE(d.DbOpen(ryoriFolder(), QStringLiteral("Shoku.mdb")));
        // Five rows of ten cells are put one after another, so cell i of row r lands at position
        // (r - 1) * 10 + i - 1. A row that cannot be found still adds ten empty entries, which
        // keeps the later ones at their places.
        for (int item = 1; item <= 5; ++item) {
            const int16_t h =
                d.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM S_栄養成分値"),
                         QStringLiteral("WHERE ShKubun=%1 AND ShCd='%2' AND ShItemCd=%3")
                             .arg(kubun)
                             .arg(QString::fromLatin1(cd))
                             .arg(item));
            EXPECT_GE(h, 1) << item;
            for (int i = 1; i <= 10; ++i)
                out.push_back(h < 1 ? QString()
                                    : d.GetData(h, QStringLiteral("ShSeibun(%1)").arg(i),
                                                QStringLiteral("Null"))
                                          .toString());
            d.RcClose(h);
        }
        d.DbClose();
        return out;
    }
};

// A delivered food saved as the family's own keeps every stored value and mark, the ones the
// card does not show among them, cell by cell.
TEST_F(DeliveredFoodCardTest, ADeliveredFoodSavedAsNewKeepsEveryValueAndMark)
{
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 1),
                              Q_ARG(QString, QStringLiteral("01088")), Q_ARG(int, 0));
    ASSERT_FALSE(find("txtShNm_0")->text().isEmpty());
    // A delivered food cannot be stored again in its own collection: save as new is not offered.
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_2")->isEnabled());
    // The combo box index is not the collection number: index 1 stands for collection 3.
    find<QComboBox>("cboShokuhin")->setCurrentIndex(1);  // the family's collection
    tool(2);
    ASSERT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShKubun=3 AND ShCd='01088'")),
              1)
        << shownMessages.join(u'|').toStdString();
    // The stored cells are compared as text, so a mark that turned into another number, or a
    // changed decimal, would show.
    const std::vector<QString> delivered = cells(1, "01088");
    const std::vector<QString> copy = cells(3, "01088");
    ASSERT_EQ(copy.size(), delivered.size());
    int marks = 0;
    // The waste rate and the 46 nutrients; the three cells after them hold nothing.
    for (size_t i = 0; i < 47; ++i) {
        EXPECT_EQ(copy[i].toStdString(), delivered[i].toStdString()) << "cell " << i + 1;
        marks += delivered[i] == QStringLiteral("-1") || delivered[i] == QStringLiteral("-99");
    }
    // Without this check the test could pass on a food that has no marks at all.
    EXPECT_GT(marks, 0);  // the food has "Tr" and "(0)" marks to keep
    // Water (value 4) and potassium (value 10) are not on the card but came along.
    EXPECT_EQ(copy[3], delivered[3]);
    EXPECT_EQ(copy[9], delivered[9]);
    // Two zeros would also be equal; a value other than 0 shows that something was really carried
    // over.
    EXPECT_NE(delivered[3], QStringLiteral("0"));
}

// A save whose commit is refused is reported, the card keeps what was typed and still counts
// as changed, and nothing of it is stored; the next save stores it.
TEST_F(FoodCardWindowTest, ARefusedSaveIsReportedAndTheInputStays)
{
    type("txtShCd1", QStringLiteral("7"));
    type("txtShCd2", QStringLiteral("12"));
    type("txtShNm_0", QStringLiteral("母のジャム"));
    type("txtShYomi_0", QStringLiteral("ははのじゃむ"));
    nutrient(kKcal, QStringLiteral("100"));
    {
        // The breaker lives in this block only, so the first save fails at its commit and the
        // second one, further down, goes through.
        ryoritest::CommitBreaker breaker(ryoriFolder(), QStringLiteral("Shoku.mdb"));
        ASSERT_TRUE(breaker.armed());
        shownMessages.clear();
        tool(2);
    }
    EXPECT_TRUE(shownMessages.contains(
        QStringLiteral("食品カードを保存できませんでした。入力した内容は画面に残っています。")))
        << shownMessages.join(u'|').toStdString();
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShKubun=3")), 0);
    EXPECT_EQ(count(QStringLiteral("S_栄養成分値"), QStringLiteral("ShKubun=3")), 0);
    // The fields and the grid must still hold the input, since the message promises it and the
    // next save relies on it.
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("母のジャム"));
    EXPECT_EQ(cell(kKcal), QStringLiteral("100"));
    // This is a save as new once more. Had the refused one left its master row behind, it would be
    // turned down as a duplicate.
    tool(2);
    EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShKubun=3 AND ShCd='07012'"),
              QStringLiteral("母のジャム"));
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShKubun=3")), 1);
}

TEST_F(FoodCardWindowTest, NutrientsOnThePadDeriveKjAndSalt)
{
    const int kcal = rowOf(kKcal);
    ASSERT_GE(kcal, 0);
    // One entry of 100 kcal fills two cells, its own and the kJ cell with 418, and moves the grid
    // on by one row, so that the next number can be keyed at once.
    nutrient(kKcal, QStringLiteral("100"));
    EXPECT_EQ(cell(kKcal), QStringLiteral("100"));
    EXPECT_EQ(cell(kKj), QStringLiteral("418"));
    EXPECT_EQ(eiyou()->Row(), kcal + 1);
    // The waste rate is a whole number of at most 100, shown in the box too.
    nutrient(kWasteRow, QStringLiteral("150"));
    EXPECT_EQ(cell(kWasteRow), QStringLiteral("100"));
    EXPECT_EQ(find("txtWaste")->text(), QStringLiteral("100"));
    EXPECT_TRUE(qobject_cast<recipebook::frmF010*>(card.data())->modified());
}

TEST_F(FoodCardWindowTest, ACodeTypedIntoTheWasteBoxShowsAsItsNotationAfterTheNextEntry)
{
    // The box copies its text to the grid's waste row without checking it. Only the next entry on
    // the pad puts the grid's values into their notation, and then -99 reads as the mark "(0)".
    type("txtWaste", QStringLiteral("abc"));
    EXPECT_EQ(cell(kWasteRow), QStringLiteral("abc"));  // copied as typed
    type("txtWaste", QStringLiteral("-99"));
    EXPECT_EQ(cell(kWasteRow), QStringLiteral("-99"));  // no lower bound
    nutrient(kKcal, QStringLiteral("100"));             // an entry that writes no total
    EXPECT_EQ(cell(kWasteRow), QStringLiteral("(0)"));
    EXPECT_EQ(cell(kKj), QStringLiteral("418"));
}

TEST_F(FoodCardWindowTest, ConversionUnitsArePickedOnceAndTheRowButtonEmptiesARow)
{
    conversion(1, QStringLiteral("大さじ"), QStringLiteral("15"));
    shownMessages.clear();
    // The same unit on a second row is refused.
    pickUnit(2, QStringLiteral("大さじ"));
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("既に同じ単位が入力されています。")});
    // Row data of 0 means that the row has no unit, so the refused pick has left nothing behind.
    EXPECT_EQ(kanzan()->RowData(2).toInt(), 0);
    // Changing a unit that is set asks first; No keeps it.
    shownMessages.clear();
    answers = {7};
    pickUnit(1, QStringLiteral("小さじ"));
    EXPECT_TRUE(shownMessages.value(0).startsWith(QStringLiteral("換算単位を変更すると")));
    EXPECT_EQ(kanzan()->TextMatrix(1, 0), QStringLiteral("大さじ"));
    // The row button empties the current row and keeps it.
    const int rows = kanzan()->Rows();
    // The button works on the grid's current row, so that is set first.
    kanzan()->setRow(1);
    find<QToolButton>("imgRowEdit_0")->click();
    EXPECT_EQ(kanzan()->TextMatrix(1, 0), QString());
    EXPECT_EQ(kanzan()->TextMatrix(1, 1), QString());
    EXPECT_EQ(kanzan()->RowData(1).toInt(), 0);
    // The row is emptied, not removed, so the rows below it keep their places.
    EXPECT_EQ(kanzan()->Rows(), rows);
}

TEST_F(FoodCardWindowTest, SubWindowsComeBackWhereTheyWereClosed)
{
    clickCell(eiyou(), rowOf(kKcal), 2);
    frmP002* p = pad("sNumpadEiyou");
    ASSERT_NE(p, nullptr);
    p->move(card->x() + 123, card->y() + 45);
    p->close();
    // Loading a food unloads the pads; the next click makes a new one at the stored place.
    addFood(3, "07012", 0, "梅");
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    // A closed pad is deleted only when the event loop gets to it. Running the deferred deletions
    // now makes sure that the lookup by name below finds the new pad and not the old one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clickCell(eiyou(), rowOf(kKcal), 2);
    frmP002* again = pad("sNumpadEiyou");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, p);
    // The place is compared as an offset from the card, the same 123 and 45 that the first pad was
    // moved by.
    EXPECT_EQ(again->pos() - card->pos(), QPoint(123, 45));
}

TEST_F(FoodCardWindowTest, TheReadingComesFromTheInputMethod)
{
    QLineEdit* name = find("txtShNm_0");
    name->setFocus();
    // The reading is taken from the text being composed, which is still kana. The committed text
    // is already kanji, and no reading could be got from it.
    QInputMethodEvent composing(QStringLiteral("うめぼし"), {});
    QCoreApplication::sendEvent(name, &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("梅干し"));
    QCoreApplication::sendEvent(name, &commit);
    EXPECT_EQ(name->text(), QStringLiteral("梅干し"));
    EXPECT_EQ(find("txtShYomi_0")->text(), QStringLiteral("うめぼし"));
    // The next conversion adds its reading after the reading's text without its blanks.
    find("txtShYomi_0")->setText(QStringLiteral("うめ "));
    QInputMethodEvent composing2(QStringLiteral("じる"), {});
    QCoreApplication::sendEvent(name, &composing2);
    QInputMethodEvent commit2;
    commit2.setCommitString(QStringLiteral("汁"));
    QCoreApplication::sendEvent(name, &commit2);
    // The reading "うめ " loses its blank before "じる" is added, which gives うめじる and no gap in the
    // middle.
    EXPECT_EQ(find("txtShYomi_0")->text(), QStringLiteral("うめじる"));
    // Emptying the name empties its reading.
    name->clear();
    EXPECT_EQ(find("txtShYomi_0")->text(), QString());
}

TEST_F(FoodCardWindowTest, AReadingIsTypedAsFullWidthHiragana)
{
    struct Case
    {
        const char* typed;
        const char* shown;
    };
    // Katakana of either width turns into hiragana, while Latin letters and digits only become
    // full width.
    const Case cases[] = {{"ｱ", "あ"}, {"a", "ａ"}, {"ウ", "う"}, {"7", "７"}};
    for (const Case& c : cases) {
        QLineEdit* yomi = find("txtShYomi_1");
        yomi->clear();
        yomi->setFocus();
        // A key press carrying the character, as the keyboard delivers it.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                      QString::fromUtf8(c.typed));
        QApplication::sendEvent(yomi, &key);
        EXPECT_EQ(yomi->text(), QString::fromUtf8(c.shown)) << c.typed;
    }
}

TEST_F(FoodCardWindowTest, TheInstalledCollectionsAreTheTablesAndTheFamilysFoods)
{
    auto* box = find<QComboBox>("cboShokuhin");
    ASSERT_EQ(box->count(), 2);
    // The item data holds the collection number: the first entry is the delivered collection 1,
    // the second the family's collection 3.
    EXPECT_EQ(box->itemData(0).toInt(), 1);
    EXPECT_EQ(box->itemData(1).toInt(), 3);
    // A new card takes the family's collection, where save as new is on.
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_TRUE(find<QToolButton>("imgToolIcon_2")->isEnabled());
}

TEST_F(FoodCardWindowTest, ATypedCodeIsCalledUpFromTheCollectionsAboveToo)
{
    // Collection 13 has no entry of its own in the collection box. The code is still found while
    // the box stands on 3.
    addFood(13, "07012", 0, "梅肉");
    type("txtShCd1", QStringLiteral("7"));
    type("txtShCd2", QStringLiteral("12"));
    // Return in the number field is what starts the lookup; typing the code alone loads nothing.
    QTest::keyClick(find("txtShCd2"), Qt::Key_Return);
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("梅肉"));
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(u'|').toStdString();
    // A code stored nowhere leaves an empty card.
    type("txtShCd2", QStringLiteral("13"));
    QTest::keyClick(find("txtShCd2"), Qt::Key_Return);
    EXPECT_EQ(shownMessages.last(), QStringLiteral("該当食品がありません"));
    EXPECT_EQ(find("txtShNm_0")->text(), QString());
}

TEST_F(FoodCardWindowTest, TheMenusRunTheCommandsAndFollowTheirAvailability)
{
    auto* save = card->findChild<QAction*>(QStringLiteral("mnuDataItem_3"));
    auto* overwrite = card->findChild<QAction*>(QStringLiteral("mnuDataItem_4"));
    auto* del = card->findChild<QAction*>(QStringLiteral("mnuDataItem_5"));
    ASSERT_TRUE(save && overwrite && del);
    EXPECT_EQ(save->text(), QStringLiteral("追加保存"));
    EXPECT_TRUE(save->isEnabled());
    // A new card has no stored food behind it, so there is nothing to overwrite or delete until
    // the save below has stored one.
    EXPECT_FALSE(overwrite->isEnabled());
    EXPECT_FALSE(del->isEnabled());
    type("txtShCd1", QStringLiteral("7"));
    type("txtShCd2", QStringLiteral("20"));
    type("txtShNm_0", QStringLiteral("柚子みそ"));
    type("txtShYomi_0", QStringLiteral("ゆずみそ"));
    // The menu entry runs the same save as the tool button, and the other two commands follow at
    // once.
    save->trigger();
    EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShKubun=3 AND ShCd='07020'"),
              QStringLiteral("柚子みそ"));
    EXPECT_TRUE(overwrite->isEnabled());
    EXPECT_TRUE(del->isEnabled());
    // Paging by the menu: the previous food in code order.
    addFood(3, "07010", 0, "柚子");
    // From 07020 the previous food is 07010, which was added only now: paging looks at the
    // database and not at a list made earlier.
    card->findChild<QAction*>(QStringLiteral("mnuPageItem_0"))->trigger();
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子"));
    EXPECT_EQ(card->findChild<QAction*>(QStringLiteral("mnuHelpItem_0"))->text(),
              QStringLiteral("ヘルプ"));
}

TEST_F(FoodCardWindowTest, TheHiddenGridsCarryTheGroupSharesThroughAnOverwrite)
{
    addFood(3, "07012", 0, "梅");
    shoku(QStringLiteral("INSERT INTO S_食品分類 VALUES(3,'07012',0,1,3,1,2,50,1.5)"));
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    auto* shares = find<FlexGrid>("grdBunrui");
    // The grid is out of sight but carries data. An overwrite stores the shares from what was
    // loaded here, so a food whose shares had not been loaded would lose them when some other
    // field is changed.
    EXPECT_FALSE(shares->isVisible());
    EXPECT_EQ(shares->TextMatrix(1, 0), QStringLiteral("第1群 魚・肉・卵・大豆"));
    EXPECT_EQ(shares->TextMatrix(1, 1), QStringLiteral("肉類"));
    EXPECT_EQ(shares->TextMatrix(1, 2), QStringLiteral("50"));
    // The row data holds the code 2 of 肉類, which the overwrite has to store again as
    // ShGunBunruiCd2.
    EXPECT_EQ(shares->RowData(1).toInt(), 2);
    EXPECT_FALSE(find<FlexGrid>("grdAnimal")->isVisible());
    type("txtShBnm", QStringLiteral("自家製"));
    tool(3);
    EXPECT_EQ(value("Shoku.mdb", "ShRate", "S_食品分類", "ShKubun=3 AND ShCd='07012'"),
              QStringLiteral("50"));
    EXPECT_EQ(value("Shoku.mdb", "ShGunBunruiCd2", "S_食品分類", "ShKubun=3 AND ShCd='07012'"),
              QStringLiteral("2"));
}

TEST_F(FoodCardWindowTest, TheInputCheckWantsAReadingWholeSharesAndGramsForEveryUnit)
{
    struct Case
    {
        const char* name;
        const char* reading;  // of the first name
        const char* shares;   // the stored group shares, separated by blanks
        const char* gram;     // of a conversion with a unit; nullptr: grams without a unit
        bool saved;
    };
    // Shares may add up to exactly 100, as 60 and 40 do, while 60 and 40.01 are refused. A unit
    // with 0 grams counts as a unit without grams. Grams without a unit do not stop the save.
    const Case cases[] = {
        {"AllGiven", "うめ", "60 40", "10", true},
        {"NoReading", "", "", "10", false},
        {"ReadingOfBlanks", "  ", "", "10", false},
        {"SharesOver100", "うめ", "60 40.01", "10", false},
        {"UnitWithoutGrams", "うめ", "", "", false},
        {"UnitWithZeroGrams", "うめ", "", "0", false},
        {"GramsWithoutUnit", "うめ", "", nullptr, true},
    };
    addFood(3, "07012", 0, "梅");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own shares and conversion, so those of the case before have to go
        // first.
        for (const char* t : {"S_食品分類", "S_換算値"})
            shoku(QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(t)));
        int no = 0;
        // Each share becomes a row with the next number; an empty text gives no rows, and so a
        // food without shares.
        for (const QString& rate : QString::fromUtf8(c.shares).split(u' ', Qt::SkipEmptyParts))
            shoku(QStringLiteral("INSERT INTO S_食品分類 VALUES(3,'07012',0,%1,3,1,%2,%3,1)")
                      .arg(++no)
                      .arg(no)
                      .arg(rate));
        // In the two cases without a usable gram text a conversion of 5 grams is stored first. The
        // wanted gap is then made on the loaded card, by emptying the cell or taking the unit
        // away.
        shoku(QStringLiteral("INSERT INTO S_換算値 VALUES(3,'07012',0,1,180,%1)")
                  .arg(c.gram && *c.gram ? QString::fromUtf8(c.gram) : QStringLiteral("5")));
        qobject_cast<frmF010*>(card.data())->SubSetShCd(3, QStringLiteral("07012"), 0);
        // A gram cell left empty, or grams on a row whose unit was taken away.
        if (c.gram && !*c.gram) kanzan()->setTextMatrix(1, 1, QString());
        if (!c.gram) kanzan()->setRowData(1, 0);
        find("txtShYomi_0")->setText(QString::fromUtf8(c.reading));
        // The case's name is typed into a stored field, so finding it in the table afterwards
        // tells whether this very save went through.
        type("txtShBnm", QString::fromUtf8(c.name));
        shownMessages.clear();
        tool(3);
        EXPECT_EQ(shownMessages.contains(QStringLiteral("データを正しく入力してください")),
                  !c.saved);
        // Compares two truths: the name is in the table exactly when the case is meant to be
        // saved.
        EXPECT_EQ(value("Shoku.mdb", "ShBnm", "S_食品マスタ", "ShCd='07012'") ==
                      QString::fromUtf8(c.name),
                  c.saved);
    }
}

TEST_F(FoodCardWindowTest, ThePageButtonsHalvesPageByCode)
{
    addFood(3, "07010", 0, "柚子");
    addFood(3, "07020", 0, "柚子みそ");
    const auto button = [this](int i) {
        return find<QToolButton>(QStringLiteral("imgToolIcon_%1").arg(i).toLatin1());
    };
    // Sends a mouse move without pressed buttons at height centre, x pixels from the button's left
    // edge, as the card chooses the half by where the pointer is.
    const auto point = [&](int i, double x) {
        QToolButton* b = button(i);
        const QPointF at(x, b->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, b->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(b, &move);
    };
    EXPECT_TRUE(button(8)->isVisible());
    EXPECT_FALSE(button(9)->isVisible() || button(10)->isVisible());
    EXPECT_FALSE(button(8)->icon().isNull());
    // The strip behind the commands is painted from its drawn pieces.
    EXPECT_FALSE(common::SkinCanvas::layer(find<QWidget>("picTool")).isNull());
    // Button 8 is the page button at rest. Two pixels from its right edge lies in the right half,
    // so button 9, the next food, takes its place.
    point(8, button(8)->width() - 2);
    ASSERT_TRUE(button(9)->isVisible());
    EXPECT_FALSE(button(8)->isVisible());
    // No food has been loaded yet, so the first step forward shows the lowest code, 07010.
    button(9)->click();
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子"));
    button(9)->click();
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子みそ"));
    // Near the left edge of the same place, button 10, the previous food, replaces button 9.
    point(9, 2);
    ASSERT_TRUE(button(10)->isVisible());
    button(10)->click();
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子"));
    // Pointing at another command puts the page button back to rest.
    point(0, 5);
    EXPECT_TRUE(button(8)->isVisible());
    EXPECT_FALSE(button(9)->isVisible() || button(10)->isVisible());
}

// Commands that put another food on show ask before dropping edits, naming the next data.
struct ShowOther
{
    const char* name;
    int icon;
    // The name on the card once the edits have been given up; empty for the command that starts a
    // new card.
    const char* shownAfterYes;
};
class ShowingAnotherFood : public FoodCardWindowTest,
                           public ::testing::WithParamInterface<ShowOther>
{
};

TEST_P(ShowingAnotherFood, AsksFirstAndNoKeepsTheEdits)
{
    addFood(3, "07010", 0, "柚子");
    addFood(3, "07020", 0, "柚子みそ");
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07010")), Q_ARG(int, 0));
    type("txtShBnm", QStringLiteral("手作り"));
    const QString question = QStringLiteral(
        "内容が変更されています。\r\n「登録」または「上書き」を行わずに次のデータを表示すると、"
        "変更した内容が失われます。\r\nよろしいですか？");
    shownMessages.clear();
    answers = {7};
    tool(GetParam().icon);
    // The list must hold this one question and nothing else, so a second question or a further
    // message would fail the test.
    EXPECT_EQ(shownMessages, QStringList{question});
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子"));
    EXPECT_EQ(find("txtShBnm")->text(), QStringLiteral("手作り"));

    shownMessages.clear();
    answers = {6};
    tool(GetParam().icon);
    EXPECT_EQ(shownMessages, QStringList{question});
    EXPECT_EQ(find("txtShNm_0")->text(), QString::fromUtf8(GetParam().shownAfterYes));
    // The typed text must be gone as well: neither an empty card nor the next food has anything in
    // this field.
    EXPECT_TRUE(find("txtShBnm")->text().isEmpty());
}

// The last argument turns each parameter's name into the test's name. GoogleTest accepts only
// letters, digits and underscores there, which is why "NextByCode" has no blanks.
INSTANTIATE_TEST_SUITE_P(Commands, ShowingAnotherFood,
                         ::testing::Values(ShowOther{"New", 1, ""},
                                           ShowOther{"NextByCode", 9, "柚子みそ"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FoodCardWindowTest, PagingByCodeWrapsAtBothEnds)
{
    addFood(3, "07010", 0, "柚子");
    addFood(3, "07020", 0, "柚子みそ");
    // The food is loaded by its code and not picked in the search, so the paging below goes by
    // code and not through a list of results.
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07020")), Q_ARG(int, 0));
    ASSERT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子みそ"));
    tool(9);  // next on the last food
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子"));
    tool(10);  // previous on the first food
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子みそ"));
}

TEST_F(FoodCardWindowTest, TheSearchListPagesWhileHiddenAndIsReadAfreshAfterASave)
{
    for (const auto& [cd, nm, yomi] :
         {std::tuple{"07010", "柚子", "ゆず"}, std::tuple{"07020", "柚子みそ", "ゆずみそ"}})
        addReadFood(cd, nm, yomi);
    // The search is accepted as a child of the card or as a window of its own, because this test
    // is about its list and not about who owns it.
    frmP001* search = card->findChild<frmP001*>();
    if (!search) search = searchOnItsOwn();
    ASSERT_NE(search, nullptr);
    auto* buttons = search->findChild<FlexGrid*>(QStringLiteral("grdButton1"));
    ASSERT_NE(buttons, nullptr);
    bool clicked = false;
    for (int r = 0; r < buttons->Rows() && !clicked; ++r)
        for (int c = 0; c < buttons->Cols() && !clicked; ++c)
            if (buttons->TextMatrix(r, c) == QStringLiteral("ゆ")) {
                clickCell(buttons, r, c);
                clicked = true;
            }
    ASSERT_TRUE(clicked);
    auto* list = search->findChild<FlexGrid*>(QStringLiteral("grdList_0"));
    ASSERT_NE(list, nullptr);
    // Both readings begin with ゆ, so the list holds both foods and paging has one step before it
    // wraps.
    ASSERT_EQ(list->Rows(), 2);
    clickCell(list, 0, 0);
    ASSERT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子"));
    // The search is only hidden: paging still goes through its list, and wraps at its end.
    search->hide();
    tool(9);
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子みそ"));
    tool(9);
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子"));
    // An overwrite may rename the food: the list is emptied, to be searched again.
    type("txtShNm_0", QStringLiteral("ゆず"));
    // The name differs from the stored one, so the overwrite asks its question and gets Yes.
    answers = {6};
    tool(3);
    EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShCd='07010'"), QStringLiteral("ゆず"));
    EXPECT_EQ(list->Rows(), 0);
}

TEST_F(FoodCardWindowTest, TheSearchOpensAloneOnTheFirstButtonsListAndAPickHidesIt)
{
    for (const auto& [cd, nm, yomi] :
         {std::tuple{"04010", "油揚げ", "あぶらあげ"}, std::tuple{"07010", "柚子", "ゆず"}})
        addReadFood(cd, nm, yomi);
    frmP001* search = searchOnItsOwn();
    ASSERT_NE(search, nullptr);
    const auto [buttons, list] = gridsOf(search);
    ASSERT_TRUE(buttons && list);
    // Puts the search on another button than its first, so that its return to あ further down can
    // be seen.
    clickKana(buttons, QStringLiteral("ゆ"));
    ASSERT_EQ(list->Rows(), 1);
    ASSERT_EQ(list->TextMatrix(0, 0).trimmed(), QStringLiteral("柚子"));

    // A pad open beside the card goes when the search comes, and its place is kept.
    clickCell(eiyou(), rowOf(kKcal), 2);
    frmP002* p = pad("sNumpadEiyou");
    ASSERT_NE(p, nullptr);
    ASSERT_FALSE(search->isVisible());
    // Moved away from where it opened, so the pad has a place of its own to be kept when the
    // search replaces it.
    p->move(card->x() + 200, card->y() + 30);
    tool(0);
    EXPECT_FALSE(p->isVisible());
    EXPECT_TRUE(search->isVisible());
    // The fallback of -1 stands for no stored place, so another value shows that the position was
    // written.
    EXPECT_NE(basFrPos::FncGetEnvInt(QStringLiteral("frmF010"), QStringLiteral("NumPadELeft"), -1),
              -1);
    // The search starts again on its first button's list (あ).
    EXPECT_EQ(buttons->Row(), 0);
    EXPECT_EQ(buttons->Col(), 0);
    ASSERT_EQ(list->Rows(), 1);
    EXPECT_EQ(list->TextMatrix(0, 0).trimmed(), QStringLiteral("油揚げ"));

    // A food picked is shown on the card and the search steps aside.
    clickCell(list, 0, 0);
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("油揚げ"));
    EXPECT_FALSE(search->isVisible());

    // A pick without a collection names no food: nothing is asked and the card stays.
    type("txtShBnm", QStringLiteral("手作り"));
    shownMessages.clear();
    // Collection 0 marks the pick as empty even though a valid code comes with it.
    uint8_t none = 0;
    QString code = QStringLiteral("07010");
    int16_t shape = 0;
    emit search->SListClick(none, code, shape);
    // The card holds unsaved text here, so a pick taken as a food would have brought up the
    // question about losing it.
    EXPECT_TRUE(shownMessages.isEmpty());
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("油揚げ"));
    EXPECT_EQ(find("txtShBnm")->text(), QStringLiteral("手作り"));
}

TEST_F(FoodCardWindowTest, PagingWithNowhereToGoAsksNothing)
{
    // No food has been added, so paging finds no target. The typed name would lead to the question
    // about unsaved changes if there were one, and the test shows that the target is sought before
    // the question is asked.
    type("txtShNm_0", QStringLiteral("未保存の食品"));
    shownMessages.clear();
    tool(9);
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(u'|').toStdString();
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("未保存の食品"));
}

TEST_F(FoodCardWindowTest, AShapePickedIsSavedAsAnotherFood)
{
    addFood(3, "07012", 0, "梅");
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    QTest::mouseClick(find("txtForm"), Qt::LeftButton);
    auto* picker = qobject_cast<frmP003*>(card->findChild<QWidget*>(QStringLiteral("frmP003")));
    ASSERT_NE(picker, nullptr);
    // The picker's command 2 adds a shape; the card stores it, and the first one of the family
    // gets 1001. Picking it is a separate step, made by the signal after it.
    emit picker->CmdClick(2, QStringLiteral("わが家の刻み"), 0);
    EXPECT_EQ(value("Shoku.mdb", "ShKeijyoCd", "S_形状", "ShKeijyoNm='わが家の刻み'"),
              QStringLiteral("1001"));
    emit picker->ListClick(QStringLiteral("わが家の刻み"), 1001);
    EXPECT_EQ(find("txtForm")->text(), QStringLiteral("わが家の刻み"));
    // A further shape shares the names of its code, so they cannot be edited while it is on the
    // card.
    EXPECT_FALSE(find("txtShNm_0")->isEnabled());
    // Saved as new, the same code gets a second master row that differs in its shape, so this is
    // no duplicate of 07012 with shape 0.
    tool(2);
    EXPECT_EQ(value("Shoku.mdb", "ShNm1", "S_食品マスタ", "ShKubun=3 AND ShKeijyoCd=1001"),
              QStringLiteral("梅"));
}

TEST_F(FoodCardWindowTest, ClosedThroughItsOwnerAfterDroppedEditsTheCardNamesTheStoredFood)
{
    addFood(3, "07012", 0, "梅");
    auto* w = qobject_cast<frmF010*>(card.data());
    w->SubSetShCd(3, QStringLiteral("07012"), 0);
    QTest::mouseClick(find("txtForm"), Qt::LeftButton);
    auto* picker = qobject_cast<frmP003*>(card->findChild<QWidget*>(QStringLiteral("frmP003")));
    ASSERT_NE(picker, nullptr);
    emit picker->CmdClick(2, QStringLiteral("わが家の刻み"), 0);
    // Picking the shape changes the card without saving it, so card and database now differ in the
    // shape.
    emit picker->ListClick(QStringLiteral("わが家の刻み"), 1001);
    ASSERT_TRUE(w->modified());
    QObject context;
    std::vector<std::tuple<int, int, QString, int>> told;
    // Records each command that the card sends to its owner. The context object ends the
    // connection when it goes out of scope, before the list it would write to.
    QObject::connect(w, &FoodCardWindow::CmdClick, &context,
                     [&told](int cmd, int kubun, const QString& code, int keijyo, const QString&) {
                         told.emplace_back(cmd, kubun, code.trimmed(), keijyo);
                     });
    answers = {6};  // the edits are dropped
    int16_t cancel = -1;
    // Owners close the card through this call, which answers in its argument: 0 lets the close go
    // on and 1 stops it. Starting from -1 shows that the card has really set it.
    w->FrmUnload(cancel);
    EXPECT_EQ(cancel, 0);
    ASSERT_EQ(told.size(), 1u);
    // 7 is the command sent on closing. The shape is 0 and not the picked 1001, because a food
    // with that shape was not stored and the owner could not find it.
    EXPECT_EQ(told[0], std::make_tuple(7, 3, QStringLiteral("07012"), 0));
}

TEST_F(FoodCardWindowTest, TheNamesAreLockedForAFurtherShapeOfACodeOnly)
{
    addFood(3, "07012", 0, "梅");
    addFood(3, "07012", 1001, "梅");
    const auto show = [this](int keijyo) {
        QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                                  Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, keijyo));
    };
    // Counts how many of the six name and reading fields are disabled, so 6 means that all are
    // locked and 0 that none is.
    const auto locked = [this] {
        int closed = 0;
        for (const char* name :
             {"txtShNm_0", "txtShNm_1", "txtShYomi_0", "txtShYomi_1", "txtShSnm", "txtShSnmSub"})
            closed += find(name)->isEnabled() ? 0 : 1;
        return closed;
    };
    show(1001);
    EXPECT_EQ(locked(), 6);
    // This field belongs to the single shape and not to the code, so it stays open.
    EXPECT_TRUE(find("txtShBnm")->isEnabled());
    tool(1);  // 新規 clears the card and opens the names again
    EXPECT_EQ(locked(), 0);
    show(1001);
    EXPECT_EQ(locked(), 6);
    show(0);  // the code's first shape holds the names
    EXPECT_EQ(locked(), 0);
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("梅"));
}

TEST_F(FoodCardWindowTest, TheShapePickersUpkeepFollowsTheShapeOnTheCard)
{
    QTest::mouseClick(find("txtForm"), Qt::LeftButton);
    auto* picker = qobject_cast<frmP003*>(card->findChild<QWidget*>(QStringLiteral("frmP003")));
    ASSERT_NE(picker, nullptr);
    emit picker->CmdClick(2, QStringLiteral("刻み"), 0);
    emit picker->ListClick(QStringLiteral("刻み"), 1001);
    ASSERT_EQ(find("txtForm")->text(), QStringLiteral("刻み"));
    // Command 3 renames shape 1001. The card has that shape on show, so its field must take the
    // new name without another pick.
    emit picker->CmdClick(3, QStringLiteral("細切り"), 1001);
    EXPECT_EQ(find("txtForm")->text(), QStringLiteral("細切り"));
    emit picker->CmdClick(3, QStringLiteral("無名"), 0);  // no entry chosen: nothing happens
    EXPECT_EQ(value("Shoku.mdb", "COUNT(*)", "S_形状", "ShKeijyoNm='無名'"), QStringLiteral("0"));
    // Command 4 deletes the shape. No stored food uses it, so it may go, and the card's field is
    // emptied with it.
    emit picker->CmdClick(4, QStringLiteral("細切り"), 1001);
    EXPECT_EQ(find("txtForm")->text(), QString());
    EXPECT_EQ(value("Shoku.mdb", "COUNT(*)", "S_形状", "ShKeijyoCd=1001"), QStringLiteral("0"));
    // 32767 is the largest 16-bit number, and shape codes are 16-bit, so no higher code can be
    // given to another shape.
    shoku(QStringLiteral("INSERT INTO S_形状 VALUES(32767,'最後')"));
    shownMessages.clear();
    emit picker->CmdClick(2, QStringLiteral("もう一つ"), 0);
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("これ以上追加できません。")});
    EXPECT_EQ(value("Shoku.mdb", "COUNT(*)", "S_形状", "ShKeijyoNm='もう一つ'"),
              QStringLiteral("0"));
}

TEST_F(FoodCardWindowTest, ClosingTellsTheOpenerOnlyOfAFoodTheUserChose)
{
    addFood(3, "07010", 0, "柚子");
    addFood(3, "07020", 0, "柚子みそ");
    struct Told
    {
        int cmd;
        QString code;
    };
    // Opens a second card with 07010 on it, in reference mode for 1 and normal mode for 0. The
    // food is set before the signal is connected, so only what the card sends afterwards is
    // recorded.
    const auto open = [&](int sansyo, std::vector<Told>& told) {
        auto* w = qobject_cast<recipebook::frmF010*>(
            common::WindowRegistry::Create(QStringLiteral("frmF010"), nullptr));
        w->setProSansyo(sansyo);
        w->SubSetShCd(3, QStringLiteral("07010"), 0);
        w->show();
        QObject::connect(w, &FoodCardWindow::CmdClick, w,
                         [&told](int cmd, int, const QString& code, int, const QString&) {
                             told.push_back({cmd, code.trimmed()});
                         });
        return w;
    };
    // Reference mode, paged to the next row's food by the opener: closing names no food.
    std::vector<Told> told;
    // Counts the search windows that are visible on their own. The fixture's card accounts for
    // one, so the count must not change when a card in reference mode opens.
    const auto searches = [] {
        int n = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            n += qobject_cast<frmP001*>(top) && top->isVisible() ? 1 : 0;
        return n;
    };
    const int before = searches();
    EXPECT_EQ(before, 1);  // the fixture's card opened in normal mode, with its search
    auto* ref = open(1, told);
    EXPECT_EQ(searches(), before);  // a card in reference mode opens none
    ref->SubToolClick(9);
    ref->SubSetShCd(3, QStringLiteral("07020"), 0);
    ASSERT_TRUE(ref->close());
    // The opener itself set the second food, so the user has chosen none. The list records any
    // command, so an empty one also says that no close command came without a food.
    EXPECT_TRUE(told.empty());
    delete ref;
    // Edits dropped on closing: the food is not handed on.
    told.clear();
    auto* edited = open(0, told);
    edited->findChild<QLineEdit*>(QStringLiteral("txtShBnm"))->setText(QStringLiteral("銘柄"));
    answers = {6};
    ASSERT_TRUE(edited->close());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].cmd, 7);
    // The close command still comes, so the opener learns that the card is gone, but its empty
    // code names no food.
    EXPECT_TRUE(told[0].code.isEmpty());
    delete edited;
    // Normal mode without edits: the food on the card.
    told.clear();
    auto* normal = open(0, told);
    ASSERT_TRUE(normal->close());
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].code, QStringLiteral("07010"));
    delete normal;
}

TEST_F(FoodCardWindowTest, InReferenceModeAFoodPickedInTheSearchIsHandedOnAtTheClose)
{
    addFood(3, "07010", 0, "柚子");
    addReadFood("07020", "柚子みそ", "ゆずみそ");
    auto* ref =
        qobject_cast<frmF010*>(common::WindowRegistry::Create(QStringLiteral("frmF010"), nullptr));
    ASSERT_NE(ref, nullptr);
    ref->setProSansyo(1);
    // This food comes from the opener. Only the one picked in the search below may be handed on,
    // which is why the two codes differ.
    ref->SubSetShCd(3, QStringLiteral("07010"), 0);
    ref->show();
    std::vector<QString> told;
    QObject::connect(ref, &FoodCardWindow::CmdClick, ref,
                     [&told](int cmd, int, const QString& code, int, const QString&) {
                         if (cmd == 7) told.push_back(code.trimmed());
                     });
    // In reference mode the search comes up only when asked for. It is then a child of this card,
    // so it is looked up there and not among the windows that stand alone.
    ref->SubToolClick(0);
    auto* search = ref->findChild<frmP001*>();
    ASSERT_NE(search, nullptr);
    const auto [buttons, list] = gridsOf(search);
    ASSERT_TRUE(buttons && list);
    clickKana(buttons, QStringLiteral("ゆ"));
    ASSERT_EQ(list->Rows(), 1);
    clickCell(list, 0, 0);
    ASSERT_EQ(ref->findChild<QLineEdit*>(QStringLiteral("txtShNm_0"))->text(),
              QStringLiteral("柚子みそ"));
    ASSERT_TRUE(ref->close());
    // A pick in the search counts as the user's choice, so the close names it even in reference
    // mode, and names it once.
    EXPECT_EQ(told, std::vector<QString>{QStringLiteral("07020")});
    delete ref;
}

TEST_F(FoodCardWindowTest, AutomaticNumberAfter998MeetsTheExisting999)
{
    addFood(3, "07998", 0, "a");
    addFood(3, "07999", 0, "b");
    // The group list comes alone: a pad open beside the card goes.
    clickCell(eiyou(), rowOf(kKcal), 2);
    ASSERT_NE(pad("sNumpadEiyou"), nullptr);
    find<QToolButton>("cmdAutoNumber")->click();
    EXPECT_FALSE(pad("sNumpadEiyou")->isVisible());
    auto* groups = card->findChild<frmP003*>(QStringLiteral("mGunbetu"));
    ASSERT_NE(groups, nullptr);
    EXPECT_TRUE(groups->isVisible());
    // Stands for a click on group 7. The highest number below 999 is 998, so the card offers 999,
    // although that code exists already.
    emit groups->ListClick(QStringLiteral("０７\t果実類"), 7);
    EXPECT_EQ(find("txtShCd1")->text(), QStringLiteral("07"));
    EXPECT_EQ(find("txtShCd2")->text(), QStringLiteral("999"));
    EXPECT_EQ(find<QLabel>("lblGun")->text(), QStringLiteral("果実類"));
    type("txtShNm_0", QStringLiteral("新しい果物"));
    type("txtShYomi_0", QStringLiteral("くだもの"));
    shownMessages.clear();
    tool(2);
    EXPECT_EQ(shownMessages,
              QStringList{QStringLiteral("同じコードのデータがあります。保存処理を中止します。")});
    // The two foods were added with master rows only, so a row in this table could come only from
    // the refused save.
    EXPECT_EQ(count(QStringLiteral("S_食品サブマスタ"), QStringLiteral("ShKubun=3")), 0);
    // The refused save leaves the commands as they were: nothing to overwrite or delete yet.
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_3")->isEnabled());
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_4")->isEnabled());
}

TEST_F(FoodCardWindowTest, FoodInUseIsNotDeleted)
{
    addFood(3, "07012", 0, "梅干し");
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral(
             "INSERT INTO R_料理材料 VALUES(1,1,0,1,3,'07012',0,100,0,10,100,0,'','',0)"));
    // Type 1 is a row that names a food. The test after this one uses type 2, which names a recipe
    // and does not hold the food.
    exec(ryoriFolder(), "Kondt.mdb",
         QStringLiteral("INSERT INTO K_献立材料 (KoZaiType, KoZaiKubun, KoZaiShCd, KoZaiCdSub) "
                        "VALUES(1,3,'07012',0)"));
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    tool(4);
    // One message names both places of use, so the menus are looked at even though the recipes
    // have already turned the delete down.
    EXPECT_TRUE(shownMessages.contains(
        QStringLiteral("この食品は料理と献立に使われています。削除できません。")));
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShKubun=3")), 1);
}

TEST_F(FoodCardWindowTest, ADeletedFoodLeavesAnEmptyCardAndEmptySearchLists)
{
    addReadFood("07012", "梅干し", "うめぼし");
    // A second shape under the same code. Deleting shape 0 must leave it alone.
    addFood(3, "07012", 1001, "梅干し");
    shoku(QStringLiteral("INSERT INTO S_換算値 VALUES(3,'07012',0,1,180,12)"));
    // A recipe row of the menus and another shape in a recipe do not hold the plain food.
    exec(ryoriFolder(), "Kondt.mdb",
         QStringLiteral("INSERT INTO K_献立材料 (KoZaiType, KoZaiKubun, KoZaiShCd, KoZaiCdSub) "
                        "VALUES(2,3,'07012',0)"));
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral(
             "INSERT INTO R_料理材料 VALUES(1,1,0,1,3,'07012',1001,100,0,10,100,0,'','',0)"));
    frmP001* search = searchOnItsOwn();
    ASSERT_NE(search, nullptr);
    const auto [buttons, list] = gridsOf(search);
    ASSERT_TRUE(buttons && list);
    clickKana(buttons, QStringLiteral("う"));
    ASSERT_GE(list->Rows(), 1);
    // Picking the food in the search loads it and leaves it in the list, which has to be emptied
    // after the delete.
    clickCell(list, 0, 0);
    ASSERT_EQ(find("txtShNm_0")->text(), QStringLiteral("梅干し"));
    shownMessages.clear();
    answers = {6};
    tool(4);
    EXPECT_EQ(shownMessages,
              QStringList{QStringLiteral("梅干しを削除します。\r\nよろしいですか？")});
    for (const QString& t : {QStringLiteral("S_食品マスタ"), QStringLiteral("S_換算値")})
        EXPECT_EQ(count(t, QStringLiteral("ShCd='07012' AND ShKeijyoCd=0")), 0) << t.toStdString();
    // The delete goes by collection, code and shape together; by code alone it would have taken
    // this row as well.
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShKeijyoCd=1001")), 1);
    EXPECT_EQ(find("txtShNm_0")->text(), QString());
    EXPECT_EQ(find("txtShCd1")->text(), QString());
    // The commands are back in the state of a new card: only saving as new is offered, as no
    // stored food is behind the card.
    EXPECT_TRUE(find<QToolButton>("imgToolIcon_2")->isEnabled());
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_3")->isEnabled());
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_4")->isEnabled());
    EXPECT_FALSE(qobject_cast<frmF010*>(card.data())->modified());
    // The lists could still name the deleted food, so the search's result list and its name list
    // are both emptied.
    EXPECT_EQ(list->Rows(), 0);
    EXPECT_EQ(search->findChild<QListWidget*>(QStringLiteral("lstname_2"))->count(), 0);
}

TEST_F(FoodCardWindowTest, DeleteActsOnTheFoodLoadedNotOnTheCodeTypedSince)
{
    addFood(3, "07012", 0, "梅干し");
    addFood(3, "07013", 0, "梅酒");
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    // The number is changed on the screen but not looked up, as no Return follows, so the food
    // loaded is still 07012.
    type("txtShCd2", QStringLiteral("13"));
    shownMessages.clear();
    // No answer is waiting in the list, so the fixture says Yes to the question. Both the question
    // and the delete must go by the loaded food; going by the fields would delete 梅酒.
    tool(4);
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_TRUE(shownMessages.last().startsWith(QStringLiteral("梅干しを削除します。")));
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShCd='07012'")), 0);
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShCd='07013'")), 1);
}

TEST_F(FoodCardWindowTest, AUsageCheckThatCannotReadTheMenusRefusesTheDelete)
{
    addFood(3, "07012", 0, "梅干し");
    // Without this table the question whether a menu uses the food cannot be answered. The card
    // must treat that as a reason to refuse and not as "unused".
    exec(ryoriFolder(), "Kondt.mdb", QStringLiteral("DROP TABLE K_献立材料"));
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    shownMessages.clear();
    tool(4);
    EXPECT_EQ(shownMessages,
              QStringList{QStringLiteral(
                  "料理または献立のデータを確認できませんでした。削除できません。")});
    EXPECT_EQ(count(QStringLiteral("S_食品マスタ"), QStringLiteral("ShCd='07012'")), 1);
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("梅干し"));
}

TEST_F(FoodCardWindowTest, AFoodThatCannotBeReadWholeIsReportedAndNotOfferedForOverwrite)
{
    addFood(3, "07012", 0, "梅干し");
    // The master row can still be read, the values cannot. Showing the half-read food would let an
    // overwrite replace what is stored by blanks.
    shoku(QStringLiteral("DROP TABLE S_栄養成分値"));
    shownMessages.clear();
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    EXPECT_EQ(
        shownMessages,
        QStringList{QStringLiteral("食品データを読み込めませんでした。上書き保存はできません。")});
    EXPECT_TRUE(find("txtShNm_0")->text().isEmpty());
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_3")->isEnabled());
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_4")->isEnabled());
}

TEST_F(FoodCardWindowTest, StoredConversionsShowByTheUnitTableAndSurviveAnOverwrite)
{
    addFood(3, "07012", 0, "梅干し");
    // Null unit (left out), unit 0 (the unit 10), whole and decimal grams, 0 grams, and a unit
    // the table does not hold.
    shoku(QStringLiteral("INSERT INTO S_換算値 VALUES(3,'07012',0,1,NULL,50)"));
    shoku(QStringLiteral("INSERT INTO S_換算値 VALUES(3,'07012',0,2,0,5)"));
    shoku(QStringLiteral("INSERT INTO S_換算値 VALUES(3,'07012',0,3,180,12.5)"));
    shoku(QStringLiteral("INSERT INTO S_換算値 VALUES(3,'07012',0,4,30,100)"));
    shoku(QStringLiteral("INSERT INTO S_換算値 VALUES(3,'07012',0,5,9999,20)"));
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    // The expected names are looked up by their codes, so the test does not depend on how units 10
    // and 30 are written in the table.
    int16_t ten = 10, gram = 30;
    QString tenName, gramName;
    ASSERT_EQ(basSetTbl::FncTaniConv(1, ten, tenName), 1);
    ASSERT_EQ(basSetTbl::FncTaniConv(1, gram, gramName), 1);
    struct Row
    {
        QString unit, gram;
        int data;
    };
    // The row with the null unit is left out, so the stored conversions 2 to 5 move up to grid
    // rows 1 to 4. Unit 9999 has no name to show, but its code stays in the row data and its grams
    // are shown.
    const Row rows[] = {{tenName, QStringLiteral("5"), 10},
                        {QStringLiteral("大さじ"), QStringLiteral("12.5"), 180},
                        {gramName, QStringLiteral("100"), 30},
                        {QString(), QStringLiteral("20"), 9999}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Grid row 0 is the head, so the first conversion stands in row 1.
        EXPECT_EQ(kanzan()->TextMatrix(i + 1, 0), rows[i].unit);
        EXPECT_EQ(kanzan()->TextMatrix(i + 1, 1), rows[i].gram);
        EXPECT_EQ(kanzan()->RowData(i + 1).toInt(), rows[i].data);
    }
    // Overwritten, the conversion of unit 0 is kept, as unit 10.
    answers = {6};
    tool(3);
    EXPECT_EQ(count(QStringLiteral("S_換算値"), QStringLiteral("ShKubun=3 AND ShTaniCd=10")), 1);
    EXPECT_EQ(count(QStringLiteral("S_換算値"), QStringLiteral("ShKubun=3 AND ShTaniCd=180")), 1);
}

TEST_F(FoodCardWindowTest, ThePartsOfTheTwoTotalsWriteTheirTotals)
{
    // A card that shows the parts and the totals (value indices 37-39 and 42, 44-46).
    answers = {6};
    card->close();
    // The card makes its rows from the display list when it is created, so the list is extended
    // only after the old card has gone.
    delete card;
    auto& list = ryori().SeibunDispSh;
    // The list holds nutrient numbers, which are one less than the value indices: 36 puts value 37
    // on the card. The search skips the first slot, and a nutrient that is there already is not
    // added twice.
    for (int16_t n : {36, 37, 38, 41, 43, 44, 45})
        if (std::find(list.begin() + 1, list.end(), n) == list.end()) list.push_back(n);
    card = common::WindowRegistry::Create(QStringLiteral("frmF010"), nullptr);
    ASSERT_NE(card, nullptr);
    card->show();
    for (int vi : {37, 38, 39, 42, 44, 45, 46}) ASSERT_GE(rowOf(vi), 0) << vi;
    const auto digits = [](int vi) { return int(ryori().SeibunTbl[size_t(vi - 1)].StKetaNum); };
    // Gives the total as the card is expected to show it, with one decimal or none by the
    // nutrient's own setting. Where no decimals are shown, 1.5 is expected as 2 and 3.5 as 4.
    const auto shown = [&digits](double v, int vi) {
        return QString::number(v, 'f', digits(vi) == 0 ? 0 : 1);
    };
    nutrient(37, QStringLiteral("1.5"));
    EXPECT_EQ(cell(42).toDouble(), shown(1.5, 42).toDouble());
    nutrient(39, QStringLiteral("2"));
    // Value 38 is still empty and adds nothing, so the total is 1.5 + 2 = 3.5.
    EXPECT_EQ(cell(42).toDouble(), shown(3.5, 42).toDouble());
    nutrient(44, QStringLiteral("1"));
    nutrient(45, QStringLiteral("3"));
    // The second total has its own parts: 1 + 3 = 4.
    EXPECT_EQ(cell(46).toDouble(), 4.0);
    // The total itself is entered as it is, and its parts stay.
    nutrient(46, QStringLiteral("9"));
    EXPECT_EQ(cell(46).toDouble(), 9.0);
    EXPECT_EQ(cell(44).toDouble(), 1.0);
    EXPECT_EQ(cell(45).toDouble(), 3.0);
    // A part that shows a notation adds nothing: trace (value index 38) beside 1.5.
    addFood(3, "07012", 0, "梅");
    // Writes all five value rows with zeros, except for a -1 in the eighth cell of row 4. Its
    // index is (4 - 1) * 10 + 8 = 38, so that part shows "Tr".
    for (int item = 1; item <= 5; ++item)
        shoku(QStringLiteral("INSERT INTO S_栄養成分値 VALUES(3,'07012',0,%1,0,0,0,0,0,0,0,%2,0,0)")
                  .arg(item)
                  .arg(item == 4 ? -1 : 0));
    qobject_cast<frmF010*>(card.data())->SubSetShCd(3, QStringLiteral("07012"), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the pads closed
    ASSERT_EQ(cell(38), QStringLiteral("Tr"));
    nutrient(37, QStringLiteral("1.5"));
    // Adding the stored -1 as a number would give 0.5; the mark has to count as nothing and stay
    // on show.
    EXPECT_EQ(cell(42).toDouble(), shown(1.5, 42).toDouble());
    EXPECT_EQ(cell(38), QStringLiteral("Tr"));
}

TEST_F(FoodCardWindowTest, DeliveredFoodIsNotOverwrittenFromAnotherCollection)
{
    addFood(1, "07012", 0, "うめ");
    addFood(3, "07013", 0, "梅酒");
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07013")), Q_ARG(int, 0));
    find<QComboBox>("cboShokuhin")->setCurrentIndex(0);  // the delivered collection 1
    // A collection the family may not change offers neither command.
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_2")->isEnabled());
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_3")->isEnabled());
    // The code on the screen is now that of the delivered food in the delivered collection. The
    // overwrite button is disabled, so the command below does nothing and うめ keeps its name.
    type("txtShCd2", QStringLiteral("12"));
    tool(3);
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
    // The button opens the food of the grid's current row, so the recipe's first ingredient is
    // selected before the click.
    recipe->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdRY"))->setRow(1);
    recipe->findChild<QToolButton*>(QStringLiteral("imgDatButton_0"))->click();
    auto* food = recipe->findChild<frmF010*>(QStringLiteral("frmF010"));
    ASSERT_NE(food, nullptr);
    // The recipe card opens the food card in reference mode, which shows button 11 and hides
    // button 7.
    EXPECT_EQ(food->proSansyo(), 1);
    EXPECT_TRUE(food->findChild<QToolButton*>(QStringLiteral("imgToolIcon_11"))->isVisible());
    EXPECT_FALSE(food->findChild<QToolButton*>(QStringLiteral("imgToolIcon_7"))->isVisible());
    EXPECT_EQ(food->findChild<QLineEdit*>(QStringLiteral("txtShNm_0"))->text(),
              QStringLiteral("梅干し"));
    food->close();
}

TEST_F(FoodCardWindowTest, TheRecipeRowsFollowTheFoodCardOpenedFromTheRecipeCard)
{
    delete card;  // the recipe card opens its own food card
    addFood(3, "07012", 0, "梅干し");
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral(
             "INSERT INTO R_料理マスタ VALUES(101,1,0,'おにぎり','おにぎり','',1,0,0,1,1,1,"
             "0,800,0,20240101)"));
    for (int no : {1, 2})
        exec(ryoriFolder(), "Ryori.mdb",
             QStringLiteral("INSERT INTO R_料理材料 VALUES(101,1,0,%1,3,'07012',0,10,0,10,100,0,"
                            "'','',0)")
                 .arg(no));
    std::unique_ptr<cards::frmC010> recipe(qobject_cast<cards::frmC010*>(
        common::WindowRegistry::Create(QStringLiteral("frmC010"), nullptr)));
    ASSERT_NE(recipe, nullptr);
    recipe->show();
    recipe->SubDispRyCard(101, 1, 0);
    auto* grid = recipe->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdRY"));
    auto* button = recipe->findChild<QToolButton*>(QStringLiteral("imgDatButton_0"));

    // An empty row opens the food card empty.
    grid->setRow(4);
    button->click();
    // The fixture's pointer is set to the recipe's own food card, so that find and tool work on
    // it. When the recipe card deletes its child the QPointer turns null, and TearDown leaves it
    // alone.
    card = recipe->findChild<frmF010*>(QStringLiteral("frmF010"));
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(find("txtShNm_0")->text(), QString());

    // The same card shows the food of the row pointed at; renamed and overwritten there, both
    // rows of that food take the new name and the recipe card counts as unchanged.
    grid->setRow(1);
    button->click();
    // The open card is used again for another row; a second one could hold edits of its own to the
    // same food.
    EXPECT_EQ(recipe->findChildren<frmF010*>(QStringLiteral("frmF010")).size(), 1);
    EXPECT_EQ(find("txtShNm_0")->text(), QStringLiteral("梅干し"));
    type("txtShNm_0", QStringLiteral("小梅干し"));
    answers = {6};
    tool(3);
    // The recipe grid takes the new name at once, without loading the recipe again, in both rows
    // that use the food.
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("小梅干し"));
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("小梅干し"));
    // The new name belongs to the food and not to the recipe, so the recipe card must not ask
    // about saving it.
    EXPECT_EQ(recipe->RyChgFlg(), 0);

    // Closing the recipe card asks the food card about its edits first; No keeps both.
    type("txtShNm_0", QStringLiteral("梅"));
    answers = {7};
    int16_t cancel = 0;
    recipe->FrmUnload(cancel);
    // 1 means that the close was stopped. The food card is asked first, so a No there keeps the
    // recipe card open too.
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(card->isVisible());
    EXPECT_TRUE(recipe->isVisible());

    // A food deleted on the food card leaves its rows naming no food.
    emit qobject_cast<frmF010*>(card.data())
        ->CmdClick(4, 3, QStringLiteral("07012 "), 0, QString());
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("該当食品がありません"));
    EXPECT_FALSE(recipe->ZaiRows()[2].holdsFood());

    // One Yes is for the food card's unsaved name, the other for a question that the recipe card
    // may add.
    answers = {6, 6};
    recipe->FrmUnload(cancel);
    EXPECT_EQ(cancel, 0);
    // The food card may be deleted or only hidden at this point, so both are accepted.
    EXPECT_TRUE(card.isNull() || !card->isVisible());
    EXPECT_FALSE(recipe->isVisible());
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
    // The third tab holds an ordinary food card, so the question about unsaved changes has to work
    // there as it does in a window of its own.
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon_2")),
                      Qt::LeftButton);
    auto* food = qobject_cast<frmF010*>(w->tabWindow(2));
    ASSERT_NE(food, nullptr);
    food->findChild<QLineEdit*>(QStringLiteral("txtShBnm"))->insert(QStringLiteral("手作り"));
    answers = {7};
    shownMessages.clear();
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon_0")),
                      Qt::LeftButton);
    // Answered with No, the switch is given up and the food tab stays in front with its edits.
    EXPECT_EQ(w->NowTab(), 2);
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_TRUE(shownMessages.first().startsWith(QStringLiteral("内容が変更されています。")));
    answers = {6};
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon_0")),
                      Qt::LeftButton);
    EXPECT_EQ(w->NowTab(), 0);
    w->SubFrmUnload(1);
}

TEST_F(FoodCardTest, TheRecipeTabsFoodCardPutsTheMainWindowInReferenceUntilItCloses)
{
    SubRegisterProgramWindows();
    addFood(3, "07012", 0, "梅干し");
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral(
             "INSERT INTO R_料理マスタ VALUES(101,1,0,'おにぎり','おにぎり','',1,0,0,1,1,1,"
             "0,800,0,20240101)"));
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral(
             "INSERT INTO R_料理材料 VALUES(101,1,0,1,3,'07012',0,10,0,10,100,0,'','',0)"));
    clsRyori cls;
    cls.MainShow(QString());
    frmMain* w = cls.mainWindow();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon_1")),
                      Qt::LeftButton);
    auto* recipe = qobject_cast<cards::frmC010*>(w->tabWindow(1));
    ASSERT_NE(recipe, nullptr);
    recipe->SubDispRyCard(101, 1, 0);
    auto* grid = recipe->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdRY"));
    // The recipe has one ingredient, so row 2 is the empty row that the food handed back is meant
    // for.
    grid->setRow(2);
    recipe->findChild<QToolButton*>(QStringLiteral("imgDatButton_0"))->click();
    QPointer<frmF010> food = recipe->findChild<frmF010*>(QStringLiteral("frmF010"));
    ASSERT_NE(food, nullptr);
    // While the food card is open the main window is in reference mode as well; the mode has to be
    // 0 again once the card has gone.
    EXPECT_EQ(w->SansyoMode(), 1);
    // Closed offering a food, the food card puts it into the empty row pointed at.
    emit food->CmdClick(7, 3, QStringLiteral("07012"), 0, QString());
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("梅干し"));
    food->close();
    // Closing only marks the food card for deletion. Running the deferred deletions lets the
    // pointer turn null before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(food.isNull());
    EXPECT_EQ(w->SansyoMode(), 0);
    recipe->SubToolCommand(1);
    w->SubFrmUnload(1);
}

TEST_F(FoodCardWindowTest, AFoodThatIsNotStoredLeavesAnEmptyCardWithoutAWord)
{
    addFood(3, "07010", 0, "柚子");
    auto* w = qobject_cast<frmF010*>(card.data());
    w->SubSetShCd(3, QStringLiteral("07010"), 0);
    ASSERT_EQ(find("txtShNm_0")->text(), QStringLiteral("柚子"));
    shownMessages.clear();
    // The row of a recipe or a menu may name a food deleted since.
    w->SubSetShCd(3, QStringLiteral("07099"), 0);
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(u'|').toStdString();
    EXPECT_EQ(find("txtShNm_0")->text(), QString());
    // Nothing of 柚子 may stay behind: an overwrite offered now would have no stored food to go to.
    EXPECT_FALSE(find<QToolButton>("imgToolIcon_3")->isEnabled());
    EXPECT_FALSE(w->modified());
}

TEST_F(FoodCardWindowTest, AFoodWithoutAYearKeepsNoneThroughAnOverwrite)
{
    addFood(3, "07010", 0, "柚子");
    // Takes the year out of the stored food, as addFood fills in 2000.
    shoku(QStringLiteral("UPDATE S_食品マスタ SET ShYear=NULL WHERE ShCd='07010'"));
    qobject_cast<frmF010*>(card.data())->SubSetShCd(3, QStringLiteral("07010"), 0);
    type("txtShBnm", QStringLiteral("手作り"));
    answers = {6};
    tool(3);
    EXPECT_EQ(value("Shoku.mdb", "ShBnm", "S_食品マスタ", "ShCd='07010'"),
              QStringLiteral("手作り"));
    // The year reads 0 after the overwrite, so the card has not put in a year of its own for the
    // one that was absent.
    EXPECT_EQ(value("Shoku.mdb", "ShYear", "S_食品マスタ", "ShCd='07010'"), QStringLiteral("0"));
}

TEST_F(FoodCardWindowTest, AFoodWithoutStoredValuesShowsNoneAndTheGridsStartAtTheTop)
{
    // Seven conversions grow the conversion grid, scrolled down here before the next food.
    addFood(3, "07012", 0, "梅干し");
    // These rows go straight into the table, so the same unit can be used seven times, which the
    // card itself would refuse.
    for (int i = 1; i <= 7; ++i)
        shoku(QStringLiteral("INSERT INTO S_換算値 VALUES(3,'07012',0,%1,180,%2)").arg(i).arg(i));
    addFood(3, "07013", 0, "梅酢");
    // The first cell of row 1 is the waste rate and the second the energy, so this food has 20 and
    // 30. Only rows 1 and 2 are stored.
    shoku(QStringLiteral("INSERT INTO S_栄養成分値 VALUES(3,'07013',0,1,20,30,0,0,0,0,0,0,0,0)"));
    shoku(QStringLiteral("INSERT INTO S_栄養成分値 VALUES(3,'07013',0,2,0,0,0,0,0,0,0,0,0,0)"));
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    ASSERT_EQ(find("txtShNm_0")->text(), QStringLiteral("梅干し"));
    // The nine rows are the head, the seven conversions and one more.
    EXPECT_EQ(kanzan()->Rows(), 9);
    for (int r = 0; r < eiyou()->Rows(); ++r) EXPECT_EQ(eiyou()->TextMatrix(r, 2), QString()) << r;
    EXPECT_EQ(find("txtWaste")->text(), QString());
    // Both grids are scrolled down so that the next load has something to put back; without this
    // the checks of the top row would prove nothing.
    kanzan()->setTopRow(7);
    eiyou()->setTopRow(eiyou()->Rows() - 1);

    // A food with two value rows: its waste rate, energy, and 0 for the values after them.
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07013")), Q_ARG(int, 0));
    ASSERT_EQ(find("txtShNm_0")->text(), QStringLiteral("梅酢"));
    EXPECT_EQ(find("txtWaste")->text(), QStringLiteral("20"));
    EXPECT_EQ(cell(kWasteRow), QStringLiteral("20"));
    EXPECT_EQ(cell(kKcal), QStringLiteral("30"));
    EXPECT_EQ(eiyou()->TopRow(), 0);
    // The conversion grid has a fixed head, so its first row that scrolls is 1, while the nutrient
    // grid starts at 0.
    EXPECT_EQ(kanzan()->TopRow(), 1);
    // The values of the rows that are not stored must read 0 and not stay empty. Only a food
    // without a single value row shows empty cells.
    for (int r = 0; r < eiyou()->Rows(); ++r)
        EXPECT_FALSE(eiyou()->TextMatrix(r, 2).isEmpty()) << r;

    // Overwritten, the food without values stores its shown (empty) values as zeros.
    QMetaObject::invokeMethod(card, "SubSetShCd", Q_ARG(int, 3),
                              Q_ARG(QString, QStringLiteral("07012")), Q_ARG(int, 0));
    answers = {6};
    tool(3);
    // The brackets are needed because the column name itself contains parentheses. Five matches
    // mean that all five value rows were added, each with 0 in its first cell.
    EXPECT_EQ(count(QStringLiteral("S_栄養成分値"),
                    QStringLiteral("ShKubun=3 AND ShCd='07012' AND [ShSeibun(1)]=0")),
              5)
        << shownMessages.join(u'|').toStdString();
}

}  // namespace
}  // namespace recipebook::foodtest
