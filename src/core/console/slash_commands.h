#pragma once
// The command line's own commands: the lines that the program carries out itself instead of
// sending them to the server.

#include <QString>

#include <optional>

namespace core {

enum class SlashCommand { Clear, ClearAll, Mini, Def, Credits, Connect, Disconnect, Help, Quit };

// The command a line names, compared exactly (letter case and blanks count); none for a line
// that goes to the server as it stands.
std::optional<SlashCommand> FindSlashCommand(const QString& line);

}  // namespace core
