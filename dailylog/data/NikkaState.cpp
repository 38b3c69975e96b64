#include "dailylog/data/NikkaState.h"

#include "common/db/basRegist.h"

namespace dailylog {
namespace {

std::unique_ptr<NikkaState>& stateSlot()
{
    static std::unique_ptr<NikkaState> state = std::make_unique<NikkaState>();
    return state;
}

// Stand-in until the organizer's family reader is shared: the members of 家族メンバー that are
// shown, in display order.
int32_t readFamilyDirect(const QString& comFolder, QList<KazokuMember>& members)
{
    members.clear();
    common::clsDBIO db;
    if (!db.DbOpen(comFolder, QStringLiteral("Family.mdb"))) return -1;
    const int16_t h = db.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM 家族メンバー"),
                                QStringLiteral("WHERE DispNo<>-1 ORDER BY DispNo"));
    if (h < 0) {
        db.DbClose();
        return -1;
    }
    if (h > 0) {
        do {
            KazokuMember m;
            m.KazokuCd = db.GetData(h, QStringLiteral("KazokuCd"), 0).toInt();
            m.KazokuNm = db.GetData(h, QStringLiteral("KazokuNm"), QString()).toString();
            m.OLDKenkouNm = db.GetData(h, QStringLiteral("OLDKenkouNm"), QString()).toString();
            m.OLDNikkiCd = db.GetData(h, QStringLiteral("OLDNikkiCd"), 0).toInt();
            members.append(m);
        } while (db.RCNext(h));
        db.RcClose(h);
    }
    db.DbClose();
    return int32_t(members.size());
}

// Stand-in until the shared operation check lands: the run flag "Orb" is set for the run and
// cleared after it; no repair is attempted.
bool operateCheckFlagOnly()
{
    return common::basRegist::SubSetOperateFlg(nikka().DataRoot, QStringLiteral("Orb"), 1);
}

bool operateEndFlagOnly()
{
    return common::basRegist::SubSetOperateFlg(nikka().DataRoot, QStringLiteral("Orb"), 0);
}

NikkaHooks defaultHooks()
{
    NikkaHooks h;
    h.familyRead = readFamilyDirect;
    h.operateCheck = operateCheckFlagOnly;
    h.operateEnd = operateEndFlagOnly;
    return h;
}

}  // namespace

NikkaState& nikka() { return *stateSlot(); }

void resetNikka() { stateSlot() = std::make_unique<NikkaState>(); }

NikkaHooks& nikkaHooks()
{
    static NikkaHooks hooks = defaultHooks();
    return hooks;
}

void resetNikkaHooks() { nikkaHooks() = defaultHooks(); }

}  // namespace dailylog
