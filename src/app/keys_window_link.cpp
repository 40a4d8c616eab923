#include "keys_window_link.h"

#include "core/commands/shortcut_switch.h"
#include "core/main/frm_main.h"
#include "core/main/main_status_bar.h"
#include "core/services/shortcut_keys.h"
#include "core/services/tray_menu.h"
#include "desktop/keys/global_shortcuts.h"
#include "desktop/keys/keys_link.h"
#include "platform/services.h"
#include "ui/forms.h"

#include <QAction>
#include <QLabel>

namespace app {

namespace {

constexpr char kIngame[] = "frmIngame";

class KeysWindowLink : public desktop::KeysLink {
public:
    explicit KeysWindowLink(core::frmMain& main) : m_main(main) {}

    core::RconTransport& transport() override { return m_main.transport(); }
    QString gameTag() const override { return m_main.GameTag(); }
    bool switchedOn() const override {
        return m_main.mnuExtraShortkeys->data().toString().trimmed().toDouble() == 1.0;
    }
    void EnableShortcutKeys() override { core::EnableShortcutKeys(m_main); }
    void DisableShortcutKeys() override { core::DisableShortcutKeys(m_main); }

    QString shortName() const override { return m_main.lblAppShortNamer->text(); }
    QString version() const override { return m_main.lblAppVersionr->text(); }
    QString website() const override { return m_main.lblWebsiter->text(); }

    void setStateText(const QString& text) override { m_main.sb1->setPanelText(4, text); }
    void setStateToolTip(const QString& toolTip) override {
        m_main.sb1->panel(4)->setToolTip(toolTip);
    }

    QString trayMainTag() const override { return m_main.trayMenu().mainTag(); }
    void setTrayMainTag(const QString& tag) override { m_main.trayMenu().setMainTag(tag); }
    void setMainWindowStatusCaption(const QString& caption) override {
        m_main.trayMenu().setMainWindowStatusCaption(caption);
    }
    void hideMainWindow() override { m_main.hideOrMinimise(); }
    void showMainWindow(bool restoreMinimised) override { m_main.showFromTray(restoreMinimised); }

    QWidget* showIngame() override { return m_main.forms().show(QLatin1String(kIngame)); }
    // As its own Hide does it.
    void closeIngame() override {
        if (QWidget* window = m_main.forms().find(QLatin1String(kIngame)))
            window->close();
    }

private:
    core::frmMain& m_main;
};

class MainShortcutKeys : public core::ShortcutKeys {
public:
    MainShortcutKeys(core::frmMain& main, platform::GlobalKeys& keys)
        : m_link(main), m_shortcuts(main.services(), keys, m_link) {}

    void switched(bool on) override { m_shortcuts.switched(on); }

private:
    KeysWindowLink m_link;
    desktop::GlobalShortcuts m_shortcuts;
};

}  // namespace

std::function<std::unique_ptr<core::ShortcutKeys>(core::frmMain&)> ShortcutKeysNeighbour() {
    return [](core::frmMain& main) -> std::unique_ptr<core::ShortcutKeys> {
        platform::GlobalKeys* keys = main.services().keys;
        if (!keys)
            return nullptr;
        return std::make_unique<MainShortcutKeys>(main, *keys);
    };
}

}  // namespace app
