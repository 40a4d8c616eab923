/*
 * Holds the rows of two pages as compile-time tables, and beside them the read-back that fills the
 * same controls. The two sides meet only through strings: a ReadBackRow names the buttons, slider
 * or text box exactly as a row names them, so renaming a control means changing both places. The
 * cvar is likewise written twice, once in the command or prefix that sets it and once as the query
 * that reads it. A window joins these pieces into its own table, in the order it wants them shown.
 */
#pragma once
// The Voice Chat and Client Settings pages that the Call of Duty 2 and 4 windows share, with
// their read-back: both games name these cvars alike.

#include "settings/model/table_rows.h"

#include <array>

namespace settings::dvar {

using namespace rows;

// Each row below carries this string as its page, so a tab that is to show the rows has to name
// the same string as its frame.
inline constexpr const char* kVoiceChat = "frameVoiceChat";
// Two arrays and the heading stand on this page; which comes first is settled by the order in
// which a window joins them.
inline constexpr const char* kClient = "frameClientSettings";

// In each pair the button that sends 1 comes first, and kReadBack lists the pair in the same
// order; swapping one side alone would make the read-back mark the wrong button. The blank that
// ends the slider's prefix parts cvar and value: position 5 goes out as "sv_voicequality 5", and
// without it as the single word "sv_voicequality5".
inline constexpr std::array kVoiceRows = {
    // Side by side at the top left, without a label.
    AtLeft(Switch(kVoiceChat, nullptr, nullptr,
                  {{{"cmdVoiceChatENABLE", "Enable", "sv_voice 1", "Voice Chat ENABLED"},
                    {"cmdVoiceChatDISABLE", "Disable", "sv_voice 0", "Voice Chat DISABLE"}}})),
    Slider(kVoiceChat, "lblVoiceChatQuality", "Quality:", "slrVoiceChatQuality", "1", 9,
           SetButton("cmdVoiceChatQuality"), "sv_voicequality "),
    Switch(kVoiceChat, "lblVoiceDeadChat", "Voice Deadchat:",
           {{{"cmdVoiceDeadChatON", "On", "voice_deadChat 1", "Voice Deadchat ENABLED"},
             {"cmdVoiceDeadChatOFF", "Off", "voice_deadChat 0", "Voice Deadchat DISABLED"}}}),
    Switch(kVoiceChat, "lblVoiceGlobal", "Voice Global:",
           {{{"cmdVoiceGlobalON", "On", "voice_global 1", "Voice Global ENABLED"},
             {"cmdVoiceGlobalOFF", "Off", "voice_global 0", "Voice Global DISABLED"}}}),
    Switch(kVoiceChat, "lblLocalEcho", "Local Echo:",
           {{{"cmdVoiceLocalEchoON", "On", "voice_localEcho 1", "Voice Local Echo set to ON"},
             {"cmdVoiceLocalEchoOFF", "Off", "voice_localEcho 0", "Voice Local Echo set to OFF"}}}),
    Switch(kVoiceChat, "lblWinVoiceMicMute", "WinVoice Mic Mute:",
           {{{"cmdWinVoiceMicMuteON", "On", "winvoice_mic_mute 1", "WinVoice Mic Mute set to ON"},
             {"cmdWinVoiceMicMuteOFF", "Off", "winvoice_mic_mute 0",
              "WinVoice Mic Mute set to OFF"}}}),
};

// A single row, not an array: Join takes arrays only, so it has to be wrapped in one first.
// Standing apart, it also stays unindented when Indented is applied to the whole of kTimedOutRows.
inline constexpr FormRow kTimedOutHeading = Heading(kClient, "lblTimedOut", "Timed Out");

// The rows under "Timed Out".
inline constexpr std::array kTimedOutRows = {
    Value(kClient, "lblTimeOut", "Time Out:", "txtTimeOut", "240", SetButton("cmdTimeOut"),
          "sv_timeout "),
    Value(kClient, "lblZombieTime", "Zombie Time:", "txtZombieTime", "2",
          SetButton("cmdZombieTime"), "sv_zombietime "),
    Switch(kClient, "lblInactivity", "Inactivity:",
           {{{"cmdInactivityON", "On", "g_inactivity 1", "Inactivity Timeout set to ON"},
             {"cmdInactivityOFF", "Off", "g_inactivity 0", "Inactivity Timeout set to OFF"}}}),
    Switch(kClient, "lblSpectatorInactivity", "Spectator Inactivity:",
           {{{"cmdSpectatorInactivityON", "On", "g_inactivityspectator 1",
              "Inactivity Spectator Timeout set to ON"},
             {"cmdSpectatorInactivityOFF", "Off", "g_inactivityspectator 0",
              "Inactivity Spectator Timeout set to OFF"}}}),
};

// The read-back asks for these three cvars last, after the "Timed Out" ones, so its order matches
// the page only while these rows are joined below that block. Taken alone, kReadBack has 13 rows
// and so 26 steps: g_antilag is queried at step 25 and read at step 26.
inline constexpr std::array kClientRows = {
    Switch(kClient, "lblDisableClientConsole", "Disable Clientconsole:",
           {{{"cmdDisableClientConsoleON", "On", "sv_disableClientConsole 1",
              "Disable Client Console set to ON"},
             {"cmdDisableClientConsoleOFF", "Off", "sv_disableClientConsole 0",
              "Disable Client Console set to OFF"}}}),
    Switch(kClient, "lblNoScriptSpam", "No Script Spam:",
           {{{"cmdNoScriptSpamON", "On", "g_no_script_spam 1", "No Script Spam set to ON"},
             {"cmdNoScriptSpamOFF", "Off", "g_no_script_spam 0", "No Script Spam set to OFF"}}}),
    Switch(kClient, "lblAntiLag", "Anti Lag:",
           {{{"cmdAntiLagON", "On", "g_antilag 1", "Anti Lag set to ON"},
             {"cmdAntiLagOFF", "Off", "g_antilag 0", "Anti Lag set to OFF"}}}),
};

// In the order of the two pages, top to bottom.
inline constexpr std::array kReadBack = {
    ReadBackRow{"sv_voice", ReadBackRule::OnOff, {"cmdVoiceChatENABLE", "cmdVoiceChatDISABLE"}},
    ReadBackRow{"sv_voicequality", ReadBackRule::Slider, {"slrVoiceChatQuality"}},
    ReadBackRow{
        "voice_deadChat", ReadBackRule::OnOff, {"cmdVoiceDeadChatON", "cmdVoiceDeadChatOFF"}},
    ReadBackRow{"voice_global", ReadBackRule::OnOff, {"cmdVoiceGlobalON", "cmdVoiceGlobalOFF"}},
    ReadBackRow{
        "voice_localEcho", ReadBackRule::OnOff, {"cmdVoiceLocalEchoON", "cmdVoiceLocalEchoOFF"}},
    ReadBackRow{"winvoice_mic_mute",
                ReadBackRule::OnOff,
                {"cmdWinVoiceMicMuteON", "cmdWinVoiceMicMuteOFF"}},
    ReadBackRow{"sv_timeout", ReadBackRule::Text, {"txtTimeOut"}},
    ReadBackRow{"sv_zombietime", ReadBackRule::Text, {"txtZombieTime"}},
    ReadBackRow{"g_inactivity", ReadBackRule::OnOff, {"cmdInactivityON", "cmdInactivityOFF"}},
    ReadBackRow{"g_inactivityspectator",
                ReadBackRule::OnOff,
                {"cmdSpectatorInactivityON", "cmdSpectatorInactivityOFF"}},
    ReadBackRow{"sv_disableClientConsole",
                ReadBackRule::OnOff,
                {"cmdDisableClientConsoleON", "cmdDisableClientConsoleOFF"}},
    ReadBackRow{
        "g_no_script_spam", ReadBackRule::OnOff, {"cmdNoScriptSpamON", "cmdNoScriptSpamOFF"}},
    ReadBackRow{"g_antilag", ReadBackRule::OnOff, {"cmdAntiLagON", "cmdAntiLagOFF"}},
};

}  // namespace settings::dvar
