// What the chat monitor's pass costs: reading a log of many records (records, kinds, fields and
// the match against a word list), and adding a chat line to a chat box that already holds many.
// The chat box only grows at its end; the baseline rewrites the whole box for each line, as
// replacing the markers and the leave key throughout the box would.
#include "admin/chat/chat_log.h"
#include "admin/chat/chat_actions.h"
#include "admin/chat/chat_box.h"
#include "gui_main.h"

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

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

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
