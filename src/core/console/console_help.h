#pragma once
// The help block that "/?" appends to the console: the program's name and version, then one
// line for each command the admin is meant to know.

#include <QString>

namespace lang {
class LangTexts;
}

namespace core {

// CR LF line ends throughout; the block begins with one, so it starts on a line of its own.
QString ConsoleHelpBlock(const QString& appName, const QString& version,
                         const lang::LangTexts& texts);

}  // namespace core
