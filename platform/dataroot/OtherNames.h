#pragma once

#include <QString>

// A plain file below the data root that has another name elsewhere (a hard link one member made
// to a file of another's) is no file of the suite's: the suite's files have one name. Its bytes
// are never copied into the household's folders, where every member could read them.
namespace platform::dataroot {

// True when path is a plain file with more than one link; the file is opened through the layer
// (never followed, never waited on) and looked at by its descriptor.
bool hasOtherNames(const QString& path);

}  // namespace platform::dataroot
