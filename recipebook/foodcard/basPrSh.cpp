/*
 * Prints the food list one row per call, keeping a single run alive between calls. SubPrintStart
 * makes the run, opens the database and draws the first head; the caller then passes each food to
 * FncPrintShokuhin with an index rising by one from 0. That call turns the page when needed, reads
 * the food's names, shape and conversions, and draws them. The food of the last index ends the
 * document, while a cancel drops both document and run.
 */
#include "recipebook/foodcard/basPrSh.h"

#include <QCoreApplication>
#include <QVariant>
#include <memory>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"
#include "platform/printer/TargetError.h"
#include "platform/text/Cp932.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/foodcard/FoodCardStore.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/shell/basMsg.h"

namespace recipebook::foodcard::basPrSh {

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kSource =
    QStringLiteral("「日本食品標準成分表2020年版（八訂）」（文部科学省）を加工して作成");
constexpr float X0 = 8, X1 = X0 + 39, X2 = X1 + 26, X3 = X2 + 39, X8 = 195;
// Y4 - Y2 is 255 mm, the 51 rows of 5 mm; a change here must go with the 51 in FncPrintShokuhin
// and the 50 lines in head. X8 - X3 leaves 83 mm for the conversions.
constexpr float Y0 = 10, Y1 = Y0 + 10, Y2 = Y1 + 5, Y4 = Y2 + 255;

// What one printing keeps between calls. last is the index of the final food, counted from 0; page
// counts from 1 and row from 0 within the page.
struct Run
{
    common::clsPrint pr;
    common::clsDBIO shoku;
    bool open = false;
    QString title;
    int16_t last = 0;
    int page = 1;
    int row = 0;
    CancelCheck cancelled;

    bool cancelNow()
    {
        // Pending events are handled first, so that a click on a cancel button can take effect
        // before the check is asked. Without a check the run is never cancelled.
        QCoreApplication::processEvents();
        return cancelled && cancelled();
    }

    void head()
    {
        pr.SubPrNew();
        pr.FontName(kGothic);
        pr.DrawStyle(0);
        pr.DrawWidth(5);
        pr.LineA(X0, Y1, X8, Y1);
        pr.LineA(X0, Y4, X8, Y4);
        pr.DrawWidth(3);
        pr.LineA(X0, Y2, X8, Y2);
        pr.DrawStyle(2);
        pr.DrawWidth(1);
        // Fifty lines part the 51 rows; the bottom of the last row is the frame line at Y4.
        for (int i = 1; i <= 50; ++i) pr.LineA(X0, Y2 + 5 * float(i), X8, Y2 + 5 * float(i));
        pr.DrawStyle(0);
        pr.DrawWidth(5);
        pr.LineA(X0, Y1, X0, Y4);
        pr.LineA(X8, Y1, X8, Y4);
        pr.DrawWidth(3);
        for (float x : {X1, X2, X3}) pr.LineA(x, Y1, x, Y4);
        pr.DrawWidth(1);
        pr.FontSize(14);
        // last is an index, so the number of foods is one more: a last index of 119 prints 120.
        pr.SubPrStrInrectCenter(0, Y0, 210, Y1,
                                QStringLiteral("食品一覧 < ") + title +
                                    QString::number(int(last) + 1) + QStringLiteral("件>"));
        pr.FontSize(10);
        pr.SubPrStrInrectLeft(X3 + 16.6F * 3, Y0, Y1, QStringLiteral("PAGE:%1").arg(page));
        pr.SubPrStrInrectLeft(X0, Y1, Y2, QStringLiteral("食品名(優先度高)"));
        pr.SubPrStrInrectLeft(X1, Y1, Y2, QStringLiteral("形状・規格名"));
        pr.SubPrStrInrectLeft(X2, Y1, Y2, QStringLiteral("食品名(優先度低)"));
        pr.SubPrStrInrectLeft(X3, Y1, Y2, QStringLiteral("換算単位-ｇ"));
        // The values of the delivered foods come from the published tables, which ask to be
        // named wherever they are shown.
        pr.FontSize(7);
        pr.SubPrStrInrectLeft(X0, Y4 + 1, Y4 + 5, kSource);
    }

    // Clearing open makes a second call do nothing and keeps a database that never opened from
    // being closed.
    void finish()
    {
        if (open) shoku.DbClose();
        open = false;
    }
};

// Holds the one run, null when there is none. The pointer is returned by reference so that callers
// can replace or reset it.
std::unique_ptr<Run>& run()
{
    static std::unique_ptr<Run> r;
    return r;
}

QString text(common::clsDBIO& db, int16_t h, const char* col)
{
    // A Null name prints empty.
    return db.GetData(h, QString::fromLatin1(col), QString()).toString();
}

}  // namespace

// With 4 or 5 conversions the step is 16.6 mm, a fifth of the column; 8 get 83 / 8 = 10.375 mm, so
// the last starts at 184.6 mm, inside the frame at 195.
void FncConversionPlaces(int n, float* left, float* step, int* size)
{
    *left = X3;
    if (n <= 3) {
        *step = 23;
        *size = 9;
    } else {
        // Four or five stand 16.6 mm apart, as the column is laid out; six or more share the
        // column evenly, so that the last does not run past the table's frame into the margin.
        *step = n <= 5 ? 16.6F : (X8 - X3) / float(n);
        *size = 7;
    }
}

bool SubPrintStart(const QString& title, int16_t lastIndex, const CancelCheck& cancelled)
{
    // A run left from an earlier printing is destroyed here, so each start begins with page 1 and
    // row 0.
    run() = std::make_unique<Run>();
    Run& r = *run();
    r.cancelled = cancelled;
    r.pr.SubSetObj(common::currentPrintTarget());
    try {
        r.pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    } catch (const platform::printer::TargetError&) {
        // A target that refuses the paper still draws at the layout's own scale.
    }
    r.pr.DrawStyle(0);
    r.pr.DrawWidth(1);
    r.pr.ScaleMode(6);
    // Asked before the database is opened, so there is only the document to drop.
    if (r.cancelNow()) {
        r.pr.KillDoc();
        run().reset();
        return false;
    }
    // Title and last index must be set before head, which prints both.
    r.title = title;
    r.last = lastIndex;
    r.open = r.shoku.DbOpen(RyoriDataFolder(), QStringLiteral("Shoku.mdb"));
    // A database that does not open is reported, but the run goes on and returns true: the rows
    // then come out blank, because FncPrintShokuhin skips its queries.
    if (!r.open) basMsg::SubFileErrMsg(QStringLiteral("食品一覧印刷"), QStringLiteral("Shoku.mdb"));
    r.head();
    return true;
}

bool FncPrintShokuhin(int16_t index, uint8_t kubun, const QString& cd, int16_t keijyo)
{
    if (!run()) return false;
    Run& r = *run();
    // Index 51 is the first food of page 2 and index 102 of page 3. Only one page is turned per
    // call, so indices must not skip ahead.
    if (index >= 51 * r.page) {
        r.pr.NewPage();
        ++r.page;
        r.row = 0;
        r.head();
    }
    // Row 50, the last of a page, runs from 275 to 280 mm and ends on the frame.
    const float top = Y2 + 5 * float(r.row), bottom = top + 5;
    QString nm1, nm2, shape;
    std::vector<std::pair<float, int16_t>> conv;
    if (r.open) {
        // The tables keep the code without trailing blanks, so the card's form is cut before
        // comparing. The same condition serves the master row and the conversions.
        const QString where = QStringLiteral("WHERE ShKubun=%1 AND ShCd='%2' AND ShKeijyoCd=%3")
                                  .arg(int(kubun))
                                  .arg(common::FncSqlQuote(FncStoredCode(cd)))
                                  .arg(keijyo);
        int16_t h = r.shoku.RcOpen(QStringLiteral("SELECT ShNm1, ShNm2"),
                                   QStringLiteral("FROM S_食品マスタ"), where);
        if (h >= 1) {
            nm1 = text(r.shoku, h, "ShNm1");
            nm2 = text(r.shoku, h, "ShNm2");
            r.shoku.RcClose(h);
        }
        // Shape names depend on the shape number alone, not on the food.
        h = r.shoku.RcOpen(QStringLiteral("SELECT ShKeijyoNm"), QStringLiteral("FROM S_形状"),
                           QStringLiteral("WHERE ShKeijyoCd=%1").arg(keijyo));
        if (h >= 1) {
            shape = text(r.shoku, h, "ShKeijyoNm");
            r.shoku.RcClose(h);
        }
        h = r.shoku.RcOpen(QStringLiteral("SELECT ShTaniCd, ShKanzanGram"),
                           QStringLiteral("FROM S_換算値"),
                           where + QStringLiteral(" ORDER BY ShKanzanNo"));
        if (h >= 1) {
            do {
                conv.emplace_back(
                    r.shoku.GetData(h, QStringLiteral("ShKanzanGram"), 0).toFloat(),
                    int16_t(r.shoku.GetData(h, QStringLiteral("ShTaniCd"), 0).toInt()));
            } while (r.shoku.RCNext(h));
            r.shoku.RcClose(h);
        }
    }
    // Sets 9 pt, or 7 pt for a text over the limit. The font stays set on the printer, so this
    // must run just before each text is drawn.
    const auto sized = [&](const QString& t, int limit) {
        r.pr.FontSize(common::basMoji::FncLenB(t) <= limit ? 9 : 7);
    };
    sized(nm1, 24);
    r.pr.SubPrStrInrectLeft(X0, top, bottom, nm1);
    sized(nm2, 20);
    r.pr.SubPrStrInrectLeft(X2, top, bottom, nm2);
    sized(shape, 16);
    r.pr.SubPrStrInrectLeft(X1, top, bottom, shape);
    float left = 0, step = 0;
    int size = 9;
    FncConversionPlaces(int(conv.size()), &left, &step, &size);
    r.pr.FontSize(size);
    for (size_t i = 0; i < conv.size(); ++i) {
        QString unit;
        // A unit code that the table does not hold leaves the name empty, so only the grams and
        // the dash print.
        for (const auto& t : ryori().TaniTbl)
            if (t.ShTaniCd == conv[i].second) unit = t.ShTaniNm;
        r.pr.SubPrStrInrectLeft(left + step * float(i), top, bottom,
                                nutrition::basSeibun::FncPlainNumber(double(conv[i].first)) +
                                    QStringLiteral("-") + platform::text::toNarrow(unit));
    }
    // Asked after the row is drawn. Resetting the run makes any further call return false at once.
    if (r.cancelNow()) {
        r.pr.KillDoc();
        r.finish();
        run().reset();
        return false;
    }
    ++r.row;
    // Ending closes the document and the database, but the run object stays until the next start
    // or SubAbandon.
    if (index >= r.last) {
        r.pr.EndDoc();
        r.finish();
    }
    return true;
}

// Also clears the run left after a finished list; with no run it does nothing.
void SubAbandon() { run().reset(); }

}  // namespace recipebook::foodcard::basPrSh
