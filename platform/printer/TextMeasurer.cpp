#include "platform/printer/TextMeasurer.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"

namespace platform::printer {

QFont fontForTwips(const FontSpec& spec, double deviceDpi)
{
    // A point is 20 twips; the painter turns the font's points into logical units with the
    // device's resolution, so the size is pre-scaled to come out as size × 20 twips.
    const double points = std::max(spec.size, 0.1) * 1440.0 / deviceDpi;
    QFont font = platform::ui::makeFont(spec.name, points, spec.bold, spec.italic, spec.underline);
    font.setPointSizeF(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

namespace {

class FontMeasurer : public TextMeasurer
{
public:
    FontMeasurer() : m_device(1, 1, QImage::Format_Mono)
    {
        const int dotsPerMeter = qRound(1440.0 / 0.0254);
        m_device.setDotsPerMeterX(dotsPerMeter);
        m_device.setDotsPerMeterY(dotsPerMeter);
    }

    QSizeF size(const FontSpec& font, const QString& text) const override
    {
        Metrics& metrics = metricsOf(font);
        // A print procedure measures a text where it places it and again where it draws it,
        // and its line height on a fixed text: each is shaped once per font.
        auto it = metrics.widths.constFind(text);
        if (it == metrics.widths.cend()) {
            if (metrics.widths.size() >= kMaxWidths) metrics.widths.clear();
            it = metrics.widths.insert(text, metrics.font.horizontalAdvance(text));
        }
        return {it.value(), metrics.height};
    }

    double ascent(const FontSpec& font) const override { return metricsOf(font).ascent; }

private:
    // Widths kept per font; a long document of ever new texts starts the list again.
    static constexpr qsizetype kMaxWidths = 4096;

    struct Metrics
    {
        explicit Metrics(const QFontMetricsF& m) : font(m), height(m.height()), ascent(m.ascent())
        {
        }
        QFontMetricsF font;
        qreal height;
        qreal ascent;
        QHash<QString, qreal> widths;
    };

    Metrics& metricsOf(const FontSpec& spec) const
    {
        // Print procedures measure many texts in a row with one font.
        if (m_last && spec == m_lastSpec) return *m_last;
        const QString key = spec.name + QLatin1Char('|') + QString::number(spec.size, 'g', 8) +
                            QLatin1Char('|') + QLatin1Char(spec.bold ? 'b' : '-') +
                            QLatin1Char(spec.italic ? 'i' : '-') +
                            QLatin1Char(spec.underline ? 'u' : '-');
        auto it = m_cache.find(key);
        if (it == m_cache.end())
            it = m_cache.insert(key, Metrics(QFontMetricsF(fontForTwips(spec, 1440.0), &m_device)));
        m_lastSpec = spec;
        m_last = &it.value();
        return *m_last;
    }

    QImage m_device;
    // An insert may move the values, so m_last is set again after every lookup.
    mutable QHash<QString, Metrics> m_cache;
    mutable FontSpec m_lastSpec;
    mutable Metrics* m_last = nullptr;
};

}  // namespace

std::shared_ptr<TextMeasurer> fontMeasurer() { return std::make_shared<FontMeasurer>(); }

QSizeF FixedTextMeasurer::size(const FontSpec& font, const QString& text) const
{
    const double em = font.size * 20.0;
    return {platform::text::cp932Length(text) * em / 2.0, em};
}

double FixedTextMeasurer::ascent(const FontSpec& font) const { return font.size * 20.0 * 0.86; }

}  // namespace platform::printer
