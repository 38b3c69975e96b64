#include "recipebook/menutable/MenuReads.h"

#include <QVariant>

#include "common/db/clsDBIO.h"

namespace recipebook::menutable {

std::vector<KijunSet> FncReadKijunSets(common::clsDBIO& kjnko, int32_t kazokuCd)
{
    std::vector<KijunSet> sets;
    const int16_t h =
        kjnko.RcOpen(QStringLiteral("SELECT KKIdNo3,KKNm "), QStringLiteral("FROM KK_個人"),
                     QStringLiteral("WHERE KkGroupCd = 1 AND KkIdNo1 = 1 AND KkIdNo2 = ") +
                         QString::number(kazokuCd));
    if (h <= 0) return sets;
    do {
        KijunSet s;
        s.idNo3 = int16_t(kjnko.GetData(h, QStringLiteral("KKIdNo3"), 0).toInt());
        s.name = kjnko.GetData(h, QStringLiteral("KKNm"), QString()).toString();
        sets.push_back(s);
    } while (kjnko.RCNext(h));
    kjnko.RcClose(h);
    return sets;
}

}  // namespace recipebook::menutable
