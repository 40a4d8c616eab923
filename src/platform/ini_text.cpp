#include "ini_text.h"

namespace platform {

namespace {

constexpr QStringView kLineEnd = u"\r\n";

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\v' || c == u'\f' || c == u'\r' || c == u'\n';
}

QStringView trimBlanks(QStringView s) {
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

bool sameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// One line of the text: its content without the line break, and where the next line begins.
// Only LF ends a line; a CR before it belongs to the break, a CR anywhere else to the content.
struct LineSpan {
    qsizetype begin = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
    bool terminated = false;
};

LineSpan lineAt(QStringView text, qsizetype begin) {
    const qsizetype lf = text.indexOf(u'\n', begin);
    if (lf < 0)
        return {begin, text.size(), text.size(), false};
    const bool crlf = lf > begin && text[lf - 1] == u'\r';
    return {begin, crlf ? lf - 1 : lf, lf + 1, true};
}

enum class LineKind { Blank, Comment, Section, Key };

struct IniLine {
    LineKind kind = LineKind::Blank;
    QStringView name;
    QStringView value;
    qsizetype equalsAt = -1;  // in the line's content; -1 for a key line without '='
};

IniLine parseLine(QStringView content) {
    const QStringView trimmed = trimBlanks(content);
    if (trimmed.isEmpty())
        return {};
    if (trimmed.front() == u';')
        return {LineKind::Comment, {}, {}, -1};
    if (trimmed.front() == u'[') {
        const qsizetype close = trimmed.indexOf(u']');
        return {LineKind::Section, trimBlanks(trimmed.mid(1, close < 0 ? -1 : close - 1)), {}, -1};
    }
    const qsizetype equals = content.indexOf(u'=');
    if (equals < 0)
        return {LineKind::Key, trimmed, {}, -1};
    return {LineKind::Key, trimBlanks(content.first(equals)),
            trimBlanks(content.sliced(equals + 1)), equals};
}

// What a lookup or an edit needs to know about one key of one section.
struct KeyPlace {
    bool sectionFound = false;
    bool keyFound = false;
    LineSpan keySpan;
    IniLine keyLine;
    LineSpan lastLineOfSection;  // the last key line, or the header when the section has none
};

KeyPlace findKey(QStringView text, QStringView section, QStringView key) {
    KeyPlace place;
    bool inSection = false;
    for (qsizetype pos = 0; pos < text.size();) {
        const LineSpan span = lineAt(text, pos);
        pos = span.end;
        const IniLine line = parseLine(text.sliced(span.begin, span.contentEnd - span.begin));
        if (line.kind == LineKind::Section) {
            if (place.sectionFound)
                break;
            inSection = sameName(line.name, section);
            place.sectionFound = inSection;
            place.lastLineOfSection = span;
            continue;
        }
        if (!inSection || line.kind != LineKind::Key)
            continue;
        place.lastLineOfSection = span;
        if (sameName(line.name, key)) {
            place.keyFound = true;
            place.keySpan = span;
            place.keyLine = line;
            break;
        }
    }
    return place;
}

QString storedValue(QStringView value) {
    // The read buffer holds 200 characters, one of which ends the text.
    constexpr qsizetype kMaxLength = 199;
    if (value.size() > 1 && (value.front() == u'"' || value.front() == u'\'') &&
        value.back() == value.front())
        value = value.sliced(1, value.size() - 2);
    return value.first(std::min(value.size(), kMaxLength)).toString();
}

}  // namespace

std::optional<QString> IniText::value(QStringView section, QStringView key) const {
    const KeyPlace place = findKey(m_text, trimBlanks(section), trimBlanks(key));
    if (!place.keyFound)
        return std::nullopt;
    return storedValue(place.keyLine.value);
}

QString IniText::withValue(QStringView section, QStringView key, QStringView value) const {
    section = trimBlanks(section);
    key = trimBlanks(key);
    const KeyPlace place = findKey(m_text, section, key);
    QString out = m_text;
    if (place.keyFound) {
        // What stands before the '=' stays, so the line keeps the file's spelling of the key.
        const LineSpan& span = place.keySpan;
        const QStringView content =
            QStringView(m_text).sliced(span.begin, span.contentEnd - span.begin);
        const qsizetype equals = place.keyLine.equalsAt;
        QString line =
            content.first(equals >= 0 ? equals : place.keyLine.name.end() - content.begin())
                .toString();
        line.append(u'=').append(value);
        out.replace(span.begin, span.contentEnd - span.begin, line);
        return out;
    }
    QString pair = key.toString();
    pair.append(u'=').append(value).append(kLineEnd);
    if (place.sectionFound) {
        const LineSpan& after = place.lastLineOfSection;
        if (!after.terminated)
            pair.prepend(kLineEnd);
        out.insert(after.end, pair);
        return out;
    }
    if (!out.isEmpty() && !out.endsWith(u'\n'))
        out.append(kLineEnd);
    out.append(u'[').append(section).append(u']').append(kLineEnd).append(pair);
    return out;
}

}  // namespace platform
