#pragma once

#include "homeledger/app/KakeiTabWindow.h"

// The page shown on a tab whose window this build does not have: its caption and nothing else.
namespace homeledger {

class frmEmptyTab : public KakeiTabWindow
{
    Q_OBJECT

public:
    frmEmptyTab(const QString& formName, const QString& caption, QWidget* parent = nullptr);
    ~frmEmptyTab() override;
    void FrmUnLoad(int16_t& pCancel) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_unloaded = false;
};

}  // namespace homeledger
