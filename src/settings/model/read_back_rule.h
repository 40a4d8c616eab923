#pragma once
// How a read-back step turns the server's answer into the state of its controls. The rules
// differ by window, as the windows always have: the general window reads a switch value it
// cannot make sense of as On, the game windows as Off. Where no reply line names the cvar,
// every rule leaves the controls as they were: they show nothing the server did not report.

#include <QString>

#include <array>
#include <optional>

namespace settings {

enum class ReadBackRule {
    // The value into the box.
    Text,
    // General window: the value read as a number: 1 marks the first button, another number the
    // second, anything else the first.
    Switch,
    // Game windows: 1 marks the first button, any other value the second; no value, nothing.
    OnOff,
    // The numbers 0 to 3 mark their own button; anything else changes nothing.
    FourWay,
    // tested[0] marks the first button, tested[1] the second, anything else the third.
    ThreeWay,
    // A number, rounded half to even, moves the slider; anything else changes nothing.
    Slider,
};

// What a read-back step does to its controls.
struct ReadBackOutcome {
    enum class Kind { Nothing, Mark, Text, Position };
    Kind kind = Kind::Nothing;
    int button = -1;   // Mark: the index of the button made bold
    QString text;      // Text
    int position = 0;  // Position: the slider's new position, when within its range

    bool operator==(const ReadBackOutcome&) const = default;
};

// A value that is, blanks around it aside, a finite number; none otherwise.
std::optional<double> CvarNumber(const QString& value);

// value: the cvar's value found in the reply buffer (none when the buffer holds no answer for
// it); tested: the ThreeWay rule's two values.
ReadBackOutcome ReadBack(ReadBackRule rule, const std::optional<QString>& value,
                         std::array<int, 2> tested = {});

}  // namespace settings
