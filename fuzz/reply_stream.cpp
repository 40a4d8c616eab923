// Reply datagrams through the transport as the server sends them, a password row among them cut
// anywhere, with the admin's commands, an emptied console, empty datagrams and strangers'
// datagrams between its pieces. Properties: no part of the password shows in the console, and
// no console row is longer than the row limit.
#include "fuzz_support.h"

#include "base/transport/console_buffer.h"
#include "base/transport/rcon_transport.h"
#include "platform/ini.h"
#include "platform/scripted_dialogs.h"
#include "platform/services.h"
#include "platform/sim_clock.h"
#include "platform/sim_network.h"

#include <algorithm>
#include <vector>

namespace {

// The password is written with letters that everything else is stripped of, so that any of
// them in the console came from it. No text of the program's own holds them either.
constexpr QStringView kSecretLetters = u"qzx";
// Nor is a reply header made of what remains, so a row's line feed stays where it was put.
constexpr QStringView kStripped = u"qzx\u00ff";

constexpr int kDatagramsAfter = 2;

const platform::Endpoint kServer{QHostAddress(QStringLiteral("127.0.0.1")), 28960};
const platform::Endpoint kStranger{QHostAddress(QStringLiteral("127.0.0.2")), 28960};

// The program folder and the dialogs (which an open channel never shows), made once; the rest
// anew for every input, so that nothing grows from one input to the next (the simulated network
// keeps what was sent).
const platform::ProgramFolder& folder() {
    static const platform::ProgramFolder made = [] {
        fuzz::ensureApplication();
        const platform::ProgramFolder at(fuzz::scratch().path());
        platform::WriteINI(at.preferences(), QStringLiteral("Console"),
                           QStringLiteral("ColorNames"), QStringLiteral("0"));
        return at;
    }();
    return made;
}

platform::ScriptedDialogs& dialogs() {
    static platform::ScriptedDialogs made;
    return made;
}

struct World {
    World() {
        services.folder = folder();
        services.clock = &clock;
        services.dialogs = &dialogs();
        services.udp = &factory;
    }
    platform::SimClock clock;
    platform::SimNetwork network{clock};
    platform::SimUdpFactory factory{network};
    platform::Services services;
};

QByteArray datagram(const QString& text) {
    return QByteArray("\xFF\xFF\xFF\xFFprint\n") + platform::toAnsi(text);
}

QString plain(FuzzedDataProvider& input, std::size_t maxBytes) {
    return fuzz::without(fuzz::text(input, maxBytes), kStripped);
}

QString passwordRow(FuzzedDataProvider& input) {
    QString secret = input.ConsumeBool() ? QStringLiteral("^7") : QString();
    // Mostly short, now and then longer than the part of a row that is masked whole.
    const std::size_t length = input.ConsumeBool()
                                   ? input.ConsumeIntegralInRange<std::size_t>(1, 12)
                                   : input.ConsumeIntegralInRange<std::size_t>(1, 3000);
    for (std::size_t i = 0; i < length; ++i)
        secret += kSecretLetters[input.ConsumeIntegralInRange<qsizetype>(0, 2)];
    static const char* const kNames[] = {"rcon_password", "RconPassword", "g_password",
                                         "sv_privatePassword", "rconpassword"};
    const QString name = QLatin1String(kNames[input.ConsumeIntegralInRange<int>(0, 4)]);
    switch (input.ConsumeIntegralInRange<int>(0, 2)) {
        case 0:
            return u'"' + name + QLatin1String("\" is:\"") + secret +
                   QLatin1String("^7\" default:\"^7\"");
        case 1:
            return u'"' + name + QLatin1String("\" is: \"") + secret +
                   QLatin1String("^7\" default: \"^7\"");
        default:
            return QLatin1String("S     A  ") + name + QLatin1String(" \"") + secret + u'"';
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    World w;
    const std::unique_ptr<platform::UdpChannel> channel = w.factory.createChannel();
    channel->open(QStringLiteral("127.0.0.1"), 28960);
    base::ConsoleBuffer console(base::kConsoleRowLimit);
    base::ConsoleBuffer replyBuffer;
    const bool strip = input.ConsumeBool();
    base::RconTransport rcon(
        w.services, *channel, console, replyBuffer,
        {[] { return QStringLiteral("pw"); }, [] { return QStringLiteral("Admin"); },
         [] { return QStringLiteral("ReZ UV"); }, [] { return QStringLiteral("9.1"); },
         [strip] { return strip; }});

    // Whole rows before, so that the password row starts a row of its own.
    for (int n = input.ConsumeIntegralInRange<int>(0, 2); n > 0; --n)
        rcon.onDatagram(datagram(plain(input, 300) + u'\n'), kServer);

    const QString row = passwordRow(input);
    const int pieces = input.ConsumeIntegralInRange<int>(1, 6);
    std::vector<qsizetype> cuts;
    for (int i = 1; i < pieces; ++i)
        cuts.push_back(input.ConsumeIntegralInRange<qsizetype>(0, row.size()));
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(row.size());
    qsizetype from = 0;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const bool last = i + 1 == cuts.size();
        rcon.onDatagram(
            datagram(row.mid(from, cuts[i] - from) + (last ? QStringLiteral("\n") : QString())),
            kServer);
        from = cuts[i];
        if (last)
            break;
        switch (input.ConsumeIntegralInRange<int>(0, 4)) {
            case 1:
                rcon.SendCommand(plain(input, 60));
                break;
            case 2:
                console.clear();
                break;
            case 3:
                rcon.onDatagram(datagram(plain(input, 100)), kStranger);
                break;
            case 4:
                rcon.onDatagram(datagram(QString()), kServer);
                break;
            default:
                break;
        }
    }
    // Whatever the server sends after the row ended: a few datagrams, each taken as the ones
    // before it were, so more of them cover nothing more.
    for (int n = 0; n < kDatagramsAfter && input.remaining_bytes() > 0; ++n)
        rcon.onDatagram(datagram(plain(input, 300)), kServer);

    const QString& shown = console.text();
    fuzz::require(std::none_of(shown.cbegin(), shown.cend(),
                               [](QChar c) { return kSecretLetters.contains(c); }),
                  "no part of a password in the console", shown.right(400));
    for (QStringView line : QStringView(shown).split(u'\n')) {
        fuzz::require(line.size() <= base::kConsoleRowLimit + 1, "console rows within the limit",
                      line.left(80).toString());
    }
    return 0;
}
