#pragma once
// Global keys for tests: the combinations the program took, other programs' grabs, and the
// admin's hands. As on a real desktop a press reaches the program only through a combination
// taken with exactly the modifiers held, and the key's release follows it there.

#include "global_keys.h"

#include <vector>

namespace platform {

class FakeGlobalKeys : public GlobalKeys {
public:
    bool available() const override { return m_available; }
    Reach reach() const override { return m_available ? m_reach : Reach::Nowhere; }
    Grab grab(const KeyCombo& combo) override;
    void release(const KeyCombo& combo) override;

    // A desktop without global keys.
    void setAvailable(bool available) { m_available = available; }
    // XWayland's keys: X programs' only.
    void setReach(Reach reach) { m_reach = reach; }
    // Another program holds the combination before this one asks.
    void holdElsewhere(const KeyCombo& combo) { m_elsewhere.push_back(combo); }

    bool taken(const KeyCombo& combo) const;
    const std::vector<KeyCombo>& takenCombos() const { return m_taken; }

    // The key goes down with these modifiers, and auto-repeats `repeats` times while held.
    void press(const KeyCombo& combo, int repeats = 0);
    // The key comes up (whatever modifiers are still held).
    void releaseKey(Key key);
    // A press and its release.
    void tap(const KeyCombo& combo) {
        press(combo);
        releaseKey(combo.key);
    }

private:
    bool m_available = true;
    Reach m_reach = Reach::Everywhere;
    std::vector<KeyCombo> m_taken;
    std::vector<KeyCombo> m_elsewhere;
    // Keys whose press reached the program and that have not come up yet.
    std::vector<KeyCombo> m_down;
};

}  // namespace platform
