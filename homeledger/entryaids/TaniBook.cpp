/*
 * Lists, adds, renames and deletes the ledger's units, each change checking first and writing
 * last. Conditions and values reach the table module through the shared kakei().TaniRec, JokenOpe
 * and JokenOpe2, so they must be set before the call that uses them, and FncNameUsed overwrites
 * them for its callers. Counting before writing is what lets the results tell a duplicate or
 * vanished unit from a failed statement.
 */
#include "homeledger/entryaids/TaniBook.h"

#include "common/text/basMoji.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "platform/vb/Vb.h"

namespace homeledger {

QString TaniBook::FncStoredName(const QString& typed)
{
    // Blanks go first, so leading ones do not use up the 10 bytes. Five full-width characters, at
    // two bytes each in CP932, fill a name.
    return common::basMoji::FncCutByte(platform::vb::Trim(typed), 10);
}

std::vector<TaniRecord> TaniBook::FncList()
{
    std::vector<TaniRecord> units;
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return units;
    const int16_t h = db->RcOpen(QStringLiteral("SELECT *"), "FROM " + basIOTani::kTable,
                                 QStringLiteral("ORDER BY TaniCd"));
    if (h <= 0) return units;
    basIOTani::SubTaniFirst(h);
    do units.push_back(kakei().TaniRec);
    while (basIOTani::FncTaniNext(h));
    db->RcClose(h);
    return units;
}

int32_t TaniBook::FncNameUsed(const QString& name, int16_t exceptCode)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return -1;
    kakei().TaniRec.TaniNm = name;
    kakei().TaniRec.TaniCd = exceptCode;
    kakei().JokenOpe = QStringLiteral("=");
    kakei().JokenOpe2 = QStringLiteral("<>");
    // Condition 3 also leaves out exceptCode by way of JokenOpe2, so a unit may be renamed to its
    // own name; condition 1 serves a new unit, which has no code yet.
    const int32_t n =
        db->GetRcCount(basIOTani::kTable, basIOTani::FncTaniWhere(exceptCode > 0 ? 3 : 1));
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

TaniBook::Result TaniBook::FncAdd(const QString& typed, int16_t& code)
{
    const QString name = FncStoredName(typed);
    if (name.isEmpty()) return Result::Empty;
    const int32_t used = FncNameUsed(name, 0);
    if (used < 0) return Result::Failed;
    if (used > 0) return Result::Duplicate;
    const int32_t newCode = basFileIO::FncNewCode(QStringLiteral("TaniCd"), basIOTani::kTable, {});
    const int32_t dispNo = basFileIO::FncNewCode(QStringLiteral("DispNo"), basIOTani::kTable, {});
    // Checked before the casts to int16_t, so 32767 is the last number that can be given; 32768
    // ends in Failed instead of wrapping.
    if (newCode <= 0 || dispNo <= 0 || newCode > INT16_MAX || dispNo > INT16_MAX)
        return Result::Failed;
    kakei().TaniRec = TaniRecord{int16_t(newCode), name, int16_t(dispNo)};
    if (!basIOTani::FncTaniInsert()) return Result::Failed;
    code = int16_t(newCode);
    return Result::Done;
}

TaniBook::Result TaniBook::FncRename(int16_t code, const QString& typed)
{
    const QString name = FncStoredName(typed);
    if (name.isEmpty()) return Result::Empty;
    const int32_t used = FncNameUsed(name, code);
    if (used < 0) return Result::Failed;
    if (used > 0) return Result::Duplicate;
    kakei().TaniRec.TaniCd = code;
    kakei().JokenOpe = QStringLiteral("=");
    const QString where = basIOTani::FncTaniWhere(0);
    // The connection is used unchecked because FncNameUsed has already answered -1 if there was
    // none.
    const int32_t found = kakei().DbKakeiset->GetRcCount(basIOTani::kTable, where);
    if (found < 0) return Result::Failed;
    if (found == 0) return Result::Missing;
    kakei().TaniRec.TaniNm = name;
    return basIOTani::FncTaniUpdate(where, 1) ? Result::Done : Result::Failed;
}

TaniBook::Result TaniBook::FncDelete(const QString& typed)
{
    // Trimmed but not cut, so typing more than 10 bytes does not match a unit that merely shares
    // the first 10.
    const QString name = platform::vb::Trim(typed);
    if (name.isEmpty()) return Result::Empty;
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return Result::Failed;
    kakei().TaniRec.TaniNm = name;
    kakei().JokenOpe = QStringLiteral("=");
    const QString where = basIOTani::FncTaniWhere(1);
    const int32_t found = db->GetRcCount(basIOTani::kTable, where);
    if (found < 0) return Result::Failed;
    if (found == 0) return Result::Missing;
    return db->DbDelete(basIOTani::kTable, where) ? Result::Done : Result::Failed;
}

}  // namespace homeledger
