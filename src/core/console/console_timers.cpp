#include "console_timers.h"

#include "core/main/frm_main.h"
#include "desktop/catalogue/prefs.h"
#include "platform/ini.h"
#include "platform/services.h"

#include <QPointer>

namespace core {

ConsoleTimers::ConsoleTimers(frmMain& main) : QObject(&main), m_main(main) {
    m_main.tmrConsoleClear.setOnTick([this] { tmrConsoleClear_Timer(); });
    m_main.tmrConsoleStatus.setOnTick([this] { tmrConsoleStatus_Timer(); });
}

void ConsoleTimers::tmrConsoleClear_Timer() {
    // ReplyBuffer stays: a window may be waiting for a reply in it.
    m_main.console().clear();
}

void ConsoleTimers::tmrConsoleStatus_Timer() {
    if (m_statusSending)
        return;
    m_statusSending = true;
    const QPointer<ConsoleTimers> self(this);
    m_main.transport().SendCommand(QStringLiteral("status"));
    if (self)
        m_statusSending = false;
}

namespace {

void armFrom(const desktop::Prefs& prefs, const desktop::PrefKey& flagKey,
             const desktop::PrefKey& timeKey, platform::Timer& timer) {
    const QString flag = prefs.read(flagKey);
    if (flag == QLatin1String("1")) {
        // An unreadable time keeps the interval the timer had.
        if (const std::optional<int> interval = prefs.interval(timeKey))
            timer.setInterval(*interval);
        timer.setEnabled(true);
    } else if (flag == QLatin1String("0")) {
        timer.setEnabled(false);
    }
}

}  // namespace

void ArmConsoleTimers(frmMain& main) {
    if (main.GameTag() == QLatin1String(frmMain::kNotConnectedTag))
        return;
    const desktop::Prefs prefs(main.services().folder, QString());
    armFrom(prefs, desktop::keys::ConsoleClear, desktop::keys::ConsoleClearTime,
            main.tmrConsoleClear);
    armFrom(prefs, desktop::keys::ConsoleStatus, desktop::keys::ConsoleStatusTime,
            main.tmrConsoleStatus);
}

void StopConsoleTimers(frmMain& main) {
    main.tmrConsoleClear.setEnabled(false);
    main.tmrConsoleStatus.setEnabled(false);
}

}  // namespace core
