#pragma once

#include <QString>
#include <cstdint>

// The organizer's card settings ("ZozUravi.dir") when one of the added card kinds of a box is
// restored: the backup brings only that kind's title and item names, every other setting of
// the user (the other kinds, the tab order, the safe keeper's password) stays as it is.
namespace suiteutil::backup {

// The added kind a backup name speaks of: "持ち物リスト追加１"-"持ち物リスト追加４" (box 1),
// "記録追加１"-"記録追加４" (box 2), "ziv追加１"-"ziv追加４" (box 3), tried in this order; the
// first found anywhere in the name gives the box and the kind 11-14. False (box and kind 0)
// for a standard kind.
bool FncAddedCardKind(const QString& backupName, int32_t& box, int16_t& kind);

// Takes the カード設定 and 入力項目名 rows of (box, kind) from sourceFolder's "ZozUravi.dir"
// into mergeFolder's: a row the merge copy lacks is added whole; an existing カード設定 row gets
// only the backup's title (its shown flag and tab order stay), an existing 入力項目名 row all
// nine names. True when there was nothing to take or everything was written; false when a
// database could not be opened or a write failed, which leaves the merge copy to be thrown
// away. Both connections are closed on return.
bool FncMergeCardSet(const QString& sourceFolder, const QString& mergeFolder, int32_t box,
                     int16_t kind);

}  // namespace suiteutil::backup
