// The echo service's pure parts: which addresses count as dotted IPv4, and what the ping
// program's exit code and output say.
#include "platform/host_lookup.h"
#include "platform/icmp_echo.h"

#include <gtest/gtest.h>

namespace {

// The form counts as well as the value: 0001 is refused although it equals 1, and +4 although a
// number parser might take the sign. A port or a leading space is not trimmed off but makes the
// whole text invalid.
TEST(Echo, DottedIPv4AddressesOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", true},        {"10.0.0.255", true},  {"0.0.0.0", true},
        {"10.0.0", false},          {"10.0.0.1.5", false}, {"10.0.0.256", false},
        {"10.0.0.1:28960", false},  {"10..0.1", false},    {"", false},
        {"cod.example.org", false}, {" 10.0.0.1", false},  {"1.2.3.+4", false},
        {"0001.2.3.4", false},
    };
    for (const auto& [address, valid] : cases)
        EXPECT_EQ(platform::IsDottedIPv4(address), valid) << address;
}

TEST(Echo, HostNamesAndTheFirstIPv4Address) {
    const std::pair<const char*, bool> names[] = {
        {"cod.example.org", true},
        {"localhost", true},
        {"my-server1.lan", true},
        {"10.0.0", false},
        {"10.0.0.256", false},
        {"10.0.0.1", false},
        {"", false},
        {"cod.example.org:28960", false},
        {"-x.org", false},
        {"a b.org", false},
        {"[::1]", false},
    };
    for (const auto& [text, name] : names)
        EXPECT_EQ(platform::LooksLikeHostName(text), name) << text;
    // The IPv6 entry is skipped and the list's order decides between the two that remain: .7
    // stands before .8.
    EXPECT_EQ(platform::FirstIPv4(
                  {QHostAddress("::1"), QHostAddress("10.0.0.7"), QHostAddress("10.0.0.8")}),
              QHostAddress("10.0.0.7"));
    // With no IPv4 address to give, the result is a null QHostAddress, the same for an empty list.
    EXPECT_TRUE(platform::FirstIPv4({QHostAddress("::1")}).isNull());
    EXPECT_TRUE(platform::FirstIPv4({}).isNull());
}

// Exit code and text decide together. Code 0 still needs a time within the limit to be an answer,
// and code 2 splits by its message into a passing network fault or a ping that cannot be used.
TEST(Echo, WhatThePingProgramSays) {
    using Kind = platform::EchoResult::Kind;
    const struct {
        const char* name;
        int exitCode;
        const char* output;
        Kind kind;
        // Whole milliseconds, rounded: 12.6 gives 13 and 0.041 gives 0. An answer can therefore
        // report 0, and the kind must be read to tell it from no answer.
        int ms;
    } cases[] = {
        {"answer", 0,
         "PING 10.0.0.1 (10.0.0.1) 56(84) bytes of data.\n"
         "64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=12.6 ms\n",
         Kind::Answer, 13},
        {"below a millisecond", 0, "64 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.041 ms\n",
         Kind::Answer, 0},
        {"busybox's form", 0, "64 bytes from 10.0.0.1: seq=0 ttl=64 time=3.100 ms\n", Kind::Answer,
         3},
        {"later than the limit", 0, "64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=250 ms\n",
         Kind::NoAnswer, 0},
        {"no time in the output", 0, "something else\n", Kind::NoAnswer, 0},
        {"no answer", 1, "1 packets transmitted, 0 received, 100% packet loss\n", Kind::NoAnswer,
         0},
        {"not permitted", 2, "ping: socktype: SOCK_RAW\nping: socket: Operation not permitted\n",
         Kind::Unavailable, 0},
        // A network that is down fails this echo, not the meter: the next one may pass.
        {"network unreachable", 2, "ping: connect: Network is unreachable\n", Kind::NoAnswer, 0},
        {"no route on sending", 2, "ping: sendmsg: No route to host\n", Kind::NoAnswer, 0},
        {"network down", 2, "ping: sendto: Network is down\n", Kind::NoAnswer, 0},
        {"no buffer space", 2, "ping: sendmsg: No buffer space available\n", Kind::NoAnswer, 0},
        {"bad option", 2, "ping: invalid argument: 'x'\n", Kind::Unavailable, 0},
    };
    for (const auto& c : cases) {
        // The limit is 200 ms, so the reply that took 250 counts as no answer and its time is
        // dropped.
        const platform::EchoResult result = platform::ReadPingOutput(c.exitCode, c.output, 200);
        EXPECT_EQ(result.kind, c.kind) << c.name;
        EXPECT_EQ(result.roundTripMs, c.ms) << c.name;
    }
    // The reason is the program's own message without the line break at its end.
    EXPECT_EQ(platform::ReadPingOutput(2, "ping: socktype: SOCK_RAW\n", 200).reason,
              "ping: socktype: SOCK_RAW");
}

}  // namespace
