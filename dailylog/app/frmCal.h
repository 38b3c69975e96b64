#pragma once

#include <QDate>
#include <QList>
#include <QPoint>
#include <QWidget>
#include <cstdint>

class QLabel;
class QPushButton;

// The daily log's month calendar for picking a day: a modeless window beside its owner, which
// reports every click on a day through CalDate and stays until the owner unloads it. Today,
// Saturdays, Sundays and public holidays (of the one holiday calendar) are drawn in their
// colours; with the mark flag the days that have diary text carry a light disc.
namespace dailylog {

class CalGrid;

class frmCal : public QWidget
{
    Q_OBJECT

public:
    explicit frmCal(QWidget* owner = nullptr);
    ~frmCal() override;

    void FrmUnload();
    // "yyyymmdd": the shown month and the current day; redraws.
    void ProDate(const QString& ymd);
    void ProDataMarkFlg(uint8_t flag) { m_mark = flag; }
    // "yyyymm" of 1900-9999 and 1-12 sets the shown month without redrawing; else ignored.
    void ProDispMonth(const QString& ym);
    // Today's date; tests inject a fixed day. Empty: the system date.
    static void SetToday(const QDate& today);
    // The day the daily log's date windows take as today.
    static QDate Today();

    int shownYear() const { return m_year; }
    int shownMonth() const { return m_month; }
    // 1-based row and column of a day of the shown month.
    QPoint cellOf(int day) const;
    // The day under a cell (row, column from 1), 0 for an empty cell.
    int dayAt(int row, int column) const;
    bool tileVisible() const;
    QList<int> markedDays() const { return m_marks; }

Q_SIGNALS:
    void CalDate(int year, int month, int day);
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class CalGrid;
    void redraw();
    void clickCell(int row, int column);
    void showTile(int day);
    int firstWeekday() const;
    int monthDays() const;
    void step(int months);

    QLabel* lblYMD = nullptr;
    QWidget* picWeekday = nullptr;
    CalGrid* picCal = nullptr;
    QLabel* picDown = nullptr;
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
    int m_pickYear = 0;
    int m_pickMonth = 0;
    int m_pickDay = 0;
    uint8_t m_mark = 0;
    QList<int> m_marks;
    bool m_unloaded = false;
};

}  // namespace dailylog
