#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <vector>

// One address record in memory: 82 text items addressed by number, the numbers that are stored
// beside them and the mail addresses of older files.
namespace addressbook {

constexpr int kItemCount = 82;

// Item numbers the code names.
enum Item : int {
    kItemReading = 0,
    kItemName = 1,
    kItemCompany = 2,
    kItemSection = 3,
    kItemTitle = 4,
    kItemPhone = 5,
    kItemFax = 6,
    kItemPostal = 7,
    kItemAddress = 8,
    kItemJointText = 9,
    kItemNote = 10,
    kItemRemarks = 11,
    kItemHonorific = 12,
    kItemMobile = 13,
    kItemHomePage = 14,
    kItemMail = 15,
    kItemSender = 16,
    kItemFlagText = 17,
    kItemClassText = 18,
    kItemIdText = 19,
    kItemRFlagText = 20,
    kItemCountry = 21,
    kItemPostal2 = 22,
    kItemAddress2 = 23,
    kItemCountry2 = 24,
    kItemPhone2 = 25,
    kItemFax2 = 26,
    kItemMobile1 = 27,
    kItemMobileName1 = 31,
    kItemMail1 = 35,
    kItemMailName1 = 38,
    kItemHomePage1 = 41,
    kItemHomePageName1 = 44,
    kItemHomeJoint1 = 47,
    kItemHomeJointHonorific1 = 52,
    kItemCompanyJoint1 = 57,
    kItemCompanyJointHonorific1 = 62,
};

// One mail address of an older file: address, connection name, remarks.
struct mailaddr_c
{
    QString address;
    QString connection;
    QString remarks;
    bool operator==(const mailaddr_c&) const = default;
};

// One saved extraction condition.
struct classdata_c
{
    QString name;
    std::uint32_t mask = 0;
    std::uint32_t classBits = 0;
    std::uint8_t allMatch = 0;
    std::uint8_t notStored = 1;  // made for the time the file is open only
};

class addressbookrec_c
{
public:
    addressbookrec_c() { Clear(); }

    // The text of item i; an empty text (and *ok false) outside 0-81.
    QString item_get(int i, bool* ok = nullptr) const;
    // -1 outside 0-81, else 0.
    int item_set(int i, const QString& text);
    void Clear();
    // 0 when equal, 1 otherwise; the record flag and the link values are not compared.
    int Compare(const addressbookrec_c& other) const;
    void AddMail(const mailaddr_c& mail) { m_mails.push_back(mail); }
    // Moves the home address to the company side when the record's classification bits under
    // mask are all set (wanted 1) or all clear (wanted 0).
    void MoveHomeToCompany(std::uint32_t mask, int wanted);
    // Items 13-20 and 67-80: the text forms of the numbers, as after reading a row.
    void SetDerivedItems();

    // A copy keeps everything but the link values of an older row.
    addressbookrec_c& operator=(const addressbookrec_c& other);
    addressbookrec_c(const addressbookrec_c& other) { *this = other; }

    std::int32_t m_id = 0;
    std::array<QString, kItemCount> m_items;
    std::uint32_t m_bunrui = 0;
    std::int16_t m_mainMail = -1;
    std::vector<mailaddr_c> m_mails;
    std::int32_t m_rflag = 0;
    std::int32_t m_sender = -1;
    std::int32_t m_mailSel = -1;
    std::int32_t m_homePageSel = -1;
    std::int32_t m_mobileSel = -1;
    std::int32_t m_printSide = 0;
    std::array<std::int32_t, 5> m_homeJointPrint{};
    std::array<std::int32_t, 5> m_companyJointPrint{};
    std::int32_t m_homeLink = 0;
    std::int32_t m_companyLink = 0;
};

// The built-in label of item i (empty for items without one).
QString BuiltInItemLabel(int item);
// The built-in names of the 32 classifications.
const QStringList& BuiltInClassNames();

// Stored length in CP932 bytes of an item, 0 for items that are not cut.
int StoredItemBytes(int item);

}  // namespace addressbook
