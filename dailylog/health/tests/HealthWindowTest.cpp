/*
 * Drives the health window through its own widgets, with clicks, keys, the input method and
 * pastes, and compares what the window then shows with what Kenkou.mdb holds. Most tests fill
 * m_family, get a window from open(), and work on one of its five tabs: day, month, year, history
 * and check. The family has to be there first, because the window fills its list of persons as it
 * shows. Messages the program would show are gathered in shownMessages, which is how a refusal is
 * recognised. The long lists of number cases are run by the suite's shared helpers, to which the
 * tests hand callbacks that open a box and take its stored result. Closing the window saves too,
 * so close() returning true or false is itself a result.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/cards/CardsState.h"
#include "common/text/NumberBox.h"
#include "common/ui/WindowRegistry.h"
#include "dailylog/app/clsNikka.h"
#include "dailylog/app/frmNikka.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/health/KenkouMessages.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/health/tests/PagePair.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/GridCellEditor.h"
#include "dailylog/testsupport/HealthLogFixture.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/NumberInput.h"
#include "platform/testing/SuiteNumberBoxes.h"

namespace dailylog::health {
namespace {

using platform::flexgrid::FlexGrid;

// Opens the health page on its own, without the main window around it, and holds the helpers that
// type, choose and read as a user would. Tests needing the main window create it themselves.
class HealthWindowTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        // The base goes first and the windows are registered after it. open() creates frmKenkou by
        // its name, which needs this registration.
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
    }
    void TearDown() override
    {
        // The editor is shared by the whole process, and the one set in a test captures that
        // test's fixture. Left in place, it would be called on a destroyed object by a later test.
        platform::familyctl::ComFamily::SetEditor({});
        NikkaTest::TearDown();
    }

    // The window has no parent, so the returned pointer owns it. Closing and deleting are separate
    // steps: a test that wants the saving on close calls close() itself before the pointer goes.
    std::unique_ptr<frmKenkou> open(QSize size = QSize(900, 700))
    {
        QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmKenkou"), nullptr);
        auto* view = qobject_cast<frmKenkou*>(w);
        EXPECT_NE(view, nullptr);
        view->setRecipeBookCaller([](const std::function<void()>&) { return false; });
        view->resize(size);
        view->show();
        QCoreApplication::processEvents();
        return std::unique_ptr<frmKenkou>(view);
    }

    // A missing control is recorded as a failure and null comes back. EXPECT is used because the
    // ASSERT macros return without a value and so do not compile in a function that returns one.
    template <typename T>
    static T* find(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }

    // Return ends the editing, so the cell afterwards holds what the grid made of the text, which
    // may differ from it: a weight of 600 becomes 500 in one test below. The ASSERT leaves this
    // helper, not the test that called it.
    static void typeCell(FlexGrid* g, int row, int col, const QString& text)
    {
        QLineEdit* e = test::openCellEditor(g, row, col);
        ASSERT_NE(e, nullptr);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    static void type(QWidget* w, const char* name, const QString& text)
    {
        auto* e = find<QLineEdit>(w, name);
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, text);
        // Typed keys alone do not end the editing: Qt sends this signal on Return or when the
        // focus leaves. Without it the handlers that read the finished text would not run.
        QMetaObject::invokeMethod(e, "editingFinished");
    }

    static void choosePerson(frmKenkou* w, int index)
    {
        auto* combo = find<QComboBox>(w, "cboKenkou");
        combo->setCurrentIndex(index);
        // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        emit combo->activated(index);
        QCoreApplication::processEvents();
    }

    // Pairs a box with the SQL that reads its stored figure. The column text goes into the SELECT
    // as it stands, so it may be an expression: with RecDate 20190501, "RecDate / 10000" gives
    // 2019, "RecDate / 100 % 100" gives 5 and "RecDate % 100" gives 1.
    struct CardRow
    {
        platform::testing::SuiteNumberBox box;
        const char* column;  // what the card stores of it
    };
    // Runs the suite's number cases on the boxes of the card on tab `tab`, stored in `table`:
    // each case starts from no stored card and a card dated but for the box tried.
    void cardCases(int tab, const char* table,
                   const std::vector<std::pair<const char*, const char*>>& date,
                   const std::vector<CardRow>& boxes)
    {
        using platform::testing::SuiteNumberBox;
        m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 0, 2}};
        auto w = open();
        find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(tab);
        for (const CardRow& row : boxes) {
            platform::testing::SuiteNumberWindow window;
            window.open = [&]() -> QWidget* {
                // Emptying the table before each case means that a row found afterwards comes from
                // this case, and that no row means the card was refused.
                exec(kenkou(1), QStringLiteral("DELETE FROM %1").arg(QString::fromUtf8(table)));
                // The box being tried is left out here because the case itself fills it. When the
                // year is tried, for example, only the month and the day are typed.
                for (const auto& [box, figure] : date)
                    if (QLatin1String(box) != QLatin1String(row.box.box))
                        type(w.get(), box, QString::fromLatin1(figure));
                return w.get();
            };
            window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
                // This icon is the add-save button. The card is taken only if the program accepts
                // the figure, so an empty table becomes nullopt, the answer for a refusal.
                QTest::mouseClick(find<QAbstractButton>(w.get(), "imgToolIcon_1"), Qt::LeftButton);
                QCoreApplication::processEvents();
                const auto stored = rows(
                    kenkou(1), QStringLiteral("SELECT %1 FROM %2")
                                   .arg(QString::fromLatin1(row.column), QString::fromUtf8(table)));
                if (stored.empty()) return std::nullopt;
                return stored[0][0].toDouble();
            };
            platform::testing::expectSuiteNumberCases(row.box, window, shownMessages);
        }
    }

    // The code is padded to three digits after "Kenk1": person 1 gives Kenk1001/Kenkou.mdb.
    QString kenkou(int code) const
    {
        return dataFolder() + QStringLiteral("Kenk1%1/Kenkou.mdb").arg(code, 3, 10, QChar('0'));
    }
};

TEST_F(HealthWindowTest, ANewUserRegistersTypesAndFindsEverythingAgain)
{
    // This test sets no family before opening. The window then asks the family editor, and this
    // one answers as a user who enters two people and confirms.
    platform::familyctl::ComFamily::SetEditor([this](QWidget*, const QString&, int16_t) {
        m_family = test::twoHealthMembers();
        return true;
    });
    auto w = open();
    QCoreApplication::processEvents();
    auto* combo = find<QComboBox>(w.get(), "cboKenkou");
    // Two people and, as the last line, the entry for registering.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("太郎"));
    EXPECT_EQ(combo->itemText(2), msg::kRegister);

    // A month value, then a page on and back.
    auto* tabs = find<QTabBar>(w.get(), "tabKenkou");
    tabs->setCurrentIndex(1);
    auto* month = find<FlexGrid>(w.get(), "grdMonth");
    typeCell(month, 5, 1, QStringLiteral("58.5"));
    EXPECT_EQ(month->TextMatrix(5, 1), QStringLiteral("58.5"));
    QTest::mouseClick(find<QPushButton>(w.get(), "btnYear_1"), Qt::LeftButton);
    // The next year's cell must be blank: the figure belongs to the year that was left, and coming
    // back has to show it again.
    EXPECT_EQ(month->TextMatrix(5, 1), QString());
    QTest::mouseClick(find<QPushButton>(w.get(), "btnYear_0"), Qt::LeftButton);
    EXPECT_EQ(month->TextMatrix(5, 1), QStringLiteral("58.5"));

    // A history entry.
    tabs->setCurrentIndex(3);
    type(w.get(), "txtKNen", "2010");
    type(w.get(), "txtKTuki", "3");
    type(w.get(), "txtKHi", "14");
    // No age was typed. The card works it out from the date, and the reopened window must show the
    // same 9 in the list.
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtKAge")->text(), QStringLiteral("9"));
    find<QPlainTextEdit>(w.get(), "txtKMemo")->setPlainText(QStringLiteral("風邪をひいた"));
    QTest::mouseClick(find<QAbstractButton>(w.get(), "imgToolIcon_1"), Qt::LeftButton);
    auto* list = find<FlexGrid>(w.get(), "grdKiroku");
    // Row 0 holds the headings, so the first entry is in row 1. 2010 is Heisei 22 (2010 - 1988),
    // and a one-digit month is padded with a space to keep the lines even.
    EXPECT_EQ(list->TextMatrix(1, 0), QStringLiteral("2010(平22)年 3月14日"));
    EXPECT_EQ(list->TextMatrix(1, 2), QStringLiteral("風邪をひいた"));

    // A check without a date is refused, then stored.
    tabs->setCurrentIndex(4);
    type(w.get(), "txtSBs", "98.5");
    QTest::mouseClick(find<QAbstractButton>(w.get(), "imgToolIcon_1"), Qt::LeftButton);
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_EQ(shownMessages.last(), msg::kEnterCheckDate);
    // The refused card keeps its figure: 98.5 is not typed again, yet it is what gets saved once
    // the date is whole.
    type(w.get(), "txtSNen", "2019");
    type(w.get(), "txtSTuki", "5");
    type(w.get(), "txtSHi", "1");
    QTest::mouseClick(find<QAbstractButton>(w.get(), "imgToolIcon_1"), Qt::LeftButton);
    // Blood sugar is stored as a whole number, and the card shows 98 when the check is read back.
    // Cutting off and rounding halves to the even number both give 98, so this figure does not
    // tell which is used.
    EXPECT_EQ(scalar(kenkou(1), "SELECT BS FROM 健康診断").toInt(), 98);
    // Saving left an empty card, and paging back from an empty card starts at the latest check,
    // here the one just stored.
    ASSERT_TRUE(turnCheckPage(w.get(), false));
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSBs")->text(), QStringLiteral("98"));
    EXPECT_TRUE(find<QAbstractButton>(w.get(), "imgToolIcon_2")->isVisibleTo(w.get()));

    // Another person, then close and reopen.
    choosePerson(w.get(), 1);
    // The check belongs to the first person, so the card must be empty after the change.
    EXPECT_EQ(find<QLineEdit>(w.get(), "txtSBs")->text(), QString());
    EXPECT_TRUE(w->close());
    w.reset();
    auto again = open();
    // The person chosen last is remembered over closing. The test then goes back to the first one,
    // whose figures are stored in another folder.
    EXPECT_EQ(find<QComboBox>(again.get(), "cboKenkou")->currentText(), QStringLiteral("花子"));
    choosePerson(again.get(), 0);
    find<QTabBar>(again.get(), "tabKenkou")->setCurrentIndex(1);
    EXPECT_EQ(find<FlexGrid>(again.get(), "grdMonth")->TextMatrix(5, 1), QStringLiteral("58.5"));
    find<QTabBar>(again.get(), "tabKenkou")->setCurrentIndex(3);
    EXPECT_EQ(find<FlexGrid>(again.get(), "grdKiroku")->TextMatrix(1, 1), QStringLiteral("9"));
    EXPECT_TRUE(again->close());
}

// The health check's number boxes as a person fills them, by key, by the input method and by
// a paste: each keeps the figure it was given, or refuses it at once naming itself; the check
// then stores the figure shown.
TEST_F(HealthWindowTest, TheCheckCardsNumberBoxesReadEveryWayANumberComesIn)
{
    using platform::testing::InputWay;
    m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 0, 2}};
    auto w = open();
    find<QTabBar>(w.get(), "tabKenkou")->setCurrentIndex(4);
    // A case gives the box, its name in messages, the text put in and the figure expected, with
    // nullptr for a refusal. Full-width and Arabic digits are read, and a comma of either width
    // counts as the decimal point, so "170,5" gives 170.5. A space inside, a unit or an exponent
    // is refused, and so is a decimal in a whole-number box such as ＧＯＴ.
    const std::vector<platform::testing::NumberBoxCase> cases = {
        {"txtSSintyo", "身長", "１７０．５", "170.5"},
        {"txtSSintyo", "身長", "170,5", "170.5"},
        {"txtSSintyo", "身長", "１７０、５", "170.5"},
        {"txtSSintyo", "身長", "١٧٠", "170"},
        {"txtSSintyo", "身長", "１７０　５", nullptr},
        {"txtSSintyo", "身長", "1e2", nullptr},
        {"txtSTaijyu", "体重", "６０．２", "60.2"},
        {"txtSTaijyu", "体重", "６０kg", nullptr},
        {"txtSGot", "ＧＯＴ", "２５", "25"},
        {"txtSGot", "ＧＯＴ", "2.5", nullptr},
        {"txtSKetuatuH", "最高血圧", "１２０", "120"},
        {"txtSKetuatuH", "最高血圧", "1 20", nullptr},
    };
    platform::testing::expectNumberBoxes(
        w.get(), {InputWay::Keys, InputWay::Commit, InputWay::Paste}, cases, shownMessages);
    // The card needs its date, or the save below would be refused for that and not tell anything
    // about the figures.
    type(w.get(), "txtSNen", "2019");
    type(w.get(), "txtSTuki", "5");
    type(w.get(), "txtSHi", "1");
    platform::testing::putInto(find<QLineEdit>(w.get(), "txtSSintyo"), InputWay::Commit,
                               QStringLiteral("１７０．５"));
    platform::testing::putInto(find<QLineEdit>(w.get(), "txtSTaijyu"), InputWay::Paste,
                               QStringLiteral("60,2"));
    platform::testing::putInto(find<QLineEdit>(w.get(), "txtSGot"), InputWay::Commit,
                               QStringLiteral("２５"));
    // The refusals above left their messages. Clearing them makes an empty list mean that this
    // save raised none.
    shownMessages.clear();
    QTest::mouseClick(find<QAbstractButton>(w.get(), "imgToolIcon_1"), Qt::LeftButton);
    EXPECT_TRUE(shownMessages.isEmpty()) << shownMessages.join("|").toStdString();
    EXPECT_FLOAT_EQ(scalar(kenkou(1), "SELECT Sintyo FROM 健康診断").toFloat(), 170.5f);
    EXPECT_FLOAT_EQ(scalar(kenkou(1), "SELECT Taijyu FROM 健康診断").toFloat(), 60.2f);
    EXPECT_EQ(scalar(kenkou(1), "SELECT GOT FROM 健康診断").toInt(), 25);
}

// The history and check cards' boxes as the suite tries every number box: 追加保存 stores the
// card with the figure read, or the box stays as put naming itself and no card is stored.
TEST_F(HealthWindowTest, TheCheckCardsBoxesReadTheSuitesNumberCases)
{
    using K = platform::text::NumberKind;
    // A row names the box, its name in messages, the kind of number and a sample figure, then
    // where it is stored. The four eyesight boxes share one name, so the column tells them apart.
    // Uric acid goes to NF and neutral fat to UA. Blood sugar is read as a decimal but stored
    // whole, so its sample is a whole figure.
    const std::vector<CardRow> boxes = {
        {{"dailylog", "frmKenkou", "txtSNen", "年", K::Whole, "2019"}, "RecDate / 10000"},
        {{"dailylog", "frmKenkou", "txtSTuki", "月", K::Whole, "5"}, "RecDate / 100 % 100"},
        {{"dailylog", "frmKenkou", "txtSHi", "日", K::Whole, "1"}, "RecDate % 100"},
        {{"dailylog", "frmKenkou", "txtSAge", "年齢", K::Whole, "45"}, "Age"},
        {{"dailylog", "frmKenkou", "txtSSintyo", "身長", K::Decimal, "170.5"}, "Sintyo"},
        {{"dailylog", "frmKenkou", "txtSTaijyu", "体重", K::Decimal, "61.5"}, "Taijyu"},
        {{"dailylog", "frmKenkou", "txtSEye_0", "視力", K::Decimal, "1.2"}, "EyeRight"},
        {{"dailylog", "frmKenkou", "txtSEye_1", "視力", K::Decimal, "0.8"}, "EyeLeft"},
        {{"dailylog", "frmKenkou", "txtSEye_2", "視力", K::Decimal, "1.5"}, "EyeRightC"},
        {{"dailylog", "frmKenkou", "txtSEye_3", "視力", K::Decimal, "1.2"}, "EyeLeftC"},
        {{"dailylog", "frmKenkou", "txtSGot", "ＧＯＴ", K::Whole, "25"}, "GOT"},
        {{"dailylog", "frmKenkou", "txtSGpt", "ＧＰＴ", K::Whole, "30"}, "GPT"},
        {{"dailylog", "frmKenkou", "txtSRbc", "赤血球", K::Whole, "450"}, "RBC"},
        {{"dailylog", "frmKenkou", "txtSWbc", "白血球", K::Whole, "6000"}, "WBC"},
        {{"dailylog", "frmKenkou", "txtSAllcl", "総ｺﾚｽﾃﾛｰﾙ", K::Whole, "200"}, "AllCL"},
        {{"dailylog", "frmKenkou", "txtSHdlcl", "HDLｺﾚｽﾃﾛｰﾙ", K::Whole, "60"}, "HDLCL"},
        {{"dailylog", "frmKenkou", "txtSBp", "血色素量", K::Decimal, "14.5"}, "BP"},
        {{"dailylog", "frmKenkou", "txtSBs", "血糖", K::Decimal, "98"}, "BS"},
        {{"dailylog", "frmKenkou", "txtSNf", "尿酸", K::Decimal, "6"}, "NF"},
        {{"dailylog", "frmKenkou", "txtSUa", "中性脂肪", K::Decimal, "120"}, "UA"},
        {{"dailylog", "frmKenkou", "txtSKetuatuH", "最高血圧", K::Whole, "120"}, "BPHigh"},
        {{"dailylog", "frmKenkou", "txtSKetuatuL", "最低血圧", K::Whole, "80"}, "BPLow"},
    };
    // The date typed for the other boxes is made of the same figures as the samples of the year,
    // month and day boxes, so RecDate is 20190501 whichever of the three is being tried.
    cardCases(4, "健康診断", {{"txtSNen", "2019"}, {"txtSTuki", "5"}, {"txtSHi", "1"}}, boxes);
}

TEST_F(HealthWindowTest, TheHistoryCardsBoxesReadTheSuitesNumberCases)
{
    using K = platform::text::NumberKind;
    // The history card shares the date expressions with the check card, since both tables keep the
    // date as one number. Its memo is no number box and stays empty here.
    const std::vector<CardRow> boxes = {
        {{"dailylog", "frmKenkou", "txtKNen", "年", K::Whole, "2019"}, "RecDate / 10000"},
        {{"dailylog", "frmKenkou", "txtKTuki", "月", K::Whole, "5"}, "RecDate / 100 % 100"},
        {{"dailylog", "frmKenkou", "txtKHi", "日", K::Whole, "1"}, "RecDate % 100"},
        {{"dailylog", "frmKenkou", "txtKAge", "年齢", K::Whole, "45"}, "Age"},
    };
    cardCases(3, "健康暦", {{"txtKNen", "2019"}, {"txtKTuki", "5"}, {"txtKHi", "1"}}, boxes);
}

TEST_F(HealthWindowTest, AFailedSaveKeepsTheMonthAndWhatWasTyped)
{
    m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 0, 2}};
    auto w = open();
    auto* day = find<FlexGrid>(w.get(), "grdDay");
    const QString month = find<QLabel>(w.get(), "lblDate1_1")->text();
    typeCell(day, 3, 1, QStringLiteral("600"));
    // A figure out of range is drawn to the nearest limit and not refused: a weight of 600 becomes
    // 500, and a temperature of 30 becomes 34.
    EXPECT_EQ(day->TextMatrix(3, 1), QStringLiteral("500"));
    typeCell(day, 3, 2, QStringLiteral("30"));
    EXPECT_EQ(day->TextMatrix(3, 2), QStringLiteral("34"));
    // Without the year table the save that comes with paging must fail, although only day figures
    // were typed.
    ASSERT_TRUE(nikka().DbKenkou->DbExecute(QStringLiteral("DROP TABLE 年単位")));
    QTest::mouseClick(find<QPushButton>(w.get(), "btnMonth1_1"), Qt::LeftButton);
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_EQ(shownMessages.last(), msg::kSaveFailed);
    // The failed save stops the paging: the month and the typed figures stay on the page. No day
    // row may be left behind either, so a save is stored whole or not at all.
    EXPECT_EQ(find<QLabel>(w.get(), "lblDate1_1")->text(), month);
    EXPECT_EQ(day->TextMatrix(3, 1), QStringLiteral("500"));
    EXPECT_EQ(scalar(kenkou(1), "SELECT Count(*) FROM 日単位").toInt(), 0);
    // Closing saves as well, and while the save fails the window refuses to close, so that the
    // typed figures are not lost.
    EXPECT_FALSE(w->close());
    ASSERT_TRUE(nikka().DbKenkou->DbExecute(
        QStringLiteral("CREATE TABLE 年単位 (RecYear SHORT, Taijyu SINGLE, Sintyo SINGLE, "
                       "KetuatuH SHORT, KetuatuL SHORT, SibouRate SHORT, Myaku SHORT, TaijyuFlg "
                       "BYTE, SintyoFlg BYTE, SibouRateFlg BYTE, KetuatuHFlg BYTE, KetuatuLFlg "
                       "BYTE, MyakuFlg BYTE)")));
    // With the table back the same figures are saved without being typed again, which shows that
    // the failed attempts did not mark them as stored.
    EXPECT_TRUE(w->close());
    EXPECT_FLOAT_EQ(scalar(kenkou(1), "SELECT Taijyu FROM 日単位").toFloat(), 500.0f);
}

TEST_F(HealthWindowTest, TheDayGridShowsItsColumnsWholeOnThePage)
{
    m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 0, 2}};
    // The page beside the main window's tab column at the standard size.
    auto w = open(QSize(696, 454));
    // A larger minimum would push the main window wider than its standard size, however well the
    // columns fit.
    EXPECT_LE(w->minimumSizeHint().width(), 696);
    auto* grid = find<FlexGrid>(w.get(), "grdDay");
    int columns = 0;
    for (int c = 0; c < grid->Cols(); ++c) columns += grid->columnWidth(c);
    EXPECT_LE(columns, grid->viewport()->width());
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_LE(find<QWidget>(w.get(), "cmdKcalList")->geometry().right(),
              find<QWidget>(w.get(), "cmdKcalList")->parentWidget()->width());
}

TEST_F(HealthWindowTest, PagingStopsAtTheLastYear)
{
    m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 0, 2}};
    auto w = open();
    // The book is set straight to December 9999, as paging there would take thousands of clicks.
    // The next month would fall in the year 10000, so the button must answer with the message for
    // the last year.
    w->book().dayShown = false;
    w->book().dayYear = 9999;
    w->book().dayMonth = 12;
    QTest::mouseClick(find<QPushButton>(w.get(), "btnMonth1_1"), Qt::LeftButton);
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_EQ(shownMessages.last(), msg::kTo9999);
}

TEST_F(HealthWindowTest, TheMainWindowsHealthTabShowsTheHealthView)
{
    m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 0, 2}};
    // The navigator off, so that nothing asks the recipe book.
    ASSERT_TRUE(QFile::copy(m_root + "Def/Orbdef/SetKenko.mdb", dataFolder() + "SetKenko.mdb"));
    exec(dataFolder() + "SetKenko.mdb",
         "INSERT INTO 健康設定 VALUES(1,1,1,1,'',0,0,0,0,0,0,1,0,0,0)");
    clsNikka cls;
    cls.MainShow(QStringLiteral("4"));
    frmNikka* main = cls.mainWindow();
    ASSERT_NE(main, nullptr);
    ASSERT_NE(main->CurTabForm(), nullptr);
    EXPECT_EQ(main->CurTabForm()->objectName(), QStringLiteral("frmKenkou"));
    auto* view = qobject_cast<frmKenkou*>(main->CurTabForm());
    ASSERT_NE(view, nullptr);
    // The page fills once the window has its size, as it shows.
    auto* person = find<QComboBox>(view, "cboKenkou");
    // Waits up to 100 x 20 ms, two seconds, and goes on as soon as a person is shown.
    for (int i = 0; i < 100 && person->currentText().isEmpty(); ++i) QTest::qWait(20);
    EXPECT_EQ(person->currentText(), QStringLiteral("太郎"));
    // 208 goes with the day page, on which the health tab starts; the check page has 212.
    EXPECT_EQ(common::cards::cardState().CardType, 208);
    EXPECT_TRUE(cls.FncEndCheck(0));
}

// A cell the user clicks or moves to takes typing at once, as a paper table would; the
// selection column of the day grid never opens an editor.
TEST_F(HealthWindowTest, AClickedMeasureCellTakesTypingAtOnce)
{
    m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 0, 2}};
    auto w = open();
    // Qt gives the keyboard focus only within the active window, and opening an editor by a click
    // depends on it.
    QApplication::setActiveWindow(w.get());
    const auto shownEditor = [](FlexGrid* g) -> QLineEdit* {
        // A closed editor can remain a child of the grid until it is deleted, so finding one by
        // name is not enough: it has to be visible.
        for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
            if (x->isVisible()) return x;
        return nullptr;
    };
    const auto click = [](FlexGrid* g, int row, int col) {
        g->setFocus();
        const QRect cell = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
    };

    auto* day = find<FlexGrid>(w.get(), "grdDay");
    click(day, 2, 8);
    EXPECT_EQ(shownEditor(day), nullptr) << "the selection column";
    // The click did arrive: it set the mark, so the missing editor is not due to a click that went
    // astray.
    EXPECT_EQ(day->TextMatrix(2, 8), QStringLiteral("●"));
    click(day, 2, 1);
    QLineEdit* editor = shownEditor(day);
    ASSERT_NE(editor, nullptr) << "the weight of day 2";
    QTest::keyClicks(editor, QStringLiteral("61.5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(day->TextMatrix(2, 1), QStringLiteral("61.5"));
    // Moving on with the keyboard opens the next cell too.
    day->setFocus();
    QTest::keyClick(day, Qt::Key_Right);
    QCoreApplication::processEvents();
    EXPECT_EQ(day->Col(), 2);
    EXPECT_NE(shownEditor(day), nullptr) << "the temperature of day 2";

    auto* tabs = find<QTabBar>(w.get(), "tabKenkou");
    // The month and year grids are tried in the same cell, to show that typing at once is not
    // special to the day grid.
    for (const int tab : {1, 2}) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        auto* grid = find<FlexGrid>(w.get(), tab == 1 ? "grdMonth" : "grdYear");
        click(grid, 3, 2);
        editor = shownEditor(grid);
        ASSERT_NE(editor, nullptr) << "tab " << tab;
        QTest::keyClicks(editor, QStringLiteral("165"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("165")) << "tab " << tab;
    }
    EXPECT_TRUE(w->close());
}

// The day's measures as the suite tries every number box: the cell takes the figure read, or it
// stays open naming its column and the day keeps nothing; the month's and the year's measures
// take a full-width figure committed as well.
TEST_F(HealthWindowTest, TheMeasureCellsReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 0, 2}};
    auto w = open();
    QApplication::setActiveWindow(w.get());
    const auto shownEditor = [](FlexGrid* g) -> QLineEdit* {
        for (QLineEdit* x : g->findChildren<QLineEdit*>("flexEditor"))
            if (x->isVisible()) return x;
        return nullptr;
    };
    const auto edit = [&](FlexGrid* g, int row, int col) -> QLineEdit* {
        g->setFocus();
        const QRect cell = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        // The editor may open a little after the click, so up to five seconds are allowed. If none
        // comes, null is returned and the caller reports it.
        QTest::qWaitFor([&] { return shownEditor(g) != nullptr; }, 5000);
        return shownEditor(g);
    };
    auto* day = find<FlexGrid>(w.get(), "grdDay");
    platform::testing::forEachSuiteNumberBox("frmKenkou", [&](const SuiteNumberBox& b) {
        // The column is found by its heading in row 0, so the test does not depend on the order of
        // the columns. Column 0 is passed over, and a name without a column ends at Cols() and
        // fails below.
        int col = 1;
        while (col < day->Cols() && day->TextMatrix(0, col) != QString::fromUtf8(b.name)) ++col;
        ASSERT_LT(col, day->Cols()) << b.name;
        float kept = 0;  // what the day holds before the case: a refusal leaves it
        platform::testing::SuiteNumberWindow window;
        window.open = [&]() -> QWidget* {
            kept = w->book().dayTable[4][size_t(col)];
            // Blanks the cell on the page but not the book behind it. A cell that is still blank
            // after a refusal shows that nothing was written, and the book must still hold the
            // figure noted in kept.
            day->setTextMatrix(4, col, QString());
            // Deletes the editor left by the previous case at once. Qt holds such deletions back
            // until control returns to the event loop, which does not happen inside a running
            // test.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return edit(day, 4, col) != nullptr ? w.get() : nullptr;
        };
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::keyClick(shownEditor(day), Qt::Key_Return);
            QCoreApplication::processEvents();
            // An editor still open after Return is the sign of a refusal. Escape then gives the
            // text up, so the next case can start from a closed cell.
            if (day->isEditing() && shownEditor(day) != nullptr) {
                EXPECT_EQ(day->TextMatrix(4, col), QString()) << "nothing stored";
                QTest::keyClick(shownEditor(day), Qt::Key_Escape);
                QCoreApplication::processEvents();
                EXPECT_EQ(w->book().dayTable[4][size_t(col)], kept);
                return std::nullopt;
            }
            const QString figure = day->TextMatrix(4, col);
            if (figure.isEmpty()) return std::nullopt;
            // The grid's row and column are also the indexes into the book's day table, so the
            // page and the book can be compared directly.
            EXPECT_FLOAT_EQ(w->book().dayTable[4][size_t(col)], figure.toFloat());
            return figure.toDouble();
        };
        window.close = [&] {
            // Taking the focus back to the grid ends an editor that a case left open.
            day->setFocus();
            QCoreApplication::processEvents();
        };
        platform::testing::expectSuiteNumberCases(b, window, shownMessages);
    });

    auto* tabs = find<QTabBar>(w.get(), "tabKenkou");
    for (const int tab : {1, 2}) {
        tabs->setCurrentIndex(tab);
        QCoreApplication::processEvents();
        auto* grid = find<FlexGrid>(w.get(), tab == 1 ? "grdMonth" : "grdYear");
        QLineEdit* editor = edit(grid, 3, 2);
        ASSERT_NE(editor, nullptr) << "tab " << tab;
        // The text comes as the input method commits it, in full-width characters, and the cell
        // must show it as plain 165.5.
        platform::testing::putInto(editor, platform::testing::InputWay::Commit,
                                   QStringLiteral("１６５．５"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(grid->TextMatrix(3, 2), QStringLiteral("165.5")) << "tab " << tab;
    }
    shownMessages.clear();
    EXPECT_TRUE(w->close());
}

// Each page takes the keyboard where its typing begins, also when the person is chosen again.
TEST_F(HealthWindowTest, EnteringAPageMovesTheFocusToWhereItsTypingBegins)
{
    m_family = {{1, QStringLiteral("太郎"), {}, 0, 0, 0, 2},
                {2, QStringLiteral("花子"), {}, 0, 0, 0, 1}};
    auto w = open();
    QApplication::setActiveWindow(w.get());
    // The year grid takes typing at once, so its cell editor may hold the focus.
    const auto focusIn = [&w](const char* name) {
        QWidget* target = find<QWidget>(w.get(), name);
        // The window's own focus widget is asked, and a child of the target counts as well, since
        // an open cell editor lies inside the grid.
        QWidget* focus = w->focusWidget();
        return focus && (focus == target || target->isAncestorOf(focus));
    };
    auto* tabs = find<QTabBar>(w.get(), "tabKenkou");
    for (const char* start : {"btnYear_0", "grdYear", "cboKReki", "cboSReki", "btnYear1_0"}) {
        // The window starts on tab 0, so the names stand for tabs 1, 2, 3 and 4, and the last one
        // for tab 0 again: (4 + 1) % 5 = 0. The first page is thus tried by coming back to it.
        tabs->setCurrentIndex((tabs->currentIndex() + 1) % 5);
        QCoreApplication::processEvents();
        EXPECT_TRUE(focusIn(start)) << start;
    }
    tabs->setCurrentIndex(2);
    QCoreApplication::processEvents();
    // The focus is moved to the list of persons first, as when a user picks from it. Otherwise it
    // would still be in the year grid and the check would pass without any move.
    find<QComboBox>(w.get(), "cboKenkou")->setFocus();
    choosePerson(w.get(), 1);
    EXPECT_TRUE(focusIn("grdYear")) << "another person";
    EXPECT_TRUE(w->close());
}

}  // namespace
}  // namespace dailylog::health
