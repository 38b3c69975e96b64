#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "socialbook/app/OtukiaiListWindow.h"

class QLabel;
class QPushButton;
class QRadioButton;

// "はがき印刷機能": hands the address cards of the list to the postcard program (all shown rows
// or the selected ones), hands the whole active book over without a window, and reads the
// file the postcard program's address book returns.
namespace socialbook {

class frmAddQuill : public QDialog, public AddQuillDialog
{
    Q_OBJECT

public:
    explicit frmAddQuill(QWidget* parent = nullptr);
    ~frmAddQuill() override;

    void ProQuillCallMode(int16_t mode) override { m_callMode = mode; }
    int16_t CallMode() const { return m_callMode; }
    bool FncCallHagaki() override;
    bool SubCallHagakiHide() override;
    void SubRetHagaki() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void btnClick(int index);

    QWidget* P0 = nullptr;
    std::array<QLabel*, 2> lbl{};
    std::array<QRadioButton*, 3> opt{};
    std::array<QPushButton*, 2> btn{};
    std::array<QLabel*, 2> Label3{};
    int16_t m_callMode = 0;
};

}  // namespace socialbook
