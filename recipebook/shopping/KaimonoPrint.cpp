/*
 * Lays out the shopping list on a clsPrint document, line by line. SubPrintKaimono sets up the
 * page and the document, then feeds the ticked rows to a Pages object, which keeps the count of
 * used lines and turns it into positions. pageCheck has to run before a line is drawn, since the
 * drawing methods place text at the current count without testing it. The other purchases follow
 * the list on the same running count. A cancel discards the document instead of ending it.
 */
#include "recipebook/shopping/KaimonoPrint.h"

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/text/basMoji.h"

namespace recipebook::shopping::KaimonoPrint {

namespace {

const QString kCheck = QStringLiteral("◎");

// Holds references to the printer object and the data, so both must outlive it. m_n is the number
// of lines used on the current page and also the index of the next one.
class Pages
{
public:
    Pages(common::clsPrint& pr, const Data& data) : m_pr(pr), m_data(data) {}

    void header()
    {
        m_pr.FontSize(13);
        m_pr.SubPrStrInrectCenter(0, kY[0], 210, kY[1], FncTitle(m_data.startDate, m_data.endDate));
        m_pr.FontSize(10);
        m_pr.SubPrStrInrectLeft(kX[2], kY[2], kY[3], QStringLiteral("必要量"));
        m_pr.SubPrStrInrectLeft(kX[3], kY[2], kY[3], QStringLiteral("購入量"));
        m_pr.SubPrStrInrectLeft(kX[4], kY[2], kY[3], QStringLiteral("ＭＥＭＯ"));
        m_pr.DrawStyle(0);
        m_pr.DrawWidth(2);
        m_pr.LineA(kX[0], kY[3] - 0.6f, kX[5], kY[3] - 0.6f);
        m_pr.LineA(kX[0], kY[3], kX[5], kY[3]);
    }

    // A new page with its header once the page is full.
    void pageCheck()
    {
        if (m_n <= kLinesPerPage - 1) return;
        m_pr.NewPage();
        m_n = 0;
        header();
        m_pr.FontSize(10);
    }

    float top() const { return kY[4] + 5.0f * float(m_n); }
    float bottom() const { return kY[5] + 5.0f * float(m_n); }

    void checkBox()
    {
        m_pr.DrawStyle(0);
        m_pr.DrawWidth(2);
        m_pr.LineB(kX[0] + 1, top() + 0.5f, kX[0] + 6, bottom() - 0.5f);
    }

    void item(const QString& name, const QString& need, const QString& konyu, const QString& memo)
    {
        checkBox();
        // Names longer than 40 by FncLenB get the smaller font so that they keep to their column,
        // which ends at 88 mm.
        m_pr.FontSize(common::basMoji::FncLenB(name) > 40 ? 8 : 10);
        m_pr.SubPrStrInrectLeft(kX[1], top(), bottom(), name);
        m_pr.FontSize(9);
        m_pr.SubPrStrInrectLeft(kX[2], top(), bottom(), need);
        m_pr.SubPrStrInrectLeft(kX[3], top(), bottom(), konyu);
        m_pr.SubPrStrInrectLeft(kX[4], top(), bottom(), memo);
        // The size and the draw style go back to the values the next heading or purchase line is
        // drawn with.
        m_pr.FontSize(10);
        m_pr.DrawStyle(2);
        m_pr.DrawWidth(1);
        m_pr.LineA(kX[1], bottom() - 0.5f, kX[5], bottom() - 0.5f);
        m_pr.DrawStyle(0);
        ++m_n;
    }

    void group(const QString& date, const QString& dish)
    {
        m_pr.FontBold(true);
        m_pr.FontItalic(true);
        m_pr.SubPrStrInrectLeft(kX[0], top(), bottom(), date);
        m_pr.SubPrStrInrectLeft(kX[1] + 3, top(), bottom(), dish);
        ++m_n;
        m_pr.FontBold(false);
        m_pr.FontItalic(false);
        pageCheck();
    }

    void goods()
    {
        m_pr.DrawStyle(0);
        m_pr.DrawWidth(2);
        // Leaves one blank line after the list. The count may reach 51 here, which pageCheck
        // handles like 50.
        ++m_n;
        for (const auto& row : m_data.goods) {
            // The left text and then the right one each take a line of their own; empty texts use
            // no line.
            for (const QString& text : {row.first, row.second}) {
                if (text.isEmpty()) continue;
                pageCheck();
                checkBox();
                m_pr.SubPrStrInrectLeft(kX[1], top(), bottom(), text);
                ++m_n;
            }
        }
    }

private:
    common::clsPrint& m_pr;
    const Data& m_data;
    int m_n = 0;
};

}  // namespace

QString FncTitle(int32_t startDate, int32_t endDate)
{
    using common::basMoji::FncDateFormat;
    QString title = FncDateFormat(startDate, 2) + u'(' + FncDateFormat(startDate, 6) + u')';
    if (endDate != startDate)
        title += QStringLiteral("～") + FncDateFormat(endDate, 2) + u'(' +
                 FncDateFormat(endDate, 6) + u')';
    return title + QStringLiteral("の買い物リスト");
}

bool SubPrintKaimono(const Data& data, const std::function<bool()>& cancelled)
{
    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    pr.DrawStyle(0);
    pr.DrawWidth(1);
    pr.ScaleMode(6);
    pr.SubPrNew();
    // The cancel is asked for twice, here before drawing and again before EndDoc. An empty
    // function means the print cannot be cancelled.
    if (cancelled && cancelled()) {
        pr.KillDoc();
        return false;
    }
    pr.FontName(QStringLiteral("ＭＳ ゴシック"));
    pr.FontSize(10);
    Pages pages(pr, data);
    // Every page carries its header, the first one too when no list row is printed.
    pages.header();
    pr.FontSize(10);
    if (data.dispType == 0) {
        QString groupDate, groupDish;
        // Starts as true so that rows ahead of the first dish name print without a heading.
        bool groupPrinted = true;
        for (const QStringList& row : data.rows) {
            if (row.size() < 7) continue;
            // A filled dish cell opens a group, but its heading waits for the first ticked row. A
            // dish with no ticked rows thus leaves no heading, and one whose first row is unticked
            // still gets it.
            if (!row[2].isEmpty()) {
                groupDate = row[1];
                groupDish = QStringLiteral("≪") + row[2] + QStringLiteral("≫");
                groupPrinted = false;
            }
            if (row[0] != kCheck) continue;
            pages.pageCheck();
            if (!groupPrinted) {
                pages.group(groupDate, groupDish);
                groupPrinted = true;
            }
            pages.item(row[3], row[4], row[5], row[6]);
        }
    } else {
        pr.FontBold(false);
        pr.FontItalic(false);
        for (const QStringList& row : data.rows) {
            // The size is tested first, since row[0] and the texts up to row[4] are read without
            // further checks.
            if (row.size() < 5 || row[0] != kCheck) continue;
            pages.pageCheck();
            pages.item(row[1], row[2], row[3], row[4]);
        }
    }
    pages.goods();
    if (cancelled && cancelled()) {
        pr.KillDoc();
        return false;
    }
    pr.EndDoc();
    return true;
}

}  // namespace recipebook::shopping::KaimonoPrint
