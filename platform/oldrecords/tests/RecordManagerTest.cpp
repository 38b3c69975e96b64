// The record manager's call as the take-over code makes it: owner-name buffer of 5 bytes,
// blank-padded path and key buffers, data lengths of 1024 into one-record buffers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <array>
#include <cstring>

#include "platform/oldrecords/PageReader.h"
#include "platform/oldrecords/RecordManager.h"
#include "platform/testing/TestSupport.h"

namespace orec = platform::oldrecords;

namespace {

// Every test drives BTRV, which takes an operation code and answers with a status, a data length
// and filled buffers. The PositionBlock carries the open file and its current record from call to
// call, so a test opens first; without an open file the reads report FileNotOpen. The length goes
// in as the caller's capacity and comes back as the record's real length, and the key buffer
// likewise serves both ways, so tests reset them between calls. Create and write calls succeed in
// the block's work folder, while files elsewhere can only be read.
const QString kDataDir = QStringLiteral(TEST_DATA_DIR "/");

// The callers' buffers: text blank-padded to 254 bytes.
std::array<uint8_t, 255> keyBuffer(const QByteArray& text)
{
    // Text beyond 254 bytes is cut, so the last byte is always a blank.
    std::array<uint8_t, 255> b;
    b.fill(' ');
    std::memcpy(b.data(), text.constData(), std::min<size_t>(254, size_t(text.size())));
    return b;
}

// Four letters and the closing zero make up the length of 5 that callers pass with it.
std::array<uint8_t, 5> owner() { return {'a', 'b', 'c', 'd', 0}; }

// An open takes the path from the key buffer and the owner name from the data buffer. Both buffers
// are locals that end with this call; only pb lives on.
int16_t openFile(orec::PositionBlock& pb, const QString& path)
{
    auto ownerBuf = owner();
    auto key = keyBuffer(path.toUtf8());
    int32_t length = 5;
    return orec::BTRV(orec::OpOpen, pb, ownerBuf, length, key, 1, 0);
}

}  // namespace

TEST(OldRecordsBtrv, OpenReadsAndClosesAsTheTakeOversCallIt)
{
    orec::PositionBlock pb;
    // Windows separators and another letter case still find the file.
    QString path = kDataDir + "mbbsemu.DAT";
    path.replace('/', '\\');
    ASSERT_EQ(openFile(pb, path), orec::Ok);

    // A 74-byte record buffer inside guard bytes; the caller passes 1024 as the data length.
    std::array<uint8_t, 74 + 16> memory;
    // The record takes bytes 8 to 81, leaving guards at 0 to 7 and 82 to 89. They stay 0x5A only
    // if the span's size, not the 1024 passed, limits the copy.
    memory.fill(0x5A);
    std::span<uint8_t> record(memory.data() + 8, 74);
    auto key = keyBuffer("");
    int32_t length = 1024;
    // The key length of 1 does not limit the key that comes back: 32 bytes of it are compared
    // below.
    ASSERT_EQ(orec::BTRV(orec::OpGetFirst, pb, record, length, key, 1, 0), orec::Ok);
    EXPECT_EQ(length, 74);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(memory[i], 0x5A);
        EXPECT_EQ(memory[8 + 74 + i], 0x5A);
    }
    // Key 0 is the 32-byte text at offset 2: it comes back at the start of the key buffer.
    EXPECT_EQ(0, std::memcmp(key.data(), record.data() + 2, 32));
    EXPECT_EQ(key[32], ' ');  // the rest stays as the caller filled it

    // Starts at 1 for the record Get First has already delivered.
    int rows = 1;
    for (;;) {
        // The call before left the record's own length here, so the caller's 1024 is set again for
        // each read.
        length = 1024;
        int16_t s = orec::BTRV(orec::OpGetNext, pb, record, length, key, 255, 0);
        if (s != orec::Ok) {
            // Leaving on any failure keeps an unexpected status from looping forever, and this
            // check still reports it.
            EXPECT_EQ(s, orec::EndOfFile);
            break;
        }
        ++rows;
    }
    EXPECT_EQ(rows, 4);
    int32_t closeLength = 74;
    EXPECT_EQ(orec::BTRV(orec::OpClose, pb, record, closeLength, key, 255, 0), orec::Ok);
    EXPECT_EQ(orec::BTRV(orec::OpClose, pb, record, closeLength, key, 255, 0), orec::FileNotOpen);
    EXPECT_EQ(orec::BTRV(orec::OpGetFirst, pb, record, length, key, 255, 0), orec::FileNotOpen);
}

TEST(OldRecordsBtrv, AMissingFileIsTwelveAndTheReadsAfterItFail)
{
    orec::PositionBlock pb;
    // The failed open must leave no file in the block, which the read below confirms.
    EXPECT_EQ(openFile(pb, kDataDir + "NIKKA.DAT"), orec::FileNotFound);
    std::array<uint8_t, 74> record{};
    auto key = keyBuffer("");
    int32_t length = 1024;
    EXPECT_EQ(orec::BTRV(orec::OpGetFirst, pb, record, length, key, 1, 0), orec::FileNotOpen);
}

TEST(OldRecordsBtrv, GetEqualAndGreaterOrEqualTakeTheKeyFromTheKeyBuffer)
{
    orec::PositionBlock pb;
    ASSERT_EQ(openFile(pb, kDataDir + "VARIABLE.DAT"), orec::Ok);
    std::array<uint8_t, 1024> record{};
    std::array<uint8_t, 255> key{};
    key[0] = 700 & 0xFF;
    key[1] = 700 >> 8;
    int32_t length = 1024;
    ASSERT_EQ(orec::BTRV(orec::OpGetEqual, pb, record, length, key, 255, 1), orec::Ok);
    EXPECT_EQ(length, 708);
    // The shift binds tighter than the OR, so this is the low byte plus the high byte times 256:
    // 188 + 2 * 256 = 700.
    EXPECT_EQ(record[6] | record[7] << 8, 700);

    // The previous call may have written its own key here, so the buffer is cleared before the
    // next search value goes in.
    key = {};
    key[0] = 63;
    length = 1024;
    ASSERT_EQ(orec::BTRV(orec::OpGetGreaterOrEqual, pb, record, length, key, 255, 0), orec::Ok);
    EXPECT_EQ(record[6] | record[7] << 8, 63);
    length = 1024;
    ASSERT_EQ(orec::BTRV(orec::OpGetNext, pb, record, length, key, 255, 0), orec::Ok);
    EXPECT_EQ(record[6] | record[7] << 8, 127);
    // The position was set along key 0, and Get Next cannot carry on from it along key 1.
    EXPECT_EQ(orec::BTRV(orec::OpGetNext, pb, record, length, key, 255, 1),
              orec::DifferentKeyNumber);

    key = {};
    // FF 7F is 32767, which no record holds, so key 1 has no match; key 7 is not defined at all,
    // which is a different status.
    key[0] = 0xFF;
    key[1] = 0x7F;
    EXPECT_EQ(orec::BTRV(orec::OpGetEqual, pb, record, length, key, 255, 1), orec::KeyNotFound);
    EXPECT_EQ(orec::BTRV(orec::OpGetEqual, pb, record, length, key, 255, 7),
              orec::InvalidKeyNumber);
}

TEST(OldRecordsBtrv, ARecordLongerThanTheBufferIsCutAndItsLengthReturned)
{
    orec::PositionBlock pb;
    ASSERT_EQ(openFile(pb, kDataDir + "VARIABLE.DAT"), orec::Ok);
    std::array<uint8_t, 100 + 4> memory;
    memory.fill(0x5A);
    std::span<uint8_t> record(memory.data(), 100);
    std::array<uint8_t, 255> key{};
    key[0] = 1000 & 0xFF;
    key[1] = 1000 >> 8;
    int32_t length = 1024;  // more than the buffer holds: the buffer's size wins
    EXPECT_EQ(orec::BTRV(orec::OpGetEqual, pb, record, length, key, 255, 1),
              orec::DataBufferTooShort);
    // The length is that of the whole record, 8 + 1000 bytes, so the caller learns how much it
    // missed; the first 100 bytes are delivered all the same.
    EXPECT_EQ(length, 1008);
    EXPECT_EQ(record[6] | record[7] << 8, 1000);
    for (size_t i = 100; i < memory.size(); ++i) EXPECT_EQ(memory[i], 0x5A);
}

namespace {

// The create operation's file definition: 16 bytes for the file, 16 per key segment.
std::vector<uint8_t> fileDefinition(uint16_t recordLength, uint16_t pageSize,
                                    std::vector<std::array<uint16_t, 3>> segments, uint16_t keys)
{
    // Fields not set below stay zero. The keys argument counts keys, not segments: three segments
    // may form two keys, in 16 + 3 * 16 = 64 bytes.
    std::vector<uint8_t> definition(16 + 16 * segments.size(), 0);
    auto put = [&](size_t at, uint16_t v) {
        definition[at] = uint8_t(v);
        definition[at + 1] = uint8_t(v >> 8);
    };
    put(0, recordLength);
    put(2, pageSize);
    put(4, keys);
    for (size_t i = 0; i < segments.size(); ++i) {
        put(16 + 16 * i, segments[i][0]);      // 1-based position
        put(16 + 16 * i + 2, segments[i][1]);  // length
        put(16 + 16 * i + 4, segments[i][2]);  // flags
    }
    return definition;
}

}  // namespace

TEST(OldRecordsBtrv, WorkCopiesAreCreatedFilledAndUpdatedInTheirFolderOnly)
{
    const QString work = platform::testing::makeTempFolder("oldrecords-work");
    const QString elsewhere = platform::testing::makeTempFolder("oldrecords-user");
    orec::PositionBlock pb;
    // The folder must be set before the create, since it decides where files may be made and
    // changed.
    pb.workFolder = work;

    // Key 0: 4 bytes at position 1, unique; key 1: two segments with duplicates (flags 19, 3).
    auto definition = fileDefinition(16, 512, {{1, 4, 0}, {5, 2, 19}, {7, 2, 3}}, 2);
    // Positions count from 1, so position 5 is byte 4 of the record and position 7 is byte 6.
    // Flags 19 are 3 plus 16, and the 16 ties the segment to the one after it as a single key.
    auto key = keyBuffer((work + "Rzai5.dat").toUtf8());
    int32_t length = int32_t(definition.size());
    EXPECT_EQ(orec::BTRV(orec::OpCreate, pb, definition, length, key, 255, -1), orec::Ok);
    EXPECT_EQ(orec::BTRV(orec::OpCreate, pb, definition, length, key, 255, -1), orec::FileExists);
    auto outside = keyBuffer((elsewhere + "Rzai5.dat").toUtf8());
    EXPECT_EQ(orec::BTRV(orec::OpCreate, pb, definition, length, outside, 255, -1),
              orec::AccessDenied);
    // The refusal must come before anything is put on disk.
    EXPECT_FALSE(QFile::exists(elsewhere + "Rzai5.dat"));

    ASSERT_EQ(openFile(pb, work + "RZAI5.DAT"), orec::Ok);
    // Bytes 0 to 3 are key 0, bytes 4 and 6 the low bytes of key 1's two segments; group must stay
    // below 256, as its high byte is dropped.
    auto recordOf = [](char code, uint16_t group) {
        std::array<uint8_t, 16> r{};
        std::memset(r.data(), code, 4);
        r[4] = uint8_t(group);
        r[6] = 1;
        return r;
    };
    auto a = recordOf('A', 2);
    auto b = recordOf('B', 1);
    length = 16;
    ASSERT_EQ(orec::BTRV(orec::OpInsert, pb, a, length, key, 255, 0), orec::Ok);
    EXPECT_EQ(0, std::memcmp(key.data(), "AAAA", 4));  // the key of the record inserted
    ASSERT_EQ(orec::BTRV(orec::OpInsert, pb, b, length, key, 255, 0), orec::Ok);
    // The group differs, but key 0 is "AAAA" again and allows no duplicates.
    auto again = recordOf('A', 9);
    EXPECT_EQ(orec::BTRV(orec::OpInsert, pb, again, length, key, 255, 0), orec::DuplicateKey);

    // Read by key 1 (group, then the rest), update the record found, set the owner name.
    std::array<uint8_t, 16> read{};
    length = 1024;
    ASSERT_EQ(orec::BTRV(orec::OpGetFirst, pb, read, length, key, 255, 1), orec::Ok);
    // b was inserted second but has group 1, so key 1 puts it before a with group 2.
    EXPECT_EQ(read, b);
    // Byte 6 is in the second segment of key 1, whose flags allow the change. The update replaces
    // the record Get First just found.
    b[6] = 5;
    length = 16;
    EXPECT_EQ(orec::BTRV(orec::OpUpdate, pb, b, length, key, 255, 1), orec::Ok);
    auto ownerBuf = owner();
    length = 5;
    EXPECT_EQ(orec::BTRV(orec::OpSetOwner, pb, ownerBuf, length, key, 255, 0), orec::Ok);
    length = 16;
    ASSERT_EQ(orec::BTRV(orec::OpClose, pb, read, length, key, 255, 0), orec::Ok);

    // The file is read from disk after the close, so this checks what was written and not what was
    // held in memory. Records come back in insertion order, without the refused duplicate.
    orec::FileImage image;
    QFile f(work + "Rzai5.dat");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    ASSERT_EQ(orec::readPageFile(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                           size_t(bytes.size())),
                                 image),
              orec::Ok);
    ASSERT_EQ(image.records.size(), 2u);
    EXPECT_EQ(image.records[0], std::vector<uint8_t>(a.begin(), a.end()));
    EXPECT_EQ(image.records[1], std::vector<uint8_t>(b.begin(), b.end()));
    ASSERT_EQ(image.layout.keys.size(), 2u);
    EXPECT_EQ(image.layout.keys[1].segments.size(), 2u);
    EXPECT_TRUE(image.layout.keys[1].duplicates());
}

TEST(OldRecordsBtrv, AUsersFileIsOpenedReadOnly)
{
    const QString user = platform::testing::makeTempFolder("oldrecords-user");
    ASSERT_TRUE(QFile::copy(kDataDir + "MBBSEMU.DAT", user + "MBBSEMU.DAT"));
    QFile original(user + "MBBSEMU.DAT");
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray before = original.readAll();
    original.close();

    orec::PositionBlock pb;
    pb.workFolder = platform::testing::makeTempFolder("oldrecords-work");
    ASSERT_EQ(openFile(pb, user + "MBBSEMU.DAT"), orec::Ok);
    std::array<uint8_t, 74> record{};
    auto key = keyBuffer("");
    int32_t length = 74;
    // Makes a record current, so the refused update below is due to access and not to a lack of
    // position.
    ASSERT_EQ(orec::BTRV(orec::OpGetFirst, pb, record, length, key, 255, 0), orec::Ok);
    EXPECT_EQ(orec::BTRV(orec::OpUpdate, pb, record, length, key, 255, 0), orec::AccessDenied);
    // Byte 40 lies outside key 1, so that unique number still repeats the stored one; AccessDenied
    // instead of DuplicateKey shows that access is judged first.
    record[40] ^= 1;
    EXPECT_EQ(orec::BTRV(orec::OpInsert, pb, record, length, key, 255, 0), orec::AccessDenied);
    auto ownerBuf = owner();
    length = 5;
    EXPECT_EQ(orec::BTRV(orec::OpSetOwner, pb, ownerBuf, length, key, 255, 0), orec::AccessDenied);
    EXPECT_EQ(orec::BTRV(orec::OpClose, pb, record, length, key, 255, 0), orec::Ok);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), before);
    // The file is closed by now, yet an unknown operation code is reported as such and not as
    // FileNotOpen.
    EXPECT_EQ(orec::BTRV(77, pb, record, length, key, 255, 0), orec::InvalidOperation);
}

TEST(OldRecordsBtrv, BcopyNeverCopiesPastEitherBuffer)
{
    std::array<uint8_t, 4> to{};
    const std::array<uint8_t, 2> from = {7, 8};
    // Four bytes are asked for but the source has two, so the last two of the target keep their
    // zeros.
    orec::BCOPY(to, from, 4);
    EXPECT_EQ(to, (std::array<uint8_t, 4>{7, 8, 0, 0}));
}
