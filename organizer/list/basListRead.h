#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The list window's reading of a kind's cards (all of them, or those matching the search
// conditions of its tab) and its deleting of several cards at once.
namespace organizer::list {

struct JokenItem
{
    QString KeyNm;
    QString FieldNm;
    QString Value;
    QString DispText;
    uint8_t NumFlg = 0;
    QString Ope = QStringLiteral("=");
};

// The search conditions of one kind tab: up to five column values and one text.
struct ListSearchJoken
{
    int16_t JokenCnt = 0;
    std::array<JokenItem, 6> Joken{};  // 1-5
    int16_t MojiKeyIdx = 0;
    QString MojiKeyNm;
    QString MojiFieldNm;
    QString MojiText;
};

// The conditions joined by " AND " (values quoted with apostrophes doubled unless numeric);
// "" unless state is 2.
QString FncJokenWhere(int16_t state, const ListSearchJoken& joken);
// Whether a stored text, without its CR LF pairs and TABs, holds the searched text (case and
// width count).
bool FncMojiMatch(const QString& stored, const QString& find);
// Reads the kind's cards (state 1 all, 2 by the conditions; the safe keeper always all, by
// code); for each one the kind's card record is filled and addRow gets its code.
void SubReadRows(int16_t kind, int16_t state, const ListSearchJoken& joken,
                 const std::function<void(int32_t code)>& addRow);
// Has the card window delete each card (notification 5) inside one transaction of the kind's
// database: all or nothing. False (rolled back) when one failed.
bool FncDeleteCards(int16_t kind, const std::vector<int32_t>& codes);

}  // namespace organizer::list

namespace organizer::list {

// The distinct non-empty values of a column of the kind's main table, as the search dialog
// offers them (empty when the query fails).
QStringList FncDistinctValues(int16_t kind, const QString& column);

}  // namespace organizer::list

namespace organizer {
struct CardSetRecord;
}

namespace organizer::list {

// Writes DispFlg and DispTurnNo of the box's rows (entries 1..count) in one transaction of
// the settings database: all or nothing. False (nothing changed) on failure.
bool FncCardSetSaveAll(const std::vector<CardSetRecord>& rows, int16_t count, int32_t box);

}  // namespace organizer::list

namespace organizer::list {

// Stores the name and the nine field names of added list n (1-4) of a box in one transaction
// of the settings database (カード設定.TitleNm and 入力項目名). False (nothing changed) on
// failure.
bool FncTuikaNamesSave(int32_t box, int16_t n, const QString& title,
                       const std::array<QString, 10>& names);

}  // namespace organizer::list
