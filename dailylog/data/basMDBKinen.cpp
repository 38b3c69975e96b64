#include "dailylog/data/basMDBKinen.h"

#include <QVariant>

#include "dailylog/data/NikkaState.h"

namespace dailylog::basMDBKinen {

bool FncInsertKinenMaster()
{
    auto& s = nikka();
    if (!s.DbKinen) return false;
    const auto& r = s.KinenRec;
    return s.DbKinen->FncInsertBound(
        QStringLiteral("記念日マスタ"), {},
        {int(r.CaHanteiFlg), r.CaRecSeqCd, r.CaNm, int(r.CaKuyFlg), r.CaMemo});
}

bool FncInsertKinenSub()
{
    auto& s = nikka();
    if (!s.DbKinen) return false;
    const auto& r = s.KinenRec;
    return s.DbKinen->FncInsertBound(
        QStringLiteral("記念日サブ"), {},
        {int(r.CaHanteiFlg), r.CaRecSeqCd, r.CaCdSub, r.CaStartYear, r.CaEndYear, int(r.CaDispFlg),
         int(r.CaMonth), int(r.CaDay), int(r.CaDayCount), int(r.CaWeek)});
}

}  // namespace dailylog::basMDBKinen
