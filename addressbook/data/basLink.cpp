/*
 * Flattens one address record into the hand-over buffer, taking the home or company items by the
 * record's print side, then serializes the buffer to bytes. WriteRecordForIndex fills it through
 * AddressRecordToBuffer and writes it out whatever the result. Positions here count from 0, the
 * store's from 1.
 */
#include "addressbook/data/basLink.h"

#include "addressbook/data/recstore.h"

namespace addressbook {

using common::postcardlink::HandOverBuffer;

int AddressRecordToBuffer(recstore_c& store, int position, HandOverBuffer& b)
{
    b.clear();
    const addressbookrec_c* r = store.GetRecord(position + 1);
    if (!r) return -1;
    const auto& it = r->m_items;
    b.company = it[kItemCompany];
    b.section = it[kItemSection];
    b.title = it[kItemTitle];
    b.name = it[kItemName];
    const bool company = r->m_printSide != 0;
    b.postal = it[company ? 22 : 7];
    b.address = it[company ? 23 : 8];
    b.phone = it[company ? 25 : 5];
    b.fax = it[company ? 26 : 6];
    b.country = it[company ? 24 : 21];
    const int jointBase = company ? 57 : 47;
    const int honorificBase = company ? 62 : 52;
    const auto& prints = company ? r->m_companyJointPrint : r->m_homeJointPrint;
    for (int i = 0; i < 5; ++i) {
        if (prints[size_t(i)]) b.joint += it[size_t(jointBase + i)];
        // The break is added even for a name that is not printed, so line i stays joint name i
        // beside jointHonorific[i]: with only the third printed, joint is two breaks, the name,
        // three breaks.
        b.joint += QLatin1Char('\n');
        b.jointHonorific[i] = it[size_t(honorificBase + i)];
    }
    b.remarks = it[kItemRemarks];
    b.note = it[kItemNote];
    b.reading = it[kItemReading];
    b.honorific = it[kItemHonorific];
    b.flags = std::int32_t(std::uint16_t(it[kItemFlagText].toInt()));
    b.sender = r->m_sender;
    // Selections count from 1: mail 1 to 3 reads items 35 to 37, and another value leaves the
    // field cleared.
    if (r->m_mailSel >= 1 && r->m_mailSel <= 3) b.mail = it[size_t(34 + r->m_mailSel)];
    if (r->m_mobileSel >= 1 && r->m_mobileSel <= 4) b.mobile = it[size_t(26 + r->m_mobileSel)];
    if (r->m_homePageSel >= 1 && r->m_homePageSel <= 3)
        b.homePage = it[size_t(40 + r->m_homePageSel)];
    b.printSide = r->m_printSide + 1;
    return 0;
}

int WriteRecordForIndex(recstore_c& store, int position, QByteArray& bytes)
{
    HandOverBuffer buffer;
    const int result = AddressRecordToBuffer(store, position, buffer);
    bytes = common::postcardlink::WriteSharedRecord(buffer);
    return result;
}

}  // namespace addressbook
