// The picture dialog's thumbnails: a folder of 100 pictures listed and filled, then every
// thumbnail drawn by the workers, and one picture read and drawn into its cell.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>

#include "postcardprint/dialogs/CThumbnailList.h"
#include "postcardprint/dialogs/ThumbnailPictures.h"

using namespace postcardprint;

namespace {

// 100 photographs of 640 × 480 as JPEG files, as a folder of illustrations holds them.
const QString& hundredPictures()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        for (int i = 0; i < 100; ++i) {
            QImage image(640, 480, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qRgb((x + i * 7) & 255, (y * 3) & 255, (x ^ y) & 255));
            image.save(dir.filePath(QStringLiteral("illust%1.jpg").arg(i, 3, 10, QLatin1Char('0'))),
                       "JPG", 85);
        }
        return dir.path();
    }();
    return folder;
}

void fill(CThumbnailList& list, const QString& folder)
{
    list.Clear();
    list.SetFolder(folder);
    const QStringList names = thumbnails::ListPictures(folder, 1);
    list.verticalScrollBar()->setRange(0, int(names.size()) / thumbnails::kPerRow);
    for (const QString& name : names) list.AddPicture(name);
}

// What the window's thread does when the preview is switched on: list the folder and make the
// hundred cells; the first row's pictures are only asked for.
void BM_FillHundredThumbnails(benchmark::State& state)
{
    const QString& folder = hundredPictures();
    CThumbnailList list;
    for (auto _ : state) {
        fill(list, folder);
        state.PauseTiming();
        list.WaitForThumbnails();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_FillHundredThumbnails)->Unit(benchmark::kMillisecond);

// Every one of the hundred thumbnails read and drawn, as when the user scrolls through all.
void BM_DrawHundredThumbnails(benchmark::State& state)
{
    const QString& folder = hundredPictures();
    CThumbnailList list;
    for (auto _ : state) {
        fill(list, folder);
        for (int i = 0; i < list.count(); ++i) list.RequestRender(list.item(i));
        list.WaitForThumbnails();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DrawHundredThumbnails)->Unit(benchmark::kMillisecond)->UseRealTime();

// One picture read and drawn into its cell on one thread.
void BM_RenderOneThumbnail(benchmark::State& state)
{
    const QString path = hundredPictures() + QStringLiteral("/illust000.jpg");
    for (auto _ : state) benchmark::DoNotOptimize(thumbnails::RenderThumbnail(path, Qt::white));
}
BENCHMARK(BM_RenderOneThumbnail)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
