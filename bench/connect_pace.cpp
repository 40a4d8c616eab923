// The pace of the command road on the real clock and real UDP: the whole program, put together
// as main.cpp does it (test doubles for the tray, HTTP, processes and boxes), connects to the
// simulated Call of Duty 4 server on 127.0.0.1 and reads its settings window back. The figures
// are the times the server saw: the connect's three queries (due 1.6 s apart, "Connected!" 5.6 s
// after the click) and the read-back's queries (due 600 ms apart, none a tick late).
// With REZUV_PACE_PORT set, the program talks to a simulated server started apart on that port
// of 127.0.0.1 (simserver --log FILE, whose log then holds the times): REZUV_PACE_GAME names its
// game (cod2 or cod4, the default), and on Call of Duty 2 the "Sniper only" batch follows the
// read-back.
#include "app/program_rig.h"

#include "lib/udp_server_host.h"
#include "platform/qt_clock.h"
#include "platform/qt_udp.h"
#include "platform/system_routes.h"
#include "settings/settings_window.h"

#include "gui_main.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace {

// The ports the machine leaves to these tries.
constexpr quint16 kFirstPort = 29150;
constexpr quint16 kLastPort = 29199;

struct Gaps {
    std::int64_t least = 0;
    std::int64_t most = 0;
    double mean = 0;
    // Gaps a whole 300 ms tick or more past the 600 ms due.
    int late = 0;
};

Gaps GapsOf(const std::vector<std::int64_t>& times, std::int64_t dueMs) {
    Gaps gaps;
    if (times.size() < 2)
        return gaps;
    gaps.least = times[1] - times[0];
    gaps.most = gaps.least;
    std::int64_t sum = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        const std::int64_t gap = times[i] - times[i - 1];
        gaps.least = std::min(gaps.least, gap);
        gaps.most = std::max(gaps.most, gap);
        sum += gap;
        if (gap >= dueMs + 250)
            ++gaps.late;
    }
    gaps.mean = double(sum) / double(times.size() - 1);
    return gaps;
}

void ConnectAndRetrieveCoD4(benchmark::State& state) {
    const quint16 outsidePort = qEnvironmentVariableIntValue("REZUV_PACE_PORT");
    const bool cod2 = qEnvironmentVariable("REZUV_PACE_GAME") == QLatin1String("cod2");
    for (auto _ : state) {
        simserver::SimGameServer server(simserver::Game::CoD4, QStringLiteral("pw"));
        simserver::UdpServerHost host(server);
        QString error;
        bool listening = outsidePort != 0;
        for (quint16 port = kFirstPort; port <= kLastPort && !listening; ++port)
            listening = host.listen(QHostAddress::LocalHost, port, &error);
        if (!listening) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
        const quint16 serverPort = outsidePort != 0 ? outsidePort : host.port();

        // Before the program, which goes first.
        platform::QtClock clock;
        platform::QtUdpFactory udp;
        platform::SystemRoutes routes;
        ProgramRig rig;
        rig.world.services.clock = &clock;
        rig.world.services.udp = &udp;
        rig.world.services.routes = &routes;
        core::frmMain* main = rig.start();
        if (!main) {
            state.SkipWithError("the program did not start");
            return;
        }
        rig.fill(QStringLiteral("127.0.0.1"), QString::number(serverPort));

        QElapsedTimer took;
        took.start();
        main->cmdConnect->click();
        clock.waitUntil([&] { return rig.ended() || took.elapsed() > 20000; });
        const std::int64_t connectMs = took.elapsed();
        const QString game = cod2 ? QStringLiteral("cod2") : QStringLiteral("cod4");
        if (main->GameTag() != game) {
            state.SkipWithError("the program did not connect");
            return;
        }
        std::vector<std::int64_t> connectQueries;
        for (const auto& request : server.requests())
            connectQueries.push_back(request.atMs);
        const std::size_t connectRequests = server.requests().size();

        const QString windowName =
            cod2 ? QStringLiteral("frmDialogCoD2") : QStringLiteral("frmDialogCoD4");
        auto* window = dynamic_cast<settings::SettingsWindow*>(rig.forms.show(windowName));
        if (!window) {
            state.SkipWithError("no settings window");
            return;
        }
        window->control<QAbstractButton>(QStringLiteral("cmdGetServerInfo"))->click();
        clock.waitUntil([&] { return !window->retrieving() || took.elapsed() > 90000; });
        if (cod2) {
            window->control<QAbstractButton>(QStringLiteral("cmdSniperOnly"))->click();
            clock.waitSeconds(21 * 0.8 + 3);
        }
        std::vector<std::int64_t> queries;
        for (std::size_t i = connectRequests; i < server.requests().size(); ++i) {
            if (server.requests()[i].command != QLatin1String("status"))
                queries.push_back(server.requests()[i].atMs);
        }

        const Gaps connect = GapsOf(connectQueries, 1600);
        const Gaps read = GapsOf(queries, 600);
        state.counters["connect_ms"] = double(connectMs);
        state.counters["connect_gap_min_ms"] = double(connect.least);
        state.counters["connect_gap_max_ms"] = double(connect.most);
        state.counters["retrieve_queries"] = double(queries.size());
        state.counters["retrieve_gap_min_ms"] = double(read.least);
        state.counters["retrieve_gap_max_ms"] = double(read.most);
        state.counters["retrieve_gap_mean_ms"] = read.mean;
        state.counters["retrieve_gaps_late"] = double(read.late);
        state.counters["console_lines_not_answered"] =
            double(main->console().text().count(QStringLiteral("did not answer")));
        rig.forms.unload(windowName);
        rig.world.clock.flushEvents();
    }
}

BENCHMARK(ConnectAndRetrieveCoD4)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
