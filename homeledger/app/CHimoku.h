#pragma once

#include <QString>
#include <cstdint>

#include "common/ui/NotifyHub.h"

namespace homeledger {

// A window that follows news of expense items (費目) and a picked item.
class HimokuSubscriber
{
public:
    virtual ~HimokuSubscriber() = default;
    virtual QString Keyget() const = 0;
    virtual void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg,
                               int32_t& pCode0, int32_t& pCode1, int32_t& pCode2, QString& pTani,
                               int16_t& pPackCode, int16_t& pPullDays) = 0;
};

// Publishes news of expense items (費目) and a picked item to every subscribed window but the
// source. One instance for the life of the application: CHimoku().
class CHimokuClass : public common::NotifyHub<HimokuSubscriber>
{
public:
    void Notify(const QString& sSource, int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg,
                int32_t& pCode0, int32_t& pCode1, int32_t& pCode2, QString& pTani,
                int16_t& pPackCode, int16_t& pPullDays)
    {
        each(sSource, [&](HimokuSubscriber* s) {
            s->TekiyouNotify(pSyori, sMessage, pTekiyouFlg, pCode0, pCode1, pCode2, pTani,
                             pPackCode, pPullDays);
        });
    }
};

CHimokuClass& CHimoku();

}  // namespace homeledger
