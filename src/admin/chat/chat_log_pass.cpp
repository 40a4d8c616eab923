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

#include <utility>

namespace admin::chat {

namespace keys = catalogue::keys;

namespace {

// The kick and the ban each come this long after the action before them; the status that settles
// whom they go to is asked at its start and read at its end.
constexpr std::int64_t kDropWaitMs = 2000;
// The warning waits as long for the status that settles whom it names.
constexpr std::int64_t kWarnWaitMs = 1000;
constexpr double kWelcomeWait = 1.0;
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
    const std::shared_ptr<bool> alive = m_alive;
    const std::uint64_t run = m_run;
    // Read again only when edited, so that an edited list applies from this pass on.
    for (WordListFile& list : m_lists)
        list.refresh();
    const catalogue::Prefs prefs(m_services.folder, m_link.currentProfile());
    const bool connectNotes = prefs.on(keys::ConnectNotes);
    const QStringList records = LogRecords(platform::fromAnsi(share.bytes));
    m_roster.reset();
    m_welcomes = 0;
    const bool welcomes = prefs.on(keys::WelcomeMessage);
    const bool roster = std::any_of(records.begin(), records.end(), [&](const QString& record) {
        return needsRoster(record, welcomes);
    });
    if (!roster || readRoster(kWarnWaitMs, run)) {
        m_rosterOfPass = roster;
        for (const QString& record : records) {
            if (!handle(record, connectNotes, run))
                break;
        }
    }
    if (!*alive)
        return;
    flushNotes();
    m_running = false;
    const bool full = m_log.pending() || share.lines >= kLinesPerTick;
    if (full && run == m_run)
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

bool ChatLogPass::readRoster(std::int64_t waitMs, std::uint64_t run) {
    m_roster.reset();
    m_rosterOfPass = false;
    base::RconTransport& transport = m_link.transport();
    // Not connected, the lines are shown as they alone tell, and nobody is welcomed.
    if (!transport.connected())
        return true;
    const std::shared_ptr<bool> alive = m_alive;
    flushNotes();
    const base::Ticket status = transport.Send(
        {.command = QStringLiteral("status"), .settleMs = waitMs, .fromAsked = true});
    // The pass is a procedure that runs inside its tick and waits there (before each kick and
    // ban, after each welcome); who is on the server is read within one of those waits, and the
    // records after it are handled only once it is known. Passes never nest.
    status.wait([&] { return goesOn(alive, run); });
    const base::CaptureReply* reply = status.reply();
    if (!goesOn(alive, run) || !reply)
        return false;
    m_roster = ParseStatusReply(reply->text);
    m_rosterAtMs = m_services.clock->nowMs();
    return true;
}

bool ChatLogPass::handle(const QString& record, bool connectNotes, std::uint64_t run) {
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
    if (kinds.chat) {
        note(ChatBoxText(line, gameTag, speaker));
        const ChatFields fields = FieldsOf(line, gameTag);
        for (const ListFiles& files : kLists) {
            for (const QString& word :
                 MatchingEntries(listFile(files.list).entries(), fields.text)) {
                // The speaker is settled on the line as it came, which carries the raw name.
                if (!actOn(files.list, record, fields.name, word, run))
                    return false;
            }
        }
    }
    if (kinds.leave && connectNotes)
        note(LeaveNote(line));
    if (kinds.join) {
        QString name = JoinName(line);
        if (connectNotes) {
            name = base::StripColorCodes(name);
            note(JoinNote(name));
        }
        const catalogue::Prefs prefs(m_services.folder, m_link.currentProfile());
        if (prefs.on(keys::WelcomeMessage) && !welcome(JoinName(record), name, run))
            return false;
    }
    return true;
}

bool ChatLogPass::welcome(const QString& rawName, const QString& name, std::uint64_t run) {
    // A join line proves nothing: only a name the server lists is welcomed, once a session for
    // each name as the server keeps it, so ^1Bob is welcomed after Bob.
    if (base::StripColorCodes(rawName).isEmpty() || !m_roster || !IsListed(rawName, *m_roster) ||
        m_welcomed.contains(rawName))
        return true;
    if (m_welcomes >= kWelcomesPerPass) {
        toConsole(QStringLiteral("Chat monitor: the welcome of %1 was held back (at most %2 "
                                 "welcomes a pass)")
                      .arg(base::StripColorCodes(rawName))
                      .arg(kWelcomesPerPass));
        return true;
    }
    if (m_welcomed.size() >= kWelcomedNames)
        m_welcomed.clear();
    m_welcomed.insert(rawName);
    ++m_welcomes;
    const std::shared_ptr<bool> alive = m_alive;
    send(WelcomeLine(signature(), name));
    if (!goesOn(alive, run))
        return false;
    m_services.clock->waitSeconds(kWelcomeWait);
    return goesOn(alive, run);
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

bool ChatLogPass::actOn(WordList list, const QString& line, const QString& name,
                        const QString& word, std::uint64_t run) {
    const ListFiles& files = kLists[indexOf(list)];
    const catalogue::Prefs prefs(m_services.folder, m_link.currentProfile());
    const bool warnOn = prefs.on(files.warn);
    const bool kick = prefs.on(files.kick);
    const bool ban = prefs.on(files.ban);
    if (warnOn && !warn(list, line, name, word, run))
        return false;
    if (kick && !drop(Action::Kick, list, line, name, word, run))
        return false;
    if (ban && !drop(Action::Ban, list, line, name, word, run))
        return false;
    return true;
}

bool ChatLogPass::settle(const QString& line, std::int64_t waitMs, std::uint64_t run,
                         std::optional<Speaker>* speaker) {
    // Who is on the server now: the list the pass has just read, or a status whose answer comes
    // within the wait.
    const bool fresh = m_rosterOfPass && m_roster && waitMs <= kWarnWaitMs &&
                       m_services.clock->nowMs() - m_rosterAtMs <= kRosterFreshMs;
    if (!fresh && !readRoster(waitMs, run))
        return false;
    *speaker = m_roster ? SpeakerOf(line, m_link.gameTag(), *m_roster) : std::nullopt;
    return true;
}

bool ChatLogPass::warn(WordList list, const QString& line, const QString& name, const QString& word,
                       std::uint64_t run) {
    std::optional<Speaker> speaker;
    if (!settle(line, kWarnWaitMs, run, &speaker))
        return false;
    if (!speaker) {
        note(ActionNote(Action::Warn, list, name, word, Outcome::NoSinglePlayer));
        return true;
    }
    // The word stood in the end of a longer name, not in what the player said.
    if (MatchingEntries(QStringList{word}, speaker->text).isEmpty())
        return true;
    const QString who = base::StripColorCodes(speaker->player.name);
    if (!allowed(Action::Warn, list, speaker->player.name, word))
        return true;
    const std::shared_ptr<bool> alive = m_alive;
    const bool sent = send(WarningLine(signature(), list, word, who));
    if (!goesOn(alive, run))
        return false;
    note(ActionNote(Action::Warn, list, who, word, sent ? Outcome::Sent : Outcome::NotConnected));
    return true;
}

bool ChatLogPass::drop(Action action, WordList list, const QString& line, const QString& name,
                       const QString& word, std::uint64_t run) {
    std::optional<Speaker> speaker;
    if (!settle(line, kDropWaitMs, run, &speaker))
        return false;
    if (!speaker) {
        note(ActionNote(action, list, name, word, Outcome::NoSinglePlayer));
        return true;
    }
    if (MatchingEntries(QStringList{word}, speaker->text).isEmpty())
        return true;
    const std::optional<QString> command = DropCommand(action, speaker->player);
    if (command && !allowed(action, list, speaker->player.name, word))
        return true;
    const std::shared_ptr<bool> alive = m_alive;
    const bool sent = command && send(*command);
    if (!goesOn(alive, run))
        return false;
    note(ActionNote(action, list, base::StripColorCodes(speaker->player.name), word,
                    sent ? Outcome::Sent : Outcome::NotConnected));
    return true;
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
