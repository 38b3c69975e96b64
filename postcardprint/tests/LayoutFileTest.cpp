/*
 * Checks that card layouts survive being saved and loaded, for the address side (CHeadDoc) and the
 * picture side (CTailDoc), and then checks the geometry rules of the documents. Most file tests
 * build a document or hand-write its bytes through Archive, load them into a fresh document, and
 * compare classes, rectangles or a second save with the first. Print offsets and label sheets live
 * in the CLane2App singleton rather than in the document, so loading a file also changes
 * application state. The fixture calls test::resetContext() before each test and keeps a pointer
 * to the message list it returns, which the tests read to see what the user was told.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QtEndian>
#include <functional>

#include "TestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CPostOleObject.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/images/CDib.h"

using namespace postcardprint;

namespace {

// Builds a real 4 by 3 picture in memory at the given bit depth and hands it over as a packed
// block, so the tests need no picture files. The caller owns the result and normally moves it into
// a frame.
std::unique_ptr<CBaseImage> smallDib(int bits)
{
    auto image = std::make_unique<CDibImage>();
    auto dib = CDib::Create(4, 3, bits);
    image->LoadPackedDib(dib->block());
    return image;
}

// Creates the object through the same code-to-class factory that loading uses, then places it. The
// cast is unchecked, so T must be the class made for that code or one of its bases; the document
// keeps ownership and the returned pointer is only borrowed.
template <class T>
T* add(CBaseDocument& doc, uint16_t code, PRect rect)
{
    auto* item = static_cast<T*>(doc.CreateObjectForCode(code));
    item->SetPosition(rect, &doc);
    return item;
}

// Every kind of object a side reads, in the layout mode given (names separate in custom
// layout, combined in automatic layout, as a loaded file has them).
void fillHead(CHeadDoc& doc, bool automatic)
{
    // Mode 1 goes with the combined name fields added below and mode 0 with the separate ones. The
    // two must agree, because the round trip compares the classes that come back with the ones put
    // in here.
    doc.layoutMode = automatic ? 1 : 0;
    doc.paperName = sjis(QStringLiteral("はがき"));
    doc.memo = sjis(QStringLiteral("年賀状 2027"));
    auto* text = doc.CreatePostTextObject();
    text->SetPosition({100, 100, 400, 600}, &doc);
    text->SetText(sjis(QStringLiteral("謹賀新年\n本年もよろしく")));
    text->setColour(0x0000FF);
    int y = 10;
    const uint16_t fields[] = {
        TypeCode::ZipCode,    TypeCode::Address,   TypeCode::MyZipCode, TypeCode::MyAddress,
        TypeCode::Company,    TypeCode::Group,     TypeCode::Title,     TypeCode::MyTel,
        TypeCode::MyFax,      TypeCode::MyCompany, TypeCode::MySection, TypeCode::MyTitle,
        TypeCode::MyEmail,    TypeCode::MyURL,     TypeCode::ZipCode52, TypeCode::ZipCode7,
        TypeCode::MyZipCode7, TypeCode::MyKeitai,  TypeCode::Chu,       TypeCode::Biko,
        TypeCode::Keitai,     TypeCode::Tel,       TypeCode::Fax,       TypeCode::Email,
        TypeCode::URL,        TypeCode::Furi,      TypeCode::Kuniban};
    // The frames are 40 high but step down by only 20, so neighbours overlap. The first lies at 10
    // to 50 and the second at 30 to 70; overlap has no bearing on what is stored.
    for (uint16_t code : fields) add<CPostObject>(doc, code, {20, y, 300, y + 40}), y += 20;
    if (automatic) {
        add<CPostObject>(doc, TypeCode::NameRenmei, {500, 200, 700, 1200});
        add<CPostObject>(doc, TypeCode::MyNameRenmei, {50, 900, 150, 1400});
    } else {
        add<CPostObject>(doc, TypeCode::Name, {600, 200, 700, 1200});
        add<CPostObject>(doc, TypeCode::Renmei, {500, 200, 600, 1200});
        add<CPostObject>(doc, TypeCode::MyName, {100, 900, 150, 1400});
        add<CPostObject>(doc, TypeCode::MyRenmei, {50, 900, 100, 1400});
    }
    // This frame is put in through addItem with an object made by hand, while the other picture
    // kinds below come from the code factory, so both ways of filling a document are covered.
    auto* bitmap =
        static_cast<CPostPictureObject*>(doc.addItem(std::make_unique<CPostBitmapObject>(&doc)));
    bitmap->setImage(smallDib(8));
    bitmap->SetRect({-50, 0, 200, 100});  // dragged past the edge: survives as a signed value
    for (auto [code, bits] :
         {std::pair{TypeCode::Tiff, 24}, {TypeCode::Jpeg, 8}, {TypeCode::Png, 24}}) {
        auto* p = static_cast<CPostPictureObject*>(doc.CreateObjectForCode(code));
        p->setImage(smallDib(bits));
        p->SetRect({0, 0, 40, 30});
    }
    auto* meta = static_cast<CPostPictureObject*>(doc.CreateObjectForCode(TypeCode::Metafile));
    auto image = std::make_unique<CMetafileImage>();
    QMimeData clip;
    // The metafile goes in by the clipboard path, so the payload must look like clipboard data: a
    // 24-byte block with two little-endian sizes at offsets 10 and 12, followed by the metafile
    // bytes. The frame set below is 144 by 72, a tenth of those two values.
    QByteArray payload(24, '\0');
    qToLittleEndian<int16_t>(1440, payload.data() + 10);
    qToLittleEndian<int16_t>(720, payload.data() + 12);
    payload.append(QByteArray::fromHex("0100090000031200000000000000"));
    clip.setData(QString::fromLatin1(kMetafileMime), payload);
    image->PasteFromClipboard(&clip);
    meta->setImage(std::move(image));
    meta->SetRect({10, 10, 154, 82});
    // Backgrounds are kept in a list of their own, apart from the items, and ownership passes to
    // the document with the move. The object is therefore made without an owning document.
    auto background = std::make_unique<CPostBitmapObjectNp>(nullptr);
    background->setImage(smallDib(24));
    background->SetRect({0, 0, 1000, 1480});
    doc.addBackgroundPicture(std::move(background));
}

// Lists items first and backgrounds after them, so comparing two results checks the kinds, their
// order within each list and the length of the combined list.
QStringList classesOf(const CBaseDocument& doc)
{
    QStringList out;
    for (const auto& i : doc.items()) out << QString::fromLatin1(i->className());
    for (const auto& b : doc.backgroundPictures()) out << QString::fromLatin1(b->className());
    return out;
}

}  // namespace

// The list belongs to the test context, not to the fixture. SetUp fetches it anew for each test,
// so messages must not be used before SetUp has run.
class LayoutFile : public ::testing::Test
{
protected:
    void SetUp() override { messages = &test::resetContext(); }
    QStringList* messages = nullptr;
};

TEST_F(LayoutFile, AnAddressSideWithEveryObjectKindComesBackByteForByte)
{
    for (bool automatic : {true, false}) {
        CHeadDoc doc;
        fillHead(doc, automatic);
        // The offsets belong to the application, yet they are written into the file. They are
        // cleared after saving so that the values seen after loading can only have come from the
        // bytes, and they have to be back in place before the second save can match the first.
        CLane2App::instance().headOffsets = {12, -7};
        const QByteArray first = doc.saveToBytes();
        // The length is given because the terminating zero is part of the 8-byte header. Without
        // it the array would stop at the zero and hold only 7 bytes.
        ASSERT_EQ(first.left(8), QByteArray("Post600\0", 8));

        CHeadDoc loaded;
        CLane2App::instance().headOffsets = {};
        loaded.loadFromBytes(first);
        EXPECT_EQ(classesOf(loaded), classesOf(doc)) << "automatic " << automatic;
        EXPECT_EQ(loaded.memo, doc.memo);
        EXPECT_EQ(CLane2App::instance().headOffsets, (CLane2App::Offsets{12, -7}));
        for (const auto& item : loaded.items())
            if (std::string(item->className()) == "CPostBitmapObject") {
                // Coordinates are 16-bit in the file. Read as unsigned, -50 would come back as
                // 65486, so this fails if the sign is lost.
                EXPECT_EQ(item->GetRect().left, -50);
            }
        EXPECT_EQ(loaded.saveToBytes(), first) << "automatic " << automatic;
    }
}

TEST_F(LayoutFile, APictureSideComesBackByteForByte)
{
    CTailDoc doc;
    doc.layoutMode = 1;
    doc.paperName = sjis(QStringLiteral("はがき"));
    auto* text = doc.CreatePostTextObject();
    text->SetPosition({100, 100, 500, 900}, &doc);
    text->SetText(sjis(QStringLiteral("あけましておめでとう")));
    for (uint16_t code :
         {TypeCode::MyZipCode, TypeCode::MyAddress, TypeCode::MyNameRenmei, TypeCode::MyTel,
          TypeCode::MyFax, TypeCode::MyCompany, TypeCode::MySection, TypeCode::MyTitle,
          TypeCode::MyEmail, TypeCode::MyURL, TypeCode::MyZipCode7, TypeCode::MyKeitai})
        add<CPostObject>(doc, code, {10, 10, 200, 200});
    auto* png = static_cast<CPostPictureObject*>(doc.CreateObjectForCode(TypeCode::Png));
    png->setImage(smallDib(24));
    png->SetRect({0, 0, 30, 20});
    // The picture side has its own pair of offsets in the application, separate from headOffsets,
    // so the two sides can be shifted independently.
    CLane2App::instance().tailOffsets = {3, 4};
    const QByteArray first = doc.saveToBytes();
    CTailDoc loaded;
    loaded.loadFromBytes(first);
    EXPECT_EQ(classesOf(loaded), classesOf(doc));
    EXPECT_EQ(loaded.paperId, 460);  // a picture side of postcard size
    EXPECT_EQ(loaded.saveToBytes(), first);
}

TEST_F(LayoutFile, AFieldRecordIs62BytesAndFaxKeepsItsKindInTheCode)
{
    CHeadDoc doc;
    // One class serves both telephone and fax, and the argument 1 picks fax. The kind is not a
    // field of its own in the record: it shows in the code 0x8010 at the front, and the factory
    // has to restore it from there.
    auto* fax = static_cast<CMyTelFaxObject*>(doc.CreateMyTelFaxObject(1));
    Archive ar;
    fax->Serialize(ar);
    ASSERT_EQ(ar.data().size(), 62);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(ar.data().constData()), 0x8010);
    CHeadDoc other;
    other.DeleteContents();
    Archive in(ar.data());
    // Serialize is not symmetric about the code: writing puts it out as the first two bytes, while
    // reading expects the caller to have taken it already, since the code decides which object to
    // create. Calling Serialize without this read would shift the remaining fields by two bytes.
    const uint16_t code = in.readWord();
    auto* back = static_cast<CMyTelFaxObject*>(other.CreateObjectForCode(code));
    back->Serialize(in);
    EXPECT_TRUE(back->isFax());

    Archive geometry;
    CPostTextObject text(nullptr);
    text.SetRect({1, 2, 3, 4});
    // The qualified call bypasses the override in CPostTextObject and writes the base part alone:
    // four 16-bit coordinates, 8 bytes, with no code ahead of them.
    text.CPostObject::Serialize(geometry);
    EXPECT_EQ(geometry.data().size(), 8);
}

// Items and backgrounds share one count and one run of records, with items first. A reader has to
// tell them apart by their codes, as nothing between them marks where the backgrounds begin.
TEST_F(LayoutFile, ThreeItemsAndTwoBackgroundsAreCountedFive)
{
    CHeadDoc doc;
    for (int i = 0; i < 3; ++i) add<CPostObject>(doc, TypeCode::Address, {0, 0, 10, 10});
    for (int i = 0; i < 2; ++i) {
        auto b = std::make_unique<CPostBitmapObjectNp>(nullptr);
        b->setImage(smallDib(24));
        doc.addBackgroundPicture(std::move(b));
    }
    const QByteArray bytes = doc.saveToBytes();
    // header, eight empty sender texts, index, w, h, orientation, name, memo, mode, offsets, id
    const int countAt = 8 + 8 + 2 + 2 + 2 + 2 + 1 + 1 + 2 + 4 + 4 + 4;
    // The sum gives 40: an empty string takes one byte, so the eight sender texts add 8, and the
    // name and memo one each. The count sits at 40 and the first record's code at 42. A new header
    // field ahead of the count must be added to this sum.
    EXPECT_EQ(qFromLittleEndian<uint16_t>(bytes.constData() + countAt), 5);
    EXPECT_EQ(qFromLittleEndian<uint16_t>(bytes.constData() + countAt + 2), TypeCode::Address);
}

// The frame has neither a picture nor a stored record to fall back on, so it is dropped on saving.
// The count has to leave it out as well, or the reader would look for a record that is not there.
// Frames read from a file are treated differently: their original records are kept.
TEST_F(LayoutFile, AFrameWithoutPictureIsLeftOutSoTheFileStaysReadable)
{
    CHeadDoc doc;
    doc.CreateBitmapObject(QStringLiteral("/nonexistent/picture.bmp"));
    add<CPostObject>(doc, TypeCode::Address, {0, 0, 10, 10});
    CHeadDoc loaded;
    loaded.loadFromBytes(doc.saveToBytes());
    ASSERT_EQ(loaded.items().size(), 1u);
    EXPECT_STREQ(loaded.items()[0]->className(), "CAddressObject");
}

TEST_F(LayoutFile, ALabelSheetRecordFollowsPaperId10000)
{
    CHeadDoc doc;
    // The value 10000 is what makes the label sheet part of the file. Loading restores it to the
    // document, and the application's own list of sheets must then hold exactly one.
    doc.paperId = 10000;
    doc.labelSheet = {
        2, 5, 100, 110, 120, 130, 20, 30, QSize(2100, 2970), sjis(QStringLiteral("メーカ")), "A-1"};
    const QByteArray bytes = doc.saveToBytes();
    CHeadDoc loaded;
    loaded.loadFromBytes(bytes);
    EXPECT_EQ(loaded.paperId, 10000);
    EXPECT_EQ(loaded.labelSheet, doc.labelSheet);
    ASSERT_EQ(CLane2App::instance().labelSheets.size(), 1u);
    EXPECT_EQ(loaded.saveToBytes(), bytes);
}

namespace {
// An address-side file of an older version, written field by field.
QByteArray olderHead(const char* version, bool senderTexts, bool paperName, bool offsets)
{
    Archive ar;
    // Joining C strings leaves out their terminators, so the zero is appended by hand to reach the
    // 8 bytes of a header: four for "Post", three for the version and one for the zero.
    ar.writeBytes(QByteArray("Post") + version + QByteArray(1, '\0'));
    // The flags stand for fields that came in with later versions. In the calls below 301 has none
    // of the three, 302 has the paper name, and 400 has sender texts, name and offsets. A flag
    // that disagrees with the version puts the following fields out of step.
    if (senderTexts)
        for (int i = 0; i < 8; ++i) ar.writeString("s");
    ar.writeWord(0);
    ar.writeShort(1000);
    ar.writeShort(1480);
    ar.writeShort(0);
    if (paperName) ar.writeString(sjis(QStringLiteral("はがき")));
    ar.writeString("memo");
    ar.writeWord(0);
    if (offsets) {
        ar.writeLong(5);
        ar.writeLong(6);
    }
    // A count of zero ends the file. It follows the offsets directly here, whereas the current
    // format has a 4-byte id between them.
    ar.writeWord(0);
    return ar.data();
}
}  // namespace

TEST_F(LayoutFile, OlderVersionsReadWhatTheyHold)
{
    // Starting from 9, 9 shows that loading a file without offsets sets them to zero instead of
    // leaving those of the previously opened layout.
    CLane2App::instance().headOffsets = {9, 9};
    CHeadDoc v301;
    v301.loadFromBytes(olderHead("301", false, false, false));
    // Nothing in these bytes gives a paper name, so the loaded document has to supply it.
    EXPECT_EQ(v301.paperName, sjis(QStringLiteral("はがき")));
    EXPECT_EQ(v301.memo, QByteArray("memo"));
    EXPECT_EQ(CLane2App::instance().headOffsets, (CLane2App::Offsets{0, 0}));
    CHeadDoc v302;
    v302.loadFromBytes(olderHead("302", false, true, false));
    EXPECT_EQ(v302.memo, QByteArray("memo"));
    CHeadDoc v400;
    v400.loadFromBytes(olderHead("400", true, true, true));
    EXPECT_EQ(CLane2App::instance().headOffsets, (CLane2App::Offsets{5, 6}));
    CTailDoc tail;
    EXPECT_THROW(tail.loadFromBytes(olderHead("301", false, false, false)), ArchiveException);
}

// The refusal travels with the failure, so whoever reads the file tells it, once.
TEST_F(LayoutFile, VersionZeroThirtyAndUnknownHeadersAreRefusedWithTheMessage)
{
    const QString kCannot = QStringLiteral("このファイルは扱えません");
    // The loop takes two well-formed numbers and one that is not a number. The bytes after the
    // header are a complete file, so the refusal can only come from the version.
    for (const char* version : {"030", "500", "6x0"}) {
        messages->clear();
        const QByteArray bytes = olderHead(version, true, true, true);
        for (bool head : {true, false}) {
            std::unique_ptr<CBaseDocument> doc;
            if (head)
                doc = std::make_unique<CHeadDoc>();
            else
                doc = std::make_unique<CTailDoc>();
            // A try block is used in place of EXPECT_THROW because the text carried by the
            // exception is checked too.
            try {
                doc->loadFromBytes(bytes);
                ADD_FAILURE() << version << " was read";
            } catch (const ArchiveException& e) {
                EXPECT_EQ(e.message(), kCannot) << version;
            }
        }
        // Loading from bytes must only throw and tell the user nothing. Opening by path catches
        // the failure and reports it, which is why exactly one message is expected further down; a
        // report in both places would make two.
        EXPECT_TRUE(messages->isEmpty()) << version;
        const QString path = platform::testing::makeTempFolder() + "old.QLF";
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        CHeadDoc opened;
        EXPECT_FALSE(opened.OnOpenDocument(path));
        ASSERT_EQ(messages->size(), 1) << version << messages->join('|').toStdString();
        EXPECT_TRUE(messages->first().contains(kCannot)) << version;
    }
}

TEST_F(LayoutFile, AnUnknownCodeEndsTheOpenAndEmptiesTheDocument)
{
    CHeadDoc doc;
    add<CPostObject>(doc, TypeCode::Address, {0, 0, 10, 10});
    add<CPostObject>(doc, TypeCode::Name, {0, 0, 10, 10});
    QByteArray bytes = doc.saveToBytes();
    // Field records are 62 bytes and no background follows, so the last 62 bytes are the second
    // record. Overwriting its first two bytes changes the code alone; the first record stays
    // readable.
    const qsizetype second = bytes.size() - 62;
    qToLittleEndian<uint16_t>(0x820A, bytes.data() + second);
    const QString path = platform::testing::makeTempFolder() + "bad.qlf";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    CHeadDoc opened;
    EXPECT_FALSE(opened.OnOpenDocument(path));
    // The address frame had already been read when the bad code turned up. A failed open must not
    // leave such a half-read layout behind, so the list has to be empty again.
    EXPECT_TRUE(opened.items().empty());
    ASSERT_FALSE(messages->isEmpty());
    EXPECT_TRUE(messages->last().contains(QStringLiteral("読み込めない種類の枠があります")));
}

TEST_F(LayoutFile, EveryCutOfASavedFileFailsCleanly)
{
    CHeadDoc doc;
    fillHead(doc, true);
    const QByteArray bytes = doc.saveToBytes();
    // Tries each length from no bytes at all up to one byte short of the whole. Even a cut exactly
    // between two records must throw, because the count stored ahead of them promises more. The
    // work grows with the square of the file size, so large pictures in fillHead would slow this
    // test noticeably.
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        CHeadDoc cut;
        EXPECT_THROW(cut.loadFromBytes(bytes.left(n)), ArchiveException) << n;
    }
}

TEST_F(LayoutFile, AStoredPngStreamIsReadAndTheListGoesOn)
{
    CTailDoc doc;
    doc.paperName = sjis(QStringLiteral("はがき"));
    QByteArray bytes = doc.saveToBytes();
    // An empty document ends with its item count, a zero word. Taking those 2 bytes off lets the
    // test append its own count and records behind a genuine header.
    bytes.chop(2);
    Archive ar;
    ar.writeWord(2);
    ar.writeWord(TypeCode::Png);
    QImage image(3, 2, QImage::Format_RGB888);
    image.fill(QColor(10, 200, 30));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // No length goes ahead of the stream, so the reader must find its end from the PNG data
    // itself. If it stops a byte early or late, the rectangle and the text record after it are
    // misread, which is what the later checks on the second item and the rectangle would catch.
    ar.writeBytes(png);
    for (int v : {1, 2, 3, 4}) ar.writeShort(int16_t(v));
    CPostTextObject text(nullptr);
    // No code is written ahead of this call, since Serialize puts it out itself when writing.
    text.Serialize(ar);
    bytes.append(ar.data());
    CTailDoc loaded;
    loaded.loadFromBytes(bytes);
    ASSERT_EQ(loaded.items().size(), 2u);
    auto* picture = dynamic_cast<CPostPngObject*>(loaded.items()[0].get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->GetRect(), (PRect{1, 2, 3, 4}));
    EXPECT_EQ(picture->image()->GetImageSize(), QSize(3, 2));
    EXPECT_EQ(picture->image()->dib()->bitCount(), 24);
}

TEST_F(LayoutFile, AnOlderFileWithAnEmbeddedObjectKeepsTheRestOfTheLayout)
{
    CHeadDoc doc;
    QByteArray bytes = doc.saveToBytes();
    bytes.chop(2);
    Archive ar;
    ar.writeWord(2);
    ar.writeWord(TypeCode::Ole);
    // For this kind the rectangle comes before the data, while in the PNG record above it comes
    // after. The order depends on the kind and cannot be shared between them.
    for (int v : {10, 20, 300, 400}) ar.writeShort(int16_t(v));
    ar.writeDword(1);  // a leading field of the item
    QByteArray storage = QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(56, 'z');
    // The stored length, 8 + 56 = 64 here, is what lets a reader step over contents it does not
    // interpret and reach the address record that follows.
    ar.writeDword(uint32_t(storage.size()));
    ar.writeBytes(storage);
    CAddressObject address(nullptr);
    address.SetRect({5, 5, 50, 50});
    address.Serialize(ar);
    bytes.append(ar.data());
    CHeadDoc loaded;
    loaded.loadFromBytes(bytes);
    ASSERT_EQ(loaded.items().size(), 2u);
    EXPECT_EQ(loaded.items()[0]->GetRect(), (PRect{10, 20, 300, 400}));
    EXPECT_STREQ(loaded.items()[1]->className(), "CAddressObject");
    // The embedded object has to be written back with its leading field and storage untouched.
    // Equality of the whole file also shows that the count and the following record are unchanged.
    EXPECT_EQ(loaded.saveToBytes(), bytes);
}

namespace {
// The records of an older address-side file: the header and fields of version 400, then the
// records.
QByteArray olderHeadWith(const QList<QByteArray>& records)
{
    Archive ar;
    // The explicit 8 takes in the literal's own terminating zero: seven characters plus one. This
    // differs from olderHead, which has to append the zero itself.
    ar.writeBytes(QByteArray("Post400", 8));
    for (int i = 0; i < 8; ++i) ar.writeString({});
    ar.writeWord(0);
    ar.writeShort(1000);
    ar.writeShort(1480);
    ar.writeShort(0);
    ar.writeString(sjis(QStringLiteral("はがき")));
    ar.writeString({});
    ar.writeWord(0);
    ar.writeLong(0);
    ar.writeLong(0);
    // The count comes from the list, so an entry must be exactly one complete record, starting
    // with its code. Two records joined in one entry would be counted once.
    ar.writeWord(uint16_t(records.size()));
    QByteArray bytes = ar.data();
    for (const QByteArray& r : records) bytes += r;
    return bytes;
}

// Puts the code first and leaves the rest to the body, which must not write the code again.
QByteArray record(uint16_t code, const std::function<void(Archive&)>& body)
{
    Archive ar;
    ar.writeWord(code);
    body(ar);
    return ar.data();
}

// A failed ASSERT leaves only this helper and the calling test carries on, though it is marked as
// failed. The file is flushed and closed when f goes out of scope, so it can be opened right after
// the call.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened gives an empty array, so a caller sees it as a failed comparison
// further on and not as an error here.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

TEST_F(LayoutFile, FramesWhosePictureDidNotLoadAreSavedWithTheirRecordsUnchanged)
{
    const QString folder = platform::testing::makeTempFolder();
    auto rect = [](Archive& ar, PRect r) {
        for (int v : {r.left, r.top, r.right, r.bottom}) ar.writeShort(int16_t(v));
    };
    const struct
    {
        const char* name;
        QByteArray record;
        const char* className;
        PRect rect;
    } cases[] = {
        {"linked bitmap that is gone",
         record(TypeCode::OldBitmap,
                [&](Archive& ar) {
                    rect(ar, {10, 20, 300, 400});
                    ar.writeString("C:\\Gone\\kamon.bmp");
                }),
         "CPostBitmapObject",
         {10, 20, 300, 400}},
        {"linked metafile that is gone",
         record(TypeCode::OldMetafile,
                [&](Archive& ar) {
                    rect(ar, {30, 40, 50, 60});
                    ar.writeString("C:\\Gone\\logo.wmf");
                }),
         "CPostMetafileObject",
         {30, 40, 50, 60}},
        {"bitmap block that is not a bitmap",
         record(TypeCode::Bitmap,
                [&](Archive& ar) {
                    // The length is true, 6 for the six bytes that follow, so only the picture is
                    // unusable. The reader can still find the rectangle behind the block and go on
                    // to the next record.
                    ar.writeLong(6);
                    ar.writeBytes("XXXXXX");
                    rect(ar, {1, 2, 3, 4});
                }),
         "CPostBitmapObject",
         {1, 2, 3, 4}},
    };
    QList<QByteArray> records;
    for (const auto& c : cases) records << c.record;
    CAddressObject address(nullptr);
    address.SetRect({5, 5, 50, 50});
    records << record(TypeCode::Address, [&](Archive& ar) {
        // Serialize writes the 2-byte code itself and record() has already written one, so the
        // address is first written to a separate archive and its first two bytes are dropped.
        // Otherwise the code would stand there twice.
        Archive whole;
        address.Serialize(whole);
        ar.writeBytes(whole.data().mid(2));
    });
    writeFile(folder + "older.qlf", olderHeadWith(records));

    CHeadDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(folder + "older.qlf"));
    ASSERT_EQ(doc.items().size(), 4u);
    ASSERT_TRUE(doc.OnSaveDocument(folder + "saved.qlf"));
    const QByteArray saved = readFile(folder + "saved.qlf");
    // The search is for the complete record, from code and rectangle to path or data. The saved
    // file has a newer header than the one opened, so whole files cannot be compared here.
    for (const auto& c : cases) EXPECT_TRUE(saved.contains(c.record)) << c.name;

    CHeadDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(folder + "saved.qlf"));
    ASSERT_EQ(reread.items().size(), 4u);
    // Index i serves for both lists because saving and loading keep the order of the items. The
    // address frame comes after the three cases, at index 3.
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto* frame = dynamic_cast<const CPostPictureObject*>(reread.items()[i].get());
        ASSERT_TRUE(frame) << cases[i].name;
        EXPECT_STREQ(frame->className(), cases[i].className) << cases[i].name;
        EXPECT_EQ(frame->GetRect(), cases[i].rect) << cases[i].name;
        EXPECT_FALSE(frame->hasPicture()) << cases[i].name;
    }
    EXPECT_STREQ(reread.items()[3]->className(), "CAddressObject");
    // A second save writes the same file again.
    EXPECT_EQ(reread.saveToBytes(), saved);
}

TEST_F(LayoutFile, AKeptLinkFindsItsPictureOnceTheFileIsBackAndAMovedFrameKeepsItsPlace)
{
    const QString folder = platform::testing::makeTempFolder();
    const QByteArray linked = [] {
        Archive ar;
        ar.writeWord(TypeCode::OldBitmap);
        for (int v : {10, 20, 300, 400}) ar.writeShort(int16_t(v));
        ar.writeString("C:\\Gone\\kamon.bmp");
        return ar.data();
    }();
    writeFile(folder + "older.qlf", olderHeadWith({linked}));
    CHeadDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(folder + "older.qlf"));
    ASSERT_EQ(doc.items().size(), 1u);
    // The frame moves by 90 across and 180 down and keeps its size of 290 by 380. The kept record
    // can therefore not simply be copied out again: its path must stay while its rectangle takes
    // the new place.
    doc.SetItemRect(0, {100, 200, 390, 580});
    ASSERT_TRUE(doc.OnSaveDocument(folder + "saved.qlf"));

    // The picture is put there only after the first open and save, so the link is stored while its
    // target is missing. On the next open the file name at the end of the old Windows path is
    // looked for in the layout's own folder.
    writeFile(folder + "kamon.bmp", CDib::Create(5, 4, 24)->fileImage());
    CHeadDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(folder + "saved.qlf"));
    ASSERT_EQ(reread.items().size(), 1u);
    const auto* frame = dynamic_cast<const CPostPictureObject*>(reread.items()[0].get());
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->hasPicture());
    // The picture is only 5 by 4, so finding it must not resize the frame to fit.
    EXPECT_EQ(frame->GetRect(), (PRect{100, 200, 390, 580}));
}

// ---- geometry of the documents --------------------------------------------------------------

TEST_F(LayoutFile, PaperSizeFollowsTheOrientation)
{
    CHeadDoc doc;
    // The stored sides are already the wide way round, which rules out a plain swap on orientation
    // 1. Orientation 0 gives the shorter side as width, 1000 by 1480, and orientation 1 the
    // longer, whichever way the sides are stored.
    doc.paperWidth = 1480;
    doc.paperHeight = 1000;
    EXPECT_EQ(doc.GetPaperSize(), QSize(1000, 1480));
    doc.orientation = 1;
    EXPECT_EQ(doc.GetPaperSize(), QSize(1480, 1000));
}

TEST_F(LayoutFile, MergingAndSplittingNameFields)
{
    CHeadDoc doc;
    add<CPostObject>(doc, TypeCode::Name, {100, 200, 150, 600});
    add<CPostObject>(doc, TypeCode::Renmei, {40, 200, 90, 600});
    // Here 0 merges and 1 splits, while in layoutMode it is 1 that goes with combined names, so
    // the two values must not be passed on as if they were the same. The merged frame keeps the
    // name's right edge, 150, and takes twice its width of 50, giving 50 to 150. It is not the
    // union, which would start at 40.
    doc.RearrangeNameFields(0);
    ASSERT_EQ(doc.items().size(), 1u);
    EXPECT_STREQ(doc.items()[0]->className(), "CNameRenmeiObject");
    EXPECT_EQ(doc.items()[0]->GetRect(), (PRect{50, 200, 150, 600}));
    // Splitting halves the merged frame: the right half, 100 to 150, becomes the name and the left
    // half, 50 to 100, the second field. The latter's earlier place at 40 to 90 is not restored.
    doc.RearrangeNameFields(1);
    ASSERT_EQ(doc.items().size(), 2u);
    EXPECT_EQ(doc.items()[0]->GetRect(), (PRect{100, 200, 150, 600}));
    EXPECT_EQ(doc.items()[1]->GetRect(), (PRect{50, 200, 100, 600}));
    EXPECT_STREQ(doc.items()[1]->className(), "CRenmeiObject");

    // With only the second field present, merging still yields the combined class. The right edge
    // stays at 150 and the width doubles to the left.
    CHeadDoc only;
    add<CPostObject>(only, TypeCode::MyRenmei, {100, 200, 150, 600});
    only.RearrangeNameFields(0);
    ASSERT_EQ(only.items().size(), 1u);
    EXPECT_STREQ(only.items()[0]->className(), "CMyNameRenmeiObject");
    EXPECT_EQ(only.items()[0]->GetRect(), (PRect{50, 200, 150, 600}));
}

TEST_F(LayoutFile, PostalCodeFramesByKindAndDirection)
{
    CHeadDoc doc;
    auto* zip7 = doc.AddZipCodeFrame(7, 0);
    ASSERT_TRUE(zip7);
    EXPECT_STREQ(zip7->className(), "CZipCode7Object");
    EXPECT_EQ(zip7->GetRect(), (PRect{440, 120, 920, 200}));
    CHeadDoc envelope;
    envelope.paperWidth = 1200;
    envelope.paperHeight = 2350;
    envelope.orientation = 1;
    auto* zip52 = static_cast<CPostDataObject*>(envelope.AddZipCodeFrame(52, 1));
    EXPECT_EQ(zip52->GetRect(), (PRect{588, 162, 1128, 341}));
    EXPECT_EQ(zip52->vertical, 0);
    // Kinds 7 and 52 give a frame, while 5 gives a null pointer, so a caller passing on a kind
    // must be ready for null.
    EXPECT_EQ(envelope.AddZipCodeFrame(5, 0), nullptr);
}

TEST_F(LayoutFile, ClampingNormalisesThenCutsAtThePaper)
{
    CHeadDoc doc;
    // The sides arrive swapped: ordering them gives -10, 1400, 900, 1500, and cutting at a paper
    // of 1000 by 1480 gives 0, 1400, 900, 1480. The next case shows that a frame is cut and not
    // pushed back inside: its width falls from 700 to 500.
    EXPECT_EQ(doc.ClampRectToPaper({900, 1500, -10, 1400}), (PRect{0, 1400, 900, 1480}));
    EXPECT_EQ(doc.ClampRectToPaper({500, 100, 1200, 200}), (PRect{500, 100, 1000, 200}));
}

TEST_F(LayoutFile, RefittingToTheOtherOrientationTurnsEveryDirectionAndBack)
{
    CHeadDoc doc;
    auto* text = doc.CreatePostTextObject();
    text->SetPosition({100, 100, 300, 500}, &doc);
    auto* name = add<CPostDataObject>(doc, TypeCode::Address, {100, 100, 200, 900});
    // This makes the address start out opposite to the text. Refitting must flip each object's
    // present direction, not give them all the one that suits the paper, so the address ends
    // vertical while the text ends horizontal.
    name->vertical = 0;  // set horizontal by the user
    auto* sender = add<CMyDataObject>(doc, TypeCode::MyAddress, {10, 10, 90, 900});
    doc.FitObjectsToPaper(QSize(1480, 1000), 1);
    EXPECT_FALSE(text->IsVertical());
    EXPECT_EQ(name->vertical, 1);
    EXPECT_EQ(sender->vertical, 0);
    doc.paperWidth = 1000;
    doc.paperHeight = 1480;
    doc.FitObjectsToPaper(QSize(1000, 1480), 0);
    EXPECT_TRUE(text->IsVertical());
    EXPECT_EQ(name->vertical, 0);
    EXPECT_EQ(sender->vertical, 1);
    // A direction of -1 refits without turning: the address stays at 0 although the paper changes
    // shape once more.
    doc.FitObjectsToPaper(QSize(1480, 1000), -1);
    EXPECT_EQ(name->vertical, 0);
}

TEST_F(LayoutFile, ScalingToALargerPaperChangesNothing)
{
    CHeadDoc doc;
    add<CPostObject>(doc, TypeCode::Address, {100, 100, 900, 1400});
    doc.ScaleObjectsToSize(2000, 3000);
    EXPECT_EQ(doc.items()[0]->GetRect(), (PRect{100, 100, 900, 1400}));
    // Both axes use the smaller ratio, so proportions are kept: 500/1000 is a half and 1480/1480
    // is one, which gives a half for all. Thus 100, 100, 900, 1400 becomes 50, 50, 450, 700. A
    // ratio above one, as in the first call, leaves the frames alone.
    doc.ScaleObjectsToSize(500, 1480);
    EXPECT_EQ(doc.items()[0]->GetRect(), (PRect{50, 50, 450, 700}));
}

TEST_F(LayoutFile, ExactClassTestsDoNotCountSubclasses)
{
    CHeadDoc doc;
    add<CPostObject>(doc, TypeCode::ZipCode7, {0, 0, 10, 10});
    // HasObjectOfClass compares the exact type, so a seven-digit frame does not count as its base
    // class. IsObjectOfClass below accepts derived classes. Swapping one for the other changes
    // which frames are found.
    EXPECT_FALSE(doc.HasObjectOfClass(typeid(CZipCodeObject)));
    EXPECT_TRUE(doc.HasObjectOfClass(typeid(CZipCode7Object)));
    EXPECT_TRUE(doc.IsObjectOfClass<CZipCodeObject>());
    EXPECT_TRUE(doc.HasDataObject());
}

TEST_F(LayoutFile, TurningALabelSheet)
{
    CSealSheet s{2, 5, 1, 2, 3, 4, 5, 6, QSize(2100, 2970), "m", "p"};
    // Columns and rows change places and the margins go round with the sheet: 2 and 3, which
    // counted against the width, end up at the bottom and top, and 1 and 4 at the left and right.
    const CSealSheet t = CHeadDoc::RotateSealSheet(s);
    EXPECT_EQ(t.Col, 5);
    EXPECT_EQ(t.Row, 2);
    EXPECT_EQ(t.LeftMargin, 1);
    EXPECT_EQ(t.TopMargin, 3);
    EXPECT_EQ(t.RightMargin, 4);
    EXPECT_EQ(t.BottomMargin, 2);
    EXPECT_EQ(t.PaperSize, QSize(2970, 2100));
    EXPECT_EQ(CSealSheet{}.GetLabelSize(), QSize(0, 0));
    // Margins come off once and gaps once less than there are labels. Across: 2100 - 2 - 3 - 5 =
    // 2090, halved to 1045. Down: 2970 - 1 - 4 - 24 = 2941, divided by 5 to 588 with the remainder
    // dropped.
    EXPECT_EQ(s.GetLabelSize(), QSize((2100 - 2 - 3 - 5) / 2, (2970 - 1 - 4 - 4 * 6) / 5));
}

TEST_F(LayoutFile, AnOlderAddressDataFileBecomesANewLayout)
{
    const QString path = platform::testing::makeTempFolder() + "old.dat";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sjis(QStringLiteral(
        "Quillane Ver 1.0  データファイル\r\nメモ=古いメモ\r\nrcToAddr=100,200,300,50\r\n"
        "ftToAddr=@ＭＳ 明朝,12\r\nrcToName=10,20,30,40\r\nftToName=ゴシック\r\n")));
    f.close();
    CHeadDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_EQ(doc.items().size(), 3u);
    // The old rectangles are stored as top, left, height, width: 100,200,300,50 becomes left 200,
    // top 100, right 200 + 50 and bottom 100 + 300. The "@" ahead of the face name is dropped on
    // the way.
    EXPECT_EQ(doc.items()[0]->GetRect(), (PRect{200, 100, 250, 400}));
    EXPECT_EQ(static_cast<CPostDataObject*>(doc.items()[0].get())->font.faceName(),
              sjis(QStringLiteral("ＭＳ 明朝")));
    // The font entry for the name has no comma and size after the face, and the whole default font
    // is used in its place, not just a default size.
    EXPECT_EQ(static_cast<CPostDataObject*>(doc.items()[1].get())->font,
              CLane2App::instance().defaultLogFont);
    // The file describes only two frames; this third one is added by the conversion.
    EXPECT_EQ(doc.items()[2]->GetRect(), (PRect{480, 110, 920, 200}));
    EXPECT_EQ(doc.memo, sjis(QStringLiteral("古いメモ")));
    // A converted layout counts as changed straight after opening, since what is in memory is no
    // longer what the file holds.
    EXPECT_TRUE(doc.IsModified());
    CTailDoc tail;
    EXPECT_FALSE(tail.OnOpenDocument(path));
    EXPECT_EQ(messages->last(),
              QStringLiteral("このファイルはハガキ表面用です\n　　オープンできません"));
}

TEST_F(LayoutFile, AnOlderPictureSideLayoutBecomesANewLayout)
{
    const QString path = platform::testing::makeTempFolder() + "old.ura";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sjis(QStringLiteral(
        "[Lane]\r\nVer=1\r\n[szMemo]\r\nszMemo=裏のメモ\r\n[Str1]\r\nL1=あけまして\r\nL2="
        "おめでとう\r\n"
        "[Str2]\r\n[UraForm]\r\nrcStr1=100,100,300,500\r\nrcMyAddr=1000,100,300,600\r\n"
        "[Font]\r\nftStr1=@ＭＳ 明朝,3,1\r\n")));
    f.close();
    CTailDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    EXPECT_EQ(doc.memo, sjis(QStringLiteral("裏のメモ")));
    QStringList classes;
    for (const auto& i : doc.items()) classes << QString::fromLatin1(i->className());
    EXPECT_EQ(classes, (QStringList{"CPostTextObject", "CMyZipCodeObject", "CMyAddressObject",
                                    "CMyNameObject", "CPostTextObject"}));
    auto* text = static_cast<CPostTextObject*>(doc.items()[0].get());
    EXPECT_FALSE(text->IsVertical());
    // The numbered lines of the old file are joined into one text with line breaks between them.
    EXPECT_EQ(text->text(), sjis(QStringLiteral("あけまして\nおめでとう")));
    EXPECT_EQ(text->GetLogFont().faceName(), sjis(QStringLiteral("ＭＳ 明朝")));
    EXPECT_EQ(static_cast<CMyDataObject*>(doc.items()[2].get())->vertical,
              1);  // no sender font: vertical
    // The sender's address area has top 1000, left 100, height 300 and width 600. The postal code
    // takes a strip at its top: left 100 + 198, right 100 + 600, and 45 high.
    EXPECT_EQ(doc.items()[1]->GetRect(), (PRect{100 + 198, 1000, 700, 1000 + 45}));
    CHeadDoc head;
    EXPECT_FALSE(head.OnOpenDocument(path));
    EXPECT_EQ(messages->last(),
              QStringLiteral("このファイルはハガキ裏面用です\n　　オープンできません"));
}

TEST_F(LayoutFile, AnOlderBackgroundPathTellsTheTemplateDesign)
{
    Archive ar;
    ar.writeBytes(QByteArray("Post400", 8));
    for (int i = 0; i < 8; ++i) ar.writeString({});
    ar.writeWord(0);
    ar.writeShort(1000);
    ar.writeShort(1480);
    ar.writeShort(0);
    ar.writeString(sjis(QStringLiteral("はがき")));
    ar.writeString({});
    ar.writeWord(1);
    ar.writeLong(0);
    ar.writeLong(0);
    ar.writeWord(2);
    // Neither path exists, and the folder is spelled in two ways, "Template" and "template". Both
    // backgrounds are still kept, and the design is recognised from the path text alone.
    for (const char* path :
         {"C:\\Prog\\Template\\Nenga\\Nenga.bmp", "C:\\Prog\\template\\kamome\\kamomey.bmp"}) {
        ar.writeWord(TypeCode::BackgroundBitmap);
        for (int v : {0, 0, 1000, 1480}) ar.writeShort(int16_t(v));
        ar.writeString(path);
    }
    CHeadDoc doc;
    doc.loadFromBytes(ar.data());
    EXPECT_EQ(doc.paperId, 459);  // the one read last decides
    EXPECT_EQ(doc.backgroundPictures().size(), 2u);

    // The stored path decides also when the picture is found beside the layout file instead.
    const QString folder = platform::testing::makeTempFolder();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("kamomey.bmp"), "BMP"));
    CHeadDoc beside;
    // Only the folder of this second argument matters here; card.qlf itself is never written. The
    // picture is then found under its bare file name, and GetFileName gives the new place instead
    // of the stored one.
    beside.loadFromBytes(ar.data(), folder + QStringLiteral("card.qlf"));
    ASSERT_EQ(beside.backgroundPictures().size(), 2u);
    EXPECT_TRUE(beside.backgroundPictures()[1]->hasPicture());
    EXPECT_EQ(beside.backgroundPictures()[1]->GetFileName(),
              folder + QStringLiteral("kamomey.bmp"));
    EXPECT_EQ(beside.paperId, 459);
}

TEST_F(LayoutFile, OnlyQlfNamesAreSavedWithoutAskingForANewName)
{
    // The extension is compared without regard to case, and a name with none is not accepted. The
    // two sides differ: .qlr is refused for the address side and accepted for the picture side.
    EXPECT_TRUE(CHeadDoc::isOwnExtension(QStringLiteral("/a/card.QLF")));
    EXPECT_FALSE(CHeadDoc::isOwnExtension(QStringLiteral("/a/card.qlr")));
    EXPECT_FALSE(CHeadDoc::isOwnExtension(QStringLiteral("/a/card")));
    EXPECT_TRUE(CTailDoc::isOwnExtension(QStringLiteral("/a/card.qlr")));
}
