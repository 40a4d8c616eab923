// The lists an admin makes long by use, filled into their boxes as the windows fill them: a
// history of 100 k lines into its combo box (the command line, the say box, Kick Center's
// reasons), its list popped up, and a list box of 100 k entries (the word lists, the Messaging
// Center's messages), shown. Each is the longest single wait of the loop, the whole beside it.
#include "ui/history_field.h"
#include "ui/list_fill.h"

#include "gui_main.h"
#include "waits.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <functional>

namespace {

constexpr int kLines = 100'000;

QStringList longLines(const char* stem) {
    QStringList lines;
    for (int i = 0; i < kLines; ++i)
        lines.append(
            QStringLiteral("%1 %2 of a long list, as typed").arg(QLatin1String(stem)).arg(i));
    return lines;
}

// The step, then turns of the loop until nothing is left to do: the worst and the whole.
void measure(benchmark::State& state, const char* what, const std::function<void()>& step) {
    Waits waits;
    waits.add(timed(step));
    for (int i = 0; i < 2000; ++i)
        waits.add(timed([] { QApplication::processEvents(); }));
    report(state, what, waits);
}

void LongHistory(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Commands.log"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(longLines("status").join(QLatin1String("\r\n")).toLatin1() + "\r\n");
    }
    for (auto _ : state) {
        QComboBox combo;
        ui::MakeHistoryField(&combo);
        combo.resize(300, 24);
        // As a window's load fills it, before the window is shown.
        measure(state, "history_fill", [&] {
            ui::LoadComboFromFile(path, &combo);
            combo.show();
        });
        measure(state, "history_popup", [&] { combo.showPopup(); });
        combo.hidePopup();
    }
}

void LongListBox(benchmark::State& state) {
    const QStringList words = longLines("word");
    for (auto _ : state) {
        QListWidget list;
        ui::MakeLongList(&list);
        list.resize(300, 300);
        list.show();
        QApplication::processEvents();
        measure(state, "list_fill", [&] { list.addItems(words); });
        measure(state, "list_scroll_to_end", [&] { list.scrollToBottom(); });
    }
}

BENCHMARK(LongHistory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LongListBox)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
