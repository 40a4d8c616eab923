#pragma once
// What the admin is told of stored passwords: once a run, that one could not be opened and why;
// and before a new key would be made while passwords sealed with the lost one are still kept.

namespace platform {
struct Services;
}

namespace base {

// Shows the store's notice of a password that did not open, when it has one not told yet.
void TellUnopenedSecret(platform::Services& services);

// The store's check before it makes a key where there is none: yes while no password is kept
// sealed in the program folder, else the admin's answer (No keeps everything as it is).
bool MayMakeNewKey(platform::Services& services);

}  // namespace base
