#pragma once
// What the chat monitor needs of the main window: besides its transport and GameTag, the loaded
// profile, the signature's name and version, the chat box, the log reader's timer and the stop
// path that ends the UCON client. The program hands the main window in; tests hand their own.

#include "base/server_link.h"

#include <QString>

class QPlainTextEdit;

namespace platform {
class Timer;
}

namespace admin::chat {

class ChatLink : public base::ServerLink {
public:
    // CurrentProfile; empty without a profile.
    virtual QString currentProfile() const = 0;
    // The captions of lblAppShortNamer and lblAppVersionr, as of now.
    virtual QString appShortName() const = 0;
    virtual QString appVersion() const = 0;
    // txtIngameChat.
    virtual QPlainTextEdit* chatBox() = 0;
    // tmrIngameChat: enabled while the monitor runs.
    virtual platform::Timer& tmrIngameChat() = 0;
    // FillProcessList, then tmrKillPBUcon on: the kill walk ends the client this copy started
    // and then takes its end steps, which the monitor hears of as clientEnded().
    virtual void endUconClient() = 0;
};

}  // namespace admin::chat
