#pragma once

#include <QString>

// The older-format templates of the take-over, written by the suite's own code: under
// "Def/Ryodef/Cnv/" the empty work and conversion files ("Convinf.dat", "Convinf2.dat",
// "WkSh.dat", "Shokum5.org", "kosusume5.dat") with their keys, the code table "Code5.org"
// with the recipe book's shape names, and "Def/Ryodef/rycom.dat", the comment lists of a
// take-over whose older data has none. The older versions' lists of their own system foods and
// of code replacements are not known, so none are shipped: foods no list carries over come
// over as the family's own.
namespace recipebook::takeover {

// Writes the files under root + "Def/Ryodef/" (root ends with "/"); false with a message.
bool buildTakeoverTemplates(const QString& root, QString* error);

}  // namespace recipebook::takeover
