/*
 * Draws the sheet from top to bottom onto one page: heading and pictures, item lines, nutrient
 * table, memo box. The item texts arrive as arguments, but the nutrient selection and the totals
 * are read from the shared ryori() state, so the caller has to sum them first. The cancel flag
 * sits in the same state and is polled before the drawing, after the items and just before the
 * document ends.
 */
#include "recipebook/collections/basPrKondtsyu.h"

#include <QApplication>
#include <QCoreApplication>

#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"
#include "common/text/basSuji.h"
#include "recipebook/cards/RyoriPrint.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/basSeibun.h"

namespace recipebook::collections::basPrKondtsyu {
namespace {

// Pending events run first, because a click in the dialog can set the flag only when the event
// loop gets a turn. Other window code may therefore run in the middle of a print.
bool cancelled()
{
    QCoreApplication::processEvents();
    return ryori().PrKondtsyuCancel == 1;
}

bool discard(common::clsPrint& pr)
{
    QApplication::restoreOverrideCursor();
    pr.KillDoc();
    return false;
}

}  // namespace

void SubSetCancel(int16_t flag) { ryori().PrKondtsyuCancel = flag; }

bool SubPrintKondtsyu(const QString& kindName, const QString& title, const QStringList& names,
                      const QStringList& quantities, int n, const QWidget* photo,
                      const QWidget* ornament, const QWidget* background)
{
    common::clsPrint pr;
    cards::startA4Page(pr);
    pr.SubPrNew();
    if (cancelled()) return discard(pr);

    // Heading.
    pr.PaintPictureImage(background, 20, 10, 170, 262.68f);
    pr.FontSize(12);
    pr.SubPrStrInrectLeft(27, 27, 32, QStringLiteral("献立集名：") + kindName);
    pr.FontSize(16);
    pr.FontBold(true);
    pr.SubPrStrInrectCenter(20, 38, 190, 43, title);
    // Measured in the bold 16 point font just used. The title is centred on 105, so with w = 40 it
    // spans 85 to 125; the ornaments take 74 to 80 and 130 to 136, a gap of 5 on both sides.
    const float w = pr.FncStrWidth(title);
    pr.PaintPictureImage(ornament, 94 - w / 2, 37, 6, 8);
    pr.PaintPictureImage(ornament, 110 + w / 2, 37, 6, 8);
    pr.PaintPictureImage(photo, 67, 47, 70, 50);

    // Items.
    pr.FontSize(12);
    const float c =
        float(common::basSuji::FncRound(double(pr.FncStrWidth(QStringLiteral("あ"))), 0, 3));
    for (int i = 0; i < n && i < names.size(); ++i) {
        // Fifteen lines of height 5 end at 175. A sixteenth item prints this note at 177 instead
        // and ends the loop.
        if (i >= 15) {
            pr.FontSize(10);
            pr.SubPrStrInrectRight(170, 177, 182, QStringLiteral("※未表示料理あり"));
            break;
        }
        const QString number = QString::number(i + 1) + QStringLiteral(". ");
        QString text = number + names[i];
        // The test counts the number prefix, the cut applies to the name alone: with "10. " a
        // shortened line may still reach 52 bytes.
        if (common::basMoji::FncLenB(text) > 48)
            text = number + common::basMoji::FncLeftB(names[i], 48);
        const float top = 100 + 5.0f * float(i), bottom = top + 5;
        pr.SubPrStrInrectLeft(35, top, bottom, text);
        pr.SubPrStrInrectLeft(155, top, bottom, i < quantities.size() ? quantities[i] : QString());
        const float bytes = float(common::basMoji::FncLenB(text));
        pr.DrawStyle(2);
        // The leader starts after the text, taking half a full-width character per byte plus three
        // bytes of space: 21 bytes give 35 + 12 * c.
        pr.LineA(35 + (bytes + 3) / 2 * c, 102.5f + 5.0f * float(i), 153, 102.5f + 5.0f * float(i));
        pr.DrawStyle(0);
    }
    if (cancelled()) return discard(pr);

    // Nutrient table.
    pr.FontBold(false);
    pr.FontSize(11);
    pr.SubPrStrInrectCenter(35, 186, 55, 191.2f, QStringLiteral("成分値"));
    pr.SubPrStrInrectCenter(55, 186, 67, 191.2f, QStringLiteral("単位"));
    pr.SubPrStrInrectCenter(67, 186, 82, 191.2f, QStringLiteral("摂取値"));
    pr.FontSize(10.5f);
    const auto& s = ryori();
    for (size_t k = 1; k < s.SeibunDispSh.size(); ++k) {
        const int16_t nutrient = s.SeibunDispSh[k];
        // The row position follows k, so a skipped slot leaves its table row blank.
        if (nutrient < 1 || nutrient > 46 || size_t(nutrient) >= s.SeibunTbl.size()) continue;
        const float top = 187 + 4.2f * float(k), bottom = 191.2f + 4.2f * float(k);
        const auto& rec = s.SeibunTbl[size_t(nutrient)];
        pr.SubPrStrInrectLeft(35, top, bottom, rec.StMark);
        pr.SubPrStrInrectLeft(55, top, bottom, rec.StTaniNm);
        pr.SubPrStrInrectRight(
            82, top, bottom,
            nutrition::basSeibun::FncFormatSeibun(s.SeibunSumTbl[size_t(nutrient)], nutrient, 0));
    }
    pr.DrawStyle(0);
    pr.DrawWidth(1);
    pr.LineA(35, 186, 82, 186);
    // Lines from 191.2 to 258.4 enclose sixteen rows; slot 1 lies directly under the header.
    for (int j = 1; j <= 17; ++j) pr.LineA(35, 187 + 4.2f * float(j), 82, 187 + 4.2f * float(j));
    for (float x : {35.0f, 55.0f, 67.0f, 82.0f}) pr.LineA(x, 186, x, 258.4f);

    // Memo box with its caption in a gap of the top edge.
    pr.DrawWidth(2);
    pr.SubPrStrInrectLeft(118, 182, 187, QStringLiteral("メモ"));
    const float m = pr.FncStrWidth(QStringLiteral("メモ"));
    pr.LineA(110, 185, 117, 185);
    pr.LineA(120 + m, 185, 175, 185);
    pr.LineA(110, 185, 110, 260);
    pr.LineA(175, 185, 175, 260);
    pr.LineA(110, 260, 175, 260);
    pr.DrawWidth(1);

    if (cancelled()) return discard(pr);
    pr.EndDoc();
    return true;
}

}  // namespace recipebook::collections::basPrKondtsyu
