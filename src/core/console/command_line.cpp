#include "command_line.h"

#include "base/helpers/history_file.h"
#include "base/transport/console_buffer.h"
#include "base/transport/rcon_text.h"
#include "base/transport/rcon_transport.h"
#include "base/transport/refusal_box.h"
#include "base/transport/send_checks.h"
#include "base/transport/transport_texts.h"
#include "catalogue/prefs.h"
#include "core/console/console_help.h"
#include "core/core_texts.h"
#include "core/main/close_box.h"
#include "core/main/main_layout.h"
#include "core/services/tray_menu.h"
#include "lang/lang_text.h"
#include "lang/texts.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "platform/tray.h"
#include "ui/form.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace core {

namespace {

const QString kHistoryFile = QStringLiteral("Logs/Console/Commands.log");

}  // namespace

CommandLine::CommandLine(const ConsoleControls& main, ConsoleHooks hooks)
    : QObject(&main.window), m_main(main), m_hooks(std::move(hooks)) {
    // An editable combo box hands its keys to its edit field; either may receive them first.
    m_main.cbCommand->installEventFilter(this);
    if (QLineEdit* edit = m_main.cbCommand->lineEdit())
        edit->installEventFilter(this);
}

bool CommandLine::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QObject::eventFilter(watched, event);
    cbCommand_KeyDown(key);
    // The combo box would do nothing useful with it, and must not see it twice.
    return true;
}

void CommandLine::cbCommand_KeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    carryOut(m_main.cbCommand->currentText());
}

void CommandLine::carryOut(const QString& line) {
    // A history line picked again holds the mask in place of its password; the line stays in
    // the field for the admin to put the password in.
    if (base::SetsPasswordToMask(line)) {
        base::ShowRefused(m_main.window.services(), base::Refusal::NotSent,
                          core::texts::CommandLineMessages::kMaskAsPassword);
        return;
    }
    const std::optional<SlashCommand> slash = FindSlashCommand(line);
    const ui::Form::Loaded main = m_main.window.loadedGuard();
    // A line the server would cut, or whose characters would reach it as "?", stays in the field,
    // unsent, unless the admin wants it sent so.
    if (!slash && !base::ConfirmSayLine(m_main.transport, m_main.window.services(), line, line))
        return;
    if (!main)
        return;
    // The history keeps a password cvar masked, as the console shows it; the server gets the
    // line as typed.
    const QString entry = base::MaskPasswordCommand(line);
    base::AppendHistoryLine(m_main.window.services().folder.path(kHistoryFile), entry);

    if (slash) {
        if (!run(*slash))
            return;
    } else {
        m_main.transport.SendCommand(line);
    }
    // The not-connected box and the hooks pump events: the window may be gone.
    if (!main)
        return;
    m_main.cbCommand->addItem(entry);
    // No item stays current (the first line added to an empty list would), so the arrow keys
    // walk the history from its start again.
    m_main.cbCommand->setCurrentIndex(-1);
    m_main.cbCommand->setEditText(QString());
}

bool CommandLine::run(SlashCommand command) {
    switch (command) {
        case SlashCommand::Clear:
            m_main.console.clear();
            m_main.ReplyBuffer.clear();
            break;
        case SlashCommand::ClearAll:
            // The channel stays open: what follows goes out with the emptied password.
            m_main.console.clear();
            m_main.ReplyBuffer.clear();
            m_main.txtServerIP->clear();
            m_main.txtServerPORT->clear();
            m_main.txtServerRCON->clear();
            m_main.txtServerNAME->clear();
            break;
        case SlashCommand::Mini:
            hideWindow();
            break;
        case SlashCommand::Def:
            m_main.setOuterSize(kMainMinWidth, kMainMinHeight);
            break;
        case SlashCommand::Credits:
            showCredits();
            break;
        case SlashCommand::Connect:
            if (m_hooks.connect)
                m_hooks.connect();
            break;
        case SlashCommand::Disconnect:
            if (m_hooks.disconnect)
                m_hooks.disconnect();
            break;
        case SlashCommand::Help:
            m_main.console.append(
                ConsoleHelpBlock(m_main.lblAppNamer->text(), m_main.lblAppVersionr->text(),
                                 lang::LangTexts(m_main.window.services().folder)));
            break;
        case SlashCommand::Quit: {
            m_main.trayMenu.RemoveFromTray();
            // The window's own close handling: "0" waits for the UCON client, anything else
            // ends at once, as File > Exit does.
            const CloseBoxAction action = CloseBoxActionFor(catalogue::ReadGlobal(
                m_main.window.services().folder, catalogue::keys::MainCloseButtonFunction));
            m_main.Shutdown(action == CloseBoxAction::EndProgram);
            return false;
        }
    }
    return true;
}

void CommandLine::hideWindow() {
    // Only the window goes; the tray menu's Tag and show/hide item stay as they are. A desktop
    // without a tray could not give a hidden window back, so it is minimised there.
    const platform::Tray* tray = m_main.window.services().tray;
    if (tray && tray->available())
        m_main.window.hide();
    else
        m_main.window.showMinimized();
}

void CommandLine::showCredits() {
    const QString name = m_main.lblAppNamer->text();
    m_main.window.services().dialogs->messageBox(
        name + u' ' + m_main.lblAppVersionr->text() +
            QStringLiteral("\r\n\r\nRemote administration of Call of Duty, Call of Duty: United "
                           "Offensive, Call of Duty 2 and Call of Duty 4 dedicated servers.\r\n"
                           "Made by the ReZ Uvelvane developers."),
        QStringLiteral("Credits"), platform::MsgIcon::Information, platform::MsgButtons::Ok);
}

}  // namespace core
