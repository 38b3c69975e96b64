// Draws the social book's card sheet picture into the folder named on the command line.
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "socialbook/cards/OtukiaiIcons.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) return 2;
    QString folder = QString::fromLocal8Bit(argv[1]);
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    if (!QDir().mkpath(folder)) return 1;
    if (!socialbook::OtukiaiIcons::cardPage().save(folder + QStringLiteral("CardOtuk.bmp"), "BMP"))
        return 1;
    QFile stamp(QString::fromLocal8Bit(argv[2]));
    return stamp.open(QIODevice::WriteOnly) ? 0 : 1;
}
