#pragma once

#include <QString>
#include <cstdint>

namespace common {
class clsDBIO;
}

// The social book's databases by kind: 101 the active address book, 102 gifts given, 103 gifts
// received (one shared connection), 104 the list of books. Missing files are copied from the
// data root's templates on open. A kind that could not be opened has no connection, and
// FncGetDBIO answers null for it.
namespace socialbook::basMDBIoOrb {

void SubDBOpen(int16_t kind);
bool FncDBClose(int16_t kind);
common::clsDBIO* FncGetDBIO(int16_t kind);
// Whether kind 101 has the active book open, as SubDBOpen(101) would open it now.
bool FncActiveBookOpen();

// The file of a kind in the data folder ("Okurimon.mdb", "Itadakim.mdb", "SetAdd.mdb"; for 101
// "Address.mdb" of the book's folder); empty for any other kind.
QString FncDBFileName(int16_t kind);

// Writes the record of the card in hand that belongs to the table (住所録メイン, 住所録自宅,
// 住所録勤務先, 住所録ウェブアドレス, 住所録分類, 住所録家族メイン, 住所録家族行事) on AddressConn.
// 住所録家族行事 writes one row per named event slot, in slot order, and is true when no slot
// has a name. Any other table, or no open book: false, nothing written.
bool FncAddressInsert(const QString& table);
// Every column but RecSeqCd of 住所録メイン, 住所録自宅, 住所録勤務先 or 住所録ウェブアドレス.
bool FncAddressUpdate(const QString& table, const QString& condition);
// An empty condition deletes every row of the table.
bool FncAddressDelete(const QString& table, const QString& condition);
bool FncFamilyMainDelete(const QString& condition);
bool FncFamilyEventDelete(const QString& condition);
bool FncExtractionInsert();
// Whether a row of the table matches on AddressConn (false also when the query fails).
bool FncRecExist(const QString& table, const QString& condition);

// Mode 0 deletes the rows matching the condition from every table of the kind (101: the
// card tables, family, memo, picture and extraction names; 102/103: the gifts with memos and
// pictures; 104: the list of books), in one transaction: all or nothing. The choice lists
// and QueryYomi keep their rows. Mode 1 deletes the kind's files (101: every book folder of
// the data folder), refused while this program holds the kind open. Other kinds: true.
bool FncDBClear(uint8_t mode, int16_t kind, const QString& condition);

}  // namespace socialbook::basMDBIoOrb
