// The new-file pages: ten template miniatures loaded and drawn, as a grid page of the sheet shows
// them, the picture side's grid filled from a folder of templates with pictures, and the
// postcard page's preview rebuilt after a change of its choices.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <vector>

#include "postcardprint/app/CLane2App.h"
#include "postcardprint/dialogs/CLayoutPreview.h"
#include "postcardprint/dialogs/CPage1New.h"
#include "postcardprint/dialogs/CTemplateGrid.h"
#include "postcardprint/dialogs/NewFileTemplates.h"
#include "postcardprint/document/CHeadDoc.h"
#include "postcardprint/document/CTailDoc.h"
#include "postcardprint/document/PostObjects.h"
#include "postcardprint/document/PostPictureObjects.h"

using namespace postcardprint;

namespace {

// The one folder all the cases here write their templates into. It is made on first use and
// removed with its contents when the process ends.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Ten templates of the new-year card, written as the build writes them.
const std::vector<QString>& tenTemplates()
{
    // The initializer runs once, on the first call, so the files are written a single time however
    // often the benchmark function is entered.
    static const std::vector<QString> paths = [] {
        std::vector<QString> out;
        for (const NewFileOptions& o : templates::AllTemplateChoices()) {
            if (o.kind != 460 && o.kind != 461) continue;
            CHeadDoc doc;
            templates::BuildTemplate(o, doc);
            const QString path =
                folder().filePath(templates::TemplateName(o.kind, templates::TemplateNumber(o)) +
                                  QStringLiteral(".TEM"));
            QFile file(path);
            // The file is closed when it goes out of scope at the end of each pass, so its content
            // is fully written before any preview loads it.
            file.open(QIODevice::WriteOnly);
            file.write(doc.saveToBytes());
            out.push_back(path);
            // BM_TemplateGridOfTen indexes ten paths without looking at the size, so the choices
            // of these two kinds must supply at least ten.
            if (out.size() == 10) break;
        }
        return out;
    }();
    return paths;
}

void BM_TemplateGridOfTen(benchmark::State& state)
{
    const auto& paths = tenTemplates();
    std::vector<std::unique_ptr<CLayoutPreview>> cells;
    for (int i = 0; i < 10; ++i) {
        cells.push_back(std::make_unique<CLayoutPreview>());
        // The same size as the image below, so that a rendered cell fills it exactly.
        cells.back()->resize(96, 128);
    }
    QImage image(96, 128, QImage::Format_ARGB32);
    for (auto _ : state) {
        for (size_t i = 0; i < cells.size(); ++i) {
            // The file is loaded again in every iteration, so reading and drawing are timed
            // together.
            cells[i]->LoadFile(paths[i]);
            // render() draws a widget that was never shown, so no window is needed. The cells
            // share one image, each drawing over the last.
            cells[i]->render(&image);
        }
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_TemplateGridOfTen)->Unit(benchmark::kMillisecond);

// Ten picture-side templates, each a postcard-sized picture of 200 × 296 pixels.
QString pictureTemplates()
{
    static const QString path = [] {
        const QString dir = folder().filePath(QStringLiteral("URA"));
        QDir().mkpath(dir);
        QImage image(200, 296, QImage::Format_RGB32);
        image.fill(QColor(250, 220, 230));
        // The painter is a temporary that ends with this statement, leaving the image free to be
        // saved below. The inner rectangle leaves a border of 20 pixels on every side: 20 + 160 =
        // 180 of 200 across and 20 + 256 = 276 of 296 down.
        QPainter(&image).fillRect(20, 20, 160, 256, QColor(200, 80, 120));
        const QString bmp = dir + QStringLiteral("/picture.bmp");
        image.save(bmp, "BMP");
        for (int i = 0; i < 10; ++i) {
            CTailDoc doc;
            // The paper is 100 × 148 mm in tenths of a millimetre. The picture has the same
            // proportions, 5 units to a pixel both ways (1000 / 200 and 1480 / 296), so filling
            // the card does not distort it.
            doc.paperWidth = 1000;
            doc.paperHeight = 1480;
            auto* picture =
                dynamic_cast<CPostPictureObject*>(doc.CreateObjectForCode(TypeCode::Bitmap));
            picture->LoadFile(bmp);
            picture->SetPosition(PRect{0, 0, 1000, 1480}, &doc);
            // Writes T0.TER to T9.TER. The grid is loaded with the pattern *.TER, which leaves out
            // the picture.bmp lying in the same folder.
            QFile file(dir + QStringLiteral("/T%1.TER").arg(i));
            file.open(QIODevice::WriteOnly);
            file.write(doc.saveToBytes());
        }
        return dir;
    }();
    return path;
}

void BM_PictureSideGridOfTen(benchmark::State& state)
{
    const QString dir = pictureTemplates();
    CTemplateGrid grid;
    grid.resize(500, 240);
    QImage image(500, 240, QImage::Format_ARGB32);
    for (auto _ : state) {
        // The one grid is loaded anew in each iteration, so finding and loading the ten templates
        // counts as well as drawing them.
        grid.LoadGrid(dir, QStringLiteral("*.TER"), 0);
        grid.render(&image);
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_PictureSideGridOfTen)->Unit(benchmark::kMillisecond);

void BM_PostcardPageChoiceChange(benchmark::State& state)
{
    // The page reads its templates below the program folder.
    CLane2App::instance().programFolder = folder().path() + QStringLiteral("/");
    // Every choice of kind 460 is written, not just ten, so the page finds a file for whichever of
    // them it shows.
    for (const NewFileOptions& o : templates::AllTemplateChoices()) {
        if (o.kind != 460) continue;
        CHeadDoc doc;
        templates::BuildTemplate(o, doc);
        const QString path = folder().filePath(templates::TemplatePath(o));
        // TemplatePath may lead through subfolders, and opening a file for writing does not create
        // them.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(doc.saveToBytes());
    }
    // Made only after the program folder is set and the templates are written, so the page can
    // find them from the start.
    CPage1New page;
    // The preview is rebuilt by a direct call, which keeps the handling of the page's widgets out
    // of the time.
    for (auto _ : state) page.UpdatePreview();
}
BENCHMARK(BM_PostcardPageChoiceChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The cases create widgets, which need a QApplication; a QGuiApplication would not do. The
    // platform is chosen as it is constructed, hence the variable set first.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
