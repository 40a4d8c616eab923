// What the chat monitor's pass costs: reading a log of many records (records, kinds, fields and
// the match against a word list), and adding a chat line to a chat box that already holds many.
// The chat box only grows at its end; the baseline rewrites the whole box for each line, as
// replacing the markers and the leave key throughout the box would. Then the log reader's pass
// itself, as a tick of tmrIngameChat runs it: a tick with 1 k to 1 M records waiting in the log
// (its share read from the log, shown in the box on screen, the word lists looked at), and the
// cost of each record of a log of 1 k and 100 k records read through tick by tick; and a backlog
// of 100 MB, as a crash leaves it, drained by one tick's pass and the passes that follow a full
// share at once.
#include "admin/model/chat/chat_log.h"
#include "admin/chat/chat_box.h"
#include "admin/chat/chat_link.h"
#include "admin/chat/chat_log_pass.h"
#include "admin/model/chat/chat_actions.h"
#include "base/helpers/list_file.h"
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_transport.h"
#include "gui_main.h"
#include "platform/ansi.h"
#include "platform/appended_file.h"
#include "platform/clock.h"
#include "platform/scripted_dialogs.h"
#include "platform/services.h"
#include "platform/sim_clock.h"
#include "platform/sim_network.h"
#include "platform/sim_udp_channel.h"
#include "ui/controls.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

using namespace admin::chat;

QString chatRecord(int i) {
    return QStringLiteral("Player%1").arg(i % 32) + kMarker +
           QStringLiteral("line %1 of the chat").arg(i);
}

QStringList wordList() {
    QStringList words;
    for (int i = 0; i < 50; ++i)
        words << QStringLiteral("word%1").arg(i);
    return words;
}

void ChatLogRead(benchmark::State& state) {
    QString log;
    for (int i = 0; i < state.range(0); ++i)
        log += QStringLiteral("->") + chatRecord(i) + QStringLiteral("\r\n");
    const QStringList words = wordList();
    for (auto _ : state) {
        int matches = 0;
        for (const QString& record : LogRecords(log)) {
            if (!KindsOf(record).chat)
                continue;
            const ChatFields fields = FieldsOf(record, QStringLiteral("cod4"));
            matches += int(MatchingEntries(words, fields.text).size());
            benchmark::DoNotOptimize(ShownChatLine(record, QStringLiteral("cod4")));
        }
        benchmark::DoNotOptimize(matches);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A chat box holding the given number of lines.
void fillBox(QPlainTextEdit& box, qsizetype lines) {
    QString text;
    for (qsizetype i = 0; i < lines; ++i)
        text += ShownChatLine(chatRecord(int(i)), QStringLiteral("cod4")) + u'\n';
    box.setPlainText(text);
}

void ChatLineAppended(benchmark::State& state) {
    QPlainTextEdit box;
    fillBox(box, state.range(0));
    const QString line = ShownChatLine(chatRecord(7), QStringLiteral("cod4"));
    for (auto _ : state) {
        admin::AppendToChatBox(&box, line);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}

void ChatLineRewritingTheBox(benchmark::State& state) {
    QPlainTextEdit box;
    fillBox(box, state.range(0));
    const QString record = chatRecord(7);
    for (auto _ : state) {
        QString text = box.toPlainText() + u'\n' + record;
        text.replace(kMarker, QStringLiteral(": "));
        text.replace(QStringLiteral("EXE_DISCONNECTED"), QStringLiteral("LEFT THE SERVER!"));
        box.setPlainText(text);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}

// The CPU time this thread has used, in microseconds.
double cpuMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// The chat monitor's surroundings on a program folder of its own: a transport that is never
// used (no line draws an action), the chat box shown at the main window's size, both word lists
// of 50 entries that no line holds.
class Monitor : public ChatLink {
public:
    Monitor() {
        QDir(home.path()).mkpath(QStringLiteral("Chat"));
        for (const char* list : {"Badwords.lst", "Advertising.lst"}) {
            QFile file(home.filePath(QLatin1String(list)));
            file.open(QIODevice::WriteOnly);
            file.write(base::ListFileBytes(wordList()));
        }
        services.clock = &clock;
        services.dialogs = &dialogs;
        services.folder = platform::ProgramFolder(home.path());
        transportOf = std::make_unique<base::RconTransport>(
            services, channel, console, replyBuffer,
            base::RconTransport::Fields{[] { return QStringLiteral("pw"); },
                                        [] { return QStringLiteral("Admin"); }});
        // As the main window makes it.
        box.setReadOnly(true);
        box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box.setFont(ui::CourierNew());
        box.resize(625, 260);
        box.show();
        pass = std::make_unique<ChatLogPass>(*this, services);
    }

    base::RconTransport& transport() override { return *transportOf; }
    QString gameTag() const override { return QStringLiteral("cod4"); }
    QString currentProfile() const override { return QString(); }
    QString appShortName() const override { return QStringLiteral("ReZ UV"); }
    QString appVersion() const override { return QStringLiteral("9.1"); }
    QPlainTextEdit* chatBox() override { return &box; }
    platform::Timer& tmrIngameChat() override { return timer; }
    void endUconClient() override {}

    // Records appended to the log, as the client writes them, in one go.
    void append(int records) {
        QByteArray bytes;
        for (int i = 0; i < records; ++i)
            bytes += "->" + platform::toAnsi(chatRecord(m_written++)) + "\r\n";
        platform::AppendLocked(home.filePath(QStringLiteral("Chat/pbucon.log")), bytes);
    }
    // Records appended until the log holds that many bytes more; how many records they were.
    qint64 appendBytes(qint64 size) {
        QByteArray bytes;
        bytes.reserve(size + 256);
        qint64 records = 0;
        while (bytes.size() < size) {
            bytes += "->" + platform::toAnsi(chatRecord(m_written++)) + "\r\n";
            ++records;
        }
        platform::AppendLocked(home.filePath(QStringLiteral("Chat/pbucon.log")), bytes);
        return records;
    }
    // One tick: the pass, then one pass of the event loop, which shows the box.
    void tick() {
        pass->run();
        QCoreApplication::processEvents();
    }

    QTemporaryDir home;
    platform::SimClock clock;
    platform::ScriptedDialogs dialogs;
    platform::Services services;
    platform::SimNetwork net{clock};
    platform::SimUdpChannel channel{net};
    base::ConsoleBuffer console{base::ConsoleBuffer::Bounds{base::kConsoleRowLimit, 0, 0}};
    base::ConsoleBuffer replyBuffer{base::ConsoleBuffer::Bounds{base::kConsoleRowLimit, 0, 0}};
    std::unique_ptr<base::RconTransport> transportOf;
    platform::Timer timer{clock, 2000};
    QPlainTextEdit box;
    std::unique_ptr<ChatLogPass> pass;

private:
    int m_written = 0;
};

// A tick with that many records waiting: each tick's records are made good again after it, so
// the log holds as many at every tick.
void ChatPassPerTick(benchmark::State& state) {
    Monitor monitor;
    monitor.append(int(state.range(0)));
    // The chat box at its bound, as after a flood.
    monitor.append(admin::kChatBoxLines);
    for (int i = 0; i < admin::kChatBoxLines / ChatLogPass::kLinesPerTick; ++i)
        monitor.tick();
    double worst = 0;
    double total = 0;
    qint64 lines = 0;
    for (auto _ : state) {
        const double start = cpuMicros();
        monitor.tick();
        const double spent = cpuMicros() - start;
        worst = std::max(worst, spent);
        total += spent;
        state.PauseTiming();
        lines += monitor.pass->lastShare().lines;
        monitor.append(monitor.pass->lastShare().lines);
        state.ResumeTiming();
    }
    state.counters["ms_per_tick"] = total / 1000.0 / double(state.iterations());
    state.counters["worst_ms"] = worst / 1000.0;
    state.counters["lines_per_tick"] = double(lines) / double(state.iterations());
}

// Every record of a log of that many, read through tick by tick, over the records.
void ChatPassPerRecord(benchmark::State& state) {
    Monitor monitor;
    const int records = int(state.range(0));
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        monitor.append(records);
        state.ResumeTiming();
        const double start = cpuMicros();
        qint64 taken = 0;
        while (taken < records) {
            monitor.tick();
            taken += monitor.pass->lastShare().lines;
        }
        total += cpuMicros() - start;
    }
    state.counters["us_per_record"] = total / double(state.iterations() * records);
    state.SetItemsProcessed(state.iterations() * records);
}

// The backlog read through: the tick's pass, then every pass a full share asks for, each after
// the event loop has run, until none is due. drain_s is the CPU time of all passes, which on the
// program's real clock follow one another with nothing but the loop between them;
// worst_pass_ms the longest single pass.
void ChatBacklogDrain(benchmark::State& state) {
    const qint64 size = state.range(0) << 20;
    double total = 0;
    double worst = 0;
    qint64 passes = 0;
    qint64 records = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Monitor monitor;
        monitor.timer.setEnabled(true);
        records = monitor.appendBytes(size);
        state.ResumeTiming();
        double start = cpuMicros();
        const double first = start;
        monitor.tick();
        passes = 1;
        monitor.clock.runUntil(
            [&] {
                const double now = cpuMicros();
                worst = std::max(worst, now - start);
                start = now;
                if (!monitor.pass->followUpDue())
                    return true;
                ++passes;
                return false;
            },
            0);
        total += cpuMicros() - first;
        if (monitor.pass->pending())
            state.SkipWithError("the backlog was not read through");
    }
    state.counters["drain_s"] = total / 1e6 / double(state.iterations());
    state.counters["worst_pass_ms"] = worst / 1000.0;
    state.counters["passes"] = double(passes);
    state.counters["records"] = double(records);
    std::printf(
        "chat backlog of %lld MB (%lld records): drained in %lld passes, %.2f s of CPU, "
        "the longest pass %.1f ms\n",
        static_cast<long long>(state.range(0)), static_cast<long long>(records),
        static_cast<long long>(passes), total / 1e6 / double(state.iterations()), worst / 1000.0);
}

BENCHMARK(ChatLogRead)->RangeMultiplier(10)->Range(10, 10000)->Unit(benchmark::kMicrosecond);
// Fixed iterations keep the box near its starting size.
BENCHMARK(ChatLineAppended)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ChatLineRewritingTheBox)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Iterations(20)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(ChatPassPerTick)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ChatPassPerRecord)->Arg(1000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(ChatBacklogDrain)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
