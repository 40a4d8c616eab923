// The picture list of a maps window: a card for every index, the unknown card last, and the
// admin's own images in place of the cards.
#include "maps/map_pictures.h"
#include "maps/model/catalogues.h"

#include "support/temp_program_folder.h"

#include <QDir>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using maps::MapPictures;

// Checks which picture a map index gets: its card, or an image file placed under Maps in the
// program folder. Each test works in a temporary folder of its own and compares single pixels, the
// middle one to tell whose picture it is and one near the corner for the card's background. One
// MapPictures object stays in use while files are added, so the later lookups also show that new
// images are found without building it again.
QRgb centre(const QPixmap& picture) {
    const QImage image = picture.toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

void writeImage(const QString& path, QColor colour, QSize size = {40, 30}) {
    // QImage::save does not create folders, and it takes the file format from the suffix of the
    // path.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path));
}

TEST(MapPictures, EveryIndexHasACardOfTheSameSizeAndNoOtherIndexHasOne) {
    TempProgramFolder home;
    const MapPictures pictures(home.folder());
    for (const maps::MapCatalogue* catalogue : maps::MapCatalogues()) {
        SCOPED_TRACE(catalogue->name);
        QSet<QRgb> backgrounds;
        // Indexes start at 1 and the unknown card has the highest, so unknownPicture is also the
        // number of cards.
        for (int index = 1; index <= catalogue->unknownPicture; ++index) {
            const QPixmap picture = pictures.picture(*catalogue, index);
            ASSERT_FALSE(picture.isNull()) << index;
            EXPECT_EQ(picture.size(), MapPictures::kSize);
            // The set merges equal colours; it reaches the number of cards only if no two share a
            // background.
            backgrounds.insert(picture.toImage().pixel(4, 4));
        }
        // Each map a colour of its own, the unknown card too.
        EXPECT_EQ(backgrounds.size(), catalogue->unknownPicture);
        EXPECT_TRUE(pictures.picture(*catalogue, 0).isNull());
        EXPECT_TRUE(pictures.picture(*catalogue, catalogue->unknownPicture + 1).isNull());
    }
}

TEST(MapPictures, TheAdminsImageTakesTheCardsPlaceTheGamesFolderFirst) {
    TempProgramFolder home;
    const MapPictures pictures(home.folder());
    const maps::MapCatalogue& cod = maps::kCoDMaps;
    // Makes sure the card is not red to begin with, or the check after the red file is written
    // would prove nothing.
    EXPECT_NE(centre(pictures.picture(cod, 7)), QColor(Qt::red).rgb());
    writeImage(home.folder().path("Maps/mp_harbor.png"), Qt::red);
    EXPECT_EQ(centre(pictures.picture(cod, 7)), QColor(Qt::red).rgb());
    // The red PNG is still in Maps, so blue can only win if the game's own folder is looked in
    // first.
    writeImage(home.folder().path("Maps/CoD/mp_harbor.jpg"), Qt::blue, {612, 454});
    const QPixmap own = pictures.picture(cod, 7);
    // Scaled to the card's size; JPEG moves the colour a little.
    EXPECT_EQ(own.size(), MapPictures::kSize);
    EXPECT_GT(QColor(centre(own)).blue(), 240);
    EXPECT_LT(QColor(centre(own)).red(), 16);

    writeImage(home.folder().path("Maps/unknown.png"), Qt::green);
    EXPECT_EQ(centre(pictures.picture(cod, cod.unknownPicture)), QColor(Qt::green).rgb());
    // The other cards stay.
    EXPECT_NE(centre(pictures.picture(cod, 6)), QColor(Qt::red).rgb());
}

TEST(MapPictures, AnImageThatCannotBeReadLeavesTheCard) {
    TempProgramFolder home;
    const MapPictures pictures(home.folder());
    const QRgb card = centre(pictures.picture(maps::kCoDMaps, 1));
    QDir().mkpath(home.folder().path("Maps"));
    QFile broken(home.folder().path("Maps/mp_bocage.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not an image");
    // Closing writes out the buffered bytes; before that the lookup might meet an empty file.
    broken.close();
    EXPECT_EQ(centre(pictures.picture(maps::kCoDMaps, 1)), card);
}

}  // namespace
