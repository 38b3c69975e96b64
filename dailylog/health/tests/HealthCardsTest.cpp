/*
 * Drives the health window and its small dialogs through real widgets: text is typed, icons are
 * clicked, and the outcome is read from the labels, the recorded messages and the database.
 * Message boxes get their answers from a queue, the recipe book is replaced by an immediate reply,
 * and the random source is fixed, so runs are repeatable. Widgets are looked up by object name, so
 * those names and their numbering are part of what the tests depend on. The cases cover storing
 * and paging cards, questions about unsaved changes, number and date input, and layout.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/cards/CardsState.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/health/KenkouMessages.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/health/frmKenkouDialogs.h"
#include "dailylog/health/tests/PagePair.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/GridCellEditor.h"
#include "dailylog/testsupport/HealthLogFixture.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteCardDates.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/ui/Twips.h"

// The history and check cards, the guide values and the navigator as a person uses them.
namespace dailylog::health {
namespace {

using platform::flexgrid::FlexGrid;
namespace mb = common::basModalShow;

// Holds the two-member family, the message answers and the helpers that stand for a person's
// typing and clicking. A test that expects a question puts its answer into answers first; what was
// asked is then found in shownMessages.
class HealthCardsTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
        m_family = test::twoHealthMembers();
        // Each box takes the first queued answer and removes it, and an empty queue answers OK.
        // Two questions in a row therefore need two entries, and a leftover entry would go to the
        // next box.
        mb::SetMsgBoxAnswerer([this](const mb::MsgBoxRequest& r) {
            shownMessages.append(r.prompt);
            return answers.isEmpty() ? int16_t(mb::vbOK) : answers.takeFirst();
        });
    }

    std::unique_ptr<frmKenkou> open()
    {
        auto* view = qobject_cast<frmKenkou*>(
            common::WindowRegistry::Create(QStringLiteral("frmKenkou"), nullptr));
        EXPECT_NE(view, nullptr);
        // The caller replies before it returns: it writes member 1 and a base of 1800 kcal to
        // DNavi2.ini and calls onAnswer at once. The navigator tests count on that base.
        view->setRecipeBookCaller([this](const std::function<void()>& onAnswer) {
            common::basApi::SubWriteIni("KazokuCd", "KazokuCd", "1", m_root + "DNavi2.ini");
            common::basApi::SubWriteIni("KazokuCd", "KijunKcal", "1800", m_root + "DNavi2.ini");
            onAnswer();
            return true;
        });
        // A constant 0.0 makes the choice of exercises repeatable, which the test of the suggested
        // exercises needs.
        view->setRandomSource([] { return 0.0; });
        view->resize(900, 700);
        view->show();
        QCoreApplication::processEvents();
        // The pointer rests low on the view, off the strip, where an earlier case may have left
        // it over the page pair (which lights the half under it when it shows).
        QTest::mouseMove(view, QPoint(view->width() / 2, view->height() - 4));
        return std::unique_ptr<frmKenkou>(view);
    }

    // Looks a widget up by type and object name. A miss is reported with the name, but the null
    // pointer still goes back to the caller, since a function with a return value cannot use
    // ASSERT.
    template <typename T>
    static T* find(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Sends real key presses, so the box's own input checks see each character. The focus may stay
    // in the box afterwards, so editingFinished is raised by hand to let the window react as if
    // the person had moved on.
    static void type(QWidget* w, const char* name, const QString& text)
    {
        auto* e = find<QLineEdit>(w, name);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, text);
        QMetaObject::invokeMethod(e, "editingFinished");
    }
    static void click(QWidget* w, const char* name)
    {
        QTest::mouseClick(find<QAbstractButton>(w, name), Qt::LeftButton);
    }
    static void typeCell(FlexGrid* g, int row, int col, const QString& text)
    {
        QLineEdit* e = test::openCellEditor(g, row, col);
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    // Fills the history card and presses the add icon, imgToolIcon_1. The year is typed as it
    // stands, so a Western year needs the card's era box at 西暦.
    void addHistory(QWidget* w, const char* y, const char* m, const char* d, const QString& memo)
    {
        type(w, "txtKNen", QString::fromLatin1(y));
        type(w, "txtKTuki", QString::fromLatin1(m));
        type(w, "txtKHi", QString::fromLatin1(d));
        find<QPlainTextEdit>(w, "txtKMemo")->setPlainText(memo);
        click(w, "imgToolIcon_1");
    }
    void addCheck(QWidget* w, const char* y, const char* m, const char* d, const char* bs)
    {
        type(w, "txtSNen", QString::fromLatin1(y));
        type(w, "txtSTuki", QString::fromLatin1(m));
        type(w, "txtSHi", QString::fromLatin1(d));
        type(w, "txtSBs", QString::fromLatin1(bs));
        click(w, "imgToolIcon_1");
    }

    QList<int16_t> answers;
};

TEST_F(HealthCardsTest, HistoryListShowsEraDatesOldestFirst)
{
    auto w = open();
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(3);
    addHistory(w.get(), "2019", "5", "1", QStringLiteral("改元"));
    addHistory(w.get(), "1995", "3", "5", QStringLiteral("入学\r\n\t式"));
    auto* list = find<FlexGrid>(w.get(), "grdKiroku");
    // Era years follow from the full date: 1995 - 1988 = 7 for 平成, and 1 May 2019 is the first day
    // of 令和, hence year 1. The entries were added newest first, so the order shown comes from
    // sorting by date. The line break and the tab are dropped from the memo, which then stands on
    // one line.
    EXPECT_EQ(list->TextMatrix(1, 0), QStringLiteral("1995(平 7)年 3月 5日"));
    EXPECT_EQ(list->TextMatrix(1, 2), QStringLiteral("入学式"));
    EXPECT_EQ(list->TextMatrix(2, 0), QStringLiteral("2019(令 1)年 5月 1日"));
    // Two entries do not shrink the grid: it keeps 20 rows, the heading row included.
    EXPECT_EQ(list->Rows(), 20);
}

TEST_F(HealthCardsTest, TheHistoryCardIsFramedAndNamesItsMemoLength)
{
    auto w = open();
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(3);
    auto* card = find<QGroupBox>(w.get(), "fraK_0");
    EXPECT_EQ(card->title(), QStringLiteral("記入内容"));
    EXPECT_TRUE(card->isVisible());
    for (const char* name : {"txtKNen", "txtKTuki", "txtKHi", "txtKAge"})
        EXPECT_TRUE(card->isAncestorOf(find<QLineEdit>(w.get(), name))) << name;
    EXPECT_TRUE(card->isAncestorOf(find<QPlainTextEdit>(w.get(), "txtKMemo")));
    EXPECT_FALSE(card->isAncestorOf(find<FlexGrid>(w.get(), "grdKiroku")));
    EXPECT_EQ(find<QLabel>(w.get(), "lblK_4")->text(), QStringLiteral("(全角400文字)"));
    EXPECT_TRUE(find<QLabel>(w.get(), "lblK_4")->isVisible());
}

// Each measurement of the check card: its frame, its caption before the box and its unit after.
struct CheckBoxCase
{
    const char* box;
    const char* frame;
    const char* caption;
    // Null where no unit is expected, as with eyesight; the label after the box is then not
    // checked.
    const char* unit;
};

TEST_F(HealthCardsTest, CheckBoxesStandInTheirFramesWithTheirUnits)
{
    auto w = open();
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(4);
    const CheckBoxCase cases[] = {
        {"txtSGot", "肝機能", "ＧＯＴ", "lU/l"},
        {"txtSGpt", "肝機能", "ＧＰＴ", "lU/l"},
        {"txtSRbc", "血液", "赤血球", "万/μｌ"},
        {"txtSWbc", "血液", "白血球", "μｌ"},
        {"txtSAllcl", "血液", "総ｺﾚｽﾃﾛｰﾙ", "ｍｇ/ｄｌ"},
        {"txtSHdlcl", "血液", "HDLｺﾚｽﾃﾛｰﾙ", "ｍｇ/ｄｌ"},
        {"txtSBp", "血液", "血色素量", "ｇ/ｄｌ"},
        {"txtSBs", "血液", "血糖", "ｍｇ/ｄｌ"},
        {"txtSNf", "血液", "尿酸", "ｍｇ/ｄｌ"},
        {"txtSUa", "血液", "中性脂肪", "ｍｇ/ｄｌ"},
        {"txtSKetuatuH", "血圧", "最高", "mmHg"},
        {"txtSKetuatuL", "血圧", "最低", "mmHg"},
        {"txtSEye_0", "視力", "右", nullptr},
        {"txtSEye_1", "視力", "左", nullptr},
    };
    for (const CheckBoxCase& c : cases) {
        auto* box = find<QLineEdit>(w.get(), c.box);
        ASSERT_TRUE(box->isVisible()) << c.box;
        // The box must be a direct child of its titled frame. Its geometry is then in the frame's
        // coordinates, like that of the labels beside it, and the two can be compared.
        auto* frame = qobject_cast<QGroupBox*>(box->parentWidget());
        ASSERT_NE(frame, nullptr) << c.box;
        EXPECT_EQ(frame->title(), QString::fromUtf8(c.frame)) << c.box;
        // The nearest labels on the box's line, left and right of it.
        QString before, after;
        // Both start beyond any real position, so the first label found on a side is taken and a
        // later one replaces it only when it stands closer.
        int beforeX = -1, afterX = 1 << 30;
        const QPoint mid = box->geometry().center();
        for (QLabel* l : frame->findChildren<QLabel*>()) {
            const QRect g = l->geometry();
            // A label belongs to the box's row when the height of the box's centre falls within
            // it. The 血液 frame holds eight of the boxes, so labels of other rows have to be passed
            // over.
            if (mid.y() < g.top() || mid.y() > g.bottom()) continue;
            if (g.right() < box->x() && g.right() > beforeX) {
                beforeX = g.right();
                before = l->text();
            }
            if (g.left() > box->geometry().right() && g.left() < afterX) {
                afterX = g.left();
                after = l->text();
            }
        }
        EXPECT_EQ(before, QString::fromUtf8(c.caption)) << c.box;
        if (c.unit) EXPECT_EQ(after, QString::fromUtf8(c.unit)) << c.box;
    }
    // One button of each of the four urine tests is looked for in the frames titled 尿. A count of
    // 4 shows that no group has been left outside such a frame.
    QStringList urine;
    for (QGroupBox* f : w->findChildren<QGroupBox*>())
        if (f->title() == QStringLiteral("尿"))
            for (const char* n : {"optSPeePh_3", "optSPeeSg_3", "optSPeePr_3", "optSPeeOc_3"})
                if (f->isAncestorOf(find<QRadioButton>(w.get(), n)))
                    urine << QString::fromLatin1(n);
    EXPECT_EQ(urine.size(), 4);
}

TEST_F(HealthCardsTest, AChangedHistoryCardIsAskedAboutBeforeAnotherRowOrTab)
{
    auto w = open();
    auto* tabs = find<QTabBar>(w.get(), "tabKenkou");
    tabs->setCurrentIndex(3);
    addHistory(w.get(), "2010", "3", "14", QStringLiteral("一"));
    addHistory(w.get(), "2011", "4", "1", QStringLiteral("二"));
    auto* list = find<FlexGrid>(w.get(), "grdKiroku");
    list->setRow(1);
    EXPECT_EQ(find<QPlainTextEdit>(w.get(), "txtKMemo")->toPlainText(), QStringLiteral("一"));
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtKAge")->text(), QStringLiteral("9"));
    find<QPlainTextEdit>(w.get(), "txtKMemo")->setPlainText(QStringLiteral("一（直し）"));
    // Cancel stays on the row and keeps the card.
    answers = {mb::vbCancel};
    shownMessages.clear();
    // Cancel has to hold the list as well as the card: row 1 stays current, and the edited memo is
    // not overwritten by the entry of row 2.
    list->setRow(2);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_EQ(shownMessages[0], QStringLiteral("変更を上書きしますか？"));
    EXPECT_EQ(list->Row(), 1);
    EXPECT_EQ(find<QPlainTextEdit>(w.get(), "txtKMemo")->toPlainText(),
              QStringLiteral("一（直し）"));
    answers = {mb::vbCancel};
    tabs->setCurrentIndex(0);
    EXPECT_EQ(tabs->currentIndex(), 3);
    // Yes saves before leaving.
    answers = {mb::vbYes};
    tabs->setCurrentIndex(0);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // RecSeqCd counts the entries in the order they were added, so 1 is the entry of 2010, the one
    // edited above.
    EXPECT_EQ(scalar(dataFolder() + "Kenk1001/Kenkou.mdb",
                     "SELECT KirokuMemo FROM 健康暦 WHERE RecSeqCd=1")
                  .toString(),
              QStringLiteral("一（直し）"));
}

TEST_F(HealthCardsTest, ChecksPageInDateOrderAndListByDate)
{
    auto w = open();
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(4);
    addCheck(w.get(), "2019", "5", "1", "98.5");
    addCheck(w.get(), "1995", "12", "25", "99.5");
    // BS holds whole numbers: the typed 99.5 is stored as 100. RecSeqCd 2 is the check added
    // second, although its date is the earlier one.
    EXPECT_EQ(
        scalar(dataFolder() + "Kenk1001/Kenkou.mdb", "SELECT BS FROM 健康診断 WHERE RecSeqCd=2")
            .toInt(),
        100);
    ASSERT_TRUE(turnCheckPage(w.get(), true));  // next from an empty card: the earliest
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSNen")->text(), QStringLiteral("1995"));
    ASSERT_TRUE(turnCheckPage(w.get(), true));
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSNen")->text(), QStringLiteral("2019"));
    ASSERT_TRUE(turnCheckPage(w.get(), true));  // on the latest: unchanged
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSNen")->text(), QStringLiteral("2019"));
    // No eyesight was typed, and a stored check shows that as 0.0, not as an empty box.
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSEye_0")->text(), QStringLiteral("0.0"));

    click(w.get(), "imgToolIcon_9");
    auto* list = w->window()->findChild<QListWidget*>("List");
    if (!list)
        for (QWidget* top : QApplication::topLevelWidgets())
            if ((list = top->findChild<QListWidget*>("List"))) break;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("1995(平 7)年12月25日"));
    // Setting the row does not raise a click, so the signal is emitted by hand. The check of 1995
    // is then on the card, and StoredFlg in the shared card state is 1.
    list->setCurrentRow(0);
    emit list->itemClicked(list->item(0));
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSBs")->text(), QStringLiteral("100"));
    EXPECT_EQ(common::cards::cardState().StoredFlg, 1);
}

TEST_F(HealthCardsTest, EscapeClosesTheListOfChecksAndItKeepsItsPlace)
{
    auto w = open();
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(4);
    click(w.get(), "imgToolIcon_9");
    // QPointer turns null when its window is destroyed, which is how the test sees that Escape led
    // to deletion and not merely to hiding.
    QPointer<QWidget> list;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("sindan_l_frm") && top->isVisible()) list = top;
    ASSERT_TRUE(list);
    list->move(list->x() + 40, list->y() + 30);
    QTest::keyClick(list, Qt::Key_Escape);
    // A deferred deletion waits for the event loop, which the test does not return to here, so the
    // pending delete events are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(list);
    // The place of the list is kept in the ini file; a key that was not written would come back as
    // the empty default.
    EXPECT_NE(
        common::basApi::FncGetIniStr(QStringLiteral("KenkouSindanList"), QStringLiteral("Top"),
                                     QString(), 20, basIniIO::FncIniPath(1)),
        QString());
}

TEST_F(HealthCardsTest, AChangedCheckIsAskedAboutBeforeAPersonChange)
{
    auto w = open();
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(4);
    type(w.get(), "txtSBs", "120");
    answers = {mb::vbCancel};
    auto* combo = find<QComboBox>(w.get(), "cboKenkou");
    // Setting the index in code does not raise activated, which Qt sends for a person's own
    // choice, so the test emits it after moving the combo box.
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    // Cancel has to put the combo box back on the first person, or the name shown would not match
    // the card that is kept.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSBs")->text(), QStringLiteral("120"));
    // No drops the typed 120 and lets the change go on, so the second person's card starts empty.
    answers = {mb::vbNo};
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSBs")->text(), QString());
}

TEST_F(HealthCardsTest, NavigatorComparesTheDayWithTheBaseAndSuggestsExercise)
{
    auto w = open();
    auto* day = find<FlexGrid>(w.get(), "grdDay");
    // The base of 1800 comes from the caller set up in open(), so a day of 2000 is 200 over, and
    // 2000 / 1800 gives 111%.
    typeCell(day, 2, 7, QStringLiteral("2000"));
    EXPECT_EQ(find<QLabel>(w.get(), "lblDnavi_1")->text(),
              QStringLiteral("200Kcalオーバーしました"));
    EXPECT_EQ(find<QLabel>(w.get(), "lblDnavi_2")->text(), QStringLiteral("充足率：111%"));
    EXPECT_EQ(w->findChild<DnaviBar*>("picG")->bar(), 12);
    const QString advice = find<QLabel>(w.get(), "picDnavi_0")->text();
    // The random source of 0.0 fixes the two exercises named. For the walk, 200 kcal in 69 minutes
    // is about 2.9 kcal a minute.
    EXPECT_TRUE(advice.startsWith(QStringLiteral("【方法その１】\n ゆっくり散歩\n   69分 ")))
        << advice.toStdString();
    EXPECT_TRUE(advice.contains(QStringLiteral("【方法その２】\n ジョギング")))
        << advice.toStdString();
}

TEST_F(HealthCardsTest, GuideValuesRefuseTooMuchAndKeepTheGraphSwitch)
{
    auto w = open();
    frmMeyas dlg(w.get());
    dlg.ProKenkouNm(QStringLiteral("太郎"));
    dlg.ProKenkouSeqCd(1);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("太郎さんの健康のめやす"));
    auto* temp = dlg.findChild<QLineEdit*>("text_1");
    temp->clear();
    // No Enter and no change of focus follow the keys, so the limit has to act while typing: the
    // second digit makes 42, which is told and brought down to 41.
    QTest::keyClicks(temp, "42");
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_EQ(shownMessages.last(), QStringLiteral("最大値は 41 です"));
    EXPECT_EQ(temp->text(), QStringLiteral("41"));
    // The graph switch is out of sight, and whatever it holds the stored switch is 1.
    auto* chk = dlg.findChild<QCheckBox*>("Chk");
    ASSERT_NE(chk, nullptr);
    dlg.show();
    EXPECT_FALSE(chk->isVisible());
    chk->setChecked(false);
    QTest::mouseClick(dlg.findChild<QPushButton*>("Cmd_0"), Qt::LeftButton);
    const auto row = rows(dataFolder() + "SetKenko.mdb",
                          "SELECT GoalTaion, GoalUseFlg FROM 健康設定 WHERE KenkouSeqCd=1");
    ASSERT_EQ(row.size(), 1);
    EXPECT_FLOAT_EQ(row[0][0].toFloat(), 41.0f);
    EXPECT_EQ(row[0][1].toInt(), 1);
}

// A guide value that reaches its box by the input method or a paste all the same is read by the
// shared number reader: full-width figures and a decimal comma are kept, anything else is
// refused naming the box.
TEST_F(HealthCardsTest, GuideValuesReadEveryWayANumberComesIn)
{
    using platform::testing::InputWay;
    auto w = open();
    frmMeyas dlg(w.get());
    dlg.ProKenkouSeqCd(1);
    dlg.show();
    // Each case names the box, its caption, the text put in and the text the box should hold; a
    // null last field means refused. A space inside a number or an exponent is refused outright,
    // so 6 0 does not become 60, nor 7e1 become 70.
    const std::vector<platform::testing::NumberBoxCase> cases = {
        {"text_2", "体重", "６０．５", "60.5"}, {"text_2", "体重", "60,5", "60.5"},
        {"text_2", "体重", "6 0", nullptr},     {"text_4", "脈拍", "７２", "72"},
        {"text_4", "脈拍", "7e1", nullptr},     {"text_4", "脈拍", "٧٢", "72"},
    };
    platform::testing::expectNumberBoxes(&dlg, {InputWay::Commit, InputWay::Paste}, cases,
                                         shownMessages);
    // What is shown also has to be what is stored, so the full-width figure goes in once more and
    // OK must write 60.5.
    platform::testing::putInto(dlg.findChild<QLineEdit*>("text_2"), InputWay::Commit,
                               QStringLiteral("６０．５"));
    QTest::mouseClick(dlg.findChild<QPushButton*>("Cmd_0"), Qt::LeftButton);
    const auto row =
        rows(dataFolder() + "SetKenko.mdb", "SELECT GoalTaijyu FROM 健康設定 WHERE KenkouSeqCd=1");
    ASSERT_EQ(row.size(), 1);
    EXPECT_FLOAT_EQ(row[0][0].toFloat(), 60.5f);
}

// The guide values as the suite tries every number box: OK stores the figure read, or the box
// stays as put naming itself and the stored value is kept.
TEST_F(HealthCardsTest, TheGuideValuesReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    using K = platform::text::NumberKind;
    // Pairs each box with the column it is stored in. Temperature and weight take a decimal point,
    // the other four are whole numbers.
    const std::vector<std::pair<SuiteNumberBox, const char*>> boxes = {
        {{"dailylog", "frmMeyas", "text_1", "体温", K::Decimal, "36.5"}, "GoalTaion"},
        {{"dailylog", "frmMeyas", "text_2", "体重", K::Decimal, "61.5"}, "GoalTaijyu"},
        {{"dailylog", "frmMeyas", "text_3", "体脂肪率", K::Whole, "25"}, "GoalSibouRate"},
        {{"dailylog", "frmMeyas", "text_4", "脈拍", K::Whole, "72"}, "GoalMyaku"},
        {{"dailylog", "frmMeyas", "text_5", "最高血圧", K::Whole, "120"}, "GoalKetuatuH"},
        {{"dailylog", "frmMeyas", "text_6", "最低血圧", K::Whole, "80"}, "GoalKetuatuL"},
    };
    auto w = open();
    const QString set = dataFolder() + "SetKenko.mdb";
    std::unique_ptr<frmMeyas> dlg;
    for (const auto& [box, column] : boxes) {
        platform::testing::SuiteNumberWindow window;
        // column is copied into the lambda under its own name because C++17 lambdas cannot capture
        // a structured binding directly. The dialog is made after the 7 is stored, so that it
        // starts from that value.
        window.open = [&, column = column]() -> QWidget* {
            // Each case starts from a stored 7: a refusal leaves it.
            exec(set, QStringLiteral("UPDATE 健康設定 SET %1=7 WHERE KenkouSeqCd=1")
                          .arg(QString::fromLatin1(column)));
            dlg = std::make_unique<frmMeyas>(w.get());
            dlg->ProKenkouSeqCd(1);
            dlg->show();
            return dlg.get();
        };
        window.take = [&, column = column](const SuiteNumberBox&) -> std::optional<double> {
            QTest::mouseClick(dlg->findChild<QPushButton*>("Cmd_0"), Qt::LeftButton);
            const auto stored =
                rows(set, QStringLiteral("SELECT %1 FROM 健康設定 WHERE KenkouSeqCd=1")
                              .arg(QString::fromLatin1(column)));
            // A 7 still in the column means that OK stored nothing, which is reported as no value.
            // A case whose own figure is 7 could not be told from a refusal.
            if (stored.size() != 1 || stored[0][0].toDouble() == 7) return std::nullopt;
            return stored[0][0].toDouble();
        };
        // Each case gets a new dialog, so a refused text does not stay in the box for the next
        // one.
        window.close = [&] { dlg.reset(); };
        platform::testing::expectSuiteNumberCases(box, window, shownMessages);
    }
}

TEST_F(HealthCardsTest, TheGuideValuesAreTypedWithTheInputMethodOff)
{
    auto w = open();
    frmMeyas dlg(w.get());
    dlg.ProKenkouSeqCd(1);
    dlg.show();
    for (int i = 1; i <= 6; ++i) {
        auto* box = dlg.findChild<QLineEdit*>(QStringLiteral("text_%1").arg(i));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        EXPECT_TRUE(box->inputMethodHints().testFlag(Qt::ImhPreferLatin)) << i;
    }
    QTest::mouseClick(dlg.findChild<QPushButton*>("Cmd_1"), Qt::LeftButton);
}

TEST_F(HealthCardsTest, TheGuideValuesDialogKeepsItsSize)
{
    auto w = open();
    frmMeyas dlg(w.get());
    dlg.ProKenkouNm(QStringLiteral("太郎"));
    dlg.ProKenkouSeqCd(1);
    dlg.show();
    const QSize opened = dlg.size();
    dlg.resize(opened + QSize(150, 100));
    EXPECT_EQ(dlg.size(), opened);
    EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize());
    // Every row of boxes fits inside.
    for (int i = 1; i <= 6; ++i) {
        auto* box = dlg.findChild<QLineEdit*>(QStringLiteral("text_%1").arg(i));
        ASSERT_NE(box, nullptr);
        // The box's position is carried over into the dialog's coordinates first, since the box
        // may sit inside a nested widget.
        EXPECT_TRUE(dlg.rect().contains(QRect(box->mapTo(&dlg, QPoint()), box->size()))) << i;
    }
    // The size of its design, 3060 x 3420 twips, wider only as far as its rows need to show
    // whole, with every text and button inside it.
    EXPECT_EQ(opened.height(), 228);
    EXPECT_EQ(opened.width(), std::max(204, dlg.sizeHint().width()));
    for (QLabel* label : dlg.findChildren<QLabel*>()) {
        if (!label->isVisible()) continue;
        EXPECT_TRUE(dlg.rect().contains(QRect(label->mapTo(&dlg, QPoint()), label->size())))
            << label->text().toStdString();
        // The text's drawn width must not exceed the label's, otherwise its end would be cut off.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    }
    for (const char* name : {"Cmd_0", "Cmd_1"}) {
        auto* b = dlg.findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_TRUE(dlg.rect().contains(QRect(b->mapTo(&dlg, QPoint()), b->size()))) << name;
    }
    // Two boxes side by side on each row, the first on the left.
    const auto at = [&](int i) {
        return dlg.findChild<QLineEdit*>(QStringLiteral("text_%1").arg(i))->mapTo(&dlg, QPoint());
    };
    // The numbers of the boxes do not follow reading order: the rows hold 2 and 1, then 5 and 6,
    // then 3 and 4, that is weight and temperature, the two pressures, and body fat and pulse.
    for (const auto& [left, right] : {std::pair{2, 1}, std::pair{5, 6}, std::pair{3, 4}}) {
        EXPECT_EQ(at(left).y(), at(right).y()) << left;
        EXPECT_LT(at(left).x(), at(right).x()) << left;
    }
    EXPECT_LT(at(2).y(), at(5).y());
    EXPECT_LT(at(5).y(), at(3).y());
    QTest::mouseClick(dlg.findChild<QPushButton*>("Cmd_1"), Qt::LeftButton);
}

TEST_F(HealthCardsTest, ConsumptionTableTitleAndColumns)
{
    // The class 30 stands for 40 kg and below and is spelled out so, while 55 is printed as it is.
    // The second argument is the sex, 1 for a woman and 2 for a man.
    EXPECT_EQ(frmDnaviSub::FncTitle(30, 1),
              QStringLiteral("体重40kg以下の女性がこの運動を10分間行った時の消費カロリーです。"));
    EXPECT_EQ(frmDnaviSub::FncTitle(55, 2),
              QStringLiteral("体重55kgの男性がこの運動を10分間行った時の消費カロリーです。"));
    auto w = open();
    frmDnaviSub dlg(w.get());
    dlg.ProSetSex(2);
    dlg.ProSetWeight(60);
    dlg.show();
    auto* third = dlg.findChild<FlexGrid*>("grdList_2");
    EXPECT_EQ(third->TextMatrix(14, 0), QStringLiteral("筋力トレーニング"));
    EXPECT_EQ(third->TextMatrix(15, 0), QString());
    EXPECT_EQ(dlg.findChild<FlexGrid*>("grdList_1")->TextMatrix(8, 1), QStringLiteral("74"));
}

// The settings menu, the weight-class setting and the consumption table keep the fixed size of
// their design, and every text in them stands whole, inside the window, clear of the others.
TEST_F(HealthCardsTest, TheSmallHealthWindowsKeepTheirFixedSizeWithEveryTextWhole)
{
    auto w = open();
    struct Case
    {
        std::function<QDialog*()> make;
        int width;
        int height;
        bool closeBox;
    };
    // The sizes are in twips and divided by 15 below: 3165 x 2790 becomes 211 x 186, 4110 x 2445
    // becomes 274 x 163, and 8700 x 5880 becomes 580 x 392.
    const Case cases[] = {
        {[&w] { return new frmKset(QStringLiteral("太郎"), 1, w.get()); }, 3165, 2790, false},
        {[&w] { return new frmSetDiet(w.get()); }, 4110, 2445, false},
        {[&w] {
             auto* d = new frmDnaviSub(w.get());
             d->ProSetSex(2);
             d->ProSetWeight(60);
             return d;
         },
         8700, 5880, true},
    };
    for (const Case& c : cases) {
        // The unique pointer deletes the dialog at the end of each round although the health
        // window is its parent. A child deleted first takes itself off its parent's list, so it is
        // not deleted twice.
        std::unique_ptr<QDialog> dlg(c.make());
        dlg->show();
        QCoreApplication::processEvents();
        const QString name = dlg->objectName();
        EXPECT_EQ(dlg->minimumSize(), QSize(c.width / 15, c.height / 15)) << name.toStdString();
        EXPECT_EQ(dlg->maximumSize(), dlg->minimumSize()) << name.toStdString();
        EXPECT_EQ(dlg->windowFlags().testFlag(Qt::WindowCloseButtonHint), c.closeBox)
            << name.toStdString();
        // Direct children alone are compared, since a nested widget would overlap the one it sits
        // in.
        QList<QWidget*> parts;
        for (QWidget* child : dlg->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) parts << child;
        for (QWidget* part : parts) {
            const std::string what = (name + u'/' + part->objectName()).toStdString();
            EXPECT_TRUE(dlg->rect().contains(part->geometry())) << what;
            if (auto* b = qobject_cast<QPushButton*>(part))
                EXPECT_LE(b->sizeHint().width(), b->width()) << what;
            // A wrapped label is measured by the height it needs at its present width, an
            // unwrapped one by the width its text needs.
            if (auto* l = qobject_cast<QLabel*>(part)) {
                if (l->wordWrap())
                    EXPECT_LE(l->heightForWidth(l->width()), l->height()) << what;
                else
                    EXPECT_LE(l->sizeHint().width(), l->width()) << what;
            }
            if (auto* g = qobject_cast<FlexGrid*>(part)) {
                EXPECT_FALSE(g->verticalScrollBar()->isVisible()) << what;
                EXPECT_FALSE(g->horizontalScrollBar()->isVisible()) << what;
            }
            for (QWidget* other : parts)
                if (other != part)
                    EXPECT_FALSE(part->geometry().intersects(other->geometry()))
                        << what << " and " << other->objectName().toStdString();
        }
        dlg->close();
    }
}

TEST_F(HealthCardsTest, ToolIconsAndMenusFollowTheTab)
{
    auto w = open();
    auto shown = [&](int i) {
        return find<QAbstractButton>(w.get(), QStringLiteral("imgToolIcon_%1").arg(i).toLatin1())
            ->isVisibleTo(w.get());
    };
    // Number 4 is グラフ, 0 is 新規 and 9 is 検索. The day tab offers the graph and no new card, the
    // history tab has cards but no search, and the check tab adds the search.
    EXPECT_TRUE(shown(4));
    EXPECT_FALSE(shown(0));
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(3);
    EXPECT_FALSE(shown(4));
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(9));
    EXPECT_FALSE(w->findChild<QAction*>("mnuData_4")->isVisible());
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(4);
    EXPECT_TRUE(shown(9));
    EXPECT_TRUE(w->findChild<QAction*>("mnuData_4")->isVisible());
    EXPECT_FALSE(w->findChild<QAction*>("mnuData_0")->isVisible());
    // The strip as a person reads it, left to right, on each kind of tab.
    auto strip = [&] {
        QList<QAbstractButton*> icons;
        // The prefix also takes in the faded imgToolIconF twins, so overwrite and delete are read
        // from whichever look is visible. The twins must carry the same captions, or the expected
        // texts would not match on an empty card.
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->objectName().startsWith(QLatin1String("imgToolIcon")) && b->isVisibleTo(w.get()))
                icons << b;
        std::sort(icons.begin(), icons.end(),
                  [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
        QStringList texts;
        for (QAbstractButton* b : icons) texts << b->text();
        return texts.join(QLatin1Char(' '));
    };
    // Pending events run first so that the icons have their places; the texts are sorted by x, and
    // an unsettled layout could give another order.
    QCoreApplication::processEvents();
    EXPECT_EQ(strip(),
              QStringLiteral("検索 新規 追加保存 上書保存 削除 前／次 印刷 設定 ヘルプ 終了"));
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(strip(), QStringLiteral("新規 追加保存 上書保存 削除 印刷 設定 ヘルプ 終了"));
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(strip(), QStringLiteral("グラフ 印刷 設定 ヘルプ 終了"));
}

// The tool strip is the skin's, 960 twips high across the view, and each tab's icons stand in
// its slots from the left, slot k at 480 + 850 k twips, each showing its picture; the page
// pair's three looks share one slot, and the faded twins of overwrite and delete take their
// places.
TEST_F(HealthCardsTest, TheToolStripHoldsEachTabsPicturesInItsSlots)
{
    auto w = open();
    auto* strip = find<QWidget>(w.get(), "picTool");
    QCoreApplication::processEvents();
    EXPECT_EQ(strip->height(), platform::ui::twipsToPixelsY(960));
    EXPECT_EQ(strip->width(), w->width());
    const auto slotLeft = [](int k) { return platform::ui::twipsToPixelsX(480 + 850 * k); };
    // The empty cards of tabs 3 and 4 have nothing to overwrite or delete, so the faded twins are
    // expected in those slots.
    const struct
    {
        int tab;
        std::vector<const char*> slots;
    } tabs[] = {
        {0, {"imgToolIcon_4", "imgToolIcon_5", "imgToolIcon_6", "imgToolIcon_7", "imgToolIcon_8"}},
        {3,
         {"imgToolIcon_0", "imgToolIcon_1", "imgToolIconF_2", "imgToolIconF_3", "imgToolIcon_5",
          "imgToolIcon_6", "imgToolIcon_7", "imgToolIcon_8"}},
        {4,
         {"imgToolIcon_9", "imgToolIcon_0", "imgToolIcon_1", "imgToolIconF_2", "imgToolIconF_3",
          "imgToolIcon_10", "imgToolIcon_5", "imgToolIcon_6", "imgToolIcon_7", "imgToolIcon_8"}},
    };
    for (const auto& t : tabs) {
        find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(t.tab);
        QCoreApplication::processEvents();
        // One picture of the strip serves every icon of the tab. An icon's own geometry can index
        // into it because the strip is checked to be the icon's parent.
        const QImage shot = strip->grab().toImage();
        for (size_t k = 0; k < t.slots.size(); ++k) {
            auto* icon = find<QAbstractButton>(w.get(), t.slots[k]);
            ASSERT_TRUE(icon->isVisibleTo(w.get())) << t.tab << " " << t.slots[k];
            EXPECT_EQ(icon->parentWidget(), strip) << t.slots[k];
            EXPECT_EQ(icon->x(), slotLeft(int(k))) << t.tab << " " << t.slots[k];
            EXPECT_EQ(icon->y(), platform::ui::twipsToPixelsY(120)) << t.slots[k];
            EXPECT_EQ(icon->height(), platform::ui::twipsToPixelsY(720)) << t.slots[k];
            // Its picture shows: more than a few pixels of ink inside the icon.
            const QRect r = icon->geometry().adjusted(4, 4, -4, -4);
            // The pixel at the inner corner is taken as the background, and the 4-pixel margin
            // keeps the icon's edge out of the count.
            QColor ground = shot.pixelColor(r.topLeft());
            int ink = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (shot.pixelColor(x, y) != ground) ++ink;
            EXPECT_GT(ink, 20) << t.tab << " " << t.slots[k];
        }
    }
    // The page pair: its neutral picture, lit on the half the pointer is over, in one slot;
    // another icon or the bare strip brings the neutral picture back.
    auto* pair = find<QAbstractButton>(w.get(), "imgToolIcon_10");
    auto* previous = find<QAbstractButton>(w.get(), "imgToolIcon_11");
    auto* next = find<QAbstractButton>(w.get(), "imgToolIcon_12");
    EXPECT_EQ(previous->geometry(), pair->geometry());
    EXPECT_EQ(next->geometry(), pair->geometry());
    EXPECT_FALSE(previous->isVisibleTo(w.get()));
    EXPECT_FALSE(next->isVisibleTo(w.get()));
    const int half = pair->width() / 2;
    // The order of the moves matters, since each starts from the look the one before it left. The
    // first lights imgToolIcon_11, which then lies under the pointer, so the next move is sent to
    // that widget and not to imgToolIcon_10.
    const struct
    {
        const char* over;
        QPoint at;
        // The one look visible after the move; the other two must be hidden.
        const char* lit;
    } moves[] = {
        {"imgToolIcon_10", {half - 4, 10}, "imgToolIcon_11"},
        {"imgToolIcon_11", {half + 4, 10}, "imgToolIcon_12"},
        {"imgToolIcon_12", {half, 10}, "imgToolIcon_11"},  // the middle belongs to the left
        {"imgToolIcon_11", {4, 10}, "imgToolIcon_11"},
        {"imgToolIcon_5", {10, 10}, "imgToolIcon_10"},
        {"imgToolIcon_10", {half + 10, 10}, "imgToolIcon_12"},
        {"picTool", {2, 2}, "imgToolIcon_10"},
    };
    for (const auto& m : moves) {
        QTest::mouseMove(find<QWidget>(w.get(), m.over), m.at);
        for (const char* look : {"imgToolIcon_10", "imgToolIcon_11", "imgToolIcon_12"})
            EXPECT_EQ(find<QWidget>(w.get(), look)->isVisibleTo(w.get()), QByteArray(look) == m.lit)
                << m.over << " " << m.at.x() << " " << look;
    }
    // A faded twin takes no click.
    EXPECT_TRUE(
        find<QWidget>(w.get(), "imgToolIconF_2")->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(HealthCardsTest, NavigatorWeightClassStartsAt55AndStoresTheChosenClass)
{
    auto w = open();
    {
        frmSetDiet dlg(w.get());
        // A stored class of 0 means that none has been chosen yet and is shown as 55. Leaving by
        // Cmd_1 stores nothing, so the column still reads 0 afterwards.
        EXPECT_EQ(dlg.findChild<QComboBox*>("cboWeight")->currentText(), QStringLiteral("55"));
        QTest::mouseClick(dlg.findChild<QPushButton*>("Cmd_1"), Qt::LeftButton);
    }
    const QString set = dataFolder() + "SetKenko.mdb";
    EXPECT_EQ(scalar(set, "SELECT DNaviWeight FROM 健康設定 WHERE KenkouSeqCd=1").toInt(), 0);
    // 33 is no class of its own. It falls into the lowest one, shown as 40以下, and OK then writes
    // that class's value, 30, over it.
    exec(set, "UPDATE 健康設定 SET DNaviWeight=33 WHERE KenkouSeqCd=1");
    {
        frmSetDiet dlg(w.get());
        EXPECT_EQ(dlg.findChild<QComboBox*>("cboWeight")->currentText(), QStringLiteral("40以下"));
        int16_t cancel = 0;
        w->FrmUnload(cancel);
        EXPECT_EQ(cancel, 1);  // the view does not close while the setting is open
        QTest::mouseClick(dlg.findChild<QPushButton*>("Cmd_0"), Qt::LeftButton);
    }
    EXPECT_EQ(scalar(set, "SELECT DNaviWeight FROM 健康設定 WHERE KenkouSeqCd=1").toInt(), 30);
}

TEST_F(HealthCardsTest, AWeightClassThatCannotBeStoredIsSaidSoAndTheSettingStaysOpen)
{
    auto w = open();
    frmSetDiet dlg(w.get());
    dlg.show();
    auto* list = dlg.findChild<QComboBox*>("cboWeight");
    list->setCurrentIndex(list->findText(QStringLiteral("70")));
    // Dropping the table makes the write fail without touching the dialog. The message list is
    // cleared afterwards, so the single message expected comes from the OK click.
    ASSERT_TRUE(nikka().DbSetKenko->DbExecute(QStringLiteral("DROP TABLE 健康設定")));
    shownMessages.clear();
    QTest::mouseClick(dlg.findChild<QPushButton*>("Cmd_0"), Qt::LeftButton);
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_EQ(shownMessages[0], msg::kSaveFailed);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(list->currentText(), QStringLiteral("70"));
}

TEST_F(HealthCardsTest, GraphGetsThePersonAndTheMonthAndClosingKeepsTheTab)
{
    auto w = open();
    click(w.get(), "imgToolIcon_4");
    QWidget* graph = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmKenkouGraph") && top->isVisible()) graph = top;
    ASSERT_NE(graph, nullptr);
    // The graph window receives its person and month as properties, which are read back by name.
    // The month is today's because the health window opens on the current month.
    EXPECT_EQ(graph->property("ProKenkouSeqCd").toInt(), 1);
    EXPECT_EQ(graph->property("ProName").toString(), QStringLiteral("太郎"));
    EXPECT_EQ(graph->property("ProMonth").toInt(), QDate::currentDate().month());
    graph->close();
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(2);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(common::basApi::FncGetIniStr("kenkou", "Tab", "", 10, dataFolder() + "Orbwide6.ini"),
              QStringLiteral("2"));
}

TEST_F(HealthCardsTest, TheFigureMovesWhileTheDayHasAResult)
{
    auto w = open();
    // Against the base of 1800, 1500 is a shortfall of 300. That is a result too, so the timer has
    // to run for it.
    typeCell(find<FlexGrid>(w.get(), "grdDay"), 2, 7, QStringLiteral("1500"));
    auto* timer = w->findChild<QTimer*>("timDiet");
    ASSERT_TRUE(timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
    EXPECT_FALSE(find<QLabel>(w.get(), "imgDiet")->pixmap().isNull());
}

TEST_F(HealthCardsTest, TheMemoOfACheckIsSavedWhileItsWindowIsOpen)
{
    auto w = open();
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(4);
    click(w.get(), "imgSubToolIcon_0");
    QPlainTextEdit* memo = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("frmCardMemo") && top->isVisible())
            memo = top->findChild<QPlainTextEdit*>("txtMemo");
    ASSERT_NE(memo, nullptr);
    // The apostrophe would end an SQL text early if it were not escaped, so this memo also tests
    // how the value reaches the statement.
    QTest::keyClicks(memo, "it's fine");
    addCheck(w.get(), "2020", "1", "6", "90");
    EXPECT_EQ(
        scalar(dataFolder() + "Kenk1001/Kenkou.mdb", "SELECT SindanMemo FROM 健康診断").toString(),
        QStringLiteral("it's fine"));
    // After the save the card is empty again, and the open memo window has to follow, or the old
    // text would be left standing for the next check.
    EXPECT_EQ(memo->toPlainText(), QString());
}

TEST_F(HealthCardsTest, JumpOnTheYearTabStoresTheStartYear)
{
    auto w = open();
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(2);
    // The click below returns once the jump dialog is done, so the work inside the dialog is
    // queued beforehand and runs while the dialog is open.
    QTimer::singleShot(0, [] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() != QLatin1String("frmDateJump") || !top->isVisible()) continue;
            auto* year = top->findChild<QLineEdit*>("txtNen");
            year->setText(QStringLiteral("1995"));
            QTest::mouseClick(top->findChild<QPushButton*>("btn_0"), Qt::LeftButton);
        }
    });
    click(w.get(), "cmdDateJump");
    EXPECT_EQ(scalar(dataFolder() + "SetKenko.mdb",
                     "SELECT StartYearTani FROM 健康設定 WHERE KenkouSeqCd=1")
                  .toInt(),
              1995);
    EXPECT_EQ(find<QLabel>(w.get(), "lblYStartYear")->text(), QStringLiteral("1995"));
    // Row 1 is the start year itself, so row 100 is 1995 + 99 = 2094.
    EXPECT_EQ(find<FlexGrid>(w.get(), "grdYear")->TextMatrix(100, 0), QStringLiteral("2094年"));
}

TEST_F(HealthCardsTest, EraChoiceConvertsTheTypedYearAndIsRemembered)
{
    auto w = open();
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(4);
    type(w.get(), "txtSNen", "2003");
    type(w.get(), "txtSTuki", "4");
    type(w.get(), "txtSHi", "1");
    auto* era = find<QComboBox>(w.get(), "cboSReki");
    const int heisei = era->findText(QStringLiteral("平成"));
    // The year box still says 2003; choosing 平成 turns it into 2003 - 1988 = 15.
    era->setCurrentIndex(heisei);
    emit era->activated(heisei);
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSNen")->text(), QStringLiteral("15"));
    click(w.get(), "imgToolIcon_1");
    const auto row =
        rows(dataFolder() + "Kenk1001/Kenkou.mdb", "SELECT RecDate, RecRekiFlg, Age FROM 健康診断");
    ASSERT_EQ(row.size(), 1);
    // The date is stored in Western years whatever the era shown. RecRekiFlg keeps the choice of
    // era, and the card comes back as 平成 15 when the check is paged to again.
    EXPECT_EQ(row[0][0].toInt(), 20030401);
    EXPECT_EQ(row[0][1].toInt(), 1);
    EXPECT_EQ(row[0][2].toInt(), 3);
    ASSERT_TRUE(turnCheckPage(w.get(), false));
    EXPECT_EQ(era->currentText(), QStringLiteral("平成"));
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSNen")->text(), QStringLiteral("15"));
    // 2003 lies after the end of 昭和 in 1989, so there is no year to show and the box is emptied.
    const int showa = era->findText(QStringLiteral("昭和"));
    era->setCurrentIndex(showa);
    emit era->activated(showa);
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSNen")->text(), QString());
}

// After New and after a save the empty card waits for the next entry at its era box; an
// overwritten history entry leaves the focus where it was.
TEST_F(HealthCardsTest, NewAndSaveLeaveTheFocusAtTheDateOfTheEmptyCard)
{
    auto w = open();
    // A widget reports focus only while its window is the active one, so the window is made active
    // first.
    QApplication::setActiveWindow(w.get());
    auto* tabs = find<QTabBar>(w.get(), "tabKenkou");
    tabs->setCurrentIndex(3);
    auto* era = find<QComboBox>(w.get(), "cboKReki");
    auto* memo = find<QPlainTextEdit>(w.get(), "txtKMemo");
    addHistory(w.get(), "2010", "3", "14", QStringLiteral("一"));
    EXPECT_TRUE(era->hasFocus()) << "add-save";
    type(w.get(), "txtKNen", QStringLiteral("2012"));
    // The focus is moved away so that its return to the era box can be seen. The year typed before
    // makes the card a changed one, which is why New asks.
    memo->setFocus();
    answers = {mb::vbNo};
    click(w.get(), "imgToolIcon_0");
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_EQ(shownMessages.last(), QStringLiteral("作成中のカードを保存しますか？"));
    EXPECT_TRUE(era->hasFocus()) << "new, answered No";
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtKNen")->text(), QString());

    // Choosing the row brings a stored entry onto the card, which the overwrite icon,
    // imgToolIcon_2, needs.
    find<FlexGrid>(w.get(), "grdKiroku")->setRow(1);
    memo->setFocus();
    memo->setPlainText(QStringLiteral("一（直し）"));
    click(w.get(), "imgToolIcon_2");
    EXPECT_FALSE(era->hasFocus()) << "overwrite of a history entry";
    EXPECT_EQ(scalar(dataFolder() + "Kenk1001/Kenkou.mdb",
                     "SELECT KirokuMemo FROM 健康暦 WHERE RecSeqCd=1")
                  .toString(),
              QStringLiteral("一（直し）"));

    tabs->setCurrentIndex(4);
    addCheck(w.get(), "2019", "5", "1", "98");
    EXPECT_TRUE(find<QComboBox>(w.get(), "cboSReki")->hasFocus()) << "add-save of a check";
}

// The history card's date and the check's date pasted or committed: a date the calendar does not
// have is refused on storing naming the date, kept for correcting, and nothing is stored; a date
// that can be is stored as before, an era year as its Western year. An era year beyond its era
// (昭和 70) is never cut to its first digit, typed too, and is refused the same way.
TEST_F(HealthCardsTest, ADateThatCannotBeIsRefusedNamingItAndNothingIsStored)
{
    using platform::testing::InputWay;
    using Case = platform::testing::SuiteCardDate;
    // The dates go in by input method and by paste. The era years are also typed key by key, so a
    // check that acts on single key presses is covered as well.
    std::vector<std::pair<InputWay, Case>> runs;
    for (const InputWay way : {InputWay::Commit, InputWay::Paste})
        for (const Case& c : platform::testing::suiteCardDates()) runs.emplace_back(way, c);
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste})
        for (const Case& c : platform::testing::suiteEraYears()) runs.emplace_back(way, c);
    struct Card
    {
        int tab;
        // K or S completes the object names, as in txtKNen and cboSReki.
        const char* prefix;
        const char* caption;
        const char* table;
    };
    const Card cards[] = {{3, "K", "年月日", "健康暦"}, {4, "S", "診断日", "健康診断"}};
    auto w = open();
    const QString book = dataFolder() + QStringLiteral("Kenk1001/Kenkou.mdb");
    for (const Card& card : cards) {
        find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(card.tab);
        auto named = [&](const char* part) { return (std::string("txt") + card.prefix + part); };
        auto* era = find<QComboBox>(w.get(), (std::string("cbo") + card.prefix + "Reki").c_str());
        auto* year = find<QLineEdit>(w.get(), named("Nen").c_str());
        auto* month = find<QLineEdit>(w.get(), named("Tuki").c_str());
        auto* day = find<QLineEdit>(w.get(), named("Hi").c_str());
        const QString count =
            QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromUtf8(card.table);
        // The number of rows expected so far in this card's table. It grows with each accepted
        // date, and a refusal must leave the table at this count.
        int stored = 0;
        for (const auto& [way, c] : runs) {
            SCOPED_TRACE(std::string(card.caption) + " " + platform::testing::inputWayName(way) +
                         " " + c.era + c.year + "/" + c.month + "/" + c.day);
            // A refused date stays in the boxes, so the next case has to start by clearing them.
            for (QLineEdit* part : {year, month, day}) part->clear();
            platform::testing::putSuiteCardDate(era, year, month, day, way, c);
            if (card.tab == 3)
                find<QPlainTextEdit>(w.get(), "txtKMemo")->setPlainText(QStringLiteral("通院"));
            else
                type(w.get(), "txtSBs", QStringLiteral("98"));
            // A day 0 left for another box shows as no day, as a stored 0 does.
            const bool noDay = card.tab == 4 && QByteArray(c.day) == "0";
            // As put in: never cut to its first digit, another date.
            const QString yearAsPut = platform::testing::keptAsPut(
                QString::fromUtf8(c.year), platform::text::NumberKind::Whole);
            EXPECT_EQ(year->text(), yearAsPut);
            EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
            EXPECT_EQ(day->text(), noDay ? QString() : QString::fromUtf8(c.day));
            // Messages from filling the boxes are dropped here, so the comparison below covers the
            // store click alone.
            shownMessages.clear();
            click(w.get(), "imgToolIcon_1");
            // A stored value of 0 in the case stands for a date that must be refused; otherwise it
            // is the yyyymmdd expected in RecDate.
            if (c.stored == 0) {
                // A date without its month or day (a check without its day) is asked for first.
                const bool unfinished = noDay || QByteArray(c.day).isEmpty();
                QString told = QString::fromUtf8(card.caption) +
                               QStringLiteral("は正しい日付を入力してください。");
                if (unfinished) told = card.tab == 3 ? msg::kEnterYmd : msg::kEnterCheckDate;
                EXPECT_EQ(shownMessages, QStringList{told});
                EXPECT_EQ(scalar(book, count).toInt(), stored);
                EXPECT_EQ(year->text(), yearAsPut);
                EXPECT_EQ(month->text(), QString::fromUtf8(c.month));
                EXPECT_EQ(day->text(), noDay ? QString() : QString::fromUtf8(c.day));
                continue;
            }
            EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join('|').toStdString();
            ASSERT_EQ(scalar(book, count).toInt(), ++stored);
            EXPECT_EQ(scalar(book, QStringLiteral("SELECT RecDate FROM ") +
                                       QString::fromUtf8(card.table) +
                                       QStringLiteral(" ORDER BY RecSeqCd DESC"))
                          .toInt(),
                      c.stored);
        }
    }
}

}  // namespace
}  // namespace dailylog::health
