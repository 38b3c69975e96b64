/*
 * Prepares a ledger with a known accounting year for the environmental tests and offers short
 * helpers to fill it. Settings rows are written directly by SQL, while purchases go through the
 * cash book's own insert.
 */
#pragma once

#include <QFile>
#include <QString>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOSuitou.h"
#include "homeledger/testsupport/LedgerFixture.h"

// A ledger whose accounting year 2005 starts on 1 April (or another day), with the
// environmental masters emptied so that each test says what it holds.
namespace homeledger::ecotest {

class EcoTest : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        // The base goes first, as the lines below use the ledger folder and the settings database.
        LedgerTest::SetUp();
        startOn(4, 1);
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        kakei().KakeiNm = QStringLiteral("我が家");
        exec(set(), "DELETE FROM 環境費目");
        exec(set(), "DELETE FROM 容器包装");
    }
    static void startOn(int month, int day)
    {
        kakei().NendoYear = 2005;
        kakei().NendoStartMonth = int16_t(month);
        kakei().NendoStartDay = int16_t(day);
        // Dates are held as yyyymmdd numbers: 1 April gives 20050000 + 400 + 1 = 20050401.
        kakei().NendoFrDate = 20050000 + month * 100 + day;
        // The last day is one year on less a day, so a start on 1 April 2005 ends at 20060331.
        const QDate last = QDate(2005, month, day).addYears(1).addDays(-1);
        kakei().NendoToDate = last.year() * 10000 + last.month() * 100 + last.day();
        kakei().WorkDate = kakei().NendoFrDate;
    }
    static common::clsDBIO* set() { return kakei().DbKakeiset.get(); }
    static common::clsDBIO* data() { return kakei().DbKakeiData.get(); }
    // Weights are in grams. The two factors go to the big bag's row only; the other rows store 0.
    static void bags(int big, int mdl, int sml, float co2 = 0, float n2 = 0)
    {
        exec(set(), QString("INSERT INTO 環境費目 VALUES(1,1,'生ごみ(大)','',%1,%2,0,0,%3)")
                        .arg(co2)
                        .arg(n2)
                        .arg(big));
        exec(set(),
             QString("INSERT INTO 環境費目 VALUES(1,2,'生ごみ(中)','',0,0,0,0,%1)").arg(mdl));
        exec(set(),
             QString("INSERT INTO 環境費目 VALUES(1,3,'生ごみ(小)','',0,0,0,0,%1)").arg(sml));
    }
    // The recycling kind is empty and the nitrogen factor 0; the code serves as display number
    // too, which is why %1 appears twice.
    static void pack(int code, const QString& name, const QString& unit, float co2)
    {
        exec(set(), QString("INSERT INTO 容器包装 VALUES(%1,'%2','%3','',%4,0,%1)")
                        .arg(code)
                        .arg(name, unit)
                        .arg(co2));
    }
    static void purchase(int32_t date, int32_t item, int32_t qty, int32_t price, int16_t packCd = 0,
                         int32_t packs = 0, int32_t seq = 1)
    {
        SuitouRecord r = row(1, item, date, price, seq);
        r.HmkBunryo = qty;
        r.PackCd = packCd;
        r.PackBunryo = packs;
        kakei().SuitouRec = r;
        // A failed insert marks the test as failed but leaves only this helper, so the test itself
        // runs on.
        ASSERT_TRUE(basIOSuitou::FncSuitouInsert()) << data()->DBErrMsg().toStdString();
    }
    // The yearly database of 2004 beside the open one, filled by fill on its own connection.
    void previousYear(const std::function<void(common::clsDBIO&)>& fill)
    {
        const QString file = kakei().KakeiFolder + "kakei04.mdb";
        ASSERT_TRUE(QFile::copy(templateRoot() + KakeiTemplates::kFolder + "kakeidat.mdb", file));
        // The copy takes over the template's permissions, which may be read-only, so writing is
        // allowed before it is opened.
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        common::clsDBIO db;
        ASSERT_TRUE(db.DbOpenWt(kakei().KakeiFolder, "kakei04.mdb"));
        fill(db);
        db.DbClose();
    }
};

}  // namespace homeledger::ecotest
