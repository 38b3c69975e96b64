#pragma once

#include <QWidget>
#include <cstdint>

namespace lifeplanner {

// What the main window asks of the sheet it shows (the life design sheet or the money plan),
// which it opens by form name.
class LifeSheet : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Closes the sheet; cancel 1 when it refuses (a message box of it is up) and stays open.
    virtual void FrmUnLoad(int16_t& cancel) = 0;

Q_SIGNALS:
    // The sheet is closing.
    void ULoadForm();
};

}  // namespace lifeplanner
