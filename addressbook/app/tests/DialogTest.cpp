/*
 * Works the address book's dialogs as a user would and checks what they leave in the store, the
 * settings and the list. For a modal dialog a whenModal callback is registered first, and the
 * command that follows returns only after the callback has closed the dialog. The duplicate,
 * search and print-side windows are not modal; they are found as children of the frame once the
 * command has returned. Messages collect in boxes, which is cleared before a step whose messages
 * are checked. Positions in the store start at 1.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include "DialogTestSupport.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/app/CCsvMappingDlg.h"
#include "addressbook/app/CPrintFontDlg.h"
#include "addressbook/app/ListPrint.h"
#include "addressbook/data/basNames.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"

namespace addressbook {
namespace {

using test::click;
using test::whenModal;

class DialogTest : public ::testing::Test, public test::FrameFixture
{
protected:
    // Returns void because ASSERT_TRUE needs it. A missing action ends only this helper, so the
    // calling test goes on after the failure is recorded.
    void trigger(const char* action)
    {
        QAction* a = frame->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_TRUE(a) << action;
        a->trigger();
    }
    QComboBox* conditions() { return frame->view()->conditionBox(); }
    // The names of the records left by the current tab and condition. They are sorted by UTF-16
    // code and not by reading, so 伊藤 comes before 阿部 in the expected lists.
    QStringList shownNames()
    {
        QStringList names;
        for (int r = 1; r <= abk().store.VisibleCount(); ++r)
            names << abk().store.GetRecord(r)->m_items[kItemName];
        names.sort();
        return names;
    }
};

TEST_F(DialogTest, HelpButtonsAndF1OpenTheirTopicOrTheSuiteHelp)
{
    const QString install = platform::testing::makeTempFolder(QStringLiteral("abkhelp"));
    const QByteArray before = qgetenv("LUMORA6_INSTALL_DIR");
    qputenv("LUMORA6_INSTALL_DIR", install.toUtf8());
    // When the path does not follow the variable, the folder comes from elsewhere and the test
    // could write into a real installation, so it is skipped. The variable is put back by hand
    // because the guard below does not exist yet.
    if (!HelpTopicPath(108).startsWith(install)) {
        qputenv("LUMORA6_INSTALL_DIR", before);
        GTEST_SKIP() << "the install folder is set in the suite's registry";
    }
    QDir().mkpath(install + QStringLiteral("help"));
    // Pages are made for these two topics only. The contents page, topic 0, stays missing for the
    // message checked further down.
    for (int context : {101, 108}) {
        QFile f(HelpTopicPath(context));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }
    // Receives the file URLs in place of the desktop's browser. It is declared before the guard,
    // so the guard removes the handler before the catcher is destroyed.
    test::UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    struct Restore
    {
        QByteArray env;
        ~Restore()
        {
            QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
            qputenv("LUMORA6_INSTALL_DIR", env);
        }
    } restore{before};

    // The CSV column dialog's ヘルプ and the older-file dialog's F1 open their own topics.
    CCsvMappingDlg csv;
    csv.show();
    click(&csv, "btnHelp");
    COlderFileDlg older;
    older.show();
    QApplication::setActiveWindow(&older);
    // The key press is sent only once the window is active, since F1 is meant for the active
    // dialog.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&older));
    QTest::keyClick(&older, Qt::Key_F1);
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0].toLocalFile(), HelpTopicPath(108));
    EXPECT_EQ(catcher.urls[1].toLocalFile(), HelpTopicPath(101));

    // The help menu's contents: without a page of the address book the suite's pages are
    // looked for, and the user is told when they are missing too.
    boxes.clear();
    frame->findChild<QAction*>(QStringLiteral("cmdHelp"))->trigger();
    EXPECT_EQ(catcher.urls.size(), 2);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("「ヘルプ」のファイルが見つかりません。")));
    // An empty file is enough: once the page exists, the same command opens it instead of showing
    // the message.
    QFile contents(HelpTopicPath(0));
    ASSERT_TRUE(contents.open(QIODevice::WriteOnly));
    contents.close();
    frame->findChild<QAction*>(QStringLiteral("cmdHelp"))->trigger();
    ASSERT_EQ(catcher.urls.size(), 3);
    EXPECT_EQ(catcher.urls[2].toLocalFile(), HelpTopicPath(0));
}

TEST_F(DialogTest, SettingsDialogChangesTheConfirmationsAndKeepsTheStartUpChoiceHidden)
{
    // Starts as true so that the check below fails if the callback never ran.
    bool startupShown = true;
    whenModal(QStringLiteral("CAddressbookSettingsDlg"), [&](QWidget* d) {
        // The dialog is on screen while the callback runs, so a false isVisible means the group
        // itself is hidden.
        startupShown = d->findChild<QGroupBox*>(QStringLiteral("grpStartup"))->isVisible();
        d->findChild<QCheckBox*>(QStringLiteral("chkDeleteMessage"))->setChecked(false);
        static_cast<QDialog*>(d)->accept();
    });
    trigger("cmdSettings");
    EXPECT_FALSE(startupShown);
    EXPECT_EQ(abk().confirmDelete, 0);
    EXPECT_EQ(abk().confirmOverwrite, 1);

    // Deleting no longer asks.
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    // List rows count from 1 for the first record. FirstSelectedRow gives 0 when nothing is
    // selected.
    frame->list()->SelectRow(1);
    boxes.clear();
    trigger("cmdDelete");
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(abk().store.VisibleCount(), 0);

    // Cancel changes nothing.
    whenModal(QStringLiteral("CAddressbookSettingsDlg"), [](QWidget* d) {
        d->findChild<QCheckBox*>(QStringLiteral("chkOverWriteMessage"))->setChecked(false);
        static_cast<QDialog*>(d)->reject();
    });
    trigger("cmdSettings");
    EXPECT_EQ(abk().confirmOverwrite, 1);
}

TEST_F(DialogTest, ConditionsAreMadeAppliedEditedAndDeleted)
{
    // Bit 0 stands for classification 1 and bit 1 for classification 2. The four records cover
    // each combination of the two, so a condition on both can match just one of them.
    add(QStringLiteral("あべ"), QStringLiteral("阿部"), 0b01);
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"), 0b11);
    add(QStringLiteral("うえだ"), QStringLiteral("上田"), 0b10);
    add(QStringLiteral("えのもと"), QStringLiteral("榎本"), 0);
    abk().store.m_modified = 0;
    EXPECT_EQ(conditions()->itemText(0), "全データ");
    auto* edit = frame->findChild<QToolButton*>(QStringLiteral("btnEditCondition"));
    auto* clear = frame->findChild<QToolButton*>(QStringLiteral("btnClearCondition"));
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(clear->isEnabled());

    // Classification 1 on and classification 2 off, every other box ignored.
    bool registerEnabledEmpty = true, deleteEnabled = true;
    whenModal(QStringLiteral("CConditionDlg"), [&](QWidget* d) {
        // A new condition has nothing to delete yet. The register button is read before the name
        // is typed, to show that it is disabled while the name is empty.
        deleteEnabled = d->findChild<QPushButton*>(QStringLiteral("btnDelete"))->isEnabled();
        auto* reg = d->findChild<QPushButton*>(QStringLiteral("btnRegister"));
        registerEnabledEmpty = reg->isEnabled();
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("edtConditionName")),
                         QStringLiteral("friends"));
        d->findChild<QCheckBox*>(QStringLiteral("chkClass1"))->setCheckState(Qt::Checked);
        d->findChild<QCheckBox*>(QStringLiteral("chkClass2"))->setCheckState(Qt::Unchecked);
        d->findChild<QRadioButton*>(QStringLiteral("optAll"))->setChecked(true);
        reg->click();
    });
    QTest::mouseClick(frame->findChild<QToolButton*>(QStringLiteral("btnNewCondition")),
                      Qt::LeftButton);
    EXPECT_FALSE(deleteEnabled);
    EXPECT_FALSE(registerEnabledEmpty);
    ASSERT_EQ(abk().store.m_classData.size(), 1u);
    const classdata_c& c = abk().store.m_classData[0];
    // The mask holds the boxes that count and classBits the values they must have. With mask 11
    // and bits 01, 阿部 (01) matches, while 伊藤 (11), 上田 (10) and 榎本 (00) differ in at least one bit.
    EXPECT_EQ(c.mask, 0b11u);
    EXPECT_EQ(c.classBits, 0b01u);
    EXPECT_EQ(c.allMatch, 1);
    EXPECT_EQ(c.notStored, 0);
    EXPECT_EQ(abk().store.m_modified, 1);
    // Entry 0 of the box is 全データ, so the first condition of the book is entry 1. Registering it
    // also selects and applies it.
    EXPECT_EQ(conditions()->currentIndex(), 1);
    EXPECT_EQ(conditions()->currentText(), "friends");
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_EQ(shownNames(), QStringList{"阿部"});

    // Edited as temporary with every box ignored: an empty mask, the book not marked.
    abk().store.m_modified = 0;
    whenModal(QStringLiteral("CConditionDlg"), [](QWidget* d) {
        // The boxes have three states. Partially checked means ignored and sets no mask bit;
        // checked and unchecked both set the mask bit and differ only in classBits.
        for (int i = 1; i <= 32; ++i)
            d->findChild<QCheckBox*>(QStringLiteral("chkClass%1").arg(i))
                ->setCheckState(Qt::PartiallyChecked);
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("edtConditionName"));
        name->setText(QStringLiteral("all"));
        click(d, "btnTemporary");
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(abk().store.m_classData[0].mask, 0u);
    // A temporary condition stays in the list but is flagged as not stored, which is why the book
    // does not count as modified.
    EXPECT_EQ(abk().store.m_classData[0].notStored, 1);
    EXPECT_EQ(abk().store.m_modified, 0);
    EXPECT_EQ(conditions()->currentText(), "all");

    // Cancel keeps it; 削除 removes it and selects 全データ again.
    whenModal(QStringLiteral("CConditionDlg"), [](QWidget* d) { click(d, "btnCancel"); });
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(abk().store.m_classData.size(), 1u);
    whenModal(QStringLiteral("CConditionDlg"), [](QWidget* d) { click(d, "btnDelete"); });
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_TRUE(abk().store.m_classData.empty());
    EXPECT_EQ(conditions()->count(), 1);
    EXPECT_EQ(conditions()->currentIndex(), 0);
    // With the condition gone its filter is gone too, and all four records show again.
    EXPECT_EQ(abk().store.VisibleCount(), 4);
}

TEST_F(DialogTest, ConditionBoxesShowClassificationNamesDefaultAndCleared)
{
    // A stored name has three forms: empty stands for the built-in name, kClearedName for a name
    // the user removed, which shows as blank, and other text is shown as it is.
    abk().store.m_classNames[0] = QString();
    abk().store.m_classNames[1] = kClearedName;
    abk().store.m_classNames[2] = QStringLiteral("趣味");
    QStringList labels;
    whenModal(QStringLiteral("CConditionDlg"), [&](QWidget* d) {
        for (int i = 1; i <= 3; ++i)
            labels << d->findChild<QCheckBox*>(QStringLiteral("chkClass%1").arg(i))->text();
        click(d, "btnCancel");
    });
    frame->view()->EditCondition(0);
    EXPECT_EQ(labels, (QStringList{QStringLiteral("友人･知人"), QString(), "趣味"}));
}

TEST_F(DialogTest, TheChosenTabAndConditionStayWhileRecordsChangeAndANewBookStartsFromAll)
{
    // The condition and the tab filter together. Of four records the condition drops 上田, which
    // leaves three, and the あ tab drops 加藤, which leaves two.
    add(QStringLiteral("あべ"), QStringLiteral("阿部"), 0b1);
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"), 0b1);
    add(QStringLiteral("うえだ"), QStringLiteral("上田"), 0);
    add(QStringLiteral("かとう"), QStringLiteral("加藤"), 0b1);
    classdata_c c;
    c.name = QStringLiteral("友人");
    c.mask = 0b1;
    c.classBits = 0b1;
    abk().store.m_classData.push_back(c);
    // The condition was put straight into the store, so the box lists it only after the refresh.
    frame->Refresh();
    conditions()->setCurrentIndex(1);
    frame->view()->tabs()->setCurrentIndex(1);  // あ
    EXPECT_EQ(shownNames(), (QStringList{"伊藤", "阿部"}));

    // Deleting a record keeps the tab and the condition the family chose.
    frame->list()->SelectRow(1);
    trigger("cmdDelete");
    EXPECT_EQ(conditions()->currentIndex(), 1);
    EXPECT_EQ(frame->view()->tabs()->currentIndex(), 1);
    // One of the two matching records was deleted. A count of 1 shows that the filter still
    // applies; without it two records would remain.
    EXPECT_EQ(shownNames().size(), 1);
    EXPECT_TRUE(frame->findChild<QToolButton*>(QStringLiteral("btnEditCondition"))->isEnabled());

    // A new book starts from 全データ under the 全 tab.
    abk().store.m_modified = 0;
    frame->NewBook();
    EXPECT_EQ(conditions()->currentIndex(), 0);
    EXPECT_EQ(frame->view()->tabs()->currentIndex(), 0);
    EXPECT_FALSE(frame->findChild<QToolButton*>(QStringLiteral("btnClearCondition"))->isEnabled());
}

TEST_F(DialogTest, TheIndexTabsAnswerEveryClickButNotWhileABatchWindowWorks)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    add(QStringLiteral("かとう"), QStringLiteral("加藤"));
    QTabBar* tabs = frame->view()->tabs();
    // Counts the applied tabs rather than changes of the current index, because a QTabBar reports
    // no change when the chosen tab is clicked again.
    QSignalSpy applied(frame->view(), &CAddressbookView::TabApplied);
    auto clickTab = [tabs](int index) {
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    };

    // The tab already chosen applies again: a record added since shows, the choice is cleared.
    add(QStringLiteral("あおき"), QStringLiteral("青木"));
    frame->list()->SelectRow(1);
    clickTab(0);
    EXPECT_EQ(applied.size(), 1);
    // Row 0 means that no row is selected any more.
    EXPECT_EQ(frame->list()->FirstSelectedRow(), 0);
    clickTab(2);  // か
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(shownNames(), QStringList{"加藤"});
    EXPECT_EQ(applied.size(), 2);

    // While the print-side window works through the list the tabs stay as they are.
    trigger("cmdPrintSide");
    auto* dlg = frame->findChild<QDialog*>(QStringLiteral("CPrintSideBatchDlg"));
    ASSERT_TRUE(dlg);
    clickTab(1);
    // The tabs must resist the keyboard as well: Left would otherwise move from tab 2 to tab 1.
    QTest::keyClick(tabs, Qt::Key_Left);
    EXPECT_EQ(tabs->currentIndex(), 2);
    EXPECT_EQ(applied.size(), 2);
    dlg->close();
    // Closing the window frees the tabs, and the same click that had no effect before now works.
    clickTab(1);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(shownNames(), (QStringList{"阿部", "青木"}));
}

TEST_F(DialogTest, ClassificationNamesAreRenamedClearedAndUnchangedLeavesTheBook)
{
    abk().store.m_modified = 0;
    // Pressing the set button without an edit must not mark the book as modified.
    whenModal(QStringLiteral("CClassNameDlg"), [](QWidget* d) { click(d, "btnSet"); });
    trigger("cmdClassNames");
    EXPECT_EQ(abk().store.m_modified, 0);

    whenModal(QStringLiteral("CClassNameDlg"), [](QWidget* d) {
        // The fields are numbered from 1 and the stored names from 0, so field 32 is index 31. An
        // emptied field is stored as kClearedName, because an empty string would bring the
        // built-in name back.
        d->findChild<QLineEdit*>(QStringLiteral("edtClassName1"))->clear();
        d->findChild<QLineEdit*>(QStringLiteral("edtClassName32"))->setText(QStringLiteral("旅行"));
        click(d, "btnSet");
    });
    trigger("cmdClassNames");
    EXPECT_EQ(abk().store.m_modified, 1);
    EXPECT_EQ(abk().store.m_classNames[0], kClearedName);
    EXPECT_EQ(GetClassificationName(abk().store, 0), QString());
    EXPECT_EQ(GetClassificationName(abk().store, 31), "旅行");

    // Typing the default name again stores it as an ordinary name.
    const QString def = DefaultClassificationNames().at(0);
    whenModal(QStringLiteral("CClassNameDlg"), [def](QWidget* d) {
        d->findChild<QLineEdit*>(QStringLiteral("edtClassName1"))->setText(def);
        click(d, "btnSet");
    });
    trigger("cmdClassNames");
    // The text itself is stored, not the empty string that stands for the default.
    EXPECT_EQ(abk().store.m_classNames[0], def);
}

TEST_F(DialogTest, ItemNamesRenameJointNameGroupsAndTheListTitles)
{
    abk().store.m_modified = 0;
    whenModal(QStringLiteral("CItemNameDlg"), [](QWidget* d) {
        // One field names a whole group: 家族 becomes 家族1 to 家族5 on the items 47 to 51. Item 57
        // keeps its built-in label.
        d->findChild<QLineEdit*>(QStringLiteral("edtItemName17"))->setText(QStringLiteral("家族"));
        d->findChild<QLineEdit*>(QStringLiteral("edtItemName1"))->setText(QStringLiteral("お名前"));
        click(d, "btnSet");
    });
    trigger("cmdItemNames");
    EXPECT_EQ(abk().store.m_modified, 1);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(abk().store.ItemName(47 + k), QStringLiteral("家族%1").arg(k + 1));
    EXPECT_EQ(abk().store.ItemName(57), BuiltInItemLabel(57));
    // The list title follows at once, without a refresh by the test.
    EXPECT_EQ(frame->list()->model()->headerData(1, Qt::Horizontal).toString(), "お名前");

    // In hand-over mode the user is told first that the names do not go back.
    abk().handOverMode = true;
    boxes.clear();
    whenModal(QStringLiteral("CItemNameDlg"), [](QWidget* d) { click(d, "btnCancel"); });
    trigger("cmdItemNames");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(
        boxes[0].startsWith(QStringLiteral("作成した項目名は、Lumoraに戻すと無効になります。")));
}

TEST_F(DialogTest, DuplicateNamesAreComparedWhileTheWindowAnswersAndListedByBytes)
{
    // The first three names differ only in their space: a half-width one, a full-width one and
    // none. They count as the same name, while 次郎 does not. The readings put the records in the
    // order they are added.
    add(QStringLiteral("あ"), QStringLiteral("山田 太郎"));
    add(QStringLiteral("い"), QStringLiteral("山田　太郎"));
    add(QStringLiteral("う"), QStringLiteral("山田太郎"));
    add(QStringLiteral("え"), QStringLiteral("山田次郎"));
    auto open = [&] {
        trigger("cmdDuplicates");
        return frame->findChild<QDialog*>(QStringLiteral("CDuplicateDlg"));
    };

    // The comparing goes on after the command has returned, and closing the window ends it.
    QPointer<QDialog> first = open();
    ASSERT_TRUE(first);
    // The status still says the search is running when the command returns, so the comparing has
    // not finished inside the command.
    EXPECT_EQ(first->findChild<QLabel*>(QStringLiteral("lblDuplicateStatus"))->text(), "検索中");
    first->close();
    // The closed dialog is deleted from the event loop, and QPointer turns null when that happens.
    // Without the wait the next lookup could find the old window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));

    QPointer<QDialog> dlg = open();
    ASSERT_TRUE(dlg);
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return dlg->findChild<QLabel*>(QStringLiteral("lblDuplicateStatus"))->text() == "検索終了";
    }));
    // Record 2 and 3 are each reported with record 1 only; the name fills 16 bytes.
    auto* list = dlg->findChild<QListWidget*>(QStringLiteral("lstDuplicates"));
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    // In CP932 each kanji takes two bytes and the space one, so the name has 4 + 1 + 4 = 9 bytes
    // and 7 spaces fill it up to 16.
    const QString name = QStringLiteral("山田 太郎       ");
    // Records 2 and 3 are duplicates of each other too, but no line is given for that pair.
    EXPECT_EQ(lines, (QStringList{name + "\t1件目と2件目が重複", name + "\t1件目と3件目が重複"}));

    // While it is open the command brings the same window forward.
    EXPECT_EQ(open(), dlg.data());
    // The second command has not created another dialog under the frame.
    EXPECT_EQ(frame->findChildren<QDialog*>(QStringLiteral("CDuplicateDlg")).size(), 1);
    dlg->close();
}

TEST_F(DialogTest, TheSearchTextIsThereAgainWhenTheSearchIsOpenedAnew)
{
    add(QStringLiteral("くどう"), QStringLiteral("工藤"));
    trigger("cmdSearch");
    QPointer<QDialog> dlg = frame->findChild<QDialog*>(QStringLiteral("CSearchDlg"));
    ASSERT_TRUE(dlg);
    auto* text = dlg->findChild<QLineEdit*>(QStringLiteral("edtSearchText"));
    text->setFocus();
    text->selectAll();
    // Text is committed as an input method does it, since simulated key presses cannot type kanji.
    // The selectAll above makes it replace whatever the field held.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("工藤"));
    QApplication::sendEvent(text, &typed);
    dlg->close();
    // The old dialog must be gone before the command runs again, so that the text found next comes
    // from a newly made window and was kept outside the dialog.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dlg.isNull(); }));

    trigger("cmdSearch");
    dlg = frame->findChild<QDialog*>(QStringLiteral("CSearchDlg"));
    ASSERT_TRUE(dlg);
    EXPECT_EQ(dlg->findChild<QLineEdit*>(QStringLiteral("edtSearchText"))->text(), "工藤");
    auto* down = dlg->findChild<QPushButton*>(QStringLiteral("btnSearchDown"));
    EXPECT_TRUE(down->isEnabled());
    // With nothing selected the downward search can find the only record, in row 1. An empty boxes
    // afterwards shows that it succeeded without a message.
    frame->list()->clearSelection();
    boxes.clear();
    QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(frame->list()->FirstSelectedRow(), 1);
    dlg->close();
}

TEST_F(DialogTest, PrintSideIsSetStepByStepOrForEveryRecord)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部"));
    add(QStringLiteral("いとう"), QStringLiteral("伊藤"));
    add(QStringLiteral("うえだ"), QStringLiteral("上田"));
    trigger("cmdPrintSide");
    auto* dlg = frame->findChild<QDialog*>(QStringLiteral("CPrintSideBatchDlg"));
    ASSERT_TRUE(dlg);
    auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("edtName"));
    auto* next = dlg->findChild<QPushButton*>(QStringLiteral("btnNext"));
    // The window starts at the first record, and the selected list row moves along with it.
    EXPECT_EQ(name->text(), "阿部");
    EXPECT_EQ(frame->list()->FirstSelectedRow(), 1);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_TRUE(next->isEnabled());
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(name->text(), "上田");
    EXPECT_EQ(frame->list()->FirstSelectedRow(), 3);
    // Next is disabled on the last record, so stepping cannot run past the end. On record 2 it was
    // still enabled.
    EXPECT_FALSE(next->isEnabled());

    // One at a time: only the record shown.
    dlg->findChild<QRadioButton*>(QStringLiteral("optReplaceOne"))->setChecked(true);
    dlg->findChild<QRadioButton*>(QStringLiteral("optCompany"))->setChecked(true);
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnSet")), Qt::LeftButton);
    // The window stands on record 3 after two steps, so only that one gets side 1, the company
    // side.
    EXPECT_EQ(abk().store.GetRecord(3)->m_printSide, 1);
    EXPECT_EQ(abk().store.GetRecord(1)->m_printSide, 0);
    EXPECT_EQ(abk().store.GetRecord(2)->m_printSide, 0);

    // A second command brings the same dialog forward.
    trigger("cmdPrintSide");
    EXPECT_EQ(frame->findChildren<QDialog*>(QStringLiteral("CPrintSideBatchDlg")).size(), 1);
    dlg->close();
}

TEST_F(DialogTest, PrintSideForAllRecordsReportsTheCount)
{
    for (int i = 0; i < 250; ++i) {
        addressbookrec_c r;
        // The number is padded to three digits, so the readings run from あ000 to あ249 and sort in
        // the order of adding.
        r.m_items[kItemReading] = QStringLiteral("あ%1").arg(i, 3, 10, QLatin1Char('0'));
        r.m_items[kItemName] = QStringLiteral("名%1").arg(i);
        // AddRecord returns 0 on success.
        ASSERT_EQ(abk().store.AddRecord(r, true), 0);
    }
    frame->Refresh();
    trigger("cmdPrintSide");
    auto* dlg = frame->findChild<QDialog*>(QStringLiteral("CPrintSideBatchDlg"));
    ASSERT_TRUE(dlg);
    // The single-record option is left unchosen, so the set button works on the whole list.
    dlg->findChild<QRadioButton*>(QStringLiteral("optCompany"))->setChecked(true);
    boxes.clear();
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnSet")), Qt::LeftButton);
    EXPECT_EQ(boxes, QStringList{"250件のレコードに設定しました。"});
    int company = 0;
    // The sides are 0 or 1, so their sum is the number of records on the company side.
    for (int p = 1; p <= 250; ++p) company += abk().store.GetRecord(p)->m_printSide;
    EXPECT_EQ(company, 250);
    dlg->close();
}

TEST_F(DialogTest, InAHandedOverBookTheCardsWhosePrintSideChangedGoBackAsChanged)
{
    abk().handOverMode = true;
    // m_rflag is 0 for an unchanged card, 1 for a changed one and 2 for an added one. Only the
    // step from 0 to 1 may happen here. The readings are in kana order, so position p in the store
    // matches cards[p - 1].
    const struct
    {
        const char* reading;
        int side;
        int flag;
        int flagAfter;
    } cards[] = {
        {"あべ", 0, 0, 1},    // a card of the suite, changed: goes back as changed
        {"いとう", 1, 0, 0},  // already the company side: nothing changed
        {"うえだ", 0, 2, 2},  // added since the hand-over: stays added
    };
    for (const auto& c : cards) {
        addressbookrec_c r;
        r.m_items[kItemReading] = QString::fromUtf8(c.reading);
        r.m_items[kItemName] = QString::fromUtf8(c.reading);
        r.m_printSide = c.side;
        r.m_rflag = c.flag;
        ASSERT_EQ(abk().store.AddRecord(r, true), 0);
    }
    frame->Refresh();
    trigger("cmdPrintSide");
    auto* dlg = frame->findChild<QDialog*>(QStringLiteral("CPrintSideBatchDlg"));
    ASSERT_TRUE(dlg);
    // All three cards are set to the company side; the second one is there already and must not be
    // flagged.
    dlg->findChild<QRadioButton*>(QStringLiteral("optCompany"))->setChecked(true);
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnSet")), Qt::LeftButton);
    for (int p = 1; p <= 3; ++p) {
        const addressbookrec_c* r = abk().store.GetRecord(p);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->m_printSide, 1) << p;
        EXPECT_EQ(r->m_rflag, cards[p - 1].flagAfter) << p;
    }
    dlg->close();
}

TEST_F(DialogTest, PrintFontIsChosenInTheFontDialogAndKeptOnCancel)
{
    // With no font chosen yet the start font is sized in pixels; after a choice it is sized in
    // points, as the last check shows.
    EXPECT_EQ(CPrintFontDlg::StartFont().pixelSize(), 16);
    // The font dialog offers the machine's scalable fixed-pitch faces only and hands back one of
    // them: an italic one of those installed (the deps lists bring DejaVu Sans Mono's), so what
    // was chosen is what comes back.
    QString family;
    QString style;
    QStringList families = QFontDatabase::families();
    // Tried first, so that a machine which has this family gives the same result whatever else is
    // installed.
    families.prepend(QStringLiteral("DejaVu Sans Mono"));
    for (const QString& f : families) {
        // Takes the first family that is fixed-pitch, scalable and has an italic style that is not
        // bold. The search stops there, so family and style belong together.
        if (!QFontDatabase::isFixedPitch(f) || !QFontDatabase::isScalable(f)) continue;
        for (const QString& st : QFontDatabase::styles(f))
            if (QFontDatabase::italic(f, st) && !QFontDatabase::bold(f, st)) style = st;
        if (!style.isEmpty()) {
            family = f;
            break;
        }
    }
    ASSERT_FALSE(family.isEmpty()) << "no italic face installed";
    QString shownFace;
    QStringList captions;
    whenModal(QStringLiteral("CPrintFontDlg"), [&](QWidget* d) {
        shownFace = d->findChild<QLineEdit*>(QStringLiteral("edtFontName"))->text();
        for (auto* b : d->findChildren<QPushButton*>()) captions << b->text();
        // Registered from inside the outer callback and before the click, because the font dialog
        // opens on top of the first dialog and keeps the click from returning.
        whenModal(QStringLiteral("QFontDialog"), [&](QWidget* f) {
            QFont chosen = QFontDatabase::font(family, style, 30);
            // Deliberately above the limit of 20 points, to show that the size is cut down.
            chosen.setPointSize(30);
            static_cast<QFontDialog*>(f)->setCurrentFont(chosen);
            static_cast<QDialog*>(f)->accept();
        });
        click(d, "btnFont");
        // The outer dialog's cancel keeps the font just chosen.
        if (auto* cancel = d->findChild<QPushButton*>(QStringLiteral("btnCancel")))
            cancel->click();
        else
            static_cast<QDialog*>(d)->reject();
    });
    trigger("cmdPrintFont");
    EXPECT_EQ(shownFace, "ＭＳ 明朝");
    EXPECT_TRUE(captions.contains("フォント設定...")) << captions.join(u' ').toStdString();
    EXPECT_TRUE(captions.contains("OK")) << captions.join(u' ').toStdString();
    EXPECT_TRUE(captions.contains("ｷｬﾝｾﾙ")) << captions.join(u' ').toStdString();
    EXPECT_EQ(abk().printFont, QFont(family).family());
    // The size is kept in tenths of a point: 30 points are limited to 20 and stored as 200, which
    // StartFont gives back as 20.0.
    EXPECT_EQ(abk().printFontSize, 200);  // kept within 20 points
    EXPECT_TRUE(abk().printFontItalic);
    EXPECT_NEAR(CPrintFontDlg::StartFont().pointSizeF(), 20.0, 0.01);
}

TEST_F(DialogTest, NewBookNoticeShowsUntilTheUserTurnsItOff)
{
    QString text;
    whenModal(QStringLiteral("CNewBookNoticeDlg"), [&](QWidget* d) {
        text = d->findChild<QLabel*>(QStringLiteral("lblNotice"))->text();
        // Ticked before the dialog is closed, which is when the choice is taken over into
        // newBookNoticeOff.
        d->findChild<QCheckBox*>(QStringLiteral("chkDontShow"))->setChecked(true);
        click(d, "btnClose");
    });
    trigger("cmdNew");
    EXPECT_TRUE(text.contains(QStringLiteral("住所録をスムーズに読み込ませることができます。")));
    EXPECT_TRUE(abk().newBookNoticeOff);
    // Now a new book shows no dialog: the command returns without anyone answering.
    trigger("cmdNew");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DialogTest, CsvExportWritesTheChosenHonorificForTheDefault)
{
    addressbookrec_c r;
    r.m_items[kItemReading] = QStringLiteral("あべ");
    r.m_items[kItemName] = QStringLiteral("阿部");
    // This text is a placeholder for the default honorific. The export asks which one to use and
    // writes the answer in its place, so the placeholder itself must not reach the file.
    r.m_items[kItemHonorific] = QStringLiteral("(既定値)");
    ASSERT_EQ(abk().store.AddRecord(r, true), 0);
    frame->Refresh();
    const QString path =
        platform::testing::makeTempFolder(QStringLiteral("abkcsv")) + QStringLiteral("out.csv");
    frame->setFileChooser([path](bool, const QString&) { return path; });
    whenModal(QStringLiteral("CHonorificDefaultDlg"), [](QWidget* d) {
        d->findChild<QComboBox*>(QStringLiteral("cmbHonorific"))
            ->setCurrentText(QStringLiteral("御中"));
        static_cast<QDialog*>(d)->accept();
    });
    trigger("cmdExportCsv");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The export is decoded as CP932 before the texts are compared.
    const QString text = platform::text::fromCp932(f.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("御中"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("(既定値)"))) << text.toStdString();
}

TEST_F(DialogTest, TheListIsPrintedInTheSlantAndWeightChosenForIt)
{
    add(QStringLiteral("あべ"), QStringLiteral("Abe"));
    // An italic face of the fixed-pitch ones the print font dialog offers.
    QString family, style;
    QStringList families = QFontDatabase::families();
    families.prepend(QStringLiteral("DejaVu Sans Mono"));
    // The same search as in the print font test: a fixed-pitch, scalable family with an italic
    // style that is not bold.
    for (const QString& f : families) {
        if (!QFontDatabase::isFixedPitch(f) || !QFontDatabase::isScalable(f)) continue;
        for (const QString& st : QFontDatabase::styles(f))
            if (QFontDatabase::italic(f, st) && !QFontDatabase::bold(f, st)) style = st;
        if (!style.isEmpty()) {
            family = f;
            break;
        }
    }
    ASSERT_FALSE(family.isEmpty()) << "no italic face installed";
    whenModal(QStringLiteral("CPrintFontDlg"), [&](QWidget* d) {
        whenModal(QStringLiteral("QFontDialog"), [&](QWidget* f) {
            // 12 points lies within the size limit, so only the slant matters here.
            QFont chosen = QFontDatabase::font(family, style, 12);
            static_cast<QFontDialog*>(f)->setCurrentFont(chosen);
            static_cast<QDialog*>(f)->accept();
        });
        click(d, "btnFont");
        // Confirms the outer dialog once the inner one has closed and the font has been taken
        // over.
        static_cast<QDialog*>(d)->accept();
    });
    trigger("cmdPrintFont");
    ASSERT_TRUE(abk().printFontItalic);
    const QString pdf = platform::testing::artifactFolder() + QStringLiteral("abk-font.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Printed to a PDF, so that the fonts really used can be read from the result.
    ASSERT_EQ(PrintRecordList(printer, {}, frame->list()->PrintedColumns()), 1);
    QProcess fonts;
    // An external tool that lists the fonts in a PDF. It has to be installed: if it cannot start,
    // waitForFinished returns false and the test fails there.
    fonts.start(QStringLiteral("pdffonts"), {pdf});
    ASSERT_TRUE(fonts.waitForFinished(20000));
    const QString used = QString::fromUtf8(fonts.readAllStandardOutput());
    // The face embedded is the slanted one, not the upright face of the same family.
    EXPECT_TRUE(used.contains(QStringLiteral("Oblique")) || used.contains(QStringLiteral("Italic")))
        << used.toStdString();
}

}  // namespace
}  // namespace addressbook
