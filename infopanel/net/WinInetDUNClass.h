#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace infopanel {

// Dial-up connections for the panel's information check. This system has no dial-up phone book
// and no dialling service (the desktop's network manager owns every connection), so the class
// gives the answers of a machine without them: never connected, no entries, and every dial an
// error. It holds no connection, so hanging up has nothing to end.
class WinInetDUNClass
{
public:
    // What a dial answers when there is no dialling service.
    static constexpr int32_t kNoDialService = 668;  // "the connection was not made"

    bool Connected() const { return false; }
    bool DisconnectOnTerminate() const { return m_bDisconnectOnTerminate; }
    void setDisconnectOnTerminate(bool blValue) { m_bDisconnectOnTerminate = blValue; }

    // -1 without dialling when a connection of ours is up; otherwise the dialling result
    // (0 connected).
    int32_t StartDUN(const QString& sDUN, int32_t lngFlags);
    // -1 when this object dialled nothing.
    int32_t HangUp();
    void ListDUNs(QStringList& sDunList) const { sDunList.clear(); }

private:
    bool m_bDisconnectOnTerminate = true;
    int32_t m_lngConnection = 0;
};

}  // namespace infopanel
