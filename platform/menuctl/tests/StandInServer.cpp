// Serves a stand-in application class; the private bus starts it with the application's
// name as its argument.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "StandInClasses.h"
#include "platform/automation/ClassServer.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Without an argument value(1) gives an empty text, which falls through to the usage message
    // and exit code 2.
    const QString which = app.arguments().value(1);
    // Declared after app, so the class and the window it may hold are destroyed while QApplication
    // still exists, as a QWidget requires.
    std::unique_ptr<QObject> cls;
    QString className;
    if (which == QLatin1String("homeledger")) {
        cls = std::make_unique<clsKakeibo>();
        className = QStringLiteral("clsKakeibo");
    } else if (which == QLatin1String("socialbook")) {
        cls = std::make_unique<clsOtukiai>();
        className = QStringLiteral("clsOtukiai");
    } else {
        std::fprintf(stderr, "usage: menuctl_standin homeledger|socialbook\n");
        return 2;
    }
    return platform::automation::ClassServer::run(cls.get(), QStringLiteral("menuctltest_") + which,
                                                  className);
}
