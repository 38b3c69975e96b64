/*
 * Loads the family registry into the shared cardsData() and searches it by name or code.
 * FncKazokuIndex never reads the registry itself, so FncFamilyRead has to run first.
 */
#include "recipebook/data/basKazoku.h"

#include <algorithm>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"

namespace recipebook::basKazoku {

int16_t FncFamilyRead()
{
    common::cards::basMDBFamily::FncFamilyRead(ryori().DataRoot + ryori().ComFolder);
    return common::cards::cardsData().gKazokuCount;
}

int16_t FncKazokuIndex(const QVariant& key, uint8_t mode)
{
    const auto& family = common::cards::cardsData();
    // The smaller of the two counts keeps the index inside gKazoku; a count of -1 makes both loops
    // run zero times.
    const int count = std::min<int>(family.gKazokuCount, int(family.gKazoku.size()));
    if (mode == 1) {
        const QString wanted = platform::vb::Trim(key.toString());
        for (int i = 0; i < count; ++i)
            if (platform::vb::Trim(family.gKazoku[size_t(i)].KazokuNm) == wanted) return int16_t(i);
        return -1;
    }
    bool ok = false;
    const qlonglong code = key.toLongLong(&ok);
    // A key that is not a number must stop here, since its converted value of 0 could match a
    // member with code 0.
    if (!ok) return -1;
    for (int i = 0; i < count; ++i)
        if (family.gKazoku[size_t(i)].KazokuCd == code) return int16_t(i);
    return -1;
}

}  // namespace recipebook::basKazoku
