// simserver --game cod|coduo|cod2|cod4 --port N --rcon PASSWORD [--players N | --names FILE]
//           [--bind ADDRESS]
//           [--chunk-size BYTES] [--no-throttle] [--rate-limit] [--reply-delay MS] [--log FILE]
//           [--say SLOT:TEXT]... [--farewell SLOT:TEXT]... [--file PATH]...
//           [--remoteip PORT] [--flood | --console] [--lacks CVAR]...
// A simulated game server on real UDP, for the integration tests and for trying the program
// without a game installed. Runs until SIGTERM or SIGINT. Once it listens it says where on
// standard output ("simserver: GAME on ADDRESS:PORT", then the remoteip.php line when asked for):
// a script that starts it waits for those lines. A port it cannot have is named on standard
// error, and it ends with status 2.
#include "lib/player_names_file.h"
#include "lib/quit_on_signal.h"
#include "lib/sim_game_server.h"
#include "lib/udp_server_host.h"
#include "remote_ip_host.h"
#include "reply_flood.h"
#include "server_console.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Prints the message and gives back the exit status, so that main can end with "return fail(...)"
// at any step of the setup.
int fail(const QString& message) {
    std::fprintf(stderr, "simserver: %s\n", qPrintable(message));
    return 2;
}

// One parsed SLOT:TEXT value, shared by --say and --farewell.
struct Say {
    int slot;
    QString text;
};

// Each "SLOT:TEXT" of values; false when one is not.
bool readSays(const QStringList& values, std::vector<Say>& says) {
    for (const QString& value : values) {
        // Only the first colon separates, so a text may hold more of them: "2:well: bye" gives
        // slot 2 and the text "well: bye".
        const qsizetype colon = value.indexOf(u':');
        bool ok = false;
        // Without a colon the index is -1 and left(-1) is the whole value, so a bare "3" would
        // pass as a number; the colon test below refuses it. An empty slot, as in ":hi", fails the
        // conversion.
        const int slot = value.left(colon).toInt(&ok);
        if (colon < 0 || !ok || slot < 0)
            return false;
        says.push_back({slot, value.mid(colon + 1)});
    }
    return true;
}

// The first line is said this long after an address is registered, each next one this much
// later.
constexpr int kFirstSayMs = 4000;
constexpr int kSayGapMs = 3000;
// A minute: longer than any link, and within a timer's reach.
constexpr int kLongestReplyDelayMs = 60000;

}  // namespace

// Checks the options and sets the server up in full before any socket is bound, so the first
// datagram already meets the final settings. Any bad option ends the program with status 2 before
// the ready line is printed.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simulated Call of Duty dedicated server."));
    parser.addHelpOption();
    const QCommandLineOption gameOption(QStringLiteral("game"),
                                        QStringLiteral("cod, coduo, cod2 or cod4."),
                                        QStringLiteral("game"));
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("UDP port; 0 picks a free one."),
                                        QStringLiteral("port"));
    const QCommandLineOption rconOption(QStringLiteral("rcon"),
                                        QStringLiteral("rcon password; empty sets none."),
                                        QStringLiteral("password"));
    const QCommandLineOption playersOption(QStringLiteral("players"),
                                           QStringLiteral("Generated players."),
                                           QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption namesOption(
        QStringLiteral("names"),
        QStringLiteral("Players of the names in FILE (UTF-8, one a line, in slot order; colour "
                       "codes and any Windows-1252 character allowed), in place of --players."),
        QStringLiteral("file"));
    const QCommandLineOption bindOption(
        QStringLiteral("bind"), QStringLiteral("Address to listen on (127.0.0.1 unless given)."),
        QStringLiteral("address"), QStringLiteral("127.0.0.1"));
    const QCommandLineOption chunkOption(QStringLiteral("chunk-size"),
                                         QStringLiteral("Reply bytes per datagram."),
                                         QStringLiteral("bytes"));
    const QCommandLineOption noThrottleOption(QStringLiteral("no-throttle"),
                                              QStringLiteral("Answer requests however close."));
    const QCommandLineOption rateLimitOption(
        QStringLiteral("rate-limit"),
        QStringLiteral("Also keep the Quake-3 engine's rcon limit: a burst of ten requests, then "
                       "one a second, for each sender address (all its ports together: two "
                       "programs on one machine, or behind one router, share it)."));
    const QCommandLineOption replyDelayOption(
        QStringLiteral("reply-delay"),
        QStringLiteral("Every datagram the server sends (its replies, the chat stream) leaves MS "
                       "milliseconds later, in order: the link of a server on another continent."),
        QStringLiteral("ms"));
    const QCommandLineOption logOption(
        QStringLiteral("log"),
        QStringLiteral("Appends a line for every datagram received: time, whether the password "
                       "matched and the server answered, the command with passwords masked."),
        QStringLiteral("file"));
    const QCommandLineOption sayOption(
        QStringLiteral("say"),
        QStringLiteral("The player in status slot SLOT says TEXT on the chat stream a few seconds "
                       "after pb_sv_uconadd registers an address; repeatable, in order."),
        QStringLiteral("slot:text"));
    const QCommandLineOption farewellOption(
        QStringLiteral("farewell"),
        QStringLiteral("The player in status slot SLOT says TEXT as a kick or a ban drops him, as "
                       "the Quake-3 engine's bots do: the command's reply carries the chat line; "
                       "repeatable."),
        QStringLiteral("slot:text"));
    const QCommandLineOption fileOption(
        QStringLiteral("file"),
        QStringLiteral("A file more on the server, by its path from the main folder (maps/mp/"
                       "NAME.bsp is a map): dir lists it, exec and map find it; repeatable."),
        QStringLiteral("path"));
    const QCommandLineOption remoteIpOption(
        QStringLiteral("remoteip"),
        QStringLiteral("Also answers HTTP GET /remoteip.php on this TCP port with the caller's "
                       "address, as the product's web server does."),
        QStringLiteral("port"));
    const QCommandLineOption floodOption(
        QStringLiteral("flood"),
        QStringLiteral("Reads lines \"RATE SECONDS\" on standard input: each sends the connected "
                       "client RATE reply datagrams of four status rows a second for SECONDS, "
                       "then prints \"flood: N datagrams\"."));
    const QCommandLineOption consoleOption(
        QStringLiteral("console"),
        QStringLiteral("Reads lines on standard input as the server's own console: each runs as "
                       "the engine's console runs it and its output is printed. \"rconpassword "
                       "NEW\" (\"rcon_password NEW\" on cod2 and cod4) changes the rcon password "
                       "in the middle of a session: a client still sending the old one is "
                       "answered as refused. Not with --flood."));
    const QCommandLineOption lacksOption(
        QStringLiteral("lacks"),
        QStringLiteral("A cvar the server does not have: a read or a set of it is answered "
                       "\"unknown command: CVAR\"; repeatable."),
        QStringLiteral("cvar"));
    // For an option given more than once, value() returns the last one, while values() returns
    // them all in order; the repeatable options below are read with values().
    parser.addOptions({gameOption, portOption, rconOption, playersOption, namesOption, bindOption,
                       chunkOption, noThrottleOption, rateLimitOption, replyDelayOption, logOption,
                       sayOption, farewellOption, fileOption, remoteIpOption, floodOption,
                       consoleOption, lacksOption});
    // Handles --help and unknown options itself, ending the program there, so the code below sees
    // only options that were declared.
    parser.process(app);

    // Has no value until parseGame has accepted the option, so nothing may read it before that
    // check.
    simserver::Game game;
    if (!simserver::parseGame(parser.value(gameOption), &game))
        return fail(QStringLiteral("--game must be cod, coduo, cod2 or cod4"));
    bool ok = false;
    // A missing --port reads as an empty string, which fails the conversion, so the option is
    // required. A number such as 70000 converts but is refused here, since the later cast to 16
    // bits would turn it into 4464.
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535)
        return fail(QStringLiteral("--port must be a number from 0 to 65535"));
    const int players = parser.value(playersOption).toInt(&ok);
    if (!ok || players < 0)
        return fail(QStringLiteral("--players must be a number of 0 or more"));
    // Listening anywhere but the loopback is never a default: only an explicit --bind does it.
    const QHostAddress address(parser.value(bindOption));
    // The option takes a numeric address: names are not looked up, so "localhost" gives a null
    // address and is refused.
    if (address.isNull())
        return fail(QStringLiteral("--bind must be an address"));

    // Leaving out --rcon gives the same empty string as passing an empty password.
    simserver::SimGameServer server(game, parser.value(rconOption));
    server.setPlayerCount(players);
    if (parser.isSet(namesOption)) {
        // Asks whether the option was given, not for its count, so even "--players 0" together
        // with --names is refused.
        if (parser.isSet(playersOption))
            return fail(QStringLiteral("--names and --players cannot go together"));
        QStringList names;
        QString error;
        if (!simserver::ReadPlayerNamesFile(parser.value(namesOption), &names, &error))
            return fail(QStringLiteral("--names %1: %2").arg(parser.value(namesOption), error));
        // The limit is the server's own slot count, read from its cvar, so a names file that is
        // too long ends the program instead of being cut short.
        const int room = server.cvar(QStringLiteral("sv_maxclients")).toInt();
        if (names.size() > room)
            return fail(QStringLiteral("--names %1: %2 names, but the server has %3 slots")
                            .arg(parser.value(namesOption))
                            .arg(names.size())
                            .arg(room));
        server.setPlayerNames(names);
    }
    if (parser.isSet(chunkOption)) {
        const int chunk = parser.value(chunkOption).toInt(&ok);
        if (!ok || chunk < 1)
            return fail(QStringLiteral("--chunk-size must be a number of 1 or more"));
        server.setChunkSize(chunk);
    }
    if (parser.isSet(noThrottleOption))
        server.setThrottle(false);
    server.setRateLimit(parser.isSet(rateLimitOption));
    // Comes after the slot count was read for --names, so naming sv_maxclients here does not
    // disturb that check.
    server.setLackingCvars(parser.values(lacksOption));
    // Each of the two would put its own reader on the one standard input, and a line typed for one
    // could be taken by the other.
    if (parser.isSet(floodOption) && parser.isSet(consoleOption))
        return fail(QStringLiteral("--flood and --console both read standard input"));
    std::vector<Say> says;
    if (!readSays(parser.values(sayOption), says))
        return fail(QStringLiteral("--say must be a slot number, \":\" and a text"));
    std::vector<Say> farewells;
    if (!readSays(parser.values(farewellOption), farewells))
        return fail(QStringLiteral("--farewell must be a slot number, \":\" and a text"));
    // Works on a copy of the player list, which goes back to the server once every farewell is in.
    // It has to follow the --players and --names steps, because a farewell is matched to a slot
    // that already has a player.
    QList<simserver::Player> withFarewells = server.players();
    for (const Say& farewell : farewells) {
        const auto player = std::find_if(
            withFarewells.begin(), withFarewells.end(),
            [&farewell](const simserver::Player& p) { return p.slot == farewell.slot; });
        if (player == withFarewells.end())
            return fail(
                QStringLiteral("--farewell %1: no player has that slot").arg(farewell.slot));
        // A second farewell for the same slot replaces the first.
        player->farewell = farewell.text;
    }
    server.setPlayers(withFarewells);
    for (const QString& path : parser.values(fileOption))
        server.addFile(path);
    // The callback refers to says and server themselves, not to copies; both are locals of main
    // and live until the event loop has ended. Each call schedules the whole list again from its
    // start.
    server.setOnUconRegistered([&server, &says] {
        for (std::size_t i = 0; i < says.size(); ++i) {
            // With the constants above, the first line is said after 4000 ms, the second after
            // 7000 and the third after 10000. The timers all start together, so the gap is built
            // into each delay. Each timer holds its own copy of the line.
            QTimer::singleShot(kFirstSayMs + int(i) * kSayGapMs, QCoreApplication::instance(),
                               [&server, say = says[i]] { server.say(say.slot, say.text); });
        }
    });

    // Made before the ready line is printed, so a script that has read that line can already stop
    // the program with a signal.
    simserver::QuitOnSignal quitOnSignal;
    if (!quitOnSignal.ok())
        return fail(QStringLiteral("cannot watch for signals"));
    // Declared before the host because the host's log callback writes to it: locals are destroyed
    // in reverse order, so the file outlives the callback.
    QFile log;
    if (parser.isSet(logOption)) {
        log.setFileName(parser.value(logOption));
        // Append keeps the lines of earlier runs in the same file.
        if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
            return fail(QStringLiteral("cannot write the log %1: %2")
                            .arg(parser.value(logOption), log.errorString()));
    }
    simserver::UdpServerHost host(server);
    if (parser.isSet(replyDelayOption)) {
        // Zero is accepted and means no delay, the same as leaving the option out.
        const int delay = parser.value(replyDelayOption).toInt(&ok);
        if (!ok || delay < 0 || delay > kLongestReplyDelayMs)
            return fail(QStringLiteral("--reply-delay must be a number from 0 to %1")
                            .arg(kLongestReplyDelayMs));
        host.setReplyDelayMs(delay);
    }
    if (log.isOpen()) {
        host.setLog([&log](const QString& line) {
            log.write(line.toUtf8() + '\n');
            // Read while the server runs: every line is on disk as it comes.
            log.flush();
        });
    }
    // Which port could not be had, so that a script can say what to move.
    const auto cannotListen = [&address](const char* protocol, uint on, const QString& why) {
        return fail(QStringLiteral("cannot listen on %1 %2:%3: %4")
                        .arg(QLatin1String(protocol), address.toString())
                        .arg(on)
                        .arg(why));
    };
    QString error;
    // The cast loses nothing, as the port was held to 65535 above.
    if (!host.listen(address, static_cast<quint16>(port), &error))
        return cannotListen("UDP", port, error);
    simserver::RemoteIpHost remoteIp;
    // The object exists in any case but opens its TCP port only when asked to. It listens on the
    // same address as the game server, so --bind governs both.
    if (parser.isSet(remoteIpOption)) {
        const uint httpPort = parser.value(remoteIpOption).toUInt(&ok);
        if (!ok || httpPort > 65535)
            return fail(QStringLiteral("--remoteip must be a number from 0 to 65535"));
        if (!remoteIp.listen(address, quint16(httpPort), &error))
            return cannotListen("TCP", httpPort, error);
    }
    // Held by pointer because building the object is what starts the reading of standard input;
    // without --flood or --console the input is left alone.
    std::unique_ptr<simserver::ReplyFlood> flood;
    if (parser.isSet(floodOption))
        flood = std::make_unique<simserver::ReplyFlood>(host);
    std::unique_ptr<simserver::ServerConsole> console;
    if (parser.isSet(consoleOption))
        console = std::make_unique<simserver::ServerConsole>(server);
    // Goes to standard error, so that standard output holds just the lines a waiting script
    // expects.
    if (!address.isLoopback())
        std::fprintf(stderr, "simserver: listening beyond this machine\n");
    // Prints the port the socket really has, not the option's value: with --port 0 the system
    // picks one, and this line is how a script learns which.
    std::printf("simserver: %s on %s:%u\n", qPrintable(simserver::gameTag(game)),
                qPrintable(host.address().toString()), unsigned(host.port()));
    // The real port again, as --remoteip 0 also lets the system choose.
    if (parser.isSet(remoteIpOption))
        std::printf("simserver: remoteip.php on port %u\n", unsigned(remoteIp.port()));
    // Output to a pipe is held back in a buffer, so without this flush a script waiting for the
    // lines above could wait without end.
    std::fflush(stdout);
    // Serves until the loop is told to quit. Afterwards the console, the flood and the host are
    // destroyed before the server they refer to.
    return app.exec();
}
