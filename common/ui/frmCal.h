#pragma once

#include <QDate>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QPushButton;

namespace common {

class CtrForms;
class CalMonthHeader;
class CalMonthGrid;

// The pop-up calendar with which the user picks a date. The owner sets ProDate (and
// ProWinTitle where it wants), shows the window modelessly, handles CalenderClick and lets go
// of the window on ULoadForm. Controls are named as the user-facing design names them;
// the button arrays are "btnYear_0", "btnYear_1", "btnMonth_0", "btnMonth_1".
class frmCal : public QWidget
{
    Q_OBJECT

public:
    // dialogs: the application's dialog collection (may be null), in which the window
    // registers at load and which it leaves at unload.
    explicit frmCal(CtrForms* dialogs, QWidget* owner = nullptr);
    ~frmCal() override;

    void ProDate(int32_t ymd);
    void ProWinTitle(const QString& title);

    // The ledger's accounting year: days outside it are shown in grey. 0 means no bound.
    static void SetAccountingYear(int32_t fromYmd, int32_t toYmd);
    // Today's date for the "today" mark; tests inject a fixed day. Empty: the system date.
    static void SetTodayProvider(std::function<QDate()> provider);

    int shownYear() const { return m_year; }
    int shownMonth() const { return m_month; }
    int selectedDay() const { return m_day; }
    // The day number shown in a cell (1..42, Sunday first), 0 for an empty cell.
    int cellDay(int cell) const { return m_cells.at(cell - 1); }

Q_SIGNALS:
    // The chosen date as yyyymmdd; 0 from "閉じる", -1 from "クリア".
    void CalenderClick(int32_t date);
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CalMonthGrid;
    friend class CalMonthHeader;

    void formLoad();
    void drawMonth();
    void hitTest(double xTwips, double yTwips);
    void moveHighlight(int day);
    void handleKey(int key);
    void pick(int32_t date);
    void monthBack();
    void monthForward();
    void yearBack();
    void yearForward();
    void afterMonthChange();
    int32_t selectedYmd() const;
    double gridWidthTwips() const;
    double gridHeightTwips() const;

    // Mouse on the grid, in twips of the grid.
    void gridPressed(double x, double y);
    void gridMoved(double x, double y);
    void gridReleased(double x, double y);

    CtrForms* m_dialogs;
    QPushButton* m_btnYear[2];
    QPushButton* m_btnMonth[2];
    QLabel* m_lblDate;
    CalMonthHeader* m_picMonth;
    CalMonthGrid* m_picCalender;
    QWidget* m_picDown;
    QPushButton* m_cmdCancel;
    QPushButton* m_cmdClose;

    int m_year = 0;
    int m_month = 0;
    int m_day = 1;
    int m_proYear = 0;
    int m_proMonth = 0;
    int m_proDay = 1;
    std::array<int, 42> m_cells{};
    int m_rows = 6;
    bool m_mousePressed = false;
    bool m_loaded = false;
    bool m_picking = false;
    QString m_winTitle;
    int m_highlightDay = 0;  // the number the highlight shows
};

}  // namespace common
