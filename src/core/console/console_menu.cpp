/*
 * Turns clicks on the Clear button and the Console menu's items into actions on the console box,
 * its buffer and the saved back colour. The constructor does all the wiring. A colour change goes
 * two ways, to the window through setConsoleBackColor and to the global BackColor setting, so that
 * the two agree. Copy and select-all first ask consoleActive.
 */
#include "console_menu.h"

#include "base/transport/console_buffer.h"
#include "catalogue/prefs.h"
#include "core/main/console_color.h"
#include "platform/dialogs.h"
#include "platform/ini.h"
#include "platform/services.h"

#include "ui/console_box.h"
#include "ui/form.h"

#include <QAction>
#include <QPushButton>

namespace core {

namespace {

// 0x00BBGGRR, red in the lowest byte.
qint64 colorValue(const QColor& color) {
    // Red 255, green 128, blue 0 gives 255 + 128 * 256 = 33023, which is saved as decimal text.
    return qint64(color.red()) | (qint64(color.green()) << 8) | (qint64(color.blue()) << 16);
}

}  // namespace

ConsoleMenu::ConsoleMenu(const ConsoleControls& main) : QObject(&main.window), m_main(main) {
    connect(m_main.cmdConsoleClear, &QPushButton::clicked, this,
            [this] { cmdConsoleClear_Click(); });
    connect(m_main.mnuConsoleClear, &QAction::triggered, this, [this] { mnuConsoleClear_Click(); });
    connect(m_main.mnuConsoleColorChange, &QAction::triggered, this,
            [this] { mnuConsoleColorChange_Click(); });
    connect(m_main.mnuConsoleColorDefault, &QAction::triggered, this,
            [this] { mnuConsoleColorDefault_Click(); });
    connect(m_main.mnuConsoleCopy, &QAction::triggered, this, [this] { mnuConsoleCopy_Click(); });
    connect(m_main.mnuConsoleSelectAll, &QAction::triggered, this,
            [this] { mnuConsoleSelectAll_Click(); });
}

// Both clear only what the console shows; ReplyBuffer is another window's business.
void ConsoleMenu::cmdConsoleClear_Click() {
    m_main.console.clear();
}

void ConsoleMenu::mnuConsoleClear_Click() {
    cmdConsoleClear_Click();
}

void ConsoleMenu::mnuConsoleColorChange_Click() {
    // The dialog opens on the colour the box shows now, not on the one in the settings.
    const QColor now = m_main.txtConsole->palette().color(QPalette::Base);
    const std::optional<QColor> chosen = m_main.window.services().dialogs->chooseColor(now);
    // Cancelled: the colour and the setting stay as they were.
    if (!chosen)
        return;
    m_main.setConsoleBackColor(*chosen);
    catalogue::WriteGlobal(m_main.window.services().folder, catalogue::keys::BackColor,
                           QString::number(colorValue(*chosen)));
}

void ConsoleMenu::mnuConsoleColorDefault_Click() {
    // The setting receives the fixed text below, not colorValue of kDesktopColor, so it differs in
    // form from a colour the user picked.
    m_main.setConsoleBackColor(kDesktopColor);
    catalogue::WriteGlobal(m_main.window.services().folder, catalogue::keys::BackColor,
                           QStringLiteral("&H80000001"));
}

void ConsoleMenu::mnuConsoleCopy_Click() {
    if (!consoleActive())
        return;
    // Nothing selected: the clipboard keeps what it had.
    m_main.txtConsole->copy();
}

void ConsoleMenu::mnuConsoleSelectAll_Click() {
    if (consoleActive())
        m_main.txtConsole->selectAll();
}

bool ConsoleMenu::consoleActive() const {
    // QWidget::focusWidget keeps naming the window's last focused child while the focus is
    // elsewhere.
    return m_main.window.focusWidget() == m_main.txtConsole;
}

}  // namespace core
