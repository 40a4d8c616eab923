#pragma once
// The box that tells the admin a typed value was not sent, and why.

#include "lang/texts.h"

#include <QString>

namespace platform {
struct Services;
}

namespace maps {

// message's %1, when it has one, becomes caption.
void ShowNotSent(platform::Services& services, const lang::Text& message,
                 const QString& caption = QString());

}  // namespace maps
