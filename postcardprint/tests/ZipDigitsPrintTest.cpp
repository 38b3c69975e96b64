// The postal code of a New Year card as it comes out of the printer: a new user makes the
// 年賀はがき layout (upright, vertical, seven digits) from the new-file sheet and prints it
// through the address side's print command into a PDF, whose text positions are read back.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include "TestHelpers.h"
#include "WindowTestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "postcardprint/app/CHeadFrame.h"
#include "postcardprint/app/CMainFrame.h"
#include "postcardprint/app/Lane2Shell.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/program/PostcardProgram.h"
#include "postcardprint/testsupport/ListedRecords.h"
#include "postcardprint/views/CHeadView.h"

using namespace postcardprint;

namespace {

struct Glyph
{
    QString text;
    double left, top, right, bottom;  // millimetres from the page's top-left corner
};

// Every word pdftotext finds on the first page, in millimetres, and the page size.
QList<Glyph> firstPageGlyphs(const QString& pdf, QSizeF& pageMm)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                          QStringLiteral("1"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const double mm = 25.4 / 72.0;
    static const QRegularExpression page(
        QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
    const auto size = page.match(html);
    pageMm = size.hasMatch()
                 ? QSizeF(size.captured(1).toDouble() * mm, size.captured(2).toDouble() * mm)
                 : QSizeF();
    static const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Glyph> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({m.captured(5), m.captured(1).toDouble() * mm, m.captured(2).toDouble() * mm,
                       m.captured(3).toDouble() * mm, m.captured(4).toDouble() * mm});
    }
    return out;
}

}  // namespace

TEST(ZipDigitsOnPaper, EachDigitOfANewYearCardStandsInTheMiddleOfItsPrintedBox)
{
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty());
    QStringList& messages = test::resetContext();
    RegisterPostcardWindows();
    CLane2App::instance().profilePath =
        platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    Lane2Shell shell;
    test::standInBook(shell.link(), true);
    shell.makeAddressRecords = [] {
        auto records = std::make_unique<test::ListedRecords>();
        records->records = test::ListedRecords::Named(1);
        records->records[0].fields[CsvPerson::Zip] = "123-4567";
        return records;
    };
    ASSERT_TRUE(shell.InitInstance(ParseLane2Command({QStringLiteral("/ORBWIDE6")})));
    QApplication::processEvents();
    // The templates the build wrote beside the program.
    CLane2App::instance().programFolder = QStringLiteral(SUITE_BINARY_DIR "/postcardprint/");
    auto* side = shell.mainFrame()->findChild<QAbstractButton*>(QStringLiteral("cmdAddressSide"));
    ASSERT_TRUE(side);
    QTest::mouseClick(side, Qt::LeftButton);
    CHeadFrame* frame = shell.GetHeadFrame();
    ASSERT_TRUE(frame);

    // 新規作成 with the sheet as it opens: 年賀はがき, たて, 縦書き, ７桁.
    test::onNextDialog([](QDialog* d) {
        for (const char* name : {"cmdNenga", "cmdOK"}) {
            auto* b = d->findChild<QAbstractButton*>(QString::fromLatin1(name));
            ASSERT_TRUE(b) << name;
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        }
    });
    auto* newFile = frame->findChild<QToolButton*>(QStringLiteral("cmd57600"));
    ASSERT_TRUE(newFile);
    QTest::mouseClick(newFile, Qt::LeftButton);
    CHeadDoc* doc = shell.GetHeadDoc();
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->GetPaperSize(), QSize(1000, 1480));
    bool sevenBoxes = false;
    for (const auto& item : doc->items())
        sevenBoxes = sevenBoxes || item->typeCode() == TypeCode::ZipCode7;
    ASSERT_TRUE(sevenBoxes) << [&] {
        std::string s;
        for (const auto& item : doc->items()) s += std::string(item->className()) + " ";
        return s;
    }();

    const QString pdf = platform::testing::artifactFolder() + "postcard-zip-digits.pdf";
    QFile::remove(pdf);
    QPdfWriter writer(pdf);
    test::printAddressSideInto(writer);
    auto* print = frame->findChild<QToolButton*>(QStringLiteral("cmd57607"));
    ASSERT_TRUE(print);
    QTest::mouseClick(print, Qt::LeftButton);
    CHeadView::printChooser() = nullptr;

    QSizeF page;
    const QList<Glyph> glyphs = firstPageGlyphs(pdf, page);
    EXPECT_NEAR(page.width(), 100.0, 0.2);
    EXPECT_NEAR(page.height(), 148.0, 0.2);
    // The published boxes: 12.0 mm from the top, the last ending 8.0 mm from the right edge.
    const double boxLeft[7] = {44.3, 51.3, 58.3, 65.9, 72.7, 79.5, 86.3};
    const double boxTop = 12.0, boxWidth = 5.7, boxHeight = 8.0;
    // The text: the digits in the band of the boxes read 1234567, left to right. pdftotext joins
    // close characters into one word, so a word's box gives where its first character begins
    // and its last one ends.
    QList<Glyph> words;
    for (const Glyph& g : glyphs) {
        if (g.top > boxTop + boxHeight || g.bottom < boxTop) continue;
        if (g.text.contains(QRegularExpression(QStringLiteral("^[0-9]+$")))) words << g;
    }
    std::sort(words.begin(), words.end(),
              [](const Glyph& a, const Glyph& b) { return a.left < b.left; });
    QString read;
    int first = 0;
    for (const Glyph& w : words) {
        SCOPED_TRACE(w.text.toStdString());
        const int last = first + int(w.text.size()) - 1;
        if (last >= 7) break;
        EXPECT_GT(w.left, boxLeft[first]);
        EXPECT_LT(w.left, boxLeft[first] + boxWidth);
        EXPECT_GT(w.right, boxLeft[last]);
        EXPECT_LT(w.right, boxLeft[last] + boxWidth);
        EXPECT_NEAR((w.top + w.bottom) / 2, boxTop + boxHeight / 2, 0.3);
        EXPECT_GT(w.top, boxTop);
        EXPECT_LT(w.bottom, boxTop + boxHeight);
        read += w.text;
        first = last + 1;
    }
    EXPECT_EQ(read, QStringLiteral("1234567"));

    // Each character on its own: where its ink is on the printed page, column by column over
    // the band of the boxes.
    const QString png = platform::testing::makeTempFolder() + "page";
    QProcess render;
    render.start(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray"), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, png});
    ASSERT_TRUE(render.waitForFinished(60000));
    const QImage picture(png + ".png");
    ASSERT_FALSE(picture.isNull());
    const double dotsPerMm = picture.width() / page.width();
    const int y0 = int(boxTop * dotsPerMm), y1 = int((boxTop + boxHeight) * dotsPerMm);
    QList<std::pair<double, double>> inks;  // left and right of each run of inked columns
    int runStart = -1;
    for (int x = 0; x <= picture.width(); ++x) {
        bool ink = false;
        for (int y = y0; x < picture.width() && y < y1 && !ink; ++y)
            ink = qGray(picture.pixel(x, y)) < 128;
        if (ink && runStart < 0) runStart = x;
        if (!ink && runStart >= 0) {
            inks.push_back({runStart / dotsPerMm, x / dotsPerMm});
            runStart = -1;
        }
    }
    ASSERT_EQ(inks.size(), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        const auto [left, right] = inks[i];
        EXPECT_NEAR((left + right) / 2, boxLeft[i] + boxWidth / 2, 0.3);
        EXPECT_GT(left, boxLeft[i]);
        EXPECT_LT(right, boxLeft[i] + boxWidth);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    if (doc) doc->SetModifiedFlag(false);
}
