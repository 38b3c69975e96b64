/*
 * Checks the helpers that size, place and paint a window's skin, mostly by drawing with one-colour
 * pictures and reading the pixels back from the target's layer. use() comes first in most tests,
 * because sizes are reckoned in twips and depend on the twips per pixel of the metrics in force.
 * Those metrics, the scale and the pressed icon are shared state, which SkinTest resets
 * afterwards. LoadPicTest adds two temporary trees, an install and a data root, to show which of
 * them a picture is read from.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLabel>
#include <QResizeEvent>
#include <QTest>

#include "common/ui/DefaultSkin.h"
#include "common/ui/SkinCanvas.h"
#include "common/ui/basFormResize.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basLoadPic.h"
#include "platform/ini/Profile.h"
#include "platform/testing/TestSupport.h"

using namespace common;
namespace disp = common::basFrmDisp;

namespace {

// Frame and captions are given in pixels and turned into twips. At 15 the frame is 8 * 15 = 120,
// the caption 345 and the caption with menu 645, the numbers the size tests below add by hand; at
// 12 they are 96, 276 and 516.
disp::ScreenMetrics metricsAt(double tpp)
{
    disp::ScreenMetrics m;
    m.twipsPerPixelX = tpp;
    m.twipsPerPixelY = tpp;
    m.osName = "Linux";
    m.frameWidth = int32_t(8 * tpp);
    m.frameHeight = int32_t(8 * tpp);
    m.captionHeight = int32_t(23 * tpp);
    m.captionMenuHeight = int32_t(43 * tpp);
    return m;
}

class SkinTest : public ::testing::Test
{
protected:
    // The order matters: SubSetPixelScale takes no argument and works from the metrics just set.
    void use(double tpp)
    {
        disp::SetMetrics(metricsAt(tpp));
        disp::SubSetPixelScale();
    }
    void TearDown() override
    {
        disp::ResetMetrics();
        disp::PixelScale = 1.0f;
        disp::ToolPressHwnd = 0;
        basLoadPic::SetDataPathProvider({});
    }
    // Makes a one-colour picture label that its parent owns. It is kept hidden because the drawing
    // helpers need only its pixmap or its place; the label itself need not be on screen.
    static QLabel* image(QWidget* parent, const char* name, QColor colour, QSize size)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        QPixmap pm(size);
        pm.fill(colour);
        label->setPixmap(pm);
        label->resize(size);
        label->hide();
        return label;
    }
};

TEST_F(SkinTest, StandardSizes)
{
    for (double tpp : {15.0, 12.0}) {
        use(tpp);
        disp::SubSetWindowSizes();
        EXPECT_EQ(disp::StdWinWidth, 12000) << tpp;
    }
    use(15);
    disp::SubSetWindowSizes();
    EXPECT_EQ(disp::StdWinHeight, 7560);
    // 454 pixels are 6810 twips; with the frame's 120 and the 645 of caption and menu that makes
    // 7575. The width below is 11880 + 120 = 12000, the same as StdWinWidth.
    EXPECT_EQ(disp::StdWinHeight2, 15 * 454 + 120 + 645);
    EXPECT_EQ(disp::StdWinWidth2, 15 * 792 + 120);
    // Only the system's name differs from the metrics used just before, so the 75 twips between
    // 7560 and 7635 come from the name alone.
    disp::ScreenMetrics xp = metricsAt(15);
    xp.osName = "XP";
    disp::SetMetrics(xp);
    disp::SubSetWindowSizes();
    EXPECT_EQ(disp::StdWinHeight, 7635);
}

struct ScaleCase
{
    const char* name;
    int16_t mode;
    double factor;  // at 12 twips per pixel
};

class ImageScaleTest : public SkinTest, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(ImageScaleTest, EnlargesByNameAndMode)
{
    const ScaleCase c = GetParam();
    for (double tpp : {15.0, 12.0}) {
        use(tpp);
        QWidget form;
        QLabel* img = image(&form, c.name, Qt::red, QSize(40, 40));
        disp::SubImageScale(&form, c.mode);
        // At 15 nothing grows. At 12 one step of 15 / 12 = 1.25 takes 40 pixels to 50, and two
        // steps, 1.5625, take them to 62.5; that half pixel is why a difference of one is allowed.
        const double expected = tpp >= 15 ? 40 : 40 * c.factor;
        EXPECT_NEAR(img->width(), expected, 1) << c.name << " at " << tpp;
        // Scaled contents are switched on at 12 even for the names whose factor is 1.0 and whose
        // size stays at 40.
        EXPECT_EQ(img->hasScaledContents(), tpp < 15);
    }
}

// In mode -1 imgBack grows one step and imgSubTab1Left two; in mode 0 each grows one step less.
// The topic, tool and tab icons keep their size, and the name in capitals shows that the match
// ignores case.
INSTANTIATE_TEST_SUITE_P(
    Names, ImageScaleTest,
    ::testing::Values(ScaleCase{"imgBack", -1, 1.25}, ScaleCase{"imgBack", 0, 1.0},
                      ScaleCase{"imgTopicSub", -1, 1.0}, ScaleCase{"imgToolIcon3", -1, 1.0},
                      ScaleCase{"IMGMAINTABICON1", -1, 1.0}, ScaleCase{"imgSubToolIcon", -1, 1.0},
                      ScaleCase{"imgSubTab1Left", -1, 1.5625},
                      ScaleCase{"imgSubTab1Left", 0, 1.25}),
    [](const auto& caseInfo) {
        // GoogleTest allows only letters, digits and underscores in these names, so mode -1 is
        // written as M1.
        return std::string(caseInfo.param.name) + "_mode" + (caseInfo.param.mode ? "M1" : "0");
    });

TEST_F(SkinTest, ScaleOne)
{
    use(15);
    QWidget form;
    QLabel* img = image(&form, "imgX", Qt::red, QSize(40, 20));
    disp::SubImageScaleOne(img);
    EXPECT_EQ(img->size(), QSize(40, 20));
    use(12);
    // The call at 15 left the label alone, so this one starts from the design size: 40 * 1.25 = 50
    // and 20 * 1.25 = 25.
    disp::SubImageScaleOne(img);
    EXPECT_EQ(img->size(), QSize(50, 25));
}

TEST_F(SkinTest, TabIconLeft)
{
    use(15);
    // The results are twips: at 15 per pixel, 285 is 19 pixels and 255 is 17.
    EXPECT_FLOAT_EQ(disp::FncTabIconLeft(0), 285);
    EXPECT_FLOAT_EQ(disp::FncTabIconLeft(1), 255);
    EXPECT_FLOAT_EQ(disp::FncTabIconLeft(2), 0);
}

TEST_F(SkinTest, ToolBarStripPlacesItsPieces)
{
    use(15);
    QWidget form;
    PictureBox strip(&form);
    strip.resize(400, 48);
    QLabel* left = image(&form, "imgLeft", Qt::red, QSize(34, 48));
    QLabel* slot = image(&form, "imgSlot", Qt::green, QSize(56, 48));
    QLabel* sep = image(&form, "imgSep", Qt::blue, QSize(13, 48));
    QLabel* fill = image(&form, "imgFill", Qt::yellow, QSize(58, 48));
    QLabel* right = image(&form, "imgRight", Qt::magenta, QSize(3, 48));
    // With two slots the left end starts at 0, the slots at 34 and 90, the separator at 34 + 112 =
    // 146 and the fill at 159. The right end, 3 pixels wide, is set against the strip's far edge.
    // Each point checked below lies inside one of these spans.
    disp::SubDrawToolBar(&strip, left, slot, sep, fill, right, 2);
    // The layer holds what the helper painted, so the form need not be shown for the check.
    const QImage layer = SkinCanvas::layer(&strip).toImage();
    EXPECT_EQ(layer.pixelColor(10, 20), QColor(Qt::red));
    EXPECT_EQ(layer.pixelColor(34 + 10, 20), QColor(Qt::green));
    EXPECT_EQ(layer.pixelColor(34 + 56 + 50, 20), QColor(Qt::green));
    EXPECT_EQ(layer.pixelColor(34 + 112 + 5, 20), QColor(Qt::blue));
    EXPECT_EQ(layer.pixelColor(34 + 112 + 13 + 5, 20), QColor(Qt::yellow));
    EXPECT_EQ(layer.pixelColor(398, 20), QColor(Qt::magenta));
}

TEST_F(SkinTest, TileAreaSmallerThanOneTilePaintsTheTopRowOnly)
{
    use(15);
    QWidget form;
    PictureBox box(&form);
    box.resize(100, 50);  // less than one 69-pixel tile high
    QLabel* pieces[6] = {image(&form, "t", Qt::red, QSize(70, 69)),
                         image(&form, "tr", Qt::green, QSize(70, 69)),
                         image(&form, "b", Qt::blue, QSize(70, 69)),
                         image(&form, "r", Qt::yellow, QSize(70, 69)),
                         image(&form, "bo", Qt::cyan, QSize(70, 69)),
                         image(&form, "br", Qt::magenta, QSize(70, 69))};
    disp::SubTileBackground(&box, 0, pieces[0], pieces[1], pieces[2], pieces[3], pieces[4],
                            pieces[5], 69, 70, 0);
    const QImage layer = SkinCanvas::layer(&box).toImage();
    EXPECT_EQ(layer.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(layer.pixelColor(95, 5), QColor(Qt::green));
    for (QColor other :
         {QColor(Qt::blue), QColor(Qt::yellow), QColor(Qt::cyan), QColor(Qt::magenta)}) {
        // A coarse scan in steps of 7 pixels is enough, because a piece painted by mistake would
        // be a patch of one colour far larger than that.
        for (int y = 0; y < 50; y += 7)
            for (int x = 0; x < 100; x += 7) ASSERT_NE(layer.pixelColor(x, y), other);
    }
}

TEST_F(SkinTest, TilesAFullArea)
{
    use(15);
    QWidget form;
    PictureBox box(&form);
    box.resize(300, 250);
    QLabel* pieces[6] = {image(&form, "t", Qt::red, QSize(70, 69)),
                         image(&form, "tr", Qt::green, QSize(70, 69)),
                         image(&form, "b", Qt::blue, QSize(70, 69)),
                         image(&form, "r", Qt::yellow, QSize(70, 69)),
                         image(&form, "bo", Qt::cyan, QSize(70, 69)),
                         image(&form, "br", Qt::magenta, QSize(70, 69))};
    // The top offset is in twips: 30 * 15 starts the first row at y = 30, and with pieces 69 high
    // it ends at 98. So y = 35 falls in the top row, 120 in the body and 245 in the bottom row,
    // while x = 295 falls in the right-hand column.
    disp::SubTileBackground(&box, 30 * 15, pieces[0], pieces[1], pieces[2], pieces[3], pieces[4],
                            pieces[5], 69, 70, 0);
    const QImage layer = SkinCanvas::layer(&box).toImage();
    EXPECT_EQ(layer.pixelColor(5, 10).alpha(), 0);  // above the top offset
    EXPECT_EQ(layer.pixelColor(5, 35), QColor(Qt::red));
    EXPECT_EQ(layer.pixelColor(295, 35), QColor(Qt::green));
    EXPECT_EQ(layer.pixelColor(5, 120), QColor(Qt::blue));
    EXPECT_EQ(layer.pixelColor(295, 120), QColor(Qt::yellow));
    EXPECT_EQ(layer.pixelColor(100, 245), QColor(Qt::cyan));
    EXPECT_EQ(layer.pixelColor(295, 245), QColor(Qt::magenta));
}

TEST_F(SkinTest, BevelPressAndRelease)
{
    use(15);
    QWidget form;
    PictureBox strip(&form);
    strip.resize(300, 48);
    QLabel* icon = image(&strip, "imgToolIcon1", Qt::gray, QSize(40, 40));
    icon->move(50, 4);
    disp::SubDrawBevel2(&strip, icon);  // a release without a press changes nothing
    EXPECT_EQ(icon->pos(), QPoint(50, 4));
    // The numbers in the names do not follow the order of use: SubDrawBevel3 draws the frame under
    // the mouse, SubDrawBevel the pressed one, and SubDrawBevel2 ends the press.
    disp::SubDrawBevel3(&strip, icon);
    QImage layer = SkinCanvas::layer(&strip).toImage();
    EXPECT_EQ(layer.pixelColor(51, 5), QColor(Qt::white));
    // The icon covers x 50 to 89, so on the right the frame's line falls just outside it.
    EXPECT_EQ(layer.pixelColor(90, 30), QColor(Qt::black));
    // The press notes the icon in ToolPressHwnd and shifts it one pixel right and down. The
    // release puts it back at (50, 4) and clears the note.
    disp::SubDrawBevel(&strip, icon);
    EXPECT_NE(disp::ToolPressHwnd, 0);
    EXPECT_EQ(icon->pos(), QPoint(51, 5));
    layer = SkinCanvas::layer(&strip).toImage();
    EXPECT_EQ(layer.pixelColor(60, 5), QColor(Qt::black));
    disp::SubDrawBevel2(&strip, icon);
    EXPECT_EQ(disp::ToolPressHwnd, 0);
    EXPECT_EQ(icon->pos(), QPoint(50, 4));
    // Removing the hover frame paints the bands back from the slot picture.
    QPixmap slot(56, 48);
    // A colour nothing else in this test uses, so finding it on the layer proves that the band was
    // copied from this picture.
    slot.fill(Qt::darkGreen);
    disp::SubDrawImageFrame(&strip, icon, slot);
    layer = SkinCanvas::layer(&strip).toImage();
    EXPECT_EQ(layer.pixelColor(51, 6), QColor(Qt::darkGreen));
}

TEST_F(SkinTest, FitControl)
{
    use(15);
    QWidget form;
    form.resize(400, 300);
    QWidget* child = new QWidget(&form);
    child->setGeometry(0, 0, 10, 10);
    // The first argument picks the side to fit: 1 the width, 2 the height, while 3 changes
    // nothing. The start of 150 twips is x = 10, and the width comes to (6000 + 120 - 150 - 300) /
    // 15 = 378 pixels.
    disp::SubFitControl(1, 0, &form, child, 150, 300, 0);
    // width = (400 px + frame) - start - margin, the frame not taken off
    EXPECT_EQ(child->x(), 10);
    EXPECT_EQ(child->width(), (400 * 15 + 120 - 150 - 300) / 15);
    disp::SubFitControl(2, 1, &form, child, 300, 150, 1);
    EXPECT_EQ(child->y(), 20);
    // The form's outer height is 4500 + 120 + 345 = 4965 twips. Less start, margin, frame and
    // caption with menu, 3750 remain, which is 250 pixels.
    EXPECT_EQ(child->height(), (300 * 15 + 120 + 345 - 300 - 150 - 120 - 645) / 15);
    const QRect before = child->geometry();
    disp::SubFitControl(3, 0, &form, child, 0, 0, 0);
    EXPECT_EQ(child->geometry(), before);
    disp::SubFitControl(1, 0, &form, child, 10000, 0, 0);  // no room: the width stays
    EXPECT_EQ(child->width(), before.width());
}

// A window whose resize handler waits while a two-step size change is under way.
class ResizingForm : public QWidget
{
public:
    int fullLayouts = 0;
    int skipped = 0;

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // Set while only one of the two dimensions has its new value. A layout at that moment
        // would be worked out for a size the window does not keep.
        if (basFormResize::ResizePending == 1) {
            ++skipped;
            return;
        }
        ++fullLayouts;
    }
};

TEST_F(SkinTest, FormSizeLaysOutOnce)
{
    use(15);
    ResizingForm form;
    form.resize(400, 300);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Showing the form has already brought resize events, so the counting starts afresh here.
    form.fullLayouts = form.skipped = 0;
    const int32_t sameHeight = disp::FormHeight(&form);
    // The height goes before the width, both as outer sizes in twips. Only the width changes here,
    // to 7620 twips or 500 pixels inside the frame, so there is a single resize and nothing to
    // wait for.
    basFormResize::SubFormSize(&form, sameHeight, 500 * 15 + 120);
    EXPECT_EQ(form.width(), 500);
    EXPECT_EQ(form.height(), 300);
    EXPECT_EQ(form.fullLayouts, 1);
    EXPECT_EQ(form.skipped, 0);
    form.fullLayouts = 0;
    // Both dimensions change: 3000 + 120 + 345 twips of height and 6750 + 120 of width. The first
    // step is skipped and the second lays out. The flag must end at 0, or the form would skip its
    // later layouts as well.
    basFormResize::SubFormSize(&form, 200 * 15 + 120 + 345, 450 * 15 + 120);
    EXPECT_EQ(form.size(), QSize(450, 200));
    EXPECT_EQ(form.skipped, 1);
    EXPECT_EQ(form.fullLayouts, 1);
    EXPECT_EQ(basFormResize::ResizePending, 0);
}

TEST_F(SkinTest, FormCenter)
{
    QWidget form;
    form.resize(200, 100);
    form.show();
    // The outer size used below includes the window frame, which is known only once the window is
    // on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->geometry();
    // Mode 0 halves the free space on both axes. Mode -1 leaves a quarter of it on the left and a
    // fifth above: with 800 by 500 pixels free, the window would stand 200 from the left and 100
    // from the top. Another value, such as the 3 below, does not move it.
    basFormResize::SubFormCenter(&form, 0);
    const QSize outer = form.frameGeometry().size();
    EXPECT_EQ(form.frameGeometry().topLeft(),
              QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                     screen.y() + (screen.height() - outer.height()) / 2));
    basFormResize::SubFormCenter(&form, -1);
    EXPECT_EQ(form.frameGeometry().topLeft(),
              QPoint(screen.x() + (screen.width() - outer.width()) / 4,
                     screen.y() + (screen.height() - outer.height()) / 5));
    const QPoint at = form.pos();
    basFormResize::SubFormCenter(&form, 3);
    EXPECT_EQ(form.pos(), at);
}

class LoadPicTest : public SkinTest
{
protected:
    void SetUp() override
    {
        root = platform::testing::makeTempFolder("data");
        install = platform::testing::makeTempFolder("install");
        basLoadPic::SetDataPathProvider([this] { return root; });
        // The environment belongs to the whole process, so the former value is kept to be put back
        // in TearDown.
        m_env = qgetenv("LUMORA6_INSTALL_DIR");
        qputenv("LUMORA6_INSTALL_DIR", install.toUtf8());
    }
    void TearDown() override
    {
        // qgetenv gives an empty value for a variable that was not set, so in that case it is
        // removed again and not set to nothing.
        if (m_env.isEmpty())
            qunsetenv("LUMORA6_INSTALL_DIR");
        else
            qputenv("LUMORA6_INSTALL_DIR", m_env);
    }
    // A template's picture ("Def/…") lies in the install's own tree; the rest in the data root.
    void writePicture(const QString& relative, const QString& base = {})
    {
        const QString at =
            (base.isEmpty() ? (relative.startsWith("def/", Qt::CaseInsensitive) ? install : root)
                            : base) +
            relative;
        QDir().mkpath(QFileInfo(at).path());
        QImage img(8, 6, QImage::Format_RGB32);
        img.fill(Qt::red);
        ASSERT_TRUE(img.save(at, "BMP"));
    }
    QString root;
    QString install;

private:
    QByteArray m_env;
};

// The data root's shared "Def/" is never read for a template's picture: only the install's.
TEST_F(LoadPicTest, TemplatePicturesComeFromTheInstallOnly)
{
    writePicture("Def/Picture/Wizard/ONLYDATA.bmp", root);
    QLabel label;
    // The folder is asked for with backslashes though it was written with slashes, so the loader
    // has to translate the path as well.
    basLoadPic::SubLoadPic(&label, "Def\\Picture\\Wizard\\", "ONLYDATA.bmp");
    EXPECT_TRUE(label.pixmap().isNull());
    writePicture("Def/Picture/Wizard/ONLYDATA.bmp");
    basLoadPic::SubLoadPic(&label, "Def\\Picture\\Wizard\\", "ONLYDATA.bmp");
    EXPECT_EQ(label.pixmap().size(), QSize(8, 6));
}

// A FIFO or a link where a picture of the data root belongs is never opened: the window goes on
// at once without it.
TEST_F(LoadPicTest, APlantedPictureIsNeverOpened)
{
    QDir().mkpath(root + "Pic");
    // Opening a FIFO for reading waits until someone writes to it, so a loader that opened this
    // one would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + "Pic/a.bmp").constData(), 0600), 0);
    // The link's target is a sound picture, so an empty label shows that the link was refused and
    // not that the image was bad.
    writePicture("elsewhere.bmp", install);
    ASSERT_EQ(::symlink(QFile::encodeName(install + "elsewhere.bmp").constData(),
                        QFile::encodeName(root + "Pic/b.bmp").constData()),
              0);
    for (const char* name : {"a.bmp", "b.bmp"}) {
        QLabel label;
        basLoadPic::SubLoadPic(&label, "Pic\\", name);
        EXPECT_TRUE(label.pixmap().isNull()) << name;
    }
}

TEST_F(LoadPicTest, LoadsFromTheDataFolderWhateverTheCase)
{
    writePicture("def/picture/wizard/KAKEWIZARD.bmp");
    QLabel label;
    // The folders on disk are in lower case, and the path asked for has capitals and no closing
    // backslash. The loader has to bridge both differences.
    basLoadPic::SubLoadPic(&label, "Def\\Picture\\Wizard", "KAKEWIZARD.bmp");
    EXPECT_EQ(label.pixmap().size(), QSize(8, 6));
    basLoadPic::SubLoadPic(&label, "Def\\Picture\\Wizard\\", "");
    EXPECT_TRUE(label.pixmap().isNull());
    basLoadPic::SubLoadPic(&label, "Def\\Picture\\Wizard\\", "KAKEWIZARD_2.bmp");  // missing
    EXPECT_TRUE(label.pixmap().isNull());
    PictureBox box;
    basLoadPic::SubLoadPic(&box, "Def\\Picture\\Wizard\\", "KAKEWIZARD.bmp");
    EXPECT_EQ(box.Picture().size(), QSize(8, 6));
}

TEST_F(LoadPicTest, WarmSkinBackground)
{
    writePicture("Def/Picture/Card/TMRBACK2.bmp");
    QDir().mkpath(root + "Panel");
    struct Case
    {
        const char* skin;
        bool loads;
    };
    for (Case c : {Case{"warm", true}, Case{"Warm", false}, Case{"", false}, Case{"cool", false}}) {
        ASSERT_TRUE(
            platform::ini::writeString(root + "Panel/Panel.ini", "Generic", "SkinName", c.skin));
        QLabel label;
        QPixmap designed(3, 3);
        designed.fill(Qt::blue);
        label.setPixmap(designed);
        // Only the exact spelling "warm" replaces the picture. The size tells the outcome: 8 by 6
        // is the file, 3 by 3 the picture the label had before.
        basLoadPic::SubLoadSkinBack(&label);
        EXPECT_EQ(label.pixmap().size(), c.loads ? QSize(8, 6) : QSize(3, 3)) << c.skin;
    }
}

TEST_F(LoadPicTest, MissingPanelIniMeansNoWarmSkin)
{
    // The background file is there, so the null picture below comes from the missing skin name and
    // not from a missing file.
    writePicture("Def/Picture/Card/TMRBACK2.bmp");
    EXPECT_EQ(basLoadPic::FncSkinName(), "");
    QLabel label;
    basLoadPic::SubLoadSkinBack(&label);
    EXPECT_TRUE(label.pixmap().isNull());
}

// A sample window dressed in the default skin, kept as a picture of the run.
TEST_F(SkinTest, SkinnedWindowScreenshot)
{
    use(15);
    for (const QString& skin : {QString(), QStringLiteral("warm")}) {
        QWidget form;
        form.setObjectName("frmSample");
        form.resize(640, 400);
        auto pieceLabel = [&](const char* name, DefaultSkin::Piece which) {
            auto* l = new QLabel(&form);
            l->setObjectName(name);
            l->setPixmap(DefaultSkin::piece(which, skin));
            l->resize(l->pixmap().size());
            l->hide();
            return l;
        };
        QLabel* tl = pieceLabel("imgToolLeft", DefaultSkin::Piece::ToolLeft);
        QLabel* ts = pieceLabel("imgToolSlot", DefaultSkin::Piece::ToolSlot);
        QLabel* tsep = pieceLabel("imgToolSep", DefaultSkin::Piece::ToolSeparator);
        QLabel* tf = pieceLabel("imgToolFill", DefaultSkin::Piece::ToolFill);
        QLabel* tr = pieceLabel("imgToolRight", DefaultSkin::Piece::ToolRight);
        QLabel* bt = pieceLabel("imgBackTop", DefaultSkin::Piece::BackTop);
        QLabel* btr = pieceLabel("imgBackTopRight", DefaultSkin::Piece::BackTopRight);
        QLabel* bb = pieceLabel("imgBackBody", DefaultSkin::Piece::BackBody);
        QLabel* br = pieceLabel("imgBackRight", DefaultSkin::Piece::BackRight);
        QLabel* bo = pieceLabel("imgBackBottom", DefaultSkin::Piece::BackBottom);
        QLabel* bbr = pieceLabel("imgBackBottomRight", DefaultSkin::Piece::BackBottomRight);
        QLabel* tabTile = pieceLabel("imgTabTile", DefaultSkin::Piece::TabTile);

        auto* strip = new PictureBox(&form);
        strip->setObjectName("picToolBar");
        strip->setGeometry(0, 0, 640, 48);
        QList<QLabel*> icons;
        for (int i = 0; i < 5; ++i) {
            auto* icon = new QLabel(strip);
            icon->setObjectName(QString("imgToolIcon%1").arg(i));
            icon->setPixmap(DefaultSkin::toolIcon(i, skin));
            // Places each icon in the slot SubDrawToolBar paints for it: the left end is 34 wide
            // and a slot 56, which leaves 8 pixels on either side of a 40-pixel icon. Icon 1
            // starts at 34 + 56 + 8 = 98.
            icon->setGeometry(34 + 56 * i + 8, 4, 40, 40);
            icons << icon;
        }
        auto* tabs = new PictureBox(&form);
        tabs->setObjectName("picMainTab");
        tabs->setGeometry(0, 48, 90, 352);
        auto* tabBottom = new QLabel(tabs);
        tabBottom->setPixmap(DefaultSkin::piece(DefaultSkin::Piece::TabBottom, skin));
        tabBottom->resize(90, 11);
        auto* body = new PictureBox(&form);
        body->setObjectName("picBody");
        body->setGeometry(90, 48, 550, 352);

        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        disp::SubDrawToolBar(strip, tl, ts, tsep, tf, tr, 5);
        disp::SubDrawBevel3(strip, icons[1]);  // the mouse rests on "open"
        disp::SubDrawBevel(strip, icons[3]);   // "print" is pressed
        disp::SubDrawMainTabBase(tabs, 0, tabTile, tabBottom);
        disp::SubTileBackground(body, 0, bt, btr, bb, br, bo, bbr, 69, 70, 0);
        // The tab base moves its 11-pixel bottom piece to the foot of the 352-pixel column, here y
        // = 341.
        EXPECT_EQ(tabBottom->y(), 352 - 11);
        const QImage shot = form.grab().toImage();
        // The look itself is not compared; the test asks only that there is an image, and the
        // saved files are for the eye.
        EXPECT_FALSE(shot.isNull());
        shot.save(platform::testing::artifactFolder() +
                  (skin.isEmpty() ? "skinned-window.png" : "skinned-window-warm.png"));
        // The press on icons[3] was never released, and that icon goes with this round's form.
        // Cleared so that the next skin starts with nothing pressed.
        disp::ToolPressHwnd = 0;
    }
}

}  // namespace
