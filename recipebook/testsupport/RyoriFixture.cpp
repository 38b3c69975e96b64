/*
 * Builds a throwaway installation for each test and can make commits on one of its databases fail
 * on purpose. The templates are built once and copied for each test, so tests don't share database
 * files. SetUp points the registry at the new root and answers message boxes; loadTables is a
 * separate step for tests that need the code tables, and relies on the root SetUp made. The commit
 * breaker works from outside, through a second process that keeps a read transaction open.
 */
#include "recipebook/testsupport/RyoriFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include "common/db/basRegist.h"
#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "platform/jet/Jet.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/data/basSetTbl.h"

namespace recipebook::ryoritest {

QString RyoriTest::templateRoot()
{
    static QString root;
    if (root.isEmpty()) {
        // Set before the build runs, so a failed build is reported once and not tried again by
        // later tests. ADD_FAILURE is used because ASSERT can't stand in a function that returns a
        // value.
        root = platform::testing::makeTempFolder("ryori-templates");
        QString error;
        if (!RyoriTemplates::buildRecipeTemplates(root, &error))
            ADD_FAILURE() << "templates: " << error.toStdString();
    }
    return root;
}

void RyoriTest::SetUp()
{
    resetRyori();
    m_root = platform::testing::makeTempFolder("ryori");
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "DataPath", m_root));
    const QString tmpl = templateRoot() + RyoriTemplates::kFolder;
    ASSERT_TRUE(QDir().mkpath(m_root + RyoriTemplates::kFolder));
    ASSERT_TRUE(QDir().mkpath(ryoriFolder()));
    for (const QString& f : RyoriTemplates::databaseNames()) {
        ASSERT_TRUE(QFile::copy(tmpl + f, m_root + RyoriTemplates::kFolder + f));
        ASSERT_TRUE(QFile::copy(tmpl + f, ryoriFolder() + f));
        // QFile::copy carries the source's permissions over, so a read-only template would give a
        // database the test can't write.
        QFile(ryoriFolder() + f)
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    }
    // The lambda holds this, so TearDown must take it out before the test object is gone.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        return int16_t(common::basModalShow::vbOK);
    });
}

void RyoriTest::TearDown()
{
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
    common::basModalShow::SubSetModalFlg(0);
    resetRyori();
}

void RyoriTest::loadTables()
{
    ryori().DataRoot = m_root;
    ryori().KankyouIni = ryoriFolder() + QStringLiteral("Rkankyou.ini");
    common::clsDBIO set;
    ASSERT_TRUE(set.DbOpen(ryoriFolder(), QStringLiteral("Set.mdb")));
    basSetTbl::SubLoadKondtSyu(set);
    basSetTbl::SubLoadKensakuKubun(set);
    basSetTbl::SubLoadSeibun(set);
    basSetTbl::SubLoadTyoriTime(set);
    basSetTbl::SubLoadRyoriPicFolder(set);
    basSetTbl::SubLoadKondtPicFolder(set);
    basSetTbl::SubLoadGaisyoku(set);
    set.DbClose();
    common::clsDBIO shoku;
    ASSERT_TRUE(shoku.DbOpen(ryoriFolder(), QStringLiteral("Shoku.mdb")));
    basSetTbl::SubLoadShokuGun(shoku, 3);
    basSetTbl::SubLoadTani(shoku);
    basSetTbl::SubLoadKeijyo(shoku);
    shoku.DbClose();
}

void RyoriTest::exec(const QString& folder, const QString& file, const QString& sql)
{
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpenWt(folder, file)) << db.DBErrMsg().toStdString();
    // A failed ASSERT only leaves exec, not the calling test; a caller that must stop has to check
    // HasFatalFailure.
    ASSERT_TRUE(db.DbExecute(sql)) << db.DBErrMsg().toStdString();
    db.DbClose();
}

int RyoriTest::operateFlag() const
{
    return common::basRegist::FncGetOperateFlg(m_root, QStringLiteral("Ryori"));
}

}  // namespace recipebook::ryoritest

namespace recipebook::ryoritest {

class CommitBreaker::Impl
{
public:
    QProcess reader;
    QString signal;
};

CommitBreaker::CommitBreaker(const QString& folder, const QString& file) : m_impl(new Impl)
{
    // Plain joining, so folder must end with "/".
    const QString path = folder + file;
    m_impl->signal = path + QStringLiteral(".reading");
    // A signal file left by an earlier run would otherwise pass for this reader's.
    QFile::remove(m_impl->signal);
    m_impl->reader.start(QStringLiteral("sqlcipher"), {path});
    QString key = platform::jet::databasePassword();
    // Doubles quotes for the SQL literal, so a'b becomes a''b.
    key.replace(u'\'', QStringLiteral("''"));
    // BEGIN alone locks nothing in SQLite; the SELECT takes the shared lock, which stays until
    // COMMIT. The signal is written by the statement after it, so its text proves that the lock is
    // already held.
    m_impl->reader.write(
        (QStringLiteral("PRAGMA key='") + key +
         QStringLiteral("';\nBEGIN;\nSELECT count(*) FROM sqlite_master;\n.once ") +
         m_impl->signal + QStringLiteral("\nSELECT 'reading';\n"))
            .toUtf8());
    m_impl->reader.waitForBytesWritten(5000);
    // Waits about 10 seconds at most (1000 times 10 ms). The content is checked because the file
    // can exist before its text is in it.
    for (int i = 0; i < 1000 && !m_armed; ++i) {
        QFile f(m_impl->signal);
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("reading"))
            m_armed = true;
        else
            QThread::msleep(10);
    }
    if (!m_armed) ADD_FAILURE() << "no reader holds " << path.toStdString();
}

void CommitBreaker::disarm()
{
    m_armed = false;
    // Makes a second call harmless, as when the destructor follows an explicit disarm().
    if (m_impl->reader.state() == QProcess::NotRunning) return;
    m_impl->reader.write("COMMIT;\n.quit\n");
    m_impl->reader.waitForBytesWritten(5000);
    m_impl->reader.closeWriteChannel();
    // Waits up to 20 seconds for the reader to end by itself, then kills it, which drops its lock
    // too.
    if (!m_impl->reader.waitForFinished(20000)) m_impl->reader.kill();
    QFile::remove(m_impl->signal);
}

CommitBreaker::~CommitBreaker()
{
    disarm();
    delete m_impl;
}

}  // namespace recipebook::ryoritest
