/*
 * Asks the admin before sending a command that is too long or text that would lose characters, and
 * turns down an admin name that fails its check. The yes-or-no checks share one box helper and
 * send nothing themselves: true lets the caller go on, false stops it. For a say line the
 * characters are checked before the size, so a No to the first box leaves the second unasked.
 */
#include "send_checks.h"

#include "base/transport/admin_name.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "platform/ansi.h"
#include "platform/dialogs.h"
#include "platform/services.h"

namespace base {

namespace {

bool askYes(const platform::Services& services, const QString& text, const lang::Text& title) {
    return services.dialogs->messageBox(text, lang::Tr(services.folder, title),
                                        platform::MsgIcon::Exclamation,
                                        platform::MsgButtons::YesNo) == platform::MsgAnswer::Yes;
}

}  // namespace

bool ConfirmCommandFits(RconTransport& transport, const platform::Services& services,
                        const QString& command, const lang::Text& question,
                        const lang::Text& title) {
    const qsizetype bytes = transport.requestTextBytes(command);
    // True does not prove that the command fits, since a closed channel passes any length. A
    // command of exactly kRequestTextLimit bytes goes unasked.
    if (!transport.connected() || bytes <= RconTransport::kRequestTextLimit)
        return true;
    return askYes(
        services,
        lang::Tr(services.folder, question).arg(bytes).arg(RconTransport::kRequestTextLimit),
        title);
}

bool ConfirmCommandsFit(RconTransport& transport, const platform::Services& services,
                        const QStringList& commands) {
    for (const QString& command : commands) {
        // The first command over the limit decides for the whole run: if the second of five is too
        // long, a Yes there also covers the last three, which are not measured.
        if (transport.requestTextBytes(command) > RconTransport::kRequestTextLimit)
            return ConfirmCommandFits(transport, services, command);
    }
    return true;
}

QStringList UncarriedCharacters(QStringView text) {
    QStringList lost;
    for (qsizetype at = 0; at < text.size();) {
        // A character beyond the first plane is two code units and one character.
        const qsizetype units =
            text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const QStringView character = text.mid(at, units);
        at += units;
        // A character is carried when it survives the trip to the code page and back unchanged, so
        // a typed "?" is not reported. The index has already moved on, so this continue cannot
        // stall the loop.
        if (platform::fromAnsi(platform::toAnsi(character)) == character)
            continue;
        const QString shown = character.toString();
        if (!lost.contains(shown))
            lost.append(shown);
    }
    return lost;
}

bool ConfirmCarried(const platform::Services& services, const QString& text) {
    const QStringList lost = UncarriedCharacters(text);
    if (lost.isEmpty())
        return true;
    const QString question = lang::Tr(services.folder, texts::RefusalMessages::kUncarriedCharacters)
                                 .arg(lost.join(QStringLiteral(" ")));
    return askYes(services, question, texts::RefusalMessages::kUncarriedCharactersTitle);
}

bool ConfirmSayLine(RconTransport& transport, const platform::Services& services,
                    const QString& text, const QString& command) {
    // Nothing is asked of a line the not-connected box will stop.
    if (!transport.connected())
        return true;
    return ConfirmCarried(services, text) && ConfirmCommandFits(transport, services, command);
}

std::optional<QString> SayableAdminName(const RconTransport& transport,
                                        const platform::Services& services) {
    const QString name = transport.adminName();
    // The name is read once, so the one checked is the one returned.
    if (AdminNameFits(name))
        return name;
    ShowRefused(services, Refusal::NotSent, texts::ConnectMessages::kAdminNameRefusal);
    return std::nullopt;
}

}  // namespace base
