#pragma once

#include <QString>
#include <QUrl>

namespace platform::ui {

// Opens a web address or a local file with the desktop's viewer, as a double click in the file
// manager would. Unlike QDesktopServices::openUrl, which reports success as soon as it handed
// the address on, this waits for the desktop's opener ("xdg-open") to say whether a viewer took
// it: an opener that ends with an error, or none at all, is a failure. An opener still running
// after a moment has a viewer in front (a generic opener runs the browser itself) and is left
// to run. The opener is the one found on PATH.
bool openWithDesktop(const QUrl& url);

// The Japanese text that tells the user why `what` ("「ヘルプ」") could not be shown: no viewer
// for pages (a browser) or for the kind of file is set up on this desktop.
QString noViewerText(const QString& what, const QUrl& url);

}  // namespace platform::ui
