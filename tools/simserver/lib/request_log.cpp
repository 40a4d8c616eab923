/*
 * Formats the log's lines, with passwords hidden. RequestLogLine passes the command through
 * MaskedCommand, which splits it into single commands and has maskedOne judge each by its words.
 */
#include "request_log.h"

#include "command_line.h"

#include <QStringList>

namespace simserver {

namespace {

bool isPasswordCvar(const QString& name) {
    for (const char* cvar : {"rconpassword", "rcon_password", "g_password", "sv_privatePassword"}) {
        if (name.compare(QLatin1String(cvar), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool isSet(const QString& word) {
    for (const char* set : {"set", "seta", "sets", "setu"}) {
        if (word.compare(QLatin1String(set), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString maskedOne(const QString& command) {
    const QStringList argv = tokenize(command);
    // pb_sv_uconadd <authority> <address:port> <login> <password>
    if (argv.size() > 4 && argv[0].compare(u"pb_sv_uconadd", Qt::CaseInsensitive) == 0)
        return argv.mid(0, 4).join(u' ') + QStringLiteral(" ********");
    // Index of the cvar's name: 1 after a set word, else 0. Both "set g_password x" and
    // "g_password x" lose their value, while "g_password" alone is shown.
    const int name = !argv.isEmpty() && isSet(argv[0]) ? 1 : 0;
    // A bare name only reads the cvar.
    if (argv.size() <= name + 1 || !isPasswordCvar(argv[name]))
        return command;
    // Everything after the name gives way to one fixed mask, so neither the length nor the number
    // of words shows.
    return argv.mid(0, name + 1).join(u' ') + QStringLiteral(" ********");
}

QString stamp(const QTime& at) {
    return at.toString(QStringLiteral("hh:mm:ss.zzz"));
}

}  // namespace

QString MaskedCommand(const QString& command) {
    const QStringList commands = splitCommands(command);
    QStringList shown;
    bool masked = false;
    for (const QString& single : commands) {
        shown.append(maskedOne(single));
        // A difference from the input is the sign that something was hidden.
        masked = masked || shown.last() != single;
    }
    // Untouched, the line stays as it came, its separators and blanks included.
    return masked ? shown.join(u';') : command;
}

QString RequestLogLine(const QTime& at, const SimGameServer::Request& request) {
    return stamp(at) + QLatin1String(request.passwordMatched ? " password ok" : " password wrong") +
           QLatin1String(request.answered ? " answered " : " dropped ") +
           MaskedCommand(request.command);
}

// Gives the size alone; the datagram's content stays out of the log.
QString StrangerLogLine(const QTime& at, qsizetype bytes) {
    return stamp(at) + QStringLiteral(" not an rcon request (%1 bytes)").arg(bytes);
}

}  // namespace simserver
