#include "dialogs.h"

#include <utility>

namespace platform {

void Dialogs::afterBoxes(std::function<void()> action) {
    if (open())
        m_afterBoxes.push_back(std::move(action));
    else
        action();
}

Dialogs::OpenBox::OpenBox(Dialogs& dialogs) : m_dialogs(dialogs) {
    ++m_dialogs.m_open;
}

Dialogs::OpenBox::~OpenBox() {
    if (--m_dialogs.m_open > 0)
        return;
    // An action may open a box of its own; what that one defers waits for it.
    std::vector<std::function<void()>> actions = std::exchange(m_dialogs.m_afterBoxes, {});
    for (const std::function<void()>& action : actions)
        action();
}

}  // namespace platform
