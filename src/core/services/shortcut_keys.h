#pragma once
// What the main window uses of the global shortcut keys: the poller run by tmrShortKeys.

namespace core {

class ShortcutKeys {
public:
    virtual ~ShortcutKeys() = default;

    // One tick of tmrShortKeys: looks at the keys held and acts on them.
    virtual void tmrShortKeys_Timer() = 0;
};

}  // namespace core
