#include "server_console.h"

#include <QSocketNotifier>

#include <unistd.h>

#include <cstdio>

namespace simserver {

ServerConsole::ServerConsole(SimGameServer& server)
    : m_server(server),
      m_input(std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read)) {
    QObject::connect(m_input.get(), &QSocketNotifier::activated, m_input.get(),
                     [this] { readInput(); });
}

ServerConsole::~ServerConsole() = default;

void ServerConsole::readInput() {
    char chunk[256];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
        // The writer is gone: nothing more will come.
        m_input->setEnabled(false);
        return;
    }
    m_line.append(chunk, got);
    for (qsizetype end = m_line.indexOf('\n'); end >= 0; end = m_line.indexOf('\n')) {
        const QString line = QString::fromUtf8(m_line.left(end)).trimmed();
        m_line.remove(0, end + 1);
        if (line.isEmpty())
            continue;
        const QString output = m_server.console(line);
        std::printf("console: %s\n%s", qPrintable(line), qPrintable(output));
        std::fflush(stdout);
    }
}

}  // namespace simserver
