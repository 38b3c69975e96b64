/*
 * Drives the diary window, its month calendar and its dialogs through their real widgets, found by
 * object name, and checks the screen, the recorded messages and the stored rows. A click that
 * opens a modal dialog returns only when the dialog is closed, so a test first schedules a timer
 * that waits for the dialog and answers it, and clicks afterwards. The DiaryWindow fixture brings
 * a family of two and holds the open window; DiarySelect reuses its helpers but starts without a
 * family. The calendar tests draw the widget alone and judge it by the pixels of the grabbed
 * image.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>

#include "common/cards/frmPhoto.h"
#include "common/db/PasswordHash.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basNikkaNikki.h"
#include "dailylog/diary/NikkiDialogs.h"
#include "dailylog/diary/frmNikki.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/jet/Jet.h"
#include "platform/testing/TestSupport.h"

using namespace dailylog;

namespace {

class DiaryWindow : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
        setFamily({{1, QStringLiteral("太郎")}, {2, QStringLiteral("花子")}});
        // The list is made after the family, which gives the two members entries 0 and 1 and the
        // entry for a new diary index 2; tests choose by these positions. It also has to come
        // before the UPDATE below, which changes the second diary's row and cannot create it.
        basNikkaNikki::SubMakeNikkiList(1);
        // 花子's diary carries a password from older data, kept as typed.
        exec(dataFolder() + "SetNikki.mdb",
             "UPDATE 日記設定 SET NikkiPassWord='ab12', NikkiPassWordFlg=1 WHERE NikkiSeqCd=2");
        basMDBIoOrb::FncDBClose(204);
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down. Where a test opened none, or has
        // deleted it already, the pointer is null and the delete does nothing.
        delete win;
        NikkaTest::TearDown();
    }
    // Creates the window by its registered name, so SubRegisterProgramWindows must have run in
    // SetUp. A second call overwrites the pointer to the first window, which is why a test that
    // reopens the diary deletes the old one first.
    diary::frmNikki* open()
    {
        win = qobject_cast<diary::frmNikki*>(common::WindowRegistry::Create("frmNikki"));
        EXPECT_NE(win, nullptr);
        win->show();
        return win;
    }
    template <class T = QWidget>
    T* find(const char* name) const
    {
        // Matches the name and the class together, so a widget of another type counts as missing.
        // EXPECT is used because ASSERT cannot return from a function with a result; the failure
        // is recorded and the caller still receives the null.
        T* w = win->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Japanese text arrives as the input method commits it.
    static void type(QWidget* w, const QString& text)
    {
        w->setFocus();
        // The event is handled before sendEvent returns, so the text can be checked at once. A
        // commit string goes in at the cursor and replaces a selection, which the save test relies
        // on after selectAll().
        QInputMethodEvent ev;
        ev.setCommitString(text);
        QApplication::sendEvent(w, &ev);
    }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    // Joins the year, month and day labels, for example "2004年", "5月" and "3日" to "2004年5月3日". The
    // weekday in lblDate3 is left out.
    QString shownDate() const
    {
        QString out;
        for (int i = 0; i < 3; ++i)
            out += win->findChild<QLabel*>(QStringLiteral("lblDate%1").arg(i))->text();
        return out;
    }
    static QWidget* shown(const QString& name)
    {
        // Visibility is tested as well as the name, because a closed window can stay among the
        // top-level widgets until it is deleted, and a second window of the same name must not be
        // mistaken for it.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name && w->isVisible()) return w;
        return nullptr;
    }
    // Runs `act` on the window of that name once it is shown (a busy machine can show a modal
    // window later than the first poll).
    static void whenShown(const QString& name, const std::function<void(QWidget*)>& act)
    {
        // The timer fires inside the event loop of the modal dialog, while the click that opened
        // it is still waiting. The name and the function are captured by value, since the caller's
        // arguments may be gone by then. What the function itself captures by reference must
        // outlive the dialog; the tests keep to this by declaring those variables before the
        // click.
        QTimer::singleShot(10, [name, act] {
            if (QWidget* w = shown(name))
                act(w);
            else
                whenShown(name, act);
        });
    }
    // Answers the password window with the texts in turn.
    static void answerPassword(const QStringList& typed)
    {
        // The list must hold at least one text, as first() is taken without a check. With "zz99"
        // and "ab12" the first round enters "zz99" and schedules a second with "ab12" alone, which
        // schedules no more. The next round is set up only after the click, so it answers the
        // window as the earlier text left it.
        QTimer::singleShot(10, [typed] {
            QWidget* dlg = shown("frmPassword");
            if (!dlg) {
                answerPassword(typed);
                return;
            }
            dlg->findChild<QLineEdit*>("txtPass_0")->setText(typed.first());
            dlg->findChild<QPushButton*>("cmdEdit_0")->click();
            if (typed.size() > 1) answerPassword(typed.mid(1));
        });
    }
    QString picture(const char* name, Qt::GlobalColor color)
    {
        // A real image file is written, because the dialogs load the picture from its path and
        // some tests check that a pixmap came of it.
        const QString file = platform::testing::makeTempFolder() + name;
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(color);
        img.save(file);
        return file;
    }
    // A QPointer turns null when the window is deleted, so a test may delete it itself without
    // TearDown deleting it again.
    QPointer<diary::frmNikki> win;
};

}  // namespace

TEST_F(DiaryWindow, ANewUserWritesAPageWithPicturesBehindAPasswordAndFindsItAgain)
{
    open();
    auto* combo = find<QComboBox>("cboNikki");
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), QStringLiteral("<<新しい日記を作成>>"));
    // A fixed day makes the outcome independent of today's date: the page, the marked day 3 and
    // the reopened page all belong to 3 May 2004.
    ASSERT_TRUE(win->setDrawDate(diary::FncDayNumber(QDate(2004, 5, 3))));

    // 花子's diary: a wrong password first, then the right one.
    answerPassword({"zz99", "ab12"});
    combo->setCurrentIndex(1);
    // setCurrentIndex() does not send activated(), which Qt keeps for a choice by the user, so the
    // signal is sent by hand. The password window comes up inside this call, and the answers
    // scheduled above have been used when it returns.
    emit combo->activated(1);
    EXPECT_TRUE(shownMessages.contains(
        QStringLiteral("パスワードが一致しません。入力しなおしてください。")));
    EXPECT_EQ(win->windowTitle(), QStringLiteral("日記 - 花子"));
    // SetUp stored this password as plain text. Entering it correctly must have replaced it with
    // its hash, so a password from older data does not stay readable after its first use.
    const QString stored = scalar(dataFolder() + "SetNikki.mdb",
                                  "SELECT NikkiPassWord FROM 日記設定 WHERE NikkiSeqCd=2")
                               .toString();
    EXPECT_TRUE(common::PasswordHash::FncIsHashed(stored));

    auto* text = find<QPlainTextEdit>("txtNikki");
    text->setFocus();
    type(text, QStringLiteral("晴れ。公園へ行った。"));

    const QString red = picture("red.png", Qt::red);
    const QString blue = picture("blue.png", Qt::blue);
    whenShown("frmNikkiPhoto", [&](QWidget* w) {
        auto* dlg = qobject_cast<diary::frmNikkiPhoto*>(w);
        ASSERT_NE(dlg, nullptr);
        // SubSetSlot counts the slots from 1 while photos() is a list from 0: slots 2 and 4 are
        // found at indexes 1 and 3 below. currentPhotoSlot() also counts from 1, so 2 is the first
        // slot with a picture, the empty slot 1 being passed over.
        dlg->SubSetSlot(2, red);
        dlg->SubSetSlot(4, blue);
        QTest::mouseClick(dlg->findChild<QPushButton*>("cmdClose"), Qt::LeftButton);
    });
    click("cmdPhoto");
    EXPECT_EQ(win->currentPhotoSlot(), 2);
    EXPECT_TRUE(win->findChild<QTimer*>("timPhoto")->isActive());

    // cmdDay1 goes a day forward and cmdDay0 a day back. Leaving the page is what saves it, and
    // coming back must bring the text and the pictures, each in its own slot. The page between
    // them has no pictures, so the picture timer has to stop there.
    click("cmdDay1");
    EXPECT_EQ(shownDate(), QStringLiteral("2004年5月4日"));
    EXPECT_EQ(text->toPlainText(), QString());
    EXPECT_FALSE(win->findChild<QTimer*>("timPhoto")->isActive());
    click("cmdDay0");
    EXPECT_EQ(text->toPlainText(), QStringLiteral("晴れ。公園へ行った。"));
    EXPECT_EQ(win->book().photos(), (QList<QString>{QString(), red, QString(), blue, QString()}));
    // The calendar marks the written day.
    EXPECT_TRUE(win->book().markedDays().contains(3));

    win->close();
    // Deleted and not merely closed, so that the next open() builds a new window and what it shows
    // can only come from storage.
    delete win;
    // Reopened: the diary used last, its page of that day.
    open();
    EXPECT_EQ(find<QComboBox>("cboNikki")->currentIndex(), 1);
    ASSERT_TRUE(win->setDrawDate(diary::FncDayNumber(QDate(2004, 5, 3))));
    EXPECT_EQ(find<QPlainTextEdit>("txtNikki")->toPlainText(),
              QStringLiteral("晴れ。公園へ行った。"));
    EXPECT_EQ(win->book().photos()[3], blue);
}

TEST_F(DiaryWindow, ASaveFailingMidwayKeepsDatabaseAndScreenAndTheMoveDoesNotHappen)
{
    open();
    ASSERT_TRUE(win->setDrawDate(diary::FncDayNumber(QDate(2004, 12, 31))));
    auto* text = find<QPlainTextEdit>("txtNikki");
    type(text, QStringLiteral("古い文"));
    // A day back and forward again stores the old text, so the database holds a known state for
    // the failing save to be compared with.
    click("cmdDay0");
    click("cmdDay1");
    ASSERT_EQ(text->toPlainText(), QStringLiteral("古い文"));
    // The page needs a picture, so that the coming save has something to write to the table that
    // is dropped next.
    win->book().setPhotos({picture("p.png", Qt::green)});

    const QString file = dataFolder() + "Nikk1001/Nikki04.mdb";
    // The program's connection is closed while the table is dropped by a connection of the test,
    // and opened again afterwards for the save.
    basMDBIoOrb::FncDBClose(204);
    // Only the picture table goes; 日記 can still take the new text. The save therefore fails with
    // part of its work possible, and the old text found in 日記 afterwards shows that no half of it
    // was kept.
    exec(file, "DROP TABLE 日記画像");
    basMDBIoOrb::SubDBOpen(204);
    text->selectAll();
    type(text, QStringLiteral("新しい文"));
    // The step would lead to 1 January 2005, out of the year as well as the day. As the save
    // fails, the date and the new text have to stay on the screen and the page has to remain
    // marked as changed, or the next attempt would have nothing to save.
    click("cmdDay1");
    EXPECT_EQ(shownMessages.last(),
              QStringLiteral("日記を保存できませんでした。入力した内容は画面に残っています。"));
    EXPECT_EQ(shownDate(), QStringLiteral("2004年12月31日"));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("新しい文"));
    EXPECT_TRUE(win->book().changed());
    EXPECT_EQ(scalar(file, "SELECT Nikki FROM 日記 WHERE NikkiDate=20041231"),
              QStringLiteral("古い文"));
    // Closing asks for the same save and stays open.
    EXPECT_FALSE(win->close());
    EXPECT_TRUE(win->isVisible());
}

TEST_F(DiaryWindow, ACalendarClickMovesToTheDayAndACellOutsideTheMonthDoesNot)
{
    open();
    ASSERT_TRUE(win->setDrawDate(diary::FncDayNumber(QDate(2004, 5, 3))));
    auto* cal = win->findChild<diary::NikkiCalendar*>("picCalendar");
    ASSERT_NE(cal, nullptr);
    // 210 x 175 gives seven columns of 30 and seven rows of 25, the weekday row and six weeks, so
    // the cell centres do not depend on a window's layout.
    cal->resize(210, 175);
    QSignalSpy beeps(cal, &diary::NikkiCalendar::beeped);
    // May 2004 begins on a Saturday, the last column, so the first cell of the first week is
    // blank. A click there beeps and leaves the date alone.
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->cellRect(0, 0).center());
    EXPECT_EQ(shownDate(), QStringLiteral("2004年5月3日"));
    EXPECT_EQ(beeps.count(), 1);
    // Row 5, column 1 is the Monday after five full steps of a week: with the 1st at row 0, column
    // 6, the day is 5 * 7 + 1 - 5 = 31. The beep count must still be 1 after it.
    QTest::mouseClick(cal, Qt::LeftButton, {}, cal->cellRect(5, 1).center());
    EXPECT_EQ(shownDate(), QStringLiteral("2004年5月31日"));
    EXPECT_EQ(beeps.count(), 1);
}

TEST_F(DiaryWindow, TheMonthCalendarMarksTheShownDayAndTheDaysWithTextAndColoursTheWeekend)
{
    diary::NikkiCalendar cal;
    cal.resize(210, 175);
    // May 2004: the 1st and the 8th are Saturdays, the 9th a Sunday; pages on the 10th and 12th.
    cal.setMonth(QDate(2004, 5, 3), {10, 12});
    const QImage img = cal.grab().toImage();
    // Looks the day up in the calendar's own grid, so the test does not repeat the month
    // arithmetic. A day that is not in the month gives a null rectangle.
    auto cellOf = [&](int day) {
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 7; ++c)
                if (cal.grid()[size_t(r)][size_t(c)] == day) return cal.cellRect(r, c);
        return QRect();
    };
    // Beside the number, inside the mark.
    auto beside = [&](int day) {
        const QRect cell = cellOf(day);
        // Three tenths of the cell's width to the right of the centre, about 9 pixels in a cell of
        // 30. The centre itself may be covered by a digit and would not show the mark.
        return img.pixelColor(cell.center() + QPoint(int(cell.width() * 0.3), 0));
    };
    // Counts exact matches only. That is enough for white on a mark, where one fully covered pixel
    // proves the number, but too strict for thin coloured strokes on white, for which drawnIn
    // below is used.
    auto count = [&](int day, const QColor& colour) {
        const QRect cell = cellOf(day);
        int n = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (img.pixelColor(x, y) == colour) ++n;
        return n;
    };
    EXPECT_EQ(beside(3), diary::NikkiCalendar::FncShownMark());
    EXPECT_GT(count(3, QColor(Qt::white)), 0);  // the shown day's number, white on its mark
    EXPECT_EQ(beside(10), diary::NikkiCalendar::FncTextMark());
    EXPECT_EQ(beside(12), diary::NikkiCalendar::FncTextMark());
    EXPECT_EQ(beside(11), QColor(Qt::white));
    // A number's pixels: its colour over the white ground, at least half covered (the suite's
    // faces are smoothed, so a thin stroke may cover no pixel whole).
    auto drawnIn = [&](int day, const QColor& colour) {
        const QRect cell = cellOf(day);
        int n = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor px = img.pixelColor(x, y);
                const int channels[3][2] = {{px.red(), colour.red()},
                                            {px.green(), colour.green()},
                                            {px.blue(), colour.blue()}};
                double cover = -1;
                bool blend = true;
                // On white, a pixel covered by the share a has each channel at 255 - a * (255 -
                // colour), so each channel gives its own value of a. For a colour channel of 0 and
                // a pixel at 102, a is 153 / 255 = 0.6. The channels must agree within 0.15, or
                // the pixel is a tint of another colour.
                for (const auto& ch : channels) {
                    // Where the colour itself has 255, the channel is the same with and without
                    // ink and tells nothing about the cover; it would also divide by zero. It only
                    // has to stay near 255.
                    if (ch[1] == 255) {
                        blend = blend && ch[0] >= 250;
                        continue;
                    }
                    const double a = double(255 - ch[0]) / double(255 - ch[1]);
                    if (cover < 0) cover = a;
                    blend = blend && std::abs(a - cover) < 0.15;
                }
                // cover stays at -1 if no channel could tell, so searching for pure white counts
                // nothing.
                if (blend && cover >= 0.5) ++n;
            }
        return n;
    };
    EXPECT_GT(drawnIn(8, diary::NikkiCalendar::FncSaturday()), 0);
    // The Saturday colour must be the calendar's own and not plain blue; this fails if the number
    // is drawn in Qt::blue.
    EXPECT_EQ(drawnIn(8, QColor(Qt::blue)), 0);
    int reddish = 0;  // the Sunday's number
    const QRect sunday = cellOf(9);
    for (int y = sunday.top(); y <= sunday.bottom(); ++y)
        for (int x = sunday.left(); x <= sunday.right(); ++x) {
            const QColor px = img.pixelColor(x, y);
            if (px.red() > 200 && px.green() < 120 && px.blue() < 120) ++reddish;
        }
    EXPECT_GT(reddish, 0);
    // The point lies in the weekday row, close to the corner and away from its letters.
    EXPECT_EQ(img.pixelColor(2, 2), diary::NikkiCalendar::FncHeadBack());
}

TEST_F(DiaryWindow, TheMonthCalendarColoursTheDaysByTheSuitesDayKinds)
{
    diary::NikkiCalendar cal;
    cal.resize(210, 175);
    auto inkOf = [&](const QDate& shown, int day) {
        // No day is given a text mark here, and the shown day in the cases below is never the day
        // examined, because the shown day's number is white on a mark and would have no ink of its
        // own to name.
        cal.setMonth(shown, {});
        const QImage img = cal.grab().toImage();
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 7; ++c) {
                if (cal.grid()[size_t(r)][size_t(c)] != day) continue;
                const QRect cell = cal.cellRect(r, c);
                int red = 0, green = 0, black = 0;
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int x = cell.left(); x <= cell.right(); ++x) {
                        const QColor px = img.pixelColor(x, y);
                        // The limits are set so that the smoothed edge of a stroke counts for no
                        // ink: a half covered black pixel is about (127, 127, 127) and passes none
                        // of the three tests.
                        if (px.red() > 200 && px.green() < 120 && px.blue() < 120) ++red;
                        if (px.green() > 120 && px.red() < 80 && px.blue() < 80) ++green;
                        if (px.red() < 60 && px.green() < 60 && px.blue() < 60) ++black;
                    }
                // A colour is named only if it is the one ink in the cell. "mixed" therefore also
                // stands for a cell in which no ink was found, and "none" for a day missing from
                // the grid.
                if (red > 0 && green == 0 && black == 0) return QStringLiteral("red");
                if (green > 0 && red == 0 && black == 0) return QStringLiteral("green");
                if (black > 0 && red == 0 && green == 0) return QStringLiteral("black");
                return QStringLiteral("mixed");
            }
        return QStringLiteral("none");
    };
    // 30 and 31 December stand here as a pair, as do 3 and 6 May: all four are working weekdays by
    // the calendar week alone, so the red of two of them can only come from the kind of day.
    const struct
    {
        QDate shown;
        int day;
        const char* ink;
    } cases[] = {
        {QDate(2004, 12, 1), 31, "red"},    // a Friday of the New Year closing
        {QDate(2005, 1, 31), 3, "red"},     // a Monday of the New Year closing
        {QDate(2005, 1, 31), 10, "red"},    // Coming of Age Day, a Monday
        {QDate(2005, 1, 31), 8, "green"},   // a Saturday
        {QDate(2004, 5, 31), 1, "green"},   // a Saturday
        {QDate(2004, 5, 31), 3, "red"},     // Constitution Day, a Monday
        {QDate(2004, 5, 31), 2, "red"},     // a Sunday
        {QDate(2004, 5, 31), 6, "black"},   // a Thursday
        {QDate(2004, 12, 1), 30, "black"},  // a Thursday
    };
    for (const auto& k : cases)
        EXPECT_EQ(inkOf(k.shown, k.day), QString::fromLatin1(k.ink))
            << k.shown.toString(Qt::ISODate).toStdString() << " " << k.day;
}

TEST_F(DiaryWindow, WhiteOnePixelLinesPartTheDayCellsOfTheMonthCalendar)
{
    diary::NikkiCalendar cal;
    // Wide, low cells, so that the shown day's mark reaches the top and bottom of its cell.
    cal.resize(280, 112);
    cal.setMonth(QDate(2004, 5, 12), {});
    const QImage img = cal.grab().toImage();
    const int w = cal.width() / 7;
    const int h = cal.height() / 7;
    const QColor white(Qt::white);
    // Vertical lines between the columns and horizontal ones between the week rows, white all
    // along; none over the weekday row.
    for (int c = 1; c < 7; ++c) {
        // ASSERT ends the test at the first wrong pixel; with EXPECT one missing line would report
        // a failure for each of its pixels. The scan starts at y = h because the weekday row above
        // has no lines, which the check at h / 2 confirms.
        for (int y = h; y < 7 * h; ++y) ASSERT_EQ(img.pixelColor(c * w, y), white) << c << " " << y;
        EXPECT_EQ(img.pixelColor(c * w, h / 2), diary::NikkiCalendar::FncHeadBack()) << c;
    }
    // Row 1 is the border between the weekday row and the first week and is not examined, so the
    // count starts at 2.
    for (int r = 2; r < 7; ++r)
        for (int x = 0; x < 7 * w; ++x) ASSERT_EQ(img.pixelColor(x, r * h), white) << r << " " << x;
    // The 12th (third row, fourth column): the lines cut its mark at the cell's top and bottom,
    // one pixel wide, and the mark goes on right beside them.
    const QRect cell = cal.cellRect(2, 3);
    ASSERT_EQ(cal.grid()[2][3], 12);
    const int x = cell.center().x();
    EXPECT_EQ(img.pixelColor(x, cell.top()), white);
    EXPECT_EQ(img.pixelColor(x, cell.top() + 1), diary::NikkiCalendar::FncShownMark());
    // QRect::bottom() is the last row of pixels inside the rectangle, so one more is the line that
    // belongs to the cell below.
    EXPECT_EQ(img.pixelColor(x, cell.bottom() + 1), white);
    EXPECT_EQ(img.pixelColor(x, cell.bottom() - 1), diary::NikkiCalendar::FncShownMark());
}

TEST_F(DiaryWindow, TheDateRowReadsLeftToRightWithItsArrowsAroundEachPart)
{
    open();
    ASSERT_TRUE(win->setDrawDate(diary::FncDayNumber(QDate(2024, 5, 3))));
    // Lets pending layout work finish, since the places of the widgets are compared next.
    QCoreApplication::processEvents();
    // What a person reads from left to right along the row.
    const char* const order[] = {"cmdYear0", "lblDate0",  "cmdYear1", "cmdMonth0",
                                 "lblDate1", "cmdMonth1", "cmdDay0",  "lblDate2",
                                 "cmdDay1",  "lblDate3",  "cmdToday"};
    QStringList texts;
    // Starts below zero so that a first widget standing at x = 0 passes. Each one must then be
    // strictly further right than the one before; two at the same place fail.
    int lastX = -1;
    for (const char* name : order) {
        QWidget* w = find(name);
        ASSERT_NE(w, nullptr);
        // Positions are taken relative to the window and not to the parent, so they stay
        // comparable if the widgets sit in different containers.
        const int x = w->mapTo(win, QPoint(0, 0)).x();
        EXPECT_GT(x, lastX) << name;
        lastX = x;
        if (auto* b = qobject_cast<QPushButton*>(w)) texts << b->text();
        if (auto* l = qobject_cast<QLabel*>(w)) texts << l->text();
    }
    EXPECT_EQ(texts.join(QLatin1Char(' ')),
              QStringLiteral("＜ 2024年 ＞ ＜ 5月 ＞ ＜ 3日 ＞ 金 今日"));
    EXPECT_TRUE(find<QPushButton>("cmdToday")->font().bold());
    // The month steps from 5 to 6 and then the year from 2024 to 2023, the day staying at 3; each
    // arrow changes its own part only.
    click("cmdMonth1");
    EXPECT_EQ(shownDate(), QStringLiteral("2024年6月3日"));
    click("cmdYear0");
    EXPECT_EQ(shownDate(), QStringLiteral("2023年6月3日"));
}

TEST_F(DiaryWindow, EscapeInTheNewDiaryNameDialogKeepsTheOpenDiary)
{
    open();
    auto* combo = find<QComboBox>("cboNikki");
    ASSERT_EQ(combo->count(), 3);
    const QString title = win->windowTitle();
    // Shows that the dialog really came up. Without it, an unchanged title and count could also
    // mean that choosing the entry did nothing.
    bool seen = false;
    whenShown(QStringLiteral("frmNikkiName2"), [&](QWidget* dlg) {
        seen = true;
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_TRUE(seen);
    // The combo box was left on the entry for a new diary, so the window itself has to put it back
    // on the open diary after the cancel.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(win->windowTitle(), title);
}

TEST_F(DiaryWindow, ThePageTextTurnsTheInputMethodOnWhenItTakesTheFocus)
{
    open();
    auto* text = find<QPlainTextEdit>("txtNikki");
    // The opposite state is set first, so that the flag missing at the end must have been removed
    // by the focus change.
    text->setInputMethodHints(Qt::ImhPreferLatin);
    // The focus is moved elsewhere and the window made active, because setFocus() on a widget that
    // already has the focus, or in an inactive window, sends no focus event.
    find<QComboBox>("cboNikki")->setFocus();
    QApplication::setActiveWindow(win);
    text->setFocus();
    QCoreApplication::processEvents();
    EXPECT_FALSE(text->inputMethodHints().testFlag(Qt::ImhPreferLatin));
}

namespace {

// The selection dialog on its own, with the family each test gives.
class DiarySelect : public DiaryWindow
{
protected:
    // Calls the base fixture directly and passes over DiaryWindow::SetUp, so there is no family,
    // no diary list and no password yet. The inherited TearDown still fits, as the window pointer
    // is simply null in tests that open no diary window.
    void SetUp() override
    {
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
    }
    QString storedStartOption() const { return basIniIO::FncGetDiarySelectScreen(); }
};

TEST_F(DiarySelect, WithoutAnyDiaryTheStartUpBoxStaysOnAndSaysWhy)
{
    // Stores the opposite of the expected result, so the "1" read at the end must have been
    // written by the dialog.
    basIniIO::SubSaveDiarySelectScreen(QStringLiteral("0"));
    auto* dlg = new diary::frmNikkiSelect;
    // The dialog deletes itself once closed, which is why it is created with new and not touched
    // after the closing click.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
    auto* box = dlg->findChild<QCheckBox*>(QStringLiteral("chkKidou"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(dlg->findChild<QListWidget*>(QStringLiteral("grdNikki"))->count(), 0);
    EXPECT_FALSE(dlg->findChild<QPushButton*>(QStringLiteral("cmdEdit0"))->isEnabled());
    EXPECT_TRUE(box->isChecked());

    // The click is aimed at the mark on the left. A check box reacts only on its mark and text,
    // and its centre may lie beyond both.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(shownMessages,
              QStringList{QStringLiteral(
                  "日記を１つでも作成していないと、このチェックをはずすことができません")});
    // Leaving through this button stores the box, which is still on because the attempt to clear
    // it was refused.
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("cmdEdit3")), Qt::LeftButton);
    EXPECT_EQ(storedStartOption(), QStringLiteral("1"));
}

TEST_F(DiarySelect, WithDiariesTheBoxIsClearedAndStoredWhenTheDialogCloses)
{
    // The family is set without making the diary list by hand; one member is enough for the dialog
    // to let the box be cleared.
    setFamily({{1, QStringLiteral("太郎")}});
    auto* dlg = new diary::frmNikkiSelect;
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
    auto* box = dlg->findChild<QCheckBox*>(QStringLiteral("chkKidou"));
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(shownMessages.isEmpty());
    EXPECT_EQ(storedStartOption(), QStringLiteral("1"));  // nothing stored before the close
    dlg->close();
    EXPECT_EQ(storedStartOption(), QStringLiteral("0"));
}

TEST_F(DiarySelect, EscapeClosesAsTheCloseBoxDoes)
{
    setFamily({{1, QStringLiteral("太郎")}});
    // The flag starts from a known 0, so the 1 after show() and the 0 after Escape are both the
    // dialog's doing.
    common::basModalShow::SubSetModalFlg(0);
    auto* dlg = new diary::frmNikkiSelect;
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy unloads(dlg, &diary::frmNikkiSelect::ULoadForm);
    dlg->show();
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 1);
    auto* box = dlg->findChild<QCheckBox*>(QStringLiteral("chkKidou"));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
    ASSERT_FALSE(box->isChecked());
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_EQ(storedStartOption(), QStringLiteral("0"));
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
    // Exactly one signal: Escape has to do the whole work of closing, storing the box and clearing
    // the flag, but do it once.
    EXPECT_EQ(unloads.count(), 1);
}

TEST_F(DiarySelect, TheDialogKeepsItsDesignSizeAndPlacesWithEveryTextWhole)
{
    setFamily({{1, QStringLiteral("太郎")}, {2, QStringLiteral("花子")}});
    auto* dlg = new diary::frmNikkiSelect;
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    // The design's 4125 x 4350 twips, fixed, without minimise and maximise buttons.
    EXPECT_EQ(dlg->size(), QSize(275, 290));
    EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize());
    EXPECT_FALSE(dlg->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(dlg->font().family(), QStringLiteral("ＭＳ ゴシック"));
    struct Place
    {
        const char* name;
        QRect twips;
    };
    const Place places[] = {
        {"lblTitle", {150, 150, 2385, 255}},   {"grdNikki", {120, 480, 2355, 3345}},
        {"cmdEdit0", {2610, 480, 1410, 345}},  {"cmdEdit2", {2610, 990, 1410, 345}},
        {"cmdEdit3", {2610, 3510, 1410, 345}},
    };
    const QImage shot = dlg->grab().toImage();
    for (const Place& p : places) {
        auto* w = dlg->findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr) << p.name;
        const QRect& t = p.twips;
        EXPECT_EQ(w->geometry(), QRect(t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15))
            << p.name;
    }
    // 8 pixels are allowed for the button's frame beside the text.
    for (auto* b : dlg->findChildren<QPushButton*>())
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 8, b->width())
            << b->text().toStdString();
    auto* title = dlg->findChild<QLabel*>(QStringLiteral("lblTitle"));
    EXPECT_LE(title->fontMetrics().horizontalAdvance(title->text()), title->width());
    // The title's letters are on the screen, to its last one.
    int lastInk = -1;
    // The columns are walked from left to right, so lastInk ends at the rightmost dark one. It
    // must come within 8 pixels of the text's measured end, which a title cut off in drawing would
    // not reach although its label is wide enough.
    for (int x = title->x(); x < title->geometry().right(); ++x)
        for (int y = title->y(); y <= title->geometry().bottom(); ++y)
            if (qGray(shot.pixel(x, y)) < 100) lastInk = x;
    EXPECT_GT(lastInk, title->x() + title->fontMetrics().horizontalAdvance(title->text()) - 8);
    // The start-up box from its design's place, as high as its mark and letters need, inside
    // the window, its whole text beside the mark.
    auto* box = dlg->findChild<QCheckBox*>(QStringLiteral("chkKidou"));
    // The place and width follow the design, 8, 266 and 265 pixels, but the height is only
    // bounded: at least the size hint, and not past the last pixel row of the window.
    EXPECT_EQ(box->pos(), QPoint(120 / 15, 3990 / 15));
    EXPECT_EQ(box->width(), 3975 / 15);
    EXPECT_GE(box->height(), box->sizeHint().height());
    EXPECT_LE(box->geometry().bottom(), dlg->height() - 1);
    EXPECT_LE(box->sizeHint().width(), box->width());
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("cmdEdit3")), Qt::LeftButton);
}

TEST_F(DiarySelect, AddingAsksAboutTheFamilyFirstAndNoOpensTheOtherPersonsDialog)
{
    setFamily({{1, QStringLiteral("太郎")}});
    auto* dlg = new diary::frmNikkiSelect;
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->show();
    bool otherPersons = false;
    // Scheduled before the click, since the question and the dialog after it both run within that
    // click.
    whenShown(QStringLiteral("frmNikkiName1"), [&otherPersons](QWidget* w) {
        otherPersons = true;
        w->close();
    });
    // The fixture's answerer says OK, which is not Yes: the other persons' dialog comes up.
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("cmdEdit2")), Qt::LeftButton);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_EQ(shownMessages[0],
              QStringLiteral("「家族構成」に日記を記入するメンバーを追加しますか？\r\n"
                             "「家族構成」に名前の設定をおこなうと、登録した名前を他の画面でもご"
                             "利用いただくことができます。"));
    EXPECT_TRUE(otherPersons);
    dlg->close();
}

}  // namespace

namespace {

TEST_F(DiaryWindow, TheSettingsMenuAndTheStartUpWindowKeepTheirDesignSizeWithEveryTextWhole)
{
    open();
    struct Seen
    {
        QSize size;
        // These start at the failing values, so a window that was never looked at cannot pass.
        bool minMax = true;
        bool resizable = true;
        QStringList cut;
        QString font;
    };
    auto look = [](QWidget* w) {
        Seen s;
        s.size = w->size();
        s.minMax = w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
        s.resizable = w->minimumSize() != w->maximumSize();
        s.font = w->font().family();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            // The text's own width; a push button's size hint adds the style's least width.
            if (b->fontMetrics().horizontalAdvance(b->text()) + 8 > b->width() ||
                !w->rect().contains(b->geometry()))
                s.cut << b->text();
        return s;
    };
    Seen menu, kidou;
    whenShown(QStringLiteral("frmNikkiSet"), [&](QWidget* m) {
        menu = look(m);
        // Scheduled from within the menu's own turn and before its button is clicked. That click
        // returns when the inner window is closed, and only then does btn_2 close the menu and let
        // trigger() return.
        whenShown(QStringLiteral("frmNikkiSetKidou"), [&](QWidget* k) {
            kidou = look(k);
            k->close();
        });
        m->findChild<QPushButton*>(QStringLiteral("btn_3"))->click();
        m->findChild<QPushButton*>(QStringLiteral("btn_2"))->click();
    });
    win->findChild<QAction*>(QStringLiteral("mnuToolItem_0"))->trigger();
    // The designs' 1875 x 2835 and 4800 x 1740 twips.
    EXPECT_EQ(menu.size, QSize(125, 189));
    EXPECT_EQ(kidou.size, QSize(320, 116));
    for (const Seen& s : {menu, kidou}) {
        EXPECT_FALSE(s.minMax);
        EXPECT_FALSE(s.resizable);
        EXPECT_TRUE(s.cut.isEmpty()) << s.cut.join(u',').toStdString();
    }
    EXPECT_EQ(kidou.font, QStringLiteral("ＭＳ ゴシック"));
}

TEST_F(DiaryWindow, TheSettingsMenuStaysOpenBehindTheStartUpWindowWhichStoresOnlyOnOk)
{
    open();
    QString menuTitle, kidouTitle;
    bool menuBehind = false;
    // Filled after each of the two visits. The order matters: the first entry must still be "1"
    // although the box was cleared, the second "0" because btn_99 was pressed.
    QStringList storedAfter;
    whenShown(QStringLiteral("frmNikkiSet"), [&](QWidget* menu) {
        menuTitle = menu->windowTitle();
        auto* choose = menu->findChild<QPushButton*>(QStringLiteral("btn_3"));
        EXPECT_EQ(choose->text(), QStringLiteral("日記選択"));
        // Cleared, then closed by its close box: nothing stored.
        whenShown(QStringLiteral("frmNikkiSetKidou"), [&](QWidget* kidou) {
            kidouTitle = kidou->windowTitle();
            // Read while the inner window is open; afterwards it would not tell whether the menu
            // had been hidden in the meantime.
            menuBehind = shown(QStringLiteral("frmNikkiSet")) != nullptr;
            kidou->findChild<QCheckBox*>(QStringLiteral("ChkKidou"))->setChecked(false);
            kidou->close();
        });
        choose->click();
        storedAfter << basIniIO::FncGetDiarySelectScreen();
        // Cleared, then "OK": stored as "0".
        whenShown(QStringLiteral("frmNikkiSetKidou"), [](QWidget* kidou) {
            kidou->findChild<QCheckBox*>(QStringLiteral("ChkKidou"))->setChecked(false);
            kidou->findChild<QPushButton*>(QStringLiteral("btn_99"))->click();
        });
        choose->click();
        storedAfter << basIniIO::FncGetDiarySelectScreen();
        menu->findChild<QPushButton*>(QStringLiteral("btn_2"))->click();
    });
    win->findChild<QAction*>(QStringLiteral("mnuToolItem_0"))->trigger();
    EXPECT_EQ(menuTitle, QStringLiteral("日記設定"));
    EXPECT_EQ(kidouTitle, QStringLiteral("日記起動時の設定"));
    EXPECT_TRUE(menuBehind);
    EXPECT_EQ(storedAfter, (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
    EXPECT_EQ(shown(QStringLiteral("frmNikkiSet")), nullptr);
}

}  // namespace

namespace {

TEST_F(DiarySelect, OtherPersonsDiariesAreAddedAndRenamedThroughTheNameDialog)
{
    setFamily({{1, QStringLiteral("太郎")}});
    diary::frmNikkiName1 list;
    list.show();
    auto* rows = list.findChild<QListWidget*>(QStringLiteral("lstNikki"));
    auto* rename = list.findChild<QPushButton*>(QStringLiteral("cmdEdit1"));
    EXPECT_EQ(list.windowTitle(), QStringLiteral("家族以外の日記"));
    EXPECT_EQ(rows->count(), 0);
    EXPECT_FALSE(rename->isEnabled());
    EXPECT_FALSE(list.findChild<QPushButton*>(QStringLiteral("cmdEdit2"))->isEnabled());

    // Each step: the caption and name the dialog comes up with, what is typed, then OK (with
    // a refused name the dialog stays and is cancelled).
    struct Step
    {
        const char* button;
        QString caption, shownName, typed, message;
    };
    // The steps build on each other. The refused name belongs to a family member, not to this
    // list, so the check for duplicates has to reach across both kinds of diary. The third step
    // adds the row that the fourth renames.
    const QList<Step> steps = {
        {"cmdEdit0", QStringLiteral("日記追加"), QString(), QString(),
         QStringLiteral("日記名を入力してください。")},
        {"cmdEdit0", QStringLiteral("日記追加"), QString(), QStringLiteral("太郎"),
         QStringLiteral("同じ名前の日記が既に登録されています。別の名前にしてください。")},
        {"cmdEdit0", QStringLiteral("日記追加"), QString(), QStringLiteral("山田"), QString()},
        {"cmdEdit1", QStringLiteral("名前変更"), QStringLiteral("山田"), QStringLiteral("田中"),
         QString()},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.typed.toStdString());
        shownMessages.clear();
        QString caption, shownName, label;
        bool stayed = false;
        whenShown(QStringLiteral("frmNikkiName2"), [&](QWidget* dlg) {
            caption = dlg->windowTitle();
            label = dlg->findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
            auto* box = dlg->findChild<QLineEdit*>(QStringLiteral("txtNikkiNm"));
            shownName = box->text();
            box->setText(step.typed);
            dlg->findChild<QPushButton*>(QStringLiteral("cmdEdit0"))->click();
            // An accepted name closes the dialog during the click, while a refused one leaves it
            // visible. It must then be cancelled here, or the click that opened it would not
            // return.
            stayed = dlg->isVisible();
            if (stayed) dlg->findChild<QPushButton*>(QStringLiteral("cmdEdit1"))->click();
        });
        // Renaming works on the chosen row, and the button was disabled while the list was empty.
        if (QString::fromLatin1(step.button) == QStringLiteral("cmdEdit1")) rows->setCurrentRow(0);
        list.findChild<QPushButton*>(QString::fromLatin1(step.button))->click();
        EXPECT_EQ(caption, step.caption);
        EXPECT_EQ(label, QStringLiteral("日記の名前は何にしますか？(全角１０文字まで)"));
        EXPECT_EQ(shownName, step.shownName);
        EXPECT_EQ(stayed, !step.message.isEmpty());
        EXPECT_EQ(shownMessages,
                  step.message.isEmpty() ? QStringList() : QStringList{step.message});
    }
    // Still one row after the rename: the name was changed in place, in the database too, and no
    // second diary was added.
    ASSERT_EQ(rows->count(), 1);
    EXPECT_EQ(rows->item(0)->text(), QStringLiteral("田中"));
    EXPECT_TRUE(list.listChanged());
    EXPECT_EQ(scalar(dataFolder() + "SetNikki.mdb",
                     "SELECT NikkiNm FROM 日記設定 WHERE KazokuFlg=0 AND NikkiCd=1")
                  .toString(),
              QStringLiteral("田中"));
}

}  // namespace

namespace {

TEST_F(DiarySelect, TheNameDialogTakesNoMoreThanTenFullWidthCharacters)
{
    setFamily({{1, QStringLiteral("太郎")}});
    diary::frmNikkiName1 list;
    list.show();
    auto* rows = list.findChild<QListWidget*>(QStringLiteral("lstNikki"));
    struct Case
    {
        QString typed, kept;
    };
    // Ten full-width characters count as 20 half-width ones. In the last case "abc" takes 3 and
    // eight characters 16, which makes 19; a ninth would make 21, so it is dropped and one place
    // stays unused.
    const QList<Case> cases = {
        {QStringLiteral("あいうえおかきくけこさし"), QStringLiteral("あいうえおかきくけこ")},
        {QStringLiteral("abcdefghijklmnopqrstuvwxyz"), QStringLiteral("abcdefghijklmnopqrst")},
        {QStringLiteral("abcあいうえおかきくけこ"), QStringLiteral("abcあいうえおかきく")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QString inBox;
        whenShown(QStringLiteral("frmNikkiName2"), [&](QWidget* dlg) {
            auto* box = dlg->findChild<QLineEdit*>(QStringLiteral("txtNikkiNm"));
            box->setFocus();
            // Typed one character at a time, as the keyboard and the input method hand them in.
            for (const QChar ch : c.typed) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(box, &press);
            }
            inBox = box->text();
            // The dialog is accepted each time, so the cut name is also checked in the list and
            // three diaries are stored at the end.
            dlg->findChild<QPushButton*>(QStringLiteral("cmdEdit0"))->click();
        });
        list.findChild<QPushButton*>(QStringLiteral("cmdEdit0"))->click();
        EXPECT_EQ(inBox, c.kept);
        ASSERT_GT(rows->count(), 0);
        EXPECT_EQ(rows->item(rows->count() - 1)->text(), c.kept);
    }
    EXPECT_EQ(
        scalar(dataFolder() + "SetNikki.mdb", "SELECT COUNT(*) FROM 日記設定 WHERE KazokuFlg=0")
            .toInt(),
        3);
}

TEST_F(DiarySelect, TheFontDialogShowsTheStoredFaceOrSaysItIsMissingAndFallsBack)
{
    setFamily({{1, QStringLiteral("太郎")}});
    // The diary list must exist first, as the UPDATE in the loop needs the row with NikkiSeqCd 1.
    basNikkaNikki::SubMakeNikkiList(1);
    struct Case
    {
        QString storedFace;
        int storedSize;
        QStringList messages;
        QString shownSize;
    };
    // A stored size of 0 is shown as 12. A missing face is replaced but its size is kept, so 14
    // stays 14.
    const QList<Case> cases = {
        {QString(), 0, {}, QStringLiteral("12")},
        {QStringLiteral("NoSuchFaceHere"),
         14,
         {QStringLiteral("前回設定されたフォント「NoSuchFaceHere」が見つかりません。\r\n\r\n"
                         "「ＭＳ ゴシック」に変更します。")},
         QStringLiteral("14")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedFace.toStdString());
        exec(dataFolder() + "SetNikki.mdb",
             QStringLiteral("UPDATE 日記設定 SET FontNm='%1', FontSize=%2 WHERE NikkiSeqCd=1")
                 .arg(c.storedFace)
                 .arg(c.storedSize));
        // Closed so that the dialog reads the row from a newly opened database, after the change
        // made by the test.
        basMDBIoOrb::FncDBClose(204);
        shownMessages.clear();
        diary::frmNikkiSetFont dlg(1);
        dlg.show();
        EXPECT_EQ(shownMessages, c.messages);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("色･ﾌｫﾝﾄの設定"));
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblSample"))->text(),
                  QStringLiteral("A a Ａ ａ あ ア 亜 宇"));
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblFont0"))->text(),
                  QStringLiteral("ＭＳ ゴシック"));
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblFont1"))->text(), c.shownSize);
        // Accepting without touching anything still counts as a change and stores the face on
        // display, so the missing name is gone from the row afterwards.
        dlg.findChild<QPushButton*>(QStringLiteral("cmdEdit2"))->click();
        EXPECT_TRUE(dlg.changed());
        basMDBIoOrb::FncDBClose(204);
        EXPECT_EQ(
            scalar(dataFolder() + "SetNikki.mdb", "SELECT FontNm FROM 日記設定 WHERE NikkiSeqCd=1")
                .toString(),
            QStringLiteral("ＭＳ ゴシック"));
    }
}

}  // namespace

namespace {

TEST_F(DiarySelect, ThePictureDialogSelectsTheSlotItImportsIntoAndAClearedSlotIsAChange)
{
    const QString red = picture("red.png", Qt::red);
    const QString blue = picture("blue.png", Qt::blue);
    // The slots are given from index 0, so red is slot 2 and blue slot 5. The widget names differ
    // in this: lblNo0 is the label of slot 1, while ImgPhoto2 and cmdGazou2 belong to slot 2. The
    // selection starts at slot 1 even though that is empty.
    diary::frmNikkiPhoto dlg({QString(), red, QString(), QString(), blue});
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("日記の画像取り込み"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblNo0"))->text(), QStringLiteral("１．"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("lblNo4"))->text(), QStringLiteral("５．"));
    EXPECT_EQ(dlg.selectedSlot(), 1);
    EXPECT_FALSE(dlg.findChild<QLabel*>(QStringLiteral("ImgPhoto2"))->pixmap().isNull());
    EXPECT_TRUE(dlg.findChild<QLabel*>(QStringLiteral("ImgPhoto3"))->pixmap().isNull());

    // Each step: the slot's button, whether the picture window clears it, then what the
    // picture window started with and the slots afterwards.
    struct Step
    {
        int slot;
        bool clear;
        QString startPath;
        QList<QString> after;
        bool changed;
    };
    // Both steps work on the same dialog, so the second starts from the slots the first left.
    // Closing the picture window untouched is no change; clearing it is.
    const QList<Step> steps = {
        {2, false, red, {QString(), red, QString(), QString(), blue}, false},
        {5, true, blue, {QString(), red, QString(), QString(), QString()}, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.slot);
        int selectedWhileOpen = 0;
        QString startPath;
        whenShown(QStringLiteral("frmPhoto"), [&](QWidget* w) {
            auto* photo = qobject_cast<common::cards::frmPhoto*>(w);
            // Read while the picture window is open, to show that the slot is selected before the
            // import and not after it.
            selectedWhileOpen = dlg.selectedSlot();
            startPath = photo->currentPath();
            if (step.clear) photo->SubClear();
            photo->close();
        });
        dlg.findChild<QPushButton*>(QStringLiteral("cmdGazou%1").arg(step.slot))->click();
        EXPECT_EQ(selectedWhileOpen, step.slot);
        EXPECT_EQ(startPath, step.startPath);
        EXPECT_EQ(dlg.photos(), step.after);
        EXPECT_EQ(dlg.changed(), step.changed);
    }
    // A click on the picture's place selects the slot too, even though slot 3 is empty.
    QTest::mouseClick(dlg.findChild<QLabel*>(QStringLiteral("ImgPhoto3")), Qt::LeftButton);
    EXPECT_EQ(dlg.selectedSlot(), 3);
}

}  // namespace

namespace {

TEST_F(DiarySelect, TheFamilyMembersSealStandsBesideTheDiaryAndOtherPersonsHaveNone)
{
    // The seal is found in steps: IconCd 3 leads to the row of 家族シール with SealCd 3, whose SealNm
    // names the file in the FamBmp folder. Each of the three has to be there before the window
    // opens.
    KazokuMember taro;
    taro.KazokuCd = 1;
    taro.KazokuNm = QStringLiteral("太郎");
    taro.IconCd = 3;
    setFamily({taro});
    basNikkaNikki::SubMakeNikkiList(1);
    QString error;
    ASSERT_NE(basNikkaNikki::FncAddOtherNikki(QStringLiteral("山田"), &error), 0);
    const QString com = nikka().ComFolder();
    {
        platform::jet::Error err;
        auto db = platform::jet::Database::create(com + "Family.mdb", &err);
        ASSERT_TRUE(db) << err.text.toStdString();
        ASSERT_TRUE(db->execute("CREATE TABLE 家族シール (SealCd SHORT, SealNm TEXT(50))", &err));
        ASSERT_TRUE(db->execute("INSERT INTO 家族シール VALUES(3,'taro.png')", &err));
    }
    QDir().mkpath(com + "FamBmp");
    QImage seal(19, 19, QImage::Format_RGB32);
    seal.fill(Qt::green);
    ASSERT_TRUE(seal.save(com + "FamBmp/taro.png"));

    open();
    auto* combo = find<QComboBox>("cboNikki");
    auto* img = find<QLabel>("imgFamily");
    // The first diary is chosen again after the second, so the seal has to disappear for the other
    // person and come back for the family member.
    const QList<std::pair<int, bool>> cases = {{0, true}, {1, false}, {0, true}};
    for (const auto& c : cases) {
        combo->setCurrentIndex(c.first);
        emit combo->activated(c.first);
        EXPECT_EQ(win->windowTitle(), QStringLiteral("日記 - ") + combo->itemText(c.first));
        EXPECT_EQ(!img->pixmap().isNull(), c.second) << c.first;
    }
}

}  // namespace
