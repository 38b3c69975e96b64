#pragma once

#include <functional>

class QWidget;

// What the daily log's print dialogs share around their drawing: the set-up and close
// buttons, and one run on the preview or the printer with the progress window.
namespace dailylog::NikkaPrintRun {

// The buttons the print dialogs share beside print and preview: 1 opens the printer set-up, 2
// closes the dialog. True when index was one of them.
bool FncSetupOrClose(QWidget* dialog, int index);

// Runs one print for the dialog: on a new preview window, or on the printer once it is free.
// The dialog hides while draw works under the progress window and the busy cursor; a preview
// of a drawing that answered true is shown modal, and the preview is gone afterwards. The
// print target is cleared again. False, with the dialog left as it was, when the printer
// could not be had.
bool FncRun(QWidget* dialog, bool preview, const std::function<bool()>& draw);

}  // namespace dailylog::NikkaPrintRun
