// What one datagram of a reply row that never ends costs the console as the row grows: the
// masking reads only the row's head and the console breaks rows at a fixed length, so the cost
// stays flat. The baselines mask the whole open row, and show it in one endless line.
#include "base/transport/console_buffer.h"
#include "base/transport/password_mask.h"
#include "base/transport/reply_masker.h"
#include "core/main/console_view.h"
#include "ui/console_box.h"

#include "gui_main.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

constexpr qsizetype kDatagram = 1000;

QString piece() {
    return QString(kDatagram, u'x');
}

// The console after the given number of kilobytes of one row, in datagrams of kDatagram.
void fill(base::ReplyMasker& masker, base::ConsoleBuffer& console, qsizetype kilobytes) {
    QString row;
    for (qsizetype i = 0; i < kilobytes; ++i)
        row += masker.mask(piece());
    console.appendReply(row);
}

void EndlessRowMasked(benchmark::State& state) {
    base::ReplyMasker masker;
    base::ConsoleBuffer console(base::kConsoleRowLimit);
    fill(masker, console, state.range(0));
    const QString datagram = piece();
    for (auto _ : state) {
        console.appendReply(masker.mask(datagram));
        // The row's length as the store holds it: building the whole text again would cost
        // more than the datagram.
        benchmark::DoNotOptimize(console.store().endPosition());
    }
    state.SetItemsProcessed(state.iterations());
}

// The form that masks the open row whole at every datagram.
void EndlessRowMaskedWhole(benchmark::State& state) {
    QString open(state.range(0) * kDatagram, u'x');
    const QString datagram = piece();
    for (auto _ : state) {
        const QString before = base::MaskPasswordReplies(open);
        open += datagram;
        benchmark::DoNotOptimize(base::MaskPasswordReplies(open).mid(before.size()));
    }
    state.SetItemsProcessed(state.iterations());
}

// The same datagrams shown in the console's view; rowLimit 0 keeps the row in one line.
void showRow(benchmark::State& state, qsizetype rowLimit) {
    base::ReplyMasker masker;
    base::ConsoleBuffer console(rowLimit);
    fill(masker, console, state.range(0));
    ui::ConsoleBox view;
    view.resize(800, 400);
    view.show();
    core::BindConsoleView(console, &view);
    const QString datagram = piece();
    for (auto _ : state) {
        console.appendReply(masker.mask(datagram));
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations());
}

void EndlessRowShown(benchmark::State& state) {
    showRow(state, base::kConsoleRowLimit);
}

void EndlessRowShownInOneLine(benchmark::State& state) {
    showRow(state, 0);
}

// Fixed iterations keep the row near its starting length.
BENCHMARK(EndlessRowMasked)
    ->RangeMultiplier(4)
    ->Range(16, 4096)
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(EndlessRowMaskedWhole)
    ->RangeMultiplier(4)
    ->Range(16, 1024)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(EndlessRowShown)
    ->RangeMultiplier(4)
    ->Range(16, 1024)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(EndlessRowShownInOneLine)
    ->RangeMultiplier(4)
    ->Range(16, 256)
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
