#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

namespace common {

class CtrForms;

// The small modeless window ("印刷中") that print loops poll between pages: after each page
// or row a loop lets pending events run and stops when ProFlgCancel reads -1. The application
// has one, reached through Instance().
class frmPrCancel : public QDialog
{
    Q_OBJECT

public:
    // The application's window, made on first use (not yet shown).
    static frmPrCancel* Instance();
    // Closes and deletes the window; the next Instance() makes a fresh one.
    static void Unload();
    // The application's dialog collection: the window registers there while it is shown
    // (from its load to its unload). Set once by the application; none by default.
    static void SetDialogs(CtrForms* dialogs);

    explicit frmPrCancel(QWidget* parent = nullptr);
    ~frmPrCancel() override;

    // 0 printing, 1 preview; set before the window is shown.
    uint8_t ProDispTYpe() const { return m_dispType; }
    void setProDispTYpe(uint8_t type) { m_dispType = type; }
    // 0 from the showing on, -1 once the user confirmed the cancel.
    int16_t ProFlgCancel() const { return m_flgCancel; }
    void setProFlgCancel(int16_t value) { m_flgCancel = value; }

Q_SIGNALS:
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void load();
    void onCancelClicked();

    QLabel* m_lbl = nullptr;
    QPushButton* m_cmdCancel = nullptr;
    uint8_t m_dispType = 0;
    int16_t m_flgCancel = 0;
    bool m_loaded = false;
};

}  // namespace common
