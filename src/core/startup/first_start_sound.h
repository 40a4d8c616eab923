#pragma once
// The short sound of the very first start. It plays without holding up the caller, and a sound
// that cannot be played is not reported.

namespace core {

void playFirstStartSound();

}  // namespace core
