// What each read-back rule makes of the servers' answers, in both reply forms, as the windows
// find the value: the line that names the cvar, one trailing "^7" dropped.
#include "settings/model/read_back_rule.h"

#include "base/transport/rcon_text.h"

#include <gtest/gtest.h>

namespace {

using settings::ReadBack;
using settings::ReadBackOutcome;
using settings::ReadBackRule;
using Kind = ReadBackOutcome::Kind;

// Call of Duty and United Offensive answer without blanks after the colons.
QString quake3(const QString& value) {
    return QStringLiteral("\r\n\"x\" is:\"%1^7\" default:\"1^7\"\r\n").arg(value);
}

// Call of Duty 2 and 4 put a blank after the colons and add a line on the value's domain.
QString dvar(const QString& value) {
    return QStringLiteral("\r\n\"x\" is: \"%1^7\" default: \"1^7\"\r\n  Domain is 0 or 1\r\n")
        .arg(value);
}

ReadBackOutcome nothing() {
    return {};
}

ReadBackOutcome mark(int button) {
    return {Kind::Mark, button, {}, 0};
}

ReadBackOutcome text(const QString& value) {
    return {Kind::Text, -1, value, 0};
}

ReadBackOutcome position(int value) {
    return {Kind::Position, -1, {}, value};
}

const QString kOtherCvar = QStringLiteral("\r\n\"y\" is: \"1^7\" default: \"1^7\"\r\n");
const QString kTwoAnswers =
    QStringLiteral("\r\n\"x\" is: \"0^7\" default: \"1^7\"\r\n\"x\" is: \"1^7\" default: \"1^7\"");
const QString kWords = QStringLiteral("\r\nUnknown command \"x\"\r\n");

struct Case {
    const char* name;
    ReadBackRule rule;
    QString buffer;
    ReadBackOutcome expected;
};

const Case kCases[] = {
    // Game windows' on/off: 1 marks the first button, anything else the second, no answer nothing.
    {"OnOff 1^7, Quake 3 form", ReadBackRule::OnOff, quake3("1"), mark(0)},
    {"OnOff 1^7, dvar form", ReadBackRule::OnOff, dvar("1"), mark(0)},
    {"OnOff 0^7", ReadBackRule::OnOff, dvar("0"), mark(1)},
    {"OnOff blank before 1", ReadBackRule::OnOff, quake3(" 1"), mark(0)},
    {"OnOff 2", ReadBackRule::OnOff, dvar("2"), mark(1)},
    {"OnOff empty value", ReadBackRule::OnOff, dvar(""), mark(1)},
    {"OnOff not a number", ReadBackRule::OnOff, dvar("abc"), mark(1)},
    {"OnOff two colour codes", ReadBackRule::OnOff, dvar("1^7"), mark(1)},
    {"OnOff empty buffer", ReadBackRule::OnOff, "", nothing()},
    {"OnOff no line for the cvar", ReadBackRule::OnOff, kOtherCvar, nothing()},
    {"OnOff two answers: the first", ReadBackRule::OnOff, kTwoAnswers, mark(1)},

    // General window's switch: a value that is not a number reads as On; no answer, nothing.
    {"Switch 1^7", ReadBackRule::Switch, quake3("1"), mark(0)},
    {"Switch 0^7", ReadBackRule::Switch, quake3("0"), mark(1)},
    {"Switch 2", ReadBackRule::Switch, dvar("2"), mark(1)},
    {"Switch blank before 1", ReadBackRule::Switch, quake3(" 1"), mark(0)},
    {"Switch empty value", ReadBackRule::Switch, quake3(""), mark(0)},
    {"Switch not a number", ReadBackRule::Switch, dvar("abc"), mark(0)},
    {"Switch empty buffer", ReadBackRule::Switch, "", nothing()},
    {"Switch words only", ReadBackRule::Switch, kWords, nothing()},
    {"Switch no line for the cvar", ReadBackRule::Switch, "\r\n0\r\n", nothing()},
    {"Switch another cvar's answer", ReadBackRule::Switch, kOtherCvar, nothing()},
    {"Switch two answers", ReadBackRule::Switch, kTwoAnswers, mark(1)},

    {"FourWay 2", ReadBackRule::FourWay, dvar("2"), mark(2)},
    {"FourWay 0", ReadBackRule::FourWay, quake3("0"), mark(0)},
    {"FourWay 3", ReadBackRule::FourWay, dvar("3"), mark(3)},
    {"FourWay 4", ReadBackRule::FourWay, dvar("4"), nothing()},
    {"FourWay 2.5", ReadBackRule::FourWay, dvar("2.5"), nothing()},
    {"FourWay not a number", ReadBackRule::FourWay, dvar("abc"), nothing()},
    {"FourWay empty buffer", ReadBackRule::FourWay, "", nothing()},

    // Tested against 2, then 1 (the Call of Duty 4 spectate type).
    {"ThreeWay 2", ReadBackRule::ThreeWay, dvar("2"), mark(0)},
    {"ThreeWay 1", ReadBackRule::ThreeWay, dvar("1"), mark(1)},
    {"ThreeWay 0", ReadBackRule::ThreeWay, dvar("0"), mark(2)},
    {"ThreeWay 5", ReadBackRule::ThreeWay, dvar("5"), mark(2)},
    {"ThreeWay not a number", ReadBackRule::ThreeWay, dvar("abc"), mark(2)},
    {"ThreeWay no line", ReadBackRule::ThreeWay, kOtherCvar, nothing()},

    {"Text 240^7 loses its colour code", ReadBackRule::Text, dvar("240"), text("240")},
    {"Text keeps blanks", ReadBackRule::Text, quake3(" My Server "), text(" My Server ")},
    {"Text empty value", ReadBackRule::Text, dvar(""), text("")},
    {"Text no line", ReadBackRule::Text, kWords, nothing()},
    {"Text empty buffer", ReadBackRule::Text, "", nothing()},

    // Halves go to the even neighbour; the window then keeps positions outside the slider.
    {"Slider 5", ReadBackRule::Slider, dvar("5"), position(5)},
    {"Slider 4.5", ReadBackRule::Slider, dvar("4.5"), position(4)},
    {"Slider 9.5", ReadBackRule::Slider, dvar("9.5"), position(10)},
    {"Slider 12", ReadBackRule::Slider, dvar("12"), position(12)},
    {"Slider nan", ReadBackRule::Slider, dvar("nan"), nothing()},
    {"Slider inf", ReadBackRule::Slider, dvar("inf"), nothing()},
    {"Slider high", ReadBackRule::Slider, dvar("high"), nothing()},
    {"Slider empty buffer", ReadBackRule::Slider, "", nothing()},
};

TEST(ReadBackRule, EachRuleOnEachReply) {
    for (const Case& c : kCases) {
        const std::optional<QString> value = base::CvarValue(c.buffer, u"X");
        EXPECT_EQ(ReadBack(c.rule, value, {2, 1}), c.expected) << c.name;
    }
}

TEST(ReadBackRule, WhatCountsAsANumber) {
    EXPECT_EQ(settings::CvarNumber(" 1 "), 1.0);
    EXPECT_EQ(settings::CvarNumber("1.0"), 1.0);
    EXPECT_EQ(settings::CvarNumber("-2"), -2.0);
    for (const char* notNumber : {"", " ", "1^7", "on", "nan", "inf", "1 2"})
        EXPECT_FALSE(settings::CvarNumber(QString::fromLatin1(notNumber))) << notNumber;
}

}  // namespace
