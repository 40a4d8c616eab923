#pragma once
// The desktop services' windows, registered once for the program and the road tests.

namespace ui {
class Forms;
}

namespace desktop {

class DesktopLink;

void RegisterDesktopWindows(ui::Forms& forms, DesktopLink& link);

}  // namespace desktop
