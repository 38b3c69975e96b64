/*
 * Passes one member's code to the two family-settings helpers, diary first, then health, and uses
 * no result from either.
 */
#include "suiteutil/data/basFamily.h"

#include "platform/familyctl/FamilySettings.h"
#include "suiteutil/data/UtilityState.h"

namespace suiteutil::basFamily {

int16_t FncAddFamilySettings(int32_t& kazokuCd)
{
    const QString orb = utility().OrbFolder();
    platform::familyctl::FncAddNikkiSet(orb, kazokuCd);
    platform::familyctl::FncAddKenkouSet(orb, kazokuCd);
    return 0;
}

}  // namespace suiteutil::basFamily
