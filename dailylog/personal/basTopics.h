#pragma once

#include <QList>
#include <QString>

namespace common {
class clsDBIO;
}

// The notices of one month drawn from the events an address book keeps for the family members
// of its contacts: birthdays with their milestone ages, anniversaries with their count of
// years, the school events that follow from a birth and the memorial services that follow from
// a death. It only reads the address book's database it is given, so every application that
// keeps address books links it and hands it its own open connection.
namespace dailylog::topics {

struct Notice
{
    QString text;        // 項目
    QString date;        // 日にち, ten characters
    QString name;        // the member's name
    QString familyName;  // the contact's name
    QString zokugara;    // the member's relationship
};

// "yyyy. m. d" with each part padded on the left with blanks to 4, 2 and 2 characters.
QString FncDateText(int year, int month, int day);
// The notice text of a birthday at age n: a milestone name, or name + "(n)".
QString FncBirthdayText(const QString& gyoujiNm, int age);
// Every notice of the month, in the order birthdays, anniversaries, school events, memorial
// services in days, memorial years. Nothing when the database cannot be read.
QList<Notice> FncMonthNotices(common::clsDBIO& db, int year, int month);

}  // namespace dailylog::topics
