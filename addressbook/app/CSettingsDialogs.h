#pragma once

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QLabel;

// The small dialogs of the book's settings: the confirmations (住所録の設定), the honorific
// written for "(既定値)" when records go out as CSV (敬称の既定値), and the notice shown after a
// new book (メッセージ).
namespace addressbook {

// Shows the confirmation settings of the application; OK copies them back.
class CAddressbookSettingsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAddressbookSettingsDlg(QWidget* parent = nullptr);
    void accept() override;

    // Tests choose the file instead of the file dialog.
    std::function<QString()> chooseFile;

private:
    void enableStartup();

    QCheckBox* m_delete;
    QCheckBox* m_overwrite;
    QRadioButton* m_last;
    QRadioButton* m_fixed;
    QLineEdit* m_phoneFile;
    QPushButton* m_browse;
    QLabel* m_phoneLabel;
};

// The honorific that replaces "(既定値)"; OK keeps the combo's text in honorific().
class CHonorificDefaultDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CHonorificDefaultDlg(QWidget* parent = nullptr);
    QString honorific() const;

private:
    QComboBox* m_combo;
};

// The notice after a new book; the caller reads the check box after it closed.
class CNewBookNoticeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CNewBookNoticeDlg(QWidget* parent = nullptr);
    bool dontShowAgain() const;

private:
    QCheckBox* m_dontShow;
};

}  // namespace addressbook
