#pragma once

#include <QDialog>
#include <array>

class QLineEdit;

// 分類名の変更 and 項目名の変更: the book's 32 classification names and 25 item labels.
// Each dialog stores the names that changed when 設定 is pressed and ends accepted only
// when at least one did, so an unchanged close leaves the book unmodified.
namespace addressbook {

class CClassNameDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CClassNameDlg(QWidget* parent = nullptr);
    void accept() override;

private:
    std::array<QLineEdit*, 32> m_edits{};
};

class CItemNameDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CItemNameDlg(QWidget* parent = nullptr);
    void accept() override;

private:
    std::array<QLineEdit*, 26> m_edits{};
};

}  // namespace addressbook
