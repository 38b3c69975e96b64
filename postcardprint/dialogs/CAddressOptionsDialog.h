#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace postcardprint {

class CImeComboBox;

// "オプションの設定": how address data are converted when printed: the company form, the default
// honorifics of names and joint names, numerals as combined characters or as kanji numerals
// (never both), and the titles printed before telephone, fax, mobile, e-mail and home-page
// entries. The caller fills the values before DoModal and reads them after OK; the controls
// show them while the dialog runs.
class CAddressOptionsDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(int companyForm MEMBER m_companyForm)
    Q_PROPERTY(QString nameHonorific MEMBER m_nameHonorific)
    Q_PROPERTY(QString jointHonorific MEMBER m_jointHonorific)
    Q_PROPERTY(int combinedNumerals MEMBER m_combinedNumerals)
    Q_PROPERTY(int kanjiNumerals MEMBER m_kanjiNumerals)
    Q_PROPERTY(QString telTitle MEMBER m_telTitle)
    Q_PROPERTY(QString faxTitle MEMBER m_faxTitle)
    Q_PROPERTY(QString mobileTitle MEMBER m_mobileTitle)
    Q_PROPERTY(QString mailTitle MEMBER m_mailTitle)
    Q_PROPERTY(QString urlTitle MEMBER m_urlTitle)

public:
    explicit CAddressOptionsDialog(QWidget* parent = nullptr);

    // 0 "株式会社", 1 "（株）", 2 "㈱", 3 unchanged; -1 none chosen.
    int m_companyForm = -1;
    QString m_nameHonorific;
    QString m_jointHonorific;
    int m_combinedNumerals = 0;
    int m_kanjiNumerals = 0;
    QString m_telTitle;
    QString m_faxTitle;
    QString m_mobileTitle;
    QString m_mailTitle;
    QString m_urlTitle;

    // QDialog::Accepted after OK.
    int DoModal() { return exec(); }
    int exec() override;
    void accept() override;

private:
    void toControls();
    void fromControls();

    QButtonGroup* m_companyGroup = nullptr;
    QRadioButton* m_company[4] = {};
    CImeComboBox* m_name = nullptr;
    QComboBox* m_joint = nullptr;
    QCheckBox* m_combined = nullptr;
    QCheckBox* m_kanji = nullptr;
    QLineEdit* m_tel = nullptr;
    QLineEdit* m_fax = nullptr;
    QLineEdit* m_mobile = nullptr;
    QLineEdit* m_mail = nullptr;
    QLineEdit* m_url = nullptr;
};

}  // namespace postcardprint
