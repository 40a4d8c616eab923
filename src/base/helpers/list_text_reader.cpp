#include "list_text_reader.h"

namespace base {

namespace {

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Appends to field the text from i up to stop or a line end, and returns where that is.
qsizetype appendUpTo(QStringView text, qsizetype i, QChar stop, QString& field) {
    const qsizetype from = i;
    while (i < text.size() && text[i] != stop && !isLineEnd(text[i]))
        ++i;
    field += text.sliced(from, i - from);
    return i;
}

}  // namespace

void ListTextReader::read(QStringView text, QStringList& items) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    if (m_afterCr && n > 0) {
        m_afterCr = false;
        if (text[0] == u'\n')
            i = 1;
    }
    while (i < n) {
        if (m_at == At::FieldStart) {
            for (; i < n && isBlank(text[i]); ++i)
                m_begun = true;
            if (i == n)
                return;
            m_at = At::Rest;
            if (text[i] == u'"') {
                m_at = At::Quoted;
                ++i;
            }
            continue;
        }
        if (m_at == At::Quoted) {
            // A quote left open ends with its line, so one stray quote cannot swallow the file.
            i = appendUpTo(text, i, u'"', m_quoted);
            if (i == n)
                return;
            if (text[i] == u'"')
                ++i;
            m_at = At::Rest;
            continue;
        }
        i = appendUpTo(text, i, u',', m_rest);
        if (i == n)
            return;
        endField(items);
        if (text[i] == u',') {
            // A comma at the very end still separates: an empty field follows it.
            m_begun = true;
        } else if (text[i] == u'\r') {
            // CR LF is one line end, also when a cut falls between them; CR or LF alone is one.
            if (i + 1 == n)
                m_afterCr = true;
            else if (text[i + 1] == u'\n')
                ++i;
        }
        ++i;
    }
}

void ListTextReader::end(QStringList& items) {
    if (m_at != At::FieldStart || m_begun)
        endField(items);
    m_afterCr = false;
}

void ListTextReader::endField(QStringList& items) {
    m_rest.remove(u'"');
    qsizetype kept = m_rest.size();
    while (kept > 0 && isBlank(m_rest[kept - 1]))
        --kept;
    m_rest.truncate(kept);
    if (m_quoted.isEmpty())
        items.append(std::move(m_rest));
    else
        items.append(m_quoted + m_rest);
    m_quoted = QString();
    m_rest = QString();
    m_at = At::FieldStart;
    m_begun = false;
}

}  // namespace base
