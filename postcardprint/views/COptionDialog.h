#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace postcardprint {

// "オプションの設定": how addresses are converted when printed: the honorifics of names and joint
// names, the company abbreviation, numbers as combined characters or as kanji numerals (one of
// the two at a time), and the titles printed before the telephone, fax, e-mail, home-page and
// mobile numbers. Load takes the program's settings; Store writes them back.
class COptionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit COptionDialog(QWidget* parent = nullptr);
    Q_INVOKABLE void Load();
    Q_INVOKABLE void Store() const;

private:
    void followChecks();
    QComboBox* m_keishou;
    QComboBox* m_renmeiKeishou;
    QRadioButton* m_company[4];
    QCheckBox* m_kumimoji;
    QCheckBox* m_decimal;
    QLineEdit* m_tel;
    QLineEdit* m_fax;
    QLineEdit* m_mail;
    QLineEdit* m_url;
    QLineEdit* m_keitai;
};

}  // namespace postcardprint
