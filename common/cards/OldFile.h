#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/oldrecords/OldRecordFile.h"

// One older record file as the take-over reads it (a slot): open by folder and name (".dat"
// added, letter case ignored) with the suite's owner name, read-only; get first, next and equal
// by key number with the record manager's statuses (0 found, 9 end of file, 4 no such key,
// 12 no such file, 3 not open); the record and the key text of the last read. An unload of
// the file, written by the older version's record manager, is read in its place.
namespace common::cards {

class OldFile
{
public:
    // A file that the page reader refuses is read as an unload of the record manager, with
    // the keys of unloadLayout().
    int16_t open(const QString& folder, const QString& name, const QByteArray& owner);
    // The keys the take-over reads the older file of that name by (letter case ignored).
    static platform::oldrecords::FileLayout unloadLayout(const QString& name);
    void close();
    bool isOpen() const { return m_file.isOpen(); }

    int16_t getFirst(int key);
    // Next record in the order of the key of the preceding read.
    int16_t getNext();
    // The first record whose key equals the text (CP932, blank-padded to the key's length).
    int16_t getEqual(int key, const QString& keyText);

    const std::vector<uint8_t>& record() const;
    QString keyText() const;

private:
    platform::oldrecords::OldRecordFile m_file;
    int m_key = 0;
    std::vector<uint8_t> m_empty;
};

}  // namespace common::cards
