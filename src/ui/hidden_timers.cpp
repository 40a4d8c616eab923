/*
 * Follows one window's show and hide events through an event filter, switching its timers off on
 * hide and remembering which ones to switch on again on show.
 */
#include "hidden_timers.h"

#include "platform/clock.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace ui {

HiddenTimers::HiddenTimers(QWidget* window, std::vector<platform::Timer*> timers)
    : m_window(window), m_timers(std::move(timers)) {
    window->installEventFilter(this);
    // A window not yet visible has no hide event to come first, so this stop is made directly.
    if (!window->isVisible())
        stop();
}

bool HiddenTimers::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        if (event->type() == QEvent::Show)
            resume();
        else if (event->type() == QEvent::Hide)
            stop();
    }
    return QObject::eventFilter(watched, event);
}

void HiddenTimers::stop() {
    for (platform::Timer* timer : m_timers) {
        if (!timer->enabled())
            continue;
        timer->setEnabled(false);
        // A timer switched on again between two stops is already listed.
        if (std::find(m_stopped.begin(), m_stopped.end(), timer) == m_stopped.end())
            m_stopped.push_back(timer);
    }
}

void HiddenTimers::resume() {
    for (platform::Timer* timer : m_stopped)
        timer->setEnabled(true);
    m_stopped.clear();
}

}  // namespace ui
