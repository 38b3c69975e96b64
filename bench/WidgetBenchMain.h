#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <functional>

// What a program's cases keep for all their runs (windows, books) and must give up while the
// application still exists.
using BeforeQuit = std::function<void()>;

// Runs the cases named on the command line inside an application made of its arguments.
inline int runBenchmarksInApplication(int argc, char** argv, const BeforeQuit& beforeQuit = {})
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (beforeQuit) beforeQuit();
    return 0;
}

// The main of a benchmark program whose cases show windows: offscreen unless the caller names
// another platform (to watch a run on a real display).
inline int runWidgetBenchmarks(int argc, char** argv, const BeforeQuit& beforeQuit = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarksInApplication(argc, argv, beforeQuit);
}

// The same always offscreen, with the suite's settings in a folder of the run's own that goes
// with it, so that a case neither reads nor changes the settings of the one who runs it.
inline int runWidgetBenchmarksWithOwnSettings(int argc, char** argv,
                                              const BeforeQuit& beforeQuit = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("LUMORA6_CONFIG_DIR", config.path().toUtf8());
    return runBenchmarksInApplication(argc, argv, beforeQuit);
}
