#pragma once
// PunkBuster's two lists as the console shows them: the player list (pb_sv_plist) and the
// bad-name list (pb_sv_BadNameList). Each row begins "PunkBuster Server: ", which some games
// colour ("^3PunkBuster Server: "). No widgets.

#include <QList>
#include <QString>
#include <QStringView>

namespace admin {

struct PunkBusterPlayer {
    QString slot;     // PunkBuster's slot number: digits
    QString guid;     // without the "(...)" of its state
    QString address;  // without its port
    QString status;
    QString power;
    QString authRate;
    QString recentSS;
    QString name;  // without its double quotes, its blanks as PunkBuster wrote them
    // The name held a double quote of its own, which the list dropped: it is not the player's
    // name, and may be another player's.
    bool nameHeldQuote = false;

    bool operator==(const PunkBusterPlayer&) const = default;
};

struct PunkBusterBadName {
    QString number;  // digits
    QString seconds;
    QString name;  // without its double quotes

    bool operator==(const PunkBusterBadName&) const = default;
};

// The player rows after the first header line "PunkBuster Server: Player List: ..." (the whole
// text when there is none), in order. A row holds the slot, GUID, address, status, power, auth
// rate and recent screenshots, then the O/S column where PunkBuster writes one, then the name in
// double quotes. A row whose slot is not digits, a cut row, other lines and the closing line
// are left out.
QList<PunkBusterPlayer> ParsePunkBusterPlayers(QStringView console);

// The entries after the first header line "PunkBuster Server: Slot: Grace Filter" (the whole
// text when there is none), in order: the number (a ":" after it dropped), the grace seconds and
// the name. Deleted entries ("*DELETED*"), rows whose number is not digits (the closing line
// among them) and other lines are left out.
QList<PunkBusterBadName> ParsePunkBusterBadNames(QStringView console);

}  // namespace admin
