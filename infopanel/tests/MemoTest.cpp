/*
 * Runs a whole panel on a fresh data root and checks its memo part from the outside: labels, edit
 * dialog, menu commands and the rows of t_memo. Each test calls start() first, which can seed the
 * table before the panel opens it, records message boxes instead of showing them, and fills
 * result, panel and memo. Most edits go through editMemo(), and rows() then shows what really
 * reached the database. A test that restarts the panel must reset result.panel and release the
 * instance before the next modMain::Main, because panel and memo only point into the old one.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "infopanel/app/PanelControlClass.h"
#include "infopanel/app/frmPanel.h"
#include "infopanel/app/modMain.h"
#include "infopanel/data/PanelDatabase.h"
#include "infopanel/data/modConfig.h"
#include "infopanel/parts/BuiltinParts.h"
#include "infopanel/parts/MemoPlugin.h"
#include "infopanel/parts/MemoStore.h"
#include "infopanel/parts/frmMemo.h"
#include "infopanel/tests/PanelTestSupport.h"
#include "platform/ini/Profile.h"
#include "platform/ui/Twips.h"

using namespace infopanel;
using namespace common::basModalShow;

namespace {

class Memos : public ::testing::Test
{
protected:
    // The panel started on a fresh data root: its memo part works on the real PanelDat.mdb.
    void start(const std::function<void(common::clsDBIO&)>& seed = {})
    {
        // The returned folder is joined to file names without a separator, so it has to end in
        // one.
        const QString data = paneltest::setUpSuite();
        platform::ini::writeString(data + QStringLiteral("bootlog.ini"),
                                   QStringLiteral("Environment"), QStringLiteral("FirstSetup"),
                                   QStringLiteral("Success"));
        // The seed goes into the PanelDat.mdb of the template folder and is closed before Main
        // runs. Tests that seed rely on the panel's new database starting out with these rows.
        if (seed) {
            common::clsDBIO db;
            ASSERT_TRUE(db.DbOpenWt(paneltest::templateFolder(), QStringLiteral("PanelDat.mdb")));
            seed(db);
            db.DbClose();
        }
        // The lambda reads answer when a box is asked for, so a test can switch between vbYes and
        // vbNo midway.
        SetMsgBoxAnswerer([this](const MsgBoxRequest& r) -> int16_t {
            boxes << r.prompt;
            return answer;
        });
        // The parts of other programs stand in as the installed panel registers them.
        PartRegistry::unregisterAll();
        registerStandInParts();
        modMain::StartOptions o;
        o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
        o.menu = &menu;
        // A start that has to show a message fails the test, even if Main then goes on.
        o.showMessage = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
        result = modMain::Main(o);
        ASSERT_TRUE(result.run);
        panel = result.panel.get();
        // Looked up by object name and type; findChild gives nullptr if no such part was made.
        memo = panel->window()->findChild<MemoPlugin*>(QStringLiteral("ctlMemo"));
        ASSERT_NE(memo, nullptr);
        // The tests index the slots 0 to 4 directly, so another count has to stop here.
        ASSERT_EQ(memo->memoCount(), 5);
    }
    // The panel goes first, while its parts are still registered. The answerer goes last: it
    // captures this fixture, so it must not outlive it, yet a box raised while the panel closes
    // still finds it.
    void TearDown() override
    {
        result.panel.reset();
        modMain::releaseInstance();
        PartRegistry::unregisterAll();
        SetMsgBoxAnswerer({});
    }
    // The panel's own open connection, usable only while the panel exists. A test must not call
    // this or rows() between resetting result.panel and the next start.
    common::clsDBIO& db() { return *panel->panelDatabase().db(); }
    QList<QVariantList> rows()
    {
        // Each row becomes five values: 0 disporder, 1 hasdate, 2 color, 3 text, 4 updated. The
        // fallbacks -1 and true differ from what an empty slot holds, so a value that is absent
        // cannot pass for a right one.
        QList<QVariantList> out;
        const int16_t h = db().RcOpen(QStringLiteral("SELECT *"), QStringLiteral("FROM t_memo"),
                                      QStringLiteral("ORDER BY disporder, id"));
        // The first row is read before RCNext is called, so the loop counts on RcOpen standing on
        // it already. With a handle of 0 or less the list stays empty and nothing is closed.
        for (bool more = h > 0; more; more = db().RCNext(h)) {
            out << QVariantList{db().GetData(h, QStringLiteral("disporder"), -1),
                                db().GetData(h, QStringLiteral("hasdate"), true),
                                db().GetData(h, QStringLiteral("color"), -1),
                                db().GetData(h, QStringLiteral("text"), QString()),
                                db().GetData(h, QStringLiteral("updated"), QVariant())};
        }
        if (h > 0) db().RcClose(h);
        return out;
    }
    // Opens the edit dialog of memo i by a double-click and hands it to `use` once it shows.
    void editMemo(int i, const std::function<void(frmMemo*)>& use)
    {
        bool used = false;
        // The double-click below does not return until the modal dialog is closed. The work is
        // therefore queued beforehand and runs from the dialog's own event loop, where
        // openDialog() can find it.
        QTimer::singleShot(0, [&] {
            frmMemo* d = memo->openDialog();
            ASSERT_NE(d, nullptr);
            used = true;
            use(d);
            // Closes a dialog that `use` left open; otherwise the double-click would never return
            // and the test would hang.
            if (d->isVisible()) d->cmdCancel->click();
        });
        QTest::mouseDClick(memo->memoLabel(i), Qt::LeftButton);
        // Stays false when no dialog was found, so a test cannot pass with its checks inside `use`
        // never run.
        EXPECT_TRUE(used);
    }

    // Owns the running panel; panel and memo below are borrowed from it and must be fetched anew
    // after each restart.
    modMain::StartResult result;
    PanelControlClass* panel = nullptr;
    MemoPlugin* memo = nullptr;
    paneltest::FakeMenuControl menu;
    // The prompts in the order they came up; tests clear the list when they want to count from a
    // later point.
    QStringList boxes;
    int16_t answer = vbYes;
};

}  // namespace

TEST_F(Memos, AnEmptyTableGrowsToOneRowPerSlotInSlotOrder)
{
    start();
    const QList<QVariantList> r = rows();
    // Nothing was seeded, so these five rows were added by the panel as it started.
    ASSERT_EQ(r.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(r[i][0].toInt(), i);
        EXPECT_FALSE(r[i][1].toBool());
        EXPECT_EQ(r[i][2].toInt(), 0);
        EXPECT_TRUE(r[i][4].isValid() && !r[i][4].isNull());
        EXPECT_EQ(memo->shownPicture(i), 0);
    }
}

TEST_F(Memos, DatedMemosCountTheDaysAndTodaysWearsTheTodayNote)
{
    // The panel works by the real clock until setToday() is called, so the seeded dates are set
    // relative to the current day.
    const QDate today = QDate::currentDate();
    start([&](common::clsDBIO& db) {
        struct Row
        {
            int order;
            QDate date;
            const char* text;
            int color;
        };
        // An invalid QDate is stored as a null date with hasdate false. Orders 5 and 6 lie beyond
        // the five slots and must be neither shown nor removed.
        for (const Row& row :
             {Row{0, today, "会議", 1}, Row{1, today.addDays(1), "歯医者", 2},
              Row{2, today.addDays(-3), "ごみ", 0},
              Row{3, QDate(today.year(), 12, 24), "クリスマス", 0},
              Row{5, QDate(), "使われない行", 0}, Row{6, QDate(), "使われない行", 0}})
            ASSERT_TRUE(db.FncInsertBound(
                QStringLiteral("t_memo"),
                {QStringLiteral("disporder"), QStringLiteral("[date]"), QStringLiteral("hasdate"),
                 QStringLiteral("[text]"), QStringLiteral("color")},
                {row.order, row.date.isValid() ? QVariant(row.date.startOfDay()) : QVariant(),
                 row.date.isValid(), QString::fromUtf8(row.text), row.color}));
        // A text longer than two lines of 20 bytes, with a double-byte character across the end
        // of the first.
        ASSERT_TRUE(db.FncInsertBound(
            QStringLiteral("t_memo"),
            {QStringLiteral("disporder"), QStringLiteral("hasdate"), QStringLiteral("[text]"),
             QStringLiteral("color")},
            {4, false,
             QStringLiteral("a") + QString::fromUtf8("あいうえおかきくけこさしすせそたち"), 0}));
    });
    EXPECT_EQ(rows().size(), 7) << "rows beyond the slots stay";
    EXPECT_EQ(memo->memo(0).tooltip, QString::fromUtf8("本日です"));
    EXPECT_EQ(memo->shownPicture(0), 3) << "today's note whatever its colour";
    EXPECT_EQ(memo->memo(1).tooltip, QString::fromUtf8("あと1日です"));
    // A memo that is not for today shows the picture of its own colour number, here 2; picture 3
    // is the today note.
    EXPECT_EQ(memo->shownPicture(1), 2);
    EXPECT_EQ(memo->memo(2).tooltip, QString::fromUtf8("3日たちました"));
    // The label puts month and day before the text, without the year.
    EXPECT_TRUE(memo->memoLabel(3)->text().startsWith(QStringLiteral("12/24 ")));
    const QStringList lines = memo->memoLabel(4)->text().split(u'\n');
    // The a and nine double-byte characters make 1 + 9 * 2 = 19 bytes. A tenth would make 21, so
    // it moves whole to the second line, which then holds 8 * 2 = 16 bytes.
    EXPECT_EQ(lines.value(0), QStringLiteral("a") + QString::fromUtf8("あいうえおかきくけ"));
    EXPECT_EQ(lines.value(1), QString::fromUtf8("こさしすせそたち"));

    // After midnight the hourly redraw moves today's memo to its colour.
    memo->setToday(today.addDays(1));
    // The redraw works out pictures and tooltips from the new day: memo 0 is now one day past, so
    // it drops from picture 3 to its colour 1.
    memo->draw_all();
    EXPECT_EQ(memo->shownPicture(0), 1);
    EXPECT_EQ(memo->memo(0).tooltip, QString::fromUtf8("1日たちました"));
}

TEST_F(Memos, AMemoWrittenInTheDialogComesBackAfterARestart)
{
    start();
    editMemo(1, [&](frmMemo* d) {
        EXPECT_FALSE(d->cboYear->isEnabled());
        // The click goes near the left edge because the middle of a wide check box can lie beyond
        // its text, where a click does not toggle it.
        QTest::mouseClick(d->chkHas_date, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(d->cboYear->isEnabled());
        d->cboYear->setCurrentText(QStringLiteral("2024"));
        d->cboMonth->setCurrentText(QStringLiteral("2"));
        // The argument is the day to select. 2024 is a leap year, so February gets 29 entries and
        // the 29th can be chosen.
        d->update_day_combo(29);
        EXPECT_EQ(d->cboDay->count(), 29);
        EXPECT_EQ(d->cboDay->currentText(), QStringLiteral("29"));
        // 2023 has no 29 February: day 1.
        d->cboYear->setCurrentText(QStringLiteral("2023"));
        // Called without a day: the list shrinks from 29 to 28 entries and the selection goes to
        // 1, not to the nearest day, 28.
        d->update_day_combo();
        EXPECT_EQ(d->cboDay->count(), 28);
        EXPECT_EQ(d->cboDay->currentText(), QStringLiteral("1"));
        d->cboMonth->setCurrentText(QStringLiteral("4"));
        d->update_day_combo(30);
        d->imgcboColors->setCurrentIndex(2);
        d->txtMemo->setFocus();
        // The two half-width blanks at the end are there to be trimmed; the text checked after OK
        // no longer has them.
        d->txtMemo->insertPlainText(QString::fromUtf8("町内会の集まり  "));
        QTest::keyClick(d->txtMemo, Qt::Key_Return);  // no line break in a memo
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(memo->memo(1).text, QString::fromUtf8("町内会の集まり"));
    EXPECT_EQ(memo->memo(1).date, QDate(2023, 4, 30));
    EXPECT_EQ(memo->memo(1).color, 2);
    EXPECT_TRUE(memo->memoLabel(1)->text().startsWith(QString::fromUtf8("4/30 町内会")));
    // Closing the dialog leaves no memo selected, so a menu command needs a new select() first.
    EXPECT_EQ(memo->selected(), -1);

    // The panel again, on the same data: the memo is back.
    result.panel.reset();
    // Both steps come before the second Main, so that the database is closed and read again from
    // disk. Until they are set again below, panel and memo point to destroyed objects.
    modMain::releaseInstance();
    modMain::StartOptions o;
    o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
    o.menu = &menu;
    o.showMessage = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
    result = modMain::Main(o);
    ASSERT_TRUE(result.run);
    panel = result.panel.get();
    memo = panel->window()->findChild<MemoPlugin*>(QStringLiteral("ctlMemo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->memo(1).text, QString::fromUtf8("町内会の集まり"));
    EXPECT_TRUE(memo->memo(1).hasdate);

    // Unticking the date keeps the stored date but shows the memo undated.
    editMemo(1, [&](frmMemo* d) {
        EXPECT_TRUE(d->chkHas_date->isChecked());
        // The dialog fills its day box from the stored date, 30 April 2023, and not with a
        // default.
        EXPECT_EQ(d->cboDay->currentText(), QStringLiteral("30"));
        QTest::mouseClick(d->chkHas_date, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_FALSE(memo->memo(1).hasdate);
    // The label now begins with the text itself, as the 4/30 in front is written only while
    // hasdate is set.
    EXPECT_TRUE(memo->memoLabel(1)->text().startsWith(QString::fromUtf8("町内会")));
}

TEST_F(Memos, TheDialogRefusesLongTextsAndKeepsWhatWasTypedWhenTheSaveFails)
{
    start();
    editMemo(0, [&](frmMemo* d) {
        // 101 characters of two bytes each are 202 bytes. The limit counts bytes, although the
        // message speaks of characters.
        d->txtMemo->setPlainText(QString(101, QChar(0x3042)));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(boxes.value(0), QString::fromUtf8("メモは200文字以内で記入してください"));
        // Exactly 200 bytes is still allowed, so the next OK gets past the length check and
        // reaches the save.
        d->txtMemo->setPlainText(QString(200, u'x'));
        // The table is gone: nothing can be stored, and the dialog stays with the text.
        ASSERT_TRUE(db().DbExecute(QStringLiteral("DROP TABLE t_memo")));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(
            boxes.value(1),
            QString::fromUtf8("メモを保存できませんでした。入力した内容は画面に残っています。"));
        EXPECT_EQ(d->txtMemo->toPlainText(), QString(200, u'x'));
    });
    // Neither the refused text nor the one that could not be saved got into the slot; editMemo()
    // left the dialog by Cancel.
    EXPECT_EQ(memo->memo(0).text, QString());
}

TEST_F(Memos, TheTextBoxTakes200CharactersAndTheMemo200Bytes)
{
    start();
    editMemo(0, [&](frmMemo* d) {
        d->activateWindow();
        // Keyboard focus exists only in an active window, and both the typing and the focus check
        // below depend on it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        d->txtMemo->setFocus();
        QTest::keyClicks(d->txtMemo, QString(205, u'x'));
        EXPECT_EQ(d->txtMemo->toPlainText(), QString(200, u'x')) << "typing stops at 200";
        d->txtMemo->clear();
        // 101 double-byte characters fit the box but not the memo's 200 bytes.
        QInputMethodEvent commit(QString(), {});
        // A commit from an input method brings the whole text in at once, unlike the single key
        // presses above, so the box's limit has to hold on this path too: 101 characters are
        // within its 200.
        commit.setCommitString(QString(101, QChar(0x3042)));
        QApplication::sendEvent(d->txtMemo, &commit);
        EXPECT_EQ(d->txtMemo->toPlainText(), QString(101, QChar(0x3042)));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(boxes.value(0), QString::fromUtf8("メモは200文字以内で記入してください"));
        // Told once: the text kept the focus, so the click on OK was not made as well.
        EXPECT_EQ(boxes.size(), 1);
        EXPECT_EQ(QApplication::focusWidget(), d->txtMemo);
        // Cancel has to get out even though the text in the box is still too long.
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(memo->memo(0).text, QString());
}

TEST_F(Memos, TheMenuDeletesMovesAndColoursTheSelectedMemo)
{
    start();
    for (int i : {0, 1}) {
        // Each menu command works on the selected slot, so the test selects one again before every
        // command.
        memo->select(i);
        editMemo(i, [&](frmMemo* d) {
            d->txtMemo->setPlainText(i == 0 ? QStringLiteral("first") : QStringLiteral("second"));
            d->imgcboColors->setCurrentIndex(1);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
    }
    memo->select(0);
    memo->menuCommand(QStringLiteral("up"));  // the top one stays
    EXPECT_EQ(memo->memo(0).text, QStringLiteral("first"));
    memo->select(0);
    memo->menuCommand(QStringLiteral("down"));
    EXPECT_EQ(memo->memo(0).text, QStringLiteral("second"));
    EXPECT_EQ(memo->memo(1).text, QStringLiteral("first"));
    // Slots and table must agree after a move: row 1, value 3 is the text now stored for the
    // second slot.
    EXPECT_EQ(rows().value(1).value(3).toString(), QStringLiteral("first"));
    memo->select(4);
    memo->menuCommand(QStringLiteral("down"));  // the last one stays
    memo->select(1);
    memo->menuCommand(QStringLiteral("color3"));
    // The menu counts colours from 1 and the table from 0, so color3 is stored as 2.
    EXPECT_EQ(rows().value(1).value(2).toInt(), 2);
    // With No as the answer the delete command must leave the memo alone; the same command is then
    // repeated with Yes.
    answer = vbNo;
    memo->select(1);
    memo->menuCommand(QStringLiteral("delete"));
    EXPECT_EQ(memo->memo(1).text, QStringLiteral("first"));
    answer = vbYes;
    memo->select(1);
    memo->menuCommand(QStringLiteral("delete"));
    EXPECT_TRUE(boxes.contains(QString::fromUtf8("このメモを削除します")));
    // Deleting empties the slot in place; the memos below it do not move up.
    EXPECT_EQ(memo->memo(1).text, QString());
    EXPECT_EQ(memo->memo(1).color, 0) << "deleting from the menu resets the colour";
    EXPECT_EQ(rows().size(), 5) << "no row is ever deleted";
}

TEST_F(Memos, AMoveThatCannotBeStoredWhollyStoresNothing)
{
    start();
    for (int i : {0, 1}) {
        memo->select(i);
        editMemo(i, [&](frmMemo* d) {
            d->txtMemo->setPlainText(i == 0 ? QStringLiteral("first") : QStringLiteral("second"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
    }
    // The two writes of a move as one change: when the second cannot be made (here a slot
    // that does not exist), the first is not kept either, nor are the slots changed.
    std::vector<MemoRecord> slots;
    // These are copies, so the swap below changes neither the panel's slots nor its table.
    for (int i = 0; i < memo->memoCount(); ++i) slots.push_back(memo->memo(i));
    std::swap(slots[0], slots[1]);
    const std::vector<MemoRecord> swapped = slots;
    // Slot 0 could be written, but the list has only the slots 0 to 4, so the write for 99 must
    // fail and take the first one back with it.
    EXPECT_FALSE(MemoStore::save_memos(db(), slots, 0, 99));
    EXPECT_EQ(slots[0].text, swapped[0].text);
    // The swap carried disporder along with the records, and a failed save must not have
    // renumbered them.
    EXPECT_EQ(slots[0].disporder, swapped[0].disporder);
    const QList<QVariantList> r = rows();
    ASSERT_GE(r.size(), 2);
    // The table still has the order from before the swap, read through the same connection that
    // made the attempt.
    EXPECT_EQ(r[0][3].toString(), QStringLiteral("first"));
    EXPECT_EQ(r[1][3].toString(), QStringLiteral("second"));
    // Both writes made: the move is stored whole.
    EXPECT_TRUE(MemoStore::save_memos(db(), slots, 0, 1));
    // The same list with two real slots goes through, and the rows now come back in the swapped
    // order.
    EXPECT_EQ(rows().value(0).value(3).toString(), QStringLiteral("second"));
    EXPECT_EQ(rows().value(1).value(3).toString(), QStringLiteral("first"));
}

TEST_F(Memos, OnlyHalfWidthBlanksAreTrimmedFromTheTextAndItsSecondLine)
{
    start();
    // The skin's memo line holds 20 bytes: the second line begins with a full-width blank.
    const QString text = QString(20, u'a') + QString::fromUtf8("　二行目");
    editMemo(0, [&](frmMemo* d) {
        // Adds one full-width blank and two half-width ones; only the last two may go.
        // QString::trimmed() would not do here, as it takes the full-width blank for white space
        // too.
        d->txtMemo->setPlainText(text + QString::fromUtf8("　  "));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(memo->memo(0).text, text + QString::fromUtf8("　"));
    // The twenty a's fill the first line, so the rest starts the second with its full-width blank,
    // which must stay.
    EXPECT_EQ(memo->memoLabel(0)->text().split(u'\n').value(1), QString::fromUtf8("　二行目　"));
}

TEST_F(Memos, ATodaysMemoSaysItKeepsTheTodayNoteWhenItsColourIsChosen)
{
    start([](common::clsDBIO& db) {
        ASSERT_TRUE(db.FncInsertBound(
            QStringLiteral("t_memo"),
            {QStringLiteral("disporder"), QStringLiteral("[date]"), QStringLiteral("hasdate"),
             QStringLiteral("[text]"), QStringLiteral("color")},
            {0, QDate::currentDate().startOfDay(), true, QString::fromUtf8("会議"), 0}));
    });
    // The notice says that today's entry is always shown in the same colour, whatever is set here.
    const QString kept =
        QString::fromUtf8("本日の予定はこの設定に関係なく、常に同じ色で表示されます");
    // From the menu: told, stored, and still the today note.
    memo->select(0);
    memo->menuCommand(QStringLiteral("color2"));
    // Comparing the whole list also proves that the notice came once and nothing else was asked.
    EXPECT_EQ(boxes, QStringList{kept});
    // The chosen colour is stored although it does not show today; it will count once the day has
    // passed.
    EXPECT_EQ(rows().value(0).value(2).toInt(), 1);
    EXPECT_EQ(memo->shownPicture(0), 3);

    // In the dialog: told when the colour box is left, not while a colour is chosen in it.
    boxes.clear();
    editMemo(0, [&](frmMemo* d) {
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        d->imgcboColors->setFocus();
        // The notice comes when the focus leaves this box, so without the focus here the rest
        // would prove nothing.
        ASSERT_EQ(QApplication::focusWidget(), d->imgcboColors);
        d->imgcboColors->setCurrentIndex(2);
        // Qt emits activated only when a user picks an entry, not for setCurrentIndex(), so the
        // test sends it by hand.
        Q_EMIT d->imgcboColors->activated(2);
        EXPECT_TRUE(boxes.isEmpty());
        // Clicking into the text moves the focus out of the colour box, which is what brings up
        // the notice.
        QTest::mouseClick(d->txtMemo, Qt::LeftButton);
        EXPECT_EQ(boxes, QStringList{kept});
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(memo->memo(0).color, 2);
}

// The text field of a box as its style lays it out, beside the arrow.
static int editFieldWidth(QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    // initFrom() takes over the widget's general state, such as its rectangle and font, but not
    // whether it is editable, which can change how a style lays out the field.
    option.editable = box->isEditable();
    return box->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
        .width();
}

TEST_F(Memos, TheDateBoxesShowTheirLongestEntriesWholeSideBySide)
{
    start();
    editMemo(3, [&](frmMemo* d) {
        // This local list hides the fixture's boxes, the recorded prompts, inside the lambda.
        const struct
        {
            QComboBox* box;
            const char* longest;
        } boxes[] = {{d->cboYear, "2029"}, {d->cboMonth, "12"}, {d->cboDay, "29"}};
        // Holds the last pixel column of the box before. A box at x 10 with width 40 ends at 49,
        // so the next may start at 50: touching is allowed, overlapping is not.
        int right = 0;
        for (const auto& b : boxes) {
            EXPECT_GE(editFieldWidth(b.box), b.box->fontMetrics().horizontalAdvance(b.longest))
                << b.box->objectName().toStdString();
            EXPECT_GT(b.box->x(), right) << b.box->objectName().toStdString();
            right = b.box->geometry().right();
        }
        EXPECT_GT(d->imgcboColors->x(), right);
        EXPECT_LE(d->imgcboColors->geometry().right(), d->width());
        // A twip is 1/1440 inch, so 315 twips are 21 pixels at 96 dots per inch.
        EXPECT_EQ(d->imgcboColors->height(), platform::ui::twipsToPixelsY(315));
    });
}

TEST_F(Memos, ADamagedPanelDatabaseIsKeptAsideToldAndMadeAnew)
{
    start();
    // The running panel holds the database, so it has to be gone before its file is overwritten.
    result.panel.reset();
    modMain::releaseInstance();
    // Not a database any more, where the panel's database belongs.
    QFile damaged(PanelDatabase::path());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("this is no database, only some damaged bytes");
    // Closing writes the bytes out before the panel reads the file.
    damaged.close();
    boxes.clear();
    modMain::StartOptions o;
    o.programFolder = qEnvironmentVariable("INFOPANEL_PROGRAM_FOLDER");
    o.menu = &menu;
    o.showMessage = [](const QString& m) { ADD_FAILURE() << m.toStdString(); };
    result = modMain::Main(o);
    ASSERT_TRUE(result.run) << "the panel starts on a new database";
    panel = result.panel.get();
    memo = panel->window()->findChild<MemoPlugin*>(QStringLiteral("ctlMemo"));
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->memoCount(), 5);
    // The loss is told in one message box; showMessage, which would fail the test, must stay
    // silent.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().contains(QString::fromUtf8("が壊れていたため、新しく作り直しました")))
        << boxes.first().toStdString();
    const QStringList aside =
        QDir(modConfig::paths().panelFolder).entryList({QStringLiteral("PanelDat.mdb.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    // The message names the file set aside, so the user can find it.
    EXPECT_TRUE(boxes.first().contains(aside.first()));
    QFile kept(modConfig::paths().panelFolder + aside.first());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // The damaged file is kept byte for byte, not repaired or cut short.
    EXPECT_EQ(kept.readAll(), QByteArray("this is no database, only some damaged bytes"));
}

TEST_F(Memos, AHeldPanelDatabaseRefusesASecondPanelWithTheLockMessage)
{
    start();
    // Another process holds the lock (another user's panel on the same data root).
    PanelDatabase second;
    // The running panel holds the lock even against a second PanelDatabase in the same process.
    // The answer has to be Locked, so that a database in use is not taken for a damaged one and
    // replaced.
    EXPECT_EQ(second.openOrRecreate(), PanelDatabase::Opened::Locked);
    EXPECT_FALSE(second.isOpen());
    result.panel.reset();
    modMain::releaseInstance();
    QProcess holder;
    // With -n flock gives up at once if the lock is taken. With -F it becomes the sleep process
    // instead of starting a child, so killing holder frees the lock; a child would go on holding
    // it.
    holder.start(QStringLiteral("flock"), {QStringLiteral("-n"), QStringLiteral("-F"),
                                           modConfig::paths().panelFolder + "PanelDat.ldb",
                                           QStringLiteral("sleep"), QStringLiteral("30")});
    ASSERT_TRUE(holder.waitForStarted());
    // waitForStarted() only tells that the process runs; the pause gives it time to take the lock.
    QTest::qWait(300);
    // Made directly, not through Main, so that panel_initialize() hands back its failure text.
    PanelControlClass other(&menu);
    QString failure;
    EXPECT_FALSE(other.panel_initialize(&failure));
    EXPECT_EQ(failure, QString::fromUtf8("「Lumora」は、他のユーザーによって起動されています。\r\n"
                                         "起動中の「Lumora」を終了させた後、再度お試しください"));
    holder.kill();
    // The lock is free only once the process has ended, so the next open has to wait for that.
    holder.waitForFinished();
    // With the other one gone, the database opens again, and nothing was set aside.
    EXPECT_EQ(second.openOrRecreate(), PanelDatabase::Opened::Yes);
    EXPECT_TRUE(QDir(modConfig::paths().panelFolder)
                    .entryList({QStringLiteral("PanelDat.mdb.damaged-*")})
                    .isEmpty());
}
