/*
 * Builds the byte strings sent to a FeliCa card and takes the answers apart, keeping no state
 * between calls. The command builders gather a body and let withLength() put the length byte in
 * front. Over PC/SC such a frame travels inside pcscTransceive(), and pcscAnswer() has to unwrap
 * the response before pollingAnswer() or readAnswer() can judge it. The parsers check sizes before
 * they index and report refusal by returning false.
 */
#include "platform/felica/FelicaFrames.h"

#include <algorithm>

namespace platform::felica::frames {

namespace {

QByteArray withLength(QByteArray body)
{
    // The length counts itself: a Polling body of 5 bytes gets 06 in front.
    body.prepend(char(uint8_t(body.size() + 1)));
    return body;
}

uint8_t byteAt(const QByteArray& a, int i) { return uint8_t(a.at(i)); }

// One BER-TLV length field.
QByteArray berLength(int n)
{
    QByteArray out;
    // Up to 127 the length is its own single byte; above that, 81 or 82 announces one or two
    // length bytes: 200 gives 81 C8 and 300 gives 82 01 2C.
    if (n < 0x80) {
        out.append(char(n));
    } else if (n < 0x100) {
        out.append(char(0x81));
        out.append(char(n));
    } else {
        out.append(char(0x82));
        out.append(char(n >> 8));
        out.append(char(n & 0xFF));
    }
    return out;
}

QByteArray apdu(uint8_t p2, const QByteArray& data)
{
    QByteArray out;
    out.append(char(0xFF));
    out.append(char(0xC2));
    out.append(char(0x00));
    out.append(char(p2));
    // The length field is one byte, so data must stay within 255 bytes; a read of 4 blocks takes
    // 31.
    out.append(char(uint8_t(data.size())));
    out.append(data);
    out.append(char(0x00));
    return out;
}

}  // namespace

QByteArray polling(uint16_t systemCode, uint8_t timeSlot)
{
    QByteArray body;
    body.append(char(0x00));
    body.append(char(systemCode >> 8));
    body.append(char(systemCode & 0xFF));
    body.append(char(0x00));
    body.append(char(timeSlot));
    return withLength(body);
}

bool pollingAnswer(const QByteArray& answer, Idm& idm)
{
    // 18 bytes are the length, the answer code, 8 of IDm and 8 of PMm. The length byte may not
    // claim more than arrived. On refusal idm is untouched.
    if (answer.size() < 18 || byteAt(answer, 0) > answer.size() || byteAt(answer, 1) != 0x01)
        return false;
    for (int i = 0; i < 8; ++i) idm[size_t(i)] = byteAt(answer, 2 + i);
    return true;
}

QByteArray readWithoutEncryption(const Idm& idm, uint16_t serviceCode, int first, int count)
{
    QByteArray body;
    body.append(char(0x06));
    for (uint8_t b : idm) body.append(char(b));
    body.append(char(0x01));
    body.append(char(serviceCode & 0xFF));
    body.append(char(serviceCode >> 8));
    body.append(char(uint8_t(count)));
    for (int i = 0; i < count; ++i) {
        body.append(char(0x80));
        body.append(char(uint8_t(first + i)));
    }
    return withLength(body);
}

bool readAnswer(const QByteArray& answer, const Idm& idm, int count, std::vector<Block>& blocks)
{
    blocks.clear();
    if (answer.size() < 12 || byteAt(answer, 1) != 0x07) return false;
    for (int i = 0; i < 8; ++i)
        if (byteAt(answer, 2 + i) != idm[size_t(i)]) return false;
    if (byteAt(answer, 10) != 0x00 || byteAt(answer, 11) != 0x00) return false;
    if (answer.size() < 13) return false;
    const int returned = byteAt(answer, 12);
    // Four blocks need 13 + 64 = 77 bytes. The count must equal the request, so a partial answer
    // is refused before any block is stored.
    if (returned != count || answer.size() < 13 + 16 * count) return false;
    for (int b = 0; b < count; ++b) {
        Block block{};
        for (int i = 0; i < 16; ++i) block[size_t(i)] = byteAt(answer, 13 + 16 * b + i);
        blocks.push_back(block);
    }
    return true;
}

QByteArray pcscStartSession() { return apdu(0x00, QByteArray::fromHex("8100")); }

QByteArray pcscEndSession() { return apdu(0x00, QByteArray::fromHex("8200")); }

QByteArray pcscTransceive(const QByteArray& frame, uint32_t timeoutMicroseconds)
{
    QByteArray data;
    // Timer data object: the time the reader waits for the card, in microseconds.
    data.append(QByteArray::fromHex("5F4604"));
    // Lowest byte first: 500000 is 0007A120 in hex and goes out as 20 A1 07 00.
    for (int i = 0; i < 4; ++i) data.append(char((timeoutMicroseconds >> (8 * i)) & 0xFF));
    data.append(char(0x95));
    data.append(berLength(int(frame.size())));
    data.append(frame);
    return apdu(0x01, data);
}

bool pcscAnswer(const QByteArray& response, QByteArray& frame)
{
    frame.clear();
    if (response.size() < 2) return false;
    const int n = int(response.size());
    if (byteAt(response, n - 2) != 0x90 || byteAt(response, n - 1) != 0x00) return false;
    int i = 0;
    bool found = false;
    while (i < n - 2) {
        uint32_t tag = byteAt(response, i++);
        // When the low five bits are all set, a second tag byte follows, so 5F 46 is read as 5F46.
        // The bound n - 2 keeps the status words out of the data objects.
        if ((tag & 0x1F) == 0x1F && i < n - 2) tag = (tag << 8) | byteAt(response, i++);
        if (i >= n - 2) return false;
        int len = byteAt(response, i++);
        if (len == 0x81) {
            if (i >= n - 2) return false;
            len = byteAt(response, i++);
        } else if (len == 0x82) {
            if (i + 1 >= n - 2) return false;
            len = (byteAt(response, i) << 8) | byteAt(response, i + 1);
            i += 2;
        } else if (len > 0x82) {
            return false;
        }
        if (i + len > n - 2) return false;
        const QByteArray value = response.mid(i, len);
        i += len;
        // The generic error status: 00 90 00 is success.
        if (tag == 0xC0 && value.size() == 3 && (value.at(1) != char(0x90) || value.at(2) != 0))
            return false;
        if (tag == 0x97) {
            frame = value;
            found = true;
        }
    }
    // Good status words without a tag 97 are refused too: there is no card answer to hand on.
    return found;
}

}  // namespace platform::felica::frames
