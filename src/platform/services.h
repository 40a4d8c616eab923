#pragma once
// Everything of the outside world a window may use, handed over as one bundle.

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
