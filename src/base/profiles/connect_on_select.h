#pragma once
// [Settings] ConnectOnSelect as the profile window reads it: on when the text is the number 1,
// and also when it is no number at all (missing included); any other number is off.

#include <QString>

namespace base {

bool connectOnSelect(const QString& stored);

}  // namespace base
