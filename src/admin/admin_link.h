#pragma once
// What the player-administration windows need of the main window: besides its transport (the
// senders, the console and ReplyBuffer) and GameTag, the admin's name of the loaded profile. The
// program hands the main window in; tests hand a simulated world.

#include "core/services/server_link.h"

#include <QString>

namespace admin {

class AdminLink : public core::ServerLink {
public:
    // The text of the main window's txtServerNAME, as of now.
    virtual QString adminName() const = 0;
};

}  // namespace admin
