#pragma once

#include <QString>
#include <cstdint>

#include "socialbook/app/OtukiaiWindow.h"

class QLabel;

// The card window of the social book. For now it shows the card kind and the address book it
// opened on; the card itself comes with the card window's own work.
namespace socialbook {

class frmOtukiai : public OtukiaiWindow
{
    Q_OBJECT

public:
    explicit frmOtukiai(QWidget* parent = nullptr);
    // Chooses the card kind: 0 address book, 1 gifts received, 2 gifts given; -1 the kind stored
    // last ("OrbList.ini" is not read yet: the address book).
    void GetTab(int16_t index);
    int16_t PROSelelct() const { return m_kind; }
    void PROSelelct(int16_t index) { GetTab(index); }
    // 1 while the card window is shown.
    int16_t VisibleMode() const { return m_visibleMode; }
    void setVisibleMode(int16_t mode) { m_visibleMode = mode; }
    // 0 refused (a modal box is up), -1 the caller may go on.
    int16_t FncFrmUnLoad(int16_t flag);
    // Shows the window on the chosen kind.
    void ShowCard();

private:
    int16_t m_kind = 0;
    int16_t m_visibleMode = 0;
    QLabel* m_lblKind = nullptr;
};

}  // namespace socialbook
