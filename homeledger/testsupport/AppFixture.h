#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <vector>

#include "common/db/clsDBIO.h"

// A fresh installation for every test: a data root named in the registry store, the ledger
// templates under its "def/kakdef/", the ledger list, and helpers that add ledgers and rows
// the way the wizard would leave them.
namespace homeledger::apptest {

class AppTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static QString templateRoot();
    // Adds a ledger row and its folder with the master and the yearly database of the year.
    void addLedger(int code, const QString& name, int active = 0, const QString& password = {},
                   int year = 2005);
    // Opens the ledger list, ledger's master and year connections as the start would.
    void openLedger(int code, int year = 2005);
    // Ledger 1 "わが家" opened on its year 2005, which starts on 1 April with cash in hand.
    void openAprilYear2005(int cash);
    static void exec(common::clsDBIO* db, const QString& sql);
    static QVariant scalar(common::clsDBIO* db, const QString& sql);
    QString kakeiIni() const;

    QString m_root;
    std::vector<QString> shownMessages;
};

}  // namespace homeledger::apptest
