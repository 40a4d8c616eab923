// The console search at a million lines, for a text that is nowhere (the whole console read):
// in the line store's own bytes, against the anchor of QString::indexOf over the same text as
// one string, with and without case; beside them the search that copied the text a window at a
// time into UTF-16.
#include "base/helpers/text_search.h"
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"

#include "lib/flood_datagram.h"

#include <benchmark/benchmark.h>

namespace {

const QString kMissing = QStringLiteral("Nobody99");

const base::ConsoleBuffer& console() {
    static const base::ConsoleBuffer* filled = [] {
        auto* buffer =
            new base::ConsoleBuffer(base::ConsoleBuffer::Bounds{0, base::kConsoleLineLimit, 0});
        for (long long n = 0; buffer->store().droppedLines() == 0; ++n)
            buffer->appendReplyAnsi(base::CleanReplyAnsi(simserver::FloodDatagram(n), false));
        return buffer;
    }();
    return *filled;
}

void LineStoreMiss(benchmark::State& state) {
    const base::LineStore& store = console().store();
    const bool matchCase = state.range(0) != 0;
    for (auto _ : state) {
        const base::TextSearchResult found =
            base::SearchLineStore(store, 0, kMissing, matchCase, false);
        benchmark::DoNotOptimize(found.position);
    }
    state.counters["chars"] = double(store.length());
}

void IndexOfAnchor(benchmark::State& state) {
    const QString text = console().store().plainText();
    const Qt::CaseSensitivity cs = state.range(0) != 0 ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (auto _ : state)
        benchmark::DoNotOptimize(text.indexOf(kMissing, 0, cs));
    state.counters["chars"] = double(text.size());
}

void WindowsCopiedMiss(benchmark::State& state) {
    const base::LineStore& store = console().store();
    const bool matchCase = state.range(0) != 0;
    for (auto _ : state) {
        const base::TextSearchResult found = base::SearchTextInPieces(
            [&store](qint64 from, qint64 to) {
                return store.plainMid(store.firstPosition() + from, store.firstPosition() + to);
            },
            store.length(), 0, kMissing, matchCase, false);
        benchmark::DoNotOptimize(found.position);
    }
}

// Argument 1: match case; 0: without case.
BENCHMARK(LineStoreMiss)->Arg(1)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(IndexOfAnchor)->Arg(1)->Arg(0)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowsCopiedMiss)->Arg(1)->Arg(0)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
