#pragma once
// The picture list of a maps window: for each index the admin's own image of that map when one
// lies in the program folder's Maps folder, else the card drawn for it.

#include "maps/model/map_catalogue.h"

#include "platform/paths.h"

#include <QPixmap>
#include <QSize>
#include <QString>

namespace maps {

class MapPictures {
public:
    // The size every picture is shown at; an admin's image is scaled to fit it.
    static constexpr QSize kSize{306, 227};
    // The file name, without its extension, of the admin's picture for the unknown map.
    static constexpr char kUnknownName[] = "unknown";

    explicit MapPictures(platform::ProgramFolder folder) : m_folder(std::move(folder)) {}

    // Picture index of the catalogue's list, from 1; null outside 1..unknownPicture.
    QPixmap picture(const MapCatalogue& catalogue, int index) const;

    // The first of Maps/<pictureFolder>/<name>.png and .jpg, Maps/<name>.png and .jpg that
    // exists; else empty. Only catalogue codes are looked up: a name the server reports never
    // becomes a path.
    QString ownImagePath(const MapCatalogue& catalogue, const QString& name) const;

private:
    platform::ProgramFolder m_folder;
};

}  // namespace maps
