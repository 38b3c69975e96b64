#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "common/db/clsDBIO.h"
#include "homeledger/data/SuitouRecord.h"

namespace homeledger::ledgertest {

// A fresh ledger for every test: the templates are built once per program, then each test
// gets its own data root with the ledger list, ledger 1's master database and the yearly
// database of 2005, all four connections' globals reset and the list and year open.
class LedgerTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder that holds the built templates (data root of the template build).
    static QString templateRoot();

    // Runs one statement on a connection and fails the test when it is refused.
    static void exec(common::clsDBIO* db, const QString& sql);
    // The first column of the first row of a query, or an invalid value.
    static QVariant scalar(common::clsDBIO* db, const QString& sql);

    static SuitouRecord row(uint8_t type, int32_t item, int32_t date, int32_t price,
                            int32_t seq = 1);

    QString m_root;
};

}  // namespace homeledger::ledgertest
