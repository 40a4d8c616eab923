#pragma once
// What a settings window needs of the main window: besides its transport and GameTag, the loaded
// profile's settings file. The program hands the main window in; tests hand a world.

#include "base/server_link.h"

#include <QString>

namespace settings {

class ServerLink : public base::ServerLink {
public:
    // ProfilePreferences of the loaded profile; empty while no profile is loaded.
    virtual QString profilePreferences() const = 0;
};

// "cod2" and "cod4" share the newer engine's cvar names and lack some of the older settings.
inline bool IsCoD2OrCoD4(const QString& gameTag) {
    return gameTag == QLatin1String("cod2") || gameTag == QLatin1String("cod4");
}

}  // namespace settings
