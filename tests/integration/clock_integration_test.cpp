// The clock contract on the real clock, within tolerances: CI machines are loaded, so a time may
// come late and a count be off by one. The waits run shortened to keep the whole run short.
#include "../platform/clock_contract.h"

#include "platform/qt_clock.h"
#include "real_wait.h"

namespace {

struct QtDriver {
    static constexpr bool kExact = false;
    static constexpr std::int64_t kTolMs = 150;
    static constexpr int kCountTol = 1;
    static constexpr double kWaitScale = 0.4;

    void run(std::int64_t ms) {
        runUntil([] { return false; }, ms);
    }
    bool runUntil(const std::function<bool()>& pred, std::int64_t maxMs) {
        return RunRealUntil(clock, pred, maxMs);
    }

    platform::QtClock clock;
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Qt, ClockContract, ::testing::Types<QtDriver>);
