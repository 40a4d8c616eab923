// Our UCON client's settings file, which whoever can write the Chat folder can change. Properties:
// any file reads without fault; what reads is an address and port of 1 to 65535 for the server
// and for this end, and written again it reads back the same; settings whose login and password
// the chat monitor would register are written as four lines that read back as they were.
#include "fuzz_support.h"

#include "admin/model/chat/ucon_setup.h"
#include "ucon/ucon_ini.h"

namespace {

bool same(const ucon::UconIni& a, const ucon::UconIni& b) {
    return a.serverAddress == b.serverAddress && a.serverPort == b.serverPort &&
           a.myAddress == b.myAddress && a.myPort == b.myPort && a.login == b.login &&
           a.password == b.password;
}

QHostAddress anAddress(FuzzedDataProvider& input) {
    if (input.ConsumeBool())
        return QHostAddress(input.ConsumeIntegral<quint32>());
    Q_IPV6ADDR bytes;
    for (quint8& byte : bytes.c)
        byte = input.ConsumeIntegral<quint8>();
    return QHostAddress(bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    ucon::UconIni written;
    written.serverAddress = anAddress(input);
    written.serverPort = input.ConsumeIntegralInRange<quint16>(1, 65535);
    written.myAddress = anAddress(input);
    written.myPort = input.ConsumeIntegralInRange<quint16>(1, 65535);
    written.login = fuzz::text(input, 40);
    written.password = fuzz::text(input, 40);
    const std::string bytes = input.ConsumeRemainingBytesAsString();

    QString error;
    if (const std::optional<ucon::UconIni> read =
            ucon::ParseUconIni(QByteArray(bytes.data(), qsizetype(bytes.size())), &error)) {
        fuzz::require(!read->serverAddress.isNull() && read->serverPort != 0 &&
                          !read->myAddress.isNull() && read->myPort != 0,
                      "what reads has both ends");
        QString again;
        const std::optional<ucon::UconIni> reread = ucon::ParseUconIni(UconIniText(*read), &again);
        fuzz::require(reread && same(*reread, *read), "what reads, written again, reads back",
                      again);
    } else {
        fuzz::require(!error.isEmpty(), "a file that does not read says why");
    }

    if (admin::chat::IsUconWord(written.login) && admin::chat::IsUconWord(written.password)) {
        const QByteArray text = ucon::UconIniText(written);
        fuzz::require(text.count("\r\n") == 4 && text.endsWith("\r\n"),
                      "the settings are four lines", platform::fromAnsi(text));
        QString again;
        const std::optional<ucon::UconIni> read = ucon::ParseUconIni(text, &again);
        fuzz::require(read && same(*read, written), "the settings read back as written",
                      platform::fromAnsi(text));
    }
    return 0;
}
