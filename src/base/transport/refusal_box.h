#pragma once
// The one box every window shows when an action of the admin did not take effect, titled for
// what happened: the program kept it back, the server refused it, there is no connection, it
// went but is not recorded, or what it needed of the server got no answer.

#include "base/transport/refusal.h"
#include "lang/texts.h"

#include <QString>

namespace platform {
struct Services;
}

namespace base {

// why's text in the language: its %1, when it has one, becomes detail, and its %2 second, as they
// stand (a "%" in them is kept).
QString RefusalText(const platform::Services& services, const lang::Text& why,
                    const QString& detail = QString(), const QString& second = QString());

// The box of RefusalText: why's %1, when it has one, becomes detail, and its %2 second, as they
// stand (a "%" in them is kept).
void ShowRefused(const platform::Services& services, Refusal what, const lang::Text& why,
                 const QString& detail = QString(), const QString& second = QString());
// The same box of a text made already.
void ShowRefused(const platform::Services& services, Refusal what, const QString& text);

}  // namespace base
