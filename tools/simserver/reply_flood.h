#pragma once
// A flood of reply datagrams for measuring the program under load: each line "RATE SECONDS" read
// on standard input sends, from the server's socket to its connected client, RATE datagrams a
// second for SECONDS, evenly spaced, each holding four rows of a status listing. Requests that
// come meanwhile wait for the flood's end. When it is done, "flood: N datagrams" is printed.

#include "lib/udp_server_host.h"
#include "stdin_lines.h"

namespace simserver {

class ReplyFlood {
public:
    explicit ReplyFlood(UdpServerHost& host);

private:
    void runLine(const QByteArray& line);
    void run(double rate, double seconds);

    UdpServerHost& m_host;
    StdinLines m_input;
    long long m_sent = 0;
};

}  // namespace simserver
