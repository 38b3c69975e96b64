/*
 * Builds a temporary folder tree with ledger databases copied from templates, points the diagnosis
 * at it and offers helpers that insert rows. SetUp leaves the ledger list without added rows, so a
 * test calls addLedger and addYear first, then passes the path addYear returns to the item, budget
 * and expense helpers. The ledger state and the diagnosis state are shared by the whole process,
 * so both are reset before and after each test. Folder strings are joined without a separator and
 * therefore have to end with "/".
 */
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>

#include "common/db/clsDBIO.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "panelctl/ledger/SindanState.h"
#include "panelctl/ledger/basSindan.h"
#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"

// A fresh data root for every test: the ledger list, ledger 1's master database, the panel's
// folder, and yearly databases the test adds; the clock set by the test.
namespace panelctl::ledger::test {

class LedgerCtlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        homeledger::resetKakei();
        resetSindan();
        m_root = platform::testing::makeTempFolder("ledgerctl");
        // Only the folder of ledger 1 is prepared, so yearly databases from addYear belong to code
        // 1 whatever code addLedger is given.
        m_folder = m_root + QStringLiteral("kakeibo/kakeibo1/");
        ASSERT_TRUE(QDir().mkpath(m_folder));
        // The diagnosis writes "Osirase.ini" here, and osirase() reads it back.
        ASSERT_TRUE(QDir().mkpath(m_root + QStringLiteral("Panel")));
        ASSERT_TRUE(QFile::copy(templates() + "Kakeibo.mdb", m_root + "kakeibo/Kakeibo.mdb"));
        ASSERT_TRUE(QFile::copy(templates() + "kakeiset.mdb", m_folder + "kakeiset.mdb"));
        basSindan::SubSetFolders(m_root + QStringLiteral("app/"), m_root);
    }
    void TearDown() override
    {
        // Comes before the resets, while the shared state still holds the database handles.
        basSindan::SubCloseAll();
        homeledger::resetKakei();
        resetSindan();
    }

    static QString templates()
    {
        // Static, so the templates are built once per process and every later test just copies the
        // files.
        static QString root;
        if (root.isEmpty()) {
            root = platform::testing::makeTempFolder("ledgerctl-templates");
            QString error;
            if (!homeledger::KakeiTemplates::buildLedgerTemplates(root, &error))
                ADD_FAILURE() << error.toStdString();
        }
        return root + homeledger::KakeiTemplates::kFolder;
    }

    static void exec(const QString& path, const QString& sql)
    {
        // Opens and closes the file for each statement, so no writing connection is left when the
        // control opens it read-only. A failed open leaves only this helper; the calling test goes
        // on.
        common::clsDBIO db;
        const int slash = path.lastIndexOf(u'/');
        ASSERT_TRUE(db.DbOpenWt(path.left(slash + 1), path.mid(slash + 1))) << path.toStdString();
        EXPECT_TRUE(db.DbExecute(sql)) << sql.toStdString() << db.DBErrMsg().toStdString();
        db.DbClose();
    }

    void setToday(const QDate& d)
    {
        // The date is captured by value, so the clock stays valid after the caller's temporary is
        // gone.
        sindan().clock = [d] { return d; };
    }
    void addLedger(int code, int active, int password = 0)
    {
        exec(m_root + "kakeibo/Kakeibo.mdb",
             QStringLiteral("INSERT INTO 家計簿設定 VALUES(%1,%2,'家計簿%2',%3,'')")
                 .arg(active)
                 .arg(code)
                 .arg(password));
    }
    // A yearly database whose accounting year starts on startYmd, months by calendar month.
    QString addYear(int year, int startYmd, const QString& name = QString())
    {
        const QString file =
            m_folder + (name.isEmpty()
                            ? QStringLiteral("kakei%1.mdb").arg(year % 100, 2, 10, QChar(u'0'))
                            : name);
        EXPECT_TRUE(QFile::copy(templates() + "kakeidat.mdb", file));
        exec(file, QStringLiteral("INSERT INTO 開始情報 VALUES(%1,%2,%3,0,0,0,0,0,0,0,0,0,0,0,0)")
                       .arg(year)
                       .arg(startYmd)
                       .arg((startYmd / 100) % 100));
        return file;
    }
    static void addExpense(const QString& year, int item, int date, int price, int credit = 0,
                           int org = 0)
    {
        // Credit is the third marker and price the fourth, the reverse of the parameter order.
        exec(year, QStringLiteral("INSERT INTO 出納帳 VALUES(1,%1,%2,%3,0,1,0,'',%4,0,0,0,0,0,'',1,"
                                  "%5,0,1)")
                       .arg(item)
                       .arg(date)
                       .arg(credit)
                       .arg(price)
                       .arg(org));
    }
    // The cash book's query joins the item table of the year.
    static void addItem(const QString& year, int item)
    {
        exec(year, QStringLiteral("INSERT INTO QuerySuitou VALUES(1,%1,%1,0)").arg(item));
    }
    static void addBudget(const QString& year, int month, int item, int price)
    {
        // The second column is fixed at 1, so addBudget(year, 4, 1, 100000) inserts
        // VALUES(4,1,1,100000).
        exec(year,
             QStringLiteral("INSERT INTO 予算 VALUES(%1,1,%2,%3)").arg(month).arg(item).arg(price));
    }
    QString osirase(const char* key) const
    {
        // "(none)" is the fallback for a missing key, so a status that was not written cannot pass
        // for a real one.
        return platform::ini::getString(m_root + QStringLiteral("Panel/Osirase.ini"),
                                        QStringLiteral("RedidaveDero"), QLatin1String(key),
                                        QStringLiteral("(none)"));
    }

    QString m_root;
    QString m_folder;
};

}  // namespace panelctl::ledger::test
