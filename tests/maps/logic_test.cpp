// The small rules below the windows: which server text may enter a command, and the current-map
// display's choice of row.
#include "maps/catalogues.h"
#include "maps/current_map.h"
#include "maps/server_text.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerText, FitsInACommandUnlessItCouldEndTheArgumentOrTheCommand) {
    for (const char* fits : {"mp_harbor", "", "mp harbor", "mp_é", "^1mp"})
        EXPECT_TRUE(maps::FitsInCommand(QString::fromUtf8(fits))) << fits;
    const QString breaks[] = {
        "a\"b", "a;b", "a\nb", "a\rb", "a\tb", QString(QChar(0x7f)), QString(QChar(0x81))};
    for (const QString& text : breaks)
        EXPECT_FALSE(maps::FitsInCommand(text)) << text.toStdString();
}

TEST(CurrentMap, TheFirstRowOfTheSameCodeWins) {
    EXPECT_EQ(maps::FindMapRow(maps::kCoDMaps, u"mp_depot")->picture, 6);
    EXPECT_EQ(maps::FindMapRow(maps::kCoDMaps, u"Mp_depot"), nullptr);
    const maps::MapDisplay unknown = maps::CurrentMapDisplay(maps::kCoDMaps, QString());
    EXPECT_EQ(unknown.picture, 17);
    EXPECT_EQ(unknown.label, "Currently running: ");
}

}  // namespace
