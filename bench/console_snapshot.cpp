// What a snapshot of the console logger costs the UI thread with the console at a million lines:
// ten lines new since the last snapshot of the same log (what is new written in place), the same
// console written whole (the console emptied or the file changed since), and at the console's
// bound, where every new line drops an old one and what is new is still written in place.
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"
#include "desktop/log/console_log.h"

#include "lib/flood_datagram.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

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

void WrittenWhole(benchmark::State& state) {
    Console console(base::kConsoleLineLimit - 10);
    for (auto _ : state) {
        desktop::ConsoleLog log;
        benchmark::DoNotOptimize(log.write(console.path(), console.buffer.store()));
    }
}

void TenNewLinesAtTheBound(benchmark::State& state) {
    Console console(base::kConsoleLineLimit);
    console.add();
    snapshotsOfTenNewLines(state, console);
}

BENCHMARK(TenNewLines)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(WrittenWhole)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(TenNewLinesAtTheBound)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
