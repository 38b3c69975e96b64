/*
 * Translates between Windows paper numbers and Qt page sizes through one table that is searched in
 * both directions, and turns paper sizes and measure texts into twips. A number or size outside
 * the table throws nothing: the lookups answer false, 0, or an invalid or empty size, which
 * callers have to test.
 */
#include "platform/printer/PaperSize.h"

#include <QRegularExpression>

#include "platform/ui/Twips.h"

namespace platform::printer {

namespace {
struct PaperEntry
{
    int code;
    QPageSize::PageSizeId id;
};

// B4 and B5 stand for the JIS sheets, not the ISO ones. An entry added here becomes known to every
// lookup at once.
constexpr PaperEntry kPapers[] = {
    {kPaperLetter, QPageSize::Letter}, {kPaperLegal, QPageSize::Legal},
    {kPaperA3, QPageSize::A3},         {kPaperA4, QPageSize::A4},
    {kPaperA5, QPageSize::A5},         {kPaperB4, QPageSize::JisB4},
    {kPaperB5, QPageSize::JisB5},      {kPaperPostcard, QPageSize::Postcard},
};
}  // namespace

bool isKnownPaper(int code)
{
    for (const auto& entry : kPapers)
        if (entry.code == code) return true;
    return false;
}

QPageSize pageSizeOf(int code)
{
    for (const auto& entry : kPapers)
        if (entry.code == code) return QPageSize(entry.id);
    return QPageSize();
}

int paperCodeOf(const QPageSize& size)
{
    for (const auto& entry : kPapers)
        if (entry.id == size.id()) return entry.code;
    return 0;
}

QSizeF paperTwips(int code)
{
    const QPageSize size = pageSizeOf(code);
    if (!size.isValid()) return {};
    // A4 is 210 mm wide, so 210 × 1440 / 25.4 gives about 11905.5 twips.
    const QSizeF mm = size.size(QPageSize::Millimeter);
    return {mm.width() * 1440.0 / 25.4, mm.height() * 1440.0 / 25.4};
}

double measureToTwips(const QString& measure, bool* ok)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*([-+]?(?:\\d+\\.?\\d*|\\.\\d+))\\s*([a-zA-Z]*)\\s*$"));
    const auto match = pattern.match(measure);
    // Cleared before the first return, so both failure paths report false along with their 0.
    if (ok) *ok = false;
    if (!match.hasMatch()) return 0;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2).toLower();
    // "5mm" gives 5 × 1440 / 25.4, about 283.5 twips.
    double factor = 0;
    if (unit.isEmpty() || unit == QLatin1String("tw") || unit == QLatin1String("twip"))
        factor = 1;
    else if (unit == QLatin1String("mm"))
        factor = 1440.0 / 25.4;
    else if (unit == QLatin1String("cm"))
        factor = 14400.0 / 25.4;
    else if (unit == QLatin1String("in"))
        factor = 1440;
    else if (unit == QLatin1String("pt"))
        factor = 20;
    else if (unit == QLatin1String("pix") || unit == QLatin1String("px"))
        factor = platform::ui::twipsPerPixelX();
    else
        return 0;
    if (ok) *ok = true;
    return value * factor;
}

}  // namespace platform::printer
