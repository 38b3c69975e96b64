#pragma once

// The file-local helpers of frmKenkou, shared by the files its sections are spread over.
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/cards/CardsState.h"
#include "common/cards/basCard.h"
#include "common/cards/basFixed.h"
#include "common/cards/basOrb.h"
#include "common/cards/basOrbForm.h"
#include "common/cards/frmCardMemo.h"
#include "common/print/basPrint3.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/app/basNikkaHelpers.h"
#include "dailylog/app/frmDateJump.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/data/basMDBKenkou.h"
#include "dailylog/health/KenkouMessages.h"
#include "dailylog/health/KenkouValueTaker.h"
#include "dailylog/health/basKenkouCards.h"
#include "dailylog/health/basNikkaKenkou.h"
#include "dailylog/health/frmKenkou.h"
#include "dailylog/health/frmKenkouDialogs.h"
#include "platform/familyctl/ComFamily.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/text/Cp932.h"
#include "platform/text/NumberRead.h"
#include "platform/vb/Vb.h"

namespace dailylog::health::frmKenkou_parts {

using platform::flexgrid::FlexGrid;
namespace mb = common::basModalShow;

inline common::cards::CardState& card() { return common::cards::cardState(); }

inline QPushButton* button(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

inline QLabel* label(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty()) l->setObjectName(name);
    return l;
}

// The caption a number box of the card is named by in its messages.
inline QString numberBoxCaption(const QString& name)
{
    static const std::array<std::pair<const char*, const char*>, 23> captions = {{
        {"txtKNen", "年"},
        {"txtKTuki", "月"},
        {"txtKHi", "日"},
        {"txtKAge", "年齢"},
        {"txtSNen", "年"},
        {"txtSTuki", "月"},
        {"txtSHi", "日"},
        {"txtSAge", "年齢"},
        {"txtSSintyo", "身長"},
        {"txtSTaijyu", "体重"},
        {"txtSGot", "ＧＯＴ"},
        {"txtSGpt", "ＧＰＴ"},
        {"txtSRbc", "赤血球"},
        {"txtSWbc", "白血球"},
        {"txtSAllcl", "総ｺﾚｽﾃﾛｰﾙ"},
        {"txtSHdlcl", "HDLｺﾚｽﾃﾛｰﾙ"},
        {"txtSBp", "血色素量"},
        {"txtSBs", "血糖"},
        {"txtSNf", "尿酸"},
        {"txtSUa", "中性脂肪"},
        {"txtSKetuatuH", "最高血圧"},
        {"txtSKetuatuL", "最低血圧"},
        {"", "視力"},
    }};
    for (const auto& [object, caption] : captions)
        if (name == QLatin1String(object)) return QString::fromUtf8(caption);
    return name;
}

// A number box of the suite (common::numberbox): whole numbers, or numbers with one point;
// full-width digits and separators are taken as the box holds them, anything else is refused
// naming the box.
inline QLineEdit* numberBox(QWidget* parent, const char* name, int maxLength, bool decimal)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(maxLength);
    e->setAlignment(Qt::AlignRight);
    common::numberbox::SubNumberBox(
        e, numberBoxCaption(e->objectName()),
        decimal ? common::numberbox::NumberKind::Decimal : common::numberbox::NumberKind::Whole);
    e->setInputMethodHints(Qt::ImhDigitsOnly);
    return e;
}

// The number a box holds, read as the suite reads every number box; 0 when it holds none.
inline double boxNumber(const QLineEdit* e) { return common::numberbox::FncBoxNumber(e); }

inline int16_t leading(const QLineEdit* e) { return int16_t(boxNumber(e)); }

// Whether a box holds a figure and nothing else, and whether it holds what is no number (told
// by the box and kept there for correcting). A date box moves on to the next only once it holds
// its places of figure (a blank after "5" is no month's second place), and is never emptied
// as 0 while it holds what is no number.
inline bool holdsNumber(const QLineEdit* e)
{
    const auto kind = common::numberbox::FncNumberBoxKind(e);
    return platform::text::readNumber(e->text(), kind).status ==
               platform::text::NumberReading::Number &&
           platform::text::isNumberOnTheWay(e->text(), kind);
}
inline bool holdsNoNumber(const QLineEdit* e)
{
    return platform::text::readNumber(e->text(), common::numberbox::FncNumberBoxKind(e)).status ==
           platform::text::NumberReading::NotANumber;
}

inline QString cellNumber(float v) { return v != 0 ? platform::vb::SingleToString(v) : QString(); }
inline QString cellWhole(int v) { return v != 0 ? QString::number(v) : QString(); }

const std::array<const char*, 13> kToolCaptions = {
    "新規",   "追加保存", "上書保存", "削除",   "グラフ",   "印刷",    "設定",
    "ヘルプ", "終了",     "検索",     "前／次", "前データ", "次データ"};

// Captions of the kinds' tabs in order; the kind of tab i is 208 + i.
const std::array<const char*, 5> kTabCaptions = {"日単位", "月単位", "年単位", "記 録", "健康診断"};

// The measure cells of a grid as number boxes of the suite, named by their column's heading:
// full-width digits and separators are taken however they come, the first two columns (weight,
// height or temperature) with a decimal point, the others whole; what is no number is told
// naming the column and stays in the cell for correcting, never read as 0 or as the digits
// around it; six places.
inline void numberCells(FlexGrid* g)
{
    QObject::connect(g, &FlexGrid::StartEdit, g, [g](int, int col) {
        if (col < 1) return;
        common::numberbox::SubNumberEditor(g->EditWindow(), g->TextMatrix(0, col),
                                           col <= 2 ? common::numberbox::NumberKind::Decimal
                                                    : common::numberbox::NumberKind::Whole);
        if (auto* line = qobject_cast<QLineEdit*>(g->EditWindow()))
            common::numberbox::SubNumberBoxLength(line, 6);
    });
    QObject::connect(g, &FlexGrid::ValidateEdit, g, [g](int, int col, bool& cancel) {
        if (col >= 1 && common::numberbox::FncEditorRefused(g->EditWindow())) cancel = true;
    });
}

inline void setupMeasureGrid(FlexGrid* g, int rows)
{
    g->setCols(7);
    g->setRows(rows);
    g->setFixedRows(1);
    g->setFixedCols(1);
    g->setRowHeightMin(280);
    g->setColWidth(0, 700);
    const std::array<const char*, 7> heads = {"",         "体重",     "身長", "最高血圧",
                                              "最低血圧", "体脂肪率", "脈拍"};
    for (int c = 0; c < 7; ++c) {
        if (c > 0) g->setColWidth(c, 800);
        g->setTextMatrix(0, c, QString::fromUtf8(heads[size_t(c)]));
        g->setColAlignment(c, platform::flexgrid::flexAlignCenterCenter);
    }
    g->setEditable(platform::flexgrid::flexEDKbdMouse);
    numberCells(g);
    QObject::connect(g, &FlexGrid::BeforeEdit, g,
                     [](int, int col, bool& cancel) { cancel = col < 1; });
}

// The navigator's little figure: four sets (walking, jumping, stretching, cycling), two
// frames each, drawn in the set's colour.
inline QPixmap dietPicture(int set, int frame, const QSize& size)
{
    QPixmap pix(size);
    pix.fill(Qt::white);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    static const std::array<QColor, 4> colours = {QColor(230, 90, 60), QColor(60, 150, 220),
                                                  QColor(80, 170, 80), QColor(200, 140, 30)};
    p.setPen(QPen(colours[size_t((set - 1) & 3)], 3, Qt::SolidLine, Qt::RoundCap));
    const double w = size.width();
    const double h = size.height();
    const QPointF hip(w / 2, h * 0.6);
    const QPointF neck(w / 2, h * 0.32);
    p.drawEllipse(QPointF(w / 2, h * 0.18), w * 0.1, w * 0.1);
    p.drawLine(neck, hip);
    const double swing = frame == 0 ? 1 : -1;
    const double lift = set == 2 && frame == 1 ? -h * 0.08 : 0;
    const QPointF armEnd = set == 3 ? QPointF(w / 2 + swing * w * 0.25, h * 0.08)
                                    : QPointF(w / 2 + swing * w * 0.25, h * 0.45);
    p.drawLine(neck, armEnd);
    p.drawLine(neck, QPointF(w - armEnd.x(), armEnd.y()));
    p.drawLine(hip + QPointF(0, lift), QPointF(w / 2 + swing * w * 0.2, h * 0.92 + lift));
    p.drawLine(hip + QPointF(0, lift), QPointF(w / 2 - swing * w * 0.2, h * 0.92 + lift));
    if (set == 4) p.drawEllipse(QPointF(w / 2, h * 0.9), w * 0.18, w * 0.08);
    return pix;
}

}  // namespace dailylog::health::frmKenkou_parts
