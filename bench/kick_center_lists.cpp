// What Kick Center costs the UI thread: its first open in the program, with a busy server's
// reasons and bans, and the listing of 64 players; and, with the local ban list at the size a
// long-running server's Bans.lst reaches (10 MB, names with colour codes), the open that fills the
// list, the Unban tab shown, one unban and one ban, and the open of a Bans.lst that holds one
// line of 5 MB (a damaged or hostile file). Each wait is the time one turn of the loop takes (a
// click, a slice of the list, a layout, a paint), the worst printed beside the whole. The list's
// saves go to a writer thread of their own, as the program's do. Beside them, their control: the
// whole list written to disk, which is why the window never writes a list that long itself.
#include "admin/admin_rig.h"

#include "base/helpers/list_file.h"
#include "platform/thread_file_writer.h"
#include "ui/long_list_view.h"

#include "gui_main.h"
#include "waits.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>

namespace {

using admin::frmDialogKickCenter;

// About 10 MB of names, one a line: a fifth with colour codes, lengths from 6 to 30.
QByteArray longBanList() {
    QByteArray bytes;
    bytes.reserve(10'500'000);
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int n = 0; bytes.size() < 10'000'000; ++n) {
        QByteArray name;
        if (next() % 5 == 0)
            name += '^' + QByteArray::number(next() % 10);
        name += "Player_" + QByteArray::number(n);
        const int pad = int(next() % 18);
        for (int i = 0; i < pad; ++i)
            name += char('a' + next() % 26);
        bytes += name + "\r\n";
    }
    return bytes;
}

// Turns until done holds (and a few more, for the layouts and paints that follow).
void turnsUntil(AdminRig& rig, Waits& waits, const std::function<bool()>& done) {
    for (int i = 0; i < 100'000 && !done(); ++i)
        waits.add(turn(rig));
    for (int i = 0; i < 5; ++i)
        waits.add(turn(rig));
}

// Kick Center shown, the click's wait counted; null, the benchmark failed, when it did not open.
frmDialogKickCenter* openTimed(benchmark::State& state, AdminRig& rig, Waits& open) {
    frmDialogKickCenter* window = nullptr;
    open.add(timed([&] { window = rig.kickCenter(); }));
    if (!window)
        state.SkipWithError("Kick Center did not open");
    return window;
}

qsizetype shownBans(const frmDialogKickCenter& window) {
    return window.banRows().shown();
}

// Turns until the writer thread has replaced Bans.lst with a file of another size; untimed.
void untilWritten(AdminRig& rig, qint64 before) {
    const QString path = rig.world.services.folder.path(QStringLiteral("Bans.lst"));
    for (int i = 0; i < 100'000 && QFileInfo(path).size() == before; ++i)
        turn(rig);
}

void LongBanList(benchmark::State& state) {
    const QByteArray bans = longBanList();
    for (auto _ : state) {
        // Made before the rig and gone after it, as in the program.
        platform::ThreadFileWriter writer;
        AdminRig rig;
        rig.world.services.files = &writer;
        rig.server.setPlayers({SimPlayer(3, QStringLiteral("^1Cheater"))});
        rig.writeFile(QStringLiteral("Bans.lst"), bans);
        const qsizetype expected = bans.count('\n');

        Waits open;
        frmDialogKickCenter* window = openTimed(state, rig, open);
        if (!window)
            return;
        turnsUntil(rig, open, [&] { return shownBans(*window) == expected; });
        if (shownBans(*window) != expected) {
            state.SkipWithError("the list was not filled");
            return;
        }

        Waits tab;
        tab.add(timed([&] { window->ts1->setCurrentIndex(1); }));
        turnsUntil(rig, tab, [] { return true; });

        Waits unban;
        selectRow(*window->lstLocalBans, int(expected / 2));
        unban.add(timed([&] { window->cmdLocalUnban->click(); }));
        turnsUntil(rig, unban, [&] { return shownBans(*window) == expected - 1; });
        if (shownBans(*window) != expected - 1) {
            state.SkipWithError("the unban did not end");
            return;
        }
        untilWritten(rig, bans.size());

        // The player listed, on the Kick/Ban tab, untimed; then the ban, its say line, its two
        // seconds and its command, until the name is recorded and shown.
        window->ts1->setCurrentIndex(0);
        AdminRig::listPlayers(rig.world, *window);
        if (!AdminRig::select(*window, QStringLiteral("3"))) {
            state.SkipWithError("the player was not listed");
            return;
        }
        const qint64 unbanned =
            QFileInfo(rig.world.services.folder.path(QStringLiteral("Bans.lst"))).size();
        Waits ban;
        ban.add(timed([&] { window->cmdClientBan->click(); }));
        turnsUntil(rig, ban, [&] { return shownBans(*window) == expected; });
        if (window->banRows().bans().names().value(expected - 1) != QStringLiteral("^1Cheater")) {
            state.SkipWithError("the ban was not recorded");
            return;
        }
        untilWritten(rig, unbanned);

        report(state, "open", open);
        report(state, "unban_tab", tab);
        report(state, "unban", unban);
        report(state, "ban", ban);
        state.counters["names"] = double(expected);
    }
}

// A Bans.lst of one 5 MB line between two names: opened, and the Unban tab shown.
void LongLineBanList(benchmark::State& state) {
    const QByteArray bans = "First\r\n" + QByteArray(5'000'000, 'x') + "\r\nLast\r\n";
    for (auto _ : state) {
        AdminRig rig;
        rig.writeFile(QStringLiteral("Bans.lst"), bans);
        Waits open;
        frmDialogKickCenter* window = openTimed(state, rig, open);
        if (!window)
            return;
        turnsUntil(rig, open, [&] { return shownBans(*window) == 3; });
        if (shownBans(*window) != 3) {
            state.SkipWithError("the list was not read");
            return;
        }
        Waits tab;
        tab.add(timed([&] { window->ts1->setCurrentIndex(1); }));
        turnsUntil(rig, tab, [] { return true; });
        report(state, "long_line_open", open);
        report(state, "long_line_unban_tab", tab);
    }
}

// The first Kick Center of the program, then Get Player Info with 64 players on the server;
// its folder holds what a busy server's admin gathers: 5,000 reasons and 5,000 local bans.
void FirstOpenWith64Players(benchmark::State& state) {
    QByteArray reasons;
    QByteArray bans;
    for (int i = 0; i < 5000; ++i) {
        reasons += "camping near the spawn, warning " + QByteArray::number(i) + "\r\n";
        bans += "^" + QByteArray::number(i % 10) + "Cheater_" + QByteArray::number(i) + "\r\n";
    }
    for (auto _ : state) {
        AdminRig rig(simserver::Game::CoD4, QStringLiteral("cod4"));
        rig.server.setPlayerCount(64);
        rig.writeFile(QStringLiteral("Logs/KickCenter/Reason.log"), reasons);
        rig.writeFile(QStringLiteral("Bans.lst"), bans);
        Waits open;
        frmDialogKickCenter* window = openTimed(state, rig, open);
        if (!window)
            return;
        turnsUntil(rig, open, [] { return true; });

        Waits listing;
        listing.add(timed([&] { window->cmdGetPlayerInfo->click(); }));
        for (int i = 0; i < 1100; ++i)
            listing.add(turn(rig));
        if (window->lv1->topLevelItemCount() != 64) {
            state.SkipWithError("the players were not listed");
            return;
        }
        report(state, "first_open", open);
        report(state, "listing", listing);
    }
}

// Control: the whole 10 MB list built and written as a save does, on one thread.
void WholeListWritten(benchmark::State& state) {
    const QStringList names = base::ParseListText(QString::fromLatin1(longBanList()));
    QTemporaryDir folder;
    for (auto _ : state)
        base::SaveListToFile(folder.filePath(QStringLiteral("Bans.lst")), names);
}

// The first open first: it is the program's first window of the kind.
BENCHMARK(FirstOpenWith64Players)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LongBanList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LongLineBanList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeListWritten)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
