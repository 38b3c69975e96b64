#include <QGuiApplication>
#include <cstdio>

#include "lifeplanner/data/LifeTemplates.h"

// Builds the life planner's template folder under the given root at build time: the database
// and the sticker pictures.
int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    QString error;
    if (!lifeplanner::LifeTemplates::FncBuildLifedef(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    return 0;
}
