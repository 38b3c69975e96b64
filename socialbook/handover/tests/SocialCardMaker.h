/*
 * Stores one address card and hands back its code. addCard works through the records of the shared
 * OtukiaiState: it clears them, stamps them with a fresh code, fills in the given texts and then
 * has the card stored. A call therefore overwrites whatever those records held.
 */
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOrbCom.h"
#include "socialbook/handover/basQuillCsv.h"

// Address cards stored through the social book's own data layer, for the tests of the list and
// the hand-over.
namespace socialbook::test {

struct NewCard
{
    QString name;
    QString yomi;
    QString address;
    QString office;
    QString memo;
    QString tel;
};

inline int32_t addCard(const QString& name, const QString& yomi, const QString& address = {},
                       const QString& office = {}, const QString& memo = {},
                       const QString& tel = {})
{
    const NewCard c{name, yomi, address, office, memo, tel};
    OtukiaiState& s = otukiai();
    // Opened only on first need and not closed here, so later calls find it open.
    if (!basMDBIoOrb::FncGetDBIO(101)) basMDBIoOrb::SubDBOpen(101);
    // Clear before filling, or fields not set below could carry over from an earlier card.
    basMDBOrbCom::SubMainClear();
    basMDBAddress::SubAddressClear(s.HomeRec, 1);
    basMDBAddress::SubAddressClear(s.WorkRec, 2);
    basMDBAddress::SubWebAddressClear();
    const int32_t code = OtukiaiCards::FncNextCardCode(101);
    // The four records belong to one card and must share its code.
    s.AddressMainRec.RecSeqCd = s.HomeRec.RecSeqCd = s.WorkRec.RecSeqCd = s.AddressWebRec.RecSeqCd =
        code;
    s.AddressMainRec.PersonNm = c.name;
    s.AddressMainRec.Yomi1 = c.yomi;
    s.AddressMainRec.Yomi2 = handover::FncYomiHiragana(c.yomi);
    s.AddressMainRec.OfficeNm = c.office;
    s.HomeRec.Address = c.address;
    s.HomeRec.Tel = c.tel;
    // A failed store marks the test as failed but does not stop it, and the code is still
    // returned.
    EXPECT_TRUE(OtukiaiCards::FncCardStore(101, false, c.memo, QString())) << c.name.toStdString();
    return code;
}

}  // namespace socialbook::test
