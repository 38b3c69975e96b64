/*
 * Exercises the printing code from measure strings and paper codes up to finished PDF files and
 * the on-screen preview. Most printer tests set paper, font and position, draw, close the document
 * with EndDoc and then read the PDF back through pdftext, comparing places in points. Others stop
 * at the collected PageDocument, or drop it with KillDoc. The set-up dialog is replaced by a
 * function given to setPrintDialogRunner; that function outlives the Printer it was used with, so
 * the tests that install one clear it again. Layout checks that must not depend on installed fonts
 * use FixedTextMeasurer.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>

#include "platform/printer/PaperSize.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

using namespace platform::printer;

namespace {

// An inch is 1440 twips and 25.4 mm, so a millimetre is about 56.69 twips and 5 mm about 283.46.
constexpr double kTwipsPerMm = 1440.0 / 25.4;

// The name is appended as it stands, with no separator added, so the folder text has to end in one
// for the file to land inside the folder.
QString tempPdf(const QString& name)
{
    return platform::testing::makeTempFolder(QStringLiteral("pdf")) + name;
}

}  // namespace

struct MeasureCase
{
    // UTF-8, as the test decodes it with fromUtf8.
    const char* text;
    // The expected result; it is compared only when ok is true, so the refused cases simply carry
    // 0.
    double twips;
    bool ok;
};

class MeasureText : public ::testing::TestWithParam<MeasureCase>
{
};

TEST_P(MeasureText, GivesTwips)
{
    // Starts as false, so a case that should succeed passes only if measureToTwips sets it.
    bool ok = false;
    const double twips = measureToTwips(QString::fromUtf8(GetParam().text), &ok);
    EXPECT_EQ(ok, GetParam().ok);
    if (GetParam().ok) {
        EXPECT_NEAR(twips, GetParam().twips, 1e-6);
    }
}

// A point is 20 twips, so 12pt gives 240, and 2cm is worked out as 20 mm. A number without a unit
// is already in twips. Negative measures are valid, since print offsets use them, and blanks
// before the number or the unit are accepted. A unit without a number and an unknown unit are
// refused.
INSTANTIATE_TEST_SUITE_P(
    Units, MeasureText,
    ::testing::Values(MeasureCase{"5mm", 5 * kTwipsPerMm, true},
                      MeasureCase{"-5mm", -5 * kTwipsPerMm, true}, MeasureCase{"1in", 1440, true},
                      MeasureCase{"12pt", 240, true}, MeasureCase{"2cm", 20 * kTwipsPerMm, true},
                      MeasureCase{"300", 300, true},
                      MeasureCase{" 0.5 mm", 0.5 * kTwipsPerMm, true}, MeasureCase{"mm", 0, false},
                      MeasureCase{"5furlongs", 0, false}));

// The tolerance of one twip, under 0.02 mm, leaves room for sizes held in whole twips. The B
// papers are the JIS ones: B5 is 257 mm high, which is also the width of B4, and QPageSize::JisB5
// maps back to kPaperB5.
TEST(PaperSize, KnownNumbersGiveTheirPaper)
{
    EXPECT_NEAR(paperTwips(kPaperA4).width(), 210 * kTwipsPerMm, 1);
    EXPECT_NEAR(paperTwips(kPaperA4).height(), 297 * kTwipsPerMm, 1);
    EXPECT_NEAR(paperTwips(kPaperB4).width(), 257 * kTwipsPerMm, 1);
    EXPECT_NEAR(paperTwips(kPaperB5).height(), 257 * kTwipsPerMm, 1);
    EXPECT_NEAR(paperTwips(kPaperA3).height(), 420 * kTwipsPerMm, 1);
    EXPECT_FALSE(isKnownPaper(0));
    EXPECT_FALSE(isKnownPaper(999));
    EXPECT_EQ(paperCodeOf(QPageSize(QPageSize::JisB5)), kPaperB5);
}

TEST(Printer, PdfIsAlwaysAmongThePrinters)
{
    EXPECT_TRUE(printerNames().contains(kPdfPrinterName));
}

// Texts land where they were placed in millimetres, on the paper and orientation chosen per
// page. If a position check fails, open the PDF kept in the artefacts to see the layout.
TEST(Printer, PdfPagesKeepPaperOrientationAndPositions)
{
    Printer printer;
    const QString pdf =
        platform::testing::artifactFolder() + QStringLiteral("printer-positions.pdf");
    printer.setOutputPdf(pdf);
    // Mode 6 counts in millimetres. It stays in force to the end of the test, so the TextHeight
    // asked for after EndDoc is in millimetres too.
    printer.setScaleMode(6);
    printer.setFontName(QStringLiteral("ＭＳ 明朝"));
    printer.setFontSize(12);
    printer.setPaperSize(kPaperA4);
    printer.setOrientation(1);
    printer.setCurrentX(10);
    printer.setCurrentY(20);
    printer.Print(QStringLiteral("家計簿"), false);
    printer.setCurrentX(100);
    printer.setCurrentY(250);
    // With true as its second argument Print ends the line, which puts CurrentX back to 0; the
    // calls with false do not ask for that.
    printer.Print(QStringLiteral("Total"), true);
    EXPECT_NEAR(printer.CurrentX(), 0, 1e-9);
    printer.NewPage();
    // The paper and orientation are set after NewPage and before anything is drawn on the new
    // page, so they hold for page 2 itself. On a page already drawn on, a new paper would wait for
    // the next page.
    printer.setPaperSize(kPaperB4);
    printer.setOrientation(2);
    printer.setCurrentX(200);
    printer.setCurrentY(30);
    printer.Print(QStringLiteral("横向き"), false);
    EXPECT_EQ(printer.Page(), 2);
    printer.EndDoc();
    EXPECT_EQ(printer.documentsSent(), 1);

    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    // A4 in points: 210 mm × 72 / 25.4 = 595.28 and 297 mm gives 841.89. Page 2 is B4 on its side,
    // so its 364 mm long edge becomes the width.
    EXPECT_NEAR(doc.pages[0].width, 595.3, 0.5);
    EXPECT_NEAR(doc.pages[0].height, 841.9, 0.5);
    EXPECT_NEAR(doc.pages[1].width, 364 * pdftext::kPointsPerMm, 0.5);
    EXPECT_NEAR(doc.pages[1].height, 257 * pdftext::kPointsPerMm, 0.5);

    // Turns the line height from millimetres into points, the unit of the word boxes read from the
    // PDF.
    const double lineHeightPt = printer.TextHeight(QStringLiteral("A")) * pdftext::kPointsPerMm;
    const pdftext::Word* kakeibo = doc.find(QStringLiteral("家計簿"), 0);
    // An assertion rather than an expectation, because the lines below dereference the pointer and
    // find gives null for a word that is not on the page.
    ASSERT_NE(kakeibo, nullptr);
    EXPECT_NEAR(kakeibo->xMin, 10 * pdftext::kPointsPerMm, 0.3);
    // The text's top is at 20 mm; its box lies within the line below that.
    EXPECT_GE(kakeibo->yMin, 20 * pdftext::kPointsPerMm - 0.5);
    EXPECT_LE(kakeibo->yMax, 20 * pdftext::kPointsPerMm + lineHeightPt + 0.5);
    const pdftext::Word* total = doc.find(QStringLiteral("Total"), 0);
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->xMin, 100 * pdftext::kPointsPerMm, 0.3);
    const pdftext::Word* landscape = doc.find(QStringLiteral("横向き"), 1);
    ASSERT_NE(landscape, nullptr);
    EXPECT_NEAR(landscape->xMin, 200 * pdftext::kPointsPerMm, 0.3);
}

// A document for the PDF printer is the very file Qt's printer writes on the PDF printer (its
// resolution, papers, orientations, margins, fonts and drawing), but for the moment it was
// written; and both give a pixel the same size.
TEST(Printer, PdfPrinterWritesTheFileQtsPrinterWrites)
{
    // Both printers run this same drawing, so a difference between the files can come only from
    // the way they are written. It covers two papers, both orientations, plain and bold text, a
    // thick line and a filled box.
    const auto draw = [](Printer& printer) {
        printer.setScaleMode(6);
        printer.setFontName(QStringLiteral("ＭＳ 明朝"));
        printer.setFontSize(11);
        printer.setPaperSize(kPaperA4);
        printer.setOrientation(2);
        printer.setCurrentX(15);
        printer.setCurrentY(12);
        printer.Print(QStringLiteral("年間推移表 ２００８年"), true);
        printer.setDrawWidth(3);
        printer.Line(10, 30, 280, 30, std::nullopt, PrinterObject::LineKind::Line);
        printer.setFillStyle(0);
        // The three colour bytes are equal, so the box is the same grey whether red or blue comes
        // first.
        printer.setFillColor(0xC0C0C0);
        printer.Line(10, 40, 60, 60, std::nullopt, PrinterObject::LineKind::Box);
        printer.setFontBold(true);
        printer.setCurrentX(200);
        printer.setCurrentY(45);
        printer.Print(QStringLiteral("123,456"), false);
        printer.NewPage();
        printer.setPaperSize(kPaperB4);
        printer.setOrientation(1);
        printer.setCurrentX(20);
        printer.setCurrentY(300);
        printer.Print(QStringLiteral("二枚目 Page 2"), false);
    };
    // What a PDF holds but for the moment it was written.
    const auto withoutDate = [](const QString& path) {
        QFile file(path);
        // Expectations are used here because a Google Test ASSERT can only stand in a function
        // returning void, and this lambda returns the bytes.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QByteArray bytes = file.readAll();
        const qsizetype at = bytes.indexOf("/CreationDate (");
        EXPECT_GE(at, 0);
        // Cuts from the key up to, but not including, the closing bracket. Both files lose the
        // same stretch, so what remains can be compared byte for byte.
        if (at >= 0) bytes.remove(at, bytes.indexOf(')', at) - at);
        return bytes;
    };

    Printer printer;
    const QString ours = tempPdf(QStringLiteral("ours.pdf"));
    printer.setDevice(kPdfPrinterName);
    printer.setOutputPdf(ours);
    draw(printer);
    const double twipsPerPixel = printer.TwipsPerPixelX();
    printer.EndDoc();
    ASSERT_EQ(printer.documentsSent(), 1);
    EXPECT_EQ(printer.lastPdfFile(), ours);

    // This second printer only collects the pages: its document is taken while still open and
    // handed to a plain QPrinter, which writes the file to compare with.
    Printer drawn;
    drawn.setOutputPdf(tempPdf(QStringLiteral("unused.pdf")));
    draw(drawn);
    const PageDocument document = drawn.currentDocument();
    QPrinter qt(QPrinter::HighResolution);
    const QString theirs = tempPdf(QStringLiteral("theirs.pdf"));
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setOutputFileName(theirs);
    // Full page puts the origin at the corner of the paper instead of at the printable area.
    // Without it the drawing could be shifted against the first file.
    qt.setFullPage(true);
    qt.setColorMode(QPrinter::Color);
    sendToPrinter(qt, document);

    const QByteArray a = withoutDate(ours), b = withoutDate(theirs);
    // Two files that could not be read would both come back empty and compare equal; the minimum
    // size rules that out.
    EXPECT_GT(a.size(), 1000);
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not the whole
    // contents of both files.
    EXPECT_TRUE(a == b) << "sizes " << a.size() << " and " << b.size();
    // At 1200 dots per inch, for example, a pixel is 1440 / 1200 = 1.2 twips.
    EXPECT_DOUBLE_EQ(twipsPerPixel, 1440.0 / qt.resolution());
    EXPECT_EQ(pdftext::read(ours).pages.size(), 2u);
}

// Qt's printer asked for after a document went to the PDF printer stands as it would had it
// written that document itself.
TEST(Printer, QtsPrinterAskedForLaterKeepsThePdfPrintersChoice)
{
    Printer printer;
    const QString pdf = tempPdf(QStringLiteral("later.pdf"));
    printer.setOutputPdf(pdf);
    printer.Print(QStringLiteral("one"), true);
    printer.EndDoc();
    EXPECT_EQ(printer.DeviceName(), kPdfPrinterName);
    EXPECT_EQ(printer.qprinter().outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.qprinter().outputFileName(), pdf);
    EXPECT_EQ(printer.qprinter().colorMode(), QPrinter::Color);
    EXPECT_TRUE(printer.qprinter().fullPage());
    // A grey document goes through Qt's printer, which writes it in grey.
    printer.setColorMode(1);
    printer.Print(QStringLiteral("two"), true);
    printer.EndDoc();
    EXPECT_EQ(printer.documentsSent(), 2);
    EXPECT_EQ(printer.qprinter().colorMode(), QPrinter::GrayScale);
    // The second document replaces the first in the same file, so one page is left and not two.
    EXPECT_EQ(pdftext::read(pdf).pages.size(), 1u);
}

// The printer set-up after a document went to one PDF file and another file was chosen opens
// on the file chosen last, and the next document goes there.
TEST(Printer, TheSetUpAfterAPdfDocumentOpensOnTheFileChosenLast)
{
    Printer printer;
    const QString first = tempPdf(QStringLiteral("first.pdf"));
    const QString second = tempPdf(QStringLiteral("second.pdf"));
    printer.setOutputPdf(first);
    printer.Print(QStringLiteral("one"), true);
    printer.EndDoc();
    printer.setOutputPdf(second);
    QString offered;
    // Takes the place of the dialog: it notes the file name the dialog would open on, switches to
    // grey and returns true as if the user had accepted. Grey matters, as a grey document is
    // written through Qt's printer, which must then use the second file as well.
    setPrintDialogRunner([&offered](QPrinter& qprinter, QWidget*) {
        offered = qprinter.outputFileName();
        qprinter.setColorMode(QPrinter::GrayScale);
        return true;
    });
    EXPECT_TRUE(printer.showSetupDialog());
    // The runner holds a reference to the local variable offered, so it must be gone before this
    // test returns.
    setPrintDialogRunner({});
    EXPECT_EQ(offered, second);
    printer.Print(QStringLiteral("two"), true);
    printer.EndDoc();
    EXPECT_EQ(printer.lastPdfFile(), second);
    EXPECT_EQ(pdftext::read(second).pages.size(), 1u);
    // The first file still has its single page, so the second document neither overwrote it nor
    // added to it.
    EXPECT_EQ(pdftext::read(first).pages.size(), 1u);
}

// Kills a document with a finished page and a second one already drawn on. The EndDoc that follows
// finds nothing to send, so no file appears, the count stays 0 and the page number is back at 1.
TEST(Printer, KillDocLeavesNothingBehind)
{
    Printer printer;
    const QString pdf = tempPdf(QStringLiteral("killed.pdf"));
    printer.setOutputPdf(pdf);
    printer.setScaleMode(6);
    printer.Print(QStringLiteral("page one"), true);
    printer.NewPage();
    printer.Line(10, 10, 100, 10, std::nullopt, PrinterObject::LineKind::Line);
    printer.KillDoc();
    printer.EndDoc();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(printer.documentsSent(), 0);
    EXPECT_EQ(printer.Page(), 1);
}

TEST(Printer, EndDocWithoutDrawingSendsNothing)
{
    Printer printer;
    const QString pdf = tempPdf(QStringLiteral("empty.pdf"));
    printer.setOutputPdf(pdf);
    printer.EndDoc();
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// A refused value must leave the setting as it was: after the throws a fresh printer still reports
// its starting A4 paper and draw width of 1.
TEST(Printer, RefusesValuesItCannotTake)
{
    Printer printer;
    EXPECT_THROW(printer.setPaperSize(999), TargetError);
    EXPECT_THROW(printer.setOrientation(0), TargetError);
    EXPECT_THROW(printer.setDrawWidth(0), TargetError);
    EXPECT_THROW(printer.setFontSize(0), TargetError);
    EXPECT_THROW(printer.Name(), TargetError);
    EXPECT_EQ(printer.PaperSize(), kPaperA4);
    EXPECT_EQ(printer.DrawWidth(), 1);
}

// Changing the scale mode keeps the place on the paper and only restates it. 25.4 mm is one inch,
// so the same position reads 1 in mode 5, 1440 twips in mode 1 and 72 points in mode 2.
TEST(Printer, ScaleModesConvertPositions)
{
    Printer printer;
    printer.setScaleMode(6);
    printer.setCurrentX(25.4);
    printer.setScaleMode(5);
    EXPECT_NEAR(printer.CurrentX(), 1.0, 1e-9);
    printer.setScaleMode(1);
    EXPECT_NEAR(printer.CurrentX(), 1440.0, 1e-9);
    printer.setScaleMode(2);
    EXPECT_NEAR(printer.CurrentX(), 72.0, 1e-9);
}

// At size 10 each byte is 100 twips wide and a line is 10 × 20 = 200 high. A Japanese character
// counts as two bytes, so two of them give 4 × 100 = 400. A line break in the text does not add to
// the height.
TEST(Printer, FixedMetricsMeasureByBytes)
{
    Printer printer;
    printer.setTextMeasurer(std::make_shared<FixedTextMeasurer>());
    printer.setScaleMode(1);
    printer.setFontSize(10);
    EXPECT_DOUBLE_EQ(printer.TextWidth(QStringLiteral("AB")), 200);
    EXPECT_DOUBLE_EQ(printer.TextWidth(QStringLiteral("あい")), 400);
    EXPECT_DOUBLE_EQ(printer.TextHeight(QStringLiteral("あい")), 200);
    EXPECT_DOUBLE_EQ(printer.TextHeight(QStringLiteral("あい\r\nう")), 200);
}

TEST(Printer, SetupDialogChoiceIsKept)
{
    Printer printer;
    setPrintDialogRunner([](QPrinter& qprinter, QWidget*) {
        qprinter.setPageSize(QPageSize(QPageSize::JisB5));
        qprinter.setPageOrientation(QPageLayout::Landscape);
        qprinter.setColorMode(QPrinter::GrayScale);
        return true;
    });
    // On acceptance the choices made on the QPrinter are read back as the printer's own codes: JIS
    // B5 as kPaperB5, landscape as 2 and greyscale as 1.
    EXPECT_TRUE(printer.showSetupDialog());
    setPrintDialogRunner({});
    EXPECT_EQ(printer.PaperSize(), kPaperB5);
    EXPECT_EQ(printer.Orientation(), 2);
    EXPECT_EQ(printer.ColorMode(), 1);
}

TEST(PreviewControl, ShowsThePagesWithPageTurningAndZoom)
{
    PreviewControl control;
    control.setTextMeasurer(std::make_shared<FixedTextMeasurer>());
    control.resize(600, 800);
    control.show();
    EXPECT_EQ(control.Name(), QStringLiteral("vsPrn"));
    control.StartDoc();
    for (int page = 1; page <= 3; ++page) {
        // StartDoc already opens page 1, so NewPage is called only before pages 2 and 3; calling
        // it for the first page too would give four pages.
        if (page > 1) control.NewPage();
        control.setCurrentX(1440);
        control.setCurrentY(1440);
        control.setText(QStringLiteral("ページ%1").arg(page));
        control.DrawRectangle(1000, 1000, 5000, 3000);
    }
    control.EndDoc();
    EXPECT_EQ(control.PageCount(), 3);
    EXPECT_EQ(control.previewPage(), 1);

    // The buttons and the label are found by object name, so renaming them in the control makes
    // these lookups return null and the assertion below stop the test.
    auto* next = control.findChild<QPushButton*>(QStringLiteral("cmdNextPage"));
    auto* prev = control.findChild<QPushButton*>(QStringLiteral("cmdPrevPage"));
    auto* label = control.findChild<QLabel*>(QStringLiteral("lblPage"));
    ASSERT_TRUE(next && prev && label);
    EXPECT_FALSE(prev->isEnabled());
    EXPECT_EQ(label->text(), QStringLiteral("1 / 3"));
    // Two clicks lead from page 1 over 2 to 3, the last page, where the button must switch itself
    // off.
    next->click();
    next->click();
    EXPECT_EQ(control.previewPage(), 3);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_EQ(label->text(), QStringLiteral("3 / 3"));
    prev->click();
    EXPECT_EQ(control.previewPage(), 2);

    auto* zoom = control.findChild<QComboBox*>(QStringLiteral("cboZoom"));
    ASSERT_NE(zoom, nullptr);
    // The size at the control's starting zoom, taken before the change so that 200 can be shown to
    // enlarge the page. The zoom box must follow a zoom set from code.
    const QSize fitted = control.findChild<QWidget*>(QStringLiteral("pagePreview"))->size();
    control.setZoom(200);
    const QSize zoomed = control.findChild<QWidget*>(QStringLiteral("pagePreview"))->size();
    EXPECT_GT(zoomed.height(), fitted.height());
    EXPECT_EQ(zoom->currentData().toInt(), 200);
}

// With no pages left the preview page is 0, not 1, which tells an empty preview from one showing
// its first page.
TEST(PreviewControl, KillDocEmptiesThePreview)
{
    PreviewControl control;
    control.StartDoc();
    control.setText(QStringLiteral("x"));
    control.NewPage();
    EXPECT_EQ(control.PageCount(), 2);
    control.KillDoc();
    EXPECT_EQ(control.PageCount(), 0);
    EXPECT_EQ(control.previewPage(), 0);
}

// StartDoc places the cursor at the margins, so these are set first. The paragraph starts from
// 2000, away from the margin, to show that it returns to 5 mm (283.46 twips) and goes down one
// line of 200 to 483.46. setText instead leaves the cursor behind its text, 200 further right.
TEST(PreviewControl, ParagraphReturnsToTheLeftMargin)
{
    PreviewControl control;
    control.setTextMeasurer(std::make_shared<FixedTextMeasurer>());
    control.setMarginLeft(QStringLiteral("5mm"));
    control.setMarginTop(QStringLiteral("5mm"));
    control.StartDoc();
    EXPECT_NEAR(control.CurrentX(), 5 * kTwipsPerMm, 1e-9);
    control.setFontSize(10);
    control.setCurrentX(2000);
    control.setParagraph(QStringLiteral("AB"));
    EXPECT_NEAR(control.CurrentX(), 5 * kTwipsPerMm, 1e-9);
    EXPECT_NEAR(control.CurrentY(), 5 * kTwipsPerMm + 200, 1e-9);
    control.setText(QStringLiteral("AB"));
    EXPECT_NEAR(control.CurrentX(), 5 * kTwipsPerMm + 200, 1e-9);
}

TEST(PreviewControl, PrintsItsPagesMovedByThePrintOffset)
{
    PreviewControl control;
    control.setMarginLeft(QStringLiteral("5mm"));
    control.setMarginTop(QStringLiteral("5mm"));
    control.setPrintOffsetX(QStringLiteral("-5mm"));
    control.setPrintOffsetY(QStringLiteral("-5mm"));
    control.StartDoc();
    control.setCurrentX(20 * kTwipsPerMm);
    control.setCurrentY(20 * kTwipsPerMm);
    control.setText(QStringLiteral("Offset"));
    control.EndDoc();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = tempPdf(QStringLiteral("preview.pdf"));
    printer.setOutputFileName(pdf);
    control.printDocument(printer);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    const pdftext::Word* word = doc.find(QStringLiteral("Offset"));
    ASSERT_NE(word, nullptr);
    // 20 mm moved by the offset of -5 mm is 15 mm, about 42.5 points. The 5 mm margin is not added
    // to a position set outright.
    EXPECT_NEAR(word->xMin, 15 * pdftext::kPointsPerMm, 0.3);
}

TEST(Printer, PaperChangedOnADrawnPageWaitsForTheNextPage)
{
    Printer printer;
    printer.setScaleMode(6);
    printer.setPaperSize(kPaperA4);
    printer.Print(QStringLiteral("A4"), true);
    printer.setPaperSize(kPaperB5);
    printer.NewPage();
    printer.Print(QStringLiteral("B5"), true);
    const PageDocument& doc = printer.currentDocument();
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(doc.pages[0].paperCode, kPaperA4);
    EXPECT_EQ(doc.pages[1].paperCode, kPaperB5);
    // The pages have been checked as collected, so the document is dropped here instead of being
    // printed.
    printer.KillDoc();
}
