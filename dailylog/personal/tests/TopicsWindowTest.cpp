/*
 * Tests the notices window frmAddTopics: its period, sorting, layout, hold on other windows, and
 * printing. birthdays() fills the address book and closes it, then open() writes the period's
 * index to the settings, creates the window with a OneBook and shows it. From there the window
 * reads the book through OneBook, and the tests work its controls and compare the grid, the
 * labels, a grab of the screen or the printed PDF. The period's index counts from 0, so 2 means
 * three months.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/cards/frmPrint.h"
#include "common/db/clsDBIO.h"
#include "common/print/PrintState.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basApi.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/personal/frmAddTopics.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/PaperSize.h"
#include "platform/printer/Printer.h"
#include "platform/printer/tests/PdfText.h"
#include "platform/testing/TestSupport.h"

namespace dailylog {
namespace {

using platform::flexgrid::FlexGrid;

// One address book, the one the fixture opened.
class OneBook : public topics::TopicsBooks
{
public:
    // One book number, the same 1 that the fixture sets as AddressNo.
    QList<int32_t> books() override { return {1}; }
    // Opens the book for the window and returns a plain pointer; nikka().DbAddress keeps the
    // ownership, so the pointer must not be used after closeBook or deleted by the caller.
    common::clsDBIO* openBook(int32_t) override
    {
        basMDBIoOrb::SubDBOpen(101);
        return nikka().DbAddress.get();
    }
    void closeBook() override { basMDBIoOrb::FncDBClose(101); }
    // The same file into which open() writes the period, so the window starts with the index the
    // test chose.
    QString iniPath() override { return basIniIO::FncIniPath(1); }
};

class TopicsWindowTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        nikka().AddressNo = 1;
        basMDBIoOrb::SubDBOpen(101);
        ASSERT_TRUE(nikka().DbAddress);
    }
    void TearDown() override
    {
        // The window goes before its database is closed. For a test that opened none, win is null
        // and the delete does nothing.
        delete win;
        basMDBIoOrb::FncDBClose(101);
        NikkaTest::TearDown();
    }
    // Person i is born in 1950 + i on day 1 + i % 28, which stays within 1 to 28 and so exists in
    // any month: i = 1 gives day 2 of 1951, i = 28 gives day 1 of 1978. Names are padded to two
    // digits, such as 人01. The book is closed at the end, for the window to open by itself.
    void birthdays(int count, int month)
    {
        common::clsDBIO& db = *nikka().DbAddress;
        for (int i = 1; i <= count; ++i) {
            ASSERT_TRUE(db.FncInsertBound(
                QStringLiteral("住所録家族メイン"), {},
                {7, i, QStringLiteral("人%1").arg(i, 2, 10, QChar('0')), QStringLiteral("子"), 0}));
            ASSERT_TRUE(db.FncInsertBound(
                QStringLiteral("住所録家族行事"), {},
                {7, i, 1, QStringLiteral("誕生日"), QStringLiteral("1"), 0,
                 (1950 + i) * 10000 + month * 100 + 1 + i % 28, 1950 + i, month, 1 + i % 28}));
        }
        basMDBIoOrb::FncDBClose(101);
    }
    topics::frmAddTopics* open(int year, int month, int kikan)
    {
        // Written before the window is created, so that the index is in the settings by the time
        // the window looks for it.
        common::basApi::SubWriteIni(QStringLiteral("Topic"), QStringLiteral("表示期間"),
                                    QString::number(kikan), basIniIO::FncIniPath(1));
        win = new topics::frmAddTopics(std::make_unique<OneBook>());
        // The date is handed over as a day number counted from 30 December 1899, so 1 January 1900
        // would be 2. It must be set before show.
        win->setProperty("SyokiDate", QDate(1899, 12, 30).daysTo(QDate(year, month, 20)));
        win->show();
        return win;
    }
    topics::frmAddTopics* win = nullptr;
};

TEST_F(TopicsWindowTest, ThreeMonthsFromNovemberReachIntoTheNextYear)
{
    // The two births are 2 January 1951 and 3 January 1952, so in January 2025 the ages are 74 and
    // 73.
    birthdays(2, 1);
    open(2024, 11, 2);
    EXPECT_EQ(win->findChild<QComboBox*>("Cmb_1")->currentText(), QStringLiteral(" 3ヶ月分"));
    EXPECT_EQ(win->findChild<QLabel*>("lblKikan")->text(), QStringLiteral("2024年11月～2025年1月"));
    auto* grid = win->findChild<FlexGrid*>("grid");
    ASSERT_EQ(win->rowCount(), 2);
    // Sorted by item at first, so (73) stands above (74) although its date is the later one. The
    // blank before the heading marks the sort column.
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("誕生日(73)"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("2025. 1. 3"));
    EXPECT_EQ(grid->TextMatrix(0, 0), QStringLiteral(" 項目"));
    // A click on the date heading sorts by date; a second click turns the order round.
    auto clickHeading = [grid](int col) {
        const QRect r = grid->visualRect(grid->model()->index(0, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    };
    clickHeading(1);
    EXPECT_EQ(grid->TextMatrix(0, 0), QStringLiteral("項目"));
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral(" 日にち"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("2025. 1. 2"));
    clickHeading(1);
    // The second click on the same heading also moves the radio button for the direction, so the
    // two ways of turning the order agree.
    EXPECT_TRUE(win->findChild<QRadioButton*>("OptSort_1")->isChecked());
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("2025. 1. 3"));
    EXPECT_EQ(grid->TextMatrix(3, 0), QString());
    // Closing keeps the period for the next opening, in the settings both applications read.
    auto* period = win->findChild<QComboBox*>("Cmb_1");
    // Two steps down from index 2 reach index 4, five months from November to March.
    QTest::keyClick(period, Qt::Key_Down);
    QTest::keyClick(period, Qt::Key_Down);
    EXPECT_EQ(win->findChild<QLabel*>("lblKikan")->text(), QStringLiteral("2024年11月～2025年3月"));
    QTest::mouseClick(win->findChild<QPushButton*>("Cmd"), Qt::LeftButton);
    // The value read if nothing is stored is 1, so a 4 shows that the period was really written.
    EXPECT_EQ(common::basApi::FncGetIniInt(QStringLiteral("Topic"), QStringLiteral("表示期間"), 1,
                                           basIniIO::FncIniPath(1)),
              4);
}

TEST_F(TopicsWindowTest, TheSortColumnsHeadingShowsTheMarkOfItsDirection)
{
    birthdays(2, 11);
    open(2024, 11, 0);
    auto* grid = win->findChild<FlexGrid*>("grid");
    // Takes the picture from a heading cell as an image, since images can be compared by their
    // pixels; a heading without a mark gives a null image.
    auto mark = [grid](int col) {
        return grid->Cell(platform::flexgrid::flexcpPicture, 0, col).value<QPixmap>().toImage();
    };
    const QImage up = topics::frmAddTopics::FncSortMark(0).toImage();
    const QImage down = topics::frmAddTopics::FncSortMark(1).toImage();
    // If both marks looked alike, the comparisons below would not tell the directions apart.
    ASSERT_NE(up, down);
    EXPECT_EQ(mark(0), up);
    EXPECT_TRUE(mark(1).isNull());
    QTest::mouseClick(win->findChild<QRadioButton*>("OptSort_1"), Qt::LeftButton);
    EXPECT_EQ(mark(0), down);
    // Another column takes the mark; the old one loses it with its blank.
    const QRect r = grid->visualRect(grid->model()->index(0, 2));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    EXPECT_TRUE(mark(0).isNull());
    EXPECT_EQ(grid->TextMatrix(0, 0), QStringLiteral("項目"));
    // The new column takes over the direction that was set, not the upward one the window began
    // with.
    EXPECT_EQ(mark(2), down);
    // A new period keeps the column and its mark.
    QTest::mouseClick(win->findChild<QPushButton*>("btn_3"), Qt::LeftButton);
    EXPECT_EQ(mark(2), down);
}

TEST_F(TopicsWindowTest, WhileActiveTheWindowKeepsTheOtherWindowsWaiting)
{
    QWidget other;
    other.setObjectName(QStringLiteral("frmOther"));
    other.show();
    // The other window has to exist and be visible before this one becomes active, as that is when
    // it is disabled.
    open(2024, 11, 0);
    win->activateWindow();
    // Activation comes from the window system with a delay, so the state is checked only after it
    // has arrived.
    ASSERT_TRUE(QTest::qWaitForWindowActive(win));
    EXPECT_FALSE(other.isEnabled());
    EXPECT_TRUE(win->isEnabled());
    // Closing the window releases the others; without that they would stay unusable.
    QTest::mouseClick(win->findChild<QPushButton*>("Cmd"), Qt::LeftButton);
    EXPECT_TRUE(other.isEnabled());
}

TEST_F(TopicsWindowTest, TheWindowKeepsItsSizeAndShowsTheLongestPeriodWhole)
{
    open(2024, 12, 6);
    // Equal minimum and maximum sizes fix the window, and so the attempt to resize it below leaves
    // the size as it was.
    EXPECT_EQ(win->minimumSize(), win->maximumSize());
    EXPECT_GE(win->width(), 9390 / 15);
    EXPECT_GE(win->height(), 4785 / 15);
    const QSize opened = win->size();
    win->resize(opened + QSize(120, 80));
    EXPECT_EQ(win->size(), opened);
    auto* period = win->findChild<QLabel*>("lblKikan");
    // Index 6 is seven months, December to June. The label must also hold two-digit months at both
    // ends, the widest text it can get.
    EXPECT_EQ(period->text(), QStringLiteral("2024年12月～2025年6月"));
    EXPECT_GE(period->width(),
              period->fontMetrics().horizontalAdvance(QStringLiteral("9999年12月～9999年12月")));
    // Every control of the top row lies inside the window.
    for (const char* name : {"btn_0", "btn_3", "Cmb_1", "OptSort_1", "Cmd", "gobutton"}) {
        QWidget* w = win->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(w, nullptr) << name;
        // mapTo is used because some of these controls may sit inside a frame, where their own
        // position is not the window's.
        EXPECT_TRUE(win->rect().contains(QRect(w->mapTo(win, QPoint()), w->size()))) << name;
    }
}

TEST_F(TopicsWindowTest, TheControlsStandAtTheirDesignPlacesInTheDesignSizeWithEveryTextWhole)
{
    open(2024, 12, 6);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(win));
    // The design's 9390 x 4785 twips at 15 a pixel, in its font.
    EXPECT_EQ(win->size(), QSize(626, 319));
    EXPECT_EQ(win->font().family(), QStringLiteral("ＭＳ ゴシック"));
    // Turns the design's twips into pixels, dropping the rest: a height of 370 becomes 24.
    auto px = [](int l, int t, int w, int h) { return QRect(l / 15, t / 15, w / 15, h / 15); };
    // A missing control records a failure and gives an empty rectangle, so the comparisons that
    // follow fail by name instead of crashing.
    auto at = [this](const char* name) {
        QWidget* w = win->findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w ? w->geometry() : QRect();
    };
    // What the design places whole: the buttons, the grid, and the labels' tops and lefts.
    struct Place
    {
        const char* name;
        QRect design;
    };
    const Place exact[] = {
        {"btn_0", px(135, 135, 270, 270)},  {"btn_1", px(1215, 135, 270, 270)},
        {"btn_2", px(1545, 135, 270, 270)}, {"btn_3", px(2355, 135, 270, 270)},
        {"grid", px(135, 540, 9165, 3630)}, {"gobutton", px(6825, 4320, 1185, 370)},
        {"Cmd", px(8130, 4320, 1185, 370)},
    };
    for (const Place& p : exact) EXPECT_EQ(at(p.name), p.design) << p.name;
    const Place labels[] = {
        {"lblKikan", px(2760, 180, 2505, 285)},
        {"lbl_1", px(5250, 150, 915, 195)},
        {"lbl_0", px(765, 4500, 5415, 195)},
    };
    // The width is left open here and the height may be greater, because the text's real size
    // decides them; the two checks on widths follow separately.
    for (const Place& p : labels) {
        EXPECT_EQ(at(p.name).topLeft(), p.design.topLeft()) << p.name;
        EXPECT_GE(at(p.name).height(), p.design.height()) << p.name;
    }
    // The period runs a pixel under its caption in the design; here it ends where that begins.
    EXPECT_EQ(at("lblKikan").right() + 1, at("lbl_1").left());
    EXPECT_EQ(at("lbl_0").width(), 5415 / 15);
    // The year and month labels run under their buttons in the design: here they fill the
    // room between them.
    EXPECT_EQ(at("lblDate_0"), QRect(at("btn_0").right() + 1, 135 / 15,
                                     at("btn_1").left() - at("btn_0").right() - 1, 255 / 15));
    EXPECT_EQ(at("lblDate_1"), QRect(at("btn_2").right() + 1, 135 / 15,
                                     at("btn_3").left() - at("btn_2").right() - 1, 255 / 15));
    // The period list needs more than its designed 960 twips for " 1ヶ月分" beside its arrow:
    // it stands at its place as wide as it needs, and the sort frame, which has room to spare,
    // still ends where the design ends it.
    auto* list = win->findChild<QComboBox*>("Cmb_1");
    EXPECT_EQ(list->pos(), QPoint(6165 / 15, 90 / 15));
    // At least the design's 960 / 15 = 64 pixels, and more if the list's size hint asks for it.
    EXPECT_EQ(list->width(), std::max(960 / 15, list->sizeHint().width()));
    const QRect frame = at("fra");
    // 9300 / 15 = 620, which leaves 6 pixels to the window's edge at 626. Only the frame's left
    // edge gives way to the wider list.
    EXPECT_EQ(frame.right() + 1, (7200 + 2100) / 15);
    EXPECT_GE(frame.left(), list->geometry().right() + 1);
    // pos() counts from the parent widget, so these are offsets within the parent and not places
    // in the window.
    EXPECT_EQ(win->findChild<QWidget*>("OptSort_0")->pos(), QPoint(45 / 15, 180 / 15));
    EXPECT_EQ(win->findChild<QWidget*>("OptSort_1")->pos(), QPoint(1035 / 15, 180 / 15));
    // No control covers another or leaves the window; every text shows whole.
    const QList<QWidget*> controls = win->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* a : controls) {
        // Hidden controls may lie beneath others, so both loops leave them out.
        if (!a->isVisible()) continue;
        EXPECT_TRUE(win->rect().contains(a->geometry())) << a->objectName().toStdString();
        for (QWidget* b : controls)
            if (a != b && b->isVisible())
                EXPECT_FALSE(a->geometry().intersects(b->geometry()))
                    << a->objectName().toStdString() << " " << b->objectName().toStdString();
    }
    for (QLabel* l : win->findChildren<QLabel*>())
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->frameWidth(), l->width())
            << l->text().toStdString();
    for (QAbstractButton* b : win->findChildren<QAbstractButton*>()) {
        // A push button's size hint adds the style's least width: its letters' own then.
        const int need = qobject_cast<QPushButton*>(b)
                             ? b->fontMetrics().horizontalAdvance(b->text()) + 6
                             : b->sizeHint().width();
        EXPECT_LE(need, b->width()) << b->text().toStdString();
    }
    // On the screen the period's letters reach to its last one.
    auto* period = win->findChild<QLabel*>("lblKikan");
    const QImage shot = win->grab().toImage();
    // Runs through the label's columns from left to right and keeps the last one with a pixel
    // darker than 100; -1 means that no letter was drawn at all.
    int lastInk = -1;
    for (int x = period->x(); x <= period->geometry().right(); ++x)
        for (int y = period->y(); y <= period->geometry().bottom(); ++y)
            if (qGray(shot.pixel(x, y)) < 100) lastInk = x;
    // The last dark pixel may fall up to 8 pixels short of the text's computed end, since a
    // character's cell is wider than its strokes.
    EXPECT_GT(lastInk, period->x() + period->fontMetrics().horizontalAdvance(period->text()) - 8);
}

TEST_F(TopicsWindowTest, FortyNineNoticesPrintFortyEightRowsOnTheFirstPage)
{
    // One birthday for each of 49 people in the one month shown, so the list has one row more than
    // the first page holds.
    birthdays(49, 11);
    open(2024, 11, 0);
    ASSERT_EQ(win->rowCount(), 49);
    const QString pdf =
        platform::testing::makeTempFolder(QStringLiteral("topics")) + QStringLiteral("topics.pdf");
    auto& printer = platform::printer::systemPrinter();
    printer.setOutputPdf(pdf);
    printer.setPaperSize(platform::printer::kPaperA4);
    // Clears the print target shared by the program, in case an earlier print left one.
    common::PrnTarget = nullptr;
    QTest::mouseClick(win->findChild<QPushButton*>("gobutton"), Qt::LeftButton);
    auto* dialog = win->findChild<common::cards::frmPrint*>("frmPrint");
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_0")), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPR_2")), Qt::LeftButton);
    common::frmPrCancel::Unload();
    const pdftext::Document doc = pdftext::read(pdf);
    ASSERT_TRUE(doc.ok) << doc.error.toStdString();
    ASSERT_EQ(doc.pages.size(), 2u);
    int first = 0, second = 0;
    // Names begin with 人 and stand once in a row, so counting those words counts the printed rows.
    // Pages are numbered from 0.
    for (const pdftext::Word& w : doc.words)
        if (w.text.startsWith(QStringLiteral("人"))) (w.page == 0 ? first : second)++;
    EXPECT_EQ(first, 48);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(doc.find(QStringLiteral("2024年11月"), 0));
}

TEST_F(TopicsWindowTest, AnEmptyListHasNothingToPrint)
{
    open(2024, 11, 0);
    EXPECT_EQ(win->rowCount(), 0);
    // Called directly and not through the dialog: with no rows the start is refused with false and
    // a message.
    EXPECT_FALSE(win->FncPrStart(0));
    EXPECT_TRUE(shownMessages.contains(QStringLiteral("印刷するデータがありません")));
}

}  // namespace
}  // namespace dailylog
