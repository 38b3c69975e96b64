/*
 * Works the daily garbage window as a person does, by keys, clicks, pasting and input-method text,
 * then checks the screen, the prompts and the tables. Many tests turn on leaving a day: button,
 * list, menu or closing saves the shown day first, then the window moves on or stays with a
 * message. Others print a month to PDF or check which windows are held while another is open. The
 * ledger year and rows are set before open(). Where a local frmMain is published through
 * MainForm(), the book is deleted and the pointer cleared before it goes.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "common/print/PrintState.h"
#include "common/text/NumberBox.h"
#include "common/ui/WindowRegistry.h"
#include "homeledger/app/KakeiGlobals.h"
#include "homeledger/app/frmMain.h"
#include "homeledger/ecobook/EcoMessages.h"
#include "homeledger/ecobook/frmKankyo.h"
#include "homeledger/ecobook/frmKankyoSet.h"
#include "homeledger/ecobook/tests/EcoFixture.h"
#include "homeledger/ecobook/tests/EcoHands.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using platform::flexgrid::FlexGrid;
constexpr auto kWhole = platform::text::NumberKind::Whole;

// The two packaging kinds become rows 1 and 2 of vsGrid_0, in that order, and the tests address
// them by these numbers. Their factor is 0 because no CO2 is worked out here.
class KankyoWindow : public ecotest::EcoTest
{
protected:
    void SetUp() override
    {
        EcoTest::SetUp();
        pack(1, "レジ袋", "枚", 0);
        pack(2, "ペットボトル", "本", 0);
    }
    // The Printer behind PrnTarget is a local of the test and no longer exists here, so the
    // pointer must not survive into the next test.
    void TearDown() override
    {
        delete w;
        common::PrnTarget = nullptr;
        EcoTest::TearDown();
    }
    // The date is set before the window is shown, so that it comes up on that day. Events are then
    // run so that work queued while opening is done before the first check.
    void open(int32_t date)
    {
        w = new frmKankyo;
        w->setStartDate(date);
        w->show();
        QCoreApplication::processEvents();
    }
    // Looks a control up by type and object name. One that is not found fails the test under its
    // name, and null is still returned.
    template <class T>
    T* find(const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Types a count into the small (0), middle (1) or big (2) bag box. Selecting first makes the
    // keys replace the old count instead of adding digits to it.
    void bag(int index, const QString& text)
    {
        QLineEdit* box =
            find<QLineEdit>(QString("txtDustNum_%1").arg(index).toLatin1().constData());
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    frmKankyo* w = nullptr;
    ecotest::Answerer answers;
};

// Opening names the book in the main window's caption and the ledger's name, fills the month
// list for the year and the day list, heads the grids, tints the undisposed column and counts
// the units bought before the shown day, less those put out: what was bought on the day counts
// from the next day on.
TEST_F(KankyoWindow, OpeningShowsTheYearTheDayAndTheUndisposedUnits)
{
    purchase(20050402, 11, 1, 100, 1, 5);
    purchase(20050410, 11, 1, 100, 2, 4);
    exec(data(), "INSERT INTO 家庭ごみ VALUES(20050403,1,2,1)");
    // Opening writes into the main window's caption, so a real one is published for this test.
    frmMain main;
    MainForm() = &main;
    open(20050410);
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^家計簿 Version\\d+\\.\\d+\\.\\d+（環境家計簿）$"))
            .match(main.windowTitle())
            .hasMatch())
        << main.windowTitle().toStdString();
    EXPECT_EQ(find<QLabel>("lblKName")->text(), "我が家");
    QComboBox* month = find<QComboBox>("cmbTuki");
    ASSERT_EQ(month->count(), 12);
    EXPECT_EQ(month->itemText(0), "2005年 4月");
    EXPECT_EQ(month->itemText(9), "2006年 1月");
    // Months after the turn of the year carry on counting, so January is 13 and the values keep
    // rising through the ledger year.
    EXPECT_EQ(month->itemData(9).toInt(), 13);
    EXPECT_EQ(month->currentText(), "2005年 4月");
    QComboBox* day = find<QComboBox>("cmbHi");
    // April has 30 days, yet the list offers 31.
    ASSERT_EQ(day->count(), 31);
    EXPECT_EQ(day->itemText(0), " 1日");
    EXPECT_EQ(day->currentText(), "10日");
    EXPECT_EQ(find<QLabel>("lblYoubi")->text(), "日");
    FlexGrid* g = find<FlexGrid>("vsGrid_0");
    EXPECT_EQ(QStringList({g->TextMatrix(0, 0), g->TextMatrix(0, 1), g->TextMatrix(0, 2),
                           g->TextMatrix(0, 3)}),
              QStringList({"家庭ごみ", "未処分量", "ﾘｻｲｸﾙ数量", "捨てた数量"}));
    FlexGrid* other = find<FlexGrid>("vsGrid_1");
    EXPECT_EQ(other->Rows(), 11);
    EXPECT_EQ(other->TextMatrix(0, 0), "その他ごみ(粗大ごみ等)");
    EXPECT_EQ(other->TextMatrix(0, 1), "備考");
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 0), "レジ袋");
    // Five were bought on 2 April and 2 + 1 put out on the 3rd, which leaves 2. The four of the
    // other kind bought on the 10th itself do not count yet; they appear after the step to the
    // 11th below.
    EXPECT_EQ(g->TextMatrix(1, 1), "2");
    EXPECT_EQ(g->TextMatrix(2, 1), "0");
    for (int r : {1, 2}) EXPECT_EQ(g->CellBackColor(r, 1), QColor(0xE8, 0xF1, 0xFF)) << r;
    find<QPushButton>("ssBtnDay_1")->click();
    EXPECT_EQ(g->TextMatrix(2, 1), "4");
    EXPECT_EQ(find<QLabel>("lblYoubi")->text(), "月");
    // The window goes while the main form still exists, and the global pointer is cleared before
    // the local main goes out of scope.
    delete w;
    w = nullptr;
    MainForm() = nullptr;
}

TEST_F(KankyoWindow, TheLastDaySavesAndRefusesTheNextDay)
{
    // The year is moved so that the day opened is its very last.
    kakei().NendoYear = 2024;
    kakei().NendoFrDate = 20240401;
    kakei().NendoToDate = 20250331;
    open(20250331);
    bag(2, "2");
    find<QPushButton>("ssBtnDay_1")->click();
    ASSERT_EQ(answers.prompts.size(), 1);
    EXPECT_EQ(answers.prompts[0],
              "記入終了日より後なので、2025/04/01 は指定することができません。");
    EXPECT_EQ(w->StartDate(), 20250331);
    // The refusal comes after the save: the two big bags are in the table although the date did
    // not move.
    EXPECT_EQ(scalar(data(), "SELECT BigDustNum FROM 生粗大ごみ WHERE DustDate=20250331").toInt(),
              2);
    EXPECT_EQ(find<QComboBox>("cmbHi")->currentText(), "31日");
}

TEST_F(KankyoWindow, AFailedSaveKeepsTheDayAndItsEntries)
{
    open(20050410);
    // Without its table the day cannot be saved, which stands for any failed save. The change mark
    // must stay set, so that the entry still counts as unsaved.
    exec(data(), "DROP TABLE 生粗大ごみ");
    bag(1, "3");
    find<QPushButton>("ssBtnDay_0")->click();
    ASSERT_EQ(answers.prompts, QStringList{eco::kMsgDaySaveFailed});
    EXPECT_EQ(w->StartDate(), 20050410);
    EXPECT_EQ(find<QLineEdit>("txtDustNum_1")->text(), "3");
    EXPECT_TRUE(w->changed());
}

// The day list chosen from the keyboard as a person does: the last entry "31日" of April runs
// into May 1, which is shown with the day's change mark clear.
TEST_F(KankyoWindow, TheLastDayOfTheListRunsIntoTheNextMonth)
{
    open(20050410);
    bag(0, "1");
    QComboBox* days = find<QComboBox>("cmbHi");
    days->setFocus();
    QTest::keyClick(days, Qt::Key_End);
    EXPECT_EQ(w->StartDate(), 20050501);
    EXPECT_EQ(days->currentText(), " 1日");
    EXPECT_EQ(find<QComboBox>("cmbTuki")->currentText(), "2005年 5月");
    EXPECT_FALSE(w->changed());
    // The day being left is saved under its own date, not under the one moved to.
    EXPECT_EQ(scalar(data(), "SELECT SmlDustNum FROM 生粗大ごみ WHERE DustDate=20050410").toInt(),
              1);
    EXPECT_TRUE(answers.prompts.isEmpty()) << answers.prompts.join('|').toStdString();
}

// In a year from 15 April the lists refuse a date outside the year with their own texts, after
// saving the shown day, and come back to the shown date.
TEST_F(KankyoWindow, TheListsRefuseADateOutsideAThirteenMonthYear)
{
    struct Case
    {
        int32_t shown;
        const char* list;
        Qt::Key key;
        const char* message;
    };
    const Case cases[] = {
        {20050415, "cmbHi", Qt::Key_Up,
         "記入開始より前なので、2005/04/14 は指定することができません。"},
        {20060410, "cmbHi", Qt::Key_End,
         "記入終了日より後なので、2006/05/01 は指定することができません。"},
        {20050510, "cmbTuki", Qt::Key_Up,
         "記入開始日より前なので、2005/04/10 は指定することができません。"},
        {20060320, "cmbTuki", Qt::Key_Down,
         "記入終了日より後なので、2006/04/20 は指定することができません。"},
    };
    // A year from 15 April 2005 ends on 14 April 2006. April lies at both ends, which makes 13
    // entries in the month list.
    startOn(4, 15);
    for (const Case& c : cases) {
        // One collector serves the whole loop, so the prompts of the previous case are dropped
        // first.
        answers.prompts.clear();
        open(c.shown);
        QComboBox* month = find<QComboBox>("cmbTuki");
        EXPECT_EQ(month->count(), 13);
        EXPECT_EQ(month->itemText(0), "2005年 4月");
        EXPECT_EQ(month->itemText(12), "2006年 4月");
        const QString monthShown = month->currentText(),
                      dayShown = find<QComboBox>("cmbHi")->currentText();
        // Gives the day something to save, so the query below can tell that it was saved before
        // the date was refused.
        bag(2, "1");
        QComboBox* list = find<QComboBox>(c.list);
        list->setFocus();
        QTest::keyClick(list, c.key);
        EXPECT_EQ(answers.prompts, QStringList{QString::fromUtf8(c.message)}) << c.shown;
        EXPECT_EQ(w->StartDate(), c.shown);
        EXPECT_EQ(month->currentText(), monthShown) << c.shown;
        EXPECT_EQ(find<QComboBox>("cmbHi")->currentText(), dayShown) << c.shown;
        EXPECT_EQ(
            scalar(data(),
                   QString("SELECT BigDustNum FROM 生粗大ごみ WHERE DustDate=%1").arg(c.shown))
                .toInt(),
            1)
            << c.shown;
        delete w;
        w = nullptr;
    }
}

// A save that fails on a choice from the lists puts the lists back on the shown day and keeps
// what was typed on the screen, as the message says, for the next try.
TEST_F(KankyoWindow, AFailedSaveFromTheListsKeepsTheEntries)
{
    open(20050410);
    exec(data(), "DROP TABLE 生粗大ごみ");
    bag(1, "3");
    ecotest::typeCell(find<FlexGrid>("vsGrid_1"), 1, 0, "粗大ごみ");
    // Both lists are tried on the same window. The second try starts from entries that already
    // survived one failed save, and each try adds one message.
    for (const char* name : {"cmbHi", "cmbTuki"}) {
        QComboBox* list = find<QComboBox>(name);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(w->StartDate(), 20050410) << name;
        EXPECT_EQ(find<QComboBox>("cmbHi")->currentText(), "10日") << name;
        EXPECT_EQ(find<QComboBox>("cmbTuki")->currentText(), "2005年 4月") << name;
        EXPECT_EQ(find<QLineEdit>("txtDustNum_1")->text(), "3") << name;
        EXPECT_EQ(find<FlexGrid>("vsGrid_1")->TextMatrix(1, 0), "粗大ごみ") << name;
        EXPECT_TRUE(w->changed()) << name;
    }
    EXPECT_EQ(answers.prompts, (QStringList{eco::kMsgDaySaveFailed, eco::kMsgDaySaveFailed}));
}

TEST_F(KankyoWindow, OtherGarbageClosesUpAndAnEmptyDayLeavesNoRow)
{
    open(20050410);
    FlexGrid* other = find<FlexGrid>("vsGrid_1");
    // Rows 1, 3 and 4 are left empty on purpose. After saving and coming back, the entries of rows
    // 2 and 5 stand in rows 1 and 2.
    ecotest::typeCell(other, 2, 0, "粗大ごみ");
    ecotest::typeCell(other, 5, 0, "電池");
    ecotest::typeCell(find<FlexGrid>("vsGrid_0"), 1, 2, "4");
    find<QPushButton>("ssBtnDay_1")->click();
    find<QPushButton>("ssBtnDay_0")->click();
    EXPECT_EQ(other->TextMatrix(1, 0), "粗大ごみ");
    EXPECT_EQ(other->TextMatrix(2, 0), "電池");
    EXPECT_EQ(other->TextMatrix(5, 0), "");
    EXPECT_EQ(find<FlexGrid>("vsGrid_0")->TextMatrix(1, 2), "4");
    // The next day shows the four bags as undisposed the other way round: nothing was bought.
    find<QPushButton>("ssBtnDay_1")->click();
    EXPECT_EQ(find<FlexGrid>("vsGrid_0")->TextMatrix(1, 1), "-4");
    find<QPushButton>("ssBtnDay_0")->click();
    // A single blank counts as empty. With both names blanked and the count back at 0 the day
    // holds nothing, so its rows must leave both tables rather than stay behind with zeros.
    for (int r : {1, 2}) ecotest::typeCell(other, r, 0, " ");
    ecotest::typeCell(find<FlexGrid>("vsGrid_0"), 1, 2, "0");
    find<QPushButton>("ssBtnDay_1")->click();
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 生粗大ごみ").toInt(), 0);
    EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 家庭ごみ").toInt(), 0);
    EXPECT_TRUE(answers.prompts.isEmpty()) << answers.prompts.join('|').toStdString();
}

// A count typed "1e3" into the packaging grid is told naming its column and stays in the
// editor for correcting; the cell keeps its count, never 13. A full-width count is taken.
TEST_F(KankyoWindow, ACountThatIsNoNumberIsToldAndTheCellKeepsItsCount)
{
    open(20050410);
    FlexGrid* house = find<FlexGrid>("vsGrid_0");
    ecotest::typeCell(house, 1, 2, "4");
    ASSERT_EQ(house->TextMatrix(1, 2), "4");
    answers.prompts.clear();
    house->Select(1, 2);
    // A click on the cell is signalled by hand and may open the editor through queued work.
    // EditCell opens it if that has not happened.
    emit house->Click();
    QCoreApplication::processEvents();
    if (!house->isEditing()) house->EditCell();
    QLineEdit* e = ecotest::cellEditor(house);
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, "1e3");
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();
    const QString message =
        common::numberbox::FncNotANumberMessage(house->TextMatrix(0, 2).trimmed());
    EXPECT_TRUE(answers.prompts.contains(message)) << answers.prompts.join('|').toStdString();
    ASSERT_TRUE(house->isEditing());
    EXPECT_EQ(e->text(), "1e3");
    // Escape gives up the edit, which shows that the refused text had not reached the cell.
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(house->TextMatrix(1, 2), "4");
    answers.prompts.clear();
    ecotest::typeCell(house, 1, 2, QStringLiteral("１２"));
    EXPECT_EQ(house->TextMatrix(1, 2), "12");
    EXPECT_TRUE(answers.prompts.isEmpty()) << answers.prompts.join('|').toStdString();
}

// The day's counts as the suite tries its number boxes: the bags of kitchen waste and the
// household packaging's recycled and thrown-away counts (their cells' editor).
const platform::testing::SuiteNumberBox kCountBoxes[] = {
    {"homeledger", "frmKankyo", "txtDustNum_0", "生ごみ個数（小）", kWhole, "12"},
    {"homeledger", "frmKankyo", "txtDustNum_1", "生ごみ個数（中）", kWhole, "12"},
    {"homeledger", "frmKankyo", "txtDustNum_2", "生ごみ個数（大）", kWhole, "12"},
    {"homeledger", "frmKankyo", "flexEditor", "ﾘｻｲｸﾙ数量", kWhole, "120", true},
    {"homeledger", "frmKankyo", "flexEditor", "捨てた数量", kWhole, "120", true},
};

// Each count takes the figure read and the day is saved with it as the next day is chosen, or
// the count is refused naming its box and the day stays, saving nothing (never 0).
TEST_F(KankyoWindow, TheCountsReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    const int32_t day = 20050410;
    for (const SuiteNumberBox& b : kCountBoxes) {
        SCOPED_TRACE(std::string(b.window) + "." + b.box + " " + b.name);
        const QString box = QString::fromLatin1(b.box);
        const bool cell = box == QLatin1String("flexEditor");
        const QString name = QString::fromUtf8(b.name);
        const int col = name == QStringLiteral("ﾘｻｲｸﾙ数量") ? 2 : 3;
        platform::testing::SuiteNumberWindow window;
        // Called to get a fresh window for a case. Both tables are emptied first, so a count saved
        // by an earlier case cannot pass for this one's, and widgets waiting for deletion are
        // removed before the new window opens. For a grid column it also opens the cell's editor,
        // and null tells that this did not work.
        window.open = [&]() -> QWidget* {
            delete w;
            w = nullptr;
            exec(data(), "DELETE FROM 生粗大ごみ");
            exec(data(), "DELETE FROM 家庭ごみ");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            open(day);
            if (!cell) return w;
            FlexGrid* house = find<FlexGrid>("vsGrid_0");
            EXPECT_EQ(house->TextMatrix(0, col).trimmed(), name);
            house->Select(1, col);
            emit house->Click();
            QCoreApplication::processEvents();
            if (!house->isEditing()) house->EditCell();
            return ecotest::cellEditor(house) != nullptr ? w : nullptr;
        };
        // Commits what was typed and gives back the figure that reached the table, or nullopt for
        // a refusal. A cell can refuse at Return, and then the edit is given up; otherwise the
        // next day is chosen, and a date that has not moved means refusal.
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            FlexGrid* house = find<FlexGrid>("vsGrid_0");
            if (cell) {
                QTest::keyClick(ecotest::cellEditor(house), Qt::Key_Return);
                QCoreApplication::processEvents();
                if (house->isEditing()) {
                    EXPECT_EQ(house->TextMatrix(1, col), QString()) << "nothing stored";
                    QTest::keyClick(ecotest::cellEditor(house), Qt::Key_Escape);
                    QCoreApplication::processEvents();
                    return std::nullopt;
                }
            }
            find<QPushButton>("ssBtnDay_1")->click();
            QCoreApplication::processEvents();
            if (w->StartDate() == day) {
                // A refused count must not leave a row in either table, not even one with a zero.
                EXPECT_EQ(scalar(data(), "SELECT COUNT(*) FROM 生粗大ごみ").toInt() +
                              scalar(data(), "SELECT COUNT(*) FROM 家庭ごみ").toInt(),
                          0)
                    << "nothing saved";
                return std::nullopt;
            }
            QString sql;
            if (cell) {
                sql = QString("SELECT %1 FROM 家庭ごみ WHERE DustDate=%2 AND PackCd=%3")
                          .arg(col == 2 ? "RecycleDustNum" : "DumpDustNum")
                          .arg(day)
                          .arg(house->RowData(1).toInt());
            } else {
                const char* field = box.endsWith(u'0')   ? "SmlDustNum"
                                    : box.endsWith(u'1') ? "MdlDustNum"
                                                         : "BigDustNum";
                sql = QString("SELECT %1 FROM 生粗大ごみ WHERE DustDate=%2").arg(field).arg(day);
            }
            const QVariant stored = scalar(data(), sql);
            // A stored 0 is given back as no figure, so a text wrongly saved as 0 cannot pass as a
            // count that was read.
            if (stored.isNull() || stored.toInt() == 0) return std::nullopt;
            return stored.toDouble();
        };
        platform::testing::expectSuiteNumberCases(b, window, answers.prompts);
    }
    // A count takes three places: a key past them is not taken.
    FlexGrid* house = find<FlexGrid>("vsGrid_0");
    answers.prompts.clear();
    ecotest::typeCell(house, 1, 3, "1234");
    EXPECT_EQ(house->TextMatrix(1, 3), "123");
    EXPECT_TRUE(answers.prompts.isEmpty()) << answers.prompts.join('|').toStdString();
}

// A count pasted or committed past its three places is never cut to them (1234 is not 123):
// nothing of it goes in, as in a number box of its own, it is told naming the column and its
// places, and the cell keeps its count; one that fits is read right and saved with the day.
TEST_F(KankyoWindow, ACountPastItsPlacesPastedOrCommittedIsNotCut)
{
    const int32_t day = 20050410;
    open(day);
    FlexGrid* house = find<FlexGrid>("vsGrid_0");
    const struct
    {
        bool paste;
        QString text;
        const char* kept;  // what the editor shows after it
        const char* cell;  // what the cell holds when the edit ends
        bool tooLong;
    } cases[] = {
        {true, QStringLiteral("1234"), "45", "45", true},
        {true, QStringLiteral("1,234"), "45", "45", true},
        // The composition has taken the selection's place; Escape leaves the cell as it was.
        {false, QStringLiteral("１２３４"), "", "45", true},
        {true, QStringLiteral("987"), "987", "987", false},
        {false, QStringLiteral("９８７"), "987", "987", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.paste ? "pasted " : "committed ") + c.text.toStdString());
        // Every case starts from 45, so a kept count can be told from an emptied or a cut one.
        ecotest::typeCell(house, 1, 3, "45");
        ASSERT_EQ(house->TextMatrix(1, 3), "45");
        answers.prompts.clear();
        house->Select(1, 3);
        emit house->Click();
        QCoreApplication::processEvents();
        if (!house->isEditing()) house->EditCell();
        QLineEdit* e = ecotest::cellEditor(house);
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->selectAll();
        // Pasting goes through the clipboard and Ctrl+V. The other way sends what an input method
        // sends: first the composition, which replaces the selected 45, then the committed text.
        if (c.paste) {
            QApplication::clipboard()->setText(c.text);
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        } else {
            QInputMethodEvent preedit(c.text, {});
            QApplication::sendEvent(e, &preedit);
            QInputMethodEvent commit;
            commit.setCommitString(c.text);
            QApplication::sendEvent(e, &commit);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(e->text(), QString::fromLatin1(c.kept));
        // The prompts are copied before the edit ends, so that told holds just what the text
        // itself brought up.
        const QStringList told = answers.prompts;
        // Return is used where the editor already shows what the cell should hold. The refused
        // composition leaves the editor empty while 45 is expected, so that edit is given up with
        // Escape.
        QTest::keyClick(e, QLatin1String(c.cell) == c.kept ? Qt::Key_Return : Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_FALSE(house->isEditing());
        EXPECT_EQ(house->TextMatrix(1, 3), QString::fromLatin1(c.cell));
        if (c.tooLong)
            EXPECT_EQ(told, QStringList{common::numberbox::FncTooLongMessage(
                                QStringLiteral("捨てた数量"), 3)});
        else
            EXPECT_TRUE(answers.prompts.isEmpty()) << answers.prompts.join('|').toStdString();
    }
    // The last case left 987 in the cell, and moving to the next day saves it.
    find<QPushButton>("ssBtnDay_1")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(scalar(data(), QString("SELECT DumpDustNum FROM 家庭ごみ WHERE DustDate=%1 AND "
                                     "PackCd=%2")
                                 .arg(day)
                                 .arg(house->RowData(1).toInt()))
                  .toInt(),
              987);
}

TEST_F(KankyoWindow, MonthMovesFollowTheCalendarAndTheYear)
{
    open(20050131 + 10000);  // 2006/01/31
    find<QPushButton>("ssBtnMonth_1")->click();
    // One month after 31 January is taken as 31 February. February 2006 has 28 days, so the date
    // runs three days into March.
    EXPECT_EQ(w->StartDate(), 20060303);
    find<QPushButton>("ssBtnMonth_1")->click();
    ASSERT_EQ(answers.prompts.size(), 1);
    // 3 April lies past the year's end on 31 March. The month button's text ends differently from
    // that of the day button, and it is compared whole.
    EXPECT_EQ(answers.prompts[0],
              "記入終了日より後なので、2006/04/03 は指定することが出来ません。");
    EXPECT_EQ(find<QComboBox>("cmbTuki")->count(), 12);
}

TEST_F(KankyoWindow, APackagingKindAddedElsewhereBecomesALastRow)
{
    open(20050410);
    // The first notice adds kind 7 below the listed ones with nothing undisposed. The second takes
    // kind 1 away, so the rows below move up and no gap is left.
    w->PackNotify("紙パック", 7, 2, "本", 0);
    FlexGrid* g = find<FlexGrid>("vsGrid_0");
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->TextMatrix(3, 0), "紙パック");
    EXPECT_EQ(g->TextMatrix(3, 1), "0");
    w->PackNotify("", 1, 1, "", 0);
    EXPECT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->TextMatrix(1, 0), "ペットボトル");
}

TEST_F(KankyoWindow, AMonthRecordRunsOnWithTheDateOnTheNextPage)
{
    // Days 1 and 2 take 29 household lines each (kinds no longer listed), day 3 starts on line 58
    // with three other-garbage entries, so its block runs onto the second page.
    for (int day = 1; day <= 2; ++day)
        for (int code = 100; code < 129; ++code)
            exec(data(),
                 QString("INSERT INTO 家庭ごみ VALUES(2005040%1,%2,1,0)").arg(day).arg(code));
    exec(data(),
         "INSERT INTO 生粗大ごみ (DustDate,SmlDustNum,MdlDustNum,BigDustNum,SonotaDustNum,"
         "SonotaDustNm1,SonotaDustNm2,SonotaDustNm3,SonotaDustBunryo1) VALUES(20050403,0,0,"
         "1,3,'椅子','机','棚','木製')");
    open(20050415);
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "garbage-record.pdf";
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    common::PrnTarget = &printer;
    // PRStart gives 0 when the record was printed.
    EXPECT_EQ(w->PRStart(0), 0);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    // The day's block starts on the first page as 04/03. The form 4/3, without leading zeros,
    // marks the date repeated on the second page, so the two cannot be mixed up.
    EXPECT_NE(doc.find("04/03", 0), nullptr);
    EXPECT_NE(doc.find("4/3", 1), nullptr);
    EXPECT_NE(doc.find("(他)", 0), nullptr);
    EXPECT_NE(doc.find("机", 1), nullptr);
    EXPECT_NE(doc.find("Page", 1), nullptr);
    const pdftext::Word* date = doc.find("4/3", 1);
    const pdftext::Word* desk = doc.find("机", 1);
    ASSERT_TRUE(date && desk);
    // The repeated date has to stand level with the entry that opens the second page, within a
    // small tolerance for differing text heights.
    EXPECT_NEAR(date->yMin, desk->yMin, 6.0);
}

TEST_F(KankyoWindow, AnEmptyMonthPrintsNothing)
{
    open(20050415);
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "garbage-empty.pdf";
    printer.setOutputPdf(pdf);
    common::PrnTarget = &printer;
    // 1 tells the caller that there was nothing to print, and the user gets one message.
    EXPECT_EQ(w->PRStart(0), 1);
    EXPECT_EQ(answers.prompts, QStringList{eco::kMsgNoPrintData});
}

TEST_F(KankyoWindow, AFailedSaveKeepsTheWindowOpenAndTheTotalsShut)
{
    open(20050410);
    exec(data(), "DROP TABLE 家庭ごみ");
    ecotest::typeCell(find<FlexGrid>("vsGrid_0"), 2, 3, "2");
    // The window answers through the argument: 1 calls the closing off. The day is still unsaved
    // afterwards, so the totals command tries the save again and fails again, which gives the
    // second message.
    int16_t cancel = 0;
    w->FrmUnLoad(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_TRUE(w->isVisible());
    w->findChild<QAction*>("mnuDataItem_0")->trigger();
    EXPECT_EQ(answers.prompts, (QStringList{eco::kMsgDaySaveFailed, eco::kMsgDaySaveFailed}));
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->objectName() == "frmKankyoSyukei" && top->isVisible());
}

TEST_F(KankyoWindow, ThePrintCommandSavesTheDayAndHoldsTheBookUntilTheDialogCloses)
{
    // A QPointer turns null when its widget is destroyed, so it can show later that closing really
    // removed the dialog. It is declared before the registry entry, whose factory writes to it by
    // reference.
    QPointer<QWidget> dialog;
    common::WindowRegistry::Scoped pr("frmPRSELECT", [&](QWidget* parent) {
        dialog = new QWidget(parent, Qt::Tool);
        return dialog.data();
    });
    frmMain main;
    MainForm() = &main;
    main.show();
    open(20050410);
    ecotest::typeCell(find<FlexGrid>("vsGrid_0"), 1, 2, "3");
    w->findChild<QAction*>("mnuDataItem_2")->trigger();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->property("TitleCap").toString(), "ごみの記録を印刷します。");
    // The count is in the table while the dialog is still open, so the printout will include the
    // day on the screen.
    EXPECT_EQ(scalar(data(), "SELECT RecycleDustNum FROM 家庭ごみ WHERE DustDate=20050410").toInt(),
              3);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_FALSE(main.isEnabled());
    // In Qt, disabling a widget disables its children too, but a child that is a window can be
    // enabled again by itself. The dialog must stay usable while its parent is held.
    EXPECT_TRUE(dialog->isEnabled());
    dialog->close();
    // Runs the deletion waiting after the close at once, instead of in some later event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_TRUE(w->isEnabled());
    EXPECT_TRUE(main.isEnabled());
    // The book goes first, then the main window is unloaded and its queued work run, and the
    // global pointer is cleared last, while main still exists.
    delete w;
    w = nullptr;
    int16_t cancel = 0;
    main.FrmUnLoad(cancel);
    QCoreApplication::processEvents();
    MainForm() = nullptr;
}

TEST_F(KankyoWindow, TheRecyclingAndSettingsEditorsHoldTheBookAndTheMainWindow)
{
    frmMain main;
    MainForm() = &main;
    main.show();
    open(20050410);
    for (const char* form : {"frmRecycleSet", "frmKankyoSyukeiSet"}) {
        QPointer<QWidget> editor;
        // Declared inside the loop, so each form's registration ends with its own round.
        common::WindowRegistry::Scoped stand(form, [&](QWidget* parent) {
            editor = new QWidget(parent, Qt::Tool);
            return editor.data();
        });
        const char* item = QByteArray(form) == "frmRecycleSet" ? "mnuToolItem_1" : "mnuToolItem_2";
        w->findChild<QAction*>(item)->trigger();
        ASSERT_TRUE(editor) << form;
        // Both editors are opened with hensyu set to 1, which is why they can share one check.
        EXPECT_EQ(editor->property("hensyu").toInt(), 1) << form;
        EXPECT_FALSE(w->isEnabled()) << form;
        EXPECT_FALSE(main.isEnabled()) << form;
        EXPECT_TRUE(editor->isEnabled()) << form;
        editor->close();
        // Deleted here and now, so the checks after it see the state with the editor gone.
        delete editor.data();
        EXPECT_TRUE(w->isEnabled()) << form;
        EXPECT_TRUE(main.isEnabled()) << form;
    }
    delete w;
    w = nullptr;
    int16_t cancel = 0;
    main.FrmUnLoad(cancel);
    QCoreApplication::processEvents();
    MainForm() = nullptr;
}

TEST_F(KankyoWindow, TheSettingsHubHoldsTheOtherWindowsWhileItIsActive)
{
    // The real hub is used here rather than a plain widget, since its own reaction to becoming
    // active is under test.
    const common::WindowRegistry::Scoped hubForm(
        "frmKankyoSet", [](QWidget* parent) { return new frmKankyoSet(parent); });
    open(20050410);
    QWidget other;
    other.setObjectName("frmOther");
    other.show();
    find<QToolButton>("imgToolIcon_2")->click();
    QPointer<QWidget> hub;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmKankyoSet" && top->isVisible()) hub = top;
    ASSERT_TRUE(hub);
    // The event is sent by hand, so the test does not depend on the desktop really bringing the
    // hub to the front.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(hub, &activate);
    EXPECT_FALSE(other.isEnabled());
    EXPECT_TRUE(hub->isEnabled());
    EXPECT_TRUE(w->isEnabled());  // the book owns the hub
    hub->findChild<QPushButton*>("Cmd_99")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(other.isEnabled());
    EXPECT_TRUE(w->isEnabled());
}

}  // namespace
}  // namespace homeledger
