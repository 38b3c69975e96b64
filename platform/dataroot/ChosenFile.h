#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A file the family chose by a dialog (a picture to add, a file to import): it may lie below the
// data root or anywhere else. Below the root it is reached as every file there is (no link
// followed at any level); elsewhere the name is the family's own and is followed as given, a link
// included. Either way only a plain file is opened: a FIFO, a socket or a device is refused
// without the program waiting on it.
namespace platform::dataroot {

// Opens path for reading; false when it is no plain file or cannot be read (a refusal below the
// root is noted as openFile() notes it; elsewhere the family named the file themselves).
bool openChosen(QFile& file, const QString& path);
// The bytes of such a file of at most maxBytes; false when there is none or it is larger.
bool readChosen(const QString& path, QByteArray* bytes, qint64 maxBytes);

}  // namespace platform::dataroot
