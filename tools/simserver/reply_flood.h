#pragma once
// A flood of reply datagrams for measuring the program under load: each line "RATE SECONDS" read
// on standard input sends, from the server's socket to its connected client, RATE datagrams a
// second for SECONDS, evenly spaced, each holding four rows of a status listing. Requests that
// come meanwhile wait for the flood's end. When it is done, "flood: N datagrams" is printed.

#include "lib/udp_server_host.h"

#include <QByteArray>

#include <memory>

class QSocketNotifier;

namespace simserver {

class ReplyFlood {
public:
    explicit ReplyFlood(UdpServerHost& host);
    ~ReplyFlood();
    ReplyFlood(const ReplyFlood&) = delete;
    ReplyFlood& operator=(const ReplyFlood&) = delete;

private:
    void readInput();
    void run(double rate, double seconds);

    UdpServerHost& m_host;
    std::unique_ptr<QSocketNotifier> m_input;
    QByteArray m_line;
    long long m_sent = 0;
};

}  // namespace simserver
