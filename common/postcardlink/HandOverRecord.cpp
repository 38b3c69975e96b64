/*
 * Packs one address record into a flat run of tagged items and takes such a run apart again. An
 * item is a tag byte, a four-byte little-endian length and that many bytes of data. The writer
 * puts the items in a fixed order and closes with the terminator, while the reader relies on the
 * lengths alone to step from item to item.
 */
#include "common/postcardlink/HandOverRecord.h"

#include <QtEndian>

#include "platform/text/Cp932.h"

namespace common::postcardlink {

namespace {
void putLength(QByteArray& out, std::int32_t value)
{
    char b[4];
    qToLittleEndian<qint32>(value, b);
    out.append(b, 4);
}
}  // namespace

void PutTextItem(QByteArray& out, std::uint8_t tag, const QString& text, int max)
{
    QByteArray bytes = platform::text::toCp932(text);
    // Text stops at its first NUL, so the one appended below is the only one in the item.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0) bytes.truncate(nul);
    // The cut counts bytes, as the postcard side's buffers do.
    if (bytes.size() > max) bytes.truncate(max);
    out.append(char(tag));
    // The length includes the NUL, so an empty text has length 1, not 0.
    putLength(out, std::int32_t(bytes.size() + 1));
    out.append(bytes);
    out.append('\0');
}

void PutIntItem(QByteArray& out, std::uint8_t tag, std::int32_t value)
{
    out.append(char(tag));
    putLength(out, 4);
    // The value has the same byte layout as a length, so the helper serves for both.
    putLength(out, value);
}

QByteArray WriteSharedRecord(const HandOverBuffer& b)
{
    QByteArray out;
    // Enough for the largest record, 2074 bytes, without growing.
    out.reserve(2100);
    PutTextItem(out, 3, b.company, 60);
    PutTextItem(out, 4, b.section, 60);
    PutTextItem(out, 5, b.title, 18);
    PutTextItem(out, 6, b.name, 40);
    PutTextItem(out, 0, b.postal, 18);
    PutTextItem(out, 1, b.address, 120);
    PutTextItem(out, 10, b.phone, 34);
    PutTextItem(out, 11, b.fax, 34);
    PutTextItem(out, 13, b.remarks, 800);
    PutTextItem(out, 17, b.note, 60);
    PutTextItem(out, 7, b.reading, 60);
    PutTextItem(out, 9, b.honorific, 18);
    PutTextItem(out, 8, b.joint, 204);
    // Only the low 16 bits travel: 0x12345 arrives as 0x2345.
    PutIntItem(out, 20, b.flags & 0xFFFF);
    PutIntItem(out, 21, b.sender);
    PutTextItem(out, 22, b.country, 8);
    PutTextItem(out, 23, b.mail, 122);
    PutTextItem(out, 24, b.mobile, 36);
    PutTextItem(out, 25, b.homePage, 122);
    for (int i = 0; i < 5; ++i) PutTextItem(out, std::uint8_t(26 + i), b.jointHonorific[i], 20);
    PutIntItem(out, 31, b.printSide);
    out.append(char(kTerminator));
    return out;
}

std::vector<HandOverItem> ReadSharedRecord(const QByteArray& bytes)
{
    std::vector<HandOverItem> items;
    qsizetype at = 0;
    while (at < bytes.size()) {
        const auto tag = std::uint8_t(bytes.at(at));
        // Five bytes are the tag and the length; with fewer left there is no length to read.
        if (tag == kTerminator || at + 5 > bytes.size()) break;
        const std::int32_t len = qFromLittleEndian<qint32>(bytes.constData() + at + 1);
        // An item that claims more bytes than remain ends the reading, and the items before it are
        // still returned.
        if (len < 0 || at + 5 + len > bytes.size()) break;
        items.push_back({tag, len, bytes.mid(at + 5, len)});
        at += 5 + len;
    }
    return items;
}

}  // namespace common::postcardlink
