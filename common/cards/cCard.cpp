#include "common/cards/cCard.h"

namespace common::cards {

bool cCard::Notify(int16_t shori, QString no)
{
    bool all = true;
    each(QString(), [&](CardWindow* w) {
        int16_t code = shori;
        QString text = no;
        if (!w->CardNotify(code, text)) all = false;
    });
    return all;
}

void cList::Notify(int16_t shori, QString no)
{
    each(QString(), [&](CardListWindow* w) {
        int16_t code = shori;
        QString text = no;
        w->ListNotify(code, text);
    });
}

}  // namespace common::cards
