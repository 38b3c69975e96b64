#pragma once

#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace suiteutil {

// Asks for the password of a protected ledger before it is deleted. outcome() is 0 when the
// right password was typed, 1 when the user chose "中止". The stored password is a hash; the
// dialog never shows it.
class frmPassword : public QDialog
{
    Q_OBJECT

public:
    explicit frmPassword(QWidget* parent = nullptr);
    void setProKakeiNm(const QString& name);
    void setProKakeiPass(const QString& stored) { m_stored = stored; }
    void SubSetForm(QWidget* owner) { m_owner = owner; }
    int16_t outcome() const { return m_outcome; }
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void onOk();

    QLabel* m_lblName = nullptr;
    QLineEdit* m_txtPassword = nullptr;
    QPushButton* m_ok = nullptr;
    QString m_stored;
    QWidget* m_owner = nullptr;
    int16_t m_outcome = 1;
};

}  // namespace suiteutil
