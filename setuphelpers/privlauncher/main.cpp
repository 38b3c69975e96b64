#include "setuphelpers/privlauncher/FolderPermissions.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool silent = args.join(QLatin1Char(' ')).compare(QLatin1String("/D"), Qt::CaseInsensitive) == 0;
    return setuphelpers::FolderPermissions().Run(silent);
}
