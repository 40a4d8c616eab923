// What a reply datagram costs on the program's real road, the transport's reply handler and the
// console box shown on screen, with the console at 1 k to 1 M lines: datagrams come in shares of
// a read of the socket, each share followed by one pass of the event loop (the scroll and the
// paint, counted as paints_per_pass), the box painted at every pass (ConsoleRoadPaintedEveryPass)
// or at the program's own pace (ConsoleRoadAtItsPaintPace). Beside it: the floor, the console and
// ReplyBuffer taking each datagram's cleaned text and nothing else (road_us over floor_us is the
// road's overhead); the form that replaces the box's whole text at every datagram, the memory a
// console line costs at a million lines, and the longest single datagram there.
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"
#include "base/transport/rcon_transport.h"
#include "core/main/console_view.h"
#include "platform/scripted_dialogs.h"
#include "platform/services.h"
#include "platform/sim_clock.h"
#include "platform/udp.h"
#include "ui/console_box.h"

#include "gui_main.h"
#include "lib/flood_datagram.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr int kShare = platform::UdpChannel::kDatagramsPerWake;

// The CPU time this thread has used, in microseconds: what a datagram costs, whatever else the
// machine runs meanwhile.
double cpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}
// One pass of the event loop as the program's loop runs it before it reads the socket again:
// the events the share posted, then those these posted in turn, the paint a show asks for among
// them. A single processEvents() leaves that paint to the next call: every other pass painted.
void runPass() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// Counts the paints of the widget it watches.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// Each datagram below adds five lines: the line break before it and its four rows.
constexpr qint64 kLinesPerDatagram = 5;

// An open channel to the server; the bench hands it the datagrams of each read of the socket.
class OpenChannel : public platform::UdpChannel {
public:
    void open(const QString&, quint16) override {}
    void close() override {}
    State state() const override { return State::Open; }
    platform::Endpoint peer() const override { return server(); }
    bool send(const QByteArray&) override { return true; }

    // Made once: the real channel has the sender's address from the system, not from a text.
    static const platform::Endpoint& server() {
        static const platform::Endpoint endpoint{QHostAddress(QStringLiteral("127.0.0.1")), 28960};
        return endpoint;
    }

    // One read that finds these datagrams in the socket.
    void read(const std::vector<QByteArray>& datagrams) {
        m_held.assign(datagrams.begin(), datagrams.end());
        readSocket();
    }

private:
    std::optional<Received> takeDatagram() override {
        if (m_held.empty())
            return std::nullopt;
        Received next{std::move(m_held.front()), server()};
        m_held.pop_front();
        return next;
    }
    void watchSocket(bool) override {}
    void holdReads(int) override {}

    std::deque<QByteArray> m_held;
};

// The main window's console road: transport, console and ReplyBuffer with their bounds, and the
// console box shown at the main window's size. lineLimit holds the console at the measured size.
struct Road {
    explicit Road(qint64 lineLimit)
        : console(base::ConsoleBuffer::Bounds{base::kConsoleRowLimit, lineLimit, 0}),
          replyBuffer(
              base::ConsoleBuffer::Bounds{base::kConsoleRowLimit, 0, base::kReplyBufferCharLimit}) {
        QFile prefs(home.filePath(QStringLiteral("Preferences.ini")));
        prefs.open(QIODevice::WriteOnly);
        prefs.write("[Console]\r\nColorNames=1\r\n");
        prefs.close();
        services.clock = &clock;
        services.dialogs = &dialogs;
        services.folder = platform::ProgramFolder(home.path());
        transport = std::make_unique<base::RconTransport>(
            services, channel, console, replyBuffer,
            base::RconTransport::Fields{[] { return QStringLiteral("pw"); },
                                        [] { return QStringLiteral("Admin"); }});
        core::BindConsoleView(console, &box);
        box.resize(625, 300);
        box.show();
        box.viewport()->installEventFilter(&paints);
    }

    // The next datagrams of the flood, made before they are timed.
    std::vector<QByteArray> next(int count) {
        std::vector<QByteArray> datagrams;
        for (int i = 0; i < count; ++i)
            datagrams.push_back(simserver::FloodDatagram(m_sent++));
        return datagrams;
    }
    void share() {
        channel.read(next(kShare));
        runPass();
    }
    // Until the console has taken that many lines, those its bound dropped counted.
    void fill(qint64 lines) {
        while (console.store().lineCount() + console.store().droppedLines() < lines)
            share();
    }

    QTemporaryDir home;
    platform::SimClock clock;
    platform::ScriptedDialogs dialogs;
    platform::Services services;
    OpenChannel channel;
    base::ConsoleBuffer console;
    base::ConsoleBuffer replyBuffer;
    std::unique_ptr<base::RconTransport> transport;
    ui::ConsoleBox box;
    PaintCounter paints;
    int m_sent = 0;
};

// The floor under the road: the console and ReplyBuffer, with the road's bounds and at the same
// size, appending each datagram's text already cleaned; no channel, cleaning, masking, box or
// pass of the event loop.
class Floor {
public:
    explicit Floor(qint64 lineLimit)
        : m_console(base::ConsoleBuffer::Bounds{base::kConsoleRowLimit, lineLimit, 0}),
          m_replyBuffer(
              base::ConsoleBuffer::Bounds{base::kConsoleRowLimit, 0, base::kReplyBufferCharLimit}) {
        for (int n = 0; n < 4096; ++n)
            m_cleaned.push_back(base::CleanReplyAnsi(simserver::FloodDatagram(n), true));
        while (m_console.store().lineCount() + m_console.store().droppedLines() < lineLimit)
            take();
    }
    // The CPU time a share of datagrams takes, in microseconds.
    double share() {
        const double start = cpuMicros();
        for (int i = 0; i < kShare; ++i)
            take();
        return cpuMicros() - start;
    }

private:
    void take() {
        const QByteArray& datagram = m_cleaned[m_next++ % m_cleaned.size()];
        m_console.appendReplyAnsi(datagram);
        m_replyBuffer.appendReplyAnsi(datagram);
    }

    base::ConsoleBuffer m_console;
    base::ConsoleBuffer m_replyBuffer;
    std::vector<QByteArray> m_cleaned;
    std::size_t m_next = 0;
};

void perDatagram(benchmark::State& state, int datagrams) {
    state.counters["us_per_datagram"] = benchmark::Counter(
        double(datagrams) / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The road's shares, each followed by a pass, with the reply handler's part and the pass's part
// counted apart, in CPU time, and the passes that painted the box. The floor (as ModelOnlyFloor)
// takes a share after each of the road's, untimed by the benchmark, so that both are measured
// on the same machine at the same moments and in the same state (ReplyBuffer growing the same
// way); the road's cost over it is road_over_floor. ticked runs before each pass.
template <typename Tick>
void measureRoad(benchmark::State& state, Road& road, Tick ticked) {
    road.fill(state.range(0));
    Floor floor(state.range(0));
    road.paints.count = 0;
    double handler = 0;
    double pass = 0;
    double model = 0;
    for (auto _ : state) {
        const std::vector<QByteArray> share = road.next(kShare);
        const double start = cpuMicros();
        road.channel.read(share);
        const double handled = cpuMicros();
        ticked();
        runPass();
        handler += handled - start;
        pass += cpuMicros() - handled;
        state.PauseTiming();
        model += floor.share();
        state.ResumeTiming();
    }
    const double datagrams = double(state.iterations() * kShare);
    state.counters["handler_us"] = handler / datagrams;
    state.counters["pass_us"] = pass / double(state.iterations());
    state.counters["paints_per_pass"] = double(road.paints.count) / double(state.iterations());
    state.counters["road_us"] = (handler + pass) / datagrams;
    state.counters["floor_us"] = model / datagrams;
    state.counters["road_over_floor"] = (handler + pass) / model;
    perDatagram(state, int(state.iterations()) * kShare);
}

// The box shown and painted after every share.
void ConsoleRoadPaintedEveryPass(benchmark::State& state) {
    Road road(state.range(0));
    measureRoad(state, road, [] {});
}

// The road at the program's own paint pace, as it runs under a flood of 20,000 datagrams a
// second: the box has the program's clock, which moves on by a share's time (3 ms) after each
// share, so the box shows what came at most every 100 ms, as it does on screen, instead of at
// every pass.
void ConsoleRoadAtItsPaintPace(benchmark::State& state) {
    Road road(state.range(0));
    road.box.setClock(&road.clock);
    measureRoad(state, road, [&] { road.clock.advance(kShare * 1000 / 20000); });
}

// The floor alone, in CPU time, as the road's road_us.
void ModelOnlyFloor(benchmark::State& state) {
    Floor floor(state.range(0));
    double spent = 0;
    for (auto _ : state)
        spent += floor.share();
    state.counters["floor_us"] = spent / double(state.iterations() * kShare);
    perDatagram(state, int(state.iterations()) * kShare);
}

// The literal form: both boxes' whole texts replaced at every datagram, the caret put at the
// end; the shown box is painted once a share as on the road.
void WholeTextReplaced(benchmark::State& state) {
    QPlainTextEdit box;
    box.setReadOnly(true);
    box.resize(625, 300);
    box.show();
    QString console;
    for (int n = 0; console.count(u'\n') < state.range(0); ++n)
        console += QStringLiteral("\r\n") +
                   base::CleanReply(QString::fromLatin1(simserver::FloodDatagram(n)), true);
    QString replyBuffer = console;
    int n = 0;
    for (auto _ : state) {
        for (int i = 0; i < kShare; ++i) {
            const QString cleaned =
                base::CleanReply(QString::fromLatin1(simserver::FloodDatagram(n++)), true);
            console = console + QStringLiteral("\r\n") + base::MaskPasswordReplies(cleaned);
            replyBuffer = replyBuffer + QStringLiteral("\r\n") + cleaned;
            box.setPlainText(console);
            box.moveCursor(QTextCursor::End);
        }
        runPass();
    }
    perDatagram(state, int(state.iterations()) * kShare);
}

// The heap a console line costs with the console at its bound of a million lines: the console,
// ReplyBuffer at its own bound, the box and the transport, over the lines kept.
void MemoryPerLine(benchmark::State& state) {
    for (auto _ : state) {
        const auto heap = [] {
            const struct mallinfo2 info = mallinfo2();
            return info.uordblks + info.hblkhd;
        };
        const std::size_t before = heap();
        auto road = std::make_unique<Road>(base::kConsoleLineLimit);
        road->fill(base::kConsoleLineLimit + 10 * kShare * kLinesPerDatagram);
        const std::size_t after = heap();
        state.counters["bytes_per_line"] = double(after - before) / double(base::kConsoleLineLimit);
        state.counters["lines"] = double(road->console.store().lineCount());
    }
}

// The page faults this thread has taken so far.
long pageFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// At the bound every datagram drops as many old lines as it adds: the longest single datagram
// and the longest pass of the event loop, over enough datagrams for many chunks to go (a hundred
// thousand and more: the console's million lines turn over), and the page faults the longest
// took.
void LongestDatagramAtTheBound(benchmark::State& state) {
    Road road(base::kConsoleLineLimit);
    road.fill(base::kConsoleLineLimit);
    double longestDatagram = 0;
    double longestPass = 0;
    int overAMillisecond = 0;
    long faultsOfLongest = 0;
    long faults = 0;
    for (auto _ : state) {
        for (const QByteArray& datagram : road.next(kShare)) {
            const long faults0 = pageFaults();
            const double start = cpuMicros();
            road.channel.read({datagram});
            const double spent = cpuMicros() - start;
            const long took = pageFaults() - faults0;
            faults += took;
            if (spent > longestDatagram) {
                longestDatagram = spent;
                faultsOfLongest = took;
            }
            overAMillisecond += spent > 1000 ? 1 : 0;
        }
        const double start = cpuMicros();
        runPass();
        longestPass = std::max(longestPass, cpuMicros() - start);
    }
    state.counters["longest_datagram_us"] = longestDatagram;
    state.counters["longest_faults"] = double(faultsOfLongest);
    state.counters["faults_per_1k_datagrams"] =
        double(faults) * 1000 / double(state.iterations() * kShare);
    state.counters["longest_pass_us"] = longestPass;
    state.counters["datagrams_over_1ms"] = overAMillisecond;
    perDatagram(state, int(state.iterations()) * kShare);
}

// The control for the longest datagram: a fixed piece of arithmetic of about a datagram's cost,
// timed the same way as many times. What its longest takes beyond its median is the machine's
// (a host that takes the virtual processor away inside a thread's own CPU time), not the road's.
void LongestFixedWorkControl(benchmark::State& state) {
    double longest = 0;
    int overAMillisecond = 0;
    std::uint64_t sum = 0;
    for (auto _ : state) {
        for (int d = 0; d < kShare; ++d) {
            const double start = cpuMicros();
            for (int i = 0; i < 20000; ++i)
                sum = sum * 6364136223846793005ULL + std::uint64_t(i);
            benchmark::DoNotOptimize(sum);
            const double spent = cpuMicros() - start;
            longest = std::max(longest, spent);
            overAMillisecond += spent > 1000 ? 1 : 0;
        }
    }
    state.counters["longest_us"] = longest;
    state.counters["over_1ms"] = overAMillisecond;
    perDatagram(state, int(state.iterations()) * kShare);
}

BENCHMARK(ConsoleRoadPaintedEveryPass)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ConsoleRoadAtItsPaintPace)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Iterations(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ModelOnlyFloor)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeTextReplaced)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(MemoryPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LongestDatagramAtTheBound)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LongestFixedWorkControl)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
