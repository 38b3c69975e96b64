/*
 * Prints small made-up life plans to PDF and reads the files back to check how the sheet splits
 * into pages, how large stickers come out, and what happens when a run is cancelled or its file
 * cannot be written. planOf builds the model, a test may add cells to it, and FncPrintSheet prints
 * it under the settings of a PrintRun. The printer, common::PrnTarget and the message box answerer
 * are state shared by the tests, so each one names its output file, clears the target and has an
 * answerer in place before it prints.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSizeF>
#include <algorithm>

#include "common/print/PrintState.h"
#include "common/ui/basModalShow.h"
#include "lifeplanner/data/LifeTemplates.h"
#include "lifeplanner/plan/LifeSheetPrint.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace lifeplanner {
namespace {

// A plan from 2000 with `persons` persons, the main person born 1970, the others 2010; a
// sticker in 2003 on goal 1 and a loan's later year in 2004.
LifePlanModel planOf(int persons, const QString& pictures)
{
    LifePlanModel model;
    model.PlanStartYear = 2000;
    for (auto& goal : model.GoalCells)
        for (int c = 0; c < kPlanCols; ++c) goal[size_t(c)].Age = int16_t(30 + c);
    for (int p = 0; p < persons; ++p) {
        LifeRowRec row;
        row.SubKojinCd = p + 1;
        row.Zokugara = p == 0 ? QStringLiteral("本人") : QStringLiteral("子");
        row.Nm = QStringLiteral("人%1").arg(p + 1);
        // Column c is the year 2000 + c. The main person is 30 in column 0; the others are -10
        // there and reach 0 in column 10, the year of their birth.
        for (int c = 0; c < kPlanCols; ++c)
            row.Cells[size_t(c)].Age = int16_t(p == 0 ? 30 + c : c - 10);
        // The same row goes in twice because each person takes two rows of the sheet. Person p
        // (from 0) therefore sits at MemberRows 2p and 2p + 1, and the second person's first row
        // is MemberRows[2].
        model.MemberRows.push_back(row);
        model.MemberRows.push_back(row);
    }
    LifeCellRec& sticker = model.GoalCells[0][3];
    sticker.SealCd = 26;
    sticker.SealPoint = 1;
    sticker.SealBmpPath = pictures + LifeTemplates::stickerFileName(26);
    sticker.Kingaku = sticker.LoanKingaku = 250;
    LifeCellRec& loanYear = model.GoalCells[0][4];
    loanYear.SealCd = 1000;
    // SealPoint 0 marks a later year of a loan, 1 the cell where a sticker itself was placed. The
    // size check further down rests on this difference.
    loanYear.SealPoint = 0;
    loanYear.SealBmpPath = pictures + LifeTemplates::stickerFileName(1000);
    loanYear.LoanKingaku = 90;
    return model;
}

// The page count is that of the whole job: eight blocks of ten years times the pages one block
// needs for its persons.
struct PagesCase
{
    const char* name;
    int persons;
    int pages;
};

// Printing to a file ends with a note naming it; nobody is there to read it.
class LifeSheetPrintPages : public ::testing::TestWithParam<PagesCase>
{
protected:
    void SetUp() override
    {
        common::basModalShow::SetMsgBoxAnswerer(
            [](const auto&) { return int16_t(common::basModalShow::vbOK); });
    }
    // TearDown also runs after a failed ASSERT, so the answerer does not stay behind for the next
    // test.
    void TearDown() override { common::basModalShow::SetMsgBoxAnswerer(nullptr); }
};

TEST_P(LifeSheetPrintPages, EightBlocksOfTenYearsAndAPageForEveryEightMorePersons)
{
    const PagesCase& c = GetParam();
    const QString root = platform::testing::makeTempFolder(QStringLiteral("lifeprint"));
    const QString folder = root + QStringLiteral("life/");
    ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(root, folder));
    LifePlanModel model = planOf(c.persons, folder + LifeTemplates::kLifebmp);
    LifeSheetPrint::PrintRun run;
    for (int col = 0; col < kPlanCols; ++col)
        run.yearTexts[size_t(col)] = QStringLiteral("%1年").arg(2000 + col);

    // The number of persons in the name keeps the cases apart in the artifact folder, where
    // QFile::copy would not replace a file that is already there.
    const QString pdf = root + QStringLiteral("sheet-%1.pdf").arg(c.persons);
    platform::printer::systemPrinter().setOutputPdf(pdf);
    platform::printer::systemPrinter().setPaperSize(9);
    platform::printer::systemPrinter().setOrientation(2);
    common::PrnTarget = nullptr;
    ASSERT_TRUE(LifeSheetPrint::FncPrintSheet(model, run));
    EXPECT_EQ(LifeSheetPrint::FncPageCount(c.persons), c.pages);

    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_EQ(int(doc.pages.size()), c.pages);
    EXPECT_GT(doc.pages[0].width, doc.pages[0].height);  // landscape
    // Pages come block by block. With 16 pages a block has 2, so "page:1-2" is expected at index 1
    // and "page:8-1" at index 16 - 2 = 14; find takes the page from 0.
    const int perBlock = c.pages / 8;
    EXPECT_NE(doc.find(QStringLiteral("page:1-1"), 0), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("page:8-1"), c.pages - perBlock), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("page:1-%1").arg(perBlock), perBlock - 1), nullptr);
    // The totals only on the last page of a block; the headings on every page.
    EXPECT_NE(doc.find(QStringLiteral("予算合計"), perBlock - 1), nullptr);
    // With a single page per block, page 0 is also the last one and does carry the totals, so the
    // check for their absence needs at least two.
    if (perBlock > 1) EXPECT_EQ(doc.find(QStringLiteral("予算合計"), 0), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("2003年"), 0), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("250"), 0), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("90"), 0), nullptr);
    QFile::copy(pdf, platform::testing::artifactFolder() + QFileInfo(pdf).fileName());
}

// The counts sit on both sides of each page break. The first page of a block holds five persons
// and every further page eight: 5 fit on one page, 6 and 13 need two, and 14 need three, which
// makes 8 * 3 = 24.
INSTANTIATE_TEST_SUITE_P(LifeSheetPrint, LifeSheetPrintPages,
                         ::testing::Values(PagesCase{"OnePerson", 1, 8},
                                           PagesCase{"FivePersons", 5, 8},
                                           PagesCase{"SixPersons", 6, 16},
                                           PagesCase{"ThirteenPersons", 13, 16},
                                           PagesCase{"FourteenPersons", 14, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

// The placed size of every picture of a page, in millimetres, from the pixels of the picture
// and the resolution it was drawn at.
QList<QSizeF> placedPictures(const QString& pdf, int page)
{
    // Runs the pdfimages tool and reads its table. If the tool does not start or takes longer than
    // a minute, the list is empty, just as for a page without pictures.
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    if (!list.waitForFinished(60000)) return {};
    QList<QSizeF> out;
    const QStringList rows =
        QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // The first two lines are the column titles and a dashed rule.
    for (const QString& r : rows.mid(2)) {
        const QStringList f = r.simplified().split(' ');
        // Columns 0 and 2 are the page, counted from 1, and the type; masks are listed with a type
        // of their own and are passed over. The size test comes first because the line reads up to
        // f[13].
        if (f.size() < 14 || f[2] != QLatin1String("image") || f[0].toInt() != page) continue;
        // Pixels divided by pixels per inch give inches, and 25.4 turns them into millimetres: 200
        // pixels at 635 per inch are 200 / 635 * 25.4 = 8 mm.
        out.append(QSizeF(f[3].toDouble() / f[12].toDouble() * 25.4,
                          f[4].toDouble() / f[13].toDouble() * 25.4));
    }
    return out;
}

TEST(LifeSheetPrint, StickersPrintEightMillimetresAndALoansLaterYearsSix)
{
    common::basModalShow::SetMsgBoxAnswerer(
        [](const auto&) { return int16_t(common::basModalShow::vbOK); });
    const QString root = platform::testing::makeTempFolder(QStringLiteral("lifeprint"));
    const QString folder = root + QStringLiteral("life/");
    ASSERT_TRUE(LifeTemplates::FncLifeDbCheck(root, folder));
    const QString pictures = folder + LifeTemplates::kLifebmp;
    // Goal 1: a sticker in 2003, its loan's later year in 2004 (planOf); the child's own sticker
    // in 2005 and a later loan year of hers in 2006.
    LifePlanModel model = planOf(2, pictures);
    // Row 2 is the first of the child's two rows, and column 5 is 2005, when she is -5: stickers
    // from before a birth are printed too.
    LifeCellRec& hers = model.MemberRows[2].Cells[5];
    hers.SealCd = 13;
    hers.SealPoint = 1;
    hers.SealBmpPath = pictures + LifeTemplates::stickerFileName(13);
    hers.Kingaku = hers.LoanKingaku = 40;
    LifeCellRec& herLoan = model.MemberRows[2].Cells[6];
    // Same code and same picture as the year before, so the smaller print of this cell cannot come
    // from the picture file.
    herLoan.SealCd = 13;
    herLoan.SealPoint = 0;
    herLoan.SealBmpPath = hers.SealBmpPath;
    herLoan.LoanKingaku = 12;
    LifeSheetPrint::PrintRun run;
    for (int col = 0; col < kPlanCols; ++col)
        run.yearTexts[size_t(col)] = QStringLiteral("%1年").arg(2000 + col);
    const QString pdf = root + QStringLiteral("stickers.pdf");
    platform::printer::systemPrinter().setOutputPdf(pdf);
    platform::printer::systemPrinter().setPaperSize(9);
    platform::printer::systemPrinter().setOrientation(2);
    common::PrnTarget = nullptr;
    ASSERT_TRUE(LifeSheetPrint::FncPrintSheet(model, run));
    common::basModalShow::SetMsgBoxAnswerer(nullptr);

    QList<double> sides;
    // Two persons need one page per block, so page 1 of the file is the whole of 2000 to 2009.
    for (const QSizeF& size : placedPictures(pdf, 1)) {
        EXPECT_NEAR(size.width(), size.height(), 0.05);
        sides.append(size.width());
    }
    // Sorting makes the check independent of the order in which the pictures were drawn: the two
    // loan years come first, then the two stickers.
    std::sort(sides.begin(), sides.end());
    // Must hold before sides[3] is read. It also shows that pdfimages did run, without which the
    // empty list expected for page 2 would prove nothing.
    ASSERT_EQ(sides.size(), 4);
    for (int i : {0, 1}) EXPECT_NEAR(sides[i], 6.0, 0.1) << i;
    for (int i : {2, 3}) EXPECT_NEAR(sides[i], 8.0, 0.1) << i;
    // The second block (2010-2019) holds none of them.
    EXPECT_TRUE(placedPictures(pdf, 2).isEmpty());
    QFile::copy(pdf, platform::testing::artifactFolder() + QStringLiteral("life-stickers.pdf"));
}

TEST(LifeSheetPrint, ACancelBeforeABlockDiscardsTheJob)
{
    const QString root = platform::testing::makeTempFolder(QStringLiteral("lifeprint"));
    // No picture is looked at here, so the sticker paths may point into a folder that was not
    // filled with templates.
    LifePlanModel model = planOf(2, root);
    common::basModalShow::SetMsgBoxAnswerer(
        [](const auto&) { return int16_t(common::basModalShow::vbOK); });
    LifeSheetPrint::PrintRun run;
    int asked = 0;
    // Says no twice and yes at the third question, so the job is stopped after printing has begun.
    run.cancelled = [&asked] { return ++asked == 3; };
    platform::printer::systemPrinter().setOutputPdf(root + QStringLiteral("cancelled.pdf"));
    common::PrnTarget = nullptr;
    EXPECT_FALSE(LifeSheetPrint::FncPrintSheet(model, run));
    // Still 3 after the return: once the answer was yes, the run did not ask again.
    EXPECT_EQ(asked, 3);
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
}

}  // namespace
}  // namespace lifeplanner

namespace lifeplanner {
namespace {

// A printer that cannot start the document (here a PDF in a folder that does not exist) prints
// nothing and says so, naming the file, instead of passing in silence.
TEST(LifeSheetPrint, APdfThatCannotBeWrittenIsSaid)
{
    const QString root = platform::testing::makeTempFolder(QStringLiteral("lifeprint"));
    LifePlanModel model = planOf(2, root);
    QStringList shown;
    // Keeps the text of each box for the checks below and answers it at once.
    common::basModalShow::SetMsgBoxAnswerer([&shown](const common::basModalShow::MsgBoxRequest& r) {
        shown << r.prompt;
        return int16_t(common::basModalShow::vbOK);
    });
    LifeSheetPrint::PrintRun run;
    // Never cancels, which leaves the unwritable file as the only reason for the run to print
    // nothing.
    run.cancelled = [] { return false; };
    const QString pdf = root + QStringLiteral("no-such-folder/sheet.pdf");
    platform::printer::systemPrinter().setOutputPdf(pdf);
    common::PrnTarget = nullptr;
    LifeSheetPrint::FncPrintSheet(model, run);
    EXPECT_FALSE(QFileInfo::exists(pdf));
    // Exactly one box, neither silence nor a repeat for each block; the next line also needs
    // shown[0] to exist.
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("sheet.pdf"))) << shown[0].toStdString();
    common::basModalShow::SetMsgBoxAnswerer(nullptr);
}

}  // namespace
}  // namespace lifeplanner
