/*
 * Hooks the window's two console timers to their tick handlers, and lets other code start or stop
 * them without holding a ConsoleTimers object. The free functions work on the timers in
 * ConsoleControls alone.
 */
#include "console_timers.h"

#include "base/transport/console_buffer.h"
#include "base/transport/rcon_transport.h"
#include "catalogue/prefs.h"
#include "core/main/game_tag.h"
#include "platform/clock.h"
#include "platform/ini.h"
#include "platform/services.h"
#include "ui/form.h"

#include <QPointer>

namespace core {

ConsoleTimers::ConsoleTimers(const ConsoleControls& main) : QObject(&main.window), m_main(main) {
    m_main.tmrConsoleClear.setOnTick([this] { tmrConsoleClear_Timer(); });
    m_main.tmrConsoleStatus.setOnTick([this] { tmrConsoleStatus_Timer(); });
}

void ConsoleTimers::tmrConsoleClear_Timer() {
    // ReplyBuffer stays: a window may be waiting for a reply in it.
    m_main.console.clear();
}

void ConsoleTimers::tmrConsoleStatus_Timer() {
    if (m_statusSending)
        return;
    // Set before the send, because a box opened inside SendCommand runs an event loop in which
    // this timer can tick again.
    m_statusSending = true;
    // That same loop may destroy the window and this child with it; the QPointer is then null and
    // the member is not written.
    const QPointer<ConsoleTimers> self(this);
    m_main.transport.SendCommand(QStringLiteral("status"));
    if (self)
        m_statusSending = false;
}

namespace {

void armFrom(const catalogue::Prefs& prefs, const catalogue::PrefKey& flagKey,
             const catalogue::PrefKey& timeKey, platform::Timer& timer) {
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

void ArmConsoleTimers(const ConsoleControls& main) {
    // Returns before the settings are read, so a timer already running is not stopped here;
    // StopConsoleTimers does that.
    if (main.window.tag() == QLatin1String(kNotConnectedTag))
        return;
    const catalogue::Prefs prefs(main.window.services().folder, QString());
    armFrom(prefs, catalogue::keys::ConsoleClear, catalogue::keys::ConsoleClearTime,
            main.tmrConsoleClear);
    armFrom(prefs, catalogue::keys::ConsoleStatus, catalogue::keys::ConsoleStatusTime,
            main.tmrConsoleStatus);
}

void StopConsoleTimers(const ConsoleControls& main) {
    main.tmrConsoleClear.setEnabled(false);
    main.tmrConsoleStatus.setEnabled(false);
}

}  // namespace core
