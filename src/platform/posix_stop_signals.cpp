#include "posix_stop_signals.h"

#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// The handler reaches the pipe only through this; lock-free, so reading it in signal context
// is safe.
std::atomic<int> g_writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void onStopSignal(int signal) {
    // Async-signal-safe only: write(2), and errno kept for the code the signal interrupted.
    const int saved = errno;
    const int fd = g_writeEnd.load(std::memory_order_relaxed);
    if (fd >= 0) {
        const unsigned char number = static_cast<unsigned char>(signal);
        // A full pipe already holds requests enough; this one may go.
        [[maybe_unused]] const ssize_t written = ::write(fd, &number, 1);
    }
    errno = saved;
}

}  // namespace

PosixStopSignals::PosixStopSignals() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_read = ends[0];
    m_write = ends[1];
    g_writeEnd.store(m_write);
    m_notifier = std::make_unique<QSocketNotifier>(m_read, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                     [this] { readPipe(); });
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume: the rest of the program never sees EINTR from these.
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

PosixStopSignals::~PosixStopSignals() {
    if (m_read < 0)
        return;
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
    g_writeEnd.store(-1);
    m_notifier.reset();
    ::close(m_read);
    ::close(m_write);
}

void PosixStopSignals::setOnStop(std::function<void(int signal)> onStop) {
    m_onStop = std::move(onStop);
}

void PosixStopSignals::readPipe() {
    unsigned char numbers[16];
    for (;;) {
        const ssize_t got = ::read(m_read, numbers, sizeof numbers);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return;
        for (ssize_t i = 0; i < got; ++i) {
            if (m_onStop)
                m_onStop(numbers[i]);
        }
    }
}

}  // namespace platform
