#include "apply_language.h"

#include "ui/form.h"

#include "platform/services.h"

namespace ui {

void ApplyLanguage(QWidget* window, const platform::ProgramFolder& folder) {
    Q_UNUSED(window);
    Q_UNUSED(folder);
}

void ApplyLanguage(Form& form) {
    ApplyLanguage(&form, form.services().folder);
}

}  // namespace ui
