#pragma once

#include <QString>

// The leftovers of killed runs of the address book, removed by a later run.
namespace addressbook {

// "<process number>-": the part of a working folder's and a save's temporary name that names
// the run that made it.
QString RunTag();
// Removes the working folders ("lumora6-addressbook-<run>-XXXXXX") of ended runs in the folder;
// the number removed.
int RemoveLeftoverWorkFolders(const QString& base);
// Removes the half-written saves beside the book (".<book>.<run>-<8 hex>") of ended runs; the
// number removed.
int RemoveLeftoverSaves(const QString& bookPath);

}  // namespace addressbook
