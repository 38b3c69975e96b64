/*
 * Prints cards and name lists to PDF files and checks the text and positions read back from them.
 * The earlier tests mostly call the print functions directly with a fixed cancel check; the later
 * ones drive frmPr001, whose GoPrint signal starts the drawing. Each printing test first names its
 * PDF through pdfFor(), which points the shared system printer at that file, and then prints and
 * reads it. The cards used have the key 101, 1, 0, which addLines() and setMethod() rely on.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <memory>

#include "CardFixture.h"
#include "common/print/PrintState.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"
#include "recipebook/cards/RyoriPrint.h"
#include "recipebook/cards/frmC010.h"
#include "recipebook/cards/frmPr001.h"
#include "recipebook/search/frmP006.h"

namespace recipebook::cardtest {
namespace {

using namespace recipebook::cards;

// A dialog whose pictures the prints borrow.
struct FrmHolder
{
    // The print functions get pointers to labels inside this dialog, so the holder has to live
    // until the print returns.
    frmPr001 dialog;
};

class CardPrinting : public CardTest
{
protected:
    void SetUp() override
    {
        CardTest::SetUp();
        // The print target is global state; clearing it keeps a target left by an earlier test out
        // of this one.
        common::PrnTarget = nullptr;
    }
    QString pdfFor(const QString& name)
    {
        const QString pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
        // A file from an earlier run must not pass for the result of this one; the test for a
        // cancelled card depends on this too.
        QFile::remove(pdf);
        platform::printer::systemPrinter().setOutputPdf(pdf);
        return pdf;
    }
    void addLines(int n)
    {
        // Line numbers start at 1 and are what the ingredient test looks for in the printed text.
        for (int i = 1; i <= n; ++i) addRow(101, 1, 0, i, "06061", 10, 30);
    }
    void setMethod(const QString& text)
    {
        // The whole text goes into one row, line breaks included.
        exec(ryoriFolder(), "Ryori.mdb",
             QStringLiteral("INSERT INTO R_料理作り方 VALUES(101,1,0,1,'%1')").arg(text));
    }
    // For prints that are to run to their end.
    static CancelCheck never()
    {
        return [] { return false; };
    }
};

// One boundary case: the card type, the number of ingredient lines, and whether the overflow note
// is expected. The name serves for both the PDF file and the test.
struct LineCase
{
    const char* name;
    int type;
    int lines;
    bool note;
};

class IngredientLines : public CardPrinting, public ::testing::WithParamInterface<LineCase>
{
};

TEST_P(IngredientLines, TheLastLinesGiveWayToTheNote)
{
    addCard(101, 1, 0, QStringLiteral("具だくさん"), QStringLiteral("ぐだくさん"), 4);
    addLines(GetParam().lines);
    const QString pdf = pdfFor(QString::fromUtf8(GetParam().name));
    FrmHolder holder;
    const bool ok = GetParam().type == 1
                        ? basPrRyori::FncPrRyoriCard1(101, 1, 0, holder.dialog.imgPRNT(), never())
                        : basPrRyori::FncPrRyoriCard2(101, 1, 0, holder.dialog.imgPRNT2(), never());
    ASSERT_TRUE(ok);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 1u);
    // The note costs one line: 35 lines with a note leave 34, while 34 without a note stay 34.
    const int printed = GetParam().note ? GetParam().lines - 1 : GetParam().lines;
    // Numbers of two digits run into the food name in the text read back.
    const auto line = [&doc](int n) {
        // Compares only the start of a word, up to the point after the number, so "39." is found
        // even with the food name joined to it.
        for (const pdftext::Word& word : doc.words)
            if (word.text.startsWith(QStringLiteral("%1.").arg(n))) return true;
        return false;
    };
    EXPECT_TRUE(line(printed));
    // In the cases without a note no such line was added; in the others it is the line that was
    // left out.
    EXPECT_FALSE(line(printed + 1));
    EXPECT_EQ(doc.find(QStringLiteral("※材料が印刷範囲を超えています。未表示食品有")) != nullptr,
              GetParam().note);
}

// Pairs of the last count that fits and the first that does not: 39 and 40 for type 1, 34 and 35
// for type 2.
INSTANTIATE_TEST_SUITE_P(Cards, IngredientLines,
                         ::testing::Values(LineCase{"Type1Lines39", 1, 39, false},
                                           LineCase{"Type1Lines40", 1, 40, true},
                                           LineCase{"Type2Lines34", 2, 34, false},
                                           LineCase{"Type2Lines35", 2, 35, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The values of the printed card are rounded to each nutrient's decimals, as the card shows
// them: on the balance chart of type 1 and in the value list of type 2.
TEST_F(CardPrinting, PrintedValuesAreRoundedToTheNutrientsDecimals)
{
    addCard(101, 1, 0, QStringLiteral("野菜炒め"), QStringLiteral("やさいいため"));
    // An amount of 100 makes the expected values equal to the stored ones per 100 g, so only the
    // rounding can alter them.
    addRow(101, 1, 0, 1, "06061", 100, 30);
    // Per 100 g: 517.18 kcal and 0.2978 mg of vitamin B2 (nutrient 28: row 3, cell 9).
    exec(ryoriFolder(), "Shoku.mdb",
         "INSERT INTO S_栄養成分値 VALUES(1,'06061',0,1,0,517.18,2163.88,0,0,0,0,0,0,0)");
    exec(ryoriFolder(), "Shoku.mdb",
         "INSERT INTO S_栄養成分値 VALUES(1,'06061',0,2,0,0,0,0,0,0,0,0,0,0)");
    // Counted from 0 in rows of ten cells, row 3, cell 9 is 2 * 10 + 8 = 28.
    exec(ryoriFolder(), "Shoku.mdb",
         "INSERT INTO S_栄養成分値 VALUES(1,'06061',0,3,0,0,0,0,0,0,0,0,0.2978,0)");
    for (int type = 1; type <= 2; ++type) {
        SCOPED_TRACE(type);
        const QString pdf = pdfFor(QStringLiteral("rounded%1").arg(type));
        FrmHolder holder;
        ASSERT_TRUE(
            type == 1 ? basPrRyori::FncPrRyoriCard1(101, 1, 0, holder.dialog.imgPRNT(), never())
                      : basPrRyori::FncPrRyoriCard2(101, 1, 0, holder.dialog.imgPRNT2(), never()));
        const pdftext::Document doc = pdftext::read(pdf);
        ASSERT_TRUE(doc.ok) << doc.error.toStdString();
        // Joined into one string so that a value is found even when it is only part of a word.
        QString all;
        for (const pdftext::Word& w : doc.words) all += w.text + u' ';
        // The unrounded values must not show up anywhere on the card.
        EXPECT_FALSE(all.contains(QStringLiteral("517.18"))) << all.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("0.2978"))) << all.toStdString();
        if (type == 1) {
            EXPECT_TRUE(all.contains(QStringLiteral("ｴﾈﾙｷﾞｰ:517kcal"))) << all.toStdString();
            // 0.2978 at two decimals is 0.30, and the chart keeps the trailing zero.
            EXPECT_TRUE(all.contains(QStringLiteral(":0.30mg"))) << all.toStdString();
        } else {
            EXPECT_TRUE(all.contains(QStringLiteral("517(kcal)"))) << all.toStdString();
        }
    }
}

// The value list of type 2 writes each rounded value as the number it is.
TEST_F(CardPrinting, TheTypeTwoValueListDropsTrailingZeros)
{
    addCard(101, 1, 0, QStringLiteral("野菜炒め"), QStringLiteral("やさいいため"));
    addRow(101, 1, 0, 1, "06061", 100, 30);
    // Per 100 g: 0.2978 mg of vitamin B2 (nutrient 28: row 3, cell 9), nothing else.
    exec(ryoriFolder(), "Shoku.mdb",
         "INSERT INTO S_栄養成分値 VALUES(1,'06061',0,1,0,0,0,0,0,0,0,0,0,0)");
    exec(ryoriFolder(), "Shoku.mdb",
         "INSERT INTO S_栄養成分値 VALUES(1,'06061',0,2,0,0,0,0,0,0,0,0,0,0)");
    exec(ryoriFolder(), "Shoku.mdb",
         "INSERT INTO S_栄養成分値 VALUES(1,'06061',0,3,0,0,0,0,0,0,0,0,0.2978,0)");
    const QString pdf = pdfFor(QStringLiteral("plainvalues"));
    FrmHolder holder;
    ASSERT_TRUE(basPrRyori::FncPrRyoriCard2(101, 1, 0, holder.dialog.imgPRNT2(), never()));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    QString all;
    for (const pdftext::Word& w : doc.words) all += w.text + u' ';
    // 0.2978 is rounded to 0.30 as on the chart, but the list writes it as 0.3.
    EXPECT_TRUE(all.contains(QStringLiteral("0.3(mg)"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("0.30(mg)"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("0(kcal)"))) << all.toStdString();
    // A zero has to appear as 0, without decimals, for any nutrient in the list.
    EXPECT_FALSE(all.contains(QStringLiteral("0.0("))) << all.toStdString();
}

// The limit for method lines on card type 1 is 18: of 19 lines the last is left out and a note
// tells of it.
TEST_F(CardPrinting, NineteenMethodLinesPrintEighteenAndTheNote)
{
    addCard(101, 1, 0, QStringLiteral("煮物"), QStringLiteral("にもの"));
    QStringList lines;
    for (int i = 1; i <= 19; ++i) lines << QStringLiteral("手順%1").arg(i);
    setMethod(lines.join(QStringLiteral("\r\n")));
    const QString pdf = pdfFor(QStringLiteral("method19"));
    // A null picture is accepted here; the card prints without it.
    ASSERT_TRUE(basPrRyori::FncPrRyoriCard1(101, 1, 0, nullptr, never()));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok);
    EXPECT_NE(doc.find(QStringLiteral("手順18")), nullptr);
    EXPECT_EQ(doc.find(QStringLiteral("手順19")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("※未表示行有り")), nullptr);
    // The price is written with the yen sign.
    EXPECT_NE(doc.find(QStringLiteral("¥800")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("煮物")), nullptr);
}

TEST_F(CardPrinting, ACancelledCardLeavesNoPage)
{
    addCard(101, 1, 0, QStringLiteral("煮物"), QStringLiteral("にもの"));
    addLines(3);
    const QString pdf = pdfFor(QStringLiteral("cancelled"));
    // The check reports a cancel from its first call, so the print returns false, and no PDF may
    // be left behind.
    EXPECT_FALSE(basPrRyori::FncPrRyoriCard1(101, 1, 0, nullptr, [] { return true; }));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(CardPrinting, TheNameListHasFiftyToAColumnAndTheHundredAndFirstOnPageTwo)
{
    QStringList names;
    // Two columns of fifty fill a page, so 101 names are the fewest that need a second one.
    for (int i = 1; i <= 101; ++i) names << QStringLiteral("料理%1").arg(i);
    const QString pdf = pdfFor(QStringLiteral("names"));
    ASSERT_TRUE(basPrRyM::FncPrRyoriList(QString(), names, never()));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok);
    ASSERT_EQ(doc.pages.size(), 2u);
    const double mm = pdftext::kPointsPerMm;
    const pdftext::Word* n50 = doc.find(QStringLiteral("料理50"));
    const pdftext::Word* n51 = doc.find(QStringLiteral("料理51"));
    const pdftext::Word* n101 = doc.find(QStringLiteral("料理101"));
    ASSERT_TRUE(n50 && n51 && n101);
    // Pages count from 0. Names 50 and 51 stand in different columns, 90 mm apart, at 16 and 106
    // mm from the left edge; the tolerance is 2 mm.
    EXPECT_EQ(n50->page, 0);
    EXPECT_NEAR(n50->xMin / mm, 16, 2);
    EXPECT_NEAR(n51->xMin / mm, 106, 2);
    EXPECT_EQ(n101->page, 1);
    EXPECT_NE(doc.find(QStringLiteral("page:2"), 1), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("登録料理一覧"), 1), nullptr);
}

TEST_F(CardPrinting, TheCardPrintsThroughTheDialogAndTheDialogGoes)
{
    addCard(101, 1, 0, QStringLiteral("煮物"), QStringLiteral("にもの"));
    addLines(2);
    auto w = std::make_unique<frmC010>();
    w->show();
    // The card has to be on display before the tool button is pressed, since the window prints the
    // card it shows.
    w->SubDispRyCard(101, 1, 0);
    const QString pdf = pdfFor(QStringLiteral("through-dialog"));
    QTest::mouseClick(w->findChild<QToolButton*>("imgToolIcon_5"), Qt::LeftButton);
    // A QPointer, because the dialog may be deleted while the test still refers to it.
    QPointer<frmPr001> dialog = w->printDialog();
    ASSERT_NE(dialog, nullptr) << shownMessages.join(QStringLiteral("|")).toStdString();
    EXPECT_TRUE(dialog->findChild<QWidget*>("picSelect")->isVisible());
    dialog->findChild<QRadioButton*>("optType_1")->setChecked(true);
    EXPECT_EQ(dialog->PrintType(), 2);
    // The whole print runs inside this click, so the PDF can be read straight afterwards.
    QTest::mouseClick(dialog->findChild<QPushButton*>("cmdPR_0"), Qt::LeftButton);
    // Deferred deletes are not carried out by themselves while no event loop runs, so they are
    // sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find(QStringLiteral("煮物")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("材料名")), nullptr);
    w->close();
}

}  // namespace
}  // namespace recipebook::cardtest

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "common/print/frmPreViewMain.h"

namespace recipebook::cardtest {
namespace {

// The progress box lives only while GoPrint is being handled, so its position is taken inside the
// handler and compared after the print.
TEST_F(CardPrinting, TheDialogOpensMidScreenAndItsProgressBoxAtItsCorner)
{
    addCard(101, 1, 0, QStringLiteral("煮物"), QStringLiteral("にもの"));
    addLines(2);
    pdfFor(QStringLiteral("placed"));
    auto* dialog = new frmPr001();
    // With this the dialog deletes itself once its close is accepted; the QPointer tells whether
    // that has happened.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<frmPr001> alive(dialog);
    dialog->show();
    QApplication::processEvents();
    const QRect screen = dialog->screen()->geometry();
    const QPoint off = dialog->frameGeometry().center() - screen.center();
    // Halving odd sizes in whole pixels can shift the centre a little, hence the tolerance of 2.
    EXPECT_LE(std::abs(off.x()), 2);
    EXPECT_LE(std::abs(off.y()), 2);
    // Keeps this value if no box is found, which then fails the comparison with the dialog's
    // position.
    QPoint boxAt(-1, -1);
    QObject::connect(dialog, &PrintDialogWindow::GoPrint, dialog, [dialog, &boxAt] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("frmP005") && top->isVisible())
                boxAt = top->pos();
        basPrRyori::FncPrRyoriCard1(101, 1, 0, dialog->imgPRNT(),
                                    [dialog] { return dialog->cancelled(); });
    });
    // Noted before the print, because the dialog closes at its end.
    const QPoint dialogAt = dialog->pos();
    dialog->cmdPRClick(0);
    EXPECT_EQ(boxAt, dialogAt);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
    // Only needed if the deferred delete did not take place.
    if (alive) delete alive.data();
}

// Mode 22 replaces the box's text with two lines, while mode 21 stands for the modes that keep the
// standard text. The handler draws no document; it only looks at the box.
TEST_F(CardPrinting, TheFoodListsPrintingBoxSaysHowToStopIt)
{
    pdfFor(QStringLiteral("foodlistbox"));
    for (const int mode : {22, 21}) {
        SCOPED_TRACE(mode);
        auto* dialog = new frmPr001();
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<frmPr001> alive(dialog);
        // Set before the run, because run() reads the mode when it sets up the progress box.
        dialog->ProPrMode(uint8_t(mode));
        dialog->show();
        QString shown;
        bool fits = false;
        QObject::connect(dialog, &PrintDialogWindow::GoPrint, dialog, [&shown, &fits] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QStringLiteral("frmP005") && top->isVisible()) {
                    auto* label = top->findChild<QLabel*>(QStringLiteral("lblMsg"));
                    shown = label->text();
                    // Both lines stand inside the box, above its key.
                    const auto* key = top->findChild<QPushButton*>(QStringLiteral("cmdCancel"));
                    // The label must end above the cancel button, and the wrapped text must not
                    // need more height than the label has.
                    fits = label->geometry().bottom() < key->geometry().top() &&
                           label->heightForWidth(label->width()) <= label->height();
                }
        });
        dialog->cmdPRClick(0);
        if (mode == 22) {
            EXPECT_EQ(shown, QStringLiteral("印刷中です。\n"
                                            "中止したいときはキャンセルボタンを押してください。"));
            EXPECT_TRUE(fits);
        } else {
            EXPECT_EQ(shown, QStringLiteral("ただいま印刷中・・・"));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (alive) delete alive.data();
    }
}

// GoPrint is raised twice here: first to draw into the preview, then, from the preview's own print
// button, to draw on the printer. The second pass gives the PDF that is read at the end.
TEST_F(CardPrinting, ThePreviewsPrintKeyPrintsTheJob)
{
    addCard(101, 1, 0, QStringLiteral("煮物"), QStringLiteral("にもの"));
    addLines(2);
    const QString pdf = pdfFor(QStringLiteral("from-preview"));
    auto dialog = std::make_unique<frmPr001>();
    // Shows the choice of card type. The first type stays selected, which matches the card drawn
    // in the handler.
    dialog->ProOptVisible(-1);
    QObject::connect(dialog.get(), &PrintDialogWindow::GoPrint, dialog.get(), [&dialog] {
        basPrRyori::FncPrRyoriCard1(101, 1, 0, dialog->imgPRNT(),
                                    [&dialog] { return dialog->cancelled(); });
    });
    dialog->show();
    bool previewSeen = false;
    // Has to be started before the click below: that call blocks in the preview's exec(), whose
    // event loop then fires this timer.
    QTimer::singleShot(200, [&previewSeen] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<common::frmPreViewMain*>(top);
                preview && preview->isVisible()) {
                previewSeen = true;
                preview->cmdPR(0)->click();  // 印刷実行
                // Ends exec(), so that cmdPRClick(3) can return to the test.
                preview->close();
            }
    });
    // Button 3 is the preview; the call returns only after the timer has closed the window.
    dialog->cmdPRClick(3);
    EXPECT_TRUE(previewSeen);
    EXPECT_TRUE(dialog->isVisible());  // a preview keeps the dialog
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    EXPECT_NE(doc.find(QStringLiteral("煮物")), nullptr);
    // Closes by code, which lowers the modal flag again; the unique_ptr then frees the dialog.
    dialog->SubFrmUnload();
}

}  // namespace
}  // namespace recipebook::cardtest
