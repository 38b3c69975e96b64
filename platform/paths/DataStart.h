#pragma once

// What each program of the family's data does at its start, before it opens anything of the
// data root: its umask leaves other accounts nothing (useDataUmask()), and a data root laid
// out by an earlier version, whose files every account could read, is tightened once for this
// account (tightenTree()), without a question. The data root is the one the install recorded;
// it is also the root the program reaches its files through (platform::dataroot::setRoot()).
namespace platform::paths {

void startDataRights();

}  // namespace platform::paths
