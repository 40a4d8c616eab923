#include "chat_log_pass.h"

#include "admin/chat/chat_box.h"
#include "admin/chat/chat_log.h"
#include "admin/list_file.h"
#include "admin/status_reply.h"

#include "base/transport/rcon_text.h"
#include "base/transport/rcon_transport.h"
#include "desktop/catalogue/prefs.h"
#include "platform/ansi.h"
#include "platform/appended_file.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "ucon/ucon_stream.h"

namespace admin::chat {

namespace keys = desktop::keys;

namespace {

// The kick and the ban each come this long after the action before them.
constexpr std::int64_t kDropWaitMs = 2000;
constexpr double kWelcomeWait = 1.0;

struct ListFiles {
    WordList list;
    const char* file;
    const desktop::PrefKey& warn;
    const desktop::PrefKey& kick;
    const desktop::PrefKey& ban;
};

const ListFiles kLists[] = {
    {WordList::BadWords, "Badwords.lst", keys::BadWordsWarn, keys::BadWordsKick, keys::BadWordsBan},
    {WordList::Advertising, "Advertising.lst", keys::AdvertisingWarn, keys::AdvertisingKick,
     keys::AdvertisingBan},
};

const ListFiles& filesOf(WordList list) {
    return kLists[list == WordList::BadWords ? 0 : 1];
}

}  // namespace

ChatLogPass::ChatLogPass(ChatLink& link, platform::Services& services)
    : m_link(link), m_services(services), m_sender(*services.clock) {}

ChatLogPass::~ChatLogPass() {
    *m_alive = false;
}

QString ChatLogPass::logPath() const {
    return m_services.folder.path(QStringLiteral("Chat/") + QLatin1String(ucon::kLogName));
}

void ChatLogPass::run() {
    if (m_running)
        return;
    // Taken whole before anything is acted on: no record is read twice, none written meanwhile
    // is lost.
    const platform::TakenFile taken = platform::TakeAppended(logPath());
    if (taken.state != platform::TakenFile::State::Taken)
        return;
    m_running = true;
    const std::shared_ptr<bool> alive = m_alive;
    const std::uint64_t run = m_run;
    const desktop::Prefs prefs(m_services.folder, m_link.currentProfile());
    const bool connectNotes = prefs.on(keys::ConnectNotes);
    for (const QString& record : LogRecords(platform::fromAnsi(taken.bytes))) {
        if (!handle(record, connectNotes, run))
            break;
    }
    if (*alive)
        m_running = false;
}

bool ChatLogPass::handle(const QString& record, bool connectNotes, std::uint64_t run) {
    QString line = record;
    const LineKinds kinds = KindsOf(line);
    if (kinds.chat) {
        line = core::StripColorCodes(line);
        const QString gameTag = m_link.gameTag();
        note(ShownChatLine(line, gameTag));
        const ChatFields fields = FieldsOf(line, gameTag);
        for (const ListFiles& files : kLists) {
            // Read at each chat line, so that an edited list applies at once.
            QStringList entries;
            LoadListFromFile(m_services.folder.path(QLatin1String(files.file)), entries);
            for (const QString& word : MatchingEntries(entries, fields.text)) {
                if (!actOn(files.list, fields.name, word, run))
                    return false;
            }
        }
    }
    if (kinds.leave && connectNotes)
        note(LeaveNote(line));
    if (kinds.join) {
        QString name = JoinName(line);
        if (connectNotes) {
            name = core::StripColorCodes(name);
            note(JoinNote(name));
        }
        const desktop::Prefs prefs(m_services.folder, m_link.currentProfile());
        if (prefs.on(keys::WelcomeMessage)) {
            const std::shared_ptr<bool> alive = m_alive;
            send(WelcomeLine(signature(), name));
            if (!goesOn(alive, run))
                return false;
            m_services.clock->waitSeconds(kWelcomeWait);
            if (!goesOn(alive, run))
                return false;
        }
    }
    return true;
}

bool ChatLogPass::actOn(WordList list, const QString& name, const QString& word,
                        std::uint64_t run) {
    const ListFiles& files = filesOf(list);
    const desktop::Prefs prefs(m_services.folder, m_link.currentProfile());
    const bool warn = prefs.on(files.warn);
    const bool kick = prefs.on(files.kick);
    const bool ban = prefs.on(files.ban);
    if (warn) {
        const std::shared_ptr<bool> alive = m_alive;
        const bool sent = send(WarningLine(signature(), list, word, name));
        if (!goesOn(alive, run))
            return false;
        note(ActionNote(Action::Warn, list, name, word, sent));
    }
    if (kick && !drop(Action::Kick, list, name, word, run))
        return false;
    if (ban && !drop(Action::Ban, list, name, word, run))
        return false;
    return true;
}

bool ChatLogPass::drop(Action action, WordList list, const QString& name, const QString& word,
                       std::uint64_t run) {
    const std::shared_ptr<bool> alive = m_alive;
    // Who is on the server now: the name must be exactly one player's. The answer comes within
    // the wait.
    const std::optional<core::CaptureReply> reply =
        m_link.transport().WaitForReply(QStringLiteral("status"), double(kDropWaitMs) / 1000.0);
    if (!goesOn(alive, run) || !reply)
        return false;
    const std::optional<QString> command =
        DropCommand(action, name, ParseStatusReply(reply->text));
    const bool sent = command && send(*command);
    if (!goesOn(alive, run))
        return false;
    note(ActionNote(action, list, name, word, sent));
    return true;
}

bool ChatLogPass::send(const QString& command) {
    core::RconTransport& transport = m_link.transport();
    const bool connected = transport.connected();
    // Not connected, SendCommand says so in its box and sends nothing.
    m_sender.send(transport, command);
    return connected;
}

void ChatLogPass::note(const QString& text) {
    AppendToChatBox(m_link.chatBox(), text);
}

Signature ChatLogPass::signature() const {
    return {m_link.appShortName(), m_link.appVersion()};
}

}  // namespace admin::chat
