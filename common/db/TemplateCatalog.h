#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The template databases of the data root's "Def/" folders, built from schemas and default
// rows kept in the source, never committed as binary files.
//
// Every subsystem adds its own databases and tables to a catalog, in Jet's DDL and SQL:
//
//     void addLedgerTemplates(common::TemplateCatalog& catalog) {
//         auto& db = catalog.database("Def/KakDef/", "kakeiset.mdb");
//         db.addTable({"口座", "CREATE TABLE 口座 (KouzaCd LONG, KouzaNm TEXT(20), ...)",
//                      {"1,'現金',...", "2,'普通預金',..."}});
//         db.addStatement("CREATE INDEX ...");
//     }
//
// or keeps the same as a script file ("-- " comments, statements ended by ";") and registers
// it with addScriptFile(), or lists the script in CMake with
//     suite_add_db_template(<target-name> FOLDER "Def/KakDef/" FILE kakeiset.mdb
//                           SCRIPTS tables.sql [more.sql])
// (defined in common/db/CMakeLists.txt), which builds the file into
// <build>/data/<FOLDER><FILE> at build time and installs it under
// <datadir>/lumora6/<FOLDER><FILE>, from where the set-up copies it into the data root.
// Tables kept in C++ are built the same way with
//     suite_add_db_catalog(<target-name> FUNCTION homeledger::addLedgerTemplates
//                          LIBS homeledger_lib)
// which runs the function on a catalog at build time and builds every database it adds.
// Tests build a catalog straight into their own temporary data root with buildAll().
//
// A database's tables are created in the order they were added; default rows follow their
// table, and then the extra statements (indexes, saved queries as views). Building writes a
// new file next to the target and renames it into place, so a half-built template never
// replaces a good one.
namespace common {

struct TemplateTable
{
    QString name;       // table name, as the statements use it
    QString createSql;  // "CREATE TABLE name (...)" in Jet DDL
    QStringList rows;   // value lists of default rows, in column order: "1,'現金',0"
};

class TemplateDatabase
{
public:
    TemplateDatabase(QString folder, QString fileName);
    // Adds a table (replacing one of the same name added earlier).
    TemplateDatabase& addTable(const TemplateTable& table);
    // Adds default rows to a table added earlier.
    TemplateDatabase& addRows(const QString& table, const QStringList& rows);
    // A statement run after every table and row: CREATE INDEX, CREATE VIEW (a saved query) …
    TemplateDatabase& addStatement(const QString& jetSql);
    // Statements of a script text: "-- " comment lines; statements end with ";".
    TemplateDatabase& addScript(const QString& script);

    QString folder() const { return m_folder; }      // "Def/KakDef/"
    QString fileName() const { return m_fileName; }  // "kakeiset.mdb"
    QString relativePath() const { return m_folder + m_fileName; }
    const QList<TemplateTable>& tables() const { return m_tables; }
    const QStringList& statements() const { return m_statements; }
    // Every statement in build order.
    QStringList allStatements() const;

    // Builds this database as root + folder + fileName (root ends with "/"), replacing an
    // existing file. false with a Japanese message in error on any failure.
    bool build(const QString& root, QString* error) const;

private:
    QString m_folder;
    QString m_fileName;
    QList<TemplateTable> m_tables;
    QStringList m_statements;
};

class TemplateCatalog
{
public:
    // The database of that place, created empty on first use. Folder and file name are
    // matched without letter case.
    TemplateDatabase& database(const QString& folder, const QString& fileName);
    // Reads a script file into database(folder, fileName); false when it cannot be read.
    bool addScriptFile(const QString& folder, const QString& fileName, const QString& scriptPath);
    const TemplateDatabase* find(const QString& folder, const QString& fileName) const;
    const QList<TemplateDatabase>& databases() const { return m_databases; }

    // Builds every database under root. false at the first failure, with its message; false
    // with the message of fail() when a contributor could not add what it owes.
    bool buildAll(const QString& root, QString* error) const;
    // Marks the catalog as incomplete: buildAll then builds nothing and answers the message.
    void fail(const QString& error) { m_failure = error; }

private:
    QList<TemplateDatabase> m_databases;
    QString m_failure;
};

// Splits a script into statements on ";" outside quotes, dropping "--" comment lines and
// blank statements.
QStringList splitSqlScript(const QString& script);

}  // namespace common
