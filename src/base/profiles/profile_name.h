#pragma once
// The rules for a profile name, which is at once a file name, a folder name and an INI section.

#include <QChar>
#include <QString>

namespace base {

// Why name cannot be a profile name, for the admin; empty when it can. Refused: empty, "." and
// "..", a path separator ('/' or '\'), "[" or "]", a control character, a blank or full stop at
// the end.
QString profileNameProblem(const QString& name);

// The characters that typing into the name field admits: 0-9, a-z, A-Z, the full stop, the
// blank and backspace.
bool isNameKey(QChar c);

}  // namespace base
