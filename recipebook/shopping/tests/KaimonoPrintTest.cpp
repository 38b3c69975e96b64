/*
 * Prints shopping lists into PDF files and reads the text back to check page breaks, headers,
 * grouping and cancelling. Each test fills a KaimonoPrint::Data, points the system printer at a
 * fresh file with pdfFor() and then calls SubPrintKaimono, so pdfFor() has to come before the
 * print. Positions in the PDF are in points, which the tests convert from millimetres with 72 /
 * 25.4.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "ShoppingFixture.h"
#include "common/print/PrintState.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/shopping/KaimonoPrint.h"

namespace recipebook::shoppingtest {
namespace {

using namespace shopping;

class ListPrint : public ShoppingTest
{
protected:
    void SetUp() override
    {
        ShoppingTest::SetUp();
        // The target lives outside the fixture, so one set by an earlier test would otherwise
        // still be there.
        common::PrnTarget = nullptr;
    }
    QString pdfFor(const QString& name)
    {
        const QString pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
        // A file of an earlier run is removed first, so that a PDF found afterwards, or its
        // absence after a cancel, is the result of this print.
        QFile::remove(pdf);
        platform::printer::systemPrinter().setOutputPdf(pdf);
        return pdf;
    }
    // The question whether to cancel, answered with no each time, for prints that should run to
    // their end.
    static std::function<bool()> never()
    {
        return [] { return false; };
    }
    // Two days across the turn of the year, so the title has to show both years. Tests for a
    // single day set both dates again.
    static KaimonoPrint::Data period()
    {
        KaimonoPrint::Data data;
        data.startDate = 20241231;
        data.endDate = 20250101;
        return data;
    }
    // The wave dash reads back from the PDF as U+301C.
    static bool hasTitle(const pdftext::Document& doc, const QString& title, int page = -1)
    {
        QString read = title;
        // Either character counts as a match, because the title is searched as written and as
        // converted.
        read.replace(QChar(0xFF5E), QChar(0x301C));
        return doc.find(title, page) || doc.find(read, page);
    }
    static const QString kTitle;
};

const QString ListPrint::kTitle =
    QStringLiteral("2024年12月31日(火)～2025年1月1日(水)の買い物リスト");

TEST_F(ListPrint, FiftyOneTickedRowsTakeTwoPagesEachWithItsHeader)
{
    KaimonoPrint::Data data = period();
    // With display type 1 the rows have the five columns of the order by kind, tick first; the
    // rows by date further down have seven.
    data.dispType = 1;
    for (int i = 1; i <= 51; ++i)
        data.rows.push_back({QStringLiteral("◎"), QStringLiteral("品目%1").arg(i),
                             QStringLiteral("%1g").arg(i), QString(), QString()});
    const QString pdf = pdfFor(QStringLiteral("kaimono51"));
    ASSERT_TRUE(KaimonoPrint::SubPrintKaimono(data, never()));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    for (int page = 0; page < 2; ++page) {
        EXPECT_TRUE(hasTitle(doc, kTitle, page)) << page;
        EXPECT_NE(doc.find(QStringLiteral("必要量"), page), nullptr) << page;
        EXPECT_NE(doc.find(QStringLiteral("ＭＥＭＯ"), page), nullptr) << page;
    }
    // A page takes 50 rows, so row 50 closes the first page (index 0) and row 51 opens the second
    // (index 1).
    EXPECT_NE(doc.find(QStringLiteral("品目50"), 0), nullptr);
    const pdftext::Word* last = doc.find(QStringLiteral("品目51"), 1);
    ASSERT_NE(last, nullptr);
    // The first line of a page lies 23 to 28 mm down.
    const double mm = 72.0 / 25.4;
    EXPECT_GT(last->yMin, 23 * mm);
    EXPECT_LT(last->yMax, 28 * mm);
    // A4 portrait.
    EXPECT_NEAR(doc.pages[0].width, 210 * mm, 2);
    EXPECT_NEAR(doc.pages[0].height, 297 * mm, 2);
}

TEST_F(ListPrint, AListWithoutRowsStillGetsItsHeaderBeforeTheOtherGoods)
{
    KaimonoPrint::Data data = period();
    // Each pair is the left and right cell of one table row; the second pair is blank.
    data.goods = {{QStringLiteral("洗剤"), QStringLiteral("電池")}, {QString(), QString()}};
    const QString pdf = pdfFor(QStringLiteral("kaimonoEmpty"));
    ASSERT_TRUE(KaimonoPrint::SubPrintKaimono(data, never()));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok);
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_TRUE(hasTitle(doc, kTitle));
    const pdftext::Word* left = doc.find(QStringLiteral("洗剤"));
    const pdftext::Word* right = doc.find(QStringLiteral("電池"));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // One line is left empty, then the left cell and the right cell on lines of their own.
    const double mm = 72.0 / 25.4;
    // Lines are 5 mm high and the first one starts at 23 mm. The empty line fills 23 to 28, the
    // left cell 28 to 33, and the right cell begins below 33.
    EXPECT_GT(left->yMin, 28 * mm);
    EXPECT_LT(left->yMax, 33 * mm);
    EXPECT_GT(right->yMin, 33 * mm);
}

TEST_F(ListPrint, DateOrderGroupsTickedRowsUnderTheirDish)
{
    KaimonoPrint::Data data = period();
    // When start and end are the same day, the title names that date once, without a dash.
    data.startDate = data.endDate = 20240105;
    data.rows = {{QStringLiteral("◎"), QStringLiteral("1/5"), QStringLiteral("親子丼"),
                  QStringLiteral("鶏肉"), QStringLiteral("100g"), QStringLiteral("2枚"),
                  QStringLiteral("特売")},
                 {QString(), QString(), QStringLiteral("サラダ"), QStringLiteral("キャベツ"),
                  QStringLiteral("100g"), QString(), QString()},
                 {QString(), QString(), QStringLiteral("汁物"), QStringLiteral("豆腐"),
                  QStringLiteral("1丁"), QString(), QString()},
                 {QStringLiteral("◎"), QString(), QString(), QStringLiteral("ねぎ"),
                  QStringLiteral("1本"), QString(), QString()}};
    const QString pdf = pdfFor(QStringLiteral("kaimonoDates"));
    ASSERT_TRUE(KaimonoPrint::SubPrintKaimono(data, never()));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok);
    EXPECT_NE(doc.find(QStringLiteral("2024年1月5日(金)の買い物リスト")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("≪親子丼≫")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("特売")), nullptr);
    // A dish whose rows are all unticked prints nothing; a later ticked row of a dish prints
    // its group line first.
    EXPECT_EQ(doc.find(QStringLiteral("≪サラダ≫")), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("キャベツ")), nullptr);
    // The name of this dish stands on the unticked tofu row, while the ticked leek row has a blank
    // dish column. The printer therefore has to remember the name across a row it does not print.
    const pdftext::Word* group = doc.find(QStringLiteral("≪汁物≫"));
    const pdftext::Word* item = doc.find(QStringLiteral("ねぎ"));
    ASSERT_NE(group, nullptr);
    ASSERT_NE(item, nullptr);
    EXPECT_LT(group->yMax, item->yMin);
}

TEST_F(ListPrint, ACancelLeavesNoDocument)
{
    KaimonoPrint::Data data = period();
    data.rows.push_back(
        {QStringLiteral("◎"), QStringLiteral("卵"), QStringLiteral("2個"), QString(), QString()});
    data.dispType = 1;
    // The cancel is looked at before the drawing and again after the last page.
    for (int cancelAt : {1, 2}) {
        const QString pdf = pdfFor(QStringLiteral("kaimonoCancel%1").arg(cancelAt));
        int asked = 0;
        // With 1 the first question already stops the print. With 2 the first answer is no, the
        // page is drawn, and the second answer still has to discard the document.
        EXPECT_FALSE(KaimonoPrint::SubPrintKaimono(data, [&] { return ++asked == cancelAt; }))
            << cancelAt;
        // Once the answer was yes, the question must not be asked again.
        EXPECT_EQ(asked, cancelAt);
        EXPECT_FALSE(QFile::exists(pdf)) << cancelAt;
    }
}

}  // namespace
}  // namespace recipebook::shoppingtest
