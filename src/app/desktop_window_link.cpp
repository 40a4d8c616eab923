/*
 * Passes calls on to the main window and keeps no copy of what it reads, so an answer is as
 * current as the window itself. MainPingSite reaches the window through a function: the one
 * MainPingMeter gives it returns the window the meter was built for, while DesktopWindowLink's
 * asks its MainWindowLink again at each call. The status bar panel in play is number 3.
 */
#include "desktop_window_link.h"

#include "core/main/frm_main.h"
#include "core/main/main_status_bar.h"
#include "platform/services.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace app {

platform::Timer& MainPingSite::tmrPing() {
    return m_main().tmrPing;
}

void MainPingSite::setPanelText(const QString& text) {
    m_main().sb1->setPanelText(3, text);
}

void MainPingSite::setPanelToolTip(const QString& text) {
    // The panel may be null: the text is then dropped, and panelToolTip() answers with an empty
    // string.
    if (QLabel* panel = m_main().sb1->panel(3))
        panel->setToolTip(text);
}

QString MainPingSite::panelToolTip() const {
    const QLabel* panel = m_main().sb1->panel(3);
    return panel ? panel->toolTip() : QString();
}

QString MainPingSite::serverAddress() const {
    return m_main().txtServerIP->text();
}

QString MainPingSite::currentProfile() const {
    return m_main().CurrentProfile();
}

// m_meter is built from m_site, so m_site must stay declared before it. The lambda refers to the
// main window itself, which has to outlive this object.
MainPingMeter::MainPingMeter(core::frmMain& main)
    : m_site([&main]() -> core::frmMain& { return main; }), m_meter(main.services(), m_site) {}

void MainPingMeter::tmrCheckPingMeter_Timer() {
    m_meter.tmrCheckPingMeter_Timer();
}

// The lambda holds the link, not the window, so building this object does not load the main
// window; the first call that needs it does.
DesktopWindowLink::DesktopWindowLink(MainWindowLink& main)
    : m_main(main), m_site([&main]() -> core::frmMain& { return main.main(); }) {}

bool DesktopWindowLink::connected() const {
    return m_main.main().GameTag() != QLatin1String(core::kNotConnectedTag);
}

bool DesktopWindowLink::mainWindowSizeLocked() const {
    const core::frmMain& window = m_main.main();
    // setMainWindowSize() does not ask this itself, so checking it first is left to the caller.
    return window.isMinimized() || window.isMaximized();
}

QString DesktopWindowLink::currentProfile() const {
    return m_main.main().CurrentProfile();
}

platform::Timer& DesktopWindowLink::tmrConsoleClear() {
    return m_main.main().tmrConsoleClear;
}

platform::Timer& DesktopWindowLink::tmrConsoleStatus() {
    return m_main.main().tmrConsoleStatus;
}

void DesktopWindowLink::IngameChatCheck() {
    m_main.main().IngameChatCheck();
}

void DesktopWindowLink::setMainWindowSize(int widthTwips, int heightTwips) {
    m_main.main().setOuterSize(widthTwips, heightTwips);
}

QString DesktopWindowLink::appVersion() const {
    return m_main.main().lblAppVersionr->text();
}

QString DesktopWindowLink::website() const {
    return m_main.main().lblWebsiter->text();
}

QString DesktopWindowLink::forum() const {
    return m_main.main().lblWebsiteForumr->text();
}

void DesktopWindowLink::endProgram() {
    m_main.main().Shutdown();
}

ui::ConsoleBox* DesktopWindowLink::consoleBox() {
    return m_main.main().txtConsole;
}

const base::LineStore& DesktopWindowLink::consoleText() {
    return m_main.main().console().store();
}

void DesktopWindowLink::setLoggerTag(const QString& tag) {
    m_main.main().mnuExtraLogger->setData(tag);
}

}  // namespace app
