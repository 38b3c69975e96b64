// Printing the list from the list window as a user does: the print icon opens the dialog that
// the program registered, the chosen rows come out, the list window waits meanwhile.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <deque>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basOrb.h"
#include "common/print/PrintMessage.h"
#include "common/print/PrintState.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbShell.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/list/ListWindows.h"
#include "organizer/list/basListRead.h"
#include "organizer/list/frmList.h"
#include "organizer/program/SeiriProgram.h"
#include "organizer/testsupport/OrbWindowFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/registry/Registry.h"
#include "platform/testing/TestSupport.h"

namespace organizer {
namespace {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using platform::flexgrid::FlexGrid;

// Sends what the program prints into a PDF in a temporary folder, so a test can press the real
// print button and then read the printed text back with pdftext.
class ListPrinting : public orbtest::OrbWindowTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first; the printer settings that follow are laid over whatever it
        // prepared.
        OrbWindowTest::SetUp();
        pdf = platform::testing::makeTempFolder(QStringLiteral("orblistprint")) +
              QStringLiteral("list.pdf");
        // Taken by reference: the settings go to the printer object the program itself prints
        // with. A copy would leave the program's output path and paper unchanged.
        auto& printer = platform::printer::systemPrinter();
        printer.setOutputPdf(pdf);
        printer.setPaperSize(platform::printer::kPaperA4);
        // PrnTarget lives outside the fixture, so a target left by an earlier test would still be
        // set here; each test begins with none.
        common::PrnTarget = nullptr;
    }

    // Finds the print dialog by its object name among the visible top-level windows and gives null
    // when it is not open. A hidden dialog does not count, so the tests also use this to see that
    // the same dialog is back after a preview.
    static QWidget* printDialog()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmPrintList") && w->isVisible()) return w;
        return nullptr;
    }

    // The path the printer writes to, and the one the closing note must name.
    QString pdf;
};

TEST_F(ListPrinting, ThreeSelectedBooksFromTheListWindow)
{
    // Five books and the title row make the six grid rows expected below.
    for (const char* name : {"一の本", "二の本", "三の本", "四の本", "五の本"})
        addBook(QString::fromUtf8(name), 1200);
    cls->MainShow(QStringLiteral("1"));
    auto* list = qobject_cast<frmList*>(cc::cardForms().ListForm.data());
    ASSERT_TRUE(list);
    QTest::mouseClick(list->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon0")),
                      Qt::LeftButton);
    ASSERT_EQ(cc::cardState().CardType, 301);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    ASSERT_EQ(grid->Rows(), 6);
    // Rows 1, 3 and 5 are picked one by one, leaving gaps, so printing the range from first to
    // last would bring out row 2 as well; its title is kept in skipped to prove it stays out.
    for (int r : {1, 3, 5}) grid->setIsSelected(r, true);
    const QString skipped = grid->TextMatrix(2, 1);

    // click() returns while the dialog is still open, so the test drives it in plain sequence.
    // What holds the list window back is its disabled state, checked below.
    list->findChild<QAbstractButton*>(QStringLiteral("imgToolIcon1"))->click();
    QWidget* dialog = printDialog();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("書籍の印刷"));
    dialog->findChild<QAbstractButton*>(QStringLiteral("opt_0"))->click();
    // The replies must be queued before the click, because both questions are asked while cmdPR_0
    // is still being handled: OK to the first, No to the second.
    answers = {ms::vbOK, ms::vbNo};
    dialog->findChild<QAbstractButton*>(QStringLiteral("cmdPR_0"))->click();
    // The two questions, then the note that names the PDF file.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], QStringLiteral("3件印刷します。プリンターの準備はよろしいですか?"));
    EXPECT_EQ(asked[2], common::printedToPdfText(pdf));
    // The file can be read right away, as printing has finished when the click returns.
    const pdftext::Document text = pdftext::read(pdf);
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    ASSERT_EQ(text.pages.size(), 1u);
    // The titles are taken from the grid rows and not from the list of names, so the check holds
    // whatever order the rows stand in.
    for (int r : {1, 3, 5}) EXPECT_TRUE(text.find(grid->TextMatrix(r, 1))) << r;
    EXPECT_FALSE(text.find(skipped));
    EXPECT_TRUE(text.find(QStringLiteral("1,200円")));

    // The list order at 8 pt, previewed and closed by the user: the dialog comes back with its
    // choices.
    dialog->findChild<QAbstractButton*>(QStringLiteral("opt2_1"))->click();
    dialog->findChild<QComboBox*>(QStringLiteral("cboFontSize"))
        ->setCurrentText(QStringLiteral("8"));
    bool previewed = false;
    QTimer closer;
    // The preview keeps the click on cmdPR_3 from returning until it is closed, so only a timer
    // can close it. Ticks that come before the preview is visible do nothing, and previewed
    // records that it really appeared.
    QObject::connect(&closer, &QTimer::timeout, [&previewed, dialog] {
        auto* preview = dialog->findChild<common::frmPreViewMain*>();
        if (!preview || !preview->isVisible()) return;
        previewed = true;
        preview->close();
    });
    closer.start(20);
    asked.clear();
    dialog->findChild<QAbstractButton*>(QStringLiteral("cmdPR_3"))->click();
    closer.stop();  // it must not look into the dialog once that is gone
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(asked.empty());  // a preview of the list order asks nothing
    // Compares the pointers: it must be the same dialog object, not a new one that happens to have
    // the same choices.
    ASSERT_EQ(printDialog(), dialog);
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>(QStringLiteral("opt_0"))->isChecked());
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>(QStringLiteral("opt2_1"))->isChecked());
    EXPECT_EQ(dialog->findChild<QComboBox*>(QStringLiteral("cboFontSize"))->currentText(),
              QStringLiteral("8"));

    // Closing the dialog gives the list window back.
    dialog->findChild<QAbstractButton*>(QStringLiteral("cmdPR_2"))->click();
    QApplication::processEvents();
    EXPECT_TRUE(list->isEnabled());
}

TEST_F(ListPrinting, AFilteredListPrintsItsKeysAndTheListOrderKeepsItsChoices)
{
    for (const char* name : {"一の本", "二の本", "三の本", "四の本"})
        addBook(QString::fromUtf8(name), 800);
    cls->MainShow(QStringLiteral("1"));
    auto* list = qobject_cast<frmList*>(cc::cardForms().ListForm.data());
    ASSERT_TRUE(list);
    QTest::mouseClick(list->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon0")),
                      Qt::LeftButton);
    ASSERT_EQ(cc::cardState().CardType, 301);
    // The list narrowed as the search window leaves it: one condition and a text.
    list::ListSearchJoken& joken = list->ListJoken(list->ActSubTabIdx());
    // ListJoken hands out the list's own conditions, so these lines change them in place.
    // Conditions are counted from 1: with JokenCnt at 1 the only one in use is Joken[1].
    joken.JokenCnt = 1;
    joken.Joken[1].FieldNm = QStringLiteral("BookNm");
    joken.Joken[1].Value = QStringLiteral("二の本");
    joken.Joken[1].DispText = QStringLiteral("二の本");
    // State 2 marks the kind as narrowed; in state 1 the conditions would be left out and all four
    // books would stay.
    cc::cards().ListState[size_t(list->ActSubTabIdx())] = 2;
    int16_t reload = 1;
    QString none;
    // Makes the list read its rows again with the condition just set: the title row and 二の本, two
    // rows.
    list->ListNotify(reload, none);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    ASSERT_EQ(grid->Rows(), 2);

    list->findChild<QAbstractButton*>(QStringLiteral("imgToolIcon1"))->click();
    QWidget* dialog = printDialog();
    ASSERT_TRUE(dialog);
    answers = {ms::vbOK, ms::vbNo};
    dialog->findChild<QAbstractButton*>(QStringLiteral("cmdPR_0"))->click();
    const pdftext::Document text = pdftext::read(pdf);
    ASSERT_TRUE(text.ok) << text.error.toStdString();
    const pdftext::Word* label = text.find(QStringLiteral("検索キー"));
    ASSERT_TRUE(label);
    int found = 0;
    // Counts whole words equal to the title; a single hit would mean that either the key or the
    // row is missing.
    for (const pdftext::Word& w : text.words)
        if (w.text == QStringLiteral("二の本")) ++found;
    EXPECT_EQ(found, 2);  // the key above the table and the row
    EXPECT_FALSE(text.find(QStringLiteral("一の本")));

    // The list order at 8 pt, previewed and closed: the dialog comes back with its choices.
    dialog->findChild<QAbstractButton*>(QStringLiteral("opt2_1"))->click();
    auto* size = dialog->findChild<QComboBox*>(QStringLiteral("cboFontSize"));
    // The font size belongs to the list order, so its box has to be enabled once opt2_1 is chosen.
    ASSERT_TRUE(size->isEnabled());
    size->setCurrentText(QStringLiteral("8"));
    bool previewed = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&previewed, dialog] {
        auto* preview = dialog->findChild<common::frmPreViewMain*>();
        if (!preview || !preview->isVisible()) return;
        previewed = true;
        preview->close();
    });
    closer.start(20);
    asked.clear();
    dialog->findChild<QAbstractButton*>(QStringLiteral("cmdPR_3"))->click();
    closer.stop();
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(asked.empty());
    ASSERT_EQ(printDialog(), dialog);
    EXPECT_TRUE(dialog->findChild<QAbstractButton*>(QStringLiteral("opt2_1"))->isChecked());
    EXPECT_EQ(size->currentText(), QStringLiteral("8"));
    dialog->findChild<QAbstractButton*>(QStringLiteral("cmdPR_2"))->click();
}

// Stands in for the desktop's viewer.
class HelpViewer : public QObject
{
    Q_OBJECT

public:
    // The addresses received, in the order they came.
    QList<QUrl> opened;

public Q_SLOTS:
    // Has to be a slot: QDesktopServices calls it by the name given to setUrlHandler.
    void open(const QUrl& url) { opened << url; }
};

TEST_F(ListPrinting, TheHelpIconOpensTheOrganizersHtmlHelp)
{
    cls->MainShow(QStringLiteral("1"));
    auto* list = qobject_cast<frmList*>(cc::cardForms().ListForm.data());
    ASSERT_TRUE(list);
    const QString install = platform::testing::makeTempFolder(QStringLiteral("orbhelp"));
    // HelpFile names an .hlp file, yet the page expected to open is help/organizer.html in the
    // same folder.
    cc::cards().HelpFile = install + QStringLiteral("organizer.hlp");
    QDir().mkpath(install + QStringLiteral("help"));
    QFile page(install + QStringLiteral("help/organizer.html"));
    // Opening for writing creates the page; an empty one is enough, since it only has to exist.
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    HelpViewer viewer;
    // Catches file addresses inside the test, so no browser is started.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    list->findChild<QAbstractButton*>(QStringLiteral("imgToolIcon4"))->click();
    // Taken off before the first check, since a failing ASSERT returns from the test at once.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(viewer.opened.size(), 1);
    EXPECT_EQ(viewer.opened.first(), QUrl::fromLocalFile(page.fileName()));
}

}  // namespace
}  // namespace organizer

#include "ListPrintTest.moc"
