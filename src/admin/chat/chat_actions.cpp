/*
 * Turns a chat text and a player's name into what answers them: the list entries found, a say
 * line, a command against the player and a note of the outcome. Nothing is sent or remembered
 * here. The caller sends the line or command, then tells ActionNote whether it went out.
 */
#include "chat_actions.h"

#include "admin/command_plan.h"
#include "admin/player_checks.h"

#include "base/transport/rcon_text.h"

namespace admin::chat {

namespace {

QString sayLine(const Signature& signature, const QString& text) {
    return QStringLiteral("say ^7") + signature.shortName + u' ' + signature.version +
           QStringLiteral(" ^4|| ") + text;
}

QString serverMatchName(const QString& name) {
    return core::StripColorCodes(name).toLower();
}

}  // namespace

QStringList MatchingEntries(const QStringList& entries, const QString& text) {
    const QString said = text.toLower();
    QStringList matching;
    for (const QString& entry : entries) {
        // An empty entry is contained in every text, so it would match each line said. Entries
        // also match inside longer words: "ad" is found in "Bad".
        if (!entry.isEmpty() && said.contains(entry.toLower()))
            matching.append(entry);
    }
    return matching;
}

QString WarningLine(const Signature& signature, WordList list, const QString& word,
                    const QString& name) {
    const QString who = SayableText(name);
    if (list == WordList::BadWords) {
        return sayLine(signature, QStringLiteral("^7Watch your language (using: ") +
                                      SayableText(word) + QStringLiteral(") ") + who + u'!');
    }
    return sayLine(signature, QStringLiteral("^7Do not advertise ") + who + u'!');
}

QString WelcomeLine(const Signature& signature, const QString& name) {
    return sayLine(signature, QStringLiteral("^7Welcome ") + SayableText(name) + u'!');
}

std::optional<QString> DropCommand(Action action, const QString& name,
                                   const QList<StatusPlayer>& players) {
    // A warning has no command of its own, so it ends here with the names that cannot stand in
    // one.
    if (action == Action::Warn || name.isEmpty() || IsAllPlayersName(name) || !FitsInCommand(name))
        return std::nullopt;
    const QString wanted = serverMatchName(name);
    qsizetype named = 0;
    for (const StatusPlayer& player : players) {
        if (serverMatchName(player.name) == wanted)
            ++named;
    }
    // The command picks its target by name alone, so exactly one listed player may bear it. With
    // "Bob" and "bob" both listed, the count is 2 and nothing is built; a player no longer listed
    // gives 0.
    if (named != 1)
        return std::nullopt;
    // Warn has returned above, so whatever is not Kick here is Ban.
    return QuotedCommand(action == Action::Kick ? "kick " : "tempBanUser ", name);
}

QString ActionNote(Action action, WordList list, const QString& name, const QString& word,
                   bool sent) {
    const bool bad = list == WordList::BadWords;
    QString note;
    switch (action) {
        case Action::Warn:
            note = QStringLiteral(" WARNED: ") + name +
                   (bad ? QStringLiteral(" for using ") : QStringLiteral(" for advertising: "));
            break;
        case Action::Kick:
            note = QStringLiteral(" KICKED: ") + name +
                   (bad ? QStringLiteral(" for using ") : QStringLiteral(" for advertising "));
            break;
        case Action::Ban:
            note = QStringLiteral(" BANNED: ") + name +
                   (bad ? QStringLiteral(" for using ") : QStringLiteral(" for advertising "));
            break;
    }
    note += word;
    if (!sent)
        note += QStringLiteral(" (not sent)");
    return note;
}

}  // namespace admin::chat
