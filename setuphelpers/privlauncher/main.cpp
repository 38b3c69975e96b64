#include <QApplication>
#include <memory>

#include "platform/ui/ProgramStart.h"
#include "setuphelpers/privlauncher/FolderPermissions.h"

int main(int argc, char** argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    const bool silent =
        args.join(QLatin1Char(' ')).compare(QLatin1String("/D"), Qt::CaseInsensitive) == 0;
    // The silent run of the install step shows nothing and so needs no display.
    std::unique_ptr<QCoreApplication> app;
    if (silent)
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    platform::ui::startProgram(*app, QStringLiteral("Lumora６"));
    return setuphelpers::FolderPermissions().Run(silent);
}
