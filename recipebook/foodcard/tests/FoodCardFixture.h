#pragma once

#include <QList>
#include <QString>

#include "common/db/clsDBIO.h"
#include "recipebook/testsupport/RyoriFixture.h"

// An installation with the code tables loaded, the delivered collection 1 (not to be changed)
// and the family's collection 3; boxes are answered from `answers` (Yes when it is empty).
namespace recipebook::foodtest {

class FoodCardTest : public ryoritest::RyoriTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    void addFood(int kubun, const char* cd, int keijyo, const char* name);
    void shoku(const QString& sql) { exec(ryoriFolder(), "Shoku.mdb", sql); }
    QString value(const QString& file, const QString& select, const QString& from,
                  const QString& where) const;
    int count(const QString& table, const QString& where) const;

    common::clsDBIO db;  // writable "Shoku.mdb" for the store tests
    QList<int> answers;
};

}  // namespace recipebook::foodtest
