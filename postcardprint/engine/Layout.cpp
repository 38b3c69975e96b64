/*
 * Fits address, name, joint-name and postal-code text into rectangular frames, in vertical or
 * horizontal writing, and breaks text into lines of limited length. The automatic routines switch
 * the context to device units through DeviceUnits, derive a character size from the frame's two
 * sides, and then place the text, with names spread by an advance for each byte. Text is counted
 * in Shift-JIS bytes, half a cell each, so it has to be converted or widened before it is counted.
 * Anything given in logical units must be converted before that switch. Vertical columns run from
 * the frame's right edge to the left.
 */
#include "postcardprint/engine/Layout.h"

#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/document/CBaseDocument.h"
#include "postcardprint/engine/TextConvert.h"
#include "postcardprint/engine/TextOut.h"

namespace postcardprint {

namespace {

// Sample character whose measured length in the selected font serves as the width w of one full
// cell in the spacing code. It is encoded on first use and then kept.
const QByteArray& kuni()
{
    static const QByteArray b = sjis(QStringLiteral("国"));
    return b;
}

const QByteArray& hyphen()
{
    static const QByteArray b = sjis(QStringLiteral("‐"));
    return b;
}
const QByteArray& noMark()
{
    static const QByteArray b = sjis(QStringLiteral("ノ"));
    return b;
}

// Cuts a Shift-JIS text at each whole occurrence of a double-byte character.
QList<QByteArray> splitOnCharacter(const QByteArray& text, const QByteArray& ch)
{
    // There is always one part more than there are hits, and two hits side by side give an empty
    // part between them. The caller relies on this to know where a mark belongs.
    QList<QByteArray> out;
    QByteArray part;
    for (int i = 0; i < text.size();) {
        // Stepping by whole characters keeps a trail byte from being taken for the start of a
        // character. A lead byte at the very end counts as a single byte.
        const int n = isLeadByte(uint8_t(text[i])) && i + 1 < text.size() ? 2 : 1;
        const QByteArray c = text.mid(i, n);
        if (c == ch) {
            out << part;
            part.clear();
        } else {
            part += c;
        }
        i += n;
    }
    out << part;
    return out;
}

int charCount(const QByteArray& t)
{
    int n = 0;
    // A double-byte character counts once, so four kanji in eight bytes give 4.
    for (int i = 0; i < t.size(); i += isLeadByte(uint8_t(t[i])) ? 2 : 1) ++n;
    return n;
}

// The remaining length from the start point to the frame's far end.
int remainingLength(bool vertical, int x, int y, const QRect& frame)
{
    // With a frame 500 long and a start point 40 inside it, 460 remains.
    return FrameLength(vertical, frame) - (vertical ? y - frame.top() : x - frame.left());
}

// Takes the table by value because it is lengthened here to one entry for each byte of text. An
// empty table means natural spacing.
void drawWithTable(DrawContext& dc, bool vertical, int x, int y, int options, const QRect& frame,
                   const QByteArray& text, std::vector<int> table)
{
    if (table.empty()) {
        PostTextOut(dc, vertical, x, y, options, frame, text, int(text.size()), nullptr);
        return;
    }
    // Bytes past the table keep its last step.
    while (table.size() < size_t(text.size())) table.push_back(table.back());
    PostTextOut(dc, vertical, x, y, options, frame, text, int(text.size()), table.data());
}

// The context switched to device units for the duration of an engine; the frame converted first.
struct DeviceUnits
{
    DrawContext& dc;
    QRect frame;
    int vpY, wnY;
    DeviceUnits(DrawContext& d, const PRect& f) : dc(d)
    {
        // Must run before setDeviceUnits below, because the conversion depends on the mapping that
        // is still in force here.
        frame = dc.LPtoDP(f.toQRect());
        vpY = dc.mapping().viewportExt.height();
        wnY = dc.mapping().windowExt.height();
        dc.save();
        dc.setDeviceUnits();
    }
    // Objects declared after this one, such as a FontSelection, are destroyed first, so the font
    // selection ends before the context is restored.
    ~DeviceUnits() { dc.restore(); }
    int heightToDevice(int logical) const
    {
        return int((long long)logical * vpY / (wnY ? wnY : 1));
    }
};

}  // namespace

// ---- spacing -------------------------------------------------------------------------------

std::vector<int> SpreadAdvances(int n, int L, int w, bool withRemainder)
{
    std::vector<int> table;
    // Two bytes or fewer are a single double-byte character at most. There is nothing to spread
    // and the divisor would be zero or negative.
    if (n - 2 <= 0) return table;
    // The last character keeps its own width w, and the n - 2 bytes before it share the rest. With
    // n = 8, L = 400 and w = 40 each byte advances 60, so the fourth character starts at 360 and
    // ends at 400.
    const int step = (L - w) / (n - 2);
    const int rem = (L - w) % (n - 2);
    // The table stops at 64 entries; drawWithTable repeats the last one for longer text.
    const int entries = std::min(n + 1, 64);
    // The remainder goes out one unit at a time to the first bytes, so the text reaches the far
    // end exactly. L = 405 in the example above leaves 5, and the first five bytes advance 61.
    for (int i = 0; i < entries; ++i) table.push_back(step + (withRemainder && i < rem ? 1 : 0));
    return table;
}

void DrawJustified(DrawContext& dc, bool vertical, int x, int y, int options, const QRect& frame,
                   const QByteArray& text)
{
    // Measured from the start point and not from the frame's edge, so a caller may move x or y
    // forward and still end flush with the frame.
    const int L = remainingLength(vertical, x, y, frame);
    const int w = GetTextLength(dc, kuni());
    auto table = SpreadAdvances(int(text.size()), L, w);
    // Converted only after the division, so that L, w and the remainder are all shared out in the
    // unit they were measured in.
    for (int& v : table) v = DeviceToLogicalLength(dc, vertical, v);
    drawWithTable(dc, vertical, x, y, options, frame, text, table);
}

// Spreads text as if it were cells bytes long. A shorter text therefore gets the same step as the
// longest one beside it, and leaves the end of its frame open instead of stretching to it.
void DrawSpreadOver(DrawContext& dc, bool vertical, int x, int y, int options, const QRect& frame,
                    const QByteArray& text, int cells)
{
    if (cells == 0) {
        PostTextOut(dc, vertical, x, y, options, frame, text, int(text.size()), nullptr);
        return;
    }
    const int w = GetTextLength(dc, kuni());
    // Uses the whole frame length, not what remains after x or y, so callers start at the frame's
    // near edge.
    auto table = SpreadAdvances(cells, FrameLength(vertical, frame), w);
    for (int& v : table) v = DeviceToLogicalLength(dc, vertical, v);
    drawWithTable(dc, vertical, x, y, options, frame, text, table);
}

// Centres text in its frame when centre is set, drawing small kana closer to their neighbours.
// With centre zero only a single character is centred, and longer text is justified from the start
// point.
void DrawJustifiedKana(DrawContext& dc, bool vertical, int x, int y, int options,
                       const QRect& frame0, const QByteArray& text, int centre)
{
    if (text.isEmpty()) return;
    const int n = int(text.size());
    const int c = charCount(text);
    const int L = FrameLength(vertical, frame0);
    const int w = GetTextLength(dc, kuni());
    const int T = GetTextLength(dc, text);
    const int s = centre ? CountSmallKana(text) : 0;
    // Each small kana shortens the drawn text by about half a cell, so s * w / 2 is added to the
    // free room before it is halved. With L = 200, T = 120, w = 40 and one small kana the offset
    // is (80 + 20) / 2 = 50.
    const int offset = centre ? ((L - T) + s * w / 2) / 2 : (c == 1 ? (L - T) / 2 : 0);
    QRect frame = frame0;
    if (vertical) {
        y += offset;
        // Both ends move in by the same offset, so the start point stays on the frame's near edge
        // and remainingLength sees only the trimmed room.
        frame.setTop(frame.top() + offset);
        frame.setBottom(frame.bottom() - offset);
    } else {
        x += offset;
        frame.setLeft(frame.left() + offset);
        frame.setRight(frame.right() - offset);
    }
    int L2 = remainingLength(vertical, x, y, frame);
    // Starts from full cells for all characters; the tightening below then takes the small kana's
    // share away. Without this the trimmed frame would already be short and the text would be
    // squeezed twice.
    if (s > 0) L2 = (n / 2) * w;
    auto table = SpreadAdvances(n, L2, w);
    if (centre && !table.empty()) {
        // The first entry may carry one unit of the remainder. Taking it off gives the plain step
        // on which the tightening is based.
        const int step = table[0] - (table.size() > 1 && table[0] != table.back() ? 1 : 0);
        // A quarter of a byte step is taken from four bytes, two before the small kana and its own
        // two. With w = 40 the step is 20 and q is 5, so one small kana saves 20, the half cell
        // counted in the offset.
        const int q = step / 4;
        // Two bytes have to be present in both the text and the table, which is capped at 64
        // entries, because the body touches entries i and i + 1.
        for (int i = 0; i + 1 < n && i + 1 < int(table.size()); ++i) {
            if (uint8_t(text[i]) == 0x82) {
                const uint8_t tr = uint8_t(text[i + 1]);
                const bool small = tr == 0x9F || tr == 0xA1 || tr == 0xA3 || tr == 0xA5 ||
                                   tr == 0xA7 || tr == 0xC1 || tr == 0xE1 || tr == 0xE3 ||
                                   tr == 0xE5;
                if (small) {
                    // A small kana at the very start has no character before it to pull closer, so
                    // only its own two entries shrink.
                    if (i > 1) {
                        table[size_t(i - 2)] -= q;
                        table[size_t(i - 1)] -= q;
                    }
                    table[size_t(i)] -= q;
                    table[size_t(i + 1)] = table[size_t(i + 1)] - q;
                }
                // Skips the trail byte so the next turn begins on a character. The branch below
                // does the same for other double-byte characters.
                ++i;
            } else if (isLeadByte(uint8_t(text[i]))) {
                ++i;
            }
        }
    }
    for (int& v : table) v = DeviceToLogicalLength(dc, vertical, v);
    drawWithTable(dc, vertical, x, y, options, frame, text, table);
}

// Spreads the name over the room left by the honorific and sets the honorific flush with the
// frame's far end. Without an honorific the name itself runs to the end.
void DrawWithHonorific(DrawContext& dc, bool vertical, int x, int y, int options,
                       const QRect& frame, const QByteArray& name, const QByteArray& honorific)
{
    const int L = remainingLength(vertical, x, y, frame);
    const int n = int(name.size());
    if (!honorific.isEmpty() && n > 0) {
        const int h = GetTextLength(dc, honorific);
        // Divides by all n bytes, not n - 2, so the last character also keeps its trailing space
        // before the honorific. With L = 500, h = 100 and n = 8 each byte advances 50 and the name
        // takes up 400.
        std::vector<int> table(size_t(std::min(n + 1, 64)),
                               DeviceToLogicalLength(dc, vertical, (L - h) / n));
        // The honorific that follows is placed from the frame's far end and not from where the
        // name stopped, so rounding in the name's step cannot shift it.
        drawWithTable(dc, vertical, x, y, options, frame, name, table);
        if (vertical)
            PostTextOut(dc, vertical, x, frame.top() + FrameLength(true, frame) - h, options, frame,
                        honorific, int(honorific.size()), nullptr);
        else
            PostTextOut(dc, vertical, frame.left() + FrameLength(false, frame) - h, y, options,
                        frame, honorific, int(honorific.size()), nullptr);
        return;
    }
    const int w = GetTextLength(dc, kuni());
    // Here the remainder is dropped, so all steps are equal and the text may end a few units short
    // of the frame.
    auto table = SpreadAdvances(n, L, w, false);
    for (int& v : table) v = DeviceToLogicalLength(dc, vertical, v);
    drawWithTable(dc, vertical, x, y, options, frame, name, table);
}

// ---- automatic sizes -------------------------------------------------------------------------

int CellSize(int along, int across, int n, int k, bool* clipped)
{
    // Length needed along the line in hundredths of a cell: half a cell for each byte and half a
    // cell to spare. Eight bytes give 450.
    const int cells100 = (n + 1) * 100 / 2;
    int size;
    // Compares the size that k rows allow across with the size the text allows along, and takes
    // the tighter one. For along = 400, across = 100, n = 8 and k = 1 the length decides and the
    // result is 88 after rounding to even.
    if (cells100 > 0 && double(across) / (k * 100.0) > double(along) / cells100)
        size = MulDiv(100, along, cells100);
    else
        size = MulDiv(100, across, k * 100);
    if (size % 2) --size;
    bool clip = false;
    // A size of 1 has already become 0 in the step above, so it too ends here. The result is never
    // below 2, and the flag tells the caller that the text may not fit.
    if (size < 1) {
        size = 2;
        clip = true;
    }
    // Callers that do not need the flag may pass null.
    if (clipped) *clipped = clip;
    return size;
}

// ---- address blocks --------------------------------------------------------------------------

void LayoutAddressBlock(DrawContext& dc, CBaseDocument* document, const QByteArray& L1,
                        const QByteArray& L2, const QByteArray& L3, const QByteArray& P4,
                        const QByteArray& P5, const PRect& frame, const LOGFONT& font,
                        bool vertical)
{
    // P4 and P5 only influence which lines are taken; their own text is not added to the block.
    QByteArray text = L1;
    if (!P4.isEmpty() || !P5.isEmpty())
        text += "\n" + L2 + "\n" + L3;
    else if (!L3.isEmpty())
        text += "\n" + L2;
    while (text.endsWith('\n')) text.chop(1);
    // Trailing line breaks are gone by now, because DrawAutoBlock gives each line its share of the
    // frame and empty last lines would make the characters smaller.
    DrawAutoBlock(dc, document, text, frame, font, vertical);
}

// Draws one column of an address piece by piece. cellRight and cellWidth describe the whole slot
// of the column including its spacing, while runX is the right edge of upright text at the normal
// size.
void DrawVerticalAddressLine(DrawContext& dc, const LOGFONT& lineFont, const QByteArray& line,
                             int cellRight, int cellWidth, int runX, int y, int options,
                             const QRect& clip, bool groupDigits)
{
    const auto& ctx = CLane2App::instance();
    const int s = lineFont.lfHeight;
    FontSelection sel(dc, lineFont);
    // u is the offset down the column and grows past every run.
    int u = 0;
    // Draws a run downwards from u and moves u past it. With JapaneseDecimal set, each hyphen in
    // the run is replaced by a small bold mark.
    const auto drawUpright = [&](const QByteArray& run) {
        if (!ctx.JapaneseDecimal || !run.contains(hyphen())) {
            PostTextOut(dc, true, runX, y + u, options, clip, run, int(run.size()), nullptr);
            u += GetTextLength(dc, run);
            return;
        }
        LOGFONT half = lineFont;
        half.lfHeight = MulDiv(lineFont.lfHeight, 50, 100);
        half.lfWeight = 700;
        // The mark belongs between two parts, so it is drawn after every part but the last. Empty
        // parts draw nothing, which still gives one mark for each hyphen at the ends or side by
        // side.
        const QList<QByteArray> parts = splitOnCharacter(run, hyphen());
        for (int i = 0; i < parts.size(); ++i) {
            if (!parts[i].isEmpty()) {
                PostTextOut(dc, true, runX, y + u, options, clip, parts[i], int(parts[i].size()),
                            nullptr);
                u += GetTextLength(dc, parts[i]);
            }
            if (i + 1 < parts.size()) {
                // Lives only in this block, so the next part is measured and drawn in the line
                // font again.
                FontSelection hs(dc, half);
                const int h = half.lfHeight;
                // Vertical text is positioned by its right edge, so half of the free width is
                // taken off cellRight. A slot of 60 and a mark of 20 put that edge 20 inside.
                PostTextOut(dc, true, cellRight - (cellWidth - h) / 2, y + u, options, clip,
                            noMark(), int(noMark().size()), nullptr);
                u += GetTextExtent(dc, noMark()).height();
            }
        }
    };
    if (!groupDigits) {
        drawUpright(line);
        return;
    }
    // Cuts the line into alternating runs of ASCII digits and everything else. Each turn takes at
    // least one character, so the loop moves on.
    for (int i = 0; i < line.size();) {
        int j = i;
        const bool digits = line[i] >= '0' && line[i] <= '9';
        while (j < line.size() && ((line[j] >= '0' && line[j] <= '9') == digits))
            j += (!digits && isLeadByte(uint8_t(line[j]))) ? 2 : 1;
        const QByteArray run = line.mid(i, j - i);
        if (digits) {
            // The digits stand side by side across the column, each a share of its width.
            LOGFONT h = lineFont;
            // The digit group is written horizontally, so the rotation of the column font has to
            // be cleared.
            h.lfEscapement = h.lfOrientation = 0;
            // A size of 40 shared by three digits gives each a width of 13, so the group stays
            // about one cell wide however many digits it has.
            h.lfWidth = s / int(run.size());
            FontSelection hs(dc, h);
            const int W = GetTextLength(dc, run);
            // Horizontal text is positioned by its left edge, so the start is the slot's left side
            // plus half of the width the group leaves free.
            PostTextOut(dc, false, cellRight - cellWidth + (cellWidth - W) / 2, y + u, options,
                        clip, run, int(run.size()), nullptr);
            // The group takes up one text height of the column, regardless of the number of digits
            // in it.
            u += GetTextExtent(dc, "1").height();
        } else {
            // With grouped digits a hyphen stays a hyphen: the small ノ belongs to kanji-numeral
            // lines without grouping.
            PostTextOut(dc, true, runX, y + u, options, clip, run, int(run.size()), nullptr);
            u += GetTextLength(dc, run);
        }
        i = j;
    }
}

// Fits several lines into the frame with the first line at 80 and the others at 70 parts of a
// common scale, each line starting half a first-line cell further along than the one before. Lines
// that begin with a tab are pushed towards the far end.
void DrawAutoBlock(DrawContext& dc, CBaseDocument* document, QByteArray text, const PRect& frame,
                   const LOGFONT& fieldFont, bool vertical)
{
    const auto& ctx = CLane2App::instance();
    RemoveCarriageReturns(text);
    ConvertLayoutText(text, vertical, true);
    // Checked after conversion, since that decides what is left to draw. Text made only of control
    // characters draws nothing.
    if (text.isEmpty() || CountControlChars(text) == text.size()) return;
    const QSize paper = document ? document->GetPaperSize() : QSize(1000, 1480);
    // Caps the character size at a fifth of the paper's shorter side, so short text in a large
    // frame does not become huge. The default paper of 1000 by 1480 gives 200.
    const int capLogical = std::min(paper.width(), paper.height()) / 5;
    // Converted before DeviceUnits is created, while the logical mapping is still active.
    const int M = dc.LPtoDPSize(QSize(capLogical, capLogical)).height();
    DeviceUnits du(dc, frame);
    const QRect f = du.frame;
    const int across = vertical ? f.width() : f.height();
    const int along = vertical ? f.height() : f.width();
    QList<QByteArray> lines;
    for (int pos = 0; pos >= 0;) {
        const QByteArray line = GetNextLine(text, pos);
        // A negative position after the call means that there was no further line, so its result
        // is not kept.
        if (pos >= 0) lines << line;
    }
    const int q = int(lines.size());
    if (q == 0) return;
    int B = 0, F1 = 0;
    for (int k = 0; k < q; ++k) {
        const int len = int(lines[k].size());
        if (k == 0) {
            // Half a cell for each byte at 80 parts: 20 bytes need 800.
            B = F1 = len * 80 / 2;
        } else {
            // The second term is the stepped start of line k, half of 80 for each earlier line. It
            // must match the shift applied at the end of the drawing loop.
            const int m = len * 70 / 2 + k * 80 / 2;
            if (m > B)
                B = m;
            else if (lines[k].startsWith('\t') && m < F1 + 70)
                B = std::max(B, F1 + 70);
        }
    }
    if (B <= 0) B = 1;
    // Room needed across on the same scale, without gaps: two lines need 150.
    const int A = q > 1 ? 80 + (q - 1) * 70 : 80;
    int sizes[4];
    const int ratios[4] = {80, 70, 100, 68};
    // The side that allows the smaller scale decides. For across = 300, along = 874, A = 150 and B
    // = 870 the length decides, and the sizes come to 80 and 70.
    const bool alongLimits = double(across) / A > double(along) / B;
    for (int i = 0; i < 4; ++i)
        sizes[i] = alongLimits ? MulDiv(ratios[i], along - 4, B) : MulDiv(ratios[i], across, A);
    // sizes[2] is the full 100-part size and is what the cap is compared with. When it is too
    // large all four are derived anew from M, which keeps their proportions.
    if (M < sizes[2]) {
        sizes[0] = MulDiv(M, 80, 100);
        sizes[1] = MulDiv(M, 70, 100);
        sizes[2] = M;
        sizes[3] = MulDiv(M, 68, 100);
    }
    LOGFONT font = fieldFont;
    SetLogFontDirection(font, vertical);
    int options = 0;
    for (int& s : sizes) {
        // Bold text is set five percent smaller.
        if (fieldFont.lfWeight == 700) s = s * 95 / 100;
        if (s % 2) --s;
        // A single size that falls under 2 turns clipping on for the whole block.
        if (s < 2) {
            s = 2;
            options = ETO_CLIPPED;
        }
    }
    const int s80 = sizes[0], s70 = sizes[1];
    // The room left across is divided into one gap for each line. In the example above, (300 - 80
    // - 70) / 2 gives 75.
    const int gap = (across - s80 - (q - 1) * s70) / q;
    // Half a gap goes before each line, so the block stands in the middle of the frame. It is
    // negative in vertical writing because columns advance to the left.
    const int c = vertical ? -gap / 2 : 0;
    const int a = vertical ? 0 : gap / 2;
    int x = vertical ? f.left() + f.width() : f.left();
    int y = f.top();
    int firstLength = 0;
    for (int k = 0; k < q; ++k) {
        const int s = k == 0 ? s80 : s70;
        LOGFONT lf = font;
        lf.lfHeight = s;
        // Selected before the measuring below, which depends on the size of this line.
        FontSelection sel(dc, lf);
        QByteArray line = lines[k];
        int t = 0;
        // Computed from the byte count and not measured, in the same way as the fitting above.
        if (k == 0) firstLength = MulDiv(int(line.size()), s80, 2);
        if (k >= 1 && line.startsWith('\t')) {
            line.remove(0, 1);
            line.replace('\t', ' ');
            const int w = GetTextLength(dc, line);
            const int o = vertical ? y - f.top() : x - f.left();
            // Moves a tabbed line so that it ends one following-line cell beyond the first line.
            // With firstLength 800, s70 70, w 630 and o 40 the shift is 200, and the line ends at
            // 870.
            if (o + w < firstLength + s70) {
                t = firstLength + s70 - w - o;
                // Holds the shift back when it and the line together would exceed the frame's
                // length.
                if (t + w > along) t = along - w;
            }
        }
        line.replace('\t', ' ');
        // The piecewise routine is needed only where digits are grouped or a hyphen is replaced;
        // other vertical lines go out in one call.
        if (vertical && !line.isEmpty() &&
            (ctx.Kumimoji || (ctx.JapaneseDecimal && line.contains(hyphen()))))
            DrawVerticalAddressLine(dc, lf, line, x, gap + s, x + c, y + a + t, options, f,
                                    ctx.Kumimoji != 0);
        else if (vertical)
            PostTextOut(dc, true, x + c, y + a + t, options, f, line, int(line.size()), nullptr);
        else
            PostTextOut(dc, false, x + c + t, y + a, options, f, line, int(line.size()), nullptr);
        if (vertical) {
            x -= s + gap;
            // Half a first-line cell, the same indent that was reserved when the sizes were
            // fitted.
            y += MulDiv(s80, 50, 100);
        } else {
            y += s + gap;
            x += MulDiv(s80, 50, 100);
        }
    }
}

// ---- name block ------------------------------------------------------------------------------

void DrawAutoName(DrawContext& dc, const QByteArray& company, const QByteArray& department,
                  const QByteArray& name, const QByteArray& title0, const QByteArray& honorific0,
                  const PRect& frame, const LOGFONT& fieldFont, bool vertical)
{
    const auto& ctx = CLane2App::instance();
    QByteArray main, title;
    // Records which text became the main one: 0 name, 1 title, 2 department, 3 company. It later
    // selects the conversion and the default honorific.
    int kind;
    if (!name.isEmpty())
        main = name, title = title0, kind = 0;
    else if (!title0.isEmpty())
        main = title0, kind = 1;
    else if (!department.isEmpty())
        main = department, FlattenLineBreaks(main), kind = 2;
    else if (!company.isEmpty())
        main = company, kind = 3;
    else
        return;
    ConvertLayoutText(main, vertical, kind >= 2);
    WidenForVertical(title, vertical);
    QByteArray honorific = honorific0;
    // Only this marker text is replaced by a default; any other honorific, including an empty one,
    // is kept as given.
    if (honorific == sjis(QStringLiteral("(既定値)")))
        honorific = kind == 0   ? ctx.Keishou
                    : kind == 1 ? sjis(QStringLiteral("様"))
                                : sjis(QStringLiteral("御中"));
    DeviceUnits du(dc, frame);
    const QRect f = du.frame;
    const int across = vertical ? f.width() : f.height();
    const int along = vertical ? f.height() : f.width();
    // Counted after conversion and with the final honorific, since both can change the number of
    // bytes that must fit.
    const int nM = int(main.size() + honorific.size());
    const int nT = int(title.size());
    // A title of more than ten bytes, five double-byte characters, gets a line of its own at half
    // the name's size. A shorter one stands before the name on the same line at 32 percent.
    const bool separate = nT > 10;
    const int A = separate ? 150 : 100;
    int V;
    // Length needed in hundredths of the name size. For a title of 6 bytes and 12 bytes of name
    // with honorific on one line this is (7 * 32 + 1200) / 2 = 712.
    if (separate)
        V = std::max(nT * 50 / 2, nM * 100 / 2 + 50);
    else
        V = ((nT ? nT + 1 : 0) * 32 + nM * 100) / 2;
    if (V <= 0) V = 1;
    int sN, sT;
    if (double(across) / A > double(along) / V) {
        sN = MulDiv(100, along, V);
        sT = MulDiv(separate ? 50 : 32, along, V);
    } else {
        sN = MulDiv(100, across, A);
        sT = MulDiv(separate ? 50 : 32, across, A);
    }
    if (sN % 2) --sN;
    if (sT % 2) --sT;
    int x = vertical ? f.left() + f.width() : f.left();
    int y = f.top();
    // Room left over across the frame; half of it is put before the first line to centre the
    // whole.
    const int g = across - (separate ? sT : 0) - sN;
    if (vertical)
        x -= g / 2;
    else
        y += g / 2;
    LOGFONT font = fieldFont;
    SetLogFontDirection(font, vertical);
    if (nT > 0) {
        LOGFONT tf = font;
        tf.lfHeight = sT;
        FontSelection sel(dc, tf);
        if (separate) {
            PostTextOut(dc, vertical, x, y, 0, f, title, nT, nullptr);
            // The name line is indented by about a third of the title's size.
            if (vertical)
                x -= sT, y += MulDiv(sT, 32, 100);
            else
                y += sT, x += MulDiv(sT, 32, 100);
        } else {
            // The smaller title is centred across the name's cell. The start point then moves past
            // it by its bytes plus one, the same amount that was reserved in V.
            if (vertical)
                PostTextOut(dc, true, x - (sN - sT) / 2, y, 0, f, title, nT, nullptr),
                    y += (nT + 1) * sT / 2;
            else
                PostTextOut(dc, false, x, y + (sN - sT) / 2, 0, f, title, nT, nullptr),
                    x += (nT + 1) * sT / 2;
        }
    }
    LOGFONT nf = font;
    nf.lfHeight = sN;
    FontSelection sel(dc, nf);
    // Receives the moved start point with the whole frame, so the name is spread only over what
    // the title left, while the honorific still ends at the frame's edge.
    DrawWithHonorific(dc, vertical, x, y, 0, f, main, honorific);
}

// ---- joint names -----------------------------------------------------------------------------

namespace {
// The two parts of a name without the blank between them. blank tells whether one was found, even
// if a part is empty.
struct Split
{
    QByteArray family, given;
    bool blank = false;
};
// Cuts at the first blank, either the ASCII one or the double-byte one 81 40. Later blanks stay in
// the given part.
Split splitName(const QByteArray& name)
{
    for (int i = 0; i < name.size();) {
        if (name[i] == ' ') return {name.left(i), name.mid(i + 1), true};
        if (uint8_t(name[i]) == 0x81 && i + 1 < name.size() && uint8_t(name[i + 1]) == 0x40)
            return {name.left(i), name.mid(i + 2), true};
        i += isLeadByte(uint8_t(name[i])) ? 2 : 1;
    }
    // Without a blank the whole name counts as the given part.
    return {QByteArray(), name, false};
}
}  // namespace

// Works out a common size and common columns for all rows without drawing, so that family names,
// given names and honorifics line up from row to row. Lengths are in bytes, and the names must
// already be widened as they will be drawn.
JointNameGrid ComputeJointNameGrid(int along, int across, const QByteArray& mainName,
                                   const QByteArray& mainHonorific,
                                   const std::vector<QByteArray>& names,
                                   const std::vector<QByteArray>& honorifics, bool withMain,
                                   bool sender)
{
    JointNameGrid g;
    int longFam = 0, shortFam = 0, longGiven = 0, shortGiven = 0, longHon = 0, longPlain = 0,
        smallCount = 0, smallLen = 0;
    bool mainBlank = false, jointBlanks = false;
    bool first = true;
    if (withMain) {
        Split s = splitName(mainName);
        // An empty main name still holds a row, so it is measured as one double-byte blank. The
        // drawing routine makes the same substitution.
        if (s.family.isEmpty() && s.given.isEmpty()) s.family = sjis(QStringLiteral("　"));
        mainBlank = s.blank;
        longFam = shortFam = int(s.family.size());
        longGiven = shortGiven = int(s.given.size());
        longHon = int(mainHonorific.size());
        const int sk = CountSmallKana(mainHonorific);
        if (sk == 0)
            longPlain = longHon;
        else
            smallCount = sk, smallLen = longHon;
        first = false;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        const QByteArray hon = i < honorifics.size() ? honorifics[i] : QByteArray();
        longHon = std::max(longHon, int(hon.size()));
        const int sk = CountSmallKana(hon);
        // Honorifics without small kana are tracked apart from those with them, because small kana
        // are drawn tighter and need less room than their byte count suggests.
        if (sk == 0)
            longPlain = std::max(longPlain, int(hon.size()));
        else if (sk > smallCount)
            smallCount = sk, smallLen = int(hon.size());
        const Split s = splitName(names[i]);
        if (s.blank) jointBlanks = true;
        const int fl = int(s.family.size()), gl = int(s.given.size());
        g.jointGivenChars = std::max(g.jointGivenChars, charCount(s.given));
        if (first) {
            longFam = shortFam = fl;
            longGiven = shortGiven = gl;
            first = false;
        } else {
            longFam = std::max(longFam, fl);
            shortFam = std::min(shortFam, fl);
            longGiven = std::max(longGiven, gl);
            shortGiven = std::min(shortGiven, gl);
        }
    }
    // A shortest length of zero means that some row lacks this part. It is not treated as a
    // difference in length, which would otherwise change how the rows are set.
    if (shortFam == 0) shortFam = longFam;
    if (shortGiven == 0) shortGiven = longGiven;
    g.longGiven = longGiven;
    g.shortGiven = shortGiven;
    // Two bytes, one double-byte blank, between the columns, but only when both of them hold
    // something.
    const int gap = (longFam > 0 && longGiven > 0) ? 2 : 0;
    const int N = std::max(1, longFam + gap + longGiven);
    const int k = int(names.size()) + (withMain ? 1 : 0);
    g.rows = k;
    g.cell = CellSize(along, across, N + longHon, std::max(1, k), &g.clipped);
    // The saving by small kana counts only when such an honorific is the longest. A plain one of
    // equal length needs the full room.
    if (!names.empty() && longPlain >= smallLen) smallCount = 0;
    const int size = g.cell;
    // The names stop half a cell before the honorific. With along = 600, a cell of 40 and an
    // honorific of 2 bytes the names get 540 and the honorific starts at 560.
    g.nameLength = along - size * longHon / 2 + smallCount * size / 2 - size / 2;
    g.honorificStart = along - size * longHon / 2 + smallCount * size / 2;
    const bool anyBlank = jointBlanks || mainBlank;
    // Joined rows are spread as one text instead of in two columns. This is chosen when the main
    // name has no blank, or when family names differ by at least four bytes, two double-byte
    // characters, and a joint name has a blank.
    g.joined = withMain ? (!mainBlank || (longFam - shortFam >= 4 && jointBlanks))
                        : (longFam - shortFam >= 4 && anyBlank);
    g.mainJoined = g.joined;
    // The sender's layout reserves no room for honorifics, so the size is worked out again from
    // the names alone and these run the full length.
    if (sender) {
        // Two cells for every name byte along, one row per line across.
        int cell;
        if (double(across) / (k * 100.0) > double(along) / (N * 50.0))
            cell = MulDiv(100, along, N * 50);
        else
            cell = MulDiv(100, across, std::max(1, k) * 100);
        if (cell % 2) --cell;
        g.clipped = cell < 1;
        if (g.clipped) cell = 2;
        g.cell = cell;
        g.nameLength = along;
        g.honorificStart = along;
        g.joined = longFam - shortFam > 3 && jointBlanks;
        // In a sender block a main name without a blank is joined by itself while the other rows
        // keep their columns.
        g.mainJoined = g.joined || (withMain && !mainBlank);
        if (withMain)
            g.jointGivenChars = std::max(g.jointGivenChars, charCount(splitName(mainName).given));
    }
    const int L = g.nameLength;
    if (g.joined) {
        g.familyStart = g.givenStart = 0;
        g.familyLength = g.givenLength = L;
    } else {
        g.familyStart = 0;
        // The columns share the length in proportion to their bytes. With longFam 4, gap 2,
        // longGiven 4 and L = 500 the family part covers 0 to 200 and the given part 300 to 500.
        g.familyLength = L * longFam / N;
        g.givenStart = (longFam + gap) * L / N;
        g.givenLength = L * longGiven / N;
    }
    // With across = 300, a cell of 80 and three rows the spare room is 20 each, and the rows start
    // at 10, 110 and 210.
    g.spare = (across - g.cell * k) / std::max(1, k);
    for (int i = 0; i < k; ++i) g.rowOffsets.push_back(g.spare / 2 + i * (g.cell + g.spare));
    return g;
}

void DrawAutoNameWithJointNames(DrawContext& dc, QByteArray mainName,
                                const QByteArray& mainHonorific, std::vector<QByteArray> names,
                                const std::vector<QByteArray>& honorifics, const PRect& frame,
                                const LOGFONT& fieldFont, bool vertical, bool withMain, bool sender)
{
    // Names are widened as for vertical writing whatever the direction when the main name leads.
    if (withMain) WidenForVertical(mainName, true);
    for (auto& n : names) WidenForVertical(n, withMain ? true : vertical);
    DeviceUnits du(dc, frame);
    const QRect f = du.frame;
    const int across = vertical ? f.width() : f.height();
    const int along = vertical ? f.height() : f.width();
    // Called after the widening above, since the grid counts bytes.
    const JointNameGrid g = ComputeJointNameGrid(along, across, mainName, mainHonorific, names,
                                                 honorifics, withMain, sender);
    LOGFONT font = fieldFont;
    SetLogFontDirection(font, vertical);
    font.lfHeight = g.cell;
    FontSelection sel(dc, font);
    const int options = g.clipped ? ETO_CLIPPED : 0;
    std::vector<QByteArray> rows, hons;
    // The main name is row 0 when it is present, the same order in which the grid counted the
    // rows.
    if (withMain) rows.push_back(mainName), hons.push_back(mainHonorific);
    for (size_t i = 0; i < names.size(); ++i)
        rows.push_back(names[i]),
            hons.push_back(i < honorifics.size() ? honorifics[i] : QByteArray());
    // Turns a range along the writing direction into a rectangle that spans the whole frame
    // across; the row itself is chosen by the point from at.
    auto band = [&](int start, int length) {
        return vertical ? QRect(f.left(), f.top() + start, f.width(), length)
                        : QRect(f.left() + start, f.top(), length, f.height());
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        const int acrossPos = g.rowOffsets[i];
        // Rows count from the right edge in vertical writing and from the top in horizontal
        // writing.
        const int x0 = vertical ? f.left() + f.width() - acrossPos : f.left();
        const int y0 = vertical ? f.top() : f.top() + acrossPos;
        auto at = [&](int alongPos) {
            return vertical ? QPoint(x0, y0 + alongPos) : QPoint(x0 + alongPos, y0);
        };
        Split s = splitName(rows[i]);
        if (i == 0 && withMain && s.family.isEmpty() && s.given.isEmpty())
            s.family = sjis(QStringLiteral("　"));
        if (g.joined || (i == 0 && withMain && g.mainJoined)) {
            QByteArray joined = s.family;
            // The split removed the blank, so one is put back here, a double-byte one whichever
            // kind the name had.
            if (!s.family.isEmpty() && !s.given.isEmpty()) joined += sjis(QStringLiteral("　"));
            joined += s.given;
            const QPoint p = at(0);
            DrawJustified(dc, vertical, p.x(), p.y(), options, band(0, g.nameLength), joined);
        } else {
            if (!s.family.isEmpty()) {
                const QPoint p = at(g.familyStart);
                DrawJustified(dc, vertical, p.x(), p.y(), options,
                              band(g.familyStart, g.familyLength), s.family);
            }
            if (!s.given.isEmpty()) {
                const QPoint p = at(g.givenStart);
                const QRect b = band(g.givenStart, g.givenLength);
                // Joint given names of one character sit in the middle of their room, and the
                // main given name is set the same way beside them.
                if (g.jointGivenChars == 1)
                    DrawJustifiedKana(dc, vertical, p.x(), p.y(), options, b, s.given, 0);
                else if (g.longGiven - g.shortGiven > 3)
                    DrawSpreadOver(dc, vertical, p.x(), p.y(), options, b, s.given, g.longGiven);
                else
                    DrawJustified(dc, vertical, p.x(), p.y(), options, b, s.given);
            }
        }
        // Centred in the room behind the names, with the same allowance for small kana that the
        // grid used to size that room.
        if (!hons[i].isEmpty()) {
            const QPoint p = at(g.honorificStart);
            DrawJustifiedKana(dc, vertical, p.x(), p.y(), options,
                              band(g.honorificStart, along - g.honorificStart), hons[i], 1);
        }
    }
}

// ---- postal codes ----------------------------------------------------------------------------

QRect ZipBoxRect(int kind, int i, const QRect& f)
{
    const int ref = kind == 7 ? 447 : 440, bw = kind == 7 ? 50 : 60, pitch = kind == 7 ? 65 : 95;
    const int W = f.width(), H = f.height();
    // Both edges are scaled from the reference width separately, so rounding does not add up from
    // box to box. For kind 7 and a width of 447, box 2 runs from 130 to 180.
    const int left = f.left() + MulDiv(i * pitch, W, ref);
    const int right = f.left() + MulDiv(i * pitch + bw, W, ref);
    // Kind 52 has two rows in one frame; this is the upper one, 10 of 21 parts high.
    if (kind == 52) {
        const int rowH = H * 10 / 21;
        return QRect(left, f.top(), right - left, rowH);
    }
    return QRect(left, f.top(), right - left, H);
}

// Pairs each digit with the box it belongs to. Places from 100 up mean the lower row of kind 52,
// and DrawZipBoxes takes the 100 off again.
std::vector<std::pair<int, char>> ZipDigitPlaces(int kind, const QByteArray& code)
{
    std::vector<std::pair<int, char>> out;
    const int boxes = kind == 7 ? 7 : 5;
    int j = 0;
    bool lower = false;
    for (int i = 0; i < code.size();) {
        QByteArray ch = code.mid(i, isLeadByte(uint8_t(code[i])) ? 2 : 1);
        i += int(ch.size());
        // Full-width digits are narrowed first, so both forms are accepted.
        if (ch.size() == 2)
            ch = platform::text::toCp932(platform::text::toNarrow(platform::text::fromCp932(ch)));
        // Hyphens, blanks and other characters take up no box: "123-4567" with kind 7 fills places
        // 0 to 6.
        if (ch.size() != 1 || ch[0] < '0' || ch[0] > '9') continue;
        out.emplace_back(lower ? 100 + j : j, ch[0]);
        ++j;
        if (!lower && j == boxes) {
            // Digits beyond the last box are ignored; with too few, the remaining boxes stay
            // empty.
            if (kind != 52) break;
            lower = true;
            j = 3;
        } else if (lower && j > 6) {
            break;
        }
    }
    return out;
}

std::array<PRect, 7> PublishedZipBoxes(const PRect& frame)
{
    // Each box's left edge from the right edge of the last one, in 0.1 mm.
    static constexpr int kFromRight[7] = {477, 407, 337, 261, 193, 125, 57};
    static constexpr int kWidth = 57, kHeight = 80, kWhole = 477;
    // The boxes shrink with a narrow frame but do not grow with a wide one. The lower bound of 1
    // keeps the scale positive.
    const int scaled = std::clamp(frame.width(), 1, kWhole);
    std::array<PRect, 7> out;
    for (int i = 0; i < 7; ++i) {
        // Anchored at the frame's right edge. With right = 900 and a width of 477 the first box
        // starts at 423 and ends at 480.
        const int left = frame.right - MulDiv(kFromRight[i], scaled, kWhole);
        out[size_t(i)] = {left, frame.top, left + MulDiv(kWidth, scaled, kWhole),
                          frame.top + std::min(frame.height(), MulDiv(kHeight, scaled, kWhole))};
    }
    return out;
}

void DrawZipBoxes(DrawContext& dc, int kind, const QByteArray& code, const PRect& frame,
                  const LOGFONT& fieldFont, bool published)
{
    // The published positions exist only for seven boxes, so other kinds fall back to the evenly
    // scaled ones.
    published = published && kind == 7;
    std::array<QRect, 7> boxes;
    if (published) {
        const auto logical = PublishedZipBoxes(frame);
        // Done before DeviceUnits changes the mapping. Normalizing keeps width and height positive
        // if an axis runs the other way.
        for (size_t i = 0; i < boxes.size(); ++i)
            boxes[i] = dc.LPtoDP(logical[i].toQRect()).normalized();
    }
    DeviceUnits du(dc, frame);
    const QRect f = du.frame;
    const int ref = kind == 7 ? 447 : 440, bw = kind == 7 ? 50 : 60;
    const int W = f.width();
    const int H = kind == 52 ? f.height() * 10 / 21 : f.height();
    LOGFONT font = fieldFont;
    // Digits are written horizontally even when the field's font is set for vertical writing, so
    // rotation and the @ prefix, which selects a vertical face on Windows, are removed.
    font.lfEscapement = font.lfOrientation = 0;
    if (font.faceName().startsWith('@')) font.setFaceName(font.faceName().mid(1));
    font.lfWidth = MulDiv(MulDiv(std::max(W, H), bw, ref), 95, 100);
    font.lfHeight = MulDiv(std::min(W, H), 90, 100);
    if (published) {
        // A digit never reaches over the lines of its printed box.
        font.lfWidth = std::min(font.lfWidth, MulDiv(boxes[0].width(), 95, 100));
        font.lfHeight = std::min(font.lfHeight, MulDiv(boxes[0].height(), 90, 100));
    }
    const auto boxAt = [&](int boxKind, int i) {
        return published ? boxes[size_t(i)] : ZipBoxRect(boxKind, i, f);
    };
    // The outlines are a guide on screen and are left out when printing. A pen width of 0 gives a
    // line one pixel wide at any scale.
    if (!dc.isPrinting() && dc.painter()) {
        QPainter* p = dc.painter();
        p->save();
        p->setPen(QPen(QColor(255, 32, 32), 0));
        p->setBrush(Qt::NoBrush);
        for (int i = 0; i < (kind == 7 ? 7 : 5); ++i) p->drawRect(boxAt(kind, i));
        p->restore();
    }
    FontSelection sel(dc, font);
    const int digitPercent = kind == 7 ? 7 : 5;
    for (const auto& [place, digit] : ZipDigitPlaces(kind, code)) {
        const bool lower = place >= 100;
        const int j = lower ? place - 100 : place;
        // For kind 52 only the horizontal place of the box is used, because the row's height
        // position is computed below.
        const QRect box = boxAt(kind == 52 ? 5 : kind, j);
        int top = f.top() + H * digitPercent / 100;
        // The lower row starts at 11 of 21 parts, one part below the upper one. A frame 210 high
        // has H = 100, and its digits start at 5 and at 115.
        if (lower) top = f.top() + f.height() * 11 / 21 + H * 5 / 100;
        // In a published box the digit stands in its middle both ways.
        if (published) top = box.top() + (box.height() - font.lfHeight) / 2;
        const int x = box.left() + (box.width() - font.lfWidth) / 2;
        PostTextOut(dc, false, x, top, 0, f, QByteArray(1, digit), 1, nullptr);
    }
}

// ---- one fitted line -------------------------------------------------------------------------

void DrawFittedLine(DrawContext& dc, DrawContext*, QByteArray text, const PRect& frame,
                    LOGFONT font, bool vertical, bool rotated)
{
    // Created first, so that the size found below is already in the units of the drawing.
    DeviceUnits du(dc, frame);
    const QRect f = du.frame;
    // With rotated set, the text and the direction of the caller's font are taken as they are;
    // vertical then only tells which side of the frame is the long one.
    if (!rotated) WidenForVertical(text, vertical);
    if (text.isEmpty()) return;
    const int along = vertical ? f.height() : f.width();
    const int across = vertical ? f.width() : f.height();
    bool clipped = false;
    // Gives a first size from the byte count. The loop below then shrinks it until the measured
    // length fits, since real glyph widths can differ from half a cell for each byte.
    int size = CellSize(along, across, int(text.size()), 1, &clipped);
    if (!rotated) SetLogFontDirection(font, vertical);
    for (;;) {
        font.lfHeight = size;
        // Selected anew on each turn, because the measurement must use the size being tried.
        FontSelection sel(dc, font);
        if (GetTextLength(dc, text) <= along || size <= 1) break;
        --size;
    }
    if (size % 2) --size;
    int options = 0;
    if (size < 2) size = 2, options = ETO_CLIPPED;
    font.lfHeight = size;
    FontSelection sel(dc, font);
    // The line starts at the near edge and is centred across the frame.
    if (vertical)
        PostTextOut(dc, true, f.left() + f.width() - (across - size) / 2, f.top(), options, f, text,
                    int(text.size()), nullptr);
    else
        PostTextOut(dc, false, f.left(), f.top() + (across - size) / 2, options, f, text,
                    int(text.size()), nullptr);
}

// ---- line breaking ---------------------------------------------------------------------------

QByteArray WrapLines(DrawContext& measure, const QByteArray& text, int limit)
{
    static const QByteArray noEndDouble = sjis(QStringLiteral("（〔［｛〈《「『【"));
    static const QByteArray noStartDouble = sjis(QStringLiteral(
        "ーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎ゛゜、。，．）〕］｝〉》」』】"));
    static const QByteArray noEndSingle("[({");
    static const QByteArray noStartSingle =
        QByteArray::fromHex("b0a7a8a9aaabafacadaedfdea4a1a32c5d297d");
    // The set is searched two bytes at a time, so a match cannot straddle two neighbouring
    // characters.
    auto inDouble = [](const QByteArray& set, const QByteArray& ch) {
        for (int i = 0; i + 1 < set.size(); i += 2)
            if (set.mid(i, 2) == ch) return true;
        return false;
    };
    // Every line that is kept ends in a line break, the last one included, and empty input lines
    // are preserved.
    QByteArray out;
    for (int pos = 0; pos >= 0;) {
        QByteArray rest = GetNextLine(text, pos);
        if (pos < 0) break;
        if (rest.isEmpty()) {
            out.append('\n');
            continue;
        }
        while (!rest.isEmpty()) {
            if (GetTextLength(measure, rest) <= limit) {
                out.append(rest).append('\n');
                break;
            }
            // Holds the end of each character as a byte offset, so a cut never falls inside a
            // double-byte character.
            std::vector<int> bounds;
            for (int i = 0; i < rest.size();) {
                i += isLeadByte(uint8_t(rest[i])) && i + 1 < rest.size() ? 2 : 1;
                bounds.push_back(i);
            }
            int n = 0;
            // Looks for the longest beginning that fits. The full text is left out because it was
            // just found too long, which also means that a next character always exists at
            // rest[n].
            for (int b = int(bounds.size()) - 2; b >= 0; --b)
                if (GetTextLength(measure, rest.left(bounds[size_t(b)])) <= limit) {
                    n = bounds[size_t(b)];
                    break;
                }
            if (n == 0) break;  // not even one character fits: the rest of the line is dropped
            const bool lastDouble = n >= 2 && isLeadByte(uint8_t(rest[n - 2])) && (n == 2 || true);
            int lastStart = 0;
            // Walks from the front to find the last character, since a trail byte can have the
            // same value as a lead byte and going backwards would be ambiguous.
            for (int i = 0; i < n;) {
                lastStart = i;
                i += isLeadByte(uint8_t(rest[i])) ? 2 : 1;
            }
            const QByteArray last = rest.mid(lastStart, n - lastStart);
            const QByteArray next = rest.mid(n, isLeadByte(uint8_t(rest[n])) ? 2 : 1);
            Q_UNUSED(lastDouble);
            // Moves one character to the next line when this one would end in an opening bracket
            // or the next would begin with a mark that may not lead. If two characters fit of かな。
            // the cut goes back from 4 to 2 bytes and gives か and な。 instead.
            if (n > 2 && last.size() == 2 && inDouble(noEndDouble, last))
                n -= 2;
            else if (n > 1 && last.size() == 1 && noEndSingle.contains(last[0]))
                n -= 1;
            else if (n > 2 && next.size() == 2 && inDouble(noStartDouble, next) && lastStart > 0)
                n = lastStart;
            else if (n > 1 && next.size() == 1 && noStartSingle.contains(next[0]) && lastStart > 0)
                n = lastStart;
            // The conditions above leave at least one byte in n, so rest gets shorter on each turn
            // and the loop ends.
            out.append(rest.left(n)).append('\n');
            rest = rest.mid(n);
        }
    }
    return out;
}

}  // namespace postcardprint
