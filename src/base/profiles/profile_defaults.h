#pragma once
// The settings a new profile starts with in its own Preferences.ini, in the order written.

#include <span>

namespace core {

struct ProfileDefault {
    const char* section;
    const char* key;
    const char* value;
};

std::span<const ProfileDefault> profileDefaults();

}  // namespace core
