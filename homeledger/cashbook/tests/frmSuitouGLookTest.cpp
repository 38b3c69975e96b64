// How the cash-book window looks, read from the pixels of the window as it is shown offscreen:
// the skinned tool strip and its icons under the pointer.
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "common/ui/DefaultSkin.h"
#include "common/ui/SkinCanvas.h"
#include "homeledger/cashbook/SuitouSkin.h"
#include "homeledger/cashbook/frmSuitouG.h"
#include "homeledger/data/KakeiState.h"
#include "homeledger/testsupport/CashMonthFixture.h"
#include "homeledger/testsupport/CashYear.h"
#include "homeledger/testsupport/LedgerFixture.h"
#include "platform/ui/Twips.h"

namespace homeledger {
namespace {

using common::DefaultSkin::Piece;
using ledgertest::LedgerTest;
using suitoug::SuitouToolStrip;

class Look : public LedgerTest
{
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        cashtest::SetCalendarYear2005();
    }
    std::unique_ptr<frmSuitouG> open() { return cashtest::OpenCashBook(QSize(1000, 600)); }
};

// Colours compared where stretching a piece may blend a little.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 &&
           std::abs(a.blue() - b.blue()) <= 8;
}

// The colour of one side of a frame on a strip, by name: "white", "black", or "strip" where
// the strip's own painted picture (or its plain background) shows.
QString side(const QImage& shown, const QImage& painted, const QColor& ground, QPoint at)
{
    const QColor c = shown.pixelColor(at);
    const QColor under = painted.pixelColor(at);
    if (c == (under.alpha() == 0 ? ground : under)) return QStringLiteral("strip");
    if (c == QColor(Qt::white)) return QStringLiteral("white");
    if (c == QColor(Qt::black)) return QStringLiteral("black");
    return c.name();
}

// The frame around an icon as it shows on its strip, top/left/bottom/right: its lines stand
// one pixel in from the icon's top and left, on its last column and two pixels above its bottom.
QString frame(QWidget* strip, QWidget* icon, const QColor& ground = Qt::white)
{
    QApplication::processEvents();
    const QImage shown = strip->grab().toImage();
    const QImage painted = common::SkinCanvas::layer(strip).toImage();
    const int l = icon->x();
    const int t = icon->y();
    const int w = icon->width() - 1;
    const int h = icon->height();
    return side(shown, painted, ground, {l + w / 2, t + 1}) + "/" +
           side(shown, painted, ground, {l + 1, t + h / 2}) + "/" +
           side(shown, painted, ground, {l + w / 2, t + h - 2}) + "/" +
           side(shown, painted, ground, {l + w, t + h / 2});
}

// The first pixel inside an icon that differs from what its strip paints there, in strip
// coordinates; (-1, -1) when none does.
QPoint picture(QWidget* strip, QWidget* icon, const QColor& ground = Qt::white)
{
    QApplication::processEvents();
    const QImage shown = strip->grab().toImage();
    const QImage painted = common::SkinCanvas::layer(strip).toImage();
    const QRect inside = icon->geometry().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor under = painted.pixelColor(x, y);
            if (shown.pixelColor(x, y) != (under.alpha() == 0 ? ground : under)) return {x, y};
        }
    return {-1, -1};
}

TEST_F(Look, TheToolStripIsPaintedFromItsPiecesAndFramesItsIcons)
{
    auto w = open();
    auto* strip = w->findChild<SuitouToolStrip*>(QStringLiteral("picTool"));
    ASSERT_NE(strip, nullptr);
    // Across the window under the menus, 960 twips high.
    EXPECT_EQ(strip->geometry().left(), 0);
    EXPECT_EQ(strip->y(),
              w->findChild<QMenuBar*>(QStringLiteral("mnuBar"))->geometry().bottom() + 1);
    EXPECT_EQ(strip->width(), w->width());
    EXPECT_EQ(strip->height(), platform::ui::twipsToPixelsY(960));

    const QImage painted = common::SkinCanvas::layer(strip).toImage();
    const auto at = [](Piece p, int x) {
        return common::DefaultSkin::piece(p).toImage().pixelColor(x, 24);
    };
    // The left end, seven slots of 56 pixels from 34 on, the separator, fill pieces 13 pixels
    // after it, the right end 3 pixels before the edge.
    ASSERT_FALSE(near(at(Piece::ToolSlot, 28), at(Piece::ToolFill, 28)));
    EXPECT_TRUE(near(painted.pixelColor(5, 32), at(Piece::ToolLeft, 5)));
    for (int k = 0; k < 7; ++k)
        EXPECT_TRUE(near(painted.pixelColor(34 + 56 * k + 28, 32), at(Piece::ToolSlot, 28))) << k;
    EXPECT_TRUE(near(painted.pixelColor(426 + 6, 32), at(Piece::ToolSeparator, 6)));
    EXPECT_TRUE(near(painted.pixelColor(439 + 28, 32), at(Piece::ToolFill, 28)));
    EXPECT_TRUE(near(painted.pixelColor(strip->width() - 1, 32), at(Piece::ToolRight, 2)));

    // Left to right: search, print, settings, quick input, use-by list, help, end; each 840 x 720
    // twips, 120 twips down, its caption part of its picture and its fuller name its tip.
    struct Icon
    {
        int index;
        int left;  // twips
        const char* tip;
    };
    const Icon icons[] = {{0, 510, "検索"},          {1, 1350, "印刷"},         {2, 2190, "設定"},
                          {6, 3030, "クイック入力"}, {3, 3900, "消費期限表示"}, {4, 4740, "ヘルプ"},
                          {5, 5580, "終了"}};
    QList<QImage> pictures;
    for (const Icon& c : icons) {
        auto* icon = strip->findChild<QToolButton*>(QStringLiteral("imgToolIcon_%1").arg(c.index));
        ASSERT_NE(icon, nullptr) << c.index;
        const int left = platform::ui::twipsToPixelsX(c.left);
        EXPECT_EQ(icon->geometry(),
                  QRect(left, 8, platform::ui::twipsToPixelsX(c.left + 840) - left + 1, 48))
            << c.index;
        EXPECT_EQ(icon->toolTip(), QString::fromUtf8(c.tip)) << c.index;
        EXPECT_EQ(icon->toolButtonStyle(), Qt::ToolButtonIconOnly) << c.index;
        const QImage image = icon->icon().pixmap(icon->iconSize()).toImage();
        ASSERT_FALSE(image.isNull()) << c.index;
        // The caption is lettered in the picture's lower part, under the drawing.
        int ink = 0;
        for (int y = 30; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > 128 &&
                    image.pixelColor(x, y).lightness() < 100)
                    ++ink;
        EXPECT_GT(ink, 10) << c.index;
        for (const QImage& other : pictures) EXPECT_NE(image, other) << c.index;
        pictures << image;
    }

    // Under the pointer: raised; held: sunken with the picture a pixel right and down; let go
    // away from it (so nothing runs): no frame, raised again when the pointer comes back.
    auto* print = strip->findChild<QToolButton*>(QStringLiteral("imgToolIcon_1"));
    auto* settings = strip->findChild<QToolButton*>(QStringLiteral("imgToolIcon_2"));
    const QPoint rest = picture(strip, print);
    ASSERT_NE(rest, QPoint(-1, -1));
    EXPECT_EQ(frame(strip, print), "strip/strip/strip/strip");
    QTest::mouseMove(print, QPoint(20, 20));
    EXPECT_EQ(frame(strip, print), "white/white/black/black");
    QTest::mousePress(print, Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_EQ(frame(strip, print), "black/black/white/white");
    EXPECT_EQ(picture(strip, print), rest + QPoint(1, 1));
    QTest::mouseMove(print, QPoint(20, 80));
    QTest::mouseRelease(print, Qt::LeftButton, {}, QPoint(20, 80));
    QTest::mouseMove(strip, QPoint(700, 30));
    EXPECT_EQ(frame(strip, print), "strip/strip/strip/strip");
    QTest::mouseMove(print, QPoint(20, 20));
    EXPECT_EQ(frame(strip, print), "white/white/black/black");
    EXPECT_EQ(picture(strip, print), rest);
    // On to the next icon: the first loses its frame, the next takes it; the bare strip takes
    // every frame away.
    QTest::mouseMove(settings, QPoint(20, 20));
    EXPECT_EQ(frame(strip, print), "strip/strip/strip/strip");
    EXPECT_EQ(frame(strip, settings), "white/white/black/black");
    QTest::mouseMove(strip, QPoint(700, 30));
    EXPECT_EQ(frame(strip, settings), "strip/strip/strip/strip");
    // Nothing opened on the way.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The frame around an edit image as it shows on its strip, top/left/bottom/right, against the
// strip as it showed with no frame: "strip" where it still shows so.
QString edgeFrame(QWidget* strip, QWidget* icon, const QImage& rest)
{
    QApplication::processEvents();
    const QImage shown = strip->grab().toImage();
    const auto sideAt = [&](QPoint at) {
        const QColor c = shown.pixelColor(at);
        if (c == rest.pixelColor(at)) return QStringLiteral("strip");
        if (c == QColor(Qt::white)) return QStringLiteral("white");
        if (c == QColor(Qt::black)) return QStringLiteral("black");
        return c.name();
    };
    const QRect r = icon->geometry();
    return sideAt({r.center().x(), r.top()}) + "/" + sideAt({r.left(), r.center().y()}) + "/" +
           sideAt({r.center().x(), r.bottom()}) + "/" + sideAt({r.right(), r.center().y()});
}

// The picture a check box or option shows at its left, as a person sees it.
QImage shownPicture(QAbstractButton* box, const QSize& size)
{
    QApplication::processEvents();
    const QImage shown = box->grab().toImage();
    return shown.copy(QRect(QPoint(0, (box->height() - size.height()) / 2), size))
        .convertToFormat(QImage::Format_ARGB32);
}

TEST_F(Look, EveryCheckBoxAndOptionShowsTheOnOrOffPictureOnItsStrip)
{
    auto w = open();
    auto* on = w->findChild<QLabel*>(QStringLiteral("imgOptOn"));
    auto* off = w->findChild<QLabel*>(QStringLiteral("imgOptOff"));
    ASSERT_TRUE(on && off);
    EXPECT_FALSE(on->isVisible());
    EXPECT_FALSE(off->isVisible());
    const QImage onPicture = on->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage offPicture = off->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(onPicture.size(), QSize(14, 14));  // 210 twips
    EXPECT_NE(onPicture, offPicture);

    struct Box
    {
        const char* name;
        const char* strip;
        const char* caption;
    };
    const Box boxes[] = {{"optKikan_0", "picOptBase_0", "月単位"},
                         {"optKikan_1", "picOptBase_0", "日単位"},
                         {"optInputMode_0", "picOptBase_1", "直接入力"},
                         {"optInputMode_1", "picOptBase_1", "カード入力"},
                         {"chkKoumoku_0", "picOptBase_2", "購入量・単位"},
                         {"chkKoumoku_1", "picOptBase_2", "容器包装・容器数"},
                         {"chkKoumoku_2", "picOptBase_2", "済み/消費期限日"},
                         {"chkSuitouSyukei", "picOptBase_3", "月計表示"}};
    const auto check = [&](const char* when) {
        for (const Box& b : boxes) {
            auto* box = w->findChild<QAbstractButton*>(QString::fromLatin1(b.name));
            ASSERT_NE(box, nullptr) << b.name;
            EXPECT_EQ(box->parentWidget()->objectName(), QString::fromLatin1(b.strip)) << b.name;
            EXPECT_EQ(box->text(), QString::fromUtf8(b.caption)) << b.name;
            EXPECT_EQ(shownPicture(box, onPicture.size()),
                      box->isChecked() ? onPicture : offPicture)
                << b.name << " " << when;
        }
    };
    check("at the start");
    // The day view on the left of the month view, card input on the left of direct input.
    EXPECT_LT(w->findChild<QWidget*>("optKikan_1")->x(), w->findChild<QWidget*>("optKikan_0")->x());
    EXPECT_LT(w->findChild<QWidget*>("optInputMode_1")->x(),
              w->findChild<QWidget*>("optInputMode_0")->x());
    // Each strip is painted from the skin's strip picture.
    for (int i = 0; i < 4; ++i) {
        auto* strip = w->findChild<suitoug::SkinStrip*>(QStringLiteral("picOptBase_%1").arg(i));
        ASSERT_NE(strip, nullptr) << i;
        const QImage shown = strip->grab().toImage();
        const QImage skin = suitoug::SkinStrip::FncStripPicture(strip->size()).toImage();
        for (const QPoint at : {QPoint(1, 1), QPoint(strip->width() - 2, strip->height() / 2),
                                QPoint(0, strip->height() - 1)})
            EXPECT_EQ(shown.pixelColor(at), skin.pixelColor(at)) << i << " " << at.x();
    }

    // Clicked, each takes the other picture: a column group, the day view and the totals,
    // clicked anywhere on them.
    for (const char* name : {"chkKoumoku_1", "optKikan_1", "chkSuitouSyukei"}) {
        auto* box = w->findChild<QAbstractButton*>(QString::fromLatin1(name));
        const bool was = box->isChecked();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 3, box->height() / 2));
        QApplication::processEvents();
        EXPECT_NE(box->isChecked(), was) << name;
    }
    EXPECT_TRUE(w->findChild<QAbstractButton*>("optKikan_1")->isChecked());
    EXPECT_FALSE(w->findChild<QAbstractButton*>("optKikan_0")->isChecked());
    check("after the clicks");
}

TEST_F(Look, TheEditImagesStandOnTheirStripAndFrameUnderThePointer)
{
    auto w = open();
    auto* strip = w->findChild<suitoug::SkinStrip*>(QStringLiteral("picCmdBase"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->size(), QSize(187, 31));  // 2805 x 470 twips
    // Seven places of 390 twips, the item list's switch first; each switch shows its off and its
    // on picture at one place.
    struct Image
    {
        const char* name;
        int place;
    };
    const Image images[] = {{"imgEditF_5", 0}, {"imgEditT_5", 0}, {"imgEditF_0", 1},
                            {"imgEditT_0", 1}, {"imgEditT_1", 2}, {"imgEditT_2", 3},
                            {"imgEditT_3", 4}, {"imgEditT_4", 5}, {"imgEditT_6", 6}};
    QHash<QString, QImage> pictures;
    for (const Image& c : images) {
        auto* b = w->findChild<QToolButton*>(QString::fromLatin1(c.name));
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(b->parentWidget(), strip) << c.name;
        EXPECT_EQ(b->geometry(), QRect(2 + 26 * c.place, 2, 26, 26)) << c.name;
        EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly) << c.name;
        const QImage picture = b->icon().pixmap(b->iconSize()).toImage();
        ASSERT_FALSE(picture.isNull()) << c.name;
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
            EXPECT_NE(picture, it.value()) << c.name << " and " << it.key().toStdString();
        pictures.insert(QString::fromLatin1(c.name), picture);
    }
    // At the start the pad is off and the item list hidden: their off pictures show.
    EXPECT_TRUE(w->findChild<QWidget*>("imgEditF_0")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("imgEditT_0")->isVisible());
    EXPECT_TRUE(w->findChild<QWidget*>("imgEditF_5")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("imgEditT_5")->isVisible());

    // Under the pointer: raised (white top and left, black bottom and right); held: sunken;
    // let go away from it, nothing runs and the frame goes; on to another image, the first
    // loses its frame; out on the bare strip, every frame goes.
    auto* copy = w->findChild<QToolButton*>("imgEditT_1");
    auto* calendar = w->findChild<QToolButton*>("imgEditT_6");
    QTest::mouseMove(strip, QPoint(strip->width() - 2, 2));
    QApplication::processEvents();
    const QImage rest = strip->grab().toImage();
    EXPECT_EQ(edgeFrame(strip, copy, rest), "strip/strip/strip/strip");
    QTest::mouseMove(copy, QPoint(12, 12));
    EXPECT_EQ(edgeFrame(strip, copy, rest), "white/white/black/black");
    QTest::mousePress(copy, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(edgeFrame(strip, copy, rest), "black/black/white/white");
    QTest::mouseMove(copy, QPoint(12, 60));
    QTest::mouseRelease(copy, Qt::LeftButton, {}, QPoint(12, 60));
    QTest::mouseMove(strip, QPoint(strip->width() - 2, 2));
    EXPECT_EQ(edgeFrame(strip, copy, rest), "strip/strip/strip/strip");
    QTest::mouseMove(copy, QPoint(12, 12));
    EXPECT_EQ(edgeFrame(strip, copy, rest), "white/white/black/black");
    QTest::mouseMove(calendar, QPoint(12, 12));
    EXPECT_EQ(edgeFrame(strip, copy, rest), "strip/strip/strip/strip");
    EXPECT_EQ(edgeFrame(strip, calendar, rest), "white/white/black/black");
    QTest::mouseMove(strip, QPoint(strip->width() - 2, 2));
    EXPECT_EQ(edgeFrame(strip, calendar, rest), "strip/strip/strip/strip");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // A click on the pad's off picture switches the pad on: its on picture takes the place.
    QTest::mouseClick(w->findChild<QToolButton*>("imgEditF_0"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(w->findChild<QWidget*>("imgEditT_0")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("imgEditF_0")->isVisible());
}

TEST_F(Look, TheBackgroundBelowTheToolStripIsTiledFromTheSkinsPieces)
{
    auto w = open();
    auto* strip = w->findChild<QWidget*>(QStringLiteral("picTool"));
    ASSERT_NE(strip, nullptr);
    for (int i = 0; i < 6; ++i) {
        auto* piece = w->findChild<QLabel*>(QStringLiteral("imgMainTabBase_%1").arg(i));
        ASSERT_NE(piece, nullptr) << i;
        EXPECT_FALSE(piece->isVisible()) << i;
    }
    const QImage first = common::DefaultSkin::piece(Piece::BackTop).toImage();
    const QImage body = common::DefaultSkin::piece(Piece::BackBody).toImage();
    ASSERT_EQ(first.size(), QSize(70, 69));
    const auto check = [&](int width, int height) {
        w->resize(width, height);
        QApplication::processEvents();
        const int top = strip->geometry().bottom() + 1;
        const QImage layer = common::SkinCanvas::layer(w.get()).toImage();
        ASSERT_EQ(layer.size(), w->size());
        // Nothing over the menus and the tool strip; the first row of tiles starts under the
        // strip, the next 69 pixels on, each tile 70 pixels wide.
        EXPECT_EQ(layer.pixelColor(3, top - 2).alpha(), 0) << width;
        for (const QPoint at : {QPoint(3, 3), QPoint(40, 60), QPoint(73, 3)})
            EXPECT_EQ(layer.pixelColor(at.x(), top + at.y()), first.pixelColor(at.x() % 70, at.y()))
                << width << ": " << at.x() << "," << at.y();
        EXPECT_EQ(layer.pixelColor(10, top + 69 + 10), body.pixelColor(10, 10)) << width;
        // Between the controls the tiles show: under the edit strip's row, left of the strip.
        auto* edits = w->findChild<QWidget*>(QStringLiteral("picCmdBase"));
        const QPoint gap = edits->mapTo(w.get(), QPoint(-20, edits->height() / 2));
        EXPECT_EQ(w->grab().toImage().pixelColor(gap), layer.pixelColor(gap)) << width;
        // The edit strip stands at the right, 2 pixels in from the grids' edge.
        EXPECT_EQ(edits->mapTo(w.get(), QPoint(edits->width(), 0)).x(), w->width() - 2 - 2)
            << width;
    };
    check(1000, 600);
    // Grown, the tiles cover the new room too.
    check(1200, 800);
}

// Where a label's letters stand: the first and last columns holding ink darker than its
// ground, as a person sees it.
std::pair<int, int> inkColumns(QWidget* label)
{
    QApplication::processEvents();
    const QImage shown = label->grab().toImage();
    int first = -1;
    int last = -1;
    for (int x = 2; x < shown.width() - 2; ++x)
        for (int y = 2; y < shown.height() - 2; ++y)
            if (shown.pixelColor(x, y).lightness() < 120) {
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

// Whether some pixel of the control shows the colour (within a little anti-aliasing).
bool shows(QWidget* control, const QColor& colour)
{
    QApplication::processEvents();
    const QImage shown = control->grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (near(shown.pixelColor(x, y), colour)) return true;
    return false;
}

TEST_F(Look, TheRangeAndTheWeekdayStandCentredInFramesAndTheSumsOnAWhiteStrip)
{
    auto w = open();
    const auto framed = [](QWidget* box) {
        QApplication::processEvents();
        const QImage shown = box->grab().toImage();
        const int h = shown.height() / 2;
        return shown.pixelColor(0, h).lightness() < 120 &&
               shown.pixelColor(shown.width() - 1, h).lightness() < 120 &&
               shown.pixelColor(shown.width() / 2, 0).lightness() < 120;
    };
    const auto centred = [](QWidget* label) {
        const auto [first, last] = inkColumns(label);
        if (first < 0) return false;
        return std::abs(first - (label->width() - 1 - last)) <= 3;
    };
    // The month view: the period's range in its frame.
    auto* frame = w->findChild<QWidget*>(QStringLiteral("lblKikanWaku"));
    auto* range = w->findChild<QLabel*>(QStringLiteral("lblKikanData"));
    ASSERT_TRUE(frame && range);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(range->parentWidget(), frame);
    EXPECT_FALSE(range->text().isEmpty());
    EXPECT_TRUE(framed(frame));
    range->setMinimumWidth(range->sizeHint().width() + 30);  // room to see it centred
    QApplication::processEvents();
    EXPECT_TRUE(centred(range)) << range->text().toStdString();

    // The sums on a white strip: the two sums' captions in dark blue, the cash in hand's in
    // purple.
    auto* strip = w->findChild<QWidget*>(QStringLiteral("p_1"));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->grab().toImage().pixelColor(1, 1), QColor(Qt::white));
    for (const char* name : {"lbl0", "lbl1", "lbl2", "lblInSum", "lblOutSum", "lblZandaka"})
        EXPECT_EQ(w->findChild<QWidget*>(name)->parentWidget(), strip) << name;
    EXPECT_TRUE(shows(w->findChild<QWidget*>("lbl0"), QColor(0, 0, 128)));
    EXPECT_TRUE(shows(w->findChild<QWidget*>("lbl1"), QColor(0, 0, 128)));
    EXPECT_TRUE(shows(w->findChild<QWidget*>("lbl2"), QColor(192, 0, 192)));
    EXPECT_FALSE(shows(w->findChild<QWidget*>("lbl0"), QColor(192, 0, 192)));

    // The day view: the weekday, bold and centred in its frame; the range's frame goes.
    QTest::mouseClick(w->findChild<QAbstractButton*>("optKikan_1"), Qt::LeftButton);
    QApplication::processEvents();
    auto* weekday = w->findChild<QLabel*>(QStringLiteral("lblYoubi"));
    ASSERT_NE(weekday, nullptr);
    EXPECT_TRUE(weekday->isVisible());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(weekday->text().isEmpty());
    EXPECT_TRUE(weekday->font().bold());
    EXPECT_TRUE(framed(weekday));
    weekday->setMinimumWidth(weekday->sizeHint().width() + 30);
    QApplication::processEvents();
    EXPECT_TRUE(centred(weekday)) << weekday->text().toStdString();
}

// The card reading is a picture button: the card over its reader shows on it, its name is in
// its tip, and it takes no more room in the period row than its picture needs.
TEST_F(Look, TheCardReadingButtonShowsItsPictureAndNamesItselfInItsTip)
{
    kakei().FelicaFlg = 1;
    auto w = open();
    auto* felica = w->findChild<QPushButton*>(QStringLiteral("cmdFelica"));
    ASSERT_NE(felica, nullptr);
    ASSERT_TRUE(felica->isVisible());
    EXPECT_TRUE(felica->text().isEmpty());
    EXPECT_EQ(felica->toolTip(), QStringLiteral("Felica読込み"));
    EXPECT_EQ(felica->accessibleName(), QStringLiteral("Felica読込み"));
    const QPixmap drawn = suitoug::FncFelicaPicture();
    EXPECT_LE(felica->width(), drawn.width() + 16);
    // The card's blue and the waves' orange show on the button as it stands in the window.
    EXPECT_TRUE(shows(felica, QColor(60, 150, 220)));
    EXPECT_TRUE(shows(felica, QColor(230, 110, 40)));
    // Every pixel the picture paints fully shows at the picture's place on the button.
    QApplication::processEvents();
    const QImage shown = felica->grab().toImage();
    const QImage picture = drawn.toImage();
    const QPoint at((shown.width() - picture.width()) / 2, (shown.height() - picture.height()) / 2);
    int painted = 0;
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.alpha() < 255) continue;
            ++painted;
            // A style may place the picture a pixel off the exact centre.
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = near(shown.pixelColor(at + QPoint(x + dx, y + dy)), c);
            if (!found) ++differing;
        }
    EXPECT_GT(painted, 100);
    EXPECT_EQ(differing, 0);
    // The day view has no card reading; the month view shows the button again.
    QTest::mouseClick(w->findChild<QAbstractButton*>("optKikan_1"), Qt::LeftButton);
    EXPECT_FALSE(felica->isVisible());
    QTest::mouseClick(w->findChild<QAbstractButton*>("optKikan_0"), Qt::LeftButton);
    EXPECT_TRUE(felica->isVisible());
    kakei().FelicaFlg = 0;
}

}  // namespace
}  // namespace homeledger
