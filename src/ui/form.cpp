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
    WatchEscapeRepeats();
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

namespace {

// A key held down repeats into whichever window has the focus, also one shown after it went
// down. X repeats it as a release and a press at the same moment; Qt marks both as repeats
// only when it reads them together, so a press at the moment of the last release is a repeat
// too (a moment of 0 is none: events made by the program itself carry no time).
class EscapeRepeats : public QObject {
public:
    static EscapeRepeats& instance() {
        static QPointer<EscapeRepeats> watch;
        if (!watch)
            watch = new EscapeRepeats(QCoreApplication::instance());
        return *watch;
    }

    bool isRepeat(const QKeyEvent& event) {
        if (event.isAutoRepeat())
            return true;
        return event.timestamp() != 0 && event.timestamp() == m_lastRelease;
    }

    bool lastPressWasRepeat() const { return m_lastPressRepeat; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyRelease || type == QEvent::KeyPress ||
            type == QEvent::ShortcutOverride) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape) {
                if (type == QEvent::KeyRelease)
                    m_lastRelease = key->timestamp();
                else
                    m_lastPressRepeat = isRepeat(*key);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    explicit EscapeRepeats(QObject* app) : QObject(app) {
        if (app)
            app->installEventFilter(this);
    }

    quint64 m_lastRelease = 0;
    bool m_lastPressRepeat = false;
};

}  // namespace

void WatchEscapeRepeats() {
    EscapeRepeats::instance();
}

bool IsEscapePress(const QKeyEvent& event) {
    return event.key() == Qt::Key_Escape && !EscapeRepeats::instance().isRepeat(event);
}

bool LastEscapeWasRepeat() {
    return EscapeRepeats::instance().lastPressWasRepeat();
}

void Form::keyPressEvent(QKeyEvent* event) {
    // A key a control does not take comes up to its window; Escape with a modifier is another
    // key. Only the press itself closes, not its repeats while it is held: they would close
    // every window again as it opens.
    if (m_closesOnEscape && event->key() == Qt::Key_Escape &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (IsEscapePress(*event))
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
