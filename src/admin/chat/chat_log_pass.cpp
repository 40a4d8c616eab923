#include "chat_log_pass.h"

#include "admin/chat/chat_box.h"
#include "admin/model/chat/chat_log.h"
#include "admin/model/status_reply.h"

#include "base/transport/rcon_text.h"
#include "base/transport/rcon_transport.h"
#include "catalogue/prefs.h"
#include "platform/ansi.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "ucon/ucon_stream.h"

#include <QFile>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace admin::chat {

namespace keys = catalogue::keys;

namespace {

// The kick and the ban each come this long after the action before them; the status that settles
// whom they go to is asked at its start and read at its end.
constexpr std::int64_t kDropWaitMs = 2000;
// The warning waits as long for the status that settles whom it names.
constexpr std::int64_t kWarnWaitMs = 1000;
constexpr std::int64_t kWelcomeWaitMs = 1000;
// A player list read this recently, with no wait since, settles a warning as a fresh one would.
constexpr std::int64_t kRosterFreshMs = 250;

struct ListFiles {
    WordList list;
    const char* file;
    const catalogue::PrefKey& warn;
    const catalogue::PrefKey& kick;
    const catalogue::PrefKey& ban;
};

const ListFiles kLists[] = {
    {WordList::BadWords, "Badwords.lst", keys::BadWordsWarn, keys::BadWordsKick, keys::BadWordsBan},
    {WordList::Advertising, "Advertising.lst", keys::AdvertisingWarn, keys::AdvertisingKick,
     keys::AdvertisingBan},
};

std::size_t indexOf(WordList list) {
    return list == WordList::BadWords ? 0 : 1;
}

}  // namespace

ChatLogPass::ChatLogPass(ChatLink& link, platform::Services& services)
    : m_link(link),
      m_services(services),
      m_log(logPath()),
      m_lists{WordListFile(services.folder.path(QLatin1String(kLists[0].file))),
              WordListFile(services.folder.path(QLatin1String(kLists[1].file)))} {
    // A log an earlier run took and did not read through: part of it was acted on, and which part
    // is not known. Dropped, so that no line is acted on twice.
    QFile::remove(logPath() + QStringLiteral(".taken"));
}

ChatLogPass::~ChatLogPass() {
    *m_alive = false;
}

QString ChatLogPass::logPath() const {
    return m_services.folder.path(QStringLiteral("Chat/") + QLatin1String(ucon::kLogName));
}

void ChatLogPass::cancel() {
    ++m_run;
    m_log.release();
    if (m_followUp != 0)
        m_services.clock->cancel(std::exchange(m_followUp, 0));
    // What the pass had yet to do goes, and no answer it waits for runs anything.
    m_chains.endAll();
    m_tasks.clear();
    m_records.clear();
    m_nextRecord = 0;
    if (m_pause != 0)
        m_services.clock->cancel(std::exchange(m_pause, 0));
    m_waiting = false;
    if (m_running) {
        flushNotes();
        m_running = false;
    }
}

void ChatLogPass::run() {
    if (m_running)
        return;
    // Each share is taken before anything is acted on: no line is read twice, none written
    // meanwhile is lost.
    const platform::AppendedLines::Share share = m_log.next(kLinesPerTick, kBytesPerTick);
    m_lastShare = {share.lines, share.bytes.size()};
    if (share.bytes.isEmpty())
        return;
    m_running = true;
    // Read again only when edited, so that an edited list applies from this pass on.
    for (WordListFile& list : m_lists)
        list.refresh();
    const catalogue::Prefs prefs(m_services.folder, m_link.currentProfile());
    const bool connectNotes = prefs.on(keys::ConnectNotes);
    const QStringList records = LogRecords(platform::fromAnsi(share.bytes));
    m_roster.reset();
    m_welcomes = 0;
    m_shareWasFull = share.lines >= kLinesPerTick;
    const bool welcomes = prefs.on(keys::WelcomeMessage);
    const bool roster = std::any_of(records.begin(), records.end(), [&](const QString& record) {
        return needsRoster(record, welcomes);
    });
    m_tasks.clear();
    m_records = records;
    m_nextRecord = 0;
    m_connectNotes = connectNotes;
    if (roster) {
        // Who is on the server is read first; the records are handled once it is known.
        ahead({[this] { readRoster(kWarnWaitMs, [this] { m_rosterOfPass = true; }); }});
    } else {
        m_rosterOfPass = false;
    }
    proceed();
}

void ChatLogPass::ahead(std::vector<Task> tasks) {
    m_tasks.insert(m_tasks.begin(), std::make_move_iterator(tasks.begin()),
                   std::make_move_iterator(tasks.end()));
}

void ChatLogPass::proceed() {
    // A continuation that ran at once, inside a task of this run: the loop below goes on.
    if (m_proceeding == m_run)
        return;
    const std::shared_ptr<bool> alive = m_alive;
    const std::uint64_t run = m_run;
    m_proceeding = run;
    while (goesOn(alive, run) && !m_waiting && !done()) {
        if (m_tasks.empty()) {
            handle(m_records.at(m_nextRecord++), m_connectNotes);
            continue;
        }
        const Task task = std::move(m_tasks.front());
        m_tasks.pop_front();
        task();
    }
    if (!*alive)
        return;
    if (m_proceeding == run)
        m_proceeding = kNoRun;
    if (run == m_run && m_running && !m_waiting && done())
        finish();
}

void ChatLogPass::goOn() {
    m_waiting = false;
    proceed();
}

bool ChatLogPass::done() const {
    return m_tasks.empty() && m_nextRecord >= m_records.size();
}

void ChatLogPass::finish() {
    m_records.clear();
    flushNotes();
    m_running = false;
    if (m_log.pending() || m_shareWasFull)
        followUp();
}

void ChatLogPass::followUp() {
    if (m_followUp != 0)
        return;
    m_followUp = m_services.clock->schedule(0, [this, alive = m_alive] {
        if (!*alive)
            return;
        m_followUp = 0;
        if (m_link.tmrIngameChat().enabled())
            run();
    });
}

bool ChatLogPass::needsRoster(const QString& record, bool welcome) const {
    const LineKinds kinds = KindsOf(record);
    if (kinds.join)
        return welcome;
    if (!kinds.chat)
        return false;
    const QString line = base::StripColorCodes(record);
    return NameEndPlaces(line, m_link.gameTag()) > 1 && !(kinds.leave && LeaveForm(line));
}

void ChatLogPass::readRoster(std::int64_t waitMs, Task then) {
    m_roster.reset();
    m_rosterOfPass = false;
    m_noRoster = {Outcome::NotConnected, {}};
    base::RconTransport& transport = m_link.transport();
    // Not connected, the lines are shown as they alone tell, and nobody is welcomed.
    if (!transport.connected()) {
        then();
        return;
    }
    flushNotes();
    // Who is on the server is read from a status that holds the wire waitMs from the asking (the
    // 2 s before a kick or a ban, the second before a warning); the records after it wait for it
    // in the chain. Passes never nest.
    m_waiting = true;
    // Either way the rest of the pass follows: with the server's list of players when it listed
    // them, else as when not connected.
    auto rest = [this, then = std::move(then), alive = m_alive, run = m_run] {
        then();
        // A box then showed may have let a cancel in, and a pass after it.
        if (goesOn(alive, run))
            goOn();
    };
    m_chains.ask(transport,
                 {.command = QStringLiteral("status"),
                  .settleMs = waitMs,
                  .fromAsked = true,
                  .done =
                      [this, rest](const base::CaptureReply& reply) {
                          // A refused listing is no empty server: nobody is taken for gone, the
                          // console names the refusal and each action's note why it did not go.
                          const base::Judgement judged =
                              m_link.transport().judge(QStringLiteral("status"), reply);
                          if (judged.taken()) {
                              m_roster = ParseStatusReply(reply.text);
                              m_rosterAtMs = m_services.clock->nowMs();
                          } else {
                              m_noRoster = {
                                  judged.refused() ? Outcome::ListRefused : Outcome::ListUnanswered,
                                  judged.words};
                          }
                          rest();
                      }},
                 // Not sent (the channel closed meanwhile): as when not connected.
                 rest);
}

void ChatLogPass::handle(const QString& record, bool connectNotes) {
    QString line = record;
    LineKinds kinds = KindsOf(line);
    const QString gameTag = m_link.gameTag();
    std::optional<Speaker> speaker;
    if (kinds.chat) {
        line = base::StripColorCodes(line);
        // A leaving name that holds the marker: the letter of the name, no chat.
        if (kinds.leave && LeaveForm(line))
            kinds.chat = false;
        else if (m_roster)
            speaker = SpeakerOf(record, gameTag, *m_roster);
    }
    std::vector<Task> tasks;
    if (kinds.chat) {
        note(ChatBoxText(line, gameTag, speaker));
        const ChatFields fields = FieldsOf(line, gameTag);
        for (const ListFiles& files : kLists) {
            for (const QString& word :
                 MatchingEntries(listFile(files.list).entries(), fields.text)) {
                // The speaker is settled on the line as it came, which carries the raw name.
                tasks.push_back([this, list = files.list, record, name = fields.name, word] {
                    actOn(list, record, name, word);
                });
            }
        }
    }
    if (kinds.leave && connectNotes)
        tasks.push_back([this, line] { note(LeaveNote(line)); });
    if (kinds.join) {
        tasks.push_back([this, line, record, connectNotes] {
            QString name = JoinName(line);
            if (connectNotes) {
                name = base::StripColorCodes(name);
                note(JoinNote(name));
            }
            const catalogue::Prefs prefs(m_services.folder, m_link.currentProfile());
            if (prefs.on(keys::WelcomeMessage))
                welcome(JoinName(record), name);
        });
    }
    ahead(std::move(tasks));
}

void ChatLogPass::welcome(const QString& rawName, const QString& name) {
    // A join line proves nothing: only a name the server lists is welcomed, once a session for
    // each name as the server keeps it, so ^1Bob is welcomed after Bob.
    if (base::StripColorCodes(rawName).isEmpty() || !m_roster || !IsListed(rawName, *m_roster) ||
        m_welcomed.contains(rawName))
        return;
    if (m_welcomes >= kWelcomesPerPass) {
        toConsole(QStringLiteral("Chat monitor: the welcome of %1 was held back (at most %2 "
                                 "welcomes a pass)")
                      .arg(base::StripColorCodes(rawName))
                      .arg(kWelcomesPerPass));
        return;
    }
    if (m_welcomed.size() >= kWelcomedNames)
        m_welcomed.clear();
    m_welcomed.insert(rawName);
    ++m_welcomes;
    const std::shared_ptr<bool> alive = m_alive;
    const std::uint64_t run = m_run;
    send(WelcomeLine(signature(), name));
    if (!goesOn(alive, run))
        return;
    // A second after each welcome before the pass goes on.
    m_waiting = true;
    m_pause = m_services.clock->schedule(kWelcomeWaitMs, [this, alive] {
        if (!*alive)
            return;
        m_pause = 0;
        goOn();
    });
}

bool ChatLogPass::allowed(Action action, WordList list, const QString& rawName,
                          const QString& word) {
    const ActionBudget::Verdict verdict = m_budget.take(action, rawName, m_services.clock->nowMs());
    if (verdict == ActionBudget::Verdict::Go)
        return true;
    const QString who = base::StripColorCodes(rawName);
    toConsole(HeldBackLine(action, list, who, word, verdict));
    note(ActionNote(action, list, who, word, Outcome::HeldBack));
    return false;
}

void ChatLogPass::toConsole(const QString& line) {
    m_link.transport().console().append(QStringLiteral("\r\n") + line);
}

void ChatLogPass::actOn(WordList list, const QString& line, const QString& name,
                        const QString& word) {
    const ListFiles& files = kLists[indexOf(list)];
    const catalogue::Prefs prefs(m_services.folder, m_link.currentProfile());
    const bool warnOn = prefs.on(files.warn);
    const bool kick = prefs.on(files.kick);
    const bool ban = prefs.on(files.ban);
    // The warning, then the kick, then the ban, each settled on a status of its own.
    std::vector<Task> tasks;
    if (warnOn)
        tasks.push_back([this, list, line, name, word] { warn(list, line, name, word); });
    if (kick)
        tasks.push_back(
            [this, list, line, name, word] { drop(Action::Kick, list, line, name, word); });
    if (ban)
        tasks.push_back(
            [this, list, line, name, word] { drop(Action::Ban, list, line, name, word); });
    ahead(std::move(tasks));
}

void ChatLogPass::settle(const QString& line, std::int64_t waitMs,
                         std::function<void(const std::optional<Speaker>&)> then) {
    // Who is on the server now: the list the pass has just read, or a status whose answer comes
    // within the wait.
    const bool fresh = m_rosterOfPass && m_roster && waitMs <= kWarnWaitMs &&
                       m_services.clock->nowMs() - m_rosterAtMs <= kRosterFreshMs;
    const auto speaker = [this, line] {
        return m_roster ? SpeakerOf(line, m_link.gameTag(), *m_roster) : std::nullopt;
    };
    if (fresh) {
        then(speaker());
        return;
    }
    readRoster(waitMs, [speaker, then = std::move(then)] { then(speaker()); });
}

void ChatLogPass::unsettled(Action action, WordList list, const QString& name,
                            const QString& word) {
    if (m_roster)
        note(ActionNote(action, list, name, word, Outcome::NoSinglePlayer));
    else
        note(ActionNote(action, list, name, word, m_noRoster.first, m_noRoster.second));
}

void ChatLogPass::warn(WordList list, const QString& line, const QString& name,
                       const QString& word) {
    settle(line, kWarnWaitMs, [this, list, name, word](const std::optional<Speaker>& speaker) {
        if (!speaker) {
            unsettled(Action::Warn, list, name, word);
            return;
        }
        // The word stood in the end of a longer name, not in what the player said.
        if (MatchingEntries(QStringList{word}, speaker->text).isEmpty())
            return;
        if (!allowed(Action::Warn, list, speaker->player.name, word))
            return;
        const QString who = base::StripColorCodes(speaker->player.name);
        const std::shared_ptr<bool> alive = m_alive;
        const std::uint64_t run = m_run;
        const bool sent = send(WarningLine(signature(), list, word, who));
        if (!goesOn(alive, run))
            return;
        note(ActionNote(Action::Warn, list, who, word,
                        sent ? Outcome::Sent : Outcome::NotConnected));
    });
}

void ChatLogPass::drop(Action action, WordList list, const QString& line, const QString& name,
                       const QString& word) {
    settle(line, kDropWaitMs,
           [this, action, list, name, word](const std::optional<Speaker>& speaker) {
               if (!speaker) {
                   unsettled(action, list, name, word);
                   return;
               }
               if (MatchingEntries(QStringList{word}, speaker->text).isEmpty())
                   return;
               const std::optional<QString> command = DropCommand(action, speaker->player);
               if (command && !allowed(action, list, speaker->player.name, word))
                   return;
               const std::shared_ptr<bool> alive = m_alive;
               const std::uint64_t run = m_run;
               const bool sent = command && send(*command);
               if (!goesOn(alive, run))
                   return;
               note(ActionNote(action, list, base::StripColorCodes(speaker->player.name), word,
                               sent ? Outcome::Sent : Outcome::NotConnected));
           });
}

bool ChatLogPass::send(const QString& command) {
    flushNotes();
    base::RconTransport& transport = m_link.transport();
    const bool connected = transport.connected();
    // Not connected, SendCommand says so in its box and sends nothing.
    transport.SendCommand(command);
    return connected;
}

void ChatLogPass::note(const QString& text) {
    if (!m_notes.isEmpty())
        m_notes += u'\n';
    m_notes += text;
}

void ChatLogPass::flushNotes() {
    if (m_notes.isEmpty())
        return;
    const QString notes = std::exchange(m_notes, QString());
    AppendToChatBox(m_link.chatBox(), notes);
}

Signature ChatLogPass::signature() const {
    return {m_link.appShortName(), m_link.appVersion()};
}

WordListFile& ChatLogPass::listFile(WordList list) {
    return m_lists[indexOf(list)];
}

}  // namespace admin::chat
