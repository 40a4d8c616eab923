#pragma once
// The settings, maps and gametype windows of each game, by GameTag.

#include <QString>

#include <optional>

namespace core {

enum class GameWindow { Settings, Maps, Gametype };

// The window's name for the game of gameTag; none for "noco" and any other tag.
std::optional<QString> GameWindowFor(const QString& gameTag, GameWindow window);

}  // namespace core
