/*
 * Keeps a fixed table of section, key and value texts and hands it out as a read-only view, in
 * table order.
 */
#include "profile_defaults.h"

namespace core {

namespace {

// No [Dialogs] section: RetrieveWhenDialog is absent, which counts as off.
constexpr ProfileDefault kDefaults[] = {
    {"Ping Settings", "PingMeterEnable", "0"},
    {"Ping Settings", "PingMeterTime", "5"},
    {"FTP Settings", "IP", ""},
    {"FTP Settings", "Port", ""},
    {"FTP Settings", "Username", ""},
    {"FTP Settings", "Password", ""},
    {"FTP Settings", "LogsDirectory", ""},
    {"IngameChat Settings", "Enabled", "0"},
    {"IngameChat Settings", "ConnectNotes", "0"},
    {"IngameChat Settings", "WelcomeMessage", "0"},
    {"IngameChatBadWords Settings", "WarnPlayer", "0"},
    {"IngameChatBadWords Settings", "KickPlayer", "0"},
    {"IngameChatBadWords Settings", "BanPlayer", "0"},
    {"IngameChatAdvertising Settings", "WarnPlayer", "0"},
    {"IngameChatAdvertising Settings", "KickPlayer", "0"},
    {"IngameChatAdvertising Settings", "BanPlayer", "0"},
};

}  // namespace

// The span points into an array with static storage, so it stays valid for the whole run and
// nothing is copied. Its size follows the table: a new row needs no count changed.
std::span<const ProfileDefault> profileDefaults() {
    return kDefaults;
}

}  // namespace core
