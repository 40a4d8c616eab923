// Windows-1252 both ways: every byte survives, and what the code page lacks becomes '?'.
#include "platform/ansi.h"

#include <gtest/gtest.h>

namespace {

using platform::fromAnsi;
using platform::toAnsi;

// Checks the conversion between Windows-1252 bytes and QString: all 256 byte values there and
// back, chosen bytes against their exact characters, and characters that have no byte. Going from
// bytes to text loses nothing, while the way back can.
TEST(Ansi, EveryByteSurvivesTheRoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = fromAnsi(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(toAnsi(text), all);
}

TEST(Ansi, BytesMapToTheirCharacters) {
    struct Case {
        unsigned char byte;
        char16_t code;
    };
    // The code page defines no character for 0x81, 0x8D, 0x8F, 0x90 and 0x9D. Each maps to the
    // control character of the same number, which keeps the round trip whole.
    const Case cases[] = {
        {0x00, 0x0000}, {0x41, u'A'},   {0x7F, 0x007F}, {0x80, 0x20AC},
        {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090}, {0x92, 0x2019}, {0x99, 0x2122}, {0x9D, 0x009D},
        {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        // Built with a length, so that 0x00 is one byte and not an empty array.
        const QByteArray byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(fromAnsi(byte), QString(QChar(c.code))) << "byte " << int(c.byte);
        EXPECT_EQ(toAnsi(QString(QChar(c.code))), byte) << "byte " << int(c.byte);
    }
}

TEST(Ansi, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    struct Case {
        const char* name;
        QString text;
        QByteArray bytes;
    };
    // One character gives one question mark: the surrogate pair of U+1F600 becomes a single ?, and
    // a lone high surrogate does not swallow the z after it.
    const Case cases[] = {
        // U+0080 is a C1 control whose byte the code page gives to the euro sign.
        {"C1 control with a defined byte", QString(QChar(0x0080)), "?"},
        {"Latin Extended-A", QStringLiteral("a\u0101b"), "a?b"},
        {"Cyrillic", QStringLiteral("\u0416"), "?"},
        {"one character beyond the basic plane", QString::fromUcs4(U"x\U0001F600y"), "x?y"},
        {"lone high surrogate", QString(QChar(0xD83D)) + u'z', "?z"},
        {"lone low surrogate", QString(QChar(0xDE00)), "?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toAnsi(c.text), c.bytes) << c.name;
}

}  // namespace
