#pragma once

#include <QDialog>
#include <QPointer>

#include "homeledger/app/KakeiCalledWindow.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace homeledger {

// "他年度データの呼び出し": lists the data years that have a database and switches the ledger to
// the chosen one. Shown modal after SetForm.
class frmNendoChange : public QDialog, public KakeiModalWindow
{
    Q_OBJECT

public:
    explicit frmNendoChange(QWidget* parent = nullptr);
    // The window whose ChangeNendo runs after the switch (a SetupOpener).
    void SetForm(QWidget* frm) override { m_opener = frm; }

private:
    void onOk();

    QLabel* lblTitle = nullptr;
    QComboBox* cmbNen = nullptr;
    QPushButton* btn[2] = {};
    QPointer<QWidget> m_opener;
    bool m_noData = false;
};

}  // namespace homeledger
