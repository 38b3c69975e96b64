#pragma once

#include <QDialog>
#include <cstdint>

class QLineEdit;

namespace homeledger {

// The number pad of the amount, quantity and pack-count cells: digits, a minus sign, clear
// and back space; "OK" sends the number to the subscribers of BaseNotify and closes.
class frmNumpad : public QDialog
{
    Q_OBJECT
public:
    explicit frmNumpad(QWidget* parent = nullptr);
    // The starting number and the most digits it takes.
    void SetValue(const QString& atai, int16_t textLen);
    QString value() const;

private:
    void press(const QString& key);
    QLineEdit* txtAtai = nullptr;
    int16_t TextLen = 9;
};

}  // namespace homeledger
