#include "punkbuster_lists.h"

#include "admin/model/player_checks.h"

namespace admin {

namespace {

constexpr QStringView kPlayerHeader = u"PunkBuster Server: Player List: ";
constexpr QStringView kBadNameHeader = u"PunkBuster Server: Slot: Grace Filter";
constexpr QStringView kRowStart = u"PunkBuster Server:";

// The fields of a player row before its name: slot, GUID, address, status, power, auth rate,
// recent screenshots, and the O/S column of the layouts that have one.
constexpr qsizetype kPlayerFields = 7;
constexpr qsizetype kPlayerFieldsWithOs = 8;

// The text after the line that holds the header, or all of it without one.
QStringView afterHeader(QStringView text, QStringView header) {
    const qsizetype at = text.indexOf(header);
    if (at < 0)
        return text;
    const qsizetype lineEnd = text.indexOf(u'\n', at);
    return lineEnd < 0 ? QStringView() : text.mid(lineEnd + 1);
}

QList<QStringView> lines(QStringView text) {
    QList<QStringView> result;
    for (QStringView line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        result.append(line);
    }
    return result;
}

// What follows "PunkBuster Server:" on a row, and whether the row begins with it (after any
// colour codes); anything else is another reply's line.
bool rowBody(QStringView line, QStringView* body) {
    while (line.size() >= 2 && line[0] == u'^' && line[1].isDigit())
        line = line.mid(2);
    if (!line.startsWith(kRowStart))
        return false;
    *body = line.mid(kRowStart.size());
    return true;
}

// What follows "PunkBuster Server:" on each of PunkBuster's rows after the header, in order.
QList<QStringView> rowBodies(QStringView console, QStringView header) {
    QList<QStringView> bodies;
    for (QStringView line : lines(afterHeader(console, header))) {
        QStringView body;
        if (rowBody(line, &body))
            bodies.append(body);
    }
    return bodies;
}

QList<QStringView> wordsOf(QStringView text) {
    QList<QStringView> words;
    for (QStringView word : text.split(u' ', Qt::SkipEmptyParts))
        words.append(word);
    return words;
}

// The fields before the name, and the name: between its first and last double quote when the
// row quotes it, else the words after the fields.
struct Split {
    QList<QStringView> fields;
    QString name;
    bool heldQuote = false;
};

Split splitRow(QStringView body, qsizetype unquotedFields) {
    Split split;
    const qsizetype open = body.indexOf(u'"');
    if (open >= 0) {
        split.fields = wordsOf(body.left(open));
        const qsizetype close = body.lastIndexOf(u'"');
        QStringView name = close > open ? body.mid(open + 1, close - open - 1) : body.mid(open + 1);
        split.name = name.toString();
        split.heldQuote = split.name.contains(u'"') || close <= open;
        split.name.remove(u'"');
        return split;
    }
    const QList<QStringView> words = wordsOf(body);
    split.fields = words.mid(0, unquotedFields);
    QStringList rest;
    for (QStringView word : words.mid(unquotedFields))
        rest.append(word.toString());
    split.name = rest.join(u' ');
    return split;
}

QString before(QStringView text, QChar mark) {
    const qsizetype at = text.indexOf(mark);
    return (at < 0 ? text : text.left(at)).toString();
}

}  // namespace

QList<PunkBusterPlayer> ParsePunkBusterPlayers(QStringView console) {
    QList<PunkBusterPlayer> players;
    for (QStringView body : rowBodies(console, kPlayerHeader)) {
        // Unquoted, a row of eight words after the prefix has no O/S column; a longer one has.
        const qsizetype words = wordsOf(body).size();
        if (words <= kPlayerFields)
            continue;
        const Split split =
            splitRow(body, words == kPlayerFields + 1 ? kPlayerFields : kPlayerFieldsWithOs);
        if (split.fields.size() != kPlayerFields && split.fields.size() != kPlayerFieldsWithOs)
            continue;
        const QList<QStringView>& f = split.fields;
        if (!IsClientNumber(f[0]))
            continue;
        players.append({f[0].toString(), before(f[1], u'('), before(f[2], u':'), f[3].toString(),
                        f[4].toString(), f[5].toString(), f[6].toString(), split.name,
                        split.heldQuote});
    }
    return players;
}

QList<PunkBusterBadName> ParsePunkBusterBadNames(QStringView console) {
    QList<PunkBusterBadName> names;
    for (QStringView body : rowBodies(console, kBadNameHeader)) {
        // The number and the seconds, then at least one word of the name.
        if (wordsOf(body).size() < 3)
            continue;
        const Split split = splitRow(body, 2);
        if (split.fields.size() != 2)
            continue;
        QString number = split.fields[0].toString();
        number.remove(u':');
        if (!IsClientNumber(number) || split.name == QLatin1String("*DELETED*"))
            continue;
        names.append({number, split.fields[1].toString(), split.name});
    }
    return names;
}

}  // namespace admin
