// The printer set-up and the print dialogs of both sides as a person uses them, read back from
// the PDF files they write (text through pdftotext, pixels through pdftoppm).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

#include "TestHelpers.h"
#include "WindowTestHelpers.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/testing/TestSupport.h"
#include "postcardprint/app/CHeadFrame.h"
#include "postcardprint/app/CLanePreviewView.h"
#include "postcardprint/app/CLauncherButton.h"
#include "postcardprint/app/CMainFrame.h"
#include "postcardprint/app/CTailFrame.h"
#include "postcardprint/app/Lane2Shell.h"
#include "postcardprint/base/DrawContext.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/document/PrinterDefaults.h"
#include "postcardprint/program/PostcardProgram.h"
#include "postcardprint/testsupport/ListedRecords.h"
#include "postcardprint/views/CBaseView.h"
#include "postcardprint/views/IHeadView.h"
#include "postcardprint/views/ViewGeometry.h"

using namespace postcardprint;

namespace printsetup {

void press(QWidget* parent, const char* name)
{
    auto* b = parent->findChild<QAbstractButton*>(QString::fromLatin1(name));
    ASSERT_NE(b, nullptr) << name;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void choosePrinter(QDialog* d, const QString& name)
{
    auto* printer = d->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
    ASSERT_NE(printer, nullptr);
    const int index = printer->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    printer->setCurrentIndex(index);
    Q_EMIT printer->activated(index);
}

void typeInto(QDialog* d, const char* name, const QString& text)
{
    auto* edit = d->findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr) << name;
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// The pages of a PDF file as pictures, 30 dots per inch.
QList<QImage> pdfPages(const QString& pdf)
{
    const QString stem = platform::testing::makeTempFolder() + QStringLiteral("page");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("30"), pdf, stem});
    p.waitForFinished(60000);
    QList<QImage> pages;
    for (int n = 1;; ++n) {
        const QImage page(stem + QStringLiteral("-%1.ppm").arg(n));
        if (page.isNull()) break;
        pages << page;
    }
    return pages;
}

struct Inks
{
    int coloured = 0;  // pixels whose red, green and blue differ
    int grey = 0;      // pixels neither white nor coloured
};

// The inks of the rows from `top` down.
Inks inksOf(const QImage& page, int top = 0)
{
    Inks inks;
    for (int y = top; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            const int spread =
                std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            if (spread > 6)
                ++inks.coloured;
            else if (c.red() < 240)
                ++inks.grey;
        }
    return inks;
}

}  // namespace printsetup

using namespace printsetup;

class PrintSetup : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty());
        messages = &test::resetContext();
        RegisterPostcardWindows();
        CLane2App::instance().profilePath =
            platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
        shell = std::make_unique<Lane2Shell>();
        test::standInBook(shell->link(), true);
        shell->makeAddressRecords = [this] {
            auto records = std::make_unique<test::ListedRecords>();
            records->records = test::ListedRecords::Named(recordCount);
            return records;
        };
        folder = platform::testing::makeTempFolder();
    }
    void TearDown() override { shell.reset(); }

    void start()
    {
        ASSERT_TRUE(shell->InitInstance(ParseLane2Command({QStringLiteral("/LANE6")})));
        QApplication::processEvents();
    }
    CTailFrame* openPictureSide()
    {
        QTest::mouseClick(
            shell->mainFrame()->findChild<CLauncherButton*>(QStringLiteral("cmdPictureSide")),
            Qt::LeftButton);
        return shell->GetTailFrame();
    }
    // A picture in strong red and blue on the picture side, and red text.
    void addColouredItems()
    {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(QColor(255, 0, 0));
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x) image.setPixelColor(x, y, QColor(0, 0, 255));
        const QString path = folder + QStringLiteral("colours.png");
        ASSERT_TRUE(image.save(path));
        CTailDoc* doc = shell->GetTailDoc();
        ASSERT_NE(doc, nullptr);
        auto* picture = static_cast<CPostPictureObject*>(doc->CreateObjectForCode(TypeCode::Png));
        ASSERT_TRUE(picture->LoadFile(path));
        picture->SetRect({100, 100, 900, 500});
        // And a line of red text below it.
        auto* text = doc->CreatePostTextObject();
        text->SetPosition({100, 600, 900, 1300}, doc);
        text->setColour(0x0000FF);
        text->SetText(sjis(QStringLiteral("謹賀新年")));
        // Told as after a change in the view: the print commands are offered now.
        Q_EMIT shell->GetTailView()->commandsChanged();
    }
    // The printer set-up through the frame's menu: the printer, its PDF file and the colour.
    void setUpPrinter(QWidget* frame, const QString& printer, const QString& pdf, bool grey,
                      bool ok = true)
    {
        test::onNextDialog([=](QDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("CPrinterSetupDialog"));
            EXPECT_EQ(d->windowTitle(), QStringLiteral("プリンタの設定"));
            choosePrinter(d, printer);
            typeInto(d, "txtPdfFile", pdf);
            press(d, grey ? "optGray" : "optColour");
            press(d, ok ? "cmdOK" : "cmdCancel");
        });
        auto* command = frame->findChild<QAction*>(QStringLiteral("mnu57606"));
        ASSERT_NE(command, nullptr);
        command->trigger();
    }

    QStringList* messages = nullptr;
    std::unique_ptr<Lane2Shell> shell;
    int recordCount = 3;
    QString folder;
};

TEST_F(PrintSetup, ThePrinterSetUpIsWhereTheNextPrintGoesAndGreyPrintsNoColour)
{
    start();
    CLane2App& app = CLane2App::instance();
    // Text is measured from the start: on a machine without printers on the PDF printer.
    ASSERT_NE(app.printerIC, nullptr);
    EXPECT_FALSE(app.printerData.name.isEmpty());
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(app.printerData.name, platform::printer::kPdfPrinterName);
        EXPECT_EQ(app.printerIC->dpiX(), 600);
    }
    CTailFrame* frame = openPictureSide();
    ASSERT_NE(frame, nullptr);
    addColouredItems();
    const QString pdf = folder + QStringLiteral("greys.pdf");

    // Cancel changes nothing.
    const PrinterData before = app.printerData;
    setUpPrinter(frame, platform::printer::kPdfPrinterName, pdf, true, false);
    EXPECT_EQ(app.printerData, before);

    setUpPrinter(frame, platform::printer::kPdfPrinterName, pdf, true);
    EXPECT_EQ(app.printerData, (PrinterData{platform::printer::kPdfPrinterName, pdf, true}));
    ASSERT_NE(app.printerIC, nullptr);
    EXPECT_EQ(app.printerIC->dpiX(), 600);

    // The print dialog offers the set-up printer and its file; OK prints there in greys.
    test::onNextDialog([pdf](QDialog* d) {
        EXPECT_EQ(d->findChild<QComboBox*>(QStringLiteral("cboPrinter"))->currentText(),
                  platform::printer::kPdfPrinterName);
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("txtPdfFile"))->text(), pdf);
        press(d, "cmdOK");
    });
    frame->findChild<QAction*>(QStringLiteral("mnu57607"))->trigger();
    QList<QImage> pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    Inks inks = inksOf(pages[0]);
    EXPECT_EQ(inks.coloured, 0);
    EXPECT_GT(inks.grey, 100);
    // Red and blue become the grey palette's 76 and 28 (30 dots per inch: the middle of each
    // half of the 80 × 40 mm picture at 10 mm from the corner).
    const auto near = [](QColor c, int grey) {
        return std::abs(c.red() - grey) <= 2 && c.red() == c.green() && c.green() == c.blue();
    };
    // The text too (the rows from 60 mm down).
    EXPECT_GT(inksOf(pages[0], 71).grey, 20);
    EXPECT_TRUE(near(pages[0].pixelColor(35, 35), 76))
        << pages[0].pixelColor(35, 35).name().toStdString();
    EXPECT_TRUE(near(pages[0].pixelColor(83, 35), 28))
        << pages[0].pixelColor(83, 35).name().toStdString();

    // Back to colour: the same picture prints red and blue.
    QFile::remove(pdf);
    setUpPrinter(frame, platform::printer::kPdfPrinterName, pdf, false);
    test::onNextDialog([](QDialog* d) { press(d, "cmdOK"); });
    frame->findChild<QAction*>(QStringLiteral("mnu57607"))->trigger();
    pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    inks = inksOf(pages[0]);
    EXPECT_GT(inks.coloured, 100);
    EXPECT_GT(inksOf(pages[0], 71).coloured, 20);
    EXPECT_TRUE(messages->isEmpty()) << messages->join('|').toStdString();
}

TEST_F(PrintSetup, PictureSideCopiesArePagesOnPdfAndASecondPrintWaitsForTheFirst)
{
    start();
    CTailFrame* frame = openPictureSide();
    ASSERT_NE(frame, nullptr);
    addColouredItems();
    const QString pdf = folder + QStringLiteral("copies.pdf");
    bool checked = false;
    test::onNextDialog([&](QDialog* d) {
        choosePrinter(d, platform::printer::kPdfPrinterName);
        typeInto(d, "txtPdfFile", pdf);
        // No range on the picture side: one card, as many copies as asked.
        EXPECT_FALSE(d->findChild<QRadioButton*>(QStringLiteral("optRange"))->isEnabled());
        auto* copies = d->findChild<QSpinBox*>(QStringLiteral("spnCopies"));
        // The PDF printer makes no copies; the picture side prints the card again instead.
        EXPECT_TRUE(copies->isEnabled());
        copies->setValue(3);
        // Ctrl+P again while the dialog is open starts no second run.
        frame->findChild<QAction*>(QStringLiteral("mnu57607"))->trigger();
        QApplication::processEvents();
        int dialogs = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("CRecPrintDlg") && w->isVisible()) ++dialogs;
        EXPECT_EQ(dialogs, 1);
        checked = true;
        press(d, "cmdOK");
    });
    frame->findChild<QAction*>(QStringLiteral("mnu57607"))->trigger();
    EXPECT_TRUE(checked);
    const QList<QImage> pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 3);
    for (const QImage& page : pages) EXPECT_GT(inksOf(page).coloured, 100);
    // The run is over: the next print opens its dialog again.
    bool again = false;
    test::onNextDialog([&again](QDialog* d) {
        again = true;
        press(d, "cmdCancel");
    });
    frame->findChild<QAction*>(QStringLiteral("mnu57607"))->trigger();
    EXPECT_TRUE(again);
}

TEST_F(PrintSetup, ALabelSheetsRecordRangeIsChosenInRecordsAndFillsSheetsFromItsFirst)
{
    recordCount = 30;
    start();
    QTest::mouseClick(
        shell->mainFrame()->findChild<CLauncherButton*>(QStringLiteral("cmdAddressSide")),
        Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    CHeadDoc* doc = shell->GetHeadDoc();
    doc->paperId = 10000;
    doc->labelSheet.maker = "m";
    doc->labelSheet.product = "p";
    doc->labelSheet.Col = 3;
    doc->labelSheet.Row = 4;
    doc->labelSheet.PaperSize = QSize(2100, 2970);
    test::onNextDialog([](QDialog* d) {
        press(d, "chkName");
        press(d, "cmdOK");
    });
    frame->findChild<QAction*>(QStringLiteral("mnu32780"))->trigger();
    ASSERT_EQ(doc->items().size(), 1u);

    const QString pdf = folder + QStringLiteral("labels.pdf");
    test::onNextDialog([pdf, frame](QDialog* d) {
        choosePrinter(d, platform::printer::kPdfPrinterName);
        typeInto(d, "txtPdfFile", pdf);
        // The PDF printer makes no copies, and the address side prints each card once.
        auto* copies = d->findChild<QSpinBox*>(QStringLiteral("spnCopies"));
        EXPECT_FALSE(copies->isEnabled());
        EXPECT_EQ(copies->value(), 1);
        // A second print asked for while the dialog is open does nothing.
        frame->findChild<QAction*>(QStringLiteral("mnu57607"))->trigger();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), d);
        // The range counts records, not sheets.
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("txtFrom"))->text(), QStringLiteral("1"));
        EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("txtTo"))->text(), QStringLiteral("30"));
        press(d, "optRange");
        typeInto(d, "txtFrom", QStringLiteral("13"));
        typeInto(d, "txtTo", QStringLiteral("20"));
        press(d, "cmdOK");
    });
    frame->findChild<QAction*>(QStringLiteral("mnu57607"))->trigger();
    const auto words = test::pdfWords(pdf);
    const QString sheet = test::pageCharacters(words, 1);
    for (int n = 12; n <= 21; ++n) {
        // Names print their digits full width.
        QString name = QString::fromUtf8("宛名");
        for (const QChar digit : QString::number(n)) name += QChar(0xFF10 + digit.digitValue());
        EXPECT_EQ(sheet.contains(name), n >= 13 && n <= 20) << n << sheet.toStdString();
    }
    EXPECT_EQ(test::pageCharacters(words, 2), QString());
    EXPECT_TRUE(messages->isEmpty()) << messages->join('|').toStdString();
}

TEST_F(PrintSetup, TheLabelSheetPreviewShowsOneSheetForEachTwelveRecords)
{
    recordCount = 30;
    start();
    QTest::mouseClick(
        shell->mainFrame()->findChild<CLauncherButton*>(QStringLiteral("cmdAddressSide")),
        Qt::LeftButton);
    CHeadFrame* frame = shell->GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    CHeadDoc* doc = shell->GetHeadDoc();
    doc->paperId = 10000;
    doc->labelSheet.maker = "m";
    doc->labelSheet.product = "p";
    doc->labelSheet.Col = 3;
    doc->labelSheet.Row = 4;
    doc->labelSheet.PaperSize = QSize(2100, 2970);
    // Without an addressee field (a free text only: an empty layout offers no preview) the
    // sheet is one page of the same label.
    doc->CreatePostTextObject()->SetText(sjis(QStringLiteral("案内")));
    Q_EMIT frame->view()->commandsChanged();
    frame->findChild<QAction*>(QStringLiteral("mnu57609"))->trigger();
    ASSERT_NE(frame->preview(), nullptr);
    EXPECT_EQ(frame->preview()->pageCount(), 1);
    frame->OnEndPrintPreview();
    shell->GetHeadView()->AddDefaultFrames({17});
    frame->findChild<QAction*>(QStringLiteral("mnu57609"))->trigger();
    ASSERT_NE(frame->preview(), nullptr);
    EXPECT_EQ(frame->preview()->pageCount(), 3);
    frame->OnEndPrintPreview();
}

TEST(PrinterContext, MadeForThePrinterTheDataName)
{
    EXPECT_EQ(CreatePrinterContext({}), nullptr);
    EXPECT_EQ(CreatePrinterContext({QStringLiteral("no such printer"), {}, false}), nullptr);
    const auto pdf = CreatePrinterContext({platform::printer::kPdfPrinterName, {}, false});
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(pdf->dpiX(), 600);
    EXPECT_EQ(pdf->dpiY(), 600);
    EXPECT_TRUE(pdf->isPrinting());
}

// The printable part of a printer's page: its unprintable left and top margins, then the
// printable size in whole millimetres; none for the PDF printer or one that is not installed.
TEST(PrinterContext, ThePrintableAreaIsThePageLessTheMarginsInWholeMillimetres)
{
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                         QMarginsF(4.2, 5.5, 6.0, 7.0), QPageLayout::Millimeter);
    EXPECT_EQ(PrinterDefaults::printableArea(a4), QRect(42, 55, 1990, 2840));
    EXPECT_EQ(PrinterDefaults::printableAreaOf({platform::printer::kPdfPrinterName, {}, false}),
              QRect());
    EXPECT_EQ(PrinterDefaults::printableAreaOf({QStringLiteral("no such printer"), {}, false}),
              QRect());
    EXPECT_EQ(PrinterDefaults::printableAreaOf({}), QRect());
}

TEST(GrayPalette, EachColourIsItsWeightedGrey)
{
    const struct
    {
        QRgb colour;
        int grey;
    } cases[] = {
        {qRgb(255, 255, 255), 254}, {qRgb(255, 0, 0), 76}, {qRgb(0, 255, 0), 150},
        {qRgb(0, 0, 255), 28},      {qRgb(0, 0, 0), 0},    {qRgb(102, 153, 204), 142},
    };
    for (const auto& c : cases) EXPECT_EQ(GrayOf(c.colour), qRgb(c.grey, c.grey, c.grey));
    EXPECT_EQ(qAlpha(GrayOf(qRgba(255, 0, 0, 128))), 128);

    // Only a device of one colour changes what it draws.
    DrawContext colour(600, 600, DeviceKind::Printer);
    EXPECT_EQ(colour.deviceColour(QColor(255, 0, 0)), QColor(255, 0, 0));
    DrawContext grey(600, 600, DeviceKind::Printer);
    grey.setGray(true);
    EXPECT_EQ(grey.deviceColour(QColor(255, 0, 0)), QColor(76, 76, 76));
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(0, 0, 255));
    picture.setPixel(1, 0, qRgb(255, 255, 255));
    const QImage drawn = grey.deviceImage(picture);
    EXPECT_EQ(drawn.pixel(0, 0), qRgb(28, 28, 28));
    EXPECT_EQ(drawn.pixel(1, 0), qRgb(254, 254, 254));
    EXPECT_EQ(colour.deviceImage(picture), picture);
}

TEST(PictureCopies, ThePrinterMakesTheCopiesOrEachCopyIsAPage)
{
    const struct
    {
        bool deviceMakesCopies;
        int copies;
        geometry::PictureCopies run;
    } cases[] = {
        {true, 3, {1, 3}},  {false, 3, {3, 1}}, {true, 1, {1, 1}},
        {false, 1, {1, 1}}, {false, 0, {1, 1}}, {true, -2, {1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(geometry::PlanPictureCopies(c.deviceMakesCopies, c.copies), c.run)
            << c.deviceMakesCopies << ' ' << c.copies;
}
