// What the log viewer costs the UI thread when it opens a log the logger wrote at the console's
// bound (a million lines, as the console held a flood of status replies), and one log of a
// single line of 5 MB: each wait is the time one turn of the loop takes (the click on View, a
// slice of the log, a layout, a paint), the worst printed beside the whole. Beside them, their
// control: the same log read whole and set into a plain text box in one turn, as the viewer did
// before it read a log a slice at a time.
#include "desktop/desktop_rig.h"

#include "base/helpers/text_file.h"
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"
#include "desktop/log/frm_log.h"
#include "desktop/log/frm_log_viewer.h"
#include "platform/scripted_dialogs.h"
#include "ui/console_box.h"

#include "lib/flood_datagram.h"

#include "gui_main.h"
#include "waits.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <cstdio>

namespace {

using desktop::frmLog;
using desktop::frmLogViewer;

// The log of a console at its bound: the text as the logger writes it, CR LF line ends and one
// after the last line.
QByteArray logAtTheBound() {
    base::ConsoleBuffer console(base::ConsoleBuffer::Bounds{0, base::kConsoleLineLimit, 0});
    for (long long n = 0; console.store().lineCount() < base::kConsoleLineLimit; ++n)
        console.appendReplyAnsi(base::CleanReplyAnsi(simserver::FloodDatagram(n), true));
    return console.store().ansiText("\r\n") + "\r\n";
}

// One line of 5 MB of names and blanks, as a damaged log may hold.
QByteArray oneLongLine() {
    QByteArray line;
    for (int n = 0; line.size() < 5'000'000; ++n)
        line += "Player_" + QByteArray::number(n) + ' ';
    return line + "\r\n";
}

void report(benchmark::State& state, const char* what, const Waits& waits, qsizetype bytes) {
    report(state, what, waits);
    state.counters["turns"] = waits.turns;
    state.counters["file_bytes"] = double(bytes);
    std::printf("%s: %d turns over a file of %lld bytes\n", what, waits.turns,
                static_cast<long long>(bytes));
}

// The logger lists the log, View opens it in the viewer; the turns that follow until the viewer
// holds it whole, and a few more for the layouts and paints after the last slice.
void viewedThroughTheLogger(benchmark::State& state, const char* what, const QByteArray& log) {
    for (auto _ : state) {
        DesktopRig rig;
        rig.writeFile(QStringLiteral("Logs/Console/log1.log"), log);
        auto* logger = rig.show<frmLog>();
        logger->lstLogs->setCurrentRow(0);
        for (int i = 0; i < 5; ++i)
            turn(rig);

        Waits waits;
        waits.add(timed([&] { logger->cmdViewLog->click(); }));
        auto* viewer = rig.forms.find<frmLogViewer>(QLatin1String(frmLogViewer::kName));
        if (!viewer) {
            state.SkipWithError("the viewer did not open");
            return;
        }
        for (int i = 0; i < 100'000 && viewer->filling(); ++i)
            waits.add(turn(rig));
        for (int i = 0; i < 60; ++i)
            waits.add(turn(rig));
        if (viewer->filling() || viewer->log().lineCount() != log.count('\n') + 1 ||
            !rig.world.dialogs.shown().empty()) {
            state.SkipWithError("the log was not shown whole");
            return;
        }
        report(state, what, waits, log.size());
        state.counters["lines"] = double(viewer->log().lineCount());
    }
}

void MillionLineLog(benchmark::State& state) {
    viewedThroughTheLogger(state, "a million-line log viewed", logAtTheBound());
}

void OneLineOf5MB(benchmark::State& state) {
    viewedThroughTheLogger(state, "a log of one 5 MB line viewed", oneLongLine());
}

// Control: the log read whole and set into a shown plain text box in one turn.
void WholeIntoATextBox(benchmark::State& state) {
    const QByteArray log = logAtTheBound();
    for (auto _ : state) {
        DesktopRig rig;
        rig.writeFile(QStringLiteral("Logs/Console/log1.log"), log);
        QPlainTextEdit box;
        box.setReadOnly(true);
        box.resize(640, 480);
        box.show();
        QApplication::processEvents();
        Waits waits;
        waits.add(timed([&] {
            box.setPlainText(
                base::LoadTextFile(rig.world.dialogs, rig.path("Logs/Console/log1.log")));
            QApplication::processEvents();
        }));
        for (int i = 0; i < 5; ++i)
            waits.add(turn(rig));
        report(state, "the same log set whole into a text box", waits, log.size());
    }
}

BENCHMARK(MillionLineLog)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OneLineOf5MB)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeIntoATextBox)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
