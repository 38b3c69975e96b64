#pragma once

#include <QString>

namespace platform::ini {

// The name of a folder of the data root that the "DirName" section of iniPath gives under key,
// without a trailing "/": the value trimmed, "\" read as "/", one trailing "/" dropped. The
// household shares that file, so a name that leads elsewhere ("..", a path, a control
// character) or an empty one is not taken: fallback is given instead.
QString dataFolderName(const QString& iniPath, const QString& key, const QString& fallback);

}  // namespace platform::ini
