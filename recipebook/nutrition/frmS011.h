#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace recipebook {

// "別基準値名": the name of an alternative standard set. It only collects the text; OKClick
// hands it to the owner, which stores it while the dialog is still loaded.
class frmS011 : public QDialog
{
    Q_OBJECT

public:
    explicit frmS011(QWidget* owner = nullptr);

    void ProLeft(float twips) { m_left = twips; }
    void ProTop(float twips) { m_top = twips; }
    void ProKijunNm(const QString& name) { m_name = name; }

Q_SIGNALS:
    void ULoadForm();
    void OKClick(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QLineEdit* txtKjnPtnNm = nullptr;
    float m_left = 0, m_top = 0;
    QString m_name;
    bool m_unloaded = false;
};

}  // namespace recipebook
