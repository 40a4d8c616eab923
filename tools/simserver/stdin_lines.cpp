/*
 * Collects standard input in a buffer whenever the event loop finds it readable, and passes on the
 * whole lines.
 */
#include "stdin_lines.h"

#include <QSocketNotifier>

#include <unistd.h>

namespace simserver {

StdinLines::StdinLines(std::function<void(const QByteArray& line)> onLine)
    : m_onLine(std::move(onLine)),
      m_input(std::make_unique<QSocketNotifier>(STDIN_FILENO, QSocketNotifier::Read)) {
    QObject::connect(m_input.get(), &QSocketNotifier::activated, m_input.get(),
                     [this] { readInput(); });
}

StdinLines::~StdinLines() = default;

void StdinLines::readInput() {
    char chunk[256];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (got <= 0) {
        // The writer is gone: nothing more will come.
        m_input->setEnabled(false);
        return;
    }
    m_line.append(chunk, got);
    // One read may bring several lines or part of one. An unfinished line stays in the buffer for
    // the next read, and is not passed on if the input ends there.
    for (qsizetype end = m_line.indexOf('\n'); end >= 0; end = m_line.indexOf('\n')) {
        const QByteArray line = m_line.left(end);
        m_line.remove(0, end + 1);
        m_onLine(line);
    }
}

}  // namespace simserver
