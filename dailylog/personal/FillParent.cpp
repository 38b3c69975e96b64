#include "dailylog/personal/FillParent.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QWidget>

namespace dailylog::personal {

FillParent::FillParent(QWidget* view) : QObject(view), m_view(view)
{
    view->installEventFilter(this);
}

void FillParent::fit()
{
    QWidget* parent = m_view->parentWidget();
    if (!parent || m_view->isWindow()) return;
    // Inside a frame window the area is what its own view is given (below a title bar, if any).
    QRect area = parent->rect();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parent);
        sub && sub->widget() && sub->widget() != m_view)
        area = sub->widget()->geometry();
    if (m_view->geometry() != area) m_view->setGeometry(area);
}

bool FillParent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view) {
        if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange) {
            if (QWidget* parent = m_view->parentWidget()) parent->installEventFilter(this);
            fit();
        }
    } else if (watched == m_view->parentWidget() && event->type() == QEvent::Resize) {
        fit();
    }
    return false;
}

}  // namespace dailylog::personal
