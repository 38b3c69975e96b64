/*
 * Builds byte-exact records of the older life-plan files and writes them out as .dat files, so
 * that the take-over's tests can run without stored samples. Each builder makes a record of its
 * file's fixed length, filled with zero bytes, and lays the fields over it through the chained
 * setters of OldRec. writeLifeFile then picks the key layout by the file's base name, so a builder
 * and the layout of the same file have to agree on record length and key offsets.
 */
#include "LifeOldFixture.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/oldrecords/OldRecordFile.h"
#include "platform/text/Cp932.h"

namespace lifeplanner::test {

namespace orec = platform::oldrecords;

// The width counts CP932 bytes, not letters: a double-byte letter takes two, so a 20-byte name
// holds ten of them. Longer text is cut and shorter text is filled with blanks up to the width.
// The field has to lie inside the record, as the index is not checked.
OldRec& OldRec::text(int offset, int width, const QString& value)
{
    const QByteArray b = platform::text::toCp932(value).left(width);
    for (int i = 0; i < width; ++i)
        m_bytes[size_t(offset + i)] = i < b.size() ? uint8_t(b[i]) : ' ';
    return *this;
}

OldRec& OldRec::int16(int offset, int16_t value)
{
    // Copies the host's byte order, which matches the files' little-endian numbers on a
    // little-endian machine. memcpy also allows the odd offsets these records use, such as 27.
    std::memcpy(m_bytes.data() + offset, &value, 2);
    return *this;
}

OldRec& OldRec::int32(int offset, int32_t value)
{
    std::memcpy(m_bytes.data() + offset, &value, 4);
    return *this;
}

OldRec& OldRec::single(int offset, float value)
{
    std::memcpy(m_bytes.data() + offset, &value, 4);
    return *this;
}

// Codes are zero-filled so that they sort as text in the order of their numbers: 5 becomes 000005.
static QString six(int32_t n) { return QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0')); }

OldRec kojinRec(int32_t code, const QString& name, int sex, int y, int m, int d)
{
    OldRec r(63);
    r.text(0, 6, six(code)).text(6, 20, name).text(26, 1, QString::number(sex));
    r.int16(27, int16_t(y))
        .int16(29, int16_t(m))
        .int16(31, int16_t(d))
        .text(33, 1, QStringLiteral("0"));
    return r;
}

OldRec planRec(int32_t plan, const QString& mark, int16_t startYear, const QString& name,
               const QString& personCode)
{
    // The 910 bytes are a 15-byte head, 30 cells of 29 bytes up to 885, the name, four blank bytes
    // at 905 and one byte left zero.
    OldRec r(910);
    r.text(0, 6, six(plan)).text(6, 1, mark);
    r.text(7, 6, personCode.isEmpty() ? six(0) : personCode).int16(13, startYear);
    for (int c = 0; c < 30; ++c) {
        const int o = 15 + 29 * c;
        // An empty cell has the text age 0 and blank stickers, while its numbers stay zero from
        // the constructor.
        r.text(o, 3, QStringLiteral("0")).text(o + 3, 3, QString()).text(o + 16, 3, QString());
    }
    r.text(885, 20, name).text(905, 4, QString());
    return r;
}

void setCell(OldRec& plan, int cell, int age, int sub, const Placement& p)
{
    // A cell is its age (3 bytes) and two placements of 13 bytes, at 3 and 16. Cell 10 starts at
    // 15 + 29 × 9 = 276, so its first sticker is at 279 and its second at 292. The age is shared:
    // a second call for the same cell overwrites it.
    const int o = 15 + 29 * (cell - 1);
    const int b = sub == 1 ? 3 : 16;
    plan.text(o, 3, QString::number(age));
    plan.text(o + b, 3, p.sticker).int32(o + b + 3, p.loan).int16(o + b + 7, p.years);
    plan.int32(o + b + 9, p.amount);
}

OldRec lifeSubRec(int32_t plan, int person, const QString& birth, const QString& name,
                  const QString& relation)
{
    OldRec r(115);
    // The person number has to be a single digit, as it fills the last byte of the 7-byte key.
    r.text(0, 6, six(plan)).text(6, 1, QString::number(person)).text(7, 8, birth);
    r.text(15, 20, name).text(35, 20, relation);
    return r;
}

OldRec planimRec(int code, const QString& name, const QString& bmp, int16_t budget, int category)
{
    OldRec r(58);
    r.text(0, 3, QString::number(code)).text(3, 10, name).text(13, 12, bmp).int16(25, budget);
    r.text(27, 1, QString::number(category));
    return r;
}

OldRec koumokuRec(const QString& block, const QString& name)
{
    OldRec r(58);
    r.text(0, 2, block).text(2, 16, name);
    return r;
}

OldRec chokinRec(int32_t plan, int line, const QString& holder, const QString& product,
                 const QString& bank, int32_t amount)
{
    OldRec r(110);
    r.text(0, 6, six(plan)).text(6, 2, QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0')));
    r.text(8, 20, holder).text(28, 40, product).text(68, 20, bank).int32(88, amount);
    return r;
}

OldRec moneyRec(int32_t plan, int index, const QString& name, float rate, int32_t firstAmount)
{
    OldRec r(192);
    r.text(0, 6, six(plan)).text(6, 2, QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0')));
    r.text(8, 16, name).single(24, rate);
    // The amounts rise by one a year, so a shifted year shows in a test: from 30, the last of the
    // 30 years holds 59.
    for (int y = 0; y < 30; ++y) r.int32(28 + 4 * y, firstAmount + y);
    r.text(148, 20, QString());
    return r;
}

OldRec roonRec(int32_t plan, int row, int cell, float price, int16_t years, float rate, float down)
{
    OldRec r(256);
    r.text(0, 2, QStringLiteral("01"));
    // Plan, row and cell form the second key: plan 1, row 1, cell 10 gives 0000010110.
    r.text(198, 10,
           six(plan) + QStringLiteral("%1%2")
                           .arg(row, 2, 10, QLatin1Char('0'))
                           .arg(cell, 2, 10, QLatin1Char('0')));
    r.single(216, price).int16(220, years).single(222, rate).single(226, down);
    return r;
}

namespace {

orec::KeySegment seg(uint16_t offset, uint16_t length, uint16_t flags)
{
    orec::KeySegment s;
    s.offset = offset;
    s.length = length;
    s.flags = flags;
    return s;
}

}  // namespace

void writeLifeFile(const QString& folder, const QString& base, const std::vector<OldRec>& records)
{
    orec::FileLayout layout;
    layout.format = orec::PageFormat::Pre6;
    layout.pageSize = 1024;
    const uint16_t dup = orec::KeyDuplicates | orec::KeyModifiable;
    // Only the layout is looked up in lower case; the file keeps the letter case of base.
    const QString b = base.toLower();
    if (b == "kojin") {
        layout.recordLength = 63;
        layout.keys.push_back({{seg(0, 6, 0)}});
    } else if (b == "chokin") {
        layout.recordLength = 110;
        layout.keys.push_back({{seg(0, 8, dup)}});
    } else if (b == "koumoku") {
        layout.recordLength = 58;
        layout.keys.push_back({{seg(0, 2, dup)}});
    } else if (b == "money") {
        layout.recordLength = 192;
        layout.keys.push_back({{seg(0, 8, dup)}});
    } else if (b == "planim") {
        layout.recordLength = 58;
        layout.keys.push_back({{seg(0, 3, dup)}});
    } else if (b == "roon") {
        layout.recordLength = 256;
        layout.keys.push_back({{seg(0, 2, dup)}});
        layout.keys.push_back({{seg(198, 10, dup)}});
    } else if (b == "life2") {
        layout.recordLength = 910;
        layout.keys.push_back({{seg(0, 6, 18), seg(6, 1, 18), seg(7, 6, 2)}});
        layout.keys.push_back({{seg(0, 6, 3)}});
    } else if (b == "lifesub") {
        layout.recordLength = 115;
        layout.keys.push_back({{seg(0, 7, 0)}});
        layout.keys.push_back({{seg(0, 6, 1)}});
    } else if (b == "life") {
        layout.recordLength = 910;
        layout.keys.push_back({{seg(0, 13, dup)}});
    } else {
        // An unknown base fails the test and writes nothing.
        ADD_FAILURE() << "no layout for " << base.toStdString();
        return;
    }
    std::vector<orec::WriteSlot> slots;
    for (const OldRec& r : records) slots.push_back({r.bytes(), false});
    // A failed write ends only this function; the calling test runs on with the failure recorded.
    ASSERT_EQ(orec::OldRecordFile::writeFile(folder + base + QStringLiteral(".dat"), layout, slots),
              orec::Ok)
        << base.toStdString();
}

}  // namespace lifeplanner::test
