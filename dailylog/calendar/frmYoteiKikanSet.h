#pragma once

#include <QDate>
#include <QDialog>
#include <QPointer>
#include <cstdint>

#include "dailylog/app/frmCal.h"

class QComboBox;
class QLabel;
class QPushButton;

// "期間を指定してください": the first and the last day of the schedule list's chosen period,
// each set by year, month and day buttons, by its day list or by a click in the date picker
// beside the dialog. "実行" hands both days to the list, "ｷｬﾝｾﾙ" hands it none.
namespace dailylog {

class frmYotei;

class frmYoteiKikanSet : public QDialog
{
    Q_OBJECT

public:
    explicit frmYoteiKikanSet(frmYotei* list, QWidget* parent = nullptr);
    ~frmYoteiKikanSet() override;
    // The picker's day click: the active row takes the day (the end row refuses one before
    // the start).
    void CalDate(int year, int month, int day);
    int activeRow() const { return mActive; }
    QDate rowDate(int row) const { return row == 1 ? mDate[0] : mDate[1]; }
    frmCal* picker() const { return EvtCalender; }

    // Escape would hide the dialog past its two buttons and leave the list waiting.
    void reject() override
    {
        if (m_finished) QDialog::reject();
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void activate(int row);
    void SubSetActiveRow();
    void SubDispRowDate(int row);
    void step(int row, int kind, int direction);
    void finish(bool accepted);
    void enableOthers(bool enable);

    frmYotei* m_list = nullptr;
    int mActive = 1;
    QDate mDate[2];
    bool mSetting = false;
    bool m_finished = false;
    bool m_placed = false;
    QLabel* strip[2]{};
    QLabel* lblYear[2]{};
    QLabel* lblMonth[2]{};
    QLabel* lblWeek[2]{};
    QComboBox* cboDate[2]{};
    QPushButton* buttons[2][6]{};
    QPointer<frmCal> EvtCalender;
};

}  // namespace dailylog
