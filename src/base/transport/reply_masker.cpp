#include "reply_masker.h"

#include "base/transport/password_mask.h"

#include <algorithm>

namespace core {

namespace {

qsizetype commonPrefixLength(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

}  // namespace

QString ReplyMasker::mask(QStringView cleaned) {
    QString shown;
    qsizetype pos = 0;
    while (true) {
        const qsizetype lf = cleaned.indexOf(u'\n', pos);
        const bool ends = lf >= 0;
        shown += continueRow(cleaned.mid(pos, (ends ? lf : cleaned.size()) - pos), ends);
        if (!ends)
            break;
        shown += u'\n';
        endRow();
        pos = lf + 1;
    }
    return shown;
}

QString ReplyMasker::continueRow(QStringView piece, bool ends) {
    QString shown;
    if (m_head.size() < kHeadLength) {
        const QStringView intoHead =
            piece.first(std::min(piece.size(), kHeadLength - m_head.size()));
        piece = piece.mid(intoHead.size());
        m_head += intoHead;
        const MaskedRow masked = MaskReplyRow(m_head, ends && piece.isEmpty());
        // Normally the part shown so far stands at the start of the new form; where a value held
        // back turns into a password, the new form takes over from where the two part.
        shown = masked.text.mid(commonPrefixLength(m_shownHead, masked.text));
        m_shownHead = masked.text;
        m_hiding = masked.valueOpen && m_head.size() >= kHeadLength;
    }
    if (piece.isEmpty())
        return shown;
    // Past the head.
    const bool cr = ends && piece.endsWith(u'\r');
    if (cr)
        piece.chop(1);
    if (m_hiding) {
        const qsizetype quote = piece.indexOf(u'"');
        m_hiding = quote < 0;
        piece = m_hiding ? QStringView() : piece.mid(quote);
    }
    shown += piece;
    if (cr)
        shown += u'\r';
    return shown;
}

void ReplyMasker::endRow() {
    m_head.clear();
    m_shownHead.clear();
    m_hiding = false;
}

}  // namespace core
