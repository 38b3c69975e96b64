#pragma once

class QWidget;

namespace postcardprint {

// Opens (open true) or closes the input method of the widget through its input-method hints:
// 1 when it was switched; 0 when the program leaves the input method alone ([Settings]
// NoIMEControl = 1) or the widget takes no input-method text.
int SetImeOpenStatus(QWidget* widget, bool open);
// Whether the input method of the widget is open (its hints do not ask for Latin text).
bool IsImeOpen(const QWidget* widget);

}  // namespace postcardprint
