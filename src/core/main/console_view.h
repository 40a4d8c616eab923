#pragma once
// Shows a console model (ConsoleBuffer) in the console box, which reads the model's line store
// and is told of every append and reset.

namespace ui {
class ConsoleBox;
}

namespace base {
class ConsoleBuffer;
}

namespace core {

// The buffer's handlers are taken over; a box that is gone is no longer told.
void BindConsoleView(base::ConsoleBuffer& buffer, ui::ConsoleBox* view);

}  // namespace core
