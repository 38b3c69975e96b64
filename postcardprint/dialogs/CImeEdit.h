#pragma once

#include <QComboBox>
#include <QLineEdit>

namespace postcardprint {

// Opens (open true) or closes the input method of the widget through its input-method hints:
// 1 when it was switched; 0 when the program leaves the input method alone ([Settings]
// NoIMEControl = 1) or the widget takes no input-method text.
int SetImeOpenStatus(QWidget* widget, bool open);
// Whether the input method of the widget is open (its hints do not ask for Latin text).
bool IsImeOpen(const QWidget* widget);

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
