#pragma once

#include <QString>

// The organizer's start: every call of its public class runs FncStart with a command text
// whose first field is the code (0-3 show the list window on a box, 14 and 19 take over older
// data, 20 imports a CSV file).
namespace organizer::basStart {

// The folders and list names, then the dispatcher's result.
bool FncStart(const QString& command);
// The family registry, the start check, then the code; after a job that succeeded the end step
// of the operation check runs at once. An empty command shows the box shown last.
bool FncCmdDispatch(const QString& command);
// The end of the organizer's windows, whichever road they took: the end step of the operation
// check, once, after a start that showed them, so the shared run flag does not stay set.
void SubWindowsEnded();

}  // namespace organizer::basStart
