// The probe's drag as the end-to-end tests use it: the press on the source, the pointer moved
// with the button held where the source waits for that, the drop on the target.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QJsonObject>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <future>

#include "platform/uiprobe/tests/ProbeOfThisProgram.h"

namespace platform::uiprobe {
namespace {

// Target accepts a drag only when its data carries this format, so a drag of anything else ends
// without being recorded.
const QString kFormat = QStringLiteral("application/x-probe-test");

// A picture the user drags away: on the press itself, or once the pointer went the drag
// distance with the button held.
class Source : public QLabel
{
public:
    // The name does three jobs: it is the label's text, the object name that the drag request
    // uses, and the data startDrag() puts into the drag, so a drop tells which source it came
    // from.
    Source(const QString& name, bool onPress, QWidget* parent)
        : QLabel(name, parent), m_onPress(onPress)
    {
        setObjectName(name);
        setFixedSize(40, 40);
    }
    int drags = 0;
    // Counted only in the onPress branch of mouseMoveEvent(), so it stays 0 for a source whose
    // drag starts on a move.
    int movesAfterDrag = 0;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        m_pressAt = event->position().toPoint();
        m_pressed = true;
        if (m_onPress) startDrag();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!m_pressed || !(event->buttons() & Qt::LeftButton)) return;
        if (m_onPress) {
            ++movesAfterDrag;
            return;
        }
        if ((event->position().toPoint() - m_pressAt).manhattanLength() <
            QApplication::startDragDistance())
            return;
        // Cleared before the drag starts, because exec() handles events while it runs: a further
        // move arriving here with the button held would otherwise start a second drag.
        m_pressed = false;
        startDrag();
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_pressed = false; }

private:
    void startDrag()
    {
        ++drags;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setData(kFormat, objectName().toUtf8());
        drag->setMimeData(data);
        // exec() returns once the drag is over, so the mouse handler that called startDrag() is
        // held up until then. The QDrag owns the data since setMimeData().
        drag->exec(Qt::CopyAction);
    }

    bool m_onPress;
    bool m_pressed = false;
    QPoint m_pressAt;
};

class Target : public QWidget
{
public:
    explicit Target(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("target"));
        setAcceptDrops(true);
        setFixedSize(120, 80);
    }
    QStringList dropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // Qt delivers a drop only to a widget that accepted the drag on its way in, so without
        // this dropEvent() would not run.
        if (event->mimeData()->hasFormat(kFormat)) event->acceptProposedAction();
    }
    void dropEvent(QDropEvent* event) override
    {
        dropped << QString::fromUtf8(event->mimeData()->data(kFormat));
        event->acceptProposedAction();
    }
};

using test::call;

TEST(UiProbeDrag, ReachesTheTargetWhetherThePressOrTheMoveStartsTheDrag)
{
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    auto* layout = new QVBoxLayout(&window);
    auto* onMove = new Source(QStringLiteral("onMove"), false, &window);
    auto* onPress = new Source(QStringLiteral("onPress"), true, &window);
    auto* target = new Target(&window);
    layout->addWidget(onMove);
    layout->addWidget(onPress);
    layout->addWidget(target);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const struct
    {
        Source* source;
    } cases[] = {{onMove}, {onPress}};
    for (const auto& c : cases) {
        const QString name = c.source->objectName();
        SCOPED_TRACE(name.toStdString());
        target->dropped.clear();
        // call() sends the request from another thread and processes events on this one while it
        // waits, so the widgets' handlers can run before the reply is returned.
        const QJsonObject reply = call({{"op", "drag"}, {"name", name}, {"to", "target"}});
        EXPECT_TRUE(reply.value("ok").toBool()) << reply.value("error").toString().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !target->dropped.isEmpty(); }, 5000));
        // Leaves time for a surplus drop or drag to arrive; the exact comparisons below would then
        // fail, where the wait above is content with the first drop.
        QTest::qWait(200);
        EXPECT_EQ(target->dropped, QStringList{name});
        EXPECT_EQ(c.source->drags, 1);
        // A drag the press started gets no move after it: it would start a second drag.
        EXPECT_EQ(c.source->movesAfterDrag, 0);
    }
}

TEST(UiProbeDrag, AnUnknownTargetIsRefused)
{
    QWidget window;
    auto* source = new Source(QStringLiteral("lonely"), false, &window);
    window.show();
    const QJsonObject reply =
        call({{"op", "drag"}, {"name", source->objectName()}, {"to", "nowhere"}});
    EXPECT_FALSE(reply.value("ok").toBool());
    EXPECT_EQ(reply.value("error").toString(), QStringLiteral("not shown: nowhere"));
    QTest::qWait(200);
    // The pause above gives a late drag time to show, so a count of 0 means the refused request
    // started none.
    EXPECT_EQ(source->drags, 0);
}

}  // namespace
}  // namespace platform::uiprobe
