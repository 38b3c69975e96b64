#pragma once

#include <QPointer>
#include <cstdint>

#include "recipebook/shell/RyoriChildWindow.h"

namespace recipebook {
class frmCal;
}

namespace recipebook::shopping {

class KikanRows;

// "期間を指定してください": the period of the shopping list. Both rows start at today; the
// calendar beside the dialog sets the start with a first click and the end with the following
// ones. "実行" checks the order of the dates and raises GoStart, then the dialog unloads;
// "ｷｬﾝｾﾙ" unloads it without a period.
class frmKikanSet : public RyoriChildWindow
{
    Q_OBJECT

public:
    explicit frmKikanSet(QWidget* owner = nullptr);
    ~frmKikanSet() override;

    void FrmUnload();
    void SubFrmUnload();
    // True when the start is not after the end; otherwise the message, and false.
    bool FncChkKikan();
    KikanRows& rows() { return *m_rows; }
    frmCal* calendar() const { return m_cal.data(); }

Q_SIGNALS:
    void GoStart(int32_t startDate, int32_t endDate);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void run();
    void openCalendar();

    KikanRows* m_rows = nullptr;
    QPointer<frmCal> m_cal;
    bool m_placed = false;
};

}  // namespace recipebook::shopping
