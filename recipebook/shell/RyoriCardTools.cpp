/*
 * Builds the tool strip and menus that card windows share, leaving layout and reaction to the
 * caller. The strip's background pieces and the button icons are drawn by toolpictures, so the
 * indices passed here must match the ones drawn there. Menu entries hand their number to the
 * caller's callback, and addPageAndHelpMenus is a fixed use of addMenu.
 */
#include "recipebook/shell/RyoriCardTools.h"

#include <QAction>
#include <QEnterEvent>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QSize>
#include <QToolButton>
#include <QWidget>

#include "recipebook/shell/RyoriToolPictures.h"

namespace recipebook::cardtools {

namespace {
// 15 twips make one pixel at 96 dpi, so this is 64 pixels.
constexpr int kStripHeight = 960 / 15;  // the strip is 960 twips high
}

std::array<QLabel*, 5> addToolBase(QWidget* strip)
{
    // Pixel widths, indexed by the part number that toolBase draws.
    const int widths[5] = {34, 56, 13, 58, 3};
    std::array<QLabel*, 5> pieces{};
    for (int i = 0; i < 5; ++i) {
        auto* piece = new QLabel(strip);
        piece->setObjectName(QStringLiteral("imgToolBase_%1").arg(i));
        piece->setPixmap(
            QPixmap::fromImage(toolpictures::toolBase(i, QSize(widths[i], kStripHeight))));
        piece->setGeometry(0, 0, widths[i], kStripHeight);
        piece->hide();
        pieces[size_t(i)] = piece;
    }
    return pieces;
}

QToolButton* addToolButton(QWidget* strip, const QString& name, int icon, const QString& caption)
{
    auto* b = new QToolButton(strip);
    b->setObjectName(name);
    b->setText(caption);
    b->setIcon(QPixmap::fromImage(toolpictures::toolIcon(icon, QSize(32, 28))));
    b->setIconSize(QSize(32, 28));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    return b;
}

int pageHalfAt(int icon, const QWidget* button, QEvent* event)
{
    // Other icons return before the event is touched, so the cast below runs for the page button
    // only.
    if (icon < 8 || icon > 10) return 8;
    const double x = static_cast<QSinglePointEvent*>(event)->position().x();
    // The midpoint counts as left: on a button 58 wide, x = 29 gives 10 and x = 30 gives 9.
    return x <= button->width() / 2.0 ? 10 : 9;
}

void addMenu(QMenuBar* bar, const char* name, const QString& title,
             std::initializer_list<MenuItem> items, QList<QAction*>& actions,
             const std::function<void(int)>& command)
{
    QMenu* m = bar->addMenu(title);
    m->setObjectName(QString::fromLatin1(name));
    int i = 0;
    for (const MenuItem& item : items) {
        QAction* a = nullptr;
        if (item.command < 0) {
            a = m->addSeparator();
        } else {
            a = m->addAction(QString::fromUtf8(item.text));
            const int n = item.command;
            // The lambda keeps its own copies of the callback and number, because the item list
            // ends with this call. With the bar as context, the connection ends when the bar is
            // destroyed.
            QObject::connect(a, &QAction::triggered, bar, [command, n] { command(n); });
        }
        a->setObjectName(QStringLiteral("%1Item_%2").arg(QString::fromLatin1(name)).arg(i++));
        actions << a;
    }
}

void addPageAndHelpMenus(QMenuBar* bar, QList<QAction*>& pageActions, QList<QAction*>& helpActions,
                         const std::function<void(int)>& command)
{
    addMenu(bar, "mnuPage", QStringLiteral("ページ送り"),
            {{"前データ表示", 10}, {"次データ表示", 9}}, pageActions, command);
    addMenu(bar, "mnuHelp", QStringLiteral("ヘルプ"), {{"ヘルプ", 6}}, helpActions, command);
}

}  // namespace recipebook::cardtools
