/*
 * Prints the family and personal months through the print dialog and checks the result in two
 * ways: words and page counts from the PDF read back, table edges from the lines the printer
 * recorded. Entries are stored in a member's diary first and the diary is closed, then open()
 * shows the view and print() presses the dialog's buttons and returns the parsed PDF. lowestLine()
 * reads the document printed last, so it has to follow print(). The cancel test works the dialog
 * itself, with timers standing in for the person while a print runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "common/cards/frmPrint.h"
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/personal/basCalKojin.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

// 1440 twips make an inch of 25.4 mm, so 567 twips come to about 10 mm.
double twipsToMm(double t) { return t * 25.4 / 1440.0; }

// The family differs from test to test, so each test sets its own; the fixture keeps the shared
// parts: window registration, the database and the clean-up.
class CalPrintTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
        basMDBIoOrb::SubDBOpen(201);
    }
    void TearDown() override
    {
        // Deleting one window may take others with it.
        QList<QPointer<QWidget>> windows;
        // The QPointers go null for windows that died with an earlier one, and deleting null does
        // nothing.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName().startsWith("frmCal")) windows << w;
        for (const QPointer<QWidget>& w : windows) delete w.data();
        basMDBIoOrb::FncDBClose(206);
        basMDBIoOrb::FncDBClose(201);
        NikkaTest::TearDown();
    }
    // Serves both views: the same five properties are set before show, whichever form name is
    // given.
    QWidget* open(const char* form, int year, int month)
    {
        QWidget* w = common::WindowRegistry::Create(QString::fromLatin1(form));
        EXPECT_NE(w, nullptr);
        w->setProperty("ProKazokuNm", QStringLiteral("花子"));
        w->setProperty("ProKazokuCd", 2);
        w->setProperty("ProIconCd", QStringLiteral("0"));
        w->setProperty("ProYear", year);
        w->setProperty("ProMonth", month);
        w->resize(900, 600);
        w->show();
        return w;
    }
    // Prints through the view's tool icon and the print dialog's start button; the PDF read back.
    pdftext::Document print(QWidget* view)
    {
        // The PDF goes into a temporary folder, and A4 is set explicitly because the tests compare
        // positions in millimetres.
        const QString pdf = platform::testing::makeTempFolder(QStringLiteral("calprint")) +
                            QStringLiteral("month.pdf");
        auto& printer = platform::printer::systemPrinter();
        printer.setOutputPdf(pdf);
        printer.setPaperSize(platform::printer::kPaperA4);
        // The print target is shared by the whole program, so it is cleared to start without one
        // from an earlier print.
        common::PrnTarget = nullptr;
        QTest::mouseClick(view->findChild<QWidget*>("imgToolIcon_0"), Qt::LeftButton);
        // The dialog is looked for as a child of the view, and it is there as soon as the icon's
        // click returns.
        auto* dialog = view->findChild<common::cards::frmPrint*>("frmPrint");
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return {};
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")),
                          Qt::LeftButton);
        // The progress window is unloaded before the file is read, so none is left over for the
        // next print.
        common::frmPrCancel::Unload();
        return pdftext::read(pdf);
    }
    // The lowest end of the lines of a page near x (mm), or of every line when x < 0.
    static double lowestLine(int page, double x = -1)
    {
        double low = 0;
        const auto& doc = platform::printer::systemPrinter().lastDocument();
        for (const auto& item : doc.pages[size_t(page)].items) {
            if (item.kind != platform::printer::PageItem::Kind::Line) continue;
            if (x >= 0 && (std::abs(twipsToMm(item.line.x1()) - x) > 0.3 ||
                           std::abs(twipsToMm(item.line.x2()) - x) > 0.3))
                continue;
            low = std::max({low, twipsToMm(item.line.y1()), twipsToMm(item.line.y2())});
        }
        return low;
    }
};

TEST_F(CalPrintTest, SevenMembersPrintTwoGroupsOfTwoHalfMonthPages)
{
    QList<KazokuMember> family;
    for (int i = 1; i <= 7; ++i) family.append({i, QStringLiteral("人%1").arg(i)});
    setFamily(family);
    // FncSaveYotei names no member: the entry goes into the diary opened just before, here member
    // 7's for 2023.
    ASSERT_TRUE(personal::FncOpenMemberDiary(7, 2023));
    ASSERT_TRUE(personal::FncSaveYotei(2023, 2, 20, QStringLiteral("七番目の予定")));
    basMDBIoOrb::FncDBClose(206);
    QWidget* view = open("frmCalFamily", 2023, 2);
    const pdftext::Document doc = print(view);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    // Two groups of members times two halves of the month.
    ASSERT_EQ(doc.pages.size(), 4u);
    // The first number is the half of the month, the second the group, and both halves of a group
    // come before the next group.
    const char* const numbers[] = {"ページ：1-1", "ページ：2-1", "ページ：1-2", "ページ：2-2"};
    for (int p = 0; p < 4; ++p) EXPECT_TRUE(doc.find(QString::fromUtf8(numbers[p]), p)) << p;
    // Member 7 is in the second group and day 20 in the second half, so the entry must stand on
    // the last page, index 3, under 2-2.
    EXPECT_TRUE(doc.find(QStringLiteral("七番目の予定"), 3));
    EXPECT_TRUE(doc.find(QStringLiteral("人7"), 2));
    // A 28-day month: the second half has 13 day rows and its table ends at 225 mm.
    EXPECT_NEAR(lowestLine(1), 225.0, 0.2);
    EXPECT_NEAR(lowestLine(0), 255.0, 0.2);
}

// A member's memo box breaks its lines with LF alone, older memos with CR LF: the family month
// prints either as lines one under the other, never with the break inside a line.
TEST_F(CalPrintTest, TheFamilyMonthBreaksAMembersScheduleAtEitherKindOfLineBreak)
{
    setFamily({{1, QStringLiteral("太郎")}, {2, QStringLiteral("花子")}});
    // Member 1 has the LF break and member 2 the CR LF one, so a single print shows both kinds in
    // neighbouring columns.
    const struct
    {
        int member;
        QString text;
        const char* top;
        const char* under;
    } cases[] = {{1, QStringLiteral("朝会\n夕食"), "朝会", "夕食"},
                 {2, QStringLiteral("歯科\r\n散髪"), "歯科", "散髪"}};
    for (const auto& c : cases) {
        // Each member has a diary of their own, so it is opened, written and closed before the
        // next one's turn.
        ASSERT_TRUE(personal::FncOpenMemberDiary(c.member, 2023));
        ASSERT_TRUE(personal::FncSaveYotei(2023, 2, 20, c.text));
        basMDBIoOrb::FncDBClose(206);
    }
    QWidget* view = open("frmCalFamily", 2023, 2);
    const pdftext::Document doc = print(view);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        const pdftext::Word* top = doc.find(QString::fromUtf8(c.top));
        const pdftext::Word* under = doc.find(QString::fromUtf8(c.under));
        ASSERT_TRUE(top && under);
        EXPECT_EQ(top->page, under->page);
        // The PDF's positions are in points: the two words begin at the same left edge to within
        // one point, which is about 0.35 mm.
        EXPECT_NEAR(under->xMin, top->xMin, 1.0);
        EXPECT_NEAR((under->yMin - top->yMin) * 25.4 / 72.0, 5.0, 0.5);
    }
}

TEST_F(CalPrintTest, APersonalMonthOfTwentyEightDaysEndsItsThirdBlockEarly)
{
    setFamily({{1, QStringLiteral("太郎")}, {2, QStringLiteral("花子")}});
    // This fixture's SetUp does not build the diary list, so the test that shows the personal view
    // does it here, once the family is known.
    basNikkaNikki::SubMakeNikkiList(1);
    ASSERT_TRUE(personal::FncOpenMemberDiary(2, 2023));
    // One schedule entry and one diary entry, on days far apart, so that both kinds are looked for
    // on the printed page.
    ASSERT_TRUE(personal::FncSaveYotei(2023, 2, 21, QStringLiteral("通院")));
    ASSERT_TRUE(personal::FncSaveNikki(2023, 2, 3, QStringLiteral("節分の豆まき")));
    basMDBIoOrb::FncDBClose(206);
    QWidget* view = open("frmCalKojin", 2023, 2);
    const pdftext::Document doc = print(view);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    // Wider than high: the personal month prints in landscape.
    EXPECT_GT(doc.pages[0].width, doc.pages[0].height);
    EXPECT_TRUE(doc.find(QStringLiteral("通院")));
    EXPECT_TRUE(doc.find(QStringLiteral("節分の豆まき")));
    // The x picks out a single border, as the longest line of the page would hide that this block
    // ends 31 mm higher than the others.
    EXPECT_NEAR(lowestLine(0, 273.10), 143.5, 0.2);  // the right border of block 3
    EXPECT_NEAR(lowestLine(0, 13.0), 174.5, 0.2);    // blocks 1 and 2 reach Y11
}

TEST_F(CalPrintTest, ACancelledPrintOrPreviewOfTheFamilyMonthLeavesNothing)
{
    setFamily({{1, QStringLiteral("太郎")}, {2, QStringLiteral("花子")}});
    // Takes the place of the usual message answers so that the question about cancelling gets a
    // yes, while prompts are still recorded. The remainder by 16 drops the icon flags from the
    // button code: 36, a question mark with yes and no, leaves 4, which is vbYesNo.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages.append(r.prompt);
        return int16_t(r.buttons % 16 == common::basModalShow::vbYesNo
                           ? common::basModalShow::vbYes
                           : common::basModalShow::vbOK);
    });
    QWidget* view = open("frmCalFamily", 2023, 2);
    const QString pdf = platform::testing::makeTempFolder(QStringLiteral("calcancel")) +
                        QStringLiteral("month.pdf");
    auto& printer = platform::printer::systemPrinter();
    printer.setOutputPdf(pdf);
    printer.setPaperSize(platform::printer::kPaperA4);
    common::PrnTarget = nullptr;
    QTest::mouseClick(view->findChild<QWidget*>("imgToolIcon_0"), Qt::LeftButton);
    auto* dialog = view->findChild<common::cards::frmPrint*>("frmPrint");
    ASSERT_NE(dialog, nullptr);
    // The person presses the progress window's cancel as soon as it is up.
    auto pressCancel = [] {
        QTimer::singleShot(0, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QLatin1String("frmPrCancel") && top->isVisible())
                    QTest::mouseClick(top->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        });
    };
    bool previewShown = false;
    QTimer watch;
    // Looks for a preview every 10 ms and closes it if one appears, so that a preview shown by
    // mistake is noted and does not hold up the test.
    QObject::connect(&watch, &QTimer::timeout, [&previewShown] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<common::frmPreViewMain*>(top); p && p->isVisible()) {
                previewShown = true;
                p->close();
            }
    });
    watch.start(10);
    pressCancel();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")), Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // The same cancel again, now for the preview started with cmdPR_3.
    pressCancel();
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_3")), Qt::LeftButton);
    watch.stop();
    EXPECT_FALSE(previewShown);
    // One question for the print and one for the preview.
    EXPECT_EQ(shownMessages.count(QStringLiteral("印刷をキャンセルします。よろしいですか？")), 2);
    // Not cancelled, the same dialog prints.
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")), Qt::LeftButton);
    EXPECT_TRUE(QFileInfo::exists(pdf));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    common::frmPrCancel::Unload();
}

}  // namespace
}  // namespace dailylog
