#pragma once

#include <QString>
#include <cstdint>

// The address files of the postcard product. Its sixth-version address books are the
// databases the suite's address book writes (main table "Quillane6"); there is no fifth-version
// format on this system, so no file is ever one of those.
namespace platform::addrconv5 {

// The format version of the address file at path: 6 for an address book of the sixth version,
// 0 for anything else (a missing or unreadable file, a database of another kind). The file is
// only read.
int32_t VerifyADB(const QString& path);

// Converts a fifth-version file into the sixth version at target. There is no fifth-version
// file to convert: always 0 (failure), and nothing is written.
int16_t ConvertADBV5toV6(const QString& source, const QString& target);

}  // namespace platform::addrconv5
