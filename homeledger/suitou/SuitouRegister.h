#pragma once

#include <QString>

class QObject;
class QWidget;

// Registering what is typed into a book's list editor and is not in the master yet: the item
// tree and the account editor belong to the account windows, so both books ask the window
// registry for them by form name and drive them by their members' names.
namespace homeledger::suitou {

// The item tree, modal, ready to register the name; its choices reach the opener through the
// item broadcast. False when no item tree is registered.
bool FncItemRegister(QWidget* parent, const QString& name);

// The account editor, modal, with the typed name prefilled as a new account (asset 1 preselects
// an asset account; edit type 0 keeps it to that kind of account, -1 lets the user change it);
// its news reach the opener through the account broadcast. False when no account editor is
// registered.
bool FncKouzaRegister(QWidget* parent, const QString& name, int asset, int editType = -1);

// The packaging editor, modal and in edit mode with the typed name in its name box; it tells
// book (and second, when given) of its choices and changes through PackNotify. False when no
// packaging editor is registered.
bool FncPackRegister(QWidget* book, const QString& name, QObject* second = nullptr);

// The unit editor, modal and in edit mode with the typed text in its entry box. Returns the
// unit's name (cut to the unit column's 10 bytes) once the editor has stored it, else empty.
QString FncTaniRegister(QWidget* parent, const QString& text);

}  // namespace homeledger::suitou
