#pragma once

#include <QDialog>

#include "addressbook/app/PostalDictionary.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// 郵便番号辞書: searches the postal-code dictionary by a code or a fragment of an address and
// hands back the chosen row's code (7 or 5 digits, as set) and address; and 辞書設定, its two
// settings.
namespace addressbook {

// The hit list: a report list whose selected row is highlighted across all its columns.
class CGridListCtrl;

class CPostalDictionaryDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPostalDictionaryDlg(QWidget* parent = nullptr);
    // The text searched when the dialog starts (empty: no search).
    void SetSearchText(const QString& text);
    QString resultCode() const { return m_code; }
    QString resultAddress() const { return m_address; }
    void accept() override;
    void reject() override;
    void Search();
    void ReadSettings() { m_settings = ReadDictionarySettings(); }

private:
    void takeSelected();

    PostalSettings m_settings;
    QString m_code;
    QString m_address;
    QLineEdit* m_text;
    QPushButton* m_search;
    QPushButton* m_ok;
    QTableWidget* m_hits;
};

class CPostalDictSettingsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CPostalDictSettingsDlg(QWidget* parent = nullptr);
    void accept() override;

private:
    QRadioButton* m_seven;
    QRadioButton* m_five;
    QCheckBox* m_drop;
};

}  // namespace addressbook
