#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "postcardprint/base/LogFont.h"

namespace postcardprint {

enum class DeviceKind { Screen, Printer, Preview };

// One text output as the layout engine issued it: its reference point and clip in device
// units of the moment, the bytes, the advance of every byte (empty: the font's own) and the font.
struct TextRunRecord
{
    int x = 0;
    int y = 0;
    int options = 0;
    QRect clip;
    QByteArray text;
    std::vector<int> advances;
    LOGFONT font;
};

// The mapping of a drawing context from logical to device units, as the layout engine
// expects of a device context: device = (logical - windowOrg) × viewportExt ÷ windowExt +
// viewportOrg, integer arithmetic.
struct Mapping
{
    QPoint windowOrg{0, 0};
    QSize windowExt{1, 1};
    QPoint viewportOrg{0, 0};
    QSize viewportExt{1, 1};
};

// A drawing target over QPainter that offers what the layout engine needs of the Windows
// device context: a mapping in 0.1 mm, conversions between logical and device units, saved
// and restored states, and the kind of device (screen, printer, print preview) that decides
// which printer handling applies. Text output, metrics and extents live in TextDevice.
class DrawContext
{
public:
    // A context whose logical unit is 0.1 mm at the given resolution (dots per inch).
    DrawContext(QPainter* painter, int dpiX, int dpiY, DeviceKind kind);
    // A context for measuring only (no painter), as the printer information context is.
    DrawContext(int dpiX, int dpiY, DeviceKind kind);
    virtual ~DrawContext() = default;

    QPainter* painter() const { return m_painter; }
    DeviceKind kind() const { return m_kind; }
    bool isPrinting() const { return m_kind != DeviceKind::Screen; }
    bool isPreview() const { return m_kind == DeviceKind::Preview; }
    int dpiX() const { return m_dpiX; }
    int dpiY() const { return m_dpiY; }

    const Mapping& mapping() const { return m_mapping; }
    void setMapping(const Mapping& m);
    // The one-to-one mapping the engines draw in: window extent and origin set to the
    // viewport's, so that logical units are device units.
    void setDeviceUnits();

    QPoint LPtoDP(QPoint p) const;
    QPoint DPtoLP(QPoint p) const;
    QRect LPtoDP(const QRect& r) const;  // corners converted, then normalised
    QRect DPtoLP(const QRect& r) const;
    QSize LPtoDPSize(QSize s) const;
    QSize DPtoLPSize(QSize s) const;

    // Saves the mapping and the painter's state; restore() takes back the last saved.
    void save();
    void restore();

    // The font, text colour and background mode selected, saved and restored with the state.
    struct TextState
    {
        LOGFONT font;
        bool hasFont = false;
        QColor textColour = Qt::black;
        bool transparent = false;
    };
    TextState& text() { return m_text; }
    const TextState& text() const { return m_text; }

    // A device of one colour (a printer that prints greys): every colour is drawn as its grey
    // in the grey palette.
    void setGray(bool gray) { m_gray = gray; }
    bool isGray() const { return m_gray; }
    // The colour and the picture as this device draws them.
    QColor deviceColour(const QColor& colour) const;
    QImage deviceImage(const QImage& image) const;

    // When set, every text output is also noted there, so that the placing of each run can be
    // read back (the drawing itself is unchanged).
    void setTextLog(std::vector<TextRunRecord>* log) { m_textLog = log; }
    std::vector<TextRunRecord>* textLog() const { return m_textLog; }

private:
    std::vector<TextRunRecord>* m_textLog = nullptr;
    void applyToPainter();
    bool m_gray = false;
    TextState m_text;
    std::vector<TextState> m_savedText;

    QPainter* m_painter = nullptr;
    int m_dpiX = 96;
    int m_dpiY = 96;
    DeviceKind m_kind = DeviceKind::Screen;
    Mapping m_mapping;
    std::vector<Mapping> m_saved;
};

// The grey palette's entry for a colour: red × 0.3, green × 0.59 and blue × 0.11, each part
// cut to a whole number, summed, in all three channels; the alpha is kept.
QRgb GrayOf(QRgb colour);

// Rounds a × b ÷ c to the nearest, halves away from zero, with a 64-bit intermediate; -1 when
// c is 0, as the platform's MulDiv does.
int MulDiv(int a, int b, int c);

}  // namespace postcardprint
