// Writes the take-over's older-format templates into the build's data folder.
#include <QCoreApplication>
#include <cstdio>

#include "recipebook/takeover/CnvTemplates.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    QString error;
    if (!recipebook::takeover::buildTakeoverTemplates(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    return 0;
}
