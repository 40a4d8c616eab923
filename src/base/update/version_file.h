#pragma once
// The version file of the update server: the version it announces is the first blank-separated
// word after the first "<ver>" marker (markers in any letter case), up to the next marker.

#include <QString>

#include <optional>

namespace base {

// None when the text has no "<ver>" marker or nothing follows it before the next one.
std::optional<QString> AnnouncedVersion(const QString& text);

}  // namespace base
