#pragma once

#include <QString>

#include "platform/mdbread/MdbContent.h"

// The reading of a Jet database file through libmdb, which only the reader's helper process
// does: the library trusts the file's pages, and a damaged file can make it crash, which must
// not take the family's program (and its unsaved work) with it.
namespace platform::mdbread {

// Every user table of the file with its columns and rows. false (with the reason) when the
// file is no Jet database or its catalog cannot be read; a table that cannot be read is listed
// unreadable.
bool FncReadWithLibrary(const QString& path, MdbContent& content, QString* error);

}  // namespace platform::mdbread
