#pragma once
// The caption pass of a translated window at load: labels, buttons, frames, menu items, check
// boxes and option buttons take their captions from the chosen language's file.

#include <QWidget>

namespace platform {
class ProgramFolder;
}

namespace ui {

class Form;

// With [Settings] Lang empty or "English" nothing changes. Otherwise every such control (found by
// its objectName) gets the value of its key in the window's section, empty when the key is
// missing; a menu item whose value is "-" becomes a separator, and every menu caption gets a
// mnemonic mark where the file gives none (MarkMnemonics).
void ApplyLanguage(QWidget* window, const platform::ProgramFolder& folder);
void ApplyLanguage(Form& form);

}  // namespace ui
