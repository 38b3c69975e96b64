/*
 * Drives the address book's main window through its named actions, key presses and mouse clicks,
 * then checks the records, profile entries, files, message prompts and widget states that result.
 * The tests share process-wide state: the book and recent files behind abk(), the profile file,
 * the kept window placements and the clipboard, so several of them set or clear this state before
 * they act or after they finish. Commands run synchronously. The file chooser, and the handler for
 * a modal dialog, must therefore be in place before the trigger that needs them, or the command
 * would wait for a person.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>

#include "DialogTestSupport.h"
#include "addressbook/app/AddressbookStart.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/app/CCustomChk.h"
#include "addressbook/app/CMyPrintDlg.h"
#include "addressbook/app/CPropAddressbookCard.h"
#include "addressbook/testsupport/JetTestFile.h"
#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"

namespace addressbook {
namespace {

// Adds helpers to FrameFixture, which supplies the window in `frame`, the `add` shorthand for
// records and the list of prompts in `boxes`. Tests may replace `frame`, but must leave it
// pointing at a live window.
class FrameCommandTest : public ::testing::Test, public test::FrameFixture
{
protected:
    // Runs a command by the object name of its action and returns when the command is finished,
    // including any modal dialog it opened. The ASSERT leaves only this helper: with an unknown
    // name the test is marked failed but goes on in the caller.
    void trigger(const char* action)
    {
        QAction* a = frame->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    // Gives null for a name that no action carries, so callers that use the result directly must
    // pass an existing object name.
    QAction* action(const char* name)
    {
        return frame->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Lists the names by position, counted from 1 to VisibleCount(), so the result reflects both
    // the sort order in use and the records the current tab hides.
    QStringList names()
    {
        QStringList l;
        for (int p = 1; p <= abk().store.VisibleCount(); ++p)
            l << abk().store.GetRecord(p)->m_items[kItemName];
        return l;
    }
    // 阿部 and 伊藤 in the book, the window in front and 伊藤 chosen in the focused list, as a
    // person leaves it before a key.
    void chooseTheSecondOfTwo()
    {
        add(QStringLiteral("あべ"), QStringLiteral("阿部"));
        add(QStringLiteral("いとう"), QStringLiteral("伊藤"));
        // Key clicks and focusWidget() depend on an active window, so activation is awaited before
        // the list takes the focus. A failure here leaves only this helper, which is why callers
        // wrap it in ASSERT_NO_FATAL_FAILURE.
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        frame->list()->setFocus();
        frame->list()->SelectRow(2);
    }
    // Plays one step of an input method: a preedit alone is text still being composed, a commit is
    // final text, and both empty is a cancelled composition. sendEvent delivers at once, so the
    // caller can check the widget straight away.
    static void ime(QWidget* w, const QString& preedit, const QString& commit = QString())
    {
        QInputMethodEvent e(preedit, {});
        if (!commit.isEmpty()) e.setCommitString(commit);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(FrameCommandTest, PlacementsAreReadKeptAndWrittenOnce)
{
    const QString f = ProfilePath();
    // A stored value is left, top, right, bottom: "10,20,630,470" gives a width of 630 - 10 = 620
    // and a height of 470 - 20 = 450. A fifth field is accepted and does not change the rectangle;
    // three fields or an empty value give -1.
    struct Case
    {
        const char* value;
        int result;
        QRect rect;
    } cases[] = {
        {"10,20,630,470", 0, QRect(10, 20, 620, 450)},
        {"10,20,630,470,1", 0, QRect(10, 20, 620, 450)},
        {"10,20,630", -1, QRect()},
        {"", -1, QRect()},
    };
    for (const Case& c : cases) {
        // The cases share one profile key, so what was kept from the case before is dropped, and
        // the next GetPlacement has to read the new value.
        ResetPlacements();
        platform::ini::writeString(f, "WINSZ", "WS7_1", QString::fromLatin1(c.value));
        Placement p;
        // The two numbers form the key: 7 and 1 read WS7_1, just as 5 and 0 below stand for WS5_0.
        EXPECT_EQ(GetPlacement(7, 1, &p), c.result) << c.value;
        if (c.result == 0) EXPECT_EQ(p.rect, c.rect) << c.value;
    }

    // The main window: an unmoved window writes nothing; a moved one writes its key at the end.
    ResetPlacements();
    platform::ini::deleteSection(f, "WINSZ");
    RememberPlacement(5, 0, frame);
    SavePlacements();
    const QString first = platform::ini::getString(f, "WINSZ", "WS5_0");
    EXPECT_FALSE(first.isEmpty());
    // With the section gone, a second write would show up as a new key. The key staying empty
    // proves that the unchanged rectangle was skipped.
    platform::ini::deleteSection(f, "WINSZ");
    RememberPlacement(5, 0, frame);  // unchanged
    SavePlacements();
    EXPECT_TRUE(platform::ini::getString(f, "WINSZ", "WS5_0").isEmpty());
    // A new size makes the remembered rectangle differ from the last one written, so
    // SavePlacements has something to write again.
    frame->resize(880, 560);
    RememberPlacement(5, 0, frame);
    SavePlacements();
    EXPECT_TRUE(platform::ini::getString(f, "WINSZ", "WS5_0").endsWith(",0"));

    // A new window starts where the profile says.
    ResetPlacements();
    platform::ini::writeString(f, "WINSZ", "WS5_0", "10,20,870,560,0");
    // The profile is written first because the size is checked on a window that has just been
    // built and never shown. `frame` takes the new window so that the fixture is not left with a
    // deleted one. 870 - 10 gives the width 860, and 560 - 20 the height 540.
    delete frame;
    frame = new CAddressbookFrame;
    EXPECT_EQ(frame->size(), QSize(860, 540));
    ResetPlacements();
}

// Without a stored place the whole window, frame included, opens at the work area's top-left
// corner at 800 × 507, so it fits the smallest screen; a stored place (the whole window's) is
// kept as stored, one past the screen's edge comes onto the work area, and one smaller than the
// window can be grows to 800 × 507, the whole window's size.
TEST_F(FrameCommandTest, WithoutAStoredPlaceTheWholeWindowOpensAtTheWorkAreasCorner)
{
    const QString f = ProfilePath();
    ResetPlacements();
    // Removing the section takes away any place stored for the main window, so the new one has to
    // choose its own.
    platform::ini::deleteSection(f, "WINSZ");
    auto* fresh = new CAddressbookFrame;
    fresh->show();
    // The frame around the window is known only once the window system has shown it, so events are
    // processed before frameGeometry() is compared.
    QApplication::processEvents();
    const QRect work = fresh->screen()->availableGeometry();
    EXPECT_EQ(fresh->frameGeometry(), QRect(work.topLeft(), QSize(800, 507)));
    delete fresh;

    // The first two places fit and stay as stored. The third is 840 - 300 = 540 high and sticks
    // out below. QRect::bottom() is the last row inside, hence the + 1: with a bottom() of 767 the
    // top becomes 767 + 1 - 540 = 228.
    const struct
    {
        const char* stored;
        QRect whole;
    } places[] = {
        {"0,20,800,560,0", QRect(0, 20, 800, 540)},
        {"0,20,800,590,0", QRect(0, 20, 800, 570)},
        // Past the bottom edge of this screen (left on a larger one): the least move up.
        {"0,300,800,840,0", QRect(work.left(), work.bottom() + 1 - 540, 800, 540)},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.stored);
        ResetPlacements();
        platform::ini::writeString(f, "WINSZ", "WS5_0", QString::fromLatin1(p.stored));
        fresh = new CAddressbookFrame;
        fresh->show();
        QApplication::processEvents();
        EXPECT_EQ(fresh->frameGeometry(), p.whole);
        // What its close remembers is the rectangle it opened at.
        RememberPlacement(5, 0, fresh);
        // Nothing was saved to the profile in between, so the answer comes from memory. For a
        // window that was moved onto the work area, it is the corrected rectangle and not the
        // stored one.
        Placement kept;
        ASSERT_EQ(GetPlacement(5, 0, &kept), 0);
        EXPECT_EQ(kept.rect, p.whole);
        delete fresh;
    }

    ResetPlacements();
    // This place is 620 wide and 450 high, too small in both directions. The window grows from its
    // stored top-left corner, which stays where it was.
    platform::ini::writeString(f, "WINSZ", "WS5_0", "0,20,620,470,0");
    fresh = new CAddressbookFrame;
    fresh->show();
    QApplication::processEvents();
    EXPECT_EQ(fresh->pos(), QPoint(0, 20));
    EXPECT_EQ(fresh->frameGeometry().size(), QSize(800, 507));
    // Nor can it be dragged or sized smaller, in either direction.
    const QSize border = fresh->frameGeometry().size() - fresh->size();
    // resize() counts without the window frame, so the border is taken off to ask for a whole
    // window of 700 × 600. Only the width is below the limit and is raised to 800; the height is
    // kept.
    fresh->resize(QSize(700, 600) - border);
    EXPECT_EQ(fresh->frameGeometry().size(), QSize(800, 600));
    // The other way round: the width of 900 is allowed and stays, while the height of 300 is
    // raised to 507.
    fresh->resize(QSize(900, 300) - border);
    EXPECT_EQ(fresh->frameGeometry().size(), QSize(900, 507));
    delete fresh;
    // The stored place is removed together with the kept one, so that a main window built later
    // does not open there.
    platform::ini::deleteSection(f, "WINSZ");
    ResetPlacements();
}

TEST_F(FrameCommandTest, APreviousVersionBookOpensInTheListAndIsSavedUnderANewName)
{
    using testsupport::JetTable;
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("abkprev"));
    JetTable main = testsupport::Quillane5Table();
    // The two people differ on purpose: one row sets ID1, the other sets BunruiFlag and no ID1.
    // Both must come through as records.
    main.addRow({{"CallName", "やまだ"}, {"ContactName", "山田 太郎"}, {"ID1", 1}});
    main.addRow({{"CallName", "あべ"}, {"ContactName", "阿部 花子"}, {"BunruiFlag", 1}});
    JetTable joints = testsupport::LumoraTable();
    // This row's ID is 1, the same number as ID1 in the row of 山田 太郎. It does not become a record
    // of its own: the book below holds two records, not three.
    joints.addRow({{"Name", "次郎"}, {"Print_Flag", 2}, {"ID", 1}});
    std::vector<JetTable> tables{main, joints};
    for (const JetTable& t : testsupport::PreviousVersionSideTables()) tables.push_back(t);
    const QString old = dir + QStringLiteral("前の住所録.adb");
    QString err;
    ASSERT_TRUE(testsupport::WriteJetFile(old, tables, &err)) << err.toStdString();
    // Gives an empty array when the file cannot be opened, so a file that has gone missing does
    // not match the hash taken before the commands ran.
    auto digest = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    };
    const QByteArray before = digest(old);

    // Opened as any book is: the list shows its people.
    frame->setFileChooser([old](bool, const QString&) { return old; });
    trigger("cmdOpen");
    // Opening the older file must not raise any prompt; the question about its form belongs to
    // saving.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    auto* model = frame->list()->model();
    ASSERT_EQ(model->rowCount(), 2);
    QStringList shown;
    // Column 1 of the list model holds the name. Model rows count from 0, unlike the positions of
    // the store, which count from 1.
    for (int r = 0; r < 2; ++r) shown << model->index(r, 1).data().toString();
    // Sorting makes the comparison independent of the order in the book. QString compares by code
    // unit, so 山 (U+5C71) comes before 阿 (U+963F).
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"山田 太郎", "阿部 花子"}));
    // The status bar counts what the list shows and what the book holds.
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("paneShown"))->text(),
              QStringLiteral("抽出件数: 2"));
    EXPECT_EQ(frame->findChild<QLabel*>(QStringLiteral("paneTotal"))->text(),
              QStringLiteral("総件数: 2"));

    // Saving asks before the older file is written over: Cancel writes nothing, No asks for a
    // new name and leaves the older file as it was.
    namespace ms = common::basModalShow;
    static int16_t reply;  // outlives the test: the fixture's end may still ask
    reply = ms::vbCancel;
    // Takes the place of the fixture's own answers. The handler reads `reply` at the time of each
    // prompt, so one handler serves Cancel first and No later.
    ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
        boxes << r.prompt;
        return reply;
    });
    const QString saved = dir + QStringLiteral("新しい住所録.adb");
    bool askedSave = false;
    // The first argument tells a save from an open. `askedSave` changes only when the chooser is
    // really called, so it also shows that Cancel stops before a name is asked.
    frame->setFileChooser([&](bool save, const QString&) {
        askedSave = save;
        return saved;
    });
    const QString question = QStringLiteral(
        "このファイルはQuillaneVer.5形式のファイルです。\nはがき印刷機能で保存しますか？");
    boxes.clear();
    trigger("cmdSave");
    EXPECT_EQ(boxes, QStringList{question});
    EXPECT_FALSE(askedSave);
    EXPECT_EQ(digest(old), before);
    reply = ms::vbNo;
    boxes.clear();
    trigger("cmdSave");
    EXPECT_EQ(boxes, QStringList{question});
    EXPECT_TRUE(askedSave);
    EXPECT_EQ(digest(old), before);
    EXPECT_EQ(abk().store.m_path, saved);
    // The book is read back from the disk, so the kind and the count describe what the save wrote
    // and not what was still in memory. LoadFile gives 0 on success.
    ASSERT_EQ(abk().store.LoadFile(saved, false), 0);
    EXPECT_EQ(abk().store.m_kind, kKindCurrent);
    EXPECT_EQ(abk().store.RecordCount(), 2);
}

TEST_F(FrameCommandTest, APreviousVersionBookIsWrittenOverInTheCurrentFormOnlyWithYes)
{
    using testsupport::JetTable;
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("abkprevyes"));
    JetTable main = testsupport::Quillane5Table();
    main.addRow({{"CallName", "やまだ"}, {"ContactName", "山田 太郎"}, {"ID1", 1}});
    JetTable joints = testsupport::LumoraTable();
    std::vector<JetTable> tables{main, joints};
    for (const JetTable& t : testsupport::PreviousVersionSideTables()) tables.push_back(t);
    const QString old = dir + QStringLiteral("前の住所録.adb");
    QString err;
    ASSERT_TRUE(testsupport::WriteJetFile(old, tables, &err)) << err.toStdString();
    frame->setFileChooser([old](bool, const QString&) { return old; });
    trigger("cmdOpen");
    // Opening an older file sets this mark. The test stops here if it is missing, because the
    // question on saving would then prove nothing.
    ASSERT_EQ(abk().store.m_fromOlder, 1);
    bool askedName = false;
    // The chooser would return an empty name, but its main use is the flag: after Yes the book
    // goes to its present path and no name may be asked.
    frame->setFileChooser([&](bool, const QString&) {
        askedName = true;
        return QString();
    });
    boxes.clear();
    trigger("cmdSave");  // the fixture answers Yes
    // value(0) gives an empty string when no prompt came, so a missing question fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(
        boxes.value(0),
        QStringLiteral(
            "このファイルはQuillaneVer.5形式のファイルです。\nはがき印刷機能で保存しますか？"));
    EXPECT_FALSE(askedName);
    EXPECT_EQ(abk().store.m_path, old);
    // After the reload the same path holds a book in the current form, and the mark for an older
    // source is 0, so the file now counts as an ordinary book.
    ASSERT_EQ(abk().store.LoadFile(old, false), 0);
    EXPECT_EQ(abk().store.m_kind, kKindCurrent);
    EXPECT_EQ(abk().store.m_fromOlder, 0);
    EXPECT_EQ(abk().store.RecordCount(), 1);
}

TEST_F(FrameCommandTest, OlderLineFilesAreAddedOnTheSideTheUserChooses)
{
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("abkolder"));
    // Writes the text as CP932 bytes and gives back the full path. The QFile closes when the
    // lambda ends, so the contents are on the disk before the caller uses the path.
    auto write = [&](const QString& name, const QString& text) {
        QFile f(dir + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::text::toCp932(text));
        return dir + name;
    };
    // Line 1 names four items, line 2 the classifications; then one address a line.
    const QString qla = write(QStringLiteral("old.qla"),
                              QStringLiteral("会社:,部署:,役職:,名前:\r\n#GN,友人,親戚\r\n"
                                             "山田商事,総務,課長,山田 太郎,100-0001,東京都千代田区"
                                             ",,03-1111-2222,,,,,やまだ,様\r\n"));
    // The same line of the file is read once for each side: the postal number and the telephone go
    // to the first pair of items for the home side and to the second pair for the company side.
    struct Case
    {
        const char* side;
        int postalItem;
        int phoneItem;
    } cases[] = {{"optHomeSide", kItemPostal, kItemPhone},
                 {"optCompanySide", kItemPostal2, kItemPhone2}};
    for (const Case& c : cases) {
        abk().store.m_modified = 0;  // the book before is not kept
        abk().store.m_modified = 0;
        frame->NewBook();
        bool modesOff = false;
        // Registered before the trigger, because the command does not return until its dialog is
        // closed. The states are copied to a flag and checked afterwards; the flag also stays
        // false if the dialog never appeared.
        test::whenModal(QStringLiteral("COlderFileDlg"), [&](QWidget* d) {
            // Only the side is asked.
            modesOff = !d->findChild<QWidget*>("optSameSide")->isEnabled() &&
                       !d->findChild<QWidget*>("optByClass")->isEnabled();
            d->findChild<QAbstractButton*>(QString::fromLatin1(c.side))->click();
            static_cast<QDialog*>(d)->accept();
        });
        frame->setFileChooser([qla](bool, const QString&) { return qla; });
        trigger("cmdAppend");
        EXPECT_TRUE(modesOff) << c.side;
        ASSERT_EQ(abk().store.RecordCount(), 1) << c.side;
        const addressbookrec_c* r = abk().store.GetRecord(1);
        EXPECT_EQ(r->m_items[kItemName], "山田 太郎");
        EXPECT_EQ(r->m_items[kItemReading], "やまだ");
        EXPECT_EQ(r->m_items[kItemCompany], "山田商事");
        EXPECT_EQ(r->m_items[size_t(c.postalItem)], "100-0001") << c.side;
        EXPECT_EQ(r->m_items[size_t(c.phoneItem)], "03-1111-2222") << c.side;
        // The item titles and classifications come from the file too: 名前 stands in its first line,
        // and 親戚, the second name after #GN, lands at index 1.
        EXPECT_EQ(abk().store.ItemName(1), "名前");
        EXPECT_EQ(abk().store.m_classNames[1], "親戚");
    }

    // A cancelled choice reads nothing; an ".ead" of the second version cannot be converted.
    abk().store.m_modified = 0;
    frame->NewBook();
    // The chooser left by the last case still offers the line file, so it is only the rejected
    // dialog that keeps the book empty.
    test::whenModal(QStringLiteral("COlderFileDlg"),
                    [](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    trigger("cmdAppend");
    EXPECT_EQ(abk().store.RecordCount(), 0);
    const QString ead = write(QStringLiteral("v2.ead"), QStringLiteral("binary"));
    frame->setFileChooser([ead](bool, const QString&) { return ead; });
    // The dialog is accepted this time. The refusal therefore comes from the command itself, as
    // one prompt, and no record is added.
    test::whenModal(QStringLiteral("COlderFileDlg"),
                    [](QWidget* d) { static_cast<QDialog*>(d)->accept(); });
    boxes.clear();
    trigger("cmdAppend");
    EXPECT_EQ(boxes, QStringList{".eadファイルの変換が出来ません"});
    EXPECT_EQ(abk().store.RecordCount(), 0);
}

TEST_F(FrameCommandTest, ListFontSettingKeepsSizesWithinLimits)
{
    const QString f = ProfilePath();
    QString face;
    int size = 0;
    // Without the key the defaults apply: size 16 and ＭＳ 明朝.
    platform::ini::deleteKey(f, "ETC", "FONT100");
    GetFontSetting(100, &face, &size);
    EXPECT_EQ(size, 16);
    EXPECT_EQ(face, "ＭＳ 明朝");
    // A size of 200 lies outside the limits and gives 8, neither the default 16 nor 200. The face
    // name after the semicolon is still taken over.
    platform::ini::writeString(f, "ETC", "FONT100", "200;ＭＳ ゴシック");
    GetFontSetting(100, &face, &size);
    EXPECT_EQ(size, 8);
    EXPECT_EQ(face, "ＭＳ ゴシック");
}

TEST_F(FrameCommandTest, TheListUsesTheProfileFontAndShowsAllColumnsAtFirst)
{
    const QString f = ProfilePath();
    platform::ini::writeString(f, "ETC", "FONT100", "24;ＭＳ ゴシック");
    // The window is built anew after the profile is written, so that its list takes up the font
    // set there.
    delete frame;
    frame = new CAddressbookFrame;
    frame->show();
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    CAddressbooklistView* list = frame->list();
    EXPECT_EQ(list->font().pixelSize(), 24);
    // The face asked for may not be installed, so the list is compared with the family that the
    // substitution gives for it.
    EXPECT_EQ(list->font().family(), platform::ui::substituteFontFamily("ＭＳ ゴシック"));
    // The row height follows the font: its height plus 5 pixels. A larger profile font must not
    // cut off the text.
    EXPECT_EQ(list->rowHeight(0), QFontMetrics(list->font()).height() + 5);
    // Every one of the 42 columns is shown, in the built-in order, 80 pixels wide or as wide as
    // its title and texts need in this large font.
    ASSERT_EQ(list->model()->columnCount(), 42);
    for (int c = 0; c < 42; ++c) {
        EXPECT_FALSE(list->isColumnHidden(c)) << c;
        EXPECT_GE(list->columnWidth(c), 80) << c;
        EXPECT_GE(list->columnWidth(c), list->horizontalHeader()->sectionSizeHint(c)) << c;
    }
    EXPECT_EQ(list->model()->headerData(41, Qt::Horizontal).toString(), "備考");
    // The profile outlives this window, so the key is removed to give later windows the default
    // font again.
    platform::ini::deleteKey(f, "ETC", "FONT100");
}

TEST_F(FrameCommandTest, SavedAndOpenedBooksBecomeRecentFilesInTheMenu)
{
    // The list of recent files belongs to the application and not to the window, so entries from
    // elsewhere are cleared before the order is checked.
    abk().recentFiles.clear();
    const QString dir = platform::testing::makeTempFolder(QStringLiteral("abkrecent"));
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    // Each save puts its path first, so after a.adb and then b.adb the list reads b, a. The
    // chooser is set anew in each pass because it holds one fixed path.
    for (const char* name : {"a.adb", "b.adb"}) {
        const QString path = dir + QString::fromLatin1(name);
        frame->setFileChooser([path](bool, const QString&) { return path; });
        ASSERT_TRUE(frame->SaveAsCommand(false));
    }
    EXPECT_EQ(abk().recentFiles, (QStringList{dir + "b.adb", dir + "a.adb"}));
    EXPECT_TRUE(action("cmdRecent1")->isVisible());
    EXPECT_TRUE(action("cmdRecent1")->text().endsWith(QStringLiteral("b.adb")));
    // With two files in the list, the third entry has nothing to show and is hidden.
    EXPECT_FALSE(action("cmdRecent3")->isVisible());
    // Choosing the second entry opens it and puts it first.
    trigger("cmdRecent2");
    EXPECT_EQ(abk().store.m_path, dir + "a.adb");
    EXPECT_EQ(abk().recentFiles.first(), dir + "a.adb");
    // The list goes to the profile at the end and comes back at the next start.
    WriteProfileSettings();
    // Emptied between writing and reading, so the two paths that come back can only be those from
    // the profile.
    abk().recentFiles.clear();
    ReadProfileSettings();
    EXPECT_EQ(abk().recentFiles, (QStringList{dir + "a.adb", dir + "b.adb"}));
    // The path has 43 characters and is too long for the menu. The text comes to 33 characters in
    // all: 30 for the shortened path and 3 more.
    EXPECT_EQ(
        RecentFileMenuText(0, QStringLiteral("/a/very/long/folder/name/that/goes/on/x.adb")).size(),
        3 + 30);
}

TEST_F(FrameCommandTest, RecordsAreCopiedCutAndPastedThroughTheClipboard)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"));
    add(QStringLiteral("うえだ"), QStringLiteral("上田"));
    // Plain text is not a set of records, so 貼り付け must stay greyed although the clipboard is not
    // empty.
    QGuiApplication::clipboard()->setText(QStringLiteral("ただの文字"));
    EXPECT_FALSE(action("cmdPaste")->isEnabled());

    frame->list()->SelectRow(1);
    // SelectRow counts from 1 and the model index from 0, so index(2, 0) adds the third record,
    // 上田. The selection has a gap: 伊藤 between the two must not be copied.
    frame->list()->selectionModel()->select(
        frame->list()->model()->index(2, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    trigger("cmdCopy");
    EXPECT_TRUE(action("cmdPaste")->isEnabled());
    frame->list()->clearSelection();
    trigger("cmdPaste");
    // The book is in reading order, so each pasted copy stands beside its original rather than at
    // the end.
    EXPECT_EQ(names(), (QStringList{"阿部", "阿部", "伊藤", "上田", "上田"}));

    // Cut deletes the records it copied, without asking.
    frame->list()->SelectRow(3);
    boxes.clear();
    trigger("cmdCut");
    EXPECT_TRUE(boxes.isEmpty());
    // Position 3 held 伊藤, the only record without a double, so its removal is plain to see in the
    // list.
    EXPECT_EQ(names(), (QStringList{"阿部", "阿部", "上田", "上田"}));
    trigger("cmdPaste");
    // Pasting brings the cut record back exactly once. Only the number is checked, not the
    // position.
    EXPECT_EQ(names().count(QStringLiteral("伊藤")), 1);
}

TEST_F(FrameCommandTest, CtrlInsertCopiesAndShiftInsertPastesAndTheSettingsAreInTheFileMenu)
{
    ASSERT_NO_FATAL_FAILURE(chooseTheSecondOfTwo());
    QTest::keyClick(frame->list(), Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_TRUE(action("cmdPaste")->isEnabled());
    // The record copied by the first key is still selected here. The paste adds a second 伊藤 and
    // replaces nothing.
    QTest::keyClick(frame->list(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(names(), (QStringList{"阿部", "伊藤", "伊藤"}));

    // The first menu found under the menu bar is taken as the file menu. value(0) gives null when
    // there is none, which the ASSERT below catches.
    QMenu* file = frame->menuBar()->findChildren<QMenu*>().value(0);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->actions().contains(action("cmdSettings")));
}

// Records on the clipboard too many for the memory left: 貼り付け says so, and the list keeps
// the records it had.
TEST_F(FrameCommandTest, APasteTooLargeForTheMemoryLeftSaysSoAndKeepsTheList)
{
    // The child forked for the paste works on this test's window; it writes nothing to the book.
    GTEST_FLAG_SET(death_test_style, "fast");
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    frame->list()->SelectRow(1);
    trigger("cmdCopy");
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(copied && copied->hasFormat(CAddressbookFrame::ClipboardMimeType()));
    // The bytes are taken out now, because the mime data belongs to the clipboard and goes away
    // when new data is set below.
    const QByteArray one = copied->data(CAddressbookFrame::ClipboardMimeType());
    ASSERT_FALSE(one.isEmpty());
    // The book's own clipboard form, some 40 million bytes of it.
    auto* many = new QMimeData;
    // The count is rounded up, so the data always passes 40 million bytes: a record of 300 bytes
    // is repeated 133,334 times and gives 40,000,200. That is more than the 32 MiB, or 33,554,432
    // bytes, left to the paste.
    many->setData(CAddressbookFrame::ClipboardMimeType(),
                  one.repeated(int(40'000'000 / one.size()) + 1));
    // The clipboard takes ownership of the object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(many);
    boxes.clear();
    // Runs in the forked child, where a failed EXPECT would not reach the parent, so the outcome
    // travels as the exit code: 3 when the run under the memory limit fails, 4 for the wrong
    // prompts, 5 for a changed list and 0 for success. _Exit skips destructors and exit handlers,
    // so the child does not take down the window it was forked with.
    const auto child = [&] {
        if (!platform::testing::runWithMemoryLeft(32 * 1024 * 1024, [&] { trigger("cmdPaste"); }))
            std::_Exit(3);
        if (boxes != QStringList{QStringLiteral("メモリが足りません")}) std::_Exit(4);
        std::_Exit(names() == QStringList{QStringLiteral("阿部")} ? 0 : 5);
    };
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    // Takes the 40 million bytes off the clipboard again.
    QGuiApplication::clipboard()->clear();
}

// Ctrl+Z and Alt+Backspace (undo, which the address book does not have) and F6 and Shift+F6
// (the next and the previous pane of a split window, which it is not) change nothing: not the
// records, not the selection, not the focus, and no box is shown.
TEST_F(FrameCommandTest, TheUndoAndPaneKeysChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(chooseTheSecondOfTwo());
    // The mark was set by adding the two records. Clearing it here makes any later change to the
    // book show up as a value other than 0.
    abk().store.m_modified = 0;
    boxes.clear();
    const std::vector<int> chosen = frame->list()->SelectedRows();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Z, Qt::ControlModifier},
                {Qt::Key_Backspace, Qt::AltModifier},
                {Qt::Key_F6, Qt::NoModifier},
                {Qt::Key_F6, Qt::ShiftModifier}};
    for (const auto& k : keys) {
        // Each key goes once to the list and once to the window, since a handler could sit on
        // either. Events are then processed so that a delayed reaction also arrives before the
        // checks.
        for (QWidget* target :
             {static_cast<QWidget*>(frame->list()), static_cast<QWidget*>(frame)}) {
            QTest::keyClick(target, k.key, k.modifiers);
            QApplication::processEvents();
            EXPECT_EQ(names(), (QStringList{"阿部", "伊藤"})) << k.key;
            EXPECT_EQ(frame->list()->SelectedRows(), chosen) << k.key;
            EXPECT_EQ(QApplication::focusWidget(), frame->list()) << k.key;
            EXPECT_EQ(abk().store.m_modified, 0) << k.key;
            EXPECT_TRUE(boxes.isEmpty()) << k.key;
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << k.key;
        }
    }
}

TEST_F(FrameCommandTest, TheSortMenuTicksTheOrderInUseAndTheBatchToolsNeedRecordsShown)
{
    // The batch tools have nothing to work on in an empty book, or on a tab showing nobody.
    EXPECT_FALSE(action("cmdPostalBatch")->isEnabled());
    EXPECT_FALSE(action("cmdPrintSide")->isEnabled());
    // The names run against the readings: あ, い, う carry ううう, いいい, あああ. Sorting by name therefore
    // gives the exact reverse of the reading order, and the two cannot be confused.
    add(QStringLiteral("あ"), QStringLiteral("ううう"));
    add(QStringLiteral("い"), QStringLiteral("いいい"));
    add(QStringLiteral("う"), QStringLiteral("あああ"));
    EXPECT_TRUE(action("cmdPostalBatch")->isEnabled());
    EXPECT_TRUE(action("cmdPrintSide")->isEnabled());
    QTabBar* tabs = frame->view()->tabs();
    // None of the three readings begins with わ, so this tab shows nobody while the book still
    // holds three records. The commands go by what is shown, not by what is stored.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(10).center());  // わ
    ASSERT_EQ(abk().store.VisibleCount(), 0);
    EXPECT_FALSE(action("cmdPostalBatch")->isEnabled());
    EXPECT_FALSE(action("cmdPrintSide")->isEnabled());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());  // 全
    EXPECT_TRUE(action("cmdPrintSide")->isEnabled());

    // Collects every ticked item among the six orders. Comparing the whole list also proves that
    // no second item has kept its tick.
    auto ticked = [&] {
        QStringList on;
        for (int id = 1521; id <= 1526; ++id)
            if (action(QStringLiteral("cmdSort%1").arg(id).toLatin1().constData())->isChecked())
                on << QString::number(id);
        return on;
    };
    const QStringList byReading{"ううう", "いいい", "あああ"};
    EXPECT_EQ(names(), byReading);
    EXPECT_EQ(ticked(), QStringList{"1521"});
    // 氏名 sorts by name; chosen again it gives the reading order and its tick back.
    trigger("cmdSort1522");
    EXPECT_EQ(names(), (QStringList{"あああ", "いいい", "ううう"}));
    EXPECT_EQ(ticked(), QStringList{"1522"});
    trigger("cmdSort1522");
    EXPECT_EQ(names(), byReading);
    EXPECT_EQ(ticked(), QStringList{"1521"});
    // Any other order moves the tick as well, and choosing the reading order directly takes it
    // back.
    trigger("cmdSort1526");
    EXPECT_EQ(ticked(), QStringList{"1526"});
    trigger("cmdSort1521");
    EXPECT_EQ(ticked(), QStringList{"1521"});
}

TEST_F(FrameCommandTest, TheListAnswersTheKeysWhenTheWindowComesUp)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"));
    // Without a selection, Down has no current choice to move on from and must land on the first
    // record.
    frame->list()->clearSelection();
    frame->activateWindow();
    // The key after this is sent to the native window and not to a widget, so Qt passes it to
    // whatever has the focus. That is what the test is about, and it needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    // The first key goes to the list: Down chooses the first record.
    QTest::keyClick(frame->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(frame->list()->SelectedRows(), std::vector<int>{1});
}

TEST_F(FrameCommandTest, TheToolBarSearchesPrintsHelpsAndCloses)
{
    auto* bar = frame->findChild<QToolBar*>(QStringLiteral("CCustomBar"));
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->isVisible());
    QStringList captions;
    for (QAction* a : bar->actions()) captions << a->text();
    EXPECT_EQ(captions, (QStringList{"検索", "印刷", "ヘルプ", "閉じる"}));

    // 検索 opens the search dialog as データ検索 does.
    QAction* search = bar->findChild<QAction*>(QStringLiteral("tbSearch"));
    ASSERT_TRUE(search);
    // Clicks the button that the tool bar made for the action. The search dialog is not modal, so
    // the click returns while it is open and no dialog handler is needed.
    QTest::mouseClick(bar->widgetForAction(search), Qt::LeftButton);
    auto* dialog = frame->findChild<QDialog*>(QStringLiteral("CSearchDlg"));
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    dialog->close();

    // A button is greyed while its command is.
    action("cmdSearch")->setEnabled(false);
    // tbSearch is an action of its own beside cmdSearch, so its state has to follow the command's
    // in both directions.
    EXPECT_FALSE(search->isEnabled());
    action("cmdSearch")->setEnabled(true);
    EXPECT_TRUE(search->isEnabled());
}

TEST_F(FrameCommandTest, TheRecordListsMenuGreysWhatTheSelectionCannotDo)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"));
    QGuiApplication::clipboard()->setText(QStringLiteral("ただの文字"));
    // Which items of the menu at the list are enabled, for a selection.
    auto menuStates = [&](std::initializer_list<int> rows) {
        frame->list()->clearSelection();
        for (int row : rows)
            frame->list()->selectionModel()->select(
                frame->list()->model()->index(row - 1, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The signal is emitted directly and stands in for a right click at this point of the
        // list.
        emit frame->list()->customContextMenuRequested(QPoint(10, 10));
        auto* menu = frame->findChild<QMenu*>(QStringLiteral("CRecordMenu"));
        QStringList enabled;
        if (!menu) return enabled;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->isEnabled()) enabled << a->objectName();
        menu->close();
        // Gives pending events, deferred deletions among them, their turn, so that the next search
        // for CRecordMenu does not find the menu just closed.
        QTest::qWait(0);
        return enabled;
    };
    // cmdPaste is missing in all three states because the clipboard holds plain text. Editing
    // needs exactly one selected row, so with two rows cmdEditRecord is the item that drops out.
    EXPECT_EQ(menuStates({}), (QStringList{"cmdNewRecord", "cmdSelectAll"}));
    EXPECT_EQ(menuStates({1}), (QStringList{"cmdNewRecord", "cmdEditRecord", "cmdDelete", "cmdCut",
                                            "cmdCopy", "cmdSelectAll", "cmdClearSelection"}));
    EXPECT_EQ(menuStates({1, 2}), (QStringList{"cmdNewRecord", "cmdDelete", "cmdCut", "cmdCopy",
                                               "cmdSelectAll", "cmdClearSelection"}));

    // Its コピー copies; then 貼り付け is offered.
    frame->list()->SelectRow(1);
    emit frame->list()->customContextMenuRequested(QPoint(10, 10));
    auto* menu = frame->findChild<QMenu*>(QStringLiteral("CRecordMenu"));
    ASSERT_TRUE(menu);
    menu->findChild<QAction*>(QStringLiteral("cmdCopy"))->trigger();
    menu->close();
    QTest::qWait(0);
    EXPECT_TRUE(menuStates({}).contains(QStringLiteral("cmdPaste")));
}

TEST_F(FrameCommandTest, ARecordPastedIntoAHandedOverBookGoesBackAsANewCard)
{
    // A card of the social book (its number 7) is copied and pasted: the copy must go back
    // as a new card, not as a second edit of card 7.
    addressbookrec_c r;
    r.m_items[kItemReading] = QStringLiteral("あべ");
    r.m_items[kItemName] = QStringLiteral("阿部");
    r.m_id = 7;
    ASSERT_EQ(abk().store.AddRecord(r, true), 0);
    // Set only after the original was added, so the mode applies to the copy and paste and not to
    // the setup.
    abk().handOverMode = true;
    frame->Refresh();
    frame->list()->SelectRow(1);
    trigger("cmdCopy");
    frame->list()->clearSelection();
    trigger("cmdPaste");
    // The mode is shared by the whole application. It is switched off before the assertions, since
    // a failing ASSERT would leave the test with the mode still on.
    abk().handOverMode = false;
    ASSERT_EQ(abk().store.VisibleCount(), 2);
    // Pairs of number and mark, sorted so that the order of the two records does not matter. The
    // copy has lost its number and is marked 2, while the original keeps 7 with mark 0, untouched.
    QList<std::pair<int, int>> marks;
    for (int p = 1; p <= 2; ++p)
        marks << std::pair{abk().store.GetRecord(p)->m_id, abk().store.GetRecord(p)->m_rflag};
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks, (QList<std::pair<int, int>>{{0, 2}, {7, 0}}));
}

TEST_F(FrameCommandTest, InTheCustomOrderANewRecordGoesBeforeTheSelectedRow)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"));
    add(QStringLiteral("うえだ"), QStringLiteral("上田"));
    frame->SortCommand(5);  // 任意
    // Changing to this order leaves the records where they stood, so the expected positions below
    // start from the reading order.
    ASSERT_EQ(names(), (QStringList{"阿部", "伊藤", "上田"}));
    frame->list()->SelectRow(2);
    trigger("cmdNewRecord");
    auto* card = frame->findChild<CPropAddressbookCard*>(QStringLiteral("CPropAddressbookCard"));
    ASSERT_TRUE(card);
    card->findChild<QLineEdit*>(QStringLiteral("CYomiEdit"))->setText(QStringLiteral("わだ"));
    card->findChild<QLineEdit*>(QStringLiteral("CImeEdit"))->setText(QStringLiteral("和田"));
    QTest::mouseClick(card->findChild<QPushButton*>(QStringLiteral("btnAdd")), Qt::LeftButton);
    card->close();
    // By its reading わだ would come last. Standing second, directly before 伊藤 in the selected row,
    // it shows that the selection decided the place.
    EXPECT_EQ(names(), (QStringList{"阿部", "和田", "伊藤", "上田"}));
    // Two selected rows cannot be edited at once.
    frame->list()->selectAll();
    boxes.clear();
    trigger("cmdEditRecord");
    EXPECT_EQ(boxes, QStringList{"２件以上選択されています"});
}

TEST_F(FrameCommandTest, TheNameTypedThroughTheInputMethodGivesTheReading)
{
    trigger("cmdNewRecord");
    auto* card = frame->findChild<CPropAddressbookCard*>(QStringLiteral("CPropAddressbookCard"));
    ASSERT_TRUE(card);
    auto* name = card->findChild<QLineEdit*>(QStringLiteral("CImeEdit"));
    auto* reading = card->findChild<QLineEdit*>(QStringLiteral("CYomiEdit"));
    name->setFocus();
    // While kana are being composed, they appear in the reading before anything is committed to
    // the name.
    ime(name, QStringLiteral("やまだ"));
    EXPECT_EQ(reading->text(), "やまだ");
    // The preedit is now kanji, which is no reading, so the kana seen last must stay.
    ime(name, QStringLiteral("山田"));  // converted, not yet committed
    EXPECT_EQ(reading->text(), "やまだ");
    ime(name, QString(), QStringLiteral("山田"));
    EXPECT_EQ(name->text(), "山田");
    EXPECT_EQ(reading->text(), "やまだ");
    // Typing on continues after it; a cancelled conversion leaves no trace.
    ime(name, QStringLiteral("たろう"));
    EXPECT_EQ(reading->text(), "やまだたろう");
    // Both texts are empty, so the composition is cancelled. The reading falls back to やまだ, the
    // part that belongs to the committed name.
    ime(name, QString());
    EXPECT_EQ(reading->text(), "やまだ");
    ime(name, QStringLiteral("たろう"));
    // The second commit adds to both fields: 太郎 follows 山田 in the name, and its kana follow やまだ in
    // the reading.
    ime(name, QString(), QStringLiteral("太郎"));
    EXPECT_EQ(reading->text(), "やまだたろう");
    EXPECT_EQ(name->text(), "山田太郎");
    // Clearing the name clears the reading.
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Delete);
    EXPECT_TRUE(reading->text().isEmpty());
    card->close();
}

TEST_F(FrameCommandTest, PreviewShowsThePagesOfTheListAndThePrintDialogOffersTheSelection)
{
    for (int i = 0; i < 120; ++i) {
        addressbookrec_c r;
        // The number is padded to three digits, so 7 gives あ007 and the reading order is also the
        // numeric order.
        r.m_items[kItemReading] = QStringLiteral("あ%1").arg(i, 3, 10, QLatin1Char('0'));
        r.m_items[kItemName] = QStringLiteral("名前%1").arg(i);
        abk().store.AddRecord(r, true);
    }
    frame->Refresh();
    int pages = 0;
    // Reads the page count while the preview is open and then rejects the dialog, since the
    // trigger below returns only when it is closed. updatePreview() lays the pages out first, so
    // that the count is up to date.
    test::whenModal(QStringLiteral("QPrintPreviewDialog"), [&](QWidget* d) {
        auto* w = d->findChild<QPrintPreviewWidget*>();
        if (w) {
            w->updatePreview();
            pages = w->pageCount();
        }
        static_cast<QDialog*>(d)->reject();
    });
    trigger("cmdPrintPreview");
    // `pages` starts at 0, so this also fails when the preview never opened.
    EXPECT_GE(pages, 2);

    // Two selected rows preview on one page.
    frame->list()->SelectRow(1);
    // Adds the second row, index 1 in the model, to the first one. With a selection the preview
    // covers only the selected records.
    frame->list()->selectionModel()->select(
        frame->list()->model()->index(1, 0),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    test::whenModal(QStringLiteral("QPrintPreviewDialog"), [&](QWidget* d) {
        auto* w = d->findChild<QPrintPreviewWidget*>();
        if (w) {
            w->updatePreview();
            pages = w->pageCount();
        }
        static_cast<QDialog*>(d)->reject();
    });
    trigger("cmdPrintPreview");
    // The count from the whole list was at least 2, so a 1 here can only come from the second
    // preview.
    EXPECT_EQ(pages, 1);

    QPrinter printer;
    // The dialog offers the selection only after it is told that there is one, and then presets
    // that choice. A page range is not offered, because the range control counts records.
    CMyPrintDlg dlg(&printer, frame);
    EXPECT_FALSE(dlg.testOption(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(dlg.testOption(QAbstractPrintDialog::PrintSelection));
    dlg.SetHasSelection(true);
    EXPECT_TRUE(dlg.testOption(QAbstractPrintDialog::PrintSelection));
    EXPECT_EQ(dlg.printRange(), QAbstractPrintDialog::Selection);
    // The range controls name records, as a person reads them: レコード指定 [1] レコードから
    // [n] レコードまで; no page list.
    dlg.show();
    // Shown without exec(), which would block, so the controls can be read while the dialog is
    // open.
    QTest::qWaitForWindowExposed(&dlg);
    auto* range = dlg.findChild<QRadioButton*>(QStringLiteral("printRange"));
    ASSERT_TRUE(range);
    EXPECT_EQ(range->text(), QStringLiteral("レコード指定"));
    QStringList labels;
    // Controls that the dialog has hidden are still its children, so they are left out: only what
    // a person can see counts.
    for (QLabel* l : dlg.findChildren<QLabel*>())
        if (!l->isHidden()) labels << l->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("レコードから"))) << labels.join('|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("レコードまで"))) << labels.join('|').toStdString();
    // Looks for the English caption of a page choice among the buttons that are not hidden.
    for (QAbstractButton* b : dlg.findChildren<QAbstractButton*>())
        if (!b->isHidden()) EXPECT_NE(b->text(), QStringLiteral("Pages"));
    dlg.reject();
}

TEST_F(FrameCommandTest, TheSelectStripAndTheSmallToolBarRunTheEditCommands)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"));
    add(QStringLiteral("うえだ"), QStringLiteral("上田"));
    frame->list()->clearSelection();
    auto button = [this](const char* name) {
        return frame->findChild<QToolButton*>(QLatin1String(name));
    };
    for (const char* name : {"btnCut", "btnCopy", "btnPaste", "btnDelete"})
        ASSERT_TRUE(button(name)) << name;
    // The small tool bar shows pictures, its buttons named by their tips.
    auto* subTool = frame->findChild<QToolBar*>(QStringLiteral("QuillSubTool"));
    ASSERT_TRUE(subTool);
    EXPECT_EQ(subTool->iconSize(), QSize(16, 16));
    EXPECT_EQ(button("btnCopy")->toolTip(), QStringLiteral("コピー"));
    EXPECT_EQ(button("btnDelete")->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // A picture of the greyed button, kept to prove later that the enabled one is drawn
    // differently.
    const QImage copyOff = button("btnCopy")->grab().toImage();
    // 全選択 and 選択解除 are the two areas of the select strip's picture.
    auto* select = frame->findChild<CCustomChk*>(QStringLiteral("QuillCustomCheck"));
    ASSERT_TRUE(select);
    // The strip is one widget with two areas, so clicks are aimed at the centre of each area.
    const QPoint selectAll = CCustomChk::kSelectAllArea.center();
    const QPoint clearSelection = CCustomChk::kClearSelectionArea.center();
    QAction* selectAllItem = frame->findChild<QAction*>(QStringLiteral("cmdSelectAll"));
    ASSERT_TRUE(selectAllItem);
    auto* extract = frame->findChild<QLabel*>(QStringLiteral("lblExtract"));
    ASSERT_TRUE(extract);
    EXPECT_EQ(extract->text(), QStringLiteral("抽出"));
    // After the condition box: 解除, 条件内容, 新規条件.
    auto x = [&](const char* name) { return button(name)->mapTo(frame, QPoint()).x(); };
    EXPECT_LT(x("btnClearCondition"), x("btnEditCondition"));
    EXPECT_LT(x("btnEditCondition"), x("btnNewCondition"));
    // Nothing chosen: only what needs no selection can be pressed; the strip shows 選択解除
    // greyed.
    EXPECT_EQ(select->image(), 0);
    EXPECT_FALSE(button("btnCopy")->isEnabled());
    EXPECT_FALSE(button("btnCut")->isEnabled());
    // Clearing an empty selection is harmless and leaves it empty.
    QTest::mouseClick(select, Qt::LeftButton, Qt::NoModifier, clearSelection);
    EXPECT_TRUE(frame->list()->SelectedRows().empty());
    QTest::mouseClick(select, Qt::LeftButton, Qt::NoModifier, selectAll);
    EXPECT_EQ(frame->list()->SelectedRows().size(), 3u);
    // Everything chosen: 全選択 shows pressed and its menu item is ticked.
    EXPECT_EQ(select->image(), 2);
    {
        const QPixmap picture = CCustomChk::SelectStripPicture();
        // The picture holds the three states one above the other, each a third of its height. A
        // picture 60 pixels high gives h = 20, and state 2 takes the rows 40 to 59.
        const int h = picture.height() / 3;
        // Both sides are converted to one pixel format first, because QImage compares images as
        // unequal when their formats differ.
        EXPECT_EQ(select->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  picture.toImage()
                      .copy(0, 2 * h, picture.width(), h)
                      .convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_TRUE(selectAllItem->isChecked());
    EXPECT_TRUE(button("btnCopy")->isEnabled());
    EXPECT_NE(button("btnCopy")->grab().toImage(), copyOff);
    // Again: everything stays chosen and ticked.
    QTest::mouseClick(select, Qt::LeftButton, Qt::NoModifier, selectAll);
    EXPECT_EQ(frame->list()->SelectedRows().size(), 3u);
    EXPECT_TRUE(selectAllItem->isChecked());
    // Something chosen.
    frame->list()->SelectRow(1);
    EXPECT_EQ(frame->list()->SelectedRows().size(), 1u);
    // One of three records is chosen, so the tick goes away and the strip changes to its middle
    // state.
    EXPECT_FALSE(selectAllItem->isChecked());
    EXPECT_EQ(select->image(), 1);
    QTest::mouseClick(select, Qt::LeftButton, Qt::NoModifier, clearSelection);
    EXPECT_TRUE(frame->list()->SelectedRows().empty());
    EXPECT_EQ(select->image(), 0);
    // Copy and paste from the tool bar add the copied record once more.
    frame->list()->SelectRow(1);
    QTest::mouseClick(button("btnCopy"), Qt::LeftButton);
    // The clipboard may report its change only after a delay, so the test waits up to five seconds
    // for 貼り付け to become enabled before clicking it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return button("btnPaste")->isEnabled(); }, 5000));
    QTest::mouseClick(button("btnPaste"), Qt::LeftButton);
    // Three records and the one pasted copy make four.
    EXPECT_EQ(abk().store.VisibleCount(), 4);
    // Keeps a picture of the window among the test artifacts. Whether it could be saved does not
    // affect the result.
    frame->grab().save(platform::testing::artifactFolder() +
                       QStringLiteral("addressbook-select-strip.png"));
}

}  // namespace
}  // namespace addressbook
