#pragma once

#include <QColor>
#include <QDate>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;

namespace common {
class clsDBIO;
}

namespace recipebook {

class CalDayGrid;

// The recipe book's date picker "カレンダー": one month as a grid of 7 × 6 cells, buttons for
// the previous and next month and year, marks on today and on every day with rows in the menu
// table ("Kondt.mdb", group 1). A click on a day raises CalDate; a click on an empty cell
// beeps. The opener sets ProDate, shows the picker modeless and lets go of it on ULoadForm.
class frmCal : public QWidget
{
    Q_OBJECT

public:
    explicit frmCal(QWidget* owner = nullptr);
    ~frmCal() override;

    // yyyymmdd: its month is shown (drawn at once); the day is not kept.
    void ProDate(const QString& ymd);
    // yyyymm (six characters, year 1900-9999, month 1-12): sets the month without drawing;
    // other texts change nothing.
    void ProDispMonth(const QString& ym);
    void FrmUnload();

    // Tests inject the clock and the beep.
    static void SetTodayProvider(std::function<QDate()> provider);
    static void SetBeeper(std::function<void()> beeper);

    int shownYear() const { return m_year; }
    int shownMonth() const { return m_month; }
    int selectedDay() const { return m_selDay; }
    // The cell (1-42) of a day of the shown month, and the day of a cell (0 when empty).
    int cellOfDay(int day) const;
    int dayOfCell(int cell) const;
    // What the grid shows of a day: its number's colour and its mark (none, today, menu).
    QColor dayColor(int day) const;
    enum class Mark { None, Today, Menu };
    Mark dayMark(int day) const;
    // The cell under the pressed box (0 when hidden).
    int pressedCell() const;

Q_SIGNALS:
    void CalDate(int16_t year, int16_t month, int16_t day);
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class CalDayGrid;
    void drawMonth();
    void cellClicked(int cell);
    void placePressed();
    void step(int months);
    int firstWeekday() const;  // 1 Sunday … 7 Saturday
    int daysInMonth() const;
    QColor kindColour(int day) const;

    QLabel* lblYMD = nullptr;
    QWidget* picWeekday = nullptr;
    CalDayGrid* picCal = nullptr;
    QLabel* picDown = nullptr;
    QPushButton* btnYEAR[2]{};
    QPushButton* btnMONTH[2]{};
    QPushButton* btnClose = nullptr;
    std::unique_ptr<common::clsDBIO> m_db;
    int m_year = 0, m_month = 0, m_selDay = 0;
    QDate m_today;
    QList<int> m_menuDays;
    bool m_unloaded = false;
};

}  // namespace recipebook
