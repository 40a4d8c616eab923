// The whole program connected and idle, its main window shown, on the simulated world: the
// wake-ups a second it would have on a real clock (each task the simulated clock runs is one),
// counted over ten minutes of virtual time. The real clock's count is the X11 script's (--idle).
#include "app/program_rig.h"

#include "gui_main.h"

#include <benchmark/benchmark.h>

namespace {

void ConnectedIdle(benchmark::State& state) {
    for (auto _ : state) {
        ProgramRig rig;
        rig.addServer(simserver::Game::CoD4);
        if (!rig.startConnected()) {
            state.SkipWithError("the program did not connect");
            return;
        }
        rig.world.run(2000);
        const std::uint64_t before = rig.world.clock.tasksRun();
        rig.world.run(600'000);
        state.counters["wakeups_per_s"] = double(rig.world.clock.tasksRun() - before) / 600;
    }
}

BENCHMARK(ConnectedIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
