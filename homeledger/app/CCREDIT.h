#pragma once

#include <QString>
#include <cstdint>

#include "common/ui/NotifyHub.h"

namespace homeledger {

// A window that follows news of credit cards (クレジットカード).
class CreditSubscriber
{
public:
    virtual ~CreditSubscriber() = default;
    virtual QString Keyget() const = 0;
    virtual void CreditNotify(QString& sMessage, int16_t& Code, int16_t& syorino) = 0;
};

// Publishes news of credit cards (クレジットカード) to every subscribed window but the source. One
// instance for the life of the application: CCREDIT().
class CCREDITClass : public common::NotifyHub<CreditSubscriber>
{
public:
    void Notify(const QString& sSource, QString& sMessage, int16_t& Code, int16_t& syorino)
    {
        each(sSource, [&](CreditSubscriber* s) { s->CreditNotify(sMessage, Code, syorino); });
    }
};

CCREDITClass& CCREDIT();

}  // namespace homeledger
