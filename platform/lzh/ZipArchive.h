#pragma once

#include <QString>

// ZIP archives of older versions (through libzip), read as the LZH ones are.
namespace platform::lzh {

// Extracts every member into the destination folder (created when missing), replacing files of
// the same name. A member whose path is absolute, names a drive or climbs out with "..", or is
// a link or a device, fails the whole extraction before anything is written. So does an archive
// whose directory disagrees with its members' headers, or whose end record is not at its end. The
// members are first unpacked into a hidden folder inside the destination and moved into place only
// when all were read, so a damaged member leaves the destination as it was. As for the LZH
// archives, an archive whose members together declare more than kMaxUnpackedBytes is refused before
// anything is written, and a member that gives more bytes than it declares fails the extraction.
// false with a Japanese message in error.
bool extractZip(const QString& archive, const QString& target, QString* error);

}  // namespace platform::lzh
