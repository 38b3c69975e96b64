/*
 * Holds one address as numbered texts next to the numbers that control classification, selection
 * and printing. The two are not kept in step automatically: item_set changes a text alone, and
 * SetDerivedItems has to be called to write the numbers back into their text items. Clear gives
 * the state a new record starts from, and assignment, copying and comparison go through
 * hand-written member lists. The rest is fixed tables: item labels, classification names and
 * stored lengths.
 */
#include "addressbook/data/addressbookrec.h"

#include "addressbook/data/AddressbookMessages.h"

namespace addressbook {

QString addressbookrec_c::item_get(int i, bool* ok) const
{
    if (i < 0 || i >= kItemCount) {
        if (ok) *ok = false;
        return {};
    }
    if (ok) *ok = true;
    return m_items[size_t(i)];
}

int addressbookrec_c::item_set(int i, const QString& text)
{
    if (i < 0 || i >= kItemCount) return -1;
    m_items[size_t(i)] = text;
    return 0;
}

// Runs from the constructor as well. The link values are not reset here, so a reused record keeps
// those it had. The selections use -1 for none, since 1 is their first real choice.
void addressbookrec_c::Clear()
{
    m_id = 0;
    for (auto& item : m_items) item.clear();
    m_items[kItemCountry] = QStringLiteral("81");
    m_items[kItemCountry2] = QStringLiteral("81");
    m_bunrui = 0;
    m_mainMail = -1;
    m_mails.clear();
    m_sender = -1;
    m_mailSel = m_homePageSel = m_mobileSel = -1;
    m_printSide = 0;
    m_homeJointPrint.fill(0);
    m_companyJointPrint.fill(0);
    m_rflag = 0;
}

// The copy constructor runs through this list too, so a new member that is left out is lost in
// copies. The link values stay as the target had them, which in a freshly constructed copy is 0.
addressbookrec_c& addressbookrec_c::operator=(const addressbookrec_c& other)
{
    if (this == &other) return *this;
    m_id = other.m_id;
    m_items = other.m_items;
    m_bunrui = other.m_bunrui;
    m_mainMail = other.m_mainMail;
    m_mails = other.m_mails;
    m_sender = other.m_sender;
    m_mailSel = other.m_mailSel;
    m_homePageSel = other.m_homePageSel;
    m_mobileSel = other.m_mobileSel;
    m_printSide = other.m_printSide;
    m_homeJointPrint = other.m_homeJointPrint;
    m_companyJointPrint = other.m_companyJointPrint;
    m_rflag = other.m_rflag;
    return *this;
}

// All 82 items take part, the derived texts among them, so two records with equal numbers can
// still differ when SetDerivedItems was run on one and not the other. The result says nothing
// about order.
int addressbookrec_c::Compare(const addressbookrec_c& o) const
{
    if (m_id != o.m_id || m_items != o.m_items || m_bunrui != o.m_bunrui ||
        m_mainMail != o.m_mainMail || m_mails != o.m_mails || m_sender != o.m_sender ||
        m_mailSel != o.m_mailSel || m_homePageSel != o.m_homePageSel ||
        m_mobileSel != o.m_mobileSel || m_printSide != o.m_printSide ||
        m_homeJointPrint != o.m_homeJointPrint || m_companyJointPrint != o.m_companyJointPrint)
        return 1;
    return 0;
}

// Overwrites the company texts and print marks, even with empty ones, and leaves the honorifics
// and country items where they are.
void addressbookrec_c::MoveHomeToCompany(std::uint32_t mask, int wanted)
{
    const std::uint32_t under = m_bunrui & mask;
    // Bits that are partly set satisfy neither case: with mask 0x6 and m_bunrui 0x4, under is 0x4,
    // which is not 0x6 for wanted 1 and not 0 for wanted 0. A mask of 0 passes both.
    if (wanted == 1 ? under != mask : under != 0) return;
    static const int pairs[][2] = {{7, 22},  {8, 23},  {5, 25},  {6, 26}, {47, 57},
                                   {48, 58}, {49, 59}, {50, 60}, {51, 61}};
    for (const auto& p : pairs) {
        m_items[size_t(p[1])] = m_items[size_t(p[0])];
        m_items[size_t(p[0])].clear();
    }
    for (int i = 0; i < 5; ++i) {
        m_companyJointPrint[size_t(i)] = m_homeJointPrint[size_t(i)];
        m_homeJointPrint[size_t(i)] = 0;
    }
    m_printSide = 1;
}

void addressbookrec_c::SetDerivedItems()
{
    for (int i = 0; i < 5; ++i) {
        m_items[size_t(71 + i)] = QString::number(m_homeJointPrint[size_t(i)]);
        m_items[size_t(76 + i)] = QString::number(m_companyJointPrint[size_t(i)]);
    }
    // The offsets turn a choice counted from 1 into an item: mobile choice 2 copies item 28.
    // Without a valid choice, items 13 to 15 keep their text.
    if (m_mobileSel >= 1 && m_mobileSel <= 4) m_items[13] = m_items[size_t(26 + m_mobileSel)];
    if (m_homePageSel >= 1 && m_homePageSel <= 3) m_items[14] = m_items[size_t(40 + m_homePageSel)];
    if (m_mailSel >= 1 && m_mailSel <= 3) m_items[15] = m_items[size_t(34 + m_mailSel)];
    m_items[67] = QString::number(m_mobileSel);
    m_items[68] = QString::number(m_mailSel);
    m_items[69] = QString::number(m_homePageSel);
    m_items[70] = QString::number(m_printSide);
    m_items[16] = QString::number(m_sender);
    m_items[19] = QString::number(m_id);
    m_items[20] = QString::number(m_rflag);
    // Eight upper-case hex digits, so 0x1a becomes 0000001A; BuildRecordFromFields parses it in
    // base 16.
    m_items[18] = QStringLiteral("%1").arg(m_bunrui, 8, 16, QLatin1Char('0')).toUpper();
}

QString BuiltInItemLabel(int item)
{
    static const char16_t* const labels[71] = {
        u"読み",      u"氏名",      u"会社名",    u"所属名",    u"役職名",     u"TEL",
        u"FAX",       u"〒",        u"住所",      u"連名",      u"注釈",       u"備考",
        u"敬称",      u"携帯",      u"HP URL",    u"E-Mail",    u"差出人固定", u"連名",
        u"連名敬称",  u"連名",      u"連名敬称",  u"国番号",    u"〒",         u"住所",
        u"国番号",    u"TEL",       u"FAX",       u"",          u"",           u"",
        u"",          u"",          u"",          u"",          u"",           u"",
        u"",          u"",          u"",          u"",          u"",           u"",
        u"",          u"",          u"",          u"",          u"",           u"連名1",
        u"連名2",     u"連名3",     u"連名4",     u"連名5",     u"連名敬称1",  u"連名敬称2",
        u"連名敬称3", u"連名敬称4", u"連名敬称5", u"連名1",     u"連名2",      u"連名3",
        u"連名4",     u"連名5",     u"連名敬称1", u"連名敬称2", u"連名敬称3",  u"連名敬称4",
        u"連名敬称5", u"",          u"",          u"",          u"印刷フラグ"};
    // Items 71 to 81 have no table entry and must be turned away here before the index is used.
    if (item < 0 || item > 70) return {};
    return QString::fromUtf16(labels[item]);
}

const QStringList& BuiltInClassNames()
{
    static const QStringList names = [] {
        QStringList l = {QStringLiteral("友人・知人"),     QStringLiteral("会社関係"),
                         QStringLiteral("取引先関係"),     QStringLiteral("親戚"),
                         QStringLiteral("ｸﾗﾌﾞ･ｻｰｸﾙ"),      QStringLiteral("暑中・残暑.送"),
                         QStringLiteral("暑中・残暑.受"),  QStringLiteral("ｸﾘｽﾏｽｶｰﾄﾞ.送"),
                         QStringLiteral("ｸﾘｽﾏｽｶｰﾄﾞ.受"),   QStringLiteral("年賀.送"),
                         QStringLiteral("年賀.昨年.送"),   QStringLiteral("年賀.昨年.受"),
                         QStringLiteral("年賀.昨年.喪"),   QStringLiteral("年賀.一昨年.送"),
                         QStringLiteral("年賀.一昨年.受"), QStringLiteral("喪中"),
                         QStringLiteral("ﾊﾞｰｽﾃﾞｨｶｰﾄﾞ.受"), QStringLiteral("ﾊﾞｰｽﾃﾞｨｶｰﾄﾞ.送"),
                         QStringLiteral("お中元.受"),      QStringLiteral("お中元.送"),
                         QStringLiteral("お歳暮.受"),      QStringLiteral("お歳暮.送"),
                         QStringLiteral("旧姓(実家)"),     QStringLiteral("赴任先")};
        // Brings the 24 names above to 32.
        for (int i = 1; i <= 8; ++i) l << QStringLiteral("その他%1").arg(i);
        return l;
    }();
    return names;
}

int StoredItemBytes(int item)
{
    // The limits count CP932 bytes, and a double-byte character takes two, so 40 allows at most 20
    // of them. Items 16 to 20 and 67 to 81 fall through to 0.
    switch (item) {
        case 0:
        case 2:
        case 3:
        case 10:
            return 60;
        case 1:
        case 31:
        case 32:
        case 33:
        case 34:
        case 38:
        case 39:
        case 40:
            return 40;
        case 4:
        case 7:
        case 9:
        case 12:
        case 22:
            return 18;
        case 5:
        case 6:
        case 13:
            return 34;
        case 8:
        case 14:
        case 15:
        case 23:
        case 35:
        case 36:
        case 37:
        case 41:
        case 42:
        case 43:
            return 120;
        case 11:
            return 800;
        case 21:
        case 24:
            return 16;
        default:
            break;
    }
    if (item >= 25 && item <= 30) return 34;
    if ((item >= 44 && item <= 51) || (item >= 57 && item <= 61)) return 40;
    if ((item >= 52 && item <= 56) || (item >= 62 && item <= 66)) return 18;
    return 0;
}

}  // namespace addressbook
