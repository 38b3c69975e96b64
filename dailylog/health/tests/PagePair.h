#pragma once

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

namespace dailylog::health {

// The health check page turned as a person turns it on the tool strip: the pointer over the
// page pair's left half (previous) or right half (next), then a click on the lit half that
// shows there. False when the half did not light.
inline bool turnCheckPage(QWidget* view, bool next)
{
    auto* pair = view->findChild<QAbstractButton*>(QStringLiteral("imgToolIcon_10"));
    auto* lit = view->findChild<QAbstractButton*>(next ? QStringLiteral("imgToolIcon_12")
                                                       : QStringLiteral("imgToolIcon_11"));
    if (!pair || !lit) return false;
    const QPoint at(next ? pair->width() * 3 / 4 : pair->width() / 4, pair->height() / 2);
    // From the bare strip, so the pair starts from its neutral picture.
    QTest::mouseMove(pair->parentWidget(), QPoint(2, 2));
    QTest::mouseMove(pair, at);
    if (!lit->isVisibleTo(view)) return false;
    QTest::mouseClick(lit, Qt::LeftButton, {}, at);
    return true;
}

}  // namespace dailylog::health
