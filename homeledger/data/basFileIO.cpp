/*
 * Finds, opens, closes and copies the ledger's database files and works out new codes from their
 * tables. The four connections live in the shared kakei() state, and a non-null pointer there is
 * the only sign that a database is open. Openers take folder and data year from that state at the
 * moment of opening, so it must be set first. The code helpers run short queries on one of these
 * connections and close the handle themselves.
 */
#include "homeledger/data/basFileIO.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "platform/dataroot/DataRoot.h"
#include "platform/paths/DataRights.h"
#include "platform/paths/Paths.h"

namespace homeledger {

namespace basFileIO {
namespace {

// Creates the connection object only when none is there. On failure the object is dropped again,
// since a pointer left behind would make the next call report an open database.
bool openInto(std::unique_ptr<common::clsDBIO>& connection, const QString& folder,
              const QString& file)
{
    if (connection) return true;
    connection = std::make_unique<common::clsDBIO>();
    if (!connection->DbOpenWt(folder, file)) {
        connection.reset();
        return false;
    }
    return true;
}

void closeOf(std::unique_ptr<common::clsDBIO>& connection)
{
    if (!connection) return;
    // Closed while the object still exists; resetting the pointer is what lets openInto open
    // again.
    connection->DbClose();
    connection.reset();
}

}  // namespace

QString FncKakeiDataFileName(int year)
{
    return QStringLiteral("kakei") + QString::number(year).right(2) + QStringLiteral(".mdb");
}

int16_t FncYearOfDigits(const QString& twoDigits)
{
    // QChar::isDigit also accepts digits of other scripts, such as full-width ones; the comparison
    // with '9' narrows the test to ASCII.
    if (twoDigits.size() != 2 || !twoDigits[0].isDigit() || !twoDigits[1].isDigit() ||
        twoDigits[0].unicode() > '9' || twoDigits[1].unicode() > '9')
        return 0;
    const int n = twoDigits.toInt();
    // "95" gives 1995 and "05" gives 2005.
    return int16_t(n >= 90 ? 1900 + n : 2000 + n);
}

int16_t FncYearOfFile(const QString& fileName)
{
    // Eleven characters are "kakei", two digits and ".mdb", so mid(5, 2) below is the whole
    // variable part. "kakeiset.mdb" has twelve and is turned away here.
    if (fileName.size() != 11 ||
        !fileName.startsWith(QLatin1String("kakei"), Qt::CaseInsensitive) ||
        !fileName.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
        return 0;
    return FncYearOfDigits(fileName.mid(5, 2));
}

std::vector<int16_t> FncKakeiFileYears(const QString& folder)
{
    std::vector<int16_t> years;
    for (const QString& name : platform::dataroot::names(platform::paths::resolve(folder),
                                                         platform::dataroot::Kind::File)) {
        const int16_t year = FncYearOfFile(name);
        // Where file names are case-sensitive, "kakei05.mdb" and "KAKEI05.MDB" can both exist and
        // give the same year, so duplicates are dropped.
        if (year != 0 && std::find(years.begin(), years.end(), year) == years.end())
            years.push_back(year);
    }
    std::sort(years.begin(), years.end());
    return years;
}

bool FncOpenKakeibo()
{
    // The ledger list lies in the folder above, built from root and subfolder; the other three
    // databases are opened from KakeiFolder.
    return openInto(kakei().DbKakeibo, kakei().DataRootPath + kakei().KakeiSubDir, kKakeiboFile);
}

bool FncOpenKakeiset() { return openInto(kakei().DbKakeiset, kakei().KakeiFolder, kKakeisetFile); }

bool FncOpenHimokdef() { return openInto(kakei().DbHimokdef, kakei().KakeiFolder, kHimokdefFile); }

bool FncOpenKakeiData()
{
    // The year counts only at the time of opening: changing CurDataYear later does not move a
    // connection that is already present.
    return openInto(kakei().DbKakeiData, kakei().KakeiFolder,
                    FncKakeiDataFileName(kakei().CurDataYear));
}

void SubCloseKakeibo() { closeOf(kakei().DbKakeibo); }
void SubCloseKakeiset() { closeOf(kakei().DbKakeiset); }
void SubCloseHimokdef() { closeOf(kakei().DbHimokdef); }
void SubCloseKakeiData() { closeOf(kakei().DbKakeiData); }

void SubDbCloseAll()
{
    SubCloseKakeiset();
    SubCloseKakeibo();
    SubCloseKakeiData();
}

int32_t FncNewCodeOn(common::clsDBIO* db, const QString& column, const QString& table,
                     const QString& condition)
{
    if (db == nullptr) return kNewCodeFailed;
    // Descending order puts the largest value in the first row, so one read is enough: codes 3, 7
    // and 5 give 7, and the result is 8.
    const int16_t h = db->RcOpen("SELECT " + column, "FROM " + table,
                                 condition + " ORDER BY " + column + " DESC");
    // Zero means no rows and a negative value a failed query. Neither is a handle, so RcClose is
    // called only on the path below.
    if (h == 0) return 1;
    if (h < 0) return kNewCodeFailed;
    const int64_t largest = ledgersql::toInteger(db->GetData(h, column, 0));
    db->RcClose(h);
    return static_cast<int32_t>(largest + 1);
}

int32_t FncNewCode(const QString& column, const QString& table, const QString& condition)
{
    return FncNewCodeOn(kakei().DbKakeiset.get(), column, table, condition);
}

int32_t FncNewCodeData(const QString& column, const QString& table, const QString& condition)
{
    return FncNewCodeOn(kakei().DbKakeiData.get(), column, table, condition);
}

int32_t FncNewCodeKakeibo(const QString& column, const QString& table, const QString& condition)
{
    return FncNewCodeOn(kakei().DbKakeibo.get(), column, table, condition);
}

int32_t FncMinKakeiCd()
{
    if (!kakei().DbKakeibo) return 0;
    // An aggregate without GROUP BY yields one row even over an empty table, so an empty list
    // normally arrives as a Null minimum, not as h == 0.
    const int16_t h =
        kakei().DbKakeibo->RcOpen("SELECT MIN(KakeiCd) AS XX", "FROM 家計簿設定", QString());
    if (h <= 0) return 0;
    const int64_t smallest = ledgersql::toInteger(kakei().DbKakeibo->GetData(h, "XX", 0));
    kakei().DbKakeibo->RcClose(h);
    return static_cast<int32_t>(smallest);
}

QString FncTemplateFolder()
{
    const QString install = platform::paths::installTemplates();
    if (install.isEmpty()) return {};
    // "kakdef/" is appended directly, so the install path has to end with a slash.
    return platform::paths::withSlash(
        platform::paths::resolve(install + QStringLiteral("kakdef/")));
}

QString FncTemplatePath(const QString& name)
{
    const QString folder = FncTemplateFolder();
    return folder.isEmpty() ? QString() : platform::paths::resolve(folder + name);
}

bool FncCopyTemplate(const QString& name, const QString& target, bool replace)
{
    namespace dr = platform::dataroot;
    const QString source = FncTemplatePath(name);
    const QString existing = platform::paths::resolve(target);
    const dr::Kind there = dr::kindOf(existing);
    // Tested before the template is looked at, so a kept target counts as success even when the
    // install has no templates.
    if (there == dr::Kind::File && !replace) return true;
    // A link, a FIFO or a device where the ledger's file belongs is kept and told.
    if (there != dr::Kind::File && there != dr::Kind::Missing) {
        dr::refuse(existing);
        return false;
    }
    // Also covers the empty path that FncTemplatePath returns without an install folder. The
    // target has not been touched yet.
    if (dr::kindOf(source) != dr::Kind::File) return false;
    // Through the layer: written beside the target and renamed over it once whole, so there is
    // never a moment without a database under that name, and a failed step leaves the old file
    // as it was; no more than the template's size is copied.
    return dr::copyFile(source, there == dr::Kind::File ? existing : target);
}

int32_t FncMaxCode(common::clsDBIO* db, const QString& column, const QString& table)
{
    if (!db) return -1;
    const int16_t h = db->RcOpen("SELECT MAX(" + column + ") AS MaxCd", "FROM " + table, QString());
    // Kept apart from the empty case, so a caller can tell a failed query (-1) from a table
    // without rows (0).
    if (h < 0) return -1;
    if (h == 0) return 0;
    const int32_t v = db->GetData(h, QStringLiteral("MaxCd"), 0).toInt();
    db->RcClose(h);
    return v;
}

bool FncCopyKakeisetTables(const QString& fromFolder,
                           const std::vector<std::pair<QString, QString>>& tables)
{
    // A separate local object does the copying, not the shared DbKakeiset connection.
    common::clsDBIO db;
    // The first name of a pair is the destination, the second the source. Tables copied before a
    // failure are not undone here.
    for (const auto& [to, from] : tables)
        if (!db.RecCopyEX(kakei().KakeiFolder, kKakeisetFile, to, fromFolder, kHimokdefFile, from,
                          QString(), true))
            return false;
    return true;
}

}  // namespace basFileIO
}  // namespace homeledger
