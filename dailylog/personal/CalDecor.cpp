#include "dailylog/personal/CalDecor.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/print/PrintState.h"
#include "common/print/clsPrint.h"
#include "common/print/frmPrCancel.h"
#include "common/text/basApiOld.h"
#include "common/ui/SubToolButton.h"
#include "common/ui/UiMetrics.h"
#include "dailylog/data/basMDBKinen.h"
#include "dailylog/personal/basCalFamily.h"
#include "platform/flexgrid/FlexGrid.h"

namespace dailylog::personal {
namespace {

using platform::flexgrid::FlexGrid;

const char* const kTips[5] = {"印刷", "予定一覧表示", "rorovのお知らせ表示", "ヘルプ", "終了"};

// The rules over one grid: a transparent layer on the viewport.
class DayRules : public QWidget
{
public:
    DayRules(FlexGrid* grid, int firstRow, int rowsPerDay, bool underLast)
        : QWidget(grid->viewport()),
          m_grid(grid),
          m_first(firstRow),
          m_step(rowsPerDay),
          m_underLast(underLast)
    {
        setObjectName(QStringLiteral("linDayRules"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        grid->viewport()->installEventFilter(this);
        // Scrolling the viewport carries its children along; the layer stays where it is.
        for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
            connect(bar, &QScrollBar::valueChanged, this, [this] {
                setGeometry(m_grid->viewport()->rect());
                update();
            });
        setGeometry(grid->viewport()->rect());
        show();
    }

    QList<int> lines() const
    {
        QList<int> ys;
        const int rows = m_grid->Rows();
        if (m_step < 1 || rows <= m_first) return ys;
        // The fixed rows cover the top of the viewport.
        int fixedBottom = 0;
        for (int r = 0; r < m_grid->FixedRows() && r < rows; ++r)
            fixedBottom += m_grid->rowHeight(r);
        auto add = [&](int y) {
            if (y >= fixedBottom && y < height()) ys.append(y);
        };
        for (int r = m_first; r < rows; r += m_step) add(m_grid->rowViewportPosition(r));
        if (m_underLast) {
            const int last = rows - 1;
            add(m_grid->rowViewportPosition(last) + m_grid->rowHeight(last) - 1);
        }
        return ys;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_grid->viewport() &&
            (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)) {
            setGeometry(m_grid->viewport()->rect());
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(QColor(0, 0, 128), 1));
        for (int y : lines()) p.drawLine(0, y, width(), y);
    }

private:
    FlexGrid* m_grid;
    int m_first;
    int m_step;
    bool m_underLast;
};

DayRules* rulesOf(const FlexGrid* grid)
{
    for (QObject* child : grid->viewport()->children())
        if (auto* r = dynamic_cast<DayRules*>(child)) return r;
    return nullptr;
}

}  // namespace

void SubAddCalMenus(QWidget* view, QVBoxLayout* root, const std::array<QToolButton*, 5>& icons)
{
    auto* bar = new QMenuBar(view);
    bar->setObjectName(QStringLiteral("menuBar"));
    root->setMenuBar(bar);
    QMenu* mnuData = bar->addMenu(QStringLiteral("カレンダー"));
    mnuData->setObjectName(QStringLiteral("mnuData"));
    QAction* print = mnuData->addAction(QStringLiteral("印刷"));
    print->setObjectName(QStringLiteral("mnuDataItem_0"));
    mnuData->addSeparator();
    QAction* end = mnuData->addAction(QStringLiteral("終了"));
    end->setObjectName(QStringLiteral("mnuDataItem_2"));
    QMenu* mnuOption = bar->addMenu(QStringLiteral("ｵﾌﾟｼｮﾝ"));
    mnuOption->setObjectName(QStringLiteral("mnuOption"));
    QAction* list = mnuOption->addAction(QStringLiteral("予定一覧表示"));
    list->setObjectName(QStringLiteral("mnuOptionItem_0"));
    QAction* topics = mnuOption->addAction(QStringLiteral("rorovのお知らせ表示"));
    topics->setObjectName(QStringLiteral("mnuOptionItem_1"));
    QMenu* mnuHelp = bar->addMenu(QStringLiteral("ヘルプ"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    QAction* help = mnuHelp->addAction(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("mnuHelpItem_0"));
    QObject::connect(help, &QAction::triggered, view,
                     [view] { common::basApiOld::SubShowHelp(view); });
    // The buttons are looked up when an item is chosen: the strip may be made after the menus.
    const std::array<QToolButton*, 5>* tools = &icons;
    const std::array<QAction*, 4> actions{print, list, topics, end};
    const int toolOf[] = {0, 1, 2, 4};
    for (size_t i = 0; i < actions.size(); ++i) {
        const int tool = toolOf[i];
        QObject::connect(actions[i], &QAction::triggered, view,
                         [tools, tool] { (*tools)[size_t(tool)]->click(); });
    }
}

QHBoxLayout* FncMonthRow(QWidget* view, std::array<QPushButton*, 4>& buttons,
                         std::array<QLabel*, 2>& captions, const std::function<void(int)>& move)
{
    auto* nav = new QHBoxLayout;
    // The row keeps a few pixels from the window's right edge, so its last button's right
    // border shows beside the window frame.
    nav->setContentsMargins(0, 0, 4, 0);
    // The month buttons and labels at their design places, in twips at 15 a pixel: the buttons
    // 250 square at 0, 1020, 1335 and 2130, the year's label at 240 (795 wide) and the month's
    // at 1560 (600 wide), 255 high. The labels run under the buttons' edges in the design;
    // here each fills the room between its buttons.
    auto* row = new QWidget(view);
    row->setObjectName(QStringLiteral("picMonthRow"));
    row->setFixedSize((2130 + 250) / 15, 255 / 15);
    const char* const arrows[] = {"＜", "＜", "＞", "＞"};
    const int buttonLefts[] = {0, 1335, 1020, 2130};
    const QFont small = common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9);
    for (int i = 0; i < 4; ++i) {
        buttons[size_t(i)] = new QPushButton(QString::fromUtf8(arrows[i]), row);
        buttons[size_t(i)]->setObjectName(QStringLiteral("cmdChgDate_%1").arg(i));
        buttons[size_t(i)]->setFont(small);
        buttons[size_t(i)]->setGeometry(buttonLefts[i] / 15, 0, 250 / 15, 250 / 15);
        QObject::connect(buttons[size_t(i)], &QPushButton::clicked, view, [move, i] { move(i); });
    }
    const QFont bold = common::ui::suiteFont(QStringLiteral("ＭＳ ゴシック"), 9.75, true);
    const std::array<std::pair<QPushButton*, QPushButton*>, 2> between = {
        std::pair{buttons[0], buttons[2]}, std::pair{buttons[1], buttons[3]}};
    for (int i = 0; i < 2; ++i) {
        QLabel* caption = new QLabel(row);
        caption->setObjectName(QStringLiteral("lblDate_%1").arg(i));
        caption->setAlignment(Qt::AlignCenter);
        caption->setFrameShape(QFrame::Box);
        caption->setFont(bold);
        caption->setAutoFillBackground(true);
        caption->setPalette(QPalette(Qt::black, Qt::white));
        const int left = between[size_t(i)].first->geometry().right() + 1;
        caption->setGeometry(left, 0, between[size_t(i)].second->x() - left, 255 / 15);
        captions[size_t(i)] = caption;
    }
    nav->addWidget(row);
    return nav;
}

QWidget* FncSubToolArea(QWidget* view, const std::array<QString, 2>& names,
                        std::array<common::ui::SubToolButton*, 2>& buttons)
{
    // Twips at 15 a pixel: the area 2310 x 360, its buttons 1035 x 270 at 90, 45 and 1200, 45.
    auto* area = new QWidget(view);
    area->setObjectName(QStringLiteral("picSubToolArea"));
    area->setFixedSize(2310 / 15, 360 / 15);
    const char* const views[] = {"カレンダー", "個人の予定"};
    const int lefts[] = {90, 1200};
    for (size_t i = 0; i < 2; ++i) {
        buttons[i] = new common::ui::SubToolButton(QString::fromUtf8(views[i]), area);
        buttons[i]->setObjectName(names[i]);
        buttons[i]->setGeometry(lefts[i] / 15, 45 / 15, 1035 / 15, 270 / 15);
    }
    return area;
}

void SubShowMonthCaptions(const std::array<QLabel*, 2>& captions, int year, int month)
{
    captions[0]->setText(QString::number(year) + QStringLiteral("年"));
    captions[1]->setText(QString::number(month) + QStringLiteral("月"));
}

void SubFillDayColumn(FlexGrid* grid, int year, int month, int days, bool mergeRows)
{
    for (int d = 1; d <= days; ++d) {
        QString name;
        const uint8_t kind = basMDBKinen::FncGetKoyomi(year * 10000 + month * 100 + d, name);
        const QString label = FncDayLabel(year, month, d);
        for (int r = 3 * d - 2; r <= 3 * d; ++r) {
            grid->setTextMatrix(r, 0, label);
            grid->setCellForeColor(r, 0, FncDayColor(kind));
            grid->setCellFontBold(r, 0, true);
            grid->setCellAlignment(r, 0, Qt::AlignCenter);
            if (mergeRows) grid->setMergeRow(r, true);
        }
    }
}

bool FncPrintOnTarget(const std::function<bool(common::clsPrint&, const PrintCancelled&)>& draw)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    common::clsPrint pr;
    pr.SubSetObj(common::currentPrintTarget());
    pr.SetScale(QStringLiteral("A4"), QStringLiteral("A4"));
    const bool done = draw(pr, [] {
        QCoreApplication::processEvents();
        return common::frmPrCancel::Instance()->ProFlgCancel() == -1;
    });
    if (!done) pr.KillDoc();
    pr.EndDoc();
    QApplication::restoreOverrideCursor();
    return done;
}

NikkaToolStrip* FncCalToolStrip(QWidget* parent, std::array<QToolButton*, 5>& icons)
{
    const ToolPicture pictures[5] = {ToolPicture::Print, ToolPicture::List, ToolPicture::Notice,
                                     ToolPicture::Help, ToolPicture::End};
    QList<NikkaToolStrip::Tool> tools;
    for (int i = 0; i < 5; ++i)
        tools.append(
            {pictures[i], QString::fromUtf8(kTips[i]), QStringLiteral("imgToolIcon_%1").arg(i)});
    auto* strip = new NikkaToolStrip(tools, parent);
    for (int i = 0; i < 5; ++i) icons[size_t(i)] = strip->icons()[i];
    return strip;
}

void SubAttachDayRules(FlexGrid* grid, int firstRow, int rowsPerDay, bool underLast)
{
    if (!grid || rulesOf(grid)) return;
    new DayRules(grid, firstRow, rowsPerDay, underLast);
}

QList<int> FncDayRuleLines(const FlexGrid* grid)
{
    const DayRules* rules = grid ? rulesOf(grid) : nullptr;
    return rules ? rules->lines() : QList<int>();
}

}  // namespace dailylog::personal
