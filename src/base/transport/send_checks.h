#pragma once
// What the server cannot take as it stands, asked of the admin before it goes: a command past
// the bytes the server reads of a request, and text with characters the wire cannot carry; and
// the admin's name, refused where it would add a command to a say line.

#include "base/transport/transport_texts.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace platform {
struct Services;
}

namespace base {

class RconTransport;

// True when command may go: it fits in what the server reads, the channel is closed (the send
// says so itself), or the admin answered Yes to question (its %1 the command's bytes, %2 the
// limit).
bool ConfirmCommandFits(RconTransport& transport, const platform::Services& services,
                        const QString& command,
                        const lang::Text& question = texts::RefusalMessages::kCommandTooLong,
                        const lang::Text& title = texts::RefusalMessages::kCommandTooLongTitle);

// The same for a run of commands, asked once, of the first one that does not fit.
bool ConfirmCommandsFit(RconTransport& transport, const platform::Services& services,
                        const QStringList& commands);

// The characters of text that Windows-1252 lacks (they go out as "?"), each once, in order.
QStringList UncarriedCharacters(QStringView text);

// True when text reaches the players as typed, or the admin, told which characters do not,
// answered Yes.
bool ConfirmCarried(const platform::Services& services, const QString& text);

// The admin's name for a say line; none, after the box that says why, when it would add a
// command of its own.
std::optional<QString> SayableAdminName(const RconTransport& transport,
                                        const platform::Services& services);

// Both, for a say or tell line: text as the players read it, command as it goes.
bool ConfirmSayLine(RconTransport& transport, const platform::Services& services,
                    const QString& text, const QString& command);

}  // namespace base
