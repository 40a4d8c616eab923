// What assistive technology costs the UI thread at the console's bound of a million lines: the
// whole text asked for (answered one bounded share), the character count, and a line read by
// offset at the end, as a screen reader reads the last reply.
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"
#include "core/main/console_view.h"
#include "ui/console_box.h"
#include "ui/console_box_accessible.h"

#include "gui_main.h"
#include "lib/flood_datagram.h"

#include <benchmark/benchmark.h>

#include <QAccessible>

namespace {

struct Console {
    Console() : buffer(base::ConsoleBuffer::Bounds{0, base::kConsoleLineLimit, 0}) {
        for (long long n = 0; buffer.store().droppedLines() == 0; ++n)
            buffer.appendReplyAnsi(base::CleanReplyAnsi(simserver::FloodDatagram(n), false));
        core::BindConsoleView(buffer, &box);
        box.resize(800, 600);
        box.show();
        QCoreApplication::processEvents();
    }
    QAccessibleTextInterface* text() {
        return QAccessible::queryAccessibleInterface(&box)->textInterface();
    }
    base::ConsoleBuffer buffer;
    ui::ConsoleBox box;
};

Console& console() {
    static Console* filled = new Console;
    return *filled;
}

void WholeTextRequest(benchmark::State& state) {
    QAccessibleTextInterface* text = console().text();
    for (auto _ : state)
        benchmark::DoNotOptimize(text->text(0, -1));
    state.counters["chars"] = double(text->characterCount());
}

void CharacterCount(benchmark::State& state) {
    QAccessibleTextInterface* text = console().text();
    for (auto _ : state)
        benchmark::DoNotOptimize(text->characterCount());
}

void LastLineByOffset(benchmark::State& state) {
    QAccessibleTextInterface* text = console().text();
    const int last = text->characterCount() - 1;
    for (auto _ : state) {
        int start = 0;
        int end = 0;
        benchmark::DoNotOptimize(text->textAtOffset(last, QAccessible::LineBoundary, &start, &end));
    }
}

BENCHMARK(WholeTextRequest)->Unit(benchmark::kMicrosecond);
BENCHMARK(CharacterCount)->Unit(benchmark::kMicrosecond);
BENCHMARK(LastLineByOffset)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
