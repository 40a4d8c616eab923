#pragma once
// The lines the communication panel and the in-game window send: the admin's say line, the
// private message with its colour, and the player-info request, each with the checks that keep a
// typed text or a server's name from adding a command. No widgets.

#include "admin/model/command_plan.h"

#include "platform/paths.h"

#include <QString>

namespace admin {

class AdminLink;

// Who speaks: the program's signature as the servers show it ("^7ReZ UV 9.1", the transport's
// SaySignature) and the admin's name.
struct Speaker {
    QString signature;
    QString admin;
};

// The main window's signature and admin name, as of now.
Speaker SpeakerOf(AdminLink& link);

// "Say ^7ReZ UV 9.1^4[^7Admin^4]: ^7<text>"; an empty text is said too.
QString SayLine(const Speaker& speaker, const QString& text);
// The line as the main window's chat box shows it, without the signature's colour codes:
// "ReZ UV 9.1[Admin]: <text>".
QString ChatBoxLine(const Speaker& speaker, const QString& text);

// [Messages] PrivateMessageColor of Preferences.ini, read afresh; empty when missing.
QString StoredPrivateMessageColor(const platform::ProgramFolder& folder);
// [Messages] PrivateMessageColor as the colour code put before a private message: one of the ten
// values the preferences window writes, compared exactly; empty for anything else.
QString PrivateMessageColorCode(const QString& stored);
// tell <slot> "^7ReZ UV 9.1^4[^7Admin^4] ^7PM's: <code><text>"
QString PrivateMessage(const Speaker& speaker, const QString& slot, const QString& colorCode,
                       const QString& text);

// The say line, unless the admin's name or the text holds ";" or a line break.
CommandPlan PlanSay(const Speaker& speaker, const QString& text);
// The private message to a client number, unless the number is not digits, or the admin's name
// or the text would end the message's quotes or the command.
CommandPlan PlanPrivateMessage(const Speaker& speaker, const QString& slot,
                               const QString& colorSetting, const QString& text);
// dumpuser "<name>", unless the name would change the command, is "all", or could reach another
// player: one another listed player shares (nameShared), or one of digits, which the servers read
// as a client number first. dumpuser takes a name alone on every server, so there is no client
// number to fall back on.
CommandPlan PlanPlayerInfo(const QString& name, bool nameShared);

}  // namespace admin
