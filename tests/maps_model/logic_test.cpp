// The small rule below the windows: the current-map display's choice of row.
#include "maps/model/catalogues.h"
#include "maps/model/current_map.h"

#include <gtest/gtest.h>

namespace {

TEST(CurrentMap, TheFirstRowOfTheSameCodeWins) {
    EXPECT_EQ(maps::FindMapRow(maps::kCoDMaps, u"mp_depot")->picture, 6);
    EXPECT_EQ(maps::FindMapRow(maps::kCoDMaps, u"Mp_depot"), nullptr);
    const maps::MapDisplay unknown = maps::CurrentMapDisplay(maps::kCoDMaps, QString());
    EXPECT_EQ(unknown.picture, 17);
    EXPECT_EQ(unknown.label, "Currently running: ");
}

}  // namespace
