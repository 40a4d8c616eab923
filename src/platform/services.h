#pragma once
// Everything of the outside world a window may use, handed over as one bundle. Later services
// (processes, tray, keys, ping, HTTP/FTP, secrets, the instance lock) join it as they come.

#include "paths.h"

namespace platform {

class Clock;
class Dialogs;
class UdpFactory;

struct Services {
    Clock* clock = nullptr;
    Dialogs* dialogs = nullptr;
    UdpFactory* udp = nullptr;
    ProgramFolder folder;
};

}  // namespace platform
