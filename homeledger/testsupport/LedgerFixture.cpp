/*
 * Gives each test a private ledger on disk and opens it. SetUp copies the built template databases
 * into a new temporary folder, points the global ledger state at that folder and at 2005, and then
 * opens the list, the master and the yearly database. TearDown closes the databases before it
 * resets the state. The static helpers run statements and queries on a connection the test hands
 * in.
 */
#include "homeledger/testsupport/LedgerFixture.h"

#include <QDir>
#include <QFile>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/kakeibo.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

namespace homeledger::ledgertest {

QString LedgerTest::templateRoot()
{
    // Kept for the whole process and set before the build, so a failed build is reported once and
    // not tried again.
    static QString root;
    if (root.isEmpty()) {
        root = platform::testing::makeTempFolder("ledger-templates");
        QString error;
        if (!KakeiTemplates::buildLedgerTemplates(root, &error)) {
            ADD_FAILURE() << "templates: " << error.toStdString();
        }
    }
    return root;
}

void LedgerTest::SetUp()
{
    const QString templates = templateRoot() + KakeiTemplates::kFolder;
    resetKakei();
    m_root = platform::testing::makeTempFolder("ledger");
    kakei().DataRootPath = m_root;
    // The open calls below take no arguments and go by this state, so the paths and year are set
    // first. Folder names end in a slash because file names are appended directly.
    kakei().KakeiFolder = m_root + "kakeibo/kakeibo1/";
    kakei().CurDataYear = 2005;
    ASSERT_TRUE(QDir().mkpath(kakei().KakeiFolder));
    ASSERT_TRUE(QFile::copy(templates + "Kakeibo.mdb", m_root + "kakeibo/Kakeibo.mdb"));
    ASSERT_TRUE(QFile::copy(templates + "kakeiset.mdb", kakei().KakeiFolder + "kakeiset.mdb"));
    ASSERT_TRUE(QFile::copy(templates + "himokdef.mdb", kakei().KakeiFolder + "himokdef.mdb"));
    ASSERT_TRUE(QFile::copy(templates + "kakeidat.mdb", kakei().KakeiFolder + "kakei05.mdb"));
    ASSERT_TRUE(basFileIO::FncOpenKakeibo());
    ASSERT_TRUE(basFileIO::FncOpenKakeiset());
    ASSERT_TRUE(basFileIO::FncOpenKakeiData());
    kakei().JokenOpe = "=";
    kakei().JokenOpe2 = "<>";
}

void LedgerTest::TearDown()
{
    basFileIO::SubDbCloseAll();
    basFileIO::SubCloseHimokdef();
    kakeibo::SubSetClock(nullptr);
    resetKakei();
}

void LedgerTest::exec(common::clsDBIO* db, const QString& sql)
{
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(db->DbExecute(sql)) << sql.toStdString() << "\n" << db->DBErrMsg().toStdString();
}

QVariant LedgerTest::scalar(common::clsDBIO* db, const QString& sql)
{
    platform::jet::Error error;
    auto rs = db->FncGetDatabase()->openRecordset(sql, &error);
    // A refused query gives the same invalid value as one without rows.
    if (!rs || rs->eof()) return {};
    return rs->value(0);
}

SuitouRecord LedgerTest::row(uint8_t type, int32_t item, int32_t date, int32_t price, int32_t seq)
{
    SuitouRecord r;
    r.HmkType = type;
    r.HmkSeqCd = item;
    r.SuitouDate = date;
    r.SuitouSeqNo = seq;
    r.Price = price;
    r.SyuruiFlg = 1;
    r.DispNo = seq;
    return r;
}

}  // namespace homeledger::ledgertest
