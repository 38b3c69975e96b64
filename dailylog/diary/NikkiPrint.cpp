/*
 * Prints the diary entries of a date range, one or two days to a page. EvtPrintNikki_PrintStart
 * drives the job: it collects the days through FncPrintDays, then lays out each one as heading,
 * pictures and text. The free functions work out line breaks and picture positions without
 * touching the printer, and the run's methods place the results. Those methods share m_pr, which
 * the start event must create first, and m_page, which goes up with every new page. Cancelling is
 * polled between days and text lines; a text method that returns false ends the job.
 */
#include "dailylog/diary/NikkiPrint.h"

#include <cmath>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"
#include "common/text/basMojiOld.h"
#include "common/text/basSuji.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/diary/NikkiBook.h"
#include "platform/vb/Vb.h"

namespace dailylog::diary {
namespace {

// Packs a date as yyyymmdd, so 5 March 2024 becomes 20240305 and numeric order equals date order;
// FncPrintDays splits such numbers again.
int packed(const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); }

// The first bytes of the text that fit in limit, never splitting a double-byte character.
QString headBytes(const QString& text, int limit)
{
    QString out;
    int bytes = 0;
    for (const QChar c : text) {
        const int b = common::basMoji::FncLenB(QString(c));
        // Stops before the character that would overshoot: with limit 3 and two double-byte
        // characters, only the first is returned.
        if (bytes + b > limit) break;
        out += c;
        bytes += b;
    }
    return out;
}

}  // namespace

QList<PrintDay> FncPrintDays(const QDate& first, const QDate& last)
{
    QList<PrintDay> days;
    // The selected year is shared state that the loop overwrites, so it is kept here and put back
    // before returning.
    const int keepYear = nikka().NikkiYear;
    for (int y = first.year(); y <= last.year(); ++y) {
        // The switch must come before the page and photo reads of that year; a range from December
        // 2023 to January 2024 takes two rounds.
        basNikkaNikki::FncChgNikkiYear(y);
        for (const auto& page : basNikkaNikki::FncNikkiPages(packed(first), packed(last))) {
            const QDate d(page.first / 10000, page.first / 100 % 100, page.first % 100);
            PrintDay day{d, page.second, {}};
            // Empty slots are dropped here, so the photo count that later picks the layout counts
            // pictures, not slots.
            for (const QString& p : basNikkaNikki::FncGetNikkiPhotos(d.year(), d.month(), d.day()))
                if (!p.isEmpty()) day.photos.append(p);
            days.append(day);
        }
    }
    basNikkaNikki::FncChgNikkiYear(keepYear);
    return days;
}

// Breaks text at its line breaks and wherever a line reaches lineBytes. With lineBytes 4, "ab", a
// break and "cdefg" give "ab", "cdef" and "g". lineBytes must hold at least one character, since
// the loop ends only by shortening rest.
QStringList FncPrintLines1(const QString& text, int lineBytes)
{
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        const int br = rest.indexOf(QStringLiteral("\r\n")) >= 0
                           ? rest.indexOf(QStringLiteral("\r\n"))
                           : rest.indexOf(QLatin1Char('\n'));
        const QString head = headBytes(rest, lineBytes);
        if (br >= 0 && br <= head.size() && common::basMoji::FncLenB(rest.left(br)) < lineBytes) {
            lines.append(platform::vb::Trim(rest.left(br)));
            // Skips the break itself: two characters for CRLF, one for a lone LF.
            rest = rest.mid(br + (rest.mid(br, 2) == QStringLiteral("\r\n") ? 2 : 1));
            continue;
        }
        lines.append(platform::vb::Trim(head));
        rest = rest.mid(head.size());
    }
    return lines;
}

// For the half-page layout: line breaks are removed so the text runs on, and whatever lies beyond
// 31 lines of 80 bytes is not printed.
QStringList FncPrintLines2(const QString& text)
{
    QString rest = text;
    rest.remove(QStringLiteral("\r\n"));
    rest.remove(QLatin1Char('\n'));
    QStringList lines;
    while (!rest.isEmpty() && lines.size() < 31) {
        const QString head = headBytes(rest, 80);
        lines.append(platform::vb::Trim(head));
        rest = rest.mid(head.size());
    }
    return lines;
}

// Up to three pictures are 58 wide, four are 40 and five are 35, so the row fits the page width:
// five end at 10 + 4 * 36 + 35 = 189. Each size keeps the 4:3 shape, and y shifts to hold the
// row's middle about 34 below bandTop.
QList<QRectF> FncPhotoRects1(int count, double bandTop)
{
    double w = 58, h = 43.5, y = bandTop + 12;
    if (count == 4) {
        w = 40;
        h = 30;
        y = bandTop + 19;
    } else if (count >= 5) {
        w = 35;
        h = 26.25;
        y = bandTop + 21;
    }
    QList<QRectF> rects;
    for (int i = 0; i < count && i < 5; ++i) rects.append(QRectF(10 + i * (w + 1), y, w, h));
    return rects;
}

// Stacks the pictures in a column right of the text. Five take 4 * 25.5 + 25 = 127, which from a
// bandTop of 10 ends at 137, above the lower half at 140.
QList<QRectF> FncPhotoRects2(int count, double bandTop)
{
    QList<QRectF> rects;
    for (int i = 0; i < count && i < 5; ++i) rects.append(QRectF(160, bandTop + i * 25.5, 33, 25));
    return rects;
}

// ---- the print run ---------------------------------------------------------------------------

namespace {

constexpr double kX1 = 10;
const QString kHeadFont = QStringLiteral("ＭＳ ゴシック");

QString pageText(int page) { return QString::number(page) + QStringLiteral(" ﾍﾟｰｼﾞ　"); }

}  // namespace

NikkiPrintRun::NikkiPrintRun() = default;
NikkiPrintRun::~NikkiPrintRun() = default;

// With no callback set, the run counts as not cancelled.
bool NikkiPrintRun::isCancelled() const { return cancelled && cancelled(); }

QString NikkiPrintRun::title(const QDate& d) const
{
    const int32_t ymd = packed(d);
    return platform::vb::Trim(diaryName) + QStringLiteral(" ") +
           common::basMoji::FncDateFormat(ymd, 2) + QStringLiteral("(") +
           common::basMoji::FncDateFormat(ymd, 6) + QStringLiteral(")") + QStringLiteral(" の日記");
}

void NikkiPrintRun::textFont(double points)
{
    m_pr->FontName(font.face.isEmpty() ? kHeadFont : font.face);
    m_pr->FontSize(float(points));
    m_pr->FontBold(font.bold);
    m_pr->FontItalic(font.italic);
}

// Also records the line with its date, page and position in m_lines; headings and pictures are not
// recorded.
void NikkiPrintRun::printLine(const QDate& d, double x, double top, double bottom,
                              const QString& line)
{
    m_pr->SubPrStrInrectLeft(float(x), float(top), float(bottom), line);
    m_lines.append({d, m_page, top, line});
}

void NikkiPrintRun::EvtPrintNikki_PrintStart(int32_t& pStartDate, int32_t& pEndDate,
                                             uint8_t& pPageFlg, uint8_t& pRetPrintFlg,
                                             bool& pRetPrnSuccess)
{
    m_lines.clear();
    m_page = 1;
    m_pr = std::make_unique<common::clsPrint>();
    m_pr->SubSetObj(common::currentPrintTarget());
    m_pr->SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    m_pr->SubPrNew();

    const QDate first = FncDateOf(pStartDate);
    const QDate last = FncDateOf(pEndDate);
    const QList<PrintDay> days = FncPrintDays(first, last);
    // A period with text counts as printed even when the user cancels before its first day:
    // a cancel must not be answered with the message that the period holds nothing.
    const bool printed = !days.isEmpty();
    bool stopped = false;
    // 0 means nothing is printed yet, 1 that the next day needs a new page, 2 that the lower half
    // is still free. With two days to a page it runs 0, 2, 1, 2, 1, so the third day opens page 2.
    int state = 0;
    for (const PrintDay& day : days) {
        if (isCancelled()) {
            stopped = true;
            break;
        }
        bool finished = true;
        if (pPageFlg == 2) {
            double top = 0;
            if (state == 2) {
                top = 140;
            } else if (state == 1) {
                m_pr->NewPage();
                m_pr->SubPrNew();
                ++m_page;
            }
            // Receives state before it is advanced below, so 2 here means this day goes into the
            // lower half.
            SubPrintHead2(day.date, top, state);
            SubPrintPhoto2(day.photos, top + 10);
            finished = FncPrintText2(day.date, day.text, top + 20);
            state = state == 2 ? 1 : 2;
        } else {
            if (state != 0) {
                m_pr->NewPage();
                m_pr->SubPrNew();
                ++m_page;
            }
            SubPrintHead1(day.date, 0);
            SubPrintPhoto1(day.photos, 10);
            finished = FncPrintText1(day.date, day.text, 80);
            state = 1;
        }
        if (!finished) {
            stopped = true;
            break;
        }
    }
    // Nothing in the period: pRetPrnSuccess keeps the caller's value.
    if (!printed) {
        pRetPrintFlg = 0;
        return;
    }
    pRetPrintFlg = 1;
    // Asks once more, because a cancel can arrive after the last day's final line.
    const bool cancel = stopped || isCancelled();
    if (cancel) m_pr->KillDoc();
    pRetPrnSuccess = !cancel;
    m_pr->EndDoc();
}

// Sets face, bold and italic afresh, because the previous day's text leaves the diary's own font
// on the printer.
void NikkiPrintRun::SubPrintHead1(const QDate& d, double top)
{
    m_pr->FontName(kHeadFont);
    m_pr->FontBold(false);
    m_pr->FontItalic(false);
    m_pr->DrawWidth(2);
    m_pr->FontSize(9);
    m_pr->SubPrStrInrectRight(float(kX1 + 180), float(top), float(top + 10), pageText(m_page));
    m_pr->FontSize(18);
    m_pr->SubPrStrInrectCenter(0, float(top + 8), float(kX1 + 210), float(top + 18), title(d));
    m_pr->LineA(float(kX1), float(top + 72), float(kX1 + 180), float(top + 72));
    m_pr->LineA(float(kX1), float(top + 73), float(kX1 + 180), float(top + 73));
}

void NikkiPrintRun::SubPrintPhoto1(const QList<QString>& photos, double top)
{
    const QList<QRectF> rects = FncPhotoRects1(int(photos.size()), top);
    for (int i = 0; i < rects.size(); ++i) {
        const QRectF& r = rects[i];
        // A missing or unreadable picture leaves its gap.
        m_pr->PaintPicture(photos[i], float(r.x()), float(r.y()), float(r.width()),
                           float(r.height()));
    }
}

bool NikkiPrintRun::FncPrintText1(const QDate& d, const QString& text, double top)
{
    // The font must be set before measuring, as width and height depend on it.
    textFont(platform::vb::CInt(font.pointSize));
    const double b = m_pr->FncStrWidth(QStringLiteral("Ｂ"));
    // Full-width characters that fit in 180; each counts as two bytes, hence 2 * a below. A width
    // of 4 gives 45 characters, or 90 bytes.
    const int a = int(common::basSuji::FncRound(180.0 / (b > 0 ? b : 1), 0, 3));
    const double pitch =
        std::max(1.0, common::basSuji::FncRoundUp(m_pr->FncStrHeight(QStringLiteral("Ｂ")), 0, 3));
    double y = top;
    int d0 = 0;
    // Rows down to 275: from a top of 80 with pitch 5 that is 39.
    int lines = int(common::basSuji::FncRound((275 - y) / pitch, 0, 3));
    for (const QString& line : FncPrintLines1(common::basMojiOld::FncCutNullB(text), 2 * a)) {
        if (isCancelled()) return false;
        if (d0 >= lines) {
            m_pr->NewPage();
            m_pr->SubPrNew();
            ++m_page;
            m_pr->FontName(kHeadFont);
            m_pr->FontBold(false);
            m_pr->FontItalic(false);
            m_pr->FontSize(18);
            m_pr->SubPrStrInrectCenter(0, 8, float(kX1 + 210), 18, title(d));
            m_pr->FontSize(9);
            m_pr->SubPrStrInrectRight(float(kX1 + 180), 0, 10, pageText(m_page));
            // The heading has just changed face and size, so the text font is restored before the
            // next line.
            textFont(platform::vb::CInt(font.pointSize));
            y = 10;
            // Skips three rows to clear the repeated title. With pitch 5, text starts at 25 and
            // rows 3 to 51 are used, ending at 270.
            d0 = 3;
            lines = int(common::basSuji::FncRound(260 / pitch, 0, 3));
        }
        printLine(d, kX1, y + d0 * pitch, y + (d0 + 1) * pitch, line);
        ++d0;
    }
    return true;
}

// Only the upper half carries the page number and diary name; the lower half shows just the date,
// under the separator image if there is one. The rules stop at 155, short of the picture column at
// 160.
void NikkiPrintRun::SubPrintHead2(const QDate& d, double top, int state)
{
    m_pr->FontName(kHeadFont);
    m_pr->FontBold(false);
    m_pr->FontItalic(false);
    m_pr->DrawWidth(2);
    const int32_t ymd = packed(d);
    if (state != 2) {
        m_pr->FontSize(9);
        m_pr->SubPrStrInrectRight(float(kX1 + 180), float(top), float(top + 10), pageText(m_page));
        m_pr->FontSize(18);
        m_pr->SubPrStrInrectCenter(0, float(top + 8), float(kX1 + 160), float(top + 18), title(d));
    } else {
        m_pr->FontSize(18);
        m_pr->SubPrStrInrectCenter(0, float(top + 8), float(kX1 + 160), float(top + 18),
                                   common::basMoji::FncDateFormat(ymd, 2) + QStringLiteral("(") +
                                       common::basMoji::FncDateFormat(ymd, 6) +
                                       QStringLiteral(")"));
        if (separator) m_pr->PaintPictureImage(separator, float(kX1), float(top + 2.8), 185, 3);
    }
    m_pr->LineA(float(kX1), float(top + 17), float(kX1 + 145), float(top + 17));
    m_pr->LineA(float(kX1), float(top + 18), float(kX1 + 145), float(top + 18));
}

void NikkiPrintRun::SubPrintPhoto2(const QList<QString>& photos, double top)
{
    const QList<QRectF> rects = FncPhotoRects2(int(photos.size()), top);
    for (int i = 0; i < rects.size(); ++i)
        m_pr->PaintPicture(photos[i], float(rects[i].x()), float(rects[i].y()),
                           float(rects[i].width()), float(rects[i].height()));
}

// Uses a fixed size of 10 instead of the diary's own and never turns the page, so both halves keep
// one page number.
bool NikkiPrintRun::FncPrintText2(const QDate& d, const QString& text, double top)
{
    textFont(10);
    const double pitch =
        common::basSuji::FncRoundUp(m_pr->FncStrHeight(QStringLiteral("Ｂ")), 0, 3) + 0.9;
    int i = 0;
    for (const QString& line : FncPrintLines2(common::basMojiOld::FncCutNullB(text))) {
        if (isCancelled()) return false;
        printLine(d, kX1, top + i * pitch, top + (i + 1) * pitch, line);
        ++i;
    }
    return true;
}

}  // namespace dailylog::diary
