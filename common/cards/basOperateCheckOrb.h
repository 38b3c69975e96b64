#pragma once

// The operation check of the organizer, the daily log and the social book, which share the
// organizer's data folder and the key "Orb" of "Operate.log". While one of them runs the flag
// is 1; every changed database carries its change marker. The end of a clean run compacts and
// backs up the marked databases and sets the flag to 0; a start that finds 1 repairs what the
// broken run left. The folders come from cards() (DataPath, OrbPath).
namespace common::cards::basOperateCheckOrb {

// Start check: when the flag is 1 and no other program that shares it runs, the last run broke
// off: set-aside copies of an interrupted import go back in place, then the data folder and
// each plain sub-folder are repaired. false when a repair fails (the flag stays 1); otherwise
// the flag becomes 1 and the answer is true. A set-aside copy whose database is missing goes
// back at every start.
bool FncOperateCheck();

// End step: compacts and backs up every marked database of the folder and its plain
// sub-folders, with the modal-busy flag up meanwhile; then writes 0, unless another program
// that shares the flag still runs. false when a backup fails (the flag stays 1).
bool FncOperateEnd();

}  // namespace common::cards::basOperateCheckOrb
