#include "dailylog/data/basMDBCalender.h"

#include <QVariant>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"

namespace dailylog::basMDBCalender {

static int32_t ymd(int16_t y, int16_t m, int16_t d)
{
    if (y == 0 && m == 0 && d == 0) return 0;
    return int32_t(y) * 10000 + m * 100 + d;
}

bool FncInsertCalender()
{
    auto& s = nikka();
    if (!s.DbCalender) return false;
    const auto& r = s.CalenderRec;
    return s.DbCalender->FncInsertBound(
        QStringLiteral("カレンダー"), {},
        {ymd(r.Year, r.Month, r.Day), r.CalCd, r.SealNo, int(r.PlanFlg), r.CalMemo});
}

bool FncDeleteCalender(const QString& condition)
{
    auto& s = nikka();
    return s.DbCalender && s.DbCalender->DbDelete(QStringLiteral("カレンダー"), condition);
}

bool FncInsertCalSeal()
{
    auto& s = nikka();
    if (!s.DbCalender) return false;
    const auto& r = s.CalSealRec;
    return s.DbCalender->FncInsertBound(
        QStringLiteral("カレンダーシール"), {},
        {int(r.SealFlg), r.SealCd, r.SealNm, r.DispNo, int(r.DefaltFlg)});
}

bool FncDeleteCalSeal(const QString& condition)
{
    auto& s = nikka();
    return s.DbCalender && s.DbCalender->DbDelete(QStringLiteral("カレンダーシール"), condition);
}

void SubNextSealCd(uint8_t sealFlg, int16_t& code, int16_t& dispNo)
{
    auto& s = nikka();
    code = 0;
    dispNo = 0;
    if (!s.DbCalender) return;
    const QString where = QStringLiteral("WHERE SealFlg=%1 AND DefaltFlg=0").arg(int(sealFlg));
    code = int16_t(basMDBIoOrb::FncNextCode(*s.DbCalender, QStringLiteral("カレンダーシール"),
                                            where, QStringLiteral("SealCd")));
    const int16_t least = sealFlg == 1 ? 37 : 7;
    if (code < least) code = least;
    dispNo = int16_t(basMDBIoOrb::FncNextCode(*s.DbCalender, QStringLiteral("カレンダーシール"),
                                              where, QStringLiteral("DispNo")));
    if (dispNo < 1001) dispNo = 1001;
}

}  // namespace dailylog::basMDBCalender
