/*
 * Builds a throwaway installation on disk for each test and points the process-wide state at it:
 * the registry's data path, the install folder variable, the kakei() globals, the clock and the
 * message box answerer. SetUp copies templates that are generated once per process, and TearDown
 * undoes the process-wide settings so that the next test does not inherit them. The ledger helpers
 * build on that state: addLedger lays down files and a list row, openLedger sets folder and year
 * and opens the connections, and exec and scalar then work on those connections.
 */
#include "homeledger/testsupport/AppFixture.h"

#include <QDir>
#include <QFile>

#include "common/ui/basModalShow.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/basMain.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOKankyou.h"
#include "homeledger/data/kakeibo.h"
#include "platform/jet/Jet.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace {
// The install folder before the test, put back after it.
QByteArray& installBefore()
{
    // Held outside the fixture object because SetUp and TearDown both reach it through this
    // function.
    static QByteArray value;
    return value;
}
}  // namespace
namespace homeledger::apptest {

QString AppTest::templateRoot()
{
    // The first test that asks pays for building the templates. Later ones get the same folder, so
    // tests must copy from it and not write into it.
    static QString root;
    if (root.isEmpty()) {
        root = platform::testing::makeTempFolder("app-templates");
        QString error;
        if (!KakeiTemplates::buildLedgerTemplates(root, &error)) {
            ADD_FAILURE() << "templates: " << error.toStdString();
        }
    }
    return root;
}

void AppTest::SetUp()
{
    resetKakei();
    m_root = platform::testing::makeTempFolder("app");
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "DataPath", m_root));
    const QString tmpl = templateRoot() + KakeiTemplates::kFolder;
    ASSERT_TRUE(QDir().mkpath(m_root + "def/kakdef"));
    for (const QString& f : QDir(tmpl).entryList(QDir::Files)) {
        ASSERT_TRUE(QFile::copy(tmpl + f, m_root + "def/kakdef/" + f));
    }
    ASSERT_TRUE(QDir().mkpath(m_root + "kakeibo"));
    ASSERT_TRUE(QFile::copy(tmpl + "Kakeibo.mdb", m_root + "kakeibo/Kakeibo.mdb"));
    // The test's folder holds the install's own tree of templates too ("def/kakdef/").
    installBefore() = qgetenv("LUMORA6_INSTALL_DIR");
    // The old value has to be read before this line, otherwise TearDown would put the test's own
    // folder back.
    qputenv("LUMORA6_INSTALL_DIR", m_root.toUtf8());
    kakei().DataRootPath = m_root;
    kakei().KakeiSubDir = kakei().KakeiPath = "kakeibo/";
    kakei().KakeiIniPath = m_root + "kakeibo/kakei.ini";
    // Today is fixed at 15 June 2005, which lies inside the default ledger year 2005, so results
    // do not depend on the day the tests run.
    kakeibo::SubSetClock([] { return QDate(2005, 6, 15); });
    // No real box may wait for a user: every message is answered OK and kept.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages.push_back(r.prompt);
        return int16_t(common::basModalShow::vbOK);
    });
    // Every test is a new installation started by a new process.
    basMain::SubResetStartCheck();
}

void AppTest::TearDown()
{
    qputenv("LUMORA6_INSTALL_DIR", installBefore());
    // The answerer captures this fixture, so it must be gone before the object is destroyed.
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
    basFileIO::SubDbCloseAll();
    basFileIO::SubCloseHimokdef();
    kakeibo::SubSetClock(nullptr);
    TabForms().setCancelflag(0);
    resetKakei();
}

QString AppTest::kakeiIni() const { return m_root + "kakeibo/kakei.ini"; }

void AppTest::addLedger(int code, const QString& name, int active, const QString& password,
                        int year)
{
    const QString tmpl = templateRoot() + KakeiTemplates::kFolder;
    const QString folder = m_root + "kakeibo/kakeibo" + QString::number(code) + "/";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(tmpl + "kakeiset.mdb", folder + "kakeiset.mdb"));
    ASSERT_TRUE(QFile::copy(tmpl + "himokdef.mdb", folder + "himokdef.mdb"));
    ASSERT_TRUE(QFile::copy(tmpl + "kakeidat.mdb", folder + basFileIO::FncKakeiDataFileName(year)));
    // FncKankyouInsert needs the ledger list open. It is opened here for the insert and closed
    // again if it was closed before, so the caller finds it as it was.
    const bool wasOpen = bool(kakei().DbKakeibo);
    ASSERT_TRUE(basFileIO::FncOpenKakeibo());
    // The insert takes its row from this global record, not from arguments. The fourth field is 1
    // when a password is given and 0 when it is empty.
    kakei().KankyouRec = KankyouRecord{uint8_t(active), int16_t(code), name,
                                       uint8_t(password.isEmpty() ? 0 : 1), password};
    ASSERT_TRUE(basIOKankyou::FncKankyouInsert());
    if (!wasOpen) basFileIO::SubCloseKakeibo();
    QFile nendo(folder + "nendo.ini");
    ASSERT_TRUE(nendo.open(QIODevice::WriteOnly));
    nendo.write(QStringLiteral("[年度]\r\n年度=%1\r\n").arg(year).toUtf8());
}

void AppTest::openLedger(int code, int year)
{
    // The open functions take no arguments, so folder and year have to be set first.
    kakei().KakeiFolder = m_root + "kakeibo/kakeibo" + QString::number(code) + "/";
    kakei().CurDataYear = int16_t(year);
    ASSERT_TRUE(basFileIO::FncOpenKakeibo());
    ASSERT_TRUE(basFileIO::FncOpenKakeiset());
    ASSERT_TRUE(basFileIO::FncOpenKakeiData());
}

void AppTest::openAprilYear2005(int cash)
{
    addLedger(1, QStringLiteral("わが家"), 1, {}, 2005);
    openLedger(1, 2005);
    // After the year, the start date and the start month 4 come twelve period starts, from
    // 20050401 to 20060301.
    exec(kakei().DbKakeiData.get(),
         "INSERT INTO 開始情報 VALUES (2005, 20050401, 4, 20050401, 20050501, "
         "20050601, 20050701, 20050801, 20050901, 20051001, 20051101, "
         "20051201, 20060101, 20060201, 20060301)");
    // Account 0 stands for the cash in hand.
    exec(kakei().DbKakeiData.get(), QStringLiteral("INSERT INTO 残高 VALUES (0, %1)").arg(cash));
    // The two rows went in through plain SQL, so the globals learn of them by these loads.
    kakeibo::SubLoadStartInfo();
    kakeibo::SubLoadCashZan();
}

void AppTest::exec(common::clsDBIO* db, const QString& sql)
{
    // A fatal assertion leaves this function but not the test that called it.
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(db->DbExecute(sql)) << sql.toStdString() << "\n" << db->DBErrMsg().toStdString();
}

QVariant AppTest::scalar(common::clsDBIO* db, const QString& sql)
{
    // A failed query and an empty result both give an invalid QVariant, whose toInt() is 0; a test
    // expecting 0 cannot tell them apart. The connection must be open, as db is not checked.
    platform::jet::Error error;
    auto rs = db->FncGetDatabase()->openRecordset(sql, &error);
    if (!rs || rs->eof()) return {};
    return rs->value(0);
}

}  // namespace homeledger::apptest
