/*
 * Looks a typed line up in a fixed table that pairs each slash command's text with its enum value.
 */
#include "slash_commands.h"

namespace core {

namespace {

struct Row {
    const char* line;
    SlashCommand command;
};

// In the order the command line compares them.
constexpr Row kSlashCommands[] = {
    {"/clear", SlashCommand::Clear},
    {"/clearall", SlashCommand::ClearAll},
    {"/mini", SlashCommand::Mini},
    {"/def", SlashCommand::Def},
    {"/c", SlashCommand::Credits},
    {"/connect", SlashCommand::Connect},
    {"/disconnect", SlashCommand::Disconnect},
    {"/?", SlashCommand::Help},
    {"/quit", SlashCommand::Quit},
};

}  // namespace

std::optional<SlashCommand> FindSlashCommand(const QString& line) {
    for (const Row& row : kSlashCommands) {
        // Whole lines are compared, so "/c" cannot catch "/clear"; "/clear " with a blank finds
        // nothing and is handled as a server command.
        if (line == QLatin1String(row.line))
            return row.command;
    }
    return std::nullopt;
}

}  // namespace core
