/*
 * Collects tables, rows and statements in memory and writes them out as database files. Callers
 * fetch a TemplateDatabase from the catalog and fill it through the chained add methods; nothing
 * reaches the disk until buildAll() calls build() on each one. build() runs allStatements()
 * against a working file beside the target and renames it into place at the end. Because extra
 * statements keep the order in which they were added, a script that creates a table must be added
 * before rows for that table.
 */
#include "common/db/TemplateCatalog.h"

#include "platform/dataroot/DataRoot.h"
#include "platform/jet/Jet.h"
#include "platform/jet/JetSql.h"
#include "platform/paths/Paths.h"

namespace common {

TemplateDatabase::TemplateDatabase(QString folder, QString fileName)
    : m_folder(platform::paths::withSlash(platform::paths::fromWindows(folder))),
      m_fileName(std::move(fileName))
{
}

TemplateDatabase& TemplateDatabase::addTable(const TemplateTable& table)
{
    for (auto& t : m_tables) {
        if (t.name.compare(table.name, Qt::CaseInsensitive) == 0) {
            // The new definition takes the old one's place in the build order, and rows added to
            // the old one are dropped with it.
            t = table;
            return *this;
        }
    }
    m_tables.append(table);
    return *this;
}

TemplateDatabase& TemplateDatabase::addRows(const QString& table, const QStringList& rows)
{
    for (auto& t : m_tables) {
        if (t.name.compare(table, Qt::CaseInsensitive) == 0) {
            // These rows join the table's own list, so they are inserted right after its CREATE
            // TABLE, before any extra statement.
            t.rows += rows;
            return *this;
        }
    }
    // Rows of a table created by a script statement: kept as INSERT statements.
    for (const QString& r : rows)
        m_statements << QStringLiteral("INSERT INTO ") + table + QStringLiteral(" VALUES(") + r +
                            u')';
    return *this;
}

TemplateDatabase& TemplateDatabase::addStatement(const QString& jetSql)
{
    m_statements << jetSql;
    return *this;
}

TemplateDatabase& TemplateDatabase::addScript(const QString& script)
{
    m_statements += splitSqlScript(script);
    return *this;
}

// A row "1,'現金',0" of the table 口座 becomes "INSERT INTO 口座 VALUES(1,'現金',0)". The value list goes
// in unchanged, so its text must already be quoted for SQL.
QStringList TemplateDatabase::allStatements() const
{
    QStringList all;
    for (const auto& t : m_tables) {
        all << t.createSql;
        for (const QString& r : t.rows)
            all << QStringLiteral("INSERT INTO ") + t.name + QStringLiteral(" VALUES(") + r + u')';
    }
    return all + m_statements;
}

bool TemplateDatabase::build(const QString& root, QString* error) const
{
    // The workspace and its transaction are shared by the process; building inside a caller's
    // transaction would tie the template's rows to that caller's commit or rollback.
    if (platform::jet::Workspace::instance().inTransaction()) {
        if (error) *error = QStringLiteral("トランザクション中はテンプレートを作成できません");
        return false;
    }
    const QString folder = platform::paths::withSlash(root) + m_folder;
    namespace dr = platform::dataroot;
    // Through the data root's rule wherever the root lies (the build's tree, a test's own
    // folder): a link on the way or at a name is never followed, written through or removed.
    if (!dr::makeFolder(folder)) {
        if (error) *error = QStringLiteral("フォルダを作成できません: ") + folder;
        return false;
    }
    const QString target = platform::paths::resolve(folder + m_fileName);
    const QString work = target + QStringLiteral(".building");
    // A working file or journal left by an interrupted build is cleared first, so the new database
    // does not start from its remains.
    dr::removeFile(work);
    dr::removeFile(work + QStringLiteral("-journal"));
    bool ok = true;
    {
        // The database handle lives only in this block, so it is released before the working file
        // is removed or renamed below.
        platform::jet::Error e;
        auto db = platform::jet::Database::create(work, &e);
        if (!db) {
            if (error) *error = QStringLiteral("テンプレートを作成できません: ") + e.text;
            return false;
        }
        // One transaction: a template of many rows is written once.
        auto& ws = platform::jet::Workspace::instance();
        const bool own = ws.beginTrans(&e);
        for (const QString& sql : allStatements()) {
            int affected = 0;
            if (!db->execute(sql, &e, &affected)) {
                if (error)
                    *error = QStringLiteral("テンプレートの文を実行できません (%1): %2\n%3")
                                 .arg(m_fileName, e.text, sql.left(200));
                // The first failing statement ends the loop; the transaction is then rolled back
                // and the working file removed, and the existing template stays untouched.
                ok = false;
                break;
            }
        }
        // Only a transaction begun here is ended here. A failed commit clears ok as well, and so
        // leads to the rollback.
        if (own) {
            if (ok) ok = ws.commitTrans(&e);
            if (!ok) ws.rollback(&e);
        }
    }
    if (!ok) {
        dr::removeFile(work);
        return false;
    }
    // A journal beside the old template belongs to that file; left there, the engine would take it
    // for the new one's.
    dr::removeFile(target + QStringLiteral("-journal"));
    // The finished file replaces the old one in one rename; anything but a plain file there
    // is kept (and told), and the template is not placed.
    const dr::Kind there = dr::kindOf(target);
    if (there != dr::Kind::Missing && there != dr::Kind::File) {
        dr::refuse(target);
        if (error) *error = QStringLiteral("古いテンプレートを置き換えられません: ") + target;
        dr::removeFile(work);
        return false;
    }
    if (!dr::rename(work, target)) {
        if (error) *error = QStringLiteral("テンプレートを置けません: ") + target;
        dr::removeFile(work);
        return false;
    }
    return true;
}

TemplateDatabase& TemplateCatalog::database(const QString& folder, const QString& fileName)
{
    // Normalised as in the constructor, so a folder given with or without its final slash finds
    // the same entry.
    const QString f = platform::paths::withSlash(platform::paths::fromWindows(folder));
    for (auto& d : m_databases) {
        if (d.folder().compare(f, Qt::CaseInsensitive) == 0 &&
            d.fileName().compare(fileName, Qt::CaseInsensitive) == 0)
            return d;
    }
    m_databases.append(TemplateDatabase(f, fileName));
    // The reference points into the list, and appending another database may move the elements;
    // finish filling one database before asking for the next new one.
    return m_databases.last();
}

bool TemplateCatalog::addScriptFile(const QString& folder, const QString& fileName,
                                    const QString& scriptPath)
{
    QByteArray script;
    // Returning before database() is called keeps an unreadable script from leaving an empty
    // database in the catalog.
    if (!platform::dataroot::readFile(scriptPath, &script, qint64(64) << 20)) return false;
    database(folder, fileName).addScript(QString::fromUtf8(script));
    return true;
}

const TemplateDatabase* TemplateCatalog::find(const QString& folder, const QString& fileName) const
{
    const QString f = platform::paths::withSlash(platform::paths::fromWindows(folder));
    for (const auto& d : m_databases) {
        if (d.folder().compare(f, Qt::CaseInsensitive) == 0 &&
            d.fileName().compare(fileName, Qt::CaseInsensitive) == 0)
            return &d;
    }
    // Unlike database(), a lookup that finds nothing adds nothing.
    return nullptr;
}

bool TemplateCatalog::buildAll(const QString& root, QString* error) const
{
    // Checked before the first build, so an incomplete catalog writes no file at all.
    if (!m_failure.isEmpty()) {
        if (error) *error = m_failure;
        return false;
    }
    // Databases are built one by one in the order they were added; those finished before a failure
    // stay in place.
    for (const auto& d : m_databases)
        if (!d.build(root, error)) return false;
    return true;
}

QStringList splitSqlScript(const QString& script) { return platform::jet::splitStatements(script); }

}  // namespace common
