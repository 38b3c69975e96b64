#pragma once

#include <QString>
#include <cstdint>

#include "common/ui/NotifyHub.h"

namespace homeledger {

// A window that follows news of accounts (口座).
class KouzaSubscriber
{
public:
    virtual ~KouzaSubscriber() = default;
    virtual QString Keyget() const = 0;
    virtual void KouzaNotify(QString& sMessage, int16_t& Code, int16_t& syorino, int16_t& Opt) = 0;
};

// Publishes news of accounts (口座) to every subscribed window but the source. One instance for the
// life of the application: cKouza().
class cKouzaClass : public common::NotifyHub<KouzaSubscriber>
{
public:
    void Notify(const QString& sSource, QString& sMessage, int16_t& Code, int16_t& syorino,
                int16_t& Opt)
    {
        each(sSource, [&](KouzaSubscriber* s) { s->KouzaNotify(sMessage, Code, syorino, Opt); });
    }
};

cKouzaClass& cKouza();

}  // namespace homeledger
