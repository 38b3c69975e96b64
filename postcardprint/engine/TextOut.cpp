/*
 * Measures and draws Shift-JIS text character by character with the font selected in a
 * DrawContext. FontSelection puts a LOGFONT there for its own lifetime; with no font selected,
 * measuring gives zeros and drawing returns 0. GetTextExtent and PostTextOut take the same path:
 * engineFor finds or builds the face at its size, characters splits the bytes, and shape gives
 * each glyph and advance, so both agree on lengths unless explicit advances are used. Engines and
 * shaped characters stay cached for the life of the process.
 */
#include "postcardprint/engine/TextOut.h"

#include <hb-ot.h>
#include <hb.h>

#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <mutex>

#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "postcardprint/engine/TextConvert.h"

namespace postcardprint {

namespace {

// One realised face at one size: the glyphs come from QRawFont, the shaping from HarfBuzz.
struct FaceEngine
{
    QRawFont raw;
    hb_face_t* face = nullptr;
    hb_font_t* font = nullptr;
    double size = 0;
    double ascent = 0;
    double descent = 0;

    struct Shaped
    {
        quint32 glyph = 0;
        double advance = 0;  // along the writing direction
        QPointF offset;      // from the pen position to the glyph's horizontal origin
        bool upright = false;
    };
    QHash<QPair<QByteArray, bool>, Shaped> cache;

    ~FaceEngine()
    {
        if (font) hb_font_destroy(font);
        if (face) hb_face_destroy(face);
    }

    // HarfBuzz asks for font tables here by tag, first letter in the high byte: 0x636D6170 is
    // "cmap". A null return stands for a table the font lacks.
    static hb_blob_t* table(hb_face_t*, hb_tag_t tag, void* user)
    {
        auto* self = static_cast<FaceEngine*>(user);
        const char name[4] = {char(tag >> 24), char(tag >> 16), char(tag >> 8), char(tag)};
        auto* bytes = new QByteArray(self->raw.fontTable(name));
        if (bytes->isEmpty()) {
            delete bytes;
            return nullptr;
        }
        return hb_blob_create(bytes->constData(), unsigned(bytes->size()), HB_MEMORY_MODE_READONLY,
                              bytes, [](void* p) { delete static_cast<QByteArray*>(p); });
    }

    // Shapes a character on its own, so neighbours never affect each other through kerning or
    // ligatures, and keeps only the first glyph.
    Shaped shape(const QByteArray& sjisChar, bool vertical)
    {
        const auto key = qMakePair(sjisChar, vertical);
        auto it = cache.find(key);
        if (it != cache.end()) return *it;
        Shaped out;
        const QString text = platform::text::fromCp932(sjisChar);
        // Two bytes in code page 932 mean a full-width character; a half-width kana is one byte
        // and so is never upright.
        const bool upright = vertical && sjisChar.size() == 2;
        out.upright = upright;
        hb_buffer_t* buffer = hb_buffer_create();
        hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t*>(text.utf16()),
                            int(text.size()), 0, int(text.size()));
        hb_buffer_set_direction(buffer, upright ? HB_DIRECTION_TTB : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer, HB_SCRIPT_HAN);
        hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
        const hb_feature_t features[] = {{HB_TAG('v', 'e', 'r', 't'), 1, 0, unsigned(-1)},
                                         {HB_TAG('v', 'r', 't', '2'), 1, 0, unsigned(-1)}};
        hb_shape(font, buffer, upright ? features : nullptr, upright ? 2 : 0);
        unsigned count = 0;
        hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
        hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
        if (count > 0) {
            // After shaping, codepoint holds a glyph index and no longer a Unicode value.
            out.glyph = info[0].codepoint;
            if (upright) {
                out.advance = -pos[0].y_advance / 64.0;
                // The glyph (its vertical form after vert/vrt2) stands in the em box of its cell:
                // centred across the column, its baseline at the em box's ascent.
                const double em =
                    ascent + descent > 0 ? size * ascent / (ascent + descent) : size * 0.88;
                // Dividing by 128 converts from 64ths and halves at once: a glyph 2560 wide gives
                // -20. With size 40, ascent 44 and descent 11, em is 40 * 44 / 55 = 32.
                out.offset =
                    QPointF(-hb_font_get_glyph_h_advance(font, info[0].codepoint) / 128.0, em);
            } else {
                out.advance = pos[0].x_advance / 64.0;
            }
        }
        // A character without a usable advance still moves the pen: at size 40 by 40 for two
        // bytes, by 20 for one.
        if (out.advance <= 0) out.advance = upright || sjisChar.size() == 2 ? size : size / 2;
        hb_buffer_destroy(buffer);
        cache.insert(key, out);
        return out;
    }
};

struct EngineKey
{
    QString family;
    int size100;
    bool bold;
    bool operator==(const EngineKey& o) const = default;
};
size_t qHash(const EngineKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.family, k.size100, k.bold);
}

// The returned reference stays valid: engines are never removed, and a growing hash moves the
// shared pointers, not the engines.
FaceEngine& engineFor(const LOGFONT& lf, double size)
{
    static QHash<EngineKey, std::shared_ptr<FaceEngine>> engines;
    QByteArray face = lf.faceName();
    if (face.startsWith('@')) face = face.mid(1);
    const QString family = platform::ui::substituteFontFamily(platform::text::fromCp932(face));
    const EngineKey key{family, int(size * 100), lf.lfWeight >= 700};
    auto it = engines.find(key);
    if (it != engines.end()) return **it;
    auto engine = std::make_shared<FaceEngine>();
    QFont qf(family);
    qf.setPixelSize(std::max(1, int(size + 0.5)));
    qf.setBold(lf.lfWeight >= 700);
    engine->raw = QRawFont::fromFont(qf, QFontDatabase::Any);
    engine->raw.setPixelSize(size);
    engine->size = size;
    engine->ascent = engine->raw.ascent();
    engine->descent = engine->raw.descent();
    // HarfBuzz keeps this pointer and calls table() later, so raw must be filled first and the
    // engine must not move.
    engine->face = hb_face_create_for_tables(&FaceEngine::table, engine.get(), nullptr);
    hb_face_set_upem(engine->face, unsigned(std::max(1.0, engine->raw.unitsPerEm())));
    engine->font = hb_font_create(engine->face);
    hb_ot_font_set_funcs(engine->font);
    // Makes every HarfBuzz position a 64th of a unit: size 40 gives 2560 to the em. shape()
    // divides by the same 64.
    const int scale = int(size * 64);
    hb_font_set_scale(engine->font, scale, scale);
    engines.insert(key, engine);
    return *engine;
}

// The sign of the height is ignored, and a height of 0 becomes 1, which keeps widthScale from
// dividing by zero.
double fontSize(const LOGFONT& lf) { return std::max(1, std::abs(lf.lfHeight)); }
bool isVerticalFont(const LOGFONT& lf) { return lf.lfEscapement == 2700; }
// Only the at-sign face of a font has the upright forms of vertical writing: a text in a plain
// face with its baseline turned down the page lies on its side, every character of it.
bool hasUprightForms(const LOGFONT& lf) { return lf.faceName().startsWith('@'); }

// Horizontal squeeze of a font given a width: width is the average half-width character.
double widthScale(const LOGFONT& lf)
{
    // With height -40 and width 15 this is 15 / 20 = 0.75; a width of 0 leaves the font
    // unsqueezed.
    return lf.lfWidth > 0 ? double(lf.lfWidth) / (fontSize(lf) / 2.0) : 1.0;
}

QList<QByteArray> characters(const QByteArray& text, int length)
{
    QList<QByteArray> out;
    for (int i = 0; i < length && i < text.size();) {
        // A lead byte at the very end of the text stands alone as one byte.
        const int n = (isLeadByte(uint8_t(text[i])) && i + 1 < text.size()) ? 2 : 1;
        out << text.mid(i, n);
        i += n;
    }
    return out;
}

}  // namespace

// The old font is copied before the body overwrites it. Nested selections on one context must end
// in reverse order, or the wrong font is left selected.
FontSelection::FontSelection(DrawContext& dc, const LOGFONT& font)
    : m_dc(dc), m_previous(dc.text().font), m_hadPrevious(dc.text().hasFont)
{
    dc.text().font = font;
    dc.text().hasFont = true;
}

FontSelection::~FontSelection()
{
    m_dc.text().font = m_previous;
    m_dc.text().hasFont = m_hadPrevious;
}

const LOGFONT* selectedFont(const DrawContext& dc)
{
    return dc.text().hasFont ? &dc.text().font : nullptr;
}

void SetLogFontDirection(LOGFONT& font, bool vertical)
{
    font.lfWidth = 0;
    if (vertical) {
        font.lfEscapement = font.lfOrientation = 2700;
        const QByteArray face = font.faceName();
        if (font.lfCharSet == SHIFTJIS_CHARSET && !face.startsWith('@'))
            font.setFaceName("@" + face);
    } else {
        font.lfEscapement = font.lfOrientation = 0;
    }
}

int CountControlChars(const QByteArray& text)
{
    int n = 0;
    // Looking at single bytes is enough: a trail byte in code page 932 is 0x40 or higher and can't
    // be mistaken for these.
    for (char c : text)
        if (c == '\r' || c == '\n' || c == '\t') ++n;
    return n;
}

QSize GetTextExtent(DrawContext& dc, const QByteArray& text)
{
    const LOGFONT* lf = selectedFont(dc);
    if (!lf) return QSize(0, 0);
    const double size = fontSize(*lf);
    FaceEngine& e = engineFor(*lf, size);
    const bool vertical = isVerticalFont(*lf);
    const double scale = widthScale(*lf);
    double advance = 0;
    for (const QByteArray& c : characters(text, int(text.size()))) {
        const auto s = e.shape(c, vertical && hasUprightForms(*lf));
        // The width squeeze applies to horizontal and turned characters, not to upright ones;
        // PostTextOut moves its pen by the same rule.
        advance += s.upright ? s.advance : s.advance * scale;
    }
    return QSize(int(advance + 0.5), int(size));
}

TextMetrics GetTextMetrics(DrawContext& dc)
{
    TextMetrics m;
    const LOGFONT* lf = selectedFont(dc);
    if (!lf) return m;
    const double size = fontSize(*lf);
    FaceEngine& e = engineFor(*lf, size);
    m.tmHeight = int(size);
    m.tmAscent = int(e.ascent + 0.5);
    m.tmMaxCharWidth = int(size * std::max(1.0, widthScale(*lf) / 2.0) + 0.5);
    return m;
}

int GetTextLength(DrawContext& dc, const QByteArray& text)
{
    const QSize logical = GetTextExtent(dc, text);
    return dc.LPtoDPSize(logical).width();
}

int DeviceToLogicalLength(DrawContext& dc, bool vertical, int n)
{
    const QSize s = dc.DPtoLPSize(QSize(n, n));
    return vertical ? s.height() : s.width();
}

// The unnamed flag has no effect; the direction comes from the font's escapement.
int PostTextOut(DrawContext& dc, bool, int x, int y, int options, const QRect& clip,
                const QByteArray& text, int length, const int* advances)
{
    const LOGFONT* lf = selectedFont(dc);
    if (!lf) return 0;
    length = std::min<int>(length, int(text.size()));
    // In the print preview a text that begins with a blank is set on a grid of blank widths,
    // two for a double-byte character, as the printer sets such texts.
    std::vector<int> pitch;
    if (length > 1 && text[0] == ' ' && !advances && dc.isPreview()) {
        // With a blank 10 wide, a blank and a double-byte character take 10 and 20. The array
        // covers the whole text because characters() may take a trail byte past length.
        pitch.assign(size_t(text.size()), GetTextExtent(dc, " ").width());
        advances = pitch.data();
    }
    // Logged before the painter is looked at, so runs are recorded even without one; the preview
    // pitches are included.
    if (auto* log = dc.textLog()) {
        TextRunRecord r;
        r.x = x;
        r.y = y;
        r.options = options;
        r.clip = clip;
        r.text = text.left(std::max(0, length));
        if (advances) r.advances.assign(advances, advances + std::max(0, length));
        r.font = *lf;
        log->push_back(r);
    }
    QPainter* p = dc.painter();
    if (!p) return 0;
    if (length <= 0) return 1;
    const double size = fontSize(*lf);
    FaceEngine& e = engineFor(*lf, size);
    const bool vertical = isVerticalFont(*lf);
    const double scale = widthScale(*lf);
    p->save();
    if (options & ETO_CLIPPED) p->setClipRect(clip, Qt::IntersectClip);
    p->setPen(dc.deviceColour(dc.text().textColour));
    double pen = 0;
    int byte = 0;
    for (const QByteArray& c : characters(text, length)) {
        const auto s = e.shape(c, vertical && hasUprightForms(*lf));
        QGlyphRun run;
        run.setRawFont(e.raw);
        run.setGlyphIndexes({s.glyph});
        if (vertical && s.upright) {
            // Upright in the column [x - size, x]: the vertical origin at the column's centre.
            run.setPositions({QPointF(0, 0)});
            // Size 40 at x 100 with a glyph 40 wide: 100 - 20 - 20 = 60, so it fills the column
            // from 60 to 100.
            p->drawGlyphRun(QPointF(x - size / 2.0 + s.offset.x(), y + pen + s.offset.y()), run);
        } else if (vertical) {
            // A half-width character turned a quarter to the right, its top at the column's right
            // edge.
            p->save();
            p->translate(x, y + pen);
            // After the turn x runs down the page and y to the left, so the baseline lies ascent
            // to the left of the column's right edge and the squeeze acts along the column.
            p->rotate(90);
            p->scale(scale, 1);
            run.setPositions({QPointF(0, 0)});
            p->drawGlyphRun(QPointF(0, e.ascent), run);
            p->restore();
        } else {
            p->save();
            // Moving comes before scaling, so the pen, whose own advances already include the
            // squeeze, isn't squeezed again.
            p->translate(x + pen, y);
            p->scale(scale, 1);
            run.setPositions({QPointF(0, 0)});
            p->drawGlyphRun(QPointF(0, e.ascent), run);
            p->restore();
        }
        if (advances) {
            // A double-byte character uses the entries of both its bytes: {12, 0} and {6, 6} move
            // the pen alike.
            for (int i = 0; i < c.size(); ++i) pen += advances[byte + i];
        } else {
            pen += s.upright ? s.advance : s.advance * scale;
        }
        byte += int(c.size());
    }
    p->restore();
    return 1;
}

}  // namespace postcardprint
