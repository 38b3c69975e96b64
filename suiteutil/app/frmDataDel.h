#pragma once

#include <QDialog>

class QRadioButton;

namespace suiteutil {

// The choice between deleting a ledger and deleting an address book; "次へ" opens the chosen
// deletion window over this one, which stays open afterwards.
class frmDataDel : public QDialog
{
    Q_OBJECT

public:
    explicit frmDataDel(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QRadioButton* m_optKinou[2]{};
};

}  // namespace suiteutil
