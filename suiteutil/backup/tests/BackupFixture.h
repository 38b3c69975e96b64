#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "common/cards/CardsData.h"
#include "common/db/PasswordHash.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "suiteutil/backup/KakeiBackup.h"
#include "suiteutil/data/UtilityState.h"

// A fresh utility on its own data root, with the item lists of the build tree as its install
// folder, and the ledgers, address books, diaries and health records the tests back up.
namespace suiteutil::backup::testing {

inline QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return f.readAll();
}

inline void putBytes(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

inline void makeDb(const QString& path, const QStringList& statements)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile::remove(path);
    platform::jet::Error e;
    auto db = platform::jet::Database::create(path, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    for (const QString& s : statements)
        ASSERT_TRUE(db->execute(s, &e)) << s.toStdString() << ": " << e.text.toStdString();
}

// Runs Debian's lhasa by its own name (the "lha" alternative may be another archiver); the output
// is kept as bytes (names in it are CP932).
inline QByteArray lha(const QStringList& args, const QString& workDir, int* exitCode)
{
    QProcess p;
    p.setWorkingDirectory(workDir);
    p.start(QStringLiteral("lhasa"), args);
    if (!p.waitForFinished(60000)) return QByteArray("<lha did not finish>");
    *exitCode = p.exitCode();
    return p.readAllStandardOutput() + p.readAllStandardError();
}

inline const QString kLedgerList = QStringLiteral(
    "CREATE TABLE 家計簿設定 (ActiveFlg BYTE, KakeiCd SHORT, KakeiNm TEXT(50), "
    "PasswordFlg BYTE, KakeiPass TEXT(255))");
inline const QString kStartTable = QStringLiteral(
    "CREATE TABLE 開始情報 (DataYear SHORT, StartDate LONG, KikanStartMonth SHORT, "
    "KikanStartDate1 LONG, KikanStartDate2 LONG, KikanStartDate3 LONG, KikanStartDate4 LONG, "
    "KikanStartDate5 LONG, KikanStartDate6 LONG, KikanStartDate7 LONG, KikanStartDate8 LONG, "
    "KikanStartDate9 LONG, KikanStartDate10 LONG, KikanStartDate11 LONG, KikanStartDate12 LONG)");
inline const QString kCashTable =
    QStringLiteral("CREATE TABLE 出納帳 (SuitouDate LONG, Kingaku LONG, Memo TEXT(50))");

class BackupFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetUtility();
        common::cards::resetCardsData();
        m_root = platform::testing::makeTempFolder("backup");
        utility().DataRoot = m_root + "data/";
        utility().AppPath = QStringLiteral(SUITE_BACKUP_INI_DIR "/");
        QDir().mkpath(utility().DataRoot);
        m_out = m_root + "out/";
        QDir().mkpath(m_out);
    }

    QString ledgerRoot() const { return utility().DataRoot + "kakeibo/"; }

    // The ledger list with the given rows (code, name, password or "").
    void makeLedgerList(const QList<std::tuple<int, QString, QString>>& rows, int active = 1)
    {
        QStringList statements{kLedgerList};
        for (const auto& [code, name, password] : rows) {
            const QString stored =
                password.isEmpty() ? QString() : common::PasswordHash::FncHashPassword(password);
            statements << QStringLiteral("INSERT INTO 家計簿設定 VALUES (%1, %2, '%3', %4, '%5')")
                              .arg(code == active ? 1 : 0)
                              .arg(code)
                              .arg(name)
                              .arg(password.isEmpty() ? 0 : 1)
                              .arg(stored);
        }
        makeDb(ledgerRoot() + "kakeibo.mdb", statements);
    }

    // A ledger folder with its master database and one year with rows; startDate 0 leaves the
    // year without its start row.
    void makeLedgerYear(int code, int year, int startDate, int rows = 3)
    {
        const QString folder = ledgerRoot() + QStringLiteral("kakeibo%1/").arg(code);
        makeDb(folder + "kakeiset.mdb",
               {QStringLiteral("CREATE TABLE 費目 (HmkCd LONG, HmkNm TEXT(50))"),
                QStringLiteral("INSERT INTO 費目 VALUES (1, '食費')")});
        QStringList statements{kStartTable, kCashTable};
        if (startDate > 0)
            statements << QStringLiteral(
                              "INSERT INTO 開始情報 (DataYear, StartDate, "
                              "KikanStartMonth) VALUES (%1, %2, %3)")
                              .arg(year)
                              .arg(startDate)
                              .arg((startDate / 100) % 100);
        for (int i = 0; i < rows; ++i)
            statements << QStringLiteral("INSERT INTO 出納帳 VALUES (%1, %2, '買い物%3')")
                              .arg(year * 10000 + 101 + i % 28)
                              .arg(100 * (i + 1))
                              .arg(i);
        makeDb(folder + QStringLiteral("kakei%1.mdb").arg(year % 100, 2, 10, QLatin1Char('0')),
               statements);
    }

    // Message boxes answered with Yes, their texts kept; the name and date question answered
    // as it was asked, the request kept.
    BackupUi ui()
    {
        BackupUi u;
        u.msgBox = [this](const QString& text, int32_t) {
            boxes << text;
            return int16_t(6);
        };
        u.askRecovName = [this](RecovNameRequest& r) { asked << r; };
        return u;
    }

    QString m_root;
    QString m_out;
    QStringList boxes;
    QList<RecovNameRequest> asked;
};

}  // namespace suiteutil::backup::testing
