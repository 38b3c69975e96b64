/*
 * Reads records of the older ledger files through the record manager's call and turns their raw
 * bytes into numbers, dates and text. BtrFileType picks the record buffer, so it has to be set
 * before a file is opened, read or closed and before a field is taken. Two positions are kept, one
 * for a main file and one for a second file, and all types share them. The usual path is to open,
 * fill a key buffer, get a record and take its fields by offset before the next get overwrites
 * them.
 */
#include "homeledger/takeover/BtrAccess.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "homeledger/data/basKakeiDate.h"
#include "homeledger/takeover/OldLedgerLayouts.h"
#include "platform/oldrecords/RecordFormat.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"

namespace homeledger::takeover {

namespace orec = platform::oldrecords;
namespace uca = common::basUniChgAnsi;

namespace {

bool hasSecondFile(int16_t type) { return type == 3 || type == 11 || type == 13; }

// The owner name field of the open: four bytes and a NUL.
std::array<uint8_t, 5> ownerName()
{
    // A preset BtrOwnerBuf wins over the field made from the suite's name. At most four bytes go
    // into the zeroed array, so the fifth stays NUL.
    QByteArray field = uca::BtrOwnerBuf;
    if (field.isEmpty()) field = uca::FncOwnerField(uca::suiteOwnerName());
    std::array<uint8_t, 5> out{};
    std::memcpy(out.data(), field.constData(), size_t(std::min<qsizetype>(4, field.size())));
    return out;
}

}  // namespace

BtrAccess::BtrAccess()
{
    // Slot 0 stays empty, so that a type indexes its buffers directly.
    for (int16_t t = kFirstFileType; t <= kLastFileType; ++t) {
        m_main[size_t(t)].assign(FncOldRecordLength(t), 0);
        if (hasSecondFile(t)) m_second[size_t(t)].assign(FncOldRecordLength(t, true), 0);
    }
    // Type 8 has no second file; its two further buffers let up to three records of the main file
    // be held at once.
    m_second[8].assign(FncOldRecordLength(8), 0);
    m_third.assign(FncOldRecordLength(8), 0);
}

std::span<uint8_t> BtrAccess::buffer(uint8_t set)
{
    if (BtrFileType < kFirstFileType || BtrFileType > kLastFileType) return {};
    const size_t t = size_t(BtrFileType);
    if (set == 0) return m_main[t];
    if (set == 2 && (hasSecondFile(BtrFileType) || BtrFileType == 8)) return m_second[t];
    if (set == 3 && BtrFileType == 8) return m_third;
    return {};
}

int16_t BtrAccess::FncBtrOpen(const QString& folder, const QString& name, int16_t year, uint8_t set)
{
    m_keyLength = 1;
    QString file = name;
    // A year of 2005 adds "05", so name becomes name05.dat.
    if (year != 0) file += QString::number(year).right(2);
    file += QStringLiteral(".dat");
    if (set != 0 && set != 2) return 0;
    // Path field: the folder with its "/" before the trimmed name, unless the name begins
    // with it; CP932 bytes, blank-padded, cut at the field's size.
    QString dir = platform::paths::withSlash(folder);
    QByteArray pathField(int(m_pathBuf.size()), ' ');
    uca::FncSetFileBuf(file, dir, pathField);
    std::memcpy(m_pathBuf.data(), pathField.constData(), m_pathBuf.size());
    m_lastPath = file.startsWith(dir) ? file.trimmed() : dir + file.trimmed();

    auto owner = ownerName();
    int32_t length = int32_t(owner.size());
    orec::PositionBlock& pos = m_pos[set == 0 ? 0 : 1];
    // The position is shared by all types of a set, so a file still open there is closed before
    // the next one takes its place.
    if (pos.file.isOpen()) pos.file.close();
    const QString path = platform::paths::resolve(platform::paths::fromWindows(m_lastPath));
    // A path longer than the field would be cut and then not found, and a missing file is an
    // empty one to the converters: such a path is opened whole instead.
    const bool fits = platform::text::toCp932(m_lastPath).size() <= qsizetype(m_pathBuf.size());
    const int16_t status =
        fits ? orec::BTRV(orec::OpOpen, pos, owner, length, m_pathBuf, m_keyLength, 0)
             : int16_t(
                   pos.file.open(path, QByteArray(reinterpret_cast<const char*>(owner.data()), 4)));
    // A missing file keeps its own status and skips the unload attempt, so that callers can tell
    // it from an unreadable one.
    if (status == orec::Ok || status == orec::FileNotFound) return status;
    // Not a readable file of the page format: it may be an unload of the record manager,
    // read with our key definitions. When it is not one either, the page reader's status.
    const orec::FileLayout layout =
        FncOldLayout(BtrFileType, set == 2 && hasSecondFile(BtrFileType));
    if (layout.keys.empty()) return status;
    const orec::Status unload = pos.file.openUnload(path, layout);
    return unload == orec::Ok ? int16_t(orec::Ok) : status;
}

int16_t BtrAccess::FncBtrGet(int16_t operation, uint8_t set)
{
    // This key length stays in force for the get next calls that follow, until an open sets it
    // back to 1.
    if (operation == kGetEqual) m_keyLength = 255;
    if (operation == kGetEqual || operation == kGetNext || operation == kGetGreaterOrEqual ||
        operation == kGetFirst) {
        // The lengths are set afresh for these reads, so that none carries over from an earlier
        // call.
        m_dataLength0 = 1024;
        m_dataLength2 = 1024;
    }
    std::span<uint8_t> buf = buffer(set);
    // A type and set without a buffer make no call and answer 0, the same as a successful read, so
    // a loop on the status needs a valid pair.
    if (buf.empty()) return 0;
    if (set == 0) {
        return orec::BTRV(operation, m_pos[0], buf, m_dataLength0, BtrKeyBuf, m_keyLength,
                          BtrKeyNum);
    }
    // The second file of types 3, 11 and 13 has its own position; the further buffers of
    // type 8 read the main file.
    orec::PositionBlock& pos = (set == 2 && hasSecondFile(BtrFileType)) ? m_pos[1] : m_pos[0];
    return orec::BTRV(operation, pos, buf, m_dataLength2, BtrKeyBuf2, m_keyLength, BtrKeyNum2);
}

int16_t BtrAccess::FncBtrClose(uint8_t set)
{
    m_keyLength = 255;
    std::span<uint8_t> buf = buffer(set);
    if (set == 0) {
        return orec::BTRV(orec::OpClose, m_pos[0], buf, m_dataLength0, BtrKeyBuf, m_keyLength, 0);
    }
    if (set == 2 && hasSecondFile(BtrFileType)) {
        return orec::BTRV(orec::OpClose, m_pos[1], buf, m_dataLength2, BtrKeyBuf2, m_keyLength, 0);
    }
    return 0;
}

// Day 38443 becomes 20050401. The bytes are copied, not cast, because a field may start at an
// unaligned address; fewer than four bytes give 0.
int32_t BtrAccess::FncBtrDate(std::span<const uint8_t> field)
{
    if (field.size() < 4) return 0;
    int32_t serial = 0;
    std::memcpy(&serial, field.data(), 4);
    if (serial == 0) return 0;
    return basKakeiDate::FncYmdFromDate(serial);
}

QByteArray BtrAccess::field(uint8_t set, int offset, int width)
{
    std::span<uint8_t> buf = buffer(set);
    if (offset < 0 || width <= 0 || size_t(offset) >= buf.size()) return {};
    // A field that runs over the record's end is shortened: offset 98 and width 4 in a 100-byte
    // buffer give two bytes.
    const size_t n = std::min(size_t(width), buf.size() - size_t(offset));
    return QByteArray(reinterpret_cast<const char*>(buf.data() + offset), qsizetype(n));
}

int16_t BtrAccess::i16(uint8_t set, int offset) { return uca::FncBufToInt(field(set, offset, 2)); }
int32_t BtrAccess::i32(uint8_t set, int offset) { return uca::FncBufToLong(field(set, offset, 4)); }
uint8_t BtrAccess::u8(uint8_t set, int offset)
{
    const QByteArray f = field(set, offset, 1);
    return f.isEmpty() ? 0 : uint8_t(f[0]);
}
float BtrAccess::f32(uint8_t set, int offset) { return uca::FncBufToSingle(field(set, offset, 4)); }
int32_t BtrAccess::date(uint8_t set, int offset)
{
    const QByteArray f = field(set, offset, 4);
    return FncBtrDate(std::span(reinterpret_cast<const uint8_t*>(f.constData()), size_t(f.size())));
}

// Padding is cut from the raw bytes before they are decoded. This cannot split a double-byte
// character, since no CP932 trail byte is 0x00 or 0x20.
QString BtrAccess::text(uint8_t set, int offset, int width)
{
    QByteArray f = field(set, offset, width);
    while (!f.isEmpty() && (f.back() == '\0' || f.back() == ' ')) f.chop(1);
    return uca::FncBufToStr(f);
}

QString BtrAccess::textNul(uint8_t set, int offset, int width)
{
    return common::basMoji::FncCutNull(uca::FncBufToStr(field(set, offset, width)));
}

// The caller must keep offset + 2 within the 254 bytes. The value goes in with the machine's own
// byte order.
void BtrAccess::putKey16(std::array<uint8_t, 254>& key, int offset, int16_t value)
{
    std::memcpy(key.data() + offset, &value, 2);
}

void BtrAccess::putKey32(std::array<uint8_t, 254>& key, int offset, int32_t value)
{
    std::memcpy(key.data() + offset, &value, 4);
}

}  // namespace homeledger::takeover
