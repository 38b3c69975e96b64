#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

// The optional column groups both books switch on and off (購入量 with 単位, 容器包装 with
// 容器数, 済み/消費期限日), stored in the ledger's column settings.
namespace homeledger::suitou {

// The group of check box k (0-2).
QStringList FncKoumokuGroup(int16_t k);

// Flips the shown mark of every column of the group in section `section` of the open ledger's
// suitou.ini (項目n = "caption,width:mark"; the 順番 keys are read, not written), for the
// columns of window kind `kind` (1 the cash book, 2 the passbook).
// Returns the shown mark the group's last entry got (1 shown, 0 hidden), -1 when none matched.
int16_t SubKoumokuGroupStore(int16_t kind, const QString& section, const QStringList& group);

}  // namespace homeledger::suitou
