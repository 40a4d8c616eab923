#pragma once
// A save run in a child process that is killed at a chosen point, as a kill -9 would end the
// program: after one of a file replacement's steps, or in the middle of writing, once the file
// being written holds that many bytes.

#include "platform/file_replace.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <functional>
#include <optional>

namespace killtest {

struct KillPoint {
    const char* name;
    std::optional<platform::ReplaceStep> afterStep;
    qint64 atByte = -1;
};

// The replacement steps, each a point of its own.
inline constexpr KillPoint kAfterEachStep[] = {
    {"temporary made", platform::ReplaceStep::TemporaryMade},
    {"written", platform::ReplaceStep::Written},
    {"synced", platform::ReplaceStep::Synced},
    {"closed", platform::ReplaceStep::Closed},
    {"renamed", platform::ReplaceStep::Renamed},
};

inline platform::ReplaceStep g_killAfter = platform::ReplaceStep::TemporaryMade;

// False when the save ended before the point came.
inline bool KilledDuring(const std::function<void()>& save, const KillPoint& at) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (at.atByte >= 0) {
            // The kernel ends a process that writes past its file size limit.
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            const rlimit size{rlim_t(at.atByte), rlim_t(at.atByte)};
            ::setrlimit(RLIMIT_FSIZE, &size);
        }
        if (at.afterStep) {
            g_killAfter = *at.afterStep;
            platform::SetReplaceStepHook([](platform::ReplaceStep step) {
                if (step == g_killAfter)
                    std::raise(SIGKILL);
            });
        }
        save();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

}  // namespace killtest
