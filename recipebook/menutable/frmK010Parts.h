/*
 * Holds what the sections of the menu-table window share: conversion from twips to pixels,
 * colours, captions, small pictures painted at run time, a replaceable source for today's date,
 * and the balance chart widget. Functions are inline and the tables const, so several source files
 * can include the header without clashing at link time. The caption tables and the picture
 * functions share their index numbers, which are also the command numbers sent by the buttons, so
 * an entry must be moved in all of them together. Icon sizes pass through px(), so the pictures
 * follow the screen's resolution.
 */
#pragma once

// The file-local helpers of frmK010, shared by the files its sections are spread over.
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "common/cards/CardsData.h"
#include "common/cards/basMDBFamily.h"
#include "common/db/clsDBIO.h"
#include "common/print/basPrint3.h"
#include "common/text/basApiOld.h"
#include "common/text/basMoji.h"
#include "common/text/basUniChgAnsi.h"
#include "common/ui/UiMetrics.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/vb/Vb.h"
#include "recipebook/data/RyoriState.h"
#include "recipebook/data/bas001.h"
#include "recipebook/data/basKazoku.h"
#include "recipebook/menutable/MenuMessages.h"
#include "recipebook/menutable/MenuReads.h"
#include "recipebook/menutable/frmK010.h"
#include "recipebook/menutable/frmK014.h"
#include "recipebook/menutable/frmS002.h"
#include "recipebook/menutable/frmS004.h"
#include "recipebook/nutrition/bas000.h"
#include "recipebook/nutrition/basSeibun.h"
#include "recipebook/nutrition/basSeibunView.h"
#include "recipebook/shell/MenuCollectionWindow.h"
#include "recipebook/shell/PeriodPrintDialog.h"
#include "recipebook/shell/bas002E.h"
#include "recipebook/shell/basFrPos.h"
#include "recipebook/shell/basMsg.h"
#include "recipebook/shell/frmCal.h"
#include "recipebook/shell/frmMain.h"
#include "recipebook/shell/frmSub1.h"

namespace recipebook::menutable::frmK010_parts {

namespace mb = common::basModalShow;
namespace bs = nutrition::basSeibun;
using platform::flexgrid::FlexGrid;

// The static inside an inline function is a single object for the whole program, whichever file
// calls it. The reference lets a caller assign a function that stands in for the system clock; it
// starts out empty.
inline std::function<QDate()>& todayProvider()
{
    static std::function<QDate()> provider;
    return provider;
}

// Asks the provider if one is set. No provider, or one that returns an invalid date, ends in the
// system date, so the result is a usable date in either case.
inline QDate today()
{
    const QDate d = todayProvider() ? todayProvider()() : QDate();
    return d.isValid() ? d : QDate::currentDate();
}

// Rounds to the nearest pixel instead of cutting off: at 15 twips to the pixel, 510 gives 34 and a
// margin of 10 (0.67) still gives 1, where truncation would lose it.
inline int px(double twips) { return int(std::lround(twips / common::ui::twipsPerPixel())); }

const QColor kToolColour(251, 205, 160);
// Background of the servings strip and also of the pictures from mealPicture, so they blend in.
// The moon there is cut out with this colour too.
const QColor kServingsColour(255, 211, 193);
const QColor kPageColour(244, 238, 168);
const QColor kColumnColour(236, 233, 216);
const QColor kLightBlue(176, 206, 255);

// Counted from 0, unlike the meal numbers of mealPicture. The bytes are UTF-8 and have to go
// through QString::fromUtf8.
const char* const kMealNames1[5] = {"朝食", "昼食", "夕食", "間食・その他", "弁当"};
// The sixth entry, index 5, is the eating-out grid, which exists on the check page only.
const char* const kMealNames2[6] = {"朝食", "昼食", "夕食", "間食･その他", "弁当", "外食した内容"};
const char* const kDetailMeals[6] = {"朝食", "昼食", "夕食", "間食", "弁当", "外食"};
// Indexed by the command number that SubToolCommand receives, not by place on the bar: ﾃｰﾌﾞﾙ is
// last here but stands fourth among the icons.
const char* const kToolCaptions[7] = {"印刷",   "冷蔵庫", "献立集", "基本設定",
                                      "ヘルプ", "終了",   "ﾃｰﾌﾞﾙ"};
// The index is the number SubRowEdit receives; the edit menu, the icon tooltips and the cases of
// rowEditPicture all rely on this order.
const char* const kRowEditCaptions[4] = {"行コピー", "行貼付け", "行挿入", "行削除"};

// The pictures of the tool bar, drawn here: a rounded tile with a symbol and its caption.
inline QPixmap toolPicture(int index)
{
    // Same size as the icon size set on the tool buttons, so the picture is not scaled. The index
    // must be 0 to 6, because the tile colour and the caption are looked up by it unchecked.
    QPixmap pm(px(840), px(720));
    // A new pixmap has undefined content; clearing it to transparent lets the tool bar's colour
    // show around the tile.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor tiles[7] = {QColor(120, 160, 220), QColor(90, 170, 200),  QColor(230, 140, 70),
                             QColor(140, 140, 140), QColor(110, 180, 110), QColor(200, 90, 90),
                             QColor(190, 120, 190)};
    const QRectF tile(pm.width() * 0.2, 2, pm.width() * 0.6, pm.height() * 0.55);
    p.setBrush(tiles[index]);
    p.setPen(tiles[index].darker(140));
    p.drawRoundedRect(tile, 6, 6);
    p.setPen(Qt::white);
    // Without a brush the symbols are white outlines, and the tile's colour stays visible inside
    // them.
    p.setBrush(Qt::NoBrush);
    QPen pen(Qt::white, 2);
    p.setPen(pen);
    const QPointF c = tile.center();
    // Unit for the symbols, measured from the tile's centre. At 15 twips to the pixel the pixmap
    // is 56 by 48, the tile 26.4 high and s about 7.9, so a symbol 2s high fills 60 percent of the
    // tile.
    const double s = tile.height() * 0.3;
    switch (index) {
        case 0:  // a sheet coming out of a printer
            p.drawRect(QRectF(c.x() - s, c.y() - s * 0.2, s * 2, s));
            p.drawRect(QRectF(c.x() - s * 0.6, c.y() - s, s * 1.2, s * 0.8));
            break;
        case 1:  // a refrigerator
            p.drawRect(QRectF(c.x() - s * 0.6, c.y() - s, s * 1.2, s * 2));
            p.drawLine(QPointF(c.x() - s * 0.6, c.y() - s * 0.2),
                       QPointF(c.x() + s * 0.6, c.y() - s * 0.2));
            break;
        case 2:  // a book
            p.drawRect(QRectF(c.x() - s, c.y() - s * 0.8, s * 2, s * 1.6));
            p.drawLine(QPointF(c.x(), c.y() - s * 0.8), QPointF(c.x(), c.y() + s * 0.8));
            break;
        case 3:  // a gear
            p.drawEllipse(c, s * 0.8, s * 0.8);
            p.drawEllipse(c, s * 0.3, s * 0.3);
            break;
        case 4:  // a question mark
            p.drawText(tile, Qt::AlignCenter, QStringLiteral("?"));
            break;
        case 5:  // a door
            p.drawRect(QRectF(c.x() - s * 0.6, c.y() - s, s * 1.2, s * 2));
            p.drawEllipse(QPointF(c.x() + s * 0.3, c.y()), 1.5, 1.5);
            break;
        default:  // a plate with a fork and a knife
            p.drawEllipse(c, s * 0.8, s * 0.8);
            p.drawLine(QPointF(c.x() - s * 1.2, c.y() - s), QPointF(c.x() - s * 1.2, c.y() + s));
            p.drawLine(QPointF(c.x() + s * 1.2, c.y() - s), QPointF(c.x() + s * 1.2, c.y() + s));
            break;
    }
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPointSizeF(8);
    p.setFont(f);
    // The caption has the lower 40 percent. In a picture 48 pixels high it starts at 28.8, just
    // below the tile, which ends at 2 + 26.4 = 28.4.
    p.drawText(QRectF(0, pm.height() * 0.6, pm.width(), pm.height() * 0.4), Qt::AlignCenter,
               QString::fromUtf8(kToolCaptions[index]));
    return pm;
}

// The small row icons: two sheets (copy), a sheet onto a board (paste), an arrow between
// lines (insert) and a crossed line (delete).
inline QPixmap rowEditPicture(int index)
{
    QPixmap pm(px(390), px(390));
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 120), 1.5));
    // Points are given as fractions of the size, so the drawing scales with it. With 26 pixels the
    // first copy sheet spans 3.9 to 15.6 across and the second 10.4 to 22.1, which makes them
    // overlap.
    const double w = pm.width(), h = pm.height();
    switch (index) {
        case 0:
            p.drawRect(QRectF(w * 0.15, h * 0.15, w * 0.45, h * 0.5));
            p.drawRect(QRectF(w * 0.4, h * 0.35, w * 0.45, h * 0.5));
            break;
        case 1:
            p.drawRect(QRectF(w * 0.15, h * 0.25, w * 0.7, h * 0.6));
            p.drawLine(QPointF(w * 0.5, h * 0.05), QPointF(w * 0.5, h * 0.5));
            break;
        case 2:
            p.drawLine(QPointF(w * 0.1, h * 0.3), QPointF(w * 0.9, h * 0.3));
            p.drawLine(QPointF(w * 0.1, h * 0.7), QPointF(w * 0.9, h * 0.7));
            p.drawLine(QPointF(w * 0.5, h * 0.35), QPointF(w * 0.5, h * 0.65));
            p.drawLine(QPointF(w * 0.35, h * 0.5), QPointF(w * 0.65, h * 0.5));
            break;
        default:
            p.drawLine(QPointF(w * 0.1, h * 0.5), QPointF(w * 0.9, h * 0.5));
            p.drawLine(QPointF(w * 0.3, h * 0.3), QPointF(w * 0.7, h * 0.7));
            p.drawLine(QPointF(w * 0.7, h * 0.3), QPointF(w * 0.3, h * 0.7));
            break;
    }
    return pm;
}

// The meal pictures above the servings: a sun rising, a high sun, a moon, a cup, a box.
inline QPixmap mealPicture(int meal)
{
    // Meals are counted from 1 here; 5 and any number without a case of its own get the box.
    QPixmap pm(px(390), px(255));
    pm.fill(kServingsColour);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(pm.width() / 2.0, pm.height() / 2.0);
    const double r = pm.height() * 0.35;
    switch (meal) {
        case 1:
            p.setBrush(QColor(255, 170, 60));
            // Qt measures these angles in sixteenths of a degree, counter-clockwise from three
            // o'clock, so 180 * 16 is the upper half of the disc. The square is moved down by half
            // a radius so that this half sits centred in the picture.
            p.drawPie(QRectF(c.x() - r, c.y() - r / 2, r * 2, r * 2), 0, 180 * 16);
            break;
        case 2:
            p.setBrush(QColor(255, 120, 40));
            p.drawEllipse(c, r, r);
            break;
        case 3:
            p.setBrush(QColor(240, 220, 90));
            p.drawEllipse(c, r, r);
            // A second disc in the background colour, moved right and up, covers part of the first
            // and leaves a crescent. The pen is switched off so that no outline betrays it.
            p.setBrush(kServingsColour);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(c.x() + r * 0.5, c.y() - r * 0.3), r, r);
            break;
        case 4:
            p.setBrush(QColor(200, 140, 90));
            p.drawRect(QRectF(c.x() - r * 0.6, c.y() - r * 0.5, r * 1.2, r * 1.2));
            break;
        default:
            p.setBrush(QColor(150, 90, 60));
            p.drawRect(QRectF(c.x() - r * 1.2, c.y() - r * 0.6, r * 2.4, r * 1.2));
            break;
    }
    return pm;
}

// Plain decimal digits, without separators or padding.
inline QString dayText(int32_t ymd) { return QString::number(ymd); }

}  // namespace recipebook::menutable::frmK010_parts

namespace recipebook::menutable {

using namespace frmK010_parts;

// The balance chart of the shown member's day against the chosen standards.
class BalanceChart : public QWidget
{
public:
    explicit BalanceChart(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("picChart_0"));
        setFixedSize(px(2790), px(1830));
        // Makes Qt fill the area with the white set below before paintEvent runs.
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);
    }
    // Starts as zeros. Assigning to it does not repaint anything, so the code that changes it also
    // has to call update().
    bs::SeibunArray ratios{};

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const double tpp = common::ui::twipsPerPixel();
        // Makes one painter unit one twip, so the drawing code can work in twips. At 15 twips to
        // the pixel the widget is 186 pixels wide and is passed on as 186 * 15 = 2790.
        p.scale(1.0 / tpp, 1.0 / tpp);
        // SeibunDispKo is read from the shared state at each paint and not kept here, so a change
        // to it shows up only with the next repaint.
        bs::SubDrawBalanceChart(ratios, ryori().SeibunDispKo, p, width() * tpp, height() * tpp);
    }
};

}  // namespace recipebook::menutable
