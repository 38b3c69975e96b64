#pragma once

#include <QDialog>

class QLineEdit;

namespace recipebook::cards {

// "分量一括換算": asks for the factor by which every quantity of the card is multiplied and hands
// it over with KanzanClick (above 0, at most 10); it changes no data itself. ULoadForm is
// raised whenever it closes.
class frmC015 : public QDialog
{
    Q_OBJECT

public:
    explicit frmC015(QWidget* parent = nullptr);

Q_SIGNALS:
    void KanzanClick(float& keisu);
    void ULoadForm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void onCalc();
    QLineEdit* txtKeisu = nullptr;
};

}  // namespace recipebook::cards
