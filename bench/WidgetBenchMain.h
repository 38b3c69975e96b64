#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// The main of a benchmark program whose cases show windows: offscreen unless the caller names
// another platform (to watch a run on a real display).
inline int runWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
