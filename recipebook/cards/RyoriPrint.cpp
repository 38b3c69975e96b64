/*
 * Prints one recipe card in either of two A4 layouts, or a two-column list of recipe names. Both
 * card functions build a local CardPrint: start opens the databases, load copies all of the card
 * into fields, setPositions sets the coordinates, and zaiList and textBlock draw from those
 * fields. Drawing relies on the font and pen left in the shared clsPrint, so steps that change
 * them put them back. A finished document ends with EndDoc, a cancelled one with KillDoc and an
 * immediate return. The nutrients to show come from the state behind ryori(), which a card print
 * also updates.
 */
#include "recipebook/cards/RyoriPrint.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QVariant>
#include <memory>
#include <vector>

#include "common/db/SqlText.h"
#include "common/db/clsDBIO.h"
#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"
#include "platform/printer/TargetError.h"
#include "platform/text/Cp932.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/RyoriTemplates.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/shell/basMsg.h"

namespace recipebook::cards {

namespace {

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kMincho = QStringLiteral("ＭＳ 明朝");

// Pending window events run first, so that a click on a cancel button can take effect before the
// check is asked. Other event handlers may run here as well, which is why a print works from
// fields it has already copied. An unset check counts as not cancelled.
bool yieldAndCheck(const CancelCheck& cancelled)
{
    QCoreApplication::processEvents();
    return cancelled && cancelled();
}

// Looks up the name stored under a title and a number. ok separates the two empty results: false
// when the query failed or found no row, true when a row exists but its name is empty.
QString setName(common::clsDBIO& set, const QString& title, int no, bool& ok)
{
    ok = false;
    const int16_t h =
        set.RcOpen(QStringLiteral("SELECT StNm"), QStringLiteral("FROM 項目設定"),
                   QStringLiteral("WHERE Stkubun=2 AND StTitleNm=") + common::FncSqlText(title) +
                       QStringLiteral(" AND StDispNo=%1 ORDER BY StDispNo").arg(no));
    // A result of 1 or more is a handle that stands on its first record and has to be closed.
    // Lower values mean there is nothing to read, and they are not closed. The queries in
    // CardPrint follow the same convention.
    if (h < 1) return QString();
    ok = true;
    const QString v = set.GetData(h, QStringLiteral("StNm"), QString()).toString();
    set.RcClose(h);
    return v;
}

// One stored ingredient row. no is the line number it prints on, so gaps between rows stay
// visible; comment1 is a heading above the line and comment2 a remark below it.
struct ZaiLine
{
    int no = 0;
    QString comment1, comment2;
    uint8_t kubun = 0;
    QString cd;
    int16_t keijyo = 0;
    float bunryo = 0;
    int16_t tani = 0;
    int16_t dispType = 0;
    int16_t key = 0;
};

// One print of one card: its data and the page state.
struct CardPrint
{
    common::clsPrint pr;
    // Closed by the destructor according to the two flags below, so the early returns in the card
    // functions need no cleanup of their own.
    common::clsDBIO ryoriDb, shoku;
    bool ryoriOpen = false, shokuOpen = false;
    QString name, tyori, zai, kisetu, time, price, photo, houhou, memo;
    std::vector<ZaiLine> rows;
    // The last heading printed by zaiLine. Rows without a heading leave it unchanged, so the
    // headings A, blank, A print A once.
    QString lastComment1;
    // Width of the padded food name in bytes, and the line number at which the list gives up. Each
    // layout sets its own pair before zaiList: 42 and 40, or 38 and 35.
    int zaiNmByte = 42, zaiMaxLine = 40;
    float PrX[8]{}, PrY[6]{};
    nutrition::basSeibun::SeibunArray totals{}, ratios{};
    // Points to the caller's check and must be set before load, because cancelNow dereferences it
    // without a test.
    const CancelCheck* cancelled = nullptr;
    bool wasCancelled = false;

    ~CardPrint()
    {
        if (ryoriOpen) ryoriDb.DbClose();
        if (shokuOpen) shoku.DbClose();
    }

    // A database that does not open is reported but does not end the print here. load refuses to
    // go on without Ryori.mdb; without Shoku.mdb the card still prints, with a substitute for the
    // food names and with nutrients of 0.
    void start()
    {
        startA4Page(pr);
        const QString folder = RyoriDataFolder();
        ryoriOpen = ryoriDb.DbOpen(folder, QStringLiteral("Ryori.mdb"));
        if (!ryoriOpen)
            basMsg::SubFileErrMsg(QStringLiteral("料理カード印刷"), QStringLiteral("Ryori.mdb"));
        shokuOpen = shoku.DbOpen(folder, QStringLiteral("Shoku.mdb"));
        if (!shokuOpen)
            basMsg::SubFileErrMsg(QStringLiteral("料理カード印刷"), QStringLiteral("Shoku.mdb"));
    }

    // On true the document has already been killed, so the caller must return without drawing or
    // calling EndDoc. wasCancelled keeps the fact for callers of zaiList, whose return value is a
    // line number in either case.
    bool cancelNow()
    {
        if (!yieldAndCheck(*cancelled)) return false;
        wasCancelled = true;
        pr.KillDoc();
        return true;
    }

    // Rebuilds a long text that is stored in pieces, one per row. The pieces are appended without
    // a separator, so the ORDER BY on the number column is what keeps the text readable. No rows
    // give an empty text.
    QString joined(const QString& table, const QString& col, const QString& noCol,
                   const QString& where)
    {
        QString text;
        const int16_t h =
            ryoriDb.RcOpen(QStringLiteral("SELECT ") + col, QStringLiteral("FROM ") + table,
                           QStringLiteral("WHERE ") + where + QStringLiteral(" ORDER BY ") + noCol);
        if (h < 1) return text;
        do text += ryoriDb.GetData(h, col, QString()).toString();
        while (ryoriDb.RCNext(h));
        ryoriDb.RcClose(h);
        return text;
    }

    // Gives false when the print is cancelled, a database is not open, the card has no header row,
    // or one of the checked names is missing. Both card functions call it before SubPrNew, so none
    // of these cases has started a page. A missing picture, text or ingredient list only leaves
    // its field empty.
    bool load(uint8_t kubun, int32_t cd, int16_t sub)
    {
        if (cancelNow()) return false;
        if (!ryoriOpen) return false;
        common::clsDBIO set;
        if (!set.DbOpen(RyoriDataFolder(), QStringLiteral("Set.mdb"))) return false;
        const QString where =
            QStringLiteral("RyKubun=%1 AND RyCd=%2 AND RyCdSub=%3").arg(kubun).arg(cd).arg(sub);
        int16_t h = ryoriDb.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM R_料理マスタ"),
                                   QStringLiteral("WHERE ") + where);
        if (h < 1) return false;
        name = ryoriDb.GetData(h, QStringLiteral("RyNm"), QString()).toString();
        const int t = ryoriDb.GetData(h, QStringLiteral("RyTyoriKubun"), 0).toInt();
        const int z = ryoriDb.GetData(h, QStringLiteral("RyZaiKubun"), 0).toInt();
        const int k = ryoriDb.GetData(h, QStringLiteral("RyKisetuKubun"), 0).toInt();
        const int tm = ryoriDb.GetData(h, QStringLiteral("RyTime"), 0).toInt();
        const float num = ryoriDb.GetData(h, QStringLiteral("RyNum"), 0).toFloat();
        price = basPrRyori::FncPriceText(ryoriDb.GetData(h, QStringLiteral("RyPrice"), 0).toInt());
        ryoriDb.RcClose(h);
        bool ok = false;
        // The name of the collection is not kept. The lookup is there for ok, which stops the
        // print when the settings have no entry for kubun.
        setName(set, QStringLiteral("料理集"), kubun, ok);
        if (!ok) return false;
        tyori = setName(set, QStringLiteral("調理区分"), t, ok);
        if (!ok) return false;
        zai = setName(set, QStringLiteral("材料区分"), z, ok);
        if (!ok) return false;
        kisetu = setName(set, QStringLiteral("季節区分"), k, ok);
        if (!ok) return false;
        // ok is not tested after this lookup: a cooking time without a name leaves the value
        // blank, and the card is still printed.
        time = setName(set, QStringLiteral("調理時間"), tm, ok);
        set.DbClose();
        h = ryoriDb.RcOpen(QStringLiteral("SELECT RyPhoto"), QStringLiteral("FROM R_料理画像"),
                           QStringLiteral("WHERE ") + where);
        if (h >= 1) {
            photo = ryoriDb.GetData(h, QStringLiteral("RyPhoto"), QString()).toString();
            ryoriDb.RcClose(h);
        }
        // Collections up to 100 store a bare file name, which gets the program's picture folder in
        // front; higher ones already hold a full path. An empty name stays empty, because the card
        // functions take that to mean no picture.
        if (!photo.isEmpty() && kubun <= 100)
            photo = RyoriTemplates::installedFolder() + ryori().RyoriPicFolder +
                    QStringLiteral("/") + photo;
        houhou = joined(QStringLiteral("R_料理作り方"), QStringLiteral("RyHouhou"),
                        QStringLiteral("RyHouhouNo"), where);
        memo = joined(QStringLiteral("R_料理メモ"), QStringLiteral("RyMemo"),
                      QStringLiteral("RyMemoNo"), where);
        // The order by RyZaiNo is required by zaiList, which walks the rows once while counting
        // line numbers upward.
        h = ryoriDb.RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM R_料理材料"),
                           QStringLiteral("WHERE ") + where + QStringLiteral(" ORDER BY RyZaiNo"));
        if (h >= 1) {
            do {
                ZaiLine l;
                l.no = ryoriDb.GetData(h, QStringLiteral("RyZaiNo"), 0).toInt();
                // Trimming makes a comment of blanks empty, so zaiLine spends no line on it.
                l.comment1 = ryoriDb.GetData(h, QStringLiteral("RyComment1"), QString())
                                 .toString()
                                 .trimmed();
                l.comment2 = ryoriDb.GetData(h, QStringLiteral("RyComment2"), QString())
                                 .toString()
                                 .trimmed();
                l.kubun = uint8_t(ryoriDb.GetData(h, QStringLiteral("RyZaiKubun"), 0).toInt());
                l.cd = ryoriDb.GetData(h, QStringLiteral("RyZaiCd"), QString()).toString();
                l.keijyo = int16_t(ryoriDb.GetData(h, QStringLiteral("RyZaiKeijyoCd"), 0).toInt());
                l.bunryo = ryoriDb.GetData(h, QStringLiteral("RyBunryo"), 0).toFloat();
                l.tani = int16_t(ryoriDb.GetData(h, QStringLiteral("RyZaiTaniCd"), 0).toInt());
                l.dispType = int16_t(ryoriDb.GetData(h, QStringLiteral("RyDispType"), 0).toInt());
                l.key = int16_t(ryoriDb.GetData(h, QStringLiteral("RyZaikey"), 0).toInt());
                rows.push_back(l);
            } while (ryoriDb.RCNext(h));
            ryoriDb.RcClose(h);
        }
        // Nutrients of one serving for the recipe-card list.
        totals.fill(0);
        ratios.fill(0);
        nutrition::basSeibun::ZaiRows zr(1);
        // The arrays keep their zeros when the food database is closed, RyNum is 0 or less, or no
        // ingredient is found. The RyNum test comes before the read, so such a card skips the
        // calculation altogether.
        if (shokuOpen && num > 0 &&
            nutrition::basSeibun::FncGetZaiList(ryoriDb, zr, 2, kubun, cd, QString(), sub, 1, 0,
                                                0) > 0) {
            // Entry 0 is a filler. The numbers of SeibunDispRy are taken from index 1 on and keep
            // the same index here.
            nutrition::basSeibun::SeibunList list(1);
            for (size_t i = 1; i < ryori().SeibunDispRy.size(); ++i)
                list.push_back(ryori().SeibunDispRy[i]);
            nutrition::basSeibun::SubCalcZaiSeibun(shoku, zr, totals, list);
            // This replaces the totals in the state shared through ryori(), so they remain those
            // of the last calculated card after the print has ended.
            ryori().SeibunSumTbl = totals;
            nutrition::basSeibun::SubCalcJyusokuRitsu(totals, ratios);
        }
        return true;
    }

    // Starts from the substitute text, which stays when the food is not found. The name of the
    // shape is a separate lookup and is appended to whatever nm holds by then.
    QString foodName(const ZaiLine& l)
    {
        QString nm = QStringLiteral("該当材料なし");
        if (shokuOpen) {
            const int16_t h =
                shoku.RcOpen(QStringLiteral("SELECT ShNm1"), QStringLiteral("FROM S_食品マスタ"),
                             QStringLiteral("WHERE ShKubun=%1 AND ShCd=%2 AND ShKeijyoCd=%3")
                                 .arg(l.kubun)
                                 .arg(common::FncSqlText(l.cd))
                                 .arg(l.keijyo));
            if (h >= 1) {
                nm = shoku.GetData(h, QStringLiteral("ShNm1"), QString()).toString();
                shoku.RcClose(h);
            }
            const int16_t k =
                shoku.RcOpen(QStringLiteral("SELECT ShKeijyoNm"), QStringLiteral("FROM S_形状"),
                             QStringLiteral("WHERE ShKeijyoCd=%1").arg(l.keijyo));
            if (k >= 1) {
                nm += shoku.GetData(k, QStringLiteral("ShKeijyoNm"), QString()).toString();
                shoku.RcClose(k);
            }
        }
        return nm;
    }

    // Prints line n at top and moves top past everything it used: 4.5 for the line, and 4.5 more
    // each for a heading and a remark. A null row or one with kubun 0 prints just its number,
    // though such a row can still bring a heading.
    void zaiLine(const ZaiLine* l, int n, float& top)
    {
        const float h = 4.5f;
        if (l && !l->comment1.isEmpty() && l->comment1 != lastComment1) {
            pr.FontName(kMincho);
            pr.FontItalic(true);
            pr.SubPrStrInrectLeft(PrX[0], top, top + h,
                                  QStringLiteral("＜") + l->comment1 + QStringLiteral("＞"));
            // Gothic upright is the font the rest of the card expects; without this reset the
            // ingredient line itself would print in the heading's italics.
            pr.FontName(kGothic);
            pr.FontItalic(false);
            top += h;
            lastComment1 = l->comment1;
        }
        pr.SubPrStrInrectLeft(PrX[1], top, top + h, QStringLiteral("%1.").arg(n));
        if (!l || l->kubun == 0) {
            top += h;
            return;
        }
        // The dashes lead the eye from the name to the quantity. Forty are added and the cut makes
        // the width even: a name of 5 bytes becomes 45 and is cut to 42, leaving 37 dashes, or 33
        // in the layout that cuts to 38.
        pr.SubPrStrInrectLeft(
            PrX[2], top, top + h,
            common::basMoji::FncCutByte(foodName(*l) + QString(40, u'-'), zaiNmByte));
        // Working copies, so the stored row stays as loaded whatever SubFormatQuantity does with
        // its arguments.
        float q = l->bunryo;
        int16_t t = l->tani;
        QString qText, uName;
        nutrition::basSeibun::SubFormatQuantity(q, t, uint8_t(l->dispType), qText, uName);
        pr.SubPrStrInrectLeft(PrX[3], top, top + h, qText);
        pr.SubPrStrInrectLeft(PrX[4], top, top + h, uName);
        if (l->key == 1) pr.SubPrStrInrectLeft(PrX[5], top, top + h, QStringLiteral("＊"));
        top += h;
        if (!l->comment2.isEmpty()) {
            pr.FontName(kMincho);
            pr.FontItalic(true);
            pr.SubPrStrInrectLeft(PrX[1] + 10, top, top + h, l->comment2);
            pr.FontName(kGothic);
            pr.FontItalic(false);
            top += h;
        }
    }

    // The last line number used; wasCancelled when the user stopped the print.
    int zaiList()
    {
        if (rows.empty()) return 1;
        pr.SubPrStrInrectLeft(PrX[0], PrY[3], PrY[3] + 5, QStringLiteral("■　材料名　■"));
        float top = PrY[3] + 5;
        int n = 1;
        size_t idx = 0;
        for (;;) {
            if (cancelNow()) return n;
            const bool onLine = rows[idx].no == n;
            if (n >= zaiMaxLine) {
                pr.SubPrStrInrectCenter(
                    PrX[0], PrY[5] - 8, PrX[6], PrY[5],
                    QStringLiteral("※材料が印刷範囲を超えています。未表示食品有"));
                return n;
            }
            zaiLine(onLine ? &rows[idx] : nullptr, n, top);
            // The list ends with its last stored row; no empty numbers follow it.
            if (onLine && ++idx >= rows.size()) return n;
            ++n;
        }
    }

    // Draws the method of preparation (which 1, from PrY[3]) or the memo (from PrY[4]) in the
    // right half, 5 per line below its title. width counts CP932 bytes, so a full-width character
    // uses two.
    void textBlock(int which, int maxLines, int width)
    {
        const float base = which == 1 ? PrY[3] : PrY[4];
        pr.SubPrStrInrectLeft(
            PrX[6], base, base + 5,
            which == 1 ? QStringLiteral(" ■　作り方　■") : QStringLiteral(" ■　メモ　■"));
        QString text = which == 1 ? houhou : memo;
        // Leaves one kind of line break, so that the search and the single character skipped after
        // it below are right for both.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        for (int i = 1; !text.isEmpty(); ++i) {
            // A rest of blanks only would print empty lines to the end; the block ends instead.
            if (text.trimmed().isEmpty()) break;
            // The notice takes the line after the last allowed one. In the first layout 18 lines
            // from 88 end at 183, and the notice fills 183 to 188, just above the memo's title.
            if (i > maxLines) {
                pr.SubPrStrInrectLeft(PrX[6], base + 5 * (maxLines + 1), base + 5 * (maxLines + 2),
                                      QStringLiteral("※未表示行有り"));
                break;
            }
            const int brk = text.indexOf(u'\n');
            // The added 1 counts the break itself and keeps an empty line (p is 1) apart from a
            // text without any break (p is 0).
            const int p = brk < 0 ? 0 : platform::text::cp932Length(text.left(brk)) + 1;
            QString line;
            // With width 44, a line of 43 bytes gives p = 44 and is taken whole, its break
            // dropped. Anything longer is cut at 44 bytes and the rest stays for the next pass.
            // That cut cannot contain a break, because the first one then lies at or beyond byte
            // 44.
            if (p > 0 && p <= width) {
                line = text.left(brk);
                text = text.mid(brk + 1);
            } else {
                line = platform::text::cutCp932(text, width);
                text = text.mid(line.size());
            }
            pr.SubPrStrInrectLeft(PrX[6], base + 5 * i, base + 5 * i + 5, line);
        }
    }
};

// Must run before zaiList and textBlock. PrX holds the left edge, the columns for number, name,
// quantity, unit and mark, then the start and end of the right half. PrY holds the top and bottom
// of the title, the top of the picture area, the start of the ingredients, the start of the memo
// and the bottom edge. Values are millimetres on A4.
void setPositions(CardPrint& c, int type)
{
    const float x1[8] = {10, 10.5f, 15, 84, 96, 111, 116, 185};
    const float y1[6] = {13, 23, 33, 88, 188, 275};
    const float x2[8] = {10, 10.5f, 15, 78, 90, 105, 111, 190};
    const float y2[6] = {10, 28, 48, 116, 228, 280};
    for (int i = 0; i < 8; ++i) c.PrX[i] = type == 1 ? x1[i] : x2[i];
    for (int i = 0; i < 6; ++i) c.PrY[i] = type == 1 ? y1[i] : y2[i];
}

}  // namespace

// Prepares the target's scale, pen and font but starts no page; callers do that with SubPrNew. The
// settings after the try block are applied even when the paper was refused.
void startA4Page(common::clsPrint& pr)
{
    pr.SubSetObj(common::currentPrintTarget());
    try {
        pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    } catch (const platform::printer::TargetError&) {
        // A target that refuses the paper still draws at the layout's own scale.
    }
    pr.DrawStyle(0);
    pr.DrawWidth(1);
    pr.ScaleMode(6);
    pr.FontName(kGothic);
}

namespace basPrRyori {

// The English locale fixes the comma as group separator whatever the system's language is: 1200
// gives ¥1,200.
QString FncPriceText(int32_t price)
{
    return QString(QChar(0x00A5)) + QLocale(QLocale::English).toString(price);
}

bool FncPrRyoriCard1(uint8_t kubun, int32_t cd, int16_t sub, const QWidget* picture,
                     const CancelCheck& cancelled)
{
    CardPrint c;
    c.cancelled = &cancelled;
    c.start();
    if (!c.load(kubun, cd, sub)) return false;
    auto& pr = c.pr;
    pr.SubPrNew();
    setPositions(c, 1);
    const float H0 = c.PrY[1], H1 = 27, H2 = 31;
    pr.FontSize(14);
    pr.SubPrStrInrectCenter(0, c.PrY[0], 210, c.PrY[1], c.name);
    pr.DrawWidth(3);
    // The first two lines lie 0.8 apart, at 22 and 22.8, and form a double rule under the title.
    for (float y : {c.PrY[1] - 1, c.PrY[1] - 0.2f, H2, c.PrY[3], c.PrY[5]})
        pr.LineA(c.PrX[0], y, c.PrX[7], y);
    pr.LineA(c.PrX[6], c.PrY[3], c.PrX[6], c.PrY[5]);
    pr.DrawWidth(1);
    pr.FontSize(9);
    const QString caps[5] = {QStringLiteral("<調理区分>"), QStringLiteral("<材料区分>"),
                             QStringLiteral("<季節区分>"), QStringLiteral("<予算>"),
                             QStringLiteral("<調理時間>")};
    const QString vals[5] = {c.tyori, c.zai, c.kisetu, c.price, c.time};
    // Five columns 34 apart, starting at 10, 44, 78, 112 and 146, with the caption above its
    // value.
    for (int i = 0; i < 5; ++i) {
        pr.SubPrStrInrectLeft(c.PrX[0] + 34 * i, H0, H1, caps[i]);
        pr.SubPrStrInrectLeft(c.PrX[0] + 34 * i, H1, H2, vals[i]);
    }
    c.zaiNmByte = 42;
    c.zaiMaxLine = 40;
    const int last = c.zaiList();
    // The returned number looks the same after a cancel, so the flag has to be asked before last
    // is used.
    if (c.wasCancelled) return false;
    // The picture needs the lowest 40 of the left half. Without headings and remarks, 30 lines end
    // at 93 + 30 × 4.5 = 228, above its top edge at 235. A list that ran over its limit returns 40
    // and so leaves the picture out.
    if (last < 31 && picture) pr.PaintPictureImage(picture, c.PrX[0], c.PrY[5] - 40, 35, 40);
    if (c.cancelNow()) return false;
    if (!c.photo.isEmpty()) pr.PaintPicture(c.photo, c.PrX[6] - 10, c.PrY[2], 70, 50);
    c.textBlock(1, 18, 44);
    c.textBlock(2, 15, 44);
    nutrition::basSeibun::SeibunList list(1);
    for (size_t i = 1; i < ryori().SeibunDispKo.size(); ++i)
        list.push_back(ryori().SeibunDispKo[i]);
    // The list always has its filler at entry 0, so a size of 1 means that no nutrient is chosen
    // and the chart is left out.
    if (list.size() > 1)
        nutrition::basSeibun::SubPrintBalanceChart(3, c.ratios, list, c.PrX[0] - 10, c.PrY[2] - 5,
                                                   110, 60, 0.6f, c.totals, pr);
    pr.EndDoc();
    return true;
}

// Each of the five pictures is optional: a null pointer leaves its place blank and the rest of the
// card does not move. They are decoration; the card's own photo comes from its record.
bool FncPrRyoriCard2(uint8_t kubun, int32_t cd, int16_t sub,
                     const std::array<const QWidget*, 5>& pictures, const CancelCheck& cancelled)
{
    CardPrint c;
    c.cancelled = &cancelled;
    c.start();
    if (!c.load(kubun, cd, sub)) return false;
    auto& pr = c.pr;
    pr.SubPrNew();
    setPositions(c, 2);
    pr.FontSize(14);
    pr.SubPrStrInrectLeft(c.PrX[0] + 30, c.PrY[0], c.PrY[1], c.name);
    pr.DrawWidth(3);
    // Frames for the nutrients, the ingredients, the method and the memo, in that order, each as
    // left, top, right and bottom.
    const float boxes[4][4] = {{c.PrX[6] + 28, c.PrY[2] + 3, c.PrX[7], c.PrY[3] - 18},
                               {c.PrX[0], c.PrY[3], c.PrX[6] - 1, c.PrY[5] - 2},
                               {c.PrX[6], c.PrY[3], c.PrX[7], c.PrY[4] - 13},
                               {111, c.PrY[4], 190, c.PrY[5] - 2}};
    for (const auto& b : boxes) pr.LineB(b[0], b[1], b[2], b[3]);
    pr.DrawWidth(1);
    pr.FontSize(9);
    if (pictures[0]) pr.PaintPictureImage(pictures[0], c.PrX[0] + 2, c.PrY[0] + 2, 20, 15);
    if (pictures[1])
        for (int i = 0; i < 45; ++i) {
            pr.PaintPictureImage(pictures[1], c.PrX[0] + 4 * i, c.PrY[0], 4, 2);
            pr.PaintPictureImage(pictures[1], c.PrX[0] + 4 * i, c.PrY[5], 4, 2);
        }
    if (pictures[2]) pr.PaintPictureImage(pictures[2], c.PrX[0], c.PrY[3] - 12, 30, 12);
    if (pictures[3]) pr.PaintPictureImage(pictures[3], c.PrX[6], c.PrY[3] - 12, 35, 12);
    if (pictures[4]) pr.PaintPictureImage(pictures[4], c.PrX[6], c.PrY[4] - 12, 30, 12);
    c.zaiNmByte = 38;
    c.zaiMaxLine = 35;
    c.zaiList();
    // The flag is asked first, so a print already cancelled in zaiList does not reach KillDoc a
    // second time.
    if (c.wasCancelled || c.cancelNow()) return false;
    if (!c.photo.isEmpty()) pr.PaintPicture(c.photo, c.PrX[0] + 3, c.PrY[1], 105, 75);
    c.textBlock(1, 18, 48);
    c.textBlock(2, 8, 48);
    pr.FontSize(10);
    for (size_t i = 1; i < ryori().SeibunDispRy.size(); ++i) {
        const int16_t no = ryori().SeibunDispRy[i];
        // Guards the index into SeibunTbl. A skipped number still leaves its line blank, because
        // top follows i.
        if (no < 1 || size_t(no) >= ryori().SeibunTbl.size()) continue;
        const auto& s = ryori().SeibunTbl[size_t(no)];
        // Entry 1 starts at 52.5. Ten entries end at 97.5, just inside the frame that closes at
        // 98.
        const float top = c.PrY[2] + 4.5f * float(i);
        // Rounded to the nutrient's decimals, then written as the number it is: no trailing
        // zeros (12.30 prints 12.3, 0.0 prints 0).
        const QString v = nutrition::basSeibun::FncPlainNumber(
            platform::vb::Val(nutrition::basSeibun::FncFormatSeibun(c.totals[size_t(no)], no)));
        pr.SubPrStrInrectLeft(c.PrX[6] + 28, top, top + 4.5f, s.StMark);
        pr.SubPrStrInrectRight(c.PrX[7], top, top + 4.5f,
                               v + QStringLiteral("(") + s.StTaniNm + QStringLiteral(")"));
    }
    pr.EndDoc();
    return true;
}

}  // namespace basPrRyori

namespace basPrRyM {

namespace {
// Starts a page and draws its frame, titles and grid. It leaves the pen and a plain font of size
// 10 set, which the names printed afterwards rely on.
void listHead(common::clsPrint& pr, int page, const QString& date)
{
    pr.SubPrNew();
    pr.DrawStyle(0);
    pr.DrawWidth(3);
    pr.LineA(15, 18, 195, 18);
    pr.LineA(15, 275, 195, 275);
    pr.LineA(15, 18, 15, 275);
    pr.LineA(195, 18, 195, 275);
    pr.LineA(15, 25, 195, 25);
    pr.LineA(105, 18, 105, 275);
    pr.DrawStyle(2);
    pr.DrawWidth(1);
    // 49 inner lines from 30 to 270 divide the height between 25 and 275 into 50 rows; the last
    // row is closed by the frame.
    for (int i = 1; i <= 49; ++i) pr.LineA(15, 25 + 5 * i, 195, 25 + 5 * i);
    pr.DrawStyle(0);
    pr.FontSize(10);
    pr.FontBold(false);
    pr.SubPrStrInrectRight(195, 13, 18, QStringLiteral("出力日") + date);
    pr.SubPrStrInrectRight(195, 275, 280, QStringLiteral("page:%1").arg(page));
    pr.FontSize(15);
    pr.FontBold(true);
    pr.SubPrStrInrectCenter(15, 10, 195, 18, QStringLiteral("登録料理一覧"));
    pr.FontSize(13);
    pr.SubPrStrInrectCenter(15, 18, 105, 25, QStringLiteral("料理名"));
    pr.SubPrStrInrectCenter(105, 18, 195, 25, QStringLiteral("料理名"));
    pr.FontSize(10);
    pr.FontBold(false);
}
}  // namespace

// Fills the left column, then the right one, with 50 names each, so the 101st name opens page 2.
// An empty list still prints one page with its headings. A cancel also returns true, unlike in the
// card functions, so the result does not tell whether the list was printed.
bool FncPrRyoriList(const QString& text, const QStringList& names, const CancelCheck& cancelled)
{
    Q_UNUSED(text);
    common::clsPrint pr;
    startA4Page(pr);
    // Read once, so that all pages carry the same date even when printing runs past midnight.
    const QDate d = QDate::currentDate();
    const QString date =
        common::basMoji::FncDateFormat(d.year() * 10000 + d.month() * 100 + d.day(), 1);
    int page = 1, left = 0, right = 0;
    listHead(pr, page, date);
    for (const QString& name : names) {
        if (yieldAndCheck(cancelled)) {
            pr.KillDoc();
            return true;
        }
        if (left < 50) {
            pr.SubPrStrInrectLeft(15, 25 + 5 * left, 30 + 5 * left, name);
            ++left;
        } else if (right < 50) {
            pr.SubPrStrInrectLeft(105, 25 + 5 * right, 30 + 5 * right, name);
            ++right;
        } else {
            pr.NewPage();
            listHead(pr, ++page, date);
            // The name that did not fit is printed at once as the first of the new page, so left
            // restarts at 1 while right restarts at 0.
            right = 0;
            pr.SubPrStrInrectLeft(15, 25, 30, name);
            left = 1;
        }
    }
    // A last chance to cancel after the final name, before EndDoc completes the document.
    if (yieldAndCheck(cancelled)) {
        pr.KillDoc();
        return true;
    }
    pr.EndDoc();
    return true;
}

}  // namespace basPrRyM

}  // namespace recipebook::cards
