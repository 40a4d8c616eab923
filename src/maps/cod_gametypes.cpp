// Call of Duty's gametype window: six gametypes and the limits of each.
#include "maps/catalogues.h"

namespace maps {

namespace {

// The order is the order of the pages, and GametypeWindow puts the gametype buttons on the first
// one, so "Gametype" has to stay in front. The second string is the name that the first field of a
// kLimits row must match exactly; a row whose frame is not listed here gets no controls.
constexpr GametypeTab kTabs[] = {
    {"Gametype", "frameGametype"},
    {"DM", "frameDM"},
    {"TDM", "frameTDM"},
    {"SD", "frameSD"},
    {"RE", "frameRE"},
    {"BEL", "frameBEL"},
    {"HQ", "frameHQ"},
};

// "Enemey" is how players have always read it in game.
constexpr Gametype kGametypes[] = {
    {"dm", "cmdDM", "Deathmatch", "Gametype changed to Deathmatch"},
    {"tdm", "cmdTDM", "Team Deathmatch", "Gametype changed to Team Deathmatch"},
    {"sd", "cmdSD", "Search and Destroy", "Gametype changed to Search and Destroy"},
    {"re", "cmdRE", "Retrieval", "Gametype changed to Retrieval"},
    {"bel", "cmdBEL", "Behind Enemy Lines", "Gametype changed to Behind Enemey Lines"},
    {"hq", "cmdHQ", "Headquarters", "Gametype changed to Headquarters"},
};

// Short names that keep the table below narrow: a Text row gets a label and a box to type in, a
// Check row a single check box that carries the caption itself.
constexpr LimitKind T = LimitKind::Text;
constexpr LimitKind C = LimitKind::Check;

// Rows of one page stand below each other in the order given here. The command prefix ends in a
// space because the value is appended directly: the first row with 50 in its box sends
// "scr_dm_scorelimit 50". The Set button's name also gives the label's name, cmdDMScoreLimit
// becoming lblDMScoreLimit, so it must keep its three-letter start and be unique. The last field
// is the starting value, where "1" ticks a check box.
constexpr LimitRow kLimits[] = {
    {"frameDM", T, "Score limit:", "txtDMScoreLimit", "cmdDMScoreLimit", "scr_dm_scorelimit ",
     "50"},
    {"frameDM", T, "Time limit:", "txtDMTimeLimit", "cmdDMTimeLimit", "scr_dm_timelimit ", "20"},

    {"frameTDM", T, "Score limit:", "txtTDMScoreLimit", "cmdTDMScoreLimit", "scr_tdm_scorelimit ",
     "150"},
    {"frameTDM", T, "Time limit:", "txtTDMTimeLimit", "cmdTDMTimeLimit", "scr_tdm_timelimit ",
     "20"},
    // The penalty is one cvar for every team gametype.
    {"frameTDM", T, "Team score penalty:", "txtTDMTeamScorePenalty", "cmdTDMTeamScorePenalty",
     "scr_teamscorepenalty ", "0"},

    {"frameSD", T, "Score limit:", "txtSDScoreLimit", "cmdSDScoreLimit", "scr_sd_scorelimit ", "6"},
    {"frameSD", T, "Time limit:", "txtSDTimeLimit", "cmdSDTimeLimit", "scr_sd_timelimit ", "20"},
    {"frameSD", T, "Round limit:", "txtSDRoundLimit", "cmdSDRoundLimit", "scr_sd_roundlimit ",
     "11"},
    {"frameSD", T, "Round length:", "txtSDRoundLength", "cmdSDRoundLength", "scr_sd_roundlength ",
     "4"},
    {"frameSD", T, "Grace period:", "txtSDGracePeriod", "cmdSDGracePeriod", "scr_sd_graceperiod ",
     "15"},

    {"frameRE", T, "Score limit:", "txtREScoreLimit", "cmdREScoreLimit", "scr_re_scorelimit ", "6"},
    {"frameRE", T, "Time limit:", "txtRETimeLimit", "cmdRETimeLimit", "scr_re_timelimit ", "20"},
    {"frameRE", T, "Round limit:", "txtRERoundLimit", "cmdRERoundLimit", "scr_re_roundlimit ",
     "11"},
    {"frameRE", T, "Round length:", "txtRERoundLength", "cmdRERoundLength", "scr_re_roundlength ",
     "4"},
    {"frameRE", T, "Grace period:", "txtREGracePeriod", "cmdREGracePeriod", "scr_re_graceperiod ",
     "15"},
    {"frameRE", C, "Show carrier on compass", "ckREShowCarrier", "cmdREShowCarrier",
     "scr_re_showcarrier ", "1"},

    {"frameBEL", T, "Score limit:", "txtBELScoreLimit", "cmdBELScoreLimit", "scr_bel_scorelimit ",
     "60"},
    {"frameBEL", T, "Time limit:", "txtBELTimeLimit", "cmdBELTimeLimit", "scr_bel_timelimit ",
     "20"},
    // The gametype script reads the seconds a living player earns a point after from this cvar.
    {"frameBEL", T, "Alive point time:", "txtBELAlivePointTime", "cmdBELAlivePointTime",
     "scr_bel_alivepointtime ", "10"},

    {"frameHQ", T, "Score limit:", "txtHQScoreLimit", "cmdHQScoreLimit", "scr_hq_scorelimit ",
     "350"},
    {"frameHQ", T, "Time limit:", "txtHQTimeLimit", "cmdHQTimeLimit", "scr_hq_timelimit ", "20"},
};

}  // namespace

// A const object at namespace scope is private to its file by default; the extern declaration in
// catalogues.h is what lets catalogues.cpp take this one's address.
const GametypeCatalogue kCoDGametypes = {
    .name = "frmDialogCoDGametype",
    .gameTitle = "Call of Duty",
    .caption = "Call of Duty - Gametype",
    .tabs = kTabs,
    .gametypes = kGametypes,
    .limits = kLimits,
};

}  // namespace maps
