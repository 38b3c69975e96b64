#pragma once

#include <QString>
#include <cstdint>

namespace common {
class clsDBIO;
}

namespace recipebook {
class ListPicker;
}

namespace recipebook::bas002E {

// Fills the picker with the units a food can be measured in (bas001::FncTaniChoices) and
// shows it: placement option 20, list option 0, caption "単位". The caller has created and
// placed the picker (prefix "TANI" of basFrPos) and receives the choice from it.
void SubSetTaniList(common::clsDBIO& shoku, ListPicker& picker, uint8_t shKubun,
                    const QString& shCd, int16_t shKeijyoCd);

}  // namespace recipebook::bas002E
