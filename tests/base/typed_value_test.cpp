// Which typed value may go out as typed, the rule the settings, maps and gametype windows share.
#include "base/transport/typed_value.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using base::TypedValueProblem;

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
        EXPECT_EQ(base::CheckTypedValue(QString::fromLatin1(c.typed), c.quoted), c.problem)
            << c.typed;
}

}  // namespace
