#pragma once
// The game client's command line, as an argument list: joined with blanks it is the line the
// client takes.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace base {

struct ClientJoin {
    QString address;
    QString port;
    // The game password, or the private-slot password; may be empty.
    QString password;
    // "+rconpassword" or "+rcon_password".
    QString rconOption;
    QString rconPassword;
};

// "-console -game +connect <address>:<port> +password <password> <rconOption> <rcon password>";
// an empty password is an empty argument of its own.
QStringList ClientJoinArguments(const ClientJoin& join);
// A client started without a server.
QStringList ClientArguments();

// The clients split their command line at blanks and run every "+" and ";" as a command of
// their own, so a value holding a blank, "+", ";", a double quote or a control character would
// add commands to them. True for a value that holds none.
bool SafeClientValue(QStringView value);

}  // namespace base
