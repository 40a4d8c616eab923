// The simulated server's log of what it received: one line per datagram, with every password
// the command sets masked as the console reads the command.
#include "rcon_exchange.h"

#include "lib/request_log.h"
#include "lib/sim_game_server.h"

#include <gtest/gtest.h>

namespace {

TEST(RequestLog, PasswordsTheCommandSetsAreMasked) {
    struct Case {
        const char* command;
        const char* logged;
    } cases[] = {
        {"status", "status"},
        {"g_password secret", "g_password ********"},
        {"set rcon_password \"new one\"", "set rcon_password ********"},
        {"status; SETA g_password x", "status;SETA g_password ********"},
        {"\"g_password\" x", "g_password ********"},
        {"g_password\tx", "g_password ********"},
        {"say hi\nsv_privatePassword p", "say hi;sv_privatePassword ********"},
        {"pb_sv_uconadd 3 203.0.113.7:28970 rezuv1 s3cret",
         "pb_sv_uconadd 3 203.0.113.7:28970 rezuv1 ********"},
        {"pb_sv_uconadd 3 a:1 login", "pb_sv_uconadd 3 a:1 login"},
        // Reading a password cvar shows nothing to hide; the reply is not logged.
        {"g_password", "g_password"},
        {"say g_password x", "say g_password x"},
        {"  status  ;", "  status  ;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(simserver::MaskedCommand(QString::fromLatin1(c.command)),
                  QString::fromLatin1(c.logged))
            << c.command;
}

TEST(RequestLog, TimePasswordAndAnswerOnEachLine) {
    simserver::SimGameServer server(simserver::Game::CoD4, QStringLiteral("pw"));
    server.handle(simtest::rconRequest("pw", "rcon_password next"), 0);
    server.handle(simtest::rconRequest("guess", "status"), 100);
    server.handle(simtest::rconRequest("next", "status"), 1000);
    const QTime at(12, 0, 1, 250);
    const auto& got = server.requests();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(simserver::RequestLogLine(at, got[0]),
              "12:00:01.250 password ok answered rcon_password ********");
    // Within 500 ms of the last one: Call of Duty 4 drops it.
    EXPECT_EQ(simserver::RequestLogLine(at, got[1]), "12:00:01.250 password wrong dropped status");
    EXPECT_EQ(simserver::RequestLogLine(at, got[2]), "12:00:01.250 password ok answered status");
    EXPECT_EQ(simserver::StrangerLogLine(at, 7), "12:00:01.250 not an rcon request (7 bytes)");
}

}  // namespace
