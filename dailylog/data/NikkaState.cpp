/*
 * Holds the daily log's one state object and its one set of hooks, and hands the folders on to the
 * shared card services. The default hooks for the family registry and the operation check call
 * SubSyncCardFolders first, so those services work on the folders set at that moment.
 */
#include "dailylog/data/NikkaState.h"

#include "common/cards/CardsData.h"
#include "common/cards/CardsState.h"
#include "common/cards/basMDBFamily.h"
#include "common/cards/basOperateCheckOrb.h"
#include "common/db/PasswordHash.h"

namespace dailylog {
namespace {

std::unique_ptr<NikkaState>& stateSlot()
{
    static std::unique_ptr<NikkaState> state = std::make_unique<NikkaState>();
    return state;
}

int32_t readFamily(const QString& comFolder, QList<KazokuMember>& members)
{
    members.clear();
    SubSyncCardFolders();
    common::cards::basMDBFamily::FncFamilyRead(comFolder);
    const auto& data = common::cards::cardsData();
    for (const auto& m : data.gKazoku)
        members.append(
            {m.KazokuCd, m.KazokuNm, m.OLDKenkouNm, m.OLDNikkiCd, m.IconCd, m.BirthDate, m.SexFlg});
    // The count is returned apart from the list, so the -1 of a failed read reaches the caller.
    return data.gKazokuCount;
}

bool operateCheck()
{
    SubSyncCardFolders();
    return common::cards::basOperateCheckOrb::FncOperateCheck();
}

bool operateEnd()
{
    SubSyncCardFolders();
    return common::cards::basOperateCheckOrb::FncOperateEnd();
}

NikkaHooks defaultHooks()
{
    NikkaHooks h;
    h.familyRead = readFamily;
    h.operateCheck = operateCheck;
    h.operateEnd = operateEnd;
    h.hashPassword = common::PasswordHash::FncHashPassword;
    return h;
}

}  // namespace

NikkaState& nikka() { return *stateSlot(); }

// References taken from nikka() before this dangle, as the old object is destroyed; those from
// nikkaHooks() outlive a reset, which assigns in place.
void resetNikka() { stateSlot() = std::make_unique<NikkaState>(); }

NikkaHooks& nikkaHooks()
{
    static NikkaHooks hooks = defaultHooks();
    return hooks;
}

void resetNikkaHooks() { nikkaHooks() = defaultHooks(); }

void SubSyncCardFolders()
{
    auto& c = common::cards::cards();
    const NikkaState& s = nikka();
    // A folder that is still empty leaves the card services' own value as it is.
    if (!s.DataRoot.isEmpty()) c.DataPath = s.DataRoot;
    if (!s.OrbPath.isEmpty()) c.OrbPath = s.OrbPath;
    if (!s.ComPath.isEmpty()) c.ComPath = s.ComPath;
    if (!s.AppPath.isEmpty()) c.AppPath = s.AppPath;
}

void resetDailyLog()
{
    resetNikka();
    resetNikkaHooks();
    common::cards::resetCards();
    common::cards::resetCardsData();
}

}  // namespace dailylog
