// Draws the fortune draw's frames and fortune pictures and writes "Omikuji.ini" into the folder
// named on the command line.
#include <QGuiApplication>

#include "dailylog/fortune/OmikujiAssets.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    QString folder = QString::fromLocal8Bit(argv[1]);
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return dailylog::fortune::FncWriteOmikujiAssets(folder) ? 0 : 1;
}
