#include "console_help.h"

#include "core/core_texts.h"

namespace core {

QString ConsoleHelpBlock(const QString& appName, const QString& version,
                         const lang::LangTexts& texts) {
    namespace msg = core::texts::ConsoleMessages;
    const QString crlf = QStringLiteral("\r\n");
    const QString rule = QString(30, u'=');
    struct Line {
        const char* command;
        const lang::Text& text;
    };
    // "/?" and "/c" stay unlisted.
    const Line lines[] = {
        {"/clear", msg::Console2}, {"/clearall", msg::Console3}, {"/mini", msg::Console4},
        {"/def", msg::Console5},   {"/connect", msg::Console6},  {"/disconnect", msg::Console7},
        {"/quit", msg::Console8},
    };
    // The English text 1 ends in a colon of its own, so its header line ends in two.
    QString block = crlf + appName + u' ' + version + u' ' + lang::Tr(texts, msg::Console1) + u':' +
                    crlf + rule + crlf;
    for (const Line& line : lines)
        block +=
            QLatin1String(line.command) + QStringLiteral(" - ") + lang::Tr(texts, line.text) + crlf;
    return block + rule + crlf;
}

}  // namespace core
