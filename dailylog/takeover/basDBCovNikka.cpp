#include "dailylog/takeover/basDBCovNikka.h"

#include <QDate>
#include <QFileInfo>
#include <cmath>
#include <cstring>

#include "common/text/basUniChgAnsi.h"
#include "platform/paths/Paths.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace dailylog::basDBCovNikka {
namespace {

namespace orc = platform::oldrecords;

constexpr int kMemoLength = 808;

struct Access
{
    int16_t kind = 0;
    int16_t keyNumber = 0;
    int16_t memoKeyNumber = 0;
    Slot slots[4];
    Slot memo;
    Slot unused;
};

Access& access()
{
    static Access a;
    return a;
}

std::vector<uint8_t> textBuffer(const QString& text, int length)
{
    QByteArray bytes = platform::text::toCp932(text).left(length);
    std::vector<uint8_t> out(size_t(length), ' ');
    std::memcpy(out.data(), bytes.constData(), size_t(bytes.size()));
    return out;
}

int16_t openInto(Slot& s, const QString& folder, const QString& fileName, int length)
{
    // The owner name goes as the data buffer, the path in the key buffer.
    QByteArray owner =
        common::basUniChgAnsi::FncOwnerField(common::basUniChgAnsi::suiteOwnerName());
    std::vector<uint8_t> ownerBuf(owner.begin(), owner.end());
    ownerBuf.resize(5, 0);
    const QString path = platform::paths::withSlash(folder) + fileName;
    std::vector<uint8_t> nameBuf = textBuffer(path, 254);
    int32_t len = 5;
    s.position.workFolder.clear();
    // A file the page reader refuses may be an unload of the record manager: read with the
    // keys the converters read it by.
    s.position.unloadLayout = [](const QString& opened) {
        return FncOldLayout(QFileInfo(opened).completeBaseName());
    };
    const int16_t status = orc::BTRV(orc::OpOpen, s.position, ownerBuf, len, nameBuf, 1, 0);
    s.dataLength = length;
    s.record.assign(size_t(length), 0);
    return status;
}

int16_t readInto(Slot& s, int16_t operation, int16_t keyNumber)
{
    if (s.record.empty()) return orc::FileNotOpen;
    s.keyBuffer = textBuffer(s.keyText, 254);
    s.keyBuffer.resize(256, ' ');
    int32_t len = int32_t(s.record.size());
    const int16_t status =
        orc::BTRV(operation, s.position, s.record, len, s.keyBuffer, 255, keyNumber);
    s.keyText = common::basUniChgAnsi::FncBufToStr(
        QByteArray(reinterpret_cast<const char*>(s.keyBuffer.data()), 254));
    return status;
}

int16_t closeSlot(Slot& s)
{
    std::vector<uint8_t> none(1, 0);
    int32_t len = 0;
    const int16_t status = orc::BTRV(orc::OpClose, s.position, none, len, s.keyBuffer, 255, 0);
    return status;
}

}  // namespace

platform::oldrecords::FileLayout FncOldLayout(const QString& baseName)
{
    using Keys = std::vector<std::vector<std::pair<int, int>>>;
    const auto make = [](int recordLength, const Keys& keys, bool variable = false) {
        orc::FileLayout layout;
        layout.format = orc::PageFormat::Pre6;
        layout.pageSize = recordLength > 900 ? 4096 : 1024;
        layout.recordLength = uint16_t(recordLength);
        layout.variable = variable;
        for (const auto& key : keys) {
            orc::KeyDefinition def;
            for (size_t i = 0; i < key.size(); ++i) {
                orc::KeySegment seg;
                seg.offset = uint16_t(key[i].first);
                seg.length = uint16_t(key[i].second);
                seg.type = orc::TypeString;
                seg.flags = orc::KeyDuplicates | orc::KeyModifiable;
                if (i + 1 < key.size()) seg.flags |= orc::KeySegmented;
                def.segments.push_back(seg);
            }
            layout.keys.push_back(def);
        }
        return layout;
    };
    const QString b = baseName.toLower();
    if (b == u"cal") return make(320, {{{0, 9}}});
    if (b == u"kinen") return make(128, {{{0, 4}}});
    if (b == u"nikki") return make(498, {{{1, 6}}});
    if (b.startsWith(u"nikki")) return make(1010, {{{0, 10}}, {{0, 10}}});
    if (b == u"ecochk") return make(64, {{{0, 4}}});
    if (b == u"memoset") return make(80, {{{0, 2}}});
    if (b == u"memolst") return make(32, {{{0, 2}}});
    if (b == u"health") return make(82, {{{0, 20}}});
    if (b == u"taion" || b == u"taijyu") return make(192, {{{0, 26}}});
    if (b == u"ketuatu") return make(160, {{{0, 26}}});
    if (b == u"sintyo" || b == u"taijyu2") return make(128, {{{0, 24}}});
    if (b == u"nen") return make(33, {{{0, 20}, {21, 4}}, {{0, 21}}});
    if (b == u"reki") return make(837, {{{0, 6}}, {{6, 20}}});
    if (b == u"sindan") return make(229, {{{0, 6}}, {{6, 20}}});
    // Memo files keep only the bytes a memo has: the key is the fixed part.
    if (b.startsWith(u"memo")) return make(8, {{{0, 8}}}, true);
    return {};
}

int16_t& BtrRecKind() { return access().kind; }
int16_t& KeyNumber() { return access().keyNumber; }
int16_t& MemoKeyNumber() { return access().memoKeyNumber; }

Slot& slot(int16_t number)
{
    Access& a = access();
    switch (number) {
        case 0:
            return a.slots[0];
        case 2:
            return a.slots[2];
        case 3:
            return a.slots[3];
        case -1:
            return a.memo;
        default:
            return a.unused;
    }
}

int recordLength(int16_t kind, int16_t slotNo)
{
    static const int slot0[14] = {0, 320, 128, 498, 1010, 64, 80, 32, 82, 192, 128, 33, 837, 229};
    if (kind < 1 || kind > 13) return 0;
    if (slotNo == 0) return slot0[kind];
    if (slotNo == 2 && kind == 9) return 192;
    if (slotNo == 2 && kind == 10) return 128;
    if (slotNo == 3 && kind == 9) return 160;
    return 0;
}

int16_t FncBtrOpen(const QString& folder, const QString& baseName, int16_t slotNo)
{
    const int length = recordLength(BtrRecKind(), slotNo);
    if (length == 0) return orc::InvalidOperation;
    return openInto(slot(slotNo), folder, baseName + QStringLiteral(".dat"), length);
}

int16_t FncBtrRead(int16_t operation, int16_t slotNo)
{
    if (slotNo != 0 && slotNo != 2 && slotNo != 3) return orc::InvalidOperation;
    Slot& s = slot(slotNo);
    const int length = recordLength(BtrRecKind(), slotNo);
    if (length == 0) return orc::InvalidOperation;
    if (int(s.record.size()) != length) s.record.assign(size_t(length), 0);
    return readInto(s, operation, KeyNumber());
}

int16_t FncBtrClose(int16_t slotNo)
{
    if (slotNo != 0 && slotNo != 2 && slotNo != 3) return orc::InvalidOperation;
    return closeSlot(slot(slotNo));
}

int16_t FncMemoOpen(const QString& folder, const QString& kind)
{
    return openInto(access().memo, folder, QStringLiteral("memo") + kind + QStringLiteral(".dat"),
                    kMemoLength);
}

int16_t FncMemoRead(int16_t operation)
{
    return readInto(access().memo, operation, MemoKeyNumber());
}

int16_t FncMemoClose() { return closeSlot(access().memo); }

void SubCloseAll()
{
    for (int16_t n : {0, 2, 3}) FncBtrClose(n);
    FncMemoClose();
}

QByteArray field(int16_t slotNo, int offset, int width)
{
    const Slot& s = slot(slotNo);
    if (offset < 0 || offset + width > int(s.record.size())) return QByteArray(width, ' ');
    return QByteArray(reinterpret_cast<const char*>(s.record.data()) + offset, width);
}

QString text(int16_t slotNo, int offset, int width)
{
    return common::basUniChgAnsi::FncBufToStr(field(slotNo, offset, width));
}

int16_t int16At(int16_t slotNo, int offset)
{
    return common::basUniChgAnsi::FncBufToInt(field(slotNo, offset, 2));
}

uint16_t uint16At(int16_t slotNo, int offset) { return uint16_t(int16At(slotNo, offset)); }

int32_t int32At(int16_t slotNo, int offset)
{
    return common::basUniChgAnsi::FncBufToLong(field(slotNo, offset, 4));
}

float singleAt(int16_t slotNo, int offset)
{
    return common::basUniChgAnsi::FncBufToSingle(field(slotNo, offset, 4));
}

double doubleAt(int16_t slotNo, int offset)
{
    const QByteArray f = field(slotNo, offset, 8);
    uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | uint8_t(f[i]);
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

int32_t dayNumberAt(int16_t slotNo, int offset)
{
    const int32_t serial = int32At(slotNo, offset);
    if (serial == 0) return 0;
    return platform::vb::toYmd(platform::vb::dateFromSerial(serial));
}

void zeroFill(int16_t slotNo, int offset, int width)
{
    Slot& s = slot(slotNo);
    for (int i = offset; i < offset + width && i < int(s.record.size()); ++i)
        s.record[size_t(i)] = 0;
}

double valueOf(const QString& t) { return platform::vb::Val(t); }

double strictNumber(const QString& t)
{
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) throw ConversionError("not a number");
    return v;
}

int16_t toInt16(double value)
{
    bool ok = true;
    const int16_t v = platform::vb::CInt(value, &ok);
    if (!ok) throw ConversionError("out of range");
    return v;
}

uint8_t toByte(double value)
{
    bool ok = true;
    const uint8_t v = platform::vb::CByte(value, &ok);
    if (!ok) throw ConversionError("out of range");
    return v;
}

int16_t strictInt16(const QString& t) { return toInt16(strictNumber(t)); }

}  // namespace dailylog::basDBCovNikka
