/*
 * Draws text, lines, shapes and pictures on either a printer object or a preview control through
 * one set of calls. SubSetObj stores the target and sets m_objType, which selects the branch that
 * later calls take. SubPrNew, ScaleMode or SetScale then work out m_unitFactor, the factor from
 * the caller's units to the target's, so they belong after SubSetObj. StartDoc settles the margins
 * that are added to positions. Drawing calls such as LineA run their work through step(), where a
 * refusal skips just that piece, while others such as StartDoc and FncGetLenBox let TargetError
 * reach the caller.
 */
#include "common/print/clsPrint.h"

#include <QImage>
#include <QLabel>
#include <cmath>

#include "common/print/PrintMessage.h"
#include "platform/paths/Paths.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PictureSource.h"
#include "platform/printer/Printer.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"

namespace common {

using platform::printer::PreviewTarget;
using platform::printer::PrinterObject;
using platform::printer::RgbValue;
using platform::printer::TargetError;

namespace {

// SubSetObj compares the target's Name() with this text to recognise a preview control, so the two
// must stay equal.
const QString kPreviewName = QStringLiteral("vsPrn");
const QString kDefaultFont = QStringLiteral("ＭＳ ゴシック");
const QString kLineBreak = QStringLiteral("\r\n");

// Runs one step against the target; a refusal skips the step.
template <class F>
bool step(F&& f)
{
    // Variables set inside the callable keep their earlier value after a refusal, which is why
    // callers initialise them first. The result tells whether the callable ran to its end.
    try {
        f();
        return true;
    } catch (const TargetError&) {
        return false;
    }
}

int paperIndex(const QString& name)
{
    // The position in this list is the index into kPaperScale and kPaperCodes, so a change of
    // order or a new paper must be made in all three, and in the loop limit. Unknown names give
    // -1.
    static const QString names[] = {QStringLiteral("B5"), QStringLiteral("A4"),
                                    QStringLiteral("B4"), QStringLiteral("A3")};
    for (int i = 0; i < 4; ++i)
        if (names[i] == name) return i;
    return -1;
}

// The row is the paper a layout was designed for and the column the paper it is printed on. From
// A4 (1) to A3 (3) gives 1.41, and the way back gives 0.7.
constexpr float kPaperScale[4][4] = {
    {1.0f, 1.15f, 1.41f, 1.63f},
    {0.86f, 1.0f, 1.22f, 1.41f},
    {0.7f, 0.81f, 1.0f, 1.15f},
    {0.61f, 0.7f, 0.86f, 1.0f},
};
constexpr int kPaperCodes[4] = {platform::printer::kPaperB5, platform::printer::kPaperA4,
                                platform::printer::kPaperB4, platform::printer::kPaperA3};

int16_t toInt16(double value)
{
    // A number that does not fit becomes a TargetError, so step() treats it like a refusal by the
    // target instead of passing on a wrong value.
    bool ok = false;
    const int16_t result = platform::vb::CInt(value, &ok);
    if (!ok) throw TargetError(QStringLiteral("overflow"));
    return result;
}

bool isBlank(const QString& text) { return platform::vb::Trim(text).isEmpty(); }

// Characters, not UTF-16 units: a surrogate pair is one character.
int charLength(const QString& text, int index)
{
    return (index + 1 < text.size() && text.at(index).isHighSurrogate() &&
            text.at(index + 1).isLowSurrogate())
               ? 2
               : 1;
}

// Seventeen significant digits are enough for a double to survive the trip through text, so a pen
// width that was read and is put back does not drift.
QString toPenWidth(double twips) { return QString::number(twips, 'g', 17); }

}  // namespace

clsPrint::clsPrint() = default;

PrinterObject& clsPrint::printer() const
{
    // A null target fails the cast as well, so calls made before SubSetObj end in a TargetError
    // rather than a null access.
    auto* printerObject = dynamic_cast<PrinterObject*>(m_target);
    if (!printerObject) throw TargetError(QStringLiteral("the target is not a printer"));
    return *printerObject;
}

PreviewTarget& clsPrint::preview() const
{
    auto* control = dynamic_cast<PreviewTarget*>(m_target);
    if (!control) throw TargetError(QStringLiteral("the target is not a preview control"));
    return *control;
}

// Runs the printer's or the preview control's form of one step, whichever is the target.
template <class P, class V>
void clsPrint::either(P&& onPrinter, V&& onPreview)
{
    // m_objType 0 means the printer and any other value the preview control. A TargetError,
    // including the one for a target of the wrong kind, passes through to the caller.
    if (m_objType == 0)
        onPrinter(printer());
    else
        onPreview(preview());
}

// The same, where a refusal of the target only skips the step.
template <class P, class V>
void clsPrint::onTarget(P&& onPrinter, V&& onPreview)
{
    step([&] { either(onPrinter, onPreview); });
}

double clsPrint::targetFontSize() const
{
    // The getters choose the branch themselves because either() hands back no value. They throw on
    // refusal, so callers decide whether to wrap them in step().
    return m_objType == 0 ? printer().FontSize() : preview().FontSize();
}

void clsPrint::setTargetFontSize(double points)
{
    either([&](PrinterObject& p) { p.setFontSize(points); },
           [&](PreviewTarget& v) { v.setFontSize(points); });
}

double clsPrint::targetTextWidth(const QString& text) const
{
    return m_objType == 0 ? printer().TextWidth(text) : preview().TextWidth(text);
}

double clsPrint::targetTextHeight(const QString& text) const
{
    return m_objType == 0 ? printer().TextHeight(text) : preview().TextHeight(text);
}

void clsPrint::setTargetCurrentX(double x)
{
    either([&](PrinterObject& p) { p.setCurrentX(x); },
           [&](PreviewTarget& v) { v.setCurrentX(x); });
}

void clsPrint::setTargetCurrentY(double y)
{
    either([&](PrinterObject& p) { p.setCurrentY(y); },
           [&](PreviewTarget& v) { v.setCurrentY(y); });
}

int32_t clsPrint::hdc() const
{
    int32_t handle = 0;
    // A refusal leaves the handle at 0.
    step([&] { handle = m_objType == 0 ? printer().hdc() : preview().hdc(); });
    return handle;
}

// ---- Text placement -----------------------------------------------------------------------

void clsPrint::SubPrStrInrectCenter(float left, float top, float right, float bottom,
                                    const QString& text)
{
    // Corners come in the caller's units, while text sizes are measured in the target's, so the
    // corners are multiplied by the factor before the two are combined.
    const double f = m_unitFactor;
    double w = 0, h = 0;
    step([&] { w = targetTextWidth(text); });
    step([&] { h = targetTextHeight(text); });
    // Half the free space goes in front of the text: with factor 1, no margin, left 10, right 50
    // and a text 20 wide, it starts at 10 + (40 - 20) * 0.5 = 20. Text wider than the box sticks
    // out equally on both sides. If measuring was refused the size counts as 0 and the text begins
    // at the centre.
    step([&] { setTargetCurrentX(left * f + ((right * f - left * f) - w) * 0.5 + m_marginLeft); });
    step([&] { setTargetCurrentY(top * f + ((bottom * f - top * f) - h) * 0.5 + m_marginTop); });
    step([&] { PrintStr(text, 0); });
}

void clsPrint::SubPrStrInrectLeft(float left, float top, float bottom, const QString& text)
{
    const double f = m_unitFactor;
    double h = 0;
    step([&] { h = targetTextHeight(text); });
    // One unit is kept free between the edge and the text. shrinkAndPlace allows for it, together
    // with the one on the right, by taking 2 off the width.
    step([&] { setTargetCurrentX((left + 1) * f + m_marginLeft); });
    step([&] { setTargetCurrentY(top * f + ((bottom * f - top * f) - h) * 0.5 + m_marginTop); });
    step([&] { PrintStr(text, 0); });
}

void clsPrint::SubPrStrInrectRight(float right, float top, float bottom, const QString& text)
{
    const double f = m_unitFactor;
    double w = 0, h = 0;
    step([&] { w = targetTextWidth(text); });
    step([&] { h = targetTextHeight(text); });
    // The text ends one unit before the right edge: right 50, factor 1 and a width of 20 put its
    // start at 29, before the margin is added.
    step([&] { setTargetCurrentX((right - 1) * f - w + m_marginLeft); });
    step([&] { setTargetCurrentY(top * f + ((bottom * f - top * f) - h) * 0.5 + m_marginTop); });
    step([&] { PrintStr(text, 0); });
}

namespace {
enum FitKind { kFitRight = 0, kFitLeft = 1, kFitCenter = 2 };
}

void clsPrint::shrinkAndPlace(float left, float top, float right, float bottom, QString text,
                              int kind)
{
    double saved = 0;
    // Whether the size could be read is remembered, because otherwise the end of the method would
    // set a font size of 0.
    const bool haveSaved = step([&] { saved = targetFontSize(); });
    // The usable width in target units, less one unit at each side: a box from 10 to 50 leaves 38
    // units.
    const double a = (double(right) - left - 2) * m_unitFactor;
    double w = 0;
    step([&] { w = targetTextWidth(text); });
    // Centred text may shrink one step more than the other two kinds: with m_fontLevel 3 it gets
    // up to 4 reductions, the others up to 3.
    const int limit = kind == kFitCenter ? m_fontLevel + 1 : m_fontLevel;
    int count = 0;
    bool ranOut = false;
    // The counter rises even when the target refuses the new size, so the loop ends although the
    // width never changes.
    while (a < w) {
        step([&] { setTargetFontSize(targetFontSize() - m_decFontSize); });
        step([&] { w = targetTextWidth(text); });
        ++count;
        if (count >= limit) {
            ranOut = true;
            break;
        }
    }
    // Only left-aligned text is shortened with a star once the steps are used up. The other kinds
    // are printed whole at the smallest size reached and may cross the box edges. This must happen
    // before the size is restored, since the cut measures with the current font.
    if (kind == kFitLeft && ranOut) step([&] { text = FncCutWidth(text, a); });
    switch (kind) {
        case kFitRight:
            SubPrStrInrectRight(right, top, bottom, text);
            break;
        case kFitLeft:
            SubPrStrInrectLeft(left, top, bottom, text);
            break;
        default:
            SubPrStrInrectCenter(left, top, right, bottom, text);
            break;
    }
    if (haveSaved) step([&] { setTargetFontSize(saved); });
}

void clsPrint::SubPrStrInrectRightAdjust(float left, float top, float right, float bottom,
                                         const QString& text)
{
    shrinkAndPlace(left, top, right, bottom, text, kFitRight);
}

void clsPrint::SubPrStrInrectLeftAdjust(float left, float top, float right, float bottom,
                                        const QString& text)
{
    shrinkAndPlace(left, top, right, bottom, text, kFitLeft);
}

void clsPrint::SubPrStrInrectCenterAdjust(float left, float top, float right, float bottom,
                                          const QString& text)
{
    shrinkAndPlace(left, top, right, bottom, text, kFitCenter);
}

void clsPrint::SubPrStrInrectLeftAdjustB(float left, float top, float right, float bottom,
                                         const QString& text)
{
    // Fits text into a box by wrapping it at the current font size and, while lines are left over,
    // making the font smaller and wrapping again from the start. Nothing is printed until a layout
    // has been settled, so discarded attempts leave no trace on the page.
    constexpr int kMaxLines = 50;
    const double f = m_unitFactor;
    double saved = 0;
    const bool haveSaved = step([&] { saved = targetFontSize(); });
    const double aw = (double(right) - left - 2) * f;
    const double ah = (double(bottom) - top - 2) * f;
    double w = 0, h = 0;
    int m = 0, budget = 0, count = 0;
    QStringList lines;
    for (;;) {
        step([&] { w = targetTextWidth(text); });
        step([&] { h = targetTextHeight(text); });
        // The number of lines the box height allows, at most 50: a height of 100 with lines of 25
        // gives 4. A zero text height is turned into a refusal, which leaves the previous count in
        // place.
        step([&] {
            if (h == 0) throw TargetError(QStringLiteral("division by zero"));
            m = std::min<int>(toInt16(ah / h), kMaxLines);
        });
        step([&] {
            budget = byteBudget(text, aw);
            // An even budget suits full-width characters, which take two bytes each: 11 becomes
            // 10, room for five of them.
            if (budget % 2 != 0) budget -= 1;
        });
        QString s = platform::vb::Trim(text);
        lines.clear();
        bool overflow = false;
        for (int n = 1;; ++n) {
            int used = 0;
            QString line;
            step([&] { line = nextLine(s, budget, used); });
            lines << line;
            // Goes on behind the bytes just used. The count is larger than what remains, which
            // simply means up to the end.
            s = FncByteMid(s, used + 1, FncByteLen(s));
            if (s.isEmpty()) break;
            // Text is still left after the last line that fits, so this font size is too large.
            if (n >= m || n >= kMaxLines) {
                overflow = true;
                break;
            }
        }
        if (!overflow) break;
        step([&] { setTargetFontSize(targetFontSize() - m_decFontSize); });
        ++count;
        // Bounds the attempts: after m_fontLevel + 1 reductions the lines of the last layout are
        // printed and the remaining text is left out.
        if (count > m_fontLevel) break;
    }
    // Line height back in the caller's units, because SubPrStrInrectLeft multiplies by the factor
    // again. With top 20 and a height of 4, the third line lies between 28 and 32.
    const double ph = f != 0 ? h / f : 0;
    for (int k = 1; k <= int(lines.size()); ++k)
        SubPrStrInrectLeft(left, float(top + (k - 1) * ph), float(top + k * ph), lines[k - 1]);
    if (haveSaved) step([&] { setTargetFontSize(saved); });
}

int16_t clsPrint::byteBudget(const QString& text, double width) const
{
    // Estimates how many code page 932 bytes fit, from the average width per byte of this very
    // text: 20 bytes measuring 1000 in a width of 500 give 10. Text with no measurable width gives
    // 0, which also avoids the division by zero.
    const double measured = targetTextWidth(text);
    if (measured == 0) return 0;
    return toInt16(double(FncByteLen(text)) / measured * width);
}

QString clsPrint::nextLine(const QString& s, int budget, int& used) const
{
    // The break position counts bytes from 1, and 0 means there is none. A break beyond the budget
    // is ignored for now, and the line is cut by length instead.
    const int p = FncByteInStr(s, kLineBreak);
    if (p == 0 || p > budget) {
        const QString line = SubCutLine(s, int16_t(budget));
        used = FncByteLen(line);
        return line;
    }
    // The break's two bytes are counted as used but not returned. For "AB\r\nCD" and a budget of
    // 10 the position is 3, the line is "AB" and 4 bytes are used, so the caller goes on at byte 5
    // with "CD".
    used = p - 1 + 2;
    return FncByteMid(s, 1, p - 1);
}

int16_t clsPrint::FncSepaRatePrint(const QString& text, float width, QStringList& lines)
{
    // Not wrapped in step(): if the text cannot be measured, the caller gets the TargetError and
    // lines is left as it was.
    int budget = byteBudget(text, (double(width) - 2) * m_unitFactor);
    if (budget % 2 != 0) budget -= 1;
    QString s = text;
    int n = 0;
    for (;;) {
        // The list is brought to exactly n entries on every round, so entries left from an earlier
        // call disappear and the returned count matches its size.
        ++n;
        while (lines.size() > n) lines.removeLast();
        while (lines.size() < n) lines << QString();
        int used = 0;
        lines[n - 1] = nextLine(s, budget, used);
        s = FncByteMid(s, used + 1, FncByteLen(s));
        // A rest made up of blanks only does not get a line of its own. The test comes after the
        // first line is stored, so even empty text yields one empty line and the result 1.
        if (isBlank(s)) break;
    }
    return int16_t(n);
}

QString clsPrint::FncPChgMemoNumEx(const QString& text, float width)
{
    // Blank text is handed back unchanged, without asking the target for a measurement.
    if (isBlank(text)) return text;
    const int budget = byteBudget(text, (double(width) - 2) * m_unitFactor);
    return platform::text::cutCp932(text, budget);
}

int16_t clsPrint::FncGetLenBox(float width, float fontSize)
{
    double saved = 0;
    // A font size of 0 means measure with the font as it is; otherwise the size is changed for the
    // measurement only, with the same scaling as FontSize().
    if (fontSize != 0) {
        saved = targetFontSize();
        setTargetFontSize(platform::vb::Round(double(fontSize * m_scale), 1));
    }
    double a = 0;
    try {
        a = targetTextWidth(QStringLiteral("A"));
    } catch (const TargetError&) {
        // The caller hears of the failure, but the font is not left changed.
        if (fontSize != 0) step([&] { setTargetFontSize(saved); });
        throw;
    }
    if (fontSize != 0) setTargetFontSize(saved);
    // Checked after the font has been put back, so this failure does not leave the size changed
    // either.
    if (a == 0) throw TargetError(QStringLiteral("division by zero"));
    // Only whole characters count: a width of 50 at factor 56.7 is 2835, and with an "A" of 100
    // the result is 28.
    return toInt16(std::floor(double(width * m_unitFactor) / a));
}

// ---- Private text helpers -----------------------------------------------------------------

QString clsPrint::SubCutLine(const QString& text, int16_t budget) const
{
    QString line;
    // Blank text gives an empty line, so nextLine reports 0 bytes used; its callers stop on a
    // blank or empty rest.
    if (isBlank(text)) return line;
    if (FncByteLen(text) <= budget) return text;
    int count = 0;
    for (int i = 0; i < text.size();) {
        const int len = charLength(text, i);
        const QString c = text.mid(i, len);
        // The character is added before the budget is tested, so nonblank text always yields at
        // least one and the callers' loops move forward even with a budget of 0.
        line += c;
        count += platform::text::cp932Length(c);
        i += len;
        // Stops unless a two-byte character would still fit, so none is split or runs over. With a
        // budget of 10, longer text of single-byte characters is cut after 9, and of double-byte
        // ones after 5.
        if (budget - count < 2) break;
    }
    return line;
}

int16_t clsPrint::FncByteLen(const QString& text) const
{
    // Lengths and positions in these helpers are code page 932 bytes, not QString units: one ASCII
    // letter and one kanji make 3.
    return int16_t(platform::text::cp932Length(text));
}

int16_t clsPrint::FncByteInStr(const QString& text, const QString& sought) const
{
    const int index = text.indexOf(sought);
    if (index < 0) return 0;
    // Positions start at 1, so that 0 can mean not found. In "AあB" the "B" is at 4, after one and
    // two bytes.
    return int16_t(platform::text::cp932Length(text.left(index)) + 1);
}

// Walks characters rather than converting to bytes and back, so a character the code page
// cannot hold survives (it still counts as one byte).
QString clsPrint::FncByteMid(const QString& text, int start, int count) const
{
    // The range is turned into offsets from 0, with the end excluded. A character is taken only if
    // all its bytes lie inside: from "AあB", start 3 and count 2 cover offsets 2 and 3, so "あ" (1
    // and 2) is dropped and "B" is returned.
    const int from = start - 1;
    const int to = from + count;
    QString result;
    int position = 0;
    for (int i = 0; i < text.size() && position < to;) {
        const int len = charLength(text, i);
        const QString c = text.mid(i, len);
        const int bytes = platform::text::cp932Length(c);
        if (position >= from && position + bytes <= to) result += c;
        position += bytes;
        i += len;
    }
    return result;
}

QString clsPrint::FncCutWidth(const QString& text, double width) const
{
    if (isBlank(text)) return QString();
    // Room for the star is set aside first, so the shortened text with its star should still fit.
    // With width 100 and a star of 10 the limit is 90; if one, two and three characters measure
    // 40, 80 and 120, two and the star remain.
    const double room = width - targetTextWidth(QStringLiteral("*"));
    for (int i = 0; i < text.size();) {
        const int len = charLength(text, i);
        // Whole prefixes are measured rather than single characters added up. If even the first
        // character is too wide, the star stands alone.
        if (targetTextWidth(text.left(i + len)) > room) return text.left(i) + QStringLiteral("*");
        i += len;
    }
    return text;
}

// ---- Object, units and document -----------------------------------------------------------

void clsPrint::SubPrNew()
{
    // Returns the target to 10 points, the origin and millimetres (mode 6). Each setting is a step
    // of its own, so one refusal does not hold up the rest, and the unit factor is set in either
    // case.
    if (m_objType == 0) {
        step([&] { printer().setFontSize(10); });
        step([&] { printer().setCurrentX(0); });
        step([&] { printer().setCurrentY(0); });
        step([&] { printer().setScaleMode(6); });
        m_scaleMode = 6;
        // The printer is switched to millimetres itself, so only the paper scale is left to apply.
        m_unitFactor = m_scale;
    } else {
        step([&] { preview().setFontSize(10); });
        step([&] { preview().setCurrentX(0); });
        step([&] { preview().setCurrentY(0); });
        m_scaleMode = 6;
        // The preview control gets its positions in twips, about 56.7 to the millimetre: 10 mm at
        // scale 1 become 567.
        m_unitFactor = m_scale * 56.7f;
    }
}

void clsPrint::SubSetPrint(QWidget* parent)
{
    try {
        platform::printer::systemPrinter().showSetupDialog(parent);
    } catch (const TargetError&) {
    }
}

void clsPrint::StartDoc()
{
    if (m_objType == 0) {
        // Printer output carries no extra offset, so margins kept from an earlier preview are
        // cleared.
        m_marginLeft = 0;
        m_marginTop = 0;
        return;
    }
    // A refusal here reaches the caller, who thereby learns that no document was started. The
    // margins are read afterwards.
    preview().StartDoc();
    m_marginLeft = float(preview().MarginLeft());
    m_marginTop = float(preview().MarginTop());
}

void clsPrint::SubSetObj(platform::printer::PrintTarget* target)
{
    // Only the pointer is kept, so the target must outlive its use here or be replaced by another
    // call.
    m_target = target;
    QString name;
    step([&] {
        // A null target leaves the name empty and is handled as a printer; the steps that follow
        // are then skipped, because printer() throws.
        if (!m_target) throw TargetError(QStringLiteral("no target"));
        name = m_target->Name();
    });
    if (name == kPreviewName) {
        m_objType = 1;
        step([&] { m_marginLeft = float(preview().MarginLeft()); });
        step([&] { m_marginTop = float(preview().MarginTop()); });
        step([&] { preview().setFontName(kDefaultFont); });
    } else {
        m_objType = 0;
        step([&] { printer().setScaleMode(6); });
        step([&] { printer().setFontName(kDefaultFont); });
    }
}

void clsPrint::ScaleMode(float mode)
{
    bool failed = false;
    if (m_objType == 0) {
        // The printer converts the units itself, so its factor stays the bare paper scale whatever
        // the mode.
        failed = !step([&] { printer().setScaleMode(toInt16(mode)); });
        m_unitFactor = m_scale;
    } else if (mode == 1) {
        // For the preview, modes 1, 6 and 7 are twips, millimetres and centimetres, with 1, 56.7
        // and 567 twips to the unit. Another mode leaves the factor as it was.
        m_unitFactor = m_scale;
    } else if (mode == 6) {
        m_unitFactor = m_scale * 56.7f;
    } else if (mode == 7) {
        m_unitFactor = m_scale * 567.0f;
    }
    // A mode the printer refused is not recorded, so m_scaleMode keeps the last one it accepted.
    if (!failed) step([&] { m_scaleMode = toInt16(mode); });
}

void clsPrint::SetScale(const QString& fromPaper, const QString& toPaper)
{
    const int from = paperIndex(fromPaper);
    const int to = paperIndex(toPaper);
    // If either name is unknown the earlier scale stays in force, yet the factor below is still
    // worked out from it.
    if (from >= 0 && to >= 0) m_scale = kPaperScale[from][to];
    if (m_objType == 0) {
        m_unitFactor = m_scale;
        return;
    }
    // The factor contains the scale, so it has to be rebuilt for the unit in use: from A4 to B4 in
    // millimetres it is 1.22 * 56.7, about 69.2.
    switch (m_scaleMode) {
        case 1:
            m_unitFactor = m_scale;
            break;
        case 6:
            m_unitFactor = m_scale * 56.7f;
            break;
        case 7:
            m_unitFactor = m_scale * 567.0f;
            break;
        default:
            break;
    }
    // Only the preview is given the new paper here, and a refusal is passed on to the caller.
    if (to >= 0) preview().setPaperSize(kPaperCodes[to]);
}

int16_t clsPrint::PageNum() const
{
    int16_t page = 0;
    // The printer reports the page it is on, the preview the number of pages it holds; 0 is
    // returned on a refusal.
    step([&] { page = int16_t(m_objType == 0 ? printer().Page() : preview().PageCount()); });
    return page;
}

void clsPrint::ProOrientaion(int16_t orientation)
{
    // Callers pass 0 for portrait and 1 for landscape, the preview's numbering; the printer's is
    // one higher.
    onTarget([&](PrinterObject& p) { p.setOrientation(orientation + 1); },
             [&](PreviewTarget& v) { v.setOrientation(orientation); });
}

void clsPrint::DrawStyle(float style)
{
    onTarget([&](PrinterObject& p) { p.setDrawStyle(toInt16(style)); },
             [&](PreviewTarget& v) { v.setPenStyle(toInt16(style)); });
}

void clsPrint::FontBold(bool on)
{
    onTarget([&](PrinterObject& p) { p.setFontBold(on); },
             [&](PreviewTarget& v) { v.setFontBold(on); });
}

void clsPrint::FillStyle(int16_t style)
{
    onTarget([&](PrinterObject& p) { p.setFillStyle(style); },
             [&](PreviewTarget& v) { v.setBrushStyle(style); });
}

void clsPrint::FillColor(RgbValue color)
{
    onTarget([&](PrinterObject& p) { p.setFillColor(color); },
             [&](PreviewTarget& v) { v.setBrushColor(color); });
}

void clsPrint::ForeColor(RgbValue color)
{
    onTarget([&](PrinterObject& p) { p.setForeColor(color); },
             [&](PreviewTarget& v) { v.setTextColor(color); });
}

void clsPrint::FontSize(float points)
{
    // The size follows the paper scale, rounded to one decimal: 9 points at 0.86 are 7.74 and
    // become 7.7.
    step([&] { setTargetFontSize(platform::vb::Round(double(points * m_scale), 1)); });
}

void clsPrint::FontName(const QString& name)
{
    if (name.isEmpty()) return;
    onTarget([&](PrinterObject& p) { p.setFontName(name); },
             [&](PreviewTarget& v) { v.setFontName(name); });
}

void clsPrint::FontItalic(bool on)
{
    onTarget([&](PrinterObject& p) { p.setFontItalic(on); },
             [&](PreviewTarget& v) { v.setFontItalic(on); });
}

void clsPrint::FontUnderline(bool on)
{
    onTarget([&](PrinterObject& p) { p.setFontUnderline(on); },
             [&](PreviewTarget& v) { v.setFontUnderline(on); });
}

void clsPrint::DrawWidth(float width)
{
    onTarget([&](PrinterObject& p) { p.setDrawWidth(toInt16(width)); },
             [&](PreviewTarget& v) {
                 // The unit is written into the text, so the control takes the width in pixels as
                 // the printer does.
                 v.setPenWidth(platform::vb::SingleToString(width) + QStringLiteral("pix"));
             });
}

float clsPrint::TwipsPerPixelY() const
{
    float value = 0;
    step([&] {
        value = float(m_objType == 0 ? printer().TwipsPerPixelY() : preview().TwipsPerPixelY());
    });
    return value;
}

float clsPrint::TwipsPerPixelX() const
{
    float value = 0;
    step([&] {
        value = float(m_objType == 0 ? printer().TwipsPerPixelX() : preview().TwipsPerPixelX());
    });
    return value;
}

void clsPrint::CurrentX(float x)
{
    // The margins are not added here, unlike in the box methods, so the position counts from the
    // target's own origin.
    step([&] { setTargetCurrentX(double(x * m_unitFactor)); });
}

void clsPrint::CurrentY(float y)
{
    step([&] { setTargetCurrentY(double(y * m_unitFactor)); });
}

float clsPrint::TextHeight(const QString& text) const
{
    // Measured in the target's units, with 10 as the answer on a refusal. FncStrHeight gives the
    // same measure in the caller's units, and 0 on a refusal.
    float value = 10;
    step([&] { value = float(targetTextHeight(text)); });
    return value;
}

float clsPrint::TextWidth(const QString& text) const
{
    float value = 10;
    step([&] { value = float(targetTextWidth(text)); });
    return value;
}

void clsPrint::NewPage()
{
    onTarget([&](PrinterObject& p) { p.NewPage(); }, [&](PreviewTarget& v) { v.NewPage(); });
}

void clsPrint::KillDoc()
{
    onTarget([&](PrinterObject& p) { p.KillDoc(); }, [&](PreviewTarget& v) { v.KillDoc(); });
}

void clsPrint::EndDoc()
{
    // Nothing is done for a preview.
    if (m_objType != 0) return;
    // A document that goes to a PDF file tells the user where the file is, whichever program
    // printed it; one that could not be written says so instead of passing in silence.
    auto* device = dynamic_cast<platform::printer::Printer*>(m_target);
    // The count before EndDoc shows afterwards whether a document really went out; ending without
    // an open one raises no message.
    const int sent = device ? device->documentsSent() : 0;
    const bool ok = step([&] { printer().EndDoc(); });
    // An empty name means the output was not a PDF file, so the user is told nothing.
    if (!device || device->lastPdfFile().isEmpty()) return;
    if (ok && device->documentsSent() > sent)
        printMsgBox(printedToPdfText(device->lastPdfFile()), kStyleInformation);
    else if (!ok)
        printMsgBox(pdfNotWrittenText(device->lastPdfFile()), kStyleExclamation);
}

void clsPrint::PrintStr(const QString& text, int option)
{
    if (m_objType == 0) {
        // Refusals are not caught here; the box methods wrap this call in step() for that reason.
        printer().Print(text, option != 0);
    } else if (option == 0) {
        preview().setText(text);
    } else {
        preview().setParagraph(text);
    }
}

float clsPrint::FncGetMojiHeight()
{
    // Height of a line in the caller's units. A refusal reaches the caller, whereas FncStrHeight
    // would answer 0.
    return float(targetTextHeight(QStringLiteral("A")) / m_unitFactor);
}

void clsPrint::SubDecFontsize() { setTargetFontSize(targetFontSize() - m_decFontSize); }

float clsPrint::FncStrWidth(const QString& text) const
{
    float value = 0;
    step([&] { value = float(targetTextWidth(text) / m_unitFactor); });
    return value;
}

float clsPrint::FncStrHeight(const QString& text) const
{
    float value = 0;
    step([&] { value = float(targetTextHeight(text) / m_unitFactor); });
    return value;
}

// ---- Lines, shapes, points and pictures ---------------------------------------------------

void clsPrint::LineA(float x1, float y1, float x2, float y2, Color color)
{
    const double f = m_unitFactor;
    const double X1 = x1 * f + m_marginLeft, Y1 = y1 * f + m_marginTop;
    const double X2 = x2 * f + m_marginLeft, Y2 = y2 * f + m_marginTop;
    if (m_objType == 0) {
        int style = 0, width = 0;
        step([&] { style = printer().DrawStyle(); });
        // Lines with a style other than 0 are drawn at width 1, and the former width is put back
        // afterwards. If the style cannot be read it counts as 0 and the width is left alone.
        if (style != 0) {
            step([&] { width = printer().DrawWidth(); });
            step([&] { printer().setDrawWidth(1); });
        }
        step([&] { printer().Line(X1, Y1, X2, Y2, color, PrinterObject::LineKind::Line); });
        if (style != 0) step([&] { printer().setDrawWidth(width); });
        return;
    }
    int style = 0;
    double width = 0;
    RgbValue penColor = 0;
    step([&] { style = preview().PenStyle(); });
    if (style != 0) {
        step([&] { width = preview().PenWidth(); });
        // The preview's counterpart of width 1 on the printer.
        step([&] { preview().setPenWidth(QStringLiteral("0")); });
    }
    // The control's line call takes no colour, so the pen colour is exchanged around it; without a
    // colour the current pen is used.
    if (color) {
        step([&] { penColor = preview().PenColor(); });
        step([&] { preview().setPenColor(*color); });
    }
    step([&] { preview().DrawLine(X1, Y1, X2, Y2); });
    if (color) step([&] { preview().setPenColor(penColor); });
    if (style != 0) step([&] { preview().setPenWidth(toPenWidth(width)); });
}

void clsPrint::LineB(float x1, float y1, float x2, float y2, Color color)
{
    const double f = m_unitFactor;
    const double X1 = x1 * f + m_marginLeft, Y1 = y1 * f + m_marginTop;
    const double X2 = x2 * f + m_marginLeft, Y2 = y2 * f + m_marginTop;
    if (m_objType == 0) {
        int style = 0, width = 0, fill = 0;
        step([&] { style = printer().DrawStyle(); });
        if (style != 0) {
            step([&] { width = printer().DrawWidth(); });
            step([&] { printer().setDrawWidth(1); });
        }
        step([&] { fill = printer().FillStyle(); });
        // Fill style 0 would paint the inside, so it is replaced by 1 for an outline only. Other
        // styles stay, and the box is drawn with their pattern.
        if (fill == 0) step([&] { printer().setFillStyle(1); });
        step([&] { printer().Line(X1, Y1, X2, Y2, color, PrinterObject::LineKind::Box); });
        if (style != 0) step([&] { printer().setDrawWidth(width); });
        step([&] { printer().setFillStyle(fill); });
        return;
    }
    int style = 0, brush = 0;
    double width = 0;
    RgbValue penColor = 0;
    // The brush is handled as on the printer: 0 gives way to 1 while the rectangle is drawn, and
    // the old style returns at the end.
    step([&] { brush = preview().BrushStyle(); });
    if (brush == 0) step([&] { preview().setBrushStyle(1); });
    step([&] { style = preview().PenStyle(); });
    if (style != 0) {
        step([&] { width = preview().PenWidth(); });
        step([&] { preview().setPenWidth(QStringLiteral("0")); });
    }
    if (color) {
        step([&] { penColor = preview().PenColor(); });
        step([&] { preview().setPenColor(*color); });
    }
    step([&] { preview().DrawRectangle(X1, Y1, X2, Y2); });
    if (color) step([&] { preview().setPenColor(penColor); });
    if (style != 0) step([&] { preview().setPenWidth(toPenWidth(width)); });
    step([&] { preview().setBrushStyle(brush); });
}

void clsPrint::LineBF(float x1, float y1, float x2, float y2, Color color)
{
    const double f = m_unitFactor;
    const double X1 = x1 * f + m_marginLeft, Y1 = y1 * f + m_marginTop;
    const double X2 = x2 * f + m_marginLeft, Y2 = y2 * f + m_marginTop;
    if (m_objType == 0) {
        int style = 0, width = 0;
        step([&] { style = printer().DrawStyle(); });
        if (style != 0) {
            step([&] { width = printer().DrawWidth(); });
            step([&] { printer().setDrawWidth(1); });
        }
        step([&] { printer().Line(X1, Y1, X2, Y2, color, PrinterObject::LineKind::FilledBox); });
        if (style != 0) step([&] { printer().setDrawWidth(width); });
        return;
    }
    int style = 0, brush = 0;
    double width = 0;
    RgbValue penColor = 0, brushColor = 0;
    step([&] { style = preview().PenStyle(); });
    if (style != 0) {
        step([&] { width = preview().PenWidth(); });
        step([&] { preview().setPenWidth(QStringLiteral("0")); });
    }
    step([&] { brush = preview().BrushStyle(); });
    // The control has no separate call for a filled box here, so a rectangle is drawn with brush
    // style 0 and the old brush returns afterwards.
    step([&] { preview().setBrushStyle(0); });
    if (!color) {
        step([&] { brushColor = preview().BrushColor(); });
        // Without a colour the inside takes the pen's, so that outline and filling match.
        step([&] { preview().setBrushColor(preview().PenColor()); });
    } else {
        step([&] { penColor = preview().PenColor(); });
        step([&] { brushColor = preview().BrushColor(); });
        step([&] { preview().setPenColor(*color); });
        step([&] { preview().setBrushColor(*color); });
    }
    step([&] { preview().DrawRectangle(X1, Y1, X2, Y2); });
    step([&] { preview().setBrushStyle(brush); });
    step([&] { preview().setBrushColor(brushColor); });
    if (color) step([&] { preview().setPenColor(penColor); });
    if (style != 0) step([&] { preview().setPenWidth(toPenWidth(width)); });
}

void clsPrint::CircleA(float x, float y, float radius, Color color)
{
    const double f = m_unitFactor;
    const double L = radius * f;
    if (m_objType == 0) {
        int fill = 0;
        step([&] { fill = printer().FillStyle(); });
        // Only the outline is wanted, so the filling is switched off whatever its style, then
        // restored.
        step([&] { printer().setFillStyle(1); });
        step([&] { printer().Circle(x * f, y * f, L, color, std::nullopt); });
        step([&] { printer().setFillStyle(fill); });
        return;
    }
    int brush = 0;
    RgbValue penColor = 0;
    step([&] { brush = preview().BrushStyle(); });
    step([&] { preview().setBrushStyle(1); });
    if (color) {
        step([&] { penColor = preview().PenColor(); });
        step([&] { preview().setPenColor(*color); });
    }
    // The centre moves with the margins; the radius is a length and is only scaled.
    step([&] { preview().DrawCircle(x * f + m_marginLeft, y * f + m_marginTop, L); });
    if (color) step([&] { preview().setPenColor(penColor); });
    step([&] { preview().setBrushStyle(brush); });
}

void clsPrint::EllipseA(float x, float y, float radius, Color color, std::optional<float>,
                        std::optional<float>, std::optional<float> aspect)
{
    const double f = m_unitFactor;
    const double L = radius * f;
    if (m_objType == 0) {
        step([&] { printer().setFillStyle(1); });
        std::optional<double> printerAspect;
        if (aspect) printerAspect = *aspect;
        step([&] { printer().Circle(x * f, y * f, L, color, printerAspect); });
        return;
    }
    RgbValue penColor = 0;
    step([&] { preview().setBrushStyle(1); });
    if (color) {
        step([&] { penColor = preview().PenColor(); });
        step([&] { preview().setPenColor(*color); });
    }
    // Without an aspect the figure is a plain circle. With one, the radius is the half width and
    // aspect times radius the half height: centre 50, 50, radius 20 and aspect 0.5 give a box from
    // 30, 40 to 70, 60.
    if (!aspect) {
        step([&] { preview().DrawCircle(x * f + m_marginLeft, y * f + m_marginTop, L); });
    } else {
        const double a = *aspect;
        step([&] {
            preview().DrawEllipse(
                (x - radius) * f + m_marginLeft, (y - a * radius) * f + m_marginTop,
                (x + radius) * f + m_marginLeft, (y + a * radius) * f + m_marginTop);
        });
    }
    if (color) step([&] { preview().setPenColor(penColor); });
}

void clsPrint::drawPicture(const QImage& picture, float x, float y, float width, float height)
{
    // A picture that could not be loaded is left out without a message and the rest of the page
    // goes on.
    if (picture.isNull()) return;
    const double f = m_unitFactor;
    const double X = x * f + m_marginLeft, Y = y * f + m_marginTop;
    const double W = width * f, H = height * f;
    onTarget([&](PrinterObject& p) { p.PaintPicture(picture, X, Y, W, H); },
             [&](PreviewTarget& v) { v.DrawPicture(picture, X, Y, W, H); });
}

void clsPrint::PaintPicture(const QString& file, float x, float y, float width, float height)
{
    // Records name their pictures as they were spelt when saved; the file may differ in case.
    drawPicture(QImage(platform::paths::resolve(file)), x, y, width, height);
}

void clsPrint::PaintPictureImage(const QWidget* control, float x, float y, float width,
                                 float height)
{
    QImage picture;
    // A control that supplies its own picture comes first, then a label's pixmap. For a null
    // pointer or another kind of widget both casts fail, the image stays null and drawPicture does
    // nothing.
    if (const auto* source = dynamic_cast<const platform::printer::PictureSource*>(control))
        picture = source->pictureImage();
    else if (const auto* label = qobject_cast<const QLabel*>(control))
        picture = label->pixmap().toImage();
    drawPicture(picture, x, y, width, height);
}

void clsPrint::PSetA(float x, float y, Color color)
{
    const double f = m_unitFactor;
    const double X = x * f + m_marginLeft, Y = y * f + m_marginTop;
    if (m_objType == 0) {
        step([&] { printer().PSet(X, Y, color); });
        return;
    }
    int brush = 0;
    RgbValue brushColor = 0, penColor = 0;
    step([&] { brush = preview().BrushStyle(); });
    if (color) {
        step([&] { brushColor = preview().BrushColor(); });
        step([&] { penColor = preview().PenColor(); });
        step([&] { preview().setBrushColor(*color); });
        step([&] { preview().setPenColor(*color); });
    }
    // On the preview a point is a small filled circle, so brush style 0 is needed while it is
    // drawn.
    step([&] { preview().setBrushStyle(0); });
    step([&] {
        const double width = preview().PenWidth();
        // The pen width serves as the radius, so thicker pens make larger points; a width of 0
        // would give no circle and is replaced by one pixel in twips.
        const double radius =
            width == 0 ? platform::printer::measureToTwips(QStringLiteral("1pix")) : width;
        preview().DrawCircle(X, Y, radius);
    });
    step([&] { preview().setBrushStyle(brush); });
    if (color) {
        step([&] { preview().setBrushColor(brushColor); });
        step([&] { preview().setPenColor(penColor); });
    }
}

}  // namespace common
