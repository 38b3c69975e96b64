/*
 * Gives each test a temporary data root filled from templates that are built once, and reads the
 * databases back for its checks. SetUp points both the card services' DataPath and
 * LUMORA6_INSTALL_DIR at that root, and TearDown puts the variable back. Both reset the
 * organizer's data state, so no test starts from the records of the one before.
 */
#include "organizer/testsupport/OrbDataFixture.h"

#include <QDir>
#include <QFile>

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "organizer/data/OrbTemplates.h"
#include "organizer/data/SeiriState.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

namespace organizer::orbtest {

QString OrbDataTest::templateRoot()
{
    // Built at the first call and kept for the whole run. A failed build is reported in the test
    // that asked first; later tests get the same folder without a second report.
    static const QString root = [] {
        const QString r = platform::testing::makeTempFolder(QStringLiteral("orbtemplates"));
        QString error;
        if (!OrbTemplates::buildOrbTemplates(r, &error))
            ADD_FAILURE() << "templates: " << error.toStdString();
        return r;
    }();
    return root;
}

void OrbDataTest::SetUp()
{
    resetSeiriData();
    // No box key of an earlier test stays given.
    platform::jet::ownkey::forgetKey();
    m_root = platform::testing::makeTempFolder();
    const QString from = templateRoot() + OrbTemplates::kFolder;
    const QString to = m_root + OrbTemplates::kFolder;
    QDir().mkpath(to);
    QDir().mkpath(orbFolder());
    for (const QString& f : QDir(from).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(from + f, to + f)) << f.toStdString();
    common::cards::cards().DataPath = m_root;
    // Has to be saved before the next line overwrites it, as TearDown restores the variable from
    // here.
    m_install = qgetenv("LUMORA6_INSTALL_DIR");
    qputenv("LUMORA6_INSTALL_DIR", m_root.toUtf8());
}

void OrbDataTest::TearDown()
{
    resetSeiriData();
    qputenv("LUMORA6_INSTALL_DIR", m_install);
}

QVariant OrbDataTest::scalar(const QString& file, const QString& sql) const
{
    const QStringList r = rows(file, sql);
    if (r.isEmpty()) return {};
    // The row is cut at its first "|", so "12|abc" gives "12". The result is a text even for a
    // number column, and a value that itself holds a "|" would come back shortened.
    return r.first().section(u'|', 0, 0);
}

QStringList OrbDataTest::rows(const QString& file, const QString& sql) const
{
    platform::jet::Error e;
    // A file that does not open, or a query that fails, marks the test as failed and returns an
    // empty list. An empty list without such a failure means the query found no row.
    auto db = platform::jet::Database::open(orbFolder() + file, true, &e);
    if (!db) {
        ADD_FAILURE() << "cannot open " << file.toStdString() << ": " << e.text.toStdString();
        return {};
    }
    QStringList out;
    auto rs = db->openRecordset(sql, &e);
    if (!rs) {
        ADD_FAILURE() << sql.toStdString() << ": " << e.text.toStdString();
        return {};
    }
    while (!rs->eof()) {
        QStringList cells;
        for (int i = 0; i < rs->fieldCount(); ++i) cells << rs->value(i).toString();
        out << cells.join(u'|');
        rs->moveNext();
    }
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace organizer::orbtest
