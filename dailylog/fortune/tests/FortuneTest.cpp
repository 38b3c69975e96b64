// The fortune draw: its numbers, its fortunes and the tab used as a person would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <array>
#include <memory>
#include <utility>

#include "common/cards/CardsState.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/clsNikka.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/fortune/OmikujiAssets.h"
#include "dailylog/fortune/OmikujiData.h"
#include "dailylog/fortune/frmOmikuji.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"

namespace dailylog::fortune {
namespace {

// The two ends and the middle of the range: 0.0 gives 0 + 1 = 1, 0.999 gives 99.9 + 1 = 100.9, cut
// to 100, and 0.5 gives 50 + 1 = 51.
TEST(Omikuji, TheNumberIsOneToAHundred)
{
    EXPECT_EQ(FncDrawNumber(0.0), 1);
    EXPECT_EQ(FncDrawNumber(0.999), 100);
    EXPECT_EQ(FncDrawNumber(0.5), 51);
}

// One text with the number of parts expected and the text expected in the last part. With a count
// of 0, last is what the list's first entry must still hold.
struct SplitCase
{
    const char* name;
    const char* text;
    int count;
    const char* last;
};

class OmikujiSplit : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(OmikujiSplit, PartsAtEveryComma)
{
    const SplitCase& c = GetParam();
    // The list starts with an entry and the count with -1, so the Empty case shows both that the
    // list is left alone and that the count is still written as 0.
    QStringList parts{QStringLiteral("old")};
    int16_t count = -1;
    StringSeparate2(parts, QString::fromUtf8(c.text), count);
    EXPECT_EQ(count, c.count);
    // value() returns an empty string for an index outside the list, so a wrong part count fails
    // the comparison instead of stopping the program.
    EXPECT_EQ(parts.value(count > 0 ? count - 1 : 0), QString::fromUtf8(c.last));
}

// The last argument names each case after its name field, so these names must be unique and made
// of characters googletest accepts in test names.
INSTANTIATE_TEST_SUITE_P(Cases, OmikujiSplit,
                         ::testing::Values(SplitCase{"Three", "a,b,c.bmp", 3, "c.bmp"},
                                           SplitCase{"Adjacent", "a,,c", 3, "c"},
                                           SplitCase{"TrailingComma", "a,b,", 2, "b"},
                                           SplitCase{"FileOnly", "x.bmp", 1, "x.bmp"},
                                           SplitCase{"Empty", "", 0, "old"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes the full set of frames, pictures and fortunes before each test; a test that needs
// particular entries then replaces the ini file with writeIni.
class FortuneTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        // The tests create the form by name through WindowRegistry, so the program's windows are
        // registered first.
        SubRegisterProgramWindows();
        folder = FncOmikujiFolder();
        ASSERT_TRUE(FncWriteOmikujiAssets(folder));
    }
    // Replaces the whole file: only the keys in body exist afterwards, and each of its lines must
    // bring its own line end. The file is closed when f goes out of scope, before the caller reads
    // it.
    void writeIni(const QByteArray& body)
    {
        QFile f(folder + QStringLiteral("Omikuji.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Omikuji]\r\n" + body);
    }
    QString folder;
};

TEST_F(FortuneTest, AHundredFortunesEachWithItsPicture)
{
    for (int n = 1; n <= 100; ++n) {
        const Fortune f = FncReadFortune(folder, n);
        EXPECT_EQ(f.lines.size(), 5) << n;
        EXPECT_TRUE(QFile::exists(f.picture)) << n;
    }
    // One past the last key there is no fortune, hence no picture.
    EXPECT_TRUE(FncReadFortune(folder, 101).picture.isEmpty());
}

TEST_F(FortuneTest, APictureNameWithAFolderIsRefused)
{
    // Three entries: a plain file name, one that climbs out with "../", and one with a backslash,
    // which the C++ text writes doubled. Only the first may yield a path.
    writeIni("Kekka1=a,b,c.bmp\r\nKekka2=a,../../x.bmp\r\nKekka3=a,sub\\x.bmp\r\n");
    const Fortune one = FncReadFortune(folder, 1);
    EXPECT_EQ(one.lines, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(one.picture, folder + QStringLiteral("c.bmp"));
    EXPECT_TRUE(FncReadFortune(folder, 2).picture.isEmpty());
    EXPECT_TRUE(FncReadFortune(folder, 3).picture.isEmpty());
}

TEST_F(FortuneTest, AFortunesTextIsShownAsWrittenNeverAsMarkup)
{
    writeIni("Kekka1=<b>大吉</b> & more,,x.bmp\r\n");
    auto* view = qobject_cast<frmOmikuji*>(
        common::WindowRegistry::Create(QStringLiteral("frmOmikuji"), nullptr));
    ASSERT_NE(view, nullptr);
    // The form is created without a parent, so the test owns it; the guard deletes it even when an
    // ASSERT leaves early.
    std::unique_ptr<frmOmikuji> guard(view);
    // 0.0 draws number 1, the one key written above.
    view->setRandomSource([] { return 0.0; });
    view->show();
    QCoreApplication::processEvents();
    view->SubStartDraw();
    // The ticks are called directly instead of waiting for the timer. From step 1, nine of them
    // reach step 10, where the fortune is put up.
    for (int i = 0; i < 9; ++i) view->Timer1_Timer();
    EXPECT_EQ(view->drawn(), 1);
    auto* caption = view->findChild<QLabel*>(QStringLiteral("picKekkaCaption"));
    ASSERT_NE(caption, nullptr);
    QTextDocument shown;
    shown.setHtml(caption->text());
    // Two lines (the second empty), each with its gap.
    EXPECT_EQ(shown.blockCount(), 4);
    // Parsing the caption as rich text must give back the tags as plain characters. trimmed()
    // takes off the no-break space added to each line.
    EXPECT_EQ(shown.findBlockByNumber(0).text().trimmed(), QStringLiteral("<b>大吉</b> & more"));
    EXPECT_EQ(shown.findBlockByNumber(2).text().trimmed(), QString());
}

// One full pass: draw, show, close, draw again and close the window in the middle of it.
TEST_F(FortuneTest, AFortuneIsDrawnShownAndClosed)
{
    auto* view = qobject_cast<frmOmikuji*>(
        common::WindowRegistry::Create(QStringLiteral("frmOmikuji"), nullptr));
    ASSERT_NE(view, nullptr);
    std::unique_ptr<frmOmikuji> guard(view);
    // 0.999 draws number 100, the upper end of the range.
    view->setRandomSource([] { return 0.999; });
    view->resize(900, 700);
    view->show();
    QCoreApplication::processEvents();
    auto* picture = view->findChild<QLabel*>(QStringLiteral("imgOmikuji"));
    auto* caption = view->findChild<QLabel*>(QStringLiteral("picKekkaCaption"));
    auto* again = view->findChild<QPushButton*>(QStringLiteral("imgEditT_0"));
    auto* close = view->findChild<QPushButton*>(QStringLiteral("imgEditT_1"));
    ASSERT_TRUE(picture && caption && again && close);
    EXPECT_FALSE(picture->pixmap().isNull());
    EXPECT_EQ(view->Timer1()->interval(), 450);
    EXPECT_EQ(view->Timer2()->interval(), 300);

    // The click goes through the form's event filter, which reacts to the release of the button.
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(view->AnimStep(), 1);
    EXPECT_TRUE(view->Timer1()->isActive());
    // Nine ticks: frame 10 with the fortune (4.05 s), the buttons still hidden.
    for (int i = 0; i < 9; ++i) view->Timer1_Timer();
    EXPECT_EQ(view->drawn(), 100);
    EXPECT_TRUE(caption->isVisible());
    // Each line of the fortune is followed by a small gap, a line of 5 pt.
    QTextDocument shown;
    shown.setHtml(caption->text());
    const QStringList lines = FncReadFortune(folder, 100).lines;
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(shown.toPlainText().startsWith(QStringLiteral("【")));
    // Two blocks for each line of the fortune, the text and its gap, so even block numbers hold
    // text and odd ones gaps.
    EXPECT_EQ(shown.blockCount(), 2 * lines.size());
    EXPECT_EQ(shown.findBlockByNumber(0).text().trimmed(), lines[0].trimmed());
    EXPECT_EQ(shown.findBlockByNumber(1).text().trimmed(), QString());
    EXPECT_EQ(caption->text().count(QStringLiteral("font-size:5pt")), lines.size());
    EXPECT_FALSE(again->isVisible());
    QTest::mouseClick(picture, Qt::LeftButton);  // ignored while drawing
    // A click that had restarted the draw would have set the step back to 1.
    EXPECT_EQ(view->AnimStep(), 10);
    view->Timer1_Timer();  // the tenth tick, 4.5 s
    EXPECT_FALSE(view->Timer1()->isActive());
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(close->isVisible());

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_FALSE(caption->isVisible());
    EXPECT_TRUE(view->Timer2()->isActive());
    // Six ticks end the closing animation, and the counter returns to 0.
    for (int i = 0; i < 6; ++i) view->Timer2_Timer();
    EXPECT_FALSE(view->Timer2()->isActive());
    EXPECT_EQ(view->AnimStep(), 0);

    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_TRUE(view->Timer1()->isActive());
    EXPECT_TRUE(view->close());  // closing mid-draw stops it
    EXPECT_FALSE(view->Timer1()->isActive());
    // The close took the form off the window list, though the object itself lives on until the
    // guard deletes it.
    EXPECT_EQ(NikkaWindows().COUNT(), 0);
}

}  // namespace
}  // namespace dailylog::fortune

namespace dailylog {
namespace {

// The main window's tabs 2, 4 and 5 put the eco check, the biorhythm and the fortune draw up,
// each closed again when the next tab is chosen.
class NikkaTabsTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
        basIniIO::SubSaveEcoStart();
    }
    // An ASSERT in a helper leaves only the helper, so the caller still checks for itself that a
    // form came up. Pending events are handled before returning, so the checks see the new tab.
    static void clickTab(frmNikka* main, int index)
    {
        auto* icon = main->findChild<QLabel*>(QStringLiteral("ImgMainTabIcon_%1").arg(index));
        ASSERT_NE(icon, nullptr);
        QTest::mouseClick(icon, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

TEST_F(NikkaTabsTest, TheLastThreeTabsShowTheirOwnWindows)
{
    clsNikka cls;
    cls.MainShow(QStringLiteral("1"));
    frmNikka* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    // Tab index and the object name of the form expected on it.
    const std::array<std::pair<int, const char*>, 3> tabs = {
        {{2, "frmEcoCheck"}, {4, "frmBio"}, {5, "frmOmikuji"}}};
    for (const auto& [index, form] : tabs) {
        clickTab(main, index);
        ASSERT_NE(main->CurTabForm(), nullptr) << form;
        EXPECT_EQ(main->CurTabForm()->objectName(), QString::fromLatin1(form));
        // A count of 1 after each click shows that the form of the tab before has left the list.
        EXPECT_EQ(NikkaWindows().COUNT(), 1) << form;
        // For the fortune draw this is the card type that its showEvent sets.
        EXPECT_EQ(common::cards::cardState().CardType, nikka().TabTable[size_t(index)].KindCd);
    }
    EXPECT_TRUE(cls.FncEndCheck(0));
}

}  // namespace
}  // namespace dailylog
