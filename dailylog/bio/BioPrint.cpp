/*
 * Prints a set of chart images on one page through clsPrint, measuring in millimetres from the
 * origin L0, T0. Heading and legend go out first; then one size, taken from the first image, is
 * worked out for the whole set, and the loop places frame and image chart by chart. The cancel
 * flag of frmPrCancel decides at the end whether the document is kept or killed.
 */
#include "dailylog/bio/BioPrint.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"

namespace dailylog::bio {
namespace {

// Screen pixels to millimetres at the 15 twips of a pixel the windows are laid out in.
constexpr double kMmPerPixel = 15.0 / 567.0 * 10.0;
constexpr float kPageRight = 287;  // 10 mm inside the A4 landscape edge
constexpr float kPageBottom = 200;

}  // namespace

bool FncBioPrint(const QList<QImage>& charts, int16_t year, int16_t month)
{
    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    const float L0 = 25, T0 = 30;
    pr.SubPrNew();
    pr.ScaleMode(6);
    pr.FontName(QStringLiteral("ＭＳ ゴシック"));
    pr.FontSize(12);
    pr.SubPrStrInrectLeft(L0, T0, T0, QStringLiteral("【 バイオリズム 】"));
    pr.SubPrStrInrectLeft(L0 + 50, T0, T0,
                          QStringLiteral("表示月 : ") + QString::number(year) +
                              QStringLiteral("年") + QString::number(month) + QStringLiteral("月"));
    pr.FontSize(9);
    // The low byte is the red part, so 0x000080 is red and 0x800000 blue.
    const platform::printer::RgbValue green = 0x008000, red = 0x000080, blue = 0x800000;
    pr.LineA(L0 + 110, T0, L0 + 120, T0, green);
    pr.SubPrStrInrectLeft(L0 + 123, T0, T0, QStringLiteral("身体"));
    pr.LineA(L0 + 110, T0 + 4, L0 + 120, T0 + 4, red);
    pr.SubPrStrInrectLeft(L0 + 123, T0 + 4, T0 + 4, QStringLiteral("感情"));
    pr.CircleA(L0 + 110, T0 + 4, 0.8f, red);
    pr.CircleA(L0 + 120, T0 + 4, 0.8f, red);
    pr.LineA(L0 + 110, T0 + 8, L0 + 120, T0 + 8, blue);
    pr.SubPrStrInrectLeft(L0 + 123, T0 + 8, T0 + 8, QStringLiteral("知性"));
    pr.LineBF(L0 + 109.5f, T0 + 7.5f, L0 + 110.5f, T0 + 8.5f, blue);
    pr.LineBF(L0 + 119.5f, T0 + 7.5f, L0 + 120.5f, T0 + 8.5f, blue);

    const int count = int(charts.size());
    bool cancelled = false;
    if (count > 0) {
        float w = float(charts.front().width() * kMmPerPixel);
        float h = float(charts.front().height() * kMmPerPixel);
        const int columns = (count + 1) / 2, rows = count >= 2 ? 2 : 1;
        // The 5s are the gaps between charts; the last 2 is the frame's overhang on the right.
        const float needW = columns * w + (columns - 1) * 5 + 2;
        const float needH = rows * h + (rows - 1) * 5;
        // The tighter direction sets one factor for both, which keeps the proportions. Six charts
        // of 400 x 300 pixels need about 329.5 x 163.7 mm; 262 / 329.5 = 0.795 is below 155 /
        // 163.7 = 0.947 and wins.
        const float scale =
            std::min({1.0f, (kPageRight - L0) / needW, (kPageBottom - T0 - 15) / needH});
        w *= scale;
        h *= scale;
        QLabel picture;
        for (int k = 0; k < count; ++k) {
            // Lets the cancel window handle its clicks while this loop holds the thread; without
            // it the flag could not change in time.
            QCoreApplication::processEvents();
            if (common::frmPrCancel::Instance()->ProFlgCancel() == -1) {
                cancelled = true;
                break;
            }
            const float xo = float(k / 2) * (w + 5);
            const float yo = k % 2 == 0 ? 0 : h + 5;
            // The frame stands 2 mm out at the left, right and top, so frames of neighbouring
            // columns stay 1 mm apart in the 5 mm gap.
            pr.LineB(L0 + xo - 2, T0 + 13 + yo, L0 + xo + w + 2, T0 + 15 + yo + h);
            picture.setPixmap(QPixmap::fromImage(charts[k]));
            pr.PaintPictureImage(&picture, L0 + xo, T0 + 15 + yo, w, h);
        }
    }
    // Read once more because the loop does not look after the last chart, and does not run at all
    // for an empty list.
    if (cancelled || common::frmPrCancel::Instance()->ProFlgCancel() != 0) {
        pr.KillDoc();
        pr.EndDoc();
        return false;
    }
    pr.EndDoc();
    return true;
}

}  // namespace dailylog::bio
