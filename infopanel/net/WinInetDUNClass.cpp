#include "infopanel/net/WinInetDUNClass.h"

namespace infopanel {

int32_t WinInetDUNClass::StartDUN(const QString& sDUN, int32_t lngFlags)
{
    Q_UNUSED(sDUN);
    Q_UNUSED(lngFlags);
    if (Connected() && m_lngConnection != 0) return -1;
    m_lngConnection = 0;
    return kNoDialService;
}

int32_t WinInetDUNClass::HangUp()
{
    if (m_lngConnection == 0) return -1;
    m_lngConnection = 0;
    return 0;
}

}  // namespace infopanel
