#pragma once
// A simulated dedicated server of one of the four games: answers rcon requests the way the real
// servers do (cvar replies, refusals, status, serverinfo, dir, long replies in several
// datagrams, the request throttle). Pure: requests in, reply datagrams out.

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace simserver {

enum class Game { CoD, CoDUO, CoD2, CoD4 };

// "cod", "coduo", "cod2", "cod4"; false for any other text.
bool parseGame(const QString& tag, Game* game);

struct Player {
    int slot = 0;
    QString name;
    int score = 0;
    int ping = 50;
    QString address = QStringLiteral("10.0.0.1:28960");
    QString guid;
};

class SimGameServer {
public:
    struct Request {
        std::int64_t atMs;
        QString password;
        QString command;
    };

    enum class RefusalMode { Standard, CoD4xBadRcon };

    SimGameServer(Game game, QString rconPassword);

    Game game() const { return m_game; }

    // One request datagram in, the reply datagrams out (none when dropped or silent).
    QList<QByteArray> handle(const QByteArray& request, std::int64_t nowMs);

    // Cvars, as the console would set them. Names match without regard to case.
    void setCvar(const QString& name, const QString& value);
    QString cvar(const QString& name) const;
    bool hasCvar(const QString& name) const;

    void setPlayers(QList<Player> players);
    // n generated players named Player1..Playern.
    void setPlayerCount(int n);
    const QList<Player>& players() const { return m_players; }

    // Files listed by `dir <path> <ext>`, by folder ("maps", "main").
    void setFiles(const QString& folder, QStringList files);

    // Knobs.
    void setRconPassword(const QString& password) { m_password = password; }
    void setSilent(bool silent) { m_silent = silent; }
    void setChunkSize(int bytes) { m_chunkSize = bytes; }
    int chunkSize() const { return m_chunkSize; }
    // Drop a request that comes less than 500 ms after the previous one (on for CoD2 and CoD4).
    void setThrottle(bool on) { m_throttle = on; }
    void setRefusalMode(RefusalMode mode) { m_refusalMode = mode; }

    // Every request received (answered or not), in order.
    const std::vector<Request>& requests() const { return m_requests; }
    // The commands received, in order.
    QStringList commands() const;

    // The text a command produces, before it is cut into datagrams (for tests and the program).
    QString execute(const QString& command);

private:
    Game m_game;
    QString m_password;
    QMap<QString, QString> m_cvars;  // key: lower-case name
    QMap<QString, QString> m_cvarNames;
    QMap<QString, QString> m_defaults;
    QMap<QString, QStringList> m_files;
    QList<Player> m_players;
    int m_chunkSize = 16368;
    bool m_silent = false;
    bool m_throttle = false;
    RefusalMode m_refusalMode = RefusalMode::Standard;
    std::int64_t m_lastRequestMs = -1000000;
    std::vector<Request> m_requests;
};

}  // namespace simserver
