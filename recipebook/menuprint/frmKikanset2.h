#pragma once

#include <QPointer>
#include <array>
#include <cstdint>

#include "recipebook/shell/PeriodPrintDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace common {
class frmPreViewMain;
}

namespace platform::printer {
class PreviewControl;
}

namespace recipebook {
class frmCal;
class PrintProgressWindow;
}  // namespace recipebook

namespace recipebook::shopping {
class KikanRows;
}

namespace recipebook::menuprint {

// "印刷": the family's menu table printed over a period on A4 landscape. The period is set
// with the date rows or the calendar beside the dialog, the meals with their tick boxes
// (朝, 昼 and 夕 at first). "印刷開始" prints and closes the dialog; "印刷ﾌﾟﾚﾋﾞｭｰ" shows the
// pages and keeps it open. A progress box can cancel the run; a second start while one runs
// is ignored.
class frmKikanset2 : public PeriodPrintDialog
{
    Q_OBJECT

public:
    explicit frmKikanset2(QWidget* owner = nullptr);
    ~frmKikanset2() override;

    void ProTitleCap(const QString& text) override;
    void ProPRCap(const QString& text) override;
    void SubFrmUnload() override;
    void FrmUnload() override;
    // True when the end is not before the start; otherwise the message and false.
    bool FncChkKikan();
    // The buttons: 0 print, 1 printer set-up, 2 close, 3 preview.
    void cmdPRClick(int index);

    shopping::KikanRows& rows() { return *m_rows; }
    frmCal* calendar() const;
    bool busy() const { return m_busy; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void run(bool preview);
    void openCalendar();
    void placeCalendar();

    shopping::KikanRows* m_rows = nullptr;
    QPointer<frmCal> m_cal;
    QPointer<PrintProgressWindow> m_msgWin;
    QPointer<common::frmPreViewMain> m_preview;
    int16_t m_cancel = 0;
    bool m_busy = false;
    bool m_opened = false;
    bool m_unloaded = false;

    QLabel* lblTitle = nullptr;
    QLabel* lblPRType = nullptr;
    std::array<QCheckBox*, 6> CHKTOKI{};
    std::array<QPushButton*, 4> cmdPR{};
    // Hidden: its printer dialog keeps the chosen settings for the program's jobs.
    platform::printer::PreviewControl* vsPrnDialog = nullptr;
};

}  // namespace recipebook::menuprint
