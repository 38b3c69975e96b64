/*
 * Draws one page from top to bottom through clsPrint: title, person, balance chart, nutrient table
 * and dish list. The nutrient figures come from the arrays in ryori(), which must be filled
 * beforehand; SeibunDispSh names the nutrients to show, and its numbers index the other arrays.
 * Date, person and dishes come from the page the caller passes.
 */
#include "recipebook/nutrition/DayDetailPrint.h"

#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"
#include "platform/printer/Color.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"

namespace recipebook::nutrition {

double FncDishFontSize(const QString& name)
{
    // Counts bytes, not characters: 18 full-width characters make 36 bytes and still get 11
    // points, while 19 make 38 and get 10.
    const int bytes = common::basMoji::FncLenB(name);
    if (bytes <= 36) return 11;
    if (bytes <= 46) return 10;
    if (bytes <= 52) return 9;
    if (bytes == 60) return 7;
    return 8;
}

bool SubPrintDayDetail(common::clsPrint& pr, const DayDetailPage& page,
                       const std::function<bool()>& cancelled)
{
    constexpr float L = 10, T = 10;
    const auto& s = ryori();
    pr.SubPrNew();
    pr.FontBold(false);
    pr.FontSize(11);
    pr.SubPrStrInrectCenter(
        0, T + 5, 210, T + 10,
        QStringLiteral("%1年%2月%3日の献立内容").arg(page.year).arg(page.month).arg(page.day));
    // The callback may be empty, so it is tested before it is called.
    if (cancelled && cancelled()) {
        pr.KillDoc();
        return false;
    }
    pr.FontSize(15);
    QString person = page.person;
    // The window's heading ends in its own suffix, which has to go before the page's suffix is
    // added. A heading without it is used unchanged.
    person.remove(QStringLiteral("さんの摂取成分値"));
    pr.SubPrStrInrectCenter(0, T + 15, 210, T + 25, person + QStringLiteral("さんの栄養バランス"));

    pr.FontSize(10.5f);
    basSeibun::SubPrintBalanceChart(0, s.JyusokuRitsuTbl, s.SeibunDispSh, L - 3, T + 20, 90, 130,
                                    0.4f, s.SeibunSumTbl, pr);

    // The nutrient table: the header and 16 rows of 4.2 mm.
    const float y0 = T + 160;
    // Column edges, each built on the one before: 10, 29, 41, 56, 71 and 86 mm.
    const float X0 = L, X1 = X0 + 19, X2 = X1 + 12, X3 = X2 + 15, X4 = X3 + 15, X5 = X4 + 15;
    const float xs[] = {X0, X1, X2, X3, X4, X5};
    pr.DrawStyle(0);
    pr.DrawWidth(1);
    pr.FontSize(11);
    const char* heads[] = {"成分値", "単位", "基準値", "摂取", "％"};
    for (int i = 0; i < 5; ++i)
        pr.SubPrStrInrectCenter(xs[i], y0 - 1, xs[i + 1], y0 + 4.2f, QString::fromUtf8(heads[i]));
    pr.FontSize(10.5f);
    const auto& list = s.SeibunDispSh;
    // Entry 0 is passed over, so k is also the row below the header: row 1 starts 4.2 mm under y0,
    // and row 16 ends at 17 * 4.2 = 71.4 mm, where the bottom line is drawn.
    for (size_t k = 1; k < list.size() && k <= 16; ++k) {
        const int16_t n = list[k];
        // Keeps numbers outside 1 to 46 from indexing the arrays. The row stays blank, because its
        // position depends on k.
        if (n < 1 || n > 46) continue;
        const float top = y0 + 4.2f * float(k), bottom = y0 + 4.2f * float(k + 1);
        const auto& rec = s.SeibunTbl[size_t(n)];
        pr.SubPrStrInrectLeft(X0, top, bottom, rec.StMark);
        pr.SubPrStrInrectLeft(X1, top, bottom, rec.StTaniNm);
        pr.SubPrStrInrectRight(X3, top, bottom,
                               basSeibun::FncKijunText(basSeibun::FncShownKijun(n), n));
        pr.SubPrStrInrectRight(X4, top, bottom,
                               basSeibun::FncFormatSeibun(s.SeibunSumTbl[size_t(n)], n));
        pr.SubPrStrInrectRight(X5, top, bottom,
                               basSeibun::FncPlainNumber(double(s.JyusokuRitsuTbl[size_t(n)])));
    }
    const auto black = platform::printer::rgbValue(0, 0, 0);
    for (float y : {y0 - 1, y0 + 4.2f, y0 + 71.4f}) pr.LineA(X0, y, X5, y, black);
    for (float x : xs) pr.LineA(x, y0 - 1, x, y0 + 71.4f, black);

    // The dishes.
    for (float x : {L + 85, L + 93, L + 181}) pr.LineA(x, T + 35, x, T + 260, black);
    for (float y : {T + 35, T + 260}) pr.LineA(L + 85, y, L + 181, y, black);
    // Declared outside the loop because the note about dishes left out is placed on the line after
    // the last one printed.
    size_t i = 0;
    for (; i < page.dishes.size() && i < 45; ++i) {
        const float top = T + 35 + 5 * float(i), bottom = T + 40 + 5 * float(i);
        // Set again for each dish, since the name before it may have changed the size.
        pr.FontSize(9);
        pr.SubPrStrInrectLeft(L + 85, top, bottom, page.dishes[i].first);
        const QString name = platform::vb::Trim(page.dishes[i].second);
        pr.FontSize(float(FncDishFontSize(name)));
        pr.SubPrStrInrectLeft(L + 93, top, bottom, name);
    }
    if (page.dishes.size() > 45) {
        pr.FontSize(9);
        pr.SubPrStrInrectLeft(L + 93, T + 35 + 5 * float(i), T + 40 + 5 * float(i),
                              QStringLiteral("※未表示料理有り"));
    }
    // The last point at which the document can still be discarded; after this it is ended.
    if (cancelled && cancelled()) {
        pr.KillDoc();
        return false;
    }
    pr.EndDoc();
    return true;
}

}  // namespace recipebook::nutrition
