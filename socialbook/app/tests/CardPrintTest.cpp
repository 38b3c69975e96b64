#include <QFile>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>

#include "common/cards/CardForms.h"
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "socialbook/app/frmOtukiai.h"
#include "socialbook/app/tests/CardWindowFixture.h"

namespace socialbook::test {
namespace {

namespace pp = platform::printer;

class CardPrintTest : public CardWindowTest
{
protected:
    // The print command's dialog, its 印刷開始 pressed with the printer writing a PDF.
    pdftext::Document printShownCard()
    {
        m_pdf = platform::testing::makeTempFolder(QStringLiteral("otukiai-print")) +
                QStringLiteral("card.pdf");
        auto& printer = pp::systemPrinter();
        printer.setOutputPdf(m_pdf);
        printer.setPaperSize(pp::kPaperA4);
        common::PrnTarget = nullptr;
        tool(4);
        QWidget* dialog = common::cards::cardForms().Dialogs.Item(QStringLiteral("frmPrint"));
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return {};
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")),
                          Qt::LeftButton);
        common::frmPrCancel::Unload();
        QApplication::processEvents();
        return pdftext::read(m_pdf);
    }
    // The font size of the recorded text that begins with the words given.
    double sizeOf(const QString& start) const
    {
        const pp::PageDocument& doc = pp::systemPrinter().lastDocument();
        for (const pp::Page& page : doc.pages)
            for (const pp::PageItem& item : page.items)
                if (item.kind == pp::PageItem::Kind::Text && item.text.startsWith(start) &&
                    item.font >= 0)
                    return doc.fonts[size_t(item.font)].size;
        return 0;
    }
    QSizeF imageMillimetres() const
    {
        for (const pp::Page& page : pp::systemPrinter().lastDocument().pages)
            for (const pp::PageItem& item : page.items)
                if (item.kind == pp::PageItem::Kind::Image)
                    return QSizeF(item.box.width() / 56.7, item.box.height() / 56.7);
        return {};
    }
    QString m_pdf;
};

// A contact with a long e-mail on each page, a picture and a memo prints on one A4 sheet in
// landscape: 112 bytes of e-mail at 7 points, 111 at 8, the picture in its box kept in
// proportion, the family block with the card's own person.
TEST_F(CardPrintTest, AnAddressCardPrintsOnALandscapeSheet)
{
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("山田太郎"));
    typeInto(QStringLiteral("AddTxt_1"), QStringLiteral("やまだたろう"));
    typeInto(QStringLiteral("txtNen_0"), QStringLiteral("1980"));
    typeInto(QStringLiteral("txtTuki_0"), QStringLiteral("5"));
    typeInto(QStringLiteral("txtHi_0"), QStringLiteral("5"));
    typeInto(QStringLiteral("AddTxt_11"),
             QString(101, QLatin1Char('h')) + QStringLiteral("@example.jp"));
    find<QTabBar>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    typeInto(QStringLiteral("AddTxt_11"),
             QString(100, QLatin1Char('w')) + QStringLiteral("@example.jp"));

    const QString picture = platform::testing::makeTempFolder(QStringLiteral("otukiai-picture")) +
                            QStringLiteral("face.bmp");
    QImage image(1024, 768, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture, "BMP"));
    common::cards::cardForms().ChooseFile = [picture](QWidget*, bool, const QString&, QString&) {
        return picture;
    };
    find<QPushButton>(QStringLiteral("btnGazou_1"))->click();
    QWidget* photo = common::cards::cardForms().Dialogs.Item(QStringLiteral("frmPhoto"));
    ASSERT_NE(photo, nullptr);
    photo->findChild<QPushButton*>(QStringLiteral("cmdEdit_10"))->click();
    photo->findChild<QPushButton*>(QStringLiteral("cmdEdit_4"))->click();
    QApplication::processEvents();
    EXPECT_EQ(common::cards::cardState().PhotoNm, picture);

    find<QToolButton>(QStringLiteral("imgSubToolIcon_0"))->click();
    QWidget* memo = common::cards::cardForms().Dialogs.Item(QStringLiteral("frmCardMemo"));
    ASSERT_NE(memo, nullptr);
    auto* memoBox = memo->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"));
    type(memoBox, QStringLiteral("memo line"));
    memo->close();
    QApplication::processEvents();
    tool(1);
    page(true);
    EXPECT_EQ(common::cards::cardState().MemoText.trimmed(), QStringLiteral("memo line"));

    const pdftext::Document pdf = printShownCard();
    ASSERT_TRUE(pdf.ok || !pdf.pages.empty()) << pdf.error.toStdString();
    ASSERT_EQ(pdf.pages.size(), 1u);
    EXPECT_GT(pdf.pages[0].width, pdf.pages[0].height);
    EXPECT_NEAR(pdf.pages[0].width, 842, 2);  // A4 across
    EXPECT_NE(pdf.find(QStringLiteral("山田太郎")), nullptr);
    EXPECT_NE(pdf.find(QStringLiteral("本人")), nullptr);  // the family block
    EXPECT_NE(pdf.find(QStringLiteral("1980.05.05(昭55)")), nullptr);
    EXPECT_NE(pdf.find(QStringLiteral("line")), nullptr);
    EXPECT_DOUBLE_EQ(sizeOf(QStringLiteral("<E-MAIL>　 h")), 7);
    EXPECT_DOUBLE_EQ(sizeOf(QStringLiteral("<E-MAIL>　 w")), 8);
    const QSizeF mm = imageMillimetres();
    EXPECT_NEAR(mm.width(), 68, 0.5);
    EXPECT_NEAR(mm.height(), 51, 0.5);
}

struct PictureCase
{
    const char* name;
    const char* file;    // the picture file's name
    const char* format;  // how it is written; nullptr writes text that is no picture
    QSize pixels;
    QSizeF millimetres;  // as printed; empty when no picture is printed
};

class CardPictureTest : public CardPrintTest, public ::testing::WithParamInterface<PictureCase>
{
};

// The picture of an address card on its sheet: a JPEG fills its box's 69 × 51 mm whatever its
// proportions; a bitmap keeps its proportions at the screen's pixel size, made to fit 51 mm high
// and then 69 mm wide; a PNG the card holds is fitted like a bitmap; a file that is no picture
// prints none. The picture's corner is always half a millimetre inside the box.
TEST_P(CardPictureTest, AnAddressCardsPictureFillsItsBoxByItsKind)
{
    const PictureCase& c = GetParam();
    open();
    typeInto(QStringLiteral("AddTxt_0"), QStringLiteral("写真太郎"));
    const QString picture = platform::testing::makeTempFolder(QStringLiteral("otukiai-picture")) +
                            QString::fromLatin1(c.file);
    if (c.format) {
        QImage image(c.pixels, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(picture, c.format));
    } else {
        QFile text(picture);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("no picture here");
    }
    common::cards::cardForms().ChooseFile = [picture](QWidget*, bool, const QString&, QString&) {
        return picture;
    };
    find<QPushButton>(QStringLiteral("btnGazou_1"))->click();
    QWidget* photo = common::cards::cardForms().Dialogs.Item(QStringLiteral("frmPhoto"));
    ASSERT_NE(photo, nullptr);
    photo->findChild<QPushButton*>(QStringLiteral("cmdEdit_10"))->click();
    photo->findChild<QPushButton*>(QStringLiteral("cmdEdit_4"))->click();
    QApplication::processEvents();
    tool(1);
    page(true);
    ASSERT_EQ(common::cards::cardState().PhotoNm, picture);

    const pdftext::Document pdf = printShownCard();
    ASSERT_EQ(pdf.pages.size(), 1u) << pdf.error.toStdString();
    EXPECT_NE(pdf.find(QStringLiteral("写真太郎")), nullptr);
    const QSizeF mm = imageMillimetres();
    EXPECT_NEAR(mm.width(), c.millimetres.width(), 0.1);
    EXPECT_NEAR(mm.height(), c.millimetres.height(), 0.1);
    if (c.millimetres.isEmpty()) return;
    // The photo box is the frame's rectangle of 70 × 52.5 mm.
    QRectF box, image;
    for (const pp::Page& page : pp::systemPrinter().lastDocument().pages)
        for (const pp::PageItem& item : page.items) {
            if (item.kind == pp::PageItem::Kind::Image) image = item.box;
            if (item.kind == pp::PageItem::Kind::Rect && qAbs(item.box.width() / 56.7 - 70) < 0.1 &&
                qAbs(item.box.height() / 56.7 - 52.5) < 0.1)
                box = item.box;
        }
    ASSERT_FALSE(box.isEmpty());
    EXPECT_NEAR((image.left() - box.left()) / 56.7, 0.5, 0.05);
    EXPECT_NEAR((image.top() - box.top()) / 56.7, 0.5, 0.05);
}

// A bitmap 1024 × 768 at 15 twips a pixel is 270.9 × 203.2 mm, so 68 × 51 mm on the sheet.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CardPictureTest,
    ::testing::Values(
        PictureCase{"WideJpeg", "face.jpg", "JPG", {1024, 768}, {69, 51}},
        PictureCase{"TallJpegIsStretched", "tall.jpg", "JPG", {100, 400}, {69, 51}},
        PictureCase{"SmallJpegInCapitals", "SMALL.JPG", "JPG", {20, 10}, {69, 51}},
        PictureCase{"BitmapInCapitals", "FACE.BMP", "BMP", {1024, 768}, {68.0, 51}},
        PictureCase{"SmallBitmapKeepsItsSize", "dot.bmp", "BMP", {40, 20}, {10.58, 5.29}},
        PictureCase{"PngIsFittedLikeABitmap", "face.png", "PNG", {1024, 768}, {68.0, 51}},
        PictureCase{"JpegNameThatIsNoPicture", "broken.jpg", nullptr, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A gift prints its amount grouped by thousands with 円; an amount of 0 prints neither.
TEST_F(CardPrintTest, AGiftPrintsItsAmounts)
{
    open(QStringLiteral("2"));
    typeInto(QStringLiteral("cboBunruiNmO"), QStringLiteral("お祝い"));
    typeInto(QStringLiteral("OtuTxt_0"), QStringLiteral("時計"));
    typeInto(QStringLiteral("OtuTxt_1"), QStringLiteral("1234567"));
    tool(1);
    page(true);
    const pdftext::Document pdf = printShownCard();
    ASSERT_EQ(pdf.pages.size(), 1u) << pdf.error.toStdString();
    EXPECT_GT(pdf.pages[0].width, pdf.pages[0].height);
    EXPECT_NE(pdf.find(QStringLiteral("1,234,567円")), nullptr);
    EXPECT_NE(pdf.find(QStringLiteral("時計")), nullptr);
    int yen = 0;
    for (const auto& word : pdf.words) yen += word.text.endsWith(QStringLiteral("円")) ? 1 : 0;
    EXPECT_EQ(yen, 1);
}

}  // namespace
}  // namespace socialbook::test
