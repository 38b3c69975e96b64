#pragma once

#include <QWidget>
#include <cstdint>

// The take-over driver "frmDataConv0" as its holders see it: a window that is never shown,
// started on a road (0 from the menu, 1 at the first run) and running the whole wizard inside
// SubCvtStart. It raises ConvertEnd with the result (possibly more than once) and UnloadForm
// when it unloads, after which holders drop it.
namespace suiteutil {

class TakeOverDriver : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    virtual void SubCvtStart(uint8_t pCvtType) = 0;

Q_SIGNALS:
    void ConvertEnd(bool pEndMode);
    void UnloadForm();
};

}  // namespace suiteutil
