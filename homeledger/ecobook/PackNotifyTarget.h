#pragma once

#include <QString>
#include <cstdint>

// A window that follows the packaging kinds: the packaging editor calls PackNotify on the
// windows given to it after each change (1 deleted, 2 added, 3 changed, 0 picked, 4 closed).
namespace homeledger::eco {

class PackNotifyTarget
{
public:
    virtual ~PackNotifyTarget() = default;
    virtual void PackNotify(const QString& pMessage, int16_t pPackCode, int16_t pShoriNo,
                            const QString& pTani, float pCo2) = 0;
};

// A window that follows the recycling kinds (0 picked, 1 deleted, 2 added, 3 renamed, 4
// closed).
class RecycleNotifyTarget
{
public:
    virtual ~RecycleNotifyTarget() = default;
    virtual void RecycleNotify(const QString& sMessage, int16_t Code, int16_t syori) = 0;
};

}  // namespace homeledger::eco
