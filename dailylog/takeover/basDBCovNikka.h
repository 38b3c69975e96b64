#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/oldrecords/RecordManager.h"

// Access of the take-over to the older version's record files: the file slots 0, 2 and 3 and
// the memo slot over the record manager, the current record kind with its file names and
// record lengths, and the field conversions of the older records. The older files are only
// opened and read.
namespace dailylog::basDBCovNikka {

// A strict number field that holds no number (or one out of range): the take-over of the kind
// stops, and nothing of it is kept.
class ConversionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct Slot
{
    platform::oldrecords::PositionBlock position;
    int32_t dataLength = 0;
    std::vector<uint8_t> keyBuffer = std::vector<uint8_t>(256, ' ');
    QString keyText;
    std::vector<uint8_t> record;
};

// The current record kind (1-13) that selects the record length of each slot.
int16_t& BtrRecKind();
// The key number shared by slots 0, 2 and 3.
int16_t& KeyNumber();
// Slot 0, 2, 3, or the memo slot (-1). Any other number gives slot 0's neighbour that is never
// opened: reads and closes on it do nothing.
Slot& slot(int16_t number);
// The record length of the current kind in a slot, 0 where the kind has no buffer.
int recordLength(int16_t kind, int16_t slot);

// Opens base name + ".dat" of the folder in the slot with the owner name. 0 opened, 12 not
// found, another status for a file that cannot be read.
int16_t FncBtrOpen(const QString& folder, const QString& baseName, int16_t slot);
// 12 Get First, 6 Get Next, 5 Get Equal, 9 Get Greater or Equal, by the shared key number and
// the slot's key text; afterwards the slot's key text is the key of the record read.
int16_t FncBtrRead(int16_t operation, int16_t slot);
int16_t FncBtrClose(int16_t slot);

// The keys the converters read the older file base name (letter case ignored) by, with its
// record length: the definitions an unload of the file is read with, since an unload brings
// none. A layout without keys for a name the take-over does not read.
platform::oldrecords::FileLayout FncOldLayout(const QString& baseName);

// The memo slot: "memo" + kind + ".dat", records of 808 bytes.
int16_t& MemoKeyNumber();
int16_t FncMemoOpen(const QString& folder, const QString& kind);
int16_t FncMemoRead(int16_t operation);
int16_t FncMemoClose();
// Closes every slot (used on every way out of the take-over).
void SubCloseAll();

// Field readers over the record of a slot (offsets 0-based).
QByteArray field(int16_t slot, int offset, int width);
QString text(int16_t slot, int offset, int width);  // CP932, blanks trimmed at both ends
int16_t int16At(int16_t slot, int offset);
uint16_t uint16At(int16_t slot, int offset);
int32_t int32At(int16_t slot, int offset);
float singleAt(int16_t slot, int offset);
double doubleAt(int16_t slot, int offset);
// A 4-byte day number (day 0 = 1899-12-30) as yyyymmdd; 0 stays 0.
int32_t dayNumberAt(int16_t slot, int offset);
// Zero-fills part of the record buffer of a slot.
void zeroFill(int16_t slot, int offset, int width);

// "value of": the leading number, 0 for none.
double valueOf(const QString& text);
// "strict": the whole text as a number; ConversionError otherwise.
double strictNumber(const QString& text);
// Whole numbers rounded half to even; ConversionError out of range.
int16_t strictInt16(const QString& text);
int16_t toInt16(double value);
uint8_t toByte(double value);

}  // namespace dailylog::basDBCovNikka
