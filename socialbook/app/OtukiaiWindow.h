#pragma once

#include <QWidget>
#include <cstdint>

class QCloseEvent;

// What the public class asks of its two windows, the card window and the list window: both
// raise ULoadForm once from their unload, and FrmUnload refuses (cancel 1) while a modal
// message box is up.
namespace socialbook {

class OtukiaiWindow : public QWidget
{
    Q_OBJECT

public:
    explicit OtukiaiWindow(QWidget* parent = nullptr);
    bool isLoaded() const { return m_loaded; }
    // Asks the window to unload; cancel 1 when it refuses, else 0 and the window is gone.
    virtual void FrmUnload(int16_t& pCancel);

Q_SIGNALS:
    void ULoadForm();

protected:
    void closeEvent(QCloseEvent* event) override;
    void markLoaded() { m_loaded = true; }

private:
    bool m_loaded = false;
    bool m_unloading = false;
};

}  // namespace socialbook
