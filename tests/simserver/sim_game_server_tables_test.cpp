// The per-game cvar tables hold every cvar the program's windows read back, so a read-back
// against a simulated server never meets "Unknown command".
#include "rcon_exchange.h"

#include <gtest/gtest.h>

#include <span>

using simserver::Game;
using simserver::SimGameServer;

namespace {

// The general settings window: the first 20 for every game, all 33 for CoD and UO.
const char* const kGeneral[] = {
    "sv_hostname",
    "sv_maxclients",
    "sv_minPing",
    "sv_maxPing",
    "sv_maxRate",
    "scr_motd",
    "g_password",
    "sv_allowdownload",
    "sv_allowAnonymous",
    "sv_pure",
    "g_allowvote",
    "sv_cheats",
    "sv_floodProtect",
    "sv_reconnectlimit",
    "sv_kickbantime",
    "g_deadChat",
    "sv_disableClientConsole",
    "sv_privatePassword",
    "sv_privateClients",
    "mapname",
    "sv_maprotation",
    "gamename",
    "sv_punkbuster",
    "g_gametype",
};
// Read from CoD and UO alike. Case in these lists does not matter, since the server looks names up
// without regard to it.
const char* const kCoDVotesAndTimeouts[] = {
    "rconPassword",           "g_allowvotetypemap",
    "g_allowvotegametype",    "g_allowvotekick",
    "g_allowvoteclientkick",  "g_allowvotemaprotate",
    "g_allowvotemap",         "g_allowvotemaprestart",
    "g_allowvotetempbanuser", "g_allowvotetempbanclient",
    "g_timeoutsAllowed",      "g_timeoutLength",
    "g_timeoutRecovery",      "g_timeoutBank",
};
// Despite its name this list is also checked on UO, which must hold everything CoD does. Names
// that only UO has belong in the next list.
const char* const kCoD[] = {
    "scr_friendlyfire", "scr_killcam",    "scr_spectatefree", "scr_spectateenemy",
    "scr_teambalance",  "scr_drawfriend", "scr_forcerespawn",
};
// Checked on UO alone, on top of the two lists above.
const char* const kCoDUO[] = {
    "scr_drophealth",     "scr_shellshock", "sv_obituary",         "g_inactivityspectator",
    "scr_battlerank",     "setdrawfriend",  "cg_tracerchanceLMG",  "cg_tracerwidthLMG",
    "cg_tracerlengthLMG", "sv_night",       "cg_tracerNightScale",
};
// Checked on CoD2 alone. A name shared with CoD, such as scr_killcam, is repeated here because the
// CoD lists are not run against this game.
const char* const kCoD2[] = {
    "rcon_Password",     "scr_friendlyfire",      "scr_killcam",      "scr_spectatefree",
    "scr_spectateenemy", "scr_teambalance",       "scr_drawfriend",   "scr_forcerespawn",
    "sv_voice",          "sv_voicequality",       "voice_deadChat",   "voice_global",
    "voice_localEcho",   "winvoice_mic_mute",     "sv_timeout",       "sv_zombietime",
    "g_inactivity",      "g_inactivityspectator", "g_no_script_spam", "g_antilag",
};
// Checked on CoD4 alone, where many settings carry a scr_team_, scr_game_ or scr_player_ prefix. A
// name that also stands in the general list, such as sv_disableClientConsole, is merely read
// twice.
const char* const kCoD4[] = {
    "rcon_Password",
    "scr_team_fftype",
    "scr_game_allowkillcam",
    "scr_game_spectatetype",
    "scr_teambalance",
    "scr_drawfriend",
    "scr_player_forcerespawn",
    "g_compassShowEnemies",
    "scr_enable_nightvision",
    "scr_enable_music",
    "scr_enable_hiticon",
    "ui_hud_obituaries",
    "ui_hud_showobjicons",
    "scr_hardcore",
    "scr_oldschool_mw",
    "scr_team_kickteamkillers",
    "scr_team_teamkillspawndelay",
    "scr_team_teamkillpointloss",
    "scr_player_suicidespawndelay",
    "scr_game_suicidepointloss",
    "scr_game_deathpointloss",
    "scr_game_onlyheadshots",
    "scr_game_forceuav",
    "scr_player_maxhealth",
    "scr_player_healthregentime",
    "scr_player_sprinttime",
    "scr_game_hardpoints",
    "scr_hardpoint_allowartillery",
    "scr_hardpoint_allowuav",
    "scr_hardpoint_allowhelicopter",
    "sv_voice",
    "sv_voicequality",
    "voice_deadChat",
    "voice_global",
    "voice_localEcho",
    "winvoice_mic_mute",
    "sv_timeout",
    "sv_zombietime",
    "g_inactivity",
    "g_inactivityspectator",
    "sv_disableClientConsole",
    "g_no_script_spam",
    "g_antilag",
};

// What the match set-ups set, on the three games they open for; Call of Duty 2 has its own
// names for four of them and neither the FG42 nor the Panzerfaust.
const char* const kWarSetups[] = {
    "scr_spectateenemy",
    "scr_teambalance",
    "g_password",
    "scr_sd_scorelimit",
    "scr_sd_timelimit",
    "scr_sd_roundlimit",
    "scr_sd_roundlength",
    "scr_sd_graceperiod",
    "scr_tdm_scorelimit",
    "scr_tdm_timelimit",
    "scr_forcerespawn",
    "g_allowVote",
    "sv_minPing",
    "sv_maxPing",
    "sv_pure",
    "sv_cheats",
    "logfile",
    "g_gametype",
};
// Checked on CoD and UO in addition to the shared set-up list.
const char* const kCoDWarSetups[] = {
    "setkillcam",    "scr_freelook",   "setfriendlyfire",
    "setdrawfriend", "scr_allow_fg42", "scr_allow_panzerfaust",
};
// Takes the place of the first four names of the CoD list; the two weapon cvars have no
// counterpart here.
const char* const kCoD2WarSetups[] = {
    "scr_killcam",
    "scr_spectatefree",
    "scr_friendlyfire",
    "scr_drawfriend",
};

// Builds one server for the game and asks it for every name, going on after a failure so that one
// run reports all missing names.
void expectAll(Game game, std::span<const char* const> names) {
    SimGameServer server(game, QStringLiteral("pw"));
    for (const char* name : names) {
        // A name without a value only reads the cvar, so the order of the names makes no
        // difference. Calling execute directly also avoids the password check and the throttle,
        // which would drop most of such a quick series.
        const QString reply = server.execute(QString::fromLatin1(name));
        // A cvar answer begins with the quoted name, while an unknown word gives "Unknown command"
        // and a command without output gives nothing. The first character is therefore enough, and
        // the value is left unchecked.
        EXPECT_TRUE(reply.startsWith(u'"'))
            << simserver::gameTag(game).toStdString() << ": " << reply.toStdString();
    }
}

// This is where lists and games are paired, so a new list protects nothing until it is added here.
TEST(SimGameServerTables, EveryGameHoldsWhatItsWindowsRead) {
    for (Game game : {Game::CoD, Game::CoDUO, Game::CoD2, Game::CoD4})
        expectAll(game, kGeneral);
    for (Game game : {Game::CoD, Game::CoDUO}) {
        expectAll(game, kCoDVotesAndTimeouts);
        expectAll(game, kCoD);
    }
    expectAll(Game::CoDUO, kCoDUO);
    expectAll(Game::CoD2, kCoD2);
    expectAll(Game::CoD4, kCoD4);
    // CoD4 is left out on purpose: the match set-ups do not open for it.
    for (Game game : {Game::CoD, Game::CoDUO, Game::CoD2})
        expectAll(game, kWarSetups);
    for (Game game : {Game::CoD, Game::CoDUO})
        expectAll(game, kCoDWarSetups);
    expectAll(Game::CoD2, kCoD2WarSetups);
}

// The UO table shares CoD's entries, then replaces some and adds others. One cvar stands for each
// case: an equal value, a version of its own, and a weapon that CoD must not have.
TEST(SimGameServerTables, UnitedOffensiveIsCallOfDutyWithItsOwnIdentity) {
    SimGameServer cod(Game::CoD, QStringLiteral("pw"));
    SimGameServer uo(Game::CoDUO, QStringLiteral("pw"));
    EXPECT_EQ(uo.cvar(QStringLiteral("scr_allow_kar98k")),
              cod.cvar(QStringLiteral("scr_allow_kar98k")));
    EXPECT_EQ(uo.cvar(QStringLiteral("shortversion")), QStringLiteral("1.51"));
    EXPECT_FALSE(cod.hasCvar(QStringLiteral("scr_allow_flak88")));
    EXPECT_TRUE(uo.hasCvar(QStringLiteral("scr_allow_flak88")));
}

}  // namespace
