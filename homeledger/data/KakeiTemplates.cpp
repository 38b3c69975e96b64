/*
 * Pairs each ledger database name with an SQL script in the Qt resources and hands the scripts to
 * a TemplateCatalog. buildLedgerTemplates starts from an empty catalog, addLedgerTemplates walks
 * the table and fetches each text through templateScript, and buildAll then does the building
 * under the given root.
 */
#include "homeledger/data/KakeiTemplates.h"

#include <QFile>

#include "common/db/TemplateCatalog.h"

// The scripts live in the library's resources; a static library registers them explicitly.
static void initLedgerTemplateResources() { Q_INIT_RESOURCE(KakeiTemplates); }

namespace homeledger::KakeiTemplates {
namespace {

struct Entry
{
    const char* file;
    const char* script;
};

constexpr Entry kEntries[] = {
    {"Kakeibo.mdb", ":/homeledger/templates/Kakeibo.sql"},
    {"kakeiset.mdb", ":/homeledger/templates/kakeiset.sql"},
    {"himokdef.mdb", ":/homeledger/templates/himokdef.sql"},
    {"kakeidat.mdb", ":/homeledger/templates/kakeidat.sql"},
    {"Felica.mdb", ":/homeledger/templates/Felica.sql"},
};

}  // namespace

QString templateScript(const QString& fileName)
{
    // Must run before the open below, or the ":/" path may not be found. Q_INIT_RESOURCE cannot be
    // used inside a namespace, hence the helper at file scope; repeated calls do no harm.
    initLedgerTemplateResources();
    for (const Entry& e : kEntries) {
        // Letter case is ignored, so "KAKEIBO.MDB" finds the first entry.
        if (fileName.compare(QLatin1String(e.file), Qt::CaseInsensitive) != 0) continue;
        QFile f(QString::fromLatin1(e.script));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return QString::fromUtf8(f.readAll());
    }
    return QString();
}

void addLedgerTemplates(common::TemplateCatalog& catalog)
{
    for (const Entry& e : kEntries) {
        const QString file = QString::fromLatin1(e.file);
        catalog.database(kFolder, file).addScript(templateScript(file));
    }
}

bool buildLedgerTemplates(const QString& root, QString* error)
{
    common::TemplateCatalog catalog;
    addLedgerTemplates(catalog);
    return catalog.buildAll(root, error);
}

}  // namespace homeledger::KakeiTemplates
