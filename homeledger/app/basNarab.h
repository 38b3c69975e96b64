#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "homeledger/data/KakeiState.h"

// The column definitions of the cash-book (window kind 1) and passbook (kind 2) grids, the
// reader of a ledger's stored layouts, the window names and the folder lister.
namespace homeledger {

namespace basNarab {

inline constexpr int32_t kWidthUnit = 90;

// Window names 1 to 6 (element 0 empty).
void SubSetWindowNames(QStringList& names);
QString FncWindowName(int16_t kind);
void SubInitColumnDefs();
// 1-based lists (element 0 unused); count 12 or 13, 0 for another kind or option value.
void SubDefaultColumns(int16_t kind, QStringList& titles, std::vector<int16_t>& widths,
                       int16_t& count);
void SubReadColumnOrder(int16_t kind);
void SubParseColumnItem(QString& item, QString& title, int16_t& width, int16_t& shown);
void SubSetColumnDef(int16_t kind, const QString& title, int32_t position, int16_t width);
// The definition of kind with this title, null when none.
KoumokuType* FncColumnDef(int16_t kind, const QString& title);
// Entries of the folder (hidden included, without "." and "..") whose attributes equal attr
// exactly: 16 the plain folders (not hidden, writable). Names from index 0.
int16_t FncDirList(const QString& folder, int16_t attr, QStringList& names);

}  // namespace basNarab
}  // namespace homeledger
