// Writes the template layouts the new-file pages start from into <folder>/TEMPLATE/: every
// address-side template the postcard, envelope, standard-paper and label pages can name, the
// printed backgrounds of the postcard kinds, and the picture-side templates; the sample
// layouts into <folder>/ｻﾝﾌﾟﾙ/; and the example sentences "Bunrei.bun" beside them.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

#include "Designs.h"
#include "platform/text/Cp932.h"
#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/BunreiFile.h"
#include "postcardprint/dialogs/NewFileTemplates.h"
#include "postcardprint/dialogs/PaperTemplates.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostObjects.h"
#include "postcardprint/document/PostPictureObjects.h"

using namespace postcardprint;

namespace {

// Creates missing folders on the way and replaces a file already there. True only when every byte
// was taken and the flush succeeded, since a buffered write can still fail when it reaches the
// disk.
bool write(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The greetings offered by the example-sentence dialog, by category.
QByteArray greetings()
{
    // Titles and sentences are UTF-8 here and become code page 932 bytes in the loop below; a \r\n
    // breaks a greeting into two lines.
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

using designs::Motif;

// One picture-side layout: a picture of the motif over the whole paper and, when given, a
// greeting written down the right of an upright card or across the top of a lying one.
struct PictureSide
{
    const char* file;
    Motif motif;
    QColor colour;
    // UTF-8; null or empty leaves the layout without a text frame.
    const char* greeting;
};

// Builds a picture-side document in memory, the background picture first and the greeting after
// it, then saves it to the path. A picture that cannot be made or loaded returns false before the
// layout file is touched.
bool writePictureSide(const QString& path, const PictureSide& design, int paperIndex,
                      int orientation, const QString& scratch)
{
    CLane2App& app = CLane2App::instance();
    CTailDoc doc;
    const QSize stored = app.GetPaperSize(paperIndex);
    doc.paperIndex = paperIndex;
    doc.paperId = paperIndex;
    doc.paperWidth = stored.width();
    doc.paperHeight = stored.height();
    doc.orientation = orientation;
    doc.paperName = app.GetPaperName(paperIndex);
    // Asked only after size and orientation are set, because everything below is laid out on this
    // size.
    const QSize paper = doc.GetPaperSize();
    if (design.motif != Motif::Plain) {
        // Two pixels a millimetre, and no more than 300 along the longer side, are enough for
        // a background under the text.
        const int step = std::max(5, std::max(paper.width(), paper.height()) / 300);
        const QImage image = designs::Draw(design.motif, design.colour, paper / step);
        // One scratch file serves all layouts in turn; each call overwrites it, and the document
        // is turned into bytes before the call returns.
        const QString file = scratch + QStringLiteral("/picture.bmp");
        if (!image.save(file, "BMP")) return false;
        auto* picture =
            dynamic_cast<CPostPictureObject*>(doc.CreateObjectForCode(TypeCode::Bitmap));
        if (!picture || !picture->LoadFile(file)) return false;
        picture->SetPosition(PRect{0, 0, paper.width(), paper.height()}, &doc);
        // The scratch folder is gone once the tool ends, so the layout must not carry the path of
        // the file in it.
        picture->SetFileName(QString());
    }
    if (design.greeting && *design.greeting) {
        CPostTextObject* text = doc.CreatePostTextObject();
        LOGFONT font = text->GetLogFont();
        // A twelfth of the shorter side: 83 on a paper 1000 wide.
        font.lfHeight = std::min(paper.width(), paper.height()) / 12;
        text->SetLogFont(font, false);
        // On 1000 by 1480 the upright frame runs from 600, 148 to 900, 1332; on 1480 by 1000 the
        // lying one runs from 148, 100 to 1332, 400. A square paper counts as lying.
        const bool vertical = paper.width() < paper.height();
        text->SetVertical(vertical, false);
        const PRect frame = vertical ? PRect{paper.width() * 6 / 10, paper.height() / 10,
                                             paper.width() * 9 / 10, paper.height() * 9 / 10}
                                     : PRect{paper.width() / 10, paper.height() / 10,
                                             paper.width() * 9 / 10, paper.height() * 4 / 10};
        text->SetPosition(frame, &doc);
        text->SetText(platform::text::toCp932(QString::fromUtf8(design.greeting)));
    }
    return write(path, doc.saveToBytes());
}

// The printed background of each postcard kind, upright and lying, as the layouts name them:
// "NENGA/NENGA.BMP" for the upright card, "NENGA/NENGAY.BMP" for the card on its side.
int writeKindBackgrounds(const QString& root)
{
    int written = 0;
    for (int kind = 454; kind <= 469; ++kind) {
        const QString folder = templates::KindFolder(kind);
        // The folder name ends in a slash, which is cut off to make the file name: NENGA/ gives
        // NENGA, or NENGAY for the lying card.
        const QString name = folder.left(folder.size() - 1) +
                             (templates::IsUpright(kind) ? QString() : QStringLiteral("Y"));
        const QSize stored = CLane2App::instance().GetPaperSize(templates::PaperEntryOfKind(kind));
        // Odd kinds lie on their side, the same pairing DrawKindBackground uses, so the stored
        // size is turned.
        const QSize paper = (kind & 1) ? stored.transposed() : stored;
        const QImage image = designs::DrawKindBackground(kind, paper / 5);
        // Unlike write(), QImage::save creates no folders, so the kind's folder must already
        // exist. A failure gives -1, and images saved before it stay on disk.
        if (!image.save(root + QStringLiteral("TEMPLATE/") + folder + name + ".BMP", "BMP"))
            return -1;
        ++written;
    }
    return written;
}

}  // namespace

// Writes each group in turn and stops at the first failure, leaving what is already written. The
// exit code is 2 without an argument, 1 when something cannot be made or written, and 0 at the
// end.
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
        // A fresh document for each layout, so that nothing carries over from the one before.
        CHeadDoc doc;
        templates::BuildTemplate(o, doc);
        if (!write(root + templates::TemplatePath(o), doc.saveToBytes())) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(templates::TemplatePath(o)));
            return 1;
        }
        ++written;
    }
    // Ties a list of named options to the two functions that go with it, so that one loop serves
    // all three families. The path and build functions must belong to the same family as the list.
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
    // Comes after the layouts because it creates no folders itself, while the write() calls above
    // do.
    const int backgrounds = writeKindBackgrounds(root);
    // Checked before the sum, or a failure would lower the count by one.
    if (backgrounds < 0) return 1;
    written += backgrounds;

    // Holds the intermediate picture; deleted with its contents when main returns, on the early
    // returns as well.
    QTemporaryDir scratch;
    if (!scratch.isValid()) return 1;
    // The picture-side templates: the plain "MUJI.TER" first in every folder, then designs.
    const PictureSide muji{"MUJI.TER", Motif::Plain, Qt::white, ""};
    const std::vector<PictureSide> cards = {
        muji,
        {"NENGA01.TER", Motif::Dots, QColor(220, 80, 60), "謹賀新年"},
        {"NENGA02.TER", Motif::Border, QColor(200, 40, 40), "賀正"},
        {"KANCHU01.TER", Motif::Snow, QColor(120, 170, 230), "寒中お見舞い申し上げます"},
        {"SHOCHU01.TER", Motif::Waves, QColor(70, 140, 220), "暑中お見舞い申し上げます"},
        {"XMAS01.TER", Motif::Trees, QColor(40, 140, 70), "メリークリスマス"},
        {"THANKS01.TER", Motif::Hearts, QColor(235, 120, 150), "ありがとう"},
    };
    const std::vector<PictureSide> envelopes = {
        muji,
        {"FUTO01.TER", Motif::Border, QColor(60, 90, 160), ""},
        {"FUTO02.TER", Motif::Leaves, QColor(120, 180, 90), ""},
    };
    const std::vector<PictureSide> standard = {
        muji,
        {"TEIKEI01.TER", Motif::Border, QColor(60, 90, 160), ""},
        {"TEIKEI02.TER", Motif::Stripes, QColor(230, 160, 80), "お知らせ"},
    };
    struct PictureFolder
    {
        const char* folder;
        int paperIndex;
        // Points to one of the lists above, which must therefore live as long as the folders
        // table.
        const std::vector<PictureSide>* designs;
    };
    // 7, 3 and 3 designs in two orientations each make 26 files.
    const PictureFolder folders[] = {
        {"HAGAKI", 0, &cards}, {"封筒", 3, &envelopes}, {"定型", 18, &standard}};
    for (const PictureFolder& f : folders)
        for (int landscape : {0, 1})
            for (const PictureSide& d : *f.designs) {
                const QString path =
                    root + QStringLiteral("TEMPLATE/URA/") + QString::fromUtf8(f.folder) +
                    (landscape ? QStringLiteral("/YOKO/") : QStringLiteral("/TATE/")) +
                    QString::fromLatin1(d.file);
                if (!writePictureSide(path, d, f.paperIndex, landscape, scratch.path())) return 1;
                ++written;
            }

    // The samples by kind; the calendar on Ａ４.
    struct Sample
    {
        const char* folder;
        int paperIndex;
        PictureSide design;
    };
    // The first two entries share design and file name and differ only in folder, which decides
    // the orientation below.
    const Sample samples[] = {
        {"HAGAKI/TATE", 0, {"SAMPLE01.QLR", Motif::Petals, QColor(245, 170, 190), "こんにちは"}},
        {"HAGAKI/YOKO", 0, {"SAMPLE01.QLR", Motif::Petals, QColor(245, 170, 190), "こんにちは"}},
        {"年賀状",
         0,
         {"NENGA01.QLR", Motif::Dots, QColor(220, 80, 60), "謹んで新春のお慶びを申し上げます"}},
        {"年賀状",
         0,
         {"NENGA02.QLR", Motif::Confetti, QColor(220, 80, 60), "あけましておめでとうございます"}},
        {"寒中見舞",
         0,
         {"KANCHU01.QLR", Motif::Snow, QColor(120, 170, 230), "寒中お見舞い申し上げます"}},
        {"暑中見舞",
         0,
         {"SHOCHU01.QLR", Motif::Waves, QColor(70, 140, 220), "暑中お見舞い申し上げます"}},
        {"喪中",
         0,
         {"MOCHU01.QLR", Motif::Border, QColor(120, 120, 120),
          "喪中につき年末年始のご挨拶を失礼させていただきます"}},
        {"ｸﾘｽﾏｽ", 0, {"XMAS01.QLR", Motif::Trees, QColor(40, 140, 70), "メリークリスマス"}},
        {"移転",
         0,
         {"MOVE01.QLR", Motif::Stripes, QColor(230, 160, 80), "このたび下記へ転居いたしました"}},
        {"ｳｴﾃﾞｨﾝｸﾞ",
         0,
         {"WEDDING01.QLR", Motif::Hearts, QColor(235, 120, 150), "私たちは結婚いたしました"}},
        {"出産", 0, {"BIRTH01.QLR", Motif::Stars, QColor(240, 200, 60), "家族が増えました"}},
        {"ﾊﾞｰｽﾃﾞｰ",
         0,
         {"BIRTHDAY01.QLR", Motif::Confetti, QColor(200, 120, 220), "お誕生日おめでとう"}},
        {"お礼",
         0,
         {"THANKS01.QLR", Motif::Leaves, QColor(120, 180, 90), "ありがとうございました"}},
        {"お祝い",
         0,
         {"CONGRATS01.QLR", Motif::Confetti, QColor(240, 160, 60), "おめでとうございます"}},
        {"ｶﾚﾝﾀﾞｰ", 18, {"CALENDAR01.QLR", Motif::Grid, QColor(90, 110, 160), "カレンダー"}},
        {"見舞", 0, {"MIMAI01.QLR", Motif::Leaves, QColor(150, 200, 170), "お見舞い申し上げます"}},
        {"挨拶", 0, {"AISATSU01.QLR", Motif::Border, QColor(180, 150, 100), "ご挨拶申し上げます"}},
        {"OTHERS", 0, {"OTHERS01.QLR", Motif::Dots, QColor(150, 150, 150), "お元気ですか"}},
    };
    for (const Sample& sample : samples) {
        const QString folder = QString::fromUtf8(sample.folder);
        const QString path = root + QStringLiteral("ｻﾝﾌﾟﾙ/") + folder + QLatin1Char('/') +
                             QString::fromLatin1(sample.design.file);
        // Only this folder name gives a lying card, and the comparison is literal: renaming it in
        // the table alone would turn the sample upright.
        if (!writePictureSide(path, sample.design, sample.paperIndex,
                              folder == QLatin1String("HAGAKI/YOKO") ? 1 : 0, scratch.path()))
            return 1;
        ++written;
    }
    if (!write(root + QStringLiteral("Bunrei.bun"), greetings())) return 1;
    // The total covers the address-side layouts, the 16 kind backgrounds, the picture sides and
    // the samples, but not the sentence file.
    std::printf("%d templates\n", written);
    return 0;
}
