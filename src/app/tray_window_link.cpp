/*
 * Gives the main window its tray icon and the menu behind it. MainTrayMenu sends icon calls to its
 * TrayIcon and menu calls to a frmTray that it creates when first needed; that form is handed a
 * TrayWindowLink, through which it can read the main window's labels and hide or show the window.
 * The window must outlive the object MakeTrayMenu() returns, since it is held by reference.
 */
#include "tray_window_link.h"

#include "core/services/tray_menu.h"
#include "desktop/tray/frm_tray.h"
#include "desktop/tray/tray_icon.h"
#include "desktop/tray/tray_link.h"
#include "platform/services.h"
#include "ui/form.h"
#include "ui/pictures.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace app {

namespace {

class TrayWindowLink : public desktop::TrayLink {
public:
    explicit TrayWindowLink(const TrayWindowControls& main) : m_main(main) {}

    base::RconTransport& transport() override { return m_main.transport; }
    QString gameTag() const override { return m_main.window.tag(); }
    QString appName() const override { return m_main.lblAppNamer->text(); }
    QString appShortName() const override { return m_main.lblAppShortNamer->text(); }
    QString appVersion() const override { return m_main.lblAppVersionr->text(); }
    QString website() const override { return m_main.lblWebsiter->text(); }
    QString quoteMark() const override { return m_main.txtQuoteMark->text(); }
    void hideMainWindow() override { m_main.hideOrMinimise(); }
    void showMainWindow(bool restoreMinimised) override { m_main.showFromTray(restoreMinimised); }

private:
    // A copy of the struct, so the link does not depend on the one passed to MakeTrayMenu().
    const TrayWindowControls m_main;
};

class MainTrayMenu : public core::TrayMenu {
public:
    // Only the icon and the link are set up here; frmTray waits for the first call of tray().
    explicit MainTrayMenu(const TrayWindowControls& main)
        : m_window(main.window), m_link(main), m_icon(main.window.services().tray) {}
    // The icon goes with the main window.
    ~MainTrayMenu() override { RemoveFromTray(); }

    void AddToTray(const QString& balloonText, const QString& balloonTitle, int seconds) override {
        // The menu belongs to frmTray, so adding the icon loads that form if nothing has done so
        // yet.
        m_icon.AddToTray(ui::ProgramThemeIcon(), tray().mnuTrayMain, balloonText, balloonTitle,
                         seconds);
    }
    // Does not go through tray(), so the destructor can call it without loading the form just to
    // take the icon away.
    void RemoveFromTray() override { m_icon.RemoveFromTray(); }

    QString mainTag() const override { return tray().mainTag(); }
    void setMainTag(const QString& tag) override { tray().setMainTag(tag); }
    QString mainWindowStatusCaption() const override { return tray().mnuMainWindowStatus->text(); }
    void setMainWindowStatusCaption(const QString& caption) override {
        tray().mnuMainWindowStatus->setText(caption);
    }

    void popUp(const QPoint& globalPos) override { tray().mnuTrayMain->popup(globalPos); }

    bool itemEnabled(Item item) const override { return action(item)->isEnabled(); }
    void setItemEnabled(Item item, bool enabled) override { action(item)->setEnabled(enabled); }

private:
    // Loaded at its first use, the main window's load; it stays for the main window's life.
    desktop::frmTray& tray() const {
        // m_tray is set before Form_Load() runs, so a call that comes back to tray() during the
        // load gets this same form instead of making a second one.
        if (!m_tray) {
            m_tray =
                std::make_unique<desktop::frmTray>(m_window.services(), m_window.forms(), m_link);
            m_tray->Form_Load();
        }
        return *m_tray;
    }

    QAction* action(Item item) const {
        desktop::frmTray& t = tray();
        // A new Item needs its own case here: itemEnabled() and setItemEnabled() use the result
        // without checking it for null.
        switch (item) {
            case Item::mnuTrayCoD:
                return t.mnuTrayCoD;
            case Item::mnuTrayCoDUO:
                return t.mnuTrayCoDUO;
            case Item::mnuTrayCoD2:
                return t.mnuTrayCoD2;
            case Item::mnuTrayCoD4:
                return t.mnuTrayCoD4;
            case Item::mnuTrayPunkbuster:
                return t.mnuTrayPunkbuster;
            case Item::mnuTrayWarCenter:
                return t.mnuTrayWarCenter;
            case Item::mnuTrayMapOptionsRestart:
                return t.mnuTrayMapOptionsRestart;
            case Item::mnuTrayMapOptionsFastRestart:
                return t.mnuTrayMapOptionsFastRestart;
            case Item::mnuTrayMapOptionsNext:
                return t.mnuTrayMapOptionsNext;
        }
        return nullptr;
    }

    ui::Form& m_window;
    // Mutable because tray() is const, so that the reading methods can use it, yet it hands this
    // link to the form it creates.
    mutable TrayWindowLink m_link;
    desktop::TrayIcon m_icon;
    // Declared last so that it is destroyed first, while the link it was given still exists. The
    // destructor's body has removed the icon by then, so the icon does not outlast its menu.
    mutable std::unique_ptr<desktop::frmTray> m_tray;
};

}  // namespace

std::unique_ptr<core::TrayMenu> MakeTrayMenu(const TrayWindowControls& main) {
    return std::make_unique<MainTrayMenu>(main);
}

}  // namespace app
