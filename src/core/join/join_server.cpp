#include "join_server.h"

#include "base/join/client_arguments.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/send_checks.h"
#include "catalogue/prefs.h"
#include "core/core_texts.h"
#include "core/join/game_client_launch.h"
#include "core/join/game_clients.h"
#include "core/main/main_status_bar.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "ui/form.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <array>

namespace core {

namespace {

// The first value the client would read as commands of its own, or null when all are safe.
const lang::Text* unsafeValue(const base::ClientJoin& join, bool gamePassword) {
    const std::pair<const QString*, const lang::Text*> values[] = {
        {&join.address, &core::texts::JoinMessages::kAddress},
        {&join.port, &core::texts::JoinMessages::kPort},
        {&join.password, gamePassword ? &core::texts::JoinMessages::kGamePassword
                                      : &core::texts::JoinMessages::kPrivatePassword},
        {&join.rconPassword, &core::texts::JoinMessages::kRconPassword},
    };
    for (const auto& [value, name] : values) {
        if (!base::SafeClientValue(*value))
            return name;
    }
    return nullptr;
}

}  // namespace

JoinServer::JoinServer(const JoinControls& main) : QObject(&main.window), m_main(main) {
    connect(m_main.mnuJoinGameJoinServer, &QAction::triggered, this,
            [this] { mnuJoinGameJoinServer_Click(); });
}

void JoinServer::mnuJoinGameJoinServer_Click() {
    // The waits pump messages: after each one the window, and this object with it, may be gone,
    // so from here on only a copy of the controls is used, and only while the guarded window
    // stands.
    const QPointer<ui::Form> window(&m_main.window);
    const JoinControls controls = m_main;
    const JoinControls* main = &controls;
    platform::Services& services = window->services();
    const bool bringToTray = catalogue::GlobalOn(services.folder, catalogue::keys::BringToTray);
    const bool messageJoin = catalogue::GlobalOn(services.folder, catalogue::keys::MessageJoin);
    const std::array<QString, 4> folders = GameFolders(services.folder);

    if (bringToTray)
        main->hideToTray();
    if (messageJoin) {
        // A name that would add a command leaves out the line, not the join.
        const std::optional<QString> name = base::SayableAdminName(main->transport, services);
        if (!window)
            return;
        if (name) {
            main->transport.SendCommand(QStringLiteral("Say ") + *name +
                                        QStringLiteral(" is joining the server via ^4") +
                                        main->lblAppShortNamer->text() + QStringLiteral(" ^7") +
                                        main->lblAppVersionr->text());
        }
    }
    if (!window)
        return;
    services.clock->waitSeconds(1);
    if (!window)
        return;
    // Asked for a private server too, though its game password is what the client gets. The
    // rest follows its reply, on the main window while it stands.
    window->chains().ask(main->transport,
                         {.command = QStringLiteral("sv_privatePassword"),
                          .settleMs = base::Request::kReplyWaitMs,
                          .fromAsked = true,
                          .resends = 0,
                          .done =
                              [window, controls, folders](const base::CaptureReply& reply) {
                                  startClient(window, controls, folders, reply);
                              }},
                         // The game client joins all the same, without a private slot.
                         [window, controls, folders] {
                             startClient(window, controls, folders, base::CaptureReply{});
                         });
}

void JoinServer::startClient(const QPointer<ui::Form>& window, const JoinControls& controls,
                             const std::array<QString, 4>& folders,
                             const base::CaptureReply& reply) {
    const JoinControls* main = &controls;
    platform::Services& services = window->services();
    // A refusal is named in the console; the client joins all the same.
    const std::optional<QString> privateSlot =
        main->transport.readCvar(QStringLiteral("sv_privatePassword"), reply).value;
    services.clock->waitSeconds(1);
    if (!window)
        return;

    const GameClient* client = GameClientFor(window->tag());
    if (!client)
        return;
    const QString gamePassword = main->sb1->panelTag(2);
    const bool usesGamePassword = !gamePassword.isEmpty();
    // No reply within the second leaves the private-slot password empty; a public server lets
    // the client in without one.
    const base::ClientJoin join{main->txtServerIP->text(), main->txtServerPORT->text(),
                                usesGamePassword ? gamePassword : privateSlot.value_or(QString()),
                                QLatin1String(client->rconOption), main->txtServerRCON->text()};
    const QString program = QLatin1String(client->program);
    if (const lang::Text* unsafe = unsafeValue(join, usesGamePassword)) {
        const lang::LangTexts texts(services.folder);
        services.dialogs->messageBox(lang::Tr(texts, core::texts::JoinMessages::kUnsafeValue)
                                         .arg(program, lang::Tr(texts, *unsafe)),
                                     lang::Tr(texts, core::texts::JoinMessages::kTitle),
                                     platform::MsgIcon::Exclamation, platform::MsgButtons::Ok);
        return;
    }
    GameClientLaunch(services, folders[GameClientIndex(*client)], program,
                     base::ClientJoinArguments(join));
}

}  // namespace core
