// The clock contract on virtual time, where every time and count is exact.
#include "clock_contract.h"

#include "platform/sim_clock.h"

namespace {

struct SimDriver {
    static constexpr bool kExact = true;
    static constexpr std::int64_t kTolMs = 0;
    static constexpr int kCountTol = 0;
    static constexpr double kWaitScale = 1.0;

    void run(std::int64_t ms) { clock.advance(ms); }
    bool runUntil(const std::function<bool()>& pred, std::int64_t maxMs) {
        return clock.runUntil(pred, maxMs);
    }

    platform::SimClock clock;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Sim, ClockContract, ::testing::Types<SimDriver>);
