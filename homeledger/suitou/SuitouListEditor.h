#pragma once

#include <QString>
#include <cstdint>

class QComboBox;
class QEvent;
class QObject;

namespace platform::flexgrid {
class FlexGrid;
}

namespace homeledger {
class SuitouLists;
}

// The list editor both books lay over their grid's item, account, unit, packaging and remark
// cells: one editable combo box that offers a SuitouLists' entries. Each book decides what a
// chosen or typed entry does to its rows; these helpers only make, fill, show and hide it.
namespace homeledger::suitou {

// The editor ("cboInput") on the grid's viewport, hidden: it inserts nothing and completes
// nothing by itself, and its line's keys reach keyFilter first.
QComboBox* FncListEditorCreate(platform::flexgrid::FlexGrid* grid, QObject* keyFilter);

// Puts the lists' entries into the editor (each with its code) with none of them chosen and
// text standing in the line; the line's cursor goes to cursor when it is 0 or more.
void SubListEditorFill(QComboBox* list, const SuitouLists& lists, const QString& text,
                       int cursor = -1);

// Puts the lists' entries into the editor in place of those it offers, leaving its line alone:
// what stands there and a composition the input method is still showing stay as they are (the
// item list follows the reading while the user composes). Nothing changes, and the answer is
// false, when an entry is chosen: taking that one out would write another into the line.
bool SubListEditorRefill(QComboBox* list, const SuitouLists& lists);

// Lays the editor over the grid's current cell, shows it on top and gives it the focus.
void SubListEditorShow(platform::flexgrid::FlexGrid* grid, QComboBox* list);

// Closes the editor's popup and hides it. The focus goes back to the grid first: hiding the
// focused editor would hand the focus on like Tab and move the grid's cursor.
void SubListEditorHide(platform::flexgrid::FlexGrid* grid, QComboBox* list);

// The entry one step up (delta -1) or down (+1) from the chosen one, kept inside the list;
// -1 when the list is empty.
int FncListEditorStep(const QComboBox* list, int delta);

// The editor's focus leaving it, handed on with listBusy set for the while: an editable list
// takes a text that names one of its entries as the choice of that entry when it loses the
// focus (another window coming forward, the item tree opening), and its book's choice handler,
// seeing listBusy -1, enters nothing; the value is entered when the cursor leaves the cell.
// The answer is the editor's own to the event.
bool FncListEditorFocusOut(QComboBox* list, QEvent* event, int16_t& listBusy);

}  // namespace homeledger::suitou
