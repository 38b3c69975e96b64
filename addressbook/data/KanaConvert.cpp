/*
 * Turns a reading into half-width CP932 bytes one character at a time. Characters that are a
 * single byte already skip the tables; the others are looked up in parallel full-width and
 * half-width strings, then in a short list of full-width symbols, and what is found nowhere goes
 * out as its ordinary CP932 bytes. The byte that ends a converted character passes through
 * AdjustHalfWidthByte, which applies the small-kana and letter-case options.
 */
#include "addressbook/data/KanaConvert.h"

#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

// The plain tables run in parallel: the character at index i here and in kKataPlain has its
// half-width form at index i of kHalfPlain, so an insertion must be made in all three.
const QString kHiraPlain = QStringLiteral(
    "ぁぃぅぇぉゃゅょっあいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよ"
    "らりるれろわをん");
const QString kHiraVoiced = QStringLiteral("がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ");
const QString kKataPlain = QStringLiteral(
    "ァィゥェォャュョッアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨ"
    "ラリルレロワヲン");
const QString kKataVoiced = QStringLiteral("ガギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポ");
const QString kHalfPlain =
    QStringLiteral("ｧｨｩｪｫｬｭｮｯｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜｦﾝ");
// Two characters per entry, in the order of the voiced tables: ぱ is at index 20 there and its ﾊﾟ
// starts at 40 here.
const QString kHalfVoiced = QStringLiteral("ｶﾞｷﾞｸﾞｹﾞｺﾞｻﾞｼﾞｽﾞｾﾞｿﾞﾀﾞﾁﾞﾂﾞﾃﾞﾄﾞﾊﾞﾋﾞﾌﾞﾍﾞﾎﾞﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ");
const QString kPunctFull = QStringLiteral("゛゜「」、。・ー");
const QString kPunctHalf = QStringLiteral("ﾞﾟ｢｣､｡･ｰ");

const QByteArray& smallKana()
{
    static const QByteArray b = platform::text::toCp932(QStringLiteral("ｧｨｩｪｫｬｭｮｯｰ"));
    return b;
}
const QByteArray& largeKana()
{
    // Matches smallKana byte for byte; AdjustHalfWidthByte uses an index found there to read here.
    static const QByteArray b = platform::text::toCp932(QStringLiteral("ｱｲｳｴｵﾔﾕﾖﾂ-"));
    return b;
}

// The half-width bytes of a character found in a plain or voiced table, empty when not found.
QByteArray lookup(QChar c, const QString& plain, const QString& voiced)
{
    int i = plain.indexOf(c);
    if (i >= 0) return platform::text::toCp932(kHalfPlain.mid(i, 1));
    i = voiced.indexOf(c);
    if (i >= 0) return platform::text::toCp932(kHalfVoiced.mid(2 * i, 2));
    return {};
}

bool isSingleByte(char16_t u) { return u < 0x80 || (u >= 0xFF61 && u <= 0xFF9F); }

// What the runtime's double-byte to single-byte conversion gives: full-width ASCII forms and
// the ideographic space; anything else unchanged (empty result).
QByteArray narrowOf(char16_t u)
{
    if (u == 0x3000) return QByteArray(1, ' ');
    if (u >= 0xFF01 && u <= 0xFF5E) return QByteArray(1, char(u - 0xFF01 + 0x21));
    if (u == 0xFFE5) return QByteArray(1, '\\');
    if (u == 0x2019) return QByteArray(1, '\'');
    if (u == 0x201D) return QByteArray(1, '"');
    return {};
}

}  // namespace

unsigned char AdjustHalfWidthByte(int options, unsigned char byte)
{
    if (options & kFoldSmallKana) {
        const int i = smallKana().indexOf(char(byte));
        if (i >= 0) return static_cast<unsigned char>(largeKana().at(i));
    }
    if (options & kLowerCase) {
        if (byte >= 'A' && byte <= 'Z') return static_cast<unsigned char>(byte + 32);
    } else if (options & kUpperCase) {
        if (byte >= 'a' && byte <= 'z') return static_cast<unsigned char>(byte - 32);
    }
    return byte;
}

QByteArray ToHalfWidthText(const QString& source, int options)
{
    QByteArray out;
    out.reserve(source.size() * 2);
    for (QChar c : source) {
        const char16_t u = c.unicode();
        if (isSingleByte(u)) {
            const QByteArray b = platform::text::toCp932(QString(c));
            for (char ch : b) out.append(char(AdjustHalfWidthByte(options, uchar(ch))));
            continue;
        }
        QByteArray r;
        // Without kWithHiragana a hiragana matches no branch below, so r stays empty and its
        // double-byte form is kept.
        if ((options & kWithHiragana) && (kHiraPlain.contains(c) || kHiraVoiced.contains(c)))
            r = lookup(c, kHiraPlain, kHiraVoiced);
        else if (kKataPlain.contains(c) || kKataVoiced.contains(c))
            r = lookup(c, kKataPlain, kKataVoiced);
        else {
            const int p = kPunctFull.indexOf(c);
            if (p >= 0)
                r = platform::text::toCp932(kPunctHalf.mid(p, 1));
            else
                r = narrowOf(u);
        }
        if (r.isEmpty()) {
            out.append(platform::text::toCp932(QString(c)));
            continue;
        }
        // A two-byte result is a kana and its voicing mark. The kana goes out unadjusted, which
        // loses nothing because the voiced tables hold no small kana.
        if (r.size() == 2) out.append(r.at(0));
        out.append(char(AdjustHalfWidthByte(options, uchar(r.at(r.size() - 1)))));
    }
    return out;
}

QByteArray ToHalfWidthBytes(const QByteArray& cp932, int options)
{
    return ToHalfWidthText(platform::text::fromCp932(cp932), options);
}

}  // namespace addressbook
