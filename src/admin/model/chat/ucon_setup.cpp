/*
 * Checks and builds the values that register a chat client with the server. ChatPort and
 * PublicAddressOf turn outside text into a value or nothing, IsUconWord tests a login or password,
 * and the two New functions draw ones that pass that test. UconAddCommand joins the results and
 * checks nothing itself.
 */
#include "ucon_setup.h"

#include "admin/model/player_checks.h"

#include "platform/ansi.h"

#include <QHostAddress>

namespace admin::chat {

namespace {

constexpr char kWordCharacters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int kLoginLetters = 8;
constexpr int kPasswordLetters = 24;

QString randomWord(QRandomGenerator& random, int length) {
    // One less than the array's size leaves out the closing null, so bounded draws an index from 0
    // to 61.
    const int count = int(sizeof kWordCharacters) - 1;
    QString word;
    for (int i = 0; i < length; ++i)
        word += QLatin1Char(kWordCharacters[random.bounded(count)]);
    return word;
}

}  // namespace

std::optional<quint16> ChatPort(const QString& stored) {
    // Five digits at most keep toInt from overflowing: the largest value is 99999, which the range
    // check then refuses. Leading zeros pass, so "00080" is port 80.
    if (stored.isEmpty() || stored.size() > 5 || !IsClientNumber(stored))
        return std::nullopt;
    const int port = stored.toInt();
    if (port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

bool IsUconWord(const QString& word) {
    if (word.isEmpty())
        return false;
    for (QChar c : word) {
        // The first test covers the space and the control characters below it, the category the
        // ones from 0x7F on. A space would split the word in two and ";" could end the command.
        if (c.unicode() <= u' ' || c == u'"' || c == u';' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString NewUconLogin(QRandomGenerator& random) {
    return QStringLiteral("rezuv") + randomWord(random, kLoginLetters);
}

QString NewUconPassword(QRandomGenerator& random) {
    return randomWord(random, kPasswordLetters);
}

std::optional<QString> PublicAddressOf(const QByteArray& body) {
    const QString answer = platform::fromAnsi(body).trimmed();
    // Any colon is refused, so an answer with a port on it is not taken; UconAddCommand adds its
    // own.
    if (answer.contains(u':') || !IsDottedIPv4Address(answer))
        return std::nullopt;
    // Only as the address reads everywhere it goes (the server's command, the client's
    // settings): a part with a leading zero reads as octal to some and as nothing to others.
    const QHostAddress address(answer);
    // The text must survive being parsed and written back unchanged; a part such as 010 loses its
    // zero or does not parse.
    if (address.protocol() != QAbstractSocket::IPv4Protocol || address.toString() != answer)
        return std::nullopt;
    return answer;
}

QString UconAddCommand(const QString& address, quint16 port, const QString& login,
                       const QString& password) {
    // The words are parted by single spaces and not quoted, so a space in any of them would shift
    // the ones after it.
    return QStringLiteral("pb_sv_uconadd 3 ") + address + u':' + QString::number(port) + u' ' +
           login + u' ' + password;
}

}  // namespace admin::chat
