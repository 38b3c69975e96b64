// The test class served on the bus; started by bus activation from the tests.
#include <QApplication>

#include "clsAutoTest.h"
#include "platform/automation/ClassServer.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    clsAutoTest cls;
    return platform::automation::ClassServer::run(&cls, QStringLiteral("automationtest"),
                                                  QStringLiteral("clsAutoTest"));
}
