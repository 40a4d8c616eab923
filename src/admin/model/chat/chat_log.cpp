/*
 * Cuts the raw log into records, sorts a line by plain substring tests and splits or rewrites it
 * for display. LogRecords yields the lines, KindsOf tells chat, leave and join apart, and the
 * functions after them handle one kind each. NameStart and NameEnd hold the layout of each game;
 * FieldsOf, NameEndPlaces and ChatBoxLine build on them, so a change there moves the name for all
 * three. Nothing is kept between calls but constant strings.
 */
#include "chat_log.h"

#include "base/transport/rcon_text.h"

#include <QList>

#include <array>
#include <utility>

namespace admin::chat {

namespace {

const QString kDashes(20, u'-');
constexpr QStringView kRecordStart = u"->";
const QString kDisconnected = QStringLiteral("EXE_DISCONNECTED");
const QString kLeft = QStringLiteral("LEFT THE SERVER!");

// The team prefixes of Call of Duty and United Offensive and the words the chat box shows.
const std::array<std::pair<QString, QString>, 4>& teamPrefixes() {
    // Gives the marked form a line starts with: for GAME_DEAD it is marker, "(", marker, the word,
    // marker, ")", 14 characters in all.
    static const auto prefix = [](const char* team) {
        return QString(kMarker) + u'(' + kMarker + QLatin1String(team) + kMarker + u')';
    };
    static const std::array<std::pair<QString, QString>, 4> prefixes = {{
        {prefix("GAME_SPECTATOR"), QStringLiteral("(SPECTATOR) ")},
        {prefix("GAME_DEAD"), QStringLiteral("(DEAD) ")},
        {prefix("GAME_ALLIES"), QStringLiteral("(WHISPERS TO ALLIES) ")},
        {prefix("GAME_AXIS"), QStringLiteral("(WHISPERS TO AXIS) ")},
    }};
    return prefixes;
}

QString withLeft(QString line) {
    return line.replace(kDisconnected, kLeft);
}

}  // namespace

QStringList LogRecords(QStringView log) {
    QStringList records;
    for (QStringView line : log.split(u'\n')) {
        // The CR goes before the search, so a line of just "->" and CR LF comes out empty and is
        // dropped.
        if (line.endsWith(u'\r'))
            line.chop(1);
        const qsizetype start = line.indexOf(kRecordStart);
        if (start < 0)
            continue;
        const QStringView record = line.mid(start + kRecordStart.size());
        if (!record.isEmpty())
            records.append(record.toString());
    }
    return records;
}

LineKinds KindsOf(QStringView line) {
    LineKinds kinds;
    const qsizetype marker = line.indexOf(kMarker);
    const qsizetype quote = line.indexOf(u'"');
    // The order of quote and marker decides. A joining "Raúl" has its quote before the marker and
    // counts; a player typing New Connection "x" has the field marker before the quote and does
    // not. With a marker and no quote at all it is no join.
    kinds.join = line.contains(u"New Connection") && (marker < 0 || (quote >= 0 && quote < marker));
    kinds.chat =
        marker >= 0 && !kinds.join && !line.contains(u"g_TeamName") && !line.contains(u"if(level.");
    // Tested apart from the other two, so a chat line in which a player types the word is both
    // chat and leave; LeaveForm is the stricter test.
    kinds.leave = line.contains(kDisconnected);
    return kinds;
}

bool LeaveForm(QStringView line) {
    return line.endsWith(u' ' + kDisconnected);
}

bool MarkerBeforeName(const QString& gameTag) {
    return gameTag == u"cod" || gameTag == u"coduo";
}

qsizetype NameStart(QStringView line, const QString& gameTag) {
    if (!MarkerBeforeName(gameTag))
        return 0;
    const QString teamOpen = QString(kMarker) + u'(' + kMarker;
    // For "ú(úGAME_DEADú)Bob: úhi" the opening takes 3 characters, the closing marker is found at
    // 12 and the name starts at 14. An opening that is never closed falls through to the first
    // marker, and the name starts at 1.
    if (line.startsWith(teamOpen)) {
        const qsizetype close = line.indexOf(QString(kMarker) + u')', teamOpen.size());
        if (close >= 0)
            return close + 2;
    }
    const qsizetype marker = line.indexOf(kMarker);
    // Without a marker the name place is the line's end, so callers get an empty rest and not a
    // wrong name.
    return marker < 0 ? line.size() : marker + 1;
}

QStringView NameEnd(const QString& gameTag) {
    // Static because the function returns views: they must outlive the call.
    static const QString kNameColon = QStringLiteral(": ") + kMarker;
    static const QString kMarkerOnly(kMarker);
    return MarkerBeforeName(gameTag) ? QStringView(kNameColon) : QStringView(kMarkerOnly);
}

ChatFields FieldsOf(QStringView line, const QString& gameTag) {
    const QStringView rest = line.mid(NameStart(line, gameTag));
    const QStringView end = NameEnd(gameTag);
    const qsizetype at = rest.indexOf(end);
    if (at >= 0)
        return {rest.left(at).toString(), rest.mid(at + end.size()).toString()};
    if (!MarkerBeforeName(gameTag))
        return {rest.toString(), QString()};
    // Reached only for "cod" and "coduo" when ": " and marker do not stand together. With no
    // marker left, left(-1) gives the whole rest as the name and the text stays empty.
    const qsizetype marker = rest.indexOf(kMarker);
    QString name = rest.left(marker).toString();
    name.remove(QStringLiteral(": "));
    return {name, marker < 0 ? QString() : rest.mid(marker + 1).toString()};
}

int NameEndPlaces(QStringView line, const QString& gameTag) {
    const QStringView rest = line.mid(NameStart(line, gameTag));
    const QStringView end = NameEnd(gameTag);
    const qsizetype first = rest.indexOf(end);
    if (first < 0)
        return 0;
    // The second search starts one character on. In "Raúlúhi" the markers at 2 and 4 give 2, while
    // "Bobúhi" gives 1.
    return rest.indexOf(end, first + 1) < 0 ? 1 : 2;
}

QString ChatBoxLine(QStringView line, const QString& gameTag, QStringView name, QStringView text) {
    // Only the part before the name is translated. Name and text are added afterwards, so a "ú" in
    // them is not taken for a marker and removed or turned into ": ".
    const QString prefix = line.first(NameStart(line, gameTag)).toString();
    QString shown = ShownChatLine(prefix, gameTag);
    shown += name;
    shown += QStringLiteral(": ");
    shown += text;
    return withLeft(shown);
}

QString ShownChatLine(QString line, const QString& gameTag) {
    if (MarkerBeforeName(gameTag)) {
        // The prefixes must be replaced before the markers are removed, since they are matched
        // with their markers.
        for (const auto& [prefix, words] : teamPrefixes())
            line.replace(prefix, words);
        line.remove(kMarker);
    } else {
        line.replace(kMarker, QStringLiteral(": "));
    }
    return withLeft(line);
}

QString LeaveNote(QString line) {
    // The chat tab's own line, like its chat lines, shows the name without its colour codes.
    line = base::StripColorCodes(std::move(line));
    return kDashes + u'\n' + withLeft(line) + u'\n' + kDashes;
}

QString JoinName(QStringView line) {
    const qsizetype open = line.indexOf(u'"');
    if (open < 0)
        return QString();
    const qsizetype close = line.indexOf(u'"', open + 1);
    // A length of -1 takes everything to the line's end, for a name whose closing quote is
    // missing.
    return line.mid(open + 1, close < 0 ? -1 : close - open - 1).toString();
}

QString JoinNote(const QString& name) {
    return kDashes + u'\n' + name + QStringLiteral(" JOINED THE SERVER!\n") + kDashes;
}

}  // namespace admin::chat
