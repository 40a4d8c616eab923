#include "reply_masker.h"

#include "base/transport/password_mask.h"
#include "platform/ansi.h"

#include <algorithm>

namespace base {

namespace {

qsizetype commonPrefixLength(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

struct MaskedBytes {
    QByteArray text;
    bool valueOpen = false;
};

// MaskReplyRow of a row in the code page's bytes: a row without a double quote hides nothing.
MaskedBytes maskRow(QByteArrayView row, bool ended) {
    if (!row.contains('"'))
        return {row.toByteArray(), false};
    const MaskedRow masked = MaskReplyRow(platform::fromAnsi(row), ended);
    return {platform::toAnsi(masked.text), masked.valueOpen};
}

// Whether the row a datagram starts with can carry on a password value that the datagram before
// left open: it holds no double quote, or its first could close the value (a cvar reply's value
// is followed by " default:", a cvar list row's by its end).
bool carriesOnValue(QByteArrayView row) {
    const qsizetype quote = row.indexOf('"');
    return quote < 0 || quote + 1 == row.size() || row[quote + 1] == ' ' || row[quote + 1] == '\r';
}

}  // namespace

QString ReplyMasker::mask(QStringView cleaned) {
    return platform::fromAnsi(maskAnsi(platform::toAnsi(cleaned)));
}

QByteArray ReplyMasker::maskAnsi(const QByteArray& cleaned) {
    const qsizetype firstEnd = cleaned.indexOf('\n');
    const QByteArrayView firstRow =
        QByteArrayView(cleaned).first(firstEnd < 0 ? cleaned.size() : firstEnd);
    qsizetype pos = 0;
    // The first row goes on with a value the datagram before cut: should the row end with the
    // value still open, its rest may yet come in a later datagram.
    bool mayWaitAtRowEnd = false;
    if (m_valueCut) {
        m_valueCut = false;
        if (carriesOnValue(firstRow)) {
            mayWaitAtRowEnd = true;
        } else {
            // Another reply's datagram came between the halves of the row.
            m_waiting = kWaitingDatagrams;
            endRow();
        }
    } else if (m_waiting > 0) {
        --m_waiting;
        const qsizetype quote = firstRow.indexOf('"');
        if (quote >= 0 && carriesOnValue(firstRow)) {
            // The rest of the cut value, hidden up to its closing quote; the row goes on there.
            m_waiting = 0;
            endRow();
            pos = quote;
        }
    }
    if (pos == 0 && !mayWaitAtRowEnd && m_head.isEmpty() && !m_hiding && !cleaned.contains('"')) {
        // Nothing to hide: the datagram as it came; a row it leaves open keeps its head.
        const qsizetype lastEnd = cleaned.lastIndexOf('\n');
        if (lastEnd + 1 < cleaned.size()) {
            m_head = QByteArrayView(cleaned)
                         .sliced(lastEnd + 1)
                         .first(std::min(cleaned.size() - lastEnd - 1, kHeadLength))
                         .toByteArray();
            m_shownHead = m_head;
        }
        return cleaned;
    }
    QByteArray shown;
    shown.reserve(cleaned.size() + 16);
    while (true) {
        const qsizetype lf = cleaned.indexOf('\n', pos);
        const bool ends = lf >= 0;
        const QByteArrayView piece =
            QByteArrayView(cleaned).sliced(pos, (ends ? lf : cleaned.size()) - pos);
        if (ends && m_head.isEmpty() && !m_hiding &&
            (piece.size() <= kHeadLength || !piece.contains('"'))) {
            // A whole row of this datagram: masked at once.
            shown += maskRow(piece, true).text;
        } else {
            shown += continueRow(piece, ends);
        }
        if (!ends)
            break;
        shown += '\n';
        if (mayWaitAtRowEnd && valueOpen())
            m_waiting = kWaitingDatagrams;
        mayWaitAtRowEnd = false;
        endRow();
        pos = lf + 1;
    }
    m_valueCut = valueOpen();
    return shown;
}

QByteArray ReplyMasker::continueRow(QByteArrayView piece, bool ends) {
    QByteArray shown;
    if (m_head.size() < kHeadLength) {
        const QByteArrayView intoHead =
            piece.first(std::min(piece.size(), kHeadLength - m_head.size()));
        piece = piece.sliced(intoHead.size());
        m_head.append(intoHead);
        MaskedBytes masked = maskRow(m_head, ends && piece.isEmpty());
        // Normally the part shown so far stands at the start of the new form; where a value held
        // back turns into a password, the new form takes over from where the two part.
        shown = masked.text.sliced(commonPrefixLength(m_shownHead, masked.text));
        m_shownHead = std::move(masked.text);
        m_valueOpen = masked.valueOpen;
        m_hiding = masked.valueOpen && m_head.size() >= kHeadLength;
    }
    if (piece.isEmpty())
        return shown;
    // Past the head.
    const bool cr = ends && piece.endsWith('\r');
    if (cr)
        piece.chop(1);
    if (m_hiding) {
        const qsizetype quote = piece.indexOf('"');
        m_hiding = quote < 0;
        piece = m_hiding ? QByteArrayView() : piece.sliced(quote);
    }
    shown.append(piece);
    if (cr)
        shown += '\r';
    return shown;
}

void ReplyMasker::endRow() {
    m_head.clear();
    m_shownHead.clear();
    m_valueOpen = false;
    m_hiding = false;
}

}  // namespace base
