#pragma once

#include <QIcon>

// The pictures of the ledger windows' tool bar, drawn here: 0 search, 1 print, 2 settings,
// 3 use-by dates, 4 help, 5 end, 6 quick input. An empty icon for any other index.
namespace homeledger::suitou {

QIcon FncToolIcon(int index);

}  // namespace homeledger::suitou
