#pragma once
// The decisions of the program's start, made from what the settings and the instance lock say,
// before any window acts on them.

#include <QString>

namespace base {

struct StartupFacts {
    bool alreadyRunning = false;
    QString version;                    // [Settings] Version
    QString firstTimeStartup;           // [Settings] FirstTimeStartup
    QString dontShowProfilesOnStartup;  // [Settings] DontShowProfilesOnStartup
};

struct StartupPlan {
    enum class Next { Welcome, MainWindow, ProfileList };

    // Ask whether another copy may start; No ends the program before anything else happens.
    bool askAnotherInstance = false;
    // The reminder about old profiles, when the stored version sorts before this one.
    bool oldProfilesNotice = false;
    Next next = Next::ProfileList;

    bool operator==(const StartupPlan&) const = default;
};

StartupPlan planStartup(const StartupFacts& facts);

}  // namespace base
