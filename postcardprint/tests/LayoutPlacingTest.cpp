// Where the layout engine puts each run of text: the outputs are read back from the drawing
// context's log while the card is really drawn into a picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "TestHelpers.h"
#include "platform/text/Cp932.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/engine/CsvPerson.h"
#include "postcardprint/engine/Layout.h"
#include "postcardprint/engine/TextOut.h"

using namespace postcardprint;

namespace {

QString placedText(const QByteArray& b) { return platform::text::fromCp932(b); }

// A printer page of 100 x 148 mm at 254 dots per inch: one device unit is 0.1 mm, so device and
// logical positions agree.
struct PlacedPage
{
    QImage image{1000, 1480, QImage::Format_RGB32};
    QPainter painter;
    DrawContext dc;
    std::vector<TextRunRecord> log;
    explicit PlacedPage(DeviceKind kind = DeviceKind::Printer)
        : painter((image.fill(Qt::white), &image)), dc(&painter, 254, 254, kind)
    {
        dc.setTextLog(&log);
    }
    QStringList texts() const
    {
        QStringList out;
        for (const auto& r : log) out << placedText(r.text);
        return out;
    }
    const TextRunRecord* find(const QString& text) const
    {
        for (const auto& r : log)
            if (placedText(r.text) == text) return &r;
        return nullptr;
    }
};

class Placing : public ::testing::Test
{
protected:
    void SetUp() override { test::resetContext(); }
};

// A vertical address field in custom layout, 40 mm wide and 100 mm tall, its font 5 mm high.
CPostDataObject* customAddressField(CHeadDoc& doc)
{
    doc.layoutMode = 0;
    auto* field = static_cast<CPostDataObject*>(doc.CreateObjectForCode(TypeCode::Address));
    field->SetPosition({500, 100, 900, 1100}, &doc);
    field->vertical = 1;
    field->font.lfHeight = 50;
    return field;
}

}  // namespace

TEST_F(Placing, ACustomAddressSetsGroupedDigitsInOneCellAndItsColumnsOneCellApart)
{
    auto& ctx = CLane2App::instance();
    ctx.Kumimoji = 1;
    ctx.JapaneseDecimal = 0;
    CHeadDoc doc;
    auto* field = customAddressField(doc);
    CsvPerson r;
    r.fields[CsvPerson::Address] = sjis(QStringLiteral("東京都\n\n1丁目23番"));
    PlacedPage page;
    field->DrawRecord(page.dc, nullptr, r, &doc);
    EXPECT_EQ(page.texts(), (QStringList{QStringLiteral("東京都"), QStringLiteral("１丁目"),
                                         QStringLiteral("23"), QStringLiteral("番")}));
    ASSERT_EQ(page.log.size(), 4u);
    // The first column at the frame's right edge; the empty line takes no column, and the next
    // column stands one font cell (50) to the left.
    EXPECT_EQ(page.log[0].x, 900);
    EXPECT_EQ(page.log[0].y, 100);
    EXPECT_EQ(page.log[1].x, 850);
    EXPECT_EQ(page.log[1].y, 100);
    // The two digits lie side by side across the column [800, 850], each half a cell wide.
    const TextRunRecord& digits = page.log[2];
    EXPECT_EQ(digits.font.lfEscapement, 0);
    EXPECT_EQ(digits.font.lfWidth, 25);
    int W;
    {
        FontSelection sel(page.dc, digits.font);
        W = GetTextLength(page.dc, digits.text);
    }
    EXPECT_EQ(digits.x, 800 + (50 - W) / 2);
    int upright;
    {
        FontSelection sel(page.dc, page.log[1].font);
        upright = GetTextLength(page.dc, page.log[1].text);
    }
    EXPECT_EQ(digits.y, 100 + upright);
    // After the digits the column goes on one digit height further down.
    EXPECT_EQ(page.log[3].x, 850);
    EXPECT_EQ(page.log[3].y, 100 + upright + 50);
}

TEST_F(Placing, ACustomAddressWithoutDigitGroupingStepsItsColumnsByOneAndAQuarterHeights)
{
    auto& ctx = CLane2App::instance();
    ctx.Kumimoji = 0;
    ctx.JapaneseDecimal = 0;
    CHeadDoc doc;
    auto* field = customAddressField(doc);
    CsvPerson r;
    r.fields[CsvPerson::Address] = sjis(QStringLiteral("東京都\n\n1丁目23番"));
    PlacedPage page;
    field->DrawRecord(page.dc, nullptr, r, &doc);
    EXPECT_EQ(page.texts(),
              (QStringList{QStringLiteral("東京都"), QStringLiteral("１丁目２３番")}));
    ASSERT_EQ(page.log.size(), 2u);
    EXPECT_EQ(page.log[0].x, 900);
    EXPECT_EQ(page.log[1].x, 900 - (50 + 50 / 4));
}

TEST_F(Placing, ACustomKanjiNumeralAddressDrawsEachHyphenAsASmallBoldNoInTheColumn)
{
    auto& ctx = CLane2App::instance();
    ctx.Kumimoji = 0;
    ctx.JapaneseDecimal = 1;
    CHeadDoc doc;
    auto* field = customAddressField(doc);
    CsvPerson r;
    r.fields[CsvPerson::Address] = sjis(QStringLiteral("本町\n１－２\n三番"));
    PlacedPage page;
    field->DrawRecord(page.dc, nullptr, r, &doc);
    EXPECT_EQ(page.texts(),
              (QStringList{QStringLiteral("本町"), QStringLiteral("一"), QStringLiteral("ノ"),
                           QStringLiteral("二"), QStringLiteral("三番")}));
    ASSERT_EQ(page.log.size(), 5u);
    // A plain line is followed by one and a quarter heights; a line with a small ノ takes a
    // column of one cell.
    EXPECT_EQ(page.log[1].x, 900 - 62);
    const TextRunRecord& no = page.log[2];
    EXPECT_EQ(no.font.lfHeight, 25);
    EXPECT_EQ(no.font.lfWeight, 700);
    EXPECT_EQ(no.x, 838 - (50 - 25) / 2);
    EXPECT_EQ(page.log[3].y, no.y + 25);
    EXPECT_EQ(page.log[4].x, 838 - 50);
}

TEST_F(Placing, WithGroupedDigitsAKanjiNumeralHyphenStaysAHyphen)
{
    // Both options on, as a hand-edited profile may have them: the digit grouping decides, and
    // its lines keep their hyphens, in both layouts.
    auto& ctx = CLane2App::instance();
    ctx.Kumimoji = 1;
    ctx.JapaneseDecimal = 1;
    for (const int layoutMode : {0, 1}) {
        SCOPED_TRACE(layoutMode);
        CHeadDoc doc;
        auto* field = customAddressField(doc);
        doc.layoutMode = uint16_t(layoutMode);
        CsvPerson r;
        r.fields[CsvPerson::Address] = sjis(QStringLiteral("１－２"));
        PlacedPage page;
        field->DrawRecord(page.dc, nullptr, r, &doc);
        EXPECT_EQ(page.texts(), (QStringList{QStringLiteral("一‐二")}));
    }
}

TEST_F(Placing, OneCharacterJointGivenNamesSitInTheMiddleOfTheGivenBand)
{
    // Main name with a blank, one joint name of one character: rows aligned, and the joint
    // given name is centred in the given band rather than set from its start.
    const QByteArray main = sjis(QStringLiteral("山田　太郎"));
    const QByteArray sama = sjis(QStringLiteral("様"));
    const std::vector<QByteArray> joint{sjis(QStringLiteral("花"))};
    const JointNameGrid g = ComputeJointNameGrid(1000, 300, main, sama, joint, {sama}, true);
    ASSERT_FALSE(g.joined);
    EXPECT_EQ(g.jointGivenChars, 1);
    PlacedPage page;
    LOGFONT font = CLane2App::instance().defaultLogFont;
    DrawAutoNameWithJointNames(page.dc, main, sama, joint, {sama}, {300, 100, 600, 1100}, font,
                               true, true);
    const TextRunRecord* hana = page.find(QStringLiteral("花"));
    ASSERT_NE(hana, nullptr);
    int T;
    {
        FontSelection sel(page.dc, hana->font);
        T = GetTextLength(page.dc, hana->text);
    }
    EXPECT_EQ(hana->y, 100 + g.givenStart + (g.givenLength - T) / 2);
    // Row 1 lies one cell left of the main name's row.
    EXPECT_EQ(hana->x, 600 - g.rowOffsets[1]);
    // The main given name still fills its band from the band's start.
    const TextRunRecord* taro = page.find(QStringLiteral("太郎"));
    ASSERT_NE(taro, nullptr);
    EXPECT_EQ(taro->y, 100 + g.givenStart);
}

TEST_F(Placing, ABlankLedTextIsSetOnBlankWidthsInThePrintPreviewOnly)
{
    LOGFONT font = CLane2App::instance().defaultLogFont;
    font.lfHeight = 40;
    const QByteArray text = " " + sjis(QStringLiteral("山田")) + "Ab";
    for (DeviceKind kind : {DeviceKind::Preview, DeviceKind::Printer, DeviceKind::Screen}) {
        SCOPED_TRACE(int(kind));
        PlacedPage page(kind);
        FontSelection sel(page.dc, font);
        const int blank = GetTextExtent(page.dc, " ").width();
        ASSERT_GT(blank, 0);
        PostTextOut(page.dc, false, 100, 100, 0, QRect(0, 0, 1000, 1480), text, int(text.size()),
                    nullptr);
        ASSERT_EQ(page.log.size(), 1u);
        if (kind == DeviceKind::Preview)
            EXPECT_EQ(page.log[0].advances, std::vector<int>(size_t(text.size()), blank));
        else
            EXPECT_TRUE(page.log[0].advances.empty());
    }
    // A text that does not begin with a blank keeps the font's own advances in the preview.
    PlacedPage preview(DeviceKind::Preview);
    FontSelection sel(preview.dc, font);
    PostTextOut(preview.dc, false, 100, 100, 0, QRect(0, 0, 1000, 1480), "A b", 3, nullptr);
    ASSERT_EQ(preview.log.size(), 1u);
    EXPECT_TRUE(preview.log[0].advances.empty());
}

namespace {
struct RepaintCountingView : DocumentView
{
    int repaints = 0;
    void RepaintFrame() override { ++repaints; }
};
}  // namespace

TEST_F(Placing, MovingAContactFieldPaintsTheWholeSideAgain)
{
    CHeadDoc doc;
    RepaintCountingView view;
    doc.addView(&view);
    auto* tel = static_cast<CPostObject*>(doc.CreateObjectForCode(TypeCode::Tel));
    auto* address = static_cast<CPostObject*>(doc.CreateObjectForCode(TypeCode::Address));
    const int before = view.repaints;
    tel->SetPosition({100, 100, 900, 300}, &doc);
    EXPECT_EQ(view.repaints, before + 1);
    EXPECT_EQ(tel->GetRect(), (PRect{100, 100, 900, 300}));
    // Other fields repaint only their own frames, and a contact field placed without a
    // document asks no view.
    address->SetPosition({100, 400, 900, 600}, &doc);
    tel->SetPosition({100, 120, 900, 320}, nullptr);
    EXPECT_EQ(view.repaints, before + 1);
    // The sender's telephone, fax, mobile, e-mail and home-page fields alike.
    for (uint16_t code : {TypeCode::MyTel, TypeCode::MyFax, TypeCode::MyKeitai, TypeCode::MyEmail,
                          TypeCode::MyURL}) {
        auto* sender = static_cast<CPostObject*>(doc.CreateObjectForCode(code));
        const int was = view.repaints;
        sender->SetPosition({100, 700, 900, 800}, &doc);
        EXPECT_EQ(view.repaints, was + 1) << code;
    }
    doc.removeView(&view);
}

namespace {
// The box of the ink on a page.
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}
}  // namespace

TEST_F(Placing, AFullWidthCharacterStandsUprightOnlyInTheAtSignFace)
{
    // 一 is one horizontal stroke: upright in a column it stays wide, on its side it is tall.
    for (bool atFace : {true, false}) {
        SCOPED_TRACE(atFace);
        LOGFONT font = CLane2App::instance().defaultLogFont;
        font.lfHeight = 200;
        font.lfEscapement = 2700;
        font.lfOrientation = atFace ? 2700 : 0;
        if (atFace) font.setFaceName("@" + font.faceName());
        PlacedPage page;
        {
            FontSelection sel(page.dc, font);
            PostTextOut(page.dc, true, 600, 200, 0, QRect(0, 0, 1000, 1480),
                        sjis(QStringLiteral("一")), 2, nullptr);
        }
        page.painter.end();
        const QRect ink = inkBox(page.image);
        ASSERT_FALSE(ink.isEmpty());
        if (atFace)
            EXPECT_GT(ink.width(), 3 * ink.height());
        else
            EXPECT_GT(ink.height(), 3 * ink.width());
    }
}

TEST_F(Placing, AVerticalEmailFieldIsWrittenSidewaysInBothLayouts)
{
    DrawContext ic(254, 254, DeviceKind::Printer);
    CLane2App::instance().printerIC = &ic;
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        CHeadDoc doc;
        doc.layoutMode = uint16_t(mode);
        auto* mail = static_cast<CPostDataObject*>(doc.CreateObjectForCode(TypeCode::Email));
        mail->SetPosition({700, 100, 900, 1300}, &doc);
        mail->vertical = 1;
        mail->font.lfHeight = 40;
        CsvPerson r;
        r.fields[CsvPerson::Email] = "taro@example.jp";
        PlacedPage page;
        mail->DrawRecord(page.dc, nullptr, r, &doc);
        ASSERT_FALSE(page.log.empty());
        for (const auto& run : page.log) {
            EXPECT_EQ(placedText(run.text), QStringLiteral("E-mail taro@example.jp"));
            EXPECT_EQ(run.font.lfEscapement, 2700);
            EXPECT_EQ(run.font.lfOrientation, 0);
            EXPECT_EQ(run.font.lfClipPrecision, CLIP_LH_ANGLES);
            EXPECT_FALSE(run.font.faceName().startsWith('@'));
        }
    }
    CLane2App::instance().printerIC = nullptr;
}

TEST_F(Placing, AReadingIsSpreadAsIfItHadOneMoreHalfWidthCellWhenHorizontalOrOdd)
{
    // Frame 80 mm along, 10 mm across; the step of the spread is (L - w) / (c - 2).
    // Vertical readings are widened first: their byte counts are those of the widened text.
    struct Case
    {
        const char16_t* reading;
        bool vertical;
        int cells;
    } cases[] = {
        {u"yamad", false, 6}, {u"やま-", true, 6}, {u"yama", false, 5}, {u"やま", true, 4}};
    for (const auto& c : cases) {
        const QByteArray reading = sjis(QString::fromUtf16(c.reading));
        SCOPED_TRACE(reading.toStdString() + (c.vertical ? " vertical" : " horizontal"));
        CHeadDoc doc;
        doc.layoutMode = 1;
        auto* furi = static_cast<CFuriObject*>(doc.CreateObjectForCode(TypeCode::Furi));
        const PRect frame = c.vertical ? PRect{800, 100, 900, 900} : PRect{100, 100, 900, 200};
        furi->SetPosition(frame, &doc);
        PlacedPage page;
        furi->DrawAuto(page.dc, reading, frame, furi->font, c.vertical);
        ASSERT_EQ(page.log.size(), 1u);
        const TextRunRecord& run = page.log[0];
        int w;
        {
            FontSelection sel(page.dc, run.font);
            w = GetTextLength(page.dc, sjis(QStringLiteral("国")));
        }
        const int L = 800;
        ASSERT_FALSE(run.advances.empty());
        EXPECT_EQ(run.advances.back(), (L - w) / (c.cells - 2));
    }
}

TEST_F(Placing, ARemarkDrawsInTheGivenColourAndNothingInAFontOfNoDeviceUnit)
{
    CHeadDoc doc;
    auto* remark = static_cast<CBikoObject*>(doc.CreateObjectForCode(TypeCode::Biko));
    remark->SetPosition({100, 100, 900, 600}, &doc);
    remark->vertical = 0;
    remark->text = sjis(QStringLiteral("お元気で"));
    remark->font.lfHeight = 50;
    PlacedPage page;
    EXPECT_EQ(remark->DrawLines(page.dc, Qt::red, nullptr), 1);
    ASSERT_EQ(page.texts(), QStringList{QStringLiteral("お元気で")});
    EXPECT_EQ(page.dc.text().textColour, QColor(Qt::black));
    bool red = false;
    for (int y = 100; y < 160 && !red; ++y)
        for (int x = 100; x < 400 && !red; ++x) {
            const QColor p = page.image.pixelColor(x, y);
            red = p.red() > 200 && p.green() < 80 && p.blue() < 80;
        }
    EXPECT_TRUE(red);
    // On a screen of 96 dots per inch a font of 0.1 mm is no device unit high.
    QImage screen(400, 600, QImage::Format_RGB32);
    QPainter painter(&screen);
    DrawContext dc(&painter, 96, 96, DeviceKind::Screen);
    remark->font.lfHeight = 1;
    EXPECT_EQ(remark->DrawLines(dc, Qt::black, nullptr), 0);
}

TEST_F(Placing, AnAutomaticAddressFillsItsFrameWithAFirstLineLargerThanTheRest)
{
    auto& ctx = CLane2App::instance();
    ctx.Kumimoji = 0;
    ctx.JapaneseDecimal = 0;
    // A vertical frame 40 mm wide and 100 mm tall on a 100 x 148 mm card: the sizes are capped
    // at a fifth of the card's shorter side, 20 mm.
    const struct
    {
        const char* name;
        const char16_t* address;
        int weight;
        int firstSize;
    } cases[] = {
        // Twenty characters along 99.6 mm: 80 x 996 / 1600 = 49.8, rounded to 50.
        {"LongLineFitsAlong", u"ああああああああああああああああああああ", 400, 50},
        // A bold font takes 95 % of the size, made even: 47 becomes 46.
        {"BoldIsSmallerAndEven", u"ああああああああああああああああああああ", 700, 46},
        // Three characters would be 33 mm: the cap of 20 mm gives 80 % of it.
        {"ShortLineIsCapped", u"東京都", 400, 160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHeadDoc doc;
        doc.layoutMode = 1;
        auto* field = static_cast<CPostDataObject*>(doc.CreateObjectForCode(TypeCode::Address));
        field->SetPosition({500, 100, 900, 1100}, &doc);
        field->vertical = 1;
        field->font.lfWeight = c.weight;
        CsvPerson r;
        r.fields[CsvPerson::Address] = sjis(QString::fromUtf16(c.address));
        PlacedPage page;
        field->DrawRecord(page.dc, nullptr, r, &doc);
        ASSERT_EQ(page.log.size(), 1u);
        EXPECT_EQ(page.log[0].font.lfHeight, c.firstSize);
        // One line: the gap is the rest of the width, half of it before the column.
        EXPECT_EQ(page.log[0].x, 900 - (400 - c.firstSize) / 2);
        EXPECT_EQ(page.log[0].y, 100);
    }
}

TEST_F(Placing, AnAutomaticSecondLineStartsHalfACharacterFurtherOnAndATabbedOneEndsPastTheFirst)
{
    auto& ctx = CLane2App::instance();
    ctx.Kumimoji = 0;
    ctx.JapaneseDecimal = 0;
    for (const bool tabbed : {false, true}) {
        SCOPED_TRACE(tabbed);
        CHeadDoc doc;
        doc.layoutMode = 1;
        auto* field = static_cast<CPostDataObject*>(doc.CreateObjectForCode(TypeCode::Address));
        field->SetPosition({500, 100, 900, 1100}, &doc);
        field->vertical = 1;
        CsvPerson r;
        r.fields[CsvPerson::Address] =
            sjis(QStringLiteral("あいうえお\n") + (tabbed ? QStringLiteral("\t") : QString()) +
                 QStringLiteral("かき"));
        PlacedPage page;
        field->DrawRecord(page.dc, nullptr, r, &doc);
        ASSERT_EQ(page.log.size(), 2u);
        // Capped sizes: 160 for the first line and 140 for the second; the gap is
        // (400 - 160 - 140) / 2 = 50, each column a quarter gap right of its middle.
        EXPECT_EQ(page.log[0].font.lfHeight, 160);
        EXPECT_EQ(page.log[1].font.lfHeight, 140);
        EXPECT_EQ(page.log[0].x, 900 - 25);
        EXPECT_EQ(page.log[0].y, 100);
        EXPECT_EQ(page.log[1].x, 900 - (160 + 50) - 25);
        if (!tabbed) {
            EXPECT_EQ(page.log[1].y, 100 + 80);  // half a first-line character lower
        } else {
            EXPECT_EQ(placedText(page.log[1].text), QStringLiteral("かき"));
            FontSelection sel(page.dc, page.log[1].font);
            const int w = GetTextLength(page.dc, page.log[1].text);
            // It ends one second-line character below the end of the first line.
            EXPECT_EQ(page.log[1].y + w, 100 + 5 * 160 + 140);
        }
    }
}
