/*
 * Draws one page in two parts: the card's fields with companions and memo, then a ruled score
 * table. SubPrintPage runs them in that order and asks for a cancel before each part. The text
 * comes from the shared golf card record and score rows, which must be loaded before the call; the
 * memo is passed in. The ruling and the numbers are drawn by separate functions that share holeTop
 * and otherwise repeat the same coordinates, so a moved row or column has to be changed in both.
 */
#include "organizer/records/GolfScorePrint.h"

#include "common/cards/basOrb.h"
#include "common/cards/basOrb2.h"
#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"
#include "organizer/data/SeiriState.h"

namespace organizer::records::golfprint {

namespace {

namespace cc = common::cards;
using common::basMoji::FncCutByte;
using common::basMoji::FncLenB;

// Groups the digits in threes from the right. The value is widened to 64 bits before std::abs,
// because the lowest int32_t has no positive counterpart in 32 bits. For -1234567 the commas go in
// at 4 and then at 1, and the sign is put in front last, giving -1,234,567円.
QString priceText(int32_t price)
{
    QString digits = QString::number(std::abs(int64_t(price)));
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return (price < 0 ? QStringLiteral("-") : QString()) + digits + QStringLiteral("円");
}

void header(common::clsPrint& p, const QString& memo)
{
    const GolfRecord& g = seiri().GolfRec;
    auto top = [](int line) { return 25.0F + 10.0F * float(line); };
    auto label = [&](int line, bool right, const char* text) {
        p.SubPrStrInrectRight(right ? 133 : 45, top(line), top(line) + 5, QString::fromUtf8(text));
    };
    auto value = [&](int line, bool right, const QString& text) {
        p.SubPrStrInrectLeft(right ? 135 : 47, top(line), top(line) + 5, text);
    };
    p.FontSize(13);
    p.SubPrStrInrectLeft(15, top(0), top(0) + 5, QStringLiteral("【ゴルフ】"));
    p.FontSize(12);
    label(1, false, " 名前：");
    // A name of more than 14 bytes is printed smaller, and the size goes back to 12 right after it
    // so that the following fields keep theirs. The course name does the same above 26 bytes.
    if (FncLenB(g.PersonNm) > 14) p.FontSize(10);
    value(1, false, g.PersonNm);
    p.FontSize(12);
    label(1, true, " ｽﾀｰﾄ時間：");
    value(1, true, g.PlayTime);
    label(2, false, " ﾌﾟﾚｰ年月日：");
    value(2, false, cc::basOrb2::FncDateText(g.PlayRekiFlg, g.PlayYear, g.PlayMonth, g.PlayDay));
    label(2, true, " 天気：");
    value(2, true, g.Weather);
    label(3, false, " コース名：");
    if (FncLenB(g.CourseNm) > 26) p.FontSize(10);
    value(3, false, g.CourseNm);
    p.FontSize(12);
    label(3, true, " 費用：");
    value(3, true, priceText(g.Price));
    label(4, false, " ＴＥＬ：");
    value(4, false, g.CourseTel);
    label(4, true, " 賞：");
    value(4, true, g.AwardNm);
    label(5, false, " コンペ名：");
    value(5, false, g.CompeNm);
    label(5, true, " 同伴ﾌﾟﾚｰﾔｰ：");
    label(6, false, " メモ：");

    // Companions: one line per typed line, a line longer than 22 bytes goes on below. A line
    // break ends the line it stands on, so an empty typed line stays an empty printed line.
    QString rest = g.Player;
    rest.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    rest.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // At most six lines are printed, with bottoms 80, 90 and so on up to 130. For "A\nB" the first
    // pass prints A and leaves "\nB"; the second removes the break and prints B at bottom 90. Text
    // left after the sixth line is not printed.
    for (int i = 0; i <= 5 && !rest.isEmpty(); ++i) {
        // A piece that was cut exactly before a break leaves that break in front. Removing it here
        // keeps a full 22-byte line from being followed by a blank one.
        if (rest.startsWith(QLatin1Char('\n'))) rest.remove(0, 1);
        const float bottom = 80.0F + 10.0F * float(i);
        if (FncLenB(rest) <= 22 && !rest.contains(QLatin1Char('\n'))) {
            p.SubPrStrInrectLeft(135, 75, bottom, rest);
            break;
        }
        QString piece = FncCutByte(rest, 22);
        const qsizetype nl = piece.indexOf(QLatin1Char('\n'));
        if (nl >= 0) piece = piece.left(nl);
        p.SubPrStrInrectLeft(135, 75, bottom, piece.trimmed());
        // Moves on by the untrimmed length, so the spaces trimmed only for printing are still
        // consumed and no character is printed twice.
        rest = rest.mid(piece.size());
    }

    // Memo: lines of 36 bytes, at most 13.
    p.FontSize(10);
    QString text = cc::basOrb::FncCrLfToSpace(cc::basOrb::FncCutNull(memo));
    // Unlike the companions, the memo is cut by byte length alone. The top stays at 85 while the
    // bottom grows from 90 to 186 over the thirteen passes.
    for (int i = 0; i <= 12 && !text.isEmpty(); ++i) {
        const float bottom = 90.0F + 8.0F * float(i);
        if (FncLenB(text) <= 36) {
            p.SubPrStrInrectLeft(47, 85, bottom, text);
            break;
        }
        const QString piece = FncCutByte(text, 36);
        p.SubPrStrInrectLeft(47, 85, bottom, piece.trimmed());
        text = text.mid(piece.size());
    }
}

// Top and bottom of the heading row; frame() rules its lines at the same 140 and 150.
constexpr float kRows[] = {140, 150};

// Top of a hole's row, for h from 1 to 18. Hole 9 starts at 190 and ends at 195, which leaves 195
// to 200 for the OUT sums before hole 10 at 200. Hole 18 starts at 240, so the IN sums follow at
// 245.
float holeTop(int h)
{
    return h <= 9 ? 150.0F + 5.0F * float(h - 1) : 200.0F + 5.0F * float(h - 10);
}

void frame(common::clsPrint& p)
{
    p.DrawStyle(0);
    p.DrawWidth(4);
    for (float x : {25.0F, 60.0F, 90.0F, 120.0F, 150.0F, 180.0F}) p.LineA(x, 140, x, 265);
    // These two lines stop at 255 because the HANDICAP and NET SCORE captions below span the three
    // columns from 25 to 60.
    for (float x : {40.0F, 50.0F}) p.LineA(x, 140, x, 255);
    p.DrawWidth(1);
    for (float x : {80.0F, 110.0F, 140.0F, 170.0F}) p.LineA(x, 150, x, 255);
    p.DrawWidth(4);
    for (float y : {140.0F, 150.0F, 195.0F, 200.0F, 245.0F, 250.0F, 255.0F, 260.0F, 265.0F})
        p.LineA(25, y, 180, y);
    p.DrawWidth(1);
    for (int h = 2; h <= 18; ++h) {
        // The line above hole 10 is at 200 and was already drawn with the block borders; hole 1's
        // line at 150 is left out by starting at 2.
        if (h == 10) continue;
        const float y = holeTop(h);
        p.DrawStyle(0);
        p.LineA(25, y, 60, y);
        p.DrawStyle(2);
        p.LineA(60, y, 180, y);
        p.DrawStyle(0);
    }
}

void table(common::clsPrint& p)
{
    p.FontSize(11);
    auto center = [&](float l, float r, float t, float b, const QString& s) {
        p.SubPrStrInrectCenter(l, t, r, b, s);
    };
    center(25, 40, kRows[0], kRows[1], QStringLiteral("HOLE"));
    center(40, 50, kRows[0], kRows[1], QStringLiteral("YARD"));
    center(50, 60, kRows[0], kRows[1], QStringLiteral("PAR"));
    center(25, 40, 195, 200, QStringLiteral("OUT"));
    center(25, 40, 245, 250, QStringLiteral("IN"));
    center(25, 40, 250, 255, QStringLiteral("TOTAL"));
    center(25, 60, 255, 260, QStringLiteral("HANDICAP"));
    center(25, 60, 260, 265, QStringLiteral("NET SCORE"));
    for (int h = 1; h <= 18; ++h) center(25, 40, holeTop(h), holeTop(h) + 5, QString::number(h));
    const SeiriState& s = seiri();
    for (int k = 1; k <= 5; ++k) {
        const GolfScoreRowRecord& r = s.GolfScoreRow[size_t(k)];
        // The right edges of the element's two columns; numbers end 2 mm left of them.
        const float first = k == 1 ? 50 : 80 + 30.0F * float(k - 2);
        const float second = k == 1 ? 60 : 90 + 30.0F * float(k - 2);
        // Row 1 fills 40 to 60 under YARD and PAR. Row 2 fills 60 to 90, split at 80, and row 5
        // fills 150 to 180, split at 170, matching the vertical lines of frame().
        const float left = k == 1 ? 40 : 60 + 30.0F * float(k - 2);
        auto right = [&](float edge, float t, float b, int64_t v) {
            p.SubPrStrInrectRight(edge - 1, t, b, QString::number(v));
        };
        center(left, second, kRows[0], kRows[1], r.PlayerNm);
        int64_t out1 = 0, out2 = 0, in1 = 0, in2 = 0;
        for (int h = 1; h <= 18; ++h) {
            right(first, holeTop(h), holeTop(h) + 5, r.Score[size_t(h)]);
            right(second, holeTop(h), holeTop(h) + 5, r.ScorePutt[size_t(h)]);
            (h <= 9 ? out1 : in1) += r.Score[size_t(h)];
            (h <= 9 ? out2 : in2) += r.ScorePutt[size_t(h)];
        }
        right(first, 195, 200, out1);
        right(second, 195, 200, out2);
        right(first, 245, 250, in1);
        right(second, 245, 250, in2);
        right(first, 250, 255, out1 + in1);
        right(second, 250, 255, out2 + in2);
        // Row 1 holds the course's yards and pars, so only the four players get a handicap and a
        // net score. With 45 out, 47 in and a handicap of 12 the net score is 80.
        if (k > 1) {
            center(left, second, 255, 260, QString::number(r.Handicap));
            center(left, second, 260, 265, QString::number(out1 + in1 - r.Handicap));
        }
    }
}

}  // namespace

void SubPrintPage(common::clsPrint& print, const QString& memo, bool (*cancelled)())
{
    if (cancelled()) return;
    header(print, memo);
    // The frame and the table count as one part, so a cancel cannot leave the ruling without its
    // numbers.
    if (cancelled()) return;
    frame(print);
    table(print);
}

}  // namespace organizer::records::golfprint
