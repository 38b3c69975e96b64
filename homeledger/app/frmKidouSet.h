#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace homeledger {

// "起動時の設定": whether the ledger selection shows at start. OK stores the box; the close box
// stores nothing.
class frmKidouSet : public QDialog
{
    Q_OBJECT

public:
    explicit frmKidouSet(QWidget* parent = nullptr);

private:
    void onOk();

    QCheckBox* ChkKidou = nullptr;
    QPushButton* btnOk = nullptr;
};

}  // namespace homeledger
