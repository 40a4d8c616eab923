/*
 * Turns the console's text after a `status` command into player rows. playerText cuts away what
 * stands before the rows, ParseStatusReply splits the rest into lines, and parseRow takes each
 * line apart by its words. Columns are counted from both ends of a line, because the name in the
 * middle may itself hold blanks. A line that does not fit is dropped without a report.
 */
#include "status_reply.h"

#include "admin/model/player_checks.h"

#include <array>

namespace admin {

namespace {

const std::array<QString, 2> kRuleLines = {
    QStringLiteral(
        "--- ----- ---- ------ --------------- ------- --------------------- ----- -----"),
    QStringLiteral("--- ----- ---- -------------------------------- --------------- ------- "
                   "--------------------- ----- -----"),
};

// Where a reply without a rule line is read from: past the 80 characters the echo of "status"
// takes at most.
constexpr qsizetype kNoRuleStart = 80;

// The columns before the name and after it.
constexpr qsizetype kLeading = 4;
constexpr qsizetype kTrailing = 4;

// A half-open range into the line: end is the index just past the last character.
struct Word {
    qsizetype start;
    qsizetype end;
};

// A run of blanks separates words like a single one, so padded columns give no empty words.
QList<Word> wordsOf(QStringView line) {
    QList<Word> words;
    qsizetype i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == u' ')
            ++i;
        if (i == line.size())
            break;
        const qsizetype start = i;
        while (i < line.size() && line[i] != u' ')
            ++i;
        words.append({start, i});
    }
    return words;
}

bool isNumber(QStringView text) {
    return IsClientNumber(text.startsWith(u'-') ? text.mid(1) : text);
}

// The earlier of the two rules wins. Anything after it stays in the text, a second reply's titles
// included, and is left to parseRow to reject.
QStringView playerText(QStringView text) {
    qsizetype rule = -1;
    qsizetype ruleLength = 0;
    for (const QString& candidate : kRuleLines) {
        const qsizetype at = text.indexOf(candidate);
        if (at >= 0 && (rule < 0 || at < rule)) {
            rule = at;
            ruleLength = candidate.size();
        }
    }
    if (rule < 0)
        return text.mid(qMin(kNoRuleStart, text.size()));
    return text.mid(rule + ruleLength);
}

// Fills player as it goes, so its content counts for nothing when false is returned.
bool parseRow(QStringView line, StatusPlayer* player) {
    const QList<Word> words = wordsOf(line);
    const qsizetype count = words.size();
    if (count < kLeading + kTrailing)
        return false;
    auto word = [&](qsizetype index) {
        return line.mid(words[index].start, words[index].end - words[index].start).toString();
    };
    player->num = word(0);
    player->score = word(1);
    player->ping = word(2);
    player->guid = word(3);
    // With 10 words last is 6 and words 4 and 5 are the name; with 8 words last is 4 and the name
    // is empty.
    const qsizetype last = count - kTrailing;
    player->name = last > kLeading ? line.mid(words[kLeading].start,
                                              words[last - 1].end - words[kLeading].start)
                                         .toString()
                                   : QString();
    player->lastMsg = word(last);
    player->address = word(last + 1);
    player->qport = word(last + 2);
    player->rate = word(last + 3);
    return IsClientNumber(player->num) && isNumber(player->score) && isNumber(player->lastMsg) &&
           isNumber(player->qport) && isNumber(player->rate);
}

}  // namespace

QList<StatusPlayer> ParseStatusReply(QStringView text) {
    QList<StatusPlayer> players;
    for (QStringView line : playerText(text).split(u'\n')) {
        // Left in place, the carriage return would stick to the rate and fail its number check.
        if (line.endsWith(u'\r'))
            line.chop(1);
        StatusPlayer player;
        if (parseRow(line, &player))
            players.append(player);
    }
    return players;
}

}  // namespace admin
