// What a snapshot of the console logger costs the UI thread with the console at a million lines:
// ten lines new since the last snapshot of the same log (the old log copied by the kernel into
// the replacement, what is new added after it), the same console written whole (the console
// emptied or the file changed since), and at the console's bound, where every new line drops an
// old one and the old log is still copied. Beside the whole write, its control: the same bytes,
// already built, handed to ReplaceFile, which is what the disk costs whatever the logger does.
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"
#include "desktop/log/console_log.h"
#include "platform/file_replace.h"

#include "lib/flood_datagram.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The CPU time this thread has used, in milliseconds: the UI thread's own share of a write,
// whatever else the machine runs meanwhile.
double cpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Each datagram adds five lines: the line break before it and its four rows.
constexpr qint64 kLinesPerDatagram = 5;

struct Console {
    explicit Console(qint64 lines)
        : buffer(base::ConsoleBuffer::Bounds{0, base::kConsoleLineLimit, 0}) {
        while (buffer.store().lineCount() + kLinesPerDatagram <= lines)
            add();
    }
    // Five lines more.
    void add() {
        buffer.appendReplyAnsi(base::CleanReplyAnsi(simserver::FloodDatagram(n++), true));
    }
    QString path() const { return folder.filePath(QStringLiteral("log1.log")); }

    QTemporaryDir folder;
    base::ConsoleBuffer buffer;
    long long n = 0;
};

// Each round: ten lines more (not timed), then the snapshot.
void snapshotsOfTenNewLines(benchmark::State& state, Console& console) {
    desktop::ConsoleLog log;
    log.write(console.path(), console.buffer.store());
    for (auto _ : state) {
        state.PauseTiming();
        console.add();
        console.add();
        state.ResumeTiming();
        benchmark::DoNotOptimize(log.write(console.path(), console.buffer.store()));
    }
    state.counters["lines"] = double(console.buffer.store().lineCount());
    state.counters["dropped"] = double(console.buffer.store().droppedLines());
}

void TenNewLines(benchmark::State& state) {
    // Room below the bound for every round's ten lines.
    Console console(base::kConsoleLineLimit - 10 * 40 - 10);
    snapshotsOfTenNewLines(state, console);
}

// The thread's CPU time and the time it waited on the disk, the worst of the rounds, printed.
void wholeWrites(benchmark::State& state, const char* what, const Console& console,
                 const std::function<bool()>& write) {
    double worstCpu = 0;
    double worstWall = 0;
    for (auto _ : state) {
        const double cpu = cpuMillis();
        QElapsedTimer wall;
        wall.start();
        benchmark::DoNotOptimize(write());
        worstCpu = std::max(worstCpu, cpuMillis() - cpu);
        worstWall = std::max(worstWall, double(wall.nsecsElapsed()) / 1e6);
    }
    state.counters["ui_cpu_ms"] = worstCpu;
    state.counters["wall_ms"] = worstWall;
    std::printf("%s at %lld lines: at most %.1f ms of the UI thread's CPU, %.1f ms in all\n", what,
                static_cast<long long>(console.buffer.store().lineCount()), worstCpu, worstWall);
}

void WrittenWhole(benchmark::State& state) {
    const Console console(base::kConsoleLineLimit - 10);
    wholeWrites(state, "the logger's whole write", console, [&console] {
        desktop::ConsoleLog log;
        return log.write(console.path(), console.buffer.store());
    });
}

void FileWriteAlone(benchmark::State& state) {
    const Console console(base::kConsoleLineLimit - 10);
    const QByteArray bytes = console.buffer.store().ansiText("\r\n") + "\r\n";
    wholeWrites(state, "the same bytes, built before, replaced", console,
                [&] { return platform::ReplaceFile(console.path(), bytes); });
}

void TenNewLinesAtTheBound(benchmark::State& state) {
    Console console(base::kConsoleLineLimit);
    console.add();
    snapshotsOfTenNewLines(state, console);
}

BENCHMARK(TenNewLines)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(WrittenWhole)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(FileWriteAlone)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(TenNewLinesAtTheBound)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
