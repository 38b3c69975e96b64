#pragma once

#include <QWidget>
#include <cstdint>

// A window that the daily log's main window shows on one of its six tabs (and the diary).
// The main window hands it its tab index before showing it and asks it to close through
// FrmUnload; a window that closes removes itself from the window list and raises ULoadForm
// as the last thing it does.
namespace dailylog {

class NikkaTabWindow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    virtual void pMenuPage(int16_t page) = 0;
    // pCancel 1 refuses (the modal-busy flag is set); 0 means the window has closed itself.
    virtual void FrmUnload(int16_t& pCancel) = 0;

Q_SIGNALS:
    void ULoadForm();
};

}  // namespace dailylog
