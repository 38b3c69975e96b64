/*
 * Drives the standards window frmS010 with mouse clicks on its list, buttons, grid cells and
 * number pad, and compares what it shows with what KJNKo.mdb holds. The fixture starts with one
 * member, 太郎, who has no stored set; tests that need one run SubKijunAutoEntry before open(). A
 * value typed on the pad goes into the clicked cell, may be converted into a partner item, and
 * reaches the database when a store button is clicked. The name dialog frmS011 is also tested
 * alone, without the fixture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/db/clsDBIO.h"
#include "common/ui/basModalShow.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/frmS010.h"
#include "recipebook/nutrition/frmS011.h"
#include "recipebook/nutrition/tests/NutritionFixture.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP002.h"

using namespace recipebook;
using platform::flexgrid::FlexGrid;

namespace {

// Holds the window under test and finds its controls by object name, so renaming a control in the
// form breaks these tests at run time and not at compile time.
class StandardsWindow : public nutrition::test::NutritionTest
{
protected:
    // The shared windows, among them the number pad, are registered before any test opens the
    // standards window. The member is added last, because the base fixture has to set up the
    // registry first.
    void SetUp() override
    {
        NutritionTest::SetUp();
        SubRegisterSharedWindows();
        ASSERT_TRUE(haveFoods()) << "the delivered templates could not be built";
        addMember(1, QStringLiteral("太郎"), 19800515, 2, 1);
    }
    // The window is destroyed while the fixture's data still exist. Left to the destructor of w,
    // it would outlive the base class's TearDown.
    void TearDown() override
    {
        w.reset();
        NutritionTest::TearDown();
    }
    // Whatever the window should find at start, such as members or stored sets, has to be in place
    // before this call.
    frmS010& open()
    {
        w = std::make_unique<frmS010>();
        w->show();
        return *w;
    }
    // A missing child is recorded as a failure with its name, and null is returned to the caller.
    template <class T>
    T* find(const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    void click(const char* name) { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    FlexGrid* grid() { return find<FlexGrid>("grdEiyou"); }
    // Rows are found by the nutrient number kept as row data, so the tests do not depend on the
    // display order. Row 0 is the header; -1 means the nutrient is not listed.
    int rowOf(int16_t n)
    {
        for (int r = 1; r < grid()->Rows(); ++r)
            if (grid()->RowData(r).toInt() == n) return r;
        return -1;
    }
    // Column 2 holds the standard as displayed text, so "10.0" and "10" are different results
    // here.
    QString cell(int16_t n) { return grid()->TextMatrix(rowOf(n), 2); }
    // Item views take mouse events on their viewport, and visualRect gives the cell in viewport
    // coordinates. The click brings up the number pad that pad() then uses, so the two are called
    // in this order.
    void clickCell(int16_t n)
    {
        FlexGrid* g = grid();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(rowOf(n), 2)).center());
    }
    // Types on the number pad and hands the entry over with "入力".
    void pad(const QString& keys)
    {
        // The pad exists once a cell has been clicked; without it the helper stops here and the
        // keys go nowhere.
        frmP002* p = w->numPad();
        ASSERT_NE(p, nullptr);
        QTest::keyClicks(p->findChild<QLabel*>("lblNumber"), keys);
        // The key is looked up by its caption, and the return after the click ends the search
        // before a button can be touched that the hand-over may have closed.
        for (auto* b : p->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("入力")) {
                QTest::mouseClick(b, Qt::LeftButton);
                return;
            }
        ADD_FAILURE() << "no 入力 key";
    }
    int32_t count(const QString& table)
    {
        common::clsDBIO db;
        EXPECT_TRUE(db.DbOpen(ryoriFolder(), QStringLiteral("KJNKo.mdb")));
        return db.GetRcCount(table, QString());
    }
    std::unique_ptr<frmS010> w;
};

}  // namespace

// A member without a stored set is listed by the registry name, but the fields are not filled from
// the registry. The calculation therefore has no age to work with: it shows a message and leaves
// the energy cell empty.
TEST_F(StandardsWindow, TheFirstMemberIsShownAndCalculated)
{
    open();
    auto* list = find<QListWidget>("lstKojin");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("太郎"));
    // No set is stored yet: the fields stay empty and the birth date is missing.
    EXPECT_TRUE(find<QLineEdit>("txtPeNm")->text().isEmpty());
    click("cmdEdit_8");
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_EQ(shownMessages.last(), QStringLiteral("生年月日が設定されていません"));
    EXPECT_EQ(cell(1), QString());
}

// The member's registry data are not typed here: a click on the name or on the birth date hands
// the focus on to "計算　→".
TEST_F(StandardsWindow, TheRegistryFieldsHandTheFocusToTheCalculation)
{
    open();
    // QApplication::focusWidget() reports a widget of the active window, so the window has to be
    // active before the focus can be checked.
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    auto* calc = find<QPushButton>("cmdEdit_8");
    for (const char* name : {"txtPeNm", "txtPeBdate_1", "txtPeBdate_3"}) {
        SCOPED_TRACE(name);
        auto* box = find<QLineEdit>(name);
        QTest::mouseClick(box, Qt::LeftButton);
        // Lets a queued focus change take place before the focus is read.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), calc);
        // The key goes to whichever widget has the focus. If the field had kept it, the "x" would
        // show up in its text.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        EXPECT_EQ(box->text(), QString());
    }
    auto* female = find<QRadioButton>("optPeSex_1");
    // Without the tab bit the radio button is also skipped when the user moves through the window
    // with the Tab key.
    EXPECT_EQ(female->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(StandardsWindow, ARegisteredMemberIsCalculatedStoredAndDeleted)
{
    ASSERT_TRUE(nutrition::bas000::SubKijunAutoEntry({}));
    open();
    EXPECT_EQ(find<QLineEdit>("txtPeNm")->text(), QStringLiteral("太郎"));
    EXPECT_EQ(find<QLineEdit>("txtPeBdate_1")->text(), QStringLiteral("1980"));
    EXPECT_TRUE(find<QRadioButton>("optPeSex_2")->isChecked());
    EXPECT_EQ(cell(1), QStringLiteral("2700"));  // 30 years old on 2010-06-20, level Ⅲ
    EXPECT_EQ(cell(2), QStringLiteral("－"));
    // The delete button is off for the member's own set and comes on further down for an
    // alternative set.
    EXPECT_FALSE(find<QPushButton>("cmdEdit_3")->isEnabled());
    auto* high = find<QRadioButton>("optPeActiv_4");
    // A radio button reacts on its indicator and text, not on the empty space beside them, so the
    // click goes 6 pixels from the left edge and not to the centre.
    QTest::mouseClick(high, Qt::LeftButton, {}, QPoint(6, high->height() / 2));
    click("cmdEdit_8");
    EXPECT_EQ(cell(1), QStringLiteral("3050"));
    // Item 2 is the energy in kJ: 3050 × 4.184 = 12761.2, shown without decimals. The stored set
    // had no value here; the calculation fills it in.
    EXPECT_EQ(cell(2), QStringLiteral("12761"));
    // Stored as a new alternative set of the member.
    click("cmdEdit_5");
    auto* list = find<QListWidget>("lstKojin");
    ASSERT_EQ(list->count(), 2);
    // The wide space in front sets an alternative set apart from the member's own line above it.
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("　基準パターン1"));
    EXPECT_EQ(count("KK_個人"), 2);
    // Shown again and deleted (the question names the member).
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(cell(1), QStringLiteral("3050"));
    EXPECT_TRUE(find<QPushButton>("cmdEdit_3")->isEnabled());
    // The delete question needs a Yes, so an answerer is installed that records the prompt and
    // agrees. It has to be in place before the click, because the question is answered during it.
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        return int16_t(common::basModalShow::vbYes);
    });
    click("cmdEdit_3");
    EXPECT_TRUE(shownMessages.last().startsWith(QStringLiteral("太郎を削除します。")));
    EXPECT_EQ(list->count(), 1);
    EXPECT_EQ(count("KK_個人"), 1);
    // After the deletion the overwrite button is off.
    EXPECT_FALSE(find<QPushButton>("cmdEdit_1")->isEnabled());
}

// Entering one item fills its partner. Energy goes from kcal to kJ, 2000 × 4.184 = 8368, and salt
// in g goes to sodium in mg, 10 × 1000 / 2.54 = 3937. Sodium is set to 0 first, so the 3937 must
// come from the salt entry.
TEST_F(StandardsWindow, PartnersOfEnergyAndSaltOnThePad)
{
    open();
    clickCell(1);
    pad(QStringLiteral("2000"));
    EXPECT_EQ(cell(1), QStringLiteral("2000"));
    EXPECT_EQ(cell(2), QStringLiteral("8368"));
    clickCell(8);
    pad(QStringLiteral("0"));
    clickCell(46);
    pad(QStringLiteral("10"));
    EXPECT_EQ(cell(46), QStringLiteral("10.0"));
    EXPECT_EQ(cell(8), QStringLiteral("3937"));
    // Sodium typed while salt holds a value leaves salt alone.
    clickCell(8);
    pad(QStringLiteral("1000"));
    // Converted back, 1000 mg of sodium would be 2.54 g of salt; the 10.0 shows that no such
    // conversion took place.
    EXPECT_EQ(cell(46), QStringLiteral("10.0"));
}

// What the pad hands over reads as the suite reads every number: a point alone is no number,
// told naming the column, and the cell keeps its value; the pad's "－" is no value, never 0.
TEST_F(StandardsWindow, ThePadsValuesReadAsNumbersAndItsDashIsNoValue)
{
    open();
    clickCell(1);
    pad(QStringLiteral("2000"));
    ASSERT_EQ(cell(1), QStringLiteral("2000"));
    // Earlier messages are dropped so that the one checked below can only come from the lone
    // point.
    shownMessages.clear();
    clickCell(1);
    pad(QStringLiteral("."));
    EXPECT_TRUE(shownMessages.contains(QStringLiteral("基準値は数値で入力してください。")))
        << shownMessages.join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(cell(1), QStringLiteral("2000"));
    EXPECT_EQ(cell(2), QStringLiteral("8368"));

    clickCell(46);
    pad(QStringLiteral("10"));
    ASSERT_EQ(cell(46), QStringLiteral("10.0"));
    clickCell(46);
    frmP002* p = w->numPad();
    ASSERT_NE(p, nullptr);
    // The dash key hands its entry over at once; "入力" is not needed after it.
    QTest::mouseClick(p->findChild<QPushButton*>("cmdComand_4"), Qt::LeftButton);
    EXPECT_EQ(cell(46), QStringLiteral("－"));
}

TEST_F(StandardsWindow, AFailedRegistrationKeepsTheSets)
{
    open();
    clickCell(1);
    pad(QStringLiteral("2000"));
    // The table is dropped after the window has opened and the value has been typed, so storing is
    // the step that fails.
    exec(ryoriFolder(), "KJNKo.mdb", "DROP TABLE KK_個人累積値");
    shownMessages.clear();
    click("cmdEdit_5");
    ASSERT_EQ(shownMessages.size(), 1);
    EXPECT_TRUE(shownMessages[0].endsWith(QStringLiteral("基準値 KK_個人累積値 INSERT エラー")))
        << shownMessages[0].toStdString();
    // The head row of the new set must not stay behind without its values, and the list below must
    // not show a set that was not stored.
    EXPECT_EQ(count("KK_個人"), 0);
    EXPECT_EQ(find<QListWidget>("lstKojin")->count(), 1);
}

// The member's own set is the row with KkIdNo3 = 0. It is stored with a single blank as its name,
// and the list takes the name from the registry instead. The partner is stored along with the
// typed value: 2100 × 4.184 = 8786.4, kept as 8786.
TEST_F(StandardsWindow, TheOwnSetIsOverwrittenUnderABlankName)
{
    ASSERT_TRUE(nutrition::bas000::SubKijunAutoEntry({}));
    open();
    clickCell(1);
    pad(QStringLiteral("2100"));
    click("cmdEdit_1");
    common::clsDBIO db;
    ASSERT_TRUE(db.DbOpen(ryoriFolder(), QStringLiteral("KJNKo.mdb")));
    // RcOpen is given its clauses with their keywords, whereas the condition for GetRcCount below
    // goes without WHERE.
    const int16_t h = db.RcOpen("SELECT KkNm", "FROM KK_個人", "WHERE KkIdNo3 = 0");
    ASSERT_GT(h, 0);
    EXPECT_EQ(db.GetData(h, "KkNm", QString()).toString(), QStringLiteral(" "));
    db.RcClose(h);
    EXPECT_EQ(db.GetRcCount("KK_個人累積値", "KKNo1 = 1 AND KKNum = 2100"), 1);
    EXPECT_EQ(db.GetRcCount("KK_個人累積値", "KKNo1 = 2 AND KKNum = 8786"), 1);
    // The list still shows the member's registry name.
    EXPECT_EQ(find<QListWidget>("lstKojin")->item(0)->text(), QStringLiteral("太郎"));
}

TEST_F(StandardsWindow, ANewSetIsRenamedThroughTheNameDialog)
{
    ASSERT_TRUE(nutrition::bas000::SubKijunAutoEntry({}));
    open();
    click("cmdEdit_5");
    auto* list = find<QListWidget>("lstKojin");
    ASSERT_EQ(list->count(), 2);
    // Renaming applies to the set chosen in the list, so the new set is selected first. The
    // member's own set in row 0 has no name of its own to change.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    // The dialog's OK hands the name over; the window stores it at once.
    w->EvtKijunNmSub_OKClick(QStringLiteral("夏の献立"));
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("　夏の献立"));
}

TEST_F(StandardsWindow, ANewMemberFromTheFamilyEditorIsRegisteredAndListed)
{
    ASSERT_TRUE(nutrition::bas000::SubKijunAutoEntry({}));
    // Stands in for the family editor: it adds a member straight to Family.mdb and returns true.
    // The window must then register her and refresh its list without being reopened.
    platform::familyctl::ComFamily::SetEditor([this](QWidget*, const QString&, int16_t) {
        exec(m_root + QStringLiteral("com/"), QStringLiteral("Family.mdb"),
             QStringLiteral("INSERT INTO 家族メンバー VALUES(2, '令子', 1, 20200101, 1, 0, 2, 0, "
                            "'', 0, '', 0, '', 0, '')"));
        return true;
    });
    open();
    click("cmdEditFamily");
    // The editor hook is static and its callback holds this, so it is taken out before the fixture
    // goes away.
    platform::familyctl::ComFamily::SetEditor(nullptr);
    auto* list = find<QListWidget>("lstKojin");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("令子"));
    EXPECT_EQ(count("KK_個人"), 2);
    // The window must be usable again after the editor closes, with no modal state left behind.
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(common::basModalShow::FncGetModalFlg(), 0);
    // Her birth year is shown in the era of the registry's flag: 令和2 (2020 + 1 is not used
    // for the display).
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(find<QComboBox>("cboReki")->currentText(), QStringLiteral("令和"));
    // 2020 is the second year of 令和, which began in 2019: 2020 - 2018 = 2.
    EXPECT_EQ(find<QLineEdit>("txtPeBdate_1")->text(), QStringLiteral("2"));
}

// An empty name is still handed over, as one empty string, and OK also asks for the dialog to be
// unloaded. The second dialog leaves through its other button and must not emit a name, so the
// list still has one entry.
TEST(NameDialog, OkHandsOverEvenAnEmptyName)
{
    frmS011 d;
    d.ProKijunNm(QStringLiteral("基準パターン1"));
    QStringList got;
    int unloads = 0;
    QObject::connect(&d, &frmS011::OKClick, [&](const QString& n) { got << n; });
    QObject::connect(&d, &frmS011::ULoadForm, [&] { ++unloads; });
    d.show();
    auto* box = d.findChild<QLineEdit*>("txtKjnPtnNm");
    EXPECT_EQ(box->text(), QStringLiteral("基準パターン1"));
    box->clear();
    QTest::mouseClick(d.findChild<QPushButton*>("cmdEdit_0"), Qt::LeftButton);
    EXPECT_EQ(got, QStringList{QString()});
    EXPECT_EQ(unloads, 1);
    frmS011 c;
    QObject::connect(&c, &frmS011::OKClick, [&](const QString& n) { got << n; });
    c.show();
    QTest::mouseClick(c.findChild<QPushButton*>("cmdEdit_1"), Qt::LeftButton);
    EXPECT_EQ(got.size(), 1);
}

TEST_F(StandardsWindow, UnsavedValuesAreKeptWhenTheUserSaysNo)
{
    // The second member is added before registration so that both have a set and the click below
    // really means a change of member.
    addMember(2, QStringLiteral("花子"), 19820101, 1, 2);
    ASSERT_TRUE(nutrition::bas000::SubKijunAutoEntry({}));
    open();
    clickCell(1);
    pad(QStringLiteral("1234"));
    common::basModalShow::SetMsgBoxAnswerer([this](const common::basModalShow::MsgBoxRequest& r) {
        shownMessages << r.prompt;
        return int16_t(common::basModalShow::vbNo);
    });
    auto* list = find<QListWidget>("lstKojin");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(shownMessages.last().startsWith(QStringLiteral("内容が変更されています。")));
    // After a No the clicked row must not stay selected, since the fields still show the first
    // member and the typed 1234. The list is left without a current row.
    EXPECT_EQ(list->currentRow(), -1);
    EXPECT_EQ(find<QLineEdit>("txtPeNm")->text(), QStringLiteral("太郎"));
    EXPECT_EQ(cell(1), QStringLiteral("1234"));
    // The close box asks too, and a No keeps the window.
    w->close();
    // close() sends an event that the window can refuse, and a refused close leaves it visible.
    EXPECT_TRUE(w->isVisible());
}
