#pragma once

#include <QString>

// What the take-over writes itself: the family registry and the panel's use-by list.
namespace suiteutil::basTakeOverFiles {

// Stores utility().KazokuTbl into "Family.mdb" of the common folder in one transaction: on the
// first-run road every earlier member is deleted first; members with a code are updated in
// every column, the others inserted under the next code and display position (written back
// into the table). Entries named "" or "<<新規入力>>" are skipped. False, with nothing
// changed, when the registry does not open or any statement fails.
bool FncSaveFamily(bool firstRun);

// Rewrites the data root's "Panel/PullDate.txt" from the older one in oldFolder, whose dates
// are day serials: the ledger name always; the period and each day's names only when the
// period spans at most 20 days. False when the new file cannot be written.
bool FncRewritePullDate(const QString& oldFolder);

}  // namespace suiteutil::basTakeOverFiles
