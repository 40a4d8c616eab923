#pragma once
// Which of two versions is newer: compared part by part as whole numbers ("10.0" after "9.1",
// "9.10" after "9.9"), a missing part counting as 0.

#include <QString>

namespace base {

// False also when announced is not a version of digits and full stops (an empty text, "9.2b"),
// so a version file that cannot be read never announces an update.
bool IsNewerVersion(const QString& announced, const QString& running);

}  // namespace base
