// The health print as the health view opens it: refusals, the scales of the printed graphs,
// the pages written to PDF for each kind, the history and check lists, and the cancel.
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <algorithm>

#include "common/cards/basGraph.h"
#include "common/print/frmPrCancel.h"
#include "dailylog/healthgraph/KenkouPrint.h"
#include "dailylog/healthgraph/frmPrintKenkou.h"
#include "dailylog/healthgraph/tests/HealthGraphSupport.h"

namespace dailylog::healthgraph {
namespace {

using test::HealthGraphTest;
using test::kPt;

class PrintDialog : public HealthGraphTest
{
protected:
    // The view on a tab, then its print button.
    frmPrintKenkou* openPrint(int tab)
    {
        showTab(tab);
        click(view(), "imgToolIcon_5");
        auto* dialog = dynamic_cast<frmPrintKenkou*>(topLevel("frmPrintKenkou"));
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static void tick(frmPrintKenkou* dialog, std::initializer_list<int> boxes)
    {
        for (int b : boxes)
            dialog->findChild<QCheckBox*>(QStringLiteral("chkPrKoumoku_%1").arg(b))
                ->setChecked(true);
    }
    pdftext::Document printed(frmPrintKenkou* dialog, const QString& name)
    {
        const QString pdf = pdfNamed(name);
        click(dialog, "cmdPR_0");
        if (!QFile::exists(pdf)) return {};
        return pdftext::read(pdf);
    }
    void addHistory(int code, int date, const QString& memo)
    {
        exec(kenkouDb(), QStringLiteral("INSERT INTO 健康暦 (RecSeqCd, RecRekiFlg, RecDate, Age, "
                                        "KirokuMemo) VALUES (%1, 0, %2, 40, '%3')")
                             .arg(code)
                             .arg(date)
                             .arg(memo));
    }
    void addCheck(int code, int date, int nf = 0, int ua = 0)
    {
        exec(kenkouDb(),
             QStringLiteral("INSERT INTO 健康診断 (RecSeqCd, RecRekiFlg, RecDate, Age, NF, UA, "
                            "PeePHFlg, PeeSGFlg, PeePRFlg, PeeOCFlg) VALUES (%1, 0, %2, 0, %3, "
                            "%4, 3, 3, 3, 3)")
                 .arg(code)
                 .arg(date)
                 .arg(nf)
                 .arg(ua));
    }
    static int pages(const pdftext::Document& doc) { return int(doc.pages.size()); }
};

TEST_F(PrintDialog, RefusesWithoutAnItemOrWithoutValues)
{
    frmPrintKenkou* dialog = openPrint(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->findChild<QWidget*>(QStringLiteral("fraPrKoumoku"))->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    const QString pdf = pdfNamed(QStringLiteral("health-refused"));
    click(dialog, "cmdPR_0");
    EXPECT_EQ(shownMessages.value(shownMessages.size() - 1),
              QStringLiteral("印刷する項目を選んでください"));
    tick(dialog, {0});
    click(dialog, "cmdPR_0");
    EXPECT_EQ(shownMessages.value(shownMessages.size() - 1),
              QStringLiteral("該当するデータが無いので、印刷を行いませんでした。"));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PrintDialog, OneDayItemGivesOnePageWithTheTableBelowTheGraph)
{
    showTab(0);
    view()->book().dayTable[3][1] = 60.5F;
    view()->book().dayTable[7][1] = 61.5F;
    frmPrintKenkou* dialog = openPrint(0);
    tick(dialog, {0});
    const pdftext::Document doc = printed(dialog, QStringLiteral("health-day-one"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_EQ(pages(doc), 1);
    const pdftext::Word* page = doc.find(QStringLiteral("page:"));
    ASSERT_NE(page, nullptr);
    const pdftext::Word* unit = doc.find(QStringLiteral("(日)"));
    ASSERT_NE(unit, nullptr);
    // The unit text sits in the band below the axis at T + 90 (T = 10).
    EXPECT_NEAR(midY(*unit), 102.5, 1.5);
    // The table's label column starts at T + 100: its first row label in the second row.
    const pdftext::Word* weight = doc.find(QStringLiteral("体重"));
    ASSERT_NE(weight, nullptr);
    EXPECT_NEAR(midY(*weight), 110 + 7.5, 1.5);
    EXPECT_NE(doc.find(QStringLiteral("60.5")), nullptr);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PrintDialog, ThreeMonthItemsPutTheTableAloneOnPageTwo)
{
    showTab(1);
    for (int m = 1; m <= 12; ++m) {
        view()->book().monthTable[size_t(m)][1] = float(60 + m % 3);
        view()->book().monthTable[size_t(m)][3] = 120;
        view()->book().monthTable[size_t(m)][4] = 80;
    }
    frmPrintKenkou* dialog = openPrint(1);
    EXPECT_EQ(dialog->findChild<QCheckBox*>(QStringLiteral("chkPrKoumoku_1"))->text(),
              QStringLiteral("身長"));
    tick(dialog, {0, 1, 2});
    const pdftext::Document doc = printed(dialog, QStringLiteral("health-month-three"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_EQ(pages(doc), 2);
    EXPECT_EQ(doc.find(QStringLiteral("12月"), 0), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("12月"), 1), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("(月)"), 1), nullptr);
}

// The value table takes the next free place after the graphs, a new page when the three
// places are used: one to five ticked items on the month tab.
TEST_F(PrintDialog, TheValueTableTakesTheNextFreePlace)
{
    showTab(1);
    for (int m = 1; m <= 12; ++m) view()->book().monthTable[size_t(m)][1] = float(60 + m % 3);
    frmPrintKenkou* dialog = openPrint(1);
    struct Case
    {
        int pages;
        int place;  // of the table on the last page
    };
    const Case cases[5] = {{1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        tick(dialog, {n - 1});
        const pdftext::Document doc = printed(dialog, QStringLiteral("health-places-%1").arg(n));
        ASSERT_TRUE(doc.ok) << doc.error.toStdString();
        const Case& c = cases[n - 1];
        ASSERT_EQ(pages(doc), c.pages);
        // The table's head row from T + 15 + 85k, its third row (最高血圧) 14 mm lower.
        const pdftext::Word* high = doc.find(QStringLiteral("最高血圧"), c.pages - 1);
        ASSERT_NE(high, nullptr);
        EXPECT_NEAR(midY(*high), 10 + 15 + 85 * c.place + 3 * 7 + 3.5, 1.5);
        // Every page under its own head and number; a graph in each place before the table.
        for (int p = 0; p < c.pages; ++p) {
            EXPECT_NE(doc.find(QStringLiteral(">>・・健康"), p), nullptr) << p;
            QStringList number;
            for (const pdftext::Word& w : wordsIn(doc, p, 150, 17, 180, 22)) number << w.text;
            EXPECT_EQ(number, QStringList({QStringLiteral("page:"), QString::number(p + 1)}));
        }
        int axes = 0;
        for (const pdftext::Word& w : doc.words)
            if (w.text == QStringLiteral("(月)")) ++axes;
        EXPECT_EQ(axes, n);
    }
}

// The day table: days 1-16 in the first block, 17 onwards in the second, 40 mm lower, whatever
// the length of the month; with five graphs it stands in the third place of page 2.
TEST_F(PrintDialog, TheDayTableSplitsTheMonthInTwoBlocks)
{
    showTab(0);
    auto* next = view()->findChild<QAbstractButton*>(QStringLiteral("btnMonth1_1"));
    ASSERT_NE(next, nullptr);
    for (int month : {1, 2}) {
        SCOPED_TRACE(month);
        for (int i = 0; i < 12 && view()->book().dayMonth != month; ++i) {
            QTest::mouseClick(next, Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        auto& book = view()->book();
        ASSERT_EQ(book.dayMonth, month);
        const int days = QDate(book.dayYear, month, 1).daysInMonth();
        book.dayTable[1][1] = 60.5F;
        book.dayTable[size_t(days)][6] = 72;
        frmPrintKenkou* dialog = openPrint(0);
        ASSERT_NE(dialog, nullptr);
        tick(dialog, {0, 1, 2, 3, 4});
        const pdftext::Document doc = printed(dialog, QStringLiteral("health-days-%1").arg(month));
        ASSERT_TRUE(doc.ok) << doc.error.toStdString();
        ASSERT_EQ(pages(doc), 2);
        // Place 2 of page 2: the first block's head row at T + 185, the second's at T + 225.
        const double first = 10 + 185 + 2.5, second = 10 + 225 + 2.5;
        auto headsIn = [&](double y) {
            std::vector<pdftext::Word> found = wordsIn(doc, 1, 18 + 15, y - 1, 18 + 175, y + 1);
            std::sort(
                found.begin(), found.end(),
                [](const pdftext::Word& a, const pdftext::Word& b) { return a.xMin < b.xMin; });
            QStringList heads;
            for (const pdftext::Word& w : found) heads << w.text;
            return heads;
        };
        QStringList firstHeads, secondHeads;
        for (int d = 1; d <= 16; ++d) firstHeads << QString::number(d);
        for (int d = 17; d <= days; ++d) secondHeads << QString::number(d);
        EXPECT_EQ(headsIn(first), firstHeads);
        EXPECT_EQ(headsIn(second), secondHeads);
        // The first day's weight under day 1, the last day's pulse under its own column in the
        // pulse row of the second block (the sixth value row).
        const pdftext::Word* weight = doc.find(QStringLiteral("60.5"), 1);
        ASSERT_NE(weight, nullptr);
        EXPECT_NEAR((weight->xMin + weight->xMax) / 2 / kPt, 18 + 15 + 5, 1.5);
        EXPECT_NEAR(midY(*weight), first + 5, 1.5);
        const pdftext::Word* pulse = doc.find(QStringLiteral("72"), 1);
        ASSERT_NE(pulse, nullptr);
        EXPECT_NEAR((pulse->xMin + pulse->xMax) / 2 / kPt, 18 + 15 + (days - 17) * 10 + 5, 1.5);
        EXPECT_NEAR(midY(*pulse), second + 6 * 5, 1.5);
        click(dialog, "cmdPR_2");
    }
}

TEST_F(PrintDialog, TwentyThreeYearsPrintInThreePasses)
{
    showTab(2);
    auto& book = view()->book();
    for (int i = 0; i < 23; ++i) book.yearTable[size_t(1 + i * 2)][1] = float(50 + i);
    const int first = book.startYear;
    frmPrintKenkou* dialog = openPrint(2);
    tick(dialog, {0});
    const pdftext::Document doc = printed(dialog, QStringLiteral("health-years"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_EQ(pages(doc), 3);
    // The third pass holds the 21st to 23rd listed years.
    for (int i = 20; i < 23; ++i)
        EXPECT_NE(doc.find(QString::number(first + i * 2) + QStringLiteral("年"), 2), nullptr) << i;
    int heads = 0;
    for (const pdftext::Word& w : doc.words)
        if (w.page == 2 && w.text.endsWith(QStringLiteral("年")) && w.text.size() == 5) ++heads;
    EXPECT_EQ(heads, 3);
    // Each value under its own year; the graph of the pass keeps ten slots and labels the
    // first three only, 140 / 11 mm apart from the axis at L + 10.
    QStringList labels;
    for (const pdftext::Word& w : wordsIn(doc, 2, 18 + 10, 10 + 90, 18 + 150, 10 + 95)) {
        labels << w.text;
        const int slot = int(labels.size());
        EXPECT_NEAR((w.xMin + w.xMax) / 2 / kPt, 18 + 10 + slot * 140.0 / 11, 1.5) << slot;
    }
    EXPECT_EQ(labels, QStringList({QString::number(first + 40), QString::number(first + 42),
                                   QString::number(first + 44)}));
    // The table from T + 100: the year heads in its head row, the weights in the row below.
    QStringList years, weights;
    for (const pdftext::Word& w : wordsIn(doc, 2, 18 + 15, 10 + 100, 18 + 155, 10 + 107))
        years << w.text;
    for (const pdftext::Word& w : wordsIn(doc, 2, 18 + 15, 10 + 107, 18 + 155, 10 + 114)) {
        weights << w.text;
        EXPECT_NEAR((w.xMin + w.xMax) / 2 / kPt, 18 + 15 + 14 * (weights.size() - 1) + 7, 1.5);
    }
    EXPECT_EQ(years, QStringList({QString::number(first + 40) + QStringLiteral("年"),
                                  QString::number(first + 42) + QStringLiteral("年"),
                                  QString::number(first + 44) + QStringLiteral("年")}));
    EXPECT_EQ(weights,
              QStringList({QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("72")}));
    // Three items: each ten years takes a page of graphs and one for the table.
    tick(dialog, {2, 4});
    const pdftext::Document three = printed(dialog, QStringLiteral("health-years-three"));
    ASSERT_TRUE(three.ok) << three.error.toStdString();
    EXPECT_EQ(pages(three), 6);
    EXPECT_NE(three.find(QString::number(first + 20) + QStringLiteral("年"), 3), nullptr);
}

TEST_F(PrintDialog, TheHistoryPrintsFiveEntriesAPageInDateOrder)
{
    view();
    for (int i = 1; i <= 12; ++i)
        addHistory(i, 20100101 + (12 - i) * 10000, QStringLiteral("記録%1").arg(i));
    frmPrintKenkou* dialog = openPrint(3);
    EXPECT_FALSE(dialog->findChild<QWidget*>(QStringLiteral("fraPrKoumoku"))->isVisible());
    const pdftext::Document doc = printed(dialog, QStringLiteral("health-history"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(pages(doc), 3);
    int perPage[3] = {0, 0, 0};
    for (const pdftext::Word& w : doc.words)
        if (QRegularExpression(QStringLiteral("^記録[0-9]+$")).match(w.text).hasMatch())
            ++perPage[w.page];
    EXPECT_EQ(perPage[0], 5);
    EXPECT_EQ(perPage[1], 5);
    EXPECT_EQ(perPage[2], 2);
    // Oldest first: entry 12 (2010) opens page 1.
    const pdftext::Word* oldest = doc.find(QStringLiteral("記録12"), 0);
    ASSERT_NE(oldest, nullptr);
    EXPECT_NEAR(midY(*oldest), 10 + 25 + 2 + 2, 1.5);
    EXPECT_EQ(doc.find(QStringLiteral("page:")), nullptr);
}

TEST_F(PrintDialog, ThirteenChecksFillAPageAndStartAnother)
{
    view();
    addCheck(1, 20200101, 7, 150);
    for (int i = 2; i <= 13; ++i) addCheck(i, 20200100 + i);
    frmPrintKenkou* dialog = openPrint(4);
    const pdftext::Document doc = printed(dialog, QStringLiteral("health-checks"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(pages(doc), 2);
    int rows[2] = {0, 0};
    for (const pdftext::Word& w : doc.words)
        if (w.text == QStringLiteral("歳")) ++rows[w.page];
    EXPECT_EQ(rows[0], 12);
    EXPECT_EQ(rows[1], 1);
    // The value beside 尿酸 in the second band, the one beside 中性脂肪 in the third.
    const pdftext::Word* nf = doc.find(QStringLiteral("7"), 0);
    const pdftext::Word* ua = doc.find(QStringLiteral("150"), 0);
    ASSERT_NE(nf, nullptr);
    ASSERT_NE(ua, nullptr);
    EXPECT_NEAR(midY(*nf), 10 + 35 + 7.5, 1.5);
    EXPECT_NEAR(midY(*ua), 10 + 35 + 12.5, 1.5);
    // An empty check: 0 with units and 0.0 acuities.
    EXPECT_NE(doc.find(QStringLiteral("0.0／0.0"), 1), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("mmHg"), 1), nullptr);
}

// The text of the words in a box of a page, in reading order, without the blanks between them.
QString textIn(const std::vector<pdftext::Word>& words)
{
    std::vector<pdftext::Word> sorted = words;
    std::sort(sorted.begin(), sorted.end(), [](const pdftext::Word& a, const pdftext::Word& b) {
        return a.yMax < b.yMin || (!(b.yMax < a.yMin) && a.xMin < b.xMin);
    });
    QString text;
    for (const pdftext::Word& w : sorted) text += w.text;
    return text;
}

// The heads of the list pages: the title line with the person's name, wider than its 70 mm
// box and centred on L + 85, and the labels of the columns band by band.
TEST_F(PrintDialog, TheListHeadsNameThePersonAndTheColumns)
{
    const QString name = QStringLiteral("太郎");
    view();
    addHistory(1, 20100101, QStringLiteral("はしか"));
    addCheck(1, 20200101);
    frmPrintKenkou* dialog = openPrint(3);
    ASSERT_NE(dialog, nullptr);
    const pdftext::Document history = printed(dialog, QStringLiteral("health-history-head"));
    ASSERT_TRUE(history.ok) << history.error.toStdString();
    click(dialog, "cmdPR_2");
    dialog = openPrint(4);
    ASSERT_NE(dialog, nullptr);
    const pdftext::Document checks = printed(dialog, QStringLiteral("health-checks-head"));
    ASSERT_TRUE(checks.ok) << checks.error.toStdString();
    struct Title
    {
        const pdftext::Document* doc;
        const char* title;
    };
    for (const Title& t :
         {Title{&history, "病歴、予防注射の記録"}, Title{&checks, "健康診断の記録"}}) {
        SCOPED_TRACE(t.title);
        const std::vector<pdftext::Word> line = wordsIn(*t.doc, 0, 0, 10, 210, 18);
        EXPECT_EQ(textIn(line), QStringLiteral("<<") + name + QStringLiteral("さんの") +
                                    QString::fromUtf8(t.title) + QStringLiteral(">>・・・健康"));
        double left = 1e9, right = 0;
        for (const pdftext::Word& w : line) {
            left = std::min(left, w.xMin / kPt);
            right = std::max(right, w.xMax / kPt);
        }
        EXPECT_GT(right - left, 70);
        EXPECT_NEAR((left + right) / 2, 18 + 85, 1.5);
    }
    EXPECT_EQ(textIn(wordsIn(history, 0, 18, 25, 18 + 45, 35)), QStringLiteral("年月日"));
    EXPECT_EQ(textIn(wordsIn(history, 0, 18 + 45, 25, 18 + 175, 35)), QStringLiteral("メモ"));
    // Columns from L at 0, 30, 50, 82, 115, 150, 175; bands of 5 mm from T + 15.
    const double cols[7] = {0, 30, 50, 82, 115, 150, 175};
    const char* labels[6][4] = {{"受診年月日", "年齢", "身長", "体重"},
                                {"尿(Ph)", "(糖)", "(蛋白)", "(潜血)"},
                                {"血液赤血球", "白血球", "総ｺﾚｽﾃﾛｰﾙ", "HDLｺﾚｽﾃﾛｰﾙ"},
                                {"血糖", "尿酸", "中性脂肪", "血色素量(ﾍﾓｸﾞﾛﾋﾞﾝ)"},
                                {"<肝機能>ＧＯＴ", "ＧＰＴ", "<血圧>最高血圧", "最低血圧"},
                                {"<視力>", "裸眼(右／左)", "補正(右／左)", ""}};
    for (int c = 0; c < 6; ++c)
        for (int b = 0; b < 4; ++b) {
            const double top = 10 + 15 + 5 * b;
            EXPECT_EQ(textIn(wordsIn(checks, 0, 18 + cols[c], top, 18 + cols[c + 1], top + 5)),
                      QString::fromUtf8(labels[c][b]))
                << c << " " << b;
        }
}

// A long memo fills the twelve lines of its row with whole pieces of its text and no more; a
// date kept in the era prints in the era.
TEST_F(PrintDialog, AHistoryRowPrintsTwelveWholeMemoLines)
{
    view();
    addHistory(1, 20100101, QString(1000, QLatin1Char('x')));
    exec(kenkouDb(), QStringLiteral("INSERT INTO 健康暦 (RecSeqCd, RecRekiFlg, RecDate, Age, "
                                    "KirokuMemo) VALUES (2, 1, 20030305, 45, '')"));
    frmPrintKenkou* dialog = openPrint(3);
    const pdftext::Document doc = printed(dialog, QStringLiteral("health-history-long"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    std::vector<double> lines;
    int printed = 0;
    for (const pdftext::Word& w : doc.words)
        if (w.text.startsWith(QLatin1Char('x'))) {
            lines.push_back(midY(w));
            printed += int(w.text.size());
            EXPECT_EQ(w.text, QString(74, QLatin1Char('x')));
        }
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(printed, 12 * 74);
    // The 2003 entry comes first; the long memo's row is the second, from Y = T + 75, and its
    // twelfth line ends at the row's bottom (the band Y + 46 to Y + 50).
    EXPECT_NEAR(lines.front(), 10 + 75 + 4, 1.5);
    EXPECT_NEAR(lines.back(), 10 + 75 + 48, 1.5);
    QStringList first;
    for (const pdftext::Word& w : wordsIn(doc, 0, 18, 35, 63, 85)) first << w.text;
    EXPECT_EQ(first.join(QLatin1Char(' ')), QStringLiteral("平成15年 3月 5日(45歳)"));
}

// The acuities in the "0.0" form the health view shows them in, each pair in its half of the
// row, and the urine flags in their bands.
TEST_F(PrintDialog, ACheckPrintsItsAcuitiesToOneDecimal)
{
    view();
    exec(kenkouDb(), QStringLiteral("INSERT INTO 健康診断 (RecSeqCd, RecRekiFlg, RecDate, Age, "
                                    "EyeRight, EyeLeft, EyeRightC, EyeLeftC, PeePHFlg, PeeSGFlg, "
                                    "PeePRFlg, PeeOCFlg) VALUES (1, 0, 20200101, 40, 0.25, 1.25, "
                                    "1.5, 0.7, 0, 1, 2, 3)"));
    frmPrintKenkou* dialog = openPrint(4);
    const pdftext::Document doc = printed(dialog, QStringLiteral("health-check-eyes"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    const pdftext::Word* bare = doc.find(QStringLiteral("0.3／1.3"));
    const pdftext::Word* corrected = doc.find(QStringLiteral("1.5／0.7"));
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(corrected, nullptr);
    EXPECT_NEAR(midY(*bare), 10 + 35 + 5, 1.5);
    EXPECT_NEAR(midY(*corrected), 10 + 35 + 15, 1.5);
    // The urine flags in their bands; the last one (3) prints nothing.
    QStringList urine;
    for (const pdftext::Word& w : wordsIn(doc, 0, 18 + 30, 45, 18 + 50, 65)) urine << w.text;
    EXPECT_EQ(urine,
              QStringList({QStringLiteral("－"), QStringLiteral("±"), QStringLiteral("＋")}));
}

// Every check and every run gives its result back: the lists print again and again.
TEST_F(PrintDialog, TheListsPrintManyTimesInARow)
{
    view();
    addHistory(1, 20100101, QStringLiteral("はしか"));
    addCheck(1, 20200101);
    // More rounds than the connection has result handles.
    for (int round = 0; round < 26; ++round) {
        SCOPED_TRACE(round);
        for (int tab : {3, 4}) {
            frmPrintKenkou* dialog = openPrint(tab);
            ASSERT_NE(dialog, nullptr);
            const pdftext::Document doc = printed(dialog, QStringLiteral("health-again"));
            ASSERT_TRUE(doc.ok) << doc.error.toStdString();
            EXPECT_NE(doc.find(tab == 3 ? QStringLiteral("はしか") : QStringLiteral("歳")),
                      nullptr);
            click(dialog, "cmdPR_2");
        }
    }
}

TEST_F(PrintDialog, ACancelDuringTheThirdGraphDiscardsThePreview)
{
    showTab(0);
    for (int d = 1; d <= 5; ++d) {
        view()->book().dayTable[size_t(d)][1] = 60;
        view()->book().dayTable[size_t(d)][2] = 36.5F;
        view()->book().dayTable[size_t(d)][3] = 120;
    }
    frmPrintKenkou* dialog = openPrint(0);
    tick(dialog, {0, 1, 2, 3, 4});
    int graphs = 0;
    dialog->print().afterGraph = [&graphs](int n) {
        graphs = n;
        if (n == 3) common::frmPrCancel::Instance()->setProFlgCancel(-1);
    };
    // A preview that came up anyway would be closed at once and noted.
    bool previewShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&previewShown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<common::frmPreViewMain*>(w); p && p->isVisible()) {
                previewShown = true;
                p->close();
            }
    });
    watch.start(10);
    click(dialog, "cmdPR_3");
    watch.stop();
    EXPECT_EQ(graphs, 3);
    EXPECT_FALSE(previewShown);
    EXPECT_TRUE(dialog->isVisible());
    // Printing is discarded the same way: no file.
    dialog->print().afterGraph = [](int n) {
        if (n == 3) common::frmPrCancel::Instance()->setProFlgCancel(-1);
    };
    const QString pdf = pdfNamed(QStringLiteral("health-cancelled"));
    click(dialog, "cmdPR_0");
    EXPECT_FALSE(QFile::exists(pdf));
}

// A cancel between two rows of a list stops the run there and discards the document; the
// next print of the list works again.
TEST_F(PrintDialog, ACancelBetweenListRowsDiscardsTheDocument)
{
    view();
    for (int i = 1; i <= 7; ++i) {
        addHistory(i, 20100101 + i, QStringLiteral("記録%1").arg(i));
        addCheck(i, 20200101 + i);
    }
    for (int tab : {3, 4}) {
        SCOPED_TRACE(tab);
        frmPrintKenkou* dialog = openPrint(tab);
        ASSERT_NE(dialog, nullptr);
        const std::function<bool()> real = dialog->print().cancelled;
        int asked = 0;
        dialog->print().cancelled = [&asked, real] {
            // The button is pressed while the third row is due.
            if (++asked == 3) common::frmPrCancel::Instance()->setProFlgCancel(-1);
            return real();
        };
        const QString pdf = pdfNamed(QStringLiteral("health-list-cancelled"));
        click(dialog, "cmdPR_0");
        EXPECT_EQ(asked, 4);  // rows 1-3, then the end of the run
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_TRUE(dialog->isVisible());
        dialog->print().cancelled = real;
        const pdftext::Document doc = printed(dialog, QStringLiteral("health-list-again"));
        ASSERT_TRUE(doc.ok) << doc.error.toStdString();
        EXPECT_EQ(pages(doc), tab == 3 ? 2 : 1);
        click(dialog, "cmdPR_2");
    }
}

TEST_F(PrintDialog, APreviewShowsThePages)
{
    showTab(0);
    view()->book().dayTable[2][5] = 22;
    view()->book().dayTable[6][5] = 24;
    frmPrintKenkou* dialog = openPrint(0);
    tick(dialog, {3});
    saveShot(dialog, QStringLiteral("healthprint-dialog"));
    bool previewShown = false;
    whenPreview([&previewShown](common::frmPreViewMain* p) {
        previewShown = true;
        p->grab().save(platform::testing::artifactFolder() +
                       QStringLiteral("healthprint-preview.png"));
    });
    click(dialog, "cmdPR_3");
    EXPECT_TRUE(previewShown);
    EXPECT_TRUE(dialog->isVisible());
    // Then on paper: the fat graph and its table.
    tick(dialog, {4});
    const pdftext::Document doc = printed(dialog, QStringLiteral("healthprint-user"));
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find(QStringLiteral("体脂肪(％)")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("24")), nullptr);
    click(dialog, "cmdPR_2");
    EXPECT_EQ(topLevel("frmPrintKenkou"), nullptr);
}

// The head of a graph page: the kind's title, the period line (the month and the name for the
// days, the year and the name for the months, the name alone for the years) and the page number.
TEST_F(PrintDialog, TheGraphPageHeadNamesTheKindAndThePeriod)
{
    struct Case
    {
        int tab;
        const char* title;
    };
    const Case cases[] = {{0, "体重、体温、血圧、体脂肪率、脈拍の記録（日）"},
                          {1, "体重、身長、血圧、体脂肪率、脈拍の記録（月）"},
                          {2, "体重、身長、血圧、体脂肪率、脈拍の記録（年）"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        showTab(c.tab);
        auto& book = view()->book();
        book.dayTable[4][1] = 60;
        book.monthTable[4][1] = 60;
        book.yearTable[4][1] = 60;
        frmPrintKenkou* dialog = openPrint(c.tab);
        ASSERT_NE(dialog, nullptr);
        tick(dialog, {0});
        const pdftext::Document doc = printed(dialog, QStringLiteral("health-head-%1").arg(c.tab));
        ASSERT_TRUE(doc.ok) << doc.error.toStdString();
        QStringList head;
        for (const pdftext::Word& w : wordsIn(doc, 0, 0, 0, 210, 22)) head << w.text;
        QStringList period;
        if (c.tab == 0)
            period << QStringLiteral("%1年%2月").arg(book.dayYear).arg(book.dayMonth);
        else if (c.tab == 1)
            period << QStringLiteral("%1年").arg(book.monthYear);
        period << QStringLiteral("太郎");
        EXPECT_EQ(head, QStringList({QStringLiteral("<<"), QString::fromUtf8(c.title),
                                     QStringLiteral(">>・・健康")}) +
                            period + QStringList({QStringLiteral("page:"), QStringLiteral("1")}));
        click(dialog, "cmdPR_2");
    }
}

// The printed guide lines follow the person's guide values: both pressures' lines at their
// height on the shared scale, the day temperature's line, none on the height graph of the months
// and none for a person without settings. (The settings always read with their graph switch on.)
TEST_F(PrintDialog, ThePrintedGuideLinesFollowTheGuideValues)
{
    struct Case
    {
        const char* name;
        int tab;
        std::vector<int> boxes;
        bool settings;
        std::vector<std::pair<QString, double>> guides;  // the value text and its height
    };
    // The pressures 118-135 over 72-88 share the scale 70-140: 130 and 85 stand 60 and 15 of
    // its 70 above the axis at T + 90.
    const double high = 100 - 60 * 65.0 / 70, low = 100 - 15 * 65.0 / 70;
    const Case cases[] = {{"pressures", 0, {2}, true, {{"(130)", high}, {"(85)", low}}},
                          // 36.2-36.8 takes the scale 36.1-37.1.
                          {"dayTemperature", 0, {1}, true, {{"(36.5)", 100 - 0.4 * 65.0}}},
                          {"monthHeight", 1, {1}, true, {}},
                          // A weight graph without values takes the scale 40-80 of its guide value
                          // 60; the pressures follow in the second place.
                          {"weightWithoutValues",
                           0,
                           {0, 2},
                           true,
                           {{"(60)", 100 - 32.5}, {"(130)", high + 85}, {"(85)", low + 85}}},
                          {"noSettingsRow", 0, {2}, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setGoals(60, 36.5F, 130, 85, 0, 0);
        if (!c.settings)
            exec(dataFolder() + "SetKenko.mdb",
                 QStringLiteral("DELETE FROM 健康設定 WHERE KenkouSeqCd=1"));
        showTab(c.tab);
        auto& book = view()->book();
        const float highs[4] = {118, 135, 120, 125}, lows[4] = {72, 88, 80, 75};
        for (int i = 0; i < 4; ++i) {
            book.dayTable[size_t(i + 1)][3] = highs[i];
            book.dayTable[size_t(i + 1)][4] = lows[i];
            book.dayTable[size_t(i + 1)][2] = i % 2 == 0 ? 36.2F : 36.8F;
            book.monthTable[size_t(i + 1)][2] = 170;
        }
        frmPrintKenkou* dialog = openPrint(c.tab);
        ASSERT_NE(dialog, nullptr);
        for (int box : c.boxes) tick(dialog, {box});
        const pdftext::Document doc =
            printed(dialog, QStringLiteral("health-guides-%1").arg(QString::fromUtf8(c.name)));
        ASSERT_TRUE(doc.ok) << doc.error.toStdString();
        int marks = 0;
        for (const pdftext::Word& w : doc.words)
            if (w.text == QStringLiteral("めやす")) ++marks;
        EXPECT_EQ(marks, int(c.guides.size()));
        for (const auto& [text, height] : c.guides) {
            const pdftext::Word* value = doc.find(text);
            ASSERT_NE(value, nullptr) << text.toStdString();
            EXPECT_NEAR(midY(*value), height + 3, 1.5) << text.toStdString();
        }
        if (c.boxes.front() == 0) {
            // The weight frame carries the scale of the guide value: 40 at the axis, 80 on top.
            auto scaleAt = [&doc](double y) {
                QStringList found;
                for (const pdftext::Word& w : wordsIn(doc, 0, 0, y - 1, 18 + 10, y + 1))
                    found << w.text;
                return found;
            };
            EXPECT_EQ(scaleAt(10 + 90 - 65), QStringList{QStringLiteral("80")});
            EXPECT_EQ(scaleAt(10 + 90), QStringList{QStringLiteral("40")});
        }
        click(dialog, "cmdPR_2");
    }
}

// The view that owns the dialog refuses to close while the dialog is up; taken down anyway (the
// program ending), it takes the dialog along and the busy flag goes back.
TEST_F(PrintDialog, AnOwnerTakenDownTakesTheDialogAlong)
{
    QPointer<frmPrintKenkou> dialog = openPrint(0);
    ASSERT_FALSE(dialog.isNull());
    EXPECT_FALSE(view()->isEnabled());
    EXPECT_FALSE(view()->close());
    EXPECT_TRUE(dialog->isVisible());
    m_view.reset();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
}

// ---- the printed scales, memo lines ----

struct ScaleCase
{
    const char* name;
    int16_t kind;
    int item;
    std::vector<std::pair<int, float>> values;  // series, value (slot after slot)
    std::vector<float> goals;                   // 1..6
    float min, max;
};

class PrintedScale : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(PrintedScale, RoundsToTheValuesAndTheGoal)
{
    const ScaleCase& c = GetParam();
    KenkouPrint p;
    p.kind = c.kind;
    for (auto& s : p.series) s.assign(33, 0.0F);
    p.seriesLen = 10;
    int slot = 1;
    for (const auto& [k, v] : c.values) p.series[size_t(k)][size_t(slot++)] = v;
    p.goalFlg = 1;
    for (size_t i = 0; i < c.goals.size(); ++i) p.goals[i + 1] = c.goals[i];
    p.scaleMin = 999;
    p.scaleMax = 0;
    if (c.item == 3) p.SubSetSeries(4);
    p.SubSetSeries(c.item == 3 ? 3 : c.item);
    EXPECT_FLOAT_EQ(p.scaleMin, c.min);
    EXPECT_FLOAT_EQ(p.scaleMax, c.max);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrintedScale,
    ::testing::Values(
        ScaleCase{"Temperature", 208, 2, {{2, 35.8F}, {2, 37.2F}}, {0, 36.5F}, 34, 38},
        ScaleCase{"TemperatureBelow34", 208, 2, {{2, 33.0F}, {2, 36.5F}}, {}, 34, 37},
        ScaleCase{"TemperatureAbove41", 208, 2, {{2, 36.2F}, {2, 43.0F}}, {}, 36, 42},
        ScaleCase{"TemperatureWidenedToGoal", 208, 2, {{2, 36.2F}, {2, 36.8F}}, {0, 38.5F}, 36, 39},
        ScaleCase{"WeightOnlyGoal", 208, 1, {}, {60}, 40, 80},
        ScaleCase{
            "Pressures", 208, 3, {{3, 118}, {3, 135}, {4, 72}, {4, 88}}, {0, 0, 130, 85}, 70, 140},
        ScaleCase{"HeightTakesNoGoal", 209, 2, {{2, 170}, {2, 171}}, {0, 200}, 169, 172}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return std::string(info.param.name); });

TEST(PrintedSeries, AValueBelowTheRaisedMinimumIsNotPlotted)
{
    KenkouPrint p;
    p.kind = 208;
    for (auto& s : p.series) s.assign(33, 0.0F);
    p.seriesLen = 6;
    p.series[2][4] = 36.5F;
    p.series[2][5] = 33.0F;
    p.series[2][6] = 36.8F;
    p.SubSetSeries(2);
    common::cards::basGraph::SubFillGraphGap(p.valueBuf, p.scaleMin, 6, p.drawnPoints);
    EXPECT_FLOAT_EQ(p.scaleMin, 34);
    EXPECT_GE(p.valueBuf[4], 0);
    EXPECT_LT(p.valueBuf[5], 0);
    EXPECT_GE(p.valueBuf[6], 0);
    EXPECT_EQ(p.present[5], 1);
}

TEST(MemoLines, CutAt74BytesWithoutSplittingACharacter)
{
    // 73 single bytes, then a double-byte character that would take bytes 74 and 75.
    const QString memo = QString(73, QLatin1Char('a')) + QStringLiteral("漢") + QStringLiteral("b");
    const QStringList lines = KenkouPrint::FncMemoLines(memo);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString(73, QLatin1Char('a')));
    EXPECT_EQ(lines[1], QStringLiteral("漢b"));
    // Line breaks and tabs go, the text runs on.
    EXPECT_EQ(KenkouPrint::FncMemoLines(QStringLiteral("入学\r\n\t式  ")),
              QStringList{QStringLiteral("入学式")});
    // The memo box's own breaks are a lone LF.
    EXPECT_EQ(KenkouPrint::FncMemoLines(QStringLiteral("入学\n式\n\n  ")),
              QStringList{QStringLiteral("入学式")});
    EXPECT_TRUE(KenkouPrint::FncMemoLines(QString()).isEmpty());
    // More than twelve lines: the first twelve, whole, and nothing more.
    EXPECT_EQ(KenkouPrint::FncMemoLines(QString(1000, QLatin1Char('x'))),
              QStringList(12, QString(74, QLatin1Char('x'))));
    EXPECT_EQ(KenkouPrint::FncMemoLines(QString(74 * 12, QLatin1Char('x'))),
              QStringList(12, QString(74, QLatin1Char('x'))));
}

// Blanks where a line ends or begins go from that line; every other character is printed once.
TEST(MemoLines, BlanksAtTheCutsGoAndNothingElse)
{
    const QString memo = QString(70, QLatin1Char('a')) + QStringLiteral("    ") +
                         QStringLiteral("  bb") + QString(66, QLatin1Char('c')) +
                         QStringLiteral("  dd");
    const QStringList lines = KenkouPrint::FncMemoLines(memo);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString(70, QLatin1Char('a')));
    EXPECT_EQ(lines[1],
              QStringLiteral("bb") + QString(66, QLatin1Char('c')) + QStringLiteral("  dd"));
}

}  // namespace
}  // namespace dailylog::healthgraph
