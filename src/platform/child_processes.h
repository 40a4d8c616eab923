#pragma once
// Child programs this copy of the program starts and keeps (the chat monitor's UCON client): the
// record of them is the only list of processes the program may end. Started with an argument
// list, never through a shell.

#include <QString>
#include <QStringList>

#include <vector>

namespace platform {

class ChildProcesses {
public:
    struct Child {
        QString name;  // the program's file name, without its folder
        qint64 pid = 0;
    };

    virtual ~ChildProcesses() = default;

    // Starts program with args in workingDir as a child of this process; its id, or 0 when it
    // could not be started.
    virtual qint64 start(const QString& program, const QStringList& args,
                         const QString& workingDir) = 0;
    // The children still running, in the order they were started.
    virtual std::vector<Child> running() const = 0;
    // Ends the child with that id; false for an id that is not one of the running children.
    virtual bool terminate(qint64 pid) = 0;
};

}  // namespace platform
