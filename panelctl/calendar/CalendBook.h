#pragma once

#include <QDate>
#include <QPixmap>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "dailylog/calendar/basCalMonth.h"

// The calendar control's work without widgets: opening the daily log's calendar files (never
// making them: a data root without them shows an empty month), reading today's month with the
// pictures that can be shown, and the writes of a drop, the trash box and nothing else. Reading
// never writes: a picture that is not listed or does not open is simply not shown and its
// stored code stays. Every write is one statement on カレンダー, through the daily log's own
// routines, on a connection that holds the file's shared lock, so the daily log's compaction
// never replaces the file under it.
namespace panelctl::calendar {

class CalendBook
{
public:
    // Opens Calender.mdb (for writing) and Kinen.mdb (for reading) when they exist. False when
    // the calendar file is missing or does not open; the month then shows days only.
    static bool FncOpen();
    static void SubClose();
    static bool isOpen();

    // Today's date: the system's, or the one a test set (an empty function restores it).
    static QDate today();
    static void setClock(std::function<QDate()> clock);

    // The display-item setting of the second memo line ("Orbwide6.ini", default 0).
    static int16_t FncDispItem();
    // Fills the sticker and weather lists from カレンダーシール and the bitmap folder.
    static void SubLoadLists();

    // Today's month as stored, with the picture of every slot that can be shown.
    struct Month
    {
        dailylog::basCalMonth::CalMonthData data;
        std::array<std::array<QPixmap, 5>, 32> pictures{};  // [day][slot]
    };
    static Month FncReadMonth(int year, int month);
    // The picture of a code of a kind (1 weather, 2 sticker); null when the code is not listed
    // or its bitmap does not open.
    static QPixmap FncSealPicture(int kind, int16_t code);

    // What the 800 layout's pop-up shows of a day, read from the calendar when the pointer
    // comes to it: whether the day has any row, the pictures of its slots that can be shown
    // and the beginning of its own memo (blanks and line breaks removed, at most 8 bytes).
    struct PopUpDay
    {
        bool found = false;
        std::array<QPixmap, 5> pictures{};  // [1] weather, [2]-[4] left, middle, right
        QString memo;
    };
    static PopUpDay FncPopUpDay(int year, int month, int day);

    // A cell of the 1024 grid: the day block (pRow week, pCol weekday, index 1-42); outside
    // the grid all three are 0. Its place and line within the block: the daily log's
    // basCalMonth::SubGetCellArea.
    static void SubChgGrdIchi(int colSel, int rowSel, int& pCol, int& pRow, int& index);

    // The memo of a slot for a tooltip: at most 8 bytes, never half a character.
    static QString FncGetMemoTip(int year, int month, int day, int slot);
    // Page 1 (and, for page 2, the second line) as stored now.
    static QString FncStoredMemo(int year, int month, int day, int page);
};

}  // namespace panelctl::calendar
