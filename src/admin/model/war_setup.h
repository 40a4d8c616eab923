#pragma once
// The War Center's two match set-ups without widgets: each a fixed sequence of commands, one a
// step, whose values come from the page's fields as they stand at that step, and the checks the
// page's fields pass before a run starts. Four setting names differ on Call of Duty 2.

#include <QString>

#include <functional>
#include <span>

namespace admin {

enum class WarMatch { SearchAndDestroy, TeamDeathmatch };

enum class WarField {
    None,
    Map,
    Killcam,
    Freelook,
    EnemySpectate,
    FriendlyFire,
    DrawFriend,
    ForceRespawn,
    FG42,
    Panzerfaust,
    Password,
    ScoreLimit,
    TimeLimit,
    RoundLimit,
    RoundLength,
    GracePeriod,
};

struct WarStep {
    enum class Kind { Announce, Setting, Fixed };
    Kind kind;
    // A setting's name (followed by a blank and its field's value), or a fixed step's whole
    // command.
    const char* name;
    // The setting's name on Call of Duty 2 where it differs, else null.
    const char* cod2Name;
    WarField field;
};

// A field that must not be empty, and what the admin is told when it is.
struct WarCheck {
    WarField field;
    const char* message;
};

struct WarSequence {
    const char* title;                 // named in the announcement
    std::span<const WarStep> steps;    // step 1 first
    std::span<const WarCheck> checks;  // in the order they run
};

const WarSequence& WarSequenceOf(WarMatch match);

// The maps both pages pick from: Call of Duty's, United Offensive's, then Call of Duty 2's, in
// that order, five names twice.
std::span<const char* const> WarCenterMaps();

// A field's value as it is sent: "1" or "0" for a check box, a text box's text as typed, the
// picked map (empty when none is picked).
using WarValues = std::function<QString(WarField)>;

// The command of step (counted from 1) with GameTag's names; the announcement is "say <short
// name> <version> ^4||^7 Setting up War Configuration for <title>".
QString WarStepCommand(const WarSequence& sequence, int step, const QString& gameTag,
                       const WarValues& values, const QString& shortName, const QString& version);

// The first check whose field is empty, or null.
const WarCheck* FirstEmptyField(const WarSequence& sequence, const WarValues& values);
// True for the fields the admin types (the password and the limits).
bool IsTypedField(WarField field);
// The first typed field of the sequence whose text would end its command and add another (a
// double quote, ";" or control character), or None.
WarField FirstFieldBreakingCommand(const WarSequence& sequence, const WarValues& values);

}  // namespace admin
