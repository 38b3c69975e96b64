/*
 * Drives the organizer's list window with clicks, key strokes and menu commands, then checks its
 * widgets, the shared card state, the ini files and the databases. Most tests store their cards or
 * settings first, open the window through the fixture, act on it and read the results back.
 * Prompts of message boxes are gathered in asked and answered from answers, which has to be filled
 * before the click that raises them. A modal dialog holds up the call that opens it, so the steps
 * inside it are queued with a zero timer before that call. Card state and ini files live outside
 * the window, which is why a test can change them directly and let the list read again.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <deque>
#include <memory>
#include <optional>

#include "common/cards/CardForms.h"
#include "common/cards/CardsState.h"
#include "common/cards/basIniIO.h"
#include "common/cards/basList.h"
#include "common/cards/basOrb.h"
#include "common/cards/frmListSet.h"
#include "common/cards/frmSyurui.h"
#include "common/text/NumberBox.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/basModalShow.h"
#include "organizer/app/OrbShell.h"
#include "organizer/app/clsSeiri.h"
#include "organizer/app/frmMain.h"
#include "organizer/data/SeiriState.h"
#include "organizer/data/basMDBBook.h"
#include "organizer/data/basMDBHomePage.h"
#include "organizer/data/basMDBIoOrb.h"
#include "organizer/data/basMDBIrui.h"
#include "organizer/data/basMDBSetSeiri.h"
#include "organizer/list/ListWindows.h"
#include "organizer/list/basListRead.h"
#include "organizer/list/frmCardSet1.h"
#include "organizer/list/frmList.h"
#include "organizer/list/frmListSearch.h"
#include "organizer/program/SeiriProgram.h"
#include "organizer/testsupport/OrbWindowFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ini/Profile.h"
#include "platform/registry/Registry.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"
#include "platform/ui/Twips.h"

namespace organizer {
namespace {

namespace cc = common::cards;
namespace ms = common::basModalShow;
using platform::flexgrid::FlexGrid;

// Deletes each card it is told to, as the card window of the box does.
class DeletingCardWindow : public QObject, public cc::CardWindow
{
public:
    // The key under which the tests take this window off the notifier again.
    QString Keyget() const override { return QStringLiteral("deleter"); }
    // Code 5 asks for a deletion; other codes are answered with true and change nothing. The card
    // is not passed in: it is read from the shared card state, so the list has to put each card's
    // code there before it notifies. False reports that the card could not be deleted.
    bool CardNotify(int16_t shori, QString&) override
    {
        if (shori != 5) return true;
        // Noted before the failure check, so the list of cards also holds the one that is refused.
        deleted.push_back(cc::cardState().RecSeqCd);
        if (failOn == cc::cardState().RecSeqCd) return false;
        return basMDBBook::FncBookDelete(
            QStringLiteral("RecSeqCd=%1").arg(cc::cardState().RecSeqCd));
    }
    // Codes of the cards asked for, in the order of the requests.
    std::vector<int32_t> deleted;
    // The card whose deletion is to fail; -1 lets them all through.
    int32_t failOn = -1;
};

// Adds what the list tests share: opening the window with a start command, storing clothes, and
// reading a grid column as text.
class ListWindow : public orbtest::OrbWindowTest
{
protected:
    // Runs the program's own start and takes the window from the shared form register, so null
    // comes back when no list window is registered there. The commands "1", "2" and "3" ask for
    // the boxes with the indexes 0, 1 and 2, whose kinds are numbered from 301, 401 and 501.
    frmList* open(const QString& command)
    {
        cls->MainShow(command);
        return qobject_cast<frmList*>(cc::cardForms().ListForm.data());
    }

    // Stores one clothes card through the shared record that FncIruiInsert writes. The seasons run
    // spring, summer, autumn, winter, so {1, 0, 0, 1} is a card for spring and winter. A failed
    // ASSERT in here ends only this helper, not the test that called it.
    static void addClothes(const QString& kind, std::array<uint8_t, 4> seasons, const QString& form)
    {
        // The clothes database has to be open before its connection is asked for the next code.
        basMDBIoOrb::SubDBOpen(305);
        IruiRecord& r = seiri().IruiRec;
        // The record is shared between calls; without this reset, fields of the card stored before
        // would slip into this one.
        r = IruiRecord{};
        r.RecSeqCd = basMDBIoOrb::FncNextCode(*basMDBIoOrb::FncGetDBIO(305),
                                              QStringLiteral("衣類メイン"), QString(), QString());
        r.BunruiNm = kind;
        r.SpringFlg = seasons[0];
        r.SummerFlg = seasons[1];
        r.AutumnFlg = seasons[2];
        r.WinterFlg = seasons[3];
        r.Form = form;
        ASSERT_TRUE(basMDBIrui::FncIruiInsert());
    }

    // Reads a column as the user sees it, from row 1 on because row 0 holds the captions. A grid
    // with its title row alone gives an empty list.
    static QStringList column(FlexGrid* g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, col);
        return out;
    }
};

// Opens on an empty database, so everything checked here comes from defaults: the first box and
// kind, thirteen items in their standard order and width, and the ordinary tool bar.
TEST_F(ListWindow, OpensOnTheBoxWithItsKindTabsAndDefaultColumns)
{
    frmList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ActMainTabIdx(), 0);
    EXPECT_EQ(list->ActSubTabIdx(), 0);
    EXPECT_EQ(cc::cardState().CardType, 301);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("dez（書籍　一覧表）"));
    auto* tab0 = list->findChild<QPushButton*>(QStringLiteral("lblSubTabNm0"));
    ASSERT_TRUE(tab0);
    EXPECT_TRUE(tab0->isVisible());
    EXPECT_EQ(tab0->text(), QStringLiteral("書籍"));
    // The counter shows the current row and the number of cards; with no card both are 0.
    EXPECT_EQ(list->findChild<QLabel*>(QStringLiteral("ken"))->text(), QStringLiteral("0/0"));
    auto* grid2 = list->findChild<FlexGrid*>(QStringLiteral("grid2"));
    // Thirteen items and column 0, which carries none of them.
    ASSERT_EQ(grid2->Cols(), 14);
    // A column is as wide as its half characters plus 120 twips. The first item has 16: if a half
    // character took 90 twips, that would be 16 * 90 + 120 = 1560.
    const int expected = int(std::lround(16 * list->HalfCharWidth() + 120));
    EXPECT_EQ(grid2->ColWidth(1), expected);
    // Column 0 takes no more than 15 twips, one pixel, so it is hardly seen.
    EXPECT_LE(grid2->ColWidth(0), 15);
    QStringList captions;
    // Read from grid and not from grid2, whose captions get two blanks in front when the sort mark
    // stands on them.
    for (int c = 1; c < grid2->Cols(); ++c)
        captions << list->findChild<FlexGrid*>(QStringLiteral("grid"))->TextMatrix(0, c);
    EXPECT_EQ(captions.first(), QStringLiteral("書名"));
    EXPECT_EQ(captions.last(), QStringLiteral("ＵＲＬ"));
    // The tool bar of an ordinary kind: icons 0-5 in slots from 480 twips, 850 apart.
    for (int i = 0; i <= 5; ++i) {
        auto* icon = list->findChild<QToolButton*>(QStringLiteral("imgToolIcon%1").arg(i));
        EXPECT_TRUE(icon->isVisible()) << i;
        // Twips become pixels by dividing by 15: icon 0 stands at 480 / 15 = 32, icon 1 at 1330 /
        // 15 = 88, icon 5 at 4730 / 15 = 315, each cut to whole pixels.
        EXPECT_EQ(icon->x(), (480 + 850 * i) / 15) << i;
    }
}

// The golf kind has one icon more, number 9 between 1 and 2, so the icons after it move up one
// slot. The places must therefore be worked out from the slot, not from the icon's number.
TEST_F(ListWindow, TheGolfListPutsTheGraphIconAfterTheSearch)
{
    frmList* list = open(QStringLiteral("1"));
    list->SubMainTabClick(1);
    ASSERT_EQ(cc::cardState().CardType, 401);
    // Slots from 480 twips, 850 apart: 0, 1, 9, 2, 3, 4, 5.
    const int order[] = {0, 1, 9, 2, 3, 4, 5};
    for (int slot = 0; slot < 7; ++slot) {
        auto* icon =
            list->findChild<QToolButton*>(QStringLiteral("imgToolIcon%1").arg(order[slot]));
        ASSERT_TRUE(icon) << order[slot];
        EXPECT_TRUE(icon->isVisible()) << order[slot];
        EXPECT_EQ(icon->x(), (480 + 850 * slot) / 15) << order[slot];
    }
    // The last icon stands in slot 6 here: 480 + 850 * 6 = 5580 twips, or 372 pixels. With the
    // ordinary bar it is at 315.
    EXPECT_EQ(list->findChild<QToolButton*>(QStringLiteral("imgToolIcon5"))->x(), 5580 / 15);
}

// The values are stored before the window opens, because it reads them on its start. 7 and 9 lie
// beyond both the three boxes and the seven kind tabs, 99 lies beyond the thirteen items, and 5 is
// neither ascending (1) nor descending (2). Each one falls back by itself: box 0, kind 0, column
// 0, ascending.
TEST_F(ListWindow, StoredPlacesOutsideTheirRangeGiveTheDefaults)
{
    cc::basIniIO::SubSaveCardTab(QStringLiteral("Dozuzaroz"), 7);
    cc::basIniIO::SubSaveCardTab(QStringLiteral("Mochimono"), 9);
    cc::basIniIO::SubSaveListSort(QStringLiteral("書籍"), 99, 5);
    addBook(QStringLiteral("乙"), 200);
    addBook(QStringLiteral("甲"), 100);
    frmList* list = open(QStringLiteral("0"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ActMainTabIdx(), 0);
    EXPECT_EQ(list->ActSubTabIdx(), 0);
    EXPECT_EQ(cc::cardState().CardType, 301);
    EXPECT_EQ(list->SortCol(), 0);
    EXPECT_EQ(list->SortOrder(), 1);
}

// Covers the two ends of the stored layout: a position pointing to an item that has no entry of
// its own, and a kind in which nothing is left to show.
TEST_F(ListWindow, ColumnsFollowTheStoredLayoutWithItsDefaults)
{
    // The ini file numbered 2 keeps the column layout. 順番N names the item shown at position N, and
    // 項目N describes item N as caption, width in half characters and a shown flag: "著者,12:1" is 著者,
    // 12 wide, shown.
    const QString ini = cc::basOrb::FncIniPath(2);
    // The run of blanks is part of the section name; a key written under any other spelling would
    // not be found by the list.
    const QString section = QStringLiteral("書籍       (持ち物リスト)");
    // Position 3 shows item 5, whose key is missing: the default comes from position 3.
    platform::ini::writeString(ini, section, QStringLiteral("順番3"), QStringLiteral("5"));
    frmList* list = open(QStringLiteral("1"));
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    EXPECT_EQ(grid->TextMatrix(0, 3), QStringLiteral("ジャンル"));
    // The item number is kept per position: the third column shows item 5.
    EXPECT_EQ(cc::cards().Columns.ListColIds[3], 5);
    // A kind with every item hidden shows column 0 alone.
    for (int n = 1; n <= 13; ++n)
        platform::ini::writeString(ini, section, QStringLiteral("項目%1").arg(n),
                                   QStringLiteral("x,16:0"));
    int16_t code = 1;
    QString none;
    // Code 1 makes the open window read its layout and rows again, so the ini change takes effect
    // without a restart.
    list->ListNotify(code, none);
    // All thirteen items carry the flag 0, and both grids have to agree on the one column that is
    // left.
    EXPECT_EQ(grid->Cols(), 1);
    EXPECT_EQ(list->findChild<FlexGrid*>(QStringLiteral("grid2"))->Cols(), 1);
}

// The amounts are chosen so that sorting by number and sorting by text differ: as text "1,500"
// would come before "200", as numbers 200 comes first.
TEST_F(ListWindow, ReadsTheCardsAndSortsByTheClickedHeader)
{
    addBook(QStringLiteral("青"), 1500);
    addBook(QStringLiteral("赤"), 200);
    addBook(QStringLiteral("白"), 30000);
    frmList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ(list->findChild<QLabel*>(QStringLiteral("ken"))->text(), QStringLiteral("0/3"));
    // Unsorted, the rows stand in the order in which the books were added, with the amounts
    // already grouped by thousands.
    EXPECT_EQ(column(grid, 9), (QStringList{QStringLiteral("1,500"), QStringLiteral("200"),
                                            QStringLiteral("30,000")}));
    // From order 0 the sort runs on column 0 first; the next click on 金額 sorts by it.
    auto* grid2 = list->findChild<FlexGrid*>(QStringLiteral("grid2"));
    list->SubSubTabClick(0);
    // Clicking the amount column: another column keeps the direction (ascending by default).
    grid2->setCol(9);
    // The click goes to the middle of the caption, well away from its borders, where a press would
    // start a width drag instead.
    const QRect cell = grid2->visualRect(grid2->model()->index(0, 9));
    QTest::mouseClick(grid2->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(list->SortCol(), 9);
    // Ascending by value: 200, 1500, 30000. A comparison of the displayed text would leave the
    // rows as they were.
    EXPECT_EQ(column(grid, 9), (QStringList{QStringLiteral("200"), QStringLiteral("1,500"),
                                            QStringLiteral("30,000")}));
    // The mark is a picture in the two blanks that open the caption.
    const auto mark = [grid2](int col) {
        // Turns the caption's picture into an image, so that two marks can be compared by their
        // pixels; a caption without a mark gives a null image.
        return grid2->Cell(platform::flexgrid::flexcpPicture, 0, col).value<QPixmap>().toImage();
    };
    EXPECT_EQ(grid2->TextMatrix(0, 9), QStringLiteral("  ") + grid->TextMatrix(0, 9));
    const QImage up = mark(9);
    ASSERT_FALSE(up.isNull());
    EXPECT_TRUE(mark(0).isNull());  // the caption sorted before has none
    // The two blanks go away together with the mark, so this caption reads the same in both grids
    // again.
    EXPECT_EQ(grid2->TextMatrix(0, 0), grid->TextMatrix(0, 0));
    // The same header again toggles to descending, and the mark turns over.
    QTest::mouseClick(grid2->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(list->SortOrder(), 2);
    EXPECT_EQ(column(grid, 9), (QStringList{QStringLiteral("30,000"), QStringLiteral("1,500"),
                                            QStringLiteral("200")}));
    EXPECT_FALSE(mark(9).isNull());
    // The image was copied before the second click; the mark now in the cell must differ from it.
    EXPECT_NE(mark(9), up);
    // The sort is kept for the kind's title.
    EXPECT_EQ(platform::ini::getInt(cc::basOrb::FncIniPath(1), QStringLiteral("一覧表のソート"),
                                    QStringLiteral("書籍ソート"), 0),
              2);
}

// Entering a row by mouse has to set three things together: the shared row, the shared card code
// and the counter.
TEST_F(ListWindow, EnteringARowShowsItsCardAndCountsIt)
{
    addBook(QStringLiteral("青"), 0);
    addBook(QStringLiteral("赤"), 0);
    frmList* list = open(QStringLiteral("1"));
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    const QRect cell = grid->visualRect(grid->model()->index(2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    // The shared row leaves out the title row: the click on grid row 2 gives ListRow 1, and the
    // counter, which counts from 1, shows 2.
    EXPECT_EQ(cc::cardState().ListRow, 1);
    // FncGetRowRecSeqCd takes the same zero-based row, so grid row 2 is asked for as 1.
    EXPECT_EQ(cc::cardState().RecSeqCd, cc::basList::FncGetRowRecSeqCd(1));
    EXPECT_EQ(list->findChild<QLabel*>(QStringLiteral("ken"))->text(), QStringLiteral("2/2"));
}

// The counter names the open card's row whenever that row is current: after the list is read
// again (as the column settings and the card windows ask) and after a sort moves the row.
TEST_F(ListWindow, TheCounterFollowsTheOpenCardsRowThroughAReadingAndASort)
{
    addBook(QStringLiteral("青"), 1500);
    addBook(QStringLiteral("赤"), 200);
    frmList* list = open(QStringLiteral("1"));
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    auto* ken = list->findChild<QLabel*>(QStringLiteral("ken"));
    EXPECT_EQ(ken->text(), QStringLiteral("0/2"));  // no row current yet
    const QRect cell = grid->visualRect(grid->model()->index(2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(ken->text(), QStringLiteral("2/2"));

    int16_t code = 1;
    QString none;
    list->ListNotify(code, none);
    // Reading the rows again must neither lose the current row nor leave the counter at its
    // opening 0/2.
    EXPECT_EQ(cc::cardState().ListRow, 1);
    EXPECT_EQ(ken->text(), QStringLiteral("2/2"));

    // Sorting by the amount puts 赤 (200) first; the counter moves with it.
    list->SubSubTabClick(0);
    auto* grid2 = list->findChild<FlexGrid*>(QStringLiteral("grid2"));
    grid2->setCol(9);
    const QRect header = grid2->visualRect(grid2->model()->index(0, 9));
    QTest::mouseClick(grid2->viewport(), Qt::LeftButton, {}, header.center());
    ASSERT_EQ(column(grid, 1).first(), QStringLiteral("赤"));
    // 赤 was ListRow 1 and is now the first card, so the shared row becomes 0 and the counter goes
    // from 2/2 to 1/2. The current row follows the card, not the place.
    EXPECT_EQ(cc::cardState().ListRow, 0);
    EXPECT_EQ(ken->text(), QStringLiteral("1/2"));
}

// Saving the open card as a new one adds its row and leaves the card window empty for the
// next card: no row is current, and the counter says so.
TEST_F(ListWindow, SavingACardAsNewCountsItsRowAndNamesNoRow)
{
    addBook(QStringLiteral("青"), 1500);
    frmList* list = open(QStringLiteral("1"));
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    auto* ken = list->findChild<QLabel*>(QStringLiteral("ken"));
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(ken->text(), QStringLiteral("1/1"));
    // The card window comes from the main window, not from the list; clicking the row has filled
    // it with the card of 青.
    QWidget* card = cls->mainWindow()->boundWindow(0);
    auto* name = card->findChild<QLineEdit*>(QStringLiteral("txtData_0"));
    name->clear();
    name->insert(QStringLiteral("緑"));
    QTest::mouseClick(card->findChild<QPushButton*>(QStringLiteral("imgToolIcon_1")),
                      Qt::LeftButton);
    // The card opened first stays as it was: with the new one there are two cards and the title
    // row.
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("緑"));
    // -1 stands for no current row. The counter's first figure is ListRow + 1, so it reads 0,
    // while its second already counts the new card.
    EXPECT_EQ(cc::cardState().ListRow, -1);
    EXPECT_EQ(ken->text(), QStringLiteral("0/2"));
}

// The first book has an address and the second has none, so one button can be tried on a filled
// cell and on a blank one.
TEST_F(ListWindow, TheOpenButtonSitsOnTheUrlCellAndOpensItsAddress)
{
    addBook(QStringLiteral("青"), 0, QStringLiteral("https://example.org/a"));
    addBook(QStringLiteral("赤"), 0);
    std::vector<QUrl> opened;
    // Takes the place of the program's opener: the addresses are only noted, and true reports that
    // the opening succeeded.
    cc::cardForms().OpenUrl = [&opened](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    frmList* list = open(QStringLiteral("1"));
    // Wide enough to bring the last column into view beside the others; ShowCell below then makes
    // sure of it.
    list->resize(3000, 600);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    auto* button = list->findChild<QPushButton*>(QStringLiteral("cmdUrl"));
    // No row has been entered yet, so there is no address for the button to belong to.
    EXPECT_FALSE(button->isVisible());
    grid->ShowCell(1, 13);
    const QRect cell = grid->visualRect(grid->model()->index(1, 1));
    // The click is on the title column: entering any cell of the row is enough to place the button
    // on that row's address cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    const QRect url = grid->visualRect(grid->model()->index(1, 13));
    ASSERT_TRUE(button->isVisible());
    // The button is aligned with the right end of column 13, the address column.
    EXPECT_EQ(button->geometry().right(), url.right());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://example.org/a")));
    // A blank cell opens nothing.
    const QRect second = grid->visualRect(grid->model()->index(2, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseClick(button, Qt::LeftButton);
    // The count still stands at 1 from the first row, so the click on the blank row reached no
    // opener.
    EXPECT_EQ(opened.size(), 1u);
}

// The mask is a matter of display: the card holds the password as it was typed, and the menu
// command only changes what the grid shows.
TEST_F(ListWindow, WebPasswordsShowAsStarsUntilTheUserAsks)
{
    basMDBIoOrb::SubDBOpen(405);
    // A reference to the shared record that FncHomePageInsert writes, cleared before it is filled
    // so that nothing of an earlier card remains.
    HomePageRecord& r = seiri().HomePageRec;
    r = HomePageRecord{};
    r.RecSeqCd = 1;
    r.SiteNm = QStringLiteral("店");
    r.HPPassWord = QStringLiteral("secret");
    ASSERT_TRUE(basMDBHomePage::FncHomePageInsert());
    frmList* list = open(QStringLiteral("2"));
    // The fifth kind tab of this box; tabs are counted from 0, which leads to kind 405.
    list->SubSubTabClick(4);
    ASSERT_EQ(cc::cardState().CardType, 405);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    ASSERT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(0, 7), QStringLiteral("ﾊﾟｽﾜｰﾄﾞ"));
    // Four stars stand for a password of six characters, so the cell does not even give its length
    // away.
    EXPECT_EQ(grid->TextMatrix(1, 7), QStringLiteral("****"));
    list->findChild<QAction*>(QStringLiteral("mnuOptionItem2"))->trigger();
    EXPECT_EQ(grid->TextMatrix(1, 7), QStringLiteral("secret"));
}

// Runs the same deletion twice, first with one card refusing and then with none. The first run
// must leave the grid and the table as they were, although other cards of the selection may have
// been deleted before the refusal.
TEST_F(ListWindow, DeletesTheSelectedCardsAllOrNothing)
{
    for (const char* name : {"一", "二", "三", "四"}) addBook(QString::fromUtf8(name), 0);
    frmList* list = open(QStringLiteral("1"));
    DeletingCardWindow deleter;
    cc::cards().CardNotifier->Add(&deleter);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    ASSERT_EQ(grid->Rows(), 5);

    // A failure in the middle removes nothing and says so.
    for (int r : {1, 2, 3}) grid->setIsSelected(r, true);
    // The row is zero-based here, so 1 is the card in grid row 2, the middle one of the three
    // selected.
    deleter.failOn = cc::basList::FncGetRowRecSeqCd(1);
    // One reply is enough: the question takes the Yes, and the message about the failure that
    // follows is only acknowledged.
    answers = {ms::vbYes};
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("imgRowEdit20")),
                      Qt::LeftButton);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], QStringLiteral("削除します。よろしいですか？"));
    EXPECT_EQ(asked[1], QStringLiteral("カードを削除できませんでした。"));
    // Four books and the title row; the count in the table must agree, since a grid that was
    // merely not refreshed would look right as well.
    EXPECT_EQ(grid->Rows(), 5);
    EXPECT_EQ(scalar(QStringLiteral("Book.mdb"), QStringLiteral("SELECT COUNT(*) FROM 書籍メイン"))
                  .toInt(),
              4);

    // Three selected rows go after the question; the row now at the place becomes current.
    deleter.failOn = -1;
    // The three rows are not selected again for the second run: the selection has outlived the
    // failure.
    asked.clear();
    answers = {ms::vbYes};
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("imgRowEdit20")),
                      Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    // Four books less three leave one, with the title row above it.
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("四"));
    // The rows up to the third are gone, so 四 has moved to grid row 1: ListRow 0 and 1/1 on the
    // counter.
    EXPECT_EQ(cc::cardState().ListRow, 0);
    EXPECT_EQ(list->findChild<QLabel*>(QStringLiteral("ken"))->text(), QStringLiteral("1/1"));
    // The notifier was handed the address of a local object, so it is taken out before the test
    // ends and the object goes.
    cc::cards().CardNotifier->Remove(QStringLiteral("deleter"));
}

// Tries both sides of the limit of 25000 twips: one more is refused with a message and not stored,
// the limit itself is accepted.
TEST_F(ListWindow, WidthDragsAreLimitedAndStoredInHalfCharacters)
{
    frmList* list = open(QStringLiteral("1"));
    auto* grid2 = list->findChild<FlexGrid*>(QStringLiteral("grid2"));
    grid2->setColWidth(2, 25001);
    // Setting a width from code is not a user's drag, so the signal that tells the list of one is
    // sent by hand, with -1 for the row and 2 for the column.
    Q_EMIT grid2->AfterUserResize(-1, 2);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("１つの項目の幅が大きすぎます。"));
    const QString ini = cc::basOrb::FncIniPath(2);
    const QString section = QStringLiteral("書籍       (持ち物リスト)");
    // An absent key reads as an empty string: the refused width left no entry behind.
    EXPECT_TRUE(platform::ini::getString(ini, section, QStringLiteral("項目2")).isEmpty());
    grid2->setColWidth(2, 25000);
    Q_EMIT grid2->AfterUserResize(-1, 2);
    // Still the one message of the first attempt.
    EXPECT_EQ(asked.size(), 1u);
    // The width formula backwards: take off 120 twips and divide by the half character. With 90
    // twips each, 24880 / 90 = 276.4 is stored as 276. nearbyint rounds an exact half to the even
    // number, so the expected value has to be worked out the same way as here.
    const int chars = int(std::nearbyint((25000 - 120) / list->HalfCharWidth()));
    EXPECT_EQ(platform::ini::getString(ini, section, QStringLiteral("項目2")),
              QStringLiteral("著者,%1:1").arg(chars));
}

// Does with the mouse what the test of the width limit does by signal, and so covers the grid's
// own drag handling and the copying of the width to the other grid.
TEST_F(ListWindow, DraggingACaptionBorderWidensTheColumnInBothGridsAndStoresIt)
{
    frmList* list = open(QStringLiteral("1"));
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    auto* grid2 = list->findChild<FlexGrid*>(QStringLiteral("grid2"));
    const int before = grid->ColWidth(1);
    const QRect caption = grid2->visualRect(grid2->model()->index(0, 1));
    // One pixel past the caption's last one, on the border between two captions, where a press
    // takes hold of the width.
    const QPoint edge(caption.right() + 1, caption.center().y());
    QTest::mousePress(grid2->viewport(), Qt::LeftButton, {}, edge);
    QTest::mouseMove(grid2->viewport(), edge + QPoint(30, 0));
    QTest::mouseRelease(grid2->viewport(), Qt::LeftButton, {}, edge + QPoint(30, 0));
    EXPECT_TRUE(asked.empty());
    // The mouse moves 30 pixels, or 450 twips. Only more than 20 pixels, 300 twips, is demanded,
    // which leaves room for where the grid counts the border from.
    EXPECT_GT(grid2->ColWidth(1), before + 20 * 15);
    // Captions and rows are two separate grids; with different widths the captions would no longer
    // stand over their columns.
    EXPECT_EQ(grid->ColWidth(1), grid2->ColWidth(1));
    EXPECT_EQ(list->SortCol(), 0);  // a drag is no click on the caption
    // Worked out from the width the column really has, not from the mouse's way, so it holds
    // wherever the drag ended.
    const int chars = int(std::nearbyint((grid->ColWidth(1) - 120) / list->HalfCharWidth()));
    EXPECT_EQ(platform::ini::getString(cc::basOrb::FncIniPath(2),
                                       QStringLiteral("書籍       (持ち物リスト)"),
                                       QStringLiteral("項目1")),
              grid->TextMatrix(0, 1) + QStringLiteral(",%1:1").arg(chars));
}

// Follows one change through all its stations: the dialog's two lists, the ini entries written on
// OK and the columns of the open window.
TEST_F(ListWindow, ColumnDialogReordersAndHidesAndTheListFollows)
{
    frmList* list = open(QStringLiteral("1"));
    // Queued before the menu command below, because that call comes back only once the dialog is
    // closed. The timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<cc::frmListSet*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto* shown = dialog->findChild<QListWidget*>(QStringLiteral("List1"));
        auto* hidden = dialog->findChild<QListWidget*>(QStringLiteral("List0"));
        // Each list is headed by its caption, standing whole just above it.
        const std::pair<QListWidget*, const char*> headed[] = {{hidden, "表示しない項目"},
                                                               {shown, "表示する項目"}};
        for (const auto& [box, text] : headed) {
            const QLabel* caption = nullptr;
            // The caption is looked for by its text, so a missing or misspelt one is reported as
            // not found.
            for (QLabel* l : dialog->findChildren<QLabel*>())
                if (l->text() == QString::fromUtf8(text)) caption = l;
            ASSERT_NE(caption, nullptr) << text;
            EXPECT_TRUE(caption->isVisible()) << text;
            EXPECT_EQ(caption->geometry().left(), box->geometry().left()) << text;
            EXPECT_LE(caption->geometry().bottom(), box->geometry().top()) << text;
            // Together with the line above: the caption ends above the list, but by no more than 8
            // pixels.
            EXPECT_GE(caption->geometry().bottom(), box->geometry().top() - 8) << text;
            EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(caption->text()))
                << text;
        }
        ASSERT_EQ(shown->count(), 13);
        EXPECT_EQ(hidden->count(), 0);
        // Move 著者 in front of 書名, then hide 書名.
        shown->setCurrentRow(1);
        // Moves the selected item one place up: 著者 goes from row 1 to row 0 and pushes 書名 down to
        // row 1, which is why row 1 is selected next to hide it.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdUpDown0")),
                          Qt::LeftButton);
        EXPECT_EQ(shown->item(0)->text(), QStringLiteral("著者"));
        shown->setCurrentRow(1);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdDisp1")),
                          Qt::LeftButton);
        EXPECT_EQ(hidden->count(), 1);
        shown->setCurrentRow(0);
        auto* size = dialog->findChild<QLineEdit*>(QStringLiteral("txtSize"));
        // A width of 0 is not kept as such: the entry checked below holds 1.
        size->setText(QStringLiteral("0"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOkCancel0")),
                          Qt::LeftButton);
    });
    // The menu command opens the dialog.
    list->findChild<QAction*>(QStringLiteral("mnuToolItem1"))->trigger();
    // The command has returned, so the dialog is closed and its OK has written the entries.
    const QString ini = cc::basOrb::FncIniPath(2);
    const QString section = QStringLiteral("書籍       (持ち物リスト)");
    // Position 1 now names item 2: the items keep their numbers, and only the positions are
    // exchanged.
    EXPECT_EQ(platform::ini::getString(ini, section, QStringLiteral("順番1")), QStringLiteral("2"));
    EXPECT_EQ(platform::ini::getString(ini, section, QStringLiteral("項目2")),
              QStringLiteral("著者,1:1"));
    // The hidden item 1 is not dropped but goes to the last position; its entry keeps the width 16
    // and changes only the flag to 0.
    EXPECT_EQ(platform::ini::getString(ini, section, QStringLiteral("順番13")),
              QStringLiteral("1"));
    EXPECT_EQ(platform::ini::getString(ini, section, QStringLiteral("項目1")),
              QStringLiteral("書名,16:0"));
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    // Twelve shown items and column 0.
    EXPECT_EQ(grid->Cols(), 13);
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("著者"));
    // The width for one half character: the half character itself plus 120 twips.
    EXPECT_EQ(grid->ColWidth(1), int(std::lround(list->HalfCharWidth() + 120)));
}

// The column dialog's width box as the suite tries its number boxes.
const platform::testing::SuiteNumberBox kWidthBoxes[] = {
    {"organizer", "frmListSet", "txtSize", "表示幅", platform::text::NumberKind::Whole, "12"},
};

// The width the books' list stores for 著者 (its second item), or nothing when none is stored.
std::optional<int> storedAuthorWidth()
{
    // A key that is not there gives an empty string, which fails the prefix check below and is
    // reported as nothing stored.
    const QString item = platform::ini::getString(cc::basOrb::FncIniPath(2),
                                                  QStringLiteral("書籍       (持ち物リスト)"),
                                                  QStringLiteral("項目2"));
    const QString prefix = QStringLiteral("著者,");
    if (!item.startsWith(prefix)) return std::nullopt;
    bool ok = false;
    // From "著者,12:1" the prefix is cut off, leaving "12:1", and the part before the colon is read:
    // 12. Text that is no number clears ok, and nothing is returned.
    const int width = item.mid(prefix.size()).section(u':', 0, 0).toInt(&ok);
    return ok ? std::optional<int>(width) : std::nullopt;
}

// For tests that type into the column dialog's width box. Messages are gathered in prompts here
// and each is answered with OK, so asked and answers play no part in these tests.
class ListColumnDialog : public ListWindow
{
protected:
    void SetUp() override
    {
        ListWindow::SetUp();
        // Set after the base set-up, so that this answerer is the one in force.
        ms::SetMsgBoxAnswerer([this](const ms::MsgBoxRequest& r) {
            prompts << r.prompt;
            return int16_t(ms::vbOK);
        });
    }
    // Selects 著者 among the shown items of the dialog, the active window (a Tab leaves its
    // width box): the width box shows its width.
    static QLineEdit* selectAuthor(QWidget* dialog)
    {
        dialog->activateWindow();
        // Without an active window the box would not get the focus changes on which it checks its
        // content; null tells the caller that the dialog cannot be used.
        if (!QTest::qWaitForWindowActive(dialog)) return nullptr;
        auto* shown = dialog->findChild<QListWidget*>(QStringLiteral("List1"));
        const auto found = shown->findItems(QStringLiteral("著者"), Qt::MatchExactly);
        // Exactly one entry must match; an item that is hidden or listed twice makes the attempt
        // fail here, not later on the wrong width.
        if (found.size() != 1) return nullptr;
        QTest::mouseClick(shown->viewport(), Qt::LeftButton, {},
                          shown->visualItemRect(found[0]).center());
        return dialog->findChild<QLineEdit*>(QStringLiteral("txtSize"));
    }
    // The prompts shown since the list was last cleared; the tests clear it before each step they
    // look at.
    QStringList prompts;
};

// OK stores the width read, or the dialog stays open naming the box and stores nothing.
TEST_F(ListColumnDialog, TheWidthReadsTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    frmList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    // Declared outside the callbacks because open creates the dialog, take presses its OK and
    // close destroys it.
    std::unique_ptr<cc::frmListSet> dialog;
    // The width put in before each case. A case that leaves this value has stored nothing new.
    const int kept = 3;
    for (const SuiteNumberBox& b : kWidthBoxes) {
        SCOPED_TRACE(std::string(b.window) + "." + b.box);
        platform::testing::SuiteNumberWindow window;
        // The dialog as the list opens it, 著者 selected with the width 3 stored for it.
        window.open = [&]() -> QWidget* {
            // Each case starts with no messages, so those found afterwards belong to it alone.
            prompts.clear();
            dialog = std::make_unique<cc::frmListSet>(list);
            dialog->show();
            QLineEdit* width = selectAuthor(dialog.get());
            if (!width) return nullptr;
            // Typed and then left with Tab, as a user would do it, so the box takes 3 as its
            // accepted width. If it reads otherwise or a message came up, null reports that the
            // case could not be set up.
            platform::testing::putInto(width, platform::testing::InputWay::Keys,
                                       QString::number(kept));
            QTest::keyClick(width, Qt::Key_Tab);
            return width->text() == QString::number(kept) && prompts.isEmpty() ? dialog.get()
                                                                               : nullptr;
        };
        // Presses OK and tells the outcome: the stored width as a number, or nothing when the text
        // was refused. A dialog still open means a refusal. The width 3 counts as nothing stored
        // too, so a case that should give 3 could not be told from a refused one.
        window.take = [&](const SuiteNumberBox&) -> std::optional<double> {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOkCancel0")),
                              Qt::LeftButton);
            if (dialog->isVisible()) return std::nullopt;
            const std::optional<int> stored = storedAuthorWidth();
            if (!stored || *stored == kept) return std::nullopt;
            return double(*stored);
        };
        window.close = [&] { dialog.reset(); };
        // Goes through the shared number cases for this box, with the three callbacks as its only
        // access to the dialog; prompts lets it compare the messages.
        platform::testing::expectSuiteNumberCases(b, window, prompts);
    }
}

// Through the list's menu: a width committed full-width by the input method is its figure; an
// emptied box is told on leaving it and shows the width kept; a width that is no number is told
// naming the box, stays in it, and OK stores nothing over it until it is corrected.
TEST_F(ListColumnDialog, AFullWidthWidthIsStoredAndARefusedOneIsNot)
{
    frmList* list = open(QStringLiteral("1"));
    ASSERT_TRUE(list);
    // Built by the function that words this message, with the box's caption 表示幅 as its name.
    const QString notANumber = common::numberbox::FncNotANumberMessage(QStringLiteral("表示幅"));
    // Set at the very end of the steps, so it stays false both when the dialog never came up and
    // when a check ended them early.
    bool reached = false;
    const auto work = [&](QWidget* dialog) {
        QLineEdit* width = selectAuthor(dialog);
        ASSERT_NE(width, nullptr);
        width->setFocus();
        width->selectAll();
        // An input method first shows its text as a preview and then commits it; both events are
        // sent, and only the commit may end up in the box, turned into the half-width 30.
        QInputMethodEvent preedit(QStringLiteral("３０"), {});
        QApplication::sendEvent(width, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("３０"));
        QApplication::sendEvent(width, &commit);
        EXPECT_EQ(width->text(), QStringLiteral("30"));
        // Tab makes the box check its content: 30 is a number, so no message may come.
        QTest::keyClick(width, Qt::Key_Tab);
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();

        width->setFocus();
        width->selectAll();
        QTest::keyClick(width, Qt::Key_Backspace);
        QTest::keyClick(width, Qt::Key_Tab);
        // One message when the empty box is left, and the last accepted width, 30, is put back.
        EXPECT_EQ(prompts, QStringList{QStringLiteral("正しい数字を入力してください。")});
        EXPECT_EQ(width->text(), QStringLiteral("30"));

        prompts.clear();
        platform::testing::putInto(width, platform::testing::InputWay::Paste, QStringLiteral("1a"));
        EXPECT_EQ(prompts, QStringList{notANumber});
        // Unlike the emptied box, text that is no number stays as typed, so the user can correct
        // it.
        EXPECT_EQ(width->text(), QStringLiteral("1a"));
        prompts.clear();
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOkCancel0")),
                          Qt::LeftButton);
        // OK checks the box once more: the same message again, and the dialog stays open with
        // nothing stored.
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(prompts, QStringList{notANumber});
        EXPECT_EQ(width->text(), QStringLiteral("1a"));

        prompts.clear();
        // The correction is typed full-width; this time OK closes the dialog without a message,
        // and 12 is the width found in the ini file later.
        platform::testing::putInto(width, platform::testing::InputWay::Commit,
                                   QStringLiteral("１２"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOkCancel0")),
                          Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_TRUE(prompts.isEmpty()) << prompts.join('|').toStdString();
        reached = true;
    };
    // Capturing by reference will do, as the menu command below returns only after these steps
    // have run and the dialog is closed.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        ASSERT_EQ(dialog->objectName(), QStringLiteral("frmListSet"));
        work(dialog);
        // A check that failed leaves nothing open behind it.
        if (dialog->isVisible()) qobject_cast<QDialog*>(dialog)->reject();
    });
    list->findChild<QAction*>(QStringLiteral("mnuToolItem1"))->trigger();
    EXPECT_TRUE(reached);
    // Fails as well when no width is stored, since an empty optional does not equal 12.
    EXPECT_EQ(storedAuthorWidth(), 12);
    // The list takes the width stored.
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    ASSERT_EQ(grid->TextMatrix(0, 2), QStringLiteral("著者"));
    // 著者 is still in column 2, with twelve half characters plus 120 twips: 1200 if a half
    // character took 90.
    EXPECT_EQ(grid->ColWidth(2), int(std::lround(12 * list->HalfCharWidth() + 120)));
}

// The password counts for one entry only: after a right answer the user leaves the box, and coming
// back brings the question again.
TEST_F(ListWindow, TheSafeKeeperAsksItsPasswordOnEverySwitch)
{
    ASSERT_TRUE(basMDBSetSeiri::SubPassWordSave(QStringLiteral("ab12"), 1));
    frmList* list = open(QStringLiteral("1"));
    // Queued before the switch, because the question is put while SubMainTabClick is still
    // running. The null string stands for a cancelled question.
    answerPassword(QString());
    list->SubMainTabClick(2);
    // A refusal leaves the list on the box it was showing.
    EXPECT_EQ(list->ActMainTabIdx(), 0);
    answerPassword(QStringLiteral("ab12"));
    list->SubMainTabClick(2);
    EXPECT_EQ(list->ActMainTabIdx(), 2);
    EXPECT_EQ(cc::cardState().CardType, 501);
    // The safe keeper has no search icon: icons 1-5 from 480 twips.
    EXPECT_FALSE(list->findChild<QToolButton*>(QStringLiteral("imgToolIcon0"))->isVisible());
    // Without icon 0 the others move up one slot, so icon 5 is in slot 4: 480 + 850 * 4 = 3880
    // twips, which the integer division makes 258 pixels.
    EXPECT_EQ(list->findChild<QToolButton*>(QStringLiteral("imgToolIcon5"))->x(), 3880 / 15);
    list->SubMainTabClick(0);
    answerPassword(QString());
    list->SubMainTabClick(2);
    // Had the earlier right answer been remembered, the list would now be on box 2.
    EXPECT_EQ(list->ActMainTabIdx(), 0);
}

// The start command goes straight to the locked box, so after a refusal there is no earlier box to
// stay on. The window opens all the same, with -1 as the index of both box and kind.
TEST_F(ListWindow, AStartOnTheLockedBoxRefusedOpensWithoutABoxUntilOneIsClicked)
{
    ASSERT_TRUE(basMDBSetSeiri::SubPassWordSave(QStringLiteral("ab12"), 1));
    answerPassword(QString());
    frmList* list = open(QStringLiteral("3"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ActMainTabIdx(), -1);
    EXPECT_EQ(list->ActSubTabIdx(), -1);
    // All seven tab buttons, since without a box there is no kind to offer.
    for (int k = 0; k < 7; ++k)
        EXPECT_FALSE(
            list->findChild<QPushButton*>(QStringLiteral("lblSubTabNm%1").arg(k))->isVisible())
            << k;
    // At most the title row may be there; no card of the locked box is shown.
    EXPECT_LE(list->findChild<FlexGrid*>(QStringLiteral("grid"))->Rows(), 1);
    // With no card window to close, a click on a box opens it at once.
    list->SubMainTabClick(1);
    EXPECT_EQ(list->ActMainTabIdx(), 1);
    EXPECT_EQ(cc::cardState().CardType, 401);
    EXPECT_TRUE(list->findChild<QPushButton*>(QStringLiteral("lblSubTabNm0"))->isVisible());
}

// Narrows one list of three cards step by step: by seasons, by text, by kind and back to all. The
// cards are made so that each step gives a different set, and one kind has an apostrophe in it
// that must not upset the query.
TEST_F(ListWindow, SearchBySeasonsAndTextNarrowsTheClothesList)
{
    addClothes(QStringLiteral("シャツ"), {1, 0, 0, 1}, QStringLiteral("春の\r\n海"));
    addClothes(QStringLiteral("シャツ"), {1, 0, 0, 0}, QStringLiteral("春の海"));
    addClothes(QStringLiteral("O'Neil"), {0, 0, 0, 1}, QStringLiteral("冬"));
    frmList* list = open(QStringLiteral("1"));
    list->SubSubTabClick(4);
    ASSERT_EQ(cc::cardState().CardType, 305);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    ASSERT_EQ(grid->Rows(), 4);
    QTest::mouseClick(list->findChild<QToolButton*>(QStringLiteral("imgToolIcon0")),
                      Qt::LeftButton);
    auto* search = list->findChild<frmListSearch*>();
    ASSERT_TRUE(search);
    ASSERT_TRUE(search->isVisible());
    // The three cards have two different kinds, so シャツ is offered once although two cards use it;
    // one entry more belongs to none of them.
    EXPECT_EQ(search->findChild<QComboBox*>(QStringLiteral("cboBunrui1"))->count(), 3);
    search->findChild<QCheckBox*>(QStringLiteral("chkKisetu1"))->setChecked(true);
    search->findChild<QCheckBox*>(QStringLiteral("chkKisetu4"))->setChecked(true);
    QTest::mouseClick(search->findChild<QPushButton*>(QStringLiteral("cmdSearch")), Qt::LeftButton);
    EXPECT_FALSE(search->isVisible());
    const list::ListSearchJoken& j = list->ListJoken(4);
    // Each ticked season is a condition of its own. The text to display, 春冬, stands only in the
    // last of them, so the key is shown once and not once per season.
    ASSERT_EQ(j.JokenCnt, 2);
    EXPECT_EQ(j.Joken[1].FieldNm, QStringLiteral("SpringFlg"));
    EXPECT_EQ(j.Joken[1].DispText, QString());
    EXPECT_EQ(j.Joken[2].DispText, QStringLiteral("春冬"));
    EXPECT_EQ(cc::cards().ListState[4], 2);
    // Conditions are joined with AND: only the first shirt is for spring and winter both, which
    // leaves one card under the title row.
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(list->findChild<QLabel*>(QStringLiteral("lblSearchKey0"))->text(),
              QStringLiteral("春冬"));
    EXPECT_TRUE(list->findChild<QLabel*>(QStringLiteral("imgOpt21"))->isVisible());

    // All four seasons add nothing; a text across a line break and a quoted value still match.
    list->SubSearchShow();
    // Spring and winter are still ticked from the first search, so these two complete the four.
    search->findChild<QCheckBox*>(QStringLiteral("chkKisetu2"))->setChecked(true);
    search->findChild<QCheckBox*>(QStringLiteral("chkKisetu3"))->setChecked(true);
    auto* key = search->findChild<QComboBox*>(QStringLiteral("cboMojiKey"));
    key->setCurrentIndex(1);
    search->findChild<QLineEdit*>(QStringLiteral("txtSearchMoji"))
        ->setText(QStringLiteral(" 春の海 "));
    QTest::mouseClick(search->findChild<QPushButton*>(QStringLiteral("cmdSearch")), Qt::LeftButton);
    // Four ticked seasons would demand cards made for all of them; they count as no restriction
    // instead, leaving only the text.
    EXPECT_EQ(list->ListJoken(4).JokenCnt, 0);
    EXPECT_EQ(list->ListJoken(4).MojiText, QStringLiteral("春の海"));
    // Both shirts match: one holds 春の海 as it is, the other with a line break in the middle, which
    // the comparison passes over.
    EXPECT_EQ(grid->Rows(), 3);
    // A full-width blank is part of the text sought: only the half-width ones around it go.
    list->SubSearchShow();
    search->findChild<QLineEdit*>(QStringLiteral("txtSearchMoji"))
        ->setText(QStringLiteral(" 　春の海 "));
    QTest::mouseClick(search->findChild<QPushButton*>(QStringLiteral("cmdSearch")), Qt::LeftButton);
    EXPECT_EQ(list->ListJoken(4).MojiText, QStringLiteral("　春の海"));
    EXPECT_EQ(grid->Rows(), 1);  // the title row alone
    list->SubSearchShow();
    search->findChild<QLineEdit*>(QStringLiteral("txtSearchMoji"))->clear();
    auto* kinds = search->findChild<QComboBox*>(QStringLiteral("cboBunrui1"));
    // The apostrophe has to be doubled in the condition, or it would end the quoted value early;
    // the one card of this kind is found.
    kinds->setCurrentIndex(kinds->findText(QStringLiteral("O'Neil")));
    QTest::mouseClick(search->findChild<QPushButton*>(QStringLiteral("cmdSearch")), Qt::LeftButton);
    EXPECT_EQ(grid->Rows(), 2);
    // Back to all cards from the indicator.
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("imgOptCap1")), Qt::LeftButton);
    EXPECT_EQ(grid->Rows(), 4);
    // State 1 is the unnarrowed list, 2 the narrowed one.
    EXPECT_EQ(cc::cards().ListState[4], 1);
}

// Shows one kind more, then hides two, among them the one the list is standing on, and checks that
// tabs, current kind and database all follow.
TEST_F(ListWindow, TheKindsDialogHidesAKindAndTheTabsFollow)
{
    frmList* list = open(QStringLiteral("1"));
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("持ち物リストカード追加/並替"));
        auto* shown = dialog->findChild<QListWidget*>(QStringLiteral("List1"));
        auto* hidden = dialog->findChild<QListWidget*>(QStringLiteral("List0"));
        // Ten kinds in all, of which at most seven can be shown, one for each tab button.
        ASSERT_EQ(shown->count(), 6);
        ASSERT_EQ(hidden->count(), 4);
        auto* show = dialog->findChild<QPushButton*>(QStringLiteral("cmdDisp0"));
        auto* hide = dialog->findChild<QPushButton*>(QStringLiteral("cmdDisp1"));
        // The seventh shown kind disables "表示する→".
        hidden->setCurrentRow(0);
        QTest::mouseClick(show, Qt::LeftButton);
        EXPECT_EQ(shown->count(), 7);
        EXPECT_FALSE(show->isEnabled());
        // The kind just shown has the code 11 and stands first, in front of 書籍.
        EXPECT_EQ(shown->item(0)->data(Qt::UserRole).toInt(), 11);
        // The first click hides that added kind again and the second hides 書籍, so 音楽 becomes the
        // first. Row 0 is selected anew each time because the list has changed under the
        // selection.
        shown->setCurrentRow(0);
        QTest::mouseClick(hide, Qt::LeftButton);
        shown->setCurrentRow(0);
        QTest::mouseClick(hide, Qt::LeftButton);
        EXPECT_TRUE(show->isEnabled());
        EXPECT_EQ(shown->item(0)->text(), QStringLiteral("音楽"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOkCancel0")),
                          Qt::LeftButton);
    });
    list->findChild<QAction*>(QStringLiteral("mnuToolItem0"))->trigger();
    EXPECT_EQ(list->ActSubTabIdx(), 0);
    // The kind the list was on is no longer shown, so it goes to the kind now under tab 0, which
    // is 302.
    EXPECT_EQ(cc::cardState().CardType, 302);
    EXPECT_EQ(list->findChild<QPushButton*>(QStringLiteral("lblSubTabNm0"))->text(),
              QStringLiteral("音楽"));
    // Six shown, one added and two hidden leave five, on tabs 0 to 4.
    EXPECT_FALSE(list->findChild<QPushButton*>(QStringLiteral("lblSubTabNm5"))->isVisible());
    // Each row reads code, shown flag and turn: 書籍 is hidden and takes the last of the ten turns,
    // 音楽 is shown and has the first.
    EXPECT_EQ(rows(QStringLiteral("ZozUravi.dir"),
                   QStringLiteral("SELECT KoumokuCd, DispFlg, DispTurnNo FROM カード設定 WHERE "
                                  "MenuFlg=1 AND KoumokuCd IN (1, 2) ORDER BY KoumokuCd")),
              (QStringList{QStringLiteral("1|0|10"), QStringLiteral("2|1|1")}));
}

// Hides kinds until the dialog itself stops it. The button must be disabled as soon as one kind is
// left, since a list without a kind would have no tab to stand on.
TEST_F(ListWindow, TheKindsDialogKeepsOneKindShown)
{
    frmList* list = open(QStringLiteral("1"));
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        auto* shown = dialog->findChild<QListWidget*>(QStringLiteral("List1"));
        auto* hide = dialog->findChild<QPushButton*>(QStringLiteral("cmdDisp1"));
        ASSERT_EQ(hide->text(), QStringLiteral("←表示しない"));
        // Starts with six shown kinds, so five clicks are made, and the button has to be enabled
        // before each of them.
        while (shown->count() > 1) {
            EXPECT_TRUE(hide->isEnabled()) << shown->count();
            shown->setCurrentRow(0);
            QTest::mouseClick(hide, Qt::LeftButton);
        }
        // The last shown kind stays: "←表示しない" is disabled.
        EXPECT_FALSE(hide->isEnabled());
        // Leaves by the cancel button: the hiding is thrown away and the list keeps its kind 301.
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOkCancel1")),
                          Qt::LeftButton);
    });
    list->findChild<QAction*>(QStringLiteral("mnuToolItem0"))->trigger();
    EXPECT_EQ(cc::cardState().CardType, 301);
}

// Two modal dialogs lie on top of each other here, and each holds up the call that opened it. So
// the steps are nested: every level queues the next one before its own click, and that runs in the
// event loop of the dialog the click opens.
TEST_F(ListWindow, TheSettingsMenuOpensTheColumnDialogAndStaysOpen)
{
    frmList* list = open(QStringLiteral("2"));
    bool columnsShown = false;
    QTimer::singleShot(0, [&columnsShown] {
        QWidget* menu = QApplication::activeModalWidget();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->findChild<QPushButton*>(QStringLiteral("cmdSet0"))->text(),
                  QStringLiteral("記録カード追加/並替"));
        QTimer::singleShot(0, [&columnsShown, menu] {
            QWidget* columns = QApplication::activeModalWidget();
            ASSERT_TRUE(columns);
            columnsShown = columns->objectName() == QStringLiteral("frmListSet");
            // One flag covers both dialogs: it is 1 with two of them open and must be back at 0
            // only when the menu is closed too.
            EXPECT_EQ(ms::FncGetModalFlg(), 1);
            QTest::mouseClick(columns->findChild<QPushButton*>(QStringLiteral("cmdOkCancel1")),
                              Qt::LeftButton);
            // Queued after the cancel click, so it runs when the column dialog is gone and the
            // settings menu is the active one again, which proves that the menu stayed open.
            QTimer::singleShot(0, [menu] {
                EXPECT_EQ(QApplication::activeModalWidget(), menu);
                QTest::mouseClick(menu->findChild<QPushButton*>(QStringLiteral("cmdClose")),
                                  Qt::LeftButton);
            });
        });
        // Opens the column dialog and returns only after it is closed; the timer above must
        // already be waiting by then.
        QTest::mouseClick(menu->findChild<QPushButton*>(QStringLiteral("cmdSet2")), Qt::LeftButton);
    });
    QTest::mouseClick(list->findChild<QToolButton*>(QStringLiteral("imgToolIcon2")),
                      Qt::LeftButton);
    EXPECT_TRUE(columnsShown);
    EXPECT_EQ(ms::FncGetModalFlg(), 0);
}

// An added list gets its own title and column names. The names go to the database, the caption in
// the stored layout changes with them, and the copy in memory follows.
TEST_F(ListWindow, NamingAnAddedListStoresItsNamesAndRenamesItsColumns)
{
    frmList* list = open(QStringLiteral("1"));
    const QString ini = cc::basOrb::FncIniPath(2);
    const QString section = QStringLiteral("持ち物リスト追加１");
    // A layout entry written beforehand, with the width 8 and the shown flag 1, to see later that
    // renaming touches the caption alone.
    platform::ini::writeString(ini, section, QStringLiteral("項目3"), QStringLiteral("分類1,8:1"));
    QTimer::singleShot(0, [this] {
        auto* kinds = QApplication::activeModalWidget();
        ASSERT_TRUE(kinds);
        QTimer::singleShot(0, [this, kinds] {
            auto* names = QApplication::activeModalWidget();
            ASSERT_TRUE(names);
            // The added list has no name yet, so the first press of the button meets an empty
            // title.
            EXPECT_EQ(names->findChild<QLineEdit*>(QStringLiteral("txtTitle0"))->text(), QString());
            // An empty name is refused.
            QTest::mouseClick(names->findChild<QPushButton*>(QStringLiteral("cmdEdit0")),
                              Qt::LeftButton);
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0], QStringLiteral("項目名が入力されていません"));
            // The blanks around the name are cut off before it is stored; the box shows the
            // trimmed 本棚 afterwards.
            names->findChild<QLineEdit*>(QStringLiteral("txtTitle0"))
                ->setText(QStringLiteral(" 本棚 "));
            // The box numbered 3 holds the name of item 3, the one whose layout entry was written
            // above.
            auto* bunrui = names->findChild<QLineEdit*>(QStringLiteral("txtTitle3"));
            bunrui->setText(QStringLiteral("色"));
            QTest::mouseClick(names->findChild<QPushButton*>(QStringLiteral("cmdEdit0")),
                              Qt::LeftButton);
            EXPECT_EQ(names->findChild<QLineEdit*>(QStringLiteral("txtTitle0"))->text(),
                      QStringLiteral("本棚"));
            names->close();
            // The hidden list moved to the shown kinds under its new name.
            auto* shown = kinds->findChild<QListWidget*>(QStringLiteral("List1"));
            EXPECT_EQ(shown->item(shown->count() - 1)->text(), QStringLiteral("本棚"));
            // The kinds dialog is cancelled, yet the names must remain: they were stored by the
            // button of the names dialog, not by this one's OK.
            QTest::mouseClick(kinds->findChild<QPushButton*>(QStringLiteral("cmdOkCancel1")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(kinds->findChild<QPushButton*>(QStringLiteral("cmdCardSet1")),
                          Qt::LeftButton);
    });
    list->findChild<QAction*>(QStringLiteral("mnuToolItem0"))->trigger();
    EXPECT_EQ(
        rows(QStringLiteral("ZozUravi.dir"),
             QStringLiteral("SELECT TitleNm FROM カード設定 WHERE MenuFlg=1 AND KoumokuCd=11")),
        QStringList{QStringLiteral("本棚")});
    EXPECT_EQ(
        rows(QStringLiteral("ZozUravi.dir"),
             QStringLiteral("SELECT KoumokuNm3 FROM 入力項目名 WHERE MenuFlg=1 AND KoumokuCd=11")),
        QStringList{QStringLiteral("色")});
    // Only the part before the comma has changed; the width and the flag are those written at the
    // start.
    EXPECT_EQ(platform::ini::getString(ini, section, QStringLiteral("項目3")),
              QStringLiteral("色,8:1"));
    EXPECT_EQ(cc::cards().TuikaKoumokuNm[1][3], QStringLiteral("色"));
}

// A new user's first round: the safe keeper locked at start, then the books: a changed card
// over a tab switch, a search, a sort, a three-row delete, a column reorder, and a restart.
TEST_F(ListWindow, ANewUsersRoundOnRealDatabases)
{
    ASSERT_TRUE(basMDBSetSeiri::SubPassWordSave(QStringLiteral("ab12"), 1));
    for (const char* name : {"一", "二", "三", "四", "五"}) addBook(QString::fromUtf8(name), 100);
    // Start on the safe keeper, cancel the password: no box, no tab, an empty list.
    answerPassword(QString());
    frmList* list = open(QStringLiteral("3"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->ActMainTabIdx(), -1);
    EXPECT_FALSE(list->findChild<QPushButton*>(QStringLiteral("lblSubTabNm0"))->isVisible());
    // The picture is for looking at; no check depends on it.
    list->grab().save(platform::testing::artifactFolder() + "orglist-locked.png");
    // The right password opens the box and its list.
    answerPassword(QStringLiteral("ab12"));
    // Uses the icon itself this time, where the shorter tests call SubMainTabClick directly.
    QTest::mouseClick(list->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon2")),
                      Qt::LeftButton);
    EXPECT_EQ(list->ActMainTabIdx(), 2);
    EXPECT_EQ(cc::cardState().CardType, 501);

    // The books: a changed card asks the save question on a tab switch; cancel keeps the tab.
    QTest::mouseClick(list->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon0")),
                      Qt::LeftButton);
    ASSERT_EQ(list->ActMainTabIdx(), 0);
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    ASSERT_EQ(grid->Rows(), 6);
    // Marks the open card as changed without editing it, which is all the save question depends
    // on.
    cc::cardState().ChgFlg = 1;
    answers = {ms::vbCancel};
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("lblSubTabNm1")),
                      Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("作成中のカードを保存しますか？"));
    EXPECT_EQ(list->ActSubTabIdx(), 0);
    // The cancelled question left the card marked as changed, so the mark set by hand is taken off
    // by hand.
    cc::cardState().ChgFlg = 0;

    // Search by the title, then back to all; sort by the title descending.
    list->SubSearchShow();
    auto* search = list->findChild<frmListSearch*>();
    ASSERT_TRUE(search);
    search->findChild<QLineEdit*>(QStringLiteral("txtSearchMoji"))->setText(QStringLiteral("三"));
    QTest::mouseClick(search->findChild<QPushButton*>(QStringLiteral("cmdSearch")), Qt::LeftButton);
    EXPECT_EQ(grid->Rows(), 2);
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("imgOptCap1")), Qt::LeftButton);
    ASSERT_EQ(grid->Rows(), 6);
    auto* grid2 = list->findChild<FlexGrid*>(QStringLiteral("grid2"));
    const QRect title = grid2->visualRect(grid2->model()->index(0, 1));
    // The first click sorts by the title ascending, the second turns it to descending. The order 2
    // is checked only after the restart, where it also proves that the sort was stored.
    QTest::mouseClick(grid2->viewport(), Qt::LeftButton, {}, title.center());
    QTest::mouseClick(grid2->viewport(), Qt::LeftButton, {}, title.center());
    EXPECT_EQ(list->SortCol(), 1);

    // Delete three selected rows after the question.
    asked.clear();
    for (int r : {1, 2, 3}) grid->setIsSelected(r, true);
    DeletingCardWindow deleter;
    cc::cards().CardNotifier->Add(&deleter);
    answers = {ms::vbYes};
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("imgRowEdit20")),
                      Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], QStringLiteral("削除します。よろしいですか？"));
    // Five books less three, and the title row.
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(deleter.deleted.size(), 3u);
    cc::cards().CardNotifier->Remove(QStringLiteral("deleter"));

    // Put 著者 first with the column dialog.
    QTimer::singleShot(0, [] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        auto* shown = dialog->findChild<QListWidget*>(QStringLiteral("List1"));
        // Row 1 is 著者, the second column; moved up once, it changes places with the title column.
        shown->setCurrentRow(1);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdUpDown0")),
                          Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOkCancel0")),
                          Qt::LeftButton);
    });
    list->findChild<QAction*>(QStringLiteral("mnuToolItem1"))->trigger();
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("著者"));
    list->grab().save(platform::testing::artifactFolder() + "orglist-books.png");
    // Taken after the last change, to be compared with the window of the next start.
    const QSize size = list->size();

    // Reopen: the layout, the sort and the window's size are kept.
    list->close();
    // Deleting the program object and making a new one is the restart: what the new window knows
    // has to come from the ini files and databases. The pointers to the old window and its widgets
    // are not used from here on.
    delete cls;
    cls = new clsSeiri();
    frmList* again = open(QStringLiteral("1"));
    ASSERT_TRUE(again);
    auto* grid3 = again->findChild<FlexGrid*>(QStringLiteral("grid"));
    EXPECT_EQ(grid3->TextMatrix(0, 1), QStringLiteral("著者"));
    EXPECT_EQ(again->SortCol(), 1);
    EXPECT_EQ(again->SortOrder(), 2);
    EXPECT_EQ(again->size(), size);
    // The two books left over from the deletion and the title row.
    EXPECT_EQ(grid3->Rows(), 3);
}

// Tests the two helpers behind the search without opening a window: one builds the condition for
// the database, the other compares text.
TEST(ListSearch, ConditionsJoinWithQuotesDoubledAndTextMatchIgnoresBreaks)
{
    list::ListSearchJoken j;
    // Counted from 1, so the entries 1 to 3 are filled and entry 0 stays out of use.
    j.JokenCnt = 3;
    // The fifth value tells text from number: with 0 the value is put in quotes and its own quotes
    // are doubled, with 1 it is written bare. So O'Hara becomes 'O''Hara', while the season flags
    // become plain 1.
    j.Joken[1] = {QStringLiteral("著者"),
                  QStringLiteral("WriterNm"),
                  QStringLiteral("O'Hara"),
                  QStringLiteral("O'Hara"),
                  0,
                  QStringLiteral("=")};
    j.Joken[2] = {QStringLiteral("季節"), QStringLiteral("SpringFlg"), QStringLiteral("1"), {}, 1,
                  QStringLiteral("=")};
    j.Joken[3] = {QStringLiteral("季節"),
                  QStringLiteral("WinterFlg"),
                  QStringLiteral("1"),
                  QStringLiteral("春冬"),
                  1,
                  QStringLiteral("=")};
    EXPECT_EQ(list::FncJokenWhere(2, j),
              QStringLiteral("WriterNm = 'O''Hara' AND SpringFlg = 1 AND WinterFlg = 1"));
    // In state 1 the same conditions give an empty text: they are kept but do not narrow the list.
    EXPECT_EQ(list::FncJokenWhere(1, j), QString());
    const struct
    {
        const char* stored;
        const char* find;
        bool match;
    } cases[] = {{"春の\r\n海", "春の海", true}, {"春の\n海", "春の海", true},
                 {"春の\t海", "春の海", true},   {"Book", "book", false},
                 {"ＡＢ", "AB", false},          {"abc", "b", true}};
    // Breaks and tabs inside the stored text are passed over, and a part of the text is enough for
    // a match, as "b" in "abc". Upper and lower case differ, and so do full-width and half-width
    // letters: neither "Book" and "book" nor "ＡＢ" and "AB" match.
    for (const auto& c : cases)
        EXPECT_EQ(list::FncMojiMatch(QString::fromUtf8(c.stored), QString::fromUtf8(c.find)),
                  c.match)
            << c.stored;
}

// Stands in for the desktop's viewer of local files.
class FileViewer : public QObject
{
    Q_OBJECT

public:
    // The addresses in the order they were opened.
    QList<QUrl> opened;

public Q_SLOTS:
    // Called by its name through setUrlHandler, so it must stay a slot with this name.
    void open(const QUrl& url) { opened << url; }
};

TEST_F(ListWindow, TheToolBarBoxesAndKindTabsShowDrawnPictures)
{
    frmList* list = open(QStringLiteral("1"));
    // The tips in the order of the icon numbers, so tips[i] belongs to imgToolIcon followed by i.
    const char* const tips[6] = {"検索", "印刷", "設定", "カード表示", "ヘルプ", "終了"};
    QList<QImage> drawn;
    for (int i = 0; i <= 5; ++i) {
        auto* icon = list->findChild<QToolButton*>(QStringLiteral("imgToolIcon%1").arg(i));
        ASSERT_TRUE(icon) << i;
        EXPECT_EQ(icon->toolButtonStyle(), Qt::ToolButtonIconOnly) << i;
        EXPECT_EQ(icon->toolTip(), QString::fromUtf8(tips[i])) << i;
        const QImage normal = icon->icon().pixmap(40, 40).toImage();
        // The picture of the disabled state must look different, or a disabled icon could not be
        // told from an enabled one.
        const QImage greyed = icon->icon().pixmap(40, 40, QIcon::Disabled).toImage();
        ASSERT_FALSE(normal.isNull()) << i;
        EXPECT_NE(normal, greyed) << i;
        // Compared with all pictures gathered so far, which makes every pair of the six differ.
        EXPECT_FALSE(drawn.contains(normal)) << i << " looks like another icon";
        drawn << normal;
    }
    for (int i = 0; i < 3; ++i) {
        auto* box = list->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon%1").arg(i));
        EXPECT_FALSE(box->icon().isNull()) << i;
        EXPECT_FALSE(box->text().isEmpty()) << i;  // the box name stays under its picture
    }
    // The chosen tab stands a little higher than the others, under the tool bar.
    auto* chosen = list->findChild<QPushButton*>(QStringLiteral("lblSubTabNm0"));
    auto* other = list->findChild<QPushButton*>(QStringLiteral("lblSubTabNm1"));
    // y grows downwards, so the smaller value is the higher tab.
    EXPECT_LT(chosen->y(), other->y());
    EXPECT_GE(chosen->y(),
              list->findChild<QWidget*>(QStringLiteral("picTool"))->geometry().bottom());
    // Resizing lays the tabs out again, and the raised place of the chosen one must come through
    // it.
    list->resize(list->width() + 40, list->height());
    EXPECT_LT(chosen->y(), other->y());  // also after the window was resized
    // Each belongings kind has its own tab picture.
    QList<QImage> tabs;
    for (int k = 0; k < 6; ++k) {
        auto* tab = list->findChild<QPushButton*>(QStringLiteral("lblSubTabNm%1").arg(k));
        const QImage picture = tab->icon().pixmap(24, 24).toImage();
        ASSERT_FALSE(picture.isNull()) << k;
        EXPECT_FALSE(tabs.contains(picture)) << k;
        tabs << picture;
    }
    const QImage deleteIcon = list->findChild<QPushButton*>(QStringLiteral("imgRowEdit20"))
                                  ->icon()
                                  .pixmap(18, 18)
                                  .toImage();
    EXPECT_FALSE(deleteIcon.isNull());
    // The strip behind the icons is painted from the skin.
    const QImage strip =
        common::SkinCanvas::layer(list->findChild<QWidget*>(QStringLiteral("picTool"))).toImage();
    ASSERT_FALSE(strip.isNull());
    // A pixel inside the strip that is not fully transparent: something has been painted into the
    // layer, not merely an empty one created.
    EXPECT_GT(strip.pixelColor(40, 20).alpha(), 0);
    // Kept for looking at only.
    list->grab().save(platform::testing::artifactFolder() + "orglist-pictures.png");
}

TEST_F(ListWindow, HelpOpensTheSuiteHelpFileFromTheIconAndTheMenu)
{
    const QString install = platform::testing::makeTempFolder(QStringLiteral("install"));
    // The help file is looked for in the folder named by this registry value, so it is pointed at
    // the temporary folder.
    platform::registry::setString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, QStringLiteral("Path"), install);
    FileViewer viewer;
    // Receives file addresses in place of the desktop, so nothing is started.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "open");
    frmList* list = open(QStringLiteral("1"));
    auto* icon = list->findChild<QToolButton*>(QStringLiteral("imgToolIcon4"));
    // No help pages installed: nothing opens and the user is told which file is missing.
    asked.clear();
    QTest::mouseClick(icon, Qt::LeftButton);
    EXPECT_TRUE(viewer.opened.isEmpty());
    ASSERT_EQ(asked.size(), 1u);
    // The message ends with the full path. The file name follows the folder directly, as the
    // folder's text already ends in a separator.
    EXPECT_EQ(asked[0], QStringLiteral("「ヘルプ」のファイルが見つかりません。\n") + install +
                            QStringLiteral("lumora6.html"));
    asked.clear();
    // The same path the message named is now created, empty, since only its presence matters.
    QFile help(install + QStringLiteral("lumora6.html"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.close();
    QTest::mouseClick(icon, Qt::LeftButton);
    list->findChild<QAction*>(QStringLiteral("mnuHelpItem0"))->trigger();
    // Taken off before the checks that could end the test early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(viewer.opened.size(), 2);
    EXPECT_EQ(viewer.opened[0], QUrl::fromLocalFile(install + QStringLiteral("lumora6.html")));
    // Icon and menu command must lead to the same page.
    EXPECT_EQ(viewer.opened[1], viewer.opened[0]);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(list->isVisible());
}

TEST_F(ListWindow, SelectedRowsLookSelectedOnlyOnceARowWasEntered)
{
    addBook(QStringLiteral("青"), 0);
    addBook(QStringLiteral("赤"), 0);
    frmList* list = open(QStringLiteral("1"));
    auto* grid = list->findChild<FlexGrid*>(QStringLiteral("grid"));
    // Just after reading the rows, no card has been chosen, so the grid marks none.
    EXPECT_EQ(grid->HighLight(), platform::flexgrid::flexHighlightNever);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(2, 1)).center());
    // The list's own value and the grid's setting are two things; the click has to change both.
    EXPECT_EQ(list->HighLight(), 1);
    EXPECT_EQ(grid->HighLight(), platform::flexgrid::flexHighlightAlways);
    // Reading the rows again (another kind and back) turns it off.
    list->SubSubTabClick(1);
    list->SubSubTabClick(0);
    EXPECT_EQ(grid->HighLight(), platform::flexgrid::flexHighlightNever);
}

// The list window and its search and column dialogs are written in 9.75-point Gothic, every
// caption of the search dialog whole in its place; the boxes' names under their icons and the
// list's rows keep the desktop's type, in which they fit.
TEST_F(ListWindow, TheListAndItsDialogsAreWrittenInTheirGothic)
{
    frmList* list = open(QStringLiteral("1"));
    // The typeface is asked for by its substitute, the family really used for that name on the
    // machine. Comparing 9.75 exactly is in order, since the number has an exact binary form.
    auto gothic = [](const QWidget* w) {
        return w->font().family() ==
                   platform::ui::substituteFontFamily(QStringLiteral("ＭＳ ゴシック")) &&
               w->font().pointSizeF() == 9.75;
    };
    EXPECT_TRUE(gothic(list));
    // The list itself keeps the desktop's type, in which its columns fit the smallest screen.
    EXPECT_EQ(list->findChild<QWidget*>(QStringLiteral("grid"))->font(), QApplication::font());
    EXPECT_EQ(list->findChild<QWidget*>(QStringLiteral("grid2"))->font(), QApplication::font());
    auto* box = list->findChild<QToolButton*>(QStringLiteral("ImgMainTabIcon0"));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->font(), QApplication::font());
    // The kinds' names on their tabs in 8.25-point proportional Gothic, each whole beside its
    // icon.
    for (int k = 0; k < 7; ++k) {
        auto* tab = list->findChild<QPushButton*>(QStringLiteral("lblSubTabNm%1").arg(k));
        ASSERT_TRUE(tab) << k;
        // A tab button without a kind is hidden, and its type and width mean nothing.
        if (!tab->isVisible()) continue;
        EXPECT_EQ(tab->font().family(),
                  platform::ui::substituteFontFamily(QStringLiteral("ＭＳ Ｐゴシック")))
            << k;
        EXPECT_DOUBLE_EQ(tab->font().pointSizeF(), 8.25) << k;
        // Icon and text stand side by side, so their widths together must fit into the tab.
        EXPECT_LE(tab->fontMetrics().horizontalAdvance(tab->text()) + tab->iconSize().width(),
                  tab->width())
            << tab->text().toStdString();
    }

    list->SubSearchShow();
    auto* search = list->findChild<frmListSearch*>();
    ASSERT_TRUE(search);
    EXPECT_TRUE(gothic(search));
    // The classification keys' captions are a size smaller.
    EXPECT_DOUBLE_EQ(
        search->findChild<QLabel*>(QStringLiteral("lblBunruiNm0"))->font().pointSizeF(), 9);
    // The item frame's title in 9-point proportional Gothic, whole; its keys in the dialog's
    // Gothic.
    auto* itemFrame = search->findChild<QGroupBox*>(QStringLiteral("Fra0"));
    ASSERT_TRUE(itemFrame);
    EXPECT_EQ(itemFrame->font().family(),
              platform::ui::substituteFontFamily(QStringLiteral("ＭＳ Ｐゴシック")));
    EXPECT_DOUBLE_EQ(itemFrame->font().pointSizeF(), 9);
    EXPECT_LE(itemFrame->fontMetrics().horizontalAdvance(itemFrame->title()), itemFrame->width());
    EXPECT_TRUE(gothic(search->findChild<QWidget*>(QStringLiteral("cboBunrui0"))));
    // Goes through every widget of the search dialog, so a caption added later is checked too.
    for (QWidget* w : search->findChildren<QWidget*>()) {
        // Asks for visibility within the dialog, which leaves out parts that the current kind does
        // not use.
        if (!w->isVisibleTo(search)) continue;
        QString caption;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A caption that wraps needs its lines' height.
            if (l->wordWrap()) {
                // For a label that wraps, the width proves nothing: what counts is whether its
                // lines, at the present width, fit into its height.
                EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->text().toStdString();
                continue;
            }
            caption = l->text();
        }
        if (auto* b = qobject_cast<QAbstractButton*>(w)) caption = b->text();
        // Captions with fixed line breaks are left out, because measured as one line they would
        // come out too wide.
        if (caption.isEmpty() || caption.contains(QLatin1Char('\n'))) continue;
        EXPECT_LE(w->fontMetrics().tightBoundingRect(caption).right(), w->width())
            << w->objectName().toStdString() << " " << caption.toStdString();
    }
    // Put away before the column dialog opens, so that dialog comes up over the list alone.
    search->hide();

    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->objectName(), QStringLiteral("frmListSet"));
        EXPECT_EQ(dialog->font().family(),
                  platform::ui::substituteFontFamily(QStringLiteral("ＭＳ ゴシック")));
        EXPECT_DOUBLE_EQ(dialog->font().pointSizeF(), 9.75);
        // The kind's name in 8.25-point proportional Gothic, "表示する→" in 9 points, each
        // drawn whole.
        struct Case
        {
            const char* control;
            const char* face;
            double points;
        };
        // Three controls with their expected type; the two buttons share the family and differ in
        // size only, 9 and 9.75 points.
        for (const Case& c :
             {Case{"lblTitle", "ＭＳ Ｐゴシック", 8.25}, Case{"cmdDisp0", "ＭＳ ゴシック", 9},
              Case{"cmdDisp1", "ＭＳ ゴシック", 9.75}}) {
            // Looked up as a plain widget because the table mixes a label and buttons; the caption
            // is then read according to the real type.
            auto* w = dialog->findChild<QWidget*>(QString::fromLatin1(c.control));
            ASSERT_TRUE(w) << c.control;
            EXPECT_EQ(w->font().family(),
                      platform::ui::substituteFontFamily(QString::fromUtf8(c.face)))
                << c.control;
            EXPECT_DOUBLE_EQ(w->font().pointSizeF(), c.points) << c.control;
            QString caption;
            if (auto* l = qobject_cast<QLabel*>(w)) caption = l->text();
            if (auto* b = qobject_cast<QAbstractButton*>(w)) caption = b->text();
            EXPECT_FALSE(caption.isEmpty()) << c.control;
            EXPECT_LE(w->fontMetrics().horizontalAdvance(caption), w->width()) << c.control;
        }
        // Ends the modal dialog, and with it the menu command waiting below.
        dialog->close();
    });
    list->findChild<QAction*>(QStringLiteral("mnuToolItem1"))->trigger();
}

// Boxes for words are to start with the input method open, the box for a width with it closed.
// Only the hint on each box is read, so nothing has to be typed.
TEST_F(ListWindow, TheDialogsSwitchTheInputMethodForWhatIsTypedInThem)
{
    frmList* list = open(QStringLiteral("1"));
    const auto imeOpen = [](QWidget* box) {
        // The hint asking for Latin input stands for a closed input method; a box without it
        // counts as open.
        return !box->inputMethodHints().testFlag(Qt::ImhPreferLatin);
    };
    list->SubSearchShow();
    auto* search = list->findChild<frmListSearch*>();
    ASSERT_TRUE(search);
    EXPECT_TRUE(imeOpen(search->findChild<QLineEdit*>(QStringLiteral("txtSearchMoji"))));
    search->hide();
    // The dialogs from here on are only constructed and never shown, so the hints must be set when
    // the dialog is built or, for the names, once the menu number is given.
    cc::frmListSet columns(list);
    EXPECT_FALSE(imeOpen(columns.findChild<QLineEdit*>(QStringLiteral("txtSize"))));
    frmCardSet1 names(list);
    names.setProMenuFlg(1);
    // All ten name boxes, txtTitle0 to txtTitle9, since each takes a name.
    for (int i = 0; i < 10; ++i) {
        auto* box = names.findChild<QLineEdit*>(QStringLiteral("txtTitle%1").arg(i));
        EXPECT_TRUE(imeOpen(box)) << i;
    }
    cc::frmSyurui picks;
    EXPECT_TRUE(imeOpen(picks.findChild<QLineEdit*>(QStringLiteral("txt"))));
}

}  // namespace
}  // namespace organizer

#include "ListWindowTest.moc"
