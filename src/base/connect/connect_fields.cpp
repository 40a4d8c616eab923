#include "connect_fields.h"

#include "base/transport/admin_name.h"

#include <QStringList>

namespace base {

std::optional<quint16> ServerPort(const QString& text) {
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const uint port = digits.toUInt(&ok);
    if (!ok || port < 1 || port > 65535)
        return std::nullopt;
    return static_cast<quint16>(port);
}

QString ConnectFieldsPrompt(const ConnectFields& fields) {
    const QLatin1String crlf("\r\n");
    QString missing;
    const std::pair<const QString*, const char*> lines[] = {
        {&fields.ip, " -Server IP Address"},
        {&fields.port, " -Server Port"},
        {&fields.rcon, " -Server Rconpassword"},
        {&fields.name, " -Name"},
    };
    for (const auto& [text, line] : lines) {
        if (text->isEmpty())
            missing += crlf + QLatin1String(line);
    }
    QString prompt;
    if (!missing.isEmpty())
        prompt = QStringLiteral("You forgot to fill in this field(s):") + missing;
    // A port that is no port would send the rcon password to some other service, and a name
    // holding a command separator would add a command to every say line: each is named like a
    // missing field rather than sent anywhere.
    QStringList invalid;
    if (!fields.port.isEmpty() && !ServerPort(fields.port))
        invalid << QStringLiteral(" -Server Port (a whole number from 1 to 65535)");
    if (!AdminNameFits(fields.name))
        invalid << QStringLiteral(" -Name (no \";\", line break or control character)");
    if (!invalid.isEmpty()) {
        if (!prompt.isEmpty())
            prompt += crlf + crlf;
        prompt += (invalid.size() == 1 ? QStringLiteral("This field is not valid:")
                                       : QStringLiteral("These fields are not valid:")) +
                  crlf + invalid.join(crlf);
    }
    return prompt;
}

}  // namespace base
