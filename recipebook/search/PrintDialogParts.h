#pragma once

#include <QPointer>
#include <array>
#include <functional>

class QPushButton;
class QWidget;

namespace common {
class frmPreViewMain;
}

namespace recipebook {

class PrintProgressWindow;

// What the recipe book's print dialogs (the card and list prints, the menu table over a
// period) share: their button row, how a run gets its printer or preview, and its progress box.

// The four buttons in one row at `top` (twips), stored by index: "印刷開始" 0,
// "印刷ﾌﾟﾚﾋﾞｭｰ" 3, "ﾌﾟﾘﾝﾀの設定" 1, "閉じる" 2. Each click passes its index to `click`.
std::array<QPushButton*, 4> addPrintButtons(QWidget* dialog, int top,
                                            const std::function<void(int)>& click);

// What the buttons do: 0 prints, 3 previews, 1 opens the printer set-up, 2 closes.
void doPrintButton(QWidget* dialog, int index, const std::function<void(bool preview)>& run,
                   const std::function<void()>& close);

// Points the coming pages at a new preview (its document started) or at the printer once any
// running print was allowed to end. False, with nothing changed, when the printer stays busy.
bool preparePrintTarget(QWidget* dialog, bool preview, QPointer<common::frmPreViewMain>& pane);

// Throws the preview away and leaves the printer as the target.
void dropPreview(QPointer<common::frmPreViewMain>& pane);

// The progress box of a run, shown: "印刷中" or "印刷ﾌﾟﾚﾋﾞｭｰ中".
PrintProgressWindow* showPrintProgress(QWidget* dialog, bool preview,
                                       const std::function<void(PrintProgressWindow*)>& beforeShow);

}  // namespace recipebook
