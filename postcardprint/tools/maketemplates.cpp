// Writes the template layouts the new-file pages start from into <folder>/TEMPLATE/: every
// address-side card template the postcard page can name, and the empty picture-side card; and
// the example sentences "Bunrei.bun" beside them.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "platform/text/Cp932.h"
#include "postcardprint/dialogs/BunreiFile.h"
#include "postcardprint/dialogs/NewFileTemplates.h"
#include "postcardprint/dialogs/PaperTemplates.h"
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

// The greetings offered by the example-sentence dialog, by category.
QByteArray greetings()
{
    const std::vector<std::pair<const char*, std::vector<const char*>>> table = {
        {"年賀状",
         {"謹んで新春のお慶びを申し上げます",
          "旧年中は大変お世話になりました\r\n本年もどうぞよろしくお願い申し上げます",
          "皆様のご健康とご多幸をお祈り申し上げます", "新年あけましておめでとうございます"}},
        {"寒中見舞", {"寒中お見舞い申し上げます", "寒さ厳しき折 どうぞご自愛ください"}},
        {"暑中/残暑見舞",
         {"暑中お見舞い申し上げます", "残暑お見舞い申し上げます",
          "暑さ厳しき折 くれぐれもご自愛ください"}},
        {"喪中",
         {"喪中につき年末年始のご挨拶を失礼させていただきます",
          "本年中に賜りましたご厚情に深く感謝いたします"}},
        {"クリスマス", {"メリークリスマス", "楽しいクリスマスをお過ごしください"}},
        {"引越/移転",
         {"このたび下記へ転居いたしました", "お近くへお越しの際はぜひお立ち寄りください"}},
        {"結婚", {"このたび私たちは結婚いたしました", "今後とも末永くよろしくお願いいたします"}},
        {"出産", {"このたび第一子が誕生いたしました", "母子ともに元気に過ごしております"}},
        {"お礼", {"先日はありがとうございました", "心よりお礼申し上げます"}},
    };
    QList<bunrei::Category> categories;
    for (const auto& [title, sentences] : table) {
        bunrei::Category c;
        c.title = platform::text::toCp932(QString::fromUtf8(title));
        for (const char* s : sentences)
            c.sentences << platform::text::toCp932(QString::fromUtf8(s));
        categories << c;
    }
    return bunrei::Write(categories);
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
    struct PaperFamily
    {
        std::vector<std::pair<QString, PaperLayoutOptions>> templates;
        QString (*path)(const QString&);
        void (*build)(const PaperLayoutOptions&, CHeadDoc&);
    };
    const PaperFamily families[] = {
        {templates::AllEnvelopeTemplates(), templates::EnvelopeTemplatePath,
         templates::BuildEnvelopeTemplate},
        {templates::AllStandardTemplates(), templates::StandardTemplatePath,
         templates::BuildStandardTemplate},
        {templates::AllSealTemplates(), templates::SealTemplatePath, templates::BuildSealTemplate},
    };
    for (const PaperFamily& family : families)
        for (const auto& [name, options] : family.templates) {
            CHeadDoc doc;
            family.build(options, doc);
            if (!write(root + family.path(name), doc.saveToBytes())) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(family.path(name)));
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
    if (!write(root + QStringLiteral("Bunrei.bun"), greetings())) return 1;
    std::printf("%d templates\n", written);
    return 0;
}
