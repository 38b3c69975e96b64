#pragma once

#include <QPointer>

namespace suiteutil {
class frmUtility;
}

// The start routine that every member of the public class runs first.
namespace suiteutil::basUtility {

// The menu window that MainShow hands over; the start shows it in run mode 1.
void SubSetUtilityForm(frmUtility* form);
frmUtility* FncUtilityForm();

// Steps 3 to 6 of the start: the data root from the registry store, the five sub-folder names
// from "DirName.ini" of the install folder (defaults when the file or a key is missing), the
// data root and the common folder created when missing (a folder that cannot be made is
// reported), and the empty ledger list copied from the data root's "Def/Kakdef/" when the
// ledger folder has none (an existing one is never overwritten). Reads utility().AppPath.
void SubReadFolders();

// The common start-up, then: when another process of the utility runs, this process ends at
// once, silently (false); the data root and sub-folder names, the missing folders and ledger
// list; in run mode 1 the menu window shown modeless.
// Finishes or undoes the restores and deletions a kill interrupted (their journals in the data
// root), and tells the family of journals left as found because they named other files.
void SubFinishInterruptedJobs();

bool SubUtilityStart();

}  // namespace suiteutil::basUtility
