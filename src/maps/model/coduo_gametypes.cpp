// United Offensive's gametype window: Call of Duty's six gametypes with their limits, and Base
// Assault, Capture the Flag and Domination; wider than the others.
#include "maps/model/catalogues.h"
#include "maps/model/cod_base_tables.h"
#include "maps/model/joined.h"

namespace maps {

namespace {

// Joined works out both lengths from std::array arguments, which is why the braced rows go through
// std::to_array: a bare braced list would give it no length. The second string of a row must match
// the frame name in the limit rows below exactly, since that name alone ties a limit to its tab.
constexpr auto kTabs = Joined(cod::kGametypeTabs, std::to_array<GametypeTab>({
                                                      {"BAS", "frameBAS"},
                                                      {"CTF", "frameCTF"},
                                                      {"DOM", "frameDOM"},
                                                  }));

// The order here is the order of the buttons, so these three stand below the base game's. The code
// is what follows "g_gametype " in the command: the first row sends "g_gametype bas".
constexpr auto kGametypes =
    Joined(cod::kGametypes,
           std::to_array<Gametype>({
               {"bas", "cmdBAS", "Base Assault", "Gametype changed to Base Assault"},
               {"ctf", "cmdCTF", "Capture the Flag", "Gametype changed to Capture the Flag"},
               {"dom", "cmdDOM", "Domination", "Gametype changed to Domination"},
           }));

// In a Text row the input is a text box and the last string is what it holds at load. Left
// untouched, the first row below sends "scr_bas_scorelimit 200"; the blank that ends the prefix is
// what parts cvar and value.
constexpr LimitKind T = LimitKind::Text;
// In a Check row the input is a check box and the last string may only be "1" or "0": the compass
// row starts ticked and sends "scr_ctf_showoncompass 1".
constexpr LimitKind C = LimitKind::Check;

// The respawn cvars are written with underscores, the delays without; Capture the Flag has no
// respawn waves and shows its carrier through a cvar of another name than Retrieval's.
constexpr auto kOwnLimits = std::to_array<LimitRow>({
    {"frameBAS", T, "Score limit:", "txtBASScoreLimit", "cmdBASScoreLimit", "scr_bas_scorelimit ",
     "200"},
    {"frameBAS", T, "Time limit:", "txtBASTimeLimit", "cmdBASTimeLimit", "scr_bas_timelimit ",
     "20"},
    {"frameBAS", T, "Round limit:", "txtBASRoundLimit", "cmdBASRoundLimit", "scr_bas_roundlimit ",
     "7"},
    {"frameBAS", T, "Round length:", "txtBASRoundLength", "cmdBASRoundLength",
     "scr_bas_roundlength ", "5"},
    {"frameBAS", T, "Start round delay:", "txtBASStartRoundDelay", "cmdBASStartRoundDelay",
     "scr_bas_startrounddelay ", "3"},
    {"frameBAS", T, "End round delay:", "txtBASEndRoundDelay", "cmdBASEndRoundDelay",
     "scr_bas_endrounddelay ", "3"},
    {"frameBAS", T, "Respawn wave time:", "txtBASRespawnWaveTime", "cmdBASRespawnWaveTime",
     "scr_bas_respawn_wave_time ", "25"},
    {"frameBAS", C, "Clear score each round", "ckBASClearScoreEachRound",
     "cmdBASClearScoreEachRound", "scr_bas_clearscoreeachround ", "0"},

    {"frameCTF", T, "Score limit:", "txtCTFScoreLimit", "cmdCTFScoreLimit", "scr_ctf_scorelimit ",
     "200"},
    {"frameCTF", T, "Time limit:", "txtCTFTimeLimit", "cmdCTFTimeLimit", "scr_ctf_timelimit ",
     "20"},
    {"frameCTF", T, "Round limit:", "txtCTFRoundLimit", "cmdCTFRoundLimit", "scr_ctf_roundlimit ",
     "7"},
    {"frameCTF", T, "Round length:", "txtCTFRoundLength", "cmdCTFRoundLength",
     "scr_ctf_roundlength ", "4"},
    {"frameCTF", T, "Start round delay:", "txtCTFStartRoundDelay", "cmdCTFStartRoundDelay",
     "scr_ctf_startrounddelay ", "3"},
    {"frameCTF", T, "End round delay:", "txtCTFEndRoundDelay", "cmdCTFEndRoundDelay",
     "scr_ctf_endrounddelay ", "3"},
    {"frameCTF", C, "Show carrier on compass", "ckCTFShowCarrier", "cmdCTFShowCarrier",
     "scr_ctf_showoncompass ", "1"},
    // Named like the same switch of the other two round-based gametypes.
    {"frameCTF", C, "Clear score each round", "ckCTFClearScoreEachRound",
     "cmdCTFClearScoreEachRound", "scr_ctf_clearscoreeachround ", "0"},

    {"frameDOM", T, "Score limit:", "txtDOMScoreLimit", "cmdDOMScoreLimit", "scr_dom_scorelimit ",
     "200"},
    {"frameDOM", T, "Time limit:", "txtDOMTimeLimit", "cmdDOMTimeLimit", "scr_dom_timelimit ",
     "20"},
    {"frameDOM", T, "Round limit:", "txtDOMRoundLimit", "cmdDOMRoundLimit", "scr_dom_roundlimit ",
     "7"},
    {"frameDOM", T, "Round length:", "txtDOMRoundLength", "cmdDOMRoundLength",
     "scr_dom_roundlength ", "5"},
    {"frameDOM", T, "Start round delay:", "txtDOMStartRoundDelay", "cmdDOMStartRoundDelay",
     "scr_dom_startrounddelay ", "3"},
    {"frameDOM", T, "End round delay:", "txtDOMEndRoundDelay", "cmdDOMEndRoundDelay",
     "scr_dom_endrounddelay ", "3"},
    {"frameDOM", T, "Respawn wave time:", "txtDOMRespawnWaveTime", "cmdDOMRespawnWaveTime",
     "scr_dom_respawn_wave_time ", "25"},
    {"frameDOM", C, "Clear score each round", "ckDOMClearScoreEachRound",
     "cmdDOMClearScoreEachRound", "scr_dom_clearscoreeachround ", "0"},
});

// Rows of one frame stand in table order, each placed from the one above, so moving a row here
// moves it on screen. None of the new rows sets a gap, so each takes the default 360 twips: the
// eighth row of a frame stands 7 x 360 = 2520 twips below its first.
constexpr auto kLimits = Joined(cod::kLimits, kOwnLimits);

}  // namespace

// The three tables are held as spans, not copies, so they must be named constants that last as
// long as the program; a Joined call written directly here would leave a span over a dead
// temporary. At 15 twips a pixel, the extra width is 48 pixels.
const GametypeCatalogue kCoDUOGametypes = {
    .name = "frmDialogCoDUOGametype",
    .gameTitle = "Call of Duty: UO",
    .caption = "Call of Duty: UO - Gametype",
    .tabs = kTabs,
    .gametypes = kGametypes,
    .limits = kLimits,
    .extraWidth = 720,
};

}  // namespace maps
