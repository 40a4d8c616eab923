/*
 * Plays the desktop in memory: a press is reported only for a combination in the taken list and is
 * then remembered as down, and the key's release is reported from that memory. A combination given
 * back while its key is held therefore still gets its release.
 */
#include "fake_global_keys.h"

#include <algorithm>

namespace platform {

namespace {

bool contains(const std::vector<KeyCombo>& list, const KeyCombo& combo) {
    return std::find(list.begin(), list.end(), combo) != list.end();
}

}  // namespace

GlobalKeys::Grab FakeGlobalKeys::grab(const KeyCombo& combo) {
    if (!m_available)
        return Grab::Unavailable;
    if (contains(m_elsewhere, combo))
        return Grab::HeldElsewhere;
    if (!contains(m_taken, combo))
        m_taken.push_back(combo);
    return Grab::Taken;
}

void FakeGlobalKeys::release(const KeyCombo& combo) {
    std::erase(m_taken, combo);
}

bool FakeGlobalKeys::taken(const KeyCombo& combo) const {
    return contains(m_taken, combo);
}

void FakeGlobalKeys::press(const KeyCombo& combo, int repeats) {
    if (!taken(combo))
        return;
    if (!contains(m_down, combo))
        m_down.push_back(combo);
    // The first report is the press itself, so repeats = 2 gives three.
    for (int i = 0; i <= repeats; ++i)
        report(combo, true);
}

void FakeGlobalKeys::releaseKey(Key key) {
    const auto it = std::find_if(m_down.begin(), m_down.end(),
                                 [key](const KeyCombo& combo) { return combo.key == key; });
    if (it == m_down.end())
        return;
    // Copied because the erase invalidates the iterator.
    const KeyCombo combo = *it;
    m_down.erase(it);
    report(combo, false);
}

}  // namespace platform
