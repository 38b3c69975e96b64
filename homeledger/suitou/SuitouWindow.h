#pragma once

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

#include "homeledger/suitou/SuitouTypes.h"

class QComboBox;
class QMenu;
class QWidget;

namespace common {
class CalcSubscriber;
class frmCal;
}  // namespace common

namespace homeledger {
class HimokuSubscriber;
class PrStartOwner;
struct SuitouRecord;
}  // namespace homeledger

// What both books' windows do alike around their grid: keeping the ledger list in step with
// the ledgers' news, and opening the print choice.
namespace homeledger::suitou {

// The news of a ledger (syorino 2 added, 3 renamed, 6 deleted) applied to the ledger list,
// whose last entry opens the wizard. selFlg is 1 while the list's choice is moved here, so the
// window does not take it for the user's; selIndex, the open ledger's entry, moves with the
// list. False for any other news, which each book answers itself.
bool FncKakeiListNotify(QComboBox* list, int16_t& selFlg, int& selIndex, const QString& name,
                        int16_t code, int16_t syorino);

// Opens the print choice over the book, modeless but keeping the rest of the application
// still while it is up; owner prints what is chosen.
void SubPrintDialogShow(QWidget* book, PrStartOwner* owner, int16_t listFlg,
                        const QString& bookName);

// The row commands' menu ("mnuEdit": 行コピー, 行貼付け, 行削除, 行挿入 as "mnuEditItem_0".."3"),
// each running command with its number 0-3.
QMenu* FncRowMenuCreate(QWidget* book, const std::function<void(int16_t)>& command);

// The use-by calendar of row r, opened once and kept in cal while it is up, showing the row's
// use-by date (its purchase date while it has none); a picked date reaches picked.
void SubPullCalendarShow(QWidget* book, QPointer<common::frmCal>& cal, const SuitouRecord& r,
                         const std::function<void(int32_t)>& picked);

// The item picker ("frmHimoku"): one that stays loaded below the book, shown and hidden in turn;
// its pick comes back through the item broadcast to news alone.
void SubHimokuListOpen(QWidget* book, HimokuSubscriber* news);

// The item list's switch: flips flag, shows its on or its off button, opens the picker at once
// when switched on while besideItem (an item cell in direct input; switching off leaves an open
// picker where it is), and stores the switch.
void SubHimokuListToggle(int16_t& flag, QWidget* on, QWidget* off, bool besideItem, QWidget* book,
                         HimokuSubscriber* news);

// The number pad ("frmNumpad") over cell col: created below the book once and kept in numpad,
// its result going to news alone, padCol set to col (the cell it is for); it shows cellText
// without its commas and takes 9 digits for an amount, else 6. False when the application has
// no number pad.
bool FncNumpadOpen(QWidget* book, QPointer<QWidget>& numpad, common::CalcSubscriber* news,
                   int& padCol, int col, const QString& cellText, SuitouCol kind);

}  // namespace homeledger::suitou
