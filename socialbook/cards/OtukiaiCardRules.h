#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

// What the card window decides without widgets: the reading key of an address card, the digits
// of a postal code, the row a page move goes to, the kana tab that holds a card, and the cards
// of a kind as the list shows them.
namespace socialbook::OtukiaiCardRules {

// The reading key (Yomi2): the trimmed reading in full-width hiragana with Latin letters as
// full-width capitals, when its first character so converted lies between "ぁ" and "ん";
// otherwise, and for an empty reading, "".
QString FncYomiKey(const QString& reading);
// The characters "0"-"9" and "０"-"９" of the text, in their order.
QString FncDigitsOnly(const QString& text);
// The list row a page move shows, from the current row r (-1 none) and the last row L:
// direction 1 next, 0 previous; both ends wrap.
int16_t FncPageRow(int16_t r, int16_t last, int16_t direction);
// The kana tab (1-11) of a reading key.
int16_t FncCardTab(const QString& yomiKey);
// Whether the list tab shown holds a card of that reading key: 0 (every card) and 99 never
// count as holding it here, the callers treat them themselves.
bool FncTabHolds(int16_t listTab, const QString& yomiKey);
// The keys of the cards of a kind in list order: the address book by reading (tab 0 every
// card, 1-11 the cards of that tab), a gift kind by number. Empty when the kind's database is
// not open.
QList<int32_t> FncCardCodes(int16_t kind, int16_t listTab);

// The address cards of the persons named in gift rows of a kind: the giver of a gift received
// (103), the receiver of a gift given (102), matched by the whole name. Each card once, in the
// order found, with its home address on one line. The active address book is opened for the
// search and closed again.
struct Partner
{
    int32_t RecSeqCd = 0;
    QString PersonNm;
    QString Address;
};
QList<Partner> FncPartnerSearch(int16_t kind, const QStringList& giftCodes);

}  // namespace socialbook::OtukiaiCardRules
