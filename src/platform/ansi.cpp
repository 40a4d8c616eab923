#include "ansi.h"

#include <array>

namespace platform {

namespace {

// Bytes 0x80-0x9F; the rest of the code page is Latin-1. The five bytes the code page leaves
// undefined keep their C1 code points so that any byte survives the trip through a QString.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
};

constexpr char16_t decode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kHighControls[byte - 0x80];
    return byte;
}

constexpr char kMissing = '?';

char encode(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return static_cast<char>(code);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == code)
            return static_cast<char>(0x80 + i);
    }
    return kMissing;
}

}  // namespace

QString fromAnsi(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(decode(static_cast<unsigned char>(byte)));
    return text;
}

QByteArray toAnsi(QStringView text) {
    // One byte a character at most: written in place, then cut to what was written.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* const out = bytes.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            out[n++] = static_cast<char>(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                   text[i + 1].isLowSurrogate()) {
            // A character outside the basic plane is one character, so it becomes one '?'.
            ++i;
            out[n++] = kMissing;
        } else {
            out[n++] = QChar::isSurrogate(c) ? kMissing : encode(c);
        }
    }
    bytes.truncate(n);
    return bytes;
}

}  // namespace platform
