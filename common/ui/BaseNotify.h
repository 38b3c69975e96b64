#pragma once

#include <QString>
#include <cstdint>

#include "common/ui/NotifyHub.h"

namespace common {

// A window that follows news of the result of the number pad.
class CalcSubscriber
{
public:
    virtual ~CalcSubscriber() = default;
    virtual QString Keyget() const = 0;
    virtual void CalcNotify(QString& sMessage) = 0;
};

// Publishes news of the result of the number pad to every subscribed window but the source. One
// instance for the life of the application: BaseNotify().
class BaseNotifyClass : public NotifyHub<CalcSubscriber>
{
public:
    void Notify(const QString& sSource, QString& sMessage)
    {
        each(sSource, [&](CalcSubscriber* s) { s->CalcNotify(sMessage); });
    }
};

BaseNotifyClass& BaseNotify();

}  // namespace common
