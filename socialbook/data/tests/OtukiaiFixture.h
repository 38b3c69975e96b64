/*
 * Gives each test its own data root, so that tests can change, break or delete files without
 * touching one another. SetUp resets the shared states first, then makes the folder, copies the
 * templates into it and names it in the registry store, the environment and otukiai(); TearDown
 * puts the environment back and resets the states again. exec and scalar reach a database file by
 * path over a connection of their own, apart from the connections kept in the state.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/db/basRegist.h"
#include "common/db/clsDBIO.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/OtukiaiTemplates.h"

// A fresh data root for every test: the social book's templates under "Def/", the data folder
// "orb/" and the common folder "com/", named in the registry store.
namespace socialbook::test {

// Builds the templates on the first call and returns the same folder afterwards, so the cost is
// paid once in a test program. root is set before the build, so a failed build is reported once
// and not tried again.
inline QString templateRoot()
{
    static QString root;
    if (root.isEmpty()) {
        root = platform::testing::makeTempFolder(QStringLiteral("otukiai-templates"));
        QString error;
        if (!OtukiaiTemplates::buildOtukiaiTemplates(root, &error))
            ADD_FAILURE() << "templates: " << error.toStdString();
    }
    return root;
}

class OtukiaiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetOtukiai();
        common::cards::resetCards();
        common::cards::resetCardsData();
        // The folder's path is used with names appended directly, so it has to end with a slash.
        m_root = platform::testing::makeTempFolder(QStringLiteral("otukiai"));
        ASSERT_TRUE(platform::registry::setString(platform::registry::Root::LocalMachine,
                                                  platform::registry::kSuiteKey, "DataPath",
                                                  m_root));
        // Each test works on copies; the shared template folder is read here and not changed.
        for (const QString sub : {QStringLiteral("Def/Orbdef/"), QStringLiteral("Def/Comdef/")}) {
            QDir().mkpath(m_root + sub);
            for (const QString& f : QDir(templateRoot() + sub).entryList(QDir::Files))
                QFile::copy(templateRoot() + sub + f, m_root + sub + f);
        }
        QDir().mkpath(m_root + "orb");
        QDir().mkpath(m_root + "com");
        // The test's folder holds the install's own tree of templates too.
        m_install = qgetenv("LUMORA6_INSTALL_DIR");
        qputenv("LUMORA6_INSTALL_DIR", m_root.toUtf8());
        OtukiaiState& s = otukiai();
        s.DataRoot = m_root;
        s.OrbPath = QStringLiteral("orb/");
        s.ComPath = QStringLiteral("com/");
    }
    void TearDown() override
    {
        qputenv("LUMORA6_INSTALL_DIR", m_install);
        resetOtukiai();
        common::cards::resetCards();
        common::cards::resetCardsData();
    }

    QString dataFolder() const { return m_root + QStringLiteral("orb/"); }
    int orbFlag() const
    {
        return common::basRegist::FncGetOperateFlg(m_root, QStringLiteral("Orb"));
    }
    // An ASSERT inside returns from this helper alone, so the calling test runs on after the
    // failure is recorded. The path is split because DbOpenWt takes the folder, with its slash,
    // and the file name separately.
    static void exec(const QString& path, const QString& sql)
    {
        common::clsDBIO db;
        const QFileInfo info(path);
        ASSERT_TRUE(db.DbOpenWt(info.path() + "/", info.fileName())) << path.toStdString();
        ASSERT_TRUE(db.DbExecute(sql)) << sql.toStdString();
        db.DbClose();
    }
    // Returns the field from the first row. If the file cannot be opened or no row is found, the
    // result is an invalid QVariant, whose toInt() is 0, so a check that expects 0 cannot tell
    // these cases apart.
    static QVariant scalar(const QString& path, const QString& select, const QString& from,
                           const QString& field)
    {
        common::clsDBIO db;
        const QFileInfo info(path);
        if (!db.DbOpen(info.path() + "/", info.fileName())) return QVariant();
        const int16_t h = db.RcOpen(select, from, QString());
        QVariant v;
        if (h > 0) {
            v = db.GetData(h, field, QVariant());
            db.RcClose(h);
        }
        db.DbClose();
        return v;
    }

    QString m_root;
    QByteArray m_install;  // the install folder before the test
};

}  // namespace socialbook::test
