/*
 * Prepares a small household, a food with a unit and a recipe, then drives the menu window with
 * real mouse clicks for the tests built on it. open() must come before the helpers that use w.
 * Each change to the tables goes through exec on the database named in the call.
 */
#include "recipebook/menutable/tests/MenuWindowFixture.h"

#include <QApplication>

#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP002.h"
#include "recipebook/search/frmP003.h"

namespace recipebook::menutable::test {

using platform::flexgrid::FlexGrid;

void MenuWindowTest::SetUp()
{
    NutritionTest::SetUp();
    SubRegisterSharedWindows();
    // Sex flags: 1 female, 2 male.
    addMember(1, QStringLiteral("父"), 19700101, 2, 1);
    addMember(2, QStringLiteral("母"), 19720202, 1, 2);
    addMember(3, QStringLiteral("息子"), 20000303, 2, 3);
    // A food of our own, so that nothing depends on the delivered tables.
    exec(ryoriFolder(), QStringLiteral("Shoku.mdb"),
         QStringLiteral("INSERT INTO S_食品マスタ VALUES(1,'99001',0,'ためしまい','',"
                        "'ためしまい','','','','',0,0,0,0,0,0,0)"));
    exec(ryoriFolder(), QStringLiteral("Shoku.mdb"),
         QStringLiteral("INSERT INTO S_換算値 VALUES(1,'99001',0,1,2,150)"));
    addRecipe(1, 7, QStringLiteral("肉じゃが"), 4, QStringLiteral("にくじゃが"));
}

void MenuWindowTest::TearDown()
{
    if (w) {
        // With unsaved changes the close could save or ask; clearing the flag first lets the
        // window go whatever the test left in it.
        w->day().Modified = false;
        w->close();
        w.reset();
    }
    // The provider is static and would otherwise carry the fixed day into the next test.
    frmK010::SetTodayProvider(nullptr);
    NutritionTest::TearDown();
}

frmK010& MenuWindowTest::open(const QDate& day)
{
    // Set before the window is built, so that its first day is already the fixed one.
    frmK010::SetTodayProvider([day] { return day; });
    w = std::make_unique<frmK010>();
    w->show();
    return *w;
}

bool MenuWindowTest::closeWindow() { return w->close(); }

void MenuWindowTest::clickCell(FlexGrid* g, int row, int col)
{
    // The cell is scrolled into view first, because the click goes to its place in the viewport.
    g->ShowCell(row, col);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                      g->visualRect(g->model()->index(row, col)).center());
}

void MenuWindowTest::tab(int t)
{
    QTest::mouseClick(find<QLabel>(QStringLiteral("lblKonTab_%1").arg(t)), Qt::LeftButton);
}

void MenuWindowTest::pad(const QStringList& keys)
{
    ASSERT_NE(w->numberPad(), nullptr);
    for (const QString& k : keys) w->numberPad()->SubKeyInput(k);
    w->numberPad()->SubKeyInput(QStringLiteral("入力"));
}

void MenuWindowTest::pickUnit(const QString& text)
{
    frmP003* list = w->unitList();
    ASSERT_NE(list, nullptr);
    // Picks by text, so a test does not depend on the order of units; a missing text fails the
    // test.
    for (int r = 0; r < list->rowCount(); ++r)
        if (list->rowText(r) == text) {
            clickCell(list->findChild<FlexGrid*>(QStringLiteral("grdList")), r, 0);
            return;
        }
    ADD_FAILURE() << "no unit " << text.toStdString();
}

void MenuWindowTest::addRecipe(int kubun, int cd, const QString& name, int servings,
                               const QString& yomi)
{
    // Name and reading go into one arg() call, so a percent sign in the name is not taken for the
    // reading's place.
    exec(ryoriFolder(), QStringLiteral("Ryori.mdb"),
         QStringLiteral("INSERT INTO R_料理マスタ VALUES(%1,%2,0,'%3','%4','',%5,0,0,1,1,1,0,800,0,"
                        "20240101)")
             .arg(kubun)
             .arg(cd)
             .arg(name, yomi)
             .arg(servings));
}

void MenuWindowTest::addDish(int kubun, int no, const QString& name, float kcal)
{
    exec(ryoriFolder(), QStringLiteral("Shoku2.mdb"),
         QStringLiteral("INSERT INTO S_外食マスタ VALUES(%1,%2,'%3',%4,10,10,10,100)")
             .arg(kubun)
             .arg(no)
             .arg(name)
             .arg(double(kcal)));
}

}  // namespace recipebook::menutable::test
