#pragma once

#include <QString>
#include <cstdint>

class QWidget;

// The ledger's settings windows, opened again for a draft left at the session's end as the
// family opens them: from the menu of the main window's tab window.
namespace homeledger {

// Shows the main window's tab, triggers the entry of its tab window's menu and gives the
// settings window it showed (the top-level window of that name), else nullptr: no main window,
// no such entry, or an entry that opened nothing (the tab window refused, say).
QWidget* FncOpenFromTabMenu(int16_t tab, const QString& tabWindow, const QString& entry,
                            const QString& form);
// The shown top-level window of that name, else nullptr.
QWidget* FncShownWindow(const QString& form);

}  // namespace homeledger
