/*
 * Checks, numbers and writes the remark phrases, and returns a Result for each outcome. Search
 * values and operators go through the shared kakei() state: they are set there first, then
 * FncBikouWhere is asked for the condition. The check for a used text overwrites that same record,
 * so each method fills in its new values afterwards.
 */
#include "homeledger/entryaids/BikouBook.h"

#include "common/db/clsDBIO.h"
#include "common/text/basMoji.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/basFileIO.h"
#include "homeledger/data/basIOBikou.h"
#include "platform/vb/Vb.h"

namespace homeledger {

namespace {
// 1 when a phrase other than exceptCode (0: any) has the text, 0 when none, -1 on failure.
int32_t textUsed(const QString& text, int16_t exceptCode)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return -1;
    kakei().BikouRec.Bikou = text;
    kakei().BikouRec.BikouCd = exceptCode;
    kakei().JokenOpe = QStringLiteral("=");
    kakei().JokenOpe2 = QStringLiteral("<>");
    // With a code to leave out, condition 3 is used, otherwise condition 1, so a phrase being
    // replaced does not count as its own duplicate.
    const int32_t n =
        db->GetRcCount(basIOBikou::kTable, basIOBikou::FncBikouWhere(exceptCode > 0 ? 3 : 1));
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

QString codeCondition(int16_t code)
{
    kakei().BikouRec.BikouCd = code;
    kakei().JokenOpe = QStringLiteral("=");
    return basIOBikou::FncBikouWhere(0);
}
}  // namespace

QString BikouBook::FncStoredText(const QString& typed)
{
    return common::basMoji::FncCutByte(platform::vb::Trim(typed), 60);
}

BikouBook::Result BikouBook::FncAdd(const QString& typed, int16_t& code)
{
    // The check runs on the cut text, so two phrases that differ only after byte 60 count as the
    // same.
    const QString text = FncStoredText(typed);
    if (text.isEmpty()) return Result::Empty;
    const int32_t used = textUsed(text, 0);
    if (used < 0) return Result::Failed;
    if (used > 0) return Result::Duplicate;
    const int32_t newCode =
        basFileIO::FncNewCode(QStringLiteral("BikouCd"), basIOBikou::kTable, {});
    const int32_t dispNo = basFileIO::FncNewCode(QStringLiteral("DispNo"), basIOBikou::kTable,
                                                 QStringLiteral("WHERE BikouGroupCd = 0"));
    // Both numbers end up in 16-bit fields: 32767 still fits, 32768 would turn negative.
    if (newCode <= 0 || dispNo <= 0 || newCode > INT16_MAX || dispNo > INT16_MAX)
        return Result::Failed;
    kakei().BikouRec = BikouRecord{int16_t(newCode), 0, text, int16_t(dispNo)};
    if (!basIOBikou::FncBikouInsert()) return Result::Failed;
    // The caller's code is set only after the insert; on any other result it keeps its old value.
    code = int16_t(newCode);
    return Result::Done;
}

BikouBook::Result BikouBook::FncReplace(int16_t code, const QString& typed)
{
    const QString text = FncStoredText(typed);
    if (text.isEmpty()) return Result::Empty;
    const int32_t used = textUsed(text, code);
    if (used < 0) return Result::Failed;
    if (used > 0) return Result::Duplicate;
    const QString where = codeCondition(code);
    kakei().BikouRec.Bikou = text;
    return basIOBikou::FncBikouUpdate(where, 1) ? Result::Done : Result::Failed;
}

BikouBook::Result BikouBook::FncDelete(int16_t code)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return Result::Failed;
    return db->DbDelete(basIOBikou::kTable, codeCondition(code)) ? Result::Done : Result::Failed;
}

BikouBook::Result BikouBook::FncSaveOrder(const QList<int16_t>& codes)
{
    common::clsDBIO* db = kakei().DbKakeiset.get();
    if (!db) return Result::Failed;
    common::TransactionGuard tx(*db);
    if (!tx.ok()) return Result::Failed;
    for (int i = 0; i < codes.size(); ++i) {
        const QString where = codeCondition(codes[i]);
        // For the codes 7, 3, 9 the positions become 1, 2, 3. A failed update returns before the
        // commit, and an empty list just commits.
        kakei().BikouRec.DispNo = int16_t(i + 1);
        if (!basIOBikou::FncBikouUpdate(where, 2)) return Result::Failed;
    }
    return tx.commit() ? Result::Done : Result::Failed;
}

}  // namespace homeledger
