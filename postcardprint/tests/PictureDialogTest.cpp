// The picture dialog with its thumbnails and the layout save dialog, as a person uses them, on
// real picture files made by the test.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QtEndian>
#include <functional>

#include "TestHelpers.h"
#include "WindowTestHelpers.h"
#include "platform/testing/TestSupport.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CFileInfoDialog.h"
#include "postcardprint/app/CHeadFrame.h"
#include "postcardprint/app/CLauncherButton.h"
#include "postcardprint/app/CMainFrame.h"
#include "postcardprint/app/CTailFrame.h"
#include "postcardprint/app/Lane2Shell.h"
#include "postcardprint/dialogs/CFileSaveDialog.h"
#include "postcardprint/dialogs/CImageFileDialog.h"
#include "postcardprint/dialogs/CThumbnailCell.h"
#include "postcardprint/dialogs/CThumbnailList.h"
#include "postcardprint/dialogs/ImeStatus.h"
#include "postcardprint/dialogs/ThumbnailPictures.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostPictureObjects.h"
#include "postcardprint/program/PostcardProgram.h"
#include "postcardprint/testsupport/ListedRecords.h"
#include "postcardprint/views/CBaseView.h"

using namespace postcardprint;
using namespace postcardprint::thumbnails;

namespace {

// A picture file of one colour; the format follows the name's ending.
void writePicture(const QString& path, QSize size, QColor colour)
{
    // The last three letters of the name, in any case, choose the format, and whatever is not JPG,
    // BMP or TIF is written as PNG. The format is passed to save explicitly, so it does not rest
    // on Qt reading the ending.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString end = path.right(3).toUpper();
    const char* format = end == "JPG"   ? "JPG"
                         : end == "BMP" ? "BMP"
                         : end == "TIF" ? "TIFF"
                                        : "PNG";
    // A failed ASSERT leaves only this helper, not the test that called it, and gtest allows it
    // only in functions returning void.
    ASSERT_TRUE(image.save(path, format)) << path.toStdString();
}

// Writes the bytes as they are, whatever the name claims, which is how a test gets a file with a
// picture's ending and no picture in it. The file is closed when f goes out of scope, so the
// content is complete on return.
void writeText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every test starts with no disc mounted and the disc notice already declined, unless it
// says otherwise.
class Pictures : public ::testing::Test
{
protected:
    // The context is reset before the windows are registered, and the two settings of the picture
    // dialog are replaced last. With no volumes and the notice declined, a dialog opened by a test
    // starts in the folder it was given and brings up no second window.
    void SetUp() override
    {
        test::resetContext();
        RegisterPostcardWindows();
        MountedVolumes() = [] { return QList<Volume>(); };
        CImageFileDialog::discHintOff() = true;
    }
    void TearDown() override
    {
        // Both settings outlive a single test, so they are put back here as well. A test that
        // mounts a disc captures its own temporary folder in the function, which later tests must
        // not find.
        MountedVolumes() = [] { return QList<Volume>(); };
        CImageFileDialog::discHintOff() = true;
    }
};

// Searches the whole tree below the parent by object name and type. A miss is recorded as a
// failure but null is still returned, because a fatal ASSERT cannot be used in a function that
// returns a value.
template <class T>
T* child(QObject* parent, const QString& name)
{
    T* w = parent->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

// Runs the action on the next modal dialog of that object name.
void onDialog(const QString& name, std::function<void(QDialog*)> action, int tries = 300)
{
    // Must be called before the step that opens the dialog: a modal dialog blocks its caller, and
    // only timers run by the dialog's own event loop can reach it. The action is copied into the
    // timer, but whatever it captures by reference has to live until the polling ends.
    QTimer::singleShot(10, [name, action, tries] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (d && d->objectName() == name) {
            action(d);
            return;
        }
        // Looks again every 10 ms, so the default of 300 tries gives up after about three seconds.
        // Giving up reports nothing; a test has to notice it through values the action should have
        // set.
        if (tries > 0) onDialog(name, action, tries - 1);
    });
}

// Clicks near the middle of the picture area of a cell, which spans 106 × 106 from left 2, top 6.
// The item must exist, so a position past the end fails here instead of being dereferenced.
void clickCell(CThumbnailList* list, int position)
{
    ThumbnailItem* item = list->item(position);
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(item->cell, Qt::LeftButton, {}, QPoint(55, 60));
}

// Serves both kinds of file dialog: one that opens has an Open button, one that saves has a Save
// button instead. Null comes back when the button box is not there under this name.
QPushButton* acceptButton(QFileDialog* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box) return nullptr;
    QPushButton* b = box->button(QDialogButtonBox::Open);
    return b ? b : box->button(QDialogButtonBox::Save);
}

// ---- what the panel decides without windows

TEST(ThumbnailGeometry, CellsStandFourToARow)
{
    // Columns are 112 apart and rows 146 apart, so position 3 stands at 2 + 3 × 112 = 338, and
    // position 4 is back at left 2 with top 146.
    EXPECT_EQ(CellRect(0), QRect(2, 0, 110, 142));
    EXPECT_EQ(CellRect(3), QRect(338, 0, 110, 142));
    // The fifth picture starts the second row.
    EXPECT_EQ(CellRect(4), QRect(2, 146, 110, 142));
}

// One picture size and the rectangle it should take inside its cell; the name becomes part of the
// test's name, so it may hold only letters and digits.
struct BoxCase
{
    const char* name;
    QSize picture;
    QRect drawn;
};

class PictureBox : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(PictureBox, IsScaledDownOnlyWhenLargerAndCentred)
{
    EXPECT_EQ(PictureRect(GetParam().picture), GetParam().drawn);
}

// The box is 106 × 106 at left 2, top 6. A 50 × 30 picture keeps its size and lands at 2 + 56 / 2
// = 30 and 6 + 76 / 2 = 44. At 107 × 10 the width shrinks to 106 and the height 9.9 is cut to 9,
// giving top 6 + 97 / 2 = 54 in whole numbers. An empty size gives an empty rectangle.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureBox,
                         ::testing::Values(BoxCase{"small", {50, 30}, {30, 44, 50, 30}},
                                           BoxCase{"wide", {212, 106}, {2, 32, 106, 53}},
                                           BoxCase{"tall", {30, 212}, {47, 6, 15, 106}},
                                           BoxCase{"exact", {106, 106}, {2, 6, 106, 106}},
                                           BoxCase{"oneTooWide", {107, 10}, {2, 54, 106, 9}},
                                           BoxCase{"empty", {0, 0}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Four characters are compared, dot included. That is why j.jpeg has no kind, since its last four
// are "jpeg", and why a bare "png" has none either.
TEST(ThumbnailKinds, FollowTheLastFourCharactersInAnyCase)
{
    const std::vector<std::pair<const char*, PictureKind>> cases = {
        {"a.bmp", PictureKind::Dib},      {"A.BMP", PictureKind::Dib},
        {"x.wmf", PictureKind::Metafile}, {"x.EMF", PictureKind::Metafile},
        {"x.mxm", PictureKind::Metafile}, {"x.dxf", PictureKind::Metafile},
        {"t.Tif", PictureKind::Tiff},     {"j.jpg", PictureKind::Jpeg},
        {"p.PNG", PictureKind::Png},      {"j.jpeg", PictureKind::None},
        {"notes.txt", PictureKind::None}, {"png", PictureKind::None},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(KindOfName(name), kind) << name;
}

// A key pressed at a position in a list of count pictures, and the position it should lead to. A
// moved value of -1 means the key leads nowhere and the selection stays.
struct KeyCase
{
    const char* name;
    int position;
    int count;
    int key;
    int moved;
};

class SelectionKeys : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(SelectionKeys, MoveWithinTheList)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(MovedSelection(c.position, c.count, c.key), c.moved);
}

// Up and Down step by a row of four, and the page keys do the same as those arrows. From 1 Down
// gives 5; from 9 it would give 13, past the ten pictures, so the answer is -1 and not the last
// picture. A key that does not navigate also gives -1.
INSTANTIATE_TEST_SUITE_P(Keys, SelectionKeys,
                         ::testing::Values(KeyCase{"lastDown", 9, 10, Qt::Key_Down, -1},
                                           KeyCase{"lastRight", 9, 10, Qt::Key_Right, -1},
                                           KeyCase{"secondPageUp", 2, 10, Qt::Key_PageUp, -1},
                                           KeyCase{"firstLeft", 0, 10, Qt::Key_Left, -1},
                                           KeyCase{"down", 1, 10, Qt::Key_Down, 5},
                                           KeyCase{"pageDown", 1, 10, Qt::Key_PageDown, 5},
                                           KeyCase{"up", 6, 10, Qt::Key_Up, 2},
                                           KeyCase{"left", 6, 10, Qt::Key_Left, 5},
                                           KeyCase{"right", 6, 10, Qt::Key_Right, 7},
                                           KeyCase{"home", 6, 10, Qt::Key_Home, 0},
                                           KeyCase{"end", 6, 10, Qt::Key_End, 9},
                                           KeyCase{"otherKey", 6, 10, Qt::Key_A, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ThumbnailFolder, ListsThePicturesOfTheFilterSortedWithoutCase)
{
    // The folder mixes pictures with things that must stay out of the list: a text file, a hidden
    // picture, a directory with a picture's ending, a dead link and a pipe. Each one guards a
    // separate check in the listing.
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("pictures"));
    writePicture(folder + "c_pic.png", {8, 8}, Qt::red);
    writePicture(folder + "a.bmp", {8, 8}, Qt::red);
    writePicture(folder + "B.JPG", {8, 8}, Qt::red);
    writeText(folder + "c.txt", "text");
    writePicture(folder + ".hidden.png", {8, 8}, Qt::red);
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.png")));
    // A link without a picture ending counts by what it points to, under its own name; a link
    // that leads nowhere never counts.
    ASSERT_TRUE(QFile::link(folder + "c_pic.png", folder + "SAMPLE"));
    ASSERT_TRUE(QFile::link(folder + "gone.png", folder + "BROKEN"));
    // A FIFO under a picture's name is never listed (drawing it would wait for a writer).
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + "pipe.png").constData(), 0600), 0);

    // Filter numbers count from 1, and 1 takes all the kinds present here. The order shows that
    // case is ignored: by character code B.JPG and SAMPLE would come before a.bmp.
    EXPECT_EQ(ListPictures(folder, 1), (QStringList{"a.bmp", "B.JPG", "c_pic.png", "SAMPLE"}));
    EXPECT_EQ(ListPictures(folder, 4), QStringList{"B.JPG"});
    // A filter that matches nothing, a number beyond the filters and a folder that does not exist
    // all give an empty list, so callers need no separate error path for them.
    EXPECT_EQ(ListPictures(folder, 5), QStringList());
    EXPECT_EQ(ListPictures(folder, 9), QStringList());
    EXPECT_TRUE(HasPictures(folder, 2));
    EXPECT_FALSE(HasPictures(folder, 3));
    EXPECT_EQ(ListPictures(folder + "missing/", 1), QStringList());
}

TEST(ThumbnailRendering, DrawsThePictureInItsBoxAndLeavesOtherFilesBlank)
{
    const QString folder = platform::testing::makeTempFolder();
    writePicture(folder + "small.png", {50, 30}, Qt::red);
    writePicture(folder + "wide.jpg", {212, 106}, Qt::blue);
    writeText(folder + "broken.png", "\x89PNG\r\n\x1a\n not really");
    writeText(folder + "notes.txt", "text");
    ASSERT_TRUE(QFile::link(folder + "small.png", folder + "SAMPLE"));

    // Passed to each call below, which reports through it whether a picture was really painted;
    // the image returned has the full cell size either way.
    bool drawn = false;
    QImage small = RenderThumbnail(folder + "small.png", Qt::white, &drawn);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(small.size(), QSize(kCellWidth, kCellHeight));
    // The 50 × 30 picture covers x 30 to 79 and y 44 to 73. The points at x 29 and y 43 lie one
    // pixel outside it, so a shift or an enlargement by a single pixel to the left or top is
    // caught.
    EXPECT_EQ(QColor(small.pixel(55, 59)), QColor(Qt::red));
    EXPECT_EQ(QColor(small.pixel(29, 59)), QColor(Qt::white));
    EXPECT_EQ(QColor(small.pixel(55, 43)), QColor(Qt::white));

    QImage wide = RenderThumbnail(folder + "wide.jpg", Qt::white, &drawn);
    EXPECT_TRUE(drawn);
    // JPEG does not keep colours exactly, so blue is checked by limits and not for equality. The
    // picture is drawn 106 × 53 from top 32, which leaves y 20 as background.
    EXPECT_LT(QColor(wide.pixel(55, 58)).red(), 40);
    EXPECT_GT(QColor(wide.pixel(55, 58)).blue(), 200);
    EXPECT_EQ(QColor(wide.pixel(55, 20)), QColor(Qt::white));

    QImage linked = RenderThumbnail(folder + "SAMPLE", Qt::white, &drawn);
    EXPECT_TRUE(drawn);
    EXPECT_EQ(QColor(linked.pixel(55, 59)), QColor(Qt::red));

    // Damaged content, a name that is no picture and a file that is not there are treated alike: a
    // cell in the background colour and drawn set to false. On the first pass drawn is still true
    // from the link above, so the call itself has to clear it.
    for (const char* name : {"broken.png", "notes.txt", "missing.png"}) {
        const QImage blank = RenderThumbnail(folder + name, Qt::white, &drawn);
        EXPECT_FALSE(drawn) << name;
        EXPECT_EQ(QColor(blank.pixel(55, 59)), QColor(Qt::white)) << name;
    }
}

TEST(ThumbnailRendering, AMetafileIsPlayedIntoItsBox)
{
    // A placeable metafile of 1000 × 500 units, all of it a red rectangle.
    const auto le16 = [](int v) {
        QByteArray b(2, '\0');
        qToLittleEndian<uint16_t>(uint16_t(v), b.data());
        return b;
    };
    const auto le32 = [](uint32_t v) {
        QByteArray b(4, '\0');
        qToLittleEndian<uint32_t>(v, b.data());
        return b;
    };
    // Records are gathered first because the header written in front of them needs their total
    // length.
    QByteArray records;
    const auto add = [&](int function, std::initializer_list<int> words) {
        // A record's size counts 16-bit words and includes its own head: two words for the size
        // and one for the function. The rectangle with four values therefore has size 7.
        records += le32(uint32_t(3 + words.size())) + le16(function);
        for (int w : words) records += le16(w);
    };
    add(0x020B, {0, 0});             // window origin
    add(0x020C, {500, 1000});        // window extent (y, x)
    add(0x02FC, {0, 0x00FF, 0, 0});  // a solid red brush
    add(0x012D, {0});                // selected
    add(0x02FA, {5, 0, 0, 0, 0});    // no pen
    add(0x012D, {1});                // selected
    add(0x041B, {500, 1000, 0, 0});  // the rectangle: bottom, right, top, left
    // The closing record, with no values: three words and function 0. It has to be last, as it
    // ends the playback.
    records += le32(3) + le16(0);
    // The header is nine words long and its total is in words too, hence the byte count halved.
    // Two objects are declared, the brush as number 0 and the pen as number 1, and the largest
    // record is the pen's with 3 + 5 = 8 words.
    const QByteArray head = le16(1) + le16(9) + le16(0x300) +
                            le32(uint32_t(9 + records.size() / 2)) + le16(2) + le32(8) + le16(0);
    // The bounds 0, 0, 1000, 500 in this leading block give the picture its 2 : 1 shape, which
    // scales to 106 × 53 in the cell.
    const QByteArray placeable = le32(0x9AC6CDD7u) + le16(0) + le16(0) + le16(0) + le16(1000) +
                                 le16(500) + le16(1440) + le32(0) + le16(0);
    const QString folder = platform::testing::makeTempFolder();
    writeText(folder + "card.wmf", placeable + head + records);

    bool drawn = false;
    const QImage card = RenderThumbnail(folder + "card.wmf", Qt::white, &drawn);
    EXPECT_TRUE(drawn);
    // 106 × 53 at left 2, top 32: red inside, white above and below.
    EXPECT_EQ(QColor(card.pixel(55, 58)), QColor(Qt::red));
    EXPECT_EQ(QColor(card.pixel(55, 20)), QColor(Qt::white));
    EXPECT_EQ(QColor(card.pixel(55, 95)), QColor(Qt::white));
}

TEST(ThumbnailCaption, ALongNameIsCutWithDots)
{
    const QFontMetrics metrics(QApplication::font());
    // Room for 107 pixels is enough for a short name, which must come back unchanged and without
    // dots.
    EXPECT_EQ(CaptionText(QStringLiteral("a.png"), metrics, 107), QStringLiteral("a.png"));
    // The ending of a shortcut is left off the caption, whereas a.png above keeps its own.
    EXPECT_EQ(CaptionText(QStringLiteral("SAMPLE.LNK"), metrics, 107), QStringLiteral("SAMPLE"));
    const QString longName = QStringLiteral("年賀状のためのとても長い名前のイラスト素材.png");
    // The exact cut depends on the font of the machine, so only the rules are checked: the dots at
    // the end, an unchanged beginning of the name before them, and a total width, dots included,
    // within the limit.
    const QString cut = CaptionText(longName, metrics, 107);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("..."))) << cut.toStdString();
    EXPECT_TRUE(longName.startsWith(cut.chopped(3)));
    EXPECT_LE(metrics.horizontalAdvance(cut), 107);
}

TEST(IllustrationDisc, IsFoundByItsLabelOnAReadyCdOrDvd)
{
    // Each volume before the last fails for one reason only: the first is not a disc file system,
    // the second is not ready, the third has another label. The last one matches although its
    // label is in lower case.
    MountedVolumes() = [] {
        return QList<Volume>{{"/", "ext4", "LUMORA5", true},
                             {"/media/empty/", "iso9660", "LUMORA5", false},
                             {"/media/other/", "iso9660", "OTHERDISC", true},
                             {"/media/disc/", "udf", "lumora5", true}};
    };
    EXPECT_EQ(FindDiscDrive(DiscLabel()), QStringLiteral("/media/disc/"));
    EXPECT_EQ(FindDiscDrive(QStringLiteral("NONE")), QString());
    // This test has no fixture to clean up after it, so it takes the volumes away itself, and then
    // checks that an empty list gives an empty path.
    MountedVolumes() = [] { return QList<Volume>(); };
    EXPECT_EQ(FindDiscDrive(DiscLabel()), QString());
}

// ---- the list and the dialog, as a person uses them

TEST_F(Pictures, AHundredPicturesFillAtOnceAndAreDrawnAsTheyComeIntoView)
{
    // Three-digit numbers keep the sorted order equal to the numeric one, so item 92 is p092.png.
    // The hue runs up to 297, inside the 0 to 359 that fromHsv accepts.
    const QString folder = platform::testing::makeTempFolder();
    for (int i = 0; i < 100; ++i)
        writePicture(folder + QStringLiteral("p%1.png").arg(i, 3, 10, QLatin1Char('0')), {160, 120},
                     QColor::fromHsv(i * 3, 200, 200));
    CThumbnailList list;
    // Tall enough for two rows, with 4 pixels over. The list stands alone here, so the test also
    // sets the scroll range itself.
    list.resize(470, 2 * kRowHeight + 4);
    list.SetFolder(folder);
    for (const QString& name : ListPictures(folder, 1)) list.AddPicture(name);
    list.verticalScrollBar()->setRange(0, 100 / kPerRow);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    // Events handled after the first wait may ask for further thumbnails, so the waiting is done
    // twice before the count is taken.
    list.WaitForThumbnails();
    QApplication::processEvents();
    list.WaitForThumbnails();
    // Only the rows on the screen were read.
    int rendered = 0;
    for (int i = 0; i < list.count(); ++i) rendered += list.item(i)->rendered ? 1 : 0;
    // The limits stand for one to three rows of four. They are loose because the number of rows
    // touched while the window appears can vary, but far below 100, which would mean that
    // everything had been read.
    EXPECT_GE(rendered, 4);
    EXPECT_LE(rendered, 12);
    EXPECT_TRUE(list.item(0)->pictureDrawn);
    EXPECT_FALSE(list.item(99)->requested);

    // The wheel brings later rows, which are then drawn.
    for (int turn = 0; turn < 23; ++turn) {
        QWheelEvent wheel(QPointF(50, 50), list.mapToGlobal(QPoint(50, 50)), {}, {0, -120},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list.viewport(), &wheel);
    }
    // One wheel notch of -120 moves one row, so 23 notches bring row 23 to the top. Its first
    // picture is 23 × 4 = 92, whose cell now stands at the top left of the view.
    EXPECT_EQ(list.topRow(), 23);
    EXPECT_EQ(list.item(92)->cell->geometry().topLeft(), QPoint(2, 0));
    // Pictures are asked for some time after the scrolling, not within it. Waiting for thumbnails
    // before item 99 has been requested could return too early, so the request is awaited first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.item(99)->requested; }, 5000));
    list.WaitForThumbnails();
    EXPECT_TRUE(list.item(99)->rendered);
    EXPECT_TRUE(list.item(99)->pictureDrawn);
}

TEST_F(Pictures, TheKeysMoveTheSelectionAndScrollToItsRow)
{
    const QString folder = platform::testing::makeTempFolder();
    for (int i = 0; i < 10; ++i)
        writePicture(folder + QStringLiteral("k%1.png").arg(i), {20, 20}, Qt::green);
    CThumbnailList list;
    // Only one row fits, so a move to another row has to scroll. Ten pictures make the rows 0 to
    // 3, 4 to 7 and 8 to 9.
    list.resize(470, kRowHeight + 4);
    list.SetFolder(folder);
    for (const QString& name : ListPictures(folder, 1)) list.AddPicture(name);
    list.verticalScrollBar()->setRange(0, 10 / kPerRow);
    // Collects the names announced by the list. It is connected before the window is shown, so
    // that a signal sent on taking the focus would be recorded too.
    QStringList chosen;
    QObject::connect(&list, &CThumbnailList::itemSelected,
                     [&chosen](const QString& n) { chosen << n; });
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    // Taking the focus chooses the first picture.
    list.setFocus();
    QApplication::processEvents();
    ASSERT_NE(list.selectedItem(), nullptr);
    EXPECT_EQ(list.selectedItem()->position, 0);
    // Right goes from 0 to 1 and Down from 1 to 5, in row 1. The names collected begin with
    // k1.png: the first picture, chosen by the focus alone, is not announced.
    QTest::keyClick(&list, Qt::Key_Right);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.selectedItem()->position, 5);
    EXPECT_EQ(list.topRow(), 1);
    EXPECT_EQ(chosen, (QStringList{"k1.png", "k5.png"}));
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_EQ(list.selectedItem()->position, 9);
    EXPECT_EQ(list.topRow(), 2);
    // At the last picture both keys lead nowhere, and the selection has to stay at 9 without
    // wrapping round or being lost.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Right);
    EXPECT_EQ(list.selectedItem()->position, 9);
    QTest::keyClick(&list, Qt::Key_Home);
    EXPECT_EQ(list.selectedItem()->position, 0);
    EXPECT_EQ(list.topRow(), 0);
    // The items carry their own selected mark besides the list's selectedItem, so both are checked
    // for the old and the new picture.
    EXPECT_FALSE(list.item(9)->selected);
    EXPECT_TRUE(list.item(0)->selected);
}

TEST_F(Pictures, TheDialogShowsThumbnailsAndAClickChoosesTheFile)
{
    // The files are made out of order; sorted they are a.bmp, B.JPG, c.png, d.png and e.png at
    // positions 0 to 4, on which the checks below rely.
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("illust"));
    for (const char* name : {"e.png", "a.bmp", "B.JPG", "d.png", "c.png"})
        writePicture(folder + name, {40, 40}, Qt::red);
    writeText(folder + "notes.txt", "text");

    CImageFileDialog dialog(nullptr, folder);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("画像ファイルを開く"));
    EXPECT_EQ(dialog.filterIndex(), 1);
    auto* preview = child<QCheckBox>(&dialog, "chkPreview");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isEnabled());
    CThumbnailList* list = dialog.thumbnails();
    EXPECT_FALSE(list->isVisible());
    const int before = dialog.height();

    // The click goes to the left end, on the box itself. The default would be the centre, and a
    // check box wider than its text does not react outside the box and the text.
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(6, preview->height() / 2));
    EXPECT_TRUE(list->isVisible());
    // The panel adds its height to the dialog and does not take room from the file list; hiding it
    // later must restore the first height exactly.
    EXPECT_EQ(dialog.height(), before + dialog.panelHeight());
    ASSERT_EQ(list->count(), 5);
    EXPECT_EQ(list->item(0)->name, QStringLiteral("a.bmp"));
    EXPECT_EQ(list->item(4)->name, QStringLiteral("e.png"));
    // Five pictures: rows 0 and 1, with a scroll bar.
    EXPECT_EQ(list->verticalScrollBar()->maximum(), 1);
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    list->WaitForThumbnails();
    EXPECT_TRUE(list->item(1)->pictureDrawn);

    // Position 2 is c.png. A single click only fills in the file name and marks the cell; the
    // dialog stays open.
    clickCell(list, 2);
    EXPECT_EQ(child<QLineEdit>(&dialog, "fileNameEdit")->text(), QStringLiteral("c.png"));
    EXPECT_TRUE(list->item(2)->selected);

    // Choosing in the file list marks the thumbnail and brings its row up.
    dialog.selectFile(folder + "e.png");
    // Sent by the test itself, so the check does not depend on whether selectFile announces a
    // change made by the program. Item 4 is in row 1, which is why that row comes to the top.
    Q_EMIT dialog.currentChanged(folder + "e.png");
    EXPECT_TRUE(list->item(4)->selected);
    EXPECT_FALSE(list->item(2)->selected);
    EXPECT_EQ(list->topRow(), 1);

    // Another filter lists only its own pictures.
    dialog.selectNameFilter(dialog.nameFilters().at(3));
    Q_EMIT dialog.filterSelected(dialog.nameFilters().at(3));
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->name, QStringLiteral("B.JPG"));
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());

    // Hiding the panel also empties the list, so the thumbnails are made anew when it is shown
    // again.
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(6, preview->height() / 2));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(dialog.height(), before);

    // A filter chosen while the panel was hidden is the one the thumbnails are made for, and
    // going back to the first filter makes them again.
    dialog.selectNameFilter(dialog.nameFilters().at(5));
    Q_EMIT dialog.filterSelected(dialog.nameFilters().at(5));
    QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(6, preview->height() / 2));
    EXPECT_EQ(list->count(), 3);
    dialog.selectNameFilter(dialog.nameFilters().at(0));
    Q_EMIT dialog.filterSelected(dialog.nameFilters().at(0));
    EXPECT_EQ(list->count(), 5);
}

TEST_F(Pictures, AFolderWithoutPicturesOffersNoPreview)
{
    const QString folder = platform::testing::makeTempFolder();
    writeText(folder + "notes.txt", "text");
    // The dialog is never shown: whether the preview can be ticked is already decided when it is
    // constructed.
    CImageFileDialog dialog(nullptr, folder);
    EXPECT_FALSE(child<QCheckBox>(&dialog, "chkPreview")->isEnabled());
}

TEST_F(Pictures, TheDialogStartsOnTheIllustrationDiscWithoutANotice)
{
    const QString disc = platform::testing::makeTempFolder(QStringLiteral("disc"));
    writePicture(disc + "flower.png", {30, 30}, Qt::yellow);
    // The first volume has the right label but is not ready, so it must be passed over for the
    // second, whose root is a real folder that the dialog can open.
    MountedVolumes() = [disc] {
        return QList<Volume>{{"/media/none/", "iso9660", "LUMORA5", false},
                             {disc, "iso9660", "LUMORA5", true}};
    };
    // The notice is allowed here, otherwise its absence at the end would prove nothing. The folder
    // passed to the dialog is another one, so standing on the disc can only come from the search.
    CImageFileDialog::discHintOff() = false;
    CImageFileDialog dialog(nullptr, platform::testing::makeTempFolder());
    EXPECT_EQ(dialog.directory().absolutePath() + QLatin1Char('/'), disc);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Leaves time for a notice to come up. The picture dialog was opened with show and is not
    // modal, so any modal widget found would be such a notice.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Pictures, WithoutTheDiscTheNoticeIsShownOnceARun)
{
    CImageFileDialog::discHintOff() = false;
    const QString folder = platform::testing::makeTempFolder();
    int notices = 0;
    // Opens the picture dialog, closes a notice if one comes, then cancels. The polling is cut to
    // 50 tries, about half a second, so it has ended before the dialog is rejected after one
    // second and cannot run on into the next opening.
    const auto openOnce = [&] {
        CImageFileDialog dialog(nullptr, folder);
        // The notice comes over the picture dialog by itself.
        onDialog(
            QStringLiteral("CMessageDlg"),
            [&](QDialog* notice) {
                ++notices;
                EXPECT_EQ(notice->windowTitle(), QStringLiteral("メッセージ"));
                QTest::mouseClick(child<QPushButton>(notice, "cmdClose"), Qt::LeftButton);
            },
            50);
        // Tying the timer to the dialog drops it if the dialog is destroyed first, so the
        // reference is not used afterwards.
        QTimer::singleShot(1000, &dialog, [&dialog] { dialog.reject(); });
        dialog.exec();
    };
    openOnce();
    EXPECT_EQ(notices, 1);
    // The notice was closed without its tick, and that alone is enough to turn it off for the rest
    // of the run; the two openings that follow add nothing to the count.
    EXPECT_TRUE(CImageFileDialog::discHintOff());
    openOnce();
    openOnce();
    EXPECT_EQ(notices, 1);
}

// Ticking "never again" and closing the notice keeps it away in later runs: the setting is
// written with the profile and read at the next start.
TEST_F(Pictures, TheTickedNoticeStaysAwayInTheNextRun)
{
    // A profile in a temporary folder carries the setting from the first run to the second, and
    // keeps the test away from any other profile.
    const QString profile = platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
    CLane2App::instance().profilePath = profile;
    CImageFileDialog::discHintOff() = false;
    const QString folder = platform::testing::makeTempFolder();
    int notices = 0;
    const auto openOnce = [&] {
        CImageFileDialog dialog(nullptr, folder);
        onDialog(
            QStringLiteral("CMessageDlg"),
            [&](QDialog* notice) {
                ++notices;
                // The tick comes before the closing click, since the notice is gone after that.
                QTest::mouseClick(child<QCheckBox>(notice, "chkNoMessage"), Qt::LeftButton);
                QTest::mouseClick(child<QPushButton>(notice, "cmdClose"), Qt::LeftButton);
            },
            50);
        QTimer::singleShot(1000, &dialog, [&dialog] { dialog.reject(); });
        dialog.exec();
    };
    openOnce();
    EXPECT_EQ(notices, 1);
    CLane2App::instance().SaveProfileSettings();
    // The next run: a fresh start that reads the profile.
    test::resetContext();
    CLane2App::instance().profilePath = profile;
    CLane2App::instance().LoadProfileSettings();
    // Cleared after the load on purpose: this flag would keep the notice away by itself, so with
    // it off only the setting read from the profile can do so.
    CImageFileDialog::discHintOff() = false;
    openOnce();
    EXPECT_EQ(notices, 1);
}

// The program with a fresh profile, the address book not running.
struct Program
{
    Lane2Shell shell;
    explicit Program()
    {
        CLane2App::instance().profilePath =
            platform::testing::makeTempFolder() + QStringLiteral("lane65.ini");
        test::standInBook(shell.link(), false);
        shell.makeAddressRecords = [] { return std::make_unique<test::ListedRecords>(); };
        // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a constructor. A
        // failed start is reported and the test goes on.
        EXPECT_TRUE(shell.InitInstance(ParseLane2Command({QStringLiteral("/LANE6")})));
    }
};

// In the picture dialog: goes to the folder as a person types it, shows the thumbnails and
// clicks the one of that name, then opens it.
void chooseByThumbnail(QDialog* d, const QString& folder, const QString& name, bool doubleClick)
{
    auto* dialog = qobject_cast<CImageFileDialog*>(d);
    ASSERT_NE(dialog, nullptr);
    auto* edit = child<QLineEdit>(d, "fileNameEdit");
    edit->setText(folder);
    QTest::keyClick(edit, Qt::Key_Return);
    // Return on a folder's name enters it and leaves the dialog open. absolutePath has no slash at
    // the end, so one is added; the folder passed in has to end with one.
    ASSERT_EQ(dialog->directory().absolutePath() + QLatin1Char('/'), folder);
    auto* preview = child<QCheckBox>(d, "chkPreview");
    // The box is clicked only when it is not ticked, because a second click would hide the panel
    // and empty the list.
    if (!preview->isChecked())
        QTest::mouseClick(preview, Qt::LeftButton, {}, QPoint(6, preview->height() / 2));
    CThumbnailList* list = dialog->thumbnails();
    ThumbnailItem* item = list->FindItem(name);
    ASSERT_NE(item, nullptr);
    // A double click both chooses and accepts, while a single click needs the accept button after
    // it. Each way is used once by the layout test.
    if (doubleClick) {
        QTest::mouseDClick(item->cell, Qt::LeftButton, {}, QPoint(55, 60));
    } else {
        QTest::mouseClick(item->cell, Qt::LeftButton, {}, QPoint(55, 60));
        QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
    }
}

TEST_F(Pictures, APictureChosenByItsThumbnailLandsInTheLayoutAndReplacesAnother)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("illust"));
    writePicture(folder + "red.png", {60, 40}, Qt::red);
    writePicture(folder + "blue.jpg", {30, 50}, Qt::blue);
    writePicture(folder + "green.bmp", {20, 20}, Qt::green);
    Program program;
    Lane2Shell& shell = program.shell;
    QTest::mouseClick(child<CLauncherButton>(shell.mainFrame(), "cmdPictureSide"), Qt::LeftButton);
    CTailFrame* frame = shell.GetTailFrame();
    ASSERT_NE(frame, nullptr);
    CTailDoc* doc = shell.GetTailDoc();
    ASSERT_NE(doc, nullptr);
    // Counted before the first insertion, since a new layout may already hold objects; the later
    // checks compare with this number.
    const size_t before = doc->items().size();

    onDialog(QStringLiteral("CImageFileDialog"),
             [&](QDialog* d) { chooseByThumbnail(d, folder, QStringLiteral("red.png"), false); });
    // The click returns only after the dialog has been closed, so the layout can be checked right
    // below. The action above therefore had to be queued first.
    QTest::mouseClick(child<QToolButton>(frame, "cmd32794"), Qt::LeftButton);
    ASSERT_EQ(doc->items().size(), before + 1);
    auto* picture = dynamic_cast<CPostPictureObject*>(doc->items().back().get());
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->hasPicture());
    EXPECT_TRUE(doc->IsModified());
    // At the paper's top-left corner, and the one selected.
    EXPECT_EQ(picture->GetRect().toQRect().topLeft(), QPoint(0, 0));
    EXPECT_EQ(frame->view()->currentObject(), picture);

    // 画像ファイルの置き換え on the chosen picture; this time the thumbnail is double-clicked.
    CBaseView* view = frame->view();
    ASSERT_NE(view, nullptr);
    view->Select(picture);
    // Copied before the command runs, while picture is still the object in the layout; afterwards
    // only this copy is used for the position.
    const QPoint corner = picture->GetRect().toQRect().topLeft();
    onDialog(QStringLiteral("CImageFileDialog"),
             [&](QDialog* d) { chooseByThumbnail(d, folder, QStringLiteral("blue.jpg"), true); });
    frame->OnCommand(32850);
    // An unchanged count together with a different last object shows that the picture was
    // exchanged, not added. The new one has other proportions, 30 × 50 instead of 60 × 40, so only
    // its corner is compared.
    ASSERT_EQ(doc->items().size(), before + 1);
    auto* replaced = dynamic_cast<CPostPictureObject*>(doc->items().back().get());
    ASSERT_NE(replaced, nullptr);
    EXPECT_NE(replaced, picture);
    EXPECT_TRUE(replaced->hasPicture());
    EXPECT_EQ(replaced->GetRect().toQRect().topLeft(), corner);

    // Cancelling the dialog leaves the layout as it is.
    onDialog(QStringLiteral("CImageFileDialog"), [](QDialog* d) { d->reject(); });
    QTest::mouseClick(child<QToolButton>(frame, "cmd32794"), Qt::LeftButton);
    EXPECT_EQ(doc->items().size(), before + 1);
    // Clears the modified mark left by the insertion and the replacement before the program is
    // taken down.
    doc->SetModifiedFlag(false);
}

TEST_F(Pictures, SaveAsThroughTheDialogWritesALayoutThatOpensAgainWithItsComment)
{
    const QString folder = platform::testing::makeTempFolder(QStringLiteral("layouts"));
    Program program;
    Lane2Shell& shell = program.shell;
    QTest::mouseClick(child<CLauncherButton>(shell.mainFrame(), "cmdAddressSide"), Qt::LeftButton);
    CHeadFrame* frame = shell.GetHeadFrame();
    ASSERT_NE(frame, nullptr);
    CHeadDoc* doc = shell.GetHeadDoc();
    ASSERT_NE(doc, nullptr);
    // The memo is held as CP932 bytes, so text is converted on the way in here and on the way out
    // when the saved layout is read back.
    doc->memo = platform::text::toCp932(QStringLiteral("前のコメント"));
    const size_t items = doc->items().size();

    // Filled inside the dialogs and compared after the save has finished. If a dialog never
    // appears they stay empty and the comparisons fail.
    QString title, paper, shownComment;
    QStringList filters;
    onDialog(QStringLiteral("CFileSaveDialog"), [&](QDialog* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        title = d->windowTitle();
        filters = dialog->nameFilters();
        // The information first cancelled: the comment stays; then edited and kept.
        onDialog(QStringLiteral("CFileInfoDialog"), [&](QDialog* info) {
            auto* comment = child<QPlainTextEdit>(info, "txtComment");
            shownComment = comment->toPlainText();
            comment->setPlainText(QStringLiteral("捨てる"));
            QTest::mouseClick(child<QPushButton>(info, "cmdCancel"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(d, "cmdFileInfo"), Qt::LeftButton);
        onDialog(QStringLiteral("CFileInfoDialog"), [&](QDialog* info) {
            paper = child<QLabel>(info, "lblPaper")->text();
            auto* comment = child<QPlainTextEdit>(info, "txtComment");
            comment->clear();
            // Typed through the input method.
            QInputMethodEvent typed;
            typed.setCommitString(QStringLiteral("年賀状 2027"));
            QApplication::sendEvent(comment, &typed);
            EXPECT_EQ(child<QLabel>(info, "lblCommentHint")->text(),
                      QStringLiteral("80バイトまで入力可"));
            QTest::mouseClick(child<QPushButton>(info, "cmdOK"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(d, "cmdFileInfo"), Qt::LeftButton);
        // Typed without an ending; the saved file is expected as nenga.QLF, so the ending must
        // come from the dialog's filter.
        child<QLineEdit>(d, "fileNameEdit")->setText(folder + QStringLiteral("nenga"));
        QTest::mouseClick(acceptButton(dialog), Qt::LeftButton);
    });
    QTest::mouseClick(child<QToolButton>(frame, "cmd57604"), Qt::LeftButton);

    EXPECT_EQ(title, QStringLiteral("名前を付けて保存"));
    // The side's own files by the name of its document kind, then every file.
    ASSERT_EQ(filters.size(), 2);
    EXPECT_EQ(filters[0], QStringLiteral("QLF ﾌｧｲﾙ (*.QLF *.qlf)"));
    EXPECT_EQ(shownComment, QStringLiteral("前のコメント"));
    EXPECT_EQ(paper, QStringLiteral("はがき"));
    const QString saved = folder + QStringLiteral("nenga.QLF");
    ASSERT_TRUE(QFileInfo::exists(saved));
    EXPECT_EQ(doc->pathName, saved);
    // A separate document reads the file back, so the comparison covers what was written and not
    // what the first document still has in memory. The number of objects and the paper size must
    // survive along with the comment.
    CHeadDoc again;
    ASSERT_TRUE(again.OnOpenDocument(saved));
    EXPECT_EQ(platform::text::fromCp932(again.memo), QStringLiteral("年賀状 2027"));
    EXPECT_EQ(again.items().size(), items);
    EXPECT_EQ(again.paperWidth, doc->paperWidth);
    EXPECT_EQ(again.paperHeight, doc->paperHeight);
}

// The comment takes several lines and keeps at most 80 bytes of what is typed, cut at a
// character.
TEST_F(Pictures, TheFileInformationCommentKeepsEightyBytesOverLines)
{
    CFileInfoDialog info;
    info.setInfo(QStringLiteral("はがき"), QStringLiteral("縦"), QString());
    info.show();
    auto* comment = child<QPlainTextEdit>(&info, "txtComment");
    comment->setFocus();
    QInputMethodEvent first;
    first.setCommitString(QStringLiteral("年賀状"));
    QApplication::sendEvent(comment, &first);
    // The line break is part of the comment and counts as one of the 80 bytes when the kept text
    // is measured below.
    QTest::keyClick(comment, Qt::Key_Return);
    QInputMethodEvent more;
    // Forty characters of two bytes each, 80 bytes by themselves, which cannot all fit after the
    // first line.
    more.setCommitString(QString(40, QChar(0x3042)));
    QApplication::sendEvent(comment, &more);
    const QString kept = info.comment();
    EXPECT_TRUE(kept.startsWith(QStringLiteral("年賀状\n"))) << kept.toStdString();
    // The first line takes 6 bytes and the break 1, leaving 73. That is room for 36 characters of
    // two bytes, 79 in all; one more would make 81. The lower limit shows that the rest was cut at
    // a character and not refused as a whole.
    EXPECT_LE(platform::text::toCp932(kept).size(), 80);
    EXPECT_GE(platform::text::toCp932(kept).size(), 79);
}

// The comment is typed in Japanese: the input method opens while it has the focus, unless the
// program leaves the input method alone.
TEST_F(Pictures, TheFileInformationCommentOpensTheInputMethodWhileFocused)
{
    struct Case
    {
        int noImeControl;
        bool openWhileFocused;
        bool openAfterwards;
    } cases[] = {{0, true, false}, {1, false, false}};
    for (const Case& c : cases) {
        CLane2App::instance().NoIMEControl = c.noImeControl;
        CHeadDoc doc;
        CFileSaveDialog dialog;
        dialog.SetDocument(&doc);
        // Both results start as the opposite of what is expected, so a focus change that never
        // happens leaves a wrong value and the test fails.
        bool whileFocused = !c.openWhileFocused, afterwards = !c.openAfterwards, okFirst = false;
        onDialog(QStringLiteral("CFileInfoDialog"), [&](QDialog* info) {
            auto* comment = child<QPlainTextEdit>(info, "txtComment");
            // The dialog opens on its OK button.
            auto* ok = child<QPushButton>(info, "cmdOK");
            // Waiting for the OK button to have the focus makes the click below a real focus
            // change for the comment.
            okFirst = QTest::qWaitFor([&] { return ok->hasFocus(); }, 5000);
            // Set by the test before the comment gets the focus, so the state read afterwards does
            // not rest on the hints the field started with.
            comment->setInputMethodHints(Qt::ImhPreferLatin);
            QTest::mouseClick(comment->viewport(), Qt::LeftButton);
            if (QTest::qWaitFor([&] { return comment->hasFocus(); }, 5000))
                whileFocused = IsImeOpen(comment);
            // Tab has to leave the comment and not be typed into it; the state after the focus is
            // gone is read only once it has moved.
            QTest::keyClick(comment, Qt::Key_Tab);
            if (QTest::qWaitFor([&] { return !comment->hasFocus(); }, 5000))
                afterwards = IsImeOpen(comment);
            QTest::mouseClick(child<QPushButton>(info, "cmdCancel"), Qt::LeftButton);
        });
        QTest::mouseClick(child<QPushButton>(&dialog, "cmdFileInfo"), Qt::LeftButton);
        EXPECT_TRUE(okFirst);
        EXPECT_EQ(whileFocused, c.openWhileFocused) << c.noImeControl;
        EXPECT_EQ(afterwards, c.openAfterwards) << c.noImeControl;
    }
    // The setting belongs to the shared application object, so it is put back for the tests that
    // follow.
    CLane2App::instance().NoIMEControl = 0;
}

TEST_F(Pictures, ALabelSheetLayoutNamesThePaperItIsPrintedOn)
{
    CHeadDoc doc;
    doc.paperId = 10000;
    // In tenths of a millimetre this is 297 × 210 mm, an A4 sheet lying on its side. The size is
    // what the dialog has to name.
    doc.labelSheet.PaperSize = QSize(2970, 2100);
    doc.paperName = platform::text::toCp932(QStringLiteral("ラベル"));
    CFileSaveDialog dialog;
    dialog.SetDocument(&doc);
    QString paper, orientation;
    onDialog(QStringLiteral("CFileInfoDialog"), [&](QDialog* info) {
        paper = child<QLabel>(info, "lblPaper")->text();
        orientation = child<QLabel>(info, "lblOrientation")->text();
        QTest::mouseClick(child<QPushButton>(info, "cmdCancel"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>(&dialog, "cmdFileInfo"), Qt::LeftButton);
    // The sheet's size decides both texts: A4 is shown instead of the label's own paperName, and
    // the width of 2970 against a height of 2100 makes it landscape.
    EXPECT_EQ(paper, QStringLiteral("Ａ４"));
    EXPECT_EQ(orientation, QStringLiteral("横"));
}

}  // namespace
