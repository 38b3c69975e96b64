#pragma once

#include <QByteArray>
#include <QList>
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

// Members made from the fuzzer's bytes, for the properties that write an archive of known
// contents: up to four, split at 0xFE bytes, under names with a folder and without, each written
// as a file below the scratch folder ("input.members/"). The stored name and the bytes of each.
struct Made
{
    QString name;
    QString sourcePath;
    QByteArray bytes;
};
QList<Made> makeMembers(const unsigned char* data, size_t size);
// Every member's bytes as extracted into folder: the same as made, and nothing else there.
void checkExtracted(const QList<Made>& members, const QString& folder);

}  // namespace archivefuzz
