#pragma once
// The record of child processes while no subsystem starts any: empty, so nothing is ever ended.

#include "core/services/own_processes.h"

namespace core {

class NoOwnProcesses final : public OwnProcesses {
public:
    std::vector<Entry> running() const override { return {}; }
    bool terminate(qint64) override { return false; }
};

}  // namespace core
