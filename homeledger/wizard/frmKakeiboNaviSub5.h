#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;

namespace homeledger {

// "その他設定": opens the account, card, payslip and automatic-entry windows on the new
// ledger's databases, which it holds open while it is up.
class frmKakeiboNaviSub5 : public QWidget
{
    Q_OBJECT

public:
    frmKakeiboNaviSub5();
    ~frmKakeiboNaviSub5() override;

    void SubShowOwned(QWidget* owner);
    // Closes the window from the program.
    void Unload();
    void CmdSetClick(int index);
    // The window a button opened, while it is open (0 accounts, 1 cards, 2 payslips, 3
    // automatic entries).
    QWidget* OpenedWindow(int index) const { return m_windows[size_t(index)]; }

Q_SIGNALS:
    void ULoadForm();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onWindowUnloaded(int index);

    QLabel* imgFormBase = nullptr;
    std::array<QPushButton*, 4> cmdSet{};
    QPushButton* cmdEdit0 = nullptr;
    std::array<QPointer<QWidget>, 4> m_windows{};
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace homeledger
