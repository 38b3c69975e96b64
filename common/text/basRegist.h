#pragma once

#include <QString>

#include "platform/registry/Registry.h"

// The suite's two folders from the registry store: the install folder (`Path`: programs,
// "DirName.ini", help) and the data root (`DataPath`). The install step writes both.
namespace common::basRegist {

// Reads a string value; opening the key creates it when it is missing. A missing or empty
// value gives "" in data. Returns false when the key could not be opened, leaving data as
// the caller passed it.
bool FncRegGetString(platform::registry::Root root, const QString& subKey, const QString& valueName,
                     QString& data);

// A value of the suite's key under HKEY_LOCAL_MACHINE; "" when missing.
QString FncSuiteRegGet(const QString& valueName);

// The install folder, ending with "/". When `Path` is missing or empty: $LUMORA6_INSTALL_DIR
// when set, else the folder the suite was installed into (the build's install prefix), never
// the file-system root.
QString FncGetPath();

// The data root, ending with "/". When `DataPath` is missing or empty: "lumora6/" under
// $XDG_DATA_HOME (~/.local/share), never the file-system root.
QString FncGetDataPath();

}  // namespace common::basRegist
