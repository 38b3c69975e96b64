#include "homeledger/data/basIOBikou.h"

#include "homeledger/data/KakeiState.h"
#include "homeledger/data/LedgerSql.h"
#include "homeledger/data/basFileIO.h"

namespace homeledger {

namespace basIOBikou {
namespace {
ledgersql::Cursor g_cursor;
using namespace ledgersql;
}  // namespace

void SubBikouFirst(int16_t handle)
{
    g_cursor.take(kakei().DbKakeiset.get(), handle);
    SubBikouRead();
}

void SubBikouRead()
{
    if (!g_cursor.valid()) return;
    kakei().BikouRec.BikouCd = g_cursor.i16(0);
    kakei().BikouRec.BikouGroupCd = g_cursor.i16(1);
    kakei().BikouRec.Bikou = g_cursor.str(2);
    kakei().BikouRec.DispNo = g_cursor.i16(3);
}

bool FncBikouNext(int16_t handle)
{
    if (!kakei().DbKakeiset || !kakei().DbKakeiset->RCNext(handle)) return false;
    g_cursor.take(kakei().DbKakeiset.get(), handle);
    SubBikouRead();
    return true;
}

bool FncBikouUpdate(const QString& condition, uint8_t selector)
{
    const BikouRecord& r = kakei().BikouRec;
    QStringList set;
    switch (selector) {
        case 0:
            set << "BikouCd=" + num(r.BikouCd) << "BikouGroupCd=" + num(r.BikouGroupCd)
                << "Bikou=" + text(r.Bikou) << "DispNo=" + num(r.DispNo);
            break;
        case 1:
            set << "Bikou=" + text(r.Bikou);
            break;
        case 2:
            set << "DispNo=" + num(r.DispNo);
            break;
        default:
            return false;
    }
    return kakei().DbKakeiset && kakei().DbKakeiset->DbUpdate(kTable, setList(set), condition);
}

bool FncBikouInsert()
{
    const BikouRecord& r = kakei().BikouRec;
    return kakei().DbKakeiset &&
           kakei().DbKakeiset->DbInsert(
               kTable,
               QStringList{num(r.BikouCd), num(r.BikouGroupCd), text(r.Bikou), num(r.DispNo)}.join(
                   ','));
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
            return QStringLiteral("ORDER BY DispNo");
        case 3:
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
    const int16_t h = kakei().DbKakeiset->RcOpen(QStringLiteral("SELECT *"), "FROM " + kTable,
                                                 QStringLiteral("ORDER BY DispNo, BikouCd"));
    if (h <= 0) return texts;
    SubBikouFirst(h);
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
