#pragma once
// How long the window's thread waits in a benchmark's steps: each step timed on the wall clock
// and in the thread's own processor time (which a loaded machine does not inflate), the longest
// and the whole of a run of them.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>

struct Took {
    double wallMs = 0;
    double cpuMs = 0;
};

inline double threadCpuMs() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

inline Took timed(const std::function<void()>& step) {
    const double cpu = threadCpuMs();
    QElapsedTimer wall;
    wall.start();
    step();
    return {double(wall.nsecsElapsed()) / 1e6, threadCpuMs() - cpu};
}

struct Waits {
    Took worst;
    double totalMs = 0;
    int turns = 0;
    void add(const Took& took) {
        worst.wallMs = std::max(worst.wallMs, took.wallMs);
        worst.cpuMs = std::max(worst.cpuMs, took.cpuMs);
        totalMs += took.wallMs;
        ++turns;
    }
};

// One turn of the loop on a rig of the tests' simulated world: what is due on the window's clock
// in the next millisecond, then the events Qt has waiting (layouts, paints, what the writer
// thread told back).
template <typename Rig>
Took turn(Rig& rig) {
    return timed([&rig] {
        rig.world.run(1);
        QApplication::processEvents();
    });
}

// The counters <what>_worst_ms (wall), <what>_worst_cpu_ms and <what>_total_ms, and a line.
inline void report(benchmark::State& state, const char* what, const Waits& waits) {
    state.counters[std::string(what) + "_worst_ms"] = waits.worst.wallMs;
    state.counters[std::string(what) + "_worst_cpu_ms"] = waits.worst.cpuMs;
    state.counters[std::string(what) + "_total_ms"] = waits.totalMs;
    std::printf(
        "%s: the longest wait %.1f ms (%.1f ms of the thread's processor), %.1f ms in all\n", what,
        waits.worst.wallMs, waits.worst.cpuMs, waits.totalMs);
}
