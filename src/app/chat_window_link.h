#pragma once
// The chat monitor on the main window: hands the administration's monitor the main window's
// transport, profile, labels, chat box, log reader's timer and stop path. The program serves it
// to the main window as its chat monitor neighbour.

#include "ui/control_face.h"

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QString;

namespace platform {
class Timer;
}
namespace ui {
class Form;
}
namespace base {
class RconTransport;
}

namespace core {
class ChatMonitor;
}  // namespace core

namespace app {

// The face's controls, each by its type and its name on the main window (ui/control_face.h).
#define REZUV_CHAT_WINDOW_CONTROLS(X) \
    X(QLabel, lblAppShortNamer)       \
    X(QLabel, lblAppVersionr)         \
    X(QPlainTextEdit, txtIngameChat)

// What the chat monitor uses of the main window; the program fills it.
struct ChatWindowControls {
    // The main window: its services and GameTag (the Tag).
    ui::Form& window;
    base::RconTransport& transport;
    REZUV_FACE_CONTROLS(ChatWindowControls, REZUV_CHAT_WINDOW_CONTROLS)
    platform::Timer& tmrIngameChat;
    std::function<QString()> CurrentProfile;
    // Ends the UCON client this copy started, as Disconnect does.
    std::function<void()> endUconClient;
};
#undef REZUV_CHAT_WINDOW_CONTROLS

std::unique_ptr<core::ChatMonitor> MakeChatMonitor(const ChatWindowControls& main);

}  // namespace app
