// Printing the address side to a real PDF, read back with pdftotext.
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "PdfWords.h"
#include "TestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/testsupport/ListedRecords.h"
#include "postcardprint/views/PostcardPrint.h"

using namespace postcardprint;

namespace {

using PrintedWord = test::PdfWord;
using test::pdfWords;

// A card with the addressee's name written across, so that pdftotext reads it as one word.
test::ListedRecords* makeCard(CHeadDoc& doc, int records)
{
    auto* field = static_cast<CPostDataObject*>(doc.CreateObjectForCode(TypeCode::Name));
    field->SetVertical(0);
    field->SetPosition({100, 600, 900, 800}, &doc);
    // The document takes ownership of the records. The returned pointer lets a test set or read
    // the current record, and holds only as long as the document keeps them.
    auto link = std::make_unique<test::ListedRecords>();
    link->records = test::ListedRecords::Named(records);
    auto* raw = link.get();
    doc.setAddressRecords(std::move(link));
    return raw;
}

// The text of a page line by line from the top, each line left to right, lines joined by "|".
// A spread name comes out in pieces; joined, it reads whole.
QString pageText(QList<PrintedWord> words, int page)
{
    words.erase(std::remove_if(words.begin(), words.end(),
                               [page](const PrintedWord& w) { return w.page != page; }),
                words.end());
    // Pieces whose heights differ by at most 2 points count as one line and are ordered by their
    // x; otherwise the higher one comes first.
    std::sort(words.begin(), words.end(), [](const PrintedWord& a, const PrintedWord& b) {
        return std::abs(a.y - b.y) > 2 ? a.y < b.y : a.x < b.x;
    });
    QString text;
    for (int i = 0; i < words.size(); ++i) {
        // The same 2 points decide where a line ends. A page without words, or one that does not
        // exist, gives an empty text, which the tests use to show that nothing more was printed.
        if (i > 0 && std::abs(words[i].y - words[i - 1].y) > 2) text += QLatin1Char('|');
        text += words[i].text;
    }
    return text;
}

}  // namespace

class AddressPrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops here when the tool is missing, rather than letting a test misread an empty word
        // list.
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
        test::resetContext();
    }
};

TEST_F(AddressPrint, ARangeOfRecordsPrintsOneCardEachAndGoesBackToTheRecordShown)
{
    CHeadDoc doc;
    test::ListedRecords* link = makeCard(doc, 25);
    // A record outside the printed range, so that the check at the end can tell a restored
    // position from one left by the printing.
    link->current = 7;
    const QString pdf = platform::testing::artifactFolder() + "postcard-range.pdf";
    QPdfWriter writer(pdf);
    writer.setResolution(600);
    AddressSidePrinter printer(doc);
    QStringList panes;
    printer.onPage = [&](int record) {
        panes << geometry::RecordPaneText(record, doc.GetDataRecordCount());
    };
    // The plan: 25 records, no label sheet, one card a page, not all of them but records 3 to 5.
    // That makes three pages, and page 4 must be empty.
    ASSERT_TRUE(
        printer.Print({&writer, 600, {}}, geometry::PlanAddressPrint({25, false, 1, false, 3, 5})));
    EXPECT_EQ(panes.first(), QStringLiteral("    3/   25 Page"));
    const auto words = pdfWords(pdf);
    EXPECT_EQ(pageText(words, 1), QString::fromUtf8("宛名3"));
    EXPECT_EQ(pageText(words, 2), QString::fromUtf8("宛名4"));
    EXPECT_EQ(pageText(words, 3), QString::fromUtf8("宛名5"));
    EXPECT_EQ(pageText(words, 4), QString());
    EXPECT_EQ(link->current, 7);
    EXPECT_FALSE(CLane2App::instance().printing);
}

TEST_F(AddressPrint, OffsetsMoveTheNameOnPaper)
{
    auto centreOfName = [](int horizontal, int vertical) {
        test::resetContext();
        // The vertical offset comes first in `headOffsets`, the reverse of this lambda's
        // parameters.
        CLane2App::instance().headOffsets = {vertical, horizontal};
        CHeadDoc doc;
        makeCard(doc, 1);
        const QString pdf =
            platform::testing::artifactFolder() +
            QStringLiteral("postcard-offset-%1-%2.pdf").arg(horizontal).arg(vertical);
        {
            QPdfWriter writer(pdf);
            writer.setResolution(600);
            AddressSidePrinter printer(doc);
            EXPECT_TRUE(printer.Print({&writer, 600, {}},
                                      geometry::PlanAddressPrint({1, false, 1, true, 1, 1})));
        }
        // The name is printed spread out, so its first character comes back as a word of its own
        // and marks the position. When it is not found, the result is (-1, -1), which the check on
        // `plain` below catches.
        for (const auto& w : pdfWords(pdf))
            if (w.text == QString::fromUtf8("宛")) return QPointF(w.x, w.y);
        return QPointF(-1, -1);
    };
    const QPointF plain = centreOfName(0, 0);
    const QPointF moved = centreOfName(100, -50);  // 10 mm right, 5 mm up
    ASSERT_GE(plain.x(), 0);
    // Offsets are tenths of a millimetre and PDF positions are points, 72 to the inch: 100 gives
    // 10 / 25.4 * 72, about 28.3 points to the right, and -50 about 14.2 points up. The tolerance
    // of one point is roughly a third of a millimetre.
    EXPECT_NEAR(moved.x() - plain.x(), 10 / 25.4 * 72, 1.0);
    EXPECT_NEAR(moved.y() - plain.y(), -5 / 25.4 * 72, 1.0);
}

TEST_F(AddressPrint, LabelSheetsHoldTheNextRecordsAndTheLastSheetStopsAtTheLastRecord)
{
    CHeadDoc doc;
    doc.paperId = 10000;
    // Three columns by four rows make the 12 labels a sheet that the plan below is given; the two
    // have to agree. Thirty records then fill two sheets and leave six for the third.
    doc.labelSheet.Col = 3;
    doc.labelSheet.Row = 4;
    doc.labelSheet.PaperSize = QSize(2100, 2970);
    doc.labelSheet.maker = "m";
    doc.labelSheet.product = "p";
    auto* field = static_cast<CPostDataObject*>(doc.CreateObjectForCode(TypeCode::Name));
    field->SetVertical(0);
    field->SetPosition({50, 200, 650, 400}, &doc);
    auto link = std::make_unique<test::ListedRecords>();
    link->records = test::ListedRecords::Named(30);
    doc.setAddressRecords(std::move(link));
    const QString pdf = platform::testing::artifactFolder() + "postcard-labels.pdf";
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        AddressSidePrinter printer(doc);
        ASSERT_TRUE(printer.Print({&writer, 300, {}},
                                  geometry::PlanAddressPrint({30, true, 12, true, 1, 1})));
    }
    const auto words = pdfWords(pdf);
    // Only the start of the sheet is compared: three labels across, then the next row, which shows
    // that records run along rows and not down columns.
    EXPECT_TRUE(pageText(words, 1).startsWith(QString::fromUtf8("宛名1宛名2宛名3|宛名4")));
    // The third sheet: records 25-30 in its first two rows, left to right, the rest empty.
    EXPECT_EQ(pageText(words, 3), QString::fromUtf8("宛名25宛名26宛名27|宛名28宛名29宛名30"));
    EXPECT_EQ(pageText(words, 4), QString());
}

TEST_F(AddressPrint, ASecondRunWhilePrintingIsRefused)
{
    CHeadDoc doc;
    makeCard(doc, 2);
    // Set by hand, this stands for a run already under way.
    CLane2App::instance().printing = true;
    QPdfWriter writer(platform::testing::artifactFolder() + "postcard-refused.pdf");
    AddressSidePrinter printer(doc);
    EXPECT_FALSE(
        printer.Print({&writer, 600, {}}, geometry::PlanAddressPrint({2, false, 1, true, 1, 1})));
    // The refused run must leave the flag set, because it belongs to the other run.
    EXPECT_TRUE(CLane2App::instance().printing);
}

TEST_F(AddressPrint, BitmapPrintingSendsOnePictureAPage)
{
    CLane2App::instance().BitmapPrint = 1;
    CHeadDoc doc;
    makeCard(doc, 2);
    const QString pdf = platform::testing::artifactFolder() + "postcard-bitmap.pdf";
    {
        QPdfWriter writer(pdf);
        writer.setResolution(150);
        AddressSidePrinter printer(doc);
        ASSERT_TRUE(printer.Print({&writer, 150, {}},
                                  geometry::PlanAddressPrint({2, false, 1, true, 1, 1})));
    }
    // No text reaches the PDF: each page is one black-and-white picture.
    EXPECT_TRUE(pdfWords(pdf).isEmpty());
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    images.waitForFinished(30000);
    const QString list = QString::fromUtf8(images.readAllStandardOutput());
    // The list has one row for each picture, so two rows mean one picture for each of the two
    // cards.
    EXPECT_EQ(list.count(QStringLiteral(" image ")), 2) << list.toStdString();
    EXPECT_TRUE(list.contains(QStringLiteral(" 1 "))) << list.toStdString();
}
