#pragma once

#include <QString>
#include <cstdint>

// The kana tabs: a reading's first character chooses one of the tabs 1-10 (the rows あ to わ)
// or 11 ("他") for everything else. The rule follows the engine's KANA collation, the one the
// lists sort and search by, so katakana and half-width kana fall in the row of their hiragana
// and no card falls outside every tab.
namespace socialbook::basOtukiai {

// Fills the kana row table of the state (index 1-10 the row starts, 11 one past ん).
void SubSetKanaRows();
int16_t FncKanaTab(const QString& reading);
// The first and last reading of a tab's range for a search by reading (tab 1-10), in the
// engine's KANA collation: every reading whose tab is t lies between them, both included.
QString FncTabFirst(int16_t tab);
QString FncTabLast(int16_t tab);

}  // namespace socialbook::basOtukiai
