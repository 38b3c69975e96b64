#include <QByteArray>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

#include "platform/text/Cp932.h"
#include "postcardprint/images/Metafile.h"
#include "postcardprint/images/MetafileRecords.h"

// The conversion of a Windows metafile's records into an enhanced metafile, as the system's
// conversion made it: the picture's box becomes the frame, the records keep their logical
// coordinates under an anisotropic mapping onto that frame.
namespace postcardprint::metafile {

namespace {

using namespace records;

class Writer
{
public:
    void add(uint32_t type, const QByteArray& params)
    {
        QByteArray r(8, '\0');
        r.append(params);
        while (r.size() % 4) r.append('\0');
        qToLittleEndian<uint32_t>(type, r.data());
        qToLittleEndian<uint32_t>(uint32_t(r.size()), r.data() + 4);
        m_records.append(r);
        ++m_count;
    }
    // The file: header (the frame in 0.01 mm; 10 device units in a millimetre), records, end.
    QByteArray finish(const QRect& frame001mm, int handles)
    {
        add(EMR_EOF, u32s({0, 16, 20}));
        QByteArray h(88, '\0');
        auto put = [&](int at, int32_t v) { qToLittleEndian<int32_t>(v, h.data() + at); };
        put(0, EMR_HEADER);
        put(4, 88);
        put(8, frame001mm.left() / 10);
        put(12, frame001mm.top() / 10);
        put(16, (frame001mm.left() + frame001mm.width()) / 10);
        put(20, (frame001mm.top() + frame001mm.height()) / 10);
        put(24, frame001mm.left());
        put(28, frame001mm.top());
        put(32, frame001mm.left() + frame001mm.width());
        put(36, frame001mm.top() + frame001mm.height());
        put(40, int32_t(kEmfSignature));
        put(44, 0x10000);
        put(48, int32_t(88 + m_records.size()));
        put(52, m_count + 1);
        qToLittleEndian<uint16_t>(uint16_t(std::min(handles + 1, 0xFFFF)), h.data() + 56);
        put(72, 3200);
        put(76, 2400);
        put(80, 320);
        put(84, 240);
        return h + m_records;
    }
    static QByteArray u32s(std::initializer_list<int64_t> values)
    {
        QByteArray b;
        for (int64_t v : values) {
            char c[4];
            qToLittleEndian<uint32_t>(uint32_t(v), c);
            b.append(c, 4);
        }
        return b;
    }

    int size() const { return m_count; }

private:
    QByteArray m_records;
    int32_t m_count = 0;
};

// One record of a Windows metafile: its function and its 16-bit parameters.
struct WmfRecord
{
    uint16_t function = 0;
    Bytes params{nullptr, 0};
    int16_t p(int i) const { return params.i16(qsizetype(i) * 2); }
    uint16_t w(int i) const { return params.u16(qsizetype(i) * 2); }
    uint32_t dw(int i) const { return uint32_t(w(i)) | uint32_t(w(i + 1)) << 16; }
    int words() const { return int(params.size / 2); }
};

// The object table of a Windows metafile: a new object takes the lowest free slot.
class Slots
{
public:
    int take()
    {
        for (size_t i = 0; i < m_used.size(); ++i)
            if (!m_used[i]) return m_used[i] = true, int(i);
        if (m_used.size() >= 65535) return -1;
        m_used.push_back(true);
        return int(m_used.size() - 1);
    }
    void free(int i)
    {
        if (i >= 0 && size_t(i) < m_used.size()) m_used[size_t(i)] = false;
    }
    int count() const { return int(m_used.size()); }

private:
    std::vector<bool> m_used;
};

QByteArray points16(const WmfRecord& rec, int first, int count)
{
    QByteArray b;
    for (int i = 0; i < count; ++i) {
        char c[4];
        qToLittleEndian<int16_t>(rec.p(first + i * 2), c);
        qToLittleEndian<int16_t>(rec.p(first + i * 2 + 1), c + 2);
        b.append(c, 4);
    }
    return b;
}

QByteArray utf16(const QString& s)
{
    QByteArray b;
    for (QChar c : s) {
        char u[2];
        qToLittleEndian<uint16_t>(c.unicode(), u);
        b.append(u, 2);
    }
    return b;
}

// A text record: reference point, the text, and nothing else (no clipping, no spacing).
void addText(Writer& out, int x, int y, const QString& text)
{
    QByteArray p = Writer::u32s({0, 0, -1, -1, 1, 0, 0, x, y, text.size(), 76, 0, 0, 0, 0, 0, 0});
    p.append(utf16(text));
    out.add(EMR_EXTTEXTOUTW, p);
}

// A picture record from a packed DIB beginning at a parameter word.
void addPicture(Writer& out, const WmfRecord& rec, int dibWord, int xDst, int yDst, int cxDst,
                int cyDst, int xSrc, int ySrc, int cxSrc, int cySrc, uint32_t rop)
{
    const qsizetype at = qsizetype(dibWord) * 2;
    if (!rec.params.has(at, 40)) return;
    const QByteArray dib(rec.params.data + at, rec.params.size - at);
    const Bytes d{dib.constData(), dib.size()};
    const uint32_t headerSize = d.u32(0);
    if (headerSize != 40) return;
    const int bits = d.u16(14);
    const uint32_t used = d.u32(32);
    const qsizetype colours = used ? qsizetype(used) : (bits <= 8 ? qsizetype(1) << bits : 0);
    const qsizetype bmi = 40 + std::min<qsizetype>(colours, 256) * 4;
    if (bmi > dib.size()) return;
    const qsizetype bitsSize = dib.size() - bmi;
    QByteArray p = Writer::u32s({0, 0, 0, 0, xDst, yDst, xSrc, ySrc, cxSrc, cySrc, 80, bmi,
                                 80 + bmi, bitsSize, 0, rop, cxDst, cyDst});
    p.append(dib);
    out.add(EMR_STRETCHDIBITS, p);
}

// The window of the logical units onto the device units the conversion writes, followed
// through the records so that regions (kept in device units) land where the system put them.
struct Window
{
    QPoint org;
    QSize ext;
};

// The rectangles of a region object, in logical units: scans of a top and a bottom, each with
// pairs of left and right edges.
std::vector<QRect> regionRects(const WmfRecord& rec)
{
    std::vector<QRect> rects;
    const Bytes& b = rec.params;
    const int scans = b.u16(10);
    qsizetype at = 22;
    for (int i = 0; i < scans && b.has(at, 8); ++i) {
        const int count = b.u16(at);
        const int top = b.i16(at + 2), bottom = b.i16(at + 4);
        const qsizetype end = at + 6 + qsizetype(count) * 2 + 2;
        if (count % 2 || !b.has(at, end - at)) break;
        for (int k = 0; k + 1 < count && rects.size() < 100000; k += 2) {
            const int left = b.i16(at + 6 + qsizetype(k) * 2);
            const int right = b.i16(at + 8 + qsizetype(k) * 2);
            if (right > left && bottom > top)
                rects.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
        }
        at = end;
    }
    return rects;
}

// The clipping region of a region object: the region's rectangles in device units, as a
// region record that replaces the clip; one that names no region ends the clipping.
void addClipRegion(Writer& out, const std::vector<QRect>* rects, const Window& window,
                   QSize viewport)
{
    if (!rects || window.ext.width() == 0 || window.ext.height() == 0) {
        out.add(EMR_EXTSELECTCLIPRGN, Writer::u32s({0, RGN_COPY}));
        return;
    }
    auto x = [&](int v) {
        return int64_t(v - window.org.x()) * viewport.width() / window.ext.width();
    };
    auto y = [&](int v) {
        return int64_t(v - window.org.y()) * viewport.height() / window.ext.height();
    };
    QByteArray data;
    for (const QRect& r : *rects) {
        const int64_t l = x(r.left()), t = y(r.top()), rr = x(r.right() + 1), b = y(r.bottom() + 1);
        data.append(
            Writer::u32s({std::min(l, rr), std::min(t, b), std::max(l, rr), std::max(t, b)}));
    }
    const int count = int(rects->size());
    QByteArray params =
        Writer::u32s({32 + data.size(), RGN_COPY, 32, 1, count, data.size(), 0, 0, 0, 0});
    params.append(data);
    out.add(EMR_EXTSELECTCLIPRGN, params);
}

// A brush of a picture: the packed picture from a byte of the parameters on, as the record
// of a picture brush (monochrome ones take the text and background colours when drawn).
void addPatternBrush(Writer& out, int handle, const QByteArray& dib, bool mono)
{
    const Bytes d{dib.constData(), dib.size()};
    if (d.u32(0) != 40) return;
    const int bits = d.u16(14);
    const uint32_t used = d.u32(32);
    const qsizetype colours = used ? qsizetype(used) : (bits <= 8 ? qsizetype(1) << bits : 0);
    const qsizetype bmi = 40 + std::min<qsizetype>(colours, 256) * 4;
    if (bmi > dib.size()) return;
    QByteArray p = Writer::u32s({handle, 0, 32, bmi, 32 + bmi, dib.size() - bmi});
    p.append(dib);
    out.add(mono ? EMR_CREATEMONOBRUSH : EMR_CREATEDIBPATTERNBRUSHPT, p);
}

// A monochrome device bitmap (rows from the top, each of a given byte count) as a packed
// picture of one bit a pixel, rows from the bottom, each padded to four bytes.
QByteArray monoDib(const Bytes& b, qsizetype at, int width, int height, int rowBytes)
{
    if (width <= 0 || height <= 0 || width > 4096 || height > 4096 || rowBytes * 8 < width ||
        !b.has(at, qsizetype(rowBytes) * height))
        return {};
    const int stride = ((width + 31) / 32) * 4;
    QByteArray dib = Writer::u32s({40, width, height});
    dib.append(char(1)).append(char(0)).append(char(1)).append(char(0));
    dib.append(Writer::u32s({0, qint64(stride) * height, 0, 0, 2, 2, 0x000000, 0xFFFFFF}));
    for (int row = height - 1; row >= 0; --row) {
        QByteArray line(b.data + at + qsizetype(row) * rowBytes, std::min(rowBytes, stride));
        line.append(QByteArray(stride - line.size(), '\0'));
        dib.append(line);
    }
    return dib;
}

}  // namespace

QByteArray fromWindowsMetafile(const QByteArray& wmf, const QRect& frame, int unitsPerInch)
{
    const Bytes all{wmf.constData(), wmf.size()};
    const uint16_t kind = all.u16(0);
    const qsizetype headerWords = all.u16(2);
    if ((kind != 1 && kind != 2) || headerWords < 9 || !all.has(0, headerWords * 2)) return {};
    // The records, each a size in words and a function.
    std::vector<WmfRecord> records;
    QRect window;
    for (qsizetype at = headerWords * 2; all.has(at, 6);) {
        const qint64 words = all.u32(at);
        if (words < 3 || !all.has(at, qsizetype(words) * 2)) break;
        WmfRecord r;
        r.function = all.u16(at + 4);
        r.params = Bytes{wmf.constData() + at + 6, qsizetype(words) * 2 - 6};
        if (r.function == 0) break;
        if (r.function == 0x020B) window.moveTopLeft(QPoint(r.p(1), r.p(0)));
        if (r.function == 0x020C) window.setSize(QSize(r.p(1), r.p(0)));
        records.push_back(r);
        at += qsizetype(words) * 2;
    }
    // The picture's frame: the placeable box in its units, else the metafile's own window at
    // 1440 units an inch.
    QRect box = frame;
    int upi = unitsPerInch;
    if (upi <= 0 || box.width() == 0 || box.height() == 0) {
        box = window;
        upi = 1440;
    }
    if (box.width() == 0 || box.height() == 0) box = QRect(0, 0, 1000, 1000);
    const int frameW = int(std::llabs(qint64(box.width())) * 2540 / upi);
    const int frameH = int(std::llabs(qint64(box.height())) * 2540 / upi);
    Writer out;
    out.add(EMR_SETMAPMODE, Writer::u32s({MM_ANISOTROPIC}));
    out.add(EMR_SETWINDOWORGEX, Writer::u32s({box.left(), box.top()}));
    out.add(EMR_SETWINDOWEXTEX, Writer::u32s({box.width(), box.height()}));
    out.add(EMR_SETVIEWPORTORGEX, Writer::u32s({0, 0}));
    out.add(EMR_SETVIEWPORTEXTEX,
            Writer::u32s({std::max(1, frameW / 10), std::max(1, frameH / 10)}));
    Slots table;
    QString face;
    const QSize viewport(std::max(1, frameW / 10), std::max(1, frameH / 10));
    Window mapping{box.topLeft(), box.size()};
    std::vector<Window> savedWindows;
    std::map<int, std::vector<QRect>> regions;
    for (const WmfRecord& r : records) {
        const int n = r.words();
        switch (r.function) {
            case 0x020B:
                if (n >= 2) {
                    out.add(EMR_SETWINDOWORGEX, Writer::u32s({r.p(1), r.p(0)}));
                    mapping.org = QPoint(r.p(1), r.p(0));
                }
                break;
            case 0x020C:
                if (n >= 2) {
                    out.add(EMR_SETWINDOWEXTEX, Writer::u32s({r.p(1), r.p(0)}));
                    mapping.ext = QSize(r.p(1), r.p(0));
                }
                break;
            case 0x0103:
                if (n >= 1 && (r.w(0) == MM_ISOTROPIC || r.w(0) == MM_ANISOTROPIC))
                    out.add(EMR_SETMAPMODE, Writer::u32s({r.w(0)}));
                break;
            case 0x0102:
                if (n >= 1) out.add(EMR_SETBKMODE, Writer::u32s({r.w(0)}));
                break;
            case 0x0106:
                if (n >= 1) out.add(EMR_SETPOLYFILLMODE, Writer::u32s({r.w(0)}));
                break;
            case 0x012E:
                if (n >= 1) out.add(EMR_SETTEXTALIGN, Writer::u32s({r.w(0)}));
                break;
            case 0x0209:
                if (n >= 2) out.add(EMR_SETTEXTCOLOR, Writer::u32s({r.dw(0)}));
                break;
            case 0x0201:
                if (n >= 2) out.add(EMR_SETBKCOLOR, Writer::u32s({r.dw(0)}));
                break;
            case 0x0214:
                if (n >= 2) out.add(EMR_MOVETOEX, Writer::u32s({r.p(1), r.p(0)}));
                break;
            case 0x0213:
                if (n >= 2) out.add(EMR_LINETO, Writer::u32s({r.p(1), r.p(0)}));
                break;
            case 0x001E:
                out.add(EMR_SAVEDC, {});
                if (savedWindows.size() < 1024) savedWindows.push_back(mapping);
                break;
            case 0x0127:
                if (n >= 1) {
                    out.add(EMR_RESTOREDC, Writer::u32s({r.p(0)}));
                    const int v = r.p(0);
                    const qsizetype back =
                        v < 0 ? -qsizetype(v) : qsizetype(savedWindows.size()) - v + 1;
                    if (back >= 1 && back <= qsizetype(savedWindows.size())) {
                        mapping = savedWindows[savedWindows.size() - size_t(back)];
                        savedWindows.resize(savedWindows.size() - size_t(back));
                    }
                }
                break;
            case 0x0416:  // intersect, then exclude: bottom, right, top, left
            case 0x0415:
                if (n >= 4)
                    out.add(r.function == 0x0416 ? EMR_INTERSECTCLIPRECT : EMR_EXCLUDECLIPRECT,
                            Writer::u32s({r.p(3), r.p(2), r.p(1), r.p(0)}));
                break;
            case 0x0220:  // y, x
                if (n >= 2) out.add(EMR_OFFSETCLIPRGN, Writer::u32s({r.p(1), r.p(0)}));
                break;
            case 0x012C: {
                const auto it = n >= 1 ? regions.find(r.w(0)) : regions.end();
                addClipRegion(out, it == regions.end() ? nullptr : &it->second, mapping, viewport);
                break;
            }
            case 0x0324:
            case 0x0325: {
                const int count = n >= 1 ? r.w(0) : 0;
                if (count < 1 || 1 + count * 2 > n) break;
                QByteArray p = Writer::u32s({0, 0, -1, -1, count});
                p.append(points16(r, 1, count));
                out.add(r.function == 0x0324 ? EMR_POLYGON16 : EMR_POLYLINE16, p);
                break;
            }
            case 0x0538: {
                const int polys = n >= 1 ? r.w(0) : 0;
                if (polys < 1 || 1 + polys > n) break;
                int total = 0;
                QByteArray counts;
                for (int i = 0; i < polys; ++i) {
                    total += r.w(1 + i);
                    counts.append(Writer::u32s({r.w(1 + i)}));
                }
                if (1 + polys + total * 2 > n) break;
                QByteArray p = Writer::u32s({0, 0, -1, -1, polys, total});
                p.append(counts);
                p.append(points16(r, 1 + polys, total));
                out.add(EMR_POLYPOLYGON16, p);
                break;
            }
            case 0x041B:
            case 0x0418:
                if (n >= 4)
                    out.add(r.function == 0x041B ? EMR_RECTANGLE : EMR_ELLIPSE,
                            Writer::u32s({r.p(3), r.p(2), r.p(1), r.p(0)}));
                break;
            case 0x061C:
                if (n >= 6)
                    out.add(EMR_ROUNDRECT,
                            Writer::u32s({r.p(5), r.p(4), r.p(3), r.p(2), r.p(1), r.p(0)}));
                break;
            case 0x0817:
            case 0x081A:
            case 0x0830:
                if (n >= 8)
                    out.add(r.function == 0x0817   ? EMR_ARC
                            : r.function == 0x081A ? EMR_PIE
                                                   : EMR_CHORD,
                            Writer::u32s(
                                {r.p(7), r.p(6), r.p(5), r.p(4), r.p(3), r.p(2), r.p(1), r.p(0)}));
                break;
            case 0x02FA: {
                const int slot = table.take();
                if (slot < 0 || n < 5) break;
                out.add(EMR_CREATEPEN, Writer::u32s({slot + 1, r.w(0), r.p(1), 0, r.dw(3)}));
                break;
            }
            case 0x02FC: {
                const int slot = table.take();
                if (slot < 0 || n < 4) break;
                out.add(EMR_CREATEBRUSHINDIRECT, Writer::u32s({slot + 1, r.w(0), r.dw(1), r.w(3)}));
                break;
            }
            case 0x02FB: {
                const int slot = table.take();
                if (slot < 0 || n < 9) break;
                // Height, width, escapement, orientation, weight; then the byte fields and the
                // face name in the system's code page.
                QByteArray name;
                for (qsizetype i = 18; i < r.params.size && i < 18 + 32; ++i) {
                    if (r.params.data[i] == 0) break;
                    name.append(r.params.data[i]);
                }
                QByteArray p = Writer::u32s({slot + 1, r.p(0), r.p(1), r.p(2), r.p(3), r.p(4)});
                QByteArray flags(r.params.data + 10, 8);
                p.append(flags);
                QByteArray faceName = utf16(platform::text::fromCp932(name).left(31));
                faceName.append(QByteArray(64 - faceName.size(), '\0'));
                p.append(faceName);
                out.add(EMR_EXTCREATEFONTINDIRECTW, p);
                break;
            }
            case 0x00F7: {  // palette: it takes a slot as every object does
                table.take();
                break;
            }
            case 0x06FF: {  // region
                const int slot = table.take();
                if (slot >= 0) regions[slot] = regionRects(r);
                break;
            }
            case 0x01F9:    // pattern brush: a device bitmap
            case 0x0142: {  // picture brush: a style, the colours' use and a packed picture
                const int slot = table.take();
                if (slot < 0) break;
                const auto before = out.size();
                if (r.function == 0x01F9 && r.params.u8(8) == 1 && r.params.u8(9) == 1) {
                    const QByteArray dib =
                        monoDib(r.params, 32, r.params.i16(2), r.params.i16(4), r.params.i16(6));
                    if (!dib.isEmpty()) addPatternBrush(out, slot + 1, dib, true);
                } else if (r.function == 0x0142 && r.params.size > 4) {
                    const QByteArray dib(r.params.data + 4, r.params.size - 4);
                    // A picture of one bit a pixel given as a plain pattern takes the colours
                    // of the text and the background, as a monochrome bitmap does.
                    const bool mono =
                        r.w(0) == 3 && Bytes{dib.constData(), dib.size()}.u16(14) == 1;
                    addPatternBrush(out, slot + 1, dib, mono);
                }
                // A picture that cannot be read leaves a brush of middle grey.
                if (out.size() == before)
                    out.add(EMR_CREATEBRUSHINDIRECT, Writer::u32s({slot + 1, 3, 0x808080, 0}));
                break;
            }
            case 0x012D:
                if (n < 1) break;
                // Selecting a region makes it the clipping region.
                if (const auto it = regions.find(r.w(0)); it != regions.end())
                    addClipRegion(out, &it->second, mapping, viewport);
                else
                    out.add(EMR_SELECTOBJECT, Writer::u32s({r.w(0) + 1}));
                break;
            case 0x01F0:
                if (n >= 1) {
                    out.add(EMR_DELETEOBJECT, Writer::u32s({r.w(0) + 1}));
                    table.free(r.w(0));
                    regions.erase(r.w(0));
                }
                break;
            case 0x0521: {
                const int count = n >= 1 ? r.w(0) : 0;
                const int textWords = (count + 1) / 2;
                if (count < 1 || 1 + textWords + 2 > n) break;
                const QByteArray bytes(r.params.data + 2, count);
                addText(out, r.p(1 + textWords + 1), r.p(1 + textWords),
                        platform::text::fromCp932(bytes));
                break;
            }
            case 0x0A32: {
                if (n < 4) break;
                const int count = r.w(2);
                const int options = r.w(3);
                const int first = 4 + ((options & 6) ? 4 : 0);
                if (count < 1 || first + (count + 1) / 2 > n) break;
                const QByteArray bytes(r.params.data + first * 2, count);
                addText(out, r.p(1), r.p(0), platform::text::fromCp932(bytes));
                break;
            }
            case 0x0F43:  // rop, usage, source h, w, y, x, destination h, w, y, x, picture
                if (n >= 11)
                    addPicture(out, r, 11, r.p(10), r.p(9), r.p(8), r.p(7), r.p(6), r.p(5), r.p(4),
                               r.p(3), r.dw(0));
                break;
            case 0x0B41:  // rop, source h, w, y, x, destination h, w, y, x, picture
                if (n >= 10)
                    addPicture(out, r, 10, r.p(9), r.p(8), r.p(7), r.p(6), r.p(5), r.p(4), r.p(3),
                               r.p(2), r.dw(0));
                break;
            case 0x0940:  // rop, source y, x, height, width, destination y, x, picture
                if (n >= 8)
                    addPicture(out, r, 8, r.p(7), r.p(6), r.p(5), r.p(4), r.p(3), r.p(2), r.p(5),
                               r.p(4), r.dw(0));
                break;
            case 0x061D:  // rop, height, width, y, x: a fill with the brush, no picture
                if (n >= 6)
                    out.add(EMR_BITBLT,
                            Writer::u32s({0,      0,      -1,      -1,         r.p(5), r.p(4),
                                          r.p(3), r.p(2), r.dw(0), 0,          0,      0x3F800000,
                                          0,      0,      0,       0x3F800000, 0,      0,
                                          0,      0,      0,       0,          0}));
                break;
            default:
                break;
        }
    }
    return out.finish(QRect(0, 0, frameW, frameH), table.count());
}

}  // namespace postcardprint::metafile
