#pragma once
// The map rotation as the servers read it: "gametype <code> map <name>" pairs, each followed by a
// blank, sent as the quoted value of sv_maprotation.

#include "maps/model/map_catalogue.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace maps {

inline constexpr char kRotationCvar[] = "sv_maprotation";

QString RotationEntry(const QString& gametypeCode, const QString& map);
// Every entry followed by one blank, so the value ends in a blank.
QString RotationValue(const QStringList& entries);
// sv_maprotation "value"
QString RotationCommand(const QString& value);

// The gametype the drop-down list shows as display (exact, with case), or null.
const RotationGametype* FindRotationGametype(const MapCatalogue& catalogue, QStringView display);

}  // namespace maps
