#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace homeledger {

// "電卓の設定": whether the ledger windows open the calculator for numeric cells, and the tax
// rate of its tax keys. OK stores both in the ledger's suitou.ini and calls ChkCalcValue() by
// name on the window given through SetForm (the property "SetForm" when opened by form name).
class frmNumpadSet : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QObject* SetForm READ form WRITE SetForm)
public:
    static inline const QString kFormName = QStringLiteral("frmNumpadSet");

    explicit frmNumpadSet(QWidget* parent = nullptr);
    void SetForm(QObject* form) { m_form = form; }
    QObject* form() const { return m_form; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onCheck();
    void onOk();

    QCheckBox* chkCalc = nullptr;
    QLineEdit* txt = nullptr;
    QPushButton* btnOk = nullptr;
    QPointer<QObject> m_form;
    bool m_loaded = false;
};

}  // namespace homeledger
