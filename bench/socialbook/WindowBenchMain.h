#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "common/ui/basModalShow.h"

// The social book's window benchmarks run offscreen, with settings of their own that end with
// the run, and answer every question box with No.
inline int runWindowBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("LUMORA6_CONFIG_DIR", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    common::basModalShow::SetMsgBoxAnswerer(
        [](const auto&) { return int16_t(common::basModalShow::vbNo); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
