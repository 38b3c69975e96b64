/*
 * Gives each test a throwaway daily log installation and lets it query or change the databases by
 * SQL. SetUp resets the program's state, copies the templates into a new data root and points the
 * registry store, the environment and the shared state at it. The family reader and message box
 * answerer it installs capture the running fixture and use its members. TearDown restores the
 * environment, removes the answerer and resets the state again.
 */
#include "dailylog/testsupport/NikkaFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/db/basRegist.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/NikkaTemplates.h"
#include "platform/jet/Jet.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace dailylog::test {
namespace {

// Built on the first call and reused by later tests in the process, which copy from it. The path
// is kept even when building fails, so the failure is reported once and not retried.
QString templateRoot()
{
    static QString root;
    if (root.isEmpty()) {
        root = platform::testing::makeTempFolder(QStringLiteral("nikka-templates"));
        QString error;
        if (!NikkaTemplates::buildNikkaTemplates(root, &error))
            ADD_FAILURE() << "templates: " << error.toStdString();
    }
    return root;
}

// The install folder before the test, put back after it.
QByteArray& installBefore()
{
    static QByteArray value;
    return value;
}

// Takes only the files directly in `from`, not its subfolders. Both paths must end in "/", as the
// file name is simply appended.
void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& f : QDir(from).entryList(QDir::Files)) QFile::copy(from + f, to + f);
}

}  // namespace

void NikkaTest::SetUp()
{
    resetDailyLog();
    m_root = platform::testing::makeTempFolder(QStringLiteral("nikka"));
    ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                              platform::registry::kSuiteKey, "DataPath", m_root));
    copyTree(templateRoot() + NikkaTemplates::kOrbdef, m_root + NikkaTemplates::kOrbdef);
    copyTree(templateRoot() + NikkaTemplates::kComdef, m_root + NikkaTemplates::kComdef);
    QDir().mkpath(m_root + "orb");
    QDir().mkpath(m_root + "com");
    // The test's folder holds the install's own tree of templates too.
    installBefore() = qgetenv("LUMORA6_INSTALL_DIR");
    qputenv("LUMORA6_INSTALL_DIR", m_root.toUtf8());
    nikka().DataRoot = m_root;
    nikka().OrbPath = QStringLiteral("orb/");
    nikka().ComPath = QStringLiteral("com/");
    SubSyncCardFolders();
    // Reads m_family at the time of each call, so setFamily still takes effect after SetUp. An
    // empty family returns 0, which is not the negative result that callers treat as failure.
    nikkaHooks().familyRead = [this](const QString&, QList<KazokuMember>& members) {
        members = m_family;
        return int32_t(m_family.size());
    };
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages.append(r.prompt);
        return int16_t(common::basModalShow::vbOK);
    });
}

void NikkaTest::TearDown()
{
    qputenv("LUMORA6_INSTALL_DIR", installBefore());
    // The answerer holds `this`, so it must go before the fixture is destroyed.
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
    NikkaWindows().setCancelflag(0);
    NikkaDialogs().setCancelflag(0);
    resetDailyLog();
}

void NikkaTest::setFamily(const QList<KazokuMember>& members) { m_family = members; }

int NikkaTest::orbFlag() const
{
    return common::basRegist::FncGetOperateFlg(m_root, QStringLiteral("Orb"));
}

// An invalid QVariant means no row came back, which includes a failed query.
QVariant NikkaTest::scalar(const QString& dbPath, const QString& sql)
{
    const auto r = rows(dbPath, sql);
    return r.isEmpty() || r.first().isEmpty() ? QVariant() : r.first().first();
}

QList<QVariantList> NikkaTest::rows(const QString& dbPath, const QString& sql)
{
    QList<QVariantList> out;
    common::clsDBIO db;
    // Splits the path for DbOpen: "x/orb/SetKenko.mdb" becomes "x/orb/" and "SetKenko.mdb".
    const QFileInfo info(dbPath);
    if (!db.DbOpen(info.path() + "/", info.fileName())) {
        ADD_FAILURE() << "cannot open " << dbPath.toStdString();
        return out;
    }
    platform::jet::Database* jet = db.FncGetDatabase();
    platform::jet::Error error;
    auto rs = jet->openRecordset(sql, &error);
    if (!rs) {
        ADD_FAILURE() << "query failed: " << sql.toStdString();
        return out;
    }
    while (!rs->eof()) {
        QVariantList row;
        for (int i = 0; i < rs->fieldCount(); ++i) row << rs->value(i);
        out << row;
        rs->moveNext();
    }
    db.DbClose();
    return out;
}

void NikkaTest::exec(const QString& dbPath, const QString& sql)
{
    common::clsDBIO db;
    const QFileInfo info(dbPath);
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(db.DbOpenWt(info.path() + "/", info.fileName()));
    ASSERT_TRUE(db.DbExecute(sql)) << db.DBErrMsg().toStdString();
    db.DbClose();
}

QMap<QString, QByteArray> NikkaTest::snapshot(const QString& folder)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        // A file that cannot be opened is left out of the map. Relative keys let snapshots of
        // different folders be compared.
        if (f.open(QIODevice::ReadOnly))
            out.insert(QDir(folder).relativeFilePath(path), f.readAll());
    }
    return out;
}

}  // namespace dailylog::test
