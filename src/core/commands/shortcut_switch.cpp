#include "shortcut_switch.h"

#include "core/main/frm_main.h"
#include "core/main/main_status_bar.h"
#include "core/services/shortcut_keys.h"

#include <QAction>

namespace core {

void EnableShortcutKeys(frmMain& main) {
    main.mnuExtraShortkeysDisable->setChecked(false);
    main.mnuExtraShortkeysEnable->setChecked(true);
    main.mnuExtraShortkeys->setData(QStringLiteral("1"));
    main.sb1->setPanelText(4, QStringLiteral("Shortcut keys: Enabled "));
    if (ShortcutKeys* keys = main.shortcutKeys())
        keys->switched(true);
}

void DisableShortcutKeys(frmMain& main) {
    main.mnuExtraShortkeysDisable->setChecked(true);
    main.mnuExtraShortkeysEnable->setChecked(false);
    main.mnuExtraShortkeys->setData(QStringLiteral("0"));
    main.sb1->setPanelText(4, QStringLiteral("Shortcut keys: Disabled "));
    if (ShortcutKeys* keys = main.shortcutKeys())
        keys->switched(false);
}

}  // namespace core
