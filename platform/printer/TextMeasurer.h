#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>
#include <memory>

namespace platform::printer {

// A font as the print targets keep it: the Windows font name the caller gave and a size in
// points; the family actually used comes from the font substitution table.
struct FontSpec
{
    QString name;
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const FontSpec&) const = default;
};

// The font to draw a FontSpec with on a device of the given logical resolution, when one
// logical unit of the painter is one twip (the size is scaled to suit).
QFont fontForTwips(const FontSpec& spec, double deviceDpi);

// Measures texts in twips. The print targets use one per target, so a test can give a target
// fixed metrics that do not depend on the fonts installed.
class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    // Width and height of one line of text.
    virtual QSizeF size(const FontSpec& font, const QString& text) const = 0;
    // Distance from the top of a line to its baseline.
    virtual double ascent(const FontSpec& font) const = 0;
};

// Measures with the fonts themselves, unhinted, at 1440 dots per inch.
std::shared_ptr<TextMeasurer> fontMeasurer();

// Fixed metrics: every CP932 byte is half an em wide (a full-width character a whole em),
// a line is one em high and its baseline 0.86 em below its top.
class FixedTextMeasurer : public TextMeasurer
{
public:
    QSizeF size(const FontSpec& font, const QString& text) const override;
    double ascent(const FontSpec& font) const override;
};

}  // namespace platform::printer
