// Where the programs' windows stand once the window manager has framed them, asked of the window
// system itself: the whole window, frame included, lies inside the screen however the program
// placed it, and a window that remembers its place opens at the same place at every start.
#include "tests/e2e/DesktopSuite.h"

namespace {

using namespace e2e;

// The whole window of the client window `id` on the screen, the manager's frame included; empty
// while the manager has not framed it (no frame extents on it yet).
QRect wholeFrame(const XSession& x, quint64 id)
{
    const QString info = x.tool("xwininfo", {"-id", XSession::hex(id)});
    if (!info.contains(QStringLiteral("IsViewable"))) return {};
    const auto number = [&info](const char* field) {
        return QRegularExpression(QString::fromLatin1(field) + QStringLiteral(":\\s+(-?\\d+)"))
            .match(info)
            .captured(1)
            .toInt();
    };
    const QRect client(number("Absolute upper-left X"), number("Absolute upper-left Y"),
                       number("Width"), number("Height"));
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const QString extents = x.tool("xprop", {"-id", XSession::hex(id), "_NET_FRAME_EXTENTS"});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)")).match(extents);
    if (!m.hasMatch()) return {};
    return client.adjusted(-m.captured(1).toInt(), -m.captured(3).toInt(), m.captured(2).toInt(),
                           m.captured(4).toInt());
}

// The window system's id of the window the program shows under `name`, 0 while none.
quint64 windowId(const Probe& probe, const QString& name)
{
    for (const QJsonValue& v : probe.windows()) {
        const QJsonObject w = v.toObject();
        if (w.value("name").toString() == name) return quint64(w.value("id").toInteger());
    }
    return 0;
}

QString describe(const QRect& r)
{
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a window stands once it has come to rest, as the window system shows it (framed) and as
// the program itself sees its frame (what its own placing and the look-and-fit check go by):
// both the same twice in a row, so a program that moves its window once the frame is known has
// done so. False when it does not come to rest in time.
struct Rest
{
    QRect shown, program;
};
bool settle(const XSession& x, const Probe& probe, const QString& name, Rest* rest,
            int seconds = 30)
{
    Rest last;
    int same = 0;
    waitFor(
        [&] {
            const quint64 id = windowId(probe, name);
            Rest now;
            now.shown = id ? wholeFrame(x, id) : QRect();
            const QJsonObject seen = probe.find(name);
            now.program = QRect(QPoint(seen.value("left").toInt(), seen.value("top").toInt()),
                                now.shown.size());
            const bool framed = !now.shown.isEmpty();
            same =
                framed && now.shown == last.shown && now.program.topLeft() == last.program.topLeft()
                    ? same + 1
                    : 0;
            last = now;
            return same >= 2;
        },
        seconds);
    *rest = last;
    return same >= 2;
}

class SmallScreen : public DesktopSuite
{
protected:
    QSize screenSize() const override { return QSize(800, 600); }
};

class UsualScreen : public DesktopSuite
{
protected:
    QSize screenSize() const override { return QSize(1024, 768); }
};

// The picture side's dialogs on the smallest screen, the side dragged mostly below the screen's
// bottom edge first: each dialog, centred on the side by its own place, is shown with its whole
// frame on the screen once the window manager has framed it, however late the frame comes.
TEST_F(SmallScreen, ThePictureSidesDialogsOpenWithTheirWholeFrameOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe card(m_root + "probe/postcardprint.sock");
    QProcess program;
    startAlone(program, QStringLiteral("postcardprint"), {QStringLiteral("/ORBWIDE6"), QString()});
    ASSERT_TRUE(waitFor([&] { return card.shown("CMainFrame"); }, 90))
        << card.describe().toStdString() << "\n"
        << messages().join('\n').toStdString();
    ASSERT_TRUE(waitFor([&] { return card.find("cmdPictureSide").value("enabled").toBool(); }, 60));
    ASSERT_TRUE(card.click("cmdPictureSide"));
    ASSERT_TRUE(waitFor([&] { return card.shown("CTailFrame"); }, 30))
        << card.describe().toStdString();
    const QRect screen = m_x->screen();
    Rest side;
    ASSERT_TRUE(settle(*m_x, card, "CTailFrame", &side)) << "the picture side was not framed";
    // The side as the family may have dragged it: most of it below the screen's bottom edge,
    // so that a dialog centred on it would open past that edge.
    const int top = screen.bottom() + 1 - 160;
    ASSERT_TRUE(card.ok({{"op", "move"}, {"name", "CTailFrame"}, {"left", 0}, {"top", top}}));
    ASSERT_TRUE(waitFor(
        [&] { return settle(*m_x, card, "CTailFrame", &side, 5) && side.shown.top() == top; }, 30))
        << describe(side.shown).toStdString();
    const struct
    {
        int command;
        const char* what;
    } dialogs[] = {{57606, "プリンタの設定"}, {32796, "用紙の設定"}, {32838, "印刷位置の微調整"}};
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.what);
        QStringList before;
        for (const QJsonValue& v : card.windows()) before << v.toObject().value("name").toString();
        ASSERT_TRUE(card.ok({{"op", "trigger"}, {"name", QStringLiteral("mnu%1").arg(d.command)}}));
        QString dialog;
        ASSERT_TRUE(waitFor(
            [&] {
                for (const QJsonValue& v : card.windows()) {
                    const QString name = v.toObject().value("name").toString();
                    if (!name.isEmpty() && !before.contains(name)) dialog = name;
                }
                return !dialog.isEmpty();
            },
            20))
            << card.describe().toStdString();
        Rest rest;
        ASSERT_TRUE(settle(*m_x, card, dialog, &rest))
            << dialog.toStdString() << " did not come to rest: shown at "
            << describe(rest.shown).toStdString();
        EXPECT_TRUE(screen.contains(rest.shown))
            << dialog.toStdString() << " is shown at " << describe(rest.shown).toStdString()
            << ", outside the screen " << describe(screen).toStdString();
        ASSERT_TRUE(card.ok({{"op", "close"}, {"name", dialog}}));
        ASSERT_TRUE(waitFor([&] { return !card.shown(dialog); }, 20));
    }
    const qint64 pid = card.pid();
    ASSERT_TRUE(card.click("cmdExit"));
    EXPECT_TRUE(waitFor(
        [&] {
            if (!card.messageBox().isEmpty()) card.answer("No");
            return processEnded(pid);
        },
        60))
        << card.describe().toStdString();
    program.waitForFinished(30000);
}

// The address book started and closed ten times under a window manager: it opens at the same
// place each time, with its whole frame on the screen, also when the place it remembered from
// an earlier run lay partly below and right of this screen.
TEST_F(UsualScreen, TheAddressBookOpensAtTheSamePlaceAtEveryStart)
{
    ASSERT_NO_FATAL_FAILURE(install());
    const Probe book(m_root + "probe/addressbook.sock");
    const QString config = m_env.value("XDG_CONFIG_HOME", m_env.value("HOME") + "/.config");
    ASSERT_TRUE(QDir().mkpath(config + "/lumora6"));
    {
        QFile profile(config + "/lumora6/lane65.ini");
        ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
        profile.write("[WINSZ]\r\nWS5_0=253,640,1053,1147,0\r\n");
    }
    const QRect screen = m_x->screen();
    QList<QRect> places;
    for (int start = 1; start <= 10; ++start) {
        SCOPED_TRACE(start);
        QProcess program;
        startAlone(program, QStringLiteral("addressbook"), {QStringLiteral("/LANE6")});
        ASSERT_TRUE(waitFor([&] { return book.shown("QLN6ADDRS"); }, 60))
            << book.describe().toStdString() << "\n"
            << messages().join('\n').toStdString();
        Rest rest;
        ASSERT_TRUE(settle(*m_x, book, "QLN6ADDRS", &rest)) << "the address book was not framed";
        const QRect frame = rest.shown;
        places << frame;
        if (start == 1 || start == 10)
            m_x->picture(QStringLiteral("window-frame-addressbook-start-%1").arg(start));
        EXPECT_TRUE(screen.contains(frame)) << describe(frame).toStdString();
        EXPECT_EQ(rest.program.topLeft(), frame.topLeft())
            << "the program takes its frame elsewhere";
        const qint64 pid = book.pid();
        ASSERT_TRUE(closeUntilEnded(book, "QLN6ADDRS", pid, 60)) << book.describe().toStdString();
        program.waitForFinished(30000);
    }
    for (const QRect& r : places)
        EXPECT_EQ(r, places.first()) << "opened at " << describe(r).toStdString() << " after "
                                     << describe(places.first()).toStdString();
}

}  // namespace
