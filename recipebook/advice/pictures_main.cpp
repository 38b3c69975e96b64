// Draws the pictures of the prepared menu collections, of the table-setting advice and of the
// supplied recipe cards into the folder named on the command line (the authors' introduction
// pictures into "rycook" beside it).
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include "recipebook/advice/AdviceTexts.h"
#include "recipebook/cards/CardPictures.h"
#include "recipebook/collections/CollectionPictures.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) return 2;
    QString folder = QString::fromLocal8Bit(argv[1]);
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    if (!QDir().mkpath(folder)) return 1;
    if (!recipebook::collections::pictures::writeCollectionPhotos(folder) ||
        !recipebook::advice::writeAdvicePictures(folder) ||
        !recipebook::cards::pictures::writeCardPictures(
            folder, folder + QStringLiteral("../rycook/"),
            recipebook::collections::pictures::dishPhoto))
        return 1;
    QFile stamp(QString::fromLocal8Bit(argv[2]));
    return stamp.open(QIODevice::WriteOnly) ? 0 : 1;
}
