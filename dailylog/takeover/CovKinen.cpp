#include <cmath>

#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKinen.h"
#include "dailylog/takeover/basDBCovNikka.h"
#include "dailylog/takeover/basDBCovOrb.h"

namespace dailylog::basDBCovOrb {
namespace {

using namespace basDBCovNikka;

// The national holidays that the calendar works out itself; almanac entries of these names
// are not taken over.
const QStringList& holidayNames()
{
    static const QStringList names{
        QStringLiteral("天皇誕生日"), QStringLiteral("元旦"),         QStringLiteral("体育の日"),
        QStringLiteral("成人の日"),   QStringLiteral("建国記念日"),   QStringLiteral("春分の日"),
        QStringLiteral("みどりの日"), QStringLiteral("憲法記念日"),   QStringLiteral("国民の休日"),
        QStringLiteral("こどもの日"), QStringLiteral("敬老の日"),     QStringLiteral("秋分の日"),
        QStringLiteral("文化の日"),   QStringLiteral("勤労感謝の日"), QStringLiteral("海の日")};
    return names;
}

int32_t toInt32(double v)
{
    if (!std::isfinite(v) || v > 2147483647.0 || v < -2147483648.0)
        throw ConversionError("out of range");
    return int32_t(std::nearbyint(v));
}

void SubKinenBufToRec()
{
    KinenRecord& r = nikka().KinenRec;
    r = KinenRecord{};
    const QString year = text(0, 4, 4);
    r.CaNm = text(0, 12, 20);
    r.CaCdSub = 0;
    if (year == QStringLiteral("9999")) {
        r.CaHanteiFlg = 1;
        r.CaKuyFlg = toByte(strictNumber(text(0, 32, 1)));
        r.CaMemo.clear();
        const double bound = valueOf(text(0, 33, 80));
        r.CaStartYear = bound > 0 ? toInt32(bound) : 0;
        r.CaEndYear = bound < 0 ? toInt32(std::fabs(bound)) : 0;
        const double rule = valueOf(text(0, 113, 1));
        r.CaDispFlg = rule == 0 ? 1 : 2;
        r.CaMonth = toByte(valueOf(text(0, 8, 2)));
        const double day = valueOf(text(0, 10, 2));
        r.CaDay = r.CaDispFlg == 1 ? toByte(day) : 0;
        r.CaDayCount = r.CaDispFlg == 1 ? 0 : toByte(day);
        r.CaWeek = r.CaDispFlg == 1 ? 0 : toByte(rule - 1);
    } else {
        r.CaHanteiFlg = 2;
        r.CaKuyFlg = 0;
        r.CaMemo = text(0, 33, 80);
        r.CaStartYear = toInt32(strictNumber(year));
        r.CaEndYear = 0;
        r.CaDispFlg = 1;
        r.CaMonth = toByte(strictNumber(text(0, 8, 2)));
        r.CaDay = toByte(strictNumber(text(0, 10, 2)));
        r.CaDayCount = 0;
        r.CaWeek = 0;
    }
}

}  // namespace

bool FncCovKinen(const QString& folder)
{
    if (!basMDBIoOrb::FncClearData(1, 216, QString())) return false;
    basMDBIoOrb::SubDBOpen(201);
    NikkaState& s = nikka();
    bool ok = s.DbKinen != nullptr;
    if (ok) {
        BtrRecKind() = 2;
        const int16_t open = FncBtrOpen(folder, QStringLiteral("kinen"), 0);
        ok = open == 0 || open == 12;
        if (ok) {
            int32_t next = basMDBIoOrb::FncNextCode(*s.DbKinen, QStringLiteral("記念日マスタ"),
                                                    QString(), QStringLiteral("CaRecSeqCd"));
            KeyNumber() = 0;
            slot(0).keyText.clear();
            for (int16_t st = FncBtrRead(12, 0); st == 0 && ok; st = FncBtrRead(6, 0)) {
                SubKinenBufToRec();
                if (s.KinenRec.CaHanteiFlg == 1 && holidayNames().contains(s.KinenRec.CaNm))
                    continue;
                s.KinenRec.CaRecSeqCd = next++;
                ok = basMDBKinen::FncInsertKinenMaster() && basMDBKinen::FncInsertKinenSub();
            }
        }
    }
    basMDBIoOrb::FncDBClose(201);
    FncBtrClose(0);
    return ok;
}

}  // namespace dailylog::basDBCovOrb
