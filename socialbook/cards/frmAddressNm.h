#pragma once

#include <QDialog>
#include <cstdint>

#include "socialbook/app/OtukiaiListWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Asks for the name of an address book: a new one (create mode) or the active one (rename
// mode). It touches no database; its answer is the confirmation and the name, raised as
// ULoadForm when it goes.
namespace socialbook {

class frmAddressNm : public QDialog, public AddressNameDialog
{
    Q_OBJECT

public:
    explicit frmAddressNm(QWidget* parent = nullptr);
    // 0 create a book, 1 rename the active one.
    void ProEditType(int16_t pEditType) override;
    // Create mode: how many books exist already.
    void ProAddressNum(int32_t pAddressNum) override { m_count = int16_t(pAddressNum); }
    // Rename mode: the current name; after a confirmation the name given.
    void ProAddressNm(const QString& pAddressNm) override;
    QString addressNm() const { return m_name; }
    // Shown modally over the owner; the edit result (1 confirmed, 0 cancelled) and the name.
    void FncShowModal(QWidget* owner, int16_t& pEditMode, QString& pName) override;

Q_SIGNALS:
    void ULoadForm(uint8_t pEditMode, const QString& pAddressNm);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onConfirm();
    void onCancel();

    uint8_t m_type = 0;
    int16_t m_count = 0;
    QString m_name;
    uint8_t m_result = 0;
    bool m_closing = false;
    QLabel* lbl0 = nullptr;
    QLabel* lbl1 = nullptr;
    QLineEdit* txtAddressNm = nullptr;
    QPushButton* cmdEdit0 = nullptr;
};

}  // namespace socialbook
