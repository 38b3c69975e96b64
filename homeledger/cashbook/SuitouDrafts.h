#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <vector>

#include "homeledger/data/SuitouRecord.h"

// The drafts of the ledger's books: rows typed and not saved, kept at the session's end when
// the ledger is set to ask before saving (保存モード 確認), offered at the next start.
namespace homeledger {

// The cash book's rows left as a draft are offered once the ledger shows its window (the cash
// book shows them again when taken); the openers registered before are offered too.
void SubOfferSuitouDrafts();

// A book's rows as a draft holds them, and back. A draft lies in the household's shared folder:
// every value read back is kept to its field's range, texts to their length, and no more rows
// than a period holds are read.
QJsonArray SuitouRowsToJson(const std::vector<SuitouRecord>& table, int16_t count);
// The rows read back, with the unused entry 0 first; false when there are too many.
bool SuitouRowsFromJson(const QJsonArray& rows, std::vector<SuitouRecord>& table);
// The open ledger's part of a draft (ledger and data year), and whether a draft is of it.
QJsonObject SuitouDraftLedger();
bool FncIsOpenLedgersDraft(const QJsonObject& data);
// "yyyy年M月d日" of a yyyymmdd date, as a draft names its period.
QString FncDraftDay(int32_t ymd);

}  // namespace homeledger
