// What a family reads when a layout file cannot be opened: a cut file, a damaged one, and a
// layout of the other side, each in plain Japanese without a developer's word or a raw code.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QtEndian>
#include <functional>
#include <memory>

#include "TestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostObjects.h"

using namespace postcardprint;

namespace {

// A layout saved by the side's own document, with a text frame and, on the address side, the
// addressee's fields.
QString savedLayout(const QString& folder, bool addressSide, bool withFrames = true)
{
    std::unique_ptr<CBaseDocument> doc;
    if (addressSide)
        doc = std::make_unique<CHeadDoc>();
    else
        doc = std::make_unique<CTailDoc>();
    // The frameless file gets its own name and returns early, so it holds just what the document
    // writes with nothing placed on it.
    if (!withFrames) {
        const QString path = folder + (addressSide ? "empty.QLF" : "empty.QLR");
        EXPECT_TRUE(doc->OnSaveDocument(path));
        return path;
    }
    // The text frame comes first on both sides, so the side's own field is the last one created
    // and saved layouts hold three frames or two.
    doc->CreatePostTextObject()->SetRect({100, 100, 400, 300});
    // The cast is unchecked, so the code passed in has to be one for which the document makes a
    // CPostObject.
    const auto frame = [&doc](uint16_t code, PRect rect) {
        static_cast<CPostObject*>(doc->CreateObjectForCode(code))->SetRect(rect);
    };
    if (addressSide) {
        frame(TypeCode::Address, {500, 200, 700, 900});
        frame(TypeCode::Name, {300, 200, 480, 1100});
    } else {
        frame(TypeCode::MyName, {100, 1000, 300, 1400});
    }
    const QString path = folder + (addressSide ? "layout.QLF" : "layout.QLR");
    EXPECT_TRUE(doc->OnSaveDocument(path));
    return path;
}

// A file that cannot be opened marks the test as failed but does not stop it; the result is then
// empty.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// Opening for writing cuts an existing file to nothing first. The local QFile closes, and so
// flushes, on return, before the caller hands the path on.
QString writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

struct OpenCase
{
    const char* name;
    bool fileOfAddressSide;  // the file as the side's program saved it
    bool openOnAddressSide;  // the side that opens it
    // Takes the saved bytes by value and gives back the damaged ones, so the saved file itself
    // stays as it was.
    std::function<QByteArray(QByteArray)> change;
    const char16_t* expected;  // a part of the message
};

}  // namespace

TEST(OpenMessages, EveryFileThatCannotBeOpenedIsToldInJapaneseOnly)
{
    // Seven bytes short, the file ends inside its last record while the header and the earlier
    // records stay whole.
    const auto cut = [](QByteArray b) { return b.left(b.size() - 7); };
    const auto cutInHeader = [](QByteArray b) { return b.left(12); };
    // The last record's code becomes one no layout holds.
    const auto unknownCode = [](QByteArray b) {
        // The code of the last record sits 62 bytes before the end and is stored low byte first,
        // so 0x0A is written and then 0x82. The file must have at least 62 bytes.
        qToLittleEndian<uint16_t>(0x820A, b.data() + b.size() - 62);
        return b;
    };
    const auto same = [](QByteArray b) { return b; };
    // The first eight bytes stay. Each later byte depends only on its position, so the noise is
    // the same in every run: i = 8 gives 248 ^ 0xA5 = 0x5D, and i = 9 gives 279 ^ 0xA5, of which
    // the low byte 0xB2 is kept.
    const auto noise = [](QByteArray b) {
        for (qsizetype i = 8; i < b.size(); ++i) b[i] = char(0xA5 ^ (i * 31));
        return b;
    };
    // The noise case expects only the general wording. The last case is both cut and of the other
    // side, and expects the message about the side, so that check has to come before the records
    // are read.
    const OpenCase cases[] = {
        {"cut address side", true, true, cut, u"ファイルが途中で終わっています"},
        {"cut picture side", false, false, cut, u"ファイルが途中で終わっています"},
        {"cut in the header", true, true, cutInHeader, u"ファイルが途中で終わっています"},
        {"unknown frame, address side", true, true, unknownCode, u"読み込めない種類の枠があります"},
        {"unknown frame, picture side", false, false, unknownCode,
         u"読み込めない種類の枠があります"},
        {"noise after the header", true, true, noise, u"を開けませんでした"},
        {"address side opened on the picture side", true, false, same,
         u"このファイルはハガキ表面用です"},
        {"picture side opened on the address side", false, true, same,
         u"このファイルはハガキ裏面用です"},
        {"cut address side on the picture side", true, false, cut,
         u"このファイルはハガキ表面用です"},
    };
    // Matches ASCII letters, digits and the underscore, which would show a class name, an English
    // word or an error number; Japanese text passes.
    static const QRegularExpression developerText(QStringLiteral("[A-Za-z0-9_]"));
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList& messages = test::resetContext();
        const QString folder = platform::testing::makeTempFolder();
        const QString saved = savedLayout(folder, c.fileOfAddressSide);
        const QString path = writeBytes(folder + "opened" + (c.fileOfAddressSide ? ".QLF" : ".QLR"),
                                        c.change(bytesOf(saved)));
        // Drops whatever saving may have reported, so that the count below is of the opening
        // alone.
        messages.clear();
        std::unique_ptr<CBaseDocument> doc;
        if (c.openOnAddressSide)
            doc = std::make_unique<CHeadDoc>();
        else
            doc = std::make_unique<CTailDoc>();
        // One frame is put in beforehand, so that a refused file can be seen to leave it in place.
        doc->CreatePostTextObject();
        EXPECT_FALSE(doc->OnOpenDocument(path));
        // Stops the test here because first() needs a list that is not empty.
        ASSERT_EQ(messages.size(), 1) << messages.join('|').toStdString();
        const QString message = messages.first();
        EXPECT_TRUE(message.contains(QString::fromUtf16(c.expected))) << message.toStdString();
        QString words = message;
        // The message may quote the path, whose Latin letters, as in "opened.QLF", would otherwise
        // count as developer's text.
        words.remove(path);
        EXPECT_FALSE(words.contains(developerText)) << message.toStdString();
        // A full-width bracket would mean that a detail had been added in parentheses.
        EXPECT_FALSE(words.contains(u'（')) << message.toStdString();
        if (c.fileOfAddressSide != c.openOnAddressSide) {
            // A layout of the other side is refused before anything of this one is replaced.
            EXPECT_EQ(doc->items().size(), 1u);
            EXPECT_FALSE(doc->IsModified());
        }
    }
}

TEST(OpenMessages, AnEmptyLayoutOfTheOtherSideIsRefusedToo)
{
    for (bool addressSide : {true, false}) {
        SCOPED_TRACE(addressSide ? "address side file" : "picture side file");
        QStringList& messages = test::resetContext();
        const QString path = savedLayout(platform::testing::makeTempFolder(), addressSide, false);
        // With no frames to go by, the two checks must still tell the sides apart, and exactly one
        // of them may accept the file.
        EXPECT_EQ(CHeadDoc::IsLayoutFile(bytesOf(path)), addressSide);
        EXPECT_EQ(CTailDoc::IsLayoutFile(bytesOf(path)), !addressSide);
        std::unique_ptr<CBaseDocument> doc;
        if (addressSide)
            doc = std::make_unique<CTailDoc>();
        else
            doc = std::make_unique<CHeadDoc>();
        EXPECT_FALSE(doc->OnOpenDocument(path));
        ASSERT_EQ(messages.size(), 1);
        // The message names the side the file belongs to, not the side that tried to open it.
        EXPECT_TRUE(messages[0].contains(addressSide ? QStringLiteral("ハガキ表面用")
                                                     : QStringLiteral("ハガキ裏面用")));
    }
}

TEST(OpenMessages, EachSideStillOpensItsOwnLayout)
{
    for (bool addressSide : {true, false}) {
        QStringList& messages = test::resetContext();
        const QString folder = platform::testing::makeTempFolder();
        const QString path = savedLayout(folder, addressSide);
        EXPECT_TRUE(CHeadDoc::IsLayoutFile(bytesOf(path)) == addressSide);
        EXPECT_TRUE(CTailDoc::IsLayoutFile(bytesOf(path)) == !addressSide);
        std::unique_ptr<CBaseDocument> doc;
        if (addressSide)
            doc = std::make_unique<CHeadDoc>();
        else
            doc = std::make_unique<CTailDoc>();
        EXPECT_TRUE(doc->OnOpenDocument(path)) << messages.join('|').toStdString();
        EXPECT_TRUE(messages.isEmpty());
        // The address side has the text frame, Address and Name; the picture side has the text
        // frame and MyName.
        EXPECT_EQ(doc->items().size(), addressSide ? 3u : 2u);
    }
}
