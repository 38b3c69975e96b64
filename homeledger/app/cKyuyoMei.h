#pragma once

#include <QString>
#include <cstdint>

#include "common/ui/NotifyHub.h"

namespace homeledger {

// A window that follows news of salary-slip definitions: processing 1 deleted, 2 added, 3 saved
// again (its name possibly changed).
class KyuyoMeiSubscriber
{
public:
    virtual ~KyuyoMeiSubscriber() = default;
    virtual QString Keyget() const = 0;
    virtual void KyuyoMeiNotify(QString& sMessage, int16_t& Code, int16_t& syorino) = 0;
};

// Publishes news of salary-slip definitions to every subscribed window but the source. One
// instance for the life of the application: cKyuyoMei().
class cKyuyoMeiClass : public common::NotifyHub<KyuyoMeiSubscriber>
{
public:
    void Notify(const QString& sSource, QString& sMessage, int16_t& Code, int16_t& syorino)
    {
        each(sSource, [&](KyuyoMeiSubscriber* s) { s->KyuyoMeiNotify(sMessage, Code, syorino); });
    }
};

cKyuyoMeiClass& cKyuyoMei();

// A window that follows news of the kinds of a definition: processing 3, a kind was renamed.
class KyuyoMeiSubSubscriber
{
public:
    virtual ~KyuyoMeiSubSubscriber() = default;
    virtual QString Keyget() const = 0;
    virtual void KyuyoMeiSubNotify(int16_t& Code, QString& KyuyoNmSub, int16_t& KyuyoCdSub,
                                   int16_t& syorino) = 0;
};

class cKyuyoMeiSubClass : public common::NotifyHub<KyuyoMeiSubSubscriber>
{
public:
    void Notify(const QString& sSource, int16_t& Code, QString& KyuyoNmSub, int16_t& KyuyoCdSub,
                int16_t& syorino)
    {
        each(sSource, [&](KyuyoMeiSubSubscriber* s) {
            s->KyuyoMeiSubNotify(Code, KyuyoNmSub, KyuyoCdSub, syorino);
        });
    }
};

cKyuyoMeiSubClass& cKyuyoMeiSub();

}  // namespace homeledger
