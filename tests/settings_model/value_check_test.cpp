// Which typed values may go out.
#include "settings/model/value_check.h"

#include <gtest/gtest.h>

namespace {

using settings::CheckTypedValue;
using settings::ValueCheck;
using settings::ValueProblem;

// One text is tried under different flags to show what decides. The text a"b is QuoteInQuoted when
// quoted, passes unquoted, and is PasswordWord as a password. A semicolon or line break is refused
// whatever the flags, since quoting does not excuse it. The password a;b gives BreaksCommand, so
// that problem is the one reported for a semicolon in either check.
TEST(ValueCheck, RefusesOnlyWhatWouldRunSomethingElse) {
    struct Case {
        const char* name;
        QString text;
        bool quoted;
        // Password adds the one-word rule: a blank, tab or quote is refused, though Typed lets
        // blanks through.
        ValueCheck check;
        ValueProblem expected;
    } cases[] = {
        {"plain text", "My Server ^1Red", true, ValueCheck::Typed, ValueProblem::None},
        {"empty", "", false, ValueCheck::Typed, ValueProblem::None},
        {"blanks and signs as typed", " -1.5 ", false, ValueCheck::Typed, ValueProblem::None},
        {"semicolon", "x;quit", false, ValueCheck::Typed, ValueProblem::BreaksCommand},
        {"semicolon quoted", "x;quit", true, ValueCheck::Typed, ValueProblem::BreaksCommand},
        {"line feed", "x\nquit", true, ValueCheck::Typed, ValueProblem::BreaksCommand},
        {"carriage return", "x\rquit", false, ValueCheck::Typed, ValueProblem::BreaksCommand},
        {"quote in quoted", "a\"b", true, ValueCheck::Typed, ValueProblem::QuoteInQuoted},
        // Unquoted, a quote only starts a quoted argument of the one command.
        {"quote unquoted", "a\"b", false, ValueCheck::Typed, ValueProblem::None},
        {"password", "s3cr3t!", false, ValueCheck::Password, ValueProblem::None},
        {"password blank", "two words", false, ValueCheck::Password, ValueProblem::PasswordWord},
        {"password tab", "two\twords", false, ValueCheck::Password, ValueProblem::PasswordWord},
        {"password quote", "a\"b", false, ValueCheck::Password, ValueProblem::PasswordWord},
        {"password semicolon", "a;b", false, ValueCheck::Password, ValueProblem::BreaksCommand},
    };
    // Each row is a pure call, so rows may be added or reordered freely.
    for (const Case& c : cases)
        EXPECT_EQ(CheckTypedValue(c.text, c.quoted, c.check), c.expected) << c.name;
}

}  // namespace
