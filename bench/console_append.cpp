// What one reply datagram costs the console and ReplyBuffer as they grow, beside the form that
// replaces the whole text at every datagram.
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

// One datagram as it comes off the wire: the header and four rows of a status listing.
QString rawDatagram() {
    QString text = QString(4, QChar(0xFF)) + QStringLiteral("print\n");
    for (int row = 0; row < 4; ++row)
        text += QStringLiteral("%1   120   45 ^1Player^7%1        0 10.0.0.%1:28960  1234 25000\n")
                    .arg(row);
    return text;
}

// A console already holding the given number of rows.
QString filledText(qsizetype lines) {
    const QString row =
        QStringLiteral("\r\n  7    33   48 SomePlayer      0 10.0.0.7:28960  4321 25000");
    QString text;
    text.reserve(row.size() * lines);
    for (qsizetype i = 0; i < lines; ++i)
        text += row;
    return text;
}

void ConsoleBufferAppend(benchmark::State& state) {
    const QString raw = rawDatagram();
    base::ConsoleBuffer console;
    base::ConsoleBuffer replyBuffer;
    console.setText(filledText(state.range(0)));
    replyBuffer.setText(console.text());
    // The first append unshares the texts; that copy is not what is measured.
    console.append(QStringLiteral("\r\n"));
    replyBuffer.append(QStringLiteral("\r\n"));
    for (auto _ : state) {
        const QString cleaned = base::CleanReply(raw, true);
        console.appendReply(base::MaskPasswordReplies(cleaned));
        replyBuffer.appendReply(cleaned);
        // What the datagram added, not the whole text built again from the store: that is
        // what a reader of the text would pay, not the append.
        benchmark::DoNotOptimize(console.store().endPosition());
        benchmark::DoNotOptimize(replyBuffer.store().endPosition());
    }
    state.SetItemsProcessed(state.iterations());
}

// The baseline: both texts built anew from old text, CR LF and the datagram.
void WholeTextReplaced(benchmark::State& state) {
    const QString raw = rawDatagram();
    QString console = filledText(state.range(0));
    QString replyBuffer = console;
    for (auto _ : state) {
        const QString cleaned = base::CleanReply(raw, true);
        console = console + QStringLiteral("\r\n") + base::MaskPasswordReplies(cleaned);
        replyBuffer = replyBuffer + QStringLiteral("\r\n") + cleaned;
        benchmark::DoNotOptimize(console.constData());
        benchmark::DoNotOptimize(replyBuffer.constData());
    }
    state.SetItemsProcessed(state.iterations());
}

// Fixed iterations keep the texts near their starting size (a few rows a datagram).
BENCHMARK(ConsoleBufferAppend)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeTextReplaced)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);
// At a million rows each datagram copies some hundred megabytes: a few are enough.
BENCHMARK(WholeTextReplaced)->Arg(1000000)->Iterations(5)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
