#pragma once

namespace postcardprint {

// The frame sheet "住所データ枠の作成" and the phrase dialog as plain Qt dialogs, registered
// under their form names until the program's own dialogs are registered in their place.
void RegisterStandInDialogs();

}  // namespace postcardprint
