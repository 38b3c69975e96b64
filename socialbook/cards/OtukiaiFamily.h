#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <array>
#include <cstdint>

// What the family dialog decides without widgets: the members of a card, a member deleted
// whole, the check of the event names and the member collected from the entry into
// ContactFamilyRec.
namespace socialbook::OtukiaiFamily {

// The members of a card in member-number order: (KzkSeqCd, PersonNm).
QList<QPair<int32_t, QString>> FncFamilyList(int32_t recSeqCd);
// The lines of a card's family block on the printed sheet, members in table order each
// followed by its named events: a member gives its name and relation, an event "･　" and its
// name with the list date text. At most `limit` + 1 lines.
struct PrintLine
{
    bool member = false;
    QString left, right;
};
QList<PrintLine> FncFamilyPrintLines(int32_t recSeqCd, int limit);
// Deletes the member's main row and its events in one transaction.
bool FncFamilyMemberDelete(int32_t recSeqCd, int32_t kzkSeqCd);

// One event row of the entry as typed.
struct EventRow
{
    QString name;
    QString era;  // the era list's text
    QString year, month, day;
};

// The message for two or three rows of one name ("誕生日 が２つあります。"), "" when none.
QString FncDuplicateEvents(const std::array<EventRow, 3>& rows);

// Fills ContactFamilyRec: card and member number, name, relation, Flg 1, and events 1-3 from
// the rows (event 4 the birthday's second notice when both birthday boxes are checked).
// checks: 誕生日, 入学・卒業, 記念日, 法要・年忌.
void SubCollectMember(int32_t recSeqCd, int32_t kzkSeqCd, const QString& name,
                      const QString& relation, const std::array<EventRow, 3>& rows,
                      const std::array<bool, 4>& checks);

}  // namespace socialbook::OtukiaiFamily
