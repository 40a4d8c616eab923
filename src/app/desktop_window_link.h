#pragma once
// Hands the desktop services the main window: its ping panel and timer for the ping meter, what
// the preferences window adjusts when it applies, its labels for the about window and its
// shutdown for the exit window, and for the console logger and the console search its
// transport, its console as shown and the Logger menu item's Tag, without those windows knowing
// the main window's class.

#include "app/main_window_link.h"
#include "core/services/ping_meter.h"
#include "desktop/desktop_link.h"
#include "desktop/log/console_link.h"
#include "desktop/ping/ping_meter.h"

#include <functional>
#include <memory>

namespace app {

// The ping meter's view of a main window, found afresh at each use.
class MainPingSite : public desktop::PingSite {
public:
    explicit MainPingSite(std::function<core::frmMain&()> main) : m_main(std::move(main)) {}

    platform::Timer& tmrPing() override;
    void setPanelText(const QString& text) override;
    void setPanelToolTip(const QString& text) override;
    QString panelToolTip() const override;
    QString serverAddress() const override;
    QString currentProfile() const override;

private:
    std::function<core::frmMain&()> m_main;
};

// The main window's ping meter: the desktop one on that window's panel and timer.
class MainPingMeter : public core::PingMeter {
public:
    explicit MainPingMeter(core::frmMain& main);

    void tmrCheckPingMeter_Timer() override;
    void tmrPing_Timer() override { m_meter.tmrPing_Timer(); }

private:
    MainPingSite m_site;
    desktop::PingMeter m_meter;
};

class DesktopWindowLink : public desktop::DesktopLink, public desktop::ConsoleLink {
public:
    explicit DesktopWindowLink(MainWindowLink& main);

    QString currentProfile() const override;
    bool connected() const override;
    desktop::PingSite& pingSite() override { return m_site; }
    platform::Timer& tmrConsoleClear() override;
    platform::Timer& tmrConsoleStatus() override;
    void IngameChatCheck() override;
    bool mainWindowSizeLocked() const override;
    void setMainWindowSize(int widthTwips, int heightTwips) override;
    QString appVersion() const override;
    QString website() const override;
    QString forum() const override;
    void endProgram() override;

    base::RconTransport& transport() override { return m_main.transport(); }
    QString gameTag() const override { return m_main.gameTag(); }
    ui::ConsoleBox* consoleBox() override;
    // What the console box shows: the masked echoes and replies.
    const base::LineStore& consoleText() override;
    void setLoggerTag(const QString& tag) override;

private:
    MainWindowLink& m_main;
    MainPingSite m_site;
};

}  // namespace app
