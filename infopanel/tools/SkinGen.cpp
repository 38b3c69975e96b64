// Draws the panel's default skin and title pictures into a program folder: the layouts for the
// 1024 and 800 screens, the backgrounds of both modes, the part buttons, the title strips and
// the icon strips of the two icon bars.
// Everything is drawn here, so the suite ships no pictures from elsewhere.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The measures of one screen mode, in panel pixels. The definition file and the background picture
// are both made from the same object, so a part's frame is painted where the panel is told to put
// the part.
struct Layout
{
    // The mode's name, used in file names and to choose font sizes. It is not the panel's width,
    // which is 1000 for 1024 and 780 for 800.
    int size;
    int width, height;
    // The memo rectangle is the first note only; further notes follow below it at memoInterval.
    QRect topIcons, clock, calendar, calendarTitle, recipes, info, memo, pictures, picturesMax;
    // Four slots in the 1024 layout and three in the 800 one. There must be at least one, because
    // writeDef takes the common size from the first.
    QList<QRect> slots;
    int slotTitleHeight;
    int menuTop, menuHeight;
    QPoint bottomIcons;
    QRect timer;
    // The interval runs from the top of one note to the top of the next, so it must be larger than
    // the note's height to leave a gap: 28 for notes 26 high.
    int memoMax, memoInterval;
};

// Three columns with a margin of 20 at both sides: the calendar takes 20 to 538, the recipes 556
// to 760 and the information 776 to 980 of a width of 1000. When a part moves, check its
// neighbours by hand, since nothing here tests for overlaps.
Layout layout1024()
{
    Layout l;
    l.size = 1024;
    l.width = 1000;
    l.height = 700;
    l.topIcons = QRect(20, 8, 602, 70);
    l.clock = QRect(650, 10, 330, 66);
    // The calendar control is 518 x 342 in this layout; its weekday strip spans the same width.
    l.calendar = QRect(20, 102, 518, 342);
    // Ends at 80 + 22 = 102, exactly where the calendar begins.
    l.calendarTitle = QRect(20, 80, 518, 22);
    l.recipes = QRect(556, 112, 204, 140);
    l.info = QRect(776, 112, 204, 140);
    l.memo = QRect(556, 282, 204, 26);
    // Five notes reach down to 282 + 4 x 28 + 26 = 420, which stays above the slots' title strips
    // at 450.
    l.memoMax = 5;
    l.memoInterval = 28;
    l.pictures = QRect(776, 282, 204, 128);
    // The enlarged album covers exactly the calendar's rectangle, so the two have to be changed
    // together.
    l.picturesMax = QRect(20, 102, 518, 342);
    // The slots and their title strips start below the calendar.
    l.slots = {QRect(20, 470, 230, 114), QRect(264, 470, 230, 114), QRect(508, 470, 230, 114),
               QRect(752, 470, 228, 114)};
    // The strips stand above the slots, from 450 to 470, and the calendar ends at 444.
    l.slotTitleHeight = 20;
    // Top and height must add up to the panel's height, here 590 + 110 = 700, or the band would
    // not reach the bottom edge.
    l.menuTop = 590;
    l.menuHeight = 110;
    l.bottomIcons = QPoint(20, 600);
    // Lies inside the menu band: 598 to 690 within 590 to 700.
    l.timer = QRect(835, 598, 145, 92);
    return l;
}

// The same arrangement on a smaller panel, with one slot fewer. The slots are 250 wide with gaps
// of 5, so the third ends at 770 and leaves a margin of 10.
Layout layout800()
{
    Layout l;
    l.size = 800;
    l.width = 780;
    l.height = 560;
    l.topIcons = QRect(10, 6, 476, 58);
    l.clock = QRect(500, 8, 270, 56);
    // The calendar control is 366 x 216 in this layout.
    l.calendar = QRect(10, 90, 366, 216);
    l.calendarTitle = QRect(10, 70, 366, 18);
    l.recipes = QRect(386, 90, 186, 110);
    l.info = QRect(584, 90, 186, 96);
    l.memo = QRect(386, 210, 186, 22);
    // Four notes end at 210 + 3 x 24 + 22 = 304, just above the calendar's lower edge at 306.
    l.memoMax = 4;
    l.memoInterval = 24;
    l.pictures = QRect(584, 210, 186, 96);
    l.picturesMax = QRect(10, 90, 366, 216);
    // The slots' controls are 119 x 113 here; their title strips start below the calendar.
    l.slots = {QRect(10, 330, 250, 126), QRect(265, 330, 250, 126), QRect(520, 330, 250, 126)};
    l.slotTitleHeight = 18;
    // 462 + 98 = 560, the panel's height.
    l.menuTop = 462;
    l.menuHeight = 98;
    l.bottomIcons = QPoint(10, 468);
    l.timer = QRect(652, 466, 120, 86);
    return l;
}

// The side of the square enlarge and restore buttons. It sets both their place in the definition
// file and the cell size of their picture, so the two cannot drift apart.
const int kButton = 16;

// The kitchen timer's dial: as tall as the part allows, but narrow enough that the digits and
// the button (52 wide) stand right of it inside the part's width.
int timerDialSide(const Layout& l) { return std::min(l.timer.height(), l.timer.width() - 53) - 12; }

// Writes the layout as an ini-style text with CRLF line ends. Sizes that depend on the mode are
// worked out from the layout; the plain numbers are the same in both modes. Some of those must
// agree with the picture sizes that main passes to the drawing functions.
void writeDef(const QString& file, const Layout& l)
{
    QFile f(file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream s(&f);
    // QRect::right() is the last column inside the rectangle, left + width - 1. For 1024 that is
    // 537, so the button starts at 521 and ends within the title strip.
    s << "[Generic]\r\nButton_width=" << kButton << "\r\nButton_height=" << kButton
      << "\r\nNormalize_button_left=" << l.calendarTitle.right() - kButton
      << "\r\nNormalize_button_top=" << l.calendarTitle.top() + 2 << "\r\n";
    s << "[Panel]\r\nWidth=" << l.width << "\r\nHeight=" << l.height << "\r\n";
    s << "[Menu]\r\nTop=" << l.menuTop << "\r\nHeight=" << l.menuHeight << "\r\n";
    s << "[TopIcons]\r\nLeft=" << l.topIcons.left() << "\r\nTop=" << l.topIcons.top() << "\r\n";
    s << "[BottomIcons]\r\nLeft=" << l.bottomIcons.x() << "\r\nTop=" << l.bottomIcons.y() << "\r\n";
    s << "[Weather]\r\nDialog_back_color=&HF4ECDD\r\n";
    s << "[Calendar]\r\nLeft=" << l.calendar.left() << "\r\nTop=" << l.calendar.top()
      << "\r\nWidth=" << l.calendar.width() << "\r\nHeight=" << l.calendar.height()
      << "\r\nTitle_left=" << l.calendarTitle.left() << "\r\nTitle_top=" << l.calendarTitle.top()
      << "\r\nTitle_width=" << l.calendarTitle.width()
      << "\r\nTitle_height=" << l.calendarTitle.height() << "\r\n";
    // Only a position is written here, no size. The title goes 22 above the part, which leaves 2
    // pixels below a title picture 20 high.
    s << "[Recipes]\r\nLeft=" << l.recipes.left() << "\r\nTop=" << l.recipes.top()
      << "\r\nTitle_left=" << l.recipes.left() << "\r\nTitle_top=" << l.recipes.top() - 22
      << "\r\n";
    s << "[Info]\r\nLeft=" << l.info.left() << "\r\nTop=" << l.info.top()
      << "\r\nWidth=" << l.info.width() << "\r\nHeight=" << l.info.height()
      << "\r\nTitle_left=" << l.info.left() << "\r\nTitle_top=" << l.info.top() - 22 << "\r\n";
    // The text keeps 8 pixels free at the left and right and 1 at the top and bottom: a note of
    // 204 x 26 has a text area of 188 x 24.
    s << "[Memo]\r\nMax_memos=" << l.memoMax << "\r\nLeft=" << l.memo.left()
      << "\r\nTop=" << l.memo.top() << "\r\nWidth=" << l.memo.width()
      << "\r\nHeight=" << l.memo.height() << "\r\nInterval=" << l.memoInterval
      << "\r\nText_left=8\r\nText_top=1\r\nText_width=" << l.memo.width() - 16
      << "\r\nText_height=" << l.memo.height() - 2
      << "\r\nText_font_size=" << (l.size == 1024 ? 8 : 7)
      << "\r\nMax_length=40\r\nMax_colors=4\r\n";
    // The normal_ and max_ values count from the album's own corner, while Left, Top and the
    // Maximize_button values count from the panel's. In the enlarged 1024 album the image runs
    // from 24 to 302, and the row of buttons starts below it at 342 - 36 = 306.
    s << "[Pictures]\r\nLeft=" << l.pictures.left() << "\r\nTop=" << l.pictures.top()
      << "\r\nWidth=" << l.pictures.width() << "\r\nHeight=" << l.pictures.height()
      << "\r\nnormal_Label_left=8\r\nnormal_Label_top=4\r\nnormal_Label_width="
      << l.pictures.width() - 16
      << "\r\nnormal_Label_font_size=9\r\nnormal_Image_left=8\r\nnormal_Image_top=22\r\nnormal_"
         "Image_width="
      << l.pictures.width() - 16 << "\r\nnormal_Image_height=" << l.pictures.height() - 30
      << "\r\nmax_Left=" << l.picturesMax.left() << "\r\nmax_Top=" << l.picturesMax.top()
      << "\r\nmax_Width=" << l.picturesMax.width() << "\r\nmax_Height=" << l.picturesMax.height()
      << "\r\nmax_Label_left=8\r\nmax_Label_top=4\r\nmax_Label_width=" << l.picturesMax.width() - 16
      << "\r\nmax_Label_font_size=10\r\nmax_Image_left=8\r\nmax_Image_top=24\r\nmax_Image_width="
      << l.picturesMax.width() - 16 << "\r\nmax_Image_height=" << l.picturesMax.height() - 64
      << "\r\nmax_Index_label_left=8\r\nmax_Index_label_top=" << l.picturesMax.height() - 34
      << "\r\nmax_Index_label_font_size=9\r\nmax_Index_button_width=20\r\nmax_Index_button_height="
         "20"
      << "\r\nmax_Next_button_left=" << l.picturesMax.width() - 60
      << "\r\nmax_Next_button_top=" << l.picturesMax.height() - 36
      << "\r\nmax_Prev_button_left=" << l.picturesMax.width() - 110
      << "\r\nmax_Prev_button_top=" << l.picturesMax.height() - 36
      << "\r\nmax_Action_button_width=44\r\nmax_Action_button_Height=22"
      << "\r\nmax_Add_button_left=60\r\nmax_Add_button_top=" << l.picturesMax.height() - 36
      << "\r\nmax_Del_button_left=110\r\nmax_Del_button_top=" << l.picturesMax.height() - 36
      << "\r\nMaximize_button_left="
      << l.pictures.right() - kButton - 4
      // The album's enlarge button stands just above the album, as the slots' buttons stand on
      // their title strips, so it covers none of the album's pictures.
      << "\r\nMaximize_button_top=" << l.pictures.top() - kButton - 4
      << "\r\nLabel_max_length=40\r\nLabel_color=&H2E4E6B\r\n";
    // The month picture is 40 x 40 to match the cells main asks months() for. The time is placed
    // from the right edge, so it stays there at either width: 330 wide gives hours at 200, colon
    // at 236 and minutes at 254.
    s << "[Clock]\r\nLeft=" << l.clock.left() << "\r\nTop=" << l.clock.top()
      << "\r\nWidth=" << l.clock.width() << "\r\nHeight=" << l.clock.height()
      << "\r\nMonth_left=8\r\nMonth_top=6\r\nMonth_width=40\r\nMonth_height=40"
      << "\r\nDate_left=56\r\nDate_top=6\r\nDate_font_name=ＭＳ Ｐゴシック\r\nDate_font_size="
      << (l.size == 1024 ? 11 : 9) << "\r\nDate_font_bold=0\r\nDate_color=&H2E4E6B"
      << "\r\nDay_left=56\r\nDay_top=26\r\nDay_font_name=ＭＳ Ｐゴシック\r\nDay_font_size="
      << (l.size == 1024 ? 10 : 8) << "\r\nDay_font_bold=0\r\nDay_color=&H2E4E6B"
      << "\r\nTime_font_name=ＭＳ Ｐゴシック\r\nTime_font_size=" << (l.size == 1024 ? 22 : 18)
      << "\r\nTime_font_bold=1\r\nTime_color=&H203040"
      // Hours, colon and minutes each in their own label, with room for the widest digits.
      << "\r\nHour_left=" << l.clock.width() - 130
      << "\r\nHour_top=12\r\nSep_left=" << l.clock.width() - 94
      << "\r\nSep_top=12\r\nMin_left=" << l.clock.width() - 76 << "\r\nMin_top=12\r\n";
    // The dial starts at 6, so this leaves 6 free on its right too. For 1024 the dial is 80 and
    // the button starts at 92, ending at 144 of 145; for 800 it is 55, and the button runs from 67
    // to 119 of 120.
    const int timerRight = timerDialSide(l) + 12;
    const int dial = timerDialSide(l);
    // Centres the dial in the part's height: (92 - 80) / 2 = 6 for 1024 and (86 - 55) / 2 = 15 for
    // 800.
    const int dialTop = (l.timer.height() - dial) / 2;
    // The hand's centre is the dial's corner plus half its side, so it must move with Dial_left
    // and Dial_top. The minutes and seconds are 22 wide with 4 between them, 48 together, which
    // fits over the button's 52.
    s << "[Timer]\r\nLeft=" << l.timer.left() << "\r\nTop=" << l.timer.top()
      << "\r\nWidth=" << l.timer.width() << "\r\nHeight=" << l.timer.height()
      << "\r\nDial_left=6\r\nDial_top=" << dialTop << "\r\nDial_width=" << dial
      << "\r\nDial_height=" << dial << "\r\nDial_r1=6\r\nDial_r2=" << dial / 2 - 4
      << "\r\nHand_cx=" << 6 + dial / 2 << "\r\nHand_cy=" << dialTop + dial / 2
      << "\r\nButton_left=" << timerRight << "\r\nButton_top=" << l.timer.height() - 30
      << "\r\nButton_width=52\r\nButton_height=22"
      << "\r\nMin_left=" << timerRight
      << "\r\nMin_top=8\r\nMin_width=22\r\nMin_height=20\r\nMin_font_size=12"
      << "\r\nSec_left=" << timerRight + 26
      << "\r\nSec_top=8\r\nSec_width=22\r\nSec_height=20\r\nSec_font_size=12"
      << "\r\nHand_color=&H3B3BD0\r\n";
    // One size is written for every slot, taken from the first.
    s << "[Plugins]\r\nWidth=" << l.slots[0].width() << "\r\nHeight=" << l.slots[0].height()
      << "\r\n";
    // Four entries are written in both modes. For a slot the layout lacks, value() gives an empty
    // rectangle where the index operator would run past the list, so the 800 file has Left3=0 and
    // Top3=0.
    for (int i = 0; i < 4; ++i) {
        const QRect r = l.slots.value(i);
        // The enlarge button sits at the right end of the title strip, 2 below its top. For the
        // first 1024 slot that is 249 - 18 = 231 across and 470 - 20 + 2 = 452 down.
        s << "Left" << i << "=" << r.left() << "\r\nTop" << i << "=" << r.top()
          << "\r\nMaximize_button_left" << i << "=" << r.right() - kButton - 2
          << "\r\nMaximize_button_top" << i << "=" << r.top() - l.slotTitleHeight + 2
          << "\r\nTitle_left" << i << "=" << r.left() << "\r\nTitle_top" << i << "="
          << r.top() - l.slotTitleHeight << "\r\n";
    }
    // Leaves room for the enlarge button: 230 - 16 - 4 = 210, so the first title ends at 230, and
    // its button starts at 231.
    s << "Title_width=" << l.slots[0].width() - kButton - 4
      << "\r\nTitle_height=" << l.slotTitleHeight << "\r\n";
}

// Paints a framed area 4 pixels larger than the part on each side, so the frame stays visible
// around the control placed on top. Parts therefore need more than 8 pixels between them, or their
// frames touch. The shadow is filled first, as the area must cover most of it.
void roundedArea(QPainter& p, const QRect& r, const QColor& fill)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(r).adjusted(-4, -4, 4, 4), 10, 10);
    p.fillPath(path.translated(2, 3), QColor(0x80, 0x60, 0x30, 40));
    p.fillPath(path, fill);
    p.setPen(QPen(QColor(0xD8, 0xC3, 0xA0), 1));
    p.drawPath(path);
}

// Paints from back to front: gradient, bands, rules, then the areas of the parts. The order
// matters because the clock and the timer lie on the bands, which would otherwise hide their
// frames.
QImage background(const Layout& l)
{
    QImage img(l.width, l.height, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, l.height);
    g.setColorAt(0, QColor(0xFB, 0xF4, 0xE6));
    g.setColorAt(1, QColor(0xF1, 0xE2, 0xC8));
    p.fillRect(img.rect(), g);
    // A soft band behind each icon bar and a thin rule between the bands and the parts.
    p.fillRect(QRect(0, 0, l.width, l.topIcons.bottom() + 6), QColor(0xF6, 0xD9, 0xA8));
    // main cuts this band out of the finished picture and saves it as a picture of its own.
    p.fillRect(QRect(0, l.menuTop, l.width, l.menuHeight), QColor(0xF6, 0xD9, 0xA8));
    p.setPen(QPen(QColor(0xD9, 0xB0, 0x70), 2));
    p.drawLine(0, l.topIcons.bottom() + 6, l.width, l.topIcons.bottom() + 6);
    p.drawLine(0, l.menuTop, l.width, l.menuTop);
    const QColor paper(0xFF, 0xFC, 0xF5);
    for (const QRect& r : {l.calendar, l.recipes, l.info, l.pictures}) roundedArea(p, r, paper);
    // One area for the whole stack of notes: the first note's height plus an interval for each
    // further one, 26 + 4 x 28 = 138 for 1024.
    roundedArea(p,
                QRect(l.memo.left(), l.memo.top(), l.memo.width(),
                      l.memo.height() + (l.memoMax - 1) * l.memoInterval),
                paper);
    // Extends each area upward by 20 to take in the title strip, which is 20 high in one mode and
    // 18 in the other.
    for (const QRect& r : l.slots) roundedArea(p, r.adjusted(0, -20, 0, 0), paper);
    roundedArea(p, l.clock, QColor(0xFF, 0xF6, 0xE4));
    // The same colour fills the corners of the month, dial and timer button pictures. Those have
    // no transparency, so a change here must be made there too, or squares show around them.
    roundedArea(p, l.timer, QColor(0xFF, 0xF6, 0xE4));
    return img;
}

// The clock's month pictures: twelve squares side by side, January first, each a season's
// colour with the month's number.
QImage months(int width, int height)
{
    QImage img(12 * width, height, QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0xF6, 0xE4));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor seasons[4] = {QColor(0x7F, 0xA8, 0xD8), QColor(0xEE, 0x9C, 0xB4),
                               QColor(0x6C, 0xB5, 0x8E), QColor(0xE0, 0x8A, 0x3C)};
    QFont f = p.font();
    // The size is set in pixels, not points, so the number keeps its proportion to the cell
    // whatever the screen's resolution.
    f.setPixelSize(height / 2);
    f.setBold(true);
    p.setFont(f);
    for (int m = 0; m < 12; ++m) {
        const QRect cell(m * width, 0, width, height);
        p.setPen(Qt::NoPen);
        // Shifts the months by one so that December joins January and February: m = 11 gives 12 %
        // 12 = 0 and season 0, March (m = 2) gives 3 / 3 = 1, and November (m = 10) gives 11 / 3 =
        // 3.
        p.setBrush(seasons[((m + 1) % 12) / 3]);
        p.drawRoundedRect(cell.adjusted(2, 2, -2, -2), 6, 6);
        p.setPen(Qt::white);
        p.drawText(cell, Qt::AlignCenter, QString::number(m + 1));
    }
    return img;
}

// The kitchen timer's dial: five pictures side by side (under an hour, an hour or more, and three
// frames of the ringing dial).
QImage dials(int size)
{
    // The size has to be the dial side written to the definition file, which is why main passes
    // timerDialSide. For 1024 this gives a picture of 400 x 80.
    QImage img(5 * size, size, QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0xF6, 0xE4));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor faces[5] = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xF0, 0xC8),
                             QColor(0xFF, 0xD8, 0xD8), QColor(0xFF, 0xB8, 0xB8),
                             QColor(0xFF, 0x98, 0x98)};
    for (int k = 0; k < 5; ++k) {
        // The pen is 2 wide and reaches 1 pixel beyond the ellipse, so an inset of 1.5 keeps the
        // ring inside its own cell and out of the next frame.
        const QRectF face(k * size + 1.5, 1.5, size - 3.0, size - 3.0);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
        p.setBrush(faces[k]);
        p.drawEllipse(face);
        // A mark every five minutes, longer at the quarters.
        for (int m = 0; m < 12; ++m) {
            // The angle runs clockwise from the top in steps of 30 degrees. Sine therefore gives
            // x, and cosine is subtracted because y grows downward: m = 3 points to the right.
            const double a = m * M_PI / 6;
            const QPointF c = face.center();
            const double r = face.width() / 2 - 2;
            // With a side of 80 the marks end at a radius of 36.5 and begin at 30.5 on the
            // quarters, at 33.5 elsewhere.
            const double inner = r - (m % 3 == 0 ? 6 : 3);
            p.drawLine(QPointF(c.x() + inner * std::sin(a), c.y() - inner * std::cos(a)),
                       QPointF(c.x() + r * std::sin(a), c.y() - r * std::cos(a)));
        }
    }
    return img;
}

// The timer's button: a 3 x 3 grid, columns normal, pointer over it and pressed, rows idle
// ("スタート"), counting ("クリア") and ringing ("ストップ").
QImage timerButtons(int width, int height)
{
    // The cells touch without a gap, so width and height must be the button size in the definition
    // file. For 52 x 22 the picture is 156 x 66.
    QImage img(3 * width, 3 * height, QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0xF6, 0xE4));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const char* const captions[3] = {"スタート", "クリア", "ストップ"};
    const QColor rows[3] = {QColor(0x6C, 0xB5, 0x8E), QColor(0x4F, 0x9D, 0xD8),
                            QColor(0xE8, 0x5A, 0x5A)};
    QFont f = p.font();
    f.setPixelSize(height / 2);
    p.setFont(f);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRect cell(col * width, row * height, width, height);
            const QColor fill = col == 1   ? rows[row].lighter(120)
                                : col == 2 ? rows[row].darker(120)
                                           : rows[row];
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            // In the pressed column the top edge and the caption drop by one pixel, which makes
            // the button look pushed in.
            p.drawRoundedRect(cell.adjusted(1, 1 + (col == 2 ? 1 : 0), -1, -1), 5, 5);
            p.setPen(Qt::white);
            p.drawText(cell.translated(0, col == 2 ? 1 : 0), Qt::AlignCenter,
                       QString::fromUtf8(captions[row]));
        }
    }
    return img;
}

// The memo notes: three colours and the "today" note stacked from top to bottom.
const QColor kMemoColours[4] = {QColor(0xFF, 0xF4, 0xB8), QColor(0xD8, 0xEE, 0xFF),
                                QColor(0xFF, 0xE0, 0xE8), QColor(0xFF, 0xC8, 0x80)};

// Each row is one complete note, so width and height must be those of the layout's memo rectangle:
// 204 x 26 gives 204 x 104. The fill is the paper colour of the background, which hides the
// corners left by the rounding.
QImage memoNotes(int width, int height)
{
    QImage img(width, 4 * height, QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0xFC, 0xF5));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 4; ++k) {
        // Half a pixel of inset puts the centre of the 1-pixel outline in the middle of a pixel,
        // so its straight edges stay sharp and inside the row.
        const QRectF note(0.5, k * height + 0.5, width - 1.0, height - 1.0);
        p.setPen(QPen(kMemoColours[k].darker(130), 1));
        p.setBrush(kMemoColours[k]);
        p.drawRoundedRect(note, 4, 4);
    }
    return img;
}

// A 16 x 16 swatch of one note colour. k indexes kMemoColours and must be 0 to 3; nothing checks
// it.
QImage colourSample(int k)
{
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(kMemoColours[k]);
    QPainter p(&img);
    p.setPen(kMemoColours[k].darker(150));
    // With a 1-pixel pen drawRect covers one pixel more than the given size, so 15 draws the frame
    // on the outermost pixels of the 16.
    p.drawRect(0, 0, 15, 15);
    return img;
}

// The enlarged album's buttons: three columns (normal, pointer over it, pressed) and two rows.
QImage albumButtons(int width, int height, const char* first, const char* second)
{
    // The first caption fills the upper row and the second the lower one. The cells must have the
    // button sizes written under [Pictures]: 20 x 20 for the index buttons and 44 x 22 for the
    // action buttons.
    QImage img(3 * width, 2 * height, QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0xFC, 0xF5));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    // Multiplies before dividing, since 6 / 10 in whole numbers would be 0. A height of 20 gives
    // 12, and 22 gives 13.
    f.setPixelSize(height * 6 / 10);
    p.setFont(f);
    const QColor base(0xC9, 0x9A, 0x5B);
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRect cell(col * width, row * height, width, height);
            p.setPen(Qt::NoPen);
            p.setBrush(col == 1 ? base.lighter(115) : col == 2 ? base.darker(120) : base);
            p.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 4, 4);
            p.setPen(Qt::white);
            p.drawText(cell.translated(0, col == 2 ? 1 : 0), Qt::AlignCenter,
                       QString::fromUtf8(row == 0 ? first : second));
        }
    }
    return img;
}

// Upper row restore, lower row enlarge, with the columns normal, pointer over it and pressed. One
// picture serves both modes because kButton is the same in both.
QImage buttons()
{
    QImage img(3 * kButton, 2 * kButton, QImage::Format_RGB32);
    img.fill(QColor(0xFF, 0xFC, 0xF5));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor looks[3] = {QColor(0xC9, 0x9A, 0x5B), QColor(0xE0, 0x8A, 0x3C),
                             QColor(0x9C, 0x6B, 0x2E)};
    for (int row = 0; row < 2; ++row) {
        for (int col = 0; col < 3; ++col) {
            const QRect cell(col * kButton, row * kButton, kButton, kButton);
            p.setPen(Qt::NoPen);
            p.setBrush(looks[col]);
            p.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 3, 3);
            p.setPen(QPen(Qt::white, 2));
            const QPoint c = cell.center() + QPoint(1, 1);
            p.drawLine(c.x() - 4, c.y(), c.x() + 4, c.y());                // restore: a bar
            if (row == 1) p.drawLine(c.x(), c.y() - 4, c.x(), c.y() + 4);  // enlarge: a plus
        }
    }
    return img;
}

// A title strip with half-round ends and transparent corners, so it can lie on any background. The
// text is drawn at height - 7 pixels, 13 for a strip of 20, and is not shrunk to fit, so a longer
// text needs a larger width.
QImage title(const QString& text, int width, int height, const QColor& colour)
{
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), height / 2.0, height / 2.0);
    p.fillPath(path, colour);
    // Named outright, unlike the default font used for the buttons. Where it is not installed, Qt
    // picks a substitute and the text may come out with other widths.
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(height - 7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(img.rect(), Qt::AlignCenter, text);
    return img;
}

// The seven day names from Sunday to Saturday on a transparent strip, as wide as the calendar so
// that each name stands over its column.
QImage weekdays(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPixelSize(height - 6);
    f.setBold(true);
    p.setFont(f);
    const char* const days[] = {"日", "月", "火", "水", "木", "金", "土"};
    for (int i = 0; i < 7; ++i) {
        p.setPen(i == 0   ? QColor(0xD0, 0x40, 0x40)
                 : i == 6 ? QColor(0x40, 0x60, 0xD0)
                          : QColor(0x5A, 0x46, 0x30));
        // Multiplying before dividing keeps the rounding from adding up. At a width of 366 the
        // last column starts at 6 x 366 / 7 = 313, where six columns of 52 would give 312.
        p.drawText(QRect(i * width / 7, 0, width / 7, height), Qt::AlignCenter,
                   QString::fromUtf8(days[i]));
    }
    return img;
}

// The support window's background and its button strip: three looks (normal, hover, pressed)
// side by side, one row per button; each cell 265 x 75 pixels.
QImage supportBackground()
{
    QImage img(360, 270, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 270);
    g.setColorAt(0, QColor(0xFF, 0xF6, 0xE8));
    g.setColorAt(1, QColor(0xF3, 0xDC, 0xBC));
    p.fillRect(img.rect(), g);
    p.setPen(QColor(0x8A, 0x5A, 0x2B));
    QFont f = p.font();
    f.setPixelSize(16);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 8, 360, 28), Qt::AlignCenter, QString::fromUtf8("サポート"));
    return img;
}

QImage supportButtons()
{
    QImage img(3 * 265, 2 * 75, QImage::Format_RGB32);
    // The lower colour of the support window's gradient. This picture has no transparency, so the
    // corners around the rounded buttons show this fill.
    img.fill(QColor(0xF3, 0xDC, 0xBC));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor faces[3] = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xF0, 0xD0),
                             QColor(0xF0, 0xC8, 0x90)};
    const QString texts[2] = {QString::fromUtf8("サポート情報を見る"),
                              QString::fromUtf8("サポートツールを起動する")};
    QFont f = p.font();
    f.setPixelSize(15);
    p.setFont(f);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) {
            // A margin of 4 on each side: 4 + 257 + 4 = 265 and 4 + 67 + 4 = 75. It leaves room
            // for the outline and for the one-pixel shift of the pressed look.
            const QRectF cell(col * 265 + 4, row * 75 + 4, 257, 67);
            p.setPen(QPen(QColor(0xC0, 0x80, 0x40), 2));
            p.setBrush(faces[col]);
            // Only the face moves when pressed; the caption below is drawn in the unshifted cell.
            p.drawRoundedRect(cell.translated(col == 2 ? 1 : 0, col == 2 ? 1 : 0), 12, 12);
            p.setPen(QColor(0x5A, 0x3A, 0x1B));
            p.drawText(cell.toRect(), Qt::AlignCenter, texts[row]);
        }
    return img;
}

// ---- Icon strips of the two icon bars -------------------------------------------------------
// Qt writes no GIF; the panel reads pictures by their content, so the strips are PNG data under
// the file names the panel looks for. Transparent pixels take the button-face colour on loading.

struct IconSize
{
    // The size of one cell in the strips of the top bar and of the bottom bar.
    int topW, topH, bottomW, bottomH;
};

// Any size other than 1024 gets the measures of the 800 mode.
IconSize iconSize(int size)
{
    return size == 1024 ? IconSize{58, 53, 64, 62} : IconSize{44, 40, 50, 50};
}

// One icon: a rounded tile with a glyph. look: 0 normal, 1-3 rollover (growing glow),
// 4 pressed, 5 disabled; frame moves animated glyphs.
void drawIcon(QPainter& p, const QRect& cell, QColor color, const QString& glyph, int look,
              int frame = 0)
{
    // The callers draw many icons with one painter. Saving and restoring it lets each start from
    // the same font, pen and brush.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Grey replaces the icon's own colour before any shade is derived from it, so gradient and
    // outline turn grey too.
    if (look == 5) color = QColor(0xA8, 0xA8, 0xA8);
    if (look >= 1 && look <= 3) color = color.lighter(100 + 8 * look);
    if (look == 4) color = color.darker(120);
    // The margin around the tile leaves room for the glow, the shadow and the shifted pressed
    // look.
    QRectF box = QRectF(cell).adjusted(4, 2, -4, -4);
    if (look == 4) box.translate(1, 1);
    if (look >= 1 && look <= 3) {
        QPainterPath glow;
        glow.addRoundedRect(box.adjusted(-look, -look, look, look), 12, 12);
        // The glow grows and thickens together: look 1 reaches 1 pixel out at an opacity of 100,
        // look 3 reaches 3 pixels at 180. It is filled before the tile, so only its rim remains
        // visible.
        p.fillPath(glow, QColor(0xFF, 0xF0, 0x80, 60 + 40 * look));
    }
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    p.fillPath(path.translated(2, 2), QColor(0, 0, 0, 50));
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, color.lighter(140));
    g.setColorAt(1, color);
    p.fillPath(path, g);
    p.setPen(QPen(color.darker(140), 1));
    p.drawPath(path);
    QFont f = p.font();
    // One or two characters are drawn larger than longer texts. In the 1024 top bar the tile is 47
    // high, which gives 21 pixels for a short glyph and 14 for "LAN" or "100%". Text never goes
    // below 9 pixels.
    f.setPixelSize(std::max(9, int(box.height() / (glyph.size() > 2 ? 3.2 : 2.2))));
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    // Odd frames lift the glyph by 2 pixels, so it hops as the frames follow one another.
    p.drawText(box.translated(0, frame % 2 ? -2 : 0), Qt::AlignCenter, glyph);
    // Frame 0 is a still icon and gets no dot. Frame 1 puts the dot a quarter of the way along,
    // frame 4 at the right end, and frame 5 wraps round to the left.
    if (frame > 0) {
        // Animation frames: a dot that travels along the bottom edge.
        const qreal x = box.left() + 6 + (box.width() - 12) * (frame % 5) / 4.0;
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(x, box.bottom() - 5), 2.5, 2.5);
    }
    p.restore();
}

// An empty grid of cells. The fill is needed because a new QImage holds undefined pixels, and
// cells that are not drawn later must stay transparent.
QImage strip(int cols, int rows, int w, int h)
{
    QImage img(cols * w, rows * h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

// A 16-bit mono PCM wave file of the samples.
bool writeWave(const QString& file, const QByteArray& pcm, int rate)
{
    // The header is assembled byte by byte with the low byte first, as the format demands, so the
    // result does not depend on the machine's byte order.
    QByteArray wav("RIFF");
    const auto u32 = [&](quint32 v) {
        for (int k = 0; k < 4; ++k) wav.append(char((v >> (8 * k)) & 0xFF));
    };
    const auto u16 = [&](quint16 v) {
        wav.append(char(v & 0xFF));
        wav.append(char(v >> 8));
    };
    // The RIFF size leaves out its own first 8 bytes: the 44-byte header less 8 is 36, plus the
    // samples.
    u32(quint32(36 + pcm.size()));
    wav.append("WAVEfmt ");
    // The format block: 16 bytes long, type 1 for PCM, and one channel. Then come the sample rate,
    // bytes per second, 2 bytes per sample frame and 16 bits per sample. Rate x 2 holds only for
    // mono 16-bit sound, so these fields change together.
    u32(16);
    u16(1);
    u16(1);
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(pcm.size()));
    wav.append(pcm);
    QFile f(file);
    // A file that cannot be opened and a short write both give false.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(wav) == wav.size();
}

// The start sound: a short two-note chime, 16-bit mono PCM.
bool writeChime(const QString& file)
{
    const int rate = 22050;
    QByteArray pcm;
    const double notes[] = {880.0, 1318.5};
    for (int n = 0; n < 2; ++n) {
        // Three tenths of a second for each note: 22050 x 3 / 10 = 6615 samples.
        const int count = rate * 3 / 10;
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / rate;
            // Each note begins at full strength and fades to about a sixth, e to the power of
            // -1.8, by its end. Time restarts with each note, so the second one is struck afresh.
            const double envelope = std::exp(-6.0 * t);
            // The peak of 9000 stays far below 32767, the limit of a 16-bit sample.
            const auto v = qint16(9000 * envelope * std::sin(2 * M_PI * notes[n] * t));
            pcm.append(char(v & 0xFF));
            pcm.append(char((v >> 8) & 0xFF));
        }
    }
    return writeWave(file, pcm, rate);
}

// The kitchen timer's sounds: short beeps (frequency, seconds; 0 Hz is a pause), 16-bit mono PCM.
bool writeBeeps(const QString& file, const std::vector<std::pair<double, double>>& tones)
{
    // The tones are written one after another without gaps, so every silence needs its own entry.
    const int rate = 22050;
    QByteArray pcm;
    for (const auto& [frequency, seconds] : tones) {
        const int count = int(rate * seconds);
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / rate;
            // Soft edges, so a beep does not click.
            const double edge = std::min({1.0, t / 0.005, (seconds - t) / 0.005});
            // The edge factor climbs from 0 to 1 in the first 5 milliseconds and falls again in
            // the last 5; at 1 millisecond it is 0.2. A pause still writes its samples as zeros,
            // for 0.5 seconds 11025 of them, because they are what takes up the time.
            const auto v = frequency > 0 ? qint16(8000 * edge * std::sin(2 * M_PI * frequency * t))
                                         : qint16(0);
            pcm.append(char(v & 0xFF));
            pcm.append(char((v >> 8) & 0xFF));
        }
    }
    return writeWave(file, pcm, rate);
}

// Draws the icon pictures of one mode into dir, which must exist and end in a slash, since file
// names are simply appended. A failed save is remembered in ok, and the rest are still written.
bool writeStrips(const QString& dir, int size)
{
    const IconSize s = iconSize(size);
    const int w = s.topW, h = s.topH;
    // Takes the column first and then the row, and applies to top-bar cells only; the launcher
    // strip works out its own.
    const auto cell = [&](int c, int r) { return QRect(c * w, r * h, w, h); };
    const QColor weather(0xF2, 0xA6, 0x3B), rainC(0x5B, 0x9B, 0xD5), mail(0x7E, 0xB2, 0x6D),
        check(0x4F, 0x81, 0xBD), shop(0xE0, 0x6C, 0x75), tv(0x9B, 0x6F, 0xC4),
        settings(0x8C, 0x8C, 0x8C);
    bool ok = true;

    // Eleven columns for 0% to 100% in steps of ten, with the same pictures in both rows. The
    // inner block ends the painter before the image is saved.
    QImage rain = strip(11, 2, w, h);
    {
        QPainter p(&rain);
        for (int r = 0; r < 2; ++r)
            for (int n = 0; n <= 10; ++n)
                drawIcon(p, cell(n, r), rainC, QStringLiteral("%1%").arg(n * 10), 0);
    }
    ok &= rain.save(dir + QStringLiteral("rain.gif"), "PNG");

    // A grid of ten rows of animation frames. Rows with only three frames leave the last two cells
    // transparent.
    QImage inet1 = strip(5, 10, w, h);
    {
        QPainter p(&inet1);
        const QColor rowColor[3] = {weather, rainC, mail};
        const char* rowGlyph[3] = {"天", "雨", "メ"};
        // Passing c + 1 makes the frames 1 to 3, so the first column already carries the
        // travelling dot.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                drawIcon(p, cell(c, r), rowColor[r], QString::fromUtf8(rowGlyph[r]), 0, c + 1);
        // The middle frame also glows, so the envelope seems to flash as the row is played.
        for (int c = 0; c < 3; ++c)
            drawIcon(p, cell(c, 3), mail, QString::fromUtf8("✉"), c == 1 ? 2 : 0, c + 1);
        // Rows 4 and 5 hold the plain and the glowing LAN icon, rows 7 and 8 the same for TEL.
        // Rows 6 and 9 are filled separately below, with three frames each.
        for (int c = 0; c < 5; ++c) {
            drawIcon(p, cell(c, 4), check, QStringLiteral("LAN"), 0, c + 1);
            drawIcon(p, cell(c, 5), check, QStringLiteral("LAN"), 2, c + 1);
            drawIcon(p, cell(c, 7), check, QStringLiteral("TEL"), 0, c + 1);
            drawIcon(p, cell(c, 8), check, QStringLiteral("TEL"), 2, c + 1);
        }
        for (int c = 0; c < 3; ++c) {
            drawIcon(p, cell(c, 6), check, QString::fromUtf8("…"), 0, c + 1);
            drawIcon(p, cell(c, 9), check, QString::fromUtf8("…"), 0, c + 1);
        }
    }
    ok &= inet1.save(dir + QStringLiteral("inet1.gif"), "PNG");

    // One row of 29 cells: disabled icons at 0, 1, 2 and 8, and five buttons with five looks each
    // in the rest.
    QImage inet2 = strip(29, 1, w, h);
    {
        QPainter p(&inet2);
        drawIcon(p, cell(0, 0), weather, QStringLiteral("-"), 5);
        drawIcon(p, cell(1, 0), rainC, QStringLiteral("-"), 5);
        drawIcon(p, cell(2, 0), mail, QString::fromUtf8("メ"), 5);
        drawIcon(p, cell(8, 0), check, QString::fromUtf8("×"), 5);
        const struct
        {
            // The button's first cell. Its looks 0 to 4 take this cell and the next four, so mail
            // fills 3 to 7 and the next button must skip the disabled icon at 8.
            int first;
            QColor color;
            const char* glyph;
        } buttons[] = {{3, mail, "メ"},
                       {9, check, "情"},
                       {14, shop, "買"},
                       {19, tv, "TV"},
                       {24, settings, "設"}};
        for (const auto& b : buttons)
            for (int look = 0; look < 5; ++look)
                drawIcon(p, cell(b.first + look, 0), b.color, QString::fromUtf8(b.glyph), look);
    }
    ok &= inet2.save(dir + QStringLiteral("inet2.gif"), "PNG");

    // One row for each launcher button and one column for each look from normal to pressed, in the
    // bottom bar's cell size: 5 x 64 by 10 x 62 for 1024.
    QImage launcher = strip(5, 10, s.bottomW, s.bottomH);
    {
        QPainter p(&launcher);
        const QColor colors[] = {QColor(0xE8, 0x7A, 0x90), QColor(0x6C, 0xB5, 0x8E),
                                 QColor(0xC9, 0x9A, 0x5B), QColor(0x4F, 0x9D, 0xD8),
                                 QColor(0xF0, 0x8A, 0x3C), QColor(0x7A, 0x86, 0xD6),
                                 QColor(0x8E, 0x9A, 0xA6), QColor(0x5C, 0xB8, 0xB2),
                                 QColor(0xB5, 0x8E, 0xD0), QColor(0xD0, 0x5A, 0x5A)};
        const char* glyphs[] = {"ロ", "日", "デ", "家", "料", "ラ", "ユ", "サ", "？", "終"};
        for (int r = 0; r < 10; ++r)
            for (int look = 0; look < 5; ++look)
                drawIcon(p, QRect(look * s.bottomW, r * s.bottomH, s.bottomW, s.bottomH), colors[r],
                         QString::fromUtf8(glyphs[r]), look);
    }
    ok &= launcher.save(dir + QStringLiteral("launcher.gif"), "PNG");

    // Forecast pictures: two frames side by side; the first digit of the code is the main
    // weather (1 fine, 2 cloudy, 3 rain, 4 snow), the hundreds the weather that follows.
    const QColor mainColor[5] = {QColor(), QColor(0xF2, 0x9B, 0x2B), QColor(0x9A, 0xA5, 0xB1),
                                 QColor(0x4A, 0x7F, 0xC1), QColor(0x8F, 0xC8, 0xE8)};
    // Entry 0 is a placeholder, because the main weather counts from 1 and a following weather of
    // 0 adds no glyph.
    const char* mainGlyph[5] = {"", "晴", "曇", "雨", "雪"};
    // Makes 4 x 5 x 4 x 2 = 160 files per mode. The kind changes only the file name, so four names
    // share each picture.
    for (int m = 1; m <= 4; ++m)
        for (int next = 0; next <= 4; ++next)
            for (int kind : {0, 1, 2, 5})
                for (int night = 0; night <= 1; ++night) {
                    // Fine, then rain, with kind 1 is 1 x 1000 + 3 x 100 + 10 = 1310. The night
                    // flag is added as a fifth digit, giving 13101.gif at night.
                    const int code = m * 1000 + next * 100 + kind * 10;
                    QImage pic = strip(2, 1, w, h);
                    QPainter p(&pic);
                    QString glyph = QString::fromUtf8(mainGlyph[m]);
                    if (next > 0) glyph += QString::fromUtf8(mainGlyph[next]);
                    const QColor c = night ? mainColor[m].darker(160) : mainColor[m];
                    drawIcon(p, cell(0, 0), c, glyph, 0);
                    // The second frame glows, lifts the glyph and shows the dot, so the picture
                    // moves when the two alternate.
                    drawIcon(p, cell(1, 0), c, glyph, 1, 1);
                    // The painter lives in the same block as the image, so it has to be ended by
                    // hand before the save.
                    p.end();
                    ok &= pic.save(dir + QStringLiteral("%1%2.gif")
                                             .arg(code, 4, 10, QLatin1Char('0'))
                                             .arg(night),
                                   "PNG");
                }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before the application object is made, because Qt chooses its platform there.
    // With it the tool runs without a display, while the object still provides the fonts for
    // drawing text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The exit code is 2 for a missing argument, 1 when a picture or sound could not be written
    // and 0 otherwise.
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM_FOLDER\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]) + u'/';
    const QString skin = root + QStringLiteral("skins/default/");
    // mkpath creates missing parent folders too and accepts folders that already exist. It must
    // come first, since saving a file does not create its folder.
    QDir().mkpath(skin);
    QDir().mkpath(root + QStringLiteral("res/1024"));
    QDir().mkpath(root + QStringLiteral("res/800"));
    {
        // The block closes the file, which writes out its buffered text, before the work goes on.
        QFile caps(skin + QStringLiteral("skincaps.def"));
        caps.open(QIODevice::WriteOnly | QIODevice::Truncate);
        caps.write(
            QString::fromUtf8(
                "[Caps]\r\nName=default\r\nDescription=標準スキン\r\nMode1024=1\r\nMode800=1\r\n")
                .toUtf8());
    }
    bool ok = true;
    // Each layout object supplies both the definition file and the sizes of its pictures, and its
    // size goes into the file names, as in skin1024.def.
    for (const Layout& l : {layout1024(), layout800()}) {
        writeDef(skin + QStringLiteral("skin%1.def").arg(l.size), l);
        const QImage bg = background(l);
        ok &= bg.save(skin + QStringLiteral("bgp%1.bmp").arg(l.size), "BMP");
        ok &= dials(timerDialSide(l)).save(skin + QStringLiteral("dial%1.bmp").arg(l.size), "BMP");
        // The same 52 x 22 stands as Button_width and Button_height in the [Timer] section, and
        // the two must be changed together.
        ok &= timerButtons(52, 22).save(skin + QStringLiteral("btn%1.bmp").arg(l.size), "BMP");
        ok &= memoNotes(l.memo.width(), l.memo.height())
                  .save(skin + QStringLiteral("memo%1.bmp").arg(l.size), "BMP");
        // Likewise tied to Month_width and Month_height in the [Clock] section.
        ok &= months(40, 40).save(skin + QStringLiteral("mon%1.bmp").arg(l.size), "BMP");
        // Cut from the finished background, so the band matches it exactly, including the timer's
        // frame.
        ok &= bg.copy(0, l.menuTop, l.width, l.menuHeight)
                  .save(skin + QStringLiteral("bgm%1.bmp").arg(l.size), "BMP");
        // No format is named here, so Qt takes PNG from the file's suffix.
        ok &= weekdays(l.calendarTitle.width(), l.calendarTitle.height())
                  .save(root + QStringLiteral("res/%1/wday.png").arg(l.size));
    }
    ok &= writeStrips(root + QStringLiteral("res/1024/"), 1024);
    ok &= writeChime(root + QStringLiteral("res/orbwide6.wav"));
    // Four beeps with short pauses and half a second of silence at the end, 1.22 seconds in all.
    // The final pause keeps repeats apart if the sound is played in a loop.
    ok &= writeBeeps(root + QStringLiteral("res/alarm.wav"), {{1046.5, 0.12},
                                                              {0, 0.08},
                                                              {1046.5, 0.12},
                                                              {0, 0.08},
                                                              {1046.5, 0.12},
                                                              {0, 0.08},
                                                              {1046.5, 0.12},
                                                              {0, 0.5}});
    ok &= writeBeeps(root + QStringLiteral("res/alarmp.wav"),
                     {{784.0, 0.15}, {0, 0.1}, {784.0, 0.15}});
    ok &= writeStrips(root + QStringLiteral("res/800/"), 800);
    ok &= buttons().save(skin + QStringLiteral("buttons.bmp"), "BMP");
    // The same pictures are saved under a name for each mode, because the button sizes in the
    // definition file do not depend on the mode.
    ok &= albumButtons(20, 20, "▶", "◀").save(skin + QStringLiteral("pidx1024.bmp"), "BMP");
    ok &= albumButtons(20, 20, "▶", "◀").save(skin + QStringLiteral("pidx800.bmp"), "BMP");
    ok &= albumButtons(44, 22, "追加", "削除").save(skin + QStringLiteral("pact1024.bmp"), "BMP");
    ok &= albumButtons(44, 22, "追加", "削除").save(skin + QStringLiteral("pact800.bmp"), "BMP");
    // Only the three note colours get a swatch; the fourth entry, the "today" note, is left out.
    for (int k = 0; k < 3; ++k)
        ok &= colourSample(k).save(skin + QStringLiteral("color%1.bmp").arg(k), "BMP");
    const QColor warm(0xE0, 0x8A, 0x3C);
    // 20 high, to fit the 22 pixels that writeDef leaves between a title's top and its part.
    ok &= title(QString::fromUtf8("お知らせ"), 120, 20, warm)
              .save(root + QStringLiteral("res/info.png"));
    ok &= title(QString::fromUtf8("今日の献立"), 120, 20, QColor(0x6C, 0xB5, 0x8E))
              .save(root + QStringLiteral("res/recipes.png"));
    ok &= title(QString::fromUtf8("家計簿"), 120, 18, QColor(0x4F, 0x9D, 0xD8))
              .save(root + QStringLiteral("res/kakeibo.png"));
    ok &= title(QString::fromUtf8("バイオリズム"), 120, 18, QColor(0xB5, 0x8E, 0xD0))
              .save(root + QStringLiteral("res/bio.png"));
    ok &= title(QString::fromUtf8("健康グラフ"), 120, 18, QColor(0x5C, 0xB8, 0xB2))
              .save(root + QStringLiteral("res/kenkog.png"));
    ok &= title(QString::fromUtf8("予算"), 120, 18, QColor(0xE8, 0x7A, 0x90))
              .save(root + QStringLiteral("res/rorurovu.png"));
    ok &= supportBackground().save(root + QStringLiteral("res/supbg.bmp"), "BMP");
    ok &= supportButtons().save(root + QStringLiteral("res/supbtn.bmp"), "BMP");
    return ok ? 0 : 1;
}
