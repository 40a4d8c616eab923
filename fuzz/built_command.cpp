// Commands built from text that came from outside or was typed: a typed setting, a map name the
// server listed, the map rotation, the admin's name in a say line, and the game client's
// argument list. Property: whatever the builders let through, the server (or the client) reads
// one command with the value as one argument: no ";" outside quotes and no line break.
#include "fuzz_support.h"

#include "base/join/client_arguments.h"
#include "base/transport/admin_name.h"
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/server_text.h"
#include "base/transport/typed_value.h"
#include "maps/model/rotation.h"
#include "platform/services.h"
#include "platform/sim_clock.h"
#include "platform/sim_network.h"
#include "settings/model/quoted_argument.h"

#include <memory>

namespace {

void requireOneCommand(const QString& command, const char* builder) {
    fuzz::require(fuzz::commandsIn(command) == 1, builder, command);
}

struct Say {
    platform::SimClock clock;
    platform::SimNetwork network{clock};
    platform::SimUdpFactory factory{network};
    std::unique_ptr<platform::UdpChannel> channel = factory.createChannel();
    platform::Services services = withClock();
    base::ConsoleBuffer console;
    base::ConsoleBuffer replyBuffer;
    QString name;
    platform::Services withClock() {
        platform::Services bundle;
        bundle.clock = &clock;
        return bundle;
    }
    base::RconTransport rcon{
        services, *channel, console, replyBuffer,
        base::RconTransport::Fields{[] { return QStringLiteral("pw"); }, [this] { return name; }}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString typed = fuzz::text(input, 100);
    const QString serverText = fuzz::text(input, 60);
    const QString name = fuzz::text(input, 40);
    base::ClientJoin join{
        fuzz::text(input, 30), fuzz::text(input, 8), fuzz::text(input, 30),
        input.ConsumeBool() ? QStringLiteral("+rconpassword") : QStringLiteral("+rcon_password"),
        fuzz::rest(input)};

    for (const bool quoted : {false, true}) {
        if (base::CheckTypedValue(typed, quoted) != base::TypedValueProblem::None)
            continue;
        requireOneCommand(
            QStringLiteral("sv_hostname ") + (quoted ? settings::QuotedArgument(typed) : typed),
            "a typed setting is one command");
    }

    if (base::FitsInCommand(serverText)) {
        requireOneCommand(QStringLiteral("map ") + serverText, "a map change is one command");
        requireOneCommand(maps::RotationCommand(maps::RotationValue(
                              {maps::RotationEntry(QStringLiteral("dm"), serverText)})),
                          "the rotation is one command");
        if (base::AdminNameFits(name)) {
            static Say say;
            say.name = name;
            requireOneCommand(say.rcon.AnnounceLine(QStringLiteral("Map change to ") + serverText,
                                                    input.ConsumeBool()),
                              "a say line is one command");
        }
    }

    if (base::SafeClientValue(join.address) && base::SafeClientValue(join.port) &&
        base::SafeClientValue(join.password) && base::SafeClientValue(join.rconPassword)) {
        const QStringList arguments = base::ClientJoinArguments(join);
        // The client splits its command line at blanks and runs what starts with "+".
        const QString line = arguments.join(u' ');
        fuzz::require(line.split(u' ') == arguments, "each argument stays one argument", line);
        int commands = 0;
        for (const QString& argument : arguments)
            commands += argument.startsWith(u'+') ? 1 : 0;
        fuzz::require(commands == 3 && !line.contains(u';') && fuzz::commandsIn(line) == 1,
                      "the client runs only its three commands", line);
    }
    return 0;
}
