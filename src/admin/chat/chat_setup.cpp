#include "chat_setup.h"

#include "admin/model/chat/ucon_setup.h"

#include "admin/model/admin_texts.h"
#include "base/profiles/secret_notice.h"
#include "base/transport/rcon_transport.h"
#include "base/update/web_addresses.h"
#include "catalogue/prefs.h"
#include "platform/child_processes.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/http.h"
#include "platform/instance.h"
#include "platform/routes.h"
#include "platform/services.h"
#include "ucon/ucon_ini.h"

#include <QDir>
#include <QFile>

namespace admin::chat {

namespace keys = catalogue::keys;

namespace {

constexpr double kCommandWait = 1.0;
// An empty [IngameChat] Port: no port is set.
constexpr quint16 kNoPortSet = 0;
const QString kChatFolder = QStringLiteral("Chat");

}  // namespace

QString ClientSettingsPath(const platform::ProgramFolder& folder) {
    return folder.path(kChatFolder + u'/' + QLatin1String(ucon::kIniName));
}

void RemoveLeftClientSettings(platform::Services& services) {
    if (services.instance && services.instance->alreadyRunning())
        return;
    QFile::remove(ClientSettingsPath(services.folder));
}

ChatSetup::ChatSetup(ChatLink& link, platform::Services& services, Options options)
    : m_link(link), m_services(services), m_options(options) {}

ChatSetup::~ChatSetup() {
    *m_alive = false;
}

QString ChatSetup::settingsPath() const {
    return ClientSettingsPath(m_services.folder);
}

void ChatSetup::begin() {
    if (m_running)
        return;
    const platform::Endpoint server = m_link.transport().channel().peer();
    // Only a connected server can register the client (the callers call only then).
    if (!m_link.transport().connected() || server.address.isNull())
        return;
    const QString setPort = catalogue::ReadGlobal(m_services.folder, keys::IngameChatPort);
    const std::optional<quint16> port = setPort.isEmpty() ? kNoPortSet : ChatPort(setPort);
    if (!port) {
        fail(lang::Tr(m_services.folder, texts::kChatPortUnusable).arg(setPort));
        return;
    }
    // The client listens on the address that routes to the server, not on every one; on the
    // port set, else on one of this session's own, free there now.
    const std::optional<platform::Endpoint> local =
        m_services.routes ? m_services.routes->localEndTowards(server) : std::nullopt;
    if (!local) {
        fail(lang::Tr(m_services.folder, texts::kChatNoRoute).arg(server.address.toString()));
        return;
    }
    Plan plan;
    plan.port = *port != kNoPortSet ? *port : local->port;
    plan.server = server.address.toString();
    plan.serverPort = server.port;
    if (!credentials(&plan))
        return;
    m_plan = plan;
    m_running = true;
    ++m_run;
    lookUp(1);
}

void ChatSetup::cancel() {
    m_running = false;
    ++m_run;
}

bool ChatSetup::credentials(Plan* plan) {
    const catalogue::Prefs prefs(m_services.folder, m_link.currentProfile(), m_services.secrets);
    plan->login = prefs.read(keys::UconLogin);
    plan->password = prefs.read(keys::UconPassword);
    // A profile without them gets its own; should they not be stored, this start uses them all
    // the same and the next makes new ones.
    if (plan->login.isEmpty()) {
        plan->login = NewUconLogin(*QRandomGenerator::system());
        prefs.write(keys::UconLogin, plan->login);
    }
    if (plan->password.isEmpty()) {
        plan->password = NewUconPassword(*QRandomGenerator::system());
        // One kept that does not open stays for its key to come back; this start goes on with
        // the new one all the same.
        if (prefs.unopened(keys::UconPassword))
            base::TellUnopenedSecret(m_services);
        else
            prefs.write(keys::UconPassword, plan->password);
    }
    if (!IsUconWord(plan->login)) {
        fail(lang::Tr(m_services.folder, texts::kChatLoginUnusable));
        return false;
    }
    if (!IsUconWord(plan->password)) {
        fail(lang::Tr(m_services.folder, texts::kChatPasswordUnusable));
        return false;
    }
    return true;
}

void ChatSetup::lookUp(int attempt) {
    const QUrl url = base::PublicAddressUrl(base::ReadWebAddresses(m_services.folder).website);
    platform::Http* http = m_services.http;
    if (!http) {
        onAddress(false, {}, m_options.lookupTries, m_run);
        return;
    }
    const std::shared_ptr<bool> alive = m_alive;
    const std::uint64_t run = m_run;
    http->get(url, m_options.lookupTimeoutMs,
              [this, alive, attempt, run](bool ok, const QByteArray& body) {
                  if (*alive)
                      onAddress(ok, body, attempt, run);
              });
}

void ChatSetup::onAddress(bool ok, const QByteArray& body, int attempt, std::uint64_t run) {
    if (run != m_run)
        return;
    const std::optional<QString> address = ok ? PublicAddressOf(body) : std::nullopt;
    if (!address && attempt < m_options.lookupTries) {
        lookUp(attempt + 1);
        return;
    }
    if (!address) {
        m_running = false;
        const QUrl url = base::PublicAddressUrl(base::ReadWebAddresses(m_services.folder).website);
        fail(lang::Tr(m_services.folder, texts::kChatNoPublicAddress).arg(url.toString()));
        return;
    }
    registerClient(*address, run);
}

void ChatSetup::registerClient(const QString& address, std::uint64_t run) {
    base::RconTransport& transport = m_link.transport();
    transport.SendCommand(QLatin1String(kUconEmpty));
    if (!waitGoesOn(kCommandWait, run))
        return;
    // The console shows the command with its password masked; the datagram carries it.
    m_link.transport().SendCommand(
        UconAddCommand(address, m_plan.port, m_plan.login, m_plan.password));
    if (!waitGoesOn(kCommandWait, run))
        return;
    m_link.transport().SendCommand(QLatin1String(kUconSessionLimit));
    m_running = false;
    if (!writeSettings(address)) {
        fail(lang::Tr(m_services.folder, texts::kChatSettingsNotWritten)
                 .arg(QDir::toNativeSeparators(settingsPath())));
        return;
    }
    startClient();
    m_link.tmrIngameChat().setEnabled(true);
}

bool ChatSetup::writeSettings(const QString& address) {
    ucon::UconIni ini;
    ini.serverAddress = QHostAddress(m_plan.server);
    ini.serverPort = m_plan.serverPort;
    ini.myAddress = QHostAddress(address);
    ini.myPort = m_plan.port;
    ini.login = m_plan.login;
    ini.password = m_plan.password;
    const QString path = settingsPath();
    QFile::remove(path);
    // Made for its owner alone from the start: it holds the UCON password.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    const QByteArray text = ucon::UconIniText(ini);
    const bool written = file.write(text) == text.size();
    file.close();
    if (!written)
        QFile::remove(path);
    return written;
}

void ChatSetup::startClient() {
    platform::ChildProcesses* children = m_services.children;
    const qint64 pid =
        children && !m_services.uconClient.isEmpty()
            ? children->start(m_services.uconClient,
                              {QStringLiteral("ini=") + QLatin1String(ucon::kIniName)},
                              m_services.folder.path(kChatFolder))
            : 0;
    // A client that cannot be started is not reported: the log reader finds no log and the chat
    // box stays as it is. Nothing will read the settings, so the password does not stay on disk.
    if (pid == 0)
        QFile::remove(settingsPath());
}

bool ChatSetup::waitGoesOn(double seconds, std::uint64_t run) {
    const std::shared_ptr<bool> alive = m_alive;
    m_services.clock->waitSeconds(seconds);
    return *alive && run == m_run;
}

void ChatSetup::fail(const QString& text) {
    m_running = false;
    m_services.dialogs->messageBox(text, lang::Tr(m_services.folder, texts::kChatMonitorTitle),
                                   platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
}

}  // namespace admin::chat
