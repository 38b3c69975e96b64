#pragma once

#include <QByteArray>

#include "common/postcardlink/HandOverRecord.h"

// The address book's half of the record hand-over: a record of the visible list into the
// hand-over buffer, and the buffer into the bytes the postcard program reads.
namespace addressbook {

class recstore_c;

// 0, or -1 when the visible list has no record at position + 1 (the buffer stays cleared).
int AddressRecordToBuffer(recstore_c& store, int position,
                          common::postcardlink::HandOverBuffer& buffer);
// Code 102: the bytes of the record at the 0-based position (an empty record when there is
// none); the result of AddressRecordToBuffer.
int WriteRecordForIndex(recstore_c& store, int position, QByteArray& bytes);

}  // namespace addressbook
