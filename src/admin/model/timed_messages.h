#pragma once
// The Messaging Center's rotation without widgets: a timed message and its pause, the say line
// that says it, and the checks a message and its time pass before they join the rotation.

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace admin {

struct TimedMessage {
    QString message;  // as typed, colour codes included
    QString seconds;  // the pause after it, as typed

    bool operator==(const TimedMessage&) const = default;
};

// The pauses a rotation takes: one a second at the most, so the server's throttle drops no line,
// and no more than a time Add takes.
inline constexpr int kShortestPauseMs = 1000;
inline constexpr double kLongestPauseSeconds = 65;

// "Say <short name> <version> ^4|| ^7"<message>"", or "Say "<message>"" without the signature.
QString TimedSayLine(const QString& message, bool withSignature, const QString& shortName,
                     const QString& version);

// The time as a number: digits with at most one point among them, at least one digit.
std::optional<double> SecondsValue(QStringView seconds);
// The pause after a message, in ms, for a time that passed CheckTimedMessage; any other text
// gives the nearest pause a rotation takes.
int PauseMs(QStringView seconds);
// The progress bar's maximum for that pause: its whole seconds, at least 1.
int PauseBarMaximum(QStringView seconds);

enum class TimedMessageFault {
    None,
    MissingField,       // the message or the time is empty
    AboveLongest,       // more than 65 s
    NotANumber,         // "." or "1.2.3"
    BelowShortest,      // less than 1 s
    MessageBreaksLine,  // a double quote, ";" or control character would end the say line
};

// Why the time cannot be a pause (MissingField for an empty one), or None.
TimedMessageFault CheckPause(const QString& seconds);
// Why the pair cannot join the rotation, in the order Add tells it, or None.
TimedMessageFault CheckTimedMessage(const QString& message, const QString& seconds);
// The first pair of the list that cannot be said as it stands (a list file edited by hand: a
// time that is no pause, a message that would end its say line), or -1.
qsizetype FirstUnsayable(const QList<TimedMessage>& messages);

}  // namespace admin
