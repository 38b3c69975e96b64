#pragma once

#include <QObject>

class QWidget;

namespace dailylog::personal {

// Keeps a view that opens inside another window (the personal calendars open inside the
// family calendar's place in the main window) filling that window's area as it is resized; a
// view that is a window of its own is left alone.
class FillParent : public QObject
{
public:
    explicit FillParent(QWidget* view);
    // Fits the view to its parent now.
    void fit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_view;
};

}  // namespace dailylog::personal
