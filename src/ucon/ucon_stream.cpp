/*
 * Frames the text of a datagram as a single log line.
 */
#include "ucon_stream.h"

namespace ucon {

QByteArray UconLogRecord(const QByteArray& datagram) {
    QByteArray text = datagram;
    // Line ends at the end go first, or the loop below would leave them as trailing blanks.
    while (text.endsWith('\n') || text.endsWith('\r'))
        text.chop(1);
    if (text.isEmpty())
        return {};
    for (char& c : text) {
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    }
    return "->" + text + "\r\n";
}

}  // namespace ucon
