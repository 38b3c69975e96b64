/*
 * Recognises files of two older formats and rebuilds their contents as objects of a new layout.
 * The address side comes from a text file read line by line, the picture side from a profile read
 * by section and key; frames of both pass through ParseRectText. Each import empties the document
 * first, then creates and places its objects, and takes over the file's path at its end. The tests
 * before them only read the file and change no document.
 */
#include "postcardprint/document/OlderFiles.h"

#include <QFile>
#include <QFileInfo>

#include "platform/ini/Profile.h"
#include "platform/paths/ByteNames.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/base/Archive.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostPictureObjects.h"

namespace postcardprint {

// The three reads move the archive on by three shorts and must keep this order. A side stored
// above 32767 comes back negative and so fails the test.
bool PlausiblePaper(Archive& ar)
{
    const int width = ar.readShort();
    const int height = ar.readShort();
    const int orientation = ar.readShort();
    return width > 0 && height > 0 && (orientation == 0 || orientation == 1);
}

// This side's test has the last word: bytes that pass both tests do not count as the other side's
// layout.
bool IsOtherSideLayout(const QString& path, bool (*isOwn)(const QByteArray&),
                       bool (*isOther)(const QByteArray&))
{
    QByteArray bytes;
    if (!platform::paths::readChosenFile(path, &bytes)) return false;
    return !isOwn(bytes) && isOther(bytes);
}

namespace {
// The headers are compared with raw file bytes, so they are converted from Unicode once and kept
// for later calls.
const QByteArray& headerLettrix()
{
    static const QByteArray h = sjis(QStringLiteral("Mr. Lettrix Ver 2.0  データファイル"));
    return h;
}
const QByteArray& headerQuillane()
{
    static const QByteArray h = sjis(QStringLiteral("Quillane Ver 1.0  データファイル"));
    return h;
}

// Leading decimal digits (with a sign) of a text.
int leadingNumber(const QByteArray& text)
{
    // Blanks around the number are dropped and reading stops at the first character that is no
    // digit: " -12x" gives -12, and a text without leading digits gives 0.
    const QByteArray t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
    long long v = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9' && v < 1000000000)
        v = v * 10 + (t[i++] - '0');
    return int(negative ? -v : v);
}

// On Windows a leading @ names a face's variant for vertical writing. The objects keep the
// direction in a flag of their own, so only the plain face name is wanted.
QByteArray withoutAtSign(const QByteArray& face)
{
    return face.startsWith('@') ? face.mid(1) : face;
}
}  // namespace

// A file that cannot be read is reported here and also gives false, so the caller cannot tell it
// from a file with another header.
bool IsOldHeadFile(const QString& path)
{
    QByteArray line;
    if (!platform::paths::readChosenFile(path, &line, 1023)) {
        CLane2App::instance().showMessage(QStringLiteral("%1 はオープンできません").arg(path));
        return false;
    }
    return line.startsWith(headerLettrix()) || line.startsWith(headerQuillane());
}

bool IsOldTailFile(const QString& path)
{
    // A missing file or a folder gives false without a message, unlike IsOldHeadFile.
    if (!QFileInfo(path).isFile()) return false;
    // A Ver entry in one of the three sections is enough; what it says is not looked at.
    for (const char* section : {"Mr.Lettrix", "Lettrix", "Lane"})
        if (!platform::ini::getString(path, QString::fromLatin1(section), QStringLiteral("Ver"),
                                      QString(), 16)
                 .isEmpty())
            return true;
    return false;
}

PRect ParseRectText(const QByteArray& text)
{
    // "100,200,300,400" puts top at 100 and left at 200, then right at 200 + 400 = 600 and bottom
    // at 100 + 300 = 400. With only "100,200" the height and width are 0 and the frame is empty;
    // parts after the fourth are ignored.
    const QList<QByteArray> parts = text.split(',');
    int v[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i) v[i] = leadingNumber(parts[i]);
    // top, left, height, width
    return PRect{v[1], v[0], v[1] + v[3], v[0] + v[2]};
}

// The file is opened before the contents are deleted, so a file that cannot be opened leaves the
// document as it was. A failure later on returns false with the former contents already gone.
bool CHeadDoc::ImportOlderDataFile(const QString& path)
{
    auto& ctx = CLane2App::instance();
    const QString abnormal = QStringLiteral("ファイルが異常です\nこのファイルは読み込めません");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ctx.showMessage(QStringLiteral("%1 はオープンできません").arg(path));
        return false;
    }
    DeleteContents();
    SetModifiedFlag(true);
    // Only the face and the character set are taken from the file; the other font settings stay
    // those of the default font.
    LOGFONT addrFont = ctx.defaultLogFont, nameFont = ctx.defaultLogFont;
    bool addrFace = false, nameFace = false;
    CPostDataObject* address = nullptr;
    CPostDataObject* name = nullptr;
    // The header line is skipped unchecked; testing it is the work of IsOldHeadFile.
    f.readLine(1024);
    QByteArray line;
    const QByteArray kMemo = sjis(QStringLiteral("メモ="));
    // The five lines may come in any order. In a short file the repeated last line does no harm if
    // it is a memo or font line, but a repeated frame line meets the duplicate check and ends the
    // import.
    for (int n = 0; n < 5; ++n) {
        if (!f.atEnd()) line = f.readLine(1024);  // an early end counts the last line again
        auto keyIs = [&](const QByteArray& key) {
            return line.left(key.size()).compare(key, Qt::CaseInsensitive) == 0;
        };
        auto rest = [&](const QByteArray& key) {
            QByteArray r = line.mid(key.size());
            while (r.endsWith('\n') || r.endsWith('\r')) r.chop(1);
            return r;
        };
        // The face is the part before the first comma: "@Face,0" gives "Face". Without a comma the
        // entry is ignored and the object keeps the font it was created with.
        auto takeFont = [&](const QByteArray& key, LOGFONT& font, bool& has) {
            const QByteArray value = rest(key);
            const qsizetype comma = value.indexOf(',');
            if (comma < 0) return;
            font.setFaceName(withoutAtSign(value.left(comma)));
            font.lfCharSet = SHIFTJIS_CHARSET;
            has = true;
        };
        if (keyIs(kMemo)) {
            memo = rest(kMemo);
        } else if (keyIs("rcToAddr=")) {
            if (address) {
                ctx.showMessage(abnormal);
                return false;
            }
            address = static_cast<CPostDataObject*>(CreateObjectForCode(TypeCode::Address));
            address->SetPosition(ParseRectText(rest("rcToAddr=")), this);
        } else if (keyIs("ftToAddr=")) {
            takeFont("ftToAddr=", addrFont, addrFace);
        } else if (keyIs("rcToName=")) {
            if (name) {
                ctx.showMessage(abnormal);
                return false;
            }
            name = static_cast<CPostDataObject*>(CreateObjectForCode(TypeCode::Name));
            name->SetPosition(ParseRectText(rest("rcToName=")), this);
        } else if (keyIs("ftToName=")) {
            takeFont("ftToName=", nameFont, nameFace);
        } else {
            ctx.showMessage(abnormal);
            return false;
        }
    }
    // Fonts are set only after the loop because a font line may come before the frame line that
    // creates its object. A font whose object never came is dropped.
    if (address && addrFace) address->SetLogFont(addrFont);
    if (name && nameFace) name->SetLogFont(nameFont);
    // None of the accepted keys gives a postal code frame, so it gets a fixed one, 44 mm wide and
    // 9 mm high, in the address's font when there is an address.
    auto* zip = static_cast<CPostDataObject*>(CreateObjectForCode(TypeCode::ZipCode));
    zip->SetPosition({480, 110, 920, 200}, this);
    if (address) zip->SetLogFont(address->GetLogFont());
    layoutMode = 1;
    UpdateRecordCount(GetRecordCount(), 0);
    pathName = path;
    return true;
}

// Nothing here checks that the file is an older layout; IsOldTailFile does that. Missing entries
// fall back to defaults, and the result is always true, even when a picture could not be loaded.
bool CTailDoc::ImportOlderLayoutFile(const QString& path)
{
    auto& ctx = CLane2App::instance();
    auto value = [&](const QString& section, const QString& key, const QString& def = QString()) {
        return platform::text::toCp932(platform::ini::getString(path, section, key, def, 128));
    };
    DeleteContents();
    SetModifiedFlag(true);
    memo = value(QStringLiteral("szMemo"), QStringLiteral("szMemo"));
    for (int n = 1; n <= 2; ++n) {
        const QString picture = platform::ini::getString(path, QStringLiteral("Bitmap"),
                                                         QStringLiteral("Name%1").arg(n));
        if (picture.isEmpty()) continue;
        const PRect r =
            ParseRectText(value(QStringLiteral("UraForm"), QStringLiteral("rcBitmap%1").arg(n),
                                QStringLiteral("0,0,100,100")));
        QString file = picture;
        file.replace('\\', '/');
        auto* obj = CreateBitmapObject(QFileInfo(file).isFile() ? file : QString());
        // A picture that cannot be loaded costs only its own object; the import goes on with the
        // next one.
        if (!obj->hasPicture()) {
            ctx.showMessage(QStringLiteral("イラストデータが読み込めません"));
            DeleteObject(obj);
            continue;
        }
        obj->SetPosition(r, this);
    }
    for (int n = 1; n <= 2; ++n) {
        const QString section = QStringLiteral("Str%1").arg(n);
        QByteArray text;
        const QStringList keys = platform::ini::keyNames(path, section);
        // Each key of the section is one line of the text, in the order the keys are listed; their
        // names do not matter. Values A, B and C become "A\nB\nC".
        for (int k = 0; k < keys.size(); ++k) {
            if (k) text.append('\n');
            text.append(value(section, keys[k]));
        }
        if (text.isEmpty()) continue;
        auto* obj = CreatePostTextObject();
        obj->SetPosition(
            ParseRectText(value(QStringLiteral("UraForm"), QStringLiteral("rcStr%1").arg(n),
                                QStringLiteral("0,0,100,100"))),
            this);
        obj->SetText(text);
        LOGFONT font;
        font.lfCharSet = SHIFTJIS_CHARSET;
        // "Face,3,1" gives height 20 * 3 + 80 = 140 and horizontal writing; a third number of 0,
        // or none, means vertical. A face alone gives height 100 and vertical writing.
        const QByteArray fontValue = value(QStringLiteral("Font"), QStringLiteral("ftStr%1").arg(n),
                                           QStringLiteral("ＭＳ 明朝"));
        const QList<QByteArray> parts = fontValue.split(',');
        bool vertical = true;
        if (parts.size() < 2) {
            font.setFaceName(fontValue);
            font.lfHeight = 100;
        } else {
            font.setFaceName(withoutAtSign(parts[0]));
            font.lfHeight = 20 * leadingNumber(parts[1]) + 80;
            if (parts.size() >= 3) vertical = leadingNumber(parts[2]) == 0;
        }
        // The frame, text and direction must be in place before FitFontToFrame, which works from
        // all three. It replaces the height set above unless every line is empty.
        obj->SetVertical(vertical, false);
        obj->SetLogFont(font, true);
        obj->FitFontToFrame();
    }
    const QByteArray block = value(QStringLiteral("Font"), QStringLiteral("ftMyAddr1"));
    bool vertical = true;
    LOGFONT font = ctx.defaultLogFont;
    font.setFaceName({});
    if (!block.isEmpty()) {
        // The entry's last character decides the direction: "Face,0" is vertical, "Face,1"
        // horizontal. Without an entry the block is vertical.
        vertical = block.endsWith('0');
        font.setFaceName(
            withoutAtSign(block.left(block.indexOf(',') < 0 ? block.size() : block.indexOf(','))));
        font.lfCharSet = SHIFTJIS_CHARSET;
    }
    font.lfHeight = 0;
    const PRect R = ParseRectText(value(QStringLiteral("UraForm"), QStringLiteral("rcMyAddr")));
    const int W = R.width(), H = R.height();
    auto pct = [](int v, int p) { return MulDiv(v, p, 100); };
    PRect mark, zip, addr, nm;
    int markHeight;
    if (vertical) {
        // The name takes the left third and the address the rest, below a top strip. With W = 300
        // and H = 400, h15 is 60 and w33 is 99: the mark spans 39 to 99 from the left edge, the
        // postal code 99 to 300, and the mark's font height is 54.
        const int h15 = pct(H, 15), w33 = pct(W, 33);
        mark = {R.left + w33 - h15, R.top, R.left + w33, R.top + h15};
        zip = {R.left + w33, R.top, R.right, R.top + h15};
        addr = {R.left + w33, R.top + h15, R.right, R.bottom};
        nm = {R.left, R.top + h15, R.left + w33, R.bottom};
        markHeight = pct(h15, 90);
    } else {
        // Here the parts are stacked. With W = 400 and H = 300 the strip is 30 high, the mark 40
        // wide and the postal code 100 wide; the address runs from 30 to 210 below the top, and
        // the name takes the rest.
        const int h10 = pct(H, 10), w10 = pct(W, 10);
        mark = {R.left, R.top, R.left + w10, R.top + h10};
        zip = {R.left + w10, R.top, R.left + w10 + pct(W, 25), R.top + h10};
        addr = {R.left, R.top + h10, R.right, R.top + pct(H, 70)};
        nm = {R.left, R.top + pct(H, 70), R.right, R.bottom};
        markHeight = pct(h10, 90);
    }
    auto* zipObj = static_cast<CMyDataObject*>(CreateObjectForCode(TypeCode::MyZipCode));
    auto* addrObj = static_cast<CMyDataObject*>(CreateObjectForCode(TypeCode::MyAddress));
    auto* nameObj = static_cast<CMyDataObject*>(CreateObjectForCode(TypeCode::MyName));
    auto* markObj = CreatePostTextObject();
    zipObj->SetPosition(zip, this);
    addrObj->SetPosition(addr, this);
    nameObj->SetPosition(nm, this);
    markObj->SetPosition(mark, this);
    zipObj->SetFieldLogFont(font);
    addrObj->SetFieldLogFont(font);
    nameObj->SetFieldLogFont(font);
    addrObj->vertical = nameObj->vertical = vertical ? 1 : 0;
    LOGFONT markFont = font;
    markFont.lfHeight = markHeight;
    // Both setters leave the lines alone because SetText, called last, wraps once with the final
    // font and direction.
    markObj->SetVertical(vertical, false);
    markObj->SetLogFont(markFont, false);
    markObj->SetText(sjis(QStringLiteral("〒")));
    layoutMode = 1;
    pathName = path;
    return true;
}

}  // namespace postcardprint
