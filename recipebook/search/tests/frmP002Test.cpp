/*
 * Drives the number pad window frmP002 with simulated clicks and key presses, then compares its
 * display label and its CmdClick hand-overs with expected values. The parameterised suite calls
 * the static conversion FncNumCheck without a window. Most NumberPad tests start with open(),
 * which builds a fresh pad, sets its option before showing it and records hand-overs in events.
 * The helpers look widgets up in that pad, so they need open() first. Refused entries are read
 * back from shownMessages, which a test clears when it wants one entry's message alone.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

#include "common/ui/WindowRegistry.h"
#include "platform/flexgrid/FlexGrid.h"
#include "recipebook/program/RyoriProgram.h"
#include "recipebook/search/frmP002.h"
#include "recipebook/testsupport/RyoriFixture.h"

using namespace recipebook;
using platform::flexgrid::FlexGrid;

namespace {

const QString kBadValue = QStringLiteral("正しい値を入力して下さい");
const QString kBadDenominator = QStringLiteral("分数の分母には 1～10 までの値を入力して下さい");

// One CmdClick, copied while the signal runs. Its arguments are references and the pad empties its
// display afterwards, so a test compares these copies and not the pad's later state.
struct HandOver
{
    int16_t kind;
    QString text;
    float value;
    int16_t fraction;
};

class NumberPad : public ryoritest::RyoriTest
{
protected:
    // A pad as an owner opens it: option first, then shown; every hand-over recorded.
    frmP002& open(int16_t option)
    {
        // Assigning a new pad destroys the one from an earlier open() together with its
        // connections, so a test can open several options in turn. The recorded events stay.
        m_pad = std::make_unique<frmP002>();
        m_pad->ProOpt(option);
        m_pad->show();
        // The pad is also the context object, so the connection ends with it. Connecting here puts
        // this recorder ahead of handlers a test adds later, as Qt runs slots in connection order.
        QObject::connect(m_pad.get(), &frmP002::CmdClick, m_pad.get(),
                         [this](int16_t& kind, QString& text, float& value, int16_t& fraction) {
                             events.push_back({kind, text, value, fraction});
                         });
        return *m_pad;
    }
    QPushButton* key(const char* caption)
    {
        // findChildren also returns hidden buttons, which lets the option test ask for a key that
        // is not visible and then check its state.
        for (auto* b : m_pad->findChildren<QPushButton*>())
            if (b->text() == QString::fromUtf8(caption)) return b;
        ADD_FAILURE() << "no key " << caption;
        return nullptr;
    }
    void press(const char* caption) { QTest::mouseClick(key(caption), Qt::LeftButton); }
    FlexGrid* grid(const char* name) { return m_pad->findChild<FlexGrid*>(name); }
    // Clicks the cell of a key grid that shows the text.
    void clickCell(const char* gridName, const QString& text)
    {
        // The search runs row by row and the first cell with exactly this text is clicked. The
        // click goes to the viewport because visualRect gives viewport coordinates and an item
        // view takes its mouse input there.
        FlexGrid* g = grid(gridName);
        for (int r = 0; r < g->Rows(); ++r)
            for (int c = 0; c < g->Cols(); ++c)
                if (g->TextMatrix(r, c) == text) {
                    QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                                      g->visualRect(g->model()->index(r, c)).center());
                    return;
                }
        ADD_FAILURE() << "no cell " << text.toStdString();
    }
    QString shown() { return m_pad->findChild<QLabel*>("lblNumber")->text(); }
    void type(const QString& keys)
    {
        // The keys are sent straight to the label, so typing does not depend on which widget has
        // the focus.
        QTest::keyClicks(m_pad->findChild<QLabel*>("lblNumber"), keys);
    }

    std::unique_ptr<frmP002> m_pad;
    // Not emptied by open(): a test that opens a second pad and counts again has to clear it
    // first.
    std::vector<HandOver> events;
};

struct CheckCase
{
    const char* name;
    const char* text;
    bool valid;
    float value;
    // 1 when the text holds a fraction, otherwise 0: "2 1/2" expects 1, while "0.5" expects 0
    // although its value is not whole.
    int16_t fraction;
    const char* message;  // "" when valid
};

class NumCheck : public ::testing::TestWithParam<CheckCase>
{
};

}  // namespace

TEST_P(NumCheck, EntryIsConvertedOrRefused)
{
    const CheckCase& c = GetParam();
    // Both outputs start at -1, a value no case expects, so a path that leaves one unwritten
    // fails. Refused entries must set them to 0 too.
    float value = -1;
    int16_t fraction = -1;
    QString message;
    EXPECT_EQ(frmP002::FncNumCheck(QString::fromUtf8(c.text), value, fraction, message), c.valid);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(fraction, c.fraction);
    EXPECT_EQ(message, QString::fromUtf8(c.message));
}

// "2 1/2" converts to 2 + 1/2 = 2.5, and blanks alone count as zero. The denominator limits are
// tried from both sides: 10 passes, while 12, 0 and a missing one give the denominator message.
// Entries wrong in their form, such as a point with a slash or a blank without one, give the
// general message. The lambda turns the case name into the test name, so names must be unique and
// free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Pad, NumCheck,
    ::testing::Values(
        CheckCase{"Empty", "", true, 0, 0, ""}, CheckCase{"Blanks", "  ", true, 0, 0, ""},
        CheckCase{"Plain", "12", true, 12, 0, ""}, CheckCase{"Decimal", "0.5", true, 0.5f, 0, ""},
        CheckCase{"Mixed", "2 1/2", true, 2.5f, 1, ""},
        CheckCase{"Tenth", "1/10", true, 0.1f, 1, ""},
        CheckCase{"LeadingBlank", " 5", true, 5, 0, ""},
        CheckCase{"Twelfth", "1/12", false, 0, 0, "分数の分母には 1～10 までの値を入力して下さい"},
        CheckCase{"ZeroDenominator", "3/0", false, 0, 0,
                  "分数の分母には 1～10 までの値を入力して下さい"},
        CheckCase{"NoDenominator", "3/", false, 0, 0,
                  "分数の分母には 1～10 までの値を入力して下さい"},
        CheckCase{"PointAndSlash", "1.5/2", false, 0, 0, "正しい値を入力して下さい"},
        CheckCase{"BlankWithoutSlash", "2 5", false, 0, 0, "正しい値を入力して下さい"},
        CheckCase{"LeadingSlash", "/3", false, 0, 0, "正しい値を入力して下さい"},
        CheckCase{"TwoPoints", "1.2.3", false, 0, 0, "正しい値を入力して下さい"}),
    [](const auto& info) { return std::string(info.param.name); });

// The fraction key puts the blank between whole number and fraction itself, so two clicks give "2
// 1/2". Confirming hands over 2.5 with the fraction mark 1 and then empties the display.
TEST_F(NumberPad, TwoAndAHalfFromTheFractionKey)
{
    open(2);
    clickCell("grdNum", "2");
    clickCell("grdBunsu", "1/2");
    EXPECT_EQ(shown(), "2 1/2");
    press("入力");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, 1);
    EXPECT_EQ(events[0].text, "2 1/2");
    EXPECT_FLOAT_EQ(events[0].value, 2.5f);
    EXPECT_EQ(events[0].fraction, 1);
    EXPECT_EQ(shown(), "");
}

// After "0.5" the fraction key drops the decimal and shows "1/3" without a blank. On the display
// emptied by AC it still adds its blank, giving " 1/2".
TEST_F(NumberPad, FractionReplacesADecimalAndFollowsABlank)
{
    open(2);
    type("0.5");
    clickCell("grdBunsu", "1/3");
    EXPECT_EQ(shown(), "1/3");
    press("AC");
    clickCell("grdBunsu", "1/2");
    EXPECT_EQ(shown(), " 1/2");
}

TEST_F(NumberPad, RefusedEntriesShowTheirMessageRaiseNothingAndEmptyTheDisplay)
{
    open(2);
    struct
    {
        const char* typed;
        QString message;
    } cases[] = {{"1/12", kBadDenominator},
                 {"3/0", kBadDenominator},
                 {"1.5/2", kBadValue},
                 {"/3", kBadValue}};
    // One pad serves all the cases, so each relies on the refusal before it having emptied the
    // display; leftovers would break the check of the typed text.
    for (const auto& c : cases) {
        shownMessages.clear();
        type(QString::fromLatin1(c.typed));
        ASSERT_EQ(shown(), QString::fromLatin1(c.typed));
        QTest::keyClick(m_pad->findChild<QLabel*>("lblNumber"), Qt::Key_Return);
        EXPECT_EQ(shownMessages, QStringList{c.message}) << c.typed;
        EXPECT_EQ(shown(), "") << c.typed;
    }
    // "2 5": the blank comes from the key SP.
    shownMessages.clear();
    type("2");
    press("SP");
    type("5");
    EXPECT_EQ(shown(), "2 5");
    press("入力");
    EXPECT_EQ(shownMessages, QStringList{kBadValue});
    // Nothing clears events in this test, so this covers the four typed cases as well as "2 5".
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(shown(), "");
}

// Deleting the last character leaves " " instead of an empty text. The next digit makes " 5",
// which still converts to 5 because a leading blank is accepted.
TEST_F(NumberPad, BackspaceOnOneCharacterLeavesABlank)
{
    open(1);
    type("7");
    QTest::keyClick(m_pad->findChild<QLabel*>("lblNumber"), Qt::Key_Backspace);
    EXPECT_EQ(shown(), " ");
    type("5");
    m_pad->SubRequestInput();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].text, " 5");
    EXPECT_FLOAT_EQ(events[0].value, 5);
    EXPECT_EQ(events[0].fraction, 0);
}

TEST_F(NumberPad, TypingStopsAtTenCharactersButAFractionIsStillAdded)
{
    open(2);
    // Eleven digits are typed and the last is dropped. The limit holds for the point, the slash
    // and the SP key too, but the fraction key still adds its four characters, so the display can
    // reach 14.
    type("12345678901");
    EXPECT_EQ(shown(), "1234567890");
    type("./");
    press("SP");
    EXPECT_EQ(shown(), "1234567890");
    clickCell("grdBunsu", "1/4");
    EXPECT_EQ(shown(), "1234567890 1/4");
}

// Confirming an empty display is no refusal: it raises a normal hand-over of kind 1 with empty
// text and value 0.
TEST_F(NumberPad, EmptyEntryIsHandedOverAsZero)
{
    open(1);
    press("入力");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, 1);
    EXPECT_EQ(events[0].text, "");
    EXPECT_FLOAT_EQ(events[0].value, 0);
    EXPECT_EQ(events[0].fraction, 0);
}

TEST_F(NumberPad, OptionsShapeTheKeys)
{
    struct
    {
        int16_t option;
        bool slash, absorb, dash, fractions;
    } cases[] = {{1, false, false, false, false},
                 {2, true, false, false, true},
                 {4, false, true, false, false},
                 {6, false, false, true, false}};
    for (const auto& c : cases) {
        open(c.option);
        // The cell in row 3, column 2 carries the slash under option 2 alone.
        EXPECT_EQ(grid("grdNum")->TextMatrix(3, 2) == "/", c.slash) << c.option;
        EXPECT_EQ(key("吸収")->isEnabled(), c.absorb) << c.option;
        EXPECT_EQ(key("－")->isVisible() && key("－")->isEnabled(), c.dash) << c.option;
        EXPECT_EQ(grid("grdBunsu")->isVisible(), c.fractions) << c.option;
        EXPECT_EQ(m_pad->findChild<QCheckBox*>("chkBunsu")->isVisible(), c.fractions);
        // Where the option has no slash key, a typed slash is dropped and the digits around it
        // stay, so "1/2" shows as "12".
        type("1/2");
        EXPECT_EQ(shown(), c.slash ? "1/2" : "12") << c.option;
        if (c.option == 6) {
            EXPECT_FALSE(key("Tr")->isEnabled());
            EXPECT_FALSE(key("(0)")->isEnabled());
        }
    }
}

TEST_F(NumberPad, AbsorptionAndDashHandOverTheirKinds)
{
    // The absorption key hands over the typed value, here 0.8, and differs from a normal entry by
    // its kind 2.
    open(4);
    type("0.8");
    press("吸収");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, 2);
    EXPECT_FLOAT_EQ(events[0].value, 0.8f);

    // The events of the first pad outlive it, so they are cleared before the second one is
    // counted.
    events.clear();
    open(6);
    type("3");
    // The dash key discards the typed 3: the text becomes the dash itself, the value is 0 and the
    // kind stays 1.
    press("－");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, 1);
    EXPECT_EQ(events[0].text, "－");
    EXPECT_FLOAT_EQ(events[0].value, 0);
    EXPECT_EQ(shown(), "");
}

TEST_F(NumberPad, ClearingTheFractionBoxNarrowsThePad)
{
    open(2);
    // The width is taken with the box still ticked. The first click narrows the pad and the second
    // must restore exactly this width.
    const int wide = m_pad->width();
    m_pad->findChild<QCheckBox*>("chkBunsu")->click();
    EXPECT_LT(m_pad->width(), wide);
    m_pad->findChild<QCheckBox*>("chkBunsu")->click();
    EXPECT_EQ(m_pad->width(), wide);
}

TEST_F(NumberPad, AHandlerMayHideThePadAndItServesTheNextCell)
{
    open(2);
    // This handler runs after the recorder from open() and hides the pad while CmdClick is still
    // being raised. The pad must empty its display all the same, or the next entry would read "34"
    // instead of "4".
    QObject::connect(m_pad.get(), &frmP002::CmdClick, m_pad.get(),
                     [this](int16_t&, QString&, float&, int16_t&) { m_pad->hide(); });
    type("3");
    press("入力");
    EXPECT_FALSE(m_pad->isVisible());
    m_pad->show();
    EXPECT_EQ(shown(), "");
    type("4");
    m_pad->SubRequestInput();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].text, "4");
}

TEST_F(NumberPad, InitialTextAndUnloadEvent)
{
    // Made without open() because the initial number is set before the pad is shown, and display()
    // must return it already then. The test still owns the pad after SubFrmUnload and deletes it.
    auto* pad = new frmP002;
    pad->ProOpt(2);
    pad->ProInitNum(QStringLiteral("3"));
    EXPECT_EQ(pad->display(), "3");
    int unloads = 0;
    QObject::connect(pad, &frmP002::ULoadForm, pad, [&unloads] { ++unloads; });
    pad->show();
    pad->SubFrmUnload();
    EXPECT_EQ(unloads, 1);
    delete pad;
}

TEST_F(NumberPad, OpensByFormName)
{
    // The windows must be registered before CreateAs can find one by its form name.
    SubRegisterProgramWindows();
    std::unique_ptr<frmP002> pad(common::WindowRegistry::CreateAs<frmP002>("frmP002"));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->windowTitle(), "数値入力");
    for (const char* name : {"frmNumpad", "frmP003", "frmP005"})
        EXPECT_TRUE(common::WindowRegistry::IsRegistered(QString::fromLatin1(name))) << name;
}

TEST_F(NumberPad, AKeyGridMarksItsCellInTheSelectionColourWhileFocused)
{
    open(2);
    m_pad->ProSelcolor(QColor(0, 128, 0));
    FlexGrid* g = grid("grdBunsu");
    g->setFocus();
    QApplication::processEvents();
    // Some sessions, such as one without a window manager, give no focus. The colour depends on
    // it, so the test is skipped there and not failed.
    if (!g->hasFocus()) GTEST_SKIP() << "no focus in this session";
    EXPECT_EQ(g->palette().color(QPalette::Active, QPalette::Highlight), QColor(0, 128, 0));
    grid("grdNum")->setFocus();
    QApplication::processEvents();
    EXPECT_NE(g->palette().color(QPalette::Active, QPalette::Highlight), QColor(0, 128, 0));
}

TEST_F(NumberPad, TheTabKeyLeavesAKeyGridAndTypesNothing)
{
    open(2);
    m_pad->activateWindow();
    // focusWidget() reports the grid only while its window is active, so the test waits for that
    // before moving the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pad.get()));
    for (const char* name : {"grdNum", "grdBunsu"}) {
        SCOPED_TRACE(name);
        FlexGrid* g = grid(name);
        g->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), g);
        QTest::keyClick(g, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), g);
    }
    EXPECT_EQ(m_pad->display(), "");
}
