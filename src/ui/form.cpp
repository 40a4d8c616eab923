#include "form.h"

namespace ui {

Form::Form(const QString& name, platform::Services& services, Forms& forms, QWidget* parent)
    : QWidget(parent), m_services(services), m_forms(forms) {
    setObjectName(name);
}

}  // namespace ui
