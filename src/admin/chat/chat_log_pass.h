#pragma once
// One pass of the chat log reader, on each tick of tmrIngameChat: a bounded share of the log
// (what the client writes meanwhile waits for the next tick; what a full share left is read by
// the next pass, which runs at once, the event loop served in between), every
// chat line shown in the chat box, the profile's actions on bad words and advertising (the
// warning, 2 s later the kick, 2 s later the temporary ban, each with its note), the join and
// leave notes and the welcome (1 s after it). Every action goes to the player a fresh `status`
// settles the line on, by client number; a line that names no single player gets a note only.
// The chat box shows a line whose name the line alone leaves open with the name a status settles,
// and only a name that status lists is welcomed, once a session for each name as the server keeps
// it. What the stream can draw is
// bounded (ActionBudget, kWelcomesPerPass): each action held back is named in the console.
// The pass is a chain: each status it asks runs the rest of it from its answer, and the second
// after a welcome from the clock, so the tick returns at once; a tick that comes while a pass is
// under way does nothing.

#include "admin/chat/chat_link.h"
#include "admin/model/chat/action_budget.h"
#include "admin/model/chat/chat_actions.h"
#include "admin/model/chat/chat_speaker.h"
#include "admin/model/chat/word_list_file.h"

#include "base/transport/request_chains.h"
#include "platform/appended_file.h"
#include "platform/clock.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {
struct Services;
}

namespace admin::chat {

class ChatLogPass {
public:
    // What one pass takes of the log at most: a flood is read over several passes, each of them
    // short, instead of in one that stalls the program.
    static constexpr int kLinesPerTick = 2000;
    static constexpr qsizetype kBytesPerTick = 256 * 1024;
    // Welcomes a pass sends at most, each followed by its second: the rest are held back.
    static constexpr int kWelcomesPerPass = 4;
    // Names welcomed this session that are remembered at most; past it the memory starts again.
    static constexpr int kWelcomedNames = 4096;

    ChatLogPass(ChatLink& link, platform::Services& services);
    ~ChatLogPass();
    ChatLogPass(const ChatLogPass&) = delete;
    ChatLogPass& operator=(const ChatLogPass&) = delete;

    void run();
    bool running() const { return m_running; }
    // The pass under way acts no more: what it waits for runs nothing, and what it took of the
    // log and did not handle is dropped, so that nothing is acted on twice.
    void cancel();

    // Chat/pbucon.log, which the client writes.
    QString logPath() const;

    // What the last tick took of the log.
    struct Share {
        int lines = 0;
        qsizetype bytes = 0;
    };
    const Share& lastShare() const { return m_lastShare; }
    // Lines taken from the client wait for a later pass.
    bool pending() const { return m_log.pending(); }
    // A pass is due at once: the last share came back full.
    bool followUpDue() const { return m_followUp != 0; }
    // A new connection: the names welcomed before may be welcomed again.
    void newSession() { m_welcomed.clear(); }

private:
    // A step of the pass. The steps run in order; one that asks the server or waits its second
    // holds the rest until its continuation lets them go on.
    using Task = std::function<void()>;
    static constexpr std::uint64_t kNoRun = ~std::uint64_t(0);

    // Puts tasks before the rest, in their order: a record's actions before the next record.
    void ahead(std::vector<Task> tasks);
    // Runs the tasks and the records until a task waits or nothing is left; the pass ends when
    // nothing is.
    void proceed();
    // The wait of a task is over: the rest goes on.
    void goOn();
    // No task and no record is left.
    bool done() const;
    void finish();
    // A chat line's words and actions, its leave and join: the actions go ahead of the next
    // record.
    void handle(const QString& record, bool connectNotes);
    // Whether the record needs the server's player list: a chat line the line alone does not
    // settle, or a join to welcome.
    bool needsRoster(const QString& record, bool welcome) const;
    // The list read from a status waitMs after asking, then then: a link of the pass's chain
    // (at once when not connected, with no list).
    void readRoster(std::int64_t waitMs, Task then);
    // rawName as the join line carries it, which the server lists; name as the welcome shows it.
    void welcome(const QString& rawName, const QString& name);
    // False when the budget holds the action back, which the console and the chat box are told.
    // The budget counts by the name as the server lists it (^1Bob and Bob are two players).
    bool allowed(Action action, WordList list, const QString& rawName, const QString& word);
    void toConsole(const QString& line);
    void actOn(WordList list, const QString& line, const QString& name, const QString& word);
    void warn(WordList list, const QString& line, const QString& name, const QString& word);
    void drop(Action action, WordList list, const QString& line, const QString& name,
              const QString& word);
    // The note of an action no player was settled for: the list names no single one, or there
    // is no list (m_noRoster says why).
    void unsettled(Action action, WordList list, const QString& name, const QString& word);
    // The player the line is settled on by a status asked now and read waitMs later (none when
    // it names no single player), given to then.
    void settle(const QString& line, std::int64_t waitMs,
                std::function<void(const std::optional<Speaker>&)> then);
    // True when the command went out.
    bool send(const QString& command);
    bool goesOn(const std::shared_ptr<bool>& alive, std::uint64_t run) const {
        return *alive && run == m_run;
    }
    // Notes go to the chat box together, before anything waits and at the end of the pass.
    void note(const QString& text);
    void flushNotes();
    Signature signature() const;
    WordListFile& listFile(WordList list);
    // After a full share: the next pass as soon as the event loop has run, so that a backlog
    // drains in passes back to back rather than one a tick, and the actions fire on lines of
    // now. Only while the monitor runs; a share that was not full asks for nothing.
    void followUp();

    ChatLink& m_link;
    platform::Services& m_services;
    // The servers drop a command that comes within 500 ms of the one before.
    platform::AppendedLines m_log;
    std::array<WordListFile, 2> m_lists;
    // The server's players as the last status of a pass listed them, and when it was read.
    std::optional<QList<StatusPlayer>> m_roster;
    std::int64_t m_rosterAtMs = 0;
    // The list is the one the pass read before its lines: the first warning settles on it.
    bool m_rosterOfPass = false;
    // Why the last read gave no list: not connected, or the server's refusal (its words) or no
    // answer.
    std::pair<Outcome, QString> m_noRoster{Outcome::NotConnected, {}};
    ActionBudget m_budget;
    QSet<QString> m_welcomed;
    int m_welcomes = 0;
    QString m_notes;
    Share m_lastShare;
    bool m_running = false;
    std::uint64_t m_run = 0;
    // What the pass under way has yet to do: the tasks of the record under way (a task may wait
    // for the server or its second), then the records after it.
    std::deque<Task> m_tasks;
    QStringList m_records;
    qsizetype m_nextRecord = 0;
    bool m_connectNotes = false;
    bool m_waiting = false;
    // The run whose tasks are being run now (kNoRun: none).
    std::uint64_t m_proceeding = kNoRun;
    // The share the pass took was as large as a share may be.
    bool m_shareWasFull = false;
    // The pass's status queries, ended with it; the second after a welcome.
    base::RequestChains m_chains;
    platform::Clock::TaskId m_pause = 0;
    platform::Clock::TaskId m_followUp = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace admin::chat
