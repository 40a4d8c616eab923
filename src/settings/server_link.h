#pragma once
// What a settings window needs of the main window: its rcon transport, its GameTag and the
// loaded profile's settings file. The program hands the main window in; tests hand a world.

#include <QString>

namespace core {
class RconTransport;
}

namespace settings {

class ServerLink {
public:
    virtual ~ServerLink() = default;

    virtual core::RconTransport& transport() = 0;
    // "noco", "cod", "coduo", "cod2" or "cod4", as of now.
    virtual QString gameTag() const = 0;
    // ProfilePreferences of the loaded profile; empty while no profile is loaded.
    virtual QString profilePreferences() const = 0;
};

// "cod2" and "cod4" share the newer engine's cvar names and lack some of the older settings.
inline bool IsCoD2OrCoD4(const QString& gameTag) {
    return gameTag == QLatin1String("cod2") || gameTag == QLatin1String("cod4");
}

}  // namespace settings
