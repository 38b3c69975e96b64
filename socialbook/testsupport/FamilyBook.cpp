/*
 * Fills the social book's databases with one fixture address card and the fixture's gift cards.
 * The card data travels through the shared state of otukiai(): a record there is cleared, filled
 * field by field and then written by FncCardStore, which is not handed the record. So opening,
 * clearing, numbering, filling and storing must keep their order. The outer function sets the
 * folders and picks a book before adding cards, and closes the connections afterwards.
 */
#include "socialbook/testsupport/FamilyBook.h"

#include "common/cards/CardsState.h"
#include "platform/paths/Paths.h"
#include "socialbook/cards/OtukiaiCardRules.h"
#include "socialbook/data/OtukiaiCards.h"
#include "socialbook/data/OtukiaiState.h"
#include "socialbook/data/basAddress.h"
#include "socialbook/data/basMDBAddress.h"
#include "socialbook/data/basMDBIoOrb.h"
#include "socialbook/data/basMDBOrbCom.h"
#include "socialbook/data/basMDBOtukiai.h"
#include "tests/fixtures/family/FamilyCards.h"

namespace socialbook::test {

namespace {

void setPlace(AddressPlaceRecord& r, const familyfixture::SocialPlace& p, int32_t code)
{
    r.RecSeqCd = code;
    r.Zip = p.postal;
    r.Address = p.address;
    r.Tel = p.phone;
    r.Fax = p.fax;
    r.KeitaiTel1 = p.mobile;
    r.KeitaiTel2 = p.pager;
}

// code is set before the store is tried, so it holds a number even when the result is false; the
// caller records it only on success.
bool addAddress(int32_t& code)
{
    OtukiaiState& s = otukiai();
    basMDBIoOrb::SubDBOpen(101);
    // The records outlive a single card, so they are cleared first; a field not filled below would
    // otherwise keep what an earlier card left there.
    basMDBOrbCom::SubMainClear();
    basMDBAddress::SubAddressClear(s.HomeRec, 1);
    basMDBAddress::SubAddressClear(s.WorkRec, 2);
    basMDBAddress::SubWebAddressClear();
    const familyfixture::SocialAddress a = familyfixture::socialAddress();
    code = OtukiaiCards::FncNextCardCode(101);
    AddressMainRecord& m = s.AddressMainRec;
    // The same number goes into the main, home, work and web records, which ties the four parts to
    // one card.
    m.RecSeqCd = code;
    m.PersonNm = a.name;
    m.Yomi1 = a.reading;
    m.Yomi2 = OtukiaiCardRules::FncYomiKey(a.reading);
    m.BirthYear = int16_t(a.birthday.year());
    m.BirthMonth = int16_t(a.birthday.month());
    m.BirthDay = int16_t(a.birthday.day());
    m.OfficeNm = a.office;
    m.UnitNm = a.unit;
    m.PostNm = a.post;
    m.BunruiNm1 = a.group1;
    m.BunruiNm2 = a.group2;
    m.BunruiNm3 = a.group3;
    setPlace(s.HomeRec, a.home, code);
    setPlace(s.WorkRec, a.work, code);
    s.AddressWebRec.RecSeqCd = code;
    s.AddressWebRec.Email[0] = a.home.email;
    s.AddressWebRec.Email[1] = a.work.email;
    return OtukiaiCards::FncCardStore(101, false, a.memo, QString());
}

bool addGift(const familyfixture::SocialGift& g, int32_t& code)
{
    const int16_t kind = int16_t(g.kind);
    // A different gift kind still open is closed first; 0 and the same kind need no close.
    if (otukiai().GiftKind != 0 && otukiai().GiftKind != kind)
        basMDBIoOrb::FncDBClose(otukiai().GiftKind);
    basMDBIoOrb::SubDBOpen(kind);
    basMDBOtukiai::SubGiftClear();
    GiftRecord& r = otukiai().GiftRec;
    code = OtukiaiCards::FncNextCardCode(kind);
    r.RecSeqCd = code;
    r.BunruiNm = g.group;
    r.GiftYear = int16_t(g.date.year());
    r.GiftMonth = int16_t(g.date.month());
    r.GiftDay = int16_t(g.date.day());
    r.FromPersonNm = g.from;
    r.ToPersonNm = g.to;
    r.SinaNm = g.item;
    r.SPrice = g.price;
    r.OkaesiNm = g.returnGift;
    r.OPrice = g.returnPrice;
    // The result is kept before closing, so the connection is given up whether or not the card was
    // stored.
    const bool ok = OtukiaiCards::FncCardStore(kind, false, g.memo, QString());
    // The two gift kinds share one connection: the next kind opens its own file.
    basMDBIoOrb::FncDBClose(kind);
    return ok;
}

}  // namespace

bool FncAddFamilyBookCards(QMap<int16_t, int32_t>& codes, QString* error)
{
    codes.clear();
    int32_t code = 0;
    if (!addAddress(code)) {
        if (error) *error = QStringLiteral("the address card not stored");
        return false;
    }
    codes.insert(101, code);
    for (const familyfixture::SocialGift& g : familyfixture::socialGifts()) {
        if (!addGift(g, code)) {
            if (error) *error = QStringLiteral("gift card of kind %1 not stored").arg(g.kind);
            return false;
        }
        // Two gifts of one kind leave only the later number in the map, though both cards are
        // stored. After a failure the map keeps the kinds stored so far, and their cards stay in
        // the databases.
        codes.insert(int16_t(g.kind), code);
    }
    return true;
}

bool FncFillFamilyBook(QMap<int16_t, int32_t>& codes, QString* error)
{
    // The folders as the social book's start takes them from the shared card services.
    const auto& c = common::cards::cards();
    OtukiaiState& s = otukiai();
    // The folders must be in place before the book list is loaded.
    s.DataRoot = platform::paths::withSlash(c.DataPath);
    s.OrbPath = c.OrbPath;
    s.ComPath = c.ComPath;
    // The book the list window opens first: the one marked active, else the smallest number.
    basAddress::SubAddressListLoad(1);
    const int32_t book = basAddress::FncActiveAddressCd(1);
    if (book < 1) {
        if (error) *error = QStringLiteral("the social book's list of address books names none");
        basMDBIoOrb::FncDBClose(104);
        return false;
    }
    basAddress::SubChangeAddressBook(book);
    const bool open = basMDBIoOrb::FncActiveBookOpen();
    if (!open && error) *error = QStringLiteral("address book %1 does not open").arg(book);
    // When the book does not open, no card is tried and codes stays as the caller passed it; the
    // closing below runs either way.
    const bool ok = open && FncAddFamilyBookCards(codes, error);
    for (const int16_t kind : {int16_t(102), int16_t(101), int16_t(104)})
        basMDBIoOrb::FncDBClose(kind);
    return ok;
}

}  // namespace socialbook::test
