#include "homeledger/suitou/SuitouListEditor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <algorithm>

#include "homeledger/suitou/SuitouGrid.h"
#include "homeledger/suitou/SuitouLists.h"
#include "platform/flexgrid/FlexGrid.h"

namespace homeledger::suitou {

using platform::flexgrid::FlexGrid;

QComboBox* FncListEditorCreate(FlexGrid* grid, QObject* keyFilter)
{
    auto* list = new QComboBox(grid->viewport());
    list->setObjectName(QStringLiteral("cboInput"));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->hide();
    if (keyFilter) list->lineEdit()->installEventFilter(keyFilter);
    return list;
}

void SubListEditorFill(QComboBox* list, const SuitouLists& lists, const QString& text, int cursor)
{
    list->clear();
    for (const SuitouListEntry& e : lists.Entries) list->addItem(e.Name, e.Code);
    list->setCurrentIndex(-1);
    list->setEditText(text);
    if (cursor >= 0) list->lineEdit()->setCursorPosition(cursor);
}

bool SubListEditorRefill(QComboBox* list, const SuitouLists& lists)
{
    if (list->currentIndex() != -1) return false;
    // Any text the combo box writes into its line ends the input method's composition. It
    // writes one whenever its current entry changes: when it is filled from empty it makes the
    // first entry current unless it has a placeholder (a blank one, covered by the line, and
    // kept: taking a placeholder away chooses the first entry too), and when the current entry
    // is taken out. So the new entries go in behind the old ones, and the old ones out after.
    if (list->placeholderText().isEmpty()) list->setPlaceholderText(QStringLiteral(" "));
    const int old = list->count();
    for (const SuitouListEntry& e : lists.Entries) list->addItem(e.Name, e.Code);
    for (int i = 0; i < old; ++i) list->removeItem(0);
    return true;
}

void SubListEditorShow(FlexGrid* grid, QComboBox* list)
{
    SubCboInputMove(grid, list);
    list->show();
    list->raise();
    list->setFocus();
}

void SubListEditorHide(FlexGrid* grid, QComboBox* list)
{
    if (!list->isVisible()) return;
    list->hidePopup();
    if (list->isAncestorOf(QApplication::focusWidget()) || list->hasFocus()) grid->setFocus();
    list->hide();
}

int FncListEditorStep(const QComboBox* list, int delta)
{
    if (list->count() == 0) return -1;
    return std::clamp(list->currentIndex() + delta, 0, list->count() - 1);
}

bool FncListEditorFocusOut(QComboBox* list, QEvent* event, int16_t& listBusy)
{
    const int16_t busy = listBusy;
    listBusy = -1;
    const bool done = list->event(event);
    listBusy = busy;
    return done;
}

}  // namespace homeledger::suitou
