#pragma once

#include <QString>
#include <cstdint>

#include "common/ui/NotifyHub.h"

namespace homeledger {

// A window that follows news of the card-style entry dialog.
class SuitouDialogSubscriber
{
public:
    virtual ~SuitouDialogSubscriber() = default;
    virtual QString Keyget() const = 0;
    virtual void SuitouDialogNotify(int16_t& pShoriNo) = 0;
};

// Publishes news of the card-style entry dialog to every subscribed window but the source. One
// instance for the life of the application: cSuitouDialog().
class cSuitouDialogClass : public common::NotifyHub<SuitouDialogSubscriber>
{
public:
    void Notify(const QString& sSource, int16_t& pShoriNo)
    {
        each(sSource, [&](SuitouDialogSubscriber* s) { s->SuitouDialogNotify(pShoriNo); });
    }
};

cSuitouDialogClass& cSuitouDialog();

}  // namespace homeledger
