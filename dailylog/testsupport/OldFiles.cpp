/*
 * Builds fixed-length binary records in memory and writes them as ".dat" files that tests can read
 * back. The setters of OldRecord write straight into its byte buffer at the given offset and
 * return the same record, so a test chains one call per field. writeKindFile turns a base name
 * into a record length and key list and passes them to writeOldFile, which translates them into a
 * layout and one slot per record. Offset plus width must stay within the length the record was
 * constructed with.
 */
#include "dailylog/testsupport/OldFiles.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/oldrecords/OldRecordFile.h"
#include "platform/text/Cp932.h"

namespace dailylog::test {

namespace orc = platform::oldrecords;

OldRecord& OldRecord::text(int offset, int width, const QString& value)
{
    // The width counts CP932 bytes, not characters: two kanji in a field of 6 take 4 bytes and
    // leave 2 blanks. Longer text is cut at the width.
    const QByteArray b = platform::text::toCp932(value).left(width);
    for (int i = 0; i < width; ++i)
        m_bytes[size_t(offset + i)] = i < b.size() ? uint8_t(b[i]) : ' ';
    return *this;
}

OldRecord& OldRecord::int16(int offset, int16_t value)
{
    // Copying bytes lets a field start at any offset, aligned or not. The bytes keep the order of
    // the machine that runs the test.
    std::memcpy(m_bytes.data() + offset, &value, 2);
    return *this;
}

OldRecord& OldRecord::int32(int offset, int32_t value)
{
    std::memcpy(m_bytes.data() + offset, &value, 4);
    return *this;
}

OldRecord& OldRecord::single(int offset, float value)
{
    std::memcpy(m_bytes.data() + offset, &value, 4);
    return *this;
}

OldRecord& OldRecord::real(int offset, double value)
{
    std::memcpy(m_bytes.data() + offset, &value, 8);
    return *this;
}

OldRecord& OldRecord::utf16(int offset, int width, const QString& value)
{
    // Clearing the whole field first removes the tail of an earlier, longer value and supplies the
    // NUL after a shorter one. A value that fills the width has no NUL.
    for (int i = 0; i < width; ++i) m_bytes[size_t(offset + i)] = 0;
    // Both bytes of a character must fit: a width of 5 takes two characters, and the fifth byte
    // stays 0.
    for (int i = 0; i < value.size() && 2 * i + 1 < width; ++i) {
        const char16_t c = value[i].unicode();
        m_bytes[size_t(offset + 2 * i)] = uint8_t(c & 0xFF);
        m_bytes[size_t(offset + 2 * i + 1)] = uint8_t(c >> 8);
    }
    return *this;
}

OldRecord& OldRecord::fill(int offset, int width, char value)
{
    for (int i = 0; i < width; ++i) m_bytes[size_t(offset + i)] = uint8_t(value);
    return *this;
}

void writeOldFile(const QString& folder, const QString& base, int recordLength,
                  const std::vector<std::vector<std::pair<int, int>>>& keys,
                  const std::vector<OldRecord>& records)
{
    orc::FileLayout layout;
    layout.format = orc::PageFormat::Pre6;
    // Of the lengths writeKindFile uses, only 1010 gets the 4096-byte page; 837 still gets 1024.
    layout.pageSize = recordLength > 900 ? 4096 : 1024;
    layout.recordLength = uint16_t(recordLength);
    for (const auto& key : keys) {
        orc::KeyDefinition def;
        for (size_t i = 0; i < key.size(); ++i) {
            orc::KeySegment s;
            s.offset = uint16_t(key[i].first);
            s.length = uint16_t(key[i].second);
            s.type = orc::TypeString;
            s.flags = orc::KeyDuplicates | orc::KeyModifiable;
            // Each segment but the last carries KeySegmented, so a key of one segment never has
            // it.
            if (i + 1 < key.size()) s.flags |= orc::KeySegmented;
            def.segments.push_back(s);
        }
        layout.keys.push_back(def);
    }
    std::vector<orc::WriteSlot> slots;
    for (const OldRecord& r : records) slots.push_back({r.bytes(), false});
    const orc::Status st = orc::OldRecordFile::writeFile(folder + base + ".dat", layout, slots);
    // A failed ASSERT_EQ leaves only this function, which must therefore return void; the calling
    // test runs on.
    ASSERT_EQ(st, orc::Ok) << base.toStdString();
}

void writeKindFile(const QString& folder, const QString& base,
                   const std::vector<OldRecord>& records)
{
    using Keys = std::vector<std::vector<std::pair<int, int>>>;
    // Lower case serves the lookup only; the file is written under the base name as given.
    const QString b = base.toLower();
    if (b == "cal") return writeOldFile(folder, base, 320, Keys{{{0, 9}}}, records);
    if (b == "kinen") return writeOldFile(folder, base, 128, Keys{{{0, 4}}}, records);
    // The exact name must be tested before the prefix below, or "nikki" would get the 1010-byte
    // layout meant for names such as "nikki7".
    if (b == "nikki") return writeOldFile(folder, base, 498, Keys{{{1, 6}}}, records);
    if (b.startsWith("nikki"))
        return writeOldFile(folder, base, 1010, Keys{{{0, 10}}, {{0, 10}}}, records);
    if (b == "ecochk") return writeOldFile(folder, base, 64, Keys{{{0, 4}}}, records);
    if (b == "memoset") return writeOldFile(folder, base, 80, Keys{{{0, 2}}}, records);
    if (b == "memolst") return writeOldFile(folder, base, 32, Keys{{{0, 2}}}, records);
    if (b == "health") return writeOldFile(folder, base, 82, Keys{{{0, 20}}}, records);
    if (b == "taion" || b == "taijyu")
        return writeOldFile(folder, base, 192, Keys{{{0, 26}}}, records);
    if (b == "ketuatu") return writeOldFile(folder, base, 160, Keys{{{0, 26}}}, records);
    if (b == "sintyo" || b == "taijyu2")
        return writeOldFile(folder, base, 128, Keys{{{0, 24}}}, records);
    // The first key joins bytes 0-19 with bytes 21-24 and skips byte 20; the second takes bytes
    // 0-20 as one segment.
    if (b == "nen")
        return writeOldFile(folder, base, 33, Keys{{{0, 20}, {21, 4}}, {{0, 21}}}, records);
    if (b == "reki") return writeOldFile(folder, base, 837, Keys{{{0, 6}}, {{6, 20}}}, records);
    if (b == "sindan") return writeOldFile(folder, base, 229, Keys{{{0, 6}}, {{6, 20}}}, records);
    if (b == "memo18") return writeOldFile(folder, base, 808, Keys{{{0, 8}}}, records);
    // An unknown name fails the test without stopping it, and no file is written.
    ADD_FAILURE() << "no layout for " << base.toStdString();
}

QString nameField(const QString& name)
{
    // Adding 20 blanks before the cut guarantees at least 20 bytes. Three kanji take 6 bytes and
    // keep 14 blanks, so the result has 17 characters.
    return platform::text::fromCp932(platform::text::toCp932(name + QString(20, ' ')).left(20));
}

}  // namespace dailylog::test
