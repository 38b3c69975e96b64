/*
 * Draws through clsPrint on a printer and on a preview control, then compares the recorded pages
 * with positions worked out by hand. Layouts are given in millimetres, while page items are
 * recorded in twips, so the checks convert between the two. The fixtures install fixed text
 * metrics, which makes widths, shrink steps and line breaks exact numbers. They bind the target
 * with SubSetObj before calling SetScale, because the conversion factor for the preview is only
 * set once a target is bound. The last test writes real PDF files and reads the words back from
 * them.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>

#include "common/print/PrintMessage.h"
#include "common/print/clsPrint.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

using platform::printer::FixedTextMeasurer;
using platform::printer::PageDocument;
using platform::printer::PageItem;
using platform::printer::PreviewControl;
using platform::printer::Printer;
using platform::printer::rgbValue;
using platform::printer::TargetError;

namespace common {
// Reaches the class's private text helpers.
struct clsPrintInternals
{
    // The budget is counted in CP932 bytes, not in characters, as the CutLine cases show.
    static QString SubCutLine(const clsPrint& p, const QString& text, int16_t budget)
    {
        return p.SubCutLine(text, budget);
    }
    static QString FncCutWidth(const clsPrint& p, const QString& text, double width)
    {
        return p.FncCutWidth(text, width);
    }
    static int16_t FncByteInStr(const clsPrint& p, const QString& text, const QString& sought)
    {
        return p.FncByteInStr(text, sought);
    }
    static QString FncByteMid(const clsPrint& p, const QString& text, int start, int count)
    {
        return p.FncByteMid(text, start, count);
    }
};
}  // namespace common

using common::clsPrint;
using common::clsPrintInternals;

namespace {

constexpr double kTwipsPerMm = 1440.0 / 25.4;
// About 283.46 twips. Positions recorded on a preview with 5 mm margins contain this offset;
// positions on the printer do not.
const double kMargin5mm = 5 * kTwipsPerMm;

// Returns the items in the order they were recorded. The pointers lead into the document itself,
// so use them before anything more is drawn.
std::vector<const PageItem*> itemsOf(const PageDocument& doc, PageItem::Kind kind, int page = 0)
{
    std::vector<const PageItem*> found;
    // A page that does not exist gives an empty list, so the caller's size check fails instead of
    // the index running past the end.
    if (page >= int(doc.pages.size())) return found;
    for (const PageItem& item : doc.pages[size_t(page)].items)
        if (item.kind == kind) found.push_back(&item);
    return found;
}

// An item holds only an index into its document's font table, so the document passed must be the
// one the item came from.
double fontSizeOf(const PageDocument& doc, const PageItem& item)
{
    return doc.fonts[size_t(item.font)].size;
}

// A printer whose fonts cannot be measured.
class BlindPrinter : public Printer
{
public:
    // Only measuring throws; drawing still works, which lets a test see what the placing methods
    // do after a failed measurement.
    double TextWidth(const QString&) const override { throw TargetError(QStringLiteral("no")); }
    double TextHeight(const QString&) const override { throw TargetError(QStringLiteral("no")); }
};

// A printer object with fixed metrics writing to a PDF file, and one bound clsPrint in mm.
class PrinterFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A new folder for the test, so a file found at this path later was written by the test
        // itself.
        pdf = platform::testing::makeTempFolder(QStringLiteral("pdf")) + QStringLiteral("out.pdf");
        printer.setOutputPdf(pdf);
        printer.setTextMeasurer(std::make_shared<FixedTextMeasurer>());
        // Bind first, then scale: in the other order the factor would not take the target into
        // account.
        print.SubSetObj(&printer);
        print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        printer.setFontSize(10);
        // The hook stands in for the message box, so EndDoc does not wait for a user. It captures
        // this fixture, so it must be removed before the fixture is destroyed.
        common::setPrintMessageBox([this](const QString& text, int style, const QString&, bool) {
            told.append({text, style});
            return common::kMsgOk;
        });
    }
    // The hook is shared by the whole program; left in place it would write into a destroyed list
    // during a later test.
    void TearDown() override { common::setPrintMessageBox({}); }

    const PageDocument& doc() const { return printer.currentDocument(); }

    QString pdf;
    QList<QPair<QString, int>> told;  // the messages shown, with their styles
    Printer printer;
    // Declared after the printer it is bound to, so it is destroyed first and its target outlives
    // it.
    clsPrint print;
};

// The preview control with the preview window's 5 mm margins and fixed metrics.
class PreviewFixture : public ::testing::Test
{
protected:
    // Starts the preview document before binding, so that the drawing calls in the tests have a
    // page to land on. The margins are set before that and shift each recorded position by 5 mm.
    void SetUp() override
    {
        control.setTextMeasurer(std::make_shared<FixedTextMeasurer>());
        control.setMarginLeft(QStringLiteral("5mm"));
        control.setMarginTop(QStringLiteral("5mm"));
        control.StartDoc();
        print.SubSetObj(&control);
        print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        // Goes to the control directly and so bypasses the scaling that clsPrint applies to font
        // sizes.
        control.setFontSize(10);
    }

    const PageDocument& doc() const { return control.document(); }

    PreviewControl control;
    clsPrint print;
};

}  // namespace

// ---- Binding, units and paper scale --------------------------------------------------------

TEST_F(PreviewFixture, A4OnA4PutsMillimetresAtTwipsPlusMargins)
{
    // The type is 1 for the preview and 0 for a printer; the factor and the orientation value
    // depend on it.
    EXPECT_EQ(print.ProObjType(), 1);
    EXPECT_FLOAT_EQ(print.UnitFactor(), 56.7f);
    EXPECT_EQ(control.PaperSize(), platform::printer::kPaperA4);
    print.LineA(10, 20, 30, 20);
    const auto lines = itemsOf(doc(), PageItem::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // 10 mm × 56.7 = 567 twips and 20 mm × 56.7 = 1134 twips, each moved by the margin.
    EXPECT_NEAR(lines[0]->line.x1(), 567 + kMargin5mm, 1e-3);
    EXPECT_NEAR(lines[0]->line.y1(), 1134 + kMargin5mm, 1e-3);
    // No font name was set by the test, so this is the one in force after binding and scaling.
    EXPECT_EQ(control.FontName(), QStringLiteral("ＭＳ ゴシック"));
}

TEST_F(PrinterFixture, PrinterTakesMillimetresAsTheyAre)
{
    EXPECT_EQ(print.ProObjType(), 0);
    // The printer is put into millimetre mode and does the conversion itself, so clsPrint passes
    // coordinates on with a factor of 1.
    EXPECT_FLOAT_EQ(print.UnitFactor(), 1.0f);
    EXPECT_EQ(printer.ScaleMode(), 6);
    print.LineA(0, 0, 10, 20);
    // A line leaves the current position at its end point, read here in the printer's own unit.
    // Getting 10 and 20 back shows that nothing was multiplied on the way.
    EXPECT_NEAR(printer.CurrentX(), 10, 1e-6);
    EXPECT_NEAR(printer.CurrentY(), 20, 1e-6);
}

// One pair of paper names and the result expected from it. The scale goes from the paper the
// layout was made for to the paper it is put on, so it is above 1 when enlarging and below 1 when
// reducing.
struct ScaleCase
{
    const char* from;
    const char* to;
    float scale;
    int paper;  // paper code the preview gets; 9 (A4, as set up) when the pair is unknown
};

class SetScaleOnPreview : public PreviewFixture, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(SetScaleOnPreview, GivesTheFactorAndThePaper)
{
    print.SetScale(QString::fromUtf8(GetParam().from), QString::fromUtf8(GetParam().to));
    EXPECT_FLOAT_EQ(print.ProScale(), GetParam().scale);
    // The paper scale and the unit conversion are held as one product: A4 to B4 gives 1.22 × 56.7
    // = 69.174 twips for each millimetre of the layout.
    EXPECT_FLOAT_EQ(print.UnitFactor(), GetParam().scale * 56.7f);
    EXPECT_EQ(control.PaperSize(), GetParam().paper);
}

// The last two pairs are not recognised: C9 is no known paper, and names are compared with their
// case, so "a4" does not count as A4. Both leave the scale 1.0 and paper 9 that the fixture set.
INSTANTIATE_TEST_SUITE_P(
    Papers, SetScaleOnPreview,
    ::testing::Values(ScaleCase{"A4", "B4", 1.22f, 12}, ScaleCase{"B5", "A3", 1.63f, 8},
                      ScaleCase{"A3", "B5", 0.61f, 13}, ScaleCase{"B4", "A4", 0.81f, 9},
                      ScaleCase{"A4", "C9", 1.0f, 9}, ScaleCase{"a4", "b4", 1.0f, 9}));

// Starts from B4 because, from the fixture's A4 on A4, keeping the old scale could not be told
// from falling back to 1.0.
TEST_F(PreviewFixture, UnknownPaperKeepsScaleAndPaper)
{
    print.SetScale(QStringLiteral("A4"), QStringLiteral("B4"));
    print.SetScale(QStringLiteral("A4"), QStringLiteral("Letter"));
    EXPECT_FLOAT_EQ(print.ProScale(), 1.22f);
    EXPECT_EQ(control.PaperSize(), platform::printer::kPaperB4);
}

// SetScale without a target stores the plain scale, and SubSetObj does not work the factor out
// again. A preview bound afterwards therefore gets 1.0 and not 56.7, so callers have to bind
// first.
TEST(clsPrintBinding, ScaleBeforeBindingLeavesTheFactorAtTheScale)
{
    PreviewControl control;
    clsPrint print;
    print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    print.SubSetObj(&control);
    EXPECT_EQ(print.ProObjType(), 1);
    EXPECT_FLOAT_EQ(print.UnitFactor(), 1.0f);
}

TEST(clsPrintBinding, PreviewUnderAnotherNameIsTreatedAsPrinterAndFailsQuietly)
{
    PreviewControl control;
    // The preview is recognised by its object name and not by its C++ class. Renamed, the same
    // control is reported as type 0, and calls meant for a printer then have no effect on it.
    control.setObjectName(QStringLiteral("vsOther"));
    control.StartDoc();
    clsPrint print;
    print.SubSetObj(&control);
    EXPECT_EQ(print.ProObjType(), 0);
    print.ScaleMode(6);
    print.LineA(0, 0, 10, 10);
    print.SubPrStrInrectLeft(0, 0, 10, QStringLiteral("x"));
    // The calls above neither throw nor draw, so an empty page is the only sign that the target
    // was not recognised. The page number and the device handle then read 0.
    EXPECT_TRUE(control.document().pages.front().items.empty());
    EXPECT_EQ(print.PageNum(), 0);
    EXPECT_EQ(print.hdc(), 0);
}

// Drawing and font calls on a null target do nothing, and TextWidth gives a fixed 10 in place of a
// measurement. PrintStr differs: it hands the error to the caller, who must be ready to catch it.
TEST(clsPrintBinding, UnboundObjectFailsQuietly)
{
    clsPrint print;
    print.SubSetObj(nullptr);
    print.LineA(0, 0, 1, 1);
    print.FontSize(10);
    EXPECT_FLOAT_EQ(print.TextWidth(QStringLiteral("A")), 10.0f);
    EXPECT_THROW(print.PrintStr(QStringLiteral("A"), 0), TargetError);
}

TEST_F(PreviewFixture, FontSizeFollowsThePaperScaleRoundedToOneDecimal)
{
    print.SetScale(QStringLiteral("A4"), QStringLiteral("B4"));
    print.FontSize(9);
    // 9 × 1.22 = 10.98, which becomes 11.0 at one decimal.
    EXPECT_DOUBLE_EQ(control.FontSize(), 11.0);
    print.FontName(QStringLiteral("ＭＳ 明朝"));
    // An empty name is ignored, so the font chosen before stays in force.
    print.FontName(QString());
    EXPECT_EQ(control.FontName(), QStringLiteral("ＭＳ 明朝"));
}

// Font sizes are multiplied by the scale when they are set, but coordinates use a factor that is
// only worked out again in ScaleMode. A caller that changes ProScale must call ScaleMode
// afterwards, or texts grow while lines stay where they were.
TEST_F(PrinterFixture, ProScaleActsOnFontsAtOnceAndOnCoordinatesAfterScaleMode)
{
    print.ProScale(2);
    print.FontSize(10);
    EXPECT_DOUBLE_EQ(printer.FontSize(), 20.0);
    print.LineA(0, 0, 10, 0);
    EXPECT_NEAR(printer.CurrentX(), 10, 1e-6);
    print.ScaleMode(6);
    print.LineA(0, 0, 10, 0);
    EXPECT_NEAR(printer.CurrentX(), 20, 1e-6);
}

// Mode 1 takes coordinates as twips. Mode 7 has ten times the millimetre factor of 56.7, which
// makes its unit the centimetre.
TEST_F(PreviewFixture, ScaleModeSetsTheFactor)
{
    print.ScaleMode(1);
    EXPECT_FLOAT_EQ(print.UnitFactor(), 1.0f);
    print.ScaleMode(7);
    EXPECT_FLOAT_EQ(print.UnitFactor(), 567.0f);
    // A mode without a factor of its own leaves the old one: 567 is still the value from mode 7.
    print.ScaleMode(3);
    EXPECT_FLOAT_EQ(print.UnitFactor(), 567.0f);
    // SubPrNew goes back to millimetres and size 10 and puts the current position at the left
    // edge, whatever mode was set before.
    print.SubPrNew();
    EXPECT_FLOAT_EQ(print.UnitFactor(), 56.7f);
    EXPECT_DOUBLE_EQ(control.FontSize(), 10.0);
    EXPECT_DOUBLE_EQ(control.CurrentX(), 0.0);
}

// Callers pass 0 or 1, and the printer counts from 1, so 1 becomes 2. The PDF test shows that this
// is landscape: the page comes back 297 mm wide.
TEST_F(PrinterFixture, OrientationIsOneHigherOnThePrinter)
{
    print.ProOrientaion(1);
    EXPECT_EQ(printer.Orientation(), 2);
    print.ProOrientaion(0);
    EXPECT_EQ(printer.Orientation(), 1);
}

// The preview counts from 0 as callers do, so adding one here as for the printer would select the
// wrong value.
TEST_F(PreviewFixture, OrientationAsGivenOnThePreview)
{
    print.ProOrientaion(1);
    EXPECT_EQ(control.Orientation(), 1);
}

// Callers give the line width in pixels, while the control keeps it in twips. The fraction
// survives: 0.5 gives half a pixel, a value the printer does not accept.
TEST_F(PreviewFixture, DrawWidthBecomesPixelsOnThePreview)
{
    print.DrawWidth(0.5f);
    EXPECT_NEAR(control.PenWidth(), 0.5 * platform::ui::twipsPerPixelX(), 1e-9);
    print.DrawStyle(2);
    EXPECT_EQ(control.PenStyle(), 2);
}

// The printer holds whole pixels. A width that rounds to 0 is not passed on, and the 3 set before
// stays.
TEST_F(PrinterFixture, DrawWidthThatRoundsToNothingIsRefused)
{
    print.DrawWidth(3);
    print.DrawWidth(0.5f);
    EXPECT_EQ(printer.DrawWidth(), 3);
}

// EndDoc has no effect on a preview: the control is still drawing, and NewPage can add a second
// page. Whoever owns the control must end its document, as the PDF test does.
TEST_F(PreviewFixture, EndDocLeavesThePreviewToItsWindow)
{
    print.SubPrStrInrectLeft(0, 0, 10, QStringLiteral("x"));
    print.EndDoc();
    EXPECT_TRUE(control.drawing());
    EXPECT_EQ(print.PageNum(), 1);
    print.NewPage();
    EXPECT_EQ(print.PageNum(), 2);
}

TEST_F(PrinterFixture, KillDocThenEndDocDiscardsThePages)
{
    print.SubPrStrInrectLeft(0, 0, 10, QStringLiteral("first"));
    print.NewPage();
    print.SubPrStrInrectLeft(0, 0, 10, QStringLiteral("second"));
    EXPECT_EQ(print.PageNum(), 2);
    // KillDoc drops the pages already drawn, so the EndDoc after it finds nothing to send and
    // neither writes the file nor shows a message.
    print.KillDoc();
    print.EndDoc();
    EXPECT_FALSE(QFileInfo::exists(pdf));
    EXPECT_EQ(printer.documentsSent(), 0);
    EXPECT_TRUE(told.isEmpty()) << "nothing was written, so nothing is told";
}

// A document sent to a PDF file tells where the file is.
TEST_F(PrinterFixture, EndDocSendsThePagesAndNamesThePdfFile)
{
    print.SubPrStrInrectLeft(0, 0, 10, QStringLiteral("first"));
    print.EndDoc();
    EXPECT_TRUE(QFileInfo::exists(pdf));
    EXPECT_EQ(printer.documentsSent(), 1);
    // An assertion and not an expectation, because the next lines index the list and would run
    // past its end if it were empty.
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].first, QStringLiteral("PDFファイルに印刷しました。\n") + pdf);
    EXPECT_EQ(told[0].second, common::kStyleInformation);
    print.EndDoc();  // nothing more to send: nothing more to tell
    EXPECT_EQ(told.size(), 1);
}

// A PDF file that cannot be written is reported with its name, not passed over.
TEST_F(PrinterFixture, APdfThatCannotBeWrittenIsReported)
{
    // The subfolder "gone" is never created, so opening the file fails. The folder above it is
    // new, so no old file can be mistaken for a result.
    const QString nowhere =
        platform::testing::makeTempFolder(QStringLiteral("pdf")) + QStringLiteral("gone/out.pdf");
    printer.setOutputPdf(nowhere);
    print.SubPrStrInrectLeft(0, 0, 10, QStringLiteral("first"));
    print.EndDoc();
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    EXPECT_EQ(printer.documentsSent(), 0);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].first, QStringLiteral("PDFファイルに印刷できませんでした。\n") + nowhere);
    EXPECT_EQ(told[0].second, common::kStyleExclamation);
}

// The measuring methods fail in three ways: TextWidth and TextHeight give 10, FncStrWidth and
// FncStrHeight give 0, and the methods that would calculate with the result let TargetError
// through. Callers can rely on these differences.
TEST(clsPrintMeasure, TargetThatCannotMeasureGivesTheFailureValues)
{
    BlindPrinter printer;
    clsPrint print;
    print.SubSetObj(&printer);
    print.ScaleMode(6);
    EXPECT_FLOAT_EQ(print.TextWidth(QStringLiteral("ABC")), 10.0f);
    EXPECT_FLOAT_EQ(print.TextHeight(QStringLiteral("ABC")), 10.0f);
    EXPECT_FLOAT_EQ(print.FncStrWidth(QStringLiteral("ABC")), 0.0f);
    EXPECT_FLOAT_EQ(print.FncStrHeight(QStringLiteral("ABC")), 0.0f);
    EXPECT_THROW(print.FncGetMojiHeight(), TargetError);
    EXPECT_THROW(print.FncGetLenBox(50, 0), TargetError);
    QStringList lines;
    EXPECT_THROW(print.FncSepaRatePrint(QStringLiteral("ABC"), 50, lines), TargetError);
    // Placing members skip the failed measurement and place the text as if it were empty.
    printer.setFontSize(10);
    print.SubPrStrInrectRightAdjust(0, 0, 5, 10, QStringLiteral("ABCDEFGHIJ"));
    const auto texts = itemsOf(printer.currentDocument(), PageItem::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(fontSizeOf(printer.currentDocument(), *texts[0]), 10.0);
    // With a text width of 0 the left edge is the right side less the inset, 5 − 1 = 4 mm, and
    // with a height of 0 the top is the middle of the box, 5 mm. An empty width also fits at once,
    // so the size stays 10.
    EXPECT_NEAR(texts[0]->box.left(), 4 * kTwipsPerMm, 1e-6);
    EXPECT_NEAR(texts[0]->box.top(), 5 * kTwipsPerMm, 1e-6);
}

TEST_F(PrinterFixture, MeasuresInTheCallersUnit)
{
    // Two half-width characters of 100 twips are 200 twips, about 3.53 mm. The line height happens
    // to be the same 200 twips.
    EXPECT_NEAR(print.FncStrWidth(QStringLiteral("AB")), 200 / kTwipsPerMm, 1e-4);
    EXPECT_NEAR(print.FncGetMojiHeight(), 200 / kTwipsPerMm, 1e-4);
    EXPECT_GT(print.TwipsPerPixelX(), 0.0f);
    EXPECT_NE(print.hdc(), 0);
}

TEST_F(PrinterFixture, SubDecFontsizeTakesOneStepWithoutScale)
{
    print.ProScale(2);
    print.ProDecFontSize(1.5f);
    print.SubDecFontsize();
    // One step is taken straight off the current size: 10 − 1.5 = 8.5. The scale of 2 plays no
    // part, unlike in FontSize.
    EXPECT_DOUBLE_EQ(printer.FontSize(), 8.5);
}

// ---- Placing texts --------------------------------------------------------------------------

TEST_F(PrinterFixture, CentredTextWiderThanItsBoxRunsOverBothSides)
{
    printer.setFontSize(20 * kTwipsPerMm / 40);  // "ABCD" is 20 mm wide
    print.SubPrStrInrectCenter(50, 10, 60, 20, QStringLiteral("ABCD"));
    const auto texts = itemsOf(doc(), PageItem::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // The box runs from 50 to 60 mm, so its middle is 55, and 20 mm of text reaches from 45 to 65.
    // Centring neither cuts the text nor holds it inside the box.
    EXPECT_NEAR(texts[0]->box.left() / kTwipsPerMm, 45, 1e-3);
    EXPECT_NEAR(texts[0]->box.width() / kTwipsPerMm, 20, 1e-3);
}

TEST_F(PrinterFixture, LeftTextStartsOneMillimetreInAndIsCentredVertically)
{
    print.SubPrStrInrectLeft(10, 20, 30, QStringLiteral("Left"));
    const auto texts = itemsOf(doc(), PageItem::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    const double h = 200 / kTwipsPerMm;
    // The inset of 1 mm keeps the text off a frame drawn on the left edge: 10 + 1 = 11. The top is
    // the middle of 20 to 30 mm less half the line height.
    EXPECT_NEAR(texts[0]->box.left() / kTwipsPerMm, 11, 1e-4);
    EXPECT_NEAR(texts[0]->box.top() / kTwipsPerMm, 25 - h / 2, 1e-4);
}

TEST_F(PrinterFixture, RightTextEndsOneMillimetreIn)
{
    print.SubPrStrInrectRight(50, 0, 10, QStringLiteral("Right"));
    const auto texts = itemsOf(doc(), PageItem::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    // The first argument is the right edge here, and the text is placed back from it: 50 − 1 = 49
    // mm.
    EXPECT_NEAR(texts[0]->box.right() / kTwipsPerMm, 49, 1e-4);
}

// ---- Shrinking to fit -----------------------------------------------------------------------

enum class Fit { Right, Left, Center };

// One shrink case. The ten letters are 1000 twips wide at size 10 and lose 50 with each step, so
// 960 twips are reached after one step (950) and 860 after three (850). When no step fits, the
// last size is used: 8 for right and left, 7.5 for centred text.
struct ShrinkCase
{
    const char* name;
    Fit fit;
    double widthTwips;  // right − left − 2, in twips
    const char* text;
    double size;        // size the text is drawn at (set size 10)
    // Only the left variant cuts. At size 8 a character is 80 twips, so 567 twips hold six letters
    // and the mark (560). Text at the last step must leave room for the mark as well: 40 letters
    // are 3200 twips, or 3280 with the mark, which passes at 3300 but is cut at 3250 although the
    // text alone would fit.
    const char* drawn;  // text as drawn
};

class Shrink : public PrinterFixture, public ::testing::WithParamInterface<ShrinkCase>
{
};

TEST_P(Shrink, DrawsAtTheStepThatFits)
{
    const ShrinkCase& c = GetParam();
    const float left = 20;
    // The 2 mm make up for the inset of 1 mm on both sides, so the text is left with exactly the
    // width named in the case.
    const float right = float(left + 2 + c.widthTwips / kTwipsPerMm);
    const QString text = QString::fromUtf8(c.text);
    switch (c.fit) {
        case Fit::Right:
            print.SubPrStrInrectRightAdjust(left, 10, right, 20, text);
            break;
        case Fit::Left:
            print.SubPrStrInrectLeftAdjust(left, 10, right, 20, text);
            break;
        case Fit::Center:
            print.SubPrStrInrectCenterAdjust(left, 10, right, 20, text);
            break;
    }
    const auto texts = itemsOf(doc(), PageItem::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(fontSizeOf(doc(), *texts[0]), c.size);
    EXPECT_EQ(texts[0]->text, QString::fromUtf8(c.drawn));
    // Shrinking must not outlast the call, or the next text on the page would start from the
    // smaller size.
    EXPECT_DOUBLE_EQ(printer.FontSize(), 10.0) << "the set size comes back";
    const double w = texts[0]->box.width() / kTwipsPerMm;
    // The positions use the width as drawn, after shrinking and cutting: right text still ends 1
    // mm inside its edge, and left text still starts 1 mm in.
    if (c.fit == Fit::Right) {
        EXPECT_NEAR(texts[0]->box.left() / kTwipsPerMm, right - 1 - w, 1e-3);
    } else if (c.fit == Fit::Left) {
        EXPECT_NEAR(texts[0]->box.left() / kTwipsPerMm, left + 1, 1e-3);
    }
}

// At size 10 a half-width character is 100 twips wide; every step takes 0.5 points off.
INSTANTIATE_TEST_SUITE_P(
    Steps, Shrink,
    ::testing::Values(ShrinkCase{"RightFits", Fit::Right, 1000, "ABCDEFGHIJ", 10, "ABCDEFGHIJ"},
                      ShrinkCase{"RightOneStep", Fit::Right, 960, "ABCDEFGHIJ", 9.5, "ABCDEFGHIJ"},
                      ShrinkCase{"RightRunsOut", Fit::Right, 567, "ABCDEFGHIJ", 8, "ABCDEFGHIJ"},
                      ShrinkCase{"CenterRunsOut", Fit::Center, 567, "ABCDEFGHIJ", 7.5,
                                 "ABCDEFGHIJ"},
                      ShrinkCase{"CenterTwoSteps", Fit::Center, 900, "ABCDEFGHIJ", 9, "ABCDEFGHIJ"},
                      ShrinkCase{"LeftFits", Fit::Left, 1000, "ABCDEFGHIJ", 10, "ABCDEFGHIJ"},
                      ShrinkCase{"LeftThreeSteps", Fit::Left, 860, "ABCDEFGHIJ", 8.5, "ABCDEFGHIJ"},
                      ShrinkCase{"LeftRunsOutAndCuts", Fit::Left, 567, "ABCDEFGHIJ", 8, "ABCDEF*"},
                      ShrinkCase{"LeftLastStepFitsBesideMark", Fit::Left, 3300,
                                 "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ", 8,
                                 "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ"},
                      ShrinkCase{"LeftLastStepFitsButNotBesideMark", Fit::Left, 3250,
                                 "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ", 8,
                                 "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHI*"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The number of steps is checked after a step has been taken, not before. Text that is too wide
// therefore drops to 9.5 even with 0 steps allowed, and is then drawn too wide.
TEST_F(PrinterFixture, ZeroStepsStillShrinkOnce)
{
    print.ProFontLevel(0);
    print.SubPrStrInrectRightAdjust(0, 0, 2 + float(567 / kTwipsPerMm), 10,
                                    QStringLiteral("ABCDEFGHIJ"));
    const auto texts = itemsOf(doc(), PageItem::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(fontSizeOf(doc(), *texts[0]), 9.5);
}

struct CutCase
{
    // Pure text width without insets, since FncCutWidth is called directly here.
    double widthTwips;
    const char* expected;
};

class CutWidth : public PrinterFixture, public ::testing::WithParamInterface<CutCase>
{
};

TEST_P(CutWidth, CutsWithAMark)
{
    EXPECT_EQ(clsPrintInternals::FncCutWidth(print, QStringLiteral("ABCDE"),
                                             GetParam().widthTwips / kTwipsPerMm),
              QString::fromUtf8(GetParam().expected));
}

// The text is kept whole only if the mark would fit beside it: 500 + 100 = 600, and an equal width
// counts as fitting. At 450, three letters and the mark take 400 while four would take 500. At 150
// not even one letter fits beside the mark, so the mark stands alone.
INSTANTIATE_TEST_SUITE_P(Marks, CutWidth,
                         ::testing::Values(CutCase{450, "ABC*"}, CutCase{700, "ABCDE"},
                                           CutCase{600, "ABCDE"}, CutCase{150, "*"}));

// There is ample width here, so it is the blank text itself that gives the empty result, without a
// mark.
TEST_F(PrinterFixture, CutOfABlankTextIsEmpty)
{
    EXPECT_EQ(clsPrintInternals::FncCutWidth(print, QStringLiteral("   "), 100), QString());
}

// ---- Lines, splitting and wrapping ----------------------------------------------------------

struct CutLineCase
{
    const char* text;
    // In CP932 bytes: a full-width character counts 2, a half-width letter or katakana 1.
    int budget;
    const char* expected;
};

class CutLine : public ::testing::TestWithParam<CutLineCase>
{
};

TEST_P(CutLine, KeepsWholeCharactersWithinTheBudget)
{
    // No target is bound: cutting by bytes needs no measurement.
    clsPrint print;
    EXPECT_EQ(clsPrintInternals::SubCutLine(print, QString::fromUtf8(GetParam().text),
                                            int16_t(GetParam().budget)),
              QString::fromUtf8(GetParam().expected));
}

// The cases match adding whole characters until the count reaches the budget less one. With 6,
// "ABCDE" stops at 5 bytes, while "あい" has only 4 and so takes a third character, ending at 6. At
// least one character is taken even when it is larger than the budget, so a split always moves
// forward. Blank text gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Budgets, CutLine,
    ::testing::Values(CutLineCase{"ABCDEFGH", 6, "ABCDE"}, CutLineCase{"あいうえお", 6, "あいう"},
                      CutLineCase{"あいう", 1, "あ"}, CutLineCase{"あいう", 8, "あいう"},
                      CutLineCase{"AあBい", 4, "Aあ"}, CutLineCase{"ｱｲｳｴｵｶ", 4, "ｱｲｳ"},
                      CutLineCase{"", 6, ""}, CutLineCase{"   ", 6, ""}));

// Positions start at 1 and count bytes: two full-width characters and "AB" are 6 bytes, so the
// break is at 7. Not found is 0. In FncByteMid bytes 3 to 6 are the second and third characters,
// and a count running past the end is limited to what is there.
TEST(clsPrintBytes, PositionsCountCp932Bytes)
{
    clsPrint print;
    EXPECT_EQ(clsPrintInternals::FncByteInStr(print, QStringLiteral("あいAB\r\n"),
                                              QStringLiteral("\r\n")),
              7);
    EXPECT_EQ(clsPrintInternals::FncByteInStr(print, QStringLiteral("あい"), QStringLiteral("x")),
              0);
    EXPECT_EQ(clsPrintInternals::FncByteMid(print, QStringLiteral("あいうABC"), 3, 4),
              QStringLiteral("いう"));
    EXPECT_EQ(clsPrintInternals::FncByteMid(print, QStringLiteral("あいうABC"), 7, 100),
              QStringLiteral("ABC"));
}

namespace {
// The width whose byte budget at size 10 is the given number of bytes.
float widthForBudget(int bytes) { return float(2 + bytes * 100 / kTwipsPerMm) + 0.001f; }
}  // namespace

// A text, the byte budget of a line, and the lines it must be split into.
struct SplitCase
{
    const char* name;
    const char* text;
    int budget;
    std::vector<const char*> lines;
};

class Split : public PrinterFixture, public ::testing::WithParamInterface<SplitCase>
{
};

TEST_P(Split, GivesTheLines)
{
    // The list starts longer than any expected result, so a split that appended to it or overwrote
    // only the first entries would leave old lines behind and fail.
    QStringList lines = {QStringLiteral("old1"), QStringLiteral("old2"), QStringLiteral("old3"),
                         QStringLiteral("old4"), QStringLiteral("old5"), QStringLiteral("old6"),
                         QStringLiteral("old7")};
    // widthForBudget adds 2 mm for the insets and a spare 0.001 mm, since a width rounded down to
    // float could otherwise give one byte less.
    const int count = print.FncSepaRatePrint(QString::fromUtf8(GetParam().text),
                                             widthForBudget(GetParam().budget), lines);
    QStringList expected;
    for (const char* line : GetParam().lines) expected << QString::fromUtf8(line);
    EXPECT_EQ(count, expected.size());
    EXPECT_EQ(lines, expected);
}

// A budget of 6 gives five half-width or three full-width characters, and 7 is first lowered to 6.
// A line break ends its line early; one directly after a full line adds no empty line, while two
// in a row do. Trailing spaces make no further line. An empty text still counts as one empty line,
// so the result is 1 and not 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, Split,
    ::testing::Values(SplitCase{"Plain", "ABCDEFGHIJKL", 6, {"ABCDE", "FGHIJ", "KL"}},
                      SplitCase{"FullWidth", "あいうえおかき", 6, {"あいう", "えおか", "き"}},
                      SplitCase{"BreakInsideBudget", "AB\r\nCDEFGHIJ", 6, {"AB", "CDEFG", "HIJ"}},
                      SplitCase{"BreakAtStartOfRest", "ABC\r\n\r\nFG", 6, {"ABC", "", "FG"}},
                      SplitCase{"BreakRightAfterBudget", "ABCDE\r\nFG", 6, {"ABCDE", "FG"}},
                      SplitCase{"SpacesEndTheSplit", "ABCDE     ", 6, {"ABCDE"}},
                      SplitCase{"OddBudgetIsLowered", "ABCDEFGHIJKL", 7, {"ABCDE", "FGHIJ", "KL"}},
                      SplitCase{"Empty", "", 6, {""}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Uses the full byte budget, unlike the line split: 7 bytes hold seven letters, or three
// full-width characters (6 bytes), since a fourth would need 8. Blank text comes back unchanged
// even where the width leaves no room for a character.
TEST_F(PrinterFixture, MemoIsCutToTheBytesThatFit)
{
    EXPECT_EQ(print.FncPChgMemoNumEx(QStringLiteral("あいうえお"), widthForBudget(7)),
              QStringLiteral("あいう"));
    EXPECT_EQ(print.FncPChgMemoNumEx(QStringLiteral("ABCDEFGHIJ"), widthForBudget(7)),
              QStringLiteral("ABCDEFG"));
    EXPECT_EQ(print.FncPChgMemoNumEx(QStringLiteral("  "), 3), QStringLiteral("  "));
}

TEST_F(PrinterFixture, LenBoxCountsHalfWidthCharacters)
{
    printer.setFontSize(11.9);  // "A" is 119 twips, about 2.1 mm
    EXPECT_EQ(print.FncGetLenBox(50, 0), 23);
    // Another 10 mm at about 2.1 mm for each character is 4.8 characters, which moves the result
    // from 23 to 28.
    EXPECT_EQ(print.FncGetLenBox(50, 10), 28);
    // Whatever the method does to measure, the caller's size must be the same afterwards.
    EXPECT_DOUBLE_EQ(printer.FontSize(), 11.9);
}

namespace {
// Gives "L001", "L002" and so on, padded to three digits, with a break between lines but none
// after the last, which would add an empty line to the count.
QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i) lines << QStringLiteral("L%1").arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(QStringLiteral("\r\n"));
}
}  // namespace

TEST_F(PrinterFixture, WrapOfATextThatFitsOneLineKeepsItsSize)
{
    const float lineMm = float(200 / kTwipsPerMm);
    // The box is exactly one line high plus 2 mm of insets, so one line fits at the full size and
    // no step is taken.
    print.SubPrStrInrectLeftAdjustB(10, 10, 100, 10 + 2 + lineMm, QStringLiteral("ABC"));
    const auto texts = itemsOf(doc(), PageItem::Kind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_DOUBLE_EQ(fontSizeOf(doc(), *texts[0]), 10.0);
    EXPECT_NEAR(texts[0]->box.left() / kTwipsPerMm, 11, 1e-4);
    EXPECT_DOUBLE_EQ(printer.FontSize(), 10.0);
}

TEST_F(PrinterFixture, WrapShrinksUntilTheLinesFit)
{
    // 40 bytes need three lines of 19 at size 10 and 9.5, two of 21 at size 9.
    const float right = float(10 + 2 + 2000 / kTwipsPerMm) + 0.001f;
    // Room for 400 twips of height. Three lines need 600 at size 10 and 570 at 9.5, while two
    // lines at size 9 need 360 and fit.
    const float bottom = float(10 + 2 + 400 / kTwipsPerMm);
    const QString text = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcd");
    print.SubPrStrInrectLeftAdjustB(10, 10, right, bottom, text);
    const auto texts = itemsOf(doc(), PageItem::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    // At size 9 a character is 90 twips, so 2000 twips hold 22 bytes, and an even budget of 22
    // gives lines of 21 half-width characters. The remaining 19 make the second line.
    EXPECT_EQ(texts[0]->text, text.left(21));
    EXPECT_EQ(texts[1]->text, text.mid(21));
    EXPECT_DOUBLE_EQ(fontSizeOf(doc(), *texts[0]), 9.0);
    // Each line is centred in its own band of one line height, the first at the top.
    const double pitch = 180;
    EXPECT_NEAR(texts[1]->box.top() - texts[0]->box.top(), pitch, 1e-3);
    // The first band begins at the top of the box itself, with no inset above it.
    EXPECT_NEAR(texts[0]->box.top(), 10 * kTwipsPerMm, 1e-3);
    EXPECT_DOUBLE_EQ(printer.FontSize(), 10.0);
}

TEST_F(PrinterFixture, WrapOfAMemoWithLineBreaksKeepsItsLines)
{
    // Exactly three lines of 200 twips and the insets, so an equal height counts as fitting and
    // the size stays 10.
    const float bottom = float(10 + 2 + 3 * 200 / kTwipsPerMm);
    print.SubPrStrInrectLeftAdjustB(10, 10, 150, bottom, numberedLines(3));
    const auto texts = itemsOf(doc(), PageItem::Kind::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2]->text, QStringLiteral("L003"));
    EXPECT_DOUBLE_EQ(fontSizeOf(doc(), *texts[2]), 10.0);
}

// The 120 lines need 24000 twips at size 10 and the box has 20000, so the size is reduced. Only
// the first fifty lines are printed; the rest of the text does not appear on the page.
TEST_F(PrinterFixture, WrapPrintsAtMostFiftyLinesAtTheLastSmallerSize)
{
    const float bottom = float(10 + 2 + 100 * 200 / kTwipsPerMm);
    print.SubPrStrInrectLeftAdjustB(10, 10, 150, bottom, numberedLines(120));
    const auto texts = itemsOf(doc(), PageItem::Kind::Text);
    ASSERT_EQ(texts.size(), 50u);
    EXPECT_EQ(texts.front()->text, QStringLiteral("L001"));
    EXPECT_EQ(texts.back()->text, QStringLiteral("L050"));
    // Line height is 20 twips for each point, so the pitch of 160 checked below belongs to size 8,
    // one step above the 7.5 the lines are drawn at.
    for (const PageItem* item : texts) EXPECT_DOUBLE_EQ(fontSizeOf(doc(), *item), 7.5);
    EXPECT_NEAR(texts[1]->box.top() - texts[0]->box.top(), 160, 1e-3)
        << "the pitch is the line height of the last attempt";
}

// Sixty lines need 12000 of the 20000 twips, so height is no obstacle here: the limit of fifty
// holds whatever room the box has.
TEST_F(PrinterFixture, WrapOfSixtyLinesInAHundredLineBoxStillStopsAtFifty)
{
    const float bottom = float(10 + 2 + 100 * 200 / kTwipsPerMm);
    print.SubPrStrInrectLeftAdjustB(10, 10, 150, bottom, numberedLines(60));
    EXPECT_EQ(itemsOf(doc(), PageItem::Kind::Text).size(), 50u);
}

// ---- Lines, shapes, points and pictures -----------------------------------------------------

TEST_F(PrinterFixture, BrokenLineIsDrawnOnePixelWideAndTheWidthStays)
{
    // A style other than solid is drawn with a pen one pixel wide, for that line only. The width
    // of 3 stays set, so the solid line after it is three pixels wide without another DrawWidth
    // call.
    print.DrawStyle(2);
    print.DrawWidth(3);
    print.LineA(10, 10, 100, 10);
    print.DrawStyle(0);
    print.LineA(10, 20, 100, 20);
    const auto lines = itemsOf(doc(), PageItem::Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[0]->pen.width, printer.TwipsPerPixelX());
    EXPECT_EQ(lines[0]->pen.style, 2);
    EXPECT_DOUBLE_EQ(lines[1]->pen.width, 3 * printer.TwipsPerPixelX());
    EXPECT_EQ(printer.DrawWidth(), 3);
}

TEST_F(PreviewFixture, BrokenLineHasPenWidthZeroAndTheWidthStays)
{
    print.DrawStyle(2);
    print.DrawWidth(3);
    print.LineA(10, 10, 100, 10, rgbValue(255, 0, 0));
    const auto lines = itemsOf(doc(), PageItem::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The preview marks a broken line with pen width 0 where the printer uses one pixel. Width and
    // colour are changed for this line only, so both must be back afterwards.
    EXPECT_DOUBLE_EQ(lines[0]->pen.width, 0);
    EXPECT_EQ(lines[0]->pen.color, QColor(255, 0, 0));
    EXPECT_NEAR(control.PenWidth(), 3 * platform::ui::twipsPerPixelX(), 1e-9);
    EXPECT_EQ(control.PenColor(), rgbValue(0, 0, 0));
}

TEST_F(PrinterFixture, OpenBoxStaysOpenAndFillStyleStays)
{
    // A solid fill is set on purpose: LineB must still draw an open box (style 1) and LineBF a
    // filled one (style 0), and neither may change the fill the caller chose.
    print.FillStyle(0);
    print.LineB(10, 10, 50, 30);
    print.LineBF(60, 10, 80, 30, rgbValue(0, 0, 255));
    const auto boxes = itemsOf(doc(), PageItem::Kind::Rect);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->brush.style, 1);
    EXPECT_EQ(boxes[1]->brush.style, 0);
    EXPECT_EQ(boxes[1]->brush.color, QColor(0, 0, 255));
    EXPECT_EQ(printer.FillStyle(), 0);
}

TEST_F(PreviewFixture, FilledBoxWithoutColourTakesThePenColour)
{
    control.setPenColor(rgbValue(200, 0, 0));
    control.setBrushColor(rgbValue(0, 0, 200));
    // The brush gets another colour and a transparent style, so the box can only come out solid
    // and red if LineBF takes the pen colour and sets the style itself.
    control.setBrushStyle(1);
    print.LineBF(10, 10, 50, 30);
    print.FillStyle(0);
    print.LineB(10, 40, 50, 60);
    const auto boxes = itemsOf(doc(), PageItem::Kind::Rect);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->brush.style, 0);
    EXPECT_EQ(boxes[0]->brush.color, QColor(200, 0, 0));
    EXPECT_EQ(boxes[1]->brush.style, 1);
    EXPECT_EQ(control.BrushColor(), rgbValue(0, 0, 200));
    // The 0 is the value from the FillStyle call above, put back after LineB had made its own box
    // transparent.
    EXPECT_EQ(control.BrushStyle(), 0);
}

TEST_F(PreviewFixture, CircleWithColourLeavesThePenColour)
{
    print.CircleA(50, 50, 10, rgbValue(0, 128, 0));
    const auto circles = itemsOf(doc(), PageItem::Kind::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]->pen.color, QColor(0, 128, 0));
    EXPECT_EQ(circles[0]->brush.style, 1);
    EXPECT_NEAR(circles[0]->box.center().x(), 50 * 56.7 + kMargin5mm, 1e-3);
    EXPECT_EQ(control.PenColor(), rgbValue(0, 0, 0));
    // The circle itself was drawn with style 1, so the 0 read here shows that CircleA put the
    // brush back.
    EXPECT_EQ(control.BrushStyle(), 0);
}

// The radius of 10 mm is half the width, and the aspect of 0.5 halves the height: 20 × 10 mm,
// starting at 50 − 10 = 40 mm.
TEST_F(PreviewFixture, EllipseWithAspectFillsItsBoxAndLeavesTheFillTransparent)
{
    print.EllipseA(50, 60, 10, std::nullopt, std::nullopt, std::nullopt, 0.5f);
    const auto ellipses = itemsOf(doc(), PageItem::Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_NEAR(ellipses[0]->box.width(), 20 * 56.7, 1e-3);
    EXPECT_NEAR(ellipses[0]->box.height(), 10 * 56.7, 1e-3);
    EXPECT_NEAR(ellipses[0]->box.left(), 40 * 56.7 + kMargin5mm, 1e-3);
    // Unlike CircleA, EllipseA leaves the brush transparent, so a caller who wants a fill
    // afterwards has to set it again.
    EXPECT_EQ(control.BrushStyle(), 1);
}

// The radius belongs to the longer axis. With aspect 0.5 the box is 20 mm wide and 10 high; with
// 2.0 the height keeps the 20 mm and the width becomes 20 / 2 = 10.
TEST_F(PrinterFixture, EllipseOnThePrinterFollowsTheAspectRule)
{
    print.EllipseA(50, 60, 10, std::nullopt, std::nullopt, std::nullopt, 0.5f);
    print.EllipseA(50, 60, 10, std::nullopt, std::nullopt, std::nullopt, 2.0f);
    const auto ellipses = itemsOf(doc(), PageItem::Kind::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_NEAR(ellipses[0]->box.width() / kTwipsPerMm, 20, 1e-4);
    EXPECT_NEAR(ellipses[0]->box.height() / kTwipsPerMm, 10, 1e-4);
    EXPECT_NEAR(ellipses[1]->box.width() / kTwipsPerMm, 10, 1e-4);
    EXPECT_NEAR(ellipses[1]->box.height() / kTwipsPerMm, 20, 1e-4);
    EXPECT_EQ(printer.FillStyle(), 1);
}

// On the preview a point is a small filled ellipse. With a pen width of 0 it would have no size,
// so one pixel is used as the radius, which makes the box two pixels wide. Brush and pen must be
// back as they were afterwards.
TEST_F(PreviewFixture, PointWithoutPenWidthIsOnePixelInRadius)
{
    control.setPenWidth(QStringLiteral("0"));
    print.PSetA(10, 10, rgbValue(255, 0, 0));
    const auto points = itemsOf(doc(), PageItem::Kind::Ellipse);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0]->box.width(), 2 * platform::ui::twipsPerPixelX(), 1e-9);
    EXPECT_EQ(points[0]->brush.style, 0);
    EXPECT_EQ(points[0]->brush.color, QColor(255, 0, 0));
    EXPECT_EQ(control.BrushStyle(), 0);
    EXPECT_EQ(control.BrushColor(), rgbValue(255, 255, 255));
    EXPECT_EQ(control.PenColor(), rgbValue(0, 0, 0));
}

// A widget without a picture and a file that does not exist are passed over without an error, so
// the image count shows which calls drew something: only the label and the saved file add one.
TEST_F(PreviewFixture, PictureOfATextBoxDrawsNothing)
{
    QLineEdit edit;
    print.PaintPictureImage(&edit, 10, 10, 20, 20);
    EXPECT_TRUE(itemsOf(doc(), PageItem::Kind::Image).empty());
    QLabel label;
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    label.setPixmap(pixmap);
    print.PaintPictureImage(&label, 10, 10, 20, 20);
    EXPECT_EQ(itemsOf(doc(), PageItem::Kind::Image).size(), 1u);
    print.PaintPicture(QStringLiteral("/nonexistent/picture.png"), 10, 10, 20, 20);
    EXPECT_EQ(itemsOf(doc(), PageItem::Kind::Image).size(), 1u);
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("pic"));
    // Saved with other capitals than the name asked for below, so on a file system that tells case
    // apart the picture is only found by a search that ignores it.
    ASSERT_TRUE(pixmap.save(folder + QStringLiteral("Photo.PNG")));
    print.PaintPicture(folder + QStringLiteral("photo.png"), 10, 10, 20, 20);
    EXPECT_EQ(itemsOf(doc(), PageItem::Kind::Image).size(), 2u) << "found whatever the case";
}

// The same layout lands at the same place on paper and on the preview, for every paper scale.
class SamePlace : public ::testing::TestWithParam<const char*>
{
};

TEST_P(SamePlace, OnPrinterAndPreview)
{
    Printer printer;
    PreviewControl control;
    control.setMarginLeft(QStringLiteral("5mm"));
    control.setMarginTop(QStringLiteral("5mm"));
    control.StartDoc();
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString picturePath =
        platform::testing::makeTempFolder(QStringLiteral("pic")) + QStringLiteral("p.png");
    ASSERT_TRUE(picture.save(picturePath));
    // Printer and control are cast to their common base so that one loop can draw the same layout
    // on both. No text is drawn, so no measurer is needed.
    for (platform::printer::PrintTarget* target :
         {static_cast<platform::printer::PrintTarget*>(&printer),
          static_cast<platform::printer::PrintTarget*>(&control)}) {
        // A new object for each target, so no factor or scale is carried over from the first one
        // to the second.
        clsPrint print;
        print.SubSetObj(target);
        print.SetScale(QStringLiteral("A4"), QString::fromUtf8(GetParam()));
        print.PaintPicture(picturePath, 30, 40, 20, 10);
        print.LineA(30, 40, 50, 50);
        print.LineB(30, 40, 50, 50);
    }
    // The items are in drawing order: picture, line, box. The indexes below depend on it, so
    // changing the calls in the loop means changing them too.
    const auto& onPaper = printer.currentDocument().pages.front().items;
    const auto& onPreview = control.document().pages.front().items;
    ASSERT_EQ(onPaper.size(), 3u);
    ASSERT_EQ(onPreview.size(), 3u);
    // Only the preview adds margins to its positions, so they are taken off before comparing.
    const QPointF margin(kMargin5mm, kMargin5mm);
    const QPointF corners[2][3] = {
        {onPaper[0].box.topLeft(), onPaper[1].line.p1(), onPaper[2].box.topLeft()},
        {onPreview[0].box.topLeft() - margin, onPreview[1].line.p1() - margin,
         onPreview[2].box.topLeft() - margin}};
    for (int i = 0; i < 3; ++i) {
        // The tolerance grows with the coordinate because the two conversions differ by a ratio:
        // 56.7 against 56.6929 is about 1.25e-4, just within the 2e-4 allowed.
        EXPECT_NEAR(corners[0][i].x(), corners[1][i].x(), corners[0][i].x() * 2e-4) << i;
        EXPECT_NEAR(corners[0][i].y(), corners[1][i].y(), corners[0][i].y() * 2e-4) << i;
    }
    EXPECT_NEAR(onPaper[0].box.width(), onPreview[0].box.width(), onPaper[0].box.width() * 2e-4);
}

INSTANTIATE_TEST_SUITE_P(Papers, SamePlace, ::testing::Values("B5", "A4", "B4", "A3"));

// ---- Read back from PDF ---------------------------------------------------------------------

// Texts placed in millimetres come back from the PDF at those places, on the paper and in the
// orientation set. The PDFs are kept in the artefacts folder: open them to see what moved.
TEST(clsPrintPdf, PrinterAndPreviewPlaceTextsWhereTheLayoutSays)
{
    QStringList told;
    // Takes the message that EndDoc shows after writing the PDF, so the test does not stop at a
    // message box.
    common::setPrintMessageBox([&told](const QString& text, int, const QString&, bool) {
        told << text;
        return common::kMsgOk;
    });
    // A shared_ptr runs its deleter even when it holds null, so the hook is removed on every way
    // out, including a failed ASSERT that returns early. Declared after the list, it is destroyed
    // first, and the hook never refers to a list that is gone.
    const std::shared_ptr<void> restore(nullptr, [](void*) { common::setPrintMessageBox({}); });
    const QString folder = platform::testing::artifactFolder();
    Printer printer;
    printer.setOutputPdf(folder + QStringLiteral("clsPrint-printer.pdf"));
    printer.setTextMeasurer(std::make_shared<FixedTextMeasurer>());
    {
        clsPrint print;
        print.SubSetObj(&printer);
        print.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
        print.ProOrientaion(1);
        print.FontSize(10);
        // The edge is at 9 mm so that, with the inset of 1 mm, the word starts at 10 mm.
        print.SubPrStrInrectLeft(9, 20, 30, QStringLiteral("左寄せ"));
        print.SubPrStrInrectRight(200, 20, 30, QStringLiteral("Right"));
        // At size 8 the word is still 480 twips wide against 454, but the four steps are used up.
        // Right-adjusted text is not cut, so it comes back whole and can be found by its full
        // name.
        print.SubPrStrInrectRightAdjust(100, 40, 110, 50, QStringLiteral("Shrunk"));
        print.SubPrStrInrectCenter(100, 60, 200, 70, QStringLiteral("Fits"));
        // The file is only written here, so it must come before the PDF is read.
        print.EndDoc();
    }
    const pdftext::Document paper = pdftext::read(printer.outputPdf());
    ASSERT_TRUE(paper.ok) << paper.error.toStdString();
    ASSERT_EQ(paper.pages.size(), 1u);
    EXPECT_NEAR(paper.pages[0].width, 297 * pdftext::kPointsPerMm, 0.6) << "A4 landscape";
    EXPECT_NEAR(paper.pages[0].height, 210 * pdftext::kPointsPerMm, 0.6);
    const pdftext::Word* left = paper.find(QStringLiteral("左寄せ"));
    ASSERT_NE(left, nullptr);
    EXPECT_NEAR(left->xMin, 10 * pdftext::kPointsPerMm, 0.3);
    const pdftext::Word* shrunk = paper.find(QStringLiteral("Shrunk"));
    const pdftext::Word* fits = paper.find(QStringLiteral("Fits"));
    ASSERT_TRUE(shrunk && fits);
    // The reader gives heights in points, so a word's height can be compared with its font size
    // directly.
    EXPECT_NEAR(fits->yMax - fits->yMin, 10, 0.2) << "drawn at the size set";
    // "Shrunk" is 6 bytes: 600 twips at 10 points against 8 mm (454 twips): four steps.
    EXPECT_NEAR(shrunk->yMax - shrunk->yMin, 8, 0.2) << "drawn four steps smaller";

    PreviewControl control;
    control.setTextMeasurer(std::make_shared<FixedTextMeasurer>());
    control.setMarginLeft(QStringLiteral("5mm"));
    control.setMarginTop(QStringLiteral("5mm"));
    control.StartDoc();
    {
        clsPrint print;
        print.SubSetObj(&control);
        print.SetScale(QStringLiteral("A4"), QStringLiteral("B4"));
        print.FontSize(10);
        print.SubPrStrInrectLeft(9, 20, 30, QStringLiteral("Preview"));
    }
    // Called on the control itself, because the EndDoc of clsPrint leaves a preview open.
    control.EndDoc();
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    pdf.setOutputFileName(folder + QStringLiteral("clsPrint-preview.pdf"));
    control.printDocument(pdf);
    const pdftext::Document preview = pdftext::read(pdf.outputFileName());
    ASSERT_TRUE(preview.ok) << preview.error.toStdString();
    ASSERT_EQ(preview.pages.size(), 1u);
    // 257 mm is the width of the B4 sheet that SetScale selected, not of the A4 the layout was
    // made for.
    EXPECT_NEAR(preview.pages[0].width, 257 * pdftext::kPointsPerMm, 0.6) << "B4 portrait";
    const pdftext::Word* word = preview.find(QStringLiteral("Preview"));
    ASSERT_NE(word, nullptr);
    // x = 10 mm × 1.22 × 56.7 twips + the 5 mm margin.
    EXPECT_NEAR(word->xMin, (10 * 1.22 * 56.7 + kMargin5mm) / 20.0, 0.3);
    // The font follows the paper scale as the coordinates do: 10 × 1.22 = 12.2 points.
    EXPECT_NEAR(word->yMax - word->yMin, 12.2, 0.2);
}
