#include "console_timers.h"

#include "core/main/frm_main.h"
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

void armFrom(const QString& prefs, const QString& flagKey, const QString& timeKey,
             platform::Timer& timer) {
    const QString console = QStringLiteral("Console");
    const QString flag = platform::ReadINI(prefs, console, flagKey);
    if (flag == QLatin1String("1")) {
        // An unreadable time keeps the interval the timer had.
        if (const std::optional<int> interval =
                platform::SecondsInterval(platform::ReadINI(prefs, console, timeKey)))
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
    const QString prefs = main.services().folder.preferences();
    armFrom(prefs, QStringLiteral("ConsoleClear"), QStringLiteral("ConsoleClearTime"),
            main.tmrConsoleClear);
    armFrom(prefs, QStringLiteral("ConsoleStatus"), QStringLiteral("ConsoleStatusTime"),
            main.tmrConsoleStatus);
}

void StopConsoleTimers(frmMain& main) {
    main.tmrConsoleClear.setEnabled(false);
    main.tmrConsoleStatus.setEnabled(false);
}

}  // namespace core
