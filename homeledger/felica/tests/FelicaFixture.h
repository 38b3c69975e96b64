#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <vector>

#include "common/text/basApi.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/felica/FelicaSound.h"
#include "homeledger/felica/basFelicaKakei.h"
#include "homeledger/felica/tests/FelicaBlocks.h"
#include "homeledger/testsupport/LedgerFixture.h"

namespace homeledger::felicatest {

// A ledger of data year 2005 with the FeliCa option on, the template "Felica.mdb" in the data
// root, the reader set to replay a dump the test writes, and no sound.
class FelicaTest : public ledgertest::LedgerTest
{
protected:
    QByteArray m_installBefore;
    void SetUp() override
    {
        LedgerTest::SetUp();
        // The ledger's templates in an install tree of the test's own, since the programs
        // copy them from the install only and some cases take one away.
        const QString folder = m_root + KakeiTemplates::kFolder;
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString built = templateRoot() + KakeiTemplates::kFolder;
        for (const QString& name : QDir(built).entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(built + name, folder + name)) << name.toStdString();
        m_installBefore = qgetenv("LUMORA6_INSTALL_DIR");
        qputenv("LUMORA6_INSTALL_DIR", m_root.toUtf8());
        kakei().KakeiIniPath = m_root + "kakeibo/kakei.ini";
        kakei().FelicaFlg = 1;
        kakei().NendoYear = 2005;
        kakei().NendoFrDate = 20050101;
        kakei().NendoToDate = 20051231;
        FelicaSound::SubSetPlayer([this](const QString& file) { played << file; });
        useDump(QByteArray());
    }
    void TearDown() override
    {
        FelicaSound::SubSetPlayer(nullptr);
        qputenv("LUMORA6_INSTALL_DIR", m_installBefore);
        LedgerTest::TearDown();
    }

    // The card the reader will find next: a dump text (empty: a reader with no card).
    void useDump(const QByteArray& text)
    {
        const QString path = m_root + "card.txt";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        common::basApi::SubWriteIni("ｵﾌﾟｼｮﾝ", "FelicaReader", "replay:" + path,
                                    kakei().KakeiIniPath);
    }
    static QByteArray railDump(const std::vector<Block>& blocks) { return railDumpOf(blocks); }
    static QByteArray emoneyDump(const QString& cardNo, const std::vector<Block>& blocks)
    {
        return emoneyDumpOf(cardNo, blocks);
    }

    // The FeliCa tables and items, as opening the ledger makes them.
    void makeFelica()
    {
        ASSERT_EQ(basFelicaKakei::FncFelicaTableMake(1), QVariant(true));
        ASSERT_EQ(basFelicaKakei::FncFelicaTableMake(2), QVariant(true));
        ASSERT_EQ(basFelicaKakei::FncFelicaHimokuMake(), QVariant(true));
    }
    void addAccount(int code, const QString& name, int kind, const QString& cardNo, int32_t item)
    {
        exec(kakei().DbKakeiset.get(), felicaAccountInsert(code, name, kind, cardNo, item));
    }
    int count(common::clsDBIO* db, const QString& sql) { return scalar(db, sql).toInt(); }

    QStringList played;
};

}  // namespace homeledger::felicatest
