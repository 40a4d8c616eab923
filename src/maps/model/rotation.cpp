/*
 * Builds the sv_maprotation command in three steps, entry, joined value and quoted command, and
 * finds a gametype by its display text.
 */
#include "rotation.h"

namespace maps {

QString RotationEntry(const QString& gametypeCode, const QString& map) {
    return QLatin1String("gametype ") + gametypeCode + QLatin1String(" map ") + map;
}

QString RotationValue(const QStringList& entries) {
    QString value;
    for (const QString& entry : entries)
        value += entry + u' ';
    return value;
}

QString RotationCommand(const QString& value) {
    // The quotes keep the blank-separated pairs one argument, so value itself must hold no double
    // quote.
    return QLatin1String(kRotationCvar) + QLatin1String(" \"") + value + u'"';
}

const RotationGametype* FindRotationGametype(const MapCatalogue& catalogue, QStringView display) {
    for (const RotationGametype& gametype : catalogue.rotationGametypes) {
        if (display == QLatin1String(gametype.display))
            return &gametype;
    }
    return nullptr;
}

}  // namespace maps
