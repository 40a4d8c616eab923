#pragma once
// The windows of the start: the profile window, whose load makes the start-up decisions, and
// the welcome window of the very first start.

namespace ui {
class Forms;
}

namespace core {

void registerStartupForms(ui::Forms& forms);

}  // namespace core
