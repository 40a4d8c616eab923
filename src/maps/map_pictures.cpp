/*
 * Finds the picture for a catalogue index in two stages: the index is turned into a row's code, or
 * the name for the unknown map, and that name is looked up as an image file. If there is no file,
 * or it cannot be read, a card is drawn from the same row.
 */
#include "map_pictures.h"

#include "maps/map_card.h"

#include <QFileInfo>
#include <QImage>

namespace maps {

namespace {

const MapRow* rowOfPicture(const MapCatalogue& catalogue, int index) {
    for (const MapRow& row : catalogue.rows) {
        if (row.picture == index)
            return &row;
    }
    return nullptr;
}

// "mp_convoy (Ambush)" names the map "Ambush" below its code; a label that is the bare code
// has nothing to add.
QString subtitleOf(const QString& label) {
    // In "mp_convoy (Ambush)" the brackets are at 10 and 17, so 6 characters are taken from 11.
    // Searching for the last closing bracket keeps inner brackets whole.
    const qsizetype open = label.indexOf(u'(');
    const qsizetype close = label.lastIndexOf(u')');
    return open >= 0 && close > open ? label.mid(open + 1, close - open - 1) : QString();
}

}  // namespace

QString MapPictures::ownImagePath(const MapCatalogue& catalogue, const QString& name) const {
    const QString folders[] = {
        QLatin1String("Maps/") + QLatin1String(catalogue.pictureFolder) + u'/',
        QStringLiteral("Maps/")};
    for (const QString& folder : folders) {
        for (const char* extension : {".png", ".jpg"}) {
            const QString path = m_folder.path(folder + name + QLatin1String(extension));
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return QString();
}

QPixmap MapPictures::picture(const MapCatalogue& catalogue, int index) const {
    const MapRow* row = rowOfPicture(catalogue, index);
    // A missing row is accepted only for the unknown map's index; the code below relies on a null
    // row meaning just that.
    if (!row && index != catalogue.unknownPicture)
        return {};
    const QString name = row ? QString::fromLatin1(row->code) : QLatin1String(kUnknownName);
    const QString own = ownImagePath(catalogue, name);
    if (!own.isEmpty()) {
        // The shape of the image is kept, so the result can be smaller than kSize: 1024 by 768
        // becomes 302 by 227.
        const QImage image(own);
        // An image Qt cannot read falls back to the card.
        if (!image.isNull())
            return QPixmap::fromImage(
                image.scaled(kSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    if (!row)
        return QPixmap::fromImage(DrawUnknownMapCard(kSize));
    return QPixmap::fromImage(DrawMapCard(name, subtitleOf(QString::fromLatin1(row->label)),
                                          MapCardColour(index), kSize));
}

}  // namespace maps
