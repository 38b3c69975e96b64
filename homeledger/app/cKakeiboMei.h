#pragma once

#include <QString>
#include <cstdint>

#include "common/ui/NotifyHub.h"

namespace homeledger {

// A window that follows news of the ledger list (家計簿設定).
class KakeiboMeiSubscriber
{
public:
    virtual ~KakeiboMeiSubscriber() = default;
    virtual QString Keyget() const = 0;
    virtual void KakeiboMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino) = 0;
};

// Publishes news of the ledger list (家計簿設定) to every subscribed window but the source. One
// instance for the life of the application: cKakeiboMei().
class cKakeiboMeiClass : public common::NotifyHub<KakeiboMeiSubscriber>
{
public:
    void Notify(const QString& sSource, QString& sMessage, int16_t& Code, int16_t& syorino)
    {
        each(sSource,
             [&](KakeiboMeiSubscriber* s) { s->KakeiboMeiNotify(sMessage, Code, syorino); });
    }
};

cKakeiboMeiClass& cKakeiboMei();

}  // namespace homeledger
