// The version file's announced word and the compare of versions as numbers, part by part.
#include "base/update/version_compare.h"
#include "base/update/version_file.h"
#include "base/update/web_addresses.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Covers the steps from a version file to the question whether it announces something newer:
// reading the word after the marker, comparing two versions, and building the address of the file.
// Each step is called on its own with plain text, so nothing is fetched.
TEST(UpdateVersionFile, TheFirstWordAfterTheFirstMarker) {
    // The word ends at the first white space or at the next marker, so "9.1 beta" gives "9.1". A
    // blank right after the marker gives an empty word, which is a different result from no word
    // at all.
    const struct {
        const char* name;
        const char* text;
        std::optional<QString> word;
    } rows[] = {
        {"whole file", "<ver>9.2</ver>", "9.2"},
        {"markers in capitals", "<VER>9.1 beta</VER>", "9.1"},
        {"mixed case, text around", "new: <Ver>10.0</vER> get it", "10.0"},
        {"no closing marker", "<ver>9.2", "9.2"},
        {"line end inside the markers", "<ver>9.2\r\n</ver>", "9.2"},
        {"only the first pair counts", "<ver>9.2</ver><ver>9.3</ver>", "9.2"},
        {"blank first: an empty word", "<ver> 9.2</ver>", ""},
        {"no marker", "9.2", std::nullopt},
        {"nothing between the markers", "<ver></ver>", std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(base::AnnouncedVersion(row.text), row.word);
    }
}

TEST(UpdateVersionCompare, PartByPartAsNumbers) {
    // Missing parts count as zero, so "9.1.0" is not newer than "9.1". An announced version with
    // an empty or non-numeric part is never newer here, while a part too large for 64 bits still
    // compares as the greater number.
    const struct {
        const char* announced;
        const char* running;
        bool newer;
    } rows[] = {
        {"9.2", "9.1", true},
        {"9.1", "9.1", false},
        {"9.0", "9.1", false},
        {"10.0", "9.1", true},
        {"9.10", "9.9", true},
        {"9.9", "9.10", false},
        {"9.1.1", "9.1", true},
        {"9.1.0", "9.1", false},
        {"09.01", "9.1", false},
        {"", "9.1", false},
        {"9.2b", "9.1", false},
        {"9..2", "9.1", false},
        {"99999999999999999999.0", "9.1", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.announced) + " against " + row.running);
        EXPECT_EQ(base::IsNewerVersion(row.announced, row.running), row.newer);
    }
}

TEST(UpdateVersionFile, TheFileLiesBelowTheUpdateServer) {
    EXPECT_EQ(base::VersionFileUrl("http://127.0.0.1:8080", "9.1").toString(),
              "http://127.0.0.1:8080/updater/9.1/check.update");
    // Blanks around the address are dropped, its own path is kept and the closing slash is not
    // doubled.
    EXPECT_EQ(base::VersionFileUrl(" http://127.0.0.1:8080/mirror/ ", "9.1").toString(),
              "http://127.0.0.1:8080/mirror/updater/9.1/check.update");
}

}  // namespace
