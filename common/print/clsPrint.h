#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "platform/printer/PrintTarget.h"

class QWidget;

namespace common {

// The one drawing interface of every print procedure: a page is laid out in millimetres (or
// the unit set through ScaleMode) and each step goes to the bound target, the printer object
// (kind 0) or the preview control named "vsPrn" (kind 1). A layout made for one of B5, A4, B4
// and A3 is drawn on another through SetScale.
//
// Order of use: create, SubSetObj, then SetScale or ScaleMode (binding alone does not set the
// unit), pens and fonts, draw with NewPage between pages, then EndDoc (KillDoc first to throw
// the job away). Members that talk to the target skip a step the target refuses; StartDoc,
// SetScale, PrintStr, FncGetMojiHeight, SubDecFontsize, FncGetLenBox, FncSepaRatePrint and
// FncPChgMemoNumEx let platform::printer::TargetError reach the caller.
class clsPrint
{
public:
    using Color = std::optional<platform::printer::RgbValue>;

    clsPrint();

    int32_t hdc() const;
    void SubPrStrInrectCenter(float left, float top, float right, float bottom,
                              const QString& text);
    void SubPrStrInrectLeft(float left, float top, float bottom, const QString& text);
    void SubPrStrInrectRightAdjust(float left, float top, float right, float bottom,
                                   const QString& text);
    void SubPrStrInrectLeftAdjust(float left, float top, float right, float bottom,
                                  const QString& text);
    void SubPrStrInrectLeftAdjustB(float left, float top, float right, float bottom,
                                   const QString& text);
    void SubPrStrInrectCenterAdjust(float left, float top, float right, float bottom,
                                    const QString& text);
    void SubPrStrInrectRight(float right, float top, float bottom, const QString& text);
    void SubPrNew();
    // The printer set-up dialog of the platform printer; failures are ignored.
    void SubSetPrint(QWidget* parent = nullptr);
    void StartDoc();
    void SubSetObj(platform::printer::PrintTarget* target);
    void ScaleMode(float mode);
    void ProDecFontSize(float points) { m_decFontSize = points; }
    void ProFontLevel(int16_t steps) { m_fontLevel = steps; }
    void ProScale(float scale) { m_scale = scale; }
    int16_t PageNum() const;
    void ProOrientaion(int16_t orientation);
    void DrawStyle(float style);
    void FontBold(bool on);
    void FillStyle(int16_t style);
    void FillColor(platform::printer::RgbValue color);
    void ForeColor(platform::printer::RgbValue color);
    void FontSize(float points);
    void FontName(const QString& name);
    void FontItalic(bool on);
    void FontUnderline(bool on);
    void DrawWidth(float width);
    float TwipsPerPixelY() const;
    float TwipsPerPixelX() const;
    void CurrentX(float x);
    void CurrentY(float y);
    float TextHeight(const QString& text) const;
    float TextWidth(const QString& text) const;
    void NewPage();
    void KillDoc();
    void LineA(float x1, float y1, float x2, float y2, Color color = std::nullopt);
    void LineB(float x1, float y1, float x2, float y2, Color color = std::nullopt);
    void LineBF(float x1, float y1, float x2, float y2, Color color = std::nullopt);
    void CircleA(float x, float y, float radius, Color color = std::nullopt);
    // The two values after the colour are accepted and not used.
    void EllipseA(float x, float y, float radius, Color color = std::nullopt,
                  std::optional<float> unused1 = std::nullopt,
                  std::optional<float> unused2 = std::nullopt,
                  std::optional<float> aspect = std::nullopt);
    void PaintPicture(const QString& file, float x, float y, float width, float height);
    // A QLabel gives its pixmap, a platform::printer::PictureSource its picture; any other
    // control draws nothing.
    void PaintPictureImage(const QWidget* control, float x, float y, float width, float height);
    void PSetA(float x, float y, Color color = std::nullopt);
    void EndDoc();
    void SetScale(const QString& fromPaper, const QString& toPaper);
    void PrintStr(const QString& text, int option);
    // Lines of the text that fit the width; lines holds line 1 at index 0 afterwards.
    int16_t FncSepaRatePrint(const QString& text, float width, QStringList& lines);
    QString FncPChgMemoNumEx(const QString& text, float width);
    int16_t FncGetLenBox(float width, float fontSize);
    int16_t ProObjType() const { return m_objType; }
    float FncGetMojiHeight();
    void SubDecFontsize();
    float FncStrWidth(const QString& text) const;
    float FncStrHeight(const QString& text) const;

    // State that the members above derive from, for callers that check their layout.
    float UnitFactor() const { return m_unitFactor; }
    float ProScale() const { return m_scale; }
    float MarginLeft() const { return m_marginLeft; }
    float MarginTop() const { return m_marginTop; }

private:
    friend struct clsPrintInternals;

    platform::printer::PrinterObject& printer() const;
    platform::printer::PreviewTarget& preview() const;
    template <class P, class V>
    void either(P&& onPrinter, V&& onPreview);
    template <class P, class V>
    void onTarget(P&& onPrinter, V&& onPreview);
    double targetFontSize() const;
    void setTargetFontSize(double points);
    double targetTextWidth(const QString& text) const;
    double targetTextHeight(const QString& text) const;
    void setTargetCurrentX(double x);
    void setTargetCurrentY(double y);
    int16_t byteBudget(const QString& text, double width) const;
    // One line of wrapping: the line and the bytes of s it uses up.
    QString nextLine(const QString& s, int budget, int& used) const;
    void shrinkAndPlace(float left, float top, float right, float bottom, QString text, int kind);
    void drawPicture(const QImage& picture, float x, float y, float width, float height);

    QString SubCutLine(const QString& text, int16_t budget) const;
    int16_t FncByteLen(const QString& text) const;
    int16_t FncByteInStr(const QString& text, const QString& sought) const;
    QString FncByteMid(const QString& text, int start, int count) const;
    QString FncCutWidth(const QString& text, double width) const;

    int16_t m_objType = 0;
    float m_unitFactor = 1.0f;
    int16_t m_scaleMode = 6;
    float m_marginLeft = 0;
    float m_marginTop = 0;
    float m_decFontSize = 0.5f;
    int16_t m_fontLevel = 4;
    float m_scale = 1.0f;
    platform::printer::PrintTarget* m_target = nullptr;
};

}  // namespace common
