/*
 * Turns one rcon datagram into reply datagrams: the request is parsed and recorded, passes the
 * throttle, the rate limit and the silence switch in that order, and only then is its password
 * judged and its text run. Each single command goes through the knobs that hide words, then the
 * command table, then the cvars, all working on one ServerState. After the run, changes in that
 * state are turned into chat stream lines, a registration callback or silence. Time comes in with
 * the call, so the caller's clock decides every limit.
 */
#include "sim_game_server.h"

#include "command_line.h"
#include "command_table.h"
#include "rcon_wire.h"
#include "server_commands.h"
#include "server_state.h"
#include "ucon_lines.h"

#include <QCryptographicHash>

namespace simserver {

namespace {

constexpr std::int64_t kThrottleMs = 500;

}  // namespace

// The tag must match exactly, case included; *game is left untouched when none does.
bool parseGame(const QString& tag, Game* game) {
    for (const GameTraits& traits : allGameTraits()) {
        if (tag == QLatin1String(traits.tag)) {
            *game = traits.game;
            return true;
        }
    }
    return false;
}

QString gameTag(Game game) {
    return QString::fromLatin1(traitsOf(game).tag);
}

// The game's traits replace the default chunk size and throttle. The password goes into the
// state's cvars, so the state has to exist first.
SimGameServer::SimGameServer(Game game, QString rconPassword)
    : m_game(game), m_state(std::make_unique<ServerState>(game)) {
    const GameTraits& traits = traitsOf(game);
    m_chunkSize = traits.chunkSize;
    m_throttle = traits.throttle;
    setRconPassword(rconPassword);
}

SimGameServer::~SimGameServer() = default;

QList<QByteArray> SimGameServer::handle(const QByteArray& request, std::int64_t nowMs,
                                        const QHostAddress& from) {
    const std::optional<RconRequest> parsed = parseRconRequest(request);
    if (!parsed)
        return {};
    // Recorded as answered, and taken back by whichever check drops it. The password is judged
    // now, before the command can change it. Datagrams that are no rcon request leave no record.
    m_requests.push_back(
        {nowMs, parsed->password, parsed->command, true, refusal(parsed->password).isNull()});
    // Measured from the last request let through, so a steady flood still gets an answer
    // every half second.
    if (m_throttle) {
        // One mark serves all senders, whether or not their password is right. Of requests at
        // 1000, 1400 and 1500 ms the second is dropped without moving the mark, so the third,
        // exactly 500 ms after the first, gets through.
        if (nowMs - m_lastRequestMs < kThrottleMs) {
            m_requests.back().answered = false;
            return {};
        }
        m_lastRequestMs = nowMs;
    }
    // Throttled requests never reach the bucket, but one dropped here has already moved the
    // throttle's mark.
    if (m_rateLimit && !withinRateLimit(from, nowMs)) {
        m_requests.back().answered = false;
        return {};
    }
    if (m_silent) {
        m_requests.back().answered = false;
        return {};
    }
    QString text = refusal(parsed->password);
    if (text.isNull()) {
        // A copy is needed because the command may take players out of the list; their names and
        // farewells are read from it afterwards.
        const QList<Player> before = m_state->players;
        const int registrations = m_state->uconRegistrations;
        text = execute(parsed->command);
        // Those a command took off the server (kick, ban) leave as every player does.
        for (const Player& player : before) {
            if (m_state->playerBySlot(player.slot) >= 0)
                continue;
            if (!player.farewell.isEmpty())
                stream(UconChatLine(m_game, player, player.farewell));
            stream(UconLeaveLine(player));
        }
        // Compared once after the whole request, so several registrations in one request make a
        // single call.
        if (m_state->uconRegistrations != registrations && m_onUconRegistered)
            m_onUconRegistered();
    }
    // Silence starts only after the text is made, so the stopping command still gets its own
    // reply. The flag is cleared so that setSilent(false) can bring the server back for good.
    if (m_state->stopped) {
        m_state->stopped = false;
        m_silent = true;
    }
    return printDatagrams(text, m_chunkSize);
}

bool SimGameServer::withinRateLimit(const QHostAddress& from, std::int64_t nowMs) {
    // An IPv4 sender seen through an IPv6 socket is the same sender.
    bool v4 = false;
    const quint32 ipv4 = from.toIPv4Address(&v4);
    RateBucket& bucket = m_rateBuckets[v4 ? QHostAddress(ipv4).toString() : from.toString()];
    // The engine's own bucket: whole periods leak, the remainder is kept.
    const std::int64_t interval = nowMs - bucket.from;
    // With level 10 counted from 5000, a request at 7300 finds two whole periods expired: the
    // level falls to 8, the mark moves to 7000 to keep the odd 300 ms, and the request makes it 9.
    const std::int64_t expired = interval / kRatePeriodMs;
    // More periods than the level holds would take it below zero, and a clock that ran backwards
    // would give a negative interval; both start the bucket afresh.
    if (expired > bucket.level || interval < 0) {
        bucket.level = 0;
        bucket.from = nowMs;
    } else {
        bucket.level -= static_cast<int>(expired);
        bucket.from = nowMs - interval % kRatePeriodMs;
    }
    if (bucket.level >= kRateBurst)
        return false;
    ++bucket.level;
    return true;
}

// A null text means the password is accepted, so callers test isNull. With no password set even an
// empty one is refused. The refusal mode changes only the text for a wrong password.
QString SimGameServer::refusal(const QString& password) const {
    const GameTraits& traits = m_state->traits;
    const QString expected = m_state->cvars.value(QString::fromLatin1(traits.passwordCvar));
    if (expected.isEmpty())
        return QString::fromLatin1(traits.noPassword);
    if (password == expected)
        return QString();
    if (m_refusalMode == RefusalMode::CoD4xBadRcon)
        return QStringLiteral("Bad rcon");
    return QString::fromLatin1(traits.badPassword);
}

// Checks no password: that is done in handle, while console and direct callers come straight here.
// The outputs are joined in the order the commands ran.
QString SimGameServer::execute(const QString& command) {
    QString text;
    for (const QString& single : splitCommands(command))
        text += runOne(single);
    return text;
}

QString SimGameServer::runOne(const QString& command) {
    m_executed.append(command);
    const QStringList argv = tokenize(command);
    if (argv.isEmpty())
        return QString();
    // The two knobs come before the real look-ups, so they can hide a command or cvar the state
    // does have.
    if (m_unknownCommands.contains(argv[0], Qt::CaseInsensitive))
        return ServerState::unknownCommand(argv[0]);
    if (m_lackingCvars.contains(argv[0], Qt::CaseInsensitive))
        return QStringLiteral("unknown command: %1\n").arg(argv[0]);
    if (const CommandRow* row = findCommand(argv[0], m_game))
        return row->run(*m_state, argv);
    if (const CvarStore::Cvar* cvar = m_state->cvars.find(argv[0])) {
        if (argv.size() == 1)
            return cvarReply(*m_state, *cvar);
        // A cvar's name alone reads it; with more words it is set to all of them, so "g_motd hello
        // there" needs no quotes.
        return assignCvar(*m_state, argv[0], argsFrom(argv, 1));
    }
    return ServerState::unknownCommand(argv[0]);
}

void SimGameServer::setCvar(const QString& name, const QString& value) {
    m_state->cvars.force(name, value);
}

QString SimGameServer::cvar(const QString& name) const {
    return m_state->cvars.value(name);
}

bool SimGameServer::hasCvar(const QString& name) const {
    return m_state->cvars.find(name) != nullptr;
}

void SimGameServer::setPlayers(QList<Player> players) {
    m_state->players = std::move(players);
}

void SimGameServer::setPlayerCount(int n) {
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names.append(QStringLiteral("Player%1").arg(i));
    setPlayerNames(names);
}

// The values follow from the position, so tests can predict them: the third player gets slot 2,
// score 9, ping 43 and qport 1111. A 32-digit guid is the MD5 of the name and stays the same
// wherever the player stands in the list; otherwise it is 100003.
void SimGameServer::setPlayerNames(const QStringList& names) {
    const bool hexGuids = m_state->traits.guidWidth == 32;
    QList<Player> players;
    for (int i = 1; i <= names.size(); ++i) {
        Player player;
        player.slot = i - 1;
        player.name = names[i - 1];
        player.score = i * 3;
        player.ping = 40 + i;
        player.address = QStringLiteral("10.0.0.%1:28960").arg(i);
        player.guid = hexGuids
                          ? QString::fromLatin1(QCryptographicHash::hash(player.name.toUtf8(),
                                                                         QCryptographicHash::Md5)
                                                    .toHex())
                          : QString::number(100000 + i);
        player.qport = 1000 + 37 * i;
        players.append(player);
    }
    setPlayers(players);
}

const QList<Player>& SimGameServer::players() const {
    return m_state->players;
}

const QStringList& SimGameServer::bannedNames() const {
    return m_state->bannedNames;
}

bool SimGameServer::say(int slot, const QString& text) {
    const int index = m_state->playerBySlot(slot);
    if (index < 0)
        return false;
    stream(UconChatLine(m_game, m_state->players[index], text));
    return true;
}

void SimGameServer::join(Player player) {
    m_state->players.append(player);
    stream(UconJoinLine(player));
}

bool SimGameServer::leave(int slot) {
    const int index = m_state->playerBySlot(slot);
    if (index < 0)
        return false;
    // Taken out as a copy, since the leave line still needs his details.
    const Player player = m_state->players.takeAt(index);
    stream(UconLeaveLine(player));
    return true;
}

void SimGameServer::stream(const QByteArray& line) {
    if (!m_uconSender)
        return;
    for (const platform::Endpoint& target : m_state->uconTargets)
        m_uconSender({target.address, target.port, line});
}

void SimGameServer::setPunkBusterLayout(PunkBusterLayout layout) {
    m_state->punkBuster = std::move(layout);
}

// Replaces the folder's whole list; for "maps/mp" that also changes which maps mapExists finds on
// games that list them.
void SimGameServer::setFiles(const QString& folder, QStringList files) {
    m_state->files.insert(ServerState::folderKey(folder), std::move(files));
}

// "maps/mp/x.bsp" is cut at its last slash into "maps/mp" and "x.bsp". Without a slash,
// lastIndexOf gives -1, so mid(0) keeps the whole name and it goes to the main folder.
void SimGameServer::addFile(const QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    m_state->files[ServerState::folderKey(slash < 0 ? QString() : path.left(slash))].append(
        path.mid(slash + 1));
}

void SimGameServer::setRconPassword(const QString& password) {
    m_state->cvars.force(QString::fromLatin1(m_state->traits.passwordCvar), password);
}

QStringList SimGameServer::commands() const {
    QStringList commands;
    for (const Request& request : m_requests)
        commands.append(request.command);
    return commands;
}

}  // namespace simserver
