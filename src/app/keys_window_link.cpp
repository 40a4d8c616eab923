/*
 * Joins the global shortcut keys to the main window through a struct of references, controls and
 * functions. MakeShortcutKeys() returns an object that owns both the link and the shortcuts
 * working on it: switched() goes inward to the shortcuts, and what they need of the main window
 * goes back out through the link. The window, transport and tray menu are held by reference, so
 * they must outlive the returned object.
 */
#include "keys_window_link.h"

#include "core/main/main_status_bar.h"
#include "core/services/shortcut_keys.h"
#include "core/services/tray_menu.h"
#include "desktop/keys/global_shortcuts.h"
#include "desktop/keys/keys_link.h"
#include "platform/services.h"
#include "ui/form.h"
#include "ui/forms.h"

#include <QAction>
#include <QLabel>

namespace app {

namespace {

constexpr char kIngame[] = "frmIngame";

class KeysWindowLink : public desktop::KeysLink {
public:
    explicit KeysWindowLink(const KeysWindowControls& main) : m_main(main) {}

    base::RconTransport& transport() override { return m_main.transport; }
    QString gameTag() const override { return m_main.window.tag(); }
    bool switchedOn() const override {
        // The Tag is read as a number: "1", " 1 " and "1.0" all mean on, while an empty Tag or one
        // that is not a number converts to 0 and means off.
        return m_main.mnuExtraShortkeys->data().toString().trimmed().toDouble() == 1.0;
    }
    void EnableShortcutKeys() override { m_main.EnableShortcutKeys(); }
    void DisableShortcutKeys() override { m_main.DisableShortcutKeys(); }

    QString shortName() const override { return m_main.lblAppShortNamer->text(); }
    QString version() const override { return m_main.lblAppVersionr->text(); }
    QString website() const override { return m_main.lblWebsiter->text(); }

    void setStateText(const QString& text) override { m_main.sb1->setPanelText(4, text); }
    void setStateToolTip(const QString& toolTip) override {
        m_main.sb1->panel(4)->setToolTip(toolTip);
    }

    QString trayMainTag() const override { return m_main.trayMenu.mainTag(); }
    void setTrayMainTag(const QString& tag) override { m_main.trayMenu.setMainTag(tag); }
    void setMainWindowStatusCaption(const QString& caption) override {
        m_main.trayMenu.setMainWindowStatusCaption(caption);
    }
    void hideMainWindow() override { m_main.hideOrMinimise(); }
    void showMainWindow(bool restoreMinimised) override { m_main.showFromTray(restoreMinimised); }

    QWidget* showIngame() override { return m_main.window.forms().show(QLatin1String(kIngame)); }
    // As its own Hide does it.
    void closeIngame() override {
        // find() may give null, and then there is nothing to close.
        if (QWidget* window = m_main.window.forms().find(QLatin1String(kIngame)))
            window->close();
    }

private:
    // A copy of the struct, so the caller's may be a temporary; the references inside still lead
    // to the main window's own objects.
    const KeysWindowControls m_main;
};

class MainShortcutKeys : public core::ShortcutKeys {
public:
    // m_shortcuts is handed m_link, so the order of the fields matters: the link is built first
    // and destroyed last.
    MainShortcutKeys(const KeysWindowControls& main, platform::GlobalKeys& keys)
        : m_link(main), m_shortcuts(main.window.services(), keys, m_link) {}

    void switched(bool on) override { m_shortcuts.switched(on); }

private:
    KeysWindowLink m_link;
    desktop::GlobalShortcuts m_shortcuts;
};

}  // namespace

std::unique_ptr<core::ShortcutKeys> MakeShortcutKeys(const KeysWindowControls& main,
                                                     platform::GlobalKeys& keys) {
    return std::make_unique<MainShortcutKeys>(main, keys);
}

}  // namespace app
