// What a snapshot of the console logger costs the window with the console at a million lines,
// and what it writes. The window's wait is the snapshot's hand-over (its lines shared with the
// console, not copied) and the console's next two datagrams (the first append after a snapshot
// copies the chunk the snapshot shares); the writing and the sync run on the program's
// FileWriter thread, timed apart until the write is done. Cases: ten lines new since the last
// snapshot below the bound (the old log kept, copied by the kernel, what is new added), the same
// at the bound (every new line drops an old one: the old log kept without the dropped lines),
// the console written whole (a new log), and beside them a bare write: the same bytes, already
// built, handed to ReplaceFile on the window's thread, which is what the disk costs whatever the
// logger does and what the window would wait for a write of its own.
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"
#include "desktop/log/console_log.h"
#include "platform/file_replace.h"
#include "platform/file_writer.h"
#include "platform/thread_file_writer.h"

#include "lib/flood_datagram.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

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

// The program's writer, each job's outcome noted.
class NotingWriter : public platform::FileWriter {
public:
    void replace(platform::Replacement job, Done done) override {
        ++m_handed;
        m_writer.replace(std::move(job), [this, done](const platform::Replaced& result) {
            ++m_told;
            last = result;
            if (done)
                done(result);
        });
    }
    // Until every job handed over, also one a done handed over meanwhile, has been told, the
    // event loop running meanwhile as the window's does.
    void waitWritten() {
        while (m_told < m_handed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    std::optional<platform::Replaced> last;

private:
    platform::ThreadFileWriter m_writer;
    long long m_handed = 0;
    long long m_told = 0;
};

double millisSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

// The CPU time this thread has used, in milliseconds: the window's own share of its wait,
// whatever else the machine runs meanwhile.
double cpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Each round: a snapshot and the console's next ten lines, timed as the window's wait, then the
// write waited for apart.
void snapshots(benchmark::State& state, const char* what, Console& console, bool whole) {
    NotingWriter writer;
    std::optional<desktop::ConsoleLog> log;
    log.emplace(writer);
    log->write(console.path(), console.buffer.store());
    writer.waitWritten();
    double worstWait = 0;
    double worstHanding = 0;
    double worstCpu = 0;
    double writeMs = 0;
    double handed = 0;
    double kept = 0;
    for (auto _ : state) {
        if (whole)
            log.emplace(writer);
        const double cpu = cpuMillis();
        QElapsedTimer wait;
        wait.start();
        log->write(console.path(), console.buffer.store());
        const double handing = millisSince(wait);
        console.add();
        console.add();
        const double waited = millisSince(wait);
        worstHanding = std::max(worstHanding, handing);
        worstCpu = std::max(worstCpu, cpuMillis() - cpu);
        state.SetIterationTime(waited / 1e3);
        worstWait = std::max(worstWait, waited);
        QElapsedTimer written;
        written.start();
        writer.waitWritten();
        writeMs += millisSince(written);
        handed += double(writer.last ? writer.last->bytesHanded : 0);
        kept += writer.last && writer.last->kept ? 1 : 0;
    }
    const double rounds = double(state.iterations());
    const double fileBytes = double(writer.last && writer.last->file ? writer.last->file->size : 0);
    state.counters["window_worst_ms"] = worstWait;
    state.counters["handover_worst_ms"] = worstHanding;
    state.counters["window_cpu_worst_ms"] = worstCpu;
    state.counters["write_ms"] = writeMs / rounds;
    state.counters["bytes_handed"] = handed / rounds;
    state.counters["file_bytes"] = fileBytes;
    state.counters["kept"] = kept / rounds;
    state.counters["lines"] = double(console.buffer.store().lineCount());
    state.counters["dropped"] = double(console.buffer.store().droppedLines());
    std::printf(
        "%s at %lld lines: the window waits at most %.3f ms a snapshot; written in %.1f ms "
        "apart, %.0f bytes by the program of a %.0f-byte log\n",
        what, static_cast<long long>(console.buffer.store().lineCount()), worstWait,
        writeMs / rounds, handed / rounds, fileBytes);
}

void TenNewLines(benchmark::State& state) {
    // Room below the bound for every round's ten lines.
    Console console(base::kConsoleLineLimit - 10 * 40 - 10);
    snapshots(state, "ten new lines below the bound", console, false);
}

void TenNewLinesAtTheBound(benchmark::State& state) {
    Console console(base::kConsoleLineLimit);
    console.add();
    snapshots(state, "ten new lines at the bound", console, false);
}

void WrittenWhole(benchmark::State& state) {
    Console console(base::kConsoleLineLimit);
    console.add();
    snapshots(state, "a new log, written whole, at the bound", console, true);
}

// The same bytes, built before, replaced on the calling thread: the disk's own cost.
void BareWrite(benchmark::State& state) {
    Console console(base::kConsoleLineLimit);
    const QByteArray bytes = console.buffer.store().ansiText("\r\n") + "\r\n";
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer wait;
        wait.start();
        benchmark::DoNotOptimize(platform::ReplaceFile(console.path(), bytes));
        const double waited = millisSince(wait);
        state.SetIterationTime(waited / 1e3);
        worst = std::max(worst, waited);
    }
    state.counters["window_worst_ms"] = worst;
    state.counters["bytes_handed"] = double(bytes.size());
    state.counters["file_bytes"] = double(bytes.size());
    std::printf(
        "a bare write of the same log on the window's thread: at most %.1f ms, %lld "
        "bytes\n",
        worst, static_cast<long long>(bytes.size()));
}

BENCHMARK(TenNewLines)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(TenNewLinesAtTheBound)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(WrittenWhole)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BareWrite)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

// The writer tells its jobs' outcomes through the event loop of a Qt application.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
