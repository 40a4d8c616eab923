/*
 * Holds the two match set-ups as tables and turns one step of them into a command. WarSequenceOf
 * joins the shared and the per-match tables into one sequence, and WarStepCommand reads a single
 * row of it, asking the caller for the field's value at that moment. FirstEmptyField and
 * FirstFieldBreakingCommand examine the same values through the same sequence and are meant to run
 * before the first step. Apart from the sequences, built once, nothing is kept between calls, so
 * the caller counts the steps.
 */
#include "war_setup.h"

#include "admin/model/player_checks.h"

#include <initializer_list>
#include <vector>

namespace admin {

namespace {

using Kind = WarStep::Kind;
using F = WarField;

constexpr WarStep kAnnounce{Kind::Announce, nullptr, nullptr, F::None};

// cod2Name stays null where both names agree, and WarStepCommand then falls back to name.
constexpr WarStep setting(const char* name, WarField field, const char* cod2Name = nullptr) {
    return {Kind::Setting, name, cod2Name, field};
}

// The whole command sits in name, and the field None keeps the row out of the typed-field check.
constexpr WarStep fixed(const char* command) {
    return {Kind::Fixed, command, nullptr, F::None};
}

// Steps 1 to 8 of both sequences: the announcement, the switches and the join password.
const WarStep kOpening[] = {
    kAnnounce,
    setting("setkillcam", F::Killcam, "scr_killcam"),
    setting("scr_freelook", F::Freelook, "scr_spectatefree"),
    setting("scr_spectateenemy", F::EnemySpectate),
    setting("setfriendlyfire", F::FriendlyFire, "scr_friendlyfire"),
    fixed("scr_teambalance 0"),
    setting("setdrawfriend", F::DrawFriend, "scr_drawfriend"),
    setting("g_password", F::Password),
};

// Rows go out in the order they stand here, so moving one changes its step number and that of the
// rows after it.
const WarStep kSearchAndDestroyRules[] = {
    setting("scr_sd_scorelimit", F::ScoreLimit),      setting("scr_sd_timelimit", F::TimeLimit),
    setting("scr_sd_roundlimit", F::RoundLimit),      setting("scr_sd_roundlength", F::RoundLength),
    setting("scr_sd_graceperiod", F::GracePeriod),    setting("scr_allow_fg42", F::FG42),
    setting("scr_allow_panzerfaust", F::Panzerfaust),
};

// There are no round or grace period rows here, which is why kTeamDeathmatchChecks does not ask
// for those fields.
const WarStep kTeamDeathmatchRules[] = {
    setting("scr_tdm_scorelimit", F::ScoreLimit),     setting("scr_tdm_timelimit", F::TimeLimit),
    setting("scr_forcerespawn", F::ForceRespawn),     setting("scr_allow_fg42", F::FG42),
    setting("scr_allow_panzerfaust", F::Panzerfaust),
};

// What every match gets whatever the page says, before its gametype and first map.
const WarStep kServerRules[] = {
    fixed("set g_allowVote 0"), fixed("sv_minPing 0"), fixed("sv_maxPing 0"),
    fixed("sv_pure 1"),         fixed("sv_cheats 0"),  fixed("logfile 1"),
};

// The map command comes last because it loads the map, and the gametype and settings sent before
// it are then in place for that load.
const WarStep kSearchAndDestroyStart[] = {fixed("g_gametype sd"), setting("map", F::Map)};
const WarStep kTeamDeathmatchStart[] = {fixed("g_gametype tdm"), setting("map", F::Map)};

// Copies the rows in the order the parts are given. A copied row still points at the same string
// literals, which live as long as the program.
std::vector<WarStep> joined(std::initializer_list<std::span<const WarStep>> parts) {
    std::vector<WarStep> steps;
    for (std::span<const WarStep> part : parts)
        steps.insert(steps.end(), part.begin(), part.end());
    return steps;
}

// The order decides which message the admin sees first when several fields are empty. Check boxes
// need no entry, as their value is "1" or "0".
const WarCheck kSearchAndDestroyChecks[] = {
    {F::Map, "Select a map!"},
    {F::Password, "Set password!"},
    {F::ScoreLimit, "Set score limit!"},
    {F::TimeLimit, "Set time limit!"},
    {F::RoundLimit, "Set round limit!"},
    {F::RoundLength, "Set round length!"},
    {F::GracePeriod, "Set grace period!"},
};

const WarCheck kTeamDeathmatchChecks[] = {
    {F::Map, "Select a map!"},
    {F::Password, "Set password!"},
    {F::ScoreLimit, "Set score limit!"},
    {F::TimeLimit, "Set time limit!"},
};

// A name does not identify one position: mp_harbor, for example, stands under Call of Duty and
// again under Call of Duty 2.
const char* const kMaps[] = {
    // Call of Duty
    "mp_bocage",
    "mp_brecourt",
    "mp_carentan",
    "mp_chateau",
    "mp_dawnville",
    "mp_depot",
    "mp_harbor",
    "mp_hurtgen",
    "mp_neuville",
    "mp_pavlov",
    "mp_powcamp",
    "mp_railyard",
    "mp_rocket",
    "mp_ship",
    "mp_stalingrad",
    "mp_tigertown",
    // United Offensive
    "mp_arnhem",
    "mp_berlin",
    "mp_cassino",
    "mp_foy",
    "mp_italy",
    "mp_kharkov",
    "mp_kursk",
    "mp_ponyri",
    "mp_rhinevalley",
    "mp_sicily",
    "mp_uo_stanjel",
    "mp_peaks",
    "mp_streets",
    "mp_uo_carentan",
    "mp_uo_dawnville",
    "mp_uo_depot",
    "mp_uo_harbor",
    "mp_uo_hurtgen",
    "mp_uo_powcamp",
    // Call of Duty 2
    "mp_breakout",
    "mp_brecourt",
    "mp_burgundy",
    "mp_carentan",
    "mp_dawnville",
    "mp_decoy",
    "mp_downtown",
    "mp_farmhouse",
    "mp_leningrad",
    "mp_matmata",
    "mp_railyard",
    "mp_toujane",
    "mp_trainstation",
    "mp_harbor",
    "mp_rhine",
};

}  // namespace

// The sequences hold spans into the static vectors, so the vectors are built first and must not
// change size afterwards. Search and Destroy comes to 8 + 7 + 6 + 2 = 23 steps, Team Deathmatch to
// 8 + 5 + 6 + 2 = 21. The returned reference stays valid between calls.
const WarSequence& WarSequenceOf(WarMatch match) {
    static const std::vector<WarStep> searchAndDestroySteps =
        joined({kOpening, kSearchAndDestroyRules, kServerRules, kSearchAndDestroyStart});
    static const std::vector<WarStep> teamDeathmatchSteps =
        joined({kOpening, kTeamDeathmatchRules, kServerRules, kTeamDeathmatchStart});
    static const WarSequence searchAndDestroy{"Search and Destroy", searchAndDestroySteps,
                                              kSearchAndDestroyChecks};
    static const WarSequence teamDeathmatch{"Team Deathmatch", teamDeathmatchSteps,
                                            kTeamDeathmatchChecks};
    return match == WarMatch::SearchAndDestroy ? searchAndDestroy : teamDeathmatch;
}

std::span<const char* const> WarCenterMaps() {
    return kMaps;
}

// For example, step 2 with the killcam box ticked gives "setkillcam 1", or "scr_killcam 1" when
// gameTag is "cod2".
QString WarStepCommand(const WarSequence& sequence, int step, const QString& gameTag,
                       const WarValues& values, const QString& shortName, const QString& version) {
    // A step outside the sequence gives an empty string instead of reading past the table; steps
    // count from 1, so 0 is outside too.
    if (step < 1 || step > int(sequence.steps.size()))
        return QString();
    const WarStep& row = sequence.steps[step - 1];
    switch (row.kind) {
        case Kind::Announce:
            return QLatin1String("say ") + shortName + u' ' + version +
                   QLatin1String(" ^4||^7 Setting up War Configuration for ") +
                   QLatin1String(sequence.title);
        case Kind::Fixed:
            return QLatin1String(row.name);
        case Kind::Setting:
            break;
    }
    // The tag must match exactly; any other tag gets the plain names.
    const bool cod2 = gameTag == QLatin1String("cod2");
    const char* name = cod2 && row.cod2Name ? row.cod2Name : row.name;
    return QLatin1String(name) + u' ' + values(row.field);
}

// The pointer leads into the sequence's own check table, so the caller does not own it.
const WarCheck* FirstEmptyField(const WarSequence& sequence, const WarValues& values) {
    for (const WarCheck& check : sequence.checks) {
        if (values(check.field).isEmpty())
            return &check;
    }
    return nullptr;
}

// The remaining fields come from check boxes or the map list, so their text is not free.
bool IsTypedField(WarField field) {
    switch (field) {
        case F::Password:
        case F::ScoreLimit:
        case F::TimeLimit:
        case F::RoundLimit:
        case F::RoundLength:
        case F::GracePeriod:
            return true;
        default:
            return false;
    }
}

// Goes by step order, not check order: a bad password, at step 8, is reported before a bad score
// limit. Values are asked for typed fields alone.
WarField FirstFieldBreakingCommand(const WarSequence& sequence, const WarValues& values) {
    for (const WarStep& row : sequence.steps) {
        if (IsTypedField(row.field) && !FitsInCommand(values(row.field)))
            return row.field;
    }
    return F::None;
}

}  // namespace admin
