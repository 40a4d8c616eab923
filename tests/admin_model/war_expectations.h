/*
 * Builds the exact list of commands that a match set-up is expected to send, for tests to compare
 * with what was produced or received. One function joins a common head, the rules of the match and
 * a common tail, and two thin functions supply the title, rules and gametype. The caller picks the
 * game by passing one of the two name lists.
 */
#pragma once
// What the match set-ups send with the values of a freshly loaded page, the password "secret" and
// a map: the sequences' commands in order, with the four names of a game (in the order killcam,
// freelook, friendly fire, draw friend).

#include <QString>
#include <QStringList>

// The names are read by position, so the list needs at least four. Head and tail give 8 commands
// each: 7 rules make 23 for Search and Destroy, 5 make 21 for Team Deathmatch.
inline QStringList warSequence(const char* title, const QStringList& names,
                               const QStringList& rules, const char* gametype, const QString& map) {
    // The map command stays last, after g_gametype, because a new gametype comes with the next
    // map.
    return QStringList{QLatin1String("say ReZ UV 9.1 ^4||^7 Setting up War Configuration for ") +
                           QLatin1String(title),
                       names[0] + " 0",
                       names[1] + " 0",
                       "scr_spectateenemy 0",
                       names[2] + " 1",
                       "scr_teambalance 0",
                       names[3] + " 0",
                       "g_password secret"} +
           rules +
           QStringList{"set g_allowVote 0",
                       "sv_minPing 0",
                       "sv_maxPing 0",
                       "sv_pure 1",
                       "sv_cheats 0",
                       "logfile 1",
                       QLatin1String("g_gametype ") + gametype,
                       "map " + map};
}

inline QStringList searchAndDestroy(const QStringList& names, const QString& map = "mp_toujane") {
    return warSequence("Search and Destroy", names,
                       {"scr_sd_scorelimit 10", "scr_sd_timelimit 0", "scr_sd_roundlimit 10",
                        "scr_sd_roundlength 4", "scr_sd_graceperiod 15", "scr_allow_fg42 0",
                        "scr_allow_panzerfaust 0"},
                       "sd", map);
}

inline QStringList teamDeathmatch(const QStringList& names, const QString& map = "mp_toujane") {
    return warSequence("Team Deathmatch", names,
                       {"scr_tdm_scorelimit 0", "scr_tdm_timelimit 15", "scr_forcerespawn 0",
                        "scr_allow_fg42 0", "scr_allow_panzerfaust 0"},
                       "tdm", map);
}

inline const QStringList kCoDNames = {"setkillcam", "scr_freelook", "setfriendlyfire",
                                      "setdrawfriend"};
inline const QStringList kCoD2Names = {"scr_killcam", "scr_spectatefree", "scr_friendlyfire",
                                       "scr_drawfriend"};
