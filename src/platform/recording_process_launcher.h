#pragma once
// The test double of ProcessLauncher: records every start and answers as the test says.

#include "process.h"

#include <vector>

namespace platform {

class RecordingProcessLauncher : public ProcessLauncher {
public:
    struct Start {
        QString program;
        QStringList args;
        QString workingDir;
    };

    bool start(const QString& program, const QStringList& args,
               const QString& workingDir) override {
        starts.push_back({program, args, workingDir});
        return result;
    }

    // What every start answers.
    bool result = true;
    std::vector<Start> starts;
};

}  // namespace platform
