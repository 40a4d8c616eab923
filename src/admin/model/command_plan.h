#pragma once
// What an action of an administration window sends, or why it sends nothing: the plans are made
// without widgets, so each refusal can be tested on its own.

#include "lang/texts.h"

#include <QString>

namespace admin {

struct CommandPlan {
    QString command;
    const lang::Text* refusal = nullptr;
    QString refusedText;  // the %1 of the refusal

    bool sends() const { return refusal == nullptr; }
};

// The word, then the target between double quotes (QuotedArgument: nothing inside is escaped,
// so the target is checked first).
inline QString QuotedCommand(const char* word, const QString& target) {
    return QLatin1String(word) + u'"' + target + u'"';
}

inline CommandPlan Sends(QString command) {
    return {std::move(command), nullptr, QString()};
}

inline CommandPlan Refused(const lang::Text& why, const QString& text = QString()) {
    return {QString(), &why, text};
}

}  // namespace admin
