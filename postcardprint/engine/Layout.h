#pragma once

#include <QByteArray>
#include <QRect>
#include <array>
#include <vector>

#include "postcardprint/base/DrawContext.h"
#include "postcardprint/base/LogFont.h"
#include "postcardprint/document/PostObjects.h"

namespace postcardprint {

class CBaseDocument;

// ---- spacing a text over a frame -------------------------------------------------------------

// The advance table of the spread rule: n bytes over a length L with a full-width width w. Empty
// when n − 2 ≤ 0 (natural spacing). One entry per byte up to position n, at most 64.
std::vector<int> SpreadAdvances(int n, int L, int w, bool withRemainder = true);

void DrawJustified(DrawContext& dc, bool vertical, int x, int y, int options, const QRect& frame,
                   const QByteArray& text);
void DrawSpreadOver(DrawContext& dc, bool vertical, int x, int y, int options, const QRect& frame,
                    const QByteArray& text, int cells);
// centre 0: a one-character text centred in its room, longer texts spread; centre 1: the text
// centred at its natural pitch, small hiragana tightened.
void DrawJustifiedKana(DrawContext& dc, bool vertical, int x, int y, int options,
                       const QRect& frame, const QByteArray& text, int centre);
void DrawWithHonorific(DrawContext& dc, bool vertical, int x, int y, int options,
                       const QRect& frame, const QByteArray& name, const QByteArray& honorific);

// ---- automatic layouts
// ---------------------------------------------------------------------------

// The cell size rule: k lines of at most n bytes in along × across device units; `clipped` when
// it fell below 1 and became 2.
int CellSize(int along, int across, int n, int k, bool* clipped);

// Address-type block: L1, then L2 and L3 when P4 or P5 is not empty, else L2 alone when L3 is
// not empty; each line converted fully and the whole sized to fill the frame.
void LayoutAddressBlock(DrawContext& dc, CBaseDocument* document, const QByteArray& L1,
                        const QByteArray& L2, const QByteArray& L3, const QByteArray& P4,
                        const QByteArray& P5, const PRect& frame, const LOGFONT& font,
                        bool vertical);
// A vertical line of an address block in the column that ends at `cellRight` and is `cellWidth`
// wide, in the line's font: with `groupDigits` each run of half-width digits is set side by side
// across the column; otherwise, with kanji numerals, each full-width hyphen is a small bold ノ
// centred in the column. Other runs stand upright with their reference point at runX, from y down.
void DrawVerticalAddressLine(DrawContext& dc, const LOGFONT& lineFont, const QByteArray& line,
                             int cellRight, int cellWidth, int runX, int y, int options,
                             const QRect& clip, bool groupDigits);
// The whole block of text lines (LF-separated) in automatic layout.
void DrawAutoBlock(DrawContext& dc, CBaseDocument* document, QByteArray text, const PRect& frame,
                   const LOGFONT& font, bool vertical);
// A name (or its fallbacks) with its honorific, and an optional job title.
void DrawAutoName(DrawContext& dc, const QByteArray& company, const QByteArray& department,
                  const QByteArray& name, const QByteArray& title, const QByteArray& honorific,
                  const PRect& frame, const LOGFONT& font, bool vertical);

// The grid of the joint-name layout, in device units along and across the frame.
struct JointNameGrid
{
    int cell = 0;
    bool clipped = false;
    int nameLength = 0;  // L
    int familyStart = 0, familyLength = 0;
    int givenStart = 0, givenLength = 0;
    int honorificStart = 0;
    // Longest and shortest given name in bytes (a shortest of 0 taken as the longest), and the
    // most characters of a joint name's given name.
    int longGiven = 0, shortGiven = 0, jointGivenChars = 0;
    bool joined = false;
    bool mainJoined = false;  // the main name's own row; joined whenever the rows are
    int spare = 0;
    int rows = 0;
    std::vector<int> rowOffsets;  // across, from the frame's right edge (vertical) or top
};
// Main name (may be empty for joint names alone) and the joint names with their honorifics.
JointNameGrid ComputeJointNameGrid(int along, int across, const QByteArray& mainName,
                                   const QByteArray& mainHonorific,
                                   const std::vector<QByteArray>& names,
                                   const std::vector<QByteArray>& honorifics, bool withMain,
                                   bool sender = false);
// `sender`: the sender's names, which carry no honorific: the name bands take the whole length,
// the cells count the name bytes alone, only the main name's own row is joined for a main name
// without a blank, and the one-character rule looks at every given name.
void DrawAutoNameWithJointNames(DrawContext& dc, QByteArray mainName,
                                const QByteArray& mainHonorific, std::vector<QByteArray> names,
                                const std::vector<QByteArray>& honorifics, const PRect& frame,
                                const LOGFONT& font, bool vertical, bool withMain,
                                bool sender = false);
// The joint names alone, on the same grid without a main name.
inline void DrawAutoJointNames(DrawContext& dc, const std::vector<QByteArray>& names,
                               const std::vector<QByteArray>& honorifics, const PRect& frame,
                               const LOGFONT& font, bool vertical)
{
    DrawAutoNameWithJointNames(dc, {}, {}, names, honorifics, frame, font, vertical, false);
}

// ---- postal codes ----------------------------------------------------------------------------

// Box i (from 0) of a five-box (kind 5), seven-box (7) or five-plus-two (52) field in a device
// frame.
QRect ZipBoxRect(int kind, int i, const QRect& frame);
// The positions the digits of a code go to: pairs of (box position, digit).
std::vector<std::pair<int, char>> ZipDigitPlaces(int kind, const QByteArray& code);
// With `published` (seven boxes only) the boxes are those the post publishes for upright
// 100 x 148 mm cards, laid from the frame's right edge (PublishedZipBoxes).
void DrawZipBoxes(DrawContext& dc, int kind, const QByteArray& code, const PRect& frame,
                  const LOGFONT& font, bool published = false);
// The seven boxes of the post's published standard in logical units, the seventh ending at the
// frame's right edge and each reaching down from its top: 5.7 x 8.0 mm, 1.3 mm apart among the
// first three, 1.9 mm between the third and the fourth, 1.1 mm among the last four. A frame
// narrower than the 47.7 mm they take gets them scaled down to its width.
std::array<PRect, 7> PublishedZipBoxes(const PRect& frame);
inline void DrawZipCode5(DrawContext& dc, const QByteArray& c, const PRect& f, const LOGFONT& l)
{
    DrawZipBoxes(dc, 5, c, f, l);
}
inline void DrawZipCode7(DrawContext& dc, const QByteArray& c, const PRect& f, const LOGFONT& l,
                         bool published = false)
{
    DrawZipBoxes(dc, 7, c, f, l, published);
}
inline void DrawZipCode52(DrawContext& dc, const QByteArray& c, const PRect& f, const LOGFONT& l)
{
    DrawZipBoxes(dc, 52, c, f, l);
}

// One line as large as it fits in the frame.
void DrawFittedLine(DrawContext& dc, DrawContext* reference, QByteArray text, const PRect& frame,
                    LOGFONT font, bool vertical, bool rotated);

// Lines that fit `limit` device units on the measuring context, with the line-start and
// line-end rules; LF-separated, each line ended by LF.
QByteArray WrapLines(DrawContext& measure, const QByteArray& text, int limit);

}  // namespace postcardprint
