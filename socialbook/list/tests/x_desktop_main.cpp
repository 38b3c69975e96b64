// The test program of the windows' order on a desktop of its own: an X server (Xvfb) on a free
// display with a window manager (openbox), as a family's session has one. The windows are made
// on it through Qt's X11 platform, so what the window manager makes of them (which window is kept
// in front, which one is active) is read back from the window system. Both are stopped when the
// tests end; the server listens on its abstract socket only and leaves no socket file behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>

#include "platform/testing/TestSupport.h"
#include "socialbook/list/tests/XDesktop.h"

namespace {

// A server or manager whose test program dies goes with it.
void endWithTheTest(QProcess& p)
{
    p.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

void stop(QProcess& p)
{
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(5000)) p.kill();
    p.waitForFinished(2000);
}

}  // namespace

int main(int argc, char** argv)
{
    QProcess server;
    server.setProgram(QStringLiteral("Xvfb"));
    server.setArguments(
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
         QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
         QStringLiteral("tcp"), QStringLiteral("-nolisten"), QStringLiteral("unix")});
    server.setStandardErrorFile(QProcess::nullDevice());
    endWithTheTest(server);
    server.start();
    QString number;
    if (server.waitForStarted(10000)) {
        QElapsedTimer waited;
        waited.start();
        while (!server.canReadLine() && waited.elapsed() < 20000) server.waitForReadyRead(200);
        number = QString::fromLatin1(server.readLine()).trimmed();
    }
    if (number.isEmpty()) {
        fprintf(stderr, "the X server (Xvfb) did not start\n");
        stop(server);
        return 1;
    }
    qputenv("DISPLAY", (u':' + number).toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QProcess manager;
    manager.setStandardOutputFile(QProcess::nullDevice());
    manager.setStandardErrorFile(QProcess::nullDevice());
    endWithTheTest(manager);
    // The manager is up once it names itself on the root window. On a busy machine it can be
    // slow to come up, or end before it has taken the screen: then it is started again.
    const auto ended = [&] {
        return manager.state() == QProcess::NotRunning || manager.waitForFinished(0);
    };
    bool managed = false;
    for (int attempt = 0; attempt < 3 && !managed; ++attempt) {
        if (ended()) {
            manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            if (!manager.waitForStarted(10000)) continue;
        }
        for (int i = 0; i < 200 && !managed && !ended(); ++i) {
            managed = socialbook::test::xTool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"})
                          .contains(QStringLiteral("window id"));
            if (!managed) QThread::msleep(200);
        }
        if (ended()) managed = false;
    }
    if (!managed) {
        fprintf(stderr, "the window manager (openbox) did not start\n");
        stop(manager);
        stop(server);
        return 1;
    }

    int result = 1;
    {
        // Never the real user's settings or data: the program's own, as every test program.
        const QString home = platform::testing::makeTempFolder(QStringLiteral("home"));
        qputenv("LUMORA6_CONFIG_DIR", (home + QStringLiteral("config")).toUtf8());
        qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("xdg-config")).toUtf8());
        qputenv("XDG_DATA_HOME", (home + QStringLiteral("xdg-data")).toUtf8());
        const QString install = home + QStringLiteral("install/");
        QDir().mkpath(install);
        qputenv("LUMORA6_INSTALL_DIR", install.toUtf8());
        QApplication app(argc, argv);
        ::testing::InitGoogleMock(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    stop(manager);
    stop(server);
    return result;
}
