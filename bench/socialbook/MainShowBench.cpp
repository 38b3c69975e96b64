// The social book's start as the panel asks for it: MainShow builds the card window and the list
// window, opens the books and shows both, each window then painted once into an image. The
// first run of a process also pays the one-time costs (fonts, styles); the timed runs show what
// every start pays.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include "bench/socialbook/WindowBenchMain.h"
#include "common/ui/basModalShow.h"
#include "platform/registry/Registry.h"
#include "socialbook/app/basStart.h"
#include "socialbook/app/clsOtukiai.h"
#include "socialbook/cards/OtukiaiIcons.h"
#include "socialbook/data/OtukiaiTemplates.h"
#include "socialbook/program/OtukiaiProgram.h"

namespace {

// A data root with the templates and the card's picture, named in the registry store.
bool prepare(const QString& root)
{
    QString error;
    if (!socialbook::OtukiaiTemplates::buildOtukiaiTemplates(root, &error)) return false;
    QDir().mkpath(root + "orb");
    QDir().mkpath(root + "com");
    const QString pictures = root + "Def/Picture/Card/";
    if (!QDir().mkpath(pictures)) return false;
    if (!socialbook::OtukiaiIcons::cardPage().save(pictures + "CardOtuk.bmp", "BMP")) return false;
    if (!platform::registry::setString(platform::registry::Root::LocalMachine,
                                       platform::registry::kSuiteKey, "DataPath", root))
        return false;
    socialbook::SubRegisterProgramWindows();
    socialbook::basStart::hooks().familyRead = [] {};
    return true;
}

void paint(QWidget* window)
{
    if (!window) return;
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    window->render(&image);
}

void BM_MainShow(benchmark::State& state)
{
    QTemporaryDir root;
    if (!prepare(root.path() + "/")) {
        state.SkipWithError("no data root");
        return;
    }
    for (auto _ : state) {
        socialbook::clsOtukiai cls;
        cls.MainShow(QString());
        QApplication::processEvents();
        paint(cls.mainWindow());
        paint(cls.listWindow());
        state.PauseTiming();
        cls.FncEndCheck(0);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainShow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return runWindowBenchmarks(argc, argv); }
