// The new-file pages: ten template miniatures loaded and drawn, as a grid page of the sheet shows
// them, and the postcard page's preview rebuilt after a change of its choices.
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
#include "postcardprint/dialogs/NewFileTemplates.h"
#include "postcardprint/document/CHeadDoc.h"

using namespace postcardprint;

namespace {

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Ten templates of the new-year card, written as the build writes them.
const std::vector<QString>& tenTemplates()
{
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
            file.open(QIODevice::WriteOnly);
            file.write(doc.saveToBytes());
            out.push_back(path);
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
        cells.back()->resize(96, 128);
    }
    QImage image(96, 128, QImage::Format_ARGB32);
    for (auto _ : state) {
        for (size_t i = 0; i < cells.size(); ++i) {
            cells[i]->LoadFile(paths[i]);
            cells[i]->render(&image);
        }
    }
    state.SetItemsProcessed(state.iterations() * 10);
}
BENCHMARK(BM_TemplateGridOfTen)->Unit(benchmark::kMillisecond);

void BM_PostcardPageChoiceChange(benchmark::State& state)
{
    // The page reads its templates below the program folder.
    CLane2App::instance().programFolder = folder().path() + QStringLiteral("/");
    for (const NewFileOptions& o : templates::AllTemplateChoices()) {
        if (o.kind != 460) continue;
        CHeadDoc doc;
        templates::BuildTemplate(o, doc);
        const QString path = folder().filePath(templates::TemplatePath(o));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(doc.saveToBytes());
    }
    CPage1New page;
    for (auto _ : state) page.UpdatePreview();
}
BENCHMARK(BM_PostcardPageChoiceChange)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
