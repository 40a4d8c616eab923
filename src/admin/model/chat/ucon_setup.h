#pragma once
// The pieces of the chat monitor's set-up that need no widgets: the port setting, the UCON login
// and password, the public address the web server answers, and the PunkBuster commands that
// register the client.

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

#include <optional>

namespace admin::chat {

inline constexpr char kUconEmpty[] = "pb_sv_uconempty";
inline constexpr char kUconSessionLimit[] = "pb_sv_usessionlimit 16";

// A set [IngameChat] Port as the client's UDP port: digits only, 1 to 65535; none for anything
// else, an empty text among them (which sets no port).
std::optional<quint16> ChatPort(const QString& stored);

// A login or password that can be one word of pb_sv_uconadd and one line of the client's
// settings: not empty, no blank, control character, double quote or ";".
bool IsUconWord(const QString& word);
// What a profile gets when it has none: a login of "rezuv" and 8 letters and digits, a password
// of 24.
QString NewUconLogin(QRandomGenerator& random);
QString NewUconPassword(QRandomGenerator& random);

// The web server's answer as a public address: a dotted IPv4 address as the system writes it (no
// part with a leading zero), blanks and line breaks around it dropped. None for any other answer.
std::optional<QString> PublicAddressOf(const QByteArray& body);

// pb_sv_uconadd 3 <address>:<port> <login> <password>
QString UconAddCommand(const QString& address, quint16 port, const QString& login,
                       const QString& password);

}  // namespace admin::chat
