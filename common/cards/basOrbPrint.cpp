/*
 * Draws the parts card sheets share on the printer object passed in. Positions are offsets from
 * the card's corner (x, y), so frame, picture and memo must be given the same corner to fit
 * together.
 */
#include "common/cards/basOrbPrint.h"

#include <QFileInfo>
#include <QImageReader>

#include "common/print/clsPrint.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace common::cards::basOrbPrint {

void SubPrCardFrame(float x, float y, const QString& title, clsPrint& printer)
{
    printer.FontName(QStringLiteral("ＭＳ ゴシック"));
    printer.FontSize(10);
    printer.DrawStyle(0);
    printer.SubPrStrInrectLeft(x + 5, y, y, title);
    printer.LineA(x + 30, y, x + 255, y);
    printer.LineA(x, y, x, y + 160);
    printer.LineA(x, y + 160, x + 255, y + 160);
    printer.LineA(x + 255, y, x + 255, y + 160);
    printer.FontSize(7);
    printer.SubPrStrInrectLeft(x + 12, y + 5, y + 10, QStringLiteral("Photo"));
    printer.LineB(x + 5, y + 10, x + 150, y + 155);
    printer.SubPrStrInrectLeft(x + 156, y + 88, y + 88, QStringLiteral("<メモ>"));
    printer.LineA(x + 155, y + 88, x + 155, y + 155);
    printer.LineA(x + 155, y + 155, x + 250, y + 155);
    printer.LineA(x + 165, y + 88, x + 250, y + 88);
    printer.LineA(x + 250, y + 88, x + 250, y + 155);
}

void SubPrPhoto(float x, float y, float maxWidth, float maxHeight, const QString& path,
                clsPrint& printer)
{
    if (platform::vb::Trim(path).isEmpty() || !QFileInfo(path).isFile()) return;
    // The picture's own size in pixels, as its file states it; no size, no picture.
    QImageReader reader(path);
    const QSize pixels = reader.size();
    if (!reader.canRead() || pixels.width() <= 0 || pixels.height() <= 0) return;
    // Pixels become twips and then millimetres, with 567 twips to the centimetre: at 15 twips a
    // pixel, 378 pixels are 5670 twips, or 100 mm.
    float width = float(pixels.width() * platform::ui::twipsPerPixelX() * 10.0 / 567.0);
    float height = float(pixels.height() * platform::ui::twipsPerPixelY() * 10.0 / 567.0);
    // Both steps only shrink, so the second cannot break the first: with limits of 100 × 80, a 200
    // × 100 picture becomes 160 × 80 and then 100 × 50.
    if (height > maxHeight) {
        width = width * maxHeight / height;
        height = maxHeight;
    }
    if (width > maxWidth) {
        height = height * maxWidth / width;
        width = maxWidth;
    }
    // This is 1 mm inside the picture box, which SubPrCardFrame starts at (x + 5, y + 10).
    printer.PaintPicture(path, x + 6, y + 11, width, height);
}

void SubPrStrWrap(float x, float y, float dx, float dy, int lineBytes, int32_t lastLine,
                  QString& text, clsPrint& printer)
{
    for (int32_t i = 0; i <= lastLine; ++i) {
        const float top = y + dy;
        // Only the bottom moves, 8 mm a line, so the middle between the two sinks by 4 mm: for i =
        // 2 they are 16 mm apart and the middle is 8 mm down.
        const float bottom = y + dy + 8.0F * float(i);
        if (platform::text::cp932Length(text) <= lineBytes) {
            printer.SubPrStrInrectLeft(x + dx, top, bottom, text);
            return;
        }
        const QString head = platform::text::cutCp932(text, lineBytes);
        printer.SubPrStrInrectLeft(x + dx, top, bottom, platform::vb::Trim(head));
        // The untrimmed length is skipped, so blanks trimmed from the printed line do not shift
        // the next one.
        text = text.mid(head.size());
    }
}

}  // namespace common::cards::basOrbPrint
