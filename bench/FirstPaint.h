#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace bench {

// Runs the event loop until the window has been painted once: a window-show benchmark's
// figure ends where the family first sees the window.
inline void waitForFirstPaint(QWidget* window)
{
    class PaintWatch : public QObject
    {
    public:
        bool painted = false;

    protected:
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) painted = true;
            return false;
        }
    };
    PaintWatch watch;
    window->installEventFilter(&watch);
    while (!watch.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
    window->removeEventFilter(&watch);
}

}  // namespace bench
