// A real echo to 127.0.0.1 through the service the program uses, by whichever way this machine
// allows: an ICMP datagram socket, or the ping program. Skipped, with the reason, where neither.
#include "real_wait.h"

#include "platform/icmp_echo.h"
#include "platform/qt_process_launcher.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(IcmpEchoIntegration, LoopbackAnswersWithoutBlocking) {
    platform::QtClock clock;
    platform::QtProcessLauncher process;
    platform::IcmpEchoService echo(&process);
    std::optional<platform::EchoResult> result;
    echo.echo("127.0.0.1", 200, [&](const platform::EchoResult& r) { result = r; });
    // The answer never comes inside the call.
    EXPECT_FALSE(result);
    ASSERT_TRUE(RunRealUntil(
        clock, [&] { return result.has_value(); }, 5000));
    if (result->kind == platform::EchoResult::Kind::Unavailable)
        GTEST_SKIP() << "no echo on this machine: " << result->reason.toStdString();
    EXPECT_EQ(result->kind, platform::EchoResult::Kind::Answer);
    EXPECT_GE(result->roundTripMs, 0);
    EXPECT_LE(result->roundTripMs, 200);
}

TEST(IcmpEchoIntegration, AMissingPingProgramMakesTheEchoUnavailableWhereNoSocketIsAllowed) {
    platform::QtClock clock;
    platform::QtProcessLauncher process;
    platform::IcmpEchoService echo(&process, "/nonexistent/ping");
    std::optional<platform::EchoResult> result;
    echo.echo("127.0.0.1", 200, [&](const platform::EchoResult& r) { result = r; });
    ASSERT_TRUE(RunRealUntil(
        clock, [&] { return result.has_value(); }, 5000));
    if (result->kind == platform::EchoResult::Kind::Answer)
        GTEST_SKIP() << "this machine allows ICMP datagram sockets: the program is not used";
    EXPECT_EQ(result->kind, platform::EchoResult::Kind::Unavailable);
    EXPECT_FALSE(result->reason.isEmpty());
}

}  // namespace
