#pragma once
// The record of child processes the platform keeps for this copy of the program (the UCON
// client the chat monitor started), as the kill walk lists and ends them.

#include "core/services/own_processes.h"
#include "platform/child_processes.h"

namespace core {

class ChildOwnProcesses final : public OwnProcesses {
public:
    explicit ChildOwnProcesses(platform::ChildProcesses& children) : m_children(children) {}

    std::vector<Entry> running() const override {
        std::vector<Entry> entries;
        for (const platform::ChildProcesses::Child& child : m_children.running())
            entries.push_back({child.name, child.pid});
        return entries;
    }
    bool terminate(qint64 pid) override { return m_children.terminate(pid); }

private:
    platform::ChildProcesses& m_children;
};

}  // namespace core
