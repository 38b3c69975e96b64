#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "postcardprint/dialogs/ImeStatus.h"

namespace postcardprint {

// An edit for Japanese text: the input method is open while it has the focus and closed when
// it loses it.
class CImeEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CImeEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// The same for a combo box; the typing part of an editable one switches with it.
class CImeComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CImeComboBox(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void follow(bool open);
};

}  // namespace postcardprint
