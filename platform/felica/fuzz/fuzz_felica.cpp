// Fuzz target of the FeliCa parsers. The first byte chooses what the rest is: 0 a block dump as
// a replay reads it, 1 a Polling answer, 2 a Read Without Encryption answer (the next byte the
// block count asked for), 3 a PC/SC reader's response. Each reader's result is held against an
// account of the same bytes written here for the property: a dump's systems, IDms, services
// and blocks as its lines give them (read back through the reader); whether an answer is
// taken, and every byte of the IDm and of each block it gives, from the answer's own layout; a
// PC/SC frame as the value of the response's last data object of tag 97.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "platform/felica/FelicaFrames.h"
#include "platform/felica/ReplayReader.h"
#include "platform/testing/FuzzSupport.h"

namespace frames = platform::felica::frames;
using platform::felica::Block;
using platform::felica::Idm;

namespace {

uint8_t at(const QByteArray& a, qsizetype i) { return uint8_t(a.constData()[i]); }

QString hex(const QByteArray& a) { return QString::fromLatin1(a.toHex()); }

// ---- A block dump, as its lines say it. ----
struct RefSystem
{
    QByteArray idm;
    std::map<uint16_t, std::vector<QByteArray>> services;
};
struct RefDump
{
    bool ok = true;
    int delay = 0;
    std::map<uint16_t, RefSystem> systems;
};

// n hexadecimal digits of ASCII, and nothing else.
std::optional<QByteArray> hexField(const QString& w, int bytes)
{
    if (w.size() != 2 * bytes) return std::nullopt;
    QByteArray out;
    for (int i = 0; i < w.size(); i += 2) {
        int v = 0;
        for (int k = 0; k < 2; ++k) {
            const char16_t c = w[i + k].unicode();
            int d = -1;
            if (c >= u'0' && c <= u'9') d = c - u'0';
            if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
            if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
            if (d < 0) return std::nullopt;
            v = v * 16 + d;
        }
        out.append(char(v));
    }
    return out;
}

RefDump referenceDump(const QString& text)
{
    RefDump d;
    RefSystem* system = nullptr;
    std::vector<QByteArray>* service = nullptr;
    for (QString line : text.split(u'\n')) {
        line = line.section(u'#', 0, 0);
        QStringList w;
        QString word;
        for (QChar c : line) {
            if (c.isSpace()) {
                if (!word.isEmpty()) w << word;
                word.clear();
            } else {
                word += c;
            }
        }
        if (!word.isEmpty()) w << word;
        if (w.isEmpty()) continue;
        auto fail = [&] {
            d.ok = false;
            return d;
        };
        if (w[0] == u"delay" && w.size() == 2) {
            bool ok = false;
            d.delay = w[1].toInt(&ok);
            if (!ok || d.delay < 0) return fail();
        } else if (w[0] == u"system" && w.size() == 3) {
            const auto code = hexField(w[1], 2);
            const auto idm = hexField(w[2], 8);
            if (!code || !idm) return fail();
            system = &d.systems[uint16_t(at(*code, 0) << 8 | at(*code, 1))];
            system->idm = *idm;
            service = nullptr;
        } else if (w[0] == u"service" && w.size() == 2) {
            const auto code = hexField(w[1], 2);
            if (!system || !code) return fail();
            service = &system->services[uint16_t(at(*code, 0) << 8 | at(*code, 1))];
        } else if (w.size() == 1) {
            const auto block = hexField(w[0], 16);
            if (!service || !block) return fail();
            service->push_back(*block);
        } else {
            return fail();
        }
    }
    return d;
}

void checkDump(const QByteArray& bytes)
{
    const QString text = QString::fromUtf8(bytes);
    const RefDump want = referenceDump(text);
    platform::felica::ReplayReader parsed(QStringLiteral("/nonexistent"));
    QString error;
    if (parsed.parse(text, &error) != want.ok)
        platform::testing::failProperty(want.ok ? "a dump of good lines was refused"
                                                : "a dump with a line not understood was taken",
                                        error);
    // Read back as a program reads a card, when no delay would hold each poll up.
    if (!want.ok || want.delay != 0) return;
    const QString path =
        platform::testing::scratchFolder("felica-fuzz") + QStringLiteral("dump.txt");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    f.write(bytes);
    f.close();
    platform::felica::ReplayReader reader(path);
    if (!reader.open(&error))
        platform::testing::failProperty("a dump that parses does not open", error);
    for (const auto& [code, system] : want.systems) {
        Idm idm{};
        if (!reader.poll(code, idm))
            platform::testing::failProperty("a system of the dump is missing");
        if (QByteArray(reinterpret_cast<const char*>(idm.data()), 8) != system.idm)
            platform::testing::failProperty("the IDm is not the dump's", hex(system.idm));
        for (const auto& [serviceCode, blocks] : system.services) {
            const int n = int(blocks.size()) + 1;
            std::vector<Block> got;
            if (!reader.readBlocks(idm, serviceCode, n, got) || int(got.size()) != n)
                platform::testing::failProperty("a service of the dump does not read");
            for (int b = 0; b < n; ++b) {
                const QByteArray expected =
                    b < int(blocks.size()) ? blocks[size_t(b)] : QByteArray(16, '\0');
                if (QByteArray(reinterpret_cast<const char*>(got[size_t(b)].data()), 16) !=
                    expected)
                    platform::testing::failProperty("a block is not the dump's", hex(expected));
            }
        }
    }
}

// ---- The card's answers, by their layout. ----
void checkPollingAnswer(const QByteArray& answer)
{
    // LEN 01 IDm(8) PMm(8): taken when whole and its length byte does not claim more.
    const bool taken =
        answer.size() >= 18 && at(answer, 0) <= answer.size() && at(answer, 1) == 0x01;
    Idm idm{};
    if (frames::pollingAnswer(answer, idm) != taken)
        platform::testing::failProperty(
            taken ? "a Polling answer was refused" : "a Polling answer not of its layout was taken",
            hex(answer));
    if (taken && std::memcmp(idm.data(), answer.constData() + 2, 8) != 0)
        platform::testing::failProperty("the IDm is not the answer's", hex(answer));
}

void checkPolling(const QByteArray& answer)
{
    checkPollingAnswer(answer);
    if (!answer.isEmpty()) checkPollingAnswer(answer.chopped(1));
}

void checkReadAnswer(int count, const QByteArray& answer)
{
    Idm idm{};
    if (answer.size() >= 10) std::memcpy(idm.data(), answer.constData() + 2, idm.size());
    // LEN 07 IDm(8) status1 status2 count, then count blocks of 16 bytes: taken when the
    // answer is this card's, reports no error, holds the blocks asked for and all their bytes.
    const bool taken =
        answer.size() >= 13 + 16 * count && at(answer, 1) == 0x07 &&
        answer.mid(2, 8) == QByteArray(reinterpret_cast<const char*>(idm.data()), 8) &&
        at(answer, 10) == 0 && at(answer, 11) == 0 && at(answer, 12) == count;
    std::vector<Block> blocks;
    if (frames::readAnswer(answer, idm, count, blocks) != taken)
        platform::testing::failProperty(
            taken ? "a whole read answer was refused" : "a read answer not of its layout was taken",
            hex(answer));
    if (!taken) return;
    if (int(blocks.size()) != count)
        platform::testing::failProperty("an accepted read answer holds another number of blocks");
    for (int b = 0; b < count; ++b)
        if (QByteArray(reinterpret_cast<const char*>(blocks[size_t(b)].data()), 16) !=
            answer.mid(13 + 16 * b, 16))
            platform::testing::failProperty("a block is not the answer's bytes", hex(answer));
}

void checkRead(const QByteArray& rest)
{
    if (rest.isEmpty()) return;
    const int count = at(rest, 0) % 16;
    const QByteArray answer = rest.mid(1);
    checkReadAnswer(count, answer);
    // The same answer cut where a short one ends: one block's byte, or a whole block, missing.
    for (const qsizetype size : {answer.size() - 1, qsizetype(13 + 16 * count - 1)})
        if (size >= 0 && size < answer.size()) checkReadAnswer(count, answer.left(size));
}

// A PC/SC response: BER-TLV data objects, then the status words 90 00. The frame is the value
// of the last object of tag 97; an object C0 whose status is not 90 00 refuses the response.
std::optional<QByteArray> referencePcsc(const QByteArray& r)
{
    const qsizetype end = r.size() - 2;
    if (end < 0 || at(r, end) != 0x90 || at(r, end + 1) != 0x00) return std::nullopt;
    std::optional<QByteArray> frame;
    qsizetype i = 0;
    while (i < end) {
        uint32_t tag = at(r, i);
        i += 1;
        if ((tag & 0x1F) == 0x1F && i < end) {
            tag = tag << 8 | at(r, i);
            i += 1;
        }
        if (i >= end) return std::nullopt;
        qsizetype len = at(r, i);
        i += 1;
        if (len == 0x81 || len == 0x82) {
            const int width = int(len) - 0x80;
            if (i + width > end) return std::nullopt;
            len = 0;
            for (int k = 0; k < width; ++k) len = len << 8 | at(r, i + k);
            i += width;
        } else if (len > 0x82) {
            return std::nullopt;
        }
        if (i + len > end) return std::nullopt;
        const QByteArray value = r.mid(i, len);
        i += len;
        if (tag == 0xC0 && len == 3 && (at(value, 1) != 0x90 || at(value, 2) != 0x00))
            return std::nullopt;
        if (tag == 0x97) frame = value;
    }
    return frame;
}

void checkPcsc(const QByteArray& response)
{
    const std::optional<QByteArray> want = referencePcsc(response);
    QByteArray frame;
    const bool got = frames::pcscAnswer(response, frame);
    if (got != want.has_value())
        platform::testing::failProperty(got ? "a response without a good frame was taken"
                                            : "a response with a frame was refused",
                                        hex(response));
    if (got && frame != *want)
        platform::testing::failProperty("the frame is not the response's", hex(response));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (data[0] % 4) {
        case 0:
            checkDump(rest);
            break;
        case 1:
            checkPolling(rest);
            break;
        case 2:
            checkRead(rest);
            break;
        default:
            checkPcsc(rest);
            break;
    }
    return 0;
}
