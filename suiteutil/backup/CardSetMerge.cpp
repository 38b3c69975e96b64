/*
 * Recognizes an added card kind by its backup name and carries that kind's two settings rows from
 * the backup's database into the merge copy. The rows are first read into memory and the source is
 * closed, and only then is the merge copy opened for writing. One condition on box and kind picks
 * the rows on both sides, so no other kind is touched. The card setting is written before the item
 * names, and a failure of the first skips the second.
 */
#include "suiteutil/backup/CardSetMerge.h"

#include <QStringList>
#include <QVariantList>
#include <optional>

#include "common/db/clsDBIO.h"
#include "platform/paths/Paths.h"

namespace suiteutil::backup {
namespace {

const QString kSettingsFile = QStringLiteral("ZozUravi.dir");
const QString kCardSet = QStringLiteral("カード設定");
const QString kItemNames = QStringLiteral("入力項目名");

struct CardSetRec
{
    int32_t MenuFlg = 0;
    int16_t KoumokuCd = 0;
    QString TitleNm;
    uint8_t DispFlg = 0;
    uint8_t DispTurnNo = 0;
};

// KoumokuNm counts from 0 while the columns count from 1; itemColumn makes the step between them.
struct CardItemNameRec
{
    uint8_t MenuFlg = 0;
    int16_t KoumokuCd = 0;
    QString KoumokuNm[9];
};

// Index 0 gives "KoumokuNm1" and index 8 "KoumokuNm9", so i must stay within 0 to 8.
QString itemColumn(int i) { return QStringLiteral("KoumokuNm%1").arg(i + 1); }

// Returns the first matching row. A missing row and a failed query both give nullopt, so the
// caller treats either as nothing to take.
std::optional<CardSetRec> readCardSet(common::clsDBIO& db, const QString& condition)
{
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kCardSet,
                                QStringLiteral("WHERE ") + condition);
    if (h <= 0) return std::nullopt;
    CardSetRec r;
    r.MenuFlg = db.GetData(h, QStringLiteral("MenuFlg"), 0).toInt();
    r.KoumokuCd = int16_t(db.GetData(h, QStringLiteral("KoumokuCd"), 0).toInt());
    r.TitleNm = db.GetData(h, QStringLiteral("TitleNm"), QString()).toString();
    r.DispFlg = uint8_t(db.GetData(h, QStringLiteral("DispFlg"), 0).toInt());
    r.DispTurnNo = uint8_t(db.GetData(h, QStringLiteral("DispTurnNo"), 0).toInt());
    db.RcClose(h);
    return r;
}

std::optional<CardItemNameRec> readItemNames(common::clsDBIO& db, const QString& condition)
{
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM ") + kItemNames,
                                QStringLiteral("WHERE ") + condition);
    if (h <= 0) return std::nullopt;
    CardItemNameRec r;
    r.MenuFlg = uint8_t(db.GetData(h, QStringLiteral("MenuFlg"), 0).toInt());
    r.KoumokuCd = int16_t(db.GetData(h, QStringLiteral("KoumokuCd"), 0).toInt());
    for (int i = 0; i < 9; ++i) r.KoumokuNm[i] = db.GetData(h, itemColumn(i), QString()).toString();
    db.RcClose(h);
    return r;
}

// Chooses between insert and update: a count of zero or less means the row has to be inserted.
bool hasRow(common::clsDBIO& db, const QString& table, const QString& condition)
{
    return db.GetRcCount(table, condition) > 0;
}

}  // namespace

bool FncAddedCardKind(const QString& backupName, int32_t& box, int16_t& kind)
{
    const QString boxes[3] = {QStringLiteral("持ち物リスト追加"), QStringLiteral("記録追加"),
                              QStringLiteral("ziv追加")};
    // Full-width digits, as the backup names carry them; a name with a plain "1" does not match.
    const QString digits[4] = {QStringLiteral("１"), QStringLiteral("２"), QStringLiteral("３"),
                               QStringLiteral("４")};
    for (int b = 0; b < 3; ++b) {
        for (int d = 0; d < 4; ++d) {
            // For "記録追加３" the match comes at b = 1 and d = 2, which gives box 2 and kind 13.
            if (backupName.contains(boxes[b] + digits[d])) {
                box = b + 1;
                kind = int16_t(11 + d);
                return true;
            }
        }
    }
    box = 0;
    kind = 0;
    return false;
}

bool FncMergeCardSet(const QString& sourceFolder, const QString& mergeFolder, int32_t box,
                     int16_t kind)
{
    // Both numbers come from FncAddedCardKind, never from outside text.
    const QString condition = QStringLiteral("MenuFlg=%1 AND KoumokuCd=%2").arg(box).arg(kind);
    // Declared outside the block so that the rows outlive the source connection, which is closed
    // at the block's end.
    std::optional<CardSetRec> cardSet;
    std::optional<CardItemNameRec> itemNames;
    {
        common::clsDBIO source;
        if (!source.DbOpen(platform::paths::withSlash(sourceFolder), kSettingsFile)) return false;
        cardSet = readCardSet(source, condition);
        itemNames = readItemNames(source, condition);
        source.DbClose();
    }
    // Leaves before the merge copy is opened for writing, so a backup without these rows does not
    // alter it.
    if (!cardSet && !itemNames) return true;

    common::clsDBIO merge;
    if (!merge.DbOpenWt(platform::paths::withSlash(mergeFolder), kSettingsFile)) return false;
    bool ok = true;
    if (cardSet) {
        // Titles are the user's text: bound, never joined into the statement.
        if (!hasRow(merge, kCardSet, condition))
            ok = merge.FncInsertBound(kCardSet, {},
                                      {cardSet->MenuFlg, cardSet->KoumokuCd, cardSet->TitleNm,
                                       cardSet->DispFlg, cardSet->DispTurnNo});
        else
            ok = merge.FncUpdateBound(kCardSet, {{QStringLiteral("TitleNm"), cardSet->TitleNm}},
                                      condition);
    }
    // The two writes are not one transaction: if this one fails, the card setting above may
    // already be stored. That is why the caller must discard the merge copy on false.
    if (ok && itemNames) {
        if (!hasRow(merge, kItemNames, condition)) {
            // No column names go with the values, so box, kind and the nine names must keep the
            // order of the table's columns.
            QVariantList values{itemNames->MenuFlg, itemNames->KoumokuCd};
            for (const QString& name : itemNames->KoumokuNm) values << name;
            ok = merge.FncInsertBound(kItemNames, {}, values);
        } else {
            QList<common::SqlAssignment> set;
            // All nine are set, empty ones included, so a name left blank in the backup clears the
            // one in the merge copy.
            for (int i = 0; i < 9; ++i) set.append({itemColumn(i), itemNames->KoumokuNm[i]});
            ok = merge.FncUpdateBound(kItemNames, set, condition);
        }
    }
    // Reached after a failed write as well, so the connection is closed before the caller handles
    // the file.
    merge.DbClose();
    return ok;
}

}  // namespace suiteutil::backup
