#pragma once
// The Connect action's check of the four connection fields: the English-only box that names the
// empty ones (and a port that is no port, a name that would add commands), and the port the
// channel is opened on.

#include <QString>

#include <optional>

namespace base {

struct ConnectFields {
    QString ip;
    QString port;
    QString rcon;
    QString name;
};

// The whole number 1..65535 the port text holds, blanks around it allowed; nothing otherwise.
std::optional<quint16> ServerPort(const QString& text);

// The box's text; empty when every field is filled and the port is a port. A field counts as
// empty only when its text is exactly empty.
QString ConnectFieldsPrompt(const ConnectFields& fields);

}  // namespace base
