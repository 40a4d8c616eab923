// Reading and setting cvars from the console, and the serverinfo listing.
#include "command_line.h"
#include "server_commands.h"

#include <QRegularExpression>

namespace simserver {

namespace {

// The dvar servers describe each value's range; the sim knows only the type its default shows.
QString domainLine(const CvarStore::Cvar& cvar) {
    // Static, so each pattern is compiled once rather than for every cvar printed.
    static const QRegularExpression kInteger(QStringLiteral("^-?[0-9]+$"));
    static const QRegularExpression kNumber(QStringLiteral("^-?[0-9]*\\.[0-9]+$"));
    // Both default and value must look like a switch. A limit with default 0 that now holds 30
    // falls through to the integer line.
    if ((cvar.reset == u"0" || cvar.reset == u"1") && (cvar.value == u"0" || cvar.value == u"1"))
        return QStringLiteral("  Domain is 0 or 1\n");
    if (kInteger.match(cvar.reset).hasMatch())
        return QStringLiteral("  Domain is any integer from -2147483648 to 2147483647\n");
    if (kNumber.match(cvar.reset).hasMatch())
        return QStringLiteral("  Domain is any number\n");
    return QStringLiteral("  Domain is any text\n");
}

}  // namespace

QString cvarReply(const ServerState& state, const CvarStore::Cvar& cvar) {
    if (state.traits.replyStyle == CvarReplyStyle::Quake3) {
        // One arg call with all three texts fills the places in a single pass, so a "%1" inside a
        // value is not taken for a place to fill. ^7 is the Quake 3 colour code for white and ends
        // any colour the value started.
        return QStringLiteral("\"%1\" is:\"%2^7\" default:\"%3^7\"\n")
            .arg(cvar.name, cvar.value, cvar.reset);
    }
    QString text = QStringLiteral("\"%1\" is: \"%2^7\" default: \"%3^7\"\n")
                       .arg(cvar.name, cvar.value, cvar.reset);
    // Reached only in the dvar style, as the Quake 3 style has already returned; there a waiting
    // value is not shown.
    if (cvar.hasLatched)
        text += QStringLiteral("  latched: \"%1^7\"\n").arg(cvar.latched);
    if (state.traits.domainLines)
        text += domainLine(cvar);
    return text;
}

QString assignCvar(ServerState& state, const QString& name, const QString& value) {
    const CvarStore::SetResult result = state.cvars.set(name, value);
    // Looked up after the set, which creates an unknown name, so there is a cvar to find. The
    // replies use its stored spelling, not the letter case that was typed.
    const CvarStore::Cvar* cvar = state.cvars.find(name);
    switch (result) {
        case CvarStore::SetResult::ReadOnly:
            return QStringLiteral("%1 is read only.\n").arg(cvar->name);
        case CvarStore::SetResult::Latched:
            return QStringLiteral("%1 will be changed upon restarting.\n").arg(cvar->name);
        case CvarStore::SetResult::Set:
            break;
    }
    return QString();
}

QString setCommand(ServerState& state, const QStringList& argv) {
    // The command word itself counts, so a name without a value gets the usage line. An empty pair
    // of quotes is a word too, so set g_password "" passes and clears the password.
    if (argv.size() < 3)
        return QStringLiteral("usage: %1 <variable> <value>\n").arg(argv[0].toLower());
    // Joining the rest lets a value with blanks go unquoted: set scr_motd Hello there stores
    // "Hello there".
    return assignCvar(state, argv[1], argsFrom(argv, 2));
}

QString serverInfoCommand(ServerState& state, const QStringList&) {
    QString text = QStringLiteral("Server info settings:\n");
    auto row = [&text](const QString& key, const QString& value) {
        // The key is padded to 20 characters; a longer one runs straight into its value.
        text += key.leftJustified(20, u' ') + value + u'\n';
    };
    for (const CvarStore::Cvar* cvar : state.cvars.withFlag(kCvarServerInfo))
        row(cvar->name, cvar->value);
    if (state.traits.replyStyle == CvarReplyStyle::Dvar) {
        // pswrd is no cvar of the store but is worked out here: it tells whether a password is set
        // without showing it.
        const bool locked = !state.cvars.value(QStringLiteral("g_password")).isEmpty();
        row(QStringLiteral("pswrd"), locked ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return text;
}

}  // namespace simserver
