/*
 * Turns an address record's tagged bytes into field texts and hands those texts out to the layout.
 * ParseRecord stores the raw texts and the print side; GetField later applies that side and may
 * rewrite the stored address, so reading a field can change the record. The references it returns
 * point into the record or at one shared empty text.
 */
#include "postcardprint/engine/CsvPerson.h"

#include <QtEndian>
#include <cstring>

#include "platform/qln3abk32/Qln3Abk32.h"
#include "platform/text/Cp932.h"

namespace postcardprint {

const QByteArray& CsvPerson::GetField(int number)
{
    static const QByteArray empty;
    if (number < 0 || number >= int(fields.size())) return empty;
    if (printMode == 1 && (number == Company || number == Section || number == Title)) return empty;
    QByteArray& field = fields[size_t(number)];
    // U+3000 is looked for after decoding, because its Shift-JIS bytes 0x81 0x40 can also occur
    // across two neighbouring characters.
    if (number == Address && !field.isEmpty() && !field.contains('\n') && !field.contains('\t') &&
        !field.contains(' ') && !platform::text::fromCp932(field).contains(QChar(0x3000))) {
        // The address library's buffers: the address cut to 303 bytes in, 300 bytes out.
        char input[304] = {};
        // At most 303 bytes go in, so the last byte of the zeroed buffer still ends the text.
        std::memcpy(input, field.constData(), size_t(qMin<qsizetype>(field.size(), 303)));
        char output[304] = {};
        const int n = platform::qln3abk32::address_ins_CRLF(input, output, 300);
        field = QByteArray(output, n);
    }
    return field;
}

void ParseRecord(const QByteArray& bytes, CsvPerson& record)
{
    // Text tags and the field each fills.
    static constexpr int kFieldOfTag[31] = {0,  1,  -1, 2,  3,  4,  5,  6,  7,  8,  9,
                                            10, -1, 16, -1, -1, -1, 15, -1, -1, -1, -1,
                                            17, 12, 13, 14, 26, 27, 28, 29, 30};
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    // An item is one tag byte, four length bytes and its data, so 12 bytes of data move the
    // position on by 17.
    while (at + 5 <= size) {
        const auto tag = quint8(bytes.at(at));
        if (tag == 0xFF) break;
        const qint32 length = qFromLittleEndian<qint32>(bytes.constData() + at + 1);
        if (length < 0 || length > size - at - 5) break;
        const QByteArray data = bytes.mid(at + 5, length);
        auto value = [&data] {
            return data.size() >= 4 ? qFromLittleEndian<qint32>(data.constData()) : 0;
        };
        // Tag 13 fills field 16, for example, while tag 2 maps to -1 and is skipped.
        if (tag < 31 && kFieldOfTag[tag] >= 0) {
            const qsizetype nul = data.indexOf('\0');
            record.fields[size_t(kFieldOfTag[tag])] = nul < 0 ? data : data.left(nul);
        } else if (tag == 20) {
            record.flag = (value() >> 15) & 1;
        } else if (tag == 21) {
            record.senderNumber = value();
        } else if (tag == 31) {
            // The print side of this record alone: 1 its home data, 2 its company's.
            if (value() == 1) record.printMode = 1;
            if (value() == 2) record.printMode = 0;
        }
        at += 5 + length;
    }
}

}  // namespace postcardprint
