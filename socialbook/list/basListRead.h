#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The rows of the social book's list window and what the window changes through it: the
// search state of each main tab, the address list by kana tab (or the persons handed over by
// the gift-partner search), the gift lists, the deletion of cards and the list of books.
// Nothing here shows a widget or a message.
namespace socialbook::list {

// One condition of a search.
struct SearchItemType
{
    QString Caption;
    QString FieldNm;
    QString Value;  // empty: the entry is free
    QString DispValue;
    uint8_t NumFlg = 0;
    QString Ope;
};

// The search of one main tab: up to five conditions (1-5) and a text that one field contains.
struct SearchKeyType
{
    int16_t KeyCount = 0;
    std::array<SearchItemType, 6> Key{};
    int16_t MojiKeyIdx = 0;
    QString MojiCaption;
    QString MojiField;
    QString MojiValue;
};

// Per main tab (0 住所録, 1 いただき物, 2 おくり物): 1 every row, 2 the conditions in force.
struct ListSearchState
{
    std::array<SearchKeyType, 3> SearchKey{};
    std::array<int16_t, 3> SearchState{{1, 1, 1}};
};
ListSearchState& searchState();
// Every tab back to all rows (the card window does so when it loads).
void SubSearchReset();

// The condition text of the tab's entries joined by " AND ", "" when none is in force.
QString FncSearchWhere(int16_t tab);
// Whether a row whose MojiField holds `value` passes the tab's text search: line breaks and
// tabs are removed, then the text is sought exactly.
bool FncMojiMatch(int16_t tab, const QString& value);
// The search texts shown under the list: each shown condition, then the text sought.
QStringList FncSearchKeyTexts(int16_t tab);

// Reads the address list of the active book: kana tab 0 every card, 1-10 a kana row, 11 the
// readings outside them, 99 the given persons (no search applies). Each card is read into the
// card records (with its web row) and handed to `add` with its number, in Yomi2 descending.
void SubAddressListRead(int16_t kanaTab, int16_t tab, const std::vector<int32_t>& persons,
                        const std::function<void(int32_t)>& add);
// Reads the gifts of kind 102 or 103 in number order into the gift record, each handed on.
void SubGiftListRead(int16_t kind, int16_t tab, const std::function<void(int32_t)>& add);

// Deletes the cards of the kind with every row they own, all in one transaction: true when
// every card went, false when none did.
bool FncDeleteCards(int16_t kind, const std::vector<int32_t>& codes);

// The distinct non-empty values of a column of the kind's main table, for the search dialog.
QStringList FncDistinctValues(int16_t kind, const QString& column);

// A new book named `name` with the next number (not active); the number is handed back.
bool FncAddressBookCreate(const QString& name, int32_t& addressCd);
bool FncAddressBookRename(int32_t addressCd, const QString& name);

// The text with every line break (CR LF, or the LF of a multi-line box) and every TAB removed.
QString FncRemoveBreaks(const QString& text);

}  // namespace socialbook::list
