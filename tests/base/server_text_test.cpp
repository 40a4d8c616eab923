// Which text from the server may enter a command.
#include "base/transport/server_text.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// Checks which characters a text may carry into a command: blanks, an accented letter, a caret and
// even empty text pass, while the quote, the semicolon and control characters are refused.
TEST(ServerText, FitsInACommandUnlessItCouldEndTheArgumentOrTheCommand) {
    for (const char* fits : {"mp_harbor", "", "mp harbor", "mp_é", "^1mp"})
        EXPECT_TRUE(base::FitsInCommand(QString::fromUtf8(fits))) << fits;
    const QString breaks[] = {
        "a\"b", "a;b", "a\nb", "a\rb", "a\tb", QString(QChar(0x7f)), QString(QChar(0x81))};
    for (const QString& text : breaks)
        EXPECT_FALSE(base::FitsInCommand(text)) << text.toStdString();
}

}  // namespace
