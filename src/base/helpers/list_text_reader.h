#pragma once
// Reads a list file's text handed over in parts cut anywhere, a line too: a field that runs
// across a cut goes on in the next part, so a long file (or one long line) is read a bounded
// share at a time and reads as the whole text read at once.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace base {

class ListTextReader {
public:
    // The next part of the text: the items it ends are appended to items, in order.
    void read(QStringView text, QStringList& items);
    // The text's end: the item still open, if any, is appended, and the reader starts afresh.
    void end(QStringList& items);

private:
    enum class At { FieldStart, Quoted, Rest };
    void endField(QStringList& items);

    At m_at = At::FieldStart;
    // The field at FieldStart has begun: a comma opened it, or blanks of it were read. Its end
    // then gives an item even when nothing else follows.
    bool m_begun = false;
    // The last part ended on a CR, which an LF at the start of this one completes.
    bool m_afterCr = false;
    QString m_quoted;
    QString m_rest;
};

}  // namespace base
