// A card sheet printed through the print dialog to a PDF file, and a score graph, read back.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basGraph.h"
#include "common/cards/basOrbPrint.h"
#include "common/cards/frmPrint.h"
#include "common/print/PrintMessage.h"
#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/ui/basModalShow.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace common::cards {
namespace {

// An inch is 25.4 mm, 1440 twips or 72 points. Page items are measured in twips and text read from
// the PDF in points, hence two factors.
constexpr double kTwipsPerMm = 1440.0 / 25.4;
constexpr double kPointsPerMm = 72.0 / 25.4;

// A card window's printing: frame, picture and memo of one card at (10, 20).
class SheetOwner : public PrintOwner
{
public:
    // The target is set before the scale, the scale before any drawing, and EndDoc closes the job.
    // Returning true tells the dialog that something was printed; drawn lets a test see that it
    // ran exactly once.
    bool FncPrStart(int16_t) override
    {
        clsPrint print;
        print.SubSetObj(common::currentPrintTarget());
        print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        basOrbPrint::SubPrCardFrame(10, 20, QStringLiteral("書籍"), print);
        basOrbPrint::SubPrPhoto(10, 20, 143, 143, picture, print);
        // Wrapping works on a local copy, so memo keeps its full text for another call.
        QString rest = memo;
        basOrbPrint::SubPrStrWrap(10, 20, 161, 94, 52, 20, rest, print);
        print.EndDoc();
        ++drawn;
        return true;
    }
    QString picture;
    QString memo;
    int drawn = 0;
};

// The printer, the print target and the modal flag are shared by the whole process, so SetUp puts
// each in a known state. Output goes to a PDF in a temporary folder, and prompts are collected
// instead of shown.
class CardSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        resetCards();
        resetCardForms();
        folder = platform::testing::makeTempFolder(QStringLiteral("sheet"));
        pdf = folder + QStringLiteral("card.pdf");
        auto& printer = platform::printer::systemPrinter();
        printer.setOutputPdf(pdf);
        printer.setPaperSize(platform::printer::kPaperA4);
        common::PrnTarget = nullptr;
        common::basModalShow::SubSetModalFlg(0);
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                shown << r.prompt;
                return int16_t(common::basModalShow::vbOK);
            });
    }
    void TearDown() override
    {
        // The cancel window is shared too and could outlive the test. The answerer captures this
        // fixture and must go before it is destroyed.
        frmPrCancel::Unload();
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
    }
    QString folder;
    QString pdf;
    QStringList shown;
};

TEST_F(CardSheet, PrintsFramePictureAndWrappedMemo)
{
    QImage bmp(640, 480, QImage::Format_RGB32);
    bmp.fill(Qt::blue);
    SheetOwner owner;
    owner.picture = folder + QStringLiteral("photo.bmp");
    ASSERT_TRUE(bmp.save(owner.picture));
    // The memo has 60 characters: 52 to fill the first line exactly and 8 that must move to the
    // second.
    owner.memo = QString(52, QLatin1Char('a')) + QStringLiteral("bbbbbbbb");

    frmPrint dialog;
    dialog.ProTitle(QStringLiteral("表示中の書籍カードを印刷します"));
    // 1 selects landscape, as the label text checked below and the printed page confirm; the
    // preview test passes 0 for portrait.
    dialog.ProPrintMukiFlg(1);
    dialog.SubSetForm(&owner);
    dialog.show();
    // Showing the dialog raises the modal flag from the 0 set in SetUp; the close button at the
    // end of the test must bring it back to 0.
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 1);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblPRType_0"))->text(),
              QStringLiteral("[用紙サイズ:Ａ４][印刷方向:横向き]に設定してください。"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_0")), Qt::LeftButton);
    ASSERT_EQ(owner.drawn, 1);
    EXPECT_TRUE(dialog.isVisible());
    // Exactly one message appears, the one naming the PDF. An error prompt on the way would make
    // the list longer and fail here.
    EXPECT_EQ(shown, QStringList{common::printedToPdfText(pdf)});

    // The picture: 640 × 480 pixels are 169.3 × 127.0 mm, cut to the width of 143 mm.
    const auto& document = platform::printer::systemPrinter().lastDocument();
    ASSERT_FALSE(document.pages.empty());
    EXPECT_TRUE(document.pages[0].landscape);
    const platform::printer::PageItem* image = nullptr;
    for (const auto& item : document.pages[0].items)
        if (item.kind == platform::printer::PageItem::Kind::Image) image = &item;
    ASSERT_NE(image, nullptr);
    EXPECT_NEAR(image->box.width() / kTwipsPerMm, 143.0, 0.1);
    // The height shrinks by the same factor as the width: 143 × 480 / 640 = 107.25 mm. Cropping at
    // the width would have left it at 127.
    EXPECT_NEAR(image->box.height() / kTwipsPerMm, 107.25, 0.1);

    const pdftext::Document text = pdftext::read(pdf);
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    const pdftext::Word* photo = text.find(QStringLiteral("Photo"));
    // Finding the 52 letters as one word shows that the line did not break early, and the b's as a
    // word of their own that it broke right after them.
    const pdftext::Word* first = text.find(QString(52, QLatin1Char('a')));
    const pdftext::Word* second = text.find(QStringLiteral("bbbbbbbb"));
    ASSERT_TRUE(photo && first && second);
    EXPECT_TRUE(text.find(QStringLiteral("書籍")));
    const double firstMiddle = (first->yMin + first->yMax) / 2;
    const double secondMiddle = (second->yMin + second->yMax) / 2;
    // The gap between the middles of the two words is the line pitch: 4 mm, about 11.3 points. The
    // next check requires both lines to start at the same left edge.
    EXPECT_NEAR((secondMiddle - firstMiddle) / kPointsPerMm, 4.0, 0.3);
    EXPECT_NEAR(first->xMin - second->xMin, 0.0, 0.5);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
}

// An owner that finds nothing to print.
class EmptyOwner : public PrintOwner
{
public:
    // Returns false without touching the printer, which is how an owner reports that there is
    // nothing to print. The counter proves it was asked.
    bool FncPrStart(int16_t) override
    {
        ++asked;
        return false;
    }
    int asked = 0;
};

TEST_F(CardSheet, APreviewWithoutPagesClosesAndTheDialogComesBack)
{
    EmptyOwner owner;
    frmPrint dialog;
    dialog.ProPrintMukiFlg(0);
    dialog.SubSetForm(&owner);
    dialog.show();
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblPRType_0"))->text(),
              QStringLiteral("[用紙サイズ:Ａ４][印刷方向:縦向き]に設定してください。"));
    // This button opens the preview, which asks the owner for its pages. On false the preview
    // window must be gone, the dialog visible again, and PrnTarget null so that a later print does
    // not draw to a preview that no longer exists.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_3")), Qt::LeftButton);
    EXPECT_EQ(owner.asked, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.findChild<QWidget*>(QStringLiteral("frmPreViewMain")), nullptr);
    EXPECT_EQ(common::PrnTarget, nullptr);
}

TEST_F(CardSheet, ThePrinterSetUpKeepsTheChosenPaperAndColour)
{
    EmptyOwner owner;
    frmPrint dialog;
    dialog.SubSetForm(&owner);
    dialog.show();
    EXPECT_EQ(common::PrnColorMode, 2);
    // Takes the place of the system's printer dialog: it changes paper and colour as a user would
    // and returns true for accepted. It is installed for the whole process, so it is removed right
    // after the click.
    platform::printer::setPrintDialogRunner([](QPrinter& printer, QWidget*) {
        printer.setPageSize(QPageSize(QPageSize::JisB5));
        printer.setColorMode(QPrinter::GrayScale);
        return true;
    });
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_1"))->text(),
              QStringLiteral("ﾌﾟﾘﾝﾀの設定"));
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_2"))->text(),
              QStringLiteral("閉じる"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPR_1")), Qt::LeftButton);
    platform::printer::setPrintDialogRunner(nullptr);
    // JIS B5 (182 × 257 mm) and ISO B5 (176 × 250 mm) are different papers; the runner chose the
    // JIS one. The colour mode goes from 2 to 1 for grey scale.
    EXPECT_EQ(common::PrnPaperSize, platform::printer::kPaperB5);
    EXPECT_EQ(common::PrnColorMode, 1);
    EXPECT_TRUE(dialog.isVisible());
}

// The size of the one picture of the last printed page, in millimetres.
QSizeF printedPicture()
{
    // Takes the first picture on the first page. Without one it returns a default QSizeF, whose
    // sides are -1, so the size checks fail instead of passing by chance.
    const auto& document = platform::printer::systemPrinter().lastDocument();
    for (const auto& item : document.pages.at(0).items)
        if (item.kind == platform::printer::PageItem::Kind::Image)
            return item.box.size() / kTwipsPerMm;
    return {};
}

TEST_F(CardSheet, JpegAndPngPicturesKeepTheirProportions)
{
    // An upright picture is bounded by the height of the box, where the landscape one above was
    // bounded by its width: 143 × 480 / 640 = 107.25 mm wide. Both file formats must give the same
    // size.
    for (const char* name : {"tall.jpg", "tall.png"}) {
        QImage picture(480, 640, QImage::Format_RGB32);
        picture.fill(Qt::green);
        const QString path = folder + QString::fromLatin1(name);
        ASSERT_TRUE(picture.save(path));
        clsPrint print;
        print.SubSetObj(common::currentPrintTarget());
        print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        basOrbPrint::SubPrPhoto(10, 20, 143, 143, path, print);
        print.EndDoc();
        const QSizeF size = printedPicture();
        EXPECT_NEAR(size.width(), 107.25, 0.1) << name;
        EXPECT_NEAR(size.height(), 143.0, 0.1) << name;
    }
}

struct ScaleCase
{
    const char* name;
    float max, min;
    float outMax, outMin;
    int steps;
};

class GraphScale : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(GraphScale, RoundsTheAxisAndCountsItsSteps)
{
    const ScaleCase& c = GetParam();
    // SubGraphScale changes its arguments in place, so it gets copies. The steps are then counted
    // on the rounded limits, not on the original values.
    float max = c.max, min = c.min;
    basGraph::SubGraphScale(max, min);
    EXPECT_NEAR(max, c.outMax, 1e-4);
    EXPECT_NEAR(min, c.outMin, 1e-4);
    EXPECT_EQ(basGraph::FncScaleCount(max, min), c.steps);
}

// The rounded range divided by the steps gives the step size: Wide has (110 - 80) / 3 = 10, Narrow
// (92 - 89) / 3 = 1, Tiny (3.1 - 2.9) / 2 = 0.1. Equal limits still need a range: 95 and 95 open
// up to 70 and 110, so nothing is divided by zero height.
INSTANTIATE_TEST_SUITE_P(Cases, GraphScale,
                         ::testing::Values(ScaleCase{"Wide", 102, 85, 110, 80, 3},
                                           ScaleCase{"Narrow", 92, 90, 92, 89, 3},
                                           ScaleCase{"OneMore", 92.5F, 90.5F, 93, 89, 4},
                                           ScaleCase{"Equal", 95, 95, 110, 70, 4},
                                           ScaleCase{"Tiny", 3.05F, 3.0F, 3.1F, 2.9F, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreGraph, PrintsAxesLabelsAndSeries)
{
    resetCards();
    cardState().CardType = 401;
    const QString pdf =
        platform::testing::makeTempFolder(QStringLiteral("graph")) + QStringLiteral("graph.pdf");
    {
        // The inner block matters: the painter is destroyed before the writer, and both before the
        // file is read. Until then the PDF is incomplete.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("IPAGothic"), 9));
        GraphBox box(painter, QRectF(0, 0, writer.width(), writer.width() * 0.6));
        float max = 102, min = 85;
        basGraph::SubGraphScale(max, min);
        std::vector<int16_t> labels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        basGraph::SubGolfGraphDraw(10, max, min, box, labels);
        // Scores are given as distances from the rounded minimum, so this must come after
        // SubGraphScale: with min at 80, a score of 90 is 10 and 102 is 22. Four entries are not
        // -1, which matches points.
        std::vector<float> scores = {-1, 90 - min, 95 - min, -1, 102 - min, 85 - min};
        int16_t points = 4;
        // The colour is not a parameter; it is set in the shared card state before each series is
        // drawn.
        cards().GraphColor = 9;
        basGraph::SubDrawLineGraph(10, scores, max - min, box, points);
        cards().GraphColor = 5;
        basGraph::SubDrawLineGraphSeries(10, scores, max - min, box, 5);
    }
    const pdftext::Document text = pdftext::read(pdf);
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    // 80 to 110 in tens are the steps of the rounded axis, not the raw 85 and 102. The 1 and the
    // 10 come from the labels of the horizontal axis.
    for (const char* label : {"80", "90", "100", "110", "1", "10"})
        EXPECT_TRUE(text.find(QString::fromLatin1(label))) << label;
    const pdftext::Word* top = text.find(QStringLiteral("110"));
    const pdftext::Word* bottom = text.find(QStringLiteral("80"));
    ASSERT_TRUE(top && bottom);
    // The y positions grow downwards, so the higher score must have the smaller one.
    EXPECT_LT(top->yMin, bottom->yMin);
}

}  // namespace
}  // namespace common::cards
