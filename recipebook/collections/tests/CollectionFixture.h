/*
 * Base fixture for the collection tests: it fills the recipe folder's databases with a small known
 * stock and offers helpers to add more and to count rows. SetUp runs the base set-up and loads the
 * code tables before it inserts four foods and one recipe. The helpers paste their arguments into
 * SQL text, so names and titles passed to them must not contain a single quote.
 */
#pragma once

#include <QString>

#include "common/db/clsDBIO.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/testsupport/RyoriFixture.h"

namespace recipebook::collectiontest {

// A fresh installation with the code tables loaded and a few foods and recipes to name.
class CollectionTest : public ryoritest::RyoriTest
{
protected:
    void SetUp() override
    {
        RyoriTest::SetUp();
        loadTables();
        addFood("13003", "普通牛乳");
        addFood("12004", "鶏卵 全卵 生");
        addFood("04032", "木綿豆腐");
        addFood("06061", "キャベツ");
        addRecipe(6, 1, "鶏むね肉の香味焼き");
    }
    void addFood(const QString& code, const QString& name)
    {
        exec(ryoriFolder(), "Shoku.mdb",
             QStringLiteral("INSERT INTO S_食品マスタ VALUES(1,'%1',0,'%2','','','','','','',"
                            "2020,20201225,0,0,0,0,0)")
                 .arg(code, name));
    }
    void addRecipe(int kubun, int code, const QString& name)
    {
        exec(ryoriFolder(), "Ryori.mdb",
             QStringLiteral("INSERT INTO R_料理マスタ (RyKubun, RyCd, RyCdSub, RyNm, RyNum) "
                            "VALUES(%1,%2,0,'%3',1)")
                 .arg(kubun)
                 .arg(code)
                 .arg(name));
    }
    // A stored collection's header and its item rows (food rows, 100 g each).
    void addCollection(int kind, int number, const QString& title, const QList<int>& seqs,
                       int meal = 1)
    {
        exec(ryoriFolder(), "Kondt.mdb",
             QStringLiteral("INSERT INTO K_おすすめ献立 VALUES(2,%1,%2,0,0,%3,0,'%4')")
                 .arg(meal)
                 .arg(kind)
                 .arg(number)
                 .arg(title));
        // Odd sequence numbers become food 13003 and even ones 12004, with ten times the sequence
        // number as quantity: sequence 9 stores 90 of 13003, sequence 2 stores 20 of 12004.
        for (int s : seqs)
            exec(ryoriFolder(), "Kondt.mdb",
                 QStringLiteral("INSERT INTO K_献立材料 VALUES(2,%1,%2,0,0,%3,%4,0,1,1,0,'%5',0,0,"
                                "%6,30,0)")
                     .arg(meal)
                     .arg(kind)
                     .arg(number)
                     .arg(s)
                     .arg(s % 2 ? "13003" : "12004")
                     .arg(s * 10));
    }
    int count(const QString& table, const QString& where) const
    {
        common::clsDBIO db;
        // A database that cannot be opened gives -1, so a test expecting 0 rows fails instead of
        // passing by accident.
        if (!db.DbOpen(ryoriFolder(), QStringLiteral("Kondt.mdb"))) return -1;
        const int n = db.GetRcCount(table, where);
        db.DbClose();
        return n;
    }
};

}  // namespace recipebook::collectiontest
