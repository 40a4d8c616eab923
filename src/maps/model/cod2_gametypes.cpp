// Call of Duty 2's gametype window: five gametypes, two limits each and six for Search and
// Destroy.
#include "maps/model/catalogues.h"

namespace maps {

namespace {

// The second string is the frame's name, by which the limit rows below say which tab they belong
// to, so a renamed frame must be renamed in kLimits too. The first tab has no limit rows.
constexpr GametypeTab kTabs[] = {
    {"Gametype", "frameGametype"}, {"DM", "frameDM"}, {"TDM", "frameTDM"}, {"SD", "frameSD"},
    {"CTF", "frameCTF"},           {"HQ", "frameHQ"},
};

// Team Deathmatch is announced in one word, as this game's players write it.
constexpr Gametype kGametypes[] = {
    {"dm", "cmdDM", "Deathmatch", "Gametype changed to Deathmatch"},
    {"tdm", "cmdTDM", "Team Deathmatch", "Gametype changed to TeamDeathmatch"},
    {"sd", "cmdSD", "Search and Destroy", "Gametype changed to Search and Destroy"},
    {"ctf", "cmdCTF", "Capture the Flag", "Gametype changed to Capture the Flag"},
    {"hq", "cmdHQ", "Headquarters", "Gametype changed to Headquarters"},
};

// Every limit of this game is a text row; the short name keeps the table's lines narrow.
constexpr LimitKind T = LimitKind::Text;

// Each cvar name ends in a space, so that a value put straight after it gives a whole command, as
// in "scr_dm_scorelimit 50". A new row needs that space as well, and control names of its own.
constexpr LimitRow kLimits[] = {
    {"frameDM", T, "Score limit:", "txtDMScoreLimit", "cmdDMScoreLimit", "scr_dm_scorelimit ",
     "50"},
    {"frameDM", T, "Time limit:", "txtDMTimeLimit", "cmdDMTimeLimit", "scr_dm_timelimit ", "30"},

    {"frameTDM", T, "Score limit:", "txtTDMScoreLimit", "cmdTDMScoreLimit", "scr_tdm_scorelimit ",
     "100"},
    {"frameTDM", T, "Time limit:", "txtTDMTimeLimit", "cmdTDMTimeLimit", "scr_tdm_timelimit ",
     "30"},

    {"frameSD", T, "Score limit:", "txtSDScoreLimit", "cmdSDScoreLimit", "scr_sd_scorelimit ",
     "10"},
    {"frameSD", T, "Time limit:", "txtSDTimeLimit", "cmdSDTimeLimit", "scr_sd_timelimit ", "0"},
    {"frameSD", T, "Round limit:", "txtSDRoundLimit", "cmdSDRoundLimit", "scr_sd_roundlimit ", "0"},
    {"frameSD", T, "Round length:", "txtSDRoundLength", "cmdSDRoundLength", "scr_sd_roundlength ",
     "4"},
    {"frameSD", T, "Bomb timer:", "txtSDBombTimer", "cmdSDBombTimer", "scr_sd_bombtimer ", "60"},
    {"frameSD", T, "Grace period:", "txtSDGracePeriod", "cmdSDGracePeriod", "scr_sd_graceperiod ",
     "15"},

    {"frameCTF", T, "Score limit:", "txtCTFScoreLimit", "cmdCTFScoreLimit", "scr_ctf_scorelimit ",
     "5"},
    {"frameCTF", T, "Time limit:", "txtCTFTimeLimit", "cmdCTFTimeLimit", "scr_ctf_timelimit ",
     "30"},

    {"frameHQ", T, "Score limit:", "txtHQScoreLimit", "cmdHQScoreLimit", "scr_hq_scorelimit ",
     "450"},
    {"frameHQ", T, "Time limit:", "txtHQTimeLimit", "cmdHQTimeLimit", "scr_hq_timelimit ", "30"},
};

}  // namespace

// A const at namespace scope is private to its file by default; the extern declaration in
// catalogues.h is what lets catalogues.cpp link to this one. No placement is given, so the
// struct's default holds.
const GametypeCatalogue kCoD2Gametypes = {
    .name = "frmDialogCoD2Gametype",
    .gameTitle = "Call of Duty 2",
    .caption = "Call of Duty 2 - Gametype",
    .tabs = kTabs,
    .gametypes = kGametypes,
    .limits = kLimits,
};

}  // namespace maps
