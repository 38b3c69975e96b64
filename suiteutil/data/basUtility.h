#pragma once

#include <QString>

// The display form of long paths.
namespace suiteutil::basUtility {

// full receives path without its trailing "/"; path (also without it) becomes, when longer
// than 50 characters, its first 3 characters + ".../" + the part of its last 47 characters
// behind their first "/" (all 47 when they hold none).
void FncShortPathText(QString& full, QString& path);

}  // namespace suiteutil::basUtility
