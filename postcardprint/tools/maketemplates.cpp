// Writes the template layouts the new-file pages start from into <folder>/TEMPLATE/: every
// address-side card template the postcard page can name, and the empty picture-side card.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "postcardprint/dialogs/NewFileTemplates.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"

using namespace postcardprint;

namespace {

bool write(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: maketemplates <output folder>\n");
        return 2;
    }
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + QLatin1Char('/');
    int written = 0;
    for (const NewFileOptions& o : templates::AllTemplateChoices()) {
        CHeadDoc doc;
        templates::BuildTemplate(o, doc);
        if (!write(root + templates::TemplatePath(o), doc.saveToBytes())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(templates::TemplatePath(o)));
            return 1;
        }
        ++written;
    }
    for (int landscape : {0, 1}) {
        CTailDoc doc;
        doc.paperId = 454;
        doc.orientation = landscape;
        const QString path = root + QStringLiteral("TEMPLATE/URA/HAGAKI/") +
                             (landscape ? QStringLiteral("YOKO") : QStringLiteral("TATE")) +
                             QStringLiteral("/MUJI.TER");
        if (!write(path, doc.saveToBytes())) return 1;
        ++written;
    }
    std::printf("%d templates\n", written);
    return 0;
}
