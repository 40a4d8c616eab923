/*
 * Builds the say line of a timed message and judges its text and time. SecondsValue is the one
 * reader of a typed time: PauseMs builds on it to get a usable pause from whatever text it is
 * given, while CheckPause builds on it to name what is wrong. CheckTimedMessage and FirstUnsayable
 * both go through CheckPause, so a typed pair and a listed one meet the same limits.
 */
#include "timed_messages.h"

#include "admin/model/player_checks.h"

#include <QtMath>

#include <algorithm>

namespace admin {

QString TimedSayLine(const QString& message, bool withSignature, const QString& shortName,
                     const QString& version) {
    QString line = QStringLiteral("Say ");
    if (withSignature)
        line += shortName + u' ' + version + QLatin1String(" ^4|| ^7");
    return line + u'"' + message + u'"';
}

std::optional<double> SecondsValue(QStringView seconds) {
    int points = 0;
    int digits = 0;
    for (QChar c : seconds) {
        if (c == u'.')
            ++points;
        else if (c >= u'0' && c <= u'9')
            ++digits;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    // "5." and ".5" read as 5 and 0.5.
    bool ok = false;
    const double value = seconds.toString().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// "2.5" gives 2500, "90" is held to 65000, and unreadable text counts as 0 and so gives 1000.
int PauseMs(QStringView seconds) {
    const double ms = SecondsValue(seconds).value_or(0) * 1000;
    // Clamped before it is rounded: a time of 70 digits is no integer of any width.
    return qRound(std::clamp(ms, double(kShortestPauseMs), kLongestPauseSeconds * 1000));
}

// Integer division drops the fraction: a pause of 2500 ms gives 2.
int PauseBarMaximum(QStringView seconds) {
    return std::max(1, PauseMs(seconds) / 1000);
}

TimedMessageFault CheckPause(const QString& seconds) {
    if (seconds.isEmpty())
        return TimedMessageFault::MissingField;
    const std::optional<double> value = SecondsValue(seconds);
    if (!value)
        return TimedMessageFault::NotANumber;
    if (*value > kLongestPauseSeconds)
        return TimedMessageFault::AboveLongest;
    // Rounded as PauseMs rounds, so "0.9996" becomes 1000 ms and passes.
    if (qRound64(*value * 1000) < kShortestPauseMs)
        return TimedMessageFault::BelowShortest;
    return TimedMessageFault::None;
}

TimedMessageFault CheckTimedMessage(const QString& message, const QString& seconds) {
    if (message.isEmpty() || seconds.isEmpty())
        return TimedMessageFault::MissingField;
    // The time is judged before the text, so a pair with both at fault reports the time.
    if (const TimedMessageFault pause = CheckPause(seconds); pause != TimedMessageFault::None)
        return pause;
    if (!FitsInCommand(message))
        return TimedMessageFault::MessageBreaksLine;
    return TimedMessageFault::None;
}

qsizetype FirstUnsayable(const QList<TimedMessage>& messages) {
    // An empty message is said as it stands; its time and its text must still be sound.
    for (qsizetype i = 0; i < messages.size(); ++i) {
        if (CheckPause(messages[i].seconds) != TimedMessageFault::None ||
            !FitsInCommand(messages[i].message))
            return i;
    }
    return -1;
}

}  // namespace admin
