// The program's pictures: every name the windows use exists, at the size its place needs, and
// shows something.
#include "ui/pictures.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct Expected {
    const char* name;
    QSize size;
};

// The sizes are those a picture has when no height is asked for.
const Expected kPictures[] = {
    {"ServerNotConnected", {32, 32}},
    {"StatusNotConnected", {16, 16}},
    {"ServerPublic", {32, 32}},
    {"StatusPublic", {16, 16}},
    {"ServerPrivate", {32, 32}},
    {"StatusPrivate", {16, 16}},
    {"Connecting1", {16, 16}},
    {"Connecting2", {16, 16}},
    {"Connecting3", {16, 16}},
    {"Connecting4", {16, 16}},
    {"GameCoD", {16, 16}},
    {"GameCoDUO", {16, 16}},
    {"GameCoD2", {16, 16}},
    {"GameCoD4", {16, 16}},
    {"MenuConnect", {13, 13}},
    {"MenuDisconnect", {13, 13}},
    {"MenuExit", {13, 13}},
    {"MenuPreferences", {13, 13}},
    {"MenuUpdate", {13, 13}},
    {"MenuAbout", {13, 13}},
    {"Donate", {80, 24}},
    {"Sponsor", {88, 31}},
    {"Logo", {300, 200}},
    {"Welcome", {300, 200}},
    {"InfoBanner", {520, 80}},
};

// Counts the pixels more than half opaque; an alpha of exactly 128 is left out.
int opaquePixels(const QPixmap& pixmap) {
    // Brought to one format with plain 8-bit alpha, whatever format the pixmap gives.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    }
    return count;
}

// The share drawn is reckoned in whole numbers: a 16 by 16 picture has 256 / 5 = 51, so at least
// 52 pixels must count as opaque.
TEST(PicturesTest, EveryNamedPictureIsDrawnAtItsOwnSize) {
    for (const Expected& expected : kPictures) {
        const QString name = QString::fromLatin1(expected.name);
        SCOPED_TRACE(expected.name);
        const QPixmap picture = ui::Picture(name);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), expected.size);
        EXPECT_EQ(ui::PictureSize(name), expected.size);
        EXPECT_TRUE(ui::PictureNames().contains(name));
        // At least a fifth of it is drawn: no picture is an empty square.
        EXPECT_GT(opaquePixels(picture), expected.size.width() * expected.size.height() / 5);
    }
}

TEST(PicturesTest, PicturesThatStandForDifferentThingsLookDifferent) {
    // The pictures within a group share one size, so a difference between them lies in their
    // pixels. Pictures of different groups are not compared. Each name also stands in the table
    // above, whose test checks that it exists.
    const QStringList groups[] = {
        {"GameCoD", "GameCoDUO", "GameCoD2", "GameCoD4"},
        {"Connecting1", "Connecting2", "Connecting3", "Connecting4"},
        {"ServerNotConnected", "ServerPublic", "ServerPrivate"},
        {"StatusNotConnected", "StatusPublic", "StatusPrivate"},
        {"MenuConnect", "MenuDisconnect", "MenuExit", "MenuPreferences", "MenuUpdate", "MenuAbout"},
    };
    for (const QStringList& group : groups) {
        for (qsizetype i = 0; i < group.size(); ++i) {
            // Starting after i takes each pair once and never sets a picture against itself: four
            // names make six pairs.
            for (qsizetype j = i + 1; j < group.size(); ++j) {
                SCOPED_TRACE(qPrintable(group[i] + u' ' + group[j]));
                EXPECT_NE(ui::Picture(group[i]).toImage(), ui::Picture(group[j]).toImage());
            }
        }
    }
}

// The number is a height and the width follows in proportion, both when shrinking (16 to 13) and
// when enlarging (32 to 48). The logo, 300 by 200, becomes 300 * 100 / 200 = 150 wide at a height
// of 100.
TEST(PicturesTest, ASizeScalesThePictureToThatHeight) {
    EXPECT_EQ(ui::Picture(QStringLiteral("GameCoD4"), 13).size(), QSize(13, 13));
    EXPECT_EQ(ui::Picture(QStringLiteral("ServerPublic"), 48).size(), QSize(48, 48));
    EXPECT_EQ(ui::Picture(QStringLiteral("Logo"), 100).size(), QSize(150, 100));
}

TEST(PicturesTest, AnUnknownNameGivesNoPicture) {
    EXPECT_TRUE(ui::Picture(QStringLiteral("NoSuchPicture")).isNull());
    // Names are matched by case: "GameCoD" exists, "gamecod" does not.
    EXPECT_TRUE(ui::Picture(QStringLiteral("gamecod")).isNull());
    EXPECT_TRUE(ui::PictureSize(QStringLiteral("NoSuchPicture")).isEmpty());
}

TEST(PicturesTest, TheProgramIconHasTheSizesOfTheTitleBarAndTheTray) {
    const QIcon icon = ui::ProgramIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 22, 32, 48, 256}) {
        SCOPED_TRACE(size);
        const QPixmap pixmap = icon.pixmap(QSize(size, size));
        // QIcon may hand back a smaller pixmap than asked for, so equality shows that the icon
        // really provides this size.
        EXPECT_EQ(pixmap.size(), QSize(size, size));
        // A stricter share than for the pictures: more than half, so over 128 of the 256 pixels at
        // size 16.
        EXPECT_GT(opaquePixels(pixmap), size * size / 2);
    }
}

}  // namespace
