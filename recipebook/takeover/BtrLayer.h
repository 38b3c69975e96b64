#pragma once

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/oldrecords/RecordFields.h"
#include "platform/oldrecords/RecordManager.h"

// The access layer of the recipe take-over to the older versions' record files: one handle
// per file and use, each call one call of the record manager with the shared key buffer, key
// number and status. A status that a caller cannot continue from throws TakeoverStop, which
// ends the run as failed (the driver puts the recipe folder back).
namespace recipebook::takeover {

class TakeoverStop : public std::runtime_error
{
public:
    explicit TakeoverStop(const QString& detail)
        : std::runtime_error(detail.toStdString()), m_detail(detail)
    {
    }
    const QString& detail() const { return m_detail; }

private:
    QString m_detail;
};

// What every handle shares: the last status, the key number, the key buffer, the owner field
// of every open, and the folder of the run's own files (the only files a handle may write).
struct BtrShared
{
    int16_t BtrStat = 0;
    int16_t BtrKeyNo = 0;
    platform::oldrecords::fields::KeyBuffer BtrKeyBuf{};
    std::vector<uint8_t> BtrOwnerBuf;
    int16_t BtrCreated = 0;
    int32_t BtrSpecLen = 0;
    QString workFolder;
};

class OldFileHandle
{
public:
    // recordLength: the data length the open sets (the record image the gets fill is at least
    // this long, and 1024 bytes for files of varying record length).
    OldFileHandle(BtrShared& shared, QString fileName, int recordLength, bool variable = false);
    OldFileHandle(const OldFileHandle&) = delete;
    OldFileHandle& operator=(const OldFileHandle&) = delete;

    // Opens folder + file name (the handle's own name when none is given). 0 or 12 (no such
    // file, the handle stays closed); any other status stops the run.
    int16_t open(const QString& folder, const QString& fileName = QString());
    void close();
    bool isOpen() const { return m_position.file.isOpen(); }

    // Gets by BtrKeyNo with Key as the key value: 0 fills Rec; 9 (and 4 for get equal, and for
    // get greater-or-equal when allowed) leave Rec as it was; others stop the run. They return
    // the key text found (and keep it in Key).
    QString getFirst();
    QString getNext();
    QString getEqual();
    QString getGreaterOrEqual(bool notFoundContinues = false);
    QString getGreater();
    // Writes Rec (as long as the file's records; bytes beyond Rec are zero). Insert: 0, and 5
    // when duplicates continue; update: 0, 5 when allowed, 10 with the message of a key that
    // may not change. Others stop the run.
    int16_t insert(bool duplicateContinues = false);
    int16_t update(bool duplicateContinues = false);
    // Creates folder + the handle's file name (an existing file is kept: 59).
    void create(const QString& folder, const std::vector<uint8_t>& definition);
    void setOwner();

    // The record of this file's length, zero-filled (for a record to be written).
    std::vector<uint8_t> blankRecord() const;

    QString Key;
    std::vector<uint8_t> Rec;
    const QString& fileName() const { return m_fileName; }

private:
    int16_t call(int16_t operation, std::vector<uint8_t>& data, int16_t keyNumber);
    QString get(int16_t operation, bool keyNotFoundContinues);
    [[noreturn]] void stop(const char* operation, int16_t status) const;

    BtrShared& m_shared;
    QString m_fileName;
    QString m_openName;
    int m_recordLength;
    bool m_variable;
    int32_t m_dataLength = 5;
    platform::oldrecords::PositionBlock m_position;
};

}  // namespace recipebook::takeover
