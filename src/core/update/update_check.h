#pragma once
// The update check after start: tmrCheckUpdate fetches the version file on its first tick and
// compares the announced version on its second; a newer one makes tmrCheckUpdateFlash blink
// "Update available!" in the menu bar, whose click starts the updater.

#include "core/update/update_controls.h"

#include <QObject>

namespace core {

class UpdateCheck : public QObject {
public:
    struct Options {
        // Each request's bound, and how many requests an empty answer may take in all.
        int timeoutMs = 10000;
        int tries = 3;
    };

    // A child of the main window, connected to its two timers and mnuCheckUpdate.
    UpdateCheck(const UpdateControls& main, Options options);
    explicit UpdateCheck(const UpdateControls& main) : UpdateCheck(main, Options{}) {}

    void tmrCheckUpdate_Timer();
    void tmrCheckUpdateFlash_Timer();
    void mnuCheckUpdate_Click();

private:
    void fetch(int attempt);
    void onAnswer(bool ok, const QByteArray& body, int attempt);
    // After the fetch, however it ended: the next tick compares.
    void resume();
    void compare();

    const UpdateControls m_main;
    Options m_options;
    // pbCheckUpdate's value: 0 idle, 1 fetch, 2 compare.
    int m_step = 0;
};

}  // namespace core
