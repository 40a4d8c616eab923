#pragma once
// Everything of the outside world a window may use, handed over as one bundle. Later services
// (processes, tray, keys, ping, HTTP/FTP, secrets, the instance lock) join it as they come.

#include "paths.h"

#include <functional>

namespace platform {

class ChildProcesses;
class Clock;
class Dialogs;
class EchoService;
class FileWriter;
class GlobalKeys;
class HostLookup;
class Http;
class InstanceLock;
class ProcessLauncher;
class Routes;
class SecretStore;
class StopSignals;
class Tray;
class UdpFactory;

struct Services {
    Clock* clock = nullptr;
    Dialogs* dialogs = nullptr;
    UdpFactory* udp = nullptr;
    // The local end that reaches a peer; null where none may be asked (then none reaches any).
    Routes* routes = nullptr;
    SecretStore* secrets = nullptr;
    InstanceLock* instance = nullptr;
    ProgramFolder folder;
    Tray* tray = nullptr;
    // Replaces files apart from the event loop (the console logger's snapshots, Kick Center's
    // ban list); required where either runs.
    FileWriter* files = nullptr;
    // Starts outside programs; null where none may be started (then every start fails).
    ProcessLauncher* process = nullptr;
    // The child programs this copy starts and may end; null where none may be started.
    ChildProcesses* children = nullptr;
    // The chat monitor's UCON client program; empty where none is installed.
    QString uconClient;
    // Fetches texts over HTTP; null where the program may not go on the network (then nothing
    // is fetched).
    Http* http = nullptr;
    // ICMP echoes for the ping meter; null where none may be sent (then the meter says it is
    // unavailable).
    EchoService* echo = nullptr;
    // Host names looked up to an IPv4 address (the ping meter's server given by name); null
    // where none may be looked up.
    HostLookup* lookup = nullptr;
    // The desktop's global key combinations; null where the program takes none.
    GlobalKeys* keys = nullptr;
    // The requests from outside to end the program; null where none are taken (a signal then
    // has its default action).
    StopSignals* stopSignals = nullptr;
    // Ends the program's event loop; empty means QCoreApplication::quit. A test puts its own
    // here to see the end without ending.
    std::function<void()> quit;
};

}  // namespace platform
