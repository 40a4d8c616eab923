// What a snapshot of the console logger costs the window with the console at a million lines,
// and what it writes. The window's wait is the snapshot's hand-over (its lines shared with the
// console, not copied) and the console's next two datagrams (the first append after a snapshot
// copies the chunk the snapshot shares); the writing and the sync run on the program's
// FileWriter thread, timed apart until the write is done. Cases: ten lines new since the last
// snapshot below the bound (the old log kept, copied by the kernel, what is new added), the same
// at the bound (every new line drops an old one: the old log kept without the dropped lines),
// the console written whole (a new log), and beside them a bare write: the same bytes, already
// built, handed to ReplaceFile on the window's thread, which is what the disk costs whatever the
// logger does and what the window would wait for a write of its own. Each case runs twice: with
// the writer idle at each snapshot, and with it busy, the round's snapshot taken while the one
// before is being written (its temporary made, not yet renamed), as when the disk is slower
// than the logger's period; the rounds that ended before the write did are counted. The bytes
// counted are those the program hands the file and those the kernel copies from the old one.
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
#include <atomic>
#include <cstdio>
#include <functional>
#include <optional>
#include <thread>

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

// The program's writer, each job's outcome noted and its bytes summed.
class NotingWriter : public platform::FileWriter {
public:
    void replace(platform::Replacement job, Done done) override {
        ++m_handed;
        m_writer.replace(std::move(job), [this, done](const platform::Replaced& result) {
            ++m_told;
            last = result;
            handed += result.bytesHanded;
            copied += result.bytesKept;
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
    // Of every job done since they were last set back.
    qint64 handed = 0;
    qint64 copied = 0;

private:
    platform::ThreadFileWriter m_writer;
    long long m_handed = 0;
    long long m_told = 0;
};

// The last step of a replacement the writer's thread has done, -1 before the first.
std::atomic<int> g_lastStep{-1};

void noteStep(platform::ReplaceStep step) {
    g_lastStep.store(int(step));
}

// Returns once the writer has begun the job handed since the step was set back: its temporary is
// made.
void waitUntilUnderWay() {
    while (g_lastStep.load() < 0)
        std::this_thread::yield();
}

// The job begun is not renamed yet.
bool underWay() {
    return g_lastStep.load() != int(platform::ReplaceStep::Renamed);
}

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
// write waited for apart. Busy, a snapshot is handed first and the timed one taken while it is
// being written.
void snapshots(benchmark::State& state, const char* what, Console& console, bool whole, bool busy) {
    NotingWriter writer;
    std::optional<desktop::ConsoleLog> log;
    log.emplace(writer);
    log->write(console.path(), console.buffer.store());
    writer.waitWritten();
    writer.handed = writer.copied = 0;
    double worstWait = 0;
    double worstHanding = 0;
    double worstCpu = 0;
    double writeMs = 0;
    double handed = 0;
    double copied = 0;
    double kept = 0;
    int busyRounds = 0;
    platform::SetReplaceStepHook(busy ? noteStep : nullptr);
    for (auto _ : state) {
        if (whole)
            log.emplace(writer);
        if (busy) {
            g_lastStep.store(-1);
            log->write(console.path(), console.buffer.store());
            waitUntilUnderWay();
        }
        const double cpu = cpuMillis();
        QElapsedTimer wait;
        wait.start();
        log->write(console.path(), console.buffer.store());
        const double handing = millisSince(wait);
        console.add();
        console.add();
        const double waited = millisSince(wait);
        busyRounds += busy && underWay() ? 1 : 0;
        worstHanding = std::max(worstHanding, handing);
        worstCpu = std::max(worstCpu, cpuMillis() - cpu);
        state.SetIterationTime(waited / 1e3);
        worstWait = std::max(worstWait, waited);
        QElapsedTimer written;
        written.start();
        writer.waitWritten();
        writeMs += millisSince(written);
        // A busy round writes two snapshots, the one it waited behind and its own.
        handed += double(writer.handed);
        copied += double(writer.copied);
        writer.handed = writer.copied = 0;
        kept += writer.last && writer.last->kept ? 1 : 0;
    }
    platform::SetReplaceStepHook(nullptr);
    const double rounds = double(state.iterations());
    const double fileBytes = double(writer.last && writer.last->file ? writer.last->file->size : 0);
    state.counters["window_worst_ms"] = worstWait;
    state.counters["handover_worst_ms"] = worstHanding;
    state.counters["window_cpu_worst_ms"] = worstCpu;
    state.counters["write_ms"] = writeMs / rounds;
    state.counters["bytes_handed"] = handed / rounds;
    state.counters["bytes_copied_by_kernel"] = copied / rounds;
    state.counters["bytes_written"] = (handed + copied) / rounds;
    if (busy)
        state.counters["rounds_while_writing"] = busyRounds;
    state.counters["file_bytes"] = fileBytes;
    state.counters["kept"] = kept / rounds;
    state.counters["lines"] = double(console.buffer.store().lineCount());
    state.counters["dropped"] = double(console.buffer.store().droppedLines());
    std::printf(
        "%s at %lld lines%s: the window waits at most %.3f ms a snapshot; written in %.1f ms "
        "apart, %.0f bytes by the program and %.0f copied by the kernel a round, of a "
        "%.0f-byte log\n",
        what, static_cast<long long>(console.buffer.store().lineCount()),
        busy ? ", the writer busy" : "", worstWait, writeMs / rounds, handed / rounds,
        copied / rounds, fileBytes);
    if (busy)
        std::printf("  %d of %.0f snapshots taken and timed while the one before was written\n",
                    busyRounds, rounds);
}

// range(0): 1 with the writer busy.
void TenNewLines(benchmark::State& state) {
    // Room below the bound for every round's ten lines.
    Console console(base::kConsoleLineLimit - 10 * 40 - 10);
    snapshots(state, "ten new lines below the bound", console, false, state.range(0) != 0);
}

void TenNewLinesAtTheBound(benchmark::State& state) {
    Console console(base::kConsoleLineLimit);
    console.add();
    snapshots(state, "ten new lines at the bound", console, false, state.range(0) != 0);
}

void WrittenWhole(benchmark::State& state) {
    Console console(base::kConsoleLineLimit);
    console.add();
    snapshots(state, "a new log, written whole, at the bound", console, true, state.range(0) != 0);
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

// Each case with the writer idle (busy:0) and busy (busy:1).
void IdleAndBusy(benchmark::internal::Benchmark* bench) {
    bench->ArgName("busy")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(TenNewLines)->Apply(IdleAndBusy)->Iterations(40);
BENCHMARK(TenNewLinesAtTheBound)->Apply(IdleAndBusy)->Iterations(40);
BENCHMARK(WrittenWhole)->Apply(IdleAndBusy)->Iterations(5);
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
