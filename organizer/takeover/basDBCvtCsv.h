#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The organizer's import of the older versions' CSV backup files: one file a call, which
// replaces the cards of its kind (or two kinds) as a whole. The kind's database is set aside,
// a fresh one made from the template and filled in one transaction; at the end the set-aside
// database is dropped, and on any failure it is put back byte for byte. A kind held open by a
// window or another program is refused without touching anything.
//
// Files (CP932 text, a title line first, then one card a line): "IRUI.CSV", "BOOK.CSV",
// "ON.CSV", "SOFT.CSV", "BUPPIN.CSV", "KENHO.CSV", "YOKIN.CSV", "CARD.CSV", "HOKEN.CSV",
// "KABU.CSV", "NENKIN.CSV", "REJYA.CSV", "GURUME.CSV", "FREE.CSV", "SEISEKI.CSV", "GOLF.CSV",
// "GOLF3.CSV", matched without letter case.
namespace organizer::takeover::basDBCvtCsv {

// folder: an absolute folder (its letter case kept); fileName: one of the 17 names. true when
// the file was imported; false, with "ＣＳＶファイルの読込に失敗しました。" shown through
// seiri().ShowMessage, for an unknown name, a relative folder, a missing or empty file, a line
// that does not convert, a write that fails or a kind that cannot be set aside.
bool FncCovCsv(const QString& folder, const QString& fileName);

// The converters of one line (fields from slot 0) into the card record, MemoRec and PhotoRec
// of the kind, with the card code. A field that does not convert throws CsvFieldError.
void SubCsvToBook(const QStringList& fields, int32_t code);
void SubCsvToOngaku(const QStringList& fields, int32_t code);
void SubCsvToEizou(const QStringList& fields, int32_t code);
void SubCsvToSoft(const QStringList& fields, int32_t code);
void SubCsvToIrui(const QStringList& fields, int32_t code);
void SubCsvToKomono(const QStringList& fields, int32_t code);
void SubCsvToRejya(const QStringList& fields, int32_t code);
void SubCsvToGurume(const QStringList& fields, int32_t code);
void SubCsvToFree(const QStringList& fields, int32_t code);
void SubCsvToGolf(const QStringList& fields, int32_t code);
void SubCsvToBuppin(const QStringList& fields, int32_t code);
void SubCsvToKenho(const QStringList& fields, int32_t code);
void SubCsvToYokin(const QStringList& fields, int32_t code);
void SubCsvToCard(const QStringList& fields, int32_t code);
void SubCsvToHoken(const QStringList& fields, int32_t code);
void SubCsvToKabuken(const QStringList& fields, int32_t code);
void SubCsvToNenkin(const QStringList& fields, int32_t code);

}  // namespace organizer::takeover::basDBCvtCsv
