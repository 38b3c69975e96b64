#pragma once

#include <QString>
#include <cstdint>

// The address files of the postcard product. Its sixth-version address books are the
// databases the suite's address book writes (main table "Quillane6"); the fifth version's are
// databases with the main table "Quillane5" and its joint names in "Lumora", which the address
// book also opens.
namespace platform::addrconv5 {

// The format version of the address file at path: 6 or 5 by the first of the two main tables
// in the file, 0 for anything else (a missing or unreadable file, a database of another
// kind). The file is only read.
int32_t VerifyADB(const QString& path);

// Converts a fifth-version file into a sixth-version address book at target (replacing a file
// there), the rows taken as the address book takes them: joint names from their links,
// classification bits reversed, the choices of mobile, e-mail and home page renumbered. 1 on
// success; 0 when source is no fifth-version file or the book could not be written, and then
// nothing is left at target. The source is only read.
int16_t ConvertADBV5toV6(const QString& source, const QString& target);

}  // namespace platform::addrconv5
