/*
 * Checks that a screen rectangle is repainted before the call returns, by counting paint events,
 * and that the documents path agrees with Qt's own.
 */
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include "common/text/basGetMyDocPath.h"
#include "common/text/basWinReDraw.h"

namespace {

using namespace common;

class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* /*event*/) override { ++paints; }
};

TEST(RedrawRect, RepaintsTheWindowsUnderTheRectangleAtOnce)
{
    PaintCounter window;
    window.setGeometry(100, 100, 200, 150);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Paints still queued from showing the window are run off first, or they could be counted as
    // the redraw's.
    QCoreApplication::processEvents();
    const QRect onScreen(window.mapToGlobal(QPoint(0, 0)), window.size());

    int before = window.paints;
    EXPECT_TRUE(basWinReDraw::SubRedrawRect(onScreen.left() + 10, onScreen.top() + 10,
                                            onScreen.left() + 50, onScreen.top() + 50));
    // No event loop has run since the call, so the paint must have happened inside it.
    EXPECT_GT(window.paints, before);

    before = window.paints;
    EXPECT_TRUE(basWinReDraw::SubRedrawRect(onScreen.right() + 20, onScreen.bottom() + 20,
                                            onScreen.right() + 40, onScreen.bottom() + 40));
    EXPECT_EQ(window.paints, before) << "nothing lies there";
    // Left and right are both 50, so the width is zero and the call gives false.
    EXPECT_FALSE(basWinReDraw::SubRedrawRect(50, 50, 50, 80)) << "an empty rectangle";
}

TEST(MyDocPath, IsTheDesktopsDocumentsFolderWithoutATrailingSlash)
{
    const QString documents = basGetMyDocPath::FncGetMyDocPath();
    EXPECT_EQ(documents, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    EXPECT_FALSE(documents.endsWith(QLatin1Char('/')));
}

}  // namespace
