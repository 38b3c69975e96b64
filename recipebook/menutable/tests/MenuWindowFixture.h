#pragma once

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <memory>

#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/menutable/frmK010.h"
#include "recipebook/nutrition/tests/NutritionFixture.h"

// The menu table as a person meets it: a family of three (father, mother, son), a food, a
// recipe and the window opened on a fixed day.
namespace recipebook::menutable::test {

class MenuWindowTest : public nutrition::test::NutritionTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    frmK010& open(const QDate& day = QDate(2005, 3, 14));
    // Closes the window as its close box does; false when it stayed open.
    bool closeWindow();

    template <typename T>
    T* find(const QString& name) const
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QString label(const QString& name) const { return find<QLabel>(name)->text(); }
    void click(const QString& name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    static void clickCell(platform::flexgrid::FlexGrid* g, int row, int col);
    // The tab of the member on tab t (1-3), or 全体 (0).
    void tab(int t);
    // Keys on the number pad, then "入力".
    void pad(const QStringList& keys);
    // Picks a line of the unit list by its text.
    void pickUnit(const QString& text);
    void addRecipe(int kubun, int cd, const QString& name, int servings,
                   const QString& yomi = QString());
    void addDish(int kubun, int no, const QString& name, float kcal);

    std::unique_ptr<frmK010> w;
};

}  // namespace recipebook::menutable::test
