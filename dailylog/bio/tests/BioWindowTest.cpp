// The biorhythm tab used as a person would: family members picked and kept, charts printed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "common/cards/CardMessages.h"
#include "common/cards/basFixed.h"
#include "common/cards/frmPrint.h"
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basApi.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/bio/BioRhythm.h"
#include "dailylog/bio/frmBio.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/FamilyMonth.h"
#include "dailylog/testsupport/GridCellEditor.h"
#include "dailylog/testsupport/GridCellNumberWindow.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/testing/SuiteCardDates.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/uiprobe/PaintedText.h"
#include "platform/vb/Vb.h"

namespace dailylog::bio {
namespace {

using platform::flexgrid::FlexGrid;
// An inch is 1440 twips or 25.4 mm, which makes about 56.7 twips to the millimetre; the print test
// uses it to compare boxes with the paper.
constexpr double kTwipsPerMm = 1440.0 / 25.4;

// Opens the view the way the program does and drives it with mouse and keys. Each test sets up the
// family or the ini file first, since the view reads them on its first show.
class BioWindowTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        // open() makes the view by its name, which needs the program's windows registered first.
        SubRegisterProgramWindows();
    }
    void TearDown() override
    {
        // The picker is set for the whole class and not for one view, so one left by a test would
        // answer in the next.
        platform::familyctl::ComFamily::SetPicker({});
        common::frmPrCancel::Unload();
        NikkaTest::TearDown();
    }

    // Creates the view through the window registry and shows it, which loads the slots and draws
    // the charts. It has no parent, so the caller owns it.
    std::unique_ptr<frmBio> open(QSize size = QSize(1000, 700))
    {
        auto* view = qobject_cast<frmBio*>(
            common::WindowRegistry::Create(QStringLiteral("frmBio"), nullptr));
        // EXPECT and not ASSERT, because an ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_NE(view, nullptr);
        view->resize(size);
        view->show();
        QCoreApplication::processEvents();
        return std::unique_ptr<frmBio>(view);
    }

    // Scrolls the cell into sight before clicking, since visualRect gives a place in the viewport
    // and a cell outside it could not be hit.
    static void clickCell(FlexGrid* g, int row, int col)
    {
        g->ShowCell(row, col);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                          g->visualRect(g->model()->index(row, col)).center());
        QCoreApplication::processEvents();
    }

    // Replaces the cell's whole text and commits it with Return, passing through the same key,
    // validation and after-edit steps as a person's typing.
    static void typeCell(FlexGrid* g, int row, int col, const QString& text)
    {
        QLineEdit* e = test::openCellEditor(g, row, col);
        // Ends this helper but not the test that called it, which goes on to its own checks.
        ASSERT_NE(e, nullptr);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    QString ini() const { return basIniIO::FncIniPath(1); }
};

TEST_F(BioWindowTest, FourChartsFitThePageBesideTheMainWindowsTabColumn)
{
    // The sixth value is the birth date as a number, 19780412 for 12 April 1978. The start flag is
    // not set yet, so the view takes these four from the registry.
    m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 19780412, 2},
                {2, QStringLiteral("花子"), {}, 0, 0, 19800903, 1},
                {3, QStringLiteral("一郎"), {}, 0, 0, 20101224, 2},
                {4, QStringLiteral("桜"), {}, 0, 0, 20140330, 1}};
    // The page of the main window at the standard size: 696 × 454.
    auto view = open(QSize(696, 454));
    ASSERT_EQ(view->ShowCount(), 4);
    // A larger minimum would force the main window to grow when this page is put into it.
    EXPECT_LE(view->minimumSizeHint().width(), 696);
    EXPECT_LE(view->minimumSizeHint().height(), 454);
    auto* area = view->findChild<QWidget*>(QStringLiteral("picBioArea"));
    ASSERT_NE(area, nullptr);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(view->chartBox(k)->isVisible()) << k;
        // The smallest box size could push a chart past the area's edge, where it would be cut off
        // although it counts as visible.
        EXPECT_TRUE(area->rect().contains(view->chartBox(k)->geometry())) << k;
    }
    // The family picker's button stands over the name column's heading, in front of it.
    auto* grid = view->findChild<FlexGrid*>(QStringLiteral("grdName"));
    auto* select = view->findChild<QPushButton*>(QStringLiteral("cmdSelect"));
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->parentWidget(), grid);
    // childAt gives the topmost child at that point, so a button hidden behind the grid's raised
    // heading would fail here.
    EXPECT_EQ(grid->childAt(select->geometry().center()), select);
}

// The four charts of the family's members in December 2026, painted on every day of the month:
// today's label stands clear of the labels of every fifth day ("29" beside "30"), with the other
// day labels shown.
TEST_F(BioWindowTest, TodaysLabelStandsClearOfTheOtherDaysOnEveryChart)
{
    m_family = test::FncFixtureFamily();
    auto view = open(QSize(696, 454));
    ASSERT_EQ(view->ShowCount(), 4);
    for (int k = 0; k < 4; ++k) {
        const BioSlot& slot = view->slot(k);
        ASSERT_GT(slot.birth, 0) << k;
        const QSize size = view->chartBox(k)->size();
        for (int day = 1; day <= 31; ++day) {
            // Paints through the same SubBioPaint as the view, at the size the chart has on
            // screen, and records the texts with their boxes instead of comparing pixels. Four
            // charts over 31 days make 124 drawings.
            const auto painted = platform::uiprobe::recordDrawing(
                size, view.get(), [&](QPainter& p, const QSize& s) {
                    SubBioPaint(p, s, k, slot, 2026, 12, QDate(2026, 12, day));
                });
            // The day labels along the axis.
            QList<platform::uiprobe::PaintedText> texts;
            // Day labels are the texts made of digits alone, which leaves out names and other
            // words on the chart.
            static const QRegularExpression number(QStringLiteral("^\\d+$"));
            for (const auto& t : painted.texts)
                if (number.match(t.text).hasMatch()) texts << t;
            // Too few labels would make the check below pass without having compared anything.
            ASSERT_GE(texts.size(), 7) << day;
            QStringList meeting;
            for (int i = 0; i < texts.size(); ++i)
                for (int j = i + 1; j < texts.size(); ++j)
                    if (texts[i].box.intersects(texts[j].box))
                        meeting << texts[i].text + QStringLiteral("+") + texts[j].text;
            // Joined into one text, so that a failure names the labels that touch, such as
            // "29+30".
            EXPECT_EQ(meeting.join(QStringLiteral(", ")).toStdString(), "")
                << slot.name.toStdString() << ", today the " << day << "th";
        }
    }
}

// A birth date keeps its "/" form; a full-width date committed is read, a key that is no digit
// stays in the cell and is told naming the box, never dropped to make another date.
TEST_F(BioWindowTest, ABirthDateReadsFullWidthDigitsAndRefusesWhatIsNoNumber)
{
    auto view = open();
    auto* grid = view->findChild<FlexGrid*>(QStringLiteral("grdName"));
    ASSERT_NE(grid, nullptr);
    grid->setRow(1);
    grid->setCol(3);
    // Opens the editor on the empty birth date of slot ①, the grid's row 1.
    grid->EditCell();
    QCoreApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(grid->EditWindow());
    ASSERT_NE(editor, nullptr);
    // Put in at one go, as an input method commits it: the full-width digits and strokes must be
    // turned into plain ones in the editor itself, before Return.
    platform::testing::putInto(editor, platform::testing::InputWay::Commit,
                               QStringLiteral("１９７０／２／３"));
    EXPECT_EQ(editor->text(), QStringLiteral("1970/2/3"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // Committing pads the month and the day, and the slot holds the same date as a serial.
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("1970/02/03"));
    EXPECT_EQ(view->slot(0).birth, platform::vb::serialFromDate(QDate(1970, 2, 3)));

    grid->EditCell();
    QCoreApplication::processEvents();
    editor = qobject_cast<QLineEdit*>(grid->EditWindow());
    ASSERT_NE(editor, nullptr);
    shownMessages.clear();
    // The stored date is selected when the editor opens again, so these keys replace it. The "a"
    // must stay where it was typed: dropping it would leave 1970/78, another input than the one
    // meant.
    platform::testing::putInto(editor, platform::testing::InputWay::Keys,
                               QStringLiteral("1970/7a8"));
    EXPECT_EQ(editor->text(), QStringLiteral("1970/7a8"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    // Asks whether the message is among those shown, since it can come while typing and again on
    // Return.
    EXPECT_TRUE(shownMessages.contains(QStringLiteral("生年月日は数値で入力してください。")))
        << shownMessages.join(QStringLiteral("|")).toStdString();
    EXPECT_TRUE(grid->isEditing());
    // The cell and the slot keep the old date while the editor still holds the refused text.
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("1970/02/03"));
    EXPECT_EQ(view->slot(0).birth, platform::vb::serialFromDate(QDate(1970, 2, 3)));
    // Escape gives the edit up, so the test does not end with an editor that refuses to be left.
    QTest::keyClick(editor, Qt::Key_Escape);
    QCoreApplication::processEvents();
}

// The birth date box as the suite tries every number box (a year alone is a date): the slot
// takes the figure read, or the cell stays in editing naming the box and the slot keeps none.
TEST_F(BioWindowTest, TheBirthDateReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    // Describes the box to the shared number cases: where it stands, the name its messages must
    // give, the kind of number, and 1970 as the figure to work with.
    const SuiteNumberBox row{
        "dailylog", "frmBio", "flexEditor", "生年月日", platform::text::NumberKind::Whole,
        "1970",     true};
    auto view = open();
    auto* grid = view->findChild<FlexGrid*>(QStringLiteral("grdName"));
    ASSERT_NE(grid, nullptr);
    grid->setRow(1);
    grid->setCol(3);
    QCoreApplication::processEvents();
    const auto window = test::gridCellNumberWindow(
        view.get(), grid, 1, 3,
        [&]() -> std::optional<double> {
            // The shared cases expect a number, so the year of the slot's birth date stands for
            // it. 1800, the year set before each case, means that nothing was taken.
            const int year = platform::vb::dateFromSerial(view->slot(0).birth).year();
            if (year == 1800) return std::nullopt;
            return year;
        },
        [&] {
            // Each case starts from a birth in 1800: a refusal leaves it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            typeCell(grid, 1, 3, QStringLiteral("1800"));
        });
    platform::testing::expectSuiteNumberCases(row, window, shownMessages);
}

// A birth date the calendar does not have (the suite's card dates written as the cell takes them,
// a 平成 year as its Western year; 31 February, month 0, full-width digits, a year to come), typed,
// committed or pasted, is told naming the box and the cell stays in editing with it: the slot
// keeps the date it had and its chart is not drawn again. A date that can be is taken and drawn.
// An era written out is no date of this cell's numbers and is told so.
TEST_F(BioWindowTest, ABirthDateThatCannotBeIsToldAndNeitherStoredNorDrawn)
{
    struct Case
    {
        QString text;  // as put in
        QString kept;  // what the cell holds of it
        int stored;    // yyyymmdd; 0 refused
    };
    std::vector<Case> cases;
    for (const platform::testing::SuiteCardDate& c : platform::testing::suiteCardDates()) {
        const int index = common::cards::basFixed::FncGengoIndex(QString::fromUtf8(c.era));
        // The cell takes Western years, so the era's offset is added: 平成35 becomes 2023.
        const int year =
            QString::fromUtf8(c.year).toInt() + common::cards::basFixed::FncEraOffset(index);
        const QString text = QStringLiteral("%1/%2/%3")
                                 .arg(year)
                                 .arg(QString::fromUtf8(c.month), QString::fromUtf8(c.day));
        // These dates are half-width already, so the cell keeps them exactly as they were put in.
        cases.push_back({text, text, c.stored});
    }
    // Taken from the clock, because the view compares with the current year; a fixed year would
    // one day stop being in the future.
    const QString nextYear = QString::number(QDate::currentDate().year() + 1);
    // Covers a day past the month's end, month 0, a year to come and a year before 1800, with
    // full-width forms that must show as half-width. The last case is a valid end of month and has
    // to be stored.
    cases.insert(cases.end(),
                 {{QStringLiteral("1970/2/31"), QStringLiteral("1970/2/31"), 0},
                  {QStringLiteral("1970/0/5"), QStringLiteral("1970/0/5"), 0},
                  {QStringLiteral("１９７０／２／３１"), QStringLiteral("1970/2/31"), 0},
                  {QStringLiteral("１９７０／０／５"), QStringLiteral("1970/0/5"), 0},
                  {nextYear + QStringLiteral("/1/1"), nextYear + QStringLiteral("/1/1"), 0},
                  {QStringLiteral("1799/12/31"), QStringLiteral("1799/12/31"), 0},
                  {QStringLiteral("１９７０／４／３０"), QStringLiteral("1970/4/30"), 19700430}});

    auto view = open();
    auto* grid = view->findChild<FlexGrid*>(QStringLiteral("grdName"));
    ASSERT_NE(grid, nullptr);
    const int32_t had = platform::vb::serialFromDate(QDate(1970, 2, 3));
    using platform::testing::InputWay;
    // Every case is run by single keys, by commit and by paste, since the view handles text
    // arriving at once differently from typing.
    for (const InputWay way : {InputWay::Keys, InputWay::Commit, InputWay::Paste}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(platform::testing::inputWayName(way)) + " " +
                         c.text.toStdString());
            // An editor closed by the case before is gone before the next one opens; the date
            // the case stored, shown in full and selected, is typed over.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Each case starts from the same good date, so a refusal can be told from a change.
            typeCell(grid, 1, 3, QStringLiteral("1970/2/3"));
            ASSERT_EQ(view->slot(0).birth, had);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Keeps the picture as it was: drawBox gives the box a new image and does not paint
            // into this one.
            const QImage drawn = view->chartBox(0)->image;
            QLineEdit* editor = test::openCellEditor(grid, 1, 3);
            ASSERT_NE(editor, nullptr);
            shownMessages.clear();
            platform::testing::putInto(editor, way, c.text);
            EXPECT_EQ(editor->text(), c.kept);
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents();
            if (c.stored == 0) {
                // Compared as a whole list: exactly one message, and the one about an impossible
                // date, not the one about numbers.
                EXPECT_EQ(shownMessages,
                          QStringList{common::cards::msg::badDate(QStringLiteral("生年月日"))});
                EXPECT_TRUE(grid->isEditing());
                EXPECT_EQ(editor->text(), c.kept);
                EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("1970/02/03"));
                EXPECT_EQ(view->slot(0).birth, had);
                // An equal picture shows that the refused date did not reach the chart.
                EXPECT_EQ(view->chartBox(0)->image, drawn);
                // Without leaving the edit, the next case could not open the cell anew.
                QTest::keyClick(editor, Qt::Key_Escape);
                QCoreApplication::processEvents();
                continue;
            }
            const QDate date = platform::vb::fromYmd(c.stored);
            EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join(u'|').toStdString();
            EXPECT_FALSE(grid->isEditing());
            EXPECT_EQ(grid->TextMatrix(1, 3), date.toString(QStringLiteral("yyyy/MM/dd")));
            EXPECT_EQ(view->slot(0).birth, platform::vb::serialFromDate(date));
            // The accepted date differs from the 1970/2/3 set before, so the curves must have
            // changed.
            EXPECT_NE(view->chartBox(0)->image, drawn);
        }
    }

    // 平成35 written out, committed or pasted: no date of numbers, told naming the box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    typeCell(grid, 1, 3, QStringLiteral("1970/2/3"));
    // An era name reaches the cell as a whole text, so the way by single keys is left out here.
    for (const InputWay way : {InputWay::Commit, InputWay::Paste}) {
        SCOPED_TRACE(platform::testing::inputWayName(way));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QLineEdit* editor = test::openCellEditor(grid, 1, 3);
        ASSERT_NE(editor, nullptr);
        shownMessages.clear();
        platform::testing::putInto(editor, way, QStringLiteral("平成35/4/1"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(shownMessages.contains(QStringLiteral("生年月日は数値で入力してください。")))
            << shownMessages.join(u'|').toStdString();
        EXPECT_TRUE(grid->isEditing());
        EXPECT_EQ(view->slot(0).birth, had);
        QTest::keyClick(editor, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    // The view must still close after all the refusals, and closing writes the slots.
    EXPECT_TRUE(view->close());
    // The stored text is mark, name and serial, so section 2 is the birth date: 3 February 1970,
    // which is 25569 + 33 = 25602.
    EXPECT_EQ(common::basApi::FncGetIniStr(QStringLiteral("Bio"), QStringLiteral("①"), QString(),
                                           256, ini())
                  .section(u';', 2),
              QString::number(had));
}

TEST_F(BioWindowTest, TheFirstStartTakesTheFamilyAndPickedMembersAreKept)
{
    // The second member has no birth date; she must still get a slot and a chart.
    m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 19700101, 2},
                {2, QStringLiteral("花子"), {}, 0, 0, 0, 1}};
    auto view = open();
    auto* grid = view->findChild<FlexGrid*>(QStringLiteral("grdName"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("太郎"));
    EXPECT_EQ(grid->TextMatrix(1, 3), QStringLiteral("1970/01/01"));
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("★"));
    EXPECT_EQ(view->ShowCount(), 2);
    // Having taken members over, the view sets the flag, and from then on the ini file is read in
    // place of the registry.
    EXPECT_EQ(basIniIO::FncGetBioStart(), 1);
    EXPECT_TRUE(view->chartBox(1)->isVisible());
    // Two shown slots use boxes 0 and 1, and the third stays hidden.
    EXPECT_FALSE(view->chartBox(2)->isVisible());

    // Slot ③ shown, then a member picked into it through "名前".
    clickCell(grid, 3, 1);
    EXPECT_EQ(grid->TextMatrix(3, 1), QStringLiteral("★"));
    EXPECT_TRUE(view->chartBox(2)->isVisible());
    // Stands in for the picker's dialog: it fills in the member and returns true, as if one had
    // been chosen.
    platform::familyctl::ComFamily::SetPicker(
        [](QWidget*, const QString&, platform::familyctl::PickedMember& m) {
            m = {3, QStringLiteral("次郎"), 19700105};
            return true;
        });
    // The member goes into the grid's current row, so row 3 decides which slot is filled.
    grid->setRow(3);
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("cmdSelect")), Qt::LeftButton);
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("次郎"));
    // A picked date is shown without padding, unlike a typed one, which comes back as in
    // "1970/02/28" below.
    EXPECT_EQ(grid->TextMatrix(3, 3), QStringLiteral("1970/1/5"));
    typeCell(grid, 2, 3, QStringLiteral("1970/2/28"));
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("1970/02/28"));
    // A semicolon is also what separates the stored fields, so this name checks that reading back
    // splits the line rightly.
    typeCell(grid, 2, 2, QStringLiteral("Hana;A"));
    // Only one chart left would not be hidden: hide ③ and ②, then try ①.
    clickCell(grid, 3, 1);
    EXPECT_TRUE(view->close());
    // Deleted before the file is read, so that whatever the destructor might write would be seen
    // as well.
    view.reset();

    // The hidden slot has an empty mark in front but keeps its name and date.
    EXPECT_EQ(common::basApi::FncGetIniStr(QStringLiteral("Bio"), QStringLiteral("③"), QString(),
                                           256, ini()),
              QStringLiteral(";次郎;%1").arg(platform::vb::serialFromDate(QDate(1970, 1, 5))));
    // With the registry empty, whatever the second view shows can have come from the ini file
    // alone.
    m_family.clear();
    auto again = open();
    grid = again->findChild<FlexGrid*>(QStringLiteral("grdName"));
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("Hana;A"));
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("1970/02/28"));
    EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("次郎"));
    EXPECT_EQ(grid->TextMatrix(3, 1), QString());
    EXPECT_EQ(again->ShowCount(), 2);
    // Hides ②, which leaves ① as the one chart. The click on it must then be refused, and its star
    // stays.
    clickCell(grid, 2, 1);
    clickCell(grid, 1, 1);
    EXPECT_EQ(again->ShowCount(), 1);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("★"));
    EXPECT_TRUE(again->close());
}

TEST_F(BioWindowTest, MonthButtonsAndTheMonthLabel)
{
    auto view = open();
    view->SubSetMonth(1900, 1);
    // At 1900 the year button does nothing, but the month button still steps back from January,
    // into December 1899.
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("cmdYear_0")), Qt::LeftButton);
    EXPECT_EQ(view->DispYear(), 1900);
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("cmdMonth_0")), Qt::LeftButton);
    EXPECT_EQ(view->DispYear(), 1899);
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("lblDate_1"))->text(),
              QStringLiteral("12月"));
    view->SubSetMonth(9999, 12);
    // There is no month after December 9999, so neither the month nor the year moves.
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("cmdMonth_1")), Qt::LeftButton);
    EXPECT_EQ(view->DispMonth(), 12);
    view->SubSetMonth(2026, 3);
    // A month of one digit keeps a leading space, so the label holds two places.
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("lblDate_1"))->text(),
              QStringLiteral(" 3月"));
    EXPECT_TRUE(view->close());
}

TEST_F(BioWindowTest, FiveChartsPrintInThreeColumnsWithinThePage)
{
    // The flag has to be set before the view opens; otherwise it would ask the registry and pass
    // over the five slots written here.
    basIniIO::SubSaveBioStart();
    const QString ini = basIniIO::FncIniPath(1);
    // Fills "①" to "⑤" with shown slots P0 to P4, all born on 1 January 1970, serial 25569.
    for (int i = 0; i < 5; ++i)
        common::basApi::SubWriteIni(QStringLiteral("Bio"), QString(QChar(0x2460 + i)),
                                    QStringLiteral("1;P%1;25569").arg(i), ini);
    auto view = open(QSize(1800, 1000));  // wide charts: three columns would pass the edge
    const QString pdf = m_root + QStringLiteral("bio.pdf");
    auto& printer = platform::printer::systemPrinter();
    printer.setOutputPdf(pdf);
    printer.setPaperSize(platform::printer::kPaperA4);
    common::PrnTarget = nullptr;
    // The print dialog is shown without blocking, so the call returns and the dialog can be looked
    // up among the open windows.
    view->SubShowPrint();
    common::cards::frmPrint* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<common::cards::frmPrint*>(w); d && d->isVisible()) dialog = d;
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")), Qt::LeftButton);
    const auto& document = printer.lastDocument();
    ASSERT_EQ(document.pages.size(), 1u);
    // Of all that was printed, the images are the charts; their boxes are turned from twips into
    // millimetres.
    QList<QRectF> boxes;
    for (const auto& item : document.pages[0].items)
        if (item.kind == platform::printer::PageItem::Kind::Image)
            boxes << QRectF(item.box.topLeft() / kTwipsPerMm, item.box.size() / kTwipsPerMm);
    ASSERT_EQ(boxes.size(), 5);
    // Rounded to whole millimetres, the left edges of charts in one column fall together, so the
    // size of the set is the number of columns.
    QSet<int> columns;
    for (const QRectF& b : boxes) {
        columns.insert(qRound(b.left()));
        // A4 lying on its side is 297 mm wide and 210 mm high, and no chart may pass either edge.
        EXPECT_LE(b.right(), 297.0);
        EXPECT_LE(b.bottom(), 210.0);
    }
    EXPECT_EQ(columns.size(), 3);
    // With two charts to a column, the fifth starts the third column and stands level with the
    // first.
    EXPECT_NEAR(boxes[4].top(), boxes[0].top(), 0.1);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    EXPECT_TRUE(view->close());
}

}  // namespace
}  // namespace dailylog::bio
