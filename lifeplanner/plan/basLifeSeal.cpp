#include "lifeplanner/plan/basLifeSeal.h"

#include "common/db/clsDBIO.h"
#include "lifeplanner/data/basLife.h"

namespace lifeplanner::basLifeSeal {

std::vector<SealListRec> FncSealRead(common::clsDBIO& db, const QString& pictureFolder)
{
    std::vector<SealListRec> list;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral(" FROM L_シール"),
                                QStringLiteral(" ORDER BY SealNo"));
    if (h < 1) return list;
    do {
        SealListRec rec;
        rec.SealBmpNm = db.GetData(h, QStringLiteral("SealBmpNm"), QString()).toString();
        if (rec.SealBmpNm.trimmed().isEmpty() ||
            basLife::FncFileOpenChk(pictureFolder + rec.SealBmpNm.trimmed()) != 0)
            continue;
        rec.SealNo = QString::number(db.GetData(h, QStringLiteral("SealNo"), 0).toInt());
        rec.SealNm = db.GetData(h, QStringLiteral("SealNm"), QString()).toString();
        rec.SealYosan = db.GetData(h, QStringLiteral("SealYosan"), 0).toInt();
        rec.SealKubun = int16_t(db.GetData(h, QStringLiteral("SealKubun"), 0).toInt());
        list.push_back(rec);
    } while (db.RCNext(h));
    db.RcClose(h);
    return list;
}

bool FncSealDeletable(int16_t code)
{
    return code != kEraserCd && code >= 38 && code != 1000 && code != 1001;
}

bool FncSealDelete(common::clsDBIO& db, int16_t code)
{
    return db.DbDelete(QStringLiteral("L_シール"), QStringLiteral("SealNo = %1").arg(code));
}

}  // namespace lifeplanner::basLifeSeal
