#pragma once

#include <QString>
#include <cstdint>

namespace common {
class clsDBIO;
}

// The gift in hand (GiftRec) on the open gift database (GiftConn): おくり物メイン for the gifts
// given, いただき物メイン for the gifts received; the caller names the table of the database
// it opened. Writers answer the connection's result (false with DBErrMsg); an unknown table,
// or no open gift database, is false.
namespace socialbook::basMDBOtukiai {

void SubGiftRead(common::clsDBIO& db, int16_t handle);
void SubGiftClear();
bool FncGiftInsert(const QString& table);
// Every column, RecSeqCd included, of the rows matching the condition (no WHERE keyword).
bool FncGiftUpdate(const QString& table, const QString& condition);
// An empty condition deletes every row.
bool FncGiftDelete(const QString& table, const QString& condition);
// The table of a gift kind: 102 おくり物メイン, 103 いただき物メイン, else empty.
QString FncGiftTable(int16_t kind);

}  // namespace socialbook::basMDBOtukiai
