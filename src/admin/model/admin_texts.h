/*
 * Gives each message of the player-administration windows one constant made of a section, a key
 * and the English words. A caller hands the constant to lang::Tr, base::ShowRefused or a
 * base::Said, together with whatever fills %1 and %2. The constants are inline, so each is a
 * single object in the whole program and can be recognised by its address, as showRefusal does
 * with kSelectPlayer. Inside a window's namespace the name kSection means that window's section;
 * elsewhere it means the shared one. The words also promise what was or wasn't sent, so they have
 * to change together with the order of steps in the code that shows them.
 */
#pragma once
// The message texts of the player-administration windows, with their language-file sections and
// keys: the sections the language files carry, then the program's own.

#include "lang/texts.h"

namespace admin::texts {

namespace frmMain {
inline constexpr lang::Section kSection{"frmMain"};
inline constexpr lang::Text CommunicationGetInfoMessage{kSection, "CommunicationGetInfoMessage",
                                                        "Select a player to show info of."};
// Its English words equal those of CommunicationSendPMMessage2 and kSelectPlayerTitle, but each
// has its own section and key, so a change to one leaves the others as they are.
inline constexpr lang::Text CommunicationGetInfoMessage2{kSection, "CommunicationGetInfoMessage2",
                                                         "Select player..."};
inline constexpr lang::Text CommunicationSendPMMessage{kSection, "CommunicationSendPMMessage",
                                                       "Select a player to send the PM to."};
inline constexpr lang::Text CommunicationSendPMMessage2{kSection, "CommunicationSendPMMessage2",
                                                        "Select player..."};
}  // namespace frmMain

namespace frmDialogKickCenter {
inline constexpr lang::Section kSection{"frmDialogKickCenter"};
// cmdKickAll_Click asks this after the reason has passed its check and before the say line goes
// out; an answer other than Yes ends there with nobody kicked.
inline constexpr lang::Text SureToKickAll{kSection, "SureToKickAll",
                                          "Are you sure you want to kick everybody on the server?"};
// unban shows this for an empty name. Both unban buttons reach it: cmdLocalUnban_Click passes an
// empty name when no row is selected, cmdUnbanName_Click when the field is empty.
inline constexpr lang::Text UnbanError{kSection, "UnbanError",
                                       "Type or select a username to unban."};
}  // namespace frmDialogKickCenter

// Stands below the two namespaces above, so they can't pick it up by mistake. A namespace further
// down that lacked a kSection of its own would still compile and would file its texts here.
inline constexpr lang::Section kSection = lang::OwnSection("AdminMessages");

// showRefusal compares addresses with this very object: it alone gets an information box titled
// kSelectPlayerTitle, while other texts go through base::ShowRefused. A copy of it, or another
// text with the same words, would take the other path.
inline constexpr lang::Text kSelectPlayer{kSection, "SelectPlayer", "Select a player first."};
inline constexpr lang::Text kSelectPlayerTitle{kSection, "SelectPlayerTitle", "Select player..."};
inline constexpr lang::Text kNoName{
    kSection, "NoName",
    "This player has no name to give the server. Use one of the client number buttons."};
// %1 is the name.
inline constexpr lang::Text kNameBreaksCommand{
    kSection, "NameBreaksCommand",
    "The name \"%1\" was not sent: a double quote, \";\", a line break or a control character in "
    "it would change the command. Use one of the client number buttons."};
// %1 is the refused text as it stands, so for "3a" the admin reads: The client number "3a" was not
// sent.
inline constexpr lang::Text kBadClientNumber{
    kSection, "BadClientNumber", "The client number \"%1\" was not sent: it is not a number."};
// %1 is the address.
inline constexpr lang::Text kNotIPv4Address{
    kSection, "NotIPv4Address",
    "The address \"%1\" was not sent: the IP ban takes a dotted IPv4 address."};
// refuseReason shows this before the admin's name is looked up and before a request is made, so
// "Nothing was sent" covers the say line as well as the kick. With ckNoReason ticked there is no
// reason to say, and the check is passed over.
inline constexpr lang::Text kReasonBreaksCommand{
    kSection, "ReasonBreaksCommand",
    "Nothing was sent: a line break or \";\" in the reason would make the server run another "
    "command."};
// cmdKickBanTime_Click puts the typed text behind "sv_kickBanTime " without quotes: 5 goes out as
// sv_kickBanTime 5, and a ";" after it would begin a second command.
inline constexpr lang::Text kBanTimeBreaksCommand{
    kSection, "BanTimeBreaksCommand",
    "The ban time was not sent: a line break or \";\" in it would make the server run another "
    "command."};
// %1 is the name.
inline constexpr lang::Text kUnbanNameBreaksCommand{
    kSection, "UnbanNameBreaksCommand",
    "The name \"%1\" was not sent: a double quote, \";\", a line break or a control character in "
    "it would change the command."};
// Such a name holds no character that breaks a command, so the rule behind kUnbanNameBreaksCommand
// would let it pass; it needs a refusal of its own.
inline constexpr lang::Text kAllIsNoName{
    kSection, "AllIsNoName",
    "The name \"%1\" was not sent: the server reads it as every player on the server."};
// The local ban list. %1 is the name.
inline constexpr lang::Text kNotKeptInLocalBans{
    kSection, "NotKeptInLocalBans",
    "The ban of \"%1\" was sent, but the name is not kept in the local ban list: unbanuser cannot "
    "lift a ban by this name."};
// cmdLocalUnban_Click removes the row first and then shows this, without asking the server. It is
// meant for a non-empty entry that BanList::Keeps turns down; an empty one gets UnbanError
// instead.
inline constexpr lang::Text kDroppedFromLocalBans{
    kSection, "DroppedFromLocalBans",
    "\"%1\" was removed from the local ban list and nothing was sent: unbanuser cannot lift a ban "
    "by this name."};
// What the local ban list keeps of a ban or an unban the server did not take (the door names
// why). %1 is the name.
inline constexpr lang::Text kBanNotAdded{kSection, "BanNotAdded",
                                         "The name \"%1\" was not added to the local ban list."};
// unban gives this for a refusal and for no answer alike, so the words must be true of both. The
// row picked in the local list is removed only by the lifted callback, which runs once the server
// has taken the command.
inline constexpr lang::Text kUnbanNotLifted{kSection, "UnbanNotLifted",
                                            "The name \"%1\" stays in the local ban list."};
// The IP ban adds to the server's list; %1 is the address.
inline constexpr lang::Text kIpBansNotRead{
    kSection, "IpBansNotRead",
    "The IP ban of %1 was not sent: the server's list of IP bans (g_banIPs) could not be read, and "
    "setting it without its old entries would lift every earlier IP ban."};
// Shown when IpBanList returns no list for the old entries plus the new address. Nothing has been
// set by then, so the earlier bans stay in force.
inline constexpr lang::Text kIpBansFull{
    kSection, "IpBansFull",
    "The IP ban of %1 was not sent: the server's list of IP bans (g_banIPs) has no room left for "
    "it, and the server would cut the list."};
// dumpuser goes by name alone. %1 is the name, %2 the picked player's row of the list.
inline constexpr lang::Text kPlayerInfoNameShared{
    kSection, "PlayerInfoNameShared",
    "Nothing was sent: two players share the name \"%1\" (colour codes and letter case aside), "
    "and the server would show whichever of them it finds first. The player you picked, as the "
    "player list shows it: %2."};
// A player whose name is just "3" is the case meant: asked for 3, the server would show the client
// with number 3, who may be someone else.
inline constexpr lang::Text kPlayerInfoNumberName{
    kSection, "PlayerInfoNumberName",
    "Nothing was sent: the server reads the name \"%1\" as a client number first, and would show "
    "that client instead. The player you picked, as the player list shows it: %2."};
// %1 is the client number, %2 the address.
inline constexpr lang::Text kPlayerListRow{kSection, "PlayerListRow", "client %1, address %2"};
// Title of the SureToKickAll question. The question comes from a section the language files carry
// and this title from the program's own, so the two are looked up apart.
inline constexpr lang::Text kKickAllTitle{kSection, "KickAllTitle", "Kick All"};
// A list the server did not send (the door names why).
inline constexpr lang::Text kKickAllNoPlayerList{
    kSection, "KickAllNoPlayerList", "No player list from the server: nobody was kicked."};
// True only for a window that empties its list after the reply has been judged, as
// tmrGetPlayerInfo_Timer does; clearing the list when the request is sent would make these words
// false.
inline constexpr lang::Text kListKept{
    kSection, "ListKept",
    "No list from the server: the list shows what it showed before; ask for it again."};
// Title of the box showUnbanError puts up with UnbanError.
inline constexpr lang::Text kUnbanTitle{kSection, "UnbanTitle", "Unban"};
// For a command that takes the name alone, with no client number to fall back on.
inline constexpr const lang::Text& kNameBreaksTheCommand = kUnbanNameBreaksCommand;
// The say lines and private messages of the communication panel and the in-game window.
inline constexpr lang::Text kTextBreaksCommand{
    kSection, "TextBreaksCommand",
    "Nothing was sent: a \";\" or a line break in the text would make the server run the rest "
    "of it as a command."};
// Kept apart from kTextBreaksCommand because a double quote does a different harm: it closes the
// quoted message early, where a ";" or a line break starts another command.
inline constexpr lang::Text kQuoteInMessage{
    kSection, "QuoteInMessage",
    "Nothing was sent: a double quote in the text would end the private message early."};
// The PunkBuster window. %1 is the text that was not sent.
inline constexpr lang::Text kNoPunkBusterTarget{kSection, "NoPunkBusterTarget",
                                                "Type the player's name or slot number first."};
// Offers the slot number as the way round, where kNameBreaksCommand offers the client number
// buttons; each hint fits only a window that has that way.
inline constexpr lang::Text kPunkBusterNameBreaksCommand{
    kSection, "PunkBusterNameBreaksCommand",
    "The name \"%1\" was not sent: a double quote, \";\", a line break or a control character in "
    "it would change the command. Type the player's slot number instead."};
// A slot can pass to another player once its first one has left, so a number picked from an old
// list may mean someone else. %1 is the name that was picked.
inline constexpr lang::Text kPickedPlayerGone{
    kSection, "PickedPlayerGone",
    "Nothing was sent: the player list no longer shows \"%1\" in the slot it was picked from. "
    "Press Get Player Info and pick the player again."};
// A player called A"B stands in the list as AB. The listed name looks harmless, so checking it for
// quotes can't find this; the loss has to be known from the name as it was before.
inline constexpr lang::Text kPunkBusterNameHeldQuote{
    kSection, "PunkBusterNameHeldQuote",
    "The name \"%1\" was not sent: the player's name holds a double quote, which the list "
    "dropped, so it would name someone else. Type ??? as the name instead."};
// Unlike kReasonBreaksCommand it quotes the reason and also rules out double quotes and control
// characters.
inline constexpr lang::Text kReasonNotSent{
    kSection, "ReasonNotSent",
    "The reason \"%1\" was not sent: a double quote, \";\", a line break or a control character "
    "in it would change the command."};
// %1 is the value, quoted so that the admin can tell which of several fields was refused.
inline constexpr lang::Text kValueNotSent{
    kSection, "ValueNotSent",
    "The value \"%1\" was not sent: a double quote, \";\" or a line break in it would change the "
    "command."};
// The words speak of the characters alone. If a rule on length is ever added, it needs a text of
// its own, or this one would give the wrong cause.
inline constexpr lang::Text kNotAGuid{
    kSection, "NotAGuid",
    "The GUID \"%1\" was not sent: a GUID is made of the digits 0 to 9 and the letters a to f."};
inline constexpr lang::Text kGuidBanAddress{
    kSection, "GuidBanAddress",
    "The address \"%1\" was not sent: type a dotted IPv4 address, or ??? when you don't know it."};
// Digits only means that a sign, a blank or a "#" before the number is refused too: 12 passes, #12
// does not.
inline constexpr lang::Text kNotAListNumber{
    kSection, "NotAListNumber", "The number \"%1\" was not sent: type its digits only."};

// The Messaging Center. %1 is the time as typed.
inline constexpr lang::Text kTimeNotANumber{
    kSection, "TimeNotANumber", "The time \"%1\" is not a number of seconds. Nothing was added."};
// The lower end of the range whose upper end is kTimeAboveLongest; kRotationBadTime names both
// ends. A new limit has to be written into all the texts that state it.
inline constexpr lang::Text kTimeBelowOneSecond{
    kSection, "TimeBelowOneSecond",
    "Don't add a time lower than 1 second: the server drops lines that come closer together."};
// Refuses the message while it is being added, so the list is left without it; kRotationBadMessage
// speaks of the same characters when the rotation starts.
inline constexpr lang::Text kMessageBreaksSayLine{
    kSection, "MessageBreaksSayLine",
    "The message was not added: a double quote, \";\" or a line break in it would end the say "
    "line and make the server run the rest as a command."};
// %1 is the message's place in the list, %2 its time.
inline constexpr lang::Text kRotationBadTime{
    kSection, "RotationBadTime",
    "The rotation was not started: the time \"%2\" of message %1 is not a number of 1 to 65 "
    "seconds. Remove it from the list."};
// %1 is the message's place in the list, not its text, so the admin can find the one to remove. It
// has to be counted the way the admin counts the rows.
inline constexpr lang::Text kRotationBadMessage{
    kSection, "RotationBadMessage",
    "The rotation was not started: message %1 holds a double quote, \";\" or a line break, which "
    "would end its say line and make the server run the rest as a command. Remove it from the "
    "list."};
// %1 is the name as typed.
inline constexpr lang::Text kListNameNotPlain{
    kSection, "ListNameNotPlain",
    "The list was not saved: \"%1\" is not a plain file name. Give a name without a folder and "
    "without \"..\"."};

// The War Center. %1 is the field's text.
inline constexpr lang::Text kWarValueBreaksCommand{
    kSection, "WarValueBreaksCommand",
    "Nothing was sent: a double quote, \";\" or a line break in \"%1\" would end its command and "
    "make the server run the rest."};
// %1 is the step, %2 the field's text.
inline constexpr lang::Text kWarStoppedAtStep{
    kSection, "WarStoppedAtStep",
    "The set-up stopped at step %1: a double quote, \";\" or a line break in \"%2\" would end "
    "its command and make the server run the rest."};

// The Config Executer. %1 is the file's name.
inline constexpr lang::Text kConfigNameBreaksCommand{
    kSection, "ConfigNameBreaksCommand",
    "The config \"%1\" was not executed: a double quote, \";\" or a control character in its name "
    "would change the command."};
// A config the server did not execute (the door names why, couldn't exec among them).
inline constexpr lang::Text kConfigNotRun{kSection, "ConfigNotRun",
                                          "The config \"%1\" was not executed."};

// The chat monitor's set-up. %1 is the port as stored.
inline constexpr lang::Text kChatMonitorTitle{kSection, "ChatMonitorTitle", "Chat monitor"};
// An empty port is allowed and means one chosen at each start, so it must be told apart before the
// text is read as a number. Of the numbers, 0 and 65536 are the nearest ones refused.
inline constexpr lang::Text kChatPortUnusable{
    kSection, "ChatPortUnusable",
    "The chat monitor was not started: the Ingame Chat port \"%1\" is not a number from 1 to "
    "65535. Set the port on the Ingame Chat page of the preferences, or leave it empty for a port "
    "chosen at each start."};
// A blank is refused here although the texts about player names allow it: in a command a blank
// outside quotes parts one argument from the next, so a login of two words would be read as two.
inline constexpr lang::Text kChatLoginUnusable{
    kSection, "ChatLoginUnusable",
    "The chat monitor was not started: a blank, a double quote, \";\" or a control character in "
    "the UCON login would change the command that registers it. Change it on the Ingame Chat page "
    "of the preferences."};
// The same rule as for the login. It has no %1, so the password is never shown in the box.
inline constexpr lang::Text kChatPasswordUnusable{
    kSection, "ChatPasswordUnusable",
    "The chat monitor was not started: a blank, a double quote, \";\" or a control character in "
    "the UCON password would change the command that registers it. Change it on the Ingame Chat "
    "page of the preferences."};
// %1 is the address asked.
inline constexpr lang::Text kChatNoPublicAddress{
    kSection, "ChatNoPublicAddress",
    "The chat monitor was not started: no public address came from %1. The server needs it to "
    "send the chat to this computer."};
// %1 is the file.
inline constexpr lang::Text kChatSettingsNotWritten{
    kSection, "ChatSettingsNotWritten",
    "The chat monitor was not started: its client's settings file %1 could not be written."};
// %1 is the server's address.
inline constexpr lang::Text kChatNoRoute{
    kSection, "ChatNoRoute",
    "The chat monitor was not started: no address of this computer reaches the game server %1, "
    "so its client would have nowhere to listen."};

// The boxes of the windows below: English texts in sections of the program's own, which no
// language file carries yet.
namespace frmDialogMessagingCenter {
// Hides the shared kSection for the texts of this namespace, so their keys can't clash with those
// of AdminMessages.
inline constexpr lang::Section kSection = lang::OwnSection("MessagingCenterMessages");
// Followed by a line for each field left empty.
inline constexpr lang::Text kForgottenFields{kSection, "ForgottenFields",
                                             "You forgot to fill in this field(s):"};
// Begins with its own line end, so it can be added straight behind kForgottenFields. With both
// fields empty the box has three lines: the sentence, -Message and -Time. A translation has to
// keep the CR LF in front.
inline constexpr lang::Text kForgottenMessage{kSection, "ForgottenMessage", "\r\n -Message"};
inline constexpr lang::Text kForgottenTime{kSection, "ForgottenTime", "\r\n -Time"};
inline constexpr lang::Text kForgottenFieldsTitle{kSection, "ForgottenFieldsTitle",
                                                  "Forgotten fields..."};
// 65 itself is still allowed, as kRotationBadTime says with "1 to 65". The number is part of the
// words, so it doesn't follow a limit changed in code.
inline constexpr lang::Text kTimeAboveLongest{kSection, "TimeAboveLongest",
                                              "Don't add a time higher as 65!"};
inline constexpr lang::Text kNameBeforeSaving{kSection, "NameBeforeSaving",
                                              "Enter a name for the file before saving."};
inline constexpr lang::Text kSelectBeforeLoading{kSection, "SelectBeforeLoading",
                                                 "Select a file before loading."};
inline constexpr lang::Text kNotDeleted{kSection, "NotDeleted",
                                        "An error occured when deleting the file"};
inline constexpr lang::Text kErrorTitle{kSection, "ErrorTitle", "Error"};
}  // namespace frmDialogMessagingCenter

namespace frmIngame {
// A section for this window alone: SelectPlayerTitle below is also a key in AdminMessages, and
// only the section tells the two apart.
inline constexpr lang::Section kSection = lang::OwnSection("IngameMessages");
inline constexpr lang::Text kSelectPlayerToPM{kSection, "SelectPlayerToPM",
                                              "Select a player to send the PM to."};
inline constexpr lang::Text kSelectPlayerToKick{kSection, "SelectPlayerToKick",
                                                "Select a player to kick."};
// Names no action, so it suits the private message and the kick alike.
inline constexpr lang::Text kSelectPlayerTitle{kSection, "SelectPlayerTitle", "Select player..."};
}  // namespace frmIngame

namespace frmDialogPunkBuster {
inline constexpr lang::Section kSection = lang::OwnSection("PunkBusterMessages");
// Under the program's title.
inline constexpr lang::Text kSelectPlayerFirst{kSection, "SelectPlayerFirst",
                                               "Select a player from the list first!"};
}  // namespace frmDialogPunkBuster

namespace frmDialogExecConfig {
inline constexpr lang::Section kSection = lang::OwnSection("ExecConfigMessages");
// The list's first item says the same.
inline constexpr lang::Text kChooseConfig{kSection, "ChooseConfig", "Choose a configfile..."};
inline constexpr lang::Text kChooseConfigTitle{kSection, "ChooseConfigTitle", "Error: configfile"};
// Says only that the config is under way; kConfigNotRun is the text for one the server did not
// execute.
inline constexpr lang::Text kExecuting{kSection, "Executing", "Configfile executing..."};
inline constexpr lang::Text kExecutingTitle{kSection, "ExecutingTitle", "Executing..."};
}  // namespace frmDialogExecConfig

}  // namespace admin::texts
