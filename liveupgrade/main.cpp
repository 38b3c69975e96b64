#include "liveupgrade/CUpdaterApp.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication qtApp(argc, argv);
    liveupgrade::CUpdaterApp app;
    QStringList arguments = QCoreApplication::arguments();
    const QString program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    app.InitInstance(program, arguments);
    return app.ExitInstance();
}
