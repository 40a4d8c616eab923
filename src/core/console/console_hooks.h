#pragma once
// What the console's command line calls of the connect sequence: the Click of cmdConnect and of
// cmdDisconnect. An empty hook does nothing.

#include <functional>

namespace core {

struct ConsoleHooks {
    std::function<void()> connect;
    std::function<void()> disconnect;
};

}  // namespace core
