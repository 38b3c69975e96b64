#include "dailylog/eco/frmEcoCheck.h"

#include <QCloseEvent>
#include <QDate>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/cards/CardsState.h"
#include "common/print/basPrint3.h"
#include "common/text/NumberBox.h"
#include "common/text/basApi.h"
#include "common/text/basApiOld.h"
#include "common/ui/WindowRegistry.h"
#include "common/ui/basFrmDisp.h"
#include "common/ui/basModalShow.h"
#include "dailylog/app/NikkaForms.h"
#include "dailylog/app/NikkaMessages.h"
#include "dailylog/app/NikkaToolStrip.h"
#include "dailylog/app/frmDateJump.h"
#include "dailylog/data/NikkaState.h"
#include "dailylog/data/basIniIO.h"
#include "dailylog/data/basMDBIoOrb.h"
#include "dailylog/eco/EcoMessages.h"
#include "dailylog/eco/EcoPictures.h"
#include "dailylog/eco/EcoPrint.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/printer/TargetError.h"
#include "platform/text/Cp932.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Vb.h"

namespace dailylog::eco {
namespace {

using platform::flexgrid::FlexGrid;
namespace mb = common::basModalShow;

// The tool icons, drawn here: a bar chart, a printer, a memo sheet, a question mark, a door.
QIcon toolIcon(int kind)
{
    QPixmap pm(40, 34);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 96, 48), 2));
    switch (kind) {
        case 0:
            p.setBrush(QColor(80, 170, 90));
            for (int i = 0; i < 4; ++i) p.drawRect(6 + i * 8, 28 - (6 + i * 5), 6, 6 + i * 5);
            p.drawLine(4, 30, 38, 30);
            break;
        case 1:
            p.setBrush(QColor(220, 220, 220));
            p.drawRect(6, 13, 28, 12);
            p.setBrush(Qt::white);
            p.drawRect(11, 4, 18, 9);
            p.drawRect(11, 22, 18, 9);
            break;
        case 2:
            p.setBrush(QColor(255, 250, 200));
            p.drawRect(9, 4, 22, 27);
            for (int y = 11; y <= 25; y += 5) p.drawLine(13, y, 27, y);
            break;
        case 3:
            p.setFont(QFont(QStringLiteral("IPAGothic"), 18, QFont::Bold));
            p.drawText(pm.rect(), Qt::AlignCenter, QStringLiteral("?"));
            break;
        default:
            p.setBrush(QColor(200, 150, 100));
            p.drawRect(12, 4, 16, 27);
            p.drawEllipse(QPointF(24, 18), 1.5, 1.5);
            break;
    }
    return QIcon(pm);
}

QString groupNumber(double v) { return platform::vb::Format(v, QStringLiteral("###,##0")); }

// A meter's reading as its box holds it (the suite's number reader); 0 when it holds none.
int32_t meterValue(const QLineEdit* box) { return int32_t(common::numberbox::FncBoxNumber(box)); }

}  // namespace

frmEcoCheck::frmEcoCheck(QWidget* parent) : NikkaTabWindow(parent)
{
    setObjectName(QStringLiteral("frmEcoCheck"));
    setWindowTitle(QStringLiteral("日課（ｴｺﾁｪｯｸ）"));
    setFont(platform::ui::makeFont(QStringLiteral("ＭＳ ゴシック"), 9.75));
    auto* root = new QVBoxLayout(this);
    // The tool strip spans the view, and the grids and the meter strip start at its left edge.
    // The parts follow one another without gaps but the meter strip's, which stands 50 twips
    // under the totals and keeps 200 from the view's foot.
    root->setContentsMargins(0, 0, 0, platform::ui::twipsToPixelsY(200));
    root->setSpacing(0);
    buildMenus();
    root->setMenuBar(m_menuBar);

    // The daily log's skinned tool strip, with the eco check's own pictures in its slots.
    const std::array<const char*, 5> tips = {"グラフ表示", "印刷", "月間メモ設定", "ヘルプ",
                                             "終了"};
    QList<NikkaToolStrip::Tool> tools;
    for (size_t i = 0; i < imgToolIcon.size(); ++i)
        tools.append({ToolPicture::Print, QString::fromUtf8(tips[i]),
                      QStringLiteral("imgToolIcon_%1").arg(i)});
    auto* tool = new NikkaToolStrip(tools, this);
    for (size_t i = 0; i < imgToolIcon.size(); ++i) {
        imgToolIcon[i] = tool->icons()[int(i)];
        imgToolIcon[i]->setIcon(toolIcon(int(i)));
    }
    root->addWidget(tool);
    picTool = tool;
    connect(imgToolIcon[0], &QToolButton::clicked, this, &frmEcoCheck::SubShowGraph);
    connect(imgToolIcon[1], &QToolButton::clicked, this, &frmEcoCheck::SubShowPrint);
    connect(imgToolIcon[2], &QToolButton::clicked, this, [this] { SubShowMemoSet(true); });
    connect(imgToolIcon[3], &QToolButton::clicked, this,
            [this] { common::basApiOld::SubShowHelp(this); });
    connect(imgToolIcon[4], &QToolButton::clicked, this, &frmEcoCheck::SubExit);

    // The month row: its buttons and labels at their designed places (twips), between the tool
    // strip and the day grid. The labels run under their buttons' edges in the design; here each
    // fills the room between its buttons.
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("picMonthRow"));
    row->setFixedSize(platform::ui::twipsToPixelsX(3570 + 795),
                      platform::ui::twipsToPixelsY(1485 - 960));
    const int rowTop = platform::ui::twipsToPixelsY(1095 - 960);
    const int rowHigh = platform::ui::twipsToPixelsY(270);
    auto place = [&](QWidget* w, int left, int width) {
        w->setGeometry(platform::ui::twipsToPixelsX(left), rowTop,
                       platform::ui::twipsToPixelsX(width), rowHigh);
    };
    QFont bold = font();
    bold.setBold(true);
    const int buttonLefts[] = {15, 1050, 1410, 2265};
    const char* const arrows[] = {"＜", "＞", "＜", "＞"};
    for (int i = 0; i < 4; ++i) {
        BtnDay[size_t(i)] = new QPushButton(QString::fromUtf8(arrows[i]), row);
        BtnDay[size_t(i)]->setObjectName(QStringLiteral("BtnDay_%1").arg(i));
        place(BtnDay[size_t(i)], buttonLefts[i], 270);
        connect(BtnDay[size_t(i)], &QPushButton::clicked, this, [this, i] { onDayButton(i); });
    }
    auto navLabel = [&](const char* name, QPushButton* before, QPushButton* after) {
        auto* l = new QLabel(row);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(bold);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        l->setPalette(QPalette(Qt::black, Qt::white));
        const int left = before->geometry().right() + 1;
        l->setGeometry(left, rowTop, after->x() - left, rowHigh);
        return l;
    };
    lblNen = navLabel("lblNen", BtnDay[0], BtnDay[1]);
    lblTuki = navLabel("lblTuki", BtnDay[2], BtnDay[3]);
    cmdDateJump = new QPushButton(QStringLiteral("JUMP"), row);
    cmdDateJump->setObjectName(QStringLiteral("cmdDateJump"));
    cmdDateJump->setFont(bold);
    place(cmdDateJump, 2625, 825);
    cmdToday = new QPushButton(QStringLiteral("今月"), row);
    cmdToday->setObjectName(QStringLiteral("cmdToday"));
    cmdToday->setFont(bold);
    place(cmdToday, 3570, 795);
    root->addWidget(row);
    connect(cmdDateJump, &QPushButton::clicked, this, &frmEcoCheck::onJump);
    connect(cmdToday, &QPushButton::clicked, this, &frmEcoCheck::onToday);

    m_grid = new FlexGrid(this);
    m_grid->setObjectName(QStringLiteral("GrdCalendar"));
    root->addWidget(m_grid, 1);
    grdTotal = new FlexGrid(this);
    grdTotal->setObjectName(QStringLiteral("grdTotal"));
    grdTotal->setFixedHeight(platform::ui::twipsToPixelsY(375));
    root->addWidget(grdTotal);
    root->addSpacing(platform::ui::twipsToPixelsY(50));

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("picTotalArea"));
    strip->setAutoFillBackground(true);
    strip->setPalette(QPalette(QColor(144, 208, 255)));
    // Every part of the strip at its designed place (twips): the boxes 90 from its top, the
    // marks' lettering and the labels a little lower, each label as wide as its text.
    strip->setFixedHeight(platform::ui::twipsToPixelsY(495));
    strip->setMinimumWidth(platform::ui::twipsToPixelsX(10230));
    auto at = [](QWidget* w, int left, int top, QSize size) {
        w->setGeometry(QRect(
            QPoint(platform::ui::twipsToPixelsX(left), platform::ui::twipsToPixelsY(top)), size));
    };
    auto twips = [](int width, int height) {
        return QSize(platform::ui::twipsToPixelsX(width), platform::ui::twipsToPixelsY(height));
    };
    auto stripLabel = [&](const QString& name, const QString& text, int left) {
        auto* l = new QLabel(text, strip);
        l->setObjectName(name);
        l->setFont(bold);
        at(l, left, 180, l->sizeHint());
        return l;
    };
    const std::array<const char*, 3> meterNames = {"電気", "水道", "ガス"};
    const std::array<const char*, 3> meterLabels = {"lblDenki_0", "lblSuidou_0", "lblGasu_0"};
    const std::array<int, 3> labelLefts = {120, 2430, 4590};
    const std::array<int, 3> boxLefts = {675, 3015, 5160};
    const std::array<int, 3> boxWidths = {1035, 1005, 1005};
    const std::array<int, 2> markLefts = {4065, 6255};
    // The marks are pictures on the strip's colour; the cubic metre's box is as high as a
    // meter box and as wide as the room before the next label.
    auto markBox = [&](const QString& name, const QPixmap& mark, int left, int top) {
        auto* box = new QLabel(strip);
        box->setObjectName(name);
        box->setPixmap(mark);
        at(box, left, top, mark.size());
    };
    for (size_t i = 0; i < TxtQuant.size(); ++i) {
        stripLabel(QString::fromLatin1(meterLabels[i]), QString::fromUtf8(meterNames[i]),
                   labelLefts[i]);
        TxtQuant[i] = new QLineEdit(strip);
        TxtQuant[i]->setObjectName(QStringLiteral("TxtQuant_%1").arg(i));
        TxtQuant[i]->setAlignment(Qt::AlignRight);
        TxtQuant[i]->setInputMethodHints(Qt::ImhDigitsOnly);
        QFont big = TxtQuant[i]->font();
        big.setPointSizeF(11.25);
        TxtQuant[i]->setFont(big);
        TxtQuant[i]->installEventFilter(this);
        // A reading goes through the suite's number reader, however it comes: full-width digits
        // and thousands separators are taken, what is no number is told naming the meter and
        // kept for correcting, never read as the digits around it; six digits.
        TxtQuant[i]->setMaxLength(6);
        common::numberbox::SubNumberBox(TxtQuant[i], QString::fromUtf8(meterNames[i]),
                                        common::numberbox::NumberKind::Whole);
        at(TxtQuant[i], boxLefts[i], 90, twips(boxWidths[i], 330));
        if (i == 0)
            stripLabel(QStringLiteral("lblDenki_1"), QStringLiteral("kwh"), 1755);
        else
            markBox(QStringLiteral("Picture1_%1").arg(i - 1),
                    EcoPictures::FncCubicMetreMark(twips(450, 330)), markLefts[i - 1], 90);
        const int index = int(i);
        connect(TxtQuant[i], &QLineEdit::editingFinished, this,
                [this, index] { commitMeter(index); });
    }
    markBox(QStringLiteral("Picture1_2"), EcoPictures::FncCo2Mark(twips(1275, 270)), 6915, 120);
    lblCo2 = new QLabel(strip);
    lblCo2->setObjectName(QStringLiteral("lblCo2_1"));
    lblCo2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCo2->setFrameShape(QFrame::Box);
    lblCo2->setAutoFillBackground(true);
    lblCo2->setPalette(QPalette(Qt::black, Qt::white));
    at(lblCo2, 8205, 90, twips(1530, 330));
    stripLabel(QStringLiteral("lblCo2_2"), QStringLiteral("kg"), 9765);
    root->addWidget(strip);

    connect(m_grid, &FlexGrid::BeforeEdit, this,
            [](int, int col, bool& cancel) { cancel = col < 1; });
    connect(m_grid, &FlexGrid::AfterRowColChange, this, [this](int, int, int, int col) {
        // The input method is for the memo column only.
        common::basApi::SubImeMode(m_grid, col == 1 ? 1 : 0);
        if (col >= 1 && !m_filling) m_grid->EditCell();
    });
    connect(m_grid, &FlexGrid::KeyPressEdit, this, [this](int, int col, int& key) {
        const QString text = m_grid->EditText();
        if (col == 1) {
            // Twelve bytes: a double-byte character that would pass them is dropped too.
            if (platform::text::cp932Length(text + QChar(key)) > 12) key = 0;
        }
    });
    // A day's count reads through the suite's number reader: full-width digits are taken, what
    // is no number is told and stays in the cell for correcting, never read as the digits
    // around it; three digits.
    connect(m_grid, &FlexGrid::StartEdit, this, [this](int, int col) {
        if (col < 2) return;
        common::numberbox::SubNumberEditor(m_grid->EditWindow(), QStringLiteral("数量"),
                                           common::numberbox::NumberKind::Whole);
        if (auto* line = qobject_cast<QLineEdit*>(m_grid->EditWindow()))
            common::numberbox::SubNumberBoxLength(line, 3);
    });
    connect(m_grid, &FlexGrid::ValidateEdit, this, [this](int, int col, bool& cancel) {
        if (col >= 2 && common::numberbox::FncEditorRefused(m_grid->EditWindow())) cancel = true;
    });
    connect(m_grid, &FlexGrid::AfterEdit, this, &frmEcoCheck::onAfterEdit);
    SubInitGrid();
}

frmEcoCheck::~frmEcoCheck()
{
    // The month is written where a failure can still be told and the window kept: on every
    // move and on close (which the main window's close and the program's end go through). A
    // destructor can do neither, so it writes nothing; it only lets go of the database.
    if (!m_closed && m_started) {
        basMDBIoOrb::FncDBClose(207);
        NikkaWindows().Remove(objectName());
    }
}

void frmEcoCheck::buildMenus()
{
    m_menuBar = new QMenuBar(this);
    QMenu* data = m_menuBar->addMenu(QStringLiteral("エコチェック"));
    data->setObjectName(QStringLiteral("mnuData"));
    QAction* graph = data->addAction(QStringLiteral("グラフ表示"));
    graph->setObjectName(QStringLiteral("mnuData_0"));
    data->addSeparator();
    QAction* print = data->addAction(QStringLiteral("印刷"));
    print->setObjectName(QStringLiteral("mnuData_2"));
    data->addSeparator();
    QAction* exit = data->addAction(QStringLiteral("終了"));
    exit->setObjectName(QStringLiteral("mnuData_4"));
    QMenu* tool = m_menuBar->addMenu(QStringLiteral("設定"));
    tool->setObjectName(QStringLiteral("mnuTool"));
    QAction* memoSet = tool->addAction(QStringLiteral("月間メモ設定"));
    memoSet->setObjectName(QStringLiteral("mnuTool_0"));
    QAction* memoList = tool->addAction(QStringLiteral("メモ設定"));
    memoList->setObjectName(QStringLiteral("mnuTool_1"));
    QMenu* help = m_menuBar->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* h = help->addAction(QStringLiteral("ヘルプ"));
    h->setObjectName(QStringLiteral("mnuHelp_0"));
    connect(graph, &QAction::triggered, this, &frmEcoCheck::SubShowGraph);
    connect(print, &QAction::triggered, this, &frmEcoCheck::SubShowPrint);
    connect(exit, &QAction::triggered, this, &frmEcoCheck::SubExit);
    connect(memoSet, &QAction::triggered, this, [this] { SubShowMemoSet(true); });
    connect(memoList, &QAction::triggered, this, &frmEcoCheck::SubShowMemoList);
    connect(h, &QAction::triggered, this, [this] { common::basApiOld::SubShowHelp(this); });
}

void frmEcoCheck::SubInitGrid()
{
    m_grid->setCols(11);
    m_grid->setRows(2);
    m_grid->setFixedRows(1);
    m_grid->setFixedCols(1);
    m_grid->setEditable(platform::flexgrid::flexEDKbdMouse);
    for (int c = 0; c < 11; ++c) {
        m_grid->setColAlignment(c, c == 1 ? platform::flexgrid::flexAlignLeftCenter
                                          : platform::flexgrid::flexAlignRightCenter);
        m_grid->setColWidth(c, c == 0 ? 960 : c == 1 ? 1680 : 820);
    }
    m_grid->setTextMatrix(0, 0, QStringLiteral("　　"));
    QFont heading = m_grid->font();
    heading.setPointSizeF(10);
    heading.setBold(true);
    for (int c = 0; c <= 1; ++c) {
        m_grid->setCellFont(0, c, heading);
        m_grid->setCellAlignment(0, c, platform::flexgrid::flexAlignCenterCenter);
    }
    // The item icons stand in grey boxes inside the grid, over the item columns' headings.
    const QSize iconSize(platform::ui::twipsToPixelsX(kIconWidthTwips),
                         platform::ui::twipsToPixelsY(kIconHeightTwips));
    for (int j = 1; j <= 9; ++j) {
        auto* icon = new QLabel(m_grid);
        icon->setObjectName(QStringLiteral("pic_%1").arg(j));
        icon->setFixedSize(iconSize);
        icon->setPixmap(EcoPictures::FncItemIcon(j, iconSize));
        icon->setAccessibleName(EcoMonth::ItemNames()[size_t(j - 1)]);
        pic[size_t(j - 1)] = icon;
    }
    m_grid->installEventFilter(this);
    // A scroll of the family's own ends the keeping of the row the month was shown at.
    connect(m_grid->verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this] { m_shownTop = 0; });
    grdTotal->setCols(10);
    grdTotal->setRows(1);
    grdTotal->setFixedRows(0);
    grdTotal->setFixedCols(0);
    grdTotal->setEditable(platform::flexgrid::flexEDNone);
    grdTotal->setColWidth(0, 960 + 1680);
    for (int c = 0; c < 10; ++c) {
        if (c > 0) grdTotal->setColWidth(c, 820);
        grdTotal->setColAlignment(c, platform::flexgrid::flexAlignRightCenter);
    }
    grdTotal->setTextMatrix(0, 0, QStringLiteral("合計"));
    grdTotal->setCellAlignment(0, 0, platform::flexgrid::flexAlignCenterCenter);
    grdTotal->setCellFont(0, 0, heading);
    SubFitItemColumns(820);
}

void frmEcoCheck::SubFitItemColumns(int itemTwips)
{
    for (int c = 2; c <= 10; ++c) m_grid->setColWidth(c, itemTwips);
    for (int c = 1; c < 10; ++c) grdTotal->setColWidth(c, itemTwips);
    // Each item's unit, small, at the foot of its heading under the item's icon.
    static const QString units = QStringLiteral("㎏本本本本枚本㍑㍑");
    QFont unit = m_grid->font();
    unit.setPointSizeF(8);
    unit.setBold(false);
    for (int c = 2; c <= 10; ++c) {
        m_grid->setTextMatrix(0, c, units.mid(c - 2, 1));
        m_grid->setCellFont(0, c, unit);
        m_grid->setCellAlignment(0, c, platform::flexgrid::flexAlignCenterBottom);
    }
    // The heading is about as high as an item column is wide, never so low that the unit would
    // run into the icon above it.
    const int needed = kIconTopTwips + kIconHeightTwips +
                       int(QFontMetrics(unit).height() * common::basFrmDisp::TwipsPerPixelY()) + 60;
    m_grid->setRowHeight(0, std::max(m_grid->ColWidth(2) + 60, needed));
    SubPlaceItemIcons();
}

void frmEcoCheck::SubSetDayRowHeights()
{
    // Ten days show below the heading: the grid's inside, less about a heading's height, in
    // ten; never lower than a line of the grid's letters.
    const QRect inside = m_grid->contentsRect();
    const double tx = common::basFrmDisp::TwipsPerPixelX();
    const double ty = common::basFrmDisp::TwipsPerPixelY();
    const int heading = (int(inside.width() * tx) - 2000) / 9;
    const int least = int((QFontMetrics(m_grid->font()).height() + 2) * ty);
    const int day = std::max(least, qRound((inside.height() * ty - heading) / 10.0));
    for (int r = 1; r < m_grid->Rows(); ++r) m_grid->setRowHeight(r, day);
    if (m_shownTop > 0) m_grid->setTopRowNow(m_shownTop);
}

void frmEcoCheck::SubPlaceItemIcons()
{
    const QPoint inside = m_grid->viewport()->pos();
    for (int j = 1; j <= 9; ++j) {
        QLabel* icon = pic[size_t(j - 1)];
        icon->move(inside.x() + m_grid->columnViewportPosition(j + 1) +
                       platform::ui::twipsToPixelsX(kIconLeftTwips),
                   inside.y() + platform::ui::twipsToPixelsY(kIconTopTwips));
        // Over the grid's own drawing of its heading row, which it raises when it is resized.
        icon->raise();
    }
}

bool frmEcoCheck::FncGridEvent(QEvent* event)
{
    switch (event->type()) {
        case QEvent::Resize:
            // The view is laid out after it is first shown: the days take their height from the
            // grid's size as it ends up, not from the first one.
            if (m_started) QTimer::singleShot(0, this, &frmEcoCheck::SubSetDayRowHeights);
            [[fallthrough]];
        case QEvent::Show:
        case QEvent::LayoutRequest:
            // After the grid has laid out and raised its heading row.
            QTimer::singleShot(0, this, &frmEcoCheck::SubPlaceItemIcons);
            break;
        default:
            break;
    }
    return false;
}

int frmEcoCheck::FncItemColumnTwips() const
{
    // The day and memo columns keep 960 and 1680; the nine items share the rest of the grid's
    // inside, the room of its upright scroll bar kept (a month's days need it).
    const int twips = int(m_grid->RoomForColumns(true) * common::basFrmDisp::TwipsPerPixelX());
    return std::max(600, (twips - 2800) / 9);
}

void frmEcoCheck::showEvent(QShowEvent* event)
{
    NikkaTabWindow::showEvent(event);
    NikkaWindows().Add(this);
    common::cards::cardState().CardType = 207;
    if (!m_started) {
        m_started = true;
        // The columns take the width the view was given: they do not follow later resizes.
        if (QLayout* l = layout()) l->activate();
        SubFitItemColumns(FncItemColumnTwips());
        // The totals' one row fills the grid's inside.
        grdTotal->setRowHeight(
            0, int(grdTotal->viewport()->height() * common::basFrmDisp::TwipsPerPixelY()));
        basMDBIoOrb::SubDBOpen(207);
        const QDate today = QDate::currentDate();
        m_month.year = int16_t(today.year());
        m_month.month = int16_t(today.month());
        SubShowMonth();
    }
    if (basIniIO::FncGetEcoStart() == 0) {
        basIniIO::SubSaveEcoStart();
        SubShowMemoSet(false);
    }
}

void frmEcoCheck::SubShowMonth()
{
    lblNen->setText(QString::number(m_month.year) + QStringLiteral("年"));
    lblTuki->setText(QString::number(m_month.month) + QStringLiteral("月"));
    m_grid->setRedraw(false);
    m_month.SubSetMonth(m_month.year, m_month.month);
    m_grid->setRows(m_month.dayCount + 1);
    SubSetDayRowHeights();
    m_month.SubLoadMonth();
    SubFillGrid();
    m_grid->setRedraw(true);
    // The grid raises its heading row again as it redraws: the item icons go back over it.
    SubPlaceItemIcons();
}

void frmEcoCheck::SubFillGrid()
{
    m_filling = true;
    static const QString weekdays = QStringLiteral("日月火水木金土");
    int w = platform::vb::Weekday(QDate(m_month.year, m_month.month, 1));
    for (int d = 1; d <= m_month.dayCount; ++d) {
        const QColor fore = w == 1 ? QColor(255, 0, 0) : w == 7 ? QColor(0, 0, 255) : Qt::black;
        m_grid->setCellForeColor(d, 0, fore);
        m_grid->setCellBackColor(d, 0, QColor());
        m_grid->setTextMatrix(d, 0,
                              platform::vb::Format(d, QStringLiteral("##")) + QLatin1Char('(') +
                                  weekdays.at(w - 1) + QLatin1Char(')'));
        const auto& day = m_month.days[size_t(d - 1)];
        m_grid->setTextMatrix(d, 1, day.memo);
        for (int c = 2; c <= 10; ++c)
            m_grid->setTextMatrix(
                d, c, platform::vb::Format(day.qty[size_t(c - 2)], QStringLiteral("##0")));
        w = w % 7 + 1;
    }
    showTotals();
    const QDate today = QDate::currentDate();
    if (today.year() == m_month.year && today.month() == m_month.month) {
        m_grid->setCellBackColor(today.day(), 0, QColor(255, 128, 255));
        m_shownTop = today.day();
    } else {
        m_shownTop = 1;
    }
    m_grid->setTopRowNow(m_shownTop);
    m_filling = false;
}

void frmEcoCheck::showTotals()
{
    for (int i = 1; i <= 9; ++i)
        grdTotal->setTextMatrix(0, i, groupNumber(m_month.sums[size_t(i - 1)]));
    for (size_t i = 0; i < TxtQuant.size(); ++i)
        TxtQuant[i]->setText(groupNumber(m_month.meters[i]));
    lblCo2->setText(EcoMonth::FncCo2Text(m_month.co2));
}

void frmEcoCheck::onAfterEdit(int row, int col)
{
    if (m_filling || row < 1 || row > m_month.dayCount) return;
    if (col == 1) {
        // Text that arrived whole (an input method, a paste) is cut to the twelve bytes too.
        const QString memo = m_grid->TextMatrix(row, 1);
        if (platform::text::cp932Length(memo) > 12)
            m_grid->setTextMatrix(row, 1, platform::text::cutCp932(memo, 12));
        return;
    }
    if (col < 2 || col > 10) return;
    const platform::text::NumberReading read =
        platform::text::readNumber(m_grid->TextMatrix(row, col), platform::text::NumberKind::Whole);
    const double v = read.status == platform::text::NumberReading::Number ? read.value : 0;
    const int16_t q = int16_t(std::clamp(qRound(v), 0, 999));
    m_month.days[size_t(row - 1)].qty[size_t(col - 2)] = q;
    m_grid->setTextMatrix(row, col, platform::vb::Format(q, QStringLiteral("##0")));
    m_month.SubSumItem(col - 1);
    grdTotal->setTextMatrix(0, col - 1, groupNumber(m_month.sums[size_t(col - 2)]));
    m_month.SubCalcCo2();
    lblCo2->setText(EcoMonth::FncCo2Text(m_month.co2));
}

bool frmEcoCheck::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid) return FncGridEvent(event);
    if (event->type() == QEvent::KeyPress) {
        for (size_t i = 0; i < TxtQuant.size(); ++i) {
            QLineEdit* box = TxtQuant[i];
            if (watched != box) continue;
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                commitMeter(int(i));
                return true;
            }
            return false;  // every other key goes to the number box
        }
    }
    return NikkaTabWindow::eventFilter(watched, event);
}

void frmEcoCheck::commitMeter(int index)
{
    if (index < 0 || index > 2) return;
    QLineEdit* box = TxtQuant[size_t(index)];
    double reading = 0;
    if (common::numberbox::FncReadBox(box, reading, dailylog::msg::kAppTitle) ==
        common::numberbox::Read::Refused)
        return;  // kept for correcting; the month keeps its reading
    if (box->text().isEmpty()) box->setText(QStringLiteral("0"));
    m_month.meters[size_t(index)] = meterValue(box);
    box->setText(groupNumber(m_month.meters[size_t(index)]));
    m_month.SubCalcCo2();
    lblCo2->setText(EcoMonth::FncCo2Text(m_month.co2));
}

bool frmEcoCheck::SubSaveMonth()
{
    if (m_grid->isEditing()) m_grid->setFocus();  // ends the open edit, which keeps its text
    // A reading the family has not corrected is told, never saved as another figure.
    for (QLineEdit* box : TxtQuant) {
        double reading = 0;
        if (common::numberbox::FncReadBox(box, reading, dailylog::msg::kAppTitle) ==
            common::numberbox::Read::Refused) {
            box->setFocus();
            return false;
        }
    }
    for (int i = 0; i < 3; ++i)
        if (meterValue(TxtQuant[size_t(i)]) != m_month.meters[size_t(i)]) commitMeter(i);
    QStringList memos;
    for (int d = 1; d <= m_month.dayCount; ++d) memos << m_grid->TextMatrix(d, 1);
    if (m_month.SubSaveMonth(memos)) return true;
    mb::FncMsgBox(msg::kSaveFailed, mb::vbExclamation, dailylog::msg::kAppTitle);
    return false;
}

void frmEcoCheck::SubMoveTo(int16_t year, int16_t month)
{
    if (!SubSaveMonth()) return;
    if (year == m_month.year && month == m_month.month) return;
    m_month.year = year;
    m_month.month = month;
    SubShowMonth();
}

void frmEcoCheck::onDayButton(int index)
{
    int16_t y = m_month.year, m = m_month.month;
    switch (index) {
        case 0:
            if (y > 1980) --y;
            break;
        case 1:
            if (y < 9999) ++y;
            break;
        case 2:
            if (m > 1)
                --m;
            else if (y > 1980) {
                m = 12;
                --y;
            }
            break;
        default:
            if (m < 12)
                ++m;
            else if (y < 9999) {
                m = 1;
                ++y;
            }
            break;
    }
    SubMoveTo(y, m);
}

void frmEcoCheck::onJump()
{
    frmDateJump dlg(window());
    dlg.ProSyurui(0);
    dlg.ProSyokiDate(platform::vb::serialFromDate(QDate(m_month.year, m_month.month, 1)));
    dlg.ProTitle(msg::kJumpPrompt);
    dlg.ProWinTitle(QStringLiteral("JUMP"));
    connect(&dlg, &frmDateJump::JumpDate, this,
            [this](int year, int month) { SubMoveTo(int16_t(year), int16_t(month)); });
    mb::ModalFlagGuard busy;
    dlg.exec();
}

void frmEcoCheck::onToday()
{
    const QDate today = QDate::currentDate();
    if (today.year() == m_month.year && today.month() == m_month.month) return;
    SubMoveTo(int16_t(today.year()), int16_t(today.month()));
}

void frmEcoCheck::SubShowGraph()
{
    if (!SubSaveMonth()) return;
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmEcoGraph"), window());
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void frmEcoCheck::SubShowPrint()
{
    if (!common::basPrint3::FncPrinterCheck(false)) return;
    if (!SubSaveMonth()) return;
    if (m_print) {
        m_print->raise();
        return;
    }
    auto* dlg = new common::cards::frmPrint(window());
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->ProTitle(platform::vb::Format(m_month.year, QStringLiteral("####")) +
                  QStringLiteral("年") + platform::vb::Format(m_month.month, QStringLiteral("##")) +
                  QStringLiteral("月") + QStringLiteral("の") +
                  QStringLiteral("エコチェック表を印刷します"));
    dlg->ProPrintMukiFlg(1);
    dlg->SubSetForm(this);
    m_print = dlg;
    dlg->show();
}

bool frmEcoCheck::FncPrStart(int16_t)
{
    try {
        return FncPrintEcoMonth(m_month, QDate::currentDate());
    } catch (const platform::printer::TargetError& e) {
        // The printer refused a step: the run ends with the printer's own words.
        mb::FncMsgBox(QString::fromStdString(e.what()), mb::vbOKOnly, QString());
        return false;
    }
}

void frmEcoCheck::SubShowMemoSet(bool owned)
{
    if (QWidget* open = NikkaDialogs().Item(QStringLiteral("frmMemoSet"))) {
        open->raise();
        return;
    }
    QWidget* w =
        common::WindowRegistry::Create(QStringLiteral("frmMemoSet"), owned ? window() : nullptr);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void frmEcoCheck::SubShowMemoList()
{
    QWidget* w = common::WindowRegistry::Create(QStringLiteral("frmMemoCmb"), nullptr);
    if (!w) return;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
}

void frmEcoCheck::SubExit()
{
    if (QWidget* main = window(); main && main != this)
        main->close();
    else
        close();
}

void frmEcoCheck::FrmUnload(int16_t& pCancel)
{
    if (mb::FncGetModalFlg() == 1) {
        pCancel = 1;
        return;
    }
    close();
    pCancel = m_closed ? 0 : 1;
}

void frmEcoCheck::closeEvent(QCloseEvent* event)
{
    if (m_closed) return;
    if (mb::FncGetModalFlg() == 1 || (m_started && !SubSaveMonth())) {
        event->ignore();
        return;
    }
    m_closed = true;
    basMDBIoOrb::FncDBClose(207);
    NikkaDialogs().AllClose(objectName());
    NikkaWindows().Remove(objectName());
    event->accept();
    emit ULoadForm();
}

}  // namespace dailylog::eco
