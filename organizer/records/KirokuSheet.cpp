/*
 * Prints one stored record card. A builder for the kind turns card columns into SheetRow entries,
 * measured in mm from the sheet's origin and not yet drawn; FncSheetRows chooses the builder, and
 * printRows adds the origin and draws. SubPrCard runs the sheet in a fixed order: frame and title,
 * field rows, the golf or grades table, picture, memo. The tables take their lines from seiri()
 * and the captions of kinds 407 to 410 come from cards(), so both must be filled before the call.
 * Pen and font settings carry over on the clsPrint from step to step, which is why they are set
 * again in between.
 */
#include "organizer/records/KirokuSheet.h"

#include "common/cards/CardsState.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrb2.h"
#include "common/cards/basOrbPrint.h"
#include "common/print/clsPrint.h"
#include "organizer/data/SeiriState.h"
#include "organizer/records/KirokuRecords.h"

namespace organizer::records::sheet {

namespace {

namespace cc = common::cards;

constexpr float kX = 20;
constexpr float kY = 30;

// Commas go in from the right, so the positions still to come stay valid: 1234567 becomes 1234,567
// at 4, then 1,234,567 at 1. Zero or a negative amount gives an empty text, and printRows then
// prints the label alone.
QString amountText(int64_t price)
{
    if (price <= 0) return {};
    QString digits = QString::number(price);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
    return digits + QStringLiteral("円");
}

// The flag and the date must be columns of the same kind, since both are looked up in that kind's
// record; the flag is narrowed to a byte.
QString dateText(int16_t kind, const char* flag, const char* column)
{
    int16_t y = 0, m = 0, d = 0;
    rows::SubGetDate(kind, QString::fromLatin1(column), y, m, d);
    return cc::basOrb2::FncDateText(uint8_t(rows::FncNumber(kind, QString::fromLatin1(flag))), y, m,
                                    d);
}

QString text(int16_t kind, const char* column)
{
    return rows::FncText(kind, QString::fromLatin1(column));
}

// Zero comes out as "0", so it is printed, whereas amountText leaves zero blank.
QString number(int16_t kind, const char* column)
{
    return QString::number(rows::FncNumber(kind, QString::fromLatin1(column)));
}

// A standard row k of 4 mm from y + 10 (grades: 6 mm; golf: from y + 2).
SheetRow row(int k, float base, float step, float labelX, float valueX, const char* label,
             QString value, int wrapBytes = 0, int wrapLast = 0)
{
    SheetRow r;
    // Rows touch without a gap: with base 10 and step 4, row 3 runs from 22 to 26 mm below the
    // origin.
    r.top = base + step * float(k);
    r.bottom = r.top + step;
    r.labelX = labelX;
    r.valueX = valueX;
    r.label = QString::fromUtf8(label);
    r.value = std::move(value);
    r.wrapBytes = wrapBytes;
    r.wrapLast = wrapLast;
    return r;
}

std::vector<SheetRow> golfRows()
{
    const int16_t k = 401;
    auto L = [](int n, const char* label, QString value, int wb = 0, int wl = 0) {
        return row(n, 2, 4, 105, 130, label, std::move(value), wb, wl);
    };
    // The right-hand entries bring their own x: amount, prize and URL start at 185, while the
    // score figures are indented to 200 under their heading.
    auto R = [](int n, float labelX, float valueX, const char* label, QString value, int wb = 0,
                int wl = 0) {
        return row(n, 2, 4, labelX, valueX, label, std::move(value), wb, wl);
    };
    // Entries with the same row number share a printed line. The score heading has valueX -1 and
    // an empty value, so it is a label alone, with the OUT figure beside it on row 3.
    return {L(0, "<名前>", text(k, "PersonNm")),
            R(0, 185, 200, "<費用>", amountText(rows::FncNumber(k, QStringLiteral("Price")))),
            L(1, "<プレー年月日>", dateText(k, "PlayRekiFlg", "PlayDate")),
            R(1, 185, 200, "<賞>", text(k, "AwardNm")),
            L(2, "<コース名>", text(k, "CourseNm")),
            L(3, "<電話番号>", text(k, "CourseTel")),
            R(3, 185, -1, "<スコア>", QString()),
            R(3, 200, 225, "・ＯＵＴ", number(k, "ScoreOut")),
            L(4, "<コンペ名>", text(k, "CompeNm")),
            R(4, 200, 225, "・ＩＮ", number(k, "ScoreIn")),
            L(5, "<幹事>", text(k, "KanjiNm")),
            R(5, 200, 225, "・ﾊﾝﾃﾞｨｰｷｬｯﾌﾟ", number(k, "Handicap")),
            L(6, "<スタート時間>", text(k, "PlayTime")),
            R(6, 200, 225, "・パット", number(k, "ScorePutt")),
            L(7, "<天気>", text(k, "Weather")),
            R(7, 185, 200, "<URL>", text(k, "HPaddress"), 30, 4),
            L(8, "<同伴ﾌﾟﾚｲﾔｰ>", cc::basOrb::FncCrLfToSpace(text(k, "Player")), 30, 4)};
}

std::vector<SheetRow> rejyaGurumeRows(int16_t k)
{
    // Kinds 402 and 403 share one layout; they differ in two labels and in the pair of date
    // columns.
    const bool gurume = k == 403;
    auto S = [](int n, const char* label, QString value, int wb = 0, int wl = 0) {
        return row(n, 10, 4, 160, 185, label, std::move(value), wb, wl);
    };
    // Row numbers jump from 6 to 9 and from 12 to 15 to leave space for the wrapped lines of the
    // participants and the place. An entry put on a skipped row would print over them.
    return {S(0, gurume ? "<店名>" : "<名称>", text(k, "TitleNm")),
            S(1, "<分類１>", text(k, "BunruiNm1")),
            S(2, "<分類２>", text(k, "BunruiNm2")),
            S(3, "<分類３>", text(k, "BunruiNm3")),
            S(4, "<日付>",
              gurume ? dateText(k, "GurumeRekiFlg", "GurumeDate")
                     : dateText(k, "RejyaRekiFlg", "RejyaDate")),
            S(5, "<名前>", text(k, "PersonNm")),
            S(6, "<同伴･参加者>", cc::basOrb::FncCrLfToSpace(text(k, "Sankasya")), 40, 3),
            S(9, "<金額>", amountText(rows::FncNumber(k, QStringLiteral("Price")))),
            S(10, gurume ? "<定休日>" : "<休日>", text(k, "Holiday")),
            S(11, "<TEL>", text(k, "Tel")),
            S(12, "<場所>", cc::basOrb::FncCrLfToSpace(text(k, "Place")), 40, 3),
            S(15, "<URL>", text(k, "HPaddress"), 40, 3)};
}

std::vector<SheetRow> homePageRows(bool passwords)
{
    const int16_t k = 405;
    auto S = [](int n, const char* label, QString value, int wb = 0, int wl = 0) {
        return row(n, 10, 4, 160, 180, label, std::move(value), wb, wl);
    };
    // The site password is printed only when the user asked for it.
    QString password = text(k, "HPPassWord");
    // The mask has four characters whatever the password's length. An empty password stays empty,
    // so the sheet still shows that none is stored.
    if (!passwords && !password.isEmpty()) password = QStringLiteral("****");
    // Rows 3 to 5 stay free for the wrapped URL and rows 9 and 10 for the wrapped mail address.
    return {S(0, "<サイト名>", text(k, "SiteNm")),
            S(1, "<ページ名>", text(k, "HPNm")),
            S(2, "<URL>", text(k, "HPaddress"), 40, 3),
            S(6, "<ジャンル>", text(k, "GenreNm")),
            S(7, "<ハンドル名>", text(k, "NickName")),
            S(8, "<ﾒｰﾙｱﾄﾞﾚｽ>", text(k, "MailAddress"), 40, 2),
            S(11, "<ユーザーID>", text(k, "UserId")),
            S(12, "<パスワード>", password),
            S(13, "<日付>", dateText(k, "HPRekiFlg", "HPDate")),
            S(14, "<所有者>", text(k, "PersonNm"))};
}

// The memo column of this kind is not among the rows; SubPrCard reads it and prints it in the memo
// area.
std::vector<SheetRow> freeRows()
{
    const int16_t k = 406;
    auto S = [](int n, const char* label, QString value, int wb = 0, int wl = 0) {
        return row(n, 10, 4, 160, 178, label, std::move(value), wb, wl);
    };
    return {S(0, "<タイトル>", text(k, "TitleNm")),
            S(1, "<名前>", text(k, "PersonNm")),
            S(2, "<日付>", dateText(k, "FreeRekiFlg", "FreeDate")),
            S(3, "<分類１>", text(k, "BunruiNm1")),
            S(4, "<分類２>", text(k, "BunruiNm2")),
            S(5, "<URL>", text(k, "HPaddress"), 40, 3)};
}

// With a 6 mm step the last row starts at 40 mm, which leaves space for further URL lines above
// the grades table at 59 mm.
std::vector<SheetRow> seisekiRows()
{
    const int16_t k = 404;
    auto S = [](int n, const char* label, QString value, int wb = 0, int wl = 0) {
        return row(n, 10, 6, 145, 170, label, std::move(value), wb, wl);
    };
    return {S(0, "<名前>", text(k, "PersonNm")),
            S(1, "<日付>", dateText(k, "TestRekiFlg", "TestDate")),
            S(2, "<学校名>", text(k, "SchoolNm")),
            S(3, "<種類>", text(k, "BunruiNm")),
            S(4, "<学期>", text(k, "GakkiNm")),
            S(5, "<URL>", text(k, "HPaddress"), 40, 3)};
}

std::vector<SheetRow> tuikaRows(int16_t kind)
{
    // Kinds 407 to 410 give 1 to 4. The caller must have checked the range: a kind below 406 would
    // turn into a huge index in this unsigned cast.
    const size_t n = size_t(kind - 406);
    const auto& names = cc::cards().TuikaKoumokuNm[n];
    // The caption number for each printed position, as the captions are stored in another order
    // than the columns. Position 2, for example, pairs Title3 with caption 6, and the last
    // position pairs the date with caption 5. Both arrays must be changed together.
    const int items[9] = {1, 2, 6, 3, 4, 7, 8, 9, 5};
    const char* columns[8] = {"Title1",    "Title2",    "Title3",    "BunruiNm1",
                              "BunruiNm2", "BunruiNm3", "BunruiNm4", "BunruiNm5"};
    std::vector<SheetRow> out;
    for (int i = 0; i < 9; ++i) {
        // There are eight text columns for nine positions; the ninth is the date, so the test also
        // keeps the index inside columns.
        const QString value =
            i < 8 ? text(kind, columns[i]) : dateText(kind, "RekiFlg", "LongDate");
        SheetRow r = row(i, 10, 4, 155, 190, "", value);
        r.label = QStringLiteral("<") + names[size_t(items[i])] + QStringLiteral(">");
        out.push_back(r);
    }
    return out;
}

void printRows(common::clsPrint& p, const std::vector<SheetRow>& rowsToPrint)
{
    for (const SheetRow& r : rowsToPrint) {
        if (r.labelX >= 0) p.SubPrStrInrectLeft(kX + r.labelX, kY + r.top, kY + r.bottom, r.label);
        // This comes after the label is drawn, so an empty field still shows its caption.
        if (r.valueX < 0 || r.value.isEmpty()) continue;
        if (r.wrapBytes > 0) {
            // The wrap works on a copy, so the caller's row keeps its value whatever happens to
            // the text there.
            QString rest = r.value;
            cc::basOrbPrint::SubPrStrWrap(kX + r.valueX, kY + r.top, 0, 2, r.wrapBytes, r.wrapLast,
                                          rest, p);
        } else {
            p.SubPrStrInrectLeft(kX + r.valueX, kY + r.top, kY + r.bottom, r.value);
        }
    }
}

// The frame of the golf and grades sheets: R the right edge of the picture and memo boxes, G
// where the memo box's top line starts.
void frameWithBoxes(common::clsPrint& p, float x, float y, const QString& title, float R, float G)
{
    p.FontName(QStringLiteral("ＭＳ ゴシック"));
    p.FontSize(10);
    p.SubPrStrInrectLeft(x + 5, y, y, title);
    p.FontSize(7);
    // The top line starts 30 mm in, leaving a gap for the title printed on it. The memo box below
    // does the same with G for its caption.
    p.LineA(x + 30, y, x + 255, y);
    p.LineA(x, y, x, y + 160);
    p.LineA(x, y + 160, x + 255, y + 160);
    p.LineA(x + 255, y, x + 255, y + 160);
    p.SubPrStrInrectLeft(x + 12, y + 5, y + 10, QStringLiteral("Photo"));
    p.LineB(x + 5, y + 10, x + R, y + 115);
    p.SubPrStrInrectLeft(x + 8, y + 120, y + 120, QStringLiteral("<メモ>"));
    p.LineA(x + 5, y + 120, x + 5, y + 155);
    p.LineA(x + 5, y + 155, x + R, y + 155);
    p.LineA(x + G, y + 120, x + R, y + 120);
    p.LineA(x + R, y + 120, x + R, y + 155);
}

// Average and deviation as printed: empty for 0; a whole number of other than five characters
// gets one decimal (60 → 60.0).
QString gradeText(float value)
{
    if (value == 0) return {};
    // Seven digits hide the rounding error of a float: 62.3 held as 62.2999992 still prints as
    // 62.3.
    QString t = QString::number(double(value), 'g', 7);
    if (!t.contains(QLatin1Char('.')) && t.size() != 5) t = QString::number(double(value), 'f', 1);
    return t;
}

// Draws 24 rows of 4 mm, the heading and 23 subjects. The right edge is the page position 270, not
// an offset from x, so moving the table sideways changes the width of its last column.
void seisekiTable(common::clsPrint& p, float x, float y, int dx, int dy)
{
    const float X0 = x + float(dx);
    const float Y0 = y + float(dy);
    p.LineA(X0, Y0, 270, Y0);
    for (int r = 0; r <= 23; ++r) {
        const float top = Y0 + 4.0F * float(r);
        for (float cx : {X0, X0 + 32, X0 + 44, X0 + 56, X0 + 68, 270.0F})
            p.LineA(cx, top, cx, top + 4);
        p.LineA(X0, top + 4, 270, top + 4);
    }
    const std::pair<const char*, std::pair<float, float>> heads[] = {{"科目", {0, 32}},
                                                                     {"点数", {32, 44}},
                                                                     {"平均点", {44, 56}},
                                                                     {"偏差値", {56, 68}},
                                                                     {"順位など", {68, 100}}};
    for (const auto& h : heads)
        p.SubPrStrInrectCenter(X0 + h.second.first, Y0, X0 + h.second.second, Y0 + 4,
                               QString::fromUtf8(h.first));
}

// Must get the same position and offsets as seisekiTable, whose lines it fills. Row 0 of the table
// is the heading, so subject i lies 4 * i mm below the top, and element 0 of the array is not
// read. A score, average or deviation of 0 is left blank.
void seisekiData(common::clsPrint& p, float x, float y, int dx, int dy)
{
    const float X0 = x + float(dx);
    const float Y0 = y + float(dy);
    const SeiriState& s = seiri();
    for (int i = 1; i <= 23; ++i) {
        const SeisekiHyoRowRecord& r = s.SeisekiHyoRow[size_t(i)];
        const float top = Y0 + 4.0F * float(i);
        const float bottom = top + 4;
        p.SubPrStrInrectLeft(X0 + 0.05F, top, bottom, r.SubjectNm);
        if (r.Score != 0) p.SubPrStrInrectRight(X0 + 44, top, bottom, QString::number(r.Score));
        p.SubPrStrInrectRight(X0 + 56, top, bottom, gradeText(r.AverageScore));
        p.SubPrStrInrectRight(X0 + 68, top, bottom, gradeText(r.ClassCurve));
        p.SubPrStrInrectLeft(X0 + 68.05F, top, bottom, r.Ranking);
    }
}

}  // namespace

std::vector<SheetRow> FncSheetRows(int16_t kind, bool passwords)
{
    switch (kind) {
        case 401:
            return golfRows();
        case 402:
        case 403:
            return rejyaGurumeRows(kind);
        case 404:
            return seisekiRows();
        case 405:
            return homePageRows(passwords);
        case 406:
            return freeRows();
        default:
            // This range test is what protects the index in tuikaRows; other kinds give an empty
            // list and print no rows.
            return kind >= 407 && kind <= 410 ? tuikaRows(kind) : std::vector<SheetRow>{};
    }
}

// The table is 145 by 100 mm. From the top: heading 0-8, holes 1-9 to 44, OUT to 48, holes 10-18
// to 84, IN to 88, TOTAL to 92, handicap to 96 and net score to 100. Across, hole, yard and par
// take 33 mm, then four players take 28 mm each (33 + 4 * 28 = 145).
void SubPrGolfScore(common::clsPrint& p, float x, float y, int dx, int dy)
{
    const float X = x + float(dx);
    const float Y = y + float(dy);
    p.DrawStyle(0);
    p.DrawWidth(4);
    for (float c : {0.0F, 33.0F, 61.0F, 89.0F, 117.0F, 145.0F}) p.LineA(X + c, Y, X + c, Y + 100);
    // These two stop at 92 because the captions of the last two rows span the whole 33 mm.
    for (float c : {11.0F, 22.0F}) p.LineA(X + c, Y, X + c, Y + 92);
    p.DrawWidth(1);
    // Divides a player's column into score and putts, 20 mm after its left edge; it starts below
    // the name and ends above the handicap.
    for (float c : {53.0F, 81.0F, 109.0F, 137.0F}) p.LineA(X + c, Y + 8, X + c, Y + 92);
    p.DrawWidth(4);
    for (float r : {0.0F, 8.0F, 44.0F, 48.0F, 84.0F, 88.0F, 92.0F, 96.0F, 100.0F})
        p.LineA(X, Y + r, X + 145, Y + r);
    p.DrawWidth(1);
    std::vector<float> inner;
    for (int r = 12; r <= 80; r += 4)
        if (r != 44 && r != 48) inner.push_back(float(r));
    for (float r : inner) p.LineA(X, Y + r, X + 33, Y + r);
    // This style is still set on return, so SubPrCard goes back to style 0 before the picture.
    p.DrawStyle(2);
    for (float r : inner) p.LineA(X + 33, Y + r, X + 145, Y + r);

    auto center = [&](float c1, float c2, float r1, float r2, const QString& t) {
        p.SubPrStrInrectCenter(X + c1, Y + r1, X + c2, Y + r2, t);
    };
    auto right = [&](float c, float r1, float r2, int64_t v) {
        p.SubPrStrInrectRight(X + c, Y + r1, Y + r2, QString::number(v));
    };
    center(0, 11, 0, 8, QStringLiteral("HOLE"));
    center(11, 22, 0, 8, QStringLiteral("YARD"));
    center(22, 33, 0, 8, QStringLiteral("PAR"));
    center(0, 11, 44, 48, QStringLiteral("OUT"));
    center(0, 11, 84, 88, QStringLiteral("IN"));
    center(0, 11, 88, 92, QStringLiteral("TOTAL"));
    center(0, 33, 92, 96, QStringLiteral("HANDICAP"));
    center(0, 33, 96, 100, QStringLiteral("NET SCORE"));
    // The second nine is moved down one row to step over OUT: hole 9 starts at 40, hole 10 at 48
    // and hole 18 at 80.
    auto holeTop = [](int h) {
        return h <= 9 ? 8.0F + 4.0F * float(h - 1) : 12.0F + 4.0F * float(h - 1);
    };
    for (int h = 1; h <= 18; ++h) center(0, 11, holeTop(h), holeTop(h) + 4, QString::number(h));

    const SeiriState& s = seiri();
    for (int k = 1; k <= 5; ++k) {
        const GolfScoreRowRecord& r = s.GolfScoreRow[size_t(k)];
        const float firstRight = k == 1 ? 20 : 51 + 28.0F * float(k - 2);
        const float secondRight = k == 1 ? 31 : 59 + 28.0F * float(k - 2);
        if (k > 1) {
            const float c1 = 33 + 28.0F * float(k - 2);
            center(c1, c1 + 28, 0, 8, r.PlayerNm);
        }
        // Sums in 32 bits: rows from outside the score sheet may hold any 16-bit values.
        int64_t out1 = 0, out2 = 0, in1 = 0, in2 = 0;
        for (int h = 1; h <= 18; ++h) {
            const int16_t a = r.Score[size_t(h)];
            const int16_t b = r.ScorePutt[size_t(h)];
            right(firstRight, holeTop(h), holeTop(h) + 4, a);
            right(secondRight, holeTop(h), holeTop(h) + 4, b);
            (h <= 9 ? out1 : in1) += a;
            (h <= 9 ? out2 : in2) += b;
        }
        right(firstRight, 44, 48, out1);
        right(secondRight, 44, 48, out2);
        right(firstRight, 84, 88, in1);
        right(secondRight, 84, 88, in2);
        right(firstRight, 88, 92, out1 + in1);
        right(secondRight, 88, 92, out2 + in2);
        // The course line has no name, handicap or net score. A player's net score is the total
        // less the handicap: 90 with a handicap of 18 gives 72.
        if (k > 1) {
            const float c1 = 33 + 28.0F * float(k - 2);
            center(c1, c1 + 28, 92, 96, QString::number(r.Handicap));
            center(c1, c1 + 28, 96, 100, QString::number(out1 + in1 - r.Handicap));
        }
    }
}

void SubPrCard(int16_t kind, const QString& memo, const QString& photo, bool passwords,
               common::clsPrint& p, bool (*cancelled)())
{
    QString memoText, photoPath;
    cc::basOrb2::SubGetMemoPhoto(memo, photo, memoText, photoPath);
    // Must follow SubGetMemoPhoto, which fills memoText as well; the picture path from that call
    // is kept.
    if (kind == 406)
        memoText =
            cc::basOrb::FncCrLfToSpace(cc::basOrb::FncCutNull(text(406, "FreeMemo")).trimmed());
    const std::vector<SheetRow> fields = FncSheetRows(kind, passwords);
    if (kind == 401) {
        frameWithBoxes(p, kX, kY, QStringLiteral("ゴルフ"), 100, 18);
        // The frame leaves the font at 7, so the size is set for the rows and again for the table.
        p.FontSize(9);
        printRows(p, fields);
        p.FontSize(8);
        SubPrGolfScore(p, kX, kY, 105, 55);
    } else if (kind == 404) {
        frameWithBoxes(p, kX, kY, QStringLiteral("成績"), 140, 25);
        p.FontSize(9);
        printRows(p, fields);
        seisekiTable(p, kX, kY, 145, 59);
        p.FontSize(8);
        seisekiData(p, kX, kY, 145, 59);
    } else {
        QString title;
        // The empty entry stands for 404, which has its own branch, and keeps the index at kind -
        // 402.
        static const char* const titles[] = {"レジャー", "グルメ", "", "ホームページ", "フリー"};
        if (kind >= 402 && kind <= 406) title = QString::fromUtf8(titles[kind - 402]);
        if (kind >= 407 && kind <= 410) title = cc::cards().TuikaTitleNm[size_t(kind - 406)];
        cc::basOrbPrint::SubPrCardFrame(kX, kY, title, p);
        p.FontSize(9);
        printRows(p, fields);
    }
    if (cancelled()) return;
    p.DrawStyle(0);
    // For golf and grades the picture is 2 mm smaller each way than its box: 95 by 105 gives 93 by
    // 103, and 135 by 105 gives 133 by 103.
    const float w = kind == 401 ? 93 : kind == 404 ? 133 : 143;
    const float h = kind == 401 || kind == 404 ? 103 : 143;
    cc::basOrbPrint::SubPrPhoto(kX, kY, w, h, photoPath, p);
    if (cancelled()) return;
    // The memo's line length follows its box: 62 bytes for golf, 86 for the wider grades box and
    // 52 for the other kinds, which allow more lines instead.
    if (kind == 401)
        cc::basOrbPrint::SubPrStrWrap(kX, kY, 6, 123, 62, 7, memoText, p);
    else if (kind == 404)
        cc::basOrbPrint::SubPrStrWrap(kX, kY, 11, 125, 86, 7, memoText, p);
    else
        cc::basOrbPrint::SubPrStrWrap(kX, kY, 161, 94, 52, 16, memoText, p);
}

}  // namespace organizer::records::sheet
