/*
 * Drives the calendar window through its own widgets and checks the sticker palette, the scroll
 * position kept between openings, and the windows that open from its tools and its grid. Controls
 * are found by object name. Files the window asks the desktop to open are caught by a handler for
 * the "file" scheme, and windows it creates by name are replaced through standIn; TearDown undoes
 * both. Layout and file changes reach the window through the event loop, so several tests wait for
 * a condition before they read a value.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <memory>

#include "common/print/basPrint3.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog {
namespace {

// Stands in for the desktop's opener: it keeps the addresses it was asked to open.
class OpenedFiles : public QObject
{
    Q_OBJECT

public:
    // Kept in order of arrival, so a test can check both the count and the address.
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

// Owns the receiver of the "file" scheme. Qt keeps that handler for the whole process, so it has
// to be unset while m_opened still lives.
class CalPaletteTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        // Green is the colour expected from a picture that no test has rewritten.
        calendarPictures(Qt::green);
        // Qt calls the receiver's method by name, so "open" must stay a slot that takes one QUrl.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_opened, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // The stand-ins give way to what the program registers, or to nothing as before.
        for (const QString& name : m_standIns) common::WindowRegistry::Register(name, {});
        // Comes after the loop above, which would otherwise wipe the registrations made here.
        if (m_hadProgramWindows) SubRegisterProgramWindows();
        NikkaTest::TearDown();
    }
    static void picture(const QString& path, QColor colour)
    {
        QImage img(19, 19, QImage::Format_RGB32);
        img.fill(colour);
        // ASSERT returns from this helper only. The calling test goes on, and its next check then
        // fails.
        ASSERT_TRUE(img.save(path, "BMP"));
    }
    // Tests that need a scroll bar make the window shorter afterwards; 600 pixels is only the
    // starting height.
    static std::unique_ptr<frmCalender> open()
    {
        auto w = std::make_unique<frmCalender>();
        w->resize(900, 600);
        w->show();
        return w;
    }
    // Reads the label's pixmap, not a grab of the widget, so the red selection frame can't get
    // into the sample.
    static QColor shown(QLabel* image) { return image->pixmap().toImage().pixelColor(5, 5); }

    void standIn(const QString& name, common::WindowRegistry::Factory factory)
    {
        if (common::WindowRegistry::IsRegistered(name)) m_hadProgramWindows = true;
        m_standIns << name;
        common::WindowRegistry::Register(name, std::move(factory));
    }

    OpenedFiles m_opened;
    QStringList m_standIns;
    // One flag serves every name, because the program's windows are registered again all together.
    bool m_hadProgramWindows = false;
};

TEST_F(CalPaletteTest, APressSelectsAPictureThatEditOpensAndTheSavedFileShowsAgain)
{
    auto w = open();
    QStringList captions;
    for (int i = 0; i < 3; ++i)
        captions << w->findChild<QPushButton*>(QStringLiteral("cmdSealEdit_%1").arg(i))->text();
    // The index in cmdSealEdit_n follows this order: 0 edits, 1 adds and 2 deletes.
    EXPECT_EQ(captions, (QStringList{"編集", "追加", "削除"}));

    auto* second = w->findChild<QLabel*>("imgSeal_1");
    ASSERT_NE(second, nullptr);
    QTest::mousePress(second, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(second, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(second->frameStyle(), QFrame::Box | QFrame::Plain);
    EXPECT_EQ(w->findChild<QLabel*>("imgSeal_0")->frameStyle(), QFrame::NoFrame);
    // The frame is drawn in red; the picture left keeps no trace of it.
    EXPECT_EQ(second->grab().toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_NE(w->findChild<QLabel*>("imgSeal_0")->grab().toImage().pixelColor(0, 0),
              QColor(Qt::red));

    w->findChild<QPushButton*>("cmdSealEdit_0")->click();
    const QString file = second->property("sealPath").toString();
    ASSERT_EQ(m_opened.urls.size(), 1);
    // Both paths are cleaned first, so a doubled or trailing separator does not count as a
    // difference.
    EXPECT_EQ(QDir::cleanPath(m_opened.urls[0].toLocalFile()), QDir::cleanPath(file));

    // The editor writes the picture: the palette shows the new one.
    EXPECT_EQ(shown(second), QColor(Qt::green));
    picture(file, Qt::blue);
    // The window learns of the changed file through the event loop, so the new colour can't be
    // read straight after the write.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown(second) == QColor(Qt::blue); }, 5000));
    EXPECT_EQ(shown(w->findChild<QLabel*>("imgSeal_0")), QColor(Qt::green));

    // A picture whose file went away is not handed to the editor.
    auto* third = w->findChild<QLabel*>("imgSeal_2");
    QTest::mousePress(third, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(third, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(QFile::remove(third->property("sealPath").toString()));
    w->findChild<QPushButton*>("cmdSealEdit_0")->click();
    // Still the one address from the first click.
    EXPECT_EQ(m_opened.urls.size(), 1);
    w->close();
}

TEST_F(CalPaletteTest, ThePalettesScrollAndTheWindowsPlaceAreKeptWhenTheViewCloses)
{
    {
        auto w = open();
        // At 320 pixels the palette is longer than its view. Rows can be scrolled only once the
        // bar has a range, hence the wait before SubSealScrollRows.
        w->resize(900, 320);
        auto* palette = w->findChild<QScrollArea*>("scrSeal");
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return palette->verticalScrollBar()->maximum() > 0; }, 5000));
        w->SubSealScrollRows(2);
        ASSERT_EQ(w->FncSealScrollRows(), 2);
        w->close();
    }
    EXPECT_EQ(basIniIO::FncGetCalScroll(), 2);
    // The default of -1 stands for a missing key, so another value shows that closing wrote the
    // width.
    EXPECT_NE(common::basApi::FncGetIniInt(QStringLiteral("Calender"), QStringLiteral("Width"), -1,
                                           basIniIO::FncIniPath(1)),
              -1);

    // Built by hand because open() would show it 600 pixels high first. The stored row must be
    // applied to a window that is short from the start.
    auto again = std::make_unique<frmCalender>();
    again->resize(900, 320);
    again->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return again->FncSealScrollRows() == 2; }, 5000));
    again->close();
}

TEST_F(CalPaletteTest, TheWeatherColumnStandsBesideTheStickersAndAStoredScrollPastTheEndIsNotUsed)
{
    // Carried out of the block below, as the stored values tried later depend on it.
    int16_t most = 0;
    {
        auto w = open();
        w->resize(900, 320);
        auto* palette = w->findChild<QScrollArea*>("scrSeal");
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return palette->verticalScrollBar()->maximum() > 0; }, 5000));
        auto at = [&](const char* name, int i) {
            return w->findChild<QLabel*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i))
                ->geometry();
        };
        // Weather i stands on the row of sticker 4i, right of the fourth sticker column.
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            // Weather 5, for example, is level with sticker 20, the first of the row 20 to 23.
            EXPECT_EQ(at("imgTenki", i).top(), at("imgSeal", 4 * i).top());
            EXPECT_GT(at("imgTenki", i).left(), at("imgSeal", 3).right());
            EXPECT_EQ(at("imgTenki", i).left(), at("imgTenki", 0).left());
        }
        // 36 stickers make nine rows, longer than the six weather pictures.
        EXPECT_EQ(at("imgSeal", 35).top(), at("imgSeal", 32).top());
        // Counted from 0, sticker 35 is in row 35 / 4 = 8 and weather 5 in row 5.
        EXPECT_GT(at("imgSeal", 35).top(), at("imgTenki", 5).top());
        most = w->FncSealScrollMax();
        ASSERT_GT(most, 0);
        w->close();
    }
    struct Case
    {
        int16_t stored;
        int16_t opens;
    };
    // If most were 3, a stored 4 would open at 0, 3 at 3 and 1 at 1. A value past the end goes
    // back to the top and is not cut down to the last row.
    for (const Case c : {Case{int16_t(most + 1), 0}, Case{most, most}, Case{1, 1}}) {
        SCOPED_TRACE(c.stored);
        basIniIO::SubSaveCalScroll(c.stored);
        auto w = std::make_unique<frmCalender>();
        w->resize(900, 320);
        w->show();
        auto* palette = w->findChild<QScrollArea*>("scrSeal");
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return palette->verticalScrollBar()->maximum() > 0; }, 5000));
        // A result of 0 looks the same as a scroll not yet applied, so pending events get time to
        // run before the check.
        QTest::qWait(50);
        EXPECT_EQ(w->FncSealScrollRows(), c.opens);
        w->close();
    }
}

TEST_F(CalPaletteTest, TheNoticesStartAtTheCurrentDayOfTheMonthShown)
{
    // Turns null if the window is destroyed, so the check below covers both that it was made and
    // that it still exists.
    QPointer<QWidget> notices;
    standIn(QStringLiteral("frmAddTopics"), [&notices](QWidget*) {
        notices = new QWidget;
        return notices.data();
    });
    auto w = open();
    w->findChild<QPushButton*>("cmdChgDate_3")->click();  // a month on: the current day is the 1st
    w->findChild<QPushButton*>("cmdToday")->click();      // back to today's day
    w->findChild<QToolButton*>("imgToolIcon_3")->click();
    ASSERT_FALSE(notices.isNull());
    // The day is passed as a count from 30 December 1899: 2 January 1900 would be 3.
    EXPECT_EQ(notices->property("SyokiDate").toLongLong(),
              QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    delete notices.data();
    w->close();
}

TEST_F(CalPaletteTest, ThePrintWindowOpensOnlyWhenThePrinterCheckPasses)
{
    bool opened = false;
    standIn(QStringLiteral("frmPrintCalender"), [&opened](QWidget*) {
        opened = true;
        auto* w = new QWidget;
        // Also serves as the mark by which the loop at the end finds this window; closing it then
        // destroys it.
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
    auto w = open();
    w->findChild<QToolButton*>("imgToolIcon_1")->click();
    // Holds with or without a printer: either the window opens and no message appears, or a
    // message appears and no window.
    EXPECT_EQ(opened, common::basPrint3::FncPrinterCheck(true));
    EXPECT_EQ(shownMessages.isEmpty(), opened);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != w.get() && top->testAttribute(Qt::WA_DeleteOnClose)) top->close();
    w->close();
}

TEST_F(CalPaletteTest, AStickerDroppedBackOnItsOwnCellOpensTheDaysMemo)
{
    int opened = 0;
    standIn(QStringLiteral("frmCalMemo"), [&opened](QWidget*) {
        ++opened;
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w;
    });
    auto w = open();
    // Written while the window is already open, so SubShowMonth has to follow to load it. Code 2
    // with sticker 3 then reads back as mDaySeal(12, 2) == 3.
    exec(dataFolder() + "Calender.mdb", "INSERT INTO カレンダー VALUES (20240612, 2, 3, 1, '')");
    w->SubShowMonth(2024, 6);
    ASSERT_EQ(w->mDaySeal(12, 2), 3);
    int row = 0, col = 0;
    w->SubDayGrid(12, row, col);
    // A day covers three grid rows and five columns, and cells count from 1. Row 6 and column 15
    // would give 6 / 3 * 7 + 15 / 5 + 1 = 18.
    const int index = row / 3 * 7 + col / 5 + 1;
    auto* grid = w->findChild<platform::flexgrid::FlexGrid*>("grdCal");
    // Sends the enter event before the drop, as a real drag would, two pixels inside the cell. The
    // events do not own the mime data, so it is deleted only after both are handled.
    auto drop = [&](QMimeData* mime, int r, int c) {
        const QPoint at(grid->columnViewportPosition(c) + 2, grid->rowViewportPosition(r) + 2);
        QDragEnterEvent enter(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &enter);
        QDropEvent e(at, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
        delete mime;
    };
    // Dragged from the day's left sticker and let go where it started: the day's memo opens.
    drop(frmCalender::FncDragMime(2, 3, index, 0, 1, row + 1, col), row + 1, col);
    EXPECT_EQ(opened, 1);
    // The same sticker from the palette changes nothing and opens nothing.
    drop(frmCalender::FncDragMime(2, 3, -1, -1, -1), row + 1, col);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(w->mDaySeal(12, 2), 3);
    // Skips w, which its unique_ptr owns.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != w.get() && top->testAttribute(Qt::WA_DeleteOnClose)) top->close();
    w->close();
}

}  // namespace
}  // namespace dailylog

#include "CalPaletteTest.moc"
