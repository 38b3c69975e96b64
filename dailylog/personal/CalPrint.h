#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace common {
class clsPrint;
}

// The pages of the personal calendars, drawn in millimetres from what the views hold: the
// family's month on A4 portrait (six members a group, half a month a page) and one member's
// month on A4 landscape (three blocks of ten days). They read no database.
namespace dailylog::personal {

struct FamilyPrintDay
{
    QString memo;                     // the first memo line as shown
    QString memo2;                    // the second memo line as shown
    std::array<QString, 3> stickers;  // picture files of the left, middle and right sticker
    QString weather;                  // picture file of the weather icon
};

struct FamilyPrintData
{
    int year = 0;
    int month = 0;
    QString yearCaption;   // "2024年"
    QString monthCaption;  // "1月"
    QString calHeading;    // the calendar column's heading
    QStringList members;   // names (line breaks allowed)
    QList<FamilyPrintDay> days;
    QList<QStringList> yoteiText;  // [day - 1][member - 1]
};

struct KojinPrintData
{
    int year = 0;
    int month = 0;
    QString yearCaption;
    QString monthCaption;
    QString nameCaption;     // "name　さんの予定"
    QStringList yoteiLines;  // three display lines a day: index 3 (day - 1) + line
    QStringList nikki;       // the diary text of each day (index day - 1)
};

// Cancelled: true stops the drawing; the functions then answer false.
using PrintCancelled = std::function<bool()>;

bool FncPrintFamily(common::clsPrint& pr, const FamilyPrintData& data,
                    const PrintCancelled& cancelled);
bool FncPrintKojin(common::clsPrint& pr, const KojinPrintData& data,
                   const PrintCancelled& cancelled);

}  // namespace dailylog::personal
