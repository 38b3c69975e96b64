// The printed sheets of record cards and the golf score sheet, read back from real PDFs.
#include <QCheckBox>
#include <QTimer>

#include "common/cards/basCard.h"
#include "common/cards/frmPrint.h"
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "organizer/records/frmGolfScore.h"
#include "organizer/records/tests/KirokuFixture.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"

namespace organizer::recordstest {
namespace {

// PDF positions are in points, 72 to the inch of 25.4 mm: 144 points give 50.8 mm.
double mm(double points) { return points * 25.4 / 72.0; }

// Adds one step to the records fixture: from a print owner, either the records window or the golf
// score sheet, to the words of the finished PDF with their positions.
class Sheets : public Records
{
protected:
    // Prints through the print dialog as its 印刷開始 button does; the PDF read back.
    pdftext::Document print(cc::PrintOwner* owner, uint8_t orientation, bool passwords = false,
                            bool* landscape = nullptr)
    {
        const QString pdf =
            platform::testing::makeTempFolder(QStringLiteral("sheet")) + QStringLiteral("card.pdf");
        auto& printer = platform::printer::systemPrinter();
        // The system printer and PrnTarget are shared by the whole process, so output file, paper
        // and target are set again before each print and nothing carries over from an earlier one.
        printer.setOutputPdf(pdf);
        printer.setPaperSize(platform::printer::kPaperA4);
        common::PrnTarget = nullptr;
        cc::frmPrint dialog;
        // In these tests 1 comes out as landscape and 0 as portrait.
        dialog.ProPrintMukiFlg(orientation);
        dialog.ProPassWordPrint(passwords);
        if (auto* tick = dialog.findChild<QCheckBox*>(QStringLiteral("chkPassWord")))
            tick->setChecked(passwords);
        dialog.SubSetForm(owner);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_0")),
                          Qt::LeftButton);
        // Without a page the caller's value stays as it was. Callers therefore start it at the
        // opposite of what they expect, so that a print without pages cannot pass for the right
        // orientation.
        if (landscape && !printer.lastDocument().pages.empty())
            *landscape = printer.lastDocument().pages[0].landscape;
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_2")),
                          Qt::LeftButton);
        // The printing window is reached through a static Instance, so it is unloaded here rather
        // than left over for the next print.
        common::frmPrCancel::Unload();
        return pdftext::read(pdf);
    }
};

TEST_F(Sheets, TheGolfSheetHoldsItsScoreTableBesideTheFields)
{
    type(QStringLiteral("cboPersonNm"), QStringLiteral("太郎"));
    type(QStringLiteral("txtDataNum_0"), QStringLiteral("45"));
    // The score sheet is opened before the card is first saved. What is typed there is held for
    // the card and stored with it by the later click on imgToolIcon_1.
    click(QStringLiteral("imgSubToolIcon_1"));
    ASSERT_TRUE(win->golfScore());
    auto* players =
        win->golfScore()->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdPlayer"));
    // Columns count from 0, so column 3 is member 4. The 12 typed into grdTotal below is taken
    // from that member's untouched score of 0, which gives the -12 looked for on the page.
    typeCell(players, 1, 3, QStringLiteral("Hanako"));
    typeCell(win->golfScore()->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdTotal")),
             1, 7, QStringLiteral("12"));
    win->golfScore()->close();
    // Lets the events posted by the closing sheet run before the card is saved.
    QTest::qWait(0);
    click(QStringLiteral("imgToolIcon_1"));
    // Shows card 1 again after the save; the sequence number checked next proves that the card was
    // really stored and is the one about to be printed.
    cc::basCard::SubCardDisp(1);
    ASSERT_EQ(cc::cardState().RecSeqCd, 1);

    bool landscape = false;
    const pdftext::Document sheet = print(win, 1, false, &landscape);
    ASSERT_TRUE(sheet.ok) << sheet.error.toStdString();
    EXPECT_TRUE(landscape);
    const pdftext::Word* hole = sheet.find(QStringLiteral("HOLE"));
    ASSERT_TRUE(hole);
    // Limits in millimetres, with y growing down the page. HOLE heads the table to the right of
    // the fields, and NET lies near its foot, still within the 210 mm height of a landscape A4
    // sheet.
    EXPECT_GE(mm(hole->xMin), 125.0);
    EXPECT_LE(mm(hole->xMax), 136.0);
    EXPECT_GE(mm(hole->yMin), 85.0);
    EXPECT_LE(mm(hole->yMax), 93.0);
    const pdftext::Word* net = sheet.find(QStringLiteral("NET"));
    ASSERT_TRUE(net);
    EXPECT_GE(mm(net->yMin), 181.0);
    EXPECT_LE(mm(net->yMax), 185.5);
    // Member 4's name over its column (242-270 mm) and the net score of 0 - 12.
    const pdftext::Word* name = sheet.find(QStringLiteral("Hanako"));
    ASSERT_TRUE(name);
    EXPECT_GE(mm(name->xMin), 242.0);
    EXPECT_LE(mm(name->xMax), 270.0);
    EXPECT_TRUE(sheet.find(QStringLiteral("-12")));
    // A price of 0 prints neither an amount nor its unit.
    EXPECT_TRUE(sheet.find(QStringLiteral("<費用>")));
    // The label <費用> still prints, so a missing 円 means that the amount was left out and not that
    // the whole field was lost.
    EXPECT_FALSE(sheet.find(QStringLiteral("円")));
    EXPECT_TRUE(sheet.find(QStringLiteral("太郎")));
}

TEST_F(Sheets, AHomePagePasswordPrintsOnlyWhenAskedFor)
{
    showKind(405);
    type(QStringLiteral("txtData_0"), QStringLiteral("旅の宿"));
    type(QStringLiteral("cboData_1"), QStringLiteral("s3cret"));
    click(QStringLiteral("imgToolIcon_1"));
    cc::basCard::SubCardDisp(1);
    // The window's print command offers the tick, unticked.
    click(QStringLiteral("imgToolIcon_4"));
    // The dialog opened by the window's own command is used, not one made by print(), because
    // print() sets the tick itself and would hide the state the user first meets.
    auto* dialog =
        qobject_cast<cc::frmPrint*>(cc::cardForms().Dialogs.Item(QStringLiteral("frmPrint")));
    ASSERT_TRUE(dialog);
    auto* tick = dialog->findChild<QCheckBox*>(QStringLiteral("chkPassWord"));
    ASSERT_TRUE(tick);
    EXPECT_FALSE(tick->isHidden());
    EXPECT_EQ(tick->text(), QStringLiteral("暗証番号・パスワードを印刷する"));
    EXPECT_FALSE(tick->isChecked());
    // Prints through the dialog that is already open, so the two runs differ in nothing but the
    // tick. Each run sets the printer up again and gets its own output path.
    auto printed = [dialog] {
        const QString pdf =
            platform::testing::makeTempFolder(QStringLiteral("sheet")) + QStringLiteral("hp.pdf");
        auto& printer = platform::printer::systemPrinter();
        printer.setOutputPdf(pdf);
        printer.setPaperSize(platform::printer::kPaperA4);
        common::PrnTarget = nullptr;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")),
                          Qt::LeftButton);
        common::frmPrCancel::Unload();
        return pdftext::read(pdf);
    };
    const pdftext::Document masked = printed();
    ASSERT_TRUE(masked.ok) << masked.error.toStdString();
    // Both checks are needed: the stars show that the field was printed, and the second check that
    // the plain password is not there beside them.
    EXPECT_TRUE(masked.find(QStringLiteral("****")));
    EXPECT_FALSE(masked.find(QStringLiteral("s3cret")));
    // The dialog is still open after the first print, so the changed tick takes effect without
    // opening it again.
    tick->setChecked(true);
    const pdftext::Document shown = printed();
    EXPECT_TRUE(shown.find(QStringLiteral("s3cret")));
    dialog->close();
}

TEST_F(Sheets, AnAddedListPrintsItsDateAsTheCardShowsIt)
{
    // 407 is the first added list. If the box has no tab for it, showKind adds one named 追加1.
    showKind(407);
    type(QStringLiteral("txtData_0"), QStringLiteral("記念日"));
    // 平成 1 is 1989, so 平成 15 is 2003. The page must keep the era and year as entered and not turn
    // them into the Western date checked for below.
    era(QStringLiteral("平成"));
    type(QStringLiteral("txtNen_0"), QStringLiteral("15"));
    type(QStringLiteral("txtTuki_0"), QStringLiteral("4"));
    type(QStringLiteral("txtHi_0"), QStringLiteral("1"));
    type(QStringLiteral("txtData_1"), QStringLiteral("date-less"));
    click(QStringLiteral("imgToolIcon_1"));
    cc::basCard::SubCardDisp(1);
    const pdftext::Document sheet = print(win, 1);
    ASSERT_TRUE(sheet.ok) << sheet.error.toStdString();
    EXPECT_TRUE(sheet.find(QStringLiteral("平成15年")));
    EXPECT_FALSE(sheet.find(QStringLiteral("2003年4月1日")));
}

TEST_F(Sheets, TheGradesSheetPrintsItsTable)
{
    showKind(404);
    type(QStringLiteral("cboPersonNm"), QStringLiteral("花子"));
    auto* grid = get<platform::flexgrid::FlexGrid>(QStringLiteral("grdSeiseki"));
    typeCell(grid, 1, 0, QStringLiteral("Math"));
    // A whole mark is typed without decimals on purpose: 60 must come out as 60.0, while 65.5
    // stays as it is.
    typeCell(grid, 1, 2, QStringLiteral("60"));
    typeCell(grid, 1, 3, QStringLiteral("65.5"));
    click(QStringLiteral("imgToolIcon_1"));
    cc::basCard::SubCardDisp(1);
    const pdftext::Document sheet = print(win, 1);
    ASSERT_TRUE(sheet.ok) << sheet.error.toStdString();
    const pdftext::Word* head = sheet.find(QStringLiteral("科目"));
    ASSERT_TRUE(head);
    // A landscape A4 page is 297 mm wide, so a left edge of 165 mm or more puts the table in the
    // right half.
    EXPECT_GE(mm(head->xMin), 165.0);
    EXPECT_GE(mm(head->yMin), 89.0);
    EXPECT_LE(mm(head->yMax), 93.5);
    EXPECT_TRUE(sheet.find(QStringLiteral("60.0")));
    EXPECT_TRUE(sheet.find(QStringLiteral("65.5")));
    EXPECT_TRUE(sheet.find(QStringLiteral("Math")));
}

TEST_F(Sheets, TheScoreSheetPagePrintsTheMemoInLinesOf36Bytes)
{
    type(QStringLiteral("cboPersonNm"), QStringLiteral("太郎"));
    // The memo goes straight into the shared card state, before the save that stores it. Its 36 +
    // 36 + 28 = 100 letters hold no line break, so the breaks on the page come from the printing
    // alone.
    cc::cardState().MemoText = QString(36, QLatin1Char('A')) + QString(36, QLatin1Char('B')) +
                               QString(28, QLatin1Char('C'));
    click(QStringLiteral("imgToolIcon_1"));
    cc::basCard::SubCardDisp(1);
    click(QStringLiteral("imgSubToolIcon_1"));
    records::frmGolfScore* sheet = win->golfScore();
    ASSERT_TRUE(sheet);
    // Starts as true, so the portrait page has to change it.
    bool landscape = true;
    const pdftext::Document page = print(sheet, 0, false, &landscape);
    ASSERT_TRUE(page.ok) << page.error.toStdString();
    EXPECT_FALSE(landscape);
    // Each line is paired with the height of its middle; the lines are 4 mm apart.
    const std::pair<QString, double> lines[] = {{QString(36, QLatin1Char('A')), 87.5},
                                                {QString(36, QLatin1Char('B')), 91.5},
                                                {QString(28, QLatin1Char('C')), 95.5}};
    for (const auto& line : lines) {
        const pdftext::Word* w = page.find(line.first);
        ASSERT_TRUE(w) << line.first.toStdString();
        // The tolerance of 1 mm is below half the line step, so text in a neighbouring row fails.
        EXPECT_NEAR(mm((w->yMin + w->yMax) / 2), line.second, 1.0);
        EXPECT_NEAR(mm(w->xMin), 48.0, 1.0);
    }
    EXPECT_TRUE(page.find(QStringLiteral("【ゴルフ】")));
    // Here a price of 0 is printed with its unit, unlike on the records window's sheet, which
    // leaves it out.
    EXPECT_TRUE(page.find(QStringLiteral("0円")));
    EXPECT_TRUE(page.find(QStringLiteral("NET")));
}

TEST_F(Sheets, TheScoreSheetPagePrintsTheCompanionsLineByLine)
{
    type(QStringLiteral("cboPersonNm"), QStringLiteral("太郎"));
    // An empty line between two names, then a name of 26 bytes.
    type(QStringLiteral("txtDataB_0"),
         QStringLiteral("Tanaka\n\nSuzuki\nABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    click(QStringLiteral("imgToolIcon_1"));
    cc::basCard::SubCardDisp(1);
    click(QStringLiteral("imgSubToolIcon_1"));
    records::frmGolfScore* sheet = win->golfScore();
    ASSERT_TRUE(sheet);
    const pdftext::Document page = print(sheet, 0);
    ASSERT_TRUE(page.ok) << page.error.toStdString();
    // Rows are 5 mm apart. The empty line keeps its row at 82.5, so Suzuki stands at 87.5 and not
    // directly under Tanaka. The 26 letters break after 22 bytes, and the remaining 4 take the
    // next row.
    const std::pair<QString, double> lines[] = {{QStringLiteral("Tanaka"), 77.5},
                                                {QStringLiteral("Suzuki"), 87.5},
                                                {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"), 92.5},
                                                {QStringLiteral("WXYZ"), 97.5}};
    for (const auto& line : lines) {
        const pdftext::Word* w = page.find(line.first);
        ASSERT_TRUE(w) << line.first.toStdString();
        EXPECT_NEAR(mm((w->yMin + w->yMax) / 2), line.second, 1.0) << line.first.toStdString();
        EXPECT_NEAR(mm(w->xMin), 136.0, 1.0) << line.first.toStdString();
    }
}

// The score sheet's page is the stored card: yards edited on the sheet but not saved yet are
// kept for the card, and the page shows the yards stored.
TEST_F(Sheets, TheScoreSheetPagePrintsTheStoredRowsNotTheUnsavedEdits)
{
    type(QStringLiteral("cboPersonNm"), QStringLiteral("太郎"));
    // Opens the sheet, types the yards into one cell and closes it again. It does not save the
    // card, so the caller decides whether the value gets stored.
    auto yards = [this](const QString& value) {
        click(QStringLiteral("imgSubToolIcon_1"));
        records::frmGolfScore* sheet = win->golfScore();
        EXPECT_TRUE(sheet);
        if (!sheet) return;
        typeCell(sheet->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdScore")), 1, 1,
                 value);
        sheet->close();
        QTest::qWait(0);
    };
    // Typed before the save, so 123 is stored with the card; the 987 typed after the save stays an
    // unsaved edit.
    yards(QStringLiteral("123"));
    click(QStringLiteral("imgToolIcon_1"));
    cc::basCard::SubCardDisp(1);
    ASSERT_EQ(cc::cardState().RecSeqCd, 1);
    yards(QStringLiteral("987"));
    // Closing the sheet has put the edit into the working copy in memory. This proves that 987 was
    // really taken, so its absence from the page means something.
    EXPECT_EQ(seiri().GolfScoreWork[1].Score[1], 987);
    // Opened again, the sheet shows the unsaved 987, and it is this sheet that is printed.
    click(QStringLiteral("imgSubToolIcon_1"));
    records::frmGolfScore* sheet = win->golfScore();
    ASSERT_TRUE(sheet);
    const pdftext::Document page = print(sheet, 0);
    ASSERT_TRUE(page.ok) << page.error.toStdString();
    EXPECT_TRUE(page.find(QStringLiteral("123")));
    EXPECT_FALSE(page.find(QStringLiteral("987")));
    // The edits stay on the sheet for the card to save.
    EXPECT_EQ(sheet->findChild<platform::flexgrid::FlexGrid*>(QStringLiteral("grdScore"))
                  ->TextMatrix(1, 1),
              QStringLiteral(" 987"));
}

// The hourglass stands while the score sheet's page is made and is gone when it is done.
TEST_F(Sheets, TheScoreSheetPageIsMadeUnderTheHourglass)
{
    type(QStringLiteral("cboPersonNm"), QStringLiteral("太郎"));
    click(QStringLiteral("imgToolIcon_1"));
    cc::basCard::SubCardDisp(1);
    click(QStringLiteral("imgSubToolIcon_1"));
    records::frmGolfScore* sheet = win->golfScore();
    ASSERT_TRUE(sheet);
    bool hourglass = false;
    QTimer watch;
    // The result is only ever switched on, so one sighting of the wait cursor is enough however
    // many ticks follow without it.
    QObject::connect(&watch, &QTimer::timeout, [&hourglass] {
        const QCursor* cursor = QApplication::overrideCursor();
        hourglass = hourglass || (cursor && cursor->shape() == Qt::WaitCursor);
    });
    // print() does not return until the page is done. A timer of 0 ms fires whenever events are
    // handled in the meantime, which is how the cursor can be seen from inside the print.
    watch.start(0);
    const pdftext::Document page = print(sheet, 0);
    watch.stop();
    ASSERT_TRUE(page.ok) << page.error.toStdString();
    EXPECT_TRUE(hourglass);
    // Override cursors stack in Qt, so a null pointer here means that every one set was also taken
    // back.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A cancel in the printing window while the page is made gives no page: the preview is not
// shown and the print dialog stays for another try.
TEST_F(Sheets, ACancelledScoreSheetPageShowsNoPreview)
{
    type(QStringLiteral("cboPersonNm"), QStringLiteral("太郎"));
    click(QStringLiteral("imgToolIcon_1"));
    cc::basCard::SubCardDisp(1);
    click(QStringLiteral("imgSubToolIcon_1"));
    records::frmGolfScore* sheet = win->golfScore();
    ASSERT_TRUE(sheet);
    common::PrnTarget = nullptr;
    // The dialog is made here because print() presses another button and has closed its work
    // before a test could look at the dialog.
    cc::frmPrint dialog;
    dialog.ProPrintMukiFlg(0);
    dialog.SubSetForm(sheet);
    dialog.show();
    // Queued before the click, since the click does not return until the page has been made or
    // given up. The cancel therefore arrives when events are handled during the work.
    QTimer::singleShot(0, [] { common::frmPrCancel::Instance()->setProFlgCancel(-1); });
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_3")), Qt::LeftButton);
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("frmPreViewMain")), nullptr);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    common::frmPrCancel::Unload();
}

// The card block of the score sheet's page: the price with a comma every three digits, a memo
// of more than 13 lines of 36 bytes stopped after the 13th, and a name longer than 14 bytes in
// the smaller type (10 points for 12).
TEST_F(Sheets, TheScoreSheetPageFitsPriceMemoAndNameToTheirPlaces)
{
    QString memo;
    // Fourteen full lines from A to N: M fills the 13th, the last that may print, and N the 14th,
    // which must be missing.
    for (int line = 0; line < 14; ++line) memo += QString(36, QChar(u'A' + line));
    // 14 and 15 bytes, the two sides of the limit for the larger type.
    const QString names[] = {QStringLiteral("ABCDEFGHIJKLMN"), QStringLiteral("ABCDEFGHIJKLMNO")};
    for (const QString& name : names) {
        type(QStringLiteral("cboPersonNm"), name);
        type(QStringLiteral("txtKingaku_0"), QStringLiteral("1234567"));
        // Set anew for each card, so both are saved with the same memo and price and differ in the
        // name. They become cards 1 and 2.
        cc::cardState().MemoText = memo;
        click(QStringLiteral("imgToolIcon_1"));
    }
    double perChar[2] = {0, 0};
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        cc::basCard::SubCardDisp(int16_t(n + 1));
        click(QStringLiteral("imgSubToolIcon_1"));
        records::frmGolfScore* sheet = win->golfScore();
        ASSERT_TRUE(sheet);
        const pdftext::Document page = print(sheet, 0);
        ASSERT_TRUE(page.ok) << page.error.toStdString();
        EXPECT_TRUE(page.find(QStringLiteral("1,234,567円")));
        const pdftext::Word* thirteenth = page.find(QString(36, QLatin1Char('M')));
        ASSERT_TRUE(thirteenth);
        // The 13th line is 12 steps of 4 mm below the first: 87.5 + 48 = 135.5 mm.
        EXPECT_NEAR(mm((thirteenth->yMin + thirteenth->yMax) / 2), 87.5 + 4 * 12, 1.0);
        EXPECT_FALSE(page.find(QString(36, QLatin1Char('N'))));
        const pdftext::Word* person = page.find(names[n]);
        ASSERT_TRUE(person);
        // The names differ in length, so their widths are compared per letter.
        perChar[n] = (person->xMax - person->xMin) / double(names[n].size());
        // Closed before the next card is shown, so that the next click opens the sheet for that
        // card.
        sheet->close();
        QTest::qWait(0);
    }
    // 10 / 12 is about 0.83. The tolerance allows roughly 0.79 to 0.87 for letters of unequal
    // width, while two names in the same type would come out near 1 and fail.
    EXPECT_NEAR(perChar[1] / perChar[0], 10.0 / 12.0, 0.04);
}

}  // namespace
}  // namespace organizer::recordstest
