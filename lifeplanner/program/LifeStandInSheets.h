#pragma once

#include "lifeplanner/app/LifeSheet.h"

class QLabel;

namespace lifeplanner {

// Stands in for a sheet that is not built yet: it says so and closes whenever asked, unless a
// message box is up.
class LifeStandInSheet : public LifeSheet
{
    Q_OBJECT

public:
    LifeStandInSheet(const QString& formName, const QString& title, QWidget* parent = nullptr);
    void FrmUnLoad(int16_t& cancel) override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace lifeplanner
