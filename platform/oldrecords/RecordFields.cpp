#include "platform/oldrecords/RecordFields.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>

#include "platform/text/Cp932.h"

namespace platform::oldrecords::fields {
namespace {

template <typename T>
T getRaw(std::span<const uint8_t> record, size_t offset)
{
    uint8_t bytes[sizeof(T)] = {};
    for (size_t i = 0; i < sizeof(T); ++i)
        if (offset + i < record.size()) bytes[i] = record[offset + i];
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

template <typename T>
void putRaw(std::span<uint8_t> record, size_t offset, T value)
{
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (size_t i = 0; i < sizeof(T); ++i)
        if (offset + i < record.size()) record[offset + i] = bytes[i];
}

QString trimBlanks(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}

}  // namespace

QString getText(std::span<const uint8_t> record, size_t offset, size_t width, bool cutAtNul)
{
    QByteArray bytes(qsizetype(width), '\0');
    for (size_t i = 0; i < width; ++i)
        if (offset + i < record.size()) bytes[qsizetype(i)] = char(record[offset + i]);
    if (cutAtNul) {
        const qsizetype nul = bytes.indexOf('\0');
        if (nul >= 0) bytes.truncate(nul);
    }
    return trimBlanks(platform::text::fromCp932(bytes));
}

void putText(std::span<uint8_t> record, size_t offset, size_t width, const QString& text)
{
    const QByteArray bytes = platform::text::toCp932(text);
    for (size_t i = 0; i < width && offset + i < record.size(); ++i)
        record[offset + i] = i < size_t(bytes.size()) ? uint8_t(bytes[qsizetype(i)]) : uint8_t(' ');
}

int16_t getI16(std::span<const uint8_t> r, size_t o) { return getRaw<int16_t>(r, o); }
int32_t getI32(std::span<const uint8_t> r, size_t o) { return getRaw<int32_t>(r, o); }
float getF32(std::span<const uint8_t> r, size_t o) { return getRaw<float>(r, o); }
void putI16(std::span<uint8_t> r, size_t o, int16_t v) { putRaw(r, o, v); }
void putI32(std::span<uint8_t> r, size_t o, int32_t v) { putRaw(r, o, v); }
void putF32(std::span<uint8_t> r, size_t o, float v) { putRaw(r, o, v); }

KeyBuffer keyBuffer(const QString& text)
{
    KeyBuffer buffer;
    buffer.fill(uint8_t(' '));
    const QByteArray bytes = platform::text::toCp932(text);
    std::memcpy(buffer.data(), bytes.constData(), std::min(buffer.size(), size_t(bytes.size())));
    return buffer;
}

QString keyBufferText(std::span<const uint8_t> buffer)
{
    auto end = std::find(buffer.begin(), buffer.end(), uint8_t(0));
    QByteArray bytes(reinterpret_cast<const char*>(buffer.data()), qsizetype(end - buffer.begin()));
    return trimBlanks(platform::text::fromCp932(bytes));
}

std::vector<uint8_t> createDefinition(uint16_t recordLength, uint16_t pageSize, uint16_t keys,
                                      const std::vector<SegmentSpec>& segments)
{
    std::vector<uint8_t> def(16 + 16 * segments.size(), 0);
    putRaw<uint16_t>(def, 0, recordLength);
    putRaw<uint16_t>(def, 2, pageSize);
    putRaw<uint16_t>(def, 4, keys);
    for (size_t i = 0; i < segments.size(); ++i) {
        const size_t at = 16 + 16 * i;
        putRaw<uint16_t>(def, at, segments[i].position);
        putRaw<uint16_t>(def, at + 2, segments[i].length);
        putRaw<uint16_t>(def, at + 4, segments[i].flags);
    }
    return def;
}

}  // namespace platform::oldrecords::fields
