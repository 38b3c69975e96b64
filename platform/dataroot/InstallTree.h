#pragma once

#include <QString>

// The install's own tree of templates and pictures ("Def/" of the install), which the installer
// owns and the household cannot write: the windows' pictures and the templates are read from
// here, never from the data root's shared "Def/", where any member's account may have put a
// link, a FIFO or another member's file.
namespace platform::dataroot {

// The file fileName of the install's folder subFolder, spelled as the programs name it below
// "Def/" ("Def\Picture\Wizard\", "Def/Picture/Card/": the leading "Def" is the install's tree
// itself), whatever the letter case on disk; "" when there is no install tree.
QString installFile(const QString& subFolder, const QString& fileName);

}  // namespace platform::dataroot
