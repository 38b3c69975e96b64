#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>

#include "platform/printer/Color.h"
#include "platform/printer/TargetError.h"

namespace platform::printer {

// Anything a print procedure can draw on. The two kinds offer different members, as the
// printer object and the preview control always did; a caller tells them apart by Name().
// Every member may throw TargetError when the target refuses the step.
class PrintTarget
{
public:
    virtual ~PrintTarget() = default;
    // The control's name. A target without one (the printer object) throws.
    virtual QString Name() const;
};

// Fill and pen numbering shared by both kinds: 0 solid, 1 transparent, 2..7 hatches
// (horizontal, vertical, upward diagonal, downward diagonal, cross, diagonal cross).
// Pen styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside solid.

// The printer object: coordinates in its ScaleMode (1 twips, 2 points, 3 pixels, 4 characters,
// 5 inches, 6 millimetres, 7 centimetres), measured from the printable area's corner.
class PrinterObject : public virtual PrintTarget
{
public:
    virtual int ScaleMode() const = 0;
    virtual void setScaleMode(int mode) = 0;

    virtual QString FontName() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual double FontSize() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual bool FontBold() const = 0;
    virtual void setFontBold(bool on) = 0;
    virtual bool FontItalic() const = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual bool FontUnderline() const = 0;
    virtual void setFontUnderline(bool on) = 0;

    virtual RgbValue ForeColor() const = 0;
    virtual void setForeColor(RgbValue color) = 0;
    virtual int DrawStyle() const = 0;
    virtual void setDrawStyle(int style) = 0;
    virtual int DrawWidth() const = 0;  // printer pixels, at least 1
    virtual void setDrawWidth(int pixels) = 0;
    virtual int FillStyle() const = 0;
    virtual void setFillStyle(int style) = 0;
    virtual RgbValue FillColor() const = 0;
    virtual void setFillColor(RgbValue color) = 0;

    virtual double CurrentX() const = 0;
    virtual void setCurrentX(double x) = 0;
    virtual double CurrentY() const = 0;
    virtual void setCurrentY(double y) = 0;
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    virtual int32_t hdc() const = 0;

    virtual int Orientation() const = 0;  // 1 portrait, 2 landscape
    virtual void setOrientation(int orientation) = 0;
    virtual int PaperSize() const = 0;  // Windows paper numbers: 9 A4, 13 JIS B5 …
    virtual void setPaperSize(int code) = 0;
    virtual int ColorMode() const = 0;  // 1 monochrome, 2 colour
    virtual void setColorMode(int mode) = 0;
    virtual QString DeviceName() const = 0;
    virtual int Page() const = 0;

    // Text at the current position; endLine moves to the start of the next line, otherwise
    // the position stays behind the text.
    virtual void Print(const QString& text, bool endLine) = 0;
    enum class LineKind { Line, Box, FilledBox };
    // Without a colour the ForeColor is used. A box is filled by FillStyle and FillColor, a
    // filled box with the line's colour.
    virtual void Line(double x1, double y1, double x2, double y2, std::optional<RgbValue> color,
                      LineKind kind) = 0;
    // aspect < 1: the radius is across and aspect × radius up and down; aspect > 1: the radius
    // is up and down and radius / aspect across.
    virtual void Circle(double x, double y, double radius, std::optional<RgbValue> color,
                        std::optional<double> aspect) = 0;
    virtual void PSet(double x, double y, std::optional<RgbValue> color) = 0;
    virtual void PaintPicture(const QImage& picture, double x, double y, double width,
                              double height) = 0;

    virtual void NewPage() = 0;
    // Discards everything drawn since the document began; nothing reaches the device.
    virtual void KillDoc() = 0;
    // Sends the document to the device; with nothing drawn, nothing happens.
    virtual void EndDoc() = 0;
};

// The preview control: coordinates in twips from the paper's corner; the margins are where
// a layout is meant to start.
class PreviewTarget : public virtual PrintTarget
{
public:
    virtual double MarginLeft() const = 0;
    virtual double MarginTop() const = 0;
    // Measurements are numbers in twips or texts with a unit: "5mm", "1in", "12pt", "2pix".
    virtual void setMarginLeft(const QString& measure) = 0;
    virtual void setMarginTop(const QString& measure) = 0;

    virtual QString FontName() const = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual double FontSize() const = 0;
    virtual void setFontSize(double points) = 0;
    virtual bool FontBold() const = 0;
    virtual void setFontBold(bool on) = 0;
    virtual bool FontItalic() const = 0;
    virtual void setFontItalic(bool on) = 0;
    virtual bool FontUnderline() const = 0;
    virtual void setFontUnderline(bool on) = 0;

    virtual RgbValue TextColor() const = 0;
    virtual void setTextColor(RgbValue color) = 0;
    virtual int PenStyle() const = 0;
    virtual void setPenStyle(int style) = 0;
    virtual double PenWidth() const = 0;  // twips; 0 is the thinnest line the device draws
    virtual void setPenWidth(const QString& measure) = 0;
    virtual RgbValue PenColor() const = 0;
    virtual void setPenColor(RgbValue color) = 0;
    virtual int BrushStyle() const = 0;
    virtual void setBrushStyle(int style) = 0;
    virtual RgbValue BrushColor() const = 0;
    virtual void setBrushColor(RgbValue color) = 0;

    virtual double CurrentX() const = 0;
    virtual void setCurrentX(double twips) = 0;
    virtual double CurrentY() const = 0;
    virtual void setCurrentY(double twips) = 0;
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
    virtual double TwipsPerPixelX() const = 0;
    virtual double TwipsPerPixelY() const = 0;
    virtual int32_t hdc() const = 0;

    // Text at the current position, the position staying behind it.
    virtual void setText(const QString& text) = 0;
    // Text that ends a paragraph: the position moves to the left margin of the next line.
    virtual void setParagraph(const QString& text) = 0;

    virtual int Orientation() const = 0;  // 0 portrait, 1 landscape
    virtual void setOrientation(int orientation) = 0;
    virtual int PaperSize() const = 0;
    virtual void setPaperSize(int code) = 0;
    virtual int ColorMode() const = 0;
    virtual void setColorMode(int mode) = 0;
    virtual int PageCount() const = 0;

    virtual void StartDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    virtual void KillDoc() = 0;

    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawRectangle(double x1, double y1, double x2, double y2) = 0;
    virtual void DrawCircle(double x, double y, double radius) = 0;
    virtual void DrawEllipse(double left, double top, double right, double bottom) = 0;
    virtual void DrawPicture(const QImage& picture, double x, double y, double width,
                             double height) = 0;

    // The control's own printer dialog (kind 0: printer set-up). True when the user confirmed;
    // the choice then shows in Orientation, PaperSize and ColorMode.
    virtual bool PrintDialog(int kind) = 0;
};

}  // namespace platform::printer
