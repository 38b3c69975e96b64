#pragma once

#include "dailylog/app/NikkaTabWindow.h"

class QLabel;

// The window the program puts on a tab whose view is not part of the program yet: it shows
// the tab's name, takes part in the window list and closes like every tab window.
namespace dailylog {

class NikkaStandInTab : public NikkaTabWindow
{
    Q_OBJECT

public:
    NikkaStandInTab(const QString& formName, QWidget* parent = nullptr);
    void pMenuPage(int16_t page) override;
    void FrmUnload(int16_t& pCancel) override;
    int16_t menuPage() const { return m_page; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* m_label = nullptr;
    int16_t m_page = -1;
    bool m_closed = false;
};

// The diary selection window until the diary area provides it: "閉じる" closes it without a
// choice (the main window restores its tab highlight), "日記を開く" opens the diary.
QWidget* createNikkiSelectStandIn(QWidget* parent);

}  // namespace dailylog
