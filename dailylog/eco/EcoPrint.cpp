/*
 * Draws a month already in memory onto one page and changes nothing in it. The title and readings
 * come first, then the ruled lines, the headings, the day rows and the totals, all placed from the
 * same fixed positions: rows 4 high from 57, item columns 24 wide from 59. A change to one of
 * these must be made in the lines and the texts alike. Once the ruling starts, each way out goes
 * through the finish lambda, which either ends or discards the document.
 */
#include "dailylog/eco/EcoPrint.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "dailylog/eco/EcoMonth.h"
#include "platform/vb/Vb.h"

namespace dailylog::eco {
namespace {

bool cancelled()
{
    // Pending events must run here, or a click in the cancel window would not be handled while the
    // page is being drawn and the flag would never change.
    QCoreApplication::processEvents();
    return common::frmPrCancel::Instance()->ProFlgCancel() == -1;
}

// A small black-on-white picture of a unit or a caption, as the page shows it.
QPixmap wordPicture(const QString& text, int width, int height)
{
    QPixmap pm(width, height);
    pm.fill(Qt::white);
    QPainter p(&pm);
    QFont f(QStringLiteral("IPAGothic"));
    // The letters take three quarters of the picture's height, 36 pixels for 48, which leaves a
    // margin around them.
    f.setPixelSize(height * 3 / 4);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(pm.rect(), Qt::AlignCenter, text);
    return pm;
}

}  // namespace

bool FncPrintEcoMonth(const EcoMonth& m, const QDate& today)
{
    using platform::vb::Format;
    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    pr.SubPrNew();
    static const QString weekdays = QStringLiteral("日月火水木金土");
    // Counts from 1 for Sunday to 7 for Saturday, so the weekday's character stands at w − 1 in
    // the string.
    int w = platform::vb::Weekday(QDate(m.year, m.month, 1));
    const int n = m.dayCount;

    // Asks about the cancel once more, so one that arrives after the last row still discards the
    // page. The document is killed before it is ended.
    auto finish = [&pr] {
        if (cancelled()) {
            pr.KillDoc();
            pr.EndDoc();
            return false;
        }
        pr.EndDoc();
        return true;
    };

    pr.FontName(QStringLiteral("ＭＳ ゴシック"));
    pr.FontSize(12);
    pr.FontBold(false);
    pr.SubPrStrInrectCenter(15, 15, 275, 25,
                            Format(m.year, QStringLiteral("####")) + QStringLiteral("年") +
                                Format(m.month, QStringLiteral("##")) + QStringLiteral("月") +
                                QStringLiteral("エコチェック表"));
    pr.FontSize(9);
    pr.FontBold(true);
    pr.SubPrStrInrectRight(275, 15, 19, Format(today, QStringLiteral("yyyy/mm/dd")));

    const std::array<QString, 3> meterNames = {QStringLiteral("● 電気"), QStringLiteral("● 水道"),
                                               QStringLiteral("● ガス")};
    const std::array<QString, 3> units = {QStringLiteral("kwh"), QStringLiteral("m³"),
                                          QStringLiteral("m³")};
    // This label is never shown; it only carries each word picture to the print call.
    QLabel unitPicture;
    for (int i = 0; i < 3; ++i) {
        // The three readings stand at 30, 34 and 38.
        const float top = 30.0f + 4 * i, bottom = top + 4;
        pr.SubPrStrInrectLeft(15, top, bottom, meterNames[size_t(i)]);
        pr.SubPrStrInrectLeft(26, top, bottom, QStringLiteral("("));
        unitPicture.setPixmap(wordPicture(units[size_t(i)], 48, 48));
        pr.PaintPictureImage(&unitPicture, 29, top, 4, 4);
        pr.SubPrStrInrectLeft(32, top, bottom, QStringLiteral(") ----"));
        pr.SubPrStrInrectRight(52, top, bottom,
                               Format(m.meters[size_t(i)], QStringLiteral("###,###")));
        // The CO2 total shares the gas reading's line, so the fixed 38 of its picture must equal
        // top for i = 2.
        if (i == 2) {
            pr.SubPrStrInrectLeft(220, top, bottom, QStringLiteral("★"));
            unitPicture.setPixmap(wordPicture(QStringLiteral("CO₂の排出量"), 192, 48));
            pr.PaintPictureImage(&unitPicture, 224, 38, 16, 4);
            pr.SubPrStrInrectLeft(240, top, bottom, QStringLiteral(" (kg) ----"));
            pr.SubPrStrInrectRight(275, top, bottom, EcoMonth::FncCo2Text(m.co2));
        }
    }

    pr.LineA(15, 49, 275, 49);
    // Gives n + 2 lines: the top of the first day, the foot of each day and the foot of the totals
    // row. With 31 days the last one is at 57 + 4 × 32 = 185.
    for (int r = 0; r <= n + 1; ++r) {
        if (cancelled()) return finish();
        pr.LineA(15, 57.0f + 4 * r, 275, 57.0f + 4 * r);
    }
    const float bottom = 61.0f + 4 * n, dayBottom = 57.0f + 4 * n;
    pr.LineA(15, 49, 15, bottom);
    // Parts the day number from the weekday. It starts below the heading and stops above the
    // totals, because both captions run across it.
    pr.LineA(23, 57, 23, dayBottom);
    pr.LineA(31, 49, 31, dayBottom);
    pr.LineA(59, 49, 59, bottom);
    // The ninth line falls on 59 + 24 × 9 = 275, the right end of the horizontal lines.
    for (int k = 1; k <= 9; ++k) pr.LineA(59.0f + 24 * k, 49, 59.0f + 24 * k, bottom);

    pr.FontBold(false);
    pr.SubPrStrInrectCenter(15, 49, 31, 57, QStringLiteral("日付"));
    pr.SubPrStrInrectCenter(31, 49, 59, 57, QStringLiteral("メモ"));
    for (int k = 0; k < 9; ++k) {
        const float left = 59.0f + 24 * k, right = left + 24;
        pr.SubPrStrInrectCenter(left, 49, right, 53, EcoMonth::ItemNames()[size_t(k)]);
        pr.SubPrStrInrectCenter(
            left, 53, right, 57,
            QStringLiteral("（") + EcoMonth::ItemUnits()[size_t(k)] + QStringLiteral("）"));
    }
    pr.SubPrStrInrectCenter(15, dayBottom, 59, bottom, QStringLiteral("合　計"));

    pr.FontBold(true);
    for (int r = 0; r < n; ++r) {
        if (cancelled()) return finish();
        const float top = 57.0f + 4 * r, rowBottom = top + 4;
        const auto& day = m.days[size_t(r)];
        // Row r is day r + 1, and its values come from slot r of the days.
        pr.SubPrStrInrectRight(21, top, rowBottom, Format(r + 1, QStringLiteral("##")));
        pr.SubPrStrInrectCenter(23, top, 31, rowBottom, weekdays.mid(w - 1, 1));
        pr.SubPrStrInrectCenter(31, top, 59, rowBottom, day.memo);
        // Amounts are right-aligned 1 short of their column's right line, at 82 against 83 for the
        // first item. A zero prints as blank, since the format has no forced digit.
        for (int k = 0; k < 9; ++k)
            pr.SubPrStrInrectRight(82.0f + 24 * k, top, rowBottom,
                                   Format(day.qty[size_t(k)], QStringLiteral("###")));
        // Moves to the next weekday and wraps after Saturday: 7 % 7 + 1 = 1.
        w = w % 7 + 1;
    }
    // The totals use the same right edges as the days, so their digits line up under the amounts.
    for (int k = 0; k < 9; ++k)
        pr.SubPrStrInrectRight(82.0f + 24 * k, dayBottom, bottom,
                               Format(m.sums[size_t(k)], QStringLiteral("###,###")));
    return finish();
}

}  // namespace dailylog::eco
