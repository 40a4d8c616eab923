#pragma once
// The main window's GameTag while no game is connected; the other tags are the games' own
// ("cod", "coduo", "cod2", "cod4").

namespace core {

inline constexpr char kNotConnectedTag[] = "noco";

}  // namespace core
