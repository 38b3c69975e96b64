// One address record as the address book hands it over, and as the layout reads its fields.
#include <gtest/gtest.h>

#include <QtEndian>

#include "common/postcardlink/HandOverRecord.h"
#include "platform/text/Cp932.h"
#include "postcardprint/engine/CsvPerson.h"

using namespace postcardprint;
using common::postcardlink::HandOverBuffer;
using common::postcardlink::WriteSharedRecord;

namespace {

// The record's fields hold CP932 bytes, so expected texts are converted before they are compared.
QByteArray sj(const char* utf8) { return platform::text::toCp932(QString::fromUtf8(utf8)); }

// Builds one item as it lies in the record: a tag byte, a four-byte little-endian length, then the
// data. The length is passed separately so that a case can give a wrong one. `item(21, 4, ...)`
// with the value 5 gives 15 04 00 00 00 05 00 00 00 in hex.
QByteArray item(quint8 tag, qint32 length, const QByteArray& data)
{
    QByteArray out(1, char(tag));
    char b[4];
    qToLittleEndian<qint32>(length, b);
    out.append(b, 4);
    out.append(data);
    return out;
}

QByteArray record(int printSide, const char* company)
{
    HandOverBuffer b;
    b.company = QString::fromUtf8(company);
    b.section = QStringLiteral("総務部");
    b.title = QStringLiteral("部長");
    b.name = QStringLiteral("見本 太郎");
    b.printSide = printSide;
    b.flags = 0x8000;
    b.sender = 3;
    return WriteSharedRecord(b);
}

}  // namespace

TEST(AddressRecord, AClearedRecordHasEmptyFieldsNoFlagAndNoSender)
{
    CsvPerson p;
    // Fills the record first, so that Clear() has something to remove.
    ParseRecord(record(2, "株式会社見本"), p);
    p.Clear();
    for (int i = 0; i < 31; ++i) EXPECT_TRUE(p.GetField(i).isEmpty()) << i;
    EXPECT_EQ(p.flag, 0);
    EXPECT_EQ(p.senderNumber, -1);
    // Valid fields are 0 to 30; a number outside them reads as empty.
    EXPECT_TRUE(p.GetField(31).isEmpty());
    EXPECT_TRUE(p.GetField(-1).isEmpty());
}

TEST(AddressRecord, EveryTaggedTextGoesToItsField)
{
    HandOverBuffer b;
    b.postal = QStringLiteral("105-0011");
    b.address = QStringLiteral("港区 芝公園");
    b.company = QStringLiteral("会社");
    b.section = QStringLiteral("部");
    b.title = QStringLiteral("役");
    b.name = QStringLiteral("名");
    b.reading = QStringLiteral("ヨミ");
    b.joint = QStringLiteral("花子\n");
    b.honorific = QStringLiteral("様");
    b.phone = QStringLiteral("03");
    b.fax = QStringLiteral("04");
    b.mail = QStringLiteral("m@example.jp");
    b.mobile = QStringLiteral("090");
    b.homePage = QStringLiteral("https://example.jp/");
    b.note = QStringLiteral("注");
    b.remarks = QStringLiteral("備考");
    b.country = QStringLiteral("81");
    for (int i = 0; i < 5; ++i) b.jointHonorific[i] = QStringLiteral("殿%1").arg(i);
    b.flags = 0x8001;
    b.sender = 4;
    // With 1 here, company, section and title would read as empty, as the next test shows.
    b.printSide = 2;
    CsvPerson p;
    p.Clear();
    ParseRecord(WriteSharedRecord(b), p);
    // The numbers are field positions, not item tags. The five joint honorifics take fields 26 to
    // 30.
    const std::pair<int, QString> expected[] = {
        {0, b.postal},   {1, b.address},  {2, b.company}, {3, b.section},   {4, b.title},
        {5, b.name},     {6, b.reading},  {7, b.joint},   {8, b.honorific}, {9, b.phone},
        {10, b.fax},     {12, b.mail},    {13, b.mobile}, {14, b.homePage}, {15, b.note},
        {16, b.remarks}, {17, b.country}, {26, "殿0"},    {30, "殿4"},
    };
    for (const auto& [field, text] : expected)
        EXPECT_EQ(platform::text::fromCp932(p.GetField(field)), text) << field;
    for (int reserved : {11, 18, 25}) EXPECT_TRUE(p.GetField(reserved).isEmpty()) << reserved;
    // The record was handed over with 0x8001, of which 1 is what arrives.
    EXPECT_EQ(p.flag, 1);
    EXPECT_EQ(p.senderNumber, 4);
}

TEST(AddressRecord, TheCompanyRuleHoldsForItsOwnRecordAndKeepsTheText)
{
    CsvPerson home;
    home.Clear();
    ParseRecord(record(1, "株式会社見本"), home);
    // GetField() hides company, section and title of a record printed with its home address, while
    // `fields` still holds their text.
    for (int f : {2, 3, 4}) EXPECT_TRUE(home.GetField(f).isEmpty()) << f;
    EXPECT_EQ(home.fields[2], sj("株式会社見本"));
    EXPECT_EQ(home.GetField(5), sj("見本 太郎"));

    // The next record, printed with its company, shows it; the first still hides its own.
    CsvPerson company;
    company.Clear();
    ParseRecord(record(2, "有限会社次"), company);
    EXPECT_EQ(company.GetField(2), sj("有限会社次"));
    EXPECT_EQ(company.GetField(3), sj("総務部"));
    EXPECT_TRUE(home.GetField(2).isEmpty());

    // A copy prints as its record does, and keeps its own flag and sender.
    CsvPerson view;
    view.flag = 0;
    view.senderNumber = 7;
    // Assignment carries over the texts and whether the company is hidden, but not the flag or the
    // sender: `view` keeps 7 although `home` has 3.
    view = home;
    EXPECT_TRUE(view.GetField(2).isEmpty());
    EXPECT_EQ(view.flag, 0);
    EXPECT_EQ(view.senderNumber, 7);
    view = company;
    EXPECT_EQ(view.GetField(2), sj("有限会社次"));
}

TEST(AddressRecord, ReadingStopsAtTheEndOfTheBytesAndAtBadLengths)
{
    const QByteArray name = sj("名前") + '\0';
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QByteArray expectedName;
        int expectedSender;
    };
    // The length includes the terminating NUL: the two characters take four bytes, so the item
    // says 5.
    const QByteArray whole = item(6, int(name.size()), name);
    const QByteArray sender = item(21, 4, QByteArray("\x05\x00\x00\x00", 4));
    // A bad length ends the reading, so the sender behind it is not reached and stays -1.
    // `sender.left(3)` is the tag and two of the four length bytes; `left(7)` is the whole header
    // and two of the four value bytes. Tags without a field are stepped over by their length, and
    // the name after them is still read.
    const Case cases[] = {
        {"whole", whole + sender + QByteArray(1, char(0xFF)), sj("名前"), 5},
        {"no terminator", whole + sender, sj("名前"), 5},
        {"negative first length", item(6, -1, name) + sender, {}, -1},
        {"length past the end", item(6, 400, name) + sender, {}, -1},
        {"cut inside the header", whole + sender.left(3), sj("名前"), -1},
        {"cut inside the value", whole + sender.left(7), sj("名前"), -1},
        {"text without its NUL", item(6, 4, sj("名前")), sj("名前"), -1},
        {"skipped tags",
         item(2, 1, "x") + item(12, 0, {}) + item(14, 2, "ab") + item(15, 0, {}) + item(16, 0, {}) +
             item(18, 0, {}) + item(19, 0, {}) + item(40, 0, {}) + whole,
         sj("名前"), -1},
        {"empty", {}, {}, -1},
    };
    for (const Case& c : cases) {
        CsvPerson p;
        p.Clear();
        ParseRecord(c.bytes, p);
        EXPECT_EQ(p.fields[5], c.expectedName) << c.what;
        EXPECT_EQ(p.senderNumber, c.expectedSender) << c.what;
    }
}

TEST(AddressRecord, TheAddressGetsItsBuildingBreakOnce)
{
    CsvPerson p;
    p.fields[1] = sj("東京都港区芝公園4-2-8見本ビル3階");
    // The line feed goes between the house number and the building name. GetField() also writes it
    // back into the field, so the second call finds it there and adds no other.
    EXPECT_EQ(p.GetField(1), sj("東京都港区芝公園4-2-8\n見本ビル3階"));
    EXPECT_EQ(p.fields[1], sj("東京都港区芝公園4-2-8\n見本ビル3階"));
    EXPECT_EQ(p.GetField(1), sj("東京都港区芝公園4-2-8\n見本ビル3階"));

    // An address that already holds a blank, a tab or a line feed is printed as received.
    for (const char* kept : {"東京都港区芝公園4-2-8　見本ビル", "港区 4-2-8見本ビル",
                             "港区\t4-2-8見本ビル", "港区\n4-2-8見本ビル"}) {
        p.fields[1] = sj(kept);
        EXPECT_EQ(p.GetField(1), sj(kept)) << kept;
    }
}
