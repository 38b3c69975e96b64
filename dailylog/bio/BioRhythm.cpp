/*
 * Turns stored or typed birth dates into painted biorhythm charts, keeping no state between calls.
 * A stored line becomes a BioSlot in FncParseSlot, and SubBioPaint has FncBioMonth work out the
 * curve values from it and places them through at(). Typed dates pass FncBirthInput and then
 * FncBirthOnTheWay while they are being entered; FncBirthIsNumbers and FncParseBirth judge the
 * text by the same split into parts. The rhythm index 0 to 2 ties together kPeriods, kColors, the
 * value rows and the legend's lines, so their order must stay the same.
 */
#include "dailylog/bio/BioRhythm.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <cmath>

#include "platform/text/NumberRead.h"
#include "platform/vb/Vb.h"

namespace dailylog::bio {
namespace {

const std::array<QColor, 3> kColors = {QColor(0, 128, 0), QColor(255, 0, 0), QColor(0, 0, 128)};

int monthDays(int16_t year, int16_t month)
{
    if (year == 9999 && month == 12) return 31;
    return platform::vb::daysInMonth(year, month);
}

// The chart's own coordinates: x from −1 to 32, y from −1.6 to 1.1.
QPointF at(const QSizeF& size, double x, double y)
{
    // y grows downwards as on the painter, so callers pass curve values negated. On a 330 x 270
    // chart the 1st lies at x = 10 and the axis at y = 160; a value of 1, passed as -1, lands at y
    // = 60.
    return {(x + 1) / 33.0 * size.width(), (y + 1.6) / 2.7 * size.height()};
}

}  // namespace

BioMonth FncBioMonth(int32_t birthSerial, int16_t year, int16_t month, const QDate& today)
{
    BioMonth m;
    const int32_t first = platform::vb::serialFromDate(QDate(year, month, 1));
    // Negative when the birth lies after the 1st of the shown month.
    const int64_t n = int64_t(first) - birthSerial;
    // atan(1) is a quarter of pi, so this is a full turn.
    const double twoPi = 8 * std::atan(1.0);
    for (size_t r = 0; r < 3; ++r) {
        const int64_t t = kPeriods[r];
        // Days into the running cycle on the 1st, from 0 to t - 1. Rounding down keeps this true
        // for negative n: -1 with period 23 gives -1 + 23 = 22. For n = 10000 it is 10000 - 434 *
        // 23 = 18.
        const int64_t p = n - int64_t(std::floor(double(n) / double(t))) * t;
        // Always 31 days, whatever the month's length; the values past its end simply run on into
        // the next month.
        for (int d = 1; d <= 31; ++d)
            m.values[r][size_t(d - 1)] =
                std::sin(double(p) * twoPi / double(t) + (d - 1) * twoPi / double(t));
    }
    m.monthLength = monthDays(year, month);
    m.today = today.year() == year && today.month() == month ? today.day() : 0;
    return m;
}

// In a 28-day February chart day 30 is labelled 2.
int FncDayLabel(int day, int monthLength) { return day <= monthLength ? day : day - monthLength; }

BioSlot FncParseSlot(const QString& value)
{
    BioSlot s;
    // Anything but a leading "1", an empty text included, counts as not shown.
    s.show = value.startsWith(QLatin1Char('1')) ? QStringLiteral("1") : QStringLiteral("0");
    const int first = value.indexOf(QLatin1Char(';'));
    if (first < 0) return s;
    const QString rest = value.mid(first + 1);
    const int last = rest.lastIndexOf(QLatin1Char(';'));
    // With a single ";" all that follows it is the name and the birth stays 0. With more,
    // "1;A;B;25569" gives the name "A;B" and the birth 25569.
    if (last < 0) {
        s.name = rest;
        return s;
    }
    s.name = rest.left(last);
    bool ok = false;
    const qlonglong number = rest.mid(last + 1).trimmed().toLongLong(&ok);
    // The range is checked before the cast, so the 64-bit number is never cut to fit.
    s.birth = ok && number > 0 && number < 3000000 ? int32_t(number) : 0;
    return s;
}

// Counterpart of FncParseSlot. Both separators are written even when the name is empty, because
// the reader finds the name between the first and the last one.
QString FncSlotText(const BioSlot& slot)
{
    return slot.show + QLatin1Char(';') + slot.name + QLatin1Char(';') +
           QString::number(slot.birth);
}

namespace {

// One character replaces one character, so a cursor position in the text stays valid.
QString slashes(const QString& text)
{
    QString t = text;
    t.replace(QChar(char16_t(0xFF0F)), u'/');
    return t;
}

QStringList birthParts(const QString& text) { return slashes(text).split(u'/'); }

}  // namespace

// Looks only at the form of the parts, not at ranges or the calendar: "1970/13" passes here and is
// refused by FncParseBirth.
bool FncBirthIsNumbers(const QString& text)
{
    for (const QString& part : birthParts(text))
        if (platform::text::readNumber(part, platform::text::NumberKind::Whole).status ==
            platform::text::NumberReading::NotANumber)
            return false;
    return true;
}

QString FncBirthInput(const QString& text, bool atOnce, int* pos)
{
    return platform::text::toNumberInput(
        slashes(text), platform::text::NumberKind::Whole,
        atOnce ? platform::text::InputCame::AtOnce : platform::text::InputCame::Keyed, pos);
}

// Expects text that has been through FncBirthInput, since it splits at the plain "/" only. A comma
// still left in text put in at once refuses it; in keyed text the decision is left to
// isNumberOnTheWay.
bool FncBirthOnTheWay(const QString& converted, bool atOnce)
{
    for (const QString& part : converted.split(u'/')) {
        if (atOnce && part.contains(u',')) return false;
        if (!platform::text::isNumberOnTheWay(part, platform::text::NumberKind::Whole))
            return false;
    }
    return true;
}

bool FncParseBirth(const QString& text, int currentYear, int32_t& serial, QString& shown)
{
    // Cleared first, so every early return leaves the outputs empty.
    serial = 0;
    shown.clear();
    if (text.trimmed().isEmpty()) return false;
    const QStringList parts = birthParts(text);
    // Month and day start at 1 and keep that when they are not typed; the year's 0 is always
    // replaced or the text refused.
    std::array<int, 3> v = {0, 1, 1};
    const std::array<int, 3> low = {1800, 1, 1};
    const std::array<int, 3> high = {currentYear, 12, 31};
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        const platform::text::NumberReading r =
            platform::text::readNumber(parts[i], platform::text::NumberKind::Whole);
        // An empty month or day ends the reading, so "1970/5/" becomes 1970/05/01. An empty year
        // is not let through: it fails the next test.
        if (i > 0 && r.status == platform::text::NumberReading::Empty) break;
        if (r.status != platform::text::NumberReading::Number) return false;
        // Must come before the cast below and before daysInMonth, which is then asked only about
        // months 1 to 12.
        if (r.value < low[size_t(i)] || r.value > high[size_t(i)]) return false;
        v[size_t(i)] = int(r.value);
    }
    // A day the month does not have (31 February) is no birth date: cut to the month's end it
    // would be another person's chart.
    if (v[2] > platform::vb::daysInMonth(v[0], v[1])) return false;
    const QDate date(v[0], v[1], v[2]);
    serial = platform::vb::serialFromDate(date);
    shown = date.toString(QStringLiteral("yyyy/MM/dd"));
    return true;
}

// One pixel is kept free between boxes. Five boxes in 601 x 401 are each 199 x 200, and box 3 sits
// at (200, 201), the lower place of the second column. Where minimum wins over the computed size,
// the boxes may reach beyond the given area.
QRect FncBoxRect(int k, int count, int width, int height, int minimum)
{
    const int h = std::max(minimum, count <= 1 ? height : (height - 1) / 2);
    const int w = std::max(minimum, count <= 2   ? width
                                    : count <= 4 ? (width - 1) / 2
                                                 : (width - 2) / 3);
    const int column = k / 2;
    return QRect(column * (w + 1), (k % 2) * (h + 1), w, h);
}

void SubBioPaint(QPainter& p, const QSizeF& size, int slotIndex, const BioSlot& slot, int16_t year,
                 int16_t month, const QDate& today)
{
    p.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(9);
    p.setFont(font);
    const double sx = size.width() / 33.0;
    if (slot.birth > 0) {
        const BioMonth m = FncBioMonth(slot.birth, year, month, today);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(at(size, 0, 0), at(size, 30, 0));
        // Today's label goes before the labels of every fifth day: one of those that would run
        // into it ("29" into "30") is left out, its tick kept.
        const QFontMetricsF metrics(font, p.device());
        // Width of two digits and half a space: the least distance at which two labels still read
        // apart.
        const double labelRoom = metrics.horizontalAdvance(QStringLiteral("00")) +
                                 metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
        const auto meetsToday = [&](int x) {
            // A today of 0 means another month is shown, and no label gives way. With today the
            // 29th, a day 10 units wide and a labelRoom of 14, the label of day 30 is dropped; at
            // 15 units a day it stays.
            return m.today >= 1 && m.today <= 31 && x + 1 != m.today &&
                   std::abs(x - (m.today - 1)) * sx < labelRoom;
        };
        for (int x = 0; x <= 30; ++x) {
            const int d = x + 1;
            const QString label = QString::number(FncDayLabel(d, m.monthLength));
            // Starts just below the ticks, which end at 0.15.
            const QPointF labelAt = at(size, x - 0.2, 0.16);
            const QRectF labelBox(labelAt, QSizeF(3 * sx, size.height()));
            // Today gets a thick bar over the full height of the curves in place of its tick, and
            // its label whether or not it is a fifth day.
            if (d == m.today) {
                p.setPen(QPen(QColor(0, 128, 128), 4));
                p.drawLine(at(size, x, -1.1), at(size, x, 1));
                p.setPen(Qt::black);
                p.drawText(labelBox, Qt::AlignLeft | Qt::AlignTop, label);
                continue;
            }
            // Chosen by chart day and not by label, so in a 28-day month the long tick of chart
            // day 30 reads 2.
            const bool major = d == 1 || d % 5 == 0;
            const double h = major ? 0.15 : 0.08;
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(at(size, x, -h), at(size, x, h));
            if (major && !meetsToday(x)) {
                p.setPen(Qt::black);
                p.drawText(labelBox, Qt::AlignLeft | Qt::AlignTop, label);
            }
        }
        for (size_t r = 0; r < 3; ++r) {
            p.setPen(QPen(kColors[r], 1));
            QPointF last = at(size, 0, -m.values[r][0]);
            for (int x = 1; x <= 30; ++x) {
                const QPointF next = at(size, x, -m.values[r][size_t(x)]);
                p.drawLine(last, next);
                last = next;
                // Markers sit on every second day from chart day 3 on. The first rhythm has none,
                // which tells the curves apart without colour.
                if (x % 2 != 0) continue;
                if (r == 1) {
                    p.setBrush(Qt::NoBrush);
                    // Both radii come from the day width, so the marker stays round whatever the
                    // chart's proportions.
                    p.drawEllipse(next, 0.15 * sx, 0.15 * sx);
                } else if (r == 2) {
                    const QPointF a = at(size, x - 0.15, -m.values[r][size_t(x)] - 0.03);
                    const QPointF b = at(size, x + 0.15, -m.values[r][size_t(x)] + 0.03);
                    p.fillRect(QRectF(a, b), kColors[r]);
                }
            }
        }
        QFont big = font;
        big.setPointSizeF(10);
        p.setFont(big);
        p.setPen(QColor(0, 0, 255));
        const QDate birth = platform::vb::dateFromSerial(slot.birth);
        p.drawText(QRectF(at(size, 0.5, -1.35), size), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("   ") + birth.toString(QStringLiteral("yyyy/MM/dd")));
        // Back to 9 points, so the name below looks the same with and without a birth date.
        p.setFont(font);
    }
    p.setPen(Qt::black);
    // 0x2460 is the circled 1, so slotIndex counts from 0.
    p.drawText(QRectF(at(size, 0.5, -1.55), size), Qt::AlignLeft | Qt::AlignTop,
               QChar(0x2460 + slotIndex) + QStringLiteral(" ") + slot.name);
}

void SubLegendPaint(QPainter& p, const QSize& size)
{
    p.fillRect(QRect(QPoint(0, 0), size), QColor(0x98, 0xD7, 0xFE));
    p.setRenderHint(QPainter::Antialiasing);
    const double sx = size.width() / 16.0, sy = size.height() / 16.0;
    // Sixteenths of the legend, with x shifted by one; the rows lie at y = 1, 6 and 11.
    auto pt = [&](double x, double y) { return QPointF((x + 1) * sx, y * sy); };
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPointSizeF(9);
    p.setFont(font);
    const std::array<const char*, 3> names = {"身体", "感情", "知性"};
    for (int r = 0; r < 3; ++r) {
        const double y = 1 + 5 * r;
        p.setPen(QPen(kColors[size_t(r)], 1));
        if (r == 1) {
            p.drawEllipse(pt(1, y), 0.48 * sx, 0.48 * sx);
            p.drawEllipse(pt(6, y), 0.48 * sx, 0.48 * sx);
        } else if (r == 2) {
            p.fillRect(QRectF(pt(0.52, y - 0.6), pt(1.48, y + 0.6)), kColors[2]);
            p.fillRect(QRectF(pt(5.52, y - 0.6), pt(6.48, y + 0.6)), kColors[2]);
        }
        // The first line has no end markers and runs 0.2 further each way; the others stop at
        // their markers' centres.
        p.drawLine(pt(r == 0 ? 0.8 : 1, y), pt(r == 0 ? 6.2 : 6, y));
        p.setPen(Qt::black);
        p.drawText(QRectF(pt(7, y - 1), QSizeF(8 * sx, 4 * sy)), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromUtf8(names[size_t(r)]));
    }
}

}  // namespace dailylog::bio
