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

    // Closes the sheet; cancel 1 when it refuses (a message box of the program is up, or what
    // changed could not be saved) and stays open.
    void FrmUnLoad(int16_t& cancel);
    // Ends the program from the sheet: the sheet closes first, then the main window.
    void SubEnd();

protected:
    // Saves what changed; false (with the message shown) keeps the sheet open.
    virtual bool FncSaveChanges() = 0;

    // Set once the sheet has saved and is closing, so its close does not save twice.
    bool m_closing = false;

Q_SIGNALS:
    // The sheet is closing.
    void ULoadForm();
};

}  // namespace lifeplanner
