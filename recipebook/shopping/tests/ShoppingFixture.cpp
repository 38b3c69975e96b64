/*
 * Writes the test data with plain INSERT statements into the databases of the test folder, so that
 * the code under test reads real tables. Foods go to Shoku.mdb, recipes with their ingredients to
 * Ryori.mdb, menus and goods to Kondt.mdb. The values stand in column order without column names,
 * so each statement has to match its table's layout exactly.
 */
#include "ShoppingFixture.h"

#include <QTableView>
#include <QTest>

#include "common/db/clsDBIO.h"

namespace recipebook::shoppingtest {

void ShoppingTest::SetUp()
{
    RyoriTest::SetUp();
    loadTables();
    addFood(1, QStringLiteral("11220"), QStringLiteral("鶏肉"));
    addFood(1, QStringLiteral("06061"), QStringLiteral("キャベツ"));
    addFood(1, QStringLiteral("12004"), QStringLiteral("卵"));
    // Code 11220 exists in kind 1 and in kind 2 on purpose, so that tests can tell whether foods
    // are kept apart by kind as well as by code.
    addFood(2, QStringLiteral("11220"), QStringLiteral("鶏肉（自分の食品）"));
}

void ShoppingTest::addFood(int kubun, const QString& cd, const QString& name)
{
    exec(ryoriFolder(), "Shoku.mdb",
         QStringLiteral("INSERT INTO S_食品マスタ VALUES(%1,'%2',0,'%3','','','','','','',"
                        "0,0,0,0,0,0,0)")
             .arg(kubun)
             .arg(cd, name));
}

void ShoppingTest::addRecipe(int kubun, int cd, const QString& name, int servings)
{
    exec(ryoriFolder(), "Ryori.mdb",
         QStringLiteral("INSERT INTO R_料理マスタ VALUES(%1,%2,0,'%3','','',%4,0,0,1,1,1,0,0,0,"
                        "20240101)")
             .arg(kubun)
             .arg(cd)
             .arg(name)
             .arg(servings));
}

// Each chained arg() fills the lowest marker still open, so the calls must follow the marker
// numbers and not the parameter list: the display type comes before the unit here.
void ShoppingTest::addIngredient(int kubun, int cd, int no, int zaiKubun, const QString& zaiCd,
                                 float amount, int tani, int dispType)
{
    exec(
        ryoriFolder(), "Ryori.mdb",
        QStringLiteral("INSERT INTO R_料理材料 VALUES(%1,%2,0,%3,%4,'%5',0,%6,%7,%8,100,0,'','',0)")
            .arg(kubun)
            .arg(cd)
            .arg(no)
            .arg(zaiKubun)
            .arg(zaiCd)
            .arg(double(amount))
            .arg(dispType)
            .arg(tani));
}

// The ninth value, 1, marks the row as a food; recipes carry 2 and eating out 3 there. A food is
// named by its text code in the twelfth value, with 0 in the eleventh. Qt reads %10 as marker ten,
// not as %1 followed by a zero.
void ShoppingTest::addMenuFood(int date, int meal, int seq, int kubun, const QString& cd,
                               float amount, int tani, int dispType, int group, int person)
{
    exec(ryoriFolder(), "Kondt.mdb",
         QStringLiteral("INSERT INTO K_献立材料 VALUES(%1,%2,%3,0,0,%4,%5,0,1,%6,0,'%7',0,%8,%9,"
                        "%10,1)")
             .arg(group)
             .arg(meal)
             .arg(person)
             .arg(date)
             .arg(seq)
             .arg(kubun)
             .arg(cd)
             .arg(dispType)
             .arg(double(amount))
             .arg(tani));
}

// A recipe is named by its number in the eleventh value, and the planned servings take the
// fifteenth, where a food row has its amount.
void ShoppingTest::addMenuRecipe(int date, int meal, int seq, int kubun, int cd, float servings)
{
    exec(ryoriFolder(), "Kondt.mdb",
         QStringLiteral("INSERT INTO K_献立材料 VALUES(1,%1,0,0,0,%2,%3,0,2,%4,%5,'',0,0,%6,0,1)")
             .arg(meal)
             .arg(date)
             .arg(seq)
             .arg(kubun)
             .arg(cd)
             .arg(double(servings)));
}

void ShoppingTest::addMenuEatingOut(int date, int meal, int seq, int number)
{
    exec(ryoriFolder(), "Kondt.mdb",
         QStringLiteral("INSERT INTO K_献立材料 VALUES(1,%1,0,0,0,%2,%3,0,3,1,%4,'',0,0,1,0,1)")
             .arg(meal)
             .arg(date)
             .arg(seq)
             .arg(number));
}

// Goes past the goods dialog and its numbering, so a test can start from a chosen number such as
// 32766.
void ShoppingTest::addGoods(int number, const QString& name)
{
    exec(ryoriFolder(), "Kondt.mdb",
         QStringLiteral("INSERT INTO K_日用品 VALUES(%1,'%2')").arg(number).arg(name));
}

int ShoppingTest::goodsCount()
{
    common::clsDBIO db;
    EXPECT_TRUE(db.DbOpen(ryoriFolder(), QStringLiteral("Kondt.mdb")));
    return db.GetRcCount(QStringLiteral("K_日用品"), QString());
}

void ShoppingTest::clickGridCell(QWidget* grid, int row, int col)
{
    auto* view = qobject_cast<QTableView*>(grid);
    // Also stops when the grid was not found, since the cast of a null pointer gives null.
    ASSERT_NE(view, nullptr);
    const QRect rect = view->visualRect(view->model()->index(row, col));
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // view. A row outside the visible part has to be scrolled in by the caller first.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace recipebook::shoppingtest
