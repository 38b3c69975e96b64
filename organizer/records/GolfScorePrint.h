#pragma once

#include <QString>

namespace common {
class clsPrint;
}

// The page of the golf score sheet: A4 portrait, the stored golf card's fields and memo at the
// top, the score table of the stored score rows below. It reads the golf card record, the memo
// given and seiri().GolfScoreRow as the last read left them.
namespace organizer::records::golfprint {

// Draws the page; cancelled is asked before each of the two parts, and once it answers true
// nothing more is drawn.
void SubPrintPage(common::clsPrint& print, const QString& memo, bool (*cancelled)());

}  // namespace organizer::records::golfprint
