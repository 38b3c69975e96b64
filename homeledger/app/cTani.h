#pragma once

#include <QString>
#include <cstdint>

#include "common/ui/NotifyHub.h"

namespace homeledger {

// A window that follows news of units (単位).
class TaniSubscriber
{
public:
    virtual ~TaniSubscriber() = default;
    virtual QString Keyget() const = 0;
    virtual void TaniNotify(QString& sMessage, int16_t& Code, int16_t& syorino) = 0;
};

// Publishes news of units (単位) to every subscribed window but the source. One instance for the
// life of the application: cTani().
class cTaniClass : public common::NotifyHub<TaniSubscriber>
{
public:
    void Notify(const QString& sSource, QString& sMessage, int16_t& Code, int16_t& syorino)
    {
        each(sSource, [&](TaniSubscriber* s) { s->TaniNotify(sMessage, Code, syorino); });
    }
};

cTaniClass& cTani();

}  // namespace homeledger
