/*
 * Builds small windows in code, runs the look-and-fit check on them and compares the faults it
 * reports with those the window was built to have. SmallWindow gives the same dialog in a careless
 * and a laid-out form for checkWindow, whose FitResult is read through has and describe. Most
 * other tests show a window first and read the fault list of inspectWindow directly. The grid
 * tests also ask the grid which cells it shortened, and after a change they grab the window again
 * before asking, because the answer comes from painting.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/flexgrid/FlexGrid.h"
#include "platform/uiprobe/LookAndFit.h"

namespace platform::uiprobe {
namespace {

// A small window as a careless form is drawn: a label too narrow for its text, a button laid
// on a check box, a list fixed at its first size; or the same controls in layouts.
struct SmallWindow
{
    // The controls are the same in both forms, only their placing differs, so a difference in the
    // result comes from the layout. The dialog is their parent from the start and deletes them.
    explicit SmallWindow(bool sound)
    {
        dialog.setWindowTitle(QStringLiteral("料理の名前"));
        dialog.resize(320, 240);
        label = new QLabel(QStringLiteral("お気に入りの料理の名前"), &dialog);
        label->setObjectName(QStringLiteral("lblName"));
        check = new QCheckBox(QStringLiteral("保存する"), &dialog);
        check->setObjectName(QStringLiteral("chkKeep"));
        button = new QPushButton(QStringLiteral("閉じる"), &dialog);
        button->setObjectName(QStringLiteral("cmdClose"));
        list = new QListWidget(&dialog);
        list->setObjectName(QStringLiteral("lstFoods"));
        list->addItems({QStringLiteral("ご飯"), QStringLiteral("みそ汁")});
        if (sound) {
            // A layout built on the dialog becomes its layout and places the controls anew
            // whenever the dialog is resized.
            auto* layout = new QVBoxLayout(&dialog);
            layout->addWidget(label);
            // The stretch of 1 gives the list the spare height, so it grows with the window.
            layout->addWidget(list, 1);
            auto* row = new QHBoxLayout;
            row->addWidget(check);
            // The stretch between them takes the spare width and keeps the button off the check
            // box.
            row->addStretch();
            row->addWidget(button);
            layout->addLayout(row);
        } else {
            // The label has 40 px for eleven characters. The check box covers x 8 to 127 and the
            // button 60 to 139 on the same rows, so they share 68 px. Without a layout the list
            // stays 300 by 150 however large the dialog becomes.
            label->setGeometry(8, 8, 40, 20);
            list->setGeometry(8, 32, 300, 150);
            check->setGeometry(8, 190, 120, 24);
            button->setGeometry(60, 190, 80, 24);
        }
    }
    // Owns the controls below, which are plain pointers valid only as long as this dialog lives.
    QDialog dialog;
    QLabel* label;
    QCheckBox* check;
    QPushButton* button;
    QListWidget* list;
};

// Both the kind and the exact object name have to match; the same fault on another control does
// not count.
bool has(const FitResult& r, FitKind kind, const QString& control)
{
    for (const FitFault& f : r.faults)
        if (f.kind == kind && f.control == control) return true;
    return false;
}

QString describe(const FitResult& r)
{
    QString out;
    for (const FitFault& f : r.faults)
        out += fitKindName(f.kind) + QLatin1Char(' ') + f.control + QStringLiteral(": ") +
               f.detail + QLatin1Char('\n');
    return out;
}

TEST(LookAndFit, JapaneseFontsGiveTheMetrics)
{
    // The other tests measure Japanese texts, so their widths mean little without such fonts. The
    // reason is handed back in why and printed on failure.
    QString why;
    EXPECT_TRUE(japaneseFontsPresent(&why)) << why.toStdString();
}

TEST(LookAndFit, CarelessWindowFailsWithEachFault)
{
    SmallWindow w(false);
    // The dialog is passed without being shown first, unlike the windows given to inspectWindow.
    const FitResult r = checkWindow(&w.dialog, QStringLiteral("frmSmall"), {});
    EXPECT_TRUE(has(r, FitKind::CutText, QStringLiteral("lblName"))) << describe(r).toStdString();
    // Two controls share the overlap; the test looks for it under the check box's name.
    EXPECT_TRUE(has(r, FitKind::Overlap, QStringLiteral("chkKeep"))) << describe(r).toStdString();
    EXPECT_TRUE(has(r, FitKind::FixedView, QStringLiteral("lstFoods")))
        << describe(r).toStdString();
    EXPECT_EQ(r.defaultSize, QSize(320, 240));
    // The large size is at least 200 px wider than the default 320. A list that does not grow over
    // that distance is what FixedView tells of.
    EXPECT_GE(r.largeSize.width(), 520);
}

TEST(LookAndFit, SoundWindowPasses)
{
    SmallWindow w(true);
    w.dialog.resize(320, 240);
    const FitResult r = checkWindow(&w.dialog, QStringLiteral("frmSmall"), {});
    // Asks for no fault of any kind, where the careless form is only asked for three it must have.
    EXPECT_TRUE(r.faults.isEmpty()) << describe(r).toStdString();
}

TEST(LookAndFit, ControlBeyondItsParentIsHidden)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("確認"));
    window.resize(200, 100);
    auto* b = new QPushButton(QStringLiteral("OK"), &window);
    b->setObjectName(QStringLiteral("cmdOK"));
    // The button covers x 160 to 239 in a window 200 wide, so its right 40 px cannot be seen. Its
    // height fits, from 60 to 83 of 100.
    b->setGeometry(160, 60, 80, 24);
    window.show();
    const QList<FitFault> faults = inspectWindow(&window);
    // Stops the test when the list is not exactly one long, since faults[0] must not be read from
    // an empty list.
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0].kind, FitKind::Outside);
    EXPECT_EQ(faults[0].control, QStringLiteral("cmdOK"));
}

// A framed button whose right or bottom edge is the window's own meets the window frame there
// and looks cut; one kept a few pixels in, or a flat one, does not.
TEST(LookAndFit, AButtonOnTheWindowsRightOrBottomEdgeLooksCut)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("予定"));
    window.resize(300, 120);
    // The buttons share one window and are told apart by name. 236 + 64 makes 300, the window's
    // width, and 96 + 24 makes 120, its height; cmdInside ends at 180 and 74. No two of them
    // overlap, so no fault of that sort adds to the count at the end.
    const struct
    {
        const char* name;
        QRect at;
        bool flat;
        const char* edges;  // "" when the button keeps clear
    } cases[] = {
        {"cmdRight", QRect(236, 10, 64, 24), false, "right edge"},
        {"cmdBottom", QRect(10, 96, 60, 24), false, "bottom edge"},
        {"cmdCorner", QRect(236, 96, 64, 24), false, "right and bottom edges"},
        {"cmdInside", QRect(120, 50, 60, 24), false, ""},
        {"cmdFlat", QRect(236, 50, 64, 24), true, ""},
    };
    for (const auto& c : cases) {
        auto* b = new QPushButton(QStringLiteral("削除"), &window);
        b->setObjectName(QString::fromLatin1(c.name));
        b->setGeometry(c.at);
        b->setFlat(c.flat);
    }
    window.show();
    const QList<FitFault> faults = inspectWindow(&window);
    for (const auto& c : cases) {
        const auto found = std::find_if(faults.begin(), faults.end(), [&](const FitFault& f) {
            return f.control == QLatin1String(c.name);
        });
        // An empty string begins with its terminating zero: this button must not appear in the
        // list under any kind of fault.
        if (*c.edges == 0) {
            if (found != faults.end())
                ADD_FAILURE() << c.name << ": " << found->detail.toStdString();
            continue;
        }
        // Has to be an ASSERT, as the lines after it read through the iterator.
        ASSERT_NE(found, faults.end()) << c.name;
        EXPECT_EQ(found->kind, FitKind::Outside) << c.name;
        EXPECT_EQ(found->detail,
                  QStringLiteral("lies on the window's %1: its border meets the window frame")
                      .arg(QLatin1String(c.edges)))
            << c.name;
    }
    // The corner button touches two edges but gives one fault naming both, so three buttons make
    // three faults.
    EXPECT_EQ(faults.size(), 3) << "only the three buttons on an edge";
}

// Line breaks ending a text written from the top paint nothing; centred, they push its first
// line over the top.
TEST(LookAndFit, TrailingLineBreaksCountOnlyWhereTheyMoveTheText)
{
    for (const bool top : {true, false}) {
        QWidget window;
        window.setWindowTitle(QStringLiteral("メモ"));
        window.resize(200, 100);
        auto* label =
            new QLabel(QStringLiteral("あいうえお\r\nかきくけこ\r\nさしすせそ\r\n"), &window);
        label->setObjectName(QStringLiteral("lblMemo"));
        label->setAlignment(Qt::AlignLeft | (top ? Qt::AlignTop : Qt::AlignVCenter));
        // Room for three lines and 2 px. The last break opens an empty fourth line, which from the
        // top merely falls below the label. Centred, four lines overhang at both ends: with a line
        // spacing of 18, 72 px stand in 56, and the first line begins 8 px above the label.
        label->setGeometry(10, 10, 120, 3 * label->fontMetrics().lineSpacing() + 2);
        window.show();
        const QList<FitFault> faults = inspectWindow(&window);
        const bool cut = std::any_of(faults.begin(), faults.end(), [](const FitFault& f) {
            return f.kind == FitKind::CutText && f.control == QLatin1String("lblMemo");
        });
        EXPECT_EQ(cut, !top) << (top ? "top" : "centred");
    }
}

TEST(LookAndFit, GridTellsItsShortenedCells)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("確認"));
    window.resize(300, 200);
    auto* grid = new flexgrid::FlexGrid(&window);
    grid->setObjectName(QStringLiteral("grdCal"));
    grid->setGeometry(0, 0, 300, 200);
    grid->setRows(2);
    grid->setCols(2);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setColWidth(0, 150);   // twips: 10 px
    grid->setColWidth(1, 1500);  // 100 px
    grid->setTextMatrix(1, 0, QStringLiteral("31"));
    grid->setTextMatrix(1, 1, QStringLiteral("31"));
    window.show();
    // Paints the grid, so that the list of shortened cells belongs to the widths just set.
    window.grab();
    const QList<QPoint> cut = grid->ShortenedCells();
    ASSERT_EQ(cut.size(), 1);
    // The point holds the column first, then the row: this is row 1, column 0. The fault's detail
    // below writes the same cell row first, as "1,0".
    EXPECT_EQ(cut[0], QPoint(0, 1));
    const QList<FitFault> faults = inspectWindow(&window);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0].kind, FitKind::CutText);
    EXPECT_TRUE(faults[0].detail.contains(QStringLiteral("1,0 \"31\"")))
        << faults[0].detail.toStdString();
    // Now 100 px wide, the cell holds its text; the new painting has to take it off the list.
    grid->setColWidth(0, 1500);
    window.grab();
    EXPECT_TRUE(grid->ShortenedCells().isEmpty());
}

// A heading row kept as a line of one pixel (the headings stand in another grid above it)
// shows none of its texts: none is a cut text. The same texts in a row a person reads are.
TEST(LookAndFit, AGridRowDrawnAsALineHasNoCutText)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("一覧表"));
    window.resize(300, 200);
    auto* grid = new flexgrid::FlexGrid(&window);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setGeometry(0, 0, 300, 200);
    grid->setRows(3);
    grid->setCols(2);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setColWidth(0, 1500);
    grid->setColWidth(1, 1500);
    // Rows 0 and 2 get the same texts, so only the row height can make a difference between them.
    // Row 1 stays empty.
    for (int col = 0; col < 2; ++col) {
        grid->setTextMatrix(0, col, QStringLiteral("書名"));
        grid->setTextMatrix(2, col, QStringLiteral("書名"));
    }
    grid->setRowHeight(0, 15);  // twips: 1 px
    window.show();
    window.grab();
    EXPECT_TRUE(inspectWindow(&window).isEmpty());
    // The columns are 100 px wide, so here the height alone cuts the texts.
    grid->setRowHeight(2, 90);  // 6 px: the row is read, its texts are cut
    window.grab();
    // Gathers only the faults that speak of grid cells. Row 0 is still 1 px high and must not turn
    // up beside row 2; the comparison also fixes the order, column 0 before column 1.
    QStringList cells;
    for (const FitFault& f : inspectWindow(&window))
        if (f.detail.startsWith(QStringLiteral("grid cell"))) cells << f.detail;
    EXPECT_EQ(cells, (QStringList{QStringLiteral("grid cell 2,0 \"書名\" drawn shortened"),
                                  QStringLiteral("grid cell 2,1 \"書名\" drawn shortened")}));
}

// A text a little too wide for its cell is drawn smaller, not shortened.
TEST(LookAndFit, GridDrawsANarrowCellSmallerBeforeShortening)
{
    QWidget window;
    window.setWindowTitle(QStringLiteral("確認"));
    window.resize(300, 200);
    auto* grid = new flexgrid::FlexGrid(&window);
    grid->setGeometry(0, 0, 300, 200);
    grid->setRows(1);
    grid->setCols(1);
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    const QString text = QStringLiteral("済み/消費期限日");
    const int need = QFontMetrics(grid->font()).horizontalAdvance(text);
    // Nine tenths of the text's width plus 6 px, times 15 for twips. A text 100 px wide gets 96
    // px, that is 1440 twips. Multiplying by 9 before dividing keeps the whole-number division
    // from losing more than a fraction of a pixel.
    grid->setColWidth(0, (need * 9 / 10 + 6) * 15);
    grid->setTextMatrix(0, 0, text);
    window.show();
    window.grab();
    EXPECT_TRUE(grid->ShortenedCells().isEmpty());
}

// A 1-bit picture shown as Qt loads and scales it passes; the same picture turned to noise
// (scaled in its own depth) fails.
TEST(LookAndFit, PictureMustMatchQtsOwnLoad)
{
    QTemporaryDir dir;
    QImage mono(64, 48, QImage::Format_Mono);
    mono.setColorCount(2);
    mono.setColor(0, qRgb(0, 0, 0));
    mono.setColor(1, qRgb(255, 255, 255));
    // A chessboard of squares 8 px wide. In a 1-bit image setPixel takes an index into the colour
    // table: at 8,0 the sum is 1, white; at 8,8 it is 2, so index 0, black.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) mono.setPixel(x, y, ((x / 8) + (y / 8)) % 2);
    const QString file = dir.filePath(QStringLiteral("mono.bmp"));
    ASSERT_TRUE(mono.save(file, "BMP"));

    QWidget window;
    window.setWindowTitle(QStringLiteral("確認"));
    window.resize(200, 160);
    auto* photo = new QLabel(&window);
    photo->setObjectName(QStringLiteral("ImgPhoto"));
    // Twice the picture's 64 by 48, so the picture has to be scaled to fill the label.
    photo->setGeometry(10, 10, 128, 96);
    window.show();
    // Ties the label, by its object name, to the file whose picture it should show.
    const QList<PictureSpot> spots{{QStringLiteral("ImgPhoto"), file}};

    // The picture goes to 32 bits before it is scaled, as smooth scaling makes greys that a table
    // of two colours cannot hold.
    photo->setPixmap(QPixmap::fromImage(
        QImage(file)
            .convertToFormat(QImage::Format_ARGB32)
            .scaled(photo->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    EXPECT_TRUE(inspectWindow(&window, spots).isEmpty());

    // Has the label's exact size, so only the content differs from the right picture. A pixel is
    // white where x * 7 + y * 13 divides by 5, one in five along a row, and black elsewhere.
    QImage noise(128, 96, QImage::Format_RGB32);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x)
            noise.setPixel(x, y, ((x * 7 + y * 13) % 5) ? 0xff000000u : 0xffffffffu);
    photo->setPixmap(QPixmap::fromImage(noise));
    const QList<FitFault> faults = inspectWindow(&window, spots);
    ASSERT_EQ(faults.size(), 1);
    EXPECT_EQ(faults[0].kind, FitKind::Picture);
}

TEST(LookAndFit, ExemptionTableNeedsAReasonForEachEntry)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("exempt.tsv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The "#" line is neither entry nor error. The first entry is whole; the second has an empty
    // reason, the third lacks a field, so its last text stands where the covered text belongs, and
    // the fourth names a kind that does not exist. That makes one entry and three errors.
    f.write(
        "# program\twindow\tcontrol\tkind\tcovers\treason\n"
        "dailylog\tfrmSmall\tchk*\tOverlap\t*\tthe box lies on its frame on purpose\n"
        "dailylog\tfrmSmall\tlblName\tCutText\t*\t\n"
        "dailylog\tfrmSmall\tlblName\tCutText\tthe name is cut\n"
        "dailylog\tfrmSmall\tlblName\tCut\t*\tunknown kind\n");
    f.close();
    QStringList errors;
    const QList<FitExemption> table = readFitExemptions(f.fileName(), &errors);
    ASSERT_EQ(table.size(), 1);
    EXPECT_EQ(errors.size(), 3);

    SmallWindow w(false);
    FitOptions options;
    options.program = QStringLiteral("dailylog");
    options.exemptions = &table;
    // The pattern chk* takes in chkKeep, so its overlap is excused and counted. The entries for
    // lblName were refused, so its cut text remains a fault.
    const FitResult r = checkWindow(&w.dialog, QStringLiteral("frmSmall"), options);
    EXPECT_FALSE(has(r, FitKind::Overlap, QStringLiteral("chkKeep")));
    EXPECT_TRUE(has(r, FitKind::CutText, QStringLiteral("lblName")));
    EXPECT_EQ(r.exempted, 1);
}

}  // namespace
}  // namespace platform::uiprobe

// The grid reports a cell shortened exactly when the painter shortened it: the same cell drawn
// with shortening switched off looks the same unless the grid reported it. Widths step through
// the text's own width, where a fraction of a pixel decides, in a title row and below it.
TEST(LookAndFit, GridReportsExactlyTheCellsItDrawsShortened)
{
    QWidget window;
    // Set before the grid is made; a child without a font of its own takes its parent's.
    window.setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 10));
    window.resize(300, 120);
    auto* grid = new platform::flexgrid::FlexGrid(&window);
    grid->setGeometry(0, 0, 300, 120);
    grid->setRows(2);
    grid->setCols(2);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    grid->setRowHeight(0, 500);
    grid->setColWidth(0, 600);
    for (const QString& text :
         {QStringLiteral("PAR"), QStringLiteral("YARD"), QStringLiteral("ペットボトル")}) {
        grid->setTextMatrix(0, 1, text);
        grid->setTextMatrix(1, 1, text);
        const int need = QFontMetrics(grid->font()).horizontalAdvance(text);
        // Starts at half the text's width, where it cannot fit whole, and ends 8 px past it, one
        // pixel at a time. For a text of 40 px that is 20 to 48.
        for (int width = need / 2; width <= need + 8; ++width) {
            grid->setColWidth(1, width * 15);
            window.show();
            // findChildren gives only the views inside the grid, so the grid itself is added. The
            // elide mode has to change on all of them together, or part of the grid would be drawn
            // the old way.
            auto views = grid->findChildren<QAbstractItemView*>();
            views << grid;
            for (QAbstractItemView* v : views) v->setTextElideMode(Qt::ElideRight);
            const QImage shortened = window.grab().toImage();
            // Read between the two grabs: the next one paints with shortening off, and the list
            // has to belong to the first image.
            const QList<QPoint> reported = grid->ShortenedCells();
            for (QAbstractItemView* v : views) v->setTextElideMode(Qt::ElideNone);
            const QImage whole = window.grab().toImage();
            for (int row = 0; row < 2; ++row) {
                // Row and column positions count from inside the frame, so its width is added. The
                // grid stands at 0,0 in the window, which makes these the coordinates of the
                // grabbed image too. Widths here are pixels, not the twips of setColWidth.
                const QRect cell(grid->columnViewportPosition(1) + grid->frameWidth(),
                                 grid->rowViewportPosition(row) + grid->frameWidth(),
                                 grid->columnWidth(1), grid->rowHeight(row));
                const bool drawnShort = shortened.copy(cell) != whole.copy(cell);
                // Column first again in the point. The comparison holds both ways: a cell reported
                // but drawn whole fails as well as one shortened and not reported.
                EXPECT_EQ(reported.contains(QPoint(1, row)), drawnShort)
                    << text.toStdString() << " in " << width << " px, row " << row;
            }
        }
    }
}
