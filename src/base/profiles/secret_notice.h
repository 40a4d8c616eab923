#pragma once
// What the admin is told of stored passwords: once a run, that one could not be opened and why;
// and before a password is sealed with a key that opens none of those kept (a new key in place
// of a lost one, or a wrong key file put in place).

namespace platform {
struct Services;
enum class KeyDoubt;
}  // namespace platform

namespace base {

// Shows the store's notice of a password that did not open, when it has one not told yet.
void TellUnopenedSecret(platform::Services& services);

// The store's key check while kept passwords would not open with the key it is to seal with:
// the admin's answer (No keeps everything as it is).
bool MaySealWith(platform::Services& services, platform::KeyDoubt doubt, int kept);

// Gives the services' store the program folder's sealed passwords and MaySealWith as its check.
void CheckKeyBeforeSealing(platform::Services& services);

}  // namespace base
