// The diary's print as a person uses it: the print button of the page window, the period rows
// and the picker beside them, one or two days a sheet, paper (a PDF), the preview and the
// cancel.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/print/frmPreViewMain.h"
#include "common/ui/DefaultSkin.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/frmCal.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/diary/frmNikki.h"
#include "dailylog/diary/frmPrintNikki.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/PreviewControl.h"
#include "platform/printer/PrintDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

using namespace dailylog;

namespace {

// Positions read from a PDF are in points; dividing by this gives millimetres.
constexpr double kPt = pdftext::kPointsPerMm;
// Has to match the dialog's own text, which is private to its source file.
const QString kNoData = QStringLiteral("指定された期間に日記のデータが見つかりませんでした。");

// Opens the diary's page window and from it the print dialog, with message boxes answered by code
// and prints going to PDF files. The helpers below work on dialog, so openPrint or an equivalent
// has to come first.
class DiaryPrintDialog : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        // openPrint makes the page window by its name, which needs the program's windows
        // registered.
        SubRegisterProgramWindows();
        setFamily({{1, QStringLiteral("太郎")}});
        basNikkaNikki::SubMakeNikkiList(1);
        // Fixes the day both rows start on, so the expected texts do not depend on the clock.
        frmCal::SetToday(QDate(2004, 3, 31));
        // Answers every box at once, so no test waits for a person, and keeps the prompt for the
        // checks. The % 16 drops the icon's share of the value and leaves the kind of buttons. A
        // yes/no question gets yes, which confirms a cancelled print.
        common::basModalShow::SetMsgBoxAnswerer(
            [this](const common::basModalShow::MsgBoxRequest& r) {
                shownMessages.append(r.prompt);
                return int16_t(r.buttons % 16 == common::basModalShow::vbYesNo
                                   ? common::basModalShow::vbYes
                                   : common::basModalShow::vbOK);
            });
        ASSERT_TRUE(
            platform::printer::systemPrinter().setDevice(platform::printer::kPdfPrinterName));
        common::PrnTarget = nullptr;
    }
    void TearDown() override
    {
        // Closed before the page window is deleted, so the dialog gives back its modal state and
        // picker first. Either pointer may already be null, which is harmless here.
        if (dialog) dialog->close();
        delete win;
        // The day is set for the whole class, so it would otherwise reach later tests.
        frmCal::SetToday(QDate());
        common::PrnTarget = nullptr;
        NikkaTest::TearDown();
    }

    // The page window on a day, then its print button.
    diary::frmPrintNikki* openPrint(const QDate& shown = QDate(2004, 12, 20))
    {
        win = qobject_cast<diary::frmNikki*>(common::WindowRegistry::Create("frmNikki"));
        EXPECT_NE(win, nullptr);
        win->show();
        // The day shown in the page window does not become the period; the rows start on the day
        // set with SetToday.
        EXPECT_TRUE(win->setDrawDate(diary::FncDayNumber(shown)));
        // The dialog is only shown and runs no loop of its own, so the click returns and the
        // window can be looked up straight away.
        QTest::mouseClick(win->findChild<QAbstractButton*>("imgToolIcon1"), Qt::LeftButton);
        dialog = qobject_cast<diary::frmPrintNikki*>(shownWindow("frmPrintNikki"));
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static QWidget* shownWindow(const char* name)
    {
        // Visibility is part of the search because a closed window can still exist until its
        // deletion is carried out.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
        return nullptr;
    }
    // Searches by type as well as by name, so labels, lists and the like need their class given. A
    // missing control is reported with its name.
    template <class T = QAbstractButton>
    T* control(const QString& name) const
    {
        T* w = dialog->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
    void click(const QString& name)
    {
        QTest::mouseClick(control(name), Qt::LeftButton);
        // Delivers whatever the click has queued before the test looks at the result.
        QCoreApplication::processEvents();
    }
    // A click on the day in the picker beside the dialog, after showing its month.
    void pick(const QDate& d)
    {
        frmCal* cal = dialog->picker();
        ASSERT_NE(cal, nullptr);
        // The picker has to show the month first, since a click can only hit a day on its grid.
        cal->ProDate(d.toString("yyyyMMdd"));
        QWidget* grid = cal->findChild<QWidget*>("picCal");
        // Columns and rows count from 1 on a grid of 7 by 6, so taking off 0.5 aims at the middle
        // of the cell: column 3 is clicked at 2.5 sevenths of the width.
        const QPoint rc = cal->cellOf(d.day());
        QTest::mouseClick(grid, Qt::LeftButton, {},
                          QPoint(int(grid->width() / 7.0 * (rc.x() - 0.5)),
                                 int(grid->height() / 6.0 * (rc.y() - 0.5))));
    }
    // Row 0 start, 1 end: "2004年3月31日(水)" as the row shows it.
    QString row(int r) const
    {
        // The four parts of a row lie side by side: for the end row labels 4 and 5, list 6 and
        // label 7.
        const int b = r * 4;
        return dialog->findChild<QLabel*>(QStringLiteral("lblDate_%1").arg(b))->text() +
               dialog->findChild<QLabel*>(QStringLiteral("lblDate_%1").arg(b + 1))->text() +
               dialog->findChild<QComboBox*>(QStringLiteral("cboDate_%1").arg(b + 2))
                   ->currentText() +
               "(" + dialog->findChild<QLabel*>(QStringLiteral("lblDate_%1").arg(b + 3))->text() +
               ")";
    }
    void setPeriod(const QDate& from, const QDate& to)
    {
        // Editing may stand on the end row from an earlier pick. From the start row the first pick
        // sets the start and moves on, so the second sets the end.
        QTest::mouseClick(control<QLabel>("imgInput_0"), Qt::LeftButton);
        pick(from);
        pick(to);
    }
    static QString pdfNamed(const QString& name)
    {
        const QString pdf = platform::testing::artifactFolder() + name + QStringLiteral(".pdf");
        // A file left by an earlier run would make the later check for its existence pass or fail
        // wrongly.
        QFile::remove(pdf);
        platform::printer::systemPrinter().setOutputPdf(pdf);
        return pdf;
    }
    void save(const QDate& d, const QString& text, const QList<QString>& photos = {})
    {
        // The page goes into the file of the open year, so the year is switched first. It stays
        // switched, which is why some tests set 2004 again before printing.
        basNikkaNikki::FncChgNikkiYear(d.year());
        ASSERT_TRUE(basNikkaNikki::FncSaveNikkiPage(d.year(), d.month(), d.day(), text, photos));
    }
    QString picture(const char* name, Qt::GlobalColor color)
    {
        const QString file = platform::testing::makeTempFolder() + name;
        // Four to three, which gives the expected height of a printed picture from its width.
        QImage img(400, 300, QImage::Format_RGB32);
        img.fill(color);
        img.save(file);
        return file;
    }
    static std::vector<pdftext::Word> wordsOn(const pdftext::Document& doc, int page)
    {
        std::vector<pdftext::Word> out;
        for (const auto& w : doc.words)
            if (w.page == page) out.push_back(w);
        return out;
    }

    // Guarded pointers, so a window that deletes itself leaves null behind and not a dangling
    // address.
    QPointer<diary::frmNikki> win;
    QPointer<diary::frmPrintNikki> dialog;
};

}  // namespace

TEST_F(DiaryPrintDialog, BothRowsStartOnTodayAndOnlyTheEditedRowSteps)
{
    ASSERT_NE(openPrint(), nullptr);
    EXPECT_EQ(row(0), QStringLiteral("2004年3月31日(水)"));
    EXPECT_EQ(row(1), QStringLiteral("2004年3月31日(水)"));
    // One entry for each day of March.
    EXPECT_EQ(control<QComboBox>("cboDate_2")->count(), 31);
    EXPECT_EQ(control<QComboBox>("cboDate_6")->count(), 31);
    EXPECT_TRUE(control<QRadioButton>("optDays_0")->isChecked());
    EXPECT_EQ(dialog->editMode(), 1);
    EXPECT_TRUE(control("btnMonth_0")->isEnabled());
    // Button 2 belongs to the end row, which is not being edited yet.
    EXPECT_FALSE(control("btnMonth_2")->isEnabled());
    // The picker stands at the dialog's right edge, and only the two take input.
    ASSERT_NE(dialog->picker(), nullptr);
    EXPECT_TRUE(dialog->picker()->isVisible());
    EXPECT_EQ(dialog->picker()->x(), dialog->frameGeometry().right() + 1);
    EXPECT_TRUE(dialog->picker()->isEnabled());
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 1);

    struct Case
    {
        QDate from;
        const char* button;
        const char* shown;
    };
    // The cases cross a month's and a year's end and hold the day to the new month: 31 March less
    // a month is 29 February 2004, and 29 February goes to the 28th a year either way.
    for (const Case& c : {Case{QDate(2004, 3, 31), "btnMonth_0", "2004年2月29日(日)"},
                          Case{QDate(2004, 1, 15), "btnMonth_0", "2003年12月15日(月)"},
                          Case{QDate(2004, 12, 15), "btnMonth_1", "2005年1月15日(土)"},
                          Case{QDate(2004, 2, 29), "btnYear_1", "2005年2月28日(月)"},
                          Case{QDate(2004, 2, 29), "btnYear_0", "2003年2月28日(金)"},
                          Case{QDate(2004, 12, 31), "btnDay_1", "2005年1月1日(土)"},
                          Case{QDate(2004, 3, 1), "btnDay_0", "2004年2月29日(日)"}}) {
        // The picked start passes editing to the end row; a click on the start row takes it back.
        QTest::mouseClick(control<QLabel>("imgInput_0"), Qt::LeftButton);
        pick(c.from);
        EXPECT_EQ(dialog->editMode(), 2);
        QTest::mouseClick(control<QLabel>("imgInput_0"), Qt::LeftButton);
        click(QString::fromLatin1(c.button));
        EXPECT_EQ(row(0), QString::fromUtf8(c.shown)) << c.button;
    }
    EXPECT_EQ(control<QComboBox>("cboDate_2")->count(), 29);  // February 2004 of the last case
    // A day chosen in the end row's list makes that row the edited one.
    auto* endDays = control<QComboBox>("cboDate_6");
    // setCurrentIndex does not emit activated, so the signal is raised by hand. Entry 9 is day 10,
    // and the end row is still in March 2004.
    endDays->setCurrentIndex(9);
    emit endDays->activated(9);
    EXPECT_EQ(dialog->editMode(), 2);
    EXPECT_EQ(dialog->endText(), QStringLiteral("20040310"));
    EXPECT_TRUE(control("btnDay_3")->isEnabled());
    EXPECT_FALSE(control("btnDay_1")->isEnabled());

    // Closing has to take the picker along, enable the page window again and drop the modal flag.
    click("cmdPR_2");
    EXPECT_EQ(shownWindow("frmPrintNikki"), nullptr);
    EXPECT_EQ(shownWindow("frmCal"), nullptr);
    EXPECT_TRUE(win->isEnabled());
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
}

TEST_F(DiaryPrintDialog, EscapeClosesThePickerAndGivesTheOtherWindowsBack)
{
    ASSERT_NE(openPrint(), nullptr);
    // Guarded because closing may delete the picker; gone and hidden both count as closed below.
    QPointer<frmCal> cal = dialog->picker();
    ASSERT_TRUE(cal);
    ASSERT_TRUE(cal->isVisible());
    QTest::keyClick(dialog, Qt::Key_Escape);
    // A deletion put off with deleteLater is not run by processEvents in every case, so it is
    // asked for explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!cal || !cal->isVisible());
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
}

TEST_F(DiaryPrintDialog, TwoPicksSetThePeriodAndAnEndBeforeTheStartIsRefused)
{
    ASSERT_NE(openPrint(), nullptr);
    pick(QDate(2005, 1, 10));
    // The picks themselves accept an end before the start; the order is checked only when printing
    // is asked for.
    pick(QDate(2004, 12, 20));
    EXPECT_EQ(dialog->startText(), QStringLiteral("20050110"));
    EXPECT_EQ(dialog->endText(), QStringLiteral("20041220"));
    const QString pdf = pdfNamed(QStringLiteral("diary-refused"));
    click("cmdPR_0");
    EXPECT_EQ(shownMessages.value(shownMessages.size() - 1),
              QStringLiteral("期間指定が正しくありません！"));
    // The refusal comes before the print run starts, so no file may appear, and both rows keep
    // what was picked.
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(row(0), QStringLiteral("2005年1月10日(月)"));
    EXPECT_EQ(row(1), QStringLiteral("2004年12月20日(月)"));
    // A third pick changes the end again; editing stays there.
    pick(QDate(2005, 1, 10));
    EXPECT_EQ(dialog->editMode(), 2);
    EXPECT_EQ(dialog->endText(), QStringLiteral("20050110"));
    // Equal days are a period of one day.
    EXPECT_TRUE(dialog->FncChkKikan());
}

TEST_F(DiaryPrintDialog, APeriodOverNewYearPrintsBothYearsADayASheetAndTheShownYearStays)
{
    // Whatever paper the printer had, the diary prints on A4 portrait.
    platform::printer::systemPrinter().setPaperSize(platform::printer::kPaperB5);
    ASSERT_NE(openPrint(), nullptr);
    save(QDate(2004, 12, 25), QStringLiteral("聖夜のページ"));
    save(QDate(2004, 12, 26), QString(), {picture("only.png", Qt::red)});  // no text: not printed
    save(QDate(2005, 1, 1), QStringLiteral("元日のページ\r\n二行目"));
    save(QDate(2005, 1, 11), QStringLiteral("期間外"));
    // The last save left 2005 open. Starting from 2004 lets the end of the test show that a print
    // running into 2005 puts the year back.
    basNikkaNikki::FncChgNikkiYear(2004);
    setPeriod(QDate(2004, 12, 20), QDate(2005, 1, 10));
    const QString pdf = pdfNamed(QStringLiteral("diary-newyear"));
    click("cmdPR_0");
    ASSERT_TRUE(QFile::exists(pdf));
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    // One sheet for each day in the period that has text: 25 December and 1 January. The 26th has
    // only a picture and 11 January lies outside.
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_NEAR(doc.pages[0].width / kPt, 210, 1);
    EXPECT_NEAR(doc.pages[0].height / kPt, 297, 1);
    EXPECT_NE(doc.find(QStringLiteral("2004年12月25日(土)"), 0), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("聖夜のページ"), 0), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("2005年1月1日(土)"), 1), nullptr);
    const pdftext::Word* first = doc.find(QStringLiteral("元日のページ"), 1);
    const pdftext::Word* second = doc.find(QStringLiteral("二行目"), 1);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The text starts below the rules at 80 mm, one line a pitch.
    EXPECT_GT(first->yMin / kPt, 79);
    // The line break in the saved text has to start a new printed line, more than 3 mm further
    // down.
    EXPECT_GT(second->yMin / kPt, first->yMin / kPt + 3);
    EXPECT_EQ(doc.find(QStringLiteral("期間外")), nullptr);
    EXPECT_NE(doc.find(QStringLiteral("1"), 0), nullptr);
    // The dialog is back with its period; the page window keeps its own year.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(row(0), QStringLiteral("2004年12月20日(月)"));
    EXPECT_EQ(nikka().NikkiYear, 2004);
    // Another message may come, since a print to PDF names its file; only the one about missing
    // data would be wrong.
    EXPECT_TRUE(shownMessages.isEmpty() || shownMessages.last() != kNoData);
}

TEST_F(DiaryPrintDialog, TwoDaysASheetCutTheTextAtFortyCharactersAndShareThePage)
{
    ASSERT_NE(openPrint(), nullptr);
    QString hundred;
    // The characters repeat after 40, so lines one and two are alike and the third holds the first
    // 20 again.
    for (int i = 0; i < 100; ++i) hundred += QChar(0x3042 + i % 40);
    save(QDate(2004, 12, 20), hundred);
    save(QDate(2004, 12, 21), QStringLiteral("二日目"));
    save(QDate(2004, 12, 22), QStringLiteral("三日目"));
    setPeriod(QDate(2004, 12, 20), QDate(2004, 12, 22));
    // Clicked at its left end, on the mark: a radio button does not take clicks on empty space
    // beyond its caption.
    QTest::mouseClick(control<QRadioButton>("optDays_1"), Qt::LeftButton, {}, QPoint(6, 8));
    ASSERT_TRUE(control<QRadioButton>("optDays_1")->isChecked());
    const QString pdf = pdfNamed(QStringLiteral("diary-twodays"));
    click("cmdPR_0");
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    // Three days at two a sheet fill one sheet and half of the next.
    ASSERT_EQ(doc.pages.size(), 2u);
    // Day 1: three lines of 40, 40 and 20 characters from 20 mm down.
    QList<int> lengths;
    // Taken from the print run's own record of lines, which gives exact lengths without relying on
    // how the PDF splits its words.
    for (const auto& line : win->printRun().drawnLines())
        if (line.date == QDate(2004, 12, 20)) lengths.append(int(line.text.size()));
    EXPECT_EQ(lengths, (QList<int>{40, 40, 20}));
    const pdftext::Word* firstLine = doc.find(hundred.left(40), 0);
    ASSERT_NE(firstLine, nullptr);
    EXPECT_NEAR(firstLine->xMin / kPt, 11, 1.5);
    EXPECT_GT(firstLine->yMin / kPt, 19);
    EXPECT_NE(doc.find(hundred.mid(80), 0), nullptr);
    // Day 2 in the lower half under its date alone; day 3 opens page 2 with its title.
    const pdftext::Word* day2 = doc.find(QStringLiteral("二日目"), 0);
    ASSERT_NE(day2, nullptr);
    // Half of a 297 mm sheet is 148.5 mm, so this lies well inside the lower half.
    EXPECT_GT(day2->yMin / kPt, 160);
    const pdftext::Word* date2 = doc.find(QStringLiteral("2004年12月21日(火)"), 0);
    ASSERT_NE(date2, nullptr);
    EXPECT_GT(date2->yMin / kPt, 145);
    EXPECT_EQ(doc.find(QStringLiteral("2004年12月21日(火)"), 0), date2);
    const pdftext::Word* day3 = doc.find(QStringLiteral("三日目"), 1);
    ASSERT_NE(day3, nullptr);
    // The third day starts at the top of the second sheet, not in its lower half.
    EXPECT_LT(day3->yMin / kPt, 40);
    EXPECT_NE(doc.find(QStringLiteral("2004年12月22日(水)"), 1), nullptr);
}

TEST_F(DiaryPrintDialog, ALongPageGoesOnToAPageOfItsOwnWithoutRulesOrPictures)
{
    ASSERT_NE(openPrint(), nullptr);
    QString text;
    // The number in each line lets the check below tell which line opens the second sheet.
    for (int i = 0; i < 60; ++i) text += QStringLiteral("%1行目の文。\r\n").arg(i + 1);
    save(QDate(2004, 12, 20), text, {picture("p.png", Qt::red)});
    setPeriod(QDate(2004, 12, 20), QDate(2004, 12, 20));
    const QString pdf = pdfNamed(QStringLiteral("diary-longpage"));
    click("cmdPR_0");
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_GE(doc.pages.size(), 2u);
    const auto& lines = win->printRun().drawnLines();
    // 60 lines and no more: the break after the last one adds no empty line.
    ASSERT_EQ(lines.size(), 60);
    // Page 1 from 80 mm at one pitch a line; page 2 from 10 mm plus three pitches.
    const double pitch = lines[1].y - lines[0].y;
    EXPECT_GT(pitch, 3);
    EXPECT_DOUBLE_EQ(lines[0].y, 80);
    // Stays -1 when no line reached the second sheet. The check after the loop also refuses 0,
    // which would mean that nothing was drawn on the first.
    int firstOnTwo = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].page == 2) {
            firstOnTwo = i;
            break;
        }
    ASSERT_GT(firstOnTwo, 0);
    EXPECT_DOUBLE_EQ(lines[firstOnTwo].y, 10 + 3 * pitch);
    // The pitch on both sides cancels out: the last line of the first sheet starts no lower than
    // 275 mm.
    EXPECT_LE(lines[firstOnTwo - 1].y + pitch, 275 + pitch);
    // The continuation carries the title and its page number again.
    EXPECT_NE(doc.find(QStringLiteral("2004年12月20日(月)"), 1), nullptr);
    // The list counts from 0 and the text from 1, so index 40 would be the line reading 41行目の文。
    const QString next = QString::number(firstOnTwo + 1) + QStringLiteral("行目の文。");
    const pdftext::Word* word = doc.find(next, 1);
    ASSERT_NE(word, nullptr) << next.toStdString();
    // The PDF gives the top of the glyphs and not the y used for drawing, hence a whole pitch of
    // tolerance.
    EXPECT_NEAR(word->yMin / kPt, 10 + 3 * pitch, pitch);
}

TEST_F(DiaryPrintDialog, FivePicturesOfADayArePaintedAtTheirSize)
{
    ASSERT_NE(openPrint(), nullptr);
    QList<QString> photos;
    for (const char* name : {"a.png", "b.png", "c.png", "d.png", "e.png"})
        photos.append(picture(name, Qt::blue));
    save(QDate(2004, 12, 20), QStringLiteral("五枚"), photos);
    setPeriod(QDate(2004, 12, 20), QDate(2004, 12, 20));
    const QString pdf = pdfNamed(QStringLiteral("diary-pictures"));
    click("cmdPR_0");
    ASSERT_TRUE(QFile::exists(pdf));
    // The pictures' placed sizes, from the resolution each was drawn at.
    QProcess list;
    // An outside program that has to be installed where the test runs; if it cannot start, the
    // wait fails the test.
    list.start("pdfimages", {"-list", pdf});
    ASSERT_TRUE(list.waitForFinished(60000));
    const QStringList rows =
        QString::fromUtf8(list.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    int placed = 0;
    // The first two lines of the listing are the column titles and a rule.
    for (const QString& r : rows.mid(2)) {
        const QStringList f = r.simplified().split(' ');
        // Short lines and entries of another type, such as masks, are not counted as pictures.
        if (f.size() < 14 || f[2] != QLatin1String("image")) continue;
        ++placed;
        // Pixels divided by pixels per inch, times 25.4, is the size in millimetres. A width of
        // 400 at about 290 per inch gives 35.
        EXPECT_NEAR(f[3].toDouble() / f[12].toDouble() * 25.4, 35, 0.5) << r.toStdString();
        // 35 * 300 / 400 = 26.25, so the picture keeps its proportions.
        EXPECT_NEAR(f[4].toDouble() / f[13].toDouble() * 25.4, 26.25, 0.5) << r.toStdString();
    }
    EXPECT_EQ(placed, 5);
}

TEST_F(DiaryPrintDialog, AnEmptyPeriodSaysSoAndLeavesNoPreview)
{
    ASSERT_NE(openPrint(), nullptr);
    // The diary is not empty as a whole; only the period asked for has no page.
    save(QDate(2004, 12, 25), QStringLiteral("期間外の日"));
    basNikkaNikki::FncChgNikkiYear(2004);
    setPeriod(QDate(2004, 6, 1), QDate(2004, 6, 30));
    bool previewShown = false;
    QTimer watch;
    // An open preview would hold up the click below, so the timer looks for one from inside the
    // event loop and closes it to let the test go on.
    QObject::connect(&watch, &QTimer::timeout, [&previewShown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<common::frmPreViewMain*>(w); p && p->isVisible()) {
                previewShown = true;
                p->close();
            }
    });
    watch.start(10);
    click("cmdPR_3");
    watch.stop();
    EXPECT_FALSE(previewShown);
    EXPECT_EQ(shownMessages.value(shownMessages.size() - 1), kNoData);
    // The preview window must be gone altogether, not merely hidden as a child of the dialog.
    EXPECT_EQ(dialog->findChildren<common::frmPreViewMain*>().size(), 0);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(nikka().NikkiYear, 2004);
}

TEST_F(DiaryPrintDialog, APreviewShowsThePagesAndTheDialogComesBack)
{
    ASSERT_NE(openPrint(), nullptr);
    save(QDate(2004, 12, 20), QStringLiteral("見本のページ"));
    setPeriod(QDate(2004, 12, 20), QDate(2004, 12, 31));
    dialog->grab().save(platform::testing::artifactFolder() + "diaryprint-dialog.png");
    // Stays -1 when no preview comes up, so the check for one page fails in that case too.
    int pages = -1;
    auto* timer = new QTimer(dialog);
    // Runs while the click on the preview button is still waiting. The timer stops itself first,
    // so the preview is handled once, and the pages are counted before the window closes.
    QObject::connect(timer, &QTimer::timeout, [timer, &pages] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<common::frmPreViewMain*>(w); p && p->isVisible()) {
                timer->stop();
                p->grab().save(platform::testing::artifactFolder() + "diaryprint-preview.png");
                pages = p->vsPrn()->PageCount();
                p->close();
            }
    });
    timer->start(10);
    click("cmdPR_3");
    timer->stop();
    // Twelve days are asked for, but only one of them has a page.
    EXPECT_EQ(pages, 1);
    EXPECT_TRUE(dialog->isVisible());
    // The picker was hidden for the run and has to come back with the dialog.
    EXPECT_TRUE(dialog->picker()->isVisible());
    EXPECT_EQ(row(1), QStringLiteral("2004年12月31日(金)"));
    EXPECT_EQ(shownWindow("frmPrCancel"), nullptr);
}

TEST_F(DiaryPrintDialog, ACancelThrowsThePrintAwayWithoutAMessage)
{
    ASSERT_NE(openPrint(), nullptr);
    save(QDate(2004, 12, 20), QString(200, QChar(0x3042)));
    save(QDate(2004, 12, 21), QStringLiteral("二日目"));
    setPeriod(QDate(2004, 12, 20), QDate(2004, 12, 21));
    const int before = int(shownMessages.size());
    // The person presses the cancel button of the progress window as soon as it is up.
    auto pressCancel = [] {
        QTimer::singleShot(0, [] {
            if (QWidget* w = shownWindow("frmPrCancel"))
                QTest::mouseClick(w->findChild<QPushButton*>("cmdCancel"), Qt::LeftButton);
        });
    };
    pressCancel();
    const QString pdf = pdfNamed(QStringLiteral("diary-cancelled"));
    click("cmdPR_0");
    EXPECT_FALSE(QFile::exists(pdf));
    // Exactly one new message, the question, which the fixture answers with yes. Neither a file
    // name nor the message about missing data may follow.
    ASSERT_EQ(shownMessages.size(), before + 1) << shownMessages.join('|').toStdString();
    EXPECT_EQ(shownMessages.last(), QStringLiteral("印刷をキャンセルします。よろしいですか？"));
    EXPECT_TRUE(dialog->isVisible());
    // The preview is thrown away the same way.
    pressCancel();
    bool previewShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&previewShown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<common::frmPreViewMain*>(w); p && p->isVisible()) {
                previewShown = true;
                p->close();
            }
    });
    watch.start(10);
    click("cmdPR_3");
    watch.stop();
    EXPECT_FALSE(previewShown);
    // A cancelled run must not be taken for an empty period.
    EXPECT_FALSE(shownMessages.contains(kNoData));
    // The open year has to be put back after a cancelled run too.
    EXPECT_EQ(nikka().NikkiYear, 2004);
}

TEST_F(DiaryPrintDialog, TheMenuPrintSavesThePageAndOpensTheDialog)
{
    win = qobject_cast<diary::frmNikki*>(common::WindowRegistry::Create("frmNikki"));
    ASSERT_NE(win, nullptr);
    win->show();
    ASSERT_TRUE(win->setDrawDate(diary::FncDayNumber(QDate(2004, 12, 20))));
    auto* text = win->findChild<QPlainTextEdit*>("txtNikki");
    text->setFocus();
    // An input method's commit is how Japanese text reaches the edit box, so the page changes as
    // if typed rather than through setPlainText.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("印刷前の文"));
    QApplication::sendEvent(text, &typed);
    QStringList menus;
    // Name and caption are joined so that one search checks both; actions without a name are left
    // out.
    for (QAction* a : win->findChildren<QAction*>())
        if (!a->objectName().isEmpty()) menus << a->objectName() + "=" + a->text();
    for (const char* item :
         {"mnuDataItem_0=日記の検索", "mnuDataItem_2=印刷", "mnuDataItem_4=終了",
          "mnuToolItem_0=日記の設定", "mnuToolItem_2=ﾊﾟｽﾜｰﾄﾞ設定", "mnuToolItem_3=色・ﾌｫﾝﾄ設定",
          "mnuToolItem_4=起動時設定", "mnuHelpItem_0=ヘルプ"})
        EXPECT_TRUE(menus.contains(QString::fromUtf8(item))) << item;
    // Below the strip the window's background is tiled from the skin.
    const QImage shot = win->grab().toImage();
    shot.save(platform::testing::artifactFolder() + "diary-page.png");
    const QWidget* strip = win->findChild<QWidget*>("picTool");
    ASSERT_NE(strip, nullptr);
    // bottom() is the strip's last row, so the tile starts one below it and bottom() + 4 is the
    // tile's row 3. Column 2 is the same on both sides.
    EXPECT_EQ(
        shot.pixelColor(2, strip->geometry().bottom() + 4),
        common::DefaultSkin::piece(common::DefaultSkin::Piece::BackTop).toImage().pixelColor(2, 3));
    // The tool strip carries a drawn picture for each of its five tools.
    for (int i = 0; i < 5; ++i) {
        auto* tool = win->findChild<QAbstractButton*>(QStringLiteral("imgToolIcon%1").arg(i));
        ASSERT_NE(tool, nullptr) << i;
        EXPECT_FALSE(tool->icon().isNull()) << i;
    }
    win->findChild<QAction*>("mnuDataItem_2")->trigger();
    dialog = qobject_cast<diary::frmPrintNikki*>(shownWindow("frmPrintNikki"));
    ASSERT_NE(dialog, nullptr);
    // The test never saves the text itself, so finding it in the data shows that the menu's print
    // saved the page first.
    EXPECT_EQ(basNikkaNikki::FncGetNikki(2004, 12, 20), QStringLiteral("印刷前の文"));
}

namespace dailylog {
namespace {

// A print to the PDF printer says where the file went, and the file is there: first as on a
// machine without printers (no file chosen: a new file in the documents folder), then with a
// file the user typed in the printer set-up, which offered the file the print would go to.
TEST_F(DiaryPrintDialog, APrintToThePdfPrinterNamesTheFileWhereItLands)
{
    // The documents folder is looked up under HOME, so a folder of the test's own keeps the PDF
    // out of the user's documents. The old value is put back at the end.
    const QString home = platform::testing::makeTempFolder(QStringLiteral("home"));
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", home.toUtf8());
    platform::printer::systemPrinter().setOutputPdf(QString());
    ASSERT_NE(openPrint(), nullptr);
    save(QDate(2004, 12, 20), QStringLiteral("どこへ行ったかのページ"));
    setPeriod(QDate(2004, 12, 20), QDate(2004, 12, 20));
    // The path is what follows the fixed first line of the message. The first match is returned,
    // or an empty text when no print was reported.
    auto printedFile = [this]() -> QString {
        const QString prefix = QStringLiteral("PDFファイルに印刷しました。\n");
        for (const QString& m : shownMessages)
            if (m.startsWith(prefix)) return m.mid(prefix.size());
        return QString();
    };

    shownMessages.clear();
    click("cmdPR_0");
    const QString first = printedFile();
    ASSERT_FALSE(first.isEmpty()) << shownMessages.join(u'|').toStdString();
    EXPECT_TRUE(first.startsWith(home + QStringLiteral("Documents/"))) << first.toStdString();
    EXPECT_TRUE(first.endsWith(QStringLiteral(".pdf")));
    ASSERT_TRUE(QFile::exists(first));
    EXPECT_NE(pdftext::read(first).find(QStringLiteral("どこへ行ったかのページ")), nullptr);

    // The dialog reappears after a print; its printer set-up offers the next file.
    if (!dialog) openPrint();
    ASSERT_NE(dialog, nullptr);
    setPeriod(QDate(2004, 12, 20), QDate(2004, 12, 20));
    const QString chosen = platform::testing::artifactFolder() + QStringLiteral("diary-chosen.pdf");
    QFile::remove(chosen);
    QString offered;
    // Stands in for the printer dialog: it notes the file offered, types another one and returns
    // true as if accepted.
    platform::printer::setPrintDialogRunner([&](QPrinter& printer, QWidget*) {
        offered =
            printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
        printer.setOutputFileName(chosen);
        return true;
    });
    click("cmdPR_1");
    // Taken out straight away, because the function refers to local variables of this test.
    platform::printer::setPrintDialogRunner(nullptr);
    EXPECT_TRUE(offered.startsWith(home + QStringLiteral("Documents/"))) << offered.toStdString();
    EXPECT_TRUE(offered.endsWith(QStringLiteral(".pdf")));
    // printedFile returns the first match, so the message of the earlier print has to go before
    // the second one is read.
    shownMessages.clear();
    click("cmdPR_0");
    EXPECT_EQ(printedFile(), chosen);
    ASSERT_TRUE(QFile::exists(chosen));
    EXPECT_NE(pdftext::read(chosen).find(QStringLiteral("どこへ行ったかのページ")), nullptr);

    platform::printer::systemPrinter().setOutputPdf(QString());
    qputenv("HOME", savedHome);
}

}  // namespace
}  // namespace dailylog
