#include "reply_masker.h"

#include "base/transport/password_mask.h"
#include "platform/ansi.h"

#include <algorithm>
#include <utility>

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
    bool cutHere = false;
    // The first row, already masked, where it is shown before the rest of the datagram is read.
    QByteArray lead;
    if (m_valueCut) {
        m_valueCut = false;
        if (carriesOnValue(firstRow)) {
            mayWaitAtRowEnd = true;
        } else {
            // Another reply's datagram came between the halves of the row.
            m_waiting = kWaitingDatagrams;
            endRow();
        }
    } else if (m_beforeValueCut) {
        m_beforeValueCut = false;
        // Whether this datagram is the row's rest or another reply's cannot always be told (a
        // cvar reply's own quotes may read as the value's): the row waits for its rest either way.
        m_cutHead = m_head;
        m_cutWaiting = kWaitingDatagrams;
        cutHere = true;
        if (!goesOnAsPassword(m_head, firstRow, firstEnd >= 0)) {
            endRow();
        } else if (firstEnd >= 0 && firstRow.startsWith('"') &&
                   maskRow(firstRow, true).text != firstRow) {
            // A password reply of its own as well as the rest: hidden both ways.
            lead = maskedBothWays(m_head, m_shownHead, firstRow);
            pos = firstEnd + 1;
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
    // A row of another reply may come where the open row goes on: a password reply of its own is
    // hidden as such too.
    if (lead.isEmpty() && pos == 0 && !m_head.isEmpty() && !valueOpen() && firstEnd >= 0 &&
        firstRow.startsWith('"') && maskRow(firstRow, true).text != firstRow) {
        lead = maskedBothWays(m_head, m_shownHead, firstRow);
        pos = firstEnd + 1;
        endRow();
    }
    // The rest of a cut row that waits, as the first row of this datagram: masked as that rest
    // and as a row of its own alike, since a row of another reply may read as the rest too.
    if (!cutHere && m_cutWaiting > 0 && m_head.isEmpty() && pos == 0) {
        --m_cutWaiting;
        if (goesOnAsPassword(m_cutHead, firstRow, firstEnd >= 0)) {
            if (firstEnd >= 0) {
                lead = maskedBothWays(m_cutHead, m_cutHead, firstRow);
                pos = firstEnd + 1;
                m_cutWaiting = 0;
                m_cutHead.clear();
            } else if (const MaskedBytes own = maskRow(firstRow, false);
                       !own.valueOpen && own.text == firstRow &&
                       !CouldBeginPasswordRow(platform::fromAnsi(firstRow))) {
                // The row goes on past this datagram, as the rest only where it can be no
                // password row of its own.
                m_cutWaiting = 0;
                m_head = std::exchange(m_cutHead, QByteArray());
                m_shownHead = m_head;
            }
        }
    }
    // A datagram that goes on with the cut value and ends on the quote that closes it may as well
    // be another reply's lone quote: the value's rest may still come.
    const bool mayBeLoneQuote = mayWaitAtRowEnd && firstEnd < 0 && cleaned.endsWith('"');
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
        noteCut();
        return cleaned;
    }
    QByteArray shown = lead;
    shown.reserve(cleaned.size() + lead.size() + 16);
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
    if (mayBeLoneQuote && !m_valueCut)
        m_waiting = kWaitingDatagrams;
    noteCut();
    return shown;
}

void ReplyMasker::noteCut() {
    m_beforeValueCut = !m_valueCut && !m_head.isEmpty() && m_head.size() < kHeadLength &&
                       CouldBeginPasswordRow(platform::fromAnsi(m_head));
}

QByteArray ReplyMasker::maskedBothWays(QByteArrayView head, QByteArrayView shownHead,
                                       QByteArrayView row) {
    const MaskedBytes own = maskRow(row, true);
    const MaskedBytes joined = maskRow(head.toByteArray() + own.text, true);
    return joined.text.sliced(commonPrefixLength(shownHead, joined.text)) + '\n';
}

bool ReplyMasker::goesOnAsPassword(QByteArrayView head, QByteArrayView row, bool ends) {
    QByteArray joined = head.toByteArray();
    joined.append(
        row.first(std::min(row.size(), kHeadLength - std::min(head.size(), kHeadLength))));
    const MaskedBytes masked = maskRow(joined, ends);
    if (masked.valueOpen || masked.text != joined)
        return true;
    return !ends && CouldBeginPasswordRow(platform::fromAnsi(joined));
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
