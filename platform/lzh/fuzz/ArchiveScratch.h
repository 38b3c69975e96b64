#pragma once

#include <QString>

// The scratch folder of an archive fuzz target: the archive, a destination inside, and a file
// beside the destination that no extraction may change.
namespace archivefuzz {

// Writes the input as the archive and readies an empty destination; returns its path.
QString prepare(const char* archiveName, const unsigned char* data, size_t size);
QString archivePath(const char* archiveName);
QString destination();
// Aborts when anything outside the destination changed, or when a refused extraction left
// anything in it.
void checkAfter(bool extracted);

}  // namespace archivefuzz
