#pragma once
// A simulated dedicated server of one of the four games: answers rcon requests the way the real
// servers do (cvar replies, refusals, status, serverinfo, dir, long replies in several
// datagrams, the request throttle). Pure: requests in, reply datagrams out.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace simserver {

enum class Game { CoD, CoDUO, CoD2, CoD4 };

// "cod", "coduo", "cod2", "cod4"; false for any other text.
bool parseGame(const QString& tag, Game* game);
// The tag parseGame reads.
QString gameTag(Game game);

struct Player {
    int slot = 0;
    QString name;
    int score = 0;
    int ping = 50;
    QString address = QStringLiteral("10.0.0.1:28960");
    // A number on the first three games, 32 hex digits on CoD4; empty prints as 0.
    QString guid;
    int lastMsg = 0;
    int qport = 12345;
    int rate = 25000;
    // What he says as a kick or a ban drops him, as the Quake-3 engine's bots say goodbye; none
    // when empty. The command's reply carries it on a line of its own as the console prints
    // chat, his name, "^7", the chat mark 0x19, ": " and the text; the chat stream as his chat.
    QString farewell;
};

// How the server's PunkBuster writes its lines: some set a colour code before each
// "PunkBuster Server: " ("^3"), and older versions list no O/S column in the player list.
struct PunkBusterLayout {
    QString colour;
    bool osColumn = true;
};

struct ServerState;

class SimGameServer {
public:
    struct Request {
        std::int64_t atMs;
        QString password;
        QString command;
        // False when the throttle or the silence dropped it.
        bool answered = true;
        // The password was the server's rcon password (none set matches nothing).
        bool passwordMatched = false;
    };

    enum class RefusalMode { Standard, CoD4xBadRcon };

    SimGameServer(Game game, QString rconPassword);
    ~SimGameServer();
    SimGameServer(const SimGameServer&) = delete;
    SimGameServer& operator=(const SimGameServer&) = delete;

    Game game() const { return m_game; }

    // One request datagram in, the reply datagrams out (none when dropped or silent). from is
    // the sender's address, whose requests the Quake-3 limit counts together whatever their port
    // (a null one: a sender of its own).
    QList<QByteArray> handle(const QByteArray& request, std::int64_t nowMs,
                             const QHostAddress& from = QHostAddress());

    // Cvars as the engine sets them: past read-only flags and latches (the console's own rules
    // apply to what comes in by rcon). Names match without regard to case.
    void setCvar(const QString& name, const QString& value);
    QString cvar(const QString& name) const;
    bool hasCvar(const QString& name) const;

    void setPlayers(QList<Player> players);
    // n generated players named Player1..Playern in slots 0..n-1.
    void setPlayerCount(int n);
    // Generated players of these names, in slots 0 onwards.
    void setPlayerNames(const QStringList& names);
    const QList<Player>& players() const;
    // Names banned by banUser and banClient, less those unbanned.
    const QStringList& bannedNames() const;

    // Files listed by `dir <path> <ext>`, by folder ("maps/mp", "" or "/" for the main folder).
    // The stock maps and config files are there from the start.
    void setFiles(const QString& folder, QStringList files);
    // One file more, by its path from the main folder ("maps/mp/x.bsp"), among those of its
    // folder.
    void addFile(const QString& path);

    // The UCON chat stream (ucon/ucon_stream.h): after pb_sv_uconadd, a datagram for every join,
    // leave (a kick among them) and chat line of the players goes to each registered address,
    // through the sender whoever puts the server on a network sets.
    struct UconDatagram {
        QHostAddress address;
        quint16 port = 0;
        QByteArray bytes;
    };
    void setUconSender(std::function<void(const UconDatagram&)> sender) {
        m_uconSender = std::move(sender);
    }
    // Runs after each pb_sv_uconadd that registered an address.
    void setOnUconRegistered(std::function<void()> handler) {
        m_onUconRegistered = std::move(handler);
    }
    // The player in that status slot says text; false when no player has the slot.
    bool say(int slot, const QString& text);
    // A player comes onto the server, or leaves it (false when no player has the slot).
    void join(Player player);
    bool leave(int slot);

    // Knobs.
    // The password cvar (rconpassword or rcon_password); empty means none is set.
    void setRconPassword(const QString& password);
    // Receives and logs, answers nothing. killserver and quit switch it on, too.
    void setSilent(bool silent) { m_silent = silent; }
    bool silent() const { return m_silent; }
    void setChunkSize(int bytes) { m_chunkSize = bytes; }
    int chunkSize() const { return m_chunkSize; }
    // Drop a request that comes less than 500 ms after the last one let through (on for all
    // four games, as the retail servers do).
    void setThrottle(bool on) { m_throttle = on; }
    bool throttle() const { return m_throttle; }
    // The Quake-3 engine's rcon limit besides: a bucket of ten requests for each sender address
    // (every port of it together, as two programs behind one router share one), which leaks one
    // a second; a request that finds its bucket full is dropped and not counted.
    void setRateLimit(bool on) { m_rateLimit = on; }
    bool rateLimit() const { return m_rateLimit; }
    static constexpr int kRateBurst = 10;
    static constexpr std::int64_t kRatePeriodMs = 1000;
    void setRefusalMode(RefusalMode mode) { m_refusalMode = mode; }
    // A server (a mod, an older version) without these commands: it answers "Unknown command".
    void setUnknownCommands(QStringList words) { m_unknownCommands = std::move(words); }
    // A server without these cvars (an older version, another mod): it answers a read or a set
    // of one with "unknown command: <cvar>", as openarena-server does.
    void setLackingCvars(QStringList names) { m_lackingCvars = std::move(names); }
    void setPunkBusterLayout(PunkBusterLayout layout);

    // Every request received (answered or not), in order.
    const std::vector<Request>& requests() const { return m_requests; }
    // The commands received, in order.
    QStringList commands() const;
    // Every single command the console ran, after a request's text was split at ";" and line
    // breaks.
    const QStringList& executed() const { return m_executed; }

    // The text a command produces, before it is cut into datagrams (for tests and the program).
    QString execute(const QString& command);
    // A line typed at the server's own console, run as the engine's console runs it, and its
    // output: "rconpassword NEW" ("rcon_password NEW" on CoD2 and CoD4) changes the password
    // from the next request on, so a client still sending the old one is refused.
    QString console(const QString& line) { return execute(line); }

private:
    QString refusal(const QString& password) const;
    // False when the Quake-3 limit drops a request from that address at nowMs.
    bool withinRateLimit(const QHostAddress& from, std::int64_t nowMs);
    QString runOne(const QString& command);
    void stream(const QByteArray& line);

    Game m_game;
    std::unique_ptr<ServerState> m_state;
    int m_chunkSize = 16368;
    bool m_silent = false;
    bool m_throttle = false;
    bool m_rateLimit = false;
    struct RateBucket {
        int level = 0;
        std::int64_t from = 0;
    };
    // By sender address, as text.
    std::map<QString, RateBucket> m_rateBuckets;
    RefusalMode m_refusalMode = RefusalMode::Standard;
    QStringList m_unknownCommands;
    QStringList m_lackingCvars;
    std::int64_t m_lastRequestMs = -1000000;
    std::vector<Request> m_requests;
    QStringList m_executed;
    std::function<void(const UconDatagram&)> m_uconSender;
    std::function<void()> m_onUconRegistered;
};

}  // namespace simserver
