// Feeds arbitrary bytes to the readers of both layout files: every outcome but a clean
// ArchiveException or a loaded document is a fault. Property: a document loaded holds what a
// reading of the file's head written here gives (version mark, the sender's eight texts, paper
// number, width, height, orientation, paper name, memo, layout mode, offsets, paper id and the
// label sheet, in each side's order and as far as its version has them).
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostPictureObjects.h"

using namespace postcardprint;

namespace {

// A layout with every kind of object, written into an empty corpus folder as a seed.
QByteArray sampleLayout()
{
    CHeadDoc doc;
    doc.paperName = sjis(QStringLiteral("はがき"));
    doc.memo = "memo";
    // 10000 is the paper id after which a label sheet follows in the file (see readHead), so the
    // seed reaches that branch too.
    doc.paperId = 10000;
    doc.labelSheet = {2, 5, 100, 110, 120, 130, 20, 30, QSize(2100, 2970), "maker", "A-1"};
    auto* text = doc.CreatePostTextObject();
    text->SetRect({1, 2, 300, 400});
    text->SetText("text");
    for (uint16_t code = 0x8004; code <= 0x8018; ++code)
        if (code != TypeCode::BackgroundBitmap) doc.CreateObjectForCode(code);
    // Listed one by one because the codes jump, as from 0x8209 to 0x8210.
    for (uint16_t code : {0x8100, 0x8101, 0x8102, 0x8205, 0x8206, 0x8207, 0x8208, 0x8209, 0x8210,
                          0x8211, 0x8212, 0x8213, 0x8214})
        doc.CreateObjectForCode(code);
    for (uint16_t code : {TypeCode::Tiff, TypeCode::Jpeg, TypeCode::Png, TypeCode::Bitmap}) {
        auto* p = static_cast<CPostPictureObject*>(doc.CreateObjectForCode(code));
        auto image = std::make_unique<CDibImage>();
        // Rows 3 pixels wide need padding at either depth: at 24 bits, 9 bytes fill up to 12; at 8
        // bits, 3 fill up to 4.
        image->LoadPackedDib(CDib::Create(3, 2, code == TypeCode::Jpeg ? 8 : 24)->block());
        p->setImage(std::move(image));
    }
    return doc.saveToBytes();
}

// The head of a layout file as the property reads it.
struct Head
{
    int version = 0;
    int width = 0, height = 0, orientation = 0;
    QByteArray paperName, memo;
    int layoutMode = 0;
    // Stay 0 for files below version 400, and check() compares them all the same, so loading an
    // older file must leave the application's offsets at 0.
    qint32 vertical = 0, horizontal = 0;
    std::optional<qint32> paperId;
    std::optional<std::array<qint32, 10>> sheet;
    QByteArray maker, product;
};

class HeadReader
{
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit HeadReader(const QByteArray& b) : m_b(b) {}
    bool ok() const { return m_ok; }
    QByteArray bytes(qint64 n)
    {
        // The first failure sticks: later reads return nothing and the position stays put, so a
        // caller may read a whole head and ask ok() once. Comparing with the bytes left avoids a
        // sum that could overflow.
        if (!m_ok || n < 0 || n > m_b.size() - m_at) {
            m_ok = false;
            return {};
        }
        m_at += n;
        return m_b.mid(m_at - n, n);
    }
    quint32 number(int n)
    {
        const QByteArray b = bytes(n);
        quint32 v = 0;
        // Lowest byte first: 34 12 gives 0x1234. After a failed read b is empty, and the m_ok test
        // keeps the loop off it.
        for (int i = n - 1; i >= 0 && m_ok; --i) v = v << 8 | uchar(b[i]);
        return v;
    }
    // A text: a byte length, 0xFF then a 16-bit one, 0xFFFF then a 32-bit one.
    QByteArray text()
    {
        // For example, FF 2C 01 stands before a text of 300 bytes.
        qint64 n = number(1);
        if (n == 0xFF) {
            n = number(2);
            if (n == 0xFFFF) n = number(4);
        }
        return bytes(n);
    }

private:
    const QByteArray& m_b;
    qint64 m_at = 0;
    bool m_ok = true;
};

int versionOf(const QByteArray& mark)
{
    // The digits after the mark, at most three.
    static const int known[] = {30, 301, 302, 303, 400, 600};
    if (!mark.startsWith("Post")) return -1;
    int v = 0;
    // "Post303" gives 303. Without the word the result is -1 and for an unlisted number 0; both
    // are below every threshold in readHead, so such a head is read as the oldest form.
    for (qsizetype i = 4; i < 7 && i < mark.size() && mark[i] >= '0' && mark[i] <= '9'; ++i)
        v = v * 10 + (mark[i] - '0');
    for (int k : known)
        if (v == k) return v;
    return 0;
}

std::optional<Head> readHead(const QByteArray& b, bool addressSide)
{
    HeadReader r(b);
    Head h;
    h.version = versionOf(r.bytes(8));
    // Texts and numbers the property doesn't compare are still read, since each read moves on to
    // the next field.
    if (addressSide && h.version >= 303)
        for (int i = 0; i < 8; ++i) r.text();
    r.number(2);
    // Signed 16-bit values: FFFF is -1. The layout mode below is not sign-extended and would be
    // 65535.
    h.width = qint16(r.number(2));
    h.height = qint16(r.number(2));
    h.orientation = qint16(r.number(2));
    if (!addressSide || h.version >= 302) h.paperName = r.text();
    h.memo = r.text();
    if (!addressSide)
        for (int i = 0; i < 8; ++i) r.text();
    h.layoutMode = int(r.number(2));
    if (h.version >= 400) {
        h.vertical = qint32(r.number(4));
        h.horizontal = qint32(r.number(4));
    }
    if (addressSide && h.version >= 600) {
        h.paperId = qint32(r.number(4));
        if (*h.paperId == 10000) {
            std::array<qint32, 10> v{};
            for (auto& x : v) x = qint32(r.number(4));
            h.sheet = v;
            h.maker = r.text();
            h.product = r.text();
        }
    }
    if (!r.ok()) return std::nullopt;
    return h;
}

[[noreturn]] void fail(const char* what, qint64 got, qint64 want)
{
    std::fprintf(stderr, "property failed: %s (read %lld, the file says %lld)\n", what,
                 static_cast<long long>(got), static_cast<long long>(want));
    std::abort();
}

void check(const CBaseDocument& doc, const QByteArray& bytes, bool addressSide)
{
    const std::optional<Head> h = readHead(bytes, addressSide);
    // fail() never returns, so h holds a value from here on.
    if (!h) fail("a document loaded from a head cut short", 1, 0);
    if (doc.paperWidth != h->width) fail("paper width", doc.paperWidth, h->width);
    if (doc.paperHeight != h->height) fail("paper height", doc.paperHeight, h->height);
    if (doc.orientation != h->orientation) fail("orientation", doc.orientation, h->orientation);
    if ((!addressSide || h->version >= 302) && doc.paperName != h->paperName)
        fail("paper name", doc.paperName.size(), h->paperName.size());
    if (doc.memo != h->memo) fail("memo", doc.memo.size(), h->memo.size());
    if (doc.layoutMode != h->layoutMode) fail("layout mode", doc.layoutMode, h->layoutMode);
    // The offsets live in the application object and not in the document, so check() has to run
    // before another load of the same side.
    const auto& offsets =
        addressSide ? CLane2App::instance().headOffsets : CLane2App::instance().tailOffsets;
    if (offsets.vertical != h->vertical) fail("vertical offset", offsets.vertical, h->vertical);
    if (offsets.horizontal != h->horizontal)
        fail("horizontal offset", offsets.horizontal, h->horizontal);
    if (h->paperId && doc.paperId != *h->paperId) fail("paper id", doc.paperId, *h->paperId);
    if (h->sheet) {
        // The cast holds because readHead fills sheet only for the address side, for which the
        // caller passes a CHeadDoc. The ten numbers stand in the file's order.
        const auto& s = static_cast<const CHeadDoc&>(doc).labelSheet;
        const qint32 got[10] = {s.Col,
                                s.Row,
                                s.TopMargin,
                                s.LeftMargin,
                                s.RightMargin,
                                s.BottomMargin,
                                s.HCardMargin,
                                s.VCardMargin,
                                s.PaperSize.width(),
                                s.PaperSize.height()};
        for (int i = 0; i < 10; ++i)
            if (got[i] != (*h->sheet)[i]) fail("a label sheet number", got[i], (*h->sheet)[i]);
        if (s.maker != h->maker || s.product != h->product)
            fail("the label sheet's maker or product", s.maker.size(), h->maker.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A fuzz run has nobody to close a dialog, so messages are dropped.
    CLane2App::instance().messageBox = [](const QString&) {};
    for (int i = 1; i < *argc; ++i) {
        const QString arg = QString::fromLocal8Bit((*argv)[i]);
        // Flags and single files are passed over; a folder that already holds something is left as
        // it is.
        if (arg.startsWith('-') || !QFileInfo(arg).isDir()) continue;
        if (!QDir(arg).isEmpty()) continue;
        QFile seed(QDir(arg).filePath(QStringLiteral("sample.qlf")));
        if (seed.open(QIODevice::WriteOnly)) seed.write(sampleLayout());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        CHeadDoc head;
        head.loadFromBytes(bytes);
        check(head, bytes, true);
        // Saving is run for its own sake; the bytes are dropped, and an ArchiveException thrown
        // here ends the attempt quietly as well.
        head.saveToBytes();
    } catch (const ArchiveException&) {
    }
    // A separate try block, so that bytes the address side rejects still reach the other reader.
    try {
        CTailDoc tail;
        tail.loadFromBytes(bytes);
        check(tail, bytes, false);
        tail.saveToBytes();
    } catch (const ArchiveException&) {
    }
    return 0;
}
