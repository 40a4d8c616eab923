#include "form.h"

#include "ui/forms.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

namespace ui {

Form::Form(const QString& name, platform::Services& services, Forms& forms, QWidget* parent)
    : QWidget(parent), m_services(services), m_forms(forms) {
    setObjectName(name);
    m_chains.setIdle([this] {
        if (m_unloadWhenIdle)
            m_forms.unload(formName());
    });
}

bool Form::waitFor(const base::Ticket& ticket, base::Ticket::Until until) const {
    const Loaded self = loadedGuard();
    ticket.wait([&self] { return static_cast<bool>(self); }, until);
    return static_cast<bool>(self);
}

void Form::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown again before an unload that waits for the chains: the window stays.
    m_unloadWhenIdle = false;
    if (m_placed)
        return;
    m_placed = true;
    placeOnFirstShow();
}

void Form::keyPressEvent(QKeyEvent* event) {
    // A key a control does not take comes up to its window; Escape with a modifier is another
    // key.
    if (m_closesOnEscape && event->key() == Qt::Key_Escape &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::placeOnFirstShow() {
    if (m_placement == Placement::Desktop)
        return;
    const QWidget* owner =
        m_placement == Placement::CentreOnOwner ? QApplication::activeWindow() : nullptr;
    QRect area;
    if (owner && owner != this)
        area = owner->frameGeometry();
    else if (const QScreen* where = screen())
        area = where->availableGeometry();
    if (area.isEmpty())
        return;
    // move() places the frame; where the desktop has not framed the window yet, the frame is
    // the window itself.
    QRect frame(QPoint(), frameGeometry().size());
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

}  // namespace ui
