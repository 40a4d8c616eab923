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

// Whether a whole row is a password reply of its own.
bool isPasswordReply(QByteArrayView row) {
    return row.startsWith('"') && maskRow(row, true).text != row;
}

}  // namespace

struct ReplyMasker::Reading {
    explicit Reading(const QByteArray& cleaned)
        : text(cleaned),
          firstEnd(cleaned.indexOf('\n')),
          firstRow(QByteArrayView(cleaned).first(firstEnd < 0 ? cleaned.size() : firstEnd)) {}

    bool firstRowEnds() const { return firstEnd >= 0; }
    // The first row masked both ways, ahead of the rows read from after it.
    void leadBothWays(QByteArrayView head, QByteArrayView shownHead) {
        lead = maskedBothWays(head, shownHead, firstRow);
        pos = firstEnd + 1;
    }

    const QByteArray& text;
    const qsizetype firstEnd;
    const QByteArrayView firstRow;
    // Where the rows still to mask start: 0 while the first row is read from its start.
    qsizetype pos = 0;
    // The first row, already masked, where it is shown before the rest of the datagram is read.
    QByteArray lead;
    // The first row goes on with a value the datagram before cut: should the row end with the
    // value still open, its rest may yet come in a later datagram.
    bool mayWaitAtRowEnd = false;
    // The open row was cut before its value and waits for its rest from this datagram on.
    bool cutRowWaitsFromHere = false;
};

QString ReplyMasker::mask(QStringView cleaned) {
    return platform::fromAnsi(maskAnsi(platform::toAnsi(cleaned)));
}

QByteArray ReplyMasker::maskAnsi(const QByteArray& cleaned) {
    Reading d(cleaned);
    std::visit([&](auto cut) { startAfter(d, cut); }, cut());
    // A row of another reply may come where the open row goes on: a password reply of its own is
    // hidden as such too.
    if (d.pos == 0 && m_row.isOpen() && !m_row.inValue())
        lookForOwnPasswordReply(d);
    if (m_cutRowRest && !d.cutRowWaitsFromHere && !m_row.isOpen() && d.pos == 0)
        lookForCutRowRest(d);
    // A datagram that goes on with the cut value and ends on the quote that closes it may as well
    // be another reply's lone quote: the value's rest may still come.
    const bool mayBeLoneQuote = d.mayWaitAtRowEnd && !d.firstRowEnds() && cleaned.endsWith('"');
    if (d.pos == 0 && !d.mayWaitAtRowEnd && !m_row.isOpen() && !cleaned.contains('"')) {
        // Nothing to hide: the datagram as it came.
        m_row.keepTailOf(cleaned);
        return cleaned;
    }
    QByteArray shown = maskRows(d);
    if (mayBeLoneQuote && !m_row.inValue())
        m_valueRest = ValueRest{};
    return shown;
}

ReplyMasker::Cut ReplyMasker::cut() const {
    if (m_row.inValue())
        return CutInValue{};
    if (m_row.couldBePasswordRow())
        return CutBeforeValue{};
    return RowsEnded{};
}

void ReplyMasker::startAfter(Reading& d, RowsEnded) {
    if (m_valueRest)
        lookForValueRest(d);
}

void ReplyMasker::startAfter(Reading& d, CutInValue) {
    if (carriesOnValue(d.firstRow)) {
        d.mayWaitAtRowEnd = true;
    } else {
        // Another reply's datagram came between the halves of the row.
        m_valueRest = ValueRest{};
        m_row.end();
    }
}

void ReplyMasker::startAfter(Reading& d, CutBeforeValue) {
    // Whether this datagram is the row's rest or another reply's cannot always be told (a cvar
    // reply's own quotes may read as the value's): the row waits for its rest either way.
    m_cutRowRest = CutRowRest{m_row.head};
    d.cutRowWaitsFromHere = true;
    if (!goesOnAsPassword(m_row.head, d.firstRow, d.firstRowEnds())) {
        m_row.end();
    } else if (d.firstRowEnds() && isPasswordReply(d.firstRow)) {
        // A password reply of its own as well as the rest: hidden both ways.
        d.leadBothWays(m_row.head, m_row.shownHead);
        m_row.end();
    }
}

void ReplyMasker::lookForValueRest(Reading& d) {
    const qsizetype quote = d.firstRow.indexOf('"');
    if (quote >= 0 && carriesOnValue(d.firstRow)) {
        // The rest of the cut value, hidden up to its closing quote; the row goes on there.
        m_valueRest.reset();
        m_row.end();
        d.pos = quote;
    } else if (--m_valueRest->datagramsLeft == 0) {
        m_valueRest.reset();
    }
}

void ReplyMasker::lookForOwnPasswordReply(Reading& d) {
    if (d.firstRowEnds() && isPasswordReply(d.firstRow)) {
        d.leadBothWays(m_row.head, m_row.shownHead);
        m_row.end();
    }
}

// The rest of a cut row that waits, as the first row of this datagram: masked as that rest and
// as a row of its own alike, since a row of another reply may read as the rest too.
void ReplyMasker::lookForCutRowRest(Reading& d) {
    CutRowRest& rest = *m_cutRowRest;
    if (goesOnAsPassword(rest.head, d.firstRow, d.firstRowEnds())) {
        if (d.firstRowEnds()) {
            d.leadBothWays(rest.head, rest.head);
            m_cutRowRest.reset();
            return;
        }
        if (const MaskedBytes own = maskRow(d.firstRow, false);
            !own.valueOpen && own.text == d.firstRow &&
            !CouldBeginPasswordRow(platform::fromAnsi(d.firstRow))) {
            // The row goes on past this datagram, as the rest only where it can be no password
            // row of its own.
            m_row.head = std::move(rest.head);
            m_row.shownHead = m_row.head;
            m_cutRowRest.reset();
            return;
        }
    }
    if (--rest.datagramsLeft == 0)
        m_cutRowRest.reset();
}

QByteArray ReplyMasker::maskRows(Reading& d) {
    const QByteArray& cleaned = d.text;
    QByteArray shown = d.lead;
    shown.reserve(cleaned.size() + d.lead.size() + 16);
    for (qsizetype pos = d.pos;;) {
        const qsizetype lf = cleaned.indexOf('\n', pos);
        const bool ends = lf >= 0;
        const QByteArrayView piece =
            QByteArrayView(cleaned).sliced(pos, (ends ? lf : cleaned.size()) - pos);
        if (ends && !m_row.isOpen() && (piece.size() <= kHeadLength || !piece.contains('"'))) {
            // A whole row of this datagram: masked at once.
            shown += maskRow(piece, true).text;
        } else {
            shown += m_row.goOn(piece, ends);
        }
        if (!ends)
            return shown;
        shown += '\n';
        if (d.mayWaitAtRowEnd && m_row.inValue())
            m_valueRest = ValueRest{};
        d.mayWaitAtRowEnd = false;
        m_row.end();
        pos = lf + 1;
    }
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

bool ReplyMasker::OpenRow::couldBePasswordRow() const {
    return !inValue() && isOpen() && head.size() < kHeadLength &&
           CouldBeginPasswordRow(platform::fromAnsi(head));
}

QByteArray ReplyMasker::OpenRow::goOn(QByteArrayView piece, bool ends) {
    QByteArray shown;
    if (head.size() < kHeadLength) {
        const QByteArrayView intoHead =
            piece.first(std::min(piece.size(), kHeadLength - head.size()));
        piece = piece.sliced(intoHead.size());
        head.append(intoHead);
        MaskedBytes masked = maskRow(head, ends && piece.isEmpty());
        // Normally the part shown so far stands at the start of the new form; where a value held
        // back turns into a password, the new form takes over from where the two part.
        shown = masked.text.sliced(commonPrefixLength(shownHead, masked.text));
        shownHead = std::move(masked.text);
        valueOpen = masked.valueOpen;
        hiding = masked.valueOpen && head.size() >= kHeadLength;
    }
    if (piece.isEmpty())
        return shown;
    // Past the head.
    const bool cr = ends && piece.endsWith('\r');
    if (cr)
        piece.chop(1);
    if (hiding) {
        const qsizetype quote = piece.indexOf('"');
        hiding = quote < 0;
        piece = hiding ? QByteArrayView() : piece.sliced(quote);
    }
    shown.append(piece);
    if (cr)
        shown += '\r';
    return shown;
}

void ReplyMasker::OpenRow::keepTailOf(const QByteArray& cleaned) {
    const qsizetype lastEnd = cleaned.lastIndexOf('\n');
    if (lastEnd + 1 < cleaned.size()) {
        head = QByteArrayView(cleaned)
                   .sliced(lastEnd + 1)
                   .first(std::min(cleaned.size() - lastEnd - 1, kHeadLength))
                   .toByteArray();
        shownHead = head;
    }
}

void ReplyMasker::OpenRow::end() {
    head.clear();
    shownHead.clear();
    valueOpen = false;
    hiding = false;
}

}  // namespace base
