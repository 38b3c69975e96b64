/*
 * Drives the item window as a user would, with mouse clicks, keys and input-method events, then
 * checks the 費目 table, the tree and the broadcasts a subscriber receives. open shows the window as
 * picker (0), editor (1) or viewer (2), and the helpers find its widgets by object name. The tree
 * loads a level when its parent is opened, so tests click a node's icon before they use its
 * children. Message boxes are answered by the fixture, which keeps their texts in prompts. Other
 * dialogs are registered by name with a zero timer that acts for the user once the dialog's event
 * loop runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <map>
#include <memory>

#include "common/print/PrintState.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "homeledger/app/CHimoku.h"
#include "homeledger/app/cTani.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/data/KakeiTemplates.h"
#include "homeledger/masters/MastersMessages.h"
#include "homeledger/masters/frmHimoku.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"

namespace homeledger {
namespace {

using common::basModalShow::MsgBoxRequest;

// A window that follows the item broadcast, as a ledger window does.
class Listener : public QObject, public HimokuSubscriber
{
public:
    // TearDown removes the subscriber by this key.
    QString Keyget() const override { return QStringLiteral("frmListener"); }
    // Keeps the code of each call in order, but the values of the latest call only. A pick of 外食
    // leaves its name, type 1, own code 19, HmkCd1 1, HmkCd2 19 and the unit, with the numbers as
    // text.
    void TekiyouNotify(int16_t& pSyori, QString& sMessage, int16_t& pTekiyouFlg, int32_t& pCode0,
                       int32_t& pCode1, int32_t& pCode2, QString& pTani, int16_t&,
                       int16_t&) override
    {
        codes.push_back(pSyori);
        last = {sMessage,
                QString::number(pTekiyouFlg),
                QString::number(pCode0),
                QString::number(pCode1),
                QString::number(pCode2),
                pTani};
    }
    // Codes the tests meet: 0 picked, 1 deleted, 2 added, 3 changed, 4 window closed, 6 reordered,
    // 9 moved.
    std::vector<int> codes;
    QStringList last;
};

class HimokuWindow : public ledgertest::LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        kakei().SuitouIniPath = kakei().KakeiFolder + "suitou.ini";
        // The answerer holds this fixture's address, so TearDown has to clear it before the
        // fixture goes.
        common::basModalShow::SetMsgBoxAnswerer([this](const MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(answer);
        });
        CHimoku().Add(&listener);
    }
    void TearDown() override
    {
        // The listener is a member of the fixture, so it leaves the broadcast first; the code sent
        // by a closing window then no longer reaches it.
        CHimoku().Remove(listener.Keyget());
        // The window may have deleted itself during the test; the QPointer is then null, and
        // deleting null does nothing.
        if (w) w->close();
        delete w.data();
        common::basModalShow::SetMsgBoxAnswerer(nullptr);
        LedgerTest::TearDown();
    }
    // The mode is set before the window is shown. An earlier window is not deleted here, so a test
    // that opens several must delete each one before the next call.
    frmHimoku* open(int hensyu)
    {
        w = new frmHimoku;
        w->setHensyu(hensyu);
        w->show();
        return w;
    }
    QTreeWidget* tree() const { return w->findChild<QTreeWidget*>("treTekiyou"); }
    // Searches the whole tree, collapsed branches included, and gives the first exact match. The
    // result is null for a missing item and also for one whose level has not been loaded yet.
    QTreeWidgetItem* node(const QString& text) const
    {
        const auto found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // A click on the icon opens a node and a click on the name selects or picks it, so the point
    // matters: 4 pixels into the row for the icon, 20 past the icon's width for the name.
    void click(QTreeWidgetItem* item, bool onIcon = false)
    {
        // A failed ASSERT in a helper leaves only the helper; the test itself goes on.
        ASSERT_NE(item, nullptr);
        // The mouse event goes to a point in the viewport, so the row has to be scrolled into view
        // before its rectangle is taken.
        tree()->scrollToItem(item);
        const QRect r = tree()->visualItemRect(item);
        const QPoint at(onIcon ? r.left() + 4 : r.left() + tree()->iconSize().width() + 20,
                        r.center().y());
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, at);
    }
    void press(const char* name)
    {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        // click() does nothing on a disabled button, so a press that has no effect may mean that
        // the button was disabled.
        b->click();
    }
    // Types into the label editor that is open and ends the edit with Enter.
    void typeLabel(const QString& reading, const QString& text)
    {
        QApplication::processEvents();
        auto* editor = tree()->viewport()->findChild<QLineEdit*>("txtLabelEdit");
        ASSERT_NE(editor, nullptr);
        // With the old label selected, the committed text replaces it instead of being added to
        // it.
        editor->selectAll();
        imeType(editor, reading, text);
        QTest::keyClick(editor, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    // What the input method does: shows the reading, then commits the converted text.
    static void imeType(QWidget* target, const QString& reading, const QString& text)
    {
        // The reading appears only in this uncommitted text. The window has to catch it here,
        // since the commit carries just the converted name.
        QInputMethodEvent preedit(reading, {});
        QApplication::sendEvent(target, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(target, &commit);
    }
    // Gives an invalid QVariant when no item has the name, which is how the tests see that an item
    // was not stored or is gone.
    static QVariant cell(const QString& column, const QString& name)
    {
        return scalar(kakei().DbKakeiset.get(),
                      "SELECT " + column + " FROM 費目 WHERE HmkNm='" + name + "'");
    }

    // Becomes null by itself when the window deletes itself on closing.
    QPointer<frmHimoku> w;
    Listener listener;
    QStringList prompts;
    // Can be changed by a test before the step that asks.
    int answer = common::basModalShow::vbYes;
};

TEST_F(HimokuWindow, ANewUserTypesAnItemUnderFoodSetsItUpMovesHidesAndDeletesIt)
{
    open(1);
    click(node("食費"));
    press("cmdEditNew_0");
    typeLabel("おかし", "お菓子");
    ASSERT_TRUE(cell("HmkSeqCd", "お菓子").isValid()) << prompts.join("|").toStdString();
    EXPECT_EQ(cell("HmkLevel", "お菓子").toInt(), 1);
    EXPECT_EQ(cell("HmkYomi", "お菓子").toString(), "おかし");
    // 食費 has code 1, so the new level 1 item carries 1 in HmkCd1 and its own code in HmkCd2.
    EXPECT_EQ(cell("HmkCd1", "お菓子").toInt(), 1);
    const int seq = cell("HmkSeqCd", "お菓子").toInt();
    EXPECT_EQ(cell("HmkCd2", "お菓子").toInt(), seq);
    ASSERT_FALSE(listener.codes.empty());
    EXPECT_EQ(listener.codes.back(), 2);

    // Unit and use-by days through the edit frame.
    click(node("お菓子"));
    auto* button = w->findChild<QPushButton*>("cmdEdit_0");
    // With an item selected the button replaces that item; with the root selected, other tests use
    // the same button to register a new one.
    EXPECT_EQ(button->text(), "置換");
    auto* unit = w->findChild<QComboBox*>("cboTani");
    unit->setCurrentIndex(unit->findText("袋"));
    auto* days = w->findChild<QLineEdit*>("txtPullDays");
    days->clear();
    QTest::keyClicks(days, "30");
    button->click();
    EXPECT_EQ(cell("HmkTaniNm", "お菓子").toString(), "袋");
    EXPECT_EQ(cell("PullDays", "お菓子").toInt(), 30);
    EXPECT_EQ(listener.codes.back(), 3);

    // Moved to the root.
    click(node("お菓子"));
    // One button does both halves of a move: the first press picks the item up and changes the
    // caption, the second puts it under the node selected by then.
    press("cmdEditNew_2");
    EXPECT_EQ(w->findChild<QPushButton*>("cmdEditNew_2")->text(), "ここへ移動");
    click(node("費目"));
    press("cmdEditNew_2");
    EXPECT_EQ(cell("HmkLevel", "お菓子").toInt(), 0);
    // At level 0 an item's own code also stands in HmkCd1.
    EXPECT_EQ(cell("HmkCd1", "お菓子").toInt(), seq);
    EXPECT_EQ(listener.codes.back(), 9);
    ASSERT_NE(node("お菓子"), nullptr);
    EXPECT_EQ(node("お菓子")->parent(), tree()->topLevelItem(0));

    // Hidden.
    click(node("お菓子"));
    press("cmdEditNew_1");
    EXPECT_EQ(cell("HideFlg", "お菓子").toInt(), 1);
    // The button now offers the reverse step. The hidden item keeps its node in the editor, so it
    // can still be clicked below.
    EXPECT_EQ(w->findChild<QPushButton*>("cmdEditNew_1")->text(), "表示");

    // Deleted: no year uses it.
    click(node("お菓子"));
    press("cmdEditNew_4");
    EXPECT_FALSE(cell("HmkSeqCd", "お菓子").isValid());
    EXPECT_EQ(node("お菓子"), nullptr);
    EXPECT_EQ(listener.codes.back(), 1);
}

TEST_F(HimokuWindow, AnItemUsedOnlyInAnOlderYearIsOfferedForHiding)
{
    const QString file = kakei().KakeiFolder + "kakei98.mdb";
    ASSERT_TRUE(QFile::copy(templateRoot() + KakeiTemplates::kFolder + "kakeidat.mdb", file));
    QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    {
        // The block ends the life of this database object before the window looks through the year
        // files.
        common::clsDBIO year;
        ASSERT_TRUE(year.DbOpenWt(kakei().KakeiFolder, "kakei98.mdb"));
        exec(&year,
             "INSERT INTO 出納帳 (HmkType, HmkSeqCd, SuitouDate, SuitouSeqNo, Price) "
             "VALUES(1,17,19980401,1,300)");
    }
    open(1);
    // Loads the children of 食費; without this click there would be no node for 調味料.
    click(node("食費"), true);
    click(node("調味料"));
    press("cmdEditNew_4");
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_EQ(prompts.last(), MastersMsg::kUsedHide);
    // The fixture answers yes, so the item is hidden in place of being deleted and its row stays.
    EXPECT_EQ(cell("HideFlg", "調味料").toInt(), 1);
    EXPECT_TRUE(cell("HmkSeqCd", "調味料").isValid());
    // The search through the other years must leave the current year's database open and able to
    // answer a query.
    ASSERT_TRUE(kakei().DbKakeiData);
    EXPECT_TRUE(kakei().DbKakeiData->isOpen());
    EXPECT_GE(kakei().DbKakeiData->GetRcCount("出納帳", ""), 0);
}

TEST_F(HimokuWindow, ConfirmingAnOrderKeepsTheHiddenSiblingsDisplayNumber)
{
    // 7 lies outside the numbers 1 to 4 that the listed items receive, so a renumbered hidden item
    // would be noticed.
    exec(kakei().DbKakeiset.get(),
         "UPDATE 費目 SET HideFlg=1, DispNo=7 WHERE HmkSeqCd=17 AND HmkType=1");
    open(1);
    click(node("食費"), true);
    click(node("食費"));
    press("cmdEditNew_3");
    auto* list = w->findChild<QListWidget*>("lstHimokuNm");
    ASSERT_EQ(list->count(), 4);  // 主食, 副食, 飲料・嗜好品, 外食: the hidden 調味料 is not listed
    list->setCurrentRow(3);
    press("cmdSort_2");  // 外食 one up
    press("cmdSort_0");
    // 外食 was fourth and moves up to 3, which pushes 飲料・嗜好品 down to 4.
    EXPECT_EQ(cell("DispNo", "外食").toInt(), 3);
    EXPECT_EQ(cell("DispNo", "飲料・嗜好品").toInt(), 4);
    EXPECT_EQ(cell("DispNo", "調味料").toInt(), 7);
    EXPECT_EQ(listener.codes.back(), 6);
}

// In the edit mode the tree takes the window's width; the order list and its buttons come
// beside the narrowed tree only while items are reordered, never hidden under the tree.
TEST_F(HimokuWindow, TheOrderListShowsBesideTheTreeOnlyWhileItemsAreReordered)
{
    open(1);
    auto* list = w->findChild<QListWidget*>("lstHimokuNm");
    auto* order = w->findChild<QWidget*>("fra_0");
    ASSERT_TRUE(list && order);
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(order->isVisible());
    click(node("食費"), true);
    click(node("食費"));
    press("cmdEditNew_3");
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(order->isVisible());
    EXPECT_FALSE(tree()->geometry().intersects(list->geometry()));
    EXPECT_FALSE(tree()->geometry().intersects(order->geometry()));
    list->setCurrentRow(0);
    // Confirming ends the reordering even when no item was moved, and the list and its buttons
    // disappear again.
    press("cmdSort_0");
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(order->isVisible());
}

TEST_F(HimokuWindow, APickerSendsTheClickedItemAndHidesAnIconClickOnlyOpens)
{
    open(0);
    click(node("食費"), true);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(node("食費")->isExpanded());
    EXPECT_TRUE(listener.codes.empty());
    click(node("外食"));
    // The earlier icon click sent nothing, so the pick is the one code in the list.
    ASSERT_EQ(listener.codes, std::vector<int>{0});
    EXPECT_EQ(listener.last.mid(0, 5), (QStringList{"外食", "1", "19", "1", "19"}));
    EXPECT_FALSE(w->isVisible());
    // Closed with 閉じる a picker is only hidden and sends no code 4.
    w->show();
    press("Btn_2");
    // The window object survives, which lets its opener show the same picker again.
    EXPECT_FALSE(w.isNull());
    EXPECT_EQ(listener.codes.size(), 1u);
}

// What a picker must not take for a pick, and how a picker's tree follows its opener.
TEST_F(HimokuWindow, KeysAndTheRootPickNothingAndATakenOverTreeWithoutSelectionStandsOnItem2)
{
    open(0);
    tree()->setFocus();
    tree()->setCurrentItem(node("食費"));
    // Moving the selection by key changes the current item but must not count as a pick.
    QTest::keyClick(tree(), Qt::Key_Down);
    click(tree()->topLevelItem(0));
    EXPECT_TRUE(listener.codes.empty());
    EXPECT_TRUE(w->isVisible());

    // The caller's tree has no selected node: the second node is selected here.
    QTreeWidget caller;
    // Each item is created inside its parent, so the caller's tree owns both and frees them.
    new QTreeWidgetItem(new QTreeWidgetItem(&caller, QStringList{"費目"}), QStringList{"食費"});
    caller.setCurrentItem(nullptr);
    // Puts the selection on the root first, so that finding it on the second node proves that the
    // call moved it.
    tree()->setCurrentItem(tree()->topLevelItem(0));
    w->SubSetTreTekiyou(&caller, 1);
    ASSERT_NE(tree()->currentItem(), nullptr);
    EXPECT_EQ(tree()->currentItem(), tree()->topLevelItem(0)->child(0));

    // Made the editor and back while loaded: the display follows, the rows stay.
    auto* mode = w->findChild<QPushButton*>("Btn_0");
    const int rows = tree()->topLevelItem(0)->childCount();
    w->setHensyu(1);
    EXPECT_EQ(mode->text(), "選択ﾓｰﾄﾞへ");
    w->setHensyu(0);
    EXPECT_EQ(mode->text(), "編集ﾓｰﾄﾞへ");
    EXPECT_EQ(tree()->topLevelItem(0)->childCount(), rows);
}

// The card dialog holds its whole tree at once, this window loads a level as it is opened: the
// open nodes and the selection are taken over by their keys, wherever they stand in either tree.
TEST_F(HimokuWindow, ACallersTreeLoadedWholeIsTakenOverByItsKeys)
{
    // Gives 主食 a child at level 2, so that the caller's tree is deeper than what this window has
    // loaded.
    exec(kakei().DbKakeiset.get(),
         "INSERT INTO 費目 (HmkType, HmkSeqCd, HmkCd1, HmkCd2, HmkLevel, HmkNm, HmkYomi, "
         "HmkTaniNm, PackCd, PullDays, NoDelFlg, DispNo, HideFlg) VALUES "
         "(1, 90, 1, 15, 2, '米', 'こめ', '', 0, 0, 0, 1, 0)");
    // The caller's tree as the card dialog builds it: every level, keys as everywhere.
    QTreeWidget caller;
    std::map<QString, QTreeWidgetItem*> byKey;
    // Parents have to be added before their children, because at() throws for an unknown key.
    const auto add = [&](const QString& parent, const QString& key, const QString& text) {
        auto* n = parent.isEmpty() ? new QTreeWidgetItem(&caller, QStringList{text})
                                   : new QTreeWidgetItem(byKey.at(parent), QStringList{text});
        n->setData(0, Qt::UserRole, key);
        byKey[key] = n;
    };
    // A key spells out the path: a11b15c90 is type 1, level 0 code 1, level 1 code 15, level 2
    // code 90.
    add("", "a", "費目");
    add("a", "a11", "食費");
    add("a11", "a11b15", "主食");
    add("a11b15", "a11b15c90", "米");
    for (const char* k : {"16", "17", "18", "19"}) add("a11", QString("a11b") + k, k);
    add("a", "a12", "住居費");
    add("a12", "a12b20", "家賃・住宅ローン");
    add("a12", "a12b21", "修繕費");
    add("a", "a13", "水道光熱費");
    // Only the root and 住居費 are open in the caller's tree, and the same nodes are expected open in
    // the window.
    byKey.at("a")->setExpanded(true);
    byKey.at("a12")->setExpanded(true);

    // The first case selects a node below the top level, which the window must load before it can
    // select it. The last has no selection and falls back to the second node.
    const struct
    {
        const char* selected;  // the caller's selected key; nullptr for none
        const char* shown;     // what this window then selects
    } cases[] = {{"a12b21", "修繕費"}, {"a13", "水道光熱費"}, {nullptr, "食費"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        caller.setCurrentItem(c.selected ? byKey.at(c.selected) : nullptr);
        open(1);
        w->SubSetTreTekiyou(&caller, 1);
        EXPECT_TRUE(node("住居費")->isExpanded());
        EXPECT_FALSE(node("家賃・住宅ローン")->isExpanded());
        EXPECT_FALSE(node("食費")->isExpanded());
        ASSERT_NE(tree()->currentItem(), nullptr);
        EXPECT_EQ(tree()->currentItem()->text(0).toStdString(), c.shown);
        w->close();
        // Each case needs a fresh window, because nodes opened by the case before would hide a
        // failed takeover.
        delete w.data();
    }
}

// A move picked up ends when the same item is pressed again (its picture back) or when another
// type is chosen.
TEST_F(HimokuWindow, APendingMoveEndsOnItsOwnItemOrAnotherType)
{
    open(1);
    auto* move = w->findChild<QPushButton*>("cmdEditNew_2");
    // Reads the picture number that the tree keeps beside the key, one role further on.
    const auto picture = [this](const char* name) {
        return node(name)->data(0, Qt::UserRole + 1).toInt();
    };
    const int before = picture("食費");
    click(node("食費"));
    press("cmdEditNew_2");
    // Picture 4 marks an item that has been picked up.
    EXPECT_EQ(picture("食費"), 4);
    EXPECT_EQ(move->text(), "ここへ移動");
    click(node("食費"));
    press("cmdEditNew_2");
    EXPECT_EQ(picture("食費"), before);
    EXPECT_EQ(move->text(), "移動");
    // Putting an item down on itself cancels the move without a message.
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();

    click(node("食費"));
    press("cmdEditNew_2");
    QTest::mouseClick(w->findChild<QWidget*>("Opt_0"), Qt::LeftButton);
    EXPECT_EQ(move->text(), "移動");
    QTest::mouseClick(w->findChild<QWidget*>("Opt_1"), Qt::LeftButton);
    // The picture is checked after returning to expenses, since the tree showed the income items
    // in between.
    EXPECT_EQ(picture("食費"), before);
    EXPECT_EQ(listener.codes, std::vector<int>{}) << "nothing was moved";
}

TEST_F(HimokuWindow, OnlyThePickersTreeSaysThatAClickedNameIsWrittenIn)
{
    open(0);
    EXPECT_EQ(tree()->toolTip(), "費目名クリックすると記入されます");
    // In edit mode a click on a name writes nothing in.
    press("Btn_0");
    // Switching the mode in an open window has to update the tip, not just opening the window in
    // that mode.
    EXPECT_TRUE(tree()->toolTip().isEmpty());
    press("Btn_0");
    EXPECT_EQ(tree()->toolTip(), "費目名クリックすると記入されます");
    delete w;
    open(2);
    EXPECT_TRUE(tree()->toolTip().isEmpty());
    delete w;
    open(1);
    EXPECT_TRUE(tree()->toolTip().isEmpty());
}

TEST_F(HimokuWindow, AViewerPicksNothingAndClosesWithItsButton)
{
    open(2);
    click(node("食費"));
    EXPECT_TRUE(listener.codes.empty());
    EXPECT_TRUE(w->isVisible());
    press("Btn_2");
    QApplication::processEvents();
    ASSERT_FALSE(listener.codes.empty());
    // Unlike a picker, which is only hidden, a viewer really closes and reports it with code 4.
    EXPECT_EQ(listener.codes.back(), 4);
    EXPECT_EQ(listener.last.at(5), "0");
}

TEST_F(HimokuWindow, ARegistrationRefusedForItsNameKeepsWhatWasTyped)
{
    open(1);
    click(node("食費"));
    // With the root selected, the edit frame registers a new top-level item instead of replacing
    // 食費.
    click(tree()->topLevelItem(0));
    auto* name = w->findChild<QLineEdit*>("txtTekiyou");
    name->setFocus();
    imeType(name, "ほけんりょう", "保険料");
    press("cmdEdit_0");
    ASSERT_FALSE(prompts.isEmpty());
    EXPECT_EQ(prompts.last(), MastersMsg::kSameName);
    // The refused name stays in the box, so the user can correct it without typing it again.
    EXPECT_EQ(name->text(), "保険料");
}

// The boxes of the item editor with their byte limits: one input-method commit longer than
// the box keeps what fits, full-width digits go into the days box as digits; nothing typed
// leaves a box empty.
TEST_F(HimokuWindow, ABoxKeepsWhatFitsOfALongCommit)
{
    open(1);
    click(node("食費"));
    click(tree()->topLevelItem(0));
    // Both text boxes hold 20 bytes. Eleven kana of two bytes make 22, so ten remain; of 26 ASCII
    // letters, 20 remain. The days box holds three digits, so １２３４ becomes 123.
    const struct
    {
        const char* box;
        const char* reading;
        const char* typed;
        const char* kept;
    } cases[] = {
        {"txtTekiyou", "あいうえおかきくけこさ", "あいうえおかきくけこさ", "あいうえおかきくけこ"},
        {"txtTekiyou", "ほけんりょう", "保険料", "保険料"},
        {"txtYomi", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz",
         "abcdefghijklmnopqrst"},
        {"txtPullDays", "１２３４", "１２３４", "123"},
        {"txtPullDays", "２７", "２７", "27"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box + std::string(" ") + c.typed);
        auto* box = w->findChild<QLineEdit*>(c.box);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->clear();
        imeType(box, QString::fromUtf8(c.reading), QString::fromUtf8(c.typed));
        EXPECT_EQ(box->text(), QString::fromUtf8(c.kept));
    }
}

TEST_F(HimokuWindow, TheTypeShownFirstComesFromTheLastStoredTypeAndFallsBackToIncome)
{
    const struct
    {
        const char* stored;
        int shown;
    } cases[] = {{nullptr, 1}, {"0", 0}, {"2", 2}, {"5", 0}, {"-1", 0}};
    // A missing entry shows expenses (1), while a stored number outside 0 to 2 shows income (0);
    // the two fallbacks differ.
    for (const auto& c : cases) {
        // Without this, the case for a missing entry could read a value left from before.
        QFile::remove(kakei().SuitouIniPath);
        if (c.stored) {
            common::basApi::SubWriteIni("費目･内訳", "Opt", c.stored, kakei().SuitouIniPath);
        }
        open(0);
        EXPECT_EQ(w->himokuType(), c.shown) << (c.stored ? c.stored : "missing");
        EXPECT_TRUE(w->findChild<QRadioButton*>(QString("Opt_%1").arg(c.shown))->isChecked());
        w->close();
        delete w.data();
    }
    // The type last shown is what the next opening starts from.
    open(1);
    QTest::mouseClick(w->findChild<QWidget*>("Opt_0"), Qt::LeftButton);
    press("Btn_2");
    QApplication::processEvents();
    // The default of 9 is no valid type, so an entry that was not written cannot pass for the
    // expected 0.
    EXPECT_EQ(common::basApi::FncGetIniInt("費目･内訳", "Opt", 9, kakei().SuitouIniPath), 0);
}

TEST_F(HimokuWindow, ItemsKeptForTheCardReaderShowOnlyWithItsOptionExceptAccountMovements)
{
    // The code is used twice, as own code and as HmkCd1, which makes each row a level 0 item.
    auto add = [](int type, int seq, const QString& name) {
        exec(kakei().DbKakeiset.get(),
             QString("INSERT INTO 費目 (HmkType, HmkSeqCd, HmkCd1, HmkCd2, HmkLevel, HmkNm, "
                     "HmkYomi, HmkTaniNm, PackCd, PullDays, NoDelFlg, DispNo, HideFlg) VALUES "
                     "(%1, %2, %2, 0, 0, '%3', '', '', 0, 0, 1, 0, 0)")
                 .arg(type)
                 .arg(seq)
                 .arg(name));
    };
    add(0, 9001, "読取収入");
    add(1, 9002, "読取支出");
    add(2, 9003, "読取口座");
    const struct
    {
        uint8_t option;
        int type;
        const char* name;
        bool shown;
    } cases[] = {{0, 0, "読取収入", false}, {0, 1, "読取支出", false}, {0, 2, "読取口座", true},
                 {1, 0, "読取収入", true},  {1, 1, "読取支出", true},  {1, 2, "読取口座", true}};
    for (const auto& c : cases) {
        // Set before the window opens, so that the tree is filled under this option.
        kakei().FelicaFlg = c.option;
        open(1);
        QTest::mouseClick(w->findChild<QWidget*>(QString("Opt_%1").arg(c.type)), Qt::LeftButton);
        EXPECT_EQ(node(c.name) != nullptr, c.shown) << c.name << " option " << int(c.option);
        w->close();
        delete w.data();
    }
    // The ledger state is shared, so the option is put back for code that runs later.
    kakei().FelicaFlg = 0;
}

TEST_F(HimokuWindow, TheEditMenuOpensFromTheWindowsSurfaceInEitherMode)
{
    for (int hensyu : {0, 1}) {
        open(hensyu);
        auto* menu = w->findChild<QMenu*>("mnuEdit");
        ASSERT_NE(menu, nullptr);
        // Five pixels in from the bottom right corner the click meets the window itself, not one
        // of its child widgets.
        QTest::mouseClick(w, Qt::RightButton, {}, QPoint(w->width() - 5, w->height() - 5));
        QApplication::processEvents();
        EXPECT_TRUE(menu->isVisible()) << "hensyu " << hensyu;
        menu->close();
        w->close();
        delete w.data();
    }
}

TEST_F(HimokuWindow, EnterInTheUseByDaysOrTheTreePressesNoButtonAndFocusSelectsTheDays)
{
    open(1);
    w->activateWindow();
    // A widget receives keyboard focus only in the active window, and the selection checked below
    // depends on that.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    click(node("食費"));
    auto* days = w->findChild<QLineEdit*>("txtPullDays");
    days->setText("12");
    const int before = tree()->topLevelItemCount() ? tree()->topLevelItem(0)->childCount() : 0;
    const QString typed = w->findChild<QLineEdit*>("txtTekiyou")->text();
    days->setFocus();
    // The selection on focus may be made by a posted event, so pending events are run before it is
    // checked.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(days->selectedText(), "12");
    QTest::keyClick(days, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join("|").toStdString();
    EXPECT_EQ(days->text(), "12");
    EXPECT_EQ(w->findChild<QLineEdit*>("txtTekiyou")->text(), typed);
    // An unchanged number of nodes shows that Enter neither registered an item nor started a new
    // one.
    EXPECT_EQ(tree()->topLevelItem(0)->childCount(), before);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(tree()->currentItem(), node("食費"));
    // Nor does Enter in the tree.
    tree()->setFocus();
    QTest::keyClick(tree(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(node("新しい費目"), nullptr);
    EXPECT_EQ(tree()->topLevelItem(0)->childCount(), before);
    EXPECT_TRUE(w->isVisible());
}

// The use-by days as the suite tries its number boxes: 置換 stores the figure read, or refuses
// the box naming it and the item keeps the days it had.
TEST_F(HimokuWindow, TheUseByDaysReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    open(1);
    auto* days = w->findChild<QLineEdit*>("txtPullDays");
    auto* button = w->findChild<QPushButton*>("cmdEdit_0");
    // The value doubles as the sign of a refusal in take below, so a case that stored 7 would be
    // read as refused.
    const int kept = 7;  // the days the item has before each case
    platform::testing::forEachSuiteNumberBox("frmHimoku", [&](const SuiteNumberBox& b) {
        platform::testing::SuiteNumberWindow window;
        // Stores 7 through the window itself before a case and selects 食費 again, so that the next
        // press replaces the same item.
        window.open = [&]() -> QWidget* {
            click(node("食費"));
            days->setText(QString::number(kept));
            button->click();
            EXPECT_EQ(cell("PullDays", "食費").toInt(), kept);
            click(node("食費"));
            return w;
        };
        // Returns nothing when the table still has the old days, and otherwise the figure that was
        // stored.
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            button->click();
            const int stored = cell("PullDays", "食費").toInt();
            if (stored == kept) return std::nullopt;
            return stored;
        };
        // The messages are passed along so that a refusal can be checked by its text as well.
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    });
}

TEST_F(HimokuWindow, AccountMovementsCannotBeEdited)
{
    open(1);
    w->findChild<QWidget*>("Opt_2")->setFocus();
    QTest::mouseClick(w->findChild<QWidget*>("Opt_2"), Qt::LeftButton);
    EXPECT_EQ(w->himokuType(), 2);
    EXPECT_FALSE(w->findChild<QPushButton*>("cmdEdit_0")->isEnabled());
    // Covers the five buttons: new, hide, move, order and delete.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(w->findChild<QPushButton*>(QString("cmdEditNew_%1").arg(i))->isEnabled());
}

TEST_F(HimokuWindow, DirectAddRegistersUnderTheChosenPlaceAndCloses)
{
    open(1);
    w->SubHimokuDirectAdd("駄菓子");
    click(node("食費"));
    EXPECT_TRUE(w->findChild<QPushButton*>("cmdEdit_0")->isEnabled());
    // Choosing the place must not overwrite the given name with that of the clicked item.
    EXPECT_EQ(w->findChild<QLineEdit*>("txtTekiyou")->text(), "駄菓子");
    EXPECT_EQ(tree()->currentItem(), node("食費"));
    press("cmdEdit_0");
    EXPECT_EQ(cell("HmkLevel", "駄菓子").toInt(), 1) << prompts.join("|").toStdString();
    EXPECT_EQ(cell("HmkCd1", "駄菓子").toInt(), 1);
    QApplication::processEvents();
    // The window may already be deleted or just closed at this point; either counts as closed.
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

// The unit editor is whatever window the program registers as "frmTaniSet"; it reports its
// changes through the unit broadcast while it is open.
TEST_F(HimokuWindow, AUnitAddedInTheUnitEditorJoinsTheListAboveAFreshEditEntry)
{
    bool opened = false;
    bool adds = true;
    const common::WindowRegistry::Scoped editor("frmTaniSet", [&opened, &adds](QWidget* parent) {
        auto* d = new QDialog(parent);
        d->setObjectName("frmTaniSet");
        QTimer::singleShot(0, d, [d, &opened, &adds] {
            // Notes that the editor was given mode 1 before it was shown.
            opened = d->property("hensyu").toInt() == 1;
            if (!adds) {
                d->close();
                return;
            }
            // Notify takes its arguments by reference, so they have to be named variables.
            QString name = "缶";
            int16_t code = 99;
            int16_t added = 2;
            cTani().Notify("frmTaniSet", name, code, added);
            d->close();
        });
        return d;
    });
    open(1);
    auto* units = w->findChild<QComboBox*>("cboTani");
    const int before = units->count();
    units->setCurrentIndex(1);
    // Qt sends activated for a user's choice only, so after setCurrentIndex the test sends it
    // itself. This first choice gives the window a row to return to.
    emit units->activated(1);
    // The last row is the entry that opens the unit editor.
    units->setCurrentIndex(before - 1);
    emit units->activated(before - 1);
    EXPECT_TRUE(opened);
    ASSERT_EQ(units->count(), before + 1);
    // With 10 rows before, the new unit stands at 9 and the edit entry moves to 10.
    EXPECT_EQ(units->itemText(before - 1), "缶");
    EXPECT_EQ(units->itemData(before - 1).toInt(), 99);
    EXPECT_EQ(units->itemText(before), "<<編集>>");
    // The new unit took the place of the edit entry and is the one chosen.
    EXPECT_EQ(units->currentIndex(), before - 1);

    // An editor closed without a change puts the list back on the row chosen before.
    adds = false;
    units->setCurrentIndex(1);
    emit units->activated(1);
    units->setCurrentIndex(units->count() - 1);
    emit units->activated(units->count() - 1);
    // Row 1 was chosen before the edit entry, so the entry itself does not stay selected.
    EXPECT_EQ(units->currentIndex(), 1);
}

// The print dialog is whatever window the program registers under its name: it gets its options
// as properties and calls PRStart back by name.
TEST_F(HimokuWindow, PrintsThroughTheDialogRegisteredByNameLeavingHiddenItemsOutWhenAsked)
{
    exec(kakei().DbKakeiset.get(), "UPDATE 費目 SET HideFlg=1 WHERE HmkType=1 AND HmkSeqCd=17");
    QStringList titles;
    // Starts at a value the test does not expect, so a PRStart that could not be called by name is
    // noticed.
    int answered = -1;
    const common::WindowRegistry::Scoped dialog("frmPRSELECT", [&](QWidget* parent) {
        auto* d = new QDialog(parent);
        d->setObjectName("frmPRSELECT");
        QTimer::singleShot(0, d, [d, &titles, &answered] {
            titles << d->property("TitleCap").toString();
            QObject* form = d->property("SetForm").value<QObject*>();
            // The call goes by the method's name, so it fails at run time, not when compiling, if
            // the name or the argument types stop matching.
            QMetaObject::invokeMethod(form, "PRStart", Q_RETURN_ARG(int, answered), Q_ARG(int, 1));
            d->close();
        });
        return d;
    });
    platform::printer::Printer printer;
    const QString pdf = platform::testing::artifactFolder() + "item-list.pdf";
    // A file left by an earlier run could otherwise satisfy the checks below.
    QFile::remove(pdf);
    printer.setOutputPdf(pdf);
    // The shared pointer refers to a local printer, so it is cleared again before the printer goes
    // out of scope.
    common::PrnTarget = &printer;
    open(1);
    press("btnPrint");
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    common::PrnTarget = nullptr;
    EXPECT_EQ(titles, QStringList{MastersMsg::kPrintTitle});
    EXPECT_EQ(answered, 0);
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    // Finding a visible item proves that the page has text, which gives the missing 調味料 below its
    // meaning.
    EXPECT_NE(doc.find("食費"), nullptr);
    EXPECT_EQ(doc.find("調味料"), nullptr);
}

// Enter in a field of the edit frame presses no button (no print, no registration).
TEST_F(HimokuWindow, EnterInAnEditFieldPressesNoButton)
{
    open(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.data()));
    // Counts the rows of the whole table, so a registration under any type or name would be seen.
    const int before = scalar(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM 費目").toInt();
    for (const char* name : {"txtTekiyou", "txtYomi", "txtPullDays"}) {
        auto* box = w->findChild<QLineEdit*>(QString::fromUtf8(name));
        ASSERT_NE(box, nullptr) << name;
        box->setFocus();
        QTest::keyClicks(box, "12");
        QTest::keyClick(box, Qt::Key_Return);
        // The keypad's Enter is a separate key code from Return, so both are tried in each box.
        QTest::keyClick(box, Qt::Key_Enter);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompts.isEmpty()) << prompts.join(' ').toStdString();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(scalar(kakei().DbKakeiset.get(), "SELECT COUNT(*) FROM 費目").toInt(), before);
}

}  // namespace
}  // namespace homeledger
