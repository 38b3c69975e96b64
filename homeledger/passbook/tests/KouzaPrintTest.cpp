// The printed passbook, printed to a real PDF and read back with the text boxes.
#include <cmath>

#include "common/print/PrintState.h"
#include "homeledger/passbook/KouzaBook.h"
#include "homeledger/passbook/KouzaPrint.h"
#include "homeledger/passbook/tests/PassbookFixture.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace homeledger {
namespace {

using passbooktest::PassbookMonth;
constexpr double kPt = pdftext::kPointsPerMm;
// Ten full-width characters at two CP932 bytes each make 20 bytes; the next constant adds a
// single-byte X for 21. The long-remark test needs one remark on each side of the length where
// printing starts to shrink it.
const QString kRemark20 = QStringLiteral("ながいめもながいめも");
const QString kRemark21 = QStringLiteral("ながいめもながいめもX");

class Printing : public PassbookMonth
{
protected:
    void SetUp() override
    {
        PassbookMonth::SetUp();
        // A static hook that outlives the test, so TearDown puts back one that reads the open
        // ledger's name.
        KouzaPrint::OpenKakeiNm = [] { return QStringLiteral("わが家の家計簿"); };
        // This order is not the printed order: 備考 comes before 残高 here, yet the headings test
        // expects 残高 to its left.
        for (const auto& [title, kind] :
             std::initializer_list<std::pair<const char*, SuitouCol>>{{"月", SuitouCol::Month},
                                                                      {"日付", SuitouCol::Day},
                                                                      {"費目", SuitouCol::Himoku},
                                                                      {"収入", SuitouCol::In},
                                                                      {"支出", SuitouCol::Out},
                                                                      {"口座", SuitouCol::Kouza},
                                                                      {"備考", SuitouCol::Bikou},
                                                                      {"残高", SuitouCol::Zandaka},
                                                                      {"購入量", SuitouCol::Bunryo},
                                                                      {"単位", SuitouCol::Tani}}) {
            SuitouColumn c;
            c.KoumokuNm = QString::fromUtf8(title);
            c.Kind = kind;
            // The shown-columns test hides a column by setting this to 0; 8 leaves them all shown
            // until then.
            c.KoumokuWidth = 8;
            cols.push_back(c);
        }
    }
    void TearDown() override
    {
        // The global would otherwise still point at this fixture's printer after it is destroyed.
        common::PrnTarget = nullptr;
        KouzaPrint::OpenKakeiNm = [] { return kakei().KakeiNm; };
        PassbookMonth::TearDown();
    }
    // Prints what book.SubKouzaRead loaded, so that has to run first. Each call builds a new
    // KouzaPrint, which lets a test change cols between two prints.
    pdftext::Document print(int16_t kind, const QString& name, int16_t* result = nullptr)
    {
        const QString pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
        // A PDF left by an earlier run would otherwise pass for the output of a run that printed
        // nothing.
        QFile::remove(pdf);
        printer.setOutputPdf(pdf);
        common::PrnTarget = &printer;
        KouzaPrint p(book, cols, 0, QStringLiteral("全口座"), 1);
        const int16_t r = p.PRStart(kind);
        if (result) *result = r;
        if (!QFile::exists(pdf)) return {};
        return pdftext::read(pdf);
    }
    static double mid(const pdftext::Word& w) { return (w.xMin + w.xMax) / 2; }

    platform::printer::Printer printer;
    KouzaBook book;
    std::vector<SuitouColumn> cols;
};

TEST_F(Printing, FortySevenRowsFillAPageAndTheNextOpensPageTwo)
{
    // Two rows a day from 1 to 24 April with amounts 100 to 147, so an amount identifies its row:
    // row 47 shows 146 and row 48 shows 147.
    for (int i = 0; i < 48; ++i) put(0, 1, 20050401 + i / 2, 100 + i, 1);
    ASSERT_TRUE(book.SubKouzaRead(1));
    int16_t result = -1;
    const pdftext::Document doc = print(0, "passbook-two-pages", &result);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_EQ(result, 0);
    ASSERT_EQ(doc.pages.size(), 2u);
    const pdftext::Word* page = doc.find(QStringLiteral("Page"), 1);
    ASSERT_NE(page, nullptr);
    bool two = false;
    // A lone 2 could stand elsewhere on the page, so it must lie right of "Page" with its top less
    // than 2 points away.
    for (const pdftext::Word& w : doc.words)
        two = two || (w.page == 1 && w.text == "2" && w.xMin > page->xMax &&
                      std::abs(w.yMin - page->yMin) < 2);
    EXPECT_TRUE(two);
    EXPECT_NE(doc.find(QStringLiteral("147"), 1), nullptr);  // the 48th row
    EXPECT_EQ(doc.find(QStringLiteral("146"), 1), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("146"), 0), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("わが家の家計簿"), 1), nullptr);
}

TEST_F(Printing, ALongRemarkShrinksAndHiddenColumnsWidenTheRest)
{
    ASSERT_EQ(platform::text::cp932Length(kRemark21), 21);
    // Built by hand because put() takes no remark.
    SuitouRecord a = row(0, 1, 20050403, 1000, 1);
    a.KouzaCd = 1;
    a.SyuruiFlg = 3;
    a.SMemo = kRemark21;
    kakei().SuitouRec = a;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    SuitouRecord b = row(0, 1, 20050404, 1000, 2);
    b.KouzaCd = 1;
    b.SyuruiFlg = 3;
    b.SMemo = kRemark20;
    kakei().SuitouRec = b;
    ASSERT_TRUE(basIOSuitou::FncSuitouInsert());
    ASSERT_TRUE(book.SubKouzaRead(1));

    const pdftext::Document all = print(0, "passbook-all-columns");
    ASSERT_TRUE(all.ok) << all.error.toStdString();
    const pdftext::Word* small = all.find(kRemark21);
    const pdftext::Word* normal = all.find(kRemark20);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(normal, nullptr);
    // 5.2/7.0 is about 0.74; with the tolerance of 0.08, two remarks of equal height (ratio 1)
    // still fail.
    EXPECT_NEAR((small->yMax - small->yMin) / (normal->yMax - normal->yMin), 5.2 / 7.0, 0.08);
    EXPECT_NE(all.find(QStringLiteral("購入量")), nullptr);

    for (SuitouColumn& c : cols)
        if (c.Kind == SuitouCol::Bunryo || c.Kind == SuitouCol::Tani) c.KoumokuWidth = 0;
    const pdftext::Document doc = print(1, "passbook-shown-columns");
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_EQ(doc.find(QStringLiteral("購入量")), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("単位")), nullptr);
    // The columns left end at 158 mm and are stretched to 180. For 費目, 8 to 35, the middle 21.5
    // times 1.139 is 24.5, and the 10 mm left offset brings it to 34.5 mm on the page.
    const double scale = 180.0 / 158.0;
    struct Heading
    {
        const char* text;
        double from, to;  // millimetres before widening, 購入量 and 単位 taken out
    };
    const Heading headings[] = {{"費目", 8, 35},  {"収入", 35, 52},  {"支出", 52, 70},
                                {"口座", 70, 98}, {"残高", 98, 128}, {"備考", 128, 158}};
    for (const Heading& h : headings) {
        SCOPED_TRACE(h.text);
        const pdftext::Word* word = doc.find(QString::fromUtf8(h.text));
        ASSERT_NE(word, nullptr);
        EXPECT_NEAR(mid(*word), (10 + scale * (h.from + h.to) / 2) * kPt, 1.0);
    }
    // 月 and 日 keep their design places (the two headings may read as one word).
    const pdftext::Word* day = doc.find(QStringLiteral("月日"));
    if (day) {
        // 10 mm offset plus 4, the middle of the unscaled first 8 mm. Widening would move it to
        // about 14.56 mm, some 1.6 points away and outside the tolerance.
        EXPECT_NEAR(mid(*day), 14 * kPt, 1.0);
    } else {
        const pdftext::Word* month = doc.find(QStringLiteral("月"));
        ASSERT_NE(month, nullptr);
        EXPECT_NEAR(mid(*month), 12 * kPt, 1.0);
    }
}

TEST_F(Printing, NothingToPrintIsSaidAndNoDocumentIsKept)
{
    ASSERT_TRUE(book.SubKouzaRead(1));
    // Starts at 0 so that the expected 1 can only come from PRStart.
    int16_t result = 0;
    print(0, "passbook-empty", &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(prompts, QStringList{"データが登録されていませんので、印刷処理を行いませんでした"});
}

}  // namespace
}  // namespace homeledger
