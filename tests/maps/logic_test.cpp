// The small rules below the windows: which server text may enter a command, which typed value
// may go out, and the current-map display's choice of row.
#include "maps/catalogues.h"
#include "maps/current_map.h"
#include "maps/server_text.h"
#include "maps/typed_value.h"

#include <gtest/gtest.h>

namespace {

using maps::TypedValueProblem;

TEST(ServerText, FitsInACommandUnlessItCouldEndTheArgumentOrTheCommand) {
    for (const char* fits : {"mp_harbor", "", "mp harbor", "mp_é", "^1mp"})
        EXPECT_TRUE(maps::FitsInCommand(QString::fromUtf8(fits))) << fits;
    const QString breaks[] = {
        "a\"b", "a;b", "a\nb", "a\rb", "a\tb", QString(QChar(0x7f)), QString(QChar(0x81))};
    for (const QString& text : breaks)
        EXPECT_FALSE(maps::FitsInCommand(text)) << text.toStdString();
}

TEST(TypedValue, GoesOutAsTypedUnlessItWouldEndTheCommandOrItsQuotes) {
    struct Case {
        const char* typed;
        bool quoted;
        TypedValueProblem problem;
    };
    const Case cases[] = {
        {"2.5", false, TypedValueProblem::None},
        {"", true, TypedValueProblem::None},
        {"say \"hi\"", false, TypedValueProblem::None},
        {"a \"b\"", true, TypedValueProblem::QuoteInQuoted},
        {"5;quit", false, TypedValueProblem::BreaksCommand},
        {"5\nquit", true, TypedValueProblem::BreaksCommand},
        {"5\r", false, TypedValueProblem::BreaksCommand},
    };
    for (const Case& c : cases)
        EXPECT_EQ(maps::CheckTypedValue(QString::fromLatin1(c.typed), c.quoted), c.problem)
            << c.typed;
}

TEST(CurrentMap, TheFirstRowOfTheSameCodeWins) {
    EXPECT_EQ(maps::FindMapRow(maps::kCoDMaps, u"mp_depot")->picture, 6);
    EXPECT_EQ(maps::FindMapRow(maps::kCoDMaps, u"Mp_depot"), nullptr);
    const maps::MapDisplay unknown = maps::CurrentMapDisplay(maps::kCoDMaps, QString());
    EXPECT_EQ(unknown.picture, 17);
    EXPECT_EQ(unknown.label, "Currently running: ");
}

}  // namespace
