/*
 * Drives the anniversary and almanac-day dialogs as a user would: boxes and buttons are found by
 * object name, filled and pressed, and the outcome is read from the shown messages, the list grid,
 * the calendar and the tables 記念日マスタ and 記念日サブ in Kinen.mdb. In both tables CaHanteiFlg 1 marks
 * almanac days, entered in frmKinen2, and 2 marks anniversaries, entered in frmKinen3. Tests that
 * go through the list are written inside out, because a click that opens a modal dialog returns
 * when that dialog closes: the follow-up step is queued with whenModal before the click. The
 * remaining dialog tests show an entry window without a modal loop and check it in straight line.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/calendar/frmCalender.h"
#include "dailylog/calendar/frmKinen.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBKinen.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/ui/Twips.h"

namespace dailylog {
namespace {

using platform::flexgrid::FlexGrid;
using platform::testing::SuiteNumberBox;
using test::NikkaTest;

// Gives each test an open calendar on June 2024 and a database without anniversaries, plus helpers
// for reaching windows that run their own modal loop. Dates in June 2024 are therefore visible to
// cal->FncDayIsKinen without changing the month.
class KinenTest : public NikkaTest
{
protected:
    // The base fixture goes first because dataFolder() is read below. The program's windows are
    // registered next, since WindowRegistry::Create finds them by name.
    void SetUp() override
    {
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
        cal = qobject_cast<frmCalender*>(
            common::WindowRegistry::Create(QStringLiteral("frmCalender"), nullptr));
        cal->show();
        cal->SubShowMonth(2024, 6);
        kinen = dataFolder() + "Kinen.mdb";
        // Anniversaries go from both tables, so tests may count the rows with CaHanteiFlg 2 from
        // zero and expect a new one in the list's first data row. The almanac rows stay, and the
        // tests that need others remove them themselves.
        exec(kinen, "DELETE FROM 記念日マスタ WHERE CaHanteiFlg=2");
        exec(kinen, "DELETE FROM 記念日サブ WHERE CaHanteiFlg=2");
    }
    void TearDown() override
    {
        // Takes down in the reverse order of SetUp. The calendar was created without a parent, so
        // the fixture owns it and deletes it before the base fixture ends.
        cal->close();
        delete cal;
        NikkaTest::TearDown();
    }
    // Runs the step once the modal window of that name is up.
    static void whenModal(const QString& name, std::function<void(QWidget*)> step)
    {
        // Polls instead of waiting: the call returns at once, and the timer later fires inside
        // whatever event loop is running, including the loop of the modal dialog itself. This is
        // why it has to be called before the click that opens the window.
        auto* t = new QTimer;
        auto* clock = new QElapsedTimer;
        clock->start();
        // Everything is captured by value because whenModal has returned long before the timer
        // fires.
        QObject::connect(t, &QTimer::timeout, [t, clock, name, step] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m->objectName() == name) {
                // The timer is stopped before the step runs, since the step may open another modal
                // loop in which a running timer would fire again and repeat it. It goes by
                // deleteLater because it is still emitting the signal that called this lambda.
                t->stop();
                t->deleteLater();
                delete clock;
                step(m);
            } else if (clock->elapsed() > 5000) {
                // After five seconds the wait is given up as a test failure. Closing whichever
                // modal window is up lets its blocked loop return, so that the test does not hang.
                t->stop();
                t->deleteLater();
                delete clock;
                ADD_FAILURE() << "no modal window " << name.toStdString();
                if (m) m->close();
            }
        });
        t->start(10);
    }
    // Replaces the whole text in one go. setText sends no key events and emits textChanged but not
    // textEdited, so tests about single keystrokes use QTest::keyClicks instead.
    static void type(QWidget* w, const char* box, const QString& text)
    {
        auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(box));
        e->setText(text);
    }
    // Runs the button's handler before returning. If the handler opens a modal dialog, the return
    // waits until that dialog has closed, so any step for it must already be queued.
    static void click(QWidget* w, const char* button)
    {
        w->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }
    // Opens the list from the calendar's settings menu and runs `inList` inside it.
    void throughSettings(std::function<void(QWidget*)> inList)
    {
        // The step is queued before btn_0 is pressed, because that click blocks for as long as the
        // list is open. `inList` must close the list with cmdEdit_2, or queue a further step that
        // does, otherwise the click does not return.
        QWidget* set = common::WindowRegistry::Create(QStringLiteral("frmCalSet"), nullptr);
        set->show();
        whenModal(QStringLiteral("frmKinen1"), inList);
        click(set, "btn_0");
        set->close();
    }
    // Created in SetUp and deleted in TearDown; tests only look at it.
    frmCalender* cal = nullptr;
    // Full path of the anniversary database, set in SetUp and passed to exec, scalar and rows.
    QString kinen;
};

TEST_F(KinenTest, AnAnniversaryAddedFromTheListIsStoredListedAndMarkedOnTheCalendar)
{
    // The day must be unmarked to begin with, or the check at the end would not prove that the
    // save marked it.
    EXPECT_FALSE(cal->FncDayIsKinen(10));
    QStringList listed;
    throughSettings([&](QWidget* list) {
        // Opt_2 switches the list to anniversaries, so the add button opens frmKinen3. Without
        // this click the list shows almanac days and the same button opens frmKinen2.
        list->findChild<QRadioButton*>("Opt_2")->click();
        whenModal(QStringLiteral("frmKinen3"), [&, list](QWidget* entry) {
            type(entry, "txtNm", QStringLiteral("結婚記念日"));
            type(entry, "txtYear", QStringLiteral("1995"));
            type(entry, "txtMonth", QStringLiteral("6"));
            type(entry, "txtDay", QStringLiteral("10"));
            // Queued before the save, this step waits until the entry has closed and the list is
            // the active modal window again. `list` is captured by value because it is a parameter
            // of a lambda that may have returned by then, while `listed` belongs to the test and
            // outlives every step.
            whenModal(QStringLiteral("frmKinen1"), [&, list](QWidget*) {
                auto* grid = list->findChild<FlexGrid*>("grdList");
                for (int c = 0; c < 3; ++c) listed << grid->TextMatrix(1, c);
                listed << QString::number(grid->Rows());
                click(list, "cmdEdit_2");
            });
            click(entry, "cmdEdit_1");
        });
        click(list, "cmdEdit_1");
    });
    // The month is padded to two places, the third column is empty for a day that is no holiday,
    // and a row count of 2 means the heading plus the one new entry.
    EXPECT_EQ(listed, (QStringList{QStringLiteral("1995年 6月10日"), QStringLiteral("結婚記念日"),
                                   QString(), QStringLiteral("2")}));
    // Both kinds share one run of numbers. With the anniversaries cleared in SetUp, the highest
    // almanac number decides the next one: if it is 120, the new anniversary gets 121. Reading it
    // after the save is fine, as the new row has CaHanteiFlg 2.
    const auto top = scalar(kinen, "SELECT MAX(CaRecSeqCd) FROM 記念日マスタ WHERE CaHanteiFlg=1");
    const auto r = rows(kinen,
                        "SELECT m.CaRecSeqCd, m.CaKuyFlg, s.CaCdSub, s.CaStartYear, "
                        "s.CaEndYear, s.CaDispFlg, s.CaMonth, s.CaDay FROM 記念日マスタ m "
                        "JOIN 記念日サブ s ON s.CaRecSeqCd=m.CaRecSeqCd WHERE "
                        "m.CaHanteiFlg=2");
    ASSERT_EQ(r.size(), 1);
    // A plain anniversary is one rule with CaCdSub 0. CaEndYear 0 leaves it without an end and
    // CaDispFlg 1 means a fixed month and day.
    EXPECT_EQ(r[0], (QVariantList{top.toInt() + 1, 0, 0, 1995, 0, 1, 6, 10}));
    EXPECT_TRUE(cal->FncDayIsKinen(10));
}

TEST_F(KinenTest, TheEntryRefusesBadInputAndKeepsIt)
{
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (2, 900, '七夕', 0, '')");
    // The values stand in the order CaHanteiFlg, CaRecSeqCd, CaCdSub, CaStartYear, CaEndYear,
    // CaDispFlg, CaMonth, CaDay, CaDayCount, CaWeek: here number 900, from 2000 on, each 7 July.
    exec(kinen, "INSERT INTO 記念日サブ VALUES (2, 900, 0, 2000, 0, 1, 7, 7, 0, 0)");
    struct Case
    {
        const char* name;
        const char* year;
        const char* message;
    };
    // The first name has blanks around it and must still count as the stored 七夕, so names are
    // compared without them. 1899 lies just below the first year allowed. Month and day are valid
    // throughout, so each case has one reason to be refused.
    const Case cases[] = {{" 七夕 ", "2001", "「七夕」は既に登録されています。"},
                          {"旅行", "1899", "開始年を1900年以降にしてください。"},
                          {"", "2001", "項目を入力してください"},
                          {"旅行", "", "年を入力してください。"}};
    for (const auto& c : cases) {
        auto* entry = qobject_cast<QDialog*>(
            common::WindowRegistry::Create(QStringLiteral("frmKinen3"), nullptr));
        entry->show();
        type(entry, "txtNm", QString::fromUtf8(c.name));
        type(entry, "txtYear", QString::fromUtf8(c.year));
        type(entry, "txtMonth", QStringLiteral("8"));
        type(entry, "txtDay", QStringLiteral("1"));
        click(entry, "cmdEdit_1");
        // value() gives an empty string for an index out of range. If no message was shown, the
        // index is -1 and the comparison fails instead of the list being read outside its bounds.
        EXPECT_EQ(shownMessages.value(shownMessages.size() - 1), QString::fromUtf8(c.message))
            << c.name;
        EXPECT_TRUE(entry->isVisible());
        // The refused name stays exactly as typed, blanks included, so the user can correct it.
        EXPECT_EQ(entry->findChild<QLineEdit*>("txtNm")->text(), QString::fromUtf8(c.name));
        delete entry;
    }
    // The one row is the 七夕 inserted above; none of the four refused entries was stored.
    EXPECT_EQ(scalar(kinen, "SELECT COUNT(*) FROM 記念日マスタ WHERE CaHanteiFlg=2").toInt(), 1);
}

TEST_F(KinenTest, TheAnniversaryEntryWritesInItsGothicAndNamesItsLabels)
{
    auto* entry = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("frmKinen3"), nullptr));
    ASSERT_NE(entry, nullptr);
    entry->show();
    EXPECT_DOUBLE_EQ(entry->font().pointSizeF(), 9.75);
    // The number is part of the label's object name, not its place in the dialog: 4, 5 and 6 are
    // the units of the date row, and 2 heads the memo.
    const struct
    {
        int index;
        const char* text;
    } titles[] = {{0, "■ 項  目"}, {1, "■ 日 付"}, {4, "年"},
                  {5, "月"},       {6, "日"},      {2, "■ メ  モ"}};
    for (const auto& t : titles) {
        auto* label = entry->findChild<QLabel*>(QStringLiteral("lblTitle_%1").arg(t.index));
        ASSERT_NE(label, nullptr) << t.index;
        EXPECT_EQ(label->text(), QString::fromUtf8(t.text));
    }
    delete entry;
}

TEST_F(KinenTest, TheAnniversaryDateIsWrittenLargerAndTheEntryStaysOnTheSmallestScreen)
{
    auto* entry = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("frmKinen3"), nullptr));
    ASSERT_NE(entry, nullptr);
    entry->show();
    // Each box is tried with the longest figure it has to show, together with its least width in
    // pixels.
    const struct
    {
        const char* name;
        const char* widest;
        int designWidth;
    } boxes[] = {{"txtYear", "9999", 41}, {"txtMonth", "12", 25}, {"txtDay", "31", 25}};
    for (const auto& b : boxes) {
        auto* box = entry->findChild<QLineEdit*>(QString::fromLatin1(b.name));
        ASSERT_NE(box, nullptr) << b.name;
        EXPECT_DOUBLE_EQ(box->font().pointSizeF(), 11.25) << b.name;
        EXPECT_GE(box->width(), b.designWidth) << b.name;
        box->setText(QString::fromLatin1(b.widest));
        // The number stands whole inside the box.
        EXPECT_EQ(box->text(), QString::fromLatin1(b.widest)) << b.name;
        // The width left for text: the box without its text margins and without the two pixels
        // QLineEdit keeps free on either side. A box 41 pixels wide with no other margins leaves
        // 37, and "9999" in the larger font has to fit into that.
        const int room = box->contentsRect().width() - box->textMargins().left() -
                         box->textMargins().right() - 4;
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), room) << b.name;
    }
    // The name and the memo keep the dialog's size.
    EXPECT_DOUBLE_EQ(entry->findChild<QLineEdit*>(QStringLiteral("txtNm"))->font().pointSizeF(),
                     9.75);
    // At its place, the whole dialog lies on the screen.
    const QRect screen = entry->screen()->availableGeometry();
    // frameGeometry includes the title bar and border, and availableGeometry leaves out areas such
    // as a task bar, so this demands more than the client area lying on the screen.
    EXPECT_TRUE(screen.contains(entry->frameGeometry()))
        << entry->frameGeometry().x() << "," << entry->frameGeometry().y() << " "
        << entry->frameGeometry().width() << "x" << entry->frameGeometry().height();
    delete entry;
}

TEST_F(KinenTest, TheAnniversaryEntryTakesTheSizeOfItsDesign)
{
    auto* entry = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("frmKinen3"), nullptr));
    ASSERT_NE(entry, nullptr);
    entry->show();
    // The memo 4695 x 1590 twips, and the dialog about its design width of 5190 twips.
    auto* memo = entry->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"));
    ASSERT_NE(memo, nullptr);
    // At 15 twips to the pixel, 4695 / 15 = 313 and 1590 / 15 = 106.
    EXPECT_EQ(memo->size(), QSize(313, 106));
    // 5190 / 15 = 346 pixels is the upper limit; the memo's 313 pixels are the lower one.
    EXPECT_LE(entry->width(), 5190 / 15);
    EXPECT_GE(entry->width(), memo->width());
    // Every box, label and button inside the dialog, the date row in its order beside its units
    // and no wider than the memo.
    auto rectOf = [entry](const QString& name) {
        // Positions are mapped into the dialog because a widget may sit inside another container,
        // where its own geometry would be relative to that container. A name that is not found
        // gives a null rectangle, which the loop below reports.
        QWidget* w = entry->findChild<QWidget*>(name);
        return w ? QRect(w->mapTo(entry, QPoint()), w->size()) : QRect();
    };
    const QStringList names = {"txtNm",   "txtYear",    "lblTitle_4", "txtMonth",   "lblTitle_5",
                               "txtDay",  "lblTitle_6", "lblTitle_0", "lblTitle_1", "lblTitle_2",
                               "txtMemo", "cmdEdit_1",  "cmdEdit_2",  "cmdEdit_3"};
    for (const QString& name : names) {
        const QRect r = rectOf(name);
        ASSERT_FALSE(r.isNull()) << name.toStdString();
        EXPECT_TRUE(entry->rect().contains(r)) << name.toStdString();
    }
    const QRect memoRect = rectOf(QStringLiteral("txtMemo"));
    // Walks the date row from left to right: every widget must begin beyond the right edge of the
    // one before. QRect::right() is the last pixel inside, so a widget ending at 50 may be
    // followed by one starting at 51. After the loop lastRight is the edge of the last unit label,
    // which must not pass the memo.
    int lastRight = rectOf(QStringLiteral("lblTitle_1")).right();
    for (const char* name :
         {"txtYear", "lblTitle_4", "txtMonth", "lblTitle_5", "txtDay", "lblTitle_6"}) {
        const QRect r = rectOf(QString::fromLatin1(name));
        EXPECT_GT(r.left(), lastRight) << name;
        lastRight = r.right();
    }
    EXPECT_LE(lastRight, memoRect.right());
    EXPECT_LE(rectOf(QStringLiteral("txtNm")).right(), memoRect.right());
    delete entry;
}

TEST_F(KinenTest, TheAnniversaryDateBoxesKeepWhatIsNoNumberForCorrectingAndRefuseIt)
{
    auto* entry = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("frmKinen3"), nullptr));
    ASSERT_NE(entry, nullptr);
    entry->show();
    // A widget receives the keyboard focus only in the active window, and the boxes are given the
    // focus below before typing.
    QApplication::setActiveWindow(entry);
    const struct
    {
        const char* box;
        const char* name;
        const char* typed;
    } cases[] = {{"txtYear", "年", "19a9"},
                 {"txtYear", "年", "-2.0x"},
                 {"txtMonth", "月", "1m"},
                 {"txtDay", "日", "3 1"}};
    type(entry, "txtNm", QStringLiteral("旅行"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        // All three boxes get valid figures first, so that the box under test is the only one that
        // can be refused, whatever the case before left behind.
        type(entry, "txtYear", QStringLiteral("2001"));
        type(entry, "txtMonth", QStringLiteral("8"));
        type(entry, "txtDay", QStringLiteral("1"));
        auto* box = entry->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        box->clear();
        box->setFocus();
        // Cleared after the box has been emptied and focused, so the messages checked next come
        // from the typing alone.
        shownMessages.clear();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QApplication::processEvents();
        // Told at once naming the box, and kept as typed: never "199" made of part of "19a9".
        const QString message = common::numberbox::FncNotANumberMessage(QString::fromUtf8(c.name));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        // Typing may report more than once, since further keys can follow the first bad one, so it
        // is enough that the message is among those shown. The save below must show it exactly
        // once and nothing else.
        EXPECT_TRUE(shownMessages.contains(message)) << shownMessages.join("|").toStdString();
        shownMessages.clear();
        click(entry, "cmdEdit_1");
        EXPECT_EQ(shownMessages, QStringList{message});
        EXPECT_TRUE(entry->isVisible());
    }
    EXPECT_EQ(scalar(kinen, "SELECT COUNT(*) FROM 記念日マスタ WHERE CaHanteiFlg=2").toInt(), 0);
    // The memo keeps its vertical scroll bar.
    auto* memo = entry->findChild<QPlainTextEdit*>(QStringLiteral("txtMemo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
    delete entry;
}

TEST_F(KinenTest, NoNewEntryIsNumberedPast32767)
{
    // An almanac day already holds 32767, the largest value of a signed 16-bit number. Numbers are
    // shared by both kinds, so the new anniversary would need 32768 and the save must fail.
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (1, 32767, '最後', 0, '')");
    auto* entry = qobject_cast<QDialog*>(
        common::WindowRegistry::Create(QStringLiteral("frmKinen3"), nullptr));
    entry->show();
    type(entry, "txtNm", QStringLiteral("旅行"));
    type(entry, "txtYear", QStringLiteral("2001"));
    type(entry, "txtMonth", QStringLiteral("8"));
    type(entry, "txtDay", QStringLiteral("1"));
    click(entry, "cmdEdit_1");
    EXPECT_EQ(shownMessages.value(shownMessages.size() - 1), QStringLiteral("失敗"));
    EXPECT_TRUE(entry->isVisible());
    // The rules table is checked as well: a save that fails on the number must not leave a rule
    // without its master row.
    EXPECT_EQ(scalar(kinen, "SELECT COUNT(*) FROM 記念日サブ WHERE CaHanteiFlg=2").toInt(), 0);
    delete entry;
}

TEST_F(KinenTest, AFailedSaveLeavesTheEntryWhole)
{
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (2, 900, '七夕', 0, 'memo')");
    exec(kinen, "INSERT INTO 記念日サブ VALUES (2, 900, 0, 2000, 0, 1, 7, 7, 0, 0)");
    auto* entry = qobject_cast<frmKinen3*>(
        common::WindowRegistry::Create(QStringLiteral("frmKinen3"), nullptr));
    // Choosing record 900 makes the save below a change of a stored entry instead of a new one.
    entry->setProCaRecSeqCd(900);
    entry->show();
    type(entry, "txtNm", QStringLiteral("たなばた"));
    // The rules' table is gone: their delete fails after the master's.
    exec(kinen, "DROP TABLE 記念日サブ");
    // The table was dropped only after the dialog had opened and been filled, so the failure falls
    // in the middle of the save. The old name found afterwards shows that the delete on the master
    // table, which had already succeeded, was taken back: both tables change together or not at
    // all.
    click(entry, "cmdEdit_1");
    EXPECT_EQ(shownMessages.value(shownMessages.size() - 1), QStringLiteral("失敗"));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(scalar(kinen, "SELECT CaNm FROM 記念日マスタ WHERE CaRecSeqCd=900").toString(),
              QStringLiteral("七夕"));
    delete entry;
}

// The steps run in this order, although the code nests them: click the row, rename and save, check
// the list, click the row again, press delete and answer No, press delete and answer Yes, check
// that the list is empty, close it.
TEST_F(KinenTest, EditingKeepsTheKeyAndDeletingAsksFirst)
{
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (2, 900, '七夕', 0, 'memo')");
    exec(kinen, "INSERT INTO 記念日サブ VALUES (2, 900, 0, 2000, 0, 1, 7, 7, 0, 0)");
    throughSettings([&](QWidget* list) {
        list->findChild<QRadioButton*>("Opt_2")->click();
        auto* grid = list->findChild<FlexGrid*>("grdList");
        whenModal(QStringLiteral("frmKinen3"), [&, list, grid](QWidget* entry) {
            EXPECT_EQ(entry->findChild<QLineEdit*>("txtYear")->text(), QStringLiteral("2000"));
            type(entry, "txtNm", QStringLiteral("たなばた"));
            whenModal(QStringLiteral("frmKinen1"), [&, list, grid](QWidget*) {
                EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("たなばた"));
                // RowData carries the CaRecSeqCd of the entry. It must still be 900, so the
                // renamed entry is the same record and not a new one.
                EXPECT_EQ(grid->RowData(1).toInt(), 900);
                // Set before the entry is reopened and in force until it is replaced below, so the
                // first press of the delete button meets a No.
                common::basModalShow::SetMsgBoxAnswerer(
                    [](const common::basModalShow::MsgBoxRequest&) -> int16_t {
                        return common::basModalShow::vbNo;
                    });
                whenModal(QStringLiteral("frmKinen3"), [&, list, grid](QWidget* again) {
                    click(again, "cmdEdit_2");  // answered No: stays
                    EXPECT_TRUE(again->isVisible());
                    common::basModalShow::SetMsgBoxAnswerer(
                        [](const common::basModalShow::MsgBoxRequest&) -> int16_t {
                            return common::basModalShow::vbYes;
                        });
                    // Queued before the confirmed delete, because the list becomes the active
                    // modal window only once the entry has closed. One row left means just the
                    // heading.
                    whenModal(QStringLiteral("frmKinen1"), [&, list, grid](QWidget*) {
                        EXPECT_EQ(grid->Rows(), 1);
                        click(list, "cmdEdit_2");
                    });
                    click(again, "cmdEdit_2");
                });
                grid->Select(1, 0);
                emit grid->Click();
            });
            click(entry, "cmdEdit_1");
        });
        // Select makes row 1 current, and the emitted Click then opens the entry for it, as a
        // mouse click on the row would. The order matters because the handler is given no row of
        // its own.
        grid->Select(1, 0);
        emit grid->Click();
    });
    EXPECT_EQ(scalar(kinen, "SELECT COUNT(*) FROM 記念日マスタ WHERE CaHanteiFlg=2").toInt(), 0);
    EXPECT_EQ(scalar(kinen, "SELECT COUNT(*) FROM 記念日サブ WHERE CaHanteiFlg=2").toInt(), 0);
}

// Two entries are opened from one visit to the list: the first is saved, the second is closed
// without saving. The redraw must depend on whether anything was saved during the visit, not on
// how the last entry ended.
TEST_F(KinenTest, TheCalendarRedrawsAfterASaveEvenWhenALaterEntryIsClosedByItsCloseBox)
{
    throughSettings([&](QWidget* list) {
        list->findChild<QRadioButton*>("Opt_2")->click();
        whenModal(QStringLiteral("frmKinen3"), [&, list](QWidget* entry) {
            type(entry, "txtNm", QStringLiteral("入学"));
            type(entry, "txtYear", QStringLiteral("2010"));
            type(entry, "txtMonth", QStringLiteral("6"));
            type(entry, "txtDay", QStringLiteral("12"));
            whenModal(QStringLiteral("frmKinen1"), [&, list](QWidget*) {
                whenModal(QStringLiteral("frmKinen3"), [list](QWidget* again) {
                    whenModal(QStringLiteral("frmKinen1"),
                              [list](QWidget*) { click(list, "cmdEdit_2"); });
                    // Closing the window stands for its close box, which goes through none of the
                    // entry's buttons.
                    again->close();
                });
                click(list, "cmdEdit_1");
            });
            click(entry, "cmdEdit_1");
        });
        click(list, "cmdEdit_1");
    });
    EXPECT_TRUE(cal->FncDayIsKinen(12));
}

TEST_F(KinenTest, TheRuleInForceIsTheCurrentOneOnceStartedElseThePreviousOne)
{
    // One holiday with two rules. CaCdSub 0 is the current one, the second Monday of January from
    // 2000 on; CaCdSub 1 is the previous one, 15 January up to 1999.
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (1, 800, '成人の日', 1, '')");
    exec(kinen, "INSERT INTO 記念日サブ VALUES (1, 800, 0, 2000, 0, 2, 1, 0, 2, 1)");
    exec(kinen, "INSERT INTO 記念日サブ VALUES (1, 800, 1, 0, 1999, 1, 1, 15, 0, 0)");
    const struct
    {
        int year;
        int sub;
        // 2005 is not before the start year 2000, so rule 0 with CaDispFlg 2 (a weekday of a given
        // week) applies. 1998 is before it, so rule 1 with CaDispFlg 1 (a fixed date) does.
        int disp;
    } cases[] = {{2005, 0, 2}, {1998, 1, 1}};
    for (const auto& c : cases) {
        KinenRecord found;
        for (const auto& r : basMDBKinen::FncListKinen(1, c.year))
            if (r.CaRecSeqCd == 800) found = r;
        EXPECT_EQ(found.CaCdSub, c.sub) << c.year;
        EXPECT_EQ(found.CaDispFlg, c.disp) << c.year;
    }
}

TEST_F(KinenTest, TheAlmanacListMarksAndSortsItsDays)
{
    exec(kinen, "DELETE FROM 記念日マスタ WHERE CaHanteiFlg=1");
    exec(kinen, "DELETE FROM 記念日サブ WHERE CaHanteiFlg=1");
    // Taken from today's date so that the rule of 元日 below lies in the future in whatever year the
    // test runs.
    const int next = QDate::currentDate().year() + 1;
    // The four days are inserted out of calendar order, so the order expected below can only come
    // from the list's sorting.
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (1, 1, '小正月', 0, 'memo')");
    exec(kinen, "INSERT INTO 記念日サブ VALUES (1, 1, 0, 0, 0, 1, 1, 15, 0, 0)");
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (1, 2, '春分の日', 1, '')");
    exec(kinen, "INSERT INTO 記念日サブ VALUES (1, 2, 0, 0, 0, 1, 3, 20, 0, 0)");
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (1, 3, '成人の日', 1, '')");
    exec(kinen, "INSERT INTO 記念日サブ VALUES (1, 3, 0, 0, 0, 2, 1, 0, 2, 1)");
    exec(kinen, "INSERT INTO 記念日マスタ VALUES (1, 4, '元日', 1, '')");
    exec(kinen,
         QStringLiteral("INSERT INTO 記念日サブ VALUES (1, 4, 0, %1, 0, 1, 1, 1, 0, 0)").arg(next));
    QList<QStringList> shown;
    throughSettings([&](QWidget* list) {
        auto* grid = list->findChild<FlexGrid*>("grdList");
        // Row 0 is the heading. Column 4 holds the key the rows are sorted by.
        for (int r = 1; r < grid->Rows(); ++r)
            shown << QStringList{grid->TextMatrix(r, 0), grid->TextMatrix(r, 1),
                                 grid->TextMatrix(r, 2), grid->TextMatrix(r, 4)};
        click(list, "cmdEdit_2");
    });
    // The key is two digits each for the month, the day or week count, and the weekday. The second
    // Monday of January is 01 02 01 and so falls between 1 January (010100) and 15 January
    // (011500). 元日 carries △ because its rule starts next year, and 休 marks the holidays. The memo
    // of 小正月 adds no mark.
    const QList<QStringList> expected = {
        {QStringLiteral(" 1月 1日"), QStringLiteral("元日△"), QStringLiteral("休"), "010100"},
        {QStringLiteral(" 1月第2月曜"), QStringLiteral("成人の日"), QStringLiteral("休"), "010201"},
        {QStringLiteral(" 1月15日"), QStringLiteral("小正月"), QString(), "011500"},
        {QStringLiteral(" 3月20日"), QStringLiteral("春分の日*"), QStringLiteral("休"), "032000"}};
    EXPECT_EQ(shown, expected);
}

TEST_F(KinenTest, TheListHasAFixedBorder)
{
    QSize opened, afterResize;
    bool fixed = false;
    // The sizes are copied out and compared later, since the list has to be closed before
    // throughSettings returns.
    throughSettings([&](QWidget* list) {
        opened = list->size();
        // With equal minimum and maximum sizes, Qt limits this resize to the size the window
        // already has.
        list->resize(opened + QSize(240, 160));
        afterResize = list->size();
        fixed = list->minimumSize() == list->maximumSize();
        click(list, "cmdEdit_2");
    });
    EXPECT_TRUE(fixed);
    EXPECT_EQ(afterResize, opened);
}

TEST_F(KinenTest, TheListsKindsStandInTheirFrame)
{
    bool framed = false;
    throughSettings([&](QWidget* list) {
        auto* fra = list->findChild<QGroupBox*>("fra");
        // `fra` is tested first so that a missing frame makes the result false before its pointer
        // is used.
        framed = fra && list->findChild<QRadioButton*>("Opt_1")->parentWidget() == fra &&
                 list->findChild<QRadioButton*>("Opt_2")->parentWidget() == fra &&
                 fra->title().isEmpty();
        click(list, "cmdEdit_2");
    });
    EXPECT_TRUE(framed);
}

TEST_F(KinenTest, AnAlmanacDayWithTwoSettingsIsSavedAndReadBack)
{
    // Any stored 海の日 is removed, because the query at the end looks the day up by name and must
    // find the one entered here.
    exec(kinen, "DELETE FROM 記念日マスタ WHERE CaHanteiFlg=1 AND CaNm='海の日'");
    throughSettings([&](QWidget* list) {
        whenModal(QStringLiteral("frmKinen2"), [&, list](QWidget* entry) {
            type(entry, "txtNm", QStringLiteral("海の日"));
            entry->findChild<QCheckBox*>("chkKyuzitu")->setChecked(true);
            // Boxes ending in _0 belong to the current setting, those ending in _1 and txtEndYear
            // to the previous one. optWeek_0 switches the current setting from a fixed date to a
            // weekday of a given week.
            type(entry, "txtStartYear_0", QStringLiteral("2003"));
            entry->findChild<QRadioButton*>("optWeek_0")->click();
            type(entry, "txtMonth_0", QStringLiteral("7"));
            type(entry, "txtDayCount_0", QStringLiteral("3"));
            entry->findChild<QComboBox*>("cboWeek_0")->setCurrentIndex(2);
            type(entry, "txtStartYear_1", QStringLiteral("1996"));
            // The previous setting ends in the year the current one starts. 2003 against 2003 is
            // an overlap and is refused; 2002, typed next, is accepted.
            type(entry, "txtEndYear", QStringLiteral("2003"));
            type(entry, "txtTuki_1", QStringLiteral("7"));
            type(entry, "txtHi_1", QStringLiteral("20"));
            click(entry, "cmdEdit_1");  // the current setting must start after the previous one
            EXPECT_EQ(shownMessages.value(shownMessages.size() - 1),
                      QStringLiteral("「以前の設定」の年を「現在の設定」の年より以前の年に設定して"
                                     "ください。"));
            type(entry, "txtEndYear", QStringLiteral("2002"));
            whenModal(QStringLiteral("frmKinen1"), [&, list](QWidget*) {
                whenModal(QStringLiteral("frmKinen2"), [&, list](QWidget* again) {
                    auto text = [again](const char* n) {
                        return again->findChild<QLineEdit*>(QString::fromLatin1(n))->text();
                    };
                    EXPECT_EQ(text("txtNm"), QStringLiteral("海の日"));
                    EXPECT_TRUE(again->findChild<QCheckBox*>("chkKyuzitu")->isChecked());
                    EXPECT_TRUE(again->findChild<QRadioButton*>("optWeek_0")->isChecked());
                    EXPECT_EQ(again->findChild<QComboBox*>("cboWeek_0")->currentIndex(), 2);
                    EXPECT_EQ(text("txtHi_1"), QStringLiteral("20"));
                    EXPECT_EQ(text("txtEndYear"), QStringLiteral("2002"));
                    // cmdEdit_3 leaves the entry without storing or deleting, which the two rows
                    // read at the end confirm. The step that closes the list is queued before it.
                    whenModal(QStringLiteral("frmKinen1"),
                              [list](QWidget*) { click(list, "cmdEdit_2"); });
                    click(again, "cmdEdit_3");
                });
                auto* grid = list->findChild<FlexGrid*>("grdList");
                // The list holds other almanac days too and is sorted, so the row is searched by
                // name instead of being assumed.
                for (int r = 1; r < grid->Rows(); ++r)
                    if (grid->TextMatrix(r, 1) == QStringLiteral("海の日")) grid->Select(r, 0);
                emit grid->Click();
            });
            click(entry, "cmdEdit_1");
        });
        click(list, "cmdEdit_1");
    });
    const auto r = rows(kinen,
                        "SELECT s.CaCdSub, s.CaStartYear, s.CaEndYear, s.CaDispFlg, "
                        "s.CaMonth, s.CaDay, s.CaDayCount, s.CaWeek, m.CaKuyFlg FROM "
                        "記念日マスタ m JOIN 記念日サブ s ON s.CaRecSeqCd=m.CaRecSeqCd AND "
                        "s.CaHanteiFlg=1 WHERE m.CaNm='海の日' ORDER BY s.CaCdSub");
    ASSERT_EQ(r.size(), 2);
    // The third Monday of July from 2003 on: CaDispFlg 2, CaDayCount 3, and CaDay 0 as it is not
    // used. Entry 2 of cboWeek_0 is stored as CaWeek 1. The holiday flag sits on the master row
    // and so shows 1 with both rules.
    EXPECT_EQ(r[0], (QVariantList{0, 2003, 0, 2, 7, 0, 3, 1, 1}));
    // The previous setting is the fixed date 20 July from 1996 to 2002, with CaDispFlg 1 and the
    // week fields left at 0.
    EXPECT_EQ(r[1], (QVariantList{1, 1996, 2002, 1, 7, 20, 0, 0, 1}));
}

// The anniversary's year, month and day as the suite tries every number box.
TEST_F(KinenTest, TheAnniversaryDateBoxesReadTheSuitesNumberCases)
{
    // Dialog, counter and name live outside the callback because open, take and close, which are
    // called separately, have to work on the same entry.
    std::unique_ptr<QDialog> entry;
    int n = 0;
    QString name;
    platform::testing::forEachSuiteNumberBox("frmKinen3", [&](const SuiteNumberBox& b) {
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            entry.reset(qobject_cast<QDialog*>(
                common::WindowRegistry::Create(QStringLiteral("frmKinen3"), nullptr)));
            entry->show();
            // Each opening uses a name of its own, so take finds the row of this entry and not one
            // stored by an earlier case.
            name = QStringLiteral("記念%1").arg(++n);
            type(entry.get(), "txtNm", name);
            type(entry.get(), "txtYear", QStringLiteral("2001"));
            type(entry.get(), "txtMonth", QStringLiteral("8"));
            type(entry.get(), "txtDay", QStringLiteral("15"));
            return entry.get();
        };
        window.take = [&](const SuiteNumberBox& box) -> std::optional<double> {
            click(entry.get(), "cmdEdit_1");
            QApplication::processEvents();
            const auto r = rows(kinen, QStringLiteral("SELECT s.CaStartYear, s.CaMonth, s.CaDay "
                                                      "FROM 記念日マスタ m JOIN 記念日サブ s ON "
                                                      "s.CaRecSeqCd=m.CaRecSeqCd WHERE m.CaNm='%1'")
                                           .arg(name));
            // No row under that name means the save was refused, which is reported as no value
            // instead of 0.
            if (r.empty()) return std::nullopt;
            const QLatin1String which(box.box);
            return r[0][which == QLatin1String("txtYear")    ? 0
                        : which == QLatin1String("txtMonth") ? 1
                                                             : 2]
                .toDouble();
        };
        window.close = [&] { entry.reset(); };
        platform::testing::expectSuiteNumberCases(b, window, shownMessages);
    });
}

// The almanac day's years, months, days and week as the suite tries every number box: the
// day is stored with the figure read, or the box stays as put naming itself and nothing is
// stored.
TEST_F(KinenTest, TheAlmanacDayBoxesReadTheSuitesNumberCases)
{
    using K = platform::text::NumberKind;
    // Each row gives the program, the window, the box, the name its messages use, the kind of
    // number and a valid sample.
    const std::vector<SuiteNumberBox> boxes = {
        {"dailylog", "frmKinen2", "txtStartYear_0", "開始年", K::Whole, "2003"},
        {"dailylog", "frmKinen2", "txtTuki_0", "月", K::Whole, "7"},
        {"dailylog", "frmKinen2", "txtHi_0", "日", K::Whole, "20"},
        {"dailylog", "frmKinen2", "txtMonth_0", "月", K::Whole, "7"},
        {"dailylog", "frmKinen2", "txtDayCount_0", "週", K::Whole, "3"},
        {"dailylog", "frmKinen2", "txtStartYear_1", "開始年", K::Whole, "1996"},
        {"dailylog", "frmKinen2", "txtEndYear", "終了年", K::Whole, "2002"},
        {"dailylog", "frmKinen2", "txtTuki_1", "月", K::Whole, "7"},
        {"dailylog", "frmKinen2", "txtHi_1", "日", K::Whole, "20"},
    };
    std::unique_ptr<QDialog> entry;
    int n = 0;
    QString name;
    for (const SuiteNumberBox& b : boxes) {
        SCOPED_TRACE(b.box);
        const QLatin1String box(b.box);
        // The current setting takes either a month with a week count or a month with a day. This
        // decides which pair is filled, so that the box under test is one the save uses.
        const bool byWeek =
            box == QLatin1String("txtMonth_0") || box == QLatin1String("txtDayCount_0");
        // Boxes of the previous setting need that whole setting filled in, and their figures are
        // read back from the rule with CaCdSub 1 instead of 0.
        const bool previous =
            box.endsWith(QLatin1String("_1")) || box == QLatin1String("txtEndYear");
        platform::testing::SuiteNumberWindow window;
        window.open = [&, byWeek, previous]() -> QWidget* {
            entry.reset(qobject_cast<QDialog*>(
                common::WindowRegistry::Create(QStringLiteral("frmKinen2"), nullptr)));
            entry->show();
            name = QStringLiteral("暦%1").arg(++n);
            type(entry.get(), "txtNm", name);
            type(entry.get(), "txtStartYear_0", QStringLiteral("2003"));
            if (byWeek) {
                entry->findChild<QRadioButton*>("optWeek_0")->click();
                type(entry.get(), "txtMonth_0", QStringLiteral("7"));
                type(entry.get(), "txtDayCount_0", QStringLiteral("3"));
                entry->findChild<QComboBox*>("cboWeek_0")->setCurrentIndex(2);
            } else {
                type(entry.get(), "txtTuki_0", QStringLiteral("7"));
                type(entry.get(), "txtHi_0", QStringLiteral("20"));
            }
            // The previous setting is left blank unless one of its boxes is being tried, so the
            // other cases also cover saving a day with a single rule.
            if (previous) {
                type(entry.get(), "txtStartYear_1", QStringLiteral("1996"));
                type(entry.get(), "txtEndYear", QStringLiteral("2002"));
                type(entry.get(), "txtTuki_1", QStringLiteral("7"));
                type(entry.get(), "txtHi_1", QStringLiteral("20"));
            }
            return entry.get();
        };
        window.take = [&, previous](const SuiteNumberBox& tried) -> std::optional<double> {
            click(entry.get(), "cmdEdit_1");
            QApplication::processEvents();
            const auto r = rows(kinen, QStringLiteral("SELECT s.CaStartYear, s.CaEndYear, "
                                                      "s.CaMonth, s.CaDay, s.CaDayCount FROM "
                                                      "記念日マスタ m JOIN 記念日サブ s ON "
                                                      "s.CaRecSeqCd=m.CaRecSeqCd WHERE m.CaNm='%1' "
                                                      "AND s.CaCdSub=%2")
                                           .arg(name)
                                           .arg(previous ? 1 : 0));
            if (r.empty()) return std::nullopt;
            const QString which = QString::fromLatin1(tried.box);
            // Maps the box to its column in the query. txtTuki_ and txtMonth_ both end up in
            // CaMonth, as a rule uses one or the other; txtDayCount_0 is what remains. For
            // txtStartYear_1 this gives column 0 of rule 1, with the sample 1996.
            const int column = which.startsWith(QLatin1String("txtStartYear")) ? 0
                               : which == QLatin1String("txtEndYear")          ? 1
                               : which.startsWith(QLatin1String("txtTuki")) ||
                                       which.startsWith(QLatin1String("txtMonth"))
                                   ? 2
                               : which.startsWith(QLatin1String("txtHi")) ? 3
                                                                          : 4;
            return r[0][column].toDouble();
        };
        window.close = [&] { entry.reset(); };
        platform::testing::expectSuiteNumberCases(b, window, shownMessages);
    }
}

TEST_F(KinenTest, TheWeekNumberKeepsOneToSix)
{
    auto* entry = common::WindowRegistry::Create(QStringLiteral("frmKinen2"), nullptr);
    entry->findChild<QRadioButton*>("optWeek_0")->click();
    auto* box = entry->findChild<QLineEdit*>("txtDayCount_0");
    // The limit works key by key, which is why the text is typed and not set. For "12" the 1 is
    // accepted, then the 2 is dropped because 12 lies above 6, leaving "1".
    const struct
    {
        const char* typed;
        const char* kept;
    } cases[] = {{"6", "6"}, {"7", ""}, {"0", ""}, {"12", "1"}};
    for (const auto& c : cases) {
        box->clear();
        box->setFocus();
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(box->text(), QString::fromLatin1(c.kept)) << c.typed;
    }
    delete entry;
}

TEST_F(KinenTest, TheEntryDialogsStandWhereTheSettingsSayAndDatesAreTypedWithoutTheInputMethod)
{
    const QString ini = basIniIO::FncIniPath(1);
    // A stored place is used; one beyond the screen falls back to the default.
    common::basApi::SubWriteIni(QStringLiteral("CalReki2"), QStringLiteral("Top"),
                                QStringLiteral("1500"), ini);
    // At 15 twips to the pixel, Top 1500 is pixel 100, while Left 900000 is pixel 60000 and lies
    // off the screen.
    common::basApi::SubWriteIni(QStringLiteral("CalReki2"), QStringLiteral("Left"),
                                QStringLiteral("900000"), ini);
    for (const char* name : {"frmKinen2", "frmKinen3"}) {
        QDialog* dlg = qobject_cast<QDialog*>(
            common::WindowRegistry::Create(QString::fromLatin1(name), nullptr));
        ASSERT_NE(dlg, nullptr) << name;
        dlg->show();
        EXPECT_EQ(dlg->y(), platform::ui::twipsToPixelsY(1500)) << name;
        // The stored top is kept while the left falls back to 2520 twips, so each coordinate is
        // judged by itself. Both dialogs read the same CalReki2 section.
        EXPECT_EQ(dlg->x(), platform::ui::twipsToPixelsX(2520)) << name;
        EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize()) << name;
        QApplication::setActiveWindow(dlg);
        const bool almanac = QLatin1String(name) == QLatin1String("frmKinen2");
        const QStringList digits =
            almanac ? QStringList{"txtTuki_0", "txtHi_0", "txtMonth_1", "txtStartYear_1"}
                    : QStringList{"txtYear", "txtMonth", "txtDay"};
        auto* nm = dlg->findChild<QLineEdit*>("txtNm");
        for (const QString& box : digits) {
            auto* e = dlg->findChild<QLineEdit*>(box);
            ASSERT_NE(e, nullptr) << box.toStdString();
            // The focus is moved to the name first so that every digit box really gains it;
            // setting the focus on a widget that already has it sends no focus event.
            nm->setFocus();
            // A disabled widget cannot take the focus, and a box may be disabled while its kind of
            // date is not selected.
            e->setEnabled(true);
            e->setFocus();
            EXPECT_TRUE(e->inputMethodHints().testFlag(Qt::ImhPreferLatin)) << box.toStdString();
        }
        // The name is written in Japanese, so the hint for Latin input must not reach it.
        nm->setFocus();
        EXPECT_FALSE(nm->inputMethodHints().testFlag(Qt::ImhPreferLatin));
        dlg->close();
        delete dlg;
    }
}

// An anniversary's date and an almanac day's fixed date pasted or committed that the calendar
// does not have are refused on storing naming the date, kept for correcting, and nothing is
// stored; a date that can be is stored as before (29 February of an almanac day in any year).
TEST_F(KinenTest, ADateThatCannotBeIsRefusedNamingItAndNothingIsStored)
{
    using platform::testing::InputWay;
    struct Case
    {
        const char* year;  // nullptr: an almanac day's fixed date, of no year
        const char* month;
        const char* day;
        int stored;  // yyyymmdd (mmdd of no year); 0: refused naming the date
    };
    // Each impossible date fails for one reason: month 13, 31 April, 29 February of the common
    // year 2003, day 0 or day 32. An almanac date has no year, so 29 February is accepted and 30
    // February is not.
    const Case cases[] = {
        {"2004", "13", "5", 0},  {"2004", "4", "31", 0},    {"2003", "2", "29", 0},
        {"2004", "5", "0", 0},   {"2004", "5", "32", 0},    {"2004", "2", "29", 20040229},
        {nullptr, "13", "5", 0}, {nullptr, "4", "31", 0},   {nullptr, "5", "0", 0},
        {nullptr, "2", "30", 0}, {nullptr, "2", "29", 229},
    };
    // Counts the dates stored so far and numbers the entry names. A refused entry leaves nothing
    // behind, so its name can be used again: the first five cases are all 記念0, the sixth stores
    // it, and the next one is 記念1.
    int stored = 0;
    for (const InputWay way : {InputWay::Commit, InputWay::Paste}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(platform::testing::inputWayName(way)) + " " +
                         (c.year ? c.year : "-") + "/" + c.month + "/" + c.day);
            const bool anniversary = c.year != nullptr;
            auto* entry = qobject_cast<QDialog*>(common::WindowRegistry::Create(
                anniversary ? QStringLiteral("frmKinen3") : QStringLiteral("frmKinen2"), nullptr));
            ASSERT_NE(entry, nullptr);
            entry->show();
            const QString name = QStringLiteral("記念") + QString::number(stored);
            type(entry, "txtNm", name);
            auto box = [entry](const char* n) {
                return entry->findChild<QLineEdit*>(QString::fromLatin1(n));
            };
            QLineEdit* month = box(anniversary ? "txtMonth" : "txtTuki_0");
            QLineEdit* day = box(anniversary ? "txtDay" : "txtHi_0");
            if (anniversary)
                platform::testing::putInto(box("txtYear"), way, QString::fromUtf8(c.year));
            else
                platform::testing::putInto(box("txtStartYear_0"), way, QStringLiteral("2003"));
            platform::testing::putInto(month, way, QString::fromUtf8(c.month));
            platform::testing::putInto(day, way, QString::fromUtf8(c.day));
            // The boxes take each figure as it is, even 13 or 31 for April. Whether the date
            // exists is judged on saving, when year, month and day are known together.
            EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
            EXPECT_EQ(day->text(), QString::fromUtf8(c.day));
            // Entering the figures may already have shown something; from here on the messages are
            // those of the save.
            shownMessages.clear();
            click(entry, "cmdEdit_1");
            const QString count = QStringLiteral("SELECT COUNT(*) FROM 記念日マスタ WHERE CaNm='") +
                                  name + QStringLiteral("'");
            if (c.stored == 0) {
                // An almanac day has two settings, so its message says which one holds the wrong
                // date.
                EXPECT_EQ(shownMessages,
                          QStringList{(anniversary ? QStringLiteral("日付")
                                                   : QStringLiteral("「現在の設定」の日付")) +
                                      QStringLiteral("は正しい日付を入力してください。")});
                EXPECT_TRUE(entry->isVisible());
                EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
                EXPECT_EQ(day->text(), QString::fromUtf8(c.day));
                EXPECT_EQ(scalar(kinen, count).toInt(), 0);
                delete entry;
                continue;
            }
            EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join('|').toStdString();
            ++stored;
            // Joins the stored parts into one number to compare with the case: 2004 * 10000 + 2 *
            // 100 + 29 = 20040229, or 2 * 100 + 29 = 229 for an almanac day, whose start year 2003
            // is left out.
            const QString date =
                QStringLiteral("SELECT ") +
                (anniversary ? QStringLiteral("s.CaStartYear * 10000 + ") : QString()) +
                QStringLiteral(
                    "s.CaMonth * 100 + s.CaDay FROM 記念日マスタ m JOIN 記念日サブ s ON "
                    "s.CaRecSeqCd=m.CaRecSeqCd AND s.CaHanteiFlg=m.CaHanteiFlg WHERE "
                    "m.CaNm='") +
                name + QStringLiteral("'");
            EXPECT_EQ(scalar(kinen, date).toInt(), c.stored);
            delete entry;
        }
    }
}

}  // namespace
}  // namespace dailylog
