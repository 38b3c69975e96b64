/*
 * Hands one piece of news to the subscribed windows through the hub's each(), which takes the name
 * of the source to pass over, or an empty name to reach them all. The arguments are copied afresh
 * for each window, so whatever one handler does to its own does not reach the next.
 */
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

void cKojin::Notify(const QString& sSource, int16_t shori, QString namae, QString no)
{
    each(sSource, [&](KojinWindow* w) {
        int16_t code = shori;
        QString name = namae;
        QString text = no;
        w->KojinNotify(code, name, text);
    });
}

void cNikkiMei::Notify(const QString& sSource, QString sMessage, int16_t code, int16_t syorino)
{
    each(sSource, [&](NikkiMeiWindow* w) {
        QString message = sMessage;
        int16_t c = code;
        int16_t s = syorino;
        w->NikkiMeiNotify(message, c, s);
    });
}

}  // namespace common::cards
