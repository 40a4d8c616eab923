// The web server's answer to the public-address look-up, which anyone on the way can change.
// Properties: any answer is read without fault; an address read is a dotted IPv4 address that
// reads again as itself, and the registration built with it, a port, a login and a password is
// one command of five words.
#include "fuzz_support.h"

#include "admin/model/chat/ucon_setup.h"

#include <QHostAddress>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const quint16 port = input.ConsumeIntegral<quint16>();
    const std::string body = input.ConsumeRemainingBytesAsString();

    const std::optional<QString> address =
        admin::chat::PublicAddressOf(QByteArray(body.data(), qsizetype(body.size())));
    if (!address)
        return 0;
    QHostAddress parsed;
    fuzz::require(parsed.setAddress(*address) &&
                      parsed.protocol() == QAbstractSocket::IPv4Protocol &&
                      address->count(u'.') == 3,
                  "an address read is a dotted IPv4 address", *address);
    fuzz::require(admin::chat::PublicAddressOf(address->toLatin1()) == address,
                  "an address read reads again as itself", *address);
    const QString command = admin::chat::UconAddCommand(*address, port, QStringLiteral("login"),
                                                        QStringLiteral("password"));
    fuzz::require(fuzz::commandsIn(command) == 1 && command.split(u' ').size() == 5 &&
                      !command.contains(u'"'),
                  "the registration is one command of five words", command);
    return 0;
}
