/*
 * Converts text to and from CP932, measures and cuts it by its CP932 size, and maps characters
 * between width and kana forms. ASCII and half-width katakana are converted by arithmetic, while
 * other characters go one at a time through a per-thread pair of iconv descriptors, so a bad
 * character costs only itself. The measuring and cutting functions count through charBytes, which
 * must agree with what toCp932 writes. toWide and toNarrow share one katakana table, the latter
 * through a reverse map built from it.
 */
#include "platform/text/Cp932.h"

#include <iconv.h>

#include <QStringDecoder>
#include <mutex>

namespace platform::text {

namespace {

// iconv descriptors are not thread-safe; one pair per thread keeps conversion cheap.
struct Converters
{
    iconv_t toCp = reinterpret_cast<iconv_t>(-1);
    iconv_t fromCp = reinterpret_cast<iconv_t>(-1);
    Converters()
    {
        // iconv_open takes the target encoding first. It returns -1 on failure, which the
        // destructor tests so that it closes only opened descriptors.
        toCp = iconv_open("CP932", "UTF-8");
        fromCp = iconv_open("UTF-8", "CP932");
    }
    ~Converters()
    {
        if (toCp != reinterpret_cast<iconv_t>(-1)) iconv_close(toCp);
        if (fromCp != reinterpret_cast<iconv_t>(-1)) iconv_close(fromCp);
    }
};

Converters& converters()
{
    // Opened on a thread's first use and closed when that thread ends, so the reference must not
    // be handed to another thread.
    thread_local Converters c;
    return c;
}

// Encodes one code point; empty when CP932 cannot hold it.
QByteArray encodeOne(iconv_t cd, const QByteArray& utf8)
{
    // Puts the descriptor back in its initial state, so a conversion that failed earlier cannot
    // affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char out[8];
    char* in = const_cast<char*>(utf8.constData());
    size_t inLeft = size_t(utf8.size());
    char* o = out;
    size_t outLeft = sizeof out;
    if (iconv(cd, &in, &inLeft, &o, &outLeft) == size_t(-1) || inLeft != 0) return {};
    return QByteArray(out, int(sizeof out - outLeft));
}

bool isHalfWidthKatakana(char32_t c) { return c >= 0xFF61 && c <= 0xFF9F; }

}  // namespace

QByteArray toCp932(const QString& text)
{
    QByteArray result;
    result.reserve(text.size() * 2);
    Converters& cv = converters();
    for (auto it = text.cbegin(); it != text.cend();) {
        char32_t cp = it->unicode();
        int units = 1;
        // A surrogate pair is one code point of two units; taking it whole makes an unholdable one
        // a single "?", not two.
        if (it->isHighSurrogate() && (it + 1) != text.cend() && (it + 1)->isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(*it, *(it + 1));
            units = 2;
        }
        if (cp < 0x80) {
            result.append(char(cp));
        } else if (isHalfWidthKatakana(cp)) {
            // U+FF71 becomes 0x10 + 0xA1 = 0xB1; fromCp932 does the reverse.
            result.append(char(cp - 0xFF61 + 0xA1));
        } else {
            const QByteArray one = encodeOne(cv.toCp, QString::fromUcs4(&cp, 1).toUtf8());
            result.append(one.isEmpty() ? QByteArray("?") : one);
        }
        it += units;
    }
    return result;
}

namespace {
// The gap between the ranges holds the one-byte katakana, 0xA1 to 0xDF. Bytes in neither set, such
// as 0x80 or 0xFD, become U+FFFD in fromCp932.
bool isLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
}  // namespace

QString fromCp932(const QByteArray& bytes)
{
    QString result;
    result.reserve(bytes.size());
    Converters& cv = converters();
    const int n = bytes.size();
    for (int i = 0; i < n;) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            result.append(QChar(b));
            ++i;
        } else if (b >= 0xA1 && b <= 0xDF) {
            result.append(QChar(char16_t(0xFF61 + b - 0xA1)));
            ++i;
        } else if (isLeadByte(b)) {
            if (i + 1 >= n) break;  // a lone lead byte at the end is dropped
            iconv(cv.fromCp, nullptr, nullptr, nullptr, nullptr);
            char pair[2] = {bytes[i], bytes[i + 1]};
            char out[8];
            char* in = pair;
            size_t inLeft = 2;
            char* o = out;
            size_t outLeft = sizeof out;
            if (iconv(cv.fromCp, &in, &inLeft, &o, &outLeft) == size_t(-1) || inLeft != 0)
                result.append(QChar(QChar::ReplacementCharacter));
            else
                result.append(QString::fromUtf8(out, int(sizeof out - outLeft)));
            // Both bytes are passed even when the pair is invalid, so 0x81 0x20 gives one U+FFFD
            // and no space.
            i += 2;
        } else {
            result.append(QChar(QChar::ReplacementCharacter));
            ++i;
        }
    }
    return result;
}

namespace {
int charBytes(char32_t cp)
{
    if (cp < 0x80 || isHalfWidthKatakana(cp)) return 1;
    // Spares an iconv call for each repeated character. It is per thread and so needs no lock, and
    // it keeps an entry for each distinct character looked up.
    static thread_local QHash<char32_t, int> cache;
    auto it = cache.constFind(cp);
    if (it != cache.constEnd()) return *it;
    const QByteArray one = encodeOne(converters().toCp, QString::fromUcs4(&cp, 1).toUtf8());
    // An unholdable character counts as one byte because toCp932 writes "?" for it.
    const int len = one.isEmpty() ? 1 : int(one.size());
    cache.insert(cp, len);
    return len;
}
}  // namespace

int cp932Length(const QString& text)
{
    int total = 0;
    for (auto it = text.cbegin(); it != text.cend(); ++it) {
        char32_t cp = it->unicode();
        if (it->isHighSurrogate() && (it + 1) != text.cend() && (it + 1)->isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(*it, *(it + 1));
            ++it;
        }
        total += charBytes(cp);
    }
    return total;
}

QString cutCp932(const QString& text, int maxBytes)
{
    if (maxBytes <= 0) return QString();
    int total = 0;
    int pos = 0;
    while (pos < text.size()) {
        char32_t cp = text[pos].unicode();
        int units = 1;
        if (text[pos].isHighSurrogate() && pos + 1 < text.size() &&
            text[pos + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[pos], text[pos + 1]);
            units = 2;
        }
        const int len = charBytes(cp);
        // Stops at the first character that does not fit, even if a narrower one follows, so the
        // result stays a prefix. With "a日本" and 4 bytes, 1 + 2 = 3 fits and 5 does not, which
        // leaves "a日". total counts bytes, pos UTF-16 units.
        if (total + len > maxBytes) break;
        total += len;
        pos += units;
    }
    return text.left(pos);
}

QByteArray leftBytes(const QString& text, int maxBytes)
{
    if (maxBytes <= 0) return QByteArray();
    // The cut falls on raw bytes: "a日" cut to 2 gives "a" and the lead byte 0x93, which fromCp932
    // would drop.
    return toCp932(text).left(maxBytes);
}

bool isValidUtf8(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end an error instead of keeping it for a next
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode returns a proxy, and building the QString is what runs the conversion, so hasError
    // means something only after this line.
    const QString s = decoder.decode(bytes);
    return !decoder.hasError();
}

QString decodeUtf8OrCp932(const QByteArray& bytes)
{
    QByteArray body = bytes;
    if (body.startsWith("\xEF\xBB\xBF")) body.remove(0, 3);
    // UTF-8 has to be tried first, since fromCp932 accepts any bytes and reports no failure.
    if (isValidUtf8(body)) return QString::fromUtf8(body);
    return fromCp932(body);
}

namespace {

// Half-width katakana (U+FF61..U+FF9F) to full width, combining voiced marks.
const char16_t kHalfKanaToFull[] = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ', u'ォ', u'ャ', u'ュ',
    u'ョ', u'ッ', u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ', u'ク', u'ケ', u'コ',
    u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト', u'ナ', u'ニ', u'ヌ',
    u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ', u'ム', u'メ', u'モ', u'ヤ',
    u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'゛', u'゜'};

bool takesDakuten(char16_t c)
{
    // The voiced form of each of these is the next code point, except for ウ, whose ヴ lies
    // elsewhere and is special-cased by the callers.
    return QStringView(u"カキクケコサシスセソタチツテトハヒフヘホウ").contains(QChar(c));
}
// From ハ to ホ the plain, voiced and semi-voiced forms follow each other, so every third is plain
// and its semi-voiced form is two further on.
bool takesHandakuten(char16_t c) { return c >= u'ハ' && c <= u'ホ' && (c - u'ハ') % 3 == 0; }

}  // namespace

QString toWide(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u' ') {
            out.append(QChar(0x3000));
        } else if (c > 0x20 && c < 0x7F) {
            out.append(QChar(char16_t(c - 0x21 + 0xFF01)));
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            char16_t full = kHalfKanaToFull[c - 0xFF61];
            const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
            // A mark is taken in only after a kana that can carry it: ｶﾞ becomes the single ガ,
            // while ｱﾞ stays two characters, ア゛.
            if (next == 0xFF9E && takesDakuten(full)) {
                full = full == u'ウ' ? u'ヴ' : char16_t(full + 1);
                ++i;
            } else if (next == 0xFF9F && takesHandakuten(full)) {
                full = char16_t(full + 2);
                ++i;
            }
            out.append(QChar(full));
        } else {
            out.append(QChar(c));
        }
    }
    return out;
}

QString toNarrow(const QString& text)
{
    // Reverse table of full-width katakana (with voiced forms) to half width.
    static const QHash<char16_t, QString> kana = [] {
        QHash<char16_t, QString> h;
        for (int i = 0; i < int(std::size(kHalfKanaToFull)); ++i) {
            const char16_t full = kHalfKanaToFull[i];
            const QString half(QChar(char16_t(0xFF61 + i)));
            h.insert(full, half);
            // Voiced forms map to two characters, ガ to ｶﾞ, so the result can be longer than the
            // input.
            if (takesDakuten(full))
                h.insert(full == u'ウ' ? u'ヴ' : char16_t(full + 1), half + QChar(0xFF9E));
            if (takesHandakuten(full)) h.insert(char16_t(full + 2), half + QChar(0xFF9F));
        }
        return h;
    }();
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == 0x3000)
            out.append(QLatin1Char(' '));
        else if (c >= 0xFF01 && c <= 0xFF5E)
            out.append(QChar(char16_t(c - 0xFF01 + 0x21)));
        else if (auto it = kana.constFind(c); it != kana.constEnd())
            out.append(*it);
        else
            out.append(ch);
    }
    return out;
}

QString toHiragana(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        const char16_t c = ch.unicode();
        // The two kana blocks run parallel, 0x60 apart: ア U+30A2 becomes あ U+3042. The long vowel
        // mark U+30FC lies outside the range and stays.
        if (c >= 0x30A1 && c <= 0x30F6)
            ch = QChar(char16_t(c - 0x60));
        else if (c == 0x30FD || c == 0x30FE)
            ch = QChar(char16_t(c - 0x60));
    }
    return out;
}

QString toKatakana(const QString& text)
{
    QString out = text;
    for (QChar& ch : out) {
        const char16_t c = ch.unicode();
        if (c >= 0x3041 && c <= 0x3096)
            ch = QChar(char16_t(c + 0x60));
        else if (c == 0x309D || c == 0x309E)
            ch = QChar(char16_t(c + 0x60));
    }
    return out;
}

QString toNumberText(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        // "－１２，３４５。５" becomes "-12345.5". Nothing checks that the result is a number, and ー turns
        // into "-" wherever it stands, so ordinary words would be altered.
        if (c >= 0xFF10 && c <= 0xFF19)
            out.append(QChar(char16_t(u'0' + (c - 0xFF10))));
        else if (c == u',' || c == 0xFF0C || c == 0x3001)
            continue;
        else if (c == 0xFF0B)
            out.append(u'+');
        else if (c == 0xFF0D || c == 0x2212 || c == 0x30FC)
            out.append(u'-');
        else if (c == 0xFF0E || c == 0x3002)
            out.append(u'.');
        else if (c == 0x3000)
            out.append(u' ');
        else
            out.append(ch);
    }
    return out;
}

}  // namespace platform::text
