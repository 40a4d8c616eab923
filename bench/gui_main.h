#pragma once
// The main of a benchmark program with widgets: a QApplication on the offscreen platform unless
// another is asked for, then the benchmarks.

#include <benchmark/benchmark.h>

#include <QApplication>

inline int RunGuiBenchmarks(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
