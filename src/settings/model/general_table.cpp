// frmDialogGeneral: the settings all four games share, page by page in the order shown.
#include "settings/model/table_rows.h"
#include "settings/model/tables.h"

namespace settings {

namespace {

using namespace rows;

// Each constant names the frame of one page and is used by both kTabs and kRows, so a row moves to
// another page by changing its first argument.
constexpr const char* kGeneral = "frameGeneral";
constexpr const char* kOther = "frameOther";
constexpr const char* kVoting = "frameVoting";
// The frame's name mentions CoD2, yet its tab shows kNonCoD24 in its place for Call of Duty 2 just
// as for 4.
constexpr const char* kTimeOut = "frameCoDCoDUOCoD2";
// One page stands in for two tabs, so its single notice row serves both and has to be worded for
// either.
constexpr const char* kNonCoD24 = "frameNonCoD24";

// The third field is the page shown instead for Call of Duty 2 and 4. The first two tabs leave it
// out and show the same page for every game.
constexpr TabRow kTabs[] = {
    {"General", kGeneral},
    {"Advanced", kOther},
    {"Voting", kVoting, kNonCoD24},
    {"Match Time-out", kTimeOut, kNonCoD24},
};

// An announced switch of the Voting page: "Allow" sends 1, "Don't allow" 0. Its label stands
// over its buttons, as the page's columns are narrow.
constexpr FormRow vote(const char* label, const char* caption, const char* on, const char* off,
                       const char* cvar1, const char* cvar0, const char* said1, const char* said0) {
    // The button that sends 1 is put first, in the order kReadBack names the pair, so that an
    // answer of 1 marks "Allow". The commands arrive whole, value included: the "Vote map" row
    // passes "g_allowvotemap 1" and "g_allowvotemap 0", each with its own announcement. Label and
    // caption may both be null, as for the pair at the top of the page, which then stands without
    // a label.
    return LabelAbove(Switch(kVoting, label, caption,
                             {{{on, "Allow", cvar1, said1}, {off, "Don't allow", cvar0, said0}}}));
}

// Every builder returns a FormRow and every wrapper takes one and returns it altered, so they
// nest: the server password is a Value that is quoted, then masked, then given a second button
// that clears it. Quoted is for values that may hold blanks: the preset motd goes out as scr_motd
// "Welcome to our server!". Control names are the link to the read-back: "txtLenghtTimeOut" and
// "txtAmoutTimeOut" are spelled the same in kReadBack, so a rename must be made in both places.
// Rows appear in the order listed, and Left and Right choose the column.
constexpr FormRow kRows[] = {
    // General
    Quoted(Value(kGeneral, "lblServername", "Server Name:", "txtServername", "ZeZUrov",
                 SetButton("cmdServername"), "sv_hostname ")),
    Value(kGeneral, "lblSlots", "Number of slots (1-64):", "txtSlots", "10", SetButton("cmdSlots"),
          "sv_maxclients "),
    Value(kGeneral, "lblMinPing", "Min. Ping:", "txtMinPing", "0", SetButton("cmdMinPing"),
          "sv_minPing "),
    Value(kGeneral, "lblMaxPing", "Max. Ping:", "txtMaxPing", "0", SetButton("cmdMaxPing"),
          "sv_maxPing "),
    Value(kGeneral, "lblMaxRate", "Max. Rate:", "txtMaxRate", "0", SetButton("cmdMaxRate"),
          "sv_maxRate "),
    Quoted(Value(kGeneral, "lblMotd", "Motd:", "txtMotd", "Welcome to our server!",
                 SetButton("cmdMotd"), "scr_motd ")),
    WithClear(
        Masked(Quoted(Value(kGeneral, "lblServerPassword", "Server Password:", "txtServerPassword",
                            "", SetButton("cmdServerPassword"), "g_password "))),
        {"cmdRemoveServerPassword", "Remove pass"}),
    Password(
        Masked(OnCoD2CoD4(Value(kGeneral, "lblRconPassword", "Rcon Password:", "txtRconPassword",
                                "", SetButton("cmdRconPassword"), "rconpassword "),
                          "rcon_password "))),
    Line(kGeneral),
    Switch(kGeneral, "lblAllowDownload", "Allow Download:",
           {{{"cmdAllowDownloadON", "On", "sv_allowDownload 1", "Allow Download ENABLED"},
             {"cmdAllowDownloadOFF", "Off", "sv_allowDownload 0", "Allow Download DISABLED"}}}),
    Switch(kGeneral, "lblAllowAnonymous", "Allow Anonymous:",
           {{{"cmdAllowAnonymousYES", "Yes", "sv_allowAnonymous 1", "Allow Anonymous set to YES"},
             {"cmdAllowAnonymousNO", "No", "sv_allowAnonymous 0", "Allow Anonymous set to NO"}}}),
    Switch(kGeneral, "lblPure", "Pure:",
           {{{"cmdPureYES", "Yes", "sv_pure 1", "Pure set to YES"},
             {"cmdPureNO", "No", "sv_pure 0", "Pure set to NO"}}}),
    Switch(kGeneral, "lblVote", "Allow Vote:",
           {{{"cmdVoteON", "On", "g_allowvote 1", "Vote set to ON"},
             {"cmdVoteOFF", "Off", "g_allowvote 0", "Vote set to OFF"}}}),
    Switch(kGeneral, "lblCheatCodes", "Cheatcodes:",
           {{{"cmdCheatCodesON", "Enable", "sv_cheats 1", "Cheatcodes ENABLED"},
             {"cmdCheatCodesOFF", "Disable", "sv_cheats 0", "Cheatcodes DISABLED"}}}),
    Switch(kGeneral, "lblFP", "Flood Protect:",
           {{{"cmdFPON", "On", "sv_floodProtect 1", "Flood protection set to ON"},
             {"cmdFPOFF", "Off", "sv_floodProtect 0", "Flood protection set to OFF"}}}),
    Value(kGeneral, "lblReconnectLimit", "Reconnect Limit:", "txtReconnectLimit", "3",
          SetButton("cmdReconnectLimit"), "sv_reconnectlimit "),
    Value(kGeneral, "lblKickBanTime", "Temporary Ban Time:", "txtKickBanTime", "300",
          SetButton("cmdKickBanTime"), "sv_kickbantime "),
    Switch(kGeneral, "lblDeadChat", "Dead People Chat:",
           {{{"cmdDeadChatON", "On", "g_deadChat 1", "Dead people chat set to ON"},
             {"cmdDeadChatOFF", "Off", "g_deadChat 0", "Dead people chat set to OFF"}}}),
    // Not announced.
    Switch(kGeneral, "lblConsoleChat", "Console chat:",
           {{{"cmdConsoleChatENABLED", "Allow", "sv_disableClientConsole 1"},
             {"cmdConsoleChatDISABLED", "Don't allow", "sv_disableClientConsole 0"}}}),

    // Advanced: all plain.
    Heading(kOther, "lblPvtSlots", "Private slots"),
    WithClear(Masked(Quoted(Value(kOther, "lblPvtSlotPass", "Password:", "txtPvtSlotPass", "",
                                  SetButton("cmdPvtSlotPass"), "sv_privatePassword "))),
              {"cmdPvtSlotRemove", "Remove"}),
    // The number, too, goes between double quotes.
    Quoted(Value(kOther, "lblPvtSlotNumber", "Number of private slots:", "txtPvtSlotNumber", "",
                 SetButton("cmdPvtSlotNumber"), "sv_privateClients ")),
    Heading(kOther, "lblKillserverHeading", "Kill server"),
    Button(kOther, {"cmdKillserver", "Killserver"}),
    // The two names side by side, each under its label; Change under the Axis box.
    Heading(kOther, "lblTeamNameChange", "Teamname Change"),
    Left(LabelAbove(
        Input(kOther, "lblTeamNameAllies", "Allies:", "txtTeamNameAllies", "Good Guys"))),
    Right(LabelAbove(Input(kOther, "lblTeamNameAxis", "Axis:", "txtTeamNameAxis", "Bad Guys"))),
    Right(Button(kOther, {"cmdTeamNameAxis", "Change"})),

    // Voting: the page's own pair of "g_allowvote" at the top left; then two columns with a
    // line between them; then the kick and ban columns.
    AtLeft(vote(nullptr, nullptr, "cmdAllowVoteON", "cmdAllowVoteOFF", "g_allowvote 1",
                "g_allowvote 0", "Vote set to ON", "Vote set to OFF")),
    Line(kVoting),
    ColumnLine(kVoting),
    Left(vote("lblVoteGandM", "Vote gametype and map", "cmdVoteGandMON", "cmdVoteGandMOFF",
              "g_allowvotetypemap 1", "g_allowvotetypemap 0", "Vote Gametype and map set to ON",
              "Vote Gametype and map set to OFF")),
    Left(vote("lblVoteG", "Vote gametype", "cmdVoteGON", "cmdVoteGOFF", "g_allowvotegametype 1",
              "g_allowvotegametype 0", "Vote Gametype set to ON", "Vote Gametype set to OFF")),
    Right(vote("lblVoteNext", "Vote next map", "cmdVoteNextON", "cmdVoteNextOFF",
               "g_allowvotemaprotate 1", "g_allowvotemaprotate 0", "Vote Next map set to ON",
               "Vote Next map set to OFF")),
    Right(vote("lblVoteMap", "Vote map", "cmdVoteMapON", "cmdVoteMapOFF", "g_allowvotemap 1",
               "g_allowvotemap 0", "Vote Map set to ON", "Vote Map set to OFF")),
    Right(vote("lblVoteRestart", "Vote map restart", "cmdVoteRestartON", "cmdVoteRestartOFF",
               "g_allowvotemaprestart 1", "g_allowvotemaprestart 0", "Vote Map restart set to ON",
               "Vote Map restart set to OFF")),
    Line(kVoting),
    Left(vote("lblVoteNKick", "Vote name kick", "cmdVoteNKickON", "cmdVoteNKickOFF",
              "g_allowvotekick 1", "g_allowvotekick 0", "Vote Kick set to ON",
              "Vote Kick set to OFF")),
    Left(vote("lblVoteCKick", "Vote clientnumber kick", "cmdVoteCKickON", "cmdVoteCKickOFF",
              "g_allowvoteclientkick 1", "g_allowvoteclientkick 0", "Vote Kick client set to ON",
              "Vote Kick client set to OFF")),
    Right(vote("lblVoteNBan", "Vote name ban", "cmdVoteNBanON", "cmdVoteNBanOFF",
               "g_allowvotetempbanuser 1", "g_allowvotetempbanuser 0",
               "Vote Tempban User set to ON", "Vote Tempban User set to OFF")),
    Right(vote("lblVoteCBan", "Vote clientnumber ban", "cmdVoteCBanON", "cmdVoteCBanOFF",
               "g_allowvotetempbanclient 1", "g_allowvotetempbanclient 0",
               "Vote Tempban client set to ON", "Vote Tempban client set to OFF")),

    // Match Time-out: plain and unquoted.
    Heading(kTimeOut, "lblMatchTimeOut", "Match Time-out"),
    Value(kTimeOut, "lblNumberTimeOut", "Number of Time-outs per team:", "txtNumberTimeOut", "",
          SetButton("cmdNumberTimeOut"), "g_timeoutsAllowed "),
    Value(kTimeOut, "lblLenghtTimeOut", "Lenght of Time-outs:", "txtLenghtTimeOut", "",
          SetButton("cmdLenghtTimeOut"), "g_timeoutLength "),
    Value(kTimeOut, "lblTimeBetweenTimeOut", "Time between two Time-outs:", "txtTimeBetweenTimeOut",
          "", SetButton("cmdTimeBetweenTimeOut"), "g_timeoutRecovery "),
    Value(kTimeOut, "lblAmountTimeOut", "Total Team Amount:", "txtAmoutTimeOut", "",
          SetButton("cmdAmountTimeOut"), "g_timeoutBank "),

    // Shown in place of Voting and Match Time-out for Call of Duty 2 and 4.
    Notice(kNonCoD24, "lblNonCoD24",
           "The functions on this tab are not supported by Call of Duty 2 and Call of Duty 4!"),
};

// No row of kRows makes this button, so its name is given here by itself. It is a list of one
// because the table's field takes several, as the game windows use it.
constexpr const char* kPollerButtons[] = {"cmdGetServerInfo"};

}  // namespace

const WindowTable& GeneralWindowTable() {
    // Initialized once, on the first call, which is also when GeneralReadBack is called. That list
    // is a constant array set at compile time, so it is ready however early the first call comes
    // and whatever the order in which source files are initialized.
    static const WindowTable table = {
        .name = "frmDialogGeneral",
        .windowCaption = "General",
        .title = {"", "General", "General", "General"},
        .tabs = kTabs,
        .rows = kRows,
        .readBack = GeneralReadBack(),
        // Call of Duty 2 and 4 lack the Voting and Match Time-out cvars.
        .shortRunQueries = 20,
        .pollerButtons = kPollerButtons,
        .width = 489,
        .height = 657,
    };
    // The same object each time, and const, so windows can share it and none can alter it for
    // another.
    return table;
}

}  // namespace settings
