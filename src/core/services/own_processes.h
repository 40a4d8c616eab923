#pragma once
// The child processes this copy of the program started and still runs (the UCON client of the
// chat monitor): the only processes the program may end.

#include <QString>

#include <vector>

namespace core {

class OwnProcesses {
public:
    struct Entry {
        QString exeName;  // the program's file name, e.g. "rezuv-ucon"
        qint64 pid = 0;
    };

    virtual ~OwnProcesses() = default;

    virtual std::vector<Entry> running() const = 0;
    // Ends the child with that id; false for an id that is not one of ours.
    virtual bool terminate(qint64 pid) = 0;
};

}  // namespace core
