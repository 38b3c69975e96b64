// probehook_program [--quit]: a program of one window ("wndHooked") that starts the window probe
// as the suite's programs do. It says on stdout whether the probe listens; with --quit it ends
// once its event loop has run, else when its window is closed.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>

#include "platform/probehook/ProbeHook.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("wndHooked"));
    window.setWindowTitle(QStringLiteral("hooked"));
    window.resize(200, 100);
    window.show();
    const bool listens = platform::probehook::startIfAsked(QStringLiteral("hooked"));
    std::printf("%s\n", listens ? "probe listens" : "no probe");
    std::fflush(stdout);
    if (app.arguments().contains(QStringLiteral("--quit")))
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
