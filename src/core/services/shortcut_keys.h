#pragma once
// What the main window uses of the global shortcut keys: they learn of every setting of the
// switch (the Tag of mnuExtraShortkeys). The keys come as desktop events; nothing polls.

namespace core {

class ShortcutKeys {
public:
    virtual ~ShortcutKeys() = default;

    // The switch was set, at the load (off) and by the Enable and Disable items; panel 4 already
    // shows the state.
    virtual void switched(bool on) = 0;
};

}  // namespace core
