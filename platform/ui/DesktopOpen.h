#pragma once

#include <QObject>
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

// The program's handler of the desktop's "open" for web addresses and files: every
// QDesktopServices::openUrl of the program goes through openWithDesktop, and when no viewer
// takes the address the family is told so in a message box (QDesktopServices itself would
// answer success and leave only a line on the error output). The start helper installs it.
class DesktopOpenHandler : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    // Installs one handler for file, http and https addresses.
    static void install(QObject* owner);

public Q_SLOTS:
    void open(const QUrl& url);
};

}  // namespace platform::ui
