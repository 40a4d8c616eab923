/*
 * Converts the client's settings to the text of their file and back. UconIniText writes the four
 * lines, and ParseUconIni cuts such a text into keys and values and has parseEndpoint judge the
 * two address values. Both directions use the platform's ANSI conversion, so they must stay a
 * pair.
 */
#include "ucon_ini.h"

#include "platform/ansi.h"

#include <QStringList>

namespace ucon {

namespace {

QString endpointText(const QHostAddress& address, quint16 port) {
    return address.toString() + u':' + QString::number(port);
}

// The last colon parts address from port, so ::1:28960 gives ::1 and 28960. The outputs are
// written only when both halves have passed.
bool parseEndpoint(QStringView text, QHostAddress* address, quint16* port) {
    const qsizetype colon = text.lastIndexOf(u':');
    if (colon <= 0)
        return false;
    bool ok = false;
    const uint number = text.mid(colon + 1).toUInt(&ok);
    if (!ok || number < 1 || number > 65535)
        return false;
    const QHostAddress parsed(text.left(colon).toString());
    if (parsed.isNull())
        return false;
    *address = parsed;
    *port = quint16(number);
    return true;
}

}  // namespace

QByteArray UconIniText(const UconIni& ini) {
    const QString text = QStringLiteral("server=") +
                         endpointText(ini.serverAddress, ini.serverPort) +
                         QStringLiteral("\r\nmyaddr=") + endpointText(ini.myAddress, ini.myPort) +
                         QStringLiteral("\r\nlogin=") + ini.login +
                         QStringLiteral("\r\npassword=") + ini.password + QStringLiteral("\r\n");
    return platform::toAnsi(text);
}

std::optional<UconIni> ParseUconIni(const QByteArray& text, QString* error) {
    UconIni ini;
    bool server = false;
    bool myaddr = false;
    for (QString line : platform::fromAnsi(text).split(u'\n')) {
        // The split is at line feeds alone, so a file without carriage returns reads the same.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals);
        // Only the first equals sign parts key from value: a password a=b stays whole.
        const QString value = line.mid(equals + 1);
        if (key == u"server")
            server = parseEndpoint(value, &ini.serverAddress, &ini.serverPort);
        else if (key == u"myaddr")
            myaddr = parseEndpoint(value, &ini.myAddress, &ini.myPort);
        else if (key == u"login")
            ini.login = value;
        else if (key == u"password")
            ini.password = value;
    }
    // When both are bad, the message names server.
    if (!server || !myaddr) {
        *error = QStringLiteral("%1 is no address and port of 1 to 65535")
                     .arg(server ? QStringLiteral("myaddr") : QStringLiteral("server"));
        return std::nullopt;
    }
    return ini;
}

}  // namespace ucon
