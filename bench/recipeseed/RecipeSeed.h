#pragma once

// The data root a recipe benchmark program works on: the recipe databases of the templates in a
// temporary folder that the suite's registry names as its data path, as an installed suite has.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/registry/Registry.h"
#include "recipebook/data/RyoriTemplates.h"

namespace bench::recipeseed {

// Builds the templates under ROOT and copies their databases, writable, into ROOT/ryori/.
inline bool copyTemplates(const QString& root)
{
    QString error;
    if (!recipebook::RyoriTemplates::buildRecipeTemplates(root, &error)) return false;
    QDir().mkpath(root + "ryori");
    for (const QString& f : recipebook::RyoriTemplates::databaseNames()) {
        if (!QFile::copy(root + recipebook::RyoriTemplates::kFolder + f, root + "ryori/" + f))
            return false;
        QFile(root + "ryori/" + f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
}

// The main of a recipe benchmark program: the windows offscreen, the configuration in a
// temporary home, its data/ folder registered as the data path and filled by MAKE, then READY
// (what the cases share, such as the loaded tables) and every case run. ROOT receives the
// data root for the cases.
inline int runWithDataRoot(int argc, char** argv, QString& root,
                           const std::function<bool(const QString&)>& make,
                           const std::function<void()>& ready = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("LUMORA6_CONFIG_DIR", (home.path() + "/config").toUtf8());
    QApplication app(argc, argv);
    root = home.path() + "/data/";
    platform::registry::setString(platform::registry::Root::LocalMachine,
                                  platform::registry::kSuiteKey, "DataPath", root);
    if (!make(root)) return 1;
    if (ready) ready();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench::recipeseed
