/*
 * Connects the buttons and menu items that open windows, and opens the window when one is used.
 * Entries from the fixed tables go straight to open, while the three per-game buttons look up
 * their window by the main window's tag first. Both ways end in open, which also keeps the
 * Messaging Center's check mark right.
 */
#include "window_launcher.h"

#include "core/commands/window_items.h"
#include "ui/forms.h"

#include <QAction>
#include <QPushButton>

namespace core {

WindowLauncher::WindowLauncher(const CommandControls& main) : QObject(&main.window), m_main(main) {
    for (const WindowButton& entry : WindowButtons()) {
        const QString window = QLatin1String(entry.window);
        // The pointer to member picks the control out of this face; the name is captured by value
        // because the handler runs long after the loop.
        connect(m_main.*entry.button, &QPushButton::clicked, this,
                [this, window] { open(window, false); });
    }
    for (const WindowMenuItem& entry : WindowMenuItems()) {
        const QString window = QLatin1String(entry.window);
        const bool modal = entry.modal;
        connect(m_main.*entry.item, &QAction::triggered, this,
                [this, window, modal] { open(window, modal); });
    }
    connect(m_main.cmdOptionsSettings, &QPushButton::clicked, this,
            [this] { cmdOptionsSettings_Click(); });
    connect(m_main.cmdOptionsMaps, &QPushButton::clicked, this, [this] { cmdOptionsMaps_Click(); });
    connect(m_main.cmdOptionsGametype, &QPushButton::clicked, this,
            [this] { cmdOptionsGametype_Click(); });
}

void WindowLauncher::open(const QString& window, bool modal) {
    // The result is compared with null below, so it must be taken from this call.
    const ui::Form* shown = m_main.window.forms().show(window, modal);
    if (window == QLatin1String(kMessagingCenter)) {
        // The mark says the Messaging Center is loaded; the item's own click toggled it, and
        // a window that did not open leaves it off.
        m_main.mnuOptionsMessagingCenter->setChecked(shown != nullptr);
    }
}

void WindowLauncher::openForGame(GameWindow window) {
    // The tag is read at each click, so the buttons follow a change of game without being
    // connected again. With "coduo", Maps opens "frmDialogCoDUOMaps"; with "noco" there is no name
    // and nothing opens.
    if (const std::optional<QString> name = GameWindowFor(m_main.window.tag(), window))
        open(*name, false);
}

}  // namespace core
