#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "common/db/clsDBIO.h"

// The ledger's database files and its four connections, plus the condition values that every
// table module and its callers share. A connection is present exactly while its pointer holds
// an instance; every opener checks it and every closer releases it after closing.
namespace homeledger {

namespace basFileIO {

// Result of the next-code operations when the query itself failed. Callers must not store it:
// the connection's DBErrMsg says why.
inline constexpr int32_t kNewCodeFailed = -1;

// The file names of the ledger, as they are spelt on disk for new files.
inline const QString kKakeiboFile = QStringLiteral("Kakeibo.mdb");
inline const QString kKakeisetFile = QStringLiteral("kakeiset.mdb");
inline const QString kHimokdefFile = QStringLiteral("himokdef.mdb");
inline const QString kKakeidatFile = QStringLiteral("kakeidat.mdb");
// The template folder's name as the older data roots spell it (the install's tree is read).
inline const QString kTemplateSubDir = QStringLiteral("def/kakdef/");

// "kakei" + the last two characters of the year's decimal text + ".mdb" (kakei05.mdb).
QString FncKakeiDataFileName(int year);

// The data year named by the two digits of a yearly file's name: 90-99 are 1990-1999, 00-89
// are 2000-2089; 0 when the text is not two decimal digits.
int16_t FncYearOfDigits(const QString& twoDigits);
// The data year of a yearly file's name ("kakei05.mdb", any letter case); 0 for another name.
int16_t FncYearOfFile(const QString& fileName);
// The data years that have a yearly file in the folder, ascending, each once.
std::vector<int16_t> FncKakeiFileYears(const QString& folder);

// The template file of that name in the install's own "Def/kakdef/" ("" without one).
QString FncTemplatePath(const QString& name);
// The ledger's templates: the install's own "Def/kakdef/" (platform::paths::installTemplates()),
// never the data root's shared one; "" when the install has none.
QString FncTemplateFolder();
// Copies the template file into target. With replace an existing target is replaced; without
// it an existing target is kept (true). False when the template is missing or the copy fails;
// an existing target is then left as it was. The copy is written beside the target first, so
// a failed copy never leaves it half written, and it is writable by its owner.
bool FncCopyTemplate(const QString& name, const QString& target, bool replace);

// Each opener returns true at once when its connection is present: a caller that moves to
// another ledger or year closes first. A failed open leaves the connection absent.
bool FncOpenKakeibo();
bool FncOpenKakeiset();
bool FncOpenHimokdef();
bool FncOpenKakeiData();

// Each closer closes (result handles included) and releases its connection when present.
void SubCloseKakeibo();
void SubCloseKakeiset();
void SubCloseHimokdef();
void SubCloseKakeiData();
// Closes DbKakeiset, DbKakeibo and DbKakeiData in this order; DbHimokdef stays as it is.
void SubDbCloseAll();

// The largest value of the column among the rows of the condition plus one; 1 when no row
// matches. The condition is empty or a clause beginning "WHERE " or " WHERE ". A failed query
// (or an absent connection) gives kNewCodeFailed, never a code.
int32_t FncNewCode(const QString& column, const QString& table, const QString& condition);
int32_t FncNewCodeData(const QString& column, const QString& table, const QString& condition);
int32_t FncNewCodeKakeibo(const QString& column, const QString& table, const QString& condition);
int32_t FncNewCodeOn(common::clsDBIO* db, const QString& column, const QString& table,
                     const QString& condition);

// Smallest KakeiCd of the ledger list; 0 when the list is empty or cannot be read.
int32_t FncMinKakeiCd();

// The largest value of a column of a table: 0 without rows, -1 when the query failed or the
// connection is absent.
int32_t FncMaxCode(common::clsDBIO* db, const QString& column, const QString& table);

// Copies tables of a template "himokdef.mdb" in fromFolder into the open ledger's
// "kakeiset.mdb", each pair (table here, table there) in turn; stops at the first copy that
// fails and returns false. The caller removes the password of the target first.
bool FncCopyKakeisetTables(const QString& fromFolder,
                           const std::vector<std::pair<QString, QString>>& tables);

}  // namespace basFileIO
}  // namespace homeledger
