#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// The two date rows of the period dialogs (start and end): year, month and day step buttons, a
// day list and the weekday, on a background that marks the active row. Only the active row's
// step buttons are enabled; the day lists stay enabled and taking the focus into one makes its
// row active. The controls are made on the dialog with the names the dialogs share
// ("imgInput_0", "btnYear_0" … "btnYear_3", "lblDate_0" … "lblDate_7", "cboDate_2",
// "cboDate_6", "btnMonth_…", "btnDay_…"); the row labels are named by the dialog.
namespace recipebook::shopping {

class KikanRows : public QObject
{
    Q_OBJECT

public:
    // rowTop: the tops (twips) of the start and the end row's controls.
    KikanRows(QWidget* dialog, const std::array<int, 2>& rowTop,
              const std::array<QString, 2>& labelNames);

    // Both rows show the date; the start row becomes active.
    void SubStart(int32_t today);
    int32_t startDate() const { return m_date[0]; }
    int32_t endDate() const { return m_date[1]; }
    // 1 the start row, 2 the end row.
    int activeRow() const { return m_active; }
    void SubActivate(int row, bool focusDayList = false);

    // The steps of the active row ("<" is -1, ">" is +1).
    void SubStepYear(int delta);
    void SubStepMonth(int delta);
    void SubStepDay(int delta);
    // A day picked in the active row's list.
    void SubPickDay(int day);
    // A day picked in the calendar: the active row takes it; after the start the end row
    // becomes active.
    void SubCalDate(int year, int month, int day);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show(int row);
    void fillDays(int row);
    void setActiveLook();

    std::array<QLabel*, 2> imgInput{};
    std::array<QPushButton*, 4> btnYear{}, btnMonth{}, btnDay{};
    std::array<QLabel*, 8> lblDate{};
    std::array<QComboBox*, 2> cboDate{};
    std::array<int32_t, 2> m_date{};
    std::array<int, 2> m_filledMonth{};
    int m_active = 0;
    bool m_filling = false;
};

}  // namespace recipebook::shopping
