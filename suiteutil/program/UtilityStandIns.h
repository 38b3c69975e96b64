#pragma once

#include <QDialog>

#include "suiteutil/app/TakeOverDriver.h"

namespace suiteutil {

// The place of a window that this program does not have yet: it says so and closes.
class UtilityStandIn : public QDialog
{
    Q_OBJECT

public:
    UtilityStandIn(const QString& formName, const QString& caption, QWidget* parent = nullptr);
};

// The take-over driver's place until the wizard is there: it takes over nothing and reports
// the take-over as failed, so no caller counts older data as brought over.
class StandInTakeOver : public TakeOverDriver
{
    Q_OBJECT

public:
    explicit StandInTakeOver(QWidget* parent = nullptr);
    void SubCvtStart(uint8_t pCvtType) override;
};

}  // namespace suiteutil
