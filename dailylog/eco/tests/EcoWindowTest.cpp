// The eco check on the daily log's tab, used as a person would.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "common/ui/DefaultSkin.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/eco/EcoMessages.h"
#include "dailylog/eco/frmEcoCheck.h"
#include "dailylog/eco/frmEcoGraph.h"
#include "dailylog/eco/frmMemoCmb.h"
#include "dailylog/eco/frmMemoSet.h"
#include "dailylog/program/NikkaProgram.h"
#include "dailylog/testsupport/GridCellEditor.h"
#include "dailylog/testsupport/GridCellNumberWindow.h"
#include "dailylog/testsupport/NikkaFixture.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/testing/SuiteNumberBoxes.h"
#include "platform/testing/TestSupport.h"

namespace dailylog::eco {
namespace {

using platform::flexgrid::FlexGrid;
namespace mb = common::basModalShow;

// Drives the real window by mouse and keys. No message box waits for a click: each prompt goes
// into shownMessages and is answered at once, so a test can read what the user would have been
// told. The tests mark the first visit as done themselves, since one of them needs it still to
// come.
class EcoWindowTest : public test::NikkaTest
{
protected:
    void SetUp() override
    {
        NikkaTest::SetUp();
        SubRegisterProgramWindows();
        mb::SetMsgBoxAnswerer([this](const mb::MsgBoxRequest& r) {
            shownMessages.append(r.prompt);
            // The low three bits of buttons hold the kind of box. A yes/no box is answered Yes and
            // any other one OK, so questions are agreed to.
            return int16_t((r.buttons & 7) == mb::vbYesNo ? mb::vbYes : mb::vbOK);
        });
    }

    // The registry makes the view without a parent, so the caller owns it through the returned
    // pointer. Events are run once after the show so that pending layout work is done before the
    // first check.
    std::unique_ptr<frmEcoCheck> open(QSize size = QSize(1000, 700))
    {
        auto* view = qobject_cast<frmEcoCheck*>(
            common::WindowRegistry::Create(QStringLiteral("frmEcoCheck"), nullptr));
        EXPECT_NE(view, nullptr);
        view->resize(size);
        view->show();
        QCoreApplication::processEvents();
        return std::unique_ptr<frmEcoCheck>(view);
    }

    // Reports a missing child by its name. EXPECT is used because ASSERT returns without a value,
    // which does not compile in a function that has to return one.
    template <typename T>
    static T* find(QWidget* w, const QString& name)
    {
        T* c = w->findChild<T*>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }

    // Enters a text into one grid cell as a user would: open the editor, replace what it holds,
    // press Return. The view may cut or refuse the text, so callers read TextMatrix afterwards to
    // see what was kept.
    static void typeCell(FlexGrid* g, int row, int col, const QString& text)
    {
        QLineEdit* e = test::openCellEditor(g, row, col);
        ASSERT_NE(e, nullptr);
        e->selectAll();
        // One character outside ASCII sends the whole text as an input method commit. Pure ASCII,
        // 12a34 for one, goes key by key, so the editor's handling of single keys is met as well.
        bool ascii = true;
        for (const QChar c : text) ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            QTest::keyClicks(e, text);
        } else {
            // Japanese arrives whole, as an input method commits it.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(e, &commit);
        }
        QTest::keyClick(e, Qt::Key_Return);
        QCoreApplication::processEvents();
    }

    // Index 0 is electricity, 1 water, 2 gas. Return enters the reading. Events are not run here,
    // so a caller that goes on to measure the layout runs them itself.
    static void typeMeter(QWidget* w, int index, const QString& text)
    {
        auto* box = find<QLineEdit>(w, QStringLiteral("TxtQuant_%1").arg(index));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Looks for the common base class, because the tool strip has QToolButtons while the month row
    // has QPushButtons.
    static void click(QWidget* w, const QString& name)
    {
        QTest::mouseClick(find<QAbstractButton>(w, name), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The cell is scrolled into view first: the rectangle of a cell outside the viewport gives no
    // point that the mouse can hit.
    static void clickCell(FlexGrid* g, int row, int col)
    {
        g->ShowCell(row, col);
        const QRect cell = g->visualRect(g->model()->index(row, col));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        QCoreApplication::processEvents();
    }

    QString eco() const { return dataFolder() + QStringLiteral("EcoCheck.mdb"); }
};

TEST_F(EcoWindowTest, TheItemColumnsShareTheGridsWidthWithoutASidewaysScrollBar)
{
    // Records the first visit as done; without it the monthly memo window would open by itself
    // together with the view.
    basIniIO::SubSaveEcoStart();
    // The page beside the main window's tab column at the standard size, and a wider one.
    for (const QSize page : {QSize(696, 454), QSize(1000, 700)}) {
        auto view = open(page);
        auto* grid = find<FlexGrid>(view.get(), "GrdCalendar");
        auto* total = find<FlexGrid>(view.get(), "grdTotal");
        // columnWidth gives pixels, ColWidth twips at 15 to the pixel: the day column of 960 is 64
        // pixels wide and the memo column of 1680 is 112.
        int columns = 0;
        for (int c = 0; c < grid->Cols(); ++c) columns += grid->columnWidth(c);
        EXPECT_LE(columns, grid->viewport()->width()) << page.width();
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << page.width();
        EXPECT_EQ(grid->ColWidth(0), 960);
        EXPECT_EQ(grid->ColWidth(1), 1680);
        // Columns 2 to 10 hold the nine items and are equally wide. The totals grid has one
        // caption column where this grid has day and memo, so its first item column is 1.
        for (int c = 3; c <= 10; ++c) EXPECT_EQ(grid->ColWidth(c), grid->ColWidth(2)) << c;
        EXPECT_EQ(total->ColWidth(1), grid->ColWidth(2));
        if (page.width() > 696) EXPECT_GT(grid->ColWidth(2), 820) << "the room is shared";
    }
}

// Counts the pixels of a part of a picture darker than mid grey.
int darkPixels(const QImage& image, const QRect& part)
{
    // right() and bottom() of a QRect are its last column and row, so both loops include them.
    int dark = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qGray(image.pixel(x, y)) < 110) ++dark;
    return dark;
}

TEST_F(EcoWindowTest, TheItemColumnsShowTheItemsIconsOverTheirUnitsAndTheStripItsMarks)
{
    basIniIO::SubSaveEcoStart();
    for (const QSize page : {QSize(696, 454), QSize(1000, 700)}) {
        auto view = open(page);
        // A picture or a place taken before the window is exposed and laid out could belong to an
        // unfinished view.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QTest::qWait(20);
        auto* grid = find<FlexGrid>(view.get(), "GrdCalendar");
        // One picture serves the pixel checks below, so each rectangle has to be mapped into the
        // view's coordinates before it is used on it.
        const QImage shot = view->grab().toImage();
        // One character to an item, in column order, so that item j is found at j - 1: item 1 has
        // ㎏, item 6 has 枚, items 8 and 9 have ㍑.
        const QString units = QStringLiteral("㎏本本本本枚本㍑㍑");
        const int headingBottom =
            grid->mapTo(view.get(), QPoint(0, grid->viewport()->y() + grid->rowHeight(0))).y();
        // As high as an item column is wide and 60 twips more, to the pixel.
        EXPECT_GE(grid->RowHeight(0) + 15, grid->ColWidth(2) + 60) << page.width();
        // The day and memo headings and the totals' caption: bold, 10 points.
        auto* total = find<FlexGrid>(view.get(), "grdTotal");
        for (auto [g, col] : {std::pair{grid, 0}, std::pair{grid, 1}, std::pair{total, 0}}) {
            EXPECT_EQ(g->Cell(platform::flexgrid::flexcpFontSize, 0, col).toDouble(), 10.0) << col;
            EXPECT_TRUE(g->CellFontBold(0, col)) << col;
        }
        for (int j = 1; j <= 9; ++j) {
            // Item j sits one column further right than its number, since column 0 is the day and
            // column 1 the memo.
            const int col = j + 1;
            // The heading holds only the unit, small, at the cell's foot.
            EXPECT_EQ(grid->TextMatrix(0, col), units.mid(j - 1, 1)) << j;
            EXPECT_EQ(grid->Cell(platform::flexgrid::flexcpFontSize, 0, col).toDouble(), 8.0) << j;
            auto* icon = find<QLabel>(grid, QStringLiteral("pic_%1").arg(j));
            ASSERT_TRUE(icon->isVisible()) << j;
            // The grey box lies inside its column's heading, its top 90 twips down.
            const QRect box(icon->mapTo(view.get(), QPoint()), icon->size());
            const int colLeft =
                grid->mapTo(view.get(),
                            QPoint(grid->viewport()->x() + grid->columnViewportPosition(col), 0))
                    .x();
            EXPECT_EQ(box.size(), QSize(34, 31)) << j;
            EXPECT_GE(box.left(), colLeft) << j;
            EXPECT_LE(box.right(), colLeft + grid->columnWidth(col)) << j;
            EXPECT_LT(box.bottom(), headingBottom) << j;
            // On screen: the grey ground at the box's corner, a drawing inside it, and each
            // item's own.
            EXPECT_EQ(shot.pixelColor(box.topLeft() + QPoint(1, 1)), QColor(192, 192, 192)) << j;
            EXPECT_GT(darkPixels(shot, box), 10) << j;
            // Each icon is compared with all those before it, 36 pairs by the end, so no two items
            // can share a drawing.
            for (int k = 1; k < j; ++k)
                EXPECT_NE(icon->pixmap().toImage(),
                          find<QLabel>(grid, QStringLiteral("pic_%1").arg(k))->pixmap().toImage())
                    << j << " " << k;
            // The unit below the box is drawn whole within the heading.
            const QRect unitArea(colLeft + 1, box.bottom() + 1, grid->columnWidth(col) - 2,
                                 headingBottom - box.bottom() - 2);
            // The area is taken one pixel in from the column's sides and short of the heading's
            // foot, so that the lines of the grid are not counted as lettering.
            EXPECT_GT(darkPixels(shot, unitArea), 3) << j;
        }
        // The strip's marks are pictures on its colour: a cubic metre after the water and the
        // gas, the words of the CO2 total before it; no text stands in for them.
        auto* strip = find<QWidget>(view.get(), "picTotalArea");
        for (QLabel* l : strip->findChildren<QLabel*>()) {
            EXPECT_FALSE(l->text().contains(QStringLiteral("m³"))) << l->objectName().toStdString();
            EXPECT_FALSE(l->text().contains(QStringLiteral("CO"))) << l->objectName().toStdString();
        }
        EXPECT_EQ(find<QLabel>(strip, "lblDenki_1")->text(), QStringLiteral("kwh"));
        const QColor stripColour(144, 208, 255);
        for (int k = 0; k < 3; ++k) {
            auto* mark = find<QLabel>(strip, QStringLiteral("Picture1_%1").arg(k));
            ASSERT_TRUE(mark->isVisible()) << k;
            const QRect box(mark->mapTo(view.get(), QPoint()), mark->size());
            EXPECT_EQ(shot.pixelColor(box.topLeft()), stripColour) << k;
            EXPECT_GT(darkPixels(shot, box), 8) << k;
            // The whole lettering lies inside the box: its edges are bare.
            EXPECT_EQ(darkPixels(shot, QRect(box.left(), box.top(), 1, box.height())), 0) << k;
            EXPECT_EQ(darkPixels(shot, QRect(box.right(), box.top(), 1, box.height())), 0) << k;
        }
        const QRect waterMark(find<QLabel>(strip, "Picture1_0")->mapTo(view.get(), QPoint()),
                              find<QLabel>(strip, "Picture1_0")->size());
        const QRect gasMark(find<QLabel>(strip, "Picture1_1")->mapTo(view.get(), QPoint()),
                            find<QLabel>(strip, "Picture1_1")->size());
        EXPECT_EQ(shot.copy(waterMark), shot.copy(gasMark));
        EXPECT_EQ(find<QLabel>(strip, "Picture1_2")->size(), QSize(85, 18));
        EXPECT_LT(find<QLabel>(strip, "Picture1_2")->x(), find<QLabel>(strip, "lblCo2_1")->x());
        EXPECT_TRUE(view->close());
    }
}

TEST_F(EcoWindowTest, TheMonthRowAndTheMeterStripStandAtTheirDesignPlacesWithEveryTextWhole)
{
    basIniIO::SubSaveEcoStart();
    auto view = open(QSize(696, 454));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QTest::qWait(20);
    const QImage shot = view->grab().toImage();
    view->grab().save(platform::testing::artifactFolder() + "eco-places.png");
    // The widgets sit in different parents, so their places can be compared only after each is
    // mapped to the view.
    auto placeIn = [&](QWidget* w) { return QRect(w->mapTo(view.get(), QPoint()), w->size()); };
    // Sets the advance width of a text in the widget's own font against the room it has. The
    // callers pass the longest text a field has to show, so that shorter ones fit too.
    auto fits = [](const QString& text, const QFont& font, int room) {
        return QFontMetrics(font).horizontalAdvance(text) <= room;
    };

    // The month row between the tool strip and the day grid; twips at 15 a pixel.
    QWidget* strip = find<QWidget>(view.get(), "picTool");
    QWidget* row = find<QWidget>(view.get(), "picMonthRow");
    auto* grid = find<FlexGrid>(view.get(), "GrdCalendar");
    EXPECT_EQ(placeIn(row).top(), placeIn(strip).bottom() + 1);
    // The design counts twips from the window's top: the row runs from 960 to 1485, which is 525
    // twips or 35 pixels.
    EXPECT_EQ(row->height(), (1485 - 960) / 15);
    EXPECT_EQ(placeIn(grid).top(), placeIn(row).bottom() + 1);
    // Below the strip the view's background is tiled from the skin.
    EXPECT_EQ(
        shot.pixelColor(2, placeIn(strip).bottom() + 4),
        common::DefaultSkin::piece(common::DefaultSkin::Piece::BackTop).toImage().pixelColor(2, 3));
    // Left and width are in twips, to be divided by 15: cmdDateJump with 2625 and 825 stands at
    // pixel 175 and is 55 wide.
    const struct
    {
        const char* name;
        int left, width;
        QString longest;
    } rowParts[] = {{"BtnDay_0", 15, 270, QStringLiteral("＜")},
                    {"BtnDay_1", 1050, 270, QStringLiteral("＞")},
                    {"BtnDay_2", 1410, 270, QStringLiteral("＜")},
                    {"BtnDay_3", 2265, 270, QStringLiteral("＞")},
                    {"cmdDateJump", 2625, 825, QStringLiteral("JUMP")},
                    {"cmdToday", 3570, 795, QStringLiteral("今月")}};
    for (const auto& part : rowParts) {
        auto* b = find<QPushButton>(row, part.name);
        // The design top of 1095 counts from the window while the row itself begins at 960, so
        // inside the row the buttons lie at 73 - 64 = 9 pixels.
        EXPECT_EQ(b->geometry(), QRect(part.left / 15, 1095 / 15 - 960 / 15, part.width / 15, 18))
            << part.name;
        EXPECT_TRUE(fits(part.longest, b->font(), b->width())) << part.name;
    }
    EXPECT_TRUE(find<QPushButton>(row, "cmdDateJump")->font().bold());
    EXPECT_TRUE(find<QPushButton>(row, "cmdToday")->font().bold());
    // The year's and month's labels fill the room between their buttons: white, bold, in the
    // view's 9.75 points, with the longest year and month whole.
    const struct
    {
        const char* name;
        const char* before;
        const char* after;
        QString longest;
    } labels[] = {{"lblNen", "BtnDay_0", "BtnDay_1", QStringLiteral("9999年")},
                  {"lblTuki", "BtnDay_2", "BtnDay_3", QStringLiteral("12月")}};
    for (const auto& l : labels) {
        auto* label = find<QLabel>(row, l.name);
        const QRect before = find<QPushButton>(row, l.before)->geometry();
        const QRect after = find<QPushButton>(row, l.after)->geometry();
        // right() is the last pixel inside a button, so the free room begins one further on. For
        // the year: BtnDay_0 ends at pixel 18 and BtnDay_1 begins at 70, which leaves the label x
        // 19 and a width of 51.
        EXPECT_EQ(label->geometry(), QRect(before.right() + 1, before.top(),
                                           after.left() - before.right() - 1, before.height()))
            << l.name;
        EXPECT_TRUE(label->font().bold()) << l.name;
        EXPECT_EQ(label->font().pointSizeF(), 9.75) << l.name;
        EXPECT_TRUE(fits(l.longest, label->font(), label->contentsRect().width())) << l.name;
        // Two pixels in from the corner lies the label's ground, clear of the lettering in its
        // middle.
        EXPECT_EQ(shot.pixelColor(placeIn(label).topLeft() + QPoint(2, 2)), QColor(Qt::white))
            << l.name;
    }

    // The totals row 375 twips high right under the day grid; the meter strip 50 twips under
    // it, 495 high, 200 from the view's foot.
    auto* total = find<FlexGrid>(view.get(), "grdTotal");
    QWidget* meters = find<QWidget>(view.get(), "picTotalArea");
    EXPECT_EQ(total->height(), 375 / 15);
    EXPECT_EQ(total->rowHeight(0), total->viewport()->height());
    EXPECT_EQ(placeIn(total).top(), placeIn(grid).bottom() + 1);
    // 50 twips are 3.33 pixels and round to 3; the 200 at the view's foot are 13.33 and round to
    // 13. bottom() is the last row inside a rectangle, hence the one pixel added here and taken
    // off there.
    EXPECT_EQ(placeIn(meters).top(), placeIn(total).bottom() + 1 + qRound(50 / 15.0));
    EXPECT_EQ(meters->height(), 495 / 15);
    EXPECT_EQ(view->height() - placeIn(meters).bottom() - 1, qRound(200 / 15.0));
    // Listed from left to right, an order the overlap check in the loop relies on. The picture
    // marks have no text and leave the loop before the font checks.
    const struct
    {
        const char* name;
        int left;
        QString longest;
    } stripParts[] = {{"lblDenki_0", 120, QStringLiteral("電気")},
                      {"TxtQuant_0", 675, QStringLiteral("999,999")},
                      {"lblDenki_1", 1755, QStringLiteral("kwh")},
                      {"lblSuidou_0", 2430, QStringLiteral("水道")},
                      {"TxtQuant_1", 3015, QStringLiteral("999,999")},
                      {"Picture1_0", 4065, QString()},
                      {"lblGasu_0", 4590, QStringLiteral("ガス")},
                      {"TxtQuant_2", 5160, QStringLiteral("999,999")},
                      {"Picture1_1", 6255, QString()},
                      {"Picture1_2", 6915, QString()},
                      {"lblCo2_1", 8205, QStringLiteral("9,999,999.999")},
                      {"lblCo2_2", 9765, QStringLiteral("kg")}};
    // Starting at -1 lets a first part at x 0 pass; each further part must begin beyond the last
    // pixel of the one before.
    int lastRight = -1;
    for (const auto& part : stripParts) {
        QWidget* w = find<QWidget>(meters, part.name);
        EXPECT_EQ(w->x(), qRound(part.left / 15.0)) << part.name;
        // Left to right without overlapping, all inside the strip.
        EXPECT_GT(w->x(), lastRight) << part.name;
        lastRight = w->geometry().right();
        EXPECT_TRUE(meters->rect().contains(w->geometry())) << part.name;
        if (part.longest.isEmpty()) continue;
        int room = w->contentsRect().width();
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            // Besides its text margins a line edit keeps 2 pixels free on each side, so these are
            // taken off the room as well.
            room -= 2 * 2 + box->textMargins().left() + box->textMargins().right();
            EXPECT_EQ(box->font().pointSizeF(), 11.25) << part.name;
        } else {
            // The CO2 figure is the one label in the list that may be in plain type.
            EXPECT_TRUE(w->font().bold() || QLatin1String(part.name) == "lblCo2_1") << part.name;
        }
        EXPECT_TRUE(fits(part.longest, w->font(), room)) << part.name;
    }
    EXPECT_EQ(find<QLineEdit>(meters, "TxtQuant_0")->size(), QSize(1035 / 15, 330 / 15));
    EXPECT_EQ(find<QLineEdit>(meters, "TxtQuant_1")->size(), QSize(1005 / 15, 330 / 15));
    EXPECT_EQ(find<QLabel>(meters, "lblCo2_1")->size(), QSize(1530 / 15, 330 / 15));
    // The CO2 total draws whole in its white box.
    typeMeter(view.get(), 0, QStringLiteral("999999"));
    // 999999 kWh come to 999999 * 0.12 * 44 / 12 = 439,999.56 kg, a long text for the box. Events
    // are run first because typeMeter leaves that to its caller.
    QCoreApplication::processEvents();
    auto* co2 = find<QLabel>(meters, "lblCo2_1");
    EXPECT_TRUE(fits(co2->text(), co2->font(), co2->contentsRect().width()))
        << co2->text().toStdString();
    EXPECT_TRUE(view->close());
}

TEST_F(EcoWindowTest, TheToolStripIsTheSkinsStripWithFivePicturesThatRiseAndSink)
{
    basIniIO::SubSaveEcoStart();
    auto view = open(QSize(696, 454));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    auto* strip = find<QWidget>(view.get(), "picTool");
    EXPECT_EQ(strip->width(), view->width());
    const char* const tips[] = {"グラフ表示", "印刷", "月間メモ設定", "ヘルプ", "終了"};
    const QImage shot = strip->grab().toImage();
    int lastX = -1;
    for (int i = 0; i < 5; ++i) {
        auto* icon = find<QToolButton>(strip, QStringLiteral("imgToolIcon_%1").arg(i));
        EXPECT_EQ(icon->toolTip(), QString::fromUtf8(tips[i])) << i;
        EXPECT_TRUE(icon->autoRaise()) << i;  // raised under the mouse, sunk while pressed
        EXPECT_EQ(icon->toolButtonStyle(), Qt::ToolButtonIconOnly) << i;
        EXPECT_GT(icon->x(), lastX) << i;
        lastX = icon->x();
        // The picture stands on the strip's slot, not on a white box of its own.
        const QRect r = icon->geometry();
        EXPECT_EQ(shot.pixelColor(r.left() + 1, r.top() + 1),
                  strip->grab(QRect(r.left() + 1, r.top() + 1, 1, 1)).toImage().pixelColor(0, 0));
    }
    // The skin's pieces are drawn: the strip is not bare white.
    int coloured = 0;
    // Each fourth pixel of the middle row is looked at, about width / 4 samples; asking for more
    // than width / 8 means that over half of them must not be white.
    for (int x = 0; x < shot.width(); x += 4)
        if (shot.pixelColor(x, shot.height() / 2) != QColor(Qt::white)) ++coloured;
    EXPECT_GT(coloured, shot.width() / 8);
    EXPECT_TRUE(view->close());
}

TEST_F(EcoWindowTest, TenDaysShowUnderTheHeadingAtTheSizeTheViewEndsUpWith)
{
    basIniIO::SubSaveEcoStart();
    auto view = open(QSize(696, 454));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    // The same view is resized here, not opened anew, so the row heights have to follow a later
    // size as well as the first.
    for (const QSize page : {QSize(696, 454), QSize(1000, 700)}) {
        view->resize(page);
        // The rows get their new heights in the course of the resize, so events must run before
        // the grid is measured.
        QTest::qWait(20);
        auto* grid = find<FlexGrid>(view.get(), "GrdCalendar");
        // The grid's inside less about a heading's height, in ten: the first ten days show
        // whole under the heading.
        const QRect inside = grid->contentsRect();
        // In twips: the heading is about as high as an item column is wide, that is the inside
        // width less 2000 shared by nine columns, and the rest goes to ten days. An inside of 660
        // by 340 pixels would give (9900 - 2000) / 9 = 878 for the heading and (5100 - 878) / 10 =
        // 422 a day, about 28 pixels.
        const int day = qRound((inside.height() * 15 - (inside.width() * 15 - 2000) / 9) / 10.0);
        for (int r = 1; r <= view->month().dayCount; ++r)
            EXPECT_NEAR(grid->RowHeight(r), day, 15) << page.width() << " " << r;
        // This month's view stands on today: the family scrolls back to the first day.
        grid->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        QCoreApplication::processEvents();
        const int tenthBottom = grid->rowViewportPosition(10) + grid->rowHeight(10);
        EXPECT_LE(tenthBottom, grid->viewport()->height()) << page.width();
        // A lower limit is needed too: rows made much too small would also show ten days.
        EXPECT_GT(tenthBottom, grid->viewport()->height() * 3 / 4) << page.width();
    }
    EXPECT_TRUE(view->close());
}

TEST_F(EcoWindowTest, ANewUserFillsAMonthWithPatternMemosAndFindsItAllAgain)
{
    const QDate today = QDate::currentDate();
    // No SubSaveEcoStart comes before this, unlike in the other tests of this fixture, so the view
    // finds no earlier visit.
    auto view = open();
    // The first visit ever brings up the monthly memo window by itself.
    auto* set = qobject_cast<frmMemoSet*>(NikkaDialogs().Item(QStringLiteral("frmMemoSet")));
    ASSERT_NE(set, nullptr);
    // The visit is already recorded while the memo window is still up, so the next opening does
    // not bring it again.
    EXPECT_EQ(basIniIO::FncGetEcoStart(), 1);
    EXPECT_EQ(find<QLabel>(set, QStringLiteral("lblDay"))->text(),
              QStringLiteral("%1年%2月").arg(today.year()).arg(today.month()));

    // The first Sunday gets "節電" from the memo list.
    clickCell(find<FlexGrid>(set, QStringLiteral("GrdCalendar")), 1, 1);
    auto* list = qobject_cast<frmMemoCmb*>(NikkaDialogs().Item(QStringLiteral("frmMemoCmb")));
    ASSERT_NE(list, nullptr);
    auto* lst = find<QListWidget>(list, QStringLiteral("LstMemo"));
    // An empty line for no memo comes before the four texts, so a row's index equals the code of
    // its text: picking item 2 puts code 2 into the cell, together with the text that goes with
    // it.
    ASSERT_EQ(lst->count(), 5);
    EXPECT_EQ(lst->item(0)->text(), QString());
    QTest::mouseClick(lst->viewport(), Qt::LeftButton, {},
                      lst->visualItemRect(lst->item(2)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(set->code(1, 1), 2);
    EXPECT_EQ(find<FlexGrid>(set, QStringLiteral("GrdCalendar"))->TextMatrix(1, 1),
              QStringLiteral("節電"));
    // Fills the shown month from the pattern after asking, which the answerer in SetUp agrees to.
    click(set, QStringLiteral("cmdTougetu"));
    EXPECT_EQ(shownMessages.last(), msg::kFillMonth);

    // Qt counts Sunday as day 7. Any seven days in a row contain one, so the loop ends by the 7th.
    int firstSunday = 1;
    while (QDate(today.year(), today.month(), firstSunday).dayOfWeek() != 7) ++firstSunday;
    auto* grid = find<FlexGrid>(view.get(), QStringLiteral("GrdCalendar"));
    EXPECT_EQ(grid->TextMatrix(firstSunday, 1), QStringLiteral("節電"));
    // A memo typed on a day of its own, not on the Sunday the pattern filled (the 3rd in a month
    // that begins on a Friday).
    const int typed = firstSunday == 3 ? 4 : 3;

    typeCell(grid, 1, 2, QStringLiteral("3"));
    typeCell(grid, 2, 3, QStringLiteral("10"));
    // Eight full-width characters are 16 bytes; the cell keeps the six that fit into 12.
    typeCell(grid, typed, 1, QStringLiteral("あいうえおかきく"));
    EXPECT_EQ(grid->TextMatrix(typed, 1), QStringLiteral("あいうえおか"));
    typeMeter(view.get(), 0, QStringLiteral("200"));
    // 3 * 0.24 + 10 * 0.01 + 200 * 0.12 = 24.82 kg of carbon, and times 44/12 that is 91.007 kg of
    // CO2.
    EXPECT_EQ(find<QLabel>(view.get(), QStringLiteral("lblCo2_1"))->text(),
              QStringLiteral("91.007"));
    auto* totals = find<FlexGrid>(view.get(), QStringLiteral("grdTotal"));
    // The totals grid has one column less in front, so its column 2 is item 2, which was typed
    // into column 3 of the day grid.
    EXPECT_EQ(totals->TextMatrix(0, 2), QStringLiteral("10"));

    // A month on and back.
    const QString month = find<QLabel>(view.get(), QStringLiteral("lblTuki"))->text();
    // Leaving the month saves it and coming back reads it from the database, so the values found
    // afterwards have been through both.
    click(view.get(), QStringLiteral("BtnDay_3"));
    EXPECT_NE(find<QLabel>(view.get(), QStringLiteral("lblTuki"))->text(), month);
    // A day without amounts shows 0 in its item cells, not a blank.
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("0"));
    click(view.get(), QStringLiteral("BtnDay_2"));
    EXPECT_EQ(find<QLabel>(view.get(), QStringLiteral("lblTuki"))->text(), month);
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("3"));
    EXPECT_EQ(grid->TextMatrix(typed, 1), QStringLiteral("あいうえおか"));

    // The log closed and opened again.
    EXPECT_TRUE(view->close());
    // This destroys the view and the grid in it, so the old pointer must not be used again: grid
    // is looked up afresh in the new view below.
    view.reset();
    EXPECT_EQ(NikkaWindows().COUNT(), 0);
    auto again = open();
    EXPECT_EQ(NikkaDialogs().Item(QStringLiteral("frmMemoSet")), nullptr);
    grid = find<FlexGrid>(again.get(), QStringLiteral("GrdCalendar"));
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("3"));
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("10"));
    EXPECT_EQ(grid->TextMatrix(typed, 1), QStringLiteral("あいうえおか"));
    EXPECT_EQ(grid->TextMatrix(firstSunday, 1), QStringLiteral("節電"));
    EXPECT_EQ(find<QLineEdit>(again.get(), QStringLiteral("TxtQuant_0"))->text(),
              QStringLiteral("200"));
    EXPECT_EQ(find<QLabel>(again.get(), QStringLiteral("lblCo2_1"))->text(),
              QStringLiteral("91.007"));
    EXPECT_TRUE(again->close());
}

TEST_F(EcoWindowTest, AFailedSaveKeepsTheMonthAndWhatWasTyped)
{
    basIniIO::SubSaveEcoStart();
    auto view = open();
    auto* grid = find<FlexGrid>(view.get(), QStringLiteral("GrdCalendar"));
    // Row 2 is the 2nd and column 2 is item 1, so the amount must turn up in Ryo1 at the end.
    typeCell(grid, 2, 2, QStringLiteral("7"));
    const QString month = find<QLabel>(view.get(), QStringLiteral("lblTuki"))->text();
    // Dropped after the view has loaded its month, so the loss first shows when the view tries to
    // save.
    ASSERT_TRUE(nikka().DbEcoCheck->DbExecute(QStringLiteral("DROP TABLE エコチェック月単位")));
    click(view.get(), QStringLiteral("BtnDay_3"));
    ASSERT_FALSE(shownMessages.isEmpty());
    EXPECT_EQ(shownMessages.last(), msg::kSaveFailed);
    EXPECT_EQ(find<QLabel>(view.get(), QStringLiteral("lblTuki"))->text(), month);
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("7"));
    // The typed 7 is still in the grid alone: the failed save has put no day row into the database
    // either.
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM エコチェック日単位").toInt(), 0);
    // Closing saves as well, so it is refused as long as the table is missing.
    EXPECT_FALSE(view->close());
    // With the table back the same close goes through and writes what the grid still held, without
    // anything being typed again.
    ASSERT_TRUE(nikka().DbEcoCheck->DbExecute(
        QStringLiteral("CREATE TABLE エコチェック月単位 (EcoDate LONG, Denki LONG, Suido LONG, "
                       "Gus LONG, Co2 DOUBLE)")));
    EXPECT_TRUE(view->close());
    EXPECT_EQ(scalar(eco(), "SELECT Ryo1 FROM エコチェック日単位").toInt(), 7);
}

// Every way off the shown month saves it first; a save made to fail tells the user, and the
// window stays on the month with what was typed.
TEST_F(EcoWindowTest, EveryMoveWithAFailingSaveKeepsTheWindowTheMonthAndTheValues)
{
    // Two buttons for the year, two for the month, the current month, the chart and the print. The
    // last two stay on the month but save it first as well.
    const char* moves[] = {"BtnDay_0", "BtnDay_1",      "BtnDay_2",     "BtnDay_3",
                           "cmdToday", "imgToolIcon_0", "imgToolIcon_1"};
    basIniIO::SubSaveEcoStart();
    auto view = open();
    view->SubMoveTo(2020, 6);  // not this month, so 今日 moves too
    auto* grid = find<FlexGrid>(view.get(), QStringLiteral("GrdCalendar"));
    typeCell(grid, 2, 10, QStringLiteral("40"));  // petrol
    typeMeter(view.get(), 0, QStringLiteral("300"));
    // Taken before the table goes, so that each refused move is held against the same total.
    const QString co2 = find<QLabel>(view.get(), QStringLiteral("lblCo2_1"))->text();
    ASSERT_TRUE(nikka().DbEcoCheck->DbExecute(QStringLiteral("DROP TABLE エコチェック月単位")));
    for (const char* move : moves) {
        // Emptied on each turn, so the list must hold exactly one message per move: neither
        // silence nor a second box passes.
        shownMessages.clear();
        click(view.get(), QString::fromLatin1(move));
        QCoreApplication::processEvents();
        EXPECT_EQ(shownMessages, QStringList{msg::kSaveFailed}) << move;
        EXPECT_TRUE(view->isVisible()) << move;
        EXPECT_EQ(find<QLabel>(view.get(), QStringLiteral("lblNen"))->text(),
                  QStringLiteral("2020年"))
            << move;
        EXPECT_EQ(find<QLabel>(view.get(), QStringLiteral("lblTuki"))->text(),
                  QStringLiteral("6月"))
            << move;
        EXPECT_EQ(grid->TextMatrix(2, 10), QStringLiteral("40")) << move;
        EXPECT_EQ(find<QLineEdit>(view.get(), QStringLiteral("TxtQuant_0"))->text(),
                  QStringLiteral("300"))
            << move;
        EXPECT_EQ(find<QLabel>(view.get(), QStringLiteral("lblCo2_1"))->text(), co2) << move;
        // A refused save also keeps the chart from opening, since it draws what is stored and
        // would lack the typed values.
        EXPECT_EQ(NikkaDialogs().Item(QStringLiteral("frmEcoGraph")), nullptr) << move;
    }
    // Unloading with the program (its main window closing) is refused the same way.
    shownMessages.clear();
    int16_t cancel = 0;
    // FrmUnload answers through its argument: 0 goes in, and 1 coming back means that the window
    // has to stay.
    view->FrmUnload(cancel);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(shownMessages, QStringList{msg::kSaveFailed});
    EXPECT_TRUE(view->isVisible());
    // Once the save can work again the close writes everything that was kept.
    ASSERT_TRUE(nikka().DbEcoCheck->DbExecute(
        QStringLiteral("CREATE TABLE エコチェック月単位 (EcoDate LONG, Denki LONG, Suido LONG, "
                       "Gus LONG, Co2 DOUBLE)")));
    EXPECT_TRUE(view->close());
    // Column 10 is item 9 and row 2 is the 2nd, so the petrol is found in Ryo9 of 20200602.
    EXPECT_EQ(scalar(eco(), "SELECT Ryo9 FROM エコチェック日単位 WHERE EcoDate=20200602").toInt(),
              40);
    EXPECT_EQ(scalar(eco(), "SELECT Denki FROM エコチェック月単位 WHERE EcoDate=202006").toInt(),
              300);
}

// A month of 40 L petrol, 20 L kerosene, 30 m³ gas and 300 kWh shows its CO2: the carbon
// factors times 44/12 (93.87 + 50.60 + 70.40 + 132.00 kg).
TEST_F(EcoWindowTest, FuelsAndElectricityShowTheirCo2)
{
    basIniIO::SubSaveEcoStart();
    auto view = open();
    auto* grid = find<FlexGrid>(view.get(), QStringLiteral("GrdCalendar"));
    auto* co2 = find<QLabel>(view.get(), QStringLiteral("lblCo2_1"));
    typeCell(grid, 1, 10, QStringLiteral("40"));  // petrol
    // Item n is in column n + 1, so petrol is item 9: 40 * 0.64 = 25.6 kg of carbon, times 44/12
    // is 93.867.
    EXPECT_EQ(co2->text(), QStringLiteral("93.867"));
    typeCell(grid, 2, 9, QStringLiteral("20"));  // kerosene
    // 20 * 0.69 = 13.8 kg of carbon add 50.6 kg of CO2. The total has to follow each entry at
    // once, without a save or a change of month in between.
    EXPECT_EQ(co2->text(), QStringLiteral("144.467"));
    typeMeter(view.get(), 2, QStringLiteral("30"));  // gas
    // 30 * 0.64 = 19.2 kg of carbon add 70.4 kg of CO2; the meters count in the same total as the
    // days.
    EXPECT_EQ(co2->text(), QStringLiteral("214.867"));
    typeMeter(view.get(), 0, QStringLiteral("300"));  // electricity
    // 300 * 0.12 = 36 kg of carbon add 132 kg of CO2.
    EXPECT_EQ(co2->text(), QStringLiteral("346.867"));
    EXPECT_TRUE(view->close());
}

TEST_F(EcoWindowTest, MonthButtonsStopAt1980AndTodayOnTheCurrentMonthDoesNothing)
{
    basIniIO::SubSaveEcoStart();
    auto view = open();
    auto* nen = find<QLabel>(view.get(), QStringLiteral("lblNen"));
    auto* tuki = find<QLabel>(view.get(), QStringLiteral("lblTuki"));
    // Begins one year above the lower limit: the first step back gives January 1980, and from
    // there neither the year button nor the month button goes further.
    view->SubMoveTo(1981, 1);
    click(view.get(), QStringLiteral("BtnDay_0"));
    EXPECT_EQ(nen->text(), QStringLiteral("1980年"));
    click(view.get(), QStringLiteral("BtnDay_0"));
    EXPECT_EQ(nen->text(), QStringLiteral("1980年"));
    click(view.get(), QStringLiteral("BtnDay_2"));
    EXPECT_EQ(tuki->text(), QStringLiteral("1月"));
    view->SubMoveTo(9999, 12);
    // The heading and 31 days. December 9999 is the upper end, where the button for the next month
    // has no effect.
    EXPECT_EQ(find<FlexGrid>(view.get(), QStringLiteral("GrdCalendar"))->Rows(), 32);
    click(view.get(), QStringLiteral("BtnDay_3"));
    EXPECT_EQ(nen->text(), QStringLiteral("9999年"));
    EXPECT_EQ(tuki->text(), QStringLiteral("12月"));

    click(view.get(), QStringLiteral("cmdToday"));
    const QDate today = QDate::currentDate();
    EXPECT_EQ(nen->text(), QStringLiteral("%1年").arg(today.year()));
    auto* grid = find<FlexGrid>(view.get(), QStringLiteral("GrdCalendar"));
    // Typed but not saved, while the insert below changes the 2nd in the database behind the view.
    // Had the button reloaded the month, 'other' would show; had it saved, a row with Ryo3 = 5
    // would be found.
    typeCell(grid, 1, 4, QStringLiteral("5"));
    exec(eco(),
         QStringLiteral("INSERT INTO エコチェック日単位 VALUES (%1, 'other', 0, 0, 0, 0, 0, 0, "
                        "0, 0, 0, 0, 0)")
             .arg(today.year() * 10000 + today.month() * 100 + 2));
    click(view.get(), QStringLiteral("cmdToday"));
    EXPECT_EQ(grid->TextMatrix(2, 1), QString());  // not reloaded
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM エコチェック日単位 WHERE Ryo3=5").toInt(), 0);
    EXPECT_TRUE(view->close());
}

TEST_F(EcoWindowTest, AMeterStopsAtSixDigitsAndAnEmptiedOneReadsZero)
{
    basIniIO::SubSaveEcoStart();
    auto view = open();
    // Seven nines are typed and the last one does not get in, so the reading ends at 999,999.
    typeMeter(view.get(), 1, QStringLiteral("9999999"));
    auto* box = find<QLineEdit>(view.get(), QStringLiteral("TxtQuant_1"));
    EXPECT_EQ(box->text(), QStringLiteral("999,999"));
    EXPECT_EQ(view->month().meters[1], 999999);
    // A digit after the shown reading's last group makes no reading: it is told, never read.
    box->setFocus();
    // The cursor goes behind the shown text with nothing selected, so the next digit makes
    // 999,9991, whose last group has four digits.
    box->end(false);
    shownMessages.clear();
    QTest::keyClicks(box, QStringLiteral("1"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(shownMessages.contains(QStringLiteral("水道は数値で入力してください。")));
    EXPECT_EQ(view->month().meters[1], 999999);
    // An emptied box counts as a reading of 0, not as an error.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_EQ(view->month().meters[1], 0);
    // A letter among a day's digits is no key dropped to make another count: it is told.
    auto* grid = find<FlexGrid>(view.get(), QStringLiteral("GrdCalendar"));
    const QString before = grid->TextMatrix(4, 2);
    shownMessages.clear();
    // Dropping the letter would turn this into 1234, so the entry is refused as a whole and the
    // cell keeps its old value.
    typeCell(grid, 4, 2, QStringLiteral("12a34"));
    EXPECT_TRUE(shownMessages.contains(QStringLiteral("数量は数値で入力してください。")));
    EXPECT_EQ(grid->TextMatrix(4, 2), before);
    // The refused text may still stand in an open editor; Escape gives it up, so that the close
    // below does not meet it.
    for (QLineEdit* x : grid->findChildren<QLineEdit*>("flexEditor"))
        if (x->isVisible()) QTest::keyClick(x, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->close());
}

// The meters and a day's count as the suite tries every number box: the month takes the figure
// read, or the box stays as put naming itself and the month keeps nothing.
TEST_F(EcoWindowTest, TheMetersAndCountsReadTheSuitesNumberCases)
{
    using platform::testing::SuiteNumberBox;
    basIniIO::SubSaveEcoStart();
    auto view = open();
    auto* grid = find<FlexGrid>(view.get(), QStringLiteral("GrdCalendar"));
    // The day's cell is the current one before the cases, so that opening it moves nothing.
    grid->setRow(4);
    grid->setCol(2);
    QCoreApplication::processEvents();
    for (QLineEdit* x : grid->findChildren<QLineEdit*>("flexEditor"))
        if (x->isVisible()) QTest::keyClick(x, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // For each number box listed under frmEcoCheck the suite is told how to get the box ready and
    // how to enter its text and read the result. expectSuiteNumberCases then runs its cases with
    // these two steps and is given the messages shown.
    platform::testing::forEachSuiteNumberBox("frmEcoCheck", [&](const SuiteNumberBox& b) {
        platform::testing::SuiteNumberWindow window;
        // The editor of the grid has one name whatever cell it is in, so this entry stands for the
        // count in row 4, column 2; the other entries name a meter box.
        if (QLatin1String(b.box) == QLatin1String("flexEditor")) {
            window = test::gridCellNumberWindow(view.get(), grid, 4, 2, [grid] {
                return std::optional<double>(grid->TextMatrix(4, 2).toDouble());
            });
        } else {
            auto* box = find<QLineEdit>(view.get(), QString::fromLatin1(b.box));
            // The last character of a box's name is also its index in meters: TxtQuant_2 is read
            // from meters[2].
            const int index = QString::fromLatin1(b.box).right(1).toInt();
            // Enters 0 before a case, so that a figure left from the case before cannot pass for a
            // newly read one.
            window.open = [&, box]() -> QWidget* {
                box->setText(QStringLiteral("0"));
                QTest::keyClick(box, Qt::Key_Return);
                return view.get();
            };
            window.take = [&, box, index](const SuiteNumberBox&) -> std::optional<double> {
                QTest::keyClick(box, Qt::Key_Return);
                QCoreApplication::processEvents();
                // Each case starts from a reading of 0: a refusal leaves it.
                const double month = view->month().meters[size_t(index)];
                if (month == 0) return std::nullopt;
                return month;
            };
        }
        platform::testing::expectSuiteNumberCases(b, window, shownMessages);
    });
    // A reading not corrected keeps the window open, told naming the meter.
    auto* gas = find<QLineEdit>(view.get(), QStringLiteral("TxtQuant_2"));
    // Full-width digits around a letter, committed as from an input method and not followed by
    // Return: the close itself has to read the box and refuse.
    platform::testing::putInto(gas, platform::testing::InputWay::Commit, QStringLiteral("１x２"));
    shownMessages.clear();
    EXPECT_FALSE(view->close());
    EXPECT_TRUE(shownMessages.contains(QStringLiteral("ガスは数値で入力してください。")));
    // A proper figure in place of the refused one is enough for the close to go through, again
    // without Return.
    gas->setText(QStringLiteral("12"));
    EXPECT_TRUE(view->close());
}

TEST_F(EcoWindowTest, TheMemoListAddsReplacesAndDeletesTexts)
{
    basIniIO::SubSaveEcoStart();
    auto view = open();
    // Opened straight from the view, without the monthly memo window that would take a pick; the
    // last step of the test depends on that.
    view->SubShowMemoList();
    auto* list = qobject_cast<frmMemoCmb*>(NikkaDialogs().Item(QStringLiteral("frmMemoCmb")));
    ASSERT_NE(list, nullptr);
    auto* lst = find<QListWidget>(list, QStringLiteral("LstMemo"));
    auto* text = find<QLineEdit>(list, QStringLiteral("txtMemo"));
    EXPECT_FALSE(text->isVisible());
    // One button switches both ways. This first click leads from choosing to editing, which is
    // mode 0, and brings up the text box.
    click(list, QStringLiteral("cmdEdt"));
    EXPECT_EQ(list->mode(), 0);
    EXPECT_TRUE(text->isVisible());
    // No text has been chosen yet, so there is nothing to delete.
    EXPECT_FALSE(find<QPushButton>(list, QStringLiteral("cmdDel"))->isEnabled());
    QTest::keyClicks(text, QStringLiteral("  kosi  "));
    click(list, QStringLiteral("cmdAdd"));
    // The empty line, the four texts present and the new one, which therefore stands in row 5 and
    // has code 5.
    ASSERT_EQ(lst->count(), 6);
    EXPECT_EQ(scalar(eco(), "SELECT EcoMemo FROM メモリスト WHERE MemoCd=5").toString(),
              QStringLiteral("kosi"));
    lst->setCurrentRow(5);
    // The database holds the trimmed text while the open list still has it as typed; choosing the
    // row copies that into the text box.
    EXPECT_EQ(text->text(), QStringLiteral("  kosi  "));
    text->setText(QStringLiteral("paper"));
    click(list, QStringLiteral("cmdChg"));
    EXPECT_EQ(lst->item(5)->text(), QStringLiteral("paper"));
    EXPECT_EQ(scalar(eco(), "SELECT EcoMemo FROM メモリスト WHERE MemoCd=5").toString(),
              QStringLiteral("paper"));
    click(list, QStringLiteral("cmdDel"));
    EXPECT_EQ(lst->count(), 5);
    EXPECT_EQ(scalar(eco(), "SELECT Count(*) FROM メモリスト").toInt(), 4);
    // Back in selection mode a pick, with no monthly memo window to take it, closes the list.
    click(list, QStringLiteral("cmdEdt"));
    // Row 1 is the first text after the empty line.
    QTest::mouseClick(lst->viewport(), Qt::LeftButton, {},
                      lst->visualItemRect(lst->item(1)).center());
    QCoreApplication::processEvents();
    EXPECT_EQ(NikkaDialogs().Item(QStringLiteral("frmMemoCmb")), nullptr);
    EXPECT_TRUE(view->close());
}

TEST_F(EcoWindowTest, TheYearlyChartShowsTheStoredMonthsOnItsAxis)
{
    basIniIO::SubSaveEcoStart();
    auto view = open();
    // The chart shows the view's year, so the month row is made for that year; year * 100 + 3 is
    // its March.
    const int year = view->GetNen();
    // The month row holds the carbon weight: 33 kg of carbon are 121 kg of CO2.
    exec(eco(), QStringLiteral("INSERT INTO エコチェック月単位 VALUES (%1, 0, 0, 0, 33)")
                    .arg(year * 100 + 3));
    QWidget other;  // another window of the program
    other.setObjectName(QStringLiteral("frmOther"));
    other.show();
    click(view.get(), QStringLiteral("imgToolIcon_0"));
    auto* graph = qobject_cast<frmEcoGraph*>(NikkaDialogs().Item(QStringLiteral("frmEcoGraph")));
    ASSERT_NE(graph, nullptr);
    // While the chart is up the other windows wait; its owner, the view, stays usable.
    EXPECT_FALSE(other.isEnabled());
    EXPECT_TRUE(view->isEnabled());
    EXPECT_EQ(find<QLabel>(graph, QStringLiteral("lblNen"))->text(),
              QStringLiteral("%1年").arg(year));
    // Months count from 0 here, so 2 is March: 33 * 44 / 12 = 121.
    EXPECT_NEAR(graph->values()[2], 121.0, 1e-9);
    // The axes' units stand on the chart: the weight at its top left, the months at its
    // bottom right.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(graph));
    auto* chart = find<QWidget>(graph, QStringLiteral("ch2DEco"));
    auto* kg = find<QLabel>(graph, QStringLiteral("lblUnitKg"));
    auto* months = find<QLabel>(graph, QStringLiteral("lblUnitMonth"));
    EXPECT_EQ(kg->text(), QStringLiteral("（Kg）"));
    EXPECT_EQ(months->text(), QStringLiteral("（月）"));
    EXPECT_TRUE(kg->isVisible());
    EXPECT_TRUE(months->isVisible());
    EXPECT_TRUE(chart->rect().contains(kg->geometry()));
    EXPECT_TRUE(chart->rect().contains(months->geometry()));
    // Quarters of the chart are enough to say which corner a unit stands in, without tying the
    // label to a pixel.
    EXPECT_LT(kg->geometry().center().x(), chart->width() / 4);
    EXPECT_LT(kg->geometry().center().y(), chart->height() / 4);
    EXPECT_GT(months->geometry().center().x(), chart->width() * 3 / 4);
    EXPECT_GT(months->geometry().center().y(), chart->height() * 3 / 4);
    // 121 goes up to the next ten, 130, and its distance from 0 gives a step of 20, just as a
    // largest value of 123.4 does in the axis cases.
    EXPECT_FLOAT_EQ(graph->axisUpper(), 130);
    EXPECT_FLOAT_EQ(graph->axisStep(), 20);
    // 130 is no multiple of 20, so the axis runs on to the next grid line.
    EXPECT_DOUBLE_EQ(graph->axisMax(), 140);  // grid lines every 20 from 0
    click(graph, QStringLiteral("cmdClose"));
    EXPECT_EQ(NikkaDialogs().Item(QStringLiteral("frmEcoGraph")), nullptr);
    // The block on the other windows must end with the chart, or the rest of the program would
    // stay unusable.
    EXPECT_TRUE(other.isEnabled());
    EXPECT_TRUE(view->close());
}

}  // namespace
}  // namespace dailylog::eco
