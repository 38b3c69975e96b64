#pragma once

#include <QDialog>
#include <array>

class QLineEdit;
class QPushButton;

// "Quillane読みこみテスト": the developer's window that runs the import of a postcard address
// file on a path typed in, the import the suite utility normally starts. No other window of
// the social book opens it.
namespace socialbook::handover {

class frmQuillTest : public QDialog
{
    Q_OBJECT

public:
    explicit frmQuillTest(QWidget* parent = nullptr);

private:
    void cmdEdit_Click(int index);

    QLineEdit* txtQuillDatNm = nullptr;
    std::array<QPushButton*, 2> cmdEdit{};
};

}  // namespace socialbook::handover
