/*
 * Checks the printed food list by reading words and positions back from a PDF, and the search
 * result dialog both on its own and opened from the basic settings. The printing tests share a
 * fixture that resets the print target, points the printer at a PDF file and adds conversions. The
 * dialog tests register the program's windows first, because the registry creates them by name.
 * Those that set the shared main window pointer clear it again at the end, as it points to a local
 * widget.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <memory>

#include "FoodCardFixture.h"
#include "common/print/PrintState.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/foodcard/basPrSh.h"
#include "recipebook/foodcard/frmS003.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/frmSub1.h"

namespace recipebook::foodtest {
namespace {

namespace pr = foodcard::basPrSh;

class FoodListPrinting : public FoodCardTest
{
protected:
    void SetUp() override
    {
        FoodCardTest::SetUp();
        // The print target is shared by the whole program, so one set by an earlier test could
        // otherwise still be in force here.
        common::PrnTarget = nullptr;
    }
    // Removes the PDF of an earlier run before directing the printer to that path, so a print that
    // writes nothing cannot pass on the old file.
    QString pdfFor(const QString& name)
    {
        const QString pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
        QFile::remove(pdf);
        platform::printer::systemPrinter().setOutputPdf(pdf);
        return pdf;
    }
    // Adds n conversions to a food with 10 * i + 5 grams, so three of them read 15, 25 and 35. The
    // amounts differ so that each one can be found on the page by its text.
    void conversions(const char* cd, int n)
    {
        for (int i = 1; i <= n; ++i)
            shoku(QStringLiteral("INSERT INTO S_換算値 VALUES(3,'%1',0,%2,%3,%4)")
                      .arg(QString::fromUtf8(cd))
                      .arg(i)
                      .arg(ryori().TaniTbl[1].ShTaniCd)
                      .arg(10 * i + 5));
    }
};

TEST_F(FoodListPrinting, FiftyTwoFoodsTakeTwoPagesWithTheirHeads)
{
    // The conversions take their unit from entry 1 of this table, so it has to be filled.
    ASSERT_GT(ryori().TaniTbl.size(), 2U);
    for (int i = 1; i <= 52; ++i) {
        const QByteArray cd = QStringLiteral("07%1").arg(i, 3, 10, QLatin1Char('0')).toLatin1();
        // Twelve kana of two bytes and one letter make the 25 bytes of the long name. The other 51
        // foods get a short name to compare its height with.
        addFood(3, cd.constData(), 0, i == 1 ? "あいうえおかきくけこさしX" : "りんご");
    }
    conversions("07001", 3);
    const QString pdf = pdfFor(QStringLiteral("foodlist52"));
    // The last index is passed, not the number of foods: 51 here leads to the "52件" looked for in
    // the head.
    ASSERT_TRUE(pr::SubPrintStart(QString(), 51, [] { return false; }));
    for (int i = 0; i <= 51; ++i)
        ASSERT_TRUE(pr::FncPrintShokuhin(
            int16_t(i), 3, QStringLiteral("07%1").arg(i + 1, 3, 10, QLatin1Char('0')), 0));
    // No separate call ends the job. Printing the last index announced at the start completes it,
    // so the PDF can be read straight away.
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2U);
    EXPECT_NE(doc.find(QStringLiteral("食品一覧"), 0), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("52件>"), 0), nullptr);  // "食品一覧 < 52件>"
    EXPECT_NE(doc.find(QStringLiteral("PAGE:2"), 1), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("食品名(優先度高)"), 1), nullptr);
    const double mm = pdftext::kPointsPerMm;
    std::vector<double> lefts;
    // The 15 g entry is collected in a pass of its own, so it is first in the list whatever the
    // order of the words in the PDF.
    for (const pdftext::Word& w : doc.words)
        if (w.page == 0 && w.text.startsWith(QLatin1String("15-"))) lefts.push_back(w.xMin / mm);
    for (const pdftext::Word& w : doc.words)
        if (w.page == 0 &&
            (w.text.startsWith(QLatin1String("25-")) || w.text.startsWith(QLatin1String("35-"))))
            lefts.push_back(w.xMin / mm);
    ASSERT_EQ(lefts.size(), 3U);
    // The places follow from a left edge of 112 mm and a step of 23 mm: about 113, 136 and 159,
    // with 1.5 mm of leeway for where the glyphs begin.
    EXPECT_NEAR(lefts[0], 113, 1.5);
    EXPECT_NEAR(lefts[1], 136, 1.5);
    EXPECT_NEAR(lefts[2], 159, 1.5);
    // A 25-byte name is drawn smaller than the 9 pt of a short one.
    const pdftext::Word* longName = doc.find(QStringLiteral("あいうえおかきくけこさしX"), 0);
    const pdftext::Word* shortName = doc.find(QStringLiteral("りんご"), 0);
    ASSERT_TRUE(longName && shortName);
    EXPECT_LT(longName->yMax - longName->yMin, shortName->yMax - shortName->yMin);
}

TEST(FoodListPlaces, ConversionsStandByTheirNumberAndStayInsideTheColumn)
{
    struct Case
    {
        int n;
        float left, step;
        int size;
    };
    // The column runs from 112 to 195 mm, 83 mm in all. Three conversions stand 23 mm apart in
    // size 9; four and five both use 83 / 5 = 16.6 mm in size 7, and six use 83 / 6, about 13.8
    // mm.
    const Case cases[] = {
        {3, 112, 23, 9}, {4, 112, 16.6F, 7}, {5, 112, 16.6F, 7}, {6, 112, 83.0F / 6, 7}};
    for (const Case& c : cases) {
        float left = 0, step = 0;
        int size = 0;
        pr::FncConversionPlaces(c.n, &left, &step, &size);
        EXPECT_FLOAT_EQ(left, c.left);
        EXPECT_FLOAT_EQ(step, c.step);
        EXPECT_EQ(size, c.size);
        // This checks the left edge of the last conversion: for six it is 112 + 5 * 13.83, about
        // 181 mm.
        EXPECT_LE(left + step * float(c.n - 1), 195.0F);
    }
}

TEST_F(FoodCardTest, ResultModeSettingWritesOnOkOnly)
{
    SubRegisterProgramWindows();
    ryori().KankyouIni = ryoriFolder() + QStringLiteral("Rkankyou.ini");
    std::unique_ptr<QWidget> w(common::WindowRegistry::Create(QStringLiteral("frmS003"), nullptr));
    ASSERT_NE(w, nullptr);
    w->show();
    w->findChild<QCheckBox*>(QStringLiteral("chk1_1"))->click();
    w->findChild<QPushButton*>(QStringLiteral("btnEdit_1"))->click();
    // The file did not exist before, so its absence proves that cancel wrote nothing, not even the
    // old values.
    EXPECT_FALSE(QFile::exists(ryori().KankyouIni));
    w.reset(common::WindowRegistry::Create(QStringLiteral("frmS003"), nullptr));
    w->show();
    w->findChild<QCheckBox*>(QStringLiteral("chk1_1"))->click();
    w->findChild<QPushButton*>(QStringLiteral("btnEdit_0"))->click();
    // The fallback of 9 is neither of the values the dialog writes, so a 0 here was really stored.
    EXPECT_EQ(common::basApi::FncGetIniInt(QStringLiteral("SearchType"), QStringLiteral("DSPMODE1"),
                                           9, ryori().KankyouIni),
              0);
    EXPECT_EQ(common::basApi::FncGetIniInt(QStringLiteral("SearchType"), QStringLiteral("DSPMODE2"),
                                           9, ryori().KankyouIni),
              1);
}

// The basic settings' first button opens this setting itself, holds the rest of the program
// while it is open and lets go when it is closed, by OK as by its close box.
TEST_F(FoodCardTest, TheBasicSettingsOpenTheResultModeSettingAndGetItsClose)
{
    SubRegisterProgramWindows();
    ryori().KankyouIni = ryoriFolder() + QStringLiteral("Rkankyou.ini");
    QWidget main;
    main.setObjectName(QStringLiteral("frmMain"));
    ryori().MainForm = &main;
    frmSub1 settings;
    settings.show();
    for (const char* closeBy : {"btnEdit_0", "close box"}) {
        QTest::mouseClick(settings.findChild<QPushButton*>(QStringLiteral("btnSELECT_0")),
                          Qt::LeftButton);
        // The settings window keeps the dialog it opened as child 0. The slot has to be empty
        // again after each way of closing, or the second round would not get a new dialog.
        auto* mode = qobject_cast<frmS003*>(settings.child(0));
        ASSERT_NE(mode, nullptr) << closeBy;
        EXPECT_NE(mode->findChild<QCheckBox*>(QStringLiteral("chk1_0")), nullptr);
        // Equal smallest and largest sizes are how a layout with a fixed size constraint shows on
        // its window.
        EXPECT_EQ(mode->minimumSize(), mode->maximumSize());
        // Its own frame: a title and a close box, no minimise or maximise button.
        EXPECT_TRUE(mode->windowFlags().testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(mode->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(mode->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(main.isEnabled());
        if (QString::fromLatin1(closeBy) == QStringLiteral("close box"))
            mode->close();
        else
            QTest::mouseClick(mode->findChild<QPushButton*>(QString::fromLatin1(closeBy)),
                              Qt::LeftButton);
        EXPECT_EQ(settings.child(0), nullptr) << closeBy;
        EXPECT_TRUE(main.isEnabled()) << closeBy;
        EXPECT_TRUE(settings.isEnabled()) << closeBy;
    }
    settings.close();
    // The main window here is a local widget, so the shared pointer must not outlive it.
    ryori().MainForm = nullptr;
}

TEST_F(FoodCardTest, ResultModeSettingOpensAtTheMainWindowsTopLeft)
{
    SubRegisterProgramWindows();
    QWidget main;
    main.setGeometry(200, 150, 640, 480);
    main.show();
    ryori().MainForm = &main;
    std::unique_ptr<QWidget> w(common::WindowRegistry::Create(QStringLiteral("frmS003"), nullptr));
    ASSERT_NE(w, nullptr);
    w->show();
    EXPECT_EQ(basFrPos::FormTop(w.get()), basFrPos::FormTop(&main));
    // 100 twips, to the nearest pixel (15 twips).
    EXPECT_NEAR(basFrPos::FormLeft(w.get()), basFrPos::FormLeft(&main) + 100, 15);
    w.reset();
    ryori().MainForm = nullptr;
}

}  // namespace
}  // namespace recipebook::foodtest
