#pragma once

#include <QDialog>
#include <array>

class QPushButton;
class QRadioButton;

namespace homeledger {

// "予算集計設定": whether the totals count a card purchase on the day it was bought or on the
// days the card company withdraws it. Stored in the ledger's suitou.ini and in SyukeiOpt for
// every computation started after it closes; closing by the title bar stores it too.
class frmSyukeiSet : public QDialog
{
    Q_OBJECT

public:
    explicit frmSyukeiSet(QWidget* parent = nullptr);
    QString Keyget() const { return objectName(); }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void store();

    std::array<QRadioButton*, 2> optSyukei{};
    QPushButton* btnClose = nullptr;
    bool m_loaded = false;
    bool m_unloaded = false;
};

}  // namespace homeledger
