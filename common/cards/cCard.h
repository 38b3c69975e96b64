#pragma once

#include <QString>
#include <cstdint>

#include "common/cards/CardWindows.h"
#include "common/ui/NotifyHub.h"

namespace common::cards {

// News about the card in view for the card window. A card window that loads drops the
// program's instance and subscribes to a new one (cards().CardNotifier.reset), so only the
// window loaded last hears the news.
class cCard : public NotifyHub<CardWindow>
{
public:
    // Calls CardNotify on every subscriber; false when one of them answered false (the others
    // are still called). True when nobody is subscribed.
    bool Notify(int16_t shori, QString no = QString());
};

// News about the list for the list window.
class cList : public NotifyHub<CardListWindow>
{
public:
    void Notify(int16_t shori, QString no = QString());
};

// News about a person: every subscriber but the one named as the source hears it.
class cKojin : public NotifyHub<KojinWindow>
{
public:
    void Notify(const QString& sSource, int16_t shori, QString namae, QString no = QString());
};

// News about a diary's name: every subscriber but the source hears it.
class cNikkiMei : public NotifyHub<NikkiMeiWindow>
{
public:
    void Notify(const QString& sSource, QString sMessage, int16_t code, int16_t syorino);
};

}  // namespace common::cards
