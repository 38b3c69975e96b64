/*
 * Builds old-format ledger files for the tests, byte by byte. The Rec setters place values at
 * fixed offsets and return the record, so calls can be chained; the builders below use them to lay
 * out one kind of record each. Finished records go through writeOld, which picks the file layout
 * by type number, to writeOldLayout, which writes the file. Folder and file name are simply
 * joined, so a folder must end with a slash.
 */
#include "homeledger/takeover/tests/OldLedger.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <cstring>
#include <stdexcept>

#include "homeledger/takeover/OldLedgerLayouts.h"
#include "platform/oldrecords/OldRecordFile.h"
#include "platform/text/Cp932.h"

namespace homeledger::takeovertest {

namespace orec = platform::oldrecords;

namespace {
// Little-endian bytes of a value at an offset; a field beyond the record fails loudly.
void put(std::vector<uint8_t>& bytes, int offset, const void* value, size_t n)
{
    // The negative check has to come first: cast to size_t, -1 becomes the largest value, and
    // adding 2 wraps it to 1, which would pass. Offset 58 with 4 bytes in a 60-byte record gives
    // 62 and throws.
    if (offset < 0 || size_t(offset) + n > bytes.size()) throw std::out_of_range("field");
    std::memcpy(bytes.data() + offset, value, n);
}
}  // namespace

Rec& Rec::u8(int offset, uint8_t v)
{
    put(m_bytes, offset, &v, 1);
    return *this;
}
Rec& Rec::i16(int offset, int16_t v)
{
    put(m_bytes, offset, &v, 2);
    return *this;
}
Rec& Rec::i32(int offset, int32_t v)
{
    put(m_bytes, offset, &v, 4);
    return *this;
}
Rec& Rec::f32(int offset, float v)
{
    put(m_bytes, offset, &v, 4);
    return *this;
}
// The width counts CP932 bytes, not characters: "普通預金" takes 8 of 20, and the other 12 become
// blanks or zeros. Longer text is cut at the width, even inside a two-byte character.
Rec& Rec::text(int offset, int width, const QString& s, bool nulPad)
{
    const QByteArray b = platform::text::toCp932(s);
    for (int i = 0; i < width; ++i)
        m_bytes.at(size_t(offset + i)) = i < b.size() ? uint8_t(b[i]) : (nulPad ? 0 : ' ');
    return *this;
}
Rec& Rec::day(int offset, int y, int m, int d) { return i32(offset, serial(y, m, d)); }

// Day count from 30 December 1899, so 1 January 1900 is 2 and 1 January 2000 is 36526. An invalid
// date gives 0.
int32_t serial(int y, int m, int d) { return int32_t(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); }

// An empty record list writes a file without records. The assertions leave only this function, so
// a calling test records the failure but runs on.
void writeOldLayout(const QString& folder, const QString& name, const orec::FileLayout& layout,
                    const std::vector<Rec>& records)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    std::vector<orec::WriteSlot> slots;
    for (const Rec& r : records) slots.push_back({r.bytes(), false});
    const orec::Status s = orec::OldRecordFile::writeFile(folder + name, layout, slots);
    ASSERT_EQ(s, orec::Ok) << name.toStdString();
}

void writeOld(const QString& folder, const QString& name, int16_t type,
              const std::vector<Rec>& records, bool second)
{
    writeOldLayout(folder, name, takeover::FncOldLayout(type, second), records);
}

Rec kankyou(uint8_t number, const QString& name, const QString& dataFolder, const QString& password,
            uint8_t active)
{
    Rec r(308);
    r.u8(0, active).u8(1, number).text(16, 4, password, true).text(32, 20, name);
    r.text(52, 256, dataFolder);
    return r;
}

// The three code parts are stored in reverse, cd3 first and cd1 last, unlike the order of the
// parameters.
Rec himoku(uint8_t type, uint8_t level, int16_t cd1, int16_t cd2, int16_t cd3, const QString& name,
           int16_t dispNo, const QString& yomi)
{
    Rec r(68);
    r.u8(0, type).u8(1, level).i16(2, cd3).i16(4, cd2).i16(6, cd1);
    r.text(8, 20, name, true).text(28, 10, QString(), true).i16(39, dispNo);
    r.text(45, 20, yomi, true);
    return r;
}

// The codes are reversed here too. Offsets 11 and 45 are not set, which leaves them to a test that
// needs a revolving purchase.
Rec suitou(uint8_t kind, int16_t cd1, int16_t cd2, int16_t cd3, int y, int m, int d, int16_t seq,
           int32_t price)
{
    Rec r(79);
    r.u8(0, kind).i16(1, cd3).i16(3, cd2).i16(5, cd1).day(7, y, m, d).i16(15, seq);
    r.text(23, 10, QString(), true).i32(33, price).u8(41, 1).text(49, 30, QString(), true);
    return r;
}

Rec start(int16_t dataYear, int16_t y, int16_t m, int16_t d)
{
    Rec r(8);
    r.i16(0, dataYear).i16(2, y).i16(4, m).i16(6, d);
    return r;
}

Rec kouza(int16_t type, int16_t code, const QString& name, int32_t balance)
{
    Rec r(947);
    r.i16(0, type).i16(2, code).text(4, 20, name).text(24, 20, QString()).text(54, 20, QString());
    r.text(84, 20, QString()).i32(104, balance);
    return r;
}

Rec zan(int16_t account, int32_t balance)
{
    Rec r(14);
    r.i16(0, account).i32(2, balance);
    return r;
}

// Writes categories and one account once, then three files for each year. 2003 gives the ending
// "03" and 1999 gives "99", so years a century apart would overwrite each other.
void writeSmallLedger(const QString& folder, const std::vector<int>& years)
{
    writeOld(folder, "himoku.dat", 6,
             {himoku(1, 0, 1, 0, 0, "食費", 1), himoku(1, 1, 1, 1, 0, "外食", 1),
              himoku(1, 0, 2, 0, 0, "住居費", 2), himoku(0, 0, 1, 0, 0, "給与", 1)});
    writeOld(folder, "kouza.dat", 2, {kouza(0, 1, "普通預金", 50000)});
    for (int y : years) {
        const QString yy = QString::number(y).right(2);
        writeOld(folder, "start" + yy + ".dat", 11, {start(int16_t(y), int16_t(y), 1, 1)});
        writeOld(folder, "zan" + yy + ".dat", 21, {zan(0, 10000), zan(1, 50000)});
        writeOld(folder, "suitou" + yy + ".dat", 13,
                 {suitou(1, 1, 0, 0, y, 4, 1, 1, 1200), suitou(1, 2, 0, 0, y, 4, 25, 1, 80000),
                  suitou(0, 1, 0, 0, y, 4, 25, 2, 250000)});
    }
}

}  // namespace homeledger::takeovertest
