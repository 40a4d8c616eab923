/*
 * Finds word-list entries in a chat text and builds the texts that answer it: say lines and drop
 * commands for the server, notes for the chat box. WordEntries prepares a list once, with
 * lower-case copies indexed by their opening characters, and MatchingEntries walks a text against
 * that index. Names and words bound for a say line go through SayableText first, whereas
 * ActionNote puts them in unchanged.
 */
#include "chat_actions.h"

#include "admin/model/command_plan.h"
#include "admin/model/player_checks.h"

#include <vector>

namespace admin::chat {

namespace {

QString sayLine(const Signature& signature, const QString& text) {
    return QStringLiteral("say ^7") + signature.shortName + u' ' + signature.version +
           QStringLiteral(" ^4|| ") + text;
}

// The key of one character, and of two: a UTF-16 unit never reaches 0x10000.
quint32 oneKey(QChar c) {
    return 0x10000u | c.unicode();
}

// 'a' and 'b' give 0x00610062. A pair led by U+0001 shares its key with a single character, which
// the full comparison in MatchingEntries sorts out.
quint32 twoKey(QChar first, QChar second) {
    return (quint32(first.unicode()) << 16) | second.unicode();
}

}  // namespace

WordEntries::WordEntries(QStringList list) : entries(std::move(list)) {
    lowered.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // The size is taken after lowering, which can change the length of a text. An empty entry
        // stays in lowered, though under no key, so that index i means the same entry in both
        // lists.
        const QString entry = entries[i].toLower();
        lowered.append(entry);
        if (entry.size() == 1)
            byStart[oneKey(entry[0])].append(i);
        else if (entry.size() > 1)
            byStart[twoKey(entry[0], entry[1])].append(i);
    }
}

QStringList MatchingEntries(const WordEntries& entries, const QString& text) {
    QStringList matching;
    if (text.isEmpty() || entries.byStart.isEmpty())
        return matching;
    const QString said = text.toLower();
    // Marks by entry index drop repeats and let the last loop return list order, not order of
    // appearance.
    std::vector<bool> found(std::size_t(entries.entries.size()), false);
    const auto test = [&](quint32 key, qsizetype at) {
        const auto candidates = entries.byStart.constFind(key);
        if (candidates == entries.byStart.constEnd())
            return;
        for (qsizetype i : *candidates) {
            if (!found[std::size_t(i)] && QStringView(said).mid(at).startsWith(entries.lowered[i]))
                found[std::size_t(i)] = true;
        }
    };
    // Entries match inside words too: with "a" and "Bad" listed, the text "BADGE" finds "Bad" at 0
    // through the key of 'b' and 'a', then "a" at 1, and the result is "a", "Bad".
    for (qsizetype at = 0; at < said.size(); ++at) {
        test(oneKey(said[at]), at);
        if (at + 1 < said.size())
            test(twoKey(said[at], said[at + 1]), at);
    }
    for (qsizetype i = 0; i < entries.entries.size(); ++i) {
        if (found[std::size_t(i)])
            matching.append(entries.entries[i]);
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

std::optional<QString> DropCommand(Action action, const StatusPlayer& player) {
    // Past this check the action is Kick or Ban, so the choice below needs no third case.
    if (action == Action::Warn || !IsClientNumber(player.num))
        return std::nullopt;
    return QuotedCommand(action == Action::Kick ? "clientkick " : "tempBanClient ", player.num);
}

QString ActionNote(Action action, WordList list, const QString& name, const QString& word,
                   Outcome outcome, const QString& words) {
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
    // Each branch above ends in a space, so the word follows directly. The words parameter is read
    // only for ListRefused.
    note += word;
    switch (outcome) {
        case Outcome::Sent:
            break;
        case Outcome::NotConnected:
            note += QStringLiteral(" (not sent)");
            break;
        case Outcome::NoSinglePlayer:
            note += QStringLiteral(" (not sent: no single player of that name)");
            break;
        case Outcome::HeldBack:
            note += QStringLiteral(" (not sent: held back)");
            break;
        case Outcome::ListRefused:
            note +=
                QStringLiteral(" (not sent: the server refused its player list: ") + words + u')';
            break;
        case Outcome::ListUnanswered:
            note += QStringLiteral(" (not sent: the server did not answer status)");
            break;
    }
    return note;
}

}  // namespace admin::chat
