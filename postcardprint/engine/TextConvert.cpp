/*
 * Rewrites Shift-JIS (code page 932) field text in place so that it can be set in the wanted
 * writing direction, and splits prepared text into lines. ConvertLayoutText drives the rewriting:
 * with the full form it takes the user options from CLane2App, handles minus signs and company
 * words, then walks the text once for kanji numerals, widening and kana marks, and lastly narrows
 * short digit runs. The steps depend on that order, since each recognises characters a later one
 * replaces. Replacements change the text's length, so positions are byte offsets that must stay on
 * character boundaries.
 */
#include "postcardprint/engine/TextConvert.h"

#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"

namespace postcardprint {

// The gap between the two ranges holds the half-width katakana, which are single bytes. A second
// byte can have the value of an ASCII letter or of another first byte, so text has to be walked
// from a known boundary, two bytes after a lead byte and one otherwise.
bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

namespace {

const uint16_t kFullDigits[10] = {0x824F, 0x8250, 0x8251, 0x8252, 0x8253,
                                  0x8254, 0x8255, 0x8256, 0x8257, 0x8258};
// Indexed by the digit's value. The full-width digits are consecutive from 0x824F, so subtracting
// that gives the index, but these codes are not consecutive and need a table.
const uint16_t kKanjiDigits[10] = {0x815A, 0x88EA, 0x93F1, 0x8E4F, 0x8E6C,
                                   0x8CDC, 0x985A, 0x8EB5, 0x94AA, 0x8BE3};

// Joins two bytes with the first one high, so codes compare in code page order. There is no bounds
// check: p + 1 must lie inside the text.
uint16_t codeAt(const QByteArray& t, int p)
{
    return uint16_t((uint8_t(t[p]) << 8) | uint8_t(t[p + 1]));
}
void putCode(QByteArray& t, int p, uint16_t code)
{
    t[p] = char(code >> 8);
    t[p + 1] = char(code & 0xFF);
}
QByteArray codeBytes(uint16_t code) { return QByteArray(1, char(code >> 8)) + char(code & 0xFF); }

const QByteArray& voicedList()
{
    static const QByteArray b = sjis(QStringLiteral(
        "かきくけこさしすせそたちつてとはひふへほカキクケコサシスセソタチツテトハヒフヘホ"));
    return b;
}
const QByteArray& semiVoicedList()
{
    static const QByteArray b = sjis(QStringLiteral("はひふへほハヒフヘホ"));
    return b;
}
bool inList(const QByteArray& list, uint16_t code)
{
    // Steps by whole characters, so the second byte of one entry and the first of the next are
    // never taken for a code.
    for (int i = 0; i + 1 < list.size(); i += 2)
        if (codeAt(list, i) == code) return true;
    return false;
}

// JIS X 0208 neighbours: the voiced kana is one code point on, the semi-voiced two.
uint16_t nextCodePoint(uint16_t code, int steps)
{
    uint8_t lead = code >> 8, trail = code & 0xFF;
    for (int i = 0; i < steps; ++i) {
        ++trail;
        // 0x7F is not a valid second byte, so 0x837E steps to 0x8380; past 0xFC the count carries
        // into the next lead byte at 0x40.
        if (trail == 0x7F) ++trail;
        if (trail > 0xFC) {
            trail = 0x40;
            ++lead;
        }
    }
    return uint16_t((lead << 8) | trail);
}

// The full-width form of an ASCII letter, digit or half-width katakana byte; 0 when none.
uint16_t fullWidthOf(uint8_t c)
{
    // Blanks, hyphens, brackets and other ASCII signs give 0 and so keep their half-width form in
    // vertical text.
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letter && !(c >= 0xA1 && c <= 0xDF)) return 0;
    const QByteArray wide = platform::text::toCp932(
        platform::text::toWide(platform::text::fromCp932(QByteArray(1, char(c)))));
    if (wide.size() != 2) return 0;
    return codeAt(wide, 0);
}

bool isKana(uint16_t code)
{
    // Hiragana, then katakana; 0x837F lies inside the katakana range but is no character.
    return (code >= 0x829F && code <= 0x82F1) ||
           (code >= 0x8340 && code <= 0x8396 && code != 0x837F);
}

}  // namespace

// Positions outside the text and a double-byte character cut off at the end give false, so callers
// can probe p + 1 or run to the end of the text without a check of their own.
bool IsDigitAt(const QByteArray& t, int p)
{
    if (p < 0 || p >= t.size()) return false;
    const uint8_t c = uint8_t(t[p]);
    if (isLeadByte(c)) {
        if (p + 1 >= t.size()) return false;
        const uint16_t code = codeAt(t, p);
        return code >= 0x824F && code <= 0x8258;
    }
    return c >= '0' && c <= '9';
}

// A half-width digit grows from one byte to two, while a full-width one is overwritten: 0x8252 −
// 0x824F = 3 picks 0x8E4F. Either way p is left at a lead byte, so the caller must step two bytes.
void DigitToKanjiNumeral(QByteArray& t, int p)
{
    if (p < 0 || p >= t.size()) return;
    const uint8_t c = uint8_t(t[p]);
    if (isLeadByte(c)) {
        if (p + 1 >= t.size()) return;
        const uint16_t code = codeAt(t, p);
        if (code >= 0x824F && code <= 0x8258) putCode(t, p, kKanjiDigits[code - 0x824F]);
    } else if (c >= '0' && c <= '9') {
        t.replace(p, 1, codeBytes(kKanjiDigits[c - '0']));
    }
}

// Accepts half-width and full-width digits mixed. Each ends up as one byte, so the count returned
// is also the run's new length in bytes, which ConvertLayoutText relies on to step over it.
int NarrowDigitRun(QByteArray& t, int p)
{
    int count = 0;
    while (p < t.size()) {
        const uint8_t c = uint8_t(t[p]);
        if (isLeadByte(c) && p + 1 < t.size() && codeAt(t, p) >= 0x824F && codeAt(t, p) <= 0x8258) {
            t.replace(p, 2, QByteArray(1, char('0' + codeAt(t, p) - 0x824F)));
        } else if (!(c >= '0' && c <= '9')) {
            break;
        }
        ++p;
        ++count;
    }
    return count;
}

void ConvertMinusSigns(QByteArray& t, int japaneseDecimal)
{
    int p = 0;
    bool afterDigit = false;  // the character before p is a digit
    while (p < t.size()) {
        const uint8_t c = uint8_t(t[p]);
        const bool digit = IsDigitAt(t, p);
        if (c == '-' && afterDigit && IsDigitAt(t, p + 1)) {
            // A half-width hyphen between digits of a vertical line would be a short tick
            // across the column: it becomes the full-width hyphen that kanji-numeral addresses
            // draw as ノ, or the full-width dash, which the vertical form turns along the column.
            t.insert(p + 1, ' ');
            putCode(t, p, japaneseDecimal ? 0x815D : 0x815C);
            p += 2;
            // The digit that follows sets this again, so both hyphens of 1-2-3 are converted.
            afterDigit = false;
            continue;
        }
        afterDigit = digit;
        if (isLeadByte(c) && p + 1 < t.size()) {
            if (codeAt(t, p) == 0x817C) {
                // The character before p was already passed, so p - 2 is tested as a possible
                // kana: after one, the sign is taken as a long-vowel mark whatever the numeral
                // option says.
                if (p >= 2 && isLeadByte(uint8_t(t[p - 2])) && isKana(codeAt(t, p - 2))) {
                    putCode(t, p, 0x815B);
                } else if (japaneseDecimal) {
                    putCode(t, p, 0x815D);
                } else {
                    t.replace(p, 2, "-");
                    ++p;
                    continue;
                }
            }
            p += 2;
        } else {
            ++p;
        }
    }
}

void ConvertCompanyForm(QByteArray& t, int form)
{
    static const QByteArray kabu = sjis(QStringLiteral("株式会社")),
                            yu = sjis(QStringLiteral("有限会社"));
    static const QByteArray kabuB = sjis(QStringLiteral("(株)")),
                            kabuW = sjis(QStringLiteral("（株）")),
                            kabuS = sjis(QStringLiteral("㈱"));
    static const QByteArray yuB = sjis(QStringLiteral("(有)")),
                            yuW = sjis(QStringLiteral("（有）")), yuS = sjis(QStringLiteral("㈲"));
    struct Rule
    {
        QByteArray from;
        QByteArray to;
    };
    std::vector<Rule> rules;
    switch (form) {
        case 0:
            rules = {{kabuB, kabu}, {kabuW, kabu}, {kabuS, kabu}, {yuB, yu}, {yuW, yu}, {yuS, yu}};
            break;
        case 1:
            rules = {{kabu, kabuB}, {kabuW, kabuB}, {kabuS, kabuB},
                     {yu, yuB},     {yuW, yuB},     {yuS, yuB}};
            break;
        case 2:
            rules = {{kabuB, kabuS}, {kabuW, kabuS}, {kabu, kabuS},
                     {yuB, yuS},     {yuW, yuS},     {yu, yuS}};
            break;
        default:
            return;
    }
    // Search words are matched on character boundaries only, so a trail byte never starts one.
    auto find = [&](const QByteArray& word) -> int {
        for (int p = 0; p < t.size();) {
            if (t.mid(p, word.size()) == word) return p;
            p += isLeadByte(uint8_t(t[p])) ? 2 : 1;
        }
        return -1;
    };
    // Each rule replaces one occurrence per pass, so passes repeat until none matches. This ends
    // only because no result contains a search word of the same form; a new rule must keep to
    // that.
    for (bool changed = true; changed;) {
        changed = false;
        for (const auto& r : rules) {
            const int at = find(r.from);
            if (at >= 0) {
                t.replace(at, r.from.size(), r.to);
                changed = true;
            }
        }
    }
}

void ConvertLayoutText(QByteArray& t, bool vertical, bool full)
{
    const auto& ctx = CLane2App::instance();
    if (full) {
        // Must come before the numerals are converted: IsDigitAt does not recognise kanji
        // numerals, so a hyphen between them would no longer be found.
        if (vertical) ConvertMinusSigns(t, ctx.JapaneseDecimal);
        if (ctx.CompanyConvert != 3) ConvertCompanyForm(t, ctx.CompanyConvert);
    }
    int p = 0;
    while (p < t.size()) {
        if (full && ctx.JapaneseDecimal) DigitToKanjiNumeral(t, p);
        // Read after the numeral step, which may have put a lead byte at p; such a character is
        // then skipped by the widening.
        const uint8_t c = uint8_t(t[p]);
        if (!isLeadByte(c) && vertical) {
            const uint16_t wide = fullWidthOf(c);
            if (wide) {
                bool merged = false;
                // The kana before a mark has already been widened by this same pass. Half-width B6
                // DE first becomes 834A DE, then the mark turns 834A into 834B and is removed.
                if (p >= 2 && isLeadByte(uint8_t(t[p - 2]))) {
                    const uint16_t prev = codeAt(t, p - 2);
                    if (c == 0xDE && inList(voicedList(), prev)) {
                        putCode(t, p - 2, nextCodePoint(prev, 1));
                        merged = true;
                    } else if (c == 0xDE && prev == 0x8345) {
                        putCode(t, p - 2, 0x8394);
                        merged = true;
                    } else if (c == 0xDF && inList(semiVoicedList(), prev)) {
                        putCode(t, p - 2, nextCodePoint(prev, 2));
                        merged = true;
                    }
                }
                if (merged) {
                    t.remove(p, 1);
                    // Back to the merged kana, so the common step of two below lands on the byte
                    // that followed the removed mark.
                    p -= 2;
                } else {
                    t.replace(p, 1, codeBytes(wide));
                }
            }
        }
        p += isLeadByte(uint8_t(t[p])) ? 2 : 1;
    }
    // Runs after the widening, which would make the digits full width again. With kanji numerals
    // on, no digits are left for it to find.
    if (full && vertical && ctx.Kumimoji) {
        p = 0;
        while (p < t.size()) {
            if (IsDigitAt(t, p)) {
                int q = p, n = 0;
                while (IsDigitAt(t, q)) {
                    q += isLeadByte(uint8_t(t[q])) ? 2 : 1;
                    ++n;
                }
                // Four full-width digits shrink from eight bytes to four and p moves by four; a
                // single digit or a run of five or more is skipped whole and keeps its width.
                if (n >= 2 && n <= 4)
                    p += NarrowDigitRun(t, p);
                else
                    p = q;
            } else {
                p += isLeadByte(uint8_t(t[p])) ? 2 : 1;
            }
        }
    }
}

int CountSmallKana(const QByteArray& t)
{
    // Second bytes of the counted characters, compared only after a first byte of 0x82.
    static const uint8_t trails[] = {0x9F, 0xA1, 0xA3, 0xA5, 0xA7, 0xC1, 0xE1, 0xE3, 0xE5};
    int n = 0;
    for (int i = 0; i < t.size(); ++i) {
        if (uint8_t(t[i]) == 0x82 && i + 1 < t.size()) {
            for (uint8_t tr : trails)
                if (uint8_t(t[i + 1]) == tr) ++n;
            ++i;
        }
    }
    return n;
}

// Turns CR LF endings into the bare LF that GetNextLine splits at.
QByteArray& RemoveCarriageReturns(QByteArray& t)
{
    t.replace("\r", "");
    return t;
}

QByteArray& FlattenLineBreaks(QByteArray& t)
{
    QByteArray out;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == '\r') {
            out.append(' ');
            // Skips the byte after the CR without looking at it, normally the LF of the pair. An
            // LF without a CR is copied as it stands.
            ++i;
        } else if (t[i] != '\t') {
            out.append(t[i]);
        }
    }
    while (out.endsWith(' ')) out.chop(1);
    t = out;
    return t;
}

// Commas inside quotes stay text and a doubled quote there gives one quote: "A,B","C ""D""",,
// becomes the lines A,B and C "D". An empty field in the middle remains a blank line.
QByteArray& CsvLineToFieldLines(QByteArray& t)
{
    QByteArray out;
    bool quoted = false;
    for (int i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (isLeadByte(uint8_t(c)) && i + 1 < t.size()) {
            out.append(t.mid(i, 2));
            ++i;
        } else if (c == '"') {
            if (quoted && i + 1 < t.size() && t[i + 1] == '"') {
                out.append('"');
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            out.append('\n');
        } else {
            out.append(c);
        }
    }
    // Empty fields at the end of the line would only add blank lines below the text.
    while (out.endsWith('\n')) out.chop(1);
    t = out;
    return t;
}

// Test pos after the call, not the line, to detect the end, as blank lines are also empty. For A,
// LF, LF, B the calls return A, an empty line and B with pos 2, 3 and 4, then an empty line with
// pos -1. A final LF adds no further line.
QByteArray GetNextLine(const QByteArray& text, int& pos)
{
    if (pos < 0 || pos >= text.size()) {
        pos = -1;
        return {};
    }
    const int lf = int(text.indexOf('\n', pos));
    QByteArray line;
    if (lf < 0) {
        line = text.mid(pos);
        pos = int(text.size());
    } else {
        line = text.mid(pos, lf - pos);
        pos = lf + 1;
    }
    return line;
}

}  // namespace postcardprint
