#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "socialbook/cards/OtukiaiFamily.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "家族の登録": the family members of the address card open in the card window, each with a
// relation and up to three yearly events whose notices the check boxes choose. A member is
// written at once by 追加, 置換 and 削除; closing asks only about the entry being edited. While
// it is open the program's other windows wait (the modal-busy flag is set).
namespace socialbook {

class frmAddFamily : public QDialog
{
    Q_OBJECT

public:
    explicit frmAddFamily(QWidget* parent = nullptr);
    ~frmAddFamily() override;

    void SubSinki();
    void SubAdd();
    void SubUpd();
    void SubDel();
    void SubSelect(int row);
    int32_t cardNumber() const { return m_cardNo; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    bool isDateBox(const QObject* watched) const;
    void clearEntry();
    bool checkEntry();
    std::array<OtukiaiFamily::EventRow, 3> rows() const;
    std::array<bool, 4> checks() const;
    void followCardInList();
    void onEraChosen(int row);
    void onChoice(QComboBox* box, int opener);
    void setButtons(bool stored);
    void setChanged() { m_changed = true; }
    void unload();
    void holdProgram();

    int32_t m_cardNo = 0;
    int16_t m_editMode = 0;
    bool m_changed = false;
    bool m_unloaded = false;
    bool m_filling = false;
    std::array<QString, 3> m_eraBefore{};
    std::array<QString, 3> m_remembered{};

    QLineEdit* txtPersonNm = nullptr;
    QComboBox* cboZokugara = nullptr;
    std::array<QComboBox*, 3> cboGyouji{};
    std::array<QComboBox*, 3> cboReki{};
    std::array<QLineEdit*, 3> txtNen{};
    std::array<QLineEdit*, 3> txtTuki{};
    std::array<QLineEdit*, 3> txtHi{};
    std::array<QCheckBox*, 4> chk{};
    QPushButton* cmdSinki = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdUpd = nullptr;
    QPushButton* cmdDel = nullptr;
    QPushButton* cmdClose = nullptr;
    QListWidget* LIST = nullptr;
    QLabel* lblMainPersonNm = nullptr;
};

}  // namespace socialbook
