#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>

// The main of a benchmark program whose cases need Qt's application object but no windows.
inline int runCoreBenchmarks(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
