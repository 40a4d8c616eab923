#include "desktop_window_link.h"

#include "core/main/main_status_bar.h"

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
    if (QLabel* panel = m_main().sb1->panel(3))
        panel->setToolTip(text);
}

QString MainPingSite::serverAddress() const {
    return m_main().txtServerIP->text();
}

QString MainPingSite::currentProfile() const {
    return m_main().CurrentProfile();
}

MainPingMeter::MainPingMeter(core::frmMain& main)
    : m_site([&main]() -> core::frmMain& { return main; }), m_meter(main.services(), m_site) {}

void MainPingMeter::tmrCheckPingMeter_Timer() {
    m_meter.tmrCheckPingMeter_Timer();
}

DesktopWindowLink::DesktopWindowLink(MainWindowLink& main)
    : m_main(main), m_site([&main]() -> core::frmMain& { return main.main(); }) {}

bool DesktopWindowLink::connected() const {
    return m_main.main().GameTag() != QLatin1String(core::frmMain::kNotConnectedTag);
}

bool DesktopWindowLink::mainWindowSizeLocked() const {
    const core::frmMain& window = m_main.main();
    return window.isMinimized() || window.isMaximized();
}

}  // namespace app
