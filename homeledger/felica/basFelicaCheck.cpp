/*
 * Tests for the FeliCa template file and shows the message itself when it is absent, so callers
 * only need the result.
 */
#include "homeledger/felica/basFelicaCheck.h"

#include "homeledger/app/KakeiMessages.h"
#include "homeledger/felica/FelicaMessages.h"
#include "homeledger/felica/basFelicaKakei.h"

namespace homeledger::basFelicaKakei {

bool FncFelicaDataCheck()
{
    if (FncFelicaTemplateExists()) return true;
    FncMsgBox(felicamsg::noTemplate());
    return false;
}

}  // namespace homeledger::basFelicaKakei
