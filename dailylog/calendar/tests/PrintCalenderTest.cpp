// The printed month, read back from a real PDF.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

using test::NikkaTest;

// Converts PDF points, 72 to the inch, into millimetres, so 72 points give 25.4. The word
// positions read back from the PDF go through it before they are compared with the page layout.
double mm(double points) { return points * 25.4 / 72.0; }

// Each test sets up a month in the calendar window, opens the print dialog over it and presses its
// buttons as a user would. Most then read the printed PDF back, either as words with positions or
// as a rendered image. The calendar window, the output path and the printer settings are renewed
// for each test.
class PrintCalenderTest : public NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        // Must come before the windows are created, because Create is given nothing but their
        // names.
        SubRegisterProgramWindows();
        cal = qobject_cast<frmCalender*>(
            common::WindowRegistry::Create(QStringLiteral("frmCalender"), nullptr));
        cal->show();
        pdf = platform::testing::makeTempFolder(QStringLiteral("month")) +
              QStringLiteral("month.pdf");
        auto& printer = platform::printer::systemPrinter();
        // The printer object is shared, so these settings hold for whatever the dialog prints
        // later. The tests read back the same path.
        printer.setOutputPdf(pdf);
        printer.setPaperSize(platform::printer::kPaperA4);
        // PrnTarget is shared by the whole program, so it is cleared to start each test without a
        // target.
        common::PrnTarget = nullptr;
    }
    void TearDown() override
    {
        // The calendar goes before the base fixture is torn down, while what that fixture set up
        // is still there.
        cal->close();
        delete cal;
        NikkaTest::TearDown();
    }
    // The dialog prints the month the calendar is showing, so the tests call SubShowMonth before
    // this.
    QWidget* openDialog()
    {
        return common::WindowRegistry::Create(QStringLiteral("frmPrintCalender"), nullptr);
    }
    frmCalender* cal = nullptr;
    QString pdf;
};

TEST_F(PrintCalenderTest, ThePortraitMonthPrintsTheDaysMemosWhereTheCellsAre)
{
    // A red weather picture in slot 1 of 3 June.
    QDir().mkpath(dataFolder() + "CalBmp");
    QImage red(19, 19, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dataFolder() + "CalBmp/TENKI01.BMP", "BMP"));
    // The picture file is written only now, after the calendar was created, so the pictures have
    // to be loaded again.
    cal->SubSealReload();
    // The row goes in before SubShowMonth. The third value picks the picture; rows without one
    // have 0 there. The memo has eleven characters so that the month cell has to cut it.
    exec(dataFolder() + "Calender.mdb",
         "INSERT INTO カレンダー VALUES (20240603, 1, 1, 0, '12345678901')");
    cal->SubShowMonth(2024, 6);
    QWidget* dlg = openDialog();
    ASSERT_TRUE(dlg);
    dlg->show();
    dlg->findChild<QPushButton*>("cmdPR_0")->click();
    common::frmPrCancel::Unload();
    // Only the start of the prompt is compared. With no message at all, value(0) gives an empty
    // string and the check fails without reading past the list.
    EXPECT_TRUE(shownMessages.value(0).startsWith(
        QStringLiteral("プリンターの準備はよろしいですか?\r\r(印刷の向き 縦")));
    const auto doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    // The month page, then the memo list on the next page.
    ASSERT_EQ(doc.pages.size(), 2u);
    // The cell holds only the first eight bytes of the memo, so the full text may appear on the
    // second page alone.
    EXPECT_FALSE(doc.find(QStringLiteral("12345678901"), 0));
    EXPECT_TRUE(doc.find(QStringLiteral("12345678901"), 1));
    const auto* memo = doc.find(QStringLiteral("12345678"), 0);
    ASSERT_TRUE(memo);
    // 3 June 2024 is the Monday of the second week: its cell starts at 35, 80 mm.
    EXPECT_NEAR(mm(memo->xMin), 35 + 8 + 1, 1.0);
    EXPECT_GE(mm(memo->yMin), 80.0);
    EXPECT_LE(mm(memo->yMax), 90.5);
    // The page drawn at 10 dots a millimetre: the picture is 5 x 5 mm at 18, 22 mm in the cell.
    const QString png = QFileInfo(pdf).absolutePath() + QStringLiteral("/page");
    // 254 dots an inch is exactly 10 a millimetre. The -singlefile option keeps a page number out
    // of the file name, so the result is page.png. If the tool cannot run, the image stays null
    // and the assertion below stops the test.
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                       QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    QRect box;
    // The scan covers just the cell of 3 June, 35 to 60 mm across and 80 to 110 mm down, so red
    // elsewhere on the page cannot count. Each red dot widens the box, which ends as the bounds of
    // the picture.
    for (int y = 800; y < 1100; ++y)
        for (int x = 350; x < 600; ++x) {
            const QColor c = page.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) box |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(box.isEmpty());
    // The left edge is expected at dot 530, which is 53 mm; the tolerance of 0.3 mm is three dots.
    EXPECT_NEAR(box.left() / 10.0, 35 + 18, 0.3);
    EXPECT_NEAR(box.top() / 10.0, 80 + 22, 0.3);
    EXPECT_NEAR(box.width() / 10.0, 5, 0.3);
    EXPECT_NEAR(box.height() / 10.0, 5, 0.3);
    const auto* title = doc.find(QStringLiteral("カレンダー"));
    ASSERT_TRUE(title);
    EXPECT_NEAR(mm(title->yMax), 50 - 18, 2.5);
    dlg->close();
}

TEST_F(PrintCalenderTest, TheGridIsDrawnWithLinesAsWideAsTwentyTwips)
{
    cal->SubShowMonth(2024, 6);
    QWidget* dlg = openDialog();
    ASSERT_TRUE(dlg);
    dlg->show();
    // Both page choices start checked, so this click switches the memo list off.
    dlg->findChild<QCheckBox*>("Chk0_1")->click();  // the month page alone
    dlg->findChild<QPushButton*>("cmdPR_0")->click();
    common::frmPrCancel::Unload();
    dlg->close();
    // At 10 dots a millimetre a line of 20 twips (0.35 mm) is three or four dots thick.
    const QString png = QFileInfo(pdf).absolutePath() + QStringLiteral("/grid");
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                       QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    // Down through the grid's third column (left edge 10 mm, cells 25 mm wide): the line
    // between the first and the second week lies at 80 mm.
    const int x = 10 * 10 + 25 * 10 * 2 + 125;
    int dark = 0;
    // Looks 2 mm to either side of the expected line and counts the dark dots. 20 twips are
    // 20/1440 inch, about 3.5 dots, and the upper limit of five leaves room for blurred edges.
    for (int y = 780; y < 820; ++y)
        if (page.pixelColor(x, y).lightness() < 128) ++dark;
    EXPECT_GE(dark, 3);
    EXPECT_LE(dark, 5);
}

TEST_F(PrintCalenderTest, TheMemoListAloneCutsLongMemosIntoPiecesUnderTheDaysHeading)
{
    // A different letter for each run of 100 bytes shows where the cuts fall: a cut in the wrong
    // place would mix letters and the pieces would not be found.
    const QString text =
        QString(100, QChar('a')) + QString(100, QChar('b')) + QString(50, QChar('c'));
    exec(dataFolder() + "Calender.mdb",
         QStringLiteral("INSERT INTO カレンダー VALUES (20240603, 2, 0, 0, '%1')").arg(text));
    cal->SubShowMonth(2024, 6);
    QWidget* dlg = openDialog();
    dlg->show();
    // Switches the month page off, which is why the document has a single page.
    dlg->findChild<QCheckBox*>("Chk0_0")->click();
    dlg->findChild<QCheckBox*>("Chk_1")->click();
    dlg->findChild<QPushButton*>("cmdPR_0")->click();
    common::frmPrCancel::Unload();
    const auto doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    const auto* heading = doc.find(QStringLiteral("3日"));
    ASSERT_TRUE(heading);
    const pdftext::Word* pieces[] = {doc.find(QString(100, QChar('a'))),
                                     doc.find(QString(100, QChar('b'))),
                                     doc.find(QString(50, QChar('c')))};
    // Each piece is measured from the line above it, starting at the heading, so small deviations
    // do not add up down the list.
    double previous = heading->yMin;
    for (const auto* piece : pieces) {
        ASSERT_TRUE(piece);
        EXPECT_NEAR(mm(piece->yMin - previous), 4.0, 0.6);
        previous = piece->yMin;
    }
    EXPECT_TRUE(doc.find(QStringLiteral("1"), 0));  // the page number
    dlg->close();
}

// The memo box breaks lines with LF alone: the month cell and the memo list run them together.
TEST_F(PrintCalenderTest, AMemoOfSeveralLinesPrintsRunTogether)
{
    // Both kinds of line break stand exactly where the pieces should end. If a break still counted
    // as text when the memo is cut, the later pieces would shift and not be found whole.
    const QString text = QString(100, QChar('a')) + QStringLiteral("\n") +
                         QString(100, QChar('b')) + QStringLiteral("\r\n") +
                         QString(50, QChar('c'));
    exec(dataFolder() + "Calender.mdb",
         "INSERT INTO カレンダー VALUES (20240603, 1, 0, 0, '1234\n5678\n9')");
    exec(dataFolder() + "Calender.mdb",
         QStringLiteral("INSERT INTO カレンダー VALUES (20240603, 2, 0, 0, '%1')").arg(text));
    cal->SubShowMonth(2024, 6);
    QWidget* dlg = openDialog();
    dlg->show();
    dlg->findChild<QPushButton*>("cmdPR_0")->click();
    common::frmPrCancel::Unload();
    const auto doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    // The month's cell: the first eight bytes of the lines run together.
    EXPECT_TRUE(doc.find(QStringLiteral("12345678"), 0));
    // The memo list: the whole memo, cut into pieces of 100 bytes as one run of text.
    EXPECT_TRUE(doc.find(QStringLiteral("123456789"), 1));
    for (const QString& piece :
         {QString(100, QChar('a')), QString(100, QChar('b')), QString(50, QChar('c'))})
        EXPECT_TRUE(doc.find(piece, 1)) << piece.left(1).toStdString();
    dlg->close();
}

TEST_F(PrintCalenderTest, NothingChosenPrintsNothing)
{
    cal->SubShowMonth(2024, 6);
    QWidget* dlg = openDialog();
    dlg->show();
    auto* month = dlg->findChild<QCheckBox*>("Chk0_0");
    month->click();
    // Chk_3 can be used only while the month page is chosen.
    EXPECT_FALSE(dlg->findChild<QCheckBox*>("Chk_3")->isEnabled());
    dlg->findChild<QCheckBox*>("Chk0_1")->click();
    dlg->findChild<QPushButton*>("cmdPR_0")->click();
    // The whole list is compared, so the question about the printer being ready must not have been
    // asked either.
    EXPECT_EQ(shownMessages, QStringList{QStringLiteral("印刷するものを選択してください")});
    dlg->close();
}

TEST_F(PrintCalenderTest, EscapeClosesTheDialogAndGivesTheCalendarBack)
{
    cal->SubShowMonth(2024, 6);
    // The dialog may delete itself on closing; the guarded pointer then turns null and does not
    // dangle.
    QPointer<QWidget> dlg = openDialog();
    ASSERT_TRUE(dlg);
    dlg->show();
    ASSERT_FALSE(cal->isEnabled());
    QTest::keyClick(dlg, Qt::Key_Escape);
    // No event loop runs here, so a deferred deletion would stay pending unless it is delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!dlg || !dlg->isVisible());
    EXPECT_TRUE(cal->isEnabled());
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
}

TEST_F(PrintCalenderTest, WhileOpenTheDialogAloneTakesInputAndItsPreviewAndCancelWork)
{
    // Answers Yes to yes/no questions, so that the cancel question is confirmed, and OK to the
    // rest. The remainder by 16 drops the icon flags and keeps the button set: 36 is 4 + 32 and
    // leaves 4, vbYesNo.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages.append(r.prompt);
        return int16_t(r.buttons % 16 == common::basModalShow::vbYesNo
                           ? common::basModalShow::vbYes
                           : common::basModalShow::vbOK);
    });
    exec(dataFolder() + "Calender.mdb",
         "INSERT INTO カレンダー VALUES (20240603, 1, 0, 0, 'preview')");
    cal->SubShowMonth(2024, 6);
    QPointer<QWidget> dlg = openDialog();
    ASSERT_TRUE(dlg);
    // Measured before show, so the dialog has to be centred as soon as it is created.
    const QPoint middle = dlg->frameGeometry().center();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_NEAR(middle.x(), screen.center().x(), 2);
    EXPECT_NEAR(middle.y(), screen.center().y(), 2);
    dlg->show();
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 1);
    EXPECT_FALSE(cal->isEnabled());
    EXPECT_TRUE(dlg->isEnabled());

    // The preview of the month page and the memo list.
    int pages = -1;
    QTimer watch;
    // The click that opens the preview returns only after the preview has closed, so the timer has
    // to find the window from inside, read its page count and close it. Without that the test
    // would hang.
    QObject::connect(&watch, &QTimer::timeout, [&pages] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<common::frmPreViewMain*>(top); p && p->isVisible()) {
                pages = p->vsPrn()->PageCount();
                p->grab().save(platform::testing::artifactFolder() +
                               QStringLiteral("calprint-preview.png"));
                p->close();
            }
    });
    watch.start(10);
    QTest::mouseClick(dlg->findChild<QPushButton*>("cmdPR_3"), Qt::LeftButton);
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(dlg->isVisible());

    // A cancel pressed as soon as the progress window is up: no preview, no file.
    auto pressCancel = [] {
        // Must be queued before the click, which does not return until the job is over. It fires
        // once, when events are next handled, and does nothing if the progress window is not
        // visible then.
        QTimer::singleShot(0, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("frmPrCancel") && top->isVisible())
                    QTest::mouseClick(top->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        });
    };
    // Reset so that the 2 from the first preview cannot pass for a new one; the watch is still
    // running and would record it.
    pages = -1;
    pressCancel();
    QTest::mouseClick(dlg->findChild<QPushButton*>("cmdPR_3"), Qt::LeftButton);
    EXPECT_EQ(pages, -1);
    pressCancel();
    QTest::mouseClick(dlg->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    watch.stop();
    // The folder is new for this test, so a file here could only come from the cancelled print or
    // from a preview.
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(shownMessages.last(), QStringLiteral("印刷をキャンセルします。よろしいですか？"));
    EXPECT_TRUE(dlg->isVisible());

    // This button closes the dialog, after which the calendar takes input again and the modal
    // count is back at 0.
    QTest::mouseClick(dlg->findChild<QPushButton*>("cmdPR_2"), Qt::LeftButton);
    EXPECT_TRUE(cal->isEnabled());
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
}

}  // namespace
}  // namespace dailylog
