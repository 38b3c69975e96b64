#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>

#include "common/ui/basModalShow.h"

class QCheckBox;
class QRadioButton;

namespace common {
class clsPrint;
class frmPreViewMain;
}  // namespace common

// "印刷": prints the family calendar's shown month on A4, portrait or landscape, on the
// printer or into the preview: a page of seven days by six weeks with each day's date in its
// colour on the calendar, weather, four-character memo, stickers, third line and anniversary
// mark.
namespace dailylog {

class frmCalender;

class frmPrintCalender : public QDialog
{
    Q_OBJECT

public:
    explicit frmPrintCalender(QWidget* parent = nullptr);
    ~frmPrintCalender() override;
    void setProCalYear(int16_t v) { mYear = v; }
    void setProCalMonth(int16_t v) { mMonth = v; }
    void setProCalStartIndex(int16_t v) { mStartIndex = v; }
    void setProMonthDays(int16_t v) { mMonthDays = v; }
    // The calendar whose dates' colours the page takes.
    void SubSetForm(frmCalender* owner) { m_owner = owner; }
    // The buttons' work: 0 printer, 3 preview.
    void SubPrintRun(int index);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Unload();
    bool SubPrCalender(float p, float q, float r);
    // The month's days, one line each of anniversaries, almanac day and memo pieces.
    bool SubPrMemoList(int P, int B, float H, float R);

    int16_t mYear = 0;
    int16_t mMonth = 0;
    int16_t mStartIndex = 0;
    int16_t mMonthDays = 0;
    float mPrLeft = 0;
    float mPrTop = 0;
    QPointer<frmCalender> m_owner;
    std::unique_ptr<common::clsPrint> mPrint;
    QPointer<common::frmPreViewMain> mPrPreview;
    QCheckBox* Chk0[2]{};
    QCheckBox* Chk[6]{};
    QRadioButton* Opt[2]{};
    std::optional<common::basModalShow::ModalFlagGuard> m_modal;
    bool m_unloaded = false;
};

}  // namespace dailylog
