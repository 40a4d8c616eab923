/*
 * Sets the two check marks, the Tag and the status panel to one state, then tells the shortcut
 * keys about it. The two functions mirror each other and must change together.
 */
#include "shortcut_switch.h"

#include "core/commands/command_controls.h"
#include "core/main/main_status_bar.h"
#include "core/services/shortcut_keys.h"

#include <QAction>

namespace core {

void EnableShortcutKeys(const CommandControls& main) {
    // Clicking a checkable item toggles it, so both marks are set outright. setChecked does not
    // emit triggered, so the menu handlers do not run again.
    main.mnuExtraShortkeysDisable->setChecked(false);
    main.mnuExtraShortkeysEnable->setChecked(true);
    main.mnuExtraShortkeys->setData(QStringLiteral("1"));
    main.sb1->setPanelText(4, QStringLiteral("Shortcut keys: Enabled "));
    // Both an empty callback and a null result are allowed; the display then changes alone.
    if (ShortcutKeys* keys = main.shortcutKeys ? main.shortcutKeys() : nullptr)
        keys->switched(true);
}

void DisableShortcutKeys(const CommandControls& main) {
    main.mnuExtraShortkeysDisable->setChecked(true);
    main.mnuExtraShortkeysEnable->setChecked(false);
    main.mnuExtraShortkeys->setData(QStringLiteral("0"));
    main.sb1->setPanelText(4, QStringLiteral("Shortcut keys: Disabled "));
    if (ShortcutKeys* keys = main.shortcutKeys ? main.shortcutKeys() : nullptr)
        keys->switched(false);
}

}  // namespace core
