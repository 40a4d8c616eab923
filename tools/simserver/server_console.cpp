/*
 * Runs lines from standard input as console commands on the simulated server and prints each
 * command with its output, flushed at once for a reader on a pipe.
 */
#include "server_console.h"

#include <cstdio>

namespace simserver {

ServerConsole::ServerConsole(SimGameServer& server)
    : m_server(server), m_input([this](const QByteArray& line) { runLine(line); }) {}

void ServerConsole::runLine(const QByteArray& typed) {
    const QString line = QString::fromUtf8(typed).trimmed();
    if (line.isEmpty())
        return;
    const QString output = m_server.console(line);
    std::printf("console: %s\n%s", qPrintable(line), qPrintable(output));
    std::fflush(stdout);
}

}  // namespace simserver
