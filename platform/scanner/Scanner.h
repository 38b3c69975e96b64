#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// Scanners and cameras through SANE. One session per call: the library is initialised, the
// device opened, one frame read and everything closed again, so no device stays claimed
// between scans. Used from the user-interface thread; a scan blocks until the frame is read.
namespace platform::scanner {

enum class Status {
    Good,
    NoDevice,    // no scanner found, or the named one cannot be opened
    Cancelled,   // the device or the user cancelled
    Failed,      // any other failure of the device or the library
    Unsupported  // a frame format this reader does not turn into a picture
};

struct ScanResult
{
    Status status = Status::Failed;
    int saneStatus = 0;  // the library's status code behind a failure
    QString message;     // the library's text of it
    QImage image;        // the picture read on success
};

// The names of the devices the library finds ("test:0", "pixma:…"); empty when none or the
// library cannot start. error receives the library's text of a failure.
QStringList devices(QString* error = nullptr);

// Reads one picture from the device ("" = the first device found). Grey and colour frames of
// 8 bits per sample, as one frame or as three single-colour frames, and 1-bit line art are
// turned into a picture.
ScanResult acquire(const QString& device);

}  // namespace platform::scanner
