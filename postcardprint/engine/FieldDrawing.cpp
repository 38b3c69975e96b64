// How every addressee field, sender field and free text draws itself.
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/document/CBaseDocument.h"
#include "postcardprint/document/CMyAddress.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostObjects.h"
#include "postcardprint/engine/CsvPerson.h"
#include "postcardprint/engine/Layout.h"
#include "postcardprint/engine/TextConvert.h"
#include "postcardprint/engine/TextOut.h"

namespace postcardprint {

namespace {

// A missing document counts as automatic; with a document, layoutMode 0 picks the custom layouts.
bool automatic(CBaseDocument* doc) { return !doc || doc->layoutMode != 0; }

// Stored as an honorific, this text stands for the program's own default. It is compared byte for
// byte in Shift-JIS, so a different spelling is printed as it is.
QByteArray defaultMarker() { return sjis(QStringLiteral("(既定値)")); }

// Draws one line at a point; true when the line took a column of one font cell (a vertical line
// set with grouped digits or small ノ) instead of the usual one and a quarter.
using LineDrawer = std::function<bool(DrawContext&, int, int, const QRect&, const QByteArray&)>;

// Lines of a field's text in its own font, stepped as the custom layouts do; the number of
// lines is decided on the reference (printer) context when the target is a screen. With
// `skipEmpty` an empty line takes no room at all.
// `readyFont`, when given, is used as it stands instead of the field's font set for its direction.
void drawCustomLines(DrawContext& dc, DrawContext* reference, FieldData& field, const PRect& rect,
                     QByteArray text, const LineDrawer& drawLine, bool stepByWidth = false,
                     bool skipEmpty = false, const LOGFONT* readyFont = nullptr)
{
    // Works in three passes over the same frame: wrap the text on the printer's metrics, measure
    // the line pitch on the reference, then draw on the target. Each pass converts the frame and
    // the font height to device units with its own context's mapping, and the wrapped text stays
    // in the field afterwards.
    if (text.isEmpty()) return;
    const bool vertical = field.vertical != 0;
    LOGFONT font = readyFont ? *readyFont : field.font;
    if (!readyFont) SetLogFontDirection(font, vertical);
    DrawContext* measure = (!dc.isPrinting() && reference) ? reference : &dc;
    // Wrap on the printer's metrics.
    {
        DrawContext& m =
            CLane2App::instance().printerIC ? *CLane2App::instance().printerIC : *measure;
        // The frame and the font height are converted while the logical mapping is still in force,
        // so both must come before setDeviceUnits. Save and restore keep the change of units from
        // reaching the context's other users.
        m.save();
        const QRect mf = m.LPtoDP(rect.toQRect());
        LOGFONT mfont = font;
        // Logical height to device pixels: with a window extent of 254 and a viewport extent of
        // 600, height 40 becomes 24000 / 254 = 94. The product is formed in 64 bits so that large
        // extents do not overflow an int.
        mfont.lfHeight = int((long long)font.lfHeight * m.mapping().viewportExt.height() /
                             m.mapping().windowExt.height());
        m.setDeviceUnits();
        FontSelection sel(m, mfont);
        field.wrapped = WrapLines(m, text, vertical ? mf.height() : mf.width());
        m.restore();
    }
    // Reference measures.
    measure->save();
    const QRect rframe = measure->LPtoDP(rect.toQRect());
    LOGFONT rfont = font;
    rfont.lfHeight = int((long long)font.lfHeight * measure->mapping().viewportExt.height() /
                         measure->mapping().windowExt.height());
    measure->setDeviceUnits();
    int r;
    {
        FontSelection sel(*measure, rfont);
        const TextMetrics tm = GetTextMetrics(*measure);
        r = vertical ? tm.tmMaxCharWidth : tm.tmHeight;
    }
    measure->restore();
    const QRect frame = dc.LPtoDP(rect.toQRect());
    const int h = int((long long)font.lfHeight * dc.mapping().viewportExt.height() /
                      dc.mapping().windowExt.height());
    // A small font on a coarse target can truncate to 0: height 2 with extents 96 over 254 gives
    // 192 / 254 = 0. Nothing is drawn then.
    if (h == 0) return;
    dc.save();
    dc.setDeviceUnits();
    font.lfHeight = h;
    FontSelection sel(dc, font);
    const TextMetrics tm = GetTextMetrics(dc);
    // The advance on the target itself. A vertical text steps by the font height unless the caller
    // asks for the widest character.
    const int step = vertical && stepByWidth ? tm.tmMaxCharWidth : tm.tmHeight;
    // Vertical columns begin at the right edge and move left. The edge is left plus width, because
    // QRect::right() lies one pixel short of it.
    int x = vertical ? frame.left() + frame.width() : frame.left();
    int y = frame.top();
    // refPos follows the same lines in the reference's units and decides when the frame is full,
    // so that a screen stops at the line where its reference does.
    int refPos = vertical ? rframe.left() + rframe.width() : rframe.top();
    // GetNextLine moves pos on and makes it negative when no line is left; what it returns then is
    // not drawn.
    for (int pos = 0; pos >= 0;) {
        const QByteArray line = GetNextLine(field.wrapped, pos);
        if (pos < 0) break;
        // The continue leaves both positions where they are. Without skipEmpty an empty line draws
        // nothing but still uses up its step.
        if (line.isEmpty() && skipEmpty) continue;
        const bool cellColumn = !line.isEmpty() && drawLine(dc, x, y, frame, line);
        if (vertical) {
            // A one-cell column moves left by the font height: 40 for a height of 40, where a
            // usual column with a step of 40 takes 50.
            x -= cellColumn ? h : step + step / 4;
            refPos -= r + r / 4;
            if (refPos - r < rframe.left()) break;
        } else {
            y += step + step / 4;
            refPos += r + r / 4;
            // The test asks whether one more line would fit. With r = 40 and a frame 140 high the
            // position goes 50, 100, 150: 100 + 40 still fits, 150 + 40 does not, so three lines
            // are drawn. The first line is drawn untested.
            if (refPos + r > rframe.top() + rframe.height()) break;
        }
    }
    dc.restore();
}

// Custom layout of an address, company or department block: the field's own font, wrapped into
// the frame, line after line until the frame is full.
void DrawCustomBlock(FieldData& field, DrawContext& dc, QByteArray text, const PRect& rect,
                     bool vertical, DrawContext* reference)
{
    const auto& ctx = CLane2App::instance();
    // The text is converted before it is wrapped, so that the lines are broken by the widths of
    // the converted characters.
    RemoveCarriageReturns(text);
    ConvertLayoutText(text, vertical, true);
    const QByteArray hyphen = sjis(QStringLiteral("‐"));
    drawCustomLines(
        dc, reference, field, rect, text,
        [&](DrawContext& d, int x, int y, const QRect& f, const QByteArray& line) {
            QByteArray l = line;
            l.replace('\t', ' ');
            // Kumimoji sends every vertical line to the address line drawing; JapaneseDecimal does
            // so for lines that contain the hyphen. The true returned makes drawCustomLines move
            // on by one cell.
            if (vertical && (ctx.Kumimoji || (ctx.JapaneseDecimal && l.contains(hyphen)))) {
                // The column is one font cell wide; the font is the one the lines selected.
                const LOGFONT lineFont = *selectedFont(d);
                DrawVerticalAddressLine(d, lineFont, l, x, lineFont.lfHeight, x, y, 0, f,
                                        ctx.Kumimoji != 0);
                return true;
            }
            PostTextOut(d, vertical, x, y, 0, f, l, int(l.size()), nullptr);
            return false;
        },
        false, true);
}

void blockField(DrawContext& dc, DrawContext* reference, FieldData& field, const PRect& rect,
                CBaseDocument* doc, const QByteArray& L1, const QByteArray& L2,
                const QByteArray& L3, const QByteArray& P4, const QByteArray& P5)
{
    if (automatic(doc)) {
        LayoutAddressBlock(dc, doc, L1, L2, L3, P4, P5, rect, field.font, field.vertical != 0);
        return;
    }
    QByteArray text = L1;
    // The callers here leave L2 and L3 empty, so a P4 or P5 text only appends two empty lines.
    // DrawCustomBlock skips empty lines, so the block looks as it would with L1 alone; P4 and P5
    // themselves are not drawn in custom layout.
    if (!P4.isEmpty() || !P5.isEmpty())
        text += "\n" + L2 + "\n" + L3;
    else if (!L3.isEmpty())
        text += "\n" + L2;
    DrawCustomBlock(field, dc, text, rect, field.vertical != 0, reference);
}

// Custom layout of the name block: the name (or the title, department or company in its place)
// in the field's own font, each wrapped line spread up to its honorific at the frame's end.
void DrawCustomName(FieldData& field, DrawContext& dc, DrawContext* reference,
                    const QByteArray& company, const QByteArray& department, const QByteArray& name,
                    const QByteArray& title, const QByteArray& honorific, const PRect& rect,
                    bool vertical)
{
    // kind records which text was taken: 0 name, 1 title, 2 department, 3 company. It selects the
    // conversion and the default honorific below. With all four empty nothing is drawn and
    // field.text keeps its old value.
    const auto& ctx = CLane2App::instance();
    QByteArray main;
    int kind;
    if (!name.isEmpty())
        main = name, kind = 0;
    else if (!title.isEmpty())
        main = title, kind = 1;
    else if (!department.isEmpty())
        main = department, FlattenLineBreaks(main), kind = 2;
    else if (!company.isEmpty())
        main = company, kind = 3;
    else
        return;
    // Department and company get the conversion flag that DrawCustomBlock uses; a name or title
    // goes without it.
    ConvertLayoutText(main, vertical, kind >= 2);
    QByteArray hon = honorific;
    // Only the marker is replaced. An empty honorific stays empty, which is how sender names go
    // without one.
    if (hon == defaultMarker())
        hon = kind == 0   ? ctx.Keishou
              : kind == 1 ? sjis(QStringLiteral("様"))
                          : sjis(QStringLiteral("御中"));
    field.text = main;
    drawCustomLines(dc, reference, field, rect, main,
                    [&](DrawContext& d, int x, int y, const QRect& f, const QByteArray& line) {
                        DrawWithHonorific(d, vertical, x, y, 0, f, line, hon);
                        return false;
                    });
}

void nameField(DrawContext& dc, DrawContext* reference, FieldData& field, const PRect& rect,
               CBaseDocument* doc, const QByteArray& company, const QByteArray& department,
               const QByteArray& name, const QByteArray& title, const QByteArray& honorific)
{
    const bool vertical = field.vertical != 0;
    if (automatic(doc))
        DrawAutoName(dc, company, department, name, title, honorific, rect, field.font, vertical);
    else
        DrawCustomName(field, dc, reference, company, department, name, title, honorific, rect,
                       vertical);
}

// Splits a joint-names text into one name per line and appends each with its honorific. names and
// hons grow together, so equal indexes belong together, and callers rely on no name being empty.
void jointNames(const QByteArray& field7, const std::array<QByteArray, 5>& honorifics,
                std::vector<QByteArray>& names, std::vector<QByteArray>& hons)
{
    QByteArray text = field7;
    CsvLineToFieldLines(text);
    RemoveCarriageReturns(text);
    const auto& ctx = CLane2App::instance();
    QList<QByteArray> parts = text.split('\n');
    if (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
    for (int i = 0; i < parts.size(); ++i) {
        // The honorific goes by line number, blank lines counted: from the lines A, blank, C the
        // name C gets honorifics[2]. From the sixth line on there is none.
        QByteArray h = i < 5 ? honorifics[size_t(i)] : QByteArray();
        if (h == defaultMarker()) h = ctx.RenmeiKeishou;
        if (parts[i].isEmpty()) continue;
        names.push_back(parts[i]);
        hons.push_back(h);
    }
}

// Draws one row per person straight on the target. Rows are neither wrapped nor checked against
// the frame; ETO_CLIPPED cuts off what runs past it. The honorifics must already be free of the
// default marker, which is not replaced here.
void DrawCustomNameWithJointNames(DrawContext& dc, FieldData& field, const PRect& rect,
                                  const QByteArray& main, const QByteArray& mainHon,
                                  const std::vector<QByteArray>& names,
                                  const std::vector<QByteArray>& hons)
{
    const bool vertical = field.vertical != 0;
    const QRect frame = dc.LPtoDP(rect.toQRect());
    LOGFONT font = field.font;
    SetLogFontDirection(font, vertical);
    const int h = int((long long)font.lfHeight * dc.mapping().viewportExt.height() /
                      dc.mapping().windowExt.height());
    if (h == 0) return;
    dc.save();
    dc.setDeviceUnits();
    font.lfHeight = h;
    FontSelection sel(dc, font);
    int x = vertical ? frame.left() + frame.width() : frame.left();
    int y = frame.top();
    bool first = true;
    // The gap comes before a row, not after it, so an empty main leaves the first joint name at
    // the frame's edge. A height of 90 puts rows 90 + 30 = 120 apart.
    auto row = [&](QByteArray name, const QByteArray& hon) {
        if (!first) {
            if (vertical)
                x -= h + h / 3;
            else
                y += h + h / 3;
        }
        first = false;
        WidenForVertical(name, vertical);
        DrawWithHonorific(dc, vertical, x, y, ETO_CLIPPED, frame, name, hon);
    };
    if (!main.isEmpty()) row(main, mainHon);
    for (size_t i = 0; i < names.size(); ++i) row(names[i], hons[i]);
    dc.restore();
}

void DrawCustomJointNames(DrawContext& dc, FieldData& field, const PRect& rect,
                          const std::vector<QByteArray>& names, const std::vector<QByteArray>& hons)
{
    DrawCustomNameWithJointNames(dc, field, rect, {}, {}, names, hons);
}

std::array<QByteArray, 5> renmeiHonorifics(CsvPerson& r)
{
    std::array<QByteArray, 5> out;
    for (int i = 0; i < 5; ++i) out[size_t(i)] = r.GetField(CsvPerson::RenmeiHonorific1 + i);
    return out;
}

// The font of a contact field: e-mail and home-page texts lie on their side in a vertical
// frame (`ready`: the font is used as it stands from here on).
LOGFONT contactFont(const FieldData& field, bool sideways, bool& ready)
{
    LOGFONT font = field.font;
    ready = false;
    if (sideways && field.vertical != 0) {
        // Escapement counts tenths of a degree anticlockwise, so 2700 makes the line run
        // downwards.
        font.lfEscapement = 2700;
        font.lfOrientation = 0;
        font.lfClipPrecision = CLIP_LH_ANGLES;
        // A face name beginning with @ is the Windows vertical variant, whose full-width
        // characters are already turned; the plain face is needed when the whole line is turned.
        if (font.lfCharSet == SHIFTJIS_CHARSET && font.faceName().startsWith('@'))
            font.setFaceName(font.faceName().mid(1));
        // Tells the callers to leave out SetLogFontDirection and the conversions meant for upright
        // text.
        ready = true;
    }
    return font;
}

void contactAuto(DrawContext& dc, FieldData& field, const PRect& rect, const QByteArray& label,
                 QByteArray value, bool sideways)
{
    const bool vertical = field.vertical != 0;
    bool ready = false;
    const LOGFONT font = contactFont(field, sideways, ready);
    // The numbers of one field stay on the one line, a blank between them.
    value.replace('\n', ' ');
    // A turned line keeps its characters as they are. Otherwise just the value is converted, not
    // the label.
    if (!ready) ConvertLayoutText(value, vertical, true);
    DrawFittedLine(dc, nullptr, label + value, rect, font, vertical, ready);
}

void contactCustom(DrawContext& dc, DrawContext* reference, FieldData& field, const PRect& rect,
                   const QByteArray& label, const QByteArray& value, bool sideways)
{
    const bool vertical = field.vertical != 0;
    bool ready = false;
    const LOGFONT font = contactFont(field, sideways, ready);
    // E-mail and home-page fields keep their font as it stands in custom layout, sideways when
    // vertical and as stored when horizontal.
    ready = ready || sideways;
    QByteArray text = label + value;
    // Label and value are widened together, and before the wrapping, which has to measure the
    // widened characters.
    if (!ready) WidenForVertical(text, vertical);
    // Cells per line: how many "M" fit the frame's length on the printer, so that every line
    // keeps one pitch; upright vertical numbers take an even count.
    int cells = 0;
    {
        DrawContext* ic = CLane2App::instance().printerIC ? CLane2App::instance().printerIC : &dc;
        ic->save();
        const QRect mf = ic->LPtoDP(rect.toQRect());
        LOGFONT mfont = font;
        // The cells are counted with the font that drawCustomLines will select, so the direction
        // is set under the same condition.
        if (!ready) SetLogFontDirection(mfont, vertical);
        mfont.lfHeight = int((long long)font.lfHeight * ic->mapping().viewportExt.height() /
                             ic->mapping().windowExt.height());
        ic->setDeviceUnits();
        {
            FontSelection sel(*ic, mfont);
            // With an M 47 wide and a length of 1000, 21 cells take 987 and 22 would take 1034, so
            // cells is 21. The count stops at 64 and is 0 when not even one M fits.
            const int length = vertical ? mf.height() : mf.width();
            while (cells < 64 && GetTextLength(*ic, QByteArray(cells + 1, 'M')) <= length) ++cells;
        }
        ic->restore();
        // An odd count goes up, not down: 21 becomes 22.
        if (vertical && !ready && cells % 2) ++cells;
    }
    // A ready font is handed over as a pointer; null lets drawCustomLines take field.font and set
    // its direction itself.
    drawCustomLines(
        dc, reference, field, rect, text,
        [&](DrawContext& d, int x, int y, const QRect& f, const QByteArray& line) {
            DrawSpreadOver(d, vertical, x, y, 0, f, line, cells);
            return false;
        },
        false, false, ready ? &font : nullptr);
}

void contactField(DrawContext& dc, DrawContext* reference, FieldData& field, const PRect& rect,
                  CBaseDocument* doc, const QByteArray& label, QByteArray value, bool sideways)
{
    CsvLineToFieldLines(value);
    if (automatic(doc))
        contactAuto(dc, field, rect, label, value, sideways);
    else
        contactCustom(dc, reference, field, rect, label, value, sideways);
}

}  // namespace

// ---- addressee fields --------------------------------------------------------------------------

int CAddressObject::DrawRecord(DrawContext& dc, DrawContext* ref, CsvPerson& r, CBaseDocument* doc)
{
    // Reading the address may also rewrite it in the record, so r cannot be const.
    blockField(dc, ref, *this, m_rect, doc, r.GetField(CsvPerson::Address), {}, {}, {}, {});
    return 1;
}

int CCompanyObject::DrawRecord(DrawContext& dc, DrawContext* ref, CsvPerson& r, CBaseDocument* doc)
{
    // A company without name, title or department is left to the name field, which falls back to
    // it; drawing it here too could print it twice.
    if (r.GetField(CsvPerson::Name).isEmpty() && r.GetField(CsvPerson::Title).isEmpty() &&
        r.GetField(CsvPerson::Section).isEmpty())
        return 1;
    blockField(dc, ref, *this, m_rect, doc, r.GetField(CsvPerson::Company), {}, {}, {}, {});
    return 1;
}

int CGroupObject::DrawRecord(DrawContext& dc, DrawContext* ref, CsvPerson& r, CBaseDocument* doc)
{
    if (r.GetField(CsvPerson::Name).isEmpty() && r.GetField(CsvPerson::Title).isEmpty()) return 1;
    blockField(dc, ref, *this, m_rect, doc, r.GetField(CsvPerson::Section), {}, {}, {}, {});
    return 1;
}

int CNameObject::DrawRecord(DrawContext& dc, DrawContext* ref, CsvPerson& r, CBaseDocument* doc)
{
    const bool picture = dynamic_cast<CTailDoc*>(doc) != nullptr;
    const QByteArray& name = r.GetField(CsvPerson::Name);
    // The title steps in for a missing name, but not in a CTailDoc document, where the next
    // fallback is the department.
    const QByteArray title =
        (!picture && name.isEmpty()) ? r.GetField(CsvPerson::Title) : QByteArray();
    nameField(dc, ref, *this, m_rect, doc, r.GetField(CsvPerson::Company),
              r.GetField(CsvPerson::Section), name, title, r.GetField(CsvPerson::Honorific));
    return 1;
}

int CTitleObject::DrawRecord(DrawContext& dc, DrawContext* ref, CsvPerson& r, CBaseDocument* doc)
{
    if (dynamic_cast<CTailDoc*>(doc)) {
        nameField(dc, ref, *this, m_rect, doc, r.GetField(CsvPerson::Company),
                  r.GetField(CsvPerson::Section), r.GetField(CsvPerson::Name), {},
                  r.GetField(CsvPerson::Honorific));
        return 1;
    }
    // Without a name, CNameObject already takes the title in its place.
    if (r.GetField(CsvPerson::Name).isEmpty()) return 1;
    nameField(dc, ref, *this, m_rect, doc, {}, {}, {}, r.GetField(CsvPerson::Title), {});
    return 1;
}

int CRenmeiObject::DrawRecord(DrawContext& dc, DrawContext* ref, CsvPerson& r, CBaseDocument* doc)
{
    Q_UNUSED(ref);
    std::vector<QByteArray> names, hons;
    jointNames(r.GetField(CsvPerson::Renmei), renmeiHonorifics(r), names, hons);
    if (names.empty()) return 0;
    if (automatic(doc))
        DrawAutoJointNames(dc, names, hons, m_rect, font, vertical != 0);
    else
        DrawCustomJointNames(dc, *this, m_rect, names, hons);
    return 1;
}

int CNameRenmeiObject::DrawRecord(DrawContext& dc, DrawContext* ref, CsvPerson& r,
                                  CBaseDocument* doc)
{
    Q_UNUSED(ref);
    const auto& ctx = CLane2App::instance();
    std::vector<QByteArray> names, hons;
    jointNames(r.GetField(CsvPerson::Renmei), renmeiHonorifics(r), names, hons);
    QByteArray main = r.GetField(CsvPerson::Name);
    // The marker is replaced here because DrawCustomNameWithJointNames prints honorifics as they
    // come.
    QByteArray mainHon = r.GetField(CsvPerson::Honorific) == defaultMarker()
                             ? ctx.Keishou
                             : r.GetField(CsvPerson::Honorific);
    // Without a main name the first joint name moves up with its own honorific and leaves both
    // lists, so it is not drawn twice: from joint names A and B, A becomes the main one and B
    // stays.
    if (main.isEmpty() && !names.empty()) {
        main = names.front();
        mainHon = hons.front();
        names.erase(names.begin());
        hons.erase(hons.begin());
    }
    // main can be empty here only when there are no joint names either, as jointNames drops empty
    // ones. The order title, department, company is that of DrawCustomName, with the same fixed
    // honorifics.
    if (main.isEmpty()) {
        if (!r.GetField(CsvPerson::Title).isEmpty())
            main = r.GetField(CsvPerson::Title), mainHon = sjis(QStringLiteral("様"));
        else if (!r.GetField(CsvPerson::Section).isEmpty())
            main = r.GetField(CsvPerson::Section), mainHon = sjis(QStringLiteral("御中"));
        else if (!r.GetField(CsvPerson::Company).isEmpty())
            main = r.GetField(CsvPerson::Company), mainHon = sjis(QStringLiteral("御中"));
    }
    if (main.isEmpty()) return 0;
    if (automatic(doc))
        DrawAutoNameWithJointNames(dc, main, mainHon, names, hons, m_rect, font, vertical != 0,
                                   true);
    else
        DrawCustomNameWithJointNames(dc, *this, m_rect, main, mainHon, names, hons);
    return 1;
}

int CFuriObject::DrawRecord(DrawContext& dc, DrawContext*, CsvPerson& r, CBaseDocument* doc)
{
    QByteArray reading = r.GetField(CsvPerson::Reading);
    CsvLineToFieldLines(reading);
    if (reading.isEmpty()) return 0;
    if (automatic(doc))
        DrawAuto(dc, reading, m_rect, font, vertical != 0);
    else
        DrawCustom(dc, reading, m_rect, font, vertical != 0);
    return 1;
}

void CFuriObject::DrawAuto(DrawContext& dc, QByteArray reading, const PRect& rect,
                           const LOGFONT& fieldFont, bool v)
{
    WidenForVertical(reading, v);
    LOGFONT lf = fieldFont;
    SetLogFontDirection(lf, v);
    const QRect frame = dc.LPtoDP(rect.toQRect());
    dc.save();
    dc.setDeviceUnits();
    const int along = v ? frame.height() : frame.width();
    const int across = v ? frame.width() : frame.height();
    // Half-width units: a horizontal reading, or one of an odd length, takes one more.
    int c = int(reading.size());
    // An 8-byte vertical reading keeps c = 8 and asks CellSize for 7; a horizontal one of 8 bytes
    // gets c = 9 and asks for 8. An odd vertical length of 7 goes up to 8.
    if (!v || c % 2) ++c;
    bool clipped = false;
    const int size = CellSize(along, across, c - 1, 1, &clipped);
    lf.lfHeight = size;
    {
        FontSelection sel(dc, lf);
        // Centres the line across the frame: 60 across with a size of 40 leaves 10 at either side.
        // A vertical column's x is its right edge.
        const int inward = (across - size) / 2;
        const int x = v ? frame.left() + frame.width() - inward : frame.left();
        const int y = v ? frame.top() : frame.top() + inward;
        DrawSpreadOver(dc, v, x, y, clipped ? ETO_CLIPPED : 0, frame, reading, c);
    }
    dc.restore();
}

void CFuriObject::DrawCustom(DrawContext& dc, QByteArray reading, const PRect& rect,
                             const LOGFONT& fieldFont, bool v)
{
    WidenForVertical(reading, v);
    LOGFONT lf = fieldFont;
    SetLogFontDirection(lf, v);
    const QRect frame = dc.LPtoDP(rect.toQRect());
    const int h = int((long long)lf.lfHeight * dc.mapping().viewportExt.height() /
                      dc.mapping().windowExt.height());
    // The field's own size is kept: the reading starts at the frame's corner, is neither fitted
    // nor centred, and is clipped to the frame. A height of 0 or less draws nothing.
    if (h <= 0) return;
    dc.save();
    dc.setDeviceUnits();
    lf.lfHeight = h;
    {
        FontSelection sel(dc, lf);
        DrawSpreadOver(dc, v, v ? frame.left() + frame.width() : frame.left(), frame.top(),
                       ETO_CLIPPED, frame, reading, 0);
    }
    dc.restore();
}

int CZipCodeObject::DrawRecord(DrawContext& dc, DrawContext*, CsvPerson& r, CBaseDocument*)
{
    DrawZipCode5(dc, r.GetField(CsvPerson::Zip), m_rect, font);
    return 1;
}
// 1000 by 1480 is the 100 by 148 mm postcard in tenths of a millimetre, upright; the same card
// lying down, or a missing document, gives false.
int CZipCode7Object::DrawRecord(DrawContext& dc, DrawContext*, CsvPerson& r, CBaseDocument* doc)
{
    // Upright postcards carry the post's printed boxes; the digits go into them.
    const bool card = doc && doc->GetPaperSize() == QSize(1000, 1480);
    DrawZipCode7(dc, r.GetField(CsvPerson::Zip), m_rect, font, card);
    return 1;
}
int CZipCode52Object::DrawRecord(DrawContext& dc, DrawContext*, CsvPerson& r, CBaseDocument*)
{
    DrawZipCode52(dc, r.GetField(CsvPerson::Zip), m_rect, font);
    return 1;
}

int CBikoObject::DrawRecord(DrawContext& dc, DrawContext* ref, CsvPerson& r, CBaseDocument*)
{
    // typeCode tells the two kinds of object apart, which lets CChuObject reuse this method
    // unchanged. The text is kept in the object, where DrawLines reads it, and the lines wrapped
    // for the previous record are dropped.
    text = r.GetField(typeCode() == TypeCode::Chu ? CsvPerson::Note : CsvPerson::Remarks);
    CsvLineToFieldLines(text);
    RemoveCarriageReturns(text);
    wrapped.clear();
    DrawLines(dc, Qt::black, ref);
    return 1;
}

int CBikoObject::DrawLines(DrawContext& dc, const QColor& colour, DrawContext* reference)
{
    LOGFONT lf = font;
    SetLogFontDirection(lf, vertical != 0);
    // The height test of drawCustomLines is made here as well, so that the caller hears of it
    // through the 0, before the text colour is touched.
    if (int((long long)lf.lfHeight * dc.mapping().viewportExt.height() /
            dc.mapping().windowExt.height()) == 0)
        return 0;
    const QColor kept = dc.text().textColour;
    dc.text().textColour = colour;
    const bool v = vertical != 0;
    drawCustomLines(
        dc, reference, *this, m_rect, text,
        [&](DrawContext& d, int x, int y, const QRect& f, const QByteArray& line) {
            PostTextOut(d, v, x, y, 0, f, line, int(line.size()), nullptr);
            return false;
        },
        true);
    dc.text().textColour = kept;
    return 1;
}
int CChuObject::DrawRecord(DrawContext& dc, DrawContext* ref, CsvPerson& r, CBaseDocument* doc)
{
    return CBikoObject::DrawRecord(dc, ref, r, doc);
}

namespace {
// Indexed by m_kind, in the same order as the labels in contactLabel: 0 e-mail, 1 telephone, 2
// home page, 3 fax, 4 Keitai, 5 country code. Reordering one means reordering the other and
// changing the tests for kinds 0 and 2 in CTelObject, which lay those texts on their side.
const int kContactFields[] = {CsvPerson::Email, CsvPerson::Tel,    CsvPerson::Url,
                              CsvPerson::Fax,   CsvPerson::Keitai, CsvPerson::CountryCode};
QByteArray contactLabel(int kind)
{
    const auto& ctx = CLane2App::instance();
    const QByteArray labels[] = {ctx.MAILTTL, ctx.TELTTL,      ctx.URLTTL,
                                 ctx.FAXTTL,  ctx.szKeitaittl, QByteArray()};
    // A kind outside 0 to 5 takes the nearest end, so 9 reads as 5, whose label is empty.
    return labels[std::clamp(kind, 0, 5)];
}
}  // namespace

int CTelObject::DrawRecord(DrawContext& dc, DrawContext* ref, CsvPerson& r, CBaseDocument* doc)
{
    QByteArray value = r.GetField(kContactFields[std::clamp(m_kind, 0, 5)]);
    CsvLineToFieldLines(value);
    if (automatic(doc))
        DrawAuto(dc, value, m_rect, font, vertical != 0);
    else
        DrawCustom(dc, ref, value, m_rect, font, vertical != 0);
    return 1;
}

void CTelObject::DrawAuto(DrawContext& dc, const QByteArray& value, const PRect& frame,
                          const LOGFONT& lf, bool v)
{
    // Works on a copy of the field data, so the passed font and direction leave the object as it
    // was.
    FieldData data = *this;
    data.font = lf;
    data.vertical = v ? 1 : 0;
    contactAuto(dc, data, frame, contactLabel(m_kind), value, m_kind == 0 || m_kind == 2);
}

void CTelObject::DrawCustom(DrawContext& dc, DrawContext* reference, const QByteArray& value,
                            const PRect& frame, const LOGFONT& lf, bool v)
{
    // Works on the object itself, unlike DrawAuto, so that the lines drawCustomLines wraps stay in
    // it. The passed font and direction are put in for the call alone; a return added before the
    // last two lines would leave them in the object.
    FieldData& data = *this;
    const LOGFONT keptFont = data.font;
    const int keptVertical = data.vertical;
    data.font = lf;
    data.vertical = v ? 1 : 0;
    contactCustom(dc, reference, data, frame, contactLabel(m_kind), value,
                  m_kind == 0 || m_kind == 2);
    data.font = keptFont;
    data.vertical = keptVertical;
}

void CTelObject::SetPosition(const PRect& rect, CBaseDocument* document)
{
    // The fitted line may reach past the frame's old place: the whole side is painted again.
    if (document)
        for (DocumentView* view : document->views()) view->RepaintFrame();
    CPostObject::SetPosition(rect, document);
}

// ---- sender fields
// -------------------------------------------------------------------------------

namespace {
// Copies of the four sender texts, so that one can be moved into the name's place without changing
// the sender.
struct SenderTexts
{
    QByteArray name, company, department, title;
};
// Which sender text fills the name field; the fields it came from then stay empty.
SenderTexts senderFallbacks(const CMyAddress& s)
{
    SenderTexts t{s[CMyAddress::Name], s[CMyAddress::Company], s[CMyAddress::Section],
                  s[CMyAddress::Title]};
    // The first filled text of title, department and company moves over and its source is emptied:
    // with no name, title T and company C the result is name T, an empty title and company C. If
    // all are empty the name stays empty.
    if (t.name.isEmpty()) {
        if (!t.title.isEmpty())
            t.name = t.title, t.title.clear();
        else if (!t.department.isEmpty())
            t.name = t.department, FlattenLineBreaks(t.name), t.department.clear();
        else
            t.name = t.company, t.company.clear();
    }
    return t;
}
}  // namespace

int CMyAddressObject::DrawSender(DrawContext& dc, DrawContext* ref, const CMyAddress& s,
                                 CBaseDocument* doc)
{
    // The sender's name reaches the automatic layout as P5; in custom layout it adds just empty
    // lines, which take no room.
    blockField(dc, ref, *this, m_rect, doc, s[CMyAddress::Address], {}, {}, {},
               s[CMyAddress::Name]);
    return 1;
}
int CMyCompanyObject::DrawSender(DrawContext& dc, DrawContext* ref, const CMyAddress& s,
                                 CBaseDocument* doc)
{
    if (s[CMyAddress::Name].isEmpty() && s[CMyAddress::Title].isEmpty() &&
        s[CMyAddress::Section].isEmpty())
        return 1;
    blockField(dc, ref, *this, m_rect, doc, s[CMyAddress::Company], {}, {}, s[CMyAddress::Title],
               s[CMyAddress::Name]);
    return 1;
}
int CMySectionObject::DrawSender(DrawContext& dc, DrawContext* ref, const CMyAddress& s,
                                 CBaseDocument* doc)
{
    if (s[CMyAddress::Name].isEmpty() && s[CMyAddress::Title].isEmpty()) return 1;
    blockField(dc, ref, *this, m_rect, doc, s[CMyAddress::Section], {}, {}, s[CMyAddress::Title],
               s[CMyAddress::Name]);
    return 1;
}
int CMyTitleObject::DrawSender(DrawContext& dc, DrawContext* ref, const CMyAddress& s,
                               CBaseDocument* doc)
{
    // Without a name the title is left to CMyNameObject, which takes it in the name's place.
    if (s[CMyAddress::Name].isEmpty()) return 1;
    // The title goes in twice: as the text to draw and as P4 for the automatic layout.
    blockField(dc, ref, *this, m_rect, doc, s[CMyAddress::Title], {}, {}, s[CMyAddress::Title], {});
    return 1;
}
int CMyNameObject::DrawSender(DrawContext& dc, DrawContext* ref, const CMyAddress& s,
                              CBaseDocument* doc)
{
    // The name layouts take the name, else the job title, department or company themselves,
    // each with its own conversion; a sender name has no honorific.
    const QByteArray& name = s[CMyAddress::Name];
    nameField(dc, ref, *this, m_rect, doc, s[CMyAddress::Company], s[CMyAddress::Section], name,
              name.isEmpty() ? s[CMyAddress::Title] : QByteArray(), {});
    return 1;
}
int CMyZipCodeObject::DrawSender(DrawContext& dc, DrawContext*, const CMyAddress& s, CBaseDocument*)
{
    DrawZipCode5(dc, s[CMyAddress::Zip], m_rect, font);
    return 1;
}
int CMyZipCode7Object::DrawSender(DrawContext& dc, DrawContext*, const CMyAddress& s,
                                  CBaseDocument*)
{
    DrawZipCode7(dc, s[CMyAddress::Zip], m_rect, font);
    return 1;
}
int CMyRenmeiObject::DrawSender(DrawContext& dc, DrawContext*, const CMyAddress& s,
                                CBaseDocument* doc)
{
    std::vector<QByteArray> names, hons;
    jointNames(s[CMyAddress::Renmei], {}, names, hons);
    if (names.empty()) return 0;
    if (automatic(doc))
        DrawAutoNameWithJointNames(dc, {}, {}, names, hons, m_rect, font, vertical != 0, false,
                                   true);
    else
        DrawCustomNameWithJointNames(dc, *this, m_rect, {}, {}, names, hons);
    return 1;
}
int CMyNameRenmeiObject::DrawSender(DrawContext& dc, DrawContext*, const CMyAddress& s,
                                    CBaseDocument* doc)
{
    std::vector<QByteArray> names, hons;
    jointNames(s[CMyAddress::Renmei], {}, names, hons);
    QByteArray main = s[CMyAddress::Name];
    // The first joint name moves up as in CNameRenmeiObject. Its honorific is empty but has to go
    // too, or the two lists would no longer match.
    if (main.isEmpty() && !names.empty())
        main = names.front(), names.erase(names.begin()), hons.erase(hons.begin());
    // By now both the name and the joint names are empty, so senderFallbacks goes on to title,
    // department and company.
    if (main.isEmpty()) main = senderFallbacks(s).name;
    if (main.isEmpty()) return 1;
    if (automatic(doc))
        DrawAutoNameWithJointNames(dc, main, {}, names, hons, m_rect, font, vertical != 0, true,
                                   true);
    else
        DrawCustomNameWithJointNames(dc, *this, m_rect, main, {}, names, hons);
    return 1;
}
int CMyTelFaxObject::DrawSender(DrawContext& dc, DrawContext* ref, const CMyAddress& s,
                                CBaseDocument* doc)
{
    const auto& ctx = CLane2App::instance();
    // isFax is asked for the label and the field alike, so the two agree. The false keeps the
    // number from being laid on its side in a vertical frame.
    contactField(dc, ref, *this, m_rect, doc, isFax() ? ctx.FAXTTL : ctx.TELTTL,
                 s[isFax() ? CMyAddress::Fax : CMyAddress::Tel], false);
    return 1;
}
void CMyTelFaxObject::SetPosition(const PRect& rect, CBaseDocument* document)
{
    // As the addressee's contact fields: the whole side is painted again.
    if (document)
        for (DocumentView* view : document->views()) view->RepaintFrame();
    CPostObject::SetPosition(rect, document);
}
int CMyKeitaiObject::DrawSender(DrawContext& dc, DrawContext* ref, const CMyAddress& s,
                                CBaseDocument* doc)
{
    contactField(dc, ref, *this, m_rect, doc, CLane2App::instance().szKeitaittl,
                 s[CMyAddress::Keitai], false);
    return 1;
}
int CMyURLObject::DrawSender(DrawContext& dc, DrawContext* ref, const CMyAddress& s,
                             CBaseDocument* doc)
{
    contactField(dc, ref, *this, m_rect, doc, CLane2App::instance().URLTTL, s[CMyAddress::Url],
                 true);
    return 1;
}
int CMyEmailObject::DrawSender(DrawContext& dc, DrawContext* ref, const CMyAddress& s,
                               CBaseDocument* doc)
{
    contactField(dc, ref, *this, m_rect, doc, CLane2App::instance().MAILTTL, s[CMyAddress::Email],
                 true);
    return 1;
}

// ---- free text
// -----------------------------------------------------------------------------------

void CPostTextObject::WrapText()
{
    // The stored lines are dropped first, so without a printer context or a text m_wrapped stays
    // empty, and Draw takes that as nothing to draw.
    m_wrapped.clear();
    DrawContext* ic = CLane2App::instance().printerIC;
    if (!ic || m_text.isEmpty()) return;
    LOGFONT font = m_font;
    SetLogFontDirection(font, m_vertical != 0);
    ic->save();
    const QRect frame = ic->LPtoDP(m_rect.toQRect());
    font.lfHeight = int((long long)font.lfHeight * ic->mapping().viewportExt.height() /
                        ic->mapping().windowExt.height());
    ic->setDeviceUnits();
    {
        FontSelection sel(*ic, font);
        m_wrapped = WrapLines(*ic, m_text, m_vertical ? frame.height() : frame.width());
    }
    ic->restore();
}

int CPostTextObject::Draw(DrawContext& dc, DrawContext* reference)
{
    if (m_wrapped.isEmpty()) WrapText();
    if (m_wrapped.isEmpty()) return 1;
    LOGFONT font = m_font;
    SetLogFontDirection(font, m_vertical != 0);
    if (int((long long)font.lfHeight * dc.mapping().viewportExt.height() /
            dc.mapping().windowExt.height()) == 0)
        return 0;
    // A temporary field carries the font and direction. The lines drawn are those that
    // drawCustomLines wraps into it; m_wrapped has served just to tell whether there is anything
    // to draw.
    FieldData data;
    data.vertical = m_vertical;
    data.font = m_font;
    // The colour holds red in its low byte, then green, then blue: 0xFF8040 gives red 64, green
    // 128, blue 255.
    dc.text().textColour =
        QColor(int(m_colour & 0xFF), int((m_colour >> 8) & 0xFF), int((m_colour >> 16) & 0xFF));
    const bool v = m_vertical != 0;
    drawCustomLines(
        dc, reference, data, m_rect, m_text,
        [&](DrawContext& d, int x, int y, const QRect& f, const QByteArray& line) {
            PostTextOut(d, v, x, y, 0, f, line, int(line.size()), nullptr);
            return false;
        },
        true);
    // Black is set outright; the earlier colour is not kept, unlike in CBikoObject::DrawLines.
    dc.text().textColour = Qt::black;
    return 1;
}

}  // namespace postcardprint
