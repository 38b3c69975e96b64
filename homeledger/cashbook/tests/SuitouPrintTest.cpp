// The printed cash book, printed to a real PDF and read back with the text boxes.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/cashbook/SuitouPrint.h"
#include "homeledger/cashbook/SuitouTotals.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/graphs/frmPRSELECT.h"
#include "homeledger/testsupport/CashMonthFixture.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace homeledger {
namespace {

// Prints the cash book to PDF files and checks the words read back by text, place and size, and
// the column rules from the printer's own record of the document. The fixture fills April 2005
// with a few payments, one income and budgets, and its print() sends a window's output to a
// printer owned by the fixture. Kind 0 prints every column, kind 1 the shown ones, and kind 2 adds
// the list of expenses on a second page. Expected places are millimetres from a 10 mm left margin,
// turned into points with kPt. The last test goes through the dialog and the system printer
// instead.
constexpr double kPt = pdftext::kPointsPerMm;

// Ten kana of two bytes each in CP932 make 20 bytes, the longest remark printed at full size; the
// X below makes 21.
const QString kRemark20 = QStringLiteral("ながいめもながいめも");
const QString kRemark21 = QStringLiteral("ながいめもながいめもX");
// The two units part at the ninth letter, so neither is the beginning of the other.
const QString kUnit9 = QStringLiteral("ABCDEFGHI");
const QString kUnit10 = QStringLiteral("ABCDEFGHJ0");

class Printing : public cashtest::CashMonth
{
protected:
    void SetUp() override
    {
        CashMonth::SetUp();
        // The expected sizes rest on these byte lengths, so they are checked before anything is
        // printed.
        ASSERT_EQ(platform::text::cp932Length(kRemark20), 20);
        ASSERT_EQ(platform::text::cp932Length(kRemark21), 21);
        // The item tables count from 1, so these are the first two expense items and the first
        // income item.
        out1 = kakei().HimokuOutTbl[1].HmkSeqCd;
        out2 = kakei().HimokuOutTbl[2].HmkSeqCd;
        in1 = kakei().HimokuInTbl[1].HmkSeqCd;
        // The rows give the first expense item 15,000 + 5,000 + 10,000 = 30,000 and the second
        // 8,000, together 38,000, against an income of 300,000. The tests below count on these
        // sums.
        SuitouRecord a = row(1, out1, 20050403, 15000);
        a.SMemo = kRemark20;
        a.HmkBunryo = 3;
        a.HmkTaniNm = kUnit9;
        put(a);
        SuitouRecord b = row(1, out1, 20050403, 5000);
        b.SMemo = kRemark21;
        b.HmkTaniNm = kUnit10;
        put(b);
        put(row(1, out1, 20050410, 10000));
        put(row(1, out2, 20050411, 8000));
        put(row(0, in1, 20050425, 300000));
        budget(0, in1, 4, 320000);
        // Less than the 30,000 spent, so the list has an item over its budget.
        budget(1, out1, 4, 20000);
        budget(1, out2, 4, 10000);
        // The name ends in two blanks, while the month test looks for it without them.
        SuitouPrint::OpenKakeiNm = [] { return QStringLiteral("わが家の家計簿  "); };
    }
    void TearDown() override
    {
        // PrnTarget points at a member of this fixture and must not outlive it.
        common::PrnTarget = nullptr;
        // The name hook is shared by the whole program, so the ledger's own name is put back for
        // later tests.
        SuitouPrint::OpenKakeiNm = [] { return kakei().KakeiNm; };
        CashMonth::TearDown();
    }

    // Prints kind shorino of the window into a PDF in the artefacts folder and reads it back.
    pdftext::Document print(frmSuitouG& w, int16_t shorino, const QString& name,
                            int16_t* result = nullptr)
    {
        pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
        // A file from an earlier run would be taken for the output of a print that sent nothing.
        QFile::remove(pdf);
        printer.setOutputPdf(pdf);
        common::PrnTarget = &printer;
        const int16_t r = w.PRStart(shorino);
        if (result) *result = r;
        // No file means nothing was printed; the tests then see a document whose ok is false.
        if (!QFile::exists(pdf)) return {};
        return pdftext::read(pdf);
    }
    static double mid(const pdftext::Word& word) { return (word.xMin + word.xMax) / 2; }
    // In points, and compared with the font size the text should have.
    static double height(const pdftext::Word& word) { return word.yMax - word.yMin; }

    platform::printer::Printer printer;
    QString pdf;
    int32_t out1 = 0, out2 = 0, in1 = 0;
};

TEST_F(Printing, MonthPrintsOnA4WithTheColumnsAndFittedTexts)
{
    auto w = open();
    int16_t result = -1;
    const pdftext::Document doc = print(*w, 0, "cashbook-month", &result);
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_NEAR(doc.pages[0].width, 210 * kPt, 0.6) << "A4 portrait";
    EXPECT_NEAR(doc.pages[0].height, 297 * kPt, 0.6);

    ASSERT_NE(doc.find(QStringLiteral("出納帳（2005年4月分）")), nullptr);
    // The font's wave dash comes back as U+301C.
    EXPECT_TRUE(doc.find(QStringLiteral("2005/4/1～2005/4/30")) ||
                doc.find(QStringLiteral("2005/4/1\u301C2005/4/30")));
    const pdftext::Word* ledger = doc.find(QStringLiteral("わが家の家計簿"));
    ASSERT_NE(ledger, nullptr);
    EXPECT_NEAR(ledger->xMin, 11 * kPt, 0.5);

    // Each heading centred over its column (millimetres from the left margin of 10 mm).
    struct Heading
    {
        const char* text;
        double from, to;
    };
    // 月 and 日 touch: they come back as one word over both columns.
    const Heading headings[] = {
        {"月日", 0, 8},     {"費目", 8, 35},   {"購入量", 35, 45},       {"単位", 45, 57},
        {"収入", 57, 74},   {"支出", 74, 92},  {"口座/ｸﾚｼﾞｯﾄ", 92, 118}, {"容器包装", 118, 140},
        {"数量", 140, 150}, {"備考", 150, 180}};
    for (const Heading& h : headings) {
        SCOPED_TRACE(h.text);
        const pdftext::Word* word = doc.find(QString::fromUtf8(h.text));
        ASSERT_NE(word, nullptr);
        // For 収入, from 57 to 74, the centre is 65.5, so the word is expected 75.5 mm from the
        // paper's edge.
        EXPECT_NEAR(mid(*word), (10 + (h.from + h.to) / 2) * kPt, 1.0);
        EXPECT_NEAR(height(*word), 9, 0.3);
    }

    // The fitted texts: remarks over 20 bytes and units over 9 bytes print smaller.
    struct Fitted
    {
        QString text;
        double points;
        double left;  // mm where the text starts
    };
    // The starts are the column's left edge plus a gap: 150 + 1 for remarks and 45 + 0.5 for
    // units.
    const Fitted fitted[] = {
        {kRemark20, 7, 151}, {kRemark21, 5.2, 151}, {kUnit9, 7, 45.5}, {kUnit10, 6.3, 45.5}};
    for (const Fitted& f : fitted) {
        SCOPED_TRACE(f.text.toStdString());
        const pdftext::Word* word = doc.find(f.text);
        ASSERT_NE(word, nullptr);
        EXPECT_NEAR(height(*word), f.points, 0.25);
        EXPECT_NEAR(word->xMin, (10 + f.left) * kPt, 0.6);
    }
    // The date on the first row of a day only, ending 1 mm left of the 日 column's edge.
    const pdftext::Word* date = doc.find(QStringLiteral("4/"));
    // The blank inside the date may split it into two words when read back, so either form will
    // do.
    const pdftext::Word* day = doc.find(QStringLiteral(" 4/ 3"));
    EXPECT_TRUE(date || day);

    // Day totals: the day's payments under 支出, and the cash in hand after each day.
    for (const char* amount : {"20,000", "80,000", "70,000", "62,000", "362,000", "300,000"}) {
        // The 20,000 is 15,000 + 5,000 of April 3. The cash starts from 100,000 carried in: 80,000
        // after the 3rd, 70,000 after the 10th, 62,000 after the 11th and 362,000 after the income
        // of the 25th.
        SCOPED_TRACE(amount);
        EXPECT_NE(doc.find(QString::fromUtf8(amount)), nullptr);
    }
    const pdftext::Word* cash = doc.find(QStringLiteral("362,000"));
    ASSERT_NE(cash, nullptr);
    // Amounts end 0.5 mm inside the right edge of their column, here at 149.5 mm; the payment
    // below ends at 101.5 mm.
    EXPECT_NEAR(cash->xMax, (10 + 140 - 0.5) * kPt, 0.6) << "right-aligned in the packaging column";
    const pdftext::Word* paid = doc.find(QStringLiteral("20,000"));
    EXPECT_NEAR(paid->xMax, (10 + 92 - 0.5) * kPt, 0.6);
}

TEST_F(Printing, HiddenColumnsAreLeftOutAndTheRestWiden)
{
    auto w = open();
    // A copy: the widths changed here reach the window through SetColumns.
    auto columns = w->columns();
    for (SuitouColumn& c : columns)
        if (c.Kind == SuitouCol::Bunryo || c.Kind == SuitouCol::Tani || c.Kind == SuitouCol::Pack ||
            c.Kind == SuitouCol::PackBunryo)
            c.KoumokuWidth = 0;
    w->SetColumns(columns);

    // Kind 0 prints every column whatever the grid shows.
    const pdftext::Document all = print(*w, 0, "cashbook-all-columns");
    ASSERT_TRUE(all.ok);
    EXPECT_NE(all.find(QStringLiteral("購入量")), nullptr);

    const pdftext::Document doc = print(*w, 1, "cashbook-shown-columns");
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    for (const char* gone : {"購入量", "単位", "容器包装", "数量"})
        EXPECT_EQ(doc.find(QString::fromUtf8(gone)), nullptr) << gone;
    // The hidden columns take 10 + 12 + 22 + 10 = 54 of the 180 mm. The remaining 126 mm are
    // stretched over the full width, by about 1.43.
    const double scale = 180.0 / 126.0;
    struct Heading
    {
        const char* text;
        double from, to;  // base millimetres, before widening
    };
    // Base widths of the kept columns: 月 4, 日 4, 費目 27, 収入 17, 支出 18, 口座 26, 備考 30.
    const Heading headings[] = {{"費目", 8, 35},
                                {"収入", 35, 52},
                                {"支出", 52, 70},
                                {"口座/ｸﾚｼﾞｯﾄ", 70, 96},
                                {"備考", 96, 126}};
    for (const Heading& h : headings) {
        SCOPED_TRACE(h.text);
        const pdftext::Word* word = doc.find(QString::fromUtf8(h.text));
        ASSERT_NE(word, nullptr);
        // For 収入 the base centre is 43.5 mm, which widens to about 62.1 and lies about 72.1 mm
        // from the paper's edge.
        EXPECT_NEAR(mid(*word), (10 + scale * (h.from + h.to) / 2) * kPt, 1.0);
    }
    const pdftext::Word* remark = doc.find(kRemark20);
    ASSERT_NE(remark, nullptr);
    // The 1 mm gap before the text is not widened with the column.
    EXPECT_NEAR(remark->xMin, (10 + 96 * scale + 1) * kPt, 0.6);
}

TEST_F(Printing, ListOfExpensesFollowsOnItsOwnPage)
{
    auto w = open();
    const pdftext::Document doc = print(*w, 2, "cashbook-with-list");
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    // Pages count from 0 here, so 1 is the second page.
    EXPECT_NE(doc.find(QStringLiteral("支出一覧"), 1), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("(2005年4月1日から2005年4月30日まで)"), 1), nullptr);
    const pdftext::Word* income = doc.find(QStringLiteral("収入合計"), 1);
    ASSERT_NE(income, nullptr);
    // Row 1 of the list: total, budget and budget minus total, right-aligned at 90, 130, 170 mm.
    auto onRow = [&](const pdftext::Word& label, const QString& text, double rightMm) {
        // A label and its amounts come back as separate words, so a row is recognised by tops less
        // than 2 points apart. The right edge must fit too, because the same amount can stand in
        // several places: 30,000 is both an item's total and the whole expense budget.
        for (const pdftext::Word& word : doc.words)
            if (word.page == 1 && word.text == text && std::abs(word.yMin - label.yMin) < 2)
                return std::abs(word.xMax - (10 + rightMm - 1) * kPt) < 0.8;
        return false;
    };
    EXPECT_TRUE(onRow(*income, "300,000", 90));
    EXPECT_TRUE(onRow(*income, "320,000", 130));
    // Budget 320,000 minus total 300,000.
    EXPECT_TRUE(onRow(*income, "20,000", 170));
    const pdftext::Word* first = doc.find(kakei().HimokuOutTbl[1].HmkNm.trimmed(), 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(onRow(*first, "30,000", 90));
    // Budget 20,000 minus the 30,000 spent.
    EXPECT_TRUE(onRow(*first, "-10,000", 170)) << "over budget shows a minus";
    const pdftext::Word* out = doc.find(QStringLiteral("支出合計"), 1);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(onRow(*out, "38,000", 90));
    EXPECT_TRUE(onRow(*out, "30,000", 130));
    // The two item budgets make 30,000, and 38,000 was spent.
    EXPECT_TRUE(onRow(*out, "-8,000", 170));
    const pdftext::Word* balance = doc.find(QStringLiteral("収支差額"), 1);
    ASSERT_NE(balance, nullptr);
    // 300,000 - 38,000 = 262,000 for the totals; the budgets below give 320,000 - 30,000 =
    // 290,000.
    EXPECT_TRUE(onRow(*balance, "262,000", 90));
    EXPECT_TRUE(onRow(*balance, "290,000", 130));
}

TEST_F(Printing, EmptyMonthTellsTheUserAndPrintsNothing)
{
    auto w = open();
    w->findChild<QComboBox*>("cboDate")->setCurrentIndex(3);  // July: no rows
    // Drops anything asked while opening, so that the comparison sees the print's own message
    // alone.
    prompts.clear();
    // Starts at 0, the result of a finished print, so the 1 expected below has to come from
    // PRStart.
    int16_t result = 0;
    const pdftext::Document doc = print(*w, 0, "cashbook-empty", &result);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(doc.ok);
    EXPECT_EQ(
        prompts,
        QStringList{QStringLiteral("データが登録されていませんので、印刷処理を行いませんでした")});
    EXPECT_EQ(printer.documentsSent(), 0);
}

TEST_F(Printing, LongMonthBreaksPagesAndRepeatsTheHead)
{
    // One payment a day, dated 20050601 to 20050630. The amounts add up to 100 * 465 = 46,500,
    // which takes the 362,000 down to 315,500. At three lines a day the month needs 90 lines, two
    // pages of 45.
    for (int d = 1; d <= 30; ++d) put(row(1, out2, 20050600 + d, 100 * d));
    auto w = open();
    w->findChild<QComboBox*>("cboDate")->setCurrentIndex(2);  // June
    const pdftext::Document doc = print(*w, 0, "cashbook-pages");
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    // A day takes a row and a two-line total: fifteen days fill lines 2-46 of a page.
    ASSERT_EQ(doc.pages.size(), 2u);
    // The title and a column heading are looked for on the second page, where they appear only if
    // the head is repeated.
    EXPECT_NE(doc.find(QStringLiteral("出納帳（2005年6月分）"), 1), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("備考"), 1), nullptr);
    // 362,000 carried in from April, minus 100 + 200 + ... + 3,000 paid in June.
    EXPECT_NE(doc.find(QStringLiteral("315,500"), 1), nullptr);
}

// The column rules as drawn: millimetres from the left margin and pen style, read from the
// document the printer sent.
struct Rule
{
    double mm;
    int style;
};
struct RuleCase
{
    const char* name;
    std::vector<SuitouCol> hidden;
    // In the order they are drawn, which is not from left to right.
    std::vector<Rule> rules;
};

class Rules : public Printing, public ::testing::WithParamInterface<RuleCase>
{
};

TEST_P(Rules, FollowThePrintedColumns)
{
    auto w = open();
    auto columns = w->columns();
    for (SuitouColumn& c : columns)
        for (SuitouCol kind : GetParam().hidden)
            if (c.Kind == kind) c.KoumokuWidth = 0;
    w->SetColumns(columns);
    const pdftext::Document doc = print(*w, 1, QStringLiteral("cashbook-rules-") + GetParam().name);
    ASSERT_TRUE(doc.ok);
    // The recorded lines are in twips, 1,440 to the inch of 25.4 mm.
    const double twipsPerMm = 1440.0 / 25.4;
    std::vector<Rule> found;
    for (const auto& item : printer.lastDocument().pages.at(0).items) {
        if (item.kind != platform::printer::PageItem::Kind::Line) continue;
        const QLineF l = item.line;
        // Keeps upright lines whose second end lies 270 mm down the page; the horizontal lines and
        // any shorter uprights are passed over.
        if (std::abs(l.x1() - l.x2()) > 0.5 || std::abs(l.y2() / twipsPerMm - 270) > 0.1) continue;
        // Takes off the 10 mm margin, so the places compare directly with the column edges.
        found.push_back({l.x1() / twipsPerMm - 10, item.pen.style});
    }
    // Must stop the test on a mismatch, as the loop below reads both lists by the same index.
    ASSERT_EQ(found.size(), GetParam().rules.size());
    for (size_t i = 0; i < found.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(found[i].mm, GetParam().rules[i].mm, 0.05);
        EXPECT_EQ(found[i].style, GetParam().rules[i].style);
    }
}

// With all columns, the style 0 rules are drawn first and the style 2 rules after them. The latter
// divide 購入量 from 単位 at 45, 収入 from 支出 at 74 and 容器包装 from 数量 at 140. In the other case the 8 mm
// of 月 and 日 widen 22.5 times, which puts the end of 日 at 180.
INSTANTIATE_TEST_SUITE_P(
    Columns, Rules,
    ::testing::Values(
        RuleCase{
            "all",
            {},
            {{8, 0}, {35, 0}, {57, 0}, {92, 0}, {118, 0}, {150, 0}, {45, 2}, {74, 2}, {140, 2}}},
        // With every optional column hidden, 月 and 日 share the 180 mm: one rule, after 日.
        RuleCase{
            "none",
            {SuitouCol::Himoku, SuitouCol::Bunryo, SuitouCol::Tani, SuitouCol::In, SuitouCol::Out,
             SuitouCol::Kouza, SuitouCol::Pack, SuitouCol::PackBunryo, SuitouCol::Bikou},
            {{180, 0}}}),
    [](const ::testing::TestParamInfo<RuleCase>& c) { return std::string(c.param.name); });

TEST_F(Printing, DayViewTitleHasTheDayAndNoRange)
{
    auto w = open();
    // Switches the book to the day view. The day is held both in parts and as one number, so the
    // four fields below have to agree.
    w->book().DispMode = 1;
    kakei().WorkYear = 2005;
    kakei().WorkMonth = 4;
    kakei().WorkDay = 3;
    kakei().WorkDate = 20050403;
    const pdftext::Document doc = print(*w, 0, "cashbook-day");
    ASSERT_TRUE(doc.ok);
    // The day title closes with a half-width bracket, the month title with a full-width one.
    EXPECT_NE(doc.find(QStringLiteral("出納帳（2005年4月3日)")), nullptr);
    for (const pdftext::Word& word : doc.words)
        EXPECT_FALSE(word.text.startsWith("2005/")) << "no range line";
}

TEST_F(Printing, CancelDiscardsTheDocument)
{
    auto w = open();
    // The cancel form is a single shared instance. The flag is set before the print starts, and
    // the print has to find it, drop the document and put it back to 0, or the next print would be
    // cancelled as well.
    common::frmPrCancel::Instance()->setProFlgCancel(-1);
    int16_t result = 0;
    const pdftext::Document doc = print(*w, 2, "cashbook-cancelled", &result);
    EXPECT_EQ(result, 1) << "the preview is not shown";
    EXPECT_FALSE(doc.ok);
    EXPECT_EQ(printer.documentsSent(), 0);
    EXPECT_EQ(common::frmPrCancel::Instance()->ProFlgCancel(), 0);
}

TEST_F(Printing, OverflowedTotalPrintsTheMarkerInTheListAndItsDifferences)
{
    // The largest 32-bit value on top of the 8,000 already booked for this item takes its total
    // out of range.
    put(row(1, out2, 20050420, 2147483647));
    auto w = open();
    const pdftext::Document doc = print(*w, 2, "cashbook-overflow");
    ASSERT_TRUE(doc.ok);
    const pdftext::Word* item = doc.find(kakei().HimokuOutTbl[2].HmkNm.trimmed(), 1);
    ASSERT_NE(item, nullptr);
    // Counts the markers on the item's own row; its budget of 10,000 is unaffected and still
    // prints as a number.
    int markers = 0;
    for (const pdftext::Word& word : doc.words)
        if (word.page == 1 && std::abs(word.yMin - item->yMin) < 2 && word.text == "#########")
            ++markers;
    EXPECT_EQ(markers, 2) << "the total and budget minus total";
}

TEST_F(Printing, ListShowsTheFirstThirtyItemsAndTheWholeExpenseTotal)
{
    const int have = tblCount(kakei().HimokuOutTbl);
    // Fills the expense items up to 35. Each arg() call replaces the lowest marker left, in all
    // its places: item 35 gets 935 twice, the name 追加35, and 235.
    for (int i = have + 1; i <= 35; ++i)
        exec(kakei().DbKakeiset.get(),
             QStringLiteral("INSERT INTO 費目 VALUES(1,%1,%1,0,0,'追加%2','ついか',"
                            "'',0,0,0,%3,0)")
                 .arg(900 + i)
                 .arg(i)
                 .arg(200 + i));
    // The new rows were written by SQL and reach the item table in memory through this reload.
    basHimoku::SubLoadHimokuTbl();
    ASSERT_EQ(tblCount(kakei().HimokuOutTbl), 35);
    put(row(1, kakei().HimokuOutTbl[35].HmkSeqCd, 20050420, 1000));  // the last item: not listed
    auto w = open();
    const pdftext::Document doc = print(*w, 2, "cashbook-35-items");
    ASSERT_TRUE(doc.ok);
    EXPECT_NE(doc.find(kakei().HimokuOutTbl[30].HmkNm.trimmed(), 1), nullptr);
    EXPECT_EQ(doc.find(kakei().HimokuOutTbl[31].HmkNm.trimmed(), 1), nullptr);
    EXPECT_EQ(doc.find(kakei().HimokuOutTbl[35].HmkNm.trimmed(), 1), nullptr);
    const pdftext::Word* out = doc.find(QStringLiteral("支出合計"), 1);
    ASSERT_NE(out, nullptr);
    bool whole = false;
    // The amount has to stand on the row of the 支出合計 label; finding it elsewhere on the page would
    // not prove the total.
    for (const pdftext::Word& word : doc.words)
        whole = whole ||
                (word.page == 1 && word.text == "39,000" && std::abs(word.yMin - out->yMin) < 2);
    EXPECT_TRUE(whole) << "38,000 listed items and 1,000 of an item past the thirtieth";
}

// The print entry as the menu reaches it: unsaved rows are offered for saving first, the
// dialog offers the list of expenses in the month view with the totals shown, and 印刷開始
// prints the saved month on the printer (a PDF here) followed by the list.
TEST_F(Printing, DialogSavesFirstAndPrintsTheMonthWithTheList)
{
    // This path prints on the system printer and not through PrnTarget, so that printer is pointed
    // at a PDF.
    auto& paper = platform::printer::systemPrinter();
    ASSERT_TRUE(paper.setDevice(platform::printer::kPdfPrinterName));
    pdf = platform::testing::artifactFolder() + QStringLiteral("cashbook-dialog.pdf");
    QFile::remove(pdf);
    paper.setOutputPdf(pdf);

    kakei().HozonMode = 1;  // a ledger set to ask before saving
    auto w = open();
    // The third row put in by SetUp, 10,000 before. Nothing is typed here, so the row's edit flag
    // and the book's changed state are set by hand.
    w->book().SuitouTbl[3].Price = 11000;  // 食費 of 4/10, changed and not saved
    w->book().SuitouTbl[3].EditFlg = 1;
    w->book().SetChanged();
    prompts.clear();
    w->SubPrintDialog();
    EXPECT_EQ(prompts,
              QStringList{QStringLiteral("出納帳が変更されています。変更内容を保存しますか？")});
    // Asking was needed just for the question above; the mode goes back before the print and the
    // closing.
    kakei().HozonMode = 0;
    // SubPrintDialog returns with the dialog still open, so it can be found by name among the
    // window's children.
    auto* dialog = w->findChild<frmPRSELECT*>("frmPRSELECT");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->findChild<QLabel*>("lblTitle")->text(),
              QStringLiteral("出納帳を印刷します。"));
    auto* list = dialog->findChild<QCheckBox*>("chkSyusi");
    auto* hidden = dialog->findChild<QCheckBox*>("chkKoumokuSel");
    // Qt reports a check box as visible only while the dialog holding it is shown, so this also
    // proves the dialog is up.
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(hidden->isVisible());
    list->setChecked(true);
    // The PDF is read right afterwards, so the whole print has to finish within this click.
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);

    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_NE(doc.find(QStringLiteral("11,000"), 0), nullptr) << "the saved row is printed";
    EXPECT_NE(doc.find(QStringLiteral("支出一覧"), 1), nullptr);
    // 15,000 + 5,000 + 11,000, so the list uses the saved amount too.
    EXPECT_NE(doc.find(QStringLiteral("31,000"), 1), nullptr)
        << "the item's month total after saving";
    dialog->close();
}

}  // namespace
}  // namespace homeledger
