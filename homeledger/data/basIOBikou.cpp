/*
 * Reads and writes the rows of one table through the shared record BikouRec. SubBikouFirst takes
 * over an open result handle and loads its current row, and FncBikouNext moves on and loads the
 * next. Update, insert and condition building take their values from the same record, so a caller
 * fills BikouRec first, and reading rows replaces what it held.
 */
#include "homeledger/data/basIOBikou.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOBikou {
namespace {
// The module's record cursor lives in the state object, so one reset clears it.
ledgersql::Cursor& moduleCursor() { return kakei().Cursors.Bikou; }
using namespace ledgersql;
}  // namespace

void SubBikouFirst(int16_t handle)
{
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubBikouRead();
}

void SubBikouRead()
{
    // Without a usable cursor the record keeps its earlier contents.
    if (!moduleCursor().valid()) return;
    // Positions follow the table's column order, as SELECT * delivers it; a query with other
    // columns would fill the wrong fields.
    kakei().BikouRec.BikouCd = moduleCursor().i16(0);
    kakei().BikouRec.BikouGroupCd = moduleCursor().i16(1);
    kakei().BikouRec.Bikou = moduleCursor().str(2);
    kakei().BikouRec.DispNo = moduleCursor().i16(3);
}

bool FncBikouNext(int16_t handle)
{
    // At the end of the rows the record still holds the last row read.
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    moduleCursor().take(kakei().DbKakeiset.get(), handle);
    SubBikouRead();
    return true;
}

bool FncBikouUpdate(const QString& condition, uint8_t selector)
{
    const BikouRecord& r = kakei().BikouRec;
    QList<common::SqlAssignment> set;
    switch (selector) {
        case 0:
            set << assign("BikouCd", bnum(r.BikouCd))
                << assign("BikouGroupCd", bnum(r.BikouGroupCd)) << assign("Bikou", btext(r.Bikou))
                << assign("DispNo", bnum(r.DispNo));
            break;
        case 1:
            set << assign("Bikou", btext(r.Bikou));
            break;
        case 2:
            set << assign("DispNo", bnum(r.DispNo));
            break;
        default:
            // An unknown selector ends here, before any statement is sent.
            return false;
    }
    return kakei().DbKakeiset && kakei().DbKakeiset->FncUpdateBound(kTable, set, condition);
}

bool FncBikouInsert()
{
    // The column list is empty, so the values must stand in the table's own column order.
    const BikouRecord& r = kakei().BikouRec;
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->FncInsertBound(
               kTable, {},
               QVariantList{bnum(r.BikouCd), bnum(r.BikouGroupCd), btext(r.Bikou), bnum(r.DispNo)});
}

QString FncBikouWhere(int16_t selector)
{
    const BikouRecord& r = kakei().BikouRec;
    switch (selector) {
        case 0:
            return "BikouCd" + kakei().JokenOpe + num(r.BikouCd);
        case 1:
            return "Bikou" + kakei().JokenOpe + text(r.Bikou);
        case 2:
            // This is a sort clause, not a condition, so it cannot follow WHERE.
            return QStringLiteral("ORDER BY DispNo");
        case 3:
            // With JokenOpe "=" and JokenOpe2 "<>" this finds the same text stored under another
            // code.
            return "Bikou" + kakei().JokenOpe + text(r.Bikou) + " AND BikouCd" + kakei().JokenOpe2 +
                   num(r.BikouCd);
        default:
            return unknownSelector("basIOBikou", selector);
    }
}

QStringList FncBikouTexts()
{
    QStringList texts;
    if (!kakei().DbKakeiset) return texts;
    // BikouCd settles the order among rows with equal DispNo.
    const int16_t h = kakei().DbKakeiset->RcOpen(QStringLiteral("SELECT *"), "FROM " + kTable,
                                                 QStringLiteral("ORDER BY DispNo, BikouCd"));
    if (h <= 0) return texts;
    SubBikouFirst(h);
    // SubBikouFirst has already loaded the first row, so the test comes after the body. Blank
    // texts are skipped, repeated ones kept.
    do {
        if (!kakei().BikouRec.Bikou.trimmed().isEmpty()) texts << kakei().BikouRec.Bikou.trimmed();
    } while (FncBikouNext(h));
    kakei().DbKakeiset->RcClose(h);
    return texts;
}

int32_t FncMaxBikouCd()
{
    return basFileIO::FncMaxCode(kakei().DbKakeiset.get(), "BikouCd", kTable);
}

}  // namespace basIOBikou
}  // namespace homeledger
