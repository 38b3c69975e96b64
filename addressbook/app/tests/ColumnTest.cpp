/*
 * Tests the record list of the main window: its column layout, ruled lines, selection by key and
 * mouse, its printout, and the row of kana tabs. Layouts are changed through the column dialog, by
 * dragging a title border or directly, and are then read back from the list, from the profile or
 * from a printed PDF. A ColumnState names its column by an index into DefaultListColumns, while
 * its place in the vector is its place on screen; the layout checks rest on that difference. Rows
 * given by SelectedRows count from 1, those of the Qt model from 0.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include "DialogTestSupport.h"
#include "addressbook/app/CAddressbooklistView.h"
#include "addressbook/app/CColumnDlg.h"
#include "addressbook/app/CTagWnd2.h"
#include "addressbook/app/ListPrint.h"
#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"

namespace addressbook {
namespace {

using test::click;
using test::whenModal;

// Works on the fixture's frame. One test replaces that window by a new one, so the helper below
// asks frame for its list at each call and keeps no pointer to it.
class ColumnTest : public ::testing::Test, public test::FrameFixture
{
protected:
    // Walks the layout from left to right and takes the title by c.column, not by the loop
    // position, so that moved columns come out in their shown order.
    QStringList shownTitles()
    {
        QStringList t;
        for (const ColumnState& c : frame->list()->ColumnLayout())
            if (!c.hidden) t << DefaultListColumns()[size_t(c.column)].title;
        return t;
    }
    // Chooses by title, since rows shift as columns are hidden. If no row has the title the
    // current row stays as it was, and a following button click would act on that one.
    static void select(QListWidget* list, const QString& title)
    {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == title) list->setCurrentRow(i);
    }
};

TEST_F(ColumnTest, TheDialogReordersHidesAndShowsColumnsAndTheLayoutIsKept)
{
    EXPECT_EQ(DefaultListColumns().size(), 42u);
    QStringList all;
    for (const ListColumn& c : DefaultListColumns()) all << c.title;
    EXPECT_EQ(shownTitles(), all);
    // The steps run inside the dialog and take effect with btnSet at the end. The handler is given
    // here, ahead of the title click that opens the dialog.
    whenModal(QStringLiteral("CColumnDlg"), [](QWidget* d) {
        auto* shown = d->findChild<QListWidget*>(QStringLiteral("lstShown"));
        auto* hidden = d->findChild<QListWidget*>(QStringLiteral("lstHidden"));
        // The last shown column moves up one place.
        shown->setCurrentRow(shown->count() - 1);
        click(d, "btnUp");
        select(shown, QStringLiteral("読み"));
        click(d, "btnHide");
        select(shown, QStringLiteral("(勤)TEL"));
        click(d, "btnHide");
        // Hiding and showing again does not bring a column back to its old place: it is added at
        // the end of the shown ones, as the expected list has it.
        select(hidden, QStringLiteral("(勤)TEL"));
        click(d, "btnShow");
        click(d, "btnSet");
    });
    // A click on a column title opens the dialog.
    emit frame->list()->horizontalHeader()->sectionClicked(1);
    // Follows the dialog's steps on plain titles. The swap has to come first, because 40 and 41
    // are the last two places only while all 42 titles are in the list.
    QStringList expected = all;
    expected.swapItemsAt(40, 41);
    expected.removeAll(QStringLiteral("読み"));
    expected.removeAll(QStringLiteral("(勤)TEL"));
    expected << QStringLiteral("(勤)TEL");
    EXPECT_EQ(shownTitles(), expected);

    // The layout is in the profile and a new window takes it.
    delete frame;
    // Put in the same member because shownTitles reads frame. The old window is gone, so the
    // layout can only come from what was saved.
    frame = new CAddressbookFrame;
    frame->show();
    EXPECT_EQ(shownTitles(), expected);
}

TEST_F(ColumnTest, HidingEveryColumnIsRefused)
{
    bool stillOpen = false;
    whenModal(QStringLiteral("CColumnDlg"), [&](QWidget* d) {
        auto* shown = d->findChild<QListWidget*>(QStringLiteral("lstShown"));
        // Each hide takes row 0 out of the list, so the next column moves up to row 0 and the loop
        // ends when none is left.
        while (shown->count() > 0) {
            shown->setCurrentRow(0);
            click(d, "btnHide");
        }
        click(d, "btnSet");
        // Read before the cancel, which then ends the dialog and lets EditColumns return false.
        stillOpen = d->isVisible();
        click(d, "btnCancel");
    });
    EXPECT_FALSE(frame->list()->EditColumns());
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(boxes, QStringList{"設定が不正です"});
    // The columns hidden in the dialog were never applied to the list.
    EXPECT_EQ(shownTitles().size(), 42);
}

TEST_F(ColumnTest, TheListIsRuledDownToTheBottomBelowItsRecords)
{
    CAddressbooklistView* list = frame->list();
    // The rule of a row is on its last pixel line. With a step of 20 the lines are at 19, 39, 59
    // and 79, which is the n * step - 1 used below; n * step + step / 2 is the middle of a row,
    // clear of them.
    const int step = list->verticalHeader()->defaultSectionSize();
    // The last pixel of the first column, where its vertical rule runs. The middle of the column
    // is used to look at horizontal rules and bare paper.
    const int firstRight = list->columnWidth(0) - 1;
    const int inside = firstRight / 2;
    // Grabs the viewport anew at each call, so the colours after a record is added are the current
    // ones.
    auto at = [list](int x, int y) { return list->viewport()->grab().toImage().pixelColor(x, y); };
    // The lowest point looked at is 4 * step - 1; a smaller viewport would put it outside the
    // image.
    ASSERT_GT(list->viewport()->height(), 4 * step);

    // An empty book: the rules start at the top.
    const QColor paper = at(inside, step / 2);
    const QColor rule = at(inside, 2 * step - 1);
    EXPECT_NE(rule, paper);
    EXPECT_EQ(at(inside, 4 * step - 1), rule);
    EXPECT_EQ(at(firstRight, 3 * step + step / 2), rule);
    EXPECT_EQ(at(inside, 3 * step + step / 2), paper);

    // With a record the rules below it are those of the record's own row.
    add(QStringLiteral("ｱｵｷ"), QStringLiteral("青木"));
    // Taken from the record's own row and compared with the empty rows below, so the two ways of
    // drawing have to agree in colour and in position.
    const QColor rowRule = at(inside, step - 1);
    EXPECT_EQ(at(inside, 3 * step - 1), rowRule);
    EXPECT_EQ(at(firstRight, 2 * step + step / 2), rowRule);
}

TEST_F(ColumnTest, AColumnWidenedOnTheTitleRowIsKeptWhenTheBookCloses)
{
    // The saved layout text, or an empty one if the profile has none yet.
    auto saved = [] {
        return platform::ini::getString(ProfilePath(), QStringLiteral("TTLCNF"),
                                        QStringLiteral("TW_5"), {}, 4096);
    };
    QHeaderView* titles = frame->list()->horizontalHeader();
    const int before = titles->sectionSize(1);
    // The user drags the right border of 氏名 forty pixels to the right.
    QWidget* row = titles->viewport();
    const int y = row->height() / 2;
    // The last pixel of the section, in the coordinates of the title row's viewport, is inside the
    // zone where a press takes hold of the border and not of the title.
    const QPoint border(titles->sectionViewportPosition(1) + before - 1, y);
    auto mouse = [row](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
        QMouseEvent e(type, at, row->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(row, &e);
    };
    mouse(QEvent::MouseMove, border, Qt::NoButton);
    mouse(QEvent::MouseButtonPress, border, Qt::LeftButton);
    // Both positions are measured from the border where the press was made, so the width grows by
    // 40 and not by 20 + 40.
    mouse(QEvent::MouseMove, border + QPoint(20, 0), Qt::LeftButton);
    mouse(QEvent::MouseMove, border + QPoint(40, 0), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, border + QPoint(40, 0), Qt::NoButton);
    ASSERT_EQ(titles->sectionSize(1), before + 40);
    // Dragging alone writes nothing; the layout reaches the profile when the window is closed.
    EXPECT_TRUE(saved().isEmpty());
    EXPECT_TRUE(boxes.isEmpty()) << "a drag on a border is no click on the title";

    ASSERT_TRUE(frame->close());
    // The saved text is applied to a layout that already lists the columns, so a full one is built
    // first, with 80 as a width to be replaced.
    std::vector<ColumnState> layout(DefaultListColumns().size());
    for (size_t i = 0; i < layout.size(); ++i) layout[i] = {int(i), 80, false};
    ASSERT_TRUE(ApplyColumnLayoutText(saved(), layout)) << saved().toStdString();
    // Looks for the column by its number and not by its place, since the text may also set the
    // order.
    for (const ColumnState& c : layout)
        if (c.column == 1) EXPECT_EQ(c.width, before + 40);
}

TEST_F(ColumnTest, ABookClosedWithItsColumnsAsTheyWereWritesNoLayout)
{
    frame->list()->horizontalHeader()->resizeSection(2, 200);
    // Closing does not write a layout by itself, unlike the close after the forty-pixel drag in
    // the test above.
    ASSERT_TRUE(frame->close());
    EXPECT_TRUE(platform::ini::getString(ProfilePath(), QStringLiteral("TTLCNF"),
                                         QStringLiteral("TW_5"), {}, 4096)
                    .isEmpty());
}

TEST_F(ColumnTest, TheArrowKeysStartAtTheEndsWhenNothingIsChosen)
{
    for (const char* name : {"青木", "井上", "上田", "江藤"})
        add(QStringLiteral("ｱ"), QString::fromUtf8(name));
    CAddressbooklistView* list = frame->list();
    list->setFocus();
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> rows;
    } cases[] = {
        {Qt::Key_Up, Qt::NoModifier, {4}},
        {Qt::Key_Down, Qt::NoModifier, {1}},
        {Qt::Key_Down, Qt::ShiftModifier, {1}},
        {Qt::Key_Up, Qt::ShiftModifier, {4}},
    };
    for (const Case& c : cases) {
        // clearSelection leaves Qt's current index where it was. After the first case that is row
        // 4, yet Down must give row 1, so the list has to go by the selection and not by the
        // current index.
        list->clearSelection();
        ASSERT_TRUE(list->SelectedRows().empty());
        QTest::keyClick(list, c.key, c.modifiers);
        EXPECT_EQ(list->SelectedRows(), c.rows) << c.key << " " << int(c.modifiers);
    }
    // From a chosen row the keys go on from it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualRect(list->model()->index(1, 1)).center());
    // Model row 1 is the second record, which SelectedRows gives as 2.
    ASSERT_EQ(list->SelectedRows(), std::vector<int>{2});
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(list->SelectedRows(), (std::vector<int>{2, 3}));
}

TEST_F(ColumnTest, HomeAndEndGoToTheEndsAndPageKeysTurnThePageWithoutChoosing)
{
    // Sixty records, so that the list is longer than its page and the scroll bar has somewhere to
    // go.
    for (int i = 0; i < 60; ++i) add(QStringLiteral("ｱ"), QStringLiteral("名%1").arg(i));
    CAddressbooklistView* list = frame->list();
    list->setFocus();
    // Takes a row counted from 1. The scroll comes first because visualRect is relative to the
    // viewport, and a click on a row outside it would not reach the row. The ASSERT leaves this
    // lambda only, not the test.
    const auto choose = [&](int row) {
        list->scrollTo(list->model()->index(row - 1, 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualRect(list->model()->index(row - 1, 1)).center());
        ASSERT_EQ(list->SelectedRows(), std::vector<int>{row});
    };
    // Both ends are included: span(1, 3) is 1, 2, 3.
    const auto span = [](int from, int to) {
        std::vector<int> rows;
        for (int r = from; r <= to; ++r) rows.push_back(r);
        return rows;
    };
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<int> rows;
    } cases[] = {
        {Qt::Key_Home, Qt::NoModifier, {1}},
        {Qt::Key_End, Qt::NoModifier, {60}},
        {Qt::Key_Home, Qt::ShiftModifier, span(1, 3)},
        {Qt::Key_End, Qt::ShiftModifier, span(3, 60)},
    };
    for (const Case& c : cases) {
        // Chosen anew for each case, since with Shift the result runs from this row: to the top it
        // is 1 to 3, to the end 3 to 60.
        choose(3);
        QTest::keyClick(list, c.key, c.modifiers);
        EXPECT_EQ(list->SelectedRows(), c.rows) << c.key << " " << int(c.modifiers);
    }
    // Page Down shows the next page and leaves the choice; Page Up comes back.
    QTest::keyClick(list, Qt::Key_Home);
    ASSERT_EQ(list->verticalScrollBar()->value(), 0);
    // Kept to compare after the keys below, which move between rows and must not move between
    // columns.
    const int column = list->currentIndex().column();
    QTest::keyClick(list, Qt::Key_PageDown);
    // The page has turned but the choice is still row 1, now scrolled away.
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{1});
    EXPECT_GT(list->verticalScrollBar()->value(), 0);
    QTest::keyClick(list, Qt::Key_PageUp);
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{1});
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
    // Home and End keep to the column at hand.
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->currentIndex().column(), column);
}

TEST_F(ColumnTest, AShiftClickAfterACtrlClickChoosesTheClickedRecordAlone)
{
    for (const char* name : {"青木", "井上", "上田", "江藤", "大野"})
        add(QStringLiteral("ｱ"), QString::fromUtf8(name));
    CAddressbooklistView* list = frame->list();
    // Stands in front of the shared click helper inside this test, and takes a row counted from 1
    // with its modifiers.
    const auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                          list->visualRect(list->model()->index(row - 1, 1)).center());
    };
    click(2, Qt::NoModifier);
    click(4, Qt::ShiftModifier);
    EXPECT_EQ(list->SelectedRows(), (std::vector<int>{2, 3, 4}));
    // Ctrl turns one record off and leaves no row to extend from.
    click(3, Qt::ControlModifier);
    EXPECT_EQ(list->SelectedRows(), (std::vector<int>{2, 4}));
    click(5, Qt::ShiftModifier);
    // Neither the first click on 2 nor the Shift click on 4 serves as a start any more, so 5 is
    // chosen alone and becomes the new start.
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{5});
    // From there Shift extends again.
    click(3, Qt::ShiftModifier);
    // Extending upwards from 5 works as well, and the rows are still given in ascending order.
    EXPECT_EQ(list->SelectedRows(), (std::vector<int>{3, 4, 5}));
}

TEST_F(ColumnTest, SavedLayoutTextsApplyAsFarAsTheyNameColumns)
{
    // A layout in default order, place i holding column i, with a width of 80 and the hidden state
    // the column has by default.
    auto fresh = [] {
        std::vector<ColumnState> l;
        for (int i = 0; i < int(DefaultListColumns().size()); ++i)
            l.push_back({i, 80, DefaultListColumns()[size_t(i)].hidden});
        return l;
    };
    std::vector<ColumnState> l = fresh();
    // Some columns only: widths and hidden states change, the order stays; 777 is unknown.
    ASSERT_TRUE(ApplyColumnLayoutText(QStringLiteral("1,150,0,777,5,5,0,40,1"), l));
    // The text is read in threes: a key, a width and a hidden flag. The key is not the column's
    // index, as 1,150,0 changes l[1] but 0,40,1 changes l[2]. The group of 777 fits no column and
    // is passed over without stopping the one after it.
    EXPECT_EQ(l[1].width, 150);
    EXPECT_TRUE(l[2].hidden);
    EXPECT_EQ(l[2].width, 40);
    EXPECT_EQ(l[0].column, 0);
    // An empty text is reported as not applied, which lets a caller tell a missing layout from a
    // saved one.
    EXPECT_FALSE(ApplyColumnLayoutText(QString(), l));
    // Every column named: the saved order holds.
    std::vector<ColumnState> reversed = fresh();
    std::reverse(reversed.begin(), reversed.end());
    std::vector<ColumnState> again = fresh();
    // Goes through text and back onto a layout in default order, so column 41 in front can only
    // come from the saved text.
    ASSERT_TRUE(ApplyColumnLayoutText(ColumnLayoutText(reversed), again));
    EXPECT_EQ(again.front().column, 41);
    EXPECT_EQ(again.back().column, 0);
}

TEST_F(ColumnTest, APrintShowsTheShownColumnsOnly)
{
    add(QStringLiteral("あべ"), QStringLiteral("阿部 一郎"));
    std::vector<ColumnState> l = frame->list()->ColumnLayout();
    // Hides all columns but those of the two items named; item 1 is 氏名, as the printed title
    // shows.
    for (ColumnState& c : l)
        c.hidden = DefaultListColumns()[size_t(c.column)].item != 999 &&
                   DefaultListColumns()[size_t(c.column)].item != 1;
    frame->list()->SetColumnLayout(l);
    const QString pdf = platform::testing::artifactFolder() + QStringLiteral("/abk-columns.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // With an empty second argument the record added above is still printed, as the text taken
    // from the PDF shows.
    ASSERT_EQ(PrintRecordList(printer, {}, frame->list()->PrintedColumns()), 1);
    QProcess text;
    // pdftotext is a separate program that must be on the machine; without it waitForFinished
    // gives false and the test stops there. The last "-" sends the text to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("阿部 一郎"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("氏名"))) << printed.toStdString();
    // Neither the title nor the content of the hidden column may appear, so both are looked for.
    EXPECT_FALSE(printed.contains(QStringLiteral("読み"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QStringLiteral("あべ"))) << printed.toStdString();
}

}  // namespace

TEST_F(ColumnTest, TheKanaTabsHangDownWithCutCornersAndShowTheirWholeLabels)
{
    auto* tabs = frame->findChild<QTabBar*>(QStringLiteral("CTagWnd2"));
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->shape(), QTabBar::TriangularSouth);
    // Without this Qt may shorten a label to fit its tab. The loop below then checks that each tab
    // really is at least as wide as its text.
    EXPECT_EQ(tabs->elideMode(), Qt::ElideNone);
    ASSERT_EQ(tabs->count(), 12);
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(tabs->tabText(i)))
            << tabs->tabText(i).toStdString();
    // A click on a tab still chooses it.
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
    EXPECT_EQ(tabs->currentIndex(), 2);
    // The strip is the address book's own: tabs of one width, only the current one open above.
    EXPECT_TRUE(qobject_cast<CTagWnd2*>(tabs));
    // RGB32 has no transparency, so its pixel values can be compared directly with the opaque
    // values of QColor::rgb.
    const QImage img = tabs->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int middle = tabs->tabRect(2).center().x();
    // The same pixel line is looked at in two tabs: on the current one, index 2, it has the button
    // colour, so nothing closes it off, while on its neighbour the black edge runs there.
    EXPECT_EQ(img.pixel(middle, CTagWnd2::kDepth), tabs->palette().color(QPalette::Button).rgb());
    EXPECT_EQ(img.pixel(tabs->tabRect(1).center().x(), CTagWnd2::kDepth), QColor(Qt::black).rgb());
}

}  // namespace addressbook
