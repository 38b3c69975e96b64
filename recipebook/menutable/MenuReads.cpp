/*
 * Two reads against a database object the caller passes in: the list of a member's standard sets,
 * and the scale factor for a recipe card. Each opens one record set, copies out what it needs and
 * closes the handle before returning. A failed open comes back as an ordinary value, an empty list
 * or 0, so callers have no separate error path.
 */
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
    // With no handle there is nothing to read or close. Past this point the set stands on its
    // first row, which is why the loop reads before it calls RCNext.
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

std::optional<float> FncCardKeisu(common::clsDBIO& ryori, uint8_t kubun, int32_t cd, int16_t sub,
                                  float quantity)
{
    const int16_t h = ryori.RcOpen(
        QStringLiteral("SELECT RyNum,RySpFlg "), QStringLiteral("FROM R_料理マスタ"),
        QStringLiteral("WHERE RyKubun=%1 AND RyCd =%2 AND RyCdSub=%3").arg(kubun).arg(cd).arg(sub));
    if (h <= 0) return 0.0F;
    const float num = ryori.GetData(h, QStringLiteral("RyNum"), 0).toFloat();
    const int flag = ryori.GetData(h, QStringLiteral("RySpFlg"), 0).toInt();
    ryori.RcClose(h);
    if (flag == 1) return std::nullopt;
    if (flag != 0) return 0.0F;
    // This test comes before the division check, so a row of 0 servings gives 1 even for a recipe
    // written for 0. Otherwise 3 servings of a recipe for 4 give 0.75.
    if (quantity == 0) return 1.0F;
    if (num == 0) return std::nullopt;  // no servings to divide by: shown as written
    return quantity / num;
}

}  // namespace recipebook::menutable
