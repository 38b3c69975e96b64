#pragma once

#include <QString>

#include "recipebook/testsupport/RyoriFixture.h"

// A recipe-book installation with the code tables loaded and a few foods; tests add the cards
// and menu rows they need.
namespace recipebook::cardtest {

class CardTest : public ryoritest::RyoriTest
{
protected:
    void SetUp() override;

    void addFood(int kubun, const char* cd, int keijyo, const char* name, const char* yomi);
    // A parent card of the collection with a name, a reading and the servings.
    void addCard(int kubun, int cd, int sub, const QString& name, const QString& yomi, int num = 1);
    void addRow(int kubun, int cd, int sub, int no, const char* zaiCd, float bunryo, int tani,
                int keisu = 100, int dispType = 0);
    // A single value of the first row of a query on "Ryori.mdb".
    QString value(const QString& select, const QString& from, const QString& where) const;
    int count(const QString& table, const QString& where) const;
};

}  // namespace recipebook::cardtest
