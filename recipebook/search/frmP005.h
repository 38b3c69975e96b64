#pragma once

#include <cstdint>

#include "recipebook/search/SearchWindows.h"

class QLabel;
class QPushButton;

namespace recipebook {

// "印刷中": the box a print dialog shows while its print or preview runs. It prints nothing:
// the owner runs its own loop, lets window events through between its steps, and stops when
// CmdCancelClick has set its own cancel flag. The cancel key and the close box ask first; the
// box stays open after a cancel until the owner closes it with SubFrmUnload.
//
// ProPrType (0 printing, 1 preview) is read when the box loads, on its first showing or first
// use of lblMsg, so set it first.
class frmP005 : public PrintProgressWindow
{
    Q_OBJECT

public:
    explicit frmP005(QWidget* owner = nullptr);
    ~frmP005() override;

    void ProPrType(uint8_t type) override;
    void SubFrmUnload() override;
    QLabel* lblMsg() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ensureLoaded();
    bool askCancel();

    QLabel* m_msg = nullptr;
    QPushButton* cmdCancel = nullptr;
    uint8_t m_type = 0;
    bool m_loaded = false;
    bool m_unloading = false;
};

}  // namespace recipebook
